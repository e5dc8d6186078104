/*
 * Copies the player and team seasons of chosen season folders into the current encyclopedia. The
 * folder list follows Dir1, and the Add Data click fixes the selection in readFolders_. Each
 * folder is then opened in turn as the program's league, its teams are loaded one by one into side
 * 1, and their records are gathered in memory. The gathered seasons are checked for repeats
 * against the encyclopedia and against each other, and only then written as one update. Reading
 * borrows the program's league folder and loaded league, so both are put back after each pass.
 */
#include "history/AddEncyclopedia.h"

#include <set>
#include <tuple>

#include "data/DataFolders.h"
#include "data/Encyclopedia.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "history/CareerIndex.h"
#include "history/HistoryControls.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

using namespace history;

namespace {

// What makes a season the same season: a player-season's year, team and name; a team-season's
// year, abbreviation and city.
using SeasonKey = std::tuple<int, std::string, std::string>;

// The stored year is an offset from 1850, so a code of 135 gives 1985. Team and name are
// upper-cased, so a difference in case alone does not make a new season.
SeasonKey PlayerKey(const PlayerSeasonBlock& b) {
  return {b.Real.SeasonYearCode + 1850, UCase(b.Extra.LoadedTeam.Get()), UCase(b.Player.FullName.Get())};
}

// Tells a real player-season from an empty slot: it needs a team number from 1 to kMaxTeams, a
// name, and at least one of the three positions. The repeat check skips whatever fails this, or
// blank slots would match one another.
bool LivePlayerSeason(const PlayerSeasonBlock& b) {
  return b.Player.PlayerTeam >= 1 && b.Player.PlayerTeam <= kMaxTeams && !b.Player.FullName.IsBlank() &&
         !(b.Player.OffPosition.IsBlank() && b.Player.DefPosition.IsBlank() && b.Player.StPosition.IsBlank());
}

// The year is used as it stands, without the 1850 offset of the player records.
SeasonKey TeamKey(const TeamRecord& t) {
  return {t.SeasonYear.Get(), UCase(t.Abbreviation.Get()), UCase(t.City.Get())};
}

}  // namespace

// The handler captures this form's address, so the form has to stay where it was built for as long
// as Dir1 can report a change.
AddEncyclopediaForm::AddEncyclopediaForm(World& w) : w_(w) {
  Dir1.Change = [this] { Dir1_Change(); };
}

void AddEncyclopediaForm::Form_Load() {
  World& w = w_;
  Place(Label1, 240, 120, 7440, 600);
  Label1.ForeColor = kWhite;
  Place(CurrentEncyclopediaLabel, 240, 780, 7440, 300, 10);
  CurrentEncyclopediaLabel.FontBold = true;
  CurrentEncyclopediaLabel.ForeColor = kWhite;
  Place(Dir1Box, 240, 1200, 3600, 3000);
  Place(FolderList, 4080, 1200, 3600, 3000);
  // The two buttons' captions whole in their width.
  Place(SelectAllSeasonsCommand, 4080, 4320, 1740, 400, 7.5);
  SelectAllSeasonsCommand.Caption = "Select All Seasons";
  Place(DeSelectCommand, 5940, 4320, 1740, 400, 7.5);
  DeSelectCommand.Caption = "Deselect All Seasons";
  Place(IncludedLabel, 240, 4860, 7440, 285);
  IncludedLabel.Caption = "Years Already Present In Encyclopedia:";
  IncludedLabel.ForeColor = kWhite;
  Place(IncludedList, 240, 5160, 3600, 2640);
  Place(DataOptionsFrame, 4080, 5040, 3600, 1800);
  DataOptionsFrame.Caption = "Data Options";
  DataOptionsFrame.ForeColor = kWhite;
  Place(PlayerDataCheck, 4200, 5400, 3360, 300);
  PlayerDataCheck.Caption = "Add Player Data";
  Place(TeamDataCheck, 4200, 5760, 3360, 300);
  TeamDataCheck.Caption = "Add Team Data";
  Place(DeleteCurrentEncyCheck, 4200, 6120, 3360, 600);
  DeleteCurrentEncyCheck.Caption = "Delete Current Encyclopedia Before Adding Data";
  for (CheckControl* c : {&PlayerDataCheck, &TeamDataCheck, &DeleteCurrentEncyCheck}) c->ForeColor = kWhite;
  Place(AddDataCommand, 4080, 7080, 1740, 500, 10);
  AddDataCommand.Caption = "&Add Data";
  AddDataCommand.FontBold = true;
  Place(Command2, 5940, 7080, 1740, 500, 10);
  Command2.Caption = "Ok";

  FolderList.Items.clear();
  FolderSelected.clear();
  EncyclopediaFolderNames.clear();
  // The seasons folder of the data tree on the program's drive.
  const std::string seasons = ResolveIn(DriveOf(w, w.program.ProgramFolder), "trevalon-data/football/seasons");
  // The list is filled by an explicit call, whether or not setting the path reports a change. A
  // second run does no harm, because Dir1_Change clears everything before it fills.
  Dir1.SetPath(seasons);
  Dir1_Change();
  // The layout: 90 % of the screen's height, the design's shape.
  const ScreenSize screen = w.services.Screen->Primary();
  Height = 0.9 * screen.HeightPixels * screen.TwipsPerPixelY;
  Width = Height * 7920 / 9915;
  // The positions above are design values, and the loop below multiplies them in place, so it
  // relies on the Place calls having set them afresh. With 1080 pixels at 15 twips the height is
  // 14580 and hf about 1.47; the width is about 11646 and wf about 1.41. Fonts follow the height
  // factor.
  const double hf = Height / 9915, wf = Width / 8265;
  for (Control* c : {&Label1, &CurrentEncyclopediaLabel, &Dir1Box, static_cast<Control*>(&FolderList),
                     &SelectAllSeasonsCommand, &DeSelectCommand, &IncludedLabel, static_cast<Control*>(&IncludedList),
                     &DataOptionsFrame, static_cast<Control*>(&PlayerDataCheck), static_cast<Control*>(&TeamDataCheck),
                     static_cast<Control*>(&DeleteCurrentEncyCheck), &AddDataCommand, &Command2}) {
    c->Left *= wf;
    c->Width *= wf;
    c->Top *= hf;
    c->Height *= hf;
    c->FontSize *= hf;
  }
}

// The texts that carry the encyclopedia's name and the list of its years are set at each
// activation rather than at load, so they follow a change of the current encyclopedia in between.
void AddEncyclopediaForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  const std::string name = CurrentEncyclopediaName(w);
  Caption = "Add Data To '" + name + "'";
  CurrentEncyclopediaLabel.Caption = "Current Encyclopedia: " + name;
  Label1.Caption = "Select the seasons and data types you would like to add to '" + name + "' and press Add Data.";
  IncludedList.Items = BuildSeasonsIncludedList(w).Years;
}

// Items, EncyclopediaFolderNames and FolderSelected run in parallel, one entry a row. They are
// rebuilt together here, which also drops any selection made in the previous folder.
void AddEncyclopediaForm::Dir1_Change() {
  FolderList.Items.clear();
  FolderList.ListIndex = -1;
  EncyclopediaFolderNames.clear();
  for (const std::string& name : Dir1.SubFolders()) {
    FolderList.Items.push_back(name);
    EncyclopediaFolderNames.push_back(name);
  }
  FolderSelected.assign(FolderList.Items.size(), false);
}

void AddEncyclopediaForm::FolderList_Select(int index, bool selected) {
  // A row outside the list, such as -1 for no row, is ignored.
  if (index >= 0 && index < static_cast<int>(FolderSelected.size())) FolderSelected[static_cast<std::size_t>(index)] = selected;
}

void AddEncyclopediaForm::SelectAllSeasonsCommand_Click() { FolderSelected.assign(FolderList.Items.size(), true); }
void AddEncyclopediaForm::DeSelectCommand_Click() { FolderSelected.assign(FolderList.Items.size(), false); }

std::vector<std::string> AddEncyclopediaForm::SelectedFolders() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < FolderList.Items.size() && i < FolderSelected.size(); ++i)
    if (FolderSelected[i]) out.push_back(FolderList.Items[i]);
  return out;
}

// Returns false for a folder that is no league. LeagueFolder already points at the source by then,
// so the caller has to restore it in either case.
bool AddEncyclopediaForm::OpenSource(const std::string& name) {
  World& w = w_;
  SourceSeasonFolder = WithTrailingSep(JoinPath(Dir1.Path(), name));
  w.program.LeagueFolder = SourceSeasonFolder;
  // Only a folder that holds a league is opened as one: the league loader writes into the
  // folder it opens.
  if (!IsLeagueFolder(SourceSeasonFolder)) return false;
  LoadLeague(w);
  return true;
}

// Loads every named team of each chosen folder and hands it to take, which returns how many
// records it kept. folderEnds gets the running total after each folder: if three folders give 28,
// 0 and 30 records, it holds 28, 28, 58, and folder f owns the records from the previous end up to
// its own.
void AddEncyclopediaForm::ForEachSourceTeam(std::vector<std::size_t>& folderEnds, const std::function<std::size_t(Side&, int)>& take) {
  World& w = w_;
  const std::string kept = w.program.LeagueFolder;
  folderEnds.clear();
  std::size_t taken = 0;
  for (const std::string& name : readFolders_) {
    if (OpenSource(name)) {
      for (int t = 1; t <= kMaxTeams; ++t) {
        // Set again for each team, because the end of the previous round went back to the program
        // folder.
        ChangeFolder(w, SourceSeasonFolder);
        if (RTrim(w.league.CityNames[t]).empty()) continue;
        w.scratch.LoopSide = 1;
        w.scratch.TeamNumber = t;
        w.sides[1].SideTeamNumber = t;
        LoadTeam(w);
        ReturnToProgramFolder(w);
        // The next team is loaded over the same side, so take has to copy whatever it wants to
        // keep.
        taken += take(w.sides[1], t);
      }
    }
    // Pushed even for a folder that could not be opened; otherwise the ends would no longer line
    // up with readFolders_.
    folderEnds.push_back(taken);
  }
  w.program.LeagueFolder = kept;
  LoadLeague(w);
  ReturnToProgramFolder(w);
}

void AddEncyclopediaForm::AddPlayerData(AddedSeasons& out) {
  Hourglass = true;
  ForEachSourceTeam(playerFolderEnds_, [&out](Side& side, int t) {
    // A team whose real-life lines mostly carry its season gets that season on every slot.
    const int year = side.SideTeamHeader.SeasonYear;
    int matching = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (side.Players[p].PlayerTeam == t && side.StatLines[1][p].SeasonYearCode + 1850 == year) ++matching;
    // With a header year of 1985, 20 matching lines put code 135 on every slot of the team; with
    // 19 the codes stay as loaded. Only the copy in memory changes here, and it has to happen
    // before the slots are copied below.
    if (matching >= 20)
      for (int p = 1; p <= kPlayersPerTeam; ++p) side.StatLines[1][p].SeasonYearCode = year - 1850;
    // Empty slots are copied too, so each team adds exactly kPlayersPerTeam blocks, the count
    // returned to the folder totals.
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      out.Players.push_back({side.Players[p], side.StatLines[1][p], side.StatLines[2][p], side.PassingSplits[2][p],
                             side.RushReceiveSplits[2][p], side.PlayerExtras[p], side.PlayerRatings[p]});
    return static_cast<std::size_t>(kPlayersPerTeam);
  });
}

void AddEncyclopediaForm::AddTeamData(AddedSeasons& out) {
  ForEachSourceTeam(teamFolderEnds_, [&out](Side& side, int) -> std::size_t {
    const TeamRecord& header = side.SideTeamHeader;
    // A team without a single win, loss or tie has played no season and adds no record.
    if (header.Wins + header.Losses + header.Ties == 0) return 0;
    out.Teams.push_back(header);
    return 1;
  });
}

// Returns the refusal text for the first repeated season, or an empty string when there is none. A
// kind of data that was not read has an empty list of ends, so its loop does nothing.
std::string AddEncyclopediaForm::RepeatedSeason(const AddedSeasons& seasons, const std::vector<std::size_t>& playerEnds,
                                                const std::vector<std::size_t>& teamEnds) const {
  World& w = w_;
  std::set<SeasonKey> players, teams;
  // When the encyclopedia is to be emptied first, its present seasons cannot clash, and the sets
  // start empty.
  if (!DeleteCurrentEncyCheck.Checked) {
    PlayerSeasonFile(w).ForEach([&players](long, const PlayerSeasonBlock& b) {
      if (LivePlayerSeason(b)) players.insert(PlayerKey(b));
      return true;
    });
    for (const TeamRecord& t : ReadTeamSeasons(w))
      if (t.SeasonYear != 0) teams.insert(TeamKey(t));
  }
  const std::string name = CurrentEncyclopediaName(w);
  const auto refusal = [&name](const std::string& folder, int year) {
    return "The encyclopedia " + name + " already holds the " + TrimStr(year) + " season of " + folder +
           ". Delete that year first to add it again.";
  };
  std::size_t from = 0;
  for (std::size_t f = 0; f < playerEnds.size(); ++f) {
    std::vector<SeasonKey> added;
    for (std::size_t i = from; i < playerEnds[f]; ++i) {
      const PlayerSeasonBlock& b = seasons.Players[i];
      if (!LivePlayerSeason(b)) continue;
      const SeasonKey key = PlayerKey(b);
      if (players.count(key) != 0) return refusal(readFolders_[f], std::get<0>(key));
      added.push_back(key);
    }
    // A folder's keys join the set only after the whole folder is checked. Two players of one
    // folder with the same year, team and name therefore pass, while the same season in two chosen
    // folders is refused.
    players.insert(added.begin(), added.end());
    from = playerEnds[f];
  }
  from = 0;
  for (std::size_t f = 0; f < teamEnds.size(); ++f) {
    std::vector<SeasonKey> added;
    for (std::size_t i = from; i < teamEnds[f]; ++i) {
      const SeasonKey key = TeamKey(seasons.Teams[i]);
      if (teams.count(key) != 0) return refusal(readFolders_[f], std::get<0>(key));
      added.push_back(key);
    }
    teams.insert(added.begin(), added.end());
    from = teamEnds[f];
  }
  return {};
}

void AddEncyclopediaForm::AddDataCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  // The selection is fixed here for the whole run; the folder ends and the refusal text index into
  // this list.
  readFolders_ = SelectedFolders();
  if (readFolders_.empty()) {
    prompt.Tell("You must select at least one season folder.", "You must select at least one season folder.");
    return;
  }
  if (!PlayerDataCheck.Checked && !TeamDataCheck.Checked) {
    prompt.Tell("You must select player data, team data, or both!", "Invalid Choice!");
    return;
  }
  const std::string kinds = PlayerDataCheck.Checked && TeamDataCheck.Checked ? "PLAYER and TEAM"
                            : PlayerDataCheck.Checked                         ? "PLAYER"
                                                                              : "TEAM";
  const std::string name = CurrentEncyclopediaName(w);
  if (prompt.Ask("Add " + kinds + " data to the encyclopedia " + name + "?", "Confirm Data Addition.", MsgButtons::YesNo,
                 MsgIcon::Question) != MsgYes)
    return;
  const bool emptyFirst = DeleteCurrentEncyCheck.Checked;
  {
    // The addition works under the hourglass; its question and its refusals are answered with
    // the normal pointer (the scope gives it back before each box).
    HourglassScope busy(w.services, Hourglass);
    Prompter& asked = *w.services.Prompt;
    if (emptyFirst &&
        asked.Ask("Delete Current Encyclopedia?", "Please Confirm!", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes)
      return;
    const auto files = CurrentEncyclopediaFiles(w);
    if (!files) throw IoError("The encyclopedia name \"" + name + "\" is not a file name; nothing was added.");
    if (!RecoverEncyclopediaFolder(w)) return;
    // Read every folder first.
    AddedSeasons seasons;
    // Cleared here because a kind left unchecked is not read, and ends from an earlier run would
    // point past the new records.
    playerFolderEnds_.clear();
    teamFolderEnds_.clear();
    if (PlayerDataCheck.Checked) AddPlayerData(seasons);
    if (TeamDataCheck.Checked) AddTeamData(seasons);
    if (const std::string refused = RepeatedSeason(seasons, playerFolderEnds_, teamFolderEnds_); !refused.empty()) {
      asked.Tell(refused, "Invalid Choice!", MsgIcon::Exclamation);
      return;
    }
    // Then write everything as one update.
    RunEncyclopediaUpdate(w, [&] {
      // Emptying is part of the same update as the appends, after all reading and checking, so a
      // refused season leaves the old encyclopedia as it was.
      if (emptyFirst) {
        EmptyEncyclopediaFile(files->Players);
        EmptyEncyclopediaFile(files->Teams);
        EmptyEncyclopediaFile(files->CareerTotals);
        EmptyEncyclopediaFile(files->CareerByTeam);
      }
      AppendPlayerSeasons(*files, seasons.Players);
      for (const TeamRecord& t : seasons.Teams) AppendTeamSeason(*files, t);
    });
    if (emptyFirst) {
      SaveSetup(w);
      // The callback is optional; an empty std::function would throw when called.
      if (ClearEncyclopediaGrid) ClearEncyclopediaGrid();
    }
    MarkEncyclopediaChanged(w);
    LoadLeague(w);
  }
  prompt.Tell("Encyclopedia Update Complete!", "Encyclopedia Update Complete!");
  IncludedList.Items = BuildSeasonsIncludedList(w).Years;
  // The window is hidden only after a completed addition; a refusal or a "no" returns earlier and
  // leaves it open with its selection.
  Visible = false;
}

}  // namespace tf
