// The encyclopedia's files and career index: the counts from file lengths, the season list, the
// grouping of player-seasons into careers (a player traded mid-season, a name two players
// share, letter case, the 25-year birth window) with the career sums and the career files as
// written, and the loading of the index for a search.

#include "history/CareerIndex.h"

#include <gtest/gtest.h>

#include <ostream>

#include "history/EncyclopediaWorld.h"
#include "support/Random.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::BothLines;
using test::EncyclopediaWorld;
using test::SeasonBlock;

TEST(EncyclopediaFiles, CountsComeFromTheLength) {
  struct Case {
    std::uint64_t Length;
    long Players, Teams, Careers;
  };
  const Case cases[] = {{0, 0, 0, 0},    {1, 0, 0, 0},    {69, 0, 1, 0},   {71, 1, 1, 0},    {149, 1, 1, 0},
                        {151, 1, 1, 1},  {420, 1, 1, 1},  {1000, 2, 3, 2}, {2100, 3, 5, 4}, {2101, 3, 5, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerSeasonCountOf(c.Length), c.Players) << c.Length;
    EXPECT_EQ(TeamSeasonCountOf(c.Length), c.Teams) << c.Length;
    EXPECT_EQ(CareerLineCountOf(c.Length), c.Careers) << c.Length;
  }
}

TEST(EncyclopediaFiles, ABlankNameNamesNoFilesAndAMissingFileIsNeverMade) {
  EncyclopediaWorld w;
  w->program.BBsetup.EncName[1] = "";
  w->program.BBsetup.CurrentEncyclopedia = 1;
  EXPECT_FALSE(CurrentEncyclopediaFiles(*w).has_value());
  w->program.BBsetup.EncName[1] = "../Outside";
  EXPECT_FALSE(CurrentEncyclopediaFiles(*w).has_value());
  w->program.BBsetup.EncName[1] = "FbEncyclopedia";
  const EncyclopediaFiles files = w.Files();
  EXPECT_EQ(PlayerSeasonFile(*w).Count(), 0);
  EXPECT_TRUE(ReadTeamSeasons(*w).empty());
  EXPECT_TRUE(ReadCareerLines(*w, kCareerTotals).empty());
  EXPECT_TRUE(BuildSeasonsIncludedList(*w).Years.empty());
  for (const std::string* path : {&files.Players, &files.Teams, &files.CareerTotals, &files.CareerByTeam})
    EXPECT_FALSE(FileExists(*path)) << *path;
}

TEST(SeasonsIncluded, OneEntryAYearWithItsPlayersAndTeams) {
  EncyclopediaWorld w;
  EXPECT_EQ(BuildSeasonsIncludedList(*w).Entries, std::vector<std::string>{"None"});
  w.WriteThreeSeasons();
  // A 1919 player-season is counted but never listed; a year with teams and no players
  // neither; a deleted one (team code 0) and one without games are not counted.
  PlayerSeasonBlock early = SeasonBlock("Old,Timer", "Old", "CHI", 1919, 30, "RB");
  PlayerSeasonBlock gamesless = SeasonBlock("No,Games", "No", "DAL", 1990, 30, "RB");
  gamesless.Real.Games = 0;
  PlayerSeasonBlock deleted = SeasonBlock("Gone,Now", "Gone", "DAL", 1990, 30, "RB", "", "", 0);
  w.Write({early, gamesless, deleted}, {test::TeamSeason("Chicago", "CHI", 1995, 9, 7)});
  const SeasonsIncluded seasons = BuildSeasonsIncludedList(*w);
  const std::vector<std::string> years = {"1990 (2 Players, 1 Teams)", "1991 (2 Players, 2 Teams)",
                                          "1992 (3 Players, 1 Teams)"};
  EXPECT_EQ(seasons.Years, years);
  std::vector<std::string> entries = years;
  entries.push_back("Seasons: All 3");
  EXPECT_EQ(seasons.Entries, entries);
  EXPECT_EQ(seasons.Text, "Seasons: 3");
}

struct LineFigures {
  std::string Name, Team;
  int BirthYear;
  long Games, RushAtt, RushYds, Rec;
  bool operator==(const LineFigures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LineFigures& l) {
  return out << l.Name << "/" << l.Team << " born " << l.BirthYear << ": " << l.Games << " g, " << l.RushAtt << " att, "
             << l.RushYds << " yds, " << l.Rec << " rec";
}

std::vector<LineFigures> Lines(const std::vector<CareerRecord>& lines) {
  std::vector<LineFigures> out;
  for (const CareerRecord& l : lines)
    out.push_back({l.FullName.Get(), l.Abbreviation.Get(), l.BirthYear, l.Real.Games, l.Real.RushAttempts,
                   l.Real.RushYards, l.Real.Receptions});
  return out;
}

TEST(CareerIndex, GroupsThePlayerSeasonsIntoCareersAndWritesBothFiles) {
  EncyclopediaWorld w;
  w.WriteThreeSeasons();
  ScriptedRandom draws;
  draws.PushUpTo(100, 1);  // the first player-season's first draw shows the progress
  draws.PushUnpinned(0.5, 15);  // two draws for each of the eight player-seasons
  w->program.Random = &draws;
  std::vector<std::string> captions;
  CareerIndex index;
  BuildCareerEnc(*w, index, [&captions](const std::string& caption) { captions.push_back(caption); });
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(captions, std::vector<std::string>{" Building career database, please wait..11% "});
  EXPECT_EQ(index.CareerLinesBuilt, 1);
  // Career totals: the 1990, 1991 and the traded 1991 seasons are one career (the small
  // letters match, the line keeps the first spelling); the two Jones,Bob were born 27 years
  // apart and are two careers.
  const std::vector<LineFigures> totals = {{"Smith,John", "", 1965, 48, 300, 1200, 10},
                                           {"Jones,Bob", "", 1945, 16, 0, 0, 0},
                                           {"Jones,Bob", "", 1972, 16, 30, 90, 0},
                                           {"Brown,Al", "", 1964, 16, 0, 0, 0},
                                           {"Green,Cy", "", 1962, 16, 0, 0, 0}};
  EXPECT_EQ(Lines(index.Lines[kCareerTotals]), totals);
  // By team: one line a player and club, in the order of first appearance.
  const std::vector<LineFigures> byTeam = {{"Smith,John", "DAL", 1965, 32, 220, 900, 10},
                                           {"smith,john", "NYG", 1965, 16, 80, 300, 0},
                                           {"Jones,Bob", "DAL", 1945, 16, 0, 0, 0},
                                           {"Jones,Bob", "NYG", 1972, 16, 30, 90, 0},
                                           {"Brown,Al", "NYG", 1964, 16, 0, 0, 0},
                                           {"Green,Cy", "DAL", 1962, 16, 0, 0, 0}};
  EXPECT_EQ(Lines(index.Lines[kCareerByTeam]), byTeam);
  // The files: record j is line j, 362 bytes and 138 zeros, nothing after the last.
  const EncyclopediaFiles files = w.Files();
  const std::vector<std::uint8_t> tot = ReadWholeFile(files.CareerTotals);
  ASSERT_EQ(tot.size(), 5u * 500u);
  EXPECT_EQ(std::string(tot.begin(), tot.begin() + 20), "Smith,John          ");
  EXPECT_EQ(tot[45] | tot[46] << 8, 1965);
  EXPECT_EQ(tot[50 + 8] | tot[50 + 9] << 8, 300);  // real-life rush attempts
  for (std::size_t i = 362; i < 500; ++i) ASSERT_EQ(tot[i], 0) << i;
  EXPECT_EQ(ReadWholeFile(files.CareerByTeam).size(), 6u * 500u);
  EXPECT_EQ(Lines(ReadCareerLines(*w, kCareerByTeam)).size(), 6u);
}

TEST(CareerIndex, WhatALineTakesAndWhatItLeavesOut) {
  struct Case {
    const char* Name;
    std::vector<PlayerSeasonBlock> Seasons;
    std::vector<LineFigures> Totals;
  };
  const auto with = [](PlayerSeasonBlock b, auto change) {
    change(b);
    return b;
  };
  const auto rushes = [](int att) { return [att](PlayerSeasonBlock& b) { BothLines(b, [att](StatLine& l) { l.RushAttempts = att; }); }; };
  const Case cases[] = {
      {"BirthYears25ApartShareALine",
       {with(SeasonBlock("Old,Pro", "Old", "DAL", 1960, 25, "RB"), rushes(10)),
        with(SeasonBlock("Old,Pro", "Old", "DAL", 1990, 30, "RB"), rushes(5))},
       {{"Old,Pro", "", 1935, 32, 15, 0, 0}}},
      {"BirthYears29ApartAreTwoPlayers",
       {with(SeasonBlock("Old,Pro", "Old", "DAL", 1960, 25, "RB"), rushes(10)),
        with(SeasonBlock("Old,Pro", "Old", "DAL", 1990, 26, "RB"), rushes(5))},
       {{"Old,Pro", "", 1935, 16, 10, 0, 0}, {"Old,Pro", "", 1964, 16, 5, 0, 0}}},
      {"AnAgeOutside15To99CountsAs32",
       {with(SeasonBlock("Kid,Age", "Kid", "DAL", 1990, 14, "RB"), rushes(3))},
       {{"Kid,Age", "", 1958, 16, 3, 0, 0}}},
      {"ALineOf41GamesGivesALineButNoFigures",
       {with(SeasonBlock("Long,Season", "Long", "DAL", 1990, 30, "RB"), [](PlayerSeasonBlock& b) {
          b.Real.Games = 41;
          b.Real.RushAttempts = 200;
        })},
       {{"Long,Season", "", 1960, 0, 0, 0, 0}}},
      {"NoGamesAFreeAgentOrNoPositionAddNothing",
       {with(SeasonBlock("No,Games", "No", "DAL", 1990, 30, "RB"), [](PlayerSeasonBlock& b) { b.Real.Games = b.Replay.Games = 0; }),
        SeasonBlock("Free,Agent", "Free", "DAL", 1990, 30, "RB", "", "", 255),
        SeasonBlock("No,Position", "No", "DAL", 1990, 30, "")},
       {}},
  };
  for (const Case& c : cases) {
    EncyclopediaWorld w;
    w.Write(c.Seasons);
    CareerIndex index;
    BuildCareerEnc(*w, index, {});
    EXPECT_EQ(Lines(index.Lines[kCareerTotals]), c.Totals) << c.Name;
  }
}

TEST(CareerIndex, LoadingBuildsAMissingIndexAndReadsAWrittenOne) {
  EncyclopediaWorld w;
  w.WriteThreeSeasons();
  CareerIndex index;
  // The window's pointer with the captions, in order.
  MousePointer pointer;
  std::vector<std::string> events;
  pointer.Shown = [&events](bool hourglass) { events.push_back(hourglass ? "hourglass" : "normal"); };
  const auto caption = [&events](const std::string& c) { events.push_back("caption:" + c); };
  // No career file yet: a build, of both kinds, under the hourglass, which goes when it ends;
  // a team typed asks for kind 2.
  LoadCareerData(*w, index, true, {}, &pointer);
  EXPECT_EQ(events, (std::vector<std::string>{"hourglass", "normal"}));
  EXPECT_EQ(index.CareerKind, kCareerByTeam);
  EXPECT_EQ(index.CareerFileSuffix, "ABBREV");
  EXPECT_EQ(index.CareerLineCount(kCareerByTeam), 6);
  EXPECT_EQ(index.CareerLineCount(kCareerTotals), 5);
  // Lines a build made this run are used as they stand, though the files change.
  w.Write({SeasonBlock("New,Face", "New", "DAL", 1993, 22, "RB")});
  LoadCareerData(*w, index, false, {});
  EXPECT_EQ(index.CareerKind, kCareerTotals);
  EXPECT_EQ(index.CareerLineCount(kCareerTotals), 5);
  // Another encyclopedia chosen (the window forgets the build): the file is read, one kind.
  // It reads under the hourglass and gives back the pointer the window had (a search's
  // hourglass stays).
  index.CareerLinesBuilt = 0;
  for (const bool searching : {false, true}) {
    index.CareerLinesBuilt = 0;
    pointer = searching;
    events.clear();
    LoadCareerData(*w, index, false, caption, &pointer);
    const std::vector<std::string> fresh{"caption: Loading career encyclopedia..", "hourglass", "caption:", "normal"};
    const std::vector<std::string> inSearch{"caption: Loading career encyclopedia..", "caption:"};
    EXPECT_EQ(events, searching ? inSearch : fresh) << searching;
    EXPECT_EQ(static_cast<bool>(pointer), searching);
  }
  EXPECT_EQ(index.CareerLineCount(kCareerTotals), 5);
  EXPECT_EQ(index.CareerLineCount(kCareerByTeam), 0);
  EXPECT_EQ(index.Line(kCareerTotals, 1).FullName.Get(), "Smith,John");
}

}  // namespace
}  // namespace tf
