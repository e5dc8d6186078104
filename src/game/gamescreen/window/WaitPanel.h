#pragma once
// The panel that covers the play-calling area of an internet game while the opponent watches
// the play: a short read-out chosen with its buttons and kept in the preferences (the play's
// narration lines, the last plays of the game, or both teams' game statistics side by side),
// printed in a fixed-pitch font. In a game on one machine the panel is never shown.

#include <string>
#include <vector>

namespace tf {

struct World;

struct WaitPanelView {
  std::vector<std::string> Lines;  // printed lines, from the top
  double LeftMargin = 0;           // twips before every line
  std::string FontName = "Courier New";
  double FontSize = 10;
  bool HideImageShown = false;     // the panel's picture: shown when the game is not an internet game
};

// Fills the panel from the game as the setup's RecentPbpLines chooses (0 the play's lines,
// 1 the recent plays, 2 the team statistics). Only reads the game.
void DisplayWaitPanel(const World& w, WaitPanelView& v);

}  // namespace tf
