// A bracket game's result in its bracket, and a scheduled game's result in its schedule
// record and companion record. Both run before any season figure changes.

#include <functional>
#include <string>

#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Schedule.h"
#include "data/ScheduleFiles.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

// Compares team numbers and checks no index: side must be 1 or 2 and slot within 1 to
// kPlayersPerTeam. The scans over both rosters use it to pass over slots that belong to another
// team.
bool PlaysForSide(const World& w, int side, int slot) {
  return w.sides[side].Players[slot].PlayerTeam == w.sides[side].SideTeamNumber;
}

// A SCORES length of 800 bytes is ten games, so both values of add give 11, and a length of 0
// gives 1. They differ on a partial game: 816 bytes is 10.2, which gives 11 with 0.5 but 12 with
// 0.9.
long GameNumberFromScores(const World& w, double add) {
  const double size = static_cast<double>(FileLengthOrZero(InLeagueFolder(w, kGameScoresFile)));
  return static_cast<long>(Int(size / 80 + add)) + 1;
}

namespace {

// The game the winner of game g moves on to; 0 for the final.
int NextBracketGame(int g) { return g >= 1 && g <= 14 ? 9 + (g - 1) / 2 : 0; }

}  // namespace

void UpdateBracketResult(World& w) {
  const long number = GameNumberFromScores(w, 0.9);
  LoadPlayoffs(w);
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];
  // The home side needs strictly more points to win; on equal points side 1 is taken, so the
  // bracket always gets a winner.
  w.completion.PlayoffWinnerSide = homePoints > visitorPoints ? 2 : 1;
  PlayoffBracketRecord& bracket = w.league.PlayoffBrackets[w.league.PlayoffBracketIndex];
  const int g = w.game.PlayoffGameNumber;
  bracket.GameBoxNumber[g] = number;
  bracket.GameVisitorScore[g] = visitorPoints;
  bracket.GameHomeScore[g] = homePoints;
  const int winner = w.sides[w.completion.PlayoffWinnerSide].SideTeamNumber;
  bracket.GameWinner[g] = winner;
  // Two neighbouring games feed one later game: games 1 and 2 both give 9, games 13 and 14 both
  // give 15. Game 15 gives 0 and nobody moves on.
  const int next = NextBracketGame(g);
  const int layout = bracket.ReSeedRounds;
  // With any other ReSeedRounds value the next game's teams are left alone here.
  if (next > 0 && (layout == 0 || layout == 1)) {
    // The first winner to arrive finds the home place at 0 and takes it, the second becomes the
    // visitor, so the places follow the order in which the two games are played.
    if (bracket.GameHome[next] == 0) {
      bracket.GameHome[next] = winner;
    } else {
      bracket.GameVisitor[next] = winner;
    }
  }
  SavePlayoffs(w);
}

// Every player of both sides is scored on one common scale and the highest score keeps its text. A
// later score has to be strictly higher, so on equal scores the earlier side, slot or category
// stands. The result is empty when nothing reaches its threshold.
std::string NotablePerformanceText(const World& w, const std::function<std::string(int side, int slot)>& name,
                                   bool injuries) {
  std::string text;
  double best = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      const StatLine& g = w.sides[side].StatLines[3][slot];
      const auto offer = [&](bool applies, double score, long n, const char* what) {
        if (applies && score > best) {
          best = score;
          text = name(side, slot) + Str(n) + what;
        }
      };
      // The factors set how categories rank against each other: 3 fumbles score 15 and beat 2
      // interceptions at 14, which beat 10 tackles at 9.
      offer(g.Fumbles > 1, 5.0 * g.Fumbles, g.Fumbles, " fumbles");
      offer(g.Interceptions > 1, 7.0 * g.Interceptions, g.Interceptions, " ints");
      offer(g.Sacks > 1, CInt(4.5 * g.Sacks), g.Sacks, " sacks");
      offer(g.Tackles > 9, g.Tackles - 1.0, g.Tackles, " tackles");
      offer(g.RushLong > 79, g.RushLong - 79.0, g.RushLong, " yd run");
      offer(g.PassLong > 79, g.PassLong - 79.0, g.PassLong, " yd pass");
      offer(g.InterceptionLong > 79, g.InterceptionLong - 79.0, g.InterceptionLong, " yd Int");
      // Return scores stop at 12, so a 100-yard kick return counts 12 instead of 16 and stays
      // below two interceptions.
      offer(g.KickReturnLong > 84, std::min(g.KickReturnLong - 84.0, 12.0), g.KickReturnLong, " yd KR");
      offer(g.PuntReturnLong > 49, std::min(g.PuntReturnLong - 49.0, 12.0), g.PuntReturnLong, " yd PR");
      offer(g.Receptions > 9, g.Receptions - 3.0, g.Receptions, " catches");
      offer(g.PassingTouchdowns > 3, 3.0 * g.PassingTouchdowns - 3, g.PassingTouchdowns, " TD passes");
      if (!injuries) continue;
      const int out = g.InjuryMark;
      const bool quarterback = Left(w.sides[side].Players[slot].OffPosition.Get(), 2) == "QB";
      // The factor of 1000 lifts an injury above ordinary game figures, so it replaces them
      // whenever it qualifies: a mark of 6 or more, or 2 or more for a quarterback. Between two
      // injuries the higher mark wins.
      if ((out > 5 || (quarterback && out >= 2)) && 1000.0 * out > best) {
        best = 1000.0 * out;
        text = w.sides[side].PlayerDisplayName[slot] + " out " +
               TrimStr(long{w.sides[side].Players[slot].InjuryGames} - 1);
      }
    }
  return text;
}

namespace {

std::string Surname(const World& w, const GameLeader& l) { return w.sides[l.side].PlayerLastName[l.slot]; }

}  // namespace

// Fills the record in memory and writes nothing. The side headers must not include this game yet,
// because step 2 adds its result to their counts. The notable text is built before
// ReestimateInjuries runs, so it shows the injury figures as they stood before that step.
void FillScheduleResult(World& w) {
  const long index = w.scratch.SkedGameIndex;
  ScheduleGameRecord& rec = w.league.Schedule[index];
  const int visitorPoints = w.game.Score[1];
  const int homePoints = w.game.Score[2];

  // 1. Played, with its score.
  rec.Status = "P";
  // Five characters hold two two-digit scores, such as 24-17.
  rec.ScoreText = Left(TrimStr(visitorPoints) + "-" + TrimStr(homePoints), 5);

  // 2. Both teams' records as of this game.
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = w.sides[side].SideTeamHeader;
    rec.WinsAfter[side] = t.Wins.Get();
    rec.LossesAfter[side] = t.Losses.Get();
    rec.TiesAfter[side] = t.Ties.Get();
  }
  if (visitorPoints == homePoints) {
    rec.TiesAfter[1] = rec.TiesAfter[1] + 1;
    rec.TiesAfter[2] = rec.TiesAfter[2] + 1;
  } else {
    const int winner = homePoints > visitorPoints ? 2 : 1;
    rec.WinsAfter[winner] = rec.WinsAfter[winner] + 1;
    // 3 - winner is the other side: at 17-24 side 2 gets the win and side 1 the loss.
    rec.LossesAfter[3 - winner] = rec.LossesAfter[3 - winner] + 1;
  }
  rec.RecordsAfterMarker = 99;

  // 3. Leaders.
  const GameLeader rusher = FindGameLeader(w, [](const StatLine& g) { return long{g.RushYards}; });
  const GameLeader receiver = FindGameLeader(w, [](const StatLine& g) { return long{g.ReceivingYards}; });
  const GameLeader passer = FindGameLeader(w, [](const StatLine& g) { return long{g.PassingYards}; });
  // Usable only for a leader whose value is above 0, since otherwise side and slot are both 0; the
  // checks on value below guard each use.
  const auto line = [&](const GameLeader& l) -> const StatLine& { return w.sides[l.side].StatLines[3][l.slot]; };

  // 4. Notable performance.
  const std::string notable =
      NotablePerformanceText(w, [&w](int side, int slot) { return w.sides[side].PlayerLastName[slot]; }, true);

  // 5. Injury re-estimate.
  ReestimateInjuries(w);

  // 6. The texts.
  if (!notable.empty()) rec.GameNotes[5] = Left(notable, 40);
  // A category without a leader leaves its note as it was. With one, the note reads surname,
  // attempts and yards, then touchdowns if there are any, as in "20-112 2 TD" after the name.
  if (rusher.value > 0) {
    const StatLine& g = line(rusher);
    std::string t = Surname(w, rusher) + " " + TrimStr(g.RushAttempts) + "-" + TrimStr(g.RushYards);
    if (g.RushTouchdowns > 0) t += " " + TrimStr(g.RushTouchdowns) + " TD";
    rec.GameNotes[1] = Left(t, 40);
  }
  if (receiver.value > 0) {
    const StatLine& g = line(receiver);
    std::string t = Surname(w, receiver) + " " + TrimStr(g.Receptions) + "-" + TrimStr(g.ReceivingYards);
    if (g.ReceivingTouchdowns > 0) t += " " + TrimStr(g.ReceivingTouchdowns) + " TD";
    rec.GameNotes[2] = Left(t, 40);
  }
  if (passer.value > 0) {
    const StatLine& g = line(passer);
    // Attempts come before completions: 30 passes with 18 caught for 245 yards read 30-18-245.
    std::string t = Surname(w, passer) + " " + TrimStr(g.PassAttempts) + "-" + TrimStr(g.Completions) + "-" +
                    TrimStr(g.PassingYards);
    if (g.PassingTouchdowns > 0) t += " " + TrimStr(g.PassingTouchdowns) + " Td";
    if (g.InterceptionsThrown > 0) t += " " + TrimStr(g.InterceptionsThrown) + " Int";
    rec.GameNotes[3] = Left(t, 40);
  }

  // 7. Box-score number.
  rec.BoxScoreNumber = GameNumberFromScores(w, 0.5);
}

// The summary is built after the result is filled in, so its injury line reads the roster as
// ReestimateInjuries left it. The player of the game must be chosen before this call, because the
// summary copies him from w.completion.
void UpdateScheduleResult(World& w) {
  const long index = w.scratch.SkedGameIndex;
  FillScheduleResult(w);
  // 8. The record written.
  WriteScheduleGameRecord(w, index, w.league.Schedule[index]);

  // 9. The companion summary record.
  BuildGameSummaryRecord(w);
  // BuildGameSummaryRecord has just filled this companion in memory, so the write has to follow
  // it.
  WriteScheduleCompanion(w, index);
}

}  // namespace tf
