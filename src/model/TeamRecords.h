#pragma once
// Records of the team files of a league folder: the team header (TEAMS), the team settings
// and statistics record (TEAMMISC), the slot names (CITY), the coach record (FbCoaches), the
// computer game plan (FbGamePlan) and the play-call histories (FbScoutOffense,
// FbScoutDefense). Each struct is the record's exact byte image; the files' record lengths
// are longer than some images, and the rest of such a record is written as zeros.
//
// Statistics pairs [season, game] hold the replayed season's value and the current game's,
// and are indexed by statistics line (2 season, 3 game). A single pair is interleaved
// (season at the field's offset, game right after it); an array of pairs, "[season,
// game][n]", is two blocks: the n season values, then the n game values.

#include <cstddef>

#include "support/Bounded.h"
#include "support/Fields.h"

namespace tf {

// Team kind letters of the header.
inline constexpr char kProTeam = 'P';
inline constexpr char kCollegeTeam = 'C';
inline constexpr char kDraftTeam = 'D';

// ---------------------------------------------------------------------------------------
// TEAMS: the team header, 420 bytes, record = team number.

struct TeamRecord {
  Text<15> City;
  Text<15> Nickname;
  Text<20> CoachName;
  U8 TeamPenaltyFrequency;      // 1..5; shown as 3 when 0 or above 5
  Text<1> TeamKind;             // "P" pro, "C" college, "D" draft league team
  Text<3> Abbreviation;
  U8 OldParkNumber;             // the park number's one-byte old form; the point spread reads it
  I16 SeasonYear;
  U8 LegacyForeColorNumber;     // 0..15 of the 16-colour palette
  U8 LegacyBackColorNumber;
  U8 Wins;
  U8 Losses;
  U8 Ties;
  I16 UnreadTotal63;            // cleared by the statistics resets; nothing else reads it
  I16 UnreadTotal65;
  I16 SackYdsLost;
  I16 OppSackYdsLost;
  I16 Penalties;
  I16 OppPenalties;
  I16 PenaltyYds;
  I16 OppPenaltyYds;
  I16 PointsFor;
  I16 PointsAgainst;
  I16 Fumbles;
  // Team offence.
  I16 RushAtt;
  I16 RushYds;
  I16 RushTD;
  I16 PassAtt;
  I16 PassCmp;
  I16 PassYds;
  I16 Sacked;
  I16 PassInt;
  I16 PassTD;
  I16 Safeties;
  I16 Turnovers;                // interceptions thrown plus fumbles lost
  I16 FirstDowns;
  FieldArray<I16, 8, 1> UnreadTotals109;
  I16 ThirdDownConv;
  I16 ThirdDownAtt;
  I16 OppThirdDownConv;
  I16 OppThirdDownAtt;
  FieldArray<I16, 5, 1> UnreadTotals133;
  I16 OppFumbles;
  // Opponents' offence, in the order of the team offence.
  I16 OppRushAtt;
  I16 OppRushYds;
  I16 OppRushTD;
  I16 OppPassAtt;
  I16 OppPassCmp;
  I16 OppPassYds;
  I16 OppSacked;
  I16 OppPassInt;
  I16 OppPassTD;
  I16 OppSafeties;
  I16 OppTurnovers;
  I16 OppFirstDowns;
  FieldArray<I16, 7, 1> UnreadTotals169;
  // Team special teams.
  I16 PuntRet;
  I16 PuntRetYds;
  I16 KickRet;
  I16 KickRetYds;
  I16 XpAtt;
  I16 XpMade;
  I16 FgAtt;
  I16 FgMade;
  I16 Punts;
  I16 PuntYds;
  // Opponents' special teams.
  I16 OppPuntRet;
  I16 OppPuntRetYds;
  I16 OppKickRet;
  I16 OppKickRetYds;
  I16 OppXpAtt;
  I16 OppXpMade;
  I16 OppFgAtt;
  I16 OppFgMade;
  I16 OppPunts;
  I16 OppPuntYds;
  FieldArray<U8, 10, 0> CheckFlags;        // set to 1 when 0 at every load
  FieldArray<U8, 10, 0> CheckFlagsByTest;  // flag k set to 1 when CheckFlagTests[k] is 0
  Reserved<40> Unread243;
  FieldArray<U8, 10, 0> CheckFlagTests;
  Reserved<20> Unread293;
  U8 ScheduleStrength;          // 1..10; shown as 5 when 0 or above 10
  I16 SeasonPowerTotal;         // sum of the game ratings; the point spread divides it by games
  // The owner's contact; kept only while ContactInfoMarker is 1.
  Text<30> CoachAddress;
  Text<20> CoachCity;
  Text<2> CoachState;
  Text<5> CoachZip;
  Text<12> CoachPhone;
  Text<30> CoachEmail;
  U8 ContactInfoMarker;
  I16 RosterFormatMarker;       // 2004: the 800-record roster file
  I16 HomePark;                 // record of the parks file; shown as 1 when below 1
};
static_assert(sizeof(TeamRecord) == 420);
static_assert(offsetof(TeamRecord, City) == 0);
static_assert(offsetof(TeamRecord, Nickname) == 15);
static_assert(offsetof(TeamRecord, CoachName) == 30);
static_assert(offsetof(TeamRecord, TeamPenaltyFrequency) == 50);
static_assert(offsetof(TeamRecord, TeamKind) == 51);
static_assert(offsetof(TeamRecord, Abbreviation) == 52);
static_assert(offsetof(TeamRecord, OldParkNumber) == 55);
static_assert(offsetof(TeamRecord, SeasonYear) == 56);
static_assert(offsetof(TeamRecord, LegacyForeColorNumber) == 58);
static_assert(offsetof(TeamRecord, LegacyBackColorNumber) == 59);
static_assert(offsetof(TeamRecord, Wins) == 60);
static_assert(offsetof(TeamRecord, Losses) == 61);
static_assert(offsetof(TeamRecord, Ties) == 62);
static_assert(offsetof(TeamRecord, UnreadTotal63) == 63);
static_assert(offsetof(TeamRecord, UnreadTotal65) == 65);
static_assert(offsetof(TeamRecord, SackYdsLost) == 67);
static_assert(offsetof(TeamRecord, OppSackYdsLost) == 69);
static_assert(offsetof(TeamRecord, Penalties) == 71);
static_assert(offsetof(TeamRecord, OppPenalties) == 73);
static_assert(offsetof(TeamRecord, PenaltyYds) == 75);
static_assert(offsetof(TeamRecord, OppPenaltyYds) == 77);
static_assert(offsetof(TeamRecord, PointsFor) == 79);
static_assert(offsetof(TeamRecord, PointsAgainst) == 81);
static_assert(offsetof(TeamRecord, Fumbles) == 83);
static_assert(offsetof(TeamRecord, RushAtt) == 85);
static_assert(offsetof(TeamRecord, RushYds) == 87);
static_assert(offsetof(TeamRecord, RushTD) == 89);
static_assert(offsetof(TeamRecord, PassAtt) == 91);
static_assert(offsetof(TeamRecord, PassCmp) == 93);
static_assert(offsetof(TeamRecord, PassYds) == 95);
static_assert(offsetof(TeamRecord, Sacked) == 97);
static_assert(offsetof(TeamRecord, PassInt) == 99);
static_assert(offsetof(TeamRecord, PassTD) == 101);
static_assert(offsetof(TeamRecord, Safeties) == 103);
static_assert(offsetof(TeamRecord, Turnovers) == 105);
static_assert(offsetof(TeamRecord, FirstDowns) == 107);
static_assert(offsetof(TeamRecord, UnreadTotals109) == 109);
static_assert(offsetof(TeamRecord, ThirdDownConv) == 125);
static_assert(offsetof(TeamRecord, ThirdDownAtt) == 127);
static_assert(offsetof(TeamRecord, OppThirdDownConv) == 129);
static_assert(offsetof(TeamRecord, OppThirdDownAtt) == 131);
static_assert(offsetof(TeamRecord, UnreadTotals133) == 133);
static_assert(offsetof(TeamRecord, OppFumbles) == 143);
static_assert(offsetof(TeamRecord, OppRushAtt) == 145);
static_assert(offsetof(TeamRecord, OppRushYds) == 147);
static_assert(offsetof(TeamRecord, OppRushTD) == 149);
static_assert(offsetof(TeamRecord, OppPassAtt) == 151);
static_assert(offsetof(TeamRecord, OppPassCmp) == 153);
static_assert(offsetof(TeamRecord, OppPassYds) == 155);
static_assert(offsetof(TeamRecord, OppSacked) == 157);
static_assert(offsetof(TeamRecord, OppPassInt) == 159);
static_assert(offsetof(TeamRecord, OppPassTD) == 161);
static_assert(offsetof(TeamRecord, OppSafeties) == 163);
static_assert(offsetof(TeamRecord, OppTurnovers) == 165);
static_assert(offsetof(TeamRecord, OppFirstDowns) == 167);
static_assert(offsetof(TeamRecord, UnreadTotals169) == 169);
static_assert(offsetof(TeamRecord, PuntRet) == 183);
static_assert(offsetof(TeamRecord, PuntRetYds) == 185);
static_assert(offsetof(TeamRecord, KickRet) == 187);
static_assert(offsetof(TeamRecord, KickRetYds) == 189);
static_assert(offsetof(TeamRecord, XpAtt) == 191);
static_assert(offsetof(TeamRecord, XpMade) == 193);
static_assert(offsetof(TeamRecord, FgAtt) == 195);
static_assert(offsetof(TeamRecord, FgMade) == 197);
static_assert(offsetof(TeamRecord, Punts) == 199);
static_assert(offsetof(TeamRecord, PuntYds) == 201);
static_assert(offsetof(TeamRecord, OppPuntRet) == 203);
static_assert(offsetof(TeamRecord, OppPuntRetYds) == 205);
static_assert(offsetof(TeamRecord, OppKickRet) == 207);
static_assert(offsetof(TeamRecord, OppKickRetYds) == 209);
static_assert(offsetof(TeamRecord, OppXpAtt) == 211);
static_assert(offsetof(TeamRecord, OppXpMade) == 213);
static_assert(offsetof(TeamRecord, OppFgAtt) == 215);
static_assert(offsetof(TeamRecord, OppFgMade) == 217);
static_assert(offsetof(TeamRecord, OppPunts) == 219);
static_assert(offsetof(TeamRecord, OppPuntYds) == 221);
static_assert(offsetof(TeamRecord, CheckFlags) == 223);
static_assert(offsetof(TeamRecord, CheckFlagsByTest) == 233);
static_assert(offsetof(TeamRecord, Unread243) == 243);
static_assert(offsetof(TeamRecord, CheckFlagTests) == 283);
static_assert(offsetof(TeamRecord, Unread293) == 293);
static_assert(offsetof(TeamRecord, ScheduleStrength) == 313);
static_assert(offsetof(TeamRecord, SeasonPowerTotal) == 314);
static_assert(offsetof(TeamRecord, CoachAddress) == 316);
static_assert(offsetof(TeamRecord, CoachCity) == 346);
static_assert(offsetof(TeamRecord, CoachState) == 366);
static_assert(offsetof(TeamRecord, CoachZip) == 368);
static_assert(offsetof(TeamRecord, CoachPhone) == 373);
static_assert(offsetof(TeamRecord, CoachEmail) == 385);
static_assert(offsetof(TeamRecord, ContactInfoMarker) == 415);
static_assert(offsetof(TeamRecord, RosterFormatMarker) == 416);
static_assert(offsetof(TeamRecord, HomePark) == 418);
static_assert(IsRecordImage<TeamRecord>);

// ---------------------------------------------------------------------------------------
// TEAMMISC: the team settings and statistics record, 1000 bytes, record = team number.

struct TeamMiscRecord {
  I32 HomeForeColor;            // RGB 0..16777215
  I32 HomeBackColor;
  I32 RoadForeColor;
  I32 RoadBackColor;
  Text<40> LogoFile;            // helmet picture
  U8 LogoDefaultMarker;         // 99: picture default applied
  Reserved<8> Unread57;
  U8 ParkRenumberMarker;        // 99: renumbered stadiums carried over
  U8 ColorConversionDone;       // 1: old colour numbers turned into the four RGB colours
  SeasonGame<I16> TeamRunCalls;
  SeasonGame<I16> TeamPassCalls;
  SeasonGame<FieldArray<I16, 7, 1>> TeamRunKindCalls;   // Dive, Draw, Trap, Off Tackle, Sweep, Pitch or Quick, other
  SeasonGame<FieldArray<I16, 6, 1>> TeamPassKindCalls;  // by length
  SeasonGame<FieldArray<I16, 6, 1>> TeamPassRouteCalls;
  Text<18> CoachInstantMessage;  // the owner's instant-message name
  U8 RealWins;                  // 0..29
  U8 RealLosses;
  U8 RealTies;
  I16 RealPointsFor;            // 0..1999
  I16 RealPointsAgainst;
  U8 TimeZoneMarker;            // 99: time zone set
  U8 TimeZone;                  // 0 Eastern, 1 Central, 2 Mountain, 3 Pacific
  U8 AlsoKnownAsMarker;         // 99: first alternative abbreviation filled
  FieldArray<Text<3>, 3, 1> AlsoKnownAs;
  Reserved<1> Unread188;
  U8 StreakMarker;              // 99: streak cleared once
  I16 StreakCount;              // +n after n wins in a row, -n after n losses, 0 after a tie
  U8 CityNormalizedMarker;      // 11: city spelling normalised
  U8 DisplayOption;             // read by two display helpers
  SeasonGame<U8> ChallengesMade;
  SeasonGame<U8> ChallengesWon;
  U8 HeaderParkMarker;          // 99: park number taken over from the header's old one-byte form
  SeasonGame<FieldArray<I16, 6, 1>> PointsByPeriod;     // quarters 1..4, overtime, sixth slot
  SeasonGame<FieldArray<I16, 6, 1>> OppPointsByPeriod;
  SeasonGame<FieldArray<I16, 20, 1>> DefenseCallsByKind;
  SeasonGame<I16> OtherKindDefenseCalls;  // read by the computer offence
  Reserved<8> Unread331;
  SeasonGame<I16> BasicBlitzCalls;
  SeasonGame<I16> RunBlitzCalls;
  SeasonGame<I16> PassBlitzCalls;
  SeasonGame<FieldArray<I16, 15, 1>> CounterGridA;      // 5 x 3 counters
  SeasonGame<FieldArray<I16, 15, 1>> CounterGridB;
  SeasonGame<FieldArray<I16, 2, 1>> RunsLeftRight;      // 1 left, 2 right
  SeasonGame<I16> BasicDefenseCalls;
  SeasonGame<I16> RunDefenseCalls;
  SeasonGame<I16> PassDefenseCalls;
  SeasonGame<I16> PreventDefenseCalls;
  SeasonGame<I16> GoalLineDefenseCalls;
  Reserved<4> Unread499;
  FieldArray<SeasonGame<I16>, 5, 1> CounterPairs;
  Reserved<3> Unread523;
  U8 LeagueCaliberMarker;       // 99: league caliber defaulted
  U8 LeagueCaliber;             // 0 standard pro, 1 lower level (pro teams only)
  U8 AnthemMarker;              // 99: anthem defaulted
  U8 Anthem;                    // index into the anthem list
  U8 GeneralManagerMarker;      // 99: general-manager settings defaulted
  FieldArray<U8, 11, 1> GeneralManagerSettings;  // 1..9, 5 neutral
  U8 IdentityFixMarker;         // 22: franchise abbreviation and colours set
  I32 ThirdColor;               // RGB; above 16777215 reads as black
  Reserved<1> Unread547;
  I16 SeasonYearCopy;           // the header's season year at the last load
  Text<24> FightSong;           // touchdown music (sound name)
  U8 FightSongMarker;           // 23: touchdown music defaulted
  SeasonGame<I16> RushFirstDowns;
  SeasonGame<I16> PassFirstDowns;
  SeasonGame<I16> PenaltyFirstDowns;
  SeasonGame<I16> OppRushFirstDowns;
  SeasonGame<I16> OppPassFirstDowns;
  SeasonGame<I16> OppPenaltyFirstDowns;
  SeasonGame<I16> FourthDownsPlayed;
  SeasonGame<I16> FourthDownsConverted;
  SeasonGame<I16> OppFourthDownsPlayed;
  SeasonGame<I16> OppFourthDownsConverted;
  SeasonGame<U8> RedZoneTrips;
  SeasonGame<U8> RedZoneTouchdowns;
  SeasonGame<U8> RedZoneFieldGoals;
  SeasonGame<U8> RedZoneTripsAllowed;
  SeasonGame<U8> RedZoneTouchdownsAllowed;
  SeasonGame<U8> RedZoneFieldGoalsAllowed;
  SeasonGame<U8> FumblesLost;
  SeasonGame<U8> OppFumblesLost;
  SeasonGame<F64> PossessionSeconds;      // the game value is read by the play engine
  SeasonGame<F64> OppPossessionSeconds;
  Reserved<1> Unread663;
  U8 HomeWins;
  U8 HomeLosses;
  U8 HomeTies;
  U8 DivisionWins;
  U8 DivisionLosses;
  U8 DivisionTies;
  I16 TeamFileFormatMarker;     // 2000
  Reserved<152> Unread672;
  U8 InternetWins;              // at most the header's wins
  U8 InternetLosses;
  U8 InternetTies;
  U8 ConferenceWins;            // 0..20
  U8 ConferenceLosses;
  U8 ConferenceTies;
  FieldArray<Text<30>, 2, 1> UniformFiles;
  FieldArray<Text<30>, 3, 1> HorizontalFieldFiles;  // dry, rain, snow
  Reserved<1> Unread980;
  Reserved<18> Unread981;
  U8 CheckMarker;               // 8, written at every load
};
static_assert(sizeof(TeamMiscRecord) == 1000);
static_assert(offsetof(TeamMiscRecord, HomeForeColor) == 0);
static_assert(offsetof(TeamMiscRecord, HomeBackColor) == 4);
static_assert(offsetof(TeamMiscRecord, RoadForeColor) == 8);
static_assert(offsetof(TeamMiscRecord, RoadBackColor) == 12);
static_assert(offsetof(TeamMiscRecord, LogoFile) == 16);
static_assert(offsetof(TeamMiscRecord, LogoDefaultMarker) == 56);
static_assert(offsetof(TeamMiscRecord, Unread57) == 57);
static_assert(offsetof(TeamMiscRecord, ParkRenumberMarker) == 65);
static_assert(offsetof(TeamMiscRecord, ColorConversionDone) == 66);
static_assert(offsetof(TeamMiscRecord, TeamRunCalls) == 67);
static_assert(offsetof(TeamMiscRecord, TeamPassCalls) == 71);
static_assert(offsetof(TeamMiscRecord, TeamRunKindCalls) == 75);
static_assert(offsetof(TeamMiscRecord, TeamPassKindCalls) == 103);
static_assert(offsetof(TeamMiscRecord, TeamPassRouteCalls) == 127);
static_assert(offsetof(TeamMiscRecord, CoachInstantMessage) == 151);
static_assert(offsetof(TeamMiscRecord, RealWins) == 169);
static_assert(offsetof(TeamMiscRecord, RealLosses) == 170);
static_assert(offsetof(TeamMiscRecord, RealTies) == 171);
static_assert(offsetof(TeamMiscRecord, RealPointsFor) == 172);
static_assert(offsetof(TeamMiscRecord, RealPointsAgainst) == 174);
static_assert(offsetof(TeamMiscRecord, TimeZoneMarker) == 176);
static_assert(offsetof(TeamMiscRecord, TimeZone) == 177);
static_assert(offsetof(TeamMiscRecord, AlsoKnownAsMarker) == 178);
static_assert(offsetof(TeamMiscRecord, AlsoKnownAs) == 179);
static_assert(offsetof(TeamMiscRecord, Unread188) == 188);
static_assert(offsetof(TeamMiscRecord, StreakMarker) == 189);
static_assert(offsetof(TeamMiscRecord, StreakCount) == 190);
static_assert(offsetof(TeamMiscRecord, CityNormalizedMarker) == 192);
static_assert(offsetof(TeamMiscRecord, DisplayOption) == 193);
static_assert(offsetof(TeamMiscRecord, ChallengesMade) == 194);
static_assert(offsetof(TeamMiscRecord, ChallengesWon) == 196);
static_assert(offsetof(TeamMiscRecord, HeaderParkMarker) == 198);
static_assert(offsetof(TeamMiscRecord, PointsByPeriod) == 199);
static_assert(offsetof(TeamMiscRecord, OppPointsByPeriod) == 223);
static_assert(offsetof(TeamMiscRecord, DefenseCallsByKind) == 247);
static_assert(offsetof(TeamMiscRecord, OtherKindDefenseCalls) == 327);
static_assert(offsetof(TeamMiscRecord, Unread331) == 331);
static_assert(offsetof(TeamMiscRecord, BasicBlitzCalls) == 339);
static_assert(offsetof(TeamMiscRecord, RunBlitzCalls) == 343);
static_assert(offsetof(TeamMiscRecord, PassBlitzCalls) == 347);
static_assert(offsetof(TeamMiscRecord, CounterGridA) == 351);
static_assert(offsetof(TeamMiscRecord, CounterGridB) == 411);
static_assert(offsetof(TeamMiscRecord, RunsLeftRight) == 471);
static_assert(offsetof(TeamMiscRecord, BasicDefenseCalls) == 479);
static_assert(offsetof(TeamMiscRecord, RunDefenseCalls) == 483);
static_assert(offsetof(TeamMiscRecord, PassDefenseCalls) == 487);
static_assert(offsetof(TeamMiscRecord, PreventDefenseCalls) == 491);
static_assert(offsetof(TeamMiscRecord, GoalLineDefenseCalls) == 495);
static_assert(offsetof(TeamMiscRecord, Unread499) == 499);
static_assert(offsetof(TeamMiscRecord, CounterPairs) == 503);
static_assert(offsetof(TeamMiscRecord, Unread523) == 523);
static_assert(offsetof(TeamMiscRecord, LeagueCaliberMarker) == 526);
static_assert(offsetof(TeamMiscRecord, LeagueCaliber) == 527);
static_assert(offsetof(TeamMiscRecord, AnthemMarker) == 528);
static_assert(offsetof(TeamMiscRecord, Anthem) == 529);
static_assert(offsetof(TeamMiscRecord, GeneralManagerMarker) == 530);
static_assert(offsetof(TeamMiscRecord, GeneralManagerSettings) == 531);
static_assert(offsetof(TeamMiscRecord, IdentityFixMarker) == 542);
static_assert(offsetof(TeamMiscRecord, ThirdColor) == 543);
static_assert(offsetof(TeamMiscRecord, Unread547) == 547);
static_assert(offsetof(TeamMiscRecord, SeasonYearCopy) == 548);
static_assert(offsetof(TeamMiscRecord, FightSong) == 550);
static_assert(offsetof(TeamMiscRecord, FightSongMarker) == 574);
static_assert(offsetof(TeamMiscRecord, RushFirstDowns) == 575);
static_assert(offsetof(TeamMiscRecord, PassFirstDowns) == 579);
static_assert(offsetof(TeamMiscRecord, PenaltyFirstDowns) == 583);
static_assert(offsetof(TeamMiscRecord, OppRushFirstDowns) == 587);
static_assert(offsetof(TeamMiscRecord, OppPassFirstDowns) == 591);
static_assert(offsetof(TeamMiscRecord, OppPenaltyFirstDowns) == 595);
static_assert(offsetof(TeamMiscRecord, FourthDownsPlayed) == 599);
static_assert(offsetof(TeamMiscRecord, FourthDownsConverted) == 603);
static_assert(offsetof(TeamMiscRecord, OppFourthDownsPlayed) == 607);
static_assert(offsetof(TeamMiscRecord, OppFourthDownsConverted) == 611);
static_assert(offsetof(TeamMiscRecord, RedZoneTrips) == 615);
static_assert(offsetof(TeamMiscRecord, RedZoneTouchdowns) == 617);
static_assert(offsetof(TeamMiscRecord, RedZoneFieldGoals) == 619);
static_assert(offsetof(TeamMiscRecord, RedZoneTripsAllowed) == 621);
static_assert(offsetof(TeamMiscRecord, RedZoneTouchdownsAllowed) == 623);
static_assert(offsetof(TeamMiscRecord, RedZoneFieldGoalsAllowed) == 625);
static_assert(offsetof(TeamMiscRecord, FumblesLost) == 627);
static_assert(offsetof(TeamMiscRecord, OppFumblesLost) == 629);
static_assert(offsetof(TeamMiscRecord, PossessionSeconds) == 631);
static_assert(offsetof(TeamMiscRecord, OppPossessionSeconds) == 647);
static_assert(offsetof(TeamMiscRecord, Unread663) == 663);
static_assert(offsetof(TeamMiscRecord, HomeWins) == 664);
static_assert(offsetof(TeamMiscRecord, HomeLosses) == 665);
static_assert(offsetof(TeamMiscRecord, HomeTies) == 666);
static_assert(offsetof(TeamMiscRecord, DivisionWins) == 667);
static_assert(offsetof(TeamMiscRecord, DivisionLosses) == 668);
static_assert(offsetof(TeamMiscRecord, DivisionTies) == 669);
static_assert(offsetof(TeamMiscRecord, TeamFileFormatMarker) == 670);
static_assert(offsetof(TeamMiscRecord, Unread672) == 672);
static_assert(offsetof(TeamMiscRecord, InternetWins) == 824);
static_assert(offsetof(TeamMiscRecord, InternetLosses) == 825);
static_assert(offsetof(TeamMiscRecord, InternetTies) == 826);
static_assert(offsetof(TeamMiscRecord, ConferenceWins) == 827);
static_assert(offsetof(TeamMiscRecord, ConferenceLosses) == 828);
static_assert(offsetof(TeamMiscRecord, ConferenceTies) == 829);
static_assert(offsetof(TeamMiscRecord, UniformFiles) == 830);
static_assert(offsetof(TeamMiscRecord, HorizontalFieldFiles) == 890);
static_assert(offsetof(TeamMiscRecord, Unread980) == 980);
static_assert(offsetof(TeamMiscRecord, Unread981) == 981);
static_assert(offsetof(TeamMiscRecord, CheckMarker) == 999);
static_assert(IsRecordImage<TeamMiscRecord>);

// ---------------------------------------------------------------------------------------
// CITY: the name of team slot n in record n; blank means a free slot.

struct CityRecord {
  Text<15> CityName;
};
static_assert(sizeof(CityRecord) == 15);
static_assert(offsetof(CityRecord, CityName) == 0);

// ---------------------------------------------------------------------------------------
// FbCoaches: the coach record, 1773 bytes used of 2500.
//
// The coach password is never kept in the clear: a salted hash of it lives in bytes that
// older files leave unread (see data/CoachPassword.h). CoachPassword holds the clear text
// only in files written by older versions; loading converts such a record to the hash and
// blanks the text.

inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordHashBytes = 32;

struct CoachRecord {
  U8 DraftSigningMark;          // cleared when the draft puts a player on the team
  FieldArray<U8, 4, 0> PasswordHashTag;     // "TFPW" when a hashed password is stored
  U8 PasswordHashVersion;
  FieldArray<U8, kPasswordSaltBytes, 0> PasswordSalt;
  FieldArray<U8, kPasswordHashBytes, 0> PasswordHash;
  Reserved<919> Unread54;
  Text<12> CoachPassword;       // older files only: the clear password
  U8 CoachPasswordOn;           // 1 the lock is on, 0 off
  Reserved<387> Unread986;
  Reserved<400> Unread1373;
};
static_assert(sizeof(CoachRecord) == 1773);
static_assert(offsetof(CoachRecord, DraftSigningMark) == 0);
static_assert(offsetof(CoachRecord, PasswordHashTag) == 1);
static_assert(offsetof(CoachRecord, PasswordHashVersion) == 5);
static_assert(offsetof(CoachRecord, PasswordSalt) == 6);
static_assert(offsetof(CoachRecord, PasswordHash) == 22);
static_assert(offsetof(CoachRecord, Unread54) == 54);
static_assert(offsetof(CoachRecord, CoachPassword) == 973);
static_assert(offsetof(CoachRecord, CoachPasswordOn) == 985);
static_assert(offsetof(CoachRecord, Unread986) == 986);
static_assert(offsetof(CoachRecord, Unread1373) == 1373);
static_assert(IsRecordImage<CoachRecord>);

// ---------------------------------------------------------------------------------------
// FbGamePlan: the computer coach's game plan, 6348 bytes used of 10000.

// To-go buckets of the situation grids: 0-1, 2-3, 4-5, 6-8, 9-11, 12-15 and 16+ yards.
inline constexpr int kToGoBuckets = 7;
inline constexpr int kDowns = 4;

// One value per situation: cell (to-go bucket t 1..7, down d 1..4) at (t - 1) * 4 + (d - 1).
struct SituationGrid {
  FieldArray<U8, 28, 0> Cells;

  U8& At(int toGo, int down) { return Cells[Index(toGo, down)]; }
  const U8& At(int toGo, int down) const { return Cells[Index(toGo, down)]; }
  static long Index(int toGo, int down) {
    if (toGo < 1 || toGo > kToGoBuckets) IndexFault(toGo, 1, kToGoBuckets);
    if (down < 1 || down > kDowns) IndexFault(down, 1, kDowns);
    return (toGo - 1) * kDowns + (down - 1);
  }
};
static_assert(sizeof(SituationGrid) == 28);

// K situation grids one after the other, numbered 1..K.
template <std::size_t K>
using SituationGrids = FieldArray<SituationGrid, K, 1>;

// One value per special situation: cell (i 0..7, j 0..10) at i + 8 * j; i is the time
// category (first half ... overtime), j the score category (tied, trailing by 1-3 ...).
struct SpecialSituationGrid {
  FieldArray<U8, 88, 0> Cells;

  U8& At(int i, int j) { return Cells[Index(i, j)]; }
  const U8& At(int i, int j) const { return Cells[Index(i, j)]; }
  static long Index(int i, int j) {
    if (i < 0 || i > 7) IndexFault(i, 0, 7);
    if (j < 0 || j > 10) IndexFault(j, 0, 10);
    return i + 8 * j;
  }
};
static_assert(sizeof(SpecialSituationGrid) == 88);

// The fourth-down table: cell (to-go bucket i 1..7, field zone j 1..7) at (j - 1) * 7 + (i - 1).
struct FourthDownGrid {
  FieldArray<U8, 49, 0> Cells;

  U8& At(int toGo, int zone) { return Cells[Index(toGo, zone)]; }
  const U8& At(int toGo, int zone) const { return Cells[Index(toGo, zone)]; }
  static long Index(int toGo, int zone) {
    if (toGo < 1 || toGo > 7) IndexFault(toGo, 1, 7);
    if (zone < 1 || zone > 7) IndexFault(zone, 1, 7);
    return (zone - 1) * 7 + (toGo - 1);
  }
};
static_assert(sizeof(FourthDownGrid) == 49);

// Rows of the preference-weight groups.
enum RunPreference : int { RunDraw = 1, RunInside = 2, RunOutside = 3, RunTrick = 4 };
enum PassPreference : int { PassScreen = 1, PassShort = 2, PassMedium = 3, PassLong = 4, PassBomb = 5, PassTrick = 6 };

struct GamePlanRecord {
  I16 PlanInitMarker;           // 85 once the lineups were auto-filled on the first load
  U8 PlanSetting2;
  U8 BaseOffenseFormation;      // 1..13
  U8 BaseDefenseFormation;      // 1..16
  Reserved<49> Unread5;
  FourthDownGrid FourthDownTable;
  U8 FourthDownDefaultsMarker;  // 199
  U8 OnsideKickSetting;
  U8 SidelinePuntSetting;
  U8 EndZoneKickReturnSetting;
  U8 BlockPuntsSetting;
  U8 LongFieldGoalSetting;
  U8 DeepPuntReturners;         // 1 or 2
  SituationGrids<5> OffPlatoons;        // offensive formation 1..13 per slot and situation
  SituationGrid OffRunPercent;
  SituationGrids<6> OffRunPrefs;        // RunPreference rows; rows 5 and 6 unused
  SituationGrids<6> OffPassPrefs;       // PassPreference rows
  FieldArray<U8, 11, 0> OffFieldPositionAdjust;
  SpecialSituationGrid OffSpecialAdjust;
  SpecialSituationGrid OffSpecialPlatoon;  // formation override, 0 = none
  U8 DefaultTwoBackSet;         // 0 "Pro Set", 1 "I Formation"
  SituationGrid ShotgunSetting;
  SituationGrid PlayActionSetting;
  SituationGrid RunCounterSetting;
  SituationGrid RunWeakSetting;
  SituationGrid ReservedOffenseGrid;
  SituationGrid ExtraPassBlockersSetting;
  SituationGrid OtherTwoBackSetting;
  SituationGrid PistolSetting;
  SituationGrid HardCountSetting;
  SituationGrid QbOptionSetting;
  U8 OtherTwoBackDefaultsMarker;  // 99
  SituationGrids<5> DefCallPrefs;       // Basic, Run, Pass, Prevent, Goal Line
  SituationGrids<5> DefPlatoons;        // defensive formation 1..16 per slot and situation
  FieldArray<U8, 11, 0> DefFieldPositionAdjust;
  SpecialSituationGrid DefSpecialAdjust;
  SpecialSituationGrid DefSpecialPlatoon;
  SituationGrid Blitz1Setting;
  SituationGrid Blitz2Setting;
  SituationGrid Blitz3Setting;
  SituationGrid Blitz4PlusSetting;
  SituationGrid DbBlitzSetting;
  SituationGrid KeyRunnersSetting;
  SituationGrid DoubleReceiverSetting;
  SituationGrid DoubleTwoReceiversSetting;
  SituationGrid VaryCoverDepthSetting;
  SituationGrid ManCoverageSetting;
  SituationGrid LineSlantSetting;
  SituationGrid AggressiveSetting;
  SituationGrid ConservativeSetting;
  SituationGrid SwapCornersSetting;
  Reserved<6> Unread1942;
  U8 GoalLineInside;
  U8 TeamFontMarker;            // 99: team font defaulted
  Text<20> TeamFontName;
  U8 TeamNumberStamp;           // the team number, set whenever the plan is saved for a team
  Reserved<2> Unread1971;
  FieldArray<Text<30>, 3, 1> VerticalFieldFiles;  // dry, rain, snow
  U8 PlanSetting2063;
  U8 DirectSnapOffense;
  U8 PlanSetting2065;
  U8 PlanSetting2066;
  FieldArray<U8, 16, 1> FreeSafetySlots;  // per defensive formation 1..16
  U8 FreeSafetyDefaultsMarker;  // 123
  U8 FormationNumberingMarker;  // 123 current numbering, 55 intermediate, other the oldest
  Text<1> PlanLetterSetting;
  U8 PlanSetting2086;
  U8 PlayoffUsageMarker;        // 99 in a playoff league; the load keeps 77 college, 99 other teams
  U8 LegacyBackfieldFlag;
  SituationGrid QbSpySetting;
  SituationGrid RunVsThreeBackSetting;
  U8 QuickDefenseDefaultsMarker;  // 15
  FieldArray<Text<25>, 20, 1> QuickDefenseNames;
  FieldArray<U8, 20, 1> QuickDefenseFormation;
  FieldArray<U8, 20, 1> QuickDefenseKeyRunner;
  FieldArray<U8, 20, 1> QuickDefenseDoubleOne;
  FieldArray<U8, 20, 1> QuickDefenseDoubleTwo;
  FieldArray<U8, 180, 0> QuickDefenseBlitzers;  // see QuickDefenseBlitzer()
  FieldArray<U8, 20, 1> QuickDefenseCoverage;
  FieldArray<U8, 20, 1> QuickDefenseRunSupport;
  FieldArray<U8, 20, 1> QuickDefenseLine;
  U8 ReceiverTuningMarker;      // 99
  I16 NextGameOffenseAdjust;    // 0..10, 5 no change
  I16 NextGameDefenseAdjust;
  U8 NextGameDefaultsMarker;    // 22
  // The 75-player layout of the per-player arrays (carried into the 100-player arrays once).
  FieldArray<U8, 75, 1> OldGamesMissed;
  U8 DefSpecialFixMarker;       // 33
  U8 PlanProgrammedMarker;      // 177; 0 has the plan programmed again at the next load
  FieldArray<I16, 76, 0> OldRushAttempts;
  FieldArray<U8, 76, 0> OldReceptions;
  FieldArray<I16, 76, 0> OldPassAttempts;
  FieldArray<U8, 76, 0> OldKickReturns;
  FieldArray<U8, 76, 0> OldPuntReturns;
  FieldArray<U8, 76, 0> OldPunts;
  FieldArray<U8, 76, 0> OldFieldGoalAttempts;
  U8 HistoricalRebuildMarker;   // 123: historical sides and depth charts rebuilt
  U8 PlanSetting3734;
  FieldArray<U8, 13, 1> FormationOverrides;  // defensive answer to offensive formation k
  U8 SwapDefaultsMarker;        // 99
  SituationGrid SwapEndsSetting;
  SituationGrid SwapOutsideLinebackersSetting;
  U8 CornerMatch;               // 0 by rating, 1 by left and right
  U8 SpecialPlatoonFixMarker;   // 99
  U8 RunPercentRescaleMarker;   // 66
  U8 UniformPicturesMarker;     // 33
  Text<30> RoadUniformFile;
  Text<30> HomeUniformFile;
  U8 CoachPhotoMarker;          // 33
  Text<30> CoachPhotoFile;
  U8 FormationChoicesMarker;    // 123
  FieldArray<U8, 21, 0> OffFormationBase;  // flex offensive formation k (1..3) at entry k
  FieldArray<U8, 21, 0> DefFormationBase;  // flex defensive formation k (1..2) at entry k
  U8 RotateFlexOffenses;
  U8 RotateFlexDefense;
  U8 PlanSetting3945;
  U8 PlanEditionMark;           // 222, or 179 for seasons up to 1959
  U8 CoverTeDefaultsMarker;     // 99
  U8 CoverTeWithCbRatingMin;    // 0..10
  U8 CoverTeWithCbAverageMin;   // 0..20
  U8 ShortYardageWeightsMarker;  // 99
  U8 RankCoverMarker;           // 99
  U8 RankCover;                 // 0..4
  U8 OverrideToHumanMarker;     // 177
  U8 ApplyOverrideToHuman;
  U8 OverrideCellsFixMarker;    // 99
  U8 PersonnelCheckMarker;      // 99
  U8 HumanShotgunMarker;        // 99
  SituationGrid HumanShotgunFlags;
  U8 PersonnelFrontMarker;      // 99
  U8 FormationOverridesMarker;  // 22, or 123 for seasons before 1960
  U8 LockShotgunMarker;         // 99
  U8 LockShotgun;
  I16 StadiumPicturesSeasonYear;
  U8 CollegeUsageMarker;        // 99
  U8 PerPlayerArraysMarker;     // 99: the 75-player arrays carried over
  // A playoff league's regular-season figures per player, carried over from the season.
  FieldArray<U8, 100, 1> RegularSeasonGamesMissed;
  FieldArray<I16, 101, 0> CarriedRushAttempts;
  FieldArray<U8, 101, 0> CarriedReceptions;
  FieldArray<I16, 101, 0> CarriedPassAttempts;
  FieldArray<U8, 101, 0> RegularSeasonKickReturns;
  FieldArray<U8, 101, 0> CarriedPuntReturns;
  FieldArray<U8, 101, 0> CarriedPunts;
  FieldArray<U8, 101, 0> CarriedFieldGoalAttempts;
  I16 CoachExportEdition;       // written by the coach exporter
  U8 ComputerGmMarker;          // 199
  U8 ComputerGmFlag;
  U8 TrickRunRescaleMarker;     // 199
  U8 StartingQbChartMarker;     // 99
  FieldArray<U8, 20, 1> StartingQbChart;  // player slot per game 1..20
  U8 GreenBayParkMarker;        // 199
  U8 FullHouseMarker;           // 99
  U8 FullHouseBackfield;        // 0 T, 1 wishbone, 2 single wing, 3 Notre Dame box
  U8 DefenseSlotFixMarker;      // 99
  U8 ShotgunUpgradeMarker;      // 99
  U8 PuntOnEarlyDownsMarker;    // 99
  U8 PuntOnEarlyDownsSetting;   // 0..2
  U8 MiddleGuardMarker;         // 99
  U8 MiddleGuardOption;         // the third lineman of a five-man line plays middle guard
  U8 StartingQbsSetMarker;      // 99
  U8 StartingQbsSet;            // use the starting-quarterback chart
  U8 UseGameDayListMarker;      // 123
  U8 UseGameDayList;
  U8 OffenseProgrammedMark;     // 99: third-and-long pass weights rebalanced
  U8 NoHashmarkPicturesMarker;  // 133
  U8 FormationFiveOverrideMarker;  // 99
  U8 TeamFontSwitchMarker;      // 99
  U8 UseTeamFontForIcons;
  U8 DefenseWeightUpgradeMarker;  // 8
  Reserved<1300> Unread5048;

  // Quick defence qd (1..20), blitz-list row (1..9).
  U8& QuickDefenseBlitzer(int row, int quickDefense) { return QuickDefenseBlitzers[BlitzerIndex(row, quickDefense)]; }
  const U8& QuickDefenseBlitzer(int row, int quickDefense) const {
    return QuickDefenseBlitzers[BlitzerIndex(row, quickDefense)];
  }
  static long BlitzerIndex(int row, int quickDefense) {
    if (row < 1 || row > 9) IndexFault(row, 1, 9);
    if (quickDefense < 1 || quickDefense > 20) IndexFault(quickDefense, 1, 20);
    return (row - 1) * 20 + (quickDefense - 1);
  }
};
static_assert(sizeof(GamePlanRecord) == 6348);
static_assert(offsetof(GamePlanRecord, PlanInitMarker) == 0);
static_assert(offsetof(GamePlanRecord, PlanSetting2) == 2);
static_assert(offsetof(GamePlanRecord, BaseOffenseFormation) == 3);
static_assert(offsetof(GamePlanRecord, BaseDefenseFormation) == 4);
static_assert(offsetof(GamePlanRecord, Unread5) == 5);
static_assert(offsetof(GamePlanRecord, FourthDownTable) == 54);
static_assert(offsetof(GamePlanRecord, FourthDownDefaultsMarker) == 103);
static_assert(offsetof(GamePlanRecord, OnsideKickSetting) == 104);
static_assert(offsetof(GamePlanRecord, SidelinePuntSetting) == 105);
static_assert(offsetof(GamePlanRecord, EndZoneKickReturnSetting) == 106);
static_assert(offsetof(GamePlanRecord, BlockPuntsSetting) == 107);
static_assert(offsetof(GamePlanRecord, LongFieldGoalSetting) == 108);
static_assert(offsetof(GamePlanRecord, DeepPuntReturners) == 109);
static_assert(offsetof(GamePlanRecord, OffPlatoons) == 110);
static_assert(offsetof(GamePlanRecord, OffRunPercent) == 250);
static_assert(offsetof(GamePlanRecord, OffRunPrefs) == 278);
static_assert(offsetof(GamePlanRecord, OffPassPrefs) == 446);
static_assert(offsetof(GamePlanRecord, OffFieldPositionAdjust) == 614);
static_assert(offsetof(GamePlanRecord, OffSpecialAdjust) == 625);
static_assert(offsetof(GamePlanRecord, OffSpecialPlatoon) == 713);
static_assert(offsetof(GamePlanRecord, DefaultTwoBackSet) == 801);
static_assert(offsetof(GamePlanRecord, ShotgunSetting) == 802);
static_assert(offsetof(GamePlanRecord, PlayActionSetting) == 830);
static_assert(offsetof(GamePlanRecord, RunCounterSetting) == 858);
static_assert(offsetof(GamePlanRecord, RunWeakSetting) == 886);
static_assert(offsetof(GamePlanRecord, ReservedOffenseGrid) == 914);
static_assert(offsetof(GamePlanRecord, ExtraPassBlockersSetting) == 942);
static_assert(offsetof(GamePlanRecord, OtherTwoBackSetting) == 970);
static_assert(offsetof(GamePlanRecord, PistolSetting) == 998);
static_assert(offsetof(GamePlanRecord, HardCountSetting) == 1026);
static_assert(offsetof(GamePlanRecord, QbOptionSetting) == 1054);
static_assert(offsetof(GamePlanRecord, OtherTwoBackDefaultsMarker) == 1082);
static_assert(offsetof(GamePlanRecord, DefCallPrefs) == 1083);
static_assert(offsetof(GamePlanRecord, DefPlatoons) == 1223);
static_assert(offsetof(GamePlanRecord, DefFieldPositionAdjust) == 1363);
static_assert(offsetof(GamePlanRecord, DefSpecialAdjust) == 1374);
static_assert(offsetof(GamePlanRecord, DefSpecialPlatoon) == 1462);
static_assert(offsetof(GamePlanRecord, Blitz1Setting) == 1550);
static_assert(offsetof(GamePlanRecord, Blitz2Setting) == 1578);
static_assert(offsetof(GamePlanRecord, Blitz3Setting) == 1606);
static_assert(offsetof(GamePlanRecord, Blitz4PlusSetting) == 1634);
static_assert(offsetof(GamePlanRecord, DbBlitzSetting) == 1662);
static_assert(offsetof(GamePlanRecord, KeyRunnersSetting) == 1690);
static_assert(offsetof(GamePlanRecord, DoubleReceiverSetting) == 1718);
static_assert(offsetof(GamePlanRecord, DoubleTwoReceiversSetting) == 1746);
static_assert(offsetof(GamePlanRecord, VaryCoverDepthSetting) == 1774);
static_assert(offsetof(GamePlanRecord, ManCoverageSetting) == 1802);
static_assert(offsetof(GamePlanRecord, LineSlantSetting) == 1830);
static_assert(offsetof(GamePlanRecord, AggressiveSetting) == 1858);
static_assert(offsetof(GamePlanRecord, ConservativeSetting) == 1886);
static_assert(offsetof(GamePlanRecord, SwapCornersSetting) == 1914);
static_assert(offsetof(GamePlanRecord, Unread1942) == 1942);
static_assert(offsetof(GamePlanRecord, GoalLineInside) == 1948);
static_assert(offsetof(GamePlanRecord, TeamFontMarker) == 1949);
static_assert(offsetof(GamePlanRecord, TeamFontName) == 1950);
static_assert(offsetof(GamePlanRecord, TeamNumberStamp) == 1970);
static_assert(offsetof(GamePlanRecord, Unread1971) == 1971);
static_assert(offsetof(GamePlanRecord, VerticalFieldFiles) == 1973);
static_assert(offsetof(GamePlanRecord, PlanSetting2063) == 2063);
static_assert(offsetof(GamePlanRecord, DirectSnapOffense) == 2064);
static_assert(offsetof(GamePlanRecord, PlanSetting2065) == 2065);
static_assert(offsetof(GamePlanRecord, PlanSetting2066) == 2066);
static_assert(offsetof(GamePlanRecord, FreeSafetySlots) == 2067);
static_assert(offsetof(GamePlanRecord, FreeSafetyDefaultsMarker) == 2083);
static_assert(offsetof(GamePlanRecord, FormationNumberingMarker) == 2084);
static_assert(offsetof(GamePlanRecord, PlanLetterSetting) == 2085);
static_assert(offsetof(GamePlanRecord, PlanSetting2086) == 2086);
static_assert(offsetof(GamePlanRecord, PlayoffUsageMarker) == 2087);
static_assert(offsetof(GamePlanRecord, LegacyBackfieldFlag) == 2088);
static_assert(offsetof(GamePlanRecord, QbSpySetting) == 2089);
static_assert(offsetof(GamePlanRecord, RunVsThreeBackSetting) == 2117);
static_assert(offsetof(GamePlanRecord, QuickDefenseDefaultsMarker) == 2145);
static_assert(offsetof(GamePlanRecord, QuickDefenseNames) == 2146);
static_assert(offsetof(GamePlanRecord, QuickDefenseFormation) == 2646);
static_assert(offsetof(GamePlanRecord, QuickDefenseKeyRunner) == 2666);
static_assert(offsetof(GamePlanRecord, QuickDefenseDoubleOne) == 2686);
static_assert(offsetof(GamePlanRecord, QuickDefenseDoubleTwo) == 2706);
static_assert(offsetof(GamePlanRecord, QuickDefenseBlitzers) == 2726);
static_assert(offsetof(GamePlanRecord, QuickDefenseCoverage) == 2906);
static_assert(offsetof(GamePlanRecord, QuickDefenseRunSupport) == 2926);
static_assert(offsetof(GamePlanRecord, QuickDefenseLine) == 2946);
static_assert(offsetof(GamePlanRecord, ReceiverTuningMarker) == 2966);
static_assert(offsetof(GamePlanRecord, NextGameOffenseAdjust) == 2967);
static_assert(offsetof(GamePlanRecord, NextGameDefenseAdjust) == 2969);
static_assert(offsetof(GamePlanRecord, NextGameDefaultsMarker) == 2971);
static_assert(offsetof(GamePlanRecord, OldGamesMissed) == 2972);
static_assert(offsetof(GamePlanRecord, DefSpecialFixMarker) == 3047);
static_assert(offsetof(GamePlanRecord, PlanProgrammedMarker) == 3048);
static_assert(offsetof(GamePlanRecord, OldRushAttempts) == 3049);
static_assert(offsetof(GamePlanRecord, OldReceptions) == 3201);
static_assert(offsetof(GamePlanRecord, OldPassAttempts) == 3277);
static_assert(offsetof(GamePlanRecord, OldKickReturns) == 3429);
static_assert(offsetof(GamePlanRecord, OldPuntReturns) == 3505);
static_assert(offsetof(GamePlanRecord, OldPunts) == 3581);
static_assert(offsetof(GamePlanRecord, OldFieldGoalAttempts) == 3657);
static_assert(offsetof(GamePlanRecord, HistoricalRebuildMarker) == 3733);
static_assert(offsetof(GamePlanRecord, PlanSetting3734) == 3734);
static_assert(offsetof(GamePlanRecord, FormationOverrides) == 3735);
static_assert(offsetof(GamePlanRecord, SwapDefaultsMarker) == 3748);
static_assert(offsetof(GamePlanRecord, SwapEndsSetting) == 3749);
static_assert(offsetof(GamePlanRecord, SwapOutsideLinebackersSetting) == 3777);
static_assert(offsetof(GamePlanRecord, CornerMatch) == 3805);
static_assert(offsetof(GamePlanRecord, SpecialPlatoonFixMarker) == 3806);
static_assert(offsetof(GamePlanRecord, RunPercentRescaleMarker) == 3807);
static_assert(offsetof(GamePlanRecord, UniformPicturesMarker) == 3808);
static_assert(offsetof(GamePlanRecord, RoadUniformFile) == 3809);
static_assert(offsetof(GamePlanRecord, HomeUniformFile) == 3839);
static_assert(offsetof(GamePlanRecord, CoachPhotoMarker) == 3869);
static_assert(offsetof(GamePlanRecord, CoachPhotoFile) == 3870);
static_assert(offsetof(GamePlanRecord, FormationChoicesMarker) == 3900);
static_assert(offsetof(GamePlanRecord, OffFormationBase) == 3901);
static_assert(offsetof(GamePlanRecord, DefFormationBase) == 3922);
static_assert(offsetof(GamePlanRecord, RotateFlexOffenses) == 3943);
static_assert(offsetof(GamePlanRecord, RotateFlexDefense) == 3944);
static_assert(offsetof(GamePlanRecord, PlanSetting3945) == 3945);
static_assert(offsetof(GamePlanRecord, PlanEditionMark) == 3946);
static_assert(offsetof(GamePlanRecord, CoverTeDefaultsMarker) == 3947);
static_assert(offsetof(GamePlanRecord, CoverTeWithCbRatingMin) == 3948);
static_assert(offsetof(GamePlanRecord, CoverTeWithCbAverageMin) == 3949);
static_assert(offsetof(GamePlanRecord, ShortYardageWeightsMarker) == 3950);
static_assert(offsetof(GamePlanRecord, RankCoverMarker) == 3951);
static_assert(offsetof(GamePlanRecord, RankCover) == 3952);
static_assert(offsetof(GamePlanRecord, OverrideToHumanMarker) == 3953);
static_assert(offsetof(GamePlanRecord, ApplyOverrideToHuman) == 3954);
static_assert(offsetof(GamePlanRecord, OverrideCellsFixMarker) == 3955);
static_assert(offsetof(GamePlanRecord, PersonnelCheckMarker) == 3956);
static_assert(offsetof(GamePlanRecord, HumanShotgunMarker) == 3957);
static_assert(offsetof(GamePlanRecord, HumanShotgunFlags) == 3958);
static_assert(offsetof(GamePlanRecord, PersonnelFrontMarker) == 3986);
static_assert(offsetof(GamePlanRecord, FormationOverridesMarker) == 3987);
static_assert(offsetof(GamePlanRecord, LockShotgunMarker) == 3988);
static_assert(offsetof(GamePlanRecord, LockShotgun) == 3989);
static_assert(offsetof(GamePlanRecord, StadiumPicturesSeasonYear) == 3990);
static_assert(offsetof(GamePlanRecord, CollegeUsageMarker) == 3992);
static_assert(offsetof(GamePlanRecord, PerPlayerArraysMarker) == 3993);
static_assert(offsetof(GamePlanRecord, RegularSeasonGamesMissed) == 3994);
static_assert(offsetof(GamePlanRecord, CarriedRushAttempts) == 4094);
static_assert(offsetof(GamePlanRecord, CarriedReceptions) == 4296);
static_assert(offsetof(GamePlanRecord, CarriedPassAttempts) == 4397);
static_assert(offsetof(GamePlanRecord, RegularSeasonKickReturns) == 4599);
static_assert(offsetof(GamePlanRecord, CarriedPuntReturns) == 4700);
static_assert(offsetof(GamePlanRecord, CarriedPunts) == 4801);
static_assert(offsetof(GamePlanRecord, CarriedFieldGoalAttempts) == 4902);
static_assert(offsetof(GamePlanRecord, CoachExportEdition) == 5003);
static_assert(offsetof(GamePlanRecord, ComputerGmMarker) == 5005);
static_assert(offsetof(GamePlanRecord, ComputerGmFlag) == 5006);
static_assert(offsetof(GamePlanRecord, TrickRunRescaleMarker) == 5007);
static_assert(offsetof(GamePlanRecord, StartingQbChartMarker) == 5008);
static_assert(offsetof(GamePlanRecord, StartingQbChart) == 5009);
static_assert(offsetof(GamePlanRecord, GreenBayParkMarker) == 5029);
static_assert(offsetof(GamePlanRecord, FullHouseMarker) == 5030);
static_assert(offsetof(GamePlanRecord, FullHouseBackfield) == 5031);
static_assert(offsetof(GamePlanRecord, DefenseSlotFixMarker) == 5032);
static_assert(offsetof(GamePlanRecord, ShotgunUpgradeMarker) == 5033);
static_assert(offsetof(GamePlanRecord, PuntOnEarlyDownsMarker) == 5034);
static_assert(offsetof(GamePlanRecord, PuntOnEarlyDownsSetting) == 5035);
static_assert(offsetof(GamePlanRecord, MiddleGuardMarker) == 5036);
static_assert(offsetof(GamePlanRecord, MiddleGuardOption) == 5037);
static_assert(offsetof(GamePlanRecord, StartingQbsSetMarker) == 5038);
static_assert(offsetof(GamePlanRecord, StartingQbsSet) == 5039);
static_assert(offsetof(GamePlanRecord, UseGameDayListMarker) == 5040);
static_assert(offsetof(GamePlanRecord, UseGameDayList) == 5041);
static_assert(offsetof(GamePlanRecord, OffenseProgrammedMark) == 5042);
static_assert(offsetof(GamePlanRecord, NoHashmarkPicturesMarker) == 5043);
static_assert(offsetof(GamePlanRecord, FormationFiveOverrideMarker) == 5044);
static_assert(offsetof(GamePlanRecord, TeamFontSwitchMarker) == 5045);
static_assert(offsetof(GamePlanRecord, UseTeamFontForIcons) == 5046);
static_assert(offsetof(GamePlanRecord, DefenseWeightUpgradeMarker) == 5047);
static_assert(offsetof(GamePlanRecord, Unread5048) == 5048);
static_assert(IsRecordImage<GamePlanRecord>);

// ---------------------------------------------------------------------------------------
// FbScoutOffense / FbScoutDefense: the play-call history, 3000 entries of 10 bytes.
//
// An entry copies one entry of a game's play-call log. An entry whose Down is 0 or above 4
// is the first free one; the entries before it are in order of play. The call codes (bytes
// 4..9) are the log's: for the offence the play kind, pass pattern, run direction and
// blow-out flag; for the defence the call group, coverage, blitzers, key or double, style
// and blow-out flag.

struct ScoutingEntry {
  U8 Down;                      // 1..4
  U8 ToGoBucket;                // 1..5: 0-1, 2-4, 5-8, 9-11, 12+ yards
  U8 FieldZone;                 // 1 beyond the opponents' 29, 2 from 29 to 10, 3 inside the 10
  U8 EntryFormation;
  FieldArray<U8, 6, 4> CallCodes;  // numbered by their byte in the entry, 4..9

  bool IsFree() const { return Down == 0 || Down > 4; }
};
static_assert(sizeof(ScoutingEntry) == 10);
static_assert(offsetof(ScoutingEntry, Down) == 0);
static_assert(offsetof(ScoutingEntry, ToGoBucket) == 1);
static_assert(offsetof(ScoutingEntry, FieldZone) == 2);
static_assert(offsetof(ScoutingEntry, EntryFormation) == 3);
static_assert(offsetof(ScoutingEntry, CallCodes) == 4);

inline constexpr int kScoutingEntries = 3000;

struct OffenseScoutingRecord {
  FieldArray<ScoutingEntry, kScoutingEntries, 1> Entries;
};
static_assert(sizeof(OffenseScoutingRecord) == 30000);
static_assert(IsRecordImage<OffenseScoutingRecord>);

struct DefenseScoutingRecord {
  FieldArray<ScoutingEntry, kScoutingEntries, 1> Entries;
};
static_assert(sizeof(DefenseScoutingRecord) == 30000);
static_assert(IsRecordImage<DefenseScoutingRecord>);

}  // namespace tf
