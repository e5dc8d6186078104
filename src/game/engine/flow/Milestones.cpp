// The announcer's statistical asides on a run or pass: a runner's or receiver's day and
// season, a passer's completions or bad day, touchdown counts, a defender's sacks and picks.
// The play's own figures are not in the lines yet, so each text adds this play by hand.

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Turns a finished run or pass into extra announcer lines by comparing the players' totals before
// the play with the totals after it. MilestoneLines picks the run or pass branch; each aside looks
// up a player's game and season lines, adds this play, tests a threshold or a random draw, and
// appends its text through NewLine. Once the narration is full, NewLine stays on the last slot, so
// a further text replaces the one there. The asides must run before the play is booked into the
// stat lines, or its yards and counts would be added twice.
void NewLine(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  n.PbpLineCount = std::min(n.PbpLineCount + 1, kNarrationLines);
  n.PlayTextLines[n.PbpLineCount] = text;
}

// Returns null for a player number outside 1 to kPlayersPerTeam, which is how a play without such
// a player passes through. The result depends on the number alone, so a player's game line (3) and
// season line (2) are null together and callers test just one.
const StatLine* Line(const World& w, int side, int line, int player) {
  if (player < 1 || player > kPlayersPerTeam) return nullptr;
  return &w.sides[side].StatLines[line][player];
}

bool SeasonLines(const World& w) { return w.game.PlayoffGame != "Y"; }

// "2nd ", "3rd ", ... of the counts the asides use.
const char* CountOrdinal(long k) {
  // The two empty entries keep the index equal to the count, so 2 gives "2nd". A count outside 2
  // to 7 gives an empty text instead of reading past the table.
  static const char* const kOrdinals[] = {"", "", "2nd", "3rd", "4th", "5th", "6th", "7th"};
  return k >= 2 && k <= 7 ? kOrdinals[k] : "";
}

void RunAsides(World& w) {
  const PlayState& p = w.play;
  const StatLine* game = Line(w, p.OffenseSide, 3, p.BallCarrier);
  const StatLine* season = Line(w, p.OffenseSide, 2, p.BallCarrier);
  if (game == nullptr) return;
  const long gain = p.YardsGained;
  const long dayYards = game->RushYards;
  // Tests the crossing, not the level, so a mark is announced once: 95 yards plus a gain of 8
  // gives "103 yards", and the next run starts at 103 and stays silent.
  if (dayYards < 100 && gain + dayYards >= 100) NewLine(w, TrimStr(gain + dayYards) + " yards for him today");
  if (dayYards < 200 && gain + dayYards >= 200) NewLine(w, TrimStr(gain + dayYards) + " yards for him today!");

  const long attempts = game->RushAttempts + 1;
  const long yards = game->RushYards + gain;
  bool line = false;
  if (Draw(w, 4) == 1 && attempts > 25) line = true;
  if (attempts == 30 || attempts == 35 || attempts == 40) line = true;
  // The draw is stored before the other conditions are looked at, so the random source advances by
  // the same number of draws whatever the runner's figures are. Moving it behind a test would
  // change every later draw of the game.
  const bool third = Draw(w, 4) == 1;
  if (third && yards > 100 && attempts > 10) line = true;
  const bool fourth = Draw(w, 4) == 1;
  if (fourth && yards > 150) line = true;
  // A run without gain cancels the line only after all three draws have been made.
  if (gain < 1) line = false;
  if (line) NewLine(w, TrimStr(attempts) + " rushes," + Str(yards) + " yards for " + w.narration.BallCarrierName);

  if (SeasonLines(w)) {
    // The season line does not hold today's game, so the total before this play is the sum of both
    // lines.
    const long seasonYards = season->RushYards + game->RushYards;
    if (seasonYards < 1000 && gain + seasonYards >= 1000) {
      NewLine(w, TrimStr(gain + seasonYards) + " yards on the season for him");
    }
    if (seasonYards < 2000 && gain + seasonYards >= 2000) {
      NewLine(w, TrimStr(gain + seasonYards) + " yards on the season for him!");
    }
  }
  if (p.TouchdownFlag == "Y") {
    const long touchdowns = season->RushTouchdowns + game->RushTouchdowns;
    // The total here leaves this touchdown out. With a draw of 2 the threshold is 7, so a runner
    // with 7 before the play gets "number 8".
    if (touchdowns >= Draw(w, 5) + 5) NewLine(w, "rushing TD number " + TrimStr(touchdowns + 1) + " for him");
  }
}

struct PasserFigures {
  long Completions;
  long Attempts;
  long Yards;
  double Ratio;
};

// Counts the play as one more attempt and one more completion: 12 of 19 for 150 and a gain of 10
// become 13 of 20 for 160, a ratio of 0.65. Attempts is thus at least 1 for the division, and the
// cast keeps it from being an integer division.
PasserFigures PasserWithThisPlay(const StatLine& game, long gain) {
  const long completions = game.Completions + 1;
  const long attempts = game.PassAttempts + 1;
  return {completions, attempts, game.PassingYards + gain, static_cast<double>(completions) / attempts};
}

void ReceiverAsides(World& w, const StatLine& game, const StatLine& season) {
  const PlayState& p = w.play;
  const long gain = p.YardsGained;
  bool line = false;
  if (game.ReceivingYards + gain > 99) line = true;
  const bool draw = Draw(w, 3) == 1;
  if (game.Receptions > 9 && draw) line = true;
  // The tenth catch gets its line without a draw; later ones need the draw, or more than 99 yards
  // with this play included.
  if (game.Receptions + 1 == 10) line = true;
  // Cleared at the end rather than tested first, so an incomplete pass uses up the same draw as a
  // catch.
  if (p.PassResultCode != "C") line = false;
  if (line) {
    NewLine(w, TrimStr(game.Receptions + 1) + " catches, " + Str(gain + game.ReceivingYards) + " yards for him");
  }
  if (!SeasonLines(w)) return;
  const long seasonYards = season.ReceivingYards + game.ReceivingYards;
  if (seasonYards < 1000 && gain + seasonYards >= 1000) {
    NewLine(w, TrimStr(gain + seasonYards) + " receiving yards for " + w.narration.BallCarrierName);
  }
  if (seasonYards < 2000 && gain + seasonYards >= 2000) {
    NewLine(w, TrimStr(gain + seasonYards) + " receiving yards for " + w.narration.BallCarrierName + "!");
  }
}

void PasserLine(World& w, const StatLine& game) {
  const PlayState& p = w.play;
  const long gain = p.YardsGained;
  // Returning here makes no draws, so a short, incomplete or scoring pass leaves the random source
  // as it was.
  if (!(gain > 3 && p.TouchdownFlag != "Y" && p.PassResultCode == "C" && game.PassAttempts > 10)) return;
  const PasserFigures f = PasserWithThisPlay(game, gain);
  bool line = false;
  if (Draw(w, 3) == 1 && f.Ratio > 0.6 && f.Attempts > 40) line = true;
  const bool second = Draw(w, 2) == 1;
  if (f.Ratio > 0.7 && second) line = true;
  const bool third = Draw(w, 2) == 1;
  // For example 20 of 25 before an 8-yard catch becomes 21 of 26, about 0.81, which passes if the
  // draw is 1. The ratio limit falls as the other demands rise: the next rule asks just over 0.5,
  // but a gain above 30.
  if (third && f.Attempts > 15 && f.Ratio > 0.8) line = true;
  if (gain > 30 && f.Ratio > 0.5 && f.Attempts > 25) line = true;
  if (line) {
    NewLine(w, w.narration.PasserName + " is now" + Str(f.Completions) + " of" + Str(f.Attempts) + " for" +
                   Str(f.Yards) + " yards");
  }
}

void TouchdownPassAsides(World& w, const StatLine* passerGame, const StatLine* passerSeason, const StatLine& game,
                         const StatLine& season) {
  const PlayState& p = w.play;
  if (!(SeasonLines(w) && p.PassResultCode == "C" && p.TouchdownFlag == "Y")) return;
  if (passerGame != nullptr) {
    const long passes = passerSeason->PassingTouchdowns + passerGame->PassingTouchdowns;
    // The total excludes this pass, so the first one announced is number 21.
    if (passes > 19) NewLine(w, "TD pass number " + TrimStr(passes + 1) + " for " + w.narration.PasserName);
  }
  const long catches = season.ReceivingTouchdowns + game.ReceivingTouchdowns;
  // Here the new catch is counted before the test: with a draw of 3 the line comes from the eighth
  // touchdown catch on.
  if (catches + 1 >= Draw(w, 5) + 5) {
    NewLine(w, "TD catch number " + TrimStr(catches + 1) + " for " + w.narration.BallCarrierName);
  }
}

std::string DefenderName(const World& w, int player) {
  return Trim(w.sides[w.play.DefenseSide].PlayerLastName[player]);
}

void SackAsides(World& w) {
  const PlayState& p = w.play;
  const StatLine* game = Line(w, p.DefenseSide, 3, p.Sacker);
  if (game == nullptr) return;
  const StatLine* season = Line(w, p.DefenseSide, 2, p.Sacker);
  const std::string name = DefenderName(w, p.Sacker);
  const long k = game->Sacks + 1;
  if (k >= 2 && k <= 7) {
    NewLine(w, std::string(CountOrdinal(k)) + " sack today for " + name + (k >= 4 ? "!" : ""));
  }
  if (!SeasonLines(w)) return;
  const long total = season->Sacks + game->Sacks + 1;
  if (total > Draw(w, 10) + 5) {
    NewLine(w, "sack number" + Str(total) + " on the year");
    // Replaces the line just written with another wording, so the count is told once either way.
    if (Draw(w, 3) == 1) w.narration.PlayTextLines[w.narration.PbpLineCount] = TrimStr(total) + " sacks on the year";
  }
}

void BadDay(World& w, const StatLine& game) {
  const PlayState& p = w.play;
  const long interceptions = game.InterceptionsThrown + 1;
  const PasserFigures f = PasserWithThisPlay(game, p.YardsGained);
  bool line = false;
  if (f.Attempts > 20 && f.Ratio < 0.3) line = true;
  if (f.Ratio < 0.3 && p.PassResultCode == "I" && f.Attempts > 10 && interceptions > 1) line = true;
  if (interceptions > 2 && f.Ratio < 0.5) line = true;
  const long a = f.Attempts;
  // The complaint can come only at these attempt counts, this throw included, which keeps it from
  // following each bad throw. At exactly 20 the first rule, which needs more than 20, cannot hold,
  // so one of the interception rules must.
  if (!(a == 20 || a == 26 || a == 33 || a == 39 || a == 45 || a == 52 || a == 57)) line = false;
  if (!line) return;
  NewLine(w, w.narration.PasserName + " is having a terrible day!");
  if (interceptions > 2) NewLine(w, "he's thrown" + Str(interceptions) + " picks today");
}

void InterceptionAsides(World& w) {
  const PlayState& p = w.play;
  const StatLine* game = Line(w, p.DefenseSide, 3, p.CoveringDefender);
  if (game == nullptr) return;
  const StatLine* season = Line(w, p.DefenseSide, 2, p.CoveringDefender);
  const std::string name = DefenderName(w, p.CoveringDefender);
  const long k = game->Interceptions + 1;
  if (k >= 2 && k <= 7) NewLine(w, std::string(CountOrdinal(k)) + " pick today for " + name + "!");
  if (!SeasonLines(w)) return;
  const long total = season->Interceptions + game->Interceptions + 1;
  // The sum covers the season, today and this pick; with a draw of 3 it is announced from the
  // fourth on.
  if (total > Draw(w, 4)) NewLine(w, "interception number" + Str(total) + " for " + name);
}

void PassAsides(World& w) {
  const PlayState& p = w.play;
  const StatLine* game = Line(w, p.OffenseSide, 3, p.BallCarrier);
  const StatLine* season = Line(w, p.OffenseSide, 2, p.BallCarrier);
  const StatLine* passerGame = Line(w, p.OffenseSide, 3, p.QuarterbackIndex);
  const StatLine* passerSeason = Line(w, p.OffenseSide, 2, p.QuarterbackIndex);
  // Receiver and passer are checked apart, since a play may have one without the other. The order
  // of these calls is also the order of the lines and of the draws.
  if (game != nullptr) ReceiverAsides(w, *game, *season);
  if (passerGame != nullptr) PasserLine(w, *passerGame);
  if (game != nullptr) TouchdownPassAsides(w, passerGame, passerSeason, *game, *season);
  if (p.PassResultCode == "K") SackAsides(w);
  if ((p.PassResultCode == "I" || p.PassResultCode == "X") && passerGame != nullptr) BadDay(w, *passerGame);
  if (p.PassResultCode == "I") {
    InterceptionAsides(w);
    if (SeasonLines(w) && passerSeason != nullptr && passerSeason->InterceptionsThrown == 0 &&
        passerSeason->PassAttempts > 100) {
      NewLine(w, "the first int for " + w.narration.PasserName + "!");
    }
  }
}

}  // namespace

void MilestoneLines(World& w) {
  // Tested before any draw, so a long narration skips the asides and their draws together.
  if (w.narration.PbpLineCount > 20) return;
  if (w.play.PlayCategory == 1) RunAsides(w);
  if (w.play.PlayCategory == 2) PassAsides(w);
}

}  // namespace tf
