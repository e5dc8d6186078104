// The player editor: how a player's records fill its boxes, the checks and their messages,
// what a save writes (an edited and a created player), cancel, the projection steppers, and
// the roster window's Create Player and Modify Player commands through to the team file.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "rosterwindow/ModifyPlayer.h"
#include "rosterwindow/PlayerCommands.h"
#include "rosterwindow/RosterWorld.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::RosterWorld;
using Boxes = std::map<std::string, std::string>;

using test::kQB;
using test::kRB;
using test::kWR;
using test::kTE;
using test::kGuard;
using test::kDE;
using test::kLB;
using test::kSafety;
using test::kKicker;

// The editor on player `slot` of side 1, its real-life line loaded.
struct Editor {
  // Brings the form to the state the roster window's modify command would give it. The context,
  // the selection and the player index are set first, since the form's load steps run against the
  // world as it stands then. LoadStats comes last and fills the boxes from the records.
  explicit Editor(RosterWorld& world, int slot) : w(*world), form(w) {
    w.windows.SelectedPlayer = slot;
    w.scratch.PlayerIndex = slot;
    w.game.CallingContext = "MODIFYPLAYER";
    form.Form_Load();
    form.Form_Activate();
    form.LoadStats();
  }
  // Writes straight into the boxes without going through any key or change handler. A later call
  // overwrites the same box from an earlier one, which lets a test type a valid set first and then
  // its own values on top.
  void Type(const Boxes& boxes) {
    for (const auto& [name, text] : boxes) form.Text(name) = text;
  }
  // Must stay declared before form: members are initialised in declaration order and form is built
  // from w.
  World& w;
  ModifyPlayerForm form;
};

// Snapshot of one player for before-and-after comparisons. The fixed-size records go in as raw
// bytes, so a change in a field no test names still shows up. The names are held apart from those
// records and are appended as text, with a bar between them so that a letter moving from one name
// to the next makes a different string.
std::string Bytes(const Side& s, int p) {
  std::string out;
  // Generic over the record type, so sizeof gives the full size of whichever record is passed.
  auto add = [&out](const auto& rec) { out.append(reinterpret_cast<const char*>(&rec), sizeof rec); };
  add(s.Players[p]);
  add(s.StatLines[1][p]);
  add(s.StatLines[2][p]);
  add(s.PlayerExtras[p]);
  add(s.PlayerRatings[p]);
  add(s.PlayerUsage[p]);
  return out + s.PlayerNicknames[p] + "|" + s.PlayerLastName[p] + "|" + s.PlayerFirstName[p];
}

// Boxes every check accepts for any position, typed before each case's own boxes.
const Boxes kValid = {{"StCoverageText", "1"}, {"SHORTTEXT", "5"}, {"BREAKTEXT", "5"}, {"STYLETEXT", "B"},
                      {"KOAVTEXT", "55"},      {"BKRTEXT", "1"},   {"BKPTEXT", "1"}};

// ---- loading -------------------------------------------------------------------------------------

TEST(ModifyPlayerLoad, BoxesShowTheRecordsAsStored) {
  // Set changes the records before the form reads them. StatType picks the statistics line, 1 for
  // real life and 2 for the replay. Expected lists just the boxes a case is about; the others are
  // not compared.
  struct Case {
    const char* Name;
    int Slot;
    std::function<void(World&, Side&, int)> Set;
    int StatType;
    Boxes Expected;
  };
  const std::vector<Case> cases = {
      {"kickoff below 40 shows 40", kKicker, [](World&, Side& s, int p) { s.Players[p].KickoffDistance = 25; }, 1,
       {{"KOAVTEXT", "40"}}},
      {"kickoff 62 as stored", kKicker, [](World&, Side& s, int p) { s.Players[p].KickoffDistance = 62; }, 1,
       {{"KOAVTEXT", "62"}}},
      {"durability plus", kQB,
       [](World&, Side& s, int p) {
         // The box joins two fields: the number and a sign taken from the usage class. With
         // durability 7, class e shows 7+, class c shows 7- and class d shows a bare 7. Saving
         // splits the text back the same way.
         s.PlayerRatings[p].Durability = 7;
         s.PlayerRatings[p].UsageClass = 'e';
       },
       1, {{"DURABILITYTEXT", "7+"}}},
      {"durability minus", kQB,
       [](World&, Side& s, int p) {
         s.PlayerRatings[p].Durability = 7;
         s.PlayerRatings[p].UsageClass = 'c';
       },
       1, {{"DURABILITYTEXT", "7-"}}},
      {"durability plain", kQB,
       [](World&, Side& s, int p) {
         s.PlayerRatings[p].Durability = 7;
         s.PlayerRatings[p].UsageClass = 'd';
       },
       1, {{"DURABILITYTEXT", "7"}}},
      {"starts of a defender only in Def", kLB,
       [](World&, Side& s, int p) {
         // There is one real-life starts count for both sides of the ball, so the positions decide
         // where it appears. With no offensive position the 9 goes to the defensive box alone.
         // Plays have separate counts, and the offensive 0 shows as an empty box.
         s.Players[p].OffPosition = "";
         s.Players[p].RealGamesStarted = 9;
         s.PlayerUsage[p].RealOffensivePlays = 0;
         s.PlayerUsage[p].RealDefensivePlays = 640;
       },
       1, {{"StartsOffText", ""}, {"StartsDefText", "9"}, {"PlaysOffText", ""}, {"PlaysDefText", "640"}}},
      {"starts of a two-way player in both", kLB,
       [](World&, Side& s, int p) {
         // With a position on both sides, the single count of 9 appears in both boxes. This is why
         // saving has to choose between the two boxes again.
         s.Players[p].OffPosition = "TE";
         s.Players[p].RealGamesStarted = 9;
       },
       1, {{"StartsOffText", "9"}, {"StartsDefText", "9"}}},
      {"replay starts and plays", kLB,
       [](World&, Side& s, int p) {
         // The replay keeps offensive and defensive starts apart, at index 2 of each array, so
         // here the boxes follow the counts and not the positions. The zeros show as empty boxes.
         s.PlayerRatings[p].OffensiveStarts[2] = 0;
         s.PlayerRatings[p].DefensiveStarts[2] = 4;
         s.PlayerRatings[p].OffensiveSnaps[2] = 0;
         s.PlayerRatings[p].DefensiveSnaps[2] = 233;
       },
       2, {{"StartsOffText", ""}, {"StartsDefText", "4"}, {"PlaysOffText", ""}, {"PlaysDefText", "233"}}},
      {"zero statistics empty but RAC and forced fumbles", kGuard,
       [](World&, Side& s, int p) { std::memset(static_cast<void*>(&s.StatLines[1][p]), 0, sizeof(StatLine)); }, 1,
       {{"GText", ""}, {"RNATTEXT", ""}, {"CANOTEXT", ""}, {"CARACTEXT", "0"}, {"FFText", "0"}, {"FMNOTEXT", ""}}},
      {"negative yards shown", kRB,
       [](World&, Side& s, int p) {
         // A negative total is a real value and must not be treated like zero, which would leave
         // the box empty.
         s.StatLines[1][p].RushYards = -12;
         s.StatLines[1][p].Games = 16;
       },
       1, {{"RNYDTEXT", "-12"}, {"GText", "16"}}},
      {"salary from the master record", kQB,
       [](World& w, Side& s, int p) {
         // The two salary fields get different amounts so that reading the wrong one fails.
         // Setting 0 must show 1250 from the player record, and the next case, with setting 1,
         // must show 4400000 from the usage record.
         w.league.LeagueRules.SalaryValueDisplay = 0;
         s.Players[p].Salary = 1250;
         s.PlayerUsage[p].PlayerValue = 4400000;
       },
       1, {{"SalaryText", "1250"}}},
      {"salary value from the usage record", kQB,
       [](World& w, Side& s, int p) {
         w.league.LeagueRules.SalaryValueDisplay = 1;
         s.Players[p].Salary = 1250;
         s.PlayerUsage[p].PlayerValue = 4400000;
       },
       1, {{"SalaryText", "4400000"}}},
      {"names, blank penalty, positions", kQB,
       [](World& w, Side& s, int p) {
         // The full and short names appear without the padding of their fixed-width fields. The
         // nickname and college lose the blanks around them, while an empty penalty rating is
         // shown as a single blank.
         s.Players[p].FullName = "Smith,John";
         s.Players[p].ShortName = "Smith";
         s.Players[p].PenaltyRating = "";
         s.PlayerNicknames[p] = "  Gunner ";
         s.PlayerUsage[p].College = " State ";
         s.Players[p].OffPosition = "QB";
         w.league.LeagueRules.SalaryValueDisplay = 0;
       },
       1,
       {{"FTEXT", "Smith,John"},
        {"STEXT", "Smith"},
        {"PenaltyText", " "},
        {"NicknameText", "Gunner"},
        {"CollegeText", "State"},
        {"POText", "QB"}}},
  };
  // Each case gets its own world, so a record changed by one case cannot reach the next.
  for (const Case& c : cases) {
    RosterWorld world;
    Side& s = world->sides[1];
    c.Set(*world, s, c.Slot);
    ModifyPlayerForm form(*world);
    world->windows.SelectedPlayer = c.Slot;
    // Has to be set before LoadStats, which reads it to choose the line. That is why these cases
    // build the form by hand and do not use Editor, whose constructor has already loaded the
    // real-life line.
    form.ModifyStatType = c.StatType;
    form.LoadStats();
    EXPECT_EQ(form.ModifyPlayerLoaded, "Y") << c.Name;
    // The load also publishes the chosen line in the shared scratch area, so the form and the
    // world must agree on it.
    EXPECT_EQ(world->scratch.StatLineMode, c.StatType) << c.Name;
    for (const auto& [box, text] : c.Expected) EXPECT_EQ(form.Text(box), text) << c.Name << " " << box;
  }
}

// Switching lines reloads every box checked here from the records, not just the statistics. The
// typed nickname is lost as well, although it does not belong to either line.
TEST(ModifyPlayerLoad, ChoosingTheReplayLineDropsTypedChanges) {
  RosterWorld world;
  world->sides[1].PlayerNicknames[kQB] = "Gunner";
  Editor e(world, kQB);
  e.Type({{"NicknameText", "Typed"}, {"RNATTEXT", "999"}});
  e.form.Option2_Click();
  EXPECT_EQ(e.form.Text("NicknameText"), "Gunner");
  EXPECT_EQ(e.form.ModifyStatType, 2);
  EXPECT_EQ(world->scratch.StatLineMode, 2);
  // The expected text is worked out from the record because a count of zero shows as an empty box,
  // not as 0.
  const int replayRushes = world->sides[1].StatLines[2][kQB].RushAttempts;
  EXPECT_EQ(e.form.Text("RNATTEXT"), replayRushes == 0 ? std::string() : std::to_string(replayRushes));
}

TEST(ModifyPlayerLoad, TheHiddenProjectionToolWidensTheWindow) {
  RosterWorld world;
  Editor e(world, kQB);
  // The button is parked far off screen, so the test calls its handler directly.
  EXPECT_EQ(e.form.ProjectionToolCommand.Left, -9999);
  EXPECT_EQ(e.form.ProjectionToolCommand.Top, -9999);
  EXPECT_EQ(e.form.ProjectionFrame.Left, 11025);
  e.form.ProjectionToolCommand_Click();
  // A click multiplies the current width and does not switch between two sizes: 10530 becomes
  // 14215.5, and the second click makes that 19190.925.
  EXPECT_DOUBLE_EQ(e.form.Width, 10530 * 1.35);
  e.form.ProjectionToolCommand_Click();
  EXPECT_DOUBLE_EQ(e.form.Width, 10530 * 1.35 * 1.35);
}

// ---- checks ------------------------------------------------------------------------------------

TEST(ModifyPlayerChecks, MessagesAndCorrections) {
  // Message is what a refused save reports, and Corrected is what the checks themselves put into
  // boxes. The two are independent: a case can have either, both or neither.
  struct Case {
    const char* Name;
    int Slot;
    Boxes Typed;
    const char* Message;  // "" when the save passes
    Boxes Corrected;      // boxes as the window shows them afterwards
  };
  // Each limit is tried at or just beyond its edge. For passing, interceptions may not exceed
  // attempts minus completions: with 10 attempts and 6 completions, 4 pass and 5 fail. Touchdowns
  // may not exceed completions, so 7 fails and 6 passes. Positions are compared untrimmed, so "
  // QB" is no quarterback; the save is refused and the run block of 1 from kValid turns to 0. When
  // several checks fail, the last one's message remains, as the missing full name shows over the
  // bad position.
  const std::vector<Case> cases = {
      {"coverage 4", kQB, {{"StCoverageText", "4"}}, "Invalid ST Coverage Rating", {}},
      {"coverage -1", kQB, {{"StCoverageText", "-1"}}, "Invalid ST Coverage Rating", {}},
      {"completions above attempts", kQB, {{"PAATTEXT", "10"}, {"PACMTEXT", "11"}, {"PAINTEXT", ""}, {"PATDTEXT", ""}},
       "Invalid passing stats", {}},
      {"interceptions above incompletions", kQB,
       {{"PAATTEXT", "10"}, {"PACMTEXT", "6"}, {"PAINTEXT", "5"}, {"PATDTEXT", ""}}, "Invalid passing stats", {}},
      {"touchdowns above completions", kQB, {{"PAATTEXT", "10"}, {"PACMTEXT", "6"}, {"PAINTEXT", "4"}, {"PATDTEXT", "7"}},
       "Invalid passing stats", {}},
      {"passing at its bounds", kQB, {{"PAATTEXT", "10"}, {"PACMTEXT", "6"}, {"PAINTEXT", "4"}, {"PATDTEXT", "6"}}, "", {}},
      {"short yardage 0", kRB, {{"SHORTTEXT", "0"}}, "Short yardage rating must be 1-10", {}},
      {"short yardage 11", kRB, {{"SHORTTEXT", "11"}}, "Short yardage rating must be 1-10", {}},
      {"breakaway 11", kRB, {{"BREAKTEXT", "11"}}, "Breakaway rating must be 1-10", {}},
      {"style E refused here", kRB, {{"STYLETEXT", "E"}}, "Rushing style must be B,O,I, or Q", {}},
      {"style lower case", kRB, {{"STYLETEXT", "b"}}, "Rushing style must be B,O,I, or Q", {}},
      {"kickoff 39", kKicker, {{"KOAVTEXT", "39"}}, "Kickoff distance must be 40-75", {}},
      {"kickoff 76", kKicker, {{"KOAVTEXT", "76"}}, "Kickoff distance must be 40-75", {}},
      {"kickoff 75", kKicker, {{"KOAVTEXT", "75"}}, "", {}},
      {"lineman run block 12", kGuard, {{"BKRTEXT", "12"}}, "Lineman must have a run block rating from 0-11", {}},
      {"lineman pass block 12", kGuard, {{"BKPTEXT", "12"}}, "Lineman must have a pass block rating from 0-11", {}},
      {"quarterback run block 3", kQB, {{"BKRTEXT", "3"}}, "QB's must have a run block rating from 0-2", {}},
      {"running back run block 8", kRB, {{"BKRTEXT", "8"}}, "Running Backs must have a run block rating from 0-7", {}},
      {"running back pass block 6", kRB, {{"BKPTEXT", "6"}}, "Running Backs must have a pass block rating from 1-5", {}},
      {"running back pass block 0 passes", kRB, {{"BKPTEXT", "0"}}, "", {}},
      {"tight end run block 0", kTE, {{"BKRTEXT", "0"}}, "Tight Ends must have run block ratings from 1-7", {}},
      {"tight end pass block 8", kTE, {{"BKPTEXT", "8"}}, "Tight Ends must have a pass block rating from 1-7", {}},
      {"tight end pass block 0 passes", kTE, {{"BKRTEXT", "3"}, {"BKPTEXT", "0"}}, "", {}},
      {"receiver run block 2", kWR, {{"BKRTEXT", "2"}}, "Receivers must have run block ratings from 0-1", {}},
      {"receiver pass block 4 becomes 0", kWR, {{"BKRTEXT", "1"}, {"BKPTEXT", "4"}}, "", {{"BKPTEXT", "0"}}},
      {"kicker run block 5 becomes 0", kKicker, {{"BKRTEXT", "5"}, {"BKPTEXT", "3"}}, "",
       {{"BKRTEXT", "0"}, {"BKPTEXT", "0"}}},
      {"negative ratings become 0", kRB,
       {{"BKRTEXT", "-2"}, {"BKPTEXT", "-1"}, {"DFRNTEXT", "-3"}, {"RecRateText", "-1"}}, "",
       {{"BKRTEXT", "0"}, {"BKPTEXT", "0"}, {"DFRNTEXT", "0"}, {"RecRateText", "0"}}},
      {"defensive end pass defence becomes 0", kDE, {{"DFPSTEXT", "5"}}, "", {{"DFPSTEXT", "0"}}},
      {"leading blank makes a position invalid", kQB, {{"POText", " QB"}}, "Invalid Offensive Position",
       {{"BKRTEXT", "0"}}},
      {"lower case position invalid", kLB, {{"PDText", "lb"}}, "Invalid Defensive Position", {}},
      {"special position invalid", kKicker, {{"PSText", "KK"}}, "Invalid Special Teams Position", {}},
      {"no position at all", kKicker, {{"POText", ""}, {"PDText", ""}, {"PSText", "  "}},
       "Every Player Must Have At Least One Position", {}},
      {"no short name", kQB, {{"STEXT", "   "}}, "A Short Name Must Be Entered", {}},
      {"empty salary becomes 100", kQB, {{"SalaryText", " "}}, "", {{"SalaryText", "100"}}},
      {"the last failing check's message", kQB, {{"FTEXT", ""}, {"POText", "XX"}}, "A Full Name Must Be Entered", {}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    // Set before the editor loads, so the salary box is tied to the player record's Salary in
    // every case.
    world->league.LeagueRules.SalaryValueDisplay = 0;
    Editor e(world, c.Slot);
    // A valid starting point: every check's box within its range for the position.
    e.Type(kValid);
    // A full copy of the side, taken after the valid values are typed. Typing touches boxes only,
    // so this is still the state the editor loaded.
    const Side before = world->sides[1];
    // Typed second so that the case's values replace the valid ones. Whatever message appears then
    // comes from the boxes under test.
    e.Type(c.Typed);
    e.form.Command2_Click();
    EXPECT_EQ(e.form.LastMessage, c.Message) << c.Name;
    // An empty Message means the save should pass. A passing save closes the window; a refused one
    // leaves it open for correction.
    EXPECT_EQ(e.form.Visible, *c.Message != '\0') << c.Name;
    if (*c.Message != '\0') {
      // Stops here if nothing was shown, because calling back on an empty list is undefined. An
      // ASSERT leaves the whole test, so the remaining cases would not run either.
      ASSERT_FALSE(world.Prompter.Shown().empty()) << c.Name;
      EXPECT_EQ(world.Prompter.Shown().back().Text, c.Message) << c.Name;
      EXPECT_EQ(world.Prompter.Shown().back().Title, "Data entry error!") << c.Name;
      // A refused save must be all or nothing: one bad box keeps the good ones from being written
      // too.
      EXPECT_EQ(Bytes(world->sides[1], c.Slot), Bytes(before, c.Slot)) << c.Name;
      EXPECT_EQ(e.form.ModifyPlayerLoaded, "Y") << c.Name;
    } else {
      // The loaded flag drops to N when the editor closes after a save, and stays Y while it is
      // still open on the player.
      EXPECT_EQ(e.form.ModifyPlayerLoaded, "N") << c.Name;
    }
    // Corrections are compared after a refusal as well as after a pass, since the checks change
    // boxes before the outcome is known. The form object outlives its window, so the boxes can
    // still be read once it is closed.
    for (const auto& [box, text] : c.Corrected) EXPECT_EQ(e.form.Text(box), text) << c.Name << " " << box;
  }
}

// ---- saving ------------------------------------------------------------------------------------

TEST(ModifyPlayerSave, WhatTheBoxesWrite) {
  // Unlike the table of checks, these cases must all save without a message. Check then reads the
  // records, because the stored value often differs from the typed one.
  struct Case {
    const char* Name;
    int Slot;
    int SalaryDisplay;
    Boxes Typed;
    std::function<void(const World&, const Side&, int)> Check;
  };
  // Values out of range are handled field by field, so the cases pin each rule down. Salary 50000
  // stores 0, an empty salary stores 100, and 2500.5 stores 2500 because halves go to the even
  // number. Real-life starts of 12 and 14 store the larger, 14, while 120 counts as nothing and
  // leaves 0. Offensive plays of 2000 are beyond the limit, but 1999 defensive plays are kept.
  const std::vector<Case> cases = {
      {"durability with minus", kQB, 0, {{"DURABILITYTEXT", " 6- "}},
       [](const World&, const Side& s, int p) {
         // The blanks around " 6- " are dropped, then the sign is split off. The number 6 is
         // stored as typed and again on the five-step scale as 3, and the minus becomes usage
         // class c.
         EXPECT_EQ(s.PlayerRatings[p].Durability, 6);
         EXPECT_EQ(s.Players[p].DurabilityScale5, 3);
         EXPECT_EQ(s.PlayerRatings[p].UsageClass, 'c');
       }},
      {"durability with plus, rating 10", kQB, 0, {{"DURABILITYTEXT", "10+"}},
       [](const World&, const Side& s, int p) {
         EXPECT_EQ(s.PlayerRatings[p].Durability, 10);
         EXPECT_EQ(s.Players[p].DurabilityScale5, 5);
         EXPECT_EQ(s.PlayerRatings[p].UsageClass, 'e');
       }},
      {"breakaway 4, short yardage 9", kRB, 0, {{"BREAKTEXT", "4"}, {"SHORTTEXT", "9"}},
       [](const World&, const Side& s, int p) {
         // Both ratings are stored twice, on the ten-step and the five-step scale. Halves go up: 4
         // gives 2, and 9 gives 4.5 and so 5. Rounding half to even, as salary does, would give 4
         // here.
         EXPECT_EQ(s.PlayerRatings[p].Breakaway, 4);
         EXPECT_EQ(s.Players[p].BreakawayScale5, 2);
         EXPECT_EQ(s.PlayerRatings[p].ShortYardage, 9);
         EXPECT_EQ(s.Players[p].ShortYardageScale5, 5);
       }},
      {"real starts: the larger", kLB, 0, {{"StartsOffText", "12"}, {"StartsDefText", "14"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].RealGamesStarted, 14); }},
      {"real starts out of range give 0", kLB, 0, {{"StartsOffText", "120"}, {"StartsDefText", ""}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].RealGamesStarted, 0); }},
      {"real plays within 0..1999", kLB, 0, {{"PlaysOffText", "2000"}, {"PlaysDefText", "1999"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerUsage[p].RealDefensivePlays, 1999); }},
      {"salary above 32000 stores 0", kQB, 0, {{"SalaryText", "50000"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].Salary, 0); }},
      {"salary rounded half to even", kQB, 0, {{"SalaryText", "2500.5"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].Salary, 2500); }},
      {"empty salary stores 100", kQB, 0, {{"SalaryText", ""}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].Salary, 100); }},
      {"salary value with setting 1", kQB, 1, {{"SalaryText", "750000"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerUsage[p].PlayerValue, 750000); }},
      {"defensive end pass defence 0", kDE, 0, {{"DFRNTEXT", "7"}, {"DFPSTEXT", "5"}, {"DFRHTEXT", "6"}},
       [](const World&, const Side& s, int p) {
         // The pass defence typed for a defensive end is dropped, and both copies must agree: the
         // one in the extras and the base value in the player record.
         EXPECT_EQ(s.PlayerExtras[p].PassDefense, 0);
         EXPECT_EQ(s.Players[p].BasePassDefense, 0);
       }},
      {"linebacker pass defence lowered to 3", kLB, 0, {{"PDText", "OLB"}, {"DFPSTEXT", "8"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].PassDefense, 3); }},
      {"inside linebacker too", kLB, 0, {{"PDText", "ILB"}, {"DFPSTEXT", "8"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].PassDefense, 3); }},
      {"DE-LB keeps 8", kLB, 0, {{"PDText", "DE-LB"}, {"DFPSTEXT", "8"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].PassDefense, 8); }},
      {"overall defence 11", kLB, 0, {{"DFRNTEXT", "8"}, {"DFPSTEXT", "2"}, {"DFRHTEXT", "10"}},
       [](const World&, const Side& s, int p) {
         // The overall rating has no box in these cases; it is worked out while saving. It is not
         // a plain sum, since 8, 2 and 10 give 11. It is also raised to the pass defence when that
         // is higher, so 0, 9 and 0 give 9 in the next case.
         EXPECT_EQ(s.PlayerExtras[p].TotalDefense, 11);
         EXPECT_EQ(s.Players[p].BaseRunDefense, 8);
         EXPECT_EQ(s.Players[p].BasePassDefense, 2);
         EXPECT_EQ(s.Players[p].BasePassRush, 10);
       }},
      {"overall defence raised to pass defence", kSafety, 0, {{"DFRNTEXT", "0"}, {"DFPSTEXT", "9"}, {"DFRHTEXT", "0"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].TotalDefense, 9); }},
      {"no defensive position clears defence", kRB, 0,
       {{"PDText", ""}, {"DFRNTEXT", "5"}, {"DFPSTEXT", "5"}, {"DFRHTEXT", "5"}},
       [](const World&, const Side& s, int p) {
         // The defensive position decides whether the defence boxes count at all. With it empty,
         // the three typed fives are stored as 0 and the overall rating follows.
         EXPECT_EQ(s.PlayerExtras[p].RunDefense, 0);
         EXPECT_EQ(s.PlayerExtras[p].PassDefense, 0);
         EXPECT_EQ(s.PlayerExtras[p].PassRush, 0);
         EXPECT_EQ(s.PlayerExtras[p].TotalDefense, 0);
         EXPECT_EQ(s.Players[p].BaseRunDefense, 0);
       }},
      {"wide receiver pass block saved 0", kWR, 0, {{"BKRTEXT", "1"}, {"BKPTEXT", "4"}},
       [](const World&, const Side& s, int p) {
         // The box correction also reaches both stored copies, while the run block of 1, allowed
         // for a receiver, is kept.
         EXPECT_EQ(s.PlayerExtras[p].PassBlock, 0);
         EXPECT_EQ(s.Players[p].BasePassBlock, 0);
         EXPECT_EQ(s.PlayerExtras[p].RunBlock, 1);
       }},
      {"running back negative pass block saved 0", kRB, 0, {{"BKPTEXT", "-3"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].PassBlock, 0); }},
      {"blank after the comma kept", kQB, 0, {{"FTEXT", "Smith, John"}},
       [](const World&, const Side& s, int p) {
         // The full name is split at its first comma and nothing is trimmed, so the blank stays at
         // the front of the first name. Raw shows the stored field with its padding, where the
         // comma and blank are kept as typed.
         EXPECT_EQ(s.PlayerLastName[p], "Smith");
         EXPECT_EQ(s.PlayerFirstName[p], " John");
         EXPECT_EQ(s.Players[p].FullName.Raw(), "Smith, John         ");
       }},
      {"no comma: all last name", kQB, 0, {{"FTEXT", "Pele"}},
       [](const World&, const Side& s, int p) {
         // Without a comma there is nothing to split, so the first name must come out empty rather
         // than keep the earlier player name.
         EXPECT_EQ(s.PlayerLastName[p], "Pele");
         EXPECT_EQ(s.PlayerFirstName[p], "");
       }},
      {"second comma dropped", kQB, 0, {{"FTEXT", "Smith,John,Jr"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.PlayerFirstName[p], "JohnJr"); }},
      {"display name from the short name", kQB, 0, {{"STEXT", "Smithers"}},
       [](const World&, const Side& s, int p) {
         // The display name is a second copy of the short name, padded with blanks to the same ten
         // characters. Smithers has eight letters, so two blanks follow.
         EXPECT_EQ(s.PlayerDisplayName[p], "Smithers  ");
         EXPECT_EQ(s.Players[p].ShortName.Raw(), "Smithers  ");
       }},
      {"injury with blank mark gets q", kQB, 0, {{"CurrentInjury", "2"}},
       [](const World&, const Side& s, int p) {
         // A player with injury games needs a letter for the injury report. The setup below leaves
         // it blank, so the save fills in q; a letter already there is left alone, as a later test
         // shows.
         EXPECT_EQ(s.Players[p].InjuryGames, 2);
         EXPECT_EQ(s.PlayerRatings[p].InjuryReportLetter.Get(), "q");
       }},
      {"negative injury ignored", kQB, 0, {{"CurrentInjury", "-1"}},
       [](const World&, const Side& s, int p) { EXPECT_EQ(s.Players[p].InjuryGames, 0); }},
      {"receiving 14 ignored, draft 100 ignored, age 100 ignored", kWR, 0,
       {{"RecRateText", "14"}, {"DraftRoundText", "100"}, {"AGEText", "100"}, {"BKRTEXT", "1"}},
       [](const World&, const Side& s, int p) {
         // Values out of range are skipped, not cut to the limit: 14, 100 and 100 leave the 4, 2
         // and 27 set up below. The next case shows that 13, 99 and 99 are still accepted.
         EXPECT_EQ(s.PlayerExtras[p].Receiving, 4);
         EXPECT_EQ(s.PlayerUsage[p].DraftRound, 2);
         EXPECT_EQ(s.Players[p].Age, 27);
       }},
      {"receiving 13, draft 99, age 99", kWR, 0,
       {{"RecRateText", "13"}, {"DraftRoundText", "99"}, {"AGEText", "99"}, {"BKRTEXT", "1"}},
       [](const World&, const Side& s, int p) {
         EXPECT_EQ(s.PlayerExtras[p].Receiving, 13);
         EXPECT_EQ(s.PlayerUsage[p].DraftRound, 99);
         EXPECT_EQ(s.Players[p].Age, 99);
       }},
      {"statistics into the real-life line", kRB, 0,
       {{"RNATTEXT", "250"}, {"RNYDTEXT", "-5"}, {"FFText", "2"}, {"PTYDALTEXT", "40000"}, {"GText", "15"}},
       [](const World&, const Side& s, int p) {
         const StatLine& st = s.StatLines[1][p];
         EXPECT_EQ(st.RushAttempts, 250);
         EXPECT_EQ(st.RushYards, -5);
         EXPECT_EQ(st.ForcedFumbles, 2);
         // A total too large for the field stops at 32767, the largest signed 16-bit value, so
         // 40000 does not wrap round to a negative number.
         EXPECT_EQ(st.PuntReturnYardsAllowed, 32767);
         EXPECT_EQ(st.Games, 15);
       }},
      {"nickname, college, contract trimmed", kQB, 0,
       {{"NicknameText", "  The Arm  "}, {"CollegeText", " Tech "}, {"ContractText", " 3Y "}, {"OriginalTeamText", " ABC "}},
       [](const World&, const Side& s, int p) {
         EXPECT_EQ(s.PlayerNicknames[p], "The Arm");
         // Only the start of this longer field is compared. The T in first place shows the leading
         // blank is gone, and the blank after Tech is padding.
         EXPECT_EQ(s.PlayerUsage[p].College.Raw().substr(0, 5), "Tech ");
         EXPECT_EQ(s.PlayerExtras[p].Contract.Raw(), "3Y    ");
         EXPECT_EQ(s.PlayerExtras[p].OriginalTeam.Raw(), "ABC");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    // Set before the editor is built, so loading and saving treat the salary box the same way.
    world->league.LeagueRules.SalaryValueDisplay = static_cast<std::uint8_t>(c.SalaryDisplay);
    Side& s = world->sides[1];
    // Known starting values for the cases where a typed value is ignored. Without them, a kept
    // value could not be told from one that was written.
    s.Players[kWR].Age = 27;
    s.PlayerExtras[kWR].Receiving = 4;
    s.PlayerUsage[kWR].DraftRound = 2;
    // No injury and no letter to begin with, so the case with 2 games must produce q, and the case
    // with -1 must leave 0.
    s.Players[kQB].InjuryGames = 0;
    s.PlayerRatings[kQB].InjuryReportLetter = "";
    Editor e(world, c.Slot);
    e.Type(kValid);
    e.Type(c.Typed);
    e.form.Command2_Click();
    // Check would only read unsaved records if the save was refused, so the test stops here with
    // the message.
    ASSERT_EQ(e.form.LastMessage, "") << c.Name;
    EXPECT_FALSE(e.form.Visible) << c.Name;
    c.Check(*world, s, c.Slot);
  }
}

// Covers two exceptions to the usual save. A letter already in the injury report is not replaced
// by q. A bad penalty rating keeps the old + and brings up a message, yet the rest, such as
// uniform number 12, is written and the window closes.
TEST(ModifyPlayerSave, AnExistingInjuryMarkStaysAndABadPenaltyIsToldButSaved) {
  RosterWorld world;
  Side& s = world->sides[1];
  s.Players[kQB].PenaltyRating = "+";
  s.PlayerRatings[kQB].InjuryReportLetter = "D";
  Editor e(world, kQB);
  e.Type({{"StCoverageText", "1"}, {"STYLETEXT", "Q"}, {"KOAVTEXT", "55"}, {"SHORTTEXT", "2"}, {"BREAKTEXT", "2"}});
  e.Type({{"CurrentInjury", "3"}, {"PenaltyText", "x"}, {"UniformText", "12"}});
  e.form.Command2_Click();
  EXPECT_EQ(s.PlayerRatings[kQB].InjuryReportLetter.Get(), "D");
  EXPECT_EQ(s.Players[kQB].PenaltyRating.Get(), "+");
  EXPECT_EQ(s.Players[kQB].UniformNumber, 12);
  // Exactly one message, under its own title. A refused save would have used the title of the data
  // entry checks and left the window open.
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "Invalid Penalty Rating. Must be +, - or blank");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "Invalid Rating!");
  EXPECT_FALSE(e.form.Visible);
}

TEST(ModifyPlayerSave, TheReplayLineAndTheReplayStarts) {
  RosterWorld world;
  Side& s = world->sides[1];
  // A copy and not a reference, since it must hold the line as it was before the save.
  const StatLine realBefore = s.StatLines[1][kLB];
  Editor e(world, kLB);
  // Comes before any typing, because choosing the replay line reloads the boxes and would wipe out
  // typed values.
  e.form.Option2_Click();
  e.Type(kValid);
  e.Type({{"TKTEXT", "77"}, {"StartsOffText", "3"}, {"StartsDefText", "11"}, {"PlaysDefText", "612"}});
  e.form.Command2_Click();
  EXPECT_EQ(s.StatLines[2][kLB].Tackles, 77);
  // In the replay both starts boxes are stored, 3 and 11. The real-life line would keep just the
  // larger of the two.
  EXPECT_EQ(s.PlayerRatings[kLB].OffensiveStarts[2], 3);
  EXPECT_EQ(s.PlayerRatings[kLB].DefensiveStarts[2], 11);
  EXPECT_EQ(s.PlayerRatings[kLB].DefensiveSnaps[2], 612);
  // The whole real-life line is compared, so a statistic written to the wrong line is caught
  // whichever field it lands in.
  EXPECT_EQ(std::memcmp(&s.StatLines[1][kLB], &realBefore, sizeof(StatLine)), 0);
}

// A new player in the lowest slot that holds no player of the team.
TEST(ModifyPlayerSave, CreatedPlayerTakesTheFirstFreeSlot) {
  RosterWorld world;
  Side& s = world->sides[1];
  s.Players[4].PlayerTeam = 255;  // released earlier; his slot is free for the team
  // Leftovers of the released player. Each is set to something other than 0 so that the checks at
  // the end prove the slot is cleared, and the new player does not inherit lineup places, duties
  // or usage.
  s.PlayerExtras[4].OffenseSlots[3] = 7;
  s.PlayerExtras[4].DefenseSlots[15] = 2;
  s.PlayerExtras[4].Formation13Slot = 5;
  s.Players[4].CanHold = 1;
  s.Players[4].IsPunter = 1;
  s.PlayerUsage[4].UsageListMarker = 65;
  s.PlayerUsage[4].OffensiveUsage[2] = 1;
  ModifyPlayerForm form(*world);
  form.Form_Load();
  world->game.CallingContext = "ADDPLAYER";
  // Fills the boxes with the starting values for a new player, so it must run before the test
  // types its own. The durability, kickoff and salary checked next are among those values and are
  // left as they are for the save.
  form.PrepareNewPlayer();
  EXPECT_EQ(form.Caption, "Create A New Player");
  EXPECT_EQ(form.Text("DURABILITYTEXT"), "5");
  EXPECT_EQ(form.Text("KOAVTEXT"), "55");
  EXPECT_EQ(form.Text("SalaryText"), "100");
  form.Text("FTEXT") = "Newman,Al";
  form.Text("STEXT") = "Newman";
  form.Text("POText") = "WR";
  form.Text("BKRTEXT") = "1";
  form.Text("OriginalTeamText") = "XYZ";
  form.Text("StCoverageText") = "2";
  form.Text("RecRateText") = "9";
  form.Command2_Click();
  ASSERT_EQ(form.LastMessage, "");
  // Slot 4 is chosen because its team number no longer matches this team. The save then works on
  // the index held in the shared scratch area.
  EXPECT_EQ(world->scratch.PlayerIndex, 4);
  const PlayerRecord& p = s.Players[4];
  // Writing the team number is what claims the slot; until then it counts as free.
  EXPECT_EQ(p.PlayerTeam, 1);
  EXPECT_EQ(p.FullName.Get(), "Newman,Al");
  EXPECT_EQ(p.PlayerOption1, 3);
  EXPECT_EQ(p.PlayerOption2, 3);
  EXPECT_EQ(p.PlayerOption3, 3);
  EXPECT_EQ(p.CanHold, 0);
  EXPECT_EQ(p.IsPunter, 0);
  EXPECT_EQ(p.Salary, 100);
  EXPECT_EQ(p.KickoffDistance, 55);
  EXPECT_EQ(s.PlayerExtras[4].OffenseSlots[3], 0);
  EXPECT_EQ(s.PlayerExtras[4].DefenseSlots[15], 0);
  EXPECT_EQ(s.PlayerExtras[4].Formation13Slot, 0);
  EXPECT_EQ(s.PlayerExtras[4].OriginalTeam.Get(), "XYZ");
  EXPECT_EQ(s.PlayerExtras[4].Receiving, 9);
  EXPECT_EQ(s.PlayerUsage[4].SpecialTeamsLevel, 2);
  EXPECT_EQ(s.PlayerUsage[4].UsageListMarker, 0);
  EXPECT_EQ(s.PlayerUsage[4].OffensiveUsage[2], 0);
  EXPECT_EQ(s.PlayerDisplayName[4], "Newman    ");
}

// ---- cancel ------------------------------------------------------------------------------------

TEST(ModifyPlayerCancel, NoKeepsTheWindowYesLeavesTheRecords) {
  // Runs the same cancel twice, since No and Yes must differ in the window alone and never in the
  // records.
  for (const int answer : {MsgNo, MsgYes}) {
    RosterWorld world;
    Editor e(world, kQB);
    const std::string before = Bytes(world->sides[1], kQB);
    e.Type({{"FTEXT", "Changed,Name"}, {"RNATTEXT", "5"}});
    // The answer is queued before the click because the question is asked and answered inside the
    // handler.
    world.Prompter.Expect(answer);
    e.form.Command1_Click();
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Text, "Exit without saving?");
    EXPECT_EQ(world.Prompter.Shown()[0].Title, "Exit without saving?");
    EXPECT_EQ(world->scratch.MsgAnswer, answer);
    EXPECT_EQ(e.form.Visible, answer == MsgNo);
    EXPECT_EQ(e.form.ModifyPlayerLoaded, answer == MsgNo ? "Y" : "N");
    // The typed text stays in the box with either answer. After No the user can go on editing, and
    // after Yes it is simply not saved.
    EXPECT_EQ(e.form.Text("FTEXT"), "Changed,Name");
    EXPECT_EQ(Bytes(world->sides[1], kQB), before);
  }
}

// ---- projection steppers -----------------------------------------------------------------------

TEST(ModifyPlayerSteppers, ScaledBoxesByCategory) {
  // Index is the category whose buttons are pressed and Add chooses plus or minus. After lists
  // just the boxes to compare.
  struct Case {
    const char* Name;
    int Index;
    bool Add;
    Boxes Before;
    std::vector<double> Draws;  // the uniform draws, in box order, then the fumbles'
    Boxes After;
  };
  const Boxes noTouches = {{"RNATTEXT", ""}, {"PASKTEXT", ""}, {"CANOTEXT", ""}, {"PRNOTEXT", ""}, {"KRNOTEXT", ""}};
  auto with = [&noTouches](Boxes b) {
    // emplace does not replace a key that is already there, so a case's own count wins and the
    // counts it leaves out are added as empty. Fumbles depend on these touches, which is why they
    // are always given.
    for (const auto& [k, v] : noTouches) b.emplace(k, v);
    return b;
  };
  // Plus scales by 1.1 and minus by 0.9. A count then gains its draw before it is rounded down: 7
  // touchdowns become 7.7, so a draw of 0.29 gives 7.99 and stays 7, while 0.30 reaches 8. Rushing
  // yards take no draw, so 3 yards at 0.9 are 2.7 and become 2. Rounding down also makes -8 stuff
  // yards -9, from -8.8. The longest catch of 45 is not scaled.
  const std::vector<Case> cases = {
      {"rushing plus, touchdowns stay", 0, true,
       with({{"RNATTEXT", "200"}, {"RNYDTEXT", "900"}, {"RNTDTEXT", "7"}, {"FMNOTEXT", "4"}}), {0.99, 0.29, 0.60},
       {{"RNATTEXT", "220"}, {"RNYDTEXT", "990"}, {"RNTDTEXT", "7"}, {"FMNOTEXT", "4"}}},
      {"rushing plus, touchdowns and fumbles up", 0, true,
       with({{"RNATTEXT", "200"}, {"RNYDTEXT", "900"}, {"RNTDTEXT", "7"}, {"FMNOTEXT", "4"}}), {0.0, 0.30, 0.61},
       {{"RNATTEXT", "220"}, {"RNYDTEXT", "990"}, {"RNTDTEXT", "8"}, {"FMNOTEXT", "5"}}},
      {"rushing minus on one attempt", 0, false, with({{"RNATTEXT", "1"}, {"RNYDTEXT", "3"}, {"RNTDTEXT", ""}}),
       {0.2, 0.5, 0.0}, {{"RNATTEXT", "1"}, {"RNYDTEXT", "2"}, {"RNTDTEXT", "0"}, {"FMNOTEXT", "0"}}},
      {"negative yards grow", 0, true, with({{"RNATTEXT", "10"}, {"RNYDTEXT", "-10"}}), {0.5, 0.5, 0.5},
       {{"RNATTEXT", "11"}, {"RNYDTEXT", "-11"}}},
      {"an empty count becomes 0", 3, true, with({}), {0.9, 0.9, 0.9},
       {{"KRNOTEXT", "0"}, {"KRYDTEXT", "0"}, {"KRTDTEXT", "0"}}},
      {"receiving", 1, true,
       with({{"CANOTEXT", "50"}, {"CAYDTEXT", "600"}, {"CATDTEXT", "5"}, {"CADROPTEXT", "3"}, {"CARACTEXT", "200"},
             {"CALGTEXT", "45"}, {"FMNOTEXT", "1"}}),
       {0.1, 0.5, 0.69, 0.0, 0.2},
       {{"CANOTEXT", "55"}, {"CAYDTEXT", "660"}, {"CATDTEXT", "6"}, {"CADROPTEXT", "3"}, {"CARACTEXT", "220"},
        {"CALGTEXT", "45"}, {"FMNOTEXT", "1"}}},
      {"passing minus", 2, false,
       with({{"PAATTEXT", "400"}, {"PACMTEXT", "250"}, {"PATDTEXT", "20"}, {"PAINTEXT", "10"}, {"PAYDTEXT", "3000"},
             {"PASKTEXT", "30"}, {"FMNOTEXT", "3"}}),
       {0.0, 0.0, 0.0, 0.0, 0.0, 0.99},
       {{"PAATTEXT", "360"}, {"PACMTEXT", "225"}, {"PATDTEXT", "18"}, {"PAINTEXT", "9"}, {"PAYDTEXT", "2700"},
        {"PASKTEXT", "27"}, {"FMNOTEXT", "3"}}},
      {"punt returns", 4, true, with({{"PRNOTEXT", "20"}, {"PRYDTEXT", "200"}, {"PRTDTEXT", "1"}, {"PRFCTEXT", "8"}}),
       {0.0, 0.2, 0.2, 0.0}, {{"PRNOTEXT", "22"}, {"PRYDTEXT", "220"}, {"PRTDTEXT", "1"}, {"PRFCTEXT", "9"}}},
      {"defense keeps the touches", 5, true,
       with({{"TKTEXT", "100"}, {"SKTEXT", "10"}, {"SKYDSTEXT", "-70"}, {"INNOTEXT", "2"}, {"INYDTEXT", "30"},
             {"INTDTEXT", ""}, {"DEFLECTTEXT", "5"}, {"HURRYTEXT", "9"}, {"STUFTEXT", "4"}, {"STUFYDSTEXT", "-8"},
             {"SFTEXT", "1"}, {"FMNOTEXT", ""}}),
       {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.7},
       {{"TKTEXT", "110"}, {"SKTEXT", "11"}, {"SKYDSTEXT", "-77"}, {"INNOTEXT", "2"}, {"INYDTEXT", "33"},
        {"INTDTEXT", "0"}, {"DEFLECTTEXT", "5"}, {"HURRYTEXT", "9"}, {"STUFTEXT", "4"}, {"STUFYDSTEXT", "-9"},
        {"SFTEXT", "1"}, {"FMNOTEXT", "0"}}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    ModifyPlayerForm form(*world);
    ScriptedRandom draws;
    // The order matters: the form takes one value at a time, so a draw out of place would be
    // applied to the wrong box.
    for (double u : c.Draws) draws.Push(u);
    form.Random = &draws;
    for (const auto& [box, text] : c.Before) form.Text(box) = text;
    const std::string before = Bytes(world->sides[1], kRB);
    if (c.Add)
      form.AddCommand_Click(c.Index);
    else
      form.SubtractCommand_Click(c.Index);
    // Every scripted draw must have been used. This catches a box that stops drawing even when its
    // result happens to come out the same.
    EXPECT_EQ(draws.Remaining(), 0u) << c.Name;
    for (const auto& [box, text] : c.After) EXPECT_EQ(form.Text(box), text) << c.Name << " " << box;
    // The steppers change boxes only; nothing reaches the records until the player is saved.
    EXPECT_EQ(Bytes(world->sides[1], kRB), before) << c.Name;
  }
}

// ---- the roster window's commands --------------------------------------------------------------

// The roster window opened on team 1 with its tip already seen and no edition question.
void OpenRoster(RosterWorld& world) {
  world->program.BBsetup.RosterTipShown = 99;
  // Matches the league's stamp to the program's edition year. This and the tip counter must be set
  // before the window opens, since that is when both are looked at.
  world->league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(world->program.EditionYear);
  world.Open();
}

// Team 1 as its files hold it, in a fresh world on the same league folder.
Side FreshTeam(const RosterWorld& world) {
  // A separate world on the same folder sees just what was written to disk. Checking the test's
  // own world would pass even if the team file had never been saved.
  std::unique_ptr<World> fresh = world.League().MakeWorld();
  LoadSetup(*fresh);
  LoadLeague(*fresh);
  LoadSchedule(*fresh);
  // The loader takes its team and side from these shared values, so they are set before the call
  // and after the setup, league and schedule are in.
  fresh->scratch.TeamNumber = 1;
  fresh->scratch.LoopSide = 1;
  fresh->sides[1].SideTeamNumber = 1;
  LoadTeam(*fresh);
  // Returned as a copy, because the fresh world is destroyed when the function ends.
  return fresh->sides[1];
}

TEST(PlayerEditorCommands, ModifiedAndCreatedPlayersReachTheTeamFile) {
  RosterWorld world;
  OpenRoster(world);
  RosterForm& f = *world.Form;
  world->windows.SelectedPlayer = kRB;
  int shown = 0;
  // Stands in for the user at the open window. It runs inside Menu_Click, so by the time that call
  // returns the save and the writing of the team file are done.
  f.ShowModifyPlayer = [&shown](ModifyPlayerForm& form) {
    ++shown;
    EXPECT_TRUE(form.Visible);
    for (const auto& [box, text] : kValid) form.Text(box) = text;
    form.Text("NicknameText") = "Edited";
    form.Text("RNATTEXT") = "321";
    form.Text("BREAKTEXT") = "8";
    form.Command2_Click();
  };
  f.Menu_Click("MODIFYPLAYERMENU");
  // If the window never opened, the later checks would fail for the wrong reason, so the test
  // stops here.
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(world->game.CallingContext, "MODIFYPLAYER");
  EXPECT_EQ(f.ModifyPlayer->Caption, "Modify Player");
  {
    const Side back = FreshTeam(world);
    // Read back from the file, including breakaway 8 with its five-step value 4, which shows that
    // derived fields are stored along with the typed ones.
    EXPECT_EQ(back.StatLines[1][kRB].RushAttempts, 321);
    EXPECT_EQ(back.PlayerRatings[kRB].Breakaway, 8);
    EXPECT_EQ(back.Players[kRB].BreakawayScale5, 4);
    EXPECT_EQ(back.PlayerNicknames[kRB], "Edited");
  }

  f.ShowModifyPlayer = [&shown](ModifyPlayerForm& form) {
    ++shown;
    EXPECT_EQ(form.Caption, "Create A New Player");
    form.Text("FTEXT") = "Rookie,Ray";
    form.Text("STEXT") = "Rookie";
    form.Text("PDText") = "CB";
    form.Text("DFPSTEXT") = "8";
    form.Text("StCoverageText") = "3";
    form.Text("UniformText") = "41";
    form.Command2_Click();
  };
  f.Menu_Click("CREATEPLAYER");
  ASSERT_EQ(shown, 2);
  EXPECT_EQ(world->game.CallingContext, "ADDPLAYER");
  const Side back = FreshTeam(world);
  const int slot = 46;  // the fixture team holds slots 1..45
  EXPECT_EQ(back.Players[slot].PlayerTeam, 1);
  EXPECT_EQ(back.Players[slot].FullName.Get(), "Rookie,Ray");
  EXPECT_EQ(back.Players[slot].DefPosition.Get(), "CB");
  EXPECT_EQ(back.Players[slot].UniformNumber, 41);
  EXPECT_EQ(back.PlayerExtras[slot].PassDefense, 8);
  // With pass defence 8 as the sole defensive rating typed, the overall rating comes out as 8 too.
  EXPECT_EQ(back.PlayerExtras[slot].TotalDefense, 8);
  // The loader sets up the usage settings of a player whose usage marker is cleared, as a
  // created player's is, so the coverage rating is checked in memory.
  EXPECT_EQ(world->sides[1].PlayerUsage[slot].SpecialTeamsLevel, 3);
  // Durability 5 and style O were not typed here; they are starting values of the new player that
  // went through the save to the file.
  EXPECT_EQ(back.PlayerRatings[slot].Durability, 5);
  EXPECT_EQ(back.Players[slot].RushingStyle.Get(), "O");
}

TEST(PlayerEditorCommands, CancelLeavesTheTeamFileAsItWas) {
  RosterWorld world;
  OpenRoster(world);
  RosterForm& f = *world.Form;
  world->windows.SelectedPlayer = kQB;
  // The earlier state is read from the file as well, so both sides of the comparison have been
  // through the loader and differ only if the file changed.
  const std::string before = Bytes(FreshTeam(world), kQB);
  f.ShowModifyPlayer = [&world](ModifyPlayerForm& form) {
    form.Text("FTEXT") = "Other,Name";
    world.Prompter.Expect(MsgYes);
    form.Command1_Click();
  };
  f.Menu_Click("MODIFYPLAYERMENU");
  EXPECT_EQ(Bytes(FreshTeam(world), kQB), before);
  // Cancelling must leave the open roster in memory untouched too, or a later save of the team
  // would carry the dropped edit to the file.
  EXPECT_EQ(Bytes(world->sides[1], kQB), before);
}

TEST(PlayerEditorCommands, Refusals) {
  struct Case {
    const char* Name;
    const char* Item;
    std::function<void(World&)> Set;
    std::vector<std::string> Shown;  // text | title
  };
  const std::vector<Case> cases = {
      {"nothing selected", "MODIFYPLAYERMENU", [](World& w) { w.windows.SelectedPlayer = 0; },
       {"You must first select a player to modify | Modify Player"}},
      {"hiding real statistics", "MODIFYPLAYERMENU",
       [](World& w) {
         w.windows.SelectedPlayer = kQB;
         // A player is selected first, so the refusal can come only from the league setting and
         // not from a missing selection.
         w.league.LeagueRules.HideRealStats = 1;
       },
       {"Not Available When Hiding Stats! | "}},
      {"a full team", "CREATEPLAYER",
       [](World& w) {
         // Gives every slot to team 1, which leaves no free slot for a new player.
         for (int p = 1; p <= kPlayersPerTeam; ++p) w.sides[1].Players[p].PlayerTeam = 1;
       },
       {"This team is full! | 100 players!"}},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    OpenRoster(world);
    RosterForm& f = *world.Form;
    bool opened = false;
    f.ShowModifyPlayer = [&opened](ModifyPlayerForm&) { opened = true; };
    // Applied after the window is open, so the command meets exactly this state.
    c.Set(*world);
    // Messages shown while opening are left out of the count, so only those of the command are
    // compared.
    const std::size_t already = world.Prompter.Shown().size();
    f.Menu_Click(c.Item);
    EXPECT_FALSE(opened) << c.Name;
    std::vector<std::string> shown;
    for (std::size_t k = already; k < world.Prompter.Shown().size(); ++k)
      shown.push_back(world.Prompter.Shown()[k].Text + " | " + world.Prompter.Shown()[k].Title);
    // Compares the whole list, so a second message or a wrong title fails just as a missing
    // message does.
    EXPECT_EQ(shown, c.Shown) << c.Name;
  }
}

}  // namespace
}  // namespace tf
