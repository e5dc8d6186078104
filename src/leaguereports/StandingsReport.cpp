// The standings report: every division in the print order with each team's record, winning
// percentage, streak, points, home, division and conference records, and the internet record
// when any team has one. The order inside a division is the standings ranking's; the division
// leader whom nobody can catch any more is marked "x-".

#include <algorithm>
#include <array>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "season/PlayoffFolder.h"
#include "season/Standings.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// Up to and including this season the winning percentage leaves ties out; afterwards a tie counts
// as half a win. A 9-4-1 team gets 9/13 = .692 in 1971 and 9.5/14 = .679 in 1972.
constexpr int kLastSeasonWithoutTieGames = 1971;
// Each number from 1 to 18 has to stand here exactly once: a division left out would vanish from
// the report without notice, and one given twice would be printed twice.
constexpr std::array<int, 18> kDivisionPrintOrder = {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// The spacing follows the figure widths used for a team's row in BuildStandings, so a changed
// width there needs the same change here.
constexpr const char* kStandingsHeading = " W  L  T   Pct Stk Pts  Ave Opp  Ave  Diff     Home      Div      Conf  ";
// Internet records above these are damage, not games.
constexpr int kMostInternetTies = 10;
// Applies to wins and to losses separately, not to their sum.
constexpr int kMostInternetGames = 20;

// One slot's season totals, copied from its team file header. A free slot keeps Division 0, which
// matches no printed division.
struct StandingsTeam {
  int Division = 0;
  long Won = 0;
  long Lost = 0;
  long Tied = 0;
  long PointsFor = 0;
  long PointsAgainst = 0;
};

std::string Figure(double v, const char* pattern, long width) { return RightAlign(Format(v, pattern), width); }

// Nine characters wide, three to a count: 9-4-1 becomes "  9  4  1".
std::string ThreeCounts(long won, long lost, long tied) {
  return Figure(won, "#0", 3) + Figure(lost, "#0", 3) + Figure(tied, "#0", 3);
}

// Unplayed ("U") and next-to-play ("N") games of the whole schedule in which the team plays.
long GamesLeft(const World& w, int slot) {
  long left = 0;
  // The whole schedule is scanned on each call. A game between two teams still in the race counts
  // as left for both of them.
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w.league.Schedule[g];
    const std::string status = game.Status.Get();
    if (status != "U" && status != "N") continue;
    if (game.HomeTeam == slot || game.VisitorTeam == slot) ++left;
  }
  return left;
}

}  // namespace

// A slot is in use when its city name is not blank. The tie-break reports rely on this same test.
bool OccupiedSlot(const World& w, int slot) { return !Trim(w.league.CityNames[slot]).empty(); }

// Works on the regular season even when a playoff folder is open: it switches folders, gathers and
// prints the figures, then switches back before saving. The lines are collected in `out`, so the
// reload at the end cannot disturb them.
void BuildStandings(World& w) {
  LeagueRulesRecord& rules = w.league.LeagueRules;
  // Copied before LoadLeague runs, because `rules` refers into w.league and shows whatever league
  // is loaded at the time. The season year further down is read through it on purpose after the
  // load.
  const bool playoffModule = rules.IsPlayoffLeague == 1;
  const std::string playoffFolder = w.program.LeagueFolder;
  // The regular season's folder is found by the playoff folder's own name, never by a path
  // the league's files hold.
  if (playoffModule) {
    const std::string regular = RegularFolderOf(playoffFolder);
    // Both tests must pass before the switch; otherwise the open folder stays in use and the
    // reload at the end is skipped.
    if (!regular.empty() && IsLeagueFolder(regular)) w.program.LeagueFolder = regular;
  }
  w.report.ReportLines.clear();
  LoadLeague(w);
  RankTeamStandings(w);

  Arr<StandingsTeam, 1, kMaxTeams> teams{};
  Arr<int, 1, 18> divisionTeams{};
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!OccupiedSlot(w, slot)) continue;
    const TeamRecord header = ReadTeamRecord(w, slot);
    StandingsTeam& t = teams[slot];
    t.Division = SlotDivision(slot);
    t.Won = header.Wins;
    t.Lost = header.Losses;
    t.Tied = header.Ties;
    t.PointsFor = header.PointsFor;
    t.PointsAgainst = header.PointsAgainst;
    divisionTeams[t.Division] += 1;
  }
  for (int slot = 1; slot <= kMaxTeams; ++slot) w.standings.TeamConference[slot] = SlotConference(slot);

  // LoadTeam gets its slot through these shared fields, not as an argument, so all three have to
  // be set before each call.
  const auto loadIntoSideOne = [&w](int slot) {
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = slot;
    w.scratch.TeamNumber = slot;
    LoadTeam(w);
  };
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w, slot)) loadIntoSideOne(slot);
  // Leaves side 1 on slot 1 whichever slots are occupied, instead of on the last team loaded.
  loadIntoSideOne(1);

  RecountSplitRecords(w);
  bool internet = false;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    TeamMiscRecord& m = w.league.TeamMisc[slot];
    // One count over its limit discards all three: 21 wins clears the losses and ties too, while
    // exactly 20 wins and 10 ties are kept. This has to come before the test below, or damaged
    // counts would open the internet column.
    if (m.InternetTies > kMostInternetTies || m.InternetLosses > kMostInternetGames || m.InternetWins > kMostInternetGames) {
      m.InternetWins = 0;
      m.InternetLosses = 0;
      m.InternetTies = 0;
    }
    internet = internet || m.InternetWins != 0 || m.InternetLosses != 0 || m.InternetTies != 0;
  }

  const bool tiesUncounted = rules.SeasonYear <= kLastSeasonWithoutTieGames;
  ReportWriter out;
  out.Print({"  " + Trim(rules.LeagueName.Get()) + (playoffModule ? " Regular Season Standings" : " Standings")});
  for (const int d : kDivisionPrintOrder) {
    if (divisionTeams[d] == 0) continue;
    out.EndLine();
    out.Print({"  " + w.league.DivisionNames[d], Tab{21}, std::string(kStandingsHeading) + (internet ? "  Internet" : "")});
    bool leaderShown = false;
    for (int place = 1; place <= divisionTeams[d]; ++place) {
      const int s = w.standings.DivisionOrder[place][d];
      if (s == 0 || SlotDivision(s) != d) continue;
      const StandingsTeam& t = teams[s];
      std::string mark = "  ";
      if (!leaderShown) {
        leaderShown = true;
        // Wins plus half the ties. At 10-3-1 the leader has 10.5; a rival at 8-5-1 with one game
        // left can reach 9.5, so the leader gets "x-". With two games left the rival reaches 10.5,
        // and drawing level already counts as catching up.
        const double leaderMark = t.Won + t.Tied / 2.0;
        bool caught = false;
        for (int j = 1; j <= kMaxTeams && !caught; ++j) {
          if (j == s || !OccupiedSlot(w, j) || teams[j].Division != d) continue;
          caught = teams[j].Won + teams[j].Tied / 2.0 + GamesLeft(w, j) >= leaderMark;
        }
        if (!caught) mark = "x-";
      }
      const long allGames = t.Won + t.Lost + t.Tied;
      const long games = tiesUncounted ? t.Won + t.Lost : allGames;
      double share = 0;
      if (tiesUncounted) {
        const long decided = t.Won + t.Lost;
        // The divisor 1 stands in when there are no decided games, so a 0-0-2 team gets 0 instead
        // of a division by zero.
        share = static_cast<double>(t.Won) / (decided == 0 ? 1 : decided);
      } else if (games > 0) {
        share = (t.Won + t.Tied / 2.0) / games;
      }
      // Averages divide by all games, ties included, even in seasons whose percentage ignores
      // ties. `allGames` is never below `games`, so testing `games` for zero also protects this
      // division.
      const auto perGame = [&](double v) { return games == 0 ? 0.0 : v / allGames; };
      TeamMiscRecord& m = w.league.TeamMisc[s];
      const long streak = m.StreakCount;
      std::string streakText = "   ";
      // The sign carries the direction: 3 prints as " W3" and -11 as "L11". Zero leaves three
      // blanks, so the columns after it stay in place.
      if (streak != 0) streakText = RightAlign((streak > 0 ? "W" : "L") + std::to_string(std::abs(streak)), 3);
      // A part of the season cannot hold more wins, losses or ties than the whole, so a count that
      // does is set to 0. Each is checked on its own, and the change is made in w.league itself,
      // not in a copy.
      if (m.ConferenceWins > t.Won) m.ConferenceWins = 0;
      if (m.ConferenceLosses > t.Lost) m.ConferenceLosses = 0;
      if (m.ConferenceTies > t.Tied) m.ConferenceTies = 0;
      if (m.InternetWins > t.Won) m.InternetWins = 0;
      if (m.InternetLosses > t.Lost) m.InternetLosses = 0;
      if (m.InternetTies > t.Tied) m.InternetTies = 0;
      std::string line = mark + Left(Trim(w.league.CityNames[s]), 15);
      // The two-character mark and at most 15 letters of the city make 17, so padding to 19 keeps
      // at least two blanks before the figures.
      line = PadRight(line, 19) + ThreeCounts(t.Won, t.Lost, t.Tied) + Figure(share, "#.000", 6) + " " + streakText +
             Figure(t.PointsFor, "##0", 4) + Figure(perGame(t.PointsFor), "#0.0", 5) + Figure(t.PointsAgainst, "##0", 4) +
             Figure(perGame(t.PointsAgainst), "#0.0", 5) + Figure(perGame(t.PointsFor - t.PointsAgainst), "##0.0", 6) + " " +
             ThreeCounts(m.HomeWins, m.HomeLosses, m.HomeTies) + " " +
             ThreeCounts(m.DivisionWins, m.DivisionLosses, m.DivisionTies) + " " +
             ThreeCounts(m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies);
      if (internet) line += " " + ThreeCounts(m.InternetWins, m.InternetLosses, m.InternetTies);
      out.Print({line});
    }
  }
  // w.league still holds the regular season here, so putting the folder name back is not enough:
  // the playoff league has to be loaded again.
  if (playoffModule && w.program.LeagueFolder != playoffFolder) {
    w.program.LeagueFolder = playoffFolder;
    LoadLeague(w);
  }
  // The report goes to the open folder's work file, which the report display reads.
  w.report.WorkFilePath = ReportFilePath(w);
  out.SaveTo(w.report.WorkFilePath);
  w.report.ReportKind = "STANDINGS";
  ReturnToProgramFolder(w);
}

}  // namespace tf
