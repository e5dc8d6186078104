// Defensive penalties of the play: fouls the play produced or drawn ones, the offender, half
// the distance from the spot or the end of the play, fouls carried to the kickoff, the
// offence's choice and the outcome the play routine applies.

#include <algorithm>
#include <cstdlib>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/PenaltyFamilies.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;




// Takes one defensive foul from its draw to its enforcement on the play. ChooseFoul fills a local
// Foul and sets flags in w.penalty; DefensivePenalty then names it, charges a player, works out
// the yards and lets the computer offence choose. SettleForEveryFoul may overrule that choice
// before the referee dialog, and ApplyOutcome rewrites the play accordingly. The steps talk
// through PenaltyMustAccept, PenaltyDecision, PenaltyAddedToPlay and PenaltyAutoFirstDown, where a
// later write wins, so their order is part of the rules. Positive PenaltyYards move the offence
// towards the goal.
int Option(const World& w, int entry) { return w.league.LeagueRules.PenaltyOptions[entry]; }

// Looks the player up on the defending side; an index that is no player gives an empty rating,
// which counts as neither "+" nor "-".
std::string RatingOf(const World& w, int p) {
  return IsPlayer(p) ? w.sides[w.play.DefenseSide].Players[p].PenaltyRating.Get() : "";
}

bool Blitzes(const World& w, int p) { return IsPlayer(p) && w.play.Blitzing[p] == 1; }

// The yards of a pass interference at the spot of the foul.
long SpotYards(World& w) {
  const PlayState& play = w.play;
  long yards = play.PassAirYards;
  // Option 6 set to 1 caps the foul at 15 yards. The floor of 5 comes next and the goal limit
  // last, so the ball stays short of the goal line: 32 air yards from the 20 give 19, or 15 with
  // the cap.
  if (Option(w, 6) == 1) yards = std::min(15L, static_cast<long>(play.PassAirYards));
  yards = std::max(yards, 5L);
  if (yards >= play.YardsToGoal) yards = play.YardsToGoal - 1;
  w.penalty.InterferenceTally += 1;
  return yards;
}

// Whether a blitzing candidate of the pass rush is taken (steps 2 and 3).
bool BlitzerTaken(World& w, int p, bool secondary) {
  const std::string rating = RatingOf(w, p);
  // Draws are taken before the tests, so their number doesn't depend on the rating. With even
  // draws a linebacker rated "+" is taken 1 time in 5, an unrated one 60% of the time and one
  // rated "-" every time; for the secondary, "-" means 80%.
  const long a = Draw(w, 5);
  const long b = Draw(w, 2);
  if (!secondary) return a == 1 || (rating != "+" && b == 1) || rating == "-";
  const long c = Draw(w, 2);
  return a == 1 || (rating != "+" && b == 1) || (rating == "-" && c == 1);
}

// Step 2: a foul the play itself produced. Returns true when one stands.
bool ProducedFoul(World& w, Foul& foul) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const std::string& kind = pen.PlayFoulKind;
  // Facemask and encroachment fouls need a run or a pass; on another category the function returns
  // false and the ordinary draw follows.
  const bool runOrPass = play.PlayCategory == 1 || play.PlayCategory == 2;
  if (kind == "FACEMASK TACKLE" && runOrPass) {
    foul = {"Grabbing The Facemask", 15, play.Tackler};
    pen.PenaltyAutoFirstDown = "Y";
    pen.PenaltyAddedToPlay = "Y";
    // The tackler is the default. Each later hit replaces the earlier one, so the secondary's 1 in
    // 3 beats the linebacker's 1 in 7.
    if (Draw(w, 7) == 1) foul.Offender = pen.LinebackerOffender;
    if (Draw(w, 3) == 1) foul.Offender = pen.SecondaryOffender;
    const long half = Draw(w, 2);
    const long deep = Draw(w, 5);
    // Long gains lean to the secondary: with deep at 3 the play must have gained 9 yards or more,
    // and half must also be 1.
    if (half == 1 && play.YardsGained > 5 + deep) foul.Offender = pen.SecondaryOffender;
    return true;
  }
  if (kind == "LATE HIT ON QB" && play.PlayCategory == 2) {
    foul = {"Roughing The Passer", 15, play.PassRusher};
    pen.PenaltyAutoFirstDown = "Y";
    pen.PenaltyAddedToPlay = "Y";
    pen.RoughingPasserTally += 1;
    return true;
  }
  if (kind == "INTERFERENCE" && play.PassResultCode == "X") {
    pen.OffsettingPenalties = "N";
    foul = {"Pass Interference", 0, pen.CoverDefender};
    // Charged overrides the penalized player after ChargePlayer has run for the offender. A ball
    // carrier who is no player gives 0, which clears that field.
    foul.Charged = IsPlayer(play.BallCarrier) ? play.CoveredBy[play.BallCarrier] : 0;
    // Marks the yards as already measured to the spot, so HalfTheDistance returns them without
    // halving.
    foul.Spot = true;
    pen.PenaltyAutoFirstDown = "Y";
    pen.PenaltyMustAccept = "Y";
    foul.Yards = SpotYards(w);
    return true;
  }
  if (kind == "ENCROACHMENT" && runOrPass) {
    foul = {"Encroachment", 5, pen.FrontOffender};
    pen.EncroachmentTally += 1;
    const long third = Draw(w, 3);
    // The linebacker takes over only on a 1 in 3 draw, when he blitzes and BlitzOption isn't 1.
    // BlitzerTaken stands last, so its draws happen only if the other tests pass.
    if (play.BlitzerCount > 0 && third == 1 && play.BlitzOption != 1 && Blitzes(w, pen.LinebackerOffender) &&
        BlitzerTaken(w, pen.LinebackerOffender, false))
      foul.Offender = pen.LinebackerOffender;
    return true;
  }
  return false;
}

// Step 3: the offside and who jumped.
void Offside(World& w, Foul& foul) {
  const PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  // BlitzOption 1 blocks all three replacements below, so the front offender keeps the foul.
  const bool delayed = play.BlitzOption == 1;
  foul = {"Offside", 5, pen.FrontOffender};
  const long third = Draw(w, 3);
  if (third == 1 && !delayed && DefPositionOf(w, play.DefenseSide, pen.SecondaryOffender) == "CB" &&
      play.CoverageDepth != "LOOSE")
    foul.Offender = pen.SecondaryOffender;
  // The candidates are tried in rising priority: a blitzing linebacker replaces the cornerback,
  // and a blitzing secondary player replaces both.
  if (!delayed && Blitzes(w, pen.LinebackerOffender) && BlitzerTaken(w, pen.LinebackerOffender, false))
    foul.Offender = pen.LinebackerOffender;
  if (!delayed && Blitzes(w, pen.SecondaryOffender) && BlitzerTaken(w, pen.SecondaryOffender, true))
    foul.Offender = pen.SecondaryOffender;
}

// Step 4, 21..100: a personal foul of some kind.
void PersonalFoul(World& w, Foul& foul) {
  const PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  // Replaces the whole foul, the offside included; the draws below only adjust its name and
  // offender.
  foul = {"Personal Foul", 15, play.Tackler};
  if (Draw(w, 5) == 1) foul.Name = "Unnecessary Roughness";
  if (Draw(w, 50) == 1) foul.Name = "Piling On";
  pen.PenaltyAutoFirstDown = "Y";
  pen.PenaltyAddedToPlay = "Y";
  if (Draw(w, 3) == 1) {
    const long who = Draw(w, 10);
    // Draws 1, 2 to 3 and 4 to 10 pick front, linebacker and secondary.
    foul.Offender = who == 1 ? pen.FrontOffender : who <= 3 ? pen.LinebackerOffender : pen.SecondaryOffender;
  }
  const long collar = Draw(w, 20);
  // Assigning a new foul here also discards the name and offender drawn above, putting the tackler
  // back.
  if (Option(w, 9) == 1 && collar == 1 && play.PassResultCode != "I" && play.PassResultCode != "X" &&
      play.PlayCategory != 5)
    foul = {"Horse Collar Tackle", 15, play.Tackler};
  if (Option(w, 10) == 1 && pen.CelebrationMoment != 0) {
    // A celebration foul needs an uneventful run or pass: no other foul, fight, fumble or
    // touchdown.
    const bool clean = pen.OffsettingPenalties != "Y" && pen.PlayFoulKind.empty() && pen.FightOnPlay == 0 &&
                       (play.PlayCategory == 1 || play.PlayCategory == 2) && play.FumbleFlag == "N" &&
                       play.TouchdownFlag != "Y";
    const long half = Draw(w, 2);
    if (clean && half == 1) {
      const long loss = Draw(w, 3);
      const long deep = Draw(w, 10);
      // The moment is a loss of at least 1 to 3 yards, a "K" result, or a tightly covered "X" pass
      // thrown 21 to 30 yards or more. With loss at 2, a gain of -2 qualifies and -1 doesn't.
      const bool moment = play.YardsGained <= -loss || play.PassResultCode == "K" ||
                          (play.PlayCategory == 2 && play.TightCoverage == 1 && play.PassResultCode == "X" &&
                           play.PassAirYards >= 20 + deep);
      if (moment) foul = {Draw(w, 4) == 1 ? "Taunting" : "Excessive Celebration", 15, play.Tackler};
    }
  }
}

// Step 4. Returns false when the foul must be drawn again.
bool DrawnFoul(World& w, Foul& foul, int fallback) {
  const PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const long d = Draw(w, 100);
  if (d == 1) {
    // No single player is at fault, hence offender 0. On a run KindOfPlay then charges the
    // tackler.
    foul = {"12 Men On The Field", 5, 0};
    if (Draw(w, 100) == 1) foul.Name = "13 Men On The Field";
    if (Draw(w, 1000) == 1) foul.Name = "14 Men On The Field";
  } else if (d == 2) {
    foul = {"Tripping", 10, fallback};
    pen.PenaltyAddedToPlay = "Y";
    pen.PenaltyAutoFirstDown = "Y";
  } else if (d <= 20) {
    const int option = Option(w, 7);
    // With option 0 this foul doesn't exist; false makes the caller start the whole choice again.
    // The offside is still in foul at this point.
    if (option == 0) return false;
    foul = {"Grabbing the Facemask", 15, play.Tackler};
    const long twist = Draw(w, 10);
    // Options 2 and 3 allow the twisting name before 2005; options 1 and 3 allow the 5-yard
    // version, 2 times in 10.
    if (w.league.LeagueRules.SeasonYear < 2005 && (option == 2 || option == 3) && twist == 1)
      foul.Name = "Twisting The Facemask";
    const long minor = Draw(w, 10);
    if ((option == 1 || option == 3) && minor <= 2) foul.Yards = 5;
    pen.PenaltyAutoFirstDown = "Y";
    pen.PenaltyAddedToPlay = "Y";
    if (Draw(w, 10) == 1) foul.Offender = pen.LinebackerOffender;
    if (Draw(w, 5) == 1) foul.Offender = pen.SecondaryOffender;
  } else if (d <= 40 + 5L * play.PlayCategory * pen.CelebrationMoment * Option(w, 10)) {
    PersonalFoul(w, foul);
  }
  return true;
}

// Step 5, a pass: a coverage foul may replace the foul.
void CoverageFoul(World& w, Foul& foul) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const ShortCode& result = play.PassResultCode;
  long chance = 0;
  if (result == "K") chance = 50;
  else if (result == "I") chance = 35;
  else if (result == "X") chance = 50;
  else if (result == "C") chance = 5;
  // These cases set the chance to 0, and with draws starting at 1 the next test then always leaves
  // the earlier foul in place.
  if (play.TightCoverage == 1 || play.PassDeflected == "Y" || play.OffensivePlayCall == "SCREEN" ||
      play.PassRoute == "SHOVEL")
    chance = 0;
  if (Draw(w, 100) > chance) return;
  const bool deepCall = play.OffensivePlayCall == "LONG" || play.OffensivePlayCall == "BOMB";
  // The slot is clamped to 1..11 because it is used to look up a formation position.
  const bool targetWide =
      OffenseSlotPosition(w, play.OffenseFormationIndex, std::clamp(play.BallCarrierSlot, 1, 11)) == "WR";
  const long who = Draw(w, 10);
  int offender = 0;
  if (play.CoverageType == "ZONE") {
    // In a zone the secondary offender is likelier than the cover defender: 6 in 10 on deep calls
    // and 7 in 10 otherwise. Outside a zone the balance turns to the cover defender, with 7 and 5
    // in 10.
    if (deepCall) offender = who <= 6 ? pen.SecondaryOffender : pen.CoverDefender;
    else offender = who == 1 ? pen.LinebackerOffender : who <= 8 ? pen.SecondaryOffender : pen.CoverDefender;
    const long depth = Draw(w, 5);
    const long half = Draw(w, 2);
    // A target other than a wide receiver, thrown far enough, can shift the foul to the secondary.
    // With depth at 3 a zone needs 11 air yards, the other coverages 8.
    if (!targetWide && play.PassAirYards > 7 + depth && half == 1) offender = pen.SecondaryOffender;
  } else {
    if (deepCall) offender = who <= 3 ? pen.SecondaryOffender : pen.CoverDefender;
    else offender = who == 1 ? pen.LinebackerOffender : who <= 5 ? pen.SecondaryOffender : pen.CoverDefender;
    const long depth = Draw(w, 5);
    const long half = Draw(w, 2);
    if (!targetWide && play.PassAirYards >= 5 + depth && half == 1) offender = pen.SecondaryOffender;
  }
  // A named cover defender beats every draw above, and he also stands in when the drawn index is
  // no player.
  if (pen.CoverDefenderNamed == 1 || !IsPlayer(offender)) offender = pen.CoverDefender;
  const long kind = Draw(w, 100);
  // A "K" result can't become interference, since that foul is measured by the air yards of a
  // throw.
  if (kind <= 55 || result == "K") {
    foul = {"Holding", 5, offender};
    const long contact = Draw(w, 3);
    // The new name also keeps this foul out of the "Holding" branch in DefensivePenalty, which
    // compares the exact name.
    if (Option(w, 8) == 1 && contact == 1 && play.HeavyRushFlag != "Y") foul.Name = "Illegal Contact";
    pen.PenaltyAutoFirstDown = "Y";
  } else {
    foul = {"Pass Interference", 0, offender};
    foul.Spot = true;
    pen.PenaltyAutoFirstDown = "Y";
    foul.Yards = SpotYards(w);
  }
  if (!IsPlayer(foul.Offender)) foul.Charged = pen.LinebackerOffender;
}

// Step 5 by the kind of play.
void KindOfPlay(World& w, Foul& foul, int fallback) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const KickState& k = w.kick;
  switch (play.PlayCategory) {
    case 1: {
      if (!IsPlayer(foul.Offender)) foul.Charged = play.Tackler;
      // Drawn before the season is tested, so earlier seasons use up a draw too.
      const long odds = Draw(w, 100);
      if (w.league.LeagueRules.SeasonYear >= 2006 && odds == 1) {
        foul = {"Holding", 5, pen.FrontOffender};
        pen.PenaltyAutoFirstDown = "Y";
      }
      break;
    }
    case 2:
      CoverageFoul(w, foul);
      break;
    case 3: {
      const long odds = Draw(w, 10);
      // A "BLOCK" call brings a foul on the kicker 9 times in 10, other calls 1 in 10. Once the
      // kick is blocked ("BK") neither applies and the offside stays.
      const bool rush = (k.PuntReturnCall == "BLOCK" && odds <= 9) || (k.PuntReturnCall != "BLOCK" && odds == 1);
      if (rush && k.KickResult != "BK") {
        if (Draw(w, 2) == 1) {
          foul = {"Running Into Kicker", 5, fallback};
          pen.PenaltyAutoFirstDown = "N";
        } else {
          foul = {"Roughing The Kicker", 15, fallback};
          pen.PenaltyAutoFirstDown = "Y";
        }
      }
      break;
    }
    case 4: {
      const long odds = Draw(w, 100);
      // Only a kick with result "M" or "G" can have a foul on the kicker, 3 times in 100. Eight in
      // ten of those are the 5-yard one without a first down.
      if ((k.FieldGoalResult == "M" || k.FieldGoalResult == "G") && odds <= 3) {
        if (Draw(w, 10) <= 8) {
          foul = {"Running Into Kicker", 5, fallback};
        } else {
          foul = {"Roughing The Kicker", 15, fallback};
          pen.PenaltyAutoFirstDown = "Y";
        }
      }
      break;
    }
    default:
      break;
  }
}

// Steps 1 to 6. Returns false when the foul must be drawn again.
bool ChooseFoul(World& w, Foul& foul) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  // Comes before anything that writes enforcement flags, so it can't wipe what the foul chosen
  // below sets, and it runs again on each new attempt.
  ClearPenaltyEnforcement(w);
  const long who = Draw(w, 10);
  const int fallback = who <= 3 ? pen.FrontOffender : who <= 6 ? pen.LinebackerOffender : pen.SecondaryOffender;
  // A foul the play produced is final: it skips the fallback offender, the kind-of-play step and
  // the redraw test.
  if (ProducedFoul(w, foul)) return true;
  Offside(w, foul);
  // Needed before the draws, because the offside may well stand and its front or linebacker
  // candidate may be no player.
  if (!IsPlayer(foul.Offender)) foul.Offender = fallback;
  const int cat = play.PlayCategory;
  if (cat == 1 || cat == 2 || cat == 6) {
    if (!DrawnFoul(w, foul, fallback)) return false;
  }
  KindOfPlay(w, foul, fallback);
  // On kicks and other categories above 2 a foul worth exactly the yards to go is thrown back: a
  // 5-yard offside on fourth and 5 is drawn again.
  if (cat > 2 && foul.Yards == play.YardsToGo) return false;
  return true;
}

// True where the full yards would be more than half the distance to the goal. Only 5, 10 and 15
// are known, so other amounts are never halved.
bool HalvesFrom(long spot, long yards) {
  return (yards == 15 && spot < 30) || (yards == 10 && spot < 20) || (yards == 5 && spot < 10);
}

// Step 10: half the distance, from the spot or from the end of the play.
long HalfTheDistance(const World& w, const Foul& foul) {
  const PlayState& play = w.play;
  const long spot = play.YardsToGoal;
  // Tested before the spot foul, so from the 1-yard line even interference gains nothing.
  if (spot <= 1) return 0;
  if (foul.Spot) return foul.Yards;
  long yards = foul.Yards;
  if (w.penalty.PenaltyAddedToPlay == "Y") {
    // A foul added to the play is measured from where the play ended; a loss counts as no gain.
    // From the 40 with a gain of 14 the end is the 26, so 15 yards become Int(13.5), or 13.
    const long end = spot - std::max(play.YardsGained, 0L);
    if (HalvesFrom(end, yards)) yards = static_cast<long>(Int(end / 2.0 + 0.5));
    // A play that ended at the goal line leaves no room for yards, so the foul adds 0.
    if (yards >= end) yards = 0;
    return yards;
  }
  if (HalvesFrom(spot, yards)) yards = static_cast<long>(Int(spot / 2.0 + 0.5));
  if (yards >= spot) yards = 1;
  return yards;
}

// Before the fourth quarter this returns a full quarter rather than the clock, so late-game limits
// stay out of reach with usual quarter lengths: 15 minutes give 900 seconds against the limit of
// 180.
long GameSeconds(const World& w) {
  return w.play.Quarter >= 4 ? w.game.QuarterSecondsLeft : w.league.LeagueRules.QuarterMinutes * 60L;
}

// Steps 13 to 21: the computer offence's choice.
void OffenceChooses(World& w, const Foul& foul) {
  PenaltyState& pen = w.penalty;
  const PlayState& play = w.play;
  const GameState& g = w.game;
  const long gain = play.YardsGained;
  const long toGo = play.YardsToGo;
  const long yards = std::abs(pen.PenaltyYards);
  const bool added = pen.PenaltyAddedToPlay == "Y";
  const bool auto1st = pen.PenaltyAutoFirstDown == "Y";
  const bool shortOfDistance = gain < toGo;
  std::string& decision = pen.PenaltyDecision;
  auto accept = [&] { decision = "A"; };
  // Declining also withdraws any earlier obligation, otherwise ApplyOutcome would turn the
  // decision back to accepted.
  auto decline = [&] {
    decision = "D";
    pen.PenaltyMustAccept = "N";
  };
  auto must = [&] {
    pen.PenaltyMustAccept = "Y";
    decision = "A";
  };
  // The tests from here on aren't exclusive. Each may overwrite the last, so moving one changes
  // the result.
  if (shortOfDistance) {
    accept();
    if (play.Down == 1 && toGo > 19 && yards == 5 && gain > 11) pen.PenaltyDeclineAdvised = "Y";
    if (added || auto1st) must();
  }
  if (yards < gain && !auto1st && !added) {
    pen.PenaltyDeclineAdvised = "Y";
    if (play.Down == 3 && shortOfDistance) must();
  }
  if (shortOfDistance && (gain - yards <= 2 || (toGo - gain > 4 && gain < 3 * yards))) must();
  if (auto1st && yards < toGo) must();
  if (yards >= gain) must();
  // Comes after the yardage tests and overrides them: a 5-yard foul that isn't added to the play
  // is declined against a gain of 12.
  if (yards < gain && !added) decline();
  // The foul's name carries its "-Defense" by now.
  if (foul.Name == "Pass Interference-Defense" && play.PassResultCode == "C" && gain > toGo) {
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyDeclineAdvised = "Y";
  }
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  // Trailing in the last two minutes, a failed fourth down would hand over the ball, so the foul
  // is taken whatever was decided above.
  if (play.Down == 4 && (play.PlayCategory == 1 || play.PlayCategory == 2) && !auto1st && shortOfDistance &&
      g.Score[off] < g.Score[def] && play.Quarter == 4 && g.QuarterSecondsLeft < 120)
    must();
  if (pen.PenaltyMustAccept == "Y" && !added && (play.PlayCategory == 1 || play.PlayCategory == 2) && gain > toGo &&
      gain > yards)
    pen.PenaltyDeclineAdvised = "Y";
  // A good field goal starts a separate weighing, of the points already made against a fresh
  // chance at a touchdown.
  if (w.kick.FieldGoalResult == "G") {
    const long seconds = GameSeconds(w);
    const bool before4th = play.Quarter < 4;
    if (seconds <= 180) {
      if (auto1st && seconds > 30) accept();
      if (!auto1st && yards < toGo) decline();
    } else {
      // Keeping the points is the default; the lines below reopen the choice and then close it
      // again for a half about to end or a foul that leaves the offence short. Fourth and 7 with a
      // 5-yard foul ends declined.
      decline();
      if (before4th || (seconds > 90 && yards > toGo)) accept();
      if (auto1st && (seconds > 90 || before4th)) accept();
      if (play.Quarter == 2 && g.QuarterSecondsLeft < 30) decline();
      if (!auto1st && yards < toGo && (g.QuarterSecondsLeft > 10 || before4th)) decline();
    }
    const int lead = g.Score[off] - g.Score[def];
    // Tied or up to 3 behind, the kick is worth more than the drive, so the points stay.
    if (lead <= 0 && lead >= -3) decline();
    if (Accepted(decision)) pen.PenaltyMustAccept = "Y";
    // Has to follow the line above, because declining in overtime must also clear the obligation
    // set there.
    if (play.Quarter > 4) decline();
  }
}

// Steps 22 to 24.
void SettleForEveryFoul(World& w) {
  PenaltyState& pen = w.penalty;
  const PlayState& play = w.play;
  const KickState& k = w.kick;
  const int off = play.OffenseSide;
  const bool computerOffence = w.sides[off].SideCoachType == "C" || w.game.ComputerBothOffenses == "Y";
  const bool touchdown = play.TouchdownFlag == "Y";
  auto decline = [&] {
    pen.PenaltyDecision = "D";
    pen.PenaltyMustAccept = "N";
  };
  // A human offence keeps a free choice on a good field goal, with neither obligation nor advice.
  if (k.FieldGoalResult == "G" && w.sides[off].SideCoachType == "H" && w.game.ComputerBothOffenses != "Y") {
    pen.PenaltyMustAccept = "N";
    pen.PenaltyDeclineAdvised = "N";
  }
  if (play.PassResultCode == "I") pen.PenaltyMustAccept = "Y";
  if (play.FumbleFlag == "O" && touchdown) decline();
  // A touchdown on an interception is wiped out by taking the foul, while the offence's own
  // touchdown is kept by declining.
  if (play.FumbleFlag == "N" && touchdown) {
    if (play.PassResultCode == "I") pen.PenaltyMustAccept = "Y";
    else decline();
  }
  // Taking the foul gives the ball back after a lost fumble: ApplyOutcome resets the flag to "N".
  if (play.FumbleFlag == "D") pen.PenaltyMustAccept = "Y";
  if (play.PlayCategory == 3) {
    const bool lost = play.FumbleFlag == "D";
    if ((touchdown && !lost) || (k.KickReturnYards > 15 && !lost)) {
      pen.PenaltyDecision = "A";
      pen.PenaltyMustAccept = "Y";
    }
    if (computerOffence) {
      if (std::abs(pen.PenaltyYards) < 6 && play.YardsToGo > 5 && play.YardsToGoal > 50) decline();
      // Net punt yards decide whether to kick again: 48 yards with a return of 10 leave 38, below
      // 45, so the foul is accepted even if the line above declined it.
      if (k.PuntYards - k.KickReturnYards < 45) pen.PenaltyDecision = "A";
      // Here a lost fumble leads to a decline, overriding the general rule for lost fumbles above.
      if (lost) decline();
      if (std::abs(pen.PenaltyYards) >= play.YardsToGo && play.FumbleFlag == "N") pen.PenaltyDecision = "A";
    }
  }
}

// The drive's opening columns when an accepted foul makes its first play.
void OpenDriveIfFirst(World& w) {
  GameState& g = w.game;
  const PlayState& play = w.play;
  // The caller has already counted the foul as a play, so 1 means that it opens the drive.
  if (g.DrivePlays != 1) return;
  constexpr int last = decltype(g.DriveSummaryLines)::Last;
  // The count stops at the last index of the summary lines, so it can't run past that array.
  if (g.DriveCount < last) g.DriveCount += 1;
  g.DriveStartQuarter = play.Quarter;
  const long spot = play.YardsToGoal;
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  // Own and opposing territory differ only in the abbreviation: 30 yards to the goal gives the
  // defence's with 30, 70 gives the offence's with 30.
  if (spot == 50) g.DriveStartText = "    50";
  else if (spot < 50) g.DriveStartText = w.sides[def].SideTeamHeader.Abbreviation.Get() + Str(spot);
  else g.DriveStartText = w.sides[off].SideTeamHeader.Abbreviation.Get() + Str(100 - spot);
}

// Steps 27 to 30.
void ApplyOutcome(World& w, const Foul& foul) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  KickState& k = w.kick;
  GameState& g = w.game;
  const bool toKickoff = pen.PenaltyToKickoff == 1;
  const int cat = play.PlayCategory;
  // PenaltyMustAccept takes a third value besides "Y" and "N". It still leads to acceptance below
  // but skips the "Y" block, which could erase the gain.
  if (toKickoff && (cat == 1 || cat == 2 || cat == 3)) pen.PenaltyMustAccept = "AssessPenaltyOnKickoff";
  if (cat == 4 && pen.FieldGoalPenaltyOption == 2) {
    pen.PenaltyToKickoff = 1;
    pen.PenaltyMustAccept = "AssessPenaltyOnKickoff";
  }
  // DefensivePenalty left these 15 yards unhalved while the choice was open; now that the foul is
  // enforced on the field they are cut to fit.
  if (cat == 4 && pen.FieldGoalPenaltyOption == 1) pen.PenaltyYards = static_cast<int>(HalfTheDistance(w, foul));
  const bool added = pen.PenaltyAddedToPlay == "Y";
  if (pen.PenaltyMustAccept == "AssessPenaltyOnKickoff") pen.PenaltyDecision = "A";
  if (pen.PenaltyMustAccept == "Y") {
    if (added && play.YardsGained > 0) {
      pen.StatsPending = "Y";
    } else {
      pen.StatsPending = "N";
      play.YardsGained = 0;
    }
    pen.PenaltyDecision = "A";
    pen.PenaltyDeclineAdvised = "Y";
  }
  if (Accepted(pen.PenaltyDecision)) {
    const long yards = pen.PenaltyYards;
    // The foul is counted before the kickoff branch sets PenaltyYards to 0, so the totals get the
    // real number.
    CountPenalty(w, play.DefenseSide, yards);
    g.DrivePlays += 1;
    g.DriveYards += yards;
    OpenDriveIfFirst(w);
    if (pen.PenaltyToKickoff != 1) {
      // The foul replaces the play, so its kick yards, safety and touchdown go.
      // UpdateDownAndDistance would otherwise still act on them.
      k.PuntYards = 0;
      k.KickReturnYards = 0;
      pen.PenaltyOnPlay = "Y";
      play.SafetyFlag = "N";
      play.TouchdownFlag = "N";
      if (play.FumbleFlag == "D") {
        play.FumbleFlag = "N";
        play.FumbleReturnYards = 0;
        play.YardsGained = 0;
      }
      if (play.PassResultCode == "I") {
        play.PassResultCode = " ";
        pen.StatsPending = "N";
      }
      if (added && play.YardsGained > 0) {
        pen.StatsPending = "Y";
      } else {
        if (added) g.DrivePlays -= 1;
        // Down and distance adds YardsGained to PenaltyYards, so a gain left here would move the
        // ball twice.
        play.YardsGained = 0;
        if (play.PassResultCode != " ") play.PassResultCode.clear();
        play.FumbleFlag = "N";
        pen.StatsPending = "N";
      }
    } else {
      // The play stands with its score and statistics. PenaltyYards becomes 0 so that the ball
      // isn't moved now; KickoffPenaltyYards holds the amount for later.
      pen.PenaltyAddedToPlay = "AssessPenaltyOnKickoff";
      pen.StatsPending = "Y";
      pen.PenaltyOnPlay = "N";
      pen.PenaltyYards = 0;
    }
    return;
  }
  if (Declined(pen.PenaltyDecision)) {
    // Both fields are read by the down and distance step, which could otherwise grant a first down
    // or yards for a declined foul.
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyYards = 0;
  }
}

}  // namespace

void DefensivePenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int def = play.DefenseSide;
  const int off = play.OffenseSide;
  Foul foul;
  // The limit ends the redraws; if each attempt is rejected, the foul left by the last one is
  // used.
  for (int attempt = 0; attempt < kFoulChoiceLimit; ++attempt)
    if (ChooseFoul(w, foul)) break;

  // A fight overrides whatever was chosen, including the foul's yards and offender.
  if (pen.FightOnPlay == 1) {
    foul = {"Personal Foul", 15, pen.FightPlayer};
    pen.PenaltyAutoFirstDown = "Y";
    pen.PenaltyAddedToPlay = "Y";
  }
  if (foul.Name == "Personal Foul") pen.PersonalFoulTally += 1;
  // The plain name is kept for the comparisons below, since the suffix would break the exact ones.
  const std::string base = foul.Name;
  foul.Name += "-Defense";
  pen.PenaltyCallText = foul.Name;
  ChargePlayer(w, def, foul.Offender);
  if (foul.Charged >= 0) pen.PenalizedPlayer = IsPlayer(foul.Charged) ? foul.Charged : 0;
  // For category 6 the offender is already held in the penalty state and replaces the one just
  // charged.
  if (play.PlayCategory == 6) {
    pen.PenalizedPlayer = pen.ExtraPointOffender;
    pen.PenaltyPlayerName = pen.ExtraPointOffenderName;
  }

  // rfind with position 0 tests the start of the name, so "Roughing" covers both the passer and
  // the kicker.
  const bool personal = base.rfind("Personal Foul", 0) == 0 || base.rfind("Unnecessary Roughness", 0) == 0 ||
                        base.rfind("Roughing", 0) == 0;
  const bool goodFieldGoal = w.kick.FieldGoalResult == "G";
  // A 15-yard personal foul on a touchdown moves to the kickoff only if the rules allow it, more
  // than 30 seconds remain in the quarter and the ball wasn't turned over.
  if (foul.Yards == 15 && personal && play.TouchdownFlag == "Y" && play.PlayCategory >= 1 && play.PlayCategory <= 4 &&
      rules.PenaltyFrequency > 0 && rules.TdFoulOnKickoff == 1 && w.game.QuarterSecondsLeft > 30 &&
      play.PassResultCode != "I" && play.FumbleFlag != "D") {
    pen.PenaltyToKickoff = 1;
    pen.KickoffPenaltyYards = 15;
  }
  const bool fieldGoalOption = foul.Yards == 15 && goodFieldGoal && rules.FgFoulOption == 1;
  if (fieldGoalOption) pen.KickoffPenaltyYards = 15;
  if (pen.PenaltyToKickoff == 1) {
    pen.PenaltyAddedToPlay = "N";
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyDeclineAdvised = "N";
    pen.PenaltyOnPlay = "N";
    pen.PenaltyLossOfDown = "N";
  } else if (!fieldGoalOption) {
    foul.Yards = HalfTheDistance(w, foul);
  }
  pen.PenaltyYards = static_cast<int>(foul.Yards);

  const long gain = play.YardsGained;
  if (base == "Pass Interference") {
    if (gain < foul.Yards) pen.PenaltyMustAccept = "Y";
    // The completion already earned the first down and at least the foul's yards, so the automatic
    // one is dropped and declining advised.
    if (play.PassResultCode == "C" && gain > play.YardsToGo && gain >= foul.Yards) {
      pen.PenaltyAutoFirstDown = "N";
      pen.PenaltyDeclineAdvised = "Y";
    }
  }
  if (base == "Holding") {
    if (gain < foul.Yards || gain < play.YardsToGo) {
      pen.PenaltyMustAccept = "Y";
      pen.PenaltyDeclineAdvised = "Y";
    }
    if (gain >= play.YardsToGo && gain >= foul.Yards) pen.PenaltyDeclineAdvised = "Y";
  }
  const bool computerOffence = w.sides[off].SideCoachType == "C" || w.game.ComputerBothOffenses == "Y";
  if (goodFieldGoal && computerOffence && w.coach.GameSecondsLeft > 60) pen.PenaltyDeclineAdvised = "Y";
  if (pen.PenaltyAddedToPlay == "Y" && !goodFieldGoal) pen.PenaltyMustAccept = "Y";

  const bool offsetting = pen.OffsettingPenalties == "Y";
  if (computerOffence && !offsetting) OffenceChooses(w, foul);
  // Runs after the computer's choice and for human offences too, so its rules on touchdowns and
  // turnovers have the last word.
  SettleForEveryFoul(w);
  // Offsetting fouls come after both choice steps so that nothing there survives: no yards, no
  // score and no first down.
  if (offsetting) {
    foul.Name = "Offsetting Penalties";
    pen.PenaltyYards = 0;
    pen.PenaltyDecision = "A";
    pen.PenaltyMustAccept = "Y";
    pen.PenaltyDeclineAdvised = "N";
    pen.PenaltyOnPlay = "N";
    play.TouchdownFlag = "N";
    pen.StatsPending = "N";
    pen.PenaltyLossOfDown = "N";
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyAddedToPlay = "N";
    pen.PenaltyCallText = foul.Name;
  }
  if (pen.PenaltyToKickoff == 1) pen.PenaltyMustAccept = "Y";
  if (pen.PenaltyMustAccept == "Y") pen.PenaltyOnPlay = "Y";
  pen.PenaltyName = offsetting ? foul.Name : foul.Name + "-" + pen.PenaltyPlayerName;
  // Must precede ApplyOutcome, which reads the decision, so that a choice made in the dialog still
  // counts.
  ShowRefereeDialog(w);
  if (!offsetting) ApplyOutcome(w, foul);
}

}  // namespace tf
