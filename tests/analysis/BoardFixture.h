#pragma once
// The play analysis board opened over the fixture league with team 2 on offence and team 3
// on defence, for the tests of its panels.

#include <gtest/gtest.h>

#include <memory>

#include "analysis/PlayBoard.h"
#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "model/Services.h"

namespace tf::board_test {

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &prompter_;
    w_->services.Reports = &reports_;
    w_->services.Screen = &screen_;
    LoadSetup(*w_);
    LoadParks(*w_);
    LoadLeague(*w_);
    LoadRules(*w_);
    w_->program.RandomGenerator.Seed(5);
    w_->windows.PlayAnalysisFromMenu = 1;
    if (OpensAtSetUp) OpenBoard(2, 3);
  }

  // The board opened with its offence and defence teams remembered.
  PlayBoardForm& OpenBoard(int offence, int defence) {
    w_->sides[3].SideTeamNumber = offence;
    w_->sides[4].SideTeamNumber = defence;
    board_ = std::make_unique<PlayBoardForm>(*w_);
    board_->Form_Load();
    board_->Form_Activate();
    return *board_;
  }

  // A label's on look in the colours of the team of `side`, bold; else the plain look.
  bool On(const Control& c, int side) const {
    const TeamMiscRecord& misc = w_->league.TeamMisc[w_->sides[side].SideTeamNumber];
    const bool on = c.BackColor == misc.HomeBackColor && c.ForeColor == misc.HomeForeColor && c.FontBold;
    const bool off = c.BackColor == PlayBoardForm::kPlainBackColor && c.ForeColor == kBlack && !c.FontBold;
    EXPECT_TRUE(on || off);
    return on;
  }

  // Whether the set-up opens the board (with teams 2 and 3).
  bool OpensAtSetUp = true;
  test::LeagueFixture league_;
  ScriptedPrompter prompter_;
  CountingReportDisplay reports_;
  FixedScreen screen_;
  std::unique_ptr<World> w_;
  std::unique_ptr<PlayBoardForm> board_;
};

}  // namespace tf::board_test
