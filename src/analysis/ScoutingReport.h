#pragma once
// The scouting reports: the play-call tendencies of one team (FBScout) or of the whole league
// (FBLeagueScoutingReport), drawn from the stored play-call histories. Four filters per tab
// (down, yards to go, field zone, formation) and the blowout option narrow the history; each
// tab's grid shows the shares of formations, calls, directions, patterns and coverages of the
// plays that pass them. The team report can also write the grid on show as a text report.

#include <string>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/World.h"

namespace tf {

// The filters of one tab, as the lists' selected rows: a row outside a filter's range of
// codes ("Any", or no selection) does not filter.
struct ScoutFilter {
  int Down = 0;       // 1..4
  int ToGo = 0;       // 1..5: the to-go bucket
  int Zone = 0;       // 1..3: the field zone
  int Formation = 0;  // 1..13 offence, 1..16 defence
  bool Blowouts = true;
};

// What one display counts over the entries that pass the filters.
struct ScoutTallies {
  long Total = 0;
  Arr<long, 0, 16> Formations{};
  Arr<long, 0, 99> Kinds{};     // play kind (offence) or call kind (defence)
  Arr<long, 0, 99> Patterns{};  // pass pattern (offence) or coverage (defence)
  Arr<long, 0, 2> Directions{};
  long RunPlays = 0;
  long BlitzerSum = 0;
  long BlitzPlays = 0;
  long KeyedPlays = 0;
  long DoubledPlays = 0;
  long AggressivePlays = 0;
  long ConservativePlays = 0;
};

// The number of entries before the first free one (the whole history when none is free).
int StoredScoutingCount(const FieldArray<ScoutingEntry, kScoutingEntries, 1>& entries);
// Adds the entries of one history that pass the filters to the tallies.
void TallyOffense(const OffenseScoutingRecord& history, const ScoutFilter& filter, ScoutTallies& t);
void TallyDefense(const DefenseScoutingRecord& history, const ScoutFilter& filter, ScoutTallies& t);
// A figure as the grids print it: "##0.0" right-aligned in 5 characters.
std::string ScoutFigure(double value);

class ScoutingReportForm {
 public:
  enum class Scope { Team, League };
  static constexpr double kDesignWidth = 11700;
  static constexpr double kDesignHeight = 8610;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  ScoutingReportForm(World& w, Scope scope);

  void Form_Load();
  void Form_Activate();
  void DisplayScoutOffense();
  void DisplayScoutDefense();
  // The four filter lists of tab `index` (0 offence, 1 defence) and the blowout option: each
  // recomputes the grid of the tab on show.
  void DownList_Click(int index);
  void ToGoList_Click(int index);
  void YardsToGoalList_Click(int index);
  void FormationList_Click(int index);
  // The option's value changes on its own (mouse or keyboard); only a release of the mouse
  // button over it recomputes.
  void BlowoutCheck_Click(bool checked) { BlowoutChecked = checked; }
  void BlowoutCheck_MouseUp();
  void SSTab1_Click(int tab) { SSTab1Tab = tab; }
  // View/Print (the team report): the grid on show as the report work file's text.
  void Command2_Click();
  void Command1_Click() { Visible = false; }
  void OkCommand_Click() { Visible = false; }

  // Selects a list's row as code does: its click runs when, and only when, the row changes.
  void SelectRow(ListControl& list, int row, void (ScoutingReportForm::*click)(int), int index);

  Scope Kind;
  std::string Caption;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control BlowoutCheck;
  bool BlowoutChecked = false;
  Control SSTab1;
  int SSTab1Tab = 0;  // the tab on show: 0 "Offense", 1 "Defense"
  Arr<Control, 0, 1> FilterFrame{};
  Arr<ListControl, 0, 1> DownList{};
  Arr<ListControl, 0, 1> ToGoList{};
  Arr<ListControl, 0, 1> YardsToGoalList{};
  Arr<ListControl, 0, 1> FormationList{};
  GridControl OffGrid;
  GridControl DefGrid;
  Control Command1;  // "Exit"
  Control Command2;  // "View/Print"
  Control OkCommand;
  bool Visible = true;
  // The close box unloads the window: its next showing loads it afresh.
  bool Unloaded = false;
  bool Ready = false;

 private:
  ScoutFilter FilterOf(int index) const;
  template <typename Record, typename Tally>
  bool TallyTab(int index, const Arr<Record, 1, kTransferSlot>& histories, Tally tally, ScoutTallies& t) const;
  void RecomputeShownTab();
  void PrepareGrid(GridControl& grid);
  void FillOffenseGrid(const ScoutTallies& t);
  void FillDefenseGrid(const ScoutTallies& t);
  World& w_;
};

// The two windows over the form: one team's report and the league's.
struct TeamScoutingReportForm : ScoutingReportForm {
  explicit TeamScoutingReportForm(World& w) : ScoutingReportForm(w, Scope::Team) {}
};
struct LeagueScoutingReportForm : ScoutingReportForm {
  explicit LeagueScoutingReportForm(World& w) : ScoutingReportForm(w, Scope::League) {}
};

}  // namespace tf
