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
#include "exchange/GameFile.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/TempFolder.h"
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

// Bytes put into a league file at a byte offset (the file grows as needed).
void PutBytesAt(const World& w, const std::string& name, std::uint64_t offset, std::vector<std::uint8_t> bytes) {
  RecordFile file(InLeagueFolder(w, name), 1, RecordFile::Mode::ReadWrite);
  file.WriteBytes(static_cast<long>(offset) + 1, bytes.data(), bytes.size());
}

long ValueAt(const World& w, const std::string& name, std::uint64_t offset, int width) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, name));
  if (offset + static_cast<std::uint64_t>(width) > bytes.size()) return -1;
  return width == 1 ? bytes[offset] : bytes[offset] | (bytes[offset + 1] << 8);
}

// A box score of the layout a game's end writes: the visitor's and home team's records (2 and
// 3 of 100 bytes) with their team bytes, and the block of lists (record 15 of 10000 bytes)
// marked as holding the two teams.
void PutBoxLayout(const World& w, const std::string& name, int visitor, int home) {
  PutBytesAt(w, name, 105, {static_cast<std::uint8_t>(visitor)});
  PutBytesAt(w, name, 205, {static_cast<std::uint8_t>(home)});
  PutBytesAt(w, name, 140000, {99});
  PutBytesAt(w, name, 148903, {99, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)});
  PutBytesAt(w, name, 149999, {0});
}

// Every league file that names a team by its slot follows the team of slot 3 to slot 50, inside
// the move's journal: the box scores and saved games (their team bytes and their block's
// teams), the ticker, the leaders, the players' best-game and last-game opponents, the
// brackets, the draft, the rules' favourite and pause teams and the team's STAT2000 records,
// and so the game file Export Games writes. What names other teams stays as it was.
TEST(TeamSlots, EveryFileThatNamesTheMovedTeamsSlotNamesItsNewSlot) {
  AdminLeague league(4);
  World& w = *league;
  PutBoxLayout(w, "BOX1.BOX", 3, 1);  // team 3 away at team 1
  PutBoxLayout(w, "BOX2.BOX", 2, 4);
  PutBoxLayout(w, "Week 2 Tulsa at Ames Current.HAL", 1, 3);
  PutBytesAt(w, "TICKER", 128, {3, 2});  // home, visitor
  PutBytesAt(w, "TICKER", 328, {4, 3});
  PutBytesAt(w, "TICKER", 399, {0});
  PutBytesAt(w, "FbLeaders", 10572 + 2 * 5, {3, 0, 2, 0});  // entries 5 and 6
  // Team 1's first player had his best rushing game and his last game against team 3.
  PutBytesAt(w, "FbGameData", 0, {99});
  PutBytesAt(w, "FbGameData", 61 + 1, {3});
  PutBytesAt(w, "FbGameData", 151, {3});
  PutBytesAt(w, "FbGameData", 103 * 500 + 151, {4});  // team 2's fourth player: against team 4
  // Bracket 1: team 3 the first seed, at home in game 1 against team 2 and its winner, first
  // in the frozen seed table, second in the wild cards; 7 regular-season wins.
  PutBytesAt(w, "PLAYOFFS", 1, {3});
  PutBytesAt(w, "PLAYOFFS", 18, {3});
  PutBytesAt(w, "PLAYOFFS", 34, {2});
  PutBytesAt(w, "PLAYOFFS", 50, {3});
  PutBytesAt(w, "PLAYOFFS", 130, {99, 0, 99, 4});
  PutBytesAt(w, "PLAYOFFS", 174, {3});
  PutBytesAt(w, "PLAYOFFS", 213 + 3, {7});
  PutBytesAt(w, "PLAYOFFS", 4 * 5000 + 791, {0});
  // The draft: pick 1 of round 2 is team 3's, and team 3's general manager is the computer.
  PutBytesAt(w, "DraftLog", 7 + 1, {3});
  PutBytesAt(w, "DraftLog", 19206 + 3, {1});
  PutBytesAt(w, "DraftLog", 19399, {99});
  // Team 3 a favourite, and the one team whose games do not pause (ticked is 255).
  w.league.LeagueRules.FavoriteTeams[3] = 255;
  w.league.LeagueRules.PauseTeams[3] = 0;
  SaveRules(w);
  // Team 3's first STAT2000 record, and a record an older team left at slot 50.
  PutBytesAt(w, "STAT2000", 60 * 250 + 200, {0x33});
  PutBytesAt(w, "STAT2000", 1471 * 250 + 200, {0x44});
  PutBytesAt(w, "STAT2000", 192 * 30 * 250 - 1, {0});
  w.completion.LeagueLeadersCache.LeadersMarker = 99;
  w.completion.LeagueLeadersCache.LeaderTeamNumber[5] = 3;

  const struct Row {
    const char* What;
    const char* File;
    std::uint64_t Offset;
    int Width;
    long Before, After;
  } rows[] = {
      {"box: the visitor's team", "BOX1.BOX", 105, 1, 3, 50},
      {"box: the home team", "BOX1.BOX", 205, 1, 1, 1},
      {"box: the block's visitor", "BOX1.BOX", 148904, 1, 3, 50},
      {"box: the block's home team", "BOX1.BOX", 148905, 1, 1, 1},
      {"box of two other teams", "BOX2.BOX", 105, 1, 2, 2},
      {"box of two other teams: its block", "BOX2.BOX", 148905, 1, 4, 4},
      {"saved game: the home team", "Week 2 Tulsa at Ames Current.HAL", 205, 1, 3, 50},
      {"saved game: the block's home team", "Week 2 Tulsa at Ames Current.HAL", 148905, 1, 3, 50},
      {"saved game: the visitor", "Week 2 Tulsa at Ames Current.HAL", 105, 1, 1, 1},
      {"ticker: a home team", "TICKER", 128, 1, 3, 50},
      {"ticker: a visitor of another game", "TICKER", 129, 1, 2, 2},
      {"ticker: a visitor", "TICKER", 329, 1, 3, 50},
      {"leaders: a leader's team", "FbLeaders", 10572 + 2 * 5, 2, 3, 50},
      {"leaders: another team's leader", "FbLeaders", 10572 + 2 * 6, 2, 2, 2},
      {"game data: a rival's best-game opponent", "FbGameData", 62, 1, 3, 50},
      {"game data: a rival's last-game opponent", "FbGameData", 151, 1, 3, 50},
      {"game data: another opponent", "FbGameData", 103 * 500 + 151, 1, 4, 4},
      {"brackets: a seed", "PLAYOFFS", 1, 1, 3, 50},
      {"brackets: a game's home team", "PLAYOFFS", 18, 1, 3, 50},
      {"brackets: a game's visitor", "PLAYOFFS", 34, 1, 2, 2},
      {"brackets: a game's winner", "PLAYOFFS", 50, 1, 3, 50},
      {"brackets: another team's frozen seed", "PLAYOFFS", 133, 1, 4, 4},
      {"brackets: the frozen wild cards", "PLAYOFFS", 174, 1, 3, 50},
      {"brackets: the new slot's wins", "PLAYOFFS", 213 + 50, 1, 0, 7},
      {"brackets: the old slot's wins", "PLAYOFFS", 213 + 3, 1, 7, 7},
      {"draft: a pick's team", "DraftLog", 8, 1, 3, 50},
      {"draft: the new slot's general manager", "DraftLog", 19206 + 50, 1, 0, 1},
      {"rules: the new slot a favourite", "FbRules", 173 + 49, 1, 0, 255},
      {"rules: the new slot's games do not pause", "FbRules", 571 + 49, 1, 255, 0},
      {"rules: another team's games pause", "FbRules", 571 + 1, 1, 255, 255},
      {"STAT2000: the team's record at the new slot", "STAT2000", 1470 * 250 + 200, 1, 0, 0x33},
      {"STAT2000: the older team's record there gone", "STAT2000", 1471 * 250 + 200, 1, 0x44, 0},
      {"STAT2000: the old slot's record kept", "STAT2000", 60 * 250 + 200, 1, 0x33, 0x33},
  };
  for (const Row& row : rows)
    ASSERT_EQ(ValueAt(w, row.File, row.Offset, row.Width), row.Before) << row.What << " before the move";

  // A move that fails leaves the files, and the tables in memory that follow them, as they were.
  ReadTransferRecords(w, 3);
  faultAt = 2;
  writesSeen = 0;
  SetCrashPointHook(FailAfterWrite);
  EXPECT_FALSE(TryChangeLeagueTeams(w, [&] { MoveTeam(w, 3, 50); }));
  SetCrashPointHook(nullptr);
  for (const Row& row : rows) EXPECT_EQ(ValueAt(w, row.File, row.Offset, row.Width), row.Before) << row.What;
  EXPECT_EQ(w.completion.LeagueLeadersCache.LeaderTeamNumber[5], 3);
  EXPECT_EQ(w.league.LeagueRules.FavoriteTeams[50], 0);

  ReadTransferRecords(w, 3);
  ASSERT_TRUE(TryChangeLeagueTeams(w, [&] { MoveTeam(w, 3, 50); }));
  for (const Row& row : rows) EXPECT_EQ(ValueAt(w, row.File, row.Offset, row.Width), row.After) << row.What;
  EXPECT_EQ(w.completion.LeagueLeadersCache.LeaderTeamNumber[5], 50) << "the leaders the game ends keep";
  EXPECT_EQ(w.league.LeagueRules.FavoriteTeams[50], 255);

  // Export Games sends the game as its box score now names it.
  test::TempFolder out;
  const std::string name = WriteGameFile(w, 1, out.Path(), "", "01-02-2026");
  const std::vector<std::uint8_t> sent = ReadWholeFile(out.Path() + name);
  ASSERT_GT(sent.size(), 205u);
  EXPECT_EQ(sent[105], 50);
  EXPECT_EQ(sent[205], 1);
}

}  // namespace
}  // namespace tf
