/*
 * Chooses one two-line fact and paints it into a label, at most once for each value of the game
 * clock. GameForm::ShowHighlightFact lays the label out and, while a game is in progress, runs the
 * free function of the same name on the form's own random source. That function may give way to
 * the ticker or to another tab page; otherwise it passes a single Fact through a fixed chain of
 * candidates. A candidate that applies overwrites what came before, so the last one that applies
 * wins and the call order is the priority. The Fact's mode then picks the colours.
 */
#include "game/gamescreen/window/HighlightBox.h"

#include <algorithm>
#include <array>

#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/window/AnalysisPanels.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/settings/GamePreferences.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr char kCr = '\r';

// Callers count on a result of 1..n: Roll(w, 24) - 1 serves as a category 0..23. A call draws from
// the source, so moving or skipping one shifts the facts that follow.
long Roll(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

bool IsClient(const World& w) { return w.net.InternetClientConnected == "Y"; }

std::string City(const Side& s) { return Trim(Left(s.SideTeamHeader.City.Get(), 15)); }

// A count in the shortest decimal form.
std::string N(long v) { return TrimStr(v); }

// " 2 Td" after a line when the player scored, else nothing.
std::string Touchdowns(long td) { return td > 0 ? " " + Str(td) + " Td" : std::string(); }

std::string PlayerName(const Side& s, int player) {
  return Trim(s.PlayerFirstName[player]) + " " + Trim(s.PlayerLastName[player]);
}

// What one candidate leaves: the text and the colour mode ("O" offence, "L" plain).
struct Fact {
  std::string Text;
  // PlayerFacts and SeasonFacts leave this alone because they run before anything can set 'L'. The
  // facts after LeaderFact have to set their own mode, or they would inherit its black on white.
  char Mode = 'O';
};

// Step 5: the statistics line the player facts read.
int StatLineForFacts(const World& w, const Side& offence) {
  // In quarter 0 with 600 seconds or more left the line is 2 for a team that has played and 1 for
  // one that has not; otherwise it is 3.
  if (w.play.Quarter == 0 && w.game.QuarterSecondsLeft >= 600) return offence.TeamGamesPlayed > 0 ? 2 : 1;
  return 3;
}

// Step 6.2: the player of the offence's team with the most yards in the line (0 for none).
int YardsLeader(const Side& s, int line, bool rushing) {
  int best = 0;
  long most = 0;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (s.Players[p].PlayerTeam.Get() != s.SideTeamNumber) continue;
    const StatLine& st = s.StatLines[line][p];
    const long yards = rushing ? st.RushYards.Get() : st.ReceivingYards.Get();
    // The strict test gives a tie to the lower player index and leaves 0 when nobody has positive
    // yards.
    if (yards > most) {
      most = yards;
      best = p;
    }
  }
  return best;
}

// Replaces the text when the chosen player has an attempt or a catch, and otherwise leaves the
// season averages standing. Both rolls are drawn on each call.
void PlayerFacts(World& w, const Side& s, int quarterback, Fact& f) {
  const int line = StatLineForFacts(w, s);
  const bool rushing = Roll(w, 2) == 1;
  const int leader = YardsLeader(s, line, rushing);
  int player = quarterback;
  if (leader != 0) {
    const StatLine& st = s.StatLines[line][leader];
    if (rushing && st.RushAttempts.Get() >= 1) {
      f.Text = PlayerName(s, leader) + kCr + "Rushing " + N(st.RushAttempts.Get()) + "-" + N(st.RushYards.Get()) +
               Touchdowns(st.RushTouchdowns.Get());
    } else if (!rushing && st.Receptions.Get() >= 1) {
      f.Text = PlayerName(s, leader) + kCr + "Receiving " + N(st.Receptions.Get()) + "-" + N(st.ReceivingYards.Get()) +
               Touchdowns(st.ReceivingTouchdowns.Get());
    }
    player = leader;
  }
  // Step 6.3: the passer, a third of the time or when nobody led.
  if (Roll(w, 3) == 1 || leader == 0) player = quarterback;
  // The leader can be the quarterback himself; his passing line then replaces the rushing or
  // receiving text just written. The range test keeps an empty lineup slot from indexing the
  // statistics.
  if (player == quarterback && player >= 1 && player <= kPlayersPerTeam) {
    const StatLine& st = s.StatLines[line][player];
    if (st.PassAttempts.Get() >= 1) {
      f.Text = PlayerName(s, player) + kCr + "Passing " + N(st.Completions.Get()) + "-" + N(st.PassAttempts.Get()) +
               ", " + N(st.PassingYards.Get()) + " Yards" + Touchdowns(st.PassingTouchdowns.Get());
    }
  }
}

// Callers test games > 0 first, since the division has no guard of its own.
std::string PerGame(double total, int games, const char* pattern) { return Format(total / games, pattern); }

void SeasonFacts(World& w, const Side& s, Fact& f) {
  const TeamRecord& t = s.SideTeamHeader;
  const int games = s.TeamGamesPlayed;
  // Step 6.4: penalties today.
  const long penalties = s.PenaltiesToday;
  // The bar is 5 to 7 penalties, and the later test also wants more than two a quarter: in quarter
  // 4 it takes at least 9.
  const bool manyPenalties = penalties >= Roll(w, 3) + 4;
  const bool penaltyRoll = Roll(w, 10) == 1;
  if (manyPenalties && penalties > 2L * w.play.Quarter && penaltyRoll) {
    f.Text = City(s) + " Penalties Today" + kCr + N(penalties) + " for " + N(s.PenaltyYardsToday);
  }
  // Step 6.5: season yards a game.
  if (Roll(w, 10) == 1 && games > 0 && !IsClient(w)) {
    // Sack yards come off both sides' totals: 1200 rushing, 2400 passing and 200 lost over 10
    // games show as 340.0.
    const double ours = t.RushYds.Get() + t.PassYds.Get() - t.SackYdsLost.Get();
    const double theirs = t.OppRushYds.Get() + t.OppPassYds.Get() - t.OppSackYdsLost.Get();
    f.Text = std::string("Season Yards/Game") + kCr + City(s) + " " + PerGame(ours, games, "##.0") + "  Opp " +
             PerGame(theirs, games, "##.0");
  }
  // Step 6.6: season scoring.
  if (Roll(w, 10) == 1 && games > 0 && !IsClient(w)) {
    f.Text = std::string("Season Scoring") + kCr + City(s) + " " + PerGame(t.PointsFor.Get(), games, "#0.0") + "  Opp " +
             PerGame(t.PointsAgainst.Get(), games, "#0.0");
  }
}

// Step 6.7: a league leader.
void LeaderFact(World& w, Fact& f) {
  const int homeGames = w.sides[2].TeamGamesPlayed;
  const bool first = Roll(w, 5) == 1;
  const bool second = Roll(w, 2) == 1;
  // The bar lies between 301 and 900 seconds, so more than 900 left passes whatever the roll and
  // 301 or less fails.
  const bool early = Roll(w, 600) + 300 < w.game.QuarterSecondsLeft;
  const bool enoughGames = homeGames >= Roll(w, 3);
  // Two ways in: a one in five chance outside a client once side 2 has played, or, clients
  // included, a one in two chance early in the first quarter when side 2 has enough games. The
  // four rolls are drawn before the test; the category is drawn after it passes.
  if (!((!IsClient(w) && first && homeGames > 0) || (second && w.play.Quarter == 1 && early && enoughGames))) return;
  f.Mode = 'L';
  const int k = static_cast<int>(Roll(w, 24)) - 1;
  const LeadersCacheRecord& cache = w.completion.LeagueLeadersCache;
  const int entry = k + 31;  // rank 1 of category k
  const long value = cache.LeaderValue[entry].Get();
  std::string shown;
  // These four categories are kept in tenths, so 1012 shows as 101.2. Category 19 gets a decimal
  // without the division: 85 shows as 85.0.
  if (k == 5 || k == 16 || k == 17 || k == 18) shown = Format(value / 10.0, "##0.0");
  else if (k == 19) shown = Format(static_cast<double>(value), "##0.0");
  else shown = N(value);
  f.Text = std::string(LeaderCategoryName(k)) + " Leader" + kCr + Trim(cache.LeaderName[entry].Get()) + " - " +
           Trim(cache.LeaderTeamAbbrev[entry].Get()) + " " + shown;
}

// Steps 6.8 to 6.10: the red zone, third and fourth downs.
void DriveFacts(World& w, const Side& s, Fact& f) {
  const PlayState& p = w.play;
  const bool redZoneRoll = Roll(w, 5) == 1;
  if (p.RedZonePlays == 1 && p.Down < 4 && redZoneRoll && w.game.QuarterSecondsLeft > 60) {
    const TeamMiscRecord& m = w.league.TeamMisc[std::clamp(s.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
    // One trip is taken off the count, so the fact needs at least three. With 11 trips, 5
    // touchdowns and 3 field goals it reads 10 attempts and 80%.
    const long n = m.RedZoneTrips[2].Get() - 1;
    if (n > 1) {
      const long td = m.RedZoneTouchdowns[2].Get();
      const long fg = m.RedZoneFieldGoals[2].Get();
      f.Mode = 'O';
      f.Text = std::string("Red Zone - Season") + kCr + "Att:" + Str(n) + "  Td:" + Str(td) + "  Fg:" + Str(fg) + "  " +
               N(static_cast<long>(Int((td + fg) * 100.0 / n))) + "%";
    }
  }
  if (p.Down == 3) {
    const long attempts = s.ThirdDownAttempts;
    const long made = s.ThirdDownConversions;
    // Every roll of the test is drawn, whichever of its terms decide.
    const bool many = attempts >= Roll(w, 5) + 5 && attempts >= made;
    const bool someRoll = Roll(w, 3) == 1;
    const bool some = attempts >= Roll(w, 3) && someRoll;
    if (many || some) {
      f.Mode = 'O';
      f.Text = std::string("Third Downs Today") + kCr + N(made) + " for " + N(attempts);
    }
  }
  // No roll here: on fourth down, a team with an earlier attempt gets this fact unless the spread
  // replaces it.
  if (p.Down == 4 && s.FourthDownAttempts > 0 && s.FourthDownAttempts >= s.FourthDownConversions) {
    f.Mode = 'O';
    f.Text = std::string("Fourth Downs Today") + kCr + N(s.FourthDownConversions) + " for " + N(s.FourthDownAttempts);
  }
}

// Step 6.11: the point spread.
void SpreadFact(World& w, Fact& f) {
  // The first minute of the first quarter: with 15-minute quarters, more than 840 seconds left.
  const bool opening = w.play.Quarter == 1 && w.game.QuarterSecondsLeft > w.league.LeagueRules.QuarterMinutes.Get() * 60L - 60;
  // Holds throughout quarter 1, one time in four in quarter 4 and not at all in overtime.
  const bool later = Roll(w, 4) >= w.play.Quarter;
  const bool lateRoll = Roll(w, 10) == 1;
  const std::string spread = Trim(PointSpreadCaption(w, "Point Spread"));
  // A caption that comes back as the bare label carries no spread to show.
  if ((opening || (later && lateRoll)) && spread != "Point Spread") {
    f.Mode = 'L';
    f.Text = spread;
  }
}

}  // namespace

// The order must match the category numbers LeaderFact draws and uses to index the cache. A number
// outside 0..23 gives an empty string.
const char* LeaderCategoryName(int category) {
  static constexpr std::array<const char*, 24> kNames = {
      "Rushing Yardage",     "Rushing Touchdown", "Reception",         "Receiving Yards",   "Receiving Touchdown",
      "Passer Rating",       "Passing Yardage",   "Passing Touchdown", "Interception",      "Sack",
      "Tackle",              "Stuff",             "Forced Fumble",     "Hurries",           "Deflection",
      "Defensive Touchdown", "Kick Return Average", "Punt Return Average", "Punt Average", "Field Goal Percentage",
      "Kick Return Long",    "Punt Return Long",  "Punt Long",         "Field Goal Long"};
  return category >= 0 && category < 24 ? kNames[static_cast<std::size_t>(category)] : "";
}

// Reads the analysis panel's positions, so the panel has to be laid out first.
void LayoutHighlightBox(HighlightBoxView& v, const AnalysisPanelView& panel, double W, double H) {
  Control& c = v.HighlightLabel2011;
  c.Left = panel.Picture.Left + panel.Grid.Box.Left;
  c.Top = panel.Picture.Bottom() + 10 * H;
  c.Width = panel.Grid.Box.Width + panel.OffenseLabel.Width + 95 * W;
  c.Height = 0.95 * 460 * H;
  c.FontSize = 8.5 * H;
  c.Alignment = TextAlign::Center;
}

void ShowHighlightFact(World& w, HighlightBoxView& v) {
  GameState& g = w.game;
  Control& box = v.HighlightLabel2011;
  // Step 1: once a game clock.
  if (g.QuarterSecondsLeft == v.HighlightClockShown) return;
  // Stored before the ticker and tab tests, so a refresh that hides the box also uses up this
  // clock value.
  v.HighlightClockShown = g.QuarterSecondsLeft;
  // Step 2: the ticker takes the box's place now and then.
  const bool tickerRoll = Roll(w, 10) == 1;
  // A box that is already hidden tends to stay hidden: this passes eight times in ten, on top of
  // the ticker's own one in ten.
  const bool hiddenRoll = Roll(w, 10) < 9 && !box.Visible;
  if (w.league.LeagueRules.TenMinuteTicker.Get() == "Y" && g.ScheduledGame == "Y" && w.scratch.SkedGameIndex > 0 &&
      (tickerRoll || hiddenRoll) && (w.play.Quarter > 1 || g.QuarterSecondsLeft < 11600)) {
    box.Visible = false;
    UpdateTickerBoard(w);
    return;
  }
  // Step 3: the box belongs to the information tab's first page.
  if (w.program.BBsetup.InfoTabPage != 0) {
    box.Visible = false;
    return;
  }
  box.Visible = true;
  const int offenceSide = std::clamp(w.play.OffenseSide, 1, 2);
  const Side& s = w.sides[offenceSide];
  const int formation = std::clamp(w.play.OffensiveFormation, 1, 13);
  const int quarterback = s.OffenseLineups[formation][6];
  Fact f;
  // Step 6.1: the season's averages.
  if (s.TeamGamesPlayed > 0 && !IsClient(w)) {
    const TeamRecord& t = s.SideTeamHeader;
    f.Text = std::string("Season Averages") + kCr + "Run " + PerGame(t.RushYds.Get(), s.TeamGamesPlayed, "##.0") +
             "  Pass " + PerGame(t.PassYds.Get() - t.SackYdsLost.Get(), s.TeamGamesPlayed, "##.0");
  }
  // Keep this order: it ranks the facts, with the point spread above all the others, and fixes the
  // sequence of rolls.
  PlayerFacts(w, s, quarterback, f);
  SeasonFacts(w, s, f);
  LeaderFact(w, f);
  DriveFacts(w, s, f);
  SpreadFact(w, f);
  // Step 7.
  box.Caption = f.Text;
  if (f.Mode == 'L') {
    box.BackColor = kWhite;
    box.ForeColor = kBlack;
  } else {
    const TeamMiscRecord& m = w.league.TeamMisc[std::clamp(s.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
    box.BackColor = m.RoadBackColor.Get();
    box.ForeColor = m.RoadForeColor.Get();
  }
}

void GameForm::ShowHighlightFact() {
  // Runs before the game test, so the box follows the window's size even with no game in progress.
  LayoutHighlightBox(Highlight, Analysis, FormWidthFactor, FormHeightFactor);
  if (w_.game.GameInProgress != "Y") return;
  // The tf:: qualifier is needed, because inside the member the plain name would find the member
  // itself.
  WithShowRandom(highlightRandom_, [this] { tf::ShowHighlightFact(w_, Highlight); });
}

}  // namespace tf
