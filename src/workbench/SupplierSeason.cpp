/*
 * Turns the supplier's CSV files into changes to the active league, through three entry points: a
 * season import, a correction and a weekly import. The two season tools share one path: ReadSheet
 * loads the file and resolves each row's team, StoreRow runs each row against a scratch block, and
 * then a journaled update stores the rows again into real player blocks. That first run must
 * finish before the update opens, because StoreRow's result is ignored the second time. Inside the
 * update the work goes through side one of the world: a team is loaded there, a slot is changed
 * and the team is saved before the next one is loaded. The weekly import does not use the column
 * table; it keeps its lines in memory and matches them to players by week, team and name.
 */
#include "workbench/SupplierSeason.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/TeamLoop.h"
#include "reference/Ratings.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

using loading::StartsWith;

// Upper bound of the loops over the league's city names, which start at 1; slot 0 is left free to
// mean "no team found".
constexpr int kSupplierTeamSlots = 80;
constexpr int kTotalLine = 255;  // the team of a player's total line: the free-agent pool
constexpr std::size_t kSupplierFieldLength = 64;
constexpr std::size_t kSupplierTeamField = 2;     // 1-based: the team's full name, or "Tot"
constexpr std::size_t kSupplierWhoField = 3;      // shown in the missing-team refusal; the last name of the correction
constexpr std::size_t kSupplierFirstNameField = 4;  // the correction's first name

// The two-team cities, spelt as the supplier writes them and as the league's cities read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTeamAliases{{
    {"Los Angeles Rams", "Los Angeles (N)"},
    {"Los Angeles Chargers", "Los Angeles (A)"},
    {"New York Giants", "New York (N)"},
    {"New York Jets", "New York (A)"},
}};

std::string AliasedTeam(const std::string& name) {
  // Only the whole name matches, so each two-team club needs its own entry. "New York Jets"
  // becomes "New York (A)", which can then be matched to a city by its beginning; the supplier's
  // own spelling does not begin with that city.
  for (const auto& [supplier, city] : kTeamAliases)
    if (name == supplier) return std::string(city);
  return name;
}

// ---- The column table --------------------------------------------------------------------

enum class Kind {
  // With halves going to even, 2.5 is stored as 2 and 3.5 as 4. The range is tested after
  // rounding, so 255.4 is accepted as 255.
  Byte,      // rounded (halves to even) into 0..255
  Word,      // rounded into a signed 16-bit whole number
  Capped,    // a byte whose values above 255 become 255
  Text,      // kept as text
  Position,  // one of the position codes
  Year,      // not read: the season of the import
};

struct Column {
  std::string_view Header;
  Kind Type;
  bool Corrected;  // the correction rewrites it too
  // Gets both forms of the field: number columns use the value, text and position columns the
  // text. It checks nothing itself, so StoreRow must have tested the value before calling it.
  void (*Store)(PlayerBlock& b, long value, const std::string& text);
};

// Builds a setter for one number field. The lambda captures nothing, as it must to become a plain
// function pointer, so the expression has to reach its field through the parameter b.
#define TF_NUM(expr) [](PlayerBlock& b, long v, const std::string&) { expr = v; }

// Names are stored as "Last,First": the last name first (a trailing " Jr" gets its period), then
// the first name after it.
void StoreLastName(PlayerBlock& b, long, const std::string& text) {
  std::string last = text;
  // The length test must come first: on a shorter name size() - 3 would wrap round and compare
  // would throw. "Smith Jr" becomes "Smith Jr." here, and the reference season is later searched
  // by that spelling.
  if (last.size() >= 3 && last.compare(last.size() - 3, 3, " Jr") == 0) last += ".";
  b.Player.FullName = last;
  b.Player.ShortName = last;
}
// Appends to what StoreLastName left, so the last name's column must come before the first name's
// in the file. "Smith Jr" and then "Bob" give the full name "Smith Jr.,Bob", while the short name
// stays "Smith Jr.".
void StoreFirstName(PlayerBlock& b, long, const std::string& text) {
  b.Player.FullName = b.Player.FullName.Get() + "," + text;
}
// Sets just one of the three position fields and leaves the other two as they were, so the block
// should be blank beforehand. Two codes are translated: "LS" becomes a center with the long-snap
// flag, "FB" becomes "RB".
void StorePosition(PlayerBlock& b, long, const std::string& code) {
  if (code == "LS") {
    b.Player.OffPosition = "C";
    b.Player.CanLongSnap = 1;
  } else if (code == "FB") {
    b.Player.OffPosition = "RB";
  } else if (code == "QB" || code == "WR" || code == "RB" || code == "TE" || code == "C" || code == "G" ||
             code == "T") {
    b.Player.OffPosition = code;
  } else if (code == "DE" || code == "DT" || code == "DL" || code == "OLB" || code == "ILB" || code == "LB" ||
             code == "S" || code == "CB") {
    b.Player.DefPosition = code;
  } else {  // "K", "P": checked before any field is stored
    b.Player.StPosition = code;
  }
}
// Must accept exactly the codes StorePosition can place. A code added here but not there would
// fall into its last branch and be stored as a special-teams position.
bool KnownPosition(const std::string& code) {
  static const std::array<std::string_view, 18> known{"LS", "QB", "WR", "RB", "TE", "C",   "G",  "T",  "FB",
                                                      "DE", "DT", "DL", "OLB", "ILB", "LB", "S", "CB", "K"};
  // The array holds 18 codes; the nineteenth, "P", is tested after the loop.
  for (std::string_view k : known)
    if (code == k) return true;
  return code == "P";
}
void StoreHeight(PlayerBlock& b, long inches, const std::string&) {
  // Whole division splits the inches: 74 gives 74 / 12 = 6 feet and 74 - 72 = 2 inches.
  b.Usage.HeightFeet = inches / 12;
  b.Usage.HeightInches = inches - 12 * (inches / 12);
}

// The table is built on the first call and never changed afterwards, so pointers into it stay
// valid. Headers must match to the letter, including the small first letter of "rec_YAC". The
// order of entries here does not decide the order of storing; the file's own column order does.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns{
      {"LastName", Kind::Text, false, StoreLastName},
      {"FirstName", Kind::Text, false, StoreFirstName},
      {"Position", Kind::Position, false, StorePosition},
      {"Games", Kind::Byte, true, TF_NUM(b.Line1.Games)},
      {"GamesStarted", Kind::Byte, true, TF_NUM(b.Player.RealGamesStarted)},
      {"Age", Kind::Byte, false, TF_NUM(b.Player.Age)},
      {"Year", Kind::Year, false, TF_NUM(b.Line1.SeasonYearCode)},
      {"Jersey", Kind::Byte, false, TF_NUM(b.Player.UniformNumber)},
      {"Height", Kind::Byte, false, StoreHeight},
      {"Weight", Kind::Word, false, TF_NUM(b.Usage.Weight)},
      {"College", Kind::Text, true, [](PlayerBlock& b, long, const std::string& t) { b.Usage.College = t; }},
      {"DraftYear", Kind::Word, true, TF_NUM(b.Usage.DraftYear)},
      {"DraftRound", Kind::Byte, true, TF_NUM(b.Usage.DraftRound)},
      {"DraftPick", Kind::Byte, true, TF_NUM(b.Usage.DraftPick)},
      {"OffPlays", Kind::Word, true, TF_NUM(b.Usage.RealOffensivePlays)},
      {"DefPlays", Kind::Word, true, TF_NUM(b.Usage.RealDefensivePlays)},
      {"STPlays", Kind::Capped, true, TF_NUM(b.Ratings.RealSpecialTeamsPlays)},
      {"Penalties", Kind::Byte, true, TF_NUM(b.Usage.RealPenalties)},
      {"Fumb", Kind::Byte, true, TF_NUM(b.Line1.Fumbles)},
      {"FumRec", Kind::Byte, true, TF_NUM(b.Line1.FumblesRecovered)},
      {"FumRecTD", Kind::Byte, true, TF_NUM(b.Line1.FumbleTouchdowns)},
      {"ForcedFum", Kind::Byte, true, TF_NUM(b.Line1.ForcedFumbles)},
      {"Rush_Att", Kind::Word, true, TF_NUM(b.Line1.RushAttempts)},
      {"Rush_Yd", Kind::Word, true, TF_NUM(b.Line1.RushYards)},
      {"Rush_TD", Kind::Byte, true, TF_NUM(b.Line1.RushTouchdowns)},
      {"Rush_Lg", Kind::Word, true, TF_NUM(b.Line1.RushLong)},
      // Attempts without a positive gain: the attempts stored by an earlier column less the field.
      {"PositiveRuns", Kind::Byte, true, TF_NUM(b.Line1.NonPositiveRuns)},
      {"Runs_10Yards", Kind::Byte, true, TF_NUM(b.Line1.Rushes10Plus)},
      {"Runs_25Yards", Kind::Byte, true, TF_NUM(b.Line1.Rushes25Plus)},
      {"Runs_50Yards", Kind::Byte, true, TF_NUM(b.Line1.Rushes50Plus)},
      {"Rec_Rec", Kind::Byte, true, TF_NUM(b.Line1.Receptions)},
      {"Rec_Yd", Kind::Word, true, TF_NUM(b.Line1.ReceivingYards)},
      {"Rec_Lg", Kind::Word, true, TF_NUM(b.Line1.ReceivingLong)},
      {"Rec_TD", Kind::Byte, true, TF_NUM(b.Line1.ReceivingTouchdowns)},
      {"Rec_25Yards", Kind::Byte, true, TF_NUM(b.Line1.Receptions25Plus)},
      {"Rec_Drops", Kind::Byte, true, TF_NUM(b.Line1.Drops)},
      {"rec_YAC", Kind::Word, true, TF_NUM(b.Line1.YardsAfterCatch)},
      {"Rec_50Yards", Kind::Byte, true, TF_NUM(b.Line1.Receptions50Plus)},
      {"Pass_Att", Kind::Word, true, TF_NUM(b.Line1.PassAttempts)},
      {"Pass_Comp", Kind::Word, true, TF_NUM(b.Line1.Completions)},
      {"Pass_Yd", Kind::Word, true, TF_NUM(b.Line1.PassingYards)},
      {"Pass_TD", Kind::Byte, true, TF_NUM(b.Line1.PassingTouchdowns)},
      {"Pass_Int", Kind::Byte, true, TF_NUM(b.Line1.InterceptionsThrown)},
      {"Pass_Lg", Kind::Word, true, TF_NUM(b.Line1.PassLong)},
      {"Times_Sacked", Kind::Byte, true, TF_NUM(b.Line1.TimesSacked)},
      {"Pass_25Yards", Kind::Byte, true, TF_NUM(b.Line1.Passes25Plus)},
      {"Pass_50Yards", Kind::Byte, true, TF_NUM(b.Line1.Passes50Plus)},
      {"SoloTackles", Kind::Byte, true, TF_NUM(b.Line1.Tackles)},
      // Added to the solo tackles stored by an earlier column.
      {"AssistedTackles", Kind::Byte, true, TF_NUM(b.Line1.Tackles)},
      {"Stuffs", Kind::Byte, true, TF_NUM(b.Line1.Stuffs)},
      {"Pass_Defensed", Kind::Byte, true, TF_NUM(b.Line1.PassesDefensed)},
      {"Sacks", Kind::Byte, true, TF_NUM(b.Line1.Sacks)},
      {"Int", Kind::Byte, true, TF_NUM(b.Line1.Interceptions)},
      {"Int_RetYd", Kind::Word, true, TF_NUM(b.Line1.InterceptionYards)},
      {"Int_RetLg", Kind::Word, true, TF_NUM(b.Line1.InterceptionLong)},
      {"Int_RetTD", Kind::Byte, true, TF_NUM(b.Line1.InterceptionTouchdowns)},
      {"K_Ret", Kind::Byte, true, TF_NUM(b.Line1.KickReturns)},
      {"K_RetYd", Kind::Word, true, TF_NUM(b.Line1.KickReturnYardage)},
      {"K_RetLg", Kind::Word, true, TF_NUM(b.Line1.KickReturnLong)},
      {"K_RetTD", Kind::Byte, true, TF_NUM(b.Line1.KickReturnTouchdowns)},
      {"P_Ret", Kind::Word, true, TF_NUM(b.Line1.PuntReturns)},
      {"P_RetYd", Kind::Word, true, TF_NUM(b.Line1.PuntReturnYards)},
      {"P_RetFairCatch", Kind::Byte, true, TF_NUM(b.Line1.FairCatches)},
      {"P_RetTD", Kind::Byte, true, TF_NUM(b.Line1.PuntReturnTouchdowns)},
      {"P_RetLg", Kind::Word, true, TF_NUM(b.Line1.PuntReturnLong)},
      {"Xpt_Att", Kind::Byte, true, TF_NUM(b.Line1.ExtraPointsAttempted)},
      {"Xpt_Made", Kind::Byte, true, TF_NUM(b.Line1.ExtraPointsMade)},
      {"FG_Att", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsAttempted)},
      {"FG_Made", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsMade)},
      {"FGLg", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalLong)},
      {"FG40FGM", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsMade40Plus)},
      {"FG40FGA", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsAttempted40Plus)},
      {"FG50FGM", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsMade50Plus)},
      {"FG50FGA", Kind::Byte, true, TF_NUM(b.Line1.FieldGoalsAttempted50Plus)},
      {"Punts", Kind::Byte, true, TF_NUM(b.Line1.Punts)},
      {"PuntYds", Kind::Word, true, TF_NUM(b.Line1.PuntYardage)},
      {"PuntLg", Kind::Word, true, TF_NUM(b.Line1.PuntLong)},
      {"PuntTBack", Kind::Byte, true, TF_NUM(b.Line1.PuntTouchbacks)},
      {"PuntBlck", Kind::Byte, true, TF_NUM(b.Line1.PuntsBlocked)},
      {"Punt_#Ret", Kind::Byte, true, TF_NUM(b.Line1.PuntsReturned)},
      {"Punt_RetYd", Kind::Word, true, TF_NUM(b.Line1.PuntReturnYardsAllowed)},
      {"Punt_in20", Kind::Byte, true, TF_NUM(b.Line1.PuntsInside20)},
  };
  return columns;
}

#undef TF_NUM

const Column* FindColumn(const std::string& header) {
  // A column without a name is skipped by the caller, the same as a name the table does not have.
  if (header.empty()) return nullptr;
  for (const Column& c : Columns())
    if (c.Header == header) return &c;
  return nullptr;
}

// Season reads every column of the table and takes "NULL" as zero; Correction reads just the
// columns flagged Corrected and leaves "NULL" as it stands.
enum class Use { Season, Correction };

// Stores every used column of a row into the block, in column order; the refusal of its first
// bad field, or nothing.
std::optional<std::string> StoreRow(const std::string& fileName, const CsvRow& row,
                                    const std::vector<std::string>& headers, PlayerBlock& b, Use use,
                                    int seasonYearCode) {
  // Walks the fields in the file's order. That matters for columns that build on earlier ones: the
  // first name, PositiveRuns and AssistedTackles. On a refusal the fields already stored stay in
  // the block, which is why callers try a scratch block first.
  for (std::size_t f = 0; f < row.Fields.size(); ++f) {
    const Column* c = FindColumn(headers[f]);
    // Columns the table does not know are passed over without a refusal, and a table column absent
    // from the file leaves its field unchanged.
    if (c == nullptr || (use == Use::Correction && !c->Corrected)) continue;
    std::string text = row.Fields[f];
    // Done before the kinds are told apart, so a "NULL" position arrives at its check as "0" and
    // is refused there.
    if (use == Use::Season && text == "NULL") text = "0";
    const auto bad = [&](const std::string& what) { return FieldError(fileName, row, f, what); };
    if (c->Type == Kind::Text) {
      c->Store(b, 0, text);
      continue;
    }
    if (c->Type == Kind::Position) {
      if (!KnownPosition(text)) return fileName + " line " + std::to_string(row.Line) + ": Missing Position:" + text;
      c->Store(b, 0, text);
      continue;
    }
    if (c->Type == Kind::Year) {
      c->Store(b, seasonYearCode, text);
      continue;
    }
    const std::optional<double> number = OutsideNumber(text);
    if (!number) return bad("is not a number");
    long v = static_cast<long>(std::nearbyint(*number));
    // The file counts runs with a gain, the league those without. With 20 attempts stored and 15
    // in this field, 20 - 15 = 5 is kept. More positive runs than attempts give a negative number,
    // which the range test below refuses.
    if (c->Header == "PositiveRuns") v = b.Line1.RushAttempts - v;
    // Solo and assisted tackles share one field: 60 solo and 25 assisted give 85. The range test
    // sees the sum, so two values that each fit a byte can still be refused together.
    if (c->Header == "AssistedTackles") v += b.Line1.Tackles;
    // Capping comes before the range test, so 300 special-teams plays are kept as 255 instead of
    // refusing the file. A negative value is still refused.
    if (c->Type == Kind::Capped && v > 255) v = 255;
    const bool word = c->Type == Kind::Word;
    // Height has a tighter limit than its byte kind because it is split into feet and inches; the
    // largest accepted value, 119, is 9 feet 11. The other columns follow their kind, with signed
    // 16-bit limits for words, since yardage can be negative.
    if (c->Header == "Height" ? (v < 0 || v > 119) : word ? (v < -32768 || v > 32767) : (v < 0 || v > 255))
      return bad(c->Header == "Height" ? "is not a height from 0 to 119 inches" : "is out of its field's range");
    c->Store(b, v, text);
  }
  return std::nullopt;
}

// ---- Rows and their teams ---------------------------------------------------------------

struct SupplierSheet {
  std::vector<std::string> Headers;  // field f's column name
  std::vector<CsvRow> Rows;
  // Runs parallel to Rows: entry i belongs to row i, and both import loops index the two together.
  std::vector<int> Teams;            // each row's team slot, or kTotalLine
};


// Reads a 97-field supplier file and finds every row's team; the refusal, or nothing.
std::optional<std::string> ReadSheet(const World& w, const std::string& path, SupplierSheet& sheet) {
  const CsvRead read =
      ReadStrictCsvFile(path, {.Fields = kSupplierSeasonFields, .HeaderLines = 0, .MaxFieldLength = kSupplierFieldLength});
  if (!read.Ok) return read.Error;
  const std::string name = LastComponent(path);
  if (read.Rows.empty()) return name + ": the header line is missing";
  // With HeaderLines set to 0 the column names arrive as an ordinary first row. They are taken off
  // here, so Rows holds players only.
  sheet.Headers = read.Rows.front().Fields;
  sheet.Rows.assign(read.Rows.begin() + 1, read.Rows.end());
  // Checked before the teams are looked up; the index kSupplierMaxRows is the first row past the
  // limit, so its line is the one reported.
  if (static_cast<long>(sheet.Rows.size()) > kSupplierMaxRows)
    return name + " line " + std::to_string(sheet.Rows[kSupplierMaxRows].Line) + ": more than " +
           std::to_string(kSupplierMaxRows) + " players";
  long rowNumber = 0;
  for (const CsvRow& row : sheet.Rows) {
    ++rowNumber;
    // The team is read by its place in the line, not by its header, and is matched against the
    // city names of the league now in memory.
    const int team = SupplierTeamSlot(w, CsvField(row, kSupplierTeamField));
    if (team == 0)
      return name + " line " + std::to_string(row.Line) + ": Missing team:" + Str(rowNumber) + " " +
             CsvField(row, kSupplierWhoField) + " " + CsvField(row, kSupplierTeamField);
    sheet.Teams.push_back(team);
  }
  return std::nullopt;
}

// ---- The season import's reference season -------------------------------------------------

struct ReferenceEntry {
  std::string Name;  // trimmed
  std::string Off, Def;
  // Stay 0 for a roster slot whose player does not belong to the team being read; the merge then
  // goes on looking in later entries.
  int DraftYear = 0, DraftRound = 0, DraftPick = 0;
};

std::vector<ReferenceEntry> ReadReference(World& w, const std::string& folder) {
  // Puts the active league's folder back whenever the function is left, by return or by exception.
  // Without it, everything written afterwards would go to the reference season's folder. It holds
  // its own copy of the path, because the world's copy is overwritten next.
  struct Restore {
    World& w;
    std::string folder;
    ~Restore() { w.program.LeagueFolder = folder; }
  } restore{w, w.program.LeagueFolder};
  w.program.LeagueFolder = folder;
  Arr<std::string, 1, kTransferSlot> cities;
  ReadAllCityNames(w, cities);
  std::vector<ReferenceEntry> table;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(cities[t]).empty()) continue;
    const RosterImage image = RosterImage::Load(w, t);
    for (int i = 1; i <= kPlayersPerTeam; ++i) {
      PlayerRecord p{};
      image.Read(RosterRecordNumber(RosterLayout::Blocks800, i, BlockPart::Player), p);
      ReferenceEntry e{p.FullName.Get(), p.OffPosition.Get(), p.DefPosition.Get()};
      // The entry is added to the table either way; only the draft data, which sits in a separate
      // usage record, is limited to players really on this team.
      if (p.PlayerTeam == t) {
        PlayerUsageRecord u{};
        image.Read(RosterRecordNumber(RosterLayout::Blocks800, i, BlockPart::Usage), u);
        e.DraftYear = u.DraftYear;
        e.DraftRound = u.DraftRound;
        e.DraftPick = u.DraftPick;
      }
      table.push_back(std::move(e));
    }
  }
  return table;
}


// The steps after the fields: the reference season's positions and draft data, the
// special-teams position, the receiver who runs, and the coverage level.
void CompleteImportedPlayer(PlayerBlock& b, const std::vector<ReferenceEntry>& reference) {
  PlayerRecord& p = b.Player;
  StatLine& l = b.Line1;
  PlayerUsageRecord& u = b.Usage;
  const std::string name = p.FullName.Get();
  // The loop does not stop at the first match, so players with the same name all contribute. For
  // the draft fields the first usable value wins: once a field is within its limits, later entries
  // no longer replace it.
  for (const ReferenceEntry& e : reference) {
    if (e.Name != name) continue;
    // The supplier's general "LB" is refined to a longer code such as "OLB" or "ILB". After that
    // the position is no longer "LB", so a second player of the same name cannot change it again.
    if (p.DefPosition.Get() == "LB" && e.Def.size() > 2) p.DefPosition = e.Def;
    // The reference alone is not enough: this season must also show at least 10 rushes and 10
    // receptions.
    if (e.Off == "RB-WR" && IsAnyOf(p.OffPosition.Get(), {"RB", "WR"}) && l.RushAttempts > 9 && l.Receptions > 9)
      p.OffPosition = "RB-WR";
    if (u.DraftYear > 2100 || u.DraftYear < 1900) u.DraftYear = e.DraftYear;
    if (u.DraftRound == 0 || u.DraftRound > 50) u.DraftRound = e.DraftRound;
    if (u.DraftPick == 0 || u.DraftPick > 50) u.DraftPick = e.DraftPick;
  }
  // The tests run from weakest to strongest and later ones overwrite earlier ones, so their order
  // is the ranking. A punter with one kick return ends as "P". Field goal attempts together with
  // punts give "K-P", but extra points alone together with punts give "P".
  if (l.KickReturns != 0) p.StPosition = "KR";
  if (l.PuntReturns > 0) p.StPosition = "PR";
  if (l.KickReturns != 0 && l.PuntReturns > 0) p.StPosition = "RET";
  if (l.FieldGoalsAttempted != 0 || l.ExtraPointsAttempted != 0) p.StPosition = "K";
  if (l.Punts != 0) p.StPosition = "P";
  if (l.FieldGoalsAttempted != 0 && l.Punts != 0) p.StPosition = "K-P";
  // Needs no reference entry: a receiver with 20 or more rushes gets the double position on this
  // season's figures alone.
  if (p.OffPosition.Get() == "WR" && l.RushAttempts > 19) p.OffPosition = "RB-WR";

  const double st = b.Ratings.RealSpecialTeamsPlays;
  // The added 1 keeps the division below defined for a player without any plays.
  const double all = u.RealOffensivePlays + u.RealDefensivePlays + st + 1;
  int level = 0;
  // Example: 10 tackles, 200 special-teams and 300 defensive plays give all = 501 and a share of
  // about 0.40, so level 1. From 250 special-teams plays on, the share no longer matters.
  if (l.Tackles > 9 && ((st / all > 0.3 && st > 149) || st > 249)) level = 1;
  const std::string def = p.DefPosition.Get();
  // Uses the defensive position as refined from the reference above. Linemen always drop to 0;
  // linebackers do so with fewer than 200 special-teams plays and at least 3 starts.
  if (IsAnyOf(def, {"DT", "DL", "DE"}) || (IsAnyOf(def, {"LB", "OLB", "ILB"}) && st < 200 && p.RealGamesStarted > 2))
    level = 0;
  // Reached only by players the reset above left at level 1. With 250 special-teams and 100
  // defensive plays, all is 351 and 0.6 of it is 210.6, so the level becomes 2.
  if (level == 1 && st > 149 && st > 0.6 * all && l.Tackles > 9) level = 2;
  u.SpecialTeamsLevel = level;
}

// A freshly blanked player of a team (or of the pool): positions blank, the markers that tell
// the team loader which of its repairs are already done.
void BlankImportedPlayer(PlayerBlock& b, int team) {
  const PlayerExtraRecord extra = b.Extra;  // the extra record is not blanked
  // Clears the usage, rating and statistics records with the rest of the block, so nothing of the
  // slot's former player is left in them. The markers have to be set after this line, and the
  // row's fields stored after the whole function.
  b = PlayerBlock{};
  b.Extra = extra;
  b.Player.PlayerTeam = team;
  b.Usage.BioMarker = 123;
  b.Usage.CoachSettingsMarker = 0;
  b.Usage.CoverageMarker = 99;
  b.Usage.FactorMarker = 99;
  b.Usage.ValueMarker = 99;
  b.Usage.NewCountersMarker = 199;
  b.Extra.RatingsMarker = 32033;
}

}  // namespace

std::string SupplierSeasonFileName() { return "NFL_PlayerStats_" + std::to_string(kSupplierImportYear) + ".csv"; }
// The file covers the season before the edition: an edition year of 2024 looks for the 2023 file.
std::string SupplierCorrectionFileName(const World& w) {
  return "VornZelk_NFL_PlayerData_" + std::to_string(w.program.EditionYear - 1) + ".csv";
}
std::string SupplierWeeklyFileName() { return "NFL_WeeklyPlayerSummary_" + std::to_string(kSupplierImportYear) + ".csv"; }
std::string SupplierReferenceFolderName() { return "FB" + std::to_string(kSupplierImportYear); }

int SupplierTeamSlot(const World& w, const std::string& teamName) {
  if (teamName == "Tot") return kTotalLine;
  const std::string name = AliasedTeam(teamName);
  int team = 0;
  // There is no early exit, so when several cities begin the name the highest slot wins. Cities of
  // one or two characters are left out, which also keeps empty slots from matching every name.
  for (int t = 1; t <= kSupplierTeamSlots; ++t) {
    const std::string city = RTrim(w.league.CityNames[t]);
    if (city.size() > 2 && StartsWith(name, city)) team = t;
  }
  return team;
}

ImportOutcome ImportSupplierSeason(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const std::string fileName = SupplierSeasonFileName();
  SupplierSheet sheet;
  if (auto refused = ReadSheet(w, *folders.FileIn(WorkbenchFolder::Supplier, fileName), sheet)) {
    out.Message = *refused;
    return out;
  }
  const int seasonCode = kSupplierImportYear - loading::kSeasonCodeBase;
  // Every row checked before anything changes: its fields, and room for it on its team.
  std::map<int, int> players;
  for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
    PlayerBlock scratch;
    if (auto refused = StoreRow(fileName, sheet.Rows[i], sheet.Headers, scratch, Use::Season, seasonCode)) {
      out.Message = *refused;
      return out;
    }
    // The counter starts at 0 for a new team, so the 101st row of a team is refused. The slot
    // search during the update relies on this: with no free slot it would fall back to slot 1 and
    // overwrite that player. Total lines go to the pool and are not counted.
    if (sheet.Teams[i] != kTotalLine && ++players[sheet.Teams[i]] > kPlayersPerTeam) {
      out.Message = fileName + " line " + std::to_string(sheet.Rows[i].Line) + ": more than " +
                    std::to_string(kPlayersPerTeam) + " players of " + RTrim(w.league.CityNames[sheet.Teams[i]]);
      return out;
    }
  }
  const std::string reference =
      WithTrailingSep(*folders.FileIn(WorkbenchFolder::Seasons, SupplierReferenceFolderName()));
  std::error_code ec;
  if (!std::filesystem::is_directory(reference, ec)) {
    out.Message = SupplierReferenceFolderName() + ": the reference season is not installed";
    return out;
  }
  // Read before the update opens, because reading it points the world's league folder at the
  // reference season for a while.
  const std::vector<ReferenceEntry> table = ReadReference(w, reference);

  JournaledLeagueUpdate(w, [&] {
    ReplaceFile(InLeagueFolder(w, "SKED"), std::string_view());
    ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side& side) {
      TeamMiscRecord& misc = w.league.TeamMisc[side.SideTeamNumber];
      misc.RealWins = 0;
      misc.RealLosses = 0;
      GamePlanRecord& plan = w.league.GamePlans[side.SideTeamNumber];
      for (int g = 1; g <= 20; ++g) plan.StartingQbChart[g] = 0;
      side.SideTeamHeader.SeasonYear = kSupplierImportYear;
      // Team 0 marks a slot as free. Clearing them all first lets the rows below fill each roster
      // from slot 1 upwards.
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.Players[slot].PlayerTeam = 0;
    });
    // Emptied before the rows are written, because the agents are numbered from 1 again below.
    ReplaceFile(InLeagueFolder(w, kAgentsFileName), std::string_view());
    long agents = 0;
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
      const int team = sheet.Teams[i];
      PlayerBlock b;
      int slot = 1;
      if (team == kTotalLine) {
        // BlankImportedPlayer keeps the extra record it is given, so one has to be in the block
        // before that call.
        b.Extra = w.sides[1].PlayerExtras[1];
      } else {
        LoadTeamIntoSideOne(w, team);
        // Counting down leaves the lowest free slot in `slot`. The team is loaded anew for each
        // row, so players saved by earlier rows already show as taken.
        for (int s = kPlayersPerTeam; s >= 1; --s)
          if (w.sides[1].Players[s].PlayerTeam == 0) slot = s;
        b = SlotBlock(w.sides[1], slot);
      }
      BlankImportedPlayer(b, team);
      StoreRow(fileName, sheet.Rows[i], sheet.Headers, b, Use::Season, seasonCode);
      // Must follow StoreRow, since it searches by the full name and decides positions and level
      // from the statistics just stored.
      CompleteImportedPlayer(b, table);
      if (team == kTotalLine) {
        b.Extra.OriginalTeam = "";
        // The seven records of the pool; his usage record is written nowhere.
        WriteAgentRecords(w, ++agents, b,
                          {BlockPart::Player, BlockPart::Line1, BlockPart::Line2, BlockPart::PassingSplits,
                           BlockPart::RushReceiveSplits, BlockPart::Extra, BlockPart::Ratings});
      } else {
        SetSlotBlock(w.sides[1], slot, b);
        SaveTeam(w);
      }
    }
  });
  // The schedule file was emptied inside the update, so the schedule is loaded again once that is
  // done.
  LoadSchedule(w);
  out.Imported = true;
  out.Message = "DONE!";
  return out;
}

ImportOutcome CorrectSupplierSeason(World& w, const WorkbenchFolders& folders,
                                    const std::function<bool(const std::string&)>& missing) {
  ImportOutcome out;
  const std::string fileName = SupplierCorrectionFileName(w);
  SupplierSheet sheet;
  if (auto refused = ReadSheet(w, *folders.FileIn(WorkbenchFolder::Supplier, fileName), sheet)) {
    out.Message = *refused;
    return out;
  }
  for (const CsvRow& row : sheet.Rows) {
    PlayerBlock scratch;
    if (auto refused = StoreRow(fileName, row, sheet.Headers, scratch, Use::Correction, 0)) {
      out.Message = *refused;
      return out;
    }
  }
  // At least 1, because the durability formula divides by it.
  const long seasonGames = std::max(loading::RealSeasonGames(w, w.program.EditionYear - 1), 1L);
  JournaledLeagueUpdate(w, [&] {
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
      const int team = sheet.Teams[i];
      // Total lines have no roster slot to correct; their fields were still checked above, so a
      // bad one refuses the whole file.
      if (team == kTotalLine) continue;
      const CsvRow& row = sheet.Rows[i];
      LoadTeamIntoSideOne(w, team);
      Side& side = w.sides[1];
      const std::string last = UpperAscii(Trim(CsvField(row, kSupplierWhoField)));
      std::string first3 = UpperAscii(Trim(CsvField(row, kSupplierFirstNameField)));
      // Padding with blanks makes short names comparable: "Al" becomes "AL " and does not match
      // "Alan", cut to "ALA", while "Rob" and "Robert" both give "ROB".
      first3 = (first3 + "   ").substr(0, 3);
      int found = 0;
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        if (side.Players[s].PlayerTeam != team) continue;
        const std::string slotLast = UpperAscii(Trim(side.PlayerLastName[s]));
        const std::string slotFirst = (UpperAscii(Trim(side.PlayerFirstName[s])) + "   ").substr(0, 3);
        // The file's last name has to begin with the stored one, so "SMITH JR" in the file finds a
        // stored "SMITH", but not the other way round. If several players match, the highest slot
        // is taken.
        if (StartsWith(last, slotLast) && slotFirst == first3) found = s;
      }
      if (found == 0) {
        // A false answer leaves only the loop over the rows. The receiver pass below still runs
        // for every team, and the outcome still counts as imported.
        if (!missing("Missing " + CsvField(row, kSupplierWhoField) + "," + CsvField(row, kSupplierFirstNameField) + " " +
                     RTrim(w.league.CityNames[team])))
          break;
        continue;
      }
      PlayerBlock b = SlotBlock(side, found);
      // Works on the player's existing block, so his name, position, age and the other columns not
      // flagged Corrected keep their values.
      StoreRow(fileName, row, sheet.Headers, b, Use::Correction, 0);
      side.SideSeasonGames = static_cast<int>(seasonGames);
      // Tenths of the season played, rounded to the nearest and held between 1 and 10. With 17
      // season games, 16 played give 9.41 + 0.5, cut to 9; no games give 0, which the next line
      // raises to 1.
      const double durability = std::min(Int(b.Line1.Games * 10.0 / static_cast<double>(seasonGames) + 0.5), 10.0);
      b.Ratings.Durability = durability == 0 ? 1 : static_cast<int>(durability);
      const double g = std::max<int>(b.Line1.Games, 1);
      const double perGame =
          (b.Usage.RealOffensivePlays + b.Usage.RealDefensivePlays + b.Ratings.RealSpecialTeamsPlays + 1) / g;
      // 1101 plays, the added 1 included, over 16 games are about 68.8 a game and give 101. The
      // same pace over 2 games stays at 100, because the higher value needs at least 3 games;
      // fewer than 40 plays a game give 99 whatever the number of games.
      int modifier = 100;
      if (perGame > 60 && g >= 3) modifier = 101;
      if (perGame < 40) modifier = 99;
      b.Ratings.UsageClass = modifier;
      b.Extra.RatingsMarker = 32033;
      // The block goes back into the side before the penalty rating is set, because that function
      // is handed only the world and the player index; the save follows both.
      SetSlotBlock(side, found, b);
      w.scratch.PlayerIndex = found;
      SetPenaltyRatingFromPlays(w);
      SaveTeam(w);
    }
    // Covers every named team, including those without a line in the file, and starts after all
    // corrections have been saved.
    for (int t = 1; t <= kSupplierTeamSlots; ++t) {
      if (Trim(w.league.CityNames[t]).empty()) continue;
      LoadTeamIntoSideOne(w, t);
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        if (w.sides[1].Players[s].PlayerTeam != t) continue;
        w.scratch.PlayerIndex = s;
        RateReceiver(w);
      }
      SaveTeam(w);
    }
  });
  out.Imported = true;
  out.Message = "Done!";
  return out;
}

ImportOutcome ImportSupplierWeekly(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const std::string fileName = SupplierWeeklyFileName();
  const CsvRead read = ReadStrictCsvFile(*folders.FileIn(WorkbenchFolder::Supplier, fileName),
                                         {.Fields = kSupplierWeeklyFields, .HeaderLines = 1,
                                          .MaxFieldLength = kSupplierFieldLength});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  struct Played {
    long Week;
    std::string Name, Team;
    bool Starter;
  };
  std::vector<Played> lines;
  for (const CsvRow& row : read.Rows) {
    if (static_cast<long>(lines.size()) + 1 >= kSupplierMaxWeeklyLines) {
      out.Message = fileName + " line " + std::to_string(row.Line) + ": more than " +
                    std::to_string(kSupplierMaxWeeklyLines) + " lines";
      return out;
    }
    // CsvField counts fields from 1 and FieldError from 0, so field 2 here is reported as index 1,
    // and field 10 below as index 9.
    const std::optional<long> week = WholeNumber(CsvField(row, 2), 0, 255);
    if (!week) {
      out.Message = FieldError(fileName, row, 1, "is not a week from 0 to 255");
      return out;
    }
    const std::optional<double> starter = OutsideNumber(CsvField(row, 10));
    if (!starter) {
      out.Message = FieldError(fileName, row, 9, "is not a number");
      return out;
    }
    // The alias is resolved once here, so the matching below can compare the team directly with
    // the league's city. Any starter value above zero counts as a start.
    lines.push_back({*week, CsvField(row, 4), AliasedTeam(CsvField(row, 6)), *starter > 0});
  }
  ForEachTeamJournaled(w, [&](Side& side) {
    const int team = side.SideTeamNumber;
    const std::string city = RTrim(w.league.CityNames[team]);
    GamePlanRecord& plan = w.league.GamePlans[team];
    for (int g = 1; g <= 20; ++g) plan.StartingQbChart[g] = 0;
    // The lists and the chart hold 20 games, so a longer season is cut to that; entries past the
    // season's games keep the 0 set by the loops.
    const long games = std::min(loading::RealSeasonGames(w, side.SideTeamHeader.SeasonYear), 20L);
    for (int s = 1; s <= kPlayersPerTeam; ++s) {
      PlayerRatingsRecord& r = side.PlayerRatings[s];
      // Reset for every slot before the test below, so empty slots and players without a game end
      // with a list of zeros.
      for (int g = 1; g <= 20; ++g) r.GameDayList[g] = 0;
      if (side.Players[s].PlayerTeam != team || side.StatLines[1][s].Games == 0) continue;
      const std::string first = side.PlayerFirstName[s];
      const std::string last = side.PlayerLastName[s];
      const std::string full = first + " " + last;
      // Initials written without their final period match too.
      const std::string shorter = (first.empty() ? first : first.substr(0, first.size() - 1)) + " " + last;
      for (long g = 1; g <= games; ++g) {
        // Each game starts at 13 and goes back to 0 as soon as a line for that week, team and name
        // is found. The week number serves directly as the index, so lines for week 0 or beyond
        // the season's games match nothing.
        r.GameDayList[static_cast<int>(g)] = 13;
        for (const Played& p : lines) {
          if (p.Week != g || !StartsWith(p.Team, city) || (p.Name != full && p.Name != shorter)) continue;
          r.GameDayList[static_cast<int>(g)] = 0;
          if (p.Starter) plan.StartingQbChart[static_cast<int>(g)] = s;
        }
      }
    }
  });
  out.Imported = true;
  out.Message = "DONE";
  return out;
}

}  // namespace tf
