// Whole loads and saves of fixture teams: a load is repeatable with the same random seed, a
// save writes exactly what the side holds, and nothing of one team survives into another
// team's files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "data/ExtraStats.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "reference/Salary.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

template <typename T>
struct IsArr : std::false_type {};
template <typename T, long Lo, long Hi>
struct IsArr<Arr<T, Lo, Hi>> : std::true_type {};

template <typename T>
void AppendImage(std::string& out, const T& value) {
  if constexpr (IsArr<T>::value) {
    for (const auto& item : value) AppendImage(out, item);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out += std::to_string(value.size()) + ":" + value;
  } else {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
}

// Everything a load leaves for a team in a side, and in the team's own tables, as bytes.
std::string LoadedImage(const World& w, int sideNumber) {
  const Side& s = w.sides[sideNumber];
  const int team = s.SideTeamNumber;
  std::string out;
  AppendImage(out, s.SideTeamHeader);
  AppendImage(out, s.SideCoachType);
  AppendImage(out, s.Players);
  AppendImage(out, s.StatLines);
  AppendImage(out, s.PassingSplits);
  AppendImage(out, s.RushReceiveSplits);
  AppendImage(out, s.PlayerExtras);
  AppendImage(out, s.PlayerRatings);
  AppendImage(out, s.PlayerUsage);
  AppendImage(out, s.PlayerNicknames);
  AppendImage(out, s.AlternateRealityFactors);
  AppendImage(out, s.PlayerFirstName);
  AppendImage(out, s.PlayerLastName);
  AppendImage(out, s.PlayerDisplayName);
  AppendImage(out, s.OffenseSlotByPlayer);
  AppendImage(out, s.DefenseSlotByPlayer);
  AppendImage(out, s.ExtraStatLines);
  for (int job : {s.KickoffKicker, s.FieldGoalKicker, s.ExtraPointKicker, s.Punter, s.PuntReturner1,
                  s.PuntReturner2, s.Holder, s.LongSnapper, s.SideSeasonGames, s.TeamGamesPlayed,
                  s.BlockingDefenderCount}) {
    AppendImage(out, job);
  }
  AppendImage(out, s.KickReturners);
  AppendImage(out, s.StCoveragePlayers);
  AppendImage(out, s.SeasonLengthFactor);
  AppendImage(out, s.TeamPassAttempts);
  AppendImage(out, s.PresetInactive);
  AppendImage(out, s.InjuryGamesAllowance);
  AppendImage(out, s.UsageLimited);
  AppendImage(out, s.BlockingDefender);
  AppendImage(out, s.InjuredListText);
  const League& l = w.league;
  AppendImage(out, l.TeamMisc[team]);
  AppendImage(out, l.GamePlans[team]);
  AppendImage(out, l.CoachRecords[team]);
  AppendImage(out, l.OffenseScouting[team]);
  AppendImage(out, l.DefenseScouting[team]);
  AppendImage(out, l.PlayerGameHighs[team]);
  return out;
}

class TeamRoundTripTest : public ::testing::Test {
 protected:
  explicit TeamRoundTripTest(test::LeagueOptions options = {.Teams = 3, .PlayersPerTeam = 100, .Seed = 5},
                             bool openLeague = true)
      : league_(std::move(options)), w_(league_.MakeWorld()) {
    LoadSetup(*w_);
    if (openLeague) LoadLeague(*w_);  // which converts teams in an older layout
    LoadRules(*w_);
  }

  void Load(int team, int side = 1) {
    w_->scratch.TeamNumber = team;
    w_->scratch.LoopSide = side;
    w_->sides[side].SideTeamNumber = team;
    w_->program.RandomGenerator.Seed(11);  // the load's draws are the same at every load
    LoadTeam(*w_);
  }
  void Save(int team, int side = 1) {
    w_->scratch.TeamNumber = team;
    w_->scratch.LoopSide = side;
    SaveTeam(*w_);
  }

  test::LeagueFixture league_;
  std::unique_ptr<World> w_;
};

// Loaded twice with the same random seed and no save between, a team gives the same side.
// A team never saved has the first load's one-time steps run again; a team of a played league
// has what they left in its files.
TEST_F(TeamRoundTripTest, ATeamNeverSavedLoadsTheSameTwice) {
  Load(2);
  const std::string first = LoadedImage(*w_, 1);
  Load(2);  // the first load wrote the game plan, the rest of the team stayed in memory
  EXPECT_TRUE(LoadedImage(*w_, 1) == first);
}

TEST_F(TeamRoundTripTest, ASavedTeamLoadsTheSameTwice) {
  Load(2);
  Save(2);
  Load(2);
  const std::string first = LoadedImage(*w_, 1);
  Load(2);
  EXPECT_TRUE(LoadedImage(*w_, 1) == first);
}

TEST_F(TeamRoundTripTest, ASideLoadedInAnotherSideIsTheSame) {
  Load(3, 1);
  Load(3, 2);
  std::string one = LoadedImage(*w_, 1);
  std::string two = LoadedImage(*w_, 2);
  EXPECT_TRUE(one == two);
}

TEST_F(TeamRoundTripTest, ARawLoadReadsNoNicknameAndAFullLoadDoes) {
  {
    NicknameFile file(*w_, RecordFile::Mode::ReadWrite);
    PlayerNicknameRecord rec = NicknameRecordFor("Hands");
    file.Write(2, 3, rec);
  }
  w_->scratch.RawTeamLoad = "Y";
  Load(2);
  EXPECT_EQ(w_->sides[1].PlayerNicknames[3], "");
  EXPECT_EQ(w_->sides[1].Players[3].FullName.Get(), league_.Player(2, 3).Player.FullName.Get());
  w_->scratch.RawTeamLoad = "N";
  Load(2);
  EXPECT_EQ(w_->sides[1].PlayerNicknames[3], "Hands");
}

template <typename T>
std::string Bytes(const T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A save writes exactly what the side holds: every record read straight back from the files
// equals the side's (and the team tables') after the save. What the next load then makes of
// them is the load's business: its every-load steps act on what the one-time steps left.
struct LeagueCase {
  const char* name;
  test::LeagueOptions options;
  bool openLeague;
};

class SaveWritesTheSideTest : public ::testing::TestWithParam<LeagueCase> {};

TEST_P(SaveWritesTheSideTest, TheSavedRecordsReadBackEqualTheSide) {
  const LeagueCase& c = GetParam();
  test::LeagueFixture league(c.options);
  auto w = league.MakeWorld();
  LoadSetup(*w);
  if (c.openLeague) LoadLeague(*w);
  LoadRules(*w);
  constexpr int kTripTeam = 2;
  w->scratch.TeamNumber = kTripTeam;
  w->scratch.LoopSide = 1;
  w->sides[1].SideTeamNumber = kTripTeam;
  w->program.RandomGenerator.Seed(11);
  LoadTeam(*w);
  SaveTeam(*w);

  const Side& side = w->sides[1];
  const League& l = w->league;
  EXPECT_EQ(Bytes(ReadTeamRecord(*w, kTripTeam)), Bytes(side.SideTeamHeader));
  EXPECT_EQ(Bytes(ReadTeamMiscRecord(*w, kTripTeam)), Bytes(l.TeamMisc[kTripTeam]));
  EXPECT_EQ(Bytes(ReadCoachRecord(*w, kTripTeam)), Bytes(l.CoachRecords[kTripTeam]));
  const auto plan = std::make_unique<GamePlanRecord>(ReadGamePlan(*w, kTripTeam));
  EXPECT_EQ(Bytes(*plan), Bytes(l.GamePlans[kTripTeam]));
  auto offense = std::make_unique<OffenseScoutingRecord>();
  ReadOffenseScouting(*w, kTripTeam, *offense);
  EXPECT_EQ(Bytes(*offense), Bytes(l.OffenseScouting[kTripTeam]));
  auto defense = std::make_unique<DefenseScoutingRecord>();
  ReadDefenseScouting(*w, kTripTeam, *defense);
  EXPECT_EQ(Bytes(*defense), Bytes(l.DefenseScouting[kTripTeam]));

  const RosterImage image = RosterImage::Load(*w, kTripTeam);
  EXPECT_EQ(image.Bytes().size(), static_cast<std::size_t>(kRosterRecordCount) * kRosterRecordLength);
  auto onFile = std::make_unique<Side>();
  const NicknameFile nicknames(*w, RecordFile::Mode::Read);
  const GameDataFile highs(*w, RecordFile::Mode::Read);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    ReadPlayerBlock(image, RosterLayout::Blocks800, slot, *onFile);
    EXPECT_EQ(Bytes(SlotBlock(*onFile, slot)), Bytes(SlotBlock(side, slot))) << "slot " << slot;
    EXPECT_EQ(Bytes(highs.Read(kTripTeam, slot)), Bytes(l.PlayerGameHighs[kTripTeam][slot])) << "slot " << slot;
    if (side.Players[slot].PlayerTeam == kTripTeam) {
      EXPECT_EQ(nicknames.Read(kTripTeam, slot).Nickname.Get(), side.PlayerNicknames[slot]) << "slot " << slot;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Leagues, SaveWritesTheSideTest,
    ::testing::Values(LeagueCase{"Modern", {.Teams = 3, .PlayersPerTeam = 100, .Seed = 5}, true},
                      LeagueCase{"Season1979", {.Teams = 2, .PlayersPerTeam = 45, .Seed = 8, .SeasonYear = 1979}, true},
                      LeagueCase{"OlderLayout", {.Teams = 3, .PlayersPerTeam = 45, .Seed = 7, .OldLayoutTeams = {2}}, false}),
    [](const ::testing::TestParamInfo<LeagueCase>& param) { return std::string(param.param.name); });

// A team's first load: the one-time steps change the team as they run, and the every-load
// steps around them act in their own order, so what the first load leaves is not what the
// load after a save gives.
class FirstLoadLeague {
 public:
  static constexpr int kTripTeam = 2;

  explicit FirstLoadLeague(int season) : league_({.Teams = 2, .PlayersPerTeam = 45, .Seed = 3, .SeasonYear = season}) {}

  // Changes a player's block in the roster file before the team is first loaded.
  template <typename Edit>
  void EditPlayer(int slot, Edit edit) {
    RosterImage image = RosterImage::Load(*w_, kTripTeam);
    auto side = std::make_unique<Side>();
    ReadPlayerBlock(image, RosterLayout::Blocks800, slot, *side);
    PlayerBlock block = SlotBlock(*side, slot);
    edit(block);
    SetSlotBlock(*side, slot, block);
    WritePlayerBlock(image, slot, *side);
    image.Save(*w_, kTripTeam);
  }

  World& LoadFirst() {
    LoadSetup(*w_);
    LoadLeague(*w_);
    LoadRules(*w_);
    w_->scratch.TeamNumber = kTripTeam;
    w_->scratch.LoopSide = 1;
    w_->sides[1].SideTeamNumber = kTripTeam;
    w_->program.RandomGenerator.Seed(11);
    LoadTeam(*w_);
    return *w_;
  }
  const Side& Loaded() const { return w_->sides[1]; }

 private:
  test::LeagueFixture league_;
  std::unique_ptr<World> w_ = league_.MakeWorld();
};

// The role class a first load leaves is the one its last class step gives; the floors of the
// earlier steps are not put on it again.
TEST(FirstLoad, RoleClassesAreTheOnesTheLastClassStepGives) {
  struct Case {
    const char* name;
    int season;
    int slot;
    const char* position;
    int games, receptions;
    int usageClass;
  } const cases[] = {
      // 4.7 catches a game: featured by the usage floor, then regular by the upkeep's class
      // from statistics (fewer than 6 a game) and the recompute from workload (fewer than 5).
      {"a receiver of 75 catches in 16 games of 1995", 1995, 3, "WR", 16, 75, 100},
      // 5 catches a game would make him featured; from 2021 the upkeep's class comes from the
      // real season's plays, which a record without its value marker has had cleared: the
      // lowest class.
      {"a receiver of 80 catches in 16 games of 2022", 2022, 3, "WR", 16, 80, 99},
      // The same for a pure passer.
      {"a backup quarterback of 2022", 2022, 25, "QB", 16, 0, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstLoadLeague league(c.season);
    league.EditPlayer(c.slot, [&](PlayerBlock& b) {
      ASSERT_EQ(b.Player.OffPosition.Get(), c.position);
      b.Line1.Games = c.games;
      b.Line1.Receptions = c.receptions;
      b.Usage.ValueMarker = 0;  // a record of an older edition: its real-season plays are cleared
    });
    league.LoadFirst();
    EXPECT_EQ(league.Loaded().PlayerRatings[c.slot].UsageClass, c.usageClass);
  }
}

// A back of 2022 whose durability 4 is raised to his games (10 of 17: 6) by the durability
// recheck is paid for durability 4: salaries are figured before the recheck.
TEST(FirstLoad, SalariesAreFiguredBeforeTheDurabilityRecheck) {
  constexpr int kBack = 2;
  FirstLoadLeague league(2022);
  league.EditPlayer(kBack, [](PlayerBlock& b) {
    ASSERT_EQ(b.Player.OffPosition.Get(), "RB");
    b.Line1.Games = 10;
    b.Ratings.Durability = 4;
    b.Player.Salary = 0;
  });
  World& w = league.LoadFirst();
  ASSERT_EQ(w.sides[1].SideSeasonGames, 17);
  EXPECT_EQ(league.Loaded().PlayerRatings[kBack].Durability, 6);

  // The salary of the loaded back at his durability before the recheck.
  w.sides[3] = w.sides[1];
  w.sides[3].PlayerRatings[kBack].Durability = 4;
  w.scratch.LoopSide = 3;
  w.scratch.PlayerIndex = kBack;
  SetPlayerSalary(w);
  const long atFour = w.sides[3].Players[kBack].Salary;
  w.sides[3].PlayerRatings[kBack].Durability = 6;
  SetPlayerSalary(w);
  ASSERT_NE(w.sides[3].Players[kBack].Salary, atFour);
  EXPECT_EQ(league.Loaded().Players[kBack].Salary, atFour);
}

// The load clears the coverage unit before the roster is read; a once-only rebuild of the
// lineups picks one, and the load leaves it as picked (each man's record says which he is).
TEST(FirstLoad, ALineupRebuildLeavesTheCoverageUnitItPicked) {
  FirstLoadLeague league(1979);
  World& w = league.LoadFirst();
  EXPECT_EQ(w.league.GamePlans[FirstLoadLeague::kTripTeam].HistoricalRebuildMarker, 123);
  for (int k = 1; k <= 3; ++k) {
    const int p = league.Loaded().StCoveragePlayers[k];
    ASSERT_NE(p, 0) << k;
    EXPECT_EQ(league.Loaded().PlayerUsage[p].CoverageUnitSlot, k) << k;
  }
}

class OldLayoutTest : public TeamRoundTripTest {
 protected:
  OldLayoutTest() : TeamRoundTripTest({.Teams = 3, .PlayersPerTeam = 45, .Seed = 7, .OldLayoutTeams = {2}}, false) {}
};

TEST_F(OldLayoutTest, ATeamInTheOlderLayoutTakesItsSplitsFromStat2000AndIsSavedInThe800RecordLayout) {
  TeamRecord header = ReadTeamRecord(*w_, 2);
  header.Wins = 1;  // the splits count once the team has played
  WriteTeamRecord(*w_, 2, header);
  ExtraStatRecord splits{};
  splits.GameSide = 1;
  splits.PlayerSlot = 3;
  splits.SplitRushAttempts[1] = 7;
  RecordFile(league_.LeagueFolder() + std::string(kExtraStatFileName), kExtraStatRecordLength,
             RecordFile::Mode::ReadWrite)
      .Write(ExtraStatRecordNumber(2, 1), splits);

  Load(2);
  EXPECT_EQ(w_->sides[1].RushReceiveSplits[2][3].SplitRushAttempts[1], 7);
  EXPECT_EQ(w_->sides[1].Players[3].FullName.Get(), league_.Player(2, 3).Player.FullName.Get());
  Save(2);
  EXPECT_EQ(FileLengthOrZero(league_.LeagueFolder() + RosterFileName(2)), kRosterRecordCount * kRosterRecordLength);
  EXPECT_EQ(ReadTeamRecord(*w_, 2).RosterFormatMarker, kCurrentRosterFormat);

  std::remove((league_.LeagueFolder() + std::string(kExtraStatFileName)).c_str());
  Load(2);
  EXPECT_EQ(w_->sides[1].RushReceiveSplits[2][3].SplitRushAttempts[1], 7) << "the splits now come from the roster file";
  for (int slot = 1; slot <= 45; ++slot) {
    EXPECT_EQ(w_->sides[1].Players[slot].FullName.Get(), league_.Player(2, slot).Player.FullName.Get()) << slot;
  }
}

TEST_F(OldLayoutTest, OpeningTheLeagueBringsATeamInTheOlderLayoutToTheCurrentOne) {
  EXPECT_EQ(FileLengthOrZero(league_.LeagueFolder() + RosterFileName(2)), 300 * kRosterRecordLength);
  LoadLeague(*w_);
  EXPECT_EQ(FileLengthOrZero(league_.LeagueFolder() + RosterFileName(2)), kRosterRecordCount * kRosterRecordLength);
  Load(2);
  for (int slot = 1; slot <= 45; ++slot) {
    EXPECT_EQ(w_->sides[1].Players[slot].FullName.Get(), league_.Player(2, slot).Player.FullName.Get()) << slot;
    EXPECT_EQ(w_->sides[1].PlayerExtras[slot].RatingsMarker, 32033) << slot;
  }
}

class HistoricalTeamTest : public TeamRoundTripTest {
 protected:
  HistoricalTeamTest() : TeamRoundTripTest({.Teams = 2, .PlayersPerTeam = 45, .Seed = 8, .SeasonYear = 1979}) {}
};

TEST_F(HistoricalTeamTest, ATeamOf1979IsRebuiltAtItsFirstLoadOnlyAndKeepsTheUsersLineupsAfter) {
  Load(2);
  EXPECT_EQ(w_->league.GamePlans[2].HistoricalRebuildMarker, 123);
  Save(2);
  // The user moves the player of slot 10 into lineup slot 4 of formation 2.
  w_->sides[1].OffenseSlotByPlayer[2][10] = 4;
  Save(2);
  Load(2);
  EXPECT_EQ(w_->sides[1].OffenseSlotByPlayer[2][10], 4);
  EXPECT_EQ(w_->sides[1].PlayerExtras[10].OffenseSlots[2], 4);
}

class SmallerTeamTest : public TeamRoundTripTest {
 protected:
  SmallerTeamTest() : TeamRoundTripTest({.Teams = 3, .PlayersPerTeam = 45, .Seed = 6}) {}
};

TEST_F(SmallerTeamTest, NothingOfATeamLoadedBeforeIsSavedIntoAnotherTeamsFiles) {
  // A full team of another league's files stands in the side first.
  test::LeagueFixture full({.Teams = 1, .PlayersPerTeam = 100, .Seed = 9});
  auto other = full.MakeWorld();
  LoadSetup(*other);
  other->scratch.TeamNumber = 1;
  other->scratch.LoopSide = 1;
  other->sides[1].SideTeamNumber = 1;
  LoadTeam(*other);
  w_->sides[1] = other->sides[1];

  Load(2);
  Save(2);
  const RosterImage image = RosterImage::Load(*w_, 2);
  auto side = std::make_unique<Side>();
  for (int slot = 46; slot <= kPlayersPerTeam; ++slot) {
    ReadPlayerBlock(image, RosterLayout::Blocks800, slot, *side);
    EXPECT_EQ(side->Players[slot].PlayerTeam, 0) << slot;
    EXPECT_TRUE(side->Players[slot].FullName.IsBlank()) << slot;
    EXPECT_EQ(side->StatLines[1][slot].Games, 0) << slot;
    EXPECT_EQ(side->PlayerUsage[slot].BioMarker, 0) << slot;
  }
  const NicknameFile nicknames(*w_, RecordFile::Mode::Read);
  for (int slot = 46; slot <= kPlayersPerTeam; ++slot) EXPECT_EQ(nicknames.Read(2, slot).NicknameMarker, 0) << slot;
}

}  // namespace
}  // namespace tf
