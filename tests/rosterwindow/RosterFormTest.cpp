// The roster window's form: its size on a screen, the team caption, the player count and
// payroll, the team list, the display options stored in the setup record, the tip shown
// once, and the Team page's schedule and ranks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Setup.h"
#include "fixtures/PointerLog.h"
#include "rosterwindow/RosterWorld.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::RosterWorld;

TEST(RosterWindowSize, TheWindowFollowsTheScreensShape) {
  struct Case {
    const char* Name;
    int WidthPixels, HeightPixels;
    double Width;  // twips
  };
  // The design's aspect is 17580 / 10575.
  const Case cases[] = {
      // 0.9 x design aspect / screen aspect of the width: 0.9 x 1.66241 x 16200.
      {"wide", 1920, 1080, 0.9 * 17580.0 / 10575 * 16200},
      {"ultra wide", 2560, 1080, 0.9 * 17580.0 / 10575 * 16200},
      // The share above 0.9 is held at 0.9 of the width.
      {"square", 1280, 1024, 17280},
      // Under 800 pixels high the share is 0.1 larger (then capped at 0.9: 10800)...
      {"low", 800, 600, 10800},
      // ... and a window whose width / 1.63 is above 0.95 of the screen's height is
      // 0.95 x 1.63 x that height wide.
      {"low and wide", 1366, 768, 11520 * 0.95 * 1.63},
      {"flat", 1920, 700, 10500 * 0.95 * 1.63},
      // 1.8 : 1 under 800 pixels: the 0.1 takes the share to the 0.9 cap, and that width to the
      // height rule (without it 0.83117 x 21060 would be kept).
      {"low 1.8", 1404, 780, 11700 * 0.95 * 1.63},
  };
  for (const Case& c : cases) {
    const RosterWindowSize size = RosterWindowSizeFor(c.WidthPixels * 15.0, c.HeightPixels * 15.0,
                                                      static_cast<double>(c.WidthPixels) / c.HeightPixels, c.HeightPixels);
    EXPECT_NEAR(size.Width, c.Width, 1e-6) << c.Name;
    EXPECT_NEAR(size.Height, size.Width * 10575 / 17580, 1e-6) << c.Name;
    EXPECT_NEAR(size.Factor, size.Height / 10575, 1e-12) << c.Name;
  }
}

TEST(RosterLayout, ControlsPlacedByTheirRules) {
  RosterWorld world;
  world->program.BBsetup.RosterTipShown = 99;
  world.Open();
  const RosterForm& f = *world.Form;
  const double s = world->program.FormHeightFactor;
  ASSERT_GT(s, 0.5);
  EXPECT_NEAR(f.ROSTERTAB.Height, 9615 * s, 1e-9);
  EXPECT_NEAR(f.RosterDisplayOptionsFrame.Width, f.ROSTERTAB.Width - 100, 1e-9);
  EXPECT_NEAR(f.RosterDisplayOptionsFrame.Left, f.ROSTERTAB.Left + 20, 1e-9);
  EXPECT_NEAR(f.RosterDisplayOptionsFrame.Bottom(), f.ROSTERTAB.Bottom() - 100 * s, 1e-9);
  EXPECT_NEAR(f.PlayerPhotoBox.Bottom(), f.RosterDisplayOptionsFrame.Top - 100 * s, 1e-9);
  EXPECT_NEAR(f.PlayerPhotoBox.Width, f.Grid.Width, 1e-9);
  EXPECT_NEAR(f.LineupPicture.Left, 316 * s, 1e-9);
  EXPECT_NEAR(f.LineupPicture.Top, 672 * s, 1e-9);
  EXPECT_NEAR(f.RankGrid.Left, f.ROSTERTAB.Width / 2 + 200 * s, 1e-9);
  EXPECT_NEAR(f.ScheduleGrid.Left, f.ROSTERTAB.Width / 2 - f.ScheduleGrid.Width - 525 * s, 1e-9);
  EXPECT_NEAR(f.HistoryGrid.Width, f.Grid.Width * 0.998, 1e-9);
  EXPECT_NEAR(f.HistoryGrid.Height, f.ROSTERTAB.Height * 0.66, 1e-9);
  EXPECT_NEAR(f.StatPicture.Height, f.ROSTERTAB.Height * 0.75, 1e-9);
  EXPECT_NEAR(f.Width, f.ROSTERTAB.Right() + f.MasterTab.Left, 1e-9);
  EXPECT_NEAR(f.Height, 2 * f.MasterTab.Top + f.MasterTab.Height, 1e-9);
  EXPECT_NEAR(f.Grid.Top, f.RosterGridHeader.Bottom(), 1e-9);
  // The fonts: the lineup area's strips and the team list grow with the window; the roster's
  // strip and the depth strips keep the design's 8 points.
  const std::pair<const char*, std::pair<const Control*, double>> fonts[] = {
      {"MasterTab", {&f.MasterTab, 8 * s}},         {"SSTab1", {&f.SSTab1, 8 * s}},
      {"TeamList", {&f.TeamList, 10 * s}},          {"ROSTERTAB", {&f.ROSTERTAB, 8}},
      {"SkillDepthTab", {&f.SkillDepthTab, 8}},     {"LineDepthTab", {&f.LineDepthTab, 8}},
      {"DefenseDepthTab", {&f.DefenseDepthTab, 8}},
  };
  for (const auto& [name, font] : fonts) EXPECT_NEAR(font.first->FontSize, font.second, 1e-9) << name;
  EXPECT_NEAR(f.ROSTERTAB.TabHeight, 330 * s, 1e-9);

  // "Lineups" stands in the display options' frame (the frame's own coordinates), before the
  // team buttons, clear of every other control there, so it shows on every page.
  const Control& lineups = f.BuildLineupsCommand;
  EXPECT_EQ(lineups.Caption, "Lineups");
  EXPECT_NEAR(lineups.Left, 8750 * s, 1e-9);
  EXPECT_NEAR(lineups.Top, 100 * s, 1e-9);
  EXPECT_NEAR(lineups.Width, 900 * s, 1e-9);
  EXPECT_NEAR(lineups.Height, 320 * s, 1e-9);
  EXPECT_NEAR(lineups.FontSize, 8 * s, 1e-9);
  EXPECT_LE(lineups.Right(), f.RosterDisplayOptionsFrame.Width);
  EXPECT_LE(lineups.Bottom(), f.RosterDisplayOptionsFrame.Height);
  const std::pair<const char*, const Control*> others[] = {
      {"Age", &f.AgeCheck},
      {"Durability", &f.DurabilityCheck},
      {"Value", &f.ValueCheck},
      {"Photos", &f.PhotosCheck},
      {"S = Starter", &f.STStarterCheck},
      {"View All Players", &f.ViewAllPlayersCheck},
      {"Real", &f.StatsOption[1]},
      {"Replay", &f.StatsOption[2]},
      {"Modify Team", &f.ModifyTeamCommand},
      {"Play Analysis", &f.PlayAnalysisCommand},
      {"Stats", &f.StatsCommand},
  };
  for (const auto& [name, other] : others) {
    const bool apart = lineups.Right() <= other->Left || other->Right() <= lineups.Left ||
                       lineups.Bottom() <= other->Top || other->Bottom() <= lineups.Top;
    EXPECT_TRUE(apart) << name;
  }
  EXPECT_LT(f.StatsOption[2].Right(), lineups.Left);
  EXPECT_LT(lineups.Right(), f.ModifyTeamCommand.Left);
}

// ---- the team caption -------------------------------------------------------------------------

TEST(TeamCaption, RecordAndSeasonYear) {
  RosterWorld world;
  World& w = *world;
  TeamRecord& head = w.sides[1].SideTeamHeader;
  TeamMiscRecord& misc = w.league.TeamMisc[1];
  w.league.CityNames[1] = "Boston";
  head.SeasonYear = 1999;
  struct Case {
    const char* City;
    const char* Nickname;
    int Won, Lost, Tied;
    int RealWon, RealLost, RealTied;
    const char* Caption;
  };
  const Case cases[] = {
      {"Boston", "Minutemen", 0, 0, 0, 11, 5, 0, "1999 Boston Minutemen  11-5"},
      {"Boston", "Minutemen", 0, 0, 0, 9, 6, 1, "1999 Boston Minutemen  9-6-1"},
      {"Boston", "Minutemen", 3, 1, 0, 11, 5, 0, "1999 Boston Minutemen  3-1"},
      {"Boston", "Minutemen", 0, 0, 1, 11, 5, 0, "1999 Boston Minutemen  0-0-1"},
      // City and nickname share their first seven characters: the city alone.
      {"Bostonians", "Bostonian", 2, 2, 0, 0, 0, 0, "1999 Boston  2-2"},
      // Six characters alike are not seven.
      {"Boston", "Bostons", 2, 2, 0, 0, 0, 0, "1999 Boston Bostons  2-2"},
  };
  for (const Case& c : cases) {
    head.City.Set(c.City);
    head.Nickname.Set(c.Nickname);
    head.Wins = c.Won;
    head.Losses = c.Lost;
    head.Ties = c.Tied;
    misc.RealWins = c.RealWon;
    misc.RealLosses = c.RealLost;
    misc.RealTies = c.RealTied;
    EXPECT_EQ(TeamCaptionText(w, 1), c.Caption) << c.Caption;
  }
  // A name that begins with a number gets no year in front.
  w.league.CityNames[1] = "49ers";
  head.City.Set("49ers");
  head.Nickname.Set("49ers");
  EXPECT_EQ(TeamCaptionText(w, 1), "49ers  2-2");
}

// ---- the player count --------------------------------------------------------------------------

TEST(RosterCount, CaptionLimitAndPayroll) {
  RosterWorld world;
  World& w = *world;
  world->program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& form = *world.Form;
  Side& s = w.sides[1];
  // The fixture's 45 players, all active: the limit in brackets, black until exceeded.
  w.league.ActiveRosterLimit = 45;
  form.ShowRosterCount();
  EXPECT_EQ(form.PlayerCountLabel.Caption, "45 Players - 45 Active (45)");
  EXPECT_EQ(form.PlayerCountLabel.ForeColor, kBlack);
  EXPECT_EQ(form.OpenRosterSlots, 55);
  w.league.ActiveRosterLimit = 99;
  form.ShowRosterCount();
  EXPECT_EQ(form.PlayerCountLabel.Caption, "45 Players - 45 Active (99)");
  w.league.ActiveRosterLimit = 15;
  form.ShowRosterCount();
  EXPECT_EQ(form.PlayerCountLabel.Caption, "45 Players - 45 Active (15)");
  EXPECT_EQ(form.PlayerCountLabel.ForeColor, Rgb(255, 0, 0));
  w.league.ActiveRosterLimit = 44;
  form.ShowRosterCount();
  EXPECT_EQ(form.PlayerCountLabel.Caption, "45 Players - 45 Active (44)");
  EXPECT_EQ(form.PlayerCountLabel.ForeColor, Rgb(255, 0, 0));
  for (int limit : {100, 14}) {
    w.league.ActiveRosterLimit = limit;
    form.ShowRosterCount();
    EXPECT_EQ(form.PlayerCountLabel.Caption, "45 Players - 45 Active") << limit;
    EXPECT_EQ(form.PlayerCountLabel.ForeColor, kBlack) << limit;
  }
  w.league.LeagueRules.SalaryCap = 0;
  form.ShowRosterCount();
  EXPECT_EQ(form.SALARYLABEL.Caption, "");
  w.league.LeagueRules.SalaryCap = 1;
  for (int slot = 1; slot <= 45; ++slot) s.Players[slot].Salary = 0;
  s.Players[1].Salary = 98000;
  s.Players[2].Salary = 765;
  form.ShowRosterCount();
  EXPECT_EQ(form.SALARYLABEL.Caption, "$98,765,000");
}

// ---- the game-day lists' label ----------------------------------------------------------------

// The label "Game Day Active List In Use" shows, and "Pre-Set Game Day Actives" carries its check
// mark, exactly while the rules allow pre-set game-day lists and the club uses its own.
TEST(RosterGameDayLists, TheLabelAndTheCheckMarkFollowTheRuleAndTheClub) {
  struct Case {
    int rule, club;
    bool shown;
  } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, true}};
  RosterWorld world;
  World& w = *world;
  world.Open();
  RosterForm& form = *world.Form;
  EXPECT_EQ(form.GameDayActiveLabel.Caption, "Game Day Active List In Use");
  for (const Case& c : cases) {
    w.league.LeagueRules.PresetGameDayActives = c.rule;
    w.league.GamePlans[w.sides[1].SideTeamNumber].UseGameDayList = c.club;
    form.Form_Activate();
    EXPECT_EQ(form.GameDayActiveLabel.Visible, c.shown) << c.rule << c.club;
    bool checked = !c.shown;
    for (const MenuItem& top : form.Menus)
      for (const MenuItem& item : top.Items)
        if (item.Name == "ScheduleGamesOff") checked = item.Checked;
    EXPECT_EQ(checked, c.shown) << c.rule << c.club;
  }
}

// ---- the window's options and its tip -------------------------------------------------------

TEST(RosterOptions, StoredInTheSetupRecordAndTheTipOnce) {
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 0;
  world.Open();
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, kRosterTipText);
  EXPECT_EQ(world.Prompter.Shown()[0].Title, kRosterTipTitle);
  world.Form->Form_Activate();
  EXPECT_EQ(world.Prompter.Shown().size(), 1u);
  LoadSetup(w);
  EXPECT_EQ(w.program.BBsetup.RosterTipShown, 99);

  RosterForm& form = *world.Form;
  form.AgeCheck_Click(true);
  form.ValueCheck_Click(true);
  form.DurabilityCheck_Click(false);
  form.PhotosCheck_Click(false);
  form.STStarterCheck_Click(false);
  form.ViewAllPlayersCheck_Click(false);
  form.ROSTERTAB_Click(kTabKicking);
  LoadSetup(w);
  const SetupRecord& setup = w.program.BBsetup;
  EXPECT_EQ(setup.RosterShowAge, 1);
  EXPECT_EQ(setup.RosterShowValue, 1);
  EXPECT_EQ(setup.RosterShowDurability, 0);
  EXPECT_EQ(setup.RosterShowPhotos, 0);
  EXPECT_EQ(setup.RosterSpecialTeamsStarters, 0);
  EXPECT_EQ(setup.ViewAllPlayersOffense, 0);
  EXPECT_EQ(setup.RosterTab, kTabKicking);
  // In a game the box stores its own value.
  w.game.GameInProgress = "Y";
  form.ViewAllPlayersCheck_Click(true);
  LoadSetup(w);
  EXPECT_EQ(w.program.BBsetup.ViewAllPlayersDefense, 1);
  EXPECT_EQ(w.program.BBsetup.ViewAllPlayersOffense, 0);
  w.game.GameInProgress = "N";

  // Hidden real statistics: "Real" stores Replay and both options are disabled.
  w.league.LeagueRules.HideRealStats = 1;
  form.StatsOption_Click(1);
  EXPECT_EQ(w.program.BBsetup.RosterStatsLine, 2);
  EXPECT_FALSE(form.StatsOption[1].Enabled);
  EXPECT_FALSE(form.StatsOption[2].Enabled);
  w.league.LeagueRules.HideRealStats = 0;
  form.StatsOption_Click(1);
  EXPECT_EQ(w.program.BBsetup.RosterStatsLine, 1);
  EXPECT_TRUE(form.StatsOption[1].Enabled);
}

// The depth charts are locked while this machine hosts or joins an internet game: the skill
// chart, the three strips and both depth buttons; the line and defensive charts stay usable; the
// next activation outside internet play gives every one of them back.
TEST(RosterDepthCharts, LockedInInternetPlayAndGivenBackAfterIt) {
  struct Case {
    const char* What;
    const char* Hosting;
    const char* Client;
    bool Locked;
  };
  const Case cases[] = {
      {"hosting", "Y", "N", true},
      {"the connected client", "N", "Y", true},
      {"after the internet game", "N", "N", false},
  };
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& f = *world.Form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    w.net.InternetHosting = c.Hosting;
    w.net.InternetClientConnected = c.Client;
    f.Form_Activate();
    const Control* locked[] = {&f.SkillDepthGrid, &f.SkillDepthTab, &f.LineDepthTab, &f.DefenseDepthTab, &f.Command1,
                               &f.Command2};
    for (const Control* control : locked) EXPECT_EQ(control->Enabled, !c.Locked);
    EXPECT_TRUE(f.LineDepthGrid.Enabled);
    EXPECT_TRUE(f.DefenseDepthGrid.Enabled);
  }
}

TEST(RosterTeamList, NamesInOrderAndTheTeamChange) {
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& form = *world.Form;
  ASSERT_EQ(form.TeamList.Items.size(), 4u);
  EXPECT_TRUE(std::is_sorted(form.TeamList.Items.begin(), form.TeamList.Items.end()));
  for (std::size_t k = 0; k < form.TeamListNumbers.size(); ++k)
    EXPECT_EQ(form.TeamList.Items[k], w.league.CityNames[form.TeamListNumbers[k]]);
  EXPECT_EQ(form.TeamListNumbers[static_cast<std::size_t>(form.TeamList.ListIndex)], 1);
  // Choosing another team loads it into side 1.
  int other = 0;
  for (std::size_t k = 0; k < form.TeamListNumbers.size(); ++k)
    if (form.TeamListNumbers[k] == 3) other = static_cast<int>(k);
  {
    // The team changes under the window's wait pointer.
    test::PointerLog log(w, {{"window", &form.Hourglass}});
    form.TeamList_Click(other);
    EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal"}));
  }
  EXPECT_EQ(w.sides[1].SideTeamNumber, 3);
  EXPECT_EQ(w.scratch.TeamNumber, 3);
  EXPECT_EQ(RTrim(w.sides[1].SideTeamHeader.City.Get()), RTrim(world.League().Team(3).Header.City.Get()));
  // In a game the list does nothing.
  w.game.GameInProgress = "Y";
  test::PointerLog log(w, {{"window", &form.Hourglass}});
  form.TeamList_Click(0);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 3);
  EXPECT_TRUE(log.Events.empty());
}

// ---- the Team page ------------------------------------------------------------------------------

TEST(TeamPage, ScheduleRowsBeforeAnyGame) {
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& form = *world.Form;
  form.ROSTERTAB_Click(kTabTeam);
  const Table& t = form.ScheduleGrid.Cells;
  EXPECT_EQ(t.Cell(0, 1), " " + Trim(w.sides[1].SideTeamHeader.City.Get()) + " Schedule");
  // A round robin of four teams: three games, none played yet, a home game shows the
  // visitor's city, an away game " @" and the home team's.
  ASSERT_EQ(t.Rows(), 4);
  long away = 0, home = 0;
  for (long r = 1; r < t.Rows(); ++r) {
    EXPECT_EQ(t.Cell(r, 2), "");
    if (t.Cell(r, 1).rfind(" @", 0) == 0) ++away;
    else ++home;
  }
  EXPECT_EQ(away + home, 3);
  EXPECT_GT(away, 0);
  EXPECT_GT(home, 0);
  // No games played: the ranks stay empty under their headings.
  EXPECT_EQ(form.RankGrid.Cells.Cell(1, 0), "Points");
  EXPECT_EQ(form.RankGrid.Cells.Cell(12, 0), "Yards/Play");
  EXPECT_EQ(form.RankGrid.Cells.Cell(1, 1), "");
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(TeamPictures, NamesLengthsAndExtensions) {
  struct Case {
    const char* Kind;
    const char* Name;
    long long Length;
    bool Shown;
  };
  const Case cases[] = {
      {"logo", "Boston.jpg", 50, true},
      {"logo", "Boston.jpg", 49, false},    // a 49-byte file counts as missing
      {"logo", "Boston.jpg", -1, false},    // missing
      {"logo", "Bos.jpg", 500, true},       // 7 characters
      {"logo", "Bo.jpg", 500, false},       // 6
      {"logo", "Boston.JPEG", 500, true},
      {"logo", "BostonJPEG", 500, false},   // "JPEG" without its dot is no logo...
      {"uniform", "BostonJPEG", 500, true},  // ... but a uniform
      {"uniform", "Bo.gif", 50, true},      // 6 characters, 50 bytes
      {"uniform", "B.gif", 500, false},
      {"uniform", "Boston.png", 500, false},
      {"coach", "Coach.jpg", 101, true},    // 9 characters, more than 100 bytes
      {"coach", "Coach.jpg", 100, false},
      {"coach", "Coach.jp", 5000, false},   // 8 characters
      {"coach", "Coach.png", 101, true},    // any extension
  };
  for (const Case& c : cases) {
    bool shown = false;
    if (std::string(c.Kind) == "logo") shown = LogoUsable(c.Name, "Boston", c.Length);
    else if (std::string(c.Kind) == "uniform") shown = UniformUsable(c.Name, c.Length);
    else shown = CoachUsable(c.Name, c.Length);
    EXPECT_EQ(shown, c.Shown) << c.Kind << " " << c.Name << " " << c.Length;
  }
  // An empty team slot shows no logo.
  EXPECT_FALSE(LogoUsable("Boston.jpg", "   ", 500));
}

TEST(TeamPictures, AMissingLogoIsReplacedOncePerDisplay) {
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  world.Open();
  RosterForm& form = *world.Form;
  TeamMiscRecord& misc = w.league.TeamMisc[1];
  // A name whose file is missing: one replacement by the team's built-in name, which is kept.
  misc.LogoFile.Set("Missing.jpg");
  form.LogoRetryCount = 0;
  form.DisplayTeamLogo();
  EXPECT_FALSE(form.LogoImage.Visible);
  EXPECT_FALSE(form.LogoImage2.Visible);
  EXPECT_EQ(form.LogoRetryCount, 2);
  EXPECT_NE(Trim(misc.LogoFile.Get()), "Missing.jpg");
  EXPECT_EQ(w.scratch.LogoRepairMode, 0);
  // "None.jpg" is never replaced.
  misc.LogoFile.Set("None.jpg");
  form.LogoRetryCount = 0;
  form.DisplayTeamLogo();
  EXPECT_EQ(form.LogoRetryCount, 1);
  EXPECT_EQ(Trim(misc.LogoFile.Get()), "None.jpg");
}

}  // namespace
}  // namespace tf
