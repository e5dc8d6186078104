#pragma once
// The league's free-agent pool: AGENTS (seven 100-byte records an agent) and AGENTS-II (his
// usage record) of the league folder, held in memory by agent number. `LoadAgents` reads the
// whole pool, normalises every agent (markers, season, durability, positions, usage level,
// salary), writes the normalised records back and computes the three values the computer
// general manager picks by.
//
// Agent numbers are positions in the files and never change: a signed or removed agent keeps
// his number with team code 0, an available one has 255. The pool holds at most 13,000
// agents; a larger AGENTS is refused whole (told, nothing loaded, nothing written).

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf {

inline constexpr long kAgentPoolCapacity = 13000;
// The scratch slot of a side into which the draft copies one free agent (salary, player card).
inline constexpr int kDraftScratchSlot = kFreeAgentSlot;
inline constexpr int kAvailableAgent = 255;  // an available free agent's team code

// The season of a statistics line (it stores the year less 1850).
inline int LineSeason(const StatLine& line) { return line.SeasonYearCode + 1850; }

struct AgentPool {
  long FreeAgentCount = 0;
  // By agent number 1..FreeAgentCount (element 0 unused): AgentMasters, AgentStatLines,
  // AgentPassingSplits, AgentRushReceiveSplits, AgentProfiles, AgentRatings, AgentUsage in
  // one block each.
  std::vector<PlayerBlock> Agents{1};
  // The computer general manager's values (AgentOffenseValue, AgentDefenseValue,
  // AgentSpecialTeamsValue), 0 or more.
  std::vector<double> OffenseValue{0.0};
  std::vector<double> DefenseValue{0.0};
  std::vector<double> SpecialTeamsValue{0.0};

  PlayerBlock& Agent(long n);
  const PlayerBlock& Agent(long n) const;
  bool Available(long n) const { return Agent(n).Player.PlayerTeam == kAvailableAgent; }
  void Clear();
};

// Reads, normalises and values the whole pool of the league folder; sets FreeAgentCount and
// AgentsLoaded "Y". An empty pool is told ("There are no free agents!"). Throws IoError.
// `pointer`, when given, is the mouse pointer of the window the pool loads for (the draft
// window): the hourglass while the pool loads, the normal pointer back before a box is told.
void LoadAgents(World& w, AgentPool& pool, MousePointer* pointer = nullptr);

// ---- The steps, for their tests ----

// The passer rating the pool and its lists use: completions part capped at 2.375 (no lower
// bound), touchdowns capped, interceptions not below 0, yards clamped 0..2.375;
// Int((a + b + c + d) x 16.666 x 10 + 0.5) / 10, not below 0; 0 without attempts.
double AgentPasserRating(const StatLine& line);

// The per-agent normalisation of the load, before the salary: markers, season, durability,
// kicker positions, linemen's blocking, salary range, kickoff figures, usage level. `write` is
// told each record the load writes back, when it is written: the extra and ratings records
// after the durability of recent seasons, the ratings again after a missing durability (the
// later steps reach the file only through the salary's writes).
using AgentRecordWrite = std::function<void(BlockPart part)>;
void NormaliseAgent(World& w, PlayerBlock& agent, const AgentRecordWrite& write = {});

// Whether the agent's salary is figured again: its marker is not 3, the rules' AutoSalary is
// set, or the salary is below 351.
bool NeedsSalary(const World& w, const PlayerBlock& agent);
// Figures the salary in the scratch slot of side 1 (the free agent's slot past the team's
// hundred) and stamps its marker. Leaves PlayerIndex and LoopSide as they were.
void SetAgentSalary(World& w, PlayerBlock& agent);

// The receiving rating of a free agent whose real-life line has receptions and whose rating
// is 0 (FreeAgentReceiverRating): sets Extra.Receiving only; changes the current side's
// TeamPassAttempts and a missing season-games figure of the era table.
void FreeAgentReceiverRating(World& w, PlayerBlock& agent);

// The three values of one agent, with its uniform draws from `random` in the order
// offence, defence, special teams; all 0 for an agent who is not available.
struct AgentValues {
  double Offense = 0;
  double Defense = 0;
  double SpecialTeams = 0;
};
AgentValues ValueAgent(const PlayerBlock& agent, RandomSource& random);

}  // namespace tf
