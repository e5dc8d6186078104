#pragma once
// The report viewer window STATREPORT ("Kavrel! RA Zivareda Stat Report") as a form model.
// It loads the report work file into ReportLines, lays one page of it out as a column of text
// rows in the fixed-pitch report font, scrolls by scroll bar and mouse wheel, and offers
// printing, saving as text or HTML, the font size and the windows of the other parts (report
// header, mail, preferences, key legend, box info). What each row looks like for each kind of
// report (header band, bold rows, team colours, underlines) is decided in ReportRendering.cpp.
//
// Everything here is in twips (15 to a pixel). The window is modal and, once loaded, is only
// hidden between reports; the close box unloads it.

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "reports/BoxViewer.h"
#include "model/World.h"
#include "support/Bounded.h"
#include "support/Numbers.h"
#include "support/Table.h"

namespace tf {

// Twips as the viewer keeps them: whole numbers, halves to even.
inline long Twips(double v) { return CLng(v); }

inline constexpr const char* kStatReportCaption = "Kavrel! RA Zivareda Stat Report";
inline constexpr const char* kReportRowFont = "Courier New";
inline constexpr const char* kReportTitleFont = "Arial";

// Colours are kept as the records keep them (model/FormControls.h: kWhite, kBlack).

// Where a shown item of the window stands, in twips, and whether it is shown.
struct ViewerBox {
  bool Visible = false;
  long Left = 0;
  long Top = 0;
  long Width = 0;
  long Height = 0;
};

// One label of the window: a text row, a team-colour mark or a bold overlay.
struct ViewerLabel : ViewerBox {
  std::string Caption;
  int FontSize = 12;
  long BackColor = kWhite;
  long ForeColor = kBlack;
  bool Underline = false;
};

// A picture box of the header band: the file it shows ("" cleared).
struct ViewerPicture : ViewerBox {
  std::string Path;
};

// A photo frame of a box score's header band: a player's photo file, or the stock picture of
// his position group ("QbImage"...) standing in for a missing one.
struct ViewerPhoto : ViewerPicture {
  std::string StockPicture;
};

// The header band's score grid: row 0 the period numbers, rows 1 and 2 the teams.
struct ViewerScoreGrid : ViewerBox {
  Table Cells{0, 0, 0};
  std::vector<long> ColumnWidths;
};

enum class BoldCode { None, Plain, Split };

// The team-colour mark a line of a box score earns: the side (1, 2; 101 and 102 for the team
// lines of the traditional layout), its left column and its width in characters.
struct RowMarkDecision {
  int Side = 0;
  double LeftColumn = 18;
  double WidthChars = 5;
  bool LineScore = false;  // one of the two line-score lines
};

// The windows the viewer opens that other parts of the program own. One that is not available
// leaves its menu item shown and disabled.
class ReportViewerLinks {
 public:
  // GameFilm: the film named by the box score, loaded and shown at FilmStartPlay.
  enum class Window { ReportHeader, MailLeagueMembers, GamePreferences, KeyLegend, BoxInfo, GameFilm };
  virtual ~ReportViewerLinks() = default;
  virtual bool Available(Window window) const = 0;
  // Shows the window modally and returns when it has closed.
  virtual void Show(World& w, Window window) = 0;
};

class NoReportViewerLinks final : public ReportViewerLinks {
 public:
  bool Available(Window) const override { return false; }
  void Show(World&, Window) override {}
};

// The dialogs of the save commands: the file choice (a folder and a name without the
// extension, both as the desktop names them, in UTF-8; both "" after Cancel) and the question when the chosen file already holds
// something ("OUTPUT", "APPEND" or "CANCEL").
class ReportSaveDialogs {
 public:
  struct Choice {
    std::string Folder;
    std::string Name;
  };
  virtual ~ReportSaveDialogs() = default;
  // `extension` is ".txt" or ".htm"; the dialog opens in `folder` and lists the files with it.
  virtual Choice ChooseSaveFile(const std::string& extension, const std::string& folder) = 0;
  virtual std::string AskDiskChoice() = 0;
};

class StatReportForm {
 public:
  // Row pools of the window and the rows a page uses.
  static constexpr long kRowPool = 299;
  static constexpr long kPageRows = 150;
  static constexpr long kMarkPool = 151;
  static constexpr long kBoldPool = 300;
  static constexpr long kBoldResetCount = 200;
  static constexpr int kWheelEntries = 51;  // "0" to "50"
  static constexpr long kScrollBarWidth = 255;

  StatReportForm(World& w, ReportViewerLinks& links, ReportSaveDialogs& dialogs);

  // Lifecycle. Form_Load once per load of the window; Show activates it and makes it visible
  // (the caller then runs it modally until Visible turns false).
  void Form_Load();
  void Show();
  void Form_Activate();

  // Builds the page from ReportScrollPosition: the frame, the header band on a full build and
  // the rows.
  void ShowReport();

  // Scrolling: the scroll bar's value changed (by the user or by code), its thumb dragged, the
  // mouse wheel's list moved, the film list's search box typed in.
  void SetScrollValue(long value);  // runs VScroll1_Change when the value changes
  void VScroll1_Change();
  void VScroll1_Scroll(long value);
  void SetWheelListIndex(int index);  // runs WheelList_Click when the index changes
  void WheelList_Click();
  void SearchText_Change(const std::string& text);

  // The font-size menu, entries 1..9 for 6..14 points.
  void FontSizeSetting_Click(int index);

  // Commands.
  void PRINTFILE_Click();
  void DISKFILE_Click();
  void HTMLMENU_Click();
  void EMAILLEAGUEMEMBERS_Click();
  void REPORTHEADER_Click();
  void GamePreferencesMenu_Click();
  void KavrelKeyMenu_Click();
  void BoxInfoMenu_Click();
  void EXITFILE_Click();

  // Closing: Escape, a left click on the background, a mouse button on the background
  // (2 the right one), the close box (QueryUnload, then Unload).
  void Command2_Click();
  void Form_Click();
  void Form_MouseDown(int button);
  // A click on text row `index`: a box-score line with a film play opens the film there while
  // no game is going on; any other click closes the viewer.
  void STATLABEL_Click(long index);
  void Form_QueryUnload();
  void Form_Unload();

  // Whether a command's window is there to open.
  bool MenuAvailable(ReportViewerLinks::Window window) const { return links_.Available(window); }
  // "Email League Members": usable when the machine has a mail program; the item's caption says
  // so when it has none.
  bool MailAvailable() const;
  std::string MailMenuCaption() const;

  // --- window state ---
  bool Loaded = false;
  bool Visible = false;
  long Left = 0;
  long Top = 0;
  long Width = 0;
  long Height = 0;
  bool BoxInfoEnabled = false;
  MousePointer Hourglass;  // while the report is mailed

  // The scroll bar (its minimum is 1) and the wheel list.
  long ScrollMax = 1;
  long ScrollValue = 1;
  long ScrollLeft = 0;
  long ScrollTop = 0;
  long ScrollHeight = 0;
  int WheelListIndex = 0;
  std::string SearchText;

  long ReportScrollPosition = 1;
  long RowsPerPage = 100;
  long QuarterStartLine = 0;
  long SectionMarkLine = 0;
  int BoxViewerActive = 0;
  // The interactive box viewer takes side-by-side box scores while attached; without it they
  // show as text rows.
  bool BoxViewerAttached = true;
  // The team reports' "All Teams" choice: team kinds then show no header.
  bool AllTeamsChoice = false;
  int FontSize = 12;

  // The labels.
  Arr<ViewerLabel, 1, kRowPool> StatLabel;
  Arr<ViewerLabel, 1, kMarkPool> Hlab;
  Arr<ViewerLabel, 1, kBoldPool> BoldHeaderLabel;
  Arr<int, 1, kPageRows> RowSideMark{};
  long BoldLabelsUsed = 0;

  // The header band.
  ViewerLabel TeamLabel;
  bool TeamLabelCentred = false;
  Arr<ViewerPicture, 1, 2> LogoImage;
  ViewerScoreGrid ScoreGrid;
  ViewerLabel HeaderShape;
  ViewerLabel HeaderSpaceLine;
  Arr<int, 1, 2> LogoRetryCount{};
  // The photos of each team's three best players of a box score (1..3 the visitor's, 4..6 the
  // home team's) with their captions (surname, a line break, the position codes).
  Arr<ViewerPhoto, 1, 6> PlayerImage;
  Arr<ViewerLabel, 1, 6> PlayerImageLabel;
  // The search box of the box score's film list (its text is SearchText).
  ViewerBox SearchFrame;

  // The interactive box score drawn in place of the text rows (BoxViewerActive 1).
  BoxScoreViewer Box;

  // The width of one character of the row font at a size, in twips ("X" in WidthLabel). The
  // skin measures the real font; the default is the fixed-pitch face's advance of 0.6 em at
  // 96 dots an inch, whole pixels.
  std::function<long(int size)> MeasureCharWidth;
  long CharWidth() const;

  // --- rendering by report kind (ReportRendering.cpp) ---
  void BuildHeaderBand();
  // Whether the logo of side `side` (team `team`) can be shown; shows or hides LogoImage(side).
  bool CheckLogo(int side, int team);

 private:
  void CloseViewer();
  void ClearReportLines();
  void LoadReportText();
  void FindSectionLines();
  void ResetRows();
  void DrawRows();
  void DrawRow(long n, long row);
  void ApplyBold(long n, long row, BoldCode code);
  void ApplyMark(long n, long row, const RowMarkDecision& mark, bool bold);
  void ApplyUnderline(long n, long row);
  void MoveBoxCanvas();
  void BuildTeamHeader();
  void BuildBoxHeader();
  void BuildScoreGrid();
  void HideHeader();
  void AfterSave();
  void ShowLinked(ReportViewerLinks::Window window);

  World& w_;
  ReportViewerLinks& links_;
  ReportSaveDialogs& dialogs_;
  long rowOneTop_ = 60;
};

// The bold decision for line n of the report in memory under `kind` (the report's bold rules). A box
// score's quarter heading is rewritten in ReportLines as the viewer shows it.
BoldCode DecideRowBold(World& w, const std::string& kind, long n);

// The team-colour mark of line n of a box kind.
RowMarkDecision DecideRowMark(const World& w, const std::string& kind, long n, long quarterStartLine,
                              long sectionMarkLine);

// Whether a "DATABASE" line is underlined: a ranked line whose rank is a multiple of five.
bool DatabaseLineUnderlined(const std::string& line);

// The box kinds whose rows carry the box rules of the viewer: the box scores and "FINEPRINT".
bool IsViewerBoxKind(const std::string& kind);

}  // namespace tf
