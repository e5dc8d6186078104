// Rain, snow, wind and a leaving crowd at the start of a drive; the wind before a kick; and
// the try after a touchdown.

#include <cstdlib>

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// The number at the start of the wind band ("Calm", "Dome", "0-10" and "5-15" give 0).
int WindSpeed(const World& w) { return static_cast<int>(Val(Left(w.game.GameWindText, 2))); }

}  // namespace

void DescribeGameConditions(World& w) {
  if (ShortPbp(w)) return;
  const GameState& g = w.game;
  const int quarter = w.play.Quarter;
  const std::string& rain = g.GamePrecipitation;
  // The threshold lies between 11 and 40, so a band starting with 20 passes on draws 1 to 9 of 30.
  // The second draw is made only after a pass.
  const bool windy = WindSpeed(w) > 10 + Draw(w, 30);
  if (windy && Draw(w, 5) == 1) AppendLine(w, Phrase(w, 145));
  // Grows likelier through the game: never in quarter 1, one draw in three in quarter 2, two in
  // quarter 3, and certain from quarter 4.
  const bool late = Draw(w, 3) < quarter;
  if (late && Draw(w, 10) == 1) {
    if (rain == "Light Rain") AppendLine(w, Phrase(w, 123));
    if (rain == "Rain") AppendLine(w, Draw(w, 3) == 1 ? Phrase(w, 125) : Phrase(w, 123));
    if (rain == "Heavy Rain") AppendLine(w, Phrase(w, 125));
    if (rain == "Light Snow") AppendLine(w, Phrase(w, 124));
    if (rain == "Snow") AppendLine(w, Draw(w, 3) == 1 ? Phrase(w, 126) : Phrase(w, 124));
    if (rain == "Heavy Snow") AppendLine(w, Phrase(w, 126));
  }
  // A fresh draw with the same odds by quarter, but with no further one-in-ten test, so heavy or
  // plain rain or snow in quarter 4 gets phrase 146 each time.
  const bool slickLate = Draw(w, 3) < quarter;
  if (slickLate && (rain == "Rain" || rain == "Heavy Rain" || rain == "Snow" || rain == "Heavy Snow")) AppendLine(w, Phrase(w, 146));
  const bool veryWindy = WindSpeed(w) > 20 + Draw(w, 10);
  if (veryWindy && Draw(w, 7) == 1) AppendLine(w, Phrase(w, 145));
  // The limit varies from 201 to 400 seconds. The margin counts for either side and must be at
  // least 21.
  const bool endOfGame = w.coach.GameSecondsLeft < 200 + Draw(w, 200);
  if (endOfGame && std::abs(g.ScoreMargin) > 20 && Draw(w, 3) == 1) AppendLine(w, Phrase(w, 128));
}

void DescribeWind(World& w) {
  if (WindSpeed(w) > 20 + Draw(w, 10)) AppendLine(w, Phrase(w, 145));
  // The bands are compared as their first two characters, so "0-10" matches no band.
  const bool behind = w.game.WindDirection == "+";
  const std::string band = Left(w.game.GameWindText, 2);
  const long r = Draw(w, 10);
  int phrase = 0;
  // Stronger bands speak more often: 2, 4 or 8 draws in 10. Band "20" with direction "+" and a
  // draw of 5 gives phrase 132; a draw of 9 leaves 0, and nothing is added.
  if (band == "0") {
    if (r <= 2) phrase = behind ? 130 : 133;
  } else if (band == "10" || band == "15") {
    if (r <= 4) phrase = behind ? 131 : 134;
  } else if (band == "20" || band == "30" || band == "40") {
    if (r <= 8) phrase = behind ? 132 : 135;
  }
  if (phrase != 0) AppendLine(w, Phrase(w, phrase));
}

// Starts the play text afresh, so earlier lines are lost. A kick gets its line and returns; a
// two-point try goes on to describe the run or pass.
void DescribeTwoPointTry(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  for (std::string& line : n.PlayTextLines) line.clear();
  n.PbpLineCount = 1;
  // Read now because TryForTwo is overwritten with the outcome below.
  const bool two = k.TryForTwo == "TRYTWO";
  if (two) {
    WriteLine(w, Draw(w, 10) <= 2 ? Phrase(w, 97) : "they're going for two");
  } else {
    WriteLine(w, n.KickerName, " ", Phrase(w, 179));
    AdvanceLine(w);
  }
  if (!two) return;
  if (p.PlayCategory == 1) DescribeRun(w);
  if (p.PlayCategory == 2) DescribePassPlay(w);
  // Two yards or more count as good: 2 gives "2YES" and phrase 100, while 1 gives "2NO" and phrase
  // 101 and leaves the touchdown flag as it was.
  if (p.YardsGained >= 2) p.TouchdownFlag = "Y";
  AdvanceLine(w);
  k.TryForTwo = p.YardsGained >= 2 ? "2YES" : "2NO";
  WriteLine(w, p.YardsGained >= 2 ? Phrase(w, 100) : Phrase(w, 101));
}

}  // namespace tf
