/*
 * Checks the generated test league by reading it back through the program's own loaders. A
 * LeagueFixture writes a league folder from its options, MakeWorld gives a world pointing at it,
 * and the readers' results are compared with the content the fixture kept in memory. Teams,
 * rosters, rules and schedule are covered, in the older layouts too where those exist. Further
 * tests cover repeatability from the seed, the largest league, folder lifetime and rejected
 * options. Record and team numbers start at 1, while the kept list of games starts at 0.
 */
#include "fixtures/LeagueFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Formations.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/ScheduleFiles.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FixtureTeam;
using test::LeagueFixture;
using test::LeagueOptions;

// Compares raw bytes, so unused bytes in a record count as well as its named fields. It suits
// plain records without pointers.
template <typename R>
bool Identical(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// A player's block is eight separate records. Comparing them one by one covers all of them without
// depending on how the block itself is laid out.
bool SameBlock(const PlayerBlock& a, const PlayerBlock& b) {
  return Identical(a.Player, b.Player) && Identical(a.Line1, b.Line1) && Identical(a.Line2, b.Line2) &&
         Identical(a.PassingSplits, b.PassingSplits) && Identical(a.RushReceiveSplits, b.RushReceiveSplits) &&
         Identical(a.Extra, b.Extra) && Identical(a.Ratings, b.Ratings) && Identical(a.Usage, b.Usage);
}

// The team's roster file read slot by slot through the roster readers into a side.
std::unique_ptr<Side> ReadRoster(const World& w, int team, RosterLayout layout) {
  // A new, value-initialised side for each call, so nothing from a previously read team can make a
  // comparison pass.
  auto side = std::make_unique<Side>();
  // The image is loaded once and the slots are picked out of it. The caller names the layout,
  // which has to suit the file, as the marker in the team header is not consulted here.
  const RosterImage image = RosterImage::Load(w, team);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ReadPlayerBlock(image, layout, slot, *side);
  return side;
}

// Position codes a generated player may carry. An empty code is not in the sets, so the checks
// allow it separately.
const std::set<std::string> kOffenseCodes = {"QB", "QB-RB", "QB-WR", "RB", "HB", "RB-WR", "WR", "TE", "TE-WR",
                                             "C",  "G",     "T",     "OL", "C-G", "C-T",   "G-T", "C-G-T"};
const std::set<std::string> kDefenseCodes = {"DE", "DT", "DL", "DE-LB", "LB", "OLB", "ILB", "LB-S", "CB", "S", "DB"};
const std::set<std::string> kSpecialCodes = {"K", "P", "K-P", "KR", "PR", "RET", "ALL"};

TEST(LeagueFixture, TeamFilesReadBackAsWritten) {
  const LeagueFixture league;
  const auto w = league.MakeWorld();
  std::set<std::string> cities, abbreviations;
  for (int t = 1; t <= 4; ++t) {
    const FixtureTeam& team = league.Team(t);
    const TeamRecord header = ReadTeamRecord(*w, t);
    EXPECT_TRUE(Identical(header, team.Header)) << t;
    EXPECT_TRUE(Identical(ReadTeamMiscRecord(*w, t), team.Misc)) << t;
    EXPECT_EQ(ReadCityName(*w, t), team.CityName);
    EXPECT_EQ(header.City.Get(), team.CityName);
    EXPECT_FALSE(header.Nickname.IsBlank());
    EXPECT_EQ(header.Abbreviation.Get().size(), 3u);
    EXPECT_EQ(header.TeamKind.Get(), "P");
    EXPECT_EQ(header.SeasonYear, kEditionYear - 1);
    // Team t plays in park t + 1, so park 1 is never a home park here.
    EXPECT_EQ(header.HomePark, t + 1);
    EXPECT_EQ(header.RosterFormatMarker, kCurrentRosterFormat);
    EXPECT_EQ(header.Wins + header.Losses + header.Ties, 0);
    cities.insert(team.CityName);
    abbreviations.insert(header.Abbreviation.Get());
  }
  EXPECT_EQ(cities.size(), 4u);
  EXPECT_EQ(abbreviations.size(), 4u);

  // Sized up to kTransferSlot rather than kMaxTeams, as ReadAllCityNames takes an array of that
  // extent.
  Arr<std::string, 1, kTransferSlot> names;
  ReadAllCityNames(*w, names);
  for (int t = 5; t <= kMaxTeams; ++t) EXPECT_EQ(names[t], "") << t;
  // The file has an entry of 15 bytes for each of the 192 possible teams, however few exist: 2880
  // bytes.
  EXPECT_EQ(FileLengthOrZero(league.LeagueFolder() + "CITY"), 192u * 15);
}

TEST(LeagueFixture, EveryPlayerIsReadBackFromHisSlot) {
  struct Case {
    int Teams, Players;
  };
  // A partly filled roster, a full one and an empty one.
  for (const Case c : {Case{4, 45}, Case{2, 100}, Case{1, 0}}) {
    const LeagueFixture league({.Teams = c.Teams, .PlayersPerTeam = c.Players});
    const auto w = league.MakeWorld();
    for (int t = 1; t <= c.Teams; ++t) {
      // 100 slots of 800 bytes. The length stays the same when slots are unused, even with no
      // players at all.
      EXPECT_EQ(FileLengthOrZero(league.LeagueFolder() + RosterFileName(t)), 80000u);
      const auto side = ReadRoster(*w, t, RosterLayout::Blocks800);
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        EXPECT_TRUE(SameBlock(SlotBlock(*side, slot), league.Player(t, slot))) << "team " << t << " slot " << slot;
        // A team number of 0 marks an unused slot; a used one carries the number of its own team.
        EXPECT_EQ(side->Players[slot].PlayerTeam, slot <= c.Players ? t : 0) << "team " << t << " slot " << slot;
      }
    }
  }
}

TEST(LeagueFixture, PlayersAreValidAndTheirRealSeasonFitsTheirPosition) {
  const LeagueFixture league({.PlayersPerTeam = 100});
  const auto w = league.MakeWorld();
  const auto side = ReadRoster(*w, 1, RosterLayout::Blocks800);
  std::set<int> numbers;
  std::map<std::string, int> positions;
  for (int slot = 1; slot <= 100; ++slot) {
    const PlayerRecord& p = side->Players[slot];
    const StatLine& s = side->StatLines[1][slot];
    const PlayerExtraRecord& x = side->PlayerExtras[slot];
    const std::string off = p.OffPosition.Get(), def = p.DefPosition.Get(), st = p.StPosition.Get();
    // Goes into each failure message, as the loop covers a hundred players.
    const std::string at = "slot " + std::to_string(slot) + " " + off + def + st;

    const std::string name = p.FullName.Get();
    const auto comma = name.find(',');
    // Has to stop the test here: without a comma the position is npos and the checks below would
    // mean nothing.
    ASSERT_NE(comma, std::string::npos) << at;
    EXPECT_GT(comma, 0u) << at;
    EXPECT_LT(comma + 1, name.size()) << at;
    // The short name is the part before the comma, cut to 10 characters: a comma at index 6 gives
    // 6 characters, one at index 13 gives 10.
    EXPECT_EQ(p.ShortName.Get(), name.substr(0, std::min<std::size_t>(comma, 10))) << at;
    EXPECT_EQ(p.PlayerTeam, 1) << at;
    // Inserting into the set reports false for a number already there, so this catches two players
    // with one number.
    EXPECT_TRUE(numbers.insert(p.UniformNumber).second) << at << " repeats number " << int(p.UniformNumber);
    EXPECT_TRUE(off.empty() || kOffenseCodes.count(off)) << at;
    EXPECT_TRUE(def.empty() || kDefenseCodes.count(def)) << at;
    EXPECT_TRUE(st.empty() || kSpecialCodes.count(st)) << at;
    EXPECT_NE(off.empty() && def.empty() && st.empty(), true) << at;
    // Returners hold the job beside another position, so RET is left out of the key and such a
    // player counts under his main position.
    ++positions[off + def + (st == "RET" ? "" : st)];

    // The season is stored as years since 1850; 1985, for example, would be 135.
    EXPECT_EQ(s.SeasonYearCode, kEditionYear - 1 - 1850) << at;
    EXPECT_GT(s.Games, 0) << at;
    EXPECT_EQ(x.RatingsMarker, 32033) << at;
    if (off == "QB") {
      // A starter's season of passes; a backup's few.
      if (slot == 1) {
        EXPECT_GE(s.PassAttempts, 400) << at;
      } else {
        EXPECT_LE(s.PassAttempts, 60) << at;
      }
      EXPECT_GT(s.PassAttempts, 0) << at;
      EXPECT_LE(s.Completions, s.PassAttempts) << at;
      // More yards than completions means an average gain above one yard.
      EXPECT_GT(s.PassingYards, s.Completions) << at;
      EXPECT_LE(s.PassLong, s.PassingYards) << at;
      EXPECT_GT(side->PlayerRatings[slot].Audible, 0) << at;
    }
    if (off == "RB") {
      EXPECT_GT(s.RushAttempts, 0) << at;
      EXPECT_LE(s.RushLong, s.RushYards) << at;
    }
    if (off == "WR" || off == "TE") {
      EXPECT_GT(s.Receptions, 0) << at;
      EXPECT_LE(s.Receptions, s.Targets) << at;
      EXPECT_GT(x.Receiving, 0) << at;
    }
    if (off == "C" || off == "G" || off == "T") { EXPECT_GT(x.RunBlock, 0) << at; }
    if (!def.empty()) {
      EXPECT_GT(s.Tackles, 0) << at;
      // The total may not be below the better of the run and pass ratings.
      EXPECT_GE(x.TotalDefense, std::max(x.RunDefense.Get(), x.PassDefense.Get())) << at;
      EXPECT_GT(x.TotalDefense, 0) << at;
    }
    // Just the first 24 slots must show an interception or a sack; later slots may have none.
    if ((def == "CB" || def == "S") && slot <= 24) { EXPECT_GT(s.Interceptions, 0) << at; }
    if (def == "DE" && slot <= 24) { EXPECT_GT(s.Sacks, 0) << at; }
    if (st == "K") {
      EXPECT_GT(s.FieldGoalsAttempted, 0) << at;
      EXPECT_LE(s.FieldGoalsMade, s.FieldGoalsAttempted) << at;
      EXPECT_LE(s.ExtraPointsMade, s.ExtraPointsAttempted) << at;
      EXPECT_GE(p.KickoffDistance, 50) << at;
    }
    if (st == "P") {
      // Stops the test on zero punts, since the next lines divide by that number. The division
      // drops the fraction, so an average of 50.9 still counts as 50.
      ASSERT_GT(s.Punts, 0) << at;
      EXPECT_GE(s.PuntYardage / s.Punts, 40) << at;
      EXPECT_LE(s.PuntYardage / s.Punts, 50) << at;
    }
    if (st == "RET") {
      EXPECT_GT(s.KickReturns, 0) << at;
      EXPECT_GT(s.PuntReturns, 0) << at;
      // Only a touchdown return runs the length of the field.
      if (s.KickReturnTouchdowns == 0) { EXPECT_LT(s.KickReturnLong, 90) << at; }
      if (s.PuntReturnTouchdowns == 0) { EXPECT_LT(s.PuntReturnLong, 55) << at; }
    }
  }
  // The first 45 slots are a realistic roster; slots 46..100 are more backups of the same.
  const std::map<std::string, int> first45 = [&] {
    std::map<std::string, int> m;
    for (int slot = 1; slot <= 45; ++slot) {
      const PlayerRecord& p = side->Players[slot];
      const std::string st = p.StPosition.Get();
      ++m[p.OffPosition.Get() + p.DefPosition.Get() + (st == "RET" ? "" : st)];
    }
    return m;
  }();
  // The counts add up to the 45 slots examined.
  const std::map<std::string, int> expected = {{"QB", 3},  {"RB", 3},  {"WR", 5},  {"TE", 3},  {"C", 2},
                                               {"G", 4},   {"T", 4},   {"DE", 4},  {"DT", 3},  {"ILB", 2},
                                               {"OLB", 3}, {"CB", 4},  {"S", 3},   {"K", 1},   {"P", 1}};
  EXPECT_EQ(first45, expected);
  // Counted over all 100 slots, so the extra backups include no second kicker or punter.
  EXPECT_EQ(positions["K"], 1);
  EXPECT_EQ(positions["P"], 1);
}

TEST(LeagueFixture, AnOldLayoutTeamHasThreeRecordsAPlayerAndNoMarker) {
  const LeagueFixture league({.Teams = 2, .OldLayoutTeams = {2}});
  const auto w = league.MakeWorld();
  // The layout is chosen from the team's marker, so one league can mix both kinds.
  EXPECT_EQ(RosterLayoutOf(ReadTeamRecord(*w, 1).RosterFormatMarker), RosterLayout::Blocks800);
  EXPECT_EQ(RosterLayoutOf(ReadTeamRecord(*w, 2).RosterFormatMarker), RosterLayout::ThreeRecord);
  // 100 slots of three 100-byte records: the player and his two stat lines.
  EXPECT_EQ(FileLengthOrZero(league.LeagueFolder() + RosterFileName(2)), 30000u);

  const auto side = ReadRoster(*w, 2, RosterLayout::ThreeRecord);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PlayerBlock& written = league.Player(2, slot);
    EXPECT_TRUE(Identical(side->Players[slot], written.Player)) << slot;
    EXPECT_TRUE(Identical(side->StatLines[1][slot], written.Line1)) << slot;
    EXPECT_TRUE(Identical(side->StatLines[2][slot], written.Line2)) << slot;
  }
  // Shows that the comparisons above were made with a real player and not with blanks on both
  // sides.
  EXPECT_FALSE(league.Player(2, 1).Player.FullName.IsBlank());
  EXPECT_EQ(league.Player(2, 1).Extra.RatingsMarker, 0);  // the older file has no extra record
}

TEST(LeagueFixture, RulesHoldTheSeasonAndWithTheLoaderItsDefaults) {
  for (const bool load : {false, true}) {
    const LeagueFixture league({.SeasonYear = 1985, .TeamKind = kCollegeTeam, .LoadRules = load});
    const auto w = league.MakeWorld();
    // Reads the file directly, before LoadRules runs below, to see what the fixture itself stored.
    RecordFile file(league.LeagueFolder() + kRulesFileName, kRulesRecordLength, RecordFile::Mode::Read);
    const auto r = file.Read<LeagueRulesRecord>(1);
    EXPECT_EQ(r.SeasonYear, 1985) << load;
    EXPECT_EQ(r.LeagueType.Get(), "C") << load;
    EXPECT_EQ(r.LeagueName.Get(), "FIXTURE LEAGUE") << load;
    // Loading team 1 for the rules takes a season below 4 games as 4, and the rules loader
    // saves that.
    EXPECT_EQ(r.RegularSeasonGames, load ? 4 : 3) << load;
    EXPECT_EQ(r.RulesEditionStamp, kEditionYear) << load;
    EXPECT_EQ(r.QuarterMinutes, load ? 15 : 0) << load;  // a default only the loader stores

    // From here on the result must be the same for both values of load: loading the rules brings a
    // bare file up to the college roster limit.
    FillFormationTables(*w);
    LoadRules(*w);
    EXPECT_EQ(w->league.LeagueRules.SeasonYear, 1985) << load;
    EXPECT_EQ(w->league.LeagueRules.GameDayRosterLimit, 100) << load;  // a college league
  }
}

// Reads the schedule back through the schedule readers and checks it is a round robin: games
// numbered in week order, every team at most once a week, each pair meeting `meetings` times
// with home and visitor taking turns (0: a part of one round robin, at most once), and every
// team at home as often as any other, give or take one game (two with byes).
void CheckRoundRobin(const LeagueOptions& options, long expectedGames, int expectedWeeks, int meetings) {
  const LeagueFixture league(options);
  const auto w = league.MakeWorld();
  const ScheduleGameFile games(*w, RecordFile::Mode::Read);
  const ScheduleExtraFile extras(*w, RecordFile::Mode::Read);
  // Ends this helper at once if the count is wrong, as the loop below would otherwise ask for
  // records that are not there.
  ASSERT_EQ(games.RecordCount(), expectedGames);
  EXPECT_EQ(extras.RecordCount(), expectedGames);
  EXPECT_EQ(league.Content().Weeks, expectedWeeks);

  std::map<std::pair<int, int>, int> homeGames;  // (home, visitor)
  std::set<std::pair<int, int>> playedInWeek;     // (week, team)
  int lastWeek = 1;
  auto companion = std::make_unique<ScheduleExtraRecord>();
  for (long g = 1; g <= expectedGames; ++g) {
    ScheduleGameRecord rec;
    games.Read(g, rec);
    // Game g in the file is element g - 1 of the kept list.
    EXPECT_TRUE(Identical(rec, league.Content().Games[static_cast<std::size_t>(g - 1)])) << g;
    EXPECT_EQ(rec.Status.Get(), "U") << g;
    EXPECT_EQ(rec.FormatMarker, kScheduleFormatMarker) << g;
    EXPECT_EQ(rec.HomeCoach.Get(), "C") << g;
    EXPECT_EQ(rec.VisitorCoach.Get(), "C") << g;
    EXPECT_TRUE(rec.ScoreText.IsBlank()) << g;
    // Weeks may repeat from one game to the next but never go back.
    EXPECT_GE(rec.Week, lastWeek) << g;
    lastWeek = rec.Week;
    EXPECT_NE(rec.HomeTeam, rec.VisitorTeam) << g;
    // A team already entered for that week makes the insert fail, whether it was at home or
    // visiting.
    EXPECT_TRUE(playedInWeek.insert({rec.Week, rec.HomeTeam}).second) << g;
    EXPECT_TRUE(playedInWeek.insert({rec.Week, rec.VisitorTeam}).second) << g;
    ++homeGames[{rec.HomeTeam, rec.VisitorTeam}];

    extras.Read(g, *companion);
    EXPECT_EQ(companion->CompanionMarker, kScheduleCompanionMarker) << g;
    EXPECT_TRUE(companion->StarLine.IsBlank()) << g;
    EXPECT_TRUE(companion->ScoringLines[1].IsBlank()) << g;
  }
  EXPECT_EQ(lastWeek, expectedWeeks);
  std::map<int, int> homeCount;
  for (const auto& [teams, count] : homeGames) homeCount[teams.first] += count;
  // Starts at the number of all games, which no team's home count can exceed.
  int fewest = expectedGames, most = 0;
  for (int t = 1; t <= options.Teams; ++t) {
    // Indexing the map adds a zero for a team without a home game, so such a team still lowers the
    // minimum.
    fewest = std::min(fewest, homeCount[t]);
    most = std::max(most, homeCount[t]);
  }
  EXPECT_LE(most - fewest, options.Teams % 2 == 0 ? 1 : 2) << "home games of the teams are uneven";
  for (int a = 1; a <= options.Teams; ++a) {
    for (int b = a + 1; b <= options.Teams; ++b) {
      const int ab = homeGames[{a, b}], ba = homeGames[{b, a}];
      if (meetings == 0) {
        EXPECT_LE(ab + ba, 1) << a << " v " << b;
      } else {
        EXPECT_EQ(ab + ba, meetings) << a << " v " << b;
      }
      // With two meetings, one at a and the other at b.
      if (meetings == 2) { EXPECT_EQ(ab, 1) << a << " v " << b; }
    }
  }
}

// Four teams make 4 * 3 / 2 = 6 games in 3 weeks; five make 10, two a week with one team idle.
// Doubling the weeks plays each pair again with home and visitor swapped. For 32 teams a full
// round takes 31 weeks, so 17 weeks of 16 games are only a part of it and meetings is 0.
TEST(LeagueFixture, TheScheduleIsARoundRobinNumberedInWeekOrder) {
  CheckRoundRobin({.Teams = 4}, 6, 3, 1);
  CheckRoundRobin({.Teams = 5}, 10, 5, 1);  // one bye a week
  CheckRoundRobin({.Teams = 4, .ScheduleWeeks = 6}, 12, 6, 2);  // home and away
  CheckRoundRobin({.Teams = 32, .PlayersPerTeam = 0, .ScheduleWeeks = 17}, 16 * 17, 17, 0);
}

TEST(LeagueFixture, AnOldLayoutScheduleHasFifteenByteRecordsAndNoCompanions) {
  const LeagueFixture league({.OldScheduleLayout = true});
  const auto w = league.MakeWorld();
  EXPECT_EQ(FileLengthOrZero(league.LeagueFolder() + "SKED"), 6u * 15);
  EXPECT_FALSE(FileExists(league.LeagueFolder() + "SKED2"));
  // The current reader must not find its marker in an old file, since that is how the two layouts
  // are told apart.
  EXPECT_NE(ReadScheduleGameRecord(*w, 1).FormatMarker, kScheduleFormatMarker);
  const OldScheduleFile old(*w, RecordFile::Mode::Read);
  ASSERT_EQ(old.RecordCount(), 6);
  for (long g = 1; g <= 6; ++g) {
    const ScheduleGameRecord& written = league.Content().Games[static_cast<std::size_t>(g - 1)];
    OldScheduleRecord rec;
    old.Read(g, rec);
    EXPECT_EQ(rec.Status.Get(), "U");
    EXPECT_EQ(rec.Week, written.Week);
    EXPECT_EQ(rec.HomeTeam, written.HomeTeam);
    EXPECT_EQ(rec.VisitorTeam, written.VisitorTeam);
    EXPECT_EQ(rec.HomeCoach.Get(), "C");
  }
}

// Equal seeds must give equal file bytes, and another seed a different roster. Team 3 also stays
// the same in a league of eight, so what is drawn for one team may not depend on how many others
// there are.
TEST(LeagueFixture, TheSeedAloneDecidesTheContent) {
  auto bytesOf = [](const LeagueFixture& l, const std::string& name) { return ReadWholeFile(l.LeagueFolder() + name); };
  const LeagueFixture a({.Seed = 5}), same({.Seed = 5}), other({.Seed = 6}), wider({.Teams = 8, .Seed = 5});
  for (const char* name : {"TEAMS", "TEAMMISC", "FB3.1", "FB3.4", "SKED", "SKED2", "FbRules"}) {
    EXPECT_EQ(bytesOf(a, name), bytesOf(same, name)) << name;
  }
  EXPECT_NE(bytesOf(a, "FB3.1"), bytesOf(other, "FB3.1"));
  // A team is the same whatever the size of its league.
  EXPECT_EQ(bytesOf(a, "FB3.3"), bytesOf(wider, "FB3.3"));
  EXPECT_TRUE(Identical(a.Team(3).Header, wider.Team(3).Header));
}

TEST(LeagueFixture, AFullLeagueUsesEverySlotWithDistinctNames) {
  const LeagueFixture league({.Teams = kMaxTeams, .PlayersPerTeam = 1});
  const auto w = league.MakeWorld();
  Arr<std::string, 1, kTransferSlot> names;
  ReadAllCityNames(*w, names);
  Arr<TeamRecord, 1, kMaxTeams> headers;
  ReadAllTeamRecords(*w, headers);
  std::set<std::string> cities, abbreviations;
  for (int t = 1; t <= kMaxTeams; ++t) {
    EXPECT_FALSE(names[t].empty()) << t;
    cities.insert(names[t]);
    abbreviations.insert(headers[t].Abbreviation.Get());
    EXPECT_EQ(headers[t].HomePark, t + 1);
  }
  // A set drops duplicates, so a full count means that no two teams share a name or an
  // abbreviation.
  EXPECT_EQ(cities.size(), static_cast<std::size_t>(kMaxTeams));
  EXPECT_EQ(abbreviations.size(), static_cast<std::size_t>(kMaxTeams));
  EXPECT_EQ(league.Content().Weeks, 50);  // a round robin of 191 weeks is cut to 50
  // 192 teams play 96 games a week with none idle, which over 50 weeks makes 4800.
  EXPECT_EQ(ScheduleGameFile(*w, RecordFile::Mode::Read).RecordCount(), 50 * 96);
}

TEST(LeagueFixture, TheWorldKeepsEveryFolderInsideTheFixtureAndFindsTheLeague) {
  const LeagueFixture league;
  const auto w = league.MakeWorld();
  const Program& p = w->program;
  for (const std::string* folder : {&p.ProgramFolder, &p.CurrentFolder, &p.LeagueFolder, &p.DataDrive, &p.DefaultDrive}) {
    // Finding the root at position 0 means the folder's path begins with it.
    EXPECT_EQ(folder->rfind(league.Root(), 0), 0u) << *folder;
  }
  EXPECT_EQ(p.LeagueFolder, league.LeagueFolder());

  // The setup loader takes the league from the recent-league list on the data drive, with no
  // question asked (the headless prompter fails on any).
  LoadSetup(*w);
  EXPECT_EQ(p.LeagueFolder, league.LeagueFolder());
  EXPECT_EQ(p.DataDrive, league.DataDrive());
  EXPECT_EQ(p.PlayerPhotoFolder.rfind(league.Root(), 0), 0u);
}

// A league written into a folder its caller made (the season run's own) goes with the fixture,
// unless the fixture is told to keep it.
TEST(LeagueFixture, AFolderTheCallerMadeIsRemovedWithTheFixtureUnlessKept) {
  const test::TempFolder parent;
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "removed");
    const std::string made = parent.Sub(keep ? "kept" : "removed");
    {
      // The fixture lives in the inner block, so its destructor has run before the checks that
      // follow.
      LeagueFixture league(LeagueOptions{}, made);
      EXPECT_EQ(league.Root(), made);
      EXPECT_TRUE(std::filesystem::exists(league.LeagueFolder() + "TEAMS"));
      if (keep) league.KeepFolder();
    }
    // The path is spelled out because the fixture that could supply it is gone by now.
    EXPECT_EQ(std::filesystem::exists(made + "home/FixtureLeague/TEAMS"), keep);
    EXPECT_EQ(std::filesystem::exists(made), keep);
  }
}

TEST(LeagueFixture, OptionsOutsideTheirRangeAreFaults) {
  // Each entry changes a single option, so the fault can be put down to it. Several sit one step
  // past a limit: 0 teams, -1 or 101 players, 51 weeks. Old-layout team 5 does not exist in the
  // default league of four, and the folder name would lead out of its parent.
  const LeagueOptions cases[] = {
      {.Teams = 0},          {.Teams = kMaxTeams + 1},    {.PlayersPerTeam = -1},
      {.PlayersPerTeam = 101}, {.SeasonYear = 1899},      {.TeamKind = 'X'},
      {.ScheduleWeeks = 51}, {.OldLayoutTeams = {5}},     {.LeagueFolderName = "../out"},
  };
  for (const LeagueOptions& o : cases) EXPECT_THROW(test::MakeLeagueContent(o), FaultError);
}

}  // namespace
}  // namespace tf
