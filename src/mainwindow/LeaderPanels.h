#pragma once
// The leader panel of the main window (Picture2): one panel a paint, chosen in
// LeaderPictureList. A panel ranks players or teams by sorting the hidden tables the reload
// built, and lays the top entries out as small tables made of labels of one fixed pool (Llab,
// 1..1000), each table with its title, a border, its rows and the leader's photo or logo. A
// label records a click kind (1 team, 2 player) and number that the main window opens.
//
// The panels write nothing to disk and draw no random number. Pictures are named by path and
// probed (exists, long enough); the skin loads them.

#include <string>

#include "mainwindow/DashboardTables.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr int kLeaderPoolLabels = 1000;
inline constexpr int kLeaderBorders = 30;
inline constexpr int kLeaderImages = 16;

// The pool and the layout state the panels drive.
struct LeaderPanelState {
  Arr<Control, 1, kLeaderPoolLabels> Llab{};
  Arr<int, 1, kLeaderPoolLabels> LeaderLabelKind{};
  Arr<long, 1, kLeaderPoolLabels> LeaderLabelNumber{};
  int LeaderLabelCount = 0;
  int LeaderRowLabelCount = 0;
  int LeaderRank = 0;
  int LeaderImageIndex = 0;
  int LeaderBorderCount = 0;
  double LayoutTop = 0;
  double ScratchLeft = 0;
  Arr<Control, 1, kLeaderBorders> LeaderBorder{};
  Arr<Control, 0, kLeaderImages> LeaderImage{};
  // The team panel's own controls.
  Control TeamLabel, TeamImage, QbImage, TeamAccentLine, PlayoffModuleLabel;
  std::string PlayerImageGroup;

  // Every label emptied and hidden in the first standings label's font and height, the
  // borders parked, the pictures hidden, the bookkeeping cleared.
  void Reset(double fontSize, double labelHeight);
};

// Where the panel lays itself out: the box's size, the first standings label's corner and
// the list of panels (the team panel's accent line hangs on it).
struct LeaderPanelFrame {
  double W = 0;
  double H = 0;
  double X0 = 0;
  double Y0 = 0;
  Control LeaderPictureList{};
};

// A picture name from the league's data is usable when its extension is a picture's, it has
// at least 6 characters and no leading blank, its first character is a letter or a digit 1..9,
// it holds no "/", and a file of at least minBytes bytes of that name lies in the folder (as a
// bare name inside it). The name is given as its field stores it, leading blanks kept (only
// trailing ones dropped). The file's path, or "" when not usable.
std::string UsablePictureFile(const std::string& folder, const std::string& storedName, long minBytes);

// The generic picture group of a league player ("QB", "QB-RUN", "RB", "WR", "OL", "DL", "LB",
// "DB", "K", "P", "GENERIC"), from his positions and his real-life line.
std::string PlayerPictureGroup(const PlayerRecord& master, const StatLine& realLine);

class LeaderPanels {
 public:
  LeaderPanels(World& w, DashboardTables& tables, LeaderPanelState& state, const LeaderPanelFrame& frame);

  // The panels by their list captions.
  void DisplayOpeningSnapshot();
  void DisplayOpeningPassing();
  void DisplayOpeningRushing();
  void DisplayOpeningReceiving();
  void DisplayOpeningDefense();
  void DisplayOpeningSpecial();
  void DisplayOpeningTeamStatistics();
  void DisplayOpeningTeamOffense();
  void DisplayOpeningTeamDefense();
  void DisplayOpeningTeamSpecial();
  // The team loaded in side 1 (TeamNumber).
  void DisplaySnapShotFavoriteTeam();
  // Runs the panel of a list caption; false for a caption that names no panel (a team).
  bool DisplayByCaption(const std::string& caption);

  // ---- Helpers shared by the panels ----
  void SetLeaderBorderSTART();
  void SetLeaderBorderSTOP();
  void DisplayOpeningSnapShotPlayerAndTeam();
  void DisplayOpeningSnapshotTeamOnly();
  void DisplaySnapShotImageAndColor();
  void DisplayOpeningTeamLogo();
  void DisplayLogo();
  void DisplaySnapShotQuarterback();

 private:
  struct Section;
  struct TeamSection;
  struct SmallTable;
  struct PlayerPanel;
  PlayerPanel Panel(Table& grid) const;
  Control& Next();
  Control& Current();
  void PlaceRight(Control& label, double overlap = 7);
  void Title(const std::string& caption, double width, bool centred = true);
  void Heading(const std::string& caption, double width);
  void RowColours(int team);
  void PlayerSection(const Section& s);
  void TeamTable(const TeamSection& s);
  void SideTables(const SmallTable* tables, int count, Table& grid);
  void TeamNotice();
  void TeamOffenseDefense(bool offense);

  World& w_;
  DashboardTables& t_;
  LeaderPanelState& s_;
  LeaderPanelFrame f_;
  double h1_ = 0;
};

}  // namespace tf
