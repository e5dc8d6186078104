/*
 * Lays out the league rules as a byte-for-byte image of the stored record, so the order and width
 * of the fields are the file format itself. The struct has no methods: code elsewhere fills it
 * from the record and reads the rules by name. Setting bytes, marker bytes and reserved gaps
 * follow one another without padding, and the static_asserts after the struct stop the build when
 * a field moves. A league saved earlier stays readable as long as existing fields keep their
 * offset, width and meaning.
 */
#pragma once
// The league rules record: record 1 of "FbRules" in the league folder (32000-byte records,
// 1419 bytes used). Rules added in later editions sit beside a marker byte (named MarkerNNN
// by its offset) that holds a fixed value once the loader has stored the rule's default; the
// loader's ordered tables of marker blocks live with it in data/Rules.cpp. Settings no window
// names keep their offset in their name.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

// Every byte is accounted for by a named member, gaps included, so the compiler must add no
// padding. The two-byte and four-byte field types therefore have to sit at any address: SeasonYear
// starts at the odd offset 23, and the odd total size of 1419 is possible only if the whole struct
// has an alignment of 1. Swapping in a plain short or int would shift the fields behind it.
struct LeagueRulesRecord {
  // The template arguments are the cell count and the lowest index. Cell 0 is kept so that a level
  // number can be used as the index directly: moderate, level 2, is the byte at offset 2 here and
  // the byte at offset 4 + 2 = 6 in the game levels below.
  FieldArray<U8, 4, 0> SeasonUsageLevels;  // cells 1..3: mild, moderate, major
  FieldArray<U8, 4, 0> GameUsageLevels;  // cells 1..3
  U8 KickPuntReturnUsage;
  // Not free space in spite of its name, since a window stores a value here. Do not reuse it for a
  // new rule as you might an UnusedNNN gap.
  U8 RulesReserved9;  // written by the rules window
  U8 KickRule10;  // read by the kick routines
  U8 ScrimmageRule11;  // read by the scrimmage play
  // A marker is compared with its own fixed value, not tested as on or off. In a league saved
  // before the rule existed the byte holds something else, which tells the loader that the default
  // is still to be stored; after that the match keeps the user's choice from being replaced. The
  // values differ from marker to marker, so take each from its own line, and keep it in step with
  // the loader's tables.
  U8 Marker12;  // 99
  U8 AudibleLimit;
  U8 HomeFieldLevel;  // 0..5
  U8 QuarterMinutes;
  U8 Marker16;  // 1
  U8 ChallengesPerGame;
  U8 Marker18;  // 7
  U8 HighSchoolRules;
  U8 PlayOvertime;
  // This marker and the next are written at every load, so finding a 1 here says nothing about
  // whether a default was stored earlier.
  U8 Marker21;  // 1, set at every load
  U8 Marker22;  // 1, set at every load
  // Two bytes wide, offsets 23 and 24, because a year such as 1985 does not fit in one byte.
  // Everything from here to the four-byte salary amount sits where it does because of that width.
  I16 SeasonYear;
  U8 RegularSeasonGames;
  U8 TwoPointConversions;
  U8 HomeFieldAdvantage;
  U8 InternetPlayClock;
  U8 SeasonUsageRules;
  U8 GameUsageRules;
  U8 KickoffLine;  // 30, 35 or 40
  // Gaps are spelled out as members so that the next field keeps its place. Without this one byte
  // GoalpostLocation would start at 32 instead of 33, and all later fields would be read one byte
  // early.
  Reserved<1> Unused32;
  // Holds a word, not a number, in a fixed field of 20 bytes. The longer choice has 8 characters,
  // so the rest is filler; compare the trimmed text from Text::View, not the raw bytes.
  Text<20> GoalpostLocation;  // "GOALLINE" or "ENDLINE"
  Text<20> FieldGoalMissLine;  // "LINE", "LINE+7" or "20"
  // A single letter stored as text. Compare it with the letter, not with a number as for the U8
  // settings around it.
  Text<1> LeagueType;  // "P", "C" or "D"
  Text<1> TenMinuteTicker;  // "Y" or "N"
  U8 SalaryCap;
  // Four bytes, offsets 76 to 79, separate from the one-byte SalaryCap setting before it. Changing
  // one leaves the other as it was.
  I32 SalaryCapAmount;
  // Fixed at 50 bytes with no room for a longer name. Blanks at either end do not survive a read
  // through Text::View, which trims both sides.
  Text<50> LeagueName;
  U8 GameEra;
  U8 Marker131;  // 123
  U8 PenaltyFrequency;
  U8 Marker133;  // 177
  U8 PrePlayAnalysis;
  U8 Marker135;  // 99
  U8 Marker136;  // 77
  U8 InternetOffenseClock;
  U8 InternetDefenseClock;
  U8 InjuryRuleSwitch;
  U8 Marker140;  // 99, set at every load
  Reserved<2> Unused141;
  U8 Marker143;  // 5
  U8 Marker144;  // 222
  U8 AllTimeRecords;
  U8 Marker146;  // 99
  U8 LimitGamesMissed;
  U8 AllowQbSpikes;
  U8 Marker149;  // 11
  U8 AllowQbKneels;
  U8 Marker151;  // 88
  Reserved<1> Unused152;
  // The season group covers seven kinds of play in offsets 153 to 159, while the game group after
  // it has three, 160 to 162. The two cannot be walked in parallel past receiving: the byte after
  // GameUsageReceiving is already the overtime rule.
  U8 SeasonUsagePassing;
  U8 SeasonUsageRushing;
  U8 SeasonUsageReceiving;
  U8 SeasonUsageFieldGoals;
  U8 SeasonUsagePunting;
  U8 SeasonUsageKickReturns;
  U8 SeasonUsagePuntReturns;
  U8 GameUsagePassing;
  U8 GameUsageRushing;
  U8 GameUsageReceiving;
  // The choices count from 1, so a 0 here is outside the range and not a first choice. Regular
  // season and playoffs each have their own byte.
  U8 RegularOvertimeRule;  // 1..3
  U8 PlayoffOvertimeRule;  // 1..3
  // Separate from KickoffTouchbackLine at offset 556; a change to one does not carry over to the
  // other.
  U8 TouchbackLine;
  U8 Marker166;  // 99
  // The number in the name is the offset, here and in KickRule169, with an unused byte at 168
  // between them. Such a field cannot be moved without making its name wrong.
  U8 KickRule167;
  Reserved<1> Unused168;
  U8 KickRule169;
  Reserved<2> Unused170;
  U8 Marker172;  // 99
  // Indexed from 1, so cell n is at offset 172 + n: cell 1 at 173 and cell 200 at 372. There is no
  // cell 0; the byte in that place is Marker172.
  FieldArray<U8, 200, 1> FavoriteTeams;
  U8 HighlightAllTeams;
  U8 Marker374;  // 99
  U8 IsPlayoffLeague;
  U8 HasPlayoffModule;
  U8 AlternateReality;
  U8 Marker378;  // 99
  U8 Marker379;  // 123
  // Takes offsets 380 to 479. A folder path longer than 100 characters cannot be held whole, so
  // its length must be checked or cut before it is stored.
  Text<100> RegularSeasonFolder;  // kept by the playoff module
  U8 Marker480;  // 99
  U8 MinimumQbGame;
  U8 MinimumRbGame;
  U8 MinimumWrGame;
  U8 Marker484;  // 33
  U8 BoothReplayScoringPlays;
  U8 Marker486;  // 99
  U8 BoothReplayTurnovers;
  U8 Marker488;  // 99
  U8 Marker489;  // 99
  U8 DefensiveMismatchWarning;
  U8 Marker491;  // 11
  U8 DeferCoinToss;
  U8 LeaguePhotoFolder;
  U8 Marker494;  // 99
  Reserved<1> Unused495;
  // Twelve cells counted from 0, offsets 496 to 507. The four penalty choices that follow are
  // members of their own and cannot be reached as cells 12 to 15.
  FieldArray<U8, 12, 0> PenaltyOptions;
  U8 PuntTeamPenaltyOption;
  U8 TdFoulOnKickoff;
  U8 XpPenaltyOnKickoff;
  U8 FgFoulOption;
  Reserved<2> Unused512;
  U8 Marker514;  // 33
  U8 XpKickLine;
  U8 StandingsScrollPos;
  U8 Marker517;  // 111
  U8 Marker518;  // 99
  // Cell 0 is spare, so formation 1 is at offset 520 and formation 13 at 532. The count of 14
  // includes that spare cell; a loop over the formations starts at 1.
  FieldArray<U8, 14, 0> EligibleOffFormations;  // [1..13]
  // Built the same way with its spare cell at offset 533, which puts formations 1 to 16 at offsets
  // 534 to 549.
  FieldArray<U8, 17, 0> EligibleDefFormations;  // [1..16]
  // The lowest index is 550, so index and record offset are the same number: cell 552 is the byte
  // at offset 552. An index counted from 0 does not fit this array.
  FieldArray<U8, 6, 550> FormationRuleBytes;  // numbered by offset 550..555
  U8 KickoffTouchbackLine;
  U8 Marker557;  // 33
  U8 Marker558;  // 33
  U8 InjuryRate;
  U8 PostGameInjuries;
  U8 PreGameInjuries;
  U8 MultiGameInjuries;
  U8 PartialGameInjuries;
  Reserved<1> Unused564;
  U8 OverusedInjuryProne;
  U8 PresetGameDayActives;
  U8 MaxPartialInjuredPerTeam;
  U8 MaxCurrentInjuredPerRoster;
  U8 GameFatigueMeter;
  // A marker like the numbered ones, though its name does not carry its offset, which is 570. Its
  // expected value is 55.
  U8 PauseSettingsMarker;  // 55
  // Cell n is at offset 570 + n, from 571 to 770. As with FavoriteTeams, counting from 0 would
  // land on the marker in front.
  FieldArray<U8, 200, 1> PauseTeams;
  U8 KeyPlayPauseTime;
  U8 BlowoutSkipPause;
  U8 PauseRushingPlays;
  U8 PausePassingPlays;
  U8 PauseOffensiveTDs;
  U8 PauseKickReturn;
  U8 PausePuntReturn;
  U8 PauseFieldGoal;
  U8 PauseInjury;
  U8 PauseTurnovers;
  U8 PauseEndOfQuarter;
  U8 PauseDefensiveTouchdown;
  U8 PauseAllScoringPlays;
  U8 PauseEndOfGame;
  U8 Pause4thQuarterScore;
  U8 Pause4thQuarterTime;
  U8 PauseEnteredRedZone;
  U8 Marker788;  // 99
  U8 STCoverageOption;
  U8 Marker790;  // 99
  // Nineteen cells counted from 0, offsets 791 to 809, so the last valid index is 18.
  FieldArray<U8, 19, 0> CompareDivisionChoices;
  U8 Marker810;  // 99
  // Has its own byte, apart from QuarterMinutes at offset 15, so a new quarter length does not
  // alter overtime.
  U8 OvertimeMinutes;
  U8 Marker812;  // 199
  // The four draft limits are two bytes each and take offsets 813 to 820, all starting at odd
  // offsets. The years need that width; the ages share it, so narrowing them to one byte would
  // pull the years and all later fields forward.
  I16 DraftMinAge;
  I16 DraftMaxAge;
  I16 DraftMinYear;
  I16 DraftMaxYear;
  U8 Marker821;  // 199
  U8 SalaryValueDisplay;
  U8 Marker823;  // 99
  U8 AllowChalkboard;
  U8 AllowSoundEffects;
  U8 AllowNarratorFullPbp;
  U8 Marker827;  // 99
  U8 KickerPunterUsage;
  U8 Marker829;  // 99
  U8 AllowNarratorSynopsis;
  U8 Marker831;  // 99
  U8 AudibleTimer;
  U8 Marker833;  // 99
  U8 Kickoff4thAnd15Option;
  // Five cells counted from 0, offsets 835 to 839, ending right before Marker840.
  FieldArray<U8, 5, 0> PlayoffPictureSettings;
  U8 Marker840;  // 111
  Text<50> LeagueLogoFile;
  U8 Marker891;  // 99
  U8 HideRealStats;
  U8 Marker893;  // 99
  U8 OutOfPositionPenalty;
  U8 Marker895;  // 99
  U8 CarryUsageToPlayoffs;
  U8 Marker897;  // 199
  // Zero stands for no limit, so test for it before comparing a roster size with this number;
  // otherwise any active player would count as one too many.
  U8 GameDayRosterLimit;  // 0 = none
  U8 EnforceRosterLimit;
  U8 Marker900;  // 233
  U8 ExemptQbsFromMultiGameInjuries;
  U8 AllowInjuryExemptPlayers;
  U8 AllowInGameInjuryClearing;
  U8 AllowInGameActiveChanges;
  // Its note ties it to the goalposts, whose own field is far back at offset 33. A marker's
  // neighbours are thus no proof of which rule it covers; look that up in the loader's tables.
  U8 Marker905;  // 199: goalposts by era
  U8 Marker906;  // 99
  U8 HashmarkRules;
  Reserved<2> Unused908;
  U8 Marker910;  // 99
  U8 ZipNameWithDate;
  // Two bytes at offsets 912 and 913, which is why the next marker is numbered 914.
  I16 RulesEditionStamp;
  U8 Marker914;  // 99
  // Holds the number of a choice, one of seven, and not the ratio itself, so it cannot be used
  // directly as a factor.
  U8 PhotoHeightToWidth;  // 0..6
  U8 PlayoffModuleSetting;
  U8 Marker917;  // 99
  U8 AutoSalary;
  // Records a finished job over the player database instead of a stored default. Clearing it makes
  // the league look as if that first re-save had not yet run.
  U8 DatabaseResaveMarker;  // 99 once the player database's first load re-saved every team
  // Room for new rules, offsets 920 to 1413. Take new fields from its front and shrink it by the
  // same number of bytes: a one-byte rule with a one-byte marker leaves Reserved<492>, and the
  // recap choices stay at 1414.
  Reserved<494> Unused920;
  // The game recaps' choices, kept at the record's end: the file type (0 text, 1 HTML), the
  // team list's index and the two parts of each recap (1 ticked); the marker 99 guards the
  // defaults of the team and the scoring plays.
  U8 RecapMarker;
  // A byte still at zero already reads as plain text, so this choice has a usable value even
  // before anything is stored.
  U8 RecapFileType;
  // An index into a list, not a team's name, so it is meaningful only with the list in the same
  // order. One byte limits it to 255.
  U8 RecapTeamIndex;
  U8 RecapScoringPlays;
  // Last byte of the record image, at offset 1418. A field added after it would change the size
  // checked below.
  U8 RecapStatLeaders;
};
// The file's records are 32000 bytes, so this image covers just the front of record 1. Code that
// moves to another record must step by the record length, not by this size.
static_assert(sizeof(LeagueRulesRecord) == 1419);
// Proves that the large reserve was resized correctly: 920 + 494 = 1414. The size check alone
// would miss a byte moved from the reserve to the end of the struct.
static_assert(offsetof(LeagueRulesRecord, RecapMarker) == 1414);
static_assert(IsRecordImage<LeagueRulesRecord>);
// From here on each named field is pinned to its offset. If a width changes by mistake, the checks
// for all the fields behind it fail together, so look at the first failure in field order and the
// member just before it.
static_assert(offsetof(LeagueRulesRecord, SeasonUsageLevels) == 0);
static_assert(offsetof(LeagueRulesRecord, GameUsageLevels) == 4);
static_assert(offsetof(LeagueRulesRecord, KickPuntReturnUsage) == 8);
static_assert(offsetof(LeagueRulesRecord, RulesReserved9) == 9);
static_assert(offsetof(LeagueRulesRecord, KickRule10) == 10);
static_assert(offsetof(LeagueRulesRecord, ScrimmageRule11) == 11);
static_assert(offsetof(LeagueRulesRecord, Marker12) == 12);
static_assert(offsetof(LeagueRulesRecord, AudibleLimit) == 13);
static_assert(offsetof(LeagueRulesRecord, HomeFieldLevel) == 14);
static_assert(offsetof(LeagueRulesRecord, QuarterMinutes) == 15);
static_assert(offsetof(LeagueRulesRecord, Marker16) == 16);
static_assert(offsetof(LeagueRulesRecord, ChallengesPerGame) == 17);
static_assert(offsetof(LeagueRulesRecord, Marker18) == 18);
static_assert(offsetof(LeagueRulesRecord, HighSchoolRules) == 19);
static_assert(offsetof(LeagueRulesRecord, PlayOvertime) == 20);
static_assert(offsetof(LeagueRulesRecord, Marker21) == 21);
static_assert(offsetof(LeagueRulesRecord, Marker22) == 22);
static_assert(offsetof(LeagueRulesRecord, SeasonYear) == 23);
static_assert(offsetof(LeagueRulesRecord, RegularSeasonGames) == 25);
static_assert(offsetof(LeagueRulesRecord, TwoPointConversions) == 26);
static_assert(offsetof(LeagueRulesRecord, HomeFieldAdvantage) == 27);
static_assert(offsetof(LeagueRulesRecord, InternetPlayClock) == 28);
static_assert(offsetof(LeagueRulesRecord, SeasonUsageRules) == 29);
static_assert(offsetof(LeagueRulesRecord, GameUsageRules) == 30);
static_assert(offsetof(LeagueRulesRecord, KickoffLine) == 31);
// Reserved gaps have no check of their own; the fields on both sides fix their size. KickoffLine
// at 31 and this field at 33 leave exactly one byte for Unused32.
static_assert(offsetof(LeagueRulesRecord, GoalpostLocation) == 33);
static_assert(offsetof(LeagueRulesRecord, FieldGoalMissLine) == 53);
static_assert(offsetof(LeagueRulesRecord, LeagueType) == 73);
static_assert(offsetof(LeagueRulesRecord, TenMinuteTicker) == 74);
static_assert(offsetof(LeagueRulesRecord, SalaryCap) == 75);
static_assert(offsetof(LeagueRulesRecord, SalaryCapAmount) == 76);
static_assert(offsetof(LeagueRulesRecord, LeagueName) == 80);
static_assert(offsetof(LeagueRulesRecord, GameEra) == 130);
static_assert(offsetof(LeagueRulesRecord, Marker131) == 131);
static_assert(offsetof(LeagueRulesRecord, PenaltyFrequency) == 132);
static_assert(offsetof(LeagueRulesRecord, Marker133) == 133);
static_assert(offsetof(LeagueRulesRecord, PrePlayAnalysis) == 134);
static_assert(offsetof(LeagueRulesRecord, Marker135) == 135);
static_assert(offsetof(LeagueRulesRecord, Marker136) == 136);
static_assert(offsetof(LeagueRulesRecord, InternetOffenseClock) == 137);
static_assert(offsetof(LeagueRulesRecord, InternetDefenseClock) == 138);
static_assert(offsetof(LeagueRulesRecord, InjuryRuleSwitch) == 139);
static_assert(offsetof(LeagueRulesRecord, Marker140) == 140);
static_assert(offsetof(LeagueRulesRecord, Marker143) == 143);
static_assert(offsetof(LeagueRulesRecord, Marker144) == 144);
static_assert(offsetof(LeagueRulesRecord, AllTimeRecords) == 145);
static_assert(offsetof(LeagueRulesRecord, Marker146) == 146);
static_assert(offsetof(LeagueRulesRecord, LimitGamesMissed) == 147);
static_assert(offsetof(LeagueRulesRecord, AllowQbSpikes) == 148);
static_assert(offsetof(LeagueRulesRecord, Marker149) == 149);
static_assert(offsetof(LeagueRulesRecord, AllowQbKneels) == 150);
static_assert(offsetof(LeagueRulesRecord, Marker151) == 151);
static_assert(offsetof(LeagueRulesRecord, SeasonUsagePassing) == 153);
static_assert(offsetof(LeagueRulesRecord, SeasonUsageRushing) == 154);
static_assert(offsetof(LeagueRulesRecord, SeasonUsageReceiving) == 155);
static_assert(offsetof(LeagueRulesRecord, SeasonUsageFieldGoals) == 156);
static_assert(offsetof(LeagueRulesRecord, SeasonUsagePunting) == 157);
static_assert(offsetof(LeagueRulesRecord, SeasonUsageKickReturns) == 158);
static_assert(offsetof(LeagueRulesRecord, SeasonUsagePuntReturns) == 159);
static_assert(offsetof(LeagueRulesRecord, GameUsagePassing) == 160);
static_assert(offsetof(LeagueRulesRecord, GameUsageRushing) == 161);
static_assert(offsetof(LeagueRulesRecord, GameUsageReceiving) == 162);
static_assert(offsetof(LeagueRulesRecord, RegularOvertimeRule) == 163);
static_assert(offsetof(LeagueRulesRecord, PlayoffOvertimeRule) == 164);
static_assert(offsetof(LeagueRulesRecord, TouchbackLine) == 165);
static_assert(offsetof(LeagueRulesRecord, Marker166) == 166);
static_assert(offsetof(LeagueRulesRecord, KickRule167) == 167);
static_assert(offsetof(LeagueRulesRecord, KickRule169) == 169);
static_assert(offsetof(LeagueRulesRecord, Marker172) == 172);
static_assert(offsetof(LeagueRulesRecord, FavoriteTeams) == 173);
static_assert(offsetof(LeagueRulesRecord, HighlightAllTeams) == 373);
static_assert(offsetof(LeagueRulesRecord, Marker374) == 374);
static_assert(offsetof(LeagueRulesRecord, IsPlayoffLeague) == 375);
static_assert(offsetof(LeagueRulesRecord, HasPlayoffModule) == 376);
static_assert(offsetof(LeagueRulesRecord, AlternateReality) == 377);
static_assert(offsetof(LeagueRulesRecord, Marker378) == 378);
static_assert(offsetof(LeagueRulesRecord, Marker379) == 379);
static_assert(offsetof(LeagueRulesRecord, RegularSeasonFolder) == 380);
static_assert(offsetof(LeagueRulesRecord, Marker480) == 480);
static_assert(offsetof(LeagueRulesRecord, MinimumQbGame) == 481);
static_assert(offsetof(LeagueRulesRecord, MinimumRbGame) == 482);
static_assert(offsetof(LeagueRulesRecord, MinimumWrGame) == 483);
static_assert(offsetof(LeagueRulesRecord, Marker484) == 484);
static_assert(offsetof(LeagueRulesRecord, BoothReplayScoringPlays) == 485);
static_assert(offsetof(LeagueRulesRecord, Marker486) == 486);
static_assert(offsetof(LeagueRulesRecord, BoothReplayTurnovers) == 487);
static_assert(offsetof(LeagueRulesRecord, Marker488) == 488);
static_assert(offsetof(LeagueRulesRecord, Marker489) == 489);
static_assert(offsetof(LeagueRulesRecord, DefensiveMismatchWarning) == 490);
static_assert(offsetof(LeagueRulesRecord, Marker491) == 491);
static_assert(offsetof(LeagueRulesRecord, DeferCoinToss) == 492);
static_assert(offsetof(LeagueRulesRecord, LeaguePhotoFolder) == 493);
static_assert(offsetof(LeagueRulesRecord, Marker494) == 494);
static_assert(offsetof(LeagueRulesRecord, PenaltyOptions) == 496);
static_assert(offsetof(LeagueRulesRecord, PuntTeamPenaltyOption) == 508);
static_assert(offsetof(LeagueRulesRecord, TdFoulOnKickoff) == 509);
static_assert(offsetof(LeagueRulesRecord, XpPenaltyOnKickoff) == 510);
static_assert(offsetof(LeagueRulesRecord, FgFoulOption) == 511);
static_assert(offsetof(LeagueRulesRecord, Marker514) == 514);
static_assert(offsetof(LeagueRulesRecord, XpKickLine) == 515);
static_assert(offsetof(LeagueRulesRecord, StandingsScrollPos) == 516);
static_assert(offsetof(LeagueRulesRecord, Marker517) == 517);
static_assert(offsetof(LeagueRulesRecord, Marker518) == 518);
static_assert(offsetof(LeagueRulesRecord, EligibleOffFormations) == 519);
static_assert(offsetof(LeagueRulesRecord, EligibleDefFormations) == 533);
static_assert(offsetof(LeagueRulesRecord, FormationRuleBytes) == 550);
static_assert(offsetof(LeagueRulesRecord, KickoffTouchbackLine) == 556);
static_assert(offsetof(LeagueRulesRecord, Marker557) == 557);
static_assert(offsetof(LeagueRulesRecord, Marker558) == 558);
static_assert(offsetof(LeagueRulesRecord, InjuryRate) == 559);
static_assert(offsetof(LeagueRulesRecord, PostGameInjuries) == 560);
static_assert(offsetof(LeagueRulesRecord, PreGameInjuries) == 561);
static_assert(offsetof(LeagueRulesRecord, MultiGameInjuries) == 562);
static_assert(offsetof(LeagueRulesRecord, PartialGameInjuries) == 563);
static_assert(offsetof(LeagueRulesRecord, OverusedInjuryProne) == 565);
static_assert(offsetof(LeagueRulesRecord, PresetGameDayActives) == 566);
static_assert(offsetof(LeagueRulesRecord, MaxPartialInjuredPerTeam) == 567);
static_assert(offsetof(LeagueRulesRecord, MaxCurrentInjuredPerRoster) == 568);
static_assert(offsetof(LeagueRulesRecord, GameFatigueMeter) == 569);
static_assert(offsetof(LeagueRulesRecord, PauseSettingsMarker) == 570);
static_assert(offsetof(LeagueRulesRecord, PauseTeams) == 571);
static_assert(offsetof(LeagueRulesRecord, KeyPlayPauseTime) == 771);
static_assert(offsetof(LeagueRulesRecord, BlowoutSkipPause) == 772);
static_assert(offsetof(LeagueRulesRecord, PauseRushingPlays) == 773);
static_assert(offsetof(LeagueRulesRecord, PausePassingPlays) == 774);
static_assert(offsetof(LeagueRulesRecord, PauseOffensiveTDs) == 775);
static_assert(offsetof(LeagueRulesRecord, PauseKickReturn) == 776);
static_assert(offsetof(LeagueRulesRecord, PausePuntReturn) == 777);
static_assert(offsetof(LeagueRulesRecord, PauseFieldGoal) == 778);
static_assert(offsetof(LeagueRulesRecord, PauseInjury) == 779);
static_assert(offsetof(LeagueRulesRecord, PauseTurnovers) == 780);
static_assert(offsetof(LeagueRulesRecord, PauseEndOfQuarter) == 781);
static_assert(offsetof(LeagueRulesRecord, PauseDefensiveTouchdown) == 782);
static_assert(offsetof(LeagueRulesRecord, PauseAllScoringPlays) == 783);
static_assert(offsetof(LeagueRulesRecord, PauseEndOfGame) == 784);
static_assert(offsetof(LeagueRulesRecord, Pause4thQuarterScore) == 785);
static_assert(offsetof(LeagueRulesRecord, Pause4thQuarterTime) == 786);
static_assert(offsetof(LeagueRulesRecord, PauseEnteredRedZone) == 787);
static_assert(offsetof(LeagueRulesRecord, Marker788) == 788);
static_assert(offsetof(LeagueRulesRecord, STCoverageOption) == 789);
static_assert(offsetof(LeagueRulesRecord, Marker790) == 790);
static_assert(offsetof(LeagueRulesRecord, CompareDivisionChoices) == 791);
static_assert(offsetof(LeagueRulesRecord, Marker810) == 810);
static_assert(offsetof(LeagueRulesRecord, OvertimeMinutes) == 811);
static_assert(offsetof(LeagueRulesRecord, Marker812) == 812);
static_assert(offsetof(LeagueRulesRecord, DraftMinAge) == 813);
static_assert(offsetof(LeagueRulesRecord, DraftMaxAge) == 815);
static_assert(offsetof(LeagueRulesRecord, DraftMinYear) == 817);
static_assert(offsetof(LeagueRulesRecord, DraftMaxYear) == 819);
static_assert(offsetof(LeagueRulesRecord, Marker821) == 821);
static_assert(offsetof(LeagueRulesRecord, SalaryValueDisplay) == 822);
static_assert(offsetof(LeagueRulesRecord, Marker823) == 823);
static_assert(offsetof(LeagueRulesRecord, AllowChalkboard) == 824);
static_assert(offsetof(LeagueRulesRecord, AllowSoundEffects) == 825);
static_assert(offsetof(LeagueRulesRecord, AllowNarratorFullPbp) == 826);
static_assert(offsetof(LeagueRulesRecord, Marker827) == 827);
static_assert(offsetof(LeagueRulesRecord, KickerPunterUsage) == 828);
static_assert(offsetof(LeagueRulesRecord, Marker829) == 829);
static_assert(offsetof(LeagueRulesRecord, AllowNarratorSynopsis) == 830);
static_assert(offsetof(LeagueRulesRecord, Marker831) == 831);
static_assert(offsetof(LeagueRulesRecord, AudibleTimer) == 832);
static_assert(offsetof(LeagueRulesRecord, Marker833) == 833);
static_assert(offsetof(LeagueRulesRecord, Kickoff4thAnd15Option) == 834);
static_assert(offsetof(LeagueRulesRecord, PlayoffPictureSettings) == 835);
static_assert(offsetof(LeagueRulesRecord, Marker840) == 840);
static_assert(offsetof(LeagueRulesRecord, LeagueLogoFile) == 841);
static_assert(offsetof(LeagueRulesRecord, Marker891) == 891);
static_assert(offsetof(LeagueRulesRecord, HideRealStats) == 892);
static_assert(offsetof(LeagueRulesRecord, Marker893) == 893);
static_assert(offsetof(LeagueRulesRecord, OutOfPositionPenalty) == 894);
static_assert(offsetof(LeagueRulesRecord, Marker895) == 895);
static_assert(offsetof(LeagueRulesRecord, CarryUsageToPlayoffs) == 896);
static_assert(offsetof(LeagueRulesRecord, Marker897) == 897);
static_assert(offsetof(LeagueRulesRecord, GameDayRosterLimit) == 898);
static_assert(offsetof(LeagueRulesRecord, EnforceRosterLimit) == 899);
static_assert(offsetof(LeagueRulesRecord, Marker900) == 900);
static_assert(offsetof(LeagueRulesRecord, ExemptQbsFromMultiGameInjuries) == 901);
static_assert(offsetof(LeagueRulesRecord, AllowInjuryExemptPlayers) == 902);
static_assert(offsetof(LeagueRulesRecord, AllowInGameInjuryClearing) == 903);
static_assert(offsetof(LeagueRulesRecord, AllowInGameActiveChanges) == 904);
static_assert(offsetof(LeagueRulesRecord, Marker905) == 905);
static_assert(offsetof(LeagueRulesRecord, Marker906) == 906);
static_assert(offsetof(LeagueRulesRecord, HashmarkRules) == 907);
static_assert(offsetof(LeagueRulesRecord, Marker910) == 910);
static_assert(offsetof(LeagueRulesRecord, ZipNameWithDate) == 911);
static_assert(offsetof(LeagueRulesRecord, RulesEditionStamp) == 912);
static_assert(offsetof(LeagueRulesRecord, Marker914) == 914);
static_assert(offsetof(LeagueRulesRecord, PhotoHeightToWidth) == 915);
static_assert(offsetof(LeagueRulesRecord, PlayoffModuleSetting) == 916);
// The order of the checks has no effect, so this one may stand before those for 917 and 918. When
// you add a rule in the reserve, add its check as well, since the size alone does not show that
// two neighbours of equal width were swapped.
static_assert(offsetof(LeagueRulesRecord, DatabaseResaveMarker) == 919);
static_assert(offsetof(LeagueRulesRecord, Marker917) == 917);
static_assert(offsetof(LeagueRulesRecord, AutoSalary) == 918);

}  // namespace tf
