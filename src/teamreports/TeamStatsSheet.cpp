// The team statistics sheet: the replayed season's totals of the team in side 1 and of its
// opponents, from its header and settings records, with its game list beside them.

#include "support/Numbers.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamReportWriters.h"

namespace tf {

using namespace teamreports;

namespace {

// The default pattern serves the percentages and most averages; only the two rushing averages pass
// a pattern of their own.
std::string Decimals(double v, const char* pattern = "##0.0") { return Format(v, pattern); }

// A row of the sheet: the label in the first zone, the team's value ending in column 21, the
// opponents' in column 35 and, from column 48, a line of the game list.
void SheetRow(ReportWriter& out, const std::string& label, const std::string& team, const std::string& opp,
              const std::string* game = nullptr) {
  // The widths add up to the columns: 14 + 7 ends the team's value in 21, another 14 ends the
  // opponents' in 35, and the 12 spaces below fill up to 47, so a game line starts in 48.
  std::string line = PadRight(label, 14) + RightAlign(team, 7) + RightAlign(opp, 14);
  // A null pointer leaves the row without filler, while a pointer to an empty string still adds
  // the 12 spaces.
  if (game != nullptr) line += Space(12) + *game;
  out.Print({line});
}

// A group of rows without the game column, then an empty line.
struct SheetFigure {
  // Not owned: the callers pass string literals, whereas the two values are finished text held by
  // the row itself.
  const char* Label;
  std::string Team, Opp;
};
void SheetGroup(ReportWriter& out, std::initializer_list<SheetFigure> rows) {
  for (const SheetFigure& r : rows) SheetRow(out, r.Label, r.Team, r.Opp);
  out.EndLine();
}

// A stored period score above 500 or below 0 counts, and is kept, as 0.
long PeriodScore(I16& score) {
  // The reference leads into the stored record, so printing the sheet changes it: 500 stays, but
  // 501 or -1 becomes 0 there as well as on paper.
  if (score > 500 || score < 0) score = 0;
  return score;
}

}  // namespace

// A city text in which Val finds a nonzero number stands alone after one space; otherwise the
// season's year goes in front, so "Boston" with 1998 gives "1998 Boston".
std::string TeamReportTitle(const World& w) {
  const TeamRecord& team = w.sides[1].SideTeamHeader;
  const std::string city = team.City.Get();
  if (Val(city) != 0) return " " + Trim(city);
  return TrimStr(static_cast<long>(team.SeasonYear)) + " " + Trim(city);
}

// Prints the sheet and also corrects the records it reads: out-of-range period scores, turnovers
// below the interceptions, and the fumbles lost that follow from them. That is why the world isn't
// const. The main block has places for 26 game lines, passed in already formatted.
void PrintTeamStats(World& w, ReportWriter& out, const std::vector<std::string>& gameLines) {
  Side& side = w.sides[1];
  TeamRecord& t = side.SideTeamHeader;
  TeamMiscRecord& m = w.league.TeamMisc[side.SideTeamNumber];
  std::string title = TeamReportTitle(w);
  // The nickname is added only when it differs from the city, so a team with the same text in both
  // isn't named twice.
  if (Trim(t.Nickname.Get()) != Trim(t.City.Get())) title += " " + Trim(t.Nickname.Get());
  out.PrintOn({title, "   ", long{t.Wins}, "-", long{t.Losses}});
  if (t.Ties != 0) out.Print({"-", long{t.Ties}});
  out.EndLine();
  out.EndLine();
  // Leaves before any record is corrected or any average is worked out.
  if (side.TeamGamesPlayed == 0) {
    out.Print({"No games played"});
    return;
  }

  // Points by period.
  out.Print({"Score By Quarter", Tab{18}, "  1st  2nd  3rd  4th   OT    Tot  "});
  // Each period takes 5 columns from column 18 and the total takes 7, matching "  1st" to "   OT"
  // and "    Tot" in the header. The scores come by non-const reference because PeriodScore may
  // reset them. The total comes from the team header and isn't summed from the periods.
  const auto periods = [&out](const std::string& label, FieldArray<I16, 6, 1>& scores, long total) {
    out.PrintOn({label, Tab{18}});
    for (int q = 1; q <= 5; ++q) out.PrintOn({RightAlign(Format(PeriodScore(scores[q]), "##0"), 5)});
    out.Print({RightAlign(CountText(total), 7)});
  };
  periods(TeamReportTitle(w), m.PointsByPeriod[2], t.PointsFor);
  periods("Opponent", m.OppPointsByPeriod[2], t.PointsAgainst);
  out.EndLine();
  out.EndLine();

  // The main block, with the game list beside it.
  out.Print({Zone{}, "   Team", Zone{}, "    Opp", Zone{}, "      W/L   Game Scores            "});
  const long games = static_cast<long>(gameLines.size());
  // Counts from 1: with five lines, game(5) is gameLines[4] and game(6) is the empty string. That
  // string is static because its address outlives the call; the other pointers last as long as
  // gameLines does.
  const auto game = [&gameLines, games](long k) -> const std::string* {
    static const std::string none;
    return k <= games ? &gameLines[static_cast<std::size_t>(k - 1)] : &none;
  };
  // The total isn't read from a field but summed from the three kinds printed below it, so it
  // agrees with them.
  const long firstDowns = long{m.RushFirstDowns[2]} + m.PassFirstDowns[2] + m.PenaltyFirstDowns[2];
  const long oppFirstDowns = long{m.OppRushFirstDowns[2]} + m.OppPassFirstDowns[2] + m.OppPenaltyFirstDowns[2];
  SheetRow(out, "     Points", CountText(t.PointsFor), CountText(t.PointsAgainst), game(1));
  SheetRow(out, "First Downs", CountText(firstDowns), CountText(oppFirstDowns), game(2));
  SheetRow(out, "       Rush", CountText(m.RushFirstDowns[2]), CountText(m.OppRushFirstDowns[2]), game(3));
  SheetRow(out, "       Pass", CountText(m.PassFirstDowns[2]), CountText(m.OppPassFirstDowns[2]), game(4));
  SheetRow(out, "        Pen", CountText(m.PenaltyFirstDowns[2]), CountText(m.OppPenaltyFirstDowns[2]), game(5));
  SheetRow(out, "  Penalties", CountText(t.Penalties), CountText(t.OppPenalties), game(6));
  SheetRow(out, "      Yards", CountText(t.PenaltyYds), CountText(t.OppPenaltyYds), game(7));
  // This separating row appears only once the list has seven games, the last with an empty game
  // column. The limit must not exceed 8, or the eighth game would have no row to stand in.
  if (games >= 7) SheetRow(out, "", "", "", game(8));
  SheetRow(out, "Rushing Att", CountText(t.RushAtt), CountText(t.OppRushAtt), game(9));
  SheetRow(out, "      Yards", CountText(t.RushYds), CountText(t.OppRushYds), game(10));
  SheetRow(out, "        Ave", Decimals(RatioOverOne(t.RushYds, t.RushAtt), "#0.0"), Decimals(RatioOverOne(t.OppRushYds, t.OppRushAtt), "#0.0"),
           game(11));
  SheetRow(out, "         TD", CountText(t.RushTD), CountText(t.OppRushTD), game(12));
  // The same arrangement as above: at twelve games the row is only a gap, from thirteen on it
  // carries a game.
  if (games >= 12) SheetRow(out, "", "", "", game(13));
  SheetRow(out, "Passing Att", CountText(t.PassAtt), CountText(t.OppPassAtt), game(14));
  SheetRow(out, "       Comp", CountText(t.PassCmp), CountText(t.OppPassCmp), game(15));
  // The count is scaled by 100.0 before dividing, so 210 completions go in as 21000.0 over the
  // attempts.
  SheetRow(out, "          %", Decimals(RatioOverOne(t.PassCmp * 100.0, t.PassAtt)), Decimals(RatioOverOne(t.OppPassCmp * 100.0, t.OppPassAtt)),
           game(16));
  SheetRow(out, "        Int", CountText(t.PassInt), CountText(t.OppPassInt), game(17));
  SheetRow(out, "          %", Decimals(RatioOverOne(t.PassInt * 100.0, t.PassAtt)), Decimals(RatioOverOne(t.OppPassInt * 100.0, t.OppPassAtt)),
           game(18));
  SheetRow(out, "         TD", CountText(t.PassTD), CountText(t.OppPassTD), game(19));
  SheetRow(out, "          %", Decimals(RatioOverOne(t.PassTD * 100.0, t.PassAtt)), Decimals(RatioOverOne(t.OppPassTD * 100.0, t.OppPassAtt)),
           game(20));
  SheetRow(out, "      Yards", CountText(t.PassYds), CountText(t.OppPassYds), game(21));
  SheetRow(out, "     Sacked", CountText(t.Sacked), CountText(t.OppSacked), game(22));
  // Printed only when there is a 23rd game to carry; with fewer, the empty line below is the only
  // gap.
  if (games >= 23) SheetRow(out, "", "", "", game(23));
  out.EndLine();
  SheetRow(out, "Punt Return", CountText(t.PuntRet), CountText(t.OppPuntRet), game(24));
  SheetRow(out, "      Yards", CountText(t.PuntRetYds), CountText(t.OppPuntRetYds), game(25));
  SheetRow(out, "        Ave", Decimals(RatioOverOne(t.PuntRetYds, t.PuntRet)), Decimals(RatioOverOne(t.OppPuntRetYds, t.OppPuntRet)), game(26));
  out.EndLine();

  // The rest, group by group.
  SheetGroup(out, {{"Kick Return", CountText(t.KickRet), CountText(t.OppKickRet)},
                   {"      Yards", CountText(t.KickRetYds), CountText(t.OppKickRetYds)},
                   {"        Ave", Decimals(RatioOverOne(t.KickRetYds, t.KickRet)), Decimals(RatioOverOne(t.OppKickRetYds, t.OppKickRet))}});
  SheetGroup(out, {{"      Punts", CountText(t.Punts), CountText(t.OppPunts)},
                   {"      Yards", CountText(t.PuntYds), CountText(t.OppPuntYds)},
                   {"        Ave", Decimals(RatioOverOne(t.PuntYds, t.Punts)), Decimals(RatioOverOne(t.OppPuntYds, t.OppPunts))}});
  SheetGroup(out, {{"     FG Att", CountText(t.FgAtt), CountText(t.OppFgAtt)},
                   {"       Made", CountText(t.FgMade), CountText(t.OppFgMade)},
                   {"          %", Decimals(RatioOverOne(t.FgMade * 100.0, t.FgAtt)), Decimals(RatioOverOne(t.OppFgMade * 100.0, t.OppFgAtt))}});
  SheetGroup(out, {{"Third Downs", CountText(t.ThirdDownAtt), CountText(t.OppThirdDownAtt)},
                   {"       Made", CountText(t.ThirdDownConv), CountText(t.OppThirdDownConv)},
                   {"          %", Decimals(RatioOverOne(t.ThirdDownConv * 100.0, t.ThirdDownAtt)),
                    Decimals(RatioOverOne(t.OppThirdDownConv * 100.0, t.OppThirdDownAtt))}});
  // Unlike the third downs, these come from the miscellaneous record and not from the team header.
  SheetGroup(out, {{"Fourth Downs", CountText(m.FourthDownsPlayed[2]), CountText(m.OppFourthDownsPlayed[2])},
                   {"       Made", CountText(m.FourthDownsConverted[2]), CountText(m.OppFourthDownsConverted[2])},
                   {"          %", Decimals(RatioOverOne(m.FourthDownsConverted[2] * 100.0, m.FourthDownsPlayed[2])),
                    Decimals(RatioOverOne(m.OppFourthDownsConverted[2] * 100.0, m.OppFourthDownsPlayed[2]))}});
  // Turnovers are interceptions thrown and fumbles lost: a total below the interceptions is
  // raised to them, and the fumbles lost follow from it.
  if (t.Turnovers < t.PassInt) t.Turnovers = t.PassInt;
  if (t.OppTurnovers < t.OppPassInt) t.OppTurnovers = t.OppPassInt;
  // Must follow the two corrections, which keep the difference from going negative, and precede
  // the group below, which prints it. With 14 interceptions, 20 turnovers leave 6 fumbles lost,
  // while a stored 12 has been raised to 14 and leaves 0.
  m.FumblesLost[2] = long{t.Turnovers} - t.PassInt;
  m.OppFumblesLost[2] = long{t.OppTurnovers} - t.OppPassInt;
  SheetGroup(out, {{"   Safeties", CountText(t.Safeties), CountText(t.OppSafeties)},
                   {"    Fumbles", CountText(t.Fumbles), CountText(t.OppFumbles)},
                   {"       Lost", CountText(m.FumblesLost[2]), CountText(m.OppFumblesLost[2])},
                   {"  Turnovers", CountText(t.Turnovers), CountText(t.OppTurnovers)}});
  // Sack yards come off the passing yards here, and the sacks count as plays below. So 1800
  // rushing and 3500 passing yards less 200 make 5100.
  const long net = long{t.RushYds} + t.PassYds - t.SackYdsLost;
  const long oppNet = long{t.OppRushYds} + t.OppPassYds - t.OppSackYdsLost;
  const long plays = long{t.RushAtt} + t.PassAtt + t.Sacked;
  const long oppPlays = long{t.OppRushAtt} + t.OppPassAtt + t.OppSacked;
  // Zero plays give 0.0 instead of a division by zero. A negative net passes through: -10 yards on
  // 20 plays is -0.5.
  const auto perPlay = [](long yards, long count) { return yards == 0 || count == 0 ? 0.0 : static_cast<double>(yards) / count; };
  SheetGroup(out, {{"Net Offense", CountText(net), CountText(oppNet)},
                   {"   Per Play", Decimals(perPlay(net, plays)), Decimals(perPlay(oppNet, oppPlays))}});

  // Red zone.
  const auto redZone = [&out](const char* label, long team, long opp) {
    // The labels are all 12 characters, so 9 more end the team's figure in column 21; the next
    // zone starts in 29 and 7 columns end the opponents' in 35, in line with the rows above.
    out.Print({label, RightAlign(Format(team, "##0"), 9), Zone{}, RightAlign(Format(opp, "##0"), 7)});
  };
  redZone("Red Zone Att", m.RedZoneTrips[2], m.RedZoneTripsAllowed[2]);
  redZone("Red Zone TD ", m.RedZoneTouchdowns[2], m.RedZoneTouchdownsAllowed[2]);
  redZone("Red Zone FG ", m.RedZoneFieldGoals[2], m.RedZoneFieldGoalsAllowed[2]);
  // Only the team's own challenges are shown, won before made, as in "3/5", and the line is left
  // out when there were none.
  if (m.ChallengesMade[2] != 0) {
    out.EndLine();
    out.Print({" Challenges       " + CountText(m.ChallengesWon[2]) + "/" + CountText(m.ChallengesMade[2])});
  }
  out.EndLine();
  out.EndLine();
}

}  // namespace tf
