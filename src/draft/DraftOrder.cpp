/*
 * Keeps the draft plan, a table of owning teams, made marks and texts by round and pick, and lets
 * the user edit it in a grid. The accessors check round and pick before they touch the tables.
 * BuildDraftTeamList has to run before the grid is drawn, because its count gives the rows and the
 * mirror point of the "Loop" rounds. Form_Activate loads the log, builds the list and draws; the
 * click handlers then change the log in memory, some saving at once and the others leaving that to
 * Command1_Click.
 */
#include "draft/DraftOrder.h"

#include <algorithm>

#include "data/DraftLog.h"
#include "draft/RecordBytes.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr long kGridPickColumnTwips = 1000;
constexpr long kGridRoundColumnTwips = 2800;

// Rounds and picks count from 1, so 0 is refused like a number past the end. Callers that may hold
// a pick of 0 must test it first, since this raises a fault instead of returning a default.
void CheckPick(int round, int pick) {
  if (round < 1 || round > kDraftRounds || pick < 1 || pick > kDraftTeams)
    Fault("draft pick " + std::to_string(round) + "-" + std::to_string(pick) + " is outside the plan");
}


}  // namespace

// Anything but Yes counts as a refusal, so a caller can simply return on false with nothing
// changed.
bool AskDraftQuestion(World& w, const std::string& text, const std::string& title, MsgIcon icon) {
  return w.services.Prompt->Ask(text, title, MsgButtons::YesNo, icon) == MsgYes;
}

// ---- The draft log in memory ----

int PickTeam(const World& w, int round, int pick) {
  CheckPick(round, pick);
  // The tables are indexed by pick first and round second, the reverse of the parameter order; the
  // pick texts below go by round first.
  return w.league.DraftLogState.PickTeams[pick][round];
}

void SetPickTeam(World& w, int round, int pick, int team) {
  CheckPick(round, pick);
  w.league.DraftLogState.PickTeams[pick][round] = team;
}

bool PickMade(const World& w, int round, int pick) {
  CheckPick(round, pick);
  // Only the value 1 means made; any other stored value reads as open.
  return w.league.DraftLogState.PickDone[pick][round] == 1;
}

void SetPickMade(World& w, int round, int pick, bool made) {
  CheckPick(round, pick);
  w.league.DraftLogState.PickDone[pick][round] = made ? 1 : 0;
}

std::string PickText(const World& w, int round, int pick) {
  CheckPick(round, pick);
  return StoredText(w.league.DraftRoundTexts[round].PickTexts[pick]);
}

void SetPickText(World& w, int round, int pick, const std::string& text) {
  CheckPick(round, pick);
  w.league.DraftRoundTexts[round].PickTexts[pick].Set(text);
}

// The cut to 25 characters comes last and can drop a position: "Philadelphia", "Robinson", "WR"
// and "KR" give "Philadelphia: Robinson WR".
std::string PickTextOf(const std::string& city, const PlayerRecord& player) {
  std::string positions = player.OffPosition.Get();
  for (const std::string& code : {player.DefPosition.Get(), player.StPosition.Get()}) {
    if (code.empty()) continue;
    if (!positions.empty()) positions += ' ';
    positions += code;
  }
  return Left(Trim(city + ": " + player.ShortName.Get() + " " + positions), 25);
}

// ---- The team list ----

int BuildDraftTeamList(World& w) {
  WindowFlags& f = w.windows;
  const League& lg = w.league;
  int n = 0;
  // The list is filled from entry 1, in slot order. With Denver in slot 1, a blank slot 2 and
  // Boston in slot 3 it holds 1, 3, and the sort below turns that into 3, 1.
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!Trim(lg.CityNames[t]).empty()) f.DraftTeamList[++n] = t;
  // Clears what a longer earlier list left behind, so entries past the count read as no team.
  for (int t = n + 1; t <= kMaxTeams; ++t) f.DraftTeamList[t] = 0;
  f.ListedTeamCount = n;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (lg.CityNames[f.DraftTeamList[i]] > lg.CityNames[f.DraftTeamList[j]])
        std::swap(f.DraftTeamList[i], f.DraftTeamList[j]);
  return n;
}

// ---- The draft order window ----

DraftOrderForm::DraftOrderForm(World& w) : w_(w) {
  DraftStyle[1].Caption = "Loop";
  DraftStyle[2].Caption = "Standard";
  Menus = {MenuItem{.Name = "ToolsMenu",
                    .Caption = "Tools",
                    .Items = {MenuItem{.Name = "ClearDraftOrder", .Caption = "Clear Draft Order"},
                              MenuItem{.Name = "SetRandomDraftOrder", .Caption = "Set Random Draft Order"}}}};
}

void DraftOrderForm::Form_Load() {
  // The design places; the common scaling of the system's windows fits them to the screen.
  auto place = [](Control& c, double left, double top, double width, double height, double font = 9) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.FontSize = font;
  };
  // The controls lie below the window's menu bar.
  place(Label3, 240, 420, 3000, 285);
  place(TeamList, 240, 720, 3000, 360);
  place(Label1, 3480, 420, 1200, 285);
  place(RoundsList, 3480, 720, 1200, 360);
  place(DraftStyleFrame, 4920, 360, 2760, 780);
  place(DraftStyle[1], 5100, 660, 1080, 300);
  place(DraftStyle[2], 6300, 660, 1260, 300);
  place(Command1, 10920, 600, 1440, 480, 10);
  place(Grid, 240, 1320, 12120, 6540);
  place(Label2, 240, 7980, 4200, 285);
  // The casts give the braced list one pointer type; with mixed control types it would not
  // compile.
  for (Control* c : {&Label1, &Label2, &Label3, &DraftStyleFrame, static_cast<Control*>(&DraftStyle[1]),
                     static_cast<Control*>(&DraftStyle[2])}) {
    c->ForeColor = kWhite;
    c->FontBold = true;
  }
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  // Scaling works on the places set above, so it has to come after them.
  ScaleControls(scale, {&Label1, &Label2, &Label3, &TeamList, &RoundsList, &DraftStyleFrame, &DraftStyle[1],
                        &DraftStyle[2], &Command1, &Grid});
}

void DraftOrderForm::Form_Activate() {
  Grid.BackColorFixed = kDraftGridHeadColor;
  Grid.ForeColorFixed = kBlack;
  // Loaded before anything is shown, since the round count, the style and the grid below all come
  // from the log.
  LoadDraftLogRecord(w_);
  const int n = BuildDraftTeamList(w_);
  TeamList.Items.clear();
  for (int i = 1; i <= n; ++i) TeamList.Items.push_back(RTrim(w_.league.CityNames[w_.windows.DraftTeamList[i]]));
  TeamList.ListIndex = -1;
  TeamList.Text = "Team List";
  RoundsList.Items.clear();
  for (int r = 1; r <= kDraftRounds; ++r) RoundsList.Items.push_back(std::to_string(r));
  RoundsList.ListIndex = -1;
  const int rounds = w_.league.DraftLogState.DraftRounds;
  // The handler takes a row counted from 0, so 7 rounds select row 6. It also draws the grid and
  // saves the record; with 0 rounds nothing is selected.
  if (rounds >= 1) RoundsList_Click(rounds - 1);
  const int style = w_.league.DraftLogState.OrderStyle;
  for (int i = 1; i <= 2; ++i) DraftStyle[static_cast<std::size_t>(i)].Checked = i == style;
  DisplayGrid();
}

void DraftOrderForm::Command1_Click() {
  SaveDraftLogRecord(w_);
  Visible = false;
}

// Only remembers the team; the plan changes when a grid cell is clicked. Row 0 of the list is
// entry 1 of DraftTeamList.
void DraftOrderForm::TeamList_Click(int index) {
  if (index < 0 || index >= w_.windows.ListedTeamCount) return;
  TeamList.ListIndex = index;
  DraftOrderTeam = w_.windows.DraftTeamList[index + 1];
}

// Lowering the number of rounds hides the later rounds but does not erase their entries, so they
// show again when the number is raised.
void DraftOrderForm::RoundsList_Click(int index) {
  if (index < 0 || index >= kDraftRounds) return;
  RoundsList.ListIndex = index;
  w_.league.DraftLogState.DraftRounds = index + 1;
  DisplayGrid();
  SaveDraftLogRecord(w_);
}

// The style steers later fills only; picks already in the plan stay where they are.
void DraftOrderForm::DraftStyle_Click(int index) {
  if (index < 1 || index > 2) return;
  w_.league.DraftLogState.OrderStyle = index;
  for (int i = 1; i <= 2; ++i) DraftStyle[static_cast<std::size_t>(i)].Checked = i == index;
}

void DraftOrderForm::DisplayGrid() {
  const int n = w_.windows.ListedTeamCount;
  // The cap keeps a larger stored number from sending PickTeam a round that CheckPick would
  // refuse.
  const int rounds = std::min<int>(w_.league.DraftLogState.DraftRounds, kDraftRounds);
  Grid.Clear();
  Grid.SetRows(n + 1);
  Grid.SetCols(rounds + 1);
  Grid.FixedCols = 1;
  // The columns' twips are the design's, scaled with the window as its font is.
  const double wf = Width / kDesignWidth;
  const double hf = Height / kDesignHeight;
  Grid.ColWidth(0) = kGridPickColumnTwips * wf;
  for (long row = 0; row < Grid.Rows(); ++row) Grid.RowHeight(row) = 240 * hf;
  for (int r = 1; r <= rounds; ++r) {
    Grid.ColWidth(r) = kGridRoundColumnTwips * wf;
    Grid.SetText(0, r, "Round" + Str(r));
  }
  for (int p = 1; p <= n; ++p) {
    Grid.SetText(p, 0, "Pick" + Str(p));
    for (int r = 1; r <= rounds; ++r) {
      const int team = PickTeam(w_, r, p);
      std::string cell = team == 0 ? std::string() : RTrim(w_.league.CityNames[team]);
      // A made pick shows its stored text instead of the owner's city.
      if (PickMade(w_, r, p)) cell = PickText(w_, r, p);
      Grid.SetText(p, r, cell);
    }
  }
}

// Gives one team the same place in each round from `round` on, leaving made picks as they are.
void DraftOrderForm::FillRounds(int round, int pick, int team) {
  const int n = w_.windows.ListedTeamCount;
  const bool loop = w_.league.DraftLogState.OrderStyle == 1;
  for (int r = round; r <= w_.league.DraftLogState.DraftRounds; ++r) {
    // In the "Loop" style even rounds run backwards: with 28 teams, pick 3 becomes 28 - 3 + 1 = 26
    // in round 2 and is 3 again in round 3.
    const int target = loop && r % 2 == 0 ? n - pick + 1 : pick;
    if (target < 1 || target > kDraftTeams || PickMade(w_, r, target)) continue;
    SetPickTeam(w_, r, target, team);
  }
}

void DraftOrderForm::Grid_Click(long row, long col) {
  // Row 0 and column 0 hold the headings; below and beside them the row is the pick and the column
  // the round.
  if (row <= 0 || col <= 0 || row >= Grid.Rows() || col >= Grid.Cols()) return;
  DraftRound = static_cast<int>(col);
  DraftPick = static_cast<int>(row);
  Prompter& prompt = *w_.services.Prompt;
  if (PickMade(w_, DraftRound, DraftPick)) {
    // Read before the text is erased, because the release message further down still needs it.
    const std::string text = Trim(PickText(w_, DraftRound, DraftPick));
    if (!AskDraftQuestion(w_, "Cancel This Selection?", text)) return;
    // The owner stays in the plan, so the pick is open again for the same team. The player is not
    // taken off the roster here; the user is told to do that.
    SetPickMade(w_, DraftRound, DraftPick, false);
    SetPickText(w_, DraftRound, DraftPick, "");
    SaveDraftLog(w_);
    DisplayGrid();
    const std::string release = text + " now needs to be released from his roster.";
    prompt.Tell(release, release);
    return;
  }
  if (DraftOrderTeam == 0) {
    prompt.Tell("You must select a team to enter.", "You must select a team to enter.");
    return;
  }
  SetPickTeam(w_, DraftRound, DraftPick, DraftOrderTeam);
  // The fill starts at round 2, as round 1 was entered just above.
  if (DraftRound == 1 && prompt.Ask("Fill this selection for every round?", "Fill this selection for every round?",
                                     MsgButtons::YesNo, MsgIcon::Question) != MsgNo)
    FillRounds(2, DraftPick, DraftOrderTeam);
  DisplayGrid();
}

void DraftOrderForm::SetRandomDraftOrder_Click() {
  const int n = w_.windows.ListedTeamCount;
  for (int r = 1; r <= w_.league.DraftLogState.DraftRounds; ++r)
    for (int p = 1; p <= n; ++p)
      if (PickMade(w_, r, p)) {
        w_.services.Prompt->Tell("The draft has already begun!", "The draft has already begun!");
        return;
      }
  if (!AskDraftQuestion(w_, "Create random draft order?", "Create random draft order?")) return;
  // Wipes the owners in all rounds, so nothing of the old order survives in picks beyond the
  // listed teams.
  for (auto& pick : w_.league.DraftLogState.PickTeams)
    for (auto& team : pick) team = 0;
  std::vector<bool> placed(kMaxTeams + 1, false);
  const bool loop = w_.league.DraftLogState.OrderStyle == 1;
  for (int p = 1; p <= n; ++p) {
    int team = 0;
    // Draws again until the team has no place yet. This ends because the list holds n different
    // teams and fewer than n are placed at this point.
    do {
      team = w_.windows.DraftTeamList[static_cast<int>(RandomUpTo(*w_.program.Random, n))];
    } while (placed[static_cast<std::size_t>(team)]);
    placed[static_cast<std::size_t>(team)] = true;
    SetPickTeam(w_, 1, p, team);
    // Fills up to kDraftRounds and not just the chosen number, so raising the number of rounds
    // later shows an order already in place.
    for (int r = 2; r <= kDraftRounds; ++r) SetPickTeam(w_, r, loop && r % 2 == 0 ? n - p + 1 : p, team);
  }
  DisplayGrid();
  // A team must be chosen again before the next click in the grid can enter one.
  DraftOrderTeam = 0;
}

void DraftOrderForm::ClearDraftOrder_Click() {
  if (!AskDraftQuestion(w_, "Clear all draft positions?", "Clear all draft positions?")) return;
  for (int r = 1; r <= w_.league.DraftLogState.DraftRounds; ++r)
    for (int p = 1; p <= kDraftTeams; ++p) {
      SetPickTeam(w_, r, p, 0);
      SetPickText(w_, r, p, "");
    }
  SaveDraftLog(w_);
  LoadDraftLog(w_);
  DisplayGrid();
  DraftOrderTeam = 0;
}

}  // namespace tf
