// The season mode switch, the creation of the playoff folder and the playoff commands.
#include <string>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueResets.h"
#include "leaguetools/TeamLoop.h"
#include "season/PlayoffFolder.h"
#include "season/Standings.h"
#include "season/TeamGrid.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr const char* kNotPlayoffFolder = "The current season folder is not a playoff folder!";
constexpr const char* kCreateQuestion = "A playoff module does not exist for this league. Create it now?";
constexpr const char* kNoRegularFolder = "The regular season folder is not available!";

void Tell(World& w, const std::string& text) { w.services.Prompt->Tell(text, text, MsgIcon::Exclamation); }

bool AskYesNo(World& w, const std::string& text) {
  return w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
}

bool IsPlayoffFolder(const World& w) { return w.league.LeagueRules.IsPlayoffLeague == 1; }
bool InPlayoffFolderOrTell(World& w) {
  if (IsPlayoffFolder(w)) return true;
  Tell(w, kNotPlayoffFolder);
  return false;
}

void RefreshMainWindow(World& w) {
  w.windows.NewsNeedsRefresh = "Y";
  ShowSeasonMode(w);
}

void SetProgress(World& w, int dots) { w.windows.SeasonModeLabel = "Creating Playoffs" + std::string(dots, '.'); }

// The rules record of a folder as it stands on disk.
LeagueRulesRecord RulesOnDisk(const std::string& folder) {
  LeagueRulesRecord rules{};
  const RecordFile file(ResolveIn(folder, kRulesFileName), kRulesRecordLength, RecordFile::Mode::Read);
  file.Read(1, rules);
  return rules;
}

// Sets HasPlayoffModule in the rules file of a folder, keeping every other byte.
void MarkHasPlayoffModule(const std::string& folder) {
  LeagueRulesRecord rules = RulesOnDisk(folder);
  rules.HasPlayoffModule = 1;
  RewriteRecord(ResolveIn(folder, kRulesFileName), kRulesRecordLength, 1, rules, TailPolicy::Keep);
}

// Each used team keeps its regular-season usage in its game plan.
void CarryUsageOfEveryTeam(World& w) {
  w.game.GameInProgress = "N";
  ForEachTeamInUse(w, LineupSave::FromSide, [&](Side&) { CarryPlayoffUsage(w); });
}

// The regular-season records and the playoff picture are frozen into the shown bracket.
void FreezeStandings(World& w) {
  League& l = w.league;
  LoadPlayoffs(w);
  PlayoffBracketRecord& shown = l.PlayoffBrackets[l.PlayoffBracketIndex];
  for (int t = 1; t <= kMaxTeams; ++t) {
    const bool used = IsUsedSlot(w, t);
    const TeamRecord header = used ? ReadTeamRecord(w, t) : TeamRecord{};
    shown.BracketWon[t] = header.Wins.Get();
    shown.BracketLost[t] = header.Losses.Get();
    shown.BracketTied[t] = header.Ties.Get();
  }
  SavePlayoffs(w);
  LoadPlayoffs(w);
  BuildTeamGrid(w);
  RankTeamStandings(w);
  PlayoffBracketRecord& br = l.PlayoffBrackets[l.PlayoffBracketIndex];
  for (int k = 1; k <= kSeedRows; ++k) {
    for (int c = 1; c <= kSeededConferences; ++c) {
      br.BracketSeed(c, k) = w.standings.DivisionWinnerSeeds[k][c];
      br.BracketWildCard(c, k) = w.standings.WildCardOrder[k][c];
    }
  }
  SavePlayoffs(w);
}

// Empties a schedule file of the playoff folder.
void EmptyFile(const std::string& folder, const char* name) { ReplaceFile(ResolveIn(folder, name), std::string()); }

void CopyOrThrow(const std::string& from, const std::string& to) {
  std::string error;
  if (!CopyLeagueFolderFiles(from, to, error)) throw IoError(error);
}

// Opens a folder as the active league; on the way back from a failure, errors are not told
// again.
void ReopenQuietly(World& w, const std::string& folder) {
  try {
    w.program.LeagueFolder = folder;
    OpenLeagueFolder(w);
    LoadRules(w);
    LoadDivisionNames(w);
  } catch (const IoError&) {
  }
}

// The game sides' players and lines are cleared before a playoff window opens.
void ClearGameSides(World& w) {
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      w.sides[s].Players[p] = PlayerRecord{};
      for (int line = 1; line <= 3; ++line) w.sides[s].StatLines[line][p] = StatLine{};
    }
  }
}

// The launch state every playoff game window starts from; kind is the game kind.
void PreparePlayoffLaunch(World& w, const char* kind) {
  ClearGameSides(w);
  GameState& g = w.game;
  g.DualMonitorShown = 0;
  g.GameInProgress = "Y";
  g.SituationSaveActive = "N";
  g.ScheduledGame = "N";
  g.CallingContext = "GAME";
  g.GameKind = kind;
  g.ScenarioMode = "N";
  g.InstantGame = "N";
  g.PlayoffGame = "Y";
  g.PlayoffGameNumber = 0;
}

void PrepareBracketWindow(World& w) {
  PreparePlayoffLaunch(w, "E");
  LoadPlayoffs(w);
}

}  // namespace

void OpenLeagueFolder(World& w) {
  Program& p = w.program;
  p.BBsetup.LastLeagueFolder = p.LeagueFolder;
  for (long i = 50; i >= 2; --i) p.RecentLeagues[i] = p.RecentLeagues[i - 1];
  p.RecentLeagues[1] = p.LeagueFolder;
  ReturnToProgramFolder(w);
  SaveRecentLeagues(w);
  SaveSetup(w);
  LoadSetup(w);
  LoadLeague(w);
}

void SeasonModeLabel_Click(World& w) {
  if (IsInternetClient(w)) return;
  Program& p = w.program;
  if (!IsPlayoffFolder(w)) {
    if (!ConfirmNoUnplayedGames(w)) return;
    const std::string playoffs = PlayoffFolderOf(p.LeagueFolder);
    // A playoff folder that went missing is made again rather than opened empty.
    if (w.league.LeagueRules.HasPlayoffModule == 0 || playoffs.empty() || !IsLeagueFolder(playoffs)) {
      if (AskYesNo(w, kCreateQuestion)) CreatePlayoffModule(w);
      return;
    }
    p.LeagueFolder = playoffs;
    OpenLeagueFolder(w);
    LoadRules(w);
    LoadDivisionNames(w);
    RefreshMainWindow(w);
    return;
  }
  // Back only to the league folder this playoff folder was made from, found by the folder's
  // own name: the rules' record of the regular folder came with the league and may name any
  // folder, so it is never opened, and nothing is made.
  const std::string regular = RegularFolderOf(p.LeagueFolder);
  if (regular.empty() || !IsUsableLeagueFolder(regular) || !IsLeagueFolder(regular)) {
    Tell(w, kNoRegularFolder);
    return;
  }
  p.LeagueFolder = regular;
  OpenLeagueFolder(w);
  LoadDivisionNames(w);
  LoadRules(w);
  RefreshMainWindow(w);
  ReturnToProgramFolder(w);
}

void PlayoffRegularSeasonToggleMenu_Click(World& w) { SeasonModeLabel_Click(w); }

void CreatePlayoffFolderMenu_Click(World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.IsPlayoffLeague == 1) {
    Tell(w, "This is a playoff module!");
    return;
  }
  if (rules.HasPlayoffModule == 1) {
    Tell(w, "A playoff module already exists for this league!");
    return;
  }
  if (!ConfirmNoUnplayedGames(w)) return;
  if (AskYesNo(w, kCreateQuestion)) CreatePlayoffModule(w);
}

bool CreatePlayoffModule(World& w) {
  if (IsInternetClient(w)) return false;
  Program& p = w.program;
  const std::string regular = WithTrailingSep(p.LeagueFolder);
  const std::string playoffs = PlayoffFolderOf(regular);
  if (playoffs.empty()) return false;
  p.MainWindowHourglass = true;
  try {
    // In the regular folder: usage and frozen standings, which the copy then carries.
    CarryUsageOfEveryTeam(w);
    FreezeStandings(w);

    CreateFolderQuietly(playoffs);
    SetProgress(w, 1);
    CopyOrThrow(regular, playoffs);

    EmptyFile(playoffs, "SKED");
    EmptyFile(playoffs, "SKED2");
    p.LeagueFolder = playoffs;
    OpenLeagueFolder(w);
    if (WithTrailingSep(p.LeagueFolder) != playoffs) throw IoError("The playoff folder could not be opened.");
    // The brackets with their frozen standings as the regular folder holds them, whatever
    // opening the playoff folder made of its copy.
    CopyLeagueFileAgain(regular, playoffs, kPlayoffsFileName);
    SetProgress(w, 2);
    SetProgress(w, 3);

    w.scratch.PlayoffCreationMode = 1;
    ResetStats(w);
    w.scratch.PlayoffCreationMode = 0;
    SetProgress(w, 4);

    LoadRules(w);
    LeagueRulesRecord& rules = w.league.LeagueRules;
    rules.RegularSeasonFolder = regular;
    rules.HasPlayoffModule = 1;
    rules.IsPlayoffLeague = 1;
    SaveRules(w);
    LoadDivisionNames(w);
    LoadSchedule(w);
    w.league.SkedGameCount = 0;
    SaveSchedule(w);

    // The playoff folder is complete: only now is the regular folder marked.
    const LeagueRulesRecord written = RulesOnDisk(playoffs);
    if (written.IsPlayoffLeague != 1 || written.HasPlayoffModule != 1)
      throw IoError("The playoff folder's rules could not be written.");
    MarkHasPlayoffModule(regular);
  } catch (const IoError& e) {
    w.scratch.PlayoffCreationMode = 0;
    if (WithTrailingSep(p.LeagueFolder) != regular) ReopenQuietly(w, regular);
    p.MainWindowHourglass = false;
    RefreshMainWindow(w);
    Tell(w, std::string("The playoff folder could not be created. ") + e.what() +
                " The regular season is unchanged and the playoff folder can be created again.");
    return false;
  }
  RefreshMainWindow(w);
  p.MainWindowHourglass = false;
  return true;
}

bool PlayoffBracketsCommand_Click(World& w) {
  PrepareBracketWindow(w);
  return true;
}

bool ScheduledPlayoffGamesChartMenu_Click(World& w) {
  if (!InPlayoffFolderOrTell(w)) return false;
  PrepareBracketWindow(w);
  return true;
}

bool ScheduledPlayoffGamesMenu_Click(World& w) {
  if (!InPlayoffFolderOrTell(w)) return false;
  w.game.AutoStepFired = "N";
  return true;
}

bool UnscheduledPlayoffGamesMenu_Click(World& w) {
  const std::string folder = UpperAscii(w.program.LeagueFolder);
  if (!folder.ends_with("PLAYOFFS") && !folder.ends_with("PLAYOFFS/")) {
    Tell(w, kNotPlayoffFolder);
    return false;
  }
  if (w.windows.SeasonModeLabel != "Playoffs") {
    Tell(w, "You must switch to Playoff Mode before starting the playoffs!");
    return false;
  }
  PreparePlayoffLaunch(w, "L");
  GameState& g = w.game;
  g.AutoStepFired = "N";
  g.GameWindowClosed = 0;
  for (int s = 1; s <= 2; ++s) {
    w.sides[s].SideCoachType = "H";
    w.sides[s].SideTeamNumber = 0;
  }
  return true;
}

}  // namespace tf
