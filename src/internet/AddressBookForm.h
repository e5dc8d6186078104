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

 private:
  AddressBookRecord& Book();
  World& w_;
};

}  // namespace tf::net
