/*
 * Edits a team's name, coach, year, kind, home park, real record, colours and font. DisplayTeam
 * repairs values out of range, then copies the records to the controls; SaveDisplayedTeam copies
 * the controls back, and SaveTeam writes the team. The header record belongs to the current side,
 * while the misc and game plan records are found by scratch.TeamNumber, so both must mean the same
 * team. Some controls, such as the kind buttons and the caliber list, change the record as soon as
 * they are clicked, and the others wait for SaveDisplayedTeam. A team has to be saved before
 * another is loaded over it.
 */
#include "teamadmin/TeamInformation.h"

#include <cmath>

#include "data/TeamLoadSteps.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/Sort.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

namespace {

constexpr long kBlankColor = 0xFFFFFF;
constexpr const char* kNotApplicable = "Not Applicable";
// Two different year ranges apply. SaveYear ignores a typed year outside 1919 to 2030, while
// DisplayTeam replaces a stored year outside 1920 to 2099 by 2006.
constexpr int kLowestYearKept = 1919, kHighestYearKept = 2030;
constexpr int kLowestYearShown = 1920, kHighestYearShown = 2099, kYearShownInstead = 2006;

TextBoxControl Box(double left, double top, double width, int maxLength) {
  TextBoxControl box;
  box.Left = left;
  box.Top = top;
  box.Width = width;
  // All boxes have one height; the maximum length is chosen by the caller to suit the record's
  // field, for example 3 for an abbreviation.
  box.Height = 315;
  box.FontSize = 9;
  box.BackColor = kWhite;
  box.MaxLength = maxLength;
  return box;
}

ListControl InfoList(double left, double top, double width, std::vector<std::string> items) {
  ListControl list = WhiteList(left, top, width, 315);
  list.Items = std::move(items);
  return list;
}

// A horizontal scroll bar from min to max, showing value.
ScrollBarControl Bar(double left, double top, int min, int max, int value) {
  ScrollBarControl bar;
  bar.Left = left;
  bar.Top = top;
  bar.Width = 5520;
  bar.Height = 255;
  bar.Min = min;
  bar.Max = max;
  bar.Value = value;
  return bar;
}

// A record's number as a box shows it: no leading blank.
std::string Shown(long value) { return std::to_string(value); }

// The number typed in a real-life record box: its absolute value, rounded (empty = 0).
double Typed(const std::string& text) { return std::fabs(Val(text)); }

bool IsInvalidAbbreviationCharacter(char c) {
  for (char bad : {'/', '\\', '*', '!', '@', '?', '#', '='})
    if (c == bad) return true;
  return false;
}

}  // namespace

TeamInformationForm::TeamInformationForm(World& w) : w_(w) {
  constexpr double left = 240, box = 1920, right = 6360, rightBox = 8160, row = 420;
  TeamLabel = {.Left = 240, .Top = 120, .Width = 11520, .Height = 600, .FontSize = 18, .FontBold = true,
               .Alignment = TextAlign::Center};
  Captions.push_back(WhiteCaption("Team", left, 900, 1600));
  TeamList = InfoList(box, 870, 3840, {});
  CITY = Box(box, 1320, 2700, 15);
  NICKNAME = Box(box, 1320 + row, 2700, 15);
  ABBREVIATION = Box(box, 1320 + 2 * row, 700, 3);
  // The three boxes stand 780 apart from 3420, at 3420, 4200 and 4980, each 700 wide.
  for (int i = 1; i <= 3; ++i) {
    AkaText[i] = Box(box + 1500 + (i - 1) * 780, 1320 + 2 * row, 700, 3);
    AkaText[i].ToolTip = " Also Known As ";
  }
  YEARTEXT = Box(box, 1320 + 3 * row, 900, 4);
  Captions.push_back(WhiteCaption("City", left, 1350, 1600));
  Captions.push_back(WhiteCaption("Nickname", left, 1350 + row, 1600));
  Captions.push_back(WhiteCaption("Abbreviation", left, 1350 + 2 * row, 1600));
  Captions.push_back(WhiteCaption("Also", box + 840, 1350 + 2 * row, 600));
  Captions.push_back(WhiteCaption("Year", left, 1350 + 3 * row, 1600));
  Option1 = WhiteCheck("Pro", box, 3060, 900);
  Option2 = WhiteCheck("Draft", box + 1000, 3060, 1000);
  Option3 = WhiteCheck("College", box + 2100, 3060, 1200);
  Captions.push_back(WhiteCaption("Team Kind", left, 3060, 1600));
  TeamCaliberLabel = WhiteCaption("League Caliber (Pro Only)", left, 3480, 1600, 500);
  TeamCaliberLabel.FontSize = 8;
  // The line number is the value stored in the record: 0 for "Standard Pro", 1 for the lower
  // level. The time zone and anthem lists work the same way, so reordering or inserting items
  // would change the meaning of saved teams.
  TeamCaliberList = InfoList(box, 3480, 3840, {"Standard Pro", "Lower Level (A,AAFC,W,U)"});
  PENALTYLABEL = WhiteCaption("", left, 4080, 3600);
  PENALTYLABEL.ToolTip = " Team Penalty Frequency(3=average)";
  // The bar's limits match the repairs in DisplayTeam: penalties run from 1 to 5 with 3 as the
  // default, schedule strength from 1 to 10 with 5.
  PENALTYSCROLL = Bar(left, 4380, 1, 5, 3);
  SKEDLABEL = WhiteCaption("", left, 4740, 3600);
  SKEDLABEL.ToolTip = " Streght Of SChedule ";
  SKEDSCROLL = Bar(left, 5040, 1, 10, 5);
  Captions.push_back(WhiteCaption("Home Park", left, 5490, 1600));
  PARKLIST = InfoList(box, 5460, 3840, {});
  Captions.push_back(WhiteCaption("Time Zone", left, 5910, 1600));
  TimeZoneList = InfoList(box, 5880, 2200, {"Eastern", "Central", "Mountain", "Pacific"});
  Captions.push_back(WhiteCaption("Anthem", left, 6330, 1600));
  AnthemList = InfoList(box, 6300, 2200, {"United States", "Canada"});
  TeamFontCommand = CommandButton("Team Font", left, 6900, 1600);
  UseTeamFontForPlayerIconsCheck = WhiteCheck("Use Team Font For Player Icons", box, 6945, 3840);

  const char* contactCaptions[] = {"Coach", "Address", "City", "State", "Zip", "Phone", "Email", "Instant Message"};
  TextBoxControl* contacts[] = {&CoachText, &AddressText, &CityAddressText, &StateText,
                                &ZipText,   &PhoneText,   &EmailText,       &InstantMessageText};
  const int lengths[] = {20, 30, 20, 2, 5, 12, 30, 18};
  const double widths[] = {3000, 3600, 3000, 500, 900, 2000, 3600, 3000};
  // The four arrays above are parallel: entry i gives the caption, the box, its maximum length and
  // its width. A new contact line needs an entry in each of them and a higher loop limit.
  for (int i = 0; i < 8; ++i) {
    Captions.push_back(WhiteCaption(contactCaptions[i], right, 900 + i * row, 1700));
    *contacts[i] = Box(rightBox, 870 + i * row, widths[i], lengths[i]);
  }
  const char* statCaptions[] = {"W", "L", "T", "Pts", "Opp"};
  const int statLengths[] = {2, 2, 2, 3, 3};
  Captions.push_back(WhiteCaption("Real Season", right, 4470, 1700));
  for (int i = 0; i <= 4; ++i) {
    RealStatsLabel[i] = WhiteCaption(statCaptions[i], rightBox + i * 700, 4200, 600);
    RealStatsLabel[i].Alignment = TextAlign::Center;
    RealStatsText[i] = Box(rightBox + i * 700, 4470, 600, statLengths[i]);
    RealStatsText[i].ToolTip = " Real Stats ";
  }
  Command3 = CommandButton("Home Foreground", right, 5040, 2520);
  Command4 = CommandButton("Home Background", right + 2700, 5040, 2520);
  Command5 = CommandButton("Road Foreground", right, 5520, 2520);
  Command6 = CommandButton("Road Background", right + 2700, 5520, 2520);
  ThirdColorCommand = CommandButton("Third Color", right, 6000, 2520);
  HOMELABEL = {.Left = right, .Top = 6600, .Width = 1700, .Height = 600, .FontSize = 12, .FontBold = true,
               .Alignment = TextAlign::Center, .Border = true};
  ROADLABEL = HOMELABEL;
  ROADLABEL.Left = right + 1800;
  ThirdLabel = HOMELABEL;
  ThirdLabel.Left = right + 3600;
  Command1 = CommandButton("Ok", 5100, 8220, 1800);
  Command1.Height = 450;
}

// Header belongs to the side picked by scratch.LoopSide, Misc and Plan to the league's arrays at
// scratch.TeamNumber. All return references, so the click handlers below change the records
// directly, without waiting for a save.
TeamRecord& TeamInformationForm::Header() { return w_.sides[w_.scratch.LoopSide].SideTeamHeader; }
TeamMiscRecord& TeamInformationForm::Misc() { return w_.league.TeamMisc[w_.scratch.TeamNumber]; }
GamePlanRecord& TeamInformationForm::Plan() { return w_.league.GamePlans[w_.scratch.TeamNumber]; }
// The transfer slot counts as a team here, so it can be edited too; 0 means that none is loaded.
bool TeamInformationForm::HasTeam() const {
  return w_.scratch.TeamNumber >= 1 && w_.scratch.TeamNumber <= kTransferSlot;
}

void TeamInformationForm::Form_Load() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.97);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TeamList, &TeamLabel, &CITY, &NICKNAME, &ABBREVIATION, &YEARTEXT, &AkaText[1], &AkaText[2],
                        &AkaText[3], &Option1, &Option2, &Option3, &TeamCaliberLabel, &TeamCaliberList, &PENALTYLABEL,
                        &SKEDLABEL, &PENALTYSCROLL, &SKEDSCROLL, &PARKLIST, &TimeZoneList, &AnthemList,
                        &TeamFontCommand, &UseTeamFontForPlayerIconsCheck, &CoachText, &AddressText, &CityAddressText,
                        &StateText, &ZipText, &PhoneText, &EmailText, &InstantMessageText, &Command3, &Command4,
                        &Command5, &Command6, &ThirdColorCommand, &HOMELABEL, &ROADLABEL, &ThirdLabel, &Command1});
  for (int i = 0; i <= 4; ++i) ScaleControls(scale, {&RealStatsText[i], &RealStatsLabel[i]});
  // The plain captions have no members of their own, so they are scaled from the vector the
  // constructor filled.
  for (Control& c : Captions) ScaleControls(scale, {&c});
}

void TeamInformationForm::Form_Activate() {
  Visible = true;
  const bool all = w_.game.CallingContext == "MODIFY-ALL";
  TeamList.Enabled = all;
  TeamList.Items.clear();
  TeamListSlots.clear();
  TeamsByNameOrder.clear();
  for (const TeamLine& line : TeamsByName(w_)) {
    TeamsByNameOrder.push_back(line.Team);
    TeamList.Items.push_back(Trim(line.City));
    // Line i of the list stands for team TeamListSlots[i]; TeamList_Click depends on the two being
    // filled in step.
    TeamListSlots.push_back(line.Team);
  }
  TeamList.ListIndex = -1;
  if (all && !TeamListSlots.empty()) {
    // The first team is loaded and its line marked without running TeamList_Click. That click
    // would first copy the controls into the records, and at this point they do not yet show the
    // loaded team.
    LoadTeamIntoSideOne(w_, TeamListSlots.front());
    TeamList.ListIndex = 0;
  }
  DisplayTeam();
}

void TeamInformationForm::TeamList_Click() {
  const int line = TeamList.ListIndex;
  if (line < 0 || line >= static_cast<int>(TeamListSlots.size())) return;
  // Saving comes first because SaveDisplayedTeam reads the controls and writes into the current
  // side's header, which the load then fills with the new team.
  if (w_.scratch.TeamNumber != 0) {
    SaveDisplayedTeam();
    SaveTeam(w_);
  }
  LoadTeamIntoSideOne(w_, TeamListSlots[static_cast<std::size_t>(line)]);
  DisplayTeam();
}

void TeamInformationForm::Command1_Click() {
  // In "MODIFY-ALL" the team is written here. In the other contexts SaveDisplayedTeam updates the
  // records and the city names, and calls SaveTeam itself for "CREATETEAM" alone.
  if (w_.game.CallingContext == "MODIFY-ALL") {
    if (w_.scratch.TeamNumber > 0) {
      SaveDisplayedTeam();
      SaveTeam(w_);
    }
  } else if (HasTeam()) {
    SaveDisplayedTeam();
  }
  Visible = false;
}

// ---- Showing the team ------------------------------------------------------------------------

void TeamInformationForm::DisplayTeam() {
  if (!HasTeam()) return;
  TeamRecord& h = Header();
  TeamMiscRecord& m = Misc();
  // The repairs in this method go into the records, not just onto the screen. They come before the
  // values are used as list lines: a caliber of 2 would index past the two items.
  if (h.SeasonYear < kLowestYearShown || h.SeasonYear > kHighestYearShown) h.SeasonYear = kYearShownInstead;
  if (m.LeagueCaliber > 1) m.LeagueCaliber = 0;
  TeamCaliberList.ListIndex = m.LeagueCaliber;
  TeamCaliberList.Text = TeamCaliberList.Items[m.LeagueCaliber];
  if (h.TeamKind.Get() != "P") {
    CaliberNotApplicable();
  } else {
    TeamCaliberList.Enabled = true;
  }

  if (h.TeamPenaltyFrequency == 0 || h.TeamPenaltyFrequency > 5) h.TeamPenaltyFrequency = 3;
  SetPenaltyBar(h.TeamPenaltyFrequency);
  // The caption is set here as well because SetPenaltyBar does nothing when the value is
  // unchanged. The bar starts at 3, so a first team with frequency 3 would otherwise show an empty
  // label. The same holds for schedule strength 5.
  PENALTYLABEL.Caption = "Penalty Frequency: " + Shown(h.TeamPenaltyFrequency);
  if (h.ScheduleStrength == 0 || h.ScheduleStrength > 10) h.ScheduleStrength = 5;
  SetSkedBar(h.ScheduleStrength);
  SKEDLABEL.Caption = "Schedule Strength: " + Shown(h.ScheduleStrength);

  if (m.TimeZone > 3) m.TimeZone = 0;
  TimeZoneList.ListIndex = m.TimeZone;
  AnthemList.ListIndex = m.Anthem < static_cast<int>(AnthemList.Items.size()) ? static_cast<int>(m.Anthem) : 0;

  FillParkList();

  ShowKind(h.TeamKind.Get());
  PENALTYSCROLL.Visible = PENALTYLABEL.Visible = true;
  if (h.TeamKind.Get() == "D") {
    // A draft team has no penalty setting to choose. Its hidden bar is put at 3, and
    // SaveDisplayedTeam later stores that value.
    SetPenaltyBar(3);
    PENALTYSCROLL.Visible = PENALTYLABEL.Visible = false;
  }

  if (w_.game.CallingContext == "CREATETEAM")
    FillNewTeamDefaults();
  else
    FillFromRecords();

  // The colour labels show the text of the CITY box, so this has to follow the fill above.
  ShowColours();
  UseTeamFontForPlayerIconsCheck.Checked = Plan().UseTeamFontForIcons != 0;
}

void TeamInformationForm::FillParkList() {
  const int count = static_cast<int>(w_.program.ParkCount);
  // Line i of the park list stands for park ParkOrder[i]. Entries 1 to count hold the parks by
  // name, entry 0 is the extra top line, and the last entry stays 0 for the blank line at the end.
  ParkOrder.assign(static_cast<std::size_t>(count) + 2, 0);
  for (int i = 1; i <= count; ++i) ParkOrder[static_cast<std::size_t>(i)] = i;
  const auto& parks = w_.program.Parks;
  if (count > 1)
    ExchangeSort(
        1, count,
        [&](long a, long b) {
          return parks[ParkOrder[static_cast<std::size_t>(a)]].ParkName.Raw() <
                 parks[ParkOrder[static_cast<std::size_t>(b)]].ParkName.Raw();
        },
        [&](long a, long b) { std::swap(ParkOrder[static_cast<std::size_t>(a)], ParkOrder[static_cast<std::size_t>(b)]); });
  // Set after the sort, which leaves entry 0 alone. With three parks named M, C and T, ParkOrder
  // becomes 1, 2, 1, 3, 0 and the list reads M, C, M, T, blank, so park 1 appears twice.
  ParkOrder[0] = 1;
  PARKLIST.Items.clear();
  for (int i = 0; i <= count; ++i) {
    const ParkRecord& park = parks[ParkOrder[static_cast<std::size_t>(i)]];
    PARKLIST.Items.push_back(park.ParkName.Get() + " " + park.ParkCity.GetRightTrimmed());
  }
  PARKLIST.Items.emplace_back();
  TeamRecord& h = Header();
  if (h.HomePark < 1) h.HomePark = 1;
  PARKLIST.ListIndex = -1;
  if (h.HomePark <= static_cast<int>(PARKLIST.Items.size()) - 1)
    for (int i = 0; i < static_cast<int>(PARKLIST.Items.size()); ++i)
      if (ParkOrder[static_cast<std::size_t>(i)] == h.HomePark) PARKLIST.ListIndex = i;
}

void TeamInformationForm::ShowKind(const std::string& kind) {
  Option1.Checked = Option2.Checked = Option3.Checked = false;
  if (kind == "D") {
    Option2.Checked = true;
    Option2_Click();
  } else if (kind == "C") {
    Option3.Checked = true;
    Option3_Click();
  } else {
    // A kind other than "D" or "C" ends up here, and Option1_Click then writes "P" into the
    // record.
    Option1.Checked = true;
    Option1_Click();
  }
}

void TeamInformationForm::FillFromRecords() {
  const TeamRecord& h = Header();
  const TeamMiscRecord& m = Misc();
  CITY.Caption = h.City.GetRightTrimmed();
  NICKNAME.Caption = h.Nickname.GetRightTrimmed();
  // The city box must be filled before this call: if the abbreviation holds a forbidden character,
  // ABBREVIATION_Change takes its replacement from the city.
  SetAbbreviation(h.Abbreviation.GetRightTrimmed());
  for (int i = 1; i <= 3; ++i) AkaText[i].Caption = m.AlsoKnownAs[i].Get();
  YEARTEXT.Caption = Shown(h.SeasonYear);
  CoachText.Caption = h.CoachName.Get();
  AddressText.Caption = h.CoachAddress.GetRightTrimmed();
  CityAddressText.Caption = h.CoachCity.GetRightTrimmed();
  StateText.Caption = h.CoachState.GetRightTrimmed();
  ZipText.Caption = h.CoachZip.Get();
  PhoneText.Caption = h.CoachPhone.GetRightTrimmed();
  EmailText.Caption = h.CoachEmail.GetRightTrimmed();
  InstantMessageText.Caption = m.CoachInstantMessage.Get();
  // A team with no wins, losses or ties shows five empty boxes instead of zeros, even if it has
  // points. Typed reads an empty box as 0 when the team is saved.
  const bool played = m.RealWins != 0 || m.RealLosses != 0 || m.RealTies != 0;
  const long figures[] = {m.RealWins, m.RealLosses, m.RealTies, m.RealPointsFor, m.RealPointsAgainst};
  for (int i = 0; i <= 4; ++i) RealStatsText[i].Caption = played ? Shown(figures[i]) : "";
}

void TeamInformationForm::FillNewTeamDefaults() {
  TeamMiscRecord& m = Misc();
  // The defaults for logo, colours and font go straight into the records, while city, nickname and
  // year go into the boxes and reach the records with SaveDisplayedTeam.
  m.LogoFile = "";
  m.HomeForeColor = 0;
  m.RoadForeColor = 0;
  m.HomeBackColor = kBlankColor;
  m.RoadBackColor = kBlankColor;
  CITY.Caption = "Anycity";
  NICKNAME.Caption = "Team";
  SetAbbreviation("Xx");
  for (int i = 1; i <= 3; ++i) AkaText[i].Caption.clear();
  CoachText.Caption.clear();
  for (int i = 0; i <= 4; ++i) RealStatsText[i].Caption.clear();
  YEARTEXT.Caption = Shown(w_.program.EditionYear);
  Option1.Checked = true;
  Option2.Checked = Option3.Checked = false;
  Option1_Click();
  Plan().TeamFontName = "Arial";
  Plan().UseTeamFontForIcons = 1;
}

void TeamInformationForm::ShowColours() {
  const TeamMiscRecord& m = Misc();
  const std::string city = Trim(CITY.Caption);
  // The fallback below changes this member only. The record keeps its own font name, so the choice
  // is not lost on a machine without that font.
  TeamFontName = Plan().TeamFontName.Get();
  // A face the machine does not have shows in Arial.
  if (TeamFontName.empty() || !w_.services.Fonts->IsInstalled(TeamFontName)) TeamFontName = "Arial";
  for (Control* label : {&HOMELABEL, &ROADLABEL, &ThirdLabel, &TeamLabel}) label->Caption = city;
  HOMELABEL.ForeColor = TeamLabel.ForeColor = m.HomeForeColor;
  HOMELABEL.BackColor = TeamLabel.BackColor = m.HomeBackColor;
  ROADLABEL.ForeColor = m.RoadForeColor;
  ROADLABEL.BackColor = m.RoadBackColor;
  // A colour has 24 bits here; a larger stored value is shown as black and stays unchanged in the
  // record.
  ThirdLabel.ForeColor = m.ThirdColor > 0xFFFFFF ? 0 : static_cast<long>(m.ThirdColor);
  ThirdLabel.BackColor = kWhite;  // the third colour shows on white
}

// ---- Saving the team -------------------------------------------------------------------------

void TeamInformationForm::SaveDisplayedTeam() {
  if (!HasTeam()) return;
  TeamRecord& h = Header();
  TeamMiscRecord& m = Misc();
  const int team = w_.scratch.TeamNumber;
  if (TeamCaliberList.Enabled) TeamCaliberList.ListIndex = m.LeagueCaliber;
  Plan().UseTeamFontForIcons = UseTeamFontForPlayerIconsCheck.Checked ? 1 : 0;
  h.ContactInfoMarker = 1;
  h.TeamPenaltyFrequency = PENALTYSCROLL.Value;
  h.ScheduleStrength = SKEDSCROLL.Value;
  // With no line chosen the index is -1 and the old home park stays. The time zone and anthem
  // below follow the same rule.
  if (PARKLIST.ListIndex >= 0 && PARKLIST.ListIndex < static_cast<int>(ParkOrder.size()))
    h.HomePark = ParkOrder[static_cast<std::size_t>(PARKLIST.ListIndex)];

  h.City = CITY.Caption;
  w_.league.CityNames[team] = Trim(CITY.Caption);
  h.Nickname = NICKNAME.Caption;
  h.Abbreviation = ABBREVIATION.Caption;
  for (int i = 1; i <= 3; ++i) m.AlsoKnownAs[i] = AkaText[i].Caption;
  h.CoachName = CoachText.Caption;
  h.CoachAddress = AddressText.Caption;
  h.CoachCity = CityAddressText.Caption;
  h.CoachState = StateText.Caption;
  h.CoachZip = ZipText.Caption;
  h.CoachPhone = PhoneText.Caption;
  h.CoachEmail = EmailText.Caption;
  m.CoachInstantMessage = Trim(InstantMessageText.Caption);
  if (TimeZoneList.ListIndex >= 0) m.TimeZone = TimeZoneList.ListIndex;
  if (AnthemList.ListIndex >= 0) m.Anthem = AnthemList.ListIndex;
  m.RealWins = Typed(RealStatsText[0].Caption);
  m.RealLosses = Typed(RealStatsText[1].Caption);
  m.RealTies = Typed(RealStatsText[2].Caption);
  m.RealPointsFor = Typed(RealStatsText[3].Caption);
  m.RealPointsAgainst = Typed(RealStatsText[4].Caption);
  // Draft is tested before College, and Pro is what remains when neither is checked.
  h.TeamKind = Option2.Checked ? "D" : Option3.Checked ? "C" : "P";

  SaveYear();

  // A blank city would leave an empty line in the team lists, so the city names get "Noname"
  // instead.
  if (RTrim(CITY.Caption).empty()) CITY.Caption = "Noname";
  w_.league.CityNames[team] = CITY.Caption;
  if (w_.game.GameInProgress == "Y") w_.league.CityNames[w_.sides[w_.scratch.LoopSide].SideTeamNumber] = CITY.Caption;

  SaveCityNames(w_);
  if (w_.game.CallingContext == "CREATETEAM") {
    SaveCityNames(w_);
    SaveTeam(w_);
  }
}

void TeamInformationForm::SaveYear() {
  const double typed = Val(YEARTEXT.Caption);
  // An empty box has the value 0 and falls out of the range, so the stored year stays as it was.
  if (typed < kLowestYearKept || typed > kHighestYearKept) return;
  TeamRecord& h = Header();
  const int year = static_cast<int>(typed);
  const bool changed = h.SeasonYear != year;
  h.SeasonYear = year;
  if (!changed) return;
  // The team's new year is already stored, so answering No keeps it and leaves the players' lines
  // alone. The question is asked only when the year really changed, not on each save.
  if (w_.services.Prompt->Ask(kChangeYearQuestion, kChangeYearQuestion, MsgButtons::YesNo, MsgIcon::Question) != MsgYes)
    return;
  Side& side = w_.sides[w_.scratch.LoopSide];
  // A player's line holds the year as its distance from kSeasonYearCodeBase, not as the full
  // number.
  for (int p = 1; p <= kPlayersPerTeam; ++p) side.StatLines[1][p].SeasonYearCode = year - kSeasonYearCodeBase;
}

// ---- Controls --------------------------------------------------------------------------------

void TeamInformationForm::SetAbbreviation(const std::string& text) {
  // This test also ends a possible loop. If the city begins "A/B", an invalid abbreviation is
  // replaced by "A/B", which is refused in turn; the second replacement equals the text already
  // there, so no further change runs.
  if (ABBREVIATION.Caption == text) return;
  ABBREVIATION.Caption = text;
  ABBREVIATION_Change();
}

void TeamInformationForm::ABBREVIATION_Change() {
  const std::string& text = ABBREVIATION.Caption;
  bool invalid = false;
  for (std::size_t i = 0; i < 3 && i < text.size(); ++i) invalid = invalid || IsInvalidAbbreviationCharacter(text[i]);
  if (!invalid) return;
  w_.services.Prompt->Tell(kInvalidAbbreviation, "");
  // Going through SetAbbreviation checks the replacement as well. For the city "Anycity", the text
  // "X?" becomes "Any".
  SetAbbreviation(Trim(Left(CITY.Caption, 3)));
}

void TeamInformationForm::Option1_Click() {
  if (!HasTeam()) return;
  Header().TeamKind = "P";
  PENALTYSCROLL.Visible = PENALTYLABEL.Visible = true;
  SKEDSCROLL.Visible = SKEDLABEL.Visible = false;
  TeamCaliberList.Enabled = true;
  // The list showed no line if the team was Draft or College before, so its line and text are set
  // again from the record.
  TeamCaliberList.ListIndex = Misc().LeagueCaliber > 1 ? 0 : static_cast<int>(Misc().LeagueCaliber);
  TeamCaliberList.Text = TeamCaliberList.Items[static_cast<std::size_t>(TeamCaliberList.ListIndex)];
}

void TeamInformationForm::Option2_Click() {
  if (!HasTeam()) return;
  Header().TeamKind = "D";
  // Done before the bar is hidden, so that the hidden value saved for a draft team is 3 and not
  // the last one the user set.
  SetPenaltyBar(3);
  PENALTYSCROLL.Visible = PENALTYLABEL.Visible = false;
  SKEDSCROLL.Visible = SKEDLABEL.Visible = false;
  CaliberNotApplicable();
}

void TeamInformationForm::Option3_Click() {
  if (!HasTeam()) return;
  Header().TeamKind = "C";
  PENALTYSCROLL.Visible = PENALTYLABEL.Visible = true;
  SKEDSCROLL.Visible = SKEDLABEL.Visible = true;
  CaliberNotApplicable();
}

void TeamInformationForm::CaliberNotApplicable() {
  // The caliber is cleared in the record too. A lower level team switched to College and back to
  // Pro therefore returns as "Standard Pro".
  Misc().LeagueCaliber = 0;
  TeamCaliberList.ListIndex = -1;
  TeamCaliberList.Text = kNotApplicable;
  TeamCaliberList.Enabled = false;
}

void TeamInformationForm::TeamCaliberList_Click() {
  if (!HasTeam() || TeamCaliberList.ListIndex < 0) return;
  // The choice is stored at once, and SaveDisplayedTeam takes no caliber from the list. Line -1,
  // which stands for "Not Applicable", is kept out of the record by the test above.
  Misc().LeagueCaliber = TeamCaliberList.ListIndex;
}

void TeamInformationForm::SetPenaltyBar(int value) {
  // The change handler is called by hand, and only for a new value, as a real scroll bar would do
  // it.
  if (PENALTYSCROLL.Value == value) return;
  PENALTYSCROLL.Value = value;
  PENALTYSCROLL_Change();
}

void TeamInformationForm::SetSkedBar(int value) {
  if (SKEDSCROLL.Value == value) return;
  SKEDSCROLL.Value = value;
  SKEDSCROLL_Change();
}

// While the bar is dragged only a short label follows it; the full caption returns with the change
// event.
void TeamInformationForm::PENALTYSCROLL_Scroll() { PENALTYLABEL.Caption = "Pen: " + Shown(PENALTYSCROLL.Value); }
void TeamInformationForm::PENALTYSCROLL_Change() {
  PENALTYLABEL.Caption = "Penalty Frequency: " + Shown(PENALTYSCROLL.Value);
}
void TeamInformationForm::SKEDSCROLL_Scroll() { SKEDLABEL.Caption = "Sked: " + Shown(SKEDSCROLL.Value); }
void TeamInformationForm::SKEDSCROLL_Change() {
  SKEDLABEL.Caption = "Schedule Strength: " + Shown(SKEDSCROLL.Value);
  // The strength goes to the record right here, while the penalty bar is read later by
  // SaveDisplayedTeam.
  if (HasTeam()) Header().ScheduleStrength = SKEDSCROLL.Value;
}

void TeamInformationForm::PickColor(I32& field) {
  // DisplayTeam fills the controls anew, so what the user has typed is first stored in the
  // records.
  SaveDisplayedTeam();
  if (ChooseColor) {
    const long chosen = ChooseColor(field);
    // A negative result means that no colour was chosen. The test must let 0 through, because 0 is
    // black.
    if (chosen >= 0) field = chosen;
  }
  DisplayTeam();
}

void TeamInformationForm::TeamFontCommand_Click() {
  if (!ChooseFont) return;
  const std::optional<std::string> chosen = ChooseFont(Plan().TeamFontName.Get());
  // The team number is taken again from the side once the dialog has closed, so the font goes to
  // the team being edited. An empty result means no choice, and the record then stays as it is.
  w_.scratch.TeamNumber = w_.sides[w_.scratch.LoopSide].SideTeamNumber;
  if (!chosen || !HasTeam()) return;
  Plan().TeamFontName = *chosen;
  ApplyTeamFont(w_);
  // Read back from the record, so the window uses the name as it was stored.
  TeamFontName = Plan().TeamFontName.Get();
}

}  // namespace tf
