// The ten-minute ticker window: every other game of the week at the same point of the game,
// one entry a game, each team at most once a fill.

#include "game/gamescreen/window/TickerWindow.h"

#include <array>

#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

namespace {

std::string TickerCity(const World& w, int team) {
  return team >= 1 && team <= kTransferSlot ? Trim(w.league.CityNames[team]) : std::string();
}

// A team number outside 1..kTransferSlot gives no city; the line is then only the record text and
// the score.
std::string TickerTeamLine(const World& w, int team, int score, int won, int lost, int tied) {
  return Trim(TickerCity(w, team) + TickerRecordText(won, lost, tied)) + " " + Str(score);
}

// The third of the quarter by the seconds left; outside 0..999 the segment stays as it was.
void TakeTickerSegment(World& w) {
  GameState& g = w.game;
  const long left = g.QuarterSecondsLeft;
  // With 725 seconds left the segment is 1, with 599 it is 2, with 299 it is 3; both ends belong
  // to a range, so 600 still counts as 1.
  if (left >= 600 && left <= 999) {
    g.TickerSegment = 1;
  } else if (left >= 300 && left <= 599) {
    g.TickerSegment = 2;
  } else if (left >= 0 && left <= 299) {
    g.TickerSegment = 3;
  }
}

// Gives week 0 for a schedule index outside 1..MaxScheduleGames instead of reading past the array.
int CurrentScheduleWeek(const World& w) {
  const long game = w.scratch.SkedGameIndex;
  return game >= 1 && game <= League::MaxScheduleGames ? w.league.Schedule[game].Week : 0;
}

// Separator item after every fifth entry.
constexpr int kEntriesPerBlock = 5;
constexpr long kSeparatorWidth = 199;

}  // namespace

bool TickerWindowAllowed(const World& w) {
  const bool internet = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
  return w.league.LeagueRules.TenMinuteTicker.Get() == "Y" && w.game.ScheduledGame == "Y" && !internet;
}

void TickerWindowForm::Form_Load() {
  PlaceDialogControl(TickerLabel, 240, 240, 9120, 5160, 8.25, true);
  TickerLabel.ForeColor = kWhite;
  TickerLabel.BackColor = BackColor;
  PlaceDialogControl(TickerList, 240, 5520, 9120, 1920, 8.25);
  TickerList.BackColor = kWhite;
  PlaceDialogControl(RefreshCommand, 2520, 7620, 1920, 480, 8.25, true);
  RefreshCommand.Caption = "Refresh";
  PlaceDialogControl(HideCommand, 5160, 7620, 1920, 480, 8.25, true);
  HideCommand.Caption = "Hide";
  // The controls are placed in design twips first and then scaled together with the window, so a
  // new control must also join the list passed below.
  const FormScale scale = ScaleForm(ScreenWidthTwips(w_), w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TickerLabel, &TickerList, &RefreshCommand, &HideCommand});
}

void TickerWindowForm::Form_Activate() {
  Visible = true;
  DisplayTicker2011();
}

void TickerWindowForm::RefreshCommand_Click() { DisplayTicker2011(); }

void TickerWindowForm::HideCommand_Click() {
  if (Visible) Visible = false;
}

// Rebuilds list and label from nothing on each call, so a refresh adds no duplicates. Where
// several records name the same team, their order decides: the first that passes all the tests is
// shown.
void TickerWindowForm::DisplayTicker2011() {
  World& w = w_;
  GameState& g = w.game;
  GameScreenState& s = w.screen;
  TickerList.Items.clear();
  TickerList.ListIndex = -1;
  TickerLabel.Caption.clear();
  std::array<bool, 256> shown{};  // by team slot, as the snapshot's byte holds it
  int counter = 0;
  const int playing1 = w.sides[1].SideTeamNumber;
  const int playing2 = w.sides[2].SideTeamNumber;
  const bool college = w.league.LeagueRules.LeagueType.Get() == "C";
  // A count larger than the number of records held is cut to that number, which keeps the index
  // inside the vector.
  const long count = std::min<long>(g.TickerRecordCount, static_cast<long>(g.TickerRecords.size()));
  for (long i = 1; i <= count; ++i) {
    TakeTickerSegment(w);
    const int week = CurrentScheduleWeek(w);
    const TickerRecord& r = g.TickerRecords[static_cast<std::size_t>(i - 1)];
    const int visitor = r.TickerVisitorTeam;
    const int home = r.TickerHomeTeam;
    if (r.TickerWeek != week || r.TickerQuarter != w.play.Quarter || r.TickerPoint != g.TickerSegment) continue;
    if (shown[static_cast<std::size_t>(visitor)] || shown[static_cast<std::size_t>(home)]) continue;
    if (visitor == playing1 || visitor == playing2 || home == playing1 || home == playing2) continue;
    // The tests all come before the teams are marked as shown, so a record skipped here does not
    // keep out a later one of the same teams.
    if (Trim(r.TickerClock.Get()).rfind("15:00", 0) == 0) continue;
    // The entry is built in the World's screen state, which still holds the last one after the
    // fill.
    s.TickerTimeText = TickerQuarterLabel(r.TickerQuarter) + Trim(r.TickerClock.Get());
    s.TickerLines[1] =
        TickerTeamLine(w, visitor, r.TickerScores[1], r.TickerWins[1], r.TickerLosses[1], r.TickerTies[1]);
    s.TickerLines[2] = TickerTeamLine(w, home, r.TickerScores[2], r.TickerWins[2], r.TickerLosses[2], r.TickerTies[2]);
    shown[static_cast<std::size_t>(visitor)] = shown[static_cast<std::size_t>(home)] = true;
    const std::string entry = Trim(s.TickerLines[1]) + " " + Trim(s.TickerLines[2]) + "    " + s.TickerTimeText;
    TickerLabel.Caption += entry + "\r";
    if (!college) TickerLabel.Caption += "\r";
    TickerList.Items.push_back(" " + entry);
    // The separator goes into the list only, so a list row is not a game's number: rows 0 to 4 are
    // games, row 5 is blank and the sixth game stands at row 6. Exactly five games leave a
    // separator at the end.
    if (++counter == kEntriesPerBlock) {
      TickerList.Items.push_back(Space(kSeparatorWidth));
      counter = 0;
    }
  }
}

}  // namespace tf
