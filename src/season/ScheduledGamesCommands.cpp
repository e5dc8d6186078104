// The Scheduled Games window's commands: the run commands that queue games and start a run,
// the game boxes' buttons, the week grid's clicks, the week paging and the settings of its
// menus. A queue command turns "U" games into "N" and never touches a played game.

#include <algorithm>
#include <functional>

#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "season/AutoplayQueue.h"
#include "season/ScheduleModel.h"
#include "season/ScheduledGamesWeek.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr const char* kGamePlayedText = "This game has already been played!";
constexpr const char* kTickerBoxText = "Box scores may not be viewed when using the ten minute ticker!";
constexpr const char* kNotPlayedText = "This game has not been played!";
constexpr const char* kNoBoxFileText = "Unable to find box score file!";

bool IsStatus(const ScheduleGameRecord& game, const char* letter) { return game.Status.Get() == letter; }

}  // namespace

long ScheduledGamesForm::BoxGame(int box) const {
  if (box < 0 || box >= kGameBoxes || box + 1 > w_.windows.SkedGridGameCount) return 0;
  return w_.windows.SkedGridGames[box + 1];
}

void ScheduledGamesForm::ClearBoxCache() {
  BoxDrawnWeek = 0;
  BoxDrawnStatus.clear();
}

void ScheduledGamesForm::RefreshWeek() { Display->DisplaySked(w_); }

// The settings commands are refused with a beep while a game is paused or under way.
bool ScheduledGamesForm::SettingsLocked() {
  if (w_.completion.AutoplayPaused == 1 || w_.game.GameInProgress == "Y") {
    w_.services.Prompt->Beep();
    ++Beeps;
    return true;
  }
  return false;
}

// The run state as Pause leaves it, without touching the queue.
void ScheduledGamesForm::ResetRunState() {
  GameState& g = w_.game;
  CompletionState& c = w_.completion;
  g.AutoStepFired = "N";
  g.ScheduledGame = "N";
  g.InstantGame = "N";
  g.SkipGameDisplay = "N";
  c.AutoplayNextReady = "N";
  g.AutoStepCounter = 0;
  c.AutoplayStopAfterGame = "Y";
  g.GameInProgress = "N";
  g.SituationSaveActive = "N";
  g.ScenarioMode = "N";
  g.PlayoffGame = "N";
  g.GameStarted = "N";
}

void ScheduledGamesForm::StartRun(long* ownColor) {
  PlayAllBackColor = PlayWeekBackColor = PlayThroughBackColor = kLightGrey;
  if (ownColor != nullptr) *ownColor = kRunButtonColor;
  ClearBoxCache();
  PlayGamesSelected();
}

// ---- the run commands ---------------------------------------------------------------------

void ScheduledGamesForm::PlayAllCommand_Click() {
  SingleAutoGame = 0;
  if (!LeagueFilesWhole()) return;
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g)
    if (IsStatus(l.Schedule[g], "U")) l.Schedule[g].Status = "N";
  PlayThroughWeekCt = 0;
  StartRun(&PlayAllBackColor);
}

void ScheduledGamesForm::PlayWeekCommand_Click() {
  SingleAutoGame = 0;
  if (!LeagueFilesWhole()) return;
  League& l = w_.league;
  const int week = w_.scratch.CurrentWeek;
  bool earlier = false;
  for (long g = 1; g <= l.SkedGameCount && !earlier; ++g)
    earlier = IsStatus(l.Schedule[g], "U") && l.Schedule[g].Week < week;
  if (earlier) {
    const std::string text = "There are unplayed games prior to week " + std::to_string(week) + ". Continue?";
    if (w_.services.Prompt->Ask(text, "Continue?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  }
  for (long r = 1; r <= w_.windows.SkedGridGameCount; ++r) {
    ScheduleGameRecord& game = l.Schedule[w_.windows.SkedGridGames[r]];
    if (IsStatus(game, "U")) game.Status = "N";
  }
  PlayThroughWeekCt = 0;
  StartRun(&PlayWeekBackColor);
}

void ScheduledGamesForm::PlayThroughWeekCommand_Click() {
  SingleAutoGame = 0;
  if (!LeagueFilesWhole()) return;
  League& l = w_.league;
  const int week = w_.scratch.CurrentWeek;
  for (long g = 1; g <= l.SkedGameCount; ++g)
    if (IsStatus(l.Schedule[g], "U") && l.Schedule[g].Week <= week) l.Schedule[g].Status = "N";
  PlayThroughWeekCt = week;
  StartRun(&PlayThroughBackColor);
}

void ScheduledGamesForm::SelectTeamList_Click(int index) {
  SingleAutoGame = 0;
  if (SettingsLocked()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= TeamListSlots.size()) return;
  const int team = TeamListSlots[static_cast<std::size_t>(index)];
  // The list is filled again when the league is read again: the team chosen must stay the one.
  if (!LeagueFilesWhole() || static_cast<std::size_t>(index) >= TeamListSlots.size() ||
      TeamListSlots[static_cast<std::size_t>(index)] != team)
    return;
  ChosenTeam = team;
  const std::string text = "Play All " + w_.league.CityNames[ChosenTeam] + " Games?";
  if (w_.services.Prompt->Ask(text, text, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    if (IsStatus(game, "U") && (game.HomeTeam == ChosenTeam || game.VisitorTeam == ChosenTeam)) game.Status = "N";
  }
  ClearBoxCache();
  PlayThroughWeekCt = 0;
  PlayGamesSelected();
}

// ---- week paging ----------------------------------------------------------------------------

void ScheduledGamesForm::Command5_Click() {
  PlayThroughWeekCt = 0;
  ClearBoxCache();
  if (w_.scratch.CurrentWeek > kFirstScheduleWeek) --w_.scratch.CurrentWeek;
  PlayThroughWeekCaption = "Play Through Week " + std::to_string(w_.scratch.CurrentWeek);
  RefreshWeek();
  BoxScrollerValue = 0;
}

void ScheduledGamesForm::Command4_Click() {
  PlayThroughWeekCt = 0;
  ClearBoxCache();
  if (w_.scratch.CurrentWeek < kLastScheduleWeek) ++w_.scratch.CurrentWeek;
  PlayThroughWeekCaption = "Play Through Week " + std::to_string(w_.scratch.CurrentWeek);
  RefreshWeek();
  BoxScrollerValue = 0;
}

// ---- a game box's buttons -------------------------------------------------------------------

// A single game's launch whose pre-game window was cancelled changes nothing: the game's
// status and coach letters go back to what they were before its button was clicked, in the
// schedule and in its file (a game left queued between two people was played on the game
// screen by the next run, and stopped it).
void ScheduledGamesForm::UndoCancelledLaunch(long g, const ScheduleGameRecord& before) {
  if (w_.screen.GameSetupCancelled != 1) return;
  ScheduleGameRecord& game = w_.league.Schedule[g];
  if (IsStatus(game, "P")) return;
  game.Status = before.Status;
  game.VisitorCoach = before.VisitorCoach;
  game.HomeCoach = before.HomeCoach;
  SaveSchedule(w_);
  ClearBoxCache();
  RefreshWeek();
}

// A box's game, once the league's files are found whole: the box must show the same game
// after a league read again (0 otherwise: the week is shown anew and nothing is done).
long ScheduledGamesForm::CheckedBoxGame(int box) {
  const long g = BoxGame(box);
  if (g == 0 || !LeagueFilesWhole() || BoxGame(box) != g) return 0;
  return g;
}

// A box's game queued as its Play and Auto queue it: the run stopped as Pause stops it (every
// other game unqueued, the schedule saved), the game marked "N" and its coach letters set by
// `mark`, which saves what it changes. False when a save fails: the launch is then refused as
// a run command's is, a game not recorded.
bool ScheduledGamesForm::QueueBoxGame(long g, ScheduleGameRecord& before,
                                      const std::function<void(ScheduleGameRecord&)>& mark) {
  ScheduleGameRecord& game = w_.league.Schedule[g];
  try {
    PauseRun(true);
    before = game;
    boxLaunchGame_ = g;
    boxLaunchBefore_ = before;
    game.Status = "N";
    mark(game);
  } catch (const IoError& e) {
    RefuseLaunch(e);
    return false;
  }
  return true;
}

void ScheduledGamesForm::GamePlayCommand_Click(int box) {
  const long g = CheckedBoxGame(box);
  ScheduleGameRecord before;
  if (g == 0 || !QueueBoxGame(g, before, [this](ScheduleGameRecord& game) {
        if (UpperAscii(Trim(game.VisitorCoach.Get())) != "C" || UpperAscii(Trim(game.HomeCoach.Get())) != "C") return;
        game.VisitorCoach = "H";
        game.HomeCoach = "H";
        SaveSchedule(w_);
      }))
    return;
  PlayThroughWeekCt = 0;
  PlayGamesSelected();
  boxLaunchGame_ = 0;
  UndoCancelledLaunch(g, before);
}

void ScheduledGamesForm::GameAutoCommand_Click(int box) {
  const long g = CheckedBoxGame(box);
  ScheduleGameRecord before;
  if (g == 0 || !QueueBoxGame(g, before, [this](ScheduleGameRecord& game) {
        game.VisitorCoach = "C";
        game.HomeCoach = "C";
        SaveSchedule(w_);
      }))
    return;
  SingleAutoGame = 1;
  PlayThroughWeekCt = 0;
  PlayGamesSelected();
  boxLaunchGame_ = 0;
  GameBoxCommandsEnabled = true;
  GameBoxBoxButtonsEnabled = true;
  UndoCancelledLaunch(g, before);
}

void ScheduledGamesForm::GameBoxCommand_Click(int box) {
  const long g = CheckedBoxGame(box);
  if (g != 0) ShowBoxScore(g);
}

void ScheduledGamesForm::FlipCoach(Text<1>& coach) { coach = coach.Get() == "C" ? "H" : coach.Get() == "H" ? "C" : coach.Get(); }

void ScheduledGamesForm::FlipBoxCoach(int box, bool home) {
  const long g = CheckedBoxGame(box);
  if (g == 0) return;
  ClearBoxCache();
  ScheduleGameRecord& game = w_.league.Schedule[g];
  FlipCoach(home ? game.HomeCoach : game.VisitorCoach);
  SaveSchedule(w_);
  RefreshWeek();
}

void ScheduledGamesForm::VisitorGameCoachCommand_Click(int box) { FlipBoxCoach(box, false); }

void ScheduledGamesForm::HomeGameCoachCommand_Click(int box) { FlipBoxCoach(box, true); }

void ScheduledGamesForm::DayLabel_Click(int box) {
  const long g = BoxGame(box);
  if (g == 0) return;
  ClearBoxCache();
  w_.scratch.LoopGame = g;
  const ScheduleGameRecord& game = w_.league.Schedule[g];
  if (IsStatus(game, "P") || IsStatus(game, "N")) {
    w_.services.Prompt->Beep();
    ++Beeps;
    return;
  }
  SkipActivateOnce = 1;
  if (ChooseWeekday) ChooseWeekday(w_);
  RefreshWeek();
}

// ---- the week grid ----------------------------------------------------------------------------

void ScheduledGamesForm::Grid_Click(int row, int column) {
  ResetRunState();
  League& l = w_.league;
  const long g = row >= 1 && row <= w_.windows.SkedGridGameCount ? w_.windows.SkedGridGames[row] : 0;
  switch (column) {
    case 0:
      if (g == 0) return;
      if (IsStatus(l.Schedule[g], "N")) {
        l.Schedule[g].Status = "U";
      } else if (IsStatus(l.Schedule[g], "P")) {
        w_.services.Prompt->Tell(kGamePlayedText, "Game Played");
      } else {
        l.Schedule[g].Status = "N";
      }
      break;
    case 1:
      w_.scratch.LoopGame = g;
      SkipActivateOnce = 1;
      if (ChooseWeekday) ChooseWeekday(w_);
      break;
    case 3:
    case 5:
      if (g == 0) return;
      if (IsStatus(l.Schedule[g], "U") || IsStatus(l.Schedule[g], "N"))
        FlipCoach(column == 3 ? l.Schedule[g].VisitorCoach : l.Schedule[g].HomeCoach);
      break;
    default:
      if (Trim(l.LeagueRules.TenMinuteTicker.Get()) == "Y") {
        w_.services.Prompt->Tell(kTickerBoxText, kTickerBoxText);
      } else if (g == 0 || !IsStatus(l.Schedule[g], "P")) {
        w_.services.Prompt->Tell(kNotPlayedText, kNotPlayedText);
      } else if (LeagueFilesWhole() && row <= w_.windows.SkedGridGameCount && w_.windows.SkedGridGames[row] == g) {
        ShowBoxScore(g);
      }
      return;
  }
  RefreshWeek();
}

// The played game's box score through the report viewer.
void ScheduledGamesForm::ShowBoxScore(long game) {
  ScheduleGameRecord& rec = w_.league.Schedule[game];
  const int number = rec.BoxScoreNumber;
  if (number == 0) {
    w_.services.Prompt->Tell(kNoBoxFileText, kNoBoxFileText);
    return;
  }
  if (rec.FormatMarker > kScheduleFormatMarker) rec.FormatMarker = kScheduleFormatMarker;
  if (!ShowSavedBoxScore(w_, number, rec.FormatMarker, BoxLayoutRule::Marked, rec.VisitorTeam, rec.HomeTeam,
                         kNoBoxFileText))
    return;
  SkipActivateOnce = 1;
}

// ---- settings -------------------------------------------------------------------------------

void ScheduledGamesForm::OpeningCheck_Click(bool checked) {
  OpeningCheck = checked;
  SetupRecord& s = w_.program.BBsetup;
  const int before = s.OpeningScreen;
  if (checked) {
    s.OpeningScreen = 1;
  } else if (before == 1) {
    s.OpeningScreen = 0;
  }
  if (s.OpeningScreen != before) SaveSetup(w_);
}

void ScheduledGamesForm::ComputerVsComputerSubMenu_Click(int index) {
  if (SettingsLocked()) return;
  InstantSpeedChecked = index == 0;
  RegularSpeedChecked = index == 1;
  w_.program.BBsetup.CompVsCompSpeed = index == 0 ? "INSTANT" : "REGULAR";
  SaveSetup(w_);
}

void ScheduledGamesForm::TenMinuteTickerMenu_Click() {
  if (SettingsLocked() || !LeagueFilesWhole()) return;
  auto& ticker = w_.league.LeagueRules.TenMinuteTicker;
  ticker = ticker.Get() != "N" ? "N" : "Y";
  TenMinuteTickerChecked = ticker.Get() == "Y";
  SaveRules(w_);
  RefreshWeek();
  Display->DisplayAutoplayStandings(w_);
}

void ScheduledGamesForm::GamePreferencesMenu_Click() {
  if (SettingsLocked()) return;
  w_.services.Windows.Open(w_, FormId::GAMESETUP);
}

void ScheduledGamesForm::AutoskedRulesMenu_Click() {
  if (SettingsLocked() || !LeagueFilesWhole()) return;
  w_.services.Windows.Open(w_, FormId::RULESMENU);
}

namespace {

void SetAllCoaches(World& w, const char* letter) {
  LoadSchedule(w);
  League& l = w.league;
  for (long g = 1; g <= l.SkedGameTotal; ++g) {
    l.Schedule[g].VisitorCoach = letter;
    l.Schedule[g].HomeCoach = letter;
  }
  SaveSchedule(w);
}

}  // namespace

void ScheduledGamesForm::SetAllCoachesTo(const char* letter) {
  if (SettingsLocked() || !LeagueFilesWhole()) return;
  SetAllCoaches(w_, letter);
  ClearBoxCache();
  RefreshWeek();
  Display->DisplayAutoplayStandings(w_);
}

void ScheduledGamesForm::SetAllCoachesToComputer_Click() { SetAllCoachesTo("C"); }

void ScheduledGamesForm::SetAllCoachesToHuman_Click() { SetAllCoachesTo("H"); }

void ScheduledGamesForm::StandTab_Click(int tab) {
  StandTabIndex = std::clamp(tab, 0, 2);
  Display->DisplayAutoplayStandings(w_);
}

void ScheduledGamesForm::LeaderTab_Click(int tab) {
  HoverBoxVisible = false;
  w_.program.BBsetup.LeadersTabChoice = std::clamp(tab, 0, kLivePage);
  SaveSetup(w_);
  RefreshWeek();
}

}  // namespace tf
