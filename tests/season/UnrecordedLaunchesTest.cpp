// A scheduled game that cannot be recorded (its end cannot be written, or its load fails), by
// every way the program launches one: the person is told once that it was not recorded, and
// the game is not left queued for the next run. Its record goes back to unplayed with the coach
// letters it had before the launch (a box's Play makes two computer coaches human, its Auto two
// human ones computer), so the next Play Week does not take it for a person's game; every other
// file of the league is as it was, and the run's other games keep the marks the run gave them.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Parks.h"
#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/SeasonFixture.h"
#include "game/loading/LoadTeam.h"
#include "game/settings/GameSetup.h"
#include "season/Brackets.h"
#include "season/GameGroup.h"
#include "season/GameLaunchers.h"
#include "season/ScheduledGames.h"
#include "season/ScheduledGamesWeek.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::FolderImage;
using test::ImageOf;

// The person at the preferences window of a game: the choices of each showing in turn (the last
// stands for the later ones), the speed Instant chosen there when asked. The game window shows
// when the launcher opens it.
class Person final : public HeadlessGameView {
 public:
  std::vector<GameSetupChoices> Setups{GameSetupChoices{}};
  bool ChoosesInstant = false;
  void ShowWindow(World& w, EngineWindow window) override {
    if (window == EngineWindow::GameScreen) w.screen.GameWindowShown = 1;
    if (window != EngineWindow::GameSetup) return;
    w.screen.GameSetupCancelled = 0;
    if (ChoosesInstant) w.program.BBsetup.CompVsCompSpeed = "INSTANT";
    ConfirmGameSetup(w, Setups[std::min(shown_++, Setups.size() - 1)]);
  }

 private:
  std::size_t shown_ = 0;
};

// One league and the Scheduled Games window open on it, its first week shown.
struct Window {
  explicit Window(const char* speed)
      : league({.Teams = 4, .LeagueFolderName = "NotRecorded"}), w(test::OpenSeasonLeague(league)), form(*w),
        week(form) {
    w->program.RandomGenerator.Seed(3);
    w->completion.FixedGameDate = "10-04-2026";
    w->program.BBsetup.CompVsCompSpeed = speed;
    w->services.View = &person;
    form.Display = &week;
    form.LaunchAutoplay();
    // The league as a played one stands: the schedule saved as the window's opening cleans up
    // its weekdays, and every team loaded once (the first load writes the team's game plan).
    SaveSchedule(*w);
    for (int team = 1; team <= 4; ++team) {
      w->scratch.LoopSide = 1;
      w->scratch.TeamNumber = team;
      w->sides[1].SideTeamNumber = team;
      LoadTeam(*w);
    }
  }
  int BoxOf(long game) const {
    for (int box = 0; box < kGameBoxes; ++box)
      if (form.BoxGame(box) == game) return box;
    return -1;
  }

  test::LeagueFixture league;
  std::unique_ptr<World> w;
  ScheduledGamesForm form;
  ScheduledGamesWeek week;
  Person person;
};

// The bracket's final between teams 3 and 4, seeded and paired, the bracket saved.
void SeedTheFinal(PlayoffBracketForm& bracket, World& w) {
  bracket.Form_Load();
  bracket.Form_Activate();
  w.league.PlayoffBrackets[1].SeedSlots[1] = 3;
  w.league.PlayoffBrackets[1].SeedSlots[9] = 4;
  bracket.PairingsCommand_Click();
  bracket.ReSeedCheck_Click(bracket.ReSeedCheck);
}

std::string Coaches(const ScheduleGameRecord& game) { return game.VisitorCoach.Get() + game.HomeCoach.Get(); }

// SKED's records with every queue mark "N" read as unplayed "U": the schedule as it stood
// before a run, whatever the run queued.
std::vector<ScheduleGameRecord> Unqueued(const World& w) {
  std::vector<ScheduleGameRecord> games;
  const ScheduleGameFile file(w, RecordFile::Mode::Read);
  for (long g = 1; g <= file.RecordCount(); ++g) {
    ScheduleGameRecord rec;
    file.Read(g, rec);
    if (rec.Status.Get() == "N") rec.Status = "U";
    games.push_back(rec);
  }
  return games;
}

bool SameRecords(const std::vector<ScheduleGameRecord>& a, const std::vector<ScheduleGameRecord>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ScheduleGameRecord)) == 0;
}

// What keeps the game from being recorded: its box file's name taken by a folder, the commit
// of the window's clock tick that played it failing at its first write (a disk found full), or
// the stadiums' file unreadable when the game is loaded.
enum class Spoil { BoxFileTaken, TickCommitFails, StadiumsUnreadable };

// The next commit to begin fails at its first write, once armed.
struct CommitFault {
  static inline bool Armed = false;
  static inline bool Failing = false;
  static void Watch(const char* what) {
    if (Armed && std::string_view(what) == "update begins") {
      Armed = false;
      Failing = true;
    }
  }
  static int Fail(const char*) {
    if (!Failing) return 0;
    Failing = false;
    return ENOSPC;
  }
};

TEST(GameNotRecorded, GoesBackUnqueuedWithItsCoachesWhicheverWayItWasLaunched) {
  struct Case {
    const char* Name;
    const char* Speed;        // the setup's computer-against-computer speed
    const char* Coaches;      // the first game's coach letters before the launch
    long Refused;             // the game not recorded
    Spoil How;
    std::function<void(Window&)> Setup;   // the person's answers
    std::function<void(Window&)> Launch;  // an error thrown here is told by the window's skin
  };
  const auto play = [](Window& x) { x.form.GamePlayCommand_Click(x.BoxOf(1)); };
  const auto playAllThenTicks = [](Window& x) {
    x.form.PlayAllCommand_Click();  // the first game, inside the click
    CommitFault::Armed = true;
    for (int tick = 0; tick < 20 && x.w->completion.AutoplayNextReady == "Y"; ++tick)
      RunScheduledGamesTick(x.form, *x.w, [] { return true; });
  };
  const Case cases[] = {
      {"a box's Play, Computer for both sides", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {}, play},
      {"a box's Play, Computer for both sides and the speed Instant", "REGULAR", "CC", 1, Spoil::BoxFileTaken,
       [](Window& x) { x.person.ChoosesInstant = true; }, play},
      {"a box's Auto", "INSTANT", "HC", 1, Spoil::BoxFileTaken, {},
       [](Window& x) { x.form.GameAutoCommand_Click(x.BoxOf(1)); }},
      {"a box's Play, the person's visitors zoomed to the last minute, then the computer's", "INSTANT", "HC", 1,
       Spoil::BoxFileTaken,
       [](Window& x) {
         x.person.Setups = {{.VisitorComputer = false, .HomeComputer = true, .ZoomEntry = 13}, GameSetupChoices{}};
       },
       play},
      {"a box's Play, its load refused", "INSTANT", "CC", 1, Spoil::StadiumsUnreadable, {}, play},
      {"Play Week", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {}, [](Window& x) { x.form.PlayWeekCommand_Click(); }},
      {"Play All Games", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {}, [](Window& x) { x.form.PlayAllCommand_Click(); }},
      {"Play Through Week", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {},
       [](Window& x) { x.form.PlayThroughWeekCommand_Click(); }},
      {"the team list", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {},
       [](Window& x) {
         x.w->services.HeadlessPrompter.Expect(MsgYes);  // "Play All ... Games?"
         x.form.SelectTeamList_Click(0);
       }},
      {"Play All Games, its second game by the window's clock", "INSTANT", "CC", 2, Spoil::BoxFileTaken, {},
       playAllThenTicks},
      {"Play All Games, the clock's tick whose commit fails", "INSTANT", "CC", 2, Spoil::TickCommitFails, {},
       playAllThenTicks},
      {"the main window's upcoming games", "INSTANT", "CC", 1, Spoil::BoxFileTaken, {},
       [](Window& x) { LaunchUpcomingGame(*x.w, 1, [] { return true; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Window x(c.Speed);
    World& w = *x.w;
    ScheduleGameRecord& first = w.league.Schedule[1];
    first.VisitorCoach = std::string(1, c.Coaches[0]);
    first.HomeCoach = std::string(1, c.Coaches[1]);
    SaveSchedule(w);
    if (c.Setup) c.Setup(x);
    const std::string parks = w.program.ProgramFolder + kParksFileName;
    switch (c.How) {
      case Spoil::BoxFileTaken:
        fs::create_directory(x.league.LeagueFolder() + "BOX" + std::to_string(c.Refused) + ".BOX");
        break;
      case Spoil::TickCommitFails:
        SetCrashPointHook(&CommitFault::Watch);
        SetWriteFaultHook(&CommitFault::Fail);
        break;
      case Spoil::StadiumsUnreadable:
        fs::rename(parks, parks + ".kept");
        fs::create_directory(parks);
        break;
    }
    const ScheduleGameRecord before = ReadScheduleGameRecord(w, c.Refused);
    const std::vector<ScheduleGameRecord> schedule = Unqueued(w);
    std::vector<std::string> told;
    try {
      c.Launch(x);
    } catch (const TitledError& e) {
      told.push_back(e.Title());
    }
    SetCrashPointHook(nullptr);
    SetWriteFaultHook(nullptr);
    CommitFault::Armed = CommitFault::Failing = false;
    if (c.How == Spoil::StadiumsUnreadable) {
      fs::remove(parks);
      fs::rename(parks + ".kept", parks);
    }
    for (const ScriptedPrompter::Seen& seen : w.services.HeadlessPrompter.Shown())
      if (seen.Title == "Game Not Recorded!") told.push_back(seen.Title);
    EXPECT_EQ(told, std::vector<std::string>{"Game Not Recorded!"});
    // The game is as it was before its launch, on disk and in memory.
    const ScheduleGameRecord after = ReadScheduleGameRecord(w, c.Refused);
    EXPECT_EQ(after.Status.Get(), "U");
    EXPECT_EQ(Coaches(after), Coaches(before));
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&w.league.Schedule[c.Refused], &after, sizeof after), 0);
    // The games before it were recorded; the rest kept what the run gave them.
    for (long g = 1; g < c.Refused; ++g) EXPECT_EQ(ReadScheduleGameRecord(w, g).Status.Get(), "P") << g;
    if (c.Refused == 1) {
      EXPECT_TRUE(SameRecords(Unqueued(w), schedule));
    }
  }
}

// The refusal of a scheduled game's launch leaves the rest of the league byte for byte as it
// was: a box's Play with two computer coaches (whose letters the Play changed and saved) and a
// playoff bracket's game (the bracket saved before the game) change no file at all.
TEST(GameNotRecorded, LeavesEveryFileOfTheLeagueAsItWas) {
  struct Case {
    const char* Name;
    std::function<void(Window&, PlayoffBracketForm&)> Ready;
    std::function<void(Window&, PlayoffBracketForm&)> Launch;
  };
  const Case cases[] = {
      {"a box's Play, Computer for both sides", {},
       [](Window& x, PlayoffBracketForm&) { x.form.GamePlayCommand_Click(x.BoxOf(1)); }},
      {"a playoff bracket's game", [](Window& x, PlayoffBracketForm& b) { SeedTheFinal(b, *x.w); },
       [](Window&, PlayoffBracketForm& b) { b.GameCommand_Click(15); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Window x("INSTANT");
    PlayoffBracketForm bracket(*x.w);
    if (c.Ready) c.Ready(x, bracket);
    fs::create_directory(x.league.LeagueFolder() + "BOX1.BOX");
    const FolderImage before = ImageOf(x.league.Root());
    std::vector<std::string> told;
    try {
      c.Launch(x, bracket);
    } catch (const TitledError& e) {
      told.push_back(e.Title());
    }
    for (const ScriptedPrompter::Seen& seen : x.w->services.HeadlessPrompter.Shown()) told.push_back(seen.Title);
    EXPECT_EQ(told, std::vector<std::string>{"Game Not Recorded!"});
    EXPECT_EQ(test::Differences(ImageOf(x.league.Root()), before), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tf
