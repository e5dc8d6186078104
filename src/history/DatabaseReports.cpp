// The player database's report builder: the table emptied and refilled from the league-wide
// player table through the window's filters, the common columns around the report's own, the
// widths, the default sort and the count.

#include <algorithm>
#include <cmath>
#include <map>

#include "game/loading/LoadLeague.h"
#include "history/DatabaseForm.h"
#include "history/DatabaseLayouts.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// What a kind needs of a player: its row rule, its minimum figure and its qualifying level.
struct KindRule {
  // Passes calls this with the figures of the chosen statistics line and the player's extra
  // record; an empty function tests false there, so the row rule is skipped.
  std::function<bool(const Figures&, const PlayerExtraRecord&)> Row;      // empty: everybody
  // Compared with the number read from the minimum list's entry. Passes also looks at Qualifies
  // only when this one is set, so a kind with a qualifying level needs a minimum too.
  std::function<double(const Figures&, const PlayerExtraRecord&)> Minimum;  // empty: no minimum
  // Used for the "Qualifiers" entry alone. Where it is empty but Minimum is set, as for
  // interceptions, choosing "Qualifiers" drops nobody.
  std::function<bool(const Figures&, double games, int season)> Qualifies;  // empty: everybody
  // Must equal a heading of the grid once that is trimmed and put in capitals, or the sort falls
  // back to column 0.
  std::string SortKey;                                                     // empty: column 0
};

// Looked up by the report's name in capitals. A kind without an entry is not an error: its report
// gets no row rule and no minimum, and sorts on column 0.
const std::map<std::string, KindRule>& KindRules() {
  using F = const Figures&;
  using X = const PlayerExtraRecord&;
  const auto rushAtt = [](F f, X) { return static_cast<double>(f.RushAtt); };
  const auto rec = [](F f, X) { return static_cast<double>(f.Rec); };
  const auto passAtt = [](F f, X) { return static_cast<double>(f.PassAtt); };
  // The level grows with the games played: 16 games ask for 100 attempts, 14 games for 87.5, so
  // 88.
  const auto rushQ = [](F f, double g, int) { return f.RushAtt >= 6.25 * g; };
  // 16 games ask for 30 catches.
  const auto recQ = [](F f, double g, int) { return f.Rec >= 1.875 * g; };
  // The attempts asked per game depend on the season: 14 games in 1975 need 140, 14 games in 1977
  // need 168, 16 games in 1978 need 224.
  const auto passQ = [](F f, double g, int season) {
    const double factor = season <= 1975 ? 10 : season <= 1977 ? 12 : 14;
    return f.PassAtt >= factor * g;
  };
  // Built on the first call and kept, so the pointers and references callers take into it stay
  // valid. Each entry gives row rule, minimum, qualifying level and sort key in that order. The
  // row rule and the minimum may count different things: a kicker with extra points but no field
  // goal tries has a row, yet any minimum above 0 drops him.
  static const std::map<std::string, KindRule> rules = {
      {"RUSHING", {[](F f, X) { return f.RushAtt != 0 && f.RushAtt <= 999; }, rushAtt, rushQ, "YDS"}},
      {"EXPANDED RUSHING", {{}, rushAtt, rushQ, "YDS"}},
      {"RECEIVING", {[](F f, X) { return f.Rec >= 1; }, rec, recQ, "REC"}},
      {"EXPANDED RECEIVING", {{}, rec, recQ, "REC"}},
      {"PASSING", {[](F f, X) { return f.PassAtt != 0; }, passAtt, passQ, "RATE"}},
      {"EXPANDED PASSING", {{}, passAtt, passQ, "RATE"}},
      {"RUSHING AND RECEIVING", {[](F f, X) { return f.RushAtt + f.Rec != 0; }, {}, {}, ""}},
      {"KICK RETURNS",
       {[](F f, X) { return f.KR >= 1; }, [](F f, X) { return double(f.KR); },
        [](F f, double g, int) { return f.KR >= 1.25 * g; }, "AVG"}},
      {"PUNT RETURNS",
       {[](F f, X) { return f.PR != 0; }, [](F f, X) { return double(f.PR); },
        [](F f, double g, int) { return f.PR >= 1.25 * g; }, "AVG"}},
      {"KICKING",
       {[](F f, X) { return f.FGA + f.XPA != 0; }, [](F f, X) { return double(f.FGA); },
        [](F f, double g, int) { return f.FGA >= g; }, "FG%"}},
      {"PUNTING",
       {[](F f, X) { return f.Punts >= 1; }, [](F f, X) { return double(f.Punts); },
        [](F f, double g, int) { return f.Punts >= g; }, "AVG"}},
      {"INTERCEPTIONS", {[](F f, X) { return f.Ints >= 1; }, [](F f, X) { return double(f.Ints); }, {}, "INT"}},
      {"SACKS", {[](F f, X) { return f.Sacks >= 1; }, {}, {}, "SK"}},
      {"TACKLES", {[](F f, X) { return f.Tackles >= 1; }, {}, {}, "TKL"}},
      {"DEFENSIVE STATISTICS",
       {[](F f, X) { return f.Ints + f.Tackles + f.Sacks + f.Stuffs + f.Deflections + f.Hurries != 0; }, {}, {}, "TKL"}},
      {"EXPANDED DEFENSE", {{}, {}, {}, "TKL"}},
      {"SCORING",
       {[](F f, X) {
          return f.FGM != 0 || f.XPM != 0 || f.TwoPoint != 0 || f.Safeties != 0 || f.RushTD != 0 || f.RecTD != 0 ||
                 f.IntTD != 0 || f.FumbleTD != 0 || f.KRTD != 0 || f.PRTD != 0;
        },
        [](F f, X) { return double(f.FilterPoints()); }, {}, "PTS"}},
      {"DEFENSIVE RATING",
       {[](F, X x) { return x.RunDefense + x.PassRush + x.PassDefense != 0; }, [](F, X x) { return double(x.TotalDefense); },
        {}, "TOT"}},
      {"BLOCKING RATING",
       {[](F, X x) { return x.RunBlock + x.PassBlock != 0; }, [](F, X x) { return (x.RunBlock + x.PassBlock) / 2.0; }, {},
        "TOT"}},
      {"SKILL RATINGS", {{}, {}, {}, ""}},
      {"ROSTER INFO", {{}, {}, {}, "ROSTER INFO"}},
      {"BLOCKING STATISTICS", {{}, {}, {}, "HOLES"}},
      {"PENALTIES", {{}, {}, {}, "PEN"}},
  };
  return rules;
}

bool OneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

// Whether the position list's entry keeps a player.
bool PositionKeeps(const std::string& entry, const PlayerRecord& p, const PlayerUsageRecord& usage) {
  const std::string off = p.OffPosition.Get(), def = p.DefPosition.Get(), spe = p.StPosition.Get();
  // A player without any position code passes every entry, even those that test a flag or the
  // special teams level.
  if (off.empty() && def.empty() && spe.empty()) return true;
  // Combined codes count for both of their positions, so "QB-RB" is found under QB and under RB.
  // The codes are compared whole, so a new combination has to be added to each list it belongs to.
  if (entry == "QB") return OneOf(off, {"QB", "QB-RB", "QB-WR"});
  if (entry == "RB") return OneOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
  if (entry == "HB") return off == "HB";
  if (entry == "WR") return OneOf(off, {"WR", "RB-WR", "QB-WR", "TE-WR"});
  if (entry == "TE") return OneOf(off, {"TE", "TE-WR", "HB"});
  if (entry == "C") return OneOf(off, {"C", "C-G", "C-T", "OL"});
  if (entry == "G") return OneOf(off, {"G", "C-G", "G-T", "OL"});
  if (entry == "T") return OneOf(off, {"T", "G-T", "C-T", "OL"});
  // A plain "QB" is left out here, while "QB-WR" and "QB-RB" are kept.
  if (entry == "SKILL PLAYERS") return OneOf(off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB", "HB"});
  if (entry == "OFFENSIVE LINEMEN") return OneOf(off, {"G", "T", "C", "G-T", "C-G", "C-T", "OL"});
  if (entry == "DEFENSIVE PLAYERS") return !def.empty();
  if (entry == "DEFENSIVE LINEMEN") return OneOf(def, {"DE", "DL", "DT", "DE-LB"});
  if (entry == "LINEBACKERS") return OneOf(def, {"LB", "ILB", "OLB", "DE-LB", "LB-S"});
  if (entry == "DEFENSIVE BACKS") return OneOf(def, {"CB", "S", "DB", "LB-S"});
  if (entry == "DT") return OneOf(def, {"DT", "DL"});
  if (entry == "DE") return OneOf(def, {"DE", "DL", "DE-LB"});
  if (entry == "OLB") return OneOf(def, {"OLB", "LB", "DE-LB"});
  if (entry == "ILB") return OneOf(def, {"ILB", "LB"});
  if (entry == "CB") return OneOf(def, {"CB", "DB"});
  if (entry == "S") return OneOf(def, {"S", "DB", "LB-S"});
  if (entry == "K") return OneOf(spe, {"K", "K-P"});
  if (entry == "P") return OneOf(spe, {"P", "K-P"});
  if (entry == "KR") return OneOf(spe, {"KR", "RET"});
  if (entry == "PR") return OneOf(spe, {"PR", "RET"});
  // These two entries and the next go by the player's abilities, not by his position codes.
  if (entry == "LONG SNAPPERS") return p.CanLongSnap == 1;
  if (entry == "HOLDERS") return p.CanHold == 1;
  if (entry == "SPECIAL TEAMS") return usage.SpecialTeamsLevel != 0;
  // An entry not named above filters nothing.
  return true;
}

// Widths are in twips, before DisplayGrid scales them to the grid. The heading is trimmed and put
// in capitals first, so " Contract" finds 900; a heading not listed gets 590.
double ColumnTwips(const std::string& heading) {
  const std::string h = UCase(Trim(heading));
  if (h == "CONTRACT") return 900;
  if (h == "SPE") return 800;
  if (h == "ROUTE") return 750;
  if (OneOf(h, {"FF", "MT", "SK", "STF", "TKL", "BLZ"})) return 500;
  if (h == "LONG") return 530;
  if (h == "TD") return 465;
  if (OneOf(h, {"WORK", "DBL", "DUR", "PEN", "KEY", "RATE", "SHO", "BRK"})) return 530;
  return 590;
}

}  // namespace

// Decides whether league player n gets a row. Each filter can only reject, and nothing is changed
// on the way, so a player must pass all of them. Mode 1 reads the real-life line and any other
// value the replayed one; DisplayGrid has already limited it to 1 or 2.
bool DatabaseForm::Passes(long n, const std::string& kind, int mode) {
  World& w = w_;
  const DatabaseEntry& e = tables_.Player(n);
  const PlayerBlock& b = e.Block;
  const Figures f = FiguresOf(mode == 1 ? b.Line1 : b.Line2);
  const auto ruleAt = KindRules().find(kind);
  // Null for a kind without an entry, which is why each use below tests it first.
  const KindRule* rule = ruleAt == KindRules().end() ? nullptr : &ruleAt->second;
  // 4. The report's row rule.
  if (rule != nullptr && rule->Row && !rule->Row(f, b.Extra)) return false;
  // 5. Ratings from real life are hidden.
  if (w.league.LeagueRules.HideRealStats != 0 &&
      (kind == "SKILL RATINGS" || kind == "BLOCKING RATING" || kind == "DEFENSIVE RATING" || kind == "ROSTER INFO"))
    return false;
  // 6. The team list.
  const int i = TeamList.ListIndex, c = static_cast<int>(TeamList.Items.size());
  // The team list holds a first entry that filters nothing, then the teams, 18 divisions and last
  // the free agents. With 50 entries, 1 to 30 are teams, 31 to 48 divisions 1 to 18, and 49 the
  // free agents. A change to the list's tail must change these offsets too.
  bool divisionOrAgents = false;
  if (i >= 1 && i <= c - 20) {
    // TeamListTeams has no element for the list's first entry, hence the shift by one. An index
    // beyond it rejects the player before the element is read.
    if (i - 1 >= static_cast<int>(TeamListTeams.size()) || e.TeamSlot != TeamListTeams[static_cast<std::size_t>(i - 1)])
      return false;
  } else if (i >= c - 19 && i <= c - 2) {
    divisionOrAgents = true;
    // The range test comes first because a free agent's slot, 999, belongs to no division.
    if (e.TeamSlot < 1 || e.TeamSlot > kMaxTeams || DivisionOfSlot(e.TeamSlot) != i - (c - 20)) return false;
  } else if (i == c - 1 && i > 0) {
    // The choice itself asks for free agents, so the free agent check box below must not remove
    // them again.
    divisionOrAgents = true;
    if (b.Player.PlayerTeam != 255) return false;
  }
  // 7. Free agents.
  if (!divisionOrAgents && !FreeAgentCheck.Checked && b.Player.PlayerTeam == 255) return false;
  // 8. The minimum.
  const int k = MinList.ListIndex;
  // Entry 0 means no minimum, and kinds without a minimum figure ignore the list.
  if (k >= 1 && k < static_cast<int>(MinList.Items.size()) && rule != nullptr && rule->Minimum) {
    const std::string& entry = MinList.Items[static_cast<std::size_t>(k)];
    // Seasons are stored as years since 1850: code 128 is 1978.
    const int season = b.Line1.SeasonYearCode + 1850;
    if (entry == "Qualifiers") {
      // Stays 0 when the season is outside 1900 to 2100 or the team has played no game yet. Every
      // level is then 0, and a player without a single attempt qualifies.
      double games = 0;
      // A replayed line is measured against the games of the player's own team. A free agent has
      // no team record, so the real season's length stands in.
      const bool realGames = mode == 1 || e.TeamSlot < 1 || e.TeamSlot > kMaxTeams;
      if (realGames) {
        if (season >= 1900 && season <= 2100) games = static_cast<double>(w.era.SeasonGames[1][season]);
      } else {
        const TeamRecord& t = w.league.CompareTeams[e.TeamSlot];
        games = t.Wins + t.Losses + t.Ties;
      }
      if (rule->Qualifies && !rule->Qualifies(f, games, season)) return false;
    } else if (rule->Minimum(f, b.Extra) < Val(entry)) {
      return false;
    }
  }
  // 9. The position list.
  if (!PositionKeeps(UCase(PositionList.Text), b.Player, b.Usage)) return false;
  // 10. Season years.
  const int season = b.Line1.SeasonYearCode + 1850;
  // A year outside 1870 to 2100, an empty box included, sets no bound at its end. Both ends are
  // inclusive: 1975 in both boxes keeps just that season.
  const double first = Val(FirstYearText.Caption), last = Val(LastYearText.Caption);
  if (first >= 1870 && first <= 2100 && season < first) return false;
  if (last >= 1870 && last <= 2100 && season > last) return false;
  // 11. The name: the first L characters, L the length typed.
  if (!Trim(SearchText.Caption).empty()) {
    // The text is compared as typed, spaces included: "smith " with its blank does not match a
    // name starting "Smithson".
    const std::string& typed = SearchText.Caption;
    if (UCase(Left(b.Player.FullName.Get(), static_cast<long>(typed.size()))) != UCase(typed)) return false;
  }
  // 12. The team abbreviation and the college.
  if (!Trim(AbbrevText.Caption).empty()) {
    // Also a match on the first characters, so typing "DAL" finds that team's players and the free
    // agents whose text is "DAL*".
    const std::string& typed = AbbrevText.Caption;
    if (UCase(Left(Trim(e.TeamText), static_cast<long>(typed.size()))) != UCase(typed)) return false;
  }
  // Unlike the name and the abbreviation, the college must match in full.
  if (!Trim(CollegeText.Caption).empty() && UCase(b.Usage.College.Get()) != UCase(Trim(CollegeText.Caption))) return false;
  return true;
}

// Rebuilds the whole report from the current controls: headings first, since they fix the column
// numbers, then one row per player kept, then scaling, sorting and the copy to the heading grid.
// Widths are scaled before that copy, and the ranks are written again after the sort.
void DatabaseForm::DisplayGrid() {
  World& w = w_;
  // 1.
  if (tables_.DatabaseDisplayLock == 1) return;
  // In a combined search, changed filters wait for the refresh button. Leaving here, before the
  // hourglass is switched on, keeps it from staying on.
  if (ComboSearchCheck.Checked && DataBaseRefreshButtonClicked == 0) return;
  Hourglass = true;
  // 2.
  if (ComboSearchCheck.Checked) DatabasePreviousHits = DatabaseHitPlayers;
  else DatabasePreviousHits.clear();
  // The hits of the last search have to be copied before this, because they are carried into the
  // new report.
  DatabaseHitPlayers.clear();
  // 3.
  Grid.Visible = false;
  RecordsFoundLabel.Visible = false;
  Grid.Cells = Table(1, 3, 1);
  Grid.SetRows(1);
  Grid.SetCols(3);
  // The rank column is the grid's fixed column, drawn as its fixed row is.
  Grid.FixedCols = 1;
  Grid.BackColorFixed = kBlack;
  Grid.ForeColorFixed = kWhite;
  // The report's name heads the name column. "ROSTER INFO" relies on this: its sort key is that
  // name, so it sorts by player name.
  Grid.SetText(0, 1, ReportList.Text);
  // 4. Headings.
  const std::string kind = UCase(ReportList.Text);
  std::vector<std::string> headings;
  // 0 means the column is not shown; columns 0 to 2 are always rank, name and team, so optional
  // ones start at 3.
  long posColumn = 0, ageColumn = 0;
  if (PositionCheck.Checked && kind != "ROSTER INFO") {
    headings.push_back("Pos");
    posColumn = 3;
  }
  if (AgeCheck.Checked) {
    headings.push_back(" Age");
    ageColumn = 3 + (posColumn != 0 ? 1 : 0);
  }
  // Taken before the report's own headings are added: 3 with neither position nor age shown, 5
  // with both.
  const long reportFirst = 3 + static_cast<long>(headings.size());
  const std::vector<std::string>& report = DatabaseReportHeadings(kind);
  headings.insert(headings.end(), report.begin(), report.end());
  static const char* const kFumbleKinds[] = {"RUSHING", "RECEIVING", "RUSHING AND RECEIVING", "PASSING", "KICK RETURNS",
                                             "PUNT RETURNS", "EXPANDED RUSHING", "EXPANDED RECEIVING", "EXPANDED PASSING"};
  long fumbleColumn = 0, valueColumn = 0;
  ContractColumn = 0;
  if (FumbleCheck.Checked && std::find(std::begin(kFumbleKinds), std::end(kFumbleKinds), kind) != std::end(kFumbleKinds)) {
    fumbleColumn = 3 + static_cast<long>(headings.size());
    headings.push_back(" Fmb");
  }
  if (ContractInfoCheck.Checked) {
    ContractColumn = 3 + static_cast<long>(headings.size());
    headings.push_back(" Contract");
  }
  if (ValueCheck.Checked) {
    valueColumn = 3 + static_cast<long>(headings.size());
    headings.push_back("       Value");
    // This second column takes the bare salary number. Its heading is a mark by which the end of
    // the method finds the column and hides it.
    headings.push_back("***");
  }
  // One column past the last heading, for the player number. With 13 headings in columns 3 to 15
  // it is column 16, and the grid has 17 columns.
  const long lastColumn = 3 + static_cast<long>(headings.size());
  Grid.SetCols(lastColumn + 1);
  for (std::size_t i = 0; i < headings.size(); ++i) Grid.SetText(0, 3 + static_cast<long>(i), headings[i]);
  // 5. Widths before scaling.
  Grid.ColWidth(0) = 500;
  Grid.ColWidth(1) = 2000;
  Grid.ColWidth(2) = 550;
  for (long c = 3; c < lastColumn; ++c) Grid.ColWidth(c) = ColumnTwips(Grid.TextMatrix(0, c));
  Grid.ColWidth(lastColumn) = 0;
  if (posColumn != 0) Grid.ColWidth(posColumn) = 500;
  if (ageColumn != 0) Grid.ColWidth(ageColumn) = 500;
  // The second of the report's own columns is wider in the passing reports.
  if (kind == "PASSING" || kind == "EXPANDED PASSING") Grid.ColWidth(reportFirst + 1) = 650;
  if (valueColumn != 0) {
    Grid.ColWidth(valueColumn) = 1050;
    Grid.ColWidth(valueColumn + 1) = 0;
  }
  // 6, 7, 8. The rows.
  int mode = w.scratch.StatLineMode;
  if (mode > 2 || mode < 1) mode = 1;
  const long count = tables_.LeaguePlayerCount();
  Grid.SetRows(1);
  // One mark per player number, with place 0 unused, so each player is checked without searching
  // the list of earlier hits.
  std::vector<char> previous(static_cast<std::size_t>(count) + 1, 0);
  for (long n : DatabasePreviousHits)
    if (n >= 1 && n <= count) previous[static_cast<std::size_t>(n)] = 1;
  for (long n = 1; n <= count; ++n) {
    // An earlier hit stays even when he fails the present filters, so combined searches add up:
    // hits 5 and 9 followed by a search finding 9 and 12 give 5, 9 and 12, each once.
    const bool carried = ComboSearchCheck.Checked && previous[static_cast<std::size_t>(n)] != 0;
    if (!carried && !Passes(n, kind, mode)) continue;
    DatabaseEntry& e = tables_.Player(n);
    const PlayerBlock& b = e.Block;
    const long r = Grid.Rows();
    Grid.SetRows(r + 1);
    // Kept in league order. The sort below moves the grid's rows but not this list, so afterwards
    // a row's player must be taken from its last column.
    DatabaseHitPlayers.push_back(n);
    Grid.SetText(r, 0, TrimStr(r));
    Grid.SetText(r, 1, AsStored(b.Player.FullName));
    Grid.SetText(r, 2, e.TeamText);
    if (posColumn != 0) {
      // The first code found is shown: offense, then defense, then special teams.
      std::string code = b.Player.OffPosition.Get();
      if (code.empty()) code = b.Player.DefPosition.Get();
      if (code.empty()) code = b.Player.StPosition.Get();
      Grid.SetText(r, posColumn, " " + code);
    }
    if (ageColumn != 0) Grid.SetText(r, ageColumn, TrimStr(b.Player.Age.Get()));
    const std::vector<std::string> cells = DatabaseReportCells(w, kind, e, mode);
    // Cell i goes under heading i, so DatabaseReportCells and DatabaseReportHeadings must keep the
    // same order and number.
    for (std::size_t i = 0; i < cells.size(); ++i) Grid.SetText(r, reportFirst + static_cast<long>(i), cells[i]);
    if (fumbleColumn != 0) Grid.SetText(r, fumbleColumn, TrimStr((mode == 1 ? b.Line1 : b.Line2).Fumbles.Get()));
    if (ContractColumn != 0) Grid.SetText(r, ContractColumn, AsStored(b.Extra.Contract));
    if (valueColumn != 0) {
      // 9.
      const int display = w.league.LeagueRules.SalaryValueDisplay;
      // This changes the table's own entry, not just the row. b refers to the same block, so the
      // lines below already read 0.
      if (b.Player.Salary < 0) e.Block.Player.Salary = 0;
      // Salaries are held in thousands: 1250 shows as "1,250,000".
      if (display == 0) Grid.SetText(r, valueColumn, Format(b.Player.Salary.Get(), "###,###,###") + ",000");
      else if (display == 1) Grid.SetText(r, valueColumn, Format(b.Usage.PlayerValue.Get(), "###,###,###"));
      Grid.SetText(r, valueColumn + 1, TrimStr(b.Player.Salary.Get()));
    }
    Grid.SetText(r, lastColumn, TrimStr(n));
  }
  // 10. Scaling.
  const double factor = Grid.Width / 13380;
  for (long c = 0; c < Grid.Cols(); ++c) Grid.ColWidth(c) = std::nearbyint(Grid.ColWidth(c) * factor);
  if (kind == "ROSTER INFO")
    for (long c = 4; c < Grid.Cols(); ++c)
      if (Grid.TextMatrix(0, c).empty()) Grid.ColWidth(c) = std::nearbyint(150 * factor);
  // 11. The default sort.
  const auto ruleAt = KindRules().find(kind);
  // A key that matches no heading leaves column 0, and if several headings match, the last one is
  // used.
  const std::string key = ruleAt == KindRules().end() ? std::string() : ruleAt->second.SortKey;
  long sortColumn = 0;
  if (!key.empty())
    for (long c = 0; c < Grid.Cols(); ++c)
      if (UCase(Trim(Grid.TextMatrix(0, c))) == key) sortColumn = c;
  // With the heading row counted, fewer than three rows means at most one player and nothing to
  // sort.
  if (Grid.Rows() > 2) {
    Grid.Col = sortColumn;
    Grid.Sort(kind == "ROSTER INFO" ? GridSort::GenericAscending : GridSort::GenericDescending);
  }
  // The sort carried the first rank numbers along with their rows, so they are numbered anew from
  // the top.
  for (long r = 1; r < Grid.Rows(); ++r) Grid.SetText(r, 0, TrimStr(r));
  HeaderSortColumn = -1;
  HeaderSortOrder = -1;
  // 12. The heading grid.
  for (long c = std::max(0L, Grid.Cols() - 2); c < Grid.Cols(); ++c)
    if (Grid.TextMatrix(0, c).empty()) Grid.ColWidth(c) = 0;
  // The visible headings live in a grid of their own, which needs the same column count and the
  // final widths to line up with the rows.
  HeaderGrid.Cells = Table(1, Grid.Cols(), 1);
  HeaderGrid.SetRows(1);
  HeaderGrid.SetCols(Grid.Cols());
  for (long c = 0; c < Grid.Cols(); ++c) {
    HeaderGrid.ColWidth(c) = Grid.ColWidth(c);
    HeaderGrid.SetText(0, c, Grid.TextMatrix(0, c));
  }
  if (ValueCheck.Checked) HeaderGrid.ColWidth(HeaderGrid.Cols() - 1) = 0;
  for (long c = 2; c < Grid.Cols(); ++c)
    if (Grid.TextMatrix(0, c) == "***") HeaderGrid.ColWidth(c) = Grid.ColWidth(c) = 0;
  if (HeaderGrid.FontSize > 9 && Width > 12000)
    for (long c = 0; c < HeaderGrid.Cols(); ++c) HeaderGrid.SetText(0, c, HeaderGrid.TextMatrix(0, c) + " ");
  // The heading row is hidden but keeps its texts, as HeaderGrid now shows them.
  Grid.RowHeight(0) = 0;
  // 13.
  Grid.Visible = true;
  const long rows = Grid.Rows() - 1;
  // With no rows the label stays hidden, as set at the start.
  if (rows >= 1) {
    RecordsFoundLabel.Caption = rows == 1 ? "1 Record Found" : TrimStr(rows) + " Records Found";
    RecordsFoundLabel.Visible = true;
  }
  Hourglass = false;
}

}  // namespace tf
