// One team's expanded stat sheet: its title, passing, rushing and receiving side by side,
// and kick and punt returns side by side; kicking and the defence follow. The box score
// prints it for each side with this game's line, the team reports with a season line.

#include <algorithm>
#include <string>

#include "data/PasserRating.h"
#include "game/engine/completion/ExpandedStats.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/StatSheetColumns.h"

namespace tf {
namespace {

using statsheet::NameIn10;
using statsheet::Ratio;
using statsheet::Tenths;
using statsheet::Whole;
using statsheet::WholeDecimal;

// A count of receptions: a zero leaves the column blank.
std::string Receptions(long v, long w) { return v == 0 ? Space(w) : Whole(v, w); }

// The player rows of this sheet read their figures through here, so LoopSide and StatLineMode must
// stay unchanged from the first section to the last. The mode picks the set of stat lines. The
// totals rows read fields of the Side itself, so the mode does not select them here.
const StatLine& LineOf(const World& w, int slot) {
  return w.sides[w.scratch.LoopSide].StatLines[w.scratch.StatLineMode][slot];
}

void PrintTitle(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const TeamRecord& t = w.sides[w.scratch.LoopSide].SideTeamHeader;
  // The padding is trimmed off both fields first, so the nickname can be compared with the city
  // and no gap opens inside the title. For example, "1998 Denver" has the value 1998 and is kept
  // as it is, while "Denver" with season year 1998 becomes "1998 Denver".
  const std::string city = t.City.GetRightTrimmed();
  const std::string nickname = t.Nickname.GetRightTrimmed();
  // A city that begins with a number already names its season.
  const std::string title = Val(city) != 0 ? city : std::to_string(t.SeasonYear.Get()) + " " + city;
  // A team whose nickname merely repeats its city gets the name printed once.
  out.Print({title, " ", nickname != city ? nickname : ""});
  out.EndLine();
}

// Attempts, completions, yards, longest, bad passes, 25-yard passes, interceptions,
// touchdowns, sacks and rating in the passing columns.
std::string PassingColumns(long att, long cmp, long yds, long lg, long bad, long long25, long ints, long tds,
                           long sacked, double rating) {
  // The double keeps the percentages from being cut to whole numbers: 1 interception in 40
  // attempts is 100 / 40.0 = 2.5, where integer division would give 2. With no attempts each
  // percentage is set to 0.0 instead of dividing by zero.
  const double a = att;
  const double percent = att == 0 ? 0.0 : Tenths(cmp / a * 100);
  const double intPercent = att == 0 ? 0.0 : Tenths(ints * 100 / a);
  const double tdPercent = att == 0 ? 0.0 : Tenths(tds * 100 / a);
  return Whole(att, 3) + Whole(cmp, 4) + WholeDecimal(percent, 6) + Whole(yds, 5) +
         WholeDecimal(Tenths(Ratio(yds, cmp)), 5) + Whole(lg, 4) + Whole(bad, 4) + Whole(long25, 3) + Whole(ints, 4) +
         WholeDecimal(intPercent, 6) + Whole(tds, 4) + WholeDecimal(tdPercent, 6) + Whole(sacked, 4) +
         WholeDecimal(rating, 6);
}

void PrintPassing(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  out.Print({"Passing", Tab{13}, "Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate"});
  for (int k = 1; k <= c.PasserListCount; ++k) {
    const int slot = c.PasserList[k];
    const StatLine& l = LineOf(w, slot);
    // Ends the list at the first passer without an attempt, so the passers to be printed must
    // stand at the front of PasserList.
    if (l.PassAttempts == 0) break;
    // PasserRating receives its player through PlayerIndex and leaves the rating in CalcValue. The
    // index has to be set before the call, and CalcValue has to be read before anything else
    // reuses it.
    w.scratch.PlayerIndex = slot;
    PasserRating(w);
    out.Print({NameIn10(side, slot), Tab{13},
               PassingColumns(l.PassAttempts, l.Completions, l.PassingYards, l.PassLong, l.BadPasses,
                              l.Passes25Plus, l.InterceptionsThrown, l.PassingTouchdowns, l.TimesSacked,
                              w.scratch.CalcValue)});
  }
  out.PrintOn({Tab{13}});
  // The attempts column is three characters wide, so 999 is the largest count that fits. Above
  // that the totals are left out and only the open row is ended.
  if (side.PassAttemptsToday > 999) {
    out.EndLine();
    return;
  }
  // The team's rating is worked out from its summed figures; it is not an average of the passers'
  // ratings above.
  const double rating = PasserRatingOf(side.PassAttemptsToday, side.PassCompletionsToday, side.PassYardsToday,
                                       side.PassTouchdownsToday, side.InterceptionsThrownToday);
  out.Print({PassingColumns(side.PassAttemptsToday, side.PassCompletionsToday, side.PassYardsToday,
                            side.TeamLongestPass, side.TeamBadPasses, side.TeamPasses25Plus,
                            side.InterceptionsThrownToday, side.PassTouchdownsToday, side.SackedToday, rating)});
  out.EndLine();
}

std::string RushingColumns(const StatLine& l) {
  return Whole(l.RushAttempts, 3) + Whole(l.RushYards, 5) + WholeDecimal(Tenths(Ratio(l.RushYards, l.RushAttempts)), 5) +
         Whole(l.Rushes10Plus, 3) + Whole(l.RushFirstDowns, 4) + Whole(l.RushLong, 3) + Whole(l.RushTouchdowns, 3);
}

std::string RushingTotals(const Side& s) {
  // The average is computed from the team's sums, so 120 yards on 30 runs gives 4.0. A team
  // without a run gets 0.0, not a division by zero.
  const double average = s.RushAttemptsToday < 1 ? 0.0 : static_cast<double>(s.TeamRushYards) / s.RushAttemptsToday;
  return Whole(s.RushAttemptsToday, 3) + Whole(s.TeamRushYards, 5) + WholeDecimal(average, 5) +
         Whole(s.TeamRuns10Plus, 3) + Whole(s.TeamRushFirstDowns, 4) + Whole(s.TeamLongestRun, 3) +
         Whole(s.TeamRushTouchdowns, 3);
}

std::string ReceivingColumns(const StatLine& l) {
  return Receptions(l.Receptions, 4) + Whole(l.Drops, 3) + Whole(l.Targets, 5) + Whole(l.ReceivingYards, 5) +
         WholeDecimal(Tenths(Ratio(l.ReceivingYards, l.Receptions)), 5) + Whole(l.Receptions25Plus, 3) +
         Whole(l.ReceivingFirstDowns, 4) + Whole(l.ReceivingLong, 3) + Whole(l.ReceivingTouchdowns, 3);
}

// The catches go through Receptions, so a team without any shows a blank there, while its average
// is set to 0.0.
std::string ReceivingTotals(const Side& s) {
  const double average = s.TeamReceptions < 1 ? 0.0 : static_cast<double>(s.TeamReceivingYards) / s.TeamReceptions;
  return Receptions(s.TeamReceptions, 4) + Whole(s.TeamRecDrops, 3) + Whole(s.TeamPassTargets, 5) +
         Whole(s.TeamReceivingYards, 5) + WholeDecimal(average, 5) + Whole(s.TeamRec25Plus, 3) +
         Whole(s.TeamRecFirstDowns, 4) + Whole(s.TeamLongestReception, 3) + Whole(s.TeamReceivingTouchdowns, 3);
}

// Each row carries a rusher (or the rushing totals) on the left and a receiver (or the
// receiving totals) on the right, and ends once.
void PrintRushingAndReceiving(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  const int rushers = c.RusherListCount;
  const int receivers = c.ReceiverListCount;
  out.Print({"Rushing", Tab{12}, "Att  Yds  Avg 10  FD Lg TD", Tab{40}, "Receiving", Tab{51},
             " Rec Dp  Att  Yds  Avg 25  FD Lg TD"});
  // The lists count from 1, and the extra pass makes room for the totals below the longer list.
  // With 3 rushers and 1 receiver, the receiving totals share row 2 with the second rusher, row 3
  // holds a rusher alone and row 4 the rushing totals. With both lists empty, the single row holds
  // both totals.
  for (int j = 1; j <= std::max(rushers, receivers) + 1; ++j) {
    if (j == rushers + 1) {
      out.PrintOn({Tab{12}});
      if (side.RushAttemptsToday > 999) {
        out.EndLine();
      } else {
        out.PrintOn({RushingTotals(side)});
        // With fewer receivers than rushers, the right side finished on an earlier row, so nothing
        // further down would end this one.
        if (receivers < rushers) out.EndLine();
      }
    }
    if (j <= rushers) {
      const int slot = c.RusherList[j];
      out.PrintOn({NameIn10(side, slot), " ", RushingColumns(LineOf(w, slot))});
      // Past the receiving totals no receiver follows on the right, so the rusher's row is ended
      // here. On earlier rows the Print of the right-hand side ends it.
      if (j > receivers + 1) out.EndLine();
    }
    if (j == receivers + 1) out.Print({Tab{51}, ReceivingTotals(side)});
    if (j <= receivers) {
      const int slot = c.ReceiverList[j];
      out.Print({Tab{40}, Left(side.PlayerDisplayName[slot], 10), Tab{51}, ReceivingColumns(LineOf(w, slot))});
    }
  }
}

void PrintReturns(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  const int kicks = c.KickReturnListCount;
  const int punts = c.PuntReturnListCount;
  out.EndLine();
  out.Print({"Kick Returns  No Yards   Avg  Lg TD", Tab{41}, " Punt Returns No FC Yards  Avg  Lg TD"});
  // Pairs the two lists as the rushing and receiving table does, with each side's totals directly
  // below its own last player.
  for (int j = 1; j <= std::max(kicks, punts) + 1; ++j) {
    if (j == kicks + 1)
      out.PrintOn({Tab{14}, Whole(side.GameKickReturns, 3), Whole(side.GameKickReturnYards, 6),
                   WholeDecimal(Ratio(side.GameKickReturnYards, side.GameKickReturns), 6),
                   Whole(side.TeamLongestKickReturn, 4), Whole(side.TeamKickReturnTouchdowns, 3)});
    if (j <= kicks) {
      const int slot = c.KickReturnList[j];
      const StatLine& l = LineOf(w, slot);
      // Yards without a counted return are enough to be listed. A player with neither leaves the
      // left side empty, and the punt side still starts at its own tab.
      if (l.KickReturns != 0 || l.KickReturnYardage != 0)
        out.PrintOn({NameIn10(side, slot), Tab{14}, Whole(l.KickReturns, 3), Whole(l.KickReturnYardage, 6),
                     WholeDecimal(Ratio(l.KickReturnYardage, l.KickReturns), 6), Whole(l.KickReturnLong, 4),
                     Whole(l.KickReturnTouchdowns, 3)});
    }
    if (j == punts + 1)
      out.Print({Tab{54}, Whole(side.GamePuntReturns, 3), Whole(side.TeamFairCatches, 3),
                 Whole(side.GamePuntReturnYards, 6),
                 WholeDecimal(Ratio(side.GamePuntReturnYards, side.GamePuntReturns), 5),
                 Whole(side.TeamLongestPuntReturn, 4), Whole(side.TeamPuntReturnTouchdowns, 3)});
    // Below the punt totals the right side is empty, so the row is ended here, after whatever the
    // kick side has put on it.
    if (j > punts + 1) out.EndLine();
    if (j <= punts) {
      const int slot = c.PuntReturnList[j];
      const StatLine& l = LineOf(w, slot);
      if (l.PuntReturns != 0)
        out.Print({Tab{42}, NameIn10(side, slot), Tab{54}, Whole(l.PuntReturns, 3), Whole(l.FairCatches, 3),
                   Whole(l.PuntReturnYards, 6), WholeDecimal(Ratio(l.PuntReturnYards, l.PuntReturns), 5),
                   Whole(l.PuntReturnLong, 4), Whole(l.PuntReturnTouchdowns, 3)});
    }
  }
}

}  // namespace

// Takes its input from the scratch fields LoopSide, StatLineMode and TeamNumber and writes to
// BoxReport. ReleaseGameTables empties the stat lines and team header read here, so the sheet of a
// finished game has to be printed before that runs.
void PrintExpandedPlayerStats(World& w) {
  Scratch& s = w.scratch;
  // Both values are used as array indexes by the printers below. A side outside 1 to 2 or a mode
  // outside 1 to 3 prints nothing at all.
  if (s.LoopSide < 1 || s.LoopSide > 2 || s.StatLineMode < 1 || s.StatLineMode > 3) return;
  // During a game the team number follows the side being printed; otherwise the caller's
  // TeamNumber stands.
  if (w.game.GameInProgress == "Y") s.TeamNumber = w.sides[s.LoopSide].SideTeamNumber;
  // Must run before the sections, which walk the player lists and counts held in the completion
  // state.
  CollectStatSheetPlayers(w);
  if (w.report.ReportKind != "TEAMREPORT") w.completion.BoxReport.EndLine();
  PrintTitle(w);
  PrintPassing(w);
  PrintRushingAndReceiving(w);
  // A compact box score ends after rushing and receiving, without returns, kicking or defence.
  if (w.completion.CompactBoxScore == 1) return;
  PrintReturns(w);
  statsheet::PrintExpandedKickingAndDefence(w);
}

}  // namespace tf
