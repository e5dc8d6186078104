// Partial-game and temporary injuries, breathers and shaken-up players.

#include <algorithm>

#include "game/engine/InjuryNarration.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryCheck.h"
#include "game/engine/rules/InjuryRecords.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf::rules {

namespace {

// Decides whether one candidate is hurt for part of a game, needs a breather or is only shaken up,
// trying the harsher result first. Each test builds a number n from durability, position, usage
// and the league's injury rate, then strikes when a draw from 1 to n gives 1, so a larger n means
// a rarer event. A player who leaves gets a status, a count of plays out, narration and report
// entries before he is removed. The checks share the play state's plays-out table and injured
// counters, and the narration helpers depend on line order.
bool TeamIsCollege(const World& w, int side) { return IsSide(side) && w.sides[side].SideTeamHeader.TeamKind.Get() == "C"; }

// Step 2: a u drawn first, then the snap test.
bool UsageAbove(World& w, double snaps, long base, long spread, double share, double low, double width, bool atLeast) {
  // Both random values are taken before either test, so a player with few snaps uses as many draws
  // as a regular. With base 100 and spread 100 the snap bar falls between 101 and 200.
  const double u = Uniform(w);
  const long bar = base + Draw(w, spread);
  const bool shareTest = atLeast ? share >= low + width * u : share < low + width * u;
  return snaps > bar && shareTest;
}

double UsageFactor(World& w, const InjuryCandidate& c, char durability) {
  // Values above 1 make injury rarer. A lightly used player of class e with over 400 snaps can
  // triple three times, a factor of 27, while heavy use in the last branch can go down to 0.2 *
  // 0.2 = 0.04.
  const double s = c.SeasonSnaps;
  const double u = c.UsageShare;
  double f = 1;
  if (durability == 'e') {
    if (UsageAbove(w, s, 50, 50, u, 0.85, 0.15, false)) f *= 3;
    if (UsageAbove(w, s, 100, 100, u, 0.85, 0.15, false)) f *= 3;
    if (UsageAbove(w, s, 300, 100, u, 0.85, 0.15, false)) f *= 3;
  } else if (durability == 'd') {
    if (UsageAbove(w, s, 100, 100, u, 0.85, 0.15, true)) f *= 0.5;
    if (UsageAbove(w, s, 200, 100, u, 0.85, 0.15, true)) f *= 0.5;
    if (UsageAbove(w, s, 100, 100, u, 0.7, 0.2, false)) f *= 3;
    if (UsageAbove(w, s, 300, 100, u, 0.7, 0.2, false)) f *= 3;
  } else {
    if (UsageAbove(w, s, 100, 100, u, 0.6, 0.2, true)) f *= 0.2;
    if (UsageAbove(w, s, 200, 100, u, 0.6, 0.2, true)) f *= 0.2;
  }
  return f;
}

// Step 3: a running quarterback of a college offence.
double RunningQuarterback(World& w, const InjuryCandidate& c) {
  const PlayState& play = w.play;
  if (!(TeamIsCollege(w, play.OffenseSide) && c.Offence && c.Slot == 6 && play.PlayCategory == 1 &&
        play.BallCarrier == c.Player))
    return 1;
  const Side& s = w.sides[c.Side];
  const StatLine& real = s.StatLines[1][c.Player];
  const StatLine& replay = s.StatLines[2][c.Player];
  // The extra game keeps the division valid for a player with none. Eighty rushes in 9 games give
  // 80 / 10 = 8 per game.
  const double r1 = real.RushAttempts / (real.Games + 1.0);
  const double r2 = replay.RushAttempts / (replay.Games + 1.0);
  const double q = real.PassAttempts / (real.Games + 1.0);
  double f = 1;
  const double u = Uniform(w);
  const double v = Uniform(w);
  const double x = Uniform(w);
  // With 8 rushes and 4 passes a game, u must be under 0.6 and v under a third. The ratio bar, 6
  // to 8, then passes. The factor 0.3 makes injury more likely, and a replay rush rate well above
  // the real one takes it to 0.09.
  if (r1 > 5 + 5 * u && q > 3 + 3 * v && r1 > (1.5 + 0.5 * x) * q) {
    f *= 0.3;
    const long games = Draw(w, 3);
    const double u2 = Uniform(w);
    if (replay.Games >= 3 + games && r2 > (1.1 + 0.3 * u2) * r1) f *= 0.3;
  }
  return f;
}

// The parameters are named for the rate setting, not their size: low applies at rate 1 and is
// passed as 1.5 or 2, which makes injuries rarer.
double RateFactor(const World& w, double low, double high) {
  const int rate = w.league.LeagueRules.InjuryRate;
  return rate == 1 ? low : rate == 3 ? high : 1;
}

std::string PlaysSuffix(long n) {
  return n >= 1 && n <= 5 ? " (out a few plays)" : " (out about " + std::to_string(n) + " plays)";
}

// Lines count from 1, so the count is also the index of the last line. Call it straight after the
// line it should extend, since any line added in between would take the suffix instead.
void AppendSuffixToLastLine(World& w, long n) {
  NarrationState& nar = w.narration;
  if (nar.PbpLineCount < 1) return;
  std::string& line = nar.PlayTextLines[nar.PbpLineCount];
  line = Trim(line) + PlaysSuffix(n);
}

void AddGameNote(World& w, const InjuryCandidate& c, bool wholeGame) {
  std::string& notes = w.game.GameInjuryNotes;
  if (!Trim(notes).empty()) notes += ", ";
  notes += c.PeriodName + "-" + Surname(w, c.Side, c.Player) + " (" + RTrim(w.sides[c.Side].SideTeamHeader.Abbreviation.Get()) +
           (wholeGame ? "-game)" : "-temp)");
}

bool BoxOption(const World& w) { return w.program.BBsetup.BoxPartialGameInjuries == 1; }

// The injury goes on record and the player leaves (steps 11 and 20).
void TakeOut(World& w) {
  // Callers set the status word, duration text, report letter and plays out before this point.
  // History is written before the player is removed.
  if (w.game.GameKind != "E") AppendInjuryHistory(w);
  RemovePlayerFromGame(w);
  w.play.InjuryOnPlay = "Y";
}

void CountOut(World& w, int side) {
  w.play.PartialInjuredCount[side] += 1;
  w.play.CurrentInjuredCount[side] += 1;
}

// Steps 8 and 9: the plays a temporarily hurt player sits out.
long TemporaryPlays(World& w, const InjuryCandidate& c) {
  PlayState& play = w.play;
  const Side& s = w.sides[c.Side];
  long n = 0;
  // The second draw overrides the first, so the start is 10 one time in five, otherwise 5 one time
  // in three, otherwise 0.
  if (Draw(w, 3) == 1) n = 5;
  if (Draw(w, 5) == 1) n = 10;
  play.PlaysOut[c.Side][c.Player] = 1;
  // Each pass can add 5 plays, the second less often because its draws run to 3. The third draw
  // plus 98 is 99 or 100, so the usage class limits the alternative route.
  for (long a : {2L, 3L}) {
    const long first = Draw(w, a);
    const long second = Draw(w, a);
    const long third = Draw(w, 2);
    const long fourth = Draw(w, 2);
    if (first == 1 && (second == 1 || (third + 98 >= s.PlayerRatings[c.Player].UsageClass && fourth == 1))) n += 5;
  }
  if (play.FatigueMeter[c.Side][c.Player] < 100) {
    n += 5;
    if (play.Energy[c.Side][c.Player] <= 89 + Draw(w, 5)) n += 5;
  }
  // The additions can reach 10 + 10 + 10 = 30, hence the cap of 25. Late in the fourth quarter or
  // overtime the cap falls to 10, and the final floor keeps at least one play.
  n = std::min(n, 25L);
  {
    const long late = 180 + Draw(w, 120);
    if (play.Quarter >= 4 && w.game.QuarterSecondsLeft <= late) n = std::min(n, 10L);
  }
  return std::max(n, 1L);
}

// Steps 1 to 11. Returns true when a partial-game injury was taken.
bool PartialGameInjury(World& w, InjuryCandidate& c) {
  PlayState& play = w.play;
  Side& s = w.sides[c.Side];
  const char durability = DurabilityClass(w, c.Side, c.Player);
  // Starts from one in 1000, 500 or 250 by durability. Offensive slots 1 to 5 are hurt more often
  // through 0.35, while slot 6 is doubled and skips the usage factor.
  double n = durability == 'e' ? 1000 : durability == 'd' ? 500 : 250;
  if (c.Offence && c.Slot <= 5) n *= 0.35;
  if (c.Offence && c.Slot == 6) n *= 2;
  if (!(c.Offence && c.Slot == 6)) n *= UsageFactor(w, c, durability);
  n *= RunningQuarterback(w, c);
  n *= RateFactor(w, 1.5, 0.7);
  // Severity k runs from 0, temporary, through 1 to 3, doubtful at worst, to 4, out for the game.
  // It is settled before the injury draw, although most candidates then turn out unhurt.
  long k = Draw(w, 5) - 1;
  // In eight of ten cases class e is pulled to 1, with rare draws up to 2 or 3, while class c may
  // climb by up to 2.
  if (Draw(w, 10) <= 8) {
    if (durability == 'e') {
      k = 1;
      if (Draw(w, 10) == 1) k = Draw(w, 2);
      if (Draw(w, 100) == 1) k = Draw(w, 3);
      const long line = Draw(w, 10);
      if (c.Offence && c.Slot >= 7 && line < 10) k = 1;
    }
    if (durability == 'c' && Draw(w, 3) == 1) k = k + Draw(w, 3) - 1;
  }
  if (Draw(w, 2) == 1) {
    const int rate = w.league.LeagueRules.InjuryRate;
    // Rate 1 lowers severity by 0 or 1 and rate 3 raises it by 0 or 1.
    if (rate == 1) k = k - Draw(w, 2) + 1;
    if (rate == 3) k = k + Draw(w, 2) - 1;
  }
  if (!c.Offence) n *= 0.7;
  if ((!c.Offence || c.Slot >= 7) && EarlyAndNotStrong(w, c, 8)) n *= 10;
  n = std::min(n, 10000.0);
  if (Draw(w, CLng(n)) != 1) return false;

  // The adjustments can leave the range, for example 0 - 1 or 4 + 2 + 1, and the value picks a
  // case and indexes the tables below.
  k = std::clamp(k, 0L, 4L);
  AnnounceInjury(w);
  AnnounceInjuryExit(w);
  const std::string surname = Surname(w, c.Side, c.Player);
  const int colour = SideColour(w, c.Side);
  const long h = c.HalfMinutes;
  switch (k) {
    case 0: {
      play.InjuryStatusWord = "TEMP";
      const long plays = TemporaryPlays(w, c);
      play.PlaysOut[c.Side][c.Player] = static_cast<int>(plays);
      AppendSuffixToLastLine(w, plays);
      play.InjuryDurationText = surname + " - will return";
      s.PlayerRatings[c.Player].InjuryReportLetter = "R";
      if (BoxOption(w)) AddInGameReportLine(w, c.Side, c.Player, "Temporary(" + std::to_string(plays) + ")");
      break;
    }
    case 1:
    case 2:
    case 3: {
      static const char* const kWord[] = {"", "PROBABLE", "QUESTIONABLE", "DOUBTFUL"};
      static const char* const kLine[] = {"", "his return is probable", "his return is questionable",
                                          "his return is doubtful"};
      static const char* const kText[] = {"", " - return probable", " - return questionable", " - return doubtful"};
      static const char* const kLetter[] = {"", "P", "Q", "D"};
      static const char* const kBox[] = {"", "Probable", "Questionable", "Doubtful"};
      // Plays out as a share of HalfMinutes: at 30 the three grades give 9, 21 and 36.
      static const double kShare[] = {0, 0.3, 0.7, 1.2};
      play.InjuryStatusWord = kWord[k];
      play.PlaysOut[c.Side][c.Player] = static_cast<int>(Round(kShare[k] * h));
      AddLine(w, kLine[k], colour);
      play.InjuryDurationText = surname + kText[k];
      s.PlayerRatings[c.Player].InjuryReportLetter = kLetter[k];
      if (BoxOption(w)) AddInGameReportLine(w, c.Side, c.Player, kBox[k]);
      AddGameNote(w, c, false);
      break;
    }
    default: {
      play.InjuryStatusWord = "OUT";
      // Zero means no return is being counted down; it also falls outside the 1 to 5 test below,
      // so the player is added to the injured counts.
      play.PlaysOut[c.Side][c.Player] = 0;
      AddLine(w, Draw(w, 10) <= 3 ? "he won't return" : "out for the game", colour);
      s.PlayerRatings[c.Player].InjuryReportLetter = "o";
      AddInGameReportLine(w, c.Side, c.Player, "Out");
      AddGameNote(w, c, true);
      play.InjuryWeeks = 1;
      s.Players[c.Player].InjuryGames = 1;
      s.StatLines[3][c.Player].InjuryMark = 1;
      break;
    }
  }
  TakeOut(w);
  const int out = play.PlaysOut[c.Side][c.Player];
  if (!(out >= 1 && out <= 5)) CountOut(w, c.Side);
  return true;
}

// Steps 12 to 20: a breather or a temporary injury.
void Breather(World& w, InjuryCandidate& c) {
  PlayState& play = w.play;
  Side& s = w.sides[c.Side];
  const char durability = DurabilityClass(w, c.Side, c.Player);
  // Cause 1 marks a play that tired or jolted the player, and selects breather wording in place of
  // an injury announcement.
  int cause = 0;
  double n = durability == 'e' ? 700 : durability == 'd' ? 300 : 100;
  if (c.Offence && c.Slot <= 5) n *= 0.5;
  if (c.Offence && c.Slot == 6 && play.PlayCategory == 2) {
    const long bell = Draw(w, 5);
    if (QuarterbackHitOnPlay(w, c) && bell == 1) {
      n = 1;
      cause = 1;
    }
  }
  if (IsOffenceCarrier(w, c)) {
    const long gain = play.YardsGained;
    const long rushes = s.StatLines[3][c.Player].RushAttempts;
    // A passing test sets n to 1 and a failing one leaves it alone, so one success among the tests
    // is enough. All draws are still taken in order. A 25-yard run passes the first test when a is
    // at most 14 and b is 1, or 7 times in 30.
    auto hit = [&](bool test) {
      if (test) {
        n = 1;
        cause = 1;
      }
    };
    if (play.PlayCategory == 1) {
      {
        const long a = Draw(w, 30);
        const long b = Draw(w, 2);
        hit(gain > 10 + a && b == 1);
      }
      {
        const long a = Draw(w, 20);
        const long b = Draw(w, 2);
        const long d = Draw(w, 5);
        hit(gain > 10 + a && b == 1 && rushes > 3 + d);
      }
      {
        const long a = Draw(w, 30);
        const long b = Draw(w, 10);
        const long d = Draw(w, 5);
        const long e = Draw(w, 3);
        hit(gain > 20 + a && b < 8 && (rushes > 3 + d || e == 1));
      }
      {
        const long a = Draw(w, 30);
        const long b = Draw(w, 10);
        hit(gain > 40 + a && b < 8);
      }
      {
        const long a = Draw(w, 30);
        const long b = Draw(w, 10);
        hit(gain > 50 + a && b < 8);
      }
    }
    if (play.PlayCategory == 2) {
      {
        const long a = Draw(w, 20);
        const long b = Draw(w, 10);
        hit(play.PassAirYards > 30 + a && b < 8);
      }
      {
        const long a = Draw(w, 20);
        const long b = Draw(w, 10);
        hit(gain > 30 + a && b < 8);
      }
      {
        const long a = Draw(w, 30);
        const long b = Draw(w, 10);
        hit(gain > 50 + a && b < 8);
      }
    }
  }
  n *= RateFactor(w, 2, 0.7);
  // A tiring play can still be let off: at rate 1 its n of 1 becomes 2, an even chance. At rate 3
  // the 0.7 is lifted back to 1, which makes the breather certain.
  n = std::max(n, 1.0);
  long downfield = 0;
  std::string downfieldText;
  if (IsOffenceCarrier(w, c) && play.PlayCategory == 2) {
    const long a = Draw(w, 2);
    const long b = Draw(w, 2);
    const long d = Draw(w, 20);
    const StatLine& replay = s.StatLines[2][c.Player];
    const StatLine& game = s.StatLines[3][c.Player];
    // Requires at least 31 replay targets, so the two divisions below cannot be by zero.
    if (s.ReceiverDepthClass[c.Player] >= 2 + a && game.Targets >= 2 + b && replay.Targets >= 30 + d) {
      const RushReceiveSplitsRecord& k2 = s.RushReceiveSplits[2][c.Player];
      const RushReceiveSplitsRecord& k3 = s.RushReceiveSplits[3][c.Player];
      const double shortTargets = k2.SplitTargets[1] + k2.SplitTargets[2] + k3.SplitTargets[1] + k3.SplitTargets[2];
      const double share = shortTargets / (replay.Targets + game.Targets);
      const LongCode& call = play.OffensivePlayCall;
      const double u = Uniform(w);
      // With 2 of 44 targets in splits 1 and 2 the share is about 0.045, which passes when u
      // exceeds roughly 0.3. This sets n after the rate factor, so the absence is certain at every
      // rate, and lasts 10, 15 or 20 plays.
      if (IsOneOf(call, "MEDIUM", "LONG", "BOMB") && share < 0.15 * u) {
        n = 1;
        downfield = 10;
        const double ratio = static_cast<double>(k2.SplitTargets[2]) / replay.Targets;
        if (0.15 * Uniform(w) > ratio) downfield += 5;
        if (0.08 * Uniform(w) > ratio) downfield += 5;
        downfieldText = "high rate of downfield routes are impacting him";
      }
    }
  }
  if (Draw(w, CLng(n)) != 1) return;

  const std::string surname = Surname(w, c.Side, c.Player);
  const int colour = SideColour(w, c.Side);
  if (cause == 1) {
    const long k = Draw(w, 10);
    std::string line = surname + (k <= 2 ? " just needs a breather" : k <= 4 ? " needs a quick breather" : " needs a breather");
    if (c.Offence && c.Slot == 6) line = surname + " had his bell rung";
    AddLine(w, line, colour);
  } else {
    AnnounceInjury(w);
    AnnounceInjuryExit(w);
  }
  play.InjuryStatusWord = "TEMP";
  long plays = 1;
  if (Draw(w, 2) == 1) plays = Draw(w, 5);
  play.PlaysOut[c.Side][c.Player] = 1;
  play.InjuryDurationText = surname + " - will return";
  s.PlayerRatings[c.Player].InjuryReportLetter = "R";
  if (downfield > 0) {
    plays = downfield;
    AddLine(w, downfieldText, colour);
  }
  AddLine(w, Draw(w, 10) <= 3 ? "he'll be back" : "he'll return", colour);
  play.PlaysOut[c.Side][c.Player] = static_cast<int>(plays);
  // Follows the return line directly, so that line carries the number of plays.
  AppendSuffixToLastLine(w, plays);
  if (BoxOption(w)) AddInGameReportLine(w, c.Side, c.Player, "Temporary(" + std::to_string(plays) + ")");
  TakeOut(w);
  // Ordinary breathers last 1 to 5 plays and are not counted; the downfield absences of 10 or more
  // are.
  if (play.PlaysOut[c.Side][c.Player] > 5) CountOut(w, c.Side);
}

// Steps 21 and 22.
void ShakenUp(World& w, const InjuryCandidate& c) {
  const char durability = DurabilityClass(w, c.Side, c.Player);
  double n = durability == 'e' ? 1000 : durability == 'd' ? 700 : 400;
  // A hit quarterback replaces the durability odds with a number from 1 to 15. The player stays
  // in, so no plays out are recorded.
  if (QuarterbackHitOnPlay(w, c)) n = Draw(w, 15);
  if (IsOffenceCarrier(w, c) || (c.Offence && c.Player == w.play.BallCarrier)) n *= 0.25;
  if (Draw(w, CLng(n)) != 1) return;
  AnnounceInjury(w);
  AnnouncePlayerStaysIn(w);
}

}  // namespace

void PartialGameChecks(World& w, InjuryCandidate& c) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.PartialGameInjuries == 1) {
    bool eligible = true;
    // A college player skips the partial-game test half the time but can still need a breather.
    if (TeamIsCollege(w, c.Side)) eligible = Draw(w, 10) > 5;
    if (eligible && PartialGameInjury(w, c)) return;
    const long late = 240 + Draw(w, 300);
    // No breather is drawn late in the game, once fewer seconds remain than a bar between 241 and
    // 540.
    if (!(w.play.Quarter >= 4 && w.game.QuarterSecondsLeft < late)) Breather(w, c);
  }
  ShakenUp(w, c);
}

}  // namespace tf::rules
