// The narrator's calls during a play's animation: what each says, with which flags, after
// which draws, and how long the picture waits for it.

#include <gtest/gtest.h>

#include <functional>

#include "NarrationTestKit.h"
#include "game/narration/LineBuffer.h"
#include "game/narration/Narration.h"

namespace tf {
namespace {

using test::Draws;
using test::RecordingPacer;
using test::RecordingSpeech;
using test::ScriptedDraws;
using Said = std::vector<std::pair<std::string, int>>;

// Brady throws for Metro (side 1) to Moss; Law (5) and Taylor (6) defend for Harbor;
// Hester returns kicks. Comments during the video are on.
std::unique_ptr<World> VideoWorld() {
  // Every case starts from this world and changes only what it needs. The four phrases are set
  // here because expected texts and waits are built from them: "heavy rush" is never spoken in
  // these cases, but its ten characters set the length of a pause.
  auto w = test::MakeNarrationWorld();
  w->program.BBsetup.CommentsDuringVideo = 1;
  test::Name(*w, 2, 5, "Law");
  test::Name(*w, 2, 6, "Taylor");
  NarrationState& n = w->narration;
  n.PasserName = "Brady";
  n.BallCarrierName = "Moss";
  n.ReturnerName = "Hester";
  n.PlayPhrases[6] = "complete";
  n.PlayPhrases[23] = "fades back to pass";
  n.PlayPhrases[27] = "heavy rush";
  n.PlayPhrases[144] = "has room to run";
  return w;
}

// Speak is a plain function pointer, while Setup is a std::function because many setups are
// closures that carry a route, a gain or a result code.
struct Case {
  const char* What;
  void (*Speak)(World&);
  std::function<void(World&)> Setup;
  Draws Script;
  // Texts are compared exactly, including the blank in front of each, and the number beside a text
  // is the flag it is spoken with, 1 or 2.
  Said Spoken;
  // The total of all waits in milliseconds. Where it is written as a product, the first factor is
  // the length of a text with its leading blank and the second the time per character.
  long Waited;
};

// Sets the text and nothing else. A call finds its line through an index such as DropBackLine or
// RunSpeechLine, which the case has to set as well.
void Line(World& w, int line, const std::string& text) { w.narration.PlayTextLines[line] = text; }

// The room call on a frame right after the ball arrived, and on any other frame.
void RoomAfterArrival(World& w) { SpeakRunningRoom(w, true); }
// SpeakRunningRoom takes a second argument, so these two wrappers fix it and give both variants
// the signature that Case::Speak needs.
void Room(World& w) { SpeakRunningRoom(w, false); }

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    auto w = VideoWorld();
    RecordingSpeech speech;
    RecordingPacer pace;
    w->services.Speech = &speech;
    w->services.Pace = &pace;
    c.Setup(*w);
    // The script is created after Setup and right before the call, so the counts below cover the
    // call alone.
    ScriptedDraws r(*w, c.Script);
    c.Speak(*w);
    EXPECT_EQ(speech.Said, c.Spoken) << c.What;
    EXPECT_EQ(pace.Waited, c.Waited) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
    // Remaining finds draws that were not made, and this count finds draws made beyond the script.
    // Both matter, since one draw too many or too few moves every later random result.
    EXPECT_EQ(r.Source.Drawn(), static_cast<long>(c.Script.size())) << c.What;
  }
}

// The drop-back waits 25 ms per character: " Brady drops back" has 17, so 425. Pressure adds 20 ms
// for each of the ten characters of "heavy rush", and the scramble adds up to 625 + 250 + 200 +
// 350 = 1425. A run call waits 10 ms per character and takes the synopsis first, then a line
// naming the carrier, then the text for the run code.
TEST(VideoSpeech, DropBackAndRunCalls) {
  RunCases({
      {"the drop-back line", SpeakVideoLine, [](World& w) { Line(w, 2, "Brady drops back"); w.narration.DropBackLine = 2; }, {},
       {{" Brady drops back", 1}}, 17 * 25},
      {"a scramble that ends in a run: the rush's pause and 350 ms more", SpeakVideoLine,
       [](World& w) {
         w.narration.DropBackLine = 2;
         w.narration.BallCarrierName = "Brady";
         w.play.OffensivePlayCall = "SCRAMBLE";
         w.play.PassResultCode = "R";
       },
       {}, {{" Brady fades back to pass", 1}}, 25 * 25 + 25 * 10 + 10 * 20 + 350},
      {"pressure without a scramble", SpeakVideoLine,
       [](World& w) { Line(w, 2, "Brady drops back"); w.narration.DropBackLine = 2; w.play.HeavyRushFlag = "Y"; }, {},
       {{" Brady drops back", 1}}, 17 * 25 + 10 * 20},
      {"no drop-back line", SpeakVideoLine, [](World&) {}, {}, {}, 0},
      {"a run line naming the carrier", SpeakRunCall,
       [](World& w) { Line(w, 1, "Moss takes the hand-off"); w.narration.RunSpeechLine = 1; w.play.OffensivePlayCall = "DIVE"; }, {},
       {{" Moss takes the hand-off", 1}}, 24 * 10},
      {"a line without him: the run code's call", SpeakRunCall,
       [](World& w) { Line(w, 1, "up the middle"); w.narration.RunSpeechLine = 1; w.play.OffensivePlayCall = "OFFTACKLE"; }, {},
       {{" off tackle run with Moss", 1}}, 25 * 10},
      {"a pitch", SpeakRunCall, [](World& w) { w.play.OffensivePlayCall = "PITCH"; }, {}, {{" pitch to Moss", 1}}, 14 * 10},
      {"a run code without its own call", SpeakRunCall, [](World& w) { w.play.OffensivePlayCall = "QBRUN"; }, {},
       {{" Moss with the ball", 1}}, 19 * 10},
      {"the run's synopsis wins", SpeakRunCall,
       [](World& w) { Line(w, 1, "Moss takes the hand-off"); w.narration.RunSpeechLine = 1; w.narration.SpeechParts[2] = "Moss for six"; }, {},
       {{" Moss for six", 1}}, 13 * 10},
  });
}

// The wait follows the air yards and not the text: 500 ms at 20 yards or more, 600 at 12, 700 at 8
// or less. SHORT and BOMB calls make two draws here, the others one, and a synopsis replaces the
// text without saving the draw.
TEST(VideoSpeech, ThrowCalls) {
  auto pass = [](const char* call, const char* route, int air) {
    // The closure captures by value because it runs after this helper has returned, when the
    // parameters are gone.
    return [=](World& w) {
      w.play.OffensivePlayCall = call;
      w.play.PassRoute = route;
      w.play.PassAirYards = air;
      w.narration.ThrowLine = 3;
    };
  };
  RunCases({
      {"the passer throws, a long way", SpeakPassThrow, pass("MEDIUM", "CROSS", 20), {{10, 1}}, {{" Brady throws to Moss", 1}}, 500},
      {"two blanks before the target, at 12 yards", SpeakPassThrow, pass("MEDIUM", "CROSS", 12), {{10, 3}}, {{" Brady  to Moss", 1}}, 600},
      {"a medium slant", SpeakPassThrow, pass("MEDIUM", "SLANT", 12), {{10, 6}}, {{" slant to Moss", 1}}, 600},
      {"a short slant, at 8 yards", SpeakPassThrow, pass("SHORT", "SLANT", 8), {{10, 7}, {10, 1}}, {{" slant to Moss", 1}}, 700},
      {"a short pass the passer throws", SpeakPassThrow, pass("SHORT", "CROSS", 8), {{10, 9}, {10, 2}}, {{" Brady throws short to Moss", 1}}, 700},
      {"a short pass", SpeakPassThrow, pass("SHORT", "CROSS", 8), {{10, 9}, {10, 3}}, {{" short pass to Moss", 1}}, 700},
      {"a quick out", SpeakPassThrow, pass("SHORT", "QUICK", 4), {{10, 5}, {10, 5}}, {{" quick out to Moss", 1}}, 700},
      {"a screen", SpeakPassThrow, pass("SCREEN", "FLAT", 0), {{10, 1}}, {{" screen to Moss", 1}}, 700},
      {"a long pass", SpeakPassThrow, pass("LONG", "FLY", 30), {{10, 2}}, {{" long pass to Moss", 1}}, 500},
      {"a bomb", SpeakPassThrow, pass("BOMB", "FLY", 45), {{10, 5}, {10, 3}}, {{" bomb to Moss", 1}}, 500},
      {"a deep pass", SpeakPassThrow, pass("BOMB", "FLY", 45), {{10, 5}, {10, 4}}, {{" deep pass to Moss", 1}}, 500},
      {"the throw's synopsis wins, its draw made", SpeakPassThrow,
       [&](World& w) { pass("LONG", "FLY", 30)(w); w.narration.SpeechParts[3] = "Brady fires for Moss"; }, {{10, 8}},
       {{" Brady fires for Moss", 1}}, 500},
      {"a sack is no throw", SpeakPassThrow, [&](World& w) { pass("LONG", "FLY", 30)(w); w.play.PassResultCode = "K"; }, {}, {}, 0},
  });
}

// Each spoken result waits a flat 250 ms and carries flag 2. Completions, interceptions and sacks
// take one draw, which is made even when a synopsis or a told effort decides the text; an
// incompletion takes none.
TEST(VideoSpeech, PassResults) {
  // Both defenders are set for every code, so a call that named the wrong one would show: Law must
  // appear for an interception and Taylor for a sack. A sack's synopsis is used only if it names
  // Taylor.
  auto result = [](const char* code) { return [=](World& w) { w.play.PassResultCode = code; w.play.CoveringDefender = 5; w.play.Sacker = 6; }; };
  RunCases({
      {"complete, the phrase", SpeakPassResult, result("C"), {{10, 3}}, {{" complete", 2}}, 250},
      {"complete", SpeakPassResult, result("C"), {{10, 4}}, {{" complete", 2}}, 250},
      {"a diving catch", SpeakPassResult, [&](World& w) { result("C")(w); w.narration.DivingEffortTold = 1; }, {{10, 9}},
       {{" diving catch", 2}}, 250},
      {"a leaping catch", SpeakPassResult, [&](World& w) { result("C")(w); w.narration.LeapingEffortTold = 1; }, {{10, 9}},
       {{" leaping catch", 2}}, 250},
      {"the catch's synopsis", SpeakPassResult, [&](World& w) { result("C")(w); w.narration.SpeechParts[4] = "Moss hauls it in"; },
       {{10, 9}}, {{" Moss hauls it in", 2}}, 250},
      {"incomplete", SpeakPassResult, result("X"), {}, {{" incomplete", 2}}, 250},
      {"picked off", SpeakPassResult, result("I"), {{10, 1}}, {{" Law picked it off", 2}}, 250},
      {"intercepted, the phrase", SpeakPassResult, result("I"), {{10, 2}}, {{" intercepted by Law", 2}}, 250},
      {"intercepted", SpeakPassResult, result("I"), {{10, 3}}, {{" intercepted by Law", 2}}, 250},
      {"the interception's synopsis", SpeakPassResult, [&](World& w) { result("I")(w); w.narration.SpeechParts[5] = "Law jumps the route"; },
       {{10, 3}}, {{" Law jumps the route", 2}}, 250},
      {"the sacker brings him down", SpeakPassResult, result("K"), {{10, 1}}, {{" Taylor brings him down", 2}}, 250},
      {"sacked by", SpeakPassResult, result("K"), {{10, 2}}, {{" sacked by Taylor", 2}}, 250},
      {"sacks him", SpeakPassResult, result("K"), {{10, 3}}, {{" Taylor sacks him", 2}}, 250},
      {"takes him down", SpeakPassResult, result("K"), {{10, 4}}, {{" Taylor takes him down", 2}}, 250},
      {"the sack phrase", SpeakPassResult, result("K"), {{10, 5}}, {{" sacked by Taylor", 2}}, 250},
      {"the sack's synopsis naming the sacker", SpeakPassResult,
       [&](World& w) { result("K")(w); w.narration.SpeechParts[7] = "Taylor drops him for a loss"; }, {{10, 4}},
       {{" Taylor drops him for a loss", 2}}, 250},
      {"a sack synopsis not naming him", SpeakPassResult,
       [&](World& w) { result("K")(w); w.narration.SpeechParts[7] = "he goes down for a loss"; }, {{10, 4}},
       {{" Taylor takes him down", 2}}, 250},
      {"no result, nothing said or waited", SpeakPassResult, result("R"), {}, {}, 0},
  });
}

// The draw out of 7 comes first, for runs and catches alike. With a 6 a gain of 15 is enough and
// 14 is not. A run that passes draws out of 20 for its wording; otherwise the catch test draws out
// of 5.
TEST(VideoSpeech, RunningRoom) {
  auto run = [](long gain) { return [=](World& w) { w.program.BBsetup.NarratorFullPbp = 1; w.play.PlayCategory = 1; w.play.YardsGained = gain; }; };
  // 20 yards gained with 10 in the air leave 10 after the catch. A second draw of 2 is met by that
  // and a 3 asks for more. On any other frame even a 1 stays silent, with the same two draws made.
  auto pass = [](World& w) {
    w.program.BBsetup.NarratorFullPbp = 1;
    w.play.PlayCategory = 2;
    w.play.PassAirYards = 10;
    w.play.YardsGained = 20;
  };
  RunCases({
      {"a 15-yard run needing 15", Room, run(15), {{7, 6}, {20, 16}}, {{" has room to run", 1}}, 160},
      {"the big hole", Room, run(15), {{7, 1}, {20, 1}}, {{" big hole", 1}}, 90},
      {"the carrier and the phrase", Room, run(15), {{7, 1}, {20, 2}}, {{" Moss has room to run", 1}}, 210},
      {"the second level", Room, run(15), {{7, 1}, {20, 15}}, {{" Moss gets to the second level", 1}}, 300},
      {"a 14-yard run needing 15: the pass test's draw still made", Room, run(14), {{7, 6}, {5, 1}}, {}, 0},
      {"a catch the frame after it arrived", RoomAfterArrival, pass, {{7, 1}, {5, 2}, {10, 1}}, {{" Moss has running room", 1}}, 220},
      {"a catch needing more", RoomAfterArrival, pass, {{7, 1}, {5, 3}}, {}, 0},
      {"not the frame after the catch", Room, pass, {{7, 1}, {5, 1}}, {}, 0},
      {"only comments during the video: nothing", RoomAfterArrival, [](World& w) { w.play.PlayCategory = 1; w.play.YardsGained = 40; },
       {}, {}, 0},
  });
}

// Waits are 20 ms per character, summed over both calls: the kickoff touchback gives 600 + 220 =
// 820, its line counted without the trailing blanks. A line of a returned kick is spoken only if
// it names Hester, otherwise "fielded by Hester" takes its place.
TEST(VideoSpeech, KickReturns) {
  // A punt makes its draw out of 7 even when nobody returns it. For a return of 12 yards a 4
  // leaves enough for the room call and a 5 does not. The punt's first call has flag 2 on a
  // return, where the kickoff's has 1.
  auto kick = [](const char* result, long gain, const char* line) {
    return [=](World& w) {
      w.kick.KickResult = result;
      w.play.YardsGained = gain;
      Line(w, 4, line);
      w.narration.KickSpeechLine = 4;
    };
  };
  RunCases({
      {"a kickoff touchback: its line, then the touchback", SpeakKickoffReturn,
       [&](World& w) { kick("TB", 0, "it sails through the end zone  ")(w); w.kick.KickoffTouchback = "Y"; }, {{10, 1}},
       {{" it sails through the end zone", 1}, {" touch back", 1}}, 30 * 20 + 11 * 20},
      {"a kickoff fielded, then room", SpeakKickoffReturn, kick("RET", 30, "deep to the 5"), {{10, 5}, {10, 9}},
       {{" fielded by Hester", 1}, {" room to run", 1}}, 18 * 20 + 12 * 20},
      {"a return line naming him, too short for room", SpeakKickoffReturn, kick("RET", 22, "Hester takes it at the 3"), {{10, 5}},
       {{" Hester takes it at the 3", 1}}, 25 * 20},
      {"a punt out of bounds", SpeakPuntReturn, kick("OB", 0, "it rolls out at the 12"), {{7, 7}}, {{" ot of bounds", 1}}, 13 * 20},
      {"a punt touchback", SpeakPuntReturn, kick("TB", 0, "into the end zone"), {{7, 7}}, {{" touch back", 1}}, 11 * 20},
      {"a fair catch", SpeakPuntReturn, kick("FC", 0, "signals for a fair catch"), {{7, 7}}, {{" Hester with a fair catch", 1}}, 25 * 20},
      {"a downed punt keeps its line", SpeakPuntReturn, kick("RD", 0, "downed at the 4"), {{7, 7}}, {{" downed at the 4", 1}}, 16 * 20},
      {"a return: fielded, then room", SpeakPuntReturn, kick("RET", 12, "a high punt"), {{7, 4}, {10, 7}},
       {{" fielded by Hester", 2}, {" Hester with room", 1}}, 18 * 20 + 17 * 20},
      {"a return of 12 needing more than 12", SpeakPuntReturn, kick("RET", 12, "Hester gathers it in"), {{7, 5}},
       {{" Hester gathers it in", 2}}, 21 * 20},
  });
}

TEST(VideoSpeech, SilentWhenTheNarratorIsOffOrBarred) {
  using Proc = void (*)(World&);
  const std::vector<Proc> procs = {SpeakVideoLine,   SpeakRunCall,    SpeakPassThrow,    SpeakPassResult,
                                   RoomAfterArrival, SpeakPuntReturn, SpeakKickoffReturn};
  // Setting 0 turns the comments off. Setting 1 leaves them on and adds the full narration, so
  // that only the internet game can be what keeps the narrator quiet.
  for (int setting = 0; setting < 2; ++setting) {
    for (Proc speak : procs) {
      auto w = VideoWorld();
      RecordingSpeech speech;
      w->services.Speech = &speech;
      if (setting == 0) {
        w->program.BBsetup.CommentsDuringVideo = 0;
      } else {
        w->program.BBsetup.NarratorFullPbp = 1;
        w->net.InternetClientSide = 2;  // the league's rules leave the narrator out of internet games
      }
      // The lines, the 40-yard gain and the result codes give the calls something to say. Without
      // them the silence checked below would prove nothing about the settings.
      Line(*w, 1, "Moss up the middle");
      w->narration.DropBackLine = 1;
      w->narration.RunSpeechLine = 1;
      w->narration.KickSpeechLine = 1;
      w->play.PlayCategory = 1;
      w->play.YardsGained = 40;
      w->play.PassResultCode = "X";
      w->kick.KickResult = "RET";
      ScriptedDraws r(*w, {});
      speak(*w);
      EXPECT_TRUE(speech.Said.empty()) << setting;
      // A barred call must return before its first draw, not merely skip the speech.
      EXPECT_EQ(r.Source.Drawn(), 0) << setting;
    }
  }
}

TEST(VideoSpeech, EachCallOncePerPlay) {
  auto w = VideoWorld();
  RecordingSpeech speech;
  w->services.Speech = &speech;
  Line(*w, 1, "Brady drops back");
  Line(*w, 2, "Moss takes the hand-off");
  w->narration.DropBackLine = 1;
  w->narration.RunSpeechLine = 2;
  w->narration.ThrowLine = 3;
  w->narration.KickSpeechLine = 4;
  w->play.PassResultCode = "X";
  w->kick.KickResult = "OB";
  // Enough for one round only: the throw takes the draw out of 10 and the punt return the one out
  // of 7. The second round has to find each call already made.
  ScriptedDraws r(*w, {{10, 5}, {7, 1}});
  // A pass result and a punt result stand side by side in one world just so that all five calls
  // have something to say in a single round.
  for (int time = 0; time < 2; ++time) {
    SpeakVideoLine(*w);
    SpeakRunCall(*w);
    SpeakPassThrow(*w);
    SpeakPassResult(*w);
    SpeakPuntReturn(*w);
  }
  EXPECT_EQ(speech.Said, (Said{{" Brady drops back", 1}, {" Moss takes the hand-off", 1}, {" pass to Moss", 1}, {" incomplete", 2}, {" ot of bounds", 1}}));
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

// Both answers are tried, so a fixed value in MsgAnswer would fail one of the rounds. The prompt
// text ends each line with a carriage return, the last one included, and keeps the order in which
// the lines were appended.
TEST(DebugPlayLines, ShowsTheLinesAndKeepsTheAnswer) {
  for (const int answer : {MsgYes, MsgNo}) {
    auto w = test::MakeNarrationWorld();
    ScriptedPrompter prompt;
    prompt.Expect(answer);
    w->services.Prompt = &prompt;
    test::Name(*w, 1, 3, "Moss");
    // The title takes its name from this player number on side 1, so the name has to be registered
    // under the same number, 3.
    w->play.BallCarrier = 3;
    w->play.OffensivePlayCall = "SWEEP";
    AppendLine(*w, "Moss on the sweep");
    AppendLine(*w, "gain of 4");
    DebugPlayLines(*w);
    ASSERT_EQ(prompt.Shown().size(), 1u);
    EXPECT_EQ(prompt.Shown()[0].Text, "Moss on the sweep\rgain of 4\r");
    EXPECT_EQ(prompt.Shown()[0].Title, "SWEEP Moss");
    EXPECT_EQ(w->scratch.MsgAnswer, answer);
  }
}

}  // namespace
}  // namespace tf
