// The standings as a text of lines, the dashboard's older way of showing them: a playoff
// league's played games by their score lines, any other league's divisions with the won, lost
// and tied counts and the points, the division's clinched leader marked "x-". The text goes
// through the report work file and is read back into StandingsText; the labels the dashboard
// paints today do not use it, and no control clicks its lines.

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "mainwindow/MainMenu.h"
#include "reports/ReportFile.h"
#include "season/ScoreLines.h"
#include "season/Standings.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr std::size_t kStandingsTextWidth = 100;
// The divisions in the order the text lists them.
constexpr int kTextDivisionOrder[] = {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

std::string PaddedOrCut(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string CityOf(const World& w, int team) {
  if (team < 1 || team > kMaxTeams) return {};
  return RTrim(w.league.CityNames[team]);
}

// The written text read back, each line 100 characters; the per-line extras kept by number.
std::vector<StandingsTextLine> ReadBack(const std::string& path, const std::vector<StandingsTextLine>& extras) {
  std::vector<StandingsTextLine> lines;
  for (const std::string& text : ReadReportLines(path, kStandingsTextWidth)) {
    StandingsTextLine line = lines.size() < extras.size() ? extras[lines.size()] : StandingsTextLine{};
    line.Text = PaddedOrCut(text, kStandingsTextWidth);
    lines.push_back(std::move(line));
  }
  return lines;
}

// A playoff league: the games of SCORES in file order, two score lines each.
std::vector<StandingsTextLine> PlayoffGamesText(World& w, const std::string& path) {
  const std::vector<GameScoreRecord> scores = ReadScoreLines(w);
  ReportWriter out;
  std::vector<StandingsTextLine> extras;
  auto put = [&](const std::string& text, StandingsTextLine extra = {}) {
    out.Print({text});
    extras.push_back(std::move(extra));
  };
  put("Playoffs");
  const std::size_t games = scores.size() / 2;
  if (games == 0) put("<No Games Played>");
  std::set<int> listed;  // the teams listed since the last rule
  for (std::size_t g = 0; g < games; ++g) {
    const GameScoreRecord& first = scores[2 * g];
    const GameScoreRecord& second = scores[2 * g + 1];
    const int a = first.ScoreTeam;
    const int b = second.ScoreTeam;
    if (listed.contains(a) || listed.contains(b)) {
      put(std::string(36, '-'));
      listed.clear();
    }
    listed.insert(a);
    listed.insert(b);
    put(fmt::format("{} {} {} {}", CityOf(w, a), first.ScoreTeamPoints.Get(), CityOf(w, b), second.ScoreTeamPoints.Get()),
        {.Text = {},
         .BoxFile = fmt::format("BOX{}.BOX", first.ScoreBoxNumber.Get()),
         .BoxNumber = first.ScoreBoxNumber,
         .FirstTeam = a,
         .SecondTeam = b});
  }
  out.SaveTo(path);
  return ReadBack(path, extras);
}

struct TextStanding {
  long Won = 0, Lost = 0, Tied = 0, PointsFor = 0, PointsAgainst = 0;
  double Key = -99;
  std::string City;
  double Half() const { return static_cast<double>(Won) + static_cast<double>(Tied) / 2; }
};

// Any other league: the divisions, their teams by the won-and-share key.
std::vector<StandingsTextLine> DivisionsText(World& w, const std::string& path) {
  const bool tiesLeftOut = w.league.LeagueRules.SeasonYear <= 1971;
  Arr<TextStanding, 1, kMaxTeams> standing{};
  std::vector<int> order;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) continue;
    const TeamRecord h = ReadTeamRecord(w, slot);
    TextStanding& s = standing[slot];
    s.Won = h.Wins;
    s.Lost = h.Losses;
    s.Tied = h.Ties;
    s.PointsFor = h.PointsFor;
    s.PointsAgainst = h.PointsAgainst;
    s.City = h.City.GetRightTrimmed();
    const long games = tiesLeftOut ? s.Won + s.Lost : s.Won + s.Lost + s.Tied;
    if (games == 0)
      s.Key = 0.001;
    else if (tiesLeftOut)
      s.Key = static_cast<double>(s.Won) + 1000.0 * static_cast<double>(s.Won) / static_cast<double>(games);
    else
      s.Key = static_cast<double>(s.Won) + 1000.0 * s.Half() / static_cast<double>(games);
    order.push_back(slot);
  }
  for (const int slot : order) w.league.TeamMisc[slot] = ReadTeamMiscRecord(w, slot);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return standing[a].Key > standing[b].Key; });
  LoadSchedule(w);

  // A team's games still to play: the games of the schedule not yet played.
  Arr<long, 1, kMaxTeams> toPlay{};
  for (long g = 1; g <= w.league.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = w.league.Schedule[g];
    const std::string status = game.Status.Get();
    if (status != "U" && status != "N") continue;
    for (const int team : {static_cast<int>(game.VisitorTeam), static_cast<int>(game.HomeTeam)})
      if (team >= 1 && team <= kMaxTeams) ++toPlay[team];
  }

  ReportWriter out;
  std::vector<StandingsTextLine> extras;  // a team line names its team
  for (const int d : kTextDivisionOrder) {
    std::vector<int> teams;
    for (const int slot : order)
      if (SlotDivision(slot) == d) teams.push_back(slot);
    if (teams.empty()) continue;
    out.Print({"  " + PaddedOrCut(w.league.DivisionNames[d], 16), Tab{20}, " W  L  T Pts Opp"});
    extras.emplace_back();
    for (std::size_t k = 0; k < teams.size(); ++k) {
      const TextStanding& s = standing[teams[k]];
      std::string mark = "  ";
      if (k == 0) {
        const bool clinched = std::none_of(teams.begin() + 1, teams.end(), [&](int other) {
          return standing[other].Half() + static_cast<double>(toPlay[other]) >= s.Half();
        });
        if (clinched) mark = "x-";
      }
      out.Print({mark + s.City.substr(0, 18), Tab{22},
                 fmt::format("{:>3}{:>3}{:>3}{:>4}{:>4}", s.Won, s.Lost, s.Tied, s.PointsFor, s.PointsAgainst)});
      extras.push_back({.Text = {}, .BoxFile = {}, .BoxNumber = 0, .FirstTeam = teams[k], .SecondTeam = 0});
    }
  }
  out.SaveTo(path);
  return ReadBack(path, extras);
}

}  // namespace

void MainMenuForm::StandingsTextLine_Click(int index) {
  World& w = w_;
  if (w.game.GameInProgress == "Y" || w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y") return;
  if (index < 0 || index >= static_cast<int>(StandingsText.size())) return;
  const StandingsTextLine& line = StandingsText[static_cast<std::size_t>(index)];
  if (w.league.LeagueRules.IsPlayoffLeague == 1) {
    // The game's box score; its teams are the ones the box file names.
    if (!line.BoxFile.empty()) OpenBoxScore(line.BoxNumber, true, kScheduleFormatMarker, 0, 0);
    return;
  }
  if (line.FirstTeam < 1) return;
  w.game.GameInProgress = "N";
  w.windows.NewsNeedsRefresh = "N";
  OpenRoster(line.FirstTeam);
}

void MainMenuForm::BuildMainMenuStandings() {
  World& w = w_;
  try {
    const std::string path = ReportFilePath(w);
    StandingsText = w.league.LeagueRules.IsPlayoffLeague == 1 ? PlayoffGamesText(w, path) : DivisionsText(w, path);
  } catch (const std::exception&) {
    // The program falls back on the folder it stands in, and the setup's defaults for the
    // game window are stored again at its next load.
    Program& p = w.program;
    p.LeagueFolder = p.CurrentFolder;
    p.BBsetup.LastLeagueFolder = p.LeagueFolder;
    p.BBsetup.Marker441 = 1;
    SaveSetup(w);
  }
}

}  // namespace tf
