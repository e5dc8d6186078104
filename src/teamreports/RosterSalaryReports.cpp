// The roster report (quarterbacks, skill players, linemen, defenders and special-teams players
// with their ratings and real-life figures) and the salary report of the team in side 1.

#include "support/Numbers.h"
#include "support/StringEquals.h"
#include "support/Sort.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamReportWriters.h"

namespace tf {

using namespace teamreports;

namespace {

// Ratings from 0 up fill three characters, which keeps the columns in line: 7 gives " 7 ", 10
// gives "10 " and 12 gives "10+".
std::string RatingCell(long rating) {
  if (rating > 10) return "10+";
  if (rating == 10) return "10 ";
  return " " + TrimStr(rating) + " ";
}

// The mark always takes one character, a blank if need be: durability 7 with class 'e' gives "
// 7+".
std::string DurabilityCell(const PlayerRatingsRecord& r) {
  const std::string mark = r.UsageClass == 'c' ? "-" : (r.UsageClass == 'e' ? "+" : " ");
  return RightAlign(TrimStr(static_cast<long>(r.Durability)), 2) + mark;
}

// Parts are joined with single blanks, and the trims keep a missing position from leaving a gap in
// front: "K", a holder and level 2 give "K HLD ST-2", while a long snapper without a position
// gives "LS".
std::string SpecialCell(const Side& side, int slot) {
  const PlayerRecord& p = side.Players[slot];
  std::string cell = Trim(p.StPosition.Get());
  if (p.IsLongSnapper == 1) cell = Trim(cell) + " LS";
  if (p.IsHolder == 1) cell = Trim(cell) + " HLD";
  const long gunner = side.PlayerUsage[slot].SpecialTeamsLevel;
  if (gunner != 0) cell = Trim(cell) + " ST-" + TrimStr(gunner);
  return Trim(cell);
}

std::string PlayerName(const Side& side, int slot) { return side.PlayerLastName[slot] + "," + side.PlayerFirstName[slot]; }

// Drops the padding of the fixed-width code, so that it can be compared with literals such as
// "QB".
std::string Position(const Text<5>& code) { return RTrim(code.Get()); }

// The players of the team passing `take`, ordered by the descending exchange sort of `key`.
template <typename Take, typename Key>
std::vector<int> SortedPlayers(const World& w, Take take, Key key) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (OnShownTeam(w, slot) && take(slot)) slots.push_back(slot);
  // The size is made signed before 1 is taken off, so an empty list gives the range 0 to -1 and
  // not a huge unsigned bound.
  ExchangeSortBy(slots, 0, static_cast<long>(slots.size()) - 1, key, SortOrder::Descending);
  return slots;
}

// Writes the rows of sorted players, an empty line before a row whose key falls more than
// 4999 below the row before it (a new position group).
template <typename Key, typename Row>
void GroupedRows(ReportWriter& out, const std::vector<int>& slots, Key key, Row row) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // `key` has to be the one the list was sorted by. With whole-number keys a drop of 4999 prints
    // no empty line and 5000 does; k > 0 keeps the first row from looking at a row before it.
    if (k > 0 && key(slots[k - 1]) > key(slots[k]) + 4999) out.EndLine();
    row(slots[k]);
  }
}

}  // namespace

void RosterPrint(World& w, ReportWriter& out) {
  const Side& side = w.sides[1];
  const TeamRecord& t = side.SideTeamHeader;
  std::string title = TeamReportTitle(w);
  // The nickname is added only when it says something new; CreateNewTeam, for one, stores the same
  // name as city and nickname.
  if (Trim(t.Nickname.Get()) != Trim(t.City.Get())) title += " " + Trim(t.Nickname.Get());
  out.Print({title, "    Coach: " + Trim(t.CoachName.Get())});
  out.EndLine();
  const auto real = [&side](int slot) -> const StatLine& { return side.StatLines[1][slot]; };

  // Quarterbacks, in roster order.
  out.Print({Tab{7}, "Quarterbacks", Tab{27}, "Dur   Press Aud Special  Pen"});
  // Works without SortedPlayers, since roster order is wanted. The first column prints "QB" for
  // the mixed codes as well.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!OnShownTeam(w, slot) || !IsOneOf(Position(side.Players[slot].OffPosition), {"QB", "QB-WR", "QB-RB"})) continue;
    const PlayerRatingsRecord& r = side.PlayerRatings[slot];
    out.Print({"QB", Tab{7}, PlayerName(side, slot), Tab{27}, DurabilityCell(r), Space(5),
               RightAlign(TrimStr(static_cast<long>(r.Pressure)), 2), Space(2),
               RightAlign(TrimStr(static_cast<long>(r.Audible)), 2), Space(6), LeftAlign(SpecialCell(side, slot), 7),
               Tab{56}, side.Players[slot].PenaltyRating.Get()});
  }

  // Skill players.
  out.EndLine();
  out.Print({Tab{7}, "Skill Players", Tab{28},
             "BkR BkP Dur  Run Att  Yds Lg  Ave  Rec  Route  No  Yds Lg  Ave   Special  Pen"});
  // The base number sets the group and the count orders the players inside it: an RB with 200
  // rushes gets 18200 and a WR with 80 catches 12080, so the drop of 6120 brings an empty line.
  // Codes without a base, such as "HB" or "TE-WR", come last by rushes plus catches.
  const auto skillKey = [&](int slot) -> double {
    const std::string pos = Position(side.Players[slot].OffPosition);
    const StatLine& l = real(slot);
    if (pos == "RB") return 18000.0 + l.RushAttempts;
    if (pos == "WR") return 12000.0 + l.Receptions;
    if (pos == "TE") return 6000.0 + l.Receptions;
    return static_cast<double>(l.RushAttempts) + l.Receptions;
  };
  const std::vector<int> skill = SortedPlayers(
      w,
      [&](int slot) {
        // "QB-WR" and "QB-RB" are also accepted by the quarterback list, so those players appear
        // in both sections.
        return IsOneOf(Position(side.Players[slot].OffPosition),
                     {"RB", "ALL", "WR", "TE", "TE-WR", "RB-WR", "HB", "QB-WR", "QB-RB"});
      },
      skillKey);
  GroupedRows(out, skill, skillKey, [&](int slot) {
    const StatLine& l = real(slot);
    const PlayerExtraRecord& x = side.PlayerExtras[slot];
    const int depthClass = side.ReceiverDepthClass[slot];
    // The class is checked before it is used as an index; outside 1..5 the route column stays
    // blank.
    const std::string route = depthClass >= 1 && depthClass <= 5 ? w.program.RouteRangeCodes[depthClass] : std::string();
    // A count of 0 gives "0.0" instead of a division by zero; 1234 yards on 300 rushes give "4.1".
    const auto average = [](long yards, long count) { return Format(count == 0 ? 0.0 : static_cast<double>(yards) / count, "#0.0"); };
    // Unlike RatingCell this adds no blanks, because the cell is right-aligned to three characters
    // when printed.
    const std::string catchCell = x.Receiving > 10 ? "10+" : TrimStr(static_cast<long>(x.Receiving));
    out.Print({Position(side.Players[slot].OffPosition), Tab{7}, PlayerName(side, slot), Tab{28},
               RatingCell(x.RunBlock), " ", RatingCell(x.PassBlock), Space(2), DurabilityCell(side.PlayerRatings[slot]),
               Space(2), LeftAlign(side.Players[slot].RushingStyle.Get(), 1), " ",
               RightAlign(TrimStr(static_cast<long>(l.RushAttempts)), 4), RightAlign(TrimStr(static_cast<long>(l.RushYards)), 5),
               RightAlign(TrimStr(static_cast<long>(l.RushLong)), 3), RightAlign(average(l.RushYards, l.RushAttempts), 5),
               Space(2), RightAlign(catchCell, 3), Space(2), RightAlign(route, 5),
               RightAlign(TrimStr(static_cast<long>(l.Receptions)), 4),
               RightAlign(TrimStr(static_cast<long>(l.ReceivingYards)), 5),
               RightAlign(TrimStr(static_cast<long>(l.ReceivingLong)), 3),
               RightAlign(average(l.ReceivingYards, l.Receptions), 5), Tab{91}, Space(3),
               LeftAlign(SpecialCell(side, slot), 9), side.Players[slot].PenaltyRating.Get()});
  });

  // Linemen.
  out.EndLine();
  out.EndLine();
  out.Print({Tab{7}, "Lineman", Tab{28}, "BkR  BkP    Dur  Special  Pen"});
  // Centers come first, then guards, tackles and the mixed codes. A G with blocking ratings 4 and
  // 6 gets 10 * 50 + 10000 = 10500. The step of 5000 between positions equals 100 rating points,
  // so ratings order the players within a position.
  const auto lineKey = [&](int slot) -> double {
    const std::string pos = Position(side.Players[slot].OffPosition);
    const PlayerExtraRecord& x = side.PlayerExtras[slot];
    const double offset = pos == "C" ? 15000 : (pos == "G" ? 10000 : (pos == "T" ? 5000 : 0));
    return (static_cast<double>(x.RunBlock) + x.PassBlock) * 50 + offset;
  };
  const std::vector<int> linemen = SortedPlayers(
      w,
      [&](int slot) { return IsOneOf(Position(side.Players[slot].OffPosition), {"G", "T", "C", "C-G", "C-T", "G-T", "OL"}); },
      lineKey);
  GroupedRows(out, linemen, lineKey, [&](int slot) {
    const PlayerExtraRecord& x = side.PlayerExtras[slot];
    out.Print({Position(side.Players[slot].OffPosition), Tab{7}, PlayerName(side, slot), Tab{28}, RatingCell(x.RunBlock),
               Space(2), RatingCell(x.PassBlock), Space(4), DurabilityCell(side.PlayerRatings[slot]), Tab{49}, Space(3),
               LeftAlign(SpecialCell(side, slot), 9), side.Players[slot].PenaltyRating.Get()});
  });

  // Defenders.
  out.EndLine();
  out.EndLine();
  out.Print({Tab{7}, "Defense", Tab{28}, "Overall  Run  Pass Rush   Dur  Sacks  Int  Special  Pen"});
  // The offsets form three bands: linemen from 17000, linebackers from 9000 and backs from 1000.
  // Positions inside a band lie 1000 apart, too little for an empty line, while the bands lie 6000
  // apart. A DE with total defense 6, 10 sacks and 1 interception gets 300 + 18000 + 11 = 18311.
  const auto defenseKey = [&](int slot) -> double {
    const std::string pos = Position(side.Players[slot].DefPosition);
    double offset = 0;
    if (pos == "DT") offset = 19000;
    else if (pos == "DE") offset = 18000;
    else if (pos == "DL") offset = 17000;
    else if (pos == "ILB") offset = 11000;
    else if (pos == "OLB") offset = 10000;
    else if (IsOneOf(pos, {"LB", "LB-S", "DE-LB"})) offset = 9000;
    else if (pos == "CB") offset = 3000;
    else if (pos == "S") offset = 2000;
    else if (pos == "DB") offset = 1000;
    const StatLine& l = real(slot);
    return side.PlayerExtras[slot].TotalDefense * 50.0 + offset + l.Sacks + l.Interceptions;
  };
  const std::vector<int> defenders =
      SortedPlayers(w, [&](int slot) { return !Position(side.Players[slot].DefPosition).empty(); }, defenseKey);
  GroupedRows(out, defenders, defenseKey, [&](int slot) {
    const PlayerExtraRecord& x = side.PlayerExtras[slot];
    const StatLine& l = real(slot);
    out.Print({Position(side.Players[slot].DefPosition), Tab{7}, PlayerName(side, slot), Tab{29},
               RatingCell(x.TotalDefense), Space(5), RatingCell(x.RunDefense), Space(2), RatingCell(x.PassDefense),
               Space(3), RatingCell(x.PassRush), Space(4), DurabilityCell(side.PlayerRatings[slot]),
               RightAlign(TrimStr(static_cast<long>(l.Sacks)), 5), " ",
               RightAlign(TrimStr(static_cast<long>(l.Interceptions)), 5), Tab{70}, Space(3),
               LeftAlign(SpecialCell(side, slot), 9), side.Players[slot].PenaltyRating.Get()});
  });

  // Special teams only.
  out.EndLine();
  out.Print({Tab{4}, "Special Teams"});
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PlayerRecord& p = side.Players[slot];
    // Passes over everyone with an offensive or defensive code, whose special-teams duty
    // SpecialCell shows in the sections above.
    if (!OnShownTeam(w, slot) || Position(p.StPosition).empty() || !Position(p.OffPosition).empty() ||
        !Position(p.DefPosition).empty())
      continue;
    out.Print({Position(p.StPosition), Tab{6}, PlayerName(side, slot)});
  }
}

void SALARYREPORT(World& w, ReportWriter& out) {
  // During a game the scratch number may name another team, and OnShownTeam would then pick the
  // wrong players from side 1. This has to come before SortedPlayers, and the number stays changed
  // after the report.
  if (w.game.GameInProgress == "Y") w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
  const Side& side = w.sides[1];
  // Everyone on the team is taken, and the key puts the highest salary first.
  std::vector<int> slots = SortedPlayers(
      w, [](int) { return true; }, [&side](int slot) { return static_cast<double>(side.Players[slot].Salary); });
  out.Print({TeamReportTitle(w) + " Salary Report"});
  out.EndLine();
  out.Print({" Off   Def   Spe   Player", Tab{47}, "Salary", Tab{60}, "Contract"});
  // A missing position shows as a dash padded to five characters, the same width as a real code,
  // so the name column stays in place.
  const auto code = [](const Text<5>& position) {
    return position.IsBlank() ? std::string("-    ") : LeftAlign(position.GetRightTrimmed(), 5);
  };
  // Adds the stored salaries, which are in thousands; the zeros are put on only as text when
  // printed.
  long total = 0;
  for (int slot : slots) {
    const PlayerRecord& p = side.Players[slot];
    total += p.Salary;
    out.Print({" ", code(p.OffPosition), " ", code(p.DefPosition), " ", code(p.StPosition), " ",
               side.PlayerLastName[slot] + ", " + side.PlayerFirstName[slot], Tab{43},
               PadLeft(Format(static_cast<long>(p.Salary), "##,##0"), 6) + ",000", Tab{62},
               LeftAlign(side.PlayerExtras[slot].Contract.GetRightTrimmed(), 6)});
  }
  out.EndLine();
  // Uses the same scale as the rows: a sum of 98765 prints as "98,765,000".
  out.Print({" Total Payroll:", Tab{18}, PadLeft(Format(total, "#,###,##0"), 6) + ",000"});
}

}  // namespace tf
