#include "game/engine/Fatigue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "support/Numbers.h"

namespace tf {

namespace {

// The in-game durability letter: 'c' weak, 'd' normal, 'e' strong. A record that holds none
// of them plays as normal.
char DurabilityLetter(const Side& side, int i) {
  const int code = side.PlayerRatings[i].UsageClass;
  return (code == 'c' || code == 'e') ? static_cast<char>(code) : 'd';
}

double ByLetter(char letter, double e, double d, double c) { return letter == 'e' ? e : (letter == 'c' ? c : d); }

inline long FatigueDraw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
inline double Uniform(World& w) { return w.program.Random->Uniform(); }

bool IsSkillPosition(const std::string& pos) {
  return pos == "RB" || pos == "WR" || pos == "TE" || pos == "RB-WR" || pos == "HB" || pos == "TE-WR";
}

// How far a player's replayed usage runs ahead of his real season (0 = not at all).
double Overuse(const World& w, const Side& side, int i) {
  const PlayerRecord& player = side.Players[i];
  const StatLine& real = side.StatLines[1][i];
  const StatLine& replay = side.StatLines[2][i];
  std::string pos = player.OffPosition.Get();
  const bool hasOffense = !pos.empty();
  const bool hasDefense = !player.DefPosition.Get().empty();
  if (pos == "QB-RB" || pos == "QB-WR")
    pos = real.PassAttempts < real.RushAttempts + real.Receptions ? Right(pos, 2) : "QB";
  const bool offensive =
      hasOffense && (hasDefense || real.RushAttempts + real.Receptions + real.PassAttempts > 9);

  const double realGames = real.Games;
  const double replayGames = replay.Games;
  if (realGames <= 0 || replayGames <= 0) return 0;
  const double seasonGames = side.SideSeasonGames;
  const double share =
      seasonGames > 0 ? w.league.LeagueRules.RegularSeasonGames / seasonGames * (replayGames / realGames) : 0;

  double v = 0;
  if (offensive) {
    if (!IsSkillPosition(pos)) return 0;
    const double realTouches = static_cast<double>(real.RushAttempts) + real.Receptions;
    const double replayTouches = static_cast<double>(replay.RushAttempts) + replay.Receptions;
    const double realPace = realTouches / realGames;
    const double ratio = realPace == 0 ? 0 : replayTouches / replayGames / realPace;
    if (realTouches >= 20 && share > 0.2 && ratio > 1) {
      // Early in the season a high pace says less, so the bar rises.
      double bar = 1;
      for (double m : {0.15, 0.25, 0.35, 0.45, 0.55, 0.65})
        if (replayTouches / realTouches <= m) bar += 0.15;
      for (int m = 1; m <= 10; ++m)
        if (ratio > 1 + 0.1 * m * bar) v += m;
    }
  } else {
    const std::string defPos = player.DefPosition.Get();
    const char letter = DurabilityLetter(side, i);
    const int year = 1850 + real.SeasonYearCode;
    const int older = (year < 2013 ? 5 : 0) + (year < 1980 ? 5 : 0);
    double threshold = 99;
    if (defPos == "DE" || defPos == "DL" || defPos == "DT")
      threshold = ByLetter(letter, 99, 60 + older, 50);
    else if (defPos == "OLB" || defPos == "ILB" || defPos == "LB" || defPos == "DE-LB")
      threshold = ByLetter(letter, 99, 65 + older, 55);
    // A defender's workload: his plays on the field per replayed game.
    const double load = side.PlayerRatings[i].DefensiveSnaps[2] / replayGames / threshold;
    if (share > 0.1 && load > 1) {
      for (int e = 11; e <= 18; ++e)
        if (load > e / 10.0) v += e / 10.0;
    }
  }
  return v;
}

// Drain of an offensive player on the field in lineup slot `slot`.
double OffenseDrain(World& w, Side& side, int s, int i, int slot, char letter, int year) {
  PlayState& play = w.play;
  const PlayerRecord& player = side.Players[i];
  const StatLine& real = side.StatLines[1][i];
  const StatLine& replay = side.StatLines[2][i];
  const StatLine& game = side.StatLines[3][i];
  const PlayerExtraRecord& extra = side.PlayerExtras[i];
  const int snaps = play.ConsecutiveSnaps[s][i];
  const int lineLimit = play.SpecialFormation == 7 ? 6 : 5;
  const bool run = play.PlayCategory == 1;

  double x = 0;
  if (slot > lineLimit || (slot == 6 && lineLimit == 5)) {
    // Quarterback and line: hardly tire, and not before a long series.
    x = ByLetter(letter, 0.01, 0.05, 0.1);
    if (snaps < FatigueDraw(w, 5) + 5) x = 0;
  } else {
    x = ByLetter(letter, 0.1, year < 2013 ? 0.4 : 0.6, 1);
    const std::string_view pos = player.OffPosition.View();
    if (pos == "RB" && extra.RunBlock < 2 && real.RushYards / (real.Games + 1.0) < 5 && real.Receptions < 20) {
      const double perCarry = real.RushYards / (real.RushAttempts + 1.0);
      if (perCarry < 3) x *= 0.3;
      else if (perCarry < 3.5) x *= 0.5;
    }
    if (pos == "WR" && extra.Receiving < 3 && real.ReceivingYards / (real.Receptions + 1.0) < 12) x *= 0.5;
  }
  if (slot != 6 || lineLimit == 6) {
    const long hot = FatigueDraw(w, 20) + 75;
    const long series = FatigueDraw(w, 4) + 4;
    if (play.GameTemperature > hot && snaps >= series) x += 0.2;
  }
  if (slot > 5) return x;

  const bool carrier = i == play.BallCarrier;
  if (run && !carrier && w.program.Formations.OffenseSlotPositions[play.OffenseFormationIndex][slot] == "WR") x *= 0.1;
  if (!carrier) return x;

  const double pace = year < FatigueDraw(w, 25) + 1960 ? 0.7 : 1;
  if (run) {
    x = 0.2 * snaps + 1 + 0.5 * static_cast<double>(play.ConsecutiveCarries[s][i]);
    double perGame = real.RushAttempts / (real.Games + 0.1);
    if (perGame < 15 && real.RushAttempts - replay.RushAttempts > 15) perGame = 15;
    if (game.RushAttempts >= play.Quarter + FatigueDraw(w, 3) + 1 + perGame * play.Quarter / 4) x += 1;
    if (play.Energy[s][i] < 90) x = x * 1.5 + 1;
  } else if (play.PlayCategory == 2) {
    x += ByLetter(letter, 0.1, 0.4, 0.7) * pace;
    const double catches = std::max(2.0, real.Receptions / (real.Games + 0.1) / 0.6);
    int limit = 2;
    if (catches > 7 * Uniform(w)) limit = 3;
    if (catches > 3 + 7 * Uniform(w)) limit = 4;
    if (3 * play.Quarter + FatigueDraw(w, 3) < game.Targets) limit = 3;
    if (play.ConsecutiveTargets[s][i] > limit) x += 1;
    if (game.Receptions >= 1.3 * catches * play.Quarter / 4 + 2 + FatigueDraw(w, 3)) x += 1;
    if (game.Receptions >= 1.5 * catches * play.Quarter / 4 + 3 + FatigueDraw(w, 3)) x += 1;
  }
  return x;
}

// On a run away from him a linebacker or back often gets a breather (one in `odds`).
double SpellOnRun(World& w, double x, long odds) {
  const bool shortGain = w.play.YardsGained < FatigueDraw(w, 5);
  const bool spell = FatigueDraw(w, odds) == 1;
  if (shortGain && spell) x = 0;
  if (FatigueDraw(w, odds) == 1) x = 0;
  return x;
}

// Drain of a defensive player on the field in lineup slot `slot`.
double DefenseDrain(World& w, Side& side, int s, int i, int slot, char letter, int year) {
  PlayState& play = w.play;
  const FormationTables& tables = w.program.Formations;
  const int linemen = tables.FormationLinemen[play.CurrentFormationIndex];
  const int lastLinebacker = linemen + tables.FormationLinebackers[play.CurrentFormationIndex];
  const bool lineman = slot <= linemen;
  const bool linebacker = !lineman && slot <= lastLinebacker;
  const bool back = !lineman && !linebacker;
  const int snaps = play.ConsecutiveSnaps[s][i];
  const bool run = play.PlayCategory == 1;

  double x = back ? ByLetter(letter, 0.05, 0.1, 0.2)
                  : (linebacker ? ByLetter(letter, 0.1, 0.5, 1) : ByLetter(letter, 0.5, 1, 1.5));
  const int rating = side.PlayerExtras[i].TotalDefense;
  if (rating <= 3) x *= 0.3;
  else if (rating == 4) x *= 0.5;
  if (letter != 'c') {
    if (year <= 1949) x *= 0.5;
    else if (year < 1969) x *= 0.6;
    else if (year < 1989) x *= 0.7;
    else if (year < 2013) x *= 0.8;
  }
  if (play.PeriodSnaps[s][i] < ByLetter(letter, 7, 5, 3)) x = 0;
  {
    const long hot = FatigueDraw(w, 20) + 75;
    const long series = FatigueDraw(w, 4) + 4;
    if (play.GameTemperature > hot && snaps >= series) x += 0.2;
  }
  {
    const Side& offense = w.sides[play.OffenseSide];
    const bool quarterbackRun =
        run && play.BallCarrier >= 1 && play.BallCarrier <= kPlayersPerTeam &&
        offense.OffenseLineups[play.OffensiveFormation][6] == play.BallCarrier;
    const bool gainedMuch = play.YardsGained > FatigueDraw(w, 6);
    if (quarterbackRun && gainedMuch) x *= 1.2;
  }
  if (linebacker) {
    if (snaps <= FatigueDraw(w, 3) + 3) {
      x *= 0.5;
      if (run) x = SpellOnRun(w, x, 3);
    }
  } else if (back) {
    x *= 0.2;
    if (run) x = SpellOnRun(w, x, 2);
  }

  // A long series on the field.
  double stretch = 15;
  if (letter == 'd') {
    stretch = FatigueDraw(w, 3) + 5;
    if (year < 2013) stretch += FatigueDraw(w, 3);
  } else if (letter == 'c') {
    stretch = FatigueDraw(w, 2) + 4;
  }
  if (lineman) stretch = CInt(stretch * 0.8);
  if (play.GameTemperature >= FatigueDraw(w, 20) + 75) stretch -= 1;
  bool stretched = false;
  if (snaps >= stretch && !back) {
    x += 1;
    stretched = true;
  }

  // A heavy game load.
  if (snaps >= FatigueDraw(w, 2) + 2) {
    double budget = 99;
    if (letter == 'd') {
      budget = FatigueDraw(w, 5) + 18;
      if (year < 2013) budget += FatigueDraw(w, 3);
    } else if (letter == 'c') {
      budget = FatigueDraw(w, 5) + 13;
    }
    if (play.GameTemperature >= FatigueDraw(w, 20) + 75) budget -= 2;
    const bool overLoad = play.GameSnaps[s][i] > budget * play.Quarter / 4 + FatigueDraw(w, 5);
    if (overLoad && slot < lastLinebacker && !stretched) x += 1;
  }
  return x;
}

// The lineup slot each roster slot's player stands in (0 off the field); a player named in two
// slots plays the later one.
using SlotOfPlayer = std::array<unsigned char, kPlayersPerTeam + 1>;

void MarkOnField(const Side& side, int formation, bool offense, SlotOfPlayer& slotOf) {
  const auto& lineup = offense ? side.OffenseLineups[formation] : side.DefenseLineups[formation];
  for (int slot = 1; slot <= 11; ++slot) {
    const int p = lineup[slot];
    if (p >= 1 && p <= kPlayersPerTeam) slotOf[static_cast<std::size_t>(p)] = static_cast<unsigned char>(slot);
  }
}

// The roster slots of the side's own club, in roster order: the update's work is theirs, and
// a tight pass that lists them costs less than the update's own turn over every roster slot.
struct ClubPlayers {
  int Count = 0;
  std::array<int, kPlayersPerTeam> Player;  // written up to Count only
};

void ListClub(const Side& side, ClubPlayers& club) {
  const int team = side.SideTeamNumber;
  int n = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    club.Player[static_cast<std::size_t>(n)] = i;
    n += side.Players[i].PlayerTeam == team ? 1 : 0;
  }
  club.Count = n;
}

}  // namespace

void InitFatigueMeters(World& w) {
  const int s = w.scratch.LoopSide;
  if (s != 1 && s != 2) return;
  PlayState& play = w.play;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    play.Energy[s][i] = 100;
    play.FatigueMeter[s][i] = 100;
  }
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.GameFatigueMeter == 0) return;

  const Side& side = w.sides[s];
  const bool fresh = (w.game.GameKind == "E" && w.game.GameInProgress == "Y") || rules.IsPlayoffLeague == 1;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (side.Players[i].PlayerTeam != side.SideTeamNumber) continue;
    double energy = fresh ? 100 : 100 - Overuse(w, side, i);
    energy = std::min(energy, 100.0);
    if (energy > 99 && energy < 100) energy = 99;
    energy = std::max(energy, 85.0);
    play.Energy[s][i] = energy;
    play.FatigueMeter[s][i] = energy;
  }
}

void UpdateFatigueMeters(World& w) {
  if (w.league.LeagueRules.GameFatigueMeter == 0) return;
  PlayState& play = w.play;
  const bool snapPlayed = play.StoppageRest == 0 && play.PlayCategory < 3;

  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    const bool offense = s == play.OffenseSide;
    // The side's rows of the play tables, looked up once a side rather than once a player.
    auto& energyRow = play.Energy[s];
    auto& meterRow = play.FatigueMeter[s];
    auto& snapsRow = play.ConsecutiveSnaps[s];
    auto& restedRow = play.PlaysRested[s];
    auto& carriesRow = play.ConsecutiveCarries[s];
    auto& targetsRow = play.ConsecutiveTargets[s];
    const auto& bonusRow = play.MeterBonusFlag[s];
    // Who is on the field is who stands in the called lineup now, substitutions included:
    // a starter taken out to rest keeps his remembered slot but sits, and his fill-in plays.
    SlotOfPlayer slotOf{};
    if (snapPlayed) MarkOnField(side, offense ? play.OffensiveFormation : play.DefensiveFormation, offense, slotOf);
    ClubPlayers club;
    ListClub(side, club);
    for (int k = 0; k < club.Count; ++k) {
      const int i = club.Player[static_cast<std::size_t>(k)];
      const int slot = slotOf[static_cast<std::size_t>(i)];
      const PlayerRecord& player = side.Players[i];
      double& energy = energyRow[i];
      // A player resting at the top of his meter stays there whatever his durability: every step
      // of the rest below only raises his energy before it is held to the meter. Only his count
      // of plays rested moves.
      if (slot == 0 && energy == meterRow[i] && energy > 0 && energy <= 100 && snapsRow[i] == 0 && carriesRow[i] == 0 &&
          targetsRow[i] == 0) {
        restedRow[i] += 1;
        continue;
      }
      const char letter = DurabilityLetter(side, i);

      if (slot >= 1 && slot <= 11) {
        const StatLine& real = side.StatLines[1][i];
        const int year = std::clamp(1850 + real.SeasonYearCode, 1920, 2100);
        snapsRow[i] += 1;
        play.PeriodSnaps[s][i] += 1;
        const PlayerRatingsRecord& ratings = side.PlayerRatings[i];
        play.GameSnaps[s][i] = ratings.OffensiveSnaps[3] + ratings.DefensiveSnaps[3] + 1;

        if (offense && i == play.BallCarrier && play.PlayCategory == 1) {
          carriesRow[i] += 1;
          targetsRow[i] = 0;
          // A back carrying far beyond his usual load tires as if targeted again and again.
          const StatLine& replay = side.StatLines[2][i];
          const long gameRushes = side.StatLines[3][i].RushAttempts;
          const bool back = player.OffPosition.View().starts_with("RB");
          const bool heavyLoad = gameRushes >= FatigueDraw(w, 5) + 7;
          if (back && heavyLoad) {
            const double usual = real.RushAttempts / (real.Games + 0.01);
            if (gameRushes > usual + 2) targetsRow[i] += 1;
            if (gameRushes > 0.7 * usual && play.Quarter < 3) targetsRow[i] += 1;
            const bool checked = FatigueDraw(w, 3) == 1;
            const bool seasonLong = replay.Games >= FatigueDraw(w, 8) + 4;
            const double ahead = replay.RushAttempts / (replay.Games + 0.1) - real.RushAttempts / (real.Games + 0.1);
            const bool over = ahead > 2 * Uniform(w);
            if (checked && seasonLong && targetsRow[i] < 2 && over) targetsRow[i] += 1;
          }
        } else if (offense && i == play.BallCarrier && play.PlayCategory == 2) {
          targetsRow[i] += 1;
          carriesRow[i] = 0;
        } else {
          carriesRow[i] = 0;
          targetsRow[i] = 0;
        }

        double x = offense ? OffenseDrain(w, side, s, i, slot, letter, year)
                           : DefenseDrain(w, side, s, i, slot, letter, year);
        if (meterRow[i] < 100) x *= 1.1;
        if (energy < 89.5) x += std::min(5.0, 0.5 + (89.5 - energy) * 0.2);
        if (year <= 1960 && !player.OffPosition.IsBlank() && !player.DefPosition.IsBlank()) x *= 0.2;
        if (x > 0.5) {
          const double up = Uniform(w);
          const double down = Uniform(w);
          x = x + 0.5 * x * up - 0.5 * x * down;
        }
        x = std::max(x, 0.0);
        energy -= x;
        restedRow[i] = 0;
      } else {
        snapsRow[i] = 0;
        const int rested = restedRow[i] += 1;
        carriesRow[i] = 0;
        targetsRow[i] = 0;
        energy += (letter - 98) * 0.7;
        if (letter == 'd' && rested >= 10) energy = std::max(energy, 95.0);
        if (letter == 'c' && rested >= 10) energy = std::max(energy, 85.0);
        if (letter == 'c' && rested >= 15) energy = std::max(energy, 90.0);
        if (rested >= ByLetter(letter, 10, 15, 20)) energy = 100;
        if (bonusRow[i] == 1) energy += 10;
      }
      energy = std::max(std::min(energy, meterRow[i]), 0.0);
    }
  }
  // The client's panels substitute its side by these meters.
  if (w.net.InternetHosting == "Y") w.services.Peer->SendFatigueMeters(w);
}

}  // namespace tf
