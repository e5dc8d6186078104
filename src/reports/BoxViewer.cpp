// The interactive box score's frame: the viewport, the canvas and its label pool, the section
// buttons and the remembered choice, the "Complete" view's order, the restored surnames, the
// emblem under the last row, the scroll range, closing by the right button and "Box Info".

#include "reports/BoxViewer.h"

#include <algorithm>
#include <cmath>

#include "data/Setup.h"
#include "reports/ReportFile.h"
#include "reports/ReportViewer.h"
#include "support/Numbers.h"

namespace tf {

namespace {

constexpr int kDefaultBoxSection = 7;  // "Player Stats"

// The captions are also keys: BoxSection takes its text from them and Dispatch compares it letter
// by letter, so a new spelling must be made in both places. Their order gives the stored section
// number.
const char* const kBoxButtonCaptions[kBoxButtonCount] = {"Complete",     "Scoring", "Drive Summary", "Team Stats",
                                                      "Injuries",     "Highlights", "Player Stats", "Lineups",
                                                      "Play-By-Play", "Search",  "Film"};

}  // namespace

const char* BoxButtonCaption(int index) {
  return index >= 1 && index <= kBoxButtonCount ? kBoxButtonCaptions[index - 1] : "";
}

// A caption of exactly 11 characters may be a cut name. It is replaced by the first longer display
// name that begins with it, side 1 before side 2: "J.Vandersme" becomes "J.Vandersmeer". With no
// such name the caption comes back unchanged.
std::string LongerName(const World& w, const std::string& trimmedCaption) {
  constexpr std::size_t kCut = 11;
  if (trimmedCaption.size() != kCut) return trimmedCaption;
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // A side without a team has number 0, which an unused player slot could match, so such sides
      // are skipped as well as players of other teams.
      if (s.Players[slot].PlayerTeam != s.SideTeamNumber || s.SideTeamNumber == 0) continue;
      const std::string full = Trim(s.PlayerDisplayName[slot]);
      if (full.size() > kCut && full.substr(0, kCut) == trimmedCaption) return full;
    }
  }
  return trimmedCaption;
}

// Sets what does not depend on the size of the form. SetupBoxScore2014 gives the frame its places
// and BoxSection its value, so it has to run before DisplayBoxScore2014.
BoxScoreViewer::BoxScoreViewer(World& w, StatReportForm& form, ReportViewerLinks& links)
    : w_(w), form_(form), links_(links) {
  NotAvailableLabel.Caption = "Not Available";
  NotAvailableLabel.Width = kNotAvailableWidth;
  NotAvailableLabel.Height = kNotAvailableHeight;
  NotAvailableLabel.Alignment = TextAlign::Center;
  NotAvailableLabel.FontSize = 12;
  NotAvailableLabel.Bold = true;
  ZVTimage.Width = kEmblemWidth;
  ZVTimage.Height = kEmblemHeight;
  ZVTimage.Caption = "Kavrel! RA Zivareda";
  ZVTimage.Alignment = TextAlign::Center;
  ZVTimage.BackColor = kBlack;
  ZVTimage.ForeColor = Rgb(212, 175, 55);
  ZVTimage.Bold = true;
  ZVTimage.FontSize = 14;
  BoxHeadlineLabel.BackColor = kBlack;
  BoxHeadlineLabel.ForeColor = kWhite;
  BoxHeadlineLabel.Alignment = TextAlign::Center;
  BoxHeadlineLabel.Bold = true;
  BoxSearchFrame.Width = kSearchFrameWidth;
  BoxSearchFrame.Height = kSearchFrameHeight;
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    BoxButton[i].Caption = kBoxButtonCaptions[i - 1];
    BoxButton[i].Height = kButtonHeight;
    BoxButton[i].Alignment = TextAlign::Center;
    BoxButton[i].Bold = true;
  }
}

// ---- the frame ----------------------------------------------------------------------------

void BoxScoreViewer::SetupBoxScore2014() {
  form_.ScrollHeight = form_.Height + 50;
  const ViewerLabel& band = form_.HeaderShape;
  BackgroundPicture.Width = band.Width;
  // The terms leave 20 between the viewport and the buttons. Its top is 20 below the band and
  // ScrollHeight is Height + 50, so its bottom comes to Height - kButtonHeight - 40, while the
  // buttons begin at Height - kButtonHeight - 20.
  BackgroundPicture.Height = form_.ScrollHeight - band.Height - band.Top - 110 - kButtonHeight;
  BackgroundPicture.Left = band.Left;
  BackgroundPicture.Top = band.Top + band.Height + 20;
  BoxPicture.Width = BackgroundPicture.Width;
  BoxPicture.Height = 5 * BackgroundPicture.Height;
  BoxPicture.Left = 0;
  BoxPicture.Top = 0;
  BackgroundPicture.Visible = true;
  BoxPicture.Visible = true;

  const double width = BoxPicture.Width / kBoxButtonCount;
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    BoxCanvasLabel& b = BoxButton[i];
    b.BackColor = kButtonColour;
    b.ForeColor = kBlack;
    b.Bold = true;
    b.Width = width;
    b.Height = kButtonHeight;
    b.Left = (i - 1) * width;
    b.Top = form_.Height - kButtonHeight - 20;
    b.Visible = true;
  }
  int chosen = w_.program.BBsetup.BoxViewerSection;
  if (chosen < 1 || chosen > kBoxButtonCount) chosen = kDefaultBoxSection;
  // Black is also the mark of the chosen button: BoxButton_Click reads this colour to ignore a
  // click on the section already shown.
  BoxButton[chosen].BackColor = kBlack;
  BoxButton[chosen].ForeColor = form_.HeaderShape.BackColor;
  BoxSection = BoxButton[chosen].Caption;

  NotAvailableLabel.Left = BackgroundPicture.Width / 2 - NotAvailableLabel.Width / 2;
  NotAvailableLabel.Top = BackgroundPicture.Height / 2 - NotAvailableLabel.Height;
}

void BoxScoreViewer::ResetLabels() {
  // Type and labels grow with the canvas. At a W() of 14000 the font size is 8.64 and the label
  // height 1.1 * 8.64 * 23.75 = 225.72.
  BoxFontSize = 0.96 * W() / 14000 * 9;
  BoxLabelHeight = 1.1 * BoxFontSize * 23.75;
  BoxLabelPlay.Clear();
  for (long i = 1; i <= kBoxLabelPool; ++i) {
    BoxCanvasLabel& l = BoxLabel[i];
    // Place sets neither colours nor visibility, so without this a label would keep those of the
    // section drawn before.
    l = BoxCanvasLabel{};
    l.FontSize = BoxFontSize;
    l.Height = BoxLabelHeight;
  }
}

void BoxScoreViewer::DisplayBoxScore2014() {
  ZVTimage.Visible = false;
  DisplayBoxPhotos();
  // Shown by default. It remains when the report has no lines or the section finds nothing;
  // otherwise Dispatch or the section's own method hides it.
  NotAvailableLabel.Visible = true;

  BoxHeadlineLabel.Width = 0.25 * W();
  BoxHeadlineLabel.FontSize = Int(W() / 14750 * 11);
  BoxHeadlineLabel.Height = BoxHeadlineLabel.FontSize * 30;
  BoxHeadlineLabel.Caption = BoxSection;
  BoxHeadlineLabel.Left = W() / 2 - BoxHeadlineLabel.Width / 2;
  BoxHeadlineLabel.Top = 100;
  BoxHeadlineLabel.Visible = true;
  BoxSearchFrame.Visible = false;

  ResetLabels();
  BoxColumnGap = 45;
  BoxContentTop = 2 * BoxHeadlineLabel.Top + BoxHeadlineLabel.Height;
  BoxMargin = 0.05 * W();
  // Needs ResetLabels first, which sets the label height for the current width.
  BoxRowHeight = BoxLabel[1].Height + 30;
  BoxLabelCount = 0;
  BoxRowTop = BoxContentTop;
  if (ReportLineCount(w_) == 0) return;

  ArrangePhotoFrames();
  form_.SearchFrame.Visible = false;
  Dispatch();
  // Names are restored and labels shown after Dispatch, when BoxLabelCount is final. PlaceEmblem
  // comes last because it measures visible labels only.
  RestoreLongerNames();
  for (long i = 1; i <= std::min<long>(BoxLabelCount, kBoxLabelPool); ++i) BoxLabel[i].Visible = true;
  PlaceEmblem();
}

// Injuries and Lineups go back to BoxSectionTop for their second side, so it is set before they
// are called. A BoxSection that matches no branch draws nothing and leaves the note up.
void BoxScoreViewer::Dispatch() {
  BoxLabelCount = 0;
  BoxRowTop = BoxContentTop;
  const std::string& s = BoxSection;
  if (s == "Complete") {
    NotAvailableLabel.Visible = false;
    DrawComplete();
  } else if (s == "Scoring") {
    NotAvailableLabel.Visible = false;
    BoxScoreScoring();
  } else if (s == "Drive Summary") {
    BoxScoreDriveSummary();
  } else if (s == "Team Stats") {
    BoxScoreTeamStats();
  } else if (s == "Injuries") {
    NotAvailableLabel.Visible = false;
    BoxSectionTop = BoxRowTop;
    BoxScoreInjuries();
  } else if (s == "Highlights") {
    BoxScoreHighlights();
  } else if (s == "Player Stats") {
    BoxSectionTop = BoxRowTop;
    DisplayBoxScoreSideBySidePlayerStats2014();
  } else if (s == "Lineups") {
    if (w_.completion.BoxInfo.LineupMarker == kBoxBlockPresent) {
      NotAvailableLabel.Visible = false;
      BoxSectionTop = BoxRowTop;
      BoxScoreLineups();
    }
  } else if (s == "Play-By-Play") {
    NotAvailableLabel.Visible = false;
    BoxScorePlayByPlay();
  } else if (s == "Search") {
    NotAvailableLabel.Visible = false;
    BoxSearchFrame.Left = W() / 2 - BoxSearchFrame.Width / 2;
    BoxSearchFrame.Top = BoxHeadlineLabel.Top + 1.5 * BoxHeadlineLabel.Height;
    BoxSearchFrame.Visible = true;
    BoxRowTop = BoxSearchFrame.Top + BoxSearchFrame.Height + BoxHeadlineLabel.Height;
    BoxScorePlayByPlay();
  } else if (s == "Film") {
    ViewerBox& search = form_.SearchFrame;
    const ViewerScoreGrid& grid = form_.ScoreGrid;
    search.Width = static_cast<long>(kFilmSearchWidth);
    search.Height = static_cast<long>(kFilmSearchHeight);
    search.Left = grid.Left - search.Width - 40;
    search.Top = Twips(grid.Top + grid.Height / 2.0 - search.Height / 2.0);
    search.Visible = true;
    BoxSectionTop = BoxRowTop;
    DisplayBoxGameFilm();
  }
}

// A heading of the "Complete" view: one centred white-on-black label at BoxRowTop.
BoxCanvasLabel& BoxScoreViewer::Heading(const std::string& caption, double left) {
  BoxCanvasLabel& h = Place(caption, 0.15, left, TextAlign::Center);
  h.BackColor = kBlack;
  h.ForeColor = kWhite;
  return h;
}

// The sections share BoxRowTop and BoxLabelCount: where one stops, the next goes on, so the order
// of the calls is the order on the page. BoxSectionTop is renewed before the sections that return
// to it.
void BoxScoreViewer::DrawComplete() {
  const double row = BoxRowHeight;
  const double centred = W() / 2 - 0.15 * W() / 2;
  BoxRowTop = BoxContentTop;
  BoxCanvasLabel& title = Place(ReportLine(w_, 1), 0.94, 0.03 * W(), TextAlign::Center);
  title.BackColor = kBlack;
  title.ForeColor = kWhite;
  BoxRowTop = BoxContentTop + 1.2 * row;
  BoxScoreScoring();
  BoxRowTop += row;

  Heading(" Drive Summary ", 2.5 * BoxMargin);
  BoxRowTop += 1.2 * row;
  long before = BoxLabelCount;
  BoxScoreDriveSummary();
  // Place rewrites the caption, width, position and alignment of the slot given back, but not its
  // colours. They stay white on black, so the next user of the slot has to set its own.
  if (BoxLabelCount == before) --BoxLabelCount;  // no drive: the heading is given back

  BoxRowTop += 1.1 * row;
  BoxScoreTeamStats();
  BoxRowTop += row;

  Heading(" Injuries ", BoxMargin);
  BoxRowTop += 1.2 * row;
  BoxSectionTop = BoxRowTop;
  BoxScoreInjuries();
  BoxRowTop += 1.2 * row;

  Heading(" Highlights ", 3 * BoxMargin);
  BoxRowTop += 1.2 * row;
  before = BoxLabelCount;
  BoxScoreHighlights();
  if (BoxLabelCount == before) --BoxLabelCount;
  BoxRowTop += 1.2 * row;

  Heading(" Player Stats ", centred);
  BoxRowTop += 1.2 * row;
  BoxSectionTop = BoxRowTop;
  DisplayBoxScoreSideBySidePlayerStats2014();
  BoxRowTop += 1.2 * row;

  BoxSectionTop = BoxRowTop;
  BoxScorePlayByPlay();
  BoxRowTop += 1.2 * row;

  Heading(" Starting Lineups ", centred);
  BoxRowTop += 1.2 * row;
  BoxSectionTop = BoxRowTop;
  BoxScoreLineups();
}

void BoxScoreViewer::RestoreLongerNames() {
  const long count = std::min<long>(BoxLabelCount, kBoxLabelPool);
  for (long i = 1; i <= count; ++i) {
    BoxCanvasLabel& label = BoxLabel[i];
    const std::string trimmed = Trim(label.Caption);
    // An 11-character caption is looked up only when it starts with a blank, as the name cells do.
    // Text that matches no player keeps its words and loses just the blanks at its end.
    if (trimmed.size() == 11 && label.Caption.starts_with(' ')) label.Caption = " " + LongerName(w_, trimmed);
  }
}

// Visibility is not tested, because sections call this while drawing and their labels are made
// visible only after Dispatch. Without labels the result is 0.
double BoxScoreViewer::LowestTop() const {
  double top = 0;
  const long count = std::min<long>(BoxLabelCount, kBoxLabelPool);
  for (long i = 1; i <= count; ++i) top = std::max(top, BoxLabel[i].Top);
  return top;
}

double BoxScoreViewer::LowestBottom() const {
  double bottom = 0;
  const long count = std::min<long>(BoxLabelCount, kBoxLabelPool);
  for (long i = 1; i <= count; ++i) bottom = std::max(bottom, BoxLabel[i].Top + 1.2 * BoxLabel[i].Height);
  return bottom;
}

void BoxScoreViewer::PlaceEmblem() {
  double lowest = 0;
  const long count = std::min<long>(BoxLabelCount, kBoxLabelPool);
  for (long i = 1; i <= count; ++i)
    if (BoxLabel[i].Visible) lowest = std::max(lowest, BoxLabel[i].Top + 1.2 * BoxLabel[i].Height);
  const double h = ZVTimage.Height;
  ZVTimage.Top = lowest + 0.2 * h;
  // Keeps the emblem near the foot of the viewport on a short page. With h at 500 and a viewport
  // of 8000, labels ending at 3000 give 3100, which is moved down to 7400; labels ending at 10000
  // give 10100, which stays.
  if (ZVTimage.Top + 1.2 * h < BackgroundPicture.Height - 1.2 * h) ZVTimage.Top = BackgroundPicture.Height - 1.2 * h;
  ZVTimage.Left = W() / 2 - ZVTimage.Width / 2;
  ZVTimage.Visible = true;
  BoxPicture.Height = ZVTimage.Top + 2 * h;
  // The range is at least 1, the value at which MoveCanvas puts the canvas at the top.
  form_.ScrollMax = std::max<long>(1, CInt((BoxPicture.Height - BackgroundPicture.Height) / kScrollStep));
}

// ---- placing labels -----------------------------------------------------------------------

BoxCanvasLabel& BoxScoreViewer::Place(const std::string& caption, double widthShare, double left, TextAlign align) {
  // When the pool is full the label goes to overflow_, which the loops over the pool do not reach,
  // so it is not shown. Callers still get a label to colour, but the next Place clears it, so a
  // returned reference must be used before then.
  BoxCanvasLabel* label = &overflow_;
  if (BoxLabelCount < kBoxLabelPool) {
    label = &BoxLabel[++BoxLabelCount];
  } else {
    overflow_ = BoxCanvasLabel{};
    overflow_.FontSize = BoxFontSize;
    overflow_.Height = BoxLabelHeight;
  }
  label->Caption = caption;
  label->Width = widthShare * W();
  label->Left = left;
  label->Top = BoxRowTop;
  label->Alignment = align;
  return *label;
}

BoxCanvasLabel& BoxScoreViewer::Last() { return BoxLabelCount >= 1 ? BoxLabel[BoxLabelCount] : overflow_; }

// After a first cell at 500 that is 200 wide, a gap of 45 puts the next at 745. The width of the
// label before must be final by then, since later changes do not move this one.
BoxCanvasLabel& BoxScoreViewer::PlaceAfter(const std::string& caption, double widthShare, TextAlign align, double gap) {
  const BoxCanvasLabel& previous = Last();
  return Place(caption, widthShare, previous.Left + previous.Width + gap, align);
}

void BoxScoreViewer::SetPlay(long labelsFrom, int play) {
  for (long i = labelsFrom; i <= std::min<long>(BoxLabelCount, kBoxLabelPool); ++i) BoxLabelPlay[i] = play;
}

int BoxScoreViewer::LinePlay(long n) const {
  const Arr<int, 0, 450>& plays = w_.completion.BoxLinePlayNumbers;
  return n >= 0 && n <= 450 ? plays[n] : 0;
}

void BoxScoreViewer::SideColours(BoxCanvasLabel& label, int side) {
  const int team = w_.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return;
  const TeamMiscRecord& misc = w_.league.TeamMisc[team];
  label.ForeColor = misc.HomeForeColor;
  label.BackColor = misc.HomeBackColor;
}

void BoxScoreViewer::TeamColoursByCity(BoxCanvasLabel& label, const std::string& text) {
  for (int side = 1; side <= 2; ++side) {
    if (text == w_.sides[side].SideTeamHeader.City.Get()) {
      SideColours(label, side);
      return;
    }
  }
}

void BoxScoreViewer::TeamColoursByAbbreviation(BoxCanvasLabel& label, const std::string& text) {
  for (int side = 1; side <= 2; ++side) {
    if (text == w_.sides[side].SideTeamHeader.Abbreviation.Get()) {
      SideColours(label, side);
      return;
    }
  }
}

// ---- events ------------------------------------------------------------------------------

void BoxScoreViewer::BoxButton_Click(int index) {
  if (index < 1 || index > kBoxButtonCount) return;
  if (BoxButton[index].BackColor == kBlack) return;
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    BoxButton[i].BackColor = kButtonColour;
    BoxButton[i].ForeColor = kBlack;
    BoxButton[i].Bold = true;
  }
  BoxButton[index].BackColor = kBlack;
  BoxButton[index].ForeColor = kButtonColour;
  w_.program.BBsetup.BoxViewerSection = static_cast<std::uint8_t>(index);
  SaveSetup(w_);
  BoxSection = BoxButton[index].Caption;
  form_.ScrollValue = 1;
  form_.WheelListIndex = 0;
  // Value 1 is the top. The canvas goes back together with the scroll value before the new section
  // is drawn, so a short section does not open scrolled past its end.
  MoveCanvas(1);
  DisplayBoxScore2014();
}

void BoxScoreViewer::BoxSearchCommand_Click() { DisplayBoxScore2014(); }

void BoxScoreViewer::BoxClearCommand_Click() {
  // With the boxes empty PassesSearch accepts each line, so the redraw lists the plays unfiltered.
  for (int k = 0; k < kBoxSearchBoxes; ++k) BoxSearchText[k].clear();
  DisplayBoxScore2014();
}

// Hovering gives the hidden wheel list the focus, so that the wheel scrolls the canvas; the
// skin keeps the focus where the wheel reaches the form.
void BoxScoreViewer::BoxPicture_MouseMove() {}

void BoxScoreViewer::BoxPicture_MouseDown(int button) {
  if (button != 2) return;
  w_.screen.ReportViewerOpen = 0;
  w_.report.ReportFilmOpen = 0;
  form_.Visible = false;
  if (w_.game.GameInProgress == "Y") {
    w_.services.View->RefreshGameScreen(w_);
    w_.services.View->DisplayFieldPlayers(w_);
  }
}

void BoxScoreViewer::MoveCanvas(long value) {
  double top = -static_cast<double>(kScrollStep) * (value - 1);
  // Stops the scroll where the lower edges of canvas and viewport meet: with heights of 11100 and
  // 8000, Top goes no lower than -3100.
  if (top + BoxPicture.Height < BackgroundPicture.Height) top = BackgroundPicture.Height - BoxPicture.Height;
  // Has to follow the line above, which gives a positive Top for a canvas shorter than the
  // viewport: 6000 in 8000 would push it down by 2000.
  if (BoxPicture.Height <= BackgroundPicture.Height) top = 0;
  BoxPicture.Top = top;
}

// ---- Box Info -----------------------------------------------------------------------------

std::string BoxScoreViewer::BoxInformationText() {
  BoxInfoBlock& b = w_.completion.BoxInfo;
  std::string version = Trim(b.VersionText.Get());
  // The last four characters of the version have to read as a number of 2000 or more.
  if (Val(Right(version, 4)) < 2000) version = "N/A";
  std::string host = Trim(b.InternetHostCity.Get());
  if (host.size() < 3) host = "N/A";
  if (b.HostMarker != kBoxBlockPresent) version = host = "N/A";
  // Box Info keeps what it found unusable as "N/A".
  if (version == "N/A") b.VersionText = version;
  if (host == "N/A") b.InternetHostCity = host;

  std::string type = "Regular Season";
  if (w_.game.GameKind == "P") type = "Playoff";
  // Later tests win: game 15 overrides "P", and the letter stored in the box information, when
  // that block is present, overrides both.
  if (w_.game.PlayoffGameNumber == 15) type = "Championship";
  const bool gameInfo = b.TeamsMarker == kBoxBlockPresent;
  if (gameInfo) {
    const std::string letter = b.GameType.Get();
    type = letter == "P" ? "Playoff" : letter == "C" ? "Championship" : "Regular Season";
  }
  const std::string cr = "\r";
  std::string text = "Game Completed: " + b.WrittenDate.Get() + cr;
  text += "Game Edition: " + std::to_string(kEditionYear) + " (" + version + ")" + cr;
  text += cr;
  text += "Game Type: " + type + cr;
  // Without the teams block the coaches, stadium, weather and line are left out, and the text ends
  // here with the host.
  if (!gameInfo) {
    text += "Internet Game Host: " + host;
    return text;
  }
  text += cr + "Coaches" + cr;
  for (int side = 1; side <= 2; ++side) {
    const int team = b.TeamNumbers[side];
    const std::string city = team >= 1 && team <= kTransferSlot ? Trim(w_.league.CityNames[team]) : "";
    const std::string coach = side == 1 ? b.VisitorCoach.Get() : b.HomeCoach.Get();
    text += city + ": " + (coach == "H" ? "Human" : "Computer") + cr;
  }
  text += cr + "Location: " + b.StadiumName.Get() + cr;
  text += "Weather: " + b.WeatherText.Get() + cr;
  text += "Homefield Advantage: " + b.HomeFieldText.Get() + cr;
  text += "Line: " + b.LineText.Get() + cr;
  text += "Internet Host: " + host;
  return text;
}

void BoxScoreViewer::BoxscoreInformationMenu_Click() {
  w_.services.Prompt->Tell(BoxInformationText(), "Boxscore Information");
}

// ---- the photo frames ---------------------------------------------------------------------

void BoxScoreViewer::ArrangePhotoFrames() {
  const ViewerPicture& logo1 = form_.LogoImage[1];
  const ViewerPicture& logo2 = form_.LogoImage[2];
  for (int i = 1; i <= 6; ++i) {
    ViewerPhoto& frame = form_.PlayerImage[i];
    if (i <= 3) {
      // Frames 1 to 3 run to the right of the first logo. With the logo at 1000 and 1000 wide, and
      // frames 800 wide, they stand at 2100, 2980 and 3860.
      frame.Left = Twips(logo1.Left + 1.1 * logo1.Width + 1.1 * frame.Width * (i - 1));
      frame.Top = logo1.Top;
    } else if (i == 4) {
      frame.Left = Twips(logo2.Left - 0.1 * logo2.Width - frame.Width);
      frame.Top = logo2.Top;
    } else {
      // Frames 5 and 6 are measured from the frame before them, going left from frame 4, so the
      // loop must run upwards.
      frame.Left = Twips(form_.PlayerImage[i - 1].Left - 1.1 * frame.Width);
      frame.Top = logo2.Top;
    }
    ViewerLabel& caption = form_.PlayerImageLabel[i];
    caption.Width = frame.Width;
    caption.Height = Twips(0.335 * frame.Height);
    caption.Left = frame.Left;
    caption.Top = frame.Top + frame.Height + 20;
  }
}

}  // namespace tf
