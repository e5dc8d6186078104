// Whole loads and saves of fixture teams: a load is repeatable, a save followed by a load
// gives the same side again, and nothing of one team survives into another team's files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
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
  explicit TeamRoundTripTest(test::LeagueOptions options = {.Teams = 3, .PlayersPerTeam = 100, .Seed = 5})
      : league_(std::move(options)), w_(league_.MakeWorld()) {
    LoadSetup(*w_);
    LoadLeague(*w_);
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

TEST_F(TeamRoundTripTest, LoadSaveLoadGivesTheSameSide) {
  Load(2);
  Save(2);  // stamps the formats and the colour numbers in memory too
  const std::string saved = LoadedImage(*w_, 1);
  Load(2);
  EXPECT_TRUE(LoadedImage(*w_, 1) == saved) << "the one-time upgrades ran once and kept their markers";
}

TEST_F(TeamRoundTripTest, ASavedTeamLoadsTheSameTwiceAndSavesTheSameFiles) {
  Load(2);
  Save(2);
  const auto roster = ReadWholeFile(league_.LeagueFolder() + RosterFileName(2));
  Load(2);
  const std::string first = LoadedImage(*w_, 1);
  Load(2);
  EXPECT_TRUE(LoadedImage(*w_, 1) == first);
  Save(2);
  EXPECT_EQ(ReadWholeFile(league_.LeagueFolder() + RosterFileName(2)), roster);
}

TEST_F(TeamRoundTripTest, ASideLoadedInAnotherSideIsTheSame) {
  Load(3, 1);
  Load(3, 2);
  std::string one = LoadedImage(*w_, 1);
  std::string two = LoadedImage(*w_, 2);
  EXPECT_TRUE(one == two);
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
