// The vertical field's boxes and furniture at the fixture snap: the statistics lines' colour,
// the teams' fonts on the box captions, the quarterback's and the kick units' captions, the
// end-zone names, the defensive backs' lines near the line, and an empty line slot, which
// leaves the boxes where the field last showed them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SnapFixture.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"

namespace tf {
namespace {

// The fonts of a machine, by name.
class Fonts final : public FontCatalog {
 public:
  explicit Fonts(std::set<std::string> names) : names_(std::move(names)) {}
  bool IsInstalled(const std::string& name) const override { return names_.count(name) != 0; }

 private:
  std::set<std::string> names_;
};

class VerticalField : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.program.BBsetup.FieldLayout = 1;
    w.program.BBsetup.FieldFontSizes[1] = 7;  // 8 points: a caption of at most 11 characters
    w.program.BBsetup.GenericEndZones = 0;
  }
  FieldScene Scene(const FieldScene* shown = nullptr) { return ComputeVerticalField(W(), kFrame, shown); }
  GamePlanRecord& Plan(int side) { return W().league.GamePlans[S(side).SideTeamNumber]; }
  TeamMiscRecord& Misc(int side) { return W().league.TeamMisc[S(side).SideTeamNumber]; }
  static std::string Text(const FieldScene& scene, const char* kind, int slot) {
    const SceneItem* item = scene.Find(kind, slot);
    return item == nullptr ? "<none>" : item->Text;
  }
  static constexpr FieldFrame kFrame{8317, 11218, 16800, 12000, 16200};
};

TEST_F(VerticalField, StatisticsLinesTakeTheChosenColour) {
  World& w = W();
  w.program.BBsetup.OffensiveStatsOnField = 1;
  w.program.BBsetup.DefensiveStatsOnField = 1;
  S(1).StatLines[3][Offence(6)].PassAttempts = 5;
  S(2).StatLines[3][Defence(3)].Tackles = 2;
  // Every colour of both sides' pairs apart, so that a side or a pair mixed up shows.
  Misc(1).RoadForeColor = 101;
  Misc(1).RoadBackColor = 102;
  Misc(1).HomeForeColor = 103;
  Misc(1).HomeBackColor = 104;
  Misc(2).RoadForeColor = 201;
  Misc(2).RoadBackColor = 202;
  Misc(2).HomeForeColor = 203;
  Misc(2).HomeBackColor = 204;
  struct Case {
    int Setting;
    long Offence;  // the visitors' line under their quarterback
    long Defence;  // the home side's line over its defender
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 16777215, 16777215}, Case{2, 65535, 65535}, Case{3, 255, 255},
                        // The visitors' box text, the home team's box background.
                        Case{4, 101, 204}, Case{9, 0, 0}}) {
    w.program.BBsetup.FieldStatColor = static_cast<std::uint8_t>(c.Setting);
    const FieldScene scene = Scene();
    const SceneItem* quarterback = scene.Find("ostat", 6);
    const SceneItem* defender = scene.Find("dstat", 3);
    ASSERT_TRUE(quarterback != nullptr && defender != nullptr) << c.Setting;
    EXPECT_EQ(quarterback->Text, "5/0/0 yds");
    EXPECT_EQ(quarterback->Fore, c.Offence) << "setting " << c.Setting;
    EXPECT_EQ(defender->Text, "2-Tk");
    EXPECT_EQ(defender->Fore, c.Defence) << "setting " << c.Setting;
  }
}

TEST_F(VerticalField, BoxCaptionsTakeTheTeamsFonts) {
  Fonts fonts({"Team Face", "Abc"});
  W().services.Fonts = &fonts;
  FieldScene shown;
  shown.OffenseFontName = "Old Offence";
  shown.DefenseFontName = "Old Defence";
  struct Case {
    const char* Offence;  // the plans' field fonts
    const char* Defence;
    const char* OffenceShown;
    const char* DefenceShown;
  };
  for (const Case& c : {Case{"Team Face", "Team Face", "Team Face", "Team Face"},
                        // A font the machine lacks leaves the face shown.
                        Case{"Missing", "Missing", "Old Offence", "Old Defence"},
                        // The defence passes over a name of three letters; the offence does not.
                        Case{"Abc", "Abc", "Abc", "Old Defence"},
                        Case{"", "", "Old Offence", "Old Defence"}}) {
    Plan(1).TeamFontName = c.Offence;
    Plan(2).TeamFontName = c.Defence;
    const FieldScene scene = Scene(&shown);
    for (int slot = 1; slot <= 11; ++slot) {
      EXPECT_EQ(scene.Find("olab", slot)->FontName, c.OffenceShown) << c.Offence << " slot " << slot;
      EXPECT_EQ(scene.Find("dlab", slot)->FontName, c.DefenceShown) << c.Defence << " slot " << slot;
    }
  }
  W().services.Fonts = &W().services.HeadlessFonts;
}

TEST_F(VerticalField, QuarterbackCaption) {
  struct Case {
    const char* Surname;
    int Special;
    int SingleWingTeam;
    const char* Caption;
  };
  for (const Case& c : {Case{"Dorsey", 0, 0, "Dorsey QB"}, Case{"Dorsey", 7, 0, "Dorsey Q\\B"},
                        Case{"Dorsey", 0, 1, "Dorsey Q\\B"},
                        // Eleven characters fit; beyond, the surname is cut to the limit.
                        Case{"Abcdefgh", 0, 0, "Abcdefgh QB"}, Case{"Abcdefghi", 0, 0, "Abcdefghi.."},
                        Case{"Abcdefghijkl", 0, 1, "Abcdefghijk.."}}) {
    S(1).PlayerLastName[Offence(6)] = c.Surname;
    W().play.SpecialFormation = c.Special;
    Plan(1).DirectSnapOffense = static_cast<std::uint8_t>(c.SingleWingTeam);
    EXPECT_EQ(Text(Scene(), "olab", 6), c.Caption) << c.Surname << " " << c.Special << " " << c.SingleWingTeam;
  }
}

TEST_F(VerticalField, KickUnitsNameTheirKickersAndReturners) {
  World& w = W();
  // Players 61.. of each side stand in no lineup of the fixture's formation.
  auto name = [&](int side, int player, const char* surname) {
    S(side).PlayerLastName[player] = surname;
    return player;
  };
  S(1).FieldGoalKicker = name(1, 61, "Kicks");
  S(1).Holder = name(1, 62, "Holds");
  S(1).LongSnapper = name(1, 63, "Snaps");
  S(1).Punter = name(1, 64, "Abcdefghijklm");  // too long: nine letters and ".."
  for (int k = 1; k <= 3; ++k) S(1).KickReturners[k] = name(1, 64 + k, k == 1 ? "Oret1" : k == 2 ? "Oret2" : "Oret3");
  S(2).KickoffKicker = name(2, 61, "Boots");
  S(2).KickReturners[1] = name(2, 62, "Dret");
  S(2).PuntReturner1 = name(2, 63, "Punty");
  S(2).PuntReturner2 = name(2, 64, "Deepy");
  struct Case {
    const char* Situation;
    int DeepReturners;
    std::vector<std::string> Offence;  // boxes 1..11
    std::vector<std::string> Defence;
  };
  const std::string B = "Blocker", C = "Coverage", D = "Defense", K = "Block", G = "Gunner";
  for (const Case& c : std::vector<Case>{
           {"FIELDGOAL", 1, {"Kicks", B, B, B, B, "Holds", B, B, "Snaps", B, B}, {D, D, D, D, D, D, D, D, D, D, "Dret"}},
           {"FIELDGOALRETURN", 1, {"Kicks", B, B, B, B, "Holds", B, B, "Snaps", B, B}, {D, D, D, D, D, D, D, D, D, D, "Dret"}},
           // The kicking team's kicker in the offence's first box; the receiving team's
           // returners in the defence's last three.
           {"KICKOFF", 1, {"Boots", C, C, C, C, C, C, C, C, C, C}, {K, K, K, K, K, K, K, K, "Oret3", "Oret2", "Oret1"}},
           {"PUNT", 1, {"Abcdefghi..", G, G, C, C, C, C, C, "Snaps", C, C}, {D, D, D, D, D, D, D, D, D, D, "Punty"}},
           {"PUNTRETURN", 2, {"Abcdefghi..", G, G, C, C, C, C, C, "Snaps", C, C},
            {D, D, D, D, D, D, D, D, D, "Deepy", "Punty"}}}) {
    w.game.GameSituation = c.Situation;
    Plan(2).DeepPuntReturners = static_cast<std::uint8_t>(c.DeepReturners);
    const FieldScene scene = Scene();
    for (int slot = 1; slot <= 11; ++slot) {
      EXPECT_EQ(Text(scene, "olab", slot), c.Offence[static_cast<std::size_t>(slot - 1)]) << c.Situation << " " << slot;
      EXPECT_EQ(Text(scene, "dlab", slot), c.Defence[static_cast<std::size_t>(slot - 1)]) << c.Situation << " " << slot;
    }
  }
  // Nobody chosen: the unit's word stays.
  S(1).FieldGoalKicker = 0;
  w.game.GameSituation = "FIELDGOAL";
  EXPECT_EQ(Text(Scene(), "olab", 1), "Blocker");
}

TEST_F(VerticalField, EndZonesCarryTheHomeNicknameWhenChosen) {
  World& w = W();
  Misc(2).HomeForeColor = 203;
  Misc(2).HomeBackColor = 204;
  const std::string nickname = Trim(S(2).SideTeamHeader.Nickname.Get());
  EXPECT_EQ(Scene().Find("endzonelabel", 1), nullptr) << "hidden unless chosen";
  w.program.BBsetup.GenericEndZones = 1;
  struct Case {
    const char* Situation;
    long Top1, Top2, Height;
    int Points;
  };
  // The 20400-twip picture at YardsToGoal 65 stands at -9150; a kickoff's 14400 at -50.
  for (const Case& c : {Case{"OFFENSE", -8852, 9798, 1105, 36}, Case{"KICKOFF", 160, 13310, 780, 24},
                        Case{"PUNT", -2940, 10210, 780, 24}}) {
    w.game.GameSituation = c.Situation;
    const FieldScene scene = Scene();
    const SceneItem* top = scene.Find("endzonelabel", 1);
    const SceneItem* bottom = scene.Find("endzonelabel", 2);
    ASSERT_TRUE(top != nullptr && bottom != nullptr) << c.Situation;
    // Nine tenths of the field picture's width, and of the field image's (100 twips wider).
    EXPECT_EQ(top->Width, 7485);
    EXPECT_EQ(bottom->Width, 7575);
    EXPECT_EQ(top->Left, 416);
    EXPECT_EQ(bottom->Left, 416);
    EXPECT_EQ(top->Height, c.Height) << c.Situation;
    EXPECT_EQ(bottom->Height, c.Height) << c.Situation;
    EXPECT_EQ(top->Top, c.Top1) << c.Situation;
    EXPECT_EQ(bottom->Top, c.Top2) << c.Situation;
    for (const SceneItem* label : {top, bottom}) {
      EXPECT_EQ(label->FontPoints, c.Points) << c.Situation;
      EXPECT_EQ(label->Back, 203);
      EXPECT_EQ(label->Fore, 204);
      EXPECT_EQ(label->Text, nickname);
    }
  }
}

TEST_F(VerticalField, BacksNearTheLineShowNoLineAgainstASpread) {
  World& w = W();
  w.program.BBsetup.DefensiveStatsOnField = 1;
  // Formation 3: a 5-2 with four backs, slots 8 and 9 at the sidelines in row 1, 10 and 11
  // deep in row 6; slot 6 a linebacker in row 3.
  for (int slot : {6, 8, 10}) S(2).StatLines[3][Defence(slot)].Tackles = 1;
  struct Case {
    int Receivers;
    int Backs;
    bool Corner;  // the line of the back in row 1
  };
  for (const Case& c : {Case{2, 4, true}, Case{3, 4, false}}) {
    w.program.Formations.FormationWideReceivers[3] = c.Receivers;
    const FieldScene scene = Scene();
    EXPECT_EQ(scene.Find("dstat", 8) != nullptr, c.Corner) << c.Receivers << " receivers";
    EXPECT_NE(scene.Find("dstat", 10), nullptr) << "row 6";
    EXPECT_NE(scene.Find("dstat", 6), nullptr) << "a linebacker";
  }
}

void ExpectBoxesKept(const FieldScene& before, const FieldScene& after) {
  for (const char* kind : {"olab", "dlab"}) {
    for (int slot = 1; slot <= 11; ++slot) {
      const SceneItem* was = before.Find(kind, slot);
      const SceneItem* now = after.Find(kind, slot);
      ASSERT_TRUE(was != nullptr && now != nullptr) << kind << slot;
      EXPECT_EQ(now->Left, was->Left) << kind << slot;
      EXPECT_EQ(now->Top, was->Top) << kind << slot;
    }
  }
}

TEST_F(VerticalField, AnEmptyLineSlotLeavesTheBoxesWhereTheyStood) {
  World& w = W();
  const FieldScene before = Scene();
  ASSERT_NE(before.Find("olab", 1), nullptr);
  w.play.YardsToGoal = 30;  // the ball moves
  S(1).PlayerLastName[Offence(1)] = "Newname";
  S(1).PlayerLastName[Offence(11)] = "Later";
  S(1).OffenseLineups[3][10] = 0;
  const FieldScene after = Scene(&before);
  EXPECT_NE(after.Find("ball")->Top, before.Find("ball")->Top) << "the ball is drawn at its new spot";
  ExpectBoxesKept(before, after);
  // The captions written before the empty slot show; those after it stay.
  EXPECT_EQ(Text(after, "olab", 1), "Newname 3");
  EXPECT_EQ(Text(after, "olab", 11), Text(before, "olab", 11));
  // With nothing shown before, no box is drawn.
  EXPECT_EQ(Scene().Find("olab", 1), nullptr);
}

// The horizontal field likewise keeps its boxes and their start spots.
TEST_F(VerticalField, AnEmptySlotOnTheHorizontalFieldLeavesTheBoxesToo) {
  World& w = W();
  w.program.BBsetup.FieldLayout = 0;
  const FieldScene before = ComputeHorizontalField(w, FieldFrame{});
  w.play.YardsToGoal = 30;
  S(1).OffenseLineups[3][4] = 0;
  const FieldScene after = ComputeHorizontalField(w, FieldFrame{}, &before);
  ExpectBoxesKept(before, after);
  EXPECT_EQ(Text(after, "olab", 1), Text(before, "olab", 1));
  for (int slot = 1; slot <= 11; ++slot) {
    EXPECT_DOUBLE_EQ(after.OffenseSpots[slot].Depth, before.OffenseSpots[slot].Depth) << slot;
    EXPECT_DOUBLE_EQ(after.DefenseSpots[slot].Lateral, before.DefenseSpots[slot].Lateral) << slot;
  }
  EXPECT_EQ(ComputeHorizontalField(w, FieldFrame{}).Find("olab", 1), nullptr);
}

}  // namespace
}  // namespace tf
