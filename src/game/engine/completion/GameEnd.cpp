// The end of a game: the ordered list of steps that close it, run once per game. Every file
// the steps write is held by one WriteJournal and written at its commit through the league
// folder's rollback journal, so a failure part-way, or a crash at any moment, leaves the game
// wholly recorded or not at all; only when the commit is made is the game marked done, and an
// unrecorded game stays unplayed and can be played again, never half counted.

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndMemory.h"
#include "game/engine/completion/GameEndSteps.h"
#include "game/engine/completion/RecordedGames.h"
#include "game/engine/rules/GameRules.h"
#include "game/loading/SaveTeam.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {

std::string GameDateText(const World& w) {
  if (!w.completion.FixedGameDate.empty()) return w.completion.FixedGameDate;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:02}-{:02}-{:04}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

namespace {

std::string Abbreviation(const World& w, int side) { return Trim(w.sides[side].SideTeamHeader.Abbreviation.Get()); }

// Step 4: an overtime game won by a touchdown gets its drive result and a clock-stamped last
// scoring line.
void FinishOvertimeTouchdown(World& w) {
  GameState& g = w.game;
  if (!(w.play.Quarter > 4 && std::abs(g.Score[1] - g.Score[2]) == 6)) return;
  const long seconds = g.QuarterSecondsLeft;
  const long secs = seconds % 60;
  const std::string clock = Str(static_cast<long>(Int(seconds / 60.0))) + ":" + (secs < 10 ? "0" : "") + TrimStr(secs);
  g.ClockText = PadRight(TrimStr(w.play.Quarter) + RightAlign(clock, 6), 8) + " ";
  if (g.OvertimeFlag == "Y")
    g.DriveResultText = "Touchdown, " + Abbreviation(w, 1) + Str(g.Score[1]) + " " + Abbreviation(w, 2) + Str(g.Score[2]);
  if (!g.DriveResultText.empty() && g.DriveCount >= 1) {
    std::string& line = g.DriveSummaryLines[g.DriveCount];
    line = PadRight(Left(line, 44), 44) + " " + PadRight(Left(g.DriveTimeText, 7), 7) + " " +
           PadRight(Left(g.DriveResultText, 35), 35);
  }
  if (g.OvertimeFlag == "Y" && g.ScoringPlayCount >= 1) {
    std::string& line = g.ScoringSummaryLines[g.ScoringPlayCount];
    line = g.ClockText + Trim(line);
  }
}

// Step 14.8: post-game injuries, when the league has them.
void PostGameInjuries(World& w) {
  if (w.league.LeagueRules.PostGameInjuries == 0) return;
  int& again = w.play.PostGameInjuryAgain;
  again = 0;
  WritePostGameInjuryReport(w);
  if (again == 1) WritePostGameInjuryReport(w);
  for (int k = 1; k <= 3; ++k) {
    if (RandomUpTo(*w.program.Random, 3) == 1) WritePostGameInjuryReport(w);
    if (again == 1) WritePostGameInjuryReport(w);
  }
}

void SaveBothTeams(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    SaveTeam(w);
  }
}

void ClearSpecialTeams(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    s.KickoffKicker = 0;
    s.FieldGoalKicker = 0;
    s.Punter = 0;
    s.PuntReturner1 = 0;
    s.KickReturners = {};
    s.Holder = 0;
    s.LongSnapper = 0;
  }
}

// Steps 6 to 17: everything that writes the game into the league, in order.
void WriteGameIntoLeague(World& w) {
  const bool exhibition = w.game.GameKind == "E";
  UpdateLastGameRecords(w);                                                     // 6
  if (!exhibition) WriteGameFilm(w);                                            // 7
  if (w.game.PlayoffGame == "Y" && w.game.PlayoffGameNumber > 0) UpdateBracketResult(w);  // 8
  if (w.game.ScheduledGame == "Y" && w.scratch.SkedGameIndex > 0) UpdateScheduleResult(w);  // 9
  if (w.league.LeagueRules.TenMinuteTicker.Get() != "Y") w.services.View->DisplayFieldPlayers(w);  // 10
  w.game.GameOverFlag = "Y";                                                    // 11
  if (w.scratch.LoopGame < 1) w.scratch.LoopGame = 1;
  ChooseGameMvp(w);                                                             // 12
  w.completion.GameNumber = GameNumberFromScores(w, 0.5);                       // 13
  if (w.game.GameKind == "L") {                                                 // 14
    AddGameToSeasonLines(w);
    RecordBigGames(w);
    SetGameGroups(w);
    PostTeamResults(w);
    AppendScoreLines(w);
    AddTeamSeasonTotals(w);
    UpdateRecordBooks(w);
    UpdateTeamRatings(w);
    PostGameInjuries(w);
    AddScoutingHistory(w);
    SaveBothTeams(w);
  }
  // The game's injury lines, held since they happened (the post-game ones just now), join the
  // history with the game.
  WritePendingInjuryHistory(w);
  ClearSpecialTeams(w);                                                         // 15
  if (!exhibition) {                                                            // 16
    w.completion.BoxFileName = "BOX" + TrimStr(w.completion.GameNumber) + ".BOX";
    SaveBoxScore(w);
  }
  w.scratch.StatLineMode = 3;                                                   // 17
  if (w.game.GameKind == "L") UpdateLeaders(w);
}

// A game the league holds already (the end of a game taken up again from an older saved game,
// or of a scheduled game another run has played meanwhile): nothing is written, the person is
// told, and the game is put to rest as after its end. A scheduled game's record in memory
// takes the league's, so the schedule shows it played.
void RefuseSecondRecording(World& w) {
  GameState& g = w.game;
  g.GameOverFlag = "Y";
  const long game = w.scratch.SkedGameIndex;
  if (g.ScheduledGame == "Y" && game >= 1 && game <= League::MaxScheduleGames) {
    const ScheduleGameRecord held = ReadScheduleGameRecord(w, game);
    if (held.VisitorTeam == w.sides[1].SideTeamNumber && held.HomeTeam == w.sides[2].SideTeamNumber)
      w.league.Schedule[game] = held;
  }
  w.services.Prompt->Tell(kGameAlreadyRecordedText, kGameAlreadyRecordedTitle, MsgIcon::Exclamation);
  g.PendingInjuryHistory.clear();
  ReleaseGameTables(w);
  g.GameInProgress = "N";
  g.SkipGameDisplay = "N";
  g.GameDoneProcessed = "Y";
  w.completion.GameEndedFlag = 1;
  w.windows.NewsNeedsRefresh = "Y";
}

// An end that could not be written: what it changed in memory goes back, the game is put to
// rest unrecorded (a later call repeats only the steps every call makes, so nothing records it
// half again), and the person is told why; the game can be played again from its launch.
[[noreturn]] void RefuseUnwrittenGame(World& w, const GameEndMemory& before, const IoError& why) {
  before.PutBack(w);
  const long game = w.scratch.SkedGameIndex;
  if (w.game.ScheduledGame == "Y" && game >= 1 && game <= League::MaxScheduleGames &&
      w.league.Schedule[game].VisitorTeam == w.sides[1].SideTeamNumber &&
      w.league.Schedule[game].HomeTeam == w.sides[2].SideTeamNumber)
    UnqueueUnrecordedGame(w, game);
  ReleaseGameTables(w);
  GameState& g = w.game;
  g.PendingInjuryHistory.clear();
  g.GameOverFlag = "Y";
  g.GameInProgress = "N";
  g.SkipGameDisplay = "N";
  g.GameDoneProcessed = "Y";
  w.windows.NewsNeedsRefresh = "Y";
  // Putting the league's files back fails only where the disk refuses even that: the journal
  // then stays, and the league's next opening puts them back.
  throw GameNotRecorded(GameNotRecordedText(why.what(), LeagueFilesPutBack(w)));
}

}  // namespace

void NoteScheduledLaunch(World& w, long game, const std::string& visitorCoach, const std::string& homeCoach) {
  CompletionState& c = w.completion;
  c.LaunchedSkedGame = game;
  c.LaunchedVisitorCoach = visitorCoach;
  c.LaunchedHomeCoach = homeCoach;
}

void UnqueueUnrecordedGame(World& w, long game) {
  if (game < 1 || game > w.league.SkedGameCount || game > League::MaxScheduleGames) return;
  const CompletionState& c = w.completion;
  const auto unqueue = [&](ScheduleGameRecord& rec) {
    if (rec.Status.Get() == "N") rec.Status = "U";
    if (c.LaunchedSkedGame != game) return;
    rec.VisitorCoach = c.LaunchedVisitorCoach;
    rec.HomeCoach = c.LaunchedHomeCoach;
  };
  ScheduleGameRecord& held = w.league.Schedule[game];
  const std::string status = held.Status.Get();
  if (status != "N" && status != "U") return;
  try {
    ScheduleGameRecord onDisk = ReadScheduleGameRecord(w, game);
    const std::string diskStatus = onDisk.Status.Get();
    if (onDisk.VisitorTeam == held.VisitorTeam && onDisk.HomeTeam == held.HomeTeam &&
        (diskStatus == "N" || diskStatus == "U")) {
      unqueue(onDisk);
      WriteScheduleGameRecord(w, game, onDisk);
    }
  } catch (const IoError&) {
    return;
  }
  unqueue(held);
}

std::string GameNotRecordedText(const std::string& reason, bool leaguePutBack) {
  return "The game was not recorded: " + reason + ".\r\n\r\n" +
         (leaguePutBack ? "The league is as it was before the game, which can be played again."
                        : "The league's files are put back as they were before the game when the league is next "
                          "opened; the game can then be played again.");
}

bool LeagueFilesPutBack(const World& w) { return !FileExists(InLeagueFolder(w, std::string(kJournalFileName))); }

std::string GamesNotRecordedText(const std::string& reason, long games, bool leaguePutBack) {
  if (games == 1) return GameNotRecordedText(reason, leaguePutBack);
  return "The last " + std::to_string(games) + " games were not recorded: " + reason + ".\r\n\r\n" +
         (leaguePutBack ? "The league is as it was before them; they can be played again."
                        : "The league's files are put back as they were before them when the league is next "
                          "opened; they can then be played again.");
}

void UpdateRecordBooks(World& w) {
  w.league.RecordsFolder = w.program.LeagueFolder;
  UpdateAllTimeRecords(w);
  if (w.league.LeagueRules.AllTimeRecords != 0) {
    w.league.RecordsFolder = AllTimeRecordsFolder(w);
    UpdateAllTimeRecords(w);
  }
}

void ReleaseGameTables(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    s.ExtraStatLines = {};
    s.Players = {};
    s.StatLines = {};
    s.SideTeamHeader = {};
  }
}

void ProcessGameEnd(World& w) {
  GameState& g = w.game;
  CompletionState& c = w.completion;
  if (c.AutoplayExitRequested == 1) return;                                     // 1
  ChooseStarPlayers(w);                                                         // 2
  g.BlowoutFlag = "N";                                                          // 3
  g.CloseLateGame = 0;
  g.LineupRefillActive = 0;
  c.BoxGameDate = GameDateText(w);
  FinishOvertimeTouchdown(w);                                                   // 4
  c.InternetGamePlayed = w.net.InternetHosting == "Y" ? "Y" : "N";             // 5
  if (w.net.InternetHosting == "Y") w.services.Peer->SendGameDone(w);
  g.ChallengeablePlayKind.clear();
  if (g.GameDoneProcessed == "Y") return;
  g.GameDoneProcessed = "Y";

  const std::string overBefore = g.GameOverFlag;
  const GameEndMemory before(w);
  bool recorded = false;
  try {
    // The league holding this game already is asked inside the journal that records it, so
    // what it reads is what the commit writes over.
    WriteJournal journal(w.program.LeagueFolder);
    if (!GameAlreadyRecorded(w, CurrentGameKey(w))) {
      WriteGameIntoLeague(w);
      NoteGameRecorded(w);
      const ScheduleCompanionsCommit companions(w);
      journal.Commit();
      companions.Committed(w);
      recorded = true;
    }
  } catch (const IoError& e) {
    // Every file is back as it was (the journal dropped or rolled back).
    RefuseUnwrittenGame(w, before, e);
  } catch (...) {
    // A fault of the program: the league's files are as they were, and so is its memory.
    before.PutBack(w);
    g.GameDoneProcessed = "N";
    g.GameOverFlag = overBefore;
    throw;
  }
  if (!recorded) {
    RefuseSecondRecording(w);
    return;
  }

  if (g.InstantGame != "Y") {                                                   // 18
    if (g.DualMonitorShown == 1) g.DualMonitorShown = 0;
    const int box = w.program.BBsetup.AutoShowBoxAfterGame;
    if (box == 1 || box > 99) ShowBoxAtGameEnd(w);
    else w.services.View->ShowWindow(w, EngineWindow::GameOver);
  }
  ReleaseGameTables(w);                                                         // 19
  g.GameInProgress = "N";                                                       // 20
  g.SkipGameDisplay = "N";
  g.GameDoneProcessed = "Y";
  c.GameEndedFlag = 1;
  // 21: a game the scheduled games play hidden, with its Now Playing panel up, may pause on
  // its end.
  if (NowPlayingCheckDue(w)) CheckNowPlayingPause(w);
}

}  // namespace tf
