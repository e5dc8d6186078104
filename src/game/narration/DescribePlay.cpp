// The play description builder: the one entry point of a play's announcer lines. It draws
// the play's phrases and names, tells the pre-snap scene, hands the play to the describer of
// its kind and closes with the play's ending and context remarks.

#include <vector>

#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

const std::string& Qb(const World& w) { return w.narration.QuarterbackName; }
std::string SlotName(const World& w, int slot) { return OffName(w, OffenseSlotPlayer(w, slot)); }

// A. A spike: the hurry-up line and the spike, nothing else.
void DescribeSpike(World& w) {
  // A spike returns from DescribePlay before SetNarrationNames is called, so this routine fills
  // PasserName itself from slot 6 before the spike line reads it.
  AdvanceLine(w);
  DescribeHurryUp(w);
  w.narration.PasserName = SlotName(w, 6);
  const long r = Draw(w, 10);
  AppendLine(w, w.narration.PasserName, r == 1 ? " spikes it" : " spikes the ball");
}

// B2. Which kinds of defenders blitz.
void SetBlitzFlags(World& w) {
  PlayState& p = w.play;
  // Both flags start from "N" on each call, so a flag from the play before cannot carry over.
  // DescribeBlitz reads them for its safety and corner lines, so this has to run before the
  // pre-snap scene.
  p.SafetyBlitz = "N";
  p.CornerBlitz = "N";
  for (int slot = 4; slot <= 11; ++slot) {
    const int d = DefenseSlotPlayer(w, slot);
    // An empty slot gives player 0, which is dropped here before it is used as an index into
    // Blitzing.
    if (d == 0 || p.Blitzing[d] != 1) continue;
    const ShortCode pos = DefenseSlotPosition(w, p.CurrentFormationIndex, slot);
    if (pos == "S") p.SafetyBlitz = "Y";
    if (pos == "CB") p.CornerBlitz = "Y";
  }
}

// C1.2: linemen and defenders reporting as eligible at a tight end's slot.
void DescribeEligibleLinemen(World& w) {
  // The remark belongs to seasons after 1959: a team header of 1959 says nothing, one of 1960 goes
  // on to the slots.
  if (w.sides[w.play.OffenseSide].SideTeamHeader.SeasonYear.Get() <= 1959) return;
  for (int slot = 3; slot <= 5; ++slot) {
    if (OffenseSlotPosition(w, slot) != "TE") continue;
    const int p = OffenseSlotPlayer(w, slot);
    const PlayerRecord& rec = PlayerOf(w, w.play.OffenseSide, p);
    const std::string off = rec.OffPosition.Get();
    const std::string def = rec.DefPosition.Get();
    const bool lineman = IsOneOf(off, {"T", "G", "C", "OL", "C-T", "C-G"}) ||
                         IsOneOf(def, {"DL", "DE", "DT", "OLB", "LB", "ILB", "DE-LB"});
    const bool receiver = IsOneOf(off, {"TE", "WR", "TE-WR", "RB", "RB-WR"});
    // A receiving position on offence outweighs a lineman's position on defence. A player listed
    // "TE" on offence and "DE" on defence stays silent at the tight end slot, while one listed "T"
    // is announced.
    if (p == 0 || !lineman || receiver) continue;
    const long r = Draw(w, 10);
    AppendLine(w, OffName(w, p), r <= 2 ? " is eligible" : r <= 4 ? " is an eligible receiver" : " is reporting as eligible");
  }
}

// The two arrays run in parallel: flags[i] set to 1 means that players[i] has split out. The
// caller's slotText is used for draws of 8 and up, so backs and tight ends share the other
// wordings and differ in that one.
void DescribeSplitWide(World& w, const Arr<int, 1, 3>& flags, const Arr<int, 1, 3>& players, const char* slotText) {
  for (int i = 1; i <= 3; ++i) {
    if (flags[i] != 1) continue;
    const long r = Draw(w, 10);
    const char* word = r <= 3 ? " split outside" : r <= 5 ? " split out wide" : r == 6 ? " lines up outside" : r == 7 ? " split wide" : slotText;
    AppendLine(w, OffName(w, players[i]), word);
  }
}

// Shared by the ordinary audible in DescribePreSnapRemarks and the free-play audible in
// DescribePreSnapFoul. The label line is stored after the append, so that AudibleLabelLine holds
// the number of the audible's own line.
void DescribeAudibleLine(World& w) {
  const long r = Draw(w, 10);
  const char* word = r == 1 ? " calling an audible" : r <= 4 ? " changing the play" : r == 5 ? " making changes at the line" : " calling an audible";
  AppendLine(w, SlotName(w, SnapTakerSlot(w)), word);
  w.narration.AudibleLabelLine = w.narration.PbpLineCount;
}

// C1.3: the remarks before the snap, each tested in this order.
void DescribePreSnapRemarks(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const std::string city = OffenseCity(w);
  const std::string qb = Qb(w);

  // Both kick results must be blank, so a hard count is not told on a play that already carries a
  // kick or field goal result.
  if (p.HardCount == 1 && Trim(w.kick.KickResult.Text()).empty() && Trim(w.kick.FieldGoalResult.Text()).empty()) {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? qb + " trying to draw them offside" : r == 2 ? qb + " using a hard count" : r == 3 ? "hard count from " + qb
                  : r == 4 ? qb + " with the hard count" : qb + " with a hard count");
  }
  const bool iDraw = Draw(w, 5) == 1;
  if (FormationBacks(w) == 2 && p.SpecialFormation == 1 && iDraw) AppendLine(w, Draw(w, 10) <= 2 ? "from the I" : "I formation");
  if (FormationReceivers(w) == 3 && (p.SpecialFormation == 2 || p.SpecialFormation == 3))
    AppendLine(w, p.SpecialFormation == 2 ? "trips left" : "trips right");
  const bool wingDraw = Draw(w, 5) == 1;
  // After 1935 the single wing is named whenever it is used. For 1935 and earlier it is named on a
  // draw of 1 out of 5.
  if (p.SpecialFormation == 7 && (w.sides[p.OffenseSide].SideTeamHeader.SeasonYear.Get() > 1935 || wingDraw))
    AppendLine(w, "single wing formation");
  if (p.SpecialFormation == 5 || p.SpecialFormation == 6) AppendLine(w, SlotName(w, SnapTakerSlot(w)), " behind center");
  DescribeSplitWide(w, p.RbWideFlags, p.RbWidePlayers, " in the slot");
  DescribeSplitWide(w, p.TeWideFlags, p.TeWidePlayers, " out wide");
  if (p.OffenseTempo == 1) {
    AdvanceLine(w);
    DescribeHurryUp(w);
  }
  // A kneel-down or a NO-PLAY call gets neither the no-huddle remark nor the slow-tempo remark
  // further down.
  const bool huddleCall = call != "NO-PLAY" && call != "QBKNEEL";
  if (p.NoHuddle == "Y" && huddleCall) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? city + " going without a huddle" : r == 3 ? "no huddle for " + city : r <= 5 ? "working without a huddle"
                  : r == 6 ? "no huddle" : r == 7 ? "quick to the line" : "no huddle offense");
  }
  if (p.OffenseTempo == 3 && huddleCall) {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? city + " taking their time" : r == 2 ? city + " working slowly" : r == 3 ? city + " in no hurry"
                  : r == 4 ? qb + " taking his time" : r == 5 ? qb + " working very slowly" : r == 6 ? qb + " slow to the line" : Phrase(w, 35));
  }
  // These three formations are announced by their own lines above, so the shotgun and pistol
  // remarks are held back for them.
  const bool directSnap = p.SpecialFormation == 5 || p.SpecialFormation == 6 || p.SpecialFormation == 7;
  // ShotgunSaid limits the shotgun remark to once a drive; the drive's first play, with DrivePlays
  // at 0, clears it.
  if (w.game.DrivePlays == 0) n.ShotgunSaid = 0;
  if (p.ShotgunFlag == "Y" && n.ShotgunSaid != 1 && !directSnap) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "shotgun" : r <= 4 ? "shotgun formation" : r <= 6 ? qb + " from the shotgun" : r <= 8 ? qb + " in the shotgun" : Phrase(w, 36));
  }
  // The mark is set even when a direct-snap formation kept the remark silent, so the shotgun is
  // then not mentioned on later plays of that drive either.
  if (p.ShotgunFlag == "Y") n.ShotgunSaid = 1;
  if (p.PistolFlag == 1 && !directSnap) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "pistol formation" : r == 4 ? qb + " in a pistol formation" : qb + " from the pistol");
  }
  if (p.MotionOn == "Y") AppendLine(w, Phrase(w, 37));
  // A fake needs BlitzOption 2 and no blitzers at all. With blitzers present, DescribeBlitz does
  // the telling instead.
  if (p.BlitzOption == 2 && p.BlitzerCount == 0) AppendLine(w, DefenseCity(w), Draw(w, 10) <= 3 ? " faking blitz" : " showing blitz");
  if (p.RunSupportOn == 1) {
    const long r = Draw(w, 10);
    AppendLine(w, DefName(w, DefenseSlotPlayer(w, p.FreeSafetyLineupSlot)), r <= 3 ? " in run support" : r <= 6 ? " up in the box" : " in the box");
  }
  const LongCode& defCall = w.game.DefensiveCall;
  // Drawn whatever the defensive call is. With a prevent call, a draw of 9 or 10 gives the remark,
  // about one play in five.
  const long preventR = Draw(w, 10);
  if (defCall == "PREVENT" && preventR >= 9) AppendLine(w, Draw(w, 10) <= 3 ? DefenseCity(w) + " in a prevent" : "prevent defense");
  if (defCall == "GOALLINE") {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 3 ? "stacked line" : r <= 5 ? DefenseCity(w) + " stacked the line" : "goal line defense");
    // The goal line defence is called risky when the offence is still far out. With a draw of 10
    // the ball must be more than 50 yards from the goal. The score must also be within 19 points
    // either way, and the remark is dropped in the last 600 seconds of the fourth quarter.
    const bool deep = p.YardsToGoal > 40 + Draw(w, 30);
    const int diff = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
    if (deep && (w.game.QuarterSecondsLeft > 600 || p.Quarter < 4) && std::abs(diff) < 20) {
      const long r2 = Draw(w, 10);
      AppendLine(w, r2 <= 3 ? "very risky defense" : r2 == 4 ? "gutsy defense here" : "pretty risky defense here!");
    }
  }
  // On a possible free play the audible waits for DescribePreSnapFoul, which tells it after the
  // jump. Without the first test it would be told twice.
  if (p.PossibleFreePlay != 1 && p.AudibleTriggered == 1 && p.AudibleCalled == 1) DescribeAudibleLine(w);

  // The keyed runner: a back the defence watches once he has carried a good deal.
  n.KeyedRunnerSaid = 0;
  const bool keyDraw = Draw(w, 3) == 1;
  const int keyed = p.KeyedRunner;
  // Slot 6 is the passer's slot, so a keyed quarterback does not get the remark about a watched
  // runner.
  const bool notQb = keyed != OffenseSlotPlayer(w, 6);
  // The bar moves with the draw: a draw of 3 asks for at least 8 rushing attempts.
  const bool busy = StatsOf(w, p.OffenseSide, keyed, 3).RushAttempts.Get() >= Draw(w, 10) + 5;
  const StatLine& real = StatsOf(w, p.OffenseSide, keyed, 1);
  // The 0.1 keeps the division defined for a player with no games. The average must beat a bar
  // between 10 and 20: with Uniform at 0.5 the bar is 15, and 160 attempts in 10 games, 160 / 10.1
  // = 15.8, passes it.
  const bool workhorse = real.RushAttempts.Get() / (real.Games.Get() + 0.1) > 10 + 10 * Uniform(w);
  if (keyed != 0 && keyDraw && notQb && busy && workhorse) {
    const long r = Draw(w, 10);
    const std::string s = OffName(w, keyed);
    AppendLine(w, r <= 2 ? "they're watching for " + s : r <= 4 ? "all eyes on " + s : "they're looking for " + s);
    n.KeyedRunnerSaid = 1;
  }

  const bool doubleDraw = Draw(w, 2) == 1;
  bool anyDoubled = false;
  for (int i = 1; i <= 5; ++i) anyDoubled = anyDoubled || p.DoubleCoveredReceivers[i] > 0;
  if (p.CoverageDepth == "TIGHT" && doubleDraw && anyDoubled) {
    for (int i = 1; i <= 5; ++i) {
      // The list may have gaps, so empty entries are skipped rather than ending the loop. The
      // wording is drawn anew for each doubled receiver.
      if (p.DoubleCoveredReceivers[i] <= 0) continue;
      const std::string s = OffName(w, p.DoubleCoveredReceivers[i]);
      const long r = Draw(w, 10);
      AppendLine(w, r <= 2 ? s + " faces a double at the line" : r <= 4 ? "doubling " + s + " at the line" : s + " is doubled at the line");
    }
  }

  const bool signals = Draw(w, 5) == 1;
  if (signals && p.AudibleTriggered == 0 && p.AudibleCalled == 0) {
    AppendLine(w, qb, " ", Phrase(w, 39));
    // The drawn phrase has unknown length, so the finished line is measured. Above 40 characters,
    // or on an even chance, a short fixed wording takes its place.
    const bool longLine = CurrentLineView(w).size() > 40;
    const bool plain = Draw(w, 2) == 1;
    if (longLine || plain) WriteLine(w, qb, Draw(w, 10) <= 3 ? " calling signals" : " at the line");
  }
}

// C1.6: the drive so far, in plays, yards and time.
void DescribeDriveSummary(World& w) {
  const GameState& g = w.game;
  const bool draw = Draw(w, 3) == 1;
  // With a draw of 2 the drive needs at least 8 plays. The summary also needs 40 yards and no more
  // than 4 lines told so far, which keeps it out of an already crowded scene.
  const bool longDrive = g.DrivePlays > 5 + Draw(w, 5);
  if (!(draw && longDrive && g.DriveYards >= 40 && w.narration.PbpLineCount <= 4)) return;
  const std::string plays = Num(g.DrivePlays);
  const std::string yards = Num(g.DriveYards);
  AppendLine(w, Draw(w, 10) <= 3 ? plays + " play " + yards + " yard drive" : "current drive: " + plays + " plays, " + yards + " yards");
  const std::string time = ClockText(g.DriveSeconds);
  AppendLine(w, Draw(w, 10) <= 3 ? "they've used " + time + " on the clock" : time + " off the clock");
}

// C1.9 and C1.10: a foul before the snap.
void DescribePreSnapFoul(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  const bool preSnap = phase == "OFFPRE" || phase == "DEFPRE";
  if (preSnap && p.OffensivePlayCall != "DELAY") {
    // A defensive foul gets the jump line in every case. An offensive one gets it unless
    // HardCountTakeDelay is 1.
    if (phase == "DEFPRE" || p.HardCountTakeDelay != 1) {
      n.JumpNarrated = 1;
      const long r = Draw(w, 10);
      AppendLine(w, r == 1 ? "somebody jumped" : r == 2 ? "movement up front" : r <= 5 ? "some movement up front" : "someone jumped");
      // Stored right after the append, so the flag label belongs to the jump line and not to the
      // extra remarks that may follow.
      n.FlagLabelLine = n.PbpLineCount;
    }
    const long r = Draw(w, 10);
    if (r == 1 && phase == "DEFPRE") {
      if (Draw(w, 2) == 1) WriteLine(w, DefenseCity(w), " jumped");
      const std::string qb = SlotName(w, 6);
      AppendLine(w, "free play for ", qb);
      AppendLine(w, "but they whistled the play dead");
      if (Draw(w, 2) == 1) AppendLine(w, qb, " is not happy with the whistle!");
    } else if (r == 1) {
      if (Draw(w, 10) == 10) {
        AppendLine(w, "fingers pointing across the line");
      } else {
        // The side that did not foul does the pointing: on "OFFPRE" the defence points at the
        // offence, on "DEFPRE" the reverse.
        const bool defencePoints = phase == "OFFPRE";
        const std::string pointing = defencePoints ? DefenseCity(w) : OffenseCity(w);
        const std::string at = defencePoints ? OffenseCity(w) : DefenseCity(w);
        AppendLine(w, pointing, " pointing at ", at);
      }
    }
  }
  if (p.PossibleFreePlay == 1 || w.penalty.PlayFoulKind == "ENCROACHMENT") {
    n.JumpNarrated = 1;
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? DefenseCity(w) + " jumped" : r == 3 ? "movement up front" : r <= 6 ? "some movement up front" : "someone jumped");
    n.FlagLabelLine = n.PbpLineCount;
    // The free play for the passer is mentioned on pass plays from the shotgun or pistol; a run,
    // or a snap from under center, gets the jump line alone.
    if (p.PlayCategory == 2 && (p.ShotgunFlag == "Y" || p.PistolFlag == 1)) AppendLine(w, "possible free play for ", SlotName(w, 6));
    if (p.PossibleFreePlay == 1 && p.AudibleTriggered == 1 && p.AudibleCalled == 1) DescribeAudibleLine(w);
  }
}

// The best blocking back of slots 1..5 for a blitz pick-up: a back not split wide and not
// the ball carrier.
int BlitzPickupBack(const World& w) {
  const PlayState& p = w.play;
  int best = 0;
  // Starting at -1 lets a back with a PassBlock of 0 still be chosen. The comparison below is
  // strict, so on equal ratings the lower slot wins: ratings 60 and 60 in slots 1 and 2 give slot
  // 1.
  int bestRating = -1;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OffenseSlotPosition(w, slot) != "RB") continue;
    const int b = OffenseSlotPlayer(w, slot);
    if (b == 0 || b == p.BallCarrier) continue;
    bool wide = false;
    for (int i = 1; i <= 3; ++i) wide = wide || (p.RbWideFlags[i] == 1 && p.RbWidePlayers[i] == b);
    if (wide) continue;
    const int rating = ExtrasOf(w, p.OffenseSide, b).PassBlock;
    if (rating > bestRating) {
      best = b;
      bestRating = rating;
    }
  }
  // The result is 0 when no back qualifies; DescribeBlitz then credits the offence's city with the
  // block.
  return best;
}

// C4: the blitz and how it is picked up.
void DescribeBlitz(World& w) {
  const PlayState& p = w.play;
  if (p.BlitzerCount <= 0) return;
  std::vector<std::string> names;
  for (int slot = 4; slot <= 11; ++slot) {
    const int d = DefenseSlotPlayer(w, slot);
    // At most four names are collected. Counts of three and more are told by number, so the lines
    // below use no more than the first two.
    if (d != 0 && p.Blitzing[d] == 1 && names.size() < 4) names.push_back(DefName(w, d));
  }
  const bool showing = Draw(w, 3) == 1;
  if (showing && p.BlitzOption == 0) AppendLine(w, DefenseCity(w), " showing blitz");
  std::string word = "blitzing";
  if (p.BlitzOption == 1) {
    const long r = Draw(w, 10);
    word = r == 1 ? "blitzing late" : r <= 3 ? "with a delayed blitz" : "on the delayed blitz";
  }
  const int count = p.BlitzerCount;
  const std::string c = Num(count);
  // The count and the Blitzing flags are separate values, so the list can be shorter than the
  // count. The lambda then yields an empty name instead of reading past the end.
  auto name = [&](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
  if (count == 1) {
    AppendLine(w, name(0), " ", word);
  } else if (count == 2) {
    const std::string joined = name(0) + " and " + name(1);
    // Two names that together pass 31 characters get a line of their own. Names of 14 and 14 plus
    // " and " make 33 and are split; 13 and 13 make 31 and stay together.
    if (joined.size() > 31) {
      AppendLine(w, joined);
      AppendLine(w, word);
    } else {
      AppendLine(w, joined, " ", word);
    }
  } else if (count <= 4) {
    const long r = Draw(w, 10);
    AppendLine(w, r <= 2 ? "here comes the blitz" : r == 3 ? "here they come" : r == 4 ? c + " on the blitz" : r <= 7 ? "blitzing " + c : "they're blitzing " + c);
  } else {
    const long r = Draw(w, 10);
    AppendLine(w, r == 1 ? "All out BLITZ!" : r == 2 ? "here comes the blitz" : r == 3 ? "here they come!" : r == 4 ? "they're blitzing the farm!"
                  : r == 5 ? c + " on the blitz!" : r <= 7 ? "blitzing " + c + "!" : "they're blitzing " + c + "!");
  }
  if (count == 1) {
    if (p.SafetyBlitz == "Y") WriteLine(w, "safety blitz!");
    if (p.CornerBlitz == "Y") WriteLine(w, "corner blitz!");
  }
  if (p.PlayCategory != 2) return;
  const long r = Draw(w, 10);
  // The pick-up is told after the fact from the pass result: for "C" in nine draws of ten, for "X"
  // in two of ten, and for other results not at all.
  const bool told = (p.PassResultCode == "C" && r <= 9) || (p.PassResultCode == "X" && r <= 2);
  if (!told) return;
  const bool useBack = Draw(w, 3) <= 2;
  const int back = BlitzPickupBack(w);
  const std::string blocker = useBack && back != 0 ? OffName(w, back) : OffenseCity(w);
  const long r2 = Draw(w, 10);
  AppendLine(w, r2 <= 2 ? "picked up by " + blocker : r2 <= 4 ? blocker + " picks him up" : r2 == 5 ? blocker + " got him"
                : r2 <= 7 ? "blocked by " + blocker : blocker + " picks it up");
  // Praise for the whole line replaces the single blocker when no back was found or more than one
  // man came. One blitzer met by a back keeps the line that credits the blocker.
  if (back == 0 || count > 1) {
    const long r3 = Draw(w, 10);
    const std::string city = OffenseCity(w);
    std::string line = r3 == 1 ? "they pick it up well" : r3 <= 3 ? "well blocked" : r3 <= 5 ? "well blocked by " + city
                       : r3 <= 7 ? city + " blocks it well" : "they pick it up";
    if (count > 4) line += "!";
    WriteLine(w, line);
  }
}

}  // namespace

// C5: a bad snap, likelier from the shotgun on a completed pass.
void DescribeBadSnapChance(World& w) {
  const PlayState& p = w.play;
  const bool shotgun = p.ShotgunFlag == "Y";
  // The value is the N of a one-in-N chance, so a larger number makes a bad snap rarer. From the
  // shotgun with BadSnapOdds at 100, "C" raises it to 200, while "K" lowers it to 30, and a fumble
  // on that play halves it to 15. The floor of 10 caps the chance at one in ten.
  double odds = w.kick.BadSnapOdds;
  if (shotgun && p.PlayCategory == 2) {
    const ShortCode& r = p.PassResultCode;
    if (r == "C") odds *= 2;
    if (r == "X") odds *= 1.1;
    if (r == "I") odds *= 0.6;
    if (r == "K") odds *= 0.3;
    if (p.FumbleFlag != "N") odds *= 0.5;
  }
  if (odds < 10) odds = 10;
  const bool snapped = Draw(w, CInt(odds)) == 1;
  // The snap draw is already spent by now, so plays that cannot have a bad snap use it up as well.
  // A BADSNAP call is left out because the bad snap is the play itself there.
  if (!((p.PlayCategory == 1 || p.PlayCategory == 2) && p.OffensivePlayCall != "BADSNAP" && snapped)) return;
  AppendLine(w, Phrase(w, 147));
  // Over the passer's head the recovery is told at once, and the closing phrase (its default
  // text is that same line) is not told again.
  if (shotgun && Draw(w, 3) == 1) {
    WriteLine(w, "snapped over the head of ", SlotName(w, 6), "!");
    AppendLine(w, "but he's got it");
    return;
  }
  if (!shotgun) WriteLine(w, "bad snap");
  AppendLine(w, Phrase(w, 161));
}

namespace {

// E3: a fumble that the whistle takes back, one play in 5000.
void DescribePhantomFumble(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const bool drawn = Draw(w, 5000) == 1;
  // The phantom fumble must leave the real result untouched, so it needs a play that stayed in
  // bounds, gained or lost yards, and had neither a touchdown nor a real fumble.
  const bool allowed = p.RanOutOfBounds != "Y" && p.TouchdownFlag != "Y" && p.FumbleFlag == "N" && p.YardsGained != 0;
  if (!(drawn && allowed)) return;
  // Adding a draw of 1 to 8 to 3 gives slots 4 to 11, the same range the blitz routines scan.
  const std::string defender = DefName(w, DefenseSlotPlayer(w, 3 + static_cast<int>(Draw(w, 8))));
  AppendLine(w, "fumble!");
  if (DisplayOn(w)) SetCrowdReaction(w);
  n.FumbleLabelLine = n.PbpLineCount;
  AppendLine(w, "recovered by ", defender);
  SetLineTeam(w, n.PbpLineCount, 1);
  const long r = Draw(w, 10);
  AppendLine(w, r == 1 ? "he'll score!" : r == 2 ? "return of " + Num(Draw(w, 7)) : "no return");
  SetLineTeam(w, n.PbpLineCount, 1);
  AppendLine(w, "wait a minute");
  SetLineTeam(w, n.PbpLineCount, 1);
  AppendLine(w, Draw(w, 10) <= 3 ? "the whistle blew!" : "the refs didn't see it!");
  n.SnapLineIndex = n.PbpLineCount;
  AppendLine(w, "no fumble!");
  // The recovery lines were marked for team 1; the last line goes back to 0 once the fumble is
  // taken back.
  SetLineTeam(w, n.PbpLineCount, 0);
}

bool InPreSnapParagraph(const World& w) {
  const LongCode& s = w.game.GameSituation;
  return !IsOneOf(s, "FIELDGOAL", "FIELDGOALRETURN", "PUNTRETURN", "KICKOFF", "KICKRETURN") && w.play.PlayCategory < 5;
}

// C. The scene before the snap. Returns false when a foul before the snap ends the
// description.
bool DescribePreSnapScene(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  // Trick kicks and fakes skip the whole scene, foul and blitz included, and go straight to the
  // bad-snap chance.
  const bool trick = IsOneOf(call, "FUMBLEPUNT", "FUMBLEPUNT-RUN", "FUMBLE-FG", "BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN") ||
                     StartsWith(p.CalledPlayCode, "FAKE");
  const ShortCode& phase = w.penalty.PenaltyPhase;
  const bool preSnapFoul = phase == "OFFPRE" || phase == "DEFPRE";
  if (!trick) {
    // Both measurement phrases are stored in the narration state here, before any scene text, and
    // not written at this point.
    n.MeasurePhrase = Phrase(w, 157);
    n.MeasureMadePhrase = Phrase(w, 160);
    if (w.kick.KickoffTouchback != "Y") {
      if (!ShortPbp(w)) {
        DescribePreSnap(w);
        if (call != "QBKNEEL") {
          DescribeEligibleLinemen(w);
          DescribePreSnapRemarks(w);
          const bool snapCount = Draw(w, 3) == 1;
          if (snapCount || p.HardCount == 1) SetLineSound(w, n.PbpLineCount, 11);
          const bool conditions = Draw(w, 3) == 1;
          if (conditions && w.game.DrivePlays == 0 && p.PlayCategory < 3) DescribeGameConditions(w);
          DescribeDriveSummary(w);
          // Kicks leave here, so for them the foul, blitz and bad-snap steps below are not
          // reached.
          if (p.PlayCategory > 2) return true;
          const bool clockDraw = Draw(w, 3) == 1;
          const bool manyPlays = w.game.DrivePlays >= 4 + Draw(w, 3);
          const bool longTime = w.game.DriveSeconds > 350 + Draw(w, 200);
          if (clockDraw && manyPlays && longTime) AppendLine(w, Phrase(w, 129));
          DescribePreSnapFoul(w);
        }
      } else if (preSnapFoul) {
        AppendLine(w, "somebody jumped");
      }
      if (call != "QBKNEEL" || ShortPbp(w)) {
        // False makes DescribePlay return at once, with no play, ending or context lines. In the
        // full narration a kneel-down does not enter this block, so it goes on even with a foul
        // phase set.
        if (preSnapFoul) return false;
        n.KickLineIndex = n.PbpLineCount;
        if (!ShortPbp(w)) DescribeBlitz(w);
      }
    }
  }
  DescribeBadSnapChance(w);
  return true;
}

// D. The play itself by its kind.
void DescribePlayItself(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  const bool vertical = w.program.BBsetup.FieldLayout != 0;
  switch (p.PlayCategory) {
    case 1:
      // A loss of yards without a fumble cannot score. The flag is corrected in the play state
      // itself, so DescribeRun and the later ending and context steps all see the same answer.
      if (p.FumbleFlag == "N" && p.YardsGained < 0) p.TouchdownFlag = "N";
      DescribeRun(w);
      n.SnapLineIndex = n.PbpLineCount;
      break;
    case 2:
      if (p.FumbleFlag == "N" && p.PassResultCode != "I" && p.YardsGained < 0) p.TouchdownFlag = "N";
      DescribePassPlay(w);
      if (p.TouchdownFlag != "Y" && vertical && (p.PassResultCode == "X" || p.PassResultCode == "I"))
        SetLineSound(w, n.PbpLineCount, 8);
      // An "X" pass leaves the index at 0 instead of pointing at a line.
      n.SnapLineIndex = p.PassResultCode == "X" ? 0 : n.PbpLineCount;
      break;
    case 4:
      DescribeFieldGoal(w);
      break;
    case 5:
      DescribeKickoff(w);
      // A kickoff shares the sound rule of kind 3, which has no describer call of its own here.
      [[fallthrough]];
    case 3:
      if (p.TouchdownFlag != "Y" && vertical) SetLineSound(w, n.PbpLineCount, 8);
      break;
    default:
      break;
  }
}

// E. How a run or a completed pass ends.
void DescribeRunOrPassEnding(World& w) {
  PlayState& p = w.play;
  const LongCode& s = w.game.GameSituation;
  if (s == "KICKOFF" || s == "KICKRETURN") return;
  if (p.PlayCategory != 1 && p.PlayCategory != 2) return;
  if (p.PassResultCode == "X" || p.PassResultCode == "I") return;
  // A fumble, a touchdown or a gain that reaches the goal overrides a step out of bounds: 12 yards
  // gained from 12 out clears the flag. This must come before the out-of-bounds line and the
  // phantom fumble, which both read it.
  if (p.FumbleFlag != "N" || p.TouchdownFlag == "Y" || p.YardsGained >= p.YardsToGoal) p.RanOutOfBounds = "N";
  if (p.RanOutOfBounds == "Y") DescribeOutOfBounds(w);
  if (w.narration.PitchFumbleFlag != "Y") DescribePlayEnd(w);
  DescribePhantomFumble(w);
}

}  // namespace

void DescribePlay(World& w) {
  PlayState& p = w.play;
  if (p.OffensivePlayCall == "SPIKE") {
    DescribeSpike(w);
    return;
  }
  // The order matters: blitz flags and names are set before any scene line uses them, and phrases
  // are drawn before the describers run.
  DescribeCriticalSituation(w);
  SetBlitzFlags(w);
  SetNarrationNames(w);
  // The margin is seen from the offence: 14 against 21 gives -7.
  w.game.ScoreMargin = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
  DrawPlayPhrases(w);
  const ShortCode& tryKind = w.kick.TryForTwo;
  if (tryKind == "TRYONE" || tryKind == "TRYTWO") {
    DescribeTwoPointTry(w);
  } else {
    // When the play has no pre-snap paragraph, the scene is not run and the play is still
    // described; a false result from the scene ends everything here.
    if (InPreSnapParagraph(w) && !DescribePreSnapScene(w)) return;
    DescribePlayItself(w);
    DescribeRunOrPassEnding(w);
  }
  DescribePlayContext(w);
}

}  // namespace tf
