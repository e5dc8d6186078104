/*
 * Shows one category of the phrase table at a time and writes edits straight back into it.
 * Form_Activate loads the table and the lists, ShowCategory copies the texts of CurrentCategory
 * into the boxes, and PBPtext_Change stores an edited box under that same category. Because edits
 * reach the table at once, Save only has to write it out, and Cancel has to read the file again.
 * BBsetup.PbpPhraseFile names the file in use, so its changes must be ordered carefully around
 * saving and loading.
 */
#include "game/narrationwindows/PhraseEditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Folders.h"
#include "data/Phrases.h"
#include "data/Setup.h"
#include "support/FolderFiles.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
namespace {

using K = SettingKind;

// Design layout, twips.
constexpr double kPhraseDesignWidth = 13200;
constexpr double kPhraseDesignHeight = 8400;
constexpr double kBoxLeft = 3780;
constexpr double kBoxTop = 600;
constexpr double kBoxRow = 330;
constexpr double kSearchLeft = 8940;
constexpr double kSearchWidth = 4020;
constexpr double kButtonTop = 7200;

// The usage labels beside the boxes: the label, its text and the box it stands beside.
struct UsageLabel {
  const char* Name;
  const char* Caption;
  int Box;
};
constexpr UsageLabel kUsageLabels[] = {
    {"Label2", "30% Usage", 1},          {"Label3", "10% Usage Each", 2},         {"Label4", "10% Usage Each", 4},
    {"Label5", "4% Usage Each", 6},      {"Label6", "Less Than 2% Usage Each", 11},
    {"Label7", "Less than 1% Usage Each", 16},
};

// Old texts of phrase files that the window puts right as it shows a category: the category,
// the boxes it looks at (1..20 unless told), the text a box begins with (or, for the old
// official's line, reads whole), and the new text.
struct PhraseRepair {
  int Category;
  int LastBox;
  const char* Old;
  bool Prefix;
  const char* New;
};
// The comparison heeds case, and a match replaces the whole box, not just the matched beginning:
// in category 126 "snow white field" becomes "snowing very hard now". No new text begins with an
// old text of its own category, so a repaired box is not changed again. A new entry should keep to
// that.
constexpr PhraseRepair kRepairs[] = {
    {103, kPhraseBoxes, "HOLY", true, "towering kick"},
    {116, kPhraseBoxes, "but he stubbed", true, "but wide left"},
    {126, kPhraseBoxes, "snow white", true, "snowing very hard now"},
    {4, 4, "he ran into the official", false, "he slipped and fell"},
    {116, kPhraseBoxes, "but he shanked it", true, "but wide left"},
    {1, kPhraseBoxes, "pancaked by", true, "dragged down by"},
    {128, kPhraseBoxes, "they're leaving the arena", true, "they're leaving the stadium"},
    {69, kPhraseBoxes, "with a bullet quick drop", true, "with a quick drop"},
    {69, kPhraseBoxes, "with a lightening quick drop", true, "with a short drop"},
    {47, kPhraseBoxes, "got rushers everywhere", true, "all kinds of pressure"},
    {35, kPhraseBoxes, "slowing coming to the line", true, "slowly coming to the line"},
};

// The phrase table's text as its file keeps it: 30 characters, blank-padded.
std::string Stored(const std::string& text) {
  // Longer text is cut and shorter text filled up: "dragged down by" has 15 characters and gets 15
  // blanks.
  std::string s = text.substr(0, kPhraseRecordLength);
  s.resize(kPhraseRecordLength, ' ');
  return s;
}

}  // namespace

std::string PhraseBoxName(int i) { return fmt::format("PBPtext({})", i); }

PhraseEditorForm::PhraseEditorForm(World& w) : SettingsForm(w) {
  Caption = kPhraseEditorCaption;
  Width = designWidth_ = kPhraseDesignWidth;
  Height = designHeight_ = kPhraseDesignHeight;
  AddOutside(K::List, "PbpList", "", 240, 240, 3300, 6720);
  AddOutside(K::Label, "PBPframe", "", kBoxLeft, 240, 4920, 300).FontBold = true;
  // Boxes count from 1, like the table's variants. Box 20 begins at 600 + 19 * 330 = 6870 and ends
  // at 7185, just above the buttons at 7200.
  for (int i = 1; i <= kPhraseBoxes; ++i) {
    AddOutside(K::Text, PhraseBoxName(i), "", kBoxLeft, kBoxTop + (i - 1) * kBoxRow, 3000, 315);
    On(PhraseBoxName(i), [this, i] { PBPtext_Change(i); });
  }
  for (const UsageLabel& l : kUsageLabels)
    AddOutside(K::Label, l.Name, l.Caption, kBoxLeft + 3120, kBoxTop + (l.Box - 1) * kBoxRow + 30, 1800, 285);
  AddOutside(K::Text, "SearchText", "", kSearchLeft, 240, kSearchWidth, 315);
  AddOutside(K::Command, "SearchCommand", "Search PBP", kSearchLeft, 600, 2000, 400);
  AddOutside(K::List, "SearchList", "", kSearchLeft, 1080, kSearchWidth, 3240);
  AddOutside(K::Label, "Label8", "", kSearchLeft, 4440, kSearchWidth, 570);
  AddOutside(K::Label, "Label10", "Double-click to change play-by-play file.", kSearchLeft, 5040, kSearchWidth, 285);
  AddOutside(K::List, "PbpFileList", "", kSearchLeft, 5340, kSearchWidth, 1620);
  AddOutside(K::Command, "Command2", "&Save", 240, kButtonTop, 1800, 450);
  AddOutside(K::Command, "Command1", "&Cancel", 2280, kButtonTop, 1800, 450);
  AddOutside(K::Command, "SaveAsCommand", "Save As", 4320, kButtonTop, 1800, 450);
  AddOutside(K::Command, "DeleteCommand", "Delete", 6360, kButtonTop, 1800, 450);
  // The Save As frame, at the Cancel button's place and over the buttons.
  const double frameLeft = 2280;
  AddOutside(K::Label, "SaveAsFrame", "Save As Name", frameLeft, kButtonTop, 4200, 900).BackColor = Rgb(0, 64, 0);
  AddOutside(K::Text, "SaveAsText", "", frameLeft + 120, kButtonTop + 360, 2160, 315);
  AddOutside(K::Label, "Label1", kPhraseFileEnding, frameLeft + 2340, kButtonTop + 390, 600, 285);
  AddOutside(K::Command, "SmallSaveAsCommandCommand", "Save", frameLeft + 2940, kButtonTop + 330, 1000, 400);
  AddOutside(K::Label, "Label9", "X", frameLeft + 3960, kButtonTop + 30, 200, 285);
  // The frame is a plain label, not a container, so its parts are shown and hidden by name. A
  // control added to the frame must be listed here too, and the list must be filled before the
  // ShowSaveAsFrame call at the end.
  saveAsFrame_ = {"SaveAsFrame", "SaveAsText", "Label1", "SmallSaveAsCommandCommand", "Label9"};
  (*this)["SaveAsFrame"].Border = true;
  (*this)["SaveAsText"].Text = "NewPbpFile";
  for (SettingControl& c : Controls)
    if (c.Kind == K::Label) c.ForeColor = kWhite;
  On("PbpList", [this] { PbpList_Click(); });
  On("SearchCommand", [this] { SearchCommand_Click(); });
  On("PbpFileList", [this] { PbpFileList_Click(); });
  On("Command2", [this] { Command2_Click(); });
  On("Command1", [this] { Command1_Click(); });
  On("SaveAsCommand", [this] { SaveAsCommand_Click(); });
  On("SmallSaveAsCommandCommand", [this] { SmallSaveAsCommandCommand_Click(); });
  On("Label9", [this] { Label9_Click(); });
  On("DeleteCommand", [this] { DeleteCommand_Click(); });
  ShowSaveAsFrame(false);
}

void PhraseEditorForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  w_.program.ScreenWidthPixels = screen.WidthPixels;
  const double screenAspect = static_cast<double>(screen.WidthPixels) / screen.HeightPixels;
  // The smaller value wins: at 1920 by 1080 it is 0.85 * 1.571 / 1.778, about 0.75, while a 4:3
  // screen gives 1.002 and is held to 0.95.
  ScaleToScreen(std::min(0.95, 0.85 * (designWidth_ / designHeight_) / screenAspect), [](int) { return true; });
  Visible = true;
}

void PhraseEditorForm::ListPhraseFiles() {
  std::vector<std::string> files;
  // Both sides are put in upper case, so "old.fbp" is listed, while "old.fbp.bak" is not because
  // the ending must come last.
  for (const std::string& name : ListRegularFiles(w_.program.ProgramFolder))
    if (IsBareName(name) && UCase(name).ends_with(UCase(kPhraseFileEnding))) files.push_back(name);
  FillList("PbpFileList", std::move(files));
}

void PhraseEditorForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  ListPhraseFiles();
  (*this)["Label8"].Caption = "FBpbp.FBp file location:" + w.program.ProgramFolder;
  ReturnToProgramFolder(w);
  FillPhraseTable(w);
  LoadPlayDescriptions(w);
  std::vector<std::string> categories;
  // Category c stands in row c - 1. The row text comes from DefaultPhrases, so editing variant 1
  // in the phrase table does not rename the row.
  for (int c = 1; c <= kListedPhraseCategories; ++c)
    categories.push_back(std::to_string(c) + " " + w.narration.DefaultPhrases[c]);
  FillList("PbpList", std::move(categories));
  CurrentCategory = 1;
  SetList("PbpList", 0);
  ShowCategory();
}

void PhraseEditorForm::PbpList_Click() {
  const int row = ListIndex("PbpList");
  if (row < 0 || row >= kListedPhraseCategories) return;
  // Set before the boxes are filled, because PBPtext_Change stores under CurrentCategory. With the
  // old value still there, a text would land in the wrong category.
  CurrentCategory = row + 1;
  ShowCategory();
}

void PhraseEditorForm::ShowCategory() {
  const int c = CurrentCategory;
  // The variant is the first index and the category the second, both counted from 1.
  const auto& table = w_.narration.PhraseTable;
  (*this)["PBPframe"].Caption = "'" + RTrim(table[1][c]) + "'";
  for (int i = 1; i <= kPhraseBoxes; ++i) SetText(PhraseBoxName(i), table[i][c]);
  for (const PhraseRepair& r : kRepairs) {
    if (r.Category != c) continue;
    for (int i = 1; i <= r.LastBox; ++i) {
      const std::string& text = (*this)[PhraseBoxName(i)].Text;
      if (r.Prefix ? text.starts_with(r.Old) : text == r.Old) SetText(PhraseBoxName(i), r.New);
    }
  }
}

void PhraseEditorForm::PBPtext_Change(int box) {
  NarrationState& n = w_.narration;
  std::string text = RTrim((*this)[PhraseBoxName(box)].Text);
  if (text.size() > kPhraseRecordLength) text.resize(kPhraseRecordLength);
  // A change that leaves the stored text the same, such as a blank typed at its end, does not
  // raise the version. Leading blanks do count, since only the right side is trimmed.
  if (n.PhraseTable[box][CurrentCategory] == text) return;
  n.PhraseTable[box][CurrentCategory] = text;
  n.PhraseTableVersion += 1;
}

void PhraseEditorForm::SearchCommand_Click() {
  // An empty search text is found in every string, so it lists each phrase the loops visit.
  const std::string wanted = UCase(Trim((*this)["SearchText"].Text));
  const auto& table = w_.narration.PhraseTable;
  std::vector<std::string> rows;
  for (int c = 1; c <= static_cast<int>(kPhraseCategories); ++c) {
    for (int v = 1; v <= 10; ++v) {
      const std::string stored = Stored(table[v][c]);
      if (UCase(stored).find(wanted) == std::string::npos) continue;
      rows.push_back(fmt::format("{:>3} {}", c, stored));
    }
  }
  FillList("SearchList", std::move(rows));
}

void PhraseEditorForm::PbpFileList_Click() {
  World& w = w_;
  // Read before the selection is cleared, since the text belongs to the selected row.
  const std::string chosen = ListText("PbpFileList");
  // The list keeps no selection, so a second click on the same file asks again.
  (*this)["PbpFileList"].ListIndex = -1;
  if (chosen.empty()) return;
  ShowSaveAsFrame(false);
  ReturnToProgramFolder(w);
  // Edits are written before the question is asked, so they stay in the file even when the answer
  // is No, and a later Cancel reads them back.
  SavePlayDescriptions(w);
  const std::string question = "Change play-by-play file to " + chosen + "?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  SavePlayDescriptions(w);
  // Changed only after the old file is saved and before the load. Set any earlier, the save would
  // put the old table into the chosen file.
  w.program.BBsetup.PbpPhraseFile = chosen;
  SaveSetup(w);
  ReturnToProgramFolder(w);
  LoadPlayDescriptions(w);
  SetList("PbpList", CurrentCategory - 1);
  ShowCategory();
}

void PhraseEditorForm::Command2_Click() {
  ReturnToProgramFolder(w_);
  SavePlayDescriptions(w_);
  Visible = false;
}

void PhraseEditorForm::Command1_Click() {
  ReturnToProgramFolder(w_);
  // Replaces the edits in memory with the file's texts. Edits already written by a file switch or
  // Save As are not undone.
  LoadPlayDescriptions(w_);
  Visible = false;
}

void PhraseEditorForm::SaveAsCommand_Click() { ShowSaveAsFrame(true); }

void PhraseEditorForm::Label9_Click() { ShowSaveAsFrame(false); }

void PhraseEditorForm::SmallSaveAsCommandCommand_Click() {
  World& w = w_;
  // The 40 characters include the four of the ending, so at most 36 can be typed.
  const std::string name = Trim((*this)["SaveAsText"].Text) + kPhraseFileEnding;
  // The setup record keeps 40 characters of the name; a longer one would name another file.
  if (!IsBareName(name) || name.size() > decltype(w.program.BBsetup.PbpPhraseFile)::Size) {
    w.services.Prompt->Beep();
    return;
  }
  // The new name becomes the file in use before the table is written, so the texts go there and
  // the former file keeps what was last saved to it. Later saves go to the new file as well.
  w.program.BBsetup.PbpPhraseFile = name;
  SaveSetup(w);
  ReturnToProgramFolder(w);
  SavePlayDescriptions(w);
  // Lists the files again so that the new one can be chosen at once.
  ListPhraseFiles();
}

void PhraseEditorForm::ShowSaveAsFrame(bool shown) {
  for (const std::string& name : saveAsFrame_) Show(name, shown);
}

}  // namespace tf
