#pragma once
// The playoff picture window: for each of the two playoff conferences the division-winner
// seeds and the wild-card ranking, each team with its record. It shows what the last standings
// ranking left (or, in a playoff folder, what the selected bracket froze) and changes nothing.

#include <array>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr const char* kPlayoffPictureCaption = "Playoff Picture";

class PlayoffPictureForm {
 public:
  using Grid = std::vector<std::array<std::string, 3>>;  // row 0 the header; columns seed, team, record

  explicit PlayoffPictureForm(World& w) : w_(w) {}
  // Fills the four grids, every time the window activates.
  void Form_Activate();
  void OkCommand_Click() { Visible = false; }

  static const std::array<double, 3> kColumnWidths;  // parts of a grid's width
  std::array<Grid, 3> DivisionGrid{};  // conferences 1 and 2
  std::array<Grid, 3> WildCardGrid{};
  std::array<std::string, 3> ConferenceNameLabel{"", "Conference 1", "Conference 2"};
  bool Visible = true;

 private:
  World& w_;
};

}  // namespace tf
