// The box-score reader: a whole box file brought back into the game's state, so that a
// finished game can be shown again as it ended, or a saved situation resumed. The head's range
// checks, the caps of the drive and injury-note counts and the team totals check are the
// guards against a damaged file; a region past the end of a shorter file reads as zeros.

#include <algorithm>
#include <string>

#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "model/BoxRecords.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Rebuilds a game's state from numbered, fixed-length records, using a byte offset where one
// record packs several entries. LoadBoxScore drives the work: the header load runs first, then
// region after region goes straight into the game, side, league and completion parts of the World.
// The older summary text is read before the newer block, so where both fill the same entry the
// later read stays. Player slots arrive in two ranges, 1 to 75 and 76 up, and the totals check has
// to wait for both. The runoff options are drawn anew at the end from score, quarter and clock.
constexpr unsigned char kGroupPresent = 99;
constexpr long kLegacySummaryFirstRecord = 161;  // play-summary text of earlier layouts
constexpr int kMostDriveLinesRead = 99;

// A play-summary entry kept as text in the older column layout.
PlaySummaryRecord SplitLegacyEntry(const std::string& text) {
  // Start columns count from 1. The caller pads the line to 100, so the last field, columns 95 to
  // 99, exists even when the stored text was short. Columns 46 and 94 lie between fields and
  // belong to none. Down, spot and clock keep their blanks; the other fields are trimmed.
  const auto field = [&](long start, long length) { return Trim(Mid(text, start, length)); };
  PlaySummaryRecord e{};
  e.EntryDownDistance = Mid(text, 1, 5);
  e.EntrySpot = Mid(text, 6, 6);
  e.EntryClock = Mid(text, 12, 6);
  e.EntryText = field(18, 25);
  e.OffenseFormationCode = field(43, 3);
  e.OffenseCallCaption = field(47, 20);
  e.DefenseFormationCode = field(67, 7);
  e.DefenseCallCaption = field(74, 20);
  e.EntryScore = field(95, 5);
  return e;
}

// Step 3: the play-summary list as earlier layouts kept it, as text lines.
void ReadLegacySummary(World& w, const BoxFileReader& file) {
  GameState& g = w.game;
  g.PlaySummaryLines.Clear();
  // The count may be larger than the table, so the loop is held to kSummaryLines; zero or less
  // reads nothing. SummaryLineCount itself is left as it was.
  const int count = std::min(g.SummaryLineCount, kSummaryLines);
  for (int k = 1; k <= count; ++k) {
    const long record = kLegacySummaryFirstRecord + k - 1;
    g.PlaySummaryLines[k] = file.Get<PlaySummaryRecord>(kBoxLineLength, record);
    if (g.ResumedGame == "Y" && k > 3) {
      const std::string text = PadRight(file.Get<BoxTextLine>(kBoxLineLength, record).Line.GetRightTrimmed(), 100);
      g.PlaySummaryLines[k - 3] = SplitLegacyEntry(text);
    }
  }
}

// A player's game line, its last character going back to his ratings' injury letter.
void ReadPlayers(World& w, const BoxFileReader& file, int firstSlot, int lastSlot) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
      // Index 3 is the line CheckTeamTotals adds up later. The record number is worked out from
      // side and slot, which lets the caller read the slots in separate ranges.
      StatLine& line = s.StatLines[3][slot];
      line = file.Get<StatLine>(kBoxLineLength, BoxStatLineRecord(side, slot));
      s.PlayerRatings[slot].InjuryReportLetter = line.GameInjuryKind;
    }
  }
}

// The same walk as ReadPlayers for a record kind with its own length and numbering. Step 11 goes
// over all slots, so both ranges must have been through here by then.
void ReadExtraStats(World& w, const BoxFileReader& file, int firstSlot, int lastSlot) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
      w.sides[side].ExtraStatLines[3][slot] = file.Get<ExtraStatRecord>(kExtraStatRecordLength, BoxExtraStatRecord(side, slot));
}

// Step 8: the lists and texts of the block.
void RestoreInfoBlock(World& w, BoxInfoBlock& b) {
  GameState& g = w.game;
  // The block is kept whole before ExchangeInfoLists receives it by a reference it could write
  // through.
  w.completion.BoxInfo = b;
  // The active counts are taken only when the marker is 99. Any other value, such as the zero read
  // past the end of a short file, clears both sides, so no counts from a game loaded earlier
  // remain.
  if (b.ActiveMarker == kGroupPresent) {
    for (int side = 1; side <= 2; ++side) g.BoxActiveCount[side] = b.ActivePlayerCount[side];
  } else {
    g.BoxActiveCount = {};
  }
  w.completion.FilmFileName = b.FilmFileName.GetRightTrimmed();
  // Starts at 0, so kTextBoxLines + 1 entries are copied, unlike the lists here that start at 1.
  for (long k = 0; k <= kTextBoxLines; ++k) w.completion.BoxLinePlayNumbers[k] = b.BoxLineFilmRefs[k];
  w.completion.BoxGameDate = b.WrittenDate.Get();
  ExchangeInfoLists(w, b, Toward::Game);
  g.InjuryNoteCount = b.InjuryNoteCount;
  // A count of zero or less is kept and copies nothing. A larger one is cut before the loop
  // because it indexes both the block and the game's list.
  if (g.InjuryNoteCount >= 1) {
    g.InjuryNoteCount = std::min(g.InjuryNoteCount, kBoxInjuryNotes);
    for (long k = 1; k <= g.InjuryNoteCount; ++k) g.InjuryNotes[k] = b.InjuryNotes[k].GetRightTrimmed();
  }
}

// Step 12: team totals that do not agree with the players' lines are replaced by the sums.
// Once one side disagrees, the other side's totals are replaced too.
void CheckTeamTotals(World& w) {
  // Declared outside the loop and not reset: a mismatch on side 1 makes side 2 take its sums as
  // well, while one first met on side 2 leaves side 1 as read.
  bool mismatch = false;
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    long rushAtt = 0, rushYd = 0, rushTd = 0, passAtt = 0, passComp = 0, passYd = 0, passTd = 0, passInt = 0;
    long sacked = 0, kickRet = 0, kickRetYd = 0, puntRet = 0, puntRetYd = 0, fumbles = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const StatLine& l = s.StatLines[3][slot];
      rushAtt += l.RushAttempts;
      rushYd += l.RushYards;
      rushTd += l.RushTouchdowns;
      passAtt += l.PassAttempts;
      passComp += l.Completions;
      passYd += l.PassingYards;
      passTd += l.PassingTouchdowns;
      passInt += l.InterceptionsThrown;
      sacked += l.TimesSacked;
      kickRet += l.KickReturns;
      kickRetYd += l.KickReturnYardage;
      puntRet += l.PuntReturns;
      puntRetYd += l.PuntReturnYards;
      fumbles += l.Fumbles;
    }
    // Only rushing and passing attempts and yards are compared. A sum at or over its limit is not
    // held against the stored total: 31 added attempts against a stored 28 is a mismatch, 240
    // against 28 is not. One mismatch replaces all the totals below, including those that agreed.
    if ((rushAtt != s.RushAttemptsToday && rushAtt < 200) || (rushYd != s.TeamRushYards && rushYd < 2000) ||
        (passAtt != s.PassAttemptsToday && passAtt < 200) || (passYd != s.PassYardsToday && passYd < 2000))
      mismatch = true;
    if (!mismatch) continue;
    s.RushAttemptsToday = rushAtt;
    s.TeamRushYards = rushYd;
    s.TeamRushTouchdowns = rushTd;
    s.PassAttemptsToday = passAtt;
    s.PassCompletionsToday = passComp;
    s.PassYardsToday = passYd;
    s.PassTouchdownsToday = passTd;
    s.InterceptionsThrownToday = passInt;
    s.SackedToday = sacked;
    s.GameKickReturns = kickRet;
    s.GameKickReturnYards = kickRetYd;
    s.GamePuntReturns = puntRet;
    s.GamePuntReturnYards = puntRetYd;
    s.FumblesToday = fumbles;
  }
}

// Step 13: the between-play runoff options drawn again for the restored situation.
void RedrawRunoffOptions(World& w) {
  using rules::Draw;
  using rules::Uniform;
  GameState& g = w.game;
  const PlayState& p = w.play;
  const double period = w.league.LeagueRules.LeagueType.Get() == "C" ? 35 : 40;
  const long left = g.QuarterSecondsLeft;
  const auto score = [&](int side) { return rules::IsGameSide(side) ? static_cast<double>(g.Score[side]) : 0.0; };
  // The upper bound is applied last, so it wins should the two ever cross.
  const auto drawn = [&](double x, double low, double high) {
    return std::min(std::max(RunoffOptionDraw(w, x), low), high);
  };

  // The option moves one second for ten points of margin: with a 40-second period and the defence
  // ahead 21 to 14 it starts at 40 - 7 + 0.7 = 33.7.
  double x0 = period - 7 + (score(p.DefenseSide) - score(p.OffenseSide)) / 10;
  if (p.Quarter == 2 && left < 150) x0 -= Draw(w, 3);
  // Separate statements fix the order of the two draws; within one expression C++ would leave it
  // open.
  x0 += 5 * Uniform(w);
  x0 -= 5 * Uniform(w);
  // Three below the period, so that the upper bound, x0 + 3, cannot pass the period itself.
  x0 = std::min(x0, period - 3);
  // Both bounds also stay within the quarter: with x0 at 33.7 and 20 seconds left, high becomes
  // 20, low is pulled down to 20, and the option is exactly 20.
  g.RunoffSecondsHigh[0] = std::min(x0 + 3, static_cast<double>(left));
  g.RunoffSecondsLow[0] = std::min(x0 - 3, g.RunoffSecondsHigh[0]);
  g.RunoffSeconds[0] = drawn(x0, g.RunoffSecondsLow[0], g.RunoffSecondsHigh[0]);

  double x1 = static_cast<double>(Draw(w, 4)) + 14;
  if ((p.Quarter == 2 && left < 180) || p.Quarter == 4) x1 -= 3 + static_cast<double>(Draw(w, 4));
  x1 += 3 * Uniform(w);
  x1 -= 3 * Uniform(w);
  // The floor of 5 keeps the lower bound at 2 or more after the late-period cut.
  x1 = std::max(x1, 5.0);
  g.RunoffSecondsLow[1] = x1 - 3;
  g.RunoffSecondsHigh[1] = x1 + 3;
  g.RunoffSeconds[1] = drawn(x1, g.RunoffSecondsLow[1], g.RunoffSecondsHigh[1]);

  // The third option is the second moved up by ten: x1 = 15 gives 12 to 18 there and 22 to 28
  // here.
  g.RunoffSecondsLow[2] = g.RunoffSecondsLow[1] + 10;
  g.RunoffSecondsHigh[2] = g.RunoffSecondsHigh[1] + 10;
  g.RunoffSeconds[2] = RunoffOptionDraw(w, x1 + 10);

  g.RunoffSeconds[3] = std::min(period - 1, static_cast<double>(left));

  // Tested after the drawing, so a stopped clock uses up the same random draws as a running one.
  if (g.ClockStopped == "Y") {
    g.RunoffSeconds.Clear();
    g.RunoffSecondsLow.Clear();
    g.RunoffSecondsHigh.Clear();
  }
}

}  // namespace

void LoadBoxScore(World& w) {
  GameState& g = w.game;
  // Must come first: the steps below use SummaryLineCount, DriveCount and the sides' team numbers
  // without setting them beforehand.
  LoadBoxScoreHeader(w);                                                        // 1
  const BoxFileReader file(BoxFilePath(w));
  for (int k = 1; k <= kBoxScoringLines; ++k)                                   // 2
    g.ScoringSummaryLines[k] = PadRight(file.Get<BoxTextLine>(kBoxLineLength, 4 + k).Line.GetRightTrimmed(), 100);
  ReadLegacySummary(w, file);                                                   // 3
  for (int side = 1; side <= 2; ++side) {                                       // 4
    const int team = w.sides[side].SideTeamNumber;
    // Records 43 and 44 hold sides 1 and 2. A team number outside the table is passed over, which
    // keeps the write within TeamMisc.
    if (team >= 1 && team <= kMaxTeams) w.league.TeamMisc[team] = file.Get<TeamMiscRecord>(kMiscRecordLength, 42 + side);
  }
  ReadPlayers(w, file, 1, 75);                                                  // 5
  for (int side = 1; side <= 2; ++side) w.sides[side].ExtraStatLines[3] = {};   // 6
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kGameCallEntries; ++k) {
      // Entries are packed in one record and numbered from 1, so entry 3 begins two entry sizes
      // in.
      const std::size_t within = static_cast<std::size_t>(k - 1) * sizeof(ScoutingEntry);
      g.OffensivePlayLog[side][k] = file.Get<ScoutingEntry>(kCallLogRecordLength, BoxCallLogRecord(side, 1), within);
      g.GameDefenseCalls[side][k] = file.Get<ScoutingEntry>(kCallLogRecordLength, BoxCallLogRecord(side, 2), within);
    }
  }
  if (g.DriveCount > 0) {                                                       // 7
    // The game's table holds the drives a game can have; a count past it is damage.
    g.DriveCount = std::min({g.DriveCount, kMostDriveLinesRead, kDriveLines});
    for (int k = 1; k <= g.DriveCount; ++k)
      g.DriveSummaryLines[k] = PadRight(file.Get<BoxTextLine>(kBoxLineLength, 850 + k).Line.GetRightTrimmed(), 100);
  }
  ReadExtraStats(w, file, 1, 75);                                               // 8
  BoxInfoBlock block = file.Get<BoxInfoBlock>(kInfoBlockLength, kInfoBlockRecord);
  RestoreInfoBlock(w, block);
  ReadPlayers(w, file, 76, kPlayersPerTeam);                                    // 9
  ReadExtraStats(w, file, 76, kPlayersPerTeam);                                 // 10
  // Writes over whatever step 3 put in these entries, so the order of the two reads decides which
  // text remains.
  for (int k = 1; k <= kSummaryBlockEntries; ++k)
    g.PlaySummaryLines[k] = file.Get<PlaySummaryRecord>(kSummaryBlockLength, kSummaryBlockRecord,
                                                        static_cast<std::size_t>(k - 1) * sizeof(PlaySummaryRecord));
  for (int side = 1; side <= 2; ++side)                                         // 11
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ExchangeExtraStat(w, side, slot, Toward::Game);
  // Needs the slots from 76 up as well; run before step 9, the sums would lack those players.
  CheckTeamTotals(w);                                                           // 12
  RedrawRunoffOptions(w);                                                       // 13
}

}  // namespace tf
