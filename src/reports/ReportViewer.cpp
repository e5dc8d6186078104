// The report viewer's window: loading the report text, the page frame (row geometry, how many
// rows a page holds, where drawing stops), scrolling, the font size, the commands and every way
// of closing. The look of each row by report kind is in ReportRendering.cpp.

#include "reports/ReportViewer.h"

#include <algorithm>
#include <cmath>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "reports/ReportFile.h"
#include "reports/ReportMail.h"
#include "reports/ReportPrint.h"
#include "reports/ReportSave.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

constexpr double kWindowHeightShare = 0.92;
constexpr double kWideWindowShare = 0.99;
constexpr long kBoxWidthPerPoint = 1860;  // 1.2 x 1550
constexpr double kSmallScreenWidening = 1.15;
constexpr int kSmallScreenPixels = 800;
constexpr long kRowLeft = 60;
constexpr long kRowGap = 20;
// ShowReport raises its count to this floor, so a page normally holds more rows than the window
// can show.
constexpr long kMinRowsPerPage = 100;
constexpr long kFinePrintTail = 20;
constexpr int kWheelSpan = 50;
constexpr int kFirstFontSize = 5;  // entry k of the font-size menu is k + 5 points

long ScreenWidthTwips(const World& w) { return static_cast<long>(w.program.ScreenWidthPixels) * kTwipsPerPixel; }
long ScreenHeightTwips(const World& w) { return static_cast<long>(w.program.ScreenHeightPixels) * kTwipsPerPixel; }


}  // namespace

// Box is declared before w_ and links_ and so is built before them. It must be given the
// constructor's parameters, because the members are not yet bound at that point.
StatReportForm::StatReportForm(World& w, ReportViewerLinks& links, ReportSaveDialogs& dialogs)
    : Box(w, *this, links), w_(w), links_(links), dialogs_(dialogs) {}

long StatReportForm::CharWidth() const {
  if (MeasureCharWidth) return MeasureCharWidth(FontSize);
  // Rounding to whole pixels comes before the change to twips: 12 points is 16 pixels, times 0.6
  // is 9.6, rounded to 10, which gives 150 twips.
  const double pixels = std::round(FontSize * 96.0 / 72.0 * 0.6);
  return static_cast<long>(pixels) * kTwipsPerPixel;
}

// ---- lifecycle --------------------------------------------------------------------------

void StatReportForm::Form_Load() {
  Loaded = true;
  WheelListIndex = 0;
  TeamLabel.Caption.clear();
  for (long r = 1; r <= kBoldPool; ++r) BoldHeaderLabel[r] = ViewerLabel{};
  for (long r = 1; r <= kMarkPool; ++r) Hlab[r] = ViewerLabel{};
  for (long r = 1; r <= kRowPool; ++r) StatLabel[r] = ViewerLabel{};
  Height = Twips(kWindowHeightShare * ScreenHeightTwips(w_));
}

// A window that was merely hidden keeps its form and skips Form_Load; Form_Activate runs either
// way and brings in the new report.
void StatReportForm::Show() {
  if (!Loaded) Form_Load();
  Visible = true;
  Form_Activate();
}

void StatReportForm::Form_Activate() {
  const std::string& kind = w_.report.ReportKind;
  BoxInfoEnabled = w_.game.GameInProgress != "Y" && BeginsWithBox(kind);
  // The viewer is coming back from a film that STATLABEL_Click opened. Returning here keeps the
  // page and scroll position, where the steps below would reload the report and go back to its
  // start.
  if (w_.report.ReportFilmOpen == 1) return;
  SetPlayerPhotoFolder(w_);
  Top = 0;

  FontSize = w_.program.BBsetup.ReportFontSize;
  // The width of a box kind follows the font and not the screen: at 12 points it is 1860 x 12 =
  // 22320 twips, or 1488 pixels.
  double width = BeginsWithBox(kind) ? static_cast<double>(kBoxWidthPerPoint) * FontSize : kWideWindowShare * ScreenWidthTwips(w_);
  if (w_.program.ScreenHeightPixels < kSmallScreenPixels) width *= kSmallScreenWidening;
  Width = Twips(width);
  Left = Twips(ScreenWidthTwips(w_) / 2.0 - Width / 2.0);

  ReportScrollPosition = 1;
  w_.screen.ReportViewerOpen = 1;
  LogoRetryCount.Clear();

  // Set directly and not through SetScrollValue, so that no page is drawn from the previous
  // report's lines before the new ones are loaded.
  ScrollValue = 1;
  LoadReportText();
  FindSectionLines();

  const long count = ReportLineCount(w_);
  long start = 1;
  if (kind == "FINEPRINT") start = std::max(1L, count - kFinePrintTail);
  // The maximum must be in place before SetScrollValue, which clamps to it; a stale one could cut
  // the start line short.
  ScrollMax = count;
  SetScrollValue(start);
  ShowReport();
}

void StatReportForm::LoadReportText() {
  // Clearing first means that a failed read leaves an empty report behind the message, not the
  // lines of the previous one.
  ClearReportLines();
  const std::size_t cut = w_.report.ReportKind == "BOXSCORE-BOTH" ? kBothBoxLineLength : 0;
  try {
    w_.report.ReportLines = ReadReportLines(ReportFilePath(w_), cut);
  } catch (const IoError& e) {
    w_.services.Prompt->Tell(std::string("The report could not be read: ") + e.what(), "Report Not Read!");
  }
}

void StatReportForm::ClearReportLines() { w_.report.ReportLines.clear(); }

// The first line of the play-by-play, and the first line two lines above a drive summary,
// passing block or injury report.
void StatReportForm::FindSectionLines() {
  const long count = ReportLineCount(w_);
  // Stays 0 when the report has no such line; the same holds for SectionMarkLine below.
  QuarterStartLine = 0;
  for (long i = 1; i <= count; ++i) {
    if (Trim(ReportLine(w_, i)).starts_with("1st Quarter")) {
      QuarterStartLine = i;
      break;
    }
  }
  SectionMarkLine = 0;
  for (long i = 1; i <= count; ++i) {
    const std::string below = Trim(ReportLine(w_, i + 2));
    if (below.starts_with("Drive Summary") || below.starts_with("Passing") || below.starts_with("Injury Report")) {
      SectionMarkLine = i;
      break;
    }
  }
}

// ---- the page ---------------------------------------------------------------------------

void StatReportForm::ShowReport() {
  ReportState& r = w_.report;
  const std::string& kind = r.ReportKind;

  ScrollHeight = Height + 50;
  ScrollLeft = Width - kScrollBarWidth + 40;
  ScrollTop = 0;

  // Decided afresh on each build. The box viewer takes over only if some line has "Passing" both
  // at its start and at position 45, the mark of two teams set side by side; otherwise the text
  // rows stay.
  BoxViewerActive = 0;
  if (IsBoxScoreKind(kind) && BoxViewerAttached && w_.net.InternetClientConnected != "Y") {
    for (long i = 1; i <= ReportLineCount(w_); ++i) {
      const std::string& line = ReportLine(w_, i);
      if (Trim(line).starts_with("Passing") && Mid(line, 45, 7) == "Passing") {
        BoxViewerActive = 1;
        break;
      }
    }
  }

  if (BoxViewerActive == 1) {
    for (long row = 1; row <= kPageRows; ++row) {
      StatLabel[row].Visible = false;
      Hlab[row].Visible = false;
      BoldHeaderLabel[row].Visible = false;
    }
    for (int b = 1; b <= kBoxButtonCount; ++b) Box.BoxButton[b].Visible = true;
  } else {
    Box.BackgroundPicture.Visible = false;
    Box.BoxPicture.Visible = false;
    for (int b = 1; b <= kBoxButtonCount; ++b) Box.BoxButton[b].Visible = false;
  }

  // A scroll redraws the rows alone. A full build also renews the header band and reads the font
  // size again, which is how a choice in the font-size menu reaches the rows.
  if (r.ReportScrolling != 1) {
    r.ReportFilmOpen = 0;
    ScrollHeight = Height + 50;
    FontSize = w_.program.BBsetup.ReportFontSize;
    BuildHeaderBand();
  }
  ResetRows();
  // Needs the row height that ResetRows has just set. On a screen 1080 pixels high the window is
  // 14904 twips; at 12 points a row takes 348 + 20, so 40.5 + 0.8 gives 41 rows, and the floor
  // makes it 100.
  RowsPerPage = std::max(kMinRowsPerPage, static_cast<long>(Int(static_cast<double>(Height) / (StatLabel[1].Height + kRowGap) + 0.8)));
  // The flag serves one build: unless a caller sets it again, the next ShowReport is a full one.
  r.ReportScrolling = 0;
  DrawRows();
}

void StatReportForm::ResetRows() {
  const int size = FontSize;
  // In twips: 12 points gives 28 x 12 + 12 = 348.
  const long height = static_cast<long>(Int(28.0 * size + 12));
  const long width = static_cast<long>(Int(static_cast<double>(Width - kScrollBarWidth - 100)));
  for (long row = 1; row <= kPageRows; ++row) {
    ViewerLabel& label = StatLabel[row];
    label.Visible = false;
    label.Caption.clear();
    label.Left = kRowLeft;
    label.FontSize = size;
    label.Height = height;
    label.Width = width;
    label.BackColor = kWhite;
    label.ForeColor = kBlack;
    label.Underline = false;
    // Each row is stacked on the one above, so the loop must run upwards with Height set before
    // Top. At 12 points and a first row at 60, the next ones stand at 428 and 796.
    label.Top = row == 1 ? rowOneTop_ : StatLabel[row - 1].Top + StatLabel[row - 1].Height + kRowGap;
    ViewerLabel& mark = Hlab[row];
    mark.Visible = false;
    mark.Caption.clear();
    mark.FontSize = size;
    mark.Height = height;
    mark.Top = label.Top;
    RowSideMark[row] = 0;
  }
  for (long b = 1; b <= kBoldResetCount; ++b) {
    BoldHeaderLabel[b].Visible = false;
    BoldHeaderLabel[b].Height = height;
    BoldHeaderLabel[b].FontSize = size;
  }
  BoldLabelsUsed = 0;
}

void StatReportForm::DrawRows() {
  // Both ends are included, so a page has RowsPerPage + 1 rows, up to kPageRows. Line numbers may
  // run past the end of the report.
  for (long n = ReportScrollPosition, row = 1; n <= ReportScrollPosition + RowsPerPage && row <= kPageRows; ++n, ++row) {
    DrawRow(n, row);
    if (row < 5) continue;
    bool blank = true;
    for (long k = row - 3; k <= row; ++k) blank = blank && Trim(StatLabel[k].Caption).empty();
    // Four blank rows running end the page, even if text follows them. If the text stops at row
    // 30, the loop ends at row 34 and hides rows 33 and 34; the later rows are still hidden from
    // ResetRows.
    if (blank) {
      StatLabel[row].Visible = false;
      StatLabel[row - 1].Visible = false;
      return;
    }
  }
  if (IsBoxScoreKind(w_.report.ReportKind) && BoxViewerActive == 1) {
    Box.SetupBoxScore2014();
    Box.DisplayBoxScore2014();
  }
}

// ---- scrolling --------------------------------------------------------------------------

void StatReportForm::SetScrollValue(long value) {
  // An empty report has a ScrollMax of 0, and std::clamp needs an upper bound no lower than the
  // lower one, hence the inner max.
  value = std::clamp(value, 1L, std::max(1L, ScrollMax));
  if (value == ScrollValue) return;
  ScrollValue = value;
  VScroll1_Change();
}

void StatReportForm::VScroll1_Change() {
  w_.report.ReportScrolling = 1;
  ReportScrollPosition = ScrollValue;
  const bool boxMode = IsBoxScoreKind(w_.report.ReportKind) && BoxViewerActive == 1;
  // The box viewer scrolls by moving its canvas, so the page is rebuilt only on a return to the
  // top.
  if (!(boxMode && ScrollValue != 1)) ShowReport();
  if (boxMode) Box.MoveCanvas(ScrollValue);
}

void StatReportForm::VScroll1_Scroll(long value) {
  // Dragging the thumb sets the value itself and redraws each time, without SetScrollValue's test
  // for an unchanged value.
  ScrollValue = std::clamp(value, 1L, std::max(1L, ScrollMax));
  w_.report.ReportScrolling = 1;
  ReportScrollPosition = ScrollValue;
  ShowReport();
}

void StatReportForm::SetWheelListIndex(int index) {
  index = std::clamp(index, 0, kWheelEntries - 1);
  if (index == WheelListIndex) return;
  WheelListIndex = index;
  WheelList_Click();
}

void StatReportForm::WheelList_Click() {
  const long n = std::clamp(ScrollMax, 1L, static_cast<long>(kWheelSpan));
  const long position = std::clamp(static_cast<long>(Int(static_cast<double>(ScrollMax) * WheelListIndex / n)), 1L, std::max(1L, ScrollMax));
  SetScrollValue(position);
  // The ShowReport behind SetScrollValue has cleared the flag; without setting it again the next
  // call would rebuild the header band too.
  w_.report.ReportScrolling = 1;
  if (!BeginsWithBox(w_.report.ReportKind)) ShowReport();
  if (IsBoxScoreKind(w_.report.ReportKind) && BoxViewerActive == 1) Box.MoveCanvas(ScrollValue);
}

void StatReportForm::SearchText_Change(const std::string& text) {
  SearchText = text;
  ShowReport();
}

void StatReportForm::FontSizeSetting_Click(int index) {
  // Entry 7 gives 12 points. The size goes into the setup record, from which ShowReport takes it;
  // a box kind's window width follows at the next Form_Activate.
  w_.program.BBsetup.ReportFontSize = static_cast<std::uint8_t>(index + kFirstFontSize);
  SaveSetup(w_);
  const std::string& kind = w_.report.ReportKind;
  if ((kind == "BOX" || IsBoxScoreKind(kind)) && BoxViewerActive == 1) {
    Box.SetupBoxScore2014();
    Box.DisplayBoxScore2014();
  }
  ShowReport();
}

// ---- commands ---------------------------------------------------------------------------

void StatReportForm::PRINTFILE_Click() { PrintStatReport(w_); }

// Runs after a cancelled save as well, so the current folder is the program's again however the
// dialog ended.
void StatReportForm::AfterSave() { ReturnToProgramFolder(w_); }

void StatReportForm::DISKFILE_Click() {
  if (DiskStatReportChoice(w_, dialogs_)) ShowReport();
  AfterSave();
}

void StatReportForm::HTMLMENU_Click() {
  HtmlStatReportChoice(w_, dialogs_, ScrollMax);
  AfterSave();
}

// The windows of other parts open modally on top of the viewer; when one closes the viewer is
// active again.
void StatReportForm::ShowLinked(ReportViewerLinks::Window window) {
  if (!links_.Available(window)) return;
  links_.Show(w_, window);
  // Activation reads the report file again and goes back to the starting line, except after a
  // film. A viewer hidden in the meantime is left alone.
  if (Visible) Form_Activate();
}

void StatReportForm::EMAILLEAGUEMEMBERS_Click() {
  if (MailAvailable()) MailStatReport(w_, Hourglass);
}

// The mail service may be null, so callers must ask here before they use it.
bool StatReportForm::MailAvailable() const { return w_.services.Mail != nullptr && w_.services.Mail->Available(); }

std::string StatReportForm::MailMenuCaption() const {
  return MailAvailable() ? "Email League Members" : "Email League Members (no mail program on this machine)";
}
void StatReportForm::REPORTHEADER_Click() { ShowLinked(ReportViewerLinks::Window::ReportHeader); }
void StatReportForm::GamePreferencesMenu_Click() { ShowLinked(ReportViewerLinks::Window::GamePreferences); }
void StatReportForm::KavrelKeyMenu_Click() { ShowLinked(ReportViewerLinks::Window::KeyLegend); }
void StatReportForm::BoxInfoMenu_Click() {
  if (BoxInfoEnabled) Box.BoxscoreInformationMenu_Click();
}

// ---- closing ----------------------------------------------------------------------------

void StatReportForm::CloseViewer() {
  // Hides the window without unloading it: Loaded stays true and the form serves the next report.
  // Clearing ReportFilmOpen matters, since a leftover 1 would make the next Form_Activate return
  // before it loads anything.
  w_.screen.ReportViewerOpen = 0;
  w_.report.ReportFilmOpen = 0;
  Visible = false;
  if (w_.game.GameInProgress == "Y") {
    w_.services.View->RefreshGameScreen(w_);
    w_.services.View->DisplayFieldPlayers(w_);
  }
}

void StatReportForm::Command2_Click() {
  CloseViewer();
  ClearReportLines();
}

void StatReportForm::Form_Click() {
  ScoreGrid.Cells = Table(0, 0, 0);
  ClearReportLines();
  CloseViewer();
}

void StatReportForm::Form_MouseDown(int button) {
  // Only the right button closes here, and ReportLines keeps its text until the next load clears
  // it.
  if (button == 2) CloseViewer();
}

void StatReportForm::STATLABEL_Click(long index) {
  const std::string& kind = w_.report.ReportKind;
  // "BOXSCORE-BOTH", with its single dash, does not match, so a click on one of its rows closes
  // the viewer.
  const bool boxScore = kind == "BOXSCORE" || kind.starts_with("BOXSCORE--");
  const bool filmOpens = index >= 1 && index <= kPageRows && !StatLabel[index].Caption.empty() &&
                         w_.game.GameInProgress != "Y" && boxScore &&
                         !w_.services.Windows.IsShowing(FormId::GAMEDONEFORM);
  if (filmOpens) {
    // A line without a play of its own (a wrapped line) belongs to the play of the next one.
    const Arr<int, 0, 450>& plays = w_.completion.BoxLinePlayNumbers;
    const long n = ReportScrollPosition + index - 1;
    int play = n >= 0 && n <= 450 ? plays[n] : 0;
    if (play == 0 && n >= 0 && n < 450) play = plays[n + 1] - 1;
    if (play <= 0) return;
    w_.windows.FilmStartPlay = play;
    // Must be set before the film window opens, because Form_Activate tests it as soon as that
    // window closes.
    w_.report.ReportFilmOpen = 1;
    ShowLinked(ReportViewerLinks::Window::GameFilm);
    return;
  }
  CloseViewer();
}

// EXITREPORT: the report is done with; its file is emptied.
void StatReportForm::EXITFILE_Click() {
  ReportState& r = w_.report;
  ClearReportLines();
  r.ReportHeaderText.clear();
  r.ReportFooterText.clear();
  for (long row = 1; row <= kPageRows; ++row) StatLabel[row].Visible = false;
  ReportScrollPosition = 1;
  try {
    ReplaceFile(ReportFilePath(w_), std::string_view());
  } catch (const IoError&) {
    // A report file that cannot be emptied is overwritten by the next report anyway.
  }
  CloseViewer();
}

// The close box thus empties the report file just as the exit command does, before Form_Unload
// runs.
void StatReportForm::Form_QueryUnload() { EXITFILE_Click(); }

void StatReportForm::Form_Unload() {
  SetupRecord& setup = w_.program.BBsetup;
  // The advice appears once for each value of kEditionYear; saving the setup keeps it from
  // returning at the next unload.
  if (setup.ViewerAdviceVersion != kEditionYear) {
    const char* advice = "For faster report loading, always right-click any white or gray space to close this report.";
    w_.services.Prompt->Tell(advice, "Fast Loading Advice");
    setup.ViewerAdviceVersion = kEditionYear;
    SaveSetup(w_);
  }
  Visible = false;
  // ReportPipeline reads this after the modal run and destroys the form when it is false, so the
  // next report gets a new one.
  Loaded = false;
}

}  // namespace tf
