/*
 * Fills the league's college teams with players from a roster file, or with real-life figures from
 * the category files. Both imports confirm the year and the task, then read and check their input
 * into memory, and only after that open a journaled update, so a refused file leaves the teams
 * untouched. The category table drives the statistics side: it gives the file names, the field
 * counts, where a figure is stored and how an unmatched row is reported. That import passes teams
 * through side 1 of the shared world one at a time, so loading, changing and saving a team must
 * stay together.
 */
#include "workbench/CollegeImports.h"

#include <array>
#include <optional>

#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "devtools/HiddenTools.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/TeamLoop.h"
#include "reference/PlayerCorrections.h"
#include "season/ScheduleCsv.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/SeasonFolderVisit.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

constexpr int kFbsTeams = 65;  // a league of fewer teams is a lower division's
// The longest field both imports let the strict reader accept.
constexpr std::size_t kCollegeFieldLength = 64;

// A number of a cell as the cell table takes it: an empty cell reads 0, a number may carry a
// decimal part (rounded half to even where it is stored); anything else is no number.
std::optional<double> CellNumber(const std::string& field) {
  if (Trim(field).empty()) return 0.0;
  return ParseNumber(field);
}

// A stored whole number of the cell within lo..hi after rounding, or nothing.
std::optional<double> CellInRange(const std::string& field, double lo, double hi) {
  const std::optional<double> v = CellNumber(field);
  if (!v) return std::nullopt;
  // The range is tested on the rounded value because that is what the record will hold: with a
  // limit of 255, 255.4 passes as 255 and 255.5 is refused as 256. The unrounded number is
  // returned, and the rounding is left to the store.
  const double stored = std::nearbyint(*v);
  if (stored < lo || stored > hi) return std::nullopt;
  return *v;
}

std::string RosterCollegeAlias(const std::string& college) { return college == "Texas A&M" ? "Texas A+M" : college; }

bool AskCollege(World& w, const std::string& text, const std::string& title) {
  return w.services.Prompt->Ask(text, title, MsgButtons::YesNo, MsgIcon::None) == MsgYes;
}

// The year check both imports make: the league's last team a college team of `year`.
bool YearCheck(World& w, int year) {
  // Side 1 still holds the team loaded last, and its header stands for the whole league. Loading
  // another team there before this check changes its answer.
  const TeamRecord& header = w.sides[1].SideTeamHeader;
  if (header.TeamKind.Get() == "C" && header.SeasonYear == year) return true;
  const std::string question = "Year should be" + Str(w.program.EditionYear - 1) + " COLLEGE teams. Continue?";
  return AskCollege(w, question, question);
}

// ---- roster import -----------------------------------------------------------------------

struct CollegeRosterRow {
  long Row = 0;  // the data row's number, from 1
  std::string First, Last, College;
  double Weight = 0, Height = 0, Uniform = 0;
  CollegePosition Position;
};

// Returns the refusal message, or nothing when the row is good. After a refusal `out` is only
// partly filled and must not be used.
std::optional<std::string> CheckRosterRow(const std::string& file, const CsvRow& row, CollegeRosterRow& out) {
  const std::vector<std::string>& f = row.Fields;
  out.First = f[0];
  out.Last = f[1];
  out.College = RosterCollegeAlias(f[2]);
  const auto weight = CellInRange(f[3], 0, 32767);
  if (!weight) return FieldError(file, row, 3, "is not a weight from 0 to 32767");
  // 12 * 255 + 11 = 3071 inches is 255 feet 11 inches, the tallest height whose feet part does not
  // pass 255.
  const auto height = CellInRange(f[4], 0, 12 * 255 + 11);
  if (!height) return FieldError(file, row, 4, "is not a height in inches");
  const auto uniform = CellInRange(f[5], 0, 255);
  if (!uniform) return FieldError(file, row, 5, "is not a uniform number from 0 to 255");
  out.Weight = *weight;
  out.Height = *height;
  out.Uniform = *uniform;
  // An unknown position does not refuse the row here. It comes back with kind -1, and the caller
  // asks about it once the whole file has passed.
  out.Position = CollegeRosterPosition(f[6]);
  return std::nullopt;
}

void WriteRosterRow(Side& side, int slot, int team, const CollegeRosterRow& r) {
  PlayerRecord& p = side.Players[slot];
  PlayerUsageRecord& u = side.PlayerUsage[slot];
  // Setting the team number is what takes the slot: the import empties a roster by zeroing these
  // numbers, and the statistics import skips slots whose number is not the team's.
  p.PlayerTeam = team;
  // The full name is stored as "Last,First" without a space and cut to 20 characters; the short
  // name is the first 10 characters of the last name.
  p.FullName = Left(r.Last + "," + r.First, 20);
  p.ShortName = Left(r.Last, 10);
  u.Weight = r.Weight;
  // 74 inches gives Int(6.17) = 6 feet and 74 - 72 = 2 inches.
  const double feet = Int(r.Height / 12);
  u.HeightFeet = feet;
  u.HeightInches = r.Height - 12 * feet;
  u.BioMarker = 123;
  p.UniformNumber = r.Uniform;
  // The kind picks which of the three position fields gets the code. Kinds 0 and -1 store none, so
  // a row with an unknown position that the user accepted still brings in the player.
  switch (r.Position.Kind) {
    case 1: p.OffPosition = r.Position.Code; break;
    case 2: p.DefPosition = r.Position.Code; break;
    case 3: p.StPosition = r.Position.Code; break;
    default: break;
  }
}

// ---- statistics import -------------------------------------------------------------------

// Where a field of a category goes in the real-life line: a byte or a 16-bit field.
struct Target {
  std::size_t Field;  // 1-based
  // One of the two member pointers is set and the other stays null. Which one it is decides both
  // the range the import checks and the field WriteTarget stores into.
  U8 StatLine::*Byte = nullptr;
  I16 StatLine::*Word = nullptr;
};

// How a missing-player line shows its figures: every field from the third on under its column
// heading, the last field alone under the category's LongName, or fields 4 and 5 under their
// headings.
enum class ReportStyle { Fields, LastFieldNamed, FourAndFive };

struct Category {
  const char* Name;
  // The exact number of fields on a line of the category's file, name and school included.
  std::size_t Fields;
  std::vector<Target> Targets;
  // Whether a team without a single matched player in this category makes the import ask before it
  // goes on.
  bool AskWhenNoneFound;
  ReportStyle Style = ReportStyle::Fields;
  const char* LongName = "";  // what a LastFieldNamed report line calls its value
};

Target ByteTarget(std::size_t field, U8 StatLine::*m) { return {field, m, nullptr}; }
Target WordTarget(std::size_t field, I16 StatLine::*m) { return {field, nullptr, m}; }

// The order of this table carries meaning: kPuntCategory and the passing test in StatSchool
// address entries by position, so inserting or moving one means changing them too. The names are
// also part of the file names on disk. A column without a target, such as field 5 of "FR and FF
// stats", is neither checked as a number nor stored, but still shows in the missing-player report.
const std::vector<Category>& StatCategories() {
  using Line = StatLine;
  static const std::vector<Category> categories = {
      {"Rushing Stats", 6, {ByteTarget(3, &Line::Games), WordTarget(4, &Line::RushAttempts), WordTarget(5, &Line::RushYards), ByteTarget(6, &Line::RushTouchdowns)},
       true},
      {"Receiving Stats", 6,
       {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::Receptions), WordTarget(5, &Line::ReceivingYards), ByteTarget(6, &Line::ReceivingTouchdowns)}, true},
      {"Passing Stats", 8,
       {ByteTarget(3, &Line::Games), WordTarget(4, &Line::Completions), WordTarget(5, &Line::PassAttempts), WordTarget(6, &Line::PassingYards),
        ByteTarget(7, &Line::PassingTouchdowns), ByteTarget(8, &Line::InterceptionsThrown)},
       true},
      {"FR and FF stats", 7,
       {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::FumblesRecovered), ByteTarget(6, &Line::FumbleTouchdowns), ByteTarget(7, &Line::ForcedFumbles)}, true},
      {"Interceptions stats", 7,
       {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::Interceptions), WordTarget(5, &Line::InterceptionYards), ByteTarget(6, &Line::InterceptionTouchdowns),
        ByteTarget(7, &Line::PassesDefensed)},
       false},
      {"Kick Return stats", 6,
       {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::KickReturns), WordTarget(5, &Line::KickReturnYardage), ByteTarget(6, &Line::KickReturnTouchdowns)}, false},
      {"Kicking Stats", 7,
       {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::ExtraPointsMade), ByteTarget(5, &Line::ExtraPointsAttempted), ByteTarget(6, &Line::FieldGoalsMade),
        ByteTarget(7, &Line::FieldGoalsAttempted)},
       false},
      {"Kicking Long", 5, {ByteTarget(5, &Line::FieldGoalLong)}, false, ReportStyle::LastFieldNamed, "Field Goal Long="},
      {"Punt Return stats", 6,
       {ByteTarget(3, &Line::Games), WordTarget(4, &Line::PuntReturns), WordTarget(5, &Line::PuntReturnYards), ByteTarget(6, &Line::PuntReturnTouchdowns)}, false},
      {"Punting stats", 5, {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::Punts), WordTarget(5, &Line::PuntYardage)}, false},
      // The value of field 5 is the punt long or the touchbacks, as its column heading says.
      {"Punt TB and LONG", 5, {}, false, ReportStyle::FourAndFive},
      {"Receiving Long", 4, {WordTarget(4, &Line::ReceivingLong)}, false, ReportStyle::LastFieldNamed, "Receiving Long="},
      {"Rushing Long", 5, {WordTarget(5, &Line::RushLong)}, false, ReportStyle::LastFieldNamed, "Rushing Long="},
      {"Tackles Sacks stats", 5, {ByteTarget(3, &Line::Games), ByteTarget(4, &Line::Tackles), ByteTarget(5, &Line::Sacks)}, false},
  };
  return categories;
}

constexpr std::size_t kPuntCategory = 10;  // "Punt TB and LONG", counted from 0

// The targets of a category, with its header (the punt file's heading of field 5 decides).
std::vector<Target> TargetsOf(std::size_t index, const std::vector<std::string>& header) {
  // Only the punt entry has an empty target list in the table; the others do not depend on their
  // header.
  if (index != kPuntCategory) return StatCategories()[index].Targets;
  const std::string heading = UpperAscii(Trim(header[4]));
  if (heading == "LONG") return {WordTarget(5, &StatLine::PuntLong)};
  if (heading == "TB") return {ByteTarget(5, &StatLine::PuntTouchbacks)};
  // With another heading the file has no targets: nothing of it is stored, but its rows are still
  // matched and the missing players reported.
  return {};
}

struct StatFile {
  std::vector<std::string> Header;
  std::vector<CsvRow> Rows;  // field 1 the upper-cased name cut at a backslash, field 2 the school
};

// The school as the statistics files spell it, read as the league spells it.
std::string StatSchool(const std::string& school, std::size_t category) {
  if (school == "Texas A&M") return "Texas A+M";
  // Category 2 is "Passing Stats", counted from 0; this spelling is replaced in that file alone.
  if (category == 2 && school == "Mississippi State") return "Mississippi St.";
  return school;
}

void WriteTarget(StatLine& line, const Target& t, double value) {
  if (t.Byte != nullptr) line.*(t.Byte) = value;
  if (t.Word != nullptr) line.*(t.Word) = value;
}

// The missing-player report's line of a row.
std::string MissingLine(const Category& c, const std::vector<std::string>& header, const CsvRow& row) {
  std::string line = std::string(c.Name) + " " + row.Fields[1] + " " + row.Fields[0] + "  ";
  // Numbers are printed in one uniform form and an empty cell as 0. A cell that is no number is
  // printed as it stands, which can happen because only target fields were checked.
  const auto value = [&row](std::size_t field) {
    const std::optional<double> v = CellNumber(row.Fields[field - 1]);
    return v ? Trim(Str(*v)) : Trim(row.Fields[field - 1]);
  };
  switch (c.Style) {
    case ReportStyle::Fields:
      // Starts at field 3 because the name and the school already open the line.
      for (std::size_t f = 3; f <= c.Fields; ++f) line += header[f - 1] + "=" + value(f) + "  ";
      break;
    case ReportStyle::LastFieldNamed: line += std::string(c.LongName) + value(c.Fields) + "  "; break;
    case ReportStyle::FourAndFive:
      for (std::size_t f = 4; f <= 5; ++f) line += header[f - 1] + "=" + value(f) + "  ";
      break;
  }
  return line;
}

}  // namespace

// 64 teams select the FCS file and 65 the FBS file.
std::string CollegeRosterFileName(int year, int teams) {
  return std::to_string(year) + (teams < kFbsTeams ? " College FB Rosters FCS.csv" : " College FB Rosters FBS.csv");
}

CollegePosition CollegeRosterPosition(const std::string& field) {
  const std::string code = UCase(Trim(field));
  static const std::array<const char*, 11> offence = {"QB", "RB", "WR", "TE", "C", "G", "T", "OL", "C-G", "G-T", "C-T"};
  static const std::array<const char*, 11> defence = {"DE", "DT",  "DL", "LB", "ILB", "OLB",
                                                      "DB", "S",   "CB", "LB-S", "DE-LB"};
  if (code.empty() || code == "N" || code == ";N") return {code, 0};
  for (const char* c : offence)
    if (code == c) return {code, 1};
  for (const char* c : defence)
    if (code == c) return {code, 2};
  if (code == "K" || code == "P" || code == "K-P") return {code, 3};
  // Codes the lists above do not hold are turned into the league's own: "OT" is stored as "T" and
  // "NT" as "DT", while "ATH" and "PR" become the combined "RB-WR".
  if (code == "PK") return {"K", 3};
  if (code == "LS") return {"C", 1};
  if (code == "FB") return {"RB", 1};
  if (code == "OT") return {"T", 1};
  if (code == "NT") return {"DT", 2};
  if (code == "ATH" || code == "PR") return {"RB-WR", 1};
  // The code is kept although it is unknown, so that the import's question can show it.
  return {code, -1};
}

CollegeImportOutcome ImportCollegeRosters(World& w, const WorkbenchFolders& folders) {
  CollegeImportOutcome out;
  // The league is loaded before the year check, which reads a team header, and before the used
  // slots are counted.
  LoadLeague(w);
  const int year = w.program.EditionYear - 1;
  if (!YearCheck(w, year)) return out;
  if (!AskCollege(w, "Import College Player Names?", "Import College Player Names?")) return out;

  // The file, read and checked whole; then its questions, before anything changes.
  int teams = 0;
  for (int team = 1; team <= kMaxTeams; ++team) teams += IsUsedSlot(w, team) ? 1 : 0;
  // The file's year comes from the loaded header, not from `year`: if the user went on in spite of
  // the year question, the league's own season is the one looked for.
  const std::string name = CollegeRosterFileName(w.sides[1].SideTeamHeader.SeasonYear, teams);
  const std::optional<std::string> path = folders.FileIn(WorkbenchFolder::CollegeStats, name);
  const CsvRead read = ReadStrictCsvFile(ResolveNoCase(*path), {.Fields = kCollegeRosterFields, .HeaderLines = 1,
                                                                .MaxFieldLength = kCollegeFieldLength});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  if (static_cast<long>(read.Rows.size()) > kCellTableRows) {
    // The index is zero-based, so Rows[15000] is data row 15001, the first one too many.
    out.Message = FieldError(name, read.Rows[kCellTableRows], 0, "is one line more than the import holds");
    return out;
  }
  std::vector<CollegeRosterRow> rows;
  for (const CsvRow& row : read.Rows) {
    CollegeRosterRow r;
    r.Row = static_cast<long>(rows.size()) + 1;
    if (const auto refused = CheckRosterRow(name, row, r)) {
      out.Message = *refused;
      return out;
    }
    rows.push_back(std::move(r));
  }
  for (const CollegeRosterRow& r : rows)
    if (r.Position.Kind < 0 && !AskCollege(w, "Invalid Import Position: " + r.Position.Code + "  PPP=" + Str(r.Row),
                                    kWorkbenchTitle))
      return out;
  for (const CollegeRosterRow& r : rows) {
    // A row without a college raises no question. FindTeamByCityName gives 0 for a college the
    // league does not hold.
    if (r.College.empty() || FindTeamByCityName(w, r.College) != 0) continue;
    if (!AskCollege(w, "Invalid Import Team: " + r.College + "  PPP=" + Str(r.Row), kWorkbenchTitle)) return out;
  }

  JournaledLeagueUpdate(w, [&] {
    // Every team is emptied before any is filled, so a college without rows in the file ends with
    // an empty roster rather than its old one.
    ForEachTeamJournaled(w, [](Side& side) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.Players[slot].PlayerTeam = 0;
    });
    LoadSchedule(w);
    w.league.SkedGameCount = 0;
    SaveSchedule(w);
    ForEachTeamJournaled(w, [&w, &rows](Side& side) {
      const int team = side.SideTeamNumber;
      const std::string city = Trim(w.league.CityNames[team]);
      int slot = 0;
      for (const CollegeRosterRow& r : rows) {
        // Rows are matched with blanks trimmed and letter case ignored, and a city is compared
        // with the whole file, so a college's rows need not stand together.
        if (!EqualsNoCase(Trim(r.College), city)) continue;
        if (++slot > kPlayersPerTeam) {
          // Going back to 100 keeps the write inside the roster and makes the next surplus row
          // reach 101 again, so that it is told as well.
          slot = kPlayersPerTeam;
          w.services.Prompt->Tell(w.league.CityNames[team] + " Over 100 Players!", kWorkbenchTitle, MsgIcon::None);
        }
        WriteRosterRow(side, slot, team, r);
      }
    });
  });
  out.Imported = true;
  out.Message = "Complete!";
  return out;
}

const std::vector<std::string>& CollegeStatCategories() {
  // Taken from the category table, so the published list cannot drift from the order of the
  // import.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Category& c : StatCategories()) n.emplace_back(c.Name);
    return n;
  }();
  return names;
}

std::string CollegeStatFileName(int year, const std::string& category) {
  return std::to_string(year) + " College FB " + category + ".csv";
}

// The last two tests accept shortened names. For JOHN SMITH, "JOHN SMI" passes the third as the
// beginning of the full name; "J. SMITH" fails it but passes the fourth, with the same first
// letter and the last name at its end. The fourth also accepts "JIM SMITH", so with similar names
// the slot order decides.
bool CollegeNameMatches(const std::string& rowName, const std::string& first, const std::string& last) {
  const std::string full = first + " " + last;
  if (LeftAlign(rowName, 20) == LeftAlign(full, 20)) return true;
  if (rowName == full) return true;
  if (rowName == Left(full, static_cast<long>(rowName.size()))) return true;
  return Left(rowName, 1) == Left(first, 1) && Right(rowName, static_cast<long>(last.size())) == last;
}

CollegeImportOutcome ImportCollegeStatistics(World& w, const WorkbenchFolders& folders) {
  CollegeImportOutcome out;
  const int year = w.program.EditionYear - 1;
  if (!YearCheck(w, year)) return out;
  if (!AskCollege(w, "Import College Player STATS?", "Import College Player STATS?")) return out;

  // Every category's file, read and checked whole before anything changes.
  const std::vector<Category>& categories = StatCategories();
  // One entry for each category under the same index, so the update below can pair a file with its
  // table entry.
  std::vector<StatFile> files(categories.size());
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const Category& cat = categories[c];
    const std::string name = CollegeStatFileName(year, cat.Name);
    const std::optional<std::string> path = folders.FileIn(WorkbenchFolder::CollegeStats, name);
    CsvRead read = ReadStrictCsvFile(ResolveNoCase(*path),
                                     {.Fields = cat.Fields, .HeaderLines = 0, .MaxFieldLength = kCollegeFieldLength});
    if (!read.Ok) {
      out.Message = read.Error;
      return out;
    }
    if (read.Rows.empty()) {
      out.Message = name + ": the header line is missing";
      return out;
    }
    // The header counts as a row here, hence the one extra; Rows[15001] is the first data row too
    // many.
    if (static_cast<long>(read.Rows.size()) > kCellTableRows + 1) {
      out.Message = FieldError(name, read.Rows[kCellTableRows + 1], 0, "is one line more than the import holds");
      return out;
    }
    StatFile& file = files[c];
    file.Header = read.Rows.front().Fields;
    const std::vector<Target> targets = TargetsOf(c, file.Header);
    for (std::size_t r = 1; r < read.Rows.size(); ++r) {
      CsvRow row = std::move(read.Rows[r]);
      // Without a backslash `find` gives npos and the whole field is kept. "John Smith\abc"
      // becomes "JOHN SMITH".
      const std::size_t slash = row.Fields[0].find('\\');
      row.Fields[0] = UCase(row.Fields[0].substr(0, slash));
      row.Fields[1] = StatSchool(row.Fields[1], c);
      // Every stored figure is checked now, since the update below dereferences CellNumber without
      // testing it. Both passes take their targets from the same header and so agree on the
      // fields.
      for (const Target& t : targets) {
        const bool byte = t.Byte != nullptr;
        if (!CellInRange(row.Fields[t.Field - 1], byte ? 0 : -32768, byte ? 255 : 32767)) {
          out.Message = FieldError(name, row, t.Field - 1, byte ? "is not a number from 0 to 255"
                                                                  : "is not a number from -32768 to 32767");
          return out;
        }
      }
      file.Rows.push_back(std::move(row));
    }
  }

  const std::string reportPath = ResolveIn(w.program.LeagueFolder, kMissingCollegePlayersFileName);
  std::string report;
  bool stopped = false;
  JournaledLeagueUpdate(w, [&] {
    // Categories are the outer loop and teams the inner one, so a team is loaded and saved again
    // for each category and the report is grouped by category.
    for (std::size_t c = 0; c < categories.size() && !stopped; ++c) {
      const Category& cat = categories[c];
      const StatFile& file = files[c];
      const std::vector<Target> targets = TargetsOf(c, file.Header);
      report += "\r\n" + std::string(cat.Name) + "---------------\r\n";
      for (int team = 1; team <= kMaxTeams && !stopped; ++team) {
        if (!IsUsedSlot(w, team)) continue;
        // LoadTeam is called without a team argument, so the side and the team number are put into
        // the shared scratch area first.
        w.scratch.LoopSide = 1;
        w.scratch.TeamNumber = team;
        Side& side = w.sides[1];
        side.SideTeamNumber = team;
        LoadTeam(w);
        for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
          w.scratch.PlayerIndex = slot;
          // Splits the name of the slot set in PlayerIndex; the matching below reads the resulting
          // first and last names.
          SplitPlayerName(w);
        }
        const std::string city = UCase(Trim(w.league.CityNames[team]));
        int found = 0;
        for (const CsvRow& row : file.Rows) {
          if (UCase(Trim(row.Fields[1])) != city) continue;
          int player = 0;
          // Ends at the first slot that passes; slots that do not carry this team's number are
          // passed over.
          for (int slot = 1; slot <= kPlayersPerTeam && player == 0; ++slot)
            if (side.Players[slot].PlayerTeam == team &&
                CollegeNameMatches(row.Fields[0], UCase(side.PlayerFirstName[slot]), UCase(side.PlayerLastName[slot])))
              player = slot;
          if (player == 0) {
            report += MissingLine(cat, file.Header, row) + "\r\n";
            continue;
          }
          ++found;
          // Figures are replaced, not added: if two rows match the same player, the later one
          // stands.
          for (const Target& t : targets)
            WriteTarget(side.StatLines[1][player], t, *CellNumber(row.Fields[t.Field - 1]));
        }
        if (cat.AskWhenNoneFound && found == 0 &&
            !AskCollege(w, "No players found: " + w.league.CityNames[team] + " " + cat.Name, kWorkbenchTitle)) {
          stopped = true;  // this team is not saved; what was done stays written
          break;
        }
        SaveTeam(w);
      }
    }
  });
  // The report is written after a stop too, and holds the rows missed up to then.
  ReplaceFile(reportPath, std::string_view(report));
  // A stop returns with Imported false and an empty message.
  if (stopped) return out;
  out.Imported = true;
  out.Message = "DONE! Check: " + std::string(kMissingCollegePlayersFileName);
  return out;
}

}  // namespace tf
