// The team slot commands over a fixture league, read back from the files: a new team, a team
// moved (its players, records, schedule and box references following it), a team copied in
// from another league folder, a team deleted; the refusals during a game and with an
// unfinished game; and each command as one update: a failure after any write of its commit,
// or a kill at any point of it, leaves the league as it was or wholly changed.

#include "teamadmin/TeamSlots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "fixtures/CrashPoints.h"
#include "support/RollbackJournal.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::FolderImage;
using test::ImageOf;

constexpr int kRosterSlots = 12;  // AdminLeague's rosters

PlayerRecord StoredPlayer(const World& w, int team, int slot) {
  const RosterImage image = RosterImage::Load(w, team);
  auto side = std::make_unique<Side>();
  ReadPlayerRecord(image, RosterLayout::Blocks800, slot, *side);
  return side->Players[slot];
}

std::vector<ScheduleGameRecord> StoredGames(const World& w) {
  auto fresh = MakeWorld();
  fresh->program = w.program;
  fresh->league.CityNames = w.league.CityNames;
  LoadSchedule(*fresh);
  std::vector<ScheduleGameRecord> games;
  for (long g = 1; g <= fresh->league.SkedGameCount; ++g) games.push_back(fresh->league.Schedule[g]);
  return games;
}

// The league's score lines as SCORES holds them.
std::vector<GameScoreRecord> StoredScoreLines(const World& w) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, "SCORES"));
  std::vector<GameScoreRecord> lines(bytes.size() / sizeof(GameScoreRecord));
  std::memcpy(static_cast<void*>(lines.data()), bytes.data(), lines.size() * sizeof(GameScoreRecord));
  return lines;
}

// Score lines of played games: each game a line from the visitor's side, then the home team's.
void WriteScoreLines(World& w, const std::vector<std::pair<int, int>>& games) {
  std::vector<GameScoreRecord> lines;
  for (const auto& [visitor, home] : games) {
    for (const bool homeSide : {false, true}) {
      GameScoreRecord line{};
      line.ScoreTeam = homeSide ? home : visitor;
      line.ScoreOpponent = homeSide ? visitor : home;
      line.ScoreHomeTeam = home;
      line.ScoreTeamPoints = homeSide ? 17 : 21;
      line.ScoreOpponentPoints = homeSide ? 21 : 17;
      line.ScoreSide = homeSide ? 2 : 1;
      line.ScoreBoxNumber = static_cast<long>(lines.size() / 2 + 1);
      lines.push_back(line);
    }
  }
  std::string bytes(lines.size() * sizeof(GameScoreRecord), '\0');
  std::memcpy(bytes.data(), lines.data(), bytes.size());
  ReplaceFile(InLeagueFolder(w, "SCORES"), std::string_view(bytes));
}

// Distinguishable records of a team: colours, font, coach lock, one scouting entry.
void MarkRecords(World& w, int team) {
  TeamMiscRecord misc = ReadTeamMiscRecord(w, team);
  misc.HomeBackColor = 0x123456;
  misc.IdentityFixMarker = 0;
  WriteTeamMiscRecord(w, team, misc);
  GamePlanRecord plan = ReadGamePlan(w, team);
  plan.TeamFontName = "Courier New";
  plan.TeamFontMarker = 99;  // the team load keeps a font it has set
  WriteGamePlan(w, team, plan);
  CoachRecord coach = ReadCoachRecord(w, team);
  coach.CoachPasswordOn = 1;
  WriteCoachRecord(w, team, coach);
  OffenseScoutingRecord offense{};
  offense.Entries[1].Down = 3;
  offense.Entries[1].EntryFormation = 7;
  WriteOffenseScouting(w, team, offense);
}

TEST(TeamSlots, ANewTeamStartsBlankWithItsNameAndNoPlayers) {
  AdminLeague league(4);
  World& w = *league;
  league.LoadIntoSideOne(1);  // side 1 holds another team, whose records must not carry over
  {
    // What the command itself writes (the league's opening afterwards may repair the new team
    // as it loads it, as any team's first load does).
    WriteJournal journal(w.program.LeagueFolder);
    CreateNewTeam(w, 10, "NewTeam1");
    journal.Commit();
  }
  EXPECT_EQ(ReadCityName(w, 10), "NewTeam1");
  const TeamRecord h = ReadTeamRecord(w, 10);
  EXPECT_EQ(h.City.Get(), "NewTeam1");
  EXPECT_EQ(h.Nickname.Get(), "NewTeam1");
  EXPECT_EQ(h.CoachName.Get(), "");
  EXPECT_EQ(h.SeasonYear, kEditionYear);
  EXPECT_EQ(h.RosterFormatMarker, 2004);
  EXPECT_EQ(h.Wins + h.Losses + h.Ties, 0);
  EXPECT_EQ(h.HomePark, 0);  // not team 1's park
  const TeamMiscRecord m = ReadTeamMiscRecord(w, 10);
  EXPECT_EQ(m.LogoFile.Get(), "BLANK.JPG");
  EXPECT_EQ(m.HomeForeColor, 0);
  EXPECT_EQ(m.HomeBackColor, 16777215);
  EXPECT_EQ(m.RoadForeColor, 0);
  EXPECT_EQ(m.RoadBackColor, 16777215);
  EXPECT_EQ(m.ThirdColor, 0);
  EXPECT_EQ(m.IdentityFixMarker, 22);
  EXPECT_EQ(ReadGamePlan(w, 10).TeamFontName.Get(), "Arial");
  EXPECT_EQ(FileLengthOrZero(InLeagueFolder(w, RosterFileName(10))), 800u * 100);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) EXPECT_EQ(StoredPlayer(w, 10, slot).PlayerTeam, 0) << slot;
}

TEST(TeamSlots, AMovedTeamTakesItsPlayersRecordsScheduleScoresAndBoxesToItsNewSlot) {
  AdminLeague league(4);
  World& w = *league;
  MarkRecords(w, 3);
  // Team 3's first game was played and has a box score; its slot 12 holds a released player.
  LoadSchedule(w);
  long firstGame = 0;
  for (long g = 1; g <= w.league.SkedGameCount && firstGame == 0; ++g)
    if (w.league.Schedule[g].HomeTeam == 3 || w.league.Schedule[g].VisitorTeam == 3) firstGame = g;
  ASSERT_GT(firstGame, 0);
  w.league.Schedule[firstGame].Status = "P";
  w.league.Schedule[firstGame].BoxScoreNumber = 17;
  SaveSchedule(w);
  league.LoadIntoSideOne(3);
  w.sides[1].Players[kRosterSlots].PlayerTeam = 255;
  SaveTeam(w);
  const std::string city = ReadCityName(w, 3);
  const std::vector<std::uint8_t> oldHeader = ReadWholeFile(InLeagueFolder(w, RosterFileName(3)));
  std::vector<ScheduleGameRecord> before = StoredGames(w);
  // Team 3's played games, at home and away, and a game of two other teams.
  WriteScoreLines(w, {{3, 1}, {2, 4}, {4, 3}});
  const std::vector<GameScoreRecord> scoresBefore = StoredScoreLines(w);

  ReadTransferRecords(w, 3);
  ChangeLeagueTeams(w, [&] { MoveTeam(w, 3, 50); });

  EXPECT_EQ(ReadCityName(w, 50), city);
  EXPECT_EQ(ReadCityName(w, 3), "");
  EXPECT_EQ(ReadTeamRecord(w, 50).City.Get(), city);
  for (int slot = 1; slot < kRosterSlots; ++slot) EXPECT_EQ(StoredPlayer(w, 50, slot).PlayerTeam, 50) << slot;
  EXPECT_EQ(StoredPlayer(w, 50, kRosterSlots).PlayerTeam, 255);      // released
  EXPECT_EQ(StoredPlayer(w, 50, kRosterSlots + 1).PlayerTeam, 255);  // an empty slot
  const TeamMiscRecord misc = ReadTeamMiscRecord(w, 50);
  EXPECT_EQ(misc.HomeBackColor, 0x123456);
  EXPECT_EQ(misc.IdentityFixMarker, 22);  // the franchise fix never restyles a moved team
  const GamePlanRecord plan = ReadGamePlan(w, 50);
  EXPECT_EQ(plan.TeamFontName.Get(), "Courier New");
  EXPECT_EQ(plan.TeamNumberStamp, 50);
  EXPECT_EQ(ReadCoachRecord(w, 50).CoachPasswordOn, 1);
  OffenseScoutingRecord offense{};
  ReadOffenseScouting(w, 50, offense);
  EXPECT_EQ(offense.Entries[1].EntryFormation, 7);
  // The old slot's files stay as they were until a new team takes the slot.
  EXPECT_EQ(ReadWholeFile(InLeagueFolder(w, RosterFileName(3))), oldHeader);

  const std::vector<ScheduleGameRecord> after = StoredGames(w);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t g = 0; g < after.size(); ++g) {
    const auto moved = [](int team) { return team == 3 ? 50 : team; };
    EXPECT_EQ(after[g].HomeTeam, moved(before[g].HomeTeam)) << g;
    EXPECT_EQ(after[g].VisitorTeam, moved(before[g].VisitorTeam)) << g;
    EXPECT_EQ(after[g].BoxScoreNumber, before[g].BoxScoreNumber) << g;
    EXPECT_EQ(after[g].Status.Get(), before[g].Status.Get()) << g;
  }
  // Its played games' score lines name the new slot wherever they named the old, so the
  // head-to-head report, the tie-breaks and Export Games find its games; nothing else moves.
  const std::vector<GameScoreRecord> scores = StoredScoreLines(w);
  ASSERT_EQ(scores.size(), scoresBefore.size());
  const int expected[][3] = {{50, 1, 1}, {1, 50, 1}, {2, 4, 4}, {4, 2, 4}, {4, 50, 50}, {50, 4, 50}};
  for (std::size_t k = 0; k < scores.size(); ++k) {
    SCOPED_TRACE("score line " + std::to_string(k + 1));
    EXPECT_EQ(scores[k].ScoreTeam, expected[k][0]);
    EXPECT_EQ(scores[k].ScoreOpponent, expected[k][1]);
    EXPECT_EQ(scores[k].ScoreHomeTeam, expected[k][2]);
    GameScoreRecord rest = scores[k];
    rest.ScoreTeam = scoresBefore[k].ScoreTeam;
    rest.ScoreOpponent = scoresBefore[k].ScoreOpponent;
    rest.ScoreHomeTeam = scoresBefore[k].ScoreHomeTeam;
    EXPECT_EQ(std::memcmp(&rest, &scoresBefore[k], sizeof rest), 0);
  }
}

TEST(TeamSlots, AnImportedTeamArrivesWithItsRecordsAndOwnsOnlyItsOwnPlayers) {
  AdminLeague source(4);
  AdminLeague league(3);
  World& from = *source;
  MarkRecords(from, 2);
  source.LoadIntoSideOne(2);
  from.sides[1].Players[3].PlayerTeam = 255;  // a released player left in the roster file
  SaveTeam(from);
  const FolderImage sourceBefore = ImageOf(from.program.LeagueFolder);

  World& w = *league;
  ChangeLeagueTeams(w, [&] { CopyTeamFromFolder(w, from.program.LeagueFolder, 2, 9); });

  EXPECT_EQ(ImageOf(from.program.LeagueFolder), sourceBefore);  // the source league is only read
  EXPECT_EQ(ReadCityName(w, 9), ReadCityName(from, 2));
  EXPECT_EQ(ReadTeamRecord(w, 9).City.Get(), ReadTeamRecord(from, 2).City.Get());
  EXPECT_EQ(StoredPlayer(w, 9, 1).FullName.Get(), StoredPlayer(from, 2, 1).FullName.Get());
  EXPECT_EQ(StoredPlayer(w, 9, 1).PlayerTeam, 9);
  EXPECT_EQ(StoredPlayer(w, 9, 3).PlayerTeam, 0);
  EXPECT_EQ(ReadTeamMiscRecord(w, 9).HomeBackColor, 0x123456);
  const GamePlanRecord plan = ReadGamePlan(w, 9);
  EXPECT_EQ(plan.TeamFontName.Get(), "Courier New");
  EXPECT_EQ(plan.TeamNumberStamp, 9);
  EXPECT_EQ(ReadCoachRecord(w, 9).CoachPasswordOn, 1);
  // The league's own teams and names are as they were.
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(w.league.CityNames[t], league.Fixture().Team(t).CityName);
  EXPECT_EQ(w.league.CityNames[2], ReadCityName(w, 2));
}

TEST(TeamSlots, ADeletedTeamReleasesItsPlayersAndLeavesTheSchedule) {
  for (const bool clearTeams : {false, true}) {
    SCOPED_TRACE(clearTeams ? "per-slot delete" : "delete window");
    AdminLeague league(4);
    World& w = *league;
    const std::vector<ScheduleGameRecord> before = StoredGames(w);
    ChangeLeagueTeams(w, [&] { DeleteTeam(w, 2, clearTeams); });
    EXPECT_EQ(ReadCityName(w, 2), "");
    EXPECT_EQ(ReadTeamRecord(w, 2).City.Get(), league.Fixture().Team(2).Header.City.Get());  // kept
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) EXPECT_EQ(StoredPlayer(w, 2, slot).PlayerTeam, 0);
    const std::vector<ScheduleGameRecord> after = StoredGames(w);
    std::size_t kept = 0;
    for (const ScheduleGameRecord& g : before) kept += g.HomeTeam != 2 && g.VisitorTeam != 2;
    EXPECT_EQ(after.size(), kept);
    for (const ScheduleGameRecord& g : after) {
      EXPECT_NE(g.HomeTeam, 2);
      EXPECT_NE(g.VisitorTeam, 2);
    }
  }
}

// What a deletion leaves of the slot's team header, field by field: the copy the league holds
// in memory loses its city, nickname, abbreviation and coach (every other field stays), while
// the header on disk is saved as the team was loaded, until a new team takes the slot.
TEST(TeamSlots, ADeletedTeamsHeaderIsEmptiedInMemoryAndKeptOnDisk) {
  AdminLeague league(4);
  World& w = *league;
  ReadAllTeamRecords(w, w.league.TeamHeaders);
  const TeamRecord stored = ReadTeamRecord(w, 2);
  ChangeLeagueTeams(w, [&] { DeleteTeam(w, 2, false); });
  const struct {
    const char* Name;
    std::string (*Of)(const TeamRecord&);
  } fields[] = {{"city", [](const TeamRecord& h) { return std::string(h.City.Get()); }},
                {"nickname", [](const TeamRecord& h) { return std::string(h.Nickname.Get()); }},
                {"abbreviation", [](const TeamRecord& h) { return std::string(h.Abbreviation.Get()); }},
                {"coach", [](const TeamRecord& h) { return std::string(h.CoachName.Get()); }}};
  const TeamRecord& held = w.league.TeamHeaders[2];
  const TeamRecord onDisk = ReadTeamRecord(w, 2);
  for (const auto& f : fields) {
    ASSERT_NE(f.Of(stored), "") << f.Name;
    EXPECT_EQ(f.Of(held), "") << f.Name << " in memory";
    EXPECT_EQ(f.Of(onDisk), f.Of(stored)) << f.Name << " on disk";
  }
  TeamRecord rest = held;
  rest.City = stored.City;
  rest.Nickname = stored.Nickname;
  rest.Abbreviation = stored.Abbreviation;
  rest.CoachName = stored.CoachName;
  EXPECT_EQ(std::memcmp(&rest, &stored, sizeof rest), 0) << "the other fields of the copy in memory";
  EXPECT_EQ(w.league.TeamHeaders[3].City.Get(), ReadTeamRecord(w, 3).City.Get());
  EXPECT_EQ(w.league.CityNames[2], "");
  EXPECT_EQ(ReadCityName(w, 2), "");
}

TEST(TeamSlots, RefusedDuringAGameAndWithAnUnfinishedGame) {
  AdminLeague league(3);
  World& w = *league;
  const FolderImage before = ImageOf(w.program.LeagueFolder);
  w.game.GameInProgress = "Y";
  EXPECT_FALSE(TryChangeLeagueTeams(w, [&] { CreateNewTeam(w, 20, "X"); }));
  w.game.GameInProgress = "N";
  ReplaceFile(JoinPath(w.program.LeagueFolder, std::string(kJournalFileName)), std::string("TFJOURNL"));
  EXPECT_FALSE(TryChangeLeagueTeams(w, [&] { CreateNewTeam(w, 20, "X"); }));
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, kTeamChangeDuringGame);
  EXPECT_EQ(shown[0].Title, kTeamChangeDuringGameTitle);
  EXPECT_EQ(shown[1].Text, kTeamChangeWithUnfinishedGame);
  EXPECT_EQ(shown[1].Title, "Unfinished Game");
  std::filesystem::remove(JoinPath(w.program.LeagueFolder, std::string(kJournalFileName)));
  EXPECT_EQ(ImageOf(w.program.LeagueFolder), before);
}

// ---- Faults and kills -----------------------------------------------------------------------

int faultAt = 0;
int writesSeen = 0;
void FailAfterWrite(const char* what) {
  if (std::string(what) != "file written") return;
  if (++writesSeen == faultAt) throw IoError("injected fault after a write");
}

struct Command {
  const char* Name;
  std::function<void(World&)> Run;
};

const Command kCommands[] = {
    {"move",
     [](World& w) {
       ReadTransferRecords(w, 3);
       MoveTeam(w, 3, 50);
     }},
    {"delete", [](World& w) { DeleteTeam(w, 2, true); }},
};

TEST(TeamSlots, AFaultAfterAnyWriteOfAMoveOrADeletionLeavesTheLeagueAsItWas) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.Name);
    AdminLeague league(4);
    World& w = *league;
    WriteScoreLines(w, {{3, 1}, {2, 4}});  // a move renumbers these too
    const FolderImage before = ImageOf(w.program.LeagueFolder);
    int writes = 0;
    for (faultAt = 1;; ++faultAt) {
      SCOPED_TRACE("fault after write " + std::to_string(faultAt));
      writesSeen = 0;
      SetCrashPointHook(FailAfterWrite);
      const bool made = TryChangeLeagueTeams(w, [&] { command.Run(w); });
      SetCrashPointHook(nullptr);
      if (made) break;
      writes = faultAt;
      EXPECT_EQ(league.Prompter.Shown().back().Title, kTeamsNotChangedTitle);
      ASSERT_EQ(ImageOf(w.program.LeagueFolder), before) << testing::PrintToString(
          test::Differences(ImageOf(w.program.LeagueFolder), before));
    }
    EXPECT_GE(writes, 3);  // CITY, the team's files and the schedule each a write of the commit
    EXPECT_NE(ImageOf(w.program.LeagueFolder), before);
  }
}

TEST(TeamSlots, AKillAtAnyPointOfAMoveOrADeletionLeavesTheLeagueWhollyChangedOrNot) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.Name);
    AdminLeague league(4);
    WriteScoreLines(*league, {{3, 1}, {2, 4}});  // a move renumbers these too
    const std::string root = league.Fixture().Root();
    test::TempFolder copies;
    test::KillAtEachPoint(
        "update begins", "update made", root,
        [&] { ChangeLeagueTeams(*league, [&] { command.Run(*league); }); },
        [&](int k, const std::string& name) {
          std::ofstream(copies.Path() + "points", std::ios::app) << name << "\n";
          std::filesystem::copy(root, copies.Path() + std::to_string(k),
                                std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
        });
    std::vector<std::string> points;
    std::ifstream listed(copies.Path() + "points");
    for (std::string line; std::getline(listed, line);) points.push_back(line);
    ASSERT_GE(points.size(), 3u);
    // Each kill's folder opened as the program opens a league (an unfinished update put back).
    const auto opened = [&](std::size_t k) {
      test::PutImage(root, ImageOf(copies.Path() + std::to_string(k)));
      league.Reload();
      return ImageOf(league->program.LeagueFolder);
    };
    const FolderImage unchanged = opened(1);
    const FolderImage changed = opened(points.size());
    ASSERT_NE(unchanged, changed);
    for (std::size_t k = 2; k < points.size(); ++k) {
      SCOPED_TRACE("killed at point " + std::to_string(k) + " (" + points[k - 1] + ")");
      const FolderImage after = opened(k);
      EXPECT_TRUE(after == unchanged || after == changed) << testing::PrintToString(test::Differences(after, unchanged));
    }
  }
}

}  // namespace
}  // namespace tf
