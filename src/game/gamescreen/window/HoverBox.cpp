// The hover card of a player box: its geometry, texts, ratings, statistics and coverage.

#include "game/gamescreen/window/HoverBox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "data/PasserRating.h"
#include "data/PictureChoice.h"
#include "game/gamescreen/window/FieldSceneCommon.h"
#include "model/World.h"
#include "reference/UsageLevels.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// A number with its sign place: a blank before zero and positive numbers.
std::string SignPlace(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }
// A column of width n: the number with its sign place, right-aligned, its last n characters.
std::string Column(long v, long n) { return RightAlign(SignPlace(v), n); }
// A zero divisor gives 0.0 instead of a division by zero, so a player with no catches or carries
// still fills the column; 87 yards on 7 catches gives 12.4.
std::string AverageColumn(double part, double whole, long n) {
  return RightAlign(Format(whole == 0 ? 0.0 : part / whole, "#0.0"), n);
}

// Accepts only a name that, joined to the photo folder, stays directly inside it: separators, a
// drive colon and ".." are refused, and so is an empty name.
bool BareName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

// An empty folder stays empty, so the joined path is then relative to the working directory and
// not to the root.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

}  // namespace

// Compares the last four characters without regard to case. Four characters leave no room for the
// dot of a .jpeg name, which is why that one case is tested without it.
bool PhotoNameUsable(const std::string& name) {
  const std::string last = UCase(Right(name, 4));
  return last == ".BMP" || last == ".GIF" || last == ".JPG" || last == "JPEG";
}

// Matches the whole group code, so the combined codes need their own entries: QB-RB shares the RB
// picture and QB-WR the WR one. An unlisted group still gets a picture name, so the result is not
// empty.
std::string GenericPictureFor(const std::string& group) {
  if (group == "QB") return "QbImage";
  if (group == "QB-RUN") return "RunningQbImage";
  if (group == "RB" || group == "QB-RB") return "RbImage";
  if (group == "WR" || group == "QB-WR" || group == "TE") return "WrImage";
  if (group == "OL") return "OLImage";
  if (group == "DL") return "DlImage";
  if (group == "LB") return "LbImage";
  if (group == "DB") return "DbImage";
  if (group == "K") return "KickerImage";
  if (group == "P") return "PunterImage";
  return "GenericImage";
}

// A nonzero penalty level wins over a low remaining usage, and an empty result means no warning.
// The cells callback runs only in the low-usage branches, so its text is not built for nothing.
// With penalty level 0, an RB slot with 9 left shows the rushing cell, while 10 left shows
// nothing.
std::string UsageWarningText(const std::string& slotCode, const UsageLook& look,
                             const std::function<UsageCells()>& cells) {
  if (slotCode == "RB") {
    // The sign place supplies the blank before the number: level 2 reads "Rushing Penalty Level
    // 2!".
    if (look.RushingPenaltyLevel != 0) return "Rushing Penalty Level" + SignPlace(look.RushingPenaltyLevel) + "!";
    if (look.RushingUsageLeft < 10) return "Rushing Usage: " + cells().Run;
  } else if (slotCode == "WR" || slotCode == "TE") {
    if (look.ReceivingPenaltyLevel != 0) return "Receiving Penalty Level" + SignPlace(look.ReceivingPenaltyLevel) + "!";
    if (look.ReceivingUsageLeft < 5) return "Receiving Usage: " + cells().Rec;
  } else if (slotCode == "QB") {
    if (look.PassingPenaltyLevel != 0) return "Passing Penalty Level" + SignPlace(look.PassingPenaltyLevel) + "!";
    if (look.PassingUsageLeft < 20) return "Passing Usage: " + cells().Pass;
  }
  return {};
}

// Fills the view in dependency order: each box is placed from boxes already measured, and the
// texts follow from the same player record. Two gates come first, and they differ: an unsuitable
// request leaves the view as it was, while a zoom or a game between two computer coaches hides the
// card. The card itself turns visible at the very end, when its contents are complete.
void DisplayMouseOverPlayer(World& w, HoverBoxView& v, const HoverRequest& r) {
  Control& B = v.PlayerPictureBox;
  const LongCode& situation = w.game.GameSituation;
  // The roster and side checks also protect the array indexing below, where the side must be 1 or
  // 2.
  const bool shown = w.league.LeagueRules.HideRealStats != 1 && IsRoster(r.Player) && (r.Side == 1 || r.Side == 2) &&
                     (situation == "OFFENSE" || situation == "DEFENSE");
  if (!shown) return;
  // In a network game the zoom state is forced to "N" and stays so, which leaves two computer
  // coaches as the only reason for the next test to hide the card.
  if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y") w.game.ZoomTarget = "N";
  const bool bothComputer = w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C";
  if (w.game.ZoomTarget != "N" || bothComputer) {
    B.Visible = false;
    v.MouseOverUsageWarningLabel.Visible = false;
    return;
  }
  v.Side = r.Side;
  v.Player = r.Player;
  v.Slot = r.Slot;
  const Side& side = w.sides[r.Side];
  const int p = r.Player;
  const PlayerRecord& player = side.Players[p];
  const PlayerUsageRecord& usage = side.PlayerUsage[p];
  const TeamMiscRecord& misc = Misc(w, r.Side);
  const long T = misc.HomeForeColor.Get();
  const long K = misc.HomeBackColor.Get();

  // The photo, or the stand-in picture of the player's group.
  const std::string photo = Trim(side.PlayerExtras[p].PhotoFile.Get());
  v.PlayerImage.Picture.clear();
  v.PlayerImage.Caption.clear();
  if (BareName(photo) && PhotoNameUsable(photo)) {
    const std::string path = WithSlash(w.program.PlayerPhotoFolder) + photo;
    std::error_code error;
    // The error_code overload reports a missing file without throwing. The size it then returns is
    // the largest possible value, so the error has to be tested before the size.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > 50) v.PlayerImage.Picture = path;
  }
  if (v.PlayerImage.Picture.empty()) {
    // GetPlayerImageGroup takes no player argument: the side and player go in through scratch
    // fields and the group is read back from the display state. All three values are saved here
    // and put back once the caption has been chosen.
    const std::string keep = w.display.PlayerImageGroup;
    const int loopSide = w.scratch.LoopSide;
    const int index = w.scratch.PlayerIndex;
    w.scratch.LoopSide = r.Side;
    w.scratch.PlayerIndex = p;
    GetPlayerImageGroup(w);
    v.PlayerImage.Caption = GenericPictureFor(w.display.PlayerImageGroup);
    w.display.PlayerImageGroup = keep;
    w.scratch.LoopSide = loopSide;
    w.scratch.PlayerIndex = index;
  }
  v.PlayerImage.ToolTip = " Click to view " + Trim(side.PlayerFirstName[p]) + " " + Trim(side.PlayerLastName[p]) +
                          " Player Form ";
  v.PlayerImage.Visible = true;
  // With the picture, the name and position labels take the team's font.
  const std::string teamFont = Trim(Plan(w, r.Side).TeamFontName.Get());
  // An empty font name stands for no usable team font, either because none is set or because it is
  // not installed.
  v.LabelFontName = !teamFont.empty() && w.services.Fonts->IsInstalled(teamFont) ? teamFont : std::string();

  // Step 5: colours.
  for (int i = 1; i <= 4; ++i) {
    // Boxes 1 to 4 use the home fore colour as background and the back colour for text; box 0 and
    // the two labels below use the reverse, so they stand out from the card.
    v.PlayerRatingLabel[i].BackColor = T;
    v.PlayerRatingLabel[i].ForeColor = K;
  }
  v.PlayerRatingLabel[0].FontBold = true;
  v.PlayerRatingLabel[0].BackColor = K;
  v.PlayerRatingLabel[0].ForeColor = T;
  for (Control* c : {&v.PlayerNameLabel, &v.PlayerPositionLabel}) {
    c->BackColor = K;
    c->ForeColor = T;
  }
  v.DefendedLabel.ForeColor = K;
  v.DefendedLabel.BackColor = kNoColor;

  // Step 7: the card's geometry (twips of the card).
  B.Height = 0.431 * r.WindowHeight;
  // The width works out at about 0.828 of the height. A window height of 12000 gives a card of
  // 5172 by roughly 4284.
  B.Width = B.Height * 0.714 * 1.16;
  B.BackColor = T;
  // Font sizes are stated for a window height of 12000, where the scale is 1, and shrink or grow
  // in proportion.
  const double fontScale = r.WindowHeight / 12000;
  Control& name = v.PlayerNameLabel;
  name.FontSize = 12 * fontScale;
  name.FontBold = true;
  // A point is 20 twips, and 1.3 leaves room for line spacing: 12 points give a height of 312.
  name.Height = std::round(name.FontSize * 20 * 1.3);
  name.Width = 0.96 * B.Width;
  name.Left = (B.Width - name.Width) / 2;
  // The side margin, 2% of the card's width, serves as the top margin too, so the left edge must
  // be set first.
  name.Top = name.Left;
  name.Alignment = TextAlign::Center;
  Control& image = v.PlayerImage;
  image.Height = (w.league.LeagueRules.PhotoHeightToWidth == 1 ? 0.47 : 0.45) * B.Height;
  // A height factor of zero or less would give an endless or negative width, so 1.1 takes its
  // place.
  image.Width = image.Height / (w.league.PhotoHeightFactor > 0 ? w.league.PhotoHeightFactor : 1.1);
  image.Left = name.Left;
  image.Top = 2 * name.Top + name.Height;
  Control& nick = v.PlayerPositionLabel;
  nick.FontSize = 9.75 * fontScale;
  nick.FontBold = true;
  nick.Height = std::round(nick.FontSize * 20 * 1.3);
  nick.Caption = Trim(side.SideTeamHeader.Nickname.Get());
  nick.Width = name.Width;
  nick.Left = name.Left;
  // Placed up from the card's bottom edge with the same margin as the name has at the top; the
  // matchup line is then stacked above it.
  nick.Top = B.Height - nick.Height - name.Top;
  nick.Alignment = TextAlign::Center;
  nick.Visible = true;
  Control& defended = v.DefendedLabel;
  defended.FontSize = 9.75 * fontScale;
  defended.FontBold = true;
  defended.Height = nick.Height;
  defended.Width = name.Width;
  defended.Left = nick.Left;
  defended.Top = nick.Top - 1.1 * defended.Height;
  defended.Alignment = TextAlign::Center;
  // Cleared here because the coverage step writes it only when there is a matchup; otherwise the
  // previous player's opponent would remain.
  defended.Caption.clear();
  for (int i = 0; i <= 3; ++i) {
    Control& stat = v.PlayerStatLabel[i];
    stat.FontSize = 9 * fontScale;
    stat.FontBold = i == 0;
    stat.Height = std::round(stat.FontSize * 20 * 1.25);
    stat.Width = name.Width;
    stat.Left = name.Left;
    // Label 0 is the heading and 1 to 3 are the rows. Each label overlaps the one above by 10
    // twips: at scale 1 a label is 225 high and the rows are 215 apart.
    stat.Top = 0.67 * B.Height + i * stat.Height - 10 * i;
    stat.BackColor = i == 0 ? kNoColor : K;
    stat.ForeColor = i == 0 ? K : T;
    stat.Border = i == 0;
    stat.Caption.clear();
  }
  for (int i = 0; i <= 4; ++i) {
    v.PlayerRatingLabel[i].Caption.clear();
    // All five boxes start hidden and each is shown again once filled. Box 3 may get no text and
    // then stays hidden.
    v.PlayerRatingLabel[i].Visible = false;
    v.PlayerRatingLabel[i].FontSize = 9 * fontScale;
    v.PlayerRatingLabel[i].Alignment = TextAlign::Center;
  }
  // Takes over the image's place and size by assignment, so it must come after the image has been
  // laid out; the colour and border set next belong to the frame alone.
  v.PhotoFrame = image;
  v.PhotoFrame.ForeColor = K;
  v.PhotoFrame.Border = true;
  double top = r.Top;
  // A card that would run past the field's lower edge is moved up to end there. With a field
  // height of 9000 and a card height of 5172, a requested top of 6000 becomes 3828.
  if (top + B.Height > r.FieldImageHeight) top = r.FieldImageHeight - B.Height;
  // Layout 0 overrides the requested top and centres the card vertically.
  if (w.program.BBsetup.FieldLayout == 0) top = r.FieldImageHeight / 2 - B.Height / 2;
  B.Left = r.Left;
  B.Top = top;

  // Step 8: the name line.
  std::string nameLine = Trim(side.PlayerFirstName[p]) + " " + Trim(side.PlayerLastName[p]);
  if (player.UniformNumber != 0) nameLine += "   " + std::to_string(player.UniformNumber.Get());

  // Steps 9 to 11: the season year, age and size, the rating block's place.
  Control& year = v.PlayerRatingLabel[0];
  year.Height = name.Height;
  year.FontSize = 0.85 * name.FontSize;
  year.Width = (0.98 * name.Width - image.Width) * 0.65;
  // Centred in the space between the photo's right edge and the name label's right edge.
  year.Left = (image.Right() + name.Right()) / 2 - year.Width / 2;
  year.Top = image.Top;
  // The season is stored as an offset from 1850, so code 135 shows as 1985.
  year.Caption = std::to_string(side.StatLines[1][p].SeasonYearCode + 1850);
  year.Visible = true;
  Control& bio = v.PlayerRatingLabel[1];
  bio.Height = 2 * name.Height;
  bio.Width = name.Width - image.Width - 40;
  bio.Left = image.Left + image.Width + 20;
  bio.Top = year.Top + year.Height + 20;
  bio.FontBold = true;
  bio.Caption.clear();
  if (player.Age != 0) bio.Caption = "Age: " + std::to_string(player.Age.Get());
  // Height and weight outside these ranges are left out instead of printed. The leading line break
  // keeps the height on the second line even when the age is missing.
  if (usage.HeightFeet >= 1 && usage.HeightFeet <= 9 && usage.HeightInches <= 11) {
    bio.Caption += fmt::format("\r{}-{}", usage.HeightFeet.Get(), usage.HeightInches.Get());
  }
  if (usage.Weight >= 1 && usage.Weight <= 600) bio.Caption += " " + SignPlace(usage.Weight.Get());
  bio.Visible = true;
  Control& ratings = v.PlayerRatingLabel[2];
  ratings.Height = 4 * name.Height;
  ratings.Width = 0.95 * bio.Width;
  ratings.Left = bio.Left;
  ratings.Top = bio.Top + bio.Height;

  // Steps 12 and 13: the slot ratings, worked out on scratch values put back afterwards.
  std::string r2, r3;
  const bool offence = r.Side == w.play.OffenseSide;
  std::string position;
  {
    // The guard lives until the end of this block. The position and both texts are declared
    // outside it, so they outlast the scratch values they are built from.
    RatingScratch keep(w);
    Scratch& sc = w.scratch;
    sc.LoopSide = r.Side;
    sc.PlayerIndex = p;
    sc.TeamNumber = side.SideTeamNumber;
    sc.LineupSlot = r.Slot;
    const std::string star = w.play.PlaysOut[r.Side][p] > 0 ? "*" : "";
    if (offence) {
      position = OffCode(w, r.Side, p);
      sc.OffensePosition = PositionCodeOf(position);
      // The line-up number is held within 1 to 13, whatever the formation value is at this moment.
      // Like the other scratch inputs, it must be set before the two calls below, which receive
      // nothing but the world.
      sc.LineupNo = std::clamp(w.play.OffensiveFormation, 1, 13);
      CheckOffensiveSlotFit(w);
      ComputeBlockerRatings(w);
      const long run = sc.EffectiveRunRating;
      const long pass = sc.EffectivePassRating;
      // The asterisk marks a player who has plays out or whose slot fit came back as "N"; one of
      // the two is enough.
      const std::string mark = (star.empty() && sc.SlotFits != "N") ? "" : "*";
      std::string blocking;
      // A negative rating prints no line, 0 to 10 prints the number and anything higher prints
      // "10+".
      if (run >= 0 && run <= 10) blocking = "Run Bk:" + SignPlace(run) + mark;
      else if (run >= 11) blocking = "Run Bk: 10+";
      if (pass >= 0 && pass <= 10) blocking += "\rPass Bk:" + SignPlace(pass) + mark;
      else if (pass >= 11) blocking += "\rPass Bk: 10+" + std::string(r.Slot <= 5 ? mark : "");
      const StatLine& real = side.StatLines[1][p];
      const double att = real.PassAttempts.Get();
      // No attempts gives 0.0; 22 completions on 35 attempts give 62.9.
      auto pct = [&](double part) { return Format(att == 0 ? 0.0 : 100 * part / att, "##0.0"); };
      if (r.Slot == 6) {
        r3 = "Comp% " + pct(real.Completions.Get()) + "\r\rTd% " + pct(real.PassingTouchdowns.Get()) + "\r\rInt% " +
             pct(real.InterceptionsThrown.Get());
      } else if (r.Slot >= 7) {
        r2 = blocking;
        const long sum = run + pass;
        // The mean of the two blocking ratings, with a decimal only when the sum is odd: 7 and 8
        // show 7.5, 6 and 8 show 7. A sum of 21 or more means a mean above 10, hence "10+".
        const std::string half = sum % 2 == 0 ? std::to_string(sum / 2) : fmt::format("{:.1f}", sum / 2.0);
        r3 = sum >= 21 ? "Block: 10+" : "Block:" + (sum < 0 ? half : " " + half);
      } else {
        r2 = blocking;
        const long receiving = side.PlayerExtras[p].Receiving;
        // Kept within 1 to 5 because it indexes the route range codes.
        const int depthClass = std::clamp(side.ReceiverDepthClass[p], 1, 5);
        r3 = (receiving > 10 ? std::string("Rec: 10+") : "Rec: " + SignPlace(receiving)) + "\r" +
             w.program.RouteRangeCodes[depthClass];
      }
    } else {
      position = DefCode(w, r.Side, p);
      sc.DefensePosition = PositionCodeOf(position);
      sc.LineupNo = std::clamp(w.play.DefensiveFormation, 1, 16);
      sc.LineupLoopIndex = sc.LineupNo;
      CheckDefensiveSlotFit(w);
      ComputeDefenderRatings(w);
      const std::string mark = (star.empty() && sc.SlotFits != "N") ? "" : "*";
      // Builds one rating line, or an empty string for a negative value so that the caller can
      // leave out the line break as well.
      auto line = [&](const char* title, long value) {
        if (value < 0) return std::string();
        return value <= 10 ? std::string(title) + SignPlace(value) + mark : std::string(title) + " 10+" + mark;
      };
      const long run = sc.EffectiveRunRating;
      r2 = run < 0 ? "" : run <= 10 ? "Run:" + SignPlace(run) + mark : std::string("Run: 10+");
      const std::string passLine = line("Pass:", sc.EffectivePassRating);
      if (!passLine.empty()) r2 += "\r" + passLine;
      const std::string rushLine = line("Sack:", sc.EffectivePassRush);
      if (!rushLine.empty()) r2 += "\r" + rushLine;
      const long rating = sc.EffectiveRating;
      r3 = rating < 0 ? "" : rating <= 10 ? "Defense:" + SignPlace(rating) + mark : "Def: 10+" + mark;
    }
  }
  // Set only now because the position code comes out of the rating block above.
  name.Caption = position + "   " + nameLine;
  ratings.FontBold = true;
  ratings.Caption = r2;
  ratings.Visible = true;
  if (!r3.empty()) {
    Control& block = v.PlayerRatingLabel[3];
    // Copies the look of the year box, replacing the colours given to boxes 1 to 4 earlier.
    block.Border = year.Border;
    block.BackColor = year.BackColor;
    block.ForeColor = year.ForeColor;
    block.Width = ratings.Width - 20;
    // The height follows the number of text lines: two for slots 1 to 5, five for slot 6 counting
    // its blank lines, and one otherwise. It must be set before the top, which aligns the box with
    // the photo's lower edge.
    block.Height = year.Height * (offence && r.Slot <= 5 ? 1.8 : offence && r.Slot == 6 ? 3.8 : 1.0);
    block.Left = year.Left + year.Width / 2 - block.Width / 2;
    block.Top = image.Bottom() - block.Height;
    block.FontBold = true;
    block.Caption = r3;
    block.Visible = true;
  }

  // Step 15: college and draft.
  Control& college = v.PlayerRatingLabel[4];
  college.Width = name.Width;
  college.Left = name.Left;
  college.Height = name.Height;
  college.Top = image.Top + image.Height + 0.25 * college.Height;
  std::string draft;
  if (usage.DraftYear >= 1 && usage.DraftYear <= 2099) {
    draft = std::to_string(usage.DraftYear.Get());
    // A round of zero leaves the year alone; otherwise round and pick follow, as in "1998 (2-35)".
    if (usage.DraftRound != 0) draft += fmt::format(" ({}-{})", usage.DraftRound.Get(), usage.DraftPick.Get());
  }
  college.Caption = Trim(usage.College.Get());
  if (draft.size() >= 2) college.Caption += "     " + draft;
  college.Visible = true;

  // Steps 16 to 18: coverage and the statistics table.
  enum class CardTable { None, Receiver, Rusher, Quarterback, Defender };
  CardTable table = CardTable::None;
  const int oFormation = std::clamp(w.play.OffensiveFormation, 1, 13);
  const Side& offenceSide = w.sides[w.play.OffenseSide];
  if (offence) {
    const std::string pos = Trim(player.OffPosition.Get());
    if (InSet(pos, {"RB", "TE", "WR", "RB-WR", "TE-WR", "HB"})) {
      bool inSkillSlot = false;
      // A matchup is shown only for a man who stands in one of the first five slots of the current
      // formation, not for a player pointed at elsewhere.
      for (int s = 1; s <= 5; ++s) inSkillSlot = inSkillSlot || offenceSide.OffenseLineups[oFormation][s] == p;
      const int defender = w.play.CoveredBy[p];
      const int defence = w.play.DefenseSide;
      if (inSkillSlot && IsRoster(defender) && (defence == 1 || defence == 2)) {
        defended.Caption = "vs " + Trim(w.sides[defence].PlayerLastName[defender]) + "(" +
                           std::to_string(w.sides[defence].PlayerExtras[defender].PassDefense.Get()) + ")";
      }
      const StatLine& real = side.StatLines[1][p];
      // More carries than catches selects the rushing table, and an equal nonzero count the
      // receiving one. With neither, a position starting with RB decides for rushing, so an HB
      // without statistics gets the receiving table.
      const bool rusher = real.Receptions < real.RushAttempts ||
                          (real.Receptions == 0 && real.RushAttempts == 0 && pos.rfind("RB", 0) == 0);
      table = rusher ? CardTable::Rusher : CardTable::Receiver;
    }
    // Slot 6 gets the passing table whatever the player's own position chose above.
    if (r.Slot == 6) table = CardTable::Quarterback;
  } else {
    // Coverage is stored per offensive player, so a defender's man is found by searching the five
    // slots. If he covers several, the last one found stays in the caption.
    for (int s = 1; s <= 5; ++s) {
      const int man = offenceSide.OffenseLineups[oFormation][s];
      if (IsRoster(man) && w.play.CoveredBy[man] == p) {
        const long rating = offenceSide.PlayerExtras[man].Receiving;
        defended.Caption = "vs " + Trim(offenceSide.PlayerLastName[man]) +
                           (rating > 10 ? std::string("(10+)") : " (" + std::to_string(rating) + ")");
      }
    }
    table = CardTable::Defender;
  }
  // Indexed by the CardTable value, so the order must match the enum, and each heading's spacing
  // must match the column widths used in the rows below.
  static const char* headings[] = {"", "      Rec  Yds  Avg Lg Td Run  Avg", "     Rush  Yds Avg Lg Td  Rec  Avg",
                                   "      Att Cmp  Yds Td In  Rate", "       Tk  Sk Hur Stf Def  FF Int "};
  if (table != CardTable::None) {
    v.PlayerStatLabel[0].Caption = headings[static_cast<int>(table)];
    static const char* titles[4] = {"", " Real ", " Rep  ", " Today"};
    // The mode picks both the statistics set and the label that shows it, in the order of the
    // titles.
    for (int mode = 1; mode <= 3; ++mode) {
      const StatLine& s = side.StatLines[mode][p];
      std::string row = titles[mode];
      switch (table) {
        case CardTable::Receiver:
          // Cutting to the last characters drops the sign blank first: 1234 yards become " 1234"
          // and fit the width of 4 as "1234".
          row += Column(s.Receptions, 3) + " " + Column(s.ReceivingYards, 4) + " " +
                 AverageColumn(s.ReceivingYards, s.Receptions, 4) + " " + Column(s.ReceivingLong, 2) + " " +
                 Column(s.ReceivingTouchdowns, 2) + " " + Column(s.RushAttempts, 3) + " " +
                 AverageColumn(s.RushYards, s.RushAttempts, 4);
          break;
        case CardTable::Rusher:
          row += Column(s.RushAttempts, 3) + " " + Column(s.RushYards, 4) + " " +
                 AverageColumn(s.RushYards, s.RushAttempts, 3) + " " + Column(s.RushLong, 2) + " " +
                 Column(s.RushTouchdowns, 2) + " " + Column(s.Receptions, 4) + " " +
                 AverageColumn(s.ReceivingYards, s.Receptions, 4);
          break;
        case CardTable::Quarterback: {
          const double rating = PasserRatingOf(s.PassAttempts, s.Completions, s.PassingYards, s.PassingTouchdowns,
                                               s.InterceptionsThrown);
          row += Column(s.PassAttempts, 3) + " " + Column(s.Completions, 3) + " " + Column(s.PassingYards, 4) + " " +
                 Column(s.PassingTouchdowns, 2) + " " + Column(s.InterceptionsThrown, 2) + " " +
                 RightAlign(Format(rating, "##0.0"), 5);
          break;
        }
        default:
          row += Column(s.Tackles, 3) + " " + Column(s.Sacks, 3) + " " + Column(s.Hurries, 3) + " " +
                 Column(s.Stuffs, 3) + " " + Column(s.PassesDefensed, 3) + " " + Column(s.ForcedFumbles, 3) + " " +
                 Column(s.Interceptions, 3);
          break;
      }
      v.PlayerStatLabel[mode].Caption = row;
    }
  }

  // Step 19: the usage penalty warning of a skill player or the quarterback.
  Control& warning = v.MouseOverUsageWarningLabel;
  warning.Visible = false;
  warning.BackColor = name.BackColor;
  warning.ForeColor = name.ForeColor;
  if (offence && r.Slot <= 6) {
    warning.Height = 0.95 * college.Height;
    warning.FontSize = 0.9 * college.FontSize;
    warning.FontBold = true;
    warning.Width = 0.75 * B.Width;
    warning.Left = B.Width / 2 - warning.Width / 2;
    // Sits just above the table heading, so the statistics labels must already have their place.
    warning.Top = v.PlayerStatLabel[0].Top - 0.95 * v.PlayerStatLabel[0].Height;
    // The warning depends on the position of the slot in the formation, not on the player's listed
    // position.
    const std::string slotCode = w.program.Formations.OffenseSlotPositions[OffenseIndex(w)][r.Slot].Str();
    // The player's usage levels as the usage procedure works them out now; the card puts back
    // what the procedure writes, so pointing at a player never changes the game.
    UsageLook look;
    {
      const UsageScratch keep(w);
      w.scratch.LoopSide = r.Side;
      w.scratch.PlayerIndex = p;
      ComputeUsageLevels(w);
      // The side reference sees the levels just computed; they are copied into the look before the
      // guard goes out of scope and puts the old ones back.
      look = {side.RushingPenaltyLevel[p], side.ReceivingPenaltyLevel[p], side.PassingPenaltyLevel[p],
              w.scratch.RushTriggerLevels[1], w.scratch.ReceivingTriggerLevels[1], w.scratch.PassTriggerLevels[1]};
    }
    std::string text;
    if (slotCode == "RB" || slotCode == "WR" || slotCode == "TE" || slotCode == "QB") {
      // The callback captures by reference, which holds because it is used only during this call.
      // It runs after the guard has restored the world, so the cells are built from the restored
      // values.
      text = UsageWarningText(slotCode, look, [&w, &r, p] { return PlayerUsageCells(w, r.Side, p); });
    }
    text = Trim(text);
    if (!text.empty()) {
      warning.Caption = text;
      warning.Visible = true;
    }
  }

  // Step 20.
  const bool tableShown = !offence || r.Slot <= 6;
  // Offensive slots from 7 up show no table, even when one was chosen and filled above.
  for (int i = 0; i <= 3; ++i) v.PlayerStatLabel[i].Visible = tableShown && table != CardTable::None;
  B.Visible = true;
}

}  // namespace tf
