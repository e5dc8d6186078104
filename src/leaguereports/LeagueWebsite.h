#pragma once
// "Create League Website" (FBCREATEWEBSITE): a folder of static pages built from the league's
// reports in the league folder's WEBSITE folder: the home page "Index.htm" (standings, links to
// the record book, the leaders and the team rankings, optional recent results linking their
// box-score pages, an optional three-week schedule and an optional list of team pages), then
// "records.htm", "leaders.htm", "offense.htm", "defense.htm", "teamPage<slot>.htm" and
// "box<record>.htm".
//
// Every text a page takes from the league (names, report lines) is HTML-escaped; pages are
// written only inside a WEBSITE folder of the league's own (never one that is a link), each as
// a regular file put in place by a temporary file and rename.

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kWebsiteFolderName = "WEBSITE";
inline constexpr const char* kWebsiteFooter = "Created with Kavrel! RA Zivareda";
// The footer of every page but the home page leads back to it.
inline constexpr const char* kWebsiteHomeLinkFooter =
    "<A HREF=Index.htm>League Home Page</A>   Created with Kavrel! RA Zivareda";

// The report texts other parts of the program write for the site. Each writes to the report
// work file of the league folder (the leaders and the charts add to it; the team report replaces
// it). One that is missing leaves its check box disabled.
struct WebsiteReportSources {
  // The leaders window's custom report of every category of every team.
  std::function<void(World&)> LeagueLeaders;
  // The team reports' "Player Stats", "Roster" and "Team Stats" sections of the team in side 1,
  // replayed season.
  std::function<void(World&)> TeamReport;
  // The comparison charts of "Offense" or "Defense" over every team with games.
  std::function<void(World&, const std::string& category)> CompareCharts;
};

// The program's own builders of those texts: the leaders window, the team reports and the team
// comparison, each loaded afresh and driven without being shown.
WebsiteReportSources ProgramWebsiteSources();

// The home page's game lines: SCORES record k (the visitor's) of each game shown, newest first.
std::vector<long> WebsiteGameRecords(long scoreRecords, int gameListIndex);

// The site's pages as text, each from the report work file or the league's files.
std::string WebsiteHomePage(World& w, int gameListIndex, int scheduleStartWeek, bool teamPages);
std::string WebsiteRecordsPage(World& w);
std::string WebsiteLeadersPage(World& w, const std::vector<std::string>& lines);
std::string WebsiteRankingsPage(World& w, const std::vector<std::string>& lines);
std::string WebsiteTeamPage(World& w, int team, const std::vector<std::string>& lines);
// The page of a game's box score: its title line and the box file's text lines.
std::string WebsiteBoxPage(World& w, const GameScoreRecord& record, const std::string& boxFile);

class LeagueWebsiteForm {
 public:
  static constexpr double kDesignWidth = 6000;
  static constexpr double kDesignHeight = 4320;

  LeagueWebsiteForm(World& w, WebsiteReportSources sources);

  // Sizes the window and its controls to the screen (Width and Height then hold its size).
  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "&Build Website"
  void Command2_Click();  // "&Cancel"

  // The WEBSITE folder of the league folder as the pages go into it; "" when it cannot be used
  // (a link, a file in its place, or a folder that cannot be made).
  std::string WebsiteFolder() const;

  std::string Caption = "Create League Website";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);
  Control ReportsFrame;  // "Reports To Include"
  CheckControl TeamCompareCheck;
  CheckControl LeadersCheck;
  CheckControl TeamPagesCheck;
  Control GameListLabel;  // "Boxscores"
  ListControl GameList;
  Control SkedListLabel;  // "Schedule"
  ListControl SkedList;
  Control Label1;
  Control Command1;
  Control Command2;
  bool Visible = false;
  bool Loaded = false;
  MousePointer Busy;  // the hourglass while the window works
  // The pages the last build wrote, by file name.
  std::vector<std::string> PagesWritten;

 private:
  void SizeToScreen();
  void WritePage(const std::string& folder, const std::string& name, const std::string& text);
  void RecordshtmL(const std::string& folder);
  void LeadershtmL(const std::string& folder);
  void TeamCompareHTML(const std::string& folder);
  void TeamhtmL(const std::string& folder);
  void BoxScoresHtmL(const std::string& folder);
  World& w_;
  WebsiteReportSources sources_;
};

}  // namespace tf
