// The preferences window and pre-game dialog: its pages over the setup record, the filling
// from the record, OK's copy (SaveSettings), the interlocks, and the game controls of the
// first page over the weather and confirmation logic of GameSetup.h.

#include "game/settings/GamePreferences.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/DataFolders.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/coach/ComputerCoach.h"
#include "game/settings/GameSetup.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using K = SettingKind;

// When a control's field is written: at once on a change, by OK, or both; OK only when the
// list has a selection.
enum class When { AtOnce, Ok, OkSelected, AtOnceAndOk };

// One preference control over one field of the record (or a game value).
struct Pref {
  // The name is the key of the control. Handlers, FrameOf, BuildSound and SaveSettings look
  // controls up by this exact text, so a rename has to be made in those places too.
  const char* Name;
  K Kind;
  const char* Caption;  // a check box's caption, a list's or bar's label
  int Page;
  // Decides who writes the field: InstallHandlers attaches a writer for AtOnce and AtOnceAndOk,
  // and SaveSettings passes over AtOnce alone.
  When Written;
  int (*Get)(const World&);
  void (*Set)(World&, int);
  std::vector<std::string> Items{};
  // Min and Max matter for scroll bars; Form_Load copies them to the control. Check boxes and
  // lists leave both at 0.
  int Min = 0;
  int Max = 0;
  bool Column = false;  // starts a new column of its page
};

// Expands to two lambdas with a comma between them, so one use fills both Get and Set of a row.
// Because the argument is pasted after BBsetup, it may carry an index, as in FieldFontSizes[1].
// The lambdas capture nothing, which lets them convert to the plain function pointers of Pref.
#define TF_SETUP(field)                                                         \
  [](const World& w) -> int { return static_cast<int>(w.program.BBsetup.field); }, \
      [](World& w, int v) { w.program.BBsetup.field = v; }

// Both ends are included, and the list index, not the number shown, is what gets stored.
// Counted(5, 180) makes 176 entries, with index 0 reading 5 and index 175 reading 180.
std::vector<std::string> Counted(int from, int to, const std::string& suffix = "") {
  std::vector<std::string> items;
  for (int n = from; n <= to; ++n) items.push_back(std::to_string(n) + suffix);
  return items;
}

// The entries run downwards, so index k above 0 stands for 101 - k: index 1 is "Player Below 100"
// and index 100 is "Player Below 1". Index 0 is "Never".
std::vector<std::string> MeterEntries() {
  std::vector<std::string> items = {"Never"};
  for (int n = 100; n >= 1; --n) items.push_back("Player Below " + std::to_string(n));
  return items;
}

// The index equals the number of seconds, from 0 for "None" to 9.
std::vector<std::string> ResultPauseEntries() {
  std::vector<std::string> items = {"None"};
  for (int n = 1; n <= 9; ++n) items.push_back(std::to_string(n) + " Sec");
  return items;
}

// The index counts half seconds: index 3 is 1.5 seconds and the last, index 10, is 5 seconds.
std::vector<std::string> PopUpPauseEntries() {
  std::vector<std::string> items = {"No Pause"};
  for (int k = 1; k <= 10; ++k) items.push_back(PauseEntry(k * 0.5));
  return items;
}

std::vector<std::string> VideoPauseEntries() {
  std::vector<std::string> items = {"No Pause"};
  // Stepped as the original list was built: cumulative tenths, stopping before 2.
  for (double t = 0.1; t < 2.0 - 1e-9; t += 0.1) items.push_back(PauseEntry(Round(t, 1)));
  return items;
}

// The table drives the window: it lays out the rows, fills the controls, installs the at-once
// writers and guides the copy made by OK. Row order is screen order. The rows of a page must stay
// together, and a new row has to stand between the right First and Last controls of its frame,
// because FrameOf walks the table in order. It is built on the first call and shared from then on.
const std::vector<Pref>& Prefs() {
  static const std::vector<Pref> prefs = {
      // Page 1 "Game Display".
      {"HomeTeamScoreboardCheck", K::Check, "Home Team Big Plays", 1, When::Ok, TF_SETUP(HomeTeamBigPlays)},
      {"TeamColorScoreBoard", K::Check, "Team Colors", 1, When::Ok, TF_SETUP(ScoreboardTeamColors)},
      {"ScoreboardStatsList", K::List, "Stats", 1, When::Ok, TF_SETUP(ScoreboardStats), {"None", "Basic", "Expanded"}},
      {"ScoreBoardDisplayList", K::List, "Display", 1, When::Ok, TF_SETUP(ScoreboardDisplay),
       {"Standard", "Classic", "Stacked Teams", "Split Teams"}},
      {"PlayClockCheck", K::Check, "Use Play Clock", 1, When::Ok, TF_SETUP(PlayClockOn)},
      {"OffenseList", K::List, "Offense", 1, When::AtOnceAndOk, TF_SETUP(PlayClockOffense), Counted(5, 180, " seconds")},
      {"DefenseList", K::List, "Defense", 1, When::AtOnceAndOk, TF_SETUP(PlayClockDefense), Counted(5, 180, " seconds")},
      {"DisplayPreGameLineupsCheck", K::Check, "Display Pregame Lineups", 1, When::Ok, TF_SETUP(PregameLineups)},
      {"ScreenLayoutList(1)", K::List, "Field Layout", 1, When::AtOnce, TF_SETUP(FieldLayout), {"Horizontal", "Vertical"}},
      {"OrientationList", K::List, "Orientation", 1, When::AtOnce, TF_SETUP(FieldOrientation), {"Right", "Left"}},
      {"MouseOverList", K::List, "Mouse Over Player Stats", 1, When::AtOnce, TF_SETUP(MouseOverStats), {"Real", "Replay", "Game"}},
      {"DualMonitorCheck", K::Check, "Dual Monitor Display", 1, When::Ok, TF_SETUP(DualMonitor)},
      {"DefenseSmallFontsCheck", K::Check, "Small Fonts For Defensive Play Call Lists", 1, When::Ok, TF_SETUP(DefenseListSmallFonts)},
      {"DefenseListColor", K::List, "Defensive Play Call Lists Color", 1, When::Ok, TF_SETUP(DefensePlayListColor),
       {"White", "Yellow", "Red", "Green", "Cyan"}},
      {"DisplaySkillPlayerPhotosCheck", K::Check, "Display Skill Player Photos", 1, When::Ok, TF_SETUP(SkillPlayerPhotos)},
      {"DisplayGenericCheck", K::Check, "Display Generic Photo If Player Photo Not Available", 1, When::Ok,
       TF_SETUP(DisplayGenericPhoto)},
      {"MeterDisplayList", K::List, "Display Fatigue Chart When:", 1, When::OkSelected, TF_SETUP(MeterDisplay), MeterEntries()},
      {"DisplayUniformCheck", K::Check, "Display Uniform Instead Of Photo", 1, When::Ok, TF_SETUP(UniformInsteadOfPhoto)},
      {"QbAlertCheck", K::Check, "Alert When Off Changes QB", 1, When::Ok, TF_SETUP(QbChangeAlert), {}, 0, 0, true},
      {"AlertSkillPlayerList", K::List, "Alert When Skill Player Initially Enters Game", 1, When::Ok, TF_SETUP(SkillPlayerAlert),
       {"Never", "Beginning 1st Quarter", "Beginning 2nd Quarter", "Beginning 3rd Quarter", "Beginning 4th Quarter"}},
      {"WeatherCheck", K::Check, "Weather Icon", 1, When::Ok, TF_SETUP(WeatherIconShown)},
      {"DisplayOffensePlayBox", K::List, "Display Offensive Play Box", 1, When::OkSelected, TF_SETUP(OffensePlayCallList),
       {"Click Play or Player", "Mouse Over Play or Player"}},
      {"SelectOffensivePlayList", K::List, "Select Offensive Play", 1, When::OkSelected, TF_SETUP(OffensivePlaySelect),
       {"Single-Click", "Double-Click"}},
      {"SelectDefensivePlayList", K::List, "Select Defensive Play", 1, When::OkSelected, TF_SETUP(DefensivePlayCallList),
       {"Single-Click", "Double-Click"}},
      {"ExpandedList", K::List, "Offensive Player Play Call List", 1, When::OkSelected, TF_SETUP(ExpandedPlayCalling),
       {"Basic Play List", "Expanded Play List"}},
      {"PauseScrimmagePlaysList", K::List, "Scrimmage Plays", 1, When::Ok, TF_SETUP(ResultPauseScrimmage), ResultPauseEntries()},
      {"PauseSpecialPlaysList", K::List, "Special Teams", 1, When::Ok, TF_SETUP(ResultPauseSpecialTeams), ResultPauseEntries()},
      {"DelayReveailingPenaltiesCheck", K::Check, "Penalty Display Pause", 1, When::Ok, TF_SETUP(PenaltyDisplayPause)},
      {"PbpDisplayLocation", K::List, "Current Play Display Location", 1, When::AtOnce, TF_SETUP(PbpLocation),
       {"Play-By-Play Box", "Over Play Calls", "Both Locations"}, 0, 0, true},
      {"TeamColorCheck", K::Check, "Display In Team Colors", 1, When::Ok, TF_SETUP(TeamColorPbp)},
      {"HScroll1", K::Scroll, "Fast  < PBP Speed >  Slow", 1, When::AtOnce, TF_SETUP(PbpPauseLength), {}, 0, 50},
      {"HScroll2", K::Scroll, "< PBP Pause Between Plays >", 1, When::AtOnce, TF_SETUP(PauseBetweenPlays), {}, 0, 10},
      {"PBPFontList", K::List, "Font Size", 1, When::AtOnce, TF_SETUP(PbpFontSize),
       {"Very Small", "Small", "Average", "Large", "Very Large"}},
      {"PBPfontBoldCheck", K::Check, "Play-By-Play Font Bold", 1, When::Ok, TF_SETUP(PbpFontBold)},
      {"ShortPBPCheck", K::Check, "Short Play-By-play", 1, When::Ok, TF_SETUP(ShortPlayByPlay)},
      {"DisplayInjuredPlayersLeavingTheFieldCheck", K::Check, "Display Injured Players Leaving The Field", 1, When::Ok,
       TF_SETUP(ShowInjuredLeaving)},
      {"NotablePopupCheck", K::Check, " Notables Pop-Up", 1, When::Ok, TF_SETUP(NotablesPopUp)},

      // Page 2 "Field Display".
      {"PlayerIconVerticalSizeList", K::List, "Player Icon Size", 2, When::Ok, TF_SETUP(PlayerIconSizeVertical),
       {"Standard Size", "Player Size"}},
      {"FontList(1)", K::List, "Player Font Size", 2, When::AtOnceAndOk, TF_SETUP(FieldFontSizes[1]), Counted(1, 50)},
      {"PlayerFontBoldCheck", K::Check, "Player Font Bold", 2, When::Ok, TF_SETUP(PlayerFontBold)},
      {"OffensiveStatsCheck", K::Check, "Offensive Stats On Field", 2, When::Ok, TF_SETUP(OffensiveStatsOnField)},
      {"DefensiveStatsCheck", K::Check, "Defensive Stats On Field", 2, When::Ok, TF_SETUP(DefensiveStatsOnField)},
      {"DisplayVerticalEndZoneCheck", K::Check, "Display Generic End Zones", 2, When::Ok, TF_SETUP(GenericEndZones)},
      {"StatColorList", K::List, "Stat Color", 2, When::OkSelected, TF_SETUP(FieldStatColor),
       {"Black", "White", "Yellow", "Red", "Team Color"}},
      {"InsetLineupsList(1)", K::List, "Lineups", 2, When::Ok, TF_SETUP(InsetLineupsVertical), {"None", "Ratings", "Uniforms"}},
      {"FontList(0)", K::List, "Player Font Size", 2, When::AtOnceAndOk, TF_SETUP(FieldFontSizes[0]), Counted(1, 50),
       0, 0, true},
      {"PlayerIconHorizontalSizeList", K::List, "Player Icon Size", 2, When::Ok, TF_SETUP(PlayerIconSizeHorizontal),
       {"Standard Size", "Player Size"}},
      {"DisplayMidfieldLogoCheck", K::Check, "Display Midfield Logo", 2, When::Ok, TF_SETUP(MidfieldLogo)},
      {"InsetLineupsList(0)", K::List, "Lineups", 2, When::Ok, TF_SETUP(InsetLineupsHorizontal), {"None", "Ratings", "Uniforms"}},
      {"HorizontalPlayerDisplayList", K::List, "Player Display", 2, When::Ok, TF_SETUP(HorizontalPlayerDisplay),
       {"Position", "Ratings", "Uniform", "Initials"}},
      {"ScreenLayoutList(0)", K::List, "Field Display", 2, When::AtOnce, TF_SETUP(FieldLayout), {"Horizontal", "Vertical"}},
      {"VideoChalkboardVerticalCheck", K::Check, "Vertical Field (Horizontal Video)", 2, When::Ok, TF_SETUP(ChalkboardOnVertical),
       {}, 0, 0, true},
      {"ExpandFieldCheck", K::Check, "Expand Field During Video Chalkboard", 2, When::Ok, TF_SETUP(ExpandFieldDuringVideo)},
      {"VideoChalkboardHorizontalCheck", K::Check, "Horizontal Field", 2, When::Ok, TF_SETUP(ChalkboardOnHorizontal)},
      {"ExpandedVideoPauseList", K::List, "Pause Before Expanded Field Video", 2, When::Ok, TF_SETUP(ExpandedVideoPause),
       VideoPauseEntries()},
      {"ChalkboardHaloList", K::List, "Highlight Ballcarrier", 2, When::Ok, TF_SETUP(ChalkboardHalo), {"None", "White", "Black", "Red"}},
      {"PopUpResultsPauseList", K::List, "Pop-up Pause", 2, When::Ok, TF_SETUP(PopUpResultsPause), PopUpPauseEntries()},
      {"VideoScroll", K::Scroll, "Fast      <Chalkboard Speed>     Slow", 2, When::AtOnce, TF_SETUP(ChalkboardSpeed), {}, 0, 100},

      // Page 3 "Sound".
      {"InternetSoundCheck", K::Check, "Internet Play Called", 3, When::Ok, TF_SETUP(InternetPlayChime)},
      {"AudibleSoundCheck", K::Check, "Audibles", 3, When::Ok, TF_SETUP(AudibleChime)},
      {"SpecialTeamsSoundCheck", K::Check, "Special Teams Play Call", 3, When::Ok, TF_SETUP(SpecialTeamsChime)},
      {"PostPlayCommentsCheck", K::Check, "Post-Play Comments", 3, When::Ok, TF_SETUP(PostPlayComments)},
      {"CommentsDuringVideoCheck", K::Check, "Comments During Video", 3, When::Ok, TF_SETUP(CommentsDuringVideo)},
      {"NarratorVolumnScroll", K::Scroll, "Narrator Volume", 3, When::Ok, TF_SETUP(NarratorVolume), {}, 0, 20},
      {"NarratorCheck", K::Check, "Play Synopsis", 3, When::Ok, TF_SETUP(NarratorSynopsis)},
      {"NarratorFullPbPCheck", K::Check, "Full Play-By-Play ", 3, When::Ok, TF_SETUP(NarratorFullPbp)},
      {"NarratorScroll", K::Scroll, "Slow  < Narrator Speed >  Fast", 3, When::Ok, TF_SETUP(NarratorSpeed), {}, 0, 20},
      {"VoiceList", K::List, "Voice", 3, When::OkSelected, TF_SETUP(NarratorVoice)},
      {"PreSnapCommentsCheck", K::Check, "Pre-Snap Comments", 3, When::Ok, TF_SETUP(PreSnapComments)},
      {"NarratorPrePlayCheck", K::Check, "Pre-Play Comments", 3, When::Ok, TF_SETUP(PrePlayComments)},
      {"AmbientBackgroundScroll", K::Scroll, "-Ambient Background Volume+", 3, When::Ok, TF_SETUP(AmbientVolume), {}, 0, 100,
       true},
      {"AnthemsCheck", K::Check, "National Anthem", 3, When::Ok, TF_SETUP(NationalAnthem)},
      {"PregameCheck", K::Check, "Pregame Music", 3, When::Ok, TF_SETUP(PregameMusic)},
      {"GameActionScroll", K::Scroll, "-Game Action Sounds Volume+", 3, When::Ok, TF_SETUP(GameActionVolume), {}, 0, 100},
      {"CrowdReactionScroll", K::Scroll, "-Crowd Reaction+", 3, When::Ok, TF_SETUP(CrowdReactionVolume), {}, 0, 100},
      {"RefereeWhistleScroll", K::Scroll, "-Referee Whistle Volume+", 3, When::Ok, TF_SETUP(RefereeWhistleVolume), {}, 0, 100},
      {"RefereeAnnouncementsCheck", K::Check, "Referee Announcements", 3, When::Ok, TF_SETUP(RefereeAnnouncements), {}, 0, 0,
       true},
      {"RefereeAnnouncementsScroll", K::Scroll, "-Referee Volume+", 3, When::Ok, TF_SETUP(RefereeAnnouncementsVolume), {}, 0, 100},
      {"TouchdownFightSongsScroll", K::Scroll, "-Fight Song Volume+", 3, When::Ok, TF_SETUP(FightSongVolume), {}, 0, 100},
      {"SoundEfectsMasterCheck", K::Check, "Game Action Sound", 3, When::Ok, TF_SETUP(GameActionSound)},
      {"TouchdownFightCheck", K::Check, "Touchdown Fight Songs", 3, When::Ok, TF_SETUP(TouchdownFightSongs)},
      {"BackgroundCrowdScroll", K::Scroll, "Pre-Play Crowd", 3, When::Ok, TF_SETUP(PrePlayCrowdVolume), {}, 0, 100},

      // Page 4 "Misc".
      {"ReportStyleList", K::List, "Report Style", 4, When::AtOnce, TF_SETUP(ReportStyle), {"Traditional", "Document", "Html"}},
      {"OpeningFontCheck", K::List, "Font Size", 4, When::AtOnce, TF_SETUP(OpeningFontSize), Counted(1, 20)},
      {"OpeningLeadersList", K::List, "Team Leader Sort", 4, When::AtOnce, TF_SETUP(OpeningLeaderSort),
       {"Yards/Play", "Yards/Game", "Points/Game"}},
      {"HighlightDivisionLeadersCheck", K::Check, "Highlight Division Leaders", 4, When::Ok, TF_SETUP(HighlightDivisionLeaders)},
      {"HighlightPlayerLeadersCheck", K::Check, "Highlight Player Leaders", 4, When::Ok, TF_SETUP(HighlightPlayerLeaders)},
      {"DriveSummaryCheck", K::Check, "Drive Summary", 4, When::Ok, TF_SETUP(BoxDriveSummary), {}, 0, 0, true},
      {"TempInjuryInBoxCheck", K::Check, "Partial Game Injuries", 4, When::Ok, TF_SETUP(BoxPartialGameInjuries)},
      {"NonScoringHighlightInBoxCheck", K::Check, "Non-Scoring Highlights", 4, When::Ok, TF_SETUP(BoxNonScoringHighlights)},
      {"PlayersNotAvailableCheck", K::Check, "List Of Players Not Available Due To Injury", 4, When::Ok,
       TF_SETUP(BoxPlayersNotAvailable)},
      {"ExpandedTeamTotalsCheck", K::Check, "Expanded Team Totals", 4, When::Ok, TF_SETUP(BoxExpandedTeamTotals)},
      {"IncludePlaySummaryCheck", K::Check, "Include Play-By-Play In Boxscore Printouts", 4, When::Ok,
       TF_SETUP(BoxIncludePlayByPlay)},
      {"AutomaticallyDisplayBoxAfterGameDoneCheck", K::Check, "Automatically Display Box After Game", 4, When::Ok,
       TF_SETUP(AutoShowBoxAfterGame)},
      {"BoxReportStyleList", K::List, "Box Report Style", 4, When::AtOnce, TF_SETUP(BoxReportStyle), {"Traditional", "Document", "Html"}},
  };
  return prefs;
}

#undef TF_SETUP

// The frames of the pages: the first and the last control each holds, and its caption.
struct PrefFrame {
  // First and Last must match Name values of the table exactly and stand in table order on one
  // page. If Last is never met, the frame runs on to the end of its page.
  const char* First;
  const char* Last;
  const char* Caption;
};

const PrefFrame* FrameOf(const std::string& name) {
  static const std::vector<PrefFrame> frames = {
      {"HomeTeamScoreboardCheck", "ScoreBoardDisplayList", "Scoreboard"},
      {"PlayClockCheck", "DefenseList", "Play Clock"},
      {"PauseScrimmagePlaysList", "PauseSpecialPlaysList", "Pause Before Result Displayed"},
      {"PbpDisplayLocation", "NotablePopupCheck", "Play-By-Play"},
      {"PlayerIconVerticalSizeList", "InsetLineupsList(1)", "Vertical Field Display"},
      {"FontList(0)", "HorizontalPlayerDisplayList", "Horizontal Field Display"},
      {"VideoChalkboardVerticalCheck", "VideoScroll", "Video Chalkboard"},
      {"InternetSoundCheck", "SpecialTeamsSoundCheck", "Notification Chimes"},
      {"PostPlayCommentsCheck", "NarratorPrePlayCheck", "Press Box Narrator"},
      {"AmbientBackgroundScroll", "BackgroundCrowdScroll", "Sound Effects"},
      {"OpeningFontCheck", "HighlightPlayerLeadersCheck", "Opening Screen"},
  };
  // A control belongs to the frame whose first control comes at or before it on its page.
  const std::vector<Pref>& prefs = Prefs();
  const PrefFrame* current = nullptr;
  int page = -1;
  for (const Pref& p : prefs) {
    // A frame does not reach across pages, so a new page number drops the one still open.
    if (p.Page != page) current = nullptr;
    page = p.Page;
    for (const PrefFrame& f : frames)
      if (std::string(f.First) == p.Name) current = &f;
    // The answer is given before the frame is closed, which keeps the last control inside it.
    // DefenseList still belongs to "Play Clock", while DisplayPreGameLineupsCheck right after it
    // gets nullptr.
    if (std::string(p.Name) == name) return current;
    if (current != nullptr && std::string(current->Last) == p.Name) current = nullptr;
  }
  return nullptr;
}

// The longest caption that stands beside its list on a row.
constexpr std::size_t kLongestSideCaption = 32;

// The zoom list's entries.
const std::vector<std::string>& ZoomEntries() {
  // The position in this list is what OK hands to ConfirmGameSetup as ZoomEntry, so inserting or
  // moving an entry changes the meaning of the later numbers.
  static const std::vector<std::string> entries = {
      "None", "1st Quarter - 6 Minutes", "1st Quarter - End", "2nd Quarter - 6 Minutes", "2nd Quarter - 3 Minutes",
      "2nd Quarter - 2 Minutes", "2nd Quarter - 1 Minute", "Half", "3rd Quarter - 6 Minutes", "3rd Quarter - End",
      "4th Quarter - 6 Minutes", "4th Quarter - 3 Minutes", "4th Quarter - 2 Minutes", "4th Quarter - 1 Minute"};
  return entries;
}

// True from the pre-game dialog onwards. Whether play has begun is a second flag, GameStarted, and
// many controls below are usable only while the first holds and the second does not.
bool InGame(const World& w) { return w.game.GameInProgress == "Y"; }

}  // namespace

// The texts at 4 to 9 are also compared with reports in WeatherPictureOfReport, so their wording
// is part of the matching and not just display. An index outside 0 to 9 gives an empty text.
std::string WeatherPictureText(int index) {
  static constexpr std::array<const char*, 10> kTexts = {"Clear",      "Partly Cloudy", "Cloudy", "Overcast",  "Light Rain",
                                                         "Rain",       "Heavy Rain",    "Light Snow", "Snow", "Heavy Snow"};
  return index >= 0 && index <= 9 ? kTexts[static_cast<std::size_t>(index)] : "";
}

// The report's words win over the levels. They must equal a picture text exactly, apart from outer
// blanks. Only rain and snow texts are tried, so a report of "Cloudy" falls through to the levels.
int WeatherPictureOfReport(const std::string& precipitation, int rainLevel, int snowLevel) {
  const std::string sky = Trim(precipitation);
  for (int picture = 4; picture <= 9; ++picture)
    if (sky == WeatherPictureText(picture)) return picture;
  // Rain is looked at before snow. Rain level 1 gives picture 4, level 3 gives 6, and higher
  // levels stay at 6. Snow levels 1 to 3 give picture 7, level 4 gives 8, and 5 or more gives 9.
  // With both at 0 the picture is 0, "Clear".
  if (rainLevel > 0) return std::clamp(rainLevel + 3, 4, 6);
  if (snowLevel > 0) return std::clamp(snowLevel + 4, 7, 9);
  return 0;
}

std::string PointSpreadCaption(const World& w, const std::string& previous) {
  const GameState& g = w.game;
  if (g.PointSpread == 0) return "Line: Even";
  // Without a valid favoured side there is no team to name, so the caption on display is handed
  // back unchanged.
  if (g.FavoredSide != 1 && g.FavoredSide != 2) return previous;
  const int team = w.sides[g.FavoredSide].SideTeamNumber;
  const std::string title = team >= 1 && team <= kTransferSlot ? Trim(w.league.TeamTitles[team]) : std::string();
  return "Line: " + title + " by" + Str(g.PointSpread);
}

std::string PauseEntry(double seconds) {
  // An exact comparison works here because the callers pass clean values: two half steps make
  // exactly 1, and the video list rounds its sums first.
  if (seconds == 1) return "Pause 1 second";
  return "Pause" + Str(seconds) + " seconds";
}

GameSetupForm::GameSetupForm(World& w) : SettingsForm(w) {
  Caption = "Kavrel! RA Zivareda Game Preferences";
  designWidth_ = 15000;
  designHeight_ = 9600;
  // A tab's position is its page number: the Page values 1 to 4 of the preference table are the
  // second to fifth captions. Page 0 has no rows in the table and is built by hand.
  TabCaptions = {"Game Setup", "Game Display", "Field Display", "Sound", "Misc"};
  BuildGameSetup();
  BuildGameDisplay();
  BuildFieldDisplay();
  BuildSound();
  BuildMisc();
  // Places are in design units. With a width of 15000, Ok spans 4500 to 6900 and Cancel 8100 to
  // 10500. The folder label starts at 120 and is 4200 wide, so it ends at 4320, just before Ok.
  const double bottom = designHeight_ - 720;
  AddOutside(K::Command, "Command2", "&Ok", designWidth_ / 2 - 3000, bottom, 2400, 450);
  AddOutside(K::Command, "Command1", "&Cancel", designWidth_ / 2 + 600, bottom, 2400, 450);
  // Two lines of the folder's path, beside the buttons.
  AddOutside(K::Label, "GameFolderLabel", "Game Folder: ", 120, bottom - 60, designWidth_ / 2 - 3300, 570);
  InstallHandlers();
}

// The names given to headings and option groups are used again later: ShowGameControls enables or
// locks "Frame1", "Frame2" and "CoachFrame" by name and clears the groups "VisitorCoach",
// "HomeCoach", "GameType" and "Speed" before it sets one option in them.
void GameSetupForm::BuildGameSetup() {
  BeginPage(0, 3);
  AddHeading("Visitor", "Frame1");
  AddOptions("VisitorCoach", "", {{"VISITORHUMAN", "Human"}, {"VISITORCOMPUTER", "Computer"}});
  Add(K::Picture, "TeamImage(1)", "", 3);
  AddHeading("Home", "Frame2");
  AddOptions("HomeCoach", "", {{"HOMEHUMAN", "Human"}, {"HOMECOMPUTER", "Computer"}});
  Add(K::Picture, "TeamImage(2)", "", 3);
  AddHeading("Coach", "CoachFrame");
  Add(K::Check, "BothOffenseCheck", "Computer Coach Both Offenses");
  Add(K::Check, "BothDefenseCheck", "Computer Coach Both Defenses");
  EndFrame();
  NextColumn();
  AddHeading("Game Type", "GameTypeFrame");
  AddOptions("GameType", "", {{"EXHIBITIONOPTION", "Exhibition"}, {"LEAGUEOPTION", "League"}});
  EndFrame();
  AddOptions("Speed", "Comp vs Comp Speed", {{"RegularOption", "Regular"}, {"InstantOption", "Instant"}});
  AddLabelled(K::List, "ZOOMCombo", "", "Zoom");
  Add(K::Label, "Label1", "At:");
  SettingControl& parks = Add(K::List, "List1", "", 8);
  parks.DropDown = false;
  parks.ToolTip = "Double click to choose stadium";
  Add(K::Check, "HomeFieldLabel", "Home Field Advantage: OFF");
  Add(K::Label, "SPREADLABEL", "Point Spread").FontBold = true;
  NextColumn();
  AddHeading("Weather Conditions", "WeatherFrame");
  AddLabelled(K::List, "MonthList", "", "Month");
  AddLabelled(K::Text, "TempText", "", "Temperature");
  AddLabelled(K::List, "WindList", "", "Wind");
  AddLabelled(K::List, "PrecipList", "", "Precipitation");
  SettingControl& picture = Add(K::Picture, "WeatherImage", "", 3);
  picture.Alignment = TextAlign::Center;
  picture.FontBold = true;
}

void GameSetupForm::AddPrefRow(std::size_t index, bool columnBreak) {
  const std::vector<Pref>& prefs = Prefs();
  const Pref& p = prefs[index];
  // BuildMisc passes false because it starts the column itself, in order to put the "Box Score"
  // heading and options above the row.
  if (p.Column && columnBreak) NextColumn();
  const PrefFrame* frame = FrameOf(p.Name);
  if (frame != nullptr && std::string(frame->First) == p.Name) AddHeading(frame->Caption);
  if (p.Kind == K::Check) {
    Add(K::Check, p.Name, p.Caption);
  } else if (std::string(p.Caption).size() > kLongestSideCaption) {
    // A caption too long to stand beside its list stands over it.
    Add(K::Label, std::string(p.Name) + ".Label", p.Caption);
    Add(p.Kind, p.Name, "");
  } else {
    AddLabelled(p.Kind, p.Name, "", p.Caption);
  }
  // A blank row closes a frame, unless a new column or the page's end follows it.
  if (frame == nullptr || std::string(frame->Last) != p.Name) return;
  // The loop looks at one row at most. After ScoreBoardDisplayList comes PlayClockCheck on the
  // same page and in the same column, so a blank row is added. After InsetLineupsList(1) comes
  // FontList(0), which starts a column, so none is.
  for (std::size_t next = index + 1; next < prefs.size(); ++next) {
    if (prefs[next].Page != p.Page) break;
    if (!prefs[next].Column) AddHeading("");
    break;
  }
}

void GameSetupForm::BuildGameDisplay() {
  BeginPage(1, 3);
  for (std::size_t i = 0; i < Prefs().size(); ++i)
    if (Prefs()[i].Page == 1) AddPrefRow(i);
  Add(K::Command, "Command4", "Background Color");
  Add(K::Command, "Command3", "Foreground Color");
  // The sample line shows the two play-by-play colours. FillControls and PbpColor paint it from
  // the setup record.
  SettingControl& sample = Add(K::Label, "PBPlabel", "1-10-OPP 35 Smith pass complete to Jones for 12 yards.", 2);
  sample.Border = true;
}

void GameSetupForm::BuildFieldDisplay() {
  BeginPage(2, 3);
  for (std::size_t i = 0; i < Prefs().size(); ++i)
    if (Prefs()[i].Page == 2) AddPrefRow(i);
  Add(K::Label, "PopUpLabel", "Chalkboard Pop-ups");
  // The five entries correspond by position to PopUpResults 0 to 4, which FillControls reads and
  // SaveSettings writes.
  SettingControl& popups = Add(K::MultiList, "PopUpList", "", 5);
  popups.DropDown = false;
}

void GameSetupForm::BuildSound() {
  BeginPage(3, 3);
  for (std::size_t i = 0; i < Prefs().size(); ++i) {
    if (Prefs()[i].Page != 3) continue;
    AddPrefRow(i);
    // The music list has no row in the table because it stores a file name and not an index. It is
    // slipped in here so that it stands directly under its check box.
    if (std::string(Prefs()[i].Name) == "PregameCheck") AddLabelled(K::List, "PreGameList", "", "Pregame Music File");
  }
  Add(K::Command, "CustomSoundsCommand", "Custom Sounds");
}

void GameSetupForm::BuildMisc() {
  BeginPage(4, 3);
  AddHeading("Trevalon-Data drive");
  AddLabelled(K::List, "Drive1", "", "Trevalon-Data drive: ");
  AddHeading("Screen Name");
  AddLabelled(K::Text, "ScreenNameText", "", "Internet and export game name.");
  for (std::size_t i = 0; i < Prefs().size(); ++i) {
    const Pref& p = Prefs()[i];
    if (p.Page != 4) continue;
    // DriveSummaryCheck is the one row of this page that starts a column, so the box score options
    // are added once, above it.
    if (p.Column) {
      NextColumn();
      AddHeading("Box Score");
      AddOptions("BoxScore", "",
                 {{"SideBySideOption", "Side-By-Side"}, {"ExpandedOption", "Expanded"}, {"TraditionOption", "Traditional"}});
    }
    AddPrefRow(i, false);
  }
  // The highlight-settings window; its button works once the window is registered.
  Add(K::Command, "HighlightSettingsCommand", "Highlight Settings");
}

void GameSetupForm::InstallHandlers() {
  World& w = w_;
  // Gives the at-once controls a writer that copies the new value straight into the record in
  // memory. Nothing is saved to disk at this point.
  for (const Pref& p : Prefs()) {
    if (p.Written != When::AtOnce && p.Written != When::AtOnceAndOk) continue;
    const std::string name = p.Name;
    // Name, setter and kind are captured by value, so the handler does not depend on the loop
    // variables. A list without a selection has a negative index and writes nothing, which keeps
    // -1 out of the record.
    On(name, [this, name, set = p.Set, kind = p.Kind] {
      const SettingControl& c = (*this)[name];
      const int value = kind == K::List ? c.ListIndex : c.Value;
      if (kind != K::List || value >= 0) set(w_, value);
    });
  }
  // The two field-layout lists mirror each other; the game's field picture is loaded again.
  for (int i = 0; i <= 1; ++i) {
    const std::string name = "ScreenLayoutList(" + std::to_string(i) + ")";
    const std::string other = "ScreenLayoutList(" + std::to_string(1 - i) + ")";
    // The handler stores FieldLayout itself and so does not lean on the general writer installed
    // for the same names above. Both lists show the same field, one on the Game Display page and
    // one on the Field Display page.
    On(name, [this, name, other] {
      const int index = ListIndex(name);
      if (index < 0) return;
      w_.program.BBsetup.FieldLayout = index;
      w_.screen.FieldImageLoaded = 0;
      SetList(other, index);
    });
  }
  // This box and PostPlayCommentsCheck exclude each other, though both may be off. Each handler
  // acts only when its own box is on, so clearing the other cannot bounce back. The anthem and
  // pregame pair and the two "Computer Coach Both" boxes work the same way.
  On("CommentsDuringVideoCheck", [this] {
    if (Check("CommentsDuringVideoCheck")) SetCheck("PostPlayCommentsCheck", 0);
  });
  On("PostPlayCommentsCheck", [this] {
    if (Check("PostPlayCommentsCheck")) SetCheck("CommentsDuringVideoCheck", 0);
  });
  On("AnthemsCheck", [this] {
    if (Check("AnthemsCheck")) SetCheck("PregameCheck", 0);
  });
  On("PregameCheck", [this] {
    Enable("PreGameList", Check("PregameCheck") != 0);
    if (Check("PregameCheck")) SetCheck("AnthemsCheck", 0);
  });
  // The file's name is stored, not its position, because the list is read from the sounds folder
  // on activation and positions shift as files come and go.
  On("PreGameList", [this] { w_.program.BBsetup.PregameMusicFile = ListText("PreGameList"); });
  // Turning the vertical chalkboard on forces the expanded field on and locks that box. Turning it
  // off unlocks the box but leaves it checked.
  On("VideoChalkboardVerticalCheck", [this] {
    if (Check("VideoChalkboardVerticalCheck")) SetCheck("ExpandFieldCheck", 1);
    Enable("ExpandFieldCheck", Check("VideoChalkboardVerticalCheck") == 0);
  });
  // At volume 0 the two narrator boxes are switched off. Raising the volume again does not bring
  // them back; the user has to check them.
  On("NarratorVolumnScroll", [this] {
    if ((*this)["NarratorVolumnScroll"].Value == 0) {
      SetCheck("NarratorCheck", 0);
      SetCheck("NarratorFullPbPCheck", 0);
    }
  });
  On("RefereeAnnouncementsScroll", [this] {
    if ((*this)["RefereeAnnouncementsScroll"].Value == 0) SetCheck("RefereeAnnouncementsCheck", 0);
  });
  On("ScreenNameText", [this] { ShowScreenNameColour(); });
  On("Command4", [this] { PbpColor(true); });
  On("Command3", [this] { PbpColor(false); });
  On("Drive1", [this] { DataDriveChange(); });
  // The speed has no row in the table, and SaveSettings does not copy it, so these two clicks are
  // where the window writes it.
  On("RegularOption", [&w] { w.program.BBsetup.CompVsCompSpeed = "REGULAR"; });
  On("InstantOption", [&w] { w.program.BBsetup.CompVsCompSpeed = "INSTANT"; });
  On("EXHIBITIONOPTION", [&w] { w.game.GameKind = "E"; });
  On("LEAGUEOPTION", [&w] { w.game.GameKind = "L"; });
  On("VISITORCOMPUTER", [this] { CoachClick(true); });
  On("HOMECOMPUTER", [this] { CoachClick(true); });
  On("VISITORHUMAN", [this] { CoachClick(false); });
  On("HOMEHUMAN", [this] { CoachClick(false); });
  On("BothOffenseCheck", [this] {
    if (Check("BothOffenseCheck")) SetCheck("BothDefenseCheck", 0);
  });
  On("BothDefenseCheck", [this] {
    if (Check("BothDefenseCheck")) SetCheck("BothOffenseCheck", 0);
  });
  On("List1", [this, &w] {
    const int index = ListIndex("List1");
    if (index < 0) return;
    // The list is filled from park 1 upwards, so the park number is the index plus one.
    w.game.GameParkNumber = index + 1;
    (*this)["Label1"].Caption = StadiumCaption();
    // The flag goes back to 0 before SetWeather, because a new stadium calls for new weather.
    // ShowGameControls tests the same flag to decide whether a draw is still due.
    w.game.WeatherSet = 0;
    SetWeather(w);
    SyncWeather();
    Enable("WeatherFrame", w.game.GamePark.ParkSurface != 1);
  });
  On("HomeFieldLabel", [this, &w] {
    // The rule is changed at once, without waiting for OK. The number in brackets is the league's
    // own level when that is not 0, otherwise the park's figure: with level 0 and a park advantage
    // of 2 the caption ends in "ON(2)".
    w.league.LeagueRules.HomeFieldAdvantage = Check("HomeFieldLabel");
    const LeagueRulesRecord& rules = w.league.LeagueRules;
    std::string caption = "Home Field Advantage: OFF";
    if (rules.HomeFieldAdvantage == 1) {
      caption = "Home Field Advantage: ON(";
      if (rules.HomeFieldLevel != 0) caption += TrimStr(rules.HomeFieldLevel.Get());
      else if (w.game.GameParkNumber > 0) caption += TrimStr(w.game.GamePark.ParkHomeAdvantage.Get());
      caption += ")";
    }
    (*this)["HomeFieldLabel"].Caption = caption;
  });
  // The four weather handlers share one pattern: pass the entry to the game's weather logic, then
  // repaint the controls from the resulting values. The control is thus not the source of truth,
  // and whatever the logic changes in other weather values is shown too.
  On("MonthList", [this, &w] {
    SelectWeatherMonth(w, ListIndex("MonthList"));
    SyncWeather();
  });
  On("TempText", [this, &w] {
    SetWeatherTemperatureText(w, (*this)["TempText"].Text);
    SyncWeather();
  });
  On("WindList", [this, &w] {
    SelectWeatherWind(w, ListIndex("WindList"));
    SyncWeather();
  });
  On("PrecipList", [this, &w] {
    SelectWeatherPrecipitation(w, ListIndex("PrecipList"));
    SyncWeather();
  });
  // The window activates again as each of the two closes: after the custom sounds it reads the
  // setup record again (choices not yet saved are lost); after the highlight settings, which
  // save the record themselves, it keeps its controls as they stand.
  On("CustomSoundsCommand", [this, &w] {
    SaveSettings();
    w.services.Windows.Open(w, FormId::FbCustomSound);
  });
  On("HighlightSettingsCommand", [this, &w] {
    // With this flag set, Form_Activate returns before LoadSetup and FillControls. It stays set
    // until OK, Cancel or unloading puts it back to 0.
    KeepControlsOnActivate = 1;
    w.services.Windows.Open(w, FormId::FbHighlightSettings);
  });
  On("Command2", [this] { Command2_Click(); });
  On("Command1", [this] { Command1_Click(); });
}

void GameSetupForm::Form_Load() {
  TakeTexture();
  // The computed and fixed lists; the weather lists exist before any draw.
  for (const Pref& p : Prefs())
    if (p.Kind == K::List) FillList(p.Name, p.Items);
  // The ranges must be in place before FillControls sets the scroll values on activation.
  for (const Pref& p : Prefs()) {
    if (p.Kind != K::Scroll) continue;
    (*this)[p.Name].Min = p.Min;
    (*this)[p.Name].Max = p.Max;
  }
  // List positions are data here: SyncWeather puts GameMonthIndex straight into the list, so 0
  // must be January. The wind and precipitation lists are tied in the same way to the entry
  // numbers of the weather logic, so their order must not change.
  FillList("MonthList", {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                         "November", "December"});
  (*this)["TempText"].Text.clear();
  FillList("WindList", {"Calm", "0-5", "0-10", "5-15", "10-20", "15-25", "20-30", "30-40", "40+"});
  FillList("PrecipList", {"None", "Light Rain", "Rain", "Heavy Rain", "Light Snow", "Snow", "Heavy Snow"});
  FillList("PopUpList", {"Ballcarrier", "Passer", "Receiver", "Defense", "Special Teams"});
  Enable("GameTypeFrame", false);
  // The two buttons work only when their windows are registered with the window service.
  Enable("CustomSoundsCommand", w_.services.Windows.Has(FormId::FbCustomSound));
  Enable("HighlightSettingsCommand", w_.services.Windows.Has(FormId::FbHighlightSettings));
  Tab_Click(0);
  const ScreenSize screen = w_.services.Screen->Primary();
  w_.program.ScreenWidthPixels = screen.WidthPixels;
  const double screenAspect = static_cast<double>(screen.WidthPixels) / screen.HeightPixels;
  // The window's shape is 15000 / 9600 = 1.5625. On a 1920 by 1080 screen, with an aspect of about
  // 1.778, f comes to about 0.79. On 1280 by 1024 the sum gives 1.125 and the limit of 0.95 takes
  // over.
  const double f = std::min(0.95, designWidth_ / designHeight_ / screenAspect * 0.9);
  ScaleToScreen(f, [](int) { return true; });
}

// The weather controls as the weather's values stand. A game under way shows the weather it is
// played in: a game taken up from a saved game never had its entries in the pre-game window.
void GameSetupForm::SyncWeather() {
  const GameState& g = w_.game;
  // Chooses the source of the values below. Once the game has started they come from the weather
  // in play, with the wind and precipitation texts turned back into list entries; before that they
  // come from the pre-game entries.
  const bool underWay = g.GameStarted == "Y";
  SettingControl& month = (*this)["MonthList"];
  // The index goes in first, since ListText then supplies the text that belongs to it. The wind
  // and precipitation lists keep the same order.
  month.ListIndex = g.GameMonthIndex;
  month.Text = ListText("MonthList");
  (*this)["TempText"].Text = underWay ? TrimStr(w_.play.GameTemperature) : g.WeatherTempText;
  SettingControl& wind = (*this)["WindList"];
  wind.ListIndex = underWay ? WindEntryOf(g.GameWindText) : g.WeatherWindEntry;
  wind.Text = ListText("WindList");
  SettingControl& precipitation = (*this)["PrecipList"];
  precipitation.ListIndex = underWay ? PrecipitationEntryOf(g.GamePrecipitation) : g.WeatherPrecipEntry;
  precipitation.Text = ListText("PrecipList");
  SettingControl& picture = (*this)["WeatherImage"];
  picture.Caption = WeatherPictureText(g.WeatherIconIndex);
  // The picture is hidden for a game in a park with surface 1, the same value for which the
  // stadium handler disables the weather frame.
  picture.Visible = !(g.GameInProgress == "Y" && g.GamePark.ParkSurface == 1);
}

std::string GameSetupForm::StadiumCaption() const {
  const long park = w_.game.GameParkNumber;
  // The number is checked against both the count of loaded parks and the size of the table, since
  // either may be the smaller. Outside them the caption is empty.
  if (park < 1 || park > w_.program.ParkCount || park > kMaxParks) return "";
  return " " + RTrim(w_.program.Parks[park].ParkName.Get()) + " ";
}

void GameSetupForm::FillControls() {
  World& w = w_;
  SetupRecord& s = w.program.BBsetup;
  const bool client = w.net.InternetClientConnected == "Y";
  // A connected client keeps its play-clock values untouched here. SaveSettings skips the same
  // fields for a client, and ShowGameControls locks their controls.
  if (!client) {
    if (s.PlayClockOn > 1) s.PlayClockOn = 0;
    if (s.PlayClockOffense > 180 || s.PlayClockOffense < 0) s.PlayClockOffense = 30;
    if (s.PlayClockDefense > 181 || s.PlayClockDefense < 0) s.PlayClockDefense = 15;
  }
  // Out-of-range values are corrected in the record itself, not just on screen, so the corrected
  // value is what a later save writes.
  if (s.ChalkboardSpeed > 100) s.ChalkboardSpeed = 10;
  if (s.FieldLayout > 1) s.FieldLayout = 1;
  // Voices depend on the machine, so the list is read anew. A stored index past the end falls back
  // to the first voice: with 3 voices installed, a stored 5 becomes 0. This has to come before the
  // loop below, which selects the entry.
  std::vector<std::string> voices;
  for (int v = 0; v < w.services.Speech->VoiceCount(); ++v) voices.push_back(w.services.Speech->VoiceName(v));
  FillList("VoiceList", voices);
  if (s.NarratorVoice >= static_cast<int>(voices.size())) s.NarratorVoice = 0;
  std::vector<std::string> music = {"None"};
  for (const std::string& name : ListFolder(w.program.SoundsFolder)) {
    const std::string upper = UpperAscii(name);
    // Extensions are compared in upper case, so "March.mp3" is taken. The length test leaves out a
    // file named by its extension alone. The original spelling goes into the list, because that
    // text is what gets stored.
    if (upper.size() > 4 && (Right(upper, 4) == ".WAV" || Right(upper, 4) == ".MP3")) music.push_back(name);
  }
  FillList("PreGameList", music);
  for (const Pref& p : Prefs()) {
    int value = p.Get(w);
    if (p.Kind == K::Check) {
      // A check box takes 0 or 1. For this control anything except 1 shows as off, whereas for the
      // others just values above 1 are turned to off.
      if (std::string(p.Name) == "TeamColorCheck") value = value == 1 ? 1 : 0;
      else if (value > 1) value = 0;
      SetCheck(p.Name, value);
    } else if (p.Kind == K::List) {
      SetList(p.Name, value);
    } else if (p.Kind == K::Scroll) {
      SetScroll(p.Name, value);
    }
  }
  SettingControl& popups = (*this)["PopUpList"];
  for (int i = 0; i < 5; ++i) popups.Selected[static_cast<std::size_t>(i)] = s.PopUpResults[i] != 0 ? 1 : 0;
  // Selected by name, since the folder's contents may have changed since the name was saved.
  SetListText("PreGameList", Trim(s.PregameMusicFile.Get()));
  Enable("PreGameList", s.PregameMusic == 1);
  SetText("ScreenNameText", Trim(s.ScreenName.Get()));
  ShowScreenNameColour();
  // An unknown or empty style becomes side by side, in the record as well as on screen. The
  // spellings must agree with those SaveSettings writes.
  const std::string box = Trim(s.BoxScoreStyle.Get());
  if (box == "EXPANDED2") SetOption("ExpandedOption");
  else if (box == "TRADITIONA") SetOption("TraditionOption");
  else {
    SetOption("SideBySideOption");
    s.BoxScoreStyle = "SIDEBYSIDE";
  }
  // The drive in use is put first, so index 0 is the right selection without a search. The default
  // drive is added when it is set and differs.
  std::vector<std::string> drives = {w.program.DataDrive};
  if (!w.program.DefaultDrive.empty() && w.program.DefaultDrive != w.program.DataDrive)
    drives.push_back(WithoutTrailingSep(w.program.DefaultDrive));
  FillList("Drive1", drives);
  (*this)["Drive1"].ListIndex = 0;
  (*this)["Drive1"].Text = w.program.DataDrive;
  SettingControl& sample = (*this)["PBPlabel"];
  sample.BackColor = s.PbpBackColor;
  sample.ForeColor = s.PbpForeColor;
}

// The box turns red while the name is still "MYNAME", whatever its case or outer blanks. Typing
// and FillControls both come through here, so the colour follows the text either way.
void GameSetupForm::ShowScreenNameColour() {
  const std::string name = UCase(Trim((*this)["ScreenNameText"].Text));
  (*this)["ScreenNameText"].BackColor = name == "MYNAME" ? Rgb(255, 0, 0) : kWhite;
}

void GameSetupForm::PbpColor(bool background) {
  SetupRecord& s = w_.program.BBsetup;
  if (!ChooseColor) return;
  const long chosen = ChooseColor(background ? s.PbpBackColor : s.PbpForeColor);
  // A negative answer means no colour was chosen. Zero has to pass, since it is the value of
  // black.
  if (chosen < 0) return;
  (background ? s.PbpBackColor : s.PbpForeColor) = chosen;
  SettingControl& sample = (*this)["PBPlabel"];
  sample.BackColor = s.PbpBackColor;
  sample.ForeColor = s.PbpForeColor;
}

void GameSetupForm::DataDriveChange() {
  World& w = w_;
  const std::string drive = ListText("Drive1");
  // Selecting the drive already in use does nothing, so no folders are created and no lists are
  // saved needlessly.
  if (drive.empty() || drive == w.program.DataDrive) return;
  // The new drive is set first because the calls below are handed only the world and have to find
  // it there.
  w.program.DataDrive = drive;
  SaveDataDrive(w);
  LoadDataDrive(w);
  CreateDataFolders(w);
  SaveRecentLeagues(w);
}

// Any click on a coach option clears both "Computer Coach Both" boxes. They become usable again
// only when both sides are human: choosing Human for the visitor while the home side is Computer
// leaves them locked.
void GameSetupForm::CoachClick(bool computer) {
  const bool otherComputer = OptionOn("VISITORCOMPUTER") || OptionOn("HOMECOMPUTER");
  SetCheck("BothOffenseCheck", 0);
  SetCheck("BothDefenseCheck", 0);
  const bool usable = !computer && !otherComputer;
  Enable("BothOffenseCheck", usable);
  Enable("BothDefenseCheck", usable);
}

// Brings the first page in line with the game's state. It runs after FillControls, so the locks
// set here have the last word, and several controls are first set broadly and then narrowed
// further down.
void GameSetupForm::ShowGameControls() {
  World& w = w_;
  GameState& g = w.game;
  const bool inGame = InGame(w);
  const bool started = g.GameStarted == "Y";
  const bool client = w.net.InternetClientConnected == "Y";
  const bool internet = client || w.net.InternetHosting == "Y";
  // Team pictures: a usable logo of the side's team; the program has no helmet pictures, so
  // a side without a logo shows none.
  for (int side = 1; side <= 2; ++side) {
    SettingControl& image = (*this)["TeamImage(" + std::to_string(side) + ")"];
    // The picture is emptied before any test, so each early continue below leaves the side without
    // one instead of with the previous team's logo.
    image.Picture.clear();
    image.Visible = false;
    if (!inGame) continue;
    const int team = w.sides[side].SideTeamNumber;
    if (team < 1 || team > kTransferSlot) continue;
    // An exhibition not yet under way shows the logo its team has in the folder it was chosen
    // from: teams of two folders may share a number, and the settings in memory are then the
    // later side's. The record read serves the picture alone; the team settings stay as loaded.
    TeamMiscRecord misc = w.league.TeamMisc[team];
    if (g.GameKind == "E" && !started && team <= kMaxTeams) {
      const std::string& folder = g.ExhibitionTeamFolders[side];
      try {
        if (const auto read = ReadTeamMiscRecordIn(folder.empty() ? w.program.LeagueFolder : folder, team)) misc = *read;
      } catch (const IoError&) {
        // A missing or unreadable file leaves the picture to the settings in memory.
      }
    }
    const std::string name = Trim(misc.LogoFile.Get());
    const std::string upper = UpperAscii(name);
    const bool pictureName = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                             upper.ends_with(".WMF") || upper.ends_with(".JPEG");
    // The name must carry a picture extension, be at least 6 characters long and hold no folder
    // part: "ab.jpg" passes, "a.jpg" has 5 characters and does not. A file that is missing or
    // under 50 bytes is turned down next.
    if (!pictureName || name.size() < 6 || !IsBareName(name)) continue;
    const std::string path = ResolveIn(w.program.TeamLogoFolder, name);
    if (FileLengthOrZero(path) < 50 || !w.services.Pictures->CanShow(path)) continue;
    image.Picture = path;
    image.Visible = true;
  }
  for (const char* name : {"Frame1", "Frame2", "CoachFrame", "HomeFieldLabel", "SPREADLABEL"}) Enable(name, inGame);
  // The month, and with it the weather draw.
  const bool weatherLocked = started || client;
  for (const char* name : {"MonthList", "TempText", "WindList", "PrecipList"}) Enable(name, !weatherLocked);
  // The month of the game, and the game's one weather draw when the launcher has not drawn it:
  // the same draw a launch without the window makes, so a game plays alike with the window
  // shown or not; outside a game nothing is drawn.
  if (inGame && g.WeatherSet == 0 && g.WeatherChosen == 0 && !started) DrawLaunchWeather(w);
  SyncWeather();
  Enable("List1", inGame && !started);
  // Narrows what the loop above allowed: in an internet game the choice of coaches is locked for
  // host and client alike. These two lines must therefore stay after that loop.
  Enable("Frame1", inGame && !internet);
  Enable("Frame2", inGame && !internet);
  w.screen.SetupDialogOpen = 1;
  Enable("PlayClockCheck", !client);
  Enable("OffenseList", !client);
  Enable("DefenseList", !client);
  (*this)["SPREADLABEL"].Caption = PointSpreadCaption(w, (*this)["SPREADLABEL"].Caption);
  // The home-field box.
  Enable("HomeFieldLabel", inGame && !started);
  (*this)["HomeFieldLabel"].Value = w.league.LeagueRules.HomeFieldAdvantage == 1 ? 1 : 0;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  std::string caption = "Home Field Advantage: OFF";
  // Builds the caption as the click handler does, but takes the park's figure from the table of
  // parks, with the number checked against its limits first.
  if (rules.HomeFieldAdvantage == 1) {
    caption = "Home Field Advantage: ON(";
    if (rules.HomeFieldLevel != 0) caption += TrimStr(rules.HomeFieldLevel.Get());
    else if (g.GameParkNumber >= 1 && g.GameParkNumber <= w.program.ParkCount && g.GameParkNumber <= kMaxParks)
      caption += TrimStr(w.program.Parks[g.GameParkNumber].ParkHomeAdvantage.Get());
    caption += ")";
  }
  (*this)["HomeFieldLabel"].Caption = caption;
  Enable("ZOOMCombo", w.net.InternetHostSide < 1);
  // The zoom starts afresh on each full activation: the game is displayed and the list goes back
  // to "None".
  g.SkipGameDisplay = "N";
  FillList("ZOOMCombo", ZoomEntries());
  SetList("ZOOMCombo", 0);
  ClearOptions("GameType");
  SetOption(g.GameKind == "L" ? "LEAGUEOPTION" : "EXHIBITIONOPTION");
  // The coach frames' captions: the team's city, after its season year when the city does not
  // begin with a number.
  for (int side = 1; side <= 2; ++side) {
    std::string frameCaption = side == 1 ? "Visitor" : "Home";
    if (inGame) {
      const TeamRecord& header = w.sides[side].SideTeamHeader;
      // City "Chicago" with season year 1985 becomes "1985 Chicago", while a city that already
      // begins with a digit stays as it is. The test for an empty name comes before its first
      // character is read.
      frameCaption = Trim(Left(header.City.Get(), 15));
      if (frameCaption.empty() || frameCaption[0] < '0' || frameCaption[0] > '9')
        frameCaption = TrimStr(header.SeasonYear.Get()) + " " + frameCaption;
    }
    (*this)[side == 1 ? "Frame1" : "Frame2"].Caption = frameCaption;
  }
  ClearOptions("VisitorCoach");
  ClearOptions("HomeCoach");
  (*this)[w.sides[1].SideCoachType == "C" ? "VISITORCOMPUTER" : "VISITORHUMAN"].Value = 1;
  (*this)[w.sides[2].SideCoachType == "C" ? "HOMECOMPUTER" : "HOMEHUMAN"].Value = 1;
  ClearOptions("Speed");
  // Any stored text except "REGULAR" shows as Instant.
  SetOption(Trim(w.program.BBsetup.CompVsCompSpeed.Get()) == "REGULAR" ? "RegularOption" : "InstantOption");
  if (!started) {
    std::vector<std::string> parks;
    for (long park = 1; park <= w.program.ParkCount && park <= kMaxParks; ++park)
      parks.push_back(RTrim(w.program.Parks[park].ParkName.Get()));
    FillList("List1", parks);
    // Shown without the stadium's handling: the weather of this stadium is drawn already.
    if (g.GameParkNumber >= 1 && g.GameParkNumber <= static_cast<long>(parks.size())) {
      (*this)["List1"].ListIndex = static_cast<int>(g.GameParkNumber) - 1;
      (*this)["List1"].Text = parks[static_cast<std::size_t>(g.GameParkNumber - 1)];
    }
    // Marks the weather as drawn, so activating the window again does not draw it a second time.
    // Picking another stadium puts the flag back to 0.
    g.WeatherSet = 1;
  }
  if (inGame) (*this)["Label1"].Caption = StadiumCaption();
  // The boxes first take the game's flags and are opened; the test that follows then clears and
  // locks them if either side has a computer coach. In the opposite order the flags would override
  // that lock.
  SetCheck("BothOffenseCheck", g.ComputerBothOffenses == "Y" ? 1 : 0);
  SetCheck("BothDefenseCheck", g.ComputerBothDefenses == "Y" ? 1 : 0);
  Enable("BothOffenseCheck", true);
  Enable("BothDefenseCheck", true);
  if (w.sides[1].SideCoachType == "C" || w.sides[2].SideCoachType == "C") {
    SetCheck("BothOffenseCheck", 0);
    SetCheck("BothDefenseCheck", 0);
    Enable("BothOffenseCheck", false);
    Enable("BothDefenseCheck", false);
  }
}

void GameSetupForm::Form_Activate() {
  World& w = w_;
  if (!InGame(w)) w.game.WeatherIconIndex = 0;
  Enable("Drive1", !InGame(w));
  Visible = true;
  // Everything below replaces what the controls show, so a return from the highlight settings must
  // leave here to keep unsaved choices.
  if (KeepControlsOnActivate == 1) return;
  (*this)["GameFolderLabel"].Caption = "Game Folder: " + w.program.ProgramFolder;
  LoadSetup(w);
  FillControls();
  // A requested tab is used once: exchange puts -1 back, so the next activation stays on the
  // current tab.
  if (w.windows.PreferencesOpenTab >= 0) CurrentTab = std::exchange(w.windows.PreferencesOpenTab, -1);
  Tab_Click(CurrentTab);
  ShowGameControls();
  SetupRecord& s = w.program.BBsetup;
  // The value 199 marks the hint as shown. It is saved before the message appears, so the hint
  // comes up once even if the program ends while the message is open. The hint for a game below
  // has its own field.
  if (!InGame(w) && s.DriveHintShown != 199) {
    s.DriveHintShown = 199;
    SaveSetup(w);
    w.services.Prompt->Tell("Did you know you can specify a drive for your Trevalon-data folders on the Setup Screen Misc tab.",
                            "Did you know?");
  }
  if (InGame(w) && s.FontSizeHintShown != 199) {
    s.FontSizeHintShown = 199;
    SaveSetup(w);
    w.services.Prompt->Tell("You can set a separate player font size for horizontal and vertical field displays?",
                            "Did you know?");
  }
}

// Copies the controls into the record in memory. Writing the record to disk is left to the caller,
// as Command2_Click does with SaveSetup.
void GameSetupForm::SaveSettings() {
  World& w = w_;
  SetupRecord& s = w.program.BBsetup;
  const bool client = w.net.InternetClientConnected == "Y";
  for (const Pref& p : Prefs()) {
    if (p.Written == When::AtOnce) continue;
    const std::string name = p.Name;
    if (client && (name == "ShortPBPCheck" || name == "PlayClockCheck" || name == "OffenseList" || name == "DefenseList"))
      continue;
    const SettingControl& c = (*this)[name];
    if (p.Kind == K::List) {
      // Lists marked Ok and OkSelected are treated alike here: without a selection the field keeps
      // its old value.
      if (c.ListIndex >= 0) p.Set(w, c.ListIndex);
    } else {
      p.Set(w, c.Value);
    }
  }
  const SettingControl& popups = (*this)["PopUpList"];
  for (int i = 0; i < 5; ++i) s.PopUpResults[i] = popups.Selected[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
  s.BoxScoreStyle = OptionOn("TraditionOption") ? "TRADITIONA" : OptionOn("ExpandedOption") ? "EXPANDED2" : "SIDEBYSIDE";
  s.ScreenName = Trim((*this)["ScreenNameText"].Text);
  // This switches the clock display on when the box is checked. Clearing the box does not switch
  // it off here.
  if (!client && Check("PlayClockCheck")) w.screen.PlayClockShown = "Y";
}

void GameSetupForm::Command2_Click() {
  World& w = w_;
  w.scratch.SkipNextSetNews = 0;
  KeepControlsOnActivate = 0;
  // From now on ShowGameControls will not draw the launch weather, even if the window is opened
  // again before the game starts.
  w.game.WeatherChosen = 1;
  Enable("List1", false);
  w.program.CurrentFolder = w.program.ProgramFolder;
  // Without a selection in this list the method leaves before anything is saved, and the window
  // stays visible. The assignments above have taken effect by then.
  if (ListIndex("HorizontalPlayerDisplayList") < 0) return;
  SaveSettings();
  SaveSetup(w);
  if (InGame(w)) {
    // These choices belong to the game and not to the setup record, so they travel in a structure
    // of their own. A zoom list with no selection counts as entry 0, "None".
    GameSetupChoices choices;
    choices.VisitorComputer = OptionOn("VISITORCOMPUTER");
    choices.HomeComputer = OptionOn("HOMECOMPUTER");
    choices.ComputerBothOffenses = Check("BothOffenseCheck") != 0;
    choices.ComputerBothDefenses = Check("BothDefenseCheck") != 0;
    choices.ZoomEntry = std::max(0, ListIndex("ZOOMCombo"));
    ConfirmGameSetup(w, choices);
    // Written again after ConfirmGameSetup, which works on the whole world, so the second save
    // holds the scroll bar's value whatever that call left in the field.
    w.program.BBsetup.PbpPauseLength = (*this)["HScroll1"].Value;
    SaveSetup(w);
    w.screen.SetupDialogOpen = 0;
    // The scenario window is shown only before play has begun, and only if a function to show it
    // has been supplied.
    if (w.game.GameStarted != "Y" && w.game.ScenarioMode == "Y" && ShowScenario) ShowScenario();
  }
  Visible = false;
}

// No control is copied here, but the at-once controls have already changed the record in memory.
// The next full activation calls LoadSetup before it fills the controls.
void GameSetupForm::Command1_Click() {
  w_.program.CurrentFolder = w_.program.ProgramFolder;
  KeepControlsOnActivate = 0;
  CancelGameSetup(w_);
  Visible = false;
}

void GameSetupForm::Form_Unload() {
  KeepControlsOnActivate = 0;
  Unloaded = true;
  // Unloading counts as OK, not as Cancel. The save comes first so that at-once changes are kept
  // even when Command2_Click returns early for want of a player display selection.
  SaveSetup(w_);
  Command2_Click();
}

}  // namespace tf
