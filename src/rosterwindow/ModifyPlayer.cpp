// The Modify Player window: loading a player into its boxes, the checks and the save, the
// cancel question and the projection steppers.

#include "rosterwindow/ModifyPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace tf {

namespace {

// A statistics box and its field: a byte or a 16-bit field of the statistics line.
struct StatBox {
  const char* Name;
  const char* Header;
  // Exactly one of the two member pointers is set; ByteBox and WordBox see to that. LoadStats and
  // Write test Byte and otherwise follow Word, so an entry with neither would dereference a null
  // member pointer.
  U8 StatLine::*Byte;
  I16 StatLine::*Word;
  // A zero normally leaves the box empty. Only yards after catch and forced fumbles show it as
  // "0".
  bool ShowZero;
};
constexpr StatBox ByteBox(const char* name, const char* header, U8 StatLine::*f, bool zero = false) {
  return {name, header, f, nullptr, zero};
}
constexpr StatBox WordBox(const char* name, const char* header, I16 StatLine::*f, bool zero = false) {
  return {name, header, nullptr, f, zero};
}

struct StatSection {
  const char* Caption;
  std::vector<StatBox> Boxes;
};

// The one table behind the statistics boxes: BuildControls lays them out from it, LoadStats fills
// them and Write stores them, so a new entry here is shown, loaded and saved without further code.
// It is built at the first call and kept. Names must differ from those of all other boxes, because
// Item returns the first match.
const std::vector<StatSection>& StatSections() {
  static const std::vector<StatSection> sections = {
      {"Rushing",
       {WordBox("RNATTEXT", "Att", &StatLine::RushAttempts), WordBox("RNYDTEXT", "Yards", &StatLine::RushYards),
        WordBox("RNLGTEXT", "Lg", &StatLine::RushLong), ByteBox("RNTDTEXT", "TD", &StatLine::RushTouchdowns),
        ByteBox("RNFDTEXT", "Fd", &StatLine::RushFirstDowns), ByteBox("RN10TEXT", "10+", &StatLine::Rushes10Plus)}},
      {"Receiving",
       {ByteBox("CANOTEXT", "No", &StatLine::Receptions), WordBox("CAYDTEXT", "Yards", &StatLine::ReceivingYards),
        WordBox("CALGTEXT", "Lg", &StatLine::ReceivingLong), ByteBox("CATDTEXT", "TD", &StatLine::ReceivingTouchdowns),
        ByteBox("CADROPTEXT", "Dp", &StatLine::Drops), WordBox("CARACTEXT", "RAC", &StatLine::YardsAfterCatch, true),
        ByteBox("CAFDTEXT", "Fd", &StatLine::ReceivingFirstDowns), ByteBox("CA25TEXT", "25+", &StatLine::Receptions25Plus)}},
      {"Passing",
       {WordBox("PAATTEXT", "Att", &StatLine::PassAttempts), WordBox("PACMTEXT", "Cmp", &StatLine::Completions),
        WordBox("PAYDTEXT", "Yards", &StatLine::PassingYards), WordBox("PALGTEXT", "Lg", &StatLine::PassLong),
        ByteBox("PAINTEXT", "Int", &StatLine::InterceptionsThrown), ByteBox("PATDTEXT", "TD", &StatLine::PassingTouchdowns),
        ByteBox("PASKTEXT", "Sk", &StatLine::TimesSacked), ByteBox("PABADTEXT", "Bad", &StatLine::BadPasses),
        ByteBox("PA25TEXT", "25+", &StatLine::Passes25Plus)}},
      {"Fumbles",
       {ByteBox("FMNOTEXT", "No", &StatLine::Fumbles), ByteBox("FMRCTEXT", "Rec", &StatLine::FumblesRecovered),
        ByteBox("FMTDTEXT", "TD", &StatLine::FumbleTouchdowns), ByteBox("FFText", "FF", &StatLine::ForcedFumbles, true)}},
      {"Kick Ret",
       {ByteBox("KRNOTEXT", "No", &StatLine::KickReturns), WordBox("KRYDTEXT", "Yards", &StatLine::KickReturnYardage),
        WordBox("KRLGTEXT", "Lg", &StatLine::KickReturnLong), ByteBox("KRTDTEXT", "TD", &StatLine::KickReturnTouchdowns)}},
      {"Punt Ret",
       {WordBox("PRNOTEXT", "No", &StatLine::PuntReturns), ByteBox("PRFCTEXT", "FC", &StatLine::FairCatches),
        WordBox("PRYDTEXT", "Yards", &StatLine::PuntReturnYards), WordBox("PRLGTEXT", "Lg", &StatLine::PuntReturnLong),
        ByteBox("PRTDTEXT", "TD", &StatLine::PuntReturnTouchdowns)}},
      {"Kicking",
       {ByteBox("XPATEXT", "XPA", &StatLine::ExtraPointsAttempted), ByteBox("XPMTEXT", "XPM", &StatLine::ExtraPointsMade),
        ByteBox("FGATEXT", "FGA", &StatLine::FieldGoalsAttempted), ByteBox("FGMTEXT", "FGM", &StatLine::FieldGoalsMade),
        ByteBox("FGLTEXT", "Lg", &StatLine::FieldGoalLong)}},
      {"Punt",
       {ByteBox("PTNOTEXT", "No", &StatLine::Punts), WordBox("PTYDTEXT", "Yards", &StatLine::PuntYardage),
        WordBox("PTLGTEXT", "Lg", &StatLine::PuntLong), ByteBox("PTTBTEXT", "Tb", &StatLine::PuntTouchbacks),
        ByteBox("PTBKTEXT", "Bk", &StatLine::PuntsBlocked), ByteBox("PTIN20TEXT", "20", &StatLine::PuntsInside20),
        ByteBox("PTNOALTEXT", "Ret", &StatLine::PuntsReturned), WordBox("PTYDALTEXT", "Allow", &StatLine::PuntReturnYardsAllowed)}},
      {"Ints",
       {ByteBox("INNOTEXT", "No", &StatLine::Interceptions), WordBox("INYDTEXT", "Yards", &StatLine::InterceptionYards),
        WordBox("INLGTEXT", "Long", &StatLine::InterceptionLong), ByteBox("INTDTEXT", "TD", &StatLine::InterceptionTouchdowns)}},
      {"Defense",
       {ByteBox("TKTEXT", "Tkl", &StatLine::Tackles), ByteBox("SKTEXT", "Sk/", &StatLine::Sacks),
        WordBox("SKYDSTEXT", "Yds", &StatLine::SackYards), ByteBox("DEFLECTTEXT", "Def", &StatLine::PassesDefensed),
        ByteBox("HURRYTEXT", "Hur", &StatLine::Hurries), ByteBox("STUFTEXT", "Stf/", &StatLine::Stuffs),
        WordBox("STUFYDSTEXT", "Yds", &StatLine::StuffYards), ByteBox("SFTEXT", "Safety", &StatLine::Safeties)}},
  };
  return sections;
}

// The general information rows: one or two boxes each, the label of each box.
struct BoxRow {
  // BuildControls handles a row of one or two boxes; a third would not be laid out. An empty label
  // on the second means that it stands next to the first without a caption of its own.
  std::vector<std::pair<const char*, const char*>> Boxes;  // name, label
};
// This table gives only names and labels. Unlike the statistics boxes, a box added here also needs
// its own lines in LoadStats and Write.
const std::vector<BoxRow>& GeneralRows() {
  static const std::vector<BoxRow> rows = {
      {{{"FTEXT", "Full Name"}}},
      {{{"STEXT", "Short Name"}}},
      {{{"NicknameText", "Nickname"}}},
      {{{"CollegeText", "College"}}},
      {{{"AGEText", "Age"}}},
      {{{"HeightFtText", "Height"}, {"HeightInText", ""}}},
      {{{"WeightText", "Weight"}}},
      {{{"UniformText", "Uniform"}}},
      {{{"SalaryText", "Salary"}}},
      {{{"PenaltyText", "Penalty"}}},
      {{{"POText", "Off"}}},
      {{{"PDText", "Def"}}},
      {{{"PSText", "Special"}}},
      {{{"CurrentInjury", "Current Inj"}}},
      {{{"OriginalTeamText", "Original Team"}}},
      {{{"ContractText", "Contract"}}},
      {{{"DraftRoundText", "Draft"}, {"DraftSlotText", ""}}},
      {{{"GText", "Games"}}},
      {{{"StartsOffText", "Starts Off"}, {"StartsDefText", "Def"}}},
      {{{"PlaysOffText", "Plays Off"}, {"PlaysDefText", "Def"}}},
  };
  return rows;
}

const std::vector<std::pair<const char*, const char*>>& RatingRows() {
  static const std::vector<std::pair<const char*, const char*>> rows = {
      {"BKRTEXT", "Run Block"},          {"BKPTEXT", "Pass Block"},     {"DFRNTEXT", "Run Def"},
      {"DFPSTEXT", "Pass Def"},          {"DFRHTEXT", "Pass Rush"},     {"RecRateText", "Catch"},
      {"StCoverageText", "ST Coverage"}, {"DURABILITYTEXT", "Durability"}, {"STYLETEXT", "Rushing Style"},
      {"BREAKTEXT", "Breakaway"},        {"SHORTTEXT", "Short Yardage"}, {"KOAVTEXT", "KO Distance"},
      {"KOAJTEXT", "Kick Ret Adj"},
  };
  return rows;
}

// In the order of the stepper index, which must match the order of the lists in Step: index 2 is
// labelled Passing and scales the passing boxes.
constexpr const char* kStepperCaptions[] = {"Rushing", "Receiving", "Passing", "Kick Returns", "Punt Returns", "Defense"};

// A number as the boxes show it: decimal, no leading blank; "" for 0 unless zero shows.
std::string Shown(long v, bool showZero = false) { return v == 0 && !showZero ? std::string() : std::to_string(v); }
// Unlike Shown, this writes a zero as "0", for boxes where an empty field would look like a
// missing value.
std::string Number(long v) { return std::to_string(v); }

// Position groups of the checks (codes compared after trailing blanks are removed).
bool IsLineman(std::string_view p) { return OneOfCodes(p, {"C", "G", "T", "C-G", "C-T", "OL", "G-T"}); }
// Mixed codes belong to one group only: "QB-RB" is checked as a quarterback, "RB-WR" as a running
// back and "TE-WR" as a tight end.
bool IsQuarterback(std::string_view p) { return OneOfCodes(p, {"QB", "QB-RB", "QB-WR"}); }
bool IsRunningBack(std::string_view p) { return OneOfCodes(p, {"RB", "RB-WR"}); }
bool IsTightEnd(std::string_view p) { return OneOfCodes(p, {"TE", "TE-WR", "HB"}); }
bool IsReceiver(std::string_view p) { return p == "WR"; }

// The whole number a value is stored as: halves to the even neighbour.
double RoundedValue(double v) { return Round(v); }

}  // namespace

Control EditorControl(double left, double top, double width, double height, std::string caption) {
  Control c;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Caption = std::move(caption);
  return c;
}

// The comparison is exact, including case and blanks, so callers trim first where trailing blanks
// may occur. An empty text matches only if the list contains "".
bool OneOfCodes(std::string_view code, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Brings the derived defense values in line with the ratings just stored. It has to run after the
// position and the ratings are written, and the base copies are made last so that they take over
// the zeros of a player without a defensive position.
void FinishDefenseRatings(Side& s, int p) {
  PlayerRecord& pr = s.Players[p];
  PlayerExtraRecord& x = s.PlayerExtras[p];
  x.TotalDefense = OverallDefense(x.RunDefense, x.PassDefense, x.PassRush);
  if (pr.DefPosition.Get().empty()) {
    x.RunDefense = 0;
    x.PassDefense = 0;
    x.PassRush = 0;
    x.TotalDefense = 0;
  }
  pr.BaseRunDefense = x.RunDefense;
  pr.BasePassDefense = x.PassDefense;
  pr.BasePassRush = x.PassRush;
  pr.BaseRunBlock = x.RunBlock;
  pr.BasePassBlock = x.PassBlock;
}

// Maps a rating of 1 to 10 onto 1 to 5 in pairs: 1 and 2 give 1, 3 and 4 give 2, up to 9 and 10,
// which give 5. For 7 it is 3.5 + 0.5 = 4. The clamp lifts a rating of 0 to level 1.
int RatingLevel5(double rating) {
  const double level = Int(rating / 2 + 0.5);
  return static_cast<int>(std::clamp(level, 1.0, 5.0));
}

int OverallDefense(int runDefense, int passDefense, int passRush) {
  double q = passDefense;
  // A strong pass rush stands in for weak coverage. With run 4, pass 0 and rush 6 the second part
  // is 2.7 instead of 0, and 3.4 + 2.7 + 0.5 = 6.6 is cut to 6.
  if (q < 0.45 * passRush) q = 0.45 * passRush;
  double v = Int(0.85 * runDefense + q + 0.5);
  // The total is not allowed to fall below the run or the pass rating alone. With run 5 and
  // nothing else, 4.25 + 0.5 is cut to 4 and raised back to 5.
  if (v < runDefense) v = runDefense;
  if (v < passDefense) v = passDefense;
  return static_cast<int>(v);
}

ModifyPlayerForm::ModifyPlayerForm(World& world)
    : w(world), generator_(std::make_unique<Generator>()) {
  generator_->SeedFromClock();
  // Step draws its numbers through this pointer, while generator_ keeps ownership. Because the
  // seed comes from the clock, the same clicks can round differently from one session to the next.
  Random = generator_.get();
  BuildControls();
}

// Lays out the window in columns from the tables above, from left to right: general information,
// ratings with the option and command buttons below them, statistics, projection steppers. Boxes
// is filled here, and the other methods reach the boxes by name, so this must run before any of
// them.
void ModifyPlayerForm::BuildControls() {
  constexpr double kRow = 330;
  constexpr double kBoxHeight = 285;
  constexpr double kFirstRow = 420;
  Captions.push_back(EditorControl(120, 120, 3000, 260, "General Information"));
  Captions.back().FontBold = true;
  for (std::size_t r = 0; r < GeneralRows().size(); ++r) {
    // Rows are counted from 0, so the height row, number 5, lies at 420 + 5 * 330 = 2070.
    const double top = kFirstRow + static_cast<double>(r) * kRow;
    const auto& row = GeneralRows()[r].Boxes;
    if (row.size() == 1) {
      Boxes.push_back({row[0].first, EditorControl(120, top + 30, 1250, kBoxHeight, row[0].second), EditorControl(1400, top, 1950, kBoxHeight)});
      continue;
    }
    // Two boxes: the second with its own short label (Def) or none (feet and inches).
    const bool secondLabelled = row[1].second[0] != '\0';
    Boxes.push_back({row[0].first, EditorControl(120, top + 30, 1250, kBoxHeight, row[0].second), EditorControl(1400, top, 700, kBoxHeight)});
    EditBox second{row[1].first, EditorControl(2150, top + 30, 450, kBoxHeight, row[1].second),
                   EditorControl(secondLabelled ? 2650 : 2150, top, 700, kBoxHeight)};
    second.Label.Visible = secondLabelled;
    Boxes.push_back(second);
  }
  Captions.push_back(EditorControl(3550, 120, 2000, 260, "Ratings"));
  Captions.back().FontBold = true;
  for (std::size_t r = 0; r < RatingRows().size(); ++r) {
    const double top = kFirstRow + static_cast<double>(r) * kRow;
    Boxes.push_back({RatingRows()[r].first, EditorControl(3550, top + 30, 1300, kBoxHeight, RatingRows()[r].second),
                     EditorControl(4900, top, 700, kBoxHeight)});
  }
  // The frame hangs below the last rating, so it moves down by itself when a rating is added. With
  // 13 ratings its top is 420 + 13 * 330 + 120 = 4830.
  const double frameTop = kFirstRow + static_cast<double>(RatingRows().size()) * kRow + 120;
  Frame1 = EditorControl(3550, frameTop, 2050, 900, "Stat Type");
  Option1 = EditorControl(3700, frameTop + 270, 1800, 270, "Real Life");
  Option2 = EditorControl(3700, frameTop + 570, 1800, 270, "Replay Season");
  Command2 = EditorControl(3550, frameTop + 1150, 950, 420, "Save");
  Command1 = EditorControl(4650, frameTop + 1150, 950, 420, "Cancel");
  ProjectionToolCommand = EditorControl(3550, frameTop + 1700, 2050, 420, "&L Projection Tool");

  constexpr double kStatsLeft = 5750;
  constexpr double kBoxesLeft = 6650;
  constexpr double kBoxesRight = 10490;
  constexpr double kSection = 810;
  const auto& sections = StatSections();
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const double top = 120 + static_cast<double>(s) * kSection;
    Captions.push_back(EditorControl(kStatsLeft, top + 260, 1050, kBoxHeight, sections[s].Caption));
    Captions.back().FontBold = true;
    // The boxes share a width of 3840. Nine passing boxes get about 427 each, while six rushing
    // boxes would get 640 and are held to 560.
    const double step = std::min(560.0, (kBoxesRight - kBoxesLeft) / static_cast<double>(sections[s].Boxes.size()));
    for (std::size_t b = 0; b < sections[s].Boxes.size(); ++b) {
      const double left = kBoxesLeft + static_cast<double>(b) * step;
      // The column headings in a smaller face, so that "Yards" fits over the narrowest boxes.
      Control heading = EditorControl(left, top, step - 10, 250, sections[s].Boxes[b].Header);
      heading.FontSize = 7;
      Boxes.push_back({sections[s].Boxes[b].Name, heading, EditorControl(left, top + 250, step - 30, kBoxHeight)});
    }
  }

  ProjectionFrame = EditorControl(11025, 180, 2310, 2760, "Projection Tools");
  for (int i = 0; i < kSteppers; ++i) {
    const double top = 520 + i * 380;
    const auto k = static_cast<std::size_t>(i);
    Label37[k] = EditorControl(11145, top + 40, 1150, 285, kStepperCaptions[k]);
    SubtractCommand[k] = EditorControl(12345, top, 420, 330, "-");
    AddCommand[k] = EditorControl(12815, top, 420, 330, "+");
  }
}

// A plain search through the boxes by exact name.
EditBox& ModifyPlayerForm::Item(std::string_view name) {
  for (EditBox& b : Boxes)
    if (b.Name == name) return b;
  // An unknown name is a mistake in the program, not in the input, so it throws rather than
  // returning some other box.
  throw std::logic_error("Modify Player has no box " + std::string(name));
}

void ModifyPlayerForm::Form_Load() {
  // Takes the button out of sight by moving it far off the window; its click handler stays usable.
  // Form_Activate shows the projection frame without it.
  ProjectionToolCommand.Left = -9999;
  ProjectionToolCommand.Top = -9999;
}

void ModifyPlayerForm::Form_Activate() {
  Visible = true;
  ProjectionFrame.Visible = true;
  Item("StCoverageText").Label.Visible = true;
  Item("StCoverageText").Box.Visible = true;
}

// Fills the boxes from the records and changes no player record. It overwrites what was typed, so
// edits that were not saved are lost when the statistics type is switched.
void ModifyPlayerForm::LoadStats() {
  ModifyPlayerLoaded = "Y";
  // Write reads this mode, not ModifyStatType, to choose the line it stores into, so a save goes
  // to the line loaded last.
  w.scratch.StatLineMode = ModifyStatType;
  const int line = ModifyStatType == 2 ? 2 : 1;
  // The player comes from SelectedPlayer here, while the save uses scratch.PlayerIndex. Both must
  // name the same player before the window is used to change one. The clamp turns a selection of 0
  // into slot 1.
  const int p = std::clamp(w.windows.SelectedPlayer, 1, kPlayersPerTeam);
  const Side& s = w.sides[w.scratch.LoopSide];
  const PlayerRecord& pr = s.Players[p];
  const PlayerUsageRecord& u = s.PlayerUsage[p];
  const PlayerExtraRecord& x = s.PlayerExtras[p];
  const PlayerRatingsRecord& r = s.PlayerRatings[p];
  const StatLine& st = s.StatLines[line][p];

  Text("FTEXT") = pr.FullName.GetRightTrimmed();
  Text("STEXT") = pr.ShortName.GetRightTrimmed();
  Text("NicknameText") = Trim(s.PlayerNicknames[p]);
  Text("CollegeText") = u.College.Get();
  Text("AGEText") = Number(pr.Age);
  Text("HeightFtText") = Number(u.HeightFeet);
  Text("HeightInText") = Number(u.HeightInches);
  Text("WeightText") = Number(u.Weight);
  Text("UniformText") = Number(pr.UniformNumber);
  const int salaryDisplay = w.league.LeagueRules.SalaryValueDisplay;
  // The league's rule decides which of two fields the one salary box shows, and Write makes the
  // same choice when storing. With a value other than 0 or 1 the box keeps its former text.
  if (salaryDisplay == 0) Text("SalaryText") = Number(pr.Salary);
  if (salaryDisplay == 1) Text("SalaryText") = Number(u.PlayerValue);
  const char penalty = pr.PenaltyRating.At(0);
  // A zero byte from a field that was not filled is shown as a blank. Write trims it to an empty
  // text, which it accepts as a rating.
  Text("PenaltyText") = std::string(1, penalty == '\0' ? ' ' : penalty);
  Text("POText") = pr.OffPosition.GetRightTrimmed();
  Text("PDText") = pr.DefPosition.GetRightTrimmed();
  Text("PSText") = pr.StPosition.GetRightTrimmed();
  Text("CurrentInjury") = Number(pr.InjuryGames);
  Text("OriginalTeamText") = x.OriginalTeam.Get();
  Text("ContractText") = x.Contract.Get();
  Text("DraftRoundText") = Number(u.DraftRound);
  Text("DraftSlotText") = Number(u.DraftPick);
  Text("GText") = Shown(st.Games);

  // The branches below fill these boxes only under conditions, so they are emptied first;
  // otherwise figures of the previously loaded player or line could remain.
  for (const char* box : {"StartsOffText", "StartsDefText", "PlaysOffText", "PlaysDefText"}) Text(box).clear();
  if (line == 1) {
    if (pr.RealGamesStarted != 0) {
      // Real-life starts are one number for both sides of the ball. It appears in the box of each
      // side where the player has a position, which is why the position boxes must be filled
      // before this point.
      if (!Text("POText").empty()) Text("StartsOffText") = Number(pr.RealGamesStarted);
      if (!Text("PDText").empty()) Text("StartsDefText") = Number(pr.RealGamesStarted);
    }
    if (u.RealOffensivePlays > 0) Text("PlaysOffText") = Number(u.RealOffensivePlays);
    if (u.RealDefensivePlays > 0) Text("PlaysDefText") = Number(u.RealDefensivePlays);
  } else {
    Text("StartsOffText") = Shown(r.OffensiveStarts[2]);
    Text("StartsDefText") = Shown(r.DefensiveStarts[2]);
    if (r.OffensiveSnaps[2] > 0) Text("PlaysOffText") = Number(r.OffensiveSnaps[2]);
    if (r.DefensiveSnaps[2] > 0) Text("PlaysDefText") = Number(r.DefensiveSnaps[2]);
  }

  Text("BKRTEXT") = Number(x.RunBlock);
  Text("BKPTEXT") = Number(x.PassBlock);
  Text("DFRNTEXT") = Number(x.RunDefense);
  Text("DFPSTEXT") = Number(x.PassDefense);
  Text("DFRHTEXT") = Number(x.PassRush);
  Text("RecRateText") = Number(x.Receiving);
  Text("StCoverageText") = Number(u.SpecialTeamsLevel);
  // The box joins two fields: durability 6 with the plus class reads "6+". Write takes the text
  // apart again into the number and the sign at its end.
  std::string durability = Number(r.Durability);
  if (r.UsageClass == kDurabilityPlus) durability += "+";
  if (r.UsageClass == kDurabilityMinus) durability += "-";
  Text("DURABILITYTEXT") = durability;
  const char style = pr.RushingStyle.At(0);
  Text("STYLETEXT") = style == '\0' ? std::string() : std::string(1, style);
  Text("BREAKTEXT") = Number(r.Breakaway);
  Text("SHORTTEXT") = Number(r.ShortYardage);
  // CheckBoxes refuses a distance under 40, so a lower stored value is shown as 40. A player whose
  // record holds 0 can then be saved without touching this box, and gets 40.
  Text("KOAVTEXT") = pr.KickoffDistance < 40 ? std::string("40") : Number(pr.KickoffDistance);
  Text("KOAJTEXT") = Number(pr.KickReturnAdjustment);

  for (const StatSection& section : StatSections())
    for (const StatBox& b : section.Boxes) {
      // The member pointer picks the field out of the chosen line; both field widths are widened
      // to long so that one conversion to text serves them.
      const long v = b.Byte != nullptr ? static_cast<long>((st.*b.Byte).Get()) : static_cast<long>((st.*b.Word).Get());
      Text(b.Name) = Shown(v, b.ShowZero);
    }
}

void ModifyPlayerForm::Option1_Click() {
  Option1Value = true;
  ModifyStatType = 1;
  LoadStats();
}

void ModifyPlayerForm::Option2_Click() {
  Option1Value = false;
  ModifyStatType = 2;
  LoadStats();
}

void ModifyPlayerForm::ProjectionToolCommand_Click() {
  Width *= 1.35;
  ProjectionFrame.Visible = true;
}

void ModifyPlayerForm::PrepareNewPlayer() {
  Option1Value = true;
  // A new player's statistics go into the real-life line, whatever type was loaded before.
  w.scratch.StatLineMode = 1;
  Caption = kCreatePlayerCaption;
  // The biography boxes the window held before are kept for the next new player.
  static constexpr std::string_view kKept[] = {"NicknameText", "CollegeText",    "ContractText", "PenaltyText",
                                               "OriginalTeamText", "StCoverageText", "RecRateText"};
  for (EditBox& b : Boxes)
    if (std::find(std::begin(kKept), std::end(kKept), b.Name) == std::end(kKept)) b.Box.Caption.clear();
  // The starting values for kickoff distance, rushing style, breakaway and short yardage lie
  // within the ranges CheckBoxes demands, so the user has to enter only names and a position
  // before the first save is accepted.
  Text("DURABILITYTEXT") = "5";
  Text("KOAJTEXT") = "0";
  Text("KOAVTEXT") = "55";
  Text("STYLETEXT") = "O";
  Text("BREAKTEXT") = "1";
  Text("SHORTTEXT") = "1";
  Text("AGEText") = "0";
  Text("SalaryText") = "100";
}

// ---- the checks ------------------------------------------------------------------------------

std::string ModifyPlayerForm::CheckBoxes() {
  // All checks run to the end and each failure replaces the message before it, so the last one
  // that fails is reported. With a wrong coverage rating and no full name, the user reads about
  // the name first. An empty result means that the boxes can be saved.
  std::string message;
  auto fail = [&message](const char* m) { message = m; };
  auto zeroIfNegative = [this](const char* box) {
    // Some checks correct a box instead of refusing it. These corrections stay in the window even
    // if another check fails.
    if (Value(box) < 0) Text(box) = "0";
  };
  const double coverage = Value("StCoverageText");
  if (coverage < 0 || coverage > 3) fail("Invalid ST Coverage Rating");
  const double attempts = Value("PAATTEXT");
  const double completions = Value("PACMTEXT");
  if (completions > attempts) fail("Invalid passing stats");
  // Passes that were not completed set the limit for interceptions: with 30 attempts and 20
  // completions, 10 are accepted and 11 are not.
  if (Value("PAINTEXT") > attempts - completions) fail("Invalid passing stats");
  if (Value("PATDTEXT") > completions) fail("Invalid passing stats");
  const double shortYardage = Value("SHORTTEXT");
  if (shortYardage < 1 || shortYardage > 10) fail("Short yardage rating must be 1-10");
  const double breakaway = Value("BREAKTEXT");
  if (breakaway < 1 || breakaway > 10) fail("Breakaway rating must be 1-10");
  // The text is compared as typed, so a small letter or an added blank is refused.
  if (!OneOfCodes(Text("STYLETEXT"), {"I", "O", "B", "Q"})) fail("Rushing style must be B,O,I, or Q");
  const double kickoff = Value("KOAVTEXT");
  if (kickoff < 40 || kickoff > 75) fail("Kickoff distance must be 40-75");

  // The trimmed offensive position decides the limits of both block ratings and is checked itself
  // further down.
  const std::string offense = RTrim(Text("POText"));
  zeroIfNegative("BKRTEXT");
  const double runBlock = Value("BKRTEXT");
  if (IsLineman(offense)) {
    if (runBlock > 11) fail("Lineman must have a run block rating from 0-11");
  } else if (IsQuarterback(offense)) {
    if (runBlock > 2) fail("QB's must have a run block rating from 0-2");
  } else if (IsRunningBack(offense)) {
    if (runBlock > 7) fail("Running Backs must have a run block rating from 0-7");
  } else if (IsTightEnd(offense)) {
    // Tight ends are the one group whose run block rating also has a lower limit of 1; for the
    // others 0 is enough, and negative entries have already become 0.
    if (runBlock < 1 || runBlock > 7) fail("Tight Ends must have run block ratings from 1-7");
  } else if (IsReceiver(offense)) {
    if (runBlock > 1) fail("Receivers must have run block ratings from 0-1");
  } else {
    // A player outside the groups, such as one without an offensive position, cannot have a run
    // block rating; the entry is set to 0 without a message.
    Text("BKRTEXT") = "0";
  }
  for (const char* box : {"DFRNTEXT", "DFPSTEXT", "DFRHTEXT"}) zeroIfNegative(box);
  // Down linemen have no pass defense rating, so an entry is dropped silently. Write applies the
  // same rule to the stored position.
  if (OneOfCodes(RTrim(Text("PDText")), {"DE", "DL", "DT"})) Text("DFPSTEXT") = "0";
  zeroIfNegative("BKPTEXT");
  const double passBlock = Value("BKPTEXT");
  if (IsLineman(offense)) {
    if (passBlock > 11) fail("Lineman must have a pass block rating from 0-11");
  } else if (IsRunningBack(offense)) {
    if (passBlock > 5) fail("Running Backs must have a pass block rating from 1-5");
  } else if (IsTightEnd(offense)) {
    if (passBlock > 7) fail("Tight Ends must have a pass block rating from 1-7");
  } else {
    // Quarterbacks and receivers have no branch here, unlike in the run block check, so their pass
    // block rating also becomes 0.
    Text("BKPTEXT") = "0";
  }
  zeroIfNegative("RecRateText");

  // The empty code in each of the three position lists lets a player go without that position; the
  // joined test below makes sure that not all three are blank.
  if (!OneOfCodes(RTrim(Text("PSText")), {"", "ALL", "RET", "K", "P", "K-P", "PR", "KR"})) fail("Invalid Special Teams Position");
  if (!OneOfCodes(RTrim(Text("PDText")), {"", "DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "CB", "S", "LB-S"}))
    fail("Invalid Defensive Position");
  if (!OneOfCodes(offense, {"", "HB", "QB", "RB", "TE", "RB-WR", "WR", "TE-WR", "QB-WR", "QB-RB", "C", "G", "T", "C-G", "C-T",
                       "OL", "G-T"}))
    fail("Invalid Offensive Position");
  if (RTrim(Text("POText") + Text("PDText") + Text("PSText")).empty()) fail("Every Player Must Have At Least One Position");
  if (RTrim(Text("STEXT")).empty()) fail("A Short Name Must Be Entered");
  // An empty salary is no error: it is filled with 100, the same figure a new player starts with.
  if (RTrim(Text("SalaryText")).empty()) Text("SalaryText") = "100";
  if (RTrim(Text("FTEXT")).empty()) fail("A Full Name Must Be Entered");
  return message;
}

// ---- the save --------------------------------------------------------------------------------

void ModifyPlayerForm::Command2_Click() {
  // The boxes are checked before anything is written, so after a failure the records are unchanged
  // and the window stays open for correction.
  LastMessage = CheckBoxes();
  if (!LastMessage.empty()) {
    w.services.Prompt->Tell(LastMessage, kDataEntryTitle, MsgIcon::Critical);
    return;
  }
  Side& s = w.sides[w.scratch.LoopSide];
  if (w.game.CallingContext == "ADDPLAYER") {
    const int team = s.SideTeamNumber;
    // Looks for the first slot that does not carry the club's number. The loop also stops at the
    // last slot without having tested it, which is why the slot is tested once more before it is
    // used.
    int slot = 1;
    while (slot < kPlayersPerTeam && s.Players[slot].PlayerTeam == team) ++slot;
    // The roster window opens create mode only with a free slot; a full side is left alone.
    if (s.Players[slot].PlayerTeam == team) return;
    // Write below takes its slot from here, so the new player lands in the slot just found.
    w.scratch.PlayerIndex = slot;
    PlayerUsageRecord& u = s.PlayerUsage[slot];
    // The slot may still hold the marks of a former player. Usage, kicking roles and formation
    // slots have no box in this window, so Write would leave them and the new player would inherit
    // them.
    u.UsageListMarker = 0;
    for (U8& b : u.OffensiveUsage) b = 0;
    for (U8& b : u.DefensiveUsage) b = 0;
    PlayerRecord& pr = s.Players[slot];
    // Write stores an age only from 0 to 99; without this an entry outside that range would leave
    // the former player's age in the slot.
    pr.Age = 0;
    pr.PlayerOption1 = 3;
    pr.PlayerOption2 = 3;
    pr.PlayerOption3 = 3;
    pr.InjuryStatus = 0;
    // From here on the slot counts as taken by the club.
    pr.PlayerTeam = team;
    pr.CanHold = 0;
    pr.CanLongSnap = 0;
    pr.IsKickoffKicker = 0;
    pr.KickReturnerSlot = 0;
    pr.IsPuntReturner1 = 0;
    pr.IsPunter = 0;
    pr.IsFieldGoalKicker = 0;
    PlayerExtraRecord& x = s.PlayerExtras[slot];
    for (U8& b : x.OffenseSlots) b = 0;
    for (U8& b : x.DefenseSlots) b = 0;
    x.Formation13Slot = 0;
    x.Formation16Slot = 0;
  }
  Write(std::clamp(w.scratch.PlayerIndex, 1, kPlayersPerTeam));
  ModifyPlayerLoaded = "N";
  Visible = false;
}

// Stores the boxes into the player's records. It relies on CheckBoxes having passed and adds
// limits of its own; a few values are derived from others, so the order of the steps matters.
void ModifyPlayerForm::Write(int p) {
  Side& s = w.sides[w.scratch.LoopSide];
  PlayerRecord& pr = s.Players[p];
  PlayerUsageRecord& u = s.PlayerUsage[p];
  PlayerExtraRecord& x = s.PlayerExtras[p];
  PlayerRatingsRecord& r = s.PlayerRatings[p];
  const int line = w.scratch.StatLineMode == 2 ? 2 : 1;
  StatLine& st = s.StatLines[line][p];
  auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };

  pr.FullName = Text("FTEXT");
  pr.ShortName = Text("STEXT");
  s.PlayerNicknames[p] = Left(Trim(Text("NicknameText")), 20);
  u.College = Trim(Text("CollegeText"));
  x.Contract = Trim(Text("ContractText"));
  x.OriginalTeam = Trim(Text("OriginalTeamText"));
  u.SpecialTeamsLevel = RoundedValue(Value("StCoverageText"));
  // A value out of range is passed over without a message and the record keeps its old one. The
  // draft, age, starts and plays fields below follow the same pattern.
  if (within(Value("RecRateText"), 0, 13)) x.Receiving = RoundedValue(Value("RecRateText"));

  if (within(Value("DraftRoundText"), 0, 99)) u.DraftRound = RoundedValue(Value("DraftRoundText"));
  if (within(Value("DraftSlotText"), 0, 99)) u.DraftPick = RoundedValue(Value("DraftSlotText"));
  u.HeightFeet = RoundedValue(Value("HeightFtText"));
  u.HeightInches = RoundedValue(Value("HeightInText"));
  u.Weight = RoundedValue(Value("WeightText"));
  pr.UniformNumber = RoundedValue(Value("UniformText"));

  // Copies the short name as the record now holds it, so it must follow the assignment of
  // ShortName.
  s.PlayerDisplayName[p] = pr.ShortName.Raw();

  const std::string penalty = Trim(Text("PenaltyText"));
  if (OneOfCodes(penalty, {"+", "-", ""}))
    pr.PenaltyRating = penalty;
  else
    w.services.Prompt->Tell("Invalid Penalty Rating. Must be +, - or blank", "Invalid Rating!");

  const double salary = Value("SalaryText");
  const int salaryDisplay = w.league.LeagueRules.SalaryValueDisplay;
  // Unlike the fields that keep their old value, a salary outside the range is stored as 0. The
  // two fields have different upper limits, 32000 and 999999999.
  if (salaryDisplay == 0) pr.Salary = within(salary, 0, 32000) ? RoundedValue(salary) : 0.0;
  if (salaryDisplay == 1) u.PlayerValue = within(salary, 0, 999999999) ? RoundedValue(salary) : 0.0;

  if (within(Value("AGEText"), 0, 99)) pr.Age = RoundedValue(Value("AGEText"));
  pr.OffPosition = Text("POText");
  pr.DefPosition = Text("PDText");
  pr.StPosition = Text("PSText");
  pr.RushingStyle = Text("STYLETEXT");

  r.Breakaway = RoundedValue(Value("BREAKTEXT"));
  // The five-step copy is derived from the rating just stored and has to be renewed with it. The
  // same holds for short yardage and durability.
  pr.BreakawayScale5 = RatingLevel5(r.Breakaway);
  r.ShortYardage = RoundedValue(Value("SHORTTEXT"));
  pr.ShortYardageScale5 = RatingLevel5(r.ShortYardage);

  // The trimmed text goes back into the box, so that a trailing blank cannot hide the sign that is
  // read from the last character.
  Text("DURABILITYTEXT") = Trim(Text("DURABILITYTEXT"));
  const std::string& durability = Text("DURABILITYTEXT");
  r.Durability = RoundedValue(Val(durability));
  pr.DurabilityScale5 = RatingLevel5(r.Durability);
  // Taking the last character of an empty text is undefined, so an empty box counts as having no
  // sign. "7+" gives durability 7 with the plus class, and plain "7" gives 7 with none.
  const char last = durability.empty() ? ' ' : durability.back();
  r.UsageClass = last == '+' ? kDurabilityPlus : (last == '-' ? kDurabilityMinus : kDurabilityNone);

  x.RunBlock = RoundedValue(Value("BKRTEXT"));
  x.PassBlock = RoundedValue(Value("BKPTEXT"));
  x.RunDefense = RoundedValue(Value("DFRNTEXT"));
  x.PassDefense = RoundedValue(Value("DFPSTEXT"));
  const std::string defense = pr.DefPosition.Get();
  if (OneOfCodes(defense, {"DE", "DT", "DL"})) x.PassDefense = 0;
  // Linebackers are held to a pass defense of 3, so an entry of 5 is stored as 3. Mixed codes such
  // as "DE-LB" and "LB-S" are in neither list and keep the entry.
  if (OneOfCodes(defense, {"LB", "OLB", "ILB"}) && x.PassDefense > 3) x.PassDefense = 3;
  x.PassRush = RoundedValue(Value("DFRHTEXT"));

  pr.KickoffDistance = RoundedValue(Value("KOAVTEXT"));
  pr.KickReturnAdjustment = RoundedValue(Value("KOAJTEXT"));
  st.Games = RoundedValue(Value("GText"));
  if (Value("CurrentInjury") >= 0) pr.InjuryGames = RoundedValue(Value("CurrentInjury"));

  const double startsOff = Value("StartsOffText");
  const double startsDef = Value("StartsDefText");
  const double playsOff = Value("PlaysOffText");
  const double playsDef = Value("PlaysDefText");
  if (line == 1) {
    // The two boxes go back into one field, and the larger valid entry wins: 12 and 4 give 12. An
    // entry over 99 is ignored, and with no valid entry the result is 0.
    double starts = 0;
    if (within(startsOff, 0, 99)) starts = std::max(starts, startsOff);
    if (within(startsDef, 0, 99)) starts = std::max(starts, startsDef);
    pr.RealGamesStarted = RoundedValue(starts);
    if (within(playsOff, 0, 1999)) u.RealOffensivePlays = RoundedValue(playsOff);
    if (within(playsDef, 0, 1999)) u.RealDefensivePlays = RoundedValue(playsDef);
  } else {
    // The replay season keeps starts and plays apart for each side of the ball, so nothing has to
    // be merged here.
    if (within(startsOff, 0, 99)) r.OffensiveStarts[2] = RoundedValue(startsOff);
    if (within(startsDef, 0, 99)) r.DefensiveStarts[2] = RoundedValue(startsDef);
    if (within(playsOff, 0, 1999)) r.OffensiveSnaps[2] = RoundedValue(playsOff);
    if (within(playsDef, 0, 1999)) r.DefensiveSnaps[2] = RoundedValue(playsDef);
  }
  // An injured player without a report letter gets "q"; a letter that is already there is kept.
  if (pr.InjuryGames != 0 && r.InjuryReportLetter.IsBlank()) r.InjuryReportLetter = "q";

  for (const StatSection& section : StatSections())
    for (const StatBox& b : section.Boxes) {
      // Each value is rounded before it goes into its byte or 16-bit field.
      const double v = RoundedValue(Value(b.Name));
      if (b.Byte != nullptr)
        st.*b.Byte = v;
      else
        st.*b.Word = v;
    }

  // Needs the defensive position and the run, pass and rush ratings from above, including the
  // limits just applied to pass defense.
  FinishDefenseRatings(s, p);

  const std::string full = pr.FullName.Get();
  // The full name is expected as last name, comma, first name. Without a comma the whole text
  // becomes the last name and the first name is empty.
  const std::size_t comma = full.find(',');
  std::string lastName = comma == std::string::npos ? full : full.substr(0, comma);
  std::string firstName = comma == std::string::npos ? std::string() : full.substr(comma + 1);
  // Further commas are removed and the parts join up: "Last,First,Jr" gives the first name
  // "FirstJr". A blank after the first comma is kept.
  firstName.erase(std::remove(firstName.begin(), firstName.end(), ','), firstName.end());
  s.PlayerLastName[p] = lastName;
  s.PlayerFirstName[p] = firstName;
}

// ---- cancel ----------------------------------------------------------------------------------

bool ModifyPlayerForm::QueryUnload() {
  // The question comes whether or not anything was changed. Any answer but Yes returns false and
  // leaves the window open; Yes hides it and writes nothing to the player's records.
  w.scratch.MsgAnswer = w.services.Prompt->Ask(kExitWithoutSaving, kExitWithoutSaving, MsgButtons::YesNo, MsgIcon::None);
  if (w.scratch.MsgAnswer != MsgYes) return false;
  ModifyPlayerLoaded = "N";
  Visible = false;
  return true;
}

// The result can be ignored, since QueryUnload hides the window itself.
void ModifyPlayerForm::Command1_Click() { QueryUnload(); }

// ---- projection steppers ---------------------------------------------------------------------

void ModifyPlayerForm::AddCommand_Click(int index) { Step(index, 1.1); }
// One click takes off a tenth of the category, as the plus button adds a tenth.
void ModifyPlayerForm::SubtractCommand_Click(int index) { Step(index, 0.9); }

void ModifyPlayerForm::Step(int index, double factor) {
  auto touches = [this] {
    // The added 1 keeps the division below from failing for a player without any touches.
    return Value("RNATTEXT") + Value("PASKTEXT") + Value("CANOTEXT") + Value("PRNOTEXT") + Value("KRNOTEXT") + 1;
  };
  // Fumbles per touch are taken before the boxes change, so that the same rate can be applied to
  // the new number of touches at the end.
  const double ratio = Value("FMNOTEXT") / touches();
  static const std::vector<std::vector<const char*>> kScaled = {
      {"RNATTEXT", "RNYDTEXT", "RNTDTEXT"},
      {"CANOTEXT", "CAYDTEXT", "CATDTEXT", "CADROPTEXT", "CARACTEXT"},
      {"PAATTEXT", "PACMTEXT", "PATDTEXT", "PAINTEXT", "PAYDTEXT", "PASKTEXT"},
      {"KRNOTEXT", "KRYDTEXT", "KRTDTEXT"},
      {"PRNOTEXT", "PRYDTEXT", "PRTDTEXT", "PRFCTEXT"},
      {nullptr, "TKTEXT", "SKTEXT", "SKYDSTEXT", "INNOTEXT", "INYDTEXT", "INTDTEXT", "DEFLECTTEXT", "HURRYTEXT", "STUFTEXT",
       "STUFYDSTEXT"},
  };
  // An index outside the steppers leaves the boxes unchanged; the test must come before the list
  // is looked up.
  if (index < 0 || index >= kSteppers) return;
  const auto& boxes = kScaled[static_cast<std::size_t>(index)];
  // The first box of each list is the category's count, rounded to the nearest number.
  if (boxes[0] != nullptr) Text(boxes[0]) = Number(static_cast<long>(Int(factor * Value(boxes[0]) + 0.5)));
  // The remaining boxes are rounded by chance. At 0.9 a value of 5 becomes 4.5, and a draw of 0.3
  // gives 4 while 0.6 gives 5, so small numbers can move too. The count in the first box is
  // rounded plainly: 10 goes to 11 or 9, but 4 stays 4 in both directions. The defense list has no
  // count, so all of its boxes are drawn.
  for (std::size_t k = 1; k < boxes.size(); ++k)
    Text(boxes[k]) = Number(static_cast<long>(Int(factor * Value(boxes[k]) + Random->Uniform())));
  // touches() reads the boxes again and now sees the scaled numbers. With 4 fumbles on 200 rushes
  // and no other touches, the rate is 4 / 201; after the plus button 220 rushes give about 4.4,
  // which becomes 4 with a draw of 0.3 and 5 with 0.7.
  Text("FMNOTEXT") = Number(static_cast<long>(Int(ratio * touches() + Random->Uniform())));
}

}  // namespace tf
