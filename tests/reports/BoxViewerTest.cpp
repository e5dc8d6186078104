// The interactive box score: box mode, the frame (viewport, canvas, buttons, remembered section),
// the "Complete" view's order, the emblem and scroll range, the restored surnames, closing by the
// right button and "Box Info".

#include <gtest/gtest.h>

#include "data/Setup.h"
#include "reports/BoxText.h"
#include "reports/BoxViewer.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using namespace test::boxgeom;

using test::BoxViewerWorld;
using test::Columns;
using test::Halves;
using test::PassingHeading;


// Box mode needs a passing heading in both halves of a line, a kind of "BOXSCORE" or "BOXSCORE--"
// with a team, and a user who is not an internet client. The last three rows each break one of
// these conditions and expect the plain text labels instead.
TEST(BoxViewer, SideBySideBoxOpensInBoxMode) {
  struct Case {
    const char* What;
    const char* Kind;
    std::vector<std::string> Lines;
    // Active follows this member in the aggregate, so each row has to spell the client value out
    // even where it equals the default.
    const char* Client = "N";
    int Active;
  };
  const Case cases[] = {
      {"side by side", "BOXSCORE", {"Title", PassingHeading()}, "N", 1},
      {"a team report's box", "BOXSCORE--STO", {"Title", PassingHeading()}, "N", 1},
      {"the home half lacks Passing", "BOXSCORE", {"Title", Columns({{1, "Passing    Att"}})}, "N", 0},
      {"both teams' boxes", "BOXSCORE-BOTH", {"Title", PassingHeading()}, "N", 0},
      {"the client of an internet game", "BOXSCORE", {"Title", PassingHeading()}, "Y", 0},
  };
  for (const Case& c : cases) {
    BoxViewerWorld v;
    // Set before Open, because opening the report is what settles whether the viewer goes into box
    // mode.
    v.w.net.InternetClientConnected = c.Client;
    v.Open(c.Kind, test::Padded(c.Lines));
    EXPECT_EQ(v.form.BoxViewerActive, c.Active) << c.What;
    // The two displays exclude each other: the plain report's labels show exactly when the box's
    // buttons and viewport do not.
    EXPECT_EQ(v.form.StatLabel[1].Visible, c.Active == 0) << c.What;
    EXPECT_EQ(v.Box().BoxButton[1].Visible, c.Active == 1) << c.What;
    EXPECT_EQ(v.Box().BackgroundPicture.Visible, c.Active == 1) << c.What;
  }
}

// Checks the frame against figures worked out by hand from the 1920 x 1080 test screen, so a
// changed measure in the viewer shows up here as a number.
TEST(BoxViewer, FrameLayout) {
  BoxViewerWorld v;
  v.OpenOn(7, {"Title", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  EXPECT_DOUBLE_EQ(b.BackgroundPicture.Width, kW);
  EXPECT_DOUBLE_EQ(b.BackgroundPicture.Left, 1);
  EXPECT_DOUBLE_EQ(b.BackgroundPicture.Top, 1461);  // band top 1 + band height 1440 + 20
  // Scroll bar height 14954 - band 1440 - band top 1 - 110 - button 375.
  EXPECT_DOUBLE_EQ(b.BackgroundPicture.Height, 13028);
  EXPECT_DOUBLE_EQ(b.BoxPicture.Width, kW);
  EXPECT_DOUBLE_EQ(b.BoxMargin, kMargin);
  // kRow is a rounded decimal, so the row step is compared with a tolerance, while the measures
  // around it must agree as doubles.
  EXPECT_NEAR(b.BoxRowHeight, kRow, 1e-3);
  EXPECT_DOUBLE_EQ(b.BoxContentTop, kContentTop);
  EXPECT_DOUBLE_EQ(b.BoxHeadlineLabel.Width, 0.25 * kW);
  EXPECT_DOUBLE_EQ(b.BoxHeadlineLabel.FontSize, 16);
  EXPECT_EQ(b.BoxHeadlineLabel.Caption, "Player Stats");
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    EXPECT_EQ(b.BoxButton[i].Caption, BoxButtonCaption(i));
    // Eleven buttons share the canvas width without gaps: each is 22080 / 11 = 2007.27 wide, so
    // button 7 starts at 6 x 2007.27 = 12043.64.
    EXPECT_NEAR(b.BoxButton[i].Width, kW / 11, 1e-9);
    EXPECT_NEAR(b.BoxButton[i].Left, (i - 1) * kW / 11, 1e-9);
    EXPECT_DOUBLE_EQ(b.BoxButton[i].Top, 14904 - 375 - 20);
    // The box was opened on section 7, so that button alone is black.
    EXPECT_EQ(b.BoxButton[i].BackColor, i == 7 ? kBlack : BoxScoreViewer::kButtonColour) << i;
  }
  // The loop above compares the captions with BoxButtonCaption itself and would pass with any
  // wording. This list pins the words and their order, which is also the numbering of the
  // sections.
  EXPECT_EQ(std::vector<std::string>({"Complete", "Scoring", "Drive Summary", "Team Stats", "Injuries", "Highlights",
                                      "Player Stats", "Lineups", "Play-By-Play", "Search", "Film"}),
            std::vector<std::string>({BoxButtonCaption(1), BoxButtonCaption(2), BoxButtonCaption(3), BoxButtonCaption(4),
                                      BoxButtonCaption(5), BoxButtonCaption(6), BoxButtonCaption(7), BoxButtonCaption(8),
                                      BoxButtonCaption(9), BoxButtonCaption(10), BoxButtonCaption(11)}));
}

// A button chooses its section, keeps the choice in the setup file and shows the canvas from
// its top; the chosen button does nothing.
TEST(BoxViewer, ButtonChoosesAndRemembersTheSection) {
  BoxViewerWorld v;
  // The text holds a scoring section as well as the passing heading: the heading is needed for box
  // mode, the scoring row gives section 2 something to show.
  v.OpenOn(7, {"Title", "Scoring Summary", Columns({{1, "1"}, {8, "Stone Ridge"}}), "", PassingHeading()});
  BoxScoreViewer& b = v.Box();
  // Moved off the top first, so that the return to 1 after the click can be seen.
  v.form.ScrollValue = 3;
  b.BoxButton_Click(2);
  EXPECT_EQ(b.BoxSection, "Scoring");
  EXPECT_EQ(b.BoxHeadlineLabel.Caption, "Scoring");
  EXPECT_EQ(b.BoxButton[2].BackColor, kBlack);
  // The chosen button swaps its colours: black behind, with the usual button colour as its text.
  EXPECT_EQ(b.BoxButton[2].ForeColor, BoxScoreViewer::kButtonColour);
  EXPECT_EQ(b.BoxButton[7].BackColor, BoxScoreViewer::kButtonColour);
  EXPECT_EQ(v.form.ScrollValue, 1);
  EXPECT_EQ(v.w.program.BBsetup.BoxViewerSection, 2);
  // The setup is read back from disk, since the value in memory would look right even if the click
  // had saved nothing.
  const auto saved = ReadWholeFile(v.w.program.ProgramFolder + SetupFileName(v.w));
  // The file must reach past the field's offset, or the index on the next line would run off the
  // end of the data.
  ASSERT_GT(saved.size(), offsetof(SetupRecord, BoxViewerSection));
  EXPECT_EQ(saved[offsetof(SetupRecord, BoxViewerSection)], 2) << "saved at once";
  // 77 is a planted count: a redraw would count the labels anew and overwrite it, so its survival
  // shows that the second click returned without drawing.
  b.BoxLabelCount = 77;
  b.BoxButton_Click(2);
  EXPECT_EQ(b.BoxLabelCount, 77) << "the chosen button does nothing";
}

TEST(BoxViewer, EmptyTextShowsTheHeadlineAndNotAvailable) {
  BoxViewerWorld v;
  v.OpenOn(7, {"Title", PassingHeading()});
  // The box is opened with a valid text and emptied afterwards, because an empty text has no
  // passing heading and would not enter box mode. The redraw is then called directly.
  v.w.report.ReportLines.clear();
  v.Box().DisplayBoxScore2014();
  EXPECT_TRUE(v.Box().BoxHeadlineLabel.Visible);
  EXPECT_TRUE(v.Box().NotAvailableLabel.Visible);
  EXPECT_FALSE(v.Box().ZVTimage.Visible);
  EXPECT_EQ(v.Box().BoxLabelCount, 0);
}

// A short section puts the emblem at the foot of the viewport and leaves one scroll step; a
// long one puts it 0.2 emblem heights under the last row and scrolls 300 twips a step.
TEST(BoxViewer, EmblemAndScrollRange) {
  BoxViewerWorld v;
  std::vector<std::string> lines = {"Title", "Scoring Summary", Columns({{1, "1"}, {8, "Stone Ridge"}}), "", PassingHeading()};
  v.OpenOn(2, lines);
  const BoxScoreViewer& b = v.Box();
  const double h = BoxScoreViewer::kEmblemHeight;
  EXPECT_DOUBLE_EQ(b.ZVTimage.Top, 13028 - 1.2 * h);
  // The canvas ends two emblem heights below the emblem's top, here 13028 + 0.8 h. That is taller
  // than the viewport, yet the range stays at one step.
  EXPECT_DOUBLE_EQ(b.BoxPicture.Height, b.ZVTimage.Top + 2 * h);
  EXPECT_EQ(v.form.ScrollMax, 1);

  std::vector<std::string> many = {"Title", "Scoring Summary"};
  // Sixty scoring rows are enough to run well past the viewport's 13028 twips.
  for (int k = 0; k < 60; ++k) many.push_back(Columns({{1, "1"}, {3, " 9:02"}, {8, "Stone Ridge"}}));
  many.push_back("");
  many.push_back(PassingHeading());
  v.OpenOn(2, many);
  // The last of the 60 rows starts 59 steps below the first, at 680 + 59 x 385.99 = 23453.57.
  // Adding 1.2 label heights (kRow - 30 = 355.99) gives 23880.76, from which the emblem's gap is
  // measured.
  const double lowest = kContentTop + 59 * kRow + 1.2 * (kRow - 30);
  // The reference b still names the same viewer, so after the second OpenOn it reads the new
  // layout.
  EXPECT_NEAR(b.ZVTimage.Top, lowest + 0.2 * h, 1e-3);
  EXPECT_EQ(v.form.ScrollMax, CInt((b.ZVTimage.Top + 2 * h - 13028) / 300));
  v.form.SetScrollValue(3);
  // Scroll values start at 1, so value 3 is two steps of 300 and lifts the canvas by 600.
  EXPECT_DOUBLE_EQ(b.BoxPicture.Top, -600);
  v.form.SetScrollValue(v.form.ScrollMax);
  // The overflow need not be a whole number of 300-twip steps, so the last position is checked by
  // the canvas's bottom edge and not by an exact offset.
  EXPECT_GE(b.BoxPicture.Top + b.BoxPicture.Height, 13028 - 1e-6) << "the canvas never leaves the viewport empty";
}

// "Complete": the title, then the sections with their headings; a heading whose section placed
// nothing is given back, except the injuries'.
TEST(BoxViewer, CompleteViewOrder) {
  BoxViewerWorld v;
  // The injury report has a heading and no entries, which tests the exception for injuries. The
  // text has no scoring or drive sections, and although it holds a quarter with one play, no
  // play-by-play heading is expected.
  v.OpenOn(1, {"Stone Ridge 17  Harbor City 24", "Injury Report", "", PassingHeading(),
               Halves("Rowe        20 12 150  2  1  1  1  79.2", "Vale        20 12 150  2  1  1  1  79.2"), "",
               "1st Quarter", Columns({{1, "1"}, {3, "10"}, {6, "own25"}, {12, "15:00"}, {18, "STO"}, {22, "Rowe pass"}}),
               "Starting Lineups"});
  const BoxScoreViewer& b = v.Box();
  const BoxCanvasLabel& title = b.BoxLabel[1];
  EXPECT_EQ(title.Caption, "Stone Ridge 17  Harbor City 24");
  // The title is centred on the canvas: 0.03 of the width is left free on each side of its 0.94.
  EXPECT_DOUBLE_EQ(title.Width, 0.94 * kW);
  EXPECT_DOUBLE_EQ(title.Left, 0.03 * kW);
  EXPECT_DOUBLE_EQ(title.Top, kContentTop);
  EXPECT_EQ(title.BackColor, kBlack);
  std::vector<std::string> headings;
  // Headings are recognised by their look, black and centred, which the title shares, so it comes
  // first in the list. Labels count from 1.
  for (long i = 1; i <= b.BoxLabelCount; ++i)
    if (b.BoxLabel[i].BackColor == kBlack && b.BoxLabel[i].Alignment == TextAlign::Center) headings.push_back(b.BoxLabel[i].Caption);
  EXPECT_EQ(headings, std::vector<std::string>({"Stone Ridge 17  Harbor City 24", " Injuries ", " Player Stats ",
                                                " Starting Lineups "}));
  EXPECT_FALSE(b.NotAvailableLabel.Visible);
}

TEST(BoxViewer, RightButtonOnTheCanvasClosesTheViewer) {
  BoxViewerWorld v;
  v.OpenOn(7, {"Title", PassingHeading()});
  // The left button (1) is the control case: it must leave the viewer open, so that only the right
  // button (2) closes it.
  v.Box().BoxPicture_MouseDown(1);
  EXPECT_TRUE(v.form.Visible);
  v.Box().BoxPicture_MouseDown(2);
  EXPECT_FALSE(v.form.Visible);
  EXPECT_EQ(v.w.screen.ReportViewerOpen, 0);
}

// A caption of eleven characters after a blank is a surname the printer cut: a player of the
// loaded sides whose name begins with it gives the full one; others keep their text.
TEST(BoxViewer, ShortenedSurnamesAreRestored) {
  BoxViewerWorld v;
  Side& home = v.w.sides[2];
  // The player is put on team 9, the home side of the report world, so that he belongs to one of
  // the two sides loaded.
  home.Players[4].PlayerTeam = 9;
  home.PlayerDisplayName[4] = "Abernathy-Cole";
  v.OpenOn(7, {"Title", PassingHeading(), Halves("Smith       20", "Abernathy-C 15")});
  const BoxScoreViewer& b = v.Box();
  std::vector<std::string> names;
  // The name column is picked out by its left alignment and its width of 0.12 W. The width is
  // compared exactly, so this finds labels only while the viewer computes the same product.
  for (long i = 1; i <= b.BoxLabelCount; ++i)
    if (b.BoxLabel[i].Alignment == TextAlign::Left && b.BoxLabel[i].Width == 0.12 * kW) names.push_back(b.BoxLabel[i].Caption);
  // The visitor's heading and row come before the home team's, and "Smith", which is not cut,
  // keeps its padding.
  EXPECT_EQ(names, std::vector<std::string>({" Passing    ", " Smith        ", " Passing    ", " Abernathy-Cole"}));
  EXPECT_EQ(LongerName(v.w, "Abernathy-C"), "Abernathy-Cole");
  // "Abernathy-X" is also eleven characters long, but no player's name begins with it, so it comes
  // back unchanged.
  EXPECT_EQ(LongerName(v.w, "Abernathy-X"), "Abernathy-X");
}

TEST(BoxViewer, BoxInformation) {
  struct Case {
    const char* What;
    // Whether the two markers and the details that go with them are filled in. The version and
    // host are set in either case.
    bool Blocks;
    const char* Type;
    const char* Version;
    const char* Host;
    const char* Text;
  };
  // The first row shows that the markers decide: its version and host are filled in, yet both
  // print as N/A. The last row has the markers, but a 1999 version and a two-letter host still
  // print as N/A.
  const Case cases[] = {
      {"an older box without its markers", false, "", "Version: 11-4-2026", "Chicago",
       "Game Completed: \rGame Edition: 2023 (N/A)\r\rGame Type: Regular Season\rInternet Game Host: N/A"},
      {"a championship", true, "C", "Version: 11-4-2026", "N/A",
       "Game Completed: 10-04-2026\rGame Edition: 2023 (Version: 11-4-2026)\r\rGame Type: Championship\r\rCoaches\r"
       "Stone Ridge: Human\rHarbor City: Computer\r\rLocation: Ridge Park\rWeather: Temp:72 Wind: 10-20\r"
       "Homefield Advantage: ON (3)\rLine: Harbor City by 3\rInternet Host: N/A"},
      {"a version before 2000 and a short host", true, "P", "Version 1999", "AB",
       "Game Completed: 10-04-2026\rGame Edition: 2023 (N/A)\r\rGame Type: Playoff\r\rCoaches\r"
       "Stone Ridge: Human\rHarbor City: Computer\r\rLocation: Ridge Park\rWeather: Temp:72 Wind: 10-20\r"
       "Homefield Advantage: ON (3)\rLine: Harbor City by 3\rInternet Host: N/A"},
  };
  for (const Case& c : cases) {
    BoxViewerWorld v;
    v.w.league.CityNames[5] = "Stone Ridge";
    v.w.league.CityNames[9] = "Harbor City";
    BoxInfoBlock& b = v.w.completion.BoxInfo;
    b = BoxInfoBlock{};
    b.VersionText = c.Version;
    b.InternetHostCity = c.Host;
    if (c.Blocks) {
      b.WrittenDate = "10-04-2026";
      b.HostMarker = kBoxBlockPresent;
      b.TeamsMarker = kBoxBlockPresent;
      // Entry 1 is the visitor and entry 2 the home team. The numbers lead to the city names set
      // above, which head the coaches' lines.
      b.TeamNumbers[1] = 5;
      b.TeamNumbers[2] = 9;
      // A coach's "H" prints as Human and "C" as Computer. The same letter "C" as a game type
      // means Championship.
      b.VisitorCoach = "H";
      b.HomeCoach = "C";
      b.StadiumName = "Ridge Park";
      b.WeatherText = "Temp:72 Wind: 10-20";
      b.HomeFieldText = "ON (3)";
      b.LineText = "Harbor City by 3";
      b.GameType = c.Type;
    }
    v.OpenOn(7, {"Title", PassingHeading()});
    EXPECT_TRUE(v.form.BoxInfoEnabled) << c.What;
    EXPECT_EQ(v.Box().BoxInformationText(), c.Text) << c.What;
  }
}

TEST(BoxViewer, BoxInfoIsOffDuringAGame) {
  BoxViewerWorld v;
  // The flag is set before opening. The text is the same kind that leaves "Box Info" enabled in
  // the test above, so the running game alone turns it off.
  v.w.game.GameInProgress = "Y";
  v.OpenOn(7, {"Title", PassingHeading()});
  EXPECT_FALSE(v.form.BoxInfoEnabled);
}

}  // namespace
}  // namespace tf
