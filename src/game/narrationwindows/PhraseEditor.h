#pragma once
// The phrase editor (DESCRIP, "Play By Play Descriptions"): the phrase table's categories with
// their 20 variants, a search over all texts, saving the table, saving it under a new phrase
// file name and switching to another phrase file of the program folder. Every change of a
// text box goes into the phrase table at once; Cancel reloads the file in use.
//
// A phrase file is a bare name inside the program folder: a Save As name that would reach
// outside it (a separator, "..") changes nothing and beeps.

#include <string>
#include <vector>

#include "game/settings/SettingsForm.h"

namespace tf {

inline constexpr const char* kPhraseEditorCaption = "Play By Play Descriptions";
inline constexpr int kListedPhraseCategories = 191;
inline constexpr int kPhraseBoxes = 20;
inline constexpr const char* kPhraseFileEnding = ".FBp";

// The control name of text box i (1..20): "PBPtext(i)".
std::string PhraseBoxName(int i);

class PhraseEditorForm final : public SettingsForm {
 public:
  explicit PhraseEditorForm(World& w);
  // The layout, scaled to the screen; the window's background.
  void Form_Load();
  // The file list, the phrase table read again from the file in use, the category list, and
  // category 1 shown.
  void Form_Activate();
  void PbpList_Click();
  void PBPtext_Change(int box);
  void SearchCommand_Click();
  void PbpFileList_Click();
  void Command2_Click();  // "&Save"
  void Command1_Click();  // "&Cancel"
  void SaveAsCommand_Click();
  void SmallSaveAsCommandCommand_Click();
  void Label9_Click();  // "X": hides the Save As frame
  void DeleteCommand_Click() {}

  int CurrentCategory = 1;
  long BackColor = 16384;  // dark green

 private:
  void ShowCategory();
  void ShowSaveAsFrame(bool shown);
  void ListPhraseFiles();
  std::vector<std::string> saveAsFrame_;
};

}  // namespace tf
