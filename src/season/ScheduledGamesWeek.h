#pragma once
// What the Scheduled Games window shows of a week and of the league: the week grid (one row a
// game), the game boxes (four a row, each with the two teams in their colours, their records
// or points, the coach buttons and the line under the teams), the division standings and the
// league leaders. The form model fills these; the skin paints them and sends clicks back.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "season/ScheduledGames.h"

namespace tf {

inline constexpr int kSkedGridColumns = 10;
inline constexpr int kStandColumns = 16;
inline constexpr int kStandRows = 13;  // a title row and up to twelve teams of a division
inline constexpr int kLeaderGrids = 24;
inline constexpr int kLeaderRows = 6;  // the title and five ranks
inline constexpr long kRunButtonColor = 0xC0FFFF;  // light yellow: the run under way
inline constexpr long kButtonFace = kNoColor;
// The window's reference size in twips; every control scales from it.
inline constexpr double kSkedDesignWidth = 18150;
inline constexpr double kSkedDesignHeight = 12960;

// One game box of the week.
struct GameBoxView {
  long Game = 0;
  bool Visible = false;
  bool Played = false;  // Box shown; Play and Auto hidden; coach buttons disabled
  std::string VisitorName, HomeName, VisitorRecord, HomeRecord;
  long VisitorFore = kBlack, VisitorBack = kWhite, HomeFore = kBlack, HomeBack = kWhite;
  std::string VisitorCoach, HomeCoach;
  long VisitorCoachColor = kButtonFace, HomeCoachColor = kButtonFace;
  std::string DayLabel;
  std::string Line;
  bool LineVisible = false;
  long ShapeColor = kWhite;
  std::string VisitorLogo, HomeLogo;  // picture files shown; empty for none
  bool operator==(const GameBoxView&) const = default;
};

// What the panel paints of one game box: the box, whether it is the playing box (its colour
// and caption then), whether its Play, Auto and Box buttons stand on it (the playing box has
// none) and whether its buttons answer. A hidden box paints nothing.
struct PaintedGameBox {
  GameBoxView View;
  bool Playing = false;
  std::string PlayingCaption;
  long PlayingColor = 0;
  bool GameButtonsShown = false;
  bool CommandsEnabled = false;
  bool BoxButtonEnabled = false;
  bool operator==(const PaintedGameBox&) const = default;
};

// The text a box or the grid gives a team's record: wins "-" losses, with "-" ties when ties
// are not 0.
std::string WonLostText(int wins, int losses, int ties);

// The points of each side from a stored score text ("7-3"): the visitor's from its first two
// characters, the home team's from its last two, both without sign.
int VisitorPoints(const std::string& scoreText);
int HomePoints(const std::string& scoreText);

// The slot's division in the window's standings numbering (1..18; 0 outside 1..192).
int StandingsDivision(int slot);

// The leader categories' titles, by grid.
extern const std::array<const char*, kLeaderGrids> kLeaderTitles;

// The week grid, the boxes, the standings and the leaders of the Scheduled Games window, kept
// for its skin. DisplaySked and DisplayAutoplayStandings fill them from the world.
class ScheduledGamesWeek final : public ScheduledGamesDisplay {
 public:
  explicit ScheduledGamesWeek(ScheduledGamesForm& form) : form_(form) {}

  void DisplaySked(World& w) override;
  void DisplayAutoplayStandings(World& w) override;

  // The boxes whose painting changed since the last call, in box order (at the first call,
  // every box shown): a finished game's box, the boxes the playing mark left or reached, the
  // boxes whose buttons were shut or opened, the boxes shown or hidden. The skin repaints
  // these alone, once a refresh.
  std::vector<int> TakeChangedBoxes();
  // What box `box` paints now.
  PaintedGameBox PaintedBox(int box) const;

  // The grid: row 0 the titles, row r the game SkedGridGames(r).
  std::vector<std::array<std::string, kSkedGridColumns>> Grid;
  static const std::array<double, kSkedGridColumns> kGridColumnWidths;
  std::array<GameBoxView, kGameBoxes> Boxes{};
  // StandList(0) left and (1) right: [grid][row][column].
  std::array<std::vector<std::array<std::string, kStandColumns>>, 2> StandList;
  // The leader grids: [grid][row 0..5][column 0..2], row 0 column 0 the title.
  std::array<std::array<std::array<std::string, 3>, kLeaderRows>, kLeaderGrids> Leaders{};

 private:
  void DrawBox(World& w, long game, int box, const std::array<TeamRecord, 3>& headers);
  std::string BoxLine(World& w, const std::array<TeamRecord, 3>& headers, const ScheduleGameRecord& game);
  void FillLeaders(const World& w);
  // Every slot's TEAMS record, read in one pass at each display.
  const TeamRecord& Header(int team) const;
  ScheduledGamesForm& form_;
  std::unique_ptr<Arr<TeamRecord, 1, kMaxTeams>> headers_ = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  std::vector<PaintedGameBox> painted_ = std::vector<PaintedGameBox>(kGameBoxes);
};

}  // namespace tf
