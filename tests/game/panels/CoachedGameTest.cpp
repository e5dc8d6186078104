// A person's game from the kickoff to the end through the game window's form model alone:
// every snap of the person's side is called on its panels (the offensive panel's lists, the
// kick lists, the defensive panel, the special-teams buttons), the dialogs answered as their
// buttons would, and the game ends.

#include <gtest/gtest.h>

#include "CoachedGame.h"
#include "../window/SnapFixture.h"
#include "fixtures/GameDriver.h"

namespace tf::test {
namespace {

// A person's game in a 1280x800 game window's form model, loaded and activated, the person's
// dialogs answered as their buttons would; the world's headless view is put back at the end.
struct PersonsWindowGame {
  explicit PersonsWindowGame(World& world) : w(world), view(world), form(world) {
    w.services.Prompt = &answers;
    w.services.View = &view;
    view.Attach(&form);
    AnswerAsAPerson(form);
    form.Width = 1280 * 15.0;
    form.Height = 800 * 15.0;
    form.Form_Load();
    form.Form_Activate();
  }
  ~PersonsWindowGame() {
    view.Attach(nullptr);
    w.services.View = &w.services.HeadlessView;
  }
  World& w;
  CoachAnswers answers;
  GameWindowView view;
  GameForm form;
};

TEST(CoachedGame, APersonsSidePlaysFromTheKickoffToTheEnd) {
  HeadlessGame game(WindowLeague(), {.Seed = 7, .DisplayOn = true});
  game.Prepare(7);
  World& w = game.World();
  PersonAgainstComputer(w);
  PersonsWindowGame window(w);
  GameForm& form = window.form;
  std::vector<std::string> trace;
  PlayCoachedGame(w, form, trace);
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE")
      << "stopped at " << w.game.GameSituation << " quarter " << w.play.Quarter << " plays " << w.game.PlayCount
      << " offence " << w.play.OffenseSide << " panels " << form.OffenseFrame.Visible << form.DefenseFrame.Visible
      << form.SpecialTeamsFrame.Visible << " after " << trace.size() << " moves";
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// The game-over window comes over the game's last screen: the scoreboard at the final whistle,
// the narration of the game's last play, and no play-calling panel left up with the clock and
// down of a call the game ended in (the person left his last calls to the computer, whose call
// hid the panel's own frame only). The game is zoomed to its last minute from the kickoff.
TEST(CoachedGame, TheGameOverWindowComesOverTheGamesLastScreen) {
  HeadlessGame game(WindowLeague(), {.Seed = 9, .GameOverWindow = true, .DisplayOn = true});
  game.Prepare(9);
  World& w = game.World();
  PersonAgainstComputer(w);
  w.program.BBsetup.ChalkboardOn = 1;
  w.program.BBsetup.ChalkboardOnHorizontal = 1;
  w.program.BBsetup.FieldLayout = 0;
  PersonsWindowGame window(w);
  GameForm& form = window.form;
  int shown = 0;
  w.services.Windows.Register(FormId::GAMEDONEFORM, [&](World& world) {
    ++shown;
    const auto clock = form.Scoreboard.Labels.find(3);
    ASSERT_NE(clock, form.Scoreboard.Labels.end());
    EXPECT_EQ(Trim(clock->second.Caption), "0:00");
    std::vector<std::string> pane;
    std::vector<std::string> last;
    for (int line = 1; line <= 30; ++line) {
      pane.push_back(form.PbpLabel[line].Text);
      last.push_back(world.narration.PlayTextHistory[world.game.PlayCount][line]);
    }
    EXPECT_EQ(pane, last);
    EXPECT_NE(last.front(), "") << "precondition: the last play has lines";
    EXPECT_FALSE(form.OffenseFrame.Visible);
    EXPECT_FALSE(form.DefenseFrame.Visible);
    EXPECT_FALSE(form.SpecialTeamsFrame.Visible);
  });
  std::vector<std::string> trace;
  bool zoomed = false;
  PlayCoachedGame(w, form, trace, 0, [&] {
    if (!zoomed && w.game.GameSituation == "OFFENSE") {
      zoomed = true;
      form.ZoomMenu_Click(13);  // "4th Quarter - 1 Minute"
    }
    return w.play.Quarter == 4 && w.game.QuarterSecondsLeft < 120;
  });
  EXPECT_TRUE(zoomed);
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE");
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tf::test
