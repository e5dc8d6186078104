// The main window's layout pass: the button bar's widths, heights and font, the gap unit,
// the panels and the labels placed from them, at the reference size and at a quarter of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mainwindow/MainMenu.h"
#include "model/World.h"

namespace tf {
namespace {

// Caption lengths + 2 each, + 4 for "Play": 10 12 9 11 12 9 9 10 14 7 7 7 8 6.
constexpr double kWeights[kMainButtons] = {10, 12, 9, 11, 12, 9, 9, 10, 14, 7, 7, 7, 8, 6};
constexpr double kWeightSum = 131;

struct LayoutCase {
  const char* Name;
  double Width, Height;     // the window, twips
  double HeightFactor, WidthFactor;
  int ButtonFont;           // points
  double ButtonHeight;      // twips
  double Gap;               // U
  int CurrentLabelFont;
  double Picture1Width, Picture1Height, Picture1Left, Picture1Top;
  double Picture2Left;
  double YearLabelWidth, YearLabelHeight, YearLabelLeft, YearLabelTop;
  double LogoWidth, LogoHeight;
};

const LayoutCase kCases[] = {
    // The reference size: both factors 1, 10-point buttons 300 twips high.
    {"Reference", 14850, 9000, 1, 1, 10, 300, 22.275, 11,
     (14850 - 230) / 2.0, 9000 * 0.808, 100, 33.4125 + 300 + 50 + 308 + 50,
     14850 - 7310 - 100 + 20,
     1773, 320, 14850 - 7310 - 100 + 20 + 7310 - 1773 * 1.05, 9000 - 320 * 1.2,
     2960, 800},
    // A quarter of it each way: the factors stop at 0.3, the buttons at 3 points, 90 twips.
    {"Quarter", 3712.5, 2250, 0.3, 0.3, 3, 90, 5.56875, 3,
     (3712.5 - 69) / 2.0, 2250 * 0.808, 30, 8.353125 + 90 + 15 + 84 + 15,
     3712.5 - 1821.75 - 30 + 6,
     531.9, 96, 3712.5 - 1821.75 - 30 + 6 + 1821.75 - 531.9 * 1.05, 2250 - 96 * 1.2,
     888, 240},
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class MainLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MainLayout, FollowsTheWindowSize) {
  const LayoutCase& c = GetParam();
  auto w = MakeWorld();
  MainMenuForm form(*w);
  form.Width = c.Width;
  form.Height = c.Height;
  form.ResizeMainMenu();

  EXPECT_DOUBLE_EQ(w->program.FormHeightFactor, c.HeightFactor);
  EXPECT_DOUBLE_EQ(w->program.FormWidthFactor, c.WidthFactor);
  EXPECT_DOUBLE_EQ(form.UnitGap, c.Gap);
  EXPECT_EQ(form.MainButtonFontSize, c.ButtonFont);
  EXPECT_DOUBLE_EQ(form.ScaleWidth, c.Width);
  EXPECT_DOUBLE_EQ(form.ScaleHeight, c.Height);

  double left = c.Gap;
  for (int i = 0; i < kMainButtons; ++i) {
    const Control& b = form.MainCommand[static_cast<std::size_t>(i)];
    SCOPED_TRACE(b.Caption);
    EXPECT_NEAR(b.Width, kWeights[i] / kWeightSum * c.Width - 15.0 / 14.0 * c.Gap, 1e-9);
    EXPECT_DOUBLE_EQ(b.Height, c.ButtonHeight);
    EXPECT_DOUBLE_EQ(b.FontSize, c.ButtonFont);
    EXPECT_DOUBLE_EQ(b.Top, 1.5 * c.Gap);
    EXPECT_NEAR(b.Left, left, 1e-9);
    left = b.Left + b.Width + c.Gap;
  }
  // The buttons and their 15 gaps span the window exactly.
  EXPECT_NEAR(left, c.Width, 1e-6);

  EXPECT_DOUBLE_EQ(form.CurrentLabel.FontSize, c.CurrentLabelFont);
  EXPECT_DOUBLE_EQ(form.CurrentLabel.Height, 28.0 * c.CurrentLabelFont);
  EXPECT_NEAR(form.Picture1.Width, c.Picture1Width, 1e-9);
  EXPECT_NEAR(form.Picture1.Height, c.Picture1Height, 1e-9);
  EXPECT_NEAR(form.Picture1.Left, c.Picture1Left, 1e-9);
  EXPECT_NEAR(form.Picture1.Top, c.Picture1Top, 1e-9);
  EXPECT_NEAR(form.Picture2.Left, c.Picture2Left, 1e-9);
  EXPECT_NEAR(form.Picture2.Width, form.Picture1.Width, 1e-9);
  EXPECT_NEAR(form.YearLabel.Width, c.YearLabelWidth, 1e-9);
  EXPECT_NEAR(form.YearLabel.Height, c.YearLabelHeight, 1e-9);
  EXPECT_NEAR(form.YearLabel.Left, c.YearLabelLeft, 1e-9);
  EXPECT_NEAR(form.YearLabel.Top, c.YearLabelTop, 1e-9);
  EXPECT_DOUBLE_EQ(form.KavrelImage.Width, c.LogoWidth);
  EXPECT_DOUBLE_EQ(form.KavrelImage.Height, c.LogoHeight);
  // The season label sits centred on its shape, level with the edition label.
  EXPECT_NEAR(form.SeasonModeLabel.Left + form.SeasonModeLabel.Width / 2,
              form.SeasonModeLabelShape.Left + form.SeasonModeLabelShape.Width / 2, 1e-9);
  EXPECT_DOUBLE_EQ(form.SeasonModeLabel.Top, form.YearLabel.Top);
  EXPECT_DOUBLE_EQ(form.SeasonModeLabelShape.Left, form.Picture1.Left);
  // The recent list sits under its label, the label directly above it.
  EXPECT_DOUBLE_EQ(form.RecentLeaguesLabel.Top, form.RecentList.Top - form.RecentLeaguesLabel.Height);
}

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& c) { return c.param.Name; }
INSTANTIATE_TEST_SUITE_P(Sizes, MainLayout, ::testing::ValuesIn(kCases), CaseName);

TEST(MainLayout, AMaximizedWindowMeasuresItsOwnPixels) {
  auto w = MakeWorld();
  MainMenuForm form(*w);
  form.Width = 18000;
  form.Height = 12000;
  form.State = WindowState::Maximized;
  form.ResizeMainMenu();
  EXPECT_EQ(w->program.ScreenWidthPixels, 1200);
  EXPECT_EQ(w->program.ScreenHeightPixels, 800);
  EXPECT_DOUBLE_EQ(w->program.ScreenAspectRatio, 1.5);
}

TEST(MainLayout, AScreenWithoutPixelsLeavesTheLayoutAsItWas) {
  auto w = MakeWorld();
  MainMenuForm form(*w);
  form.ResizeMainMenu();
  const double buttonWidth = form.MainCommand[0].Width;
  FixedScreen none;
  none.Size = {1920, 1080, 0, 15};
  w->services.Screen = &none;
  form.Width = 7000;
  form.ResizeMainMenu();
  EXPECT_DOUBLE_EQ(form.MainCommand[0].Width, buttonWidth);
  EXPECT_DOUBLE_EQ(w->program.FormWidthFactor, 1);
}

TEST(MainLayout, DuringAGameTheWindowKeepsItsLayout) {
  auto w = MakeWorld();
  MainMenuForm form(*w);
  form.ResizeMainMenu();
  w->game.GameInProgress = "Y";
  form.Width = 7000;
  form.ResizeMainMenu();
  EXPECT_DOUBLE_EQ(w->program.FormWidthFactor, 1);
}

// The hover highlight moves with the pointer, leaves with it, and is off during a game.
TEST(MainButtonHover, FollowsThePointerAndStaysOffDuringAGame) {
  auto w = MakeWorld();
  MainMenuForm form(*w);
  form.ResizeMainMenu();
  form.MainCommand_MouseMove(2);
  EXPECT_EQ(form.MainCommand[2].BackColor, kWhite);
  form.MainCommand_MouseMove(5);
  EXPECT_EQ(form.MainCommand[2].BackColor, kMainButtonColor);
  EXPECT_EQ(form.MainCommand[5].BackColor, kWhite);
  form.Form_MouseMove();
  for (const Control& b : form.MainCommand) EXPECT_EQ(b.BackColor, kMainButtonColor);
  w->game.GameInProgress = "Y";
  form.MainCommand_MouseMove(3);
  EXPECT_EQ(form.MainCommand[3].BackColor, kMainButtonColor);
}

}  // namespace
}  // namespace tf
