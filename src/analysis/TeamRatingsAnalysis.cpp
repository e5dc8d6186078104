// The team ratings analysis: every included team's lineups compared formation by formation.

#include <cmath>

#include "analysis/TeamAnalysis.h"
#include "data/PasserRating.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Tab t stands for formation t + 1, so the last of the 15 defence tabs, tab 14, shows formation
// 15.
constexpr int kDefenseTabs = 15;
constexpr int kOffenseTabs = 12;
constexpr int kStarRating = 8;
constexpr int kTopRating = 10;

// WholeNumber sends halves to the even neighbour, so 8.5 prints as 8 and 9.5 as 10.
std::string Whole(double value) { return std::to_string(WholeNumber(value)); }

// The columns' headings and widths; the widths grow or shrink with the window, as its font does,
// so that every heading shows whole at any size.
void Heading(GridControl& grid, const std::vector<std::pair<double, const char*>>& columns, double widthFactor) {
  // The column count comes from the list itself, so a column added to it must also get its cell
  // text in the display method, and its place in the sort values if it holds a figure.
  grid.SetCols(static_cast<long>(columns.size()));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    grid.ColWidth(static_cast<long>(c)) = columns[c].first * widthFactor;
    grid.SetText(0, static_cast<long>(c), columns[c].second);
  }
}

}  // namespace

// Ratings of 8 or less give no entry, 9 and 10 print as they are, and 11 or more print as 10+. The
// entries are simply joined into one string per team, so the text carries its own spacing.
std::string DefensiveStar(const std::string& shortName, int rating) {
  const std::string name = RTrim(shortName);
  if (rating > kTopRating) return name + " (10+)";
  if (rating > kStarRating) return name + " (" + std::to_string(rating) + ")   ";
  return {};
}

std::string OffensiveStar(const std::string& shortName, int runBlock, int passBlock) {
  // Dividing by 2.0 keeps the half that the later tests and the text need. Ratings 8 and 9 average
  // 8.5, which rounds to the even 8 and earns no star; 9 and 10 average 9.5, which rounds to 10
  // and prints as 9.5; 10 and 11 average 10.5 and print as 10+.
  const double mean = (runBlock + passBlock) / 2.0;
  if (WholeNumber(mean) <= kStarRating) return {};
  const std::string name = RTrim(shortName);
  if (mean > kTopRating) return name + " (10+) ";
  return name + " (" + Trim(Str(mean)) + ") ";
}

TeamRatingsAnalysisForm::TeamRatingsAnalysisForm(World& w) : w_(w) {
  OffenseDefenseTab.Captions = {"Offense", "Defense"};
  // The casts assign only the Control part of each object, so the tab captions set just before
  // survive.
  static_cast<Control&>(OffenseDefenseTab) = {.Left = 120, .Top = 120, .Width = 14160, .Height = 8100, .FontSize = 9};
  static_cast<Control&>(OFFtab) = {.Left = 240, .Top = 540, .Width = 13920, .Height = 360, .FontSize = 8};
  static_cast<Control&>(DEFtab) = OFFtab;
  static_cast<Control&>(OFFgrid) = {.Left = 240, .Top = 960, .Width = 13920, .Height = 7140, .FontSize = 8};
  static_cast<Control&>(DEFgrid) = OFFgrid;
  OFFgrid.BackColor = DEFgrid.BackColor = kWhite;
  OFFgrid.VerticalScrollBar = DEFgrid.VerticalScrollBar = true;
  Command1 = {.Caption = "Ok", .Left = 6120, .Top = 8400, .Width = 2160, .Height = 420, .FontSize = 10};
}

void TeamRatingsAnalysisForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.95, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  // Kept because the display methods set the grids' column widths again at each redraw and must
  // scale them the same way.
  FormWidthFactor = scale.Wf;
  ScaleControls(scale, {&OffenseDefenseTab, &OFFtab, &DEFtab, &OFFgrid, &DEFgrid, &Command1});
  // Column 1 is the first sort key: Tot for the defence, Run for the offence. Form_Activate sorts
  // by these columns, so loading has to come first.
  OFFgrid.Col = 1;
  DEFgrid.Col = 1;
}

// Rebuilds the list in slot order, dropping whatever order an earlier sort left. A slot needs both
// its include flag at 1 and a city name that isn't blank.
void TeamRatingsAnalysisForm::ListIncludedTeams() {
  Teams.clear();
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (w_.windows.TeamIncludeFlags[slot] == 1 && !RTrim(w_.league.CityNames[slot]).empty()) Teams.push_back(slot);
}

// The team and side are handed over through the shared scratch fields, so they must be set before
// the two load calls. Side 1 is reused for each team, and its figures must be copied out before
// the next team is loaded.
void TeamRatingsAnalysisForm::LoadIntoSideOne(int team) {
  w_.scratch.TeamNumber = team;
  w_.scratch.LoopSide = 1;
  w_.sides[1].SideTeamNumber = team;
  LoadTeam(w_);
  LoadSideLineups(w_);
}

void TeamRatingsAnalysisForm::Form_Activate() {
  World& w = w_;
  BusyPointer = true;
  const FormationTables& names = w.program.Formations;

  // The defensive pass.
  DEFtab.Captions.clear();
  for (int t = 0; t < kDefenseTabs; ++t)
    DEFtab.Captions.push_back(names.DefenseFormationNames[t + 1] + (t <= 1 ? "/Flex" : ""));
  DEFgrid.Clear();
  OffensiveFormation = DefensiveFormation = 1;
  // The sums and star texts below are built with +=, so a second activation would double them
  // without this reset.
  Defense = {};
  ListIncludedTeams();
  for (int team : Teams) {
    LoadIntoSideOne(team);
    // Runs after the lineups are loaded and before the DefLineup figures are read from the side.
    ComputeLineupStrengths(w);
    const Side& side = w.sides[1];
    for (int f = 1; f <= 16; ++f) {
      DefenseRatingsRow& row = Defense[f][team];
      row.Run = static_cast<int>(WholeNumber(side.DefLineupRun[f]));
      row.Pass = static_cast<int>(WholeNumber(side.DefLineupPassDefense[f]));
      row.Rush = static_cast<int>(WholeNumber(side.DefLineupPassRush[f]));
      for (int slot = 1; slot <= 11; ++slot) {
        const int p = side.DefenseLineups[f][slot];
        // An empty slot would otherwise index outside the player tables.
        if (p < 1 || p > kPlayersPerTeam) continue;
        // A player who appears in several formations counts in full in each, since every formation
        // has its own row.
        row.Int += side.StatLines[1][p].Interceptions;
        row.Sk += side.StatLines[1][p].Sacks;
        const int rating = side.PlayerExtras[p].TotalDefense;
        row.Tot += rating;
        row.Stars += DefensiveStar(side.Players[p].ShortName.GetRightTrimmed(), rating);
      }
    }
  }

  // The offensive pass.
  DefensiveFormation = OffensiveFormation = 1;
  DISPLAYDEFENSEANAL();
  OFFtab.Captions.clear();
  for (int t = 0; t < kOffenseTabs; ++t)
    OFFtab.Captions.push_back(names.OffenseFormationNames[t + 1] + (t <= 1 ? "/Flex" : ""));
  Offense = {};
  // The defence display has just sorted the list, so it is rebuilt to start the offence from slot
  // order.
  ListIncludedTeams();
  for (int team : Teams) {
    LoadIntoSideOne(team);
    Side& side = w.sides[1];
    for (int f = 1; f <= 13; ++f) {
      OffenseRatingsRow& row = Offense[f][team];
      double rushYards = 0;
      double receivingYards = 0;
      for (int slot = 1; slot <= 11; ++slot) {
        const int p = side.OffenseLineups[f][slot];
        if (p < 1 || p > kPlayersPerTeam) continue;
        const PlayerExtraRecord& x = side.PlayerExtras[p];
        row.Run += x.RunBlock;
        // Run blocking sums all filled slots, pass blocking only slots 7 to 11.
        if (slot >= 7) row.Pass += x.PassBlock;
        // Slot 6 supplies the passing figure. PasserRating takes its player from scratch and
        // leaves its result in CalcValue, which is copied at once; with slot 6 empty, Passing
        // stays 0.
        if (slot == 6) {
          w.scratch.StatLineMode = 1;
          w.scratch.PlayerIndex = p;
          PasserRating(w);
          row.Passing = w.scratch.CalcValue;
        }
        const StatLine& line = side.StatLines[1][p];
        row.Rush += line.RushAttempts;
        row.Rec += line.Receptions;
        rushYards += line.RushYards;
        receivingYards += line.ReceivingYards;
        row.Stars += OffensiveStar(side.Players[p].ShortName.GetRightTrimmed(), x.RunBlock, x.PassBlock);
      }
      // The added 1 avoids a division by zero and pulls small samples down: 100 yards on 24 rushes
      // gives 4.0, not 4.2.
      row.RushAvg = rushYards / (row.Rush + 1);
      row.RecAvg = receivingYards / (row.Rec + 1);
    }
  }
  DefensiveFormation = OffensiveFormation = 1;
  DisplayOffenseAnal();
  BusyPointer = false;
  Visible = true;
}

void TeamRatingsAnalysisForm::DISPLAYDEFENSEANAL() {
  const int f = DefensiveFormation;
  const long col = DEFgrid.Col;
  // Columns 0 and 7 hold text, so choosing them leaves the teams in their present order.
  if (col >= 1 && col <= 6) {
    const auto value = [&](int team) {
      const DefenseRatingsRow& r = Defense[f][team];
      // These must stay in the order of grid columns 1 to 6, as the column number picks the entry.
      const double values[] = {r.Tot, double(r.Run), double(r.Pass), double(r.Rush), double(r.Int), double(r.Sk)};
      return values[col - 1];
    };
    // Sorts from highest to lowest by exchange: 5, 9, 7 becomes 9, 5, 7 and then 9, 7, 5. The list
    // is shared with the offence grid, which starts its next sort from this order.
    for (std::size_t k = 0; k < Teams.size(); ++k)
      for (std::size_t j = k; j < Teams.size(); ++j)
        if (value(Teams[j]) > value(Teams[k])) std::swap(Teams[j], Teams[k]);
  }
  DEFgrid.Clear();
  // One extra row holds the headings.
  DEFgrid.SetRows(static_cast<long>(Teams.size()) + 1);
  Heading(DEFgrid, {{1800, "Defense"}, {700, "     Tot"}, {700, "    Run"}, {700, "   Pass"}, {700, "  Rush"},
                    {700, "      Int"}, {700, "      Sk"}, {8500, "Star Defensive Players"}},
          FormWidthFactor);
  for (std::size_t i = 0; i < Teams.size(); ++i) {
    const int team = Teams[i];
    const DefenseRatingsRow& r = Defense[f][team];
    const long row = static_cast<long>(i) + 1;
    DEFgrid.SetText(row, 0, w_.league.CityNames[team]);
    DEFgrid.SetText(row, 1, Whole(r.Tot));
    DEFgrid.SetText(row, 2, std::to_string(r.Run));
    DEFgrid.SetText(row, 3, std::to_string(r.Pass));
    DEFgrid.SetText(row, 4, std::to_string(r.Rush));
    DEFgrid.SetText(row, 5, std::to_string(r.Int));
    DEFgrid.SetText(row, 6, std::to_string(r.Sk));
    DEFgrid.SetText(row, 7, r.Stars);
  }
}

void TeamRatingsAnalysisForm::DisplayOffenseAnal() {
  const int f = OffensiveFormation;
  const long col = OFFgrid.Col;
  if (col >= 1 && col <= 7) {
    const auto value = [&](int team) {
      const OffenseRatingsRow& r = Offense[f][team];
      // Averages are compared unrounded, so 4.04 ranks above 4.01 although both show as 4.0.
      const double values[] = {double(r.Run), double(r.Pass), r.Passing, double(r.Rush), r.RushAvg, double(r.Rec), r.RecAvg};
      return values[col - 1];
    };
    for (std::size_t k = 0; k < Teams.size(); ++k)
      for (std::size_t j = k; j < Teams.size(); ++j)
        if (value(Teams[j]) > value(Teams[k])) std::swap(Teams[j], Teams[k]);
  }
  OFFgrid.Clear();
  OFFgrid.SetRows(static_cast<long>(Teams.size()) + 1);
  Heading(OFFgrid,
          {{1800, "Offense"}, {770, "     Run"}, {770, "   Pass"}, {790, "Passing"}, {770, "   Rush"}, {770, "      Avg"},
           {770, "     Rec"}, {770, "      Avg"}, {8000, "Star Offensive Linemen"}},
          FormWidthFactor);
  for (std::size_t i = 0; i < Teams.size(); ++i) {
    const int team = Teams[i];
    const OffenseRatingsRow& r = Offense[f][team];
    const long row = static_cast<long>(i) + 1;
    OFFgrid.SetText(row, 0, w_.league.CityNames[team]);
    OFFgrid.SetText(row, 1, std::to_string(r.Run));
    OFFgrid.SetText(row, 2, std::to_string(r.Pass));
    OFFgrid.SetText(row, 3, Format(r.Passing, "##0.0"));
    OFFgrid.SetText(row, 4, std::to_string(r.Rush));
    OFFgrid.SetText(row, 5, Format(r.RushAvg, "##0.0"));
    OFFgrid.SetText(row, 6, std::to_string(r.Rec));
    OFFgrid.SetText(row, 7, Format(r.RecAvg, "##0.0"));
    OFFgrid.SetText(row, 8, r.Stars);
  }
}

void TeamRatingsAnalysisForm::DEFtab_Click(int tab) {
  DEFtab.Tab = tab;
  DefensiveFormation = tab + 1;
  DISPLAYDEFENSEANAL();
}

void TeamRatingsAnalysisForm::OFFtab_Click(int tab) {
  OFFtab.Tab = tab;
  OffensiveFormation = tab + 1;
  DisplayOffenseAnal();
}

void TeamRatingsAnalysisForm::DefGrid_Click(long col) {
  // The column is remembered, so later formation changes sort by it too.
  DEFgrid.Col = col;
  DISPLAYDEFENSEANAL();
}

void TeamRatingsAnalysisForm::OffGrid_Click(long col) {
  OFFgrid.Col = col;
  DisplayOffenseAnal();
}

}  // namespace tf
