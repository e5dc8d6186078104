// Taking an injured, scratched or ejected player out of the game, and the lineup places a
// temporarily injured player comes back to.

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// The injury's length in the player's records (step 5 and step 10).
void RecordLength(World& w, int side, int p) {
  PlayState& play = w.play;
  Side& s = w.sides[side];
  play.InjuryLineupChanged = 1;
  if (play.InjuryWeeks < 0) play.InjuryWeeks = 0;
  s.Players[p].InjuryGames = play.InjuryWeeks;
  if (play.InjuryWeeks > 0) {
    s.StatLines[3][p].InjuryMark = play.InjuryWeeks;
    s.StatLines[2][p].InjuryMark = play.InjuryWeeks - 1;
  }
}

// Step 7: the special-teams roles he held; the kick returners close up.
void ClearRoles(Side& s, int p) {
  for (int k = 1; k <= 3; ++k)
    if (s.StCoveragePlayers[k] == p) s.StCoveragePlayers[k] = 0;
  for (int* role : {&s.FieldGoalKicker, &s.KickoffKicker, &s.Punter, &s.PuntReturner1, &s.PuntReturner2,
                    &s.ExtraPointKicker, &s.Holder, &s.LongSnapper})
    if (*role == p) *role = 0;
  if (s.KickReturners[1] == p) {
    s.KickReturners[1] = s.KickReturners[2];
    s.KickReturners[2] = s.KickReturners[3];
    s.KickReturners[3] = 0;
  } else if (s.KickReturners[2] == p) {
    s.KickReturners[2] = s.KickReturners[3];
    s.KickReturners[3] = 0;
  } else if (s.KickReturners[3] == p) {
    s.KickReturners[3] = 0;
  }
}

// Step 4: every place he held, so that he can come back to it.
void SavePlaces(World& w, int side, int p) {
  PlayState& play = w.play;
  Side& s = w.sides[side];
  for (int l = 1; l <= 13; ++l) play.SavedOffenseSlot[side][l][p] = s.OffenseSlotByPlayer[l][p];
  for (int l = 1; l <= 16; ++l) play.SavedDefenseSlot[side][l][p] = s.DefenseSlotByPlayer[l][p];
  for (int k = 1; k <= 3; ++k)
    if (s.KickReturners[k] == p) play.SavedReturnerIndex[side][p] = k;
  if (s.ExtraPointKicker == p) play.WasExtraPointKicker[side][p] = 1;
  if (s.KickoffKicker == p) play.WasKickoffKicker[side][p] = 1;
  if (s.FieldGoalKicker == p) play.WasFieldGoalKicker[side][p] = 1;
  if (s.Punter == p) play.WasPunter[side][p] = 1;
  if (s.PuntReturner1 == p) play.WasPuntReturner1[side][p] = 1;
  if (s.LongSnapper == p) play.WasLongSnapper[side][p] = 1;
  if (s.Holder == p) play.WasHolder[side][p] = 1;
}

void SendLineup(World& w) {
  if (w.net.InternetHosting == "Y") w.services.Peer->SendInternetLineup(w);
}

}  // namespace

void RemovePlayerFromGame(World& w) {
  PlayState& play = w.play;
  play.InjuryRemovalCount += 1;
  const int side = w.scratch.LoopSide;
  const int p = w.scratch.PlayerIndex;
  if (!IsPlayer(p) || !IsGameSide(side)) return;
  Side& s = w.sides[side];
  play.SideNeedsRefill[side] = 1;
  if (Left(s.Players[p].OffPosition.Get(), 2) == "QB") play.SnapQuarterback = 0;
  SavePlaces(w, side, p);
  RecordLength(w, side, p);
  for (int l = 1; l <= 13; ++l) {
    for (int slot = 1; slot <= 11; ++slot)
      if (s.OffenseLineups[l][slot] == p) s.OffenseLineups[l][slot] = 0;
    s.OffenseSlotByPlayer[l][p] = 0;
  }
  for (int l = 1; l <= 16; ++l) {
    for (int slot = 1; slot <= 11; ++slot)
      if (s.DefenseLineups[l][slot] == p) s.DefenseLineups[l][slot] = 0;
    s.DefenseSlotByPlayer[l][p] = 0;
  }
  ClearRoles(s, p);
  SendLineup(w);
}

void ApplyInjuryToRoster(World& w) {
  PlayState& play = w.play;
  const int side = play.InjuredSide;
  const int p = play.InjuredPlayer;
  if (!IsPlayer(p) || !IsGameSide(side)) return;
  Side& s = w.sides[side];
  RecordLength(w, side, p);
  for (int l = 1; l <= 13; ++l) {
    const int slot = s.OffenseSlotByPlayer[l][p];
    if (slot >= 1 && slot <= 11) s.OffenseLineups[l][slot] = 0;
    s.OffenseSlotByPlayer[l][p] = 0;
  }
  for (int l = 1; l <= 16; ++l) {
    const int slot = s.DefenseSlotByPlayer[l][p];
    if (slot >= 1 && slot <= 11) s.DefenseLineups[l][slot] = 0;
    s.DefenseSlotByPlayer[l][p] = 0;
  }
  ClearRoles(s, p);
  w.scratch.LoopSide = side;
  AutofillAllLineups(w);
  SendLineup(w);
}

void CheckFights(World& w) {
  NarrationState& n = w.narration;
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  if (n.PbpLineCount > 25) return;
  const long kind = Draw(w, 10);
  AddLine(w, kind == 1 ? "fists are flying" : kind == 2 ? "some pushing and shoving" : "there is a fight on the field", 0);
  play.InjuryWeeks = 1;
  if (Draw(w, 2) != 1) {
    AddLine(w, "no ejections", 0);
    return;
  }
  const int side = pen.FightSide;
  const int p = pen.FightPlayer;
  w.scratch.LoopSide = side;
  const bool defence = side == play.DefenseSide;
  if (defence)
    for (int line = n.PbpLineCount + 1; line <= decltype(n.PlayTextLineTeam)::Last; ++line) n.PlayTextLineTeam[line] = 1;
  pen.EjectionTotal += 1;
  w.scratch.TempPlayerIndex = p;
  const std::string name = Surname(w, side, p) + " (" + (IsSide(side) ? w.sides[side].SideTeamHeader.Abbreviation.Get() : "") + ")";
  const long how = Draw(w, 10);
  std::string text = name + " has been ejected!";
  if (how == 1) text = name + " is being tossed!";
  else if (how == 2) text = name + " is being told to leave!";
  else if (how == 3) text = name + " is done for the day!";
  else if (how == 4) text = "they're ejecting " + name;
  else if (how <= 6) text = name + " is gone!";
  AddLine(w, text, defence ? 1 : 0);
  if (!IsGameSide(side) || !IsPlayer(p)) return;
  w.sides[side].PlayerEjected[p] = 1;
  w.scratch.PlayerIndex = p;
  play.InjuredPlayer = p;
  play.InjuredSide = side;
  RemovePlayerFromGame(w);
}

}  // namespace tf
