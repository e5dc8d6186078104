/*
 * Takes a game from its launch to its start and holds the preview and scenario forms met on the
 * way. LaunchUpcomingGame checks the schedule row, asks the preview, loads both sides and shows
 * the pre-game windows, then hands over to StartGameAfterSetup, which either opens the game window
 * or plays the game inside the call. The parts pass data through World: the preview reads
 * scratch.SkedGameIndex, so the index has to be set before it opens. ScenarioForm turns its text
 * fields into the play and game state, and its random draw fills the same fields and then runs the
 * same checks.
 */
#include "season/GameLaunchers.h"

#include <fmt/format.h>

#include <cmath>

#include "data/PointSpread.h"
#include "data/Schedule.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "game/settings/GameSetup.h"
#include "season/ScheduledGames.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {
namespace {

// A letter other than "C" on either side counts as a person's side.
bool BothComputer(const World& w) { return w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C"; }

// Only the players and their stat lines are emptied; the rest of each side, its team number
// included, stays.
void ClearSidePlayers(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.sides[side].Players = {};
    w.sides[side].StatLines = {};
  }
}

// The visiting or home team's record as " (10-5-1)", empty before its first game.
std::string RecordInBrackets(const TeamRecord& h) {
  if (h.Wins + h.Losses + h.Ties == 0) return {};
  std::string r = " (" + std::to_string(h.Wins.Get()) + "-" + std::to_string(h.Losses.Get());
  // Ties appear only when there are some: 10-5-0 gives " (10-5)", 10-5-1 gives " (10-5-1)".
  if (h.Ties != 0) r += "-" + std::to_string(h.Ties.Get());
  return r + ")";
}

}  // namespace

// A scenario shares game kind "E" with an exhibition and is told apart by ScenarioMode. Several
// flags are reset for some kinds only, and for the others they keep the value they had, so a new
// kind needs a decision at each condition here.
void SetLaunchMode(World& w, LaunchKind kind) {
  GameState& g = w.game;
  CompletionState& c = w.completion;
  const bool exhibition = kind == LaunchKind::Exhibition;
  g.GameKind = kind == LaunchKind::UnscheduledLeague ? "L" : "E";
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  g.ScenarioMode = kind == LaunchKind::Scenario ? "Y" : "N";
  g.ScheduledGame = "N";
  g.PlayoffGame = "N";
  g.InstantGame = "N";
  g.SkipGameDisplay = "N";
  g.CallingContext = "GAME";
  if (exhibition) g.GameInProgress = "N";
  c.AutoplayNextReady = "N";
  g.AutoStepFired = "N";
  if (kind != LaunchKind::UnscheduledLeague) g.SituationSaveActive = "N";
  if (kind != LaunchKind::Scenario) w.windows.NewsNeedsRefresh = "Y";
  g.DualMonitorShown = 0;
  if (kind != LaunchKind::Scenario) g.AnthemPlayed = 0;
  if (kind != LaunchKind::UnscheduledLeague) g.CoinTossWinner = 0;
  if (exhibition) {
    g.SecondHalfKickingSide = 0;
    g.SecondHalfReceivingSide = 0;
    g.SecondHalfChooser = 0;
  }
  g.GameWindowClosed = 0;
  ClearSidePlayers(w);
  // An exhibition keeps the team numbers of the game before, although the players were just
  // cleared.
  if (!exhibition) {
    w.sides[1].SideTeamNumber = 0;
    w.sides[2].SideTeamNumber = 0;
  }
}

GameLaunch StartGameAfterSetup(World& w) {
  GameState& g = w.game;
  g.AutoStepFired = "N";
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  g.PreGameShown = 0;
  // A zoom chosen in the pre-game window hands a person's side to the computer only up to the
  // zoom's moment: the game is still his, on the game window.
  const bool computers = BothComputer(w) && !ZoomedPersonsGame(w);
  // The speed matters only when both coaches are computers; then any text but "REGULAR", an empty
  // one included, means the game is played at once.
  const bool regular = Trim(w.program.BBsetup.CompVsCompSpeed.Get()) == "REGULAR";
  w.play.PlayStartOffense = 1;
  w.narration.PbpColorSide = 2;
  g.AnthemPlayed = 0;
  if (!computers) {
    // A person's side: the game window opens and its play-calling box waits for the person.
    if (w.screen.GameWindowShown == 0) w.services.View->ShowWindow(w, EngineWindow::GameScreen);
    SetPlayBox(w);
    return GameLaunch::Coached;
  }
  if (regular) {
    if (w.screen.GameWindowShown == 0) w.services.View->ShowWindow(w, EngineWindow::GameScreen);
    SetPlayBox(w);
    return GameLaunch::Watched;
  }
  // Played at once with no game screen: the controller plays the whole game in this call (it
  // skips the display for two computer coaches at the instant speed). The game is not marked
  // instant, so its end shows the game-over window with the final score.
  SetPlayBox(w);
  // The game is over: the main window's activation shows the league again.
  g.GameInProgress = "N";
  // SetPlayBox has run a whole game since these two flags were reset above, so they are reset
  // again before the caller goes on.
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  return GameLaunch::Played;
}

// A row out of range or a refused preview returns before any side or game flag is touched. After
// that the teams are loaded, and a cancelled pre-game window takes back only GameInProgress.
GameLaunch LaunchUpcomingGame(World& w, long game, const std::function<bool()>& preview) {
  League& l = w.league;
  if (game < 1 || game > l.SkedGameCount) return GameLaunch::NotStarted;
  // Must come before preview(), because the preview form finds its game by this index.
  w.scratch.SkedGameIndex = game;
  if (!preview()) return GameLaunch::NotStarted;

  GameState& g = w.game;
  CompletionState& c = w.completion;
  BeginScheduledGameLaunch(w);
  w.scratch.SkipNextSetNews = 0;
  g.ScheduledGame = "Y";
  const ScheduleGameRecord& record = l.Schedule[game];
  NoteScheduledLaunch(w, game, record.VisitorCoach.Get(), record.HomeCoach.Get());
  // The sides need their team numbers before the preparing and loading calls below.
  w.sides[1].SideTeamNumber = record.VisitorTeam;
  w.sides[2].SideTeamNumber = record.HomeTeam;
  c.AutoplayNextReady = "N";
  g.GameSetupDone = 0;
  PrepareGame(w);
  g.ZoomTarget = "N";
  g.GameStarted = "N";
  // The schedule's coach letters are not used: the pre-game window chooses the coaches.
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  g.GameKind = "L";
  w.windows.NewsNeedsRefresh = "N";
  LoadGameSidesAndPark(w);
  ComputePointSpread(w);
  g.CallingContext = "GAME";
  g.WeatherChosen = 0;
  DrawLaunchWeather(w);
  g.GameDoneProcessed = "N";
  w.scratch.SavedLoopTeam = w.scratch.LoopTeam;
  w.play.PlaysOut.Clear();
  // Set again after the loading calls, so the pre-game windows open with a person on both sides
  // whatever those calls left here.
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  // Already "Y" while the pre-game windows are up; the game preview tests it to hide the sky
  // picture in a closed stadium.
  g.GameInProgress = "Y";
  g.GameStarted = "N";
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = w.sides[1].SideTeamNumber;
  g.ScheduledGame = "Y";
  if (!ShowPreGameWindows(w)) {
    g.GameInProgress = "N";
    return GameLaunch::SetupCancelled;
  }
  return StartGameAfterSetup(w);
}

// ---- the upcoming game's preview --------------------------------------------------------------

void UpcomingGamePreviewForm::Form_Load() {
  w_.program.CurrentFolder = w_.program.ProgramFolder;
  TeamLabel[1].Caption.clear();
  TeamLabel[2].Caption.clear();
}

void UpcomingGamePreviewForm::Form_Activate() {
  const League& l = w_.league;
  const long game = w_.scratch.SkedGameIndex;
  if (game < 1 || game > l.SkedGameCount) {
    Visible = false;
    return;
  }
  PlayNowChosen = 0;
  Visible = true;
  const ScheduleGameRecord& record = l.Schedule[game];
  // The leading 0 is filler, so that the index equals the side number, 1 visitor and 2 home.
  const int teams[] = {0, record.VisitorTeam, record.HomeTeam};
  for (int k = 1; k <= 2; ++k) {
    const int team = teams[k];
    TeamLabelView& label = TeamLabel[k];
    // Back to an empty caption, black on white, which is what a team number out of range keeps.
    label = {};
    if (team < 1 || team > kMaxTeams) continue;
    label.Caption = Trim(l.CityNames[team]) + RecordInBrackets(l.TeamHeaders[team]);
    label.BackColor = w_.league.TeamMisc[team].HomeBackColor;
    label.ForeColor = w_.league.TeamMisc[team].HomeForeColor;
  }
  std::string park;
  if (record.HomeTeam >= 1 && record.HomeTeam <= kMaxTeams) {
    const long number = l.TeamHeaders[record.HomeTeam].HomePark;
    // A park number below 1 is read as park 1; one above kMaxParks leaves the name blank.
    const long p = number < 1 ? 1 : number;
    if (p <= kMaxParks) park = Trim(w_.program.Parks[p].ParkName.Get());
  }
  ArenaLabel = "  " + park + "  ";
  GameDateLabel = "  Week " + std::to_string(record.Week.Get()) + "  ";
}

void UpcomingGamePreviewForm::PlayNowCommand_Click() {
  PlayNowChosen = 1;
  Visible = false;
}

// PlayNowChosen keeps the 0 set on activation, which is how a cancel differs from "Play Now!".
void UpcomingGamePreviewForm::OkCommand_Click() { Visible = false; }

// ---- the scenario form ------------------------------------------------------------------------

void ScenarioForm::Form_Activate() {
  const std::string visitor = RTrim(w_.sides[1].SideTeamHeader.City.Get());
  const std::string home = RTrim(w_.sides[2].SideTeamHeader.City.Get());
  VisitorLabel = Trim(visitor) + " 0";
  HomeLabel = Trim(home) + " 0";
  // The order is fixed: PossessionIndex + 1 is the entry SetPossession takes, and "Random" must
  // stay fifth.
  PossessionItems = {visitor + " with possession", home + " with possession", visitor + " kicking off",
                     home + " kicking off", "Random"};
  PossessionIndex = 0;
  Visible = true;
}

void ScenarioForm::Fail(const std::string& text) { w_.services.Prompt->Tell(text, text); }

void ScenarioForm::SetPossession(int entry) {
  // Entries 1 and 2: that side has the ball; 3 and 4: that side kicks off, the other receives.
  const bool visitorOffense = entry == 1 || entry == 4;
  // Entry 4, the home side kicking off, makes the visitor the offense with situation "KICKOFF";
  // entry 1 gives the same sides with "OFFENSE".
  w_.play.OffenseSide = visitorOffense ? 1 : 2;
  w_.play.DefenseSide = visitorOffense ? 2 : 1;
  w_.game.GameSituation = entry <= 2 ? "OFFENSE" : "KICKOFF";
}

// Each value is stored in the game's state before it is checked, so after a refusal that value and
// the earlier ones stay until the next OK overwrites them.
bool ScenarioForm::Command1_Click() {
  World& w = w_;
  GameState& g = w.game;
  PlayState& p = w.play;
  const long quarterLength = w.league.LeagueRules.QuarterMinutes * 60L;
  // The fraction is dropped, so "2.9" is quarter 2; text without a number reads as 0 and is
  // refused.
  p.Quarter = static_cast<int>(std::trunc(Val(QuarterText)));
  if (p.Quarter < 1 || p.Quarter > 5) {
    Fail("Invalid Quarter!");
    return false;
  }
  static constexpr const char* kHeadings[] = {"", "", "2nd Quarter", "3rd Quarter", "4th Quarter"};
  if (p.Quarter >= 2 && p.Quarter <= 4) g.PlaySummaryLines[1].OffenseCallCaption = kHeadings[p.Quarter];
  // 14 and 30 give 870 seconds. Only the sum is checked, so 1 and 90 pass as 150; with 15-minute
  // quarters 900 is the most allowed.
  g.QuarterSecondsLeft = static_cast<long>(std::nearbyint(Val(MinutesText) * 60 + Val(SecondsText)));
  if (g.QuarterSecondsLeft <= 0 || g.QuarterSecondsLeft > quarterLength) {
    Fail("Invalid Time!");
    return false;
  }
  p.Down = static_cast<int>(std::trunc(Val(DownText)));
  if (p.Down < 1 || p.Down > 4) {
    Fail("Invalid Down!");
    return false;
  }
  p.YardsToGo = static_cast<int>(std::trunc(Val(ToGoText)));
  if (p.YardsToGo < 0 || p.YardsToGo >= 100) {
    Fail("Invalid To Go Distance!");
    return false;
  }
  p.YardsToGoal = static_cast<int>(std::trunc(Val(YardsToGoalText)));
  if (p.YardsToGoal < 0 || p.YardsToGoal >= 100) {
    Fail("Invalid To Goal Distance!");
    return false;
  }
  // No more to go than the goal line allows: 10 to go at 6 yards from the goal becomes 6.
  if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
  int entry = PossessionIndex + 1;
  // "Random" is entry 5, and an index of -1 gives entry 0; both draw one of the four real entries
  // and show it in the form.
  if (entry < 1 || entry > 4) {
    entry = static_cast<int>(RandomUpTo(*w.program.Random, 4));
    PossessionIndex = entry - 1;
  }
  SetPossession(entry);
  g.Score[1] = static_cast<int>(std::trunc(Val(VisitorScore)));
  g.Score[2] = static_cast<int>(std::trunc(Val(HomeScore)));
  // The two-minute warnings are kept by half: quarter 2 is the first half's, 4 the second's.
  if (g.QuarterSecondsLeft < 120 && (p.Quarter == 2 || p.Quarter == 4)) g.TwoMinuteWarningGiven[p.Quarter / 2] = "Y";
  if (p.Quarter == 1 && g.QuarterSecondsLeft == quarterLength) {
    const std::string question = "You have selected a full game...would you like to change to a 'League' game?";
    // Every answer except No turns the game into a league game.
    if (w.services.Prompt->Ask(question, "Change to league game?", MsgButtons::YesNo, MsgIcon::Question) != MsgNo) {
      g.GameKind = "L";
      g.ScenarioMode = "N";
      for (int side = 1; side <= 2; ++side) {
        // LoadTeam takes no side or team argument; the scratch values name them, so they are set
        // anew for each side. GameKind is already "L" when the teams load.
        w.scratch.LoopSide = side;
        w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
        LoadTeam(w);
        LoadSideLineups(w);
        AutofillAllLineups(w);
      }
    }
  }
  Visible = false;
  return true;
}

// The draws go into the text fields because Command1_Click reads its values from there; its result
// is returned, so a refused draw keeps the window open.
bool ScenarioForm::RANDOMCommand_Click() {
  World& w = w_;
  RandomSource& r = *w.program.Random;
  const long quarter = RandomUpTo(r, 4);
  const long minutes = RandomUpTo(r, 15);
  const long seconds = RandomUpTo(r, 60) - 1;
  QuarterText = std::to_string(quarter);
  MinutesText = std::to_string(minutes);
  // At 15 minutes the seconds stay empty, which Val reads as 0, so the clock never passes 15:00.
  SecondsText = minutes == 15 ? std::string() : std::to_string(seconds);
  DownText = std::to_string(RandomUpTo(r, 4));
  long toGo = 10;
  // Three draws in ten give 1 to 10 yards, one gives 1 to 30, and the other six keep 10.
  const long kind = RandomUpTo(r, 10);
  if (kind <= 3) toGo = RandomUpTo(r, 10);
  else if (kind == 4) toGo = RandomUpTo(r, 30);
  ToGoText = std::to_string(toGo);
  long toGoal = RandomUpTo(r, 99);
  // Four times in five the distance is drawn again between 21 and 80; otherwise the 1 to 99
  // stands.
  if (RandomUpTo(r, 5) < 5) toGoal = RandomUpTo(r, 60) + 20;
  YardsToGoalText = std::to_string(toGoal);
  PossessionIndex = static_cast<int>(RandomUpTo(r, 4)) - 1;

  GameState& g = w.game;
  const long quarterLength = w.league.LeagueRules.QuarterMinutes * 60L;
  w.play.Quarter = static_cast<int>(quarter);
  g.QuarterSecondsLeft = static_cast<long>(std::nearbyint(Val(MinutesText) * 60 + Val(SecondsText)));
  // With 15-minute quarters, quarter 3 at 10:00 leaves 600 + 1 * 900 = 1500 seconds.
  w.coach.GameSecondsLeft = g.QuarterSecondsLeft + (4 - quarter) * quarterLength;
  g.Score.Clear();
  // One scoring chance for each 90 seconds gone of a 3600-second game: with 1500 left, 2100 / 90 =
  // 23.3 gives 23 chances.
  const long chances = static_cast<long>(std::nearbyint((3600.0 - static_cast<double>(w.coach.GameSecondsLeft)) / 90.0));
  for (long n = 1; n <= chances; ++n) {
    const int side = static_cast<int>(RandomUpTo(r, 2));
    const long d = RandomUpTo(r, 100);
    // Of 100 draws, 12 score 7 points (one in thirty of them 6), 6 score 3, and the 19th scores 2
    // one time in ten; the rest score nothing.
    if (d <= 12) {
      g.Score[side] += 7;
      if (RandomUpTo(r, 30) == 1) g.Score[side] -= 1;
    } else if (d <= 18) {
      g.Score[side] += 3;
    } else if (d == 19) {
      if (RandomUpTo(r, 10) == 1) g.Score[side] += 2;
    }
  }
  // The totals must go back into the text fields, since OK sets the score from them again.
  VisitorScore = std::to_string(g.Score[1]);
  HomeScore = std::to_string(g.Score[2]);
  return Command1_Click();
}

void ScenarioForm::Form_QueryUnload() {
  w_.game.GameInProgress = "N";
  w_.screen.GameSetupCancelled = 1;
  Visible = false;
}

}  // namespace tf
