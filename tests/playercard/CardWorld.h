#pragma once
// A fixture league with a team loaded into game side 1 and the player card's form model over
// it, loaded as the program loads it: message boxes answered from a script, a fixed screen of
// 1920 x 1080 pixels, the photo tip already shown.

#include <memory>
#include <string>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "playercard/PlayerCard.h"
#include "support/Paths.h"

namespace tf::test {

// Slots of the fixture roster's template, one a position group.
inline constexpr int kQB = 1, kRB = 2, kWR = 3, kTE = 6, kGuard = 7, kDE = 12, kLB = 16, kCB = 19, kSafety = 21,
                     kKicker = 23, kPunter = 24, kReturner = 27;

class CardWorld {
 public:
  explicit CardWorld(LeagueOptions options = {}) : league_(std::move(options)), w_(league_.MakeWorld()) {
    World& w = *w_;
    w.services.Prompt = &Prompter;
    LoadSetup(w);
    LoadLeague(w);
    LoadSchedule(w);
    w.program.BBsetup.RosterTipShown = 99;
    // The shared data folder the program's start finds on the data drive.
    w.program.FootballDataFolder = WithTrailingSep(JoinPath(league_.DataDrive(), "trevalon-data/football"));
    LoadTeamInto(1, 1);
    Card = std::make_unique<PlayerCardForm>(w);
    Card->Form_Load();
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }

  void LoadTeamInto(int side, int team) {
    World& w = *w_;
    w.scratch.TeamNumber = team;
    w.scratch.LoopSide = side;
    w.sides[side].SideTeamNumber = team;
    LoadTeam(w);
  }
  // The card shown on a slot of a side, as the calling contract has its callers do.
  void Show(int slot, int side = 1) {
    World& w = *w_;
    w.scratch.LoopSide = side;
    w.scratch.PlayerIndex = slot;
    w.windows.SelectedPlayer = slot;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    Card->Form_Activate();
  }
  // The card shown on a page.
  void ShowPage(int slot, CardPage page, int side = 1) {
    Card->STATtab.Tab = page;
    Show(slot, side);
  }
  Side& SideOf(int side = 1) const { return w_->sides[side]; }

  ScriptedPrompter Prompter;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;

 public:
  std::unique_ptr<PlayerCardForm> Card;
};

// A grid's cells a row a line, the cells joined by "|" (trailing empty cells dropped).
inline std::string CardGridText(const GridControl& grid) {
  std::string out;
  for (long r = 0; r < grid.Rows(); ++r) {
    long last = grid.Cols() - 1;
    while (last >= 0 && grid.TextMatrix(r, last).empty()) --last;
    for (long c = 0; c <= last; ++c) out += (c ? "|" : "") + grid.TextMatrix(r, c);
    out += "\n";
  }
  return out;
}

// One row of a grid, its cells joined by "|".
inline std::string RowText(const GridControl& grid, long row) {
  std::string out;
  for (long c = 0; c < grid.Cols(); ++c) out += (c ? "|" : "") + grid.TextMatrix(row, c);
  return out;
}

}  // namespace tf::test
