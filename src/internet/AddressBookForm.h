#pragma once
// The league address book window (FBADDRESSBOOK): up to 50 league members with their name,
// e-mail and internet address, whether each gets the automatic game reports, which one is the
// league statistician, and the league's name. Members keep their numbers: a deleted member's
// number is free for the next one added. The book keeps no password.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf::net {

class AddressBookForm {
 public:
  explicit AddressBookForm(World& w) : w_(w) {}

  // Lays the window out on the screen (0.9 of its width with the design's shape, at most 0.95)
  // over the main window's background picture.
  void Form_Load();
  void Form_Activate();
  void BuildMemberList();
  void DisplayMember();
  void MemberList_Click(int row);
  // A box losing the focus stores its text in the current member.
  void MemberText_LostFocus();
  void EmailText_LostFocus();
  void IPText_LostFocus();
  void LeagueStatisticianCheck_LostFocus();
  void AutoReportCheck_LostFocus();
  void MyScreenNameText_LostFocus();
  // Every change of the user's own address is stored at once.
  void MyIpAddressText_Change(const std::string& text);
  void AddCommand_Click();
  void DeleteCommand_Click();
  void Command2_Click();  // Save Changes
  void Command1_Click();  // Cancel

  std::string Caption = "Kavrel! RA Zivareda Address Book";
  // The window, in twips, and its controls' font size in points, scaled with it.
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  double FontSize = kDesignFontSize;
  long BackColor = Rgb(0, 64, 0);
  std::string Picture;  // the main window's background picture ("" none)
  bool Loaded = false;
  std::string LeagueNameText;
  Control Label1{};
  std::vector<std::string> MemberList;
  std::vector<int> MemberRows;  // the member number of each row
  std::string MemberText, EmailText, IPText;
  bool LeagueStatisticianCheck = false;
  bool AutoReportCheck = false;
  std::string MyScreenNameText;
  std::string MyIpAddressText;  // the user's own internet address
  int CurrentMember = 0;
  bool Visible = false;

  static constexpr double kDesignWidth = 11400;
  static constexpr double kDesignHeight = 6900;
  static constexpr double kDesignFontSize = 9;

 private:
  AddressBookRecord& Book();
  World& w_;
};

}  // namespace tf::net
