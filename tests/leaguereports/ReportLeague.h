#pragma once
// A league with known results for the league reports' tests: twelve teams (slots 1-8 in
// division 1, slots 9-12 in division 4), the first two weeks of their round robin played with
// the scores of kScores, each game's SCORES lines, schedule entry with its summary lines and box
// file (the players' game lines of BoxLine, the text of the stand-in printers below with the
// real side-by-side player section), replayed season lines for the leaders, injuries, power
// points, owners' addresses, a few records and an injury history. Team 2 is "Pine & <Falls>"
// with the nickname "Pines" in quotes, and the league's name holds "&", quotes and "<": the web
// site must escape them.

#include <memory>
#include <string>
#include <vector>

#include "fixtures/LeagueFixture.h"
#include "model/World.h"

namespace tf::test {

inline constexpr int kReportTeams = 12;
inline constexpr int kPlayedWeeks = 2;
inline constexpr int kPlayedGames = 12;
inline constexpr const char* kOddCity = "Pine & <Falls>";
inline constexpr const char* kOddNickname = "\"Pines\"";
inline constexpr const char* kOddLeagueName = "Fixture & \"Friends\" <League>";

struct GameResult {
  int Visitor;
  int Home;
};
// The points of game g (1..12, schedule order) for the visitor and the home team.
extern const GameResult kScores[kPlayedGames];

// The game line the fixture gives a player of game g: slot's role figures, a little different
// for the home side.
StatLine BoxLine(int game, int side, int slot);

// A file's whole text, and the report work file's.
std::string FileText(const std::string& path);
std::string ReportText(const World& w);

class ReportLeague {
 public:
  ReportLeague();
  ~ReportLeague();
  ReportLeague(const ReportLeague&) = delete;
  ReportLeague& operator=(const ReportLeague&) = delete;

  World& W() { return *w_; }
  // A fresh world opened on the league (setup, league, rules, schedule loaded).
  std::unique_ptr<World> Open() const;
  const LeagueFixture& Fixture() const { return league_; }
  // The schedule games played, in order (their numbers in the schedule).
  const std::vector<long>& PlayedGames() const { return played_; }

 private:
  void WriteResults();
  void WriteBoxFiles();
  void WriteSeasonFigures();
  LeagueFixture league_;
  std::unique_ptr<World> w_;
  std::vector<long> played_;
};

}  // namespace tf::test
