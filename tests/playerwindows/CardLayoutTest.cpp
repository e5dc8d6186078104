// The printed cards as the printer receives them: each card's place on its sheet, the sheets,
// and every text and picture of a card with its position and font. The recording printer
// measures a character 12 twips wide and a line 24 twips high per point.

#include <gtest/gtest.h>
#include <fmt/format.h>

#include "fixtures/TempFolder.h"
#include "playerwindows/PlayerCardsPrint.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using Op = RecordingPrintOut::PageOp;

// These are names for the recording printer's table of picture sizes, not files on disk.
constexpr const char* kFootball = "football";
constexpr const char* kLogo = "logo";

// One printer operation as a line: "text x y font size style 'text'" (";" when the line is not
// ended), "picture x y width height path", "end".
std::string Describe(const Op& op) {
  if (op.What == Op::EndOfDoc) return "end";
  // The g format keeps six significant digits and drops trailing zeros, so 2877.4 and 12241 print
  // in full and small floating-point errors vanish from the comparison.
  if (op.What == Op::PaintedPicture) return fmt::format("picture {:g} {:g} {:g} {:g} {}", op.X, op.Y, op.Width, op.Height, op.Text);
  std::string style;
  if (op.Font.Bold) style += 'B';
  if (op.Font.Italic) style += 'I';
  if (op.Font.Underline) style += 'U';
  if (style.empty()) style = "-";
  return fmt::format("text {:g} {:g} {} {:g} {} '{}'{}", op.X, op.Y, op.Font.FontName, op.Font.FontSize, style, op.Text,
                     op.EndLine ? "" : ";");
}

// Each test gets its own world with side 1 as the 2022 Boston team, a temporary folder for the PDF
// sheets and photos, and a print job. A test fills slots through Put and Line, prints, and reads
// the recorded operations back through the helpers below. The recording grows with each print, so
// a test that prints again clears it first when the earlier operations would disturb its checks.
class CardLayoutTest : public ::testing::Test {
 protected:
  CardLayoutTest() : w(MakeWorld()) {
    w->program.LeagueFolder = folder.Path();
    w->program.PlayerPhotoFolder = folder.Sub("Photos");
    w->scratch.LoopSide = 1;
    Side& side = w->sides[1];
    side.SideTeamNumber = 1;
    side.SideTeamHeader.City = "Boston";
    side.SideTeamHeader.SeasonYear = 2022;
    // Sizes are in twips. The large card prints the placeholder at one and a half times this size,
    // 1890 by 1687.5, and the logo at half, 1800 by 675; the small card prints the placeholder as
    // it is.
    printer().Pictures[kFootball] = {1260, 1125};
    printer().Pictures[kLogo] = {3600, 1350};
    job.PlaceholderPicture = kFootball;
    job.LogoPicture = kLogo;
  }

  RecordingPrintOut& printer() { return w->services.HeadlessPrinter; }
  Side& side() { return w->sides[1]; }
  // A player of the side: names, codes, uniform number and age.
  PlayerRecord& Put(int slot, const std::string& first, const std::string& last, const std::string& off,
                    const std::string& def = "", const std::string& special = "", int number = 0, int age = 0) {
    // Names, codes, number and age are all overwritten, so calling Put again for a slot takes back
    // a code an earlier case set. Ratings, statistics and the photo name stay as they were.
    side().PlayerFirstName[slot] = first;
    side().PlayerLastName[slot] = last;
    PlayerRecord& p = side().Players[slot];
    p.OffPosition = off;
    p.DefPosition = def;
    p.StPosition = special;
    p.UniformNumber = number;
    p.Age = age;
    return p;
  }
  StatLine& Line(int slot, int line = 1) { return side().StatLines[line][slot]; }
  // A photo file of the given length in the photo folder, readable as a picture of that size.
  void Photo(int slot, const std::string& name, std::size_t bytes, double width, double height) {
    // The bytes matter by their number alone. The picture's size comes from the printer's table,
    // under the same path that the card builds from folder and name, so both must be joined alike.
    side().PlayerExtras[slot].PhotoFile = name;
    const std::string path = w->program.PlayerPhotoFolder + name;
    ReplaceFile(path, std::string_view(std::string(bytes, 'x')));
    printer().Pictures[path] = {width, height};
  }
  std::vector<std::string> Described() {
    std::vector<std::string> lines;
    for (const Op& op : printer().Ops) lines.push_back(Describe(op));
    return lines;
  }
  // The pointers lead into the recorded operations and are good until these are cleared or another
  // card is printed.
  std::vector<const Op*> Pictures() {
    std::vector<const Op*> found;
    for (const Op& op : printer().Ops)
      if (op.What == Op::PaintedPicture) found.push_back(&op);
    return found;
  }
  // The bold heading lines of the statistics block, in order.
  std::vector<std::string> Headings() {
    // Four things mark a heading: Courier New, bold, a line that is ended, and four leading
    // spaces. Labels such as "Pass " do not end their line, and "Block" has no leading spaces.
    std::vector<std::string> found;
    for (const Op& op : printer().Ops)
      if (op.What == Op::PrintedText && op.Font.FontName == "Courier New" && op.Font.Bold && op.EndLine &&
          op.Text.starts_with("    "))
        found.push_back(op.Text);
    return found;
  }
  // A label is printed without ending its line and its figures are the next operation. The first
  // match counts, and the loop stops one short of the end so that there is always a next one.
  std::string FigureLine(const std::string& label) {
    for (std::size_t i = 0; i + 1 < printer().Ops.size(); ++i)
      if (printer().Ops[i].Text == label && !printer().Ops[i].EndLine) return printer().Ops[i + 1].Text;
    return "(none)";
  }

  test::TempFolder folder;
  std::unique_ptr<World> w;
  CardPrintJob job;
};

// A quarterback without rushes or a defensive code: every element of the large card in order.
TEST_F(CardLayoutTest, LargeCardOfAQuarterback) {
  Put(3, "John", "Smith", "QB", "", "", 12, 27);
  side().PlayerRatings[3].Durability = 7;
  StatLine& s = Line(3);
  // 250 of 400 is 62.5, ten interceptions are 2.5 and twenty touchdowns 5.0 percent. The four
  // parts of the rating are 1.625, 1.125, 1.0 and 1.75, so it is 5.5 / 6 * 100 = 91.7.
  s.PassAttempts = 400;
  s.Completions = 250;
  s.PassingYards = 3000;
  s.InterceptionsThrown = 10;
  s.PassingTouchdowns = 20;
  job.Slots = {3};
  const std::vector<PrintOut::Result> sheets = PrintCardsPostcard(*w, job);
  ASSERT_EQ(sheets.size(), 1u);
  const std::string rule(61, '_');
  // The positions follow from the recording printer's measure. At 10 points a line is 240 twips
  // high, so the lines step from 481 to 721 to 961, and "Age " is 480 wide, which puts the 27 at
  // 2877.4 + 480 = 3357.4. The position code, the team line and the logo at the foot are centred
  // near 3056.
  EXPECT_EQ(Described(), (std::vector<std::string>{
                             "text 1 1 Arial 18 BI 'John Smith  12';",
                             "text 5289 1 Arial 18 BI 'QB'",
                             "text 1 291 Arial 8 - '" + rule + "'",
                             "picture 1 688 1890 1687.5 football",
                             "text 2877.4 481 Courier New 10 BI 'Age ';",
                             "text 3357.4 481 Courier New 10 I '27'",
                             "text 2877.4 721 Courier New 10 BI 'Durability   ';",
                             "text 4437.4 721 Courier New 10 I '7'",
                             "text 2877.4 961 Courier New 10 I ''",
                             "text 2877.4 1201 Courier New 10 I ''",
                             "text 2877.4 1441 Courier New 10 I ''",
                             "text -4 3406.6 Courier New 10 BI '     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate'",
                             "text -4 3646.6 Courier New 10 BI 'Pass ';",
                             "text 596 3646.6 Courier New 10 I '400 250  62.5 3000  10   2.5 20   5.0  91.7'",
                             "text -4 3886.6 Courier New 10 I ''",
                             "text 2911 5671 Arial 12 BI 'QB'",
                             "text -4 5921 Arial 8 - '" + rule + "'",
                             "text 1868 6196 Arial 18 BI '2022 Boston'",
                             "text -4 6521 Arial 8 - '" + rule + "'",
                             "picture 2156 6771 1800 675 logo",
                             "end",
                         }));
  EXPECT_EQ(w->scratch.StatLineMode, 1);
  // Both sheets and names count from 1, and the PDF lands in the league folder.
  EXPECT_EQ(printer().PdfPaths, (std::vector<std::string>{folder.Path() + "PlayerCards1.pdf"}));
}

// A lineman with a defensive code on the large card: blocking and defence ratings and their
// sum, the running back's two ratings only for "RB" and "RB-WR".
TEST_F(CardLayoutTest, LargeCardRatingsBlock) {
  PlayerRecord& p = Put(1, "Al", "Line", "T", "DE");
  // The three defence ratings add up to the 17 printed as Defense: 5 + 3 + 9. The blocking ratings
  // are not part of it.
  p.BaseRunBlock = 8;
  p.BasePassBlock = 6;
  p.BaseRunDefense = 5;
  p.BasePassDefense = 3;
  p.BasePassRush = 9;
  side().PlayerRatings[1].Durability = 4;
  Put(2, "Bo", "Back", "RB", "", "", 0, 24);
  // The back's blocking ratings are left at zero and still print as "0": on the large card the
  // position opens the block, not the value.
  side().PlayerRatings[2].Durability = 6;
  side().PlayerRatings[2].ShortYardage = 8;
  side().PlayerRatings[2].Breakaway = 9;
  job.Slots = {1, 2};
  PrintCardsPostcard(*w, job);
  std::vector<std::string> ratings;
  // The limit of 3300 keeps the ratings and drops the statistics block, which starts at 3406.6.
  // Both cards stand in the upper row of the sheet, so one limit serves for both. The empty
  // strings are the blank lines between the groups.
  for (const Op& op : printer().Ops)
    if (op.What == Op::PrintedText && op.Font.FontName == "Courier New" && op.Y < 3300) ratings.push_back(op.Text);
  EXPECT_EQ(ratings, (std::vector<std::string>{
                         "Run Block  ", "8", "Pass Block ", "6", "", "Run Defense  ", "5", "Pass Defense ", "3",
                         "Pass Rush    ", "9", "Defense      ", "17", "", "Durability   ", "4", "", "", "",
                         // the running back (no age 0 line on the first card, his age on the second)
                         "Age ", "24", "Run Block  ", "0", "Pass Block ", "0", "", "Durability   ", "6", "",
                         "Short Yardage ", "8", "Breakaway     ", "9", "", ""}));
}

// The make function gets the player and his real line after both were reset, and sets what opens a
// group.
struct GroupsCase {
  const char* name;
  std::function<void(PlayerRecord&, StatLine&)> make;
  std::vector<std::string> headings;
};

// Which statistics groups a card prints: each by its condition, the last four only while the
// card's line budget (2 for each group from the defence on) is below 10.
TEST_F(CardLayoutTest, LargeCardStatisticsGroupsFollowTheirConditionsAndTheBudget) {
  // Kick and punt returns share one heading text, so the defender's case expects it twice. It
  // differs from the interceptions' heading by its margin and by "TD" in capitals.
  const std::string def = "         Tkl Sk St Df Hu";
  const std::string ints = "                No  Yds  Ave  Lg Td";
  const std::string returns = "              No  Yds  Ave  Lg TD";
  const std::string punting = "         No  Yds  Ave Lg";
  const std::string kicking = "         FGA FGM   FG% XPA XPM   XP% PTS";
  const GroupsCase cases[] = {
      {"quarterback without runs: passing only",
       [](PlayerRecord&, StatLine& s) { s.PassAttempts = 10; },
       {"     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate"}},
      {"runner and receiver",
       [](PlayerRecord&, StatLine& s) {
         // Rushing and receiving each need one figure above zero, and they print in this order.
         s.RushAttempts = 5;
         s.Receptions = 2;
       },
       {"         Att  Yds  Ave Lg Td", "            No Drop  Yds  Ave Lg Td"}},
      {"interceptions without a defensive code print nothing",
       [](PlayerRecord&, StatLine& s) { s.Interceptions = 2; }, {}},
      {"defender with every kind: kicking falls past the budget",
       [](PlayerRecord& p, StatLine& s) {
         // The defensive code opens the defence group. Defence, interceptions and both kinds of
         // return use 2 each, which makes 8; punting is still below 10 and prints, bringing it to
         // 10, so the field goals find no room.
         p.DefPosition = "CB";
         s.Interceptions = 1;
         s.KickReturns = 3;
         s.PuntReturns = 4;
         s.Punts = 5;
         s.FieldGoalsAttempted = 6;
       },
       {def, ints, returns, returns, punting}},
      {"kicker", [](PlayerRecord&, StatLine& s) { s.FieldGoalsAttempted = 3; }, {kicking}},
  };
  for (const GroupsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use one world, so the recording, the statistics line and the codes are reset
    // before each. Without the reset the kicker would keep the defender's "CB" and his returns.
    printer().Ops.clear();
    side().StatLines[1][1] = StatLine{};
    PlayerRecord& p = Put(1, "A", "B", "");
    c.make(p, Line(1));
    job.Slots = {1};
    PrintCardsPostcard(*w, job);
    EXPECT_EQ(Headings(), c.headings);
  }
}

// The kicking line: extra-point percentage 0.0 without attempts, points from both kicks.
TEST_F(CardLayoutTest, KickingFiguresAndTheirWidths) {
  Put(1, "Kay", "Foot", "", "", "K");
  StatLine& s = Line(1, 2);
  s.FieldGoalsAttempted = 30;
  s.FieldGoalsMade = 24;
  job.Slots = {1};
  job.StatLine = 2;
  PrintCardsPostcard(*w, job);
  // 24 of 30 is 80.0 and the points are 3 * 24 = 72. The small card has room for field goals made,
  // extra points made and points.
  EXPECT_EQ(FigureLine("Kicking "), "  30  24  80.0   0   0   0.0  72");
  printer().Ops.clear();
  PrintCardsBusinessCards(*w, job);
  EXPECT_EQ(FigureLine("Kick "), " 24  0  72");
}

TEST_F(CardLayoutTest, ReturnAndInterceptionFiguresStandInTheirColumns) {
  Put(1, "Ray", "Turn", "WR", "S", "KR");
  StatLine& s = Line(1);
  // The averages are 95 / 3 = 31.7 and 500 / 20 = 25.0.
  s.Interceptions = 3;
  s.InterceptionYards = 95;
  s.InterceptionLong = 60;
  s.InterceptionTouchdowns = 1;
  s.KickReturns = 20;
  s.KickReturnYardage = 500;
  s.KickReturnLong = 98;
  s.KickReturnTouchdowns = 1;
  job.Slots = {1};
  PrintCardsPostcard(*w, job);
  EXPECT_EQ(FigureLine(" Interceptions "), "  3    95 31.7  60  1");
  EXPECT_EQ(FigureLine("Kick Returns "), " 20  500 25.0  98  1");
  printer().Ops.clear();
  PrintCardsBusinessCards(*w, job);
  // The small card leaves out the longest return, so the touchdowns follow the average directly,
  // and the yards are set in a narrower column.
  EXPECT_EQ(FigureLine(" Int "), "  3   95 31.7  1");
  EXPECT_EQ(FigureLine("KRet "), " 20  500 25.0  1");
}

// Four large cards a sheet: 1 and 2 on top, 3 and 4 below; the fifth starts a second sheet.
TEST_F(CardLayoutTest, LargeCardsFourToASheet) {
  // The cards lie 6120 twips apart across and 7920 down, 4.25 by 5.5 inches, a quarter of a letter
  // sheet.
  for (int slot = 1; slot <= 5; ++slot) Put(slot, "P", std::to_string(slot), "G");
  job.Slots = {1, 2, 3, 4, 5};
  EXPECT_EQ(PrintCardsPostcard(*w, job).size(), 2u);
  std::vector<std::string> names;
  // The name is the text in 18 points that does not end its line; the position code and the team
  // line have the same size but end theirs. The sheet ends are kept in the list to show where the
  // fifth card falls.
  for (const Op& op : printer().Ops)
    if (op.What == Op::EndOfDoc || (op.Font.FontSize == 18 && !op.EndLine)) names.push_back(Describe(op));
  EXPECT_EQ(names, (std::vector<std::string>{"text 1 1 Arial 18 BI 'P 1';", "text 6121 1 Arial 18 BI 'P 2';",
                                             "text 1 7921 Arial 18 BI 'P 3';", "text 6121 7921 Arial 18 BI 'P 4';",
                                             "end", "text 1 1 Arial 18 BI 'P 5';", "end"}));
}

TEST_F(CardLayoutTest, AHundredLargeCardsEndInTheLowerRowOfTheTwentyFifthSheet) {
  for (int slot = 1; slot <= 100; ++slot) Put(slot, "P", std::to_string(slot), "G");
  // The slots are added in order, and a card's place follows from its place in the job.
  for (int slot = 1; slot <= 100; ++slot) job.Slots.push_back(slot);
  EXPECT_EQ(PrintCardsPostcard(*w, job).size(), 25u);
  int sheet = 1;
  std::vector<std::string> seen;
  // The sheet number rises at each end mark, so it names the sheet now being printed. Twenty full
  // sheets hold 80 cards, so card 83 is the third on sheet 21, lower left, and card 84 the fourth,
  // lower right.
  for (const Op& op : printer().Ops) {
    if (op.What == Op::EndOfDoc) ++sheet;
    if (op.Font.FontSize == 18 && !op.EndLine && (op.Text == "P 83" || op.Text == "P 84"))
      seen.push_back(fmt::format("sheet {} at {:g} {:g}", sheet, op.X, op.Y));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"sheet 21 at 1 7921", "sheet 21 at 6121 7921"}));
}

// Ten small cards a landscape sheet, five across and two down, inside half-inch margins.
TEST_F(CardLayoutTest, SmallCardsTenToASheet) {
  for (int slot = 1; slot <= 12; ++slot) Put(slot, "P", std::to_string(slot), "G");
  // Twelve cards fill one sheet and put two on the next, which must start again at the top left.
  for (int slot = 1; slot <= 12; ++slot) job.Slots.push_back(slot);
  EXPECT_EQ(PrintCardsBusinessCards(*w, job).size(), 2u);
  std::vector<std::string> names;
  // The position code and the team line are also Arial 12, so the name is known by its "P ". Cards
  // stand 2880 twips apart across and 5040 down, 2 by 3.5 inches, and the first starts 720 twips,
  // half an inch, from the left.
  for (const Op& op : printer().Ops)
    if (op.What == Op::EndOfDoc) names.push_back("end");
    else if (op.Font.FontName == "Arial" && op.Font.FontSize == 12 && op.Text.starts_with("P "))
      names.push_back(fmt::format("{} {:g} {:g} {}", op.Text, op.X, op.Y,
                                  op.Orientation == PageOrientation::Landscape ? "landscape" : "portrait"));
  EXPECT_EQ(names, (std::vector<std::string>{
                       "P 1 721 1031 landscape", "P 2 3601 1031 landscape", "P 3 6481 1031 landscape",
                       "P 4 9361 1031 landscape", "P 5 12241 1031 landscape", "P 6 721 6071 landscape",
                       "P 7 3601 6071 landscape", "P 8 6481 6071 landscape", "P 9 9361 6071 landscape",
                       "P 10 12241 6071 landscape", "end", "P 11 721 1031 landscape", "P 12 3601 1031 landscape",
                       "end"}));
}

// A lineman on the small card: every element in order, with the underlined "Block" heading.
TEST_F(CardLayoutTest, SmallCardOfALineman) {
  PlayerRecord& p = Put(1, "Joe", "Block", "T", "", "", 70, 25);
  // The two blocking ratings print under the heading as "Run" and "Pass".
  p.BaseRunBlock = 8;
  p.BasePassBlock = 7;
  job.Slots = {1};
  PrintCardsBusinessCards(*w, job);
  const std::string rule(27, '_');
  // "Run  " is five characters of 120 twips, so its figure starts at 2132.2 + 600 = 2732.2. The
  // position code and the team line are centred near 2156. No logo follows, unlike on the large
  // card.
  EXPECT_EQ(Described(), (std::vector<std::string>{
                             "text 721 1031 Arial 12 BI 'Joe Block'",
                             "text 721 1116 Arial 8 BI '" + rule + "'",
                             "picture 721 1356 1260 1125 football",
                             "text 2132.2 1346 Courier New 10 BI 'Age ';",
                             "text 2612.2 1346 Courier New 10 I '25'",
                             "text 2132.2 1586 Courier New 10 BIU 'Block'",
                             "text 2132.2 1826 Courier New 10 BI 'Run  ';",
                             "text 2732.2 1826 Courier New 10 I '8'",
                             "text 2132.2 2066 Courier New 10 BI 'Pass ';",
                             "text 2732.2 2066 Courier New 10 I '7'",
                             "text 2132.2 2306 Courier New 10 I ''",
                             "text 2132.2 2546 Courier New 10 I ''",
                             "text 2083 5271 Arial 12 BI 'T'",
                             "text 716 5421 Arial 8 - '" + rule + "'",
                             "text 1364 5596 Arial 12 BI '2022 Boston'",
                             "end",
                         }));
}

TEST_F(CardLayoutTest, SmallCardRatingsAndFooterByPosition) {
  PlayerRecord& receiver = Put(1, "Wes", "Wide", "WR", "", "KR");
  // The receiver has a blocking rating, yet no "Block" heading is expected on his small card: here
  // the position decides, not the value.
  receiver.BaseRunBlock = 3;
  PlayerRecord& end = Put(2, "Dee", "End", "", "DE", "");
  end.BaseRunDefense = 6;
  end.BasePassDefense = 2;
  end.BasePassRush = 9;
  job.Slots = {1, 2};
  PrintCardsBusinessCards(*w, job);
  std::vector<std::string> texts;
  // Underlined texts are the rating headings, and 12 points are the name, the codes and the team
  // line. The footer joins the codes a player has, "WR KR", and leaves out the empty ones.
  for (const Op& op : printer().Ops)
    if (op.What == Op::PrintedText && (op.Font.Underline || op.Font.FontSize == 12)) texts.push_back(op.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Wes Wide", "WR KR", "2022 Boston", "Dee End", "Defense", "DE",
                                             "2022 Boston"}));
  EXPECT_EQ(FigureLine("Rush "), "9");
}

// When printed is false the last two sizes are not looked at and stand as zero.
struct PhotoCase {
  const char* name;
  const char* file;
  std::size_t bytes;
  double width, height;       // the picture's own size
  bool printed;
  double printedWidth, printedHeight;
};

// The large card's photo: a picture name of at least 51 bytes, reduced to under 1890 twips
// high, printed at one and a half times its size.
TEST_F(CardLayoutTest, LargeCardPhotos) {
  // The sizes 51 and 50 bytes lie on both sides of the limit. The tall picture is scaled by 1890 /
  // 3001, one more than its height, so that it ends just under 1890: 1889.4 high and 1259.6 wide,
  // and then one and a half times that. The test of the name takes small and capital letters
  // alike.
  const PhotoCase cases[] = {
      {"jpg", "Face.jpg", 51, 600, 900, true, 900, 1350},
      {"gif in small letters", "Face.gif", 60, 600, 900, true, 900, 1350},
      {"tall picture reduced", "Tall.JPEG", 60, 2000, 3000, true, 1.5 * 2000 * 1890 / 3001, 1.5 * 3000 * 1890 / 3001},
      {"50 bytes", "Short.jpg", 50, 600, 900, false, 0, 0},
      {"not a picture name", "Face.png", 60, 600, 900, false, 0, 0},
  };
  for (const PhotoCase& c : cases) {
    SCOPED_TRACE(c.name);
    printer().Ops.clear();
    Put(1, "A", "B", "G");
    Photo(1, c.file, c.bytes, c.width, c.height);
    job.Slots = {1};
    PrintCardsPostcard(*w, job);
    const std::vector<const Op*> pictures = Pictures();
    // The placeholder is painted in every case and the photo after it, so a refused photo leaves
    // the football on the card.
    ASSERT_EQ(pictures.size(), c.printed ? 3u : 2u);  // football, photo, logo
    if (!c.printed) continue;
    EXPECT_EQ(pictures[1]->Text, w->program.PlayerPhotoFolder + c.file);
    EXPECT_EQ(pictures[1]->X, 1);
    // The top is the card's start, plus the name's line of 18 * 24 = 432 twips, plus a gap of 75.
    EXPECT_EQ(pictures[1]->Y, 1 + 432 + 75);
    // The sizes come from divisions, so they are compared with a small tolerance.
    EXPECT_NEAR(pictures[1]->Width, c.printedWidth, 1e-9);
    EXPECT_NEAR(pictures[1]->Height, c.printedHeight, 1e-9);
  }
}

// The small card's photo: more than 10 bytes, not a name ending "_.JPEG", enlarged to 1790
// twips high, then held under 1890 high and 1490 wide.
TEST_F(CardLayoutTest, SmallCardPhotos) {
  // The first picture grows from 900 to 1790 high and from 600 to 1193.3 wide. The second becomes
  // 3580 by 1790, too wide, and is scaled again by 1490 / 3581 to 1489.6 by 744.8. The files of 11
  // and 10 bytes lie on both sides of the limit, and the two last cases have bytes enough and are
  // refused by name.
  const PhotoCase cases[] = {
      {"enlarged", "Face.jpg", 11, 600, 900, true, 600 * 1790.0 / 900, 1790},
      {"enlarged then narrowed", "Wide.bmp", 11, 2000, 1000, true, 3580 * 1490 / 3581.0, 1790 * 1490 / 3581.0},
      {"10 bytes", "Tiny.jpg", 10, 600, 900, false, 0, 0},
      {"underscore before JPEG", "Face_.JPEG", 100, 600, 900, false, 0, 0},
      {"a name with a folder", "../Face.jpg", 100, 600, 900, false, 0, 0},
  };
  for (const PhotoCase& c : cases) {
    SCOPED_TRACE(c.name);
    printer().Ops.clear();
    Put(1, "A", "B", "G");
    // The file is put where the name leads, one folder above the photos, and its size is known to
    // the printer under the joined path. The picture could thus be found and read, so its absence
    // from the card shows that the name was refused.
    if (std::string(c.file).starts_with("../")) {
      side().PlayerExtras[1].PhotoFile = c.file;
      ReplaceFile(folder.Path() + "Face.jpg", std::string_view(std::string(c.bytes, 'x')));
      printer().Pictures[w->program.PlayerPhotoFolder + c.file] = {c.width, c.height};
    } else {
      Photo(1, c.file, c.bytes, c.width, c.height);
    }
    job.Slots = {1};
    PrintCardsBusinessCards(*w, job);
    const std::vector<const Op*> pictures = Pictures();
    // The small card has no logo, so the football is the one picture when no photo prints.
    ASSERT_EQ(pictures.size(), c.printed ? 2u : 1u);
    if (!c.printed) continue;
    EXPECT_EQ(pictures[1]->X, 721);
    // The photo starts at 1356, the same corner as the placeholder, and is painted over it.
    EXPECT_EQ(pictures[1]->Y, 1031 + 325);
    EXPECT_NEAR(pictures[1]->Width, c.printedWidth, 1e-9);
    EXPECT_NEAR(pictures[1]->Height, c.printedHeight, 1e-9);
  }
}

}  // namespace
}  // namespace tf
