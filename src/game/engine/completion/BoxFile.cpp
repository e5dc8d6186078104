// What the box-score writer and reader share: where a player's records lie, and his split
// record of the box against his current-game records.

#include "game/engine/completion/BoxFile.h"

#include <string>

namespace tf {

namespace {
constexpr int kFirstRegionPlayers = 75;
constexpr int kSecondRegionPlayers = kPlayersPerTeam - kFirstRegionPlayers;

// Each base is the record just before its region, as slots and records count from 1. For the home
// side's game lines, slot 10 is record 440 + 75 + 10 = 525 and slot 80 is 2300 + 25 + 5 = 2330.
long PlayerRegionRecord(int side, int slot, long firstRegionBase, long secondRegionBase) {
  if (slot <= kFirstRegionPlayers) return firstRegionBase + (side - 1) * kFirstRegionPlayers + slot;
  return secondRegionBase + (side - 1) * kSecondRegionPlayers + (slot - kFirstRegionPlayers);
}
}  // namespace

// The bases keep the regions apart although their record lengths differ. Late game lines take
// bytes 230000 to 235000, after the text box score, which ends at 195000, and before the late
// split records, which start at 950 * 250 = 237500. Changing a base also makes boxes already saved
// unreadable at the new place.
long BoxStatLineRecord(int side, int slot) { return PlayerRegionRecord(side, slot, 440, 2300); }
long BoxExtraStatRecord(int side, int slot) { return PlayerRegionRecord(side, slot, 400, 950); }

// The image has room at once for every region (the last, the home side's late split records,
// ends the file), so that a game's records, put region by region, never move it.
BoxFileWriter::BoxFileWriter(const std::string& path) : path_(path), image_(1, ReadWholeFile(path)) {
  // The last split record is 950 + 25 + 25 = 1000, so at 250 bytes each this reserves 250000
  // bytes.
  image_.Reserve(BoxExtraStatRecord(2, kPlayersPerTeam) * static_cast<long>(kExtraStatRecordLength));
}

namespace {
// One field of a record against its game value, in the direction asked.
struct Mover {
  // One list of moves serves both directions, so saving and loading cannot come to differ in which
  // fields they pair.
  Toward toward;
  // Plain assignment converts to the type of the target, so a game value must fit the box field,
  // which may be narrower.
  template <typename BoxField, typename GameValue>
  void operator()(BoxField& box, GameValue& game) const {
    if (toward == Toward::Box) box = game;
    else game = box;
  }
  // Chosen over the general form for fixed-length texts, to drop the padding on the way back into
  // a string.
  template <std::size_t N>
  void operator()(Text<N>& box, std::string& game) const {
    if (toward == Toward::Box) box = game;
    else game = box.GetRightTrimmed();
  }
};
}  // namespace

// Works on the block in memory only: toward the game, b must already hold the block read from the
// file. Lists are moved from index 1.
void ExchangeInfoLists(World& w, BoxInfoBlock& b, Toward toward) {
  GameState& g = w.game;
  const Mover move{toward};
  move(b.FilmRecordCount, g.FilmRecordCount);
  move(b.HighlightCount, g.HighlightCount);
  for (long k = 1; k <= kSummaryLines; ++k) move(b.SummaryPlayNumbers[k], g.SummaryPlayNumbers[k]);
  for (long k = 1; k <= kScoringLines; ++k) move(b.ScoringPlayNumbers[k], g.ScoringPlayNumbers[k]);
  for (long k = 1; k <= kDriveLines; ++k) move(b.DriveStartPlays[k], g.DriveStartPlays[k]);
  for (long k = 1; k <= kBoxHighlights; ++k) {
    move(b.HighlightPlayNumbers[k], g.HighlightPlayNumbers[k]);
    move(b.HighlightLines[k], g.HighlightLines[k]);
  }
  for (int side = 1; side <= 2; ++side) {
    move(b.InjuryReportCount[side], g.InjuryReportCount[side]);
    for (long k = 1; k <= 30; ++k) move(b.InjuryReportLines[(side - 1) * 30 + k], g.InjuryReportLines[side][k]);
    for (long slot = 1; slot <= 11; ++slot) {
      // Starters alternate between the sides instead: slot 3 is entry 5 for side 1 and entry 6 for
      // side 2, and the last entry is 22.
      move(b.StartingOffense[(slot - 1) * 2 + side], g.OffenseStarterLines[side][slot]);
      move(b.StartingDefense[(slot - 1) * 2 + side], g.DefenseStarterLines[side][slot]);
    }
  }
}

// Both ends of the exchange lie in the World: e is the side's own split record for the game. A
// reader must therefore fill it from the file before calling with Toward::Game, and a writer
// stores it after calling with Toward::Box.
void ExchangeExtraStat(World& w, int side, int slot, Toward toward) {
  Side& s = w.sides[side];
  ExtraStatRecord& e = s.ExtraStatLines[3][slot];
  const Mover move{toward};
  // Injury data goes before the test on games played, so a player who sat out hurt still has it in
  // the box.
  move(e.GameInjuryGames, s.Players[slot].InjuryGames);
  int& playsOut = w.play.PlaysOut[side][slot];
  if (toward == Toward::Box) {
    e.GamePlaysOut = playsOut;
    e.GameInjuryStatus = s.Players[slot].InjuryStatus;  // kept in the box, never read back
    // Leaves the splits and counters in e as they were. Toward the game there is no such test: the
    // whole record is spread back, whether he played or not.
    if (s.StatLines[3][slot].Games == 0) return;
  } else {
    playsOut = e.GamePlaysOut;
  }

  PassingSplitsRecord& passing = s.PassingSplits[3][slot];
  RushReceiveSplitsRecord& rushReceive = s.RushReceiveSplits[3][slot];
  for (long k = 1; k <= 10; ++k) {
    move(e.SplitPassAttempts[k], passing.SplitPassAttempts[k]);
    move(e.SplitCompletions[k], passing.SplitCompletions[k]);  // held in a byte in the box
    move(e.SplitPassingYards[k], passing.SplitPassingYards[k]);
    move(e.SplitPassingTouchdowns[k], passing.SplitPassingTouchdowns[k]);
    move(e.SplitInterceptionsThrown[k], passing.SplitInterceptionsThrown[k]);
    move(e.SplitTimesSacked[k], passing.SplitTimesSacked[k]);
    move(e.SplitReceptions[k], rushReceive.SplitReceptions[k]);
    move(e.SplitTargets[k], rushReceive.SplitTargets[k]);
    move(e.SplitReceivingYards[k], rushReceive.SplitReceivingYards[k]);
    move(e.SplitReceivingTouchdowns[k], rushReceive.SplitReceivingTouchdowns[k]);
    move(e.SplitRushAttempts[k], rushReceive.SplitRushAttempts[k]);
    move(e.SplitRushYards[k], rushReceive.SplitRushYards[k]);
    move(e.SplitRushTouchdowns[k], rushReceive.SplitRushTouchdowns[k]);
    move(e.SplitRushGains[k], rushReceive.SplitRushGains[k]);
  }
  // These counters are kept in the passing splits record for every player, passer or not.
  move(e.GameBadRuns, passing.BadRuns);
  move(e.GameBigHoles, passing.BigHoles);
  move(e.GameSacksAllowed, passing.SacksAllowed);
  move(e.GamePenalties, passing.Penalties);
  move(e.GamePenaltyYards, passing.PenaltyYardage);
  move(e.GameKicksBlocked, passing.KicksBlocked);
  move(e.GameBall, passing.GameBalls);

  PlayerRatingsRecord& r = s.PlayerRatings[slot];
  // Only entry 3 of each ratings array, the current game, is exchanged; the other entries stay
  // untouched.
  move(e.GameFieldGoalAttemptDistance, r.FieldGoalAttemptDistance[3]);
  move(e.GameFieldGoalMadeDistance, r.FieldGoalMadeDistance[3]);
  move(e.GameKickoffs, r.Kickoffs[3]);
  move(e.GameKickoffTouchbacks, r.KickoffTouchbacks[3]);
  move(e.GameKickoffYardage, r.KickoffYardage[3]);
  move(e.GameKickoffsReturned, r.KickoffsReturned[3]);
  move(e.GameKickoffReturnYardsAllowed, r.KickoffReturnYardsAllowed[3]);
  move(e.GameOffensivePlays, r.OffensiveSnaps[3]);
  move(e.GameDefensivePlays, r.DefensiveSnaps[3]);
  move(e.GameTeamOffensivePlays, r.TeamOffensivePlays[3]);
  move(e.GameTeamDefensivePlays, r.TeamDefensivePlays[3]);
  move(e.GameOffensiveStart, r.OffensiveStarts[3]);
  move(e.GameDefensiveStart, r.DefensiveStarts[3]);
  move(e.GameBlitzes, r.Blitzes[3]);  // held in a byte in the box
  move(e.GameCoverageTargets, r.CoverageTargets[3]);
  move(e.GameCoverageCompletions, r.CoverageCompletions[3]);
  move(e.GameMissedTackles, r.MissedTackles[3]);
}

}  // namespace tf
