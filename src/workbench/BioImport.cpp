/*
 * Biographical details from yearly CSV files are written into the league's players: college, size,
 * uniform number and age. The season files are read and checked before the league is touched, so a
 * malformed line ends the import with nothing changed. Inside one journaled update the teams are
 * then loaded, completed and saved in turn, followed by the free agents. A single BioSearch serves
 * them all and carries its loaded season from one player to the next. Failures travel as text in
 * the outcome's message.
 */
#include "workbench/BioImport.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "data/PlayerFiles.h"
#include "game/loading/SaveTeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

constexpr std::size_t kBioFieldLength = 64;
// The seasons tried, about the player's own: one, two and three either side, then his own.
constexpr std::array<int, 10> kSeasonTries{0, -1, 1, -2, 2, -3, 3, 0, 0, 0};

// Zero stands for a blank number. A birth year of zero matters most, because the search does not
// accept such a row.
struct BioRow {
  std::string Team, Last, First, GoesBy, College;
  int BirthMonth = 0, BirthYear = 0, Feet = 0, Inches = 0, Weight = 0, Uniform = 0;
};
using BioSeason = std::vector<BioRow>;

// An empty text does not count as digits. The cast is needed because isdigit is undefined for
// negative char values.
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}

// One line of a season file, checked: the birth date ends in a four-digit year, the height
// begins with its feet, the weight and uniform number are whole numbers.
std::optional<std::string> ReadBioRow(const std::string& fileName, const CsvRow& row, BioRow& r) {
  // Team and key are compared exactly later on, so the team is put in capitals here. FieldError is
  // given a number one lower than CsvField for the same field, as with 8 and 7 for the birth date.
  r.Team = UpperAscii(Trim(CsvField(row, 2)));
  r.Last = Trim(CsvField(row, 5));
  r.First = Trim(CsvField(row, 6));
  r.GoesBy = Trim(CsvField(row, 7));
  r.College = CsvField(row, 11);
  const std::string birth = Trim(CsvField(row, 8));
  if (!birth.empty()) {
    if (birth.size() < 4 || !AllDigits(birth.substr(birth.size() - 4)))
      return FieldError(fileName, row, 7, "is not a birth date ending in its year");
    // The month comes from the first two characters and the year from the last four: "09/14/1979"
    // gives 9 and 1979. The digit check above keeps stoi from throwing.
    r.BirthMonth = static_cast<int>(Val(birth.substr(0, 2)));
    r.BirthYear = std::stoi(birth.substr(birth.size() - 4));
  }
  const std::string height = Trim(CsvField(row, 9));
  if (!height.empty()) {
    if (!std::isdigit(static_cast<unsigned char>(height[0]))) return FieldError(fileName, row, 8, "is not a height");
    // One digit is taken for feet, the next character is skipped whatever it is, and up to two
    // more give the inches: "6-02" is 6 and 2, and "6" alone is 6 and 0.
    r.Feet = height[0] - '0';
    r.Inches = height.size() > 2 ? static_cast<int>(Val(height.substr(2, 2))) : 0;
  }
  // A blank field is accepted as 0, while an empty optional means that the text was refused.
  const auto number = [&row](std::size_t field, long hi) -> std::optional<long> {
    const std::string text = Trim(CsvField(row, field));
    if (text.empty()) return 0;
    return WholeNumber(text, 0, hi);
  };
  const std::optional<long> weight = number(10, 999);
  if (!weight) return FieldError(fileName, row, 9, "is not a weight from 0 to 999");
  const std::optional<long> uniform = number(12, 99);
  if (!uniform) return FieldError(fileName, row, 11, "is not a uniform number from 0 to 99");
  r.Weight = static_cast<int>(*weight);
  r.Uniform = static_cast<int>(*uniform);
  return std::nullopt;
}

// Every season file of the folder; a missing season has no rows.
std::optional<std::string> ReadBioSeasons(const WorkbenchFolders& folders, std::map<int, BioSeason>& seasons) {
  for (int season = kBioFirstSeason; season <= kBioLastSeason; ++season) {
    const std::string name = BioFileName(season);
    const std::string path = *folders.FileIn(WorkbenchFolder::HistoryData, name);
    if (!FileExists(path)) continue;
    const CsvRead read = ReadStrictCsvFile(path, {.Fields = kBioFields, .HeaderLines = 1, .MaxFieldLength = kBioFieldLength});
    if (!read.Ok) return read.Error;
    // The row at index kBioMaxRows is the first one too many, so the message points to the line
    // where the limit is passed.
    if (static_cast<long>(read.Rows.size()) > kBioMaxRows)
      return name + " line " + std::to_string(read.Rows[kBioMaxRows].Line) + ": more than " +
             std::to_string(kBioMaxRows) + " players";
    BioSeason& rows = seasons[season];
    for (const CsvRow& row : read.Rows) {
      BioRow r;
      if (auto refused = ReadBioRow(name, row, r)) return refused;
      rows.push_back(std::move(r));
    }
  }
  return std::nullopt;
}

// The count is n, not always three. A shorter text is taken whole, so "Joe" cut to 4 is "JOE" and
// does not equal "JOEL".
std::string Upper3(const std::string& s, std::size_t n) { return UpperAscii(s.substr(0, n)); }

// The first row of the player in the table, by the five passes in turn; -1 for none.
long FindBioRow(const BioSeason& rows, const std::string& key, bool anyTeam, const std::string& firstName,
                const std::string& lastName) {
  const std::string first = UpperAscii(firstName);
  const std::string last = UpperAscii(lastName);
  using Pass = bool (*)(const BioRow&, const std::string&, const std::string&);
  static constexpr Pass kPasses[] = {
      [](const BioRow& r, const std::string& f, const std::string& l) {
        return f == UpperAscii(r.First) && l == UpperAscii(r.Last);
      },
      [](const BioRow& r, const std::string& f, const std::string& l) {
        return f == UpperAscii(r.GoesBy) && l == UpperAscii(r.Last);
      },
      [](const BioRow& r, const std::string& f, const std::string& l) {
        return Upper3(f, 1) == Upper3(r.GoesBy, 1) && l == UpperAscii(r.Last);
      },
      [](const BioRow& r, const std::string&, const std::string& l) { return l == UpperAscii(r.Last); },
      [](const BioRow& r, const std::string& f, const std::string& l) {
        return (Upper3(f, 3) == Upper3(r.GoesBy, 3) || Upper3(f, 3) == Upper3(r.First, 3)) &&
               Upper3(l, 4) == Upper3(r.Last, 4);
      },
  };
  // Each pass goes through the whole table before a looser one starts, so an exact name in row 500
  // beats a bare surname match in row 3. Within a pass the first row wins. "Johnson, Mike" can
  // reach "Johnston, Mike" in the last pass, through JOHN and MIK.
  for (Pass pass : kPasses)
    for (std::size_t i = 0; i < rows.size(); ++i)
      if ((anyTeam || rows[i].Team == key) && pass(rows[i], first, last)) return static_cast<long>(i);
  return -1;
}

// The import's walk over the seasons: the table of the season loaded last stays loaded while a
// try falls outside the files' seasons.
class BioSearch {
 public:
  explicit BioSearch(const std::map<int, BioSeason>& seasons) : seasons_(seasons) {}

  enum class Result { Found, NotFound, TeamMissing };
  // Completes the player from his row; `teamSeason` is the season his team plays.
  Result Complete(PlayerRecord& p, StatLine& line, PlayerUsageRecord& u, const std::string& key, bool anyTeam,
                  int teamSeason) {
    const std::string name = p.FullName.Get();
    // Names are stored as "Smith,John". Without a comma the whole text is the last name and the
    // first name is empty.
    const std::size_t comma = name.find(',');
    const std::string last = name.substr(0, comma);
    const std::string first = comma == std::string::npos ? std::string() : name.substr(comma + 1);
    // Seasons are stored as years since 1850, so code 130 is 1980.
    const int own = line.SeasonYearCode + 1850;
    for (std::size_t t = 0; t < kSeasonTries.size(); ++t) {
      const int s = own + kSeasonTries[t];
      // A season outside the files' range leaves the earlier table in place, even one loaded for
      // another player. For a player two years past the last season, the tries 0, -1 and 1 load
      // nothing and -2 loads the last file. A season in range without a file gives the empty
      // table.
      if (s >= kBioFirstSeason && s <= kBioLastSeason && s != loaded_) {
        loaded_ = s;
        const auto it = seasons_.find(s);
        rows_ = it == seasons_.end() ? &empty_ : &it->second;
      }
      // The team is checked once, on the first try, against the table then loaded. MissingSeason()
      // therefore reports that table's season, which can differ from the player's own.
      if (!anyTeam && t == 0) {
        bool known = false;
        for (const BioRow& r : *rows_) known = known || r.Team == key;
        if (!known) {
          missingSeason_ = loaded_;
          return Result::TeamMissing;
        }
      }
      const long i = FindBioRow(*rows_, key, anyTeam, first, last);
      // A match without a birth year moves the search to the next season, not to another row of
      // this one.
      if (i < 0 || (*rows_)[static_cast<std::size_t>(i)].BirthYear <= 0) continue;
      const BioRow& r = (*rows_)[static_cast<std::size_t>(i)];
      u.College = r.College;
      u.Weight = r.Weight;
      p.UniformNumber = r.Uniform;
      u.HeightFeet = r.Feet;
      u.HeightInches = r.Inches;
      // The player now belongs to his team's season. His earlier season was read into `own` above,
      // so the tries are not affected.
      line.SeasonYearCode = teamSeason - 1850;
      // A player born in June 1955 is 25 in the 1980 season and one born in January is 26. A month
      // of 0 also adds the year, and birth years from 2050 on leave the age as it was.
      if (r.BirthYear < 2050) p.Age = teamSeason - r.BirthYear + (r.BirthMonth <= 1 ? 1 : 0);
      return Result::Found;
    }
    return Result::NotFound;
  }
  int MissingSeason() const { return missingSeason_; }

 private:
  const std::map<int, BioSeason>& seasons_;
  const BioSeason empty_;
  // This points either into the object itself or into the caller's map, so the search must not be
  // copied and the map must not change while it is in use.
  const BioSeason* rows_ = &empty_;
  int loaded_ = 0;
  int missingSeason_ = 0;
};

}  // namespace

std::string BioFileName(int season) { return std::to_string(season) + "RSR.csv"; }

// League abbreviations are translated to those used in the season files, some depending on the
// year: "LA" is "LA" in 2015 but "SL" in 2016, and "CHI" is "CHIB" in 1959. Others pass through
// trimmed and in capitals.
std::string BioTeamKey(const std::string& abbreviation, int season) {
  const std::string a = UpperAscii(Trim(abbreviation));
  if (a == "LA") return season > 2015 ? "SL" : "LA";
  if (a == "NYN") return "NYG";
  if (a == "NYA") return "NYJ";
  if (a == "AZ" || a == "ARI") return "ARZ";
  if (a == "STL") return "SL";
  if (a == "DAT") return "DALT";
  if (a == "CHC") return "CHIC";
  if (a == "CHI" && season < 1960) return "CHIB";
  if (a == "CHH") return "CHIH";
  return a;
}

ImportOutcome ImportBiographies(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const std::string folder = folders.Path(WorkbenchFolder::HistoryData);
  std::error_code ec;
  // The error code form does not throw, and a missing folder returns the outcome as it was
  // constructed, without a message.
  if (!std::filesystem::is_directory(folder, ec)) return out;
  std::map<int, BioSeason> seasons;
  if (auto refused = ReadBioSeasons(folders, seasons)) {
    out.Message = *refused;
    return out;
  }
  // In a franchise folder players keep their own seasons and are sought on any team, so the
  // missing-team result cannot occur there.
  const bool franchise = UpperAscii(WithoutTrailingSep(w.program.LeagueFolder)).ends_with("FRANCHISE");
  BioSearch search(seasons);
  JournaledLeagueUpdate(w, [&] {
    for (int t = 1; t <= kMaxTeams && out.Message.empty(); ++t) {
      if (Trim(w.league.CityNames[t]).empty()) continue;
      LoadTeamIntoSideOne(w, t);
      Side& side = w.sides[1];
      const int season = side.SideTeamHeader.SeasonYear;
      // Outside a franchise the search has to start from the team's season, so the players' codes
      // are set to it before the first lookup.
      if (!franchise)
        for (int s = 1; s <= kPlayersPerTeam; ++s) side.StatLines[1][s].SeasonYearCode = season - 1850;
      const std::string key = BioTeamKey(side.SideTeamHeader.Abbreviation.Raw(), season);
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        if (side.Players[s].PlayerTeam != t) continue;
        if (search.Complete(side.Players[s], side.StatLines[1][s], side.PlayerUsage[s], key, franchise, season) ==
            BioSearch::Result::TeamMissing) {
          out.Message = key + " is not a team of the" + Str(search.MissingSeason()) + " season (" +
                        BioFileName(search.MissingSeason()) + " in " + folder + ")";
          break;
        }
      }
      // Leaving before SaveTeam keeps this half-completed team from being saved.
      if (!out.Message.empty()) break;
      side.SideTeamHeader.Nickname = side.SideTeamHeader.City.Raw();
      SaveTeam(w);
    }
    if (!out.Message.empty()) return;
    // Free agents have no team of their own, so they take the season of the team loaded last; this
    // has to be read after the team loop.
    const int season = w.sides[1].SideTeamHeader.SeasonYear;
    const long agents = CountFreeAgents(w);
    for (long b = 1; b <= agents; ++b) {
      PlayerBlock agent = ReadAgentBlock(w, b);
      // The result is not needed: an agent without a match is written back as he was read. The
      // three parts written are the ones that Complete can change.
      search.Complete(agent.Player, agent.Line1, agent.Usage, "", true, season);
      WriteAgentRecords(w, b, agent, {BlockPart::Player, BlockPart::Line1, BlockPart::Usage});
    }
  });
  if (!out.Message.empty()) return out;
  out.Imported = true;
  out.Message = "Import Complete!";
  return out;
}

}  // namespace tf
