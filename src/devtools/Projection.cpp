/*
 * Ages the stored teams by one season and rescales their real-life figures at random.
 * ProjectionYearAdvancement loads each named team slot into side 1, passes its players one by one
 * to AdvancePlayerSlot and saves the team before going on to the next. One ProjectionDrift runs
 * through the whole loop, so a player's factor can depend on the player handled before him. The
 * draws come from the program's shared random source, so their number and order decide every later
 * result.
 */
#include "devtools/Projection.h"

#include <algorithm>

#include "game/loading/SaveTeam.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "game/loading/LoadTeam.h"

namespace tf {

namespace {

class Draws {
 public:
  explicit Draws(World& w) : source_(*w.program.Random) {}
  double R() { return source_.Uniform(); }
  long U(long n) { return RandomUpTo(source_, n); }

 private:
  RandomSource& source_;
};

// The value times the factor, plus 0.5, rounded halves to even; the field saturates at its
// limits (a figure beyond them keeps the limit).
template <typename Field>
void Scale(Field& field, double factor) {
  // For example 205 attempts at a factor of 1.1 give 225.5 + 0.5 = 226.
  field = static_cast<double>(field) * factor + 0.5;
}

// J(k): n + RandomUpTo(k) - RandomUpTo(k).
template <typename Field>
void Jitter(Field& field, long k, Draws& d) {
  // The first draw has its own statement because C++ does not fix the order in which operands are
  // evaluated; swapping the two draws would turn the shift around for the same random sequence.
  const long up = d.U(k);
  field = static_cast<long>(field) + up - d.U(k);
}

// Touchdowns and fumbles: J(2) for 1 or 2, J(3) for 3 up to `many` - 1, and from `many` on J(3)
// with two more chances of one in four.
template <typename Field>
void CountJitter(Field& field, long many, Draws& d) {
  // The bands and the test against `many` use the count as it came in, not the jittered one: with
  // `many` at 6, a count of 6 gets its two extra chances even if the first jitter lowered it.
  const long n = field;
  if (n <= 0) return;
  if (n <= 2) return Jitter(field, 2, d);
  Jitter(field, 3, d);
  if (n < many) return;
  if (d.U(4) == 1) Jitter(field, 3, d);
  if (d.U(4) == 1) Jitter(field, 3, d);
}

// The longest run, catch, return or punt: below 11 it stays, else it moves by k both ways.
template <typename Field>
void LongJitter(Field& field, Draws& d) {
  const long q = field;
  if (q < 11) return;
  const long k = q <= 20 ? 5 : q <= 40 ? 10 : q <= 60 ? 15 : 20;
  Jitter(field, k, d);
}

// Like LongJitter, but the band from 21 to 40 draws up to 20 upward and only up to 10 downward, so
// it leans towards longer passes.
void LongPassJitter(I16& field, Draws& d) {
  const long p = field;
  if (p <= 10) return;
  long up = 0, down = 0;
  if (p <= 20) {
    up = d.U(5);
    down = d.U(5);
  } else if (p <= 40) {
    up = d.U(20);
    down = d.U(10);
  } else if (p <= 60) {
    up = d.U(15);
    down = d.U(15);
  } else {
    up = d.U(20);
    down = d.U(20);
  }
  field = p + up - down;
}

// A return touchdown count and its longest return.
template <typename Count, typename Long>
void ReturnTouchdowns(Count& t, Long& longest, Draws& d) {
  // Two or more touchdowns are redrawn from scratch, not shifted. A single one is lost one time in
  // three, and only then is the longest return replaced, by 30 plus a draw up to 30.
  if (t > 1) {
    t = d.U(2);
    if (d.U(5) == 1) t = d.U(3);
  } else if (t == 1) {
    if (d.U(3) == 1) {
      t = 0;
      longest = d.U(30) + 30;
    }
  }
}

}  // namespace

// Expects the team to be loaded in side 1 already. The figures are scaled first and jittered
// afterwards, so the jitter bands go by the projected counts.
void AdvancePlayerSlot(World& w, int slot, ProjectionDrift& drift) {
  Draws d(w);
  Side& side = w.sides[1];
  PlayerRecord& p = side.Players[slot];
  StatLine& s = side.StatLines[1][slot];
  p.Age = static_cast<int>(p.Age) + 1;
  s.SeasonYearCode = kProjectedSeason - 1850;

  // The development factor: young players grow, players in their prime drift from the previous
  // player's value, older players decline.
  const int age = p.Age;
  // A reference into the drift: the middle age branch below adds to what the previous player left
  // here, while the other two start afresh.
  double& v = drift.V;
  // The age limit is itself drawn, and the second limit is drawn only when this test fails, so the
  // number of draws varies with age.
  if (age <= 23 + d.U(4)) {
    const double a = 0.1 * d.R();
    v = a + 0.1 * d.R();
  } else if (age < 30 + d.U(6)) {
    const double a = 0.1 * d.R();
    v = v + a - 0.1 * d.R();
  } else {
    const double a = -0.1 * d.R();
    v = a - 0.1 * d.R();
  }
  {
    const double a = 0.05 * d.R();
    v = v + a - 0.05 * d.R();
  }
  // The results' factor strays from v by up to 0.1 away from zero but only up to 0.05 back towards
  // it, so good and bad years tend to be amplified.
  double g = 0;
  if (v > 0) {
    const double a = 0.1 * d.R();
    g = v + a - 0.05 * d.R();
  } else {
    const double a = 0.1 * d.R();
    g = v - a + 0.05 * d.R();
  }
  // F scales results and V scales volumes. With v = 0.10 and g = 0.14, 205 rushes become 226 and
  // 1005 yards become 1146.
  const double F = 1 + g;
  const double V = 1 + v;

  if (s.PassAttempts > 0) {
    Scale(s.PassAttempts, V);
    Scale(s.TimesSacked, V);
    Scale(s.Completions, F);
    Scale(s.PassingTouchdowns, F);
    Scale(s.InterceptionsThrown, F);
    Scale(s.PassingYards, F);
  }
  if (s.RushAttempts > 0) {
    Scale(s.RushAttempts, V);
    Scale(s.RushYards, F);
    Scale(s.RushTouchdowns, F);
    Scale(s.RushFirstDowns, F);
  }
  if (s.Receptions != 0) {
    Scale(s.Receptions, V);
    Scale(s.Drops, V);
    Scale(s.ReceivingYards, F);
    Scale(s.ReceivingTouchdowns, F);
    Scale(s.ReceivingFirstDowns, F);
  }
  if (s.PuntReturns > 0) {
    Scale(s.PuntReturns, V);
    Scale(s.FairCatches, V);
    Scale(s.PuntReturnYards, F);
    Scale(s.PuntReturnTouchdowns, F);
  }
  if (s.KickReturns != 0) {
    Scale(s.KickReturns, V);
    Scale(s.KickReturnYardage, F);
    Scale(s.KickReturnTouchdowns, F);
  }
  if (s.Tackles != 0) Scale(s.Tackles, F);
  if (s.Hurries != 0) Scale(s.Hurries, F);
  if (s.PassesDefensed != 0) Scale(s.PassesDefensed, F);
  if (s.Sacks != 0) Scale(s.Sacks, F);
  if (s.SackYards > 0) Scale(s.SackYards, F);
  if (s.Stuffs != 0) Scale(s.Stuffs, F);
  if (s.StuffYards > 0) Scale(s.StuffYards, F);
  if (s.Interceptions != 0) {
    Scale(s.Interceptions, V);
    Scale(s.InterceptionYards, F);
    Scale(s.InterceptionTouchdowns, F);
  }
  if (s.Punts != 0) {
    Scale(s.Punts, V);
    Scale(s.PuntYardage, F);
    Scale(s.PuntsReturned, F);
    Scale(s.PuntTouchbacks, F);
    Scale(s.PuntsInside20, F);
    Scale(s.PuntReturnYardsAllowed, F);
  }
  if (s.ExtraPointsAttempted != 0) {
    Scale(s.ExtraPointsAttempted, V);
    Scale(s.ExtraPointsMade, F);
    // Made and attempted kicks use different factors, so the made ones can overtake the attempts
    // and are held to them.
    if (s.ExtraPointsMade > s.ExtraPointsAttempted) s.ExtraPointsMade = s.ExtraPointsAttempted;
  }
  if (s.FieldGoalsAttempted != 0) {
    Scale(s.FieldGoalsAttempted, V);
    Scale(s.FieldGoalsMade, F);
    if (s.FieldGoalsMade > s.FieldGoalsAttempted) s.FieldGoalsMade = s.FieldGoalsAttempted;
    if (s.FieldGoalLong > 20) {
      const double a = 5 * d.R();
      s.FieldGoalLong = static_cast<double>(s.FieldGoalLong) + a - 5 * d.R();
    }
  }
  // Fumbles are divided, so growth lowers them: 8 at V = 1.2 give 6.67 + 0.5, stored as 7.
  if (s.Fumbles != 0) s.Fumbles = static_cast<double>(s.Fumbles) / V + 0.5;

  CountJitter(s.PassingTouchdowns, 6, d);
  CountJitter(s.ReceivingTouchdowns, 6, d);
  CountJitter(s.Fumbles, 6, d);

  LongPassJitter(s.PassLong, d);
  LongJitter(s.RushLong, d);
  LongJitter(s.ReceivingLong, d);
  LongJitter(s.KickReturnLong, d);
  LongJitter(s.PuntReturnLong, d);
  LongJitter(s.PuntLong, d);

  ReturnTouchdowns(s.KickReturnTouchdowns, s.KickReturnLong, d);
  ReturnTouchdowns(s.PuntReturnTouchdowns, s.PuntReturnLong, d);
  ReturnTouchdowns(s.InterceptionTouchdowns, s.InterceptionLong, d);

  // Interceptions: the jitter starts at 5 here; the return yards follow the new count.
  const double yards = s.InterceptionYards;
  const long before = s.Interceptions;
  CountJitter(s.Interceptions, 5, d);
  // The + 1 keeps the divisor above zero. With 60 yards on 4 interceptions, a new count of 3 gives
  // 60 / 5 * 3 = 36 yards.
  s.InterceptionYards = yards / static_cast<double>(before + 1) * static_cast<double>(s.Interceptions);
  // No more return touchdowns than interceptions.
  if (s.InterceptionTouchdowns > s.Interceptions) s.InterceptionTouchdowns = s.Interceptions;
}

bool ProjectionYearAdvancement(World& w) {
  // Looks only at the team side 1 holds before the run; the teams loaded in the loop are not
  // tested one by one.
  if (w.sides[1].SideTeamHeader.SeasonYear == kProjectedSeason) {
    w.services.Prompt->Tell(kAlreadyProjected, kAlreadyProjected, MsgIcon::None);
    return false;
  }
  ProjectionDrift drift;
  for (int slot = 1; slot <= kProjectedTeams; ++slot) {
    if (Trim(w.league.CityNames[slot]).empty()) continue;
    // LoadTeam gets nothing but the world, so side and team number must be set before the call.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = slot;
    w.sides[1].SideTeamNumber = slot;
    LoadTeam(w);
    // Stamped after loading, which fills the header, and before SaveTeam, so that the new year is
    // stored with the team.
    w.sides[1].SideTeamHeader.SeasonYear = kProjectedSeason;
    for (int player = 1; player <= kPlayersPerTeam; ++player) AdvancePlayerSlot(w, player, drift);
    SaveTeam(w);
  }
  return true;
}

}  // namespace tf
