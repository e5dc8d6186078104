// A whole fixture season played through the Scheduled Games window's queue with no window.
// Until every step of a league game's end is built, a game stops at the first one missing
// (it faults naming itself); the season test then skips, naming it.

#include "season/SeasonAutoplay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/SeasonFixture.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

using test::kSeasonGames;
using test::kSeasonTeams;
using test::kSeasonWeeks;
using test::LeagueFixture;

// The box file of game `box` of a played league, read back over its two teams as the box
// viewer reads it.
std::unique_ptr<World> ReadBox(const LeagueFixture& league, long box) {
  std::unique_ptr<World> r = league.MakeWorld();
  test::OpenForInstantGames(*r);
  LoadSchedule(*r);
  int teams[3] = {0, 0, 0};
  for (long g = 1; g <= r->league.SkedGameCount; ++g)
    if (r->league.Schedule[g].BoxScoreNumber == box) {
      teams[1] = r->league.Schedule[g].VisitorTeam;
      teams[2] = r->league.Schedule[g].HomeTeam;
    }
  for (int side = 1; side <= 2; ++side) {
    r->sides[side].SideTeamNumber = teams[side];
    r->scratch.LoopSide = side;
    r->scratch.TeamNumber = teams[side];
    LoadTeam(*r);
  }
  r->program.CurrentFolder = r->program.LeagueFolder;
  r->completion.BoxFileName = "BOX" + TrimStr(box) + ".BOX";
  LoadBoxScore(*r);
  return r;
}

// The developer counters of injuries agree with the injury history the season wrote: one
// injury a line, game-ending when a line made before or during a game says "Out" or a number
// of weeks, and the later games each costs (the weeks a line names).
void ExpectInjuryCountersOfTheHistory(const World& w, const LeagueFixture& league) {
  SeqReader history = SeqReader::FromFile(league.LeagueFolder() + "FBInjuryHistory.txt");
  long injuries = 0, ending = 0, gamesOut = 0;
  while (!history.AtEnd()) {
    const std::string line = history.ReadItem();
    const bool afterGame = Mid(line, 9, 9) == "F   Post ";
    const std::string status = Mid(line, 55);
    ++injuries;
    if (!afterGame && (status == "Out" || status.find("Week") != std::string::npos)) ++ending;
    if (status.find("Week") != std::string::npos) gamesOut += static_cast<long>(Val(status));
  }
  EXPECT_GT(injuries, 1000);
  EXPECT_GT(gamesOut, 0);
  EXPECT_EQ(w.play.InjuryTally, injuries);
  EXPECT_EQ(w.play.GameEndingInjuryTally, ending);
  EXPECT_EQ(w.play.InjuryGamesOutTally, gamesOut);
}

// The surnames a side's starting lineup lists, and those of the side's players the box marks
// as having started the game; they are one set when the lineup is this game's.
void ExpectStartersOfTheGame(const World& r, int side, bool offence) {
  std::set<std::string> listed, marked;
  const auto& lines = offence ? r.game.OffenseStarterLines : r.game.DefenseStarterLines;
  for (int slot = 1; slot <= 11; ++slot) listed.insert(Trim(Mid(lines[side][slot], 7)));
  const Side& s = r.sides[side];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    const PlayerRatingsRecord& ratings = s.PlayerRatings[p];
    if ((offence ? ratings.OffensiveStarts[3] : ratings.DefensiveStarts[3]) == 1) marked.insert(Trim(s.PlayerLastName[p]));
  }
  EXPECT_FALSE(marked.empty());
  EXPECT_EQ(listed, marked);
}

TEST(SeasonAutoplay, TheFixtureSeasonGivesEveryTeamOneGameAWeek) {
  const test::LeagueContent content = test::MakeLeagueContent(test::SeasonLeagueOptions());
  ASSERT_EQ(static_cast<long>(content.Games.size()), kSeasonGames);
  EXPECT_EQ(content.Weeks, kSeasonWeeks);
  std::map<std::pair<int, int>, int> gamesInWeek;  // (team, week) -> games
  std::map<int, int> homeGames;
  for (const ScheduleGameRecord& g : content.Games) {
    ++gamesInWeek[{g.HomeTeam, g.Week}];
    ++gamesInWeek[{g.VisitorTeam, g.Week}];
    ++homeGames[g.HomeTeam];
    EXPECT_EQ(g.Status.Get(), "U");
    EXPECT_EQ(g.HomeCoach.Get() + g.VisitorCoach.Get(), "CC");
  }
  EXPECT_EQ(gamesInWeek.size(), static_cast<std::size_t>(kSeasonTeams * kSeasonWeeks));
  for (const auto& [key, games] : gamesInWeek) EXPECT_EQ(games, 1) << "team " << key.first << " week " << key.second;
  for (const auto& [team, games] : homeGames) EXPECT_GE(games, 8) << team;
}

TEST(SeasonAutoplay, ASeededSeasonPlaysEveryGameThroughTheQueue) {
  const LeagueFixture league(test::SeasonLeagueOptions());
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(1);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  SeasonRunResult result;
  const std::uint64_t flushes = FlushCount();
  result = AutoplayQueuedSeason(form, *w);
  EXPECT_EQ(result.GamesQueued, kSeasonGames);
  EXPECT_EQ(result.GamesPlayed, kSeasonGames);
  EXPECT_EQ(w->completion.AutoplayNextReady, "N");
  // One commit a week of 16 games, four flushes each: nothing else reaches the disk.
  EXPECT_EQ(FlushCount() - flushes, 4u * kSeasonWeeks);
  // Every team's saved record holds its 17 games.
  auto reread = league.MakeWorld();
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  ReadAllTeamRecords(*reread, *headers);
  for (int team = 1; team <= kSeasonTeams; ++team) {
    const TeamRecord& t = (*headers)[team];
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, kSeasonWeeks) << team;
  }
  ExpectInjuryCountersOfTheHistory(*w, league);
  // Every box lists the starting lineups of its own game, not of a game played before it.
  for (const long box : {1L, 2L, 150L, kSeasonGames}) {
    const auto r = ReadBox(league, box);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("box " + std::to_string(box) + " side " + std::to_string(side));
      ExpectStartersOfTheGame(*r, side, true);
      ExpectStartersOfTheGame(*r, side, false);
    }
  }
}

// A week of more games than a group holds: 40 teams play 20 games, recorded in a group of
// the first 16 and one of the other 4 (the 17th game starts the second); each commit's games
// are on disk when it is made. The group's size is pinned as the figure, not the constant.
TEST(SeasonAutoplay, AWeekOfMoreGamesThanAGroupHoldsIsRecordedInTwoCommits) {
  const LeagueFixture league({.Teams = 40, .ScheduleWeeks = 1, .LeagueFolderName = "WideLeague"});
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(1);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  static std::string folder;
  static std::vector<long> recorded;
  folder = league.LeagueFolder();
  recorded.clear();
  SetCrashPointHook([](const char* what) {
    if (std::string_view(what) != "update made") return;
    long boxes = 0;
    for (const std::string& name : ListFolder(folder)) boxes += name.starts_with("BOX") && name.ends_with(".BOX");
    recorded.push_back(boxes);
  });
  const SeasonRunResult result = AutoplayQueuedSeason(form, *w);
  SetCrashPointHook(nullptr);
  EXPECT_EQ(result.GamesPlayed, 20);
  EXPECT_EQ(recorded, (std::vector<long>{16, 20}));
}

}  // namespace
}  // namespace tf
