#include "season/ScheduleCsv.h"

#include <fmt/format.h>

#include "data/Schedule.h"
#include "season/ScheduleModel.h"
#include "support/TextLines.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr int kItemsPerGame = 3;

struct CsvItem {
  std::string Text;
  long Line = 0;
};

// The items of the text, each with its line number (from 1). A line's items are read as the
// sequential reader reads them; an empty line holds none.
std::vector<CsvItem> ReadItems(const std::string& text) {
  std::vector<CsvItem> items;
  long lineNumber = 0;
  for (const std::string& lineText : TextLines(text)) {
    ++lineNumber;
    SeqReader line(lineText);
    while (!line.AtEnd()) items.push_back({line.ReadItem(), lineNumber});
  }
  return items;
}

// The first line holding a number of items that is not a whole number of games.
long FirstRaggedLine(const std::vector<CsvItem>& items, long& itemsOnLine) {
  std::size_t i = 0;
  while (i < items.size()) {
    const long line = items[i].Line;
    long count = 0;
    for (; i < items.size() && items[i].Line == line; ++i) ++count;
    if (count % kItemsPerGame != 0) {
      itemsOnLine = count;
      return line;
    }
  }
  return 0;
}

ScheduleImportCheck Refuse(std::string message, std::string title) {
  ScheduleImportCheck check;
  check.Message = std::move(message);
  check.Title = std::move(title);
  return check;
}

std::string LineNote(long line) { return fmt::format("\r\nLine {} of the file.", line); }

// A week item: a number that rounds to a week 1..50; 0 when it is not one.
int WeekOf(const std::string& item) {
  const std::optional<double> value = ParseNumber(item);
  if (!value) return 0;
  const int week = CInt(*value);
  return week >= kFirstScheduleWeek && week <= kLastScheduleWeek ? week : 0;
}

}  // namespace

CsvExportGrid ScheduleExportGrid(const World& w) {
  CsvExportGrid out{Table(0, 3, 0), std::vector<long>(3, kScheduleCsvColumnTwips)};
  const League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = l.Schedule[g];
    if (!IsScheduledGame(game)) continue;
    const long row = out.Grid.AddRow();
    out.Grid.SetCell(row, 0, std::to_string(game.Week.Get()));
    out.Grid.SetCell(row, 1, Trim(ScheduleCityName(w, game.VisitorTeam)));
    out.Grid.SetCell(row, 2, Trim(ScheduleCityName(w, game.HomeTeam)));
  }
  return out;
}

int FindTeamByCityName(const World& w, const std::string& name) {
  const std::string wanted = UCase(Trim(name));
  if (wanted.empty()) return 0;  // a blank name is no team, not a free slot
  int found = 0;
  for (int team = 1; team <= kMaxTeams; ++team)
    if (UCase(Trim(w.league.CityNames[team])) == wanted) found = team;
  return found;
}

ScheduleImportCheck CheckScheduleImport(const World& w, const std::string& text) {
  const std::vector<CsvItem> items = ReadItems(text);
  if (items.size() % kItemsPerGame != 0) {
    long count = 0;
    const long line = FirstRaggedLine(items, count);
    return Refuse(fmt::format("{}\r\nLine {} holds {} items; each game takes three: {}.", kNotProperFormat, line,
                              count, kScheduleFileFormat),
                  kNotProperFormat);
  }
  const std::size_t games = items.size() / kItemsPerGame;
  if (games > static_cast<std::size_t>(League::MaxScheduleGames)) {
    return Refuse(fmt::format("This file holds {} games; a schedule holds at most {}.", games, League::MaxScheduleGames),
                  kImportScheduleCaption);
  }
  ScheduleImportCheck check;
  for (std::size_t i = 0; i < items.size(); i += kItemsPerGame) {
    const CsvItem& week = items[i];
    const CsvItem& visitor = items[i + 1];
    const CsvItem& home = items[i + 2];
    ImportedGame game;
    game.Week = WeekOf(week.Text);
    if (game.Week == 0) {
      return Refuse(fmt::format("Invalid Week: {}\r\nLine {}: weeks run from {} to {}.", week.Text, week.Line,
                                kFirstScheduleWeek, kLastScheduleWeek),
                    kImportScheduleCaption);
    }
    game.VisitorTeam = FindTeamByCityName(w, visitor.Text);
    if (game.VisitorTeam == 0) return Refuse("Invalid Team: " + visitor.Text + LineNote(visitor.Line), kImportScheduleCaption);
    game.HomeTeam = FindTeamByCityName(w, home.Text);
    if (game.HomeTeam == 0) return Refuse("Invalid Team: " + home.Text + LineNote(home.Line), kImportScheduleCaption);
    if (game.HomeTeam == game.VisitorTeam) {
      return Refuse("Home and Visiting teams must be different!" + LineNote(home.Line), kImportScheduleCaption);
    }
    check.Games.push_back(game);
  }
  check.Ok = true;
  return check;
}

bool ReplaceScheduleWithImport(World& w, const std::vector<ImportedGame>& games) {
  ClearScheduleTables(w.league);
  for (const ImportedGame& game : games) AppendScheduledGame(w, game.Week, game.HomeTeam, game.VisitorTeam);
  SaveSchedule(w);
  LoadSchedule(w);
  return w.league.SkedGameCount == static_cast<long>(games.size());
}

void ImportScheduleForm::Form_Activate() { FolderPath = w_.program.LeagueFolder; }

void ImportScheduleForm::IMPORTCommand_Click() {
  Prompter& prompt = *w_.services.Prompt;
  if (FileName.empty()) {
    prompt.Tell("Please select a file to import!", kImportScheduleCaption, MsgIcon::Exclamation);
    return;
  }
  const std::string question = "Import " + FileName + " from " + WithoutTrailingSep(FolderPath) + "?";
  if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;

  const std::string path = JoinPath(FolderPath, FileName);
  w_.report.WorkFilePath = path;
  if (!FileExists(path)) {
    prompt.Tell("Can't find " + path + "!", kImportScheduleCaption, MsgIcon::Exclamation);
    return;
  }
  const auto bytes = ReadWholeFile(path);
  const ScheduleImportCheck check = CheckScheduleImport(w_, std::string(bytes.begin(), bytes.end()));
  if (!check.Ok) {
    prompt.Tell(check.Message, check.Title, MsgIcon::Exclamation);
    return;
  }
  if (!ReplaceScheduleWithImport(w_, check.Games)) return;
  prompt.Tell("Imported" + Str(static_cast<long>(check.Games.size())) + " games!", kImportScheduleCaption);
  Visible = false;
}

}  // namespace tf
