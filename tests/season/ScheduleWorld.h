#pragma once
// A league for schedule tests: a program folder and league folder of one test, the day names,
// team slots named as the test asks, and games put straight into
// the schedule in memory.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/Formations.h"
#include "fixtures/LeagueWorld.h"
#include "model/World.h"

namespace tf::test {

struct GameRow {
  const char* Status = "U";
  int Week = 1;
  int Visitor = 0;
  int Home = 0;
  int Weekday = 1;
  const char* Score = "";
};

class ScheduleWorld {
 public:
  explicit ScheduleWorld(const std::vector<std::pair<int, std::string>>& teams = {}) {
    FillFormationTables(*w_);
    for (const auto& [slot, name] : teams) w_->league.CityNames[slot] = name;
  }
  // Slots first..last named "Team <slot>".
  static ScheduleWorld Numbered(int first, int last) {
    std::vector<std::pair<int, std::string>> teams;
    for (int slot = first; slot <= last; ++slot) teams.emplace_back(slot, "Team " + std::to_string(slot));
    return ScheduleWorld(teams);
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return &*w_; }
  ScriptedPrompter& Prompt() const { return w_->services.HeadlessPrompter; }
  std::string LeaguePath(const std::string& name) const { return w_->program.LeagueFolder + name; }

  // Appends a game record as the test gives it; returns its number.
  long Add(const GameRow& row) const {
    League& l = w_->league;
    const long g = ++l.SkedGameCount;
    ScheduleGameRecord& game = l.Schedule[g];
    game.Status = row.Status;
    game.Week = row.Week;
    game.VisitorTeam = row.Visitor;
    game.HomeTeam = row.Home;
    game.VisitorCoach = "C";
    game.HomeCoach = "C";
    game.Weekday = row.Weekday;
    game.ScoreText = row.Score;
    game.FormatMarker = kScheduleFormatMarker;
    return g;
  }
  void AddAll(std::initializer_list<GameRow> games) const {
    for (const GameRow& g : games) Add(g);
  }

 private:
  LeagueWorld w_;
};

}  // namespace tf::test
