#include "data/Rules.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/DamagedFiles.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "support/Cp1252.h"
#include "support/Fault.h"
#include "support/Markers.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextCase.h"

namespace tf {
namespace {

using RulesStep = MarkerStep<LeagueRulesRecord, World>;
using R = LeagueRulesRecord;

bool IsCollege(const R& r) { return r.LeagueType.Get() == "C"; }
int Year(const R& r) { return r.SeasonYear; }

// Whether the league's name is its folder's name kept as the disk names it (UTF-8, in either
// case), with a letter outside ASCII.
bool IsFolderNameInUtf8(const std::string& name, const std::string& folderName) {
  const std::string trimmed = Trim(name);
  const bool outsideAscii = std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return outsideAscii && UpperUtf8(trimmed) == UpperUtf8(folderName);
}

bool CodePageHolds(const std::string& utf8) { return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8; }

// The name upper-cased in its own encoding: the file's code page, or the folder's name kept in
// UTF-8 (read back into the code page where it can be).
std::string UpperLeagueName(const std::string& name, const std::string& folderName) {
  if (!IsFolderNameInUtf8(name, folderName)) return UCase(name);
  return CodePageHolds(name) ? UCase(Utf8ToCp1252(name)) : UpperUtf8(name);
}

// The season year of the team loaded in game side 1.
int SideOneSeasonYear(const World& w) { return w.sides[1].SideTeamHeader.SeasonYear; }

// Loads the team of slot 1 into side 1 with the program's team loader.
void LoadSlotOneTeamIntoSideOne(World& w) {
  if (w.services.TeamLoader == nullptr) Fault("no team loader is installed");
  w.scratch.TeamNumber = 1;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = 1;
  w.services.TeamLoader(w);
}

double PhotoHeightFactorFor(int photoHeightToWidth) {
  switch (photoHeightToWidth) {
    case 1:
    case 4: return 1.4;
    case 2: return 1.0;
    case 3: return 1.25;
    case 5: return 1.5;
    case 6: return 1 / 1.4;
    default: return 1.1;  // 0, and any value outside the list
  }
}

struct RosterLimitRow {
  int First, Last, Limit;
};

// Players allowed to dress for a game, by season (the league's history of roster limits).
constexpr RosterLimitRow kRosterLimits[] = {
    {1921, 1923, 16}, {1924, 1924, 18}, {1925, 1925, 16}, {1926, 1929, 18}, {1930, 1930, 20},
    {1931, 1931, 22}, {1932, 1932, 20}, {1933, 1934, 25}, {1935, 1935, 24}, {1936, 1937, 25},
    {1938, 1939, 28}, {1940, 1942, 33}, {1943, 1944, 28}, {1945, 1946, 33}, {1947, 1948, 35},
    {1949, 1949, 32}, {1950, 1954, 33}, {1955, 1958, 35}, {1959, 1959, 36}, {1960, 1960, 38},
    {1961, 1962, 36}, {1963, 1963, 37}, {1964, 1973, 40}, {1974, 1974, 47}, {1975, 1977, 40},
    {1978, 1983, 45}, {1984, 1984, 49}, {1985, 2010, 45}, {2011, 2019, 46},
};

constexpr int kNoRosterLimitEntry = 14;

int GameDayRosterLimitFor(int year) {
  if (year < 1921) return 18;
  for (const RosterLimitRow& row : kRosterLimits) {
    if (year >= row.First && year <= row.Last) return row.Limit;
  }
  return 47;
}

// Overtime in the playoffs: sudden death, then the 2010 rule, then the 2022 rule.
int PlayoffOvertimeRuleFor(int year) {
  if (year >= 2022) return 3;
  if (year >= 2010) return 2;
  return 1;
}

// Where a missed field goal leaves the ball: the 20, the kick spot or the line of scrimmage.
const char* FieldGoalMissLineFor(int year) {
  if (year >= 1973 && year <= 1994) return "LINE";
  return year > 1971 ? "LINE+7" : "20";
}

void ThinFormationsByEra(R& r, World& w) {
  const int year = SideOneSeasonYear(w);
  int maxReceivers = 0, maxBacks = 0;
  if (year >= 1900 && year <= 1969) {
    maxReceivers = 2;
    maxBacks = 4;
  } else if (year >= 1970 && year <= 1979) {
    maxReceivers = 3;
    maxBacks = 5;
  } else if (year >= 1980 && year <= 1989) {
    maxReceivers = 4;
    maxBacks = 6;
  }
  const FormationTables& f = w.program.Formations;
  for (int k = 1; k <= 13; ++k) {
    r.EligibleOffFormations[k] = (maxReceivers == 0 || f.FormationWideReceivers[k] <= maxReceivers) ? 1 : 0;
  }
  for (int k = 1; k <= 16; ++k) {
    r.EligibleDefFormations[k] = (maxBacks == 0 || f.FormationDefensiveBacks[k] <= maxBacks) ? 1 : 0;
  }
  for (long b : {550, 551, 553, 554, 555}) r.FormationRuleBytes[b] = 1;
}

void ClearUsageExemptions(R& r) {
  r.SeasonUsagePassing = 0;
  r.SeasonUsageRushing = 0;
  r.SeasonUsageReceiving = 0;
  r.SeasonUsageFieldGoals = 0;
  r.SeasonUsagePunting = 0;
  r.SeasonUsageKickReturns = 0;
  r.SeasonUsagePuntReturns = 0;
  r.GameUsagePassing = 0;
  r.GameUsageRushing = 0;
  r.GameUsageReceiving = 0;
}

// Every step of the load after the record is read, in order.
constexpr RulesStep kRulesSteps[] = {
    // Rules of later editions.
    {910, 99, [](R& r, World&) { r.ZipNameWithDate = 1; }},
    {895, 99, [](R& r, World&) { r.CarryUsageToPlayoffs = 1; }},
    {900, 233,
     [](R& r, World&) {
       r.ExemptQbsFromMultiGameInjuries = 0;
       r.AllowInjuryExemptPlayers = 0;
       r.AllowInGameInjuryClearing = 0;
       r.AllowInGameActiveChanges = 0;
     }},
    {914, 99, [](R& r, World&) { r.PhotoHeightToWidth = Year(r) <= 1990 ? 1 : 0; }},
    {kEveryLoad, 0, [](R& r, World& w) { w.league.PhotoHeightFactor = PhotoHeightFactorFor(r.PhotoHeightToWidth); }},
    {917, 99, [](R& r, World&) { r.AutoSalary = 1; }},
    {906, 99, [](R& r, World&) { r.HashmarkRules = 1; }},
    {893, 99, [](R& r, World&) { r.OutOfPositionPenalty = 0; }},
    {831, 99, [](R& r, World&) { r.AudibleTimer = 1; }},
    {827, 99, [](R& r, World&) { r.KickerPunterUsage = 0; }},
    {833, 99, [](R& r, World&) { r.Kickoff4thAnd15Option = 0; }},
    {891, 99, [](R& r, World&) { r.HideRealStats = 0; }},
    {840, 111, [](R& r, World&) { r.LeagueLogoFile = "LeagueLogo.jpg"; }},
    {823, 99,
     [](R& r, World&) {
       r.AllowChalkboard = 0;
       r.AllowSoundEffects = 0;
       r.AllowNarratorFullPbp = 0;
     }},
    {829, 99, [](R& r, World&) { r.AllowNarratorSynopsis = 0; }},
    {821, 199, [](R& r, World&) { r.SalaryValueDisplay = 0; }},
    {812, 199,
     [](R& r, World&) {
       r.DraftMinAge = 0;
       r.DraftMaxAge = 99;
       r.DraftMinYear = 0;
       r.DraftMaxYear = 9999;
     }},
    {810, 99, [](R& r, World&) { r.OvertimeMinutes = (!IsCollege(r) && Year(r) > 2016) ? 10 : 15; }},
    {790, 99, [](R& r, World&) { for (auto& choice : r.CompareDivisionChoices) choice = 255; }},
    {788, 99, [](R& r, World&) { r.STCoverageOption = (!IsCollege(r) && Year(r) > 2015) ? 1 : 0; }},
    {kEveryLoad, 0, [](R& r, World&) { if (Year(r) < 2016 || IsCollege(r)) r.STCoverageOption = 0; }},
    {558, 33,
     [](R& r, World&) {
       r.LimitGamesMissed = 1;
       r.InjuryRate = 2;
       r.PostGameInjuries = 1;
       r.PreGameInjuries = 1;
       r.MultiGameInjuries = 1;
       r.PartialGameInjuries = 1;
       r.OverusedInjuryProne = 1;
       r.MaxPartialInjuredPerTeam = 0;
       r.MaxCurrentInjuredPerRoster = 0;
       r.GameFatigueMeter = 1;
     }},
    {557, 33, [](R& r, World&) { r.KickoffTouchbackLine = Year(r) > 2015 ? 1 : 0; }},
    {517, 111, [](R& r, World&) { r.StandingsScrollPos = 0; }},
    {514, 33, [](R& r, World&) { r.XpKickLine = (!IsCollege(r) && Year(r) > 2014) ? 1 : 0; }},

    // The league's name, upper-cased whole.
    {kEveryLoad, 0,
     [](R& r, World& w) {
       const std::string name = UpperLeagueName(r.LeagueName.Get(), LastComponent(w.program.LeagueFolder));
       r.LeagueName = name;
       if (name == "NATIONAL FOOTBALL LEAGUE") r.LeagueName = fmt::format("{}", SideOneSeasonYear(w));
     }},

    // Formations allowed by era.
    {518, 99, [](R& r, World& w) { ThinFormationsByEra(r, w); }},

    // A season year out of range makes a new league of the last season.
    {kEveryLoad, 0,
     [](R& r, World& w) {
       if (Year(r) < 1900 || Year(r) > 2100) {
         r.SeasonYear = w.program.EditionYear - 1;
         r.RegularSeasonGames = 16;
         r.FieldGoalMissLine = "LINE+7";
         r.GoalpostLocation = "ENDLINE";
         r.KickoffLine = 30;
         r.HomeFieldAdvantage = 1;
         r.TenMinuteTicker = "N";
       }
       const std::string type = r.LeagueType.Get();
       if (type != "P" && type != "C" && type != "D") r.LeagueType = "P";
     }},

    // Goalposts by era: on the goal line up to 1926, on the end line from 1927 to 1932.
    {905, 199,
     [](R& r, World&) {
       if (!IsCollege(r) && Year(r) < 1933) r.GoalpostLocation = Year(r) <= 1926 ? "GOALLINE" : "ENDLINE";
     }},

    {133, 177,
     [](R& r, World& w) {
       r.PenaltyFrequency = 10;
       SetRulesForSeasonYear(w);
     }},
    {kEveryLoad, 0, [](R&, World& w) { if (w.league.RulesReferenceYear < 1920) w.league.RulesReferenceYear = 2016; }},
    {570, 55,
     [](R& r, World&) {
       for (long team = 1; team <= 199; ++team) r.PauseTeams[team] = 255;
       r.KeyPlayPauseTime = 0;
       r.BlowoutSkipPause = 1;
       r.PauseRushingPlays = 0;
       r.PausePassingPlays = 0;
       r.PauseOffensiveTDs = 0;
       r.PauseKickReturn = 0;
       r.PausePuntReturn = 0;
       r.PauseFieldGoal = 0;
       r.PauseInjury = 0;
       r.PauseTurnovers = 0;
       r.PauseEndOfQuarter = 0;
       r.PauseDefensiveTouchdown = 0;
       r.PauseAllScoringPlays = 1;
       r.PauseEndOfGame = 1;
       r.Pause4thQuarterScore = 0;
       r.Pause4thQuarterTime = 0;
       r.PauseEnteredRedZone = 0;
     }},
    {489, 99, [](R& r, World&) { r.DefensiveMismatchWarning = 1; }},
    {484, 33,
     [](R& r, World&) {
       r.KickRule10 = 10;
       r.KickRule167 = 10;
       r.KickRule169 = 10;
     }},
    {494, 99, [](R& r, World&) { r.LeaguePhotoFolder = 0; }},
    {374, 99, [](R& r, World&) { r.IsPlayoffLeague = 0; r.HasPlayoffModule = 0; }},
    {480, 99,
     [](R& r, World&) {
       r.MinimumQbGame = 1;
       r.MinimumRbGame = 1;
       r.MinimumWrGame = 1;
     }},
    {378, 99, [](R& r, World&) { r.AlternateReality = 0; }},
    {379, 123,
     [](R& r, World&) {
       r.SeasonUsageLevels[1] = 0;
       r.SeasonUsageLevels[2] = 10;
       r.SeasonUsageLevels[3] = 20;
       r.GameUsageLevels[1] = 5;
       r.GameUsageLevels[2] = 10;
       r.GameUsageLevels[3] = 15;
     }},
    {486, 99, [](R& r, World&) { r.BoothReplayScoringPlays = Year(r) > 2010 ? 1 : 0; }},
    {488, 99, [](R& r, World&) { r.BoothReplayTurnovers = Year(r) > 2011 ? 1 : 0; }},
    {172, 99, [](R& r, World&) { for (long team = 1; team <= 199; ++team) r.FavoriteTeams[team] = 0; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.HighlightAllTeams > 1) r.HighlightAllTeams = 0; }},
    {131, 123, [](R& r, World&) { ClearUsageExemptions(r); }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       if (r.HideRealStats == 1) {
         r.KickerPunterUsage = 0;
         ClearUsageExemptions(r);
       }
     }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       const std::string line = r.FieldGoalMissLine.Get();
       if (line != "LINE" && line != "LINE+7" && line != "20") r.FieldGoalMissLine = FieldGoalMissLineFor(Year(r));
     }},
    {166, 99, [](R& r, World&) { r.TouchbackLine = 0; }},

    // Overtime, clocks, challenges and the other rules of the game.
    {kEveryLoad, 0,
     [](R& r, World&) {
       if (r.RegularOvertimeRule < 1 || r.RegularOvertimeRule > 3) r.RegularOvertimeRule = 1;
       if (r.PlayoffOvertimeRule < 1 || r.PlayoffOvertimeRule > 3) r.PlayoffOvertimeRule = PlayoffOvertimeRuleFor(Year(r));
     }},
    {136, 77,
     [](R& r, World&) {
       r.InternetPlayClock = 0;
       r.InternetOffenseClock = 15;
       r.InternetDefenseClock = 15;
     }},
    {12, 99, [](R& r, World&) { r.ScrimmageRule11 = 1; }},
    {144, 222, [](R& r, World&) { r.AudibleLimit = 5; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.LimitGamesMissed > 1) r.LimitGamesMissed = 0; }},
    {16, 1, [](R& r, World&) { r.QuarterMinutes = 15; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.ChallengesPerGame > 9) r.ChallengesPerGame = 9; }},
    {143, 5, [](R& r, World&) { r.InjuryRuleSwitch = 1; r.PreGameInjuries = 1; }},
    {18, 7, [](R& r, World& w) { r.ChallengesPerGame = SideOneSeasonYear(w) > 1984 ? 2 : 0; }},
    {151, 88, [](R& r, World&) { r.AllowQbKneels = Year(r) > 1984 ? 1 : 0; }},
    {491, 11, [](R& r, World&) { r.DeferCoinToss = (Year(r) > 2007 || IsCollege(r)) ? 1 : 0; }},
    {149, 11, [](R& r, World&) { r.AllowQbSpikes = Year(r) > 1984 ? 1 : 0; }},
    {135, 99, [](R& r, World&) { r.PrePlayAnalysis = 1; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.AlternateReality == 1) r.PrePlayAnalysis = 0; }},
    {146, 99, [](R& r, World&) { r.AllTimeRecords = 1; }},
    {kEveryLoad, 0, [](R& r, World&) { if (r.HighSchoolRules > 1) r.HighSchoolRules = 0; }},
    // Overtime is played in every era the reference year reaches.
    {21, 1, [](R& r, World&) { r.PlayOvertime = 1; }},
    {kEveryLoad, 0,
     [](R& r, World&) {
       r.Marker21 = 1;
       r.Marker22 = 1;
       if (r.Marker140 != 99) r.InjuryRuleSwitch = 1;
       r.Marker140 = 99;
     }},

    // The game-day roster limit of the season.
    {897, 199,
     [](R& r, World& w) {
       r.EnforceRosterLimit = 0;
       LoadSlotOneTeamIntoSideOne(w);
       r.GameDayRosterLimit = IsCollege(r) ? 100 : GameDayRosterLimitFor(SideOneSeasonYear(w));
     }},

    // Derived values and last repairs.
    {kEveryLoad, 0,
     [](R& r, World& w) {
       // The rules window stores its "No limit" entry as 14 (the list starts at 15 players), so
       // 14 means no limit as 0 does; read as a number it would dress only 14 players.
       w.league.ActiveRosterLimit = ActiveRosterLimitOf(r);
       for (long k = 2; k <= 3; ++k) {
         if (r.GameUsageLevels[k] < r.GameUsageLevels[k - 1]) r.GameUsageLevels[k] = r.GameUsageLevels[k - 1];
       }
       if (r.GameEra > 11) r.GameEra = 0;
       if (r.HomeFieldLevel > 5) r.HomeFieldLevel = 0;
       if (r.RegularSeasonGames == 16 && Year(r) < 1950) r.RegularSeasonGames = 12;
       const std::string folder = UpperAscii(w.program.LeagueFolder);
       if (folder.ends_with("PLAYOFFS") || folder.ends_with("PLAYOFFS/")) r.IsPlayoffLeague = 1;
       // The label is painted with blanks around the league's name.
       if (Year(r) == 1984 && Trim(w.windows.CurrentLeagueLabel) == "FB1986") {
         r.SeasonYear = 1986;
         r.LeagueName = "1986";
       }
     }},
};

}  // namespace

int ActiveRosterLimitOf(const LeagueRulesRecord& r) {
  return r.GameDayRosterLimit == 0 || r.GameDayRosterLimit == kNoRosterLimitEntry ? 100 : r.GameDayRosterLimit;
}

void LoadRules(World& w) {
  if (w.game.GameInProgress == "Y" || w.net.InternetClientConnected == "Y") return;
  League& league = w.league;

  league.LeagueFolderName = LastComponent(w.program.LeagueFolder);
  {
    RecordFile file(InLeagueFolder(w, kRulesFileName), kRulesRecordLength, RecordFile::Mode::Read);
    file.Read(1, league.LeagueRules);
  }
  // Rules cut short or missing from a league that has teams: the record stays as read (its
  // one-time steps would load and write every team), and nothing writes in the league until the
  // file is whole again.
  if (const std::optional<std::string> damaged = FindDamagedRulesFile(w)) {
    if (RefuseWritesOver(w.program.LeagueFolder, *damaged))
      w.services.Prompt->Tell(DamagedFileText(*damaged), kDamagedFileTitle, MsgIcon::Exclamation);
    return;
  }
  NoteFileWhole(InLeagueFolder(w, kRulesFileName));

  RunLoadSteps(league.LeagueRules, w, kRulesSteps);

  // The photo folder: the shared one, or the league's own below it (created when missing).
  SetPlayerPhotoFolder(w);

  SaveRules(w);
}

std::string LeagueNameFromFolder(const std::string& folderName) {
  return CodePageHolds(folderName) ? Utf8ToCp1252(folderName) : folderName;
}

std::string LeagueNameShown(const World& w) {
  const std::string name = Trim(w.league.LeagueRules.LeagueName.Get());
  return IsFolderNameInUtf8(name, LastComponent(w.program.LeagueFolder)) ? name : Cp1252ToUtf8(name);
}

void SaveRules(World& w) {
  RewriteRecord(InLeagueFolder(w, kRulesFileName), kRulesRecordLength, 1, w.league.LeagueRules, TailPolicy::Zero);
}

void SetRulesForSeasonYear(World& w) {
  R& r = w.league.LeagueRules;
  const int y = Year(r);
  const bool college = IsCollege(r);
  auto& p = r.PenaltyOptions;
  p[0] = y <= 1973 ? 1 : 0;  // holding: 15 yards
  p[1] = y <= 1973 ? 1 : 0;  // tripping: 15 yards
  p[2] = y <= 1974 ? 1 : 0;  // offensive interference: 15 yards
  p[3] = y > 2005 ? 1 : 0;   // snap infraction: 5 yards
  p[4] = y <= 1977 ? 1 : 0;  // grounding: 15 yards
  p[5] = y <= 1980 ? 1 : 0;  // clipping: 15 yards
  p[6] = college ? 1 : 0;    // defensive interference: 15 yards, else the spot of the foul
  p[7] = y <= 1961 ? 0 : (y > 2011 ? 2 : 3);  // facemask: none, 15 yards, or 5 or 15 yards
  p[8] = y > 1977 ? 1 : 0;                    // illegal contact: 5 yards
  p[9] = (!college && y > 2010) ? 1 : 0;      // horse collar: 15 yards
  p[10] = y == 2006 ? 1 : 0;                  // taunting: 15 yards
  p[11] = college ? 1 : (y <= 1996 ? 0 : 2);  // kick out of bounds: 35, spot or 20, or 40
  r.TdFoulOnKickoff = 1;
  r.XpPenaltyOnKickoff = 1;
  r.FgFoulOption = 1;
  r.PuntTeamPenaltyOption = y > 2008 ? 1 : 0;
}

void CheckLeagueEditionStamp(World& w) {
  w.scratch.MsgAnswer = MsgYes;
  R& r = w.league.LeagueRules;
  if (r.RulesEditionStamp == w.program.EditionYear) return;
  r.RulesEditionStamp = w.program.EditionYear;
  SaveRules(w);
  w.scratch.MsgAnswer = w.services.Prompt->Ask(
      "Continue?\r\n\r\nWarning! Making league roster changes may impact exporting and importing league files to and "
      "from a league commissioner!",
      "Warning: League File Change Impact!", MsgButtons::YesNo, MsgIcon::Critical);
}

}  // namespace tf
