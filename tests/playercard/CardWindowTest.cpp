// The player card's spine: what its activation enables, lists and works out, the player list,
// Ok, and the clicks of its header (original team, web search, base year, photo).

#include <gtest/gtest.h>

#include "fixtures/PointerLog.h"
#include "playercard/CardWorld.h"
#include "playercard/RatingsWindows.h"

namespace tf::test {
namespace {

TEST(CardActivation, StatusTextsTakeEditsFromTheRosterWindowOutsideAGameOnly) {
  struct Case {
    const char* Name;
    bool RosterShowing;
    const char* GameInProgress;
    bool Enabled;
  };
  for (const Case& c : {Case{"roster, no game", true, "N", true}, Case{"roster, in a game", true, "Y", false},
                        Case{"no roster, no game", false, "N", false}, Case{"no roster, in a game", false, "Y", false}}) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    w.services.Windows.SetShowing(FormId::ROSTERFORM, c.RosterShowing);
    w.game.GameInProgress = c.GameInProgress;
    world.Show(kQB);
    for (const CardText* box : {&world.Card->CurrentInjuryText, &world.Card->ContractText, &world.Card->FirstGameText,
                                &world.Card->LastGameText})
      EXPECT_EQ(box->Enabled, c.Enabled);
    EXPECT_TRUE(w.windows.PlayerCardShown);
  }
}

TEST(CardActivation, PlayerListIsTheRosterWindowsPageUnlessOnePlayerIsShown) {
  CardWorld world;
  World& w = *world;
  w.windows.RosterPage.Rows = {{kWR, "WR"}, {kQB, "QB"}, {kDE, "DE"}};
  w.services.Windows.SetShowing(FormId::ROSTERFORM, true);
  world.Show(kQB);
  const Side& s = world.SideOf();
  const auto line = [&](int slot, const char* position) { return Trim(s.PlayerLastName[slot]) + " " + position; };
  EXPECT_EQ(world.Card->PlayerList.Items,
            (std::vector<std::string>{line(kWR, "WR"), line(kQB, "QB"), line(kDE, "DE")}));
  EXPECT_TRUE(world.Card->LogoImage[1].Picture.empty()) << "the fixture league has no logo files";

  // A click shows the listed player and makes him the chosen one.
  world.Card->PlayerList_Click(2);
  EXPECT_EQ(w.windows.SelectedPlayer, kDE);
  EXPECT_EQ(w.scratch.PlayerIndex, kDE);
  EXPECT_EQ(world.Card->CardSlot, kDE);

  // One player shown from outside a roster: no list, and its clicks do nothing.
  w.windows.PlayerCardSinglePlayer = 1;
  world.Show(kQB);
  EXPECT_TRUE(world.Card->PlayerList.Items.empty());
  world.Card->PlayerList_Click(0);
  EXPECT_EQ(w.windows.SelectedPlayer, kQB);
  w.windows.PlayerCardSinglePlayer = 0;

  // Over the game window without the roster window: no list either.
  w.services.Windows.SetShowing(FormId::ROSTERFORM, false);
  w.services.Windows.SetShowing(FormId::GAMEFORM, true);
  world.Show(kQB);
  EXPECT_TRUE(world.Card->PlayerList.Items.empty());

  // Nor from a window that opened the card after the roster window closed (the leader boards,
  // the player search): the page it left names the slots of the team it had.
  w.services.Windows.SetShowing(FormId::GAMEFORM, false);
  world.Show(kQB);
  EXPECT_TRUE(world.Card->PlayerList.Items.empty());
  world.Card->PlayerList_Click(0);
  EXPECT_EQ(w.windows.SelectedPlayer, kQB);
}

TEST(CardActivation, TotalDefenceFromTheCurrentRatings) {
  struct Case {
    int Run, Pass, Rush, Total;
  };
  // Int(0.85 x run + the larger of pass and 0.45 x rush + 0.5), at least run and pass.
  for (const Case& c : {Case{8, 3, 10, 11}, Case{2, 9, 0, 11}, Case{1, 1, 1, 2}, Case{9, 0, 0, 9}, Case{0, 7, 20, 9}}) {
    CardWorld world;
    PlayerExtraRecord& x = world.SideOf().PlayerExtras[kLB];
    x.RunDefense = c.Run;
    x.PassDefense = c.Pass;
    x.PassRush = c.Rush;
    world.Show(kLB);
    EXPECT_EQ(x.TotalDefense, c.Total) << c.Run << "/" << c.Pass << "/" << c.Rush;
  }
}

TEST(CardActivation, FreeAgentInTheScratchSlotGetsHisDerivedRatingsAndNoTeamColours) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  // A free agent copied into slot 101: a receiver of 2015.
  const int fa = kFreeAgentSlot;
  s.Players[fa] = s.Players[kWR];
  s.Players[fa].PlayerTeam = 0;
  s.Players[fa].FullName.Set("Moss,Ray");
  s.PlayerExtras[fa] = s.PlayerExtras[kWR];
  s.PlayerExtras[fa].Receiving = 7;
  s.PlayerUsage[fa] = s.PlayerUsage[kWR];
  StatLine& l = s.StatLines[1][fa];
  l = StatLine{};
  l.SeasonYearCode = 2015 - 1850;
  l.Games = 10;
  l.RushAttempts = 30;
  l.RushYards = 60;
  l.Receptions = 49;
  l.ReceivingYards = 500;
  l.ReceivingTouchdowns = 5;
  l.ReceivingLong = 40;
  // An era whose run share is the reference one and whose catches average 10 yards.
  w.era.EraRushAttempts[1][2015] = 1075;
  w.era.EraPassAttempts[1][2015] = 1360;
  w.era.EraYardsPerCompletion[1][2015] = 10;
  world.Show(fa);
  // Three carries a game: -2 + 0.1 - 7 x 0.1, below the -1.5 cap.
  EXPECT_NEAR(s.KeyedCorrectly[fa], -2.6, 1e-9);
  EXPECT_EQ(s.WorkhorseBonus[fa], 0);
  // R(1.5 - 25) = -24, + 0.4 x 10 = -20, x 1.4 for a receiver.
  EXPECT_EQ(s.DoubleCoveredPct[fa], -28);
  // R((10 / 11)^2.3 x 5) = 4.
  EXPECT_EQ(s.ReceivingRacRating[fa], 4);
  // Average 10.2 against 10: class 3.
  EXPECT_EQ(s.ReceiverDepthClass[fa], 3);
  EXPECT_EQ(world.Card->STATgrid[1].BackColorFixed, kBlack);
  EXPECT_EQ(world.Card->STATgrid[1].ForeColorFixed, kWhite);
  EXPECT_EQ(world.Card->RatingsGrid.BackColorFixed, kBlack);
  EXPECT_EQ(world.Card->CITYLabel.Caption, " Free Agent ");
  EXPECT_EQ(world.Card->InternetCommand.Caption, "Ray Moss on the Web");
  EXPECT_EQ(Trim(world.Card->RatingsGrid.TextMatrix(6, 1)), "SML");

  // A workhorse back: 15 carries a game of 4 yards.
  l.RushAttempts = 150;
  l.RushYards = 600;
  s.Players[fa].OffPosition.Set("RB");
  world.Show(fa);
  EXPECT_NEAR(s.WorkhorseBonus[fa], 0.225, 1e-9);
  EXPECT_NEAR(s.KeyedCorrectly[fa], -1.5, 1e-9);
}

// The game window's redraws when the card closes over a game.
struct RedrawSpy final : HeadlessGameView {
  std::vector<std::string> Calls;
  void RefreshGameScreen(World&) override { Calls.push_back("RefreshGameScreen"); }
  void DisplayFieldPlayers(World&) override { Calls.push_back("DisplayFieldPlayers"); }
};

TEST(CardOk, LeavesTheSideAndItsTeamAndRedrawsTheGameScreenDuringAGame) {
  CardWorld world;
  World& w = *world;
  RedrawSpy view;
  w.services.View = &view;
  world.LoadTeamInto(2, 2);
  world.Show(kQB, 2);
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 3;
  world.Card->Command1_Click();
  EXPECT_FALSE(world.Card->Visible);
  EXPECT_FALSE(w.windows.PlayerCardShown);
  EXPECT_EQ(w.scratch.LoopSide, 2);
  EXPECT_EQ(w.scratch.TeamNumber, 2);
  EXPECT_TRUE(view.Calls.empty()) << "no game in progress";

  w.game.GameInProgress = "Y";
  world.Show(kQB, 2);
  world.Card->Command1_Click();
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"RefreshGameScreen", "DisplayFieldPlayers"}));
}

TEST(CardActivation, ThePhotoTipOnceAcrossRuns) {
  CardWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 0;
  world.Show(kQB);
  ASSERT_EQ(world.Prompter.Shown().size(), 1U);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, kPhotoTipText);
  EXPECT_EQ(world.Prompter.Shown()[0].Title, kPhotoTipTitle);
  world.Show(kRB);
  EXPECT_EQ(world.Prompter.Shown().size(), 1U);
  // The setup file keeps the mark.
  w.program.BBsetup.RosterTipShown = 0;
  LoadSetup(w);
  EXPECT_EQ(w.program.BBsetup.RosterTipShown, 99);
}

TEST(CardHeaderClicks, OriginalTeamReferenceGoesAfterAYes) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  PlayerExtraRecord& x = s.PlayerExtras[kWR];
  // The side's own team, in any letter case: nothing asked.
  x.OriginalTeam.Set(LCase(Trim(s.SideTeamHeader.Abbreviation.Get())));
  world.Show(kWR);
  world.Card->OriginalTeamLabel_Click();
  EXPECT_TRUE(world.Prompter.Shown().empty());
  EXPECT_FALSE(world.Card->OriginalTeamLabel.Visible);
  // Another team: shown, and removed after a Yes (kept after a No).
  x.OriginalTeam.Set("XYZ");
  world.Show(kWR);
  EXPECT_TRUE(world.Card->OriginalTeamLabel.Visible);
  EXPECT_EQ(world.Card->OriginalTeamLabel.Caption, " (XYZ) ");
  world.Prompter.Expect(MsgNo);
  world.Card->OriginalTeamLabel_Click();
  EXPECT_EQ(Trim(x.OriginalTeam.Get()), "XYZ");
  world.Prompter.Expect(MsgYes);
  world.Card->OriginalTeamLabel_Click();
  EXPECT_EQ(Trim(x.OriginalTeam.Get()), "");
  ASSERT_EQ(world.Prompter.Shown().size(), 2U);
  EXPECT_EQ(world.Prompter.Shown()[1].Text, kDeleteOriginalTeamQuestion);
  EXPECT_EQ(world.Prompter.Shown()[1].Title, kDeleteOriginalTeamQuestion);
  EXPECT_FALSE(world.Card->OriginalTeamLabel.Visible);
  (void)w;
}

TEST(CardHeaderClicks, WebSearchOpensTheSettingsSearchPageWithTheEscapedSeasonAndName) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  s.PlayerFirstName[kQB] = "Jos\xE9";
  s.PlayerLastName[kQB] = "O'Neil & Co";
  s.StatLines[1][kQB].SeasonYearCode = 2022 - 1850;
  w.program.Installation.PlayerSearchPage = "https://search.example/search?q=";
  auto& shell = w.services.HeadlessShell;
  world.Show(kQB);
  EXPECT_EQ(world.Card->InternetCommand.Caption, "Jos\xE9 O'Neil & Co on the Web");
  world.Card->InternetCommand_Click();
  ASSERT_EQ(shell.Opened.size(), 1U);
  EXPECT_EQ(shell.Opened[0], "https://search.example/search?q=Football%202022%20Jos%C3%A9%20O%27Neil%20%26%20Co");
  EXPECT_EQ(w.windows.ShellOpenTarget, shell.Opened[0]);
  EXPECT_EQ(w.windows.ShellOpenResult, 42);
  EXPECT_TRUE(world.Prompter.Shown().empty());
  EXPECT_FALSE(world.Card->Hourglass);

  // The shell fails, or the setting is no web page (nothing is handed to the shell): the message,
  // under the normal pointer.
  shell.Result = 2;
  {
    test::PointerLog log(w, {{"card", &world.Card->Hourglass}});
    world.Card->InternetCommand_Click();
    EXPECT_EQ(log.Events, std::vector<std::string>({"card hourglass", "card normal", "box " + std::string(kWebSearchFailure)}));
  }
  w.program.Installation.PlayerSearchPage = "file:///bin/sh?q=";
  world.Card->InternetCommand_Click();
  EXPECT_EQ(shell.Opened.size(), 2U);
  ASSERT_EQ(world.Prompter.Shown().size(), 2U);
  for (const auto& box : world.Prompter.Shown()) {
    EXPECT_EQ(box.Text, kWebSearchFailure);
    EXPECT_EQ(box.Title, kWebSearchFailure);
  }
}

TEST(CardHeaderClicks, BaseYearWindowThenTheCardAgainAndThePhotoOnlyWhereItCanBeAssigned) {
  CardWorld world;
  World& w = *world;
  w.services.Windows.Register(FormId::FBPLAYERBASEYEAR, [](World& ww) {
    PlayerBaseYearForm years(ww);
    years.YearList_DblClick(1975 - 1920);
    EXPECT_FALSE(years.Visible);
  });
  world.Show(kRB);
  world.Card->YearLabel_Click();
  EXPECT_EQ(world.SideOf().StatLines[1][kRB].SeasonYearCode, 1975 - 1850);
  EXPECT_EQ(world.Card->YearLabel.Caption, " 1975 ");

  int photos = 0;
  w.services.Windows.Register(FormId::FbPlayerPhotoAssignment, [&photos](World&) { ++photos; });
  world.Card->PlayerImage_Click();
  EXPECT_EQ(photos, 0) << "neither the roster window nor the game window shows";
  w.services.Windows.SetShowing(FormId::ROSTERFORM, true);
  world.Card->PlayerImage_Click();
  EXPECT_EQ(photos, 1);
  w.services.Windows.SetShowing(FormId::FBdraft, true);
  world.Card->PlayerImage_Click();
  EXPECT_EQ(photos, 1) << "not while the draft window shows";
}

}  // namespace
}  // namespace tf::test
