// The league rules window: its pages, the showing of the rules record, the save and Cancel,
// the era rules, the penalty page, the injury and usage interlocks, the team lists and the
// league logo.

#include "game/settings/RulesMenu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/Rules.h"
#include "data/Setup.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using K = SettingKind;

// Team slots are one-based. The loops bounded by this constant run from 1 to 192 inclusive over
// the city names, team headers, favourite marks and pause marks, so those arrays are read at index
// 192 and slot 0 is passed over.
constexpr int kRulesTeamSlots = 192;

// The ten usage exemptions: list name, first entry step, last entry count.
struct ExemptionList {
  // The control's name, the key by which the build, fill, show and save steps find the same list.
  // The compiler does not check these strings, so a renamed list must be changed here and in the
  // steps that spell the name out.
  const char* Name;
  const char* Caption;
  // Distance between two entries. Entry n reads n times the step, and the record keeps n itself,
  // not the total shown: with a step of 50, a stored 3 means 150.
  int Step;
  // Number of entries after the leading "None". Twelve entries at a step of 50 run from 50 to 600
  // and give the indexes 0 to 12.
  int Count;
  // True for the per-game lists, whose entries get "/game" after the number when they are filled.
  bool Game;
};
// The order is relied on in three ways. The season lists hold positions 0 to 6 and the game lists
// 7 to 9, which BuildUsage uses to put them in their frames, and position i must belong to the
// i-th pointer of ExemptionFields. A row moved here without its partner would store one exemption
// in another's byte.
constexpr std::array<ExemptionList, 10> kExemptions = {{
    {"PassingSeasonUsageList", "Passing", 50, 12, false},
    {"RushingSeasonUsageList", "Rushing", 50, 8, false},
    {"ReceivingSeasonUsageList", "Receiving", 10, 10, false},
    {"FieldGoalSeasonUsageList", "Field Goals", 5, 10, false},
    {"PuntingSeasonUsageList", "Punting", 10, 10, false},
    {"KickReturnSeasonUsageList", "Kick Returns", 5, 10, false},
    {"PuntReturnSeasonUsageList", "Punt Returns", 5, 10, false},
    {"PassingGameUsageList", "Passing", 1, 30, true},
    {"RushingGameUsageList", "Rushing", 1, 20, true},
    {"ReceivingGameUsageList", "Receiving", 1, 10, true},
}};

// The ten exemption bytes of the record in the lists' order.
std::array<U8*, 10> ExemptionFields(LeagueRulesRecord& r) {
  // The pointers lead into the record passed in, so writing through them changes that record and
  // they must not outlive it. The order has to stay that of kExemptions, since the two are walked
  // with one index.
  return {&r.SeasonUsagePassing,    &r.SeasonUsageRushing,    &r.SeasonUsageReceiving,   &r.SeasonUsageFieldGoals,
          &r.SeasonUsagePunting,    &r.SeasonUsageKickReturns, &r.SeasonUsagePuntReturns, &r.GameUsagePassing,
          &r.GameUsageRushing,      &r.GameUsageReceiving};
}

// One penalty with its choices. The position of the chosen entry is what the record stores, so
// inserting an entry in the middle would change the meaning of rules already saved.
struct PenaltyList {
  const char* Label;
  std::vector<std::string> Entries;
};
// Position k in this table is also the number of the "PenaltyOptionList" control and the index
// into PenaltyOptions. For example, row 7 is the facemask rule, and a stored 2 there shows "15
// yards". The table is built on the first call and shared afterwards.
const std::array<PenaltyList, 12>& PenaltyLists() {
  static const std::array<PenaltyList, 12> lists = {{
      {"Offense - Holding", {"10 yards", "15 yards"}},
      {"Offense - Tripping", {"10 yards", "15 yards"}},
      {"Offense - Interference", {"10 yards", "15 yards"}},
      {"Offense - Snap Infraction", {"N/A", "5 yards"}},
      {"Offense - Grounding", {"10 yards", "15 yards"}},
      {"Clipping", {"10 yards", "15 yards"}},
      {"Defense - Interference", {"Spot Of Foul", "15 Yards"}},
      {"Defense - Facemask", {"N/A", "5 yards", "15 yards", "5 or 15 yards"}},
      {"Defense - Illegal Contact", {"N/A", "5 yards"}},
      {"Horse Collar Tackle", {"N/A", "15 yards"}},
      {"Excessive Celebration/Taunting", {"N/A", "15 yards"}},
      {"Kick OB", {"Spot or 20", "35", "40"}},
  }};
  return lists;
}

// The special-situation boxes in the page's order.
std::array<U8*, 4> SpecialSituations(LeagueRulesRecord& r) {
  // The order matches the captions in BuildPenalties and the numbers of the
  // "PenaltySpecialSituationCheck" boxes. DisplayPenaltyRules reads through these pointers and
  // CopySaveControls writes through them.
  return {&r.XpPenaltyOnKickoff, &r.TdFoulOnKickoff, &r.FgFoulOption, &r.PuntTeamPenaltyOption};
}

// The quick-play check boxes and their fields.
struct PauseCheck {
  const char* Name;
  const char* Caption;
  // A pointer to member, not to a value: it names a field without a record and is applied as
  // r.*Field to the record at hand. This lets one loop show the boxes and another save them.
  U8 LeagueRulesRecord::*Field;
};
// BuildQuickPlay splits this table by position: rows 0 to 3 stand above the two fourth-quarter
// lists and rows 4 to 6 below them. A new row shifts that split, and the fixed loop bounds there
// must follow.
const std::array<PauseCheck, 7>& PauseChecks() {
  static const std::array<PauseCheck, 7> checks = {{
      {"PauseEnteredRedZoneCheck", "Entered Red Zone", &LeagueRulesRecord::PauseEnteredRedZone},
      {"endOfGameCheck", "End Of Game", &LeagueRulesRecord::PauseEndOfGame},
      {"PauseAllScoringPlaysCheck", "All Scoring Plays", &LeagueRulesRecord::PauseAllScoringPlays},
      {"PauseEndOfQuarterCheck", "End Of Quarter", &LeagueRulesRecord::PauseEndOfQuarter},
      {"PauseTurnoversCheck", "Turnovers", &LeagueRulesRecord::PauseTurnovers},
      {"PauseDefensiveTouchdownCheck", "Defensive Touchdowns", &LeagueRulesRecord::PauseDefensiveTouchdown},
      {"BlowoutSkipPauseCheck", "Skip Pauses In Blowouts", &LeagueRulesRecord::BlowoutSkipPause},
  }};
  return checks;
}

// A pause list whose chosen position is stored unchanged in the field, so the entries filled in
// FillLoadLists define what the stored byte means.
struct PauseList {
  const char* Name;
  const char* Caption;
  U8 LeagueRulesRecord::*Field;
};
// The first two rows, the score margin and the time remaining, are placed among the check boxes by
// BuildQuickPlay; the rows from 2 on fill the next column. Their order therefore decides the
// layout as well as the loop that saves them.
const std::array<PauseList, 10>& PauseLists() {
  static const std::array<PauseList, 10> lists = {{
      {"Pause4thQuarterScoreList", "Fourth Quarter Score Within", &LeagueRulesRecord::Pause4thQuarterScore},
      {"Pause4thQuarterTimeList", "Time Remaining", &LeagueRulesRecord::Pause4thQuarterTime},
      {"PauseRushingPlaysList", "Rushing Play Minimum", &LeagueRulesRecord::PauseRushingPlays},
      {"PausePassingPlaysList", "Pass Play Minimum", &LeagueRulesRecord::PausePassingPlays},
      {"PauseOffensiveTDsList", "Offensive TDs Minimum", &LeagueRulesRecord::PauseOffensiveTDs},
      {"PauseKickReturnList", "Kick Return Minimum", &LeagueRulesRecord::PauseKickReturn},
      {"PausePuntReturnList", "Punt Return Minimum", &LeagueRulesRecord::PausePuntReturn},
      {"PauseFieldGoalList", "Field Goal Minimum", &LeagueRulesRecord::PauseFieldGoal},
      {"PauseInjuryList", "Injury Minimum", &LeagueRulesRecord::PauseInjury},
      {"KeyPlayPauseTimeList", "Key Play Pause Time", &LeagueRulesRecord::KeyPlayPauseTime},
  }};
  return lists;
}

// Plain check boxes copied by the save: name, caption, page, field.
struct RuleCheck {
  const char* Name;
  U8 LeagueRulesRecord::*Field;
};
// Boxes that the save turns into a plain 1 or 0. Some boxes are left out because they are kept
// differently: the ticker is stored as "Y" or "N", the preset actives are written by their click,
// and the formation, pause and special-situation boxes have loops of their own.
const std::vector<RuleCheck>& SavedChecks() {
  static const std::vector<RuleCheck> checks = {
      {"AutoCreateZVTSalaryCheck", &LeagueRulesRecord::AutoSalary},
      {"HashmarkCheck", &LeagueRulesRecord::HashmarkRules},
      {"EnforceRosterLimitCheck", &LeagueRulesRecord::EnforceRosterLimit},
      {"AllowPlayerActiveStatusToBeChangedDuringGameCheck", &LeagueRulesRecord::AllowInGameActiveChanges},
      {"AllowDeletingInjuriesDuringGameCheck", &LeagueRulesRecord::AllowInGameInjuryClearing},
      {"AllowPlayersToBeMarkedAsExemptFromMultiGameInjuriesCheck", &LeagueRulesRecord::AllowInjuryExemptPlayers},
      {"ExcludeQbFromMultiGameInjuriesCheck", &LeagueRulesRecord::ExemptQbsFromMultiGameInjuries},
      {"CarryOverRegularSeasonUsageToPlayoffsCheck", &LeagueRulesRecord::CarryUsageToPlayoffs},
      {"HideRealStatsCheck", &LeagueRulesRecord::HideRealStats},
      {"Kickoff4thAnd15OptionCheck", &LeagueRulesRecord::Kickoff4thAnd15Option},
      {"AudibleTimerCheck", &LeagueRulesRecord::AudibleTimer},
      {"InternetAllowChalkboardCheck", &LeagueRulesRecord::AllowChalkboard},
      {"InternetAllowNarratorFULLCheck", &LeagueRulesRecord::AllowNarratorFullPbp},
      {"InternetAllowSoundCheck", &LeagueRulesRecord::AllowSoundEffects},
      {"InternetAllowNarratorSysnopsisCheck", &LeagueRulesRecord::AllowNarratorSynopsis},
      {"KickersPuntersUsageCheck", &LeagueRulesRecord::KickerPunterUsage},
      {"SpecialTeamsCoverageCheck", &LeagueRulesRecord::STCoverageOption},
      {"GameFatigueMeterCheck", &LeagueRulesRecord::GameFatigueMeter},
      {"PreGameInjuriesCheck", &LeagueRulesRecord::PreGameInjuries},
      {"PostgameInjuryCheck", &LeagueRulesRecord::PostGameInjuries},
      {"PartialGameInjuriesCheck", &LeagueRulesRecord::PartialGameInjuries},
      {"MultiGameInjuriesCheck", &LeagueRulesRecord::MultiGameInjuries},
      {"LimitInjuryCheck", &LeagueRulesRecord::LimitGamesMissed},
      {"AbusedPlayerInjuryCheck", &LeagueRulesRecord::OverusedInjuryProne},
      {"PrivateLeaguePhotoFolderCheck", &LeagueRulesRecord::LeaguePhotoFolder},
      {"DeferCheck", &LeagueRulesRecord::DeferCoinToss},
      {"DefensiveMismatchWarningCheck", &LeagueRulesRecord::DefensiveMismatchWarning},
      {"AlternateRealityCheck", &LeagueRulesRecord::AlternateReality},
      {"HighlightAllTeamsCheck", &LeagueRulesRecord::HighlightAllTeams},
      {"ScoringPlaysBoothReplayCheck", &LeagueRulesRecord::BoothReplayScoringPlays},
      {"TurnoverPlaysBoothReplayCheck", &LeagueRulesRecord::BoothReplayTurnovers},
      {"MinimumQbGameCheck", &LeagueRulesRecord::MinimumQbGame},
      {"MinimumRbGameCheck", &LeagueRulesRecord::MinimumRbGame},
      {"MinimumWrGameCheck", &LeagueRulesRecord::MinimumWrGame},
      {"AllowQBKneelsCheck", &LeagueRulesRecord::AllowQbKneels},
      {"AllowQBBallSpikesCheck", &LeagueRulesRecord::AllowQbSpikes},
      {"AllTimeRecordCheck", &LeagueRulesRecord::AllTimeRecords},
      {"PlayClockCheck", &LeagueRulesRecord::InternetPlayClock},
      {"SpecialTeamsCheck", &LeagueRulesRecord::KickPuntReturnUsage},
      {"PrePlayAnalysisCheck", &LeagueRulesRecord::PrePlayAnalysis},
      {"SALARYCAPCHECK", &LeagueRulesRecord::SalaryCap},
      {"HOMEFIELDCHECK", &LeagueRulesRecord::HomeFieldAdvantage},
      {"GAMEFATIGUECHECK", &LeagueRulesRecord::GameUsageRules},
      {"SEASONFATIGUECHECK", &LeagueRulesRecord::SeasonUsageRules},
      {"TwoPointCheck", &LeagueRulesRecord::TwoPointConversions},
      {"HighSchoolCheck", &LeagueRulesRecord::HighSchoolRules},
      {"PlayOvertimeCheck", &LeagueRulesRecord::PlayOvertime},
  };
  return checks;
}

// Lists copied by the save whose index is the stored value.
struct RuleList {
  const char* Name;
  U8 LeagueRulesRecord::*Field;
};
// Belongs here only if the list's position is the stored number. Lists with an offset, such as the
// roster limit (position plus 14) and the overtime length (position plus 1), are copied by
// separate lines in CopySaveControls.
const std::vector<RuleList>& SavedLists() {
  static const std::vector<RuleList> lists = {
      {"OutOfPositionPenaltyList", &LeagueRulesRecord::OutOfPositionPenalty},
      {"SalaryValueList", &LeagueRulesRecord::SalaryValueDisplay},
      {"InjuryRateList", &LeagueRulesRecord::InjuryRate},
      {"MaximumPartialInjuredList", &LeagueRulesRecord::MaxPartialInjuredPerTeam},
      {"MaximumCurrentInjuredList", &LeagueRulesRecord::MaxCurrentInjuredPerRoster},
      {"ExtraPointKickLineList", &LeagueRulesRecord::XpKickLine},
      {"GameEraList", &LeagueRulesRecord::GameEra},
  };
  return lists;
}

// Builds the entries from the first to the last number, both included; a start above the end gives
// an empty list. Numbered(2, 15, " Min") gives 14 entries, "2 Min" to "15 Min".
std::vector<std::string> Numbered(int from, int to, const std::string& suffix, int step = 1) {
  std::vector<std::string> items;
  for (int n = from; n <= to; ++n) items.push_back(std::to_string(n * step) + suffix);
  return items;
}

// Puts special first entries, such as "None" or a singular "1 Min", before a numbered run. The
// argument is taken by value, so the caller's list is not changed. Each entry in front moves the
// positions of the run up by one, which the stored values depend on.
std::vector<std::string> WithFirst(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

int YearOf(const LeagueRulesRecord& r) { return r.SeasonYear; }

// One text for both the red label on the injuries page and the message box, so that the two cannot
// differ.
constexpr const char* kInjuryWarning = "Using mult-game injuries combined with pre-set game day actives is not recommended!";

}  // namespace

// Height divided by width for an entry of the photo dimensions list, in that list's order: entry
// 5, "3 to 2", gives 1.5, and the horizontal card, entry 6, gives 2.5 / 3.5 = 1 / 1.4. For a
// position outside 0 to 6, including -1 for no selection, it returns false and leaves the factor
// untouched.
bool PhotoHeightFactorOf(int index, double& factor) {
  static constexpr std::array<double, 7> kFactors = {1.1, 1.4, 1.0, 1.25, 1.4, 1.5, 1 / 1.4};
  if (index < 0 || index > 6) return false;
  factor = kFactors[static_cast<std::size_t>(index)];
  return true;
}

// The design size has to be set before BuildPages, which computes the positions of the bottom
// buttons from it. The handlers come last because they are attached by name to controls the pages
// have created.
RulesMenuForm::RulesMenuForm(World& w) : SettingsForm(w) {
  Caption = "Kavrel! RA Zivareda Rules Menu";
  designWidth_ = 15600;
  designHeight_ = 10200;
  // The position of a caption is the page number given to BeginPage in the build methods: "Basic
  // Rules" is 0 and "Display" is 8. Reordering the captions means renumbering those calls.
  TabCaptions = {"Basic Rules", "Structure", "Usage", "Injuries", "Fatigue Meter",
                 "Penalties",   "Formations", "Quick Play", "Display"};
  BuildPages();
  InstallHandlers();
}

// Creates the controls of the pages first and then the ones that stay visible beside them.
// Captions that come from the formation data and the entries of the lists are not set here but in
// Form_Load and Form_Activate.
void RulesMenuForm::BuildPages() {
  BuildBasicRules();
  BuildStructure();
  BuildUsage();
  BuildInjuries();
  BuildFatigueMeter();
  BuildPenalties();
  BuildFormations();
  BuildQuickPlay();
  BuildDisplay();
  const double bottom = designHeight_ - 720;
  // With a design width of 15600 the save button starts at 4800 and ends at 7200, and Cancel
  // starts at 8400, which leaves the pair on both sides of the middle at 7800.
  AddOutside(K::Command, "Command2", "&Save Changes", designWidth_ / 2 - 3000, bottom, 2400, 450);
  AddOutside(K::Command, "Command1", "&Cancel", designWidth_ / 2 + 600, bottom, 2400, 450);
  // Two lines of the folder's path, beside the buttons.
  AddOutside(K::Label, "Label3", "", 120, bottom - 60, designWidth_ / 2 - 3300, 570);
  // Starts hidden. Form_Activate and AlternateRealityClick show it according to the record's
  // alternate-reality field.
  SettingControl& mode =
      AddOutside(K::Label, "AlternateRealityModeLabel", " Alternate Reality Mode ", designWidth_ - 3900, bottom + 60, 3700, 330);
  mode.ForeColor = Rgb(192, 0, 0);
  mode.FontBold = true;
  mode.Visible = false;
}

// The names given to the controls are the keys used by the handlers, by Form_Activate and by
// CopySaveControls. A box added here needs a line in the showing and an entry in the save as well,
// or its state is neither loaded nor kept.
void RulesMenuForm::BuildBasicRules() {
  BeginPage(0, 3);
  AddLabelled(K::Text, "RulesYearText", "", "Rules Year");
  AddLabelled(K::List, "ExtraPointKickLineList", "", "XPA Kick Line");
  AddLabelled(K::List, "ChallengeList", "", "Replay Challenges");
  Add(K::Check, "ScoringPlaysBoothReplayCheck", "Booth Replay All Scoring Plays");
  Add(K::Check, "TurnoverPlaysBoothReplayCheck", "Booth Replay All Turnovers");
  AddLabelled(K::List, "AudiblesList", "", "Audibles");
  Add(K::Check, "AudibleTimerCheck", "Audible Timer");
  AddLabelled(K::List, "MinuteList", "", "Minutes/Quarter");
  AddLabelled(K::List, "HomefieldList", "", "Home Field");
  // The 16 is a starting text; Form_Activate replaces it with the season length held in the
  // record.
  AddLabelled(K::Text, "Text2", "", "Season Length").Text = "16";
  Add(K::Check, "HashmarkCheck", "Hashmark Rules");
  // The question mark is a label that can be clicked; InstallHandlers gives it the explanation of
  // the hashmark rules.
  AddBeside("HashmarkLabel", "?", 600).ForeColor = Rgb(0, 0, 192);
  Add(K::Check, "AllTimeRecordCheck", "Include League Records In All-Time Record Book");
  Add(K::Check, "PrePlayAnalysisCheck", "Display Offense Pre-Play Analysis");
  Add(K::Check, "HighSchoolCheck", "High School Rules");
  Add(K::Check, "TICKERCHECK", "Ten Minute Ticker");
  Add(K::Check, "TwoPointCheck", "Two Point Conversions");
  Add(K::Check, "HOMEFIELDCHECK", "Home Field Advantage");
  Add(K::Check, "AllowQBBallSpikesCheck", "Allow QB Ball Spikes");
  Add(K::Check, "AllowQBKneelsCheck", "Allow QB Kneels");
  Add(K::Check, "DefensiveMismatchWarningCheck", "Display Defensive Mismatch Warning Box");
  Add(K::Check, "DeferCheck", "Defer Coin Toss Choice To 2nd Half");
  // This tooltip is also the first part of the message behind the question mark next to the box,
  // so editing it changes both.
  Add(K::Check, "SpecialTeamsCoverageCheck", "ST-Special Teams Coverage Option (2016 to present)").ToolTip =
      " Special teams coverage option is available for pro teams 2016 To present.  ST rating points from the three "
      "ST players listed on the lineup screen adjust opponent return averages. Players may be assigned to special "
      "teams via the roster screen. ";
  AddBeside("StCoverageOptionLabelLabel", "?", 300).ForeColor = Rgb(0, 0, 192);
  Add(K::Check, "Kickoff4thAnd15OptionCheck", "4th and 15 Option Instead of Kickoff");
  // The number in each option's name is the rule number in the record, 1 to 3. The save loops over
  // the same numbers to find the button that is on.
  AddOptions("ProOvertime", "Pro Overtime - Regular Season",
             {{Indexed("ProOvertimeOption", 1), "Sudden Death"},
              {Indexed("ProOvertimeOption", 2), "2010 Rule"},
              {Indexed("ProOvertimeOption", 3), "2022 Rule"}});
  AddOptions("ProPlayoffOvertime", "Pro Overtime - Playoff",
             {{Indexed("ProPlayoffOvertimeOption", 1), "Sudden Death"},
              {Indexed("ProPlayoffOvertimeOption", 2), "2010 Rule"},
              {Indexed("ProPlayoffOvertimeOption", 3), "2022 Rule"}});
  Add(K::Check, "PlayOvertimeCheck", "Play Overtime");
  AddLabelled(K::List, "OvertimeLengthList", "", "Overtime Length");
  Add(K::Label, "OvertimeRuleLabel", " Overtime Rules? ").ForeColor = Rgb(0, 0, 192);
  AddOptions("FieldGoalMiss", "Field Goal Miss Line",
             {{"YARD20OPTION", "20 Yard Line"}, {"SCRIMMAGELINEOPTION", "Scrimmage Line"}, {"KICKSPOTOPTION", "Kick Spot"}});
  // These buttons count from 0, and the number is stored as it is: 0 for the 20, 1 for the 25 and
  // 2 for the 30. The kickoff buttons below follow the same scheme in a field of their own.
  AddOptions("PuntTouchback", "Touchback: Punt, Int, Fumble",
             {{Indexed("BallSpotEndZOneOption", 0), "20"},
              {Indexed("BallSpotEndZOneOption", 1), "25"},
              {Indexed("BallSpotEndZOneOption", 2), "30"}});
  AddOptions("KickoffTouchback", "Touchback: Kickoff",
             {{Indexed("TouchbackKickoff", 0), "20"}, {Indexed("TouchbackKickoff", 1), "25"}, {Indexed("TouchbackKickoff", 2), "30"}});
  AddOptions("Goalpost", "Goalpost Location", {{"GOALLINEOPTION", "Goaline"}, {"ENDLINEOPTION", "Endline"}});
  AddOptions("KickoffLine", "Kickoff Line", {{"Option30", "30"}, {"Option35", "35"}, {"Option40", "40"}});
}

// The two clock lists at the top write to the record when chosen, while the check boxes and the
// league type below wait for the save.
void RulesMenuForm::BuildStructure() {
  BeginPage(1, 2);
  AddHeading("Internet Play Rules");
  AddLabelled(K::List, "OffenseList", "", "Offense");
  AddLabelled(K::List, "DefenseList", "", "Defense");
  Add(K::Check, "PlayClockCheck", "Use Play Clock");
  Add(K::Check, "InternetAllowChalkboardCheck", "Allow Video Chalkboard");
  Add(K::Check, "InternetAllowNarratorFULLCheck", "Allow Narrator - Full Play-By-Play");
  Add(K::Check, "InternetAllowSoundCheck", "Allow Sound Effects");
  Add(K::Check, "InternetAllowNarratorSysnopsisCheck", "Allow Narrator - Play Synopsis");
  AddHeading("Salary");
  Add(K::Check, "AutoCreateZVTSalaryCheck", "Automatically Creates/Resets  ZVT Salary (Editing not allowed)");
  AddLabelled(K::List, "SalaryValueList", "", "Salary\\Value Display");
  Add(K::Check, "SALARYCAPCHECK", "Use Salary Cap");
  AddLabelled(K::Text, "SALARYTEXT", "", "Salary Cap").ToolTip = "Salary cap in thousands.";
  NextColumn();
  AddLabelled(K::List, "GameEraList", "", "Game Era");
  Add(K::Check, "AlternateRealityCheck", "Alternate Reality (Play analysis and usage rules disabled)");
  AddLabelled(K::List, "RosterLimitList", "", "Game Day Roster Limit");
  Add(K::Check, "EnforceRosterLimitCheck", "Enforce Roster Limit");
  Add(K::Check, "AllowPlayerActiveStatusToBeChangedDuringGameCheck",
      "Allow player status(active\\inactive) to be changed during a game.");
  AddOptions("LeagueType", "League Type",
             {{"PROOPTION", "Pro League"}, {"DRAFTOPTION", "Draft League"}, {"COLLEGEOPTION", "College League"}});
  // Hidden until Form_Activate finds teams of at least two different seasons in the league.
  SettingControl& era = Add(K::Label, "EraSuggestionLabel", "Historical Average Era Is Recommended For This League");
  era.ToolTip = " This League Contains Teams From Multiple Seasons. ";
  era.ForeColor = Rgb(192, 0, 0);
  era.Visible = false;
}

// The two headings are given names because the frames are later enabled and disabled as a whole:
// by the alternate-reality rule, and the season frame also when real stats are hidden. EndFrame
// has to close each one before controls are added that should stay outside it.
void RulesMenuForm::BuildUsage() {
  BeginPage(2, 3);
  AddLabelled(K::List, "OutOfPositionPenaltyList", "", "Out Of Position Penalty");
  Add(K::Check, "GAMEFATIGUECHECK", "Game Usage Penalties");
  AddHeading("Game Usage", "GameUsageFrame");
  static const std::array<const char*, 3> kLevels = {"Mild", "Moderate", "Major"};
  // The controls are numbered from 1, like the levels in the record, while the caption array
  // counts from 0.
  for (int k = 1; k <= 3; ++k) AddLabelled(K::List, Indexed("GameList", k), "", kLevels[static_cast<std::size_t>(k - 1)]);
  Add(K::Label, "GameUsageExemptionsLabel", "Game Usage Exemptions").FontBold = true;
  // Positions 7 to 9 of kExemptions are the per-game lists; the loop in the season frame takes 0
  // to 6.
  for (std::size_t i = 7; i < 10; ++i) {
    AddLabelled(K::List, kExemptions[i].Name, "", kExemptions[i].Caption).ToolTip =
        "Players exceeding this real life total are not subject to usage penalties.";
  }
  Add(K::Check, "MinimumQbGameCheck", "Allow all QB's 30 attempts before game usage penalties apply.");
  Add(K::Check, "MinimumRbGameCheck", "Allow all RB's 5 attempts before game usage penalties apply.");
  Add(K::Check, "MinimumWrGameCheck", "Allow all Receivers 3 catches before game usage penalties apply.");
  Add(K::Label, "GameMinimumsNote", "Players exceeding per game minimums are not subject to game usage penalties.", 2);
  EndFrame();
  NextColumn();
  Add(K::Check, "SEASONFATIGUECHECK", "Season Usage");
  AddHeading("Season Usage", "SeasonUsageFrame");
  static const std::array<const char*, 3> kSeasonLevels = {"Mild Penalty", "Moderate Penalty", "Major Penalty"};
  for (int k = 1; k <= 3; ++k)
    AddLabelled(K::List, Indexed("SeasonList", k), "", kSeasonLevels[static_cast<std::size_t>(k - 1)]);
  Add(K::Label, "SeasonUsageExemptionsLabel", "Season Usage Exemptions").FontBold = true;
  for (std::size_t i = 0; i < 7; ++i) {
    AddLabelled(K::List, kExemptions[i].Name, "", kExemptions[i].Caption).ToolTip =
        "Players exceeding this real life total are not subject to usage penalties.";
  }
  Add(K::Label, "SeasonMinimumsNote",
      "Players whose real life totals exceed these minimums are not subject to season usage penalties.", 2);
  EndFrame();
  NextColumn();
  Add(K::Check, "KickersPuntersUsageCheck", "Kickers/Punters");
  Add(K::Check, "SpecialTeamsCheck", "Kick/Punt Returners");
  Add(K::Check, "CarryOverRegularSeasonUsageToPlayoffsCheck", "Carry Over Regular Season Usage to Playoffs", 2);
  Add(K::Command, "Command3", "Default Usage Penalties");
  Add(K::Label, "TrickRunNote", "Trick run usage penalties are based on year-to-date attempts per game average.", 2);
}

// The page holds two interlocks. Preset actives shut off the pre-game and post-game injuries, and
// preset actives together with multi-game injuries bring up the warning created hidden here.
void RulesMenuForm::BuildInjuries() {
  BeginPage(3, 2, "Injury Rules");
  AddHeading("League Injury Preferences");
  AddLabelled(K::List, "InjuryRateList", "", "Injury Rate (Frequency and Duration)");
  AddLabelled(K::List, "MaximumPartialInjuredList", "", "Maximum Partial Game Injuries Per Team");
  AddLabelled(K::List, "MaximumCurrentInjuredList", "", "Maximum Current Injured Players Per Roster");
  Add(K::Check, "PreGameInjuriesCheck", "Pre-Game Injuries").ToolTip = " Possible pre-game injuries. ";
  Add(K::Check, "PostgameInjuryCheck", "Post-Game Injuries").ToolTip = " Possible post-game injuries. ";
  Add(K::Check, "PartialGameInjuriesCheck", "Partial Game Injuries ");
  Add(K::Label, "PartialNote", "Injuries ranging from a single play to doubtful return status. Uses Durability-In-Game player rating.", 2);
  Add(K::Check, "MultiGameInjuriesCheck", "Multi-Game Injuries");
  Add(K::Label, "MultiNote", "Game ending and multiple game injuries. Uses Durability-Multi-Game player rating.", 2);
  Add(K::Label, "TemporaryNote", "Temporary and probable injuries are not counted in team limits.");
  NextColumn();
  Add(K::Check, "LimitInjuryCheck", "Limit regular season games missed to real life total").ToolTip =
      " Limit games injured to real life total. ";
  Add(K::Check, "AbusedPlayerInjuryCheck", "Overused players more injury prone.").ToolTip =
      " Players exceeding real life usage are more likely to incur additional partial or multi-game injuries. ";
  Add(K::Check, "PreSetInjuryCheck", "Pre-Set Game Day Actives - Scheduled from the roster screen.").ToolTip =
      " Schedule active players for each game.  It is not recommended to use injuries while using game day active "
      "lists. Pre and post game injury options are not available.";
  Add(K::Check, "AllowDeletingInjuriesDuringGameCheck", "Allow deleting individual player injuries during a game.").ToolTip =
      " Allow deleting injuries by right-clicking a player via the roster and selecting delete injury. ";
  Add(K::Check, "AllowPlayersToBeMarkedAsExemptFromMultiGameInjuriesCheck",
      "Allow individual players to be marked as exempt from multi-game injuries.")
      .ToolTip = " Set players to be exempt from multi-game injuries via the player screen coach tab. ";
  Add(K::Check, "ExcludeQbFromMultiGameInjuriesCheck", "Exempt all QBs from multi-game injuries.").ToolTip =
      " Set Quarterbacks to be exempt from multi-game injuries. ";
  // InjuryWarning finds this label by its number 20 and shows it while both of the conflicting
  // rules are ticked.
  SettingControl& warning = Add(K::Label, Indexed("GameFatigueDescriptionLabel", 20), kInjuryWarning, 2);
  warning.ForeColor = Rgb(192, 0, 0);
  warning.Visible = false;
  Add(K::Label, "DurabilityNote",
      "Multi-Game Durability ratings range from 0 to 10. Zero rated players will miss large portions of the season "
      "while 10 rated players will very rarely miss a complete game.",
      3);
  // The legend of the durability ratings: each grade, and beside it what it means.
  constexpr double kGradeWidth = 1300;
  static const std::array<std::pair<const char*, const char*>, 3> kDurability = {{
      {"+ Strong:", "Won't miss much time during a game."},
      {"Average:", "Will occasionally miss time."},
      {"- Weak:", "Will frequently miss time."},
  }};
  for (std::size_t k = 0; k < kDurability.size(); ++k) {
    // The position and width are copied out before the next control is added, and the grade is
    // looked up again by name afterwards. The code thus does not rely on this reference still
    // being valid once another control has been created.
    SettingControl& grade = Add(K::Label, Indexed("DurabilityGradeLabel", static_cast<int>(k)), kDurability[k].first);
    grade.FontBold = true;
    const double left = grade.Left;
    const double width = grade.Width;
    SettingControl& meaning = AddBeside(Indexed("DurabilityMeaningLabel", static_cast<int>(k)), kDurability[k].second, width);
    // The grade and its meaning share one column. The meaning starts 1300 to the right and loses
    // 1300 of its width, and the grade is cut to 1240, which leaves a gap of 60 between them.
    meaning.Left = left + kGradeWidth;
    meaning.Width = width - kGradeWidth;
    (*this)[Indexed("DurabilityGradeLabel", static_cast<int>(k))].Width = kGradeWidth - 60;
  }
  Add(K::Label, "ShakenUpNote", "Note: Shaken-up  players who remain in the game do so at full strength.");
}

void RulesMenuForm::BuildFatigueMeter() {
  BeginPage(4, 1);
  Add(K::Check, "GameFatigueMeterCheck", "Game Fatigue Meter");
  Add(K::Label, "FatigueText1", "90 to 100: Full Strength.");
  Add(K::Label, "FatigueText2",
      "80 to 89: Beginning to fatigue. No penalties but fatigue meter drops more rapidly and refreshes more slowly.");
  Add(K::Label, "FatigueText3",
      "0 to 79: Fatigued. Usage penaltes worsen as the game fatigue meter gets lower. Meter drops quickly while "
      "playing and refreshes more slowly when resting.",
      2);
  Add(K::Label, "FatigueText4",
      "Game Fatigue Meter uses player Durability-In-Game rating, game, and season usage.  Fatigue effects may carry "
      "over to the next game.",
      2);
  Add(K::Label, "FatigueText5",
      "Note: Blitz usage percentage is based on blitz frequency and is not related to the Game Fatigue Meter.");
}

// Creates the twelve penalty lists from PenaltyLists, so the labels and the entries come from the
// same row. The entries themselves are put in by FillLoadLists.
void RulesMenuForm::BuildPenalties() {
  BeginPage(5, 2);
  AddLabelled(K::List, "PenaltyList", "", "Penalty Frequency");
  AddHeading("General Penalty Options");
  for (int k = 0; k <= 11; ++k) {
    // The numbering in the tooltips skips 11: lists 0 to 10 use their own number and the last list
    // uses 12. The list's own name still ends in 11.
    const int label = k == 11 ? 12 : k;
    SettingControl& list =
        AddLabelled(K::List, Indexed("PenaltyOptionList", k), "", PenaltyLists()[static_cast<std::size_t>(k)].Label);
    (void)list;
    (*this)[Indexed("PenaltyOptionList", k) + ".Label"].ToolTip = Indexed("PenaltyLabel", label);
  }
  NextColumn();
  AddHeading("Special Situations");
  static const std::array<const char*, 4> kSituations = {
      "Defensive Penalty On Successful XP - Enforce On Kickoff", "Defensive Personal Foul On TD - Enforce On Kickoff",
      "Defensive Personal Foul On Successful  FG - Option To Apply To Next Play Or On Kickoff",
      "Penalty On Punt Team - Option To Apply To Next Play Or Re-Punt"};
  for (int k = 0; k < 4; ++k) Add(K::Check, Indexed("PenaltySpecialSituationCheck", k), kSituations[static_cast<std::size_t>(k)], 2);
  Add(K::Command, "DefaultRulesCommand", "Default Rules");
}

// The boxes are created without captions, which Form_Load takes from the program's formation
// names. Both series count from 1, as the eligibility arrays in the record do.
void RulesMenuForm::BuildFormations() {
  BeginPage(6, 2, "Eligible Formations");
  Add(K::Label, "FormationsLabel", "Select Allowable Formations.");
  AddHeading("Offense");
  for (int k = 1; k <= 13; ++k) Add(K::Check, Indexed("OplatCheck", k), "");
  NextColumn();
  AddHeading("Defense");
  for (int k = 1; k <= 16; ++k) Add(K::Check, Indexed("DplatCheck", k), "");
}

void RulesMenuForm::BuildQuickPlay() {
  BeginPage(7, 3, "Now Playing Pause Settings");
  Add(K::Label, "QuickPlayNote", "Quick Play Pauses Apply When The LIVE Tab On The Scheduled Games Screen Is Selected.", 2);
  Add(K::Label, "PauseTeamsLabel", "Pause Teams").FontBold = true;
  // The list stays open instead of dropping down, and several rows can be selected. Its rows are
  // teams in city order, so a row number is not a team number; TeamRowNumbers translates.
  SettingControl& teams = Add(K::MultiList, "PauseTeamList", "", 18);
  teams.DropDown = false;
  Add(K::Command, "PauseSelectAllCommand", "Select All Teams");
  Add(K::Command, "PauseClearCommand", "Clear Team Selection");
  NextColumn();
  // Four boxes, two lists and the remaining three boxes share this column, which is why the tables
  // are walked in pieces. The eight remaining lists go to the next column.
  for (std::size_t i = 0; i < 4; ++i) Add(K::Check, PauseChecks()[i].Name, PauseChecks()[i].Caption);
  for (std::size_t i = 0; i < 2; ++i) AddLabelled(K::List, PauseLists()[i].Name, "", PauseLists()[i].Caption);
  for (std::size_t i = 4; i < 7; ++i) Add(K::Check, PauseChecks()[i].Name, PauseChecks()[i].Caption);
  NextColumn();
  for (std::size_t i = 2; i < PauseLists().size(); ++i) AddLabelled(K::List, PauseLists()[i].Name, "", PauseLists()[i].Caption);
}

void RulesMenuForm::BuildDisplay() {
  BeginPage(8, 2);
  Add(K::Check, "PrivateLeaguePhotoFolderCheck",
      "Locate Player Photos in sub-folder of trevalon-data\\ football\\ PlayerPhotos");
  AddLabelled(K::List, "PlayerHeigtToWidthList", "", "Player Photo Dimensions");
  AddLabelled(K::Text, "LeagueNameText", "", "League Name");
  Add(K::Check, "HighlightAllTeamsCheck", "Highlight All Teams In Standings");
  Add(K::Check, "HideRealStatsCheck", "Hide Real Stats").ToolTip = " Don't Display Real Stats ";
  Add(K::Label, "LeagueLogoLabel", "League Logo").FontBold = true;
  // Shows the picture files of the team logo folder, read again at each showing. Choosing a row
  // only previews the file; the record changes when "Assign Logo" is pressed.
  SettingControl& files = Add(K::List, "File1", "", 8);
  files.DropDown = false;
  files.ToolTip = " Press ctrl key and begin typing name to quickly locate a file. ";
  Add(K::Picture, "Image1", "", 5);
  Add(K::Command, "USELOGOCommand", "Assign Logo");
  Add(K::Command, "Command4", "Delete Logo");
  NextColumn();
  Add(K::Label, "FavoritesLabel", "Opening Menu Favorite Teams").FontBold = true;
  Add(K::Label, "FavoritesNote", "Select team(s) to be highlighted on the opening program display.", 2);
  SettingControl& teams = Add(K::MultiList, "TeamList", "", 17);
  teams.DropDown = false;
  Add(K::Command, "FavoriteSelectAllCommand", "Select All Teams");
  Add(K::Command, "FavoriteClearCommand", "Clear Team Selection");
}

// The lists whose entries do not depend on the league, filled once at load.
void RulesMenuForm::FillLoadLists() {
  // The stored levels are positions, not percentages. In the season lists position 0 is 100%, so
  // 10 means 110%. In the game lists position 0 is 5% and the last position, 45, is 50%, the limit
  // that Form_Activate checks against.
  for (int k = 1; k <= 3; ++k) {
    FillList(Indexed("SeasonList", k), Numbered(100, 200, "% Of Real Life Usage"));
    FillList(Indexed("GameList", k), Numbered(5, 50, "% Of Real Life Usage"));
  }
  // Position 0 is "No limit" and position 1 is 15 players, so the record holds the position plus
  // 14. A limit of 53 is position 39, and "No limit" is stored as 14.
  FillList("RosterLimitList", WithFirst({"No limit"}, Numbered(15, 100, " players")));
  // The minutes are the position plus 1: "1 Min" is position 0 and "15 Min" is position 14.
  FillList("OvertimeLengthList", WithFirst({"1 Min"}, Numbered(2, 15, " Min")));
  FillList("Pause4thQuarterTimeList",
           WithFirst({"-----------------------------------", "1 Minute"}, Numbered(2, 15, " Minutes")));
  // "Tied" takes position 0, so position n reads "Within n" and the stored number is the margin
  // itself, up to 30.
  std::vector<std::string> within = {"Tied"};
  for (int n = 1; n <= 30; ++n) within.push_back("Within " + std::to_string(n));
  FillList("Pause4thQuarterScoreList", within);
  // With "No Pauses" at position 0, the stored number equals the yards shown: 20 selects "20
  // yards". The injury and key-play lists below follow the same pattern.
  for (const char* name : {"PauseRushingPlaysList", "PausePassingPlaysList", "PauseOffensiveTDsList", "PausePuntReturnList",
                           "PauseKickReturnList", "PauseFieldGoalList"})
    FillList(name, WithFirst({"No Pauses", "1 yard"}, Numbered(2, 99, " yards")));
  FillList("PauseInjuryList", WithFirst({"No Pauses", "1 game"}, Numbered(2, 99, " games")));
  FillList("KeyPlayPauseTimeList", WithFirst({"Click To Continue", "1 second"}, Numbered(2, 15, " seconds")));
  for (const char* name : {"MaximumCurrentInjuredList", "MaximumPartialInjuredList"})
    FillList(name, WithFirst({"No Limit", "1 Player"}, Numbered(2, 20, " Players")));
  for (int k = 0; k <= 11; ++k) FillList(Indexed("PenaltyOptionList", k), PenaltyLists()[static_cast<std::size_t>(k)].Entries);
  FillList("InjuryRateList", {"None", "Low", "Normal", "High"});
  FillList("OutOfPositionPenaltyList", {"Standard", "Major"});
  FillList("SalaryValueList", {"ZVT Value", "User\\Real Salary"});
  FillList("ExtraPointKickLineList", {"2 Yard Line", "15 Yard Line"});
  // The order must stay that of the factors in PhotoHeightFactorOf, because the save passes the
  // chosen position to it.
  FillList("PlayerHeigtToWidthList", {"1.1 to 1 (Original ZVT format)", "3.5 to 2.5 (Football Card)", "1 to 1 (Square)",
                                      "10 to 8", "7 to 5", "3 to 2", "2.5 to 3.5 (Horz Card)"});
}

// The lists refilled at every showing.
void RulesMenuForm::FillShowingLists() {
  // Runs inside Form_Activate before the positions from the record are set, since a position has a
  // meaning only once the entries are there.
  for (const ExemptionList& e : kExemptions) {
    std::vector<std::string> items = {"None"};
    // Entry n reads n times the step. Field goals, with a step of 5 and ten entries, run from "5"
    // to "50", and a stored 4 selects "20".
    for (int n = 1; n <= e.Count; ++n) items.push_back(std::to_string(n * e.Step) + (e.Game ? "/game" : ""));
    FillList(e.Name, items);
  }
  // The last position is 99, the same limit to which Form_Activate cuts a larger stored value.
  FillList("AudiblesList", WithFirst({"None"}, Numbered(1, 99, "/half")));
  FillList("GameEraList", {"Standard Off/Def Blend", "Historical Average", "1920's", "1930's", "1940's", "1950's", "1960's",
                           "1970's", "1980's", "1990's", "2000's"});
  // There is no "None" here, so the minutes are the position plus 1: a 15-minute quarter is
  // position 14.
  FillList("MinuteList", Numbered(1, 20, " minutes"));
  FillList("ChallengeList", WithFirst({"None"}, Numbered(1, 9, "")));
  FillList("HomefieldList", {"Use Actual Stadium", "Advantage Of 1", "Advantage Of 2", "Advantage Of 3", "Advantage Of 4",
                             "Advantage Of 5"});
}

// Two kinds of controls meet here. Some handlers write straight into the record, so their change
// counts in memory before the save; the other controls are read by CopySaveControls. Cancel undoes
// the direct writes by loading the rules again. The captured reference is the world's own record,
// so the world has to outlive this window.
void RulesMenuForm::InstallHandlers() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  On("RulesYearText", [this] { EraRoutine(); });
  On("ChallengeList", [this, &r] {
    // A position below 0 means that no entry is selected and must not reach the record. The other
    // list handlers make the same test.
    if (ListIndex("ChallengeList") >= 0) r.ChallengesPerGame = ListIndex("ChallengeList");
  });
  On("AudiblesList", [this, &r] {
    if (ListIndex("AudiblesList") >= 0) r.AudibleLimit = ListIndex("AudiblesList");
  });
  On("MinuteList", [this, &r] {
    // Position 0 stands for one minute, hence the added 1. Form_Activate subtracts it again for
    // the showing.
    if (ListIndex("MinuteList") >= 0) r.QuarterMinutes = ListIndex("MinuteList") + 1;
  });
  On("HomefieldList", [this, &r] {
    if (ListIndex("HomefieldList") >= 0) r.HomeFieldLevel = ListIndex("HomefieldList");
  });
  On("OffenseList", [this, &r] {
    if (ListIndex("OffenseList") >= 0) r.InternetOffenseClock = ListIndex("OffenseList");
  });
  On("DefenseList", [this, &r] {
    if (ListIndex("DefenseList") >= 0) r.InternetDefenseClock = ListIndex("DefenseList");
  });
  On("PenaltyList", [this, &r] {
    if (ListIndex("PenaltyList") >= 0) r.PenaltyFrequency = ListIndex("PenaltyList");
  });
  for (int i = 0; i <= 2; ++i) {
    // The loop number is captured by value, so each button keeps its own number; a captured
    // reference would point to a variable that is gone once the loop ends. The number is the code
    // stored in the record.
    On(Indexed("BallSpotEndZOneOption", i), [&r, i] { r.TouchbackLine = i; });
    On(Indexed("TouchbackKickoff", i), [&r, i] { r.KickoffTouchbackLine = i; });
  }
  for (int k = 1; k <= 3; ++k) {
    On(Indexed("SeasonList", k), [this, &r, k] {
      const int index = ListIndex(Indexed("SeasonList", k));
      if (index >= 0) r.SeasonUsageLevels[k] = index;
    });
    On(Indexed("GameList", k), [this, &r, k] {
      const int index = ListIndex(Indexed("GameList", k));
      // Writes the position into the level of the same number, so k must be captured by value here
      // too. Levels start at 1, and element 0 is not used in this window.
      if (index >= 0) r.GameUsageLevels[k] = index;
    });
  }
  // The handlers from here on go to methods because they change more than one control or field, or
  // need the checks that those methods make.
  On("AlternateRealityCheck", [this] { AlternateRealityClick(); });
  On("SEASONFATIGUECHECK", [this] { SeasonUsageDependency(); });
  On("HideRealStatsCheck", [this] { HideRealStatsClick(); });
  On("Command3", [this] { DefaultUsagePenalties(); });
  On("PreSetInjuryCheck", [this] { PreSetActivesClick(); });
  On("MultiGameInjuriesCheck", [this] { InjuryWarning(true); });
  On("DefaultRulesCommand", [this] { DefaultRules(); });
  // The flag tells the shared team methods which marks to change: false for the pause teams and
  // true for the favourites.
  On("PauseTeamList", [this] { TeamListClick("PauseTeamList", false); });
  On("TeamList", [this] { TeamListClick("TeamList", true); });
  // 255 is the value stored for a selected team and 0 for one that is not. The showing treats a
  // value other than 0 as selected.
  On("PauseSelectAllCommand", [this] { SetAllTeams(false, 255); });
  On("PauseClearCommand", [this] { SetAllTeams(false, 0); });
  On("FavoriteSelectAllCommand", [this] { SetAllTeams(true, 255); });
  On("FavoriteClearCommand", [this] { SetAllTeams(true, 0); });
  On("File1", [this] { LogoFileClick(); });
  On("USELOGOCommand", [this] { AssignLogo(); });
  On("Command4", [this] { DeleteLogo(); });
  On("Command2", [this] { Command2_Click(); });
  On("Command1", [this] { Command1_Click(); });
  On("HashmarkLabel", [this] {
    w_.services.Prompt->Tell(
        Trim("Play using hashmark formula adjustments. Play result formulas are adjusted by field location. In general, "
             "plays run to the wider side of the field are more successful. Field goals attempts are more successful "
             "closer to the center of the field. Adjustments are minor for seasons with modern hashmark locations (1972 "
             "to present) and more significant the closer the historical hashmark distance is to the sidelines. "
             "Hashmark location changes occurred in 1932, 1935, 1945, and 1972. Hashmarks did not exist prior to 1932. "
             "\r\rHashmark formula adjustments are based on 5 locations; Middle, Left, Right, and for pre-1932, Wide Left "
             "and Wide Right."),
        "Hashmark Rules");
  });
  On("StCoverageOptionLabelLabel", [this] {
    // Builds the message from the tooltip of the box, so the explanation is kept in one place.
    // Trim removes the blanks that pad the tooltip.
    w_.services.Prompt->Tell(Trim((*this)["SpecialTeamsCoverageCheck"].ToolTip +
                                  " Ratings range from a high of 3 to low of -1.\r\rPlayers rated below zero always "
                                  "detract from return coverage even if the ST Coverage rule is not selected!"),
                             "ST Coverage Option");
  });
  On("OvertimeRuleLabel", [this] {
    w_.services.Prompt->Tell(
        "Sudden Death: First team to score wins.\r\r2010 Rule: Both teams guaranteed a possession unless the first "
        "team scores a touchdown.\r\r2022 Rule: Both teams guaranteed a possession unless the defense causes a safety "
        "on the first possession of overtime.",
        "Overtime Rules");
  });
}

// Prepares what stays the same from one showing to the next: the fixed lists, the formation names
// and the window size. The values of the rules are shown by Form_Activate.
void RulesMenuForm::Form_Load() {
  TakeTexture();
  FillLoadLists();
  for (int k = 1; k <= 13; ++k) (*this)[Indexed("OplatCheck", k)].Caption = w_.program.Formations.OffenseFormationNames[k];
  for (int k = 1; k <= 16; ++k) (*this)[Indexed("DplatCheck", k)].Caption = w_.program.Formations.DefenseFormationNames[k];
  // The ticks on boxes 1 and 2 are starting values that Form_Activate overwrites from the record.
  // Offense 13 and defense 16 are not touched there and are disabled below, so they stay ticked
  // and the save stores them as allowed.
  for (const char* name : {"OplatCheck(1)", "OplatCheck(2)", "OplatCheck(13)", "DplatCheck(1)", "DplatCheck(2)", "DplatCheck(16)"})
    SetCheck(name, 1);
  Enable("OplatCheck(13)", false);
  Enable("DplatCheck(16)", false);
  Tab_Click(0);
  // Position 0 is 5 seconds, and the record holds the position: 25 means a clock of 30 seconds.
  // The defense list is filled the same way.
  FillList("OffenseList", Numbered(5, 180, " seconds"));
  FillList("DefenseList", Numbered(5, 180, " seconds"));
  SetList("OffenseList", w_.league.LeagueRules.InternetOffenseClock);
  SetList("DefenseList", w_.league.LeagueRules.InternetDefenseClock);
  // The positions built here are the stored frequencies: 0 is "None", 1 to 9 run from "90% Fewer"
  // to "10% Fewer", 10 is "Realistic", and 11 to 20 run from "10% More" to "100% More".
  std::vector<std::string> penalty = {"None"};
  for (int n = 90; n >= 10; n -= 10) penalty.push_back(std::to_string(n) + "% Fewer");
  penalty.push_back("Realistic");
  for (int n = 10; n <= 100; n += 10) penalty.push_back(std::to_string(n) + "% More");
  FillList("PenaltyList", penalty);
  // The window keeps its shape and fills at most 95 percent of the screen in its limiting
  // direction.
  const ScreenSize screen = w_.services.Screen->Primary();
  w_.program.ScreenWidthPixels = screen.WidthPixels;
  // Without the cast this would be a whole-number division, and a screen of 1920 by 1080 would
  // count as 1 instead of about 1.78.
  const double screenAspect = static_cast<double>(screen.WidthPixels) / screen.HeightPixels;
  // f is the window's share of the screen width. The design aspect is 15600 / 10200, about 1.53.
  // On 1920 by 1080 this gives 0.95 * 1.53 / 1.78, about 0.82 of the width, at which the height
  // reaches 95 percent. On a screen narrower than the design, such as 1280 by 1024, the minimum
  // holds it at 0.95.
  const double f = std::min(0.95, 0.95 * (designWidth_ / designHeight_) / screenAspect);
  ScaleToScreen(f, [](int page) { return page <= 4; });
}

// Runs at each showing and brings the controls in line with the record. Values out of range are
// corrected or shown as a default on the way. Setting a control can run its click handler, so the
// order of the steps and the two filling flags matter.
void RulesMenuForm::Form_Activate() {
  World& w = w_;
  LeagueRulesRecord& r = w.league.LeagueRules;
  // True on both sides of an internet game, for the client as well as for the host.
  const bool internet = w.net.InternetClientConnected == "Y" || w.net.InternetHosting == "Y";
  SetCheck("HashmarkCheck", r.HashmarkRules);
  for (int k = 1; k <= 3; ++k) {
    SetList(Indexed("SeasonList", k), r.SeasonUsageLevels[k]);
    // The game lists have 46 entries, positions 0 to 45, so a larger stored level has no entry to
    // show and falls back to 0, which is 5%.
    if (r.GameUsageLevels[k] > 45) r.GameUsageLevels[k] = 0;
    SetList(Indexed("GameList", k), r.GameUsageLevels[k]);
  }
  SetList("PlayerHeigtToWidthList", r.PhotoHeightToWidth);
  SetCheck("AutoCreateZVTSalaryCheck", r.AutoSalary);
  Tab_Click(CurrentTab);
  // The pages cannot be changed during a running internet game. In a local game, or before an
  // internet game starts, they stay open.
  TabEnabled = !(w.game.GameInProgress == "Y" && internet);
  // The reverse of the save, which adds 14: a limit of 53 selects position 39 and a stored 14
  // selects "No limit".
  SetList("RosterLimitList", r.GameDayRosterLimit - 14);
  SetCheck("EnforceRosterLimitCheck", r.EnforceRosterLimit);
  SetList("OvertimeLengthList", r.OvertimeMinutes - 1);
  // Teams from more than one season: the historical average era is suggested.
  Show("EraSuggestionLabel", false);
  // 0 means that no team has been seen yet. The first team in use sets the year, and a later team
  // with another year shows the suggestion; empty slots are skipped because their headers belong
  // to no team.
  int reference = 0;
  for (int team = 1; team <= kRulesTeamSlots; ++team) {
    if (w.league.CityNames[team].empty()) continue;
    const int year = w.league.TeamHeaders[team].SeasonYear;
    if (reference == 0) reference = year;
    else if (year != reference) Show("EraSuggestionLabel", true);
  }
  RebuildTeamLists();
  SetCheck("CarryOverRegularSeasonUsageToPlayoffsCheck", r.CarryUsageToPlayoffs);
  SetList("OutOfPositionPenaltyList", r.OutOfPositionPenalty);
  Enable("PrePlayAnalysisCheck", !internet);
  // A stored line above 2 has no button, so the first one, the 20, is shown. The record is not
  // corrected here.
  SetOption(Indexed("BallSpotEndZOneOption", r.TouchbackLine <= 2 ? static_cast<int>(r.TouchbackLine) : 0));
  SetOption(Indexed("TouchbackKickoff", r.KickoffTouchbackLine <= 2 ? static_cast<int>(r.KickoffTouchbackLine) : 0));
  Enable("Command2", true);

  // r refers to the record that is loaded here, so the lines below show the values just read, and
  // changes left in memory by the handlers do not survive this call.
  LoadRules(w);
  // The record read again: a game level beyond its list is reset here too, or the reset above
  // would be lost whenever the file holds the level.
  for (int k = 1; k <= 3; ++k) {
    if (r.GameUsageLevels[k] > 45) r.GameUsageLevels[k] = 0;
    SetList(Indexed("GameList", k), r.GameUsageLevels[k]);
  }

  SetCheck("SpecialTeamsCoverageCheck", r.STCoverageOption);
  // The box can be used from 2016 on and not in a college league: 2015 leaves it disabled, 2016
  // enables it. The stored value is shown either way.
  Enable("SpecialTeamsCoverageCheck", YearOf(r) > 2015 && r.LeagueType.Get() != "C");
  SetCheck("AllowPlayerActiveStatusToBeChangedDuringGameCheck", r.AllowInGameActiveChanges);
  SetCheck("AllowDeletingInjuriesDuringGameCheck", r.AllowInGameInjuryClearing);
  SetCheck("AllowPlayersToBeMarkedAsExemptFromMultiGameInjuriesCheck", r.AllowInjuryExemptPlayers);
  SetCheck("ExcludeQbFromMultiGameInjuriesCheck", r.ExemptQbsFromMultiGameInjuries);
  SetCheck("HideRealStatsCheck", r.HideRealStats);
  SetText("LeagueNameText", Trim(r.LeagueName.Get()));
  SetCheck("Kickoff4thAnd15OptionCheck", r.Kickoff4thAnd15Option);
  SetCheck("AudibleTimerCheck", r.AudibleTimer);
  SetCheck("InternetAllowChalkboardCheck", r.AllowChalkboard);
  SetCheck("InternetAllowNarratorFULLCheck", r.AllowNarratorFullPbp);
  SetCheck("InternetAllowSoundCheck", r.AllowSoundEffects);
  SetCheck("InternetAllowNarratorSysnopsisCheck", r.AllowNarratorSynopsis);
  SetCheck("KickersPuntersUsageCheck", r.KickerPunterUsage);
  SetList("SalaryValueList", r.SalaryValueDisplay);
  for (const PauseCheck& c : PauseChecks()) SetCheck(c.Name, r.*c.Field);
  for (const PauseList& l : PauseLists()) SetList(l.Name, r.*l.Field);
  SetCheck("GameFatigueMeterCheck", r.GameFatigueMeter);
  SetList("InjuryRateList", r.InjuryRate);
  SetList("MaximumPartialInjuredList", r.MaxPartialInjuredPerTeam);
  SetList("MaximumCurrentInjuredList", r.MaxCurrentInjuredPerRoster);
  // The field serves as a yes or no; a larger number is reset to 0, so that it does not show as a
  // ticked box.
  if (r.LimitGamesMissed > 1) r.LimitGamesMissed = 0;
  SetCheck("LimitInjuryCheck", r.LimitGamesMissed);
  // While the flag is set, the click handler of the multi-game box may still update the warning
  // label but brings up no message. It must be cleared again afterwards, or the user's own clicks
  // would go without the message.
  InjuryChecksFilling = 1;
  SetCheck("MultiGameInjuriesCheck", r.MultiGameInjuries);
  SetCheck("PartialGameInjuriesCheck", r.PartialGameInjuries);
  InjuryChecksFilling = 0;
  SetCheck("PreGameInjuriesCheck", r.PreGameInjuries);
  SetCheck("PostgameInjuryCheck", r.PostGameInjuries);
  // Comes after the pre-game and post-game boxes on purpose: the click of this box clears and
  // disables both when it is ticked, and setting them later would undo that.
  SetCheck("PreSetInjuryCheck", r.PresetGameDayActives);
  SetCheck("AbusedPlayerInjuryCheck", r.OverusedInjuryProne);
  // Shown without its click: the alternate-reality state is applied below.
  (*this)["AlternateRealityCheck"].Value = r.AlternateReality != 0 ? 1 : 0;

  // Played games: two SCORES records of 40 bytes each.
  const std::uint64_t scores = FileLengthOrZero(ResolveIn(w.program.LeagueFolder, "SCORES"));
  // The added 0.5 with the cut to a whole number rounds to the nearest game: 240 bytes give 3, and
  // 120 bytes give 1.5 + 0.5 = 2. With no file the length is 0, which gives 0 games.
  PlayedGames = static_cast<int>(Int(static_cast<double>(scores) / 80 + 0.5));
  // The rule can be switched only before the first game of the league has been played.
  Enable("AlternateRealityCheck", PlayedGames == 0);
  Show("AlternateRealityModeLabel", r.AlternateReality != 0);

  // Stops at 12 and, for the defense, at 15. The last box of each series is fixed and keeps the
  // tick it got in Form_Load.
  for (int k = 1; k <= 12; ++k) SetCheck(Indexed("OplatCheck", k), r.EligibleOffFormations[k] != 0 ? 1 : 0);
  for (int k = 1; k <= 15; ++k) SetCheck(Indexed("DplatCheck", k), r.EligibleDefFormations[k] != 0 ? 1 : 0);
  DisplayPenaltyRules();
  // Enabled before the alternate-reality state is applied, which disables it again. In the other
  // order the button would stay usable in that mode.
  Enable("Command3", true);
  if (r.AlternateReality == 1) ShowAlternateRealityState();

  std::vector<std::string> logos;
  for (const std::string& name : ListFolder(w.program.TeamLogoFolder)) {
    const std::string upper = UpperAscii(name);
    // The length test asks for at least one character before the four of the extension. The
    // comparison uses the upper-case copy, while the list keeps the name as the folder gives it.
    if (upper.size() > 4 && (Right(upper, 4) == ".JPG" || Right(upper, 4) == ".WMF" || Right(upper, 4) == ".BMP"))
      logos.push_back(name);
  }
  FillList("File1", logos);
  SetList("ExtraPointKickLineList", r.XpKickLine);
  SetCheck("PrivateLeaguePhotoFolderCheck", r.LeaguePhotoFolder);
  SetCheck("DefensiveMismatchWarningCheck", r.DefensiveMismatchWarning);
  SetCheck("ScoringPlaysBoothReplayCheck", r.BoothReplayScoringPlays);
  SetCheck("TurnoverPlaysBoothReplayCheck", r.BoothReplayTurnovers);
  SetCheck("MinimumQbGameCheck", r.MinimumQbGame);
  SetCheck("MinimumRbGameCheck", r.MinimumRbGame);
  SetCheck("MinimumWrGameCheck", r.MinimumWrGame);
  SetCheck("HighlightAllTeamsCheck", r.HighlightAllTeams);
  SetCheck("DeferCheck", r.DeferCoinToss);

  // The lists refilled here get their positions from the record in the lines that follow; a
  // position set before the fill would refer to entries that were not there yet.
  FillShowingLists();
  const std::array<U8*, 10> exemptions = ExemptionFields(r);
  for (std::size_t i = 0; i < kExemptions.size(); ++i) SetList(kExemptions[i].Name, *exemptions[i]);
  // The list ends at "99/half", so the record itself is cut to 99 and not just the showing.
  if (r.AudibleLimit > 99) r.AudibleLimit = 99;
  SetList("AudiblesList", r.AudibleLimit);
  SetCheck("AllowQBKneelsCheck", r.AllowQbKneels);
  SetCheck("AllowQBBallSpikesCheck", r.AllowQbSpikes);
  SetList("OffenseList", r.InternetOffenseClock);
  SetList("DefenseList", r.InternetDefenseClock);
  SetList("GameEraList", r.GameEra);
  SetList("MinuteList", r.QuarterMinutes - 1);
  // The list ends at 9, so a larger stored number shows as 9 while the record keeps its value
  // until the save or a click. The explicit int gives both arguments of min the same type.
  SetList("ChallengeList", std::min<int>(r.ChallengesPerGame, 9));
  SetList("PenaltyList", r.PenaltyFrequency);
  // A level above 5 has no entry and is shown as "Use Actual Stadium".
  SetList("HomefieldList", r.HomeFieldLevel > 5 ? 0 : static_cast<int>(r.HomeFieldLevel));
  SetCheck("PlayClockCheck", r.InternetPlayClock);
  SetCheck("SpecialTeamsCheck", r.KickPuntReturnUsage);

  (*this)["Label3"].Caption = w.program.LeagueFolder;
  // Keeps EraRoutine from running while the text is filled in. Otherwise opening the window would
  // replace the stored kick, touchback and goalpost rules with the standard ones of the year.
  YearTextFilling = 1;
  SetText("RulesYearText", TrimStr(r.SeasonYear.Get()));
  YearTextFilling = 0;
  SetText("Text2", TrimStr(r.RegularSeasonGames.Get()));
  SetCheck("TICKERCHECK", r.TenMinuteTicker.Get() == "Y" ? 1 : 0);
  SetCheck("SALARYCAPCHECK", r.SalaryCap == 1 ? 1 : 0);
  SetText("SALARYTEXT", TrimStr(r.SalaryCapAmount.Get()));
  SetCheck("PrePlayAnalysisCheck", r.PrePlayAnalysis);
  SetCheck("TwoPointCheck", r.TwoPointConversions == 1 ? 1 : 0);
  SetCheck("HOMEFIELDCHECK", r.HomeFieldAdvantage == 1 ? 1 : 0);
  SetCheck("AllTimeRecordCheck", r.AllTimeRecords);
  SetCheck("SEASONFATIGUECHECK", r.SeasonUsageRules == 1 ? 1 : 0);
  // Brings the kicker and returner boxes in line with the season box that has just been set.
  SeasonUsageDependency();
  SetCheck("GAMEFATIGUECHECK", r.GameUsageRules == 1 ? 1 : 0);
  ShowEraRules();
  ClearOptions("LeagueType");
  // Another letter than these three is replaced by "P" in the record before the button is chosen,
  // so one of the three buttons is always on after this step.
  const std::string type = r.LeagueType.Get();
  if (type != "P" && type != "D" && type != "C") r.LeagueType = "P";
  SetOption(r.LeagueType.Get() == "D" ? "DRAFTOPTION" : r.LeagueType.Get() == "C" ? "COLLEGEOPTION" : "PROOPTION");
  // A rule number outside 1 to 3 shows as 1, sudden death, so each of the two overtime groups gets
  // a button.
  const auto overtime = [](int rule) { return rule >= 1 && rule <= 3 ? rule : 1; };
  SetOption(Indexed("ProOvertimeOption", overtime(r.RegularOvertimeRule)));
  SetOption(Indexed("ProPlayoffOvertimeOption", overtime(r.PlayoffOvertimeRule)));
  SetCheck("HighSchoolCheck", r.HighSchoolRules == 1 ? 1 : 0);
  SetCheck("PlayOvertimeCheck", r.PlayOvertime);

  // 99 marks that the tip has been given. The setup is saved before the message appears, so the
  // tip is not repeated at later showings.
  if (w.program.BBsetup.RosterTipShown != 99) {
    w.program.BBsetup.RosterTipShown = 99;
    SaveSetup(w);
    w.services.Prompt->Tell("You can select player photo dimensions on the league rules screen.", "Did you know?");
  }
  Visible = true;
}

// The field-goal miss line, goalposts and kickoff line as the record holds them (the save
// copies them back from these buttons).
void RulesMenuForm::ShowEraRules() {
  // Called by Form_Activate and by EraRoutine after the record has changed. The groups are cleared
  // first, so that a value without a button does not leave the previous choice standing.
  const LeagueRulesRecord& r = w_.league.LeagueRules;
  ClearOptions("FieldGoalMiss");
  const std::string miss = Trim(r.FieldGoalMissLine.Get());
  // The stored texts map to the buttons: "LINE+7" is the kick spot and "20" the 20 yard line. Any
  // other text, "LINE" included, selects the scrimmage line.
  SetOption(miss == "LINE+7" ? "KICKSPOTOPTION" : miss == "20" ? "YARD20OPTION" : "SCRIMMAGELINEOPTION");
  ClearOptions("Goalpost");
  const std::string goalpost = Trim(r.GoalpostLocation.Get());
  if (goalpost == "ENDLINE") SetOption("ENDLINEOPTION");
  if (goalpost == "GOALLINE") SetOption("GOALLINEOPTION");
  ClearOptions("KickoffLine");
  // A stored line other than 30, 35 or 40 leaves the three buttons off, and the save then keeps
  // the number in the record.
  if (r.KickoffLine == 30) SetOption("Option30");
  if (r.KickoffLine == 35) SetOption("Option35");
  if (r.KickoffLine == 40) SetOption("Option40");
}

// Follows the year text and puts the kicking rules of that season into the record, then shows
// them. The writes go to memory at once; the file changes with the save.
void RulesMenuForm::EraRoutine() {
  if (YearTextFilling == 1) return;
  LeagueRulesRecord& r = w_.league.LeagueRules;
  // A year beyond 16 bits stays at the nearest 16-bit value.
  r.SeasonYear = CInt(Val((*this)["RulesYearText"].Text));
  // In a college league the year alone is taken over, and the professional rules below do not
  // apply.
  if (r.LeagueType.Get() == "C") return;
  const int year = r.SeasonYear;
  // A year still being typed, such as 199 on the way to 1995, ends here. It is stored, but the
  // kicking rules stay as they were.
  if (year <= 1920 || year >= 2100) return;
  // The miss line by season: the 20 up to 1971, the kick spot in 1972, the line of scrimmage from
  // 1973 to 1994, and the kick spot again from 1995. For 1985 the record gets "LINE".
  if (year <= 1971) r.FieldGoalMissLine = "20";
  else if (year == 1972) r.FieldGoalMissLine = "LINE+7";
  else if (year <= 1994) r.FieldGoalMissLine = "LINE";
  else r.FieldGoalMissLine = "LINE+7";
  // The number is a position in the kick line list: 0 is the 2 yard line and 1 is the 15 yard
  // line, which starts with 2015.
  r.XpKickLine = year > 2014 ? 1 : 0;
  r.Marker514 = 33;
  // From 2016 on the kickoff touchback goes to button 1, the 25; before that to button 0, the 20.
  // The line for punts and turnovers is not changed by the year.
  r.KickoffTouchbackLine = year >= 2016 ? 1 : 0;
  // Goalposts on the goal line up to 1926 and on the end line from 1927 to 1932, as the
  // rules loader gives them; later seasons keep what is stored.
  if (year < 1933) r.GoalpostLocation = year <= 1926 ? "GOALLINE" : "ENDLINE";
  r.STCoverageOption = year >= 2016 ? 1 : 0;
  (*this)["SpecialTeamsCoverageCheck"].Value = r.STCoverageOption;
  SetOption(Indexed("BallSpotEndZOneOption", r.TouchbackLine <= 2 ? static_cast<int>(r.TouchbackLine) : 0));
  SetOption(Indexed("TouchbackKickoff", r.KickoffTouchbackLine));
  // Reads the record, so it has to come after the assignments above.
  ShowEraRules();
  SetList("ExtraPointKickLineList", r.XpKickLine);
}

// Uses the season year in the record, which EraRoutine keeps in step with the text box, so an
// unsaved year already counts. A draft league is asked about as professional rules.
void RulesMenuForm::DefaultRules() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  const std::string question = "Set Penalty Rules To " + TrimStr(r.SeasonYear.Get()) + " " +
                               (r.LeagueType.Get() == "C" ? "College Rules" : "Pro Rules") + "?";
  w_.scratch.MsgAnswer = w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question);
  // "No" leaves the rules as they are. After any other answer the season's rules are set, and the
  // penalty page is drawn again to show them.
  if (w_.scratch.MsgAnswer == MsgNo) return;
  SetRulesForSeasonYear(w_);
  DisplayPenaltyRules();
}

// Shared by the showing and by DefaultRules. It copies from the record to the controls; the way
// back is in CopySaveControls.
void RulesMenuForm::DisplayPenaltyRules() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  for (int k = 0; k <= 11; ++k) SetList(Indexed("PenaltyOptionList", k), r.PenaltyOptions[k]);
  const std::array<U8*, 4> situations = SpecialSituations(r);
  for (int k = 0; k < 4; ++k) SetCheck(Indexed("PenaltySpecialSituationCheck", k), *situations[static_cast<std::size_t>(k)] != 0 ? 1 : 0);
}

// Writes the new state into the record at once. Switching on clears and locks the usage rules;
// switching off unlocks them but does not bring back the earlier ticks and positions.
void RulesMenuForm::AlternateRealityClick() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  r.AlternateReality = Check("AlternateRealityCheck");
  if (r.AlternateReality != 0) {
    SetCheck("SEASONFATIGUECHECK", 0);
    Enable("SEASONFATIGUECHECK", false);
    SetCheck("SpecialTeamsCheck", 0);
    Enable("SpecialTeamsCheck", false);
    // The game usage rule is switched off in the record here as well, without waiting for the save
    // to read the cleared box.
    r.GameUsageRules = 0;
    SetCheck("GAMEFATIGUECHECK", 0);
    Enable("GAMEFATIGUECHECK", false);
    // The lists have no entries before Form_Load has filled them, and then there is no position 0
    // to select.
    if (!(*this)["SeasonList(1)"].Items.empty()) {
      for (int k = 1; k <= 3; ++k) SetList(Indexed("SeasonList", k), 0);
      for (std::size_t i = 0; i < 7; ++i) SetList(kExemptions[i].Name, 0);
    }
    Enable("SeasonUsageFrame", false);
    Enable("GameUsageFrame", false);
    Enable("Command3", false);
    SetCheck("PrePlayAnalysisCheck", 0);
  } else {
    Enable("SeasonUsageFrame", true);
    Enable("GameUsageFrame", true);
    Enable("SEASONFATIGUECHECK", true);
    Enable("SpecialTeamsCheck", true);
    Enable("GAMEFATIGUECHECK", true);
    Enable("Command3", true);
    // Pre-play analysis comes back ticked, whatever its state was before the mode was switched on.
    SetCheck("PrePlayAnalysisCheck", 1);
  }
  Show("AlternateRealityModeLabel", r.AlternateReality != 0);
}

// Applies the locks for a league that is already in this mode when the window opens. Unlike the
// click it leaves the game usage boxes and the pre-play box alone and does not write the mode
// itself.
void RulesMenuForm::ShowAlternateRealityState() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  SetCheck("SEASONFATIGUECHECK", 0);
  Enable("SEASONFATIGUECHECK", false);
  SetCheck("SpecialTeamsCheck", 0);
  Enable("SpecialTeamsCheck", false);
  for (int k = 1; k <= 3; ++k) {
    // The level is cleared in the record as well as in the list, so both hold position 0, 100% of
    // real usage.
    r.SeasonUsageLevels[k] = 0;
    SetList(Indexed("SeasonList", k), 0);
  }
  Enable("SeasonUsageFrame", false);
  Enable("GameUsageFrame", false);
  Enable("Command3", false);
}

// Kickers, punters and returners depend on the season usage rule. When that is off, the kicker box
// is cleared and locked, while the returner box is locked and keeps its tick. Switching the rule
// on unlocks both without ticking them.
void RulesMenuForm::SeasonUsageDependency() {
  if (Check("SEASONFATIGUECHECK") == 0) {
    SetCheck("KickersPuntersUsageCheck", 0);
    Enable("KickersPuntersUsageCheck", false);
    Enable("SpecialTeamsCheck", false);
  } else {
    Enable("KickersPuntersUsageCheck", true);
    Enable("SpecialTeamsCheck", true);
  }
}

// The season lists are stated in real-life totals, so the frame is locked while these stats are
// hidden. The lists keep their old positions; CopySaveControls therefore clears the bytes once
// more after copying them.
void RulesMenuForm::HideRealStatsClick() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  if (Check("HideRealStatsCheck") != 0) {
    Enable("SeasonUsageFrame", false);
    r.KickerPunterUsage = 0;
    // Clears the three per-game exemptions along with the seven season ones; 0 is "None".
    // Unticking the box later does not restore them.
    for (U8* field : ExemptionFields(r)) *field = 0;
  } else {
    Enable("SeasonUsageFrame", true);
  }
}

// Sets the controls to the standard penalties. The numbers are positions: 0, 10 and 20 in the
// season lists are 100%, 110% and 120%, and 5, 10 and 15 in the game lists are 10%, 15% and 20% of
// real usage.
void RulesMenuForm::DefaultUsagePenalties() {
  SetCheck("MinimumQbGameCheck", 1);
  SetCheck("MinimumRbGameCheck", 1);
  SetCheck("MinimumWrGameCheck", 1);
  static constexpr std::array<int, 3> kSeasonLevels = {0, 10, 20};
  static constexpr std::array<int, 3> kGameLevels = {5, 10, 15};
  for (int k = 1; k <= 3; ++k) {
    SetList(Indexed("SeasonList", k), kSeasonLevels[static_cast<std::size_t>(k - 1)]);
    SetList(Indexed("GameList", k), kGameLevels[static_cast<std::size_t>(k - 1)]);
  }
  for (const ExemptionList& e : kExemptions) SetList(e.Name, 0);
}

// Preset actives exclude pre-game and post-game injuries. Unticking the box makes those two usable
// again but leaves them unticked.
void RulesMenuForm::PreSetActivesClick() {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  InjuryWarning(true);
  // This field has no entry in SavedChecks, so the click is what carries the box into the record.
  r.PresetGameDayActives = Check("PreSetInjuryCheck");
  if (Check("PreSetInjuryCheck") != 0) {
    SetCheck("PreGameInjuriesCheck", 0);
    SetCheck("PostgameInjuryCheck", 0);
    Enable("PreGameInjuriesCheck", false);
    Enable("PostgameInjuryCheck", false);
    // The record is cleared together with the boxes, so a game using it in memory sees no leftover
    // injury rule before the save.
    r.PreGameInjuries = 0;
    r.PostGameInjuries = 0;
  } else {
    Enable("PreGameInjuriesCheck", true);
    Enable("PostgameInjuryCheck", true);
  }
}

// The label follows the two boxes on every call. The message is extra: it needs the flag and must
// not come while Form_Activate is filling the boxes. The save passes false and so only refreshes
// the label.
void RulesMenuForm::InjuryWarning(bool withMessage) {
  const bool both = Check("MultiGameInjuriesCheck") != 0 && Check("PreSetInjuryCheck") != 0;
  Show(Indexed("GameFatigueDescriptionLabel", 20), both);
  if (both && withMessage && InjuryChecksFilling != 1) w_.services.Prompt->Tell(kInjuryWarning, "", MsgIcon::Critical);
}

// TeamRowNumbers holds the team slot for each row and is shared by both team lists, so they must
// be filled from it in the same order. It is rebuilt at each showing, since teams may have
// changed.
void RulesMenuForm::RebuildTeamLists() {
  const World& w = w_;
  TeamRowNumbers.clear();
  for (int team = 1; team <= kRulesTeamSlots; ++team)
    if (!Trim(w.league.CityNames[team]).empty()) TeamRowNumbers.push_back(team);
  TeamRowCount = static_cast<int>(TeamRowNumbers.size());
  // The rows in city order; an exchange sort, so teams of one city keep the order it leaves.
  for (std::size_t i = 0; i < TeamRowNumbers.size(); ++i) {
    for (std::size_t j = i; j < TeamRowNumbers.size(); ++j) {
      // The strict comparison does not exchange equal names. With slots 1, 2 and 3 holding "B",
      // "A" and "B", the first exchange gives the slots 2, 1, 3 and nothing moves after that.
      // Capital letters sort before small ones.
      if (Trim(w.league.CityNames[TeamRowNumbers[i]]) > Trim(w.league.CityNames[TeamRowNumbers[j]]))
        std::swap(TeamRowNumbers[i], TeamRowNumbers[j]);
    }
  }
  FillTeamList("TeamList", true);
  FillTeamList("PauseTeamList", false);
}

// Fills the rows first and then marks them, because the marks are set by row number and need the
// rows to exist.
void RulesMenuForm::FillTeamList(const std::string& list, bool favourites) {
  const LeagueRulesRecord& r = w_.league.LeagueRules;
  std::vector<std::string> rows;
  for (const int team : TeamRowNumbers) rows.push_back(Trim(w_.league.CityNames[team]));
  FillList(list, rows);
  SettingControl& c = (*this)[list];
  for (std::size_t row = 0; row < TeamRowNumbers.size(); ++row) {
    const int team = TeamRowNumbers[row];
    c.Selected[row] = (favourites ? r.FavoriteTeams[team] : r.PauseTeams[team]) != 0 ? 1 : 0;
  }
}

void RulesMenuForm::TeamListClick(const std::string& list, bool favourites) {
  const SettingControl& c = (*this)[list];
  // No row, or a row beyond the known teams, is ignored. The test protects the two lookups below,
  // which use the row as an index.
  if (c.ListIndex < 0 || c.ListIndex >= static_cast<int>(TeamRowNumbers.size())) return;
  // Turns the row into the team slot. If the first row shows the city in slot 2, a click on it
  // changes mark 2, not mark 1.
  const int team = TeamRowNumbers[static_cast<std::size_t>(c.ListIndex)];
  const int value = c.Selected[static_cast<std::size_t>(c.ListIndex)] != 0 ? 255 : 0;
  LeagueRulesRecord& r = w_.league.LeagueRules;
  (favourites ? r.FavoriteTeams[team] : r.PauseTeams[team]) = value;
}

// Marks all 192 slots, including those without a team, and then refills the list from the record
// so that the rows show the new state.
void RulesMenuForm::SetAllTeams(bool favourites, int value) {
  LeagueRulesRecord& r = w_.league.LeagueRules;
  for (int team = 1; team <= kRulesTeamSlots; ++team) (favourites ? r.FavoriteTeams[team] : r.PauseTeams[team]) = value;
  FillTeamList(favourites ? "TeamList" : "PauseTeamList", favourites);
}

void RulesMenuForm::LogoFileClick() {
  const std::string name = ListText("File1");
  SettingControl& image = (*this)["Image1"];
  const std::string upper = UpperAscii(name);
  // A name shorter than four characters gets an empty extension, which matches none of the
  // accepted ones.
  const std::string extension = upper.size() >= 4 ? Right(upper, 4) : std::string();
  const std::string path = ResolveIn(w_.program.TeamLogoFolder, name);
  // Four conditions must hold before the file is handed on: a known picture extension, a bare
  // name, and a length of at least 20 bytes, which a missing file with its length of 0 fails.
  // Otherwise the preview is emptied.
  const bool acceptable = (extension == ".JPG" || extension == ".BMP" || extension == ".GIF" || extension == ".WMF") &&
                          IsBareName(name) && FileLengthOrZero(path) >= 20;
  if (!acceptable) {
    image.Picture.clear();
    return;
  }
  // A file that cannot be shown leaves the picture as it was.
  if (w_.services.Pictures->CanShow(path)) image.Picture = path;
}

// Needs a chosen row. SaveRules takes the record as it stands in memory, including changes that
// the handlers have already written there. The window stays open.
void RulesMenuForm::AssignLogo() {
  if (ListIndex("File1") < 0) {
    w_.services.Prompt->Tell("You must highlight a logo!", "You must highlight a logo!");
    return;
  }
  // Keeps the file's name without its folder, which is the team logo folder set for the program.
  w_.league.LeagueRules.LeagueLogoFile = ListText("File1");
  SaveRules(w_);
}

// Removes the name from the rules and empties the preview. The picture file stays in its folder.
void RulesMenuForm::DeleteLogo() {
  w_.league.LeagueRules.LeagueLogoFile = "";
  (*this)["Image1"].Picture.clear();
  SaveRules(w_);
}

// Checks first, then copies, saves and closes. A failed check returns with the window still open,
// so the entries can be corrected.
void RulesMenuForm::Command2_Click() {
  World& w = w_;
  int offense = 0;
  int defense = 0;
  // Counts 12 and 15 boxes, not 13 and 16. The last box of each series is fixed and ticked, and
  // counting it would make the test for an empty choice pass every time.
  for (int k = 1; k <= 12; ++k) offense += Check(Indexed("OplatCheck", k)) != 0 ? 1 : 0;
  for (int k = 1; k <= 15; ++k) defense += Check(Indexed("DplatCheck", k)) != 0 ? 1 : 0;
  if (offense == 0) {
    const std::string text = "You must allow at least one OFFENSIVE formation!";
    w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Critical);
    return;
  }
  if (defense == 0) {
    const std::string text = "You must allow at least one DEFENSIVE formation!";
    w.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Critical);
    return;
  }
  // The year is checked before anything is copied: a refused save leaves the record in memory
  // as it was, so a game running meanwhile never reads half-saved rules.
  const double year = Val((*this)["RulesYearText"].Text);
  // 1919 and 2100 are both accepted. The test uses the number before it is fitted to 16 bits, so
  // 99999 is refused instead of being cut to the largest value.
  if (year < 1919 || year > 2100) {
    w.services.Prompt->Tell("You must select a valid year!", "Invalid year!");
    return;
  }
  CopySaveControls();
  SaveRules(w);
  // Reads the file just written, so that the record in memory is what the next start of the league
  // will find.
  LoadRules(w);
  Visible = false;
}

// Carries the controls into the record. The order matters at the end: the exemptions are copied
// from their lists first and cleared afterwards if real stats are hidden. Lists without a
// selection leave their field as it was.
void RulesMenuForm::CopySaveControls() {
  World& w = w_;
  LeagueRulesRecord& r = w.league.LeagueRules;
  for (const RuleCheck& c : SavedChecks()) r.*c.Field = Check(c.Name) != 0 ? 1 : 0;
  for (const RuleList& l : SavedLists())
    if (ListIndex(l.Name) >= 0) r.*l.Field = ListIndex(l.Name);
  const int photo = ListIndex("PlayerHeigtToWidthList");
  double factor = 0;
  // The stored position and the factor in the world change together or not at all; with no
  // selection both keep their values.
  if (PhotoHeightFactorOf(photo, factor)) {
    r.PhotoHeightToWidth = photo;
    w.league.PhotoHeightFactor = factor;
  }
  // Position 0, "No limit", becomes 14, and position 39 becomes 53. The overtime line below adds 1
  // in the same way.
  if (ListIndex("RosterLimitList") >= 0) r.GameDayRosterLimit = ListIndex("RosterLimitList") + 14;
  if (ListIndex("OvertimeLengthList") >= 0) r.OvertimeMinutes = ListIndex("OvertimeLengthList") + 1;
  r.LeagueName = Trim((*this)["LeagueNameText"].Text);
  // Goes up to 13, and to 16 for the defense, unlike the check before the save: the fixed boxes
  // are stored as allowed too.
  for (int k = 1; k <= 13; ++k) r.EligibleOffFormations[k] = Check(Indexed("OplatCheck", k)) != 0 ? 1 : 0;
  for (int k = 1; k <= 16; ++k) r.EligibleDefFormations[k] = Check(Indexed("DplatCheck", k)) != 0 ? 1 : 0;
  const std::array<U8*, 4> situations = SpecialSituations(r);
  for (int k = 0; k < 4; ++k) *situations[static_cast<std::size_t>(k)] = Check(Indexed("PenaltySpecialSituationCheck", k)) != 0 ? 1 : 0;
  for (const PauseCheck& c : PauseChecks()) r.*c.Field = Check(c.Name) != 0 ? 1 : 0;
  for (const PauseList& l : PauseLists())
    if (ListIndex(l.Name) >= 0) r.*l.Field = ListIndex(l.Name);
  // Passing false keeps the save from bringing up the message again; the label is still updated.
  InjuryWarning(false);
  for (int k = 0; k <= 11; ++k) {
    const int index = ListIndex(Indexed("PenaltyOptionList", k));
    if (index >= 0) r.PenaltyOptions[k] = index;
  }
  const std::array<U8*, 10> exemptions = ExemptionFields(r);
  // Stores the positions. The multiplication by the step happens in the entries' text, so 3 in the
  // passing list is stored as 3 and shown as 150.
  for (std::size_t i = 0; i < kExemptions.size(); ++i)
    if (ListIndex(kExemptions[i].Name) >= 0) *exemptions[i] = ListIndex(kExemptions[i].Name);
  r.RulesReserved9 = 0;
  // Whole numbers that do not fit their fields are kept at the nearest value the field holds.
  r.SeasonYear = CInt(Val((*this)["RulesYearText"].Text));
  r.RegularSeasonGames = Val((*this)["Text2"].Text);
  r.GoalpostLocation = OptionOn("ENDLINEOPTION") ? "ENDLINE" : "GOALLINE";
  // Each button is tested by itself, so with none of the three on the stored line stays.
  if (OptionOn("Option30")) r.KickoffLine = 30;
  if (OptionOn("Option35")) r.KickoffLine = 35;
  if (OptionOn("Option40")) r.KickoffLine = 40;
  if (OptionOn("KICKSPOTOPTION")) r.FieldGoalMissLine = "LINE+7";
  if (OptionOn("YARD20OPTION")) r.FieldGoalMissLine = "20";
  if (OptionOn("SCRIMMAGELINEOPTION")) r.FieldGoalMissLine = "LINE";
  // The cap is typed in thousands, so 200000 stands for 200 million.
  r.SalaryCapAmount = CLng(Val((*this)["SALARYTEXT"].Text));
  if (OptionOn("PROOPTION")) r.LeagueType = "P";
  if (OptionOn("DRAFTOPTION")) r.LeagueType = "D";
  if (OptionOn("COLLEGEOPTION")) r.LeagueType = "C";
  r.TenMinuteTicker = Check("TICKERCHECK") != 0 ? "Y" : "N";
  // The button number is the stored rule. A group with no button on keeps its old rule.
  for (int rule = 1; rule <= 3; ++rule) {
    if (OptionOn(Indexed("ProOvertimeOption", rule))) r.RegularOvertimeRule = rule;
    if (OptionOn(Indexed("ProPlayoffOvertimeOption", rule))) r.PlayoffOvertimeRule = rule;
  }
  // Uses the flag copied from its box at the top of this method. The season lists may still show
  // old positions, which the loop above has just stored; clearing them here, after that loop, is
  // what keeps them out of the saved rules.
  if (r.HideRealStats != 0) {
    r.KickerPunterUsage = 0;
    for (U8* field : exemptions) *field = 0;
  }
}

// Loading the rules again discards what the handlers have written to the record since the last
// save; hiding the window alone would leave those changes in force.
void RulesMenuForm::Command1_Click() {
  LoadRules(w_);
  Visible = false;
}

}  // namespace tf
