/*
 * A search walks the league's named teams, loads each in turn into side 1 and lists the players
 * who pass all five filters. Because side 1 holds one team at a time, each hit's team number and
 * slot are remembered in vectors parallel to the list lines. A double-click uses them to load the
 * right team again before the player card opens. Searching therefore replaces whatever team side 1
 * held and moves PlayerIndex.
 */
#include "playerwindows/PlayerSearch.h"

#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

// A fixed-width text field as stored: its full width, a byte never written read as a blank.
template <std::size_t N>
std::string Stored(const Text<N>& field) {
  // Raw keeps the field's full width, which lines up the columns of the result list; the blanks
  // replace zero bytes that would otherwise end up inside the text.
  std::string text = field.Raw();
  for (char& c : text)
    if (c == '\0') c = ' ';
  return text;
}

}  // namespace

// Only the start of the field counts: the filter "sm " is cut to "sm" and matches "Smith", but not
// "John Smith".
bool SearchFilterMatches(std::string_view filter, std::string_view field) {
  const std::string f = RTrim(filter);
  if (f.empty()) return true;
  if (f.size() > field.size()) return false;
  return UCase(field.substr(0, f.size())) == UCase(f);
}

std::string JoinedPositionCodes(const PlayerRecord& player) {
  std::string joined;
  for (const std::string& code : {player.OffPosition.Get(), player.DefPosition.Get(), player.StPosition.Get()}) {
    if (code.empty()) continue;
    // The blank goes in front of every code but the first one kept, so an empty code leaves
    // neither a double blank nor one at either end.
    if (!joined.empty()) joined += ' ';
    joined += code;
  }
  return joined;
}

void PlayerSearchForm::Form_Load() {
  World& w = w_;
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.7);
  Width = scale.Width;
  Height = scale.Height;
  w.program.FormHeightFactor = scale.H;
  w.program.FormWidthFactor = scale.Wf;
  ScaleControls(scale, {&Frame1, &NAMEText, &OFFText, &DEFText, &SPECIALText, &CollegeText, &SEARCHCommand,
                        &Command2, &Command1, &List1, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
                        &FOUNDLabel});
  List1.Items.clear();
  List1.ListIndex = -1;
}

void PlayerSearchForm::SEARCHCommand_Click() {
  World& w = w_;
  const HourglassHeld hourglass(Hourglass);
  List1.Items.clear();
  List1.ListIndex = -1;
  // Both vectors are emptied together with the list, since a line number is used as an index into
  // them.
  FoundTeamNumbers.clear();
  FoundPlayerSlots.clear();
  for (int team = 1; team <= kMaxTeams; ++team) {
    // A blank city marks a team slot that is not in use, so nothing is loaded for it.
    if (Trim(w.league.CityNames[team]).empty()) continue;
    LoadTeamIntoSideOne(w, team);
    const Side& side = w.sides[1];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.scratch.PlayerIndex = slot;
      const PlayerRecord& player = side.Players[slot];
      if (player.PlayerTeam != team) continue;
      const std::string college = Stored(side.PlayerUsage[slot].College);
      // One failed filter is enough to reject the player. An empty box matches everything, so with
      // all five empty every player of every named team is listed.
      if (!SearchFilterMatches(NAMEText.Caption, Stored(player.FullName)) ||
          !SearchFilterMatches(OFFText.Caption, Stored(player.OffPosition)) ||
          !SearchFilterMatches(DEFText.Caption, Stored(player.DefPosition)) ||
          !SearchFilterMatches(SPECIALText.Caption, Stored(player.StPosition)) ||
          !SearchFilterMatches(CollegeText.Caption, college))
        continue;
      List1.Items.push_back(Stored(side.SideTeamHeader.Abbreviation) + " " + Stored(player.FullName) + " " +
                            LeftAlign(JoinedPositionCodes(player), 18) + " " + college);
      // Pushed in the same pass as the list line, which keeps line k at index k - 1 in both
      // vectors.
      FoundTeamNumbers.push_back(team);
      FoundPlayerSlots.push_back(slot);
    }
  }
  FOUNDLabel.Caption = std::to_string(List1.Items.size()) + " Players Found";
}

void PlayerSearchForm::Command2_Click() {
  for (Control* box : {&NAMEText, &OFFText, &DEFText, &SPECIALText, &CollegeText}) box->Caption.clear();
}

void PlayerSearchForm::List1_DblClick() {
  World& w = w_;
  const int line = List1.ListIndex;
  // Covers a double-click with no line selected (-1) and one on a list without results.
  if (line < 0 || line >= static_cast<int>(FoundPlayerSlots.size())) return;
  // While the card is not part of the program the click changes nothing.
  if (!w.services.Windows.Has(FormId::PLAYERFORM)) {
    w.services.Prompt->Beep();
    return;
  }
  const auto i = static_cast<std::size_t>(line);
  w.windows.SelectedPlayer = FoundPlayerSlots[i];
  // Side 1 holds the last team searched: the chosen player's team is loaded again.
  LoadTeamIntoSideOne(w, FoundTeamNumbers[i]);
  // The search loop moves PlayerIndex through every slot it scans, so both the side and the slot
  // are set to the chosen player before the card opens.
  w.scratch.LoopSide = 1;
  w.scratch.PlayerIndex = w.windows.SelectedPlayer;
  w.services.Windows.Open(w, FormId::PLAYERFORM);
}

}  // namespace tf
