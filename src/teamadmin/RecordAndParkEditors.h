#pragma once
// Two editors of shared tables: the record editor (FBEDITRECORDS, "Edit Records"), which
// corrects the record book of RecordsFolder (the league's own or the all-time book) rank by
// rank, and the park editor (PARKFORM, "Park Form"), which edits the stadiums of every league.
//
// Decisions where the design leaves room:
// - A record value typed outside -32768..32767 is kept at the nearer limit, as the 16-bit field
//   stores every whole number.
// - "Add New Stadium" on a full table (3000 parks) says so and adds nothing.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

// ---- Record editor ----------------------------------------------------------------------------

class RecordEditorForm {
 public:
  static constexpr double kDesignWidth = 11400;
  static constexpr double kDesignHeight = 6600;
  static constexpr int kRanks = 5;

  explicit RecordEditorForm(World& w);
  void Form_Load();
  void Form_Activate();
  void RecordList_Click();
  void displayRECORD();
  // A box of a column changed: its text is stored at once in the entry of its rank (1..5).
  void STATText_Change(int rank);
  void HOLDERText_Change(int rank);
  void AbbrevText_Change(int rank);
  void DATEtext_Change(int rank);
  void Command4_Click();  // "&Save"
  void Command3_Click();  // "&Cancel"

  std::string Caption = "Edit Records";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl RecordList;
  Control Frame1, Label1, Label4, Label3, Label2;
  Arr<TextBoxControl, 1, kRanks> STATText{}, HOLDERText{}, ABBREVText{}, DATEtext{};
  Control Command4, Command3;
  int CurrentRecord = 1;
  std::vector<int> LineRecords;  // the record number of each line of RecordList
  bool Visible = true;
  bool Unloaded = false;

 private:
  LeagueRecordEntry& Entry(int rank);
  World& w_;
};

// The value a record box stores: the number its text begins with, rounded half to even and
// kept within the 16-bit field; 0 for an empty or non-numeric text.
int TypedRecordValue(const std::string& text);

// ---- Park editor ------------------------------------------------------------------------------

class ParkEditorForm {
 public:
  static constexpr double kDesignWidth = 10200;
  static constexpr double kDesignHeight = 6600;

  explicit ParkEditorForm(World& w);
  void Form_Load();
  void Form_Activate();
  void DisplayParks();
  void DisplayKeyPark();
  void PARKLIST_Click();
  void STADIUMTEXT_LostFocus();
  void CITYTEXT_LostFocus();
  void SurfaceList_Click();
  // Wind, precipitation and advantage: moving the bar rewrites its label, leaving it stores.
  void WINDSCROLL_Change();
  void WINDSCROLL_LostFocus();
  void PRECIPSCROLL_Change();
  void PRECIPSCROLL_LostFocus();
  void ADVANTAGESCROLL_Change();
  void ADVANTAGESCROLL_LostFocus();
  // A temperature bar (1 August .. 6 January) changed: label and value.
  void TemperatureScroll_Change(int month);
  void Command1_Click();  // "&Save  Changes"
  void Command2_Click();  // "&Cancel"
  void Command3_Click();  // "&Add New Stadium"

  std::string Caption = "Park Form";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control ParkListLabel;
  ListControl PARKLIST;
  Control StadiumLabel, LocationLabel, SurfaceLabel;
  TextBoxControl STADIUMTEXT, CITYTEXT;
  ListControl SurfaceList;
  ScrollBarControl WINDSCROLL, PRECIPSCROLL, ADVANTAGESCROLL;
  Control WINDLABEL, PRECIPLABEL, ADVANTAGELABEL;
  Control TemperatureFrame;
  Arr<ScrollBarControl, 1, 6> TemperatureScroll{};  // AUGSCROLL .. JANSCROLL
  Arr<Control, 1, 6> TemperatureLabel{};            // AUGLABEL .. JANLABEL
  Control Command3, Command1, Command2;
  int CurrentPark = 1;
  std::vector<int> ParkOrder;  // the park of each line of PARKLIST
  bool Visible = true;
  bool Unloaded = false;

 private:
  ParkRecord& Park();
  void ShowBarLabels();
  World& w_;
};

}  // namespace tf
