#pragma once
// The Scheduled Games window's hover box: over a played game's box it shows both teams with
// their points and records after the game, their logos, and the game's statistics lines or its
// scoring plays (the page is a setting of the setup record). It lies over the standings page
// and closes when the pointer leaves it or its " X" is clicked.

#include <string>

#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr int kHoverTextLabels = 23;
inline constexpr int kHoverScoringLines = 20;

// One label of the box.
struct HoverLabel {
  std::string Caption;
  bool Visible = false;
  bool Bold = false;
  bool Centred = false;
  long ForeColor = 0;
  long BackColor = 0xFFFFFF;
  double Width = 0;  // twips
};

class ScheduledGamesHoverBox {
 public:
  explicit ScheduledGamesHoverBox(World& w) : w_(w) {}

  // The pointer is over the game, visitor or home label of the box showing `game`; an
  // unplayed game (its Auto button shown) opens nothing.
  void GameLabel_MouseMove(long game, bool autoButtonVisible);
  // Fills the box for HoverGame and shows it.
  void MouseBoxDisplay();
  void MouseBoxStats_Click();
  void MouseBoxScoring_Click();
  void MouseBoxX_Click();
  // The pointer moved over the command panel, the leaders or outside the standings page.
  void Close() { Visible = false; }

  long HoverGame = 0;
  bool Visible = false;
  double BoxWidth = 0;     // the standings page's width, twips
  double WidthFactor = 1;  // the window's width factor
  HoverLabel VisitorLabel, HomeLabel, VisitorRecord, HomeRecord;
  HoverLabel StatsTab{" Stats "}, ScoringTab{" Scoring "};
  Arr<std::string, 1, 2> Logo;  // picture file of each side's image, empty when hidden
  Arr<HoverLabel, 1, kHoverTextLabels> Text{};

 private:
  void FillTeam(int team, int points, int wins, int losses, int ties, HoverLabel& name, HoverLabel& record, int image);
  void ShowPageTabs();
  World& w_;
};

}  // namespace tf
