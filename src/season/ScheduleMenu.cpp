/*
 * Runs the schedule window: it shows one week's games and lets the user change them, lists one
 * team's games, and prints the whole schedule as a report. Edits go to the schedule in memory,
 * from which DisplaySked rebuilds the grid and the table that leads from a grid row back to a game
 * number. Saving writes memory to the files, while restore and cancel load the files again and so
 * drop unsaved edits. The shown week is kept in the shared scratch data, not in the form.
 */
#include "season/ScheduleMenu.h"

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "season/ScheduleModel.h"
#include "season/Standings.h"
#include "support/TextLines.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr const char* kGridHeadings[] = {"Day", "Visitor", "Coach", "Home", "Coach", "  Score"};

// A city name as the league holds it (empty for a number that names no slot).
const std::string& StoredCity(const World& w, int team) {
  static const std::string kNone;
  return team >= 1 && team <= kMaxTeams ? w.league.CityNames[team] : kNone;
}

std::string CoachCaption(const std::string& coach) {
  if (coach == "H") return "Human";
  if (coach == "C") return "Computer";
  return {};
}

void ToggleCoach(Text<1>& coach) {
  if (coach.Get() == "C") coach = "H";
  else if (coach.Get() == "H") coach = "C";
}

// The five characters of a score, blank-padded.
std::string ScoreField(const ScheduleGameRecord& game) { return PadRight(game.ScoreText.GetRightTrimmed(), 5); }

// A score of the team view: the number the two characters hold, without its sign, left-justified
// in two places.
std::string ViewScore(std::string_view digits) {
  // Two characters cut from a score can include the dash: "-7" reads as -7, fabs makes it 7, and
  // padding gives "7 ". The fixed width keeps the team view lined up.
  return PadRight(std::to_string(SaturateTrunc<long>(std::fabs(Val(digits)))), 2);
}

bool PlaysIn(const ScheduleGameRecord& game, int team) { return game.HomeTeam == team || game.VisitorTeam == team; }

}  // namespace

// Loads the schedule from its files first, so unsaved changes in memory are lost. The first played
// game settles the matter: the user is asked once and the answer is returned. With no played game
// the result is true without a question.
bool ScheduleOpeningCheck(World& w) {
  LoadSchedule(w);
  const League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    if (l.Schedule[g].Status.Get() != "P") continue;
    const std::string warning = "Warning: Games have already been played! Continue?";
    return w.services.Prompt->Ask(warning, warning, MsgButtons::YesNo, MsgIcon::Critical) == MsgYes;
  }
  return true;
}

void PrintScheduleReport(World& w) {
  const League& l = w.league;
  ReportWriter report;
  report.Print({l.LeagueRules.LeagueName.Get() + " Schedule"});
  report.EndLine();
  // Weeks in the outer loop and games in the inner one group the lines by week without sorting the
  // schedule; within a week, games keep their schedule order.
  for (int week = kFirstScheduleWeek; week <= kLastScheduleWeek; ++week) {
    for (long g = 1; g <= l.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = l.Schedule[g];
      if (game.Week != week || game.Status.Get() == "E") continue;
      report.Print({week, " " + ScheduleCityName(w, game.VisitorTeam) + " @ " + ScheduleCityName(w, game.HomeTeam) +
                              "  " + ScoreField(game)});
    }
    report.EndLine();
  }
  const std::string path = InLeagueFolder(w, kReportWorkFileName);
  report.SaveTo(path);
  w.report.ReportKind = kScheduleReportKind;
  w.report.WorkFilePath = path;
  w.report.ReportLines = TextLines(report.Text());
  w.services.Reports->StatReportXXX(w);
}

ScheduleMenuForm::ScheduleMenuForm(World& w) : w_(w) {}

// Turns a list position into a team slot. A position outside the list, such as -1, gives 0, which
// ADDCommand_Click takes as no team selected.
int ScheduleMenuForm::ListTeam(int index) const {
  if (index < 0 || index >= static_cast<int>(TeamListTeams.size())) return 0;
  return TeamListTeams[static_cast<std::size_t>(index)];
}

void ScheduleMenuForm::Form_Activate() {
  ViewGrid.Clear();
  struct Entry {
    std::string Name;
    int Team;
  };
  std::vector<Entry> teams;
  // Slots with a blank city name are left out and the rest are sorted, so list positions and slot
  // numbers differ. TeamListTeams, filled in step with the names, leads from one to the other.
  for (int team = 1; team <= kMaxTeams; ++team) {
    const std::string name = RTrim(w_.league.CityNames[team]);
    if (!name.empty()) teams.push_back({name, team});
  }
  // Names compare character by character by code, capitals before small letters.
  std::stable_sort(teams.begin(), teams.end(), [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
  TeamListNames.clear();
  TeamListTeams.clear();
  for (const Entry& e : teams) {
    TeamListNames.push_back(e.Name);
    TeamListTeams.push_back(e.Team);
  }
  DisplaySked();
  FavoriteTeamNames.clear();
  FavoriteTeamTeams.clear();
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w_, team)) continue;
    FavoriteTeamNames.push_back(w_.league.CityNames[team]);
    FavoriteTeamTeams.push_back(team);
  }
}

void ScheduleMenuForm::DisplaySked() {
  World& w = w_;
  // A reference, so raising a week below the first also corrects the shared value that adding a
  // game and the week buttons use.
  int& week = w.scratch.CurrentWeek;
  if (week < kFirstScheduleWeek) week = kFirstScheduleWeek;
  WeekLabel = std::to_string(week);

  CleanUpScheduleWeekdays(w);
  GameCountLabel = Str(CountScheduledGames(w.league)) + " Games";

  const std::vector<long> games = WeekGamesInListOrder(w, week);
  WindowFlags& flags = w.windows;
  flags.SkedGridGameCount = static_cast<long>(games.size());
  SkedGrid = Table(flags.SkedGridGameCount + 1, 6);
  for (long col = 0; col < 6; ++col) SkedGrid.SetCell(0, col, kGridHeadings[col]);
  const bool hideScores = w.league.LeagueRules.TenMinuteTicker.Get() == "Y";
  for (long row = 1; row <= flags.SkedGridGameCount; ++row) {
    const long g = games[static_cast<std::size_t>(row - 1)];
    // Clicks and removals find their game through this table, so it must be refilled whenever the
    // rows change.
    flags.SkedGridGames[row] = g;
    const ScheduleGameRecord& game = w.league.Schedule[g];
    SkedGrid.SetCell(row, kDayColumn, Left(w.program.Formations.DayNames[game.Weekday], 3));
    SkedGrid.SetCell(row, kVisitorColumn, ScheduleCityName(w, game.VisitorTeam));
    SkedGrid.SetCell(row, kVisitorCoachColumn, CoachCaption(game.VisitorCoach.Get()));
    SkedGrid.SetCell(row, kHomeColumn, ScheduleCityName(w, game.HomeTeam));
    SkedGrid.SetCell(row, kHomeCoachColumn, CoachCaption(game.HomeCoach.Get()));
    if (game.Status.Get() == "P") SkedGrid.SetCell(row, kScoreColumn, hideScores ? "Played" : ScoreField(game) + Space(7));
  }
}

// Returns true only for the day column, after storing the game number in LoopGame. A click on a
// coach cell changes the game in memory and repaints just that cell. A click elsewhere in a game's
// row only records the game in SkedGameIndex.
bool ScheduleMenuForm::SKEDgrid_MouseDown(long row, long col) {
  World& w = w_;
  if (row < 1 || row > w.windows.SkedGridGameCount) return false;
  const long g = w.windows.SkedGridGames[row];
  w.scratch.SkedGameIndex = g;
  ScheduleGameRecord& game = w.league.Schedule[g];
  switch (col) {
    case kDayColumn:
      w.scratch.LoopGame = g;
      return true;
    case kVisitorCoachColumn:
      ToggleCoach(game.VisitorCoach);
      SkedGrid.SetCell(row, col, CoachCaption(game.VisitorCoach.Get()));
      return false;
    case kHomeCoachColumn:
      ToggleCoach(game.HomeCoach);
      SkedGrid.SetCell(row, col, CoachCaption(game.HomeCoach.Get()));
      return false;
    default:
      return false;
  }
}

void ScheduleMenuForm::PREVIOUSWEEK_Click() {
  if (w_.scratch.CurrentWeek > kFirstScheduleWeek) --w_.scratch.CurrentWeek;
  DisplaySked();
}

void ScheduleMenuForm::NEXTWEEK_Click() {
  if (w_.scratch.CurrentWeek < kLastScheduleWeek) ++w_.scratch.CurrentWeek;
  DisplaySked();
}

void ScheduleMenuForm::REMOVEGAME_Click() {
  World& w = w_;
  if (SelectedGridRow < 1 || SelectedGridRow > w.windows.SkedGridGameCount) return;
  const long g = w.windows.SkedGridGames[SelectedGridRow];
  w.scratch.SkedGameIndex = g;
  ScheduleGameRecord& game = w.league.Schedule[g];
  const std::string question = "Remove " + StoredCity(w, game.VisitorTeam) + " @ " + StoredCity(w, game.HomeTeam) + "?";
  // The game is marked "E" and keeps its place, so the numbers of the games after it do not shift.
  // Any other answer leaves the game as it was.
  if (w.services.Prompt->Ask(question, "Remove Game?", MsgButtons::YesNo, MsgIcon::Question) == MsgYes) game.Status = "E";
  DisplaySked();
}

// Asks whether the team, already playing in the shown week (in a game of any status), should
// play there again. True when it is not playing that week or the answer is Yes.
bool ScheduleMenuForm::ConfirmSecondGameInWeek(int team) {
  World& w = w_;
  // An unselected team passes here so that ADDCommand_Click can go on to say that both teams are
  // needed.
  if (team == 0) return true;
  const League& l = w.league;
  const int week = w.scratch.CurrentWeek;
  bool scheduled = false;
  for (long g = 1; g <= l.SkedGameCount && !scheduled; ++g)
    scheduled = l.Schedule[g].Week == week && PlaysIn(l.Schedule[g], team);
  if (!scheduled) return true;
  const std::string question =
      StoredCity(w, team) + " is already scheduled for week" + Str(week) + ". Add another game that week?";
  return w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
}

void ScheduleMenuForm::ADDCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  const int home = ListTeam(HomeListIndex);
  const int road = ListTeam(RoadListIndex);
  if (!ConfirmSecondGameInWeek(road) || !ConfirmSecondGameInWeek(home)) return;
  if (road == 0 || home == 0) {
    prompt.Tell("You must select both home and road teams!", kScheduleMenuCaption);
    return;
  }
  if (road == home) {
    prompt.Tell("Home and Visiting teams must be different!", kScheduleMenuCaption);
    return;
  }
  if (w.league.SkedGameCount >= League::MaxScheduleGames) {
    prompt.Tell("The schedule holds" + Str(League::MaxScheduleGames) + " games, as many as it can.",
                kScheduleMenuCaption, MsgIcon::Exclamation);
    return;
  }
  w.scratch.SkedGameIndex = AppendScheduledGame(w, w.scratch.CurrentWeek, home, road);
  DisplaySked();
}

void ScheduleMenuForm::FavoriteTeam_Click(int index) {
  if (index < 0 || index >= static_cast<int>(FavoriteTeamTeams.size())) return;
  const int team = FavoriteTeamTeams[static_cast<std::size_t>(index)];
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    // The two sides are tested separately, and the opponent's coach is left alone. Choosing
    // several teams in turn adds up, since nothing here goes back to "C".
    if (game.HomeTeam == team) game.HomeCoach = "H";
    if (game.VisitorTeam == team) game.VisitorCoach = "H";
  }
  DisplaySked();
}

void ScheduleMenuForm::ViewList_Click(int index) {
  ViewedTeam = ListTeam(index);
  TeamSchedule();
}

// Rebuilds the list for ViewedTeam, week by week up to kTeamViewLastWeek, with that team's own
// score first. A played "21-14" seen from the visitor's side puts 21 before the "@" and the home
// city, and 14 after them. Seen from the home side, 14 comes first and a blank takes the place of
// the "@".
void ScheduleMenuForm::TeamSchedule() {
  const World& w = w_;
  const League& l = w.league;
  ViewGrid = Table(0, 3, 0);
  for (int week = kFirstScheduleWeek; week <= kTeamViewLastWeek; ++week) {
    for (long g = 1; g <= l.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = l.Schedule[g];
      if (game.Week != week || !IsScheduledGame(game) || !PlaysIn(game, ViewedTeam)) continue;
      const bool away = game.VisitorTeam == ViewedTeam;
      // Two blanks hold the place of a missing score, so city names start in the same column for
      // played and unplayed games.
      std::string visitorScore = "  ", homeScore = "  ";
      if (game.Status.Get() == "P") {
        visitorScore = ViewScore(Left(game.ScoreText.Raw(), 2));
        homeScore = ViewScore(Right(game.ScoreText.Get(), 2));
      }
      const std::string& own = away ? visitorScore : homeScore;
      const std::string& theirs = away ? homeScore : visitorScore;
      const int opponent = away ? game.HomeTeam : game.VisitorTeam;
      const std::string line =
          " " + own + " " + (away ? "@" : " ") + ScheduleCityName(w, opponent) + " " + theirs;
      const long row = ViewGrid.AddRow();
      ViewGrid.SetCell(row, 0, std::to_string(week));
      ViewGrid.SetCell(row, 1, Left(line, kTeamViewLineLength));
      ViewGrid.SetCell(row, 2, ScoreField(game));
    }
  }
}

void ScheduleMenuForm::SetBusy(bool on) {
  BusyPointer = on;
  if (Busy) Busy(on);
}

void ScheduleMenuForm::GENERATECommand_Click() {
  SetBusy(true);
  const ScheduleRunResult result = Schedule2002(w_, *Scheduler, WeekText, GameText, DivisionText);
  // The redraw still belongs to the busy phase. The message comes after SetBusy(false), so the
  // pointer is back to normal while the user reads it.
  DisplaySked();
  SetBusy(false);
  w_.services.Prompt->Tell(ScheduleRunMessage(result), kScheduleRunTitle);
}

void ScheduleMenuForm::REMOVEALLSCHEDULEGAMES_Click() {
  if (w_.services.Prompt->Ask("Remove All Games From The Schedule?", "Remove All Games", MsgButtons::YesNo,
                              MsgIcon::Critical) != MsgYes)
    return;
  // Empties the tables in memory; until a save writes the files, restore or cancel can bring the
  // games back.
  ClearScheduleTables(w_.league);
  DisplaySked();
}

void ScheduleMenuForm::SetAllCoaches(const char* coach) {
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    l.Schedule[g].HomeCoach = coach;
    l.Schedule[g].VisitorCoach = coach;
  }
  DisplaySked();
}

void ScheduleMenuForm::SETALLCOMPUTER_Click() { SetAllCoaches("C"); }
void ScheduleMenuForm::SETALLHUMAN_Click() { SetAllCoaches("H"); }

void ScheduleMenuForm::ERASEALLGAMESCORES_Click() {
  if (w_.services.Prompt->Ask("Erase All Scores?", "Erase Scores", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    l.Schedule[g].Status = "U";
    l.Schedule[g].ScoreText = "";
  }
  DisplaySked();
}

void ScheduleMenuForm::ExportScheduleMenu_Click() {
  // The grid is filled before the window opens on it. It is built from memory, so unsaved edits
  // are exported too.
  w_.windows.CsvGrid = ScheduleExportGrid(w_);
  w_.services.Windows.Open(w_, FormId::FbCsv);
}

void ScheduleMenuForm::ImportScheduleMenu_Click() {
  // A finished import has saved the schedule already; the window shows it at the activation
  // that follows the import window's close.
  w_.services.Windows.Open(w_, FormId::FBImportCSVSchedule);
}

// The order matters: loading first replaces the edited games with the saved ones, whereas saving
// first would write the edits over them.
void ScheduleMenuForm::ReloadAndRewrite() {
  LoadSchedule(w_);
  SaveSchedule(w_);
}

void ScheduleMenuForm::RESTOREORIGINAL_Click() {
  ReloadAndRewrite();
  DisplaySked();
}

void ScheduleMenuForm::PRINTSCHED_Click() { PrintScheduleReport(w_); }

void ScheduleMenuForm::SAVESKED_Click() {
  SaveSchedule(w_);
  Visible = false;
}

// Closes the window, so it needs no redraw, unlike RESTOREORIGINAL_Click. A finished import is not
// undone, because it has already written the files that are loaded here.
void ScheduleMenuForm::CANCELSKED_Click() {
  ReloadAndRewrite();
  Visible = false;
}

}  // namespace tf
