// The defence panel's player lists: the blitzers with the delayed and shown blitz, the
// quarterback spy and the free safety's run support.

#include <algorithm>
#include <cmath>

#include "analysis/BoardSides.h"
#include "analysis/PlayBoard.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/panels/PanelPeople.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// A blitzer who has blitzed more than his pass rush warrants this season.
bool OverusedBlitzer(int blitzes, double ratePercent, int passRush) {
  // Both limits are clamped: the count needed runs from 3 to 5, the rate allowed from 20 to 35
  // percent. With a pass rush of 4 they are 3 blitzes and 32 percent, so 3 blitzes in 9 plays
  // (33.3) is overuse and 3 in 10 is not.
  const int least = std::min(std::max(passRush / 2, 3), 5);
  const int most = std::min(std::max(passRush * 3 + 20, 20), 35);
  return blitzes >= least && ratePercent > most;
}

}  // namespace

// Rebuilding the list also drops every chosen blitzer, so a caller that wants to keep them must
// not call it. Rows are numbered from 1 in BlitzListPlayer and BlitzerFlags but from 0 in
// BlitzList, while Blitzing is indexed by roster number.
void PlayBoardForm::SetGameBoardBlitzList() {
  PlayState& p = w_.play;
  if (p.DefensiveFormation < 1 || p.DefensiveFormation > 16)
    p.DefensiveFormation = PlanOfSide(w_, p.DefenseSide).BaseDefenseFormation;
  p.Blitzing = {};
  p.BlitzerFlags = {};
  p.BlitzListPlayer = {};
  p.BlitzerCount = 0;
  BlitzList.Clear();
  const FormationTables& tables = w_.program.Formations;
  const int index = DefenseIndex();
  p.FirstBlitzerSlot = tables.FormationLinemen[index] + 1;
  const Side& defence = w_.sides[p.DefenseSide];
  const auto& lineup = defence.DefenseLineups[std::max(p.DefensiveFormation, 1)];
  ScreenSize screen;
  if (w_.services.Screen != nullptr) screen = w_.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  const double screenHeight = static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY;
  // The 1 added keeps the division defined for a height of zero. At 15 twips a pixel, 1920 by 1080
  // gives 28800 twips and a ratio near 1.78, which is wide; 1366 by 768 gives 20490 twips and
  // counts as narrow.
  const bool narrow = screenWidth / (screenHeight + 1) < 1.7 || screenWidth < 25000;
  int row = 0;
  for (int slot = p.FirstBlitzerSlot; slot <= 11 && row < 9; ++slot) {
    const std::string position =
        slot == p.FreeSafetyLineupSlot ? std::string("FS") : tables.DefenseSlotPositions[index][slot].Str();
    // A lineman takes no row, so a row number can't be turned back into a lineup slot;
    // BlitzListPlayer is the way from a row to its player.
    if (position == "DE" || position == "DT" || position == "DL") continue;
    const int player = lineup[slot];
    ++row;
    p.BlitzListPlayer[row] = player;
    const int rush = panel::ExtrasOf(defence, player).PassRush;
    const PlayerRatingsRecord& ratings = panel::RatingsOf(defence, player);
    const int blitzes = ratings.Blitzes[3];
    const int plays = ratings.TeamDefensivePlays[3];
    const double rate = plays != 0 ? 100.0 * blitzes / plays : 0;
    std::string surname = SurnameOf(defence, player);
    // The name is cut to seven letters only when a percentage has to fit behind it.
    if (blitzes > 0 && narrow) surname = surname.substr(0, 7);
    std::string text = position + " " + surname + " ";
    if (rush != 0) text += Str(rush);
    if (blitzes > 0) text += "   " + Format(rate, "##0") + "%";
    if (blitzes > 0 && OverusedBlitzer(blitzes, rate, rush)) text += "!";
    BlitzList.Items.push_back(text);
  }
  p.Blitzing = {};
  p.BlitzerFlags = {};
  p.BlitzerCount = 0;
}

// The click toggles by BlitzerFlags, not by the list's own selection, which is set from the flag
// afterwards. The flag, the count and the player's Blitzing entry have to change together.
void PlayBoardForm::BlitzList_Click(int row) {
  PlayState& p = w_.play;
  const int r = row + 1;
  if (r < 1 || r > static_cast<int>(BlitzList.Items.size())) return;
  const int player = p.BlitzListPlayer[r];
  if (p.BlitzerFlags[r] == 1) {
    p.BlitzerFlags[r] = 0;
    --p.BlitzerCount;
    if (IsRosterIndex(player)) p.Blitzing[player] = 0;
  } else {
    // Naming a real blitzer ends the blitz that is only shown, since the two exclude each other.
    if (p.BlitzOption == 2) p.BlitzOption = 0;
    p.BlitzerFlags[r] = 1;
    ++p.BlitzerCount;
    if (IsRosterIndex(player)) p.Blitzing[player] = 1;
  }
  BlitzList.Select(row, p.BlitzerFlags[r] == 1);
  if (p.BlitzerCount > 0) ShowLook(BlitzOptionLabel[2], false);
  p.SpareManDefenders = 0;
  ResetCover();
  SetGameBoardKeyedDoubledLists();
  ResetCoverDeepLabels();
  RefreshMatchups();
  DisplayGrid();
}

void PlayBoardForm::BlitzOptionLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  // One field holds both options, so choosing one drops the other, and a second click on the
  // standing one returns it to 0.
  p.BlitzOption = p.BlitzOption == index ? 0 : index;
  for (int k = 1; k <= 2; ++k) ShowLook(BlitzOptionLabel[k], p.BlitzOption == k);
  if (p.BlitzOption == 2) {
    // A shown blitz is only shown: nobody blitzes.
    p.BlitzerFlags = {};
    p.Blitzing = {};
    p.BlitzerCount = 0;
    SetGameBoardBlitzList();
  }
  DisplayGrid();
}

// QBspyList and QbSpyCandidates are filled in step, with "None" and 0 in row 0, so that a clicked
// row indexes the candidates directly. FirstBlitzerSlot comes from SetGameBoardBlitzList, which
// should therefore have run for the present formation.
void PlayBoardForm::FillQbSpyList() {
  PlayState& p = w_.play;
  const Side& defence = w_.sides[p.DefenseSide];
  const auto& lineup = defence.DefenseLineups[std::max(p.DefensiveFormation, 1)];
  QBspyList.Items = {"None"};
  QbSpyCandidates = {0};
  int spyRow = 0;
  for (int slot = std::max(p.FirstBlitzerSlot, 1); slot <= 11; ++slot) {
    const int player = lineup[slot];
    const std::string code = panel::DefPositionOf(defence, player).Str();
    if (code == "DE" || code == "DT" || code == "DL" || code == "CB" || code == "S" || code == "DB") continue;
    // The size before the push is the row this player is about to take. If the recorded spy is not
    // found, row 0 is selected.
    if (player == p.QbSpyPlayer[p.DefenseSide] && player != 0) spyRow = static_cast<int>(QbSpyCandidates.size());
    QbSpyCandidates.push_back(player);
    QBspyList.Items.push_back(code + " " + panel::ShortNameOf(defence, player));
  }
  QBspyList.ListIndex = -1;
  Select(QBspyList, spyRow);
}

void PlayBoardForm::QBspyList_Click() {
  PlayState& p = w_.play;
  const int row = QBspyList.ListIndex;
  if (row < 0) return;
  p.QbSpyPlayer[p.DefenseSide] =
      row < static_cast<int>(QbSpyCandidates.size()) ? QbSpyCandidates[static_cast<std::size_t>(row)] : 0;
  ResetCover();
  RefreshMatchups();
  DisplayGrid();
}

void PlayBoardForm::RunSupportCheck_Click() {
  PlayState& p = w_.play;
  // The label's colours are the switch's state here: plain background and black text mean off.
  // Recolouring the label elsewhere changes what the next click does.
  const bool on = RunSupportCheck.BackColor == PlainBackColor && RunSupportCheck.ForeColor == kBlack;
  ShowLook(RunSupportCheck, on);
  p.RunSupportOn = on ? 1 : 0;
  ResetCover();
  SetGameBoardKeyedDoubledLists();
  DisplayGrid();
}

}  // namespace tf
