/*
 * Keeps one page of notes for the league and one for each team, each in a text file of its own in
 * the league folder. Page 0 is the league's and the other page numbers are team slots. Choosing a
 * line first writes the text on screen to the page being left, then moves CurrentPage and reads
 * the new page, so CurrentPage must keep matching the text box.
 */
#include "teamadmin/LeagueNotebook.h"

#include "model/Services.h"
#include "model/Windows.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

// The text without its trailing blanks and line ends.
std::string WithoutTrailingBlanks(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
  return text.substr(0, end);
}

}  // namespace

// The file goes by the city's present name: page 5 with "Springfield" is "Notes Springfield.TXT".
// When FileInFolder gives no path for that name, the slot number is used and the page becomes
// "Notes Team 5.TXT".
std::string NotebookPagePath(const World& w, int page) {
  const std::string& folder = w.program.LeagueFolder;
  if (page == 0) return ResolveIn(folder, kLeagueNotesFileName);
  const std::string name = "Notes " + RTrim(w.league.CityNames[page]) + ".TXT";
  if (const auto path = FileInFolder(folder, name)) return *path;
  return ResolveIn(folder, "Notes Team " + std::to_string(page) + ".TXT");
}

std::string ReadNotebookPage(const std::string& path) {
  // An empty page is written as two quotes and a line end, 4 bytes, so anything of 3 or fewer
  // holds no page.
  if (FileLengthOrZero(path) <= 3) return {};
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t open = text.find('"');
  if (open == std::string::npos) return {};
  // The last quote closes the text, so a quote typed inside a page reads back as typed.
  const std::size_t close = text.rfind('"');
  // With a single quote in the file, open and close are the same position and the text runs to the
  // end of the file.
  const std::size_t end = close > open ? close : text.size();
  return WithoutTrailingBlanks(text.substr(open + 1, end - open - 1));
}

void WriteNotebookPage(const std::string& path, const std::string& text) {
  ReplaceFile(path, std::string_view("\"" + WithoutTrailingBlanks(text) + "\"\r\n"));
}

LeagueNotebookForm::LeagueNotebookForm(World& w) : w_(w) {
  TeamList = {{.Left = 240, .Top = 180, .Width = 4200, .Height = 315, .FontSize = 9}};
  Text1 = {.Left = 240, .Top = 660, .Width = 9120, .Height = 5640, .FontSize = 10, .BackColor = kWhite};
  ViewPrintCommand = {.Caption = "View/Print", .Left = 5400, .Top = 6480, .Width = 1800, .Height = 420, .FontSize = 9};
  Command1 = {.Caption = "Exit", .Left = 7560, .Top = 6480, .Width = 1800, .Height = 420, .FontSize = 9};
}

void LeagueNotebookForm::Form_Load() {
  CurrentPage = 0;
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.6);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TeamList, &Text1, &ViewPrintCommand, &Command1});
}

void LeagueNotebookForm::Form_Activate() {
  Visible = true;
  CurrentPage = 0;
  if (!Loaded) {
    Text1.Caption.clear();
    Text1.Caption = ReadNotebookPage(NotebookPagePath(w_, 0));
  }
  Loaded = true;
  TeamList.Items = {"League Notes"};
  // LinePages[n] is the page behind line n of the list, so both have to grow together, starting
  // with the league's page 0.
  LinePages = {0};
  for (const TeamLine& line : TeamsByName(w_)) {
    TeamList.Items.push_back(line.City);
    LinePages.push_back(line.Team);
  }
  TeamList.ListIndex = -1;
  SelectLine(0);
  DisplayNotes();
}

void LeagueNotebookForm::SelectLine(int index) {
  TeamList.ListIndex = index;
  TeamList_Click();
}

void LeagueNotebookForm::SaveShownPage() { WriteNotebookPage(NotebookPagePath(w_, CurrentPage), Text1.Caption); }

void LeagueNotebookForm::TeamList_Click() {
  const int line = TeamList.ListIndex;
  if (line < 0 || line >= static_cast<int>(LinePages.size())) return;
  // The save must come before CurrentPage changes, or the text would land in the new page's file.
  // A blank box is not written, so looking through teams without notes creates no files.
  if (!WithoutTrailingBlanks(Text1.Caption).empty()) SaveShownPage();
  CurrentPage = LinePages[static_cast<std::size_t>(line)];
  DisplayNotes();
}

void LeagueNotebookForm::DisplayNotes() {
  Text1.Caption.clear();
  Text1.Caption = ReadNotebookPage(NotebookPagePath(w_, CurrentPage));
}

void LeagueNotebookForm::Command1_Click() {
  // Makes the next Form_Activate read the league page from its file again.
  Loaded = false;
  SaveShownPage();
  Visible = false;
}

void LeagueNotebookForm::ViewPrintCommand_Click() {
  // The text goes out as it stands on screen through a work file; the page's own file is not
  // written here.
  const std::string path = ResolveIn(w_.program.LeagueFolder, kReportWorkFileName);
  std::string text = Text1.Caption;
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  ReplaceFile(path, std::string_view(text));
  if (w_.services.Reports->OpenOnDesktop(w_, path)) return;
  // No program on the desktop for the text: the program's report viewer shows it.
  w_.report.ReportKind = "";
  w_.services.Reports->ShowInViewer(w_);
}

}  // namespace tf
