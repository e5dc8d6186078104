// What the punt writes besides the game situation: its own narration lines, the summary
// text, the play notes, the entry text, highlights and scoring lines, the statistics, and the
// injuries the punt decides itself.

#include <algorithm>
#include <cstdlib>

#include "game/engine/InjuryNarration.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/rules/GameRules.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf::kicks {

namespace {

// The side stored at the snap wins over the current one, so a change of possession during the play
// cannot swap the teams in the texts and statistics. A stored side of 0 or less falls back to the
// current offense.
int Kicking(const World& w) { return w.play.SnapOffenseSide > 0 ? w.play.SnapOffenseSide : w.play.OffenseSide; }
int Receiving(const World& w) { return w.play.SnapDefenseSide > 0 ? w.play.SnapDefenseSide : w.play.DefenseSide; }
bool QuickKick(const World& w) { return w.kick.PuntKindCalled == "PUNTQUICK"; }

// The formation is clamped to 1 through 13, so a formation of 0 reads lineup 1. The slot is not
// checked; callers pass fixed slot numbers.
int OffenseSlot(World& w, int side, int slot) { return w.sides[side].OffenseLineups[std::clamp(w.play.OffensiveFormation, 1, 13)][slot]; }
// Same lookup for the defense, with 16 as its highest formation.
int DefenseSlot(World& w, int side, int slot) { return w.sides[side].DefenseLineups[std::clamp(w.play.DefensiveFormation, 1, 16)][slot]; }

// There is no guard against a count of zero, so callers pass the old count plus one. 412 yards on
// 9 punts gives "45.8".
std::string Average(double total, double count) { return Format(total / count, "##0.0"); }

}  // namespace

// Sets the names the narration uses and writes the lines that precede the kick. An ordinary punt
// takes the first branch and returns; a quick kick falls through and replaces the snapper and ball
// carrier names set at the top.
void WritePuntPreSnapLines(World& w) {
  const int kicking = Kicking(w);
  const int punter = w.sides[kicking].Punter;
  NarrationState& n = w.narration;
  n.SnapperName = DisplayName(w, kicking, w.sides[kicking].LongSnapper);
  n.BallCarrierName = Surname(w, kicking, punter);
  if (w.play.OffensivePlayCall != "PUNTQUICK") {
    const std::string surname = Surname(w, kicking, punter);
    NextLine(w, surname + " " + Trim(n.PlayPhrases[102]));
    // A phrase that makes the line longer than 30 characters is swapped for a short fixed wording.
    if (CurrentLine(w).size() > 30) SetLine(w, surname + " to punt");
    if (Draw(w, 3) == 1) DescribeWind(w);
    n.ReturnerName = RTrim(Surname(w, Receiving(w), w.kick.PuntReturnerIndex));
    const int ytg = w.play.YardsToGoal;
    // From here a normal punt comes down near the goal line: with 45 yards to go, a 38-yard kick
    // reaches the 7.
    if (ytg >= 40 && ytg <= 55)
      NextLine(w, n.ReturnerName + (Draw(w, 10) <= 3 ? " standing inside his own 10" : " waiting inside his own 10"));
    if (ytg > 87) {
      const long r = Draw(w, 10);
      NextLine(w, r <= 3 ? "standing in the end zone" : (r <= 5 ? "in his own end zone" : "from his own end zone"));
      if (ytg > 95) SetLine(w, Draw(w, 10) <= 3 ? "at the back of the end zone" : "from the back of the end zone");
    }
    return;
  }
  // On a quick kick lineup slot 6 does the kicking and slot 9 the snapping, so neither the regular
  // punter nor the long snapper is named.
  n.QuarterbackName = DisplayName(w, kicking, OffenseSlot(w, kicking, 6));
  NextLine(w, n.QuarterbackName + " from the shotgun");
  NextLine(w, Draw(w, 10) <= 2 ? "it's a punt!" : "he's punting!");
  n.SnapperName = DisplayName(w, kicking, OffenseSlot(w, kicking, 9));
  n.BallCarrierName = n.QuarterbackName;
}

// Builds "count/yards  average" notes that already include this play, by adding it to the stored
// totals. It therefore has to run before BookPuntStatistics, which adds the same play to the same
// lines; afterwards the play would count twice. With 3 punts for 120 yards stored, a 44-yard punt
// gives "4/164  41.0".
void WritePuntNotes(World& w, bool punter, bool returner) {
  GameState& g = w.game;
  const int play = PlayIndex(w);
  const KickState& k = w.kick;
  if (punter) {
    const StatLine& line = Line(w, Kicking(w), 3, w.sides[Kicking(w)].Punter);
    const double yards = line.PuntYardage + k.PuntYards;
    g.PlayOffenseStarNote[play] = TrimStr(line.Punts + 1) + "/" + TrimStr(static_cast<long>(yards)) + "  " + Average(yards, line.Punts + 1);
  }
  if (returner) {
    const StatLine& line = Line(w, Receiving(w), 3, k.PuntReturnerIndex);
    const double yards = line.PuntReturnYards + k.KickReturnYards;
    g.PlayDefenseStarNote[play] = TrimStr(line.PuntReturns + 1) + "/" + TrimStr(static_cast<long>(yards)) + "  " +
                                  Average(yards, line.PuntReturns + 1);
  }
}

// Writes the lines after the kick. When the ball hit a man and the kicking team recovered, the
// distance line is left out in favor of the "ball!" line. Blocked punts and touchdowns skip this
// whole first part.
void WritePuntClosingLines(World& w) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  if (k.KickResult != "BK" && p.TouchdownFlag != "Y") {
    if (p.FumbleFlag == "O" && k.PuntHitFlag == 1) {
      NextLine(w, City(w, Kicking(w)) + " ball!");
      // Line team 0 marks the kicking team and 1 the receiving team. The tag goes to the line at
      // PbpLineCount, so it must be set right after that line is written.
      SetLineTeam(w, w.narration.PbpLineCount, 0);
    } else {
      if (p.FumbleFlag == "D" && k.PuntHitFlag == 1) {
        NextLine(w, City(w, Receiving(w)) + " got it back");
        SetLineTeam(w, w.narration.PbpLineCount, 1);
      }
      // Taken before the distance line is added, so the index points at the last line already
      // written.
      w.narration.SnapLineIndex = w.narration.PbpLineCount;
      // Two draws in ten give each of the first two wordings and six give the third. Str supplies
      // the blank before the number, which is why "Punt of" has none at its end; TrimStr is used
      // where the number opens the line.
      const long r = Draw(w, 10);
      if (r <= 2)
        NextLine(w, "Punt of" + Str(k.PuntYards));
      else if (r <= 4)
        NextLine(w, TrimStr(k.PuntYards) + " yard punt");
      else
        NextLine(w, "Punt of" + Str(k.PuntYards) + " yards");
      // A punt of 60 yards or more earns the exclamation mark unless it was run back 20 yards or
      // more.
      if (k.PuntYards > 59 && k.KickReturnYards < 20) CurrentLine(w) += "!";
    }
  }
  if (p.FumbleFlag != "N" && p.TouchdownFlag != "Y")
    NextLine(w, Draw(w, 10) <= 3 ? "punt return of " + TrimStr(k.KickReturnYards) : "return of " + TrimStr(k.KickReturnYards));
  // Leaves the punter's short name as ball carrier, whatever name the pre-snap lines had put
  // there.
  w.narration.BallCarrierName = RTrim(Player(w, Kicking(w), w.sides[Kicking(w)].Punter).ShortName.GetRightTrimmed());
}

// Composes the summary in two steps: the kick and how it ended, then a clause for a fumble. With
// the display off it returns at once, leaving the old text in place and taking no draw for the
// wording.
void WritePuntSummaryText(World& w) {
  if (!DisplayOn(w)) return;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  std::string& text = w.play.PlaySummaryText;
  const std::string returner = Surname(w, Receiving(w), k.PuntReturnerIndex);
  if (k.KickResult == "BK") {
    text = "the punt is blocked";
  } else {
    text = Str(k.PuntYards) + " yard punt by " + Surname(w, Kicking(w), w.sides[Kicking(w)].Punter);
    if (k.KickResult == "TB") {
      text += " , touch back";
    } else if (k.KickResult == "OB") {
      text += " , out of bounds";
    } else if (k.KickResult == "RD") {
      text += " , no return";
    } else if (k.KickResult == "FC") {
      text += " , fair catch by " + returner;
    } else if (p.TouchdownFlag != "Y") {
      // Seven draws in ten use the first wording. The remaining three use "yard return" for a
      // gain, and "return of" when the return was zero or negative.
      const long r = Draw(w, 10);
      if (r >= 4)
        text += ", return of " + Str(k.KickReturnYards) + " by " + returner;
      else if (k.KickReturnYards > 0)
        text += " , " + Str(k.KickReturnYards) + " yard return by " + returner;
      else
        text += " , return of " + Str(k.KickReturnYards) + " by " + returner;
    } else if (p.FumbleFlag == "N") {
      // This credits the returner, so it applies just when nobody fumbled. After a fumble the
      // touchdown is told in the clause below, which names the recovering player and city.
      text += " , returned for a touchdown by " + returner;
    }
  }
  // Flag "O" means the kicking team ended up with the ball; any other fumble value is told as the
  // receiving team's.
  if (p.FumbleFlag != "N") {
    text += " , fumble recovered by " + Surname(w, p.FumbleRecoverySide, p.FumbleRecoverer);
    const std::string city = City(w, p.FumbleFlag == "O" ? Kicking(w) : Receiving(w));
    if (p.TouchdownFlag == "Y")
      text += " , returned for a " + city + " touchdown";
    else
      text += " , " + city + (p.FumbleFlag == "O" ? " ball " : " ball");
  }
}

namespace {

// Reasons that rule out an injury for any player on this punt. Both draws are taken even if the
// play is already barred. They protect players early in a season, by the receiving team's games
// played: with 0 or 1 games the first test is met by any draw, so the coin bars half the cases;
// with 2 games it is a third, with 3 a sixth, and from 4 on none.
bool GeneralBars(World& w) {
  const PlayState& p = w.play;
  bool barred = InjuriesOff(w) || p.FumbleFlag != "N" || p.SafetyFlag == "Y" || p.TouchdownFlag == "Y" ||
                w.penalty.PenaltyFlag == "Y" || w.kick.PuntHitPlayer != 0 ||
                (w.league.LeagueRules.MultiGameInjuries == 0 && w.league.LeagueRules.PartialGameInjuries == 0);
  const bool early = Draw(w, 3) >= GamesPlayed(w, Receiving(w));
  const bool coin = Draw(w, 2) == 1;
  if (early && coin) barred = true;
  return barred;
}

// Adds the injury to the game notes, the report list and the player's statistics. InjuryWeeks and
// ClockText must be set first. The week count includes the current game, so 3 is written as "Out 2
// Games" in the notes and "Out 2 Weeks" in the report.
void RecordPuntInjury(World& w, int side, int slot) {
  GameState& g = w.game;
  const long weeks = w.play.InjuryWeeks;
  const std::string q = TrimStr(w.play.Quarter);
  const std::string c = RightAlign(g.ClockText, 6);
  const std::string a = Abbrev(w, side);
  const std::string d = DisplayName(w, side, slot);
  // The list is filled from index 1 and its count stops at 30, so a further injury overwrites the
  // last entry instead of running past it.
  g.InjuryReportCount[side] = std::min(g.InjuryReportCount[side] + 1, 30);
  std::string& notes = g.GameInjuryNotes;
  notes += (notes.empty() ? "" : ", ") + q + " " + c + " " + a + " " + d +
           (weeks == 1 ? " Out 1 Game" : " Out " + TrimStr(weeks - 1) + " Games");
  Line(w, side, 3, slot).InjuryMark = weeks;
  Line(w, side, 2, slot).InjuryMark = weeks - 1;
  g.InjuryReportLines[side][g.InjuryReportCount[side]] =
      LeftAlign(q + c + " " + a + " " + d, 25) + (weeks == 1 ? "Out" : "Out " + TrimStr(weeks - 1) + " Weeks");
}

// A team tag belongs to a single line, so it is set after each of the two lines. For the kicking
// team the tag is left as NextLine made it.
void HurtLines(World& w, int side, int slot, const std::string& duration) {
  NextLine(w, Surname(w, side, slot) + " was injured on the play(" + Trim(Abbrev(w, side)) + ")");
  if (side == Receiving(w)) SetLineTeam(w, w.narration.PbpLineCount, 1);
  NextLine(w, duration);
  if (side == Receiving(w)) SetLineTeam(w, w.narration.PbpLineCount, 1);
}

// Decides whether the kicking team's punter is hurt and, if so, records everything and returns
// true. A false return leaves the play's injury fields untouched, so the caller can go on to other
// players.
bool PunterHurt(World& w) {
  const int side = Kicking(w);
  Side& s = w.sides[side];
  const int punter = s.Punter;
  const int durability = Ratings(w, side, punter).Durability;
  double missed = 0;
  const double allowance = InjuryAllowance(w, side, punter, false, missed);

  // Both one-in-a-hundred rolls are taken up front, whatever the ratings. The first counts for a
  // punter below durability 10 who has missed less than his allowance, the second for an allowance
  // of at least 1. With both open the chance is about 2 percent before the bars.
  const bool one = Draw(w, 100) == 1;
  const bool other = Draw(w, 100) == 1;
  bool hurt = (durability < 10 && missed < allowance && one) || (allowance >= 1 && other);
  // GeneralBars stands first in the test so that its draws are taken for a punter of durability 10
  // as well.
  if (GeneralBars(w) || durability == 10) hurt = false;
  bool backupOut = false, anyPunter = false;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (s.Players[p].PlayerTeam != s.SideTeamNumber) continue;
    if (s.StatLines[1][p].Punts > 0) anyPunter = true;
    if (p != punter && (s.Players[p].InjuryGames > 0 || w.play.PlaysOut[side][p] > 0) && s.StatLines[1][p].Punts > 0) backupOut = true;
  }
  if (backupOut || (Team(w, side).TeamKind.Get() != "D" && !anyPunter)) hurt = false;
  if (!hurt || !IsSlot(punter)) return false;

  w.kick.PunterInjured = 1;
  w.play.InjuredSide = side;
  w.play.InjuredPlayer = punter;
  w.scratch.TempPlayerIndex = punter;
  // The length is drawn from the games left in the allowance: allowance 4 with 1 missed draws from
  // 3. The second roll can succeed when missed exceeds the allowance, so the range is held at 1 or
  // more.
  long weeks = std::max<long>(Draw(w, std::max<long>(CInt(allowance - missed), 1)), 1);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Without multi-game injuries, or for an exempt player, the injury still happens but is cut to
  // the current game.
  if (rules.MultiGameInjuries == 0 || (rules.AllowInjuryExemptPlayers == 1 && Usage(w, side, punter).ExemptFromMultiGameInjuries != 0))
    weeks = 1;
  w.play.InjuryWeeks = static_cast<int>(weeks);
  PickInjuryType(w);
  const std::string surname = Surname(w, side, punter);
  if (weeks == 1) {
    HurtLines(w, side, punter, "Out this game.");
    w.play.InjuryDurationText = surname + " out this game.";
  } else {
    HurtLines(w, side, punter, "Out this game plus" + Str(weeks - 1) + " game(s).");
    w.play.InjuryDurationText = surname + " out this game plus" + Str(weeks - 1) + " game(s).";
    // The blank first entry lets the draw from 1 to 4 serve directly as the index. The letter is
    // changed just for injuries that last beyond this game.
    static const char* const kLetters[] = {"", "p", "q", "d", "o"};
    Ratings(w, side, punter).InjuryReportLetter = kLetters[Draw(w, 4)];
  }
  RecordPuntInjury(w, side, punter);
  return true;
}

// Shared by the coverage man and the returner. InjuryWeeks is set before RecordPuntInjury, which
// reads it.
void OneGameInjury(World& w, int side, int slot) {
  w.play.InjuredSide = side;
  w.play.InjuredPlayer = slot;
  w.scratch.TempPlayerIndex = slot;
  w.play.InjuryWeeks = 1;
  HurtLines(w, side, slot, "Out this game.");
  w.play.InjuryDurationText = Surname(w, side, slot) + " out this game.";
  PickInjuryType(w);
  RecordPuntInjury(w, side, slot);
}

// In DecidePuntInjuries this exemption prevents the injury altogether, while PunterHurt merely
// shortens it to one game.
bool ExemptNow(World& w, int side, int slot) {
  return w.league.LeagueRules.AllowInjuryExemptPlayers == 1 && Usage(w, side, slot).ExemptFromMultiGameInjuries != 0;
}

}  // namespace

// Tries the punter, then one coverage man, then the returner, and stops at the first injury, so a
// punt hurts one man at most. The clock text is set first because the injury record prints it.
void DecidePuntInjuries(World& w) {
  w.game.ClockText = ClockRight(w.game.QuarterSecondsLeft, 5);
  if (PunterHurt(w)) return;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int kicking = Kicking(w), receiving = Receiving(w);
  {
    const bool chance = Draw(w, 77) == 1;
    if (rules.PartialGameInjuries == 1 && w.play.InjuredPlayer == 0 && chance) {
      // One of the first three coverage players is picked at random.
      const int man = w.sides[kicking].StCoveragePlayers[Draw(w, 3)];
      bool hurt = HurtByDurability(w, kicking, man);
      if (Team(w, kicking).SeasonYear > 1949 && Usage(w, kicking, man).SpecialTeamsLevel == 0) {
        const StatLine& real = Line(w, kicking, 1, man);
        if (real.PassAttempts + real.RushAttempts + real.Receptions > 100 + Draw(w, 100)) hurt = true;
        const bool defender = Extras(w, kicking, man).TotalDefense >= 8 + Draw(w, 2);
        const bool blocker = Extras(w, kicking, man).RunBlock >= 8 + Draw(w, 2);
        if (defender || blocker) hurt = false;
      }
      // The bars come after the workload rule, so they can cancel an injury it forced.
      if (GeneralBars(w) || ExemptNow(w, kicking, man)) hurt = false;
      if (hurt && IsSlot(man)) {
        OneGameInjury(w, kicking, man);
        return;
      }
    }
  }
  {
    const bool chance = Draw(w, 77) == 1;
    // The returner is at risk just when he gained yards, so fair catches and returns for no gain
    // or a loss are left out.
    if (rules.PartialGameInjuries == 1 && w.play.InjuredPlayer == 0 && w.kick.KickReturnYards > 0 && chance) {
      const int returner = w.kick.PuntReturnerIndex;
      bool hurt = HurtByDurability(w, receiving, returner);
      if (GeneralBars(w) || ExemptNow(w, receiving, returner)) hurt = false;
      if (hurt && IsSlot(returner)) OneGameInjury(w, receiving, returner);
    }
  }
}

// Books the play in stages, with early exits for blocked punts and safeties. The highlight, the
// longest punt and the tackle come before those exits; punt counts, yardage and return figures
// come after them.
void BookPuntStatistics(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  GameState& g = w.game;
  const int kicking = Kicking(w), receiving = Receiving(w);
  const SetupRecord& setup = w.program.BBsetup;
  if (p.TouchdownFlag != "Y" && p.SafetyFlag != "Y") {
    // The setting works in steps of ten yards, with 0 as off: a value of 3 asks for a return of at
    // least 40 yards.
    const bool bigReturn = setup.HighlightPuntReturn != 0 && k.KickReturnYards >= 10 * setup.HighlightPuntReturn + 10;
    const bool lost = setup.HighlightFumbles == 1 && p.FumbleFlag == "O";
    if (bigReturn || lost) {
      // Once the list is full, the last highlight is overwritten.
      g.HighlightCount = std::min(g.HighlightCount + 1, kHighlightLines);
      g.HighlightPlayNumbers[g.HighlightCount] = g.FilmRecordCount;
      std::string text = LeftAlign(TrimStr(p.Quarter) + " " + g.ClockText, 8) + " " + LeftAlign(Abbrev(w, receiving), 3) + " " +
                         DisplayName(w, receiving, k.PuntReturnerIndex) + Str(k.KickReturnYards) + " yard punt return";
      if (p.FumbleFlag != "N") text += ", lost fumble";
      g.HighlightLines[g.HighlightCount] = text;
    }
  }
  const int kicker = PuntKicker(w, kicking);
  StatLine& kickerLine = Line(w, kicking, 3, kicker);
  if (p.SafetyFlag != "Y" && kickerLine.PuntLong < k.PuntYards) kickerLine.PuntLong = k.PuntYards;
  if (p.TouchdownFlag != "Y") {
    // No touchdown means somebody made the stop, and he belongs to the kicking team. Games is set
    // to 1 rather than added to, since several tackles still make one game.
    StatLine& tackler = Line(w, kicking, 3, p.Tackler);
    tackler.Tackles = std::min(tackler.Tackles + 1, 250);
    tackler.Games = 1;
    if (p.FumbleFlag != "N") tackler.ForcedFumbles += 1;
  }
  // A blocked punt is charged to the regular punter and leaves here, so it does not raise his punt
  // count or yardage.
  if (k.KickResult == "BK") {
    Line(w, kicking, 3, w.sides[kicking].Punter).PuntsBlocked += 1;
    return;
  }
  if (p.SafetyFlag == "Y") return;
  kickerLine.Punts += 1;
  kickerLine.PuntYardage += k.PuntYards;
  w.sides[kicking].GamePunts += 1;
  w.sides[kicking].GamePuntYards += k.PuntYards;
  // Distance from the receiving team's goal line to where the ball ended: 60 yards to go, a
  // 45-yard punt and a 5-yard return give 20. Zero or less lies in the end zone, so the tests
  // below start at 1.
  const int e = p.YardsToGoal + k.KickReturnYards - k.PuntYards;
  const int returnerSlot = QuickKick(w) ? DefenseSlot(w, receiving, 11) : k.PuntReturnerIndex;
  StatLine& returner = Line(w, receiving, 3, k.PuntReturnerIndex);
  if (k.KickResult == "OB" || k.KickResult == "RD") {
    if (e >= 1 && e <= 20) kickerLine.PuntsInside20 += 1;
  } else if (k.KickResult == "TB") {
    kickerLine.PuntTouchbacks += 1;
  } else if (k.KickResult == "FC") {
    returner.FairCatches += 1;
    if (e >= 1 && e <= 20) kickerLine.PuntsInside20 += 1;
  } else if (k.KickResult == "RET") {
    // The same return yards go to the kicker's allowed total, the returner and the receiving side,
    // so these three must change together to stay in agreement.
    kickerLine.PuntsReturned += 1;
    kickerLine.PuntReturnYardsAllowed += k.KickReturnYards;
    returner.PuntReturns += 1;
    returner.PuntReturnYards += k.KickReturnYards;
    w.sides[receiving].GamePuntReturns += 1;
    w.sides[receiving].GamePuntReturnYards += k.KickReturnYards;
    StatLine& longest = Line(w, receiving, 3, returnerSlot);
    if (longest.PuntReturnLong < k.KickReturnYards) longest.PuntReturnLong = k.KickReturnYards;
    if (e >= 1 && e <= 19) kickerLine.PuntsInside20 += 1;
  }
}

// The side given is the scoring team. When the scoring list is full, its last line is overwritten.
// afterBlock matters just for fumble touchdowns.
void WritePuntScoringLine(World& w, bool fumbleTouchdown, bool afterBlock, int side) {
  GameState& g = w.game;
  g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
  g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
  std::string& line = g.ScoringSummaryLines[g.ScoringPlayCount];
  if (!fumbleTouchdown) {
    line = City15(w, side) + " TD " + w.narration.ReturnerName + Str(w.kick.KickReturnYards) + " punt return";
    return;
  }
  line = KickFumbleTouchdownLine(w, side, afterBlock, " blk punt ret ");
}

// Builds the short entry in layers: the kick's result, then the fumble and touchdown marks, then a
// penalty, then the ball hitting a man. A block outranks a fumble, and a fumble outranks the other
// results. Without a valid current summary line nothing is written.
void WritePuntEntryText(World& w) {
  GameState& g = w.game;
  if (g.SummaryLineCount < 1 || g.SummaryLineCount > kSummaryLines) return;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const PenaltyState& pen = w.penalty;
  const int kicking = Kicking(w), receiving = Receiving(w);
  const std::string a = Abbrev(w, kicking);
  const std::string kicker = Surname(w, kicking, PuntKicker(w, kicking));
  const std::string r = Trim(Left(w.narration.ReturnerName, 9));
  const std::string punt = Str(k.PuntYards);
  const std::string yards = Str(k.KickReturnYards);
  std::string text;
  if (k.KickResult == "BK") {
    text = a + " Punt blk/" + k.KickBlockedByName;
  } else if (p.FumbleFlag == "O") {
    const int named = QuickKick(w) ? DefenseSlot(w, receiving, 11) : k.PuntReturnerIndex;
    text = a + " " + kicker + punt + "," + Surname(w, receiving, named) + yards;
  } else if (QuickKick(w) || k.KickResult == "RET" || k.KickResult.empty() || k.KickResult == " ") {
    // Also serves quick kicks and plays with a blank result; a quick kick reaches this form before
    // its result is looked at.
    text = a + " " + kicker + punt + "," + r + yards;
  } else if (k.KickResult == "FC") {
    text = a + " " + kicker + punt + "," + r + " FC";
  } else if (k.KickResult == "RD") {
    text = a + " " + kicker + punt + ", dead";
  } else if (k.KickResult == "TB") {
    text = a + " " + kicker + punt + ", Tb";
  } else if (k.KickResult == "OB") {
    text = a + " " + kicker + punt + ", OB";
  }
  if (p.FumbleFlag != "N") text = RTrim(text) + "/F";
  if (p.TouchdownFlag == "Y") text = RTrim(text) + " TD";
  if (pen.PenaltyOnPlay == "Y") {
    const std::string absYards = TrimStr(std::abs(pen.PenaltyYards));
    // Negative yards mean a foul by the kicking team. Such a foul, or any on a play without punt
    // yards, replaces the text unless KickPenaltyYards is set. Otherwise it is appended: 5 yards
    // against the receivers on a 40-yard punt adds "/Pen 5".
    if (pen.KickPenaltyYards == 0 && (pen.PenaltyYards < 0 || k.PuntYards == 0)) {
      const int fouling = pen.PenaltyYards < 0 ? kicking : receiving;
      text = a + " " + Trim(Abbrev(w, fouling)) + " Pen " + absYards + "(" + pen.PenaltyPlayerName + ")";
    } else {
      text = RTrim(text) + "/Pen " + absYards;
    }
  }
  // Comes last and replaces whatever was built above, suffixes included.
  if (k.PuntHitFlag == 1)
    text = a + " " + Surname(w, kicking, w.sides[kicking].Punter) + punt + ", " + Surname(w, receiving, k.PuntHitPlayer) + " 0/F";
  g.PlaySummaryLines[g.SummaryLineCount].EntryText = text;
}

}  // namespace tf::kicks
