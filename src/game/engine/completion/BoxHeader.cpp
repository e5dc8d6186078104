// The head of a box-score file (records 1 to 4 of length 100): the game, both sides' totals
// and the situation at its end, written at the end of a game and read back by every list of
// played games.

#include <algorithm>
#include <string>

#include "data/Folders.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "model/BoxRecords.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

// Turns the state of a game into four fixed-length records of the box file and puts such records
// back into the game state. PutBoxHead builds the records and puts them into a writer its caller
// has opened; WriteBoxHeader wraps it with a writer and a commit of its own, and
// LoadBoxScoreHeader reverses it. Saving and loading share BoxFilePath, so the box file name must
// be set in the completion state before either. Building the records also corrects some values in
// the World itself, so saving is not a pure read. On loading, the game record counts in full only
// for a resumed game, and where it overlaps the header record the header wins.
std::string BoxFilePath(const World& w) {
  const std::string& name = w.completion.BoxFileName;
  // The name is joined to the league folder, so one that is not bare throws IoError here, before a
  // file is opened for writing or loading.
  if (!IsBareName(name)) throw IoError("the box-score file name \"" + name + "\" is not a bare file name");
  return InLeagueFolder(w, name);
}

namespace {

// Record length and record number together locate a record, so saving and loading must use the
// same length. The box-score writer puts its scoring lines from record 5 on, directly after these
// four.
constexpr std::size_t kBoxHeadRecordLength = 100;

// Corrects the caller's variable as well as the returned value: with -1 timeouts left, both the
// record and the running game get 0.
int NotNegative(int& value) {
  if (value < 0) value = 0;
  return value;
}

// Caps the caller's variable too: 300 penalty yards are stored as 255, and whatever reads the
// side's total afterwards also finds 255.
long AtMost255(long& value) {
  if (value > 255) value = 255;
  return value;
}

bool InternetGame(const World& w) {
  return w.completion.InternetGamePlayed == "Y" || w.net.InternetHosting == "Y";
}

// The week byte of the last score line written (the game's own for a league game).
long LastScoreWeek(const World& w) {
  // The division counts whole records only, and records are numbered from 1, so the count is also
  // the number of the last line. An empty file gives week 0 without a read.
  RecordFile scores(InLeagueFolder(w, kGameScoresFile), kGameScoreRecordLength, RecordFile::Mode::Read);
  const long count = static_cast<long>(scores.LengthBytes() / kGameScoreRecordLength);
  return count == 0 ? 0 : long{scores.Read<GameScoreRecord>(count).ScoreWeek};
}

// Takes the World by non-const reference because the season games, timeouts, audibles, challenges
// and two yardage totals are corrected in place while they are copied.
BoxTeamRecord TeamRecordOf(World& w, int side) {
  GameState& g = w.game;
  Side& s = w.sides[side];
  BoxTeamRecord r{};
  if (s.SideSeasonGames < 0) s.SideSeasonGames = 0;
  r.BoxSeasonGames = s.SideSeasonGames;
  r.BoxTimeoutsLeft = NotNegative(g.TimeoutsLeft[side]);
  r.BoxAudiblesLeft = NotNegative(g.AudiblesLeft[side]);
  r.BoxChallengesLeft = NotNegative(g.ChallengesLeft[side]);
  r.BoxTeamNumber = s.SideTeamNumber;
  r.BoxCoachType = s.SideCoachType;
  r.BoxFumbles = s.FumblesToday;
  r.BoxRushAttempts = s.RushAttemptsToday;
  r.BoxRushYards = s.TeamRushYards;
  r.BoxRushTouchdowns = s.TeamRushTouchdowns;
  r.BoxPassAttempts = s.PassAttemptsToday;
  r.BoxPassCompletions = s.PassCompletionsToday;
  r.BoxPassYards = s.PassYardsToday;
  r.BoxSacked = s.SackedToday;
  r.BoxInterceptionsThrown = s.InterceptionsThrownToday;
  r.BoxPassTouchdowns = s.PassTouchdownsToday;
  r.BoxSafeties = s.GameSafeties;
  r.BoxThirdDownConversions = s.ThirdDownConversions;
  r.BoxThirdDownAttempts = s.ThirdDownAttempts;
  r.BoxNetOffenseYards = s.NetOffenseYards;
  r.BoxPenalties = s.PenaltiesToday;
  r.BoxPenaltyYards = AtMost255(s.PenaltyYardsToday);
  r.BoxSackYardsLost = AtMost255(s.GameSackYardsLost);
  r.BoxFumblesLost = s.FumblesLostToday;
  r.BoxFirstDowns = s.FirstDownsToday;
  r.BoxScore = g.Score[side];
  r.BoxPunts = s.GamePunts;
  r.BoxPuntYards = s.GamePuntYards;
  r.BoxPuntReturns = s.GamePuntReturns;
  r.BoxPuntReturnYards = s.GamePuntReturnYards;
  r.BoxKickReturns = s.GameKickReturns;
  r.BoxKickReturnYards = s.GameKickReturnYards;
  r.BoxExtraPointAttempts = s.GameExtraPointAttempts;
  r.BoxExtraPointsMade = s.GameExtraPointsMade;
  r.BoxFieldGoalAttempts = s.GameFieldGoalAttempts;
  r.BoxFieldGoalsMade = s.GameFieldGoalsMade;
  for (int q = 1; q <= 5; ++q) r.BoxQuarterPoints[q] = g.QuarterPoints[side][q];
  // Possession time is kept in the league's entry for the team, not in the side, so the side's
  // team number must be set by now. It is converted to a whole number for the record.
  r.BoxPossessionSeconds = static_cast<long>(CInt(w.league.TeamMisc[s.SideTeamNumber].PossessionSeconds[3]));
  r.BoxFourthDownConversions = s.FourthDownConversions;
  r.BoxFourthDownAttempts = s.FourthDownAttempts;
  // Padding to 80 characters keeps the cut at 40 valid for short notes. The visitor gets
  // characters 0 to 39 and the home team 40 to 79; a 10-character note gives the visitor those 10
  // and 30 blanks, and the home team 40 blanks.
  const std::string notes = PadRight(g.GameInjuryNotes, 80);
  r.BoxInjuryNotes = notes.substr(side == 1 ? 0 : 40, 40);
  r.BoxOffensivePlayCount = g.OffensivePlayCount[side];
  r.BoxDefenseCallCount = g.GameDefenseCallCount[side];
  return r;
}

BoxGameRecord GameRecordOf(const World& w) {
  const GameState& g = w.game;
  const PlayState& p = w.play;
  BoxGameRecord r{};
  const auto abbreviation = [&](int side) {
    // Trimming after the cut to three characters keeps a short abbreviation from leaving a double
    // blank: "Chi" with 17 and "GB" with 24 give "CHI 17 GB 24".
    return RTrim(UCase(Left(w.sides[side].SideTeamHeader.Abbreviation.Get(), 3)));
  };
  r.BoxScoreText = abbreviation(1) + " " + TrimStr(g.Score[1]) + " " + abbreviation(2) + " " + TrimStr(g.Score[2]);
  // Situation and calls are stored as text; a resumed game turns them back into codes with
  // LongCode::FromText.
  r.BoxSituation = g.GameSituation.Text();
  r.BoxScheduled = g.ScheduledGame;
  r.BoxLoopGame = w.scratch.LoopGame;
  r.BoxSkedGameIndex = w.scratch.SkedGameIndex;
  r.BoxGameKind = g.GameKind;
  r.BoxOffenseCall = p.OffensivePlayCall.Text();
  r.BoxDefenseCall = g.DefensiveCall.Text();
  r.BoxOffenseSide = p.OffenseSide;
  r.BoxDefenseSide = p.DefenseSide;
  r.BoxCoinTossWinner = g.CoinTossWinner;
  r.BoxParkNumber = g.GameParkNumber;
  r.BoxWindText = g.GameWindText;
  r.BoxPrecipitation = g.GamePrecipitation;
  r.BoxTemperature = p.GameTemperature;
  r.BoxWindLevel = g.GameWindLevel;
  r.BoxWeatherFactor = g.WeatherFactor;
  r.BoxInternet = InternetGame(w) ? "Y" : "N";
  r.BoxClockStopped = g.ClockStopped.Text();
  return r;
}

BoxHeaderRecord HeaderRecordOf(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  BoxHeaderRecord r{};
  r.HeadGameKind = g.GameKind;
  r.HeadVisitorCoach = w.sides[1].SideCoachType;
  r.HeadHomeCoach = w.sides[2].SideCoachType;
  r.HeadDown = p.Down;
  // std::max yields a copy, so a negative distance is stored as 0 but stays as it is in the play
  // state. The yards to the goal below go through NotNegative, which changes the play state too.
  r.HeadYardsToGo = std::max(p.YardsToGo, 0);
  r.HeadTwoMinuteHalf1 = g.TwoMinuteWarningGiven[1];
  r.HeadTwoMinuteHalf2 = g.TwoMinuteWarningGiven[2];
  r.HeadScoringPlayCount = g.ScoringPlayCount;
  r.HeadGameStarted = g.GameStarted;
  r.HeadDrivePlays = g.DrivePlays;
  r.HeadDriveYards = g.DriveYards;
  r.HeadDriveSeconds = g.DriveSeconds;
  r.HeadOffensiveFormation = p.OffensiveFormation;
  r.HeadDefensiveFormation = p.DefensiveFormation;
  r.HeadYardsToGoal = NotNegative(p.YardsToGoal);
  r.HeadScheduledGame = g.ScheduledGame;
  r.HeadQuarter = p.Quarter;
  r.HeadQuarterSecondsLeft = g.QuarterSecondsLeft;
  r.HeadWeatherFactor = g.WeatherFactor;
  r.HeadWindLevel = static_cast<long>(CInt(g.GameWindLevel));
  r.HeadWeatherSpare = g.GameWeatherSpare;
  r.HeadSecondHalfKicker = g.SecondHalfKickingSide;
  r.HeadSecondHalfReceiver = g.SecondHalfReceivingSide;
  r.HeadDriveCount = g.DriveCount;
  r.HeadFavoredSide = g.FavoredSide;
  r.HeadPointSpread = g.PointSpread;
  r.HeadTemperature = p.GameTemperature;
  r.HeadWindText = g.GameWindText;
  r.HeadPrecipitation = g.GamePrecipitation;
  r.HeadMvpName = w.completion.GameMvpName;
  r.HeadSnowLevel = g.SnowLevel;
  r.HeadRainLevel = g.RainLevel;
  // Comes from the score file, not from the game state, so this game's score line must already be
  // written if its week is to be stored here.
  r.HeadWeek = LastScoreWeek(w);
  // The cap is applied to the game state as well. WriteBoxScore puts the head before it prints the
  // text, so the play list then runs over the same number of entries as the header names.
  if (g.SummaryLineCount > 255) g.SummaryLineCount = 255;
  r.HeadSummaryLineCount = g.SummaryLineCount;
  r.HeadSkedGameIndex = w.scratch.SkedGameIndex;
  // Counts a set host side as well, which the game record does not, so the two flags can differ.
  // Loading uses this one.
  r.HeadInternet = (w.net.InternetHostSide > 0 || InternetGame(w)) ? "Y" : "N";
  r.HeadPlayoffGame = g.PlayoffGame;
  r.HeadPlayoffGameNumber = g.PlayoffGameNumber;
  r.HeadSecondHalfChooser = g.SecondHalfChooser;
  r.HeadOne = 1;
  return r;
}

}  // namespace

// All four records are built before the first is put, so an error while building, such as in
// reading the score file, leaves the writer without any of them. The caller must commit; that lets
// WriteBoxScore put the head into the same file as the rest of the box.
void PutBoxHead(World& w, BoxFileWriter& file) {
  const BoxHeaderRecord header = HeaderRecordOf(w);
  const BoxTeamRecord visitor = TeamRecordOf(w, 1);
  const BoxTeamRecord home = TeamRecordOf(w, 2);
  const BoxGameRecord game = GameRecordOf(w);
  file.Put(kBoxHeadRecordLength, 1, game);
  file.Put(kBoxHeadRecordLength, 2, visitor);
  file.Put(kBoxHeadRecordLength, 3, home);
  file.Put(kBoxHeadRecordLength, 4, header);
}

void WriteBoxHeader(World& w) {
  // Returns before the path is built, so with output suppressed neither the file name is checked
  // nor the file touched.
  if (w.game.SuppressGameOutput == "Y") return;
  BoxFileWriter file(BoxFilePath(w));
  PutBoxHead(w, file);
  // The puts take effect only here; an exception before this point leaves the stored file as it
  // was.
  file.Commit();
}

void LoadBoxScoreHeader(World& w) {
  RecordFile file(BoxFilePath(w), kBoxHeadRecordLength, RecordFile::Mode::Read);
  // All four records are read before the World is changed, so a failed read leaves the game state
  // untouched.
  const BoxGameRecord game = file.Read<BoxGameRecord>(1);
  const BoxTeamRecord teams[2] = {file.Read<BoxTeamRecord>(2), file.Read<BoxTeamRecord>(3)};
  const BoxHeaderRecord head = file.Read<BoxHeaderRecord>(4);
  GameState& g = w.game;
  PlayState& p = w.play;
  // ResumedGame must be set before the call. Sides, calls, situation, clock and coin toss come
  // from this record alone, so without a resume they keep their present values. Game kind,
  // schedule and weather set here are replaced from record 4 further down.
  if (g.ResumedGame == "Y") {
    // Only a stored "N" means a running clock; a blank or any other text counts as stopped.
    g.ClockStopped = game.BoxClockStopped.Get() == "N" ? "N" : "Y";
    // A situation or call the code cannot hold (a NUL inside the field: never written by this
    // program) reads as none, which the play box takes for the offence's turn and no call made.
    g.GameSituation = LongCode::FromText(RTrim(game.BoxSituation.Get())).value_or(LongCode{});
    g.ScheduledGame = RTrim(game.BoxScheduled.Get());
    g.GameKind = RTrim(game.BoxGameKind.Get());
    // The last play's call likewise (8 characters; one with a NUL inside reads as none).
    p.OffensivePlayCall = LongCode::FromText(RTrim(game.BoxOffenseCall.Get())).value_or(LongCode{});
    g.DefensiveCall = LongCode::FromText(RTrim(game.BoxDefenseCall.Get())).value_or(LongCode{});
    g.GameWindText = RTrim(game.BoxWindText.Get());
    g.GamePrecipitation = RTrim(game.BoxPrecipitation.Get());
    w.scratch.LoopGame = game.BoxLoopGame;
    w.scratch.SkedGameIndex = game.BoxSkedGameIndex;
    p.OffenseSide = game.BoxOffenseSide;
    p.DefenseSide = game.BoxDefenseSide;
    g.CoinTossWinner = game.BoxCoinTossWinner;
    p.GameTemperature = game.BoxTemperature;
    g.WeatherFactor = game.BoxWeatherFactor;
    g.GameWindLevel = CInt(game.BoxWindLevel);
  }
  // Taken from record 1 on every load, because the header record holds no park number.
  g.GameParkNumber = game.BoxParkNumber;
  for (int side = 1; side <= 2; ++side) {
    // The array of team records counts from 0 and the sides from 1, so side 1, the visitor, is
    // teams[0].
    g.OffensivePlayCount[side] = teams[side - 1].BoxOffensivePlayCount;
    g.GameDefenseCallCount[side] = teams[side - 1].BoxDefenseCallCount;
  }

  // Record 4; its range checks are the guard against a damaged file.
  g.DrivePlays = 0;
  g.DriveYards = 0;
  // A count above 25 is refused and the 0 set above stays: 25 plays are kept, 26 read as 0.
  if (head.HeadDrivePlays <= 25) g.DrivePlays = head.HeadDrivePlays;
  if (head.HeadDriveSeconds >= 0 && head.HeadDriveSeconds <= 900) g.DriveSeconds = head.HeadDriveSeconds;
  // Yards outside -22 to 99 likewise leave the drive at 0.
  if (head.HeadDriveYards >= -22 && head.HeadDriveYards <= 99) g.DriveYards = head.HeadDriveYards;
  g.DriveCount = head.HeadDriveCount;
  g.PointSpread = head.HeadPointSpread;
  g.FavoredSide = head.HeadFavoredSide;
  // The flag lands in the completion state, where InternetGame looks, so writing the head again
  // after a load keeps "Y" even when nothing is being hosted.
  w.completion.InternetGamePlayed = head.HeadInternet.Get();
  g.PlayoffGame = head.HeadPlayoffGame.Get();
  g.PlayoffGameNumber = head.HeadPlayoffGameNumber;
  w.sides[1].SideCoachType = head.HeadVisitorCoach.Get();
  w.sides[2].SideCoachType = head.HeadHomeCoach.Get();
  g.SummaryLineCount = head.HeadSummaryLineCount;
  g.GameKind = head.HeadGameKind.Get();
  p.Down = head.HeadDown;
  p.YardsToGo = head.HeadYardsToGo;
  g.TwoMinuteWarningGiven[1] = head.HeadTwoMinuteHalf1.Get();
  g.TwoMinuteWarningGiven[2] = head.HeadTwoMinuteHalf2.Get();
  g.ScoringPlayCount = head.HeadScoringPlayCount;
  g.GameStarted = head.HeadGameStarted.Get();
  p.OffensiveFormation = head.HeadOffensiveFormation;
  p.DefensiveFormation = head.HeadDefensiveFormation;
  // The file holds one formation for each unit, so the previous ones start out equal to the
  // current ones.
  p.LastOffensiveFormation = p.OffensiveFormation;
  p.LastDefensiveFormation = p.DefensiveFormation;
  p.YardsToGoal = head.HeadYardsToGoal;
  g.ScheduledGame = RTrim(head.HeadScheduledGame.Get());
  w.scratch.SkedGameIndex = head.HeadSkedGameIndex;
  p.Quarter = head.HeadQuarter;
  g.QuarterSecondsLeft = head.HeadQuarterSecondsLeft;
  g.WeatherFactor = head.HeadWeatherFactor;
  g.GameWindLevel = head.HeadWindLevel;
  g.RainLevel = head.HeadRainLevel;
  g.SnowLevel = head.HeadSnowLevel;
  g.GameWeatherSpare = head.HeadWeatherSpare;
  g.SecondHalfKickingSide = head.HeadSecondHalfKicker;
  g.SecondHalfReceivingSide = head.HeadSecondHalfReceiver;
  const int chooser = head.HeadSecondHalfChooser;
  // Anything but 1 or 2 falls back on the kicking side, which must therefore be loaded first: a
  // stored 0 with kicking side 2 gives 2.
  g.SecondHalfChooser = chooser == 1 || chooser == 2 ? chooser : g.SecondHalfKickingSide;
  p.GameTemperature = head.HeadTemperature;
  g.GameWindText = head.HeadWindText.Get();
  g.GamePrecipitation = head.HeadPrecipitation.Get();
  w.completion.GameMvpName = head.HeadMvpName.Get();
  // This is the week of the last score line at the time of writing, so loading an older box moves
  // the current week to that value.
  w.scratch.CurrentWeek = head.HeadWeek;

  // Cleared first because the loop below appends one half for each side.
  g.GameInjuryNotes.clear();
  for (int side = 1; side <= 2; ++side) {
    const BoxTeamRecord& r = teams[side - 1];
    Side& s = w.sides[side];
    // Each half is padded to 40 characters again, so that the home team's notes begin at position
    // 40, where TeamRecordOf cuts them on the next save.
    g.GameInjuryNotes += PadRight(r.BoxInjuryNotes.Get(), 40);
    g.ChallengesLeft[side] = r.BoxChallengesLeft;
    g.TimeoutsLeft[side] = r.BoxTimeoutsLeft;
    g.AudiblesLeft[side] = r.BoxAudiblesLeft;
    // Set before the possession time, which is filed under this team number.
    s.SideTeamNumber = r.BoxTeamNumber;
    // A damaged file can name a team the league cannot have: its time is not kept then.
    if (s.SideTeamNumber >= 1 && s.SideTeamNumber <= kMaxTeams)
      w.league.TeamMisc[s.SideTeamNumber].PossessionSeconds[3] = r.BoxPossessionSeconds;
    s.FumblesToday = r.BoxFumbles;
    s.RushAttemptsToday = r.BoxRushAttempts;
    s.TeamRushYards = r.BoxRushYards;
    s.TeamRushTouchdowns = r.BoxRushTouchdowns;
    s.PassAttemptsToday = r.BoxPassAttempts;
    s.PassCompletionsToday = r.BoxPassCompletions;
    s.PassYardsToday = r.BoxPassYards;
    s.SackedToday = r.BoxSacked;
    s.InterceptionsThrownToday = r.BoxInterceptionsThrown;
    s.PassTouchdownsToday = r.BoxPassTouchdowns;
    s.GameSafeties = r.BoxSafeties;
    s.ThirdDownConversions = r.BoxThirdDownConversions;
    s.ThirdDownAttempts = r.BoxThirdDownAttempts;
    s.FourthDownConversions = r.BoxFourthDownConversions;
    s.FourthDownAttempts = r.BoxFourthDownAttempts;
    s.NetOffenseYards = r.BoxNetOffenseYards;
    s.PenaltiesToday = r.BoxPenalties;
    // A total capped at 255 when saved comes back as 255; the true figure is not in this record.
    s.PenaltyYardsToday = r.BoxPenaltyYards;
    s.GameSackYardsLost = r.BoxSackYardsLost;
    s.FumblesLostToday = r.BoxFumblesLost;
    s.FirstDownsToday = r.BoxFirstDowns;
    g.Score[side] = r.BoxScore;
    s.GamePunts = r.BoxPunts;
    s.GamePuntYards = r.BoxPuntYards;
    s.GamePuntReturns = r.BoxPuntReturns;
    s.GamePuntReturnYards = r.BoxPuntReturnYards;
    s.GameKickReturns = r.BoxKickReturns;
    s.GameKickReturnYards = r.BoxKickReturnYards;
    s.GameExtraPointAttempts = r.BoxExtraPointAttempts;
    s.GameExtraPointsMade = r.BoxExtraPointsMade;
    s.GameFieldGoalAttempts = r.BoxFieldGoalAttempts;
    s.GameFieldGoalsMade = r.BoxFieldGoalsMade;
    for (int q = 1; q <= 5; ++q) g.QuarterPoints[side][q] = r.BoxQuarterPoints[q];
  }
}

}  // namespace tf
