/*
 * Runs two editors over data held in memory: the league's table of ranked record entries and the
 * program's parks. In both, a click in the list sets a current number and fills the controls, and
 * the controls write back to the entry under that number, so the number must change before the
 * controls are filled. Record boxes write on each change; park controls write on a change, a click
 * or the loss of focus. Since edits reach memory before Save, Cancel has to load the data again.
 */
#include "teamadmin/RecordAndParkEditors.h"

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Parks.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// The numbers fall into blocks: 1-100 game, 101-200 season, 201-300 game, 301 and up season. So
// 200 is a season record and 201 a game record.
bool IsSeasonRecord(int record) { return (record > 100 && record <= 200) || record > 300; }

constexpr const char* kMonthNames[] = {"Aug: ", "Sep: ", "Oct: ", "Nov: ", "Dec: ", "Jan: "};
// Read in step with kMonthNames: index 0 is August at 82, index 5 January at 25.
constexpr int kNeutralTemperatures[] = {82, 67, 55, 45, 30, 25};

}  // namespace

// ---- Record editor ----------------------------------------------------------------------------

int TypedRecordValue(const std::string& text) { return CInt(Val(text)); }

RecordEditorForm::RecordEditorForm(World& w) : w_(w) {
  RecordList = WhiteList(240, 240, 4200, 5400);
  Frame1 = WhiteCaption("Key Record", 4680, 120, 6480, 4200);
  Frame1.Border = true;
  Label1 = WhiteCaption("Record", 4800, 480, 1200);
  Label4 = WhiteCaption("Record Holder", 6120, 480, 1800);
  Label3 = WhiteCaption("Team Abbrev", 8040, 480, 1200);
  Label2 = WhiteCaption("Date", 9360, 480, 1680);
  for (int i = 1; i <= kRanks; ++i) {
    // One row per rank, 600 apart: rank 3 sits at 840 + 2 * 600 = 2040.
    const double top = 840 + (i - 1) * 600;
    STATText[i] = TextBox(4800, top, 1200, 0);
    HOLDERText[i] = TextBox(6120, top, 1800, 0);
    ABBREVText[i] = TextBox(8040, top, 1200, 0);
    DATEtext[i] = TextBox(9360, top, 1680, 0);
  }
  Command4 = CommandButton("&Save", 5400, 4800, 2160, 10);
  Command3 = CommandButton("&Cancel", 8160, 4800, 2160, 10);
}

void RecordEditorForm::Form_Load() {
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.8, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&RecordList, &Frame1, &Label1, &Label4, &Label3, &Label2, &Command4, &Command3});
  for (int i = 1; i <= kRanks; ++i) ScaleControls(scale, {&STATText[i], &HOLDERText[i], &ABBREVText[i], &DATEtext[i]});
}

void RecordEditorForm::Form_Activate() {
  // Comes first because the list and the boxes below are filled from the league's record data.
  LoadRecords(w_);
  CurrentRecord = 1;
  RecordList.Items.clear();
  LineRecords.clear();
  for (int n = 1; n <= 400; ++n) {
    const std::string name = Trim(w_.league.RecordCategoryNames[n]);
    if (name.empty()) continue;
    RecordList.Items.push_back(name + (IsSeasonRecord(n) ? "/Season" : "/Game"));
    LineRecords.push_back(n);
  }
  RecordList.ListIndex = -1;
  displayRECORD();
  Visible = true;
}

// Resolves through CurrentRecord at the time of the call, so the Change methods write to whichever
// record is current then.
LeagueRecordEntry& RecordEditorForm::Entry(int rank) { return w_.league.RecordsTable[rank][CurrentRecord]; }

// Fills each box and runs its Change method at once, which writes the shown text back to the entry
// it came from. That holds only if CurrentRecord already names the record to be shown; otherwise
// one record's texts would land in another.
void RecordEditorForm::displayRECORD() {
  for (int i = 1; i <= kRanks; ++i) {
    const LeagueRecordEntry& e = Entry(i);
    STATText[i].Caption = std::to_string(e.RecordValue.Get());
    STATText_Change(i);
    HOLDERText[i].Caption = e.RecordHolder.GetRightTrimmed();
    HOLDERText_Change(i);
    ABBREVText[i].Caption = e.RecordTeam.GetRightTrimmed();
    AbbrevText_Change(i);
    DATEtext[i].Caption = e.RecordDate.GetRightTrimmed();
    DATEtext_Change(i);
  }
  const bool season = IsSeasonRecord(CurrentRecord);
  // A season record takes its title from the name 100 places lower: record 150 shows name 50 with
  // /Season, record 350 shows name 250.
  const int named = season ? CurrentRecord - 100 : CurrentRecord;
  Frame1.Caption = Trim(w_.league.RecordCategoryNames[named]) + (season ? "/Season" : "/Game");
}

void RecordEditorForm::RecordList_Click() {
  const int line = RecordList.ListIndex;
  if (line < 0 || line >= static_cast<int>(LineRecords.size())) return;
  CurrentRecord = LineRecords[static_cast<std::size_t>(line)];
  displayRECORD();
}

// This and the three methods below put each change straight into the table, which is why
// Command4_Click has nothing to collect before it saves.
void RecordEditorForm::STATText_Change(int rank) { Entry(rank).RecordValue = TypedRecordValue(STATText[rank].Caption); }
void RecordEditorForm::HOLDERText_Change(int rank) { Entry(rank).RecordHolder = HOLDERText[rank].Caption; }
void RecordEditorForm::AbbrevText_Change(int rank) { Entry(rank).RecordTeam = ABBREVText[rank].Caption; }
void RecordEditorForm::DATEtext_Change(int rank) { Entry(rank).RecordDate = DATEtext[rank].Caption; }

void RecordEditorForm::Command4_Click() {
  SaveRecords(w_);
  Visible = false;
}

void RecordEditorForm::Command3_Click() {
  // The edits are already in the table, so the records are loaded again to drop them, and then
  // saved in that state.
  LoadRecords(w_);
  SaveRecords(w_);
  Visible = false;
}

// ---- Park editor ------------------------------------------------------------------------------

ParkEditorForm::ParkEditorForm(World& w) : w_(w) {
  ParkListLabel = WhiteCaption("Available Parks", 240, 120, 4200);
  PARKLIST = WhiteList(240, 420, 4200, 5100);
  StadiumLabel = WhiteCaption("Stadium", 4680, 450, 1200);
  STADIUMTEXT = TextBox(5880, 420, 4080, 25);
  LocationLabel = WhiteCaption("Location", 4680, 870, 1200);
  CITYTEXT = TextBox(5880, 840, 4080, 25);
  SurfaceLabel = WhiteCaption("Surface", 4680, 1290, 1200);
  SurfaceList = WhiteList(5880, 1260, 1800, 315);
  WINDLABEL = WhiteCaption("Wind: ", 4680, 1740, 1500);
  WINDSCROLL = HorizontalBar(6240, 1740, 3720, 0, 5);
  PRECIPLABEL = WhiteCaption("Precip: ", 4680, 2100, 1500);
  PRECIPSCROLL = HorizontalBar(6240, 2100, 3720, 0, 5);
  ADVANTAGELABEL = WhiteCaption("Advantage: ", 4680, 2460, 1500);
  ADVANTAGESCROLL = HorizontalBar(6240, 2460, 3720, 0, 5);
  TemperatureFrame = WhiteCaption("Temperatures", 4680, 2880, 5280, 2640);
  TemperatureFrame.Border = true;
  for (int m = 1; m <= 6; ++m) {
    const double top = 3240 + (m - 1) * 360;
    TemperatureLabel[m] = WhiteCaption(kMonthNames[m - 1], 4800, top, 1200);
    TemperatureScroll[m] = HorizontalBar(6120, top, 3720, 0, 120);
  }
  Command3 = CommandButton("&Add New Stadium", 240, 5880, 3000, 10);
  Command1 = CommandButton("&Save  Changes", 3600, 5880, 3000, 10);
  Command2 = CommandButton("&Cancel", 6960, 5880, 3000, 10);
}

void ParkEditorForm::Form_Load() {
  SurfaceList.Items = {"Dome", "Turf", "Grass"};
  // Set before the two display calls, which both work from CurrentPark.
  CurrentPark = 1;
  DisplayParks();
  DisplayKeyPark();
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.9, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&ParkListLabel, &PARKLIST, &StadiumLabel, &STADIUMTEXT, &LocationLabel, &CITYTEXT,
                        &SurfaceLabel, &SurfaceList, &WINDLABEL, &WINDSCROLL, &PRECIPLABEL, &PRECIPSCROLL,
                        &ADVANTAGELABEL, &ADVANTAGESCROLL, &TemperatureFrame, &Command3, &Command1, &Command2});
  for (int m = 1; m <= 6; ++m) ScaleControls(scale, {&TemperatureLabel[m], &TemperatureScroll[m]});
}

void ParkEditorForm::Form_Activate() {
  CurrentPark = 1;
  DisplayParks();
  DisplayKeyPark();
  Visible = true;
}

// Parks are counted from 1, so a lower number is raised to 1. The reference leads into the
// program's own table: whatever a caller assigns changes the park in memory at once.
ParkRecord& ParkEditorForm::Park() {
  if (CurrentPark < 1) CurrentPark = 1;
  return w_.program.Parks[CurrentPark];
}

// Sorts park numbers and leaves the records where they are, so CurrentPark still means the same
// park after the list is rebuilt.
void ParkEditorForm::DisplayParks() {
  const Program& p = w_.program;
  const int count = static_cast<int>(p.ParkCount);
  ParkOrder.assign(static_cast<std::size_t>(count) + 1, 1);
  for (int k = 1; k <= count; ++k) ParkOrder[static_cast<std::size_t>(k)] = k;
  for (int a = 1; a <= count; ++a)
    for (int b = a; b <= count; ++b) {
      int& pa = ParkOrder[static_cast<std::size_t>(a)];
      int& pb = ParkOrder[static_cast<std::size_t>(b)];
      if (p.Parks[pa].ParkName.Raw() > p.Parks[pb].ParkName.Raw()) std::swap(pa, pb);
    }
  ParkOrder[0] = 1;
  PARKLIST.Items.clear();
  for (int park : ParkOrder)
    PARKLIST.Items.push_back(p.Parks[park].ParkName.GetRightTrimmed() + " " + p.Parks[park].ParkCity.GetRightTrimmed());
  if (CurrentPark < 1) CurrentPark = 1;
  DisplayKeyPark();
}

void ParkEditorForm::ShowBarLabels() {
  WINDLABEL.Caption = "Wind: " + std::to_string(WINDSCROLL.Value);
  PRECIPLABEL.Caption = "Precip: " + std::to_string(PRECIPSCROLL.Value);
  ADVANTAGELABEL.Caption = "Advantage: " + std::to_string(ADVANTAGESCROLL.Value);
  for (int m = 1; m <= 6; ++m)
    TemperatureLabel[m].Caption = kMonthNames[m - 1] + std::to_string(TemperatureScroll[m].Value);
}

void ParkEditorForm::DisplayKeyPark() {
  const ParkRecord& park = Park();
  SurfaceList.ListIndex = park.ParkSurface >= 1 && park.ParkSurface <= 3 ? park.ParkSurface - 1 : -1;
  STADIUMTEXT.Caption = park.ParkName.GetRightTrimmed();
  CITYTEXT.Caption = park.ParkCity.GetRightTrimmed();
  WINDSCROLL.Value = park.ParkWind;
  PRECIPSCROLL.Value = park.ParkPrecipitation;
  ADVANTAGESCROLL.Value = park.ParkHomeAdvantage;
  for (int m = 1; m <= 6; ++m) TemperatureScroll[m].Value = park.ParkTemperatures[m];
  // The captions are made from the bars' values, so this must follow the last bar that is set.
  ShowBarLabels();
}

void ParkEditorForm::PARKLIST_Click() {
  const int line = PARKLIST.ListIndex;
  if (line < 0 || line >= static_cast<int>(ParkOrder.size())) return;
  // The list is sorted, so the line is not the park number and has to go through ParkOrder.
  CurrentPark = ParkOrder[static_cast<std::size_t>(line)];
  DisplayKeyPark();
}

void ParkEditorForm::STADIUMTEXT_LostFocus() { Park().ParkName = Trim(STADIUMTEXT.Caption); }
void ParkEditorForm::CITYTEXT_LostFocus() { Park().ParkCity = Trim(CITYTEXT.Caption); }

// Stored at the click, which is why Command1_Click does not collect the surface.
void ParkEditorForm::SurfaceList_Click() {
  if (SurfaceList.ListIndex >= 0) Park().ParkSurface = SurfaceList.ListIndex + 1;
}

// Moving this bar only refreshes the captions; the park takes the value when the bar loses the
// focus. Precipitation and advantage work the same way.
void ParkEditorForm::WINDSCROLL_Change() { ShowBarLabels(); }
void ParkEditorForm::WINDSCROLL_LostFocus() { Park().ParkWind = WINDSCROLL.Value; }
void ParkEditorForm::PRECIPSCROLL_Change() { ShowBarLabels(); }
void ParkEditorForm::PRECIPSCROLL_LostFocus() { Park().ParkPrecipitation = PRECIPSCROLL.Value; }
void ParkEditorForm::ADVANTAGESCROLL_Change() { ShowBarLabels(); }
void ParkEditorForm::ADVANTAGESCROLL_LostFocus() { Park().ParkHomeAdvantage = ADVANTAGESCROLL.Value; }

// Unlike the three bars above, a temperature is stored on each change. The month indexes controls
// numbered 1 to 6, so other values are turned away.
void ParkEditorForm::TemperatureScroll_Change(int month) {
  if (month < 1 || month > 6) return;
  ShowBarLabels();
  Park().ParkTemperatures[month] = TemperatureScroll[month].Value;
}

void ParkEditorForm::Command1_Click() {
  // Reads the texts and bars once more, so that a control which still has the focus, and has not
  // run its LostFocus method, is saved too.
  ParkRecord& park = Park();
  park.ParkName = STADIUMTEXT.Caption;
  park.ParkCity = CITYTEXT.Caption;
  park.ParkWind = WINDSCROLL.Value;
  park.ParkPrecipitation = PRECIPSCROLL.Value;
  park.ParkHomeAdvantage = ADVANTAGESCROLL.Value;
  for (int m = 1; m <= 6; ++m) park.ParkTemperatures[m] = TemperatureScroll[m].Value;
  ReturnToProgramFolder(w_);
  SaveParks(w_);
  LoadParks(w_);
  Visible = false;
}

// The controls may already have changed parks in memory, so the parks are loaded again in place of
// those edits. Nothing is saved here.
void ParkEditorForm::Command2_Click() {
  ReturnToProgramFolder(w_);
  LoadParks(w_);
  Visible = false;
}

void ParkEditorForm::Command3_Click() {
  Program& p = w_.program;
  // Checked before the count is raised, so a full table is reported and left as it was.
  if (p.ParkCount >= kMaxParks) {
    w_.services.Prompt->Tell(ParksFullMessage("Noname"), kParksFullTitle);
    return;
  }
  ++p.ParkCount;
  CurrentPark = static_cast<int>(p.ParkCount);
  ParkRecord& park = p.Parks[CurrentPark];
  // Clears whatever the slot held, so that no field of an earlier park carries over.
  park = ParkRecord{};
  park.ParkName = "Noname";
  park.ParkCity = "Anycity";
  for (int m = 1; m <= 6; ++m) park.ParkTemperatures[m] = kNeutralTemperatures[m - 1];
  park.ParkWind = 3;
  // Surface 3 is Grass in SurfaceList.
  park.ParkSurface = 3;
  park.ParkPrecipitation = 3;
  park.ParkHomeAdvantage = 3;
  DisplayKeyPark();
  // Rebuilds the list so that the new park appears at its sorted place.
  DisplayParks();
  for (std::size_t line = 1; line < ParkOrder.size(); ++line)
    if (ParkOrder[line] == CurrentPark) PARKLIST.ListIndex = static_cast<int>(line);
}

}  // namespace tf
