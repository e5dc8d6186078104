// The roster window's places for a chosen player (lineup slots, special-teams roles, depth
// charts, base formations), its active-roster and lineup commands with their questions and
// refusals, the coach password that guards a locked club, and the lineup page's lists and
// depth charts as text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CoachPassword.h"
#include "game/RosterSide.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::kClub;

// Names a table's cases by their name field.
struct ByName {
  // Works for any case struct with a `name` field. GoogleTest accepts just letters, digits and
  // underscores in these names and wants them unique within a suite, so a new case must follow
  // that.
  template <typename P>
  std::string operator()(const ::testing::TestParamInfo<P>& param) const {
    return param.param.name;
  }
};

// Base of every test here. Members are destroyed in reverse order, so the form goes first, while
// the prompter and the side it was built on still exist.
struct RosterCommands : ::testing::Test {
  test::RosterSide s;
  ScriptedPrompter prompt;
  std::unique_ptr<RosterForm> form;

  // The prompter and the calling context are set before the form is built, so its constructor
  // already sees a roster window outside a game.
  RosterCommands() {
    s->services.Prompt = &prompt;
    s->game.GameInProgress = "N";
    s->game.CallingContext = "ROSTER";
    form = std::make_unique<RosterForm>(*s);
  }
  // The argument order differs from `Add`: the last name comes second here, while `Add` takes the
  // three position codes together. The name is stored in several shapes ("Last,Al", "Last",
  // "A.Last") because the questions and lists quote different ones, and the expected texts show
  // which.
  int Named(int p, const std::string& off, const std::string& last, const std::string& def = "",
            const std::string& st = "") {
    s.Add(p, off, def, st);
    s.player(p).FullName = last + ",Al";
    s.player(p).ShortName = last;
    s.side().PlayerLastName[p] = last;
    s.side().PlayerFirstName[p] = "Al";
    s.side().PlayerDisplayName[p] = "A." + last;
    return p;
  }
  // Slot 0 stands for no chosen player.
  void Choose(int p) { s->windows.SelectedPlayer = p; }
  // Joins each text and title as "text | title", for everything shown since the test began. The
  // list keeps growing, so later steps look at back() or compare sizes.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& seen : prompt.Shown()) out.push_back(seen.Text + " | " + seen.Title);
    return out;
  }
};

// ---- depth charts -------------------------------------------------------------------------------

struct DepthCase {
  // `row` is the clicked grid row, with 0 as the heading. `expected` is 11 - row when the click
  // takes effect, and 3, the value set beforehand, when it does not.
  const char* name;
  int chart;        // 0 skill, 1 line, 2 defense
  int tab;
  const char* off;  // the chosen player's codes
  const char* def;
  long row;
  int answer;       // to the out-of-position question; 0 when none is asked
  int expected;     // the chosen player's byte afterwards
  int holder;       // the earlier holder of that place afterwards
};

class DepthPlaces : public RosterCommands, public ::testing::WithParamInterface<DepthCase> {};

// Returns a reference, so the tests both seed and check through it. The array order is the tab
// order of each chart. Nothing checks the range: `tab` must stay within 0-4 for skill, 0-2 for
// line and 0-5 for defense, and any `chart` other than 0 or 1 means defense.
U8& ChartByte(PlayerRatingsRecord& r, int chart, int tab) {
  U8* skill[] = {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE};
  U8* line[] = {&r.DepthG, &r.DepthC, &r.DepthT};
  U8* defense[] = {&r.DepthDE, &r.DepthDT, &r.DepthILB, &r.DepthOLB, &r.DepthCB, &r.DepthS};
  return chart == 0 ? *skill[tab] : chart == 1 ? *line[tab] : *defense[tab];
}

// A depth byte counts down from the top: row 1 is stored as 10 and row 10 as 1, with 0 meaning no
// place. Taking a place has to set the earlier holder's byte to 0, or two players would share one
// row.
TEST_P(DepthPlaces, ThePlaceIsElevenLessTheRow) {
  const DepthCase& c = GetParam();
  Named(1, c.off, "Chosen", c.def);
  Named(2, c.off, "Holder", c.def);
  const int value = 11 - static_cast<int>(c.row);
  // Puts the holder on the very row to be clicked. Row 0 would give 11, which is no place, so he
  // gets 5 there and must keep it.
  ChartByte(s.ratings(2), c.chart, c.tab) = static_cast<std::uint8_t>(value >= 1 && value <= 10 ? value : 5);
  // No accepted case in the table ends at 3, so a 3 afterwards proves that the click changed
  // nothing.
  ChartByte(s.ratings(1), c.chart, c.tab) = 3;  // an earlier place on the same chart
  // The answer is queued before the click because the question comes up inside the handler.
  if (c.answer != 0) prompt.Expect(c.answer);
  Choose(1);
  if (c.chart == 0) {
    // The tab is set first, since the same grid serves several positions and the tab decides which
    // byte the click writes.
    form->SkillDepthTab.Tab = c.tab;
    form->SkillDepthGrid_Click(c.row, 1);
  } else if (c.chart == 1) {
    form->LineDepthTab.Tab = c.tab;
    form->LineDepthGrid_Click(c.row, 1);
  } else {
    form->DefenseDepthTab.Tab = c.tab;
    form->DefenseDepthGrid_Click(c.row, 1);
  }
  EXPECT_EQ(ChartByte(s.ratings(1), c.chart, c.tab), c.expected);
  EXPECT_EQ(ChartByte(s.ratings(2), c.chart, c.tab), c.holder);
  // The depth charts repeat the question as its title, unlike the lineup slots, whose title is
  // "Player Out Of Position!".
  if (c.answer != 0) EXPECT_EQ(Texts(), std::vector<std::string>{"Use Chosen,Al out of position? | Use Chosen,Al out of position?"});
  else EXPECT_TRUE(Texts().empty());
}

// Row 4 gives 11 - 4 = 7 and clears the holder. In the refused tight end case, row 2 would give 9,
// so No leaves the holder at 9 and the chosen player at 3. Hyphenated codes such as "QB-WR" and
// "LB-S" fit if one of their parts does.
INSTANTIATE_TEST_SUITE_P(
    Charts, DepthPlaces,
    ::testing::Values(DepthCase{"QuarterbackFirstRow", 0, 0, "QB", "", 1, 0, 10, 0},
                      DepthCase{"QuarterbackTenthRow", 0, 0, "QB-WR", "", 10, 0, 1, 0},
                      DepthCase{"BlockingBackAcceptsHalfback", 0, 2, "HB", "", 4, 0, 7, 0},
                      DepthCase{"TightEndRefusesWideReceiverNo", 0, 4, "WR", "", 2, MsgNo, 3, 9},
                      DepthCase{"GuardAcceptsLineman", 1, 0, "OL", "", 3, 0, 8, 0},
                      DepthCase{"CenterOutOfPositionYes", 1, 1, "T", "", 5, MsgYes, 6, 0},
                      DepthCase{"SafetyAcceptsLinebackerSafety", 2, 5, "", "LB-S", 2, 0, 9, 0},
                      DepthCase{"InsideLinebackerRefusesEndNo", 2, 2, "", "DE", 1, MsgNo, 3, 10},
                      DepthCase{"HeadingRowDoesNothing", 0, 0, "QB", "", 0, 0, 3, 5}),
    ByName());

// The missing player is reported before anything is written, so the quarterback on the clicked row
// keeps his 10.
TEST_F(RosterCommands, ADepthClickWithoutAPlayerAsksForOne) {
  Named(2, "QB", "Holder");
  s.ratings(2).DepthQB = 10;
  Choose(0);
  form->SkillDepthGrid_Click(1, 1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"You must highlight a player to enter! | You must highlight a player to enter!"});
  EXPECT_EQ(s.ratings(2).DepthQB, 10);
}

// ---- lineup slots -------------------------------------------------------------------------------

TEST_F(RosterCommands, TheFirstLineupsQuarterbackStartsInLineupsOneToEleven) {
  Named(1, "QB", "Old");
  Named(2, "QB", "New");
  // A lineup is kept in two tables that must agree: by player, giving his slot, and by slot,
  // giving the player. The old quarterback is entered in both, in slot 6 of all thirteen lineups.
  for (int f = 1; f <= 13; ++f) {
    s.side().OffenseSlotByPlayer[f][1] = 6;
    s.side().OffenseLineups[f][6] = 1;
  }
  form->SSTab1.Tab = 0;
  // List indexes start at 0 and lineups at 1, so index 0 is the first lineup.
  form->OffenseList.ListIndex = 0;
  Choose(2);
  // Index 5 is slot 6, the quarterback's.
  form->List9_DblClick(5);
  for (int f = 1; f <= 11; ++f) {
    EXPECT_EQ(s.side().OffenseSlotByPlayer[f][2], 6) << "lineup " << f;
    EXPECT_EQ(s.side().OffenseSlotByPlayer[f][1], 0) << "lineup " << f;
  }
  // The spread stops after lineup 11, so the last two still have the old quarterback.
  for (int f = 12; f <= 13; ++f) {
    EXPECT_EQ(s.side().OffenseSlotByPlayer[f][2], 0) << "lineup " << f;
    EXPECT_EQ(s.side().OffenseSlotByPlayer[f][1], 6) << "lineup " << f;
  }
  EXPECT_TRUE(Texts().empty());
}

// The steps build on one another: each sets up one more condition on the same side, and the
// message list carries over from step to step.
TEST_F(RosterCommands, SlotMovesAndTheirRefusals) {
  Named(1, "G", "Guard");
  Named(2, "QB", "Passer");
  // The padding shows that the question trims the short name; otherwise the spaces would appear
  // before "out of position".
  s.player(2).ShortName = "Passer    ";
  s.side().DefenseSlotByPlayer[3][1] = 1;  // a guard somewhere on defense: untouched
  form->SSTab1.Tab = 0;

  // No lineup chosen.
  form->OffenseList.ListIndex = -1;
  Choose(2);
  form->List9_DblClick(7);
  EXPECT_EQ(Texts().back(), "You must highlight a specific platoon! | ");

  // Out of position: the short name, right-trimmed; No leaves everything.
  form->OffenseList.ListIndex = 2;
  // Index 2 is lineup 3, and index 7 is slot 8, a guard's place that a quarterback does not fit.
  prompt.Expect(MsgNo);
  form->List9_DblClick(7);
  EXPECT_EQ(Texts().back(), "Use Passer out of position? | Player Out Of Position!");
  EXPECT_EQ(s.side().OffenseSlotByPlayer[3][2], 0);

  // An inactive player outside a game: the question, and Yes places him.
  s.player(1).InjuryStatus = 99;
  Choose(1);
  // One answer is enough: the guard fits slot 8, so the question about availability is the single
  // one he raises.
  prompt.Expect(MsgYes);
  form->List9_DblClick(7);
  EXPECT_EQ(Texts().back(), "Guard id currently not available. Enter him into the lineup? | Illegal Substitution");
  EXPECT_EQ(s.side().OffenseSlotByPlayer[3][1], 8);

  // Hurry-up: nothing at all.
  s->play.OffenseTempo = 1;
  // The messages accumulate, so silence is checked by comparing the count before and after.
  const std::size_t shown = Texts().size();
  Choose(2);
  // The passer does not fit slot 7 either and would normally raise the question. That none appears
  // shows the hurry-up check comes before the position check.
  form->List9_DblClick(6);
  EXPECT_EQ(Texts().size(), shown);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[3][2], 0);
}

// During a game the by-slot table can differ from the by-player table: the first says who is in
// now, the second who starts.
TEST_F(RosterCommands, InALeagueGameTheWindowAndTheStarterQuestion) {
  Named(1, "QB", "Starter");
  Named(2, "QB", "Relief");
  s.InGame("L", true);
  s.side().SideTeamHeader.Wins = 5;
  s.side().SideTeamHeader.Losses = 3;  // the ninth game is next
  // Five wins and three losses make eight games played, so the next is number 9, one past his last
  // allowed game.
  s.usage(2).LastGame = 8;
  // The starter is known just from the by-player table here, as the slot itself is empty. The
  // question further down must therefore find his name there.
  s.side().OffenseSlotByPlayer[4][1] = 6;
  s.side().OffenseLineups[4][6] = 0;  // the starter is out of the slot for now
  form->SSTab1.Tab = 0;
  form->OffenseList.ListIndex = 3;
  Choose(2);
  form->List9_DblClick(5);
  EXPECT_EQ(Texts().back(), "Relief is only available games 1 to 8 | Illegal Substitution");
  EXPECT_EQ(s.side().OffenseLineups[4][6], 0);

  // Widens the window past game 9, so the same click gets as far as the question about the
  // starter.
  s.usage(2).LastGame = 99;
  prompt.Expect(MsgNo);
  form->List9_DblClick(5);
  EXPECT_EQ(Texts().back(),
            "Also replace the original starter (Starter) in this lineup for the remainder of the game? | Make This "
            "Change Permanent?");
  // No makes the change temporary: the reliever is in the slot now, while the by-player table
  // still names the starter for it.
  EXPECT_EQ(s.side().OffenseLineups[4][6], 2);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[4][1], 6);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[4][2], 0);

  // An injured player in a game cannot go in.
  s.player(2).InjuryGames = 1;
  // In a game this is a flat refusal. The inactive guard outside a game, in the test before, could
  // still be placed by answering Yes.
  form->List9_DblClick(5);
  EXPECT_EQ(Texts().back(), "Relief is not available. | Illegal Substitution");
}

// ---- special-teams roles ------------------------------------------------------------------------

struct RoleCase {
  // `row` counts the special-teams list from 1. The expected roles hold player slots: 1 is the
  // chosen player, 9 the other one and 0 nobody.
  const char* name;
  int row;
  const char* st;       // the chosen player's special-teams code
  bool fits;
  // The side's roles afterwards: FG, P, LS, HLD, KR1, KR2.
  int fg, punter, snapper, holder, kr1, kr2;
};

class SpecialRoles : public RosterCommands, public ::testing::WithParamInterface<RoleCase> {};

// Each role is recorded twice, as a slot number on the side and as a flag on the player, and a
// change must update both. Which other roles he loses depends on the role he is given.
TEST_P(SpecialRoles, NamingAPlayerClearsTheRolesHeCannotHoldWithIt) {
  const RoleCase& c = GetParam();
  Named(1, "QB", "Chosen", "", c.st);
  Named(9, "K", "Other", "", "K");
  Side& side = s.side();
  // The chosen player holds every role first (as a kicker, punter, snapper and holder), the
  // other player is the second returner.
  side.FieldGoalKicker = side.Punter = side.LongSnapper = side.Holder = 1;
  // The player flags are set along with the side's roles, so the test starts from records that
  // agree.
  s.player(1).IsFieldGoalKicker = s.player(1).IsPunter = s.player(1).IsLongSnapper = s.player(1).IsHolder = 1;
  side.KickReturners[1] = 1;
  s.player(1).KickReturnerSlot = 1;
  side.KickReturners[2] = 9;
  s.player(9).KickReturnerSlot = 2;
  // Only a player whose codes do not fit the role raises a question, so an answer is queued for
  // that case alone.
  if (!c.fits) prompt.Expect(MsgYes);
  Choose(1);
  // The table counts rows from 1 and the list from 0.
  form->SpecialList_DblClick(c.row - 1);
  EXPECT_EQ(side.FieldGoalKicker, c.fg);
  EXPECT_EQ(side.Punter, c.punter);
  EXPECT_EQ(side.LongSnapper, c.snapper);
  EXPECT_EQ(side.Holder, c.holder);
  EXPECT_EQ(side.KickReturners[1], c.kr1);
  EXPECT_EQ(side.KickReturners[2], c.kr2);
  EXPECT_EQ(s.player(1).IsFieldGoalKicker, c.fg == 1 ? 1 : 0);
  EXPECT_EQ(s.player(1).IsLongSnapper, c.snapper == 1 ? 1 : 0);
  EXPECT_EQ(s.player(1).IsHolder, c.holder == 1 ? 1 : 0);
  if (!c.fits) EXPECT_EQ(Texts(), std::vector<std::string>{"Use Chosen,Al out of position? | Player Out Of Position!"});
  else EXPECT_TRUE(Texts().empty());
}

// As field goal kicker he can go on punting but must stop snapping and holding. As snapper he
// gives up kicking, punting and holding. The returner case moves him from place 1 to place 2,
// which pushes out player 9 and leaves place 1 at 0.
INSTANTIATE_TEST_SUITE_P(
    Roles, SpecialRoles,
    ::testing::Values(RoleCase{"FieldGoalKickerStopsHoldingAndSnapping", 1, "K", true, 1, 1, 0, 0, 1, 9},
                      RoleCase{"PunterStopsSnapping", 4, "K-P", true, 1, 1, 0, 1, 1, 9},
                      RoleCase{"SnapperStopsKickingPuntingHolding", 10, "OL", true, 0, 0, 1, 0, 1, 9},
                      RoleCase{"HolderStopsSnappingAndKicking", 11, "P", true, 0, 1, 0, 1, 1, 9},
                      RoleCase{"SecondReturnerLeavesTheFirstPlaceEmpty", 8, "RET", true, 1, 1, 1, 1, 0, 1},
                      RoleCase{"SnapperOutOfPosition", 10, "K", false, 0, 0, 1, 0, 1, 9}),
    ByName());

// These roles keep the player's half of the record in the usage data rather than in the player
// record, and the same rule holds: a place has one player and a player one coverage place.
TEST_F(RosterCommands, ExtraPointKickerAndCoverageStartersAreOneAPlace) {
  Named(1, "K", "Kicker", "", "K");
  Named(2, "K", "Other", "", "K");
  Named(3, "WR", "Cover");
  Named(4, "WR", "Earlier");
  s.usage(2).IsExtraPointKicker = 1;
  s.usage(4).CoverageUnitSlot = 2;
  s.side().StCoveragePlayers[2] = 4;
  s.side().StCoveragePlayers[1] = 3;
  s.usage(3).CoverageUnitSlot = 1;
  Choose(1);
  // Index 2 is the extra point kicker. Naming player 1 must also clear the flag of player 2,
  // although the side's own field did not name him.
  form->SpecialList_DblClick(2);
  EXPECT_EQ(s.side().ExtraPointKicker, 1);
  EXPECT_EQ(s.usage(1).IsExtraPointKicker, 1);
  EXPECT_EQ(s.usage(2).IsExtraPointKicker, 0);
  Choose(3);
  form->SpecialList_DblClick(12);  // ST 2
  // Moving from coverage place 1 to place 2 empties the first, so he is not listed twice, and the
  // earlier holder of place 2 loses his slot number.
  EXPECT_EQ(s.side().StCoveragePlayers[1], 0);
  EXPECT_EQ(s.side().StCoveragePlayers[2], 3);
  EXPECT_EQ(s.usage(3).CoverageUnitSlot, 2);
  EXPECT_EQ(s.usage(4).CoverageUnitSlot, 0);
}

// ---- base formations ----------------------------------------------------------------------------

TEST_F(RosterCommands, ABaseFormationChangeRewritesTheGamePlanOnYes) {
  GamePlanRecord& plan = s.plan();
  plan.BaseDefenseFormation = 3;
  // Cell 5 of each platoon holds the old base formation 3 and the rest hold 1. That tells apart
  // cells changed because they matched the old base from cells changed whatever they held.
  for (int k = 1; k <= 5; ++k)
    for (long c = 0; c < 28; ++c) plan.DefPlatoons[k].Cells[c] = c == 5 ? 3 : 1;
  // One override equals the old base and must follow it to 6; the other names a different
  // formation and must stay.
  plan.FormationOverrides[2] = 3;
  plan.FormationOverrides[4] = 2;
  prompt.Expect(MsgYes);
  form->BasicDefenseList_Click(5);  // formation 6
  EXPECT_EQ(Texts(), std::vector<std::string>{"Would you like to replace '" + s->program.Formations.DefenseFormationNames[3] +
                                              "' with '" + s->program.Formations.DefenseFormationNames[6] +
                                              "' in your computer game plan? | Change Computer Game Plan?"});
  EXPECT_EQ(plan.BaseDefenseFormation, 6);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(plan.DefPlatoons[k].Cells[5], 6);
    // This cell held 1, not the old base 3, so matching alone would have left it as it was.
    EXPECT_EQ(plan.DefPlatoons[k].Cells[12], 6);  // down 1, to-go bucket 4: always the new base
    EXPECT_EQ(plan.DefPlatoons[k].Cells[11], 1);
  }
  EXPECT_EQ(plan.FormationOverrides[2], 6);
  EXPECT_EQ(plan.FormationOverrides[4], 2);
  EXPECT_EQ(form->PreviousBaseFormation, 3);

  // While the window fills the lists: stored, no question, the plan as it was.
  plan.BaseOffenseFormation = 1;
  // The cell equals the old offensive base, so it would be a candidate for rewriting if the plan
  // were updated here.
  plan.OffPlatoons[1].Cells[0] = 1;
  // Filling a list in code can raise the same click event as a user's choice. The flag keeps such
  // a click from asking, and it has to be reset afterwards or real clicks would go unasked too.
  form->BaseListsFilling = true;
  form->BasicOffenseList_Click(3);
  form->BaseListsFilling = false;
  EXPECT_EQ(plan.BaseOffenseFormation, 4);
  EXPECT_EQ(plan.OffPlatoons[1].Cells[0], 1);
  // The one message is still the defense question from above.
  EXPECT_EQ(Texts().size(), 1u);
}

// ---- commands -----------------------------------------------------------------------------------

TEST_F(RosterCommands, ActiveInactiveAndAllActive) {
  Named(1, "QB", "One");
  Named(2, "RB", "Two");
  s.player(3).PlayerTeam = 255;  // released, still in the side's slot
  s.player(3).InjuryStatus = 99;
  // Nobody has been chosen yet, so the command can do no more than ask for a player.
  form->Menu_Click("ActiveInactiveMenu");
  EXPECT_EQ(Texts(), std::vector<std::string>{"You must select a player! | You must select a player!"});
  s.player(1).InjuryStatus = 5;  // any other value makes him inactive
  Choose(1);
  form->Menu_Click("ActiveInactiveMenu");
  EXPECT_EQ(s.player(1).InjuryStatus, 99);
  // The command is a toggle: the first click turned 5 into 99, and the second turns 99 into 0.
  form->Menu_Click("ActiveInactiveMenu");
  EXPECT_EQ(s.player(1).InjuryStatus, 0);

  s.player(2).InjuryStatus = 99;
  prompt.Expect(MsgYes);
  form->Menu_Click("SetAllPlayersActiveMENU");
  EXPECT_EQ(Texts().back(), "Set All Players Active? | Set All Players Active?");
  EXPECT_EQ(s.player(2).InjuryStatus, 0);
  // Team 255 marks him as released, so the command for the whole team must pass him over although
  // his slot still holds data.
  EXPECT_EQ(s.player(3).InjuryStatus, 99);
}

// Three situations: an injury that outlasts the week, one that ends with it, and a player who is
// inactive without an injury.
TEST_F(RosterCommands, RestWithWeeksOff) {
  Named(1, "QB", "Three");
  Named(2, "RB", "One");
  Named(3, "WR", "Benched");
  s.player(1).InjuryGames = 3;
  s.player(1).InjuryStatus = 99;
  s.player(2).InjuryGames = 1;
  s.player(2).InjuryStatus = 99;
  // The report letter and the mark in the stat lines are further traces of the injury. They must
  // go when the count reaches 0, or he would be active yet still shown as hurt.
  s.ratings(2).InjuryReportLetter = "q";
  s.side().StatLines[3][2].InjuryMark = 1;
  s.player(3).InjuryStatus = 99;
  // The calling context alone turns the command away here, before any question, so no answer is
  // queued yet.
  s->game.CallingContext = "GAMELINEUP";
  form->Menu_Click("WEEKSOFF");
  EXPECT_EQ(Texts().back(), "This option is not available during a game | Invalid Choice!");
  EXPECT_EQ(s.player(1).InjuryGames, 3);

  s->game.CallingContext = "ROSTER";
  prompt.Expect(MsgYes);
  form->Menu_Click("WEEKSOFF");
  EXPECT_EQ(Texts().back(), "Rest all players for one week? | Rest all players one week?");
  EXPECT_EQ(s.player(1).InjuryGames, 2);
  // Three weeks become two, so he stays inactive. The player with one week left reaches 0 and is
  // active again.
  EXPECT_EQ(s.player(1).InjuryStatus, 99);
  EXPECT_EQ(s.player(2).InjuryGames, 0);
  EXPECT_EQ(s.player(2).InjuryStatus, 0);
  EXPECT_TRUE(s.ratings(2).InjuryReportLetter.IsBlank());
  EXPECT_EQ(s.side().StatLines[3][2].InjuryMark, 0);
  // With no weeks to serve, he is made active by the same command.
  EXPECT_EQ(s.player(3).InjuryStatus, 0);
}

TEST_F(RosterCommands, WindowsOpenedWithTheirRefusals) {
  // Each window is replaced by a recorder that notes its id, so the order of opening can be
  // checked at the end. The id is captured by value because it changes with each turn of the loop.
  std::vector<FormId> opened;
  for (FormId id : {FormId::USAGEFORM, FormId::FBScheduledGamesOff, FormId::FbStartingQuarterbacks, FormId::FBLineup})
    s->services.Windows.Register(id, [&opened, id](World&) { opened.push_back(id); });
  form->Menu_Click("PLAYERUSAGE");
  EXPECT_EQ(Texts().back(), "There are no players on this team! | No Players!");
  EXPECT_TRUE(opened.empty());

  Named(1, "QB", "One");
  // Row 0 is the heading, so two rows mean one player. Column 0 holds his slot and column 3 his
  // position, and the rows passed to the usage window are read from these cells.
  form->Grid.Reset(2, 14);
  form->Grid.Cells.SetCell(1, 0, "1");
  form->Grid.Cells.SetCell(1, 3, "QB");
  form->Menu_Click("PLAYERUSAGE");
  // Stops the test here if the count is wrong, since the next lines index the row.
  ASSERT_EQ(s->windows.RosterPage.Rows.size(), 1u);
  EXPECT_EQ(s->windows.RosterPage.Rows[0].Slot, 1);
  EXPECT_EQ(s->windows.RosterPage.Rows[0].Position, "QB");

  form->ROSTERTAB.Tab = kTabTeam;
  form->Menu_Click("ScheduleGamesOff");
  EXPECT_EQ(Texts().back(), "Please select a player display tab! | Please select a player display tab!");
  const std::size_t shown = Texts().size();
  // On the team tab the label does nothing and stays silent, whereas the menu command for the same
  // window explains what is missing.
  form->GameDayActiveLabel_Click();
  EXPECT_EQ(Texts().size(), shown);
  form->ROSTERTAB.Tab = kTabQB;
  form->GameDayActiveLabel_Click();

  form->Menu_Click("SetStartingQuarterBacksMenu");
  form->SSTab1.Tab = 1;
  form->BuildLineupsCommand_Click();
  // The button passes on the tab the user is looking at. The menu entry below passes -1 instead,
  // so the lineup window can tell the two apart.
  EXPECT_EQ(s->windows.LineupWindowPage, 1);
  form->Menu_Click("BuildLineupsMenu");
  EXPECT_EQ(s->windows.LineupWindowPage, -1);
  // The refused attempts leave no entry. The games-off window appears once, opened by the label on
  // the quarterback tab.
  EXPECT_EQ(opened, (std::vector<FormId>{FormId::USAGEFORM, FormId::FBScheduledGamesOff, FormId::FbStartingQuarterbacks,
                                         FormId::FBLineup, FormId::FBLineup}));
}

TEST_F(RosterCommands, TheQuestionsOfTheRosterWideCommands) {
  Named(1, "QB", "Passer");
  Named(2, "", "Rusher", "DE");
  s.usage(1).OffensePreferredSide = 2;
  s.usage(2).DefensePreferredSide = 1;
  s->league.ActiveRosterLimit = 45;
  s.plan().UseGameDayList = 1;
  // Answers are used in the order of the questions: No to the first four commands, then Yes and Ok
  // for each of the last two, the Ok closing "Settings cleared!". Reordering the menu clicks below
  // means reordering these.
  for (int answer : {MsgNo, MsgNo, MsgNo, MsgNo, MsgYes, MsgOk, MsgYes, MsgOk}) prompt.Expect(answer);
  form->Menu_Click("SetActiveRosterMenu");
  form->Menu_Click("AllowComputerGMToMakeRosterChangesMenu");
  form->Menu_Click("AutofillAllLineupsMenu");
  form->Menu_Click("ClearAllLineupsMenu");
  form->Menu_Click("RemoveAllPlayerDownAndDistanceAutoPulls");
  form->Menu_Click("RemoveAllPlayerPreferredSideSettings");
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Set Active Roster To 45 Players? | Set Active Roster?",
                         "Are you sure? This team is also set to use Game Day Active lists. Using both is not "
                         "recommended. | Please confirm!",
                         "Autofill all blank lineup slots? | Autofill all blank lineup slots?",
                         "Clear all lineups? | Clear all lineups?",
                         "Clear all player down and distance auto-pull settings? | Clear all player down and distance "
                         "auto-pull settings?",
                         "Settings cleared! | Settings cleared!",
                         "Clear all player preferred side (left/right) of field settings? | Clear all player preferred "
                         "side (left/right) of field settings?",
                         "Settings cleared! | Settings cleared!"}));
  EXPECT_EQ(s.plan().ComputerGmFlag, 0);
  // Clearing the auto-pulls does not zero the usage: each player gets 1 throughout on the side of
  // the ball he has a code for, and 0 on the other.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(s.usage(1).OffensiveUsage[i], 1);
    EXPECT_EQ(s.usage(1).DefensiveUsage[i], 0);
    EXPECT_EQ(s.usage(2).OffensiveUsage[i], 0);
    EXPECT_EQ(s.usage(2).DefensiveUsage[i], 1);
  }
  EXPECT_EQ(s.usage(1).OffensePreferredSide, 0);
  EXPECT_EQ(s.usage(2).DefensePreferredSide, 0);

  // Turning the manager off never asks.
  s.plan().ComputerGmFlag = 1;
  const std::size_t shown = Texts().size();
  form->Menu_Click("AllowComputerGMToMakeRosterChangesMenu");
  EXPECT_EQ(Texts().size(), shown);
  // The command is a toggle too, and the warning belongs to switching on alone.
  EXPECT_EQ(s.plan().ComputerGmFlag, 0);
}

// All three platoons are filled, each in both of its records, so that anything erased too widely
// or by halves shows up.
TEST_F(RosterCommands, ThePagesEraseClearsOnlyItsPlatoon) {
  Named(1, "K", "Kicker", "", "K");
  Named(2, "G", "Guard", "DT");
  Side& side = s.side();
  side.FieldGoalKicker = 1;
  s.player(1).IsFieldGoalKicker = 1;
  side.StCoveragePlayers[2] = 2;
  s.usage(2).CoverageUnitSlot = 2;
  side.OffenseSlotByPlayer[3][2] = 8;
  side.OffenseLineups[3][8] = 2;
  side.DefenseSlotByPlayer[5][2] = 2;
  side.DefenseLineups[5][2] = 2;
  // Tab 2 is the special-teams page. The erase acts on the page showing, so the offense and
  // defense entries must survive it.
  form->SSTab1.Tab = 2;
  form->Command4_Click();
  EXPECT_EQ(side.FieldGoalKicker, 0);
  EXPECT_EQ(s.player(1).IsFieldGoalKicker, 0);
  EXPECT_EQ(side.StCoveragePlayers[2], 0);
  EXPECT_EQ(s.usage(2).CoverageUnitSlot, 0);
  EXPECT_EQ(side.OffenseSlotByPlayer[3][2], 8);
  EXPECT_EQ(side.DefenseLineups[5][2], 2);
  form->SSTab1.Tab = 0;
  form->Command4_Click();
  EXPECT_EQ(side.OffenseSlotByPlayer[3][2], 0);
  EXPECT_EQ(side.OffenseLineups[3][8], 0);
  EXPECT_EQ(side.DefenseSlotByPlayer[5][2], 2);
  EXPECT_EQ(side.DefenseLineups[5][2], 2);
  EXPECT_TRUE(Texts().empty());
}

// ---- the coach password -------------------------------------------------------------------------

struct LockCase {
  // An empty `message` means that nothing may be shown.
  const char* name;
  bool windowExists;
  const char* typed;  // nullptr: the window is closed without Ok
  bool changed;
  const char* message;
};

class CoachLock : public RosterCommands, public ::testing::WithParamInterface<LockCase> {};

// The depth chart click stands for any change to the roster. The password window is opened from
// within it, and the change goes on only if that window reported success.
TEST_P(CoachLock, ALockedClubChangesOnlyAfterItsPassword) {
  const LockCase& c = GetParam();
  Named(1, "QB", "Passer");
  CoachRecord& coach = s->league.CoachRecords[kClub];
  SetCoachPassword(coach, "secret");
  coach.CoachPasswordOn = 1;
  int opened = 0;
  if (c.windowExists)
    s->services.Windows.Register(FormId::PASSWORDCHECK, [&](World& world) {
      // Plays the user's part at the window. Returning without the Ok click is the same as closing
      // it, and leaves no acceptance behind.
      ++opened;
      if (c.typed == nullptr) return;
      PasswordCheckForm check(world);
      check.Text1 = c.typed;
      check.Command1_Click();
    });
  // An earlier check let another change through.
  s->windows.PasswordAccepted = "Y";
  Choose(1);
  form->SkillDepthGrid_Click(2, 1);
  // Row 2 gives 11 - 2 = 9. The accepted mark set before the click must not count: if it did, the
  // cases with a closed or absent window would also end at 9.
  EXPECT_EQ(s.ratings(1).DepthQB, c.changed ? 9 : 0);
  EXPECT_EQ(opened, c.windowExists ? 1 : 0);
  if (c.message[0] != 0) EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
  else EXPECT_TRUE(Texts().empty());
}

// Spaces around the entry are ignored, but capitals matter, so "Secret" fails. A wrong entry
// brings a message, while closing the window or having none refuses silently.
INSTANTIATE_TEST_SUITE_P(Passwords, CoachLock,
                         ::testing::Values(LockCase{"Matching", true, "  secret ", true, ""},
                                           LockCase{"Wrong", true, "Secret", false, "Access Denied! | Wrong Password!"},
                                           LockCase{"ClosedWithoutOk", true, nullptr, false, ""},
                                           LockCase{"NoPasswordWindow", false, nullptr, false, ""}),
                         ByName());

TEST_F(RosterCommands, AnUnlockedClubAsksForNoPassword) {
  Named(1, "QB", "Passer");
  SetCoachPassword(s->league.CoachRecords[kClub], "secret");
  // A password is stored but switched off. The switch decides whether to ask, not the presence of
  // a password.
  s->league.CoachRecords[kClub].CoachPasswordOn = 0;
  Choose(1);
  form->SkillDepthGrid_Click(1, 1);
  EXPECT_EQ(s.ratings(1).DepthQB, 10);
  EXPECT_TRUE(s->services.Windows.Opened.empty());
}

// ---- the lineup page's lists and the depth charts -----------------------------------------------

TEST_F(RosterCommands, TheLineupListsOfEachPlatoon) {
  Named(1, "RB", "Runner");
  s.real(1).RushAttempts = 100;
  // 450 yards on 100 attempts give the 4.5 shown in his line.
  s.real(1).RushYards = 450;
  Named(2, "WR", "Catcher");
  // A rating above 10 is shown as "10+". The average beside it is 600 / 50 = 12.0.
  s.extra(2).Receiving = 11;
  s.real(2).Receptions = 50;
  s.real(2).ReceivingYards = 600;
  Named(3, "QB", "Passer");
  Named(4, "K", "Kicker", "", "K");
  s.real(4).FieldGoalsAttempted = 20;
  // 15 of 20 is the 75.0 in the special-teams list.
  s.real(4).FieldGoalsMade = 15;
  Named(5, "C", "Snapper");
  Named(6, "", "Tackle", "DT");
  for (int p = 1; p <= 6; ++p)
    for (int i = 1; i <= 5; ++i) s.usage(p).OffensiveUsage[i] = 1;
  // This single 0 among his usage settings is what puts the "!" after the catcher's line, and the
  // note about it in the tooltip.
  s.usage(2).OffensiveUsage[4] = 0;
  Side& side = s.side();
  side.OffenseLineups[3][1] = 1;
  side.OffenseLineups[3][3] = 2;
  side.OffenseLineups[3][6] = 3;
  side.FieldGoalKicker = 4;
  side.LongSnapper = 5;
  side.StCoveragePlayers[1] = 6;
  form->SSTab1.Tab = 0;
  form->OffenseList.ListIndex = 2;
  form->DisplayLineupGrids();
  const auto& list = form->List9.Items;
  ASSERT_EQ(list.size(), 11u);
  EXPECT_EQ(list[0], " RB " + LeftAlign("A.Runner", 12) + " " + RightAlign("4.5", 10));
  EXPECT_EQ(list[2], "LWR " + LeftAlign("A.Catcher", 12) + " " + RightAlign("10+ 12.0", 10) + " !");
  // An empty slot shows its label alone, without the padding a name would get.
  EXPECT_EQ(list[3], "RWR");
  EXPECT_EQ(list[5], " QB " + LeftAlign("A.Passer", 12) + " " + RightAlign("0.0", 10));
  EXPECT_EQ(list[6], " LT");
  EXPECT_EQ(list[8], "  C");
  EXPECT_EQ(list[10], " RT");
  EXPECT_EQ(form->List9.ToolTip, "  ! Indicates player may be removed from lineup based on usage settings.  ");
  EXPECT_EQ(form->Command3.Caption, "Autofill Lineups\rOffense");
  s.plan().DirectSnapOffense = 1;
  s->league.LeagueRules.HideRealStats = 1;
  form->DisplayLineupGrids();
  // Two settings changed at once: the direct snap turns " QB" into "Q/B", and hiding the real
  // statistics drops the figure but keeps the space before it.
  EXPECT_EQ(form->List9.Items[5], "Q/B " + LeftAlign("A.Passer", 12) + " ");

  form->SSTab1.Tab = 2;
  form->DisplayLineupGrids();
  const auto& special = form->SpecialList.Items;
  ASSERT_EQ(special.size(), 14u);
  EXPECT_TRUE(form->SpecialList.Visible);
  // Real-life figures whatever the rules hide.
  EXPECT_EQ(special[0], "  FG " + LeftAlign("A.Kicker", 15) + "   75.0");
  EXPECT_EQ(special[1], "  KO " + LeftAlign("", 15) + "  ");
  EXPECT_EQ(special[6], " KR1 " + LeftAlign("", 15) + "  ");
  // Snapper and holder have no figure, so their names are not padded.
  EXPECT_EQ(special[9], "  LS A.Snapper");
  EXPECT_EQ(special[10], " HLD ");
  // A defensive tackle with coverage rating 0 shows -2! whatever the option.
  EXPECT_EQ(special[11], "  ST " + LeftAlign("A.Tackle", 15) + " " + RightAlign("-2!", 5));
  EXPECT_EQ(special[12], "  ST ");
  EXPECT_EQ(form->LineupLabel.Caption, "Special Teams");
}

TEST_F(RosterCommands, TheDepthChartsRows) {
  Named(1, "QB", "Passer");
  s.ratings(1).DepthQB = 10;
  s.real(1).PassAttempts = 0;
  Named(2, "QB", "Higher");
  s.ratings(2).DepthQB = 10;  // the higher slot shows
  Named(3, "G", "Blocker");
  // The lowest place, 1, lands on row 11 - 1 = 10. His figure there is the mean of the two
  // blocking ratings, (7 + 6) / 2 = 6.5.
  s.ratings(3).DepthG = 1;
  s.extra(3).RunBlock = 7;
  s.extra(3).PassBlock = 6;
  Named(4, "", "Rusher", "DE");
  s.ratings(4).DepthDE = 9;
  s.extra(4).TotalDefense = 11;
  Named(5, "RB", "Elsewhere");
  s.ratings(5).DepthRB = 10;
  // He holds the top running back place, but his team number says he has left, so row 1 of that
  // chart must come out empty at the end.
  s.player(5).PlayerTeam = 255;
  form->SkillDepthGrid.Width = 3500;
  form->SkillDepthTab.Tab = 0;
  form->DisplayPositionGrids();
  const Table& skill = form->SkillDepthGrid.Cells;
  EXPECT_EQ(skill.Cell(0, 1), "Quarterback");
  EXPECT_EQ(skill.Cell(1, 0), "1");
  EXPECT_EQ(skill.Cell(10, 0), "10");
  EXPECT_EQ(skill.Cell(1, 1), LeftAlign("Higher,Al", 16) + "  " + RightAlign("0.0", 5));
  // The name column takes the grid's width less 300: 3500 - 300 = 3200.
  EXPECT_EQ(form->SkillDepthGrid.ColWidth[1], 3200);
  EXPECT_EQ(form->LineDepthGrid.Cells.Cell(10, 1), LeftAlign("Blocker,Al", 17) + " 6.5");
  EXPECT_EQ(form->DefenseDepthGrid.Cells.Cell(2, 1), LeftAlign("Rusher,Al", 17) + " 10+");
  form->SkillDepthTab.Tab = 1;
  // Changing the tab does not redraw by itself in this test, so the grids are filled again before
  // the running backs are read.
  form->DisplayPositionGrids();
  EXPECT_EQ(form->SkillDepthGrid.Cells.Cell(0, 1), "Running Back");
  EXPECT_EQ(form->SkillDepthGrid.Cells.Cell(1, 1), "");
}

}  // namespace
}  // namespace tf
