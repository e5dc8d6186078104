#include "workbench/ScheduleImports.h"

#include <functional>
#include <optional>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "game/loading/LoadLeague.h"
#include "season/ScheduleCsv.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

constexpr int kProjectionTeams = 80;
constexpr std::size_t kScheduleFieldLength = 60;

struct NewGame {
  int Week = 0;
  int Day = 0;
  int Visitor = 0;
  int Home = 0;
};

// The games' day: a text naming none takes the day of the game before it (none for the first).
int DayOrPrevious(const std::string& text, const std::vector<NewGame>& games) {
  const int day = WeekdayOf(text);
  if (day != 0) return day;
  return games.empty() ? 0 : games.back().Day;
}

// Replaces the schedule with the games in memory and on disk, in one journaled update. The
// records' other fields keep what the table held at their numbers.
void WriteSchedule(World& w, const std::vector<NewGame>& games) {
  League& league = w.league;
  for (std::size_t i = 0; i < games.size(); ++i) {
    ScheduleGameRecord& g = league.Schedule[static_cast<long>(i) + 1];
    g.Status = "U";
    g.Week = games[i].Week;
    g.Weekday = games[i].Day;
    g.VisitorTeam = games[i].Visitor;
    g.HomeTeam = games[i].Home;
    g.VisitorCoach = "C";
    g.HomeCoach = "C";
    g.FormatMarker = 2005;
    g.ScoreText = "";
    g.GameNotes[4] = "";
    g.GameNotes[5] = "";
  }
  league.SkedGameCount = static_cast<long>(games.size());
  if (!games.empty()) league.Schedule[1].WeekdaysSetMarker = 99;
  WriteJournal journal(w.program.LeagueFolder);
  SaveSchedule(w);
  journal.Commit();
}

std::string CollegeAlias(const std::string& team) { return team == "Texas A&M" ? "Texas A+M" : team; }

std::string ProjectionAlias(const std::string& team) {
  if (team == "New York Jets") return "New York (A)";
  if (team == "New York Giants") return "New York (N)";
  if (team == "Los Angeles Rams") return "Los Angeles (N)";
  if (team == "Los Angeles Chargers") return "Los Angeles (A)";
  return team;
}

// The highest slot 1..80 with a city whose upper-cased name begins the upper-cased text.
int FindTeamByBeginning(const World& w, const std::string& text) {
  const std::string upper = UpperAscii(text);
  int found = 0;
  for (int slot = 1; slot <= kProjectionTeams; ++slot) {
    const std::string city = UpperAscii(Trim(w.league.CityNames[slot]));
    if (!city.empty() && upper.compare(0, city.size(), city) == 0) found = slot;
  }
  return found;
}

ScheduleImportOutcome Refused(std::string message) {
  ScheduleImportOutcome out;
  out.Message = std::move(message);
  return out;
}

}  // namespace

int WeekdayOf(const std::string& text) {
  const std::string letters = UpperAscii(Trim(text)).substr(0, 3);
  static const char* const kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int d = 0; d < 7; ++d)
    if (letters == kDays[d]) return d + 1;
  return 0;
}

std::string CollegeScheduleFileName(const World& w) {
  return "FB" + std::to_string(w.program.EditionYear - 1) + "CollegeSchedule.csv";
}

std::string ProjectionScheduleFileName(const World& w) {
  return "FB" + std::to_string(w.program.EditionYear) + "Schedule.csv";
}

namespace {

// Finds the teams of a line's game: a refusal's text, or nothing with `keep` saying whether the
// game stays (false: the game is dropped and its number used again).
using TeamsOfLine =
    std::function<std::optional<std::string>(const CsvRow& row, const std::string& count, NewGame& game, bool& keep)>;

// Reads and checks the whole file (its lines, each week, each line's teams), then writes the
// games; the outcome's message is the games' count followed by `done`.
ScheduleImportOutcome ImportScheduleFile(World& w, const std::string& name, std::size_t fields,
                                         const TeamsOfLine& teams, const std::string& done) {
  const CsvRead read = ReadStrictCsvFile(InLeagueFolder(w, name), {.Fields = fields, .HeaderLines = 1,
                                                                        .MaxFieldLength = kScheduleFieldLength});
  if (!read.Ok) return Refused(read.Error);
  std::vector<NewGame> games;
  for (const CsvRow& row : read.Rows) {
    const std::optional<long> week = WholeNumber(row.Fields[0], 0, 255);
    if (!week) return Refused(FieldError(name, row, 0, "is not a week from 0 to 255"));
    if (games.size() >= static_cast<std::size_t>(League::MaxScheduleGames))
      return Refused(FieldError(name, row, 0, "is one game more than a schedule holds"));
    NewGame game{static_cast<int>(*week), DayOrPrevious(row.Fields[1], games), 0, 0};
    bool keep = true;
    if (const auto refused = teams(row, Str(static_cast<long>(games.size()) + 1), game, keep)) return Refused(*refused);
    if (keep) games.push_back(game);
  }
  WriteSchedule(w, games);
  ScheduleImportOutcome out;
  out.Imported = true;
  out.Games = static_cast<long>(games.size());
  out.Message = Str(out.Games) + done;
  return out;
}

}  // namespace

ScheduleImportOutcome ImportCollegeSchedule(World& w) {
  LoadLeague(w);
  return ImportScheduleFile(
      w, CollegeScheduleFileName(w), 4,
      [&w](const CsvRow& row, const std::string&, NewGame& game, bool& keep) -> std::optional<std::string> {
        game.Visitor = FindTeamByCityName(w, CollegeAlias(Trim(row.Fields[2])));
        game.Home = FindTeamByCityName(w, CollegeAlias(Trim(row.Fields[3])));
        keep = game.Visitor != 0 && game.Home != 0;  // else a team the league does not hold
        return std::nullopt;
      },
      " Games!");
}

ScheduleImportOutcome ImportProjectionSchedule(World& w) {
  return ImportScheduleFile(
      w, ProjectionScheduleFileName(w), 7,
      [&w](const CsvRow& row, const std::string& count, NewGame& game, bool&) -> std::optional<std::string> {
        const bool firstOnTheRoad = row.Fields[5] == "@";
        const std::string visitor = ProjectionAlias(Trim(row.Fields[firstOnTheRoad ? 4 : 6]));
        const std::string home = ProjectionAlias(Trim(row.Fields[firstOnTheRoad ? 6 : 4]));
        game.Visitor = FindTeamByBeginning(w, visitor);
        if (game.Visitor == 0) return count + " Missing ROAD:" + visitor;
        game.Home = FindTeamByBeginning(w, home);
        if (game.Home == 0) return count + " Missing HOME:" + home;
        return std::nullopt;
      },
      "");
}

}  // namespace tf
