/*
 * Brings outside statistics into the league in three ways: play counts and salaries are matched to
 * players already on the teams, and a conversion file builds whole new teams. Each tool reads and
 * checks its entire file first, so a refused line returns a message with the league untouched.
 * After that the changes run as one journaled update over the teams, with side 1 as the
 * conversion's work area. The conversion is driven by one table of columns, used once to check a
 * line and again to store it.
 */
#include "workbench/OutsideStats.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "leaguetools/TeamLoop.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/StrictCsv.h"

namespace tf {

namespace {

constexpr std::size_t kOutsideFieldLength = 64;


// "Last,First" padded with blanks and cut to 20 characters, as a name field is stored.
std::string NameKey(const std::string& last, const std::string& first) {
  // The imports compare this key with the raw stored name for exact equality, so the padding
  // matters: "Smith" and "Al" give "Smith,Al" and 12 blanks. Longer names that agree in their
  // first 20 characters share a key.
  std::string key = last + "," + first;
  key.resize(20, ' ');
  return key;
}

// A rounded whole number of a field within lo..hi, or the refusal of the field.
std::optional<long> RoundedField(const std::string& fileName, const CsvRow& row, std::size_t oneBased, long lo,
                                 long hi, std::string& refusal) {
  const std::optional<double> v = OutsideNumber(CsvField(row, oneBased));
  // Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4. The
  // cast is within range because OutsideNumber refuses magnitudes above a billion.
  const long whole = v ? static_cast<long>(std::nearbyint(*v)) : 0;
  if (!v || whole < lo || whole > hi) {
    // FieldError counts fields from 0, CsvField from 1.
    refusal = FieldError(fileName, row, oneBased - 1,
                         v ? "is out of its field's range" : "is not a number");
    return std::nullopt;
  }
  return whole;
}

std::string TeamAbbreviation(const std::string& raw) {
  // Case and outer blanks are dropped before the comparison, so " nyj " becomes "NYA". A code not
  // listed here passes through in upper case and must already equal the league's own.
  const std::string t = UpperAscii(Trim(raw));
  if (t == "NYJ") return "NYA";
  if (t == "NYG") return "NYN";
  if (t == "LAC") return "LAA";
  if (t == "LAR") return "LAN";
  return t;
}


// ---- The new-season conversion ---------------------------------------------------------------

enum class Size { Byte, Word };
// One column of the conversion file: where it stands, the range its target can hold, and the
// assignment that stores it. CheckConversionLine uses the first two, ConvertPlayer the first and
// last.
struct StatField {
  int Field;  // 1-based
  Size Type;
  void (*Store)(PlayerRecord& p, StatLine& l, long v);
};

// The lambda captures nothing, so it converts to the plain function pointer in Store. Each
// expression uses just one of p and l; the void casts keep the other from raising an
// unused-parameter warning.
#define TF_STAT(n, type, expr) {n, Size::type, [](PlayerRecord& p, StatLine& l, long v) { (void)p; (void)l; expr = v; }}

const std::vector<StatField>& ConversionFields() {
  // Covers columns 6 to 60, once each; columns 1 to 5 are handled by name in CheckConversionLine.
  // A column's size must agree with the record field it is stored in, since the range check relies
  // on it.
  static const std::vector<StatField> fields{
      TF_STAT(6, Byte, l.Games), TF_STAT(7, Byte, p.RealGamesStarted), TF_STAT(8, Byte, l.Fumbles),
      TF_STAT(9, Byte, l.ForcedFumbles), TF_STAT(10, Byte, l.FumblesRecovered), TF_STAT(11, Byte, l.FumbleTouchdowns),
      TF_STAT(12, Word, l.RushAttempts), TF_STAT(13, Word, l.RushYards), TF_STAT(14, Byte, l.RushTouchdowns),
      TF_STAT(15, Word, l.RushLong), TF_STAT(16, Byte, l.Receptions), TF_STAT(17, Byte, l.Drops),
      TF_STAT(18, Word, l.ReceivingYards), TF_STAT(19, Word, l.YardsAfterCatch), TF_STAT(20, Word, l.ReceivingLong),
      TF_STAT(21, Byte, l.ReceivingTouchdowns), TF_STAT(22, Word, l.PassAttempts), TF_STAT(23, Word, l.Completions),
      TF_STAT(24, Byte, l.InterceptionsThrown), TF_STAT(25, Word, l.PassingYards), TF_STAT(26, Word, l.PassLong),
      TF_STAT(27, Byte, l.PassingTouchdowns), TF_STAT(28, Byte, l.TimesSacked), TF_STAT(29, Byte, l.Tackles),
      TF_STAT(30, Byte, l.Stuffs), TF_STAT(31, Byte, l.Sacks), TF_STAT(32, Byte, l.PassesDefensed),
      TF_STAT(33, Byte, l.Interceptions), TF_STAT(34, Word, l.InterceptionYards), TF_STAT(35, Word, l.InterceptionLong),
      TF_STAT(36, Byte, l.InterceptionTouchdowns), TF_STAT(37, Byte, l.KickReturns),
      TF_STAT(38, Word, l.KickReturnYardage), TF_STAT(39, Word, l.KickReturnLong),
      TF_STAT(40, Byte, l.KickReturnTouchdowns), TF_STAT(41, Word, l.PuntReturns), TF_STAT(42, Word, l.PuntReturnYards),
      TF_STAT(43, Byte, l.FairCatches), TF_STAT(44, Byte, l.PuntReturnTouchdowns),
      TF_STAT(45, Byte, l.ExtraPointsAttempted), TF_STAT(46, Byte, l.ExtraPointsMade),
      TF_STAT(47, Byte, l.FieldGoalsAttempted), TF_STAT(48, Byte, l.FieldGoalsMade), TF_STAT(49, Byte, l.Punts),
      TF_STAT(50, Word, l.PuntLong), TF_STAT(51, Byte, l.PuntsBlocked), TF_STAT(52, Byte, l.PuntTouchbacks),
      TF_STAT(53, Byte, l.PuntsInside20), TF_STAT(54, Byte, l.PuntsReturned),
      TF_STAT(55, Word, l.PuntReturnYardsAllowed), TF_STAT(56, Word, l.PuntYardage),
      TF_STAT(57, Word, l.PuntReturnLong), TF_STAT(58, Byte, p.Age), TF_STAT(59, Byte, p.UniformNumber),
      TF_STAT(60, Byte, l.FieldGoalLong),
  };
  return fields;
}

#undef TF_STAT

// One player line of the conversion file, checked.
struct ConvertedLine {
  std::string Team, Last, First, Position;
  // One entry more than there are fields, so a column number indexes it directly; entries of
  // columns outside the table stay 0.
  std::array<long, kConversionFields + 1> Value{};  // by field number
};

// The statistics are whole numbers rounded down; the age and uniform number are rounded.
std::optional<std::string> CheckConversionLine(const CsvRow& row, ConvertedLine& line) {
  line.Team = Trim(CsvField(row, 2));
  // The names are kept as they stand in the file, while team and position are trimmed.
  line.Last = CsvField(row, 3);
  line.First = CsvField(row, 4);
  line.Position = Trim(CsvField(row, 5));
  // Column 1 must read as a number, but its value is not kept.
  const std::optional<double> number = OutsideNumber(CsvField(row, 1));
  if (!number) return FieldError(kConversionFileName, row, 0, "is not a number");
  for (const StatField& f : ConversionFields()) {
    const std::optional<double> v = OutsideNumber(CsvField(row, static_cast<std::size_t>(f.Field)));
    if (!v) return FieldError(kConversionFileName, row, static_cast<std::size_t>(f.Field) - 1, "is not a number");
    // A statistic of 12.7 becomes 12, an age of 27.6 becomes 28.
    const long whole = static_cast<long>(f.Field == 58 || f.Field == 59 ? std::nearbyint(*v) : Int(*v));
    // A byte column takes 0 to 255 and a word column -32768 to 32767, so yardage may be negative
    // but a count may not.
    const bool fits = f.Type == Size::Byte ? whole >= 0 && whole <= 255 : whole >= -32768 && whole <= 32767;
    if (!fits) return FieldError(kConversionFileName, row, static_cast<std::size_t>(f.Field) - 1, "is out of its field's range");
    line.Value[static_cast<std::size_t>(f.Field)] = whole;
  }
  return std::nullopt;
}

// Ratings from the share of games started.
long StartsLevel(long games, long starts) {
  // Maps the share onto 0 to 6 when starts do not exceed games: 8 of 16 gives Int(3.5) = 3, 16 of
  // 16 gives 6. No games counts as a share of 0, which avoids a division by zero.
  return static_cast<long>(Int(0.5 + 6.0 * (games == 0 ? 0.0 : static_cast<double>(starts) / static_cast<double>(games))));
}

// A new player in the slot: the records a player of the team built before left there are
// blanked first, so nothing of him carries over.
void ConvertPlayer(Side& side, int slot, const ConvertedLine& c) {
  SetSlotBlock(side, slot, PlayerBlock{});
  PlayerRecord& p = side.Players[slot];
  StatLine& l = side.StatLines[1][slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  PlayerUsageRecord& u = side.PlayerUsage[slot];
  PlayerRatingsRecord& r = side.PlayerRatings[slot];
  const auto v = [&c](int field) { return c.Value[static_cast<std::size_t>(field)]; };

  p.OffPosition = "";
  p.DefPosition = "";
  p.StPosition = "";
  const std::string& code = c.Position;
  // The file's code goes into one of three position fields, with FB, NT and LB rewritten on the
  // way. A code not named in this chain lands unchanged in the special-teams position.
  if (code == "FB") p.OffPosition = "RB";
  else if (IsAnyOf(code, {"QB", "RB", "TE", "WR", "C", "G", "T"})) p.OffPosition = code;
  else if (code == "NT") p.DefPosition = "DT";
  else if (IsAnyOf(code, {"DT", "DE", "CB", "DB", "S"})) p.DefPosition = code;
  else if (code == "LB") p.DefPosition = "OLB";
  else p.StPosition = code;
  const long kickReturns = v(37);
  const long puntReturns = v(41);
  // Order matters: a returner's code replaces whatever special-teams position was set above, and
  // RET must come last to win over both single codes.
  if (puntReturns > 0) p.StPosition = "PR";
  if (kickReturns > 0) p.StPosition = "KR";
  if (puntReturns > 0 && kickReturns > 0) p.StPosition = "RET";
  // Tested after the return codes, so a kicker with a return on his line does not get the
  // distance.
  if (p.StPosition.Get() == "K") p.KickoffDistance = 65;

  const long games = v(6);
  const long starts = v(7);
  const std::string off = RTrim(p.OffPosition.Get());
  if (IsAnyOf(off, {"C", "G", "T"})) {
    long level = StartsLevel(games, starts);
    // Fewer than 8 starts cannot earn the top level: 5 starts in 5 games compute to 6 and are held
    // at 5. The floor of 3 covers linemen who rarely started, as 6 of 16 computes to 2.
    if (starts < 8 && level > 5) level = 5;
    if (level < 3) level = 3;
    p.BasePassBlock = level;
    p.BaseRunBlock = level;
  }
  u.RunningStyleMarker = 0;
  u.FactorMarker = 0;
  u.FirstGame = 1;
  u.LastGame = 99;
  x.RunBlock = 0;
  x.PassBlock = 0;
  x.RunDefense = 0;
  x.PassRush = 0;
  x.PassDefense = 0;
  x.TotalDefense = 0;
  x.RatingsMarker = 32033;
  p.InjuryStatus = 0;
  p.PlayerOption1 = 3;
  p.PlayerOption2 = 3;
  p.PlayerOption3 = 3;

  // This level feeds the defensive ratings below. It begins with the same share and cap as the
  // blocking level, then more than 10 starts set it to 6: 12 of 16 computes to 5 and ends at 6.
  // With more than 7 games, a share of at least 0.9 sets 6 and one of at most 0.1 sets 4.
  long level = StartsLevel(games, starts);
  if (starts < 8 && level > 5) level = 5;
  if (starts > 10) level = 6;
  if (games > 7) {
    const double share = static_cast<double>(starts) / static_cast<double>(games);
    if (share >= 0.9) level = 6;
    if (share <= 0.1) level = 4;
  }
  level = std::max(level, 3L);
  const long tackles = v(29);
  const long sacks = v(31);
  // Sacks and tackles can raise the level but not lower it: a level of 3 with 8 sacks becomes 5,
  // and 100 tackles make it 6.
  for (const auto& [above, atLeast] : {std::pair{sacks > 4, 4L}, std::pair{sacks > 7, 5L}, std::pair{tackles > 49, 4L},
                                       std::pair{tackles > 74, 5L}, std::pair{tackles > 99, 6L}})
    if (above && level < atLeast) level = atLeast;
  const double L = static_cast<double>(level);
  long passRush = static_cast<long>(Int(2.0 / 7.0 * L + 0.5));
  if (sacks > 0 && passRush == 0) passRush = 1;
  const std::string def = Trim(p.DefPosition.Get());
  // Position decides how the level is split. At level 6 a lineman gets run defense Int(4.79) = 4,
  // a linebacker the same 4 plus pass defense Int(2.21) = 2, and a defensive back the full 6 in
  // pass defense.
  if (IsAnyOf(def, {"DT", "DL", "DE"})) {
    x.RunDefense = std::max(static_cast<long>(Int(5.0 / 7.0 * L + 0.5)), 3L);
    passRush = std::max(passRush, 1L);
  } else if (IsAnyOf(def, {"LB", "OLB", "ILB"})) {
    x.RunDefense = std::max(static_cast<long>(Int(5.0 / 7.0 * L + 0.5)), 2L);
    x.PassDefense = std::max(static_cast<long>(Int(2.0 / 7.0 * L + 0.5)), 1L);
  } else if (IsAnyOf(def, {"S", "CB", "DB"})) {
    x.PassDefense = std::max(level, 3L);
  }
  // Stored for every position, offense included; the other defensive ratings stay 0 unless a
  // branch above set them.
  x.PassRush = passRush;
  const std::string offTrim = Trim(p.OffPosition.Get());
  // Blocking here depends on position alone, not on starts; a quarterback or wide receiver keeps
  // the zeros set earlier.
  if (IsAnyOf(offTrim, {"RB", "FB"})) {
    x.RunBlock = 1;
    x.PassBlock = 1;
  } else if (IsAnyOf(offTrim, {"TE", "HB"})) {
    x.RunBlock = 4;
    x.PassBlock = 2;
  } else if (IsAnyOf(offTrim, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"})) {
    x.RunBlock = 3;
    x.PassBlock = 3;
  }

  p.ShortName = c.Last;
  p.FullName = c.Last + "," + c.First;
  p.PlayerTeam = side.SideTeamNumber;
  p.RealGamesStarted = starts;
  // The year is stored as an offset from 1850, taken from the team header, so the caller must set
  // the header's season before converting players.
  l.SeasonYearCode = side.SideTeamHeader.SeasonYear - 1850;
  // Runs the table a second time, now to store the values that CheckConversionLine has already
  // fitted to their fields.
  for (const StatField& f : ConversionFields()) f.Store(p, l, v(f.Field));

  for (U8* depth : {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE, &r.DepthG, &r.DepthC, &r.DepthT,
                    &r.DepthDE, &r.DepthDT, &r.DepthILB, &r.DepthOLB, &r.DepthCB, &r.DepthS})
    *depth = 0;
  x.OriginalTeam = side.SideTeamHeader.Abbreviation.Raw();
  x.UsageBaselineMarker = 123;
  // Lineup slots are held both in the player's own record and in the side's tables by player; both
  // are cleared together so that they agree.
  for (int f = 1; f <= 12; ++f) {
    x.OffenseSlots[f] = 0;
    side.OffenseSlotByPlayer[f][slot] = 0;
  }
  for (int f = 1; f <= 15; ++f) {
    x.DefenseSlots[f] = 0;
    side.DefenseSlotByPlayer[f][slot] = 0;
  }
}

}  // namespace

ImportOutcome ImportOutsidePlayData(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const CsvRead read = ReadStrictCsvFile(*folders.FileIn(WorkbenchFolder::OutsideStats, kOutsidePlayFileName),
                                         {.Fields = kOutsidePlayFields, .HeaderLines = 1, .MaxFieldLength = kOutsideFieldLength});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  struct PlayLine {
    std::string Name, Team;
    long Off = 0, Def = 0, Penalties = 0;
  };
  std::vector<PlayLine> lines;
  for (const CsvRow& row : read.Rows) {
    PlayLine l{NameKey(CsvField(row, 18), CsvField(row, 17)), TeamAbbreviation(CsvField(row, 45))};
    // Each later column is read only if the one before was good, so the message keeps the first
    // refusal and testing the last result covers all three.
    const auto off = RoundedField(kOutsidePlayFileName, row, 63, -32768, 32767, out.Message);
    const auto def = off ? RoundedField(kOutsidePlayFileName, row, 64, -32768, 32767, out.Message) : std::nullopt;
    const auto pen = def ? RoundedField(kOutsidePlayFileName, row, 131, 0, 255, out.Message) : std::nullopt;
    if (!pen) return out;
    l.Off = *off;
    l.Def = *def;
    l.Penalties = *pen;
    lines.push_back(std::move(l));
  }
  ForEachTeamJournaled(w, [&](Side& side) {
    const std::string team = UpperAscii(Trim(side.SideTeamHeader.Abbreviation.Raw()));
    for (int s = 1; s <= kPlayersPerTeam; ++s) {
      // A slot belongs to the team only when its team number matches; other slots are left alone.
      if (side.Players[s].PlayerTeam != side.SideTeamNumber) continue;
      PlayerUsageRecord& u = side.PlayerUsage[s];
      // Cleared before the search, so a player with no line in the file ends with zero plays and
      // penalties rather than his former counts.
      u.RealOffensivePlays = 0;
      u.RealDefensivePlays = 0;
      u.RealPenalties = 0;
      u.FirstGame = 1;
      u.LastGame = 99;
      const std::string name = side.Players[s].FullName.Raw();
      for (const PlayLine& l : lines) {
        // Name and team must both match, so a player listed with two clubs gets the line of the
        // club he is on here. The first matching line wins.
        if (l.Name != name || l.Team != team) continue;
        u.ValueMarker = 99;
        u.RealOffensivePlays = l.Off;
        u.RealDefensivePlays = l.Def;
        u.RealPenalties = l.Penalties;
        break;
      }
    }
  });
  out.Imported = true;
  out.Message = "Done!";
  return out;
}

ImportOutcome ImportOutsideSalaries(World& w, const WorkbenchFolders& folders) {
  ImportOutcome out;
  const CsvRead read =
      ReadStrictCsvFile(*folders.FileIn(WorkbenchFolder::OutsideStats, kOutsideSalaryFileName),
                        {.Fields = kOutsideSalaryFields, .HeaderLines = 1, .MaxFieldLength = kOutsideFieldLength});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  std::vector<std::pair<std::string, long>> salaries;
  for (const CsvRow& row : read.Rows) {
    // The effective limit is a billion either way, set by OutsideNumber, which lies inside these
    // bounds.
    const auto salary = RoundedField(kOutsideSalaryFileName, row, 31, -2147483647L, 2147483647L, out.Message);
    if (!salary) return out;
    salaries.emplace_back(NameKey(CsvField(row, 20), CsvField(row, 19)), *salary);
  }
  ForEachTeamJournaled(w, [&](Side& side) {
    for (int s = 1; s <= kPlayersPerTeam; ++s) {
      if (side.Players[s].PlayerTeam != side.SideTeamNumber) continue;
      const std::string name = side.Players[s].FullName.Raw();
      for (const auto& [key, salary] : salaries) {
        // Matched by name alone, with no team: namesakes all receive the first salary listed under
        // that name. A player not in the file keeps his present value.
        if (key != name) continue;
        side.PlayerUsage[s].PlayerValue = salary;
        break;
      }
    }
  });
  out.Imported = true;
  out.Message = "Done!";
  return out;
}

ImportOutcome ConvertOutsideSeason(World& w, const std::function<void(const std::string&)>& tell) {
  ImportOutcome out;
  const CsvRead read =
      ReadStrictCsvFile(InLeagueFolder(w, kConversionFileName),
                        {.Fields = kConversionFields, .HeaderLines = 0, .MaxFieldLength = kOutsideFieldLength});
  if (!read.Ok) {
    out.Message = read.Error;
    return out;
  }
  std::vector<ConvertedLine> lines;
  std::string key = "NONE";
  // Starts at 1 because the first team of the file becomes number 2, which leaves room for
  // kMaxTeams - 1 teams.
  int teams = 1;
  for (const CsvRow& row : read.Rows) {
    ConvertedLine line;
    if (auto refused = CheckConversionLine(row, line)) {
      out.Message = *refused;
      return out;
    }
    // A team is counted at each change of code, not by distinct code, so its lines must stand
    // together: A, A, B, A makes three teams. The update below splits the lines the same way,
    // which keeps its team number within the limit checked here.
    if (line.Team != key) {
      key = line.Team;
      if (++teams > kMaxTeams) {
        out.Message = std::string(kConversionFileName) + " line " + std::to_string(row.Line) + ": more than " +
                      std::to_string(kMaxTeams - 1) + " teams";
        return out;
      }
    }
    lines.push_back(std::move(line));
  }
  JournaledLeagueUpdate(w, [&] {
    Side& side = w.sides[1];
    w.scratch.LoopSide = 1;
    int team = 1;
    int slot = 0;
    std::string current = "NONE";
    // Saves the team now held in side 1 under the current number, with black and white as its
    // colors. It reads `team` when called, so it must run before that number moves on.
    const auto finishTeam = [&] {
      TeamMiscRecord& misc = w.league.TeamMisc[team];
      misc.HomeForeColor = 0;
      misc.HomeBackColor = 0xFFFFFF;
      misc.RoadForeColor = 0xFFFFFF;
      misc.RoadBackColor = 0;
      w.scratch.TeamNumber = team;
      side.SideTeamNumber = team;
      SaveTeam(w);
    };
    for (const ConvertedLine& line : lines) {
      if (line.Team != current) {
        // The first team takes slot 2; slot 1 keeps what the league holds there.
        if (current != "NONE") finishTeam();
        // Releases every slot of the former team, so slots the new team does not fill are not
        // counted as its players.
        for (int s = 1; s <= kPlayersPerTeam; ++s) side.Players[s].PlayerTeam = 0;
        ++team;
        current = line.Team;
        w.league.CityNames[team] = line.Team;
        side.SideTeamNumber = team;
        side.SideTeamHeader.City = line.Team;
        // The city keeps the whole code, the abbreviation its first three characters.
        side.SideTeamHeader.Abbreviation = line.Team.substr(0, 3);
        side.SideTeamHeader.SeasonYear = kConversionSeason;
        slot = 0;
      }
      // Players beyond the roster size are reported by name through `tell` and left out; the
      // conversion goes on.
      if (++slot > kPlayersPerTeam) {
        tell("Missing:" + line.Team + " - " + line.First + " " + line.Last);
        continue;
      }
      ConvertPlayer(side, slot, line);
    }
    // A file without lines changes nothing here, and the tool still reports success.
    if (current == "NONE") return;
    w.game.GameInProgress = "N";
    EraseSideLineups(w);
    // The last team has no following line to trigger its save, so it is saved here.
    finishTeam();
    // City names were gathered in memory team by team; writing them inside the journal commits
    // them together with the teams.
    SaveCityNames(w);
  });
  // Reads the league again after the commit, so the tables in memory match the new files.
  LoadLeague(w);
  out.Imported = true;
  out.Message = "Done! Check the receiver, short yardage, breakaway, pressure and audible ratings.";
  return out;
}

}  // namespace tf
