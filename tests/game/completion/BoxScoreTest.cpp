// The whole box-score file: written at the end of a game with the text box score the printers
// make (stand-ins here, so the records are tested apart from the printers), read back into a
// fresh game's state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "model/BoxRecords.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

using test::FinishedGame;

// What the stand-in printers print, and which of them ran.
std::vector<std::string> gPlayList;
std::string gPrinted;

void StandInSummary(World& w) {
  gPrinted += "summary ";
  w.completion.BoxReport.Print({"Chicago 17 at Detroit 24"});
}
void StandInSideBySide(World& w) {
  gPrinted += "side-by-side ";
  w.completion.BoxReport.Print({"side by side"});
}
void StandInExpanded(World& w) {
  gPrinted += "expanded:" + std::to_string(w.scratch.LoopSide) + "/" + std::to_string(w.scratch.TeamNumber) + " ";
  w.completion.BoxReport.Print({"expanded"});
}
void StandInLeaders(World& w) {
  gPrinted += "leaders ";
  w.completion.BoxReport.Print({"leaders"});
}
void StandInPlayList(World& w) {
  gPrinted += "play-list ";
  for (const std::string& line : gPlayList) w.completion.BoxReport.Print({line});
}

constexpr BoxPrinters kStandIns{StandInSummary, StandInSideBySide, StandInExpanded, StandInLeaders,
                                StandInPlayList};

struct BoxGame {
  FinishedGame g;
  World& w = *g.w;
  BoxGame() {
    gPlayList = {"GAME OVER"};
    gPrinted.clear();
    w.completion.BoxFileName = "BOX3.BOX";
    w.sides[1].SideCoachType = "C";
    w.sides[2].SideCoachType = "H";
    GameState& s = w.game;
    s.ScoringSummaryLines[1] = "1  9:12 CHI Ames 4 yd run (Kick good)";
    s.ScoringSummaryLines[2] = std::string(130, 'x');  // longer than its record
    s.DriveCount = 2;
    s.DriveSummaryLines[1] = " 1 Chicago  own 25";
    s.DriveSummaryLines[2] = " 1 Detroit  own 20";
    s.DriveStartPlays[2] = 9;
    s.OffensivePlayLog[2][150].Down = 3;
    s.GameDefenseCalls[1][1].Down = 2;
    s.PlaySummaryLines[1].EntryText = "CHI Ames 4 yd run";
    s.PlaySummaryLines[250].EntryClock = " 0:03";
    s.SummaryLineCount = 250;
    s.SummaryPlayNumbers[300] = 251;
    s.ScoringPlayNumbers[1] = 7;
    s.HighlightCount = 1;
    s.HighlightLines[1] = "  Ames breaks two tackles";
    s.HighlightPlayNumbers[1] = 7;
    s.InjuryReportCount[2] = 1;
    s.InjuryReportLines[2][1] = "Berg (knee)";
    s.InjuryNoteCount = 2;
    s.InjuryNotes[2] = "Berg hurt his knee";
    s.OffenseStarterLines[1][1] = "   QB Ames";
    s.DefenseStarterLines[2][11] = "    S Cole";
    s.BoxActiveCount[1] = 45;
    s.BoxActiveCount[2] = 46;
    s.FilmRecordCount = 140;
    s.GameOverFlag = "Y";
    w.completion.FilmFileName = "05 Chicago at Detroit (2).flm";
    w.completion.TopRatedPlayers[2][1] = 80;
    w.sides[1].RushAttemptsToday = 1;
    w.sides[1].TeamRushYards = 4;
    w.sides[1].OffensiveSnapCount = 61;

    StatLine& ames = g.Player(1, 1, "Ames");
    ames.RushAttempts = 1;
    ames.RushYards = 4;
    ames.RushTouchdowns = 1;
    w.sides[1].PlayerRatings[1].InjuryReportLetter = "q";
    w.sides[1].PassingSplits[3][1].SplitCompletions[3] = 300;  // a byte in the box
    w.sides[1].RushReceiveSplits[3][1].SplitRushYards[10] = -2;
    w.sides[1].PlayerRatings[1].Blitzes[3] = 4;
    w.sides[1].Players[1].InjuryGames = 2;
    w.play.PlaysOut[1][1] = 3;
    StatLine& late = g.Player(2, 80, "Cole", "S");  // past the first region of players
    late.Tackles = 9;
    w.sides[2].PlayerRatings[80].MissedTackles[3] = 2;
    // A player who did not play keeps no splits in the box.
    g.Player(2, 5, "Dunn").Games = 0;
    w.sides[2].PassingSplits[3][5].BadRuns = 6;
  }
  void Write() { WriteBoxScore(w, kStandIns); }
  std::string Path(const std::string& name) const { return g.Path(name); }
  template <typename R>
  R Record(std::size_t length, long n, std::size_t within = 0) const {
    return BoxFileReader(Path(w.completion.BoxFileName)).Get<R>(length, n, within);
  }
  std::string TextRecord(long n) const { return Record<BoxTextLine>(100, n).Line.GetRightTrimmed(); }
};

// A fresh game of the same league reading the file.
struct Reader {
  FinishedGame g;
  World& w = *g.w;
  explicit Reader(const BoxGame& written) {
    w.program.LeagueFolder = written.g.folder.Path();
    w.completion.BoxFileName = written.w.completion.BoxFileName;
    w.game.ClockStopped = "Y";
  }
};

// The box file holds the day it was written (the fixture's "today"), which the reader gives
// back as the game's date, whatever date the game's end took before.
TEST(BoxScore, TheFileKeepsTheDayItWasWritten) {
  BoxGame b;
  b.w.completion.BoxGameDate = "12-31-2022";
  b.Write();
  Reader r(b);
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.completion.BoxGameDate, "10-04-2026");
}

TEST(BoxScore, AFinishedGameReadsBackAsItEnded) {
  BoxGame b;
  b.Write();
  Reader r(b);
  LoadBoxScore(r.w);
  const GameState& s = r.w.game;
  EXPECT_EQ(r.w.sides[1].RushAttemptsToday, 1);
  EXPECT_EQ(s.Score[2], 24);
  EXPECT_EQ(RTrim(s.ScoringSummaryLines[1]), "1  9:12 CHI Ames 4 yd run (Kick good)");
  EXPECT_EQ(s.ScoringSummaryLines[2], std::string(100, 'x'));  // cut at its record
  EXPECT_EQ(s.DriveCount, 2);
  EXPECT_EQ(RTrim(s.DriveSummaryLines[2]), " 1 Detroit  own 20");
  EXPECT_EQ(s.DriveStartPlays[2], 9);
  EXPECT_EQ(s.OffensivePlayLog[2][150].Down, 3);
  EXPECT_EQ(s.GameDefenseCalls[1][1].Down, 2);
  EXPECT_EQ(s.PlaySummaryLines[1].EntryText.Get(), "CHI Ames 4 yd run");
  EXPECT_EQ(s.PlaySummaryLines[250].EntryClock.Get(), "0:03");
  EXPECT_EQ(s.SummaryPlayNumbers[300], 251);
  EXPECT_EQ(s.ScoringPlayNumbers[1], 7);
  EXPECT_EQ(s.HighlightCount, 1);
  EXPECT_EQ(s.HighlightLines[1], "  Ames breaks two tackles");
  EXPECT_EQ(s.HighlightPlayNumbers[1], 7);
  EXPECT_EQ(s.InjuryReportCount[2], 1);
  EXPECT_EQ(s.InjuryReportLines[2][1], "Berg (knee)");
  EXPECT_EQ(s.InjuryNoteCount, 2);
  EXPECT_EQ(s.InjuryNotes[2], "Berg hurt his knee");
  EXPECT_EQ(s.OffenseStarterLines[1][1], "   QB Ames");
  EXPECT_EQ(s.DefenseStarterLines[2][11], "    S Cole");
  EXPECT_EQ(s.BoxActiveCount[2], 46);
  EXPECT_EQ(s.FilmRecordCount, 140);
  EXPECT_EQ(r.w.completion.FilmFileName, "05 Chicago at Detroit (2).flm");  // the film the game wrote
  EXPECT_EQ(r.w.completion.BoxGameDate, "10-04-2026");
  EXPECT_EQ(r.w.league.TeamMisc[7].DisplayOption, 0);
  EXPECT_EQ(r.w.league.TeamMisc[b.w.sides[1].SideTeamNumber].DisplayOption, 61);

  const Side& v = r.w.sides[1];
  EXPECT_EQ(v.StatLines[3][1].RushYards, 4);
  EXPECT_EQ(v.StatLines[3][1].GameInjuryKind.Get(), "q");
  EXPECT_EQ(v.PlayerRatings[1].InjuryReportLetter.Get(), "q");
  EXPECT_EQ(v.PassingSplits[3][1].SplitCompletions[3], 255);
  EXPECT_EQ(v.RushReceiveSplits[3][1].SplitRushYards[10], -2);
  EXPECT_EQ(v.PlayerRatings[1].Blitzes[3], 4);
  EXPECT_EQ(v.Players[1].InjuryGames, 2);
  EXPECT_EQ(r.w.play.PlaysOut[1][1], 3);
  EXPECT_EQ(r.w.sides[2].StatLines[3][80].Tackles, 9);
  EXPECT_EQ(r.w.sides[2].PlayerRatings[80].MissedTackles[3], 2);
  EXPECT_EQ(r.w.sides[2].PassingSplits[3][5].BadRuns, 0);
}

// Where the regions lie, by byte: a reader that knows only the fixed offsets finds each one.
TEST(BoxScore, RegionsLieAtTheirBytes) {
  BoxGame b;
  b.Write();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(b.Path("BOX3.BOX"));
  ASSERT_EQ(bytes.size(), 250000u);
  const auto at = [&](std::size_t offset, std::size_t n) { return std::string(bytes.begin() + offset, bytes.begin() + offset + n); };
  EXPECT_EQ(at(400, 10), "1  9:12 CH");                 // scoring line 1, record 5
  EXPECT_EQ(at(85000, 10), " 1 Chicago");               // drive line 1, record 851
  EXPECT_EQ(bytes[140000], 99);                         // the block's layout marker, record 15
  EXPECT_EQ(at(140000 + 4459, 29), "05 Chicago at Detroit (2).flm");
  EXPECT_EQ(at(140000 + 8906, 6), std::string("\x01\x00" "C" "\x01\x00" "H", 6));
  EXPECT_EQ(at(140000 + 9002, 1), "R");
  EXPECT_EQ(at(150000, 24), "Chicago 17 at Detroit 24");  // text line 1, record 1501
  EXPECT_EQ(at(200000 + 17, 17), "CHI Ames 4 yd run");  // play summary entry 1, record 9
  // Cole, home player 80: game line at record 2330 (length 100).
  EXPECT_EQ(bytes[232900 + offsetof(StatLine, Tackles)], 9);
  // Ames's split record, record 401 (length 250): completions of category 3 as a byte.
  EXPECT_EQ(bytes[100000 + offsetof(ExtraStatRecord, SplitCompletions) + 2], 255);
  EXPECT_EQ(bytes[100000 + offsetof(ExtraStatRecord, GamePlaysOut)], 3);
}

// The text box: the head and statistics are the report's lines while it is printed; the whole
// text is numbered into the file with the film record long lines carry, cut at the record,
// lines past the 450th landing on the 450th, and the end marker after the last line.
TEST(BoxScore, TextBoxLinesFilmLinksAndEndMarker) {
  BoxGame b;
  const std::string linked = std::string(106, '-') + "  77";  // 110 characters: film record 77
  gPlayList = {linked};
  for (int k = 1; k <= 460; ++k) gPlayList.push_back("play " + std::to_string(k));
  b.Write();
  EXPECT_EQ(b.TextRecord(1501), "Chicago 17 at Detroit 24");
  EXPECT_EQ(b.TextRecord(1502), "leaders");
  EXPECT_EQ(b.TextRecord(1503), "");
  EXPECT_EQ(b.TextRecord(1504), std::string(100, '-'));
  EXPECT_EQ(b.TextRecord(1505), "play 1");
  EXPECT_EQ(b.TextRecord(1949), "play 445");
  // Line 450 holds the last line printed: the lineups' last home entry.
  EXPECT_EQ(b.TextRecord(1950), std::string(24, ' ') + "    S Cole");
  EXPECT_EQ(b.TextRecord(1951), "ENDFINEPRINT");
  EXPECT_EQ(b.TextRecord(1952), "");
  const BoxInfoBlock block = b.Record<BoxInfoBlock>(10000, 15);
  EXPECT_EQ(block.BoxLineFilmRefs[4], 77);
  EXPECT_EQ(block.BoxLineFilmRefs[5], 0);
  EXPECT_EQ(block.FilmRecordCount, 140);
  // The lines' film plays stay with the box for the report viewer's link, written and read.
  EXPECT_EQ(b.w.completion.BoxLinePlayNumbers[4], 77);
  Reader r(b);
  r.w.completion.BoxLinePlayNumbers[5] = 9;  // another box's
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.completion.BoxLinePlayNumbers[4], 77);
  EXPECT_EQ(r.w.completion.BoxLinePlayNumbers[5], 0);
  ASSERT_EQ(b.w.report.ReportLines.size(), 450u);
  EXPECT_EQ(b.w.report.ReportLines[3], std::string(100, '-'));
  EXPECT_EQ(b.w.program.CurrentFolder, b.w.program.ProgramFolder);
}

TEST(BoxScore, ReportFileEndsWithBothLineupsTwoLinesASlot) {
  BoxGame b;
  b.Write();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(b.Path("TEMPKVX.TXT"));
  const std::vector<std::string> lines = TextLines(std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(lines.size(), 52u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(head, (std::vector<std::string>{"Chicago 17 at Detroit 24", "leaders", "", "GAME OVER", "",
                                            "Starting Lineups", "Chicago                 Detroit",
                                            PadRight("   QB Ames", 30), std::string(24, ' ') + std::string(30, ' ')}));
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[51], std::string(24, ' ') + PadRight("    S Cole", 30));
}

TEST(BoxScore, StyleChoosesThePlayerStatistics) {
  struct Case {
    const char* style;
    const char* printed;
  };
  const Case cases[] = {{"SIDEBYSIDE", "summary side-by-side play-list "},
                        {"EXPANDED2", "summary expanded:1/1 expanded:2/7 play-list "},
                        {"TRADITIONA", "summary leaders play-list "},
                        {"", "summary leaders play-list "}};
  for (const Case& c : cases) {
    BoxGame b;
    b.w.sides[1].SideTeamNumber = 1;
    b.w.program.BBsetup.BoxScoreStyle = c.style;
    b.w.game.SuppressGameOutput = "Y";
    b.Write();
    EXPECT_EQ(gPrinted, c.printed) << c.style;
  }
}

// The expanded sheet of each side is that side's, whatever side the end of the game worked on
// last (it takes the team from LoopSide while the game is in progress).
TEST(BoxScore, ExpandedStyleGivesEachTeamItsOwnSheet) {
  BoxGame b;
  b.w.sides[1].SideTeamNumber = 1;
  b.w.program.BBsetup.BoxScoreStyle = "EXPANDED2";
  b.w.game.GameInProgress = "Y";
  b.w.scratch.LoopSide = 2;
  SaveBoxScore(b.w);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(b.Path("TEMPKVX.TXT"));
  int chicago = 0, detroit = 0;
  for (const std::string& line : TextLines(std::string(bytes.begin(), bytes.end()))) {
    if (line.rfind("2010 Chicago", 0) == 0) ++chicago;
    if (line.rfind("2010 Detroit", 0) == 0) ++detroit;
  }
  // Each team names its line of the score by periods and the title of its own sheet.
  EXPECT_EQ(chicago, 2);
  EXPECT_EQ(detroit, 2);
}

TEST(BoxScore, SideBySideSumsTheTeamsReceivingAndRushing) {
  BoxGame b;
  b.w.program.BBsetup.BoxScoreStyle = "SIDEBYSIDE";
  StatLine& ames = b.w.sides[1].StatLines[3][1];
  ames.RushLong = 12;
  ames.Receptions = 3;
  ames.Drops = 1;
  ames.ReceivingLong = 30;
  ames.Receptions25Plus = 1;
  StatLine& berg = b.g.Player(1, 2, "Berg", "WR");
  berg.Receptions = 4;
  berg.ReceivingLong = 41;
  berg.Targets = 9;
  b.w.sides[1].TeamPassTargets = 5;
  b.Write();
  const Side& v = b.w.sides[1];
  EXPECT_EQ(v.TeamReceptions, 7);
  EXPECT_EQ(v.TeamRecDrops, 1);
  EXPECT_EQ(v.TeamRec25Plus, 1);
  EXPECT_EQ(v.TeamLongestReception, 41);
  EXPECT_EQ(v.TeamLongestRun, 12);
  EXPECT_EQ(v.TeamPassTargets, 0);
}

// The file's name must be bare; a file that cannot be written leaves nothing half-written.
TEST(BoxScore, NamesThatAreNotBareAndUnwritableFilesWriteNothing) {
  for (const char* name : {"../BOX1.BOX", "sub/BOX1.BOX", ""}) {
    BoxGame b;
    b.w.completion.BoxFileName = name;
    EXPECT_THROW(b.Write(), IoError) << name;
    EXPECT_EQ(gPrinted, "") << name;
    EXPECT_FALSE(FileExists(b.Path("TEMPKVX.TXT"))) << name;
    EXPECT_THROW(LoadBoxScore(b.w), IoError) << name;
  }
  BoxGame b;
  std::filesystem::create_directory(b.Path("BOX3.BOX"));
  EXPECT_THROW(b.Write(), IoError);
  EXPECT_FALSE(FileExists(b.Path("TEMPKVX.TXT")));
  EXPECT_EQ(b.w.program.CurrentFolder, b.w.program.ProgramFolder);
}

// Each game has its own file; a file written again (the temporary box) keeps the bytes of an
// older, longer file that the new game does not write.
TEST(BoxScore, DistinctFilesAndRewrittenFilesKeepUnwrittenBytes) {
  BoxGame b;
  b.w.completion.BoxFileName = "BOX1.BOX";
  b.Write();
  const std::vector<std::uint8_t> first = ReadWholeFile(b.Path("BOX1.BOX"));
  b.w.game.Score[1] = 20;
  b.w.completion.BoxFileName = "BOX2.BOX";
  b.Write();
  EXPECT_EQ(ReadWholeFile(b.Path("BOX1.BOX")), first);
  EXPECT_EQ(b.Record<BoxGameRecord>(100, 1).BoxScoreText.Get(), "CHI 20 DET 24");

  ReplaceFile(b.Path("TempBoxFile"), std::string(600000, 'z'));
  b.w.completion.BoxFileName = "TempBoxFile";
  b.Write();
  const std::vector<std::uint8_t> temp = ReadWholeFile(b.Path("TempBoxFile"));
  ASSERT_EQ(temp.size(), 600000u);
  EXPECT_EQ(temp[3500], 'z');   // the old layout's text area is never written
  EXPECT_EQ(temp[250000], 'z');
  EXPECT_EQ(b.TextRecord(1503), "");
}

// The box keeps both teams' settings records as they stood at the end of the game: the
// league's own, or, while a game of another league is posted, the two the imported box
// carried. The league's records take the offensive snaps either way.
TEST(BoxScore, TeamSettingsRecordsOfAPlayedAndOfAnImportedGame) {
  struct Case {
    const char* importing;
    int visitorStreak, homeStreak, visitorDisplay;
  };
  const Case cases[] = {{"N", 2, -1, 61}, {"Y", 5, -4, 9}};
  for (const Case& c : cases) {
    BoxGame b;
    World& w = b.w;
    const int visitor = w.sides[1].SideTeamNumber;
    w.league.TeamMisc[visitor].StreakCount = 2;
    w.league.TeamMisc[7].StreakCount = -1;
    w.completion.ImportingGame = c.importing;
    w.completion.ImportedTeamMisc[1].StreakCount = 5;
    w.completion.ImportedTeamMisc[1].DisplayOption = 9;
    w.completion.ImportedTeamMisc[2].StreakCount = -4;
    b.Write();
    const auto visitorRecord = b.Record<TeamMiscRecord>(1000, 43);
    EXPECT_EQ(visitorRecord.StreakCount, c.visitorStreak) << c.importing;
    EXPECT_EQ(visitorRecord.DisplayOption, c.visitorDisplay) << c.importing;
    EXPECT_EQ(b.Record<TeamMiscRecord>(1000, 44).StreakCount, c.homeStreak) << c.importing;
    EXPECT_EQ(w.league.TeamMisc[visitor].DisplayOption, 61) << c.importing;
  }
}

// A count too large for its byte is stored saturated, and the head is written with it.
TEST(BoxScore, OneByteCountsSaturateAndTheHeadIsStillWritten) {
  BoxGame b;
  b.w.sides[1].FirstDownsToday = 300;
  b.w.sides[2].RushAttemptsToday = -1;
  b.w.game.SummaryLineCount = 280;
  b.Write();
  EXPECT_EQ(b.Record<BoxTeamRecord>(100, 2).BoxFirstDowns, 255);
  EXPECT_EQ(b.Record<BoxTeamRecord>(100, 3).BoxRushAttempts, 0);
  EXPECT_EQ(b.Record<BoxHeaderRecord>(100, 4).HeadSummaryLineCount, 255);
  EXPECT_EQ(b.w.game.SummaryLineCount, 255);
}

TEST(BoxScore, BlockTextsOfTheGame) {
  struct Case {
    const char* what;
    int homeField, homeLevel, parkAdvantage, spread, favoured, playoff, bracketGame;
    const char* precipitation;
    const char* homeText;
    const char* lineText;
    const char* weather;
    const char* type;
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 0, "None", "OFF", "No Line", "Temp:55 Wind: Calm", "R"},
      {"park advantage", 1, 0, 3, 7, 2, 1, 4, "Rain", "ON (3)", "Detroit by 7", "Temp:55 Wind: Calm Rain", "P"},
      {"league level", 1, 2, 3, -3, 1, 1, 15, "None", "ON (2)", "Chicago by -3", "Temp:55 Wind: Calm", "C"},
  };
  for (const Case& c : cases) {
    BoxGame b;
    World& w = b.w;
    w.league.LeagueRules.HomeFieldAdvantage = c.homeField;
    w.league.LeagueRules.HomeFieldLevel = c.homeLevel;
    w.game.GameParkNumber = 4;
    w.program.Parks[4].ParkName = "Lakeside Field";
    w.program.Parks[4].ParkHomeAdvantage = c.parkAdvantage;
    w.game.PointSpread = c.spread;
    w.game.FavoredSide = c.favoured;
    w.game.PlayoffGame = c.playoff ? "Y" : "N";
    w.game.PlayoffGameNumber = c.bracketGame;
    w.play.GameTemperature = 55;
    w.game.GameWindText = "Calm";
    w.game.GamePrecipitation = c.precipitation;
    w.net.InternetHostSide = c.playoff ? 2 : 0;
    // The program's version as its build states it.
    w.program.VersionText = "Version: 11-4-2026";
    b.Write();
    const BoxInfoBlock block = b.Record<BoxInfoBlock>(10000, 15);
    EXPECT_EQ(block.HomeFieldText.Get(), c.homeText) << c.what;
    EXPECT_EQ(block.LineText.Get(), c.lineText) << c.what;
    EXPECT_EQ(block.WeatherText.Get(), c.weather) << c.what;
    EXPECT_EQ(block.GameType.Get(), c.type) << c.what;
    EXPECT_EQ(block.StadiumName.Get(), "Lakeside Field") << c.what;
    EXPECT_EQ(block.InternetHostCity.Get(), c.playoff ? "Detroit" : "N/A") << c.what;
    EXPECT_EQ(block.VersionText.Get(), "Version: 11-4-2026") << c.what;
    EXPECT_EQ(block.TopRatedPlayers[4], 80) << c.what;
    EXPECT_EQ(block.PlayersWhoPlayed[1], 1) << c.what;
    EXPECT_EQ(block.PlayersWhoPlayed[2], 1) << c.what;
  }
}

// A situation saved in play (no film yet) names its film from the teams as they stand; 35
// injury notes keep their count and write the first 30.
TEST(BoxScore, FilmNameOfAGameInPlayAndInjuryNotesPastThirty) {
  BoxGame b;
  b.w.game.GameOverFlag = "N";
  b.w.sides[1].SideTeamHeader.City = "St. Louis/A&B";
  b.w.game.InjuryNoteCount = 35;
  for (int k = 1; k <= 35; ++k) b.w.game.InjuryNotes[k] = "note " + std::to_string(k);
  b.Write();
  EXPECT_EQ(b.w.completion.FilmFileName, "04 St. LouisAB at Detroit.flm");
  const BoxInfoBlock block = b.Record<BoxInfoBlock>(10000, 15);
  EXPECT_EQ(block.InjuryNoteCount, 35);
  EXPECT_EQ(block.InjuryNotes[30].Get(), "note 30");
  Reader r(b);
  r.w.game.InjuryNotes[31] = "kept";
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.game.InjuryNoteCount, 30);
  EXPECT_EQ(r.w.game.InjuryNotes[31], "kept");
}

// The reader's guards against a damaged file.
TEST(BoxScoreLoad, DriveCountIsHeldToTheGamesTable) {
  BoxGame b;
  b.Write();
  BoxHeaderRecord head = b.Record<BoxHeaderRecord>(100, 4);
  head.HeadDriveCount = 120;
  RecordFile(b.Path("BOX3.BOX"), 100, RecordFile::Mode::ReadWrite).Write(4, head);
  Reader r(b);
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.game.DriveCount, kDriveLines);
}

TEST(BoxScoreLoad, TeamTotalsThatDisagreeWithThePlayersAreReplaced) {
  struct Case {
    const char* what;
    int visitorRushes;     // the visitor's team total against its players' 148
    int homePassYards;     // the home total against its players' 210
    long visitorTotal, homeTotal;  // rushing attempts and passing yards after reading
  };
  const Case cases[] = {{"agreeing", 148, 210, 148, 210},
                        {"visitor off: both replaced", 150, 999, 148, 210},
                        {"home off only", 148, 999, 148, 210}};
  for (const Case& c : cases) {
    BoxGame b;
    Side& v = b.w.sides[1];
    Side& h = b.w.sides[2];
    v.StatLines[3][1].RushAttempts = 148;
    v.StatLines[3][1].Fumbles = 2;
    v.StatLines[3][1].PuntReturnYards = 14;
    v.RushAttemptsToday = c.visitorRushes;
    v.TeamRushYards = 4;
    v.FumblesToday = 5;
    h.StatLines[3][80].PassingYards = 210;
    h.StatLines[3][80].KickReturns = 3;
    h.PassYardsToday = c.homePassYards;
    h.GameKickReturns = 1;
    b.Write();
    Reader r(b);
    LoadBoxScore(r.w);
    EXPECT_EQ(r.w.sides[1].RushAttemptsToday, c.visitorTotal) << c.what;
    EXPECT_EQ(r.w.sides[2].PassYardsToday, c.homeTotal) << c.what;
    const bool replaced = c.visitorRushes != 148;
    EXPECT_EQ(r.w.sides[1].FumblesToday, replaced ? 2 : 5) << c.what;
    EXPECT_EQ(r.w.sides[1].GamePuntReturnYards, replaced ? 14 : 0) << c.what;
    EXPECT_EQ(r.w.sides[2].GameKickReturns, c.homePassYards != 210 ? 3 : 1) << c.what;
  }
  // A sum of 250 attempts is past the check.
  BoxGame b;
  b.w.sides[1].StatLines[3][1].RushAttempts = 250;
  b.w.sides[1].RushAttemptsToday = 30;
  b.Write();
  Reader r(b);
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.sides[1].RushAttemptsToday, 30);
}

TEST(BoxScoreLoad, FileWithoutTheActivePlayersGroup) {
  BoxGame b;
  b.Write();
  RecordFile(b.Path("BOX3.BOX"), 1, RecordFile::Mode::ReadWrite).WriteBytes(140000 + 5100 + 1, "\0", 1);
  Reader r(b);
  r.w.game.BoxActiveCount[1] = 3;
  LoadBoxScore(r.w);
  EXPECT_EQ(r.w.game.BoxActiveCount[1], 0);
  EXPECT_EQ(r.w.game.BoxActiveCount[2], 0);
}

// The runoff options of the restored situation, drawn again: visitor 17 on offence against
// home 24, third quarter, 600 seconds left.
TEST(BoxScoreLoad, RunoffOptionsAreDrawnAgain) {
  struct Case {
    const char* what;
    const char* leagueType;
    const char* clockStopped;
    double option0, option1, option2, option3;
  };
  const Case cases[] = {{"pro", "P", "N", 38, 15, 27, 39},
                        {"college", "C", "N", 33, 15, 27, 34},
                        {"clock stopped", "P", "Y", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    BoxGame b;
    b.w.play.Quarter = 3;
    b.w.game.QuarterSecondsLeft = 600;
    b.w.game.ClockStopped = c.clockStopped;
    b.w.play.OffenseSide = 1;
    b.w.play.DefenseSide = 2;
    b.Write();
    Reader r(b);
    r.w.game.ResumedGame = "Y";
    r.w.league.LeagueRules.LeagueType = c.leagueType;
    ScriptedRandom draws;
    // Option 0: x = P - 7 + 0.7, + 5(0.5) - 5(0.1); Int(x + 0.3 - 0.2) + 4 - 1.
    for (double u : {0.5, 0.1, 0.3, 0.2}) draws.Push(u);
    draws.PushUpTo(4, 4);
    draws.PushUpTo(4, 1);
    // Option 1: x = 2 + 14, + 3(0.5) - 3(0); Int(x + 0.9 - 0.1) + 1 - 4.
    draws.PushUpTo(4, 2);
    for (double u : {0.5, 0.0, 0.9, 0.1}) draws.Push(u);
    draws.PushUpTo(4, 1);
    draws.PushUpTo(4, 4);
    // Option 2: Int(x + 10 + 0 - 0) + 4 - 4.
    for (double u : {0.0, 0.0}) draws.Push(u);
    draws.PushUpTo(4, 4);
    draws.PushUpTo(4, 4);
    r.w.program.Random = &draws;
    LoadBoxScore(r.w);
    EXPECT_EQ(draws.Remaining(), 0u) << c.what;
    const GameState& s = r.w.game;
    EXPECT_DOUBLE_EQ(s.RunoffSeconds[0], c.option0) << c.what;
    EXPECT_DOUBLE_EQ(s.RunoffSeconds[1], c.option1) << c.what;
    EXPECT_DOUBLE_EQ(s.RunoffSeconds[2], c.option2) << c.what;
    EXPECT_DOUBLE_EQ(s.RunoffSeconds[3], c.option3) << c.what;
    if (std::string(c.clockStopped) == "N") {
      EXPECT_DOUBLE_EQ(s.RunoffSecondsHigh[0], c.option3 - 0.3) << c.what;
      EXPECT_DOUBLE_EQ(s.RunoffSecondsLow[1], 14.5) << c.what;
      EXPECT_DOUBLE_EQ(s.RunoffSecondsHigh[2], 30.5) << c.what;
    }
  }
}

}  // namespace
}  // namespace tf
