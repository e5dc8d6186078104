// The league's score ticker: a snapshot of a scheduled game at its ten-minute, five-minute and
// end-of-quarter marks, appended to the TICKER file.

#include <algorithm>

#include "data/Folders.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

using namespace rules;

constexpr const char* kTickerFile = "TICKER";
constexpr std::size_t kTickerRecordLength = 200;
constexpr long kTickerLimit = 30000;

std::string CityOf(const World& w, int side) { return RTrim(Left(w.sides[side].SideTeamHeader.City.GetRightTrimmed(), 15)); }

}  // namespace

// Writes at most one entry per call, and only for a scheduled game whose quarter clock lies in one
// of three windows.
void WriteTickerEntry(World& w) {
  GameState& g = w.game;
  if (g.ScheduledGame != "Y") return;
  const std::string path = InLeagueFolder(w, kTickerFile);
  // Adding 0.9 counts a partly filled last record: 450 bytes give 2.25 + 0.9, so 3, while 400
  // bytes give 2.
  long count = static_cast<long>(Int(FileLengthOrZero(path) / 200.0 + 0.9));
  // Cleared before the window test, so the list is empty when no entry is due.
  g.TickerRecords.clear();
  const long left = g.QuarterSecondsLeft;
  int point = 0;
  // The upper edge varies from 631 to 675 seconds, so entries do not fall at one fixed time.
  const long tenMinutes = 630 + Draw(w, 45);
  if (left >= 600 && left <= tenMinutes) {
    point = 1;
  } else {
    // Drawn only when the ten-minute window was missed, so the number of draws depends on the
    // clock.
    const long fiveMinutes = 330 + Draw(w, 45);
    if (left >= 300 && left <= fiveMinutes) point = 2;
    else if (left >= 0 && left <= 30) point = 3;
  }
  if (point == 0) return;
  // At the limit the number stops rising, and each new entry takes the place of record 30000.
  count = std::min(count + 1, kTickerLimit);

  TickerRecord r{};
  const long game = w.scratch.SkedGameIndex;
  r.TickerWeek = game >= 1 && game <= League::MaxScheduleGames ? static_cast<int>(w.league.Schedule[game].Week) : 0;
  r.TickerPoint = point;
  r.TickerQuarter = w.play.Quarter;
  r.TickerClock = ClockReading(std::max(left, 0L));
  r.TickerScoreText = CityOf(w, 1) + " " + std::to_string(g.Score[1]) + " " + CityOf(w, 2) + " " + std::to_string(g.Score[2]);
  // The count may exceed the summary's size, so it is held to the last line; before any score the
  // text is blank.
  r.TickerLastScore = g.ScoringPlayCount >= 1 ? g.ScoringSummaryLines[std::min<long>(g.ScoringPlayCount, decltype(g.ScoringSummaryLines)::Last)] : "";
  r.TickerHomeTeam = w.sides[2].SideTeamNumber;
  r.TickerVisitorTeam = w.sides[1].SideTeamNumber;
  r.TickerPointCopy = point;
  r.TickerGameNumber = game;
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& h = w.sides[s].SideTeamHeader;
    r.TickerScores[s] = g.Score[s];
    r.TickerWins[s] = h.Wins;
    r.TickerLosses[s] = h.Losses;
    r.TickerTies[s] = h.Ties;
  }
  g.TickerRecords.push_back(r);
  RewriteRecord(path, kTickerRecordLength, count, r, TailPolicy::Keep);
}

}  // namespace tf
