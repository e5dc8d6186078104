// League files damaged from outside between two games (cut short, deleted): a file the league
// cannot do without is told by name when the league opens or the team loads, the game that
// needs it is refused, and nothing is written over it; a file the league may do without (its
// records read as zeros, its loader makes the defaults) stays as it is and the game plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DamagedFiles.h"
#include "data/ScheduleFiles.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "PreGameAnswers.h"
#include "season/ScheduledGames.h"
#include "season/ScheduledGamesWeek.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::FolderImage;
using test::ImageOf;

enum class When { Opening, BetweenGames };

struct Damage {
  std::string File;        // in the league folder; "setup": the program folder's setup file
  long CutTo;              // bytes left; -1: deleted
  When Moment;             // damaged before the league opens, or with the window open
  bool Told;               // told by name and the file kept
  bool Refused = true;     // with it told, the game refused (a damaged setup leaves the
                           // league's games to play with the default preferences)
};

std::string Show(const Damage& c) {
  return c.File + (c.CutTo < 0 ? " deleted" : " cut to " + std::to_string(c.CutTo)) +
         (c.Moment == When::Opening ? " before the opening" : " between two games");
}

std::string Bytes(const std::string& path) {
  if (!fs::exists(path)) return "<none>";
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

class DamagedLeagueFiles : public ::testing::Test {
 protected:
  // A league whose first game is recorded, as the window leaves it.
  static void SetUpTestSuite() {
    league_ = new test::LeagueFixture({.Teams = 4, .LeagueFolderName = "DamagedLeague"});
    auto w = Open(nullptr);
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    form.PlayAllCommand_Click();
    form.CancelCommand_Click();
    played_ = new FolderImage(ImageOf(league_->Root()));
  }
  static void TearDownTestSuite() {
    delete played_;
    delete league_;
  }

  static std::unique_ptr<World> Open(Prompter* person) {
    auto w = league_->MakeWorld();
    if (person != nullptr) w->services.Prompt = person;
    test::OpenForInstantGames(*w);
    w->program.RandomGenerator.Seed(3);
    w->completion.FixedGameDate = "10-04-2026";
    return w;
  }

  static test::LeagueFixture* league_;
  static FolderImage* played_;
};

test::LeagueFixture* DamagedLeagueFiles::league_ = nullptr;
FolderImage* DamagedLeagueFiles::played_ = nullptr;

TEST_F(DamagedLeagueFiles, AreToldByNameRefusedAndNeverWrittenOver) {
  const std::string folder = league_->LeagueFolder();
  // The game the window plays next, and the roster file of its home team.
  test::PutImage(league_->Root(), *played_);
  std::string roster;
  {
    auto w = Open(nullptr);
    long next = 1;
    while (ReadScheduleGameRecord(*w, next).Status.Get() == "P") ++next;
    roster = "FB3." + std::to_string(ReadScheduleGameRecord(*w, next).HomeTeam);
  }
  // Cut lengths within each file of this league (4 teams, 6 games, the first played): the roster
  // keeps 10 of its 800 records, TEAMS two teams and part of a third, TEAMMISC one, SKED two
  // games and part of a third, SKED2 half the played game's companion, CITY two names.
  const Damage cases[] = {
      {roster, 1000, When::Opening, true},       {roster, -1, When::Opening, true},
      {roster, 1000, When::BetweenGames, true},  {roster, -1, When::BetweenGames, true},
      {"TEAMS", 1000, When::Opening, true},      {"TEAMS", -1, When::Opening, true},
      {"TEAMMISC", 1000, When::Opening, true},   {"TEAMMISC", -1, When::Opening, true},
      {"SKED", 1000, When::Opening, true},       {"SKED", -1, When::Opening, true},
      {"SKED2", 5000, When::Opening, true},      {"SKED2", -1, When::Opening, true},
      {"CITY", 30, When::Opening, true},        {"CITY", -1, When::Opening, true},
      {"FbRules", 1000, When::Opening, true},    {"FbRules", -1, When::Opening, true},
      {"setup", 1000, When::Opening, true, false},
      // Files the league may do without: a first start has no setup; the game highs, the big
      // games and the score lines' neighbours read as zeros where they end.
      {"setup", -1, When::Opening, false},       {"FbGameData", 1000, When::Opening, false},
      {"FbGameData", -1, When::Opening, false},  {"BIGGAME", -1, When::Opening, false},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(Show(c));
    test::PutImage(league_->Root(), *played_);
    const std::string path = c.File == "setup" ? league_->ProgramFolder() + "FbSetup2023.dat" : folder + c.File;
    const auto damage = [&] {
      if (c.CutTo < 0) fs::remove(path);
      else fs::resize_file(path, static_cast<std::uintmax_t>(c.CutTo));
    };
    ScriptedPrompter person;
    std::unique_ptr<World> w;
    std::optional<ScheduledGamesForm> form;
    // What the window's caller tells of a command that fails.
    std::vector<std::string> refused;
    const auto run = [&](const std::function<void()>& command) {
      try {
        command();
      } catch (const IoError& e) {
        refused.push_back(e.what());
      }
    };
    if (c.Moment == When::Opening) damage();
    const FolderImage before = ImageOf(folder);
    w = Open(&person);
    form.emplace(*w);
    run([&] { form->LaunchAutoplay(); });
    if (c.Moment == When::BetweenGames) damage();
    const std::string damaged = Bytes(path);
    run([&] { form->PlayAllCommand_Click(); });
    std::vector<std::string> told;
    for (const ScriptedPrompter::Seen& seen : person.Shown())
      if (seen.Title == kDamagedFileTitle) told.push_back(seen.Text);
    const std::uintmax_t scores = fs::file_size(folder + "SCORES");
    if (!c.Told) {
      EXPECT_EQ(told, std::vector<std::string>{});
      EXPECT_EQ(refused, std::vector<std::string>{});
      EXPECT_EQ(scores, 160u);  // the second game recorded
      continue;
    }
    // Told when the league opens or the team loads, and again by the window's command that it
    // refuses (its check before it writes finds the file first); nothing else is thrown at the
    // window's caller.
    const std::size_t times = c.Refused && c.Moment == When::Opening ? 2 : 1;
    EXPECT_EQ(told, std::vector<std::string>(times, DamagedFileText(path)));
    EXPECT_EQ(refused, std::vector<std::string>{});
    EXPECT_EQ(scores, c.Refused ? 80u : 160u);  // the first game only, or the second too
    EXPECT_EQ(Bytes(path), damaged);
    if (!c.Refused) continue;
    if (c.Moment == When::Opening) {
      EXPECT_EQ(test::Differences(ImageOf(folder), before), std::vector<std::string>{});
    }
    // The file restored from a backup: the game plays and is recorded, in the window still
    // open (the team loads whole again) or after the league opens again.
    const std::string whole = played_->at(fs::relative(path, league_->Root()).string());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    if (c.Moment == When::Opening) {
      form.reset();
      w = Open(&person);
      form.emplace(*w);
      form->LaunchAutoplay();
    }
    form->PlayAllCommand_Click();
    EXPECT_EQ(fs::file_size(folder + "SCORES"), 160u);
  }
}

// The Scheduled Games window kept open while a file of the league is damaged and put back: each
// of its commands that writes into the league checks the league's files first, so damage made
// before the window opened or while it shows refuses the command (told by name, nothing written,
// the window the person's), and once the file is back the same command works without the window
// being closed: Auto plays its game (one the damaged team is not in), Play Week the week's game,
// Play All the season's five, and Cancel leaves the window with the league as it was (a schedule
// read while a file was damaged is read again first, not written back).
enum class Command { Auto, PlayWeek, PlayAll, Cancel };

TEST_F(DamagedLeagueFiles, TheWindowsCommandsWorkAgainOnceTheFileIsPutBack) {
  const std::string folder = league_->LeagueFolder();
  test::PutImage(league_->Root(), *played_);
  // The next game (of week 1) and a team it does not have: that team's roster is damaged.
  std::string roster;
  long next = 0;
  {
    auto w = Open(nullptr);
    next = 1;
    while (ReadScheduleGameRecord(*w, next).Status.Get() == "P") ++next;
    const ScheduleGameRecord game = ReadScheduleGameRecord(*w, next);
    int other = 1;
    while (other == game.VisitorTeam || other == game.HomeTeam) ++other;
    roster = "FB3." + std::to_string(other);
  }
  ASSERT_EQ(next, 2);
  struct Case {
    std::string File;
    long CutTo;    // bytes left; -1: deleted
    When Moment;
    bool Boxes;    // the window shows the week's boxes while the file is damaged
  };
  // Damaged before the opening, the league opens with none of its teams, and the window with
  // no game box.
  const Case cases[] = {
      {roster, 1000, When::Opening, false},       {roster, 1000, When::BetweenGames, true},
      {roster, -1, When::Opening, false},         {roster, -1, When::BetweenGames, true},
      {"SKED", 1000, When::Opening, false},       {"SKED", 1000, When::BetweenGames, true},
      {"SKED2", 5000, When::Opening, false},      {"SKED2", 5000, When::BetweenGames, true},
      {"TEAMS", 1000, When::Opening, false},      {"TEAMS", 1000, When::BetweenGames, true},
      {"CITY", 30, When::Opening, false},         {"CITY", 30, When::BetweenGames, true},
  };
  const Command commands[] = {Command::Auto, Command::PlayWeek, Command::PlayAll, Command::Cancel};
  const char* const names[] = {"Auto", "Play Week", "Play All Games", "Cancel"};
  const FolderImage whole = ImageOf(folder);
  for (const Case& c : cases) {
    for (const Command command : commands) {
      if (command == Command::Auto && !c.Boxes) continue;  // no box to press
      const Damage d{c.File, c.CutTo, c.Moment, true};
      SCOPED_TRACE(Show(d) + ", " + names[static_cast<int>(command)]);
      test::PutImage(league_->Root(), *played_);
      const std::string path = folder + c.File;
      const auto damage = [&] {
        if (c.CutTo < 0) fs::remove(path);
        else fs::resize_file(path, static_cast<std::uintmax_t>(c.CutTo));
      };
      ScriptedPrompter person;
      if (c.Moment == When::Opening) damage();
      auto w = Open(&person);
      ScheduledGamesForm form(*w);
      ScheduledGamesWeek week(form);
      form.Display = &week;
      form.LaunchAutoplay();
      if (c.Moment == When::BetweenGames) damage();
      // The box showing the next game (the week shown is its week).
      int box = -1;
      for (int b = 0; b < kGameBoxes; ++b)
        if (form.BoxGame(b) == next) box = b;
      ASSERT_EQ(box >= 0, c.Boxes);
      std::vector<std::string> thrown;
      const auto press = [&] {
        try {
          switch (command) {
            case Command::Auto: form.GameAutoCommand_Click(box); break;
            case Command::PlayWeek: form.PlayWeekCommand_Click(); break;
            case Command::PlayAll: form.PlayAllCommand_Click(); break;
            case Command::Cancel: form.CancelCommand_Click(); break;
          }
          for (int tick = 0; tick < 100 && w->completion.AutoplayNextReady == "Y"; ++tick) form.Timer1_Timer();
        } catch (const std::exception& e) {
          thrown.push_back(e.what());
        }
      };
      const std::size_t toldBefore = person.Shown().size();
      const FolderImage damaged = ImageOf(folder);
      press();
      std::vector<std::string> told;
      for (std::size_t k = toldBefore; k < person.Shown().size(); ++k)
        told.push_back(person.Shown()[k].Title + ": " + person.Shown()[k].Text);
      EXPECT_EQ(told, std::vector<std::string>{std::string(kDamagedFileTitle) + ": " + DamagedFileText(path)});
      EXPECT_EQ(thrown, std::vector<std::string>{});
      EXPECT_EQ(test::Differences(ImageOf(folder), damaged), std::vector<std::string>{});
      EXPECT_TRUE(form.Visible);
      EXPECT_TRUE(form.Enabled && form.Frame1Enabled && form.GameBoxCommandsEnabled);

      // The file put back, the same command again in the window still open.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.at(c.File);
      const std::size_t toldThen = person.Shown().size();
      press();
      told.clear();
      for (std::size_t k = toldThen; k < person.Shown().size(); ++k) told.push_back(person.Shown()[k].Text);
      EXPECT_EQ(thrown, std::vector<std::string>{});
      const std::vector<std::string> endOfRun{kAllGamesPlayedText};
      long played = 0;
      for (long g = 1; g <= 6; ++g) played += ReadScheduleGameRecord(*w, g).Status.Get() == "P";
      switch (command) {
        case Command::Auto:
          EXPECT_EQ(told, std::vector<std::string>{});
          EXPECT_EQ(ReadScheduleGameRecord(*w, next).Status.Get(), "P");
          EXPECT_EQ(played, 2);
          break;
        case Command::PlayWeek:
          EXPECT_EQ(told, endOfRun);
          EXPECT_EQ(ReadScheduleGameRecord(*w, next).Status.Get(), "P");
          EXPECT_EQ(played, 2);
          break;
        case Command::PlayAll:
          EXPECT_EQ(told, endOfRun);
          EXPECT_EQ(played, 6);
          break;
        case Command::Cancel:
          EXPECT_EQ(told, std::vector<std::string>{});
          EXPECT_FALSE(form.Visible);
          EXPECT_EQ(test::Differences(ImageOf(folder), whole), std::vector<std::string>{});
          break;
      }
      EXPECT_EQ(fs::file_size(folder + "SCORES"), static_cast<std::uintmax_t>(80 * played));
    }
  }
}

// Every command of the Scheduled Games window that writes into the league, or opens a window
// that does, checks the league's files first: with a roster damaged while the window shows (a
// team not in the week's next game), each is told the file by name once, writes nothing and
// opens nothing; the commands that stop a run or leave the window (Pause, Exit, the close) still
// do so, saving nothing. (Play Through Week without its check played the week over the damaged
// file and wrote 17 files.)
TEST_F(DamagedLeagueFiles, EveryCommandThatWritesChecksTheLeaguesFilesFirst) {
  struct Case {
    const char* Name;
    std::function<void(ScheduledGamesForm&, int played, int next)> Ready;  // before the damage
    std::function<void(ScheduledGamesForm&, int played, int next)> Command;
    bool Leaves = false;  // the window goes all the same
  };
  const Case cases[] = {
      {"Play All Games", {}, [](ScheduledGamesForm& f, int, int) { f.PlayAllCommand_Click(); }},
      {"Play Week", {}, [](ScheduledGamesForm& f, int, int) { f.PlayWeekCommand_Click(); }},
      {"Play Through Week", {}, [](ScheduledGamesForm& f, int, int) { f.PlayThroughWeekCommand_Click(); }},
      {"the team list", {}, [](ScheduledGamesForm& f, int, int) { f.SelectTeamList_Click(0); }},
      {"a box's Play", {}, [](ScheduledGamesForm& f, int, int next) { f.GamePlayCommand_Click(next); }},
      {"a box's Auto", {}, [](ScheduledGamesForm& f, int, int next) { f.GameAutoCommand_Click(next); }},
      {"a box's Box", {}, [](ScheduledGamesForm& f, int played, int) { f.GameBoxCommand_Click(played); }},
      {"a box's visitor coach", {}, [](ScheduledGamesForm& f, int, int next) { f.VisitorGameCoachCommand_Click(next); }},
      {"a box's home coach", {}, [](ScheduledGamesForm& f, int, int next) { f.HomeGameCoachCommand_Click(next); }},
      {"the grid's box score", {}, [](ScheduledGamesForm& f, int played, int) { f.Grid_Click(played + 1, 4); }},
      {"Ten Minute Ticker", {}, [](ScheduledGamesForm& f, int, int) { f.TenMinuteTickerMenu_Click(); }},
      {"Rules", {}, [](ScheduledGamesForm& f, int, int) { f.AutoskedRulesMenu_Click(); }},
      {"Set All Coaches To Computer", [](ScheduledGamesForm& f, int, int next) { f.HomeGameCoachCommand_Click(next); },
       [](ScheduledGamesForm& f, int, int) { f.SetAllCoachesToComputer_Click(); }},
      {"Set All Coaches To Human", {}, [](ScheduledGamesForm& f, int, int) { f.SetAllCoachesToHuman_Click(); }},
      {"the Live page's Box", {}, [](ScheduledGamesForm& f, int, int) { f.BoxCommand_Click(); }},
      {"Cancel", {}, [](ScheduledGamesForm& f, int, int) { f.CancelCommand_Click(); }},
      {"Pause", {}, [](ScheduledGamesForm& f, int, int) { f.PauseCommand_Click(); }},
      {"Exit", {}, [](ScheduledGamesForm& f, int, int) { f.ExitCommand_Click(); }, true},
      {"the window's close", {}, [](ScheduledGamesForm& f, int, int) { f.Form_QueryUnload(); }},
  };
  const std::string folder = league_->LeagueFolder();
  test::PutImage(league_->Root(), *played_);
  // The week's played game and its next, and a team the next does not have.
  long next = 1;
  std::string roster;
  {
    auto w = Open(nullptr);
    while (ReadScheduleGameRecord(*w, next).Status.Get() == "P") ++next;
    const ScheduleGameRecord game = ReadScheduleGameRecord(*w, next);
    int other = 1;
    while (other == game.VisitorTeam || other == game.HomeTeam) ++other;
    roster = folder + "FB3." + std::to_string(other);
  }
  ASSERT_EQ(next, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::PutImage(league_->Root(), *played_);
    ScriptedPrompter person;
    auto w = Open(&person);
    test::PreGameAnswers view;
    w->services.View = &view;
    int rulesOpened = 0;
    w->services.Windows.Register(FormId::RULESMENU, [&rulesOpened](World&) { ++rulesOpened; });
    ScheduledGamesForm form(*w);
    ScheduledGamesWeek week(form);
    form.Display = &week;
    form.LaunchAutoplay();
    int played = -1, box = -1;
    for (int b = 0; b < kGameBoxes; ++b) {
      if (form.BoxGame(b) == next - 1) played = b;
      if (form.BoxGame(b) == next) box = b;
    }
    ASSERT_GE(played, 0);
    ASSERT_GE(box, 0);
    if (c.Ready) c.Ready(form, played, box);
    fs::resize_file(roster, 1000);
    const FolderImage damaged = ImageOf(league_->Root());
    const std::size_t toldBefore = person.Shown().size();
    std::vector<std::string> thrown;
    try {
      c.Command(form, played, box);
    } catch (const std::exception& e) {
      thrown.push_back(e.what());
    }
    std::vector<std::string> told;
    for (std::size_t k = toldBefore; k < person.Shown().size(); ++k)
      told.push_back(person.Shown()[k].Title + ": " + person.Shown()[k].Text);
    EXPECT_EQ(told, std::vector<std::string>{std::string(kDamagedFileTitle) + ": " + DamagedFileText(roster)});
    EXPECT_EQ(thrown, std::vector<std::string>{});
    EXPECT_EQ(test::Differences(ImageOf(league_->Root()), damaged), std::vector<std::string>{});
    EXPECT_EQ(rulesOpened, 0);
    EXPECT_EQ(view.Shown, std::vector<EngineWindow>{});
    EXPECT_EQ(form.Visible, !c.Leaves);
    EXPECT_TRUE(form.Frame1Enabled && form.GameBoxCommandsEnabled);
  }
}

}  // namespace
}  // namespace tf
