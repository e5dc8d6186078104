/*
 * Checks what SaveTeam changes in memory and what it leaves in the league's files. The fixture
 * sets up team 5 on side 2 with three receivers, and a test alters the side or the game state,
 * saves, and reads the files back. The game state steers much of the result: injuries count down
 * after a league game, while lineups and nicknames are written back outside a game. Several tests
 * save twice, with the first save providing the file contents or the contrast for the second.
 */
#include "game/loading/SaveTeam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The team and side numbers differ, so a table indexed with the wrong one of the two gives a wrong
// result.
constexpr int kSavedTeam = 5;
constexpr int kSavedSide = 2;

// Tests start outside a game, with a roster marked as being in the current layout. Whatever a test
// changes in the side or game state lasts into its later saves, so loops over cases set again each
// field they depend on.
class SaveTeamTest : public ::testing::Test {
 protected:
  SaveTeamTest() {
    w_->scratch.TeamNumber = kSavedTeam;
    w_->scratch.LoopSide = kSavedSide;
    Side& side = Team();
    side.SideTeamNumber = kSavedTeam;
    side.SideTeamHeader.City = "Denver";
    side.SideTeamHeader.SeasonYear = 1988;
    side.SideTeamHeader.RosterFormatMarker = 2004;
    side.SideTeamHeader.LegacyForeColorNumber = 2;
    side.SideTeamHeader.LegacyBackColorNumber = 7;
    for (int slot = 1; slot <= 3; ++slot) AddPlayer(slot, "WR");
    w_->program.Random = &random_;
  }

  Side& Team() { return w_->sides[kSavedSide]; }

  void AddPlayer(int slot, const char* offPosition) {
    PlayerRecord& p = Team().Players[slot];
    // The team number and a position are both needed: outside a game, a player without a position
    // loses his team when saved.
    p.PlayerTeam = kSavedTeam;
    p.OffPosition = offPosition;
    p.FullName = "Player" + std::to_string(slot) + ",Test";
    p.ShortName = "Player" + std::to_string(slot);
    Team().StatLines[1][slot].Games = 16;
    Team().PlayerRatings[slot].Durability = 7;
  }

  void InGame(const char* kind) {
    w_->game.GameInProgress = "Y";
    w_->game.GameKind = kind;
  }

  // The side as the roster file holds it now.
  std::unique_ptr<Side> OnFile() {
    // Starting from an empty side means that each value seen by a test came from the file and not
    // from memory.
    auto side = std::make_unique<Side>();
    const RosterImage image = RosterImage::Load(*w_, kSavedTeam);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ReadPlayerBlock(image, RosterLayout::Blocks800, slot, *side);
    return side;
  }

  // No separator is added, so LeagueFolder has to end with one.
  std::string Path(std::string_view name) const { return w_->program.LeagueFolder + std::string(name); }

  test::LeagueWorld w_;
  ScriptedRandom random_;
};

// ---- Injuries ----

struct InjuryCase {
  const char* What;
  const char* InProgress;
  const char* Kind;
  int GamesBefore;
  const char* LetterBefore;
  int Draw;  // 0: no draw expected; else RandomUpTo(4)
  int GamesAfter;
  int StatusAfter;
  const char* LetterAfter;
  int GameMarkAfter;        // line-3 InjuryMark in memory
  const char* GameKindAfter;  // line-3 GameInjuryKind in memory
};

const InjuryCase kInjuryCases[] = {
    {"a player out 3 games is saved out 2 after a league game", "Y", "L", 3, "d", 0, 2, 99, "d", 2, "x"},
    {"a player out 1 game is saved healthy after a league game", "Y", "L", 1, "q", 0, 0, 0, "", 0, ""},
    {"outside a game the injury stays as it is", "N", "L", 3, "d", 0, 3, 99, "d", 7, "x"},
    {"an exhibition counts nothing down", "Y", "E", 3, "d", 0, 3, 99, "d", 7, "x"},
    {"out 1 with a blank letter in an exhibition gets a drawn letter: p", "Y", "E", 1, "", 1, 1, 99, "p", 1, "p"},
    {"... q", "Y", "E", 1, "", 2, 1, 99, "q", 1, "q"},
    {"... d", "Y", "E", 1, "", 3, 1, 99, "d", 1, "d"},
    {"... o", "Y", "E", 1, "", 4, 1, 99, "o", 1, "o"},
    {"out 2 with a blank letter after a league game is out 1 with a drawn letter", "Y", "L", 2, "", 2, 1, 99, "q",
     1, "q"},
    {"out 1 with a letter outside a game draws nothing", "N", "L", 1, "", 0, 1, 99, "", 7, "x"},
};

TEST_F(SaveTeamTest, CountsInjuriesDownAndGivesReportLetters) {
  for (const InjuryCase& c : kInjuryCases) {
    SCOPED_TRACE(c.What);
    w_->game.GameInProgress = c.InProgress;
    w_->game.GameKind = c.Kind;
    PlayerRecord& p = Team().Players[2];
    p.InjuryGames = c.GamesBefore;
    p.InjuryStatus = 99;
    Team().PlayerRatings[2].InjuryReportLetter = c.LetterBefore;
    // Seeded anew for each case, since an earlier save may have changed both fields.
    Team().StatLines[3][2].InjuryMark = 7;
    Team().StatLines[3][2].GameInjuryKind = "x";
    if (c.Draw != 0) random_.PushUpTo(4, c.Draw);
    SaveTeam(*w_);
    // Fails if the save didn't ask for a draw that the case expects.
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_EQ(p.InjuryGames, c.GamesAfter);
    EXPECT_EQ(p.InjuryStatus, c.StatusAfter);
    EXPECT_EQ(Team().PlayerRatings[2].InjuryReportLetter.Get(), c.LetterAfter);
    EXPECT_EQ(Team().StatLines[3][2].InjuryMark, c.GameMarkAfter);
    EXPECT_EQ(Team().StatLines[3][2].GameInjuryKind.Get(), c.GameKindAfter);
    // Memory and file must agree, so the countdown and the letter have to be settled before the
    // player's block is written.
    const auto file = OnFile();
    EXPECT_EQ(file->Players[2].InjuryGames, c.GamesAfter);
    EXPECT_EQ(file->PlayerRatings[2].InjuryReportLetter.Get(), c.LetterAfter);
  }
}

// A letter that is already there gets replaced: "p" becomes "o". No draw is scripted for it.
TEST_F(SaveTeamTest, ASituationSaveMarksAPlayerOutOneGameOut) {
  InGame("L");
  w_->game.SituationSaveActive = "Y";
  Team().Players[1].InjuryGames = 2;
  Team().PlayerRatings[1].InjuryReportLetter = "p";
  SaveTeam(*w_);
  EXPECT_EQ(Team().PlayerRatings[1].InjuryReportLetter.Get(), "o");
}

// Status 5 becomes 0 in the file, while 99 stays for the player who still has an injury game.
TEST_F(SaveTeamTest, AnInjuryStatusOtherThan99IsCleared) {
  Team().Players[1].InjuryStatus = 5;
  Team().Players[2].InjuryStatus = 99;
  Team().Players[2].InjuryGames = 1;
  Team().PlayerRatings[2].InjuryReportLetter = "q";
  SaveTeam(*w_);
  EXPECT_EQ(OnFile()->Players[1].InjuryStatus, 0);
  EXPECT_EQ(OnFile()->Players[2].InjuryStatus, 99);
}

// ---- Lineups ----

// Side tables that differ from the record bytes in every field the save copies back.
void SetLineupTables(Side& side) {
  // For player 1 the side table says slot 6 in lineup 1, while his record says 9 at the end of
  // this function. Which number lands in the file tells whether the tables were copied back.
  side.OffenseSlotByPlayer[1][1] = 6;
  // Offensive lineup 13 and defensive lineup 16 are kept in record fields of their own,
  // Formation13Slot and Formation16Slot, apart from the slot arrays.
  side.OffenseSlotByPlayer[13][1] = 4;
  side.DefenseSlotByPlayer[15][1] = 9;
  side.DefenseSlotByPlayer[16][1] = 2;
  // The index is the returner's place and the value his roster slot, so player 1 is returner 2
  // here, against the 3 in his record.
  side.KickReturners[2] = 1;
  side.Holder = 1;
  side.PuntReturner2 = 1;
  side.Punter = 3;
  side.Players[1].IsPunter = 1;
  side.Players[1].KickReturnerSlot = 3;
  side.Players[2].KickReturnerSlot = 1;  // no longer a returner in the tables: kept
  side.Players[2].IsHolder = 1;          // no longer the holder: kept
  side.PlayerExtras[1].OffenseSlots[1] = 9;
}

TEST_F(SaveTeamTest, OutsideAGameTheSideLineupsGoBackIntoTheRecords) {
  SetLineupTables(Team());
  SaveTeam(*w_);
  const auto file = OnFile();
  EXPECT_EQ(file->PlayerExtras[1].OffenseSlots[1], 6);
  EXPECT_EQ(file->PlayerExtras[1].Formation13Slot, 4);
  EXPECT_EQ(file->PlayerExtras[1].DefenseSlots[15], 9);
  EXPECT_EQ(file->PlayerExtras[1].Formation16Slot, 2);
  EXPECT_EQ(file->Players[1].KickReturnerSlot, 2);
  EXPECT_EQ(file->Players[1].IsHolder, 1);
  EXPECT_EQ(file->PlayerRatings[1].IsPuntReturner2, 1);
  // The punter's flag is moved: player 1 loses it and player 3 gains it. Returner and holder marks
  // are just added, which is why player 2 keeps his old ones below.
  EXPECT_EQ(file->Players[1].IsPunter, 0);
  EXPECT_EQ(file->Players[3].IsPunter, 1);
  EXPECT_EQ(file->Players[2].KickReturnerSlot, 1);
  EXPECT_EQ(file->Players[2].IsHolder, 1);
}

// Any one of the three states is enough to stop the copying, so the file gets the record's own
// values 9, 3 and 1 instead of the tables' 6, 2 and 0.
TEST_F(SaveTeamTest, LineupBytesAreWrittenAsTheyStandInABatchResetASituationSaveOrAGame) {
  const std::vector<std::pair<const char*, void (*)(World&)>> modes = {
      {"batch reset", [](World& w) { w.game.BatchResetMode = 1; }},
      {"situation save", [](World& w) { w.game.SituationSaveActive = "Y"; }},
      {"game in progress", [](World& w) { w.game.GameInProgress = "Y"; }},
  };
  for (const auto& [what, set] : modes) {
    SCOPED_TRACE(what);
    // Without this reset the states would pile up, and a later case could pass because of an
    // earlier one.
    w_->game = GameState{};
    set(*w_);
    SetLineupTables(Team());
    SaveTeam(*w_);
    const auto file = OnFile();
    EXPECT_EQ(file->PlayerExtras[1].OffenseSlots[1], 9);
    EXPECT_EQ(file->Players[1].KickReturnerSlot, 3);
    EXPECT_EQ(file->Players[1].IsPunter, 1);
  }
}

TEST_F(SaveTeamTest, APlayerWithoutPositionsLosesHisTeamOutsideAGameOnly) {
  Team().Players[2].OffPosition = "";
  // A single space counts as no position, just like an empty string.
  Team().Players[2].DefPosition = " ";
  // The save during the game comes first, because the one outside it removes the team number from
  // memory for good.
  w_->game.GameInProgress = "Y";
  SaveTeam(*w_);
  EXPECT_EQ(OnFile()->Players[2].PlayerTeam, kSavedTeam);
  w_->game.GameInProgress = "N";
  SaveTeam(*w_);
  EXPECT_EQ(Team().Players[2].PlayerTeam, 0);
  EXPECT_EQ(OnFile()->Players[2].PlayerTeam, 0);
}

// The first save, outside a game, puts player 50 into the file. The slot is then emptied and
// renamed in memory, and the save during the game must leave the older block untouched, name
// included.
TEST_F(SaveTeamTest, DuringAGameAnEmptySlotIsLeftAsTheFileHasIt) {
  AddPlayer(50, "TE");
  SaveTeam(*w_);
  Team().Players[50].PlayerTeam = 0;
  Team().Players[50].FullName = "Changed,Name";
  InGame("L");
  SaveTeam(*w_);
  const auto file = OnFile();
  EXPECT_EQ(file->Players[50].PlayerTeam, kSavedTeam);
  EXPECT_EQ(file->Players[50].FullName.Get(), "Player50,Test");
}

// ---- Files and stamps ----

TEST_F(SaveTeamTest, ATeamReadFromTheOlderLayoutIsWrittenInThe800RecordLayout) {
  // The older file: three records a player.
  RosterImage old;
  // At three records a player, 300 records cover 100 players. Each is filled with team 77, so a
  // piece that survived the save would appear as a player of that team.
  for (long record = 1; record <= 300; ++record) {
    PlayerRecord filler{};
    filler.PlayerTeam = 77;
    old.Write(record, filler);
  }
  old.Save(*w_, kSavedTeam);
  // Marker 0 stands for the older layout; the save has to bring it to 2004 in memory as well as in
  // the team record.
  Team().SideTeamHeader.RosterFormatMarker = 0;
  SaveTeam(*w_);

  // The full length is expected even though the team has three players, so empty slots take up
  // their place in the file too.
  EXPECT_EQ(FileLengthOrZero(Path(RosterFileName(kSavedTeam))), kRosterRecordCount * kRosterRecordLength);
  EXPECT_EQ(Team().SideTeamHeader.RosterFormatMarker, 2004);
  EXPECT_EQ(ReadTeamRecord(*w_, kSavedTeam).RosterFormatMarker, 2004);
  EXPECT_EQ(ReadTeamMiscRecord(*w_, kSavedTeam).TeamFileFormatMarker, 2000);
  EXPECT_EQ(ReadTeamMiscRecord(*w_, kSavedTeam).SeasonYearCopy, 1988);
  const auto file = OnFile();
  EXPECT_EQ(file->Players[1].FullName.Get(), "Player1,Test");
  for (int slot = 4; slot <= kPlayersPerTeam; ++slot) {
    EXPECT_EQ(file->Players[slot].PlayerTeam, 0) << "no piece of the older records shows as a player: " << slot;
  }
}

// The colour numbers before the save and those expected in the team record after it.
struct ColourCase {
  int Fore, Back, SavedFore, SavedBack;
};

TEST_F(SaveTeamTest, OldColourNumbersAreKeptApartAndWithinThePalette) {
  // Too high a fore colour becomes 0, and a back colour of 0 or one that is too high becomes 15.
  // Equal colours fall back to 0 and 15: 3/3 is saved as 0/15, whereas 2/7 already differs and
  // stays.
  const ColourCase cases[] = {{3, 3, 0, 15}, {0, 20, 0, 15}, {20, 4, 0, 4}, {5, 0, 5, 15}, {15, 15, 0, 15}, {2, 7, 2, 7}};
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Fore) + "/" + std::to_string(c.Back));
    Team().SideTeamHeader.LegacyForeColorNumber = c.Fore;
    Team().SideTeamHeader.LegacyBackColorNumber = c.Back;
    SaveTeam(*w_);
    const TeamRecord saved = ReadTeamRecord(*w_, kSavedTeam);
    EXPECT_EQ(saved.LegacyForeColorNumber, c.SavedFore);
    EXPECT_EQ(saved.LegacyBackColorNumber, c.SavedBack);
  }
}

struct AlternateCase {
  int Rule;
  const char* InProgress;
  int GamesPlayed;
  bool Written;
};

// With the rule on, a save outside a game writes the factors whatever the number of games. During
// a game it writes them at exactly one game played, not at 0 or 2.
TEST_F(SaveTeamTest, AlternateRealityFactorsAreWrittenOutsideGamesAndAfterTheFirstGame) {
  const AlternateCase cases[] = {
      {1, "N", 5, true}, {1, "Y", 1, true}, {1, "Y", 2, false}, {1, "Y", 0, false}, {0, "N", 0, false}};
  for (const AlternateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Rule) + c.InProgress + std::to_string(c.GamesPlayed));
    // Removing the file keeps the factors written by one case from being read in the next; where
    // nothing is written, the test expects to read 0.
    std::remove(Path("FBAlternate").c_str());
    w_->league.LeagueRules.AlternateReality = c.Rule;
    w_->game.GameInProgress = c.InProgress;
    w_->game.GameKind = "E";
    // All games played are entered as wins.
    Team().SideTeamHeader.Wins = c.GamesPlayed;
    Team().AlternateRealityFactors[3].AltGames = 12;
    Team().AlternateRealityFactors[4].AltGames = 9;  // not a player of the team
    SaveTeam(*w_);
    const AlternateFile file(*w_, RecordFile::Mode::Read);
    EXPECT_EQ(file.Read(kSavedTeam, 3).AltGames, c.Written ? 12 : 0);
    EXPECT_EQ(file.Read(kSavedTeam, 4).AltGames, 0);
  }
}

TEST_F(SaveTeamTest, NicknamesOfTheTeamsPlayersAreWrittenOutsideAGame) {
  Team().PlayerNicknames[1] = "The Bus";
  Team().PlayerNicknames[7] = "Nobody";  // an empty slot
  // The save during a game must not even create the file, so it has to run before the other one.
  w_->game.GameInProgress = "Y";
  SaveTeam(*w_);
  EXPECT_FALSE(FileExists(Path("FBNicknames")));
  w_->game.GameInProgress = "N";
  SaveTeam(*w_);
  const NicknameFile file(*w_, RecordFile::Mode::Read);
  EXPECT_EQ(file.Read(kSavedTeam, 1).NicknameMarker, 22);
  // The stored name is padded with blanks to 24 characters: 7 for the name and 17 behind it.
  EXPECT_EQ(file.Read(kSavedTeam, 1).Nickname.Raw(), "The Bus" + std::string(17, ' '));
  // Slot 7 has a nickname in memory but no player, so its record stays unmarked.
  EXPECT_EQ(file.Read(kSavedTeam, 7).NicknameMarker, 0);
}

TEST_F(SaveTeamTest, WritesEveryTeamFileAtTheTeamsRecord) {
  // The stamp starts at 0 so that the 5 read back must have been set by the save.
  w_->league.GamePlans[kSavedTeam].TeamNumberStamp = 0;
  w_->league.CoachRecords[kSavedTeam].CoachPasswordOn = 1;
  w_->league.OffenseScouting[kSavedTeam].Entries[1].Down = 3;
  w_->league.DefenseScouting[kSavedTeam].Entries[2].Down = 4;
  w_->league.TeamMisc[kSavedTeam].FightSong = "March";
  w_->league.PlayerGameHighs[kSavedTeam][100].GameDataMarker = 99;
  SaveTeam(*w_);
  EXPECT_EQ(ReadGamePlan(*w_, kSavedTeam).TeamNumberStamp, kSavedTeam);
  EXPECT_EQ(ReadCoachRecord(*w_, kSavedTeam).CoachPasswordOn, 1);
  OffenseScoutingRecord off;
  ReadOffenseScouting(*w_, kSavedTeam, off);
  EXPECT_EQ(off.Entries[1].Down, 3);
  DefenseScoutingRecord def;
  ReadDefenseScouting(*w_, kSavedTeam, def);
  EXPECT_EQ(def.Entries[2].Down, 4);
  EXPECT_EQ(ReadTeamMiscRecord(*w_, kSavedTeam).FightSong.Get(), "March");
  EXPECT_EQ(ReadTeamRecord(*w_, kSavedTeam).City.Get(), "Denver");
  EXPECT_EQ(GameDataFile(*w_, RecordFile::Mode::Read).Read(kSavedTeam, 100).GameDataMarker, 99);
  // Team 4 comes right before the saved team, so a record position off by one would show here.
  EXPECT_EQ(ReadTeamRecord(*w_, kSavedTeam - 1).City.Get(), "") << "other teams' records are not touched";
}

// The check for team 0 has to come before anything is stamped or opened: the folder stays empty
// and the marker keeps its 0.
TEST_F(SaveTeamTest, TeamNumberZeroWritesNothing) {
  w_->scratch.TeamNumber = 0;
  Team().SideTeamHeader.RosterFormatMarker = 0;
  SaveTeam(*w_);
  EXPECT_TRUE(ListFolder(w_->program.LeagueFolder).empty());
  EXPECT_EQ(Team().SideTeamHeader.RosterFormatMarker, 0) << "not even the stamps";
}

}  // namespace
}  // namespace tf
