#pragma once
// The state of a game in progress, one struct per owning subsystem: the game (GameState),
// the play being resolved (PlayState), penalties, kicks, the computer coach, the narration,
// the game screen's logic, the end of the game and the season's autoplay, internet play.
//
// Each struct ends with one marked block per engine group; a group adds a field it needs
// and does not find only inside its own block. docs/STATE.md maps every name to its field.
//
// Conventions: "Y"/"N" flags and text codes of at most 8 characters that the play reads
// often are ShortCode (support/ShortCode.h: one integer, compared and copied as one); other
// codes and free text are std::string; whole numbers are int (long where the game keeps 32
// bits); reals are double. Tables keep their bounds: BySide is numbered 1..2 (visitor,
// home), ByAnySide 1..4 (formulas also run on the board's sides), ByPlay by play number
// 1..kMaxPlayNumber (the play being resolved is PlayCount + 1).

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/BoxRecords.h"
#include "model/GameRecords.h"
#include "model/LeagueFileRecords.h"
#include "model/Limits.h"
#include "model/ScheduleRecords.h"
#include "model/Services.h"
#include "model/TeamRecords.h"
#include "support/Bounded.h"
#include "support/LazyArr.h"
#include "support/ReportWriter.h"
#include "support/ShortCode.h"

namespace tf {

struct World;

template <typename T>
using BySide = Arr<T, 1, kGameSides>;
template <typename T>
using ByAnySide = Arr<T, 1, kAllSides>;
template <typename T>
using BySidePlayer = Arr<Arr<T, 1, kPlayersPerTeam>, 1, kGameSides>;
template <typename T>
using ByPlay = Arr<T, 1, kMaxPlayNumber>;
template <typename T>
using ByLine = Arr<T, 1, kNarrationLines>;
template <typename T>
using BySlot = Arr<T, 1, 11>;

// ---------------------------------------------------------------------------------------
// The game: phase, clock, score, timeouts, halves and overtime, weather, per-game figures,
// the game's logs and summaries, the per-play arrays, ticker, saves and replay challenges.
struct GameState {
  std::string GameInProgress = "N";
  std::string GameKind;  // "E" exhibition, "L" league
  // The league folder each side's team of an exhibition was chosen from (the team-choice
  // window's folder lists, ending in '/'); empty for a game of the league folder itself.
  BySide<std::string> ExhibitionTeamFolders{};
  std::string PlayoffGame = "N";
  std::string ResumedGame = "N";
  int DepthChartsRebuilt = 0;
  int FavoredSide = 0;
  long PointSpread = 0;

  // Game state and situation values the lineup code reads.
  std::string GameStarted = "N";
  long QuarterSecondsLeft = 900;
  Arr<int, 1, 4> Score{};
  int SituationClass = 3;        // 1 obvious passing .. 5 obvious running
  std::string BlowoutFlag = "N";
  int CloseLateGame = 0;
  int ScoreMargin = 0;
  int BatchResetMode = 0;        // 1 while a league-wide tool loads and saves every team
  LongCode DefensiveCall;        // the defence's call of the coming play ("PASS", "PREVENT", ...)
  // The computer coach's classification of the coming snap (situation class, blowout, close
  // late game), installed by the coach; filling lineups during a game needs it.
  void (*ClassifySituation)(World&) = DefaultSituationClassifier();

  // The team saver's mode.
  std::string SituationSaveActive = "N";  // "Y" while the game situation is being saved
  // The game's own identity, made when the game is prepared and kept in its saved games, and
  // whether a saved game of it exists (a situation save was written, or the game was taken up
  // from one): a game that has been recorded is never recorded again (RecordedGames.h).
  std::uint64_t GameIdentity = 0;
  int GameSaved = 0;

  // Game-launch state that the playoff commands set.
  int PlayoffGameNumber = 0;  // the bracket game being played, 0 none
  std::string ScheduledGame = "N";
  std::string InstantGame = "N";
  std::string CallingContext;
  std::string ScenarioMode = "N";
  int DualMonitorShown = 0;
  std::string AutoStepFired = "N";
  int AutoStepCounter = 0;
  int GameWindowClosed = 0;

  // Phase and modes of the game.
  LongCode GameSituation;             // the phase code ("KICKOFF", "OFFENSE", "GAMEDONE", ...)
  std::string GameOverFlag = "N";
  std::string GameDoneProcessed = "N";  // "Y" once the end-of-game processing ran
  ShortCode SkipGameDisplay = "N";  // "Y": plays run with no drawing, sound or pause
  std::string ZoomTarget = "N";       // "N", or regulation seconds left to play on to
  BySide<std::string> ZoomSavedCoachType;
  std::string ComputerBothOffenses = "N";
  std::string ComputerBothDefenses = "N";
  std::string SpectatorMode = "N";
  std::string SpectatorStepTaken = "N";
  int GameSetupDone = 0;
  int AnthemPlayed = 0;
  int PreGameShown = 0;               // the pre-game lineups window was shown for this game
  int AutoplayGameJoined = 0;         // 1: the user joined a running autoplay game
  ShortCode SuppressGameOutput = "N";
  int SpecialTeamsChoice = 0;         // special-teams button chosen, 1..7
  int GameMonthIndex = 0;             // the pre-game month list's index, 0 January .. 11 December
  std::string AudibleDialogUp = "N";  // the audible dialog is shown; the controller waits

  // Clock.
  ShortCode ClockStopped = "N";
  std::string ClockText;              // the clock as text (forms vary by writer)
  int PlayClockLength = 40;           // 40, or 25
  int BetweenSnapsSeconds = 40;
  Arr<double, 0, 3> RunoffSeconds{};  // by tempo option 0..3
  Arr<double, 0, 3> RunoffSecondsLow{};
  Arr<double, 0, 3> RunoffSecondsHigh{};
  int SavedRunoffOption = 0;
  double RunoffThisPlay = 0;          // seconds taken off by the play or the stoppage
  long ClockBeforePlay = 0;
  long ClockAfterRunoff = 0;
  long ClockAtPlayStart = 0;
  long ClockAtSnap = 0;
  long PreSnapRunoff = 0;
  int RunoffStoppedAtTwoMinutes = 0;
  int TwoMinuteWarning = 0;
  Arr<std::string, 1, 2> TwoMinuteWarningGiven;  // by half
  int PeriodEnded = 0;

  // Points by side and period 1..6 (5 and 6 overtime).
  BySide<Arr<int, 1, 6>> QuarterPoints{};

  // Timeouts, audibles and challenges.
  BySide<int> TimeoutsLeft{};
  BySide<int> TimeoutCalled{};        // 1 once the side called a timeout for the coming stoppage
  int TimeoutJustCalled = 0;
  int TimeoutRunoffChoice = 0;        // seconds run before the offence's timeout; -99 cancelled
  int TimeoutPause = 0;
  std::string DefenseTimeoutCall = "N";
  BySide<std::string> CoachTimeoutWanted;
  int DefenseConfusedTimeout = 0;
  BySide<int> AudiblesLeft{};
  BySide<int> ChallengesLeft{};
  // Offensive panel: 1 while a person's doubtful fourth-down call is confirmed first.
  BySide<int> PoorCallWarningOn{};

  // Coin toss, halves and overtime.
  int CoinTossWinner = 0;
  int TossLoserSide = 0;
  int CoinTossFormSide = 0;           // the side the coin-toss window announces as winner
  int TossDeferred = 0;
  int SecondHalfChooser = 0;
  int SecondHalfReceivingSide = 0;    // becomes OffenseSide at the second-half kickoff
  int SecondHalfKickingSide = 0;
  std::string OvertimeFlag = "N";
  int PossessionOvertime = 0;         // 1 in a possession overtime
  BySide<int> OvertimePossessions{};
  BySide<int> OvertimePossessionDone{};

  // Weather and park.
  int WeatherIconIndex = 0;           // 0..3 dry, 4..6 rain, 7..9 snow
  int RainLevel = 0;
  int SnowLevel = 0;
  std::string GamePrecipitation = "None";
  double WeatherFactor = 0;           // 0 dry, negative in rain or snow
  int WeatherChangeCount = 0;
  double GameWindLevel = 0;           // 0 calm
  std::string GameWindText;
  ShortCode WindDirection = "+";    // "+" the offence or kicker has the wind behind it
  ShortCode OffenseWithWind;       // "1" the offence has the wind behind it, "0" not
  long GameParkNumber = 0;
  ParkRecord GamePark{};
  int GameWeatherSpare = 0;
  int WeatherSet = 0;
  int WeatherChosen = 0;
  int WeatherMonthColumn = 6;         // 1..6, which park temperature applies

  // Per-game figures set at game preparation and read by the formulas.
  int GameEraYear = 0;                // the later of the two teams' seasons
  double PlayCallOveruseScale = 1;
  ByAnySide<double> RunShareCorrection{};
  ByAnySide<int> HurryUpTendency{};
  ByAnySide<double> TeamYardsPerCompletion{};
  ByAnySide<int> TeamRunPercent{};
  ByAnySide<double> TeamReceiverRating{};
  double LeaguePlaysPerTeamGame = 0;

  // Replay corrections of a calibrated league (0 elsewhere).
  double RushAvgCorrection = 0;
  double InsideRunAvgCorrection = 0;
  double OutsideRunAvgCorrection = 0;
  double CompletionRateCorrection = 0;
  double InterceptionRateCorrection = 0;
  double SackRateCorrection = 0;
  double YardsPerCompletionCorrection = 0;
  double InterceptionReturnCorrection = 0;
  double PuntReturnCorrection = 0;
  double KickReturnCorrection = 0;
  double PuntAverageCorrection = 0;
  double FieldGoalRateCorrection = 0;

  // Drives.
  int DrivePlays = 0;
  long DriveYards = 0;
  long DriveSeconds = 0;
  int DriveCount = 0;
  Arr<std::string, 1, kDriveLines> DriveSummaryLines;
  Arr<int, 0, kDriveLines> DriveStartPlays{};  // film record at which each drive began
  int DriveStartQuarter = 0;
  std::string DriveStartText;
  std::string DriveTimeText;          // m:ss
  std::string DriveResultText;

  // Scoring summary and highlights.
  int ScoringPlayCount = 0;
  Arr<std::string, 1, kScoringLines> ScoringSummaryLines;
  Arr<int, 0, kScoringLines> ScoringPlayNumbers{};    // film record of each scoring line
  int HighlightCount = 0;
  Arr<std::string, 0, kHighlightLines> HighlightLines;
  Arr<int, 0, kHighlightLines> HighlightPlayNumbers{};

  // The play log and the play-summary list.
  LazyArr<PlayLogRecord, 1, kPlayLogRecords> PlayLog;  // memory only as far as written
  int FilmRecordCount = 0;
  LazyArr<PlaySummaryRecord, 1, kSummaryLines> PlaySummaryLines;
  int SummaryLineCount = 0;
  Arr<int, 0, kSummaryLines> SummaryPlayNumbers{};  // film record of each summary line

  // The game's offensive plays and defensive calls by side (scouting entries).
  BySide<Arr<ScoutingEntry, 1, kGameCallEntries>> OffensivePlayLog{};
  BySide<int> OffensivePlayCount{};
  BySide<Arr<ScoutingEntry, 1, kGameCallEntries>> GameDefenseCalls{};
  BySide<int> GameDefenseCallCount{};

  // Starting lineups recorded at each side's first scrimmage play.
  BySide<int> OffenseStartersRecorded{};
  BySide<int> DefenseStartersRecorded{};
  BySide<BySlot<std::string>> OffenseStarterLines;   // position right-aligned in 5, surname
  BySide<BySlot<std::string>> DefenseStarterLines;

  // Injuries of the game.
  std::string GameInjuryNotes;        // running text of the game's injuries
  Arr<std::string, 1, 50> InjuryNotes;
  int InjuryNoteCount = 0;
  // The game's lines of the injury history (FBInjuryHistory.txt) as the file takes them, held
  // from the injury to the game's end, which writes them with the rest of the game: a game not
  // recorded leaves none, and one played again adds its own lines only.
  std::string PendingInjuryHistory;
  BySide<Arr<std::string, 1, 30>> InjuryReportLines;  // the box score's injury report
  BySide<int> InjuryReportCount{};
  std::string InjuryUpdateText;

  // Plays of the game and the per-play arrays, by play number.
  int PlayCount = 0;
  ByPlay<int> PlayCategories{};
  ByPlay<int> PbpLineSide{};          // side with the ball at the start of the play
  ByPlay<std::string> PlayOffenseCallText;
  ByPlay<std::string> PlayDefenseCallText;
  ByPlay<int> PlayOffenseStarPlayer{};
  ByPlay<std::string> PlayOffenseStarNote;
  ByPlay<int> PlayDefenseStarPlayer{};
  ByPlay<std::string> PlayDefenseStarNote;
  ByPlay<std::string> PlayResultText;
  ByPlay<double> PlayRunAverage{};
  ByPlay<double> PlayRunGainPct{};
  ByPlay<double> PlayRunFirstDownPct{};
  ByPlay<double> PlayRunTdPct{};
  ByPlay<double> PlayFumblePct{};
  ByPlay<double> PlayPassAttemptPct{};
  ByPlay<double> PlayPassCompPct{};
  ByPlay<double> PlayInterceptPct{};
  ByPlay<double> PlayPassTdPct{};
  ByPlay<double> PlayRouteValue{};
  ByPlay<double> RouteAverageGain{};
  ByPlay<double> PlayAirYards{};
  ByPlay<double> PlaySackPct{};
  ByPlay<double> PlayQbRunPct{};
  ByPlay<double> PlayDumpOffPct{};
  ByPlay<double> PlayQbRunPctFinal{};
  ByPlay<double> PlayDumpOffPctFinal{};
  ByPlay<double> PlayThrowPct{};
  ByPlay<double> PlayRunAvgDelta{};   // changes against the default defence
  ByPlay<double> PlayRunGainPctDelta{};
  ByPlay<double> PlayRunTdPctDelta{};
  ByPlay<double> PlayRunFirstDownPctDelta{};
  ByPlay<double> CompletionPctShift{};
  ByPlay<double> PlayPassIntPctDelta{};
  ByPlay<double> PlayPassTdDelta{};
  ByPlay<double> PlayPassAvgDelta{};
  ByPlay<double> SackPctShift{};
  ByPlay<double> PlayExpectedKickDistance{};
  ByPlay<double> PlayExpectedReturn{};
  ByPlay<double> PlayExpectedPuntDistance{};
  ByPlay<double> PlayExpectedPuntReturn{};
  ByPlay<double> PlayPuntBlockPct{};
  ByPlay<double> PlayFieldGoalChance{};   // per cent
  ByPlay<double> PlayExtraPointOdds{};

  // Score ticker.
  std::vector<TickerRecord> TickerRecords;  // the TICKER file as last read
  long TickerRecordCount = 0;
  int TickerSegment = 0;              // third of the period by the clock, 1..3
  long TickerLastClock = 0;           // 0 forces the next update
  int TickerReady = 0;

  // Situation saves and replay challenges.
  std::string SituationSaveKind;      // "PREVIOUS", "QUARTER", "DETAIL", "TURNOVER" or empty
  std::string ChallengeablePlayKind;
  int ChallengeSide = 0;
  int ChallengeWinChance = 0;         // per cent, 1..99
  std::string BoothReview = "N";
  std::string ChallengeOutcome;       // "WON", "LOST" or other
  long ChallengeOpportunities = 0;    // since the program started

  // Developer tallies of the scrimmage play.
  long FourthDownRuns = 0;
  long FourthDownPasses = 0;

  // --- group: flow ---
  int PlayStatsPosted = 0;           // the autoplay display posted the play's statistics
  BySide<int> BoxActiveCount{};      // game-day actives of each side as the box score records them
  Arr<int, 1, 3> TickerSegmentShown{};  // the ticker showed an entry of this period segment
  Arr<int, 1, 99> TickerHistory{};   // the last games the ticker showed (entry 99 the latest)
  int TickerLastGame = 0;
  std::string CrossLeagueGame = "N";  // "Y": an exhibition between teams of two league folders
  std::string SituationLogFileName;   // the play log's file of the last situation save (".HA2")
  // The between-plays controller: runs of it under way (nested) and calls of it made while
  // one runs, which the running loop takes up when the routine that made them returns.
  int PlayBoxDepth = 0;
  int PlayBoxPending = 0;
  // The random source as it stood when the controller's call that put a person's box up began
  // (BoxRandomStateSet 1 while that box stands, until a play is dispatched). A game saved while
  // the box stands keeps it, and the first controller run of the game taken up again starts
  // from it, so the box comes up with the draws it had; once that run has put the box up, the
  // source goes on from ResumeRandomState, the state the save was made in
  // (ResumeRandomPending 1 until then).
  std::uint64_t BoxRandomState[4] = {};
  int BoxRandomStateSet = 0;
  std::uint64_t ResumeRandomState[4] = {};
  int ResumeRandomPending = 0;

  // --- group: scrimmage ---
  int DriveClockDoubled = 0;          // 1: the play's seconds count twice in the drive time
  // The narration line (1..20) of each film record that carries the penalty text (0 none);
  // memory only, the film record has no byte for it.
  Arr<int, 1, kPlayLogRecords> LogFlagLine{};

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---
  BySide<int> SideCallFlag{};
  int DriveIntroSpoken = 0;
  // The Now Playing panel is to be refreshed after the play's statistics.
  int NowPlayingUpdateDue = 0;
  // Developer tallies by pass depth (1 screen .. 5 bomb): the own half and the whole field.
  Arr<long, 1, 5> OwnHalfDepthPlays{};
  Arr<long, 1, 5> OwnHalfDepthThrows{};
  Arr<long, 1, 5> OwnHalfDepthCompletions{};
  Arr<long, 1, 5> OwnHalfDepthYards{};
  Arr<long, 1, 5> OwnHalfDepthInterceptions{};
  Arr<long, 1, 5> DepthPlays{};
  Arr<long, 1, 5> DepthThrows{};
  Arr<long, 1, 5> DepthCompletions{};
  Arr<long, 1, 5> DepthYards{};
  Arr<long, 1, 5> DepthInterceptions{};

  // --- group: kicks ---

  // --- group: coach ---
  // The pre-game window's weather controls as the draw left them: their change handling runs
  // only when a shown value changes, so the next game's draw depends on them.
  std::string WeatherTempText;    // the temperature text
  int WeatherWindEntry = 0;       // the wind list's entry (0 "Calm")
  int WeatherPrecipEntry = 0;     // the precipitation list's entry (0 "None")
  std::string HomeFieldCaption;   // the window's home-field box caption

  // --- group: narration ---

  // --- group: completion ---
  int LineupRefillActive = 0;         // 1 while the lineups are being refilled during a game
};

// ---------------------------------------------------------------------------------------
// The play being resolved: sides and down, formations, the offence's and the defence's
// calls, the pre-play match-ups and coverage, the formulas' outputs, the result, the
// players of the play and the finders' results, fatigue and the injury being told.
struct PlayState {
  int OffenseSide = 1;
  int DefenseSide = 2;
  int Quarter = 1;                 // 5 and above overtime
  int OffensiveFormation = 1;      // called numbers; lineups are stored under these
  int DefensiveFormation = 1;
  int OffenseFormationIndex = 1;   // the called numbers with flex formations mapped
  int CurrentFormationIndex = 1;
  int SpecialFormation = 0;        // 7: direct snap, the quarterback counts as a skill player
  int BallCarrier = 0;             // roster slot of the offence's carrier or target
  int PlayCategory = 0;            // 1 run, 2 pass, 3.. kicks, 99 timeout
  long YardsGained = 0;
  int GameTemperature = 70;        // degrees
  int StoppageRest = 0;            // 1 while a fatigue update stands for a stoppage

  // Run and pass plays counted since start-up, all and from the shotgun or pistol, for the
  // formation report; a new draft league's statistics reset zeroes them.
  long PlayTally = 0;
  long ShotgunPlayTally = 0;
  long RunPlayTally = 0;
  long ShotgunRunTally = 0;
  long PassPlayTally = 0;
  long ShotgunPassTally = 0;

  // Fatigue [side 1..2][roster slot 1..100].
  template <typename T>
  using PerPlayer = Arr<Arr<T, 1, kPlayersPerTeam>, 1, 2>;
  PerPlayer<double> Energy{};
  PerPlayer<double> FatigueMeter{};
  PerPlayer<int> ConsecutiveSnaps{};
  PerPlayer<int> PeriodSnaps{};
  PerPlayer<int> PlaysRested{};
  PerPlayer<int> GameSnaps{};
  PerPlayer<long> ConsecutiveCarries{};
  PerPlayer<long> ConsecutiveTargets{};
  PerPlayer<int> MeterBonusFlag{};

  // The injury being told and how long players sit out.
  int InjuredSide = 0;
  int InjuredPlayer = 0;
  int InjuryWeeks = 0;
  PerPlayer<int> PlaysOut{};

  // Down, distance and the ball.
  int Down = 1;
  int YardsToGo = 10;
  int YardsToGoal = 65;            // yards to the goal line the offence attacks
  int BallOnYardLine = 0;
  int SnapOffenseSide = 0;         // the sides at the snap
  int SnapDefenseSide = 0;
  int PlayStartOffense = 0;        // side with the ball when the play began
  int PlayStartYardsToGoal = 0;
  ShortCode PossessionChanged = "N";
  ShortCode StrongSide = "R";
  ShortCode PlayDirection;       // "L", "R" or empty
  ShortCode BallLateralZone = "M";  // "L+", "L", "M", "R", "R+"
  ShortCode BallHashSpot = "M";  // lateral spot of the next snap
  BySlot<std::string> PlayerZone;  // lateral zone of each offensive slot
  ShortCode LastPlayOutOfBounds = "N";
  int EstimatingPlay = 0;          // 1 while a formula only estimates a called play
  int TrackerInEstimate = 0;

  // Formations.
  int PreviousOffensiveFormation = 0;
  int PriorDefenseFormation = 0;   // the defensive formation on the field before the call
  BySide<int> LastCustomOffFormation{};  // the flex formation (1 or 2) the side last used
  BySide<int> LastCustomDefFormation{};
  ByAnySide<std::string> SideCoverageType;

  // The offence's call.
  LongCode OffensivePlayCall;      // upper-case play code
  ShortCode PassRoute;
  LongCode CalledPlayCode;         // the call, route and carrier before the resolution
  ShortCode CalledPassRoute;
  int CalledBallCarrier = 0;
  int GenericPlayCall = 0;         // 1: a category call turned into a play at random
  int BallCarrierSlot = 0;         // formation slot 1..11 of BallCarrier
  int QuarterbackIndex = 0;        // the player taking the snap (slot 6)
  int SnapQuarterback = 0;
  int IntendedReceiver = 0;        // the pass target at the snap
  int SecondaryTarget = 0;
  int LadderReceiver = 0;
  int LadderConverted = 0;
  LongCode LadderOriginalCall;
  ShortCode LadderOriginalRoute;
  ShortCode LineupChanged = "N"; // "Y": the field display must redraw the lineups
  ShortCode NoHuddle = "N";
  int OffenseTempo = 0;            // 0 normal, 1 hurry-up, 3 slow-down
  ShortCode MotionOn = "N";
  ShortCode PlayActionFlag = "N";
  ShortCode RunCounterFlag = "N";
  ShortCode QbRollout = "N";
  ShortCode ShotgunFlag = "N";
  int PistolFlag = 0;
  ShortCode QbMustPass = "N";
  ShortCode HeadOutOfBounds = "N";
  int StayIn = 0;
  int PlaySafe = 0;
  int HardCount = 0;
  int HardCountTakeDelay = 0;
  int RoutePlusFlag = 0;
  int ReadOption = 0;
  int TripleOption = 0;
  int RunPassOption = 0;
  ShortCode NdPassOption = "N";
  int ComboPassOn = 0;
  Arr<int, 1, 5> ComboPassDepths{};      // per eligible slot: 0 none, 1 short .. 4 bomb
  Arr<int, 1, 5> ExtraBlockerFlags{};    // 1: stays in to block
  Arr<int, 1, 5> PassBlockCandidates{};
  Arr<int, 1, 3> RbWideFlags{};          // per back number: 1 split wide
  Arr<int, 1, 3> RbWidePlayers{};
  Arr<int, 1, 3> TeWideFlags{};
  Arr<int, 1, 3> TeWidePlayers{};
  int WideBackSlot = 0;
  int WideTightEndSlot = 0;
  Arr<int, 1, 3> SavedRbWideFlags{};
  Arr<int, 1, 3> SavedTeWideFlags{};
  Arr<int, 1, 5> SavedExtraBlockerFlags{};
  int AudibleOptionOn = 0;
  long AudibleChance = 0;          // per cent 0..100
  int AudibleTriggered = 0;
  int AudibleCalled = 0;
  int PossibleFreePlay = 0;

  // The defence's call (DefensiveCall itself is in GameState).
  ShortCode CoverageType;        // "MAN" or "ZONE" ("NORMAL" in a baseline run)
  ShortCode CoverageDepth = "NORMAL";
  ShortCode CoverSpread = "NORMAL";
  LongCode DefensiveStyle = "NORMAL";  // "NORMAL", "AGGRESSIVE", "CONSERVATIVE"
  ShortCode LinePlay = "NORMAL";
  Arr<int, 1, kPlayersPerTeam> Blitzing{};  // 1 for each blitzing defender
  int BlitzerCount = 0;
  int BlitzOption = 0;             // 0 none, 1 delayed, 2 shown
  BySlot<int> BlitzerFlags{};
  BySlot<int> BlitzListPlayer{};
  int FirstBlitzerSlot = 0;
  int KeyedRunner = 0;
  int KeyBlocker = 0;
  Arr<int, 1, 6> DoubleCoveredReceivers{};  // the receivers double-covered, by offensive slot
  int DoubledReceiverCount = 0;
  int RunSupportOn = 0;            // 1: the free safety plays the run
  int CoverageTightness = 0;       // 0 none, 1 tight, 2 normal, 3 loose
  int TightCoverage = 0;
  int QuickDefenseIndex = 0;
  ByAnySide<int> QbSpyPlayer{};
  ByAnySide<int> CornerbacksSwapped{};
  ByAnySide<Arr<int, 1, 16>> DefensiveEndsSwapped{};
  ByAnySide<Arr<int, 1, 16>> OutsideLinebackersSwapped{};
  ByAnySide<int> RotateCoverage{};
  ByAnySide<Arr<int, 1, kPlayersPerTeam>> CoverageGrades{};  // 1 "vs Best CB" .. 8 "Don't Cover"
  Arr<int, 1, kPlayersPerTeam> CustomCoverageDepth{};  // 0 normal, 1 tight, 2 loose
  int DefenseAlignmentChanged = 0;
  int DefenseDisplayChanged = 0;

  // Coverage assignment.
  Arr<int, 1, kPlayersPerTeam> CoveredBy{};  // per offensive player: the covering defender
  int FreeSafetyLineupSlot = 0;
  BySlot<int> DeepZoneSlots{};
  int DeepZoneBacks = 0;
  int DeepZoneBacksRequested = -1;  // -1: the engine chooses
  int MaxDeepZoneBacks = 0;
  int ZoneDbChoices = 0;
  int DbBlitzers = 0;
  int ManCoverReceivers = 0;
  Arr<int, 1, 5> ReceiverCoverOrder{};
  Arr<double, 1, 5> ReceiverRankValue{};
  int SpareManDefenders = 0;
  BySlot<std::string> SlotCoverageDepth;  // depth played on each offensive slot
  int CoverageTightnessShift = 0;  // -5..5, negative tighter
  Arr<std::string, 1, 5> CoverageMatchupText;
  ShortCode ReadoutCoverageType;

  // Pre-play match-ups.
  int FreeDbPassDefense = 0;
  double DefenseEraFactor = 0;
  int LinebackerBlitzers = 0;
  int InsideLinebackerBlitzers = 0;
  int OutsideLinebackerBlitzers = 0;
  int SecondaryBlitzers = 0;
  int DoubleCoverageCount = 0;
  double BaseSkillRunBlock = 0;
  double BaseSkillPassBlock = 0;
  double SkillRunBlock = 0;
  double SkillPassBlock = 0;
  long RunBlockTotal = 0;
  long PassBlockTotal = 0;
  double RunDefenseTotal = 0;
  long PassCoverageTotal = 0;
  long LinePassRushTotal = 0;
  double PassRushTotal = 0;
  long DefenseRatingTotal = 0;
  long TargetDefenderPassRating = 0;
  double BlitzPressure = 0;
  ShortCode SafetyBlitz = "N";
  ShortCode CornerBlitz = "N";
  double CoverShareLeft = 0;
  double SecondaryShareLeft = 0;
  double DefenseEraRushAverage = 0;
  double DefenseEraCompletionPct = 0;
  double DefenseEraInterceptionPct = 0;
  double DefenseEraYardsPerCompletion = 0;
  double DefenseEraSacksPer100 = 0;
  double DefenseEraPuntAverage = 0;
  double DefenseEraPuntReturnAverage = 0;
  double DefenseEraKickReturnAverage = 0;
  double DefenseEraFieldGoalPct = 0;
  int PassDepthClass = 0;          // 2, 3, 5, 7 or 8 by pass call
  int BackCount = 0;
  int FirstBack = 0;
  int LastBack = 0;
  int FullbackIndex = 0;
  int ProtectingBacks = 0;
  double EraSackBase = 0;

  // The result of the play.
  long PlayYards = 0;
  ShortCode PassResultCode;      // "C", "I", "X", "K", "R", "S" or ""
  ShortCode LastPassResultCode;
  // What the shown play's animation leaves for the next one: the slot of the last pass's called
  // receiver (a scramble's receivers run their routes by it) and the legs of the route the last
  // target ran (a pass whose target runs none lasts as long). The next play's draws hang on
  // them, so they are the game's, kept in a saved game, not the window's.
  int AnimationCalledTargetSlot = 0;
  int AnimationTargetRouteLegs = 0;
  ShortCode TouchdownFlag = "N";
  ShortCode SafetyFlag = "N";
  ShortCode FumbleFlag = "N";    // "N", "Y" to resolve, "O" kept by the offence, "D" lost
  ShortCode RanOutOfBounds = "N";
  int PassAirYards = 0;
  double PassAirYardsExact = 0;
  int InterceptionDepth = 0;
  int InterceptionReturnYards = 0;
  int InterceptionLateralTo = 0;
  int FumbleReturnYards = 0;
  int FumbleRecoverySide = 0;
  int FumbleRecoverer = 0;
  int FumbleRecovererSlot = 0;
  int FumbleReturner = 0;
  int FumbleLateralReceiver = 0;
  ShortCode FumbleChainFlag = "N";
  ShortCode FumbleChangedHands = "N";
  int CreditForcedFumble = 1;
  ShortCode PassDeflected = "N";
  ShortCode DroppedPass = "N";
  ShortCode BadPassThrown = "N";
  ShortCode PassRushPressure = "N";
  ShortCode QuarterbackHurried = "N";
  ShortCode HeavyRushFlag = "N";
  ShortCode ShortPlayFlag = "N";
  ShortCode PitchCaughtFlag = "N";
  ShortCode SeriesChanged = "N";
  ShortCode FirstDownGained = "N";
  LongCode FirstDownCall;          // "AUTOMATIC", "GOOD", "SHORT" or empty
  LongCode PreviousFirstDownCall;
  int DownDistanceApplied = 0;
  int LongFourthDownMiss = 0;
  int BreakInPlay = 0;             // 1 when there is nothing to animate
  int SkipPenaltyDraw = 0;
  int BreakawayMark = 0;
  int HitDefender = 0;
  int PlayCancelled = 0;
  int PlayNotRun = 0;
  int PlayStoppedBeforeSnap = 0;
  int NoPlayOff = 0;
  int InjuryTimeout = 0;
  int TrickPassOveruse = 0;        // 0..3
  int TrickPlayOveruse = 0;        // 0..3, a trick run
  int BreakawayTouchdown = 0;
  int NoTouchdownFlag = 0;
  // Signed yards of the quarterback's scramble before a secondary-receiver throw; the narration
  // knows it as the extended play's yards and clears it for every other pass call.
  int ScrambleYards = 0;
  int RedZonePlays = 0;
  std::string PlaySummaryText;     // the play's one-line summary
  std::string ScoreSummaryText;    // the score phrase of the narration

  // The players of the play and the finders' results (roster indexes, 0 nobody).
  int Tackler = 0;
  int TackleAssist1 = 0;           // 999 none on kick plays
  int TackleAssist2 = 0;
  int TackleAssist3 = 0;
  int TackleAssist4 = 0;
  int MissedTackler = 0;
  int PassDefender = 0;
  int PassDefenderSlot = 0;
  int CoveringDefender = 0;        // the interceptor on an interception
  int DeflectingDefender = 0;
  int Sacker = 0;
  int PassRusher = 0;
  int SecondPassRusher = 0;
  int HoleBlocker = 0;
  int MissedBlocker = 0;
  int BeatenBlocker = 0;
  std::string TacklerName;
  std::string TacklerNickname;
  std::string MissedTacklerName;
  std::string PassDefenderName;
  std::string DeflectingDefenderName;
  std::string SackerName;
  std::string PassRusherName;
  std::string CoveringDefenderName;
  std::string InterceptorName;
  long ManCoveragePlays = 0;
  long ManCoverageMatches = 0;

  // The pass formulas.
  int CoverDefenderSlot = 0;
  double CoverDefenderRating = 0;
  int CoverOutOfPosition = 0;
  int BlockingBacks = 0;
  double BlockingBackSackFactor = 0;
  double BaseCompletionChance = 0;
  double BaseInterceptionChance = 0;
  double CompletionCap = 0;
  double DumpOffChance = 0;
  double InterceptionNorm = 0;
  double PassCompletionChance = 0;
  double PassCompletionPct = 0;
  double PassInterceptionPct = 0;
  double PassSackShare = 0;
  double PassDumpOffShare = 0;
  double PassQbRunShare = 0;
  double PassTdPct = 0;
  std::string PassEstimateLine;
  std::string PassMixLine;
  double PassGainCeilingRounded = 0;
  double ExpectedPassGain = 0;
  double PassGainCeiling = 0;
  double PassTdFactor = 0;         // 0..100
  double ExpectedRunPercent = 0;  // 40..60, the offence's expected share of runs
  double EraCoverageNorm = 0;
  double CoverageBaseline = 5;
  double PassRouteAverage = 0;
  ShortCode PassResultTightMark;
  double InterceptionChancePercent = 0;
  int FourthDownBreakup = 0;
  LongCode TrackerPlayCall;
  ShortCode TrackerRoute;
  int TrackerPenalty = 0;          // 0..3
  double PassAttemptsArg = 0;      // the pass formula's five figures, kept by its callers
  double PassCompletionArg = 0;
  double PassInterceptionArg = 0;
  double PassQbRunArg = 0;
  double PassSackArg = 0;
  double BaselineCompletionPct = 0;
  double BaselineInterceptPct = 0;
  double BaselinePassTdPct = 0;
  double BaselinePassAverage = 0;
  double BaselineSackPct = 0;
  Arr<long, 1, 3> TouchdownPassTally{};  // under 10, under 20, 20 or more yards
  double CoverageTotalSum = 0;     // developer totals
  double PassRushTotalSum = 0;
  double PassBlockTotalSum = 0;
  double LinePassRushSum = 0;
  double TargetRatingSum = 0;
  long PassPlaysCounted = 0;

  // The run formula.
  double ExpectedRunAverage = 0;
  double RunGainChance = 0;
  double RunFirstDownChance = 0;
  double RunTouchdownChance = 0;
  int RunBreakawayChance = 0;
  double RunLossSize = 0;
  double RunMidGain = 0;
  int RunLossChance = 0;
  int RunNoGainChance = 0;
  double RunEstimateAverage = 0;
  std::string RunEstimateText;
  std::string PlayListHelpText;
  double RunScoringRate = 0;
  int BustedPlayOdds = 0;
  double ReferenceLongGain = 0;
  double BaselineRunAverage = 0;
  double BaselineRunGainChance = 0;
  double BaselineRunFirstDownChance = 0;
  double BaselineRunTouchdownChance = 0;
  long RunTallyCount = 0;          // developer formula report
  double RunTallyDefenseTotal = 0;
  double RunTallyBlockTotal = 0;
  Arr<long, 1, 6> RunTallyCountBySituation{};  // 1st, 2nd, 3rd and 0..2, 3..7, 8+, 4th down
  Arr<long, 1, 6> RunTallyYardsBySituation{};
  Arr<long, 1, 2> RunTallyCountNearGoal{};     // inside the 10, inside the 20
  Arr<long, 1, 2> RunTallyYardsNearGoal{};
  Arr<long, 1, 3> RunTouchdownTally{};         // under 10, under 20, 20 or more yards
  Arr<long, 1, 16> RunTallyCountByFormation{};
  Arr<long, 1, 16> RunTallyYardsByFormation{};
  long RunTallyPlainCount = 0;
  long RunTallyPlainYards = 0;

  // The play-analysis board's inputs to the formulas.
  int BoardOffenseAtHome = 0;
  std::string BoardWindDirection;
  std::string BoardRunPlays;
  std::vector<std::string> BoardPassKinds;
  std::vector<std::string> BoardPassDirections;

  // Injuries: the check of the play, players taken out and coming back.
  std::string InjuryStatusWord;    // "DOUBTFUL", "QUESTIONABLE", "PROBABLE", "OUT", "TEMP"
  std::string InjuryDurationText;
  ShortCode InjuryOnPlay = "N";
  int InjuryNoClockStop = 0;
  int InjuryLineupChanged = 0;
  int LateHitChance = 0;
  int InjuryRemovalCount = 0;
  BySide<int> SideNeedsRefill{};
  BySide<int> PartialInjuredCount{};
  BySide<int> CurrentInjuredCount{};
  int BackupQbAvailable = 0;
  int BackupRbCount = 0;
  int BackupWrCount = 0;
  int BackupTeCount = 0;
  int PostGameInjuryAgain = 0;
  int ReturnLoopSide = 0;
  int ReturnLoopPlayer = 0;
  int PlayerReturned = 0;
  // Places of removed players [side][lineup][player] and their special-teams roles.
  BySide<Arr<Arr<int, 1, kPlayersPerTeam>, 1, 13>> SavedOffenseSlot{};
  BySide<Arr<Arr<int, 1, kPlayersPerTeam>, 1, 16>> SavedDefenseSlot{};
  BySidePlayer<int> SavedReturnerIndex{};
  BySidePlayer<int> WasExtraPointKicker{};
  BySidePlayer<int> WasKickoffKicker{};
  BySidePlayer<int> WasFieldGoalKicker{};
  BySidePlayer<int> WasPunter{};
  BySidePlayer<int> WasPuntReturner1{};
  BySidePlayer<int> WasLongSnapper{};
  BySidePlayer<int> WasHolder{};

  // Star-player notes and per-player game marks.
  int StarPlayerIndex = 0;
  int StarPlayerSide = 0;
  std::string StarPlayerNote;
  BySidePlayer<int> SeasonHighNoted{};
  BySidePlayer<int> PlayerBlitzCounts{};

  // --- group: flow ---
  int ScoreNoteAdded = 0;            // the score phrase went into ScoreSummaryText this play
  int PeriodNoteAdded = 0;           // the end-of-period phrase went in this play
  BySidePlayer<int> UsagePenaltyMarked{};  // the usage penalty was noted on this play
  // The defensive call the panels start from (the last default set for a play).
  LongCode PreviousDefensiveCall = "BASIC";
  ShortCode PreviousCoverageType = "MAN";
  ShortCode PreviousCoverageDepth = "NORMAL";
  ShortCode PreviousLinePlay = "NORMAL";
  int DoubleCoverBacks = 0;          // defensive backs free to double-cover, 0..2
  int DoubleCoverLinebackers = 0;    // linebackers free to double-cover

  // --- group: scrimmage ---
  int CalledPlayCategory = 0;      // the category as called, before the changes at the line

  // --- group: pass ---
  double ManCoverRatingSum = 0;    // developer totals of the pass formula
  long ManCoverPasses = 0;
  Arr<long, 1, 5> PassCallAttemptsByDown{};     // 1st, 2nd, 3rd and short, 3rd and long, 4th down
  Arr<long, 1, 5> PassCallCompletionsByDown{};
  Arr<long, 1, 2> PassCallAttemptsInside{};     // inside the 10, inside the 20
  Arr<long, 1, 2> PassCallCompletionsInside{};
  long SecondaryPassCount = 0;
  double FumbleChancePct = 0;      // the play's fumble chance as the game screen shows it

  // --- group: run ---
  // The defensive call as it stood before the baseline estimate switched the defence to its
  // default call (SavePrePlaySnapshot); the restore writes it back.
  struct DefenseCallSnapshot {
    int DefensiveFormation = 0;
    LongCode DefensiveCall;
    ShortCode CoverageType;
    ShortCode CoverageDepth;
    ShortCode LinePlay;
    ShortCode CoverSpread;
    int QbSpyPlayer = 0;           // of the defending side
    LongCode DefensiveStyle;
    int BlitzerCount = 0;
    Arr<int, 1, kPlayersPerTeam> Blitzing{};
    int KeyedRunner = 0;
    Arr<int, 1, 6> DoubleCoveredReceivers{};
    Arr<int, 1, 16> DefensiveEndsSwapped{};      // of the defending side
    Arr<int, 1, 16> OutsideLinebackersSwapped{};
    int BlitzOption = 0;
    int MaxDeepZoneBacks = 0;
    int SpareManDefenders = 0;
    int RunSupportOn = 0;
    Arr<int, 1, kPlayersPerTeam> CoveredBy{};
    int CoverageTightness = 0;
    int DeepZoneBacksRequested = 0;  // kept by BaselineCoverage itself
  };
  DefenseCallSnapshot PrePlaySnapshot;

  // --- group: rules ---
  // Fumble details the statistics read: the carrier recovered his own fumble, the
  // quarterback fumbled the snap, the tackler forced it.
  int FumbleBouncedBack = 0;
  ShortCode QuarterbackFumble = "N";
  int FumbleForcedByTackler = 0;
  // Developer counters of injuries since start-up (the league statistics check reads them):
  // every injury the injury history records, those that ended the player's game, and the
  // later games they cost.
  long InjuryTally = 0;
  long GameEndingInjuryTally = 0;
  long InjuryGamesOutTally = 0;

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
  // The formations of a game read back from its box file (the last ones of the game).
  int LastOffensiveFormation = 0;
  int LastDefensiveFormation = 0;
};

// ---------------------------------------------------------------------------------------
// Penalties: one set of shared values for the family being run and its outcome.
struct PenaltyState {
  ShortCode PenaltyPhase = "N";  // "OFFPRE", "DEFPRE", "OFF", "DEF", "KICKOB", "CLIP", "KICK", "DELAY", "N"
  ShortCode PenaltyFlag = "N";
  std::string PenaltyName;         // the foul, a dash, the offender's surname
  std::string PenaltyCallText;     // the foul without the offender
  std::string PenaltyPlayerName;
  int PenalizedPlayer = 0;         // 0 the team
  int PenalizedSide = 0;
  int PenaltyChooserSide = 0;      // the offended side, which accepts or declines
  int PenaltyYards = 0;            // negative against the offence
  int PenaltySpot = 0;
  std::string PenaltyDecision;     // "A"/"a"/"1" accept, "D"/"d"/"2" decline, and other uses
  std::string PenaltyMustAccept = "N";
  std::string PenaltyDeclineAdvised = "N";
  std::string PenaltyOnPlay = "N";
  std::string PenaltyLossOfDown = "N";
  std::string PenaltyAutoFirstDown = "N";
  std::string PenaltyAddedToPlay = "N";
  ShortCode StatsPending = "Y";  // the play's statistics are still to be booked
  int PenaltySafety = 0;
  int PenaltyToKickoff = 0;
  int KickoffPenaltyYards = 0;
  int KickPenaltyYards = 0;
  int KickPenaltyOption = 0;       // 0, 1 first option, 2 second option
  int FieldGoalPenaltyOption = 0;
  ShortCode ReturnPenaltyFlag = "N";
  ShortCode OffsettingPenalties = "N";
  std::string PlayFoulKind;        // a foul produced by the play itself
  ShortCode PlayFoulSide;
  int PenaltyAllowed = 1;
  int LateFlag = 0;
  int FlagPickedUp = 0;
  ShortCode PreSnapFoul = "N";
  int EncroachmentFreePlay = 0;
  int OffensePenaltyOdds = 0;      // per 1000
  int DefensePenaltyOdds = 0;
  int PenaltyEraShift = 0;
  int CelebrationMoment = 0;
  int CoverDefenderNamed = 0;
  int FacemaskCandidate = 0;
  int FacemaskMissed = 0;

  // Fights.
  int FightOnPlay = 0;
  int FightSide = 0;
  int FightPlayer = 0;
  long EjectionTotal = 0;          // since the program started

  // Candidate offenders, chosen anew by each CheckPenalties (slot and surname).
  int LineOffender = 0;
  std::string LineOffenderName;
  int ReceiverOffender = 0;
  std::string ReceiverOffenderName;
  int FrontOffender = 0;
  std::string FrontOffenderName;
  int LinebackerOffender = 0;
  std::string LinebackerOffenderName;
  int SecondaryOffender = 0;
  std::string SecondaryOffenderName;
  int CoverDefender = 0;
  std::string CoverDefenderName;
  std::string TacklerPenaltyName;
  int ExtraPointOffender = 0;
  std::string ExtraPointOffenderName;

  // Developer tallies.
  long OffenseFoulTally = 0;
  long DefenseFoulTally = 0;
  long KickFoulTally = 0;
  long HoldingTally = 0;
  long FalseStartTally = 0;
  long EncroachmentTally = 0;
  long RoughingPasserTally = 0;
  long InterferenceTally = 0;
  long PersonalFoulTally = 0;

  // --- group: flow ---

  // --- group: scrimmage ---
  int NoPenaltyOnPlay = 0;         // 1: no flag may stand on the play

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// ---------------------------------------------------------------------------------------
// Kicks: the calls of the kicking plays, the kick's state and its outcome.
struct KickState {
  ShortCode TryForTwo;           // "TRYONE", "TRYTWO", then the result ("G", "2YES", ...)
  int TryCompleted = 0;
  ShortCode KickResult;          // "RET", "FC", "OB", "RD", "TB", "BK", "F"
  int KickToGoalLine = 0;
  ShortCode WatchOnside = "N";
  ShortCode WatchFake = "N";
  int ReturnSafe = 0;
  LongCode PuntReturnCall;         // "RETURN", "FAIRCATCH", "LETROLL", "BLOCK", "WATCHFAKES", "TIME-DEFENSE"
  LongCode KickDefenseCall;        // "BLOCK", "WATCHFAKES" or "TIME-DEFENSE"
  ShortCode ReturnerChoice;      // "R" return, "D" down it, empty
  int KickoffYardLine = 0;         // the rules' kickoff line at game start
  int KickoffSpot = 0;
  int KickoffYards = 0;
  int KickReturnerSlot = 0;
  ShortCode KickoffOutOfBounds = "N";
  int KickoffBounced = 0;
  int KickoffToSideline = 0;
  int KickoffRunningCatch = 0;
  ShortCode OnsideKeptByKickers = "N";
  int KickReturnPitch = 0;
  ShortCode KickoffTouchback = "N";
  int KickPlayRunning = 0;
  int KickerInjured = 0;
  int PunterInjured = 0;
  double KickoffReturnYards = 0;   // the return before rounding
  int KickReturnYards = 0;
  int PuntYards = 0;
  int PuntReturnerIndex = 0;
  double ReturnAverage = 0;
  std::string PuntKindCalled;
  int LongPuntRolls = 0;
  int CoverageQuality = 0;         // 0, or -1..-3
  int SecondCallReturn = 0;
  int PuntHitFlag = 0;
  int PuntHitPlayer = 0;
  int PuntOverReturnerFlag = 0;
  double PuntBaseDistance = 0;
  int PuntBounceBack = 0;
  int UnexpectedReturner = 0;
  int KickReturnerRepick = 0;
  int PuntReturnerRepick = 0;
  ShortCode KickBlockThreat = "N";
  ShortCode BlockedKickLoose = "N";
  int ExtraPointJustRun = 0;
  int KickPenaltyTold = 0;
  int KickDistance = 0;
  double FieldGoalChance = 0;      // 0..0.995
  ShortCode FieldGoalResult = " ";  // "G", "M", "BK", "F"
  int MissedKickReturn = 0;
  int MissedKickReturnYards = 0;
  int MissedKickCatchSpot = 0;     // 101..109 yards from the goal the returners attack
  int KickBlockedBy = 0;
  std::string KickBlockedByName;
  int KickBlockSpecialist = 0;
  int KickBlockSpecialistCount = 0;
  BySide<int> KickBlockerCount{};
  int BadSnapOdds = 0;             // 1 in this many snaps

  // --- group: flow ---
  // "FUMBLEPUNT" or "FUMBLEPUNT-RUN" while the punt routine plays out a fumbled snap (the play
  // log then waits for the scrimmage play's own entry); empty otherwise.
  std::string FumbledPuntState;

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
};

// Situation values the computer coach classifies each snap by, and the era's run share.
struct CoachState {
  int PlanDown = 1;       // 1..4
  int PlanToGo = 1;       // to-go bucket 1..7
  int FieldZone = 0;
  int TimeCategory = 0;   // 0..7
  int ScoreCategory = 0;  // 0..10
  double EraRunPercent = 0;

  long GameSecondsLeft = 901;
  long HalfSecondsLeft = 901;
  LongCode RunPassTendency;        // "MUST-PASS", "PASS++", "PASS+", "", "RUN+", "MUST-RUN"
  ShortCode LineupResetFlag = "N";
  int CpuCallRequested = 0;        // 1 while a human's "CPU" button is served

  // Working values of the offensive call.
  long SnapSecondsLeft = 0;
  int FieldGoalDistance = 0;
  int KickerRange = 0;
  double PlanRunPercent = 0;
  LongCode InsideRunCall;          // "DIVE", "TRAP", "OFFTACKLE"
  LongCode OutsideRunCall;         // "PITCH", "QUICK", "SWEEP", "FAKEREVERSE", "STRETCH"

  // Working values of the defensive call.
  int RunThreatCount = 0;
  int PassThreatCount = 0;
  Arr<int, 0, 16> PlanFormationsUsed{};
  int PlanBaseFormation = 0;
  long MinSnapSeconds = 0;
  double OffensePassShare = 0;
  long OffenseCallSample = 0;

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

// The phrase table as the play's phrase draw reads it, made once from DefaultPhrases and
// PhraseTable: for each category and variant the text the draw keeps, trimmed, a blank or
// too short variant already replaced by its category's default, the category's known faults
// mended. The texts lie back to back and each category's variants side by side, so a play's
// 200 draws read a few small, close entries instead of trimming 200 scattered strings. A table
// once made is never changed: a changed phrase table makes a new one, and the drawn phrases
// that read the old one keep it.
struct PhraseDrawIndex {
  static constexpr long kCategories = 200;
  static constexpr long kVariants = 20;
  struct Entry {
    std::uint32_t At = 0;    // into Texts
    std::uint32_t Size = 0;
  };
  struct Table {
    std::string Texts;
    std::vector<Entry> Entries;  // [(category - 1) * 20 + variant - 1]
  };
  long Version = -1;                      // PhraseTableVersion it was made from; -1 never made
  std::shared_ptr<const Table> Made;
};

// The phrases drawn for a play, one for each of the 200 categories. The draw notes which variant
// of each category it drew; a line that reads a category gets its text copied out of the index's
// table at its first reading, since a play's lines read a few of the 200. The table read is the
// one the draw was made from, kept as long as this is, so a copy of this stands on its own.
class DrawnPhrases {
 public:
  static constexpr long kCategories = PhraseDrawIndex::kCategories;
  using Texts = Arr<std::string, 1, kCategories>;
  // The variant drawn for each category, categories 1..200 in turn, each 1..20.
  using Variants = std::array<std::uint8_t, static_cast<std::size_t>(kCategories)>;

  // The text of category c, for reading or writing (what is written is the category's phrase).
  const std::string& operator[](long c) const {
    Settle(c);
    return texts_[c];
  }
  std::string& operator[](long c) {
    Settle(c);
    return texts_[c];
  }
  // The text of category c without copying it out; valid until the next draw or change.
  std::string_view View(long c) const {
    const std::uint8_t v = pending_[c];
    if (v == 0) return texts_[c];
    const PhraseDrawIndex::Entry& e = EntryOf(c, v);
    return std::string_view(table_->Texts).substr(e.At, e.Size);
  }

  // Every category drew the variant `variants` names for it, from the index's table `table`.
  void Draw(const std::shared_ptr<const PhraseDrawIndex::Table>& table, const Variants& variants) {
    if (table_ != table) table_ = table;
    std::copy(variants.begin(), variants.end(), pending_.begin());
  }

  // Every category's text, for whatever keeps or restores them all.
  const Texts& All() const {
    for (long c = 1; c <= kCategories; ++c) Settle(c);
    return texts_;
  }
  Texts& All() {
    std::as_const(*this).All();
    return texts_;
  }

 private:
  // The index entry of variant v of category c; a variant outside 1..20 is a fault.
  const PhraseDrawIndex::Entry& EntryOf(long c, long v) const {
    if (v < 1 || v > PhraseDrawIndex::kVariants) IndexFault(v, 1, PhraseDrawIndex::kVariants);
    return table_->Entries[static_cast<std::size_t>((c - 1) * PhraseDrawIndex::kVariants + v - 1)];
  }
  void Settle(long c) const {
    std::uint8_t& v = pending_[c];
    if (v == 0) return;
    const PhraseDrawIndex::Entry& e = EntryOf(c, v);
    texts_[c].assign(table_->Texts, e.At, e.Size);
    v = 0;
  }

  std::shared_ptr<const PhraseDrawIndex::Table> table_;
  mutable Texts texts_;
  // The variant drawn for a category whose text is not copied out yet; 0 once it is.
  mutable Arr<std::uint8_t, 1, kCategories> pending_{};
};

// Narration: the line buffer of the current play, the phrase table, the narration names and
// flags, the history of the game, the spoken narrator and the sound codes.
struct NarrationState {
  Arr<std::string, 1, 200> DefaultPhrases;
  Arr<Arr<std::string, 1, 200>, 1, 20> PhraseTable;  // [line 1..20][category 1..200]
  // Whoever changes DefaultPhrases or PhraseTable adds 1, so the phrase draw makes its index
  // of them again before its next draw.
  long PhraseTableVersion = 0;
  PhraseDrawIndex PhraseIndex;

  // The narration of the current play: lines 1..PbpLineCount, each with its colour code
  // (0 plain, 1 acting team, 99 neutral, 100 + side) and the side and lineup slot of a player
  // hurt on that line or leaving on it (0 none).
  Arr<std::string, 1, 49> PlayTextLines;
  Arr<int, 1, 49> PlayTextLineTeam{};
  int PbpLineCount = 0;
  Arr<int, 1, 49> PbpHurtSide{};
  Arr<int, 1, 49> PbpHurtSlot{};
  Arr<int, 1, 49> PbpInjurySide{};
  Arr<int, 1, 49> PbpInjurySlot{};
  Arr<std::string, 1, 20> SpeechParts;  // pieces for the spoken narrator; 16 the hurt line

  // Sound and crowd of each line, and the display's cursor.
  ByLine<int> PbpSoundCode{};
  ByLine<int> PbpCrowdCode{};
  ByLine<double> PbpCrowdLevel{};  // 0..1
  int PbpFirstNewLine = 1;
  int PbpLineCursor = 0;
  int PbpColorSide = 0;

  // Marker lines (0 none).
  int FlagLabelLine = 0;
  int AudibleLabelLine = 0;
  int FumbleLabelLine = 0;
  int TouchdownLabelLine = 0;
  int FirstDownLabelLine = 0;
  int SnapLineIndex = 0;
  int KickLineIndex = 0;
  int RunSpeechLine = 0;
  int KickSpeechLine = 0;
  int ScrambleLine = 0;
  int CompletionLine = 0;
  int MissedTackleLine = 0;
  int MissedTacklePhrase = 0;
  int PbpSpecialLine = 0;
  int DropBackLine = 0;
  int ThrowLine = 0;
  int DeflectionLine = 0;
  int PasserHitLine = 0;
  int FacemaskLine = 0;

  // The phrases drawn for the play.
  DrawnPhrases PlayPhrases;  // by phrase category
  std::string MeasurePhrase;
  std::string MeasureMadePhrase;

  // Narration names, set at the start of each description.
  std::string OffenseCoachName;
  std::string DefenseCoachName;
  std::string HolderName;
  std::string SnapperName;
  std::string PunterName;
  std::string LeadBackName;
  std::string ReverseRunnerName;
  std::string OffTackleRunnerName;
  std::string PasserName;
  std::string KickerName;
  std::string QuarterbackName;
  std::string BallCarrierName;
  std::string BallCarrierAlias;
  std::string BlockerName;
  std::string ReturnerName;
  std::string TacklerAlias;
  std::string AssignedDefenderName;
  std::string SpotText;

  // Per-play remarks told (0 until told).
  int KickoffAnnounced = 0;
  int PuntAnnounced = 0;
  int PreSnapMovementTold = 0;
  int MismatchPhraseSaid = 0;
  int FirstDownPhraseSaid = 0;
  int BreakawayPhraseUsed = 0;
  int ScoringPhraseUsed = 0;
  int OnHisFeetPhraseUsed = 0;
  int CutPhraseSaid = 0;
  int NoRoomPhraseSaid = 0;
  int CoveragePhraseSaid = 0;
  int FoulPhraseSaid = 0;
  int PassContactTold = 0;
  int QbHitAfterThrow = 0;
  int QbHitTold = 0;
  int ContestedBallTold = 0;
  int PassDeflectionTold = 0;
  int ReceiverDrilledTold = 0;
  int LongRunMarkYard = 0;
  int LongRunMarkStep = 0;
  int TouchdownLeap = 0;
  int DirectSnapAlertShown = 0;
  int RunPhraseCount = 0;
  std::vector<std::string> RunPhrasesUsed;
  int ShotgunSaid = 0;             // the shotgun was named in the drive
  int KeyedRunnerSaid = 0;
  int JumpNarrated = 0;
  int DefenseConfused = 0;
  int TackleTold = 0;
  int FacemaskCount = 0;
  int FacemaskWaved = 0;
  int StandsLeapFlag = 0;
  int TackleLineOpen = 0;
  int FumbleAlreadyNarrated = 0;
  int CatchCalled = 0;
  int ReceiverHitHard = 0;
  int DebugPlayLinesSwitch = 0;
  long AmbienceTicks = 0;

  // The pass narration.
  std::string RouteWord;
  ShortCode CatchStyle;            // "GREAT", "DIVE", "LEAP"
  int ExtraEffortCatch = 0;
  int BigHitOnCatch = 0;
  int BigHitTold = 0;
  int ThrownAway = 0;
  int ThrownThroughEndZone = 0;
  int TargetCoverageMode = 0;      // 0 none, 1 open, 2 covered, 3 double, 4 triple
  int DivingEffortTold = 0;
  int LeapingEffortTold = 0;
  int ReceiverNamed = 0;
  int ResultTold = 0;
  int CatchSpotYards = 0;
  std::string CatchSpotPhrase;
  int CatchSpotTold = 0;
  int PasserHitOnThrow = 0;
  int HitAsHeThrowsTold = 0;
  int HitAfterThrowPending = 0;
  int HitAfterThrowTold = 0;
  int NoOpenReceiverTold = 0;
  int ChaseTold = 0;
  int WobblyPassTold = 0;
  int BobbleTold = 0;
  int HitJarredBall = 0;
  int CoverageLineTold = 0;
  int ContestedCatchTold = 0;
  int FlagRequestTold = 0;
  int InterferenceDrawn = 0;
  int InterferenceTold = 0;
  int LadderPitchMan = 0;
  int FumbleStripTold = 0;
  BySidePlayer<int> QbHitCount{};
  BySidePlayer<int> HitsImpactTold{};
  BySidePlayer<int> PredictableRoutesTold{};

  // The run narration.
  int MissedTackleCount = 0;
  Arr<int, 1, 20> MissedTacklers{};
  int MissedTackleSlot = 0;
  int RunnerGoneFlag = 0;
  ShortCode BigRunFlag = "N";
  int FirstDownCalledFlag = 0;
  int CutOutsideFlag = 0;
  int DroppedAndRecoveredFlag = 0;
  int OneManToBeatTold = 0;
  int StillOnFeetTold = 0;
  int RunEndYardLine = 0;
  ShortCode PitchFumbleFlag = "N";

  // Remarks told once a game.
  BySide<Arr<int, 1, 101>> ContextSaid{};  // [side][remark number]
  BySidePlayer<int> LastGameSaid{};
  BySide<int> DriveStartAnnounced{};

  // The game's history and its presentation.
  LazyArr<ByLine<std::string>, 1, kMaxPlayNumber> PlayTextHistory;  // [play][line]
  long ShownPlayNumber = 0;
  long ReviewPlayNumber = 0;
  ShortCode ReviewingPastPlay = "N";
  long PlayShowBusy = 0;           // 1 while the play is being prepared

  // Video-mode speech marks, cleared by the animation at each play.
  ByLine<int> SpokenLineFlags{};
  int RunCallSpoken = 0;
  int VideoLineSpoken = 0;
  int PassResultSpoken = 0;

  // The spoken narrator.
  int SpeechFlags = 1;             // 1 queue and return, 2 interrupt and wait
  std::vector<std::string> TranslationWords;  // entry 1 is element 0
  std::vector<std::string> TranslationTexts;
  int TranslationCount = 0;
  std::string SpeechText;
  std::vector<std::string> SpeechWords;
  int SpeechWordCount = 0;
  std::string SpeechWord;

  // Sound effects.
  int SoundCode = 0;
  double SoundLevel = 0;
  int SoundSlot = 0;
  int SoundEffectNumber = 0;
  std::string SoundFileName;
  double ActionVolumeFactor = 1;
  Arr<std::string, 1, 4> AmbienceFiles;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---
  int BlockerSlot = 0;             // the lineup slot drawn for BlockerName
  int TimeToThrowTold = 0;         // the pass narration tells the passer's time to throw
  std::string DefenseSummaryText;  // the defence's call as its label over the play reads
  std::string CallSummaryText;     // one-line summary of both calls, kept in the film entry
  Arr<Arr<std::string, 1, 2>, 0, 10> AnalysisGrid;  // the play's chances: [row][label, value]
  Arr<Arr<std::string, 1, 2>, 0, 10> ImpactGrid;    // what the defence's call changed
  int ImpactShown = 0;

  // --- group: completion ---
};

// ---------------------------------------------------------------------------------------
// The game screen, its play-calling box and the in-game dialogs: what their logic sets and
// reads.
struct GameScreenState {
  ShortCode PlayClockShown = "N";
  int PlayClockSeconds = 999;      // 999 stopped
  ShortCode PlayClockHeld = "N";
  int DefenseBoxShown = 0;
  int DefenseFormationPicked = 0;
  int QuickSubMade = 0;
  long OptionHighlightBack = 0;
  long OptionHighlightFore = 0;
  long OptionPlainBack = 12632256; // light grey
  BySide<BySlot<int>> QbSpyListPlayer{};
  int MenuChoiceValid = 1;
  int PlayListEstimate = 0;
  std::vector<std::string> PlayListEstimateLines;  // by play-list row; row 1 is element 0
  ShortCode LineupPlatoon;         // "O", "D" or "S"
  int ExpandedFieldActive = 0;
  long ReplayFrameCount = 0;
  int VideoFlagShown = 0;
  double AnimationPlayOffset = 0;
  int FieldImageLoaded = 0;
  BySlot<std::string> OffenseBoxCaptions;
  BySlot<std::string> DefenseBoxCaptions;
  Arr<std::string, 1, 2> TickerLines;  // visitor and home line of the ticker
  std::string TickerTimeText;
  Arr<long, 1, 2> TickerForeColors{};
  Arr<long, 1, 2> TickerBackColors{};
  Arr<int, 1, 3> TickerLabelVisible{};
  std::string AudibleChanceCaption;
  long AudibleChanceColor = 0;
  int PlayBoxOpen = 0;
  int GameWindowShown = 0;
  int SetupDialogOpen = 0;
  int RosterWindowOpen = 0;
  int ReportViewerOpen = 0;
  int HomeBannerShown = 0;  // 1 while the home team's big-play banner is on the scoreboard
  int PlatoonRefreshActive = 0;  // 1 while a platoon list's click redraws the window: the scoreboard stays
  int QuickSubWindowOpen = 0;
  int GameSetupCancelled = 0;
  int CoinTossChoiceSide = 0;
  int CoinTossShown = 0;
  int CoinTossActivated = 0;
  int DeferNoticeShown = 0;

  // --- group: flow ---
  std::string PlayClockCaption;      // the play clock label: " :25 "
  int PlayClockLabelVisible = 0;
  Arr<std::string, 1, 7> SpecialCommandCaptions;  // the special-teams buttons of the box
  Arr<int, 1, 7> SpecialCommandVisible{};
  std::string FgCommandCaption;      // "FG 45%"
  std::string FgCommandTip;
  int FgCommandEnabled = 1;
  std::string ChallengeLabelText;    // the replay-challenge window's question or result
  int RefereeOptionFrameVisible = 0; // the penalty window offers its two enforcement options
  int RefereeAcceptOption = 0;       // the option chosen, 1 or 2 (0 none)
  Arr<std::string, 1, 3> TickerLabelCaptions;  // what the ticker labels show now

  // --- group: scrimmage ---
  int InjuryClockPause = 0;        // 1: the play clock waits for injury replacements

  // --- group: pass ---
  int PlayListRowCount = 0;        // rows of the play-calling panel's play list filled so far

  // --- group: run ---

  // --- group: rules ---
  // The field picture and the offensive players' markers on it (twips), as the field
  // display last laid them out; the lateral zones are read from them.
  double FieldImageWidth = 0;
  double FieldImageHeight = 0;
  BySlot<double> OffenseMarkerLeft{};
  BySlot<double> OffenseMarkerTop{};
  BySlot<double> OffenseMarkerWidth{};
  BySlot<double> OffenseMarkerHeight{};

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---

  // The expanded field of the play animation: the layout and situation before it, and the
  // replay's mark around its own expansion.
  int SavedFieldLayout = 0;
  LongCode SavedGameSituation;
  int ReplayInProgress = 0;
};

// ---------------------------------------------------------------------------------------
// The end of a game and the season's autoplay: the once-only steps, the player of the game,
// the stat-sheet lists, the leaders cache and the run state of the scheduled games.
struct CompletionState {
  int GameEndedFlag = 0;           // 1 once the once-only steps ran
  // The scheduled game the last launch of one started (0: none) and the coach letters its
  // record held before the launch changed them (a box's Play or Auto, an internet host's
  // launch, a Join): a game that cannot be recorded gets them back (UnqueueUnrecordedGame).
  long LaunchedSkedGame = 0;
  std::string LaunchedVisitorCoach;
  std::string LaunchedHomeCoach;
  std::string InternetGamePlayed = "N";
  std::string BoxGameDate;         // mm-dd-yyyy
  long GameNumber = 0;             // the box-score number of the game
  std::string BoxFileName;
  std::string FilmFileName;
  int PlayoffWinnerSide = 0;
  std::string DivisionGame = "N";
  std::string ConferenceGame = "N";
  int CompactBoxScore = 0;
  // The report text (file 1) the box-score printers write to. Its caller starts it (empty
  // or for append) and saves it where the report belongs; the printers only add lines.
  ReportWriter BoxReport;
  int TeamTotalsForced = 0;

  // Player of the game.
  double PlayerGameRating = 0;
  BySidePlayer<double> PlayerGameRatings{};
  BySide<Arr<int, 1, 3>> TopRatedPlayers{};
  int PlayerOfGameSlot = 0;
  int PlayerOfGameSide = 0;
  double PlayerOfGameScore = 0;
  std::string GameMvpName;
  double GameMvpRating = 0;

  // Stat-sheet player lists (roster slots in print order) and their counts.
  Arr<int, 1, kPlayersPerTeam> HurriesList{};
  int HurriesListCount = 0;
  Arr<int, 1, kPlayersPerTeam> StuffsList{};
  int StuffsListCount = 0;
  Arr<int, 1, kPlayersPerTeam> FumbleRecoveriesList{};
  int FumbleRecoveriesListCount = 0;
  Arr<int, 1, kPlayersPerTeam> ForcedFumblesList{};
  int ForcedFumblesListCount = 0;
  Arr<int, 1, kPlayersPerTeam> SacksList{};
  int RusherWeight = 0;            // the sacks list's count
  Arr<int, 1, kPlayersPerTeam> DeflectionsList{};
  int DeflectionsListCount = 0;
  Arr<int, 1, kPlayersPerTeam> RusherList{};
  int RusherListCount = 0;
  Arr<int, 1, kPlayersPerTeam> ReceiverList{};
  int ReceiverListCount = 0;
  Arr<int, 1, kPlayersPerTeam> PasserList{};
  int PasserListCount = 0;
  Arr<int, 1, kPlayersPerTeam> KickReturnList{};
  int KickReturnListCount = 0;
  Arr<int, 1, kPlayersPerTeam> PuntReturnList{};
  int PuntReturnListCount = 0;
  Arr<int, 1, kPlayersPerTeam> TacklesList{};
  int TacklesListCount = 0;
  Arr<int, 1, kPlayersPerTeam> InterceptionsList{};
  int InterceptionsListCount = 0;
  Arr<int, 1, kPlayersPerTeam> FumblesList{};
  int FumblesListCount = 0;

  // The season leaders cache (FbLeaders record 1).
  LeadersCacheRecord LeagueLeadersCache{};
  // The file as the cache last read or wrote it, and its path: while the file still holds
  // that, the cache is the newer (the hidden games' leaders, which the Scheduled Games window
  // writes when it is left, or a write of them that failed).
  LeadersCacheRecord LeadersCacheOnDisk{};
  std::string LeadersCacheFile;

  // Game-over dialog.
  std::string BoxTypeChoice;
  long BoxScoreMailed = 0;
  long GameDataMailed = 0;

  // The scheduled games' run state.
  std::string AutoplayNextReady = "N";
  std::string AutoplayStopAfterGame = "N";
  int AutoplayPaused = 0;
  int AutoplayFinishing = 0;
  int AutoplayExitRequested = 0;
  int JoinPending = 0;
  int PauseAtNextPlay = 0;
  int PauseCountdownActive = 0;
  std::string AnyGameQueued = "N";
  int NowPlayingPanelReady = 0;
  BySide<std::string> NowPlayingQbName;
  int PeriodClockExpired = 0;
  int LateGamePauseTaken = 0;
  int ExtraPointPauseCheck = 0;
  int PauseFromStatsUpdate = 0;
  int TouchdownPlayCategory = 0;   // the last touchdown play, kept by the per-play reset
  long TouchdownYards = 0;
  ShortCode TouchdownPassResult;
  ShortCode TouchdownFumbleFlag;
  ShortCode TouchdownKickResult;

  // --- group: flow ---

  // --- group: scrimmage ---

  // --- group: pass ---

  // --- group: run ---

  // --- group: rules ---

  // --- group: kicks ---

  // --- group: coach ---

  // --- group: narration ---

  // --- group: completion ---
  // The date the end of a game stamps on its files (mm-dd-yyyy); empty: today's date. A seeded
  // run fixes it so that its files are the same at every run.
  std::string FixedGameDate;
  // "Y" while a game exported by another league is posted into this one: the box-score writer
  // stores the two team settings records the imported box carried (ImportedTeamMisc, visitor
  // and home) in place of this league's, and the big games take every player of the box.
  std::string ImportingGame = "N";
  BySide<TeamMiscRecord> ImportedTeamMisc{};
  // The film play of each text line 1..450 of the box score last written or read (0: none),
  // where a click on that line of the report viewer opens the game's film.
  Arr<int, 0, 450> BoxLinePlayNumbers{};
  // The whole information block (record 15) of the box score last written or read: the report
  // viewer's box score reads its lineups, photo players, date, version, host and game details.
  BoxInfoBlock BoxInfo{};
};

// Internet play.
struct NetState {
  std::string InternetClientConnected = "N";
  std::string InternetHosting = "N";

  int InternetHostSide = 0;        // the sides coached by host and client, 0 none
  int InternetClientSide = 0;
  int InternetMyTurn = 0;
  int InternetGameReady = 0;
  int RemoteCallValid = 1;
  int RemoteBallCarrier = 0;
  std::string ChatOutText;
  int ClientReceivedPbp = 0;
  int ClientViewedPbp = 0;
  std::string InternetStateRecord;
  // The host's copy of the play's sides, formations and 22 players, taken by the statistics
  // update before a score by the defence swaps the sides: the UPDATE message credits the
  // play's players from it. Taken only for a play that booked statistics, and let go when the
  // play closes, so an update sent for a play that booked none carries the sides as they stand.
  struct PlaySides {
    bool Taken = false;
    int OffenseSide = 0;
    int DefenseSide = 0;
    int OffensiveFormation = 0;
    int DefensiveFormation = 0;
    Arr<int, 1, 11> Offense{};
    Arr<int, 1, 11> Defense{};
  };
  PlaySides UpdatePlaySides;
  // The game window's status light: shown once an internet game is handed over, green on this
  // machine's turn, red while the opponent acts, black when the connection closed.
  int MessageShapeVisible = 0;
  long MessageShapeColor = 0;
  // The client: the game's hand-over has begun to arrive (its kind seen at the head of what
  // waits) and is not installed yet; the main window says it is loading.
  int GameInformationLoading = 0;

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

}  // namespace tf
