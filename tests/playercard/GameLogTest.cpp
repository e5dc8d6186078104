// Game logs: the lines of each category for a game and for the replayed season, the category
// shown first, the club's games from SCORES and the player's box records, the card's page with
// its injury history, and the game-log window with its report.

#include <gtest/gtest.h>

#include "data/Folders.h"
#include "game/engine/completion/BoxFile.h"
#include "playercard/CardWorld.h"
#include "playercard/GameLogLines.h"
#include "playercard/GameLogWindow.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf::test {
namespace {

// Checks the game logs from the bottom up: first the functions that format a line from hand-filled
// records, then the reading of SCORES and box files, and last the card's page and the log window
// that join the two. GameOf serves the first part, setting Games to 1 before a case's setter fills
// in the rest. WriteScores and WriteBoxLine serve the later parts and must run before the page is
// shown, because showing it is what reads the files. Expected lines are compared as whole strings,
// so the column widths are under test along with the numbers.
GameBoxLines GameOf(const std::function<void(StatLine&, ExtraStatRecord&)>& set) {
  GameBoxLines g;
  g.Line.Games = 1;
  set(g.Line, g.Extra);
  return g;
}

// A category can have two layouts, one for the card and one for the window. Several cases give the
// same numbers to both, so that a width or an order changed in one place shows up.
TEST(GameLogLines, EachCategorysGameLine) {
  struct Case {
    LogCategory Category;
    LogPlace Place;
    std::function<void(StatLine&, ExtraStatRecord&)> Set;
    const char* Line;
  };
  const Case cases[] = {
      {LogCategory::Run, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // The average is worked out by the line itself: 87 yards in 14 attempts is 6.21, printed
         // as 6.2.
         l.RushAttempts = 14, l.RushYards = 87, l.Rushes10Plus = 3, l.RushFirstDowns = 5, l.RushLong = 23;
         l.RushTouchdowns = 1;
       },
       "  14   87   6.2   3   5  23   1   0"},
      {LogCategory::Rec, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // The average is taken per catch and not per target: 21 yards on 3 receptions is 7.0,
         // where 5 targets would give 4.2.
         l.Receptions = 3, l.Drops = 1, l.Targets = 5, l.YardsAfterCatch = 12, l.ReceivingYards = 21;
         l.ReceivingFirstDowns = 1, l.ReceivingLong = 11;
       },
       "   3  1   5   12   21   7.0  0  1  11  0  0"},
      {LogCategory::Rec, LogPlace::Window,
       [](StatLine& l, ExtraStatRecord&) {
         // These are the card case's numbers again. The window gives the drops, touchdown and last
         // columns one more blank.
         l.Receptions = 3, l.Drops = 1, l.Targets = 5, l.YardsAfterCatch = 12, l.ReceivingYards = 21;
         l.ReceivingFirstDowns = 1, l.ReceivingLong = 11;
       },
       "   3   1   5   12   21   7.0   0   1  11   0   0"},
      {LogCategory::Pass, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // The last column is the passer rating. Completions give 1.833, yards per attempt 1.333,
         // touchdowns 2.0 and interceptions 0.708. Their sum of 5.875, divided by 6 and multiplied
         // by 100, is 97.9.
         l.PassAttempts = 30, l.Completions = 20, l.PassingYards = 250, l.PassLong = 40, l.BadPasses = 2;
         l.Passes25Plus = 3, l.InterceptionsThrown = 2, l.PassingTouchdowns = 3, l.TimesSacked = 1;
       },
       "  30  20  250  40   2   3   2   3   1    97.9"},
      {LogCategory::Def, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord& x) {
         x.GameDefensivePlays = 45, l.Tackles = 6, l.Sacks = 1, l.Hurries = 2, l.Stuffs = 1, l.PassesDefensed = 1;
         // The card prints coverage as targets then completions, so 4 targets with 2 completions
         // read "4-2".
         x.GameMissedTackles = 2, x.GameBlitzes = 3, x.GameCoverageTargets = 4, x.GameCoverageCompletions = 2;
       },
       "   45   6  1   2   1   1   0  2   0   3   4-2"},
      {LogCategory::Def, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord& x) {
         x.GameDefensivePlays = 45, l.Tackles = 6;
         // A missed-tackle count of 60 makes the line print missed tackles, blitzes and coverage
         // as zeros, although blitzes and coverage hold ordinary values. Plays and tackles are
         // still printed.
         x.GameMissedTackles = 60, x.GameBlitzes = 3, x.GameCoverageTargets = 4, x.GameCoverageCompletions = 2;
       },
       "   45   6  0   0   0   0   0  0   0   0   0-0"},
      {LogCategory::Def, LogPlace::Window,
       [](StatLine& l, ExtraStatRecord& x) {
         x.GameDefensivePlays = 45, l.Tackles = 6, l.Sacks = 1, l.Hurries = 2, l.Stuffs = 1, l.PassesDefensed = 1;
         // The window turns the coverage pair round, completions first, so the same counts read
         // "2-4".
         x.GameMissedTackles = 2, x.GameBlitzes = 3, x.GameCoverageTargets = 4, x.GameCoverageCompletions = 2;
       },
       "   45   6   1   2   1   1   0   2   0   3    2-4"},
      {LogCategory::Ret, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // Kick returns average 45 / 2 = 22.5. Punt returns average 12 / 3 = 4.0, so the fair
         // catch does not count as a return in the division.
         l.KickReturns = 2, l.KickReturnYardage = 45, l.PuntReturns = 3, l.FairCatches = 1, l.PuntReturnYards = 12;
       },
       "  2   45 22.5  0   3  1  12  4.0  0"},
      {LogCategory::Punt, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // The average closes the line: 220 yards on 5 punts is 44.0. The touchbacks and the punts
         // inside the 20 stand before it, with another count between them.
         l.Punts = 5, l.PuntYardage = 220, l.PuntLong = 55, l.PuntTouchbacks = 1, l.PuntsInside20 = 2;
       },
       "   5   220  55   1   0   2   44.0"},
      {LogCategory::Kick, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) {
         // Points are extra points plus three for each field goal: 3 + 2 * 3 = 9. The kicks from
         // 40 and beyond are already part of the field goals and add nothing more.
         l.ExtraPointsMade = 3, l.ExtraPointsAttempted = 3, l.FieldGoalsMade = 2, l.FieldGoalsAttempted = 3;
         l.FieldGoalsMade40Plus = 1, l.FieldGoalsAttempted40Plus = 2, l.FieldGoalLong = 48;
       },
       "  3-3    2-3    1-2    0-0   48    9"},
      {LogCategory::Kick, LogPlace::Card,
       [](StatLine& l, ExtraStatRecord&) { l.ExtraPointsMade = 10, l.ExtraPointsAttempted = 11; },
       "  10-11    0-0    0-0    0-0    0   10"},
      {LogCategory::Pen, LogPlace::Card, [](StatLine&, ExtraStatRecord& x) { x.GamePenalties = 2, x.GamePenaltyYards = 15; },
       "  2   15"},
      {LogCategory::Plays, LogPlace::Card,
       [](StatLine&, ExtraStatRecord& x) { x.GameOffensivePlays = 60, x.GameOffensiveStart = 1; },
       "   60   X        0   0"},
      {LogCategory::Plays, LogPlace::Window,
       [](StatLine&, ExtraStatRecord& x) { x.GameOffensivePlays = 60, x.GameOffensiveStart = 1; },
       "  60   X       0   0"},
  };
  for (const Case& c : cases) {
    // The heading goes into the failure message, which tells the category and the place of the
    // case that failed.
    SCOPED_TRACE(LogHeading(c.Category, c.Place));
    EXPECT_EQ(GameLogLine(c.Category, c.Place, GameOf(c.Set)), c.Line);
  }
}

TEST(GameLogLines, SeasonLinesAndHeadings) {
  StatLine season{};
  // The season's points follow the same sum as a game's: 30 + 25 * 3 = 105.
  season.ExtraPointsMade = 30, season.ExtraPointsAttempted = 31, season.FieldGoalsMade = 25;
  season.FieldGoalsAttempted = 30, season.FieldGoalsMade40Plus = 10, season.FieldGoalsAttempted40Plus = 14;
  season.FieldGoalsMade50Plus = 3, season.FieldGoalsAttempted50Plus = 5, season.FieldGoalLong = 52;
  PlayerRatingsRecord counters{};
  // Snaps and starts come from entry 2 of the ratings record's counters and not from the season's
  // stat line. A season prints the number of starts, 9 here, where a single game prints an "X".
  counters.OffensiveSnaps[2] = 600, counters.OffensiveStarts[2] = 9, counters.DefensiveSnaps[2] = 10;
  counters.CoverageTargets[2] = 104, counters.CoverageCompletions[2] = 60;
  PassingSplitsRecord splits{};
  splits.Penalties = 4, splits.PenaltyYardage = 35;
  EXPECT_EQ(SeasonLogLine(LogCategory::Kick, LogPlace::Card, season, counters, splits, 0),
            " 30-31  25-30  10-14   3-5   52  105");
  EXPECT_EQ(SeasonLogLine(LogCategory::Plays, LogPlace::Card, season, counters, splits, 0), "  600   9       10   0");
  // The window has no season line for plays, so the result is an empty string and not a row of
  // zeros.
  EXPECT_EQ(SeasonLogLine(LogCategory::Plays, LogPlace::Window, season, counters, splits, 0), "");
  EXPECT_EQ(SeasonLogLine(LogCategory::Pen, LogPlace::Card, season, counters, splits, 0), "  4   35");
  // Coverage comes from the counters too, and 104 targets fill the column's whole width.
  EXPECT_EQ(SeasonLogLine(LogCategory::Def, LogPlace::Card, season, counters, splits, 0),
            "   10   0  0   0   0   0   0  0   0   0 104-60");
  // The season's rating is passed in as the last argument and printed as given. The line has no
  // attempts here, yet 95.5 appears.
  EXPECT_EQ(SeasonLogLine(LogCategory::Pass, LogPlace::Card, season, counters, splits, 95.5),
            "   0   0    0   0   0   0   0   0   0    95.5");

  EXPECT_EQ(LogHeading(LogCategory::Run, LogPlace::Card), " Run  Yds   Ave  10  Fd  Lg  TD   F");
  EXPECT_EQ(LogHeading(LogCategory::Run, LogPlace::Window), " Run  Yds   Avg  10  Fd  Lg  TD   F");
  // The order in the heading has to match the lines: "Att-Cmp" on the card, "Cmp-Att" in the
  // window.
  EXPECT_EQ(LogHeading(LogCategory::Def, LogPlace::Card), "  Ply Tkl Sk Hur Stf Def Int MT  FF Blz Att-Cmp");
  EXPECT_EQ(LogHeading(LogCategory::Def, LogPlace::Window), "  Ply Tkl  Sk Hur Stf Def Int  MT  FF Blz  Cmp-Att");
  EXPECT_EQ(LogHeading(LogCategory::Kick, LogPlace::Card), "   XP     FG    40+    50+   Lg  Pts");
  EXPECT_EQ(LogHeading(LogCategory::Plays, LogPlace::Card), "  Off Start    Def Start");
  EXPECT_EQ(LogHeading(LogCategory::Plays, LogPlace::Window), " Off Start   Def Start");
}

// The choice weighs position codes against the counts of the real-life line. A quarterback with 30
// runs still opens on passing, while a back with 60 catches and 5 runs opens on receiving. With no
// codes and no counts the choice falls back to running.
TEST(GameLogLines, TheCategoryShownFirst) {
  struct Case {
    const char* Name;
    const char* Offence;
    const char* Defence;
    std::function<void(StatLine&)> Set;
    LogCategory Category;
  };
  const Case cases[] = {
      {"a back who catches more than he runs", "RB", "", [](StatLine& l) { l.RushAttempts = 5, l.Receptions = 60; },
       LogCategory::Rec},
      {"a passer who runs", "QB", "", [](StatLine& l) { l.RushAttempts = 30, l.PassAttempts = 400; }, LogCategory::Pass},
      {"a runner", "RB", "", [](StatLine& l) { l.RushAttempts = 200, l.Receptions = 20; }, LogCategory::Run},
      {"a pure defender", "", "LB", [](StatLine& l) { l.Tackles = 50; }, LogCategory::Def},
      {"a punter without codes", "", "", [](StatLine& l) { l.Punts = 60; }, LogCategory::Punt},
      {"a kicker who punts", "", "", [](StatLine& l) { l.Punts = 10, l.FieldGoalsAttempted = 20; }, LogCategory::Kick},
      {"a returner", "", "", [](StatLine& l) { l.KickReturns = 12; }, LogCategory::Ret},
      {"nobody", "", "", [](StatLine&) {}, LogCategory::Run},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both records start zeroed, so a case's codes and counts are the whole input to the choice.
    PlayerRecord p{};
    p.OffPosition.Set(c.Offence);
    p.DefPosition.Set(c.Defence);
    StatLine real{};
    c.Set(real);
    EXPECT_EQ(FirstLogCategory(p, real), c.Category);
  }
}

// ---- the club's games and the card's page ------------------------------------------------------------

// SCORES lines: one a team of each game, the visitor's first.
void WriteScores(const World& w, const std::vector<GameScoreRecord>& lines) {
  RecordFile scores(InLeagueFolder(w, "SCORES"), 40, RecordFile::Mode::ReadWrite);
  // Record numbers start at 1 while the vector starts at 0. The order of the lines matters, since
  // a game's number comes from the position of its pair in the file.
  for (std::size_t k = 0; k < lines.size(); ++k) scores.Write(static_cast<long>(k) + 1, lines[k]);
}

// The home argument is the number of the home team and not a yes-or-no flag: ScoreLine(1, 2, 2,
// ...) is team 1 playing at team 2.
GameScoreRecord ScoreLine(int team, int opponent, int home, int points, int opponentPoints) {
  GameScoreRecord r{};
  r.ScoreTeam = team;
  r.ScoreOpponent = opponent;
  r.ScoreHomeTeam = home;
  r.ScoreTeamPoints = points;
  r.ScoreOpponentPoints = opponentPoints;
  r.ScoreBoxNumber = 77;  // the file's own number is not used
  return r;
}

// One box file is opened with two record lengths, 100 for the stat lines and 250 for the extra
// statistics. A record number therefore has meaning only together with its length, and the two
// numbering functions must not be swapped.
void WriteBoxLine(const World& w, int game, int side, int slot, const StatLine& line, const ExtraStatRecord& extra) {
  RecordFile lines(InLeagueFolder(w, "BOX" + std::to_string(game) + ".BOX"), 100, RecordFile::Mode::ReadWrite);
  lines.Write(BoxStatLineRecord(side, slot), line);
  RecordFile extras(InLeagueFolder(w, "BOX" + std::to_string(game) + ".BOX"), 250, RecordFile::Mode::ReadWrite);
  extras.Write(BoxExtraStatRecord(side, slot), extra);
}

TEST(ClubGames, GameNumbersFromTheScoresPairsAndTheBoxRecordsOfASlot) {
  CardWorld world;
  World& w = *world;
  WriteScores(w, {ScoreLine(1, 2, 2, 24, 17), ScoreLine(2, 1, 2, 17, 24), ScoreLine(3, 1, 1, 10, 13),
                  ScoreLine(1, 3, 1, 13, 10)});
  std::array<GameScoreRecord, 51> games{};
  // Four lines make two games, and team 1 plays in both. The array is filled from index 1, so
  // entry 0 holds no game.
  ASSERT_EQ(FindClubGames(w, 1, games), 2);
  // The numbers 1 and 2 are the positions of the pairs and replace the 77 that the file holds.
  EXPECT_EQ(games[1].ScoreBoxNumber, 1);
  EXPECT_EQ(games[2].ScoreBoxNumber, 2);
  // In game 2 the club is at home, so its own line is the second of the pair. Taking the first
  // line would give opponent 1, the club itself.
  EXPECT_EQ(games[2].ScoreOpponent, 3);
  // Team 0 stands for no club and finds no games.
  EXPECT_EQ(FindClubGames(w, 0, games), 0);
  // A player of slot 80 reads records 2225 + 80 (visitor) and 875 + 80.
  StatLine line{};
  line.Games = 1;
  line.Tackles = 7;
  ExtraStatRecord extra{};
  extra.GameBlitzes = 4;
  WriteBoxLine(w, 1, 1, 80, line, extra);
  EXPECT_EQ(BoxStatLineRecord(1, 80), 2225 + 80);
  EXPECT_EQ(BoxExtraStatRecord(2, 80), 900 + 80);
  const GameBoxLines read = ReadGameBoxLines(w, 1, false, 80);
  EXPECT_EQ(read.Line.Tackles, 7);
  EXPECT_EQ(read.Extra.GameBlitzes, 4);
  // The third argument picks the home side. The line was written for the visitor, so the same slot
  // on the home side reads zeros.
  EXPECT_EQ(ReadGameBoxLines(w, 1, true, 80).Line.Tackles, 0);
  EXPECT_EQ(ReadGameBoxLines(w, 9, false, 80).Line.Games, 0) << "a missing box reads as zeros";
  // Game 1's box exists, yet the free-agent slot still reads as zeros.
  EXPECT_EQ(ReadGameBoxLines(w, 1, false, kFreeAgentSlot).Line.Games, 0);
}

TEST(CardGameLogs, TheClubsGamesWithThePlayersLinesHisSeasonAndHisInjuries) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  const int p = kRB;
  // The season so far: two games played, a third counted in the record that SCORES lacks.
  s.TeamGamesPlayed = 3;
  // The season line is the one the total row prints. It also sets the ceiling that a game's
  // carries are held against.
  StatLine& season = s.StatLines[2][p];
  season = StatLine{};
  season.Games = 2;
  season.RushAttempts = 30;
  season.RushYards = 130;
  s.PlayerRatings[p].OffensiveSnaps[2] = 80;
  s.PlayerRatings[p].DefensiveSnaps[2] = 0;
  // A known city name makes the expected score text exact.
  w.league.CityNames[2] = "Rivertown";
  WriteScores(w, {ScoreLine(1, 2, 2, 24, 17), ScoreLine(2, 1, 2, 17, 24), ScoreLine(3, 1, 1, 10, 13),
                  ScoreLine(1, 3, 1, 13, 10)});
  StatLine game{};
  game.Games = 1;
  game.RushAttempts = 14;
  game.RushYards = 87;
  game.RushTouchdowns = 1;
  ExtraStatRecord extra{};
  extra.GameOffensivePlays = 40;
  // The box is written as side 1 because team 1 is the visitor in game 1. It is the home team in
  // game 2, so that box is written as side 2.
  WriteBoxLine(w, 1, 1, p, game, extra);
  // Game 2's box gives more carries than his whole season: a traded player's slot.
  game.RushAttempts = 31;
  WriteBoxLine(w, 2, 2, p, game, extra);
  // The injury history: his lines by city and by title, and another player's.
  const std::string city = PadRight(Left(w.league.CityNames[1], 15), 15);
  // City and name are padded to 15 and 20 characters to match the fixed columns of the history
  // file's lines.
  const std::string name = PadRight(Left(s.Players[p].FullName.Get(), 20), 20);
  const std::string other = PadRight("Someone,Else", 20);
  ReplaceFile(InLeagueFolder(w, "FBInjuryHistory.txt"),
              std::string_view("\"Game 1  Q2 07:12 " + city + " " + name + " Questionable\"\r\n\"Game 1  Q3 01:00 " +
                               city + " " + other + " Out\"\r\n"));
  world.ShowPage(p, kPageGameLogs);
  const PlayerCardForm& card = *world.Card;
  EXPECT_EQ(card.SSTab1.Tab, kLogRun) << "chosen by his real-life line";
  EXPECT_EQ(card.GameLogTabChosen, 1);
  const CardGrid& g = card.LogGrid;
  // Five rows: the heading, three games by the team's count of games played, and the season's
  // total.
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.TextMatrix(0, 2), " Run  Yds   Ave  10  Fd  Lg  TD   F");
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  // The row gives the result, the club's points, the opponent and his points. The "@" marks an
  // away game, and a home game has a blank in its place.
  EXPECT_EQ(g.TextMatrix(1, 1), "W  24 @Rivertown 17");
  EXPECT_EQ(g.TextMatrix(1, 2), "  14   87   6.2   0   0   0   1   0");
  EXPECT_EQ(g.TextMatrix(2, 1), "W  13  " + w.league.CityNames[3] + " 10");
  // The game's score stays in the row while his own line is replaced by dashes, because 31 carries
  // cannot belong to a season of 30.
  EXPECT_EQ(g.TextMatrix(2, 2), std::string(99, '-'));
  // The third game has no SCORES lines, so there is no box to look up and its line is dashes as
  // well.
  EXPECT_EQ(g.TextMatrix(3, 2), std::string(99, '-'));
  EXPECT_EQ(g.TextMatrix(4, 0), " T");
  // The total comes from the season's record and not from adding up the rows: 130 yards in 30
  // attempts is 4.3.
  EXPECT_EQ(g.TextMatrix(4, 2), "  30  130   4.3   0   0   0   0   0");
  EXPECT_DOUBLE_EQ(card.LogGrid.ColWidths[0], 400);
  EXPECT_DOUBLE_EQ(card.SSTab1.Left, 0.5 * card.STATtab.TabHeight);
  // His injury line, dated and with the status alone.
  const CardGrid& injuries = card.InjuryHistoryGrid;
  ASSERT_EQ(injuries.Rows(), 2);
  EXPECT_EQ(injuries.TextMatrix(0, 0), "Injury History");
  // City and name are cut out of the line, leaving the game, the quarter, the clock and the
  // status. The other player's line is left out.
  EXPECT_EQ(injuries.TextMatrix(1, 0), "Game 1  Q2 07:12  Questionable");
  EXPECT_EQ(w.report.ReportLines.size(), 2U);

  // The user's category stays for the next player; the next activation chooses again.
  world.Card->SSTab1_Click(kLogPlays);
  EXPECT_EQ(card.LogGrid.TextMatrix(0, 2), "  Off Start    Def Start");
  // He played 40 snaps without starting, so the start column shows 0 and not an "X".
  EXPECT_EQ(card.LogGrid.TextMatrix(1, 2), "   40   0        0   0");
  // Show leaves the card on the game-log page and runs the activation again, which replaces the
  // category picked by the click.
  world.Show(p);
  EXPECT_EQ(card.SSTab1.Tab, kLogRun);
}

TEST(CardGameLogs, AMissingInjuryFileIsMadeEmptyAndNoTeamListsNoGames) {
  CardWorld world;
  World& w = *world;
  const std::string path = InLeagueFolder(w, "FBInjuryHistory.txt");
  // The file has to be absent at first, or its existence afterwards would not show that the page
  // made it.
  ASSERT_FALSE(FileExists(path));
  world.ShowPage(kQB, kPageGameLogs);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(FileLengthOrZero(path), 0U);
  // With no injuries to list, the title row is all that remains.
  EXPECT_EQ(world.Card->InjuryHistoryGrid.Rows(), 1);
  EXPECT_EQ(world.Card->SSTab1.Tab, kLogPass);
}

// ---- the game-log window ------------------------------------------------------------------------

TEST(GameLogWindow, ClubsByCityPlayersByShortNameAndTheReport) {
  CardWorld world;
  World& w = *world;
  // This is a copy of the fixture's names, put back before a club is chosen so that the later
  // checks run on the real cities.
  const auto names = w.league.CityNames;
  w.league.CityNames[1] = "B";
  w.league.CityNames[2] = "B";
  w.league.CityNames[3] = "A";
  // A club without a city name is left out of the list.
  w.league.CityNames[4] = "";
  GameLogForm form(w);
  form.Form_Activate();
  EXPECT_EQ(form.TEAMList.Items, (std::vector<std::string>{"A", "B", "B"}));
  // LogListTeams runs parallel to the visible list and turns a row into a team number. Of two
  // equal names the higher team number comes first, hence 3, 2, 1.
  EXPECT_EQ(form.LogListTeams, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(form.LogGrid.TextMatrix(0, 0), "Wk");
  // Before a player is chosen, the grid lists the weeks, with row 20 holding week 20.
  EXPECT_EQ(form.LogGrid.TextMatrix(20, 0), "20");

  w.league.CityNames = names;
  form.TeamList_Click(2);  // the first "B": team 1
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  // Choosing a club empties the grid down to its heading, so no rows of an earlier log remain.
  EXPECT_EQ(form.LogGrid.Rows(), 1);
  EXPECT_EQ(form.TEAMLabel.Caption, RTrim(w.league.CityNames[1]));
  // Neighbours are compared from the second entry on, and equal short names are allowed.
  for (std::size_t k = 1; k < form.LogListPlayers.size(); ++k)
    EXPECT_LE(w.sides[1].Players[form.LogListPlayers[k - 1]].ShortName.Get(),
              w.sides[1].Players[form.LogListPlayers[k]].ShortName.Get());

  // A player's log, then the report: title, an empty line, one line a grid row.
  const auto at = std::find(form.LogListPlayers.begin(), form.LogListPlayers.end(), kQB);
  // Without this stop, a missing quarterback would turn end() into a row past the end of the list.
  ASSERT_NE(at, form.LogListPlayers.end());
  // The handler takes a row of the list and not a roster slot, so the slot's position is worked
  // out first.
  form.PlayerList_Click(static_cast<int>(at - form.LogListPlayers.begin()));
  EXPECT_EQ(form.SSTab1.Tab, kLogPass);
  EXPECT_EQ(form.LogGrid.TextMatrix(0, 2), LogHeading(LogCategory::Pass, LogPlace::Window));
  form.Command1_Click();
  EXPECT_EQ(w.report.ReportKind, "GAMELOGS");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, "TEMPKVX.TXT"));
  const std::vector<std::string> lines = TextLines(std::string(bytes.begin(), bytes.end()));
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines[0], w.sides[1].PlayerFirstName[kQB] + " " + w.sides[1].PlayerLastName[kQB] + " Game Logs");
  EXPECT_EQ(lines[1], "");
  // The heading row's first two cells print as seven blanks before the category's heading.
  EXPECT_EQ(lines[2], "       " + LogHeading(LogCategory::Pass, LogPlace::Window));
  // Back from the report: the window is as it was.
  const std::string player = form.PLAYERLabel.Caption;
  // The first activation filled the lists. This one follows a report, and has to keep the chosen
  // player and row 2 of the club list.
  form.Form_Activate();
  EXPECT_EQ(form.PLAYERLabel.Caption, player);
  EXPECT_EQ(form.TEAMList.ListIndex, 2);
}

}  // namespace
}  // namespace tf::test
