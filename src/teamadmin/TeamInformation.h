#pragma once
// The team information editor (FbModifyTeamInformation): one team's identity and settings:
// city, nickname, abbreviations, season year, kind with league caliber, penalty frequency and
// strength of schedule, home park, time zone, anthem, team font, the coach's name and contact,
// the real-life season record and the five colours. It edits the team held in game side
// LoopSide (its header, settings record and game plan) and the slot's city name, writes CITY
// itself and the team's files only in the league-wide context ("MODIFY-ALL"); elsewhere its
// opener saves the team.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Fields.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

inline constexpr const char* kInvalidAbbreviation = "Invalid abbreviation!";
inline constexpr const char* kChangeYearQuestion = "You are changing the year for this team. Change all players also?";

class TeamInformationForm {
 public:
  static constexpr double kDesignWidth = 12000;
  static constexpr double kDesignHeight = 9000;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  explicit TeamInformationForm(World& w);

  void Form_Load();
  void Form_Activate();
  void TeamList_Click();
  void Command1_Click();  // "Ok"
  void ABBREVIATION_Change();
  void Option1_Click();  // "Pro"
  void Option2_Click();  // "Draft"
  void Option3_Click();  // "College"
  void TeamCaliberList_Click();
  void PENALTYSCROLL_Scroll();
  void PENALTYSCROLL_Change();
  void SKEDSCROLL_Scroll();
  void SKEDSCROLL_Change();
  void Command3_Click() { PickColor(HomeForeColorOf()); }  // "Home Foreground"
  void Command4_Click() { PickColor(HomeBackColorOf()); }  // "Home Background"
  void Command5_Click() { PickColor(RoadForeColorOf()); }  // "Road Foreground"
  void Command6_Click() { PickColor(RoadBackColorOf()); }  // "Road Background"
  void ThirdColorCommand_Click() { PickColor(ThirdColorOf()); }
  void TeamFontCommand_Click();

  // Fills every control from the records of the side's team.
  void DisplayTeam();
  // Moves every control's value into the records, updates the slot's city name, writes CITY.
  void SaveDisplayedTeam();

  // Sets the abbreviation box as code does: its change runs when the text changes.
  void SetAbbreviation(const std::string& text);
  // Moves a scroll bar as code does: its change runs when the value changes.
  void SetPenaltyBar(int value);
  void SetSkedBar(int value);

  // The colour dialog (the chosen colour, or -1 when cancelled) and the font dialog (the chosen
  // face, or nothing when cancelled), starting at the current value; the skin installs them.
  std::function<long(long start)> ChooseColor;
  std::function<std::optional<std::string>(const std::string& start)> ChooseFont;

  std::string Caption = "Modify Team Information";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl TeamList;
  Control TeamLabel;
  TextBoxControl CITY, NICKNAME, ABBREVIATION, YEARTEXT;
  Arr<TextBoxControl, 1, 3> AkaText{};
  CheckControl Option1, Option2, Option3;
  Control TeamCaliberLabel;
  ListControl TeamCaliberList;
  Control PENALTYLABEL, SKEDLABEL;
  ScrollBarControl PENALTYSCROLL, SKEDSCROLL;
  ListControl PARKLIST, TimeZoneList, AnthemList;
  Control TeamFontCommand;
  CheckControl UseTeamFontForPlayerIconsCheck;
  std::string TeamFontName = "Arial";  // the face of the font button and the three previews
  TextBoxControl CoachText, AddressText, CityAddressText, StateText, ZipText, PhoneText, EmailText,
      InstantMessageText;
  Arr<TextBoxControl, 0, 4> RealStatsText{};
  Arr<Control, 0, 4> RealStatsLabel{};
  Control Command3, Command4, Command5, Command6, ThirdColorCommand;
  Control HOMELABEL, ROADLABEL, ThirdLabel;
  Control Command1;
  // The captions beside the boxes and lists.
  std::vector<Control> Captions;

  // The team number of each line of TeamList, and the park of each line of PARKLIST (line i
  // at entry i; the empty last line has park 0).
  std::vector<int> TeamListSlots;
  std::vector<int> ParkOrder;
  std::vector<int> TeamsByNameOrder;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden

 private:
  TeamRecord& Header();
  TeamMiscRecord& Misc();
  GamePlanRecord& Plan();
  bool HasTeam() const;
  I32& HomeForeColorOf() { return Misc().HomeForeColor; }
  I32& HomeBackColorOf() { return Misc().HomeBackColor; }
  I32& RoadForeColorOf() { return Misc().RoadForeColor; }
  I32& RoadBackColorOf() { return Misc().RoadBackColor; }
  I32& ThirdColorOf() { return Misc().ThirdColor; }
  void PickColor(I32& field);
  void FillParkList();
  // The caliber list of a draft or college team: "Not Applicable", disabled, caliber 0.
  void CaliberNotApplicable();
  void ShowKind(const std::string& kind);
  void ShowColours();
  void FillFromRecords();
  void FillNewTeamDefaults();
  void SaveYear();
  World& w_;
};

}  // namespace tf
