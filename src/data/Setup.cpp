/*
 * Brings the preferences record into memory at start-up and saves it back. LoadSetup reads record
 * 1 of the edition's setup file and runs two tables of steps over it: a numbered step stores
 * defaults when the record's marker of that number lacks the given value, and a kEveryLoad step
 * checks values on each load. Steps run from top to bottom, so where two set the same field the
 * lower one wins. The save follows the second table, so what FinalChecks changes stays in memory
 * until a later SaveSetup. The setup file is found through the current folder, which must then be
 * the program folder.
 */
#include "data/Setup.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/DamagedFiles.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/Folders.h"
#include "data/Formations.h"
#include "data/Sounds.h"
#include "support/Markers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using SetupStep = MarkerStep<SetupRecord, World>;
using R = SetupRecord;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

// Treats the field as a yes/no choice: 0 and 1 stay, and anything else, negative numbers included,
// becomes the fallback.
template <typename Field>
void ZeroOrOneElse(Field& f, int fallback) {
  if (f != 0 && f != 1) f = fallback;
}

// Tests the upper side alone: with limit 10 and fallback 5, 10 stays, 11 becomes 5 and -1 stays. A
// field that also needs a lower bound is tested apart, as the play clocks are in FinalChecks.
template <typename Field>
void AboveElse(Field& f, int limit, int fallback) {
  if (f > limit) f = fallback;
}

// The first group of blocks, run right after the record is read.
constexpr SetupStep kFirstBlocks[] = {
    {1084, 99, [](R& r, World&) { r.DisplayOpenSlots = 1; }},
    {1104, 199, [](R& r, World&) { r.ResultPauseScrimmage = 1; r.ResultPauseSpecialTeams = 0; }},
    {1090, 99, [](R& r, World&) { r.RosterSpecialTeamsStarters = 1; }},
    {1093, 99, [](R& r, World&) { r.PlayerIconSizeHorizontal = 1; }},
    {1095, 99, [](R& r, World&) { r.PlayerIconSizeVertical = 1; }},
    {1088, 99, [](R& r, World&) { r.InstallerRemoveDateSuffix = 1; }},
    {1082, 199, [](R& r, World&) { r.CommentsDuringVideo = 1; r.OpeningScreen = 0; }},
    {1047, 123,
     [](R& r, World&) {
       // Block 1082 above stores 0 in OpeningScreen, so a new record, which runs both, ends with 2
       // because this block comes later. MeterDisplay depends on order in the same way: block 1015
       // stores 0 and block 974 below it then stores 21.
       r.OpeningScreen = 2;
       r.ChalkboardOnHorizontal = 1;
       r.ChalkboardOnVertical = 0;
       r.ExpandFieldDuringVideo = 1;
     }},
    {1086, 99, [](R& r, World&) { r.ScreenName = ""; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.ScreenName.IsBlank()) r.ScreenName = "MyName"; }},
    {1081, 219,
     [](R&, World& w) {
       // This block works on the world's sound settings and leaves the setup record's fields
       // alone. LoadSetup has called ReadSoundSettings before the tables run, so these defaults
       // are set after the sound file was read.
       DefaultSounds(w);
       WriteSoundSettings(w);  // failures of the sound file are not reported
     }},
    {1055, 99, [](R& r, World&) { r.PregameLineups = 1; }},
    {1079, 99, [](R& r, World&) { r.AmbientVolume = 50; }},
    {1052, 199, [](R& r, World&) { r.ExpandedVideoPause = 10; }},
    {1043, 22, [](R& r, World&) { r.HorizontalPlayerDisplay = 0; }},
    {1039, 99, [](R& r, World&) { r.NationalAnthem = 1; }},
    {1041, 99, [](R& r, World&) { r.WeatherIconShown = 1; }},
    {1035, 99, [](R& r, World&) { r.TeamReportsStatLine = 0; }},
    {683, 88, [](R& r, World&) { r.BoxViewerSection = 7; }},
    {1031, 111, [](R& r, World&) { r.PrePlayComments = 1; }},
    {1023, 111, [](R& r, World&) { r.QbChangeAlert = 1; r.SkillPlayerAlert = 2; }},
    {1026, 111, [](R& r, World&) { r.EncyclopediaMaxRecords = 3; }},
    {1015, 111, [](R& r, World&) { r.ScoreboardDisplay = 0; r.FieldLayout = 0; r.MeterDisplay = 0; }},
    {1020, 22, [](R& r, World&) { r.ViewAllPlayersOffense = 1; r.ViewAllPlayersDefense = 1; }},
    {1012, 199,
     [](R& r, World&) {
       for (auto& choice : r.PopUpResults) choice = 1;
       r.PopUpResultsPause = 2;
     }},
    {1010, 99, [](R& r, World&) { r.ScoreboardStats = 2; }},
    {996, 33, [](R& r, World&) { r.StarPlayerFormLeft = 0; r.StarPlayerFormTop = 0; r.NotablesPopUp = 1; }},
    {1008, 99, [](R& r, World&) { r.HomeTeamBigPlays = 0; }},
    {994, 99, [](R& r, World&) { r.PreferencesCheck995 = 1; }},
    {992, 99, [](R& r, World&) { r.ScoreboardTeamColors = 0; }},
    {991, 33, [](R& r, World&) { r.InsetLineupsHorizontal = 2; r.InsetLineupsVertical = 0; }},
    {987, 99, [](R& r, World&) { r.ShowInjuredLeaving = 1; }},
    {989, 99, [](R& r, World&) { r.UniformInsteadOfPhoto = 0; }},
    {983, 99, [](R& r, World&) { r.InstallerShowAllFiles = 0; }},
    {986, 99, [](R& r, World&) { r.LeadersTabChoice = 0; }},
    {981, 111, [](R& r, World&) { r.RosterShowPhotos = 1; }},
    {978, 88, [](R& r, World&) { r.HistorySeasonsChoice = 1; r.HistoryKindChoice = 1; }},
    {974, 88, [](R& r, World&) { r.MeterDisplay = 21; }},
    {969, 45, [](R& r, World&) { r.SkillPlayerPhotos = 1; r.DisplayGenericPhoto = 0; }},
    {968, 66, [](R& r, World&) { r.NarratorVoice = 0; }},
    {973, 99, [](R& r, World&) { r.LeaderPanelChoice = 0; }},
    {965, 66,
     [](R& r, World&) {
       // Names are numbered from 1, and the first carries no number: EncName[1] is
       // "FbEncyclopedia", EncName[2] is "2FbEncyclopedia" and EncName[10] is "10FbEncyclopedia".
       r.CurrentEncyclopedia = 1;
       r.EncName[1] = "FbEncyclopedia";
       for (int n = 2; n <= 10; ++n) r.EncName[n] = fmt::format("{}FbEncyclopedia", n);
     }},
    {709, 66, [](R& r, World&) { for (auto& choice : r.AwardChoices) choice = 1; }},
    {680, 66, [](R& r, World&) { r.TouchdownFightSongs = 1; }},
    {712, 66, [](R& r, World&) { r.BoxIncludePlayByPlay = 0; }},
    {676, 22, [](R& r, World&) { r.AutoBlitz = 0; }},
    {687, 123,
     [](R& r, World&) {
       r.NarratorSynopsis = 0;
       r.NarratorSpeed = 10;
       r.NarratorFullPbp = 0;
       r.NarratorSetting1006 = 11;
       r.NarratorVolume = 10;
       r.PreSnapComments = 1;
       r.PostPlayComments = 0;
     }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       // A narrator volume of 0 also switches these two options off, at every load. The step
       // stands below block 687, which gives a new record volume 10, so it acts on a stored 0 and
       // not on a record that has yet to get its defaults.
       if (r.NarratorVolume == 0) {
         r.NarratorSynopsis = 0;
         r.NarratorFullPbp = 0;
       }
     }},
    {675, 66, [](R& r, World&) { r.LeaderTopLength = 10; r.LeaderSortLength = 2; }},
    {684, 66, [](R& r, World&) { r.HighlightDivisionLeaders = 1; r.HighlightPlayerLeaders = 1; }},
    {670, 66, [](R& r, World&) { r.AutoShowBoxAfterGame = 1; }},
    {672, 111,
     [](R& r, World&) {
       r.LeaderReportOption667 = 0;
       r.LeaderReportOption668 = 0;
       r.LeaderReportOption671 = 0;
     }},
    {441, 123,
     [](R& r, World&) {
       // A new record gets these values and then, from block 510 in the second table, others for
       // some of the same fields: GameWindowSetting178 goes from 3 to 10 and PreferencesSetting162
       // from 1 to 0. A record that already holds marker 510 keeps what is stored here.
       r.GameWindowSetting178 = 3;
       r.PbpPauseLength = 3;
       r.CompVsCompSpeed = "INSTANT";
       r.BoxScoreStyle = "SIDEBYSIDE";
       r.BoxScoreFlag = "N";
       r.GameWindowSetting139 = 3;
       r.PreferencesSetting162 = 1;
       r.MidfieldLogo = 0;
     }},
};

// The second group of blocks and range checks, run after the league folder check.
constexpr SetupStep kSecondBlocks[] = {
    {510, 99,
     [](R& r, World&) {
       // FieldLayout is not settled here: block 43, which this block makes run again, stores 1,
       // and block 525 after it stores 0 when its own marker is lacking.
       r.FieldLayout = 0;
       r.NarratorFullPbp = 0;
       r.TeamColorPbp = 1;
       r.DefenseListSmallFonts = 0;
       r.DefensivePlayCallList = 0;
       r.GameWindowSetting178 = 10;
       r.PbpPauseLength = 3;
       r.CompVsCompSpeed = "INSTANT";
       r.BoxScoreStyle = "SIDEBYSIDE";
       r.BoxScoreFlag = "N";
       r.GameWindowSetting139 = 3;
       r.ChalkboardOn = 1;
       r.PreferencesSetting162 = 0;
       r.MidfieldLogo = 0;
       r.OffensiveStatsOnField = 1;
       r.DefensiveStatsOnField = 1;
       // Block 656 below raises both play clocks to 25 in a record that lacks its marker. A record
       // that already holds it keeps these zeros, which FinalChecks accepts as in range.
       r.PlayClockOffense = 0;
       r.PlayClockDefense = 0;
       r.LeaderPrimaryCategory = 4;
       r.LeaderSecondaryCategory = 1;
       r.PreferencesSetting163 = 0;
       r.Spare164 = 0;
       // The blocks of these markers run again below.
       r.Marker43 = 91;
       // 91 matches none of the values those blocks look for (123 for 43, 66 for 69 and 14), so
       // they run even in a record that ran them before, and overwrite the choices stored in their
       // fields. They must stay below this block in the table to run in the same load.
       r.Marker69 = 91;
       r.Marker14 = 91;
     }},
    {659, 55,
     [](R& r, World&) {
       r.GameActionSound = 1;
       r.RefereeAnnouncements = 1;
       r.GameActionVolume = 50;
       r.CrowdReactionVolume = 50;
       r.RefereeWhistleVolume = 50;
       r.RefereeAnnouncementsVolume = 100;
       r.FightSongVolume = 100;
       r.PrePlayCrowdVolume = 100;
     }},
    {656, 66, [](R& r, World&) { r.PlayClockDefense = 25; r.PlayClockOffense = 25; }},
    {602, 66,
     [](R& r, World&) {
       r.HighlightRushGain = 2;
       r.HighlightRushLoss = 3;
       r.HighlightPassPlay = 2;
       r.HighlightPuntReturn = 2;
       r.HighlightKickReturn = 1;
       r.HighlightInterceptions = 1;
       r.HighlightFumbles = 1;
       r.HighlightFourthDown = 1;
     }},
    {657, 111, [](R& r, World&) { r.ChalkboardHalo = 0; }},
    {655, 66, [](R& r, World&) { r.PbpPhraseFile = "FBpbp.FBp"; }},
    {614, 66, [](R& r, World&) { r.BoxExpandedTeamTotals = 1; }},
    {546, 66, [](R& r, World&) { r.DefensePlayListColor = 0; }},
    {522, 66, [](R& r, World&) { r.InfoTabPage = 1; }},
    {1054, 99, [](R& r, World&) { r.FieldStatColor = 4; }},
    {165, 66, [](R& r, World&) { r.PreferencesSetting163 = 0; r.Spare164 = 0; }},
    {541, 66, [](R& r, World&) { r.BoxDriveSummary = 1; }},
    {599, 123, [](R& r, World&) { r.BoxPartialGameInjuries = 1; }},
    {600, 66, [](R& r, World&) { r.BoxNonScoringHighlights = 1; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.BoxPlayersNotAvailable, 1); }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.MidfieldLogo, 0); }},
    {161, 66, [](R& r, World&) { r.Spare160 = 9; }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.PauseBetweenPlays, 10, 5); }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       // REGULAR is the one other value kept; a blank or unknown text becomes INSTANT.
       if (r.CompVsCompSpeed.Get() != "REGULAR") r.CompVsCompSpeed = "INSTANT";
     }},
    {kEveryLoad, 0,
     [](R&, World& w) {
       // An empty folder name is replaced here in the program's state, not in the setup record,
       // whose LastLeagueFolder was set before this table runs.
       if (w.program.LeagueFolder.empty()) w.program.LeagueFolder = w.program.ProgramFolder;
     }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.ShortPlayByPlay, 1, 0); }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       // Equal colours would make the text unreadable. A record of zeros has 0 in both, so a new
       // record also gets its black on white from here.
       if (r.PbpBackColor.Get() == r.PbpForeColor.Get()) {
         r.PbpBackColor = kWhite;
         r.PbpForeColor = kBlack;
       }
     }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       // Limit and fallback are both 1, so 5 becomes 1 while a negative value passes. FinalChecks
       // later turns what is neither 0 nor 1 into 0, in memory.
       AboveElse(r.OffensiveStatsOnField, 1, 1);
       AboveElse(r.DefensiveStatsOnField, 1, 1);
     }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.GameWindowSetting139, 4, 4); }},
    {1099, 199, [](R& r, World&) { r.FieldFontSizes[0] = 9; r.FieldFontSizes[1] = 8; }},
    {69, 66, [](R& r, World&) { r.PbpFontBold = 1; r.PbpFontSize = 2; r.PreferencesSetting142 = 0; }},
    {612, 66, [](R& r, World&) { r.ReportFontSize = 12; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.PlayerFontBold, 1); }},
    {527, 66, [](R& r, World&) { r.GenericEndZones = 0; }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.GameWindowSetting511, 2, 0); }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.Setting512, 0); }},
    {1045, 99, [](R& r, World&) { r.ReportStyle = 1; r.BoxReportStyle = 0; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.FieldOrientation, 0); }},
    {79, 66, [](R& r, World&) { r.OpeningFontSize = 10; }},
    {81, 66, [](R& r, World&) { r.OpeningLeaderSort = 0; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.PenaltyDisplayPause, 1); }},
    {520, 66, [](R& r, World&) { r.CompareMainCount = 10; r.CompareSecondaryCount = 5; }},
    {43, 123,
     [](R& r, World&) {
       r.FieldLayout = 1;
       r.MidfieldLogo = 0;
       r.OffensiveStatsOnField = 1;
       r.SnapshotPanelSetting = 0;
       r.PenaltyDisplayPause = 0;
       r.ReportStyle = 1;
       // Just these four entries of DatabaseChoices are cleared and the others keep what the
       // record held, whereas the loop below clears the whole of DatabaseMinimums.
       r.DatabaseChoices[15] = 0;
       r.DatabaseChoices[19] = 0;
       r.DatabaseChoices[20] = 0;
       r.DatabaseChoices[21] = 0;
       for (auto& minimum : r.DatabaseMinimums) minimum = 0;
     }},
    // The horizontal field of the later block wins over the vertical default of the older
    // block just above, so a new record starts with the horizontal field; a record that
    // already holds either marker is not affected by the order of the two.
    {525, 111, [](R& r, World&) { r.FieldLayout = 0; }},
    {449, 222, [](R& r, World&) { r.PregameMusic = 0; r.PregameMusicFile = "KVX Cheer 7.mp3"; }},
    {14, 66, [](R& r, World&) { r.LeaderPrimaryCategory = 4; r.LeaderSecondaryCategory = 1; }},
    {509, 66, [](R& r, World&) { r.ExpandedPlayCalling = 1; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.AlwaysShowLiveScoreBox, 0); }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.PreferencesSetting142, 0); }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.MouseOverStats, 2, 1); }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       ZeroOrOneElse(r.OffensePlayCallList, 0);
       ZeroOrOneElse(r.OffensivePlaySelect, 0);
     }},
    {503, 66, [](R& r, World&) { r.DefensivePlayCallList = 0; }},
    {kEveryLoad, 0, [](R& r, World&) { ZeroOrOneElse(r.PreferencesSetting162, 1); }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       // Here the lower side alone is repaired: a negative value becomes 0 and there is no upper
       // limit.
       if (r.Spare156 < 0) r.Spare156 = 0;
       if (r.Spare152 < 0) r.Spare152 = 0;
     }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.LeaderMinimumList, 1, 0); }},
    {kEveryLoad, 0, [](R& r, World&) { AboveElse(r.LeaderConference, 21, 0); }},
};

// Checks in memory after the save: the file keeps what the blocks stored.
void FinalChecks(World& w) {
  // The reference aliases the program's own record, so each repair below is seen at once by
  // everything that reads BBsetup, and the next SaveSetup writes it.
  R& r = w.program.BBsetup;
  AboveElse(r.GameWindowSetting178, 10, 0);
  ZeroOrOneElse(r.ChalkboardOn, 0);
  // 0 to 175 is accepted, both ends included. A value outside falls back to a different number for
  // each side: 176 gives 30 on offense and 15 on defense.
  if (r.PlayClockOffense < 0 || r.PlayClockOffense > 175) r.PlayClockOffense = 30;
  if (r.PlayClockDefense < 0 || r.PlayClockDefense > 175) r.PlayClockDefense = 15;
  ZeroOrOneElse(r.OffensiveStatsOnField, 0);
  ZeroOrOneElse(r.DefensiveStatsOnField, 0);
  AboveElse(r.MidfieldLogo, 1, 1);
  // Set without a test: the 0 that block 510 stores for a new record reaches the file in
  // LoadSetup's save, but memory holds 1 from here on.
  r.PreferencesSetting162 = 1;
  // The style names must match as spelled here; a blank or any other text becomes SIDEBYSIDE.
  const std::string style = r.BoxScoreStyle.Get();
  if (style != "EXPANDED2" && style != "TRADITIONA") r.BoxScoreStyle = "SIDEBYSIDE";
  AboveElse(r.RecentPbpLines, 2, 0);
  // The remembered penalty window position is in twips; one that would put the window off a
  // smaller screen starts again at the corner.
  const double screenWidthTwips = 15.0 * w.program.ScreenWidthPixels;
  // At 15 twips a pixel, a screen of 1920 by 1080 is 28800 by 16200 twips, so the limits tested
  // below are 23040 for the left edge and 12960 for the top.
  const double screenHeightTwips = 15.0 * w.program.ScreenHeightPixels;
  // One coordinate beyond its limit resets both, and so does a record whose Marker444 is not yet
  // 66. The marker is tested by hand because this runs outside the step tables, and it is stored
  // in memory alone, so until a later save the next load finds the file's old position and judges
  // it again.
  if (r.Marker444 != 66 || r.RefereeFormLeft > 0.8 * screenWidthTwips || r.RefereeFormTop > 0.8 * screenHeightTwips) {
    r.RefereeFormTop = 0;
    r.RefereeFormLeft = 0;
    r.Marker444 = 66;
  }
  AboveElse(r.PbpLocation, 2, 0);
}

// A league folder too short to be one falls back to the current folder, then the program
// folder.
void FallBackFromShortLeagueFolder(World& w) {
  Program& p = w.program;
  // The second test looks at the folder the first one may just have put in. The program folder is
  // the last resort and is not tested itself, so ProgramFolder must be set before this is called.
  if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = p.CurrentFolder;
  if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = p.ProgramFolder;
}

// Finds out whether the league folder exists by trying to change into it. When that fails the user
// chooses between creating it and using the program folder, and the result is remembered in the
// setup record.
void CheckLeagueFolderExists(World& w) {
  Program& p = w.program;
  const bool found = ChangeFolder(w, p.LeagueFolder);
  // Goes back whether or not the change succeeded, because SaveSetup later looks for the setup
  // file in the current folder.
  ReturnToProgramFolder(w);
  if (!found) {
    const int answer = w.services.Prompt->Ask(
        "Unable To Locate League Folder: " + p.LeagueFolder + "!\r\nCreate It Now?", "Missing League Folder!",
        MsgButtons::YesNo, MsgIcon::None);
    // The answer is also left in the shared MsgAnswer, so a value that a caller still needs from
    // an earlier question is lost here.
    w.scratch.MsgAnswer = answer;
    if (answer == MsgYes) {
      CreateFolderTree(p.LeagueFolder);
    } else {
      // Any answer other than Yes ends here, so a closed question creates nothing.
      p.LeagueFolder = p.ProgramFolder;
    }
  }
  // Stored in the record before LoadSetup's save, so the folder settled on here, and not the one
  // that could not be found, is what the file keeps.
  p.BBsetup.LastLeagueFolder = p.LeagueFolder;
  ReturnToProgramFolder(w);
}

void FillOrdinalTexts(World& w) {
  for (int n = 1; n <= 99; ++n) {
    const char* suffix = "th";
    // 11, 12 and 13 must skip the switch, which would give "11st", "12nd" and "13rd"; 14 to 19
    // take "th" either way. So 11 gives "11th", 21 gives "21st" and 99 gives "99th". Entry 0 is
    // not filled.
    if (n < 11 || n > 19) {
      switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
      }
    }
    w.program.OrdinalTexts[n] = fmt::format("{}{}", n, suffix);
  }
}

// Gives each season year from 1900 to 2100 a number, with a line of its own for each decade from
// 1960 to 2009 and a constant before and after.
void FillSeasonTrendTable(World& w) {
  for (int year = 1900; year <= 2100; ++year) {
    // Each decade restarts from its own base and does not carry on from the year before: 1969
    // gives 4.5 and 1970 gives 0.5, 1989 gives 16 and 1990 gives 10, 1999 gives 23.5 and 2000
    // gives 40.
    double v;
    if (year < 1960) {
      v = 0.1;
    } else if (year < 1970) {
      v = 0.5 * (year - 1960);
    } else if (year < 1980) {
      v = 0.5 * (year - 1970) + 0.5;
    } else if (year < 1990) {
      v = (year - 1980) + 7;
    } else if (year < 2000) {
      v = 1.5 * (year - 1990) + 10;
    } else if (year < 2010) {
      v = 1.5 * (year - 2000) + 40;
    } else {
      v = 62;
    }
    // The table is indexed by the year itself, so it must accept 1900 to 2100 as subscripts.
    w.program.SeasonTrendTable[year] = v;
  }
}

void FillRouteRangeCodes(World& w) {
  static constexpr const char* kCodes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};
  // The program's table counts from 1 and the list from 0, so entry 1 is "S", entry 3 is "SML" and
  // entry 5 is "SMLB+".
  for (int i = 1; i <= 5; ++i) w.program.RouteRangeCodes[i] = kCodes[i - 1];
}

}  // namespace

// The edition year is part of the name, so another edition reads another file; where that file
// does not exist the record reads as zeros and the marked blocks fill it. EditionYear must be set
// before this is called.
std::string SetupFileName(const World& w) { return fmt::format("FbSetup{}.dat", w.program.EditionYear); }

// Rewrites record 1 from BBsetup as it stands in memory, including any repairs made since the
// load. Errors other than IoError still reach the caller.
void SaveSetup(World& w) {
  try {
    RewriteRecord(InCurrentFolder(w, SetupFileName(w)), kSetupRecordLength, 1, w.program.BBsetup, TailPolicy::Zero);
  } catch (const IoError&) {
    // Saving preferences never stops the program; the old file stays.
  }
}

// Runs once the current folder is the program's own, since it takes ProgramFolder from
// CurrentFolder. The numbered stages depend on their order: folders before files, the record
// before its steps, and the save before the checks meant for memory.
void LoadSetup(World& w) {
  Program& p = w.program;

  // 1. Data drive, recent leagues and the start-up tables.
  LoadDataDrive(w);
  LoadRecentLeagues(w);
  NormalizeLeagueFolder(w);
  // Has to come before the setup file is opened in stage 3, because SetupFileName builds the name
  // from it.
  p.EditionYear = kEditionYear;
  // The fictional-player name lists are read once a run, by the main window's start-up after
  // its loaders (the draft tools' loader sits above this library); nothing here reads them.
  FillSeasonTrendTable(w);
  FillOrdinalTexts(w);

  // 2. Folders, era and formation tables.
  p.ProgramFolder = p.CurrentFolder;
  // Needs the ProgramFolder assigned just above as its last resort.
  FallBackFromShortLeagueFolder(w);
  NormalizeLeagueFolder(w);
  LoadEraTable(w);
  FillFormationTables(w);
  // A drive takes two characters, a letter and a colon; anything shorter is replaced by the drive
  // the program folder is on.
  if (p.DataDrive.size() < 2) p.DataDrive = DriveOf(w, p.ProgramFolder);

  // 3. The setup record and the sound table. A setup file cut short from outside is told and
  // kept as it is (the defaults serve; its saves are refused) until it is whole again.
  {
    // The enclosing braces end this reader's life before SaveSetup rewrites the same file further
    // down.
    RecordFile file(InCurrentFolder(w, SetupFileName(w)), kSetupRecordLength, RecordFile::Mode::Read);
    file.Read(1, p.BBsetup);
  }
  if (const std::optional<std::string> damaged = FindDamagedSetupFile(w)) {
    // The refusal is entered under the setup file's own path, where LoadSchedule enters the whole
    // league folder. The message appears only when the call returns true.
    if (RefuseWritesOver(*damaged, *damaged))
      w.services.Prompt->Tell(DamagedFileText(*damaged), kDamagedFileTitle, MsgIcon::Exclamation);
  } else {
    NoteFileWhole(InCurrentFolder(w, SetupFileName(w)));
  }
  ReadSoundSettings(w);

  // 4. Settings added by later editions.
  RunLoadSteps(p.BBsetup, w, kFirstBlocks);

  // 5. The league folder must exist.
  NormalizeLeagueFolder(w);
  // Stands before the second table and the save, so the LastLeagueFolder it sets is written in
  // this same load.
  CheckLeagueFolderExists(w);

  // 6. The older settings and range checks.
  RunLoadSteps(p.BBsetup, w, kSecondBlocks);

  // 7.
  SaveSetup(w);

  // 8.
  FinalChecks(w);

  // 9.
  FallBackFromShortLeagueFolder(w);
  // The folder may have been replaced since stage 2, by the answer to the missing folder question
  // or by the second table, so it is tested and normalized once more.
  NormalizeLeagueFolder(w);
  // Memory ends with this style whatever the record held. As it follows the save, the file still
  // has the stored style until a later SaveSetup writes this one.
  p.BBsetup.BoxScoreStyle = "SIDEBYSIDE";
  FillRouteRangeCodes(w);
}

}  // namespace tf
