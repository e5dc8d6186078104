// A game saved part-way and resumed in a fresh world ends as the same game played through: the
// visitor is coached by a person who has the computer call each of his plays (the game is
// saved as it is played), the person leaves the game between plays through the game window's
// exit, and the saved files are taken up again by the resume command, the random source with
// them.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/SituationSaves.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "game/gamescreen/films/SavedGames.h"
#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "season/ResumeGame.h"
#include "season/ScheduledGames.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::uint64_t kResumeSeed = 7;
constexpr int kLeaveAfterPlays = 91;  // about half of the seeded game's plays

bool ScrimmageBox(const LongCode& situation) {
  return situation == "OFFENSE" || situation == "DEFENSE" || situation == "EXTRAPOINTOFFENSE" ||
         situation == "EXTRAPOINTDEFENSE";
}

// Where the person leaves the game: at the first of his scrimmage boxes at which this holds.
using LeavePoint = std::function<bool(const World&)>;

// At his offence's box once the film holds this many plays.
LeavePoint AfterPlays(int plays) {
  return [plays](const World& w) { return w.game.GameSituation == "OFFENSE" && w.game.FilmRecordCount >= plays; };
}

// At his offence's or defence's box with at most this many seconds of the fourth quarter left.
LeavePoint InTheLastSeconds(double seconds) {
  return [seconds](const World& w) {
    const LongCode& box = w.game.GameSituation;
    return (box == "OFFENSE" || box == "DEFENSE") && w.play.Quarter == 4 && w.game.QuarterSecondsLeft <= seconds;
  };
}

// The game window's loop with the person's answers: the pre-game buttons, the computer's call
// for each of his scrimmage plays, Continue in the audible box, No to the defence's timeout and
// the first button of each special-teams box. It ends with the game, or between plays at the
// first scrimmage box at which `leave` holds (none: never).
// `form`: the game window the game shows in; each answer then runs inside the window's
// procedures, as its buttons run them.
void PlayOn(World& w, const LeavePoint& leave = {}, GameForm* form = nullptr) {
  const auto run = [form](const std::function<void()>& step) {
    if (form != nullptr) form->Offense.RunGame(step);  // the window's RunGame, as its panels hold it
    else step();
  };
  for (long step = 0; w.game.GameSituation != "GAMEDONE"; ++step) {
    if (step > 20000) Fault(fmt::format("the game did not end: \"{}\"", w.game.GameSituation.Text()));
    LongCode& situation = w.game.GameSituation;
    if (situation == "GAMESTART-1") {
      situation = "GAMESTART-2";
      run([&] { SetPlayBox(w); });
    } else if (situation == "GAMESTART-2") {
      situation = "COINTOSS";
      run([&] { SetPlayBox(w); });
    } else if (situation == "COINTOSS") {
      run([&] {
        DispatchCalledPlay(w);
        SetPlayBox(w);
      });
    } else if (ScrimmageBox(situation)) {
      if (leave && leave(w)) return;
      run([&] { ComputerCall(w); });
    } else if (situation == "OFFENSE-AUDIBLE") {
      run([&] { KeepOriginalCallAtTheLine(w); });
    } else if (situation == "DEFENSE-TIME-OPTION") {
      w.game.DefenseTimeoutCall = "N";
      run([&] {
        PlayCallingBoxDefenseTimeOption(w);
        SetPlayBox(w);
      });
    } else {
      w.game.SpecialTeamsChoice = 1;
      run([&] { DispatchCalledPlay(w); });
    }
  }
}

void StartGame(test::HeadlessGame& game, std::uint64_t seed = kResumeSeed) {
  game.Prepare(seed);
  game.World().sides[1].SideCoachType = "H";
  SetPlayBox(game.World());
}

// The game taken up again stands where the person left it: the score, the clock, the down and
// the ball, the timeouts, the film and summary so far, every player's game line, energy and
// plays out, and the sides' totals; and it plays on to its end.
TEST(ResumeWholeGame, SavedMidwayGoesOnFromTheSameMoment) {
  const test::LeagueFixture league;
  test::HeadlessGame left(league, {.Seed = kResumeSeed, .DisplayOn = true});
  StartGame(left);
  World& l = left.World();
  PlayOn(l, AfterPlays(kLeaveAfterPlays));
  ASSERT_EQ(l.game.GameSituation, "OFFENSE");  // precondition: the person's box, between plays
  l.game.SituationSaveKind.clear();
  const std::string saved = SituationFileName(l, "");
  SaveSituation(l);

  // A fresh world takes it up; the game window's activation brings the person's box up again.
  test::HeadlessGame fresh(league, {.Seed = 99});
  World& r = fresh.World();
  HeadlessGameView view;
  r.services.View = &view;
  r.program.BBsetup.CompVsCompSpeed = "REGULAR";
  ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
  r.game.ResumedGame = "N";
  SetPlayCallingControls(r);
  SetPlayBox(r);
  TakeUpResumedBox(r);

  EXPECT_EQ(r.game.GameSituation, "OFFENSE");
  EXPECT_EQ(r.play.Quarter, l.play.Quarter);
  EXPECT_EQ(r.game.QuarterSecondsLeft, l.game.QuarterSecondsLeft);
  EXPECT_EQ(r.game.Score[1], l.game.Score[1]);
  EXPECT_EQ(r.game.Score[2], l.game.Score[2]);
  EXPECT_EQ(r.play.Down, l.play.Down);
  EXPECT_EQ(r.play.YardsToGo, l.play.YardsToGo);
  EXPECT_EQ(r.play.YardsToGoal, l.play.YardsToGoal);
  EXPECT_EQ(r.play.OffenseSide, l.play.OffenseSide);
  EXPECT_EQ(r.game.TimeoutsLeft[1], l.game.TimeoutsLeft[1]);
  EXPECT_EQ(r.game.TimeoutsLeft[2], l.game.TimeoutsLeft[2]);
  ASSERT_EQ(r.game.FilmRecordCount, l.game.FilmRecordCount);
  for (int n = 1; n <= l.game.FilmRecordCount; ++n)
    EXPECT_EQ(std::memcmp(&r.game.PlayLog[n], &l.game.PlayLog[n], sizeof(PlayLogRecord)), 0) << "film record " << n;
  ASSERT_EQ(r.game.SummaryLineCount, l.game.SummaryLineCount);
  for (int m = 1; m <= l.game.SummaryLineCount; ++m)
    EXPECT_EQ(std::memcmp(&r.game.PlaySummaryLines[m], &l.game.PlaySummaryLines[m], sizeof(PlaySummaryRecord)), 0)
        << "summary line " << m;
  for (int side = 1; side <= 2; ++side) {
    const Side& rs = r.sides[side];
    const Side& ls = l.sides[side];
    EXPECT_EQ(rs.RushAttemptsToday, ls.RushAttemptsToday) << side;
    EXPECT_EQ(rs.TeamRushYards, ls.TeamRushYards) << side;
    EXPECT_EQ(rs.PassAttemptsToday, ls.PassAttemptsToday) << side;
    EXPECT_EQ(rs.PassCompletionsToday, ls.PassCompletionsToday) << side;
    EXPECT_EQ(rs.PassYardsToday, ls.PassYardsToday) << side;
    EXPECT_EQ(rs.FirstDownsToday, ls.FirstDownsToday) << side;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      StatLine resumed = rs.StatLines[3][slot];
      StatLine game = ls.StatLines[3][slot];
      for (StatLine* line : {&resumed, &game})
        if (line->GameInjuryKind.GetRightTrimmed().empty()) line->GameInjuryKind = " ";
      EXPECT_EQ(std::memcmp(&resumed, &game, sizeof(StatLine)), 0) << side << " " << slot;
      EXPECT_EQ(r.play.Energy[side][slot], l.play.Energy[side][slot]) << side << " " << slot;
      EXPECT_EQ(r.play.PlaysOut[side][slot], l.play.PlaysOut[side][slot]) << side << " " << slot;
    }
  }

  PlayOn(r);
  EXPECT_EQ(r.game.GameSituation, "GAMEDONE");
}

// What a game leaves at its end that a person sees: the score, the film, the play list and the
// box score's lines (the sides' totals and every player's game line).
struct GameEnd {
  int Visitor = 0;
  int Home = 0;
  int Quarter = 0;
  std::vector<PlayLogRecord> Film;
  std::vector<PlaySummaryRecord> PlayList;
  std::vector<long> Totals;
  std::vector<StatLine> Lines;
};

GameEnd EndOf(const World& w) {
  GameEnd e;
  e.Visitor = w.game.Score[1];
  e.Home = w.game.Score[2];
  e.Quarter = w.play.Quarter;
  for (int n = 1; n <= w.game.FilmRecordCount; ++n) e.Film.push_back(w.game.PlayLog[n]);
  for (int m = 1; m <= w.game.SummaryLineCount; ++m) e.PlayList.push_back(w.game.PlaySummaryLines[m]);
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    for (long t : {s.RushAttemptsToday, s.TeamRushYards, s.PassAttemptsToday, s.PassCompletionsToday, s.PassYardsToday,
                   s.FirstDownsToday})
      e.Totals.push_back(t);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) e.Lines.push_back(s.StatLines[3][slot]);
  }
  return e;
}

// The first difference between two games' ends, or "" when they are the same game.
std::string FirstDifference(const GameEnd& a, const GameEnd& b) {
  if (a.Visitor != b.Visitor || a.Home != b.Home || a.Quarter != b.Quarter)
    return fmt::format("score {}-{} (quarter {}) against {}-{} (quarter {})", a.Visitor, a.Home, a.Quarter, b.Visitor,
                       b.Home, b.Quarter);
  for (std::size_t n = 0; n < std::min(a.Film.size(), b.Film.size()); ++n)
    if (std::memcmp(&a.Film[n], &b.Film[n], sizeof(PlayLogRecord)) != 0) return fmt::format("film record {}", n + 1);
  if (a.Film.size() != b.Film.size()) return fmt::format("{} plays against {}", a.Film.size(), b.Film.size());
  for (std::size_t m = 0; m < std::min(a.PlayList.size(), b.PlayList.size()); ++m)
    if (std::memcmp(&a.PlayList[m], &b.PlayList[m], sizeof(PlaySummaryRecord)) != 0)
      return fmt::format("play list entry {}", m + 1);
  if (a.PlayList.size() != b.PlayList.size()) return "the play list's length";
  if (a.Totals != b.Totals) return "the sides' totals";
  for (std::size_t k = 0; k < a.Lines.size(); ++k)
    if (std::memcmp(&a.Lines[k], &b.Lines[k], sizeof(StatLine)) != 0)
      return fmt::format("side {} player {}", k / kPlayersPerTeam + 1, k % kPlayersPerTeam + 1);
  return "";
}

// The same game left and taken up again: played to the first of the person's boxes at which
// `leave` holds, saved there as the game window's exit saves it, resumed from the saved files in a
// fresh world (another seed) with the window's first activation, and played to its end.
GameEnd LeftAndResumed(const test::LeagueFixture& league, const LeavePoint& leave, const std::string& name) {
  test::HeadlessGame left(league, {.Seed = kResumeSeed, .DisplayOn = true});
  StartGame(left);
  World& l = left.World();
  PlayOn(l, leave);
  EXPECT_TRUE(leave(l)) << name << ": the game ended before the moment";
  l.game.SituationSaveKind.clear();
  const std::string saved = SituationFileName(l, "");
  SaveSituation(l);

  test::HeadlessGame fresh(league, {.Seed = 99});
  World& r = fresh.World();
  HeadlessGameView view;
  r.services.View = &view;
  r.program.BBsetup.CompVsCompSpeed = "REGULAR";
  EXPECT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Resumed) << name;
  // The window's first activation after a resume.
  r.game.ResumedGame = "N";
  SetPlayCallingControls(r);
  SetPlayBox(r);
  TakeUpResumedBox(r);
  PlayOn(r);
  return EndOf(r);
}

// A game left at one of the person's boxes and taken up again from its saved files in a fresh
// world (another seed: the random source comes from the save) ends as the same game played
// through: the same score, film, play list and box-score lines. The moments spread over the
// game: early and late in the first half, the third quarter, and the fourth quarter's last two
// minutes, where the seeded game's person defends (a box saved as "DEFENSE" resumes as
// "OFFENSE", and the computer's offence calls again from the same draws).
TEST(ResumeWholeGame, EndsAsTheGamePlayedThrough) {
  const test::LeagueFixture league;
  test::HeadlessGame through(league, {.Seed = kResumeSeed, .DisplayOn = true});
  StartGame(through);
  PlayOn(through.World());
  ASSERT_EQ(through.World().game.GameSituation, "GAMEDONE");
  const GameEnd played = EndOf(through.World());

  struct Moment {
    std::string Name;
    LeavePoint Leave;
  };
  const std::vector<Moment> moments = {
      {"play 10", AfterPlays(10)},
      {"play 25", AfterPlays(25)},
      {"play 40", AfterPlays(40)},
      {"play 60", AfterPlays(60)},
      {"play 90", AfterPlays(90)},
      {"play 120", AfterPlays(120)},
      {"the last two minutes", InTheLastSeconds(120)},
  };
  for (const Moment& m : moments)
    EXPECT_EQ(FirstDifference(LeftAndResumed(league, m.Leave, m.Name), played), "") << "left at " << m.Name;
}

// A person who answers the game window's exit question Yes; the titles of the boxes he saw.
class ExitPrompter final : public Prompter {
 public:
  int Ask(const std::string&, const std::string& title, MsgButtons, MsgIcon) override {
    Titles.push_back(title);
    return MsgYes;
  }
  void Beep() override {}
  std::vector<std::string> Titles;
};

// A game shown in the game window (a form model on a clock the test drives): the person's
// panels open at each of his boxes and draw their estimates from the game's source, as in the
// program. A league game, so that the window's exit saves it.
struct WindowedGame {
  explicit WindowedGame(const test::LeagueFixture& league, std::uint64_t seed, const std::string& kind = "L",
                        long skedGame = 0, std::pair<int, int> teams = {1, 2})
      : game(std::make_unique<test::HeadlessGame>(league, test::HeadlessGameOptions{.Visitor = teams.first,
                                                                                     .Home = teams.second,
                                                                                     .Seed = seed,
                                                                                     .GameKind = kind,
                                                                                     .SkedGameIndex = skedGame,
                                                                                     .DisplayOn = true})),
        w(game->World()) {
    Attach();
  }
  // The game window of a new run of the program: the league open as the program's start opens
  // it, and nothing of a game prepared (no team on either side).
  struct NewRun {};
  WindowedGame(const test::LeagueFixture& league, NewRun) : newRun(league.MakeWorld()), w(*newRun) {
    test::OpenForInstantGames(w);
    Attach();
  }
  void Attach() {
    w.services.Prompt = &prompts;
    w.services.Clock = &clock;
    view.Attach(&form);
    w.services.View = &view;
    w.services.Windows.Register(FormId::GAMEFORM, [this](World&) { form.Form_Activate(); }, /*modal=*/false);
    form.Form_Load();
    // The person answers each of the game's dialogs as it comes up, so each is shown (and its
    // activation makes its draws) at every occasion, as in the program: he takes the referee's
    // advice on a penalty and closes the others.
    form.Dialogs.Run.Referee = [](RefereeForm& f) { f.ACCEPT_Click(); };
    form.Dialogs.Run.CoinToss = [](CoinTossForm& f) { f.Visible = false; };
    form.Dialogs.Run.SecondHalf = [](SecondHalfForm& f) { f.Visible = false; };
    form.Dialogs.Run.Challenge = [](ReplayChallengeForm& f) { f.Visible = false; };
    form.Dialogs.Run.StarPlayer = [](StarPlayerForm& f) { f.Visible = false; };
  }
  ~WindowedGame() { w.services.View = &w.services.HeadlessView; }
  std::unique_ptr<test::HeadlessGame> game;
  std::unique_ptr<World> newRun;
  World& w;
  ExitPrompter prompts;
  ManualFormClock clock;
  GameForm form{w};
  GameWindowView view{w};
};

// A person's game played in the game window, left at an offence's box through the window's
// exit (which saves it), taken up by the resume command into another world's game window,
// whose first activation goes on with it, ends as the same game played through in the
// window: in a run that prepared a game of the same teams, one whose last game was between two
// other teams, or a new run of the program that has prepared no game at all (no team on
// either side), as after the program was ended and started again. (Each game plays in a
// league of its own: a league game's end writes the league's files, which the next game would
// load.)
//
// Over several seeds, so that the animation's draws after the resume meet interceptions,
// kickoffs in every period, catches with a run after and passes whose target runs no route
// (whose length the last route run decides).
TEST(ResumeWholeGame, InTheGameWindowEndsAsTheGamePlayedThrough) {
  enum class Run { SameTeamsPrepared, OtherTeamsPrepared, New };
  struct Case {
    int LeaveAfter;
    Run TakenUpIn;
  };
  struct Seeded {
    std::uint64_t Seed;
    std::vector<Case> Cases;
  };
  const Seeded seeds[] = {
      {kResumeSeed,
       {{10, Run::SameTeamsPrepared},
        {60, Run::SameTeamsPrepared},
        {120, Run::SameTeamsPrepared},
        {60, Run::OtherTeamsPrepared},
        {10, Run::New},
        {120, Run::New}}},
      {3, {{30, Run::SameTeamsPrepared}, {90, Run::New}}},
      {12, {{45, Run::OtherTeamsPrepared}, {100, Run::SameTeamsPrepared}}},
      {25, {{20, Run::New}, {75, Run::SameTeamsPrepared}}},
  };
  for (const Seeded& seeded : seeds) {
    const test::LeagueFixture throughLeague;
    WindowedGame through(throughLeague, seeded.Seed);
    StartGame(*through.game, seeded.Seed);
    PlayOn(through.w, {}, &through.form);
    ASSERT_EQ(through.w.game.GameSituation, "GAMEDONE") << "seed " << seeded.Seed;
    const GameEnd played = EndOf(through.w);
    for (const Case& c : seeded.Cases) {
      SCOPED_TRACE(fmt::format("seed {}, left after {} plays, run {}", seeded.Seed, c.LeaveAfter, static_cast<int>(c.TakenUpIn)));
      const test::LeagueFixture league;
      std::string saved;
      {
        WindowedGame left(league, seeded.Seed);
        StartGame(*left.game, seeded.Seed);
        PlayOn(left.w, AfterPlays(c.LeaveAfter), &left.form);
        ASSERT_EQ(left.w.game.GameSituation, "OFFENSE");
        ASSERT_TRUE(left.form.Form_QueryUnload());
        saved = left.w.completion.BoxFileName;
      }
      std::unique_ptr<WindowedGame> resumed;
      switch (c.TakenUpIn) {
        case Run::SameTeamsPrepared: resumed = std::make_unique<WindowedGame>(league, 99); break;
        case Run::OtherTeamsPrepared: resumed = std::make_unique<WindowedGame>(league, 99, "E", 0, std::pair{3, 4}); break;
        case Run::New: resumed = std::make_unique<WindowedGame>(league, WindowedGame::NewRun{}); break;
      }
      World& r = resumed->w;
      const long activations = resumed->form.Activations;
      ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
      EXPECT_EQ(resumed->form.Activations, activations + 1) << "the resume shows the window, which activates";
      PlayOn(r, {}, &resumed->form);
      EXPECT_EQ(FirstDifference(EndOf(r), played), "");
    }
  }
}

// A game left in the game window and taken up again shows its narration pane as it stood: the
// lines of the last play (the window taken up showed none of them, only the header).
TEST(ResumeWholeGame, TheResumedWindowShowsTheNarrationAsItStood) {
  const test::LeagueFixture league;
  std::string saved;
  std::vector<std::string> stood;
  {
    WindowedGame left(league, kResumeSeed);
    StartGame(*left.game);
    PlayOn(left.w, AfterPlays(10), &left.form);
    ASSERT_EQ(left.w.game.GameSituation, "OFFENSE");
    for (int line = 1; line <= 30; ++line) stood.push_back(left.form.PbpLabel[line].Text);
    ASSERT_NE(stood.front(), "") << "precondition: the last play's lines are shown";
    ASSERT_TRUE(left.form.Form_QueryUnload());
    saved = left.w.completion.BoxFileName;
  }
  WindowedGame resumed(league, 99);
  World& r = resumed.w;
  ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
  std::vector<std::string> shown;
  for (int line = 1; line <= 30; ++line) shown.push_back(resumed.form.PbpLabel[line].Text);
  EXPECT_EQ(shown, stood);
}

// What the person's offence box shows: the special formation's row ("Split Backs" 0,
// "I-Formation" 1), the Shot light, and where the field puts the quarterback and the two backs.
struct OffenceShown {
  int SpecialRow = -1;
  bool ShotLit = false;
  std::vector<std::pair<double, double>> Backfield;  // slots 1 and 2 (the backs), 6 (the quarterback)
  bool operator==(const OffenceShown&) const = default;
};

OffenceShown ShownOffence(const WindowedGame& g) {
  OffenceShown s;
  s.SpecialRow = g.form.Offense.SpecialFormationsList.ListIndex;
  s.ShotLit = g.form.Offense.OptionOn(1);
  for (int slot : {1, 2, 6}) s.Backfield.emplace_back(g.form.Field.OffenseSpots[slot].Lateral, g.form.Field.OffenseSpots[slot].Depth);
  return s;
}

// The person's offence box in mid-drive shows "Split Backs" with "Shot" lit (the computer's call
// of his last play left them, as after a zoom); he leaves by the close box and takes the game
// up again in a new run of the program. The box shows what it showed: the special formation,
// the light and the backs split beside a quarterback in the gun. (The saved game kept the
// shotgun but not the special formation, which the resume set from the game plan: an
// I-formation under a lit Shot, drawn with the quarterback and both backs stacked behind the
// centre.) An exhibition's close box saves nothing (the save after the last play is taken up);
// a league game's saves while the box stands.
TEST(ResumeWholeGame, TheResumedOffenceBoxShowsItsFormationAndShotgunAsTheyStood) {
  for (const char* kind : {"E", "L"}) {
    SCOPED_TRACE(kind);
    const test::LeagueFixture league;
    std::string saved;
    OffenceShown stood;
    {
      WindowedGame left(league, kResumeSeed, kind);
      StartGame(*left.game);
      PlayOn(left.w, [](const World& w) {
        return w.game.GameSituation == "OFFENSE" && w.game.DrivePlays > 0 && w.play.ShotgunFlag == "Y" &&
               w.play.SpecialFormation == 0 && w.program.Formations.FormationRunningBacks[w.play.OffensiveFormation] == 2;
      }, &left.form);
      ASSERT_EQ(left.w.game.GameSituation, "OFFENSE");
      stood = ShownOffence(left);
      ASSERT_EQ(stood.SpecialRow, 0) << "precondition: Split Backs";
      ASSERT_TRUE(stood.ShotLit) << "precondition: Shot lit";
      ASSERT_TRUE(left.form.Form_QueryUnload());
      saved = left.w.completion.BoxFileName;
    }
    WindowedGame resumed(league, WindowedGame::NewRun{});
    ASSERT_EQ(ResumeSavedGame(resumed.w, [&] { resumed.w.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
    const OffenceShown shown = ShownOffence(resumed);
    EXPECT_EQ(shown.SpecialRow, stood.SpecialRow);
    EXPECT_EQ(shown.ShotLit, stood.ShotLit);
    EXPECT_EQ(shown.Backfield, stood.Backfield);
    EXPECT_EQ(resumed.w.play.SpecialFormation, 0);
    EXPECT_EQ(resumed.w.play.ShotgunFlag, "Y");
  }
}

// ---- A game is recorded once ----

namespace fs = std::filesystem;

// What the league holds of its games, byte for byte: every file of the league folder but the
// saved games and the injury history, which a game in play writes as it goes, and the report
// viewer's work file.
std::map<std::string, std::vector<std::uint8_t>> RecordedFiles(const World& w) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(w.program.LeagueFolder)) {
    const std::string name = entry.path().filename().string();
    const std::string extension = UpperAscii(entry.path().extension().string());
    if (extension == ".HAL" || extension == ".HA2" || name == "FBInjuryHistory.txt" || name == "TEMPKVX.TXT") continue;
    files[name] = ReadWholeFile(entry.path().string());
  }
  return files;
}

std::string FirstDifferentFile(const std::map<std::string, std::vector<std::uint8_t>>& a,
                               const std::map<std::string, std::vector<std::uint8_t>>& b) {
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) return name;
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) return name;
  return "";
}

// The zoom to the fourth quarter's last minute from the game window's Quick menu; the game then
// plays on to its end.
constexpr int kZoomToTheLastMinute = 13;
void ZoomToTheEnd(WindowedGame& g) {
  g.form.ZoomMenu_Click(kZoomToTheLastMinute);
  PlayOn(g.w, {}, &g.form);
}

// The person's game played to his offence's box at play 30 and saved there, as the window's
// exit saves it: the saved game's name.
std::string LeftAtPlay30(WindowedGame& left) {
  StartGame(*left.game);
  PlayOn(left.w, AfterPlays(30), &left.form);
  EXPECT_EQ(left.w.game.GameSituation, "OFFENSE");
  left.w.game.SituationSaveKind.clear();
  const std::string saved = SituationFileName(left.w, "");
  SaveSituation(left.w);
  return saved;
}

// How a game reaches its end the first time: the game left goes on in its own window, the
// Scheduled Games window autoplays it (its coaches the computer's), or a copy taken up from
// the saved game plays through or zooms.
enum class FirstEnd { GoesOn, Autoplayed, ResumedPlayedThrough, ResumedZoomed };

// A person's game is left at play 30 with a saved game; a copy of it is taken up again from the
// saved game while nothing is recorded yet. The game then ends one way, and the copy ends too
// (zoomed to its last minute): the league holds the game once. The copy's end writes nothing and
// says so, the saved-game list leaves out every saved game of it, and the resume refuses it.
TEST(RecordedOnce, EveryWayAGameEndsRecordsItOnce) {
  struct Case {
    const char* What;
    const char* Kind;
    long SkedGame;
    FirstEnd First;
  };
  const Case cases[] = {
      {"scheduled, played on", "L", 1, FirstEnd::GoesOn},
      {"scheduled, autoplayed", "L", 1, FirstEnd::Autoplayed},
      {"unscheduled, resumed and zoomed", "L", 0, FirstEnd::ResumedZoomed},
      {"exhibition, resumed and played through", "E", 0, FirstEnd::ResumedPlayedThrough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const test::LeagueFixture league;
    // A scheduled game is between the schedule's two teams.
    std::pair<int, int> teams{1, 2};
    if (c.SkedGame > 0) {
      std::unique_ptr<World> schedule = league.MakeWorld();
      test::OpenForInstantGames(*schedule);
      LoadSchedule(*schedule);
      teams = {schedule->league.Schedule[c.SkedGame].VisitorTeam, schedule->league.Schedule[c.SkedGame].HomeTeam};
    }
    WindowedGame left(league, kResumeSeed, c.Kind, c.SkedGame, teams);
    const std::string saved = LeftAtPlay30(left);
    const auto before = RecordedFiles(left.w);

    WindowedGame copy(league, 98, c.Kind, c.SkedGame, teams);
    ASSERT_EQ(ResumeSavedGame(copy.w, [&] { copy.w.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);

    switch (c.First) {
      case FirstEnd::GoesOn:
        PlayOn(left.w, {}, &left.form);
        break;
      case FirstEnd::Autoplayed: {
        std::unique_ptr<World> window = league.MakeWorld();
        test::OpenForInstantGames(*window);
        ScheduledGamesForm sked(*window);
        ScheduledGamesDisplay display;
        sked.Display = &display;
        sked.LaunchAutoplay();
        ScheduleGameRecord& game = window->league.Schedule[c.SkedGame];
        game.VisitorCoach = "C";
        game.HomeCoach = "C";
        game.Status = "N";
        sked.PlayGamesSelected();
        ASSERT_EQ(window->league.Schedule[c.SkedGame].Status.Get(), "P");
        break;
      }
      case FirstEnd::ResumedPlayedThrough:
      case FirstEnd::ResumedZoomed: {
        WindowedGame first(league, 97, c.Kind, c.SkedGame, teams);
        ASSERT_EQ(ResumeSavedGame(first.w, [&] { first.w.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
        if (c.First == FirstEnd::ResumedZoomed) ZoomToTheEnd(first);
        else PlayOn(first.w, {}, &first.form);
        ASSERT_EQ(first.w.game.GameSituation, "GAMEDONE");
        break;
      }
    }
    const auto recorded = RecordedFiles(copy.w);
    EXPECT_NE(FirstDifferentFile(before, recorded), "") << "the first end recorded the game";

    ZoomToTheEnd(copy);
    EXPECT_EQ(copy.w.game.GameSituation, "GAMEDONE");
    EXPECT_EQ(FirstDifferentFile(recorded, RecordedFiles(copy.w)), "") << "the copy's end wrote into the league";
    EXPECT_NE(std::find(copy.prompts.Titles.begin(), copy.prompts.Titles.end(), "Game Already Recorded"),
              copy.prompts.Titles.end());
    EXPECT_EQ(copy.w.game.GameInProgress, "N");

    // Neither the list nor the resume takes the game up again.
    test::HeadlessGame later(league, {.Seed = 5});
    World& r = later.World();
    ResumeChoicesForm list(r);
    list.Form_Activate();
    EXPECT_EQ(list.File1.Items, std::vector<std::string>{});
    r.services.Prompt = &r.services.HeadlessPrompter;
    HeadlessGameView view;
    r.services.View = &view;
    EXPECT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Refused);
    ASSERT_FALSE(r.services.HeadlessPrompter.Shown().empty());
    EXPECT_EQ(r.services.HeadlessPrompter.Shown().back().Text, "This Game Has Been Completed!");
    EXPECT_EQ(r.game.GameInProgress, "N");
  }
}

// The end of a zoom shows the last play's narration, made while nothing was shown, with the
// moment the zoom ended at (the window kept the lines of the moment the zoom began).
TEST(ZoomEnd, ShowsTheNarrationOfTheLastPlay) {
  const test::LeagueFixture league;
  WindowedGame game(league, kResumeSeed);
  std::vector<std::string> shown;
  std::vector<std::string> made;
  game.w.services.Windows.Register(FormId::GAMESETUP, [&](World& w) {
    if (!shown.empty()) return;
    for (int line = 1; line <= w.narration.PbpLineCount; ++line) {
      made.push_back(" " + w.narration.PlayTextLines[line]);
      shown.push_back(game.form.PbpLabel[line].Text);
    }
  });
  StartGame(*game.game);
  PlayOn(game.w, AfterPlays(30), &game.form);
  ZoomToTheEnd(game);
  ASSERT_FALSE(made.empty()) << "the zoom ended with its message and the preferences";
  EXPECT_EQ(shown, made);
}

// A saved game of a game not recorded stays in the list and is taken up; the exhibition's is
// named as one.
TEST(RecordedOnce, AGameNotRecordedStaysInTheList) {
  const test::LeagueFixture league;
  WindowedGame left(league, kResumeSeed, "E", 0);
  StartGame(*left.game);
  PlayOn(left.w, AfterPlays(30), &left.form);
  left.w.game.SituationSaveKind.clear();
  SaveSituation(left.w);
  ResumeChoicesForm list(left.w);
  list.Form_Activate();
  ASSERT_FALSE(list.File1.Items.empty());
  for (const std::string& name : list.File1.Items) EXPECT_EQ(name.rfind("Exhibition ", 0), 0u) << name;
}

// A scheduled game taken up from its saved game whose end cannot be written (its box file's
// name is taken by a folder): the person is told once that it was not recorded, and the game
// is not left queued for the next run. Queued when it was saved (the program ended while it
// was played from the Scheduled Games window), its record is unplayed again with the coach
// letters it had when it was taken up, and no other file of the league changed. (It stayed queued: the next run
// took it for the person's game.)
TEST(RecordedOnce, AResumedScheduledGameNotRecordedIsNotLeftQueued) {
  const test::LeagueFixture league;
  std::pair<int, int> teams;
  {
    std::unique_ptr<World> window = league.MakeWorld();
    test::OpenForInstantGames(*window);
    LoadSchedule(*window);
    ScheduleGameRecord& game = window->league.Schedule[1];
    game.Status = "N";
    game.VisitorCoach = "H";
    game.HomeCoach = "C";
    SaveSchedule(*window);
    teams = {game.VisitorTeam, game.HomeTeam};
  }
  WindowedGame left(league, kResumeSeed, "L", 1, teams);
  const std::string saved = LeftAtPlay30(left);

  WindowedGame resumed(league, 98, "L", 1, teams);
  // The run's earlier launch of the game, from a box's Play that made its two computer coaches
  // human: the resume starts the game anew from the letters its record holds.
  NoteScheduledLaunch(resumed.w, 1, "C", "C");
  ASSERT_EQ(ResumeSavedGame(resumed.w, [&] { resumed.w.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
  const ScheduleGameRecord queued = ReadScheduleGameRecord(resumed.w, 1);
  const auto before = RecordedFiles(resumed.w);
  const std::string taken = resumed.w.program.LeagueFolder + "BOX1.BOX";
  fs::create_directory(taken);
  ZoomToTheEnd(resumed);
  fs::remove(taken);
  EXPECT_EQ(resumed.w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(std::count(resumed.prompts.Titles.begin(), resumed.prompts.Titles.end(), "Game Not Recorded!"), 1);
  ScheduleGameRecord unqueued = queued;
  unqueued.Status = "U";
  const ScheduleGameRecord after = ReadScheduleGameRecord(resumed.w, 1);
  EXPECT_EQ(after.Status.Get(), "U");
  EXPECT_EQ(after.VisitorCoach.Get() + after.HomeCoach.Get(), "HC");
  EXPECT_EQ(std::memcmp(&after, &unqueued, sizeof after), 0);
  EXPECT_EQ(std::memcmp(&resumed.w.league.Schedule[1], &after, sizeof after), 0);
  auto now = RecordedFiles(resumed.w);
  EXPECT_NE(now.at("SKED"), before.at("SKED"));
  now["SKED"] = before.at("SKED");
  EXPECT_EQ(FirstDifferentFile(before, now), "");
}

}  // namespace
}  // namespace tf
