#pragma once
// The interactive box score: when the report viewer shows a box score written side by side it
// hides its text rows and draws the chosen section of the box on a scrollable canvas as rows of
// small labels taken from the box text (ReportLines), with eleven section buttons along its
// lower edge, the photos of each team's three best players of the game in the header band, and
// links from scoring, highlight and play rows into the game's film.
//
// The canvas, its label pool and the buttons are plain structs in twips; the skin paints them.
// The sections read the box text by fixed columns (the box-score printer's layout) and the
// information block of the box file (w.completion.BoxInfo) for the lineups, photos and the
// game's details.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

class StatReportForm;
class ReportViewerLinks;

inline constexpr int kBoxLabelPool = 6000;
inline constexpr int kBoxButtonCount = 11;
inline constexpr int kBoxSearchBoxes = 16;
// The film list starts no card whose first label would be this one or later.
inline constexpr int kFilmListLabelLimit = 3001;
// A part of a box file's information block counts only when its marker holds this.
inline constexpr unsigned char kBoxBlockPresent = 99;

// The section buttons' captions by index 1..11.
const char* BoxButtonCaption(int index);

// A box of the window (viewport, canvas, frames), in twips.
struct BoxArea {
  bool Visible = false;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// One label of the box canvas (or one of the viewer's box controls), in twips of its container.
struct BoxCanvasLabel : BoxArea {
  std::string Caption;
  double FontSize = 9;
  bool Bold = false;
  long BackColor = kWhite;
  long ForeColor = kBlack;
  TextAlign Alignment = TextAlign::Right;
};

// The full forms of surnames the box text cut to 11 characters, from the players of the two
// loaded sides: a caption that is such a cut form becomes the full one.
std::string LongerName(const World& w, const std::string& trimmedCaption);

class BoxScoreViewer {
 public:
  // Design sizes, in twips.
  static constexpr double kButtonHeight = 375;
  static constexpr double kNotAvailableWidth = 2400;
  static constexpr double kNotAvailableHeight = 360;
  static constexpr double kEmblemWidth = 3600;
  static constexpr double kEmblemHeight = 540;
  static constexpr double kSearchFrameWidth = 12000;
  static constexpr double kSearchFrameHeight = 1750;
  static constexpr double kFilmSearchWidth = 3000;
  static constexpr double kFilmSearchHeight = 600;
  static constexpr long kScrollStep = 300;  // twips the canvas moves a step of the scroll bar
  // The unchosen buttons' colour, RGB(255, 224, 192).
  static constexpr long kButtonColour = Rgb(255, 224, 192);

  BoxScoreViewer(World& w, StatReportForm& form, ReportViewerLinks& links);

  // Lays out the viewport, the canvas and the buttons and takes the remembered section.
  void SetupBoxScore2014();
  // Clears the canvas and draws the section BoxSection.
  void DisplayBoxScore2014();

  // Events.
  void BoxButton_Click(int index);
  void BoxSearchCommand_Click();
  void BoxClearCommand_Click();
  void BoxPicture_MouseMove();
  void BoxPicture_MouseDown(int button);  // 2 the right button: closes the viewer
  void BoxLabel_Click(int index);          // a label with a film play opens the film there
  // A best player's photo frame (1..6) or its caption: that player's card over the box score,
  // which stays open.
  void PlayerImage_Click(int frame);
  void PlayerImageLabel_Click(int frame);
  // The viewer's scroll bar moved to `value`: the canvas follows, 300 twips a step.
  void MoveCanvas(long value);

  // "Box Info": when, where and how the game was played, in one message box.
  void BoxscoreInformationMenu_Click();
  std::string BoxInformationText();

  // The sections. Each places its rows from BoxRowTop with labels after BoxLabelCount.
  void BoxScoreScoring();
  void BoxScoreDriveSummary();
  void BoxScoreTeamStats();
  void BoxScoreHighlights();
  void BoxScoreInjuries();
  void BoxScoreLineups();
  void BoxScorePlayByPlay();
  void DisplayBoxGameFilm();
  void DisplayBoxScoreSideBySidePlayerStats2014();
  // The photos of each side's three best players of the game beside the logos.
  void DisplayBoxPhotos();
  void DisplayOneBoxPhoto(int frame, int side, int player);
  void OpenPhotoPlayersCard(int frame);

  // Whether the play line passes the sixteen boxes of the search frame.
  bool PassesSearch(const std::string& line) const;

  // --- state ---
  BoxArea BackgroundPicture;  // the viewport below the header band (window twips)
  BoxArea BoxPicture;         // the canvas inside the viewport (its Top moves when scrolling)
  Arr<BoxCanvasLabel, 1, kBoxLabelPool> BoxLabel;
  Arr<int, 1, kBoxLabelPool> BoxLabelPlay{};
  BoxCanvasLabel BoxHeadlineLabel;
  BoxCanvasLabel NotAvailableLabel;
  BoxCanvasLabel ZVTimage;  // the emblem under the last row
  Arr<BoxCanvasLabel, 1, kBoxButtonCount> BoxButton;
  BoxArea BoxSearchFrame;
  Arr<std::string, 0, kBoxSearchBoxes - 1> BoxSearchText;

  std::string BoxSection;
  long BoxLabelCount = 0;
  double BoxRowTop = 0;
  double BoxRowHeight = 0;
  double BoxMargin = 0;
  double BoxColumnGap = 45;
  double BoxContentTop = 0;
  double BoxSectionTop = 0;
  double BoxNextStatTop = 0;
  double BoxFontSize = 9;
  double BoxLabelHeight = 0;

 private:
  double W() const { return BoxPicture.Width; }
  // The next label of the pool, placed at (left, BoxRowTop); past the pool's end a scratch label
  // that is never shown.
  BoxCanvasLabel& Place(const std::string& caption, double widthShare, double left, TextAlign align);
  BoxCanvasLabel& PlaceAfter(const std::string& caption, double widthShare, TextAlign align, double gap);
  BoxCanvasLabel& Last();
  void SetPlay(long labelsFrom, int play);
  void TeamColoursByCity(BoxCanvasLabel& label, const std::string& text);
  void TeamColoursByAbbreviation(BoxCanvasLabel& label, const std::string& text);
  void SideColours(BoxCanvasLabel& label, int side);
  BoxCanvasLabel& Heading(const std::string& caption, double left);
  double LowestTop() const;
  double LowestBottom() const;
  void ResetLabels();
  void DrawComplete();
  void Dispatch();
  void PlaceEmblem();
  void RestoreLongerNames();
  void ArrangePhotoFrames();
  void FindNextStatTopSideBySideBox();
  void SideBySideTable(int category, int side, double x);
  void FilmMessage(const std::string& message);
  int LinePlay(long n) const;

  World& w_;
  StatReportForm& form_;
  ReportViewerLinks& links_;
  BoxCanvasLabel overflow_;
};

}  // namespace tf
