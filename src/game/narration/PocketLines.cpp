// The passer before the throw: time in the pocket, the rush and a chasing rusher, a scramble,
// and a passer who cannot find an open man.

#include "game/finders/Finders.h"
#include "game/narration/NarrationInternal.h"

namespace tf {

namespace {

using namespace narr;

// An index of 0 means no passer and fails at once, so it can't match a slot that also holds 0. The
// pocket phrases depend on this test: a passer from any other slot gets wording that doesn't place
// him in the pocket.
bool FormationQuarterbackThrows(const World& w) {
  return w.play.QuarterbackIndex != 0 && w.play.QuarterbackIndex == OffenseSlotPlayer(w, 6);
}

// Rushing attempts per game × 16 of the passer's real-life season.
double Mobility(const World& w) {
  const StatLine& real = StatsOf(w, w.play.OffenseSide, w.play.QuarterbackIndex, 1);
  // The 0.1 keeps the division defined for a passer with no games and barely moves the rest: 48
  // attempts in 16 games give 48 / 16.1 * 16, about 47.7.
  return real.RushAttempts.Get() / (real.Games.Get() + 0.1) * 16;
}

// An optional scramble line: more likely when the passer extends the play.
bool ExtendedOrLucky(World& w, long n) {
  // The first draw is taken only when there are scramble yards, the second in either case. With
  // even draws from 1 to n and n = 10, an extended play passes 1/15 + 14/15 * 1/10 of the time,
  // about 16%, against 10% otherwise.
  const bool extended = w.play.ScrambleYards > 0 && Draw(w, 15) == 1;
  const bool lucky = Draw(w, n) == 1;
  return extended || lucky;
}

}  // namespace

void DescribeTimeToThrow(World& w) {
  if (ShortPbp(w)) return;
  const PlayState& p = w.play;
  const std::string& passer = w.narration.PasserName;
  // Chosen once, against the line as it stands before the switch adds to it. The test for "he"
  // further down relies on this same value, so don't recompute it in between.
  const std::string P = PasserReference(w, LineView(w, w.narration.PbpLineCount));
  switch (Draw(w, 10)) {
    case 1: AppendLine(w, "he has time"); break;
    case 2: AppendLine(w, "good protection"); break;
    case 3: AppendLine(w, P, " with time"); break;
    case 4: AppendLine(w, P, " with lots of time"); break;
    case 5: AppendLine(w, P, " has time"); break;
    case 6: {
      // Drawn before the passer is checked, so the number of draws used here doesn't depend on who
      // throws.
      const bool named = Draw(w, 2) == 1;
      AppendLine(w, FormationQuarterbackThrows(w) && named ? "good pocket for " + passer : "good pocket");
      break;
    }
    case 7: AppendLine(w, passer, " looks left"); break;
    case 8: AppendLine(w, passer, " looks right"); break;
    case 9: AppendLine(w, passer, " looks around"); break;
    default: AppendLine(w, Phrase(w, 28)); break;
  }
  if (P == "he") {
    const long d = Draw(w, 10);
    WriteLine(w, d == 1 ? std::string("he has time") : d <= 3 ? std::string("he has good protection") : d <= 5 ? std::string("good pocket")
                 : d == 6 ? std::string("lots of time") : d == 7 ? std::string("he has time") : Phrase(w, 28));
  }
  const bool d5 = Draw(w, 5) == 1;
  // The bar is 11 to 20 air yards: a throw of 20 or more passes whenever d5 holds, one of 10 or
  // less can't. The second draw is spent only when d5 holds.
  if (d5 && p.PassAirYards >= Draw(w, 10) + 10) WriteLine(w, P, Draw(w, 10) <= 2 ? " surveys the defense" : " scans the secondary");
  if (p.PassAirYards > 9 && Draw(w, 10) == 1) WriteLine(w, "waits in the pocket");
  const LongCode& call = p.OffensivePlayCall;
  const bool mobile = Mobility(w) > 2 + 3 * Uniform(w);
  const bool d3 = Draw(w, 3) == 1;
  // A planned rollout and the short and screen calls are left out, since leaving the pocket late
  // wouldn't fit them. The remaining plays still need the formation's quarterback, enough
  // real-life rushing and a one in three draw.
  if (p.QbRollout != "Y" && call != "SHORT" && call != "SCREEN" && FormationQuarterbackThrows(w) && mobile && d3) {
    const std::string before = LineText(w, w.narration.PbpLineCount - 1);
    // Leaves the name out when the preceding line already starts or ends with it, so the passer
    // isn't named twice running.
    const std::string N = StartsWith(before, passer) || EndsWith(before, passer) ? "" : passer + " ";
    const long d = Draw(w, 10);
    WriteLine(w, N, d <= 2 ? "is forced out of the pocket" : d <= 4 ? "steps up and rolls outside" : d <= 6 ? "rolls out of the pocket"
                      : "rolls out to buy some time");
    // Ends here so that no "waiting" or "looking" remark follows a passer who has just left the
    // pocket.
    return;
  }
  const bool rare = Draw(w, 50) == 1;
  const bool deepDraw = Draw(w, 10) == 1;
  // Either a 1 in 50 chance on any play that gets this far, or 1 in 10 on a completion of at least
  // 25 air yards.
  if (rare || (p.PassResultCode == "C" && p.PassAirYards >= 25 && deepDraw)) {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 3 ? Phrase(w, 72) : d == 4 ? "looking" : "waiting");
  }
}

void DescribePassRush(World& w) {
  if (ShortPbp(w)) return;
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // Trimmed in the play state itself, not in a copy, because the name is joined to other words
  // below and padding would show in the middle of a line.
  p.PassRusherName = RTrim(p.PassRusherName);
  const std::string city = DefenseCity(w);
  const bool coverDraw = Draw(w, 10) == 1;
  if (coverDraw && p.OffensivePlayCall != "SCREEN" && p.OffensivePlayCall != "SHORT") {
    const long d = Draw(w, 10);
    AppendLine(w, d <= 2 ? "good coverage by " + city : d == 3 ? "good downfield coverage" : "good coverage downfield");
  }
  switch (Draw(w, 10)) {
    case 1: AppendLine(w, "heavy rush"); break;
    case 2:
    case 3: AppendLine(w, "here comes the rush"); break;
    case 4: AppendLine(w, "under pressure"); break;
    case 5: AppendLine(w, "heavy rush by ", city); break;
    case 6: AppendLine(w, city, " applying pressure"); break;
    case 7: AppendLine(w, "good penetration by ", city); break;
    default: AppendLine(w, Phrase(w, 27)); break;
  }
  const int f = p.OffensiveFormation;
  // A formation outside 1 to 13 has no entry to read and counts as 0, which is below every bar in
  // the next test.
  const double block = f >= 1 && f <= 13 ? w.sides[p.OffenseSide].OffLineupPass[f] : 0;
  const bool d4 = Draw(w, 4) == 1;
  // The bar runs from 21 to 35, so a line rated 35 or more isn't criticised. One rated 28 is when
  // the draw is 9 or higher, 7 times in 15, once d4 has let the remark through.
  if (d4 && block < Draw(w, 15) + 20) {
    const std::string off = OffenseCity(w);
    const long d = Draw(w, 10);
    WriteLine(w, d <= 3 ? "the " + off + " line is getting pushed back" : d <= 5 ? "poor protection by the " + off + " line" : "not much blocking up front");
  }
  const bool chaseDraw = Draw(w, 3) == 1;
  // Only a hurried passer can be chased, and then one time in three. ChaseTold is set after this
  // exit, so it marks a chase that was really narrated.
  if (!(p.QuarterbackHurried == "Y" && chaseDraw)) return;
  n.ChaseTold = 1;
  if (Draw(w, 2) == 1) AdvanceLine(w);
  const std::string& rusher = p.PassRusherName;
  const std::string& passer = n.PasserName;
  switch (Draw(w, 10)) {
    case 1: WriteLine(w, Trim(Phrase(w, 141)), " ", rusher); break;
    case 2: WriteLine(w, rusher, " after ", passer); break;
    case 3: WriteLine(w, rusher, " in pursuit"); break;
    case 4: WriteLine(w, rusher, " giving chase"); break;
    case 5: WriteLine(w, rusher, " chasing ", passer); break;
    case 6: WriteLine(w, passer, " chased by ", rusher); break;
    default: WriteLine(w, rusher, " ", Trim(Phrase(w, 140))); break;
  }
  const bool d10 = Draw(w, 10) == 1;
  // Uniform is used up only when d10 holds. The more the passer ran in real life, the likelier he
  // is to get this line.
  if (d10 && Mobility(w) > 7 * Uniform(w)) WriteLine(w, Trim(Phrase(w, 2)), " ", rusher);
  const bool sackDraw = Draw(w, 5) == 1;
  // When the result is K, the escape is told only one time in five, as the sack still has to
  // follow; with any other result a chase always ends with him getting loose.
  if (p.PassResultCode != "K" || sackDraw) {
    switch (Draw(w, 10)) {
      case 1:
      case 2: AppendLine(w, passer, " got away!"); break;
      case 3: AppendLine(w, passer, " pushed ", rusher, " away!"); break;
      case 4: AppendLine(w, rusher, " lost him!"); break;
      case 5:
      case 6:
      case 7: AppendLine(w, passer, " shook him off!"); break;
      default: AppendLine(w, passer, " got away!"); break;
    }
  }
}

// Writes one opening remark, then tries several optional ones independently, so a scramble may get
// none of them or a run of them. Scramble yards raise the odds of each ExtendedOrLucky remark.
void DescribeScramble(World& w) {
  if (ShortPbp(w)) return;
  const PlayState& p = w.play;
  const std::string& passer = w.narration.PasserName;
  const bool formationQb = FormationQuarterbackThrows(w);
  switch (Draw(w, 10)) {
    case 1: {
      const std::string line = passer + " " + Phrase(w, 73);
      // The phrase varies in length, so a joined line of 30 characters or more gives way to the
      // short wording.
      AppendLine(w, line.size() < 30 ? line : passer + " scrambling");
      break;
    }
    case 2: AppendLine(w, passer, " on the run"); break;
    case 3: AppendLine(w, Phrase(w, 29)); break;
    case 4: AppendLine(w, formationQb ? passer + " leaving the pocket" : passer + " scrambling"); break;
    case 5:
    case 7: AppendLine(w, "scrambling"); break;
    case 6: AppendLine(w, formationQb ? "leaving the pocket" : passer + " scrambling"); break;
    default: AppendLine(w, passer, " scrambling"); break;
  }
  if (ExtendedOrLucky(w, 200)) {
    if (Draw(w, 2) == 1) {
      WriteLine(w, "scrambling right");
      AppendLine(w, "now left");
    } else {
      WriteLine(w, "scrambling left");
      AppendLine(w, "now right");
    }
  }
  if (ExtendedOrLucky(w, 25)) AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 46) : "he may run");
  if (ExtendedOrLucky(w, 10)) AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 30) : "still on his feet");
  if (ExtendedOrLucky(w, 10)) AppendLine(w, Draw(w, 10) <= 3 ? Phrase(w, 47) : "better get rid of it!");
  if (ExtendedOrLucky(w, 20)) {
    // Runs before the name is used; rusher refers to the play's own field and so shows whatever
    // that holds after this call.
    FindPressuringDefenders(w);
    const std::string& rusher = w.play.PassRusherName;
    WriteLine(w, Draw(w, 2) == 1 ? rusher + " " + Phrase(w, 49) : Phrase(w, 48) + " " + rusher);
    if (Draw(w, 2) == 1) AppendLine(w, Phrase(w, 30));
  }
  const StatLine& real = StatsOf(w, p.OffenseSide, p.QuarterbackIndex, 1);
  const bool d5 = Draw(w, 5) == 1;
  const bool gainDraw = Draw(w, 2) == 1;
  // The added 1 avoids dividing by zero and marks down small samples. For 300 yards on 49 attempts
  // the average is 300 / 50 = 6, which beats a bar of 5 but not one of 6; the 49 attempts then
  // pass the next test for draws up to 28 of 30.
  const bool runner = real.RushYards.Get() / (real.RushAttempts.Get() + 1.0) > Draw(w, 2) + 4;
  const bool many = real.RushAttempts.Get() > Draw(w, 30) + 20;
  if (d5 && (p.YardsGained > 5 || gainDraw) && runner && many) {
    const long d = Draw(w, 10);
    AppendLine(w, d == 1 ? "dangerous runner" : d == 2 ? "he can run" : "good runner");
  }
}

// Unlike the other describers here it doesn't test ShortPbp, so a caller that wants short
// narration has to decide before calling. The told flag is set on every call.
void DescribeNoOpenReceiver(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  n.NoOpenReceiverTold = 1;
  // Looks at the line before the count, where DescribeTimeToThrow looks at the line at the count.
  const std::string P = PasserReference(w, LineView(w, n.PbpLineCount - 1));
  const long d = Draw(w, 10);
  WriteLine(w, d <= 2 ? P + " can't find an open man" : d <= 4 ? std::string("looking for a receiver") : P + " can't find a receiver");
  const bool d30 = Draw(w, 30) == 1;
  if (p.OffensivePlayCall == "SECONDARY" && d30) WriteLine(w, "his first option is covered");
  const bool d2 = Draw(w, 2) == 1;
  // Coverage gets the credit only when the rush didn't cause the trouble, and then half the time.
  if (p.PassRushPressure != "Y" && d2) {
    const std::string city = DefenseCity(w);
    const long d2b = Draw(w, 10);
    // A draw of 6 falls to the last wording together with 8 to 10; only 7 picks the shorter one.
    WriteLine(w, d2b <= 3 ? "good coverage by " + city : d2b <= 5 ? city + " with good coverage downfield" : d2b == 7 ? "good downfield coverage"
                 : "good coverage downfield");
  }
}

}  // namespace tf
