// Players leaving the lineups for some plays and coming back: the count-down after each play,
// the return into every slot and role a player left, the ruling out of a long-sidelined
// player, and the choice of who fights when a fight breaks out.

#include <algorithm>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// After a play, walks both rosters, shortens or draws on each resting player's PlaysOut count, and
// puts a player whose count reaches zero back into the slots saved when he left. PlaysOut, the
// saved slots and the injury letter are the state the steps share: the check leaves the side and
// player in the play state, and the return reads them there. Ruling a player out clears his count
// and sets InjuryGames, which bars him from both the check and the return. The fight choice stands
// apart and uses only the current lineups and penalty ratings.
constexpr int kDurable = 'e';

bool BelongsToSide(const World& w, int side, int player) {
  return w.sides[side].Players[player].PlayerTeam == w.sides[side].SideTeamNumber;
}

bool PlayedBothWays(const World& w, int side, int player) {
  // The check skips a player with snaps both ways and the return refuses one with none, so a
  // player comes back through the check only with snaps on exactly one side of the ball.
  const PlayerRatingsRecord& r = w.sides[side].PlayerRatings[player];
  return r.OffensiveSnaps[3] > 0 && r.DefensiveSnaps[3] > 0;
}

bool PlayedNeither(const World& w, int side, int player) {
  const PlayerRatingsRecord& r = w.sides[side].PlayerRatings[player];
  return r.OffensiveSnaps[3] == 0 && r.DefensiveSnaps[3] == 0;
}

template <typename Lineup>
bool StandsIn(const Lineup& lineup, int player) {
  for (int slot = 1; slot <= 11; ++slot) {
    if (lineup[slot] == player) return true;
  }
  return false;
}

bool OnTheFieldNow(const World& w, int side, int player) {
  const PlayState& p = w.play;
  if (side == p.OffenseSide) {
    // The range test comes before the lookup, so a formation outside the tables counts as nobody
    // on the field instead of indexing past them.
    return p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13 &&
           StandsIn(w.sides[side].OffenseLineups[p.OffensiveFormation], player);
  }
  return p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16 &&
         StandsIn(w.sides[side].DefenseLineups[p.DefensiveFormation], player);
}

// A resting player's count of plays to sit out, after this play.
void CountDownRest(World& w, int& playsOut) {
  // On an injury play the count falls by up to two but never reaches zero: 2 becomes 1, 3 becomes
  // 1, 4 becomes 2. Nobody returns on such a play.
  if (w.play.InjuryOnPlay == "Y") {
    if (playsOut == 2) {
      playsOut = 1;
    } else if (playsOut >= 3) {
      playsOut -= 2;
    }
  } else {
    --playsOut;
    if (w.play.PlayCategory == 3 || w.play.PlayCategory == 4) {
      --playsOut;
      if (Draw(w, 3) == 1) --playsOut;
    }
    struct Test {
      long Limit;
      long Offset;
      int Change;
    };
    static constexpr Test kTests[] = {{7, 0, -1}, {10, 0, -1}, {15, 0, -1}, {15, 0, +1}, {15, 5, +1}};
    // Each row sees the count as the rows before it left it. Both draws are taken before they are
    // combined, so the five rows use ten draws whatever the count is.
    for (const Test& test : kTests) {
      const bool chance = Draw(w, 10) == 1;
      const bool longRest = playsOut >= Draw(w, test.Limit) + test.Offset;
      if (chance && longRest) playsOut += test.Change;
    }
  }
  // A count of 1 on a category 3 or 4 play can drop to -2. The caller returns a player only at
  // exactly zero and skips negative counts, so without this he would stay out.
  if (playsOut < 0) playsOut = 0;
}

int NewNarrationLine(World& w, const std::string& text, int team) {
  NarrationState& n = w.narration;
  // When the narration is full the count stays at its limit, and a new line overwrites the last
  // one.
  n.PbpLineCount = std::min(n.PbpLineCount + 1, kNarrationLines);
  n.PlayTextLines[n.PbpLineCount] = text;
  n.PlayTextLineTeam[n.PbpLineCount] = team;
  return n.PbpLineCount;
}

void ReturnToOffenseSlots(World& w, int side, int player) {
  Side& s = w.sides[side];
  for (int formation = 1; formation <= 13; ++formation) {
    auto& lineup = s.OffenseLineups[formation];
    if (StandsIn(lineup, player)) continue;
    // A reference, so that zeroing it below uses up the saved slot. With 4 saved and player 27
    // standing there, 27's slot entry becomes 0, the returning player's becomes 4, lineup[4] is
    // his again and the saved slot is cleared.
    int& vacated = w.play.SavedOffenseSlot[side][formation][player];
    if (vacated < 1 || vacated > 11) continue;
    const int substitute = lineup[vacated];
    if (substitute >= 1 && substitute <= kPlayersPerTeam) s.OffenseSlotByPlayer[formation][substitute] = 0;
    s.OffenseSlotByPlayer[formation][player] = vacated;
    lineup[vacated] = player;
    vacated = 0;
  }
}

void ReturnToDefenseSlots(World& w, int side, int player) {
  Side& s = w.sides[side];
  for (int formation = 1; formation <= 16; ++formation) {
    auto& lineup = s.DefenseLineups[formation];
    if (StandsIn(lineup, player)) continue;
    int& vacated = w.play.SavedDefenseSlot[side][formation][player];
    if (vacated < 1 || vacated > 11) continue;
    const int substitute = lineup[vacated];
    // The lineup cell may hold no valid player, so it is checked before it serves as an index.
    if (substitute >= 1 && substitute <= kPlayersPerTeam) s.DefenseSlotByPlayer[formation][substitute] = 0;
    s.DefenseSlotByPlayer[formation][player] = vacated;
    lineup[vacated] = player;
    vacated = 0;
  }
}

void ReturnToSpecialTeams(World& w, int side, int player) {
  Side& s = w.sides[side];
  const PlayState& p = w.play;
  const int returner = p.SavedReturnerIndex[side][player];
  if (returner >= 1 && returner <= 3) s.KickReturners[returner] = player;
  if (p.WasExtraPointKicker[side][player] > 0) s.ExtraPointKicker = player;
  if (p.WasKickoffKicker[side][player] > 0) s.KickoffKicker = player;
  if (p.WasFieldGoalKicker[side][player] > 0) s.FieldGoalKicker = player;
  if (p.WasPunter[side][player] > 0) s.Punter = player;
  if (p.WasPuntReturner1[side][player] > 0) s.PuntReturner1 = player;
  if (p.WasLongSnapper[side][player] > 0) s.LongSnapper = player;
  if (p.WasHolder[side][player] > 0) s.Holder = player;
}

std::string PeriodOrdinal(const World& w) {
  const int quarter = w.play.Quarter;
  return quarter >= 1 && quarter <= 8 ? w.program.OrdinalTexts[quarter] : std::string();
}

void RuleOut(World& w, int side, int player) {
  Side& s = w.sides[side];
  w.play.InjuryWeeks = 1;
  // With the count at zero, neither the check after a play nor another ruling out can pick him.
  w.play.PlaysOut[side][player] = 0;
  s.StatLines[3][player].InjuryMark = 1;
  s.Players[player].InjuryGames = 1;
  s.PlayerRatings[player].InjuryReportLetter = "o";
  const std::string lastName = s.PlayerLastName[player];
  NewNarrationLine(w, lastName + " has been ruled out for the game", side == w.play.DefenseSide ? 1 : 0);
  GameState& g = w.game;
  if (!g.GameInjuryNotes.empty()) g.GameInjuryNotes += ", ";
  g.GameInjuryNotes += PeriodOrdinal(w) + "-" + RTrim(lastName) + " (" + RTrim(SideAbbreviation(w, side)) + "-game)";
  // The box score's injury report holds 30 lines a side; later ones are not listed.
  if (g.InjuryReportCount[side] >= 30) return;
  const int line = ++g.InjuryReportCount[side];
  const std::string entry = TrimStr(w.play.Quarter) + RightAlign(ClockMinutesSeconds(g.QuarterSecondsLeft), 6) + " " +
                            SideAbbreviation(w, side) + " " + lastName;
  g.InjuryReportLines[side][line] = LeftAlign(entry, 25) + "Out";
}

}  // namespace

void CheckReturningPlayers(World& w) {
  PlayState& p = w.play;
  // Counts stand still while an injured player or side is set, or in a no-huddle.
  if (p.InjuredPlayer > 0 || p.InjuredSide > 0 || p.NoHuddle == "Y") return;
  for (int side = 1; side <= 2; ++side) {
    for (int player = 1; player <= kPlayersPerTeam; ++player) {
      p.ReturnLoopSide = side;
      p.ReturnLoopPlayer = player;
      int& playsOut = p.PlaysOut[side][player];
      const Side& s = w.sides[side];
      if (!BelongsToSide(w, side, player) || playsOut <= 0 || s.Players[player].InjuryGames != 0 ||
          PlayedBothWays(w, side, player)) {
        continue;
      }
      if (OnTheFieldNow(w, side, player)) continue;
      const std::string code = s.PlayerRatings[player].InjuryReportLetter.Get();
      // During an injury play only an "R" player with more than one play left goes on, which keeps
      // the count-down above zero.
      if (p.InjuryOnPlay == "Y" && !(code == "R" && playsOut > 1)) continue;
      if (code == "o" || code == "p" || code == "d" || code == "q") continue;
      if (code == "R") {
        CountDownRest(w, playsOut);
      } else if (code == "P" || code == "D" || code == "Q") {
        // These letters have no count-down: the count is the odds. A count of 4 gives one chance
        // in four after each play, and stays 4 until the draw succeeds.
        if (Draw(w, playsOut) == 1) playsOut = 0;
      }
      if (playsOut == 0) {
        w.scratch.PlayerIndex = player;
        w.scratch.LoopSide = side;
        ReturnPlayerToLineup(w);
      }
    }
  }
}

void ReturnPlayerToLineup(World& w) {
  PlayState& p = w.play;
  const int side = p.ReturnLoopSide;
  const int player = p.ReturnLoopPlayer;
  if (side < 1 || side > 2 || player < 1 || player > kPlayersPerTeam) return;
  Side& s = w.sides[side];
  // Tested before anything is changed, so a refused player keeps his letter and saved slots.
  if (s.Players[player].InjuryGames > 0 || !BelongsToSide(w, side, player) || PlayedNeither(w, side, player)) return;
  p.PlayerReturned = 1;
  s.StatLines[3][player].InjuryMark = 0;
  s.StatLines[2][player].InjuryMark = 0;
  p.PlaysOut[side][player] = 0;
  s.PlayerRatings[player].InjuryReportLetter = "";
  const std::string who = " < " + s.PlayerLastName[player] + "(" + SideAbbreviationTrimmed(w, side) + ")";
  // The wording depends on RestOverride, so it must be read before the next line clears it.
  NewNarrationLine(w, who + (s.RestOverride[player] == 1 ? " is full strength >" : " is available >"), 99);
  s.RestOverride[player] = 0;
  ReturnToOffenseSlots(w, side, player);
  ReturnToDefenseSlots(w, side, player);
  ReturnToSpecialTeams(w, side, player);
}

void RuleOutSidelinedPlayer(World& w) {
  const GameState& g = w.game;
  const long t = Draw(w, 120);
  // From the fourth quarter on, nobody is ruled out late in the period. The limit is 121 to 240
  // seconds: a draw of 60 stops it below 180.
  if (w.play.Quarter > 3 && g.QuarterSecondsLeft < t + 120) return;
  if (g.InjuryReportCount[1] <= 0 && g.InjuryReportCount[2] <= 0) return;
  for (int attempt = 1; attempt <= 20; ++attempt) {
    const int side = static_cast<int>(Draw(w, 2));
    const int player = static_cast<int>(Draw(w, 100));
    if (!BelongsToSide(w, side, player)) continue;
    const long h = Draw(w, 50);
    // A count of 16 or less never passes, 40 passes for 24 of the 50 draws, and 66 or more always
    // does. The kDurable class is exempt.
    if (!(w.play.PlaysOut[side][player] > h + 15 && w.sides[side].PlayerRatings[player].UsageClass != kDurable)) continue;
    RuleOut(w, side, player);
    return;
  }
}

void PickFightParticipant(World& w) {
  PlayState& p = w.play;
  PenaltyState& f = w.penalty;
  // A lineup of disciplined players only is accepted one time in a thousand; the search stops
  // after many tries rather than run on.
  for (int attempt = 1; attempt <= 100000; ++attempt) {
    f.PlayFoulKind.clear();
    f.FightSide = p.DefenseSide;
    if (Draw(w, 4) == 1) f.FightSide = p.OffenseSide;
    const Side& s = w.sides[f.FightSide];
    int player = 0;
    if (f.FightSide == p.OffenseSide) {
      // Five times in six the slot is 7 to 11, otherwise 1 to 5; slot 6 is never drawn.
      long slot = Draw(w, 5) + 6;
      if (Draw(w, 6) == 1) slot = Draw(w, 5);
      if (p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13) player = s.OffenseLineups[p.OffensiveFormation][slot];
    } else {
      const long slot = Draw(w, 11);
      if (p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16) player = s.DefenseLineups[p.DefensiveFormation][slot];
    }
    f.FightPlayer = player;
    // An empty slot has nobody to fight.
    const std::string mark = player >= 1 && player <= kPlayersPerTeam ? s.Players[player].PenaltyRating.Get() : "";
    const long r1 = Draw(w, 1000);
    if (mark == "+" && r1 < 1000) continue;
    const long r2 = Draw(w, 1000);
    // A blank rating is accepted for half the draws, any other mark at once, "+" having first
    // passed its own draw. If every try fails, FightSide and FightPlayer keep the last pick, which
    // may be 0.
    if (player >= 1 && player <= kPlayersPerTeam && (!mark.empty() || r2 > 500)) return;
  }
}

}  // namespace tf
