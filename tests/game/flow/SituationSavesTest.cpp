#include "game/engine/flow/SituationSaves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FlowWorld.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueWorld.h"
#include "fixtures/SavedSituation.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

TEST(SituationFileName, NamesOfTheSnapshots) {
  struct Case {
    const char* What;
    const char* Kind;
    int Quarter;
    long Left;
    const char* Name;
  };
  const Case cases[] = {
      {"previous play", "PREVIOUS", 1, 900, "Week 5 Metro at Harbor Previous Play.HAL"},
      {"a period starts", "quarter", 2, 900, "Week 5 Metro at Harbor 2-1500.HAL"},
      {"end of the half", "DETAIL", 2, 7, "Week 5 Metro at Harbor 2-007 MET  3rd and 4.HAL"},
      {"turnover", "TURNOVER", 3, 725, "Week 5 Metro at Harbor 3-1205 MET  3rd and 4 Interception Fumble.HAL"},
      {"no kind", "", 1, 600, "Week 5 Metro at Harbor Current.HAL"},
  };
  for (const Case& c : cases) {
    auto w = test::MakeGameWorld();
    TeamRecord& home = w->sides[2].SideTeamHeader;
    home.Wins = 3;
    home.Losses = 1;  // an unscheduled game: week = the home team's games + 1
    w->program.OrdinalTexts[3] = "3rd";
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.Left;
    w->play.Down = 3;
    w->play.YardsToGo = 4;
    w->play.PassResultCode = "I";
    w->play.FumbleFlag = "Y";
    EXPECT_EQ(SituationFileName(*w, c.Kind), c.Name) << c.What;
  }
}

// An exhibition is named as one: its teams' games played say nothing of it (a "Week 18" after
// a 17-game season was an exhibition).
TEST(SituationFileName, AnExhibitionIsNamedAsOne) {
  auto w = test::MakeGameWorld();
  w->game.GameKind = "E";
  w->sides[2].SideTeamHeader.Wins = 17;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 900;
  EXPECT_EQ(SituationFileName(*w, "PREVIOUS"), "Exhibition Metro at Harbor Previous Play.HAL");
  EXPECT_EQ(SituationFileName(*w, "QUARTER"), "Exhibition Metro at Harbor 2-1500.HAL");
  w->game.GameKind = "L";
  EXPECT_EQ(SituationFileName(*w, ""), "Week 18 Metro at Harbor Current.HAL");
}

// What the rows and the play log keep comes back as it was written.
TEST(SituationSaves, RowsAndPlayLogRoundTrip) {
  test::LeagueWorld w;
  std::filesystem::create_directories(w->program.LeagueFolder);
  PlayState& p = w->play;
  w->sides[1].PlayerRatings[7].OffensiveSnaps[3] = 41;
  w->sides[2].PlayerRatings[100].DefensiveSnaps[3] = 300;  // a byte column keeps at most 255
  p.PeriodSnaps[1][7] = 12;
  p.ConsecutiveSnaps[2][3] = -2;
  p.PlaysRested[1][1] = -490;
  p.MeterBonusFlag[2][9] = 1;
  p.ConsecutiveCarries[1][7] = 4;
  p.ConsecutiveTargets[2][3] = 2;
  p.Energy[1][7] = 83.25;
  p.FatigueMeter[1][7] = 97.5;
  w->game.FilmRecordCount = 3;
  for (int n = 1; n <= 3; ++n) {
    w->game.PlayLog[n].LogClock = 900 - n * 30;
    w->game.PlayLog[n].LogLines[1] = "play " + std::to_string(n);
  }
  const std::string name = "Week 1 Metro at Harbor Current.HAL";
  WriteSituationRows(*w, name);
  WriteSituationPlayLog(*w, name);
  EXPECT_EQ(w->game.SituationLogFileName, "Week 1 Metro at Harbor Current.HA2");
  EXPECT_EQ(std::filesystem::file_size(w->program.LeagueFolder + w->game.SituationLogFileName), 2700u);

  test::LeagueWorld restored;
  restored->program.LeagueFolder = w->program.LeagueFolder;
  restored->play.Energy[1][7] = 100;
  restored->play.FatigueMeter[1][7] = 100;
  ReadSituationRows(*restored, name);
  ReadSituationPlayLog(*restored, name);
  const PlayState& r = restored->play;
  EXPECT_EQ(restored->sides[1].PlayerRatings[7].OffensiveSnaps[3], 41);
  EXPECT_EQ(restored->sides[2].PlayerRatings[100].DefensiveSnaps[3], 255);
  EXPECT_EQ(r.PeriodSnaps[1][7], 12);
  EXPECT_EQ(r.ConsecutiveSnaps[2][3], -2);
  EXPECT_EQ(r.PlaysRested[1][1], -490);
  EXPECT_EQ(r.MeterBonusFlag[2][9], 1);
  EXPECT_EQ(r.ConsecutiveCarries[1][7], 4);
  EXPECT_EQ(r.ConsecutiveTargets[2][3], 2);
  EXPECT_DOUBLE_EQ(r.Energy[1][7], 83.25);
  EXPECT_DOUBLE_EQ(r.FatigueMeter[1][7], 100);  // written, not read back
  EXPECT_EQ(restored->game.FilmRecordCount, 3);
  EXPECT_EQ(restored->game.PlayLog[2].LogClock, 840);
  EXPECT_EQ(restored->game.PlayLog[3].LogLines[1].Get(), "play 3");
}

// The game between plays that the box and the rows do not hold comes back whole: the lineups
// of the moment, the special-teams jobs, the coverage tables, the last pass's people and
// figures, the weather's picture and snow, the options a drive carries from play to play, what
// the last shown play's animation left for the next one's draws, the corners each defence last
// swapped, whether the last scrimmage play ended out of bounds, the remarks told once a game,
// a blank injury kind as the empty byte. A block naming a roster slot or player the
// side does not have is outside input gone wrong: it
// changes nothing, and a saved game without the block leaves the game as it stands.
TEST(SituationSaves, TheGameBetweenPlaysRoundTrips) {
  struct Case {
    const char* What;
    int LineupSlot;  // written into the visitor's formation 3, slot 6
    int Rusher;      // the last pass's second pass rusher
    bool Written;    // the block is there at all
    bool Restored;
  };
  const Case cases[] = {
      {"a whole block", 37, 14, true, true},
      {"a roster slot past the side's", kPlayersPerTeam + 1, 14, true, false},
      {"a pass rusher past the side's roster", 37, kPlayersPerTeam + 1, true, false},
      {"no block", 37, 14, false, false},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    std::filesystem::create_directories(w->program.LeagueFolder);
    const std::string name = "Week 1 Metro at Harbor Current.HAL";
    std::filesystem::remove(w->program.LeagueFolder + name);
    w->sides[1].OffenseLineups[3][6] = c.LineupSlot;
    w->sides[2].Punter = 12;
    w->sides[2].DefLineupPassRush[4] = 61.5;
    w->play.CoverageGrades[1][9] = 3;
    w->play.BallHashSpot = "L";
    w->game.DriveSummaryLines[2] = "drive two";
    w->sides[1].PlayerRatings[7].TeamOffensivePlays[3] = 23;
    w->game.PlayCount = 41;
    w->play.SecondPassRusher = c.Rusher;
    w->play.PassMixLine = "  Sack 3%  Run 4%  Dump 16%";
    w->game.WeatherIconIndex = 6;
    w->game.SnowLevel = 2;
    w->play.HeadOutOfBounds = "Y";
    w->play.QbMustPass = "Y";
    w->play.NoHuddle = "Y";
    w->play.PistolFlag = 1;
    w->play.StayIn = 1;
    w->play.PlaySafe = 1;
    w->play.DefensiveStyle = "AGGRESSIVE";
    w->play.AnimationCalledTargetSlot = 4;
    w->play.AnimationTargetRouteLegs = 5;
    w->play.CornerbacksSwapped[1] = 1;
    w->play.RotateCoverage[1] = 1;
    w->play.LastPlayOutOfBounds = "Y";
    w->narration.ContextSaid[2][9] = 1;
    w->narration.LastGameSaid[1][17] = 1;
    WriteSituationRows(*w, name);
    if (c.Written) WriteSituationContinuation(*w, name);

    test::LeagueWorld r;
    r->program.LeagueFolder = w->program.LeagueFolder;
    r->sides[1].OffenseLineups[3][6] = 5;
    r->sides[1].StatLines[3][4].GameInjuryKind = " ";
    EXPECT_EQ(ReadSituationContinuation(*r, name), c.Restored) << c.What;
    EXPECT_EQ(r->sides[1].OffenseLineups[3][6], c.Restored ? 37 : 5) << c.What;
    EXPECT_EQ(r->sides[2].Punter, c.Restored ? 12 : 0) << c.What;
    EXPECT_DOUBLE_EQ(r->sides[2].DefLineupPassRush[4], c.Restored ? 61.5 : 0) << c.What;
    EXPECT_EQ(r->play.CoverageGrades[1][9], c.Restored ? 3 : 0) << c.What;
    EXPECT_EQ(r->play.BallHashSpot, c.Restored ? "L" : "M") << c.What;
    EXPECT_EQ(r->game.DriveSummaryLines[2], c.Restored ? "drive two" : "") << c.What;
    EXPECT_EQ(r->sides[1].PlayerRatings[7].TeamOffensivePlays[3], c.Restored ? 23 : 0) << c.What;
    EXPECT_EQ(r->game.PlayCount, c.Restored ? 41 : 0) << c.What;
    EXPECT_EQ(r->play.SecondPassRusher, c.Restored ? 14 : 0) << c.What;
    EXPECT_EQ(r->play.PassMixLine, c.Restored ? "  Sack 3%  Run 4%  Dump 16%" : "") << c.What;
    EXPECT_EQ(r->game.WeatherIconIndex, c.Restored ? 6 : 0) << c.What;
    EXPECT_EQ(r->game.SnowLevel, c.Restored ? 2 : 0) << c.What;
    EXPECT_EQ(r->play.HeadOutOfBounds, c.Restored ? "Y" : "N") << c.What;
    EXPECT_EQ(r->play.QbMustPass, c.Restored ? "Y" : "N") << c.What;
    EXPECT_EQ(r->play.NoHuddle, c.Restored ? "Y" : "N") << c.What;
    EXPECT_EQ(r->play.PistolFlag, c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->play.StayIn, c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->play.PlaySafe, c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->play.DefensiveStyle, c.Restored ? "AGGRESSIVE" : "NORMAL") << c.What;
    EXPECT_EQ(r->play.AnimationCalledTargetSlot, c.Restored ? 4 : 0) << c.What;
    EXPECT_EQ(r->play.AnimationTargetRouteLegs, c.Restored ? 5 : 0) << c.What;
    EXPECT_EQ(r->play.CornerbacksSwapped[1], c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->play.RotateCoverage[1], c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->play.LastPlayOutOfBounds, c.Restored ? "Y" : "N") << c.What;
    EXPECT_EQ(r->narration.ContextSaid[2][9], c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->narration.LastGameSaid[1][17], c.Restored ? 1 : 0) << c.What;
    EXPECT_EQ(r->sides[1].StatLines[3][4].GameInjuryKind.Raw()[0], c.Restored ? '\0' : ' ') << c.What;
  }
}

// The narration of every play so far comes back with the game, so the play-by-play panel pages
// back through it after a resume, and so do the game's injury-history lines held for its end.
// A save made before the history was kept (its block ends with the random source) still
// resumes, with an empty history and no lines held; one made before the lines were held (its
// history ends the file) resumes with its history and none held.
TEST(SituationSaves, TheNarrationHistoryAndTheHeldInjuryLinesComeBackWithTheGame) {
  const std::string lines = "\"Game 2  Q1 11:02 Metro           Vance,Blake          2 Weeks\"\r\n";
  for (const int blocksKept : {3, 2, 1}) {
    test::LeagueWorld w;
    std::filesystem::create_directories(w->program.LeagueFolder);
    const std::string name = "Week 2 Metro at Harbor Current.HAL";
    std::filesystem::remove(w->program.LeagueFolder + name);
    w->game.PlayCount = 3;
    w->narration.PlayTextHistory[1][1] = " Metro will kick off";
    w->narration.PlayTextHistory[1][2] = " the kick is up";
    w->narration.PlayTextHistory[3][4] = " Harbor calls time (2 remaining)";
    w->game.PendingInjuryHistory = lines;
    WriteSituationRows(*w, name);
    WriteSituationContinuation(*w, name);
    // Cut the file where a block of an earlier layout ended.
    const std::string path = w->program.LeagueFolder + name;
    std::uintmax_t end = (kSituationContinuationRow - 1) * kSituationRowLength;
    for (int block = 1; block <= blocksKept && blocksKept < 3; ++block) {
      std::uint64_t size = 0;
      std::ifstream in(path, std::ios::binary);
      in.seekg(static_cast<std::streamoff>(end + 8));
      in.read(reinterpret_cast<char*>(&size), sizeof size);
      end += 16 + size;
    }
    if (blocksKept < 3) std::filesystem::resize_file(path, end);

    test::LeagueWorld r;
    r->program.LeagueFolder = w->program.LeagueFolder;
    const bool historyKept = blocksKept >= 2;
    EXPECT_TRUE(ReadSituationContinuation(*r, name)) << blocksKept;
    EXPECT_EQ(r->game.PlayCount, 3) << blocksKept;
    const std::string kept = historyKept ? " the kick is up" : "";
    EXPECT_EQ(r->narration.PlayTextHistory[1][2], kept) << blocksKept;
    EXPECT_EQ(r->narration.PlayTextHistory[1][1], historyKept ? " Metro will kick off" : "") << blocksKept;
    EXPECT_EQ(r->narration.PlayTextHistory[3][4], historyKept ? " Harbor calls time (2 remaining)" : "") << blocksKept;
    EXPECT_EQ(r->narration.PlayTextHistory[2][1], "") << blocksKept;
    EXPECT_EQ(r->game.PendingInjuryHistory, blocksKept == 3 ? lines : "") << blocksKept;
  }
}

// The random source comes back with the game: the state the save was made in, or, while a
// person's box stood, the state that box's controller call began from, with the saved state
// waiting for the first run to put the box up again. A block of the earlier layout
// ("TFGAME01") is not read; a source of all zeros is no source, and the block is refused whole.
TEST(SituationSaves, TheRandomSourceComesBackWithTheGame) {
  const Generator::State saved = {11, 22, 33, 44};
  const Generator::State atBox = {55, 66, 77, 88};
  const Generator::State readerOwn = {1, 2, 3, 4};
  enum class Block { WithSource, FirstKind, ZeroSource };
  struct Case {
    const char* What;
    bool BoxStands;
    Block Kind;
    bool Restored;
    Generator::State Source;  // the reader's source afterwards
    int Pending;
  };
  const Case cases[] = {
      {"no box standing", false, Block::WithSource, true, saved, 0},
      {"a person's box standing", true, Block::WithSource, true, atBox, 1},
      {"a block of the earlier layout", true, Block::FirstKind, false, readerOwn, 0},
      {"a source of all zeros", false, Block::ZeroSource, false, readerOwn, 0},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    std::filesystem::create_directories(w->program.LeagueFolder);
    const std::string name = "Week 1 Metro at Harbor Current.HAL";
    std::filesystem::remove(w->program.LeagueFolder + name);
    w->sides[2].Punter = 12;
    w->program.RandomGenerator.SetState(saved);
    w->game.BoxRandomStateSet = c.BoxStands ? 1 : 0;
    for (int i = 0; i < 4; ++i) w->game.BoxRandomState[i] = atBox[i];
    WriteSituationRows(*w, name);
    WriteSituationContinuation(*w, name);
    if (c.Kind != Block::WithSource) {
      // The file's block rewritten: the earlier layout's mark, or the saved state zeroed.
      const std::string path = w->program.LeagueFolder + name;
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      const std::streamoff start = (kSituationContinuationRow - 1) * static_cast<std::streamoff>(kSituationRowLength);
      std::uint64_t size = 0;
      f.seekg(start + 8);
      f.read(reinterpret_cast<char*>(&size), sizeof size);
      if (c.Kind == Block::FirstKind) {
        f.seekp(start + 7);
        f.put('1');
      } else {
        f.seekp(start + 16 + static_cast<std::streamoff>(size) - 68);
        const Generator::State zeros{};
        f.write(reinterpret_cast<const char*>(zeros.data()), sizeof zeros);
      }
    }

    test::LeagueWorld r;
    r->program.LeagueFolder = w->program.LeagueFolder;
    r->program.RandomGenerator.SetState(readerOwn);
    EXPECT_EQ(ReadSituationContinuation(*r, name), c.Restored) << c.What;
    EXPECT_EQ(r->sides[2].Punter, c.Restored ? 12 : 0) << c.What;
    EXPECT_EQ(r->program.RandomGenerator.GetState(), c.Source) << c.What;
    EXPECT_EQ(r->game.ResumeRandomPending, c.Pending) << c.What;
    if (c.Pending == 1) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(r->game.ResumeRandomState[i], saved[i]) << c.What;
    }
  }
}

// The play's short codes (here the shotgun mark) are kept in the block as the text they hold,
// as when they were text fields; a block whose text such a code cannot hold (more than 8
// characters) is outside input gone wrong and is refused whole, while 8 characters come back.
TEST(SituationSaves, AShortCodeTooLongForItsFieldRefusesTheBlock) {
  struct Case {
    std::size_t Length;  // of the shotgun mark's text written into the block
    bool Restored;
  };
  for (const Case& c : {Case{1, true}, Case{8, true}, Case{9, false}}) {
    test::LeagueWorld w;
    std::filesystem::create_directories(w->program.LeagueFolder);
    const std::string name = "Week 1 Metro at Harbor Current.HAL";
    std::filesystem::remove(w->program.LeagueFolder + name);
    w->sides[2].Punter = 12;
    w->play.ShotgunFlag = "Y";
    w->play.CoverageType = "MARKAFTR";  // the code the block holds next
    WriteSituationRows(*w, name);
    WriteSituationContinuation(*w, name);

    // The mark's text widened in place, the block's size moved with it.
    const std::string path = w->program.LeagueFolder + name;
    std::string bytes;
    {
      std::ifstream in(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string kept = std::string("\x01\0\0\0Y", 5) + std::string("\x08\0\0\0MARKAFTR", 12);
    const std::size_t at = bytes.find(kept);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(kept, at + 1), std::string::npos);
    std::string widened(4, '\0');
    widened[0] = static_cast<char>(c.Length);
    widened += std::string(c.Length, 'Y');
    bytes.replace(at, 5, widened);
    const std::size_t start = (kSituationContinuationRow - 1) * kSituationRowLength;
    std::uint64_t size = 0;
    std::memcpy(&size, bytes.data() + start + 8, sizeof size);
    size += c.Length - 1;
    std::memcpy(bytes.data() + start + 8, &size, sizeof size);
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    test::LeagueWorld r;
    r->program.LeagueFolder = w->program.LeagueFolder;
    EXPECT_EQ(ReadSituationContinuation(*r, name), c.Restored) << c.Length;
    EXPECT_EQ(r->sides[2].Punter, c.Restored ? 12 : 0) << c.Length;
    EXPECT_EQ(r->play.ShotgunFlag.Text(), c.Restored ? std::string(c.Length, 'Y') : "N") << c.Length;
    EXPECT_EQ(r->play.CoverageType, c.Restored ? "MARKAFTR" : "") << c.Length;
  }
}

// The saved copy of a team's counters holds the season without the game so far (the engine
// counts each call in the season and the game cells both); the resume adds the game back.
TEST(SituationSaves, TeamCountersComeBackAsTheSeasonStood) {
  TeamMiscRecord m{};
  m.TeamRunCalls[2] = 130;  // 120 before the game, 10 in it
  m.TeamRunCalls[3] = 10;
  m.PointsByPeriod[2][1] = 47;
  m.PointsByPeriod[3][1] = 7;
  m.CounterPairs[1][2] = 9;
  m.CounterPairs[1][3] = 4;
  m.CounterPairs[3][2] = 6;  // not among the counters moved
  m.CounterPairs[3][3] = 2;
  TeamMiscRecord saved = m;
  AddGameTeamCountersToSeason(saved, -1);
  EXPECT_EQ(saved.TeamRunCalls[2], 120);
  EXPECT_EQ(saved.PointsByPeriod[2][1], 40);
  EXPECT_EQ(saved.CounterPairs[1][2], 5);
  EXPECT_EQ(saved.CounterPairs[3][2], 6);
  AddGameTeamCountersToSeason(saved, 1);
  EXPECT_EQ(std::memcmp(&saved, &m, sizeof m), 0);
}

// A situation saved in play is taken up again: the game as it stood from the box-score part,
// both teams loaded again from the league, then the rows and the play log.
TEST(ResumeSituation, SavedSituationComesBack) {
  test::LeagueFixture league;
  test::HeadlessGame saved(league);
  World& w = saved.World();
  test::SetSavedSituation(w, 2);
  w.play.PeriodSnaps[2][4] = 9;
  const std::string name = "Week 1 Metro at Harbor Current.HAL";
  test::WriteSavedSituation(w, name);

  test::HeadlessGame resumed(league);
  World& r = resumed.World();
  r.game.ResumedGame = "Y";
  r.sides[1].SideTeamNumber = 0;
  ASSERT_TRUE(ResumeSituation(r, name));
  EXPECT_EQ(r.play.Quarter, 2);
  EXPECT_EQ(r.game.QuarterSecondsLeft, 412);
  EXPECT_EQ(r.game.Score[1], 7);
  EXPECT_EQ(r.game.Score[2], 3);
  EXPECT_EQ(r.play.Down, 3);
  EXPECT_EQ(r.play.YardsToGo, 6);
  EXPECT_EQ(r.play.YardsToGoal, 44);
  EXPECT_EQ(r.play.OffenseSide, 1);
  EXPECT_EQ(r.sides[1].SideTeamNumber, w.sides[1].SideTeamNumber);
  EXPECT_EQ(r.sides[2].SideTeamNumber, w.sides[2].SideTeamNumber);
  EXPECT_EQ(r.sides[1].TeamRushYards, 31);
  EXPECT_EQ(r.sides[1].StatLines[3][1].RushYards, 31);
  EXPECT_EQ(r.play.PeriodSnaps[2][4], 9);
  EXPECT_EQ(r.game.FilmRecordCount, 2);
  EXPECT_EQ(r.game.PlayLog[2].LogClock, 412);
}

// A log longer than the file's records rewrites the file to its own length.
TEST(SituationSaves, PlayLogFileIsTruncated) {
  test::LeagueWorld w;
  std::filesystem::create_directories(w->program.LeagueFolder);
  const std::string name = "Week 1 Metro at Harbor Current.HAL";
  w->game.FilmRecordCount = 5;
  WriteSituationPlayLog(*w, name);
  w->game.FilmRecordCount = 2;
  WriteSituationPlayLog(*w, name);
  EXPECT_EQ(std::filesystem::file_size(w->program.LeagueFolder + w->game.SituationLogFileName), 1800u);
}

// A file too short to hold a game is refused with its message before anything is read from
// it; the game in memory stays as it was.
TEST(ResumeSituation, ShortFileIsRefused) {
  struct Case {
    const char* What;
    long Bytes;  // -1: no file at all
  };
  const Case cases[] = {{"no file", -1}, {"empty", 0}, {"a few rows", 500}, {"one byte short", 54999}};
  for (const Case& c : cases) {
    test::LeagueWorld w;
    std::filesystem::create_directories(w->program.LeagueFolder);
    const std::string name = "Week 2 Metro at Harbor Current.HAL";
    if (c.Bytes >= 0) {
      std::ofstream out(w->program.LeagueFolder + name, std::ios::binary);
      out << std::string(static_cast<std::size_t>(c.Bytes), '\xff');
    }
    w->play.Quarter = 2;
    w->game.FilmRecordCount = 4;
    EXPECT_FALSE(ResumeSituation(*w, name)) << c.What;
    ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u) << c.What;
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, "The game file " + name + " is corrupt!") << c.What;
    EXPECT_EQ(w->play.Quarter, 2) << c.What;
    EXPECT_EQ(w->game.FilmRecordCount, 4) << c.What;
  }
}

// Instant games, two computer coaches and finished games leave no files.
TEST(SaveSituation, NoFilesForComputerGames) {
  test::LeagueWorld w;
  std::filesystem::create_directories(w->program.LeagueFolder);
  w->sides[1].SideCoachType = "C";
  w->sides[2].SideCoachType = "C";
  w->game.SkipGameDisplay = "N";
  SaveSituation(*w);
  EXPECT_TRUE(std::filesystem::is_empty(w->program.LeagueFolder));
}

}  // namespace
}  // namespace tf
