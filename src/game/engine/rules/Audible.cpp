// The audible chance: how likely a human offence changes its call on reading the defence.

#include <algorithm>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"

namespace tf {

namespace {

using namespace rules;

// Works out the percentage chance of an audible and stores it in the play state, along with a
// screen caption and colour. It starts at 5 and adds points for what the defence shows, then
// applies fixed overrides of 0 or 100, where a later one beats an earlier one.
constexpr long kBlack = 0;
constexpr long kRed = 255;

}  // namespace

void ComputeAudibleChance(World& w) {
  PlayState& play = w.play;
  const GameState& g = w.game;
  const int def = play.DefenseSide;
  const int f = play.DefensiveFormation;
  const ShortCode& depth = play.CoverageDepth;
  const bool tight = depth == "SHORT" || depth == "TIGHT";
  const bool loose = depth == "DEEP" || depth == "LOOSE";
  long chance = 5;
  if (play.CoverageTightness != 2) {
    // The marks add up: at 25 yards to go 10 and 20 are passed, so tight coverage with 12 yards
    // needed adds 10 twice.
    for (int mark : {10, 20, 30}) {
      if (play.YardsToGoal <= mark) continue;
      if (tight) {
        chance += 5;
        if (play.YardsToGo > 10) chance += 5;
        if (play.YardsToGo >= 15) chance += 5;
      }
      if (loose) {
        chance += 5;
        if (play.YardsToGo <= 3) chance += 5;
      }
    }
  }
  if (play.BlitzOption == 0) {
    for (int slot = LinemenOf(w, f) + 1; slot <= 11; ++slot) {
      const int d = DefensePlayer(w, def, f, slot);
      if (!IsPlayer(d) || play.Blitzing[d] != 1) continue;
      chance += IsOneOf(DefenseSlotPosition(w, f, slot), "LB", "OLB", "ILB") ? 10 : 15;
    }
    // The lowest possible sum is 5 - 5 = 0, so no lower bound is needed.
    if (play.BlitzerCount > 0 && LinemenOf(w, f) == 3) chance -= 5;
  }
  const bool marked = tight || loose;
  if ((marked && play.CoverageTightness == 2) || (!marked && (play.CoverageTightness == 1 || play.CoverageTightness == 3)))
    chance += 65;
  if (play.RunSupportOn == 1) chance += 10;
  const int backs = DefensiveBacksOf(w, f);
  const int receivers = WideReceiversOf(w, play.OffensiveFormation);
  if (backs < receivers) chance += 10;
  if (backs <= receivers - 2) chance += 10;
  if (IsSide(def) && f >= 1 && f <= 16) {
    if (play.DefensiveEndsSwapped[def][f] == 1) chance += 10;
    if (play.OutsideLinebackersSwapped[def][f] == 1) chance += 10;
  }
  const LongCode& call = play.OffensivePlayCall;
  if (g.DefensiveCall == "GOALLINE" && play.YardsToGoal > 10) chance = 100;
  if (g.ComputerBothDefenses == "Y") chance = 0;
  if (w.league.LeagueRules.AudibleLimit == 0) chance = 0;
  if (play.OffenseTempo != 0) chance = 0;
  if (call == "QBKNEEL") chance = 0;
  if (play.NoHuddle == "Y") chance = 0;
  // Placed after most of the zeroing rules, so it overrides them; the three calls tested below
  // still bring the chance back to 0.
  if (play.BlitzOption == 2) chance = 100;
  chance = std::min(chance, 100L);
  if (call == "DELAY" || call == "NO-PLAY" || call == "SPIKE") chance = 0;
  play.AudibleChance = chance;
  if (g.SkipGameDisplay == "N") w.screen.AudibleChanceCaption = "Audible: " + std::to_string(chance) + "%";
  // The colour is set even when the caption is skipped.
  w.screen.AudibleChanceColor = chance >= 30 ? kRed : kBlack;
}

}  // namespace tf
