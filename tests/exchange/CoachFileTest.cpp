// Coach files: the exported file's bytes, pinned at their offsets; a file read back into the
// same team of the league; every damaged or foreign file refused with its message and nothing
// written; the coach lock and the import window's team restriction; and the two windows' lists,
// marks and folder choices.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/CoachPassword.h"
#include "data/DataFolders.h"
#include "data/Rules.h"
#include "data/TeamFiles.h"
#include "exchange/CoachExport.h"
#include "exchange/CoachImport.h"
#include "exchange/ExchangeWorld.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace coach_test {

using test::ExchangeWorld;

// Every settings pin below is S plus a position inside the settings record. The file's 40964 bytes
// are a game plan, a run of zeros, and 10964 bytes of settings beginning at 30000, so S + 3304 is
// byte 33304 of the file.
constexpr std::size_t S = kCoachSettingsOffset;

// A league of four teams with team 1 loaded into side 1, its lineups built, the date fixed and
// an empty folder for the coach files.
struct CoachWorld {
  // Must stay declared before w: members are initialised in declaration order, and w is bound to
  // the World inside this object.
  ExchangeWorld world;
  World& w = *world;
  // Kept with its trailing separator, so the tests form a path by adding a file name straight to
  // it.
  std::string Out;

  CoachWorld() {
    LoadRules(w);
    // The date is part of each exported file's name; fixing it lets the tests spell names out and
    // makes two exports hit the same file.
    w.completion.FixedGameDate = "03-03-2023";
    Out = WithTrailingSep(JoinPath(world.League().Root(), "coaches"));
    CreateFolderTree(Out);
    Load(1);
  }
  // Reloads side 1 from the league's stored files, dropping unsaved changes on the side. LoadTeam
  // takes only the World, so team and side are handed over in its fields and must be set first;
  // the lineups are built last, from the team just loaded.
  void Load(int team) {
    w.scratch.TeamNumber = team;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    LoadSideLineups(w);
  }
  Side& Side1() { return w.sides[1]; }
  // Writes the team on side 1 as it stands in memory, without a save first, and returns the bare
  // file name, to be joined to Out.
  std::string Export() {
    w.windows.CoachExportFolder = Out;
    return ExportOneCoach(w);
  }
  // The messages gather over the life of this world and are not cleared between steps, so a test
  // that expects exactly one needs a fresh world or has to count the earlier ones.
  const std::vector<ScriptedPrompter::Seen>& Shown() const { return world.Prompter.Shown(); }
};

// Distinct settings on team 1's side: slot 3 a player of the team, slot 5 one of team 2.
void SetDistinctSettings(World& w) {
  // Mostly different values, so that a field written to its neighbour's place shows up as a wrong
  // number. The export pins and the import checks both rely on them: change one here and the
  // matching expectations must follow.
  Side& s = w.sides[1];
  PlayerUsageRecord& u = s.PlayerUsage[3];
  u.AlwaysActiveWhenHealthy = 1;
  u.LimitAutoBlitzing = 1;
  u.OffensiveUsage[2] = 1;
  u.DefensiveUsage[5] = 1;
  u.RestWhenTired = 1;
  u.RbTeSplitWide = 1;
  u.PullWhenOutOfPosition = 1;
  u.FirstGame = 4;
  u.LastGame = 9;
  s.PlayerRatings[3].GameDayList[7] = 13;
  s.PlayerRatings[3].DepthTE = 8;
  s.PlayerRatings[3].DepthS = 3;
  s.PlayerExtras[3].BaselineReceptions[3] = 6;
  s.PlayerExtras[3].BaselinePassAttempts = 300;
  s.OffenseSlotByPlayer[13][3] = 4;
  s.DefenseSlotByPlayer[16][3] = 9;
  s.Players[3].PlayerOption1 = 2;
  s.Players[3].InjuryStatus = 99;
  // Makes slot 5 a player of another team while he still sits on this side. His four settings
  // below split on export: two are written, two come out as zero.
  s.Players[5].PlayerTeam = 2;
  s.PlayerUsage[5].OnlyPlayInEmergencies = 1;
  s.PlayerUsage[5].RestWhenTired = 1;
  s.PlayerRatings[5].GameDayList[20] = 13;
  s.PlayerRatings[5].DepthQB = 5;
  s.Punter = 24;
  s.KickReturners[2] = 27;
  s.StCoveragePlayers[3] = 30;
  s.ExtraPointKicker = 23;
  s.PuntReturner2 = 28;
  s.Holder = 24;
  s.LongSnapper = 31;
  // Three different bytes show the byte order in the file: 0x56 comes first, at S + 6711 + 16, and
  // 0x12 two bytes later.
  w.league.TeamMisc[1].ThirdColor = 0x123456;
  // The plan lives in the league's array by team number, not on the side, so Load and the side's
  // own fields do not stand in for it.
  GamePlanRecord& plan = w.league.GamePlans[1];
  plan.OffFormationBase[2] = 7;
  plan.RankCover = 3;
  plan.CarriedPassAttempts[3] = 250;
  plan.CarriedPunts[3] = 9;
}

// Reads two bytes, low byte first, as an unsigned number: 300 is stored as 0x2C, 0x01, giving 44 +
// 256. The caller must keep at + 1 inside the vector.
int Word(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

TEST(CoachFile, NameIsLeagueCityInCapitalsAndDate) {
  struct Case {
    const char* League;
    const char* City;
    const char* Date;
    const char* Name;
  };
  // In the second row "/" becomes "-", and the backslash, colon and tab of the city become one "-"
  // each, hence "ST-LOUIS--". In the last row the single bytes FC and FF become the two-byte UTF-8
  // capitals, while the league name is already UTF-8 and passes through unchanged.
  const Case cases[] = {
      {"Test League", "Dallas", "03-03-2023", "Test League DALLAS Coach 03-03-2023.coa"},
      {"League1", "Alba", "03-12-2024", "League1 ALBA Coach 03-12-2024.coa"},
      // A separator or control character never reaches the file name.
      {"A/B", "St\\Louis:\t", "01-02-2025", "A-B ST-LOUIS-- Coach 01-02-2025.coa"},
      // The city in capitals whole (league text, upper-cased in its code page: "ÿ" to "Ÿ"),
      // named on disk in UTF-8 as the folder's name is.
      {"Premi\xC3\xA8re", "M\xFCnchen \xFF", "01-02-2025", "Premi\xC3\xA8re M\xC3\x9CNCHEN \xC5\xB8 Coach 01-02-2025.coa"},
  };
  CoachWorld f;
  for (const Case& c : cases) {
    f.w.league.LeagueFolderName = c.League;
    f.w.league.CityNames[2] = c.City;
    f.w.completion.FixedGameDate = c.Date;
    // Team 2 is named although side 1 holds team 1: the name comes from the team number passed in,
    // not from the loaded side.
    EXPECT_EQ(CoachFileNameFor(f.w, 2), c.Name);
  }
}

TEST(CoachExport, FileHoldsThePlanAndEverySettingAtItsOffset) {
  CoachWorld f;
  SetDistinctSettings(f.w);
  const std::string name = f.Export();
  EXPECT_EQ(name, "FixtureLeague " + UpperAscii(f.w.league.CityNames[1]) + " Coach 03-03-2023.coa");
  const std::vector<std::uint8_t> b = ReadWholeFile(f.Out + name);
  ASSERT_EQ(b.size(), 40964u);
  // The plan ends at byte 6348, so all up to the settings at 30000 must be zero. ASSERT stops at
  // the first stray byte instead of reporting thousands.
  for (std::size_t i = 6348; i < 30000; ++i) ASSERT_EQ(b[i], 0) << i;
  struct Pin {
    std::size_t At;
    int Value;
    const char* What;
  };
  // Two index rules meet here. Tables 100 wide start at slot 1, so slot 3 is at + 2; tables 101
  // wide keep an unused place 0, so slot 3 is at + 3. Formation 13 of slot 3 is therefore S + 400
  // + 12 * 100 + 2, and Rest When Tired is S + 8732 + 2 * 101 + 3.
  const Pin pins[] = {
      {1970, 1, "plan's team number"},
      {5003, 2021 & 0xFF, "edition low"},
      {5004, 2021 >> 8, "edition high"},
      {S + 0 + 2, 2, "running-back byte"},
      {S + 200 + 2, 1, "pull when out of position"},
      {S + 300 + 2, 99, "active flag"},
      {S + 400 + 12 * 100 + 2, 4, "offensive formation 13"},
      {S + 1700 + 15 * 100 + 2, 9, "defensive formation 16"},
      {S + 199, 30, "coverage ST3"},
      {S + 3301, 27, "kick returner 2"},
      {S + 3304, 24, "punter"},
      {S + 3309, 31, "long snapper"},
      {S + 3310, 24, "holder"},
      {S + 7731, 28, "second punt returner"},
      {S + 10963, 23, "extra-point kicker"},
      {S + 3311 + 3 * 100 + 2, 8, "tight end place"},
      {S + 5811 + 8 * 100 + 2, 3, "safety place"},
      {S + 3811 + 6 * 100 + 2, 13, "game 7 active entry"},
      {S + 6711 + 16, 0x56, "third colour"},
      {S + 6711 + 18, 0x12, "third colour high"},
      {S + 7732 + 1 * 100 + 2, 1, "Likely Passing"},
      {S + 8232 + 4 * 100 + 2, 1, "defence, Obvious Running"},
      {S + 8732 + 2 * 101 + 3, 1, "Rest When Tired"},
      {S + 8732 + 6 * 101 + 3, 1, "splits wide"},
      {S + 9440, 7, "flex offense 2"},
      {S + 9448, 3, "coverage ranking"},
      {S + 9449 + 2, 4, "first game"},
      {S + 9549 + 2, 9, "last game"},
      {S + 9649, 99, "marker"},
      {S + 10155 + 2 * 101 + 3, 9, "plan's punts"},
      {S + 10559 + 3, 1, "Always Active When Healthy"},
      {S + 10559 + 3 * 101 + 3, 1, "Limit Auto-Blitzing"},
      // Slot 5 holds a player of another team: his every-slot entries stay, his team entries
      // are zero.
      {S + 10559 + 101 + 5, 1, "other team: Only Play In Emergencies"},
      {S + 3811 + 19 * 100 + 4, 13, "other team: game 20 entry"},
      {S + 8732 + 2 * 101 + 5, 0, "other team: Rest When Tired"},
      {S + 3311 + 4, 0, "other team: quarterback place"},
  };
  for (const Pin& p : pins) EXPECT_EQ(b[p.At], p.Value) << p.What;
  // Words take two bytes a slot: slot 3 starts at (3 - 1) * 2 = 4 in the two tables by roster
  // slot, but index 3 of the plan's table, which counts from 0, starts at 3 * 2 = 6.
  EXPECT_EQ(Word(b, S + 7331 + 4), 6) << "receptions a game";
  EXPECT_EQ(Word(b, S + 7531 + 4), 300) << "target passes";
  EXPECT_EQ(Word(b, S + 9953 + 6), 250) << "plan's passes";
  // The coach record, and with it the password, is nowhere in the file.
  EXPECT_EQ(sizeof(GamePlanRecord) + sizeof(CoachFileSettingsRecord), 6348u + 10964u);
}

TEST(CoachExport, ExportingAgainTheSameDayRewritesTheOneFile) {
  CoachWorld f;
  const std::string first = f.Export();
  // A change between the two exports proves that the second one replaces the contents and does not
  // merely leave the first file standing.
  f.Side1().Punter = 25;
  EXPECT_EQ(f.Export(), first);
  EXPECT_EQ(ListFolder(f.Out), std::vector<std::string>{first});
  EXPECT_EQ(ReadWholeFile(f.Out + first)[S + 3304], 25);
}

// Team 1's file, exported with the distinct settings, then read back into the league after its
// stored team was changed.
struct ImportCase : CoachWorld {
  std::string Name;
  // The order matters: the file is exported while the side still carries the distinct settings,
  // then Load puts the stored team back, so that whatever the tests later find from the file can
  // only have come through the import.
  ImportCase() {
    SetDistinctSettings(w);
    Name = Export();
    // The league's own copy of team 1 differs from the file: an extra-point kicker the file
    // does not name, slot 6 given to team 2 with its own setting, a coach record byte.
    Load(1);
    Side1().PlayerUsage[24].IsExtraPointKicker = 1;
    Side1().Players[6].PlayerTeam = 2;
    Side1().PlayerUsage[6].RestWhenTired = 1;
    w.league.CoachRecords[1].DraftSigningMark = 7;
    // Puts the differences into the league's files, where the import and the later reloads find
    // them; left on the side alone they would be lost at the next Load.
    SaveTeam(w);
  }
  // Rewrites the exported file with one byte changed and its length kept, so the size check still
  // passes and the value itself is what the import judges. The offset must lie inside the file.
  void Patch(std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = ReadWholeFile(Out + Name);
    b[at] = value;
    ReplaceFile(Out + Name, b);
  }
};

TEST(CoachImport, FileSetsThePlanColoursAndTheTeamsPlayers) {
  ImportCase f;
  // Out-of-range values the import corrects or ignores.
  f.Patch(S + 7531 + 4, 0x00);  // target passes 32000: kept from the league
  // With the low byte 0x00 above, this high byte makes the word 0x7D00, which is 32000.
  f.Patch(S + 7531 + 5, 0x7D);
  f.Patch(S + 200 + 2, 7);      // pull flag 7: 0
  // The export wrote 3 here, so the 2 expected below can come neither from the file's original
  // value nor from the patched one.
  f.Patch(S + 9448, 9);         // coverage ranking 9: 2
  // Taken before the import, so the check holds whatever number the fixture gave this player.
  const int storedPasses = f.Side1().PlayerExtras[3].BaselinePassAttempts;
  ASSERT_TRUE(ImportCoach(f.w, f.Out, f.Name));
  // A successful import is silent by itself; the "imported!" message belongs to the window that
  // calls it.
  EXPECT_TRUE(f.Shown().empty());
  EXPECT_EQ(f.w.scratch.LoopSide, 1);
  EXPECT_EQ(f.w.scratch.TeamNumber, 1);
  // Side 1 holds the team as the import saved it.
  const Side& s = f.Side1();
  const PlayerUsageRecord& u = s.PlayerUsage[3];
  EXPECT_EQ(u.AlwaysActiveWhenHealthy, 1);
  EXPECT_EQ(u.LimitAutoBlitzing, 1);
  EXPECT_EQ(u.OffensiveUsage[2], 1);
  EXPECT_EQ(u.DefensiveUsage[5], 1);
  EXPECT_EQ(u.RestWhenTired, 1);
  EXPECT_EQ(u.RbTeSplitWide, 1);
  EXPECT_EQ(u.PullWhenOutOfPosition, 0);
  EXPECT_EQ(u.FirstGame, 4);
  EXPECT_EQ(u.LastGame, 9);
  EXPECT_EQ(s.PlayerRatings[3].GameDayList[7], 13);
  EXPECT_EQ(s.PlayerRatings[3].DepthTE, 8);
  EXPECT_EQ(s.PlayerRatings[3].DepthS, 3);
  EXPECT_EQ(s.PlayerExtras[3].BaselineReceptions[3], 6);
  EXPECT_EQ(s.PlayerExtras[3].BaselinePassAttempts, storedPasses);
  // The export took this from the side's lineup table, entry [13][3]; the import stores it in the
  // player's own record. Loading the team again, further down, must rebuild the table entry from
  // it.
  EXPECT_EQ(s.PlayerExtras[3].Formation13Slot, 4);
  EXPECT_EQ(s.PlayerExtras[3].Formation16Slot, 9);
  EXPECT_EQ(s.Players[3].InjuryStatus, 99);
  // Special teams: every flag cleared, then set where the file names the slot.
  EXPECT_EQ(s.Players[24].IsPunter, 1);
  EXPECT_EQ(s.Players[24].IsHolder, 1);
  EXPECT_EQ(s.Players[27].KickReturnerSlot, 2);
  EXPECT_EQ(s.PlayerUsage[30].CoverageUnitSlot, 3);
  EXPECT_EQ(s.PlayerRatings[28].IsPuntReturner2, 1);
  EXPECT_EQ(s.Players[31].IsLongSnapper, 1);
  EXPECT_EQ(s.PlayerUsage[23].IsExtraPointKicker, 1);
  // Slot 24 was the league's extra-point kicker and the file names 23. Without the clearing pass
  // the team would end with two.
  EXPECT_EQ(s.PlayerUsage[24].IsExtraPointKicker, 0);
  // Slot 6 belongs to another team: his settings stay.
  EXPECT_EQ(s.PlayerUsage[6].RestWhenTired, 1);
  const GamePlanRecord& plan = f.w.league.GamePlans[1];
  EXPECT_EQ(plan.OffFormationBase[2], 7);
  EXPECT_EQ(plan.RankCover, 2);
  EXPECT_EQ(plan.TeamNumberStamp, 1);
  EXPECT_EQ(plan.DefenseWeightUpgradeMarker, 8);
  EXPECT_EQ(plan.CarriedPassAttempts[3], 250);
  EXPECT_EQ(f.w.league.TeamMisc[1].ThirdColor, 0x123456);
  EXPECT_EQ(ReadTeamMiscRecord(f.w, 1).ThirdColor, 0x123456);
  // The coach record is the league's own.
  EXPECT_EQ(ReadCoachRecord(f.w, 1).DraftSigningMark, 7);
  // And the league's files hold what the side held.
  f.Load(1);
  // Everything above looked at memory; this reload replaces the side, so these checks see only
  // what reached the files.
  EXPECT_EQ(f.Side1().PlayerExtras[3].Formation13Slot, 4);
  EXPECT_EQ(f.Side1().OffenseSlotByPlayer[13][3], 4);
  EXPECT_EQ(f.Side1().Players[24].IsPunter, 1);
  EXPECT_EQ(f.Side1().PlayerUsage[3].RbTeSplitWide, 1);
  EXPECT_EQ(ReadGamePlan(f.w, 1).RankCover, 2);
}

// Every file from elsewhere that fails a check is refused with its message, writes nothing and
// stays where it is.
TEST(CoachImport, DamagedOrForeignFilesAreRefusedAndNothingIsWritten) {
  struct Case {
    const char* What;
    std::size_t At;  // 0: truncate by one byte instead
    std::uint8_t Value;
    const char* Text;
  };
  // Most values sit just past a limit: 193 after 192, 101 after 100, 12 after 11, 14 after 13, 17
  // after 16. Slot 9 is in range but empty in this four-team league. The edition is 2021, bytes E5
  // 07, so E4 turns it into 2020.
  const Case cases[] = {
      {"short file", 0, 0, "is not a coach file: a coach file holds 40964 bytes."},
      {"another edition", 5003, 0xE4, "Coach file is not valid with this game edition!"},
      {"team 0", 1970, 0, "The coach file names no team slot from 1 to 192!"},
      {"team 193", 1970, 193, "The coach file names no team slot from 1 to 192!"},
      {"free team slot", 1970, 9, "The coach file is for team slot 9, which holds no team in this league!"},
      {"punter 101", S + 3304, 101, "The coach file names a special-teams player outside roster slots 1 to 100!"},
      {"coverage 200", S + 197, 200, "The coach file names a special-teams player outside roster slots 1 to 100!"},
      {"lineup slot 12", S + 1700 + 15 * 100 + 99, 12, "The coach file names a lineup slot above 11!"},
      {"flex offense 14", S + 9441, 14, "The coach file names an offensive formation above 13!"},
      {"flex defense 17", S + 9444, 17, "The coach file names a defensive formation above 16!"},
  };
  for (const Case& c : cases) {
    // A new world for each case, so the message count starts at zero and no case sees another's
    // file.
    ImportCase f;
    std::vector<std::uint8_t> b = ReadWholeFile(f.Out + f.Name);
    if (c.At == 0) b.pop_back();
    else b[c.At] = c.Value;
    ReplaceFile(f.Out + f.Name, b);
    // Both snapshots are taken after the file is damaged and just before the import, so any later
    // difference is the import's doing.
    const auto before = ReadWholeFile(JoinPath(f.w.program.LeagueFolder, "FB3.1"));
    const auto plans = ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan"));
    EXPECT_FALSE(ImportCoach(f.w, f.Out, f.Name)) << c.What;
    // ASSERT, because the lines below read the first message and would index an empty list.
    ASSERT_EQ(f.Shown().size(), 1u) << c.What;
    // Searches for a part of the text, since a message may hold more than the fixed words, as the
    // short file's does before "is not".
    EXPECT_NE(f.Shown()[0].Text.find(c.Text), std::string::npos) << c.What << ": " << f.Shown()[0].Text;
    EXPECT_EQ(f.Shown()[0].Title, "Invalid Coach File!") << c.What;
    EXPECT_EQ(ReadWholeFile(JoinPath(f.w.program.LeagueFolder, "FB3.1")), before) << c.What;
    EXPECT_EQ(ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan")), plans) << c.What;
    EXPECT_TRUE(FileExists(f.Out + f.Name)) << c.What;
  }
}

TEST(CoachImport, LinksAndNamesWithSeparatorsAreNeverRead) {
  ImportCase f;
  // The link points at a perfectly valid coach file, so the refusal is about the link and not the
  // contents. The same goes for the "../coaches/" name, which leads back to that file.
  ASSERT_EQ(::symlink((f.Out + f.Name).c_str(), (f.Out + "linked.coa").c_str()), 0);
  EXPECT_FALSE(ImportCoach(f.w, f.Out, "linked.coa"));
  EXPECT_FALSE(ImportCoach(f.w, f.Out, "../coaches/" + f.Name));
  ASSERT_EQ(f.Shown().size(), 2u);
  EXPECT_EQ(f.Shown()[0].Text, "linked.coa cannot be read as a coach file!");
  EXPECT_EQ(f.Shown()[1].Text, "../coaches/" + f.Name + " cannot be read as a coach file!");
  // A link is neither listed nor deleted; nor is a folder.
  EXPECT_EQ(CoachFilesIn(f.Out), std::vector<std::string>{f.Name});
  EXPECT_FALSE(DeleteCoachFile(f.Out, "linked.coa"));
  EXPECT_TRUE(FileExists(f.Out + f.Name));
  // A folder with the coach files' extension: the name alone must not be enough for deletion.
  CreateFolderTree(f.Out + "folder.coa");
  EXPECT_FALSE(DeleteCoachFile(f.Out, "folder.coa"));
  EXPECT_TRUE(FolderExists(f.Out + "folder.coa"));
}

TEST(CoachImport, LockedTeamTakesTheFileOnlyWithItsPassword) {
  for (const bool accepted : {false, true}) {
    ImportCase f;
    CoachRecord coach = ReadCoachRecord(f.w, 1);
    SetCoachPassword(coach, "Secret");
    coach.CoachPasswordOn = 1;
    // Locks the team in the league's stored record, which is the league's own and not something
    // the coach file carries.
    WriteCoachRecord(f.w, 1, coach);
    int asked = 0;
    // Stands in for the password window. When it opens, the side in LoopSide must already carry
    // the file's team, as the window learns from there whose password to ask; it answers through
    // PasswordAccepted.
    f.w.services.Windows.Register(FormId::PASSWORDCHECK, [&](World& opened) {
      ++asked;
      EXPECT_EQ(opened.sides[opened.scratch.LoopSide].SideTeamNumber, 1);
      opened.windows.PasswordAccepted = accepted ? "Y" : "N";
    });
    const auto plans = ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan"));
    EXPECT_EQ(ImportCoach(f.w, f.Out, f.Name), accepted);
    EXPECT_EQ(asked, 1);
    if (!accepted) {
      EXPECT_EQ(ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan")), plans);
    }
    // One line covers both rounds: the file's 7 is in the stored plan exactly when the password
    // was accepted.
    EXPECT_EQ(ReadGamePlan(f.w, 1).OffFormationBase[2] == 7, accepted);
  }
}

TEST(ImportCoachesWindow, DoubleClickImportsDeletesAndGoesBackToTheLeagueFolder) {
  ImportCase f;
  ImportCoachesForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  // Moving the folder list is what fills File1; the double-click below then names a file by its
  // place in that list.
  ASSERT_TRUE(form.Dir1.SetPath(f.Out));
  EXPECT_EQ(form.File1.Items, std::vector<std::string>{f.Name});
  form.File1_DblClick(0);
  ASSERT_EQ(f.Shown().size(), 1u);
  EXPECT_EQ(f.Shown()[0].Text, f.Name + " imported!");
  EXPECT_EQ(f.Shown()[0].Title, f.Name + " imported!");
  // Importing through the window removes the file on success, which ImportCoach's callers can tell
  // apart from a refusal by its result.
  EXPECT_FALSE(FileExists(f.Out + f.Name));
  EXPECT_EQ(form.Dir1.Path(), WithTrailingSep(f.w.program.LeagueFolder));
  EXPECT_EQ(ReadGamePlan(f.w, 1).OffFormationBase[2], 7);
}

TEST(ImportCoachesWindow, AnotherTeamsFileIsRefusedWhenTheWindowServesOneTeam) {
  ImportCase f;
  // Limits the window to team 2, while the file is team 1's. The file is valid in itself, so this
  // restriction alone refuses it.
  f.w.windows.CoachImportTeam = 2;
  f.w.league.CityNames[2] = "M\xFCnchen ";  // the team's city, in capitals whole in the message
  const auto plans = ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan"));
  ImportCoachesForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(f.Out));
  form.File1_DblClick(0);
  ASSERT_EQ(f.Shown().size(), 1u);
  // The city's trailing blank is gone: one blank, not two, stands before "from".
  EXPECT_EQ(f.Shown()[0].Text, "Selected coach file must be M\xC3\x9CNCHEN from the same league.");
  EXPECT_EQ(f.Shown()[0].Title, "Invalid coach selection!");
  EXPECT_TRUE(FileExists(f.Out + f.Name));
  EXPECT_EQ(ReadWholeFile(ResolveIn(f.w.program.LeagueFolder, "FbGamePlan")), plans);
}

TEST(ImportCoachesWindow, ImportAllTakesTheFilesInListOrderAndKeepsRefusedOnes) {
  ImportCase f;
  // A second file for team 1 after the first in name order, whose punter wins; and a refused
  // one, which stays.
  std::vector<std::uint8_t> b = ReadWholeFile(f.Out + f.Name);
  b[S + 3304] = 26;
  // The capital extension shows that the list takes either case. By name "FixtureLeague" comes
  // before "zz second", and that before "zzz old", because a blank sorts before "z".
  ReplaceFile(f.Out + "zz second.COA", b);
  // The buffer still holds the second file's changes; clearing the low edition byte leaves 07 00
  // in place of 07 E5, another edition.
  b[5003] = 0;
  ReplaceFile(f.Out + "zzz old.coa", b);
  ImportCoachesForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(f.Out));
  ASSERT_EQ(form.File1.Items.size(), 3u);
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  // Two files succeed without a message of their own; only the refusal and the closing line are
  // shown.
  ASSERT_EQ(f.Shown().size(), 2u);
  EXPECT_EQ(f.Shown()[0].Text, "Coach file is not valid with this game edition!");
  EXPECT_EQ(f.Shown()[1].Text, "Finished importing coaches!");
  EXPECT_EQ(f.Shown()[1].Title, "Finished Importing Coaches");
  EXPECT_EQ(ListFolder(f.Out), std::vector<std::string>{"zzz old.coa"});
  f.Load(1);
  EXPECT_EQ(f.Side1().Players[26].IsPunter, 1);
  // The first file made 24 the punter; the second import had to clear him before setting 26.
  EXPECT_EQ(f.Side1().Players[24].IsPunter, 0);
}

TEST(ImportCoachesWindow, ImportAllInAnEmptyFolderSaysSo) {
  CoachWorld f;
  ImportCoachesForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(f.Out));
  form.Command1_Click();
  ASSERT_EQ(f.Shown().size(), 1u);
  EXPECT_EQ(f.Shown()[0].Text, "No coaching files in this folder!");
  EXPECT_EQ(f.Shown()[0].Title, "No coaching files in this folder!");
  // With nothing to import the window stays open, so another folder can be chosen.
  EXPECT_TRUE(form.Visible);
}

TEST(ExportCoachesWindow, MarksListAndExportsTheMarkedTeams) {
  CoachWorld f;
  ExportCoachesForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.List1.Items.size(), 4u);
  // The stored name may end in blanks, which the list does not show; the list puts one mark
  // character before it, a blank or "*".
  const std::string city2 = RTrim(f.w.league.CityNames[2]);
  EXPECT_EQ(form.List1.Items[1], " " + city2);
  form.Command1_Click();
  ASSERT_EQ(f.Shown().size(), 1u);
  EXPECT_EQ(f.Shown()[0].Text, "There are no coaches marked for export!");
  EXPECT_EQ(f.Shown()[0].Title, "No boxes selected!");
  form.List1_DblClick(1);
  EXPECT_EQ(form.List1.Items[1], "*" + city2);
  form.Command3_Click();
  for (const std::string& item : form.List1.Items) EXPECT_EQ(item[0], '*');
  form.Command4_Click();
  EXPECT_EQ(form.List1.Items[1], " " + city2);
  // Rows count from 0 and teams from 1, so rows 1 and 3 are teams 2 and 4.
  form.List1_DblClick(1);
  form.List1_DblClick(3);
  // Cancel in the folder window: nothing is written and the window stays.
  std::string chosen = kCancelledExport;
  int shown = 0;
  // Stands in for the folder window. It holds chosen by reference, so the assignment between the
  // two clicks changes its answer, and it checks that each showing is offered the league folder
  // afresh, even after a cancel.
  form.ShowExportOneCoach = [&] {
    ++shown;
    EXPECT_EQ(f.w.windows.CoachExportFolder, f.w.program.LeagueFolder);
    f.w.windows.CoachExportFolder = chosen;
  };
  form.Command1_Click();
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(ListFolder(f.Out).empty());
  chosen = WithoutTrailingSep(f.Out);
  // Nothing is marked again before this click: the cancelled export must have kept the marks on
  // teams 2 and 4.
  form.Command1_Click();
  // The folder is asked for once per click, not once per team.
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(f.Shown().back().Text, "Finished Exporting Coaches!");
  EXPECT_EQ(f.Shown().back().Title, "Finished Exporting Coaches");
  const std::vector<std::string> files = ListFolder(f.Out);
  ASSERT_EQ(files.size(), 2u);
  // Byte 1970 is the plan's team number, so each file holds the team its name says.
  EXPECT_EQ(ReadWholeFile(f.Out + CoachFileNameFor(f.w, 2))[1970], 2);
  EXPECT_EQ(ReadWholeFile(f.Out + CoachFileNameFor(f.w, 4))[1970], 4);
  // Every showing starts with no marks.
  form.Visible = true;
  form.Form_Activate();
  EXPECT_EQ(form.List1.Items[1], " " + city2);
}

TEST(ExportCoachWindow, EachButtonChoosesItsFolder) {
  CoachWorld f;
  struct Case {
    void (ExportOneCoachForm::*Click)();
    std::string Folder;
  };
  const Case cases[] = {
      {&ExportOneCoachForm::LeagueFolderCommand_Click, f.w.program.LeagueFolder},
      {&ExportOneCoachForm::GameFolderCommand_Click, f.w.program.ProgramFolder},
      {&ExportOneCoachForm::Command2_Click, WithoutTrailingSep(FootballTreeOn(f.w.program.DataDrive))},
      {&ExportOneCoachForm::HighlightFolderCommand_Click, f.Out},
      {&ExportOneCoachForm::CancelCommand_Click, "CANCEL"},
  };
  for (const Case& c : cases) {
    ExportOneCoachForm form(f.w);
    form.Form_Activate();
    EXPECT_EQ(form.Dir1.Path(), WithTrailingSep(f.w.program.LeagueFolder));
    // Moves the list away from the league folder, so only the button that takes the highlighted
    // folder should answer with Out; the others must ignore the move.
    form.Dir1.SetPath(f.Out);
    (form.*c.Click)();
    EXPECT_FALSE(form.Visible);
    EXPECT_EQ(f.w.windows.CoachExportFolder, c.Folder);
  }
}

TEST(CoachExport, ShownTeamIsSavedEvenWhenTheFolderIsCancelled) {
  CoachWorld f;
  // These two changes are in memory only, one on the side and one in the plan, so finding them on
  // disk later shows that the export saved or wrote them.
  f.Side1().Punter = 29;
  f.w.league.GamePlans[1].RankCover = 4;
  ExportShownCoach(f.w, [&] { f.w.windows.CoachExportFolder = kCancelledExport; });
  EXPECT_TRUE(f.Shown().empty());
  EXPECT_TRUE(ListFolder(f.Out).empty());
  // Read from the league's files: the save comes before the folder question and does not depend on
  // its answer.
  EXPECT_EQ(ReadGamePlan(f.w, 1).RankCover, 4);
  ExportShownCoach(f.w, [&] { f.w.windows.CoachExportFolder = WithoutTrailingSep(f.Out); });
  const std::string name = CoachFileNameFor(f.w, 1);
  ASSERT_EQ(f.Shown().size(), 1u);
  // The folder was given without its separator; the message shows it with one.
  EXPECT_EQ(f.Shown()[0].Text, "The file " + name + " has been saved in the folder:\r\r" + f.Out);
  EXPECT_EQ(f.Shown()[0].Title, "Manager Saved!");
  EXPECT_EQ(ReadWholeFile(f.Out + name)[S + 3304], 29);
}

TEST(CoachWindows, EachLaysItselfOutByTheSharedRuleWithItsFactor) {
  CoachWorld f;
  const double screen = 1920.0 * 15;
  const double aspect = 1920.0 / 1080.0;
  ExportOneCoachForm one(f.w);
  one.Form_Load();
  // The screen is 28800 wide, or 16200 high after dividing by the aspect. Three quarters of that
  // is a height of 12150, and the design's 7320 to 4260 shape then gives a width of about 20877.
  EXPECT_DOUBLE_EQ(one.Width, screen * 0.75 * (7320.0 / 4260.0) / aspect);
  EXPECT_DOUBLE_EQ(one.Height, one.Width * 4260.0 / 7320.0);
  // Controls scale with their window: 3480 of 4260 becomes about 9925 of 12150.
  EXPECT_DOUBLE_EQ(one.CancelCommand.Top, 3480.0 * one.Height / 4260.0);
  ExportCoachesForm all(f.w);
  all.Form_Load();
  EXPECT_DOUBLE_EQ(all.Width, screen * 0.75 * (8520.0 / 5700.0) / aspect);
  ImportCoachesForm import(f.w);
  import.Form_Load();
  // This window's factor is 0.85, giving a height of 13770 and a width of about 21294.
  EXPECT_DOUBLE_EQ(import.Width, screen * 0.85 * (9000.0 / 5820.0) / aspect);
  EXPECT_DOUBLE_EQ(import.Command1.Left, 2280.0 * import.Width / 9000.0);
}

}  // namespace coach_test
}  // namespace tf
