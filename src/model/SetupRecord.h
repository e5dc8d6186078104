#pragma once
// The program-wide preferences record and the sound settings record.
//
// SetupRecord is record 1 of the setup file in the program folder ("FbSetup" + edition year
// + ".dat", 10000-byte records, 1111 bytes used). Settings added in later editions sit beside
// a marker byte (named MarkerNNN by its offset) that holds a fixed value once the loader has
// stored the setting's default; the loader's ordered tables of marker blocks live with it in
// data/Setup.cpp. Names follow the preferences window's fields where it edits one; a few
// settings no window names keep their offset in their name.
//
// SoundSettingsRecord is record 1 of the sound settings file in the shared data tree
// (30000-byte records, 28401 bytes used): one byte, then the 710 file names of the custom
// sound table.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

struct SetupRecord {
  FieldArray<U8, 12, 0> LeaderReportOptions;  // remembered boxes of the leaders custom report
  U8 LeaderPrimaryCategory;
  U8 LeaderSecondaryCategory;
  U8 Marker14;  // 66
  FieldArray<U8, 7, 15> DatabaseChoices;  // player database choices, numbered by offset
  FieldArray<U8, 21, 0> DatabaseMinimums;
  U8 Marker43;  // 123
  U8 DatabaseChoice44;
  U8 ShortPlayByPlay;
  U8 PlayClockOn;
  I16 PlayClockDefense;
  I16 PlayClockOffense;
  U8 OffensiveStatsOnField;
  U8 DefensiveStatsOnField;
  Reserved<2> Unused53;
  U8 ChalkboardOn;
  I32 PbpBackColor;
  I32 PbpForeColor;
  U8 SnapshotPanelSetting;  // read by the main-window snapshot panels
  Reserved<2> Unused65;
  U8 ChalkboardSpeed;
  U8 FieldLayout;  // 0 horizontal, 1 vertical
  U8 Marker69;  // 66
  U8 PbpFontBold;
  U8 PbpFontSize;
  U8 PlayerFontBold;
  U8 Spare73;  // written by the preferences window, not read
  Reserved<2> Unused74;
  U8 LeaderMinimumList;
  U8 LeaderConference;
  U8 OpeningFontSize;
  U8 Marker79;  // 66
  U8 OpeningLeaderSort;
  U8 Marker81;  // 66
  Reserved<2> Unused82;
  U8 DatabaseChoice84;
  Text<25> ScreenName;
  Text<25> MyIpAddress;          // the user's own internet address as typed (internet settings)
  U8 LiveScoreUpdates;
  U8 SendLiveScoreUpdates;       // internet settings, check-box value
  U8 PauseBetweenPlays;
  U8 PlayerCardSize;
  U8 GameWindowSetting139;
  U8 TeamColorPbp;
  U8 PenaltyDisplayPause;
  U8 PreferencesSetting142;
  I32 RefereeFormTop;
  I32 RefereeFormLeft;
  U8 AlwaysShowLiveScoreBox;     // internet settings, check-box value; 0 or 1
  I32 Spare152;  // kept at 0 or above
  I32 Spare156;  // kept at 0 or above
  U8 Spare160;
  U8 Marker161;  // 66
  U8 PreferencesSetting162;
  U8 PreferencesSetting163;
  U8 Spare164;
  U8 Marker165;  // 66
  U8 InsetLineupsHorizontal;
  U8 MidfieldLogo;
  Text<10> CompVsCompSpeed;  // "REGULAR" or "INSTANT"
  U8 GameWindowSetting178;
  Text<1> BoxScoreFlag;
  Text<10> BoxScoreStyle;  // "SIDEBYSIDE", "EXPANDED2" or "TRADITIONA"
  U8 PbpPauseLength;
  Text<250> LastLeagueFolder;
  U8 Marker441;  // 123
  Reserved<1> Unused442;
  U8 RecentPbpLines;
  U8 Marker444;  // 66: the referee window position
  U8 PbpLocation;
  U8 ReportStyle;
  U8 MouseOverStats;
  U8 PregameMusic;
  U8 Marker449;  // 222
  Text<50> PregameMusicFile;
  U8 OffensePlayCallList;
  U8 OffensivePlaySelect;
  U8 DefensivePlayCallList;
  U8 Marker503;  // 66
  Text<3> LeaderHighlightTeam;
  U8 FirstRunPackagesMarker;  // 71 once the default packages are unpacked
  U8 ExpandedPlayCalling;
  U8 Marker509;  // 66
  U8 Marker510;  // 99: the oldest block of defaults
  U8 GameWindowSetting511;
  U8 Setting512;
  U8 InsetLineupsVertical;
  U8 AudibleChime;
  U8 InternetPlayChime;
  U8 SpecialTeamsChime;
  Reserved<1> Unused517;
  U8 CompareMainCount;
  U8 CompareSecondaryCount;
  U8 Marker520;  // 66
  U8 InfoTabPage;
  U8 Marker522;  // 66
  U8 FieldOrientation;
  Reserved<1> Unused524;
  U8 Marker525;  // 111
  U8 GenericEndZones;
  U8 Marker527;  // 66
  U8 FieldStatColor;
  U8 FirstRunSeasonMarker;  // 27 once the season installer was shown
  U8 DualMonitor;
  I32 DualMonitorWidth;
  I32 DualMonitorHeight;
  U8 DualMonitorSizeMarker;
  U8 BoxDriveSummary;
  U8 Marker541;  // 66
  I32 DefensePlayListColor;
  U8 Marker546;  // 66
  U8 DefenseListSmallFonts;
  U8 Marker548;  // 66: roster display defaults
  FieldArray<U8, 21, 0> RosterSortColumns;
  FieldArray<U8, 21, 0> RosterSortOrders;
  U8 RosterShowAge;
  U8 RosterShowDurability;
  U8 RosterShowValue;
  U8 RosterTab;
  U8 RosterStatsLine;
  U8 LeadersOff;
  U8 BoxPartialGameInjuries;
  U8 BoxNonScoringHighlights;
  U8 Marker599;  // 123
  U8 Marker600;  // 66
  U8 BoxPlayersNotAvailable;
  U8 Marker602;  // 66: highlight settings
  U8 HighlightRushGain;
  U8 HighlightRushLoss;
  U8 HighlightPassPlay;
  U8 HighlightPuntReturn;
  U8 HighlightKickReturn;
  U8 HighlightInterceptions;
  U8 HighlightFumbles;
  U8 HighlightFourthDown;
  U8 ReportFontSize;
  U8 Marker612;  // 66
  U8 BoxExpandedTeamTotals;  // "Expanded Team Totals" of the box score
  U8 Marker614;  // 66
  Text<40> PbpPhraseFile;
  U8 Marker655;  // 66
  U8 Marker656;  // 66: play clocks
  U8 Marker657;  // 111
  U8 ChalkboardHalo;
  U8 Marker659;  // 55: sound volumes
  U8 GameActionSound;
  U8 RefereeAnnouncements;
  U8 GameActionVolume;
  U8 CrowdReactionVolume;
  U8 RefereeWhistleVolume;
  U8 RefereeAnnouncementsVolume;
  U8 FightSongVolume;
  U8 LeaderReportOption667;
  U8 LeaderReportOption668;
  U8 AutoShowBoxAfterGame;  // "Automatically Display Box After Game"
  U8 Marker670;  // 66
  U8 LeaderReportOption671;
  U8 Marker672;  // 111
  U8 LeaderTopLength;
  U8 LeaderSortLength;
  U8 Marker675;  // 66
  U8 Marker676;  // 22
  U8 AutoBlitz;
  U8 ReportViewerSetting678;
  U8 ReportViewerSetting679;
  U8 Marker680;  // 66
  U8 TouchdownFightSongs;
  U8 BoxViewerSection;
  U8 Marker683;  // 88
  U8 Marker684;  // 66
  U8 HighlightDivisionLeaders;
  U8 HighlightPlayerLeaders;
  U8 Marker687;  // 123: narrator
  U8 NarratorSynopsis;
  U8 NarratorSpeed;
  U8 NarratorFullPbp;
  FieldArray<U8, 18, 0> AwardChoices;
  U8 Marker709;  // 66
  Reserved<2> Unused710;
  U8 Marker712;  // 66
  U8 BoxIncludePlayByPlay;
  U8 CurrentEncyclopedia;
  FieldArray<Text<25>, 10, 1> EncName;
  U8 Marker965;  // 66
  I16 NarratorVoice;
  U8 Marker968;  // 66
  U8 Marker969;  // 45
  U8 SkillPlayerPhotos;
  U8 DisplayGenericPhoto;
  U8 LeaderPanelChoice;
  U8 Marker973;  // 99
  U8 Marker974;  // 88
  U8 MeterDisplay;
  Reserved<2> Unused976;
  U8 Marker978;  // 88
  U8 HistorySeasonsChoice;
  U8 HistoryKindChoice;
  U8 Marker981;  // 111
  U8 RosterShowPhotos;
  U8 Marker983;  // 99
  U8 InstallerShowAllFiles;
  U8 LeadersTabChoice;
  U8 Marker986;  // 99
  U8 Marker987;  // 99
  U8 ShowInjuredLeaving;  // "Display Injured Players Leaving The Field"
  U8 Marker989;  // 99
  U8 UniformInsteadOfPhoto;
  U8 Marker991;  // 33
  U8 Marker992;  // 99
  U8 ScoreboardTeamColors;
  U8 Marker994;  // 99
  U8 PreferencesCheck995;
  U8 Marker996;  // 33
  I32 StarPlayerFormLeft;
  I32 StarPlayerFormTop;
  U8 NotablesPopUp;
  U8 NarratorSetting1006;
  U8 NarratorVolume;
  U8 Marker1008;  // 99
  U8 HomeTeamBigPlays;
  U8 Marker1010;  // 99
  U8 ScoreboardStats;
  U8 Marker1012;  // 199
  Reserved<1> Unused1013;
  U8 PopUpResultsPause;
  U8 Marker1015;  // 111
  U8 ScoreboardDisplay;
  Reserved<1> Unused1017;
  U8 PreSnapComments;
  U8 PostPlayComments;
  U8 Marker1020;  // 22
  U8 ViewAllPlayersOffense;
  U8 ViewAllPlayersDefense;
  U8 Marker1023;  // 111
  U8 QbChangeAlert;
  U8 SkillPlayerAlert;
  U8 Marker1026;  // 111
  U8 EncyclopediaMaxRecords;
  Reserved<1> Unused1028;
  U8 HoverBoxPage;
  U8 PrePlayCrowdVolume;
  U8 Marker1031;  // 111
  U8 PrePlayComments;
  I16 ViewerAdviceVersion;
  U8 Marker1035;  // 99
  U8 TeamReportsStatLine;
  U8 QuickSubStatLine;
  U8 GameRosterMenuChoice;
  U8 Marker1039;  // 99
  U8 NationalAnthem;
  U8 Marker1041;  // 99
  U8 WeatherIconShown;
  U8 Marker1043;  // 22
  U8 HorizontalPlayerDisplay;
  U8 Marker1045;  // 99
  U8 BoxReportStyle;
  U8 Marker1047;  // 123
  U8 OpeningScreen;  // 0..7
  U8 ChalkboardOnHorizontal;
  U8 ChalkboardOnVertical;
  U8 ExpandFieldDuringVideo;
  U8 Marker1052;  // 199
  U8 ExpandedVideoPause;
  U8 Marker1054;  // 99
  U8 Marker1055;  // 99
  U8 PregameLineups;
  Reserved<1> Unused1057;
  FieldArray<U8, 21, 0> PopUpResults;
  U8 Marker1079;  // 99
  U8 AmbientVolume;
  U8 SoundDefaultsMarker;  // 219 once the sound table holds its defaults
  U8 Marker1082;  // 199
  U8 CommentsDuringVideo;
  U8 Marker1084;  // 99
  U8 DisplayOpenSlots;
  U8 Marker1086;  // 99: the screen name cleared once
  U8 ScreenNameHintShown;
  U8 Marker1088;  // 99
  U8 InstallerRemoveDateSuffix;
  U8 Marker1090;  // 99
  U8 RosterSpecialTeamsStarters;
  U8 RosterTipShown;
  U8 Marker1093;  // 99
  U8 PlayerIconSizeHorizontal;
  U8 Marker1095;  // 99
  U8 PlayerIconSizeVertical;
  U8 DriveHintShown;
  U8 FontSizeHintShown;
  U8 Marker1099;  // 199
  FieldArray<U8, 2, 0> FieldFontSizes;
  U8 ModToolsInfoShown;
  U8 ModelTipShown;
  U8 Marker1104;  // 199
  U8 ResultPauseScrimmage;
  U8 ResultPauseSpecialTeams;
  U8 FlexTipShown;
  U8 DefensePlatoonChoice;
  I16 TeamListTipEdition;
};
static_assert(sizeof(SetupRecord) == 1111);
static_assert(IsRecordImage<SetupRecord>);
static_assert(offsetof(SetupRecord, LeaderReportOptions) == 0);
static_assert(offsetof(SetupRecord, LeaderPrimaryCategory) == 12);
static_assert(offsetof(SetupRecord, LeaderSecondaryCategory) == 13);
static_assert(offsetof(SetupRecord, Marker14) == 14);
static_assert(offsetof(SetupRecord, DatabaseChoices) == 15);
static_assert(offsetof(SetupRecord, DatabaseMinimums) == 22);
static_assert(offsetof(SetupRecord, Marker43) == 43);
static_assert(offsetof(SetupRecord, DatabaseChoice44) == 44);
static_assert(offsetof(SetupRecord, ShortPlayByPlay) == 45);
static_assert(offsetof(SetupRecord, PlayClockOn) == 46);
static_assert(offsetof(SetupRecord, PlayClockDefense) == 47);
static_assert(offsetof(SetupRecord, PlayClockOffense) == 49);
static_assert(offsetof(SetupRecord, OffensiveStatsOnField) == 51);
static_assert(offsetof(SetupRecord, DefensiveStatsOnField) == 52);
static_assert(offsetof(SetupRecord, ChalkboardOn) == 55);
static_assert(offsetof(SetupRecord, PbpBackColor) == 56);
static_assert(offsetof(SetupRecord, PbpForeColor) == 60);
static_assert(offsetof(SetupRecord, SnapshotPanelSetting) == 64);
static_assert(offsetof(SetupRecord, ChalkboardSpeed) == 67);
static_assert(offsetof(SetupRecord, FieldLayout) == 68);
static_assert(offsetof(SetupRecord, Marker69) == 69);
static_assert(offsetof(SetupRecord, PbpFontBold) == 70);
static_assert(offsetof(SetupRecord, PbpFontSize) == 71);
static_assert(offsetof(SetupRecord, PlayerFontBold) == 72);
static_assert(offsetof(SetupRecord, Spare73) == 73);
static_assert(offsetof(SetupRecord, LeaderMinimumList) == 76);
static_assert(offsetof(SetupRecord, LeaderConference) == 77);
static_assert(offsetof(SetupRecord, OpeningFontSize) == 78);
static_assert(offsetof(SetupRecord, Marker79) == 79);
static_assert(offsetof(SetupRecord, OpeningLeaderSort) == 80);
static_assert(offsetof(SetupRecord, Marker81) == 81);
static_assert(offsetof(SetupRecord, DatabaseChoice84) == 84);
static_assert(offsetof(SetupRecord, ScreenName) == 85);
static_assert(offsetof(SetupRecord, MyIpAddress) == 110);
static_assert(offsetof(SetupRecord, LiveScoreUpdates) == 135);
static_assert(offsetof(SetupRecord, SendLiveScoreUpdates) == 136);
static_assert(offsetof(SetupRecord, PauseBetweenPlays) == 137);
static_assert(offsetof(SetupRecord, PlayerCardSize) == 138);
static_assert(offsetof(SetupRecord, GameWindowSetting139) == 139);
static_assert(offsetof(SetupRecord, TeamColorPbp) == 140);
static_assert(offsetof(SetupRecord, PenaltyDisplayPause) == 141);
static_assert(offsetof(SetupRecord, PreferencesSetting142) == 142);
static_assert(offsetof(SetupRecord, RefereeFormTop) == 143);
static_assert(offsetof(SetupRecord, RefereeFormLeft) == 147);
static_assert(offsetof(SetupRecord, AlwaysShowLiveScoreBox) == 151);
static_assert(offsetof(SetupRecord, Spare152) == 152);
static_assert(offsetof(SetupRecord, Spare156) == 156);
static_assert(offsetof(SetupRecord, Spare160) == 160);
static_assert(offsetof(SetupRecord, Marker161) == 161);
static_assert(offsetof(SetupRecord, PreferencesSetting162) == 162);
static_assert(offsetof(SetupRecord, PreferencesSetting163) == 163);
static_assert(offsetof(SetupRecord, Spare164) == 164);
static_assert(offsetof(SetupRecord, Marker165) == 165);
static_assert(offsetof(SetupRecord, InsetLineupsHorizontal) == 166);
static_assert(offsetof(SetupRecord, MidfieldLogo) == 167);
static_assert(offsetof(SetupRecord, CompVsCompSpeed) == 168);
static_assert(offsetof(SetupRecord, GameWindowSetting178) == 178);
static_assert(offsetof(SetupRecord, BoxScoreFlag) == 179);
static_assert(offsetof(SetupRecord, BoxScoreStyle) == 180);
static_assert(offsetof(SetupRecord, PbpPauseLength) == 190);
static_assert(offsetof(SetupRecord, LastLeagueFolder) == 191);
static_assert(offsetof(SetupRecord, Marker441) == 441);
static_assert(offsetof(SetupRecord, RecentPbpLines) == 443);
static_assert(offsetof(SetupRecord, Marker444) == 444);
static_assert(offsetof(SetupRecord, PbpLocation) == 445);
static_assert(offsetof(SetupRecord, ReportStyle) == 446);
static_assert(offsetof(SetupRecord, MouseOverStats) == 447);
static_assert(offsetof(SetupRecord, PregameMusic) == 448);
static_assert(offsetof(SetupRecord, Marker449) == 449);
static_assert(offsetof(SetupRecord, PregameMusicFile) == 450);
static_assert(offsetof(SetupRecord, OffensePlayCallList) == 500);
static_assert(offsetof(SetupRecord, OffensivePlaySelect) == 501);
static_assert(offsetof(SetupRecord, DefensivePlayCallList) == 502);
static_assert(offsetof(SetupRecord, Marker503) == 503);
static_assert(offsetof(SetupRecord, LeaderHighlightTeam) == 504);
static_assert(offsetof(SetupRecord, FirstRunPackagesMarker) == 507);
static_assert(offsetof(SetupRecord, ExpandedPlayCalling) == 508);
static_assert(offsetof(SetupRecord, Marker509) == 509);
static_assert(offsetof(SetupRecord, Marker510) == 510);
static_assert(offsetof(SetupRecord, GameWindowSetting511) == 511);
static_assert(offsetof(SetupRecord, Setting512) == 512);
static_assert(offsetof(SetupRecord, InsetLineupsVertical) == 513);
static_assert(offsetof(SetupRecord, AudibleChime) == 514);
static_assert(offsetof(SetupRecord, InternetPlayChime) == 515);
static_assert(offsetof(SetupRecord, SpecialTeamsChime) == 516);
static_assert(offsetof(SetupRecord, CompareMainCount) == 518);
static_assert(offsetof(SetupRecord, CompareSecondaryCount) == 519);
static_assert(offsetof(SetupRecord, Marker520) == 520);
static_assert(offsetof(SetupRecord, InfoTabPage) == 521);
static_assert(offsetof(SetupRecord, Marker522) == 522);
static_assert(offsetof(SetupRecord, FieldOrientation) == 523);
static_assert(offsetof(SetupRecord, Marker525) == 525);
static_assert(offsetof(SetupRecord, GenericEndZones) == 526);
static_assert(offsetof(SetupRecord, Marker527) == 527);
static_assert(offsetof(SetupRecord, FieldStatColor) == 528);
static_assert(offsetof(SetupRecord, FirstRunSeasonMarker) == 529);
static_assert(offsetof(SetupRecord, DualMonitor) == 530);
static_assert(offsetof(SetupRecord, DualMonitorWidth) == 531);
static_assert(offsetof(SetupRecord, DualMonitorHeight) == 535);
static_assert(offsetof(SetupRecord, DualMonitorSizeMarker) == 539);
static_assert(offsetof(SetupRecord, BoxDriveSummary) == 540);
static_assert(offsetof(SetupRecord, Marker541) == 541);
static_assert(offsetof(SetupRecord, DefensePlayListColor) == 542);
static_assert(offsetof(SetupRecord, Marker546) == 546);
static_assert(offsetof(SetupRecord, DefenseListSmallFonts) == 547);
static_assert(offsetof(SetupRecord, Marker548) == 548);
static_assert(offsetof(SetupRecord, RosterSortColumns) == 549);
static_assert(offsetof(SetupRecord, RosterSortOrders) == 570);
static_assert(offsetof(SetupRecord, RosterShowAge) == 591);
static_assert(offsetof(SetupRecord, RosterShowDurability) == 592);
static_assert(offsetof(SetupRecord, RosterShowValue) == 593);
static_assert(offsetof(SetupRecord, RosterTab) == 594);
static_assert(offsetof(SetupRecord, RosterStatsLine) == 595);
static_assert(offsetof(SetupRecord, LeadersOff) == 596);
static_assert(offsetof(SetupRecord, BoxPartialGameInjuries) == 597);
static_assert(offsetof(SetupRecord, BoxNonScoringHighlights) == 598);
static_assert(offsetof(SetupRecord, Marker599) == 599);
static_assert(offsetof(SetupRecord, Marker600) == 600);
static_assert(offsetof(SetupRecord, BoxPlayersNotAvailable) == 601);
static_assert(offsetof(SetupRecord, Marker602) == 602);
static_assert(offsetof(SetupRecord, HighlightRushGain) == 603);
static_assert(offsetof(SetupRecord, HighlightRushLoss) == 604);
static_assert(offsetof(SetupRecord, HighlightPassPlay) == 605);
static_assert(offsetof(SetupRecord, HighlightPuntReturn) == 606);
static_assert(offsetof(SetupRecord, HighlightKickReturn) == 607);
static_assert(offsetof(SetupRecord, HighlightInterceptions) == 608);
static_assert(offsetof(SetupRecord, HighlightFumbles) == 609);
static_assert(offsetof(SetupRecord, HighlightFourthDown) == 610);
static_assert(offsetof(SetupRecord, ReportFontSize) == 611);
static_assert(offsetof(SetupRecord, Marker612) == 612);
static_assert(offsetof(SetupRecord, BoxExpandedTeamTotals) == 613);
static_assert(offsetof(SetupRecord, Marker614) == 614);
static_assert(offsetof(SetupRecord, PbpPhraseFile) == 615);
static_assert(offsetof(SetupRecord, Marker655) == 655);
static_assert(offsetof(SetupRecord, Marker656) == 656);
static_assert(offsetof(SetupRecord, Marker657) == 657);
static_assert(offsetof(SetupRecord, ChalkboardHalo) == 658);
static_assert(offsetof(SetupRecord, Marker659) == 659);
static_assert(offsetof(SetupRecord, GameActionSound) == 660);
static_assert(offsetof(SetupRecord, RefereeAnnouncements) == 661);
static_assert(offsetof(SetupRecord, GameActionVolume) == 662);
static_assert(offsetof(SetupRecord, CrowdReactionVolume) == 663);
static_assert(offsetof(SetupRecord, RefereeWhistleVolume) == 664);
static_assert(offsetof(SetupRecord, RefereeAnnouncementsVolume) == 665);
static_assert(offsetof(SetupRecord, FightSongVolume) == 666);
static_assert(offsetof(SetupRecord, LeaderReportOption667) == 667);
static_assert(offsetof(SetupRecord, LeaderReportOption668) == 668);
static_assert(offsetof(SetupRecord, AutoShowBoxAfterGame) == 669);
static_assert(offsetof(SetupRecord, Marker670) == 670);
static_assert(offsetof(SetupRecord, LeaderReportOption671) == 671);
static_assert(offsetof(SetupRecord, Marker672) == 672);
static_assert(offsetof(SetupRecord, LeaderTopLength) == 673);
static_assert(offsetof(SetupRecord, LeaderSortLength) == 674);
static_assert(offsetof(SetupRecord, Marker675) == 675);
static_assert(offsetof(SetupRecord, Marker676) == 676);
static_assert(offsetof(SetupRecord, AutoBlitz) == 677);
static_assert(offsetof(SetupRecord, ReportViewerSetting678) == 678);
static_assert(offsetof(SetupRecord, ReportViewerSetting679) == 679);
static_assert(offsetof(SetupRecord, Marker680) == 680);
static_assert(offsetof(SetupRecord, TouchdownFightSongs) == 681);
static_assert(offsetof(SetupRecord, BoxViewerSection) == 682);
static_assert(offsetof(SetupRecord, Marker683) == 683);
static_assert(offsetof(SetupRecord, Marker684) == 684);
static_assert(offsetof(SetupRecord, HighlightDivisionLeaders) == 685);
static_assert(offsetof(SetupRecord, HighlightPlayerLeaders) == 686);
static_assert(offsetof(SetupRecord, Marker687) == 687);
static_assert(offsetof(SetupRecord, NarratorSynopsis) == 688);
static_assert(offsetof(SetupRecord, NarratorSpeed) == 689);
static_assert(offsetof(SetupRecord, NarratorFullPbp) == 690);
static_assert(offsetof(SetupRecord, AwardChoices) == 691);
static_assert(offsetof(SetupRecord, Marker709) == 709);
static_assert(offsetof(SetupRecord, Marker712) == 712);
static_assert(offsetof(SetupRecord, BoxIncludePlayByPlay) == 713);
static_assert(offsetof(SetupRecord, CurrentEncyclopedia) == 714);
static_assert(offsetof(SetupRecord, EncName) == 715);
static_assert(offsetof(SetupRecord, Marker965) == 965);
static_assert(offsetof(SetupRecord, NarratorVoice) == 966);
static_assert(offsetof(SetupRecord, Marker968) == 968);
static_assert(offsetof(SetupRecord, Marker969) == 969);
static_assert(offsetof(SetupRecord, SkillPlayerPhotos) == 970);
static_assert(offsetof(SetupRecord, DisplayGenericPhoto) == 971);
static_assert(offsetof(SetupRecord, LeaderPanelChoice) == 972);
static_assert(offsetof(SetupRecord, Marker973) == 973);
static_assert(offsetof(SetupRecord, Marker974) == 974);
static_assert(offsetof(SetupRecord, MeterDisplay) == 975);
static_assert(offsetof(SetupRecord, Marker978) == 978);
static_assert(offsetof(SetupRecord, HistorySeasonsChoice) == 979);
static_assert(offsetof(SetupRecord, HistoryKindChoice) == 980);
static_assert(offsetof(SetupRecord, Marker981) == 981);
static_assert(offsetof(SetupRecord, RosterShowPhotos) == 982);
static_assert(offsetof(SetupRecord, Marker983) == 983);
static_assert(offsetof(SetupRecord, InstallerShowAllFiles) == 984);
static_assert(offsetof(SetupRecord, LeadersTabChoice) == 985);
static_assert(offsetof(SetupRecord, Marker986) == 986);
static_assert(offsetof(SetupRecord, Marker987) == 987);
static_assert(offsetof(SetupRecord, ShowInjuredLeaving) == 988);
static_assert(offsetof(SetupRecord, Marker989) == 989);
static_assert(offsetof(SetupRecord, UniformInsteadOfPhoto) == 990);
static_assert(offsetof(SetupRecord, Marker991) == 991);
static_assert(offsetof(SetupRecord, Marker992) == 992);
static_assert(offsetof(SetupRecord, ScoreboardTeamColors) == 993);
static_assert(offsetof(SetupRecord, Marker994) == 994);
static_assert(offsetof(SetupRecord, PreferencesCheck995) == 995);
static_assert(offsetof(SetupRecord, Marker996) == 996);
static_assert(offsetof(SetupRecord, StarPlayerFormLeft) == 997);
static_assert(offsetof(SetupRecord, StarPlayerFormTop) == 1001);
static_assert(offsetof(SetupRecord, NotablesPopUp) == 1005);
static_assert(offsetof(SetupRecord, NarratorSetting1006) == 1006);
static_assert(offsetof(SetupRecord, NarratorVolume) == 1007);
static_assert(offsetof(SetupRecord, Marker1008) == 1008);
static_assert(offsetof(SetupRecord, HomeTeamBigPlays) == 1009);
static_assert(offsetof(SetupRecord, Marker1010) == 1010);
static_assert(offsetof(SetupRecord, ScoreboardStats) == 1011);
static_assert(offsetof(SetupRecord, Marker1012) == 1012);
static_assert(offsetof(SetupRecord, PopUpResultsPause) == 1014);
static_assert(offsetof(SetupRecord, Marker1015) == 1015);
static_assert(offsetof(SetupRecord, ScoreboardDisplay) == 1016);
static_assert(offsetof(SetupRecord, PreSnapComments) == 1018);
static_assert(offsetof(SetupRecord, PostPlayComments) == 1019);
static_assert(offsetof(SetupRecord, Marker1020) == 1020);
static_assert(offsetof(SetupRecord, ViewAllPlayersOffense) == 1021);
static_assert(offsetof(SetupRecord, ViewAllPlayersDefense) == 1022);
static_assert(offsetof(SetupRecord, Marker1023) == 1023);
static_assert(offsetof(SetupRecord, QbChangeAlert) == 1024);
static_assert(offsetof(SetupRecord, SkillPlayerAlert) == 1025);
static_assert(offsetof(SetupRecord, Marker1026) == 1026);
static_assert(offsetof(SetupRecord, EncyclopediaMaxRecords) == 1027);
static_assert(offsetof(SetupRecord, HoverBoxPage) == 1029);
static_assert(offsetof(SetupRecord, PrePlayCrowdVolume) == 1030);
static_assert(offsetof(SetupRecord, Marker1031) == 1031);
static_assert(offsetof(SetupRecord, PrePlayComments) == 1032);
static_assert(offsetof(SetupRecord, ViewerAdviceVersion) == 1033);
static_assert(offsetof(SetupRecord, Marker1035) == 1035);
static_assert(offsetof(SetupRecord, TeamReportsStatLine) == 1036);
static_assert(offsetof(SetupRecord, QuickSubStatLine) == 1037);
static_assert(offsetof(SetupRecord, GameRosterMenuChoice) == 1038);
static_assert(offsetof(SetupRecord, Marker1039) == 1039);
static_assert(offsetof(SetupRecord, NationalAnthem) == 1040);
static_assert(offsetof(SetupRecord, Marker1041) == 1041);
static_assert(offsetof(SetupRecord, WeatherIconShown) == 1042);
static_assert(offsetof(SetupRecord, Marker1043) == 1043);
static_assert(offsetof(SetupRecord, HorizontalPlayerDisplay) == 1044);
static_assert(offsetof(SetupRecord, Marker1045) == 1045);
static_assert(offsetof(SetupRecord, BoxReportStyle) == 1046);
static_assert(offsetof(SetupRecord, Marker1047) == 1047);
static_assert(offsetof(SetupRecord, OpeningScreen) == 1048);
static_assert(offsetof(SetupRecord, ChalkboardOnHorizontal) == 1049);
static_assert(offsetof(SetupRecord, ChalkboardOnVertical) == 1050);
static_assert(offsetof(SetupRecord, ExpandFieldDuringVideo) == 1051);
static_assert(offsetof(SetupRecord, Marker1052) == 1052);
static_assert(offsetof(SetupRecord, ExpandedVideoPause) == 1053);
static_assert(offsetof(SetupRecord, Marker1054) == 1054);
static_assert(offsetof(SetupRecord, Marker1055) == 1055);
static_assert(offsetof(SetupRecord, PregameLineups) == 1056);
static_assert(offsetof(SetupRecord, PopUpResults) == 1058);
static_assert(offsetof(SetupRecord, Marker1079) == 1079);
static_assert(offsetof(SetupRecord, AmbientVolume) == 1080);
static_assert(offsetof(SetupRecord, SoundDefaultsMarker) == 1081);
static_assert(offsetof(SetupRecord, Marker1082) == 1082);
static_assert(offsetof(SetupRecord, CommentsDuringVideo) == 1083);
static_assert(offsetof(SetupRecord, Marker1084) == 1084);
static_assert(offsetof(SetupRecord, DisplayOpenSlots) == 1085);
static_assert(offsetof(SetupRecord, Marker1086) == 1086);
static_assert(offsetof(SetupRecord, ScreenNameHintShown) == 1087);
static_assert(offsetof(SetupRecord, Marker1088) == 1088);
static_assert(offsetof(SetupRecord, InstallerRemoveDateSuffix) == 1089);
static_assert(offsetof(SetupRecord, Marker1090) == 1090);
static_assert(offsetof(SetupRecord, RosterSpecialTeamsStarters) == 1091);
static_assert(offsetof(SetupRecord, RosterTipShown) == 1092);
static_assert(offsetof(SetupRecord, Marker1093) == 1093);
static_assert(offsetof(SetupRecord, PlayerIconSizeHorizontal) == 1094);
static_assert(offsetof(SetupRecord, Marker1095) == 1095);
static_assert(offsetof(SetupRecord, PlayerIconSizeVertical) == 1096);
static_assert(offsetof(SetupRecord, DriveHintShown) == 1097);
static_assert(offsetof(SetupRecord, FontSizeHintShown) == 1098);
static_assert(offsetof(SetupRecord, Marker1099) == 1099);
static_assert(offsetof(SetupRecord, FieldFontSizes) == 1100);
static_assert(offsetof(SetupRecord, ModToolsInfoShown) == 1102);
static_assert(offsetof(SetupRecord, ModelTipShown) == 1103);
static_assert(offsetof(SetupRecord, Marker1104) == 1104);
static_assert(offsetof(SetupRecord, ResultPauseScrimmage) == 1105);
static_assert(offsetof(SetupRecord, ResultPauseSpecialTeams) == 1106);
static_assert(offsetof(SetupRecord, FlexTipShown) == 1107);
static_assert(offsetof(SetupRecord, DefensePlatoonChoice) == 1108);
static_assert(offsetof(SetupRecord, TeamListTipEdition) == 1109);

// The custom sound table: 71 effects with 10 file slots each. Entry k is effect k mod 71 in
// slot k div 71, so the ten slots of one effect lie 71 entries apart.
constexpr int kSoundEffectCount = 71;
constexpr int kSoundSlotCount = 10;
constexpr int kSoundEntryCount = kSoundEffectCount * kSoundSlotCount;

struct SoundSettingsRecord {
  U8 SoundSettingsReserved;  // read and written with the record; never set or tested
  FieldArray<Text<40>, kSoundEntryCount, 0> CustomSoundTable;
};
static_assert(sizeof(SoundSettingsRecord) == 28401);
static_assert(IsRecordImage<SoundSettingsRecord>);
static_assert(offsetof(SoundSettingsRecord, SoundSettingsReserved) == 0);
static_assert(offsetof(SoundSettingsRecord, CustomSoundTable) == 1);

}  // namespace tf
