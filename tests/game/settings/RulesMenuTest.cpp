// The league rules window's form model: the save's checks and what it writes, the era rules
// of the year box, the penalty, injury, alternate-reality and usage interlocks, the team
// lists and the window's size.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/Formations.h"
#include "data/Rules.h"
#include "fixtures/LeagueFixture.h"
#include "game/settings/GamePreferences.h"
#include "game/settings/RulesMenu.h"
#include "game/settings/SettingsLayoutCheck.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class RulesMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &prompter_;
    w_->services.Screen = &screen_;
    FillFormationTables(*w_);
    w_->program.BBsetup.RosterTipShown = 99;
    LoadRules(*w_);
    form_ = std::make_unique<RulesMenuForm>(*w_);
    form_->Form_Load();
  }

  // Shows the window on the rules of the file.
  void Show() { form_->Form_Activate(); }

  LeagueRulesRecord FileRecord() const {
    RecordFile f(w_->program.LeagueFolder + "FbRules", kRulesRecordLength, RecordFile::Mode::Read);
    return f.Read<LeagueRulesRecord>(1);
  }

  static bool SameBytes(const LeagueRulesRecord& a, const LeagueRulesRecord& b) {
    return std::memcmp(&a, &b, sizeof(LeagueRulesRecord)) == 0;
  }

  LeagueRulesRecord& rules() { return w_->league.LeagueRules; }
  RulesMenuForm& form() { return *form_; }

  test::LeagueFixture league_;
  std::unique_ptr<World> w_;
  ScriptedPrompter prompter_;
  FixedScreen screen_;
  std::unique_ptr<RulesMenuForm> form_;
};

// The save accepts season years 1919..2100; a refused year writes nothing and leaves every
// field of the record in memory as it was, the controls the save would copy included.
TEST_F(RulesMenuTest, SaveChecksTheYearOnEachSideOfEachBound) {
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {{"1918", false}, {"1919", true}, {"2100", true}, {"2101", false}, {"", false}, {"x1950", false}};
  for (const Case& c : cases) {
    Show();
    form().Visible = true;
    form().UserText("RulesYearText", c.text);
    form().UserCheck("HashmarkCheck", form()["HashmarkCheck"].Value ? 0 : 1);  // a save control changed
    form().UserText("LeagueNameText", "Renamed League");
    const LeagueRulesRecord before = rules();
    const LeagueRulesRecord fileBefore = FileRecord();
    const std::size_t shown = prompter_.Shown().size();
    form().Command2_Click();
    if (c.accepted) {
      EXPECT_FALSE(form().Visible) << c.text;
      EXPECT_EQ(rules().SeasonYear, std::stoi(c.text)) << c.text;
      EXPECT_EQ(FileRecord().LeagueName.Get().substr(0, 14), "RENAMED LEAGUE") << c.text;
      EXPECT_EQ(prompter_.Shown().size(), shown) << c.text;
    } else {
      EXPECT_TRUE(form().Visible) << c.text;
      ASSERT_EQ(prompter_.Shown().size(), shown + 1) << c.text;
      EXPECT_EQ(prompter_.Shown().back().Text, "You must select a valid year!") << c.text;
      EXPECT_EQ(prompter_.Shown().back().Title, "Invalid year!") << c.text;
      EXPECT_TRUE(SameBytes(rules(), before)) << c.text;
      EXPECT_TRUE(SameBytes(FileRecord(), fileBefore)) << c.text;
    }
  }
}

// A save needs one offensive formation among 1..12 and one defensive among 1..15; the
// "Blowout" boxes are always ticked and never counted.
TEST_F(RulesMenuTest, SaveNeedsAnOffensiveAndADefensiveFormation) {
  struct Case {
    const char* what;
    bool clearOffense;
    bool clearDefense;
    const char* message;
  } cases[] = {
      {"no offensive formation", true, false, "You must allow at least one OFFENSIVE formation!"},
      {"no defensive formation", false, true, "You must allow at least one DEFENSIVE formation!"},
  };
  for (const Case& c : cases) {
    Show();
    for (int k = 1; k <= 12 && c.clearOffense; ++k) form().UserCheck(RulesMenuForm::Indexed("OplatCheck", k), 0);
    for (int k = 1; k <= 15 && c.clearDefense; ++k) form().UserCheck(RulesMenuForm::Indexed("DplatCheck", k), 0);
    form().UserCheck("OplatCheck(13)", 0);
    EXPECT_EQ(form()["OplatCheck(13)"].Value, 1) << c.what;
    const LeagueRulesRecord before = rules();
    prompter_.Expect(MsgNo);
    form().Command2_Click();
    EXPECT_EQ(prompter_.Shown().back().Text, c.message) << c.what;
    EXPECT_EQ(prompter_.Shown().back().Title, c.message) << c.what;
    EXPECT_TRUE(SameBytes(rules(), before)) << c.what;
  }
}

// The year box's era rules, on every keystroke, for pro leagues between 1921 and 2099.
TEST_F(RulesMenuTest, YearBoxSetsTheEraRules) {
  struct Case {
    const char* what;
    std::vector<const char*> keys;
    const char* type;
    int year;
    const char* missLine;
    int xp, touchback, coverage;
    const char* goalpost;
    const char* missOption;
  } cases[] = {
      {"1972 typed digit by digit", {"1", "19", "197", "1972"}, "P", 1972, "LINE+7", 0, 0, 0, "GOALLINE", "KICKSPOTOPTION"},
      {"1930", {"1930"}, "P", 1930, "20", 0, 0, 0, "ENDLINE", "YARD20OPTION"},
      {"1926 keeps the goal line", {"1926"}, "P", 1926, "20", 0, 0, 0, "GOALLINE", "YARD20OPTION"},
      {"1994", {"1994"}, "P", 1994, "LINE", 0, 0, 0, "GOALLINE", "SCRIMMAGELINEOPTION"},
      {"1995", {"1995"}, "P", 1995, "LINE+7", 0, 0, 0, "GOALLINE", "KICKSPOTOPTION"},
      {"2014", {"2014"}, "P", 2014, "LINE+7", 0, 0, 0, "GOALLINE", "KICKSPOTOPTION"},
      {"2015", {"2015"}, "P", 2015, "LINE+7", 1, 0, 0, "GOALLINE", "KICKSPOTOPTION"},
      {"2016", {"2016"}, "P", 2016, "LINE+7", 1, 1, 1, "GOALLINE", "KICKSPOTOPTION"},
  };
  for (const Case& c : cases) {
    Show();
    rules().GoalpostLocation = "GOALLINE";
    rules().FieldGoalMissLine = "LINE";
    rules().LeagueType = c.type;
    for (const char* key : c.keys) form().UserText("RulesYearText", key);
    EXPECT_EQ(rules().SeasonYear, c.year) << c.what;
    EXPECT_EQ(Trim(rules().FieldGoalMissLine.Get()), c.missLine) << c.what;
    EXPECT_EQ(rules().XpKickLine, c.xp) << c.what;
    EXPECT_EQ(rules().KickoffTouchbackLine, c.touchback) << c.what;
    EXPECT_EQ(rules().STCoverageOption, c.coverage) << c.what;
    EXPECT_EQ(form()["SpecialTeamsCoverageCheck"].Value, c.coverage) << c.what;
    EXPECT_EQ(Trim(rules().GoalpostLocation.Get()), c.goalpost) << c.what;
    EXPECT_EQ(form()[c.missOption].Value, 1) << c.what;
    EXPECT_EQ(form()[std::string("ENDLINEOPTION")].Value, std::string(c.goalpost) == "ENDLINE" ? 1 : 0) << c.what;
    EXPECT_EQ(form()["ExtraPointKickLineList"].ListIndex, c.xp) << c.what;
    EXPECT_EQ(form()[RulesMenuForm::Indexed("TouchbackKickoff", c.touchback)].Value, 1) << c.what;
  }
}

// Outside 1921..2099, and in a college league, the box changes the season year only.
TEST_F(RulesMenuTest, YearBoxChangesOnlyTheYearOutsideTheEras) {
  struct Case {
    const char* text;
    const char* type;
    int year;
  } cases[] = {{"1920", "P", 1920}, {"2100", "P", 2100}, {"2020", "C", 2020}, {"99999", "P", 32767}};
  for (const Case& c : cases) {
    Show();
    rules().LeagueType = c.type;
    rules().FieldGoalMissLine = "LINE";
    rules().XpKickLine = 0;
    rules().KickoffTouchbackLine = 0;
    rules().STCoverageOption = 0;
    LeagueRulesRecord expected = rules();
    expected.SeasonYear = c.year;
    form().UserText("RulesYearText", c.text);
    EXPECT_TRUE(std::memcmp(&rules(), &expected, sizeof expected) == 0) << c.text;
  }
}

// "Default Rules" asks first; No changes nothing, Yes sets the penalty rules of the season
// and shows them.
TEST_F(RulesMenuTest, DefaultRulesAsksThenSetsThePenaltiesOfTheSeason) {
  struct Case {
    int year;
    int answer;
    int facemask;
    int taunting;
  } cases[] = {{1961, MsgNo, -1, -1}, {1961, MsgYes, 0, 0}, {1962, MsgYes, 3, 0}, {2006, MsgYes, 3, 1},
               {2007, MsgYes, 3, 0},  {2012, MsgYes, 2, 0}};
  for (const Case& c : cases) {
    Show();
    rules().SeasonYear = c.year;
    rules().PenaltyOptions[7] = 1;
    rules().PenaltyOptions[10] = 1;
    prompter_.Expect(c.answer);
    form().UserCommand("DefaultRulesCommand");
    const std::string question = "Set Penalty Rules To " + std::to_string(c.year) + " Pro Rules?";
    EXPECT_EQ(prompter_.Shown().back().Text, question);
    EXPECT_EQ(prompter_.Shown().back().Title, question);
    const int facemask = c.facemask < 0 ? 1 : c.facemask;
    const int taunting = c.taunting < 0 ? 1 : c.taunting;
    EXPECT_EQ(rules().PenaltyOptions[7], facemask) << c.year;
    EXPECT_EQ(rules().PenaltyOptions[10], taunting) << c.year;
    if (c.answer == MsgYes) {
      EXPECT_EQ(form()["PenaltyOptionList(7)"].ListIndex, facemask) << c.year;
      EXPECT_EQ(form()["PenaltyOptionList(10)"].ListIndex, taunting) << c.year;
    }
  }
}

// The settings of each page, changed in the window, saved, and read back from the file byte
// for byte: the file holds exactly the record in memory, and each field its coded value.
TEST_F(RulesMenuTest, PageSettingsAreSavedAndReadBackByteForByte) {
  struct Edit {
    int page;
    std::function<void(RulesMenuForm&)> change;
    std::function<int(const LeagueRulesRecord&)> field;
    int stored;
  };
  const std::vector<Edit> edits = {
      {0, [](RulesMenuForm& f) { f.UserSelect("ChallengeList", 4); }, [](const LeagueRulesRecord& r) { return int(r.ChallengesPerGame); }, 4},
      {0, [](RulesMenuForm& f) { f.UserSelect("MinuteList", 11); }, [](const LeagueRulesRecord& r) { return int(r.QuarterMinutes); }, 12},
      {0, [](RulesMenuForm& f) { f.UserSelect("OvertimeLengthList", 9); }, [](const LeagueRulesRecord& r) { return int(r.OvertimeMinutes); }, 10},
      {0, [](RulesMenuForm& f) { f.UserOption("Option40"); }, [](const LeagueRulesRecord& r) { return int(r.KickoffLine); }, 40},
      {0, [](RulesMenuForm& f) { f.UserOption("ProOvertimeOption(3)"); }, [](const LeagueRulesRecord& r) { return int(r.RegularOvertimeRule); }, 3},
      {0, [](RulesMenuForm& f) { f.UserText("Text2", "14"); }, [](const LeagueRulesRecord& r) { return int(r.RegularSeasonGames); }, 14},
      {0, [](RulesMenuForm& f) { f.UserCheck("TICKERCHECK", 1); }, [](const LeagueRulesRecord& r) { return r.TenMinuteTicker.Get() == "Y" ? 1 : 0; }, 1},
      {1, [](RulesMenuForm& f) { f.UserSelect("OffenseList", 15); }, [](const LeagueRulesRecord& r) { return int(r.InternetOffenseClock); }, 15},
      {1, [](RulesMenuForm& f) { f.UserSelect("RosterLimitList", 0); }, [](const LeagueRulesRecord& r) { return int(r.GameDayRosterLimit); }, 14},
      {1, [](RulesMenuForm& f) { f.UserSelect("GameEraList", 5); }, [](const LeagueRulesRecord& r) { return int(r.GameEra); }, 5},
      {1, [](RulesMenuForm& f) { f.UserOption("DRAFTOPTION"); }, [](const LeagueRulesRecord& r) { return int(r.LeagueType.Get()[0]); }, 'D'},
      {1, [](RulesMenuForm& f) { f.UserText("SALARYTEXT", "123456"); }, [](const LeagueRulesRecord& r) { return int(r.SalaryCapAmount); }, 123456},
      {2, [](RulesMenuForm& f) { f.UserSelect("GameList(2)", 20); }, [](const LeagueRulesRecord& r) { return int(r.GameUsageLevels[2]); }, 20},
      {2, [](RulesMenuForm& f) { f.UserSelect("PassingSeasonUsageList", 12); }, [](const LeagueRulesRecord& r) { return int(r.SeasonUsagePassing); }, 12},
      {3, [](RulesMenuForm& f) { f.UserSelect("InjuryRateList", 3); }, [](const LeagueRulesRecord& r) { return int(r.InjuryRate); }, 3},
      {3, [](RulesMenuForm& f) { f.UserCheck("ExcludeQbFromMultiGameInjuriesCheck", 1); }, [](const LeagueRulesRecord& r) { return int(r.ExemptQbsFromMultiGameInjuries); }, 1},
      {4, [](RulesMenuForm& f) { f.UserCheck("GameFatigueMeterCheck", 0); }, [](const LeagueRulesRecord& r) { return int(r.GameFatigueMeter); }, 0},
      {5, [](RulesMenuForm& f) { f.UserSelect("PenaltyList", 20); }, [](const LeagueRulesRecord& r) { return int(r.PenaltyFrequency); }, 20},
      {5, [](RulesMenuForm& f) { f.UserSelect("PenaltyOptionList(11)", 2); }, [](const LeagueRulesRecord& r) { return int(r.PenaltyOptions[11]); }, 2},
      {5, [](RulesMenuForm& f) { f.UserCheck("PenaltySpecialSituationCheck(3)", 0); }, [](const LeagueRulesRecord& r) { return int(r.PuntTeamPenaltyOption); }, 0},
      {6, [](RulesMenuForm& f) { f.UserCheck("DplatCheck(7)", 0); }, [](const LeagueRulesRecord& r) { return int(r.EligibleDefFormations[7]); }, 0},
      {7, [](RulesMenuForm& f) { f.UserSelect("Pause4thQuarterTimeList", 15); }, [](const LeagueRulesRecord& r) { return int(r.Pause4thQuarterTime); }, 15},
      {7, [](RulesMenuForm& f) { f.UserSelect("KeyPlayPauseTimeList", 7); }, [](const LeagueRulesRecord& r) { return int(r.KeyPlayPauseTime); }, 7},
      {8, [](RulesMenuForm& f) { f.UserSelect("PlayerHeigtToWidthList", 6); }, [](const LeagueRulesRecord& r) { return int(r.PhotoHeightToWidth); }, 6},
      {8, [](RulesMenuForm& f) { f.UserCheck("HighlightAllTeamsCheck", 1); }, [](const LeagueRulesRecord& r) { return int(r.HighlightAllTeams); }, 1},
  };
  Show();
  for (const Edit& e : edits) {
    form().Tab_Click(e.page);
    e.change(form());
  }
  form().Command2_Click();
  ASSERT_FALSE(form().Visible);
  const LeagueRulesRecord file = FileRecord();
  EXPECT_TRUE(SameBytes(file, rules()));
  for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i].field(file), edits[i].stored) << "edit " << i;
  EXPECT_DOUBLE_EQ(w_->league.PhotoHeightFactor, 1 / 1.4);
  // The next showing shows what was saved.
  Show();
  EXPECT_EQ(form()["MinuteList"].ListIndex, 11);
  EXPECT_EQ(form()["Option40"].Value, 1);
  EXPECT_EQ(form()["Text2"].Text, "14");
}

// Cancel reads the record back from the file: the edits of change controls are gone outside
// a game.
TEST_F(RulesMenuTest, CancelRestoresTheFileOutsideAGame) {
  Show();
  const LeagueRulesRecord saved = FileRecord();
  form().UserSelect("MinuteList", 3);
  prompter_.Expect(MsgYes);
  form().UserCommand("DefaultRulesCommand");
  form().Command1_Click();
  EXPECT_FALSE(form().Visible);
  EXPECT_EQ(rules().QuarterMinutes, saved.QuarterMinutes);
  EXPECT_TRUE(SameBytes(rules(), saved));
}

// Alternate reality turns the usage rules and the pre-play analysis off; clearing it enables
// the boxes again but restores nothing else.
TEST_F(RulesMenuTest, AlternateRealitySwitchesTheUsageRulesOff) {
  Show();
  form().UserCheck("SEASONFATIGUECHECK", 1);
  form().UserCheck("GAMEFATIGUECHECK", 1);
  form().UserCheck("SpecialTeamsCheck", 1);
  form().UserCheck("KickersPuntersUsageCheck", 1);
  form().UserSelect("SeasonList(2)", 30);
  form().UserSelect("RushingSeasonUsageList", 4);
  form().UserCheck("PrePlayAnalysisCheck", 1);
  form().UserCheck("AlternateRealityCheck", 1);
  EXPECT_EQ(rules().AlternateReality, 1);
  for (const char* box : {"SEASONFATIGUECHECK", "GAMEFATIGUECHECK", "SpecialTeamsCheck", "KickersPuntersUsageCheck"}) {
    EXPECT_EQ(form()[box].Value, 0) << box;
    EXPECT_FALSE(form().Usable(box)) << box;
  }
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(rules().SeasonUsageLevels[k], 0) << k;
  EXPECT_EQ(form()["RushingSeasonUsageList"].ListIndex, 0);
  EXPECT_FALSE(form().Usable("Command3"));
  EXPECT_FALSE(form().Usable("SeasonList(1)"));
  EXPECT_EQ(form()["PrePlayAnalysisCheck"].Value, 0);
  EXPECT_TRUE(form()["AlternateRealityModeLabel"].Visible);
  form().Command2_Click();
  const LeagueRulesRecord file = FileRecord();
  EXPECT_EQ(file.SeasonUsageRules, 0);
  EXPECT_EQ(file.GameUsageRules, 0);
  EXPECT_EQ(file.KickPuntReturnUsage, 0);
  EXPECT_EQ(file.PrePlayAnalysis, 0);

  Show();
  form().UserCheck("AlternateRealityCheck", 0);
  EXPECT_EQ(form()["PrePlayAnalysisCheck"].Value, 1);
  EXPECT_TRUE(form().Usable("SEASONFATIGUECHECK"));
  EXPECT_TRUE(form().Usable("Command3"));
  EXPECT_EQ(form()["SEASONFATIGUECHECK"].Value, 0);
  EXPECT_EQ(rules().SeasonUsageLevels[2], 0);
  EXPECT_FALSE(form()["AlternateRealityModeLabel"].Visible);
}

// With a game in SCORES the alternate-reality box cannot be changed.
TEST_F(RulesMenuTest, PlayedGamesLockAlternateReality) {
  struct Case {
    std::size_t bytes;
    bool enabled;
  } cases[] = {{0, true}, {39, true}, {40, false}, {80, false}};
  for (const Case& c : cases) {
    const std::string scores = w_->program.LeagueFolder + "SCORES";
    std::remove(scores.c_str());
    if (c.bytes > 0) {
      std::FILE* f = std::fopen(scores.c_str(), "wb");
      const std::string zeros(c.bytes, '\0');
      std::fwrite(zeros.data(), 1, zeros.size(), f);
      std::fclose(f);
    }
    Show();
    EXPECT_EQ(form()["AlternateRealityCheck"].Enabled, c.enabled) << c.bytes;
  }
}

// Pre-set game-day actives clear and lock the pre- and post-game injuries at once; with
// multi-game injuries on, each such click warns.
TEST_F(RulesMenuTest, InjuryPageInterlocks) {
  Show();
  form().UserCheck("PreSetInjuryCheck", 0);
  form().UserCheck("MultiGameInjuriesCheck", 0);
  form().UserCheck("PreGameInjuriesCheck", 1);
  form().UserCheck("PostgameInjuryCheck", 1);
  const std::size_t shown = prompter_.Shown().size();
  form().UserCheck("PreSetInjuryCheck", 1);
  EXPECT_EQ(rules().PresetGameDayActives, 1);
  EXPECT_EQ(rules().PreGameInjuries, 0);
  EXPECT_EQ(rules().PostGameInjuries, 0);
  EXPECT_EQ(form()["PreGameInjuriesCheck"].Value, 0);
  EXPECT_FALSE(form()["PostgameInjuryCheck"].Enabled);
  EXPECT_EQ(prompter_.Shown().size(), shown);
  EXPECT_FALSE(form()["GameFatigueDescriptionLabel(20)"].Visible);
  form().UserCheck("MultiGameInjuriesCheck", 1);
  ASSERT_EQ(prompter_.Shown().size(), shown + 1);
  EXPECT_EQ(prompter_.Shown().back().Text,
            "Using mult-game injuries combined with pre-set game day actives is not recommended!");
  EXPECT_TRUE(form()["GameFatigueDescriptionLabel(20)"].Visible);
  form().UserCheck("PreSetInjuryCheck", 0);
  EXPECT_TRUE(form()["PreGameInjuriesCheck"].Enabled);
  EXPECT_EQ(form()["PreGameInjuriesCheck"].Value, 0);
  EXPECT_FALSE(form()["GameFatigueDescriptionLabel(20)"].Visible);
}

// Hide real stats clears the kicker/punter and exemption fields at once; "Default Usage
// Penalties" sets the standard levels.
TEST_F(RulesMenuTest, UsagePageSettings) {
  Show();
  form().UserCheck("HideRealStatsCheck", 0);
  rules().KickerPunterUsage = 1;
  rules().SeasonUsagePassing = 5;
  rules().GameUsageReceiving = 3;
  form().UserCheck("HideRealStatsCheck", 1);
  EXPECT_EQ(rules().KickerPunterUsage, 0);
  EXPECT_EQ(rules().SeasonUsagePassing, 0);
  EXPECT_EQ(rules().GameUsageReceiving, 0);
  EXPECT_FALSE(form().Usable("SeasonList(1)"));
  form().UserCheck("HideRealStatsCheck", 0);
  form().UserCheck("AlternateRealityCheck", 0);
  form().UserCommand("Command3");
  const int season[] = {0, 10, 20};
  const int game[] = {5, 10, 15};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(rules().SeasonUsageLevels[k], season[k - 1]) << k;
    EXPECT_EQ(rules().GameUsageLevels[k], game[k - 1]) << k;
  }
  EXPECT_EQ(form()["MinimumRbGameCheck"].Value, 1);
  // A stored game level beyond its list is reset when shown.
  rules().GameUsageLevels[3] = 46;
  RewriteRecord(w_->program.LeagueFolder + "FbRules", kRulesRecordLength, 1, rules(), TailPolicy::Zero);
  Show();
  EXPECT_EQ(rules().GameUsageLevels[3], 0);
}

// The team lists: rows of the used slots in city order, a click stores 255 or 0 at once, and
// the select-all buttons set every slot 1..192.
TEST_F(RulesMenuTest, TeamListsFollowTheCitiesAndStoreTheirFlags) {
  for (int t = 1; t <= 192; ++t) w_->league.CityNames[t].clear();
  w_->league.CityNames[5] = "Omaha";
  w_->league.CityNames[9] = "Boston ";
  w_->league.CityNames[12] = "Boston";
  w_->league.CityNames[20] = "Albany";
  Show();
  // The exchange sort of the rows: the two Bostons end in the order its exchanges leave.
  EXPECT_EQ(form().TeamRowNumbers, (std::vector<int>{20, 12, 9, 5}));
  EXPECT_EQ(form()["TeamList"].Items, (std::vector<std::string>{"Albany", "Boston", "Boston", "Omaha"}));
  form().UserMultiSelect("TeamList", 3, true);
  EXPECT_EQ(rules().FavoriteTeams[5], 255);
  form().UserMultiSelect("TeamList", 3, false);
  EXPECT_EQ(rules().FavoriteTeams[5], 0);
  form().UserCommand("PauseSelectAllCommand");
  for (int t : {1, 100, 192}) EXPECT_EQ(rules().PauseTeams[t], 255) << t;
  EXPECT_EQ(form()["PauseTeamList"].Selected, (std::vector<int>{1, 1, 1, 1}));
  form().UserCommand("PauseClearCommand");
  EXPECT_EQ(rules().PauseTeams[150], 0);
  // Teams from two seasons suggest the historical average era.
  EXPECT_FALSE(form()["EraSuggestionLabel"].Visible);
  w_->league.TeamHeaders[12].SeasonYear = 1985;
  Show();
  EXPECT_TRUE(form()["EraSuggestionLabel"].Visible);
}

// The window fills 95 percent of the screen in its limiting direction; the lists filled at
// load hold the entries of their codings.
TEST_F(RulesMenuTest, LoadSizesTheWindowAndFillsTheLists) {
  struct Case {
    int width, height;
    bool heightLimits;
  } cases[] = {{1920, 1080, true}, {1280, 1024, false}};
  for (const Case& c : cases) {
    screen_.Size.WidthPixels = c.width;
    screen_.Size.HeightPixels = c.height;
    RulesMenuForm form(*w_);
    form.Form_Load();
    if (c.heightLimits) EXPECT_NEAR(form.Height, 0.95 * c.height * 15, 1e-6) << c.width;
    else EXPECT_NEAR(form.Width, 0.95 * c.width * 15, 1e-6) << c.width;
    EXPECT_NEAR(form.Width / form.Height, 15600.0 / 10200.0, 1e-9);
  }
  EXPECT_EQ(form()["Pause4thQuarterTimeList"].Items.size(), 16u);
  EXPECT_EQ(form()["Pause4thQuarterTimeList"].Items[15], "15 Minutes");
  EXPECT_EQ(form()["RosterLimitList"].Items[1], "15 players");
  EXPECT_EQ(form()["OffenseList"].Items[15], "20 seconds");
  EXPECT_EQ(form()["PenaltyList"].Items[1], "90% Fewer");
  EXPECT_EQ(form()["PenaltyList"].Items[10], "Realistic");
  EXPECT_EQ(form()["PenaltyList"].Items[20], "100% More");
  EXPECT_EQ(form()["SeasonList(1)"].Items.size(), 101u);
  EXPECT_EQ(form()["GameList(3)"].Items.front(), "5% Of Real Life Usage");
  EXPECT_TRUE(form()["DplatCheck(16)"].Value == 1 && !form()["DplatCheck(16)"].Enabled);
  EXPECT_EQ(form().CurrentTab, 0);
}

// What the scaling of both settings windows scales, at a window larger than its design: the
// tab strip's size and place but not its font; a page frame's size and font, centred across
// the strip (the rules' pages 5 to 8 keep their left); every other control's place, size and
// font, but a drop-down list's height (the data drive's list too) and a scroll bar's font.
TEST_F(RulesMenuTest, WhatTheSettingsWindowsScale) {
  enum Factor { Kept, ByWidth, ByHeight };
  struct Case {
    const char* Window;
    const char* Control;  // "Tab", "Frame<n>" or a control's name
    Factor Left, Top, Width, Height, Font;
    bool Centred;  // a page frame centred across the tab strip
  };
  const Case cases[] = {
      {"rules", "Tab", ByWidth, ByHeight, ByWidth, ByHeight, Kept, false},
      {"rules", "Frame0", Kept, Kept, ByWidth, ByHeight, ByHeight, true},
      {"rules", "Frame4", Kept, Kept, ByWidth, ByHeight, ByHeight, true},
      {"rules", "Frame5", Kept, Kept, ByWidth, ByHeight, ByHeight, false},
      {"rules", "HashmarkCheck", ByWidth, ByHeight, ByWidth, ByHeight, ByHeight, false},
      {"rules", "PenaltyList", ByWidth, ByHeight, ByWidth, Kept, ByHeight, false},
      {"preferences", "Tab", ByWidth, ByHeight, ByWidth, ByHeight, Kept, false},
      {"preferences", "Frame2", Kept, Kept, ByWidth, ByHeight, ByHeight, true},
      {"preferences", "Drive1", ByWidth, ByHeight, ByWidth, Kept, ByHeight, false},
      {"preferences", "BackgroundCrowdScroll", ByWidth, ByHeight, ByWidth, ByHeight, Kept, false},
  };
  screen_.Size.WidthPixels = 2560;
  screen_.Size.HeightPixels = 1440;
  const RulesMenuForm rulesDesign(*w_);
  RulesMenuForm rules(*w_);
  rules.Form_Load();
  const std::pair<double, double> rulesFactors = {w_->program.FormWidthFactor, w_->program.FormHeightFactor};
  const GameSetupForm preferencesDesign(*w_);
  GameSetupForm preferences(*w_);
  preferences.Form_Load();
  const std::pair<double, double> preferencesFactors = {w_->program.FormWidthFactor, w_->program.FormHeightFactor};
  const auto of = [](const SettingsForm& f, const std::string& name) -> const Control& {
    if (name == "Tab") return f.Tab;
    if (name.starts_with("Frame")) return f.PageFrames.at(static_cast<std::size_t>(std::stoi(name.substr(5))));
    return f[name];
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Window) + " " + c.Control);
    const bool isRules = std::string(c.Window) == "rules";
    const SettingsForm& design = isRules ? static_cast<const SettingsForm&>(rulesDesign) : preferencesDesign;
    const SettingsForm& scaled = isRules ? static_cast<const SettingsForm&>(rules) : preferences;
    const double W = isRules ? rulesFactors.first : preferencesFactors.first;
    const double H = isRules ? rulesFactors.second : preferencesFactors.second;
    // The two windows grow by their own factors on this screen, the same across and down.
    ASSERT_DOUBLE_EQ(W, isRules ? 171.0 / 85 : 2.025);
    ASSERT_DOUBLE_EQ(H, W);
    const auto by = [&](Factor f) { return f == ByWidth ? W : f == ByHeight ? H : 1.0; };
    const Control& before = of(design, c.Control);
    const Control& after = of(scaled, c.Control);
    EXPECT_NEAR(after.Width, before.Width * by(c.Width), 1e-6);
    EXPECT_NEAR(after.Height, before.Height * by(c.Height), 1e-6);
    EXPECT_NEAR(after.FontSize, before.FontSize * by(c.Font), 1e-6);
    EXPECT_NEAR(after.Top, before.Top * by(c.Top), 1e-6);
    if (c.Centred) EXPECT_NEAR(after.Left, (scaled.Tab.Width - after.Width) / 2, 1e-6);
    else EXPECT_NEAR(after.Left, before.Left * by(c.Left), 1e-6);
  }
}

// Both settings windows are painted over the program folder's texture where it is there; without
// it they keep their own background.
TEST_F(RulesMenuTest, BothSettingsWindowsTakeTheProgramFoldersTexture) {
  for (const bool there : {false, true}) {
    const std::string texture = w_->program.ProgramFolder + "FootballTexture.jpg";
    if (there) std::ofstream(texture) << "a picture";
    RulesMenuForm rules(*w_);
    rules.Form_Load();
    GameSetupForm preferences(*w_);
    preferences.Form_Load();
    EXPECT_EQ(rules.BackgroundPicture, there ? texture : "") << there;
    EXPECT_EQ(preferences.BackgroundPicture, there ? texture : "") << there;
  }
}

// Three pages are frames with captions: "Injuries", "Formations" and "Quick Play"; the rows of
// every page stay inside it, none over another, whatever the screen.
TEST_F(RulesMenuTest, PagesShowTheirFramesCaptionsAndHoldTheirRows) {
  const std::vector<std::string> captions = {"", "", "", "Injury Rules", "", "", "Eligible Formations",
                                             "Now Playing Pause Settings", ""};
  ASSERT_EQ(form().PageFrames.size(), captions.size());
  for (std::size_t page = 0; page < captions.size(); ++page)
    EXPECT_EQ(form().PageFrames[page].Caption, captions[page]) << page;
  for (const auto& [width, height] : {std::pair{1600, 1000}, std::pair{1920, 1080}, std::pair{1280, 1024}, std::pair{1024, 768}}) {
    screen_.Size.WidthPixels = width;
    screen_.Size.HeightPixels = height;
    RulesMenuForm form(*w_);
    form.Form_Load();
    form.Form_Activate();
    test::ExpectPagesLaidOut(form, std::to_string(width) + "x" + std::to_string(height));
  }
  // The durability legend: each grade and what it means on one row.
  const std::pair<const char*, const char*> legend[] = {{"+ Strong:", "Won't miss much time during a game."},
                                                        {"Average:", "Will occasionally miss time."},
                                                        {"- Weak:", "Will frequently miss time."}};
  for (int k = 0; k < 3; ++k) {
    const SettingControl& grade = form()["DurabilityGradeLabel(" + std::to_string(k) + ")"];
    const SettingControl& meaning = form()["DurabilityMeaningLabel(" + std::to_string(k) + ")"];
    EXPECT_EQ(grade.Caption, legend[k].first);
    EXPECT_EQ(meaning.Caption, legend[k].second);
    EXPECT_EQ(grade.Top, meaning.Top) << k;
    EXPECT_EQ(grade.Page, 3);
  }
}

}  // namespace
}  // namespace tf
