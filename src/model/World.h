#pragma once
// All shared state of the program lives in one World, passed by reference. Names of fields
// are the shared names of the game's data (docs/STATE.md maps each to its place); tables keep
// their bounds (Arr<T, 1, 100> is numbered 1..100).
//
// A World is large (every team's game plan and scouting history is held in memory), so it is
// always made on the heap with MakeWorld().

#include <memory>
#include <string>
#include <vector>

#include "model/DriftRosters.h"
#include "model/ScheduleOnDisk.h"
#include "model/EngineServices.h"
#include "model/GameStates.h"
#include "model/KeptStrengths.h"
#include "model/LeagueFileRecords.h"
#include "model/Limits.h"
#include "model/PlayerRecords.h"
#include "model/PositionCode.h"
#include "model/RosterPage.h"
#include "model/RulesRecord.h"
#include "model/ScheduleRecords.h"
#include "model/Services.h"
#include "model/SetupRecord.h"
#include "model/TeamRecords.h"
#include "model/MousePointer.h"
#include "model/Windows.h"
#include "support/Bounded.h"
#include "support/CsvExportGrid.h"
#include "support/LazyArr.h"
#include "support/Random.h"
#include "support/Table.h"

namespace tf {

struct World;
class GamePresenter;  // model/GamePresenter.h

// League era tables [league row 1..2][season 1900..2100], rebuilt at every LoadSetup.
struct EraTables {
  template <typename T>
  using ByYear = Arr<Arr<T, 1900, 2100>, 1, 2>;
  ByYear<long> SeasonGames;
  ByYear<double> EraRushingAverage;
  ByYear<long> EraRushAttempts;
  ByYear<double> EraCompletionPct;
  ByYear<double> EraInterceptionPct;
  ByYear<double> EraYardsPerCompletion;
  ByYear<long> EraPassAttempts;
  ByYear<double> EraSacksPer100;
  ByYear<double> EraPuntReturnAverage;
  ByYear<double> EraKickReturnAverage;
  ByYear<double> EraPuntAverage;
  ByYear<double> EraFieldGoalPct;
  ByYear<long> EraReceptionNorm;
  ByYear<double> EraPlaysPerGame;

  bool operator==(const EraTables&) const = default;
};

// The football vocabulary filled once at start-up (FillFormationTables).
struct FormationTables {
  Arr<std::string, 1, 16> OffenseFormationNames;
  Arr<int, 1, 16> FormationRunningBacks;
  Arr<int, 1, 16> FormationWideReceivers;
  Arr<int, 1, 16> FormationTightEnds;
  Arr<Arr<ShortCode, 1, 11>, 1, 16> OffenseSlotPositions;  // [formation][slot]
  Arr<std::string, 1, 16> DefenseFormationNames;
  Arr<int, 1, 16> FormationLinemen;
  Arr<int, 1, 16> FormationLinebackers;
  Arr<int, 1, 16> FormationDefensiveBacks;
  Arr<Arr<ShortCode, 1, 11>, 1, 16> DefenseSlotPositions;  // [formation][slot]
  Arr<std::string, 1, 17> RunKindNames;
  Arr<std::string, 1, 30> PassKindNames;
  Arr<std::string, 0, 255> InjuryNames;  // by injury code; unnamed codes are empty
  Arr<std::string, 0, 7> DayNames;
};

// Settings of one installation, from the program folder's settings file: the web pages the
// menus open (fixed addresses, opened with the shell and never downloaded) and whether the
// developer's hidden tools answer their keys.
struct InstallationSettings {
  bool DeveloperTools = false;
  std::string MakerAddress = "www.kavrel-football.example";
  std::string MakerHomePage = "https://www.kavrel-football.example/";
  std::string SocialPage = "https://social.kavrel-football.example/";
  std::string ShopPage = "https://www.kavrel-football.example/shop/football-seasons.htm";
  std::string ServicePage = "https://www.kavrel-football.example/service.htm";
  std::string DeluxeStadiumPage = "https://www.kavrel-football.example/downloads/deluxe-stadiums.htm";
  std::string InternetHelpPage = "https://icanhazip.com/";
  std::string FindAddressPage = "https://ifconfig.me/";
  std::string PortForwardPage = "https://portforward.com/";
  // The search page the player card's web search opens, the query (the player's season and
  // name) appended escaped.
  std::string PlayerSearchPage = "https://www.google.com/search?q=";
  // The web search the player photo window opens its image search on ("/search?q=...").
  std::string ImageSearchHost = "https://www.bing.com";
};

// Program-wide state: folders, preferences, sound table, parks, the random source.
struct Program {
  // Folders. Every folder ends in one '/'. CurrentFolder is the logical current folder that
  // bare file names resolve against; the process's working directory never changes.
  std::string ProgramFolder;
  std::string CurrentFolder;
  std::string LeagueFolder;
  std::string DataDrive;           // root folder of the shared data tree (no trailing '/')
  std::string FootballDataFolder;  // the data tree's football folder on the program's drive
  std::string DefaultDrive;        // what a "drive of a folder" maps to: the user's home
  int EditionYear = kEditionYear;
  // The program's version as its box files and about box state it: "Version: " and the minor,
  // revision and major numbers, which the program's build sets from its build date (month, day,
  // year). A world the program did not start keeps this stand-in.
  std::string VersionText = "Version: 1-0-0";

  // Recent leagues and the data tree.
  Arr<std::string, 1, 51> RecentLeagues;
  std::string FolderToCreate;
  std::string RecentListChoice;
  int RecentFolderExists = 0;
  std::string PlayerPhotoFolder;
  std::string TeamLogoFolder;
  std::string StadiumsFolder;
  std::string SoundsFolder;
  std::string UniformsFolder;
  std::string PlayDiagramsFolder;
  MousePointer MainWindowHourglass;  // the main window's pointer while it or a report works

  // Preferences (the setup record) and the sound table.
  SetupRecord BBsetup{};
  SoundSettingsRecord SoundSettings{};
  Arr<std::string, 1, 99> OrdinalTexts;
  Arr<double, 1900, 2100> SeasonTrendTable{};
  Arr<std::string, 1, 5> RouteRangeCodes;

  // The screen the windows lay themselves out on, in pixels (15 twips each). The main
  // window's layout pass sets it; a run with no window keeps the default.
  int ScreenWidthPixels = 1920;
  int ScreenHeightPixels = 1080;
  double ScreenAspectRatio = 1920.0 / 1080.0;
  // The main window's size against its reference size (each at least 0.3).
  double FormHeightFactor = 1;
  double FormWidthFactor = 1;

  InstallationSettings Installation;

  // Stadiums.
  Arr<ParkRecord, 1, kMaxParks> Parks{};
  long ParkCount = 0;

  FormationTables Formations;

  // The random source: the generator, unless a test puts a scripted source in its place.
  Generator RandomGenerator;
  RandomSource* Random = &RandomGenerator;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// The league of the league folder: rules, team records of every slot, records, draft log.
struct League {
  LeagueRulesRecord LeagueRules{};
  std::string LeagueFolderName;
  double PhotoHeightFactor = 1.1;
  int ActiveRosterLimit = 100;
  int RulesReferenceYear = 2016;
  int LeagueCommonYear = 0;  // the season all teams share, 0 when they differ

  Arr<std::string, 1, kTransferSlot> CityNames;
  Arr<std::string, 1, kTransferSlot> TeamTitles;
  Arr<TeamRecord, 1, kMaxTeams> TeamHeaders{};
  Arr<TeamRecord, 1, kMaxTeams> CompareTeams{};
  Arr<TeamMiscRecord, 1, kTransferSlot> TeamMisc{};
  Arr<GamePlanRecord, 1, kTransferSlot> GamePlans{};
  Arr<CoachRecord, 1, kTransferSlot> CoachRecords{};
  Arr<OffenseScoutingRecord, 1, kTransferSlot> OffenseScouting{};
  Arr<DefenseScoutingRecord, 1, kTransferSlot> DefenseScouting{};
  // [team 1..192]: the rosters as the replay drift's scan last read them.
  Arr<DriftRoster, 1, kMaxTeams> DriftRosters;
  // [team 1..192][slot 1..100]: game highs of every player of every team whose file was read.
  Arr<Arr<PlayerLastGameRecord, 1, kPlayersPerTeam>, 1, kMaxTeams> PlayerGameHighs{};

  // League and all-time records [place 1..5][category 1..400].
  Arr<Arr<LeagueRecordEntry, 1, 400>, 1, 5> RecordsTable{};
  Arr<std::string, 1, 400> RecordCategoryNames;
  std::string RecordsFolder;

  // Draft log and address book.
  DraftLogRecord DraftLogState{};
  Arr<DraftLogTextRecord, 1, 100> DraftRoundTexts{};
  Arr<AddressBookRecord, 0, 1> AddressBook{};

  // Schedule (SKED, SKED2 by game number from 1) and playoff brackets (PLAYOFFS, 1..5).
  static constexpr long MaxScheduleGames = 5000;  // 192 teams playing every one of 50 weeks
  LazyArr<ScheduleGameRecord, 1, MaxScheduleGames> Schedule;
  MarkedLazyArr<ScheduleExtraRecord, 1, MaxScheduleGames> ScheduleCompanions;
  // What SKED2 holds as far as the program knows it (data/Schedule.cpp).
  ScheduleCompanionsOnDisk ScheduleCompanionsKnown;
  long SkedGameCount = 0;
  long SkedGameTotal = 0;
  Arr<PlayoffBracketRecord, 0, kPlayoffBrackets> PlayoffBrackets{};
  int PlayoffBracketIndex = 1;

  // How strong the draft-league teams are against a full league of their era (25..100; 1
  // when the league has none); the default defensive plan scales pass rush by it.
  int DraftTeamShare = 1;

  // The league opening's tables (LoadLeague, LoadDivisionNames).
  Arr<std::string, 1, kMaxTeams> TeamAbbreviations;  // 3 characters each
  Arr<int, 1, kMaxTeams> TeamDivision{};
  Arr<std::string, 1, 18> DivisionNames;
  Arr<int, 1, kMaxTeams> CompareTeamGames{};         // won + lost + tied; above 50 counts as 0
  Arr<long, 1, kMaxTeams> TeamListForeColors{};      // home colours of each used slot
  Arr<long, 1, kMaxTeams> TeamListBackColors{};
  int LeagueTeamCount = 0;
  // True while an import, a league creation or a window that works on the league's files is
  // under way: opening the league then reads the slot names and headers only.
  bool LeagueBusy = false;
  // True while a command writes a league's teams one after another (a new draft league, a blank
  // league, the league model, the bundled league): a team may be loaded before its roster file
  // and settings record are written, so the loaders do not take what it lacks yet for damage.
  bool TeamsBeingMade = false;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---
  // The rules' post-game injury roll: no window sets it, and the rules loader makes it 1.
  int PostGameInjuryRoll = 1;

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// One game side: 1 visitor, 2 home, 3 and 4 the play-analysis board and scratch.
struct Side {
  TeamRecord SideTeamHeader{};
  int SideTeamNumber = 0;
  std::string SideCoachType;  // "H" human, "C" computer

  // The player tables: slots 1..100 the team's roster, 101 (kFreeAgentSlot) the scratch slot of
  // one free agent shown on the player card.
  Arr<PlayerRecord, 1, kSideSlots> Players{};
  // [line 1..3][slot]: 1 real-life season, 2 replayed season, 3 current game.
  Arr<Arr<StatLine, 1, kSideSlots>, 1, 3> StatLines{};
  Arr<Arr<PassingSplitsRecord, 1, kSideSlots>, 2, 3> PassingSplits{};
  Arr<Arr<RushReceiveSplitsRecord, 1, kSideSlots>, 2, 3> RushReceiveSplits{};
  Arr<PlayerExtraRecord, 1, kSideSlots> PlayerExtras{};
  Arr<PlayerRatingsRecord, 1, kSideSlots> PlayerRatings{};
  Arr<PlayerUsageRecord, 1, kSideSlots> PlayerUsage{};
  Arr<std::string, 1, kSideSlots> PlayerNicknames;
  Arr<AlternateRealityRecord, 1, kSideSlots> AlternateRealityFactors{};
  Arr<std::string, 1, kSideSlots> PlayerFirstName;
  Arr<std::string, 1, kSideSlots> PlayerLastName;
  Arr<std::string, 1, kSideSlots> PlayerDisplayName;
  // The lineup slot (0..11) each player takes in each formation.
  Arr<Arr<int, 1, kSideSlots>, 1, 13> OffenseSlotByPlayer{};
  Arr<Arr<int, 1, kSideSlots>, 1, 16> DefenseSlotByPlayer{};
  // [line 1..3][slot]: the split statistics of STAT2000, kept by line.
  Arr<Arr<ExtraStatRecord, 1, kPlayersPerTeam>, 1, 3> ExtraStatLines{};

  // Special-teams assignments (roster slots, 0 = none).
  int KickoffKicker = 0;
  int FieldGoalKicker = 0;
  int ExtraPointKicker = 0;
  int Punter = 0;
  int PuntReturner1 = 0;
  int PuntReturner2 = 0;
  Arr<int, 1, 3> KickReturners{};
  int Holder = 0;
  int LongSnapper = 0;
  Arr<int, 1, 3> StCoveragePlayers{};

  // Season figures of the loaded team.
  int SideSeasonGames = 0;
  int TeamGamesPlayed = 0;
  double SeasonLengthFactor = 0;
  long TeamPassAttempts = 0;

  // Per-slot flags the loader leaves for the game.
  Arr<int, 1, kPlayersPerTeam> PresetInactive{};
  Arr<int, 1, kPlayersPerTeam> InjuryGamesAllowance{};
  Arr<int, 1, kPlayersPerTeam> UsageLimited{};
  Arr<int, 1, kPlayersPerTeam> BlockingDefender{};
  int BlockingDefenderCount = 0;
  std::string InjuredListText;

  // Runner and receiver factors derived from line 1 at load (DeriveRatingsFromStats); never saved.
  Arr<double, 1, kSideSlots> KeyedCorrectly{};
  Arr<double, 1, kSideSlots> WorkhorseBonus{};
  Arr<long, 1, kSideSlots> DoubleCoveredPct{};
  Arr<int, 1, kSideSlots> ReceivingRacRating{};
  Arr<int, 1, kSideSlots> ReceiverDepthClass{};

  // Lineups ([lineup][slot] = roster slot, 0 empty), their strength figures and the per-player
  // game tables the lineup code reads.
  Arr<Arr<int, 1, 11>, 1, 13> OffenseLineups{};
  Arr<Arr<int, 1, 11>, 1, 16> DefenseLineups{};
  Arr<double, 1, 13> OffLineupRun{};
  Arr<double, 1, 13> OffLineupPass{};
  Arr<double, 1, 13> OffLineupLeftRun{};
  Arr<double, 1, 13> OffLineupRightRun{};
  Arr<int, 1, 13> OffLineupRunAdjust{};
  Arr<double, 1, 16> DefLineupRun{};
  Arr<double, 1, 16> DefLineupPassDefense{};
  Arr<double, 1, 16> DefLineupPassRush{};
  Arr<double, 1, 16> DefLineupLeftRun{};
  Arr<double, 1, 16> DefLineupMiddleRun{};
  Arr<double, 1, 16> DefLineupRightRun{};
  Arr<double, 1, 16> DefLineupShortZone{};
  Arr<double, 1, 16> DefLineupMediumZone{};
  Arr<double, 1, 16> DefLineupLongZone{};
  long StCoverageTotal = 0;
  std::string StCoverageNames;
  // Each lineup's figures with what they were worked out from (ComputeLineupStrengths).
  KeptLineupStrengths KeptStrengths;
  // What the fills' scores ask of each player's codes, with the codes it was worked out from.
  KeptFillCodeFacts KeptCodeFacts;
  Arr<int, 1, kPlayersPerTeam> PlayerEjected{};  // 1 once ejected from this game
  Arr<int, 1, kPlayersPerTeam> RestOverride{};   // 1 when a resting player was sent in anyway
  Arr<int, 1, kPlayersPerTeam> UsageRestFlag{};

  // Usage penalty levels by slot (0 none, 1 mild, 2 moderate, 3 major).
  Arr<int, 1, kPlayersPerTeam> RushingPenaltyLevel{};
  Arr<int, 1, kPlayersPerTeam> ReceivingPenaltyLevel{};
  Arr<int, 1, kPlayersPerTeam> PassingPenaltyLevel{};

  // Team-season rates of the loaded team from the historical rate table (0 when none).
  double rRush = 0;
  double rComp = 0;
  double rInt = 0;
  double rPassAve = 0;
  double rSack = 0;

  // The side's passing totals that the team passer rating reads.
  long PassAttemptsToday = 0;
  long PassCompletionsToday = 0;
  long PassTouchdownsToday = 0;
  long InterceptionsThrownToday = 0;
  long PassYardsToday = 0;

  // The side's totals of the game being played, zero at its start and raised play by play
  // (the statistics, the clock, the kicks), or summed over the players' game lines by the
  // stat sheets; the record book, the box score and the game's end read them.
  long RushAttemptsToday = 0;
  long TeamRushYards = 0;
  long TeamRushTouchdowns = 0;
  long SackedToday = 0;
  long GameSackYardsLost = 0;
  long FumblesToday = 0;
  // The side's turnovers: fumbles it lost and passes it threw that were intercepted. The play
  // statistics, the kick plays and the fumble chains all raise this one count, so the box
  // score's "Turnovers" and the team's season total see every one.
  long FumblesLostToday = 0;
  long InterceptionsToday = 0;     // made by the side's defence
  long InterceptionReturnYardsToday = 0;
  long GameSafeties = 0;
  long SideScrimmagePlays = 0;
  long OffensiveSnapCount = 0;
  long FirstDownsToday = 0;
  long PenaltiesToday = 0;
  long PenaltyYardsToday = 0;
  long ThirdDownAttempts = 0;
  long ThirdDownConversions = 0;
  long FourthDownAttempts = 0;
  long FourthDownConversions = 0;
  long NetOffenseYards = 0;        // as last computed by the box-score summary
  long GameKickReturns = 0;
  long GameKickReturnYards = 0;
  long GamePuntReturns = 0;
  long GamePuntReturnYards = 0;
  long GamePunts = 0;
  long GamePuntYards = 0;
  long GameFieldGoalAttempts = 0;
  long GameFieldGoalsMade = 0;
  long GameExtraPointAttempts = 0;
  long GameExtraPointsMade = 0;
  // Summed over the players' lines by the stat sheets.
  long TeamRushFirstDowns = 0;
  long TeamRuns10Plus = 0;
  long TeamRecFirstDowns = 0;
  long TeamReceptions = 0;
  long TeamRecDrops = 0;
  long TeamPassTargets = 0;
  long TeamReceivingYards = 0;
  long TeamRec25Plus = 0;
  long TeamReceivingTouchdowns = 0;
  long TeamBadPasses = 0;
  long TeamPasses25Plus = 0;
  long TeamFairCatches = 0;
  long TeamPuntReturnTouchdowns = 0;
  long TeamKickReturnTouchdowns = 0;
  long TeamTackles = 0;
  long TeamSacks = 0;
  long TeamPassesDefensed = 0;
  long TeamHurries = 0;
  long TeamStuffs = 0;
  long TeamInterceptions = 0;
  long TeamInterceptionYards = 0;
  long TeamInterceptionTouchdowns = 0;
  long TeamFumbleRecoveries = 0;
  long TeamFumbleReturnTouchdowns = 0;
  long TeamLongestReception = 0;
  long TeamLongestRun = 0;
  long TeamLongestPass = 0;
  long TeamLongestPuntReturn = 0;
  long TeamLongestKickReturn = 0;
  long TeamLongestInterceptionReturn = 0;

  // The side's play mix of the game being played (not counting category calls).
  long GameOffensePlays = 0;
  long GameRunPlays = 0;
  long GamePassPlays = 0;
  Arr<long, 1, 4> GameRunsByKind{};          // 1 trap, 2 off tackle, 3 sweep, 4 pitch or quick
  Arr<long, 1, 5> PassRouteCounts{};         // 1 hitch, 2 slant, 3 cross, 4 fly, 5 out/flat/quick
  Arr<Arr<long, 1, 5>, 1, 5> GamePassesByDepth{};  // [route kind][depth 1 screen .. 5 bomb]

  // The game-day roster count of the side's team.
  int ActiveCount = 0;
  int GameDayActiveCount = 0;
  int PlayerListCount = 0;
  Arr<double, 1, kPlayersPerTeam> PlayerPay{};
  double PayrollTotal = 0;
  Arr<int, 1, kPlayersPerTeam> GameDayUnavailable{};
  Arr<ShortCode, 1, kPlayersPerTeam> CountedOffensePosition;
  Arr<ShortCode, 1, kPlayersPerTeam> CountedDefensePosition;
  Arr<ShortCode, 1, kPlayersPerTeam> CountedSpecialPosition;
  Arr<double, 1, 7> OffenseGroupCount{};     // 1 RB, 2 WR, 3 TE, 4 QB, 5 G, 6 C, 7 T
  Arr<double, 1, 6> DefenseGroupCount{};     // 1 DE, 2 DT, 3 OLB, 4 ILB, 5 CB, 6 S
  Arr<double, 1, 6> SpecialGroupCount{};     // kickers, punters, kick and punt returners, snappers, holders
  long QuarterbackPassYards = 0;
  Arr<long, 1, 2> SpecialGroupTotal{};
  Arr<int, 1, kPlayersPerTeam> PositionNeed{};
  Arr<int, 1, kPlayersPerTeam> BestDepthValue{};

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// Window state that logic reads.
struct WindowFlags {
  std::string CurrentLeagueLabel;  // the main window's current-league caption
  bool PlayerCardShown = false;    // the player card window is visible
  bool PlayerCardPlayingTired = false;  // its "Playing Tired" box is checked
  int PlayerCardSinglePlayer = 0;       // 1 while the card shows one player opened from outside a roster

  // Windows whose being shown the team loader reads.
  bool LeagueModelShown = false;        // the league-modelling window
  bool PlayAnalysisBoardShown = false;  // the play analysis board
  int PlayAnalysisFromMenu = 0;         // 1 while the board is opened from a menu

  // The main window's hidden team table (row 0 headings, one row per used slot); the
  // standings rank the teams' scoring by sorting it.
  Table TeamGrid;
  // The main window's hidden team-statistics grids (own totals, opponents' totals).
  Table OffGrid;
  Table DefGrid;

  // The schedule game shown in each row (from 1) of the shown week's schedule grid.
  Arr<long, 1, League::MaxScheduleGames> SkedGridGames{};
  long SkedGridGameCount = 0;

  // The main window's season mode label and its refresh flag.
  std::string SeasonModeLabel;
  std::string NewsNeedsRefresh = "N";

  // The Scheduled Games window (AUTOPLAYSKED), kept by its form model: whether it is shown and
  // the page of its leaders tab control (LeaderTab) that is up; the engine reads them to tell
  // a game played hidden behind the window's Now Playing panel.
  static constexpr int kAutoplaySkedLivePage = 3;  // LeaderTab's "Live" page
  bool AutoplaySkedShown = false;
  int AutoplaySkedLeaderTab = 0;

  // The preferences window's narrator voice list, filled at start-up from the speech
  // service in the order it lists its voices.
  std::vector<std::string> NarratorVoiceList;

  // What the main window's commands hand the windows they open.
  int DatabaseLoaded = 0;           // 1 while the league-wide player table is current
  int DatabaseStartCategory = 0;    // the database's first page
  int RosterPreselectTeam = 0;
  Arr<int, 1, kMaxTeams> TeamIncludeFlags{};
  Arr<int, 1, kMaxTeams> DraftTeamList{};
  int ListedTeamCount = 0;
  int DraftPickTeam = 0;
  int DraftFormReady = 0;
  int SelectedPlayer = 0;
  // The roster window's lineup windows: the page listing they show, the lineup window's page
  // (0 offense, 1 defense, 2 special teams; -1 the page it showed last) and the coach password
  // check's answer ("Y" only when the password typed matched).
  RosterListing RosterPage;
  int LineupWindowPage = -1;
  // The formations the lineup window opens on when a game's panel opens it (0: its own).
  int LineupWindowOffenseFormation = 0;
  int LineupWindowDefenseFormation = 0;
  std::string PasswordAccepted = "N";
  std::string AgentsLoaded = "N";
  // The colours of the snapshot panels' header labels.
  long PanelHeaderBackColor = 0;
  long PanelHeaderForeColor = 0xFFFFFF;
  // The document or page last opened with the shell, and the shell's answer.
  std::string ShellOpenTarget;
  long ShellOpenResult = 0;
  int ForceImageClean = 0;           // 1: the picture clean-up ignores the folders' sizes
  int OpeningScreenShown = 0;        // 1 once the first paint has opened the opening screen
  // 1 while no team of the league has played (the dashboard shows the real-life records of
  // the team settings), 2 once one has.
  int StandingsSource = 1;
  // The play the game film viewer opens at (0: none); the report viewer sets it.
  int FilmStartPlay = 0;
  // 1 while the roster window shows the play analysis board (it offers the roster's team).
  int BoardOpenedFromRoster = 0;
  // The division filter of the leaders windows (divisions 1..18), beside TeamIncludeFlags; the
  // division choice for league-wide reports ticks it too (1 included) and its "Ok" turns it
  // into TeamIncludeFlags.
  Arr<int, 1, 18> DivisionIncludeFlags{};

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---

  // The coach files' exchange: the team a coach import must match (0 any), set only while the
  // import window is open; and the folder the export-coach window chose, with its trailing
  // separator, or "CANCEL".
  int CoachImportTeam = 0;
  std::string CoachExportFolder;

  // The card printer the roster window opens: the number of players its grid listed when it
  // opened the printer (the listing itself is RosterPage), and the roster slot of each line of
  // the printer's player list (index k - 1 for line k).
  int CardListCount = 0;
  std::vector<int> CardListSlots;
  // 1 while the player card's name index of its encyclopedia is current; every rewrite of an
  // encyclopedia file clears it, so the card reads the file again at its next history display.
  int HistoryIndexBuilt = 0;
  // Counted up by every command that deletes or installs files of the player-photo folder
  // (the image clean-up, the image archives), so the photo manager lists the folder again.
  int PhotoFolderChanges = 0;
  // The play the game window's play-list label names when its "?" opens the play diagrams
  // (upper case), which the viewer opens on.
  std::string PlayDiagramCaption;
  // The page the preferences window opens on at its next activation (-1: the page it showed
  // last); the game export's screen-name hint asks for the page of the screen name.
  int PreferencesOpenTab = -1;

  // The grid a window hands the CSV export (FbCsv) before opening it: its cells and the width
  // of each column.
  CsvExportGrid CsvGrid;
};

// The report viewer's state.
struct ReportState {
  std::vector<std::string> ReportLines;  // the report's text lines; line 1 is element 0

  // Which report the text is ("SCHEDULE", "BOXSCORE", "DATA", ...) and the file written.
  std::string ReportKind;
  std::string WorkFilePath;
  // The viewer's state as the box-score view of a game in progress opens it.
  int ReportFilmOpen = 0;
  int ReportScrolling = 0;

  // Lines around a printed, saved or HTML report ("" for none); the viewer clears them on exit.
  std::string ReportHeaderText;
  std::string ReportFooterText;
  // How many of ReportLines an HTML page holds.
  long HtmlLineCount = 0;
  // LoopSide and TeamNumber as they were when the report display began.
  int SavedSide = 0;
  int SavedTeamNo = 0;
  // The last path handed to the desktop's "open" and its answer are WindowFlags's
  // ShellOpenTarget and ShellOpenResult, shared with the main window's commands.

  // Saving the shown report: the extension asked for (".txt" or ".htm"), the folder and file
  // name chosen ("" after Cancel), and the answer when the file already holds something
  // ("OUTPUT" replace, "APPEND" add, "CANCEL").
  std::string SaveFileExtension;
  std::string SaveFolder;
  std::string SaveFileName;
  std::string DiskChoiceAnswer;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// Scratch values that one procedure leaves for another.
struct Scratch {
  int LoopSide = 1;
  int PlayerIndex = 0;
  int TeamNumber = 0;
  int StatLineMode = 1;
  int LoopI = 0;
  long ScratchLong = 0;
  std::string ScratchFlagText;
  double CalcValue = 0;
  double EraAdjustedPasserRating = 0;
  int MsgAnswer = 0;
  std::string RawTeamLoad = "N";
  int TeamMoveInProgress = 0;
  int SkipNextSetNews = 0;
  int EraLeague = 1;
  int EraYear = 0;
  // Position codes (model/PositionCode.h): a player's, or a slot's of the formation tables.
  ShortCode OffensePosition;
  ShortCode DefensePosition;
  ShortCode SpecialPosition;
  int LogoRepairMode = 0;

  // Ratings: conversion working values, the last usage trigger levels, effective ratings.
  int FreeAgentRatingMode = 0;   // 1: the free agent to convert sits in slot 1 of side 1
  double ReceiverRatingBoost = 1;
  int ListedReceiver = 0;
  int UseAltRatings = 0;         // 1: effective defender ratings start from the alternate ones
  Arr<long, 1, 3> RushTriggerLevels{};
  Arr<long, 1, 3> ReceivingTriggerLevels{};
  Arr<long, 1, 3> PassTriggerLevels{};
  Arr<long, 1, 3> KickReturnTriggerLevels{};
  Arr<long, 1, 3> PuntReturnTriggerLevels{};
  Arr<long, 1, 3> PuntTriggerLevels{};
  Arr<long, 1, 3> FieldGoalTriggerLevels{};
  long EffectiveRunRating = 0;
  long EffectivePassRating = 0;
  long EffectivePassRush = 0;
  long EffectiveRating = 0;

  // Inputs and outputs of the lineup operations.
  int LineupNo = 0;
  int LineupSlot = 0;
  int LineupLoopIndex = 0;
  std::string SlotFits = "Y";
  double PlayerScore = 0;
  std::string AutofillStrengthsOnly = "N";
  int SubstitutionFill = 0;

  // The season key of the team being loaded, looked up in the historical rate table.
  std::string HistoryKey;

  // The schedule week shown or played (1..50), the schedule game worked on (0 none) and the
  // game handed to the weekday dialog (0 none).
  int CurrentWeek = 1;
  long SkedGameIndex = 0;
  long LoopGame = 0;

  // 1 only while the playoff folder's creation resets the new folder's statistics.
  int PlayoffCreationMode = 0;

  // Loop indexes and working values the engine's procedures share.
  int LoopJ = 0;
  int LoopTeam = 0;
  int SavedLoopTeam = 0;
  int TempPlayerIndex = 0;
  int ScratchIndex = 0;
  long SortSwapHold = 0;
  Arr<double, 1, 2> RealReplayRates{};  // a player's real-life and replayed rate
  std::string MessageBoxText;
  std::string MessageHeader;

  // --- group: flow ---
  int BestIndex = 0;                 // the blitz list's best pass rusher

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

struct Services {
  ScriptedPrompter HeadlessPrompter;  // fails on any question nobody scripted
  Prompter* Prompt = &HeadlessPrompter;
  Archive* Zip = nullptr;
  StandardFontCatalog HeadlessFonts;
  FontCatalog* Fonts = &HeadlessFonts;
  TeamLoadProc TeamLoader = DefaultTeamLoader();

  // The engine's outside world; headless unless the application wires its windows.
  HeadlessGameView HeadlessView;
  GameView* View = &HeadlessView;
  HeadlessPacer HeadlessPace;
  Pacer* Pace = &HeadlessPace;
  HeadlessSoundOut HeadlessSound;
  SoundOut* Sound = &HeadlessSound;
  HeadlessSpeechOut HeadlessSpeech;
  SpeechOut* Speech = &HeadlessSpeech;
  HeadlessPeerLink HeadlessPeer;
  PeerLink* Peer = &HeadlessPeer;

  // The windows and what they ask of the desktop; headless unless the application wires the
  // Qt ones: the windows and procedures that exist, the timers (a clock that moves only when
  // told), the screen, pictures (any regular file but a metafile), the mounted drives (the root
  // alone) and the shell (recorded, never launched).
  WindowRegistry Windows;
  ManualFormClock HeadlessClock;
  FormClock* Clock = &HeadlessClock;
  FixedScreen HeadlessScreen;
  ScreenMeasures* Screen = &HeadlessScreen;
  FilePictureFiles HeadlessPictures;
  PictureFiles* Pictures = &HeadlessPictures;
  FixedDrives HeadlessDrives;
  MountedDrives* Drives = &HeadlessDrives;

  // Reports and the desktop: the report display, the printer and the desktop's "open". The
  // headless ones show, print and launch nothing.
  CountingReportDisplay HeadlessReports;
  ReportDisplay* Reports = &HeadlessReports;
  RecordingPrintOut HeadlessPrinter;
  PrintOut* Printer = &HeadlessPrinter;
  RecordingShellOpen HeadlessShell;
  ShellOpen* Shell = &HeadlessShell;

  // Mail to league members; the headless one keeps the messages and sends nothing.
  RecordingMailOut HeadlessMail;
  MailOut* Mail = &HeadlessMail;

  // The engine's presenter (model/GamePresenter.h), which the game window sets; none
  // set: the default presenter of the program (PresenterOf).
  GamePresenter* Presenter = nullptr;
};

// State of the game display's windows that the logic sets.
struct DisplayState {
  std::string ImageStoreFontName;  // the font of the shared image store (the team font)

  // Picture choice: a player's generic picture group and the picture file last checked.
  std::string PlayerImageGroup;
  std::string PictureFolder;    // ends in '/'
  std::string PictureFileName;
  int PictureFound = 0;
  // 1 once the game window loaded this game's uniform pictures (the preparation clears it).
  int HiddenUniformsShown = 0;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// The standings: every figure the ranking derives and its results, rebuilt by each run of
// RankTeamStandings. Team tables are numbered by slot 1..192; a free slot keeps zeros.
inline constexpr int kDivisionCount = 18;
inline constexpr int kDivisionPlaces = 12;
inline constexpr int kSeededConferences = 2;
inline constexpr int kWildCardRanks = 32;
inline constexpr int kSeedRows = 20;

// What the ranking hands the tie-break steps: the place being filled and its candidates.
struct RankingContext {
  int RankConference = 0;   // conference being seeded (1..2)
  int RankDivision = 0;     // division being ordered (1..18)
  int RankSlot = 0;         // place, rank or seed being filled
  int TieBreakStep = 0;     // 1..12
  int CandidateFirst = 0;   // slot range of the candidates
  int CandidateLast = 0;
  double BestStandingKey = 0;  // best StandingKey among the unranked candidates
  int TiedCount = 0;
  int BestIndex = 0;        // the slot that took the place, 0 for none
};

struct StandingsState {
  template <typename T>
  using PerSlot = Arr<T, 1, kMaxTeams>;

  // Results.
  Arr<Arr<int, 1, kDivisionCount>, 1, kDivisionPlaces> DivisionOrder{};  // [place][division]: slot
  PerSlot<int> DivisionPlace{};
  Arr<int, 1, kDivisionCount> DivisionTeamCount{};
  PerSlot<int> TeamListOrder{};   // division 1..18 of each slot
  PerSlot<int> TeamConference{};  // 1..2 for divisions 1..8, 5..15 for the others
  Arr<int, 1, kSeededConferences> ConferenceDivisionCount{};
  Arr<int, 1, kSeededConferences> WildCardCount{};
  Arr<Arr<int, 1, kSeededConferences>, 1, kWildCardRanks> WildCardOrder{};  // [rank][conference]
  Arr<Arr<int, 1, kSeededConferences>, 1, kSeedRows> DivisionWinnerSeeds{};  // [seed][conference]

  // Inputs as read by the last run.
  PerSlot<TeamRecord> RankingTeamHeaders{};
  std::vector<GameScoreRecord> ScoreLines;  // SCORES in file order
  long ScoreLineCount = 0;

  // Figures.
  int RecordSource = 1;  // 2 once any used slot has a replayed game, else 1 (real-life records)
  PerSlot<double> StandingKey{};
  PerSlot<double> DivisionKey{};
  PerSlot<double> ConferenceKey{};
  Arr<Arr<int, 1, kMaxTeams>, 1, kMaxTeams> HeadToHeadWins{};  // [winner][loser], 0..255
  PerSlot<double> StrengthOfVictory{};
  PerSlot<double> StrengthOfSchedule{};
  PerSlot<double> ConferenceNetPoints{};
  PerSlot<int> PointsScoredRank{};
  PerSlot<int> PointsAllowedRank{};
  PerSlot<int> RankedFlag{};

  RankingContext Context;
};

struct World {
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A world is tens of megabytes, and tests and tools make and drop many in turn. The blocks
  // of the last few dropped are kept for the next (model/World.cpp): a fresh block would be
  // mapped and page-faulted anew each time, which costs far more than filling it. The
  // constructor sets every field again, so a reused block starts as a fresh one does.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  Program program;
  EraTables era;
  League league;
  Arr<Side, 1, 4> sides;
  NarrationState narration;
  GameState game;
  NetState net;
  WindowFlags windows;
  ReportState report;
  Scratch scratch;
  DisplayState display;
  Services services;
  CoachState coach;
  PlayState play;
  PenaltyState penalty;
  KickState kick;
  GameScreenState screen;
  CompletionState completion;
  // The standings ranking and the playoff seeds.
  StandingsState standings;

  Side& CurrentSide() { return sides[scratch.LoopSide]; }
};

std::unique_ptr<World> MakeWorld();

}  // namespace tf
