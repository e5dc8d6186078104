#pragma once
// The classic league leaders window (LEADERFORM): fourteen tabs, one a leader category; for the
// tab shown a top list of leaders and, beside it, small panels with the first five leaders of
// each sort option, a highlighted team's lines in its own colours, and the custom text report
// of the ticked categories ("LEADERS").
//
// No menu opens it: the league web site's builder loads it without showing it, ticks all
// fourteen boxes and calls ViewCommandRoutine for the leaders' text. Its form model works
// whether or not a skin shows it.

#include <array>
#include <string>

#include "leaders/LeadersPool.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

class LeadersForm {
 public:
  static constexpr double kDesignWidth = 15435;
  static constexpr double kDesignHeight = 10420;
  static const std::array<const char*, kLeaderCategories> kTabCaptions;
  static const std::array<const char*, kLeaderCategories> kBoxCaptions;

  explicit LeadersForm(World& w);

  // ---- Events ----
  void Form_Load();
  void Form_Activate();
  void SSTab1_Click(int tab);
  void ConferenceList_Click();
  void LeaderZlist_Click();
  void ViewPrimaryList_Click();
  void ViewSecondaryList_Click();
  void PrimaryList_Click();
  void SecondaryList_Click();
  void HighlightList_Click();
  void HighlightText_Change();
  void Command4_Click();  // "Select &All Categories"
  void Command5_Click();  // "&Clear Choices"
  void Command6_Click();  // "Refresh"
  void VIEWCommand_Click();
  void Command2_Click();  // "E&xit "
  // A close request: as Exit, then the window is unloaded.
  void Form_QueryUnload();
  void Form_Unload();

  // ---- Procedures ----
  // The pool is built under the hourglass on this window and on the main window; both have
  // the normal pointer again at its end.
  void LoadLeaders() {
    const HourglassHeld hourglass(Hourglass);
    const HourglassHeld mainWindow(w_.program.MainWindowHourglass);
    tf::LoadLeaders(w_, Pool);
    HighlightList.Items = Pool.HighlightItems;
  }
  // Empties the report work file.
  void DisplayLeaders();
  void DisplayLeadersByTab();
  // The sections of every ticked category (Penalties and Blocking only for the replay line);
  // appends to the report work file.
  void ViewCommandRoutine();
  // Appends the section of the category of the listing's keyword.
  void PrintLeagueLeaders();

  // Selects a list row as code does (its click runs).
  void SelectRow(ListControl& list, int row);
  // Makes a tab current as code does: its click runs only when the tab changes.
  void SelectTab(int tab);

  // ---- Controls ----
  std::string Caption = "Kavrel! RA Zivareda League Leaders";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  double Top = 0;  // from the top of the screen
  Control SSTab1;
  int Tab = 0;
  Control LeaderPicture;
  Arr<Control, 0, 35> MainLeaderLabel;
  Arr<Control, 0, 83> SecLabel;
  Control Frame1;
  Arr<CheckControl, 0, kLeaderCategories - 1> ReportBox;  // RUSHINGCHECK .. BlockingCheck, by tab
  ListControl PrimaryList;
  ListControl SecondaryList;
  Control VIEWCommand, Command4, Command5;
  Control Frame4;
  ListControl ConferenceList;
  ListControl LeaderZlist;
  ListControl ViewPrimaryList;
  ListControl ViewSecondaryList;
  ListControl HighlightList;
  Control HighlightText;
  Control Command6;
  Control Command2;
  // The captions: "Sort Options" and "Optional Leaders" over the label panel; "Top" and
  // "Secondary" beside the report's and the window's lengths; "Highlight Team".
  Control Label1, Label2, Label5, Label6, Label7, Label8, Label9;
  bool Visible = false;
  MousePointer Hourglass;

  // ---- State ----
  LeadersPool Pool;
  LeaderListing Listing;  // Label3, Label4, List1, List2, List3 and the category keyword
  int LeadersLoading = 0;
  int SkipActivateLeaders = 0;
  long LeaderReportTopLength = 0;
  long LeaderReportSecondaryLength = 0;

 private:
  void StoreBoxesAndTab();
  void SetReportLengths();
  void FillConferenceList(const std::string& prefix);
  // The colours of a highlighted line's team (the last slot of that abbreviation wins); false
  // when the line's team is not the highlighted one.
  bool HighlightColors(const std::string& abbreviation, long& back, long& fore) const;
  World& w_;
};

}  // namespace tf
