// The computer game plan window: what its tabs show for the chosen situation, what every
// choice writes into the plan, the corrections of damaged values, the global changes and
// defaults, and the copying of another team's offence or defence.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/TempFolder.h"
#include "game/coach/DefaultGamePlan.h"
#include "lineupwindows/GamePlanWindow.h"
#include "lineupwindows/LineupWindowsWorld.h"
#include "support/Numbers.h"

namespace tf::test {
namespace {

// An opened window on the club of a side, on the tab given.
struct PlanWindow : WindowSide {
  // Built on the world of the WindowSide base, which is ready by the time this member is made.
  GamePlanForm form{*w};
  // Opens in the order a user would see: load, then activate. The offense tab is shown first by
  // itself, so it needs no click.
  explicit PlanWindow(int tab = GamePlanForm::OffenseTab) {
    form.Form_Load();
    form.Form_Activate();
    if (tab != GamePlanForm::OffenseTab) form.CoachTab_Click(tab);
  }
  // Chooses down d (1..4) and to-go bucket t (1..7).
  void Situation(int d, int t) {
    // List positions count from 0 while downs and to-go buckets count from 1, hence the
    // subtraction. Each list is followed by its handler, which makes the window take over the
    // choice.
    form.DownList.ListIndex = d - 1;
    form.DownList_Click();
    form.ToGoList.ListIndex = t - 1;
    form.ToGoList_Click();
  }
};

// The program folder's texture is the window's background where it is there; without it the
// window keeps its own.
TEST(GamePlanWindow, TakesTheProgramFoldersTextureAsItsBackground) {
  for (const bool there : {false, true}) {
    WindowSide s;
    TempFolder folder;
    s.w->program.ProgramFolder = folder.Path();
    const std::string texture = folder.Path() + "FootballTexture.jpg";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the window looks for it. Its content is no real picture, as the check concerns the chosen
    // path alone.
    if (there) std::ofstream(texture) << "a picture";
    GamePlanForm form(*s.w);
    form.Form_Load();
    EXPECT_EQ(form.BackgroundPicture, there ? texture : "") << there;
  }
}

// The pointer: the hourglass from the window's first step (the texture is read under it) until
// the window is made, and over every refresh of each tab, the normal pointer after it.
TEST(GamePlanWindow, TheHourglassStandsWhileTheWindowIsMadeAndFilled) {
  WindowSide s;
  GamePlanForm form(*s.w);
  // Stands in for the picture service and notes whether the hourglass is up each time it is asked
  // about a picture. Its answer is no, so no background is taken.
  struct PointerAtTexture final : PictureFiles {
    const bool* Hourglass = nullptr;
    std::vector<bool> Seen;
    bool CanShow(const std::string&) override {
      Seen.push_back(*Hourglass);
      return false;
    }
  } pictures;
  // Points at the form's own flag, so the service reads the state of the moment and not an earlier
  // copy.
  pictures.Hourglass = &form.Hourglass;
  // Has to be in place before Form_Load, which is when the texture is asked for.
  s.w->services.Pictures = &pictures;
  form.Form_Load();
  // A single entry that is true: the picture was asked about once, with the hourglass already up.
  EXPECT_EQ(pictures.Seen, std::vector<bool>{true});
  EXPECT_FALSE(form.Hourglass);
  for (const int tab : {GamePlanForm::OffenseTab, GamePlanForm::DefenseTab, GamePlanForm::MiscTab}) {
    // Raised by hand so that a lowered flag afterwards proves the refresh itself put the normal
    // pointer back.
    form.Hourglass = true;
    form.CoachTab_Click(tab);
    EXPECT_FALSE(form.Hourglass) << form.TabCaptions[static_cast<std::size_t>(tab)];
    form.Hourglass = true;
    form.Form_Activate();
    EXPECT_FALSE(form.Hourglass) << form.TabCaptions[static_cast<std::size_t>(tab)];
  }
}

// The window takes 0.99 of the width its proportions give on the screen, and never more than
// 0.95 of the screen.
TEST(GamePlanWindow, TakesItsShareOfTheScreen) {
  // Width is the expected share of the screen's width, not a size in pixels.
  struct Case {
    double ScreenAspectRatio;
    double Width;
  };
  const double design = GamePlanForm::kDesignWidth / GamePlanForm::kDesignHeight;
  // At 2.4 the window is 0.99 of its design ratio divided by 2.4. Dividing by the smaller 16/9 or
  // 4/3 gives a larger share, which is cut to 0.95.
  for (const Case& c : {Case{2.4, 0.99 * design / 2.4}, Case{16.0 / 9.0, 0.95}, Case{4.0 / 3.0, 0.95}}) {
    SCOPED_TRACE(c.ScreenAspectRatio);
    WindowSide s;
    const ScreenSize screen = s.w->services.Screen->Primary();
    // Form sizes are in twips, so the pixels are multiplied by the twips each of them takes.
    const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
    s.w->program.ScreenAspectRatio = c.ScreenAspectRatio;
    GamePlanForm form(*s.w);
    form.Form_Load();
    EXPECT_NEAR(form.Width, screenWidth * c.Width, 0.01);
    // The height comes from the width actually taken, so the proportions hold even when the width
    // was cut. At 2.4 it is 0.99 of screenWidth / 2.4, the height of a screen of that shape.
    EXPECT_NEAR(form.Height, screenWidth * c.Width / design, 0.01);
  }
}

// The team's name in its first colour on its second, the box behind it bordered in the first.
TEST(GamePlanWindow, TheTeamLabelInTheTeamsColours) {
  PlanWindow s;
  // The colours belong to the team on the side being worked on, so its record is found through
  // LoopSide and that side's team number.
  TeamMiscRecord& misc = s.w->league.TeamMisc[s.w->sides[s.w->scratch.LoopSide].SideTeamNumber];
  misc.HomeForeColor = 0x112233;
  misc.HomeBackColor = 0x445566;
  // The colours were changed after the first showing, so the window has to be shown again to pick
  // them up.
  s.form.Form_Activate();
  EXPECT_EQ(s.form.TeamButton.ForeColor, misc.HomeForeColor);
  EXPECT_EQ(s.form.TeamButton.BackColor, misc.HomeBackColor);
  EXPECT_EQ(s.form.TeamLabelShape.ForeColor, misc.HomeForeColor);
  EXPECT_EQ(s.form.TeamLabelShape.BackColor, misc.HomeBackColor);
}

TEST(GamePlanWindow, TheFirstShowingAndItsCaptions) {
  PlanWindow s;
  EXPECT_EQ(s.form.CoachTab, GamePlanForm::OffenseTab);
  EXPECT_EQ(s.form.DownList.ListIndex, 0);
  // Position 4 is the fifth bucket, 9 to 11 yards, so with down position 0 the window opens on an
  // ordinary first down.
  EXPECT_EQ(s.form.ToGoList.ListIndex, 4);
  EXPECT_EQ(s.form.StandardOffenseFrame.Caption, "Offense: 1st Down, 9 to 11 yards");
  EXPECT_EQ(s.form.ShotGunHumanCoachCheck.Caption, "Shotgun 1st Down, 9 to 11");
  EXPECT_TRUE(s.form.OffenseFrame.Visible);
  EXPECT_FALSE(s.form.DefenseFrame.Visible);
  // The button for the default offense works on this tab, while the one for the default defense is
  // disabled.
  EXPECT_TRUE(s.form.Command6.Enabled);
  EXPECT_FALSE(s.form.Command5.Enabled);
  s.Situation(3, 5);
  EXPECT_EQ(s.form.ShotGunHumanCoachCheck.Caption, "Shotgun 3rd Down, 9 to 11");
  s.Situation(2, 1);
  // The frame says "yard" for the shortest bucket although the list's own label, checked below,
  // says "yards". The frame's text is therefore not simply copied from the list.
  EXPECT_EQ(s.form.Frame1.Caption, "Defense: 2nd Down, 0 to 1 yard");
  EXPECT_EQ(s.form.ShotGunHumanCoachCheck.Caption, "Shotgun 2nd Down, 0 to 1");
  EXPECT_EQ(s.form.ToGoBucketLabels[0], "0 to 1 yards");
  // A second showing keeps the tab and the situation; its lists are not doubled.
  s.form.CoachTab_Click(GamePlanForm::DefenseTab);
  s.form.Form_Activate();
  EXPECT_EQ(s.form.CoachTab, GamePlanForm::DefenseTab);
  EXPECT_EQ(s.form.DownList.ListIndex, 1);
  // The counts are 13 offensive formations, then 16 defensive ones with one entry ahead of them. A
  // list filled again without being emptied would show more.
  EXPECT_EQ(s.form.OffPlatoonList[1].Items.size(), 13u);
  EXPECT_EQ(s.form.DefenseFormationOverrideList.Items.size(), 17u);
  EXPECT_EQ(s.form.SpecialPlatoonList.Items.size(), 17u);
}

TEST(GamePlanWindow, FlexFormationsAreNamedByTheirBase) {
  PlanWindow s;
  // Formation 1 becomes a variant of formation 4 and defensive formation 2 one of 12, so the lists
  // must name them after those bases.
  s.plan().OffFormationBase[1] = 4;
  s.plan().DefFormationBase[2] = 12;
  s.form.Form_Activate();
  // The base name is padded to 13 characters before the suffix: 11 and two blanks here, 9 and four
  // blanks for "5-3 Stack" below.
  const std::string flex = "3 WR - 1 RB" + std::string(2, ' ') + " FLEX 1";
  EXPECT_EQ(s.form.OffPlatoonList[3].Items[0], flex);
  EXPECT_EQ(s.form.DefaultAllOffenseOption.Items[0], flex);
  // This list names the opponent's formations, so the team's own flex base does not rename entry
  // 0.
  EXPECT_EQ(s.form.OffenseFormationOverrideList.Items[0], "2 WR - 2 RB");
  EXPECT_EQ(s.form.DefPlatoonList[1].Items[1], "5-3 Stack" + std::string(4, ' ') + " FLEX 2");
  // The same formation sits one place lower here than in DefPlatoonList, because this list has an
  // entry ahead of the formations.
  EXPECT_EQ(s.form.DefenseFormationOverrideList.Items[2], "5-3 Stack" + std::string(4, ' ') + " FLEX 2");
  EXPECT_EQ(s.form.SpecialPlatoonList.Items[1], flex);
}

// A share is the weight divided by the sum of its group, rounded without regard to the others, so
// the labels need not add up to 100.
TEST(GamePlanWindow, WeightSharesAreEachRoundedOnTheirOwn) {
  struct Case {
    std::vector<int> Weights;
    std::vector<std::string> Labels;
  };
  // With all weights 0 the labels read 0% and nothing is divided by zero. Three equal weights give
  // 33% each, 99 in all; of 1, 1, 0 and 6 the ones are 12.5%, shown as 13%, which makes 101 with
  // the 75%.
  const Case runs[] = {
      {{0, 0, 0, 0}, {"Draw 0%", "Inside 0%", "Outside 0%", "Trick 0%"}},
      {{30, 30, 30, 10}, {"Draw 30%", "Inside 30%", "Outside 30%", "Trick 10%"}},
      {{1, 1, 1, 0}, {"Draw 33%", "Inside 33%", "Outside 33%", "Trick 0%"}},
      {{1, 1, 0, 6}, {"Draw 13%", "Inside 13%", "Outside 0%", "Trick 75%"}},
  };
  for (const Case& c : runs) {
    PlanWindow s;
    // Bucket 5 on down 1 is the situation the window opens on. The plan numbers its run types from
    // 1, the weights and labels from 0.
    for (int r = 1; r <= 4; ++r) s.plan().OffRunPrefs[r].At(5, 1) = c.Weights[static_cast<std::size_t>(r - 1)];
    // The plan was changed behind the window's back, so the labels need a refresh.
    s.form.DisplayGamePlan();
    for (int r = 0; r < 4; ++r) EXPECT_EQ(s.form.RunPreLabel[static_cast<std::size_t>(r)].Caption, c.Labels[static_cast<std::size_t>(r)]);
  }
  PlanWindow d(GamePlanForm::DefenseTab);
  // The sum is 100, so each label has to repeat its weight.
  const int calls[] = {50, 25, 25, 0, 0};
  for (int r = 1; r <= 5; ++r) d.plan().DefCallPrefs[r].At(5, 1) = calls[r - 1];
  d.form.DisplayGamePlan();
  const char* labels[] = {"Basic 50%", "Run 25%", "Pass 25%", "Prevent 0%", "*Goal Line 0%"};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(d.form.DefPreLabel[static_cast<std::size_t>(r)].Caption, labels[r]);
}

// One choice in the window and where it lands in the plan.
struct StoreCase {
  // Each row makes one choice in the third-down window and reads the same field in two situations,
  // to see both that it was stored and how far it spread.
  const char* Name;
  int Tab;
  // Ticks the boxes that apply a change to all situations before the choice is made.
  bool AllSituations;
  // Sets the controls and calls their handlers, as the user's action would.
  std::function<void(GamePlanForm&)> Choose;
  std::function<int(const GamePlanRecord&, int toGo, int down)> Field;  // read for each situation
  int Stored;                                                        // in the shown situation (down 3, 6-8)
  int Elsewhere;                                                     // in down 1, 0-1 yard
};

// Takes the to-go bucket before the down, like At, which is the reverse of PlanWindow::Situation.
int Cell(const SituationGrid& g, int t, int d) { return g.At(t, d); }

TEST(GamePlanWindow, EveryChoiceIsWrittenWhereTheComputerReadsIt) {
  using F = GamePlanForm;
  // Formation lists store their position plus 1, so position 10 becomes 11, while option lists
  // store the position itself. Rows with the box ticked but 0 elsewhere are choices that ignore
  // it, and fields with one value for the whole plan read the same in both situations.
  const StoreCase cases[] = {
      {"run percent", F::OffenseTab, false, [](F& f) { f.OffRunScroll.Value = 63; f.OffRunScroll_Change(); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.OffRunPercent, t, d); }, 63, 0},
      {"formation slot 4", F::OffenseTab, false,
       [](F& f) { f.OffPlatoonList[4].ListIndex = 10; f.OffPlatoonList_Click(4); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.OffPlatoons[4], t, d); }, 11, 0},
      {"outside runs", F::OffenseTab, false,
       [](F& f) { f.OffRunPrefScroll[2].Value = 44; f.OffRunPrefScroll_Change(2); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.OffRunPrefs[3], t, d); }, 44, 0},
      {"bombs", F::OffenseTab, false, [](F& f) { f.OffPassPrefScroll[4].Value = 17; f.OffPassPrefScroll_Change(4); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.OffPassPrefs[5], t, d); }, 17, 0},
      {"shotgun always", F::OffenseTab, false, [](F& f) { f.OffOption[0].ListIndex = 5; f.OffOption_Click(0); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.ShotgunSetting, t, d); }, 5, 0},
      {"pistol often everywhere", F::OffenseTab, true, [](F& f) { f.OffOption[5].ListIndex = 4; f.OffOption_Click(5); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.PistolSetting, t, d); }, 4, 4},
      {"qb options", F::OffenseTab, false, [](F& f) { f.OffOption[7].ListIndex = 3; f.OffOption_Click(7); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.QbOptionSetting, t, d); }, 3, 0},
      {"other 2-rb setup ignores all situations", F::OffenseTab, true,
       [](F& f) { f.IformationList.ListIndex = 4; f.IformationList_Click(); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.OtherTwoBackSetting, t, d); }, 4, 0},
      {"human shotgun", F::OffenseTab, true,
       [](F& f) { f.ShotGunHumanCoachCheck.Value = 1; f.ShotGunHumanCoachCheck_Click(); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.HumanShotgunFlags, t, d); }, 1, 0},
      {"blitz 1 often everywhere", F::DefenseTab, true, [](F& f) { f.DefOption[0].ListIndex = 4; f.DefOption_Click(0); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.Blitz1Setting, t, d); }, 4, 4},
      {"blitz 1 often here", F::DefenseTab, false, [](F& f) { f.DefOption[0].ListIndex = 4; f.DefOption_Click(0); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.Blitz1Setting, t, d); }, 4, 0},
      {"db blitz", F::DefenseTab, false, [](F& f) { f.DefOption[18].ListIndex = 2; f.DefOption_Click(18); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.DbBlitzSetting, t, d); }, 2, 0},
      {"run vs 3-rb", F::DefenseTab, false, [](F& f) { f.DefOption[11].ListIndex = 3; f.DefOption_Click(11); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.RunVsThreeBackSetting, t, d); }, 3, 0},
      {"corner match is one byte", F::DefenseTab, false, [](F& f) { f.DefOption[16].ListIndex = 1; f.DefOption_Click(16); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.CornerMatch); }, 1, 1},
      {"prevent weight", F::DefenseTab, false, [](F& f) { f.DefPrefScroll[3].Value = 71; f.DefPrefScroll_Change(3); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.DefCallPrefs[4], t, d); }, 71, 0},
      {"defensive formation slot 2", F::DefenseTab, false,
       [](F& f) { f.DefPlatoonList[2].ListIndex = 15; f.DefPlatoonList_Click(2); },
       [](const GamePlanRecord& p, int t, int d) { return Cell(p.DefPlatoons[2], t, d); }, 16, 0},
      {"goal line inside 10", F::DefenseTab, false, [](F& f) { f.GoallineList.ListIndex = 9; f.GoallineList_Click(); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.GoalLineInside); }, 10, 10},
      {"override: vs formation 3 play 7", F::DefenseTab, false,
       [](F& f) {
         // The opposing formation comes first, as it selects the entry to write: position 2 is
         // formation 3. The defence is stored as its list position, 7, without adding 1.
         f.OffenseFormationOverrideList.ListIndex = 2;
         f.OffenseFormationOverrideList_Click();
         f.DefenseFormationOverrideList.ListIndex = 7;
         f.DefenseFormationOverrideList_Click();
       },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.FormationOverrides[3]); }, 7, 7},
      {"cover te average 12+", F::DefenseTab, false,
       [](F& f) { f.CoverTightEndWithCbAverageMinimumList.ListIndex = 12; f.CoverTightEndWithCbAverageMinimumList_Click(); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.CoverTeWithCbAverageMin); }, 12, 12},
      {"next game: 20% more run defense", F::DefenseTab, false,
       [](F& f) { f.NextGameDefenseRunList.ListIndex = 7; f.NextGameDefenseRunList_Click(); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.NextGameDefenseAdjust); }, 7, 7},
      {"fourth down: 3 yards at their 35, aggressive", F::MiscTab, false,
       [](F& f) {
         // Both coordinates are set before the handler runs, and then the value is chosen. With
         // seven distances for each field position the cell is 3 + 7 * 4 = 31.
         f.FourthDownToGoList.ListIndex = 3;
         f.FourthDownFieldPositionList.ListIndex = 4;
         f.FourthDownFieldPositionList_Click();
         f.FourthDownList.ListIndex = 3;
         f.FourthDownList_Click();
       },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.FourthDownTable.Cells[3 + 7 * 4]); }, 3, 3},
      {"punt on early downs often", F::MiscTab, false,
       [](F& f) { f.SpecialTeamsList[6].ListIndex = 2; f.SpecialTeamsList_Click(6); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.PuntOnEarlyDownsSetting); }, 2, 2},
      {"two men deep", F::MiscTab, false, [](F& f) { f.SpecialTeamsList[5].ListIndex = 1; f.SpecialTeamsList_Click(5); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.DeepPuntReturners); }, 2, 2},
      {"onside kicks very aggressive", F::MiscTab, false,
       [](F& f) { f.SpecialTeamsList[0].ListIndex = 4; f.SpecialTeamsList_Click(0); },
       [](const GamePlanRecord& p, int, int) { return static_cast<int>(p.OnsideKickSetting); }, 4, 4},
      {"must guess pass, 4th under 1 min, trailing by 8-14", F::DefenseTab, false,
       [](F& f) {
         // Time and score together select the cell, so both are chosen before the adjustment.
         // Reading defence * 100 + offence gives 800 only if the 8 went to the defence and the
         // offence stayed at 0.
         f.TimeList.ListIndex = 6;
         f.TimeList_Click();
         f.ScoreList.ListIndex = 3;
         f.ScoreList_Click();
         f.SpecialAdjustmentList.ListIndex = 8;
         f.SpecialAdjustmentList_Click();
       },
       [](const GamePlanRecord& p, int, int) { return p.DefSpecialAdjust.Cells[30] * 100 + p.OffSpecialAdjust.Cells[30]; },
       800, 800},
      {"offence: field position 10 to 50 pass 20% more", F::OffenseTab, false,
       [](F& f) {
         // The field position must be chosen before its adjustment. The 500 stands for 5 in the
         // offence's table and 0 in the defence's.
         f.FieldPositionList.ListIndex = 1;
         f.FieldPositionList_Click();
         f.FieldPositionAdjustmentList.ListIndex = 5;
         f.FieldPositionAdjustmentList_Click();
       },
       [](const GamePlanRecord& p, int, int) { return p.OffFieldPositionAdjust[1] * 100 + p.DefFieldPositionAdjust[1]; },
       500, 500},
  };
  for (const StoreCase& c : cases) {
    // A new window for every row, so an earlier choice cannot leave a value behind.
    PlanWindow s(c.Tab);
    s.Situation(3, 4);
    // Both tabs' boxes are ticked, so a row need not say which of them applies to it.
    if (c.AllSituations) s.form.ApplyOffensiveChangesToAllSituationsCheck.Value = s.form.ApplyDefensiveChangesToAllSituationsCheck.Value = 1;
    c.Choose(s.form);
    EXPECT_EQ(c.Field(s.plan(), 4, 3), c.Stored) << c.Name;
    // A choice for one situation must leave down 1 with 0 to 1 yard untouched, and one for all of
    // them must arrive there too.
    EXPECT_EQ(c.Field(s.plan(), 1, 1), c.Elsewhere) << c.Name;
    EXPECT_TRUE(s.prompter.Shown().empty()) << c.Name;
  }
}

TEST(GamePlanWindow, DamagedValuesAreCorrectedWhenShown) {
  // The third tab is open, yet values belonging to the other two are corrected as well, so a
  // refresh goes through the whole plan.
  PlanWindow s(GamePlanForm::MiscTab);
  GamePlanRecord& p = s.plan();
  // Just past the 13 offensive formations. Such a number falls back to formation 1, whereas a
  // weight above 100 is cut to 100.
  p.OffPlatoons[2].At(5, 1) = 14;
  p.OffRunPrefs[1].At(5, 1) = 150;
  p.DefPlatoons[5].At(5, 1) = 17;
  p.DefCallPrefs[2].At(5, 1) = 101;
  p.OtherTwoBackSetting.At(5, 1) = 9;
  p.PuntOnEarlyDownsSetting = 200;
  p.SwapCornersSetting.At(5, 1) = 7;
  s.form.DisplayGamePlan();
  EXPECT_EQ(p.OffPlatoons[2].At(5, 1), 1);
  EXPECT_EQ(s.form.OffPlatoonList[2].ListIndex, 0);
  EXPECT_EQ(p.OffRunPrefs[1].At(5, 1), 100);
  EXPECT_EQ(p.DefPlatoons[5].At(5, 1), 1);
  EXPECT_EQ(p.DefCallPrefs[2].At(5, 1), 100);
  EXPECT_EQ(p.OtherTwoBackSetting.At(5, 1), 2);
  EXPECT_EQ(p.PuntOnEarlyDownsSetting, 0);
  EXPECT_EQ(s.form.SpecialTeamsList[6].ListIndex, 0);
  // The setting is shown as the first entry but the stored 7 stays as it is, unlike the other
  // damaged values here.
  EXPECT_EQ(s.form.DefOption[14].ListIndex, 0);
  EXPECT_EQ(p.SwapCornersSetting.At(5, 1), 7);
  // Goal line: above 99 shows "1", 0 shows nothing, 10 shows "10".
  for (const auto& [stored, shown] : {std::pair{150, 0}, std::pair{0, -1}, std::pair{10, 9}}) {
    // The list begins at 1, so a stored 10 is position 9 and a stored 0 becomes -1, which selects
    // nothing.
    p.GoalLineInside = stored;
    s.form.DisplayGamePlan();
    EXPECT_EQ(s.form.GoallineList.ListIndex, shown) << stored;
  }
  EXPECT_EQ(s.form.GoallineList.Items[9], "10");
}

TEST(GamePlanWindow, GlobalChangesStopAtTheirEnds) {
  PlanWindow s;
  GamePlanRecord& p = s.plan();
  // One value at each end and one in the middle show the limits beside an ordinary step.
  p.OffRunPercent.At(1, 1) = 100;
  p.OffRunPercent.At(2, 1) = 0;
  p.OffRunPercent.At(3, 1) = 50;
  p.OffPassPrefs[6].At(1, 1) = 0;
  p.OffPassPrefs[6].At(1, 2) = 9;
  // Adds 1 everywhere: 0 becomes 1 and 50 becomes 51, while 100 has no room and stays.
  s.form.Command3_Click();
  EXPECT_EQ(p.OffRunPercent.At(1, 1), 100);
  EXPECT_EQ(p.OffRunPercent.At(2, 1), 1);
  EXPECT_EQ(p.OffRunPercent.At(3, 1), 51);
  // Two steps down take 100 to 98 and 51 to 49. The 1 reaches 0 with the first and is held there
  // by the second.
  s.form.Command2_Click();
  s.form.Command2_Click();
  EXPECT_EQ(p.OffRunPercent.At(1, 1), 98);
  EXPECT_EQ(p.OffRunPercent.At(2, 1), 0);
  EXPECT_EQ(p.OffRunPercent.At(3, 1), 49);
  // Buttons count from 0 and the plan's pass types from 1, so button 5 lowers type 6: 9 becomes 8
  // and 0 stays.
  s.form.LowerPassCommand_Click(5);
  EXPECT_EQ(p.OffPassPrefs[6].At(1, 1), 0);
  EXPECT_EQ(p.OffPassPrefs[6].At(1, 2), 8);
  p.DefCallPrefs[1].At(7, 4) = 100;
  // Raises the first kind of defensive call in all situations: the 100 stays, and the neighbouring
  // 0 becomes 1.
  s.form.HigherDefCommand_Click(0);
  EXPECT_EQ(p.DefCallPrefs[1].At(7, 4), 100);
  EXPECT_EQ(p.DefCallPrefs[1].At(6, 4), 1);
}

// Each action is run with both answers on a fresh window: No must leave the plan equal byte for
// byte, Yes must alter it.
TEST(GamePlanWindow, QuestionsAnsweredNoChangeNothing) {
  struct Case {
    const char* Name;
    int Tab;
    std::function<void(GamePlanForm&)> Click;
    std::string Question;
  };
  // Position 3 of the offensive list is formation 4, "3 WR - 1 RB". The question about the offence
  // has two blanks after its colon, the one about the defence has one.
  const Case cases[] = {
      {"default offense", GamePlanForm::OffenseTab, [](GamePlanForm& f) { f.Command4_Click(); }, "Generate Default Offense?"},
      {"default defense", GamePlanForm::DefenseTab, [](GamePlanForm& f) { f.Command5_Click(); }, "Generate Default Defense?"},
      {"all offensive formations", GamePlanForm::OffenseTab,
       [](GamePlanForm& f) {
         f.DefaultAllOffenseOption.ListIndex = 3;
         f.DefaultAllOffenseOption_Click();
       },
       "Set All Offensive Formations To:  3 WR - 1 RB"},
      {"all defensive formations", GamePlanForm::DefenseTab,
       [](GamePlanForm& f) {
         f.DefaultAllDefenseOption.ListIndex = 3;
         f.DefaultAllDefenseOption_Click();
       },
       "Set All Defensive Formations To: 3-3 Nickel"},
  };
  for (const Case& c : cases) {
    for (const int answer : {MsgNo, MsgYes}) {
      PlanWindow s(c.Tab);
      for (int i = 1; i <= 5; ++i) {
        // Filling the formations with a single value ensures that Yes has something to change, so
        // an untouched plan cannot pass for a new default.
        for (auto& cell : s.plan().OffPlatoons[i].Cells) cell = 1;
        for (auto& cell : s.plan().DefPlatoons[i].Cells) cell = 1;
      }
      s.plan().BaseDefenseFormation = 9;
      // A full copy, because s.plan() refers to the record that the click edits.
      const GamePlanRecord before = s.plan();
      s.prompter.Expect(answer);
      c.Click(s.form);
      ASSERT_EQ(s.prompter.Shown().size(), 1u) << c.Name;
      EXPECT_EQ(s.prompter.Shown()[0].Text, c.Question) << c.Name;
      EXPECT_EQ(s.prompter.Shown()[0].Title, c.Question) << c.Name;
      // Compares the whole record, so a change to a field that the case does not name is noticed
      // too.
      const bool same = std::memcmp(&before, &s.plan(), sizeof before) == 0;
      EXPECT_EQ(same, answer == MsgNo) << c.Name;
    }
  }
  PlanWindow a;
  a.prompter.Expect(MsgYes);
  a.form.DefaultAllOffenseOption.ListIndex = 5;
  a.form.DefaultAllOffenseOption_Click();
  // Position 5 is formation 6. Checking the last bucket and down in all five slots shows that the
  // choice reached the far corner of the grids.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.plan().OffPlatoons[i].At(7, 4), 6);
  // The list drops its selection after acting, so it stands for an action and not for a state.
  EXPECT_EQ(a.form.DefaultAllOffenseOption.ListIndex, -1);
}

// The limit itself is covered: 1960 is already too late and 1959 is the last year allowed.
TEST(GamePlanWindow, MiddleGuardOnlyForTeamsBefore1960) {
  for (const auto& [year, enabled] : {std::pair{1965, false}, std::pair{1960, false}, std::pair{1959, true}, std::pair{1955, true}}) {
    WindowSide side;
    side.side().SideTeamHeader.SeasonYear = year;
    // Switched on beforehand, so that later teams show the option being removed from the plan and
    // not just greyed out.
    side.plan().MiddleGuardOption = 1;
    GamePlanForm form(*side.w);
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.MiddleGuardCheck.Enabled, enabled) << year;
    EXPECT_EQ(side.plan().MiddleGuardOption, enabled ? 1 : 0) << year;
    EXPECT_EQ(form.MiddleGuardCheck.Value, enabled ? 1 : 0) << year;
  }
}

// The first load picks the default from the season year, 0 for 1979 and 1 for 1980, and marks the
// plan so that it is not picked again.
TEST(GamePlanWindow, StayInShotgunDefaultsOnceByEra) {
  for (const auto& [year, lock] : {std::pair{1979, 0}, std::pair{1980, 1}}) {
    WindowSide side;
    side.side().SideTeamHeader.SeasonYear = year;
    GamePlanForm form(*side.w);
    form.Form_Load();
    // The 99 in the marker records that the default has been given. Without it, the next refresh
    // would undo the user's own choice.
    EXPECT_EQ(side.plan().LockShotgunMarker, 99) << year;
    EXPECT_EQ(side.plan().LockShotgun, lock) << year;
    EXPECT_EQ(form.LockShotgunCheck.Value, lock) << year;
    // Takes the opposite of the default, so that a second defaulting in the refresh below would
    // show.
    side.plan().LockShotgun = 1 - lock;
    form.DisplayGamePlan();
    EXPECT_EQ(side.plan().LockShotgun, 1 - lock) << year;
  }
}

TEST(GamePlanWindow, FreeSafetySlotsAreTheFormationsBacks) {
  PlanWindow s(GamePlanForm::DefenseTab);
  const char* names[] = {"Corner", "Other", "Strong", "Free"};
  for (int k = 0; k < 4; ++k) {
    s.AddNamed(30 + k, "DB", names[k]);
    // Lineup places 8 to 11 of formation 1 hold its four backs, and these are the places the list
    // offers.
    s.side().DefenseLineups[1][8 + k] = 30 + k;
  }
  // Place 11 is the fourth back, so position 3 has to come up selected.
  s.plan().FreeSafetySlots[1] = 11;
  s.form.FreeSafetyPlatoon.ListIndex = 0;  // 4-3
  s.form.FreeSafetyPlatoon_Click();
  // All four were added as "DB", so the labels follow the place in the formation: corners first,
  // then safeties.
  EXPECT_EQ(s.form.FreeSafetySlot.Items, (std::vector<std::string>{"CB Corner", "CB Other", " S Strong", " S Free"}));
  EXPECT_EQ(s.form.FreeSafetySlot.ListIndex, 3);
  s.form.FreeSafetySlot.ListIndex = 1;
  s.form.FreeSafetySlot_Click();
  // Position 1 is written as place 9, which is the first back's place 8 plus 1.
  EXPECT_EQ(s.plan().FreeSafetySlots[1], 9);
  s.form.FreeSafetyPlatoon.ListIndex = 14;  // 7-1: three backs
  s.form.FreeSafetyPlatoon_Click();
  EXPECT_TRUE(s.form.FreeSafetySlot.Items.empty());
  // A choice in the empty list has to be ignored, which the 0 stored for formation 15 confirms.
  s.form.FreeSafetySlot.ListIndex = 0;
  s.form.FreeSafetySlot_Click();
  EXPECT_EQ(s.plan().FreeSafetySlots[15], 0);
}

TEST(GamePlanWindow, SituationalChoicesNeedTheirSituationFirst) {
  PlanWindow s(GamePlanForm::DefenseTab);
  // The handlers below run without a complete situation, so this copy must still match the plan at
  // the end.
  const GamePlanRecord before = s.plan();
  s.form.FieldPositionAdjustmentList.ListIndex = 2;
  s.form.FieldPositionAdjustmentList_Click();
  // A time without a score is only half a situation. Choosing it asks nothing, but the platoon
  // chosen next is refused.
  s.form.TimeList.ListIndex = 3;
  s.form.TimeList_Click();
  s.form.SpecialPlatoonList.ListIndex = 4;
  s.form.SpecialPlatoonList_Click();
  // Two refusals, one for each adjustment that lacked its situation.
  ASSERT_EQ(s.prompter.Shown().size(), 2u);
  EXPECT_EQ(s.prompter.Shown()[0].Text, "You must specify a field position!");
  EXPECT_EQ(s.prompter.Shown()[0].Title, "You must specify a field position!");
  EXPECT_EQ(s.prompter.Shown()[1].Text, "You must specify a time and score situation!");
  EXPECT_EQ(std::memcmp(&before, &s.plan(), sizeof before), 0);
  // The last entry is worded for the side of the ball: the defence guesses a pass, the offence
  // must throw one.
  EXPECT_EQ(s.form.SpecialAdjustmentList.Items.back(), "Must Guess Pass");
  s.form.CoachTab_Click(GamePlanForm::OffenseTab);
  EXPECT_EQ(s.form.SpecialAdjustmentList.Items.back(), "Must Pass");
  EXPECT_EQ(s.form.FieldPositionAdjustmentList.Items[4], "Pass 10% more");
}

TEST(GamePlanWindow, DefaultFourthDownsWithoutAsking) {
  PlanWindow s(GamePlanForm::MiscTab);
  // Filled with 4 so that the 2 found in each cell afterwards can come only from the reset.
  for (auto& cell : s.plan().FourthDownTable.Cells) cell = 4;
  s.form.DefaultFourthDownCommand_Click();
  for (const auto& cell : s.plan().FourthDownTable.Cells) EXPECT_EQ(cell, 2);
  EXPECT_EQ(s.form.FourthDownList.ListIndex, 2);
  // The single prompt is a notice after the fact. No answer was queued for it, as there is nothing
  // to confirm.
  ASSERT_EQ(s.prompter.Shown().size(), 1u);
  EXPECT_EQ(s.prompter.Shown()[0].Text, "Fourth Down Settings Reset!");
}

// The settings saved with the team come back byte for byte.
TEST(GamePlanWindow, ChoicesSurviveTheTeamsSaveAndLoad) {
  LoadedLeagueTeam team;
  World& w = *team;
  ScriptedPrompter prompter;
  w.services.Prompt = &prompter;
  GamePlanForm form(w);
  form.Form_Load();
  form.Form_Activate();
  // The positions are set without their handlers, and DisplayGamePlan then takes them over. Edits
  // after it go to down 3 and bucket 4, read below as At(4, 3).
  form.DownList.ListIndex = 2;
  form.ToGoList.ListIndex = 3;
  form.DisplayGamePlan();
  form.OffRunScroll.Value = 77;
  form.OffRunScroll_Change();
  form.OffOption[1].ListIndex = 4;
  form.OffOption_Click(1);
  form.NextGameOffenseRunList.ListIndex = 9;
  form.NextGameOffenseRunList_Click();
  form.CoachTab_Click(GamePlanForm::DefenseTab);
  form.DefOption[7].ListIndex = 1;
  form.DefOption_Click(7);
  form.RankCoverList.ListIndex = 3;
  form.RankCoverList_Click();
  form.CoachTab_Click(GamePlanForm::MiscTab);
  form.SpecialTeamsList[3].ListIndex = 4;
  form.SpecialTeamsList_Click(3);
  form.GeneralManagerCheck.Value = 1;
  form.GeneralManagerCheck_Click();
  // Copied before saving, because reloading writes into the same record that back refers to.
  const GamePlanRecord edited = w.league.GamePlans[1];
  team.SaveAndReload();
  // Looks at the reloaded record in the same World. The last check repeats the comparison with a
  // World loaded afresh.
  const GamePlanRecord& back = w.league.GamePlans[1];
  EXPECT_EQ(back.OffRunPercent.At(4, 3), 77);
  EXPECT_EQ(back.PlayActionSetting.At(4, 3), 4);
  EXPECT_EQ(back.NextGameOffenseAdjust, 9);
  EXPECT_EQ(back.LineSlantSetting.At(4, 3), 1);
  EXPECT_EQ(back.RankCover, 3);
  EXPECT_EQ(back.BlockPuntsSetting, 4);
  EXPECT_EQ(back.ComputerGmFlag, 1);
  GamePlanRecord stamped = edited;
  // Saving stamps the team number into the plan, so the copy needs the same stamp before the bytes
  // can be compared.
  stamped.TeamNumberStamp = 1;
  EXPECT_EQ(std::memcmp(&stamped, &back, sizeof stamped), 0);
  EXPECT_EQ(std::memcmp(&back, &team.LoadAfresh()->league.GamePlans[1], sizeof back), 0);
}

TEST(GamePlanWindow, ImportingAHalfOfAStoredPlan) {
  LoadedLeagueTeam team;
  team.SaveAndReload();  // the stored plan is the one in memory
  World& w = *team;
  ScriptedPrompter prompter;
  w.services.Prompt = &prompter;
  GamePlanForm form(w);
  form.Form_Load();
  form.Form_Activate();
  // The list offers both teams of the league, the window's own included, and that makes it
  // possible to import one's own stored plan.
  ASSERT_EQ(form.ImportTeams.size(), 2u);
  // Refers to the live plan the import writes into, whereas saved on the next line is a copy that
  // keeps the stored values.
  GamePlanRecord& mine = w.league.GamePlans[1];
  const GamePlanRecord saved = mine;
  // Unsaved changes to both halves and to fields no import copies.
  mine.OffRunPercent.At(1, 1) = 99;
  // Pass type 6 and the pistol setting belong to the offence but are not part of what an import
  // copies, so they must keep these values.
  mine.OffPassPrefs[6].At(1, 1) = 42;
  mine.PistolSetting.At(1, 1) = 4;
  mine.Blitz1Setting.At(1, 1) = 4;
  mine.AggressiveSetting.At(1, 1) = 4;
  mine.BaseDefenseFormation = 15;
  // Own team's offence: the copied fields as last saved, the others as they are.
  const int own = form.ImportTeams[0] == 1 ? 0 : 1;
  // The row is looked up because the list is ordered by city and not by team number.
  form.ImportOffenseList.ListIndex = own;
  prompter.Expect(MsgYes);
  form.ImportOffenseList_Click();
  EXPECT_EQ(prompter.Shown().back().Text, "Import Offense From " + w.league.CityNames[1] + "?");
  // The import reads the stored plan, so the unsaved 99 gives way to the value last saved.
  EXPECT_EQ(mine.OffRunPercent.At(1, 1), saved.OffRunPercent.At(1, 1));
  EXPECT_EQ(mine.OffPassPrefs[6].At(1, 1), 42);
  EXPECT_EQ(mine.PistolSetting.At(1, 1), 4);
  // A defensive setting, so importing the offence has to leave its unsaved 4 in place; the next
  // import brings the stored value back.
  EXPECT_EQ(mine.Blitz1Setting.At(1, 1), 4);
  // Own team's defence: BaseDefenseFormation comes back, Aggressive stays.
  form.ImportDefenseList.ListIndex = own;
  prompter.Expect(MsgYes);
  form.ImportDefenseList_Click();
  EXPECT_EQ(prompter.Shown().back().Text, "Import Defense From " + w.league.CityNames[1] + "?");
  EXPECT_EQ(mine.Blitz1Setting.At(1, 1), saved.Blitz1Setting.At(1, 1));
  EXPECT_EQ(mine.BaseDefenseFormation, saved.BaseDefenseFormation);
  EXPECT_EQ(mine.AggressiveSetting.At(1, 1), 4);
  // No: nothing changes.
  mine.OffRunPercent.At(1, 1) = 98;
  // With two rows, 1 - own is the other team. The unsaved 98 must survive the refusal.
  form.ImportOffenseList.ListIndex = 1 - own;
  prompter.Expect(MsgNo);
  form.ImportOffenseList_Click();
  EXPECT_EQ(mine.OffRunPercent.At(1, 1), 98);
}

TEST(GamePlanWindow, ImportListsSortCitiesByCharacterCode) {
  PlanWindow s;
  s->league.CityNames[3] = "alba";
  s->league.CityNames[5] = "Zeta";
  // A name of blanks counts as no team and must be missing from both the numbers and the names.
  s->league.CityNames[8] = "  ";
  s->league.CityNames[9] = "Alba";
  s.form.Form_Activate();
  // Capitals come before small letters by code, so "Alba" (team 9) and "Zeta" (team 5) precede
  // "alba" (team 3). Rows and team numbers must keep the same order, since a chosen row is turned
  // into a team through this list.
  EXPECT_EQ(s.form.ImportTeams, (std::vector<int>{9, 5, 3}));
  EXPECT_EQ(s.form.ImportOffenseList.Items, (std::vector<std::string>{"Alba", "Zeta", "alba"}));
  EXPECT_TRUE(s.form.ExportImportEnabled);
  // Once the window is opened during a game, exporting and importing are switched off.
  s.InGame("L");
  s.form.Form_Activate();
  EXPECT_FALSE(s.form.ExportImportEnabled);
}

// A seeded league game played after the visitor's plan was changed in the window follows the
// new plan: with every run percentage raised to 100 the visitor runs where it passed before.
TEST(GamePlanWindow, ASeededGameFollowsThePlanChangedInTheWindow) {
  struct Case {
    const char* Name;
    int RunSteps;  // clicks of the global run "+"
    long RushAttempts, PassAttempts;
  };
  // The attempts are pinned results of this seed. A change in how the game draws its random
  // numbers or picks its plays will move them, even if the window still works.
  const Case cases[] = {
      {"the plan as loaded", 0, 17, 21},
      {"run percentages at 100", 100, 31, 4},
  };
  for (const Case& c : cases) {
    const LeagueFixture league({.Teams = 2, .PlayersPerTeam = 45});
    // Both cases start from a new league with the same seed, so the plan is the one difference
    // between their games.
    HeadlessGame game(league, {.Seed = 7, .GameKind = "L"});
    World& w = game.World();
    // The window edits the plan of the side named in scratch, so side 1 and its team are chosen
    // before the form is made.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
    GamePlanForm form(w);
    form.Form_Load();
    form.Form_Activate();
    // A hundred steps bring any percentage from 0 upwards to 100, because the button stops at its
    // upper end.
    for (int k = 0; k < c.RunSteps; ++k) form.Command3_Click();
    if (c.RunSteps >= 100) {
      // Confirms that the plan really stands at 100 everywhere before the game is played on it.
      for (const auto& cell : w.league.GamePlans[1].OffRunPercent.Cells) ASSERT_EQ(cell, 100);
    }
    game.Play();
    // An unfinished game would leave totals that mean nothing, so the test stops here instead of
    // comparing them.
    ASSERT_EQ(w.game.GameSituation, "GAMEDONE") << c.Name;
    const TeamRecord visitor = ReadTeamRecord(w, 1);
    // Runs rise from 17 to 31 and passes fall from 21 to 4. Some passes remain even at 100, so the
    // percentage is not the only thing that decides a play.
    EXPECT_EQ(visitor.RushAtt, c.RushAttempts) << c.Name;
    EXPECT_EQ(visitor.PassAtt, c.PassAttempts) << c.Name;
  }
}

}  // namespace
}  // namespace tf::test
