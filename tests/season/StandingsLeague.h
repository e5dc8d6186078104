#pragma once
// A league folder for the standings tests: teams in chosen slots, their TEAMS and TEAMMISC
// records, and played games, written when the league is ranked.
//
//   StandingsLeague league(2000);
//   league.AddTeams({1, 2, 3});
//   league.Play(1, 2, 21, 14);      // home slot 1 beats visitor slot 2; both records follow
//   league.Rank();                  // writes the files, builds TeamGrid, RankTeamStandings
//   league.s().DivisionOrder[1][1]  // the results

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "fixtures/ScoresFixture.h"
#include "fixtures/TempFolder.h"
#include "model/World.h"
#include "season/ScoreLines.h"
#include "season/Standings.h"
#include "season/TeamGrid.h"
#include "season/TieBreaks.h"
#include "support/RecordIO.h"

namespace tf::test {

class StandingsLeague {
 public:
  explicit StandingsLeague(int seasonYear = 2000) {
    w_->program.ProgramFolder = tmp_.Sub("program");
    w_->program.CurrentFolder = w_->program.ProgramFolder;
    w_->program.LeagueFolder = tmp_.Sub("league");
    w_->league.LeagueRules.SeasonYear = seasonYear;
  }

  World& w() { return *w_; }
  StandingsState& s() { return w_->standings; }
  RankingContext& ctx() { return w_->standings.Context; }

  void AddTeam(int slot) {
    w_->league.CityNames[slot] = "City" + std::to_string(slot);
    headers_[slot] = TeamRecord{};
    misc_[slot] = TeamMiscRecord{};
  }
  void AddTeams(std::initializer_list<int> slots) {
    for (const int slot : slots) AddTeam(slot);
  }
  void AddTeamRange(int first, int last) {
    for (int slot = first; slot <= last; ++slot) AddTeam(slot);
  }

  // The TEAMS record written for a slot; tests may set any figure.
  TeamRecord& Header(int slot) { return headers_[slot]; }
  TeamMiscRecord& Misc(int slot) { return misc_[slot]; }

  void SetRecord(int slot, int won, int lost, int tied = 0) {
    headers_[slot].Wins = won;
    headers_[slot].Losses = lost;
    headers_[slot].Ties = tied;
  }
  void SetRealRecord(int slot, int won, int lost, int tied = 0) {
    misc_[slot].RealWins = won;
    misc_[slot].RealLosses = lost;
    misc_[slot].RealTies = tied;
  }

  // A played game: the two SCORES lines (the visitor's first) and, unless told otherwise,
  // both teams' won-lost-tied counts and points in TEAMS.
  void Play(int home, int visitor, int homePoints, int visitorPoints, bool countInRecords = true) {
    AddLine(visitor, home, home, visitorPoints, homePoints);
    AddLine(home, visitor, home, homePoints, visitorPoints);
    if (!countInRecords) return;
    CountGame(headers_[home], homePoints, visitorPoints);
    CountGame(headers_[visitor], visitorPoints, homePoints);
  }
  void AddLine(int team, int opponent, int homeTeam, int teamPoints, int opponentPoints) {
    lines_.push_back(ScoreLine(team, opponent, homeTeam, teamPoints, opponentPoints));
  }

  void WriteFiles() {
    for (int slot = 1; slot <= kMaxTeams; ++slot) {
      if (w_->league.CityNames[slot].empty()) continue;
      WriteTeamRecord(*w_, slot, headers_[slot]);
      WriteTeamMiscRecord(*w_, slot, misc_[slot]);
    }
    WriteScoreLines(*w_, lines_);
  }

  void Rank() {
    WriteFiles();
    BuildTeamGrid(*w_);
    RankTeamStandings(*w_);
  }

  // Asks one order for one step over the tie at the given key, as the ranking does for the
  // place, and gives the slot the step names (0 when it passes).
  int DivisionStep(int division, int step) {
    StandingsState& st = s();
    st.DivisionOrder[1][division] = 0;
    for (int slot = DivisionFirstSlot(division); slot <= DivisionLastSlot(division); ++slot)
      st.RankedFlag[slot] = IsUsedSlot(*w_, slot) ? 0 : 1;
    ctx() = RankingContext{};
    ctx().RankDivision = division;
    ctx().RankSlot = 1;
    ctx().CandidateFirst = DivisionFirstSlot(division);
    ctx().CandidateLast = DivisionLastSlot(division);
    return Step(RankingPlace::Division, step, TieBreakDivisionPlace);
  }

  // The same for rank 1 of a conference's wild cards, the tie being the listed slots.
  int WildCardStep(int conference, std::initializer_list<int> tied, int step, void (*order)(World&)) {
    s().WildCardOrder[1][conference] = 0;
    return ConferenceStep(RankingPlace::WildCard, conference, tied, step, order);
  }

  // The same for seed 1 of a conference's division leaders.
  int SeedStep(int conference, std::initializer_list<int> tied, int step, void (*order)(World&)) {
    s().DivisionWinnerSeeds[1][conference] = 0;
    return ConferenceStep(RankingPlace::DivisionWinner, conference, tied, step, order);
  }

 private:
  int ConferenceStep(RankingPlace place, int conference, std::initializer_list<int> tied, int step,
                     void (*order)(World&)) {
    StandingsState& st = s();
    st.RankedFlag.Fill(1);
    for (const int slot : tied) st.RankedFlag[slot] = 0;
    ctx() = RankingContext{};
    ctx().RankConference = conference;
    ctx().RankSlot = 1;
    ctx().CandidateFirst = 1;
    ctx().CandidateLast = kMaxTeams;
    return Step(place, step, order);
  }

  int Step(RankingPlace place, int step, void (*order)(World&)) {
    double best = -1e300;
    for (const int slot : RankingCandidates(*w_, place)) best = std::max(best, s().StandingKey[slot]);
    ctx().BestStandingKey = best;
    ctx().TieBreakStep = step;
    order(*w_);
    return ctx().BestIndex;
  }

  TempFolder tmp_;
  std::unique_ptr<World> w_ = MakeWorld();
  std::unique_ptr<Arr<TeamRecord, 1, kMaxTeams>> headersStore_ = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  std::unique_ptr<Arr<TeamMiscRecord, 1, kMaxTeams>> miscStore_ = std::make_unique<Arr<TeamMiscRecord, 1, kMaxTeams>>();
  Arr<TeamRecord, 1, kMaxTeams>& headers_ = *headersStore_;
  Arr<TeamMiscRecord, 1, kMaxTeams>& misc_ = *miscStore_;
  std::vector<GameScoreRecord> lines_;
};

}  // namespace tf::test
