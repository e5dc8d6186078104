// The Edit Roster window: its pages, the grid filled from the records, the in-place editor
// and the write-back of each page.

#include "rosterwindow/EditRoster.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "rosterwindow/ModifyPlayer.h"
#include "support/Numbers.h"

namespace tf {

// The position in this array is the page number. The tab captions, kPageColumns and kPageWidths
// follow the same order, and so do the cases of StatColumns, so a page moved in one must move in
// all of them.
const std::array<const char*, kEditRosterPages> kEditRosterKeywords = {"GENERAL", "RATINGS", "OFFENSE", "PASSING",
                                                                        "DEFENSE", "RETURNS", "KICKING"};
const std::array<const char*, kEditRosterPages> kEditRosterTabCaptions = {"General", "Ratings", "Offense", "Passing",
                                                                          "Defense", "Returns", "Kicking"};

namespace {

// Each count includes column 0, the player's name, so it is one more than the page's own columns:
// passing has 9 statistics and a count of 10. SaveStats skips rows whose size disagrees with this
// table, so a new column must be counted here too.
constexpr std::array<long, kEditRosterPages> kPageColumns = {16, 13, 18, 10, 12, 10, 18};
// The General page has 0 here because DisplayGrid takes its widths from kGeneralWidths, column by
// column.
constexpr std::array<double, kEditRosterPages> kPageWidths = {0, 750, 475, 575, 750, 575, 485};
constexpr double kFirstColumnWidth = 1100;

// When a figure shows in its cell.
enum class Shows { NotZero, AboveZero, OneOrMore, Always };

std::string CellFigure(long v, Shows rule) {
  // The rule decides what counts as blank: -5 shows as "-5" under NotZero but as an empty cell
  // under AboveZero, and a 0 shows only under Always.
  const bool shown = rule == Shows::Always || (rule == Shows::NotZero && v != 0) || (rule == Shows::AboveZero && v > 0) ||
                     (rule == Shows::OneOrMore && v >= 1);
  return shown ? std::to_string(v) : std::string();
}

// A field of the real-life statistics line: a byte or a 16-bit figure.
struct LineField {
  U8 StatLine::*Byte = nullptr;
  I16 StatLine::*Word = nullptr;
  // Falls through to Word whenever Byte is null, so a field with neither pointer set must be
  // tested with operator bool before Get or Set is called.
  long Get(const StatLine& s) const { return Byte ? static_cast<long>((s.*Byte).Get()) : static_cast<long>((s.*Word).Get()); }
  void Set(StatLine& s, double v) const {
    if (Byte)
      s.*Byte = v;
    else
      s.*Word = v;
  }
  explicit operator bool() const { return Byte != nullptr || Word != nullptr; }
};
LineField StatField(U8 StatLine::*f) { return {f, nullptr}; }
LineField StatField(I16 StatLine::*f) { return {nullptr, f}; }

// A statistics column: its heading, field, when it shows, and the values it accepts (up to a
// fixed number, or up to another field's value as it stands when the cell is written).
struct StatColumn {
  const char* Header;
  LineField Of;
  Shows Rule;
  double Low;
  double High;
  // Left empty, it means High is the limit. When it is set, High is not looked at, which is why
  // those table rows carry 0 there.
  LineField UpTo{};
};

// The tables are built on first use and then shared by reference. Entry k describes grid column k
// + 1. A column limited by another field must come after that field's own column, because
// WriteStats goes left to right and reads the limit from the record it is filling.
const std::vector<StatColumn>& StatColumns(int page) {
  using S = StatLine;
  constexpr Shows NZ = Shows::NotZero, AZ = Shows::AboveZero;
  static const std::vector<StatColumn> offense = {
      {"Rush", StatField(&S::RushAttempts), NZ, 0, 999},        {"Yds", StatField(&S::RushYards), NZ, -999, 3999},
      {"Long", StatField(&S::RushLong), NZ, -99, 99},           {"TD", StatField(&S::RushTouchdowns), NZ, 0, 99},
      {"Fd", StatField(&S::RushFirstDowns), NZ, 0, 255},        {"10+", StatField(&S::Rushes10Plus), NZ, 0, 255},
      {"Rec", StatField(&S::Receptions), NZ, 0, 255},           {"Yds", StatField(&S::ReceivingYards), NZ, -29, 3999},
      {"Long", StatField(&S::ReceivingLong), NZ, -29, 99},      {"TD", StatField(&S::ReceivingTouchdowns), NZ, 0, 99},
      {"Fd", StatField(&S::ReceivingFirstDowns), NZ, 0, 255},   {"25+", StatField(&S::Receptions25Plus), NZ, 0, 255},
      {"Drop", StatField(&S::Drops), NZ, 0, 255},               {"RAC", StatField(&S::YardsAfterCatch), NZ, -99, 2999},
      {"Fum", StatField(&S::Fumbles), NZ, 0, 99},               {"FRec", StatField(&S::FumblesRecovered), NZ, 0, 99},
      {"FTd", StatField(&S::FumbleTouchdowns), NZ, 0, 99},
  };
  static const std::vector<StatColumn> passing = {
      {"Att", StatField(&S::PassAttempts), NZ, 0, 999},
      {"Comp", StatField(&S::Completions), NZ, 0, 0, StatField(&S::PassAttempts)},
      {"Yds", StatField(&S::PassingYards), NZ, -99, 9999},
      {"TD", StatField(&S::PassingTouchdowns), NZ, 0, 0, StatField(&S::Completions)},
      {"Int", StatField(&S::InterceptionsThrown), NZ, 0, 99},
      {"Long", StatField(&S::PassLong), NZ, 0, 99},
      {"Sack", StatField(&S::TimesSacked), NZ, 0, 199},
      {"Bad", StatField(&S::BadPasses), NZ, 0, 199},
      {"25+", StatField(&S::Passes25Plus), NZ, 0, 99},
  };
  static const std::vector<StatColumn> defense = {
      {"Int", StatField(&S::Interceptions), NZ, 0, 99},          {"Int Yds", StatField(&S::InterceptionYards), AZ, -10, 999},
      {"Int Long", StatField(&S::InterceptionLong), AZ, -10, 999}, {"Int TD", StatField(&S::InterceptionTouchdowns), NZ, 0, 9},
      {"Tackles", StatField(&S::Tackles), NZ, 0, 255},           {"Sacks", StatField(&S::Sacks), NZ, 0, 99},
      {"Hurry", StatField(&S::Hurries), NZ, 0, 99},              {"Stuffs", StatField(&S::Stuffs), NZ, 0, 99},
      {"Deflect", StatField(&S::PassesDefensed), NZ, 0, 99},     {"Safety", StatField(&S::Safeties), NZ, 0, 9},
      {"Force Fmb", StatField(&S::ForcedFumbles), NZ, 0, 19},
  };
  static const std::vector<StatColumn> returns = {
      {"Kick Ret", StatField(&S::KickReturns), NZ, 0, 255},
      {"Yards", StatField(&S::KickReturnYardage), AZ, -99, 2999},
      {"Long", StatField(&S::KickReturnLong), AZ, -9, 109},
      {"TD", StatField(&S::KickReturnTouchdowns), NZ, 0, 0, StatField(&S::KickReturns)},
      {"Punt Ret", StatField(&S::PuntReturns), AZ, 0, 255},
      {"FC", StatField(&S::FairCatches), NZ, 0, 0, StatField(&S::PuntReturns)},
      {"Yards", StatField(&S::PuntReturnYards), AZ, -99, 2999},
      {"Long", StatField(&S::PuntReturnLong), AZ, -9, 109},
      {"TD", StatField(&S::PuntReturnTouchdowns), NZ, 0, 0, StatField(&S::PuntReturns)},
  };
  static const std::vector<StatColumn> kicking = {
      {"XPA", StatField(&S::ExtraPointsAttempted), NZ, 0, 255},
      {"XPM", StatField(&S::ExtraPointsMade), NZ, 0, 0, StatField(&S::ExtraPointsAttempted)},
      {"FGA", StatField(&S::FieldGoalsAttempted), NZ, 0, 255},
      {"FGM", StatField(&S::FieldGoalsMade), NZ, 0, 0, StatField(&S::FieldGoalsAttempted)},
      {"Long", StatField(&S::FieldGoalLong), NZ, 0, 99},
      {"Att40", StatField(&S::FieldGoalsAttempted40Plus), NZ, 0, 0, StatField(&S::FieldGoalsAttempted)},
      {"Made", StatField(&S::FieldGoalsMade40Plus), NZ, 0, 0, StatField(&S::FieldGoalsAttempted40Plus)},
      {"Att50", StatField(&S::FieldGoalsAttempted50Plus), NZ, 0, 0, StatField(&S::FieldGoalsAttempted)},
      {"Made", StatField(&S::FieldGoalsMade50Plus), NZ, 0, 0, StatField(&S::FieldGoalsAttempted50Plus)},
      {"Punts", StatField(&S::Punts), NZ, 0, 255},
      {"Yards", StatField(&S::PuntYardage), AZ, 0, 6999},
      {"Long", StatField(&S::PuntLong), AZ, 0, 99},
      {"Bk", StatField(&S::PuntsBlocked), NZ, 0, 0, StatField(&S::Punts)},
      {"Tb", StatField(&S::PuntTouchbacks), NZ, 0, 0, StatField(&S::Punts)},
      {"In20", StatField(&S::PuntsInside20), NZ, 0, 0, StatField(&S::Punts)},
      {"Ret", StatField(&S::PuntsReturned), NZ, 0, 0, StatField(&S::Punts)},
      {"Yards", StatField(&S::PuntReturnYardsAllowed), Shows::OneOrMore, 0, 3999},
  };
  // Pages 0 and 1 have no table, as General and Ratings are filled and written by functions of
  // their own.
  static const std::vector<StatColumn> none;
  switch (page) {
    case 2: return offense;
    case 3: return passing;
    case 4: return defense;
    case 5: return returns;
    case 6: return kicking;
    default: return none;
  }
}

constexpr std::array<const char*, 16> kGeneralHeaders = {"",     "Full Name", "Short Name", "Age",  "Offense", "Defense",
                                                         "Special", "Salary", "Game",       "Uniform", "Fum",   "Rec",
                                                         "FTD",  "LngS",      "Hold",       "Contract"};
constexpr std::array<double, 16> kGeneralWidths = {kFirstColumnWidth, 1600, 1100, 700, 700, 700, 700, 700,
                                                   450, 450, 450, 450, 450, 450, 450, 1100};
constexpr std::array<const char*, 13> kRatingHeaders = {"",     "Durab", "Run Bk",   "Pass Bk",  "Run Def", "Pass Def", "Rush",
                                                        "Rn Style", "Sho Yds", "Breakaway", "Audible", "Pressure", "Receiving"};

// The whole number a cell holds: the number its text begins with, halves to the even neighbour.
double CellValue(const std::string& cell) { return Round(Val(cell)); }
// Both ends belong to the range.
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The level the master record keeps for a 0..10 rating (0 stays 0).
int RatingLevel10(double v) { return static_cast<int>(Int(v / 2 + 0.5)); }

// The order of these cells is the column order from column 1 on. WriteGeneral picks the values out
// by the same positions, so a column added here also needs its place there, in kGeneralHeaders,
// kGeneralWidths and kPageColumns.
std::vector<std::string> GeneralCells(const Side& s, int p) {
  const PlayerRecord& pr = s.Players[p];
  const StatLine& st = s.StatLines[1][p];
  return {pr.FullName.Get(),
          pr.ShortName.Get(),
          CellFigure(pr.Age, Shows::NotZero),
          pr.OffPosition.Get(),
          pr.DefPosition.Get(),
          pr.StPosition.Get(),
          CellFigure(pr.Salary, Shows::Always),
          CellFigure(st.Games, Shows::NotZero),
          CellFigure(pr.UniformNumber, Shows::Always),
          CellFigure(st.Fumbles, Shows::NotZero),
          CellFigure(st.FumblesRecovered, Shows::NotZero),
          CellFigure(st.FumbleTouchdowns, Shows::NotZero),
          pr.CanLongSnap == 1 ? "Y" : "",
          pr.CanHold == 1 ? "Y" : "",
          s.PlayerExtras[p].Contract.Raw()};
}

std::vector<std::string> RatingCells(const Side& s, int p) {
  const PlayerRatingsRecord& r = s.PlayerRatings[p];
  const PlayerExtraRecord& x = s.PlayerExtras[p];
  std::string durability = CellFigure(r.Durability, Shows::NotZero);
  // The sign follows the number in the same cell: durability 7 with kDurabilityPlus shows as "7+".
  // WriteRatings takes the two apart again, the number from the front and the sign from the last
  // character.
  if (r.UsageClass == kDurabilityPlus) durability += "+";
  if (r.UsageClass == kDurabilityMinus) durability += "-";
  const char style = s.Players[p].RushingStyle.At(0);
  return {durability,
          CellFigure(x.RunBlock, Shows::NotZero),
          CellFigure(x.PassBlock, Shows::NotZero),
          CellFigure(x.RunDefense, Shows::NotZero),
          CellFigure(x.PassDefense, Shows::NotZero),
          CellFigure(x.PassRush, Shows::NotZero),
          std::string(1, style == '\0' ? ' ' : style),
          CellFigure(r.ShortYardage, Shows::NotZero),
          CellFigure(r.Breakaway, Shows::NotZero),
          CellFigure(r.Audible, Shows::NotZero),
          CellFigure(r.Pressure, Shows::NotZero),
          CellFigure(x.Receiving, Shows::Always)};
}

// cells[k] is column k + 1.
void WriteGeneral(Side& s, int p, const std::vector<std::string>& cells) {
  PlayerRecord& pr = s.Players[p];
  StatLine& st = s.StatLines[1][p];
  // Takes the grid column, which is one more than the index into cells: value(3) reads cells[2],
  // the age. The text fields below index cells directly, so the two ways of counting stand side by
  // side.
  auto value = [&cells](std::size_t col) { return CellValue(cells[col - 1]); };
  s.PlayerExtras[p].Contract = cells[14];
  pr.FullName = Trim(cells[0]);
  pr.ShortName = Trim(cells[1]);
  // A figure outside its range is dropped without a message and the record keeps its old value, as
  // with the other numbers of this page. An age of 120 leaves the stored age, which is what the
  // grid shows when it is next filled.
  if (Within(value(3), 0, 99)) pr.Age = value(3);
  const std::string offense = Trim(cells[3]), defense = Trim(cells[4]), special = Trim(cells[5]);
  // The three position codes are stored only when they are on their list. Other text, a blank
  // included, leaves the stored position alone.
  if (OneOfCodes(offense, {"HB", "TE", "QB-WR", "QB", "RB", "WR", "QB-RB", "RB-WR", "TE-WR", "C", "G", "T", "C-G", "C-T", "G-T",
                      "OL"}))
    pr.OffPosition = offense;
  if (OneOfCodes(defense, {"DL", "DE", "DT", "LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB", "LB-S"})) pr.DefPosition = defense;
  if (OneOfCodes(special, {"RET", "P", "ALL", "K-P", "K", "KR", "PR"})) pr.StPosition = special;
  if (Within(value(7), 0, 32000)) pr.Salary = value(7);
  if (Within(value(8), 0, 25)) st.Games = value(8);
  if (Within(value(9), 0, 99)) pr.UniformNumber = value(9);
  // The three fumble figures are the same fields that the Offense page edits. Writing one page
  // before the other is shown keeps the two views in step.
  if (Within(value(10), 0, 99)) st.Fumbles = value(10);
  if (Within(value(11), 0, 99)) st.FumblesRecovered = value(11);
  if (Within(value(12), 0, 99)) st.FumbleTouchdowns = value(12);
  // Only a Y, in either case, sets the flag; any other text clears it, so these two have no
  // refused input.
  pr.CanLongSnap = UCase(Trim(cells[12])) == "Y" ? 1 : 0;
  pr.CanHold = UCase(Trim(cells[13])) == "Y" ? 1 : 0;
}

struct BlockRange {
  double RunLow, RunHigh, PassLow, PassHigh;
};
// The blocking ratings a position may hold; nothing for a position that does not block.
std::optional<BlockRange> BlockRangeOf(std::string_view offense) {
  // The bounds are inclusive and given as run low, run high, pass low, pass high: an RB may hold 1
  // to 7 for run blocking and 1 to 5 for pass blocking.
  if (OneOfCodes(offense, {"RB", "RB-WR"})) return BlockRange{1, 7, 1, 5};
  if (offense == "WR") return BlockRange{1, 2, 1, 2};
  if (OneOfCodes(offense, {"TE", "TE-WR", "HB"})) return BlockRange{1, 7, 1, 6};
  if (OneOfCodes(offense, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"})) return BlockRange{3, 11, 3, 11};
  // QB, QB-WR, QB-RB and a blank position end here, and WriteRatings then sets both blocking
  // ratings to 0.
  return std::nullopt;
}

// Upper limits only; the lower bound is 0 for all three. A limit of 0 means that 0 is the one
// value accepted.
struct DefenseLimits {
  double Run, Pass, Rush;
};
std::optional<DefenseLimits> DefenseLimitsOf(std::string_view defense) {
  if (OneOfCodes(defense, {"DL", "DE", "DT", "DE-LB"})) return DefenseLimits{10, 0, 10};
  if (OneOfCodes(defense, {"LB", "OLB", "ILB"})) return DefenseLimits{10, 3, 10};
  if (defense == "LB-S") return DefenseLimits{7, 3, 10};
  if (defense == "S") return DefenseLimits{4, 9, 5};
  if (OneOfCodes(defense, {"DB", "CB"})) return DefenseLimits{0, 10, 5};
  // An empty position is a known case with limits of its own, unlike an unlisted code, for which
  // the caller writes none of the three ratings.
  if (defense.empty()) return DefenseLimits{0, 0, 0};
  // A code no writer of this program stores: its ratings are left as they are.
  return std::nullopt;
}

void WriteRatings(Side& s, int p, const std::vector<std::string>& cells) {
  PlayerRecord& pr = s.Players[p];
  PlayerRatingsRecord& r = s.PlayerRatings[p];
  PlayerExtraRecord& x = s.PlayerExtras[p];
  auto value = [&cells](std::size_t col) { return CellValue(cells[col - 1]); };
  // The positions come from the record, since this page has no column for them. A position changed
  // on the General page is already there, because leaving a page writes it.
  const std::string offense = pr.OffPosition.GetRightTrimmed();

  const double durability = value(1);
  if (Within(durability, 1, 10)) {
    // Durability is kept twice, as typed in the ratings record and as a level in the player
    // record. Both are set under one test so that they cannot drift apart.
    r.Durability = durability;
    pr.DurabilityScale5 = RatingLevel5(durability);
  }
  const char last = cells[0].empty() ? ' ' : cells[0].back();
  // Set whether or not the number was accepted. Removing the sign from "7+" therefore returns the
  // class to kDurabilityNone while durability stays 7.
  r.UsageClass = last == '-' ? kDurabilityMinus : (last == '+' ? kDurabilityPlus : kDurabilityNone);

  if (const auto range = BlockRangeOf(offense)) {
    if (Within(value(2), range->RunLow, range->RunHigh)) x.RunBlock = value(2);
    if (Within(value(3), range->PassLow, range->PassHigh)) x.PassBlock = value(3);
  } else {
    // Without a blocking range the typed figures are ignored and both ratings are cleared.
    x.RunBlock = 0;
    x.PassBlock = 0;
  }

  const double run = value(4), pass = value(5), rush = value(6);
  const auto limits = DefenseLimitsOf(pr.DefPosition.GetRightTrimmed());
  // The sum is tested before the single limits, and a sum above 25 refuses all three. For a DL,
  // 10, 6 and 10 make 26, so nothing is written; 10, 5 and 10 make 25, so run and rush are stored
  // while pass is refused, its limit being 0.
  if (limits && Within(run + pass + rush, 0, 25)) {
    if (Within(run, 0, limits->Run)) x.RunDefense = run;
    if (Within(pass, 0, limits->Pass)) x.PassDefense = pass;
    if (Within(rush, 0, limits->Rush)) x.PassRush = rush;
  }

  const std::string style = Trim(cells[6]);
  // A listed code typed in the cell wins. Otherwise a listed code already in the record stays, and
  // only when neither exists does the position choose: B for RB, Q for QB, E for WR or TE, O for
  // the rest.
  if (OneOfCodes(style, {"I", "O", "B", "Q", "E"})) {
    pr.RushingStyle = style;
  } else if (!OneOfCodes(pr.RushingStyle.Get(), {"B", "I", "O", "Q", "E"})) {
    pr.RushingStyle = offense == "RB" ? "B" : offense == "QB" ? "Q" : (offense == "WR" || offense == "TE") ? "E" : "O";
  }

  const bool back = offense == "RB";
  // Unlike the other ratings, a value outside 1..10 is replaced instead of ignored: 6 with level 3
  // for an RB, 1 with level 1 for anyone else. Only the exact code RB counts, so an RB-WR gets the
  // 1s.
  auto levelled = [back](double v, U8& rating, U8& level) {
    if (Within(v, 1, 10)) {
      rating = v;
      level = RatingLevel5(v);
    } else {
      rating = back ? 6 : 1;
      level = back ? 3 : 1;
    }
  };
  levelled(value(8), r.ShortYardage, pr.ShortYardageScale5);
  levelled(value(9), r.Breakaway, pr.BreakawayScale5);
  if (Within(value(10), 0, 10)) {
    r.Audible = value(10);
    // The level is half the rating with halves rounded up: 7 gives Int(3.5 + 0.5) = 4, and 10
    // gives 5. A 0 is accepted here and stays 0, so this rating can be cleared.
    pr.AudibleScale5 = RatingLevel10(value(10));
  }
  if (Within(value(11), 0, 10)) {
    r.Pressure = value(11);
    pr.PressureScale5 = RatingLevel10(value(11));
  }
  if (Within(value(12), 0, 11)) x.Receiving = value(12);
}

void WriteStats(int page, Side& s, int p, const std::vector<std::string>& cells) {
  StatLine& st = s.StatLines[1][p];
  const auto& columns = StatColumns(page);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const StatColumn& c = columns[k];
    const double v = CellValue(cells[k]);
    // The limit is read from the record at this moment, after the columns to the left were
    // written. With 30 typed under Att and 20 under Comp, the attempts are stored first, so the 20
    // is tested against the new 30.
    const double high = c.UpTo ? static_cast<double>(c.UpTo.Get(st)) : c.High;
    if (Within(v, c.Low, high)) c.Of.Set(st, v);
  }
}

}  // namespace

EditRosterForm::EditRosterForm(RosterForm& roster) : w(roster.w), Roster(roster) {
  SSTab1 = TabStrip{};
  // The assignment goes through the Control base so that only the placement is set; the tab strip
  // and the grid keep their own members. The grid below is treated the same way.
  static_cast<Control&>(SSTab1) = EditorControl(120, 480, kDesignWidth - 240, 360);
  SSTab1.Captions.assign(kEditRosterTabCaptions.begin(), kEditRosterTabCaptions.end());
  static_cast<Control&>(EDITGrid) = EditorControl(120, 900, kDesignWidth - 240, kDesignHeight - 1800);
  EDITLABEL = EditorControl(120, 120, 3000, 300);
  EDITLABEL.FontBold = true;
  ROSTERLABEL = EditorControl(3300, 120, 4000, 300);
  ROSTERLABEL.FontBold = true;
  SAVECommand = EditorControl(kDesignWidth - 3600, kDesignHeight - 780, 1600, 420, "&Save Changes");
  CANCELCommand = EditorControl(kDesignWidth - 1850, kDesignHeight - 780, 1600, 420, "&Cancel");
  Text1.Visible = false;
}

int EditRosterForm::PageIndex() const {
  for (int k = 0; k < kEditRosterPages; ++k)
    if (EditRosterPage == kEditRosterKeywords[static_cast<std::size_t>(k)]) return k;
  // An unknown keyword counts as the General page, so callers can use the result as an array index
  // without a test.
  return 0;
}

// Row r of the edit grid stands for row r of the roster grid, and only the latter carries the slot
// number, as column 0 here shows the name. The two must keep the same row order while this window
// is open. Headings, rows past the end and slots outside 1..kPlayersPerTeam give 0, which callers
// skip.
int EditRosterForm::SlotOfRow(long row) const {
  const Table& grid = Roster.Grid.Cells;
  if (row < 1 || row >= grid.Rows() || grid.Cols() < 1) return 0;
  const double slot = Val(grid.Cell(row, 0));
  return slot >= 1 && slot <= kPlayersPerTeam ? static_cast<int>(slot) : 0;
}

void EditRosterForm::Form_Activate() {
  Visible = true;
  w.scratch.StatLineMode = 1;
  EDITLABEL.Caption = " Edit-" + EditRosterPage + " ";
  const int tab = Roster.ROSTERTAB.Tab;
  ROSTERLABEL.Caption = " " + std::string(tab >= 0 && tab < kRosterTabCount ? kRosterTabCaptions[static_cast<std::size_t>(tab)] : "") + " ";
  // The grid must be refilled before the tab is switched, because SSTab1_Click first writes the
  // grid to the records. Without this, text left from a cancelled showing, or from another team,
  // would be saved.
  DisplayGrid();
  const int page = PageIndex();
  if (SSTab1.Tab != page) SSTab1_Click(page);
}

void EditRosterForm::SSTab1_Click(int tab) {
  if (tab < 0 || tab >= kEditRosterPages) return;
  // Must run while EditRosterPage still names the old page, since SaveStats uses it to choose how
  // the cells are read. It also means that changing tabs puts the edits of the page being left
  // into the records.
  SaveStats();
  SSTab1.Tab = tab;
  EditRosterPage = kEditRosterKeywords[static_cast<std::size_t>(tab)];
  EDITLABEL.Caption = " Edit-" + EditRosterPage + " ";
  Text1.Visible = false;
  Text1MaxLength = tab == 0 ? 20 : 4;
  DisplayGrid();
}

void EditRosterForm::DisplayGrid() {
  const int page = PageIndex();
  // At least one row is kept, so the headings have a place even when the roster grid is empty.
  const long rows = std::max(1L, Roster.Grid.Cells.Rows());
  const long cols = kPageColumns[static_cast<std::size_t>(page)];
  EDITGrid.Reset(rows, cols);
  EDITGrid.ColWidth[0] = kFirstColumnWidth;
  for (long c = 1; c < cols; ++c)
    EDITGrid.ColWidth[static_cast<std::size_t>(c)] =
        page == 0 ? kGeneralWidths[static_cast<std::size_t>(c)] : kPageWidths[static_cast<std::size_t>(page)];
  for (long c = 1; c < cols; ++c) {
    const auto k = static_cast<std::size_t>(c);
    // The General and Ratings headings begin with an entry for column 0, while the statistics
    // tables begin at column 1, hence the k - 1.
    const char* header = page == 0 ? kGeneralHeaders[k] : page == 1 ? kRatingHeaders[k] : StatColumns(page)[k - 1].Header;
    EDITGrid.Cells.SetCell(0, c, header);
  }
  // Cells are filled from the records, not from what was typed, so a refused entry gives way to
  // the stored value here.
  const Side& s = w.sides[w.scratch.LoopSide];
  for (long r = 1; r < rows; ++r) {
    const int p = SlotOfRow(r);
    // A row without a valid slot stays blank but keeps its place, so the row numbers still match
    // the roster grid.
    if (p == 0) continue;
    EDITGrid.Cells.SetCell(r, 0, s.Players[p].ShortName.Raw());
    std::vector<std::string> cells;
    if (page == 0) {
      cells = GeneralCells(s, p);
    } else if (page == 1) {
      cells = RatingCells(s, p);
    } else {
      const StatLine& st = s.StatLines[1][p];
      for (const StatColumn& c : StatColumns(page)) cells.push_back(CellFigure(c.Of.Get(st), c.Rule));
    }
    for (std::size_t k = 0; k < cells.size(); ++k) EDITGrid.Cells.SetCell(r, static_cast<long>(k) + 1, cells[k]);
  }
}

void EditRosterForm::SaveStats() {
  const int page = PageIndex();
  Side& s = w.sides[w.scratch.LoopSide];
  const Table& cells = EDITGrid.Cells;
  for (long r = 1; r < cells.Rows(); ++r) {
    const int p = SlotOfRow(r);
    if (p == 0) continue;
    std::vector<std::string> row;
    for (long c = 1; c < cells.Cols(); ++c) row.push_back(cells.Cell(r, c));
    // The page writers index the row without checking its length; WriteGeneral, for one, reads
    // cells[14]. This test ensures that the row has the shape of the current page: 15 cells plus
    // the name column make the 16 of General.
    if (row.size() + 1 != static_cast<std::size_t>(kPageColumns[static_cast<std::size_t>(page)])) continue;
    if (page == 0)
      WriteGeneral(s, p, row);
    else if (page == 1)
      WriteRatings(s, p, row);
    else
      WriteStats(page, s, p, row);
    // Runs after the page's writer, whichever page it was, so it works on the figures just stored.
    FinishDefenseRatings(s, p);
  }
}

void EditRosterForm::PlaceEditor() {
  const long row = EDITGrid.Row, col = EDITGrid.Col;
  double left = EDITGrid.Left;
  // Adds up the columns to the left of the cell, the name column included. For column 2 of the
  // General page that is 1100 + 1600 = 2700, and the next line adds 2 * 15 + 135, so the box
  // starts 2865 from the grid's left edge.
  for (long c = 0; c < col && c < static_cast<long>(EDITGrid.ColWidth.size()); ++c)
    left += EDITGrid.ColWidth[static_cast<std::size_t>(c)];
  Text1.Left = left + static_cast<double>(col) * 15 + 135;
  Text1.Top = Round(1.1 * (static_cast<double>(row) * kRowHeight) + EDITGrid.Top) + (row < 16 ? 75 : 0);
  Text1.Width = col >= 0 && col < static_cast<long>(EDITGrid.ColWidth.size()) ? EDITGrid.ColWidth[static_cast<std::size_t>(col)] : 0;
  Text1.Height = kRowHeight;
  Text1.Caption = Trim(EDITGrid.Cells.Cell(row, col));
}

void EditRosterForm::EDITGrid_Click(long row, long col) {
  // Headings and the name column cannot be edited. Row and Col must be set before PlaceEditor,
  // which takes the cell from them.
  if (row < 1 || row >= EDITGrid.Cells.Rows() || col < 1 || col >= EDITGrid.Cells.Cols()) return;
  EDITGrid.Row = row;
  EDITGrid.Col = col;
  Text1.Visible = true;
  PlaceEditor();
  Text1MaxLength = EditRosterPage == "GENERAL" ? 20 : 4;
}

void EditRosterForm::Text1_Change(const std::string& text) {
  // The cut to Text1MaxLength comes first, so the box and the cell hold the same text, apart from
  // outer spaces, which the cell drops. Each change reaches the cell at once, and the records see
  // it only when SaveStats runs.
  std::string typed = text.substr(0, static_cast<std::size_t>(Text1MaxLength));
  Text1.Caption = typed;
  if (EDITGrid.Row >= 1 && EDITGrid.Row < EDITGrid.Cells.Rows() && EDITGrid.Col >= 1 &&
      EDITGrid.Col < EDITGrid.Cells.Cols())
    EDITGrid.Cells.SetCell(EDITGrid.Row, EDITGrid.Col, Trim(typed));
}

void EditRosterForm::Text1_Enter() {
  if (!Text1.Visible) return;
  const long lastCol = EDITGrid.Cells.Cols() - 1;
  const long lastRow = EDITGrid.Cells.Rows() - 1;
  // Moves right, then to column 1 of the next row. From the last cell of the grid it goes back to
  // column 1 of the same row, as there is no row below.
  if (EDITGrid.Col < lastCol) {
    ++EDITGrid.Col;
  } else {
    EDITGrid.Col = 1;
    if (EDITGrid.Row < lastRow) ++EDITGrid.Row;
  }
  PlaceEditor();
}

void EditRosterForm::SAVECommand_Click() {
  // Writes only the page in view; the others were written when their tabs were left. The changes
  // go to the side in memory.
  SaveStats();
  Text1.Caption.clear();
  Text1.Visible = false;
  Visible = false;
}

// Does not call SaveStats, so what was typed since the last tab change never reaches the records.
// The grid still holds that text until Form_Activate fills it again.
void EditRosterForm::CANCELCommand_Click() {
  Text1.Caption.clear();
  Text1.Visible = false;
  Visible = false;
}

}  // namespace tf
