// The score ticker of a scheduled game: another game of the same week, replayed from the
// snapshots the earlier games of the week left in the TICKER file at the same point of the
// same period.

#include <algorithm>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Picks the other game whose score the ticker shows, and fills the two score lines, the time text
// and the label colours in the screen state. UpdateTickerBoard skips repeated calls for the same
// nonzero clock, reloads the snapshots, turns the clock into a segment of the quarter and walks
// the records in file order. Candidate drops records that do not fit the moment, and random draws
// pass over others. Records are numbered from 1 but stored from index 0, hence the i - 1 in the
// lookups.
constexpr std::size_t kTickerLength = sizeof(TickerRecord);
// The clock's writer stops the file at 30000 snapshots; the count read is one more.
constexpr long kTickerCapacity = 30001;

std::string TeamTitle(const World& w, int team) {
  return team >= 1 && team <= kMaxTeams ? Trim(w.league.TeamTitles[team]) : std::string();
}

std::string TickerLine(const World& w, int team, int score, int won, int lost, int tied) {
  // Str leads a positive number with a blank, so the last two characters give " 7" for 7 and "17"
  // for 17, and the scores line up.
  return " " + LeftAlign(TeamTitle(w, team) + TickerRecordText(won, lost, tied), 18) + " " + Right(Str(score), 2);
}

}  // namespace

void LoadTickerSnapshots(World& w) {
  GameState& g = w.game;
  const RecordFile file(InLeagueFolder(w, "TICKER"), kTickerLength, RecordFile::Mode::Read);
  g.TickerRecords.clear();
  // Adding 0.9 before rounding counts one record past the whole ones: 5 records give 5.9 and so 6.
  // An empty file still gives 1, which keeps TickerRecords.back() valid in UpdateTickerBoard.
  g.TickerRecordCount = std::min<long>(CLng(static_cast<double>(file.LengthBytes()) / kTickerLength + 0.9),
                                       kTickerCapacity);
  g.TickerRecords.resize(static_cast<std::size_t>(g.TickerRecordCount));
  for (long i = 1; i <= g.TickerRecordCount; ++i) file.Read(i, g.TickerRecords[static_cast<std::size_t>(i - 1)]);
}

namespace {

bool ShownLately(const World& w, long record) {
  for (int entry = 91; entry <= 99; ++entry) {
    if (w.game.TickerHistory[entry] == record) return true;
  }
  return false;
}

// Steps 7.1 to 7.9: whether record i (1-based) may be shown at all.
bool Candidate(const World& w, long i, int week) {
  const GameState& g = w.game;
  const TickerRecord& r = g.TickerRecords[static_cast<std::size_t>(i - 1)];
  const int team1 = w.sides[1].SideTeamNumber;
  const int team2 = w.sides[2].SideTeamNumber;
  if (r.TickerWeek != week || r.TickerQuarter != w.play.Quarter || r.TickerPointCopy != g.TickerSegment) return false;
  if (r.TickerHomeTeam == team1 || r.TickerHomeTeam == team2) return false;
  if (r.TickerVisitorTeam == team1 || r.TickerVisitorTeam == team2) return false;
  if (r.TickerGameNumber == g.TickerLastGame) return false;
  // The first record has no predecessor. Later ones are dropped when the record just before, at
  // the same point, has the same last score or home team.
  if (i > 1) {
    const TickerRecord& before = g.TickerRecords[static_cast<std::size_t>(i - 2)];
    if (before.TickerPointCopy == r.TickerPointCopy && before.TickerLastScore.Raw() == r.TickerLastScore.Raw()) {
      return false;
    }
    if (before.TickerPointCopy == r.TickerPointCopy && before.TickerHomeTeam == r.TickerHomeTeam) return false;
  }
  return Trim(r.TickerClock.Get()).rfind("15:00", 0) != 0;
}

void ColourLabels(World& w, const TickerRecord& r) {
  GameScreenState& s = w.screen;
  const TeamMiscRecord visitor = ReadTeamMiscRecord(w, std::max(1, static_cast<int>(r.TickerVisitorTeam)));
  const TeamMiscRecord home = ReadTeamMiscRecord(w, std::max(1, static_cast<int>(r.TickerHomeTeam)));
  s.TickerForeColors[1] = visitor.HomeForeColor;
  s.TickerBackColors[1] = visitor.HomeBackColor;
  s.TickerForeColors[2] = home.HomeForeColor;
  s.TickerBackColors[2] = home.HomeBackColor;
}

}  // namespace

std::string TickerRecordText(int won, int lost, int tied) {
  if (won + lost + tied == 0) return {};
  // Ties appear just when there are some: "(3-1)", but "(3-1-1)" with one tie.
  return "(" + TrimStr(won) + "-" + TrimStr(lost) + (tied != 0 ? "-" + TrimStr(tied) : std::string()) + ")";
}

std::string TickerQuarterLabel(int quarter) {
  switch (quarter) {
    case 1: return "1st ";
    case 2: return "2nd ";
    case 3: return "3rd ";
    case 4: return "4th ";
    default: return "OT ";
  }
}

void UpdateTickerBoard(World& w) {
  GameState& g = w.game;
  GameScreenState& s = w.screen;
  const long clock = g.QuarterSecondsLeft;
  // A last clock of 0 does not count as seen, so calls at 0:00 go on to draw again.
  if (g.TickerLastClock != 0 && g.TickerLastClock == clock) return;
  g.TickerLastClock = clock;
  s.TickerLabelVisible.Fill(1);
  if (g.GameKind == "E" || g.PlayoffGame == "Y" || IsInternetGame(w) || w.scratch.SkedGameIndex == 0) {
    s.TickerLabelVisible.Fill(0);
    return;
  }
  g.TickerReady = 1;
  g.TickerLastGame = 0;
  LoadTickerSnapshots(w);
  // A clock of 1000 seconds or more, or below 0, matches no branch and keeps the segment of the
  // earlier call.
  if (clock >= 600 && clock <= 999) {
    g.TickerSegment = 1;
  } else if (clock >= 300 && clock <= 599) {
    g.TickerSegment = 2;
  } else if (clock >= 0 && clock <= 299) {
    g.TickerSegment = 3;
  }
  const long game = w.scratch.SkedGameIndex;
  const int week = game >= 1 && game <= League::MaxScheduleGames ? w.league.Schedule[game].Week : 0;
  w.scratch.CurrentWeek = week;
  for (long i = 1; i <= g.TickerRecordCount; ++i) {
    if (!Candidate(w, i, week)) continue;
    const bool halfPassedOver = Draw(w, 16) <= 8;
    if (halfPassedOver || ShownLately(w, i)) continue;
    const TickerRecord& r = g.TickerRecords[static_cast<std::size_t>(i - 1)];
    s.TickerLines[1] = TickerLine(w, r.TickerVisitorTeam, r.TickerScores[1], r.TickerWins[1], r.TickerLosses[1],
                                  r.TickerTies[1]);
    s.TickerLines[2] =
        TickerLine(w, r.TickerHomeTeam, r.TickerScores[2], r.TickerWins[2], r.TickerLosses[2], r.TickerTies[2]);
    // A record that would repeat either caption already on the label is passed over.
    if (s.TickerLines[1] == s.TickerLabelCaptions[1] || s.TickerLines[2] == s.TickerLabelCaptions[2]) continue;
    s.TickerTimeText = TickerQuarterLabel(r.TickerQuarter) + Trim(r.TickerClock.Get());
    ColourLabels(w, r);
    // Half the time the search ends with this record. Otherwise it goes on, and a later record may
    // overwrite the lines.
    if (Draw(w, 2) == 1) return;
    // The repetition control keeps the game numbers of the record past the file's end.
    g.TickerLastGame = g.TickerRecords.back().TickerGameNumber;
    // The rotation moves the oldest entry to the end, where the next line overwrites it.
    std::rotate(g.TickerHistory.begin(), g.TickerHistory.begin() + 1, g.TickerHistory.end());
    g.TickerHistory[99] = g.TickerLastGame;
  }
}

}  // namespace tf
