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

TEST(CoachedGame, APersonsSidePlaysFromTheKickoffToTheEnd) {
  HeadlessGame game(WindowLeague(), {.Seed = 7, .DisplayOn = true});
  game.Prepare(7);
  World& w = game.World();
  PersonAgainstComputer(w);
  CoachAnswers answers;
  w.services.Prompt = &answers;
  GameWindowView view(w);
  w.services.View = &view;
  GameForm form(w);
  view.Attach(&form);
  AnswerAsAPerson(form);
  form.Width = 1280 * 15.0;
  form.Height = 800 * 15.0;
  form.Form_Load();
  form.Form_Activate();
  std::vector<std::string> trace;
  PlayCoachedGame(w, form, trace);
  EXPECT_EQ(w.game.GameSituation, "GAMEDONE")
      << "stopped at " << w.game.GameSituation << " quarter " << w.play.Quarter << " plays " << w.game.PlayCount
      << " offence " << w.play.OffenseSide << " panels " << form.OffenseFrame.Visible << form.DefenseFrame.Visible
      << form.SpecialTeamsFrame.Visible << " after " << trace.size() << " moves";
  view.Attach(nullptr);
  w.services.View = &w.services.HeadlessView;
}

}  // namespace
}  // namespace tf::test
