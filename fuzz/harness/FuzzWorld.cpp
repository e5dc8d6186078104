/*
 * Sets up a World for a fuzz run and drives the program's load and save steps on it.
 * PrepareFuzzWorld must come first, since the loaders find their files through the folders it
 * sets. The team steps then pass team and side through the World's shared scratch fields, so each
 * call overwrites the last one's choice.
 */
#include "FuzzWorld.h"

#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "platform/ZipArchive.h"

namespace tf::fuzz {
namespace {

// Answers every question the same way and shows nothing.
class FixedAnswerPrompter final : public Prompter {
 public:
  explicit FixedAnswerPrompter(int answer) : answer_(answer) {}
  int Ask(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
    switch (buttons) {
      case MsgButtons::Ok: return MsgOk;
      // With a No prompter, OkCancel gives Cancel; with Yes it gives OK.
      case MsgButtons::OkCancel: return answer_ == MsgYes ? MsgOk : MsgCancel;
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return answer_;
    }
    return answer_;
  }

 private:
  int answer_;
};

Prompter* PrompterAnswering(int answer) {
  // Static because the World keeps a bare pointer to the prompter after this call returns.
  static FixedAnswerPrompter yes(MsgYes), no(MsgNo);
  return answer == MsgYes ? static_cast<Prompter*>(&yes) : &no;
}

}  // namespace

void PrepareFuzzWorld(World& w, const test::LeagueFixture& fixture, int answer) {
  static ZipArchive zip;
  Program& p = w.program;
  p.ProgramFolder = fixture.ProgramFolder();
  p.CurrentFolder = fixture.ProgramFolder();
  p.LeagueFolder = fixture.LeagueFolder();
  p.DataDrive = fixture.DataDrive();
  p.DefaultDrive = fixture.DataDrive();
  w.services.Prompt = PrompterAnswering(answer);
  w.services.Zip = &zip;
  p.RandomGenerator.Seed(1);
}

void OpenLeague(World& w) {
  LoadSetup(w);
  LoadParks(w);
  LoadLeague(w);
  LoadRules(w);
}

void LoadTeamInto(World& w, int team, int side) {
  w.scratch.TeamNumber = team;
  w.scratch.LoopSide = side;
  w.sides[side].SideTeamNumber = team;
  LoadTeam(w);
}

// Leaves SideTeamNumber alone, so the side should already hold this team from LoadTeamInto.
void SaveTeamFrom(World& w, int team, int side) {
  w.scratch.TeamNumber = team;
  w.scratch.LoopSide = side;
  SaveTeam(w);
}

void LoadAndSaveTwoTeams(World& w) {
  OpenLeague(w);
  LoadTeamInto(w, 2, 1);
  SaveTeamFrom(w, 2, 1);
  // Only the older league has this roster in three records.
  LoadTeamInto(w, kOlderLayoutTeam, 2);
  SaveTeamFrom(w, kOlderLayoutTeam, 2);
}

}  // namespace tf::fuzz
