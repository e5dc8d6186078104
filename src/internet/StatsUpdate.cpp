/*
 * Packs the game's statistics, lineup state, weather and last play's summary into one fixed-layout
 * record, and on the receiving machine checks such a record and writes it into the world.
 * BuildStatsUpdate and InstallStatsUpdate agree on the layout by sharing the offset tables and the
 * two walkers, EachSidePlayer and EachPlayTypeCount; the offsets written out in both bodies must
 * be changed in both. Sides, players and rows count from 1, so the offset arithmetic subtracts 1.
 * Installing runs in two passes, checks first and writes after, and the writes have an order of
 * their own: lineups are refilled only once every player's state is in.
 */
#include "internet/StatsUpdate.h"

#include <cmath>
#include <cstring>

#include "game/rosters/Lineups.h"
#include "game/settings/GamePreferences.h"
#include "internet/MessageFields.h"
#include "internet/MessageKinds.h"
#include "internet/RecordBytes.h"
#include "support/Numbers.h"

namespace tf::net {

namespace {

// The last field is the 8-byte double at 2340, and 2340 + 8 = 2348.
constexpr int kUpdateRecord = 2348;

// The six credited players: the byte of each slot, the offset of his game line, and whether
// he plays for the play's offence (the side at byte 20) or its defence (byte 21).
struct Credited {
  int SlotAt;
  int LineAt;
  bool Offence;
};
// The lines stand 100 bytes apart and the last ends where the team totals begin (658 + 100 = 758),
// so a stat line longer than 100 bytes would run into its neighbour.
constexpr Credited kCredited[] = {{52, 158, true},  {53, 258, true},  {54, 358, false},
                                  {55, 458, false}, {56, 558, false}, {57, 658, false}};

// The cases repeat the slot bytes of kCredited, and byte 57 is served by the default. A slot added
// to the table without its own case would be credited to the pass rusher.
int CreditedPlayer(const PlayState& p, int slotAt) {
  switch (slotAt) {
    case 52: return p.BallCarrier;
    case 53: return p.QuarterbackIndex;
    case 54: return p.Tackler;
    case 55: return p.PassDefender;
    case 56: return p.CoveringDefender;
    default: return p.PassRusher;
  }
}

// Calls f with the side, the player and his place in a 200-byte block, 100 bytes to a side. Side
// 2's player 7 gets 106, so his injury byte is 1860 + 106 = 1966.
template <typename F>
void EachSidePlayer(F f) {
  for (int s = 1; s <= 2; ++s)
    for (int pl = 1; pl <= kPlayersPerTeam; ++pl) f(s, pl, 100 * (s - 1) + pl - 1);
}

// The team totals of the table, in its order: each a Side member, its offset and width.
struct TeamTotal {
  long Side::*Field;
  int At;
  // A wide total takes two bytes a side, since yardage can pass 255 or fall below zero; the others
  // take one. Rushing yards thus lie at 816 and 818, pass attempts at 820 and 821.
  bool Wide;
};
constexpr TeamTotal kTotals[] = {
    {&Side::FirstDownsToday, 758, false},      {&Side::FumblesLostToday, 760, false},
    {&Side::ThirdDownAttempts, 762, false},    {&Side::ThirdDownConversions, 764, false},
    {&Side::FourthDownConversions, 766, false}, {&Side::FourthDownAttempts, 768, false},
    {&Side::GameKickReturns, 784, false},      {&Side::GameKickReturnYards, 786, true},
    {&Side::FumblesToday, 790, false},         {&Side::GameSafeties, 792, false},
    {&Side::RushAttemptsToday, 814, false},    {&Side::TeamRushYards, 816, true},
    {&Side::PassAttemptsToday, 820, false},    {&Side::PassCompletionsToday, 822, false},
    {&Side::PassYardsToday, 824, true},        {&Side::TeamRushTouchdowns, 828, false},
    {&Side::InterceptionsThrownToday, 830, false}, {&Side::SackedToday, 832, false},
    {&Side::PassTouchdownsToday, 834, false},  {&Side::GameExtraPointAttempts, 836, false},
    {&Side::GameExtraPointsMade, 838, false},  {&Side::GameFieldGoalAttempts, 840, false},
    {&Side::GameFieldGoalsMade, 842, false},   {&Side::GamePunts, 844, false},
    {&Side::GamePuntYards, 846, true},         {&Side::GamePuntReturns, 850, false},
    {&Side::GamePuntReturnYards, 852, true},   {&Side::GameSackYardsLost, 856, true},
    {&Side::PenaltiesToday, 860, false},       {&Side::PenaltyYardsToday, 862, true},
};

// The play-type counts: the whole-game counts and the counts by run kind, pass depth and
// route, at their (kind, side) offsets. Kinds the game does not keep stay 0.
template <typename SideRef, typename F>
void EachPlayTypeCount(SideRef& side, int s, F f) {
  // Side is a template parameter so that one walk serves both directions: a const side hands f
  // values to write, a mutable one hands it references to fill. Entries are three bytes apart
  // though only sides 1 and 2 are used; whole-game plays lie at 2177 and 2178.
  f(side.GameOffensePlays, 2176 + s);
  f(side.GameRunPlays, 2179 + s);
  f(side.GamePassPlays, 2182 + s);
  for (int kind = 1; kind <= 4; ++kind) f(side.GameRunsByKind[kind], 2184 + 3 * kind + s - 1);
  // The record runs by depth first and the array by kind first. Depth 2, kind 3, side 1 is at 2202
  // + 36 + 9 + 0 = 2247, read from [3][2].
  for (int depth = 1; depth <= 5; ++depth)
    for (int kind = 1; kind <= 5; ++kind) f(side.GamePassesByDepth[kind][depth], 2202 + 18 * depth + 3 * kind + s - 1);
  for (int route = 1; route <= 5; ++route) f(side.PassRouteCounts[route], 2310 + 3 * route + s - 1);
}

// The three red-zone bytes and the game's possession seconds of a team's settings record.
constexpr int kTeamSettingBytes[] = {616, 618, 620};
// An odd offset, so the double may be unaligned; it is copied with memcpy in both directions and
// must not be reached through a double pointer.
constexpr int kTeamSettingDouble = 639;

double RawDouble(const TeamMiscRecord& r, int offset) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}

}  // namespace

std::string BuildStatsUpdate(const World& w) {
  const GameState& g = w.game;
  const PlayState& p = w.play;
  RecordWriter r(kUpdateRecord);
  r.Text(0, 20, "UPDATE");
  // The play's sides, formations and players as the statistics update kept them (before a
  // score by the defence swapped the sides); the sides as they stand now follow at 24.
  const NetState::PlaySides play = w.net.UpdatePlaySides.Taken ? w.net.UpdatePlaySides : CurrentPlaySides(w);
  // Bytes 20 to 23 describe the play and 24 to 27 the present. When side 1 had the ball and side
  // 2's defence scored, byte 20 holds 1 and byte 24 holds 2.
  r.Bytes({{20, play.OffenseSide}, {21, play.DefenseSide}, {22, AsByte(play.OffensiveFormation)},
           {23, AsByte(play.DefensiveFormation)}, {24, p.OffenseSide}, {25, p.DefenseSide},
           {26, AsByte(p.OffensiveFormation)}, {27, AsByte(p.DefensiveFormation)}});
  for (int slot = 1; slot <= 11; ++slot) {
    r.Byte(28 + slot - 1, play.Offense[slot]);
    r.Byte(39 + slot - 1, play.Defense[slot]);
  }
  // Player 0 means nobody earned that credit, and no line is written for him. A defender credited
  // twice on one play, say as tackler and as pass defender, has the same line sent in both places.
  for (const Credited& c : kCredited) {
    const int player = LineupEntry(CreditedPlayer(p, c.SlotAt));
    r.Byte(c.SlotAt, player);
    const int side = c.Offence ? play.OffenseSide : play.DefenseSide;
    if (player >= 1 && OnASide(side)) r.Record(c.LineAt, w.sides[side].StatLines[3][player]);
  }
  for (int s = 1; s <= 2; ++s) {
    const Side& side = w.sides[s];
    for (const TeamTotal& t : kTotals) {
      if (t.Wide) r.Int16(t.At + 2 * (s - 1), AsInt16(side.*t.Field));
      else r.Byte(t.At + s - 1, AsByte(side.*t.Field));
    }
    for (int q = 1; q <= 6; ++q) r.Byte(770 + 7 * (s - 1) + q - 1, AsByte(g.QuarterPoints[s][q]));
    // The receiver refuses the whole message unless this reads 5. With the double after it, it
    // makes 10 bytes a side: 794 and 796, then 804 and 806.
    r.Int16(794 + 10 * (s - 1), 5);
    r.Double(796 + 10 * (s - 1), side.SeasonLengthFactor);
    const int team = TeamOf(w, s);
    if (IsTeamSlot(team)) {
      const TeamMiscRecord& misc = w.league.TeamMisc[team];
      // Possession travels in whole seconds: 754.6 is sent as 755 and becomes 755.0 in the
      // receiver's record.
      r.Int32(866 + 4 * (s - 1), static_cast<long>(std::llround(RawDouble(misc, kTeamSettingDouble))));
      for (int k = 0; k < 3; ++k) r.Byte(2169 + 2 * k + s - 1, RawByte(misc, kTeamSettingBytes[k]));
    }
    r.Byte(874 + s - 1, AsByte(g.TimeoutsLeft[s]));
    r.Int16(2060 + 2 * (s - 1), AsInt16(g.AudiblesLeft[s]));
    r.Int16(2066 + 2 * (s - 1), AsInt16(g.ChallengesLeft[s]));
    EachPlayTypeCount(side, s, [&r](long v, int at) { r.Byte(at, AsByte(v)); });
  }
  r.Int16(876, AsInt16(g.SummaryLineCount));
  // A row's text fields as they travel (a field never written goes as blanks).
  if (g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines) {
    // Only the newest row travels, the one whose index equals the count; with a count of 0 there
    // is none to send.
    r.Text(878, 100, RawText(g.PlaySummaryLines[g.SummaryLineCount], 0, 100));
  }
  r.Byte(978, AsByte(g.ScoringPlayCount));
  r.Text(979, 80, g.ScoringPlayCount >= 1 && g.ScoringPlayCount <= kScoringLines ? g.ScoringSummaryLines[g.ScoringPlayCount] : "");
  r.Byte(1059, w.league.LeagueRules.TwoPointConversions);
  EachSidePlayer([&](int s, int pl, int at) {
    const Side& side = w.sides[s];
    r.Byte(1060 + at, AsByte(side.RushingPenaltyLevel[pl]));
    r.Byte(1260 + at, AsByte(side.ReceivingPenaltyLevel[pl]));
    r.Byte(1460 + at, AsByte(side.PassingPenaltyLevel[pl]));
    r.Byte(1660 + at, AsByte(p.PlaysOut[s][pl]));
    r.Byte(1860 + at, side.Players[pl].InjuryGames);
  });
  r.Int16(2064, w.league.LeagueRules.ChallengesPerGame);
  r.Int16(2070, AsInt16(p.GameTemperature));
  r.Text(2072, 10, g.GameWindText);
  r.Text(2082, 20, g.GamePrecipitation);
  r.Bytes({{2102, AsByte(g.RainLevel)}, {2103, AsByte(g.SnowLevel)}});
  r.Text(2104, 30, Left(Trim(g.GamePark.ParkName.Get()), 25));
  r.Text(2134, 30, Left(Trim(g.GamePark.ParkCity.Get()), 25));
  r.Bytes({{2164, LineupEntry(p.BeatenBlocker)}, {2165, LineupEntry(p.KeyBlocker)}, {2166, LineupEntry(p.HoleBlocker)},
           {2167, LineupEntry(w.penalty.PenalizedPlayer)}, {2168, AsByte(w.penalty.PenalizedSide)}});
  r.Double(2340, g.PlayCallOveruseScale);
  return FrameRecord("UPDATE", r.Bytes());
}

// A refusal has to come before the first write, or the game here would be left half updated. A
// field that is range-checked again further down must therefore keep the bounds it had in the
// first pass, or bounds no value can break.
void InstallStatsUpdate(World& w, std::string_view message) {
  const RecordReader r("UPDATE", message);
  // Everything indexed or stored is checked before anything is applied.
  for (int at : {20, 24}) {
    // Both pairs, the play's at 20 and the present one at 24, must name sides 1 and 2 in either
    // order, because they go on to index the sides.
    const int offense = r.Byte(at, 1, 2, "offence side");
    if (r.Byte(at + 1, 1, 2, "defence side") == offense) r.Refuse("offence and defence on one side");
    r.Byte(at + 2, 0, 16, "offensive formation");
    r.Byte(at + 3, 0, 16, "defensive formation");
  }
  for (const Credited& c : kCredited) r.Byte(c.SlotAt, 0, kPlayersPerTeam, "credited player");
  for (int s = 1; s <= 2; ++s) {
    if (r.Int16(794 + 10 * (s - 1)) != 5) r.Refuse("season length factor");
    r.Double(796 + 10 * (s - 1), 0, 100, "season length factor");
    r.Byte(874 + s - 1, 0, 9, "timeouts left");
  }
  // Both counts serve as array indices at the end, so their upper bounds are the array sizes; 0 is
  // allowed and stores no row.
  const int summary = r.Int16(876, 0, kSummaryLines, "play-summary row count");
  r.Text(878, 100, "play-summary row");
  const int scoring = r.Byte(978, 0, kScoringLines, "scoring line count");
  r.Text(979, 80, "scoring line");
  r.Byte(1059, 0, 1, "two-point rule");
  EachSidePlayer([&r](int, int, int at) { r.Byte(1860 + at, 0, 99, "injured flag"); });
  r.Int16(2064, 0, 99, "challenges per game");
  r.Int16(2070, -60, 150, "temperature");
  // One read covers two neighbouring fields, wind (10 characters) and precipitation (20). The park
  // check below does the same for name and city, 30 each.
  r.Text(2072, 30, "weather");
  r.Text(2104, 60, "park");
  for (int at = 2164; at <= 2167; ++at) r.Byte(at, 0, kPlayersPerTeam, "blocker");
  r.Byte(2168, 0, 2, "penalized side");
  const double overuse = r.Double(2340, 0, 10, "overuse factor");

  GameState& g = w.game;
  PlayState& p = w.play;
  const int playOffence = r.Byte(20), playDefence = r.Byte(21);
  // The lines go to the sides that played the down, not to the present sides from byte 24; after a
  // defensive score those would put each line on the other team.
  for (const Credited& c : kCredited) {
    const int player = r.Byte(c.SlotAt);
    if (player >= 1) w.sides[c.Offence ? playOffence : playDefence].StatLines[3][player] = r.Record<StatLine>(c.LineAt);
  }
  g.GameInProgress = "Y";
  p.OffenseSide = r.Byte(24);
  p.DefenseSide = r.Byte(25);
  p.OffensiveFormation = r.Byte(26);
  p.DefensiveFormation = r.Byte(27);
  w.league.LeagueRules.ChallengesPerGame = static_cast<std::uint8_t>(r.Int16(2064));
  p.KeyBlocker = r.Byte(2165);
  p.HoleBlocker = r.Byte(2166);
  w.penalty.PenalizedPlayer = r.Byte(2167);
  w.penalty.PenalizedSide = r.Byte(2168);
  g.PlayCallOveruseScale = overuse;
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    EachPlayTypeCount(side, s, [&r](long& v, int at) { v = r.Byte(at); });
    const int team = TeamOf(w, s);
    if (IsTeamSlot(team)) {
      TeamMiscRecord& misc = w.league.TeamMisc[team];
      for (int k = 0; k < 3; ++k) SetRawByte(misc, kTeamSettingBytes[k], r.Byte(2169 + 2 * k + s - 1));
      // The bounds span the full 32-bit range, so this read cannot refuse a value after writing
      // has begun.
      const double seconds = static_cast<double>(r.Int32(866 + 4 * (s - 1), -2147483647L - 1, 2147483647L, "possession"));
      std::memcpy(reinterpret_cast<char*>(&misc) + kTeamSettingDouble, &seconds, sizeof seconds);
    }
    // Counts a window could not show are not taken.
    const int challenges = r.Int16(2066 + 2 * (s - 1));
    // Out of range here leaves the old count standing and does not refuse the message: a 12 is
    // passed over, a 0 is taken.
    if (challenges >= 0 && challenges <= 9) g.ChallengesLeft[s] = challenges;
    const int audibles = r.Int16(2060 + 2 * (s - 1));
    if (audibles >= 0 && audibles <= 9) g.AudiblesLeft[s] = audibles;
    for (const TeamTotal& t : kTotals) side.*t.Field = t.Wide ? r.Int16(t.At + 2 * (s - 1)) : r.Byte(t.At + s - 1);
    // Seven bytes a side for six periods: side 1 uses 770 to 775, side 2 uses 777 to 782.
    for (int q = 1; q <= 6; ++q) g.QuarterPoints[s][q] = r.Byte(770 + 7 * (s - 1) + q - 1);
    side.SeasonLengthFactor = r.Double(796 + 10 * (s - 1), 0, 100, "season length factor");
  }
  // The players' state; a player hurt or resting leaves every lineup and special-teams slot
  // of his side, whose empty places are filled again.
  BySide<bool> takenOut{};
  EachSidePlayer([&](int s, int pl, int at) {
    Side& side = w.sides[s];
    side.RushingPenaltyLevel[pl] = r.Byte(1060 + at);
    side.ReceivingPenaltyLevel[pl] = r.Byte(1260 + at);
    side.PassingPenaltyLevel[pl] = r.Byte(1460 + at);
    p.PlaysOut[s][pl] = r.Byte(1660 + at);
    side.Players[pl].InjuryGames = static_cast<std::uint8_t>(r.Byte(1860 + at));
    // Either reason is enough to take him out: games still to miss, or plays still to rest.
    if (side.Players[pl].InjuryGames == 0 && p.PlaysOut[s][pl] == 0) return;
    for (int f = 1; f <= 13; ++f) {
      // The slot by player and the player by slot are two views of one lineup, so both are cleared
      // together.
      side.OffenseSlotByPlayer[f][pl] = 0;
      for (int slot = 1; slot <= 11; ++slot)
        if (side.OffenseLineups[f][slot] == pl) side.OffenseLineups[f][slot] = 0;
    }
    for (int f = 1; f <= 16; ++f) {
      side.DefenseSlotByPlayer[f][pl] = 0;
      for (int slot = 1; slot <= 11; ++slot)
        if (side.DefenseLineups[f][slot] == pl) side.DefenseLineups[f][slot] = 0;
    }
    for (int* role : {&side.FieldGoalKicker, &side.KickoffKicker, &side.Punter, &side.PuntReturner1,
                      &side.ExtraPointKicker, &side.KickReturners[1], &side.KickReturners[2], &side.KickReturners[3]}) {
      if (*role == pl) *role = 0;
    }
    takenOut[s] = true;
  });
  // Filling waits until the walk is over. Done midway, it could give a place to a player whose own
  // bytes, read later, take him out too.
  for (int s = 1; s <= 2; ++s) {
    if (!takenOut[s]) continue;
    // AutofillAllLineups has no side parameter; the side is handed over in LoopSide, which must be
    // set before each call.
    w.scratch.LoopSide = s;
    AutofillAllLineups(w);
  }
  g.RainLevel = r.Byte(2102);
  g.SnowLevel = r.Byte(2103);
  g.GamePark.ParkName.Set(Left(Trim(r.Text(2104, 30, "park")), 25));
  g.GamePark.ParkCity.Set(Left(Trim(r.Text(2134, 30, "city")), 25));
  g.GameWindText = r.Text(2072, 10, "wind");
  g.GamePrecipitation = r.Text(2082, 20, "precipitation");
  // The icon's index is not in the record. It is worked out from the three values just stored, so
  // it has to follow them.
  g.WeatherIconIndex = WeatherPictureOfReport(g.GamePrecipitation, g.RainLevel, g.SnowLevel);
  p.GameTemperature = r.Int16(2070);
  // A repeated update (after a replay challenge) adds no second row.
  if (g.SummaryLineCount < summary) {
    g.ScoringPlayCount = scoring;
    if (scoring >= 1) g.ScoringSummaryLines[scoring] = r.Text(979, 80, "scoring line");
    g.SummaryLineCount = summary;
    if (summary >= 1) g.PlaySummaryLines[summary] = r.Record<PlaySummaryRecord>(878);
  }
  for (int s = 1; s <= 2; ++s) g.TimeoutsLeft[s] = r.Byte(874 + s - 1);
  w.league.LeagueRules.TwoPointConversions = static_cast<std::uint8_t>(r.Byte(1059));
}

}  // namespace tf::net
