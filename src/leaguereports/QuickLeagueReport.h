#pragma once
// "Quick League Report" (FbQuickLeagueReport): a one-page summary of the league as it stands,
// made of the parts the user ticks: the standings, the scores of the latest played week, short
// summaries of that week's games, the next week's games and the league leaders. "Build Report"
// writes the ticked parts into the report work file one after the other and shows them as one
// "QUICKLEAGUE" report; the window stays open under the viewer.

#include <string>
#include <vector>

#include "leaguereports/PlayedGames.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

struct DashboardTables;

class QuickLeagueReportForm {
 public:
  static constexpr double kDesignWidth = 5400;
  static constexpr double kDesignHeight = 4200;

  // `tables` are the main window's league-wide player tables (the leader lists rank them in
  // place); without them the leader lists are left out.
  QuickLeagueReportForm(World& w, DashboardTables* tables);

  void Form_Load();
  void Form_Activate();
  void ViewReportCommand_Click();  // "Build Report", pressed by Enter
  void CancelCommand_Click();      // "Cancel", pressed by Escape: hides the window

  // The sections, each appending to the report work file (the standings replace it).
  void QuickStandings();
  void QuickPreviousDayScores();
  void QuickBoxes();
  void QuickUpcoming();
  void QuickLeaders();
  void QuickTeamRankings();

  // The latest week with a played game of the schedule (0 none); the schedule is loaded first.
  int LatestPlayedWeek();

  std::string Caption = "Quick League Report";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control OptionsFrame;  // "Quick League Report Options"
  Control ReportsFrame;  // "Reports"
  CheckControl StandingsCheck;
  CheckControl RecentScoresCheck;
  CheckControl RecentSummariesCheck;
  CheckControl UpcomingCheck;
  CheckControl LeadersCheck;
  CheckControl TeamRankingsCheck;  // ticked and never shown
  Control ViewReportCommand;
  Control CancelCommand;
  // The league's played games, newest first (kept, not shown).
  std::vector<PlayedGame> BoxList;
  bool Visible = false;
  bool Loaded = false;
  bool Unloaded = false;  // never: the window is only hidden
  MousePointer Busy;  // the hourglass while the report is built

 private:
  World& w_;
  DashboardTables* tables_;
};

}  // namespace tf
