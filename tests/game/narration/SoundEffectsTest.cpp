// Which sound is played on which player at what volume, and the crowd codes put beside lines.

#include <gtest/gtest.h>

#include "NarrationTestKit.h"
#include "game/narration/Narration.h"

namespace tf {
namespace {

using test::ScriptedDraws;

using test::RecordingSound;

std::unique_ptr<World> SoundWorld(RecordingSound& out) {
  auto w = test::MakeNarrationWorld();
  w->services.Sound = &out;
  w->program.SoundsFolder = "/snd";
  // Slot 2 (drawn as 3): effect e is entry e + 142.
  w->program.SoundSettings.CustomSoundTable[1 + 142] = "cheer.wav";
  w->program.SoundSettings.CustomSoundTable[20 + 142] = "tackle.wav";
  w->program.BBsetup.CrowdReactionVolume = 50;
  w->program.BBsetup.GameActionVolume = 80;
  return w;
}

// Code 60 plays effect 1 and code 1 plays effect 20, both from the slot drawn as 3. That slot draw
// comes first and is made even when GameActionSound is 0 and the action sound is then dropped.
TEST(PlaySoundEffect, PlayersFilesAndVolumes) {
  struct Case {
    const char* What;
    int Code;
    double Level;
    int ActionSound;
    bool CrowdBusy, ActionBusy;
    // Each pair is the range of a draw and the result it hands back. A range of 0 stands for a
    // fraction in thousandths, so {0, 500} yields 0.5.
    test::Draws Script;
    std::vector<std::string> Calls;
  };
  const std::vector<Case> cases = {
      {"a short cheer at half level", 60, 0.5, 0, false, false, {{10, 3}}, {"volume crowd 25", "play crowd /snd/cheer.wav"}},
      {"level 0 is full", 60, 0, 0, false, false, {{10, 3}}, {"volume crowd 50", "play crowd /snd/cheer.wav"}},
      {"a busy crowd player hands the cheer to the action player", 60, 0.5, 0, true, false, {{10, 3}},
       {"volume action 25", "play action /snd/cheer.wav"}},
      {"no action sound with action sounds off", 1, 0.5, 0, false, false, {{10, 3}}, {}},
      // slot, factor 0.7 + 0.3 × 0.5, volume 80 × (0.3 + 0.1 × 0.5 − 0.1 × 0) × 0.85 = 23.8
      {"a tackle", 1, 0.5, 1, false, false, {{10, 3}, {0, 500}, {0, 500}, {0, 0}}, {"volume action 24", "play action /snd/tackle.wav"}},
      // A busy player plays nothing but its draws are made: the game must not depend on the
      // sound device's timing.
      {"a busy action player drops the block after its volume draws", 2, 0.5, 1, false, true,
       {{10, 3}, {8, 3}, {0, 500}, {0, 500}, {0, 500}}, {}},
      {"a busy action player drops the snap count after its draws", 11, 0.5, 1, false, true,
       {{10, 3}, {0, 500}, {4, 1}, {0, 500}, {0, 500}, {4, 2}, {0, 500}, {0, 500}}, {}},
  };
  for (const Case& c : cases) {
    RecordingSound out;
    out.CrowdBusy = c.CrowdBusy;
    out.ActionBusy = c.ActionBusy;
    auto w = SoundWorld(out);
    w->program.BBsetup.GameActionSound = c.ActionSound;
    w->narration.SoundCode = c.Code;
    w->narration.SoundLevel = c.Level;
    ScriptedDraws r(*w, c.Script);
    PlaySoundEffect(*w);
    EXPECT_EQ(out.Calls, c.Calls) << c.What;
    // An empty call list alone cannot tell a sound dropped after its draws from one dropped before
    // them. A leftover draw here shows that the code returned too early.
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(PlaySoundEffect, ATableEntryOutsideTheSoundsFolderPlaysNothing) {
  // The table's entries are bare names of the sounds folder; a path from an edited settings
  // file is not followed, and the cue's draws are made as for any file.
  for (const char* entry : {"../cheer.wav", "/etc/cheer.wav", "sub/cheer.wav", "..", "cheer.wav"}) {
    RecordingSound out;
    auto w = SoundWorld(out);
    w->program.SoundSettings.CustomSoundTable[1 + 142] = entry;
    w->narration.SoundCode = 60;
    w->narration.SoundLevel = 0.5;
    ScriptedDraws r(*w, {{10, 3}});
    PlaySoundEffect(*w);
    // A refused entry still reaches the crowd player, as a play call with an empty path after the
    // usual volume call. The entry ".." is refused too, although it holds no separator.
    const std::string played = std::string(entry) == "cheer.wav" ? "play crowd /snd/cheer.wav" : "play crowd ";
    EXPECT_EQ(out.Calls, (std::vector<std::string>{"volume crowd 25", played})) << entry;
    EXPECT_EQ(r.Source.Remaining(), 0u) << entry;
  }
}

TEST(CrowdCues, CodesAndLevelsBesideTheLines) {
  {
    SCOPED_TRACE("a setback with the home side defending");
    RecordingSound out;
    auto w = SoundWorld(out);
    w->narration.PbpLineCount = 3;
    ScriptedDraws r(*w, {});
    SetCrowdReaction(*w);
    EXPECT_EQ(w->narration.PbpCrowdCode[3], 61);
    EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[3], 1.0);
  }
  {
    SCOPED_TRACE("a setback of the home offence");
    RecordingSound out;
    auto w = SoundWorld(out);
    // Side 2 is the home side and starts on defence. The swap gives it the ball, which turns code
    // 61 at full level without a draw into code 70 at a level that takes one.
    std::swap(w->play.OffenseSide, w->play.DefenseSide);
    w->narration.PbpLineCount = 3;
    ScriptedDraws r(*w, {{0, 500}});
    SetCrowdReaction(*w);
    EXPECT_EQ(w->narration.PbpCrowdCode[3], 70);
    EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[3], 0.75);
  }
  for (const char* style : {"", "DIVE"}) {
    SCOPED_TRACE(std::string("a home completion of 20 air yards, catch ") + style);
    RecordingSound out;
    auto w = SoundWorld(out);
    std::swap(w->play.OffenseSide, w->play.DefenseSide);
    w->narration.PbpLineCount = 2;
    w->narration.CatchStyle = style;
    w->play.PassAirYards = 20;
    // 0.05 + 0.15 × 0.5, + 0.2 × 0.5 past 6, + 0.2 × 0.5 past 16, not past 26
    ScriptedDraws r(*w, {{0, 500}, {10, 1}, {0, 500}, {10, 1}, {0, 500}, {10, 1}});
    CueCatchCrowdReaction(*w);
    // SetCrowdReaction above writes at the line count itself, while this cue writes one past it:
    // the count is 2 and the code lands in entry 3.
    EXPECT_EQ(w->narration.PbpCrowdCode[3], std::string(style) == "DIVE" ? 61 : 60);
    // The three steps add up as 0.125 + 0.1 + 0.1. A diving catch changes the code but neither the
    // level nor the draws.
    EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[3], 0.325);
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
}

// The margin decides how far the draws go. At 4 points a first draw of 1 still leads to the rally,
// at 16 the same 1 ends it and a 2 goes on, and at 24 nothing is drawn.
TEST(PlayAmbientCrowdSound, TheRallyByScoreMargin) {
  struct Case {
    const char* What;
    int Home, Visitors;
    test::Draws Script;
    bool Plays;
  };
  const std::vector<Case> cases = {
      {"close game", 7, 3, {{2, 1}, {10, 3}, {5, 1}}, true},
      {"margin 16 on a first draw", 20, 4, {{2, 1}}, false},
      {"margin 16 on a second draw", 20, 4, {{2, 2}, {10, 3}, {5, 1}}, true},
      {"margin 24", 24, 0, {}, false},
  };
  for (const Case& c : cases) {
    RecordingSound out;
    auto w = SoundWorld(out);
    w->program.SoundSettings.CustomSoundTable[10 + 142] = "rally.wav";
    w->program.BBsetup.GameActionSound = 1;
    w->program.BBsetup.PrePlayCrowdVolume = 40;
    w->game.Score[2] = c.Home;
    w->game.Score[1] = c.Visitors;
    ScriptedDraws r(*w, c.Script);
    PlayAmbientCrowdSound(*w);
    // The volume before the play is passed on as it is set, 40 in and 40 out, with no level
    // applied.
    const std::vector<std::string> rally = {"volume crowd 40", "play crowd /snd/rally.wav"};
    EXPECT_EQ(out.Calls, c.Plays ? rally : std::vector<std::string>()) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
