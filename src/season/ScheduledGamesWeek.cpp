/*
 * Builds what the Scheduled Games window shows for one week, together with the league leaders and
 * the division standings. DisplaySked puts the week's games in display order, reads the team
 * records into headers_, then makes a grid row and, where needed, a box for each listed game.
 * DisplayAutoplayStandings reads the same records afresh and ranks the teams. TakeChangedBoxes
 * compares what PaintedBox gives now with the copy in painted_, so that only altered boxes are
 * repainted.
 */
#include "season/ScheduledGamesWeek.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data/PointSpread.h"
#include "data/TeamFiles.h"
#include "season/ScheduleModel.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

constexpr const char* kTickerNotes = "*****************************";
constexpr const char* kTickerLeader = "*******************";
constexpr const char* kTickerStanding = "****";
constexpr int kHomeTimeZones = 5;

// With this rule on, scores, records, notes, leaders and standings are masked or left blank.
bool TickerOn(const World& w) { return w.league.LeagueRules.TenMinuteTicker.Get() == "Y"; }

int Games(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

std::string TitleOf(const World& w, int team) {
  return team >= 1 && team <= kMaxTeams ? Trim(w.league.TeamTitles[team]) : std::string();
}

// The record a grid row or box shows for side `side` (1 visitor, 2 home) of a game.
std::string GameRecordText(const World& w, const ScheduleGameRecord& game, int side, const TeamRecord& header,
                           bool blankWithoutGames) {
  if (TickerOn(w)) return {};
  // A finished game shows the record stored with it, so later results do not alter its row;
  // without the marker 99 it shows nothing. Other games show the team's current record.
  if (game.Status.Get() == "P") {
    if (game.RecordsAfterMarker != 99) return {};
    return WonLostText(game.WinsAfter[side], game.LossesAfter[side], game.TiesAfter[side]);
  }
  if (blankWithoutGames && Games(header) == 0) return {};
  return WonLostText(header.Wins, header.Losses, header.Ties);
}

// A team's logo when its file is a picture of a kind the boxes show, longer than 10 bytes.
std::string LogoPath(const World& w, int team) {
  if (team < 1 || team > kMaxTeams) return {};
  const std::string name = RTrim(w.league.TeamMisc[team].LogoFile.Get());
  if (name.empty()) return {};
  const std::string path = w.program.TeamLogoFolder + name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  // The last four characters are compared, so a .jpeg file matches as JPEG without its dot.
  const std::string kind = UpperAscii(name.size() >= 4 ? name.substr(name.size() - 4) : name);
  if (kind != ".BMP" && kind != ".JPG" && kind != "JPEG" && kind != ".GIF") return {};
  const auto size = std::filesystem::file_size(path, error);
  return !error && size > 10 ? path : std::string();
}

}  // namespace

// The position in this list is the category number by which FillLeaders finds a value and picks
// its number format, so reordering the titles alone would mislabel the figures.
const std::array<const char*, kLeaderGrids> kLeaderTitles = {
    "Rushing Yards",  "Rushing TDs", "Receptions",   "Receiving Yards",    "Receiving TDs",      "Pass Rating",
    "Passing Yards",  "Passing TDs", "Interceptions", "Sacks",             "Tackles",            "Stuffs",
    "Forced Fumbles", "Hurries",     "Deflections",  "Touchdowns",         "Kick Returns",       "Punt Returns",
    "Punting",        "Field Goal%", "Kick Return - Long", "Punt Return - Long", "Punt - Long",  "Field Goal - Long",
};

const std::array<double, kSkedGridColumns> ScheduledGamesWeek::kGridColumnWidths = {0.065, 0.03, 0.13, 0.02, 0.13,
                                                                                    0.02,  0.14, 0.13, 0.2,  0.13};

std::string WonLostText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

// Two characters serve one- and two-digit scores alike: "21-14" gives 21, and "7-3" gives "7-",
// which reads as 7.
int VisitorPoints(const std::string& scoreText) {
  return std::abs(static_cast<int>(Val(Left(Trim(scoreText), 2))));
}

// In "7-3" the last two characters are "-3", so the absolute value is needed to get 3; "21-14"
// gives 14 directly.
int HomePoints(const std::string& scoreText) {
  const std::string score = Trim(scoreText);
  return std::abs(static_cast<int>(Val(score.size() > 2 ? score.substr(score.size() - 2) : score)));
}

// The first 48 slots go through the table in eights, so slot 9 gives index (9 - 1) / 8 = 1 and
// division 4. From slot 49 on, twelve slots make a division: 49 to 60 give 7, and 192 gives 7 +
// 143 / 12 = 18.
int StandingsDivision(int slot) {
  static constexpr std::array<int, 6> kEightTeamDivisions = {1, 4, 2, 5, 3, 6};
  if (slot < 1 || slot > kMaxTeams) return 0;
  if (slot <= 48) return kEightTeamDivisions[static_cast<std::size_t>((slot - 1) / 8)];
  return 7 + (slot - 49) / 12;
}

// ---- the week ---------------------------------------------------------------------------------

void ScheduledGamesWeek::DisplaySked(World& w) {
  if (w.game.SuppressGameOutput == "Y") return;
  ScheduledGamesForm& f = form_;
  f.LeaderTab = std::clamp<int>(w.program.BBsetup.LeadersTabChoice, 0, kLivePage);
  int& week = w.scratch.CurrentWeek;
  if (week < 1) week = 1;
  f.WeekLabel = "Week: " + std::to_string(week);
  f.PlayWeekCaption = "Play Week " + std::to_string(week);
  f.PlayThroughWeekCaption = "Play Through Week " + std::to_string(f.PlayThroughWeekCt > 0 ? f.PlayThroughWeekCt : week);
  CleanUpScheduleWeekdays(w);

  // The week's games: Thursday to Wednesday, then by the home team's time zone, then by game.
  const League& l = w.league;
  std::vector<long> games;
  // Going through the schedule once per weekday and zone yields the games already sorted, in game
  // order within a zone. A game is listed only if its home team's zone is 0 to 4.
  for (int day : kWeekdayListOrder) {
    for (int zone = 0; zone < kHomeTimeZones; ++zone) {
      for (long g = 1; g <= l.SkedGameCount; ++g) {
        const ScheduleGameRecord& game = l.Schedule[g];
        if (game.Week != week || game.Weekday != day || game.VisitorTeam == 0 || game.HomeTeam == 0) continue;
        if (l.TeamMisc[game.HomeTeam].TimeZone != zone) continue;
        const std::string status = game.Status.Get();
        if (status == "U" || status == "P" || status == "N") games.push_back(g);
      }
    }
  }
  const long n = static_cast<long>(games.size());
  // Header answers from these records, so they must be read before the rows and boxes are built.
  if (n > 0) ReadAllTeamRecords(w, *headers_);
  w.windows.SkedGridGameCount = n;
  for (long r = 1; r <= n; ++r) w.windows.SkedGridGames[r] = games[static_cast<std::size_t>(r - 1)];
  // Rounds up to whole rows of four boxes beyond the first 16: 17 games give 0.99 + 0.25, cut to
  // 1; 20 give 1.99, still 1; 21 give 2.24, so 2.
  f.BoxScrollerMax = n > 16 ? static_cast<int>(0.99 + static_cast<double>(n - 16) / 4) : 0;

  Grid.assign(1, {"    Status", "Day", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"});
  const bool ticker = TickerOn(w);
  const std::string playedGap(w.program.ScreenWidthPixels > 1900 ? 8 : 3, ' ');
  for (long r = 1; r <= n; ++r) {
    const long g = games[static_cast<std::size_t>(r - 1)];
    const ScheduleGameRecord& game = l.Schedule[g];
    const std::string status = game.Status.Get();
    const bool played = status == "P";
    std::array<TeamRecord, 3> headers{};
    headers[1] = Header(game.VisitorTeam);
    headers[2] = Header(game.HomeTeam);
    std::array<std::string, kSkedGridColumns> row;
    row[0] = status == "N" ? "Play Next" : status == "U" ? "Unplayed" : ticker ? "  Played" : Trim(game.ScoreText.Get()) + playedGap;
    row[1] = w.program.Formations.DayNames[std::clamp<int>(game.Weekday, 0, 7)];
    row[2] = TitleOf(w, game.VisitorTeam) + " " + GameRecordText(w, game, 1, headers[1], false);
    row[3] = game.VisitorCoach.Get();
    row[4] = TitleOf(w, game.HomeTeam) + " " + GameRecordText(w, game, 2, headers[2], false);
    row[5] = game.HomeCoach.Get();
    // Notes 1, 2, 3 and 5 fill columns 6 to 9, so the Misc column shows note 5 and note 4 is not
    // shown here.
    static constexpr std::array<int, 4> kNotes = {1, 2, 3, 5};
    for (std::size_t k = 0; k < kNotes.size(); ++k)
      row[6 + k] = played && ticker ? kTickerNotes : RTrim(game.GameNotes[kNotes[k]].Get());
    Grid.push_back(row);
    DrawBox(w, g, static_cast<int>(r - 1), headers);
  }
  FillLeaders(w);
  // Hides the boxes the week does not need. Their other fields keep old values, which PaintedBox
  // ignores for a hidden box.
  for (long b = n; b < kGameBoxes; ++b) Boxes[static_cast<std::size_t>(b)].Visible = false;
  f.NowPlayingFrameVisible = f.LeaderTab == kLivePage;
}

void ScheduledGamesWeek::DrawBox(World& w, long g, int box, const std::array<TeamRecord, 3>& headers) {
  ScheduledGamesForm& f = form_;
  const ScheduleGameRecord& game = w.league.Schedule[g];
  const std::string status = game.Status.Get();
  if (f.BoxDrawnStatus.size() <= static_cast<std::size_t>(g)) f.BoxDrawnStatus.resize(static_cast<std::size_t>(g) + 1);
  if (f.BoxDrawnWeek == game.Week && f.BoxDrawnStatus[static_cast<std::size_t>(g)] == status) return;
  f.BoxDrawnWeek = game.Week;
  f.BoxDrawnStatus[static_cast<std::size_t>(g)] = status;
  if (box >= kGameBoxes) return;
  if (f.GameBoxIndex.size() <= static_cast<std::size_t>(g)) f.GameBoxIndex.resize(static_cast<std::size_t>(g) + 1, 0);
  f.GameBoxIndex[static_cast<std::size_t>(g)] = box;
  f.BoxShownWeek = game.Week;
  if (f.PlayingBox == box) f.PlayingBox = -1;  // the playing style lasts until the status changes

  const bool ticker = TickerOn(w);
  const bool played = status == "P";
  GameBoxView& b = Boxes[static_cast<std::size_t>(box)];
  // Starts from defaults, because the colours, records and line are set only in some cases below
  // and would otherwise keep a former game's values.
  b = GameBoxView{};
  b.Game = g;
  b.Visible = true;
  b.Played = played;
  const std::string score = game.ScoreText.Get();
  // Fills one team's part of the box. A finished game's points join the team name; before that,
  // the record stays blank while the team has played no game.
  const auto side = [&](int s, int team, std::string& name, std::string& record, long& fore, long& back) {
    name = TitleOf(w, team);
    if (!ticker) {
      record = Trim(GameRecordText(w, game, s, headers[static_cast<std::size_t>(s)], true));
      if (played) name += " " + Str(s == 1 ? VisitorPoints(score) : HomePoints(score));
    }
    if (team >= 1 && team <= kMaxTeams) {
      fore = w.league.TeamMisc[team].HomeForeColor;
      back = w.league.TeamMisc[team].HomeBackColor;
    }
  };
  side(1, game.VisitorTeam, b.VisitorName, b.VisitorRecord, b.VisitorFore, b.VisitorBack);
  side(2, game.HomeTeam, b.HomeName, b.HomeRecord, b.HomeFore, b.HomeBack);
  b.VisitorCoach = game.VisitorCoach.Get();
  b.HomeCoach = game.HomeCoach.Get();
  b.VisitorCoachColor = b.VisitorCoach == "H" ? kRunButtonColor : kButtonFace;
  b.HomeCoachColor = b.HomeCoach == "H" ? kRunButtonColor : kButtonFace;
  b.DayLabel = " " + Left(w.program.Formations.DayNames[std::clamp<int>(game.Weekday, 0, 7)], 3) + " ";
  if (played) {
    b.ShapeColor = kLightGrey;
    // The star line is used only when the companion record carries the marker 99; otherwise a
    // finished game's line stays empty and is hidden below.
    const ScheduleExtraRecord& companion = w.league.ScheduleCompanions[g];
    if (companion.CompanionMarker == 99 && !ticker) b.Line = Trim(companion.StarLine.Get());
  } else {
    b.ShapeColor = kWhite;
    b.Line = BoxLine(w, headers, game);
  }
  b.LineVisible = Trim(b.Line).size() > 2;
  b.VisitorLogo = LogoPath(w, game.VisitorTeam);
  b.HomeLogo = LogoPath(w, game.HomeTeam);
}

const TeamRecord& ScheduledGamesWeek::Header(int team) const {
  static const TeamRecord kNone{};
  return team >= 1 && team <= kMaxTeams ? (*headers_)[team] : kNone;
}

PaintedGameBox ScheduledGamesWeek::PaintedBox(int box) const {
  PaintedGameBox p;
  const GameBoxView& v = Boxes[static_cast<std::size_t>(box)];
  // The default value makes hidden boxes equal whatever they last held, so a box that stays hidden
  // is not reported as changed again.
  if (!v.Visible) return p;
  p.View = v;
  p.Playing = form_.PlayingBox == box;
  if (p.Playing) {
    p.PlayingCaption = form_.PlayingBoxCaption;
    p.PlayingColor = form_.PlayingBoxBackColor;
  }
  // The game under way is started from its box no more: its Play, Auto and Box buttons go
  // until the box is drawn again.
  p.GameButtonsShown = !p.Playing;
  p.CommandsEnabled = form_.GameBoxCommandsEnabled && !v.Played;
  p.BoxButtonEnabled = v.Played && form_.GameBoxBoxButtonsEnabled;
  return p;
}

// Each call stores the state it reports, so a change is reported once. A box changed and changed
// back between two calls is not reported.
std::vector<int> ScheduledGamesWeek::TakeChangedBoxes() {
  std::vector<int> changed;
  for (int b = 0; b < kGameBoxes; ++b) {
    PaintedGameBox now = PaintedBox(b);
    PaintedGameBox& before = painted_[static_cast<std::size_t>(b)];
    if (now == before) continue;
    before = std::move(now);
    changed.push_back(b);
  }
  return changed;
}

// The line under an unplayed game's teams: the betting line, then the long streaks.
std::string ScheduledGamesWeek::BoxLine(World& w, const std::array<TeamRecord, 3>& headers,
                                        const ScheduleGameRecord& game) {
  std::string text;
  if (Games(headers[1]) > 0 && Games(headers[2]) > 0) {
    const PointSpreadResult spread = PointSpreadBetween(w, headers[1], headers[2]);
    if (spread.Points > 0 && (spread.FavoredSide == 1 || spread.FavoredSide == 2)) {
      const int favoured = spread.FavoredSide == 1 ? game.VisitorTeam : game.HomeTeam;
      text = RTrim(Trim(w.league.CityNames[favoured])) + " by" + Str(spread.Points);
    } else {
      text = "Line: Even";
    }
  }
  const std::array<int, 3> teams = {0, game.VisitorTeam, game.HomeTeam};
  const auto streak = [&](int s) { return teams[static_cast<std::size_t>(s)] >= 1 && teams[static_cast<std::size_t>(s)] <= kMaxTeams ? int{w.league.TeamMisc[teams[static_cast<std::size_t>(s)]].StreakCount} : 0; };
  // A streak of five or more wins is added for a team with at least one loss, while the text is
  // under 35 characters. The length is checked before adding, so the finished line can be longer.
  // Winning streaks get the room before losing ones.
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& h = headers[static_cast<std::size_t>(s)];
    if (text.size() < 35 && h.Losses >= 1 && streak(s) > 4)
      text += ", " + Trim(h.Abbreviation.Get()) + " " + std::to_string(streak(s)) + " Game Win Streak";
  }
  // Losing streaks are negative counts, so -5 gives "5 Game Losing Streak". They need at least one
  // win and a text under 30 characters.
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& h = headers[static_cast<std::size_t>(s)];
    if (text.size() < 30 && h.Wins >= 1 && streak(s) < -4)
      text += ", " + Trim(h.Abbreviation.Get()) + " " + std::to_string(std::abs(streak(s))) + " Game Losing Streak";
  }
  text = Trim(text);
  // Without a betting line the first streak starts the text with its joining comma, which is
  // dropped here.
  if (!text.empty() && text.front() == ',') text.erase(0, 1);
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

// ---- the leaders --------------------------------------------------------------------------------

void ScheduledGamesWeek::FillLeaders(const World& w) {
  const LeadersCacheRecord& cache = w.completion.LeagueLeadersCache;
  const bool ticker = TickerOn(w);
  for (int c = 0; c < kLeaderGrids; ++c) {
    auto& grid = Leaders[static_cast<std::size_t>(c)];
    grid = {};
    grid[0][0] = kLeaderTitles[static_cast<std::size_t>(c)];
    for (int k = 1; k < kLeaderRows; ++k) {
      // The cache keeps 31 entries per rank, with the category as the offset: rank 2 of category 5
      // is at 2 * 31 + 5 = 67. Row 0 of the grid holds the title, so ranks start at 1.
      const int at = k * 31 + c;
      const int value = cache.LeaderValue[at];
      if (value <= 0) continue;
      auto& row = grid[static_cast<std::size_t>(k)];
      if (ticker) {
        row = {kTickerLeader, kTickerLeader, kTickerLeader};
        continue;
      }
      row[0] = cache.LeaderName[at].Get();
      row[1] = cache.LeaderTeamAbbrev[at].Get();
      // Pass Rating, Kick Returns, Punt Returns and Punting are held in tenths, so 987 shows as
      // 98.7. Field Goal% is a whole number given one decimal, so 85 shows as 85.0.
      if (c == 5 || c == 16 || c == 17 || c == 18) {
        row[2] = fmt::format("{:.1f} ", value / 10.0);
      } else if (c == 19) {
        row[2] = fmt::format("{:.1f} ", static_cast<double>(value));
      } else {
        row[2] = std::to_string(value) + " ";
      }
    }
  }
}

// ---- the standings --------------------------------------------------------------------------------

void ScheduledGamesWeek::DisplayAutoplayStandings(World& w) {
  if (w.game.SuppressGameOutput == "Y") return;
  const League& l = w.league;
  // Through 1971 ties count neither as games nor as half wins in the ranking key, though they are
  // still shown.
  const bool early = l.LeagueRules.SeasonYear <= 1971;
  struct Entry {
    int Slot = 0;
    int Division = 0;
    int Wins = 0, Losses = 0, Ties = 0;
    double Key = -99;
  };
  std::vector<Entry> entries;
  std::array<int, 19> divisionTeams{};
  ReadAllTeamRecords(w, *headers_);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    Entry e;
    e.Slot = slot;
    if (!Trim(l.CityNames[slot]).empty()) {
      const TeamRecord& t = (*headers_)[slot];
      e.Wins = t.Wins;
      e.Losses = t.Losses;
      e.Ties = t.Ties;
      int games = early ? e.Wins + e.Losses : e.Wins + e.Losses + e.Ties;
      // A total outside 0 to 25 is not taken as a record, and the team is shown with zeros.
      if (games < 0 || games > 25) e.Wins = e.Losses = e.Ties = games = 0;
      e.Division = StandingsDivision(slot);
      ++divisionTeams[static_cast<std::size_t>(e.Division)];
      if (games == 0) {
        // Places a team without counted games just above one that has only lost, whose key is 0.
        e.Key = 0.001;
      } else {
        // Winning percentage in thousandths plus the wins, so that more wins decide between equal
        // percentages: 4-2 gives 4 + 666.7 = 670.7 and 2-1 gives 668.7. After 1971, 9-4-1 gives 9
        // + 1000 * 9.5 / 14 = 687.6.
        e.Key = e.Wins + 1000.0 * (early ? e.Wins : e.Wins + 0.5 * e.Ties) / games;
      }
    }
    entries.push_back(e);
  }
  const bool ticker = TickerOn(w);
  // With the ticker on the teams stay in slot order, since a sorted list would give away the
  // masked records. Equal keys also keep slot order.
  if (!ticker) std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key > b.Key; });

  static constexpr std::array<std::array<std::array<int, 4>, 2>, 3> kTabDivisions = {{
      {{{1, 2, 3, 7}, {4, 5, 6, 8}}},
      {{{9, 10, 11, 12}, {13, 14, 15, 16}}},
      {{{11, 12, 13, 14}, {15, 16, 17, 18}}},
  }};
  const int tab = std::clamp(form_.StandTabIndex, 0, 2);
  for (std::size_t grid = 0; grid < 2; ++grid) {
    auto& rows = StandList[grid];
    rows.assign(kStandRows, {});
    auto& titles = rows[0];
    for (int group = 0; group < 4; ++group) {
      titles[static_cast<std::size_t>(group * 4 + 1)] = "   W";
      titles[static_cast<std::size_t>(group * 4 + 2)] = "    L";
      titles[static_cast<std::size_t>(group * 4 + 3)] = "  T";
    }
    int group = 0;
    for (int division : kTabDivisions[static_cast<std::size_t>(tab)][grid]) {
      // Empty divisions take no column group, so the ones with teams close up to the left.
      if (divisionTeams[static_cast<std::size_t>(division)] == 0) continue;
      const std::size_t col = static_cast<std::size_t>(group * 4);
      std::string name = l.DivisionNames[division];
      if (Trim(name).empty()) name = "  Division";
      titles[col] = "  " + name;
      std::size_t row = 1;
      for (const Entry& e : entries) {
        if (e.Division != division) continue;
        if (row >= rows.size()) rows.emplace_back();
        auto& cells = rows[row++];
        cells[col] = "  " + PadRight(Left(l.TeamTitles[e.Slot], 18), 18);
        cells[col + 1] = ticker ? kTickerStanding : std::to_string(e.Wins);
        cells[col + 2] = ticker ? kTickerStanding : std::to_string(e.Losses);
        cells[col + 3] = ticker ? kTickerStanding : std::to_string(e.Ties);
      }
      ++group;
    }
  }
}

}  // namespace tf
