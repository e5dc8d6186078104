// The player card's header: the photo or the stock picture of the player's group, the name line
// with number and positions, the team line, and the labels of contract, draft, injury, age,
// build, value and special duties; the two corrections it makes to the player in memory.

#include <gtest/gtest.h>

#include "data/PictureChoice.h"
#include "playercard/CardWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf::test {
namespace {

// Makes the parent folder first, so the photo folder need not exist. The content is filler and not
// a real picture; in these tests only the length and the name matter.
void WriteFileOfLength(const std::string& path, std::size_t length) {
  CreateFolderTree(ParentFolder(path));
  ReplaceFile(path, std::string_view(std::string(length, 'x')));
}

TEST(CardPhoto, ShownOnlyForAPictureNameOfMoreThan100Bytes) {
  struct Case {
    const char* Name;
    std::size_t Bytes;
    bool Shown;
  };
  // The size limit lies between 100 bytes, refused, and 101, shown. The extension may be in
  // capitals, but a name ending in an underscore before it is refused even with a file of 500
  // bytes, as are a png and a name with a path.
  for (const Case& c : {Case{"Lane.jpg", 101, true}, Case{"Lane.jpg", 100, false}, Case{"Lane.JPEG", 500, true},
                        Case{"Lane_.jpg", 500, false}, Case{"Lane_.jpeg", 500, false}, Case{"Lane.png", 500, false},
                        Case{"../Lane.jpg", 500, false}}) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    const std::string name = c.Name;
    // "../Lane.jpg" is not a bare name, so no file is written for it and nothing lands outside the
    // photo folder.
    if (IsBareName(name)) WriteFileOfLength(JoinPath(w.program.PlayerPhotoFolder, name), c.Bytes);
    world.SideOf().PlayerExtras[kQB].PhotoFile.Set(name);
    world.Show(kQB);
    EXPECT_EQ(!world.Card->PlayerImage.Picture.empty(), c.Shown);
    EXPECT_TRUE(world.Card->PlayerImage.Visible);
    EXPECT_EQ(world.Card->PlayerImageStandIn.empty(), c.Shown);
    // Looking for the photo must leave the current folder at the program folder, whether or not a
    // picture was found.
    EXPECT_EQ(w.program.CurrentFolder, w.program.ProgramFolder);
  }
}

TEST(CardPhoto, StockPictureOfThePlayersGroup) {
  struct Case {
    int Slot;
    const char* Offence;
    const char* Image;
  };
  // A quarterback who is also listed as a receiver gets a picture of his own, while a tight end
  // shares the receivers' picture. Defenders and kickers have their offensive position blanked, so
  // their group has to come from elsewhere in their record.
  for (const Case& c : {Case{kQB, "QB", "QbImage"}, Case{kQB, "QB-WR", "RunningQbImage"}, Case{kRB, "RB", "RbImage"},
                        Case{kWR, "WR", "WrImage"}, Case{kTE, "TE", "WrImage"}, Case{kGuard, "G", "OLImage"},
                        Case{kDE, "", "DlImage"}, Case{kLB, "", "LbImage"}, Case{kCB, "", "DbImage"},
                        Case{kKicker, "", "KickerImage"}, Case{kPunter, "", "PunterImage"}}) {
    SCOPED_TRACE(c.Offence + std::to_string(c.Slot));
    CardWorld world;
    Side& s = world.SideOf();
    s.PlayerExtras[c.Slot].PhotoFile.Set("");
    s.Players[c.Slot].OffPosition.Set(c.Offence);
    world.Show(c.Slot);
    EXPECT_EQ(world.Card->PlayerImageStandIn, c.Image);
  }
}

TEST(CardNameLine, NumberNameAndPositionsWithTheirRatings) {
  struct Case {
    const char* Name;
    int Slot;
    const char* Offence;
    const char* Defence;
    const char* Special;
    int Number;
    int Catch, RunBlock, PassBlock, RunDefence, PassDefence, PassRush;
    bool Hidden;
    const char* Positions;  // after the name and two blanks
  };
  // A lineman's figure is the mean of run and pass blocking: 7 and 8 give 7.5, 6 and 6 give a
  // plain 6, and 12 and 9 give 10.5, which is shown as "10+". A receiver shows his catching and a
  // corner his pass defence. With real figures hidden, the ratings go and so does the defensive
  // position, which leaves "WR KR".
  const Case cases[] = {
      {"receiver and corner who returns kicks", kWR, "WR", "CB", "KR", 12, 7, 0, 0, 0, 4, 0, false, "WR(7) CB(4) KR"},
      {"receiver of catch 11", kWR, "WR", "", "", 12, 11, 0, 0, 0, 0, 0, false, "WR(10+)"},
      {"guard 7 and 8", kGuard, "G", "", "", 60, 0, 7, 8, 0, 0, 0, false, "G(7.5)"},
      {"guard 12 and 9", kGuard, "G", "", "", 60, 0, 12, 9, 0, 0, 0, false, "G(10+)"},
      {"guard 6 and 6", kGuard, "C-G-T", "", "", 60, 0, 6, 6, 0, 0, 0, false, "C-G-T(6)"},
      {"end-linebacker (no offensive position: a third blank)", kLB, "", "DE-LB", "", 55, 0, 0, 0, 6, 3, 2, false, " DE-OLB(8)"},
      {"end-linebacker of 11", kLB, "", "DE-LB", "", 55, 0, 0, 0, 10, 3, 9, false, " DE-OLB(10+)"},
      {"real figures hidden", kWR, "WR", "CB", "KR", 12, 7, 0, 0, 0, 4, 0, true, "WR KR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    w.league.LeagueRules.HideRealStats = c.Hidden ? 1 : 0;
    Side& s = world.SideOf();
    PlayerRecord& p = s.Players[c.Slot];
    p.OffPosition.Set(c.Offence);
    p.DefPosition.Set(c.Defence);
    p.StPosition.Set(c.Special);
    p.UniformNumber = c.Number;
    PlayerExtraRecord& x = s.PlayerExtras[c.Slot];
    x.Receiving = c.Catch;
    x.RunBlock = c.RunBlock;
    x.PassBlock = c.PassBlock;
    x.RunDefense = c.RunDefence;
    x.PassDefense = c.PassDefence;
    x.PassRush = c.PassRush;
    world.Show(c.Slot);
    const std::string name = s.PlayerFirstName[c.Slot] + " " + s.PlayerLastName[c.Slot];
    // Two blanks separate number, name and positions. A player without an offensive position gets
    // a third blank, which is why the linebackers' texts in the table begin with one.
    EXPECT_EQ(world.Card->NAMELABEL.Caption, std::to_string(c.Number) + "  " + name + "  " + c.Positions);
    // The window's title has the same number and name but ends in a single blank, without the
    // positions.
    EXPECT_EQ(world.Card->Caption, std::to_string(c.Number) + "  " + name + " ");
  }
}

TEST(CardNameLine, UniformNumberPrefix) {
  struct Case {
    const char* Name;
    int Own;
    int Slot2;
    const char* Prefix;
  };
  // A player numbered 0 shows "00" only if a teammate has a number, here slot 2 with 23. If nobody
  // has one, or his own is above 99, as with 120, the line starts with the name.
  for (const Case& c : {Case{"numbered", 9, 0, "9  "}, Case{"0 on a numbered team", 0, 23, "00  "},
                        Case{"nobody numbered", 0, 0, ""}, Case{"above 99", 120, 0, ""}}) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    Side& s = world.SideOf();
    // Clears the first three slots, so that slot 2 alone decides whether the team counts as
    // numbered.
    for (int slot : {1, 2, 3}) s.Players[slot].UniformNumber = 0;
    s.Players[2].UniformNumber = c.Slot2;
    s.Players[kLB].UniformNumber = c.Own;
    world.Show(kLB);
    const std::string name = s.PlayerFirstName[kLB] + " " + s.PlayerLastName[kLB];
    EXPECT_TRUE(world.Card->NAMELABEL.Caption.starts_with(c.Prefix + name)) << world.Card->NAMELABEL.Caption;
  }
}

TEST(CardNameLine, KickersPositionFollowsHisKicking) {
  struct Case {
    const char* Stored;
    int Punts, ExtraPoints, FieldGoals;
    const char* Shown;
  };
  // Punts add the "P" and kicks add the "K", whatever was stored: a "K" with 12 punts becomes
  // "K-P", a "K-P" who never punted becomes "K", and a "P" with 2 field goal attempts becomes
  // "K-P".
  for (const Case& c : {Case{"K", 12, 0, 0, "K-P"}, Case{"K-P", 0, 20, 10, "K"}, Case{"P", 40, 0, 2, "K-P"},
                        Case{"P", 40, 0, 0, "P"}, Case{"K", 0, 30, 20, "K"}}) {
    SCOPED_TRACE(std::string(c.Stored) + " " + c.Shown);
    CardWorld world;
    Side& s = world.SideOf();
    PlayerRecord& p = s.Players[kKicker];
    p.StPosition.Set(c.Stored);
    StatLine& l = s.StatLines[1][kKicker];
    l.Punts = c.Punts;
    l.ExtraPointsAttempted = c.ExtraPoints;
    l.FieldGoalsAttempted = c.FieldGoals;
    world.Show(kKicker);
    // Reads the player's record and not the label, because showing the card changes the stored
    // position itself.
    EXPECT_EQ(Trim(p.StPosition.Get()), c.Shown);
    // The blank in front matters: without it, an expected "P" would also match a line ending in
    // "K-P".
    EXPECT_TRUE(world.Card->NAMELABEL.Caption.ends_with(std::string(" ") + c.Shown));
  }
}

TEST(CardTeamLine, CityWithNicknameWhenTheyDifferAndAFreeAgentsLine) {
  CardWorld world;
  TeamRecord& head = world.SideOf().SideTeamHeader;
  head.City.Set("Rivertown");
  head.Nickname.Set("Hawks");
  world.Show(kQB);
  EXPECT_EQ(world.Card->CITYLabel.Caption, " Rivertown Hawks ");
  EXPECT_EQ(world.Card->CITYLabel.Left, world.Card->NAMELABEL.Left);
  // The team line hangs from the name label: same left edge, and 45 units below its bottom.
  EXPECT_EQ(world.Card->CITYLabel.Top, world.Card->NAMELABEL.Top + world.Card->NAMELABEL.Height + 45);
  // A nickname that already begins with the city would repeat it, so the city stands alone.
  head.Nickname.Set("Rivertown State");
  world.Show(kQB);
  EXPECT_EQ(world.Card->CITYLabel.Caption, " Rivertown ");
}

TEST(CardHeaderLabels, InjuryContractDraftAgeBuildValueAndDuties) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  PlayerRecord& p = s.Players[kRB];
  PlayerUsageRecord& u = s.PlayerUsage[kRB];
  PlayerExtraRecord& x = s.PlayerExtras[kRB];
  // One game reads "1 Week" in the singular. With injury type 0 there is no injury name to show,
  // and the report letter "q" appears as "Questionable" instead.
  p.InjuryGames = 1;
  p.InjuryType = 0;
  s.PlayerRatings[kRB].InjuryReportLetter.Set("q");
  x.Contract.Set("FA2024");
  u.DraftYear = 1998;
  u.DraftRound = 1;
  u.DraftPick = 24;
  p.Age = 27;
  u.HeightFeet = 6;
  u.HeightInches = 2;
  u.Weight = 215;
  // Salary counts thousands, so 1200 is shown as 1,200,000.
  p.Salary = 1200;
  p.CanHold = 1;
  p.CanLongSnap = 1;
  u.IsFictional = 1;
  world.Show(kRB);
  // A reference to the world's card, so the checks after each later Show read the captions that
  // showing has set.
  const PlayerCardForm& card = *world.Card;
  EXPECT_EQ(card.InjuryLabel.Caption, "  Injured: 1 Week(Questionable)  ");
  EXPECT_EQ(card.ACTIVECheck.Caption, "Active (Injured)");
  EXPECT_EQ(card.ContractLabel.Caption, " Contract: FA2024 ");
  EXPECT_TRUE(card.ContractLabel.Visible);
  EXPECT_EQ(card.OriginalDraftLabel.Caption, " 1998 (1-24) ");
  EXPECT_EQ(card.AGELabel.Caption, "  Age: 27  ");
  EXPECT_EQ(card.HeightWeightLabel.Caption, "  6-2  215  ");
  EXPECT_EQ(card.SALARYLabel.Caption, " Value: 1,200,000 ");
  EXPECT_EQ(card.SpecialLabel.Caption, " Holder  Long Snapper ");
  EXPECT_EQ(card.PlayerNicknameLabel.Caption, "Fictional Player");

  // Longer injuries, the injury's name, and a game he has played in today.
  p.InjuryGames = 3;
  // The type is an index into the injury names. "knee" is shown with a capital, and the name takes
  // the place of the report letter, which is still set.
  p.InjuryType = 5;
  w.program.Formations.InjuryNames[5] = "knee";
  // A contract text that starts with a blank hides the label.
  x.Contract.Set(" 2024");
  // With SalaryValueDisplay at 1 the label changes from "Value" to "Salary" and reads PlayerValue:
  // 0 gives "N/A", and 650000 is printed as it is, not multiplied by a thousand.
  u.PlayerValue = 0;
  w.league.LeagueRules.SalaryValueDisplay = 1;
  world.Show(kRB);
  EXPECT_EQ(card.InjuryLabel.Caption, "  Injured: 3 Weeks   (Knee) ");
  EXPECT_FALSE(card.ContractLabel.Visible);
  EXPECT_EQ(card.SALARYLabel.Caption, " Salary: N/A ");
  w.game.GameInProgress = "Y";
  // He now has a game in today's statistics while one is in progress, so the label says "Out"
  // although three games of injury remain.
  s.StatLines[3][kRB].Games = 1;
  u.PlayerValue = 650000;
  world.Show(kRB);
  EXPECT_EQ(card.InjuryLabel.Caption, "  Injured: Out   (Knee) ");
  EXPECT_EQ(card.SALARYLabel.Caption, " Salary: 650,000 ");
}

// The labels centred on the band and those ending at its right edge stand there by the widths of
// the captions they show, from the card's first showing on and from one player to the next.
TEST(CardHeaderLabels, CentredAndRightHandLabelsFollowTheirCaptions) {
  CardWorld world;
  Side& s = world.SideOf();
  s.Players[kRB].Salary = 12500;
  s.Players[kRB].Age = 27;
  s.PlayerUsage[kRB].College.Set("Northern Mountain State");
  s.Players[kWR].Salary = 5;
  s.Players[kWR].Age = 9;
  s.PlayerUsage[kWR].College.Set("Ute");
  const PlayerCardForm& card = *world.Card;
  // Goes from long captions to short ones and back, so a position kept from the player shown
  // before would fail in either direction.
  for (int slot : {kRB, kWR, kRB}) {
    SCOPED_TRACE(slot);
    world.Show(slot);
    // Both marks are taken from the name label after each showing, so the others are measured
    // against the band as it then stands.
    const double right = card.NAMELABEL.Left + card.NAMELABEL.Width;
    const double middle = card.NAMELABEL.Left + card.NAMELABEL.Width / 2;
    for (const Control* c : {&card.YearLabel, &card.AGELabel, &card.HeightWeightLabel, &card.SALARYLabel})
      EXPECT_DOUBLE_EQ(c->Left + c->Width, right) << c->Caption;
    for (const Control* c : {&card.CollegeLabel, &card.InjuryLabel, &card.UsageRemovalLabel, &card.PlayerNicknameLabel})
      EXPECT_DOUBLE_EQ(c->Left + c->Width / 2, middle) << c->Caption;
  }
  EXPECT_EQ(card.SALARYLabel.Caption, " Value: 12,500,000 ");
}

TEST(CardHeaderLabels, AMissingSeasonTakesSideOnesSeasonAndDropsTheOriginalTeam) {
  CardWorld world;
  Side& s = world.SideOf();
  // A season code of 0 means that the season is missing.
  s.StatLines[1][kRB].SeasonYearCode = 0;
  s.PlayerExtras[kRB].OriginalTeam.Set("XYZ");
  world.Show(kRB);
  // The code is the year less 1850, so a season of 1998 is stored as 148. Showing the card writes
  // it into the player's statistics and clears his original team in memory.
  EXPECT_EQ(s.StatLines[1][kRB].SeasonYearCode, s.SideTeamHeader.SeasonYear - 1850);
  EXPECT_EQ(Trim(s.PlayerExtras[kRB].OriginalTeam.Get()), "");
  EXPECT_EQ(world.Card->YearLabel.Caption, " " + std::to_string(s.SideTeamHeader.SeasonYear) + " ");
}

}  // namespace
}  // namespace tf::test
