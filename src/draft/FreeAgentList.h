#pragma once
// The draft window's list of free agents (SortAgents): the league's draft-eligibility limits
// and the window's five search filters (with an accumulating "Combo Search"), the available
// agents of the chosen position group, each with the group's rating key, sorted by the chosen
// sort, one fixed-width text row an agent under a header row.
//
// The rows are text aligned with blanks, so a fixed-pitch font shows them as columns. The
// list changes a few figures of the agents in memory as it goes (overall defence, the
// defence ratings of a player without a defensive position, the usage level of a lone
// passer or kicker, an original team "XX"); they reach the pool files only through a later
// write of the agent's records.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "model/GridControl.h"
#include "model/World.h"

namespace tf {

// The position list, index 0..20.
inline constexpr std::array<const char*, 21> kAgentGroupNames{
    "Quarterbacks",        "Running Backs",       "Wide Receivers", "Tight Ends",      "Centers",
    "Guards",              "Tackles",             "Defensive Tackles", "Defensive Ends", "Inside Linebackers",
    "Outside Linebackers", "Cornerbacks",         "Safeties",       "Kick Returners",  "Punt Returners",
    "Kickers",             "Punters",             "Long Snappers",  "Holders",         "Special Teams",
    "All Players"};
inline constexpr int kAllPlayersGroup = 20;
// The sort list: 1 "Alphabetical", 2 "Rating", 3 "Salary", 4 "Age".
inline constexpr std::array<const char*, 4> kAgentSortNames{"Alphabetical", "Rating", "Salary", "Age"};

// What the window hands the list: its filter texts, the Combo Search box, the position group
// (the position list's index) and the sort choice.
struct AgentListInputs {
  std::string SearchText;
  std::string CollegeText;
  std::string OriginalTeamText;  // trimmed by the list, in the window too
  std::string FirstYearText;
  std::string LastYearText;
  bool ComboSearch = false;
  int Group = 0;
  int SortChoice = 2;
};

// The list's state between calls and what it shows.
struct AgentList {
  std::vector<long> SearchHits;    // AgentSearchHits: agent numbers the last call recorded
  std::vector<long> PreviousHits;  // AgentPreviousHits: the hits kept for Combo Search
  std::vector<long> GridRowAgent{0};  // the agent of each grid row (row 0, the header, none)
  std::vector<long> ShownSalary;   // AgentShownSalary by agent number
  long ListedAgentCount = 0;
  std::string AvailableLabel = "Players";

  // The agent shown in a grid row; 0 for the header or a row past the list.
  long AgentOfRow(long row) const;
};

// Rebuilds the list and its grid (one column as wide as `gridWidth`, row 0 the header).
void SortAgents(World& w, AgentPool& pool, AgentListInputs& in, AgentList& list, GridControl& grid, double gridWidth);

// ---- The steps, for their tests ----

// Whether the agent belongs to the group, by his right-trimmed positions and the
// special-teams position as the groups see it (with " ST" and the level when he has one).
bool InAgentGroup(int group, const PlayerBlock& agent);
// The group's rating key of an agent.
long AgentGroupKey(int group, const PlayerBlock& agent);
// The order of the listed entries after the sort: indexes into the keys, names or ages given.
std::vector<std::size_t> AlphabeticalOrder(const std::vector<std::string>& names);
// The receiver's route class 1..5 of the wide-receiver (group 2) or tight-end (3) list.
int AgentRouteClass(const World& w, const PlayerBlock& agent, int group);
// The grid's header row of a group.
std::string AgentListHeader(int group);
// A listed agent's row of a group, with his shown salary.
std::string AgentRow(const World& w, int group, const PlayerBlock& agent, long shownSalary);

}  // namespace tf
