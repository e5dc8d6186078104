/*
 * Turns the lineup bytes stored in player records into a side's lookup tables, brings older plans
 * and lineups up to date, and writes the tables back to the records. The steps share w.scratch:
 * LoopSide picks the side, TeamNumber the plan and the players that count, and both must be set
 * before a call. One-time steps are guarded by marker values in the team's game plan, so a second
 * load leaves that work alone. Order matters between two of them: the pre-1980 rebuild raises
 * DepthChartsRebuilt, and the formation renumbering reads that flag and resets it.
 */
#include "game/loading/LineupUpkeep.h"

#include <string>

#include "data/PictureChoice.h"
#include "game/rosters/Lineups.h"
#include "reference/PlayerCorrections.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr int kOffenseFormations = 13;   // 1..12 in the extra record's array, 13 on its own
constexpr int kDefenseFormations = 16;   // 1..15 in the extra record's array, 16 on its own
constexpr int kMaxLineupSlot = 11;
constexpr int kQuarterbackSlot = 6;

Side& LoadSide(World& w) { return w.sides[w.scratch.LoopSide]; }
GamePlanRecord& TeamPlan(World& w) { return w.league.GamePlans[w.scratch.TeamNumber]; }

// A side's slots can hold players whose team byte differs from the team being loaded, so the steps
// that judge or change a team's own players test this first.
bool IsTeamPlayer(const World& w, const Side& s, int slot) { return s.Players[slot].PlayerTeam == w.scratch.TeamNumber; }

// The lineup byte of a formation in a player's extra record.
U8& OffenseByte(PlayerExtraRecord& x, int formation) {
  return formation == kOffenseFormations ? x.Formation13Slot : x.OffenseSlots[formation];
}
U8& DefenseByte(PlayerExtraRecord& x, int formation) {
  return formation == kDefenseFormations ? x.Formation16Slot : x.DefenseSlots[formation];
}

// A slot number held both in the record byte and in the side's table; the lineup upgrades
// change the two alike.
struct SlotPair {
  // Both members are references, so assigning to them writes straight into the side's record and
  // table. A pair must not outlive the Side it was made from.
  U8& Byte;
  int& Table;
};

SlotPair OffenseSlot(Side& s, int formation, int slot) {
  return {OffenseByte(s.PlayerExtras[slot], formation), s.OffenseSlotByPlayer[formation][slot]};
}
SlotPair DefenseSlot(Side& s, int formation, int slot) {
  return {DefenseByte(s.PlayerExtras[slot], formation), s.DefenseSlotByPlayer[formation][slot]};
}

// ---- Formation renumbering ----

// Offensive personnel grids 1..5 and defensive grids 1..3, cells of downs 1..4 and to-go
// buckets 1..5 (buckets 6 and 7 keep their numbers).
template <typename Fn>
void ForRenumberedCells(SituationGrids<5>& grids, int lastGrid, Fn fn) {
  // The callback gets each cell by reference and exactly once per call, so a cell that has just
  // received a new number is not mapped a second time in the same pass.
  for (int g = 1; g <= lastGrid; ++g) {
    for (int toGo = 1; toGo <= 5; ++toGo) {
      for (int down = 1; down <= kDowns; ++down) fn(g, grids[g].At(toGo, down));
    }
  }
}

// Offensive formations 7..11 move up one place; formation 12 becomes `twelveBecomes`.
void RenumberOffense(GamePlanRecord& p, int twelveBecomes) {
  // The marker found in the plan decides where 12 goes: 7 for a plan marked 55, 1 for an older
  // one. For a plan marked 55, a cell of 11 ends as 12 and a cell of 12 ends as 7.
  ForRenumberedCells(p.OffPlatoons, 5, [&](int, U8& c) {
    if (c == 12) {
      c = twelveBecomes;
    } else if (c >= 7 && c <= 11) {
      c += 1;
    }
  });
}

void RenumberOldestDefense(GamePlanRecord& p) {
  // The shifts open gaps at 7 and 11, the two formations RebuildDefenseSlots fills: 9 becomes 10,
  // 10 becomes 12 and 13 becomes 15. The old 14 and 15 fall back to formation 1.
  ForRenumberedCells(p.DefPlatoons, 3, [](int, U8& c) {
    if (c >= 7 && c <= 9) {
      c += 1;
    } else if (c >= 10 && c <= 13) {
      c += 2;
    } else if (c == 14 || c == 15) {
      c = 1;
    }
  });
  // The first pass neither changes nor produces a 4, so this one sees the plan's own 4s, and only
  // those in grid 3 become 5.
  ForRenumberedCells(p.DefPlatoons, 3, [](int g, U8& c) {
    if (g == 3 && c == 4) c = 5;
  });
}

// Offensive formations 7..11 move up to 8..12; the new formation 7 takes its backs and
// receivers from formation 6 (slots 2..5 move to 1..4) and its quarterback slots 5 and 6
// from formation 1. Works on one copy of a player's slots (record bytes or table).
template <typename Get>
void ShiftOffenseSlots(Get slotOf) {
  slotOf(12) = 0;
  // Runs downward so that each formation is read before it is overwritten; counting upward would
  // copy formation 7 into all of 8..12.
  for (int n = 12; n >= 8; --n) slotOf(n) = slotOf(n - 1);
  // Binds to the record byte or table entry itself, so the assignments below store the result. A
  // player in slot 2 of formation 6 gets slot 1 here; one with slot 0 there and slot 6 in
  // formation 1 gets slot 6; one with neither stays at 0, not in the formation.
  auto&& f7 = slotOf(7);
  f7 = 0;
  const int f6 = slotOf(6);
  if (f6 >= 2 && f6 <= 5) f7 = f6 - 1;
  const int f1 = slotOf(1);
  if (f7 == 0 && (f1 == 5 || f1 == 6)) f7 = f1;
}

// Defensive formations 7 and 11 are rebuilt from formations 1, 2, 4 and 12.
template <typename Get>
void RebuildDefenseSlots(Get slotOf) {
  auto&& d7 = slotOf(7);
  auto&& d11 = slotOf(11);
  d7 = 0;
  d11 = 0;
  // The four sources are never written here, so clearing 7 and 11 first loses nothing they depend
  // on.
  const int d1 = slotOf(1), d2 = slotOf(2), d4 = slotOf(4), d12 = slotOf(12);
  // Formation 1 has first say and formation 4 fills in only when it gave nothing. Slot 9 in
  // formation 1 becomes 6 in formation 7; slot 2 there matches no case, so a slot 7..11 in
  // formation 4 is taken over unchanged.
  if (d1 == 1) {
    d7 = 1;
  } else if (d1 == 4) {
    d7 = 2;
  } else if (d1 >= 6 && d1 <= 9) {
    d7 = d1 - 3;
  }
  if (d7 == 0 && d4 >= 7 && d4 <= 11) d7 = d4;
  // Slots 1..4 of formation 1 carry over as they are, otherwise slots 4..7 of formation 2 move up
  // one to 5..8, and slots 9..11 come from formation 12. A player with slot 4 in formation 1 thus
  // gets 2 in formation 7 and 4 in formation 11.
  if (d1 >= 1 && d1 <= 4) {
    d11 = d1;
  } else if (d2 >= 4 && d2 <= 7) {
    d11 = d2 + 1;
  }
  if (d11 == 0 && d12 >= 9 && d12 <= 11) d11 = d12;
}

// ---- Receiver tuning ----

bool IsReceiverPosition(const std::string& pos) { return pos == "WR" || pos == "RB-WR" || pos == "TE-WR"; }

template <typename Fn>
void ForOffenseCells(GamePlanRecord& p, int lastGrid, Fn fn) {
  // Unlike the renumbering walk, this one covers all the to-go buckets.
  for (int g = 1; g <= lastGrid; ++g) {
    for (int toGo = 1; toGo <= kToGoBuckets; ++toGo) {
      for (int down = 1; down <= kDowns; ++down) fn(g, p.OffPlatoons[g].At(toGo, down));
    }
  }
}

// ---- Playoff figures ----

bool IsKickerCode(const std::string& st) { return st == "K" || st == "K-P" || st == "ALL"; }

}  // namespace

void LoadPlayerLineupSlots(World& w) {
  Side& s = LoadSide(w);
  const int slot = w.scratch.PlayerIndex;
  PlayerRecord& pr = s.Players[slot];
  PlayerExtraRecord& x = s.PlayerExtras[slot];
  const bool outOfLeagueGame = pr.InjuryGames != 0 && w.game.GameInProgress == "Y" && w.game.GameKind == "L";
  if (outOfLeagueGame || s.PresetInactive[slot] == 1) {
    // Entries left by an earlier load of this side must not put him on the field.
    for (int f = 1; f <= kOffenseFormations; ++f) s.OffenseSlotByPlayer[f][slot] = 0;
    for (int f = 1; f <= kDefenseFormations; ++f) s.DefenseSlotByPlayer[f][slot] = 0;
    return;
  }
  for (int f = 1; f <= kOffenseFormations; ++f) {
    // A reference into the record, so an out-of-range byte is cleared there as well as kept out of
    // the table: 12 becomes 0 in both, 11 stays.
    U8& b = OffenseByte(x, f);
    if (b > kMaxLineupSlot) b = 0;
    s.OffenseSlotByPlayer[f][slot] = b;
  }
  for (int f = 1; f <= kDefenseFormations; ++f) {
    U8& b = DefenseByte(x, f);
    if (b > kMaxLineupSlot) b = 0;
    s.DefenseSlotByPlayer[f][slot] = b;
  }
  // Must come before the next line, which uses the number as an index into the three kick
  // returners.
  if (pr.KickReturnerSlot > 3) pr.KickReturnerSlot = 0;
  if (pr.KickReturnerSlot >= 1) s.KickReturners[pr.KickReturnerSlot] = slot;
  if (pr.IsPuntReturner1 == 1) s.PuntReturner1 = slot;
  if (s.PlayerRatings[slot].IsPuntReturner2 == 1) s.PuntReturner2 = slot;
  if (pr.IsPunter == 1) s.Punter = slot;
  if (pr.IsFieldGoalKicker == 1) s.FieldGoalKicker = slot;
  if (pr.IsKickoffKicker == 1) s.KickoffKicker = slot;
  if (pr.IsHolder == 1) s.Holder = slot;
  if (pr.IsLongSnapper == 1) s.LongSnapper = slot;
}

void RefreshFieldPictures(World& w) {
  const int team = w.scratch.TeamNumber;
  TeamMiscRecord& m = w.league.TeamMisc[team];
  GamePlanRecord& p = TeamPlan(w);
  const TeamRecord& h = LoadSide(w).SideTeamHeader;
  const std::string dry = Left(m.HorizontalFieldFiles[1].Get(), 5);
  const std::string& city = w.league.CityNames[team];
  // Compares the first five characters of the file name: for a city "Denver", both "hDenv" and
  // "Denve" count as the team's own picture.
  const bool ownPicture = dry == "h" + Left(city, 4) || Left(dry, 2) == "h-" || dry == Left(city, 5);
  if (!ownPicture) {
    const int gamesPlayed = h.Wins + h.Losses + h.Ties;
    // The plan's season stamp may have reached the file (the load writes the plan) while the
    // settings record holding the pictures it stands for was never saved: a team without a
    // dry picture has them chosen again.
    const bool picturesDue = p.StadiumPicturesSeasonYear != h.SeasonYear || m.HorizontalFieldFiles[1].IsBlank();
    // Seasons up to 2014 get a new choice only while fewer than 11 games have been played; later
    // seasons have no such limit. League type "D" is left out.
    if (w.league.LeagueRules.LeagueType.Get() != "D" && (h.SeasonYear > 2014 || gamesPlayed < 11) && picturesDue) {
      ChooseFieldPicture(w);
    }
    // Comes after the choice above so that these names replace whatever it picked. They begin with
    // "h-", so the next load takes them for the team's own and skips this whole block.
    if (h.SeasonYear < 1932 && p.NoHashmarkPicturesMarker != 133) {
      p.NoHashmarkPicturesMarker = 133;
      const char* kinds[] = {"Dry", "Rain", "Snow"};
      for (int k = 1; k <= 3; ++k) {
        m.HorizontalFieldFiles[k] = std::string("h-NoHashmarks-") + kinds[k - 1] + ".jpg";
        p.VerticalFieldFiles[k] = std::string("v-NoHashmarks-") + kinds[k - 1] + ".jpg";
      }
    }
  }
  // Stamped even when nothing was chosen, so the season does not count as new on the next load.
  p.StadiumPicturesSeasonYear = h.SeasonYear;
}

void UpgradeFormationNumbering(World& w) {
  GamePlanRecord& p = TeamPlan(w);
  bool offenceRebuild = true;
  bool defenceRebuild = false;
  if (p.FormationNumberingMarker == 123) {
    offenceRebuild = false;
  } else if (p.FormationNumberingMarker == 55) {
    defenceRebuild = true;
    RenumberOffense(p, 7);
  } else {
    defenceRebuild = true;
    RenumberOffense(p, 1);
    RenumberOldestDefense(p);
  }
  p.FormationNumberingMarker = 123;
  // Lineups that were just rebuilt must not be shifted, but the plan's grids have been renumbered
  // above in either case. The flag is cleared afterwards so that it cannot hold back the shifts of
  // the next team loaded.
  if (w.game.DepthChartsRebuilt == 1) {
    offenceRebuild = false;
    defenceRebuild = false;
  }
  w.game.DepthChartsRebuilt = 0;

  Side& s = LoadSide(w);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (offenceRebuild) {
      // The record bytes and the table are shifted in separate passes, each from its own values,
      // because the two can differ: a player left out of the table by the load still has his
      // record bytes.
      ShiftOffenseSlots([&](int f) -> U8& { return OffenseSlot(s, f, slot).Byte; });
      ShiftOffenseSlots([&](int f) -> int& { return OffenseSlot(s, f, slot).Table; });
    }
    if (defenceRebuild) {
      RebuildDefenseSlots([&](int f) -> U8& { return DefenseSlot(s, f, slot).Byte; });
      RebuildDefenseSlots([&](int f) -> int& { return DefenseSlot(s, f, slot).Table; });
    }
  }
}

void TuneReceiverFormations(World& w) {
  GamePlanRecord& p = TeamPlan(w);
  if (p.ReceiverTuningMarker == 99) return;
  p.ReceiverTuningMarker = 99;

  const Side& s = LoadSide(w);
  int r9 = 0;
  int r19 = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!IsTeamPlayer(w, s, slot) || !IsReceiverPosition(s.Players[slot].OffPosition.Get())) continue;
    const int receptions = s.StatLines[1][slot].Receptions;
    if (receptions <= 2) continue;
    // The counts overlap: a receiver with 20 receptions raises both, one with 10 raises only r9.
    if (receptions > 9) ++r9;
    if (receptions > 19) ++r19;
  }

  // The three stages build on each other, so their order matters. With r9 at 3 and r19 at 2, a
  // cell of 8 becomes 6, then 4, and stays there; with r9 at 2 it goes on to 1 in grids 1..3 but
  // remains 4 in grids 4 and 5.
  if (r9 < 5) {
    ForOffenseCells(p, 5, [](int, U8& c) {
      if (c == 8) c = 6;
    });
  }
  if (r19 < 3 || r9 < 4) {
    ForOffenseCells(p, 5, [&](int g, U8& c) {
      if (c == 6 || c == 7) c = 4;
      // With fewer than two receivers at 20 receptions, the whole of grid 3 goes to formation 1,
      // whatever its cells held.
      if (g == 3 && r19 < 2) c = 1;
    });
  }
  if (r19 < 2 || r9 < 3) {
    ForOffenseCells(p, 3, [&](int g, U8& c) {
      if (c == 4) c = 1;
      if (g == 3 && r19 < 1) c = 1;
    });
  }
}

void CheckPlayoffUsageBlock(World& w) {
  GamePlanRecord& p = TeamPlan(w);
  const Side& s = LoadSide(w);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!IsTeamPlayer(w, s, slot)) continue;
    const int gamesMissed = p.RegularSeasonGamesMissed[slot];
    const int rushes = p.CarriedRushAttempts[slot];
    const int passes = p.CarriedPassAttempts[slot];
    const int fieldGoals = p.CarriedFieldGoalAttempts[slot];
    const bool kicker = IsKickerCode(s.Players[slot].StPosition.Get());
    // Some limits depend on one another: 30 field-goal attempts are accepted for a player with a
    // kicker code but clear the block of anyone else, and 60 are accepted for a kicker unless his
    // rushes, or rushes and passes together, are high too.
    const bool implausible = gamesMissed > 100 || rushes > 500 || passes > 1000 || fieldGoals > 70 ||
                             (fieldGoals > 25 && !kicker) || (fieldGoals > 50 && rushes > 250) ||
                             (fieldGoals > 50 && rushes > 50 && passes > 50);
    if (!implausible) continue;
    p.RegularSeasonGamesMissed[slot] = 0;
    p.CarriedRushAttempts[slot] = 0;
    p.CarriedReceptions[slot] = 0;
    p.CarriedPassAttempts[slot] = 0;
    p.RegularSeasonKickReturns[slot] = 0;
    p.CarriedPuntReturns[slot] = 0;
    p.CarriedPunts[slot] = 0;
    p.CarriedFieldGoalAttempts[slot] = 0;
  }
}

void ClearLimitedQuarterbackSlots(World& w) {
  Side& s = LoadSide(w);
  if (w.game.GameInProgress != "Y" || w.game.GameKind == "E" || s.SideCoachType != "C") return;
  for (int f = 1; f <= kOffenseFormations; ++f) {
    int& qb = s.OffenseLineups[f][kQuarterbackSlot];
    if (qb < 1 || qb > kPlayersPerTeam) continue;
    if (s.PassingPenaltyLevel[qb] != 0 || s.UsageLimited[qb] == 1) {
      // Must precede the next line: qb refers to the lineup entry itself, so zeroing it first
      // would make this index 0. The record bytes are not touched, so he keeps his stored slot.
      s.OffenseSlotByPlayer[f][qb] = 0;
      qb = 0;
    }
  }
}

void RebuildHistoricalLineups(World& w) {
  GamePlanRecord& p = TeamPlan(w);
  if (LoadSide(w).SideTeamHeader.SeasonYear >= 1980 || p.HistoricalRebuildMarker == 123) return;
  p.HistoricalRebuildMarker = 123;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!IsTeamPlayer(w, LoadSide(w), slot)) continue;
    // SetHistoricalSide takes no slot argument, so the player is passed through the scratch index,
    // which is left at the last team player afterwards.
    w.scratch.PlayerIndex = slot;
    SetHistoricalSide(w);
  }
  // The fill runs as if no game were on; the real value is put back below, and a new early exit in
  // between would have to restore it too.
  const std::string kept = w.game.GameInProgress;
  w.game.GameInProgress = "N";
  BuildDefaultDepthCharts(w);
  EraseSideLineups(w);
  w.game.DepthChartsRebuilt = 1;
  w.game.SituationClass = 3;  // neutral play-calling tendency for the fill
  AutofillAllLineups(w);
  StoreTeamLineupsInRecords(w);
  w.game.GameInProgress = kept;
  w.scratch.LineupNo = 1;
}

void CheckStartingQbChart(World& w) {
  GamePlanRecord& p = TeamPlan(w);
  Side& s = LoadSide(w);
  for (int n = 1; n <= 20; ++n) {
    U8& entry = p.StartingQbChart[n];
    // Checked before the entry is used as an index into the players below.
    if (entry > kPlayersPerTeam) entry = 0;
    if (entry == 0) continue;
    if (!IsTeamPlayer(w, s, entry)) {
      entry = 0;
    } else if (Left(s.Players[entry].OffPosition.Get(), 2) != "QB" && s.StatLines[1][entry].PassAttempts < 5) {
      entry = 0;
    }
  }

  const TeamRecord& h = s.SideTeamHeader;
  // The number of the game about to be played: a 3-2-1 record gives 7. Past 20 the chart has no
  // entry, hence the return below.
  const int game = h.Wins + h.Losses + h.Ties + 1;
  if (p.StartingQbsSet != 1 || w.game.GameInProgress != "Y" || w.game.GameKind == "E" || w.game.PlayoffGame == "Y" ||
      game > 20) {
    return;
  }
  const int starter = p.StartingQbChart[game];
  // An empty entry, or a starter who is hurt, leaves the lineups as they were loaded.
  if (starter < 1 || !IsTeamPlayer(w, s, starter) || s.Players[starter].InjuryGames != 0) return;
  for (int f = 1; f < kOffenseFormations; ++f) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (slot == starter || !IsTeamPlayer(w, s, slot)) continue;
      SlotPair held = OffenseSlot(s, f, slot);
      // Byte and table are tested separately, since a player can hold the slot in one and not in
      // the other.
      if (held.Byte == kQuarterbackSlot) held.Byte = 0;
      if (held.Table == kQuarterbackSlot) held.Table = 0;
    }
    SlotPair qb = OffenseSlot(s, f, starter);
    qb.Byte = kQuarterbackSlot;
    qb.Table = kQuarterbackSlot;
    s.OffenseLineups[f][kQuarterbackSlot] = starter;
  }
}

void StorePlayerLineupsInRecords(World& w, int side, int slot) {
  Side& s = w.sides[side];
  PlayerRecord& pr = s.Players[slot];
  PlayerExtraRecord& x = s.PlayerExtras[slot];
  for (int f = 1; f <= kOffenseFormations; ++f) OffenseByte(x, f) = s.OffenseSlotByPlayer[f][slot];
  for (int f = 1; f <= kDefenseFormations; ++f) DefenseByte(x, f) = s.DefenseSlotByPlayer[f][slot];
  for (int k = 1; k <= 3; ++k) {
    // If he is listed at more than one return spot the highest number wins, as the record has room
    // for one.
    if (s.KickReturners[k] == slot) pr.KickReturnerSlot = k;
  }
  if (s.LongSnapper == slot) pr.IsLongSnapper = 1;
  if (s.Holder == slot) pr.IsHolder = 1;
  pr.IsPuntReturner1 = s.PuntReturner1 == slot ? 1 : 0;
  s.PlayerRatings[slot].IsPuntReturner2 = s.PuntReturner2 == slot ? 1 : 0;
  pr.IsPunter = s.Punter == slot ? 1 : 0;
  pr.IsFieldGoalKicker = s.FieldGoalKicker == slot ? 1 : 0;
  pr.IsKickoffKicker = s.KickoffKicker == slot ? 1 : 0;
}

void StoreTeamLineupsInRecords(World& w) {
  const int side = w.scratch.LoopSide;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // Players with another team byte are skipped, so their records keep the lineup bytes they had.
    if (IsTeamPlayer(w, w.sides[side], slot)) StorePlayerLineupsInRecords(w, side, slot);
  }
}

}  // namespace tf
