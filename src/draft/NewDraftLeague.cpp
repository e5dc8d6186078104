/*
 * Builds a draft league in a fresh folder from the choices made in one window. Loading and
 * activating the form fill its lists, and the create click checks every choice before it touches
 * the disk. After that the order is fixed: the folder is made and becomes the current league
 * folder, teams are written into it, players go into its free-agent pool, and the statistics and
 * injury resets run last. The load and save routines take their side and team number from the
 * shared World, so those fields are set before each call.
 */
#include "draft/NewDraftLeague.h"

#include <algorithm>
#include <cstring>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "draft/RecordBytes.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueResets.h"
#include "support/Numbers.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/ScopedValue.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

constexpr const char* kInvalidSelection = "Invalid Selection!";
constexpr const char* kMissingSelection = "Missing Selection!";
constexpr std::size_t kCityRecordLength = 15;

// The source league's 192 city names (blank for a free slot), right-trimmed.
Arr<std::string, 1, kMaxTeams> SourceCityNames(const std::string& source) {
  // A stored name is padded to 15 bytes, with NULs or blanks. NULs become blanks first so that one
  // trim removes both kinds: "Team1" and ten NULs gives "Team1". A slot that holds only padding
  // ends as an empty string, which lets ImportPlayers test empty() directly.
  Arr<std::string, 1, kMaxTeams> names;
  RecordFile city(ResolveIn(source, "CITY"), kCityRecordLength, RecordFile::Mode::Read);
  for (int t = 1; t <= kMaxTeams; ++t) {
    char text[kCityRecordLength];
    city.ReadBytes(t, text, kCityRecordLength);
    for (char& c : text)
      if (c == '\0') c = ' ';
    names[t] = RTrim(std::string_view(text, kCityRecordLength));
    if (Trim(names[t]).empty()) names[t].clear();
  }
  return names;
}

// Copies a league file from the source folder; a source without it gives nothing.
void CopyLeagueFile(const std::string& source, std::string_view fromName, const std::string& target,
                    std::string_view toName) {
  // Where the source has no such file, the target's own file, if there is one, stays as it is.
  // Otherwise the target is replaced whole, never merged.
  const std::string from = ResolveIn(source, fromName);
  if (!FileExists(from)) return;
  ReplaceFile(ResolveIn(target, toName), ReadWholeFile(from));
}

// A rostered player as an available free agent: no team, no special-teams duty, no place in
// any formation or depth chart.
void ResetImportedPlayer(PlayerBlock& b) {
  // 255 is the team number the player importer looks for when it lists free agents, so a player
  // without it would sit in the pool unlisted. The offsets below are byte positions counted from
  // 0, and equal first and last offsets change a single byte.
  b.Player.PlayerTeam = 255;
  for (std::size_t offset : {43, 47, 48, 79, 80, 81, 82}) SetRecordBytes(b.Player, offset, offset, 0);
  SetRecordBytes(b.Player, 91, 93, 3);
  SetRecordBytes(b.Extra, 38, 39, 0);
  SetRecordBytes(b.Extra, 59, 85, 0);
  SetRecordBytes(b.Ratings, 0, 4, 0);
  SetRecordBytes(b.Ratings, 59, 64, 0);
  SetRecordBytes(b.Ratings, 97, 97, 0);
}

// A player entering the new league's pool as the players of its teams are left by the
// statistics reset and the injury rest, which reach only the teams: without the source league's
// replayed season and injuries.
void StartAsResetPlayer(PlayerBlock& b) {
  // The first line, Line1, is only read here, to tell whether the player had any games. Line2, the
  // splits, the ratings and the master record are what the two calls may change.
  ClearReplaySeason(b.Line2, b.PassingSplits, b.RushReceiveSplits, b.Ratings);
  RestPlayer(b.Player, b.Ratings, b.Line1.Games > 0, kEveryInjury);
}

// The source's own agents as copied, each whole block reset as above (a trailing part of a
// block stays as it is).
void ResetCopiedAgents(RecordFile& agents) {
  // An agent takes seven 100-byte records, so agent 2 has records 8 to 14. A file of 1500 bytes
  // has two whole agents, and its last 100 bytes are not touched.
  const long whole = static_cast<long>(agents.LengthBytes() / (7 * kRosterRecordLength));
  for (long n = 1; n <= whole; ++n) {
    PlayerBlock b;
    b.Player = agents.Read<PlayerRecord>(7 * n - 6);
    // Needed only for its game count and therefore not written back. Record 7n-1 is neither read
    // nor written, since the reset does not concern it.
    b.Line1 = agents.Read<StatLine>(7 * n - 5);
    b.Line2 = agents.Read<StatLine>(7 * n - 4);
    b.PassingSplits = agents.Read<PassingSplitsRecord>(7 * n - 3);
    b.RushReceiveSplits = agents.Read<RushReceiveSplitsRecord>(7 * n - 2);
    b.Ratings = agents.Read<PlayerRatingsRecord>(7 * n);
    StartAsResetPlayer(b);
    agents.Write(7 * n - 6, b.Player);
    agents.Write(7 * n - 4, b.Line2);
    agents.Write(7 * n - 3, b.PassingSplits);
    agents.Write(7 * n - 2, b.RushReceiveSplits);
    agents.Write(7 * n, b.Ratings);
  }
}

}  // namespace

// Derived from the program folder and not from the league folder, so the result stays the same
// while the player importer has the league folder switched to another league.
std::string SeasonsFolder(const World& w) {
  // Spelled as the folder is on disk where it exists ("Seasons" as the data tree makes it).
  return WithTrailingSep(ResolveNoCase(FootballTreeOn(DriveOf(w, w.program.ProgramFolder)) + "seasons/"));
}

NewDraftLeagueForm::NewDraftLeagueForm(World& w) : w_(w) {}

void NewDraftLeagueForm::Form_Load() {
  YearList.Items.clear();
  for (int year = kFirstDraftYear; year <= kLastDraftYear; ++year) YearList.Items.push_back(std::to_string(year));
  // The list index is the distance from the first year: 1990 gives row 70. An edition year outside
  // the range is clamped first, so 1900 selects row 0 and the index always fits the list.
  YearList.ListIndex = std::clamp(w_.program.EditionYear, kFirstDraftYear, kLastDraftYear) - kFirstDraftYear;
  DivisionsList.Items = {"1 Division"};
  TeamsList.Items = {"1 Team/Division"};
  for (int n = 2; n <= 8; ++n) {
    DivisionsList.Items.push_back(std::to_string(n) + " Divisions");
    TeamsList.Items.push_back(std::to_string(n) + " Teams/Division");
  }
  // Rows count from 0, so these preselect "2 Divisions" and "8 Teams/Division", which is 16 teams.
  DivisionsList.ListIndex = 1;
  TeamsList.ListIndex = 7;
  TeamOption[0].Value = true;
  PlayerOptions[0].Value = true;
}

// Runs the folder scan again on each activation, so leagues made in the meantime appear and both
// folder choices fall back to row 0. It also sets SeasonsFolderPath, which the create click relies
// on.
void NewDraftLeagueForm::Form_Activate() {
  LeagueFolderLabel.Caption.clear();
  SeasonsFolderPath = SeasonsFolder(w_);
  std::vector<std::string> names;
  for (std::string& name : ListFolder(SeasonsFolderPath)) {
    // Names of one or two characters are passed over, which covers "." and "..". Plain files are
    // dropped by the folder check.
    if (name.size() > 2 && FolderExists(ResolveIn(SeasonsFolderPath, name))) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  for (ListControl* list : {&TeamFolderList, &PlayerFolderList}) {
    // Row 0 is a line of dashes that stands for no choice. This is why the create click treats any
    // index of 0 or less as a missing selection.
    list->Items.assign(1, std::string(99, '-'));
    list->Items.insert(list->Items.end(), names.begin(), names.end());
    list->ListIndex = 0;
  }
}

void NewDraftLeagueForm::TeamOption_Click(int index) {
  for (int i = 0; i < 3; ++i) TeamOption[static_cast<std::size_t>(i)].Value = i == index;
}

void NewDraftLeagueForm::PlayerOptions_Click(int index) {
  for (int i = 0; i < 2; ++i) PlayerOptions[static_cast<std::size_t>(i)].Value = i == index;
}

int NewDraftLeagueForm::LeadingNumber(const ListControl& list) {
  // Without a valid selection the result is 0, and CreateTeams then makes no team because its
  // loops do not run.
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return 0;
  return static_cast<int>(Val(list.Items[static_cast<std::size_t>(list.ListIndex)]));
}

// Makes the new league's folder. True when the league may go on in it: the folder was made
// (madeNew), or it was there already and empty. Tells the user and gives false otherwise.
bool NewDraftLeagueForm::MakeFolder(const std::string& folder, bool& madeNew) {
  madeNew = false;
  if (FolderExists(folder)) {
    // Only an empty folder is accepted, so the files of an existing league are never overwritten.
    if (!ListFolder(folder).empty()) {
      Hourglass = false;
      w_.services.Prompt->Tell(folder + " already exists!", "Folder already exists!", MsgIcon::Critical);
      return false;
    }
    return true;
  }
  // Success needs both the call's own result and the folder really being there, because everything
  // after this writes into it.
  if (CreateFolderTree(folder) && FolderExists(folder)) {
    madeNew = true;
    return true;
  }
  Hourglass = false;
  w_.services.Prompt->Tell(folder + " could not be created!", "Folder not created!", MsgIcon::Critical);
  return false;
}

// Makes the folder current before the loads and saves below, which work on the current league. The
// recent list and setup are saved before they are loaded again, so the reload gives back the new
// values and not the former ones.
void NewDraftLeagueForm::OpenNewLeague(const std::string& folder, bool madeNew) {
  Program& p = w_.program;
  if (madeNew) p.BBsetup.LastLeagueFolder.Set(folder);
  p.LeagueFolder = folder;
  // Runs from the end so that each entry is copied before it is overwritten; counting upwards
  // would spread entry 1 over the whole list. The former entry 50 drops out.
  for (long i = 50; i >= 2; --i) p.RecentLeagues[i] = p.RecentLeagues[i - 1];
  p.RecentLeagues[1] = folder;
  SaveRecentLeagues(w_);
  SaveSetup(w_);
  LoadSetup(w_);
  LoadRules(w_);
  LoadRecentLeagues(w_);
  // The name is blanked after LoadRules, which could otherwise bring one back, and before
  // SaveRules, which stores the blank.
  w_.league.LeagueRules.LeagueName.Set("");
  SaveRules(w_);
  LoadDivisionNames(w_);
  LoadLeague(w_);
  w_.windows.NewsNeedsRefresh = "Y";
  for (int t = 1; t <= kTransferSlot; ++t) w_.league.CityNames[t].clear();
  w_.scratch.SkipNextSetNews = 0;
}

// Teams come over with their header data but without players. The city names are saved before
// LoadLeague, and the team loop goes by those names, so a slot with a blank name is not loaded.
void NewDraftLeagueForm::ImportTeams(const std::string& source, int year) {
  const std::string& target = w_.program.LeagueFolder;
  CopyLeagueFile(source, "Teams", target, "TEAMS");
  CopyLeagueFile(source, "TEAMMISC", target, "TEAMMISC");
  const Arr<std::string, 1, kMaxTeams> names = SourceCityNames(source);
  for (int t = 1; t <= kMaxTeams; ++t) w_.league.CityNames[t] = names[t];
  SaveCityNames(w_);
  LoadLeague(w_);
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w_.league.CityNames[t]).empty()) continue;
    w_.scratch.LoopSide = 1;
    w_.scratch.TeamNumber = t;
    w_.sides[1].SideTeamNumber = t;
    LoadTeam(w_);
    Side& side = w_.sides[1];
    // Team number 0 matches no team, so every roster slot counts as free once the team is saved.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.Players[slot].PlayerTeam = 0;
    side.SideTeamHeader.SeasonYear = year;
    SaveTeam(w_);
  }
}

// Team numbers run on across divisions while slots follow the start table. With 8 teams a
// division, the fourth team of division 2 is n = 12 and goes to slot 17 + 3 = 20 as "Team12". The
// table has an unused entry 0, so k counts from 1 and must not pass 8. With more than 8 teams,
// division 1 would run into division 5, which starts at slot 9.
void NewDraftLeagueForm::CreateTeams(int divisions, int teamsPerDivision, int year) {
  for (int t = 1; t <= kTransferSlot; ++t) w_.league.CityNames[t].clear();
  Side& side = w_.sides[1];
  int n = 0;
  for (int k = 1; k <= divisions; ++k) {
    for (int place = 0; place < teamsPerDivision; ++place) {
      ++n;
      const int slot = kDraftDivisionStartSlot[static_cast<std::size_t>(k)] + place;
      const std::string name = "Team" + std::to_string(n);
      w_.league.CityNames[slot] = name;
      // Each new team starts from a cleared header and settings record, not from what the
      // side held of the team before it.
      side.SideTeamHeader = TeamRecord{};
      TeamRecord& h = side.SideTeamHeader;
      h.City.Set(name);
      h.Nickname.Set(name);
      h.Abbreviation.Set("T" + std::to_string(n));
      h.SeasonYear = year;
      h.LegacyForeColorNumber = 15;
      h.LegacyBackColorNumber = 255;
      TeamMiscRecord& misc = w_.league.TeamMisc[slot];
      misc = TeamMiscRecord{};
      // The road pair is the header's two numbers the other way round.
      misc.RoadBackColor = 15;
      misc.RoadForeColor = 255;
      for (int p = 1; p <= kPlayersPerTeam; ++p) side.Players[p].PlayerTeam = 0;
      // SaveTeam is given only the World, so the side and slot to be saved have to be in place
      // here first.
      w_.scratch.LoopSide = 1;
      w_.scratch.TeamNumber = slot;
      side.SideTeamNumber = slot;
      SaveTeam(w_);
    }
  }
  SaveCityNames(w_);
  LoadLeague(w_);
}

// Copies the source's own agents first and opens the files only afterwards, since the copy
// replaces them whole. The copied agents are then reset, and every rostered player of the named
// teams is added behind them. The source league is only read.
void NewDraftLeagueForm::ImportPlayers(const std::string& source) {
  const std::string& target = w_.program.LeagueFolder;
  CopyLeagueFile(source, "Agents", target, kAgentsFileName);
  CopyLeagueFile(source, "Agents-II", target, kAgentUsageFileName);
  const Arr<std::string, 1, kMaxTeams> names = SourceCityNames(source);
  RecordFile agents(ResolveIn(target, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  RecordFile usage(ResolveIn(target, kAgentUsageFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  ResetCopiedAgents(agents);
  w_.scratch.LoopSide = 1;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (names[t].empty()) continue;
    const RosterImage roster(ReadWholeFile(ResolveIn(source, RosterFileName(t))));
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerBlock b = ReadRosterBlock(roster, slot);
      // Has to come before ResetImportedPlayer, which overwrites the team number. A slot whose
      // number is not its own team's is vacant and may still hold old data.
      if (b.Player.PlayerTeam != t) continue;
      ResetImportedPlayer(b);
      StartAsResetPlayer(b);
      // Behind the pool's last agent, counted from the files' lengths as they grow.
      const long agent = static_cast<long>(Int(static_cast<double>(agents.LengthBytes()) / 700 + 0.5)) + 1;
      // With 1400 bytes in the file, Int(2 + 0.5) + 1 gives agent 3, whose seven records start at
      // 15. The writes lengthen the file, so the next player gets agent 4 without a counter.
      agents.Write(7 * agent - 6, b.Player);
      agents.Write(7 * agent - 5, b.Line1);
      agents.Write(7 * agent - 4, b.Line2);
      agents.Write(7 * agent - 3, b.PassingSplits);
      agents.Write(7 * agent - 2, b.RushReceiveSplits);
      agents.Write(7 * agent - 1, b.Extra);
      agents.Write(7 * agent, b.Ratings);
      // The usage file has one 100-byte record an agent. The 0.9 counts a started record as taken:
      // 250 bytes give Int(2.5 + 0.9) + 1 = 4, so the new record does not overlap the partial one.
      const long usageRecord = static_cast<long>(Int(static_cast<double>(usage.LengthBytes()) / 100 + 0.9)) + 1;
      usage.Write(usageRecord, b.Usage);
    }
  }
}

// Each check returns before anything on disk or in the World has changed, and leaves the window
// open for another try. The window closes only after the league is complete.
void NewDraftLeagueForm::CreateCommand_Click() {
  Prompter& prompt = *w_.services.Prompt;
  const std::string name = Trim(LeagueFolderLabel.Caption);
  if (name.empty()) {
    prompt.Tell("You must enter a new folder name!", kInvalidSelection, MsgIcon::Exclamation);
    return;
  }
  if (TeamOption[1].Value && TeamFolderList.ListIndex <= 0) {
    prompt.Tell("You must select a TEAM folder!", kMissingSelection, MsgIcon::Exclamation);
    return;
  }
  if (PlayerOptions[1].Value && PlayerFolderList.ListIndex <= 0) {
    prompt.Tell("You must select a PLAYER folder!", kMissingSelection, MsgIcon::Exclamation);
    return;
  }
  // The name becomes a folder of the seasons folder: a bare name only.
  const std::optional<std::string> inside = BareNameInside(SeasonsFolderPath, TextToUtf8(name));
  // The check rests on SeasonsFolderPath as the last activation set it.
  if (!inside) {
    prompt.Tell("The folder name \"" + name + "\" must be a plain name, without \\, /, \"..\" or control characters!",
                kInvalidSelection, MsgIcon::Exclamation);
    return;
  }
  // Indexes the list without a check of its own, so it may be called only for a list whose
  // selection was tested above.
  auto sourceOf = [this](const ListControl& list) {
    return WithTrailingSep(ResolveIn(SeasonsFolderPath, list.Items[static_cast<std::size_t>(list.ListIndex)]));
  };
  const std::string teamSource = TeamOption[1].Value ? sourceOf(TeamFolderList) : std::string();
  const std::string playerSource = PlayerOptions[1].Value ? sourceOf(PlayerFolderList) : std::string();

  Hourglass = true;
  const std::string folder = WithTrailingSep(*inside);
  bool madeNew = false;
  if (!MakeFolder(folder, madeNew)) {
    Hourglass = false;
    return;
  }
  // Without a selected row the edition year is used, and here it is not clamped to the list's
  // range.
  const int year = static_cast<int>(Val(YearList.ListIndex >= 0 ? YearList.Items[static_cast<std::size_t>(YearList.ListIndex)]
                                                                : std::to_string(w_.program.EditionYear)));
  {
    // The teams' files are written one after another: a team loads before its roster is there.
    const ScopedValue<bool> making(w_.league.TeamsBeingMade, true);
    // Has to come first: the three steps below take their target from the league folder that it
    // sets.
    OpenNewLeague(folder, madeNew);
    if (TeamOption[1].Value) ImportTeams(teamSource, year);
    if (TeamOption[2].Value) CreateTeams(LeadingNumber(DivisionsList), LeadingNumber(TeamsList), year);
    if (PlayerOptions[1].Value) ImportPlayers(playerSource);
    // Set before ResetStats, which is given only the World. Both resets follow the imports so that
    // they cover the teams just written; pool players had theirs in ImportPlayers.
    w_.scratch.StatLineMode = 2;
    ResetStats(w_);
    WEEKSOFF(w_, 0, true);
  }
  Hourglass = false;
  prompt.Tell(folder + " Created!", folder + " Created!");
  Visible = false;
}

}  // namespace tf
