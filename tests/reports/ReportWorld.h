#pragma once
// A league world for the report pipeline's tests: the report work file written from lines, two
// game sides with their teams' names, abbreviations, colours and logos, and fakes for the
// viewer's host, its save dialogs and the windows it links to.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/LeagueWorld.h"
#include "reports/ReportFile.h"
#include "reports/ReportViewer.h"
#include "reports/StatReport.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf::test {

// Runs `script` on the form in place of the window's event loop; a script that leaves the form
// visible closes it with Escape.
class ScriptedViewerHost final : public ReportViewerHost {
 public:
  std::function<void(StatReportForm&)> Script;
  int Shows = 0;
  std::vector<std::string> Captions;  // the first row's caption at each show
  void ShowModal(StatReportForm& form) override {
    ++Shows;
    Captions.push_back(form.StatLabel[1].Caption);
    if (Script) Script(form);
    if (form.Visible) form.Command2_Click();
  }
};

class ScriptedSaveDialogs final : public ReportSaveDialogs {
 public:
  std::deque<Choice> Choices;
  std::deque<std::string> Answers;
  std::vector<std::string> Asked;  // the extension and folder of each file dialog
  int Questions = 0;
  Choice ChooseSaveFile(const std::string& extension, const std::string& folder) override {
    Asked.push_back(extension + " " + folder);
    if (Choices.empty()) return {};
    Choice c = Choices.front();
    Choices.pop_front();
    return c;
  }
  std::string AskDiskChoice() override {
    ++Questions;
    if (Answers.empty()) return "CANCEL";
    std::string a = Answers.front();
    Answers.pop_front();
    return a;
  }
};

class RecordingLinks final : public ReportViewerLinks {
 public:
  bool AllAvailable = true;
  std::vector<Window> Shown;
  bool Available(Window) const override { return AllAvailable; }
  void Show(World&, Window window) override { Shown.push_back(window); }
};

struct ReportWorld {
  LeagueWorld lw;
  World& w = *lw;
  ScriptedViewerHost host;
  ScriptedSaveDialogs dialogs;
  RecordingLinks links;

  ReportWorld() {
    SetupRecord& s = w.program.BBsetup;
    s.ReportFontSize = 12;
    s.ReportStyle = 0;
    s.BoxReportStyle = 0;
    s.BoxScoreStyle = "SIDEBYSIDE";
    s.ViewerAdviceVersion = kEditionYear;
    w.program.ScreenWidthPixels = 1920;
    w.program.ScreenHeightPixels = 1080;
    // The data tree lies in the test's folder, never in $HOME.
    w.program.DefaultDrive = lw->program.ProgramFolder + "home";
    w.program.DataDrive = w.program.DefaultDrive;
    CreateFolderTree(w.program.DataDrive);
    w.program.TeamLogoFolder = lw->program.ProgramFolder + "logos/";
    CreateFolderTree(w.program.TeamLogoFolder);
    CreateFolderTree(w.program.LeagueFolder);
    Team(1, 5, "Stone Ridge", "Rams", "STO", 0x0000FF, 0xFFFF00);
    Team(2, 9, "Harbor City", "Gulls", "HAR", 0x00FF00, 0x800000);
  }

  // Game side `side` holds team slot `team`; its first colour pair is (fore, back).
  void Team(int side, int team, const std::string& city, const std::string& nickname, const std::string& abbreviation,
            long fore, long back) {
    Side& s = w.sides[side];
    s.SideTeamNumber = team;
    s.SideTeamHeader.City = city;
    s.SideTeamHeader.Nickname = nickname;
    s.SideTeamHeader.Abbreviation = abbreviation;
    s.SideTeamHeader.SeasonYear = 2022;
    TeamMiscRecord& misc = w.league.TeamMisc[team];
    misc.HomeForeColor = static_cast<std::int32_t>(fore);
    misc.HomeBackColor = static_cast<std::int32_t>(back);
  }

  std::string ReportPath() const { return ReportFilePath(w); }
  void WriteReport(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ReplaceFile(ReportPath(), text);
  }
  std::string Read(const std::string& path) const {
    const auto bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  }
};

// A report world with the viewer's form: Open writes the report and shows it; Logo names a
// team's logo and writes a file of that many bytes for it.
struct ViewerWorld : ReportWorld {
  StatReportForm form{w, links, dialogs};
  void Open(const std::string& kind, const std::vector<std::string>& lines) {
    w.report.ReportKind = kind;
    WriteReport(lines);
    form.Show();
  }
  void Logo(int team, const std::string& name, std::size_t bytes) {
    w.league.TeamMisc[team].LogoFile = name;
    if (bytes > 0) ReplaceFile(w.program.TeamLogoFolder + Trim(name), std::string(bytes, 'j'));
  }
};

// Lines "Line 1", "Line 2", ... "Line n".
inline std::vector<std::string> NumberedLines(long n) {
  std::vector<std::string> lines;
  for (long i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i));
  return lines;
}

}  // namespace tf::test
