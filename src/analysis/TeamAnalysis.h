#pragma once
// Two windows that compare teams from their lineups: the team ratings analysis
// (FBTeamRatingsAnalysis), every team of the league formation by formation (blocking, passing,
// rushing and receiving strength of the eleven on offence; defensive ratings, lineup strengths
// and real-life interceptions and sacks on defence, each with its star players), sortable by a
// column; and the team match-up analysis (FBMATCH), which rates the current game's offence
// against its defence (receivers against their coverers, the passing game against man and zone
// coverage, ten kinds of run against the front) in eleven words from "Very Poor-" to
// "Excellent+". Both write nothing to disk.
//
// Decisions where the design leaves room:
// - An empty lineup slot adds nothing to a formation's figures or star list.
// - The whole-number columns are summed as whole numbers without a byte's limit.
// - The ratings analysis sorts the first time by its first column of figures.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// A tab strip: its captions and the tab on show.
struct TabsControl : Control {
  std::vector<std::string> Captions{};
  int Tab = 0;
};

// ---- Team ratings analysis --------------------------------------------------------------------

struct DefenseRatingsRow {
  double Tot = 0;
  int Run = 0, Pass = 0, Rush = 0, Int = 0, Sk = 0;
  std::string Stars;
};
struct OffenseRatingsRow {
  int Run = 0, Pass = 0;
  double Passing = 0;
  int Rush = 0;
  double RushAvg = 0;
  int Rec = 0;
  double RecAvg = 0;
  std::string Stars;
};

// A defender's star entry, or empty when his defensive rating is 8 or less.
std::string DefensiveStar(const std::string& shortName, int rating);
// A blocker's star entry from his run- and pass-blocking ratings, or empty.
std::string OffensiveStar(const std::string& shortName, int runBlock, int passBlock);

class TeamRatingsAnalysisForm {
 public:
  static constexpr double kDesignWidth = 14400;
  static constexpr double kDesignHeight = 9000;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  explicit TeamRatingsAnalysisForm(World& w);
  void Form_Load();
  void Form_Activate();
  void DISPLAYDEFENSEANAL();
  void DisplayOffenseAnal();
  void DEFtab_Click(int tab);
  void OFFtab_Click(int tab);
  // A click on a cell of the grid (its column).
  void DefGrid_Click(long col);
  void OffGrid_Click(long col);
  void OffenseDefenseTab_Click(int page) { OffenseDefenseTab.Tab = page; }
  void Command1_Click() { Visible = false; }

  std::string Caption = "Team Ratings Analysis";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  // The window's width over its design width (the grids' column widths follow it).
  double FormWidthFactor = 1;
  TabsControl OffenseDefenseTab;  // "Offense", "Defense"
  TabsControl OFFtab, DEFtab;
  GridControl OFFgrid, DEFgrid;
  Control Command1;
  int OffensiveFormation = 1;
  int DefensiveFormation = 1;
  std::vector<int> Teams;  // the included slots, in the order shown
  // [formation][slot]
  Arr<Arr<DefenseRatingsRow, 1, kMaxTeams>, 1, 16> Defense{};
  Arr<Arr<OffenseRatingsRow, 1, kMaxTeams>, 1, 13> Offense{};
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  void ListIncludedTeams();
  void LoadIntoSideOne(int team);
  World& w_;
};

// ---- Team match-up analysis -------------------------------------------------------------------

// The rating word of an index (limited to 0..10).
const std::string& MatchupWord(long index);
// whole(): rounded to the nearest whole number, halves to even.
long WholeNumber(double value);

class MatchupAnalysisForm {
 public:
  static constexpr double kDesignWidth = 10800;
  static constexpr double kDesignHeight = 7800;

  explicit MatchupAnalysisForm(World& w);
  void Form_Load();
  void Form_Activate();
  void TempOplatList_Click();
  void TempDplatList_Click();
  // Fills the three grids for the formations chosen.
  void DisplayData();
  // The coverage pairing of the offence's receivers with the defence's backs and linebackers.
  void TempCover();
  void Command1_Click() { Visible = false; }

  std::string Caption = "Team Match-Up Analysis";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control TeamFrame, OffenseLabel, DefenseLabel, Label9Caption, Label9, ClockFrame, ClockCaption, PlayClockLabel, Note;
  Control CoverCaption, ZoneCaption, RunCaption;
  GridControl CoverGrid, ZoneGrid, RunGrid;
  ListControl TempOplatList, TempDplatList;
  Control Command1;
  int OffenseSide = 1, DefenseSide = 2, OffensiveFormation = 1, DefensiveFormation = 1;
  Arr<int, 1, 5> Receivers{};               // the receivers, in threat order after the pairing
  Arr<int, 1, kPlayersPerTeam> Coverer{};   // the defender covering each offensive player
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

// ---- Play diagram viewer ----------------------------------------------------------------------

inline constexpr int kPlayDiagrams = 47;

struct PlayDiagram {
  const char* Name;
  const char* Picture;
  const char* PlayLabel;  // the offence panel's label whose call the diagram draws; "" none
  const char* Description;
  std::vector<const char*> Captions;  // the play-list captions that open on it
};
const PlayDiagram& PlayDiagramAt(int number);  // 1..47
// The diagram a play-list caption opens on (upper case, exact); 0 for none.
int PlayDiagramFor(const std::string& playListCaption);

// A diagram drawn from the play's own call: the offence in its standard formation (two backs,
// two receivers and a tight end) at the middle of the field, the path of the ball carrier or of
// the receiver the call throws to, the quarterback's drop of a pass, and the ball's way from the
// quarterback. Points are yards: X across the field (the offence's right positive), Y downfield
// of the line of scrimmage. The run's aim, the route's shape and the start spots are the
// animation's own, their random parts taken at the middle of their ranges.
struct DiagramPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const DiagramPoint&) const = default;
};
struct DiagramPlayer {
  DiagramPoint At;
  std::string Position;  // the slot's position in the formation ("QB", "RB", "WR", "TE", "T"...)
};
struct DiagramPath {
  enum class Kind { Carrier, Drop, Ball };  // the carrier's or receiver's run, the passer's drop, the ball
  Kind What = Kind::Carrier;
  std::vector<DiagramPoint> Points;
};
struct PlayDiagramDrawing {
  std::vector<DiagramPlayer> Players;
  std::vector<DiagramPath> Paths;
  bool Drawn() const { return !Paths.empty(); }
};
// The drawing of diagram `number` (1..47); nothing drawn for a play whose call has no run or
// route the animation shapes (the combination pass, the hook and ladder, the reverse flea
// flicker, the trick pass and the triple option).
PlayDiagramDrawing DrawPlayDiagram(const World& w, int number);

class PlayDiagramsForm {
 public:
  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 8400;

  explicit PlayDiagramsForm(World& w);
  void Form_Load();
  // Opens on the diagram of the play the game window lists, when it names one.
  void Form_Activate(const std::string& playListCaption);
  void ShowPlayInfo();
  void Command1_Click();  // "Next"
  void Command2_Click();  // "Previous"
  void HiddenCancelCommand_Click() { Visible = false; }

  std::string Caption = "Kavrel! RA Zivareda Play Diagrams";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  std::string Picture;  // the window's background texture, when there is one
  Control PlayImage, PlayNameLabel, PlayDescription, PlayNumberLabel;
  // The diagram drawn in PlayImage's place when no picture file shows it.
  PlayDiagramDrawing Drawing;
  Control Command1, Command2, HiddenCancelCommand;
  // The diagram shown; kept between openings as the viewers' shared position.
  int ViewerPosition = 1;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

}  // namespace tf
