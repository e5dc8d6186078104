#pragma once
// A world for the encyclopedia's tests: a small league (the era tables loaded with it) whose
// data tree holds an encyclopedia the tests write player-season by player-season, and the
// fixture encyclopedia of three seasons (1990 to 1992) most tests read:
//
//   k  name          short    team  season age  positions  line (real and replay alike)
//   1  Smith,John    Smith    DAL   1990   25   RB         100 att 400 yds, 10 rec 90 yds
//   2  Smith,John    Smith    DAL   1991   26   RB         120 att 500 yds, traded mid-season:
//   3  smith,john    Smith    NYG   1991   26   RB          80 att 300 yds, in small letters
//   4  Jones,Bob     Jones    DAL   1990   45   K          kicker, 20 of 25 field goals
//   5  Jones,Bob     Jones    NYG   1992   20   RB         a namesake born 27 years later
//   6  Brown,Al      Brown    NYG   1992   28   QB         20 att 12 cmp 150 yds 1 TD 1 int
//   7  Green,Cy      Green    DAL   1992   30   LB         60 tackles, 5 sacks, 2 ints
//   8  (empty slot)                                         team code 0: a roster's empty slot
//
// and the team-seasons DAL 1990 (10-6), DAL 1991 (8-8), NYG 1991 (12-4), NYG 1992 (4-12).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Encyclopedia.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "model/Services.h"
#include "support/Paths.h"

namespace tf::test {

// A player-season as a test writes it: both lines alike unless the test changes one.
inline PlayerSeasonBlock SeasonBlock(const std::string& name, const std::string& shortName, const std::string& team,
                                     int season, int age, const std::string& off, const std::string& def = "",
                                     const std::string& spe = "", int teamCode = 1) {
  PlayerSeasonBlock b{};
  b.Player.FullName = name;
  b.Player.ShortName = shortName;
  b.Player.Age = age;
  b.Player.OffPosition = off;
  b.Player.DefPosition = def;
  b.Player.StPosition = spe;
  b.Player.PlayerTeam = teamCode;
  b.Extra.LoadedTeam = team;
  b.Real.Games = 16;
  b.Real.SeasonYearCode = season - 1850;
  b.Replay.Games = 16;
  b.Replay.SeasonYearCode = season - 1850;
  return b;
}

inline TeamRecord TeamSeason(const std::string& city, const std::string& abbreviation, int season, int won, int lost,
                             int tied = 0) {
  TeamRecord t{};
  t.City = city;
  t.Abbreviation = abbreviation;
  t.SeasonYear = season;
  t.Wins = won;
  t.Losses = lost;
  t.Ties = tied;
  return t;
}

// Both statistics lines of a block changed alike.
template <typename Change>
void BothLines(PlayerSeasonBlock& b, Change change) {
  change(b.Real);
  change(b.Replay);
}

class EncyclopediaWorld {
 public:
  EncyclopediaWorld() : league_({.Teams = 4, .PlayersPerTeam = 24, .Seed = 3}) {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &Prompter;
    LoadSetup(*w_);
    LoadLeague(*w_);
    w_->program.FootballDataFolder = ResolveIn(league_.DataDrive(), "trevalon-data/football");
    CreateFolderTree(w_->program.FootballDataFolder);
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }
  EncyclopediaFiles Files() const { return *CurrentEncyclopediaFiles(*w_); }

  void Write(const std::vector<PlayerSeasonBlock>& players, const std::vector<TeamRecord>& teams = {}) {
    const EncyclopediaFiles files = Files();
    RunEncyclopediaUpdate(*w_, [&] {
      AppendPlayerSeasons(files, players);
      for (const TeamRecord& t : teams) AppendTeamSeason(files, t);
    });
  }

  static std::vector<PlayerSeasonBlock> ThreeSeasonPlayers() {
    std::vector<PlayerSeasonBlock> p;
    auto rusher = [](PlayerSeasonBlock b, int att, int yds, int rec, int recYds) {
      BothLines(b, [&](StatLine& l) {
        l.RushAttempts = att;
        l.RushYards = yds;
        l.Receptions = rec;
        l.ReceivingYards = recYds;
      });
      return b;
    };
    p.push_back(rusher(SeasonBlock("Smith,John", "Smith", "DAL", 1990, 25, "RB"), 100, 400, 10, 90));
    p.push_back(rusher(SeasonBlock("Smith,John", "Smith", "DAL", 1991, 26, "RB"), 120, 500, 0, 0));
    p.push_back(rusher(SeasonBlock("smith,john", "Smith", "NYG", 1991, 26, "RB"), 80, 300, 0, 0));
    PlayerSeasonBlock kicker = SeasonBlock("Jones,Bob", "Jones", "DAL", 1990, 45, "", "", "K");
    BothLines(kicker, [](StatLine& l) {
      l.FieldGoalsAttempted = 25;
      l.FieldGoalsMade = 20;
      l.ExtraPointsAttempted = 30;
      l.ExtraPointsMade = 30;
      l.FieldGoalLong = 52;
    });
    p.push_back(kicker);
    p.push_back(rusher(SeasonBlock("Jones,Bob", "Jones", "NYG", 1992, 20, "RB"), 30, 90, 0, 0));
    PlayerSeasonBlock passer = SeasonBlock("Brown,Al", "Brown", "NYG", 1992, 28, "QB");
    BothLines(passer, [](StatLine& l) {
      l.PassAttempts = 20;
      l.Completions = 12;
      l.PassingYards = 150;
      l.PassingTouchdowns = 1;
      l.InterceptionsThrown = 1;
    });
    p.push_back(passer);
    PlayerSeasonBlock backer = SeasonBlock("Green,Cy", "Green", "DAL", 1992, 30, "", "LB");
    BothLines(backer, [](StatLine& l) {
      l.Tackles = 60;
      l.Sacks = 5;
      l.Interceptions = 2;
    });
    backer.Extra.RunDefense = 7;
    backer.Extra.PassRush = 6;
    backer.Extra.PassDefense = 5;
    backer.Extra.TotalDefense = 9;
    p.push_back(backer);
    p.push_back(PlayerSeasonBlock{});
    return p;
  }

  static std::vector<TeamRecord> ThreeSeasonTeams() {
    return {TeamSeason("Dallas", "DAL", 1990, 10, 6), TeamSeason("Dallas", "DAL", 1991, 8, 8),
            TeamSeason("New York", "NYG", 1991, 12, 4), TeamSeason("New York", "NYG", 1992, 4, 12)};
  }

  void WriteThreeSeasons() { Write(ThreeSeasonPlayers(), ThreeSeasonTeams()); }

  ScriptedPrompter Prompter;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;
};

}  // namespace tf::test
