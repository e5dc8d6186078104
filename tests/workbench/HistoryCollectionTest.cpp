#include "workbench/HistoryCollection.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/PlayerFiles.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/Catalog.h"

namespace tf {
namespace {

using test::AdminLeague;

TEST(HistoryCollection, SeasonChoiceAndWeights) {
  struct Case {
    std::vector<long> Salaries;
    double First, Total;
    std::vector<double> Weights;
  };
  const Case cases[] = {
      // The best-paid season first (at most f), then 1.0 each while W lasts.
      {{100, 5000, 200}, 0.77, 2.77, {1.0, 0.77, 1.0}},
      {{1000, 1000, 1000, 1000}, 0.82, 3.32, {0.82, 1.0, 1.0, 0.5}},
      // Equal within one step of 50: catalog order, not the higher value.
      {{1040, 1010, 1049}, 0.77, 2.77, {0.77, 1.0, 1.0}},
      // A value below 50 is never chosen; the weights then fall short of W.
      {{40, 3000, 3000}, 0.77, 2.77, {0.0, 0.77, 1.0}},
      {{500, 600}, 0.72, 2.72, {1.0, 0.72}},
      // W stays within 2.3 and 5.3.
      {std::vector<long>(20, 100), 1.0, 5.3, {}},
  };
  for (const Case& c : cases) {
    const SeasonChoice choice = ChooseCareerSeasons(c.Salaries);
    EXPECT_NEAR(choice.First, c.First, 1e-12) << c.Salaries.size();
    EXPECT_NEAR(choice.Total, c.Total, 1e-12) << c.Salaries.size();
    for (std::size_t i = 0; i < c.Weights.size(); ++i) EXPECT_NEAR(choice.Weights[i], c.Weights[i], 1e-12) << i;
  }
}

TEST(HistoryCollection, TeamCodesAndColleges) {
  using Codes = std::vector<std::pair<std::string, double>>;
  EXPECT_EQ(CompositeTeamCode(Codes{{"A", 1}, {"A", 1}, {"B", 1}, {"B", 1}, {"B", 1}}), "B");
  EXPECT_EQ(CompositeTeamCode(Codes{{"A", 1}, {"B", 1}, {"A", 1}, {"B", 1}}), "A");
  EXPECT_EQ(CompositeTeamCode(Codes{{"NYJ", 1}}), "NYA");
  EXPECT_EQ(CompositeTeamCode(Codes{{"NYG", 1}}), "NYN");
  EXPECT_EQ(CompositeTeamCode(Codes{{"ATL", 1}}), "Atl");
  struct Case {
    const char* College;
    const char* Corrected;
  };
  const Case cases[] = {
      {"Ohio St.", "Ohio State"},       {"  BYU ", "Brigham Young"},   {"St.", "St."},
      {"Towson St.", "Towson"},         {"Pittsburg S. (KS)", "Pittsburg State"}, {"UTEP", "Texas-El Paso"},
      {"Tennessee", "Tennessee"},       {"utep", "utep"},
  };
  for (const Case& c : cases) EXPECT_EQ(CorrectedCollege(c.College), c.Corrected) << c.College;
}

// One catalog season of a player.
struct Season {
  std::string Name, College;
  int Year, Age, Games;
  long Salary;
  int Rush = 100;
  int Tackles = 0;
  int PuntReturnLong = 0;
  const char* Off = "RB";
  const char* Def = "";
  const char* Team = "CLE";
  int InterceptionYards = 0;
  int Weight = 0;
};

template <typename R>
void Append(std::string& bytes, const R& rec) {
  bytes.append(reinterpret_cast<const char*>(&rec), sizeof rec);
}

std::string EntryBytes(const Season& s) {
  PlayerRecord p{};
  p.PlayerTeam = 255;
  p.FullName = s.Name;
  p.Age = s.Age;
  p.Salary = s.Salary;
  p.OffPosition = s.Off;
  p.DefPosition = s.Def;
  StatLine line{};
  line.Games = s.Games;
  line.RushAttempts = s.Rush;
  line.RushYards = 4 * s.Rush;
  line.Tackles = s.Tackles;
  line.PuntReturns = s.PuntReturnLong > 0 ? 10 : 0;
  line.PuntReturnLong = s.PuntReturnLong;
  line.InterceptionYards = s.InterceptionYards;
  line.SeasonYearCode = s.Year - 1850;
  PlayerExtraRecord extra{};
  extra.OriginalTeam = s.Team;
  PlayerUsageRecord usage{};
  usage.College = s.College;
  usage.HeightFeet = 6;
  usage.Weight = s.Weight;
  std::string bytes;
  Append(bytes, p);
  Append(bytes, line);
  Append(bytes, StatLine{});
  Append(bytes, PassingSplitsRecord{});
  Append(bytes, RushReceiveSplitsRecord{});
  Append(bytes, extra);
  Append(bytes, PlayerRatingsRecord{});
  Append(bytes, usage);
  return bytes;
}

// The composites of a fixture catalog, read back from the history folder's free-agent pool and
// preview list, and the catalog's corrected colleges.
TEST(HistoryCollection, CompositesOfAFixtureCatalog) {
  AdminLeague league(1);
  const WorkbenchFolders folders(*league);
  const std::string seasons = folders.Path(WorkbenchFolder::Seasons);
  const std::string history = seasons + HistoryFolderName(kEditionYear) + "/";
  const std::string catalog = CatalogFolder(folders);
  CreateFolderTree(catalog);
  const Season entries[] = {
      // Able: three seasons of 9 games in all; a minor season later never joins.
      {"Able,Al", "Ohio St.", 1996, 24, 3, 1000, 100, 10, 40, "RB", "", "CLE"},
      {"Able,Al", "Ohio St.", 1997, 25, 3, 3000, 200, 20, 80, "RB", "", "CLE"},
      {"Able,Al", "Ohio St.", 1998, 26, 3, 2000, 300, 30, 60, "RB", "", "PIT"},
      // Baker: 8 games in all; Cole: two seasons.
      {"Baker,Bo", "Iowa", 1996, 24, 3, 1000}, {"Baker,Bo", "Iowa", 1997, 25, 3, 1000},
      {"Baker,Bo", "Iowa", 1998, 26, 2, 1000}, {"Cole,Cy", "Iowa", 1996, 24, 10, 1000},
      {"Cole,Cy", "Iowa", 1997, 25, 10, 1000},
      // Dunn: a season before 1995 in the choice, so no tackles.
      {"Dunn,Dee", "Iowa", 1990, 24, 10, 1000, 0, 30, 0, "", "CB", "NYJ"},
      {"Dunn,Dee", "Iowa", 1996, 30, 10, 1000, 0, 30, 0, "", "CB", "NYJ"},
      {"Dunn,Dee", "Iowa", 1997, 31, 10, 1000, 0, 30, 0, "", "CB", "NYJ"},
      // Fox: a minor season after the first career's start, then three full seasons.
      {"Fox,Fa", "Iowa", 1996, 24, 1, 5000, 5}, {"Fox,Fa", "Iowa", 1997, 25, 10, 1000},
      {"Fox,Fa", "Iowa", 1998, 26, 10, 1000}, {"Fox,Fa", "Iowa", 1999, 27, 10, 1000},
      // Gray: only the first season is paid enough to be chosen: its year falls before 1940.
      {"Gray,Gus", "Iowa", 1940, 24, 10, 60}, {"Gray,Gus", "Iowa", 1941, 25, 10, 10},
      {"Gray,Gus", "Iowa", 1942, 26, 10, 10},
      // Hill: a weighted 1982 becomes 1983.
      {"Hill,Hal", "Iowa", 1981, 24, 9, 1000}, {"Hill,Hal", "Iowa", 1982, 25, 9, 1000},
      {"Hill,Hal", "Iowa", 1983, 26, 9, 1000},
      {"Able,Al", "Ohio St.", 1999, 27, 1, 9000, 5},
      // Ivy: a safety with return yards and no interception gets one; Jay: a receiver with more
      // than a fifth of his weight at tight end.
      {"Ivy,Ike", "Iowa", 2001, 24, 10, 1000, 0, 0, 0, "", "S", "CLE", 10},
      {"Ivy,Ike", "Iowa", 2002, 25, 10, 1000, 0, 0, 0, "", "S", "CLE", 10},
      {"Ivy,Ike", "Iowa", 2003, 26, 10, 1000, 0, 0, 0, "", "S", "CLE", 10},
      {"Jay,Jo", "Iowa", 2001, 24, 10, 1000, 100, 0, 0, "WR"}, {"Jay,Jo", "Iowa", 2002, 25, 10, 1000, 100, 0, 0, "WR"},
      {"Jay,Jo", "Iowa", 2003, 26, 10, 1000, 100, 0, 0, "TE"},
  };
  std::string bytes;
  for (const Season& s : entries) bytes += EntryBytes(s);
  ReplaceFile(catalog + kCatalogFileName, std::string_view(bytes));

  HistoryOutcome out = BuildHistoryCollection(*league, folders);
  EXPECT_FALSE(out.Built);
  EXPECT_EQ(out.Message, seasons + HistoryFolderName(kEditionYear) + ": the season folder is missing");
  CreateFolderTree(history);
  std::vector<std::string> captions;
  out = BuildHistoryCollection(*league, folders, [&](const std::string& c) { captions.push_back(c); });
  ASSERT_TRUE(out.Built) << out.Message;
  EXPECT_EQ(out.Message, "FbHistoryCollectionCt: 6 Players!");
  EXPECT_EQ(out.Composites, 7);
  EXPECT_EQ(league->program.LeagueFolder, history);
  EXPECT_EQ(league->program.BBsetup.LastLeagueFolder.Get(), history);
  ASSERT_EQ(captions.size(), 7u);
  EXPECT_EQ(captions[0], "Able,Al Ohio State   9 Games");
  EXPECT_EQ(TextLines(AdminLeague::Read(history + std::to_string(kEditionYear) + kHistoryPreviewSuffix)),
            (std::vector<std::string>{"Last,First,Team,College,Offense,Defense,Special", "Able,Al,CLE,Ohio State,RB,,PR",
                                      "Dunn,Dee,NYA,Iowa,,CB,", "Fox,Fa,CLE,Iowa,RB,,", "Gray,Gus,CLE,Iowa,RB,,",
                                      "Hill,Hal,CLE,Iowa,RB,,", "Ivy,Ike,CLE,Iowa,,S,", "Jay,Jo,CLE,Iowa,TE-WR,,"}));
  EXPECT_EQ(CountFreeAgents(*league), 6);
  const PlayerBlock ivy = ReadAgentBlock(*league, 5);
  EXPECT_EQ(static_cast<int>(ivy.Line1.Interceptions), 1);
  EXPECT_EQ(ivy.Line1.InterceptionYards, 10);

  struct Want {
    long Agent;
    const char* Name;
    int Year, Age, Games, Rush, Tackles, PuntReturnLong;
  };
  const Want wants[] = {
      // W 2.77: 1997 weighs 0.77, 1996 and 1998 1.0 each; the best punt return kept above 49.
      {1, "Able,Al", 1997, 25, 3, 200, 20, 80},
      {2, "Dunn,Dee", 1995, 29, 10, 0, 0, 0},
      {3, "Fox,Fa", 1998, 26, 10, 100, 0, 0},
      {4, "Hill,Hal", 1983, 26, 9, 100, 0, 0},
  };
  for (const Want& want : wants) {
    const PlayerBlock agent = ReadAgentBlock(*league, want.Agent);
    EXPECT_EQ(agent.Player.FullName.Get(), want.Name);
    EXPECT_EQ(agent.Player.PlayerTeam, 255) << want.Name;
    EXPECT_EQ(agent.Line1.SeasonYearCode + 1850, want.Year) << want.Name;
    EXPECT_EQ(agent.Player.Age, want.Age) << want.Name;
    EXPECT_EQ(agent.Line1.Games, want.Games) << want.Name;
    EXPECT_EQ(agent.Line1.RushAttempts, want.Rush) << want.Name;
    EXPECT_EQ(agent.Line1.Tackles, want.Tackles) << want.Name;
    EXPECT_EQ(agent.Line1.PuntReturnLong, want.PuntReturnLong) << want.Name;
    EXPECT_EQ(agent.Extra.RatingsMarker, 32033) << want.Name;
    EXPECT_EQ(agent.Usage.RunningStyleMarker, 11) << want.Name;
    EXPECT_EQ(agent.Usage.HeightFeet, 6) << want.Name;
  }
  // The catalog keeps its corrected colleges.
  PlayerUsageRecord usage{};
  std::memcpy(&usage, AdminLeague::Read(catalog + kCatalogFileName).data() + 700, sizeof usage);
  EXPECT_EQ(usage.College.Get(), "Ohio State");
}

// The running style is derived from the composite's line with the start's positions (the
// composite's player record is a copy of the start's): a back of 215 pounds runs balanced, one of
// 260 inside, a quarterback who seldom runs is a passer.
TEST(HistoryCollection, RunningStyleFromTheStartsPositions) {
  AdminLeague league(1);
  const WorkbenchFolders folders(*league);
  const std::string catalog = CatalogFolder(folders);
  CreateFolderTree(catalog);
  CreateFolderTree(folders.Path(WorkbenchFolder::Seasons) + HistoryFolderName(kEditionYear));
  struct Case {
    const char* Name;
    const char* Off;
    int Rush, Weight;
    const char* Style;
  };
  const Case cases[] = {{"Back,Bo", "RB", 100, 215, "B"}, {"Bull,Bo", "RB", 100, 260, "I"}, {"Arm,Al", "QB", 0, 210, "Q"}};
  std::string bytes;
  for (const Case& c : cases)
    for (int year = 1996; year <= 1998; ++year)
      bytes += EntryBytes({c.Name, "Iowa", year, year - 1972, 10, 1000, c.Rush, 0, 0, c.Off, "", "CLE", 0, c.Weight});
  ReplaceFile(catalog + kCatalogFileName, std::string_view(bytes));
  const HistoryOutcome out = BuildHistoryCollection(*league, folders);
  ASSERT_TRUE(out.Built) << out.Message;
  ASSERT_EQ(out.Players, 3);
  for (long k = 1; k <= 3; ++k) {
    const Case& c = cases[k - 1];
    const PlayerBlock agent = ReadAgentBlock(*league, k);
    EXPECT_EQ(agent.Player.FullName.Get(), c.Name);
    EXPECT_EQ(agent.Player.OffPosition.Get(), c.Off) << c.Name;
    EXPECT_EQ(agent.Player.RushingStyle.Get(), c.Style) << c.Name;
  }
}

}  // namespace
}  // namespace tf
