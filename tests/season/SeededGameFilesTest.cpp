// The files one seeded league game leaves in its league folder: the box file, the film, the
// score lines, the schedule result, the saved teams, the record book, the leaders and the big
// games. Each is read back by the program's own readers and checked against the game as it
// ended; the text box score the box file keeps is a golden text.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueRecords.h"
#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/Golden.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "game/loading/LoadTeam.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::HeadlessGame;
using test::LeagueFixture;

// The first game of a fixture league's schedule, with seed 5, as a scheduled league game,
// ready to play.
std::unique_ptr<HeadlessGame> FirstScheduledGame(const LeagueFixture& league) {
  const ScheduleGameRecord& first = league.Content().Games.front();
  auto game = std::make_unique<HeadlessGame>(
      league, test::HeadlessGameOptions{.Visitor = first.VisitorTeam, .Home = first.HomeTeam, .Seed = 5,
                                        .GameKind = "L", .SkedGameIndex = 1});
  game->World().completion.FixedGameDate = "10-04-2026";
  return game;
}

// The first game of the fixture schedule, played once for every test here, in a league that
// has played none.
class SeededGameFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    league_ = new LeagueFixture();
    game_ = FirstScheduledGame(*league_).release();
    game_->Play();
  }
  static void TearDownTestSuite() {
    delete game_;
    delete league_;
    game_ = nullptr;
    league_ = nullptr;
  }

  static const World& Game() { return game_->World(); }
  static std::string InLeague(const std::string& name) { return league_->LeagueFolder() + name; }
  static int Team(int side) { return side == 1 ? league_->Content().Games.front().VisitorTeam
                                               : league_->Content().Games.front().HomeTeam; }
  static long Points(int side) { return Game().game.Score[side]; }

  // A fresh world of the league, as a later session opens it, with both teams loaded into
  // their sides and the game's box file read over them.
  static std::unique_ptr<World> ReadBack() {
    std::unique_ptr<World> r = league_->MakeWorld();
    test::OpenForInstantGames(*r);
    for (int side = 1; side <= 2; ++side) {
      r->sides[side].SideTeamNumber = Team(side);
      r->scratch.LoopSide = side;
      r->scratch.TeamNumber = Team(side);
      LoadTeam(*r);
    }
    r->program.CurrentFolder = r->program.LeagueFolder;
    r->completion.BoxFileName = "BOX1.BOX";
    LoadBoxScore(*r);
    return r;
  }

  static LeagueFixture* league_;
  static HeadlessGame* game_;
};

LeagueFixture* SeededGameFiles::league_ = nullptr;
HeadlessGame* SeededGameFiles::game_ = nullptr;

TEST_F(SeededGameFiles, TheGameIsDoneAndNumberedOne) {
  EXPECT_EQ(Game().game.GameDoneProcessed, "Y");
  EXPECT_EQ(Game().completion.GameEndedFlag, 1);
  EXPECT_EQ(Game().completion.GameNumber, 1);
  EXPECT_EQ(Game().completion.BoxFileName, "BOX1.BOX");
  EXPECT_NE(Points(1), Points(2));
}

// The box file gives back the game's score, team totals and film; the players' lines add up to
// the team totals, so the reader's check of the totals replaced nothing.
TEST_F(SeededGameFiles, TheBoxFileReadsBackAsTheGameEnded) {
  auto r = ReadBack();
  const World& g = Game();
  EXPECT_EQ(r->completion.FilmFileName, g.completion.FilmFileName);
  EXPECT_EQ(r->game.FilmRecordCount, g.game.FilmRecordCount);
  EXPECT_EQ(r->completion.BoxGameDate, "10-04-2026");
  EXPECT_EQ(r->game.ScheduledGame, "Y");
  EXPECT_EQ(r->scratch.SkedGameIndex, 1);
  EXPECT_EQ(r->game.DriveCount, g.game.DriveCount);
  for (int k = 1; k <= g.game.DriveCount; ++k)
    EXPECT_EQ(RTrim(r->game.DriveSummaryLines[k]), RTrim(Left(g.game.DriveSummaryLines[k], 100))) << k;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const Side& box = r->sides[side];
    const Side& game = g.sides[side];
    EXPECT_EQ(r->game.Score[side], Points(side));
    for (int q = 1; q <= 5; ++q) EXPECT_EQ(r->game.QuarterPoints[side][q], g.game.QuarterPoints[side][q]) << q;
    const struct {
      const char* what;
      long Side::*total;
    } totals[] = {{"rushes", &Side::RushAttemptsToday},       {"rushing yards", &Side::TeamRushYards},
                  {"rushing TDs", &Side::TeamRushTouchdowns}, {"passes", &Side::PassAttemptsToday},
                  {"completions", &Side::PassCompletionsToday}, {"passing yards", &Side::PassYardsToday},
                  {"passing TDs", &Side::PassTouchdownsToday}, {"interceptions", &Side::InterceptionsThrownToday},
                  {"sacked", &Side::SackedToday},              {"fumbles", &Side::FumblesToday},
                  {"turnovers", &Side::FumblesLostToday},      {"first downs", &Side::FirstDownsToday},
                  {"penalties", &Side::PenaltiesToday},        {"punts", &Side::GamePunts},
                  {"kick returns", &Side::GameKickReturns},    {"field goals", &Side::GameFieldGoalsMade}};
    for (const auto& t : totals) EXPECT_EQ(box.*t.total, game.*t.total) << t.what;
    long rushes = 0, rushYards = 0, passes = 0, passYards = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const StatLine& l = box.StatLines[3][slot];
      rushes += l.RushAttempts;
      rushYards += l.RushYards;
      passes += l.PassAttempts;
      passYards += l.PassingYards;
    }
    EXPECT_EQ(rushes, game.RushAttemptsToday);
    EXPECT_EQ(rushYards, game.TeamRushYards);
    EXPECT_EQ(passes, game.PassAttemptsToday);
    EXPECT_EQ(passYards, game.PassYardsToday);
  }
  EXPECT_EQ(FileLengthOrZero(InLeague(g.completion.FilmFileName)), kFilmRecordLength * g.game.FilmRecordCount);
}

// The box file keeps the date it was written, which the reader gives back as the game's date;
// the box printed again from it on a later day, as the box viewer prints it, heads with the day
// it is printed.
TEST_F(SeededGameFiles, TheBoxPrintedAgainHeadsWithTheDayItIsPrinted) {
  auto r = ReadBack();
  EXPECT_EQ(r->completion.BoxGameDate, "10-04-2026");
  r->completion.FixedGameDate = "01-15-2027";
  PrintBoxScoreSummary(*r);
  EXPECT_EQ(Left(r->completion.BoxReport.Text(), 23), "01-15-2027 Neutral Park");
}

// The two score lines, the visitor's first, as the standings and game logs read them.
TEST_F(SeededGameFiles, ScoreLinesHoldBothTeamsResult) {
  auto r = league_->MakeWorld();
  const std::vector<GameScoreRecord> lines = ReadScoreLines(*r);
  ASSERT_EQ(lines.size(), 2u);
  const bool homeWon = Points(2) > Points(1);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const GameScoreRecord& l = lines[side - 1];
    const bool won = side == 2 ? homeWon : !homeWon;
    EXPECT_EQ(l.ScoreTeam, Team(side));
    EXPECT_EQ(l.ScoreOpponent, Team(3 - side));
    EXPECT_EQ(l.ScoreHomeTeam, Team(2));
    EXPECT_EQ(l.ScoreTeamPoints, Points(side));
    EXPECT_EQ(l.ScoreOpponentPoints, Points(3 - side));
    EXPECT_EQ(l.ScoreSide, side);
    EXPECT_EQ(l.ScoreWinsAfter, won ? 1 : 0);
    EXPECT_EQ(l.ScoreLossesAfter, won ? 0 : 1);
    EXPECT_EQ(l.ScoreBoxNumber, 1);
    EXPECT_EQ(l.ScoreWeek, league_->Content().Games.front().Week);
  }
}

// The schedule's record of the game and the two saved teams.
TEST_F(SeededGameFiles, ScheduleAndTeamsTakeTheResult) {
  auto r = league_->MakeWorld();
  test::OpenForInstantGames(*r);
  LoadSchedule(*r);
  const ScheduleGameRecord& s = r->league.Schedule[1];
  const bool homeWon = Points(2) > Points(1);
  EXPECT_EQ(s.Status.Get(), "P");
  EXPECT_EQ(s.ScoreText.Get(), TrimStr(Points(1)) + "-" + TrimStr(Points(2)));
  EXPECT_EQ(s.BoxScoreNumber, 1);
  EXPECT_EQ(s.RecordsAfterMarker, 99);
  EXPECT_EQ(s.WinsAfter[2], homeWon ? 1 : 0);
  EXPECT_EQ(s.LossesAfter[1], homeWon ? 1 : 0);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const Side& game = Game().sides[side];
    const TeamRecord t = ReadTeamRecord(*r, Team(side));
    const bool won = side == 2 ? homeWon : !homeWon;
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 1);
    EXPECT_EQ(t.Wins, won ? 1 : 0);
    EXPECT_EQ(t.PointsFor, Points(side));
    EXPECT_EQ(t.PointsAgainst, Points(3 - side));
    EXPECT_EQ(t.RushYds, game.TeamRushYards);
    EXPECT_EQ(t.PassYds, game.PassYardsToday);
    EXPECT_EQ(t.FirstDowns, game.FirstDownsToday);
    EXPECT_EQ(t.Turnovers, game.FumblesLostToday);
    EXPECT_EQ(t.OppTurnovers, Game().sides[3 - side].FumblesLostToday);
  }
}

// The league's record book after its first game: the better team figure first, the other
// second, and the best rusher of the game on top of the single-game rushing list.
TEST_F(SeededGameFiles, RecordBookHoldsTheGamesFigures) {
  auto box = ReadBack();
  auto r = league_->MakeWorld();
  r->league.RecordsFolder = r->program.LeagueFolder;
  LoadRecords(*r);
  const auto& book = r->league.RecordsTable;
  const long rush1 = Game().sides[1].TeamRushYards, rush2 = Game().sides[2].TeamRushYards;
  EXPECT_EQ(book[1][212].RecordValue, std::max(rush1, rush2));
  EXPECT_EQ(book[2][212].RecordValue, std::min(rush1, rush2));
  EXPECT_EQ(book[1][203].RecordValue, std::max(Points(1), Points(2)));
  long bestRun = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      bestRun = std::max<long>(bestRun, box->sides[side].StatLines[3][slot].RushYards);
  EXPECT_EQ(book[1][2].RecordValue, bestRun);
  EXPECT_EQ(book[1][2].RecordDate.Get(), "10-04-2026");
}

// A game played hidden in an autoplay run leaves the leaders in memory for the run to write;
// their rushing list opens with the game's best rusher.
TEST_F(SeededGameFiles, LeadersTakeTheGamesPlayers) {
  auto box = ReadBack();
  EXPECT_FALSE(FileExists(InLeague("FbLeaders")));
  const LeadersCacheRecord& cache = Game().completion.LeagueLeadersCache;
  EXPECT_EQ(cache.LeadersMarker, 99);
  constexpr int kRushingYardsFirst = 0 + 31 * 1;  // category 0, position 1
  const int side = cache.LeaderTeamNumber[kRushingYardsFirst] == Team(1) ? 1 : 2;
  ASSERT_EQ(cache.LeaderTeamNumber[kRushingYardsFirst], Team(side));
  const int slot = cache.LeaderSlot[kRushingYardsFirst];
  ASSERT_GE(slot, 1);
  EXPECT_EQ(cache.LeaderValue[kRushingYardsFirst], box->sides[side].StatLines[3][slot].RushYards);
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      EXPECT_LE(box->sides[s].StatLines[3][p].RushYards, cache.LeaderValue[kRushingYardsFirst]) << s << " " << p;
}

// Every big game names a performance of the box: a player's figure of its kind, or a team's
// net yards; and every qualifying player's performance is there.
TEST_F(SeededGameFiles, BigGamesAreTheGamesPerformances) {
  auto box = ReadBack();
  const std::size_t records = FileLengthOrZero(InLeague("BIGGAME")) / 80;
  RecordFile file(InLeague("BIGGAME"), 80, RecordFile::Mode::Read);
  long playerRecords = 0;
  for (std::size_t n = 1; n <= records; ++n) {
    const auto rec = file.Read<BigGameRecord>(static_cast<long>(n));
    const std::string kind = rec.BigGameKind.Get();
    SCOPED_TRACE(kind + " " + rec.BigGameName.Get());
    if (kind == "OFFENSE400" || kind == "DEFENSE200") {
      const int side = Trim(rec.BigGameOpponent.Get()) == Trim(box->sides[2].SideTeamHeader.Abbreviation.Get()) ? 1 : 2;
      const Side& s = kind == "OFFENSE400" ? box->sides[side] : box->sides[3 - side];
      EXPECT_EQ(rec.BigGameValue, s.TeamRushYards + s.PassYardsToday - s.GameSackYardsLost);
      continue;
    }
    ++playerRecords;
    bool found = false;
    for (int side = 1; side <= 2 && !found; ++side)
      for (int slot = 1; slot <= kPlayersPerTeam && !found; ++slot) {
        if (Trim(Left(box->sides[side].Players[slot].ShortName.Get(), 10)) != Trim(rec.BigGameName.Get())) continue;
        const StatLine& l = box->sides[side].StatLines[3][slot];
        const long value = kind == "RUSH100"    ? l.RushYards
                           : kind == "REC100"   ? l.ReceivingYards
                           : kind == "PASS300"  ? l.PassingYards
                           : kind == "TACKLE10" ? l.Tackles
                           : kind == "INT2"     ? l.Interceptions
                                                : l.Sacks;
        found = value == rec.BigGameValue;
      }
    EXPECT_TRUE(found);
  }
  long qualifying = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (box->sides[side].Players[slot].PlayerTeam != Team(side)) continue;
      const StatLine& l = box->sides[side].StatLines[3][slot];
      if (l.Games <= 0) continue;
      qualifying += (l.RushYards > 99) + (l.ReceivingYards > 99) + (l.PassingYards > 299) + (l.Tackles > 9) +
                    (l.Interceptions > 1) + (l.Sacks > 1);
    }
  EXPECT_EQ(playerRecords, qualifying);
}

// The same game in another copy of the league whose box file cannot be written (a folder
// stands in its place): the end of the game fails as a whole, the league reads as before the
// game, and once the way is clear a session that opens the league plays the game again and
// it leaves the same files as the game above.
TEST_F(SeededGameFiles, AGameWhoseBoxCannotBeWrittenStaysUnplayedAndPlaysAgain) {
  const LeagueFixture copy;
  const auto game = FirstScheduledGame(copy);
  const std::string blocked = copy.LeagueFolder() + "BOX1.BOX";
  std::filesystem::create_directory(blocked);
  EXPECT_THROW(game->Play(), GameNotRecorded);

  auto r = copy.MakeWorld();
  test::OpenForInstantGames(*r);
  LoadSchedule(*r);
  EXPECT_EQ(r->league.Schedule[1].Status.Get(), "U");
  EXPECT_TRUE(ReadScoreLines(*r).empty());
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord t = ReadTeamRecord(*r, Team(side));
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 0) << side;
    EXPECT_EQ(t.RushYds, 0) << side;
  }
  for (const char* name : {"SCORES", "BIGGAME", "RECORDS", "FbLeaders"})
    EXPECT_FALSE(FileExists(copy.LeagueFolder() + name)) << name;
  EXPECT_FALSE(FileExists(copy.LeagueFolder() + Game().completion.FilmFileName));

  std::filesystem::remove(blocked);
  const auto again = FirstScheduledGame(copy);
  again->Play();
  EXPECT_EQ(again->World().game.GameDoneProcessed, "Y");
  for (const std::string& name : {std::string("BOX1.BOX"), std::string("SCORES"), std::string("SKED"),
                                 std::string("SKED2"), std::string("TEAMS"), std::string("TEAMMISC"),
                                 std::string("BIGGAME"), std::string("RECORDS"), Game().completion.FilmFileName})
    EXPECT_TRUE(ReadWholeFile(copy.LeagueFolder() + name) == ReadWholeFile(InLeague(name))) << name;
}

// A game watched on the game window whose end cannot be written: the game window tells the
// person once that the game was not recorded and why, the game leaves its window as after any
// end (no game-over window over a game the league does not hold) and stays unplayed.
TEST(WatchedGameEnd, AGameWhoseEndCannotBeWrittenIsToldOnceAndLeavesItsWindow) {
  const LeagueFixture league;
  const ScheduleGameRecord& first = league.Content().Games.front();
  HeadlessGame game(league, {.Visitor = first.VisitorTeam, .Home = first.HomeTeam, .Seed = 5, .GameKind = "L",
                             .SkedGameIndex = 1, .GameOverWindow = true, .DisplayOn = true});
  ScriptedPrompter person;
  game.World().services.Prompt = &person;
  std::filesystem::create_directory(league.LeagueFolder() + "BOX1.BOX");
  game.Play();
  // The game's own boxes (an overtime's coin toss) may come before; the refusal is told once.
  std::vector<ScriptedPrompter::Seen> told;
  for (const auto& box : person.Shown())
    if (box.Title == kGameNotRecordedTitle) told.push_back(box);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(person.Shown().back().Title, kGameNotRecordedTitle) << "the refusal is the last box";
  EXPECT_EQ(told[0].Text, "The game was not recorded: cannot read \"" + league.LeagueFolder() +
                                        "BOX1.BOX\": it is not a file.\r\n\r\nThe league is as it was before the "
                                        "game, which can be played again.");
  const World& w = game.World();
  EXPECT_EQ(w.screen.GameWindowShown, 0);
  EXPECT_EQ(w.game.GameInProgress, "N");
  EXPECT_EQ(ReadScheduleGameRecord(w, 1).Status.Get(), "U");
  EXPECT_EQ(w.league.Schedule[1].Status.Get(), ReadScheduleGameRecord(w, 1).Status.Get());
}

// The text box score the box file keeps, from its first line to the end marker.
TEST_F(SeededGameFiles, TheTextBoxScoreIsTheGoldenText) {
  const BoxFileReader file(InLeague("BOX1.BOX"));
  std::string text;
  for (long record = kTextBoxFirstRecord; record < kTextBoxFirstRecord + kTextBoxLines + 1; ++record) {
    const std::string line = file.Get<BoxTextLine>(kBoxLineLength, record).Line.GetRightTrimmed();
    if (line == kTextBoxEndMarker) break;
    text += line + "\n";
  }
  test::ExpectGolden("SeededGameBox.txt", text);
}

}  // namespace
}  // namespace tf
