// A game's end against a crash: the autoplay runs in a child process, and at each point of
// its first game's end where the disk changes, opening the league as a kill there left it
// finds that game wholly recorded or not at all, byte for byte, with no stray file; and after
// games' ends cut short by kills the autoplay plays the season to a consistent end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/SeasonFixture.h"
#include "season/ScoreLines.h"
#include "season/SeasonAutoplay.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::FolderImage;
using test::ImageOf;

constexpr long kGames = 6;  // four teams, a round robin of three weeks

// Opens the league as a game's run does (the league opening first puts back an unfinished
// game's end) and autoplays every unplayed game.
void PlayTheSeason(const test::LeagueFixture& league) {
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(3);
  w->completion.FixedGameDate = "10-04-2026";
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  AutoplayQueuedSeason(form, *w);
}

// The whole tree (program folder, data tree with the all-time record book, league folder)
// after the league is opened, which puts back whatever a crash left.
FolderImage Opened(const test::LeagueFixture& league) {
  auto w = test::OpenSeasonLeague(league);
  return ImageOf(league.Root());
}

FolderImage OpenedFrom(const test::LeagueFixture& league, const FolderImage& state) {
  test::PutImage(league.Root(), state);
  return Opened(league);
}

std::string Entry(const FolderImage& image, const std::string& name) {
  const auto it = image.find(name);
  return it == image.end() ? "<none>" : it->second;
}

FolderImage Without(FolderImage image, const std::string& prefix) {
  std::erase_if(image, [&](const auto& entry) { return entry.first.starts_with(prefix); });
  return image;
}

// The child that plays the first game stops where its end begins to change the disk; from
// there a grandchild goes on and is killed at each point of the end in turn (after the
// journal, each file, each flush, the journal's removal, the rename elsewhere), the disk put
// back between them, and what each kill left is copied; each copy is then opened as the
// league would be after that kill.
TEST(GameEndCrash, AKillAtAnyPointOfAGamesEndLeavesItWhollyRecordedOrNotAtAll) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  const std::string root = league.Root();
  test::TempFolder copies;
  test::KillAtEachPoint("update begins", "update made", root, [&] { PlayTheSeason(league); },
                        [&](int k, const std::string& name) {
                          std::ofstream(copies.Path() + "points", std::ios::app) << name << "\n";
                          fs::copy(root, copies.Path() + std::to_string(k),
                                   fs::copy_options::recursive | fs::copy_options::copy_symlinks);
                        });
  std::vector<std::string> points;
  std::ifstream listed(copies.Path() + "points");
  for (std::string line; std::getline(listed, line);) points.push_back(line);
  ASSERT_GE(points.size(), 2u);
  ASSERT_EQ(points.front(), "update begins");  // nothing of the game's end on disk yet
  ASSERT_EQ(points.back(), "update made");     // all of it
  const auto copyAt = [&](std::size_t k) { return ImageOf(copies.Path() + std::to_string(k)); };
  const FolderImage notRecorded = OpenedFrom(league, copyAt(1));
  const FolderImage recorded = OpenedFrom(league, copyAt(points.size()));
  ASSERT_NE(notRecorded, recorded);
  const std::string allTime = "home/trevalon-data/football/RECORDS";
  ASSERT_NE(Entry(notRecorded, allTime), Entry(recorded, allTime));  // the game entered the all-time book

  int wholly = 0, notAtAll = 0;
  for (std::size_t k = 2; k < points.size(); ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k) + " (" + points[k - 1] + ")");
    const FolderImage after = OpenedFrom(league, copyAt(k));
    if (after == notRecorded) {
      ++notAtAll;
    } else if (Without(after, allTime) == Without(recorded, allTime)) {
      ++wholly;
      // The all-time book is replaced after the league's commit: it may miss the game,
      // never hold one the league does not.
      if (Entry(after, allTime) != Entry(recorded, allTime)) {
        EXPECT_EQ(Entry(after, allTime), Entry(notRecorded, allTime));
      }
    } else {
      ADD_FAILURE() << "part-recorded: " << ::testing::PrintToString(test::Differences(after, notRecorded));
    }
  }
  // Up to the league's flush the game is not recorded; from the journal's removal it is.
  const auto removal = std::find(points.begin(), points.end(), "journal removed");
  ASSERT_NE(removal, points.end());
  EXPECT_EQ(notAtAll, removal - points.begin() - 1);
  EXPECT_EQ(wholly, points.end() - removal - 1);
  EXPECT_GE(points.size(), 14u);  // a dozen league files, the journal and the flushes
}

// Every game's score lines once, team records as the schedule's results give them, one box
// file and one film per game, and nothing left of any game's end.
void ExpectAConsistentSeason(const test::LeagueFixture& league) {
  auto w = test::OpenSeasonLeague(league);
  std::map<int, int> wins, losses, ties, scoreLines;
  for (long g = 1; g <= kGames; ++g) {
    const ScheduleGameRecord game = ReadScheduleGameRecord(*w, g);
    ASSERT_EQ(game.Status.Get(), "P") << "game " << g;
    const std::string score = game.ScoreText.Get();
    const long visitor = static_cast<long>(Val(score.substr(0, score.find('-'))));
    const long home = static_cast<long>(Val(score.substr(score.find('-') + 1)));
    const int v = game.VisitorTeam, h = game.HomeTeam;
    if (visitor == home) {
      ++ties[v];
      ++ties[h];
    } else {
      ++wins[visitor > home ? v : h];
      ++losses[visitor > home ? h : v];
    }
    ++scoreLines[game.BoxScoreNumber];
  }
  const std::vector<GameScoreRecord> lines = ReadScoreLines(*w);
  EXPECT_EQ(static_cast<long>(lines.size()), 2 * kGames);
  for (const GameScoreRecord& line : lines) ++scoreLines[line.ScoreBoxNumber];
  for (const auto& [box, count] : scoreLines) EXPECT_EQ(count, 3) << "box " << box;  // the schedule's and two lines
  for (int team = 1; team <= 4; ++team) {
    const TeamRecord t = ReadTeamRecord(*w, team);
    EXPECT_EQ(t.Wins, wins[team]) << team;
    EXPECT_EQ(t.Losses, losses[team]) << team;
    EXPECT_EQ(t.Ties, ties[team]) << team;
  }
  int boxes = 0, films = 0;
  for (const std::string& name : ListFolder(league.LeagueFolder())) {
    boxes += name.starts_with("BOX") && name.ends_with(".BOX");
    films += name.ends_with(".flm");
    EXPECT_FALSE(name.starts_with(".")) << name;  // no journal, no temporary file
  }
  EXPECT_EQ(boxes, kGames);
  EXPECT_EQ(films, kGames);
  for (const std::string& name : ListFolder(league.DataDrive() + "/trevalon-data/football/"))
    EXPECT_FALSE(name.starts_with(".")) << name;
}

// The issue this guards: a game's end cut short left a film and a played game without score
// lines, box file or team records, and the next autoplay counted other games twice.
TEST(GameEndCrash, AfterAGamesEndCutShortTheAutoplayEndsTheSeasonConsistently) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  // Killed with half the files of the first game's end written, then with the second game's
  // end committed but the all-time book not yet replaced.
  ASSERT_EQ(test::RunKilledAt({.Name = "file written", .Occurrence = 6}, [&] { PlayTheSeason(league); }),
            test::ChildEnd::Killed);
  ASSERT_EQ(test::RunKilledAt({.Name = "journal removed", .Occurrence = 2}, [&] { PlayTheSeason(league); }),
            test::ChildEnd::Killed);
  PlayTheSeason(league);
  ExpectAConsistentSeason(league);
}

// A received league may carry a journal that cannot be put back: the opening tells the user
// and loads nothing, and the league's files stay as they are through what comes after (the
// autoplay's first write is refused: before, it emptied the schedule of the league it had not
// loaded).
TEST(GameEndCrash, ALeagueWhoseJournalIsRefusedIsToldAndNeverWritten) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  const std::string journal = league.LeagueFolder() + ".tf-journal";
  ReplaceFile(journal, std::string_view("not a journal"));
  const FolderImage before = ImageOf(league.LeagueFolder());
  auto w = league.MakeWorld();
  ScriptedPrompter prompter;
  w->services.Prompt = &prompter;
  test::OpenForInstantGames(*w);
  ASSERT_EQ(prompter.Shown().size(), 1u);
  EXPECT_EQ(prompter.Shown()[0].Title, "Unfinished Game");
  EXPECT_EQ(prompter.Shown()[0].Text, "The league in \"" + league.LeagueFolder() +
                                          "\" holds the journal of an unfinished game that cannot be put back: it is "
                                          "not a journal of this program. Nothing was changed; the league's files may "
                                          "be part-written.");
  EXPECT_EQ(w->league.LeagueTeamCount, 0);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  try {
    AutoplayQueuedSeason(form, *w);
    ADD_FAILURE() << "the autoplay wrote nothing";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write \"" + ResolveIn(league.LeagueFolder(), "SKED") +
                                         "\": its folder holds the journal of an unfinished game");
  }
  EXPECT_EQ(test::Differences(ImageOf(league.LeagueFolder()), before), std::vector<std::string>{});
}

}  // namespace
}  // namespace tf
