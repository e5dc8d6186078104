// The web site's leaders, team and comparison pages from the program's own report builders:
// the leaders window, the team reports window and the team comparison, each loaded as a form
// model of its own and driven without being shown, so that a window the user has open keeps
// its choices.

#include "leaguereports/LeagueWebsite.h"

#include "leaders/LeadersWindow.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"
#include "teamreports/TeamCompare.h"
#include "teamreports/TeamReports.h"

namespace tf {

namespace {

// Every category of the leaders' custom report, appended to the report work file.
void SiteLeaders(World& w) {
  LeadersForm form(w);
  form.Form_Load();
  for (int tab = 0; tab < kLeaderCategories; ++tab) form.ReportBox[tab].Checked = true;
  form.ViewCommandRoutine();
}

// The team sheet, the player statistics and the roster of side 1's team on the replayed
// season, in place of the report work file's text.
void SiteTeamReport(World& w) {
  TeamReportsForm form(w);
  form.Form_Load();
  // The checks and options set below would otherwise redraw the window's page.
  form.TeamPagesBuilding = 1;
  form.LoadGameScores();
  w.scratch.StatLineMode = 2;
  form.Option1.Checked = false;
  form.Option2.Checked = true;
  form.Check1.Checked = form.Check4.Checked = form.Check2.Checked = true;
  ReportWriter out;
  form.BuildReport(out);
  form.TeamPagesBuilding = 0;
  out.SaveTo(ReportFilePath(w));
}

// The offence or defence charts over every team with games, appended to the report work file.
// While the site is built the charts list every team and at least five in each ranked list.
void SiteCompareCharts(World& w, const std::string& category) {
  TeamCompareForm form(w);
  form.Form_Load();
  form.WebSiteBuilding = true;
  form.MAINTEXT.Text = "99";
  form.OPTIONTEXT.Text = TrimStr(static_cast<long>(w.program.BBsetup.CompareSecondaryCount));
  form.DivisionList.Items = {"All Teams"};
  form.DivisionList.Selected = {true};
  form.CompareLoadSuppressed = false;
  const bool defense = category == "Defense";
  form.Option1.Checked = !defense;
  form.Option2.Checked = defense;
  form.Option3.Checked = false;
  form.ChartKey = category;
  form.LoadTeamDataCompare();
  if (!defense) {
    form.LoadHeaders();
    form.Option1_Click();
    form.OffGrid.Col = form.OffGrid.Cols() - 1;
    form.OffenseSort();
    form.DisplayOffense();
    form.OffGrid.Col = form.OffGrid.Cols() - 1;
    form.Option1_Click();
  } else {
    form.Option2_Click();
    form.DefGrid.Col = 2;
    form.DefenseSort();
    form.DisplayDefense();
    form.DefGrid.Col = 2;
    form.Option2_Click();
  }
  form.BuildCompareCharts();
}

}  // namespace

WebsiteReportSources ProgramWebsiteSources() {
  WebsiteReportSources sources;
  sources.LeagueLeaders = SiteLeaders;
  sources.TeamReport = SiteTeamReport;
  sources.CompareCharts = SiteCompareCharts;
  return sources;
}

}  // namespace tf
