/*
 * Three linked choices drive this window: a season folder, a team in it, and a player on that
 * team, each filling the next list. Building the team list makes the shown folder the league
 * folder, so later loads read from it. Clicking a team loads it into side 1, and a double-click
 * passes the player's slot to the player card through the shared World. The index vectors run
 * parallel to the visible lists and turn a clicked line back into a team number or roster slot.
 */
#include "playerwindows/PlayerResearch.h"

#include "data/DataFolders.h"
#include "game/loading/LoadLeague.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "teamadmin/AdminWindows.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Sort.h"

namespace tf {

PlayerResearchForm::PlayerResearchForm(World& w) : w_(w) {
  // Only notes the step; the rebuilding waits until Dir1_Change runs and finds the flag set.
  Dir1.Change = [this] { folderChanged_ = true; };
}

void PlayerResearchForm::Form_Load() {
  World& w = w_;
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.6);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &Dir1Box, &Label3, &TeamList, &Label2, &PlayerList, &Command1});
  w.scratch.LoopSide = 1;
  Dir1.SetPath(w.program.LeagueFolder);
  // Drops any change noted while SetPath ran, so a later Dir1_Change does not repeat the list
  // built on the next line.
  folderChanged_ = false;
  SetResearchTeamList();
}

void PlayerResearchForm::Dir1_Change() {
  if (!folderChanged_) return;
  folderChanged_ = false;
  SetResearchTeamList();
}

void PlayerResearchForm::Form_Activate() {
  Visible = true;
  if (firstActivation_) {
    // Form_Load has already opened the folder through SetResearchTeamList, so the first activation
    // does not load the league a second time.
    firstActivation_ = false;
    return;
  }
  OpenShownFolder();
}

void PlayerResearchForm::OpenShownFolder() {
  World& w = w_;
  if (Dir1.Path().empty()) return;
  w.program.LeagueFolder = WithTrailingSep(Dir1.Path());
  // Only a folder that holds a league is opened as one: the league loader writes its files
  // into the folder it opens, and browsing the folders on the way to a season (the home
  // folder, the data tree) must leave them as they are.
  if (IsLeagueFolder(w.program.LeagueFolder)) {
    LoadLeague(w);
  } else {
    // With the city names blank the league reads as empty, and teams of the folder opened before
    // are not listed under this one.
    for (int slot = 1; slot <= kTransferSlot; ++slot) w.league.CityNames[slot].clear();
  }
}

void PlayerResearchForm::SetResearchTeamList() {
  World& w = w_;
  TeamList.Items.clear();
  TeamList.ListIndex = -1;
  PlayerList.Items.clear();
  PlayerList.ListIndex = -1;
  // Has to come before TeamsByName below, which lists whatever league is loaded at that moment.
  OpenShownFolder();
  Dir1Box.ToolTip = Dir1.Path();

  // The occupied slots by city, character code by character code.
  ResearchListTeams.clear();
  ResearchTeamSlots.clear();
  ResearchTeamCities.clear();
  for (const TeamLine& line : TeamsByName(w)) {
    ResearchTeamSlots.push_back(line.Team);
    ResearchTeamCities.push_back(line.City);
    TeamList.Items.push_back(line.City);
    ResearchListTeams.push_back(line.Team);
  }
}

void PlayerResearchForm::TeamList_Click() {
  World& w = w_;
  const int line = TeamList.ListIndex;
  // A ListIndex of -1 means no line is selected; the check also keeps the index inside the vector.
  if (line < 0 || line >= static_cast<int>(ResearchListTeams.size())) return;
  const int team = ResearchListTeams[static_cast<std::size_t>(line)];
  LoadTeamIntoSideOne(w, team);
  Side& side = w.sides[1];

  side.PlayerListCount = 0;
  ResearchPlayerSlots.clear();
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // Slots of other teams are passed over, so line and slot numbers differ: if only slots 1, 2
    // and 5 belong to the team, the vector holds {1, 2, 5} and the third entry is slot 5.
    if (side.Players[slot].PlayerTeam != team) continue;
    ++side.PlayerListCount;
    ResearchPlayerSlots.push_back(slot);
  }
  const long n = static_cast<long>(ResearchPlayerSlots.size());
  // Sorts the slot numbers by short name and leaves the records where they are, so each number
  // still finds its player. The bounds are inclusive; a team without players gives 0 and -1.
  ExchangeSortBy(ResearchPlayerSlots, 0, n - 1,
                 [&side](int slot) { return side.Players[slot].ShortName.Raw(); }, SortOrder::Ascending);

  PlayerList.Items.clear();
  PlayerList.ListIndex = -1;
  for (const int slot : ResearchPlayerSlots) {
    const PlayerRecord& player = side.Players[slot];
    PlayerList.Items.push_back(side.PlayerLastName[slot] + " " + player.OffPosition.Get() + " " +
                               player.DefPosition.Get() + " " + player.StPosition.Get());
  }
}

void PlayerResearchForm::PlayerList_DblClick() {
  World& w = w_;
  const int line = PlayerList.ListIndex;
  if (line < 0 || line >= static_cast<int>(ResearchPlayerSlots.size())) return;
  if (!w.services.Windows.Has(FormId::PLAYERFORM)) {
    w.services.Prompt->Beep();
    return;
  }
  // The flag is raised only around Open and lowered straight after, so that cards opened from
  // elsewhere do not inherit it.
  w.windows.PlayerCardSinglePlayer = 1;
  const int slot = ResearchPlayerSlots[static_cast<std::size_t>(line)];
  w.scratch.PlayerIndex = slot;
  w.windows.SelectedPlayer = slot;
  w.services.Windows.Open(w, FormId::PLAYERFORM);
  w.windows.PlayerCardSinglePlayer = 0;
}

}  // namespace tf
