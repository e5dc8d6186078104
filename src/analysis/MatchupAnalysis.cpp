// The team match-up analysis: the current game's offence against its defence, in words.

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/TeamAnalysis.h"
#include "game/rosters/Lineups.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"

namespace tf {

namespace {

// Words for the offence's chances, from 0 (worst) to 10 (best); 5 is "Average", the point the
// formulas in DisplayData are centred on.
const std::string kWords[11] = {"Very Poor-", "Very Poor", "Poor",      "Fair",      "Below Average", "Average",
                                "Above Average", "Good", "Very Good", "Excellent", "Excellent+"};

// Rounds first and clamps afterwards, so 13 becomes 10 and -2 becomes 0. The formulas below may
// overshoot the word table freely because of this.
long Index(double value) { return std::clamp<long>(WholeNumber(value), 0, 10); }

// A rating as a cell shows it: the number, or "10+" above 10.
std::string RatingText(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

// A defender pool: seven places of (slot, value), ordered by value, highest first.
struct Pool {
  // Slot holds a defensive lineup slot, not a player number; 0 marks a place with nobody to take.
  Arr<int, 1, 7> Slot{};
  Arr<int, 1, 7> Value{};
  int Count = 0;
  // An eighth defender is dropped without notice. A (0, 0) entry still uses up one of the seven
  // places.
  void Add(int slot, int value) {
    if (Count >= 7) return;
    ++Count;
    Slot[Count] = slot;
    Value[Count] = value;
  }
  // Although the comparison looks reversed, running both loops over all seven places leaves the
  // highest value first: 1, 3, 2 becomes 3, 1, 2 while g is 2 and 3, 2, 1 while g is 3. Slot moves
  // with Value so that each pair stays together, and unused places, valued 0, sink to the end.
  void Order() {
    for (int g = 1; g <= 7; ++g)
      for (int j = 1; j <= 7; ++j)
        if (Value[g] > Value[j]) {
          std::swap(Value[g], Value[j]);
          std::swap(Slot[g], Slot[j]);
        }
  }
};

// The row count includes the heading row 0, and headings needs at least as many entries as widths,
// because one loop indexes both.
GridControl MakeGrid(double left, double top, double width, double height, std::vector<double> widths,
                     std::vector<const char*> headings, long rows) {
  GridControl grid;
  static_cast<Control&>(grid) = {.Left = left, .Top = top, .Width = width, .Height = height, .FontSize = 8};
  grid.BackColor = kWhite;
  grid.SetCols(static_cast<long>(widths.size()));
  grid.SetRows(rows);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    grid.ColWidth(static_cast<long>(c)) = widths[c];
    grid.SetText(0, static_cast<long>(c), headings[c]);
  }
  return grid;
}

}  // namespace

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// The run formulas round in several stages, so another rule here would shift their words.
long WholeNumber(double value) { return static_cast<long>(std::nearbyint(value)); }

// Clamps again, so a caller that skipped Index still gets a valid entry. The reference is to a
// constant table and stays valid after the call.
const std::string& MatchupWord(long index) { return kWords[std::clamp<long>(index, 0, 10)]; }

// Places the controls at their design positions; Form_Load fits them to the screen. Many labels
// start as copies of an earlier one and then change a few properties, so the order matters: an
// edit to Label9Caption, for instance, reaches Label9, the clock labels and the section captions.
MatchupAnalysisForm::MatchupAnalysisForm(World& w) : w_(w) {
  TeamFrame = {.Left = 120, .Top = 120, .Width = 10560, .Height = 7020, .ForeColor = kWhite, .Border = true};
  Label9Caption = {.Caption = "Offensive Team:", .Left = 240, .Top = 240, .Width = 1800, .Height = 285, .FontSize = 9,
                   .FontBold = true, .ForeColor = kWhite};
  Label9 = Label9Caption;
  Label9.Caption.clear();
  Label9.Left = 2100;
  Label9.Width = 3600;
  ClockFrame = {.Left = 6000, .Top = 180, .Width = 4560, .Height = 900, .ForeColor = kWhite, .Border = true};
  ClockCaption = Label9Caption;
  ClockCaption.Caption = "Playclock:";
  ClockCaption.Left = 6120;
  PlayClockLabel = Label9Caption;
  PlayClockLabel.Left = 7320;
  PlayClockLabel.Width = 1200;
  Note = {.Caption = "Note:Matchup analysis may not be viewed with less than 10 seconds on play clock.", .Left = 6120,
          .Top = 540, .Width = 4320, .Height = 480, .FontSize = 7, .ForeColor = kWhite};
  OffenseLabel = Label9Caption;
  OffenseLabel.Caption = "Offense";
  OffenseLabel.Top = 1200;
  DefenseLabel = OffenseLabel;
  DefenseLabel.Caption = "Defense";
  DefenseLabel.Top = 4080;
  TempOplatList = {{.Left = 240, .Top = 1500, .Width = 2400, .Height = 2460, .FontSize = 8, .BackColor = kWhite}};
  TempDplatList = {{.Left = 240, .Top = 4380, .Width = 2400, .Height = 2640, .FontSize = 8, .BackColor = kWhite}};
  CoverCaption = OffenseLabel;
  CoverCaption.Caption = "Vs Man Coverages";
  CoverCaption.Left = 2880;
  // Seven rows are the heading, the average and five receivers; the zone grid's five are the
  // heading, the average and three depths.
  CoverGrid = MakeGrid(2880, 1500, 4320, 1900, {2800, 1400}, {"Matchup", "Success"}, 7);
  ZoneCaption = CoverCaption;
  ZoneCaption.Caption = "Vs Zone Coverages";
  ZoneCaption.Top = 3540;
  ZoneGrid = MakeGrid(2880, 3840, 2880, 1400, {1400, 1400}, {"Zone", "Success"}, 5);
  RunCaption = CoverCaption;
  RunCaption.Caption = "Blocking vs Defense";
  RunCaption.Left = 7320;
  RunGrid = MakeGrid(7320, 1500, 3300, 2900, {1400, 400, 1400}, {"Play", "Adj", "Success"}, 11);
  Command1 = {.Caption = "&Ok", .Left = 4200, .Top = 7260, .Width = 2400, .Height = 420, .FontSize = 10};
}

// Requires the Screen service to be set, as it is used without a check. A control added to the
// constructor must also join the ScaleControls list, or it keeps its design size.
void MatchupAnalysisForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.8, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TeamFrame, &OffenseLabel, &DefenseLabel, &Label9Caption, &Label9, &ClockFrame, &ClockCaption,
                        &PlayClockLabel, &Note, &CoverCaption, &ZoneCaption, &RunCaption, &CoverGrid, &ZoneGrid,
                        &RunGrid, &TempOplatList, &TempDplatList, &Command1});
}

// Copies the current sides and formations into the form, so that later list clicks change the
// form's choice and leave the play's formations alone. The clamps turn a formation of 0, none
// chosen, into 1.
void MatchupAnalysisForm::Form_Activate() {
  World& w = w_;
  const PlayState& play = w.play;
  Label9.Caption = Trim(w.sides[std::clamp(play.OffenseSide, 1, 2)].SideTeamHeader.City.Get());
  PlayClockLabel.Caption = w.screen.PlayClockShown == "Y" ? std::to_string(w.screen.PlayClockSeconds) : "N/A";
  OffenseSide = std::clamp(play.OffenseSide, 1, 2);
  DefenseSide = std::clamp(play.DefenseSide, 1, 2);
  OffensiveFormation = std::clamp(play.OffensiveFormation, 1, 13);
  DefensiveFormation = std::clamp(play.DefensiveFormation, 1, 16);
  const FormationTables& names = w.program.Formations;
  TempOplatList.Items.clear();
  for (int f = 1; f <= 13; ++f) TempOplatList.Items.push_back(names.OffenseFormationNames[f]);
  TempDplatList.Items.clear();
  for (int f = 1; f <= 16; ++f) TempDplatList.Items.push_back(names.DefenseFormationNames[f]);
  // List rows count from 0 and formations from 1. The rows are set directly, without the click
  // methods, so DisplayData runs once for the pair.
  TempOplatList.ListIndex = OffensiveFormation - 1;
  TempDplatList.ListIndex = DefensiveFormation - 1;
  DisplayData();
  Visible = true;
}

// With no row selected, ListIndex is -1 and the clamp yields formation 1.
void MatchupAnalysisForm::TempOplatList_Click() {
  OffensiveFormation = std::clamp(TempOplatList.ListIndex + 1, 1, 13);
  DisplayData();
}

void MatchupAnalysisForm::TempDplatList_Click() {
  DefensiveFormation = std::clamp(TempDplatList.ListIndex + 1, 1, 16);
  DisplayData();
}

// Ranks the receivers by threat and the defenders within three pools, then lets each receiver in
// turn take the best free man from the pool suited to his class. DisplayData must have set
// DefenseSide beforehand. Besides the form's Receivers and Coverer it writes to the shared play
// state: CoveredBy is cleared and FreeSafetyLineupSlot is set.
void MatchupAnalysisForm::TempCover() {
  World& w = w_;
  const Side& offence = w.sides[OffenseSide];
  const Side& defence = w.sides[DefenseSide];
  const FormationTables& t = w.program.Formations;
  PlayState& play = w.play;
  Receivers = {};
  Coverer = {};
  play.CoveredBy = {};
  const int of = std::max(OffensiveFormation, 1);
  const int df = DefensiveFormation;

  // Threat of each receiver.
  Arr<int, 1, 5> threat{};
  for (int i = 1; i <= 5; ++i) {
    const int p = offence.OffenseLineups[of][i];
    // The receivers found so far stay listed in slot order with no coverer, and the play's
    // FreeSafetyLineupSlot keeps its earlier value.
    if (p < 1 || p > kPlayersPerTeam) return;  // an empty slot ends the pairing
    Receivers[i] = p;
    const int receiving = offence.PlayerExtras[p].Receiving;
    const std::string position = Trim(offence.Players[p].OffPosition.Get());
    // The class picks the pool tried first: 1 corners, 2 safeties, 3 linebackers. A back rated 7
    // or more moves up from 3 to 2, and a player of an unlisted position moves up from 2 to 1.
    int receiverClass = 2;
    if (IsOneOf(position, {"RB", "HB", "QB-QB", "RB-WR"})) receiverClass = receiving > 6 ? 2 : 3;
    else if (position == "WR") receiverClass = 1;
    else if (position == "TE") receiverClass = 2;
    else receiverClass = receiving > 6 ? 1 : 2;
    const std::string slotPosition = t.OffenseSlotPositions[of][i].Str();
    // Class outweighs slot, and slot outweighs rating. A class 1 receiver rated 8 in a "WR" slot
    // scores 8 + 300 + 3000 = 3308; a tight end rated 9 in a "TE" slot scores 2209. The pairing
    // loop reads the class back from the thousands.
    int value = receiving;
    if (slotPosition == "WR") value += 300;
    else if (slotPosition == "TE") value += 200;
    else if (slotPosition == "RB") value += 100;
    value += receiverClass == 1 ? 3000 : receiverClass == 2 ? 2000 : 1000;
    threat[i] = value;
  }
  for (int g = 1; g <= 5; ++g)
    for (int j = 1; j <= 5; ++j)
      if (threat[g] > threat[j]) {
        std::swap(threat[g], threat[j]);
        std::swap(Receivers[g], Receivers[j]);
      }

  // The defenders' pools.
  const int front = t.FormationLinemen[df] + t.FormationLinebackers[df];
  // In these formations slot front + 4, the fourth place behind the linemen and linebackers, is
  // handled as the free safety.
  const bool freeSafetyFormation = (df >= 1 && df <= 9) || df == 14 || df == 15;
  Pool corners, safeties, linebackers;
  for (int slot = 1; slot <= 11; ++slot) {
    std::string position = t.DefenseSlotPositions[df][slot].Str();
    // With more than four defensive backs, the fifth one counts as a safety whatever the table
    // calls his slot. With six men in front, that is slot 11.
    if (t.FormationDefensiveBacks[df] > 4 && slot == front + 5) position = "S";
    const int p = defence.DefenseLineups[df][slot];
    const int coverage = p >= 1 && p <= kPlayersPerTeam ? defence.PlayerExtras[p].PassDefense.Get() : 0;
    const bool blitzes = p >= 1 && p <= kPlayersPerTeam && play.Blitzing[p] == 1;
    // A blitzing safety or linebacker leaves the pairing only when coverage is rotated; otherwise
    // he can still be given a receiver. Corners are not tested for this.
    const bool unavailable = play.RotateCoverage[DefenseSide] == 1 && blitzes;
    if (position == "CB" || position == "DB") {
      corners.Add(slot, coverage + 3000);
    } else if (position == "S") {
      // The (0, 0) entry sorts behind the real safeties and is skipped when a man is taken. The
      // free safety loses 100 so that the others are used first: rated 9 he scores 1909, below a
      // safety rated 3 at 2003.
      if (unavailable) safeties.Add(0, 0);
      else safeties.Add(slot, coverage + 2000 - (freeSafetyFormation && slot == front + 4 ? 100 : 0));
    } else if (IsOneOf(position, {"LB", "OLB", "ILB"})) {
      if (unavailable) linebackers.Add(0, 0);
      else linebackers.Add(slot, coverage + 1000);
    }
  }
  corners.Order();
  safeties.Order();
  linebackers.Order();
  // Has to follow Order, which would otherwise undo it. The top receiver then draws the
  // second-ranked corner.
  if (play.CornerbacksSwapped[DefenseSide] == 1 && ((df >= 1 && df <= 12) || df == 14 || df == 15)) {
    std::swap(corners.Slot[1], corners.Slot[2]);
    std::swap(corners.Value[1], corners.Value[2]);
  }

  // The pairing, in threat order.
  Arr<int, 1, 11> taken{};
  // Takes the highest-ranked slot not yet used and marks it, so no defender is paired twice.
  // Returns 0 when the pool is exhausted.
  const auto takeFrom = [&](Pool& pool) {
    for (int k = 1; k <= 7; ++k) {
      const int slot = pool.Slot[k];
      if (slot > 0 && taken[slot] == 0) {
        taken[slot] = 1;
        return slot;
      }
    }
    return 0;
  };
  // With two corners and receivers at 3308, 3307 and 3305, the first two take the corners and the
  // third falls through to the best safety. A threat below 1000 belongs to an empty place and is
  // passed over.
  for (int i = 1; i <= 5; ++i) {
    std::array<Pool*, 3> order{};
    if (threat[i] >= 3000) order = {&corners, &safeties, &linebackers};
    else if (threat[i] >= 2000) order = {&safeties, &corners, &linebackers};
    else if (threat[i] >= 1000) order = {&linebackers, &safeties, &corners};
    else continue;
    int slot = 0;
    for (Pool* pool : order)
      if (slot == 0) slot = takeFrom(*pool);
    if (slot == 0) continue;
    // Coverer is indexed by the receiver's player number, not by his rank or slot.
    Coverer[Receivers[i]] = defence.DefenseLineups[df][slot];
  }
  // The slot survives only if the man is free to play deep: blitzing or having been paired above
  // resets it to 0, meaning none.
  play.FreeSafetyLineupSlot = freeSafetyFormation ? front + 4 : 0;
  if (play.FreeSafetyLineupSlot >= 1 && play.FreeSafetyLineupSlot <= 11) {
    const int safety = defence.DefenseLineups[df][play.FreeSafetyLineupSlot];
    const bool blitzes = safety >= 1 && safety <= kPlayersPerTeam && play.Blitzing[safety] == 1;
    if (blitzes || taken[play.FreeSafetyLineupSlot] == 1) play.FreeSafetyLineupSlot = 0;
  }
}

// Rebuilds all three grids for the chosen formations. The strengths are computed first because the
// cells read the lineup totals, and the defence is taken as the opposite side, replacing the value
// set on activation.
void MatchupAnalysisForm::DisplayData() {
  World& w = w_;
  w.scratch.LoopSide = OffenseSide;
  ComputeLineupStrengths(w);
  DefenseSide = OffenseSide == 1 ? 2 : 1;
  TempCover();
  const Side& offence = w.sides[OffenseSide];
  const Side& defence = w.sides[DefenseSide];
  const int df = DefensiveFormation;
  const int of = OffensiveFormation;

  const double pass = defence.DefLineupPassDefense[df];
  CoverGrid.SetText(1, 0, "Average Man Def");
  // A man coverage total of 30 is "Average", and each 4 points move one word: 38 gives 5 - 2 = 3,
  // "Fair", and 22 gives 7, "Good". A stronger defence thus lowers the word.
  CoverGrid.SetText(1, 1, MatchupWord(Index(5 - (WholeNumber(pass) - 30) / 4.0)));
  for (int i = 1; i <= 5; ++i) {
    const int receiver = Receivers[i];
    // Blanks the row so that no pairing from an earlier formation stays on view.
    if (receiver < 1 || receiver > kPlayersPerTeam) {
      CoverGrid.SetText(i + 1, 0, "");
      CoverGrid.SetText(i + 1, 1, "");
      continue;
    }
    const int cover = Coverer[receiver];
    const int receiving = offence.PlayerExtras[receiver].Receiving;
    const bool covered = cover >= 1 && cover <= kPlayersPerTeam;
    const int coverage = covered ? defence.PlayerExtras[cover].PassDefense.Get() : 0;
    const std::string coverName = covered ? Trim(defence.Players[cover].ShortName.Get()) : std::string();
    CoverGrid.SetText(i + 1, 0,
                      Trim(offence.Players[receiver].ShortName.Get()) + " (" + RatingText(receiving) + ") vs " +
                          coverName + " (" + RatingText(coverage) + ")");
    // Equal ratings give 5, "Average"; 8 against 6 gives 7, "Good". An uncovered receiver meets a
    // coverage of 0, so one rated 8 reaches 13 and is clamped to "Excellent+".
    CoverGrid.SetText(i + 1, 1, MatchupWord(Index(receiving - coverage + 5)));
  }

  ZoneGrid.SetText(1, 0, "Average Zone");
  // Zone is centred on 35 instead of 30: a total of 43 gives 5 - 2 = 3, "Fair". The rows below add
  // each depth's own adjustment to the same total.
  ZoneGrid.SetText(1, 1, MatchupWord(Index(5 + (35 - pass) / 4)));
  const double zones[] = {defence.DefLineupShortZone[df], defence.DefLineupMediumZone[df], defence.DefLineupLongZone[df]};
  const char* zoneNames[] = {"Short Zone", "Medium Zone", "Long Zone"};
  for (int k = 0; k < 3; ++k) {
    ZoneGrid.SetText(k + 2, 0, zoneNames[k]);
    ZoneGrid.SetText(k + 2, 1, MatchupWord(Index(5 + (35 - WholeNumber(pass + zones[k])) / 4.0)));
  }

  // Offence 40 against defence 36 gives 40 + 28 - 36 = 32, the base from which each run starts.
  const double b = offence.OffLineupRun[of] + 28 - defence.DefLineupRun[df];
  const double a = offence.OffLineupRunAdjust[of];
  const double m = defence.DefLineupMiddleRun[df];
  const double ol = offence.OffLineupLeftRun[of];
  const double orr = offence.OffLineupRightRun[of];
  const double dr = defence.DefLineupRightRun[df];
  const double dl = defence.DefLineupLeftRun[df];
  const auto whole = [](double v) { return static_cast<double>(WholeNumber(v)); };
  // A left run sets the offence's left against the defence's right, since the lines face each
  // other. The inner rounding is part of the result: with a base of 40, left 30 and right 20,
  // Sweep-L is 40 + 2.1 - 1.4 = 40.7, shown from 41.
  const std::pair<const char*, double> runs[] = {
      {"Average Run", whole(b)},
      {"Draw/Dive", whole(b + 0.08 * a - 0.08 * m)},
      {"Trap-Left", whole(whole(b + 0.05 * a - 0.05 * m) + 0.03 * ol - 0.03 * dr)},
      {"Trap-Right", whole(whole(b + 0.05 * a - 0.05 * m) + 0.03 * orr - 0.03 * dl)},
      {"Off Tackle-L", whole(whole(b + 0.04 * a - 0.04 * m) + 0.05 * ol - 0.5 * dr)},
      {"Off Tackle-R", whole(whole(b + 0.5 * a - 0.5 * m) + 0.7 * orr - 0.7 * dl)},
      {"Sweep-L", whole(whole(b) + 0.07 * ol - 0.07 * dr)},
      {"Sweep-R", whole(whole(b) + 0.07 * orr - 0.07 * dl)},
      {"Pitch-L", whole(whole(b) + 0.09 * ol - 0.09 * dr)},
      {"Pitch-R", whole(whole(b) + 0.09 * orr - 0.09 * dl)}};
  for (int r = 0; r < 10; ++r) {
    // 34.5 is the neutral point. A value of 42 gives an adjustment of 0.75 before formatting and a
    // word index of 5 + 1.875, rounded to 7, "Good".
    const double k = runs[r].second;
    RunGrid.SetText(r + 1, 0, runs[r].first);
    RunGrid.SetText(r + 1, 1, Format(0.1 * (k - 34.5), "#0.0"));
    RunGrid.SetText(r + 1, 2, MatchupWord(Index(5 + (k - 34.5) / 4)));
  }
}

}  // namespace tf
