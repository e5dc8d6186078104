// The preferences window's form model: the pre-game line and captions, the weather through the
// window's controls, the pages saved and read back, the interlocks and the window's size.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "game/settings/GamePreferences.h"
#include "game/settings/SettingsLayoutCheck.h"
#include "model/Windows.h"
#include "support/Random.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class GamePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &prompter_;
    w_->services.Screen = &screen_;
    w_->program.Random = &constant_;
    LoadSetup(*w_);
    w_->program.BBsetup.DriveHintShown = 199;
    w_->program.BBsetup.FontSizeHintShown = 199;
    SaveSetup(*w_);
    // The neutral stadium 1 and an open-air stadium 2 with wind and precipitation figures 5.
    w_->program.ParkCount = 2;
    const int temperatures[2][6] = {{70, 70, 70, 70, 70, 70}, {80, 75, 65, 50, 40, 30}};
    for (int park = 1; park <= 2; ++park) {
      ParkRecord& r = w_->program.Parks[park];
      r.ParkName = park == 1 ? "Neutral Field" : "Lakeside Stadium";
      for (long m = 1; m <= 6; ++m) r.ParkTemperatures[m] = temperatures[park - 1][m - 1];
      r.ParkSurface = 3;
      r.ParkWind = park == 2 ? 5 : 0;
      r.ParkPrecipitation = park == 2 ? 5 : 0;
      r.ParkHomeAdvantage = park + 1;
    }
    form_ = std::make_unique<GameSetupForm>(*w_);
    form_->Form_Load();
  }

  // A pre-game set-up of an exhibition game at stadium 2 between teams 3 and 4.
  void PreGame() {
    GameState& g = w_->game;
    g.GameInProgress = "Y";
    g.GameStarted = "N";
    g.GameKind = "E";
    g.GameParkNumber = 2;
    g.WeatherSet = 0;
    g.WeatherChosen = 0;
    for (int side = 1; side <= 2; ++side) {
      w_->sides[side].SideTeamNumber = side + 2;
      w_->sides[side].SideCoachType = "H";
    }
    w_->league.TeamTitles[3] = "Chicago  ";
    w_->league.TeamTitles[4] = "Denver";
  }

  std::vector<std::uint8_t> FileBytes() const {
    RecordFile f(w_->program.ProgramFolder + SetupFileName(*w_), kSetupRecordLength, RecordFile::Mode::Read);
    const SetupRecord r = f.Read<SetupRecord>(1);
    std::vector<std::uint8_t> bytes(sizeof r);
    std::memcpy(bytes.data(), &r, sizeof r);
    return bytes;
  }
  std::vector<std::uint8_t> MemoryBytes() const {
    std::vector<std::uint8_t> bytes(sizeof(SetupRecord));
    std::memcpy(bytes.data(), &w_->program.BBsetup, sizeof(SetupRecord));
    return bytes;
  }

  GameSetupForm& form() { return *form_; }
  SetupRecord& setup() { return w_->program.BBsetup; }

  test::LeagueFixture league_;
  std::unique_ptr<World> w_;
  ScriptedPrompter prompter_;
  FixedScreen screen_;
  ConstantRandom constant_{0.5};
  std::unique_ptr<GameSetupForm> form_;
};

// The point-spread line of the pre-game window.
TEST_F(GamePreferencesTest, PointSpreadLabel) {
  struct Case {
    long spread;
    int favoured;
    const char* label;
  } cases[] = {
      {3, 1, "Line: Chicago by 3"}, {0, 2, "Line: Even"}, {7, 2, "Line: Denver by 7"},
      {0, 0, "Line: Even"},         {5, 0, "Line: Even"},  // no favoured side: the label stays
  };
  PreGame();
  for (const Case& c : cases) {
    w_->game.PointSpread = c.spread;
    w_->game.FavoredSide = c.favoured;
    form().Form_Activate();
    EXPECT_EQ(form()["SPREADLABEL"].Caption, c.label) << c.spread << " " << c.favoured;
  }
}

// The coach frames read the teams' season and city in a game, "Visitor" and "Home" outside.
TEST_F(GamePreferencesTest, CoachFrameCaptionsAndStadium) {
  form().Form_Activate();
  EXPECT_EQ(form()["Frame1"].Caption, "Visitor");
  EXPECT_EQ(form()["Frame2"].Caption, "Home");
  EXPECT_FALSE(form()["List1"].Enabled);
  PreGame();
  w_->sides[1].SideTeamHeader.City = "Chicago";
  w_->sides[1].SideTeamHeader.SeasonYear = 1985;
  w_->sides[2].SideTeamHeader.City = "1999 Rams";
  form().Form_Activate();
  EXPECT_EQ(form()["Frame1"].Caption, "1985 Chicago");
  EXPECT_EQ(form()["Frame2"].Caption, "1999 Rams");
  EXPECT_EQ(form()["Label1"].Caption, " Lakeside Stadium ");
  EXPECT_EQ(form()["List1"].ListIndex, 1);
  EXPECT_TRUE(form()["List1"].Enabled);
}

// The team pictures: an exhibition not yet under way reads each side's logo name from the
// folder that side's team was chosen from, so two folders' teams sharing a number show their
// own logos; otherwise the loaded settings name them. The settings in memory are not touched.
TEST_F(GamePreferencesTest, TeamPicturesOfAnExhibitionComeFromEachSidesFolder) {
  test::TempFolder other;
  test::TempFolder withoutSettings;
  form().Form_Activate();  // the setup names the logo folder
  const std::string logos = w_->program.TeamLogoFolder;
  std::filesystem::create_directories(logos);
  for (const char* name : {"Harbor.jpg", "Mesa.jpg", "Loaded.jpg"}) std::ofstream(logos + name) << std::string(60, 'x');
  const std::string league = w_->program.LeagueFolder;
  auto writeLogo = [&](const std::string& folder, const char* name) {
    w_->program.LeagueFolder = folder;
    TeamMiscRecord misc;
    misc.LogoFile = name;
    WriteTeamMiscRecord(*w_, 3, misc);
    w_->program.LeagueFolder = league;
  };
  writeLogo(league, "Harbor.jpg");
  writeLogo(other.Path(), "Mesa.jpg");

  struct Case {
    const char* kind;
    const char* started;
    const std::string* side2Folder;  // none: the league folder
    const char* side1;
    const char* side2;
  } cases[] = {
      {"E", "N", &other.Path(), "Harbor.jpg", "Mesa.jpg"},              // each side's own folder
      {"E", "N", nullptr, "Harbor.jpg", "Harbor.jpg"},                  // both from the league folder
      {"E", "N", &withoutSettings.Path(), "Harbor.jpg", "Loaded.jpg"},  // no TEAMMISC there: as loaded
      {"E", "Y", &other.Path(), "Loaded.jpg", "Loaded.jpg"},            // under way: the loaded settings
      {"L", "N", &other.Path(), "Loaded.jpg", "Loaded.jpg"},            // a league game: the loaded settings
  };
  for (const Case& c : cases) {
    PreGame();
    w_->game.GameKind = c.kind;
    w_->game.GameStarted = c.started;
    for (int side = 1; side <= 2; ++side) w_->sides[side].SideTeamNumber = 3;
    w_->game.ExhibitionTeamFolders[1] = league;
    w_->game.ExhibitionTeamFolders[2] = c.side2Folder != nullptr ? *c.side2Folder : std::string();
    w_->league.TeamMisc[3].LogoFile = "Loaded.jpg";
    form().Form_Activate();
    EXPECT_EQ(form()["TeamImage(1)"].Picture, logos + c.side1) << c.kind << c.started;
    EXPECT_EQ(form()["TeamImage(2)"].Picture, logos + c.side2) << c.kind << c.started;
    EXPECT_EQ(w_->league.TeamMisc[3].LogoFile.Get(), "Loaded.jpg");
  }
}

// The weather controls run their handling through the weather logic with its draws.
TEST_F(GamePreferencesTest, WeatherChangesThroughTheControls) {
  PreGame();
  form().Form_Activate();
  GameState& g = w_->game;

  // A new month draws the weather again: temperature, the cloud picture, wind, the picture
  // again for the changed wind, precipitation.
  g.WeatherWindEntry = 0;
  g.WeatherPrecipEntry = 0;
  g.WeatherTempText.clear();
  ScriptedRandom month;
  month.PushUpTo(15, 10);
  month.PushUpTo(15, 3);
  month.PushUpTo(3, 2);
  month.PushUpTo(5, 4);
  month.PushUpTo(5, 2);
  month.PushUpTo(5, 3);
  month.PushUpTo(3, 1);
  month.PushUpTo(5, 5);
  month.PushUpTo(3, 1);
  month.PushUpTo(5, 4);
  month.PushUpTo(10, 4);
  w_->program.Random = &month;
  form().UserSelect("MonthList", 11);
  EXPECT_EQ(month.Remaining(), 0u);
  EXPECT_EQ(w_->play.GameTemperature, 47);  // December's 40 + 10 - 3
  EXPECT_EQ(form()["TempText"].Text, "47");
  EXPECT_EQ(form()["WindList"].ListIndex, 3);  // 2 + 3: "5-15"
  EXPECT_EQ(g.GameWindLevel, 5);
  EXPECT_EQ(form()["PrecipList"].ListIndex, 0);
  EXPECT_EQ(g.WeatherIconIndex, 2);
  EXPECT_EQ(form()["WeatherImage"].Caption, "Cloudy");

  struct Case {
    const char* what;
    std::function<void(GameSetupForm&)> change;
    std::vector<std::pair<long, long>> draws;
    const char* tempText;
    int temperature;
    int icon;
  } cases[] = {
      {"heavy snow at 50 degrees", [](GameSetupForm& f) { f.UserText("TempText", "50"); f.UserSelect("PrecipList", 6); },
       {{3, 2}, {5, 1}, {4, 3}, {4, 1}, {2, 1}, {2, 2}}, "35", 35, 8},
      {"light rain at 20 degrees", [](GameSetupForm& f) { f.UserText("TempText", "20"); f.UserSelect("PrecipList", 1); },
       {{4, 2}, {4, 3}, {4, 4}}, "28", 28, 5},
      {"a temperature out of range is put back", [](GameSetupForm& f) { f.UserText("TempText", "101"); },
       {{4, 2}}, "28", 28, 5},
  };
  for (const Case& c : cases) {
    ScriptedRandom script;
    for (const auto& [n, k] : c.draws) script.PushUpTo(n, k);
    w_->program.Random = &script;
    c.change(form());
    EXPECT_EQ(script.Remaining(), 0u) << c.what;
    EXPECT_EQ(form()["TempText"].Text, c.tempText) << c.what;
    EXPECT_EQ(w_->play.GameTemperature, c.temperature) << c.what;
    EXPECT_EQ(g.WeatherIconIndex, c.icon) << c.what;
    EXPECT_EQ(g.WeatherSet, 1) << c.what;
  }
}

// In a game under way the preferences (opened from the game window, or by a zoom's end) show
// the game's own weather, locked and drawn no more: also in a game taken up from a saved game,
// whose weather the pre-game window never showed (its entries stood empty: "Calm" and no
// temperature for a game at 64 degrees and wind 0-5).
TEST_F(GamePreferencesTest, AGameUnderWayShowsItsOwnWeather) {
  PreGame();
  GameState& g = w_->game;
  g.GameStarted = "Y";
  g.WeatherSet = 1;
  w_->play.GameTemperature = 64;
  g.GameWindText = "0-5";
  g.GamePrecipitation = "Light Rain";
  g.GameMonthIndex = 9;
  g.WeatherTempText.clear();
  g.WeatherWindEntry = 0;
  g.WeatherPrecipEntry = 0;
  ScriptedRandom none;  // no draw
  w_->program.Random = &none;
  form().Form_Activate();
  EXPECT_EQ(form()["TempText"].Text, "64");
  EXPECT_EQ(form()["WindList"].ListIndex, 1);
  EXPECT_EQ(form()["WindList"].Text, "0-5");
  EXPECT_EQ(form()["PrecipList"].ListIndex, 1);
  EXPECT_EQ(form()["MonthList"].ListIndex, 9);
  for (const char* name : {"MonthList", "TempText", "WindList", "PrecipList"}) EXPECT_FALSE(form()[name].Enabled) << name;
  // The game's weather is as it was.
  EXPECT_EQ(w_->play.GameTemperature, 64);
  EXPECT_EQ(g.GameWindText, "0-5");
  EXPECT_EQ(g.GamePrecipitation, "Light Rain");
}

// Every page's settings, changed in the window, copied by OK and saved: the file holds the
// record in memory byte for byte and each field its coded value.
TEST_F(GamePreferencesTest, PageSettingsAreSavedAndReadBackByteForByte) {
  struct Edit {
    int page;
    std::function<void(GameSetupForm&)> change;
    std::function<int(const SetupRecord&)> field;
    int stored;
  };
  const std::vector<Edit> edits = {
      {0, [](GameSetupForm& f) { f.UserOption("RegularOption"); }, [](const SetupRecord& s) { return Trim(s.CompVsCompSpeed.Get()) == "REGULAR"; }, 1},
      {1, [](GameSetupForm& f) { f.UserSelect("OffenseList", 40); }, [](const SetupRecord& s) { return int(s.PlayClockOffense); }, 40},
      {1, [](GameSetupForm& f) { f.UserCheck("PlayClockCheck", 1); }, [](const SetupRecord& s) { return int(s.PlayClockOn); }, 1},
      {1, [](GameSetupForm& f) { f.UserSelect("MeterDisplayList", 31); }, [](const SetupRecord& s) { return int(s.MeterDisplay); }, 31},
      {1, [](GameSetupForm& f) { f.UserScroll("HScroll1", 17); }, [](const SetupRecord& s) { return int(s.PbpPauseLength); }, 17},
      {1, [](GameSetupForm& f) { f.UserSelect("ScoreBoardDisplayList", 3); }, [](const SetupRecord& s) { return int(s.ScoreboardDisplay); }, 3},
      {2, [](GameSetupForm& f) { f.UserSelect("FontList(0)", 14); }, [](const SetupRecord& s) { return int(s.FieldFontSizes[0]); }, 14},
      {2, [](GameSetupForm& f) { f.UserSelect("ScreenLayoutList(0)", 0); }, [](const SetupRecord& s) { return int(s.FieldLayout); }, 0},
      {2, [](GameSetupForm& f) { f.UserSelect("ExpandedVideoPauseList", 19); }, [](const SetupRecord& s) { return int(s.ExpandedVideoPause); }, 19},
      {2, [](GameSetupForm& f) { f.UserMultiSelect("PopUpList", 3, false); }, [](const SetupRecord& s) { return int(s.PopUpResults[3]); }, 0},
      {3, [](GameSetupForm& f) { f.UserScroll("CrowdReactionScroll", 77); }, [](const SetupRecord& s) { return int(s.CrowdReactionVolume); }, 77},
      {3, [](GameSetupForm& f) { f.UserCheck("SpecialTeamsSoundCheck", 1); }, [](const SetupRecord& s) { return int(s.SpecialTeamsChime); }, 1},
      {4, [](GameSetupForm& f) { f.UserText("ScreenNameText", "  Coach K  "); }, [](const SetupRecord& s) { return Trim(s.ScreenName.Get()) == "Coach K"; }, 1},
      {4, [](GameSetupForm& f) { f.UserOption("ExpandedOption"); }, [](const SetupRecord& s) { return Trim(s.BoxScoreStyle.Get()) == "EXPANDED2"; }, 1},
      {4, [](GameSetupForm& f) { f.UserSelect("ReportStyleList", 2); }, [](const SetupRecord& s) { return int(s.ReportStyle); }, 2},
  };
  form().Form_Activate();
  for (const Edit& e : edits) {
    form().Tab_Click(e.page);
    e.change(form());
  }
  form().Command2_Click();
  ASSERT_FALSE(form().Visible);
  EXPECT_EQ(FileBytes(), MemoryBytes());
  RecordFile f(w_->program.ProgramFolder + SetupFileName(*w_), kSetupRecordLength, RecordFile::Mode::Read);
  const SetupRecord file = f.Read<SetupRecord>(1);
  for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i].field(file), edits[i].stored) << "edit " << i;
  // The next showing reads the record again and shows it.
  form().Form_Activate();
  EXPECT_EQ(form()["OffenseList"].ListIndex, 40);
  EXPECT_EQ(form()["ScreenLayoutList(1)"].ListIndex, 0);
  EXPECT_EQ(form()["CrowdReactionScroll"].Value, 77);
}

// Every preference the window writes at OK, changed alone in the window and confirmed, is in
// the setup file, and a new run of the program shows it in the window as it was left: the box
// score's "Expanded Team Totals" and "Automatically Display Box After Game" and the field's
// "Display Injured Players Leaving The Field" too, whose fields the program kept in memory only
// (OK wrote the setup file byte for byte as it was, and a restart showed them as at first).
TEST_F(GamePreferencesTest, EveryPreferenceOkWritesIsShownAgainAfterARestart) {
  constexpr int kToggle = -1;  // a check box: the other state
  struct Case {
    const char* Control;
    int Target;
    int (*Field)(const SetupRecord&);
  };
#define TF_FIELD(f) [](const SetupRecord& r) { return static_cast<int>(r.f); }
  const Case cases[] = {
      {"HomeTeamScoreboardCheck", kToggle, TF_FIELD(HomeTeamBigPlays)},
      {"TeamColorScoreBoard", kToggle, TF_FIELD(ScoreboardTeamColors)},
      {"ScoreboardStatsList", 1, TF_FIELD(ScoreboardStats)},
      {"ScoreBoardDisplayList", 3, TF_FIELD(ScoreboardDisplay)},
      {"PlayClockCheck", kToggle, TF_FIELD(PlayClockOn)},
      {"OffenseList", 40, TF_FIELD(PlayClockOffense)},
      {"DefenseList", 10, TF_FIELD(PlayClockDefense)},
      {"DisplayPreGameLineupsCheck", kToggle, TF_FIELD(PregameLineups)},
      {"DualMonitorCheck", kToggle, TF_FIELD(DualMonitor)},
      {"DefenseSmallFontsCheck", kToggle, TF_FIELD(DefenseListSmallFonts)},
      {"DefenseListColor", 3, TF_FIELD(DefensePlayListColor)},
      {"DisplaySkillPlayerPhotosCheck", kToggle, TF_FIELD(SkillPlayerPhotos)},
      {"DisplayGenericCheck", kToggle, TF_FIELD(DisplayGenericPhoto)},
      {"MeterDisplayList", 31, TF_FIELD(MeterDisplay)},
      {"DisplayUniformCheck", kToggle, TF_FIELD(UniformInsteadOfPhoto)},
      {"QbAlertCheck", kToggle, TF_FIELD(QbChangeAlert)},
      {"AlertSkillPlayerList", 4, TF_FIELD(SkillPlayerAlert)},
      {"WeatherCheck", kToggle, TF_FIELD(WeatherIconShown)},
      {"DisplayOffensePlayBox", 1, TF_FIELD(OffensePlayCallList)},
      {"SelectOffensivePlayList", 1, TF_FIELD(OffensivePlaySelect)},
      {"SelectDefensivePlayList", 1, TF_FIELD(DefensivePlayCallList)},
      {"ExpandedList", 0, TF_FIELD(ExpandedPlayCalling)},
      {"PauseScrimmagePlaysList", 5, TF_FIELD(ResultPauseScrimmage)},
      {"PauseSpecialPlaysList", 2, TF_FIELD(ResultPauseSpecialTeams)},
      {"DelayReveailingPenaltiesCheck", kToggle, TF_FIELD(PenaltyDisplayPause)},
      {"TeamColorCheck", kToggle, TF_FIELD(TeamColorPbp)},
      {"HScroll1", 17, TF_FIELD(PbpPauseLength)},
      {"PBPfontBoldCheck", kToggle, TF_FIELD(PbpFontBold)},
      {"ShortPBPCheck", kToggle, TF_FIELD(ShortPlayByPlay)},
      {"DisplayInjuredPlayersLeavingTheFieldCheck", kToggle, TF_FIELD(ShowInjuredLeaving)},
      {"NotablePopupCheck", kToggle, TF_FIELD(NotablesPopUp)},
      {"PlayerIconVerticalSizeList", 0, TF_FIELD(PlayerIconSizeVertical)},
      {"FontList(1)", 14, TF_FIELD(FieldFontSizes[1])},
      {"PlayerFontBoldCheck", kToggle, TF_FIELD(PlayerFontBold)},
      {"OffensiveStatsCheck", kToggle, TF_FIELD(OffensiveStatsOnField)},
      {"DefensiveStatsCheck", kToggle, TF_FIELD(DefensiveStatsOnField)},
      {"DisplayVerticalEndZoneCheck", kToggle, TF_FIELD(GenericEndZones)},
      {"StatColorList", 2, TF_FIELD(FieldStatColor)},
      {"InsetLineupsList(1)", 2, TF_FIELD(InsetLineupsVertical)},
      {"FontList(0)", 14, TF_FIELD(FieldFontSizes[0])},
      {"PlayerIconHorizontalSizeList", 0, TF_FIELD(PlayerIconSizeHorizontal)},
      {"DisplayMidfieldLogoCheck", kToggle, TF_FIELD(MidfieldLogo)},
      {"InsetLineupsList(0)", 1, TF_FIELD(InsetLineupsHorizontal)},
      {"HorizontalPlayerDisplayList", 2, TF_FIELD(HorizontalPlayerDisplay)},
      {"ExpandedVideoPauseList", 19, TF_FIELD(ExpandedVideoPause)},
      {"ExpandFieldCheck", kToggle, TF_FIELD(ExpandFieldDuringVideo)},
      {"VideoChalkboardVerticalCheck", kToggle, TF_FIELD(ChalkboardOnVertical)},
      {"VideoChalkboardHorizontalCheck", kToggle, TF_FIELD(ChalkboardOnHorizontal)},
      {"ChalkboardHaloList", 2, TF_FIELD(ChalkboardHalo)},
      {"PopUpResultsPauseList", 7, TF_FIELD(PopUpResultsPause)},
      {"InternetSoundCheck", kToggle, TF_FIELD(InternetPlayChime)},
      {"AudibleSoundCheck", kToggle, TF_FIELD(AudibleChime)},
      {"SpecialTeamsSoundCheck", kToggle, TF_FIELD(SpecialTeamsChime)},
      {"CommentsDuringVideoCheck", kToggle, TF_FIELD(CommentsDuringVideo)},
      {"NarratorCheck", kToggle, TF_FIELD(NarratorSynopsis)},
      {"NarratorScroll", 15, TF_FIELD(NarratorSpeed)},
      {"NarratorFullPbPCheck", kToggle, TF_FIELD(NarratorFullPbp)},
      {"NarratorVolumnScroll", 15, TF_FIELD(NarratorVolume)},
      {"PostPlayCommentsCheck", kToggle, TF_FIELD(PostPlayComments)},
      {"PreSnapCommentsCheck", kToggle, TF_FIELD(PreSnapComments)},
      {"NarratorPrePlayCheck", kToggle, TF_FIELD(PrePlayComments)},
      {"AmbientBackgroundScroll", 70, TF_FIELD(AmbientVolume)},
      {"PregameCheck", kToggle, TF_FIELD(PregameMusic)},
      {"GameActionScroll", 70, TF_FIELD(GameActionVolume)},
      {"CrowdReactionScroll", 77, TF_FIELD(CrowdReactionVolume)},
      {"RefereeWhistleScroll", 60, TF_FIELD(RefereeWhistleVolume)},
      {"RefereeAnnouncementsScroll", 80, TF_FIELD(RefereeAnnouncementsVolume)},
      {"TouchdownFightSongsScroll", 90, TF_FIELD(FightSongVolume)},
      {"SoundEfectsMasterCheck", kToggle, TF_FIELD(GameActionSound)},
      {"RefereeAnnouncementsCheck", kToggle, TF_FIELD(RefereeAnnouncements)},
      {"TouchdownFightCheck", kToggle, TF_FIELD(TouchdownFightSongs)},
      {"BackgroundCrowdScroll", 40, TF_FIELD(PrePlayCrowdVolume)},
      {"AnthemsCheck", kToggle, TF_FIELD(NationalAnthem)},
      {"HighlightDivisionLeadersCheck", kToggle, TF_FIELD(HighlightDivisionLeaders)},
      {"HighlightPlayerLeadersCheck", kToggle, TF_FIELD(HighlightPlayerLeaders)},
      {"DriveSummaryCheck", kToggle, TF_FIELD(BoxDriveSummary)},
      {"TempInjuryInBoxCheck", kToggle, TF_FIELD(BoxPartialGameInjuries)},
      {"NonScoringHighlightInBoxCheck", kToggle, TF_FIELD(BoxNonScoringHighlights)},
      {"PlayersNotAvailableCheck", kToggle, TF_FIELD(BoxPlayersNotAvailable)},
      {"ExpandedTeamTotalsCheck", kToggle, TF_FIELD(BoxExpandedTeamTotals)},
      {"IncludePlaySummaryCheck", kToggle, TF_FIELD(BoxIncludePlayByPlay)},
      {"AutomaticallyDisplayBoxAfterGameDoneCheck", kToggle, TF_FIELD(AutoShowBoxAfterGame)},
  };
#undef TF_FIELD
  const std::string path = w_->program.ProgramFolder + SetupFileName(*w_);
  const std::vector<std::uint8_t> defaults = ReadWholeFile(path);
  const auto shown = [](const SettingControl& c) { return c.Kind == SettingKind::List ? c.ListIndex : c.Value; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Control);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(defaults.data()), static_cast<std::streamsize>(defaults.size()));
    GameSetupForm window(*w_);
    window.Form_Load();
    window.Form_Activate();
    const SettingControl& control = window[c.Control];
    const int target = c.Target == kToggle ? 1 - control.Value : c.Target;
    ASSERT_NE(shown(control), target);
    window.Tab_Click(control.Page);
    if (control.Kind == SettingKind::Check) window.UserCheck(c.Control, target);
    else if (control.Kind == SettingKind::List) window.UserSelect(c.Control, target);
    else window.UserScroll(c.Control, target);
    window.Command2_Click();
    EXPECT_TRUE(ReadWholeFile(path) != defaults) << "OK wrote the setup file as it was";
    RecordFile file(path, kSetupRecordLength, RecordFile::Mode::Read);
    EXPECT_EQ(c.Field(file.Read<SetupRecord>(1)), target);
    // The program started again: its setup read from the file, the window opened.
    std::unique_ptr<World> again = league_.MakeWorld();
    again->services.Prompt = &prompter_;
    again->services.Screen = &screen_;
    LoadSetup(*again);
    GameSetupForm later(*again);
    later.Form_Load();
    later.Form_Activate();
    EXPECT_EQ(shown(later[c.Control]), target);
  }
}

// Cancel copies and saves nothing; the controls that write at once have changed the record in
// memory, until the next showing reads the file again.
TEST_F(GamePreferencesTest, CancelSavesNothing) {
  form().Form_Activate();
  const std::vector<std::uint8_t> before = FileBytes();
  const int bold = setup().PbpFontBold;
  form().UserCheck("PBPfontBoldCheck", bold ? 0 : 1);
  form().UserSelect("ReportStyleList", 2);
  form().Command1_Click();
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(setup().PbpFontBold, bold);
  EXPECT_EQ(setup().ReportStyle, 2);
  form().Form_Activate();
  EXPECT_NE(setup().ReportStyle, 2);
}

// The interlocks and the values the window corrects or keeps.
TEST_F(GamePreferencesTest, Interlocks) {
  setup().MeterDisplay = 101;
  SaveSetup(*w_);
  form().Form_Activate();
  EXPECT_EQ(form()["MeterDisplayList"].ListIndex, -1);

  form().UserCheck("AnthemsCheck", 1);
  form().UserCheck("PregameCheck", 1);
  EXPECT_EQ(form()["AnthemsCheck"].Value, 0);
  EXPECT_TRUE(form()["PreGameList"].Enabled);
  form().UserCheck("PregameCheck", 0);
  EXPECT_FALSE(form()["PreGameList"].Enabled);

  form().UserCheck("NarratorCheck", 1);
  form().UserCheck("NarratorFullPbPCheck", 1);
  form().UserScroll("NarratorVolumnScroll", 0);
  EXPECT_EQ(form()["NarratorCheck"].Value, 0);
  EXPECT_EQ(form()["NarratorFullPbPCheck"].Value, 0);
  form().UserScroll("NarratorVolumnScroll", 5);
  EXPECT_EQ(form()["NarratorCheck"].Value, 0);

  form().UserCheck("VideoChalkboardVerticalCheck", 1);
  EXPECT_EQ(form()["ExpandFieldCheck"].Value, 1);
  EXPECT_FALSE(form()["ExpandFieldCheck"].Enabled);

  form().UserSelect("ScreenLayoutList(1)", 0);
  EXPECT_EQ(form()["ScreenLayoutList(0)"].ListIndex, 0);
  EXPECT_EQ(setup().FieldLayout, 0);

  form().UserText("ScreenNameText", " myName ");
  EXPECT_EQ(form()["ScreenNameText"].BackColor, Rgb(255, 0, 0));
  form().UserText("ScreenNameText", "Pat");
  EXPECT_EQ(form()["ScreenNameText"].BackColor, kWhite);

  // No voice installed: the voice is 0 and stays 0.
  EXPECT_TRUE(form()["VoiceList"].Items.empty());
  EXPECT_EQ(setup().NarratorVoice, 0);

  form().Command2_Click();
  EXPECT_EQ(setup().MeterDisplay, 101);
  EXPECT_EQ(setup().NarratorVoice, 0);
}

// An internet client leaves the host's play clock and short play-by-play alone.
TEST_F(GamePreferencesTest, InternetClientKeepsTheHostsClock) {
  w_->net.InternetClientConnected = "Y";
  form().Form_Activate();
  EXPECT_FALSE(form()["PlayClockCheck"].Enabled);
  const int offense = setup().PlayClockOffense;
  const int clock = setup().PlayClockOn;
  form()["PlayClockCheck"].Value = clock ? 0 : 1;
  form()["OffenseList"].ListIndex = 3;
  form().Command2_Click();
  EXPECT_EQ(setup().PlayClockOffense, offense);
  EXPECT_EQ(setup().PlayClockOn, clock);
}

// OK of a pre-game set-up starts the game with the coaches and options of the window.
TEST_F(GamePreferencesTest, OkStartsTheGameAndCancelDropsIt) {
  PreGame();
  form().Form_Activate();
  form().UserOption("VISITORCOMPUTER");
  EXPECT_EQ(form()["BothOffenseCheck"].Value, 0);
  EXPECT_FALSE(form()["BothOffenseCheck"].Enabled);
  form().UserSelect("ZOOMCombo", 13);
  form().Command2_Click();
  EXPECT_EQ(w_->sides[1].SideCoachType, "C");
  EXPECT_EQ(w_->game.ZoomTarget, "60");
  EXPECT_EQ(w_->game.WeatherChosen, 1);
  EXPECT_EQ(w_->screen.SetupDialogOpen, 0);

  PreGame();
  form().Form_Activate();
  EXPECT_EQ(w_->screen.SetupDialogOpen, 1);
  form().Command1_Click();
  EXPECT_EQ(w_->screen.GameSetupCancelled, 1);
}

// The window keeps its shape at 90 percent of the screen width, at most 95.
TEST_F(GamePreferencesTest, LoadSizesTheWindowAndFillsTheLists) {
  struct Case {
    int width, height;
    double f;
  } cases[] = {{2160, 1080, 15000.0 / 9600 / 2 * 0.9}, {1500, 960, 0.9}, {1280, 1024, 0.95}};
  for (const Case& c : cases) {
    screen_.Size.WidthPixels = c.width;
    screen_.Size.HeightPixels = c.height;
    GameSetupForm form(*w_);
    form.Form_Load();
    EXPECT_NEAR(form.Width, c.width * 15 * c.f, 1e-6) << c.width;
    EXPECT_NEAR(form.Width / form.Height, 15000.0 / 9600, 1e-9) << c.width;
  }
  EXPECT_EQ(form()["PopUpResultsPauseList"].Items,
            (std::vector<std::string>{"No Pause", "Pause .5 seconds", "Pause 1 second", "Pause 1.5 seconds",
                                      "Pause 2 seconds", "Pause 2.5 seconds", "Pause 3 seconds", "Pause 3.5 seconds",
                                      "Pause 4 seconds", "Pause 4.5 seconds", "Pause 5 seconds"}));
  const std::vector<std::string>& video = form()["ExpandedVideoPauseList"].Items;
  ASSERT_EQ(video.size(), 20u);
  EXPECT_EQ(video[1], "Pause .1 seconds");
  EXPECT_EQ(video[10], "Pause 1 second");
  EXPECT_EQ(video[19], "Pause 1.9 seconds");
  EXPECT_EQ(form()["MeterDisplayList"].Items.size(), 101u);
  EXPECT_EQ(form()["MeterDisplayList"].Items[21], "Player Below 80");
}

// Whatever the screen, no two controls of a page lie over each other: every control scales with
// the window, the opening screen's "Team Leader Sort", the box-score options and the pre-play
// crowd's bar too (kept at their design size and place, they stood over the scaled rows: the
// leader sort over "Opening Screen", the options over the drive row, the bar over "Pregame
// Music File").
TEST_F(GamePreferencesTest, NoTwoControlsOfAPageOverlap) {
  for (const auto& [width, height] : {std::pair{1600, 1000}, std::pair{1920, 1080}, std::pair{1280, 1024},
                                      std::pair{2560, 1440}, std::pair{1024, 768}}) {
    screen_.Size.WidthPixels = width;
    screen_.Size.HeightPixels = height;
    GameSetupForm form(*w_);
    form.Form_Load();
    test::ExpectPagesLaidOut(form, std::to_string(width) + "x" + std::to_string(height));
  }
}

// The frames of the pages stand over their controls as headings, and a caption too long for
// the row of its list stands whole over the list.
TEST_F(GamePreferencesTest, FramesHeadTheirControlsAndLongCaptionsStandOverTheirLists) {
  struct Case {
    const char* Control;
    const char* Caption;  // the heading of its frame
  } cases[] = {{"HomeTeamScoreboardCheck", "Scoreboard"},
               {"PlayClockCheck", "Play Clock"},
               {"PauseScrimmagePlaysList.Label", "Pause Before Result Displayed"},
               {"PbpDisplayLocation.Label", "Play-By-Play"},
               {"PlayerIconVerticalSizeList.Label", "Vertical Field Display"},
               {"FontList(0).Label", "Horizontal Field Display"},
               {"VideoChalkboardVerticalCheck", "Video Chalkboard"},
               {"InternetSoundCheck", "Notification Chimes"},
               {"PostPlayCommentsCheck", "Press Box Narrator"},
               {"AmbientBackgroundScroll.Label", "Sound Effects"},
               {"OpeningFontCheck.Label", "Opening Screen"}};
  for (const Case& c : cases) {
    // The heading is the row just above the frame's first control, in its column.
    const SettingControl& first = form()[c.Control];
    const SettingControl* heading = nullptr;
    for (const SettingControl& other : form().Controls)
      if (other.Page == first.Page && other.Left == first.Left && other.Top < first.Top &&
          (heading == nullptr || other.Top > heading->Top))
        heading = &other;
    ASSERT_NE(heading, nullptr) << c.Control;
    EXPECT_EQ(heading->Caption, c.Caption) << c.Control;
    EXPECT_TRUE(heading->FontBold) << c.Control;
  }
  const SettingControl& label = form()["AlertSkillPlayerList.Label"];
  const SettingControl& list = form()["AlertSkillPlayerList"];
  EXPECT_EQ(label.Caption, "Alert When Skill Player Initially Enters Game");
  EXPECT_EQ(label.Width, list.Width);
  // The label is the second row of the page's second column, the list the third: design tops
  // 450 and 780 twips (the page's margin of 120 and rows of 330), times the height factor
  // 1.51875 of the fixture's 1920 x 1080 screen.
  EXPECT_EQ(label.Top, 683.4375);
  EXPECT_EQ(list.Top, 1184.625);
  EXPECT_EQ(form()["PauseSpecialPlaysList.Label"].Caption, "Special Teams");
  EXPECT_EQ(form()["VideoScroll.Label"].Caption, "Fast      <Chalkboard Speed>     Slow");
}

// The window activates again as each of its two windows closes: after the custom sounds it reads
// the setup file again (a choice not yet saved is lost); after the highlight settings, which save
// the record themselves, its controls stay as the person left them.
TEST_F(GamePreferencesTest, TheReturnFromItsWindowsKeepsOrDropsTheUnsavedChoices) {
  struct Case {
    const char* Name;
    FormId Window;
    const char* Command;
    int DriveSummaryAfter;  // the box the person unticked, not yet saved
  };
  const Case cases[] = {
      {"the custom sounds: the setup file read again", FormId::FbCustomSound, "CustomSoundsCommand", 1},
      {"the highlight settings: the controls kept", FormId::FbHighlightSettings, "HighlightSettingsCommand", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WindowRegistry& windows = w_->services.Windows;
    int opened = 0;
    windows.Register(c.Window, [&opened](World&) { ++opened; });
    form().Form_Load();
    form().KeepControlsOnActivate = 0;
    form().Form_Activate();
    ASSERT_EQ(form()["DriveSummaryCheck"].Value, 1);
    // The window shown through the registry, its skin leaving its activation there.
    WindowEvents events;
    events.Activate = [this] { form().Form_Activate(); };
    windows.Register(FormId::GAMESETUP, [&](World&) {
      windows.SetActivation(FormId::GAMESETUP, [&events] { events.ActivateAgain(); });
      events.Run([&] { form().UserCheck("DriveSummaryCheck", 0); });
      events.Run([&] { form().UserCommand(c.Command); });
    });
    windows.Open(*w_, FormId::GAMESETUP);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form()["DriveSummaryCheck"].Value, c.DriveSummaryAfter);
  }
}

TEST_F(GamePreferencesTest, HighlightSettingsOpenOnceRegistered) {
  EXPECT_FALSE(form()["HighlightSettingsCommand"].Enabled) << "no such window yet";
  int opened = 0;
  w_->services.Windows.Register(FormId::FbHighlightSettings, [&opened](World&) { ++opened; });
  form().Form_Load();
  EXPECT_TRUE(form()["HighlightSettingsCommand"].Enabled);
  form().UserCommand("HighlightSettingsCommand");
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tf
