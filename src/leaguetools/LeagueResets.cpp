/*
 * Clears replay results in memory and on disk while leaving real-life data in place. ResetStats
 * runs the whole sequence: league rules and bracket first, then the players through the all-teams
 * loop, then the team records, and last the box scores, report files and schedule. Records that
 * mix results with lasting data are cleared by byte ranges; pure result records are replaced by
 * fresh ones. WEEKSOFF uses the same team loop but changes injuries, and ResetRecords works on the
 * record book alone.
 */
#include "leaguetools/LeagueResets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/DataFolders.h"
#include "data/ExtraStats.h"
#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "leaguetools/TeamLoop.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// An inclusive range of byte offsets within a record.
using ByteRange = std::pair<std::size_t, std::size_t>;

// Both ends are included, so {14, 35} clears 22 bytes. The offsets depend on the record's exact
// layout: moving a field means revising the range tables below. A bad range raises a fault before
// it is written, though earlier ranges of the same list are already cleared.
template <typename R>
void ZeroBytes(R& rec, std::initializer_list<ByteRange> ranges) {
  static_assert(IsRecordImage<R>);
  auto* bytes = reinterpret_cast<unsigned char*>(&rec);
  for (const auto& [first, last] : ranges) {
    if (first > last || last >= sizeof(R)) Fault("a cleared byte range lies outside its record");
    std::memset(bytes + first, 0, last - first + 1);
  }
}

// The replayed season's and the current game's halves of the ratings record's counters;
// the usage class and receiving marker (85, 86) and the missed tackles (95, 96) stay.
constexpr std::initializer_list<ByteRange> kRatingsReplayCounters = {{14, 35}, {65, 84}, {87, 94}};
// Lies between the first two replay ranges and is kept apart because it is cleared only when
// PlayoffCreationMode is 1.
constexpr ByteRange kGameDayList = {36, 55};

// The team settings record's replay-season and current-game counters and totals.
constexpr std::initializer_list<ByteRange> kTeamMiscReplayCounters = {
    {67, 150},  {190, 191}, {194, 197}, {199, 266}, {287, 306}, {327, 330},
    {339, 498}, {503, 522}, {575, 662}, {664, 669}, {824, 829}};

// The header's won, lost and tied bytes, its 80 season totals and its power-ranking points.
constexpr std::initializer_list<ByteRange> kTeamHeaderResults = {{60, 222}, {314, 315}};

// League files that hold only the replayed season's results, emptied by the reset.
constexpr const char* kReplayFiles[] = {"FbScoutOffense", "FbScoutDefense", "FbLeaders", "Leaders",
                                        "SCORES",         "BIGGAME",        "TICKER",    "STAT2000"};

constexpr const char* kInjuryHistoryFileName = "FBInjuryHistory.txt";
constexpr const char* kScoresFileName = "SCORES";
// Converts the length of the scores file into a number of games.
constexpr long kScoreBytesPerGame = 80;
// A box file of at most this many bytes counts as empty and is left where it is.
constexpr std::uint64_t kLongestEmptyBoxScore = 10;

// The rules are loaded again before the change, so that saving writes back the stored settings
// with just these two fields altered.
void ForgetPlayoffFolder(World& w) {
  LoadRules(w);
  LeagueRulesRecord& rules = w.league.LeagueRules;
  rules.RegularSeasonFolder = "";
  rules.HasPlayoffModule = 0;
  SaveRules(w);
}

// The error_code form reports a failure without throwing, so a file that is absent or cannot be
// removed does not stop the reset.
void DeleteQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Only IoError is swallowed; any other exception still reaches the caller.
void EmptyQuietly(const std::string& path) {
  try {
    ReplaceFile(path, std::string());
  } catch (const IoError&) {
  }
}

void ResetPlayers(World& w, Side& side) {
  const bool playoffCreation = w.scratch.PlayoffCreationMode == 1;
  // Must come before the loop, which clears the season figures this copy is meant to keep.
  if (playoffCreation) CopyRegularSeasonUsage(side, w.league.GamePlans[side.SideTeamNumber]);
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    PlayerRatingsRecord& ratings = side.PlayerRatings[p];
    if (playoffCreation) ZeroBytes(ratings, {kGameDayList});
    ClearReplaySeason(side.StatLines[2][p], side.PassingSplits[2][p], side.RushReceiveSplits[2][p], ratings);
  }
}

// Reads, clears and writes each used slot's records, so bytes outside the cleared ranges survive.
// Settings are finished for all teams before the first header is touched: an error in the first
// pass leaves the headers on disk as this function found them.
void ResetTeamRecords(World& w) {
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!IsUsedSlot(w, t)) continue;
    TeamMiscRecord misc = ReadTeamMiscRecord(w, t);
    ClearTeamMiscReplay(misc);
    WriteTeamMiscRecord(w, t, misc);
  }
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!IsUsedSlot(w, t)) continue;
    TeamRecord header = ReadTeamRecord(w, t);
    ClearTeamHeaderResults(header);
    WriteTeamRecord(w, t, header);
  }
}

void DeleteBoxScores(const World& w) {
  // A scores file of 1600 bytes means 1600 / 80 = 20 games, so BOX1.BOX to BOX20.BOX are looked
  // at. A missing or empty scores file gives 0 and deletes nothing.
  const double games = static_cast<double>(FileLengthOrZero(InLeagueFolder(w, kScoresFileName))) /
                       static_cast<double>(kScoreBytesPerGame);
  const long n = SaturateTrunc<long>(Round(games));
  for (long k = 1; k <= n; ++k) {
    const std::string path = InLeagueFolder(w, "BOX" + std::to_string(k) + ".BOX");
    if (FileLengthOrZero(path) > kLongestEmptyBoxScore) DeleteQuietly(path);
  }
}

void EmptyReplayFiles(World& w) {
  for (const char* name : kReplayFiles) EmptyQuietly(InLeagueFolder(w, name));
  // The extra statistics in memory are blanked for all four sides as well, not just the side used
  // by the team loop.
  for (int s = 1; s <= 4; ++s)
    for (int line = 1; line <= 3; ++line)
      for (int p = 1; p <= kPlayersPerTeam; ++p) w.sides[s].ExtraStatLines[line][p] = ExtraStatRecord{};
}

// Every game becomes unplayed (a game of an empty slot stays "E" and is dropped by the save),
// with its score and its notes blank; the fourth note, which nothing reads, stays.
void UnplaySchedule(World& w) {
  // One try covers loading and saving: if the load fails nothing is changed on disk, and if the
  // save fails the error is dropped after the games in memory have been altered.
  try {
    LoadSchedule(w);
    League& l = w.league;
    for (long g = 1; g <= l.SkedGameCount; ++g) {
      ScheduleGameRecord& game = l.Schedule[g];
      if (game.Status.Get() != "E") game.Status = "U";
      game.ScoreText = "";
      for (int note : {1, 2, 3, 5}) game.GameNotes[note] = "";
    }
    SaveSchedule(w);
  } catch (const IoError&) {
  }
}

void ZeroFormationTallies(PlayState& play) {
  play.PlayTally = 0;
  play.ShotgunPlayTally = 0;
  play.RunPlayTally = 0;
  play.ShotgunRunTally = 0;
  play.PassPlayTally = 0;
  play.ShotgunPassTally = 0;
}

}  // namespace

void ClearTeamMiscReplay(TeamMiscRecord& misc) { ZeroBytes(misc, kTeamMiscReplayCounters); }

void ClearTeamHeaderResults(TeamRecord& header) { ZeroBytes(header, kTeamHeaderResults); }

void ResetStats(World& w) {
  // Returns to the program folder on an exception too, since several of the steps below can throw.
  ProgramFolderOnExit back(w);
  if (w.scratch.StatLineMode == 2) ZeroFormationTallies(w.play);
  if (w.league.LeagueRules.IsPlayoffLeague == 0) ForgetPlayoffFolder(w);
  if (w.scratch.PlayoffCreationMode != 1) DeleteQuietly(InLeagueFolder(w, kPlayoffsFileName));
  ReplaceFile(InLeagueFolder(w, kInjuryHistoryFileName), std::string());

  w.game.GameInProgress = "N";
  ForEachTeamInUse(w, LineupSave::Stored, [&](Side& side) { ResetPlayers(w, side); });
  ResetTeamRecords(w);

  // Has to run before EmptyReplayFiles, which empties SCORES; with that file at length 0 no box
  // score would be found.
  DeleteBoxScores(w);
  EmptyReplayFiles(w);
  UnplaySchedule(w);
}

// The line and splits hold nothing but the season and are replaced whole; the ratings record also
// holds lasting values, so only its counter ranges are zeroed.
void ClearReplaySeason(StatLine& replay, PassingSplitsRecord& passing, RushReceiveSplitsRecord& rushReceive,
                       PlayerRatingsRecord& ratings) {
  replay = StatLine{};
  passing = PassingSplitsRecord{};
  rushReceive = RushReceiveSplitsRecord{};
  ZeroBytes(ratings, kRatingsReplayCounters);
}

// With 3 games out, 2 weeks of rest leave 1 game and keep the injury type; 3 weeks leave 0, which
// also clears the type and the report letter. The status returns to active only for a player with
// real-life games.
void RestPlayer(PlayerRecord& player, PlayerRatingsRecord& ratings, bool realGames, int weeks) {
  constexpr int kInactive = 99;  // shown "I/A"
  const int out = player.InjuryGames;
  // A player without real-life games whose durability is 2 or more keeps his status. An inactive
  // mark set here survives the steps below, because they reset the status only when realGames is
  // true.
  if (weeks == kEveryInjury) {
    if (realGames) player.InjuryStatus = 0;
    else if (ratings.Durability < 2) player.InjuryStatus = kInactive;
  }
  if (weeks < out) {
    player.InjuryGames = out - weeks;
  } else {
    if (out > 0 && realGames) player.InjuryStatus = 0;
    player.InjuryGames = 0;
  }
  if (player.InjuryGames == 0) {
    player.InjuryType = 0;
    ratings.InjuryReportLetter = " ";
  }
}

void WEEKSOFF(World& w, int weeksListIndex, bool deleteAllInjuries) {
  // The checkbox and the last list entry mean the same; any other index is itself the number of
  // weeks, so 0 shortens no injury.
  const int weeks = deleteAllInjuries || weeksListIndex == kDeleteAllInjuriesIndex ? kEveryInjury : weeksListIndex;
  ForEachTeamInUse(w, LineupSave::Stored, [&](Side& side) {
    const bool year1955 = side.SideTeamHeader.SeasonYear == 1955;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      PlayerRecord& player = side.Players[p];
      RestPlayer(player, side.PlayerRatings[p], side.StatLines[1][p].Games > 0, weeks);
      if (!year1955) continue;
      const std::string position = player.DefPosition.Get();
      if (position == "DL" || position == "DT" || position == "DE") {
        // Raises low values and never lowers one: a 1955 lineman with run defence 0 and pass rush
        // 0 gets 2 and 1, while a run defence of 4 stays 4. Linebackers get the same floor of 2
        // with pass defence at least 1, and backs get pass defence at least 3.
        player.BaseRunDefense = std::max<int>(player.BaseRunDefense, 2);
        if (player.BasePassRush == 0) player.BasePassRush = 1;
      } else if (position == "LB" || position == "OLB" || position == "ILB") {
        player.BaseRunDefense = std::max<int>(player.BaseRunDefense, 2);
        if (player.BasePassDefense == 0) player.BasePassDefense = 1;
      } else if (position == "S" || position == "CB" || position == "DB") {
        player.BasePassDefense = std::max<int>(player.BasePassDefense, 3);
      }
    }
  });
}

void ResetRecords(World& w) {
  // Loading first means that a book which cannot be read ends the reset before anything is
  // written; the blanked table reaches the disk in a single save at the end.
  LoadRecords(w);
  for (int place = 1; place <= 5; ++place) {
    for (int c = 1; c <= 400; ++c) {
      LeagueRecordEntry& e = w.league.RecordsTable[place][c];
      e.RecordValue = 0;
      e.RecordHolder = "";
      e.RecordTeam = "";
      e.RecordDate = "";
    }
  }
  SaveRecords(w);
}

}  // namespace tf
