// The interactive box score beyond its text: the film's plays as cards, a play opened from a
// row, the best players' photos beside the logos.

#include <gtest/gtest.h>

#include <cstring>

#include "data/TeamFiles.h"
#include "reports/BoxText.h"
#include "reports/BoxViewer.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using namespace test::boxgeom;

using test::BoxViewerWorld;
using test::Columns;
using test::PassingHeading;

// Both sizes are written out already rounded, so they fit one canvas width; a change to kW in the
// test geometry means working them out again.
constexpr double kCardWidth = 5299;   // CLng(0.24 W)
constexpr double kCardMargin = 177;   // CLng(0.008 W)

// One play as a test states it. Clock is in seconds (900 shows as 15:00), Offense is 1 for the
// visitor and 2 for the home team, Quarter 5 is overtime, and Down 0 marks a play without a down,
// such as a kickoff.
struct FilmPlay {
  int Quarter;
  int Clock;
  int Down;
  int ToGo;
  int Offense;
  std::vector<std::string> Lines;
  int VisitorScore = 0;
  int HomeScore = 0;
};

// A box-score world whose two teams also stand in the league's files, with colours a test can
// recognise and a film name already set.
struct FilmWorld : BoxViewerWorld {
  FilmWorld() {
    // The film list reads both teams' records afresh from the league's files.
    for (int side = 1; side <= 2; ++side) {
      const int team = w.sides[side].SideTeamNumber;
      WriteTeamRecord(w, team, w.sides[side].SideTeamHeader);
      // A copy, so the colour changes below leave the league table in memory alone and reach the
      // file through WriteTeamMiscRecord.
      TeamMiscRecord misc = w.league.TeamMisc[team];
      // Both sides get road colours that differ, so a card drawn with the wrong team or the wrong
      // pair fails on its colour.
      misc.RoadForeColor = side == 1 ? 0x111111 : 0x222222;
      misc.RoadBackColor = side == 1 ? 0x333333 : 0x444444;
      WriteTeamMiscRecord(w, team, misc);
    }
    // This names the film without creating it. Until Film is called the viewer has a name with no
    // file behind it, which the Messages test relies on.
    w.completion.BoxInfo.FilmFileName = "Week1Game.flm";
  }
  // Builds the whole film in memory, record after record with no header, and then replaces the
  // file, so a second call does not add to the first.
  void Film(const std::vector<FilmPlay>& plays) {
    std::vector<std::uint8_t> bytes;
    for (const FilmPlay& p : plays) {
      // The braces clear the fields that are not set below, so the film does not depend on what
      // was in memory before.
      PlayLogRecord r{};
      r.LogQuarter = p.Quarter;
      r.LogClock = p.Clock;
      r.LogDown = p.Down;
      r.LogYardsToGo = p.ToGo;
      r.LogOffenseSide = p.Offense;
      r.LogScore[1] = p.VisitorScore;
      r.LogScore[2] = p.HomeScore;
      r.LogLineCount = static_cast<int>(p.Lines.size());
      // LogLines counts from 1 and the vector from 0, hence k + 1. The number of lines must fit
      // the record's array.
      for (std::size_t k = 0; k < p.Lines.size(); ++k) r.LogLines[static_cast<long>(k + 1)] = p.Lines[k];
      // The record goes to the file byte for byte as it lies in memory, sizeof r for a play, so
      // writer and reader have to share the same PlayLogRecord layout.
      const auto* raw = reinterpret_cast<const std::uint8_t*>(&r);
      bytes.insert(bytes.end(), raw, raw + sizeof r);
    }
    // The name must stay equal to the FilmFileName set in the constructor, or the viewer looks for
    // a different file.
    ReplaceFile(w.program.LeagueFolder + "Week1Game.flm", bytes);
  }
};

// Label numbers follow from the plays: a card takes three heading labels and one for a line of
// text. The first play uses 1 to 5, the kickoff none, the sneak 6 to 9 and the overtime play 10 to
// 13.
TEST(BoxFilmList, PlaysAsCardsOneColumnAQuarter) {
  FilmWorld v;
  v.Film({{1, 900, 1, 10, 2, {"Vale passes", "to Smith for 12"}},
          {1, 880, 0, 0, 1, {"Rowe kicks off"}},
          {2, 475, 4, 0, 1, {"Rowe sneaks"}, 7, 3},
          {5, 61, 3, 5, 2, {"Vale pass incomplete"}, 10, 10}});
  // Section 11 is the film list. The box text holds no plays here, so the cards can come only from
  // the film file.
  v.OpenOn(11, {"Title", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  EXPECT_FALSE(b.BoxHeadlineLabel.Visible);
  EXPECT_FALSE(b.NotAvailableLabel.Visible);
  EXPECT_TRUE(v.form.SearchFrame.Visible);
  // The first card: three heading labels, then a label a line in the home team's first pair.
  const BoxCanvasLabel& clock = b.BoxLabel[1];
  EXPECT_EQ(clock.Caption, " 1  15:00");
  EXPECT_DOUBLE_EQ(clock.Left, kCardMargin);
  EXPECT_DOUBLE_EQ(clock.Top, 100);
  EXPECT_DOUBLE_EQ(clock.Width, 0.26 * kCardWidth);
  EXPECT_EQ(clock.BackColor, kBlack);
  EXPECT_EQ(b.BoxLabel[2].Caption, "STO 0 HAR 0");
  // The score label starts after the clock label and a gap of one hundredth of the card: 177 +
  // 1377.74 + 52.99 = 1607.73.
  EXPECT_DOUBLE_EQ(b.BoxLabel[2].Left, kCardMargin + 0.26 * kCardWidth + 0.01 * kCardWidth);
  EXPECT_DOUBLE_EQ(b.BoxLabel[2].Width, 0.46 * kCardWidth);
  EXPECT_EQ(b.BoxLabel[3].Caption, "1st-10");
  const BoxCanvasLabel& line = b.BoxLabel[4];
  EXPECT_EQ(line.Caption, " Vale passes");
  // Rows within a card are 7 twips closer than a label is high, so neighbouring labels overlap
  // slightly.
  EXPECT_NEAR(line.Top, 100 + kLabelHeight - 7, 1e-3);
  EXPECT_DOUBLE_EQ(line.Width, kCardWidth);
  EXPECT_EQ(line.ForeColor, 0x00FF00);
  EXPECT_EQ(line.BackColor, 0x800000);
  EXPECT_EQ(b.BoxLabel[5].Caption, " to Smith for 12");
  // The kickoff has no down: not listed. The second quarter starts a column; fourth and inches.
  const double second = CLng(kCardMargin + kCardMargin + 0.24 * kW);
  // 475 seconds are 7 minutes and 55 seconds; the minutes carry no leading zero.
  EXPECT_EQ(b.BoxLabel[6].Caption, " 2  7:55");
  EXPECT_DOUBLE_EQ(b.BoxLabel[6].Left, second);
  EXPECT_DOUBLE_EQ(b.BoxLabel[6].Top, 100);
  EXPECT_EQ(b.BoxLabel[7].Caption, "STO 7 HAR 3");
  // Yards to go of 0 on a real down reads as inches, whereas a down of 0 drops the play
  // altogether.
  EXPECT_EQ(b.BoxLabel[8].Caption, "4th-inches");
  EXPECT_EQ(b.BoxLabel[9].ForeColor, 0x111111) << "the visitor's second colour pair";
  EXPECT_EQ(b.BoxLabel[9].BackColor, 0x333333);
  // Overtime stays in the last column, 150 twips under the card above it.
  EXPECT_DOUBLE_EQ(b.BoxLabel[10].Left, second);
  // The card above has one heading row and one line of text, which gives the two rows in this sum.
  EXPECT_NEAR(b.BoxLabel[10].Top, 100 + 2 * (kLabelHeight - 7) + 150, 1e-3);
  EXPECT_EQ(b.BoxLabel[12].Caption, "3rd-5");
  EXPECT_EQ(b.BoxLabelCount, 13);
  for (long i = 1; i <= 13; ++i) EXPECT_EQ(b.BoxLabelPlay[i], 0) << "film cards carry no play";

  // The search box filters at every keystroke.
  v.form.SearchText_Change("smith");
  // The match ignores case and reaches the second text line: "to Smith for 12" keeps the first
  // play with its 3 + 2 labels.
  EXPECT_EQ(v.Box().BoxLabelCount, 5);
  v.form.SearchText_Change("nobody");
  EXPECT_EQ(v.Box().BoxLabelCount, 0);
  EXPECT_TRUE(v.Box().ZVTimage.Visible);
}

// The two reasons for an empty film list, tried in turn on one world: first no film file, then a
// film that exists while a game is going on.
TEST(BoxFilmList, Messages) {
  FilmWorld v;
  v.OpenOn(11, {"Title", PassingHeading()});
  EXPECT_EQ(v.Box().BoxLabel[1].Caption, "Not available. Check league rules to verify game films are saved.");
  EXPECT_EQ(v.Box().BoxLabelCount, 1);
  EXPECT_TRUE(v.Box().NotAvailableLabel.Visible);
  EXPECT_DOUBLE_EQ(v.Box().BoxLabel[1].Width, 0.5 * kW);

  // The film is written first, so the message that follows can come only from the game in
  // progress.
  v.Film({{1, 900, 1, 10, 2, {"Vale passes"}}});
  v.w.game.GameInProgress = "Y";
  v.OpenOn(11, {"Title", PassingHeading()});
  EXPECT_EQ(v.Box().BoxLabel[1].Caption, "Not available during a game.");
}

TEST(BoxFilmList, RowClickOpensTheFilmAtItsPlay) {
  struct Case {
    const char* What;
    int Section;
    long Label;
    const char* InProgress = "N";
    bool GameOverShowing = false;
    // Play the film should start at; 0 means no window opens and FilmStartPlay keeps the 0 it was
    // given before the click.
    int Opens;
  };
  const Case cases[] = {
      {"a scoring row", 2, 4, "N", false, 12},
      {"a drive row", 3, 2, "N", false, 0},
      {"during a game", 2, 4, "Y", false, 0},
      {"the game-over window is up", 2, 4, "N", true, 0},
  };
  for (const Case& c : cases) {
    BoxViewerWorld v;
    // Indexed by line of the box text, counted from 1: the scoring row is the third line.
    v.w.completion.BoxLinePlayNumbers[3] = 12;
    v.OpenOn(c.Section, {"Title", "Scoring Summary", Columns({{1, "1"}, {8, "Stone Ridge"}}), "", "Drive Summary",
                         Columns({{1, " 1"}, {3, "Harbor City"}}), "", PassingHeading()});
    // Set after the section is on screen, so it is the click itself that has to look at the game
    // and at the game-over window.
    v.w.game.GameInProgress = c.InProgress;
    v.w.services.Windows.SetShowing(FormId::GAMEDONEFORM, c.GameOverShowing);
    v.w.windows.FilmStartPlay = 0;
    v.Box().BoxLabel_Click(static_cast<int>(c.Label));
    using W = ReportViewerLinks::Window;
    EXPECT_EQ(v.links.Shown, c.Opens != 0 ? std::vector<W>{W::GameFilm} : std::vector<W>{}) << c.What;
    EXPECT_EQ(v.w.windows.FilmStartPlay, c.Opens) << c.What;
    EXPECT_EQ(v.w.report.ReportFilmOpen, c.Opens != 0 ? 1 : 0) << c.What;
  }
}

// A world with a full block of six best players. Both sides get players in all six slots, so a
// lookup on the wrong side finds a name too, but a different one: Player14 instead of Player24.
struct PhotoWorld : BoxViewerWorld {
  PhotoWorld() {
    BoxInfoBlock& b = w.completion.BoxInfo;
    b.TopRatedMarker = kBoxBlockPresent;
    for (int k = 1; k <= 6; ++k) b.TopRatedPlayers[k] = k;  // visitor slots 1..3, home slots 4..6
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) {
        PlayerRecord& p = w.sides[side].Players[slot];
        p.PlayerTeam = w.sides[side].SideTeamNumber;
        p.OffPosition = "QB";
        p.StPosition = "P";
        w.sides[side].PlayerLastName[slot] = "Player" + std::to_string(side * 10 + slot);
        w.sides[side].StatLines[1][slot].PassAttempts = 400;
      }
    w.program.BBsetup.DisplayGenericPhoto = 1;
  }
};

TEST(BoxFilmList, PhotosOfTheBestPlayers) {
  PhotoWorld v;
  v.OpenOn(7, {"Title", PassingHeading()});
  const std::string folder = v.w.program.PlayerPhotoFolder;
  CreateFolderTree(folder);
  // The contents are no real picture; the length decides. 60 bytes pass as a photo and 40 do not.
  ReplaceFile(folder + "player1.jpg", std::string(60, 'p'));
  ReplaceFile(folder + "player4.jpg", std::string(40, 'p'));
  v.w.sides[1].PlayerExtras[1].PhotoFile = "player1.jpg";  // the visitor's best: a photo of his own
  v.w.sides[1].PlayerExtras[2].PhotoFile = "smith_.jpg";   // a stand-in name: the generic picture
  v.w.sides[1].PlayerExtras[3].PhotoFile = "photo.png";    // a picture the frames do not take
  v.w.sides[2].PlayerExtras[4].PhotoFile = "player4.jpg";  // 40 bytes: no photo
  v.OpenOn(7, {"Title", PassingHeading()});
  const StatReportForm& f = v.form;
  EXPECT_EQ(f.PlayerImage[2].Path, folder + "player1.jpg") << "the best player sits in the middle";
  EXPECT_TRUE(f.PlayerImage[2].StockPicture.empty());
  EXPECT_EQ(f.PlayerImage[1].StockPicture, "QbImage");
  EXPECT_EQ(f.PlayerImage[3].StockPicture, "QbImage");
  EXPECT_EQ(f.PlayerImage[4].StockPicture, "QbImage");
  EXPECT_EQ(f.PlayerImageLabel[2].Caption, "Player11\rQB  P");
  EXPECT_EQ(f.PlayerImageLabel[1].Caption, "Player12\rQB  P");
  EXPECT_EQ(f.PlayerImageLabel[5].Caption, "Player24\rQB  P") << "the home team's best in its middle frame";
  EXPECT_EQ(f.PlayerImageLabel[2].BackColor, 0xFFFF00);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(f.PlayerImage[i].Visible) << i;
  // Frames beside the logos: the visitor's right of logo 1, the home team's left of logo 2.
  const ViewerPicture& logo1 = f.LogoImage[1];
  const ViewerPicture& logo2 = f.LogoImage[2];
  // 0.67 inch at 1440 twips an inch is 964.8 before rounding. The width derives from the rounded
  // height, so keep that order.
  const long frameHeight = Twips(0.67 * 1440), frameWidth = Twips(frameHeight / 1.1);
  EXPECT_EQ(f.PlayerImage[1].Height, frameHeight);
  EXPECT_EQ(f.PlayerImage[1].Width, frameWidth);
  EXPECT_EQ(f.PlayerImage[1].Left, Twips(logo1.Left + 1.1 * logo1.Width));
  EXPECT_EQ(f.PlayerImage[3].Left, Twips(logo1.Left + 1.1 * logo1.Width + 2.2 * frameWidth));
  EXPECT_EQ(f.PlayerImage[4].Left, Twips(logo2.Left - 0.1 * logo2.Width - frameWidth));
  // Measured from frame 4's rounded position, unlike frame 3, which is measured from its logo in
  // one step.
  EXPECT_EQ(f.PlayerImage[5].Left, Twips(f.PlayerImage[4].Left - 1.1 * frameWidth));
  EXPECT_EQ(f.PlayerImageLabel[1].Top, f.PlayerImage[1].Top + frameHeight + 20);

  v.w.program.BBsetup.DisplayGenericPhoto = 0;
  v.OpenOn(7, {"Title", PassingHeading()});
  EXPECT_FALSE(v.form.PlayerImage[1].Visible) << "no generic pictures when the option is off";
  EXPECT_TRUE(v.form.PlayerImage[2].Visible);
}

// A click on a best player's photo, or on its caption, shows that player's card over the box
// score, which stays open; a frame with no photo in it opens nothing.
TEST(BoxFilmList, APhotoOpensItsPlayersCard) {
  struct Case {
    int Frame;
    int Side, Slot;
  } cases[] = {{2, 1, 1}, {1, 1, 2}, {3, 1, 3}, {5, 2, 4}, {4, 2, 5}, {6, 2, 6}};
  for (const bool caption : {false, true})
    for (const Case c : cases) {
      PhotoWorld v;
      v.OpenOn(7, {"Title", PassingHeading()});
      // Copied while the card is opening, because the viewer puts the side and the single-player
      // flag back once the card returns.
      struct Seen {
        int Side = 0, Slot = 0, Selected = 0, Team = 0, Single = 0;
      } seen;
      int opened = 0;
      v.w.services.Windows.Register(FormId::PLAYERFORM, [&](World& w) {
        ++opened;
        seen = {w.scratch.LoopSide, static_cast<int>(w.scratch.PlayerIndex), static_cast<int>(w.windows.SelectedPlayer),
                w.scratch.TeamNumber, w.windows.PlayerCardSinglePlayer};
      });
      // Set to the home side, so a click on a visitor's frame has to change it for the card and
      // restore it afterwards.
      v.w.scratch.LoopSide = 2;
      if (caption) v.Box().PlayerImageLabel_Click(c.Frame);
      else v.Box().PlayerImage_Click(c.Frame);
      EXPECT_EQ(opened, 1) << c.Frame;
      EXPECT_EQ(seen.Side, c.Side) << c.Frame;
      EXPECT_EQ(seen.Slot, c.Slot) << c.Frame;
      EXPECT_EQ(seen.Selected, c.Slot) << c.Frame;
      EXPECT_EQ(seen.Team, v.w.sides[c.Side].SideTeamNumber) << c.Frame;
      EXPECT_EQ(seen.Single, 1) << c.Frame;
      EXPECT_EQ(v.w.windows.PlayerCardSinglePlayer, 0) << c.Frame;
      EXPECT_TRUE(v.form.Visible) << "the box score stays open";
      EXPECT_EQ(v.w.scratch.LoopSide, 2) << "the viewer's side comes back";
    }
  PhotoWorld v;
  v.w.program.BBsetup.DisplayGenericPhoto = 0;
  v.OpenOn(7, {"Title", PassingHeading()});
  ASSERT_FALSE(v.form.PlayerImage[1].Visible);
  int opened = 0;
  v.w.services.Windows.Register(FormId::PLAYERFORM, [&](World&) { ++opened; });
  v.Box().PlayerImage_Click(1);
  // There are six frames, so 7 is an index outside them and must be ignored.
  v.Box().PlayerImage_Click(7);
  EXPECT_EQ(opened, 0);
}

TEST(BoxFilmList, NoPhotosWithoutTheBlockOrWithAnEmptySlot) {
  for (const bool marker : {false, true}) {
    PhotoWorld v;
    // One empty slot out of six is enough to hide all the frames, not just its own.
    if (marker) v.w.completion.BoxInfo.TopRatedPlayers[5] = 0;
    else v.w.completion.BoxInfo.TopRatedMarker = 0;
    v.OpenOn(7, {"Title", PassingHeading()});
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(v.form.PlayerImage[i].Visible) << marker << i;
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(v.form.PlayerImageLabel[i].Visible) << marker << i;
  }
}

}  // namespace
}  // namespace tf
