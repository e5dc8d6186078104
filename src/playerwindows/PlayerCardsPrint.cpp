/*
 * Draws player cards on the printer, four large or ten small to a sheet, and returns the result of
 * each sheet's print job. Both public runs measure the page, derive the card size from it and give
 * PrintSheets a callback that draws one card. PrintSheets puts the statistics line and the current
 * slot into w.scratch, where the drawing code reads them together with LoopSide, which must be set
 * before a run starts. The cards are drawn through CardPen, and their statistics come from tables
 * of groups that decide for themselves whether they are printed.
 */
#include "playerwindows/PlayerCardsPrint.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "playerwindows/PlayerSearch.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

// ---- the cards' text -----------------------------------------------------------------------

double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }
std::string Plain(long v) { return std::to_string(v); }
// Ratio gives 0 for a zero divisor, so a kicker with field goal tries but no extra point tries
// gets 0.0 in the XP% column.
std::string Average(double a, double b) { return Format(Ratio(a, b), "#0.0"); }
std::string Percent(double a, double b) { return Format(100 * Ratio(a, b), "##0.0"); }

// One figure of a statistics group: its text, right-aligned in its width.
struct Column {
  // Counted in characters, and the headings are spaced by hand to match. Large passing group: a
  // label of 5 plus 3+4+6+5+4+6+3+6+6 makes 48, the length of its heading. Change a width and the
  // heading must change too; the columns line up only in a fixed-width font.
  long Width;
  // Takes the World as well as the line because the passer rating is worked out from the World.
  std::function<std::string(World&, const StatLine&)> Value;
};

// A statistics group: a bold heading line, then the bold label and the figures. The last four
// groups are printed only while the card's line budget is below 10; the budgeted groups and the
// defence and interception groups use 2 of it each.
struct StatGroup {
  // Sees the player too, since the defensive groups depend on the position code and not on the
  // figures alone.
  std::function<bool(const StatLine&, const PlayerRecord&)> Printed;
  // Says that the group is subject to the limit; UsesBudget says that it counts towards it.
  // Defence and interceptions count without being limited themselves.
  bool Budgeted;
  bool UsesBudget;
  const char* Heading;
  const char* Label;
  std::vector<Column> Columns;
};

// The same test decides the defensive ratings and both defensive statistics groups, so a player
// without such a code shows none of them, even if his line holds interceptions.
bool HasDefensiveCode(const PlayerRecord& p) { return !p.DefPosition.Get().empty(); }

// The closure keeps a copy of the function pointer, so the column stays valid after this call.
Column Figure(long width, long (*get)(const StatLine&)) {
  return {width, [get](World&, const StatLine& s) { return Plain(get(s)); }};
}

// The passer rating of the line, as the rating procedure leaves it in CalcValue.
Column PasserRatingColumn() {
  // The line passed in is ignored: the procedure gets only w, so the scratch selection must
  // already point at this card. CalcValue is overwritten and has to be read straight after the
  // call.
  return {6, [](World& w, const StatLine&) {
            PasserRating(w);
            return Format(w.scratch.CalcValue, "##0.0");
          }};
}

// Expands to a lambda without captures, which converts to the plain function pointer Figure takes.
// The long return type brings the fields to one type.
#define TF_FIELD(name) [](const StatLine& s) -> long { return s.name; }

// Built once, on the first call. The order of the table is both the order on the card and the
// order in which the budget is used up, so moving a group can change which one is dropped. Kicking
// points are three a field goal plus the extra points: 20 and 35 give 95.
const std::vector<StatGroup>& LargeCardGroups() {
  static const std::vector<StatGroup> groups = {
      {[](const StatLine& s, const PlayerRecord&) { return s.PassAttempts > 0; }, false, false,
       "     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate", "Pass ",
       {Figure(3, TF_FIELD(PassAttempts)), Figure(4, TF_FIELD(Completions)),
        {6, [](World&, const StatLine& s) { return Percent(s.Completions, s.PassAttempts); }},
        Figure(5, TF_FIELD(PassingYards)), Figure(4, TF_FIELD(InterceptionsThrown)),
        {6, [](World&, const StatLine& s) { return Percent(s.InterceptionsThrown, s.PassAttempts); }},
        Figure(3, TF_FIELD(PassingTouchdowns)),
        {6, [](World&, const StatLine& s) { return Percent(s.PassingTouchdowns, s.PassAttempts); }},
        PasserRatingColumn()}},
      {[](const StatLine& s, const PlayerRecord&) { return s.RushAttempts > 0; }, false, false,
       "         Att  Yds  Ave Lg Td", " Rushing ",
       {Figure(3, TF_FIELD(RushAttempts)), Figure(5, TF_FIELD(RushYards)),
        {5, [](World&, const StatLine& s) { return Average(s.RushYards, s.RushAttempts); }},
        Figure(3, TF_FIELD(RushLong)), Figure(3, TF_FIELD(RushTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.Receptions != 0; }, false, false,
       "            No Drop  Yds  Ave Lg Td", " Receiving ",
       {Figure(3, TF_FIELD(Receptions)), Figure(5, TF_FIELD(Drops)), Figure(5, TF_FIELD(ReceivingYards)),
        {5, [](World&, const StatLine& s) { return Average(s.ReceivingYards, s.Receptions); }},
        Figure(3, TF_FIELD(ReceivingLong)), Figure(3, TF_FIELD(ReceivingTouchdowns))}},
      {[](const StatLine&, const PlayerRecord& p) { return HasDefensiveCode(p); }, false, true,
       "         Tkl Sk St Df Hu", " Defense ",
       {Figure(3, TF_FIELD(Tackles)), Figure(3, TF_FIELD(Sacks)), Figure(3, TF_FIELD(Stuffs)),
        Figure(3, TF_FIELD(PassesDefensed)), Figure(3, TF_FIELD(Hurries))}},
      {[](const StatLine& s, const PlayerRecord& p) { return HasDefensiveCode(p) && s.Interceptions != 0; }, false,
       true, "                No  Yds  Ave  Lg Td", " Interceptions ",
       {Figure(3, TF_FIELD(Interceptions)), Figure(6, TF_FIELD(InterceptionYards)),
        {5, [](World&, const StatLine& s) { return Average(s.InterceptionYards, s.Interceptions); }},
        Figure(4, TF_FIELD(InterceptionLong)), Figure(3, TF_FIELD(InterceptionTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.KickReturns != 0; }, true, true,
       "              No  Yds  Ave  Lg TD", "Kick Returns ",
       {Figure(3, TF_FIELD(KickReturns)), Figure(5, TF_FIELD(KickReturnYardage)),
        {5, [](World&, const StatLine& s) { return Average(s.KickReturnYardage, s.KickReturns); }},
        Figure(4, TF_FIELD(KickReturnLong)), Figure(3, TF_FIELD(KickReturnTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.PuntReturns != 0; }, true, true,
       "              No  Yds  Ave  Lg TD", "Punt Returns ",
       {Figure(3, TF_FIELD(PuntReturns)), Figure(5, TF_FIELD(PuntReturnYards)),
        {5, [](World&, const StatLine& s) { return Average(s.PuntReturnYards, s.PuntReturns); }},
        Figure(4, TF_FIELD(PuntReturnLong)), Figure(3, TF_FIELD(PuntReturnTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.Punts != 0; }, true, true,
       "         No  Yds  Ave Lg", "Punting ",
       {Figure(3, TF_FIELD(Punts)), Figure(5, TF_FIELD(PuntYardage)),
        {5, [](World&, const StatLine& s) { return Average(s.PuntYardage, s.Punts); }},
        Figure(3, TF_FIELD(PuntLong))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.FieldGoalsAttempted != 0; }, true, true,
       "         FGA FGM   FG% XPA XPM   XP% PTS", "Kicking ",
       {Figure(4, TF_FIELD(FieldGoalsAttempted)), Figure(4, TF_FIELD(FieldGoalsMade)),
        {6, [](World&, const StatLine& s) { return Percent(s.FieldGoalsMade, s.FieldGoalsAttempted); }},
        Figure(4, TF_FIELD(ExtraPointsAttempted)), Figure(4, TF_FIELD(ExtraPointsMade)),
        {6, [](World&, const StatLine& s) { return Percent(s.ExtraPointsMade, s.ExtraPointsAttempted); }},
        {4, [](World&, const StatLine& s) { return Plain(3L * s.FieldGoalsMade + s.ExtraPointsMade); }}}},
  };
  return groups;
}

// The same groups under the same conditions and in the same order, with shorter labels and fewer
// columns: no percentages, passer rating or drops. Kicking is still chosen by attempts although
// only made kicks are shown, so a kicker who missed both his field goal tries, with no extra
// points, gets a row of zeros.
const std::vector<StatGroup>& SmallCardGroups() {
  static const std::vector<StatGroup> groups = {
      {[](const StatLine& s, const PlayerRecord&) { return s.PassAttempts > 0; }, false, false,
       "     Att Cmp  Yds In Td", "Pass ",
       {Figure(3, TF_FIELD(PassAttempts)), Figure(4, TF_FIELD(Completions)), Figure(5, TF_FIELD(PassingYards)),
        Figure(3, TF_FIELD(InterceptionsThrown)), Figure(3, TF_FIELD(PassingTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.RushAttempts > 0; }, false, false,
       "     Att  Yds  Avg Td", " Run ",
       {Figure(3, TF_FIELD(RushAttempts)), Figure(5, TF_FIELD(RushYards)),
        {5, [](World&, const StatLine& s) { return Average(s.RushYards, s.RushAttempts); }},
        Figure(3, TF_FIELD(RushTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.Receptions != 0; }, false, false,
       "      No  Yds  Ave Td", " Rec ",
       {Figure(3, TF_FIELD(Receptions)), Figure(5, TF_FIELD(ReceivingYards)),
        {5, [](World&, const StatLine& s) { return Average(s.ReceivingYards, s.Receptions); }},
        Figure(3, TF_FIELD(ReceivingTouchdowns))}},
      {[](const StatLine&, const PlayerRecord& p) { return HasDefensiveCode(p); }, false, true,
       "     Tkl Sk St Df Hu", " Def ",
       {Figure(3, TF_FIELD(Tackles)), Figure(3, TF_FIELD(Sacks)), Figure(3, TF_FIELD(Stuffs)),
        Figure(3, TF_FIELD(PassesDefensed)), Figure(3, TF_FIELD(Hurries))}},
      {[](const StatLine& s, const PlayerRecord& p) { return HasDefensiveCode(p) && s.Interceptions != 0; }, false,
       true, "      No  Yds  Ave Td", " Int ",
       {Figure(3, TF_FIELD(Interceptions)), Figure(5, TF_FIELD(InterceptionYards)),
        {5, [](World&, const StatLine& s) { return Average(s.InterceptionYards, s.Interceptions); }},
        Figure(3, TF_FIELD(InterceptionTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.KickReturns != 0; }, true, true,
       "      No  Yds  Ave Td", "KRet ",
       {Figure(3, TF_FIELD(KickReturns)), Figure(5, TF_FIELD(KickReturnYardage)),
        {5, [](World&, const StatLine& s) { return Average(s.KickReturnYardage, s.KickReturns); }},
        Figure(3, TF_FIELD(KickReturnTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.PuntReturns != 0; }, true, true,
       "      No  Yds  Ave Td", "PRet ",
       {Figure(3, TF_FIELD(PuntReturns)), Figure(5, TF_FIELD(PuntReturnYards)),
        {5, [](World&, const StatLine& s) { return Average(s.PuntReturnYards, s.PuntReturns); }},
        Figure(3, TF_FIELD(PuntReturnTouchdowns))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.Punts != 0; }, true, true,
       "      No  Yds  Ave Lg", "Punt ",
       {Figure(3, TF_FIELD(Punts)), Figure(5, TF_FIELD(PuntYardage)),
        {5, [](World&, const StatLine& s) { return Average(s.PuntYardage, s.Punts); }},
        Figure(3, TF_FIELD(PuntLong))}},
      {[](const StatLine& s, const PlayerRecord&) { return s.FieldGoalsAttempted != 0; }, true, true,
       "      FG XP PTS", "Kick ",
       {Figure(3, TF_FIELD(FieldGoalsMade)), Figure(3, TF_FIELD(ExtraPointsMade)),
        {4, [](World&, const StatLine& s) { return Plain(3L * s.FieldGoalsMade + s.ExtraPointsMade); }}}},
  };
  return groups;
}

#undef TF_FIELD

// ---- printing one card ---------------------------------------------------------------------

// The printer and the card in hand: the player's records of side LoopSide, slot PlayerIndex.
class CardPen {
 public:
  // Keeps references only, so the World and its printer must outlive the pen, and Printer must be
  // set.
  explicit CardPen(World& w) : w_(w), out_(*w.services.Printer) {}

  // Leaves underlining as it is; whoever turns that on has to turn it off again.
  void Font(const char* name, double size, bool bold, bool italic) {
    out_.SetFontName(name);
    out_.SetFontSize(size);
    out_.SetFontBold(bold);
    out_.SetFontItalic(italic);
  }
  void Bold(bool bold) { out_.SetFontBold(bold); }
  void Underline(bool underline) { out_.SetFontUnderline(underline); }
  void At(double x, double y) {
    out_.SetCurrentX(x);
    out_.SetCurrentY(y);
  }
  // With endLine false the next text continues on the same line, which is how a value follows its
  // label.
  void Print(const std::string& text, bool endLine = true) { out_.PrintText(text, endLine); }
  // A whole line of the block whose left edge is `left`.
  void Line(double left, const std::string& text) {
    // Only the left edge is set. The height carries on from the previous print, so a block needs
    // one At before its first line.
    out_.SetCurrentX(left);
    Print(text);
  }
  // A bold label and its regular value, one line.
  void LabelledLine(double left, const std::string& label, const std::string& value) {
    // Leaves the pen in regular weight, whatever it was before.
    out_.SetCurrentX(left);
    Bold(true);
    Print(label, false);
    Bold(false);
    Print(value);
  }
  double TextWidth(const std::string& text) { return out_.TextWidth(text); }
  double LineHeight(const char* font, double size) {
    // Measuring changes the current font and does not restore it, so callers measure first and
    // choose their printing font afterwards.
    Font(font, size, false, false);
    return out_.TextHeight("");
  }
  // A rule of underscores as wide as `width` less three of them.
  void Rule(double x, double y, double width) {
    // The underscore is measured in the current font, so the font must be set before the call.
    // With a width of 6000 and underscores of 90, 66.7 less 3 rounds to 64 of them. The floor of 0
    // keeps a very narrow width from turning negative before the conversion to an unsigned size.
    At(x, y);
    Print(std::string(static_cast<std::size_t>(std::max(0.0, Round(width / TextWidth("_") - 3))), '_'));
  }
  void Picture(const std::string& path, double x, double y, double width, double height) {
    out_.PaintPicture(path, x, y, width, height);
  }
  std::optional<PrintOut::PictureExtent> PictureSize(const std::string& path) {
    // A job without a football or logo picture gets an empty result here, and the callers then
    // draw nothing.
    if (path.empty()) return std::nullopt;
    return out_.PictureSize(path);
  }

  // The statistics groups of the line StatLineMode; each group followed by an empty line when
  // `emptyLineAfter` says so.
  void Statistics(const std::vector<StatGroup>& groups, double left, double top,
                  const std::function<bool(const StatGroup&)>& emptyLineAfter) {
    // The side, line and slot come from the scratch selection and not from arguments, so
    // PrintSheets must have set them for this card.
    const Side& side = w_.sides[w_.scratch.LoopSide];
    const int slot = w_.scratch.PlayerIndex;
    const StatLine& line = side.StatLines[w_.scratch.StatLineMode][slot];
    const PlayerRecord& player = side.Players[slot];
    Font("Courier New", 10, true, true);
    // Starts at the caller's fixed height however many rating lines were printed above, so the
    // statistics sit at the same place on each card of a size.
    At(left, top);
    int budget = 0;
    for (const StatGroup& group : groups) {
      // Defence, interceptions, kick returns, punt returns and punting cost 2 each. Before punting
      // the sum is at most 8; only when those five are all printed does it reach 10, and then
      // kicking is left out.
      if (group.Budgeted && budget >= 10) continue;
      // Tested before the budget is charged, so a group with nothing to show costs nothing.
      if (!group.Printed(line, player)) continue;
      if (group.UsesBudget) budget += 2;
      Bold(true);
      Line(left, group.Heading);
      std::string figures;
      // The figures are joined without separators; the gaps come from the widths. 300 rushes for
      // 1250 yards in widths 3, 5 and 5 give "300 1250  4.2".
      for (const Column& column : group.Columns) figures += RightAlign(column.Value(w_, line), column.Width);
      LabelledLine(left, group.Label, figures);
      if (emptyLineAfter(group)) Line(left, "");
    }
  }

 private:
  World& w_;
  PrintOut& out_;
};

// The player's photo file when its name qualifies for a card: a bare name of the photo folder
// (found whatever its letter case) ending in a picture extension, of a regular file of at least
// `leastBytes` bytes.
std::optional<std::string> CardPhoto(const World& w, const std::string& name, std::uintmax_t leastBytes) {
  // Upper case makes the endings match in any letter case. The last ending has no dot because
  // ".JPEG" is one character longer than the others; its final four letters are compared.
  const std::string upper = UCase(name);
  bool picture = false;
  for (const char* ending : {".JPG", ".BMP", ".WMF", ".GIF", "JPEG"})
    if (upper.ends_with(ending)) picture = true;
  // The name is judged before the disk is touched; one that is not bare is never looked up in the
  // photo folder.
  if (!picture || !IsBareName(name)) return std::nullopt;
  const std::string path = ResolveIn(w.program.PlayerPhotoFolder, name);
  // With an error code these calls report a failure instead of throwing, so a missing or
  // unreadable file means a card without a photo and the run goes on.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  // The limit differs by card: the large one asks for 51 bytes and the small one for 11, so a file
  // of 30 bytes can pass for the small card only.
  if (error || bytes < leastBytes) return std::nullopt;
  return path;
}

// Each part is trimmed before joining, so padding in the stored fields does not widen the gap. An
// empty first name leaves a leading blank.
std::string FullNameOf(const Side& side, int slot) {
  return Trim(side.PlayerFirstName[slot]) + " " + Trim(side.PlayerLastName[slot]);
}

std::string SeasonAndCity(const Side& side) {
  return std::to_string(side.SideTeamHeader.SeasonYear.Get()) + " " + side.SideTeamHeader.City.Get();
}

// Compares the whole code, so a combined one such as "RB-WR" still shows blocking; only plain
// "WR", plain "QB" and an empty code do not.
bool BlocksOnCard(const PlayerRecord& p) {
  const std::string code = p.OffPosition.Get();
  return code != "WR" && code != "QB" && !code.empty();
}

// ---- the large card ------------------------------------------------------------------------

void PrintPostcard(World& w, CardPen& pen, const CardPrintJob& job, int k, double cw, double ch, double pageWidth) {
  const Side& side = w.sides[w.scratch.LoopSide];
  const int slot = w.scratch.PlayerIndex;
  const PlayerRecord& player = side.Players[slot];
  // k counts from 1 through the whole run, and the remainders place it on its sheet. Card 7 has 7
  // % 2 = 1 and 7 % 4 = 3, so it goes in the left column of the lower row.
  const int column = k % 2 == 1 ? 1 : 2;
  const int row = (k % 4 == 3 || k % 4 == 0) ? 2 : 1;
  const double x = 1 + (column - 1) * cw;
  const double y = 1 + (row - 1) * ch;
  // b is the card's bottom edge, from which the footer is measured upwards; c is the middle, on
  // which the footer's texts are centred.
  const double b = y + ch;
  const double c = x - 5 + cw / 2;
  // Both heights are taken before anything is printed, because measuring changes the font.
  const double l18 = pen.LineHeight("Arial", 18);
  const double l10 = pen.LineHeight("Courier New", 10);
  const double ruleWidth = Round(pageWidth / 2);
  const std::string codes = player.OffPosition.Get() + player.DefPosition.Get() + player.StPosition.Get();

  // Name and number; the position codes end at the card's right margin.
  pen.Font("Arial", 18, true, true);
  pen.At(x, y);
  std::string name = FullNameOf(side, slot);
  // A uniform number of 0 counts as none and is left off.
  if (player.UniformNumber != 0) name += " " + Str(player.UniformNumber.Get());
  pen.Print(name, false);
  // The width is measured in the 18 point bold italic still in force. With x = 1, cw = 6000 and
  // codes 500 wide they start at 5101 and end 400 short of the card's edge.
  pen.At(x + cw - 400 - pen.TextWidth(codes), y);
  pen.Print(codes);
  pen.Font("Arial", 8, false, false);
  pen.Rule(x, y + 290, ruleWidth);

  // The football, and the photo over it at one and a half times its size.
  if (const auto football = pen.PictureSize(job.PlaceholderPicture))
    pen.Picture(job.PlaceholderPicture, x, y + l18 + 255, 1.5 * football->Width, 1.5 * football->Height);
  // Painted after the football, so it lies over it; a player without a usable photo keeps the
  // football.
  if (const auto photo = CardPhoto(w, side.PlayerExtras[slot].PhotoFile.Get(), 51)) {
    if (auto size = pen.PictureSize(*photo)) {
      // Taller pictures are shrunk in proportion. A height of 3000 gives the factor 1890 / 3001,
      // about 0.63, and a height just under 1890; the 1 added keeps it below the limit. The factor
      // is fixed before Height changes, so the width shrinks by the same amount. The enlargement
      // by one and a half comes afterwards, making about 2834.
      if (size->Height > 1890) {
        const double factor = 1890 / (1 + size->Height);
        size->Height *= factor;
        size->Width *= factor;
      }
      pen.Picture(*photo, x, y + l18 + 75, 1.5 * size->Width, 1.5 * size->Height);
    }
  }

  // Ratings.
  const double left = x + 0.47 * cw;
  const PlayerRatingsRecord& ratings = side.PlayerRatings[slot];
  pen.Font("Courier New", 10, false, true);
  pen.At(left, y + l10 + 240);
  // An age of 0 is treated as unknown and takes up no line.
  if (player.Age != 0) pen.LabelledLine(left, "Age ", Plain(player.Age));
  if (BlocksOnCard(player)) {
    pen.LabelledLine(left, "Run Block  ", Plain(player.BaseRunBlock));
    pen.LabelledLine(left, "Pass Block ", Plain(player.BasePassBlock));
    // The blank line belongs to the block, so without blocking ratings the next block moves up and
    // leaves no gap.
    pen.Line(left, "");
  }
  if (HasDefensiveCode(player)) {
    pen.LabelledLine(left, "Run Defense  ", Plain(player.BaseRunDefense));
    pen.LabelledLine(left, "Pass Defense ", Plain(player.BasePassDefense));
    pen.LabelledLine(left, "Pass Rush    ", Plain(player.BasePassRush));
    // The sum of the three ratings above: 5, 6 and 4 print as 15.
    pen.LabelledLine(left, "Defense      ",
                     Plain(player.BaseRunDefense + player.BasePassDefense + player.BasePassRush));
    pen.Line(left, "");
  }
  pen.LabelledLine(left, "Durability   ", Plain(ratings.Durability));
  pen.Line(left, "");
  const std::string offense = player.OffPosition.Get();
  // Matches these two codes only; other combinations with a running back do not get the two lines.
  if (offense == "RB" || offense == "RB-WR") {
    pen.LabelledLine(left, "Short Yardage ", Plain(ratings.ShortYardage));
    pen.LabelledLine(left, "Breakaway     ", Plain(ratings.Breakaway));
  }
  pen.Line(left, "");
  pen.Line(left, "");

  // Statistics: the passing, rushing and receiving groups each followed by an empty line.
  pen.Statistics(LargeCardGroups(), x - 5, y + 0.43 * ch, [](const StatGroup& group) { return !group.UsesBudget; });

  // The footer: position codes, rules around the season and city, the program's logo.
  pen.Font("Arial", 12, true, true);
  // Centred by stepping back half the text's width from c. The font has to be set first, since
  // TextWidth measures in the current one.
  pen.At(c - pen.TextWidth(codes) / 2 - 1, b - 2250);
  pen.Print(codes);
  pen.Font("Arial", 8, false, false);
  pen.Rule(x - 5, b - 2000, ruleWidth);
  pen.Font("Arial", 18, true, true);
  const std::string season = SeasonAndCity(side);
  pen.At(c - pen.TextWidth(season) / 2, b - 1725);
  pen.Print(season);
  pen.Font("Arial", 8, false, false);
  pen.Rule(x - 5, b - 1400, ruleWidth);
  // Drawn at half size, so half of its drawn width is a quarter of the full one. A logo of 2000 by
  // 800 runs from c - 500 to c + 500 and from b - 875 down to b - 475.
  if (const auto logo = pen.PictureSize(job.LogoPicture))
    pen.Picture(job.LogoPicture, c - logo->Width / 4, b - 475 - logo->Height / 2, logo->Width / 2, logo->Height / 2);
}

// ---- the small card ------------------------------------------------------------------------

void PrintBusinessCard(World& w, CardPen& pen, const CardPrintJob& job, int k, double cw, double ch,
                       double leftMargin, double topMargin) {
  const Side& side = w.sides[w.scratch.LoopSide];
  const int slot = w.scratch.PlayerIndex;
  const PlayerRecord& player = side.Players[slot];
  // The column counts from 0 and the place in the group from 1. Card 17 gets column 16 % 5 = 1,
  // the second, and place 7, which puts it in the lower row.
  const int column = (k - 1) % 5;
  const int inGroup = (k - 1) % 10 + 1;
  const int row = inGroup >= 6 ? 2 : 1;
  const double x = leftMargin + column * cw + 1;
  const double y = topMargin + 1 + (row - 1) * ch;
  const double b = y + ch;
  const double c = x - 5 + cw / 2;
  const double l10 = pen.LineHeight("Courier New", 10);

  pen.Font("Arial", 12, true, true);
  pen.At(x, y);
  pen.Print(FullNameOf(side, slot));
  pen.Font("Arial", 8, true, true);
  pen.Rule(x, y + 85, cw);

  // The football at its own size, and the photo over it, sized to the card's picture box.
  if (const auto football = pen.PictureSize(job.PlaceholderPicture))
    pen.Picture(job.PlaceholderPicture, x, y + 325, football->Width, football->Height);
  const std::string photoName = side.PlayerExtras[slot].PhotoFile.Get();
  // A name ending in exactly "_.JPEG", capitals included, gets no photo here and the football
  // stays. The large card makes no such exception.
  if (!photoName.ends_with("_.JPEG")) {
    if (const auto photo = CardPhoto(w, photoName, 11)) {
      // The height must be above 0 because the enlargement divides by it.
      if (auto size = pen.PictureSize(*photo); size && size->Height > 0) {
        const auto scale = [&size](double factor) {
          size->Height *= factor;
          size->Width *= factor;
        };
        // Low pictures are enlarged to 1790, high ones brought under 1890, and the width is
        // limited last so that it has the final say. A picture 1200 wide and 895 high doubles to
        // 2400 by 1790 and then shrinks to about 1489 by 1111, ending lower than 1790.
        if (size->Height < 1790) scale(1790 / size->Height);
        if (size->Height > 1890) scale(1890 / (1 + size->Height));
        if (size->Width > 1490) scale(1490 / (1 + size->Width));
        pen.Picture(*photo, x, y + 325, size->Width, size->Height);
      }
    }
  }

  // Ratings.
  const double left = x + 0.49 * cw;
  pen.Font("Courier New", 10, false, true);
  pen.At(left, y + l10 + 75);
  if (player.Age != 0) pen.LabelledLine(left, "Age ", Plain(player.Age));
  // Switches underlining off itself, because Font would not. Bold stays on, which does no harm as
  // LabelledLine sets its own weight.
  const auto heading = [&pen, left](const char* text) {
    pen.Bold(true);
    pen.Underline(true);
    pen.Line(left, text);
    pen.Underline(false);
  };
  if (BlocksOnCard(player)) {
    heading("Block");
    pen.LabelledLine(left, "Run  ", Plain(player.BaseRunBlock));
    pen.LabelledLine(left, "Pass ", Plain(player.BasePassBlock));
  }
  if (HasDefensiveCode(player)) {
    heading("Defense");
    pen.LabelledLine(left, "Run  ", Plain(player.BaseRunDefense));
    pen.LabelledLine(left, "Pass ", Plain(player.BasePassDefense));
    pen.LabelledLine(left, "Rush ", Plain(player.BasePassRush));
  }
  pen.Line(left, "");
  pen.Line(left, "");

  // No group is followed by an empty line here, unlike on the large card.
  pen.Statistics(SmallCardGroups(), x - 5, y + 0.43 * ch, [](const StatGroup&) { return false; });

  // The footer: position codes, a rule, the season and city.
  pen.Font("Arial", 12, true, true);
  const std::string codes = JoinedPositionCodes(player);
  // Footer heights count up from the bottom edge: codes at 800, the rule at 650, season and city
  // at 475.
  pen.At(c - pen.TextWidth(codes) / 2 - 1, b - 800);
  pen.Print(codes);
  pen.Font("Arial", 8, false, false);
  pen.Rule(x - 5, b - 650, cw);
  pen.Font("Arial", 12, true, true);
  const std::string season = SeasonAndCity(side);
  pen.At(c - pen.TextWidth(season) / 2, b - 475);
  pen.Print(season);
}

// ---- the runs ------------------------------------------------------------------------------

// Prints the job's cards, `perSheet` to a sheet, each by `card`; every full sheet and the last
// are print jobs of their own.
std::vector<PrintOut::Result> PrintSheets(World& w, const CardPrintJob& job, PageOrientation orientation,
                                          int perSheet, const std::function<void(CardPen&, int)>& card) {
  PrintOut& out = *w.services.Printer;
  std::vector<PrintOut::Result> sheets;
  // Slots beyond the limit are not printed. With no slots the loop never runs, no document is
  // begun and the result is empty.
  const int count = std::min(static_cast<int>(job.Slots.size()), kMostCardsPrinted);
  // This and PlayerIndex keep their last values after the run; they are not put back.
  w.scratch.StatLineMode = job.StatLine;
  CardPen pen(w);
  for (int k = 1; k <= count; ++k) {
    // Opens a document at the first card of each sheet. For 23 cards at ten a sheet that is k = 1,
    // 11 and 21, and the documents close at 10, 20 and 23. The file number is one more than the
    // sheets finished so far.
    if ((k - 1) % perSheet == 0) {
      out.BeginDoc(CardSheetPdfPath(w, static_cast<int>(sheets.size()) + 1));
      out.SetOrientation(orientation);
      out.SetFontName("Arial");
      // Font never touches underlining, so each sheet starts with it off.
      out.SetFontUnderline(false);
    }
    // Must come before the callback, which finds its player through this slot.
    w.scratch.PlayerIndex = job.Slots[static_cast<std::size_t>(k - 1)];
    card(pen, k);
    // The second test closes a last sheet that is not full; when both hold the sheet is still
    // closed once. A sheet's result is only collected, not examined, so later sheets are attempted
    // whatever it says.
    if (k % perSheet == 0 || k == count) sheets.push_back(out.EndDoc());
  }
  return sheets;
}

}  // namespace

// Sheet numbers start at 1 in each run, so a later run in the same league folder uses the same
// file names again.
std::string CardSheetPdfPath(const World& w, int sheet) {
  return InLeagueFolder(w, std::string(kCardPdfName) + std::to_string(sheet) + ".pdf");
}

std::vector<PrintOut::Result> PrintCardsPostcard(World& w, const CardPrintJob& job) {
  PrintOut& out = *w.services.Printer;
  // Set before measuring, because the page's width and height depend on it. PrintSheets sets it
  // again for each document.
  out.SetOrientation(PageOrientation::Portrait);
  const double pageWidth = out.PageWidth();
  const double cw = pageWidth / 2;
  const double ch = out.PageHeight() / 2;
  // Capturing by reference is enough, as the callback is used only while PrintSheets runs.
  return PrintSheets(w, job, PageOrientation::Portrait, 4, [&](CardPen& pen, int k) {
    PrintPostcard(w, pen, job, k, cw, ch, pageWidth);
  });
}

std::vector<PrintOut::Result> PrintCardsBusinessCards(World& w, const CardPrintJob& job) {
  PrintOut& out = *w.services.Printer;
  out.SetOrientation(PageOrientation::Landscape);
  const double width = out.PageWidth();
  const double height = out.PageHeight();
  // Five cards take 10/11 of the width and the left margin 1/22, leaving 1/22 on the right. A
  // width of 15840 gives cards of 2880 and margins of 720. Vertically, two cards take 28/34 and
  // each margin 3/34, with the whole block then moved up by 50.
  const double cw = width * 2 / 11;
  const double ch = height * 7 / 17;
  const double leftMargin = width / 22;
  const double topMargin = height * 3 / 34 - 50;
  return PrintSheets(w, job, PageOrientation::Landscape, 10, [&](CardPen& pen, int k) {
    PrintBusinessCard(w, pen, job, k, cw, ch, leftMargin, topMargin);
  });
}

}  // namespace tf
