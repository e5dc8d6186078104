#pragma once
// A small fixture league opened as the main window opens it, with the shared picture folders
// made, a scripted prompter, and helpers that write files and read a team back from disk.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf::test {

// A team's players as its roster file holds them.
inline std::unique_ptr<Side> StoredSide(const World& w, int team) {
  const RosterImage image = RosterImage::Load(w, team);
  auto side = std::make_unique<Side>();
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ReadPlayerBlock(image, RosterLayout::Blocks800, slot, *side);
  return side;
}

class AdminLeague {
 public:
  explicit AdminLeague(int teams = 3) : league_({.Teams = teams, .PlayersPerTeam = 12, .Seed = 3}) {
    w_ = Open();
    w_->services.Prompt = &Prompter;
  }
  World& operator*() const { return *w_; }
  const LeagueFixture& Fixture() const { return league_; }
  World* operator->() const { return w_.get(); }

  // A fresh world that reads the league from its files alone, with team loaded into side 1.
  std::unique_ptr<World> Reopen(int team) const {
    std::unique_ptr<World> fresh = Open();
    fresh->scratch.LoopSide = 1;
    fresh->scratch.TeamNumber = team;
    fresh->sides[1].SideTeamNumber = team;
    LoadTeam(*fresh);
    return fresh;
  }
  // Opens the league again from its files, as the program does at its start (an unfinished
  // update put back first), in a fresh world.
  void Reload() {
    w_ = Open();
    w_->services.Prompt = &Prompter;
  }
  // Loads team into side 1 as the roster window holds it.
  void LoadIntoSideOne(int team) {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = team;
    w_->sides[1].SideTeamNumber = team;
    LoadTeam(*w_);
  }
  // Gives the team of a slot a played game on disk (a win, or a tie), so it counts as having games.
  void GivePlayedGame(int slot, bool tie = false) const {
    TeamRecord played = ReadTeamRecord(*w_, slot);
    (tie ? played.Ties : played.Wins) = 1;
    WriteTeamRecord(*w_, slot, played);
  }
  // The data tree's football folder, which holds the picture folders.
  std::string DataTree() const { return WithTrailingSep(ParentFolder(WithoutTrailingSep(w_->program.TeamLogoFolder))); }
  // Writes a file of `length` bytes (or the given text) into a folder.
  static void Put(const std::string& folder, const std::string& name, std::size_t length) {
    ReplaceFile(folder + name, std::string_view(std::string(length, 'x')));
  }
  static void PutText(const std::string& folder, const std::string& name, const std::string& text) {
    ReplaceFile(folder + name, std::string_view(text));
  }
  static std::string Read(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  }

  ScriptedPrompter Prompter;

 private:
  std::unique_ptr<World> Open() const {
    std::unique_ptr<World> w = league_.MakeWorld();
    LoadSetup(*w);
    LoadLeague(*w);
    LoadRules(*w);
    CreateDataFolders(*w);
    SetPlayerPhotoFolder(*w);
    const Program& p = w->program;
    for (const std::string* folder : {&p.TeamLogoFolder, &p.UniformsFolder, &p.StadiumsFolder, &p.SoundsFolder})
      CreateFolderTree(*folder);
    return w;
  }
  LeagueFixture league_;
  std::unique_ptr<World> w_;
};

}  // namespace tf::test
