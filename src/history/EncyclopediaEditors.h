#pragma once
// The encyclopedia window's repair dialogs: delete one season year, rename the ten
// encyclopedias, rename a player, change a team abbreviation. Each rewrites records of the
// encyclopedia files in place, as one update (data/Encyclopedia.h); none removes a record.
// The career index keeps the former state until it is rebuilt.

#include <array>
#include <functional>
#include <string>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// FBEncyclopediaDeleteYear, "Delete Year From Encyclopedia".
class DeleteYearForm {
 public:
  explicit DeleteYearForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void YearText_Change(const std::string& text);
  void DeleteCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  // The encyclopedia window after a deletion: its season list rebuilt, its grid cleared.
  std::function<void()> YearDeleted;

  std::string Caption = "Delete Year From Encyclopedia";
  bool Visible = true;
  bool Unloaded = false;
  double Width = 4200, Height = 2040;
  Control Label1, YearText, DeleteCommand, CancelCommand;

 private:
  World& w_;
};

// FbEncEditNames, "Edit Encyclopedia Names".
class EncyclopediaNamesForm {
 public:
  explicit EncyclopediaNamesForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "Save"
  void Command2_Click() { Visible = false; }  // "Cancel"

  std::string Caption = "Edit Encyclopedia Names";
  bool Visible = true;
  bool Unloaded = false;
  double Width = kDesignWidth, Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);
  std::array<Control, 11> EncLabel;  // 1..10
  std::array<Control, 11> EncText;   // 1..10
  Control Command1, Command2;
  std::array<std::string, 11> OldNames;

  static constexpr double kDesignWidth = 5400;
  static constexpr double kDesignHeight = 5040;

 private:
  World& w_;
};

// FbEditEncyclopediaPlayerNames, "Edit Encyclopedia Player Names".
class EncyclopediaPlayerNamesForm {
 public:
  explicit EncyclopediaPlayerNamesForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void LastNameText0_Change(const std::string& text);
  void FirstNameText0_Change(const std::string& text);
  void EditCommand_Click();  // "Make Changes"
  void Command1_Click() { Visible = false; }  // "Exit"

  std::string Caption = "Edit Encyclopedia Player Names";
  bool Visible = true;
  MousePointer Hourglass;  // while the player-seasons are renamed
  bool Unloaded = false;
  double Width = 6600, Height = 3300;
  Control Label1, FirstLabel, LastLabel, CurrentLabel, NewLabel, NoteLabel;
  std::array<Control, 2> FirstNameText, LastNameText;
  Control EditCommand, Command1;

 private:
  World& w_;
};

// FbEditEncyclopediaTeamAbbreviations, "Edit Encyclopedia Team Abbreviations".
class EncyclopediaAbbreviationsForm {
 public:
  explicit EncyclopediaAbbreviationsForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void EditCommand_Click();  // "Make Changes"
  void Command1_Click() { Visible = false; }  // "Exit"

  std::string Caption = "Edit Encyclopedia Team Abbreviations";
  bool Visible = true;
  MousePointer Hourglass;  // while the abbreviations are changed
  bool Unloaded = false;
  double Width = 6000, Height = 3000;
  Control Label1, OldLabel, NewLabel, YearsLabel, ToLabel;
  Control OldText, NewText, FirstYearText, LastYearText;
  Control EditCommand, Command1;

 private:
  World& w_;
};

}  // namespace tf
