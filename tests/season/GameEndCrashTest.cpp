// Games' ends against a crash: the season's autoplay records a week's games under one
// journal, and runs in a child process; at each point of the first week's commit where the
// disk changes, opening the league as a kill there left it finds every game of the week
// recorded or none, byte for byte, with no stray file; after commits cut short by kills, and
// after a game whose end fails, the autoplay plays the season to a consistent end. A game
// played from the Scheduled Games window commits alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DamagedFiles.h"
#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "game/engine/completion/BoxFile.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/SeasonFixture.h"
#include "season/GameGroup.h"
#include "season/ScheduledGames.h"
#include "season/ScheduledGamesWeek.h"
#include "season/ScoreLines.h"
#include "season/SeasonAutoplay.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"
#include "support/StagedWrites.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::FolderImage;
using test::ImageOf;

constexpr long kGames = 6;  // four teams, a round robin of three weeks
constexpr long kGamesAWeek = 2;

// Opens the league as a game's run does (the league opening first puts back an unfinished
// game's end), with the seed and the date its games are played with.
// Counts the league journal's commits (its removal) while it lives.
class CommitCounter {
 public:
  CommitCounter() {
    count_ = 0;
    SetCrashPointHook([](const char* what) { count_ += std::string_view(what) == "journal removed"; });
  }
  ~CommitCounter() { SetCrashPointHook(nullptr); }
  CommitCounter(const CommitCounter&) = delete;
  CommitCounter& operator=(const CommitCounter&) = delete;
  long Count() const { return count_; }

 private:
  static inline long count_ = 0;
};

std::unique_ptr<World> OpenSeeded(const test::LeagueFixture& league) {
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(3);
  w->completion.FixedGameDate = "10-04-2026";
  return w;
}

// Opens the league and autoplays every unplayed game.
void PlayTheSeason(const test::LeagueFixture& league) {
  auto w = OpenSeeded(league);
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

// The games an image of the tree holds recorded: their box files and films.
long BoxFilesIn(const FolderImage& image) {
  return std::count_if(image.begin(), image.end(), [](const auto& entry) {
    const std::string name = fs::path(entry.first).filename().string();
    return name.starts_with("BOX") && name.ends_with(".BOX") && entry.second != "<folder>";
  });
}
long FilmsIn(const FolderImage& image) {
  return std::count_if(image.begin(), image.end(), [](const auto& entry) { return entry.first.ends_with(".flm"); });
}

// The injury history's lines, each cut as the box file keeps a game's notes (70 characters,
// blanks trimmed).
std::vector<std::string> InjuryHistoryLines(const std::string& folder) {
  std::vector<std::string> lines;
  SeqReader history = SeqReader::FromFile(folder + "FBInjuryHistory.txt");
  while (!history.AtEnd()) lines.push_back(RTrim(Left(history.ReadItem(), 70)));
  return lines;
}

// The injury notes of the recorded games, game by game: what their history lines must be.
std::vector<std::string> RecordedGamesInjuryNotes(const std::string& folder) {
  std::vector<std::string> notes;
  for (long box = 1; FileExists(folder + "BOX" + std::to_string(box) + ".BOX"); ++box) {
    const BoxFileReader file(folder + "BOX" + std::to_string(box) + ".BOX");
    const auto info = std::make_unique<BoxInfoBlock>(file.Get<BoxInfoBlock>(kInfoBlockLength, kInfoBlockRecord));
    for (long k = 1; k <= info->InjuryNoteCount; ++k) notes.push_back(info->InjuryNotes[k].GetRightTrimmed());
  }
  return notes;
}

// The child that plays the season stops where the first week's commit begins to change the
// disk; from there a grandchild goes on and is killed at each point of the commit in turn
// (after the journal, each file, each flush, the journal's removal, the rename elsewhere), the
// disk put back between them, and what each kill left is copied; each copy is then opened as
// the league would be after that kill.
TEST(GameEndCrash, AKillAtAnyPointOfAGroupsCommitLeavesEveryGameOfItRecordedOrNone) {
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
  // The commit is the first week's: both its games at once, nothing of them before it.
  EXPECT_EQ(BoxFilesIn(notRecorded), 0);
  EXPECT_EQ(FilmsIn(notRecorded), 0);
  EXPECT_EQ(BoxFilesIn(recorded), kGamesAWeek);
  EXPECT_EQ(FilmsIn(recorded), kGamesAWeek);
  const std::string allTime = "home/trevalon-data/football/RECORDS";
  ASSERT_NE(Entry(notRecorded, allTime), Entry(recorded, allTime));  // the game entered the all-time book

  int wholly = 0, notAtAll = 0;
  for (std::size_t k = 2; k < points.size(); ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k) + " (" + points[k - 1] + ")");
    const FolderImage after = OpenedFrom(league, copyAt(k));
    // The games' injuries are in the history as often as the games are in the league: once.
    EXPECT_EQ(InjuryHistoryLines(league.LeagueFolder()), RecordedGamesInjuryNotes(league.LeagueFolder()));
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
// file and one film per game, each game's injury lines once, and nothing left of any game's
// end.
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
  const std::vector<std::string> history = InjuryHistoryLines(league.LeagueFolder());
  EXPECT_FALSE(history.empty());  // the season's games had injuries to write
  EXPECT_EQ(history, RecordedGamesInjuryNotes(league.LeagueFolder()));
  for (const std::string& name : ListFolder(league.DataDrive() + "/trevalon-data/football/"))
    EXPECT_FALSE(name.starts_with(".")) << name;
}

// The issue this guards: a game's end cut short left a film and a played game without score
// lines, box file or team records, and the next autoplay counted other games twice.
TEST(GameEndCrash, AfterAGamesEndCutShortTheAutoplayEndsTheSeasonConsistently) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  // Killed with half the files of the first week's commit written; then with the second
  // week's games played and staged, as its commit begins; then with the week after it
  // committed but the all-time book not yet replaced.
  ASSERT_EQ(test::RunKilledAt({.Name = "file written", .Occurrence = 6}, [&] { PlayTheSeason(league); }),
            test::ChildEnd::Killed);
  ASSERT_EQ(test::RunKilledAt({.Name = "update begins", .Occurrence = 2}, [&] { PlayTheSeason(league); }),
            test::ChildEnd::Killed);
  ASSERT_EQ(test::RunKilledAt({.Name = "journal removed", .Occurrence = 2}, [&] { PlayTheSeason(league); }),
            test::ChildEnd::Killed);
  PlayTheSeason(league);
  ExpectAConsistentSeason(league);
}

// The first game recorded once: played in the schedule, its two score lines, one box file
// and one film, one game in each team's record.
void ExpectTheFirstGameRecordedOnce(const test::LeagueFixture& league, const World& w) {
  const ScheduleGameRecord game = ReadScheduleGameRecord(w, 1);
  EXPECT_EQ(game.Status.Get(), "P");
  EXPECT_EQ(ReadScoreLines(w).size(), 2u);
  const FolderImage after = ImageOf(league.LeagueFolder());
  EXPECT_EQ(BoxFilesIn(after), 1);
  EXPECT_EQ(FilmsIn(after), 1);
  for (int team : {int{game.VisitorTeam}, int{game.HomeTeam}}) {
    const TeamRecord t = ReadTeamRecord(w, team);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 1) << team;
  }
  for (const std::string& name : ListFolder(league.LeagueFolder())) EXPECT_FALSE(name.starts_with(".")) << name;
}

// Opens the league as the program does and plays its first game from the Scheduled Games
// window, which records each game alone.
void PlayTheFirstGameInTheWindow(const test::LeagueFixture& league) {
  auto w = OpenSeeded(league);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  form.PlayAllCommand_Click();  // the first queued game plays inside the call
}

// The injuries of a game played from the window reach the history with the game: a kill at
// each point of its commit leaves the league with the game wholly or not at all, and with its
// injury lines exactly as often (before, a kill anywhere left the lines of a game the league
// did not hold, and playing it again added other lines for the same game).
TEST(GameEndCrash, AKillAtAnyPointOfAWindowGamesCommitLeavesItsInjuryLinesOnceOrNone) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  const std::string root = league.Root();
  test::TempFolder copies;
  test::KillAtEachPoint("update begins", "update made", root, [&] { PlayTheFirstGameInTheWindow(league); },
                        [&](int k, const std::string&) {
                          fs::copy(root, copies.Path() + std::to_string(k),
                                   fs::copy_options::recursive | fs::copy_options::copy_symlinks);
                        });
  int kills = 0;
  while (fs::exists(copies.Path() + std::to_string(kills + 1))) ++kills;
  ASSERT_GE(kills, 14);
  bool someRecorded = false;
  for (int k = 1; k <= kills; ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k));
    OpenedFrom(league, ImageOf(copies.Path() + std::to_string(k)));
    const std::vector<std::string> notes = RecordedGamesInjuryNotes(league.LeagueFolder());
    someRecorded = someRecorded || !notes.empty();
    EXPECT_EQ(InjuryHistoryLines(league.LeagueFolder()), notes);
  }
  EXPECT_TRUE(someRecorded);  // the game had injuries
  // Killed with part of the league's files written, then played again: its lines once.
  test::PutImage(root, ImageOf(copies.Path() + std::to_string(kills / 2)));
  PlayTheFirstGameInTheWindow(league);
  auto w = test::OpenSeasonLeague(league);
  ExpectTheFirstGameRecordedOnce(league, *w);
  EXPECT_EQ(InjuryHistoryLines(league.LeagueFolder()), RecordedGamesInjuryNotes(league.LeagueFolder()));
}

// Every game's end records through its own journal when no group is open: the Scheduled
// Games window's run, the timer starting one game a tick. Each game is on disk, committed
// through the league's journal of its own, before the next one starts.
TEST(GameEndCrash, AGamePlayedFromTheWindowCommitsAlone) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  const CommitCounter commits;
  auto w = OpenSeeded(league);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  form.PlayAllCommand_Click();  // an instant game plays inside the call that starts it
  std::vector<long> recorded{BoxFilesIn(ImageOf(league.LeagueFolder()))}, committed{commits.Count()};
  for (long tick = 0; tick <= kGames && w->completion.AutoplayNextReady == "Y"; ++tick) {
    form.Timer1_Timer();
    recorded.push_back(BoxFilesIn(ImageOf(league.LeagueFolder())));
    committed.push_back(commits.Count());
  }
  EXPECT_EQ(recorded, (std::vector<long>{1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(committed, recorded);
}

// A game whose end cannot be written (its box file's name is taken by a folder) stops the
// run with the error; its own writes are dropped, and the game of its week played before it
// is committed, not lost with it. Once the name is free the autoplay ends the season.
TEST(GameEndCrash, AFailingGameKeepsTheGamesOfItsGroupBeforeIt) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  fs::create_directory(league.LeagueFolder() + "BOX2.BOX");
  try {
    PlayTheSeason(league);
    ADD_FAILURE() << "the second game's end was written";
  } catch (const GameNotRecorded& e) {
    EXPECT_EQ(std::string(e.what()), "The game was not recorded: cannot read \"" + league.LeagueFolder() +
                                         "BOX2.BOX\": it is not a file.\r\n\r\nThe league is as it was before the "
                                         "game, which can be played again.");
  }
  auto w = test::OpenSeasonLeague(league);
  std::vector<std::string> statuses;
  for (long g = 1; g <= kGames; ++g) statuses.push_back(ReadScheduleGameRecord(*w, g).Status.Get());
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "P"), 1) << ::testing::PrintToString(statuses);
  EXPECT_EQ(ReadScoreLines(*w).size(), 2u);
  const FolderImage after = ImageOf(league.LeagueFolder());
  EXPECT_EQ(BoxFilesIn(after), 1);
  EXPECT_EQ(FilmsIn(after), 1);
  for (const std::string& name : ListFolder(league.LeagueFolder())) EXPECT_FALSE(name.starts_with(".")) << name;
  fs::remove(league.LeagueFolder() + "BOX2.BOX");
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
  } catch (const GameNotRecorded& e) {
    EXPECT_EQ(std::string(e.what()), GameNotRecordedText("cannot write \"" + ResolveIn(league.LeagueFolder(), "SKED") +
                                                         "\": its folder holds the journal of an unfinished game"));
  }
  EXPECT_EQ(test::Differences(ImageOf(league.LeagueFolder()), before), std::vector<std::string>{});
}


// ---- A write that fails at one point of a game's end ----

// The write the test fails (counted from the start of a game's end's commit; 0: none), the
// writes seen so far, how many had been made when the journal was removed (the commit point)
// and the league as it stood when the commit began.
struct WriteFault {
  int Target = 0;
  int Seen = 0;
  bool Counting = false;
  int AtCommitPoint = -1;
  std::string Root;
  FolderImage AtStart;
} fault;

int FailTheTargetWrite(const char*) {
  if (!fault.Counting) return 0;
  return ++fault.Seen == fault.Target ? ENOSPC : 0;
}

void WatchTheCommit(const char* what) {
  const std::string_view point(what);
  if (point == "update begins" && fault.AtCommitPoint < 0 && !fault.Counting && fault.Seen == 0) {
    fault.AtStart = ImageOf(fault.Root);
    fault.Counting = true;
  } else if (point == "journal removed") {
    fault.AtCommitPoint = fault.Seen;
  } else if (point == "update made") {
    fault.Counting = false;
  }
}

// Opens the league, queues every game and plays the first from the Scheduled Games window
// with the target write failing; the messages the person was shown come back.
std::vector<ScriptedPrompter::Seen> PlayTheFirstGameFailingAt(World& w, ScheduledGamesForm& form, int target) {
  const std::string root = fault.Root;
  fault = WriteFault{};
  fault.Target = target;
  fault.Root = root;
  const std::size_t shownBefore = w.services.HeadlessPrompter.Shown().size();
  SetCrashPointHook(&WatchTheCommit);
  SetWriteFaultHook(&FailTheTargetWrite);
  try {
    form.PlayAllCommand_Click();  // the first queued game plays inside the call
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the game's failure went on to the window's caller: " << e.what();
  }
  SetWriteFaultHook(nullptr);
  SetCrashPointHook(nullptr);
  const auto& shown = w.services.HeadlessPrompter.Shown();
  return {shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()};
}

// The league as an image holds it with its first game, queued there, unplayed again.
FolderImage FirstGameUnqueued(FolderImage image) {
  for (auto& [name, bytes] : image) {
    if (!name.ends_with("/SKED") || bytes.size() < sizeof(ScheduleGameRecord)) continue;
    ScheduleGameRecord first;
    std::memcpy(&first, bytes.data(), sizeof first);
    if (first.Status.Get() == "N") first.Status = "U";
    std::memcpy(bytes.data(), &first, sizeof first);
  }
  return image;
}

// A disk that fills during a game's end: the write at each point of its commit fails in turn
// (the journal, each league file, each flush, the journal's removal, the rename elsewhere).
// Up to the commit point the league is left byte for byte as the commit found it but for the
// game's queue mark (it is not left queued: the run has stopped), and with no injury line of
// the game in its history; the program's memory is as its files (the schedule's game,
// the leaders), the person is told once that the game was not recorded and why, and the
// window's game can be played again at once: it is then recorded once. A failure after the
// commit point leaves the game recorded.
TEST(GameEndFailure, AWriteFailingAtAnyPointOfAGamesEndLeavesTheLeagueAsBeforeAndTheGamePlayable) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "FullDisk"});
  fault.Root = league.Root();
  const FolderImage initial = ImageOf(league.Root());
  const auto open = [&] {
    test::PutImage(league.Root(), initial);
    auto w = OpenSeeded(league);
    return w;
  };
  int writes = 0, commitPoint = 0;
  {
    auto w = open();
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    EXPECT_TRUE(PlayTheFirstGameFailingAt(*w, form, 0).empty());
    writes = fault.Seen;
    commitPoint = fault.AtCommitPoint;
  }
  ASSERT_GE(commitPoint, 10);  // the journal, a dozen league files, the flushes
  ASSERT_GT(writes, commitPoint);
  for (int k = 1; k <= writes; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(writes) + " failing");
    auto w = open();
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    const std::vector<ScriptedPrompter::Seen> told = PlayTheFirstGameFailingAt(*w, form, k);
    if (k > commitPoint) {
      EXPECT_TRUE(told.empty());
      ExpectTheFirstGameRecordedOnce(league, *w);
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Title, "Game Not Recorded!");
    EXPECT_TRUE(told[0].Text.starts_with("The game was not recorded: ")) << told[0].Text;
    EXPECT_NE(told[0].Text.find("No space left on device"), std::string::npos) << told[0].Text;
    EXPECT_EQ(test::Differences(ImageOf(league.Root()), FirstGameUnqueued(fault.AtStart)), std::vector<std::string>{});
    // What the window writes from memory afterwards (its Cancel saves the schedule and the
    // leaders) holds no part of the game.
    const ScheduleGameRecord held = ReadScheduleGameRecord(*w, 1);
    EXPECT_EQ(w->league.Schedule[1].ScoreText.Get(), held.ScoreText.Get());
    EXPECT_EQ(w->league.Schedule[1].BoxScoreNumber, held.BoxScoreNumber);
    const RecordFile leaders(league.LeagueFolder() + kLeadersCacheFileName, kLeadersCacheRecordLength,
                             RecordFile::Mode::Read);
    const LeadersCacheRecord onDisk = leaders.Read<LeadersCacheRecord>(1);
    EXPECT_EQ(std::memcmp(&onDisk, &w->completion.LeagueLeadersCache, sizeof onDisk), 0);
    // The window is the person's again: no box stays "Now Playing", the run has stopped.
    EXPECT_EQ(form.PlayingBox, -1);
    EXPECT_TRUE(form.GameBoxCommandsEnabled);
    EXPECT_EQ(w->completion.AutoplayNextReady, "N");
    EXPECT_EQ(w->game.GameInProgress, "N");
    // No line of the unrecorded game's injuries is in the history.
    EXPECT_EQ(InjuryHistoryLines(league.LeagueFolder()), std::vector<std::string>{});
    // The league, the memory and the window are alike after every failure above: playing the
    // game again after the first write failed and after the last one before the commit point
    // (the journal's removal) stands for them all.
    if (k != 1 && k != commitPoint) continue;
    EXPECT_TRUE(PlayTheFirstGameFailingAt(*w, form, 0).empty());
    ExpectTheFirstGameRecordedOnce(league, *w);
    EXPECT_EQ(InjuryHistoryLines(league.LeagueFolder()), RecordedGamesInjuryNotes(league.LeagueFolder()));
  }
}

// A league folder that refuses every write (read-only): the game is refused at its launch (the
// schedule's queue marks cannot be saved), whichever command launched it, and the person is told
// the same for each: that it was not recorded and why, naming the league's file, with the window
// the person's again.
TEST(GameEndFailure, AGameInAReadOnlyLeagueIsToldAsNotRecordedWhateverLaunchedIt) {
  struct Case {
    const char* Name;
    std::function<void(ScheduledGamesForm&)> Launch;
  };
  const Case cases[] = {
      {"Play All Games", [](ScheduledGamesForm& f) { f.PlayAllCommand_Click(); }},
      {"Play Week", [](ScheduledGamesForm& f) { f.PlayWeekCommand_Click(); }},
      {"Play Through Week", [](ScheduledGamesForm& f) { f.PlayThroughWeekCommand_Click(); }},
      {"the team list", [](ScheduledGamesForm& f) { f.SelectTeamList_Click(0); }},
      {"a box's Auto", [](ScheduledGamesForm& f) { f.GameAutoCommand_Click(0); }},
      {"a box's Play", [](ScheduledGamesForm& f) { f.GamePlayCommand_Click(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "ReadOnly"});
    auto w = test::OpenSeasonLeague(league);
    ScheduledGamesForm form(*w);
    ScheduledGamesWeek week(form);
    form.Display = &week;
    form.LaunchAutoplay();
    ASSERT_NE(form.BoxGame(0), 0);
    w->services.HeadlessPrompter.Expect(MsgYes);  // the team list's "Play All ... Games?"
    const FolderImage before = ImageOf(league.Root());
    SetWriteFaultHook([](const char*) { return EROFS; });
    try {
      c.Launch(form);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the refusal went on to the window's caller: " << e.what();
    }
    SetWriteFaultHook(nullptr);
    std::vector<ScriptedPrompter::Seen> shown = w->services.HeadlessPrompter.Shown();
    std::erase_if(shown, [](const ScriptedPrompter::Seen& seen) { return seen.Text.starts_with("Play All "); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, "Game Not Recorded!");
    EXPECT_EQ(shown[0].Text, "The game was not recorded: cannot write \"" + ResolveIn(league.LeagueFolder(), "SKED") +
                                 "\": Read-only file system.\r\n\r\nThe league is as it was before the game, which can "
                                 "be played again.");
    EXPECT_EQ(test::Differences(ImageOf(league.Root()), before), std::vector<std::string>{});
    EXPECT_EQ(form.PlayingBox, -1);
    EXPECT_TRUE(form.GameBoxCommandsEnabled);
    EXPECT_EQ(w->completion.AutoplayNextReady, "N");
  }
}

// ---- the window's clock at instant speed ------------------------------------------------

// The games the memory holds as played and the box files on disk: what the window shows and
// what the league has recorded.
long PlayedInMemory(const World& w) {
  long played = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) played += w.league.Schedule[g].Status.Get() == "P";
  return played;
}

// Whether the event loop may run now: no journal is open (whatever the person did would be
// written into it), and every game the memory holds as played is on disk (what the window
// may show).
bool MayYield(const World& w) {
  if (staged::Open()) return false;
  long boxes = 0;
  for (const std::string& name : ListFolder(w.program.LeagueFolder)) boxes += name.starts_with("BOX") && name.ends_with(".BOX");
  return PlayedInMemory(w) == boxes;
}

// A pacer that counts the yields to the event loop passed on to it, and notes any made when
// it may not.
class WatchingPacer final : public Pacer {
 public:
  explicit WatchingPacer(const World& w) : w_(w) {}
  void Pause(int) override {}
  void Pump() override {
    ++Pumps;
    Refused += MayYield(w_) ? 0 : 1;
  }
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
  int Pumps = 0, Refused = 0;

 private:
  const World& w_;
};

// A voice that says everything; a text said to its end (flags 2) waits for it, the event loop
// running meanwhile.
class WatchingVoice final : public SpeechOut {
 public:
  explicit WatchingVoice(const World& w) : w_(w) {}
  void Speak(const std::string&, int flags) override {
    if ((flags & 2) == 0) return;
    ++Waits;
    Refused += MayYield(w_) ? 0 : 1;
  }
  int VoiceCount() override { return 1; }
  std::string VoiceName(int) override { return "voice"; }
  void SetVoice(int) override {}
  void SetRate(int) override {}
  void SetVolume(int) override {}
  int Waits = 0, Refused = 0;

 private:
  const World& w_;
};

// The window's run: "Play All Games" plays the first game inside the click, committed alone;
// then each tick of the clock, given more time (`more`) or none, plays the instant games of one
// week in one commit before it returns. After every tick each game the window holds as played
// is on disk, and the event loop never runs (a yield, a text the voice says to its end) with a
// journal open or a game not on disk. Given no time, a tick plays one game, each committed
// alone; with a voice that speaks, each game's first yield commits what the tick holds (the
// first tick's the schedule's marks the click's game changed, then nothing), the game is
// committed alone and the tick ends. Every run plays the same season.
TEST(GameEndCrash, AWindowTickRecordsItsInstantGamesInOneCommitBeforeItReturns) {
  struct Case {
    const char* Name;
    bool More;
    bool Voice;
    std::vector<long> Recorded;  // box files after the click and after each tick
    std::vector<long> Commits;
  };
  const Case cases[] = {
      {"time for the week", true, false, {1, 2, 4, 6, 6}, {1, 2, 3, 4, 4}},
      {"no time", false, false, {1, 2, 3, 4, 5, 6, 6}, {1, 2, 3, 4, 5, 6, 6}},
      {"a voice", true, true, {1, 2, 3, 4, 5, 6, 6}, {1, 3, 4, 5, 6, 7, 7}},
  };
  std::vector<std::uint64_t> digests;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
    const CommitCounter commits;
    auto w = OpenSeeded(league);
    WatchingPacer pacer(*w);
    WatchingVoice voice(*w);
    w->services.Pace = &pacer;
    if (c.Voice) w->services.Speech = &voice;
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    form.PlayAllCommand_Click();
    std::vector<long> recorded{BoxFilesIn(ImageOf(league.LeagueFolder()))}, committed{commits.Count()};
    for (long tick = 0; tick <= kGames && w->completion.AutoplayNextReady == "Y"; ++tick) {
      RunScheduledGamesTick(form, *w, [&c] { return c.More; });
      recorded.push_back(BoxFilesIn(ImageOf(league.LeagueFolder())));
      committed.push_back(commits.Count());
      EXPECT_TRUE(MayYield(*w)) << "tick " << tick;
      EXPECT_EQ(w->services.Pace, &pacer);
    }
    EXPECT_EQ(recorded, c.Recorded);
    EXPECT_EQ(committed, c.Commits);
    EXPECT_EQ(pacer.Refused, 0);
    EXPECT_EQ(voice.Refused, 0);
    EXPECT_EQ(pacer.Pumps > 0, c.Voice);  // with nobody to hear, an instant game yields nothing
    EXPECT_EQ(voice.Waits > 0, c.Voice);
    EXPECT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);  // "all games played"
    digests.push_back(ScheduleResultsDigest(*w));
    w->services.Pace = &w->services.HeadlessPace;
    w->services.Speech = &w->services.HeadlessSpeech;
    ExpectAConsistentSeason(league);
  }
  EXPECT_EQ(digests[0], digests[1]);
  EXPECT_EQ(digests[0], digests[2]);
}

// The window's clock after "Play All Games": tick after tick, each given time for its week,
// until the run stops.
void RunTheTicks(ScheduledGamesForm& form, World& w) {
  for (long tick = 0; tick <= kGames && w.completion.AutoplayNextReady == "Y"; ++tick)
    RunScheduledGamesTick(form, w, [] { return true; });
}

// A prompter that notes, at each question, how many games the league has on disk.
class DiskWatchingPrompter final : public Prompter {
 public:
  explicit DiskWatchingPrompter(std::string folder) : folder_(std::move(folder)) {}
  int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
    Seen.push_back({title, text, BoxFilesIn(ImageOf(folder_))});
    return MsgOk;
  }
  struct Question {
    std::string Title, Text;
    long Recorded;
  };
  std::vector<Question> Seen;

 private:
  std::string folder_;
};

// A game of a tick whose end cannot be written (its box file's name is taken by a folder): the
// person is told, and by then the game the tick played before it is on disk; the run stops
// with the failing game unplayed and no longer queued, and ends the season once the name is
// free.
TEST(GameEndCrash, WhatATickAsksThePersonFindsTheGamesBeforeItRecorded) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "CrashLeague"});
  fs::create_directory(league.LeagueFolder() + "BOX4.BOX");
  auto w = OpenSeeded(league);
  DiskWatchingPrompter prompter(league.LeagueFolder());
  w->services.Prompt = &prompter;
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  form.PlayAllCommand_Click();
  RunTheTicks(form, *w);
  ASSERT_EQ(prompter.Seen.size(), 1u);
  EXPECT_EQ(prompter.Seen[0].Title, "Game Not Recorded!");
  EXPECT_TRUE(prompter.Seen[0].Text.starts_with("The game was not recorded: cannot read \"" + league.LeagueFolder() +
                                                "BOX4.BOX\"")) << prompter.Seen[0].Text;
  EXPECT_EQ(prompter.Seen[0].Recorded, 3);
  EXPECT_EQ(w->services.Prompt, &prompter);
  EXPECT_EQ(PlayedInMemory(*w), 3);
  EXPECT_EQ(ReadScheduleGameRecord(*w, 3).Status.Get(), "P");
  EXPECT_EQ(ReadScheduleGameRecord(*w, 4).Status.Get(), "U");
  EXPECT_EQ(w->completion.AutoplayNextReady, "N");
  EXPECT_EQ(form.PlayingBox, -1);
  fs::remove(league.LeagueFolder() + "BOX4.BOX");
  form.PlayAllCommand_Click();
  RunTheTicks(form, *w);
  w->services.Prompt = &w->services.HeadlessPrompter;
  ExpectAConsistentSeason(league);
}

// A disk that is full when a tick's games are committed: the league's files are as the tick
// found them, and so is the program's memory of the tick's games (the schedule as its file
// holds it, the teams' records, the record book, the leaders as the tick found them), so
// nothing written later from memory records any part of them; the
// person is told once how many games were lost and why, the run stops (the disk refusing even
// the write in place that would unqueue them, they stay queued as SKED holds them), and once
// there is room they are played again and recorded once.
TEST(GameEndFailure, ATickWhoseCommitFailsLeavesItsGamesUnrecordedOnDiskAndInMemory) {
  const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "FullDisk"});
  auto w = OpenSeeded(league);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  form.PlayAllCommand_Click();
  RunScheduledGamesTick(form, *w, [] { return true; });  // the rest of the first week
  ASSERT_EQ(PlayedInMemory(*w), 2);
  const FolderImage before = ImageOf(league.Root());
  std::vector<TeamRecord> teamsBefore;
  for (int team = 1; team <= 4; ++team) teamsBefore.push_back(w->league.TeamHeaders[team]);
  const LeadersCacheRecord leadersBefore = w->completion.LeagueLeadersCache;
  const auto recordsBefore = std::make_unique<decltype(w->league.RecordsTable)>(w->league.RecordsTable);
  SetWriteFaultHook([](const char*) { return ENOSPC; });
  RunScheduledGamesTick(form, *w, [] { return true; });
  SetWriteFaultHook(nullptr);
  const auto& shown = w->services.HeadlessPrompter.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Game Not Recorded!");
  EXPECT_TRUE(shown[0].Text.starts_with("The last 2 games were not recorded: ")) << shown[0].Text;
  EXPECT_TRUE(shown[0].Text.ends_with("No space left on device.\r\n\r\nThe league is as it was before them; they can be "
                                      "played again."))
      << shown[0].Text;
  EXPECT_EQ(test::Differences(ImageOf(league.Root()), before), std::vector<std::string>{});
  EXPECT_EQ(PlayedInMemory(*w), 2);
  for (long g = 1; g <= kGames; ++g) {
    const ScheduleGameRecord held = ReadScheduleGameRecord(*w, g);
    EXPECT_EQ(w->league.Schedule[g].Status.Get(), held.Status.Get()) << g;
    EXPECT_EQ(w->league.Schedule[g].ScoreText.Get(), held.ScoreText.Get()) << g;
    EXPECT_EQ(w->league.Schedule[g].BoxScoreNumber, held.BoxScoreNumber) << g;
  }
  // What the games' ends keep in memory besides the schedule is as the tick found it.
  for (int team = 1; team <= 4; ++team)
    EXPECT_EQ(std::memcmp(&w->league.TeamHeaders[team], &teamsBefore[team - 1], sizeof(TeamRecord)), 0) << team;
  EXPECT_EQ(std::memcmp(&w->completion.LeagueLeadersCache, &leadersBefore, sizeof leadersBefore), 0);
  EXPECT_EQ(std::memcmp(&w->league.RecordsTable, recordsBefore.get(), sizeof *recordsBefore), 0);
  EXPECT_EQ(w->completion.AutoplayNextReady, "N");
  EXPECT_EQ(form.PlayingBox, -1);
  EXPECT_TRUE(form.GameBoxCommandsEnabled);
  EXPECT_EQ(w->services.Prompt, &w->services.HeadlessPrompter);
  form.PlayAllCommand_Click();
  RunTheTicks(form, *w);
  ExpectAConsistentSeason(league);
}

// ---- the window left while its saves fail ------------------------------------------------

// The leaders the window shows (every rank of every grid) and FbLeaders as the disk holds it.
using LeaderGrids = std::array<std::array<std::array<std::string, 3>, kLeaderRows>, kLeaderGrids>;

LeadersCacheRecord LeadersOnDisk(const std::string& folder) {
  const RecordFile file(folder + kLeadersCacheFileName, kLeadersCacheRecordLength, RecordFile::Mode::Read);
  return file.Read<LeadersCacheRecord>(1);
}

bool SameLeaders(const LeadersCacheRecord& a, const LeadersCacheRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int FailEveryWrite(const char*) { return ENOSPC; }
// A full disk as a file system has it: a file cannot be made (a replaced file's temporary
// one), a record written in place over bytes the file has still goes.
int FailNewFiles(const char* call) { return std::string_view(call) == "create" ? ENOSPC : 0; }

// The Scheduled Games window left with Cancel and then with its close box while what it saves
// cannot be written (a full disk, a damaged file of the league): the person is told what was not
// saved, the leaders of the week it played stay where the window reads them, the window opened
// again shows them, and once the cause is gone its Cancel saves them.
TEST(GameEndFailure, TheLeadersOfAWindowLeftWhileItsSavesFailAreShownAgainAndSavedLater) {
  enum class Cause { NoNewFile, NoWrite, DamagedRoster };
  struct Case {
    const char* Name;
    Cause Why;
    std::vector<std::string> Told;  // titles told by Cancel and by the close, in turn
  };
  const Case cases[] = {
      {"a disk where no file can be made", Cause::NoNewFile, {"Error", "Error"}},
      {"a disk that takes no write", Cause::NoWrite, {kLeadersNotSavedTitle, kLeadersNotSavedTitle}},
      {"a damaged roster file", Cause::DamagedRoster, {kDamagedFileTitle, kDamagedFileTitle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const test::LeagueFixture league({.Teams = 4, .LeagueFolderName = "FullDisk"});
    const std::string folder = league.LeagueFolder();
    auto w = OpenSeeded(league);
    ScriptedPrompter person;
    w->services.Prompt = &person;
    // What a command tells: its messages, and what it throws as the window's skin tells it.
    std::vector<std::string> told;
    const auto run = [&](const std::function<void()>& command) {
      const std::size_t before = person.Shown().size();
      try {
        command();
      } catch (const TitledError& e) {
        told.push_back(e.Title());
      } catch (const std::exception&) {
        told.push_back("Error");
      }
      for (std::size_t k = before; k < person.Shown().size(); ++k)
        if (person.Shown()[k].Text != kAllGamesPlayedText) told.push_back(person.Shown()[k].Title);
    };
    auto form = std::make_unique<ScheduledGamesForm>(*w);
    auto week = std::make_unique<ScheduledGamesWeek>(*form);
    form->Display = week.get();
    form->LaunchAutoplay();
    run([&] {
      form->PlayWeekCommand_Click();
      for (int tick = 0; tick < 100 && w->completion.AutoplayNextReady == "Y"; ++tick) form->Timer1_Timer();
    });
    ASSERT_EQ(told, std::vector<std::string>{});
    const LeaderGrids shown = week->Leaders;
    const LeadersCacheRecord leaders = w->completion.LeagueLeadersCache;
    ASSERT_FALSE(SameLeaders(leaders, LeadersOnDisk(folder))) << "the week's leaders are in the window alone";
    ASSERT_FALSE(shown[0][1][0].empty()) << "the rushing leader is shown";
    std::string roster, whole;
    if (c.Why == Cause::DamagedRoster) {
      roster = folder + "FB3.1";
      const std::vector<std::uint8_t> bytes = ReadWholeFile(roster);
      whole.assign(bytes.begin(), bytes.end());
      fs::resize_file(roster, 1000);
    }
    if (c.Why == Cause::NoNewFile) {
      // A coach letter of the next week changed in memory (a click on the week grid): the
      // schedule has to be saved, through a file of its own.
      form->Command4_Click();
      form->Grid_Click(1, 3);
      ASSERT_EQ(w->league.Schedule[w->windows.SkedGridGames[1]].VisitorCoach.Get(), "H");
      SetWriteFaultHook(&FailNewFiles);
    }
    if (c.Why == Cause::NoWrite) SetWriteFaultHook(&FailEveryWrite);
    run([&] { form->CancelCommand_Click(); });
    EXPECT_TRUE(form->Visible) << "a Cancel that cannot save leaves the window open";
    EXPECT_TRUE(form->Enabled);
    run([&] {
      form->Form_QueryUnload();
      form->Form_Unload();
    });
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(told, c.Told);
    // Opened again (the cause still there), the window shows the week's leaders.
    week.reset();
    form = std::make_unique<ScheduledGamesForm>(*w);
    week = std::make_unique<ScheduledGamesWeek>(*form);
    form->Display = week.get();
    form->LaunchAutoplay();
    EXPECT_EQ(week->Leaders, shown);
    // The cause gone, Cancel saves them.
    if (c.Why == Cause::DamagedRoster) std::ofstream(roster, std::ios::binary | std::ios::trunc) << whole;
    told.clear();
    run([&] { form->CancelCommand_Click(); });
    EXPECT_EQ(told, std::vector<std::string>{});
    EXPECT_FALSE(form->Visible);
    EXPECT_TRUE(SameLeaders(LeadersOnDisk(folder), leaders));
  }
}

}  // namespace
}  // namespace tf
