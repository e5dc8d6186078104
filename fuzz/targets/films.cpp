// The files a game leaves behind for the windows around games: a game film (".flm") through
// the film list and its viewer played to the last play and printed, the ten-minute ticker's
// snapshots (TICKER) through the game window's ticker board at each of its three marks and
// the ticker window, and the big-game list (BIGGAME) through the big-game chart's report of
// every kind. The sandbox's league keeps none of them, so the seeds are written here: a short
// film, a week's snapshots and a list of every kind with ties.

#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Schedule.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/films/GameFilms.h"
#include "game/gamescreen/window/BigGameChart.h"
#include "game/gamescreen/window/TickerWindow.h"
#include "model/GameRecords.h"

namespace {

using tf::fuzz::FuzzFile;

constexpr const char* kFilm = "Fuzzed.flm";

void WatchFilm(tf::World& w) {
  tf::GameFilmForm viewer(w);
  viewer.Form_Load();
  tf::GameFilmListForm list(w);
  list.Viewer = &viewer;
  list.ShowViewer = [&viewer] { viewer.Form_Activate(); };
  list.Form_Load();
  list.Form_Activate();
  for (std::size_t k = 0; k < list.File1.Items.size(); ++k) {
    if (list.File1.Items[k] != kFilm) continue;
    list.File1_Click(static_cast<int>(k));
    for (int play = viewer.HScrollMin; play <= viewer.HScrollMax; ++play) viewer.HScroll_Change(play);
    viewer.ViewPrintCommand_Click();
  }
}

void WatchTicker(tf::World& w) {
  tf::LoadSchedule(w);
  w.game.GameKind = "L";
  w.scratch.SkedGameIndex = 1;
  tf::fuzz::LoadTeamInto(w, 1, 1);
  tf::fuzz::LoadTeamInto(w, 2, 2);
  for (long clock : {700L, 400L, 100L}) {
    w.game.QuarterSecondsLeft = clock;
    tf::UpdateTickerBoard(w);
  }
  tf::TickerWindowForm ticker(w);
  ticker.Form_Load();
  ticker.Form_Activate();
}

void ChartBigGames(tf::World& w) {
  for (int kind = 1; kind <= tf::kBigGameKinds; ++kind)
    for (const char* quantity : {"40", "100000"}) tf::BigGameReportText(w, kind, quantity);
}

template <typename Record>
void Append(std::vector<std::uint8_t>& bytes, const Record& r) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
  bytes.insert(bytes.end(), p, p + sizeof r);
}

std::vector<std::vector<std::uint8_t>> Seeds() {
  std::vector<std::vector<std::uint8_t>> seeds;
  std::vector<std::uint8_t> film{0};
  for (int play = 1; play <= 4; ++play) {
    tf::PlayLogRecord r{};
    r.VisitorName = "Fuzz";
    r.HomeName = "Harbor";
    r.LogQuarter = static_cast<std::uint8_t>(play);
    r.LogClock = static_cast<std::int16_t>(900 - play * 60);
    r.LogDown = static_cast<std::uint8_t>(play);
    r.LogYardsToGo = 10;
    r.LogYardsToGoal = static_cast<std::uint8_t>(20 * play);
    r.LogLineCount = 2;
    r.LogLines[1] = "Run up the middle.";
    r.LogLines[2] = "Gain of four.";
    r.LogPlayCategory = 1;
    r.LogOffenseCode = "2W2";
    r.LogOffenseSide = static_cast<std::uint8_t>(1 + play % 2);
    Append(film, r);
  }
  seeds.push_back(film);
  std::vector<std::uint8_t> ticker{1};
  for (int mark = 1; mark <= 3; ++mark) {
    for (int game = 1; game <= 2; ++game) {
      tf::TickerRecord r{};
      r.TickerWeek = 1;
      r.TickerPoint = static_cast<std::uint8_t>(mark);
      r.TickerPointCopy = static_cast<std::uint8_t>(mark);
      r.TickerQuarter = 2;
      r.TickerClock = "10:00";
      r.TickerScoreText = "Fuzz 7 Harbor 3";
      r.TickerLastScore = "Fuzz - Touchdown run";
      r.TickerHomeTeam = static_cast<std::uint8_t>(2 + game);
      r.TickerVisitorTeam = static_cast<std::uint8_t>(game);
      r.TickerGameNumber = static_cast<std::int16_t>(game + 1);
      r.TickerScores[1] = 7;
      r.TickerScores[2] = 3;
      Append(ticker, r);
    }
  }
  seeds.push_back(ticker);
  std::vector<std::uint8_t> big{2};
  for (int kind = 1; kind <= tf::kBigGameKinds; ++kind) {
    for (int k = 0; k < 3; ++k) {
      tf::BigGameRecord r{};
      r.BigGameName = "Player";
      r.BigGameValue = static_cast<std::int16_t>(100 + (k % 2) * 20);  // a tie in each kind
      r.BigGameTeam = "FUZ";
      r.BigGameOpponent = "HAR";
      r.BigGameText = "20-120, 1 TD";
      r.BigGameKind = tf::BigGameKindAt(kind).Keyword;
      r.BigGameDate = "09-14-2025";
      Append(big, r);
    }
  }
  seeds.push_back(big);
  return seeds;
}

const tf::fuzz::Target kFilms{
    .Name = "films",
    .Files = {{.Name = kFilm}, {.Name = "TICKER"}, {.Name = "BIGGAME"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          WatchFilm(w);
          WatchTicker(w);
          ChartBigGames(w);
        },
    .MoreSeeds = Seeds,
};

}  // namespace

TF_FUZZ_TARGET(kFilms)
