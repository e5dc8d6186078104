#pragma once
// The scoreboard strip across the top of the game window: team names and scores, quarter and
// clock, down and distance, the ball's spot, the possession marker, the drive summary,
// timeouts and challenges, the statistic lines, the play clock's place, the weather text and
// the window's caption. Rebuilt from the game state on every paint.

#include <functional>
#include <map>
#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;

struct ScoreboardView {
  // ScoreboardLabel(n): 1, 2 names; 3 clock; 4 quarter; 5 down and distance; 7 ball spot;
  // 9 drive; 10, 11 timeouts; 12..17 statistic lines; 21, 22 scores; 0 the hidden banner.
  std::map<int, Control> Labels;
  Control PlayClock;       // its place and look; its text is the play clock's
  Control PossessionBall;  // ScoreboardFB
  Control Weather;         // the weather picture (its tool tip is the weather text)
  Control StatusLight;     // the internet status light's place (MessageShape); its colour is the turn's
  Control TeamImage[3];    // 1 and 2: the logos (Picture the file; hidden without a usable one)
  std::string WindowCaption;
  std::string WeatherText;
};

struct ScoreboardFrame {
  double Width = 16740;   // Picture1, twips
  double Height = 782;
  double FieldWidth = 13440;
  // The width in twips a caption takes in the label's font (size in points, bold), as the
  // screen's fonts measure it; without it, six tenths of the font's height a character. The
  // labels that size themselves to their caption take this width plus their margins.
  std::function<double(const std::string& caption, double points, bool bold)> CaptionWidth;
};

// Minutes, ":" and two-digit seconds: 7 seconds read 0:07, 765 read 12:45.
std::string ClockText(long seconds);

// The whole strip for the layout the setup chooses. The strip only reads the game: the ball's
// yard line it shows is worked out from YardsToGoal, and a "Dome" wind or precipitation
// text is shown as empty, without writing either back, so that a game shown in the window
// plays as the same game unshown.
ScoreboardView DisplayScoreboard(const World& w, const ScoreboardFrame& frame);

// In the first 100 seconds of a game (quarter 1, 800 seconds or more left) a side whose logo
// cannot be shown is given its team's default logo name, one try a call, so that the strip
// drawn next shows it; a team whose logo is "None.jpg" has none and is left alone. The side
// the picture choice reads is put back.
void RepairScoreboardLogos(World& w);

}  // namespace tf
