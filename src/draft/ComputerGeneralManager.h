#pragma once
// The computer general manager: for a team on the clock it chooses one available free agent
// (FindFreeAgent), weighing each agent's offence, defence and special-teams values (the pool's
// values), the team's need at each position (TeamNeed, built from its roster) and its four
// draft priorities. Random draws enter at many points, all from the league's random source,
// so a seeded draft is the same draft every time.

#include <array>
#include <string>

#include "draft/AgentPool.h"
#include "model/World.h"

namespace tf {

// The positions the need model weighs, in the order of NeedWeights.
enum class NeedPosition { QB, RB, WR, TE, C, T, G, DT, DE, ILB, OLB, CB, S, K, P, KR, PR, Count };

// The need weights: a multiplier of a candidate's score at each position (0 or below no need,
// about 2 the normal level, 100 and above a pressing need). Every assignment rounds.
struct NeedWeights {
  std::array<long, static_cast<std::size_t>(NeedPosition::Count)> Weight{};
  long& operator[](NeedPosition p) { return Weight[static_cast<std::size_t>(p)]; }
  long operator[](NeedPosition p) const { return Weight[static_cast<std::size_t>(p)]; }
  void Set(NeedPosition p, double v);
};

// Which way a "RET" code turns: the need model looks at punt returns above 15, the scoring at
// twice the punt returns against the kick returns.
enum class ReturnerRule { Need, Scoring };

// A position code reduced to one position; dual codes split by draws (QB-WR, QB-RB, RB-WR,
// TE-WR, C-G, C-T, G-T, DL, DE-LB, LB, DB one R(2) each; OL an R(3) and then an R(2)). The
// code is right-trimmed first; other codes come back unchanged.
std::string NormalisePosition(const std::string& code, const StatLine& realLife, ReturnerRule rule,
                              RandomSource& random);

// The need model of `team` from the roster in side LoopSide and the pool (its best available
// agents by position).
NeedWeights TeamNeed(World& w, const AgentPool& pool, int team);

struct GeneralManagerChoice {
  long ChosenAgent = 0;       // 0: no available, eligible agent
  long ChosenAgentScore = 0;
};

// Chooses for team DraftPickTeam: reads its roster into side 1 when it is the team the window
// works on (TeamNumber; not read again while the roster window holds it) or into side 2, builds
// its needs and scores every available, eligible agent. Leaves LoopSide 1.
GeneralManagerChoice FindFreeAgent(World& w, const AgentPool& pool, int draftPickTeam, bool rosterWindowOpen);

// The score pieces, for their tests: the scores of one agent for a team, with the draws in the
// order the choice makes them.
struct AgentScores {
  long Offense = 0;
  long Defense = 0;
  long Special = 0;
};
AgentScores ScoreAgent(World& w, const AgentPool& pool, long agent, const NeedWeights& needs, int team);

}  // namespace tf
