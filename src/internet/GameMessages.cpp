/*
 * Carries a whole game and its running changes between host and client as records with fixed byte
 * offsets. GAME-COMING hands over the teams, players and state once; after it come the play box
 * that opens a call, the scoreboard, lineups, play-by-play, meters, scouting, kick updates and
 * weather. Builders read the World, and some first correct values in it; installers check the
 * ranges of what they index with, then write the World and refresh the view where needed. A play
 * box also decides whose turn it is through ShowTurnStatus. Offsets count from the start of the
 * message, whose first 20 characters are its name, and each builder and installer pair must change
 * together.
 */
#include "internet/GameMessages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "data/Rules.h"
#include "game/coach/QuickDefenses.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/PlayerChecks.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/TeamLevelSteps.h"
#include "game/rosters/Lineups.h"
#include "game/settings/GamePreferences.h"
#include "model/FormControls.h"
#include "internet/MessageFields.h"
#include "internet/MessageKinds.h"
#include "internet/RecordBytes.h"
#include "support/Numbers.h"

namespace tf::net {

namespace {

// One player's block is eleven records of 100 bytes: the player, three stat lines, two passing
// splits, two rush and receive splits, the extras, the ratings and the usage.
constexpr int kPlayerBlock = 1100;
// Where the players begin: 5020 for name and header, then two each of 1000, 2001, 10000 and 420
// bytes. 5020 + 2000 + 4002 + 20000 + 840 = 31862.
constexpr int kPlayersAt = 31862;

// BuildPlayBox and InstallPlayBox use this to force a plain coverage on kicking plays.
bool KickingSituation(const LongCode& s) {
  return IsOneOf(s, "FIELDGOAL", "FIELDGOALRETURN", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "EXTRAPOINT", "KICKOFF",
                 "KICKRETURN", "KICKRETURN-2");
}

// Anything but the two known words, an empty string included, counts as "MAN", so later code meets
// no third value.
std::string ManOrZone(const std::string& s) { return s == "MAN" || s == "ZONE" ? s : "MAN"; }

// ---- what both the sender and the checker walk ---------------------------------------------

// Each lineup entry of a per-side table laid out (formation, slot, side) two sides interleaved.
template <typename F>
void EachLineupEntry(int offenseAt, int defenseAt, F f) {
  // A formation takes 22 bytes, eleven slots of two sides each. With the offence table at 49,
  // formation 2, slot 3, side 2 lies at 49 + 22 + 4 + 1 = 76. The thirteen offensive formations
  // fill 286 bytes, which is why the defence table starts at 335 (49 + 286) in the play box and at
  // 3715 (3429 + 286) in the game header.
  for (int side = 1; side <= 2; ++side) {
    for (int form = 1; form <= 13; ++form) {
      for (int slot = 1; slot <= 11; ++slot) f(offenseAt + 22 * (form - 1) + 2 * (slot - 1) + (side - 1), side, form, slot, true);
    }
    for (int form = 1; form <= 16; ++form) {
      for (int slot = 1; slot <= 11; ++slot) f(defenseAt + 22 * (form - 1) + 2 * (slot - 1) + (side - 1), side, form, slot, false);
    }
  }
}

// The special-teams slots of both sides at their per-side offsets.
struct SpecialSlots {
  // Each number is the offset of side 1's byte, and side 2's byte follows it. KickReturners is the
  // first of six bytes, three returners of two sides. The tables below fill these fields by
  // position, so reordering them here would silently move every role.
  int FieldGoalKicker, KickoffKicker, ExtraPointKicker, Punter, PuntReturner1, PuntReturner2, KickReturners, LongSnapper,
      Holder;
};

void WriteSpecialSlots(RecordWriter& r, const World& w, const SpecialSlots& at) {
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    r.Byte(at.FieldGoalKicker + s - 1, LineupEntry(side.FieldGoalKicker));
    r.Byte(at.KickoffKicker + s - 1, LineupEntry(side.KickoffKicker));
    r.Byte(at.ExtraPointKicker + s - 1, LineupEntry(side.ExtraPointKicker));
    r.Byte(at.Punter + s - 1, LineupEntry(side.Punter));
    r.Byte(at.PuntReturner1 + s - 1, LineupEntry(side.PuntReturner1));
    r.Byte(at.PuntReturner2 + s - 1, LineupEntry(side.PuntReturner2));
    // Returners are interleaved by side: counted from the base, returner 2 sits at 2 for side 1
    // and at 3 for side 2.
    for (int n = 1; n <= 3; ++n) r.Byte(at.KickReturners + 2 * (n - 1) + s - 1, LineupEntry(side.KickReturners[n]));
    r.Byte(at.LongSnapper + s - 1, LineupEntry(side.LongSnapper));
    r.Byte(at.Holder + s - 1, LineupEntry(side.Holder));
  }
}

// Walks the same offsets as ReadSpecialSlots but stores nothing. An installer calls it before its
// first change to the World, so the later read can go without ranges.
void CheckSpecialSlots(const RecordReader& r, const SpecialSlots& at) {
  for (int s = 1; s <= 2; ++s) {
    for (int offset : {at.FieldGoalKicker, at.KickoffKicker, at.ExtraPointKicker, at.Punter, at.PuntReturner1,
                       at.PuntReturner2, at.LongSnapper, at.Holder}) {
      r.Byte(offset + s - 1, 0, kPlayersPerTeam, "special-teams player");
    }
    for (int n = 1; n <= 3; ++n) r.Byte(at.KickReturners + 2 * (n - 1) + s - 1, 0, kPlayersPerTeam, "kick returner");
  }
}

// Reads without limits and relies on CheckSpecialSlots having passed for the same offsets. A 0 is
// stored as it comes and means that nobody holds the role.
void ReadSpecialSlots(const RecordReader& r, World& w, const SpecialSlots& at) {
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    side.FieldGoalKicker = r.Byte(at.FieldGoalKicker + s - 1);
    side.KickoffKicker = r.Byte(at.KickoffKicker + s - 1);
    side.ExtraPointKicker = r.Byte(at.ExtraPointKicker + s - 1);
    side.Punter = r.Byte(at.Punter + s - 1);
    side.PuntReturner1 = r.Byte(at.PuntReturner1 + s - 1);
    side.PuntReturner2 = r.Byte(at.PuntReturner2 + s - 1);
    for (int n = 1; n <= 3; ++n) side.KickReturners[n] = r.Byte(at.KickReturners + 2 * (n - 1) + s - 1);
    side.LongSnapper = r.Byte(at.LongSnapper + s - 1);
    side.Holder = r.Byte(at.Holder + s - 1);
  }
}

void CheckLineups(const RecordReader& r, int offenseAt, int defenseAt) {
  // The walk is the one ReadLineups and WriteLineups use, so no entry can be read that was not
  // checked.
  EachLineupEntry(offenseAt, defenseAt, [&](int offset, int, int, int, bool) { r.Byte(offset, 0, kPlayersPerTeam, "lineup entry"); });
}

void ReadLineups(const RecordReader& r, World& w, int offenseAt, int defenseAt, bool markPlaying) {
  EachLineupEntry(offenseAt, defenseAt, [&](int offset, int side, int form, int slot, bool offense) {
    const int player = r.Byte(offset);
    (offense ? w.sides[side].OffenseLineups[form][slot] : w.sides[side].DefenseLineups[form][slot]) = player;
    // A player whom the sender lines up is no longer counted as out. Entry 0 names nobody and is
    // skipped.
    if (markPlaying && player >= 1) w.play.PlaysOut[side][player] = 0;
  });
}

void WriteLineups(RecordWriter& r, const World& w, int offenseAt, int defenseAt) {
  EachLineupEntry(offenseAt, defenseAt, [&](int offset, int side, int form, int slot, bool offense) {
    // LineupEntry brings a slot outside 1 to 100 down to 0, the value the checker accepts as an
    // empty place.
    r.Byte(offset, LineupEntry(offense ? w.sides[side].OffenseLineups[form][slot] : w.sides[side].DefenseLineups[form][slot]));
  });
}

// Expects four bytes in a row: offence side, defence side, offensive formation, defensive
// formation. Since both sides must be 1 or 2 and must differ, one side is always 1 and the other
// 2, and either can index the per-side tables.
void CheckSides(const RecordReader& r, int offenseAt) {
  const int offense = r.Byte(offenseAt, 1, 2, "offence side");
  const int defense = r.Byte(offenseAt + 1, 1, 2, "defence side");
  if (offense == defense) r.Refuse("offence and defence on one side");
  r.Byte(offenseAt + 2, 0, 16, "offensive formation");
  r.Byte(offenseAt + 3, 0, 16, "defensive formation");
}

// ---- GAME-COMING ---------------------------------------------------------------------------

constexpr SpecialSlots kHeaderSlots{4067, 4069, 4071, 4073, 4075, 4077, 4079, 4847, 4849};

// Fills a 5020-byte record at the offsets of the finished message and returns it without the first
// 20 bytes, because BuildGameComing has already written the name. That way the offsets here are
// the same numbers that InstallGame reads.
std::string GameHeader(World& w) {
  const GameState& g = w.game;
  PlayState& p = w.play;
  // Corrected in the host's own game too, since the value travels as one unsigned byte.
  if (p.YardsToGoal < 0) p.YardsToGoal = 0;
  RecordWriter r(5020);
  r.Byte(20, w.net.InternetClientSide);
  r.Byte(21, w.net.InternetHostSide);
  r.Byte(22, w.league.LeagueRules.TwoPointConversions);
  r.Text(23, 6, "");
  r.Byte(29, TeamOf(w, 1));
  r.Byte(30, TeamOf(w, 2));
  r.Text(31, 2, "");
  r.Int16(33, AsInt16(g.GameParkNumber));
  r.Bytes({{35, AsByte(p.Quarter)}, {38, AsByte(p.Down)}, {39, AsByte(p.YardsToGo)}});
  r.Int16(36, AsInt16(g.QuarterSecondsLeft));
  r.Text(40, 30, g.GameSituation.Text());
  r.Text(70, 2, "");
  r.Text(73, 80, "");
  // The count has one byte, so it is written only when it lies between 1 and 254.
  if (g.ScoringPlayCount >= 1 && g.ScoringPlayCount <= 254) r.Byte(72, g.ScoringPlayCount);
  for (int n = 1; n <= 40; ++n) {
    r.Text(153 + 80 * (n - 1), 80, n <= std::min(g.ScoringPlayCount, 40) ? g.ScoringSummaryLines[n] : std::string());
  }
  r.Text(3353, 1, g.GameStarted);
  r.Byte(3362, p.OffenseSide);
  r.Byte(3363, p.DefenseSide);
  r.Byte(3364, AsByte(p.OffensiveFormation));
  r.Byte(3365, AsByte(p.DefensiveFormation));
  r.Byte(3366, AsByte(p.YardsToGoal));
  // The header's second-half "kicker" is the side that becomes the offence, so receives.
  if (g.SecondHalfReceivingSide > 0) r.Byte(3387, AsByte(g.SecondHalfReceivingSide));
  if (g.SecondHalfKickingSide > 0) r.Byte(3388, AsByte(g.SecondHalfKickingSide));
  r.Text(3391, 6, g.GameWindText.substr(0, 6));
  r.Text(3397, 12, g.GamePrecipitation);
  r.Byte(3409, AsByte(g.SnowLevel));
  r.Byte(3410, AsByte(g.RainLevel));
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    r.Byte(3411 + s - 1, AsByte(g.Score[s]));
    // Each side's quarters are seven bytes apart though six are written: side 1 has 3413 to 3418
    // and side 2 has 3420 to 3425.
    for (int q = 1; q <= 6; ++q) r.Byte(3413 + 7 * (s - 1) + q - 1, AsByte(g.QuarterPoints[s][q]));
    r.Byte(4093 + s - 1, AsByte(side.GameKickReturns));
    r.Int16(4095 + 2 * (s - 1), AsInt16(side.GameKickReturnYards));
    r.Byte(4101 + s - 1, AsByte(side.GameSafeties));
    r.Byte(4111 + s - 1, AsByte(side.RushAttemptsToday));
    r.Int16(4113 + 2 * (s - 1), AsInt16(side.TeamRushYards));
    r.Byte(4117 + s - 1, AsByte(side.PassAttemptsToday));
    r.Byte(4119 + s - 1, AsByte(side.PassCompletionsToday));
    r.Int16(4121 + 2 * (s - 1), AsInt16(side.PassYardsToday));
    r.Byte(4125 + s - 1, AsByte(side.TeamRushTouchdowns));
    r.Byte(4127 + s - 1, AsByte(side.InterceptionsThrownToday));
    r.Byte(4129 + s - 1, AsByte(side.SackedToday));
    r.Byte(4131 + s - 1, AsByte(side.PassTouchdownsToday));
    r.Byte(4133 + s - 1, AsByte(side.GameExtraPointAttempts));
    r.Byte(4135 + s - 1, AsByte(side.GameExtraPointsMade));
    r.Byte(4137 + s - 1, AsByte(side.GameFieldGoalAttempts));
    r.Byte(4139 + s - 1, AsByte(side.GameFieldGoalsMade));
    r.Byte(4141 + s - 1, AsByte(side.GamePunts));
    r.Int16(4143 + 2 * (s - 1), AsInt16(side.GamePuntYards));
    r.Byte(4147 + s - 1, AsByte(side.GamePuntReturns));
    r.Int16(4149 + 2 * (s - 1), AsInt16(side.GamePuntReturnYards));
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      // Three tables of 200 bytes follow each other here, side 1's hundred players before side
      // 2's, unlike the lineup tables, which alternate the sides byte by byte.
      r.Byte(4155 + 100 * (s - 1) + pl - 1, AsByte(side.RushingPenaltyLevel[pl]));
      r.Byte(4355 + 100 * (s - 1) + pl - 1, AsByte(side.ReceivingPenaltyLevel[pl]));
      r.Byte(4555 + 100 * (s - 1) + pl - 1, AsByte(side.PassingPenaltyLevel[pl]));
    }
    const int team = TeamOf(w, s);
    // The team number is tested before it indexes the league tables; a side without a valid team
    // sends a blank name. The source field is 40 characters long, and the message takes the first
    // 25.
    const std::string logo = team >= 1 && team <= kTransferSlot ? RTrim(RawText(w.league.TeamMisc[team], 16, 40)) : "";
    r.Text(4797 + 25 * (s - 1), 25, logo.substr(0, std::min<std::size_t>(25, logo.size())));
    const std::string font = team >= 1 && team <= kTransferSlot ? Trim(RawText(w.league.GamePlans[team], 1950, 20)) : "";
    r.Text(4855 + 30 * (s - 1), 30, font);
  }
  WriteLineups(r, w, 3429, 3715);
  WriteSpecialSlots(r, w, kHeaderSlots);
  r.Text(4755, 20, "");
  r.Int16(4775, AsInt16(p.GameTemperature));
  r.Text(4777, 20, g.GameWindText);
  r.Text(4851, 4, "");
  const long park = g.GameParkNumber;
  // The park number is tested before the lookup, so a game with no park (0) reports "TURF".
  const bool grass = park >= 1 && park <= kMaxParks && w.program.Parks[static_cast<int>(park)].ParkSurface == 3;
  r.Text(4915, 10, grass ? "GRASS" : "TURF");
  std::string bytes = r.Bytes();
  // The surface field ends at 4925; the rest of the header is filler.
  std::fill(bytes.begin() + 4925, bytes.end(), 'A');
  return bytes.substr(20);
}

// Copies a record's memory as it stands and fills it up with 'A' to the length the message gives
// it. Both machines must therefore lay the record out alike, and a record that outgrew its length
// would be cut, because resize also shortens.
template <typename R>
std::string Padded(const R& r, int length) {
  std::string s(reinterpret_cast<const char*>(&r), sizeof(R));
  s.resize(static_cast<std::size_t>(length), 'A');
  return s;
}

// The coach record as it may leave the machine: every password field blanked (the hash, its
// salt and tag, and the clear password of older files).
CoachRecord WithoutPassword(CoachRecord c) {
  // The parameter is a copy, so the league's own record keeps its password and only the outgoing
  // bytes lose it.
  auto* bytes = reinterpret_cast<unsigned char*>(&c);
  // Clears the whole span from PasswordHashTag up to Unread54. What gets blanked depends on the
  // order of the fields in CoachRecord: a field moved into the span is wiped, and one moved out of
  // it would be sent.
  std::memset(bytes + offsetof(CoachRecord, PasswordHashTag), 0,
              offsetof(CoachRecord, Unread54) - offsetof(CoachRecord, PasswordHashTag));
  c.CoachPassword.Set("");
  c.CoachPasswordOn = 0;
  return c;
}

}  // namespace

// The parts go in a fixed order without separators, and InstallGame finds each by its offset
// alone: header, then for both sides the team records, coaches, plans and team headers, then the
// players. Name, header and parts add up to 31862 + 2 x 110000 = 251862 bytes, the size reserved
// below.
std::string BuildGameComing(World& w) {
  // Lineup entries the host keeps outside 1..100 go as 0 and are cleared on the host too.
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    for (int f = 1; f <= 13; ++f)
      for (int slot = 1; slot <= 11; ++slot) side.OffenseLineups[f][slot] = LineupEntry(side.OffenseLineups[f][slot]);
    for (int f = 1; f <= 16; ++f)
      for (int slot = 1; slot <= 11; ++slot) side.DefenseLineups[f][slot] = LineupEntry(side.DefenseLineups[f][slot]);
  }
  // Comes after the lineups were cleaned above, so the header and the host's game hold the same
  // entries.
  std::string m = PadKind("GAME-COMING");
  m.reserve(251862);
  m += GameHeader(w);
  const int t1 = TeamOf(w, 1), t2 = TeamOf(w, 2);
  for (int team : {t1, t2}) m += Padded(w.league.TeamMisc[team], 1000);
  // The coach records pass through WithoutPassword; a new place that sends a CoachRecord needs the
  // same step.
  for (int team : {t1, t2}) m += Padded(WithoutPassword(w.league.CoachRecords[team]), 2001);
  for (int team : {t1, t2}) m += Padded(w.league.GamePlans[team], 10000);
  for (int s = 1; s <= 2; ++s) m += Padded(w.sides[s].SideTeamHeader, 420);
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      // The order in which these eleven records are appended gives their places in the block:
      // player at 0, stat lines at 100 to 300, passing splits at 400 and 500, rush and receive
      // splits at 600 and 700, extras at 800, ratings at 900, usage at 1000.
      m += Padded(side.Players[pl], 100);
      for (int line = 1; line <= 3; ++line) m += Padded(side.StatLines[line][pl], 100);
      for (int line = 2; line <= 3; ++line) m += Padded(side.PassingSplits[line][pl], 100);
      for (int line = 2; line <= 3; ++line) m += Padded(side.RushReceiveSplits[line][pl], 100);
      m += Padded(side.PlayerExtras[pl], 100);
      m += Padded(side.PlayerRatings[pl], 100);
      m += Padded(side.PlayerUsage[pl], 100);
    }
  }
  return m;
}

// Works in stages whose order matters: check the message, install the team records, reset the
// end-of-game flags, run PrepareGame, then lay the host's players, state and lineups over what the
// preparation left. The derived values come last, because they are worked out from the installed
// players.
void InstallGame(World& w, std::string_view message) {
  const RecordReader r("GAME-COMING", message);
  // Everything the set-up indexes with is checked before anything is installed.
  const int clientSide = r.Byte(20, 1, 2, "client side");
  const int hostSide = r.Byte(21, 1, 2, "host side");
  if (clientSide == hostSide) r.Refuse("both machines on one side");
  const int t1 = r.Byte(29, 1, kTransferSlot - 1, "team of side 1");
  const int t2 = r.Byte(30, 1, kTransferSlot - 1, "team of side 2");
  const int park = r.Int16(33, 0, kMaxParks, "park");
  r.Byte(35, 1, 9, "period");
  r.Int16(36, 0, 3600, "seconds left");
  r.Byte(38, 0, 4, "down");
  r.Text(40, 30, "situation");
  // The count may go up to 254, but the message holds at most 40 lines, so each loop over them
  // stops at 40.
  const int scoring = r.Byte(72, 0, 254, "scoring line count");
  for (int n = 1; n <= std::min(scoring, 40); ++n) r.Text(153 + 80 * (n - 1), 80, "scoring line");
  CheckSides(r, 3362);
  r.Text(3397, 12, "precipitation");
  r.Text(4777, 20, "wind");
  r.Text(4915, 10, "surface");
  for (int s = 1; s <= 2; ++s) r.Text(4855 + 30 * (s - 1), 30, "font name");
  CheckLineups(r, 3429, 3715);
  CheckSpecialSlots(r, kHeaderSlots);
  for (int s = 1; s <= 2; ++s) {
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      const int at = kPlayersAt + 110000 * (s - 1) + kPlayerBlock * (pl - 1);
      // These bytes of the player's extras become slot numbers in the two by-player tables further
      // down. A formation has eleven places, so a value above 11 is refused here, while the World
      // is still untouched.
      const auto extra = r.Record<PlayerExtraRecord>(at + 800);
      for (int f = 1; f <= 12; ++f)
        if (RawByte(extra, 58 + f) > 11) r.Refuse("a player's lineup slot");
      for (int f = 1; f <= 15; ++f)
        if (RawByte(extra, 70 + f) > 11) r.Refuse("a player's lineup slot");
      if (RawByte(extra, 38) > 11 || RawByte(extra, 39) > 11) r.Refuse("a player's lineup slot");
    }
  }

  // The teams' records first: the game's preparation reads the sides' teams and plans.
  w.sides[1].SideTeamNumber = t1;
  w.sides[2].SideTeamNumber = t2;
  // The leading 0 lets the side number, 1 or 2, index the array directly.
  const int teams[3] = {0, t1, t2};
  for (int s = 1; s <= 2; ++s) {
    // The steps mirror the padded lengths of BuildGameComing: 1000 for a team, 2001 for a coach,
    // 10000 for a plan and 420 for a team header.
    w.league.TeamMisc[teams[s]] = r.Record<TeamMiscRecord>(5020 + 1000 * (s - 1));
    w.league.CoachRecords[teams[s]] = r.Record<CoachRecord>(7020 + 2001 * (s - 1));
    w.league.GamePlans[teams[s]] = r.Record<GamePlanRecord>(11022 + 10000 * (s - 1));
    w.sides[s].SideTeamHeader = r.Record<TeamRecord>(31022 + 420 * (s - 1));
  }
  // A new game, as this machine's own launchers start one: a session's second game must not
  // inherit the first's end (its boxes would never open).
  GameState& g = w.game;
  g.GameOverFlag = "N";
  g.GameDoneProcessed = "N";
  g.ZoomTarget = "N";
  g.GameSetupDone = 0;
  w.play.PlaysOut.Clear();
  PrepareGame(w);
  PlayState& p = w.play;
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      const int at = kPlayersAt + 110000 * (s - 1) + kPlayerBlock * (pl - 1);
      // Written after PrepareGame, so whatever it left in these slots gives way to the host's
      // records.
      side.Players[pl] = r.Record<PlayerRecord>(at);
      for (int line = 1; line <= 3; ++line) side.StatLines[line][pl] = r.Record<StatLine>(at + 100 * line);
      for (int line = 2; line <= 3; ++line) side.PassingSplits[line][pl] = r.Record<PassingSplitsRecord>(at + 200 + 100 * line);
      for (int line = 2; line <= 3; ++line)
        side.RushReceiveSplits[line][pl] = r.Record<RushReceiveSplitsRecord>(at + 400 + 100 * line);
      side.PlayerExtras[pl] = r.Record<PlayerExtraRecord>(at + 800);
      side.PlayerRatings[pl] = r.Record<PlayerRatingsRecord>(at + 900);
      side.PlayerUsage[pl] = r.Record<PlayerUsageRecord>(at + 1000);
    }
  }
  g.GamePark.ParkCity.Set("");
  g.GameParkNumber = park;
  for (int s = 1; s <= 2; ++s) {
    const std::string font = r.Text(4855 + 30 * (s - 1), 30, "font name");
    GamePlanRecord& plan = w.league.GamePlans[teams[s]];
    // The header gives the name 30 characters and the plan has 20 for it at byte 1950, so it is
    // brought to that width for the copy. It replaces the bytes that came inside the plan record.
    std::memcpy(reinterpret_cast<char*>(&plan) + 1950, LeftAlign(font, 20).data(), 20);
  }
  g.SnowLevel = r.Byte(3409);
  g.RainLevel = r.Byte(3410);
  p.GameTemperature = r.Int16(4775);
  g.GameWindText = r.Text(4777, 20, "wind");
  g.GamePrecipitation = r.Text(3397, 12, "precipitation");
  // The host's weather picture does not come with its weather: the client shows the one that
  // the weather's precipitation and levels give.
  g.WeatherIconIndex = WeatherPictureOfReport(g.GamePrecipitation, g.RainLevel, g.SnowLevel);
  g.GameSituation = r.Text(40, 30, "situation");
  g.QuarterSecondsLeft = r.Int16(36);
  p.Quarter = r.Byte(35);
  p.Down = r.Byte(38);
  p.YardsToGo = r.Byte(39);
  p.YardsToGoal = r.Byte(3366);
  p.OffenseSide = r.Byte(3362);
  p.DefenseSide = r.Byte(3363);
  p.OffensiveFormation = r.Byte(3364);
  p.DefensiveFormation = r.Byte(3365);
  // From here on this machine is the client: ShowTurnStatus compares InternetClientSide with the
  // acting side because InternetClientConnected is "Y" and InternetHosting is "N".
  w.net.InternetClientSide = clientSide;
  w.net.InternetHostSide = hostSide;
  w.league.LeagueRules.TwoPointConversions = r.Byte(22);
  w.net.InternetClientConnected = "Y";
  w.net.InternetHosting = "N";
  g.SkipGameDisplay = "N";
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  g.GameInProgress = "Y";
  g.CallingContext = "GAME";
  for (int s = 1; s <= 2; ++s) {
    g.Score[s] = r.Byte(3411 + s - 1);
    for (int q = 1; q <= 6; ++q) g.QuarterPoints[s][q] = r.Byte(3413 + 7 * (s - 1) + q - 1);
  }
  g.ScoringPlayCount = scoring;
  for (int n = 1; n <= std::min(scoring, 40); ++n) g.ScoringSummaryLines[n] = r.Text(153 + 80 * (n - 1), 80, "scoring line");
  // The false leaves PlaysOut alone; it was cleared before PrepareGame. A play box passes true.
  ReadLineups(r, w, 3429, 3715, false);
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      side.RushingPenaltyLevel[pl] = r.Byte(4155 + 100 * (s - 1) + pl - 1);
      side.ReceivingPenaltyLevel[pl] = r.Byte(4355 + 100 * (s - 1) + pl - 1);
      side.PassingPenaltyLevel[pl] = r.Byte(4555 + 100 * (s - 1) + pl - 1);
      const PlayerExtraRecord& extra = side.PlayerExtras[pl];
      // Turns each player's own list round into tables by formation. Offensive formations 1 to 12
      // come from bytes 59 to 70 and formation 13 from byte 38; defensive formations 1 to 15 come
      // from bytes 71 to 85 and formation 16 from byte 39.
      for (int f = 1; f <= 12; ++f) side.OffenseSlotByPlayer[f][pl] = RawByte(extra, 58 + f);
      side.OffenseSlotByPlayer[13][pl] = RawByte(extra, 38);
      for (int f = 1; f <= 15; ++f) side.DefenseSlotByPlayer[f][pl] = RawByte(extra, 70 + f);
      side.DefenseSlotByPlayer[16][pl] = RawByte(extra, 39);
      const PlayerRecord& player = side.Players[pl];
      // The players' own bytes name the kickers and returners first. If two players carry the same
      // mark, the higher slot wins, as the loop runs upwards.
      const int returner = RawByte(player, 79);
      if (returner >= 1 && returner <= 3) side.KickReturners[returner] = pl;
      if (RawByte(player, 80) == 1) side.PuntReturner1 = pl;
      if (RawByte(player, 81) == 1) side.Punter = pl;
      if (RawByte(player, 82) == 1) side.FieldGoalKicker = pl;
      if (RawByte(player, 43) == 1) side.KickoffKicker = pl;
      if (RawByte(side.PlayerUsage[pl], 98) == 1) side.ExtraPointKicker = pl;
    }
    const int season = side.SideTeamHeader.SeasonYear;
    // Season lengths by year: 1958 gives 12 games, 1970 gives 14, and every year outside both
    // ranges, an earlier one too, gives 16.
    side.SideSeasonGames = season >= 1940 && season <= 1961 ? 12 : season >= 1962 && season <= 1977 ? 14 : 16;
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      StatLine& real = side.StatLines[1][pl];
      if (RawByte(real, 0) == 0) {
        // Fills in the games played when the stat line has none, so SideSeasonGames must be set
        // first. A rating byte of 8 in a 16-game season gives 12.8, rounded to 13; a byte of 3
        // gives 4.8, rounded to 5 and then raised to the least value of 6.
        const int games = static_cast<int>(RawByte(side.PlayerRatings[pl], 10) / 10.0 * side.SideSeasonGames + 0.5);
        SetRawByte(real, 0, std::max(games, 6));
      }
    }
  }
  for (int s = 1; s <= 2; ++s) {
    // LoopSide is how the routines called here learn which side to work on; it must be set before
    // each call.
    w.scratch.LoopSide = s;
    LoadSideLineups(w);
  }
  // Runs after LoadSideLineups and the loop over the players' marks, so the header's special-teams
  // slots have the last word.
  ReadSpecialSlots(r, w, kHeaderSlots);
  for (int s = 1; s <= 2; ++s) {
    w.scratch.LoopSide = s;
    SplitPlayerNames(w);
    SetSharedSurnameDisplayNames(w);
  }
  DeriveRatingsFromStats(w);
  // The default quick defenses are set for the client's own side.
  w.scratch.LoopSide = clientSide;
  DefaultQuickDefenses(w);
  // The client has no turn until a play box arrives and ShowTurnStatus decides.
  w.net.InternetMyTurn = 0;
}

// ---- METER and SCOUT -----------------------------------------------------------------------

std::string BuildFatigueMeters(const World& w) {
  // Four blocks of 800 bytes, one double for each of 100 players: energy of side 1 at 20 and side
  // 2 at 820, fatigue of side 1 at 1620 and side 2 at 2420. Side 2's player 3 has his fatigue at
  // 1620 + 800 + 16 = 2436.
  RecordWriter r(3220);
  r.Text(0, 20, "METER");
  for (int s = 1; s <= 2; ++s) {
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      r.Double(20 + 800 * (s - 1) + 8 * (pl - 1), w.play.Energy[s][pl]);
      r.Double(1620 + 800 * (s - 1) + 8 * (pl - 1), w.play.FatigueMeter[s][pl]);
    }
  }
  return FrameRecord("METER", r.Bytes());
}

void InstallFatigueMeters(World& w, std::string_view message) {
  const RecordReader r("METER", message);
  // The values are gathered in local tables first, so one number out of range leaves both meters
  // as they were.
  PlayState::PerPlayer<double> energy{}, meter{};
  for (int s = 1; s <= 2; ++s) {
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      energy[s][pl] = r.Double(20 + 800 * (s - 1) + 8 * (pl - 1), -1e6, 1e6, "energy");
      meter[s][pl] = r.Double(1620 + 800 * (s - 1) + 8 * (pl - 1), -1e6, 1e6, "fatigue");
    }
  }
  w.play.Energy = energy;
  w.play.FatigueMeter = meter;
}

std::string BuildScouting(const World& w) {
  std::string m = PadKind("SCOUT");
  for (int s = 1; s <= 2; ++s) {
    const int team = TeamOf(w, s);
    // The records are appended without padding, while InstallScouting looks for them 30000 bytes
    // apart. Both record types must be exactly that long, or the later ones would be read from the
    // wrong place.
    m.append(reinterpret_cast<const char*>(&w.league.OffenseScouting[team]), sizeof(OffenseScoutingRecord));
    m.append(reinterpret_cast<const char*>(&w.league.DefenseScouting[team]), sizeof(DefenseScoutingRecord));
  }
  return m;
}

void InstallScouting(World& w, std::string_view message) {
  const RecordReader r("SCOUT", message);
  for (int s = 1; s <= 2; ++s) {
    const int team = TeamOf(w, s);
    // The message names no teams; it relies on those the game already has. Both sides are tested
    // before either is written, so scouting that arrives before a game is installed changes
    // nothing.
    if (team < 1 || team > kTransferSlot) r.Refuse("scouting before the game");
  }
  for (int s = 1; s <= 2; ++s) {
    const int team = TeamOf(w, s);
    w.league.OffenseScouting[team] = r.Record<OffenseScoutingRecord>(20 + 60000 * (s - 1));
    w.league.DefenseScouting[team] = r.Record<DefenseScoutingRecord>(20 + 60000 * (s - 1) + 30000);
  }
}

// ---- PLAYBOX -------------------------------------------------------------------------------

namespace {

// The values follow the field order of SpecialSlots, not the order of the offsets. The kick
// returners' 687 is where the lineup tables end: 335 + 16 x 22.
constexpr SpecialSlots kBoxSlots{699, 701, 703, 697, 693, 695, 687, 715, 717};

}  // namespace

// Collects the call situation, lineups, clocks, league rules and ratings that the other machine
// needs to open its call box. It also changes the host's game: a negative point spread becomes 0,
// and a kicking play resets the host's coverage at the end.
std::string BuildPlayBox(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  // An empty result means there is no box to send once the game is over; BuildScoreboard does the
  // same.
  if (g.GameOverFlag == "Y") return {};
  if (g.PointSpread < 0) g.PointSpread = 0;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const SetupRecord& setup = w.program.BBsetup;
  RecordWriter r(1569);
  r.Text(0, 20, "PLAYBOX");
  r.Text(20, 25, g.GameSituation.Text());
  r.Bytes({{45, p.OffenseSide}, {46, p.DefenseSide}, {47, AsByte(p.OffensiveFormation)}, {48, AsByte(p.DefensiveFormation)}});
  WriteLineups(r, w, 49, 335);
  WriteSpecialSlots(r, w, kBoxSlots);
  r.Text(705, 1, p.SafetyFlag.Text());
  r.Text(706, 1, g.WindDirection.Text());
  for (int s = 1; s <= 2; ++s) r.Byte(707 + s - 1, AsByte(p.CornerbacksSwapped[s]));
  r.Byte(709, rules.InternetPlayClock);
  r.Byte(710, rules.InternetOffenseClock);
  r.Byte(711, rules.InternetDefenseClock);
  r.Byte(712, setup.PlayClockOn);
  r.Byte(713, AsByte(setup.PlayClockOffense));
  r.Byte(714, AsByte(setup.PlayClockDefense));
  r.Byte(719, AsByte(p.SpecialFormation));
  r.Byte(720, AsByte(p.OffenseTempo));
  r.Byte(721, AsByte(g.SavedRunoffOption));
  r.Text(722, 1, p.ShotgunFlag.Text());
  r.Byte(723, AsByte(p.PistolFlag));
  for (int i = 1; i <= 3; ++i) {
    r.Byte(724 + i - 1, AsByte(p.RbWideFlags[i]));
    // The wide players go through LineupEntry, because the receiver refuses a slot above 100.
    r.Byte(730 + i - 1, LineupEntry(p.RbWidePlayers[i]));
    r.Byte(733 + i - 1, AsByte(p.TeWideFlags[i]));
    r.Byte(739 + i - 1, LineupEntry(p.TeWidePlayers[i]));
  }
  r.Byte(727, AsByte(p.WideBackSlot));
  r.Byte(736, AsByte(p.WideTightEndSlot));
  r.Byte(742, rules.SeasonUsageRules);
  r.Byte(743, rules.GameUsageRules);
  for (int i = 1; i <= 3; ++i) {
    // The usage levels are written twice, at 744 to 749 and again at 750 to 755. InstallPlayBox
    // takes them from the second group.
    r.Byte(744 + i - 1, rules.SeasonUsageLevels[i]);
    r.Byte(747 + i - 1, rules.GameUsageLevels[i]);
    r.Byte(750 + i - 1, rules.SeasonUsageLevels[i]);
    r.Byte(753 + i - 1, rules.GameUsageLevels[i]);
  }
  // These are the same 20 bytes of the plan that InstallGame fills with the font name; the
  // receiver copies them back unaltered.
  for (int s = 1; s <= 2; ++s) r.Text(756 + 20 * (s - 1), 20, RawText(w.league.GamePlans[TeamOf(w, s)], 1950, 20));
  r.Byte(796, AsByte(g.PointSpread));
  r.Byte(797, AsByte(g.FavoredSide));
  r.Byte(802, AsByte(p.AudibleTriggered));
  r.Byte(803, rules.AudibleLimit);
  for (int s = 1; s <= 2; ++s) {
    r.Byte(804 + s - 1, AsByte(g.TimeoutCalled[s]));
    r.Byte(843 + s - 1, AsByte(g.AudiblesLeft[s]));
  }
  r.Byte(806, rules.PrePlayAnalysis);
  r.Text(807, 10, g.DefensiveCall.Text());
  r.Byte(817, AsByte(p.BlitzerCount));
  r.Text(818, 10, p.CoverageDepth.Text());
  r.Byte(828, AsByte(p.RunSupportOn));
  r.Byte(829, AsByte(p.CoverageTightness));
  r.Byte(830, AsByte(p.BlitzOption));
  r.Text(831, 1, p.NoHuddle.Text());
  r.Text(832, 10, p.FirstDownCall.Text());
  r.Byte(842, AsByte(p.InjuryLineupChanged));
  const int home = TeamOf(w, 2);
  r.Text(845, 90, RawText(w.league.GamePlans[home], 1973, 90));
  r.Text(935, 90, RawText(w.league.TeamMisc[home], 890, 90));
  r.Byte(1025, AsByte(w.screen.InjuryClockPause));
  r.Text(1027, 1, g.ClockStopped.Text());
  for (int i = 0; i <= 3; ++i) {
    // Index 0 counts here, unlike in most tables of this code, so each group has four bytes.
    r.Byte(1028 + i, AsByte(static_cast<long>(g.RunoffSeconds[i])));
    r.Byte(1032 + i, AsByte(static_cast<long>(g.RunoffSecondsLow[i])));
    r.Byte(1036 + i, AsByte(static_cast<long>(g.RunoffSecondsHigh[i])));
  }
  r.Byte(1064, AsByte(p.InjuryNoClockStop));
  // Only "NO-PLAY" is passed on by name. Any other call goes as "OFFENSE", so this field does not
  // tell the opponent which play was called.
  r.Text(1065, 20, p.OffensivePlayCall == "NO-PLAY" ? "NO-PLAY" : "OFFENSE");
  for (int s = 1; s <= 2; ++s) r.Text(1085 + 5 * (s - 1), 5, p.SideCoverageType[s]);
  r.Byte(1095, rules.HighSchoolRules);
  r.Text(1096, 1, rules.LeagueType.Get());
  for (int s = 1; s <= 2; ++s) {
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      const PlayerRatingsRecord& ratings = w.sides[s].PlayerRatings[pl];
      // Two bytes of each player's ratings, 89 and 79, travel with every box, so the receiver's
      // ratings follow the host's during the game.
      r.Byte(1097 + 100 * (s - 1) + pl - 1, RawByte(ratings, 89));
      r.Byte(1297 + 100 * (s - 1) + pl - 1, RawByte(ratings, 79));
    }
    r.Byte(1528 + s - 1, RawByte(w.league.GamePlans[TeamOf(w, s)], 109));
  }
  r.Byte(1497, rules.AlternateReality);
  r.Text(1498, 30, "");
  for (int f = 1; f <= 13; ++f) r.Byte(1531 + f - 1, rules.EligibleOffFormations[f]);
  for (int f = 1; f <= 16; ++f) r.Byte(1545 + f - 1, rules.EligibleDefFormations[f]);
  r.Byte(1561, rules.DeferCoinToss);
  r.Byte(1562, rules.AllowChalkboard);
  r.Byte(1563, rules.AllowSoundEffects);
  r.Byte(1564, rules.AllowNarratorFullPbp);
  r.Byte(1565, rules.AllowNarratorSynopsis);
  r.Byte(1566, rules.GameDayRosterLimit);
  r.Byte(1567, rules.EnforceRosterLimit);
  r.Byte(1568, AsByte(p.SnapQuarterback));
  // Done when the record is already filled, so it changes the host's coverage and not the message.
  // The two "-2" situations are left out here, while InstallPlayBox treats every kicking situation
  // alike.
  if (KickingSituation(g.GameSituation) && g.GameSituation != "PUNTRETURN-2" && g.GameSituation != "KICKRETURN-2") {
    p.CoverageType = ManOrZone(p.SideCoverageType[p.DefenseSide]);
    p.CoverageDepth = "NORMAL";
  }
  return FrameRecord("PLAYBOX", r.Bytes());
}

// Checks first, then copies rules, clocks, lineups and situation, then applies what depends on the
// situation, and only then opens the box and redraws. After that the options of the new call are
// reset and the turn is worked out.
void InstallPlayBox(World& w, std::string_view message) {
  const RecordReader r("PLAYBOX", message);
  // The checks: every index the box sets.
  r.Text(20, 25, "situation");
  CheckSides(r, 45);
  CheckLineups(r, 49, 335);
  CheckSpecialSlots(r, kBoxSlots);
  r.Letter(705, "YN ", "safety flag");
  r.Letter(706, "+- ", "wind direction");
  // Any byte passes this read; a value above 7 is turned into 0 where the field is installed.
  r.Byte(719, 0, 255, "special formation");
  r.Byte(720, 0, 3, "tempo");
  r.Letter(722, "YN ", "shotgun flag");
  for (int i = 1; i <= 3; ++i) {
    r.Byte(730 + i - 1, 0, kPlayersPerTeam, "wide back");
    r.Byte(739 + i - 1, 0, kPlayersPerTeam, "wide tight end");
  }
  r.Byte(727, 0, 11, "wide back slot");
  r.Byte(736, 0, 11, "wide tight end slot");
  r.Byte(797, 0, 2, "favoured side");
  r.Text(756, 40, "font name");
  r.Text(807, 10, "defensive call");
  r.Byte(817, 0, 11, "blitzer count");
  r.Code(818, 10, "coverage depth");
  r.Letter(831, "YN ", "no-huddle flag");
  r.Text(832, 10, "first-down call");
  r.Letter(1027, "YN ", "clock flag");
  r.Text(1065, 20, "play call");
  r.Text(1085, 10, "coverage type");
  r.Text(1096, 1, "league type");
  r.Byte(1568, 0, kPlayersPerTeam, "snap quarterback");

  GameState& g = w.game;
  PlayState& p = w.play;
  LeagueRulesRecord& rules = w.league.LeagueRules;
  SetupRecord& setup = w.program.BBsetup;
  // Every value other than "L" becomes "R", so the later code has two cases to deal with.
  if (p.StrongSide != "L") p.StrongSide = "R";
  p.SpareManDefenders = 0;
  // Must be set before ActiveRosterLimitOf reads the rules on the next lines.
  rules.GameDayRosterLimit = r.Byte(1566);
  // The roster step's limit is the host's.
  w.league.ActiveRosterLimit = ActiveRosterLimitOf(rules);
  rules.SeasonUsageRules = r.Byte(742);
  rules.GameUsageRules = r.Byte(743);
  for (int i = 1; i <= 3; ++i) {
    rules.SeasonUsageLevels[i] = r.Byte(750 + i - 1);
    rules.GameUsageLevels[i] = r.Byte(753 + i - 1);
  }
  for (int s = 1; s <= 2; ++s) {
    GamePlanRecord& plan = w.league.GamePlans[TeamOf(w, s)];
    // Copied as raw bytes, exactly 20, so the blanks that fill up the field stay as the sender had
    // them.
    std::memcpy(reinterpret_cast<char*>(&plan) + 1950, r.Raw(756 + 20 * (s - 1), 20).data(), 20);
    SetRawByte(plan, 109, r.Byte(1528 + s - 1));
  }
  for (int i = 0; i <= 3; ++i) {
    g.RunoffSeconds[i] = r.Byte(1028 + i);
    g.RunoffSecondsLow[i] = r.Byte(1032 + i);
    g.RunoffSecondsHigh[i] = r.Byte(1036 + i);
  }
  g.ClockStopped = r.Text(1027, 1, "clock flag");
  rules.DeferCoinToss = r.Byte(1561) != 0 ? 1 : 0;
  for (int f = 1; f <= 16; ++f) rules.EligibleDefFormations[f] = r.Byte(1545 + f - 1);
  for (int f = 1; f <= 13; ++f) rules.EligibleOffFormations[f] = r.Byte(1531 + f - 1);
  p.OffensivePlayCall = r.Text(1065, 20, "play call");
  w.screen.InjuryClockPause = r.Byte(1025);
  rules.PrePlayAnalysis = r.Byte(806);
  for (int s = 1; s <= 2; ++s) g.TimeoutCalled[s] = r.Byte(804 + s - 1);
  p.BlitzerCount = r.Byte(817);
  p.CoverageDepth = r.Code(818, 10, "coverage depth");
  g.FavoredSide = r.Byte(797);
  // Only a 1 grants a permission; a 0, a 2 or a 255 all count as no.
  auto permission = [&](int offset) { const int v = r.Byte(offset); return v == 1 ? 1 : 0; };
  rules.AllowChalkboard = permission(1562);
  rules.AllowSoundEffects = permission(1563);
  rules.AllowNarratorFullPbp = permission(1564);
  rules.AllowNarratorSynopsis = permission(1565);
  rules.AlternateReality = r.Byte(1497);
  rules.InternetPlayClock = r.Byte(709);
  rules.InternetDefenseClock = r.Byte(711);
  rules.InternetOffenseClock = r.Byte(710);
  setup.PlayClockDefense = r.Byte(714);
  setup.PlayClockOffense = r.Byte(713);
  setup.PlayClockOn = r.Byte(712);
  p.OffensiveFormation = r.Byte(47);
  p.DefensiveFormation = r.Byte(48);
  p.OffenseSide = r.Byte(45);
  p.DefenseSide = r.Byte(46);
  p.OffenseTempo = r.Byte(720);
  g.SavedRunoffOption = r.Byte(721);
  p.SafetyFlag = r.Text(705, 1, "safety flag");
  p.SnapQuarterback = r.Byte(1568);
  p.NoHuddle = r.Text(831, 1, "no-huddle flag");
  p.FirstDownCall = Trim(r.Text(832, 10, "first-down call"));
  p.InjuryLineupChanged = r.Byte(842);
  p.InjuryNoClockStop = r.Byte(1064);
  rules.HighSchoolRules = r.Byte(1095);
  rules.LeagueType.Set(r.Text(1096, 1, "league type"));
  for (int s = 1; s <= 2; ++s) p.SideCoverageType[s] = ManOrZone(Trim(r.Text(1085 + 5 * (s - 1), 5, "coverage type")));
  g.WindDirection = r.Text(706, 1, "wind direction");
  p.SpecialFormation = r.Byte(719) > 7 ? 0 : r.Byte(719);
  ReadSpecialSlots(r, w, kBoxSlots);
  // The true also sets PlaysOut to 0 for each player named, since the sender's lineups show who
  // can play.
  ReadLineups(r, w, 49, 335, true);
  for (int s = 1; s <= 2; ++s) {
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
      PlayerRatingsRecord& ratings = w.sides[s].PlayerRatings[pl];
      // The box has one byte for each of these two ratings. The byte behind each is cleared, so
      // nothing from before remains beside the new value.
      SetRawByte(ratings, 89, r.Byte(1097 + 100 * (s - 1) + pl - 1));
      SetRawByte(ratings, 90, 0);
      SetRawByte(ratings, 79, r.Byte(1297 + 100 * (s - 1) + pl - 1));
      SetRawByte(ratings, 80, 0);
    }
    p.CornerbacksSwapped[s] = std::min(r.Byte(707 + s - 1), 1);
  }
  // Set after the lineups and sides, and before the tests below, which all depend on it.
  g.GameSituation = Trim(r.Text(20, 25, "situation"));
  rules.EnforceRosterLimit = r.Byte(1567);
  // A reference, not a copy: if the situation is replaced by "OFFENSE" below, this name shows the
  // new value too.
  const LongCode& s = g.GameSituation;
  // The defensive call and its settings are taken over only when the offence gets its chance to
  // change the play. In the other situations this machine keeps what it had.
  if (s == "OFFENSE-AUDIBLE") {
    g.DefensiveCall = r.Text(807, 10, "defensive call");
    p.RunSupportOn = r.Byte(828);
    p.CoverageTightness = r.Byte(829);
    p.BlitzOption = r.Byte(830);
  }
  // A situation outside this list, an empty one included, opens the box as a plain "OFFENSE".
  if (!IsOneOf(s, "OFFENSE", "OFFENSE-AUDIBLE", "EXTRAPOINTOFFENSE", "DEFENSE", "EXTRAPOINTDEFENSE", "FIELDGOAL",
               "FIELDGOALRETURN", "PUNTRETURN", "PUNTRETURN-2", "PUNT", "EXTRAPOINT", "KICKOFF", "KICKRETURN",
               "KICKRETURN-2", "GAMESTART-1", "GAMESTART-2", "COINTOSS")) {
    g.GameSituation = "OFFENSE";
  }
  if (KickingSituation(g.GameSituation)) {
    // Needs DefenseSide and SideCoverageType from this same box, which were installed above.
    p.CoverageType = ManOrZone(p.SideCoverageType[p.DefenseSide]);
    p.CoverageDepth = "NORMAL";
  }
  // How the backs and tight ends are split out matters to the side that must defend against it.
  // When this machine calls the offence, those fields are not taken from the box.
  if (g.GameSituation == "DEFENSE") {
    for (int i = 1; i <= 3; ++i) {
      p.RbWideFlags[i] = r.Byte(724 + i - 1);
      p.RbWidePlayers[i] = r.Byte(730 + i - 1);
      p.TeWideFlags[i] = r.Byte(733 + i - 1);
      p.TeWidePlayers[i] = r.Byte(739 + i - 1);
    }
    p.WideBackSlot = r.Byte(727);
    p.WideTightEndSlot = r.Byte(736);
    const std::string shotgun = r.Text(722, 1, "shotgun flag");
    // A blank passed the check as a letter but is stored as "N", so the flag holds only Y or N.
    p.ShotgunFlag = shotgun == "Y" || shotgun == "N" ? shotgun : "N";
    p.PistolFlag = r.Byte(723);
  }
  p.AudibleTriggered = r.Byte(802);
  rules.AudibleLimit = r.Byte(803);
  for (int side = 1; side <= 2; ++side) {
    const int left = r.Byte(843 + side - 1);
    // A count above 9 is ignored and the count held here stays.
    if (left <= 9) g.AudiblesLeft[side] = left;
  }
  // Runs once all fields of the box are in place and before the field is drawn.
  SetPlayBox(w);
  // The field shows the formations of the call the box opens (not the last play's kick).
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
  // A new offensive call starts plain: options, motion and fakes left from the last call are
  // switched off. This comes after the box's values were installed, so AudibleTriggered ends as 0
  // here whatever the message said.
  if (g.GameSituation == "OFFENSE") {
    for (int i = 1; i <= 5; ++i) p.ExtraBlockerFlags[i] = 0;
    p.ComboPassOn = 0;
    p.AudibleTriggered = 0;
    p.MotionOn = "N";
    p.ReadOption = 0;
    p.TripleOption = 0;
    p.RunPassOption = 0;
    p.StayIn = 0;
    p.PlaySafe = 0;
    p.PlayActionFlag = "N";
    p.QbRollout = "N";
    p.RbWideFlags[1] = 0;
    p.RbWideFlags[2] = 0;
    // On the first play of a drive these three go back to "N"; on later plays they keep what the
    // coach chose before.
    if (g.DrivePlays == 0) {
      p.ShotgunFlag = "N";
      p.HeadOutOfBounds = "N";
      p.QbMustPass = "N";
    }
  } else if (g.GameSituation == "DEFENSE") {
    // Replaces the depth that came with the box, so the defence begins its call from the normal
    // setting.
    p.CoverageDepth = "NORMAL";
    p.LinePlay = "NORMAL";
    p.KeyedRunner = 0;
    for (int i = 1; i <= 5; ++i) p.DoubleCoveredReceivers[i] = 0;
  }
  // A clock still at the full quarter or above means that no time has run off, and the tempo
  // returns to 0. With 15-minute quarters the limit is 900 seconds.
  if (g.QuarterSecondsLeft >= rules.QuarterMinutes * 60L) p.OffenseTempo = 0;
  ShowTurnStatus(w);
  // Has to follow ShowTurnStatus, which sets InternetMyTurn; the sound plays only on the machine
  // whose turn it is.
  if (setup.InternetPlayChime != 0 && w.net.InternetMyTurn == 1) {
    w.services.Sound->Play(SoundPlayer::Action, w.program.SoundsFolder + "KVX Play Called.wav");
  }
  // Kickoffs, kick returns and tries are left out, so the scoreboard stays undrawn for them.
  if (!IsOneOf(g.GameSituation, "EXTRAPOINT", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE")) {
    w.services.View->DisplayScoreboard(w);
  }
  w.services.View->SetGameWindowEnabled(w, true);
}

// ---- SCOREBOARD ----------------------------------------------------------------------------

std::string BuildScoreboard(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (g.GameOverFlag == "Y") return {};
  // Both distances are made non-negative in the host's game before they are cut to a byte.
  if (p.YardsToGo < 0) p.YardsToGo = 0;
  if (p.YardsToGoal < 0) p.YardsToGoal = 0;
  RecordWriter r(82);
  r.Text(0, 20, "SCOREBOARD");
  r.Bytes({{20, AsByte(p.Quarter)}, {21, AsByte(p.Down)}, {22, AsByte(p.YardsToGo)}, {23, AsByte(p.YardsToGoal)},
           {26, p.OffenseSide}, {27, p.DefenseSide}, {28, AsByte(p.OffensiveFormation)},
           {29, AsByte(p.DefensiveFormation)}});
  r.Int16(24, AsInt16(g.QuarterSecondsLeft));
  for (int s = 1; s <= 2; ++s) {
    r.Byte(30 + s - 1, AsByte(g.Score[s]));
    r.Byte(32 + s - 1, AsByte(g.TimeoutsLeft[s]));
  }
  r.Text(34, 3, "");
  r.Byte(37, AsByte(g.DrivePlays));
  r.Int16(38, AsInt16(g.DriveYards));
  r.Int16(40, AsInt16(g.DriveSeconds));
  r.Text(42, 40, "");
  return FrameRecord("SCOREBOARD", r.Bytes());
}

// Checks the clock, sides, down and timeouts, then installs and redraws. It does not touch the
// situation or the turn, which come with the play box. The yards to the goal set here are also
// what InstallReferee uses to find the yard line.
void InstallScoreboard(World& w, std::string_view message) {
  const RecordReader r("SCOREBOARD", message);
  const int quarter = r.Byte(20, 1, 9, "period");
  const int down = r.Byte(21, 0, 4, "down");
  const int seconds = r.Int16(24, 0, 3600, "seconds left");
  CheckSides(r, 26);
  const int timeouts1 = r.Byte(32, 0, 9, "timeouts left"), timeouts2 = r.Byte(33, 0, 9, "timeouts left");
  GameState& g = w.game;
  PlayState& p = w.play;
  g.QuarterSecondsLeft = seconds;
  p.Down = down;
  p.YardsToGo = r.Byte(22);
  p.Quarter = quarter;
  p.YardsToGoal = r.Byte(23);
  g.DrivePlays = r.Byte(37);
  g.DriveSeconds = r.Int16(40);
  g.DriveYards = r.Int16(38);
  p.OffenseSide = r.Byte(26);
  p.DefenseSide = r.Byte(27);
  p.OffensiveFormation = r.Byte(28);
  p.DefensiveFormation = r.Byte(29);
  g.Score[1] = r.Byte(30);
  g.Score[2] = r.Byte(31);
  g.TimeoutsLeft[1] = timeouts1;
  g.TimeoutsLeft[2] = timeouts2;
  w.services.View->RefreshGameScreen(w);
}

// ---- LINEUP --------------------------------------------------------------------------------

void CheckNamedPlayer(const RecordReader& r, const Side& s, int slot, std::string_view place, bool mayBeEmpty) {
  // Zero means an empty place, which is accepted only where the caller allows it.
  if (slot == 0 && mayBeEmpty) return;
  if (slot == 0) r.Refuse(std::string(place) + " names no player");
  // The range tests stand first, so an out-of-range slot never reaches the Players array. A slot
  // also fails when its player belongs to another team than the side.
  if (slot < 1 || slot > kPlayersPerTeam || s.Players[slot].PlayerTeam != s.SideTeamNumber)
    r.Refuse(std::string(place) + " names slot " + std::to_string(slot) + ", which holds no player of the team");
}

// Writes one side only, so formations are 11 bytes apart here and not 22 as in the tables with
// both sides. A side other than 1 or 2 gives an empty result.
std::string BuildLineup(const World& w, int side) {
  if (side < 1 || side > 2) return {};
  const Side& s = w.sides[side];
  RecordWriter r(5458);
  r.Text(0, 20, "LINEUP");
  for (int f = 1; f <= 13; ++f)
    for (int slot = 1; slot <= 11; ++slot) r.Byte(20 + 11 * (f - 1) + slot - 1, LineupEntry(s.OffenseLineups[f][slot]));
  for (int f = 1; f <= 16; ++f)
    for (int slot = 1; slot <= 11; ++slot) r.Byte(163 + 11 * (f - 1) + slot - 1, LineupEntry(s.DefenseLineups[f][slot]));
  for (int n = 1; n <= 3; ++n) r.Byte(339 + n - 1, LineupEntry(s.KickReturners[n]));
  r.Byte(342, LineupEntry(s.PuntReturner1));
  r.Byte(343, LineupEntry(s.PuntReturner2));
  // This byte is a setting of the team's plan that sits among the player slots, which is why
  // ApplyLineup leaves offset 344 out of its player checks.
  r.Byte(344, RawByte(w.league.GamePlans[s.SideTeamNumber], 109));
  r.Byte(345, LineupEntry(s.KickoffKicker));
  r.Byte(346, LineupEntry(s.FieldGoalKicker));
  r.Byte(347, LineupEntry(s.Punter));
  r.Byte(348, LineupEntry(s.ExtraPointKicker));
  r.Text(349, 2, "");
  r.Byte(351, LineupEntry(s.Holder));
  r.Byte(352, LineupEntry(s.LongSnapper));
  r.Byte(353, AsByte(w.play.OffensiveFormation));
  for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
    // One byte for each player and formation, 100 per formation: the offence fills 354 to 1653 and
    // the defence 1954 to 3553. Player 12 in defensive formation 2 is at 1954 + 100 + 11 = 2065.
    for (int f = 1; f <= 13; ++f) r.Byte(354 + 100 * (f - 1) + pl - 1, AsByte(s.OffenseSlotByPlayer[f][pl]));
    for (int f = 1; f <= 16; ++f) r.Byte(1954 + 100 * (f - 1) + pl - 1, AsByte(s.DefenseSlotByPlayer[f][pl]));
    const PlayerUsageRecord& u = s.PlayerUsage[pl];
    // Bytes 35 to 39 and 45 to 49 of the usage record, each byte in its own table of 100 players.
    for (int k = 1; k <= 5; ++k) {
      r.Byte(3554 + 100 * (k - 1) + pl - 1, RawByte(u, 34 + k));
      r.Byte(4054 + 100 * (k - 1) + pl - 1, RawByte(u, 44 + k));
    }
    r.Byte(4554 + pl - 1, RawByte(u, 57));
    r.Byte(4654 + pl - 1, RawByte(u, 64));
    r.Byte(4754 + pl - 1, RawByte(u, 59));
    r.Byte(4854 + pl - 1, RawByte(u, 58));
    // This byte comes from the player record, while those around it come from the usage record.
    r.Byte(4954 + pl - 1, RawByte(s.Players[pl], 6));
    r.Byte(5054 + pl - 1, RawByte(u, 40));
    r.Byte(5154 + pl - 1, RawByte(u, 41));
    r.Byte(5254 + pl - 1, RawByte(u, 50));
    r.Byte(5354 + pl - 1, RawByte(u, 51));
  }
  for (int n = 1; n <= 3; ++n) r.Byte(5455 + n - 1, LineupEntry(s.StCoveragePlayers[n]));
  return FrameRecord("LINEUP", r.Bytes());
}

// Applies one side's lineup. Ranges are checked first, then that every named slot holds a player
// of this team, and only then is the side changed. A side other than 1 or 2 is ignored without
// reading the message.
void ApplyLineup(World& w, std::string_view message, int side) {
  if (side < 1 || side > 2) return;
  const RecordReader r("LINEUP", message);
  for (int offset = 20; offset < 339; ++offset) r.Byte(offset, 0, kPlayersPerTeam, "lineup entry");
  for (int offset = 339; offset <= 348; ++offset) {
    if (offset != 344) r.Byte(offset, 0, kPlayersPerTeam, "special-teams player");
  }
  r.Byte(351, 0, kPlayersPerTeam, "holder");
  r.Byte(352, 0, kPlayersPerTeam, "long snapper");
  r.Byte(353, 0, 16, "offensive formation");
  for (int offset = 354; offset < 1654; ++offset) r.Byte(offset, 0, 11, "lineup slot");
  for (int offset = 1954; offset < 3554; ++offset) r.Byte(offset, 0, 11, "lineup slot");
  for (int n = 1; n <= 3; ++n) r.Byte(5455 + n - 1, 0, kPlayersPerTeam, "coverage player");
  // Every place the lineup fills names a player of the side's team: a slot that holds none
  // would put a nameless player on the field. A formation's place may wait empty (a hurt
  // player's, until it is filled again), and so may the second and third kick returners (a
  // hurt returner's place is closed up from behind and the last left empty), the second punt
  // returner and the coverage players. A special-teams role left empty is the place of a
  // player taken out of the game, waiting for the side's refill: the host's game has taken him
  // out too and fills the role itself, so the role keeps what the host's game holds for it.
  Side& s = w.sides[side];
  // Reads the byte again without a range, as the loops above have already limited it to 0 to 100.
  auto onTheTeam = [&r, &s](int offset, const char* place, bool mayBeEmpty) {
    CheckNamedPlayer(r, s, r.Byte(offset), place, mayBeEmpty);
  };
  for (int offset = 20; offset < 339; ++offset) onTheTeam(offset, "a lineup entry", true);
  // Only the first returner, at offset 339, must be named; the test gives false there and true for
  // the other two.
  for (int offset = 339; offset < 342; ++offset) onTheTeam(offset, "a kick returner", offset > 339);
  onTheTeam(342, "the punt returner", true);
  onTheTeam(343, "the second punt returner", true);
  onTheTeam(345, "the kickoff kicker", true);
  onTheTeam(346, "the field-goal kicker", true);
  onTheTeam(347, "the punter", true);
  onTheTeam(348, "the extra-point kicker", true);
  onTheTeam(351, "the holder", true);
  onTheTeam(352, "the long snapper", true);
  for (int n = 1; n <= 3; ++n) onTheTeam(5455 + n - 1, "a coverage player", true);

  for (int f = 1; f <= 13; ++f)
    for (int slot = 1; slot <= 11; ++slot) s.OffenseLineups[f][slot] = r.Byte(20 + 11 * (f - 1) + slot - 1);
  for (int f = 1; f <= 16; ++f)
    for (int slot = 1; slot <= 11; ++slot) s.DefenseLineups[f][slot] = r.Byte(163 + 11 * (f - 1) + slot - 1);
  for (int n = 1; n <= 3; ++n) {
    s.KickReturners[n] = r.Byte(339 + n - 1);
    s.StCoveragePlayers[n] = r.Byte(5455 + n - 1);
  }
  const auto role = [&r](int offset, int& held) {
    // A zero leaves the player who already holds the role, so an empty role never erases the one
    // in this game.
    if (const int named = r.Byte(offset); named != 0) held = named;
  };
  role(342, s.PuntReturner1);
  role(347, s.Punter);
  role(346, s.FieldGoalKicker);
  role(345, s.KickoffKicker);
  role(348, s.ExtraPointKicker);
  role(351, s.Holder);
  role(352, s.LongSnapper);
  SetRawByte(w.league.GamePlans[s.SideTeamNumber], 109, r.Byte(344));
  // This is the formation of the current play, not a property of the side, so the last lineup
  // applied decides it.
  w.play.OffensiveFormation = r.Byte(353);
  for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
    for (int f = 1; f <= 13; ++f) s.OffenseSlotByPlayer[f][pl] = r.Byte(354 + 100 * (f - 1) + pl - 1);
    for (int f = 1; f <= 16; ++f) s.DefenseSlotByPlayer[f][pl] = r.Byte(1954 + 100 * (f - 1) + pl - 1);
    PlayerUsageRecord& u = s.PlayerUsage[pl];
    // The byte numbers and offsets mirror BuildLineup; a usage byte added there needs its line
    // here too.
    for (int k = 1; k <= 5; ++k) {
      SetRawByte(u, 34 + k, r.Byte(3554 + 100 * (k - 1) + pl - 1));
      SetRawByte(u, 44 + k, r.Byte(4054 + 100 * (k - 1) + pl - 1));
    }
    SetRawByte(u, 57, r.Byte(4554 + pl - 1));
    SetRawByte(u, 64, r.Byte(4654 + pl - 1));
    SetRawByte(u, 59, r.Byte(4754 + pl - 1));
    SetRawByte(u, 58, r.Byte(4854 + pl - 1));
    SetRawByte(s.Players[pl], 6, r.Byte(4954 + pl - 1));
    SetRawByte(u, 40, r.Byte(5054 + pl - 1));
    SetRawByte(u, 41, r.Byte(5154 + pl - 1));
    SetRawByte(u, 50, r.Byte(5254 + pl - 1));
    SetRawByte(u, 51, r.Byte(5354 + pl - 1));
  }
  // The strengths are worked out from the new lineups for the side in LoopSide, and the field is
  // drawn after that.
  w.scratch.LoopSide = side;
  ComputeLineupStrengths(w);
  w.services.View->DisplayFieldPlayers(w);
  w.services.View->RefreshGameScreen(w);
}

// ---- turn status ---------------------------------------------------------------------------

void ShowTurnStatus(World& w) {
  // Decides from the situation whether this machine may act, and sets the status light, cover
  // panel and clock to match. It reads the sides and the situation, so InstallPlayBox calls it
  // when both are in place.
  NetState& n = w.net;
  const PlayState& p = w.play;
  const LongCode& s = w.game.GameSituation;
  n.MessageShapeVisible = 1;
  // The turn is granted first and then taken away by the cases below. A machine that is neither
  // hosting nor connected as a client therefore keeps it.
  n.InternetMyTurn = 1;
  int acting = 0;
  // The acting side is the one that makes the call. On a punt the kicking team is the offence; on
  // a kickoff it is the defence, and the returning team is the offence.
  if (IsOneOf(s, "OFFENSE-AUDIBLE", "FIELDGOAL", "OFFENSE", "EXTRAPOINTOFFENSE", "KICKRETURN", "KICKRETURN-2", "PUNT",
              "EXTRAPOINT")) {
    acting = p.OffenseSide;
  } else if (IsOneOf(s, "FIELDGOALRETURN", "DEFENSE", "EXTRAPOINTDEFENSE", "PUNTRETURN", "PUNTRETURN-2", "KICKOFF")) {
    acting = p.DefenseSide;
  } else if (s == "GAMESTART-1") {
    acting = 1;
  } else if (s == "GAMESTART-2") {
    acting = 2;
  } else if (s == "COINTOSS") {
    // The host handles the toss, so only the client waits.
    if (n.InternetClientConnected == "Y") n.InternetMyTurn = 0;
  } else if (s.empty() && n.InternetClientConnected == "Y") {
    // The client's call is on its way: it waits, its light red, for the host's next box.
    n.InternetMyTurn = 0;
  }
  if (acting != 0) {
    // With the offence on side 2 and the host on side 1, the host loses the turn and the client on
    // side 2 keeps it.
    if (n.InternetHosting == "Y" && n.InternetHostSide != acting) n.InternetMyTurn = 0;
    if (n.InternetClientConnected == "Y" && n.InternetClientSide != acting) n.InternetMyTurn = 0;
  }
  if (n.InternetMyTurn == 1) {
    n.MessageShapeColor = kStatusGreen;
    w.services.View->HideCoverPanel(w);
    ShowPlayClock(w);
  } else {
    // The waiting machine gets the red light and a cover over its controls, and its clock label is
    // hidden until a later call of this function grants the turn.
    n.MessageShapeColor = kStatusRed;
    w.services.View->ShowCoverPanel(w, std::string(kOpponentCalling));
    w.services.View->DisplayWaitPanel(w);
    w.screen.PlayClockSeconds = 999;
    w.screen.PlayClockLabelVisible = 0;
  }
  w.services.View->PaintStatusLight(w);
}

}  // namespace tf::net

// ---- PLAYBYPLAY ----------------------------------------------------------------------------

namespace tf::net {

// Packs the finished play: narration lines with their sounds, the calls, the result and the
// summaries. It runs while the host's play count still stands at the play before, and it adjusts
// the play category and line count in the host's game.
std::string BuildPlayByPlay(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  // Limits the loop below to the room in the message: the 3000 characters at 22 hold 50 lines of
  // 60.
  if (n.PbpLineCount > kNarrationLines) n.PbpLineCount = kNarrationLines;
  if (p.OffensivePlayCall == "DELAY") p.PlayCategory = 0;
  RecordWriter r(7045);
  r.Text(0, 20, "PLAYBYPLAY");
  r.Byte(20, AsByte(n.PbpLineCount));
  r.Byte(21, AsByte(n.PbpFirstNewLine));
  r.Text(22, 3000, "");
  for (int line = 1; line <= n.PbpLineCount; ++line) {
    r.Text(22 + 60 * (line - 1), 60, n.PlayTextLines[line]);
    r.Byte(3026 + line - 1, AsByte(n.PbpSoundCode[line]));
    r.Byte(3076 + line - 1, AsByte(n.PbpCrowdCode[line]));
    // Each line's crowd level takes 8 bytes; fifty of them end at 3526, where the defensive call
    // begins.
    r.Double(3126 + 8 * (line - 1), n.PbpCrowdLevel[line]);
  }
  r.Byte(3023, AsByte(n.FlagLabelLine));
  r.Text(3526, 10, w.game.DefensiveCall.Text());
  r.Text(3536, 4, p.CoverageType.Text().substr(0, 4));
  r.Text(3540, 10, p.CoverageDepth.Text());
  r.Text(3550, 12, p.LinePlay.Text());
  r.Byte(3562, AsByte(p.PlayCategory));
  r.Byte(3563, LineupEntry(p.KeyedRunner));
  // A scramble is marked as 2 here, while offset 3562 carries the category as it stands. The
  // receiver stores this byte for the play's slot and the other as the current category.
  r.Byte(3588, p.OffensivePlayCall == "SCRAMBLE" ? 2 : AsByte(p.PlayCategory));
  // The play's slot: its call captions and the side with the ball.
  const int slot = std::clamp(w.game.PlayCount + 1, 1, kMaxPlayNumber);
  r.Text(3589, 120, w.game.PlayOffenseCallText[slot]);
  r.Text(3709, 120, w.game.PlayDefenseCallText[slot]);
  r.Byte(3829, AsByte(w.game.PbpLineSide[slot]));
  r.Int16(4108, AsInt16(p.YardsGained));
  r.Text(4110, 12, p.PassRoute.Text());
  r.Text(4122, 20, p.OffensivePlayCall.Text());
  r.Text(4142, 1, p.PlayDirection.Text());
  r.Text(4143, 1, p.ShotgunFlag.Text());
  r.Byte(4246, LineupEntry(p.BallCarrier));
  r.Byte(4247, LineupEntry(p.Tackler));
  r.Byte(4248, AsByte(p.SpecialFormation));
  r.Int16(4249, AsInt16(w.kick.PuntYards));
  r.Text(4251, 2, p.PassResultCode.Text());
  r.Text(4253, 3, w.kick.KickResult.Text());
  r.Text(4256, 20, w.game.GameSituation.Text());
  r.Byte(4276, AsByte(p.YardsToGoal));
  r.Byte(4279, AsByte(p.OffensiveFormation));
  r.Byte(4280, AsByte(p.DefensiveFormation));
  r.Byte(4281, AsByte(w.kick.KickoffYards));
  r.Text(4287, 50, "");
  r.Text(4341, 1, w.game.ClockStopped.Text());
  // Written for all lines, not just those in use, as the receiver reads the whole table.
  for (int line = 1; line <= kNarrationLines; ++line) r.Byte(4343 + line - 1, AsByte(n.PlayTextLineTeam[line]));
  r.Text(4393, 250, "");
  r.Text(4645, 1, w.kick.TryForTwo.Text().substr(0, 1));
  r.Byte(4648, AsByte(p.PlayStartOffense));
  r.Text(4649, 10, w.penalty.PenaltyPhase.Text());
  r.Byte(5063, AsByte(p.BreakInPlay));
  r.Text(5136, 100, p.PlaySummaryText);
  r.Text(5236, 150, p.ScoreSummaryText);
  r.Byte(5390, AsByte(n.SnapLineIndex));
  r.Text(5617, 20, "");
  r.Text(5637, 20, "");
  r.Text(5673, 20, "");
  r.Text(5693, 25, "");
  r.Text(5718, 1, "");
  r.Text(5719, 15, "");
  r.Text(5734, 10, "");
  r.Text(5744, 50, "");
  r.Text(5794, 1250, "");
  // Changed after the category was written, so the message keeps the earlier value and only the
  // host's game gets the 1.
  if (p.OffensivePlayCall == "SCRAMBLE") p.PlayCategory = 1;
  return FrameRecord("PLAYBYPLAY", r.Bytes());
}

// Reads the whole play once as a check, then installs it. Text and codes need their checks even
// though they index nothing, because a refusal halfway through would leave half of one play and
// half of another.
void InstallPlayByPlay(World& w, std::string_view message) {
  const RecordReader r("PLAYBYPLAY", message);
  // A greater count is cut to the limit and not refused, so the loops stay within the narration
  // tables.
  const int lines = std::min(r.Byte(20), kNarrationLines);
  // One past the last line is allowed, which is where the mark stands when a full page has nothing
  // new.
  r.Byte(21, 0, kNarrationLines + 1, "first new line");
  for (int line = 1; line <= lines; ++line) {
    r.Text(22 + 60 * (line - 1), 60, "narration line");
    r.Double(3126 + 8 * (line - 1), -100, 100, "crowd level");
  }
  r.Byte(3023, 0, kNarrationLines, "flag line");
  // One check over four neighbouring fields: the call, coverage, depth and line play are 10 + 4 +
  // 10 + 12 = 36 characters. The 33 at 4110 and the 25 at 4251 cover three fields each in the same
  // way.
  r.Text(3526, 36, "defensive call");
  r.Byte(3563, 0, kPlayersPerTeam, "keyed runner");
  r.Text(4110, 33, "play call");
  r.Code(3540, 10, "coverage depth");
  r.Code(3550, 12, "line play");
  r.Code(Trim(r.Text(4110, 12, "route")), "route");
  r.Letter(4143, "YN ", "shotgun flag");
  r.Byte(4246, 0, kPlayersPerTeam, "ball carrier");
  r.Byte(4247, 0, kPlayersPerTeam, "tackler");
  r.Text(4251, 25, "play result");
  r.Byte(4279, 0, 16, "offensive formation");
  r.Byte(4280, 0, 16, "defensive formation");
  r.Text(4341, 1, "clock flag");
  r.Text(4645, 1, "try");
  r.Byte(4648, 0, 2, "offence at the snap");
  r.Code(4649, 10, "penalty phase");
  r.Text(5136, 250, "summary");
  r.Byte(5390, 0, kNarrationLines, "snap line");
  r.Byte(3588, 0, 99, "play kind");
  r.Lines(3589, 240, "call captions");
  r.Byte(3829, 0, 2, "side with the ball");

  NarrationState& n = w.narration;
  PlayState& p = w.play;
  GameState& g = w.game;
  n.ReviewingPastPlay = "N";
  w.penalty.PenaltyPhase.clear();
  n.PbpLineCount = lines;
  n.PbpFirstNewLine = r.Byte(21);
  // Goes through every line of the page. Those beyond the sent count are emptied, or text and
  // sounds of the last play would stay below a shorter one.
  for (int line = 1; line <= kNarrationLines; ++line) {
    const bool sent = line <= lines;
    n.PlayTextLines[line] = sent ? r.Text(22 + 60 * (line - 1), 60, "narration line") : std::string();
    n.PbpSoundCode[line] = sent ? r.Byte(3026 + line - 1) : 0;
    n.PbpCrowdCode[line] = sent ? r.Byte(3076 + line - 1) : 0;
    n.PbpCrowdLevel[line] = sent ? r.Double(3126 + 8 * (line - 1), -100, 100, "crowd level") : 0;
    n.PlayTextLineTeam[line] = r.Byte(4343 + line - 1);
  }
  p.PlayCategory = r.Byte(3562);
  w.kick.TryForTwo = r.Text(4645, 1, "try");
  p.PlayStartOffense = r.Byte(4648);
  w.penalty.PenaltyPhase = r.Code(4649, 10, "penalty phase");
  g.ClockStopped = r.Text(4341, 1, "clock flag");
  n.FlagLabelLine = r.Byte(3023);
  p.LinePlay = r.Code(3550, 12, "line play");
  g.DefensiveCall = r.Text(3526, 10, "defensive call");
  p.CoverageDepth = r.Code(3540, 10, "coverage depth");
  p.CoverageType = r.Text(3536, 4, "coverage type");
  // The message does not name the defending side, so the coverage goes to the side this machine
  // already has as the defence.
  p.SideCoverageType[p.DefenseSide] = p.CoverageType.Text();
  p.KeyedRunner = r.Byte(3563);
  p.YardsGained = r.Int16(4108);
  p.PassRoute = r.Code(Trim(r.Text(4110, 12, "route")), "route");
  p.OffensivePlayCall = Trim(r.Text(4122, 20, "play call"));
  p.PlayDirection = Trim(r.Text(4142, 1, "direction"));
  p.ShotgunFlag = r.Text(4143, 1, "shotgun flag");
  p.BallCarrier = r.Byte(4246);
  p.Tackler = r.Byte(4247);
  p.SpecialFormation = r.Byte(4248);
  w.kick.PuntYards = r.Int16(4249);
  p.PassResultCode = Trim(r.Text(4251, 2, "pass result"));
  w.kick.KickResult = Trim(r.Text(4253, 3, "kick result"));
  g.GameSituation = Trim(r.Text(4256, 20, "situation"));
  p.YardsToGoal = r.Byte(4276);
  p.OffensiveFormation = r.Byte(4279);
  p.DefensiveFormation = r.Byte(4280);
  w.kick.KickoffYards = r.Byte(4281);
  // A new play takes the next slot; the rest of a play shown in two parts (a punt's
  // "return, fair catch or let roll?") keeps its slot, as on the host.
  if (n.PbpFirstNewLine == 1) g.PlayCount = std::clamp(g.PlayCount + 1, 1, kMaxPlayCount);
  // The play's slot as the host keeps it: an estimate the client made for its own next call
  // (a field goal's chance writes the next slot's kind) does not stand for the play.
  const int slot = std::clamp(g.PlayCount, 1, kMaxPlayNumber);
  // Stored under the slot the count above has just settled; doing this earlier would overwrite the
  // entry of the play before.
  g.PlayCategories[slot] = r.Byte(3588);
  g.PlayOffenseCallText[slot] = Trim(r.Lines(3589, 120, "offence call caption"));
  g.PlayDefenseCallText[slot] = Trim(r.Lines(3709, 120, "defence call caption"));
  g.PbpLineSide[slot] = r.Byte(3829);
  p.BreakInPlay = r.Byte(5063);
  p.PlaySummaryText = Trim(r.Text(5136, 100, "summary"));
  p.ScoreSummaryText = Trim(r.Text(5236, 150, "score summary"));
  n.SnapLineIndex = r.Byte(5390);
}

// ---- kicks ---------------------------------------------------------------------------------

void InstallSpecialUpdate(World& w, std::string_view message) {
  // Five pairs of player and side lie at 20 to 29, followed by one stat line of 100 bytes for
  // each. Pair 3 has its player at 24, its side at 25 and its stat line at 230.
  const RecordReader r("UPDATESPECIAL", message);
  for (int pair = 1; pair <= 5; ++pair) {
    r.Byte(20 + 2 * (pair - 1), 0, kPlayersPerTeam, "player");
    const int side = r.Byte(21 + 2 * (pair - 1), 0, 2, "side");
    // A player with side 0 would be stored under a side that does not exist. All five pairs pass
    // this test before the first stat line is replaced.
    if (r.Byte(20 + 2 * (pair - 1)) > 0 && side == 0) r.Refuse("a player of no side");
  }
  for (int pair = 1; pair <= 5; ++pair) {
    const int slot = r.Byte(20 + 2 * (pair - 1));
    // Player 0 marks an unused pair. The loop goes on, as a later pair may still be filled.
    if (slot == 0) continue;
    w.sides[r.Byte(21 + 2 * (pair - 1))].StatLines[3][slot] = r.Record<StatLine>(30 + 100 * (pair - 1));
  }
}

void InstallSpecialInjury(World& w, std::string_view message) {
  const RecordReader r("SPECIAL-INJURY", message);
  // The numbers are text here: three characters for the player, so that 100 fits, and one for the
  // side.
  const int slot = r.Number(20, 3, 1, kPlayersPerTeam, "injured player");
  const int side = r.Number(23, 1, 1, 2, "injured side");
  Side& s = w.sides[side];
  s.StatLines[3][slot].InjuryMark = 1;
  s.StatLines[2][slot].InjuryMark = 1;
  s.Players[slot].InjuryGames = 1;
  w.play.InjuredPlayer = slot;
  w.play.InjuredSide = side;
  // Left pointing at the injured side for the steps that follow and work from LoopSide.
  w.scratch.LoopSide = side;
}

// ---- WEATHER -------------------------------------------------------------------------------

std::string BuildWeather(const World& w) {
  // The last two fields are 90 bytes each from the home team's plan and team record. Side 2 is the
  // home side, and without a valid team number both go blank.
  const GameState& g = w.game;
  RecordWriter r(315);
  r.Text(0, 20, "WEATHER");
  r.Int16(20, AsInt16(w.play.GameTemperature));
  r.Text(22, 10, Trim(g.GameWindText));
  r.Text(32, 20, Trim(g.GamePrecipitation));
  r.Byte(52, AsByte(g.RainLevel));
  r.Byte(53, AsByte(g.SnowLevel));
  r.Double(54, 0);
  r.Double(62, g.WeatherFactor);
  r.Byte(70, AsByte(static_cast<long>(g.GameWindLevel)));
  r.Int16(72, AsInt16(g.GameParkNumber));
  r.Byte(74, g.GamePark.ParkSurface);
  r.Text(75, 30, Trim(g.GamePark.ParkName.Get()));
  r.Text(105, 30, Trim(g.GamePark.ParkCity.Get()));
  const int home = TeamOf(w, 2);
  r.Text(135, 90, home >= 1 && home <= kTransferSlot ? RawText(w.league.GamePlans[home], 1973, 90) : "");
  r.Text(225, 90, home >= 1 && home <= kTransferSlot ? RawText(w.league.TeamMisc[home], 890, 90) : "");
  return FrameRecord("WEATHER", r.Bytes());
}

void InstallWeather(World& w, std::string_view message) {
  const RecordReader r("WEATHER", message);
  r.Int16(20, -60, 150, "temperature");
  // Covers wind and precipitation together, 10 + 20 characters. The 240 at offset 75 cover the
  // park, the city and both picture fields: 30 + 30 + 90 + 90.
  r.Text(22, 30, "weather");
  r.Double(62, -100, 100, "weather factor");
  const int park = r.Int16(72, 0, kMaxParks, "park");
  r.Text(75, 240, "park and pictures");
  GameState& g = w.game;
  w.play.GameTemperature = r.Int16(20);
  g.GameWindText = r.Text(22, 10, "wind");
  g.GamePrecipitation = r.Text(32, 20, "precipitation");
  g.RainLevel = r.Byte(52);
  g.SnowLevel = r.Byte(53);
  g.WeatherFactor = r.Double(62, -100, 100, "weather factor");
  g.GameWindLevel = r.Byte(70);
  g.GameParkNumber = park;
  g.GamePark.ParkSurface = r.Byte(74);
  // The message has 30 characters for the name; it is trimmed and cut to 25 before it is stored,
  // and the city likewise.
  g.GamePark.ParkName.Set(Trim(r.Text(75, 30, "park")).substr(0, 25));
  g.GamePark.ParkCity.Set(Trim(r.Text(105, 30, "city")).substr(0, 25));
  // Needs the precipitation and both levels from this message, so it follows their assignment.
  g.WeatherIconIndex = WeatherPictureOfReport(g.GamePrecipitation, g.RainLevel, g.SnowLevel);
  const int home = TeamOf(w, 2);
  if (home >= 1 && home <= kTransferSlot) {
    // Puts the bytes back where BuildWeather took them, at 1973 in the plan and 890 in the team
    // record. The whole 90 bytes are replaced, blanks included.
    std::memcpy(reinterpret_cast<char*>(&w.league.GamePlans[home]) + 1973, r.Raw(135, 90).data(), 90);
    std::memcpy(reinterpret_cast<char*>(&w.league.TeamMisc[home]) + 890, r.Raw(225, 90).data(), 90);
  }
  // The park and its pictures may have changed, so the field image is marked as not loaded before
  // the screen is refreshed.
  w.screen.FieldImageLoaded = 0;
  w.services.View->RefreshGameScreen(w);
}

}  // namespace tf::net
