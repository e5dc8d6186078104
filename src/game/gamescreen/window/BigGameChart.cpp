// The big-game chart: the entries of one kind from BIGGAME, ranked by their value, written
// to the report work file and shown in the report viewer.

#include "game/gamescreen/window/BigGameChart.h"

#include <array>

#include "data/Folders.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/GameRecords.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/Sort.h"

namespace tf {

namespace {

constexpr std::array<BigGameKind, kBigGameKinds> kBigGameKindTable{{
    {"300 Yards Passing ", "PASS300", "Passing Yards(300+)"},
    {"100 Yards Rushing", "RUSH100", "Rushing Yards(100+)"},
    {"100 Yards Receiving ", "REC100", "Receiving Yards(100+)"},
    {"10 Tackles", "TACKLE10", "Tackles (10+)"},
    {"2 Interceptions", "INT2", "Interceptions (2+)"},
    {"2 Sacks", "SACK2", "Sacks (2+)"},
    {"400 Yards Offense", "OFFENSE400", "Offensive Yards(400+)"},
    {"200 Yards Defense", "DEFENSE200", "Defensive Yards(200-)"},
}};

constexpr std::size_t kBigGameLength = sizeof(BigGameRecord);

// A fixed-width field as printed: its bytes, a never-written byte read as a blank.
template <std::size_t N>
std::string BigGameField(const Text<N>& t) {
  std::string s = t.Raw();
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

std::vector<BigGameRecord> ReadBigGames(const World& w, const std::string& keyword) {
  const RecordFile file(InLeagueFolder(w, "BIGGAME"), kBigGameLength, RecordFile::Mode::Read);
  const long count = static_cast<long>(Int(static_cast<double>(file.LengthBytes()) / 80 + 0.5));
  std::vector<BigGameRecord> found;
  // No kind chosen lists nothing, also not the blank records a short file reads as.
  if (keyword.empty()) return found;
  for (long r = 1; r <= count; ++r) {
    const BigGameRecord rec = file.Read<BigGameRecord>(r);
    if (rec.BigGameKind.Get() == keyword) found.push_back(rec);
  }
  return found;
}

void PrintBigGameRow(ReportWriter& out, long rank, const BigGameRecord& rec) {
  const std::string date = rec.BigGameDate.Get().size() < 8 ? Space(10) : BigGameField(rec.BigGameDate);
  out.Print({RightAlign(Format(rank, "##0"), 3), " ", BigGameField(rec.BigGameName), " ",
             RightAlign(Format(rec.BigGameValue.Get(), "##0"), 4), "  ", BigGameField(rec.BigGameTeam), " vs ",
             BigGameField(rec.BigGameOpponent), "  ", date, Tab{45}, "   ", RTrim(BigGameField(rec.BigGameText))});
}

}  // namespace

const BigGameKind& BigGameKindAt(int index) { return kBigGameKindTable.at(static_cast<std::size_t>(index - 1)); }

std::string BigGameReportText(const World& w, int kind, const std::string& quantity) {
  const bool known = kind >= 1 && kind <= kBigGameKinds;
  const std::string keyword = known ? BigGameKindAt(kind).Keyword : "";
  const std::string title = known ? BigGameKindAt(kind).Title : "";
  const std::vector<BigGameRecord> list = ReadBigGames(w, keyword);
  const long n = static_cast<long>(list.size());
  // Ranking: the values and the entries' places, exchanged together, every place against
  // every other; the fewest yards allowed rank first. The order those exchanges leave, ties
  // included, is worked out in n log n steps: a file of tens of thousands of entries took
  // seconds through the loops themselves.
  std::vector<long> key(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k) key[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(k)].BigGameValue.Get();
  const bool fewestFirst = keyword == "DEFENSE200";
  const std::vector<std::size_t> place =
      FullExchangeOrder(key, fewestFirst ? SortOrder::Ascending : SortOrder::Descending);
  ReportWriter out;
  out.Print({"  " + title});
  out.EndLine();
  double rows = Val(quantity);
  if (rows > static_cast<double>(n)) rows = static_cast<double>(n);
  for (long k = 1; static_cast<double>(k) <= rows; ++k) {
    PrintBigGameRow(out, k, list[place[static_cast<std::size_t>(k - 1)]]);
  }
  return out.Text();
}

void BigGameChartForm::Form_Load() {
  for (int i = 1; i <= kBigGameKinds; ++i) {
    PlaceDialogControl(Option1[i], 240, 240 + (i - 1) * 360, 2760, 300, 9.75);
    Option1[i].Caption = BigGameKindAt(i).Caption;
  }
  PlaceDialogControl(Label1, 3240, 240, 1920, 300, 9.75);
  Label1.Caption = "View Quantity";
  PlaceDialogControl(Text1, 3240, 600, 1200, 360, 9.75);
  Text1.Caption = "40";
  Text1.BackColor = kWhite;
  PlaceDialogControl(Command1, 3240, 2160, 1920, 480, 9.75);
  Command1.Caption = "&View Report";
  PlaceDialogControl(Command2, 3240, 2760, 1920, 480, 9.75);
  Command2.Caption = "&Cancel";
}

void BigGameChartForm::Option1_Click(int index) {
  if (index >= 1 && index <= kBigGameKinds) OptionSelected = index;
}

void BigGameChartForm::Command1_Click() {
  if (OptionSelected != 0) ChosenKind = OptionSelected;
  World& w = w_;
  w.report.WorkFilePath = InLeagueFolder(w, kReportWorkFileName);
  ReplaceFile(w.report.WorkFilePath, std::string_view(BigGameReportText(w, ChosenKind, Text1.Caption)));
  w.report.ReportKind = "BIGGAME";
  if (w.services.Reports != nullptr) w.services.Reports->StatReportXXX(w);
}

void BigGameChartForm::Command2_Click() { Visible = false; }

}  // namespace tf
