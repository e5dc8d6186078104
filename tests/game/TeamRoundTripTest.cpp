// Whole loads and saves of fixture teams: a load is repeatable, a save followed by a load
// gives the same side again, and nothing of one team survives into another team's files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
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

TEST_F(TeamRoundTripTest, ATeamNeverSavedLoadsTheSameTwice) {
  Load(2);
  const std::string first = LoadedImage(*w_, 1);
  Load(2);  // the first load wrote the game plan, the rest of the team stayed in memory
  EXPECT_TRUE(LoadedImage(*w_, 1) == first);
}

// A team of a league that has been played with: loaded and saved once, so that its files
// hold what the one-time steps of a first load leave.
TEST_F(TeamRoundTripTest, ASavedTeamLoadsTheSameTwice) {
  Load(2);
  Save(2);
  Load(2);
  const std::string first = LoadedImage(*w_, 1);
  Load(2);
  EXPECT_TRUE(LoadedImage(*w_, 1) == first);
}

TEST_F(TeamRoundTripTest, LoadSaveLoadGivesTheSameSideAndSaveTheSameFiles) {
  Load(2);
  Save(2);
  Load(2);
  Save(2);  // stamps the formats and the colour numbers in memory too
  const std::string saved = LoadedImage(*w_, 1);
  const auto roster = ReadWholeFile(league_.LeagueFolder() + RosterFileName(2));
  Load(2);
  EXPECT_TRUE(LoadedImage(*w_, 1) == saved) << "the one-time upgrades ran once and kept their markers";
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
