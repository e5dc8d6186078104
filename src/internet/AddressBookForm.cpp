/*
 * Edits the league address book held in the World, together with the user's own screen name and
 * internet address in the setup. Activating the window reads the book from disk and fills the list
 * and the boxes; after that the handlers write straight into the shared records as boxes lose the
 * focus. CurrentMember, a member number with 0 for none, ties the list, the boxes and the handlers
 * together. Files are written only by Command2_Click.
 */
#include "internet/AddressBookForm.h"

#include "data/DraftLog.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf::net {

// Returns a reference, so an assignment through it changes the World's record at once.
AddressBookRecord& AddressBookForm::Book() { return w_.league.AddressBook[1]; }

void AddressBookForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  // The screen width is turned from pixels into twips first, because the design sizes are in
  // twips.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  FontSize = kDesignFontSize * scale.H;
  Picture = MainWindowPicture(w_);
  Loaded = true;
}

void AddressBookForm::Form_Activate() {
  // With no member current, DisplayMember below leaves the member boxes empty.
  CurrentMember = 0;
  Label1.Caption = "League Folder:" + w_.program.LeagueFolder;
  // A failed read is reported but does not stop the window from opening; it then shows what the
  // record in memory holds.
  try {
    LoadAddressBook(w_);
  } catch (const IoError& e) {
    w_.services.Prompt->Ask(e.what(), Caption, MsgButtons::Ok, MsgIcon::Exclamation);
  }
  BuildMemberList();
  DisplayMember();
  MyScreenNameText = w_.program.BBsetup.ScreenName.Get();
  MyIpAddressText = w_.program.BBsetup.MyIpAddress.Get();
  Visible = true;
}

// MemberList and MemberRows must be filled together, since a row is turned into a member number by
// its index. With members 1, 3 and 4 in use, MemberRows is {1, 3, 4} and row 1 means member 3.
void AddressBookForm::BuildMemberList() {
  const AddressBookRecord& b = Book();
  LeagueNameText = b.LeagueName.GetRightTrimmed();
  MemberList.clear();
  MemberRows.clear();
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (b.MemberInUse[m] != 1) continue;
    MemberList.push_back(b.MemberNames[m].GetRightTrimmed());
    MemberRows.push_back(m);
  }
  MyScreenNameText = w_.program.BBsetup.ScreenName.Get();
}

void AddressBookForm::DisplayMember() {
  MemberText.clear();
  EmailText.clear();
  IPText.clear();
  LeagueStatisticianCheck = false;
  AutoReportCheck = false;
  const int m = CurrentMember;
  if (m >= 1 && m <= kAddressBookMembers) {
    const AddressBookRecord& b = Book();
    MemberText = b.MemberNames[m].Get();
    EmailText = b.MemberEmails[m].Get();
    IPText = b.MemberInternetAddresses[m].Get();
    // The book stores one statistician number, not a mark per member, so the check box is worked
    // out by comparison.
    LeagueStatisticianCheck = b.LeagueStatistician == m;
    AutoReportCheck = b.MemberAutoReports[m] == 1;
  }
}

// Rows count from 0 and member numbers from 1; a row outside the list, such as -1, leaves the
// current member as it is.
void AddressBookForm::MemberList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(MemberRows.size())) return;
  CurrentMember = MemberRows[static_cast<std::size_t>(row)];
  DisplayMember();
}

void AddressBookForm::MemberText_LostFocus() {
  if (CurrentMember > 0) Book().MemberNames[CurrentMember] = Trim(MemberText);
  // The list is built again so that its row shows the new name.
  BuildMemberList();
}

void AddressBookForm::EmailText_LostFocus() {
  if (CurrentMember > 0) Book().MemberEmails[CurrentMember] = Trim(EmailText);
  BuildMemberList();
}

void AddressBookForm::IPText_LostFocus() {
  if (CurrentMember > 0) Book().MemberInternetAddresses[CurrentMember] = Trim(IPText);
  BuildMemberList();
}

void AddressBookForm::LeagueStatisticianCheck_LostFocus() {
  if (CurrentMember == 0) return;
  AddressBookRecord& b = Book();
  if (LeagueStatisticianCheck) {
    b.LeagueStatistician = static_cast<std::uint8_t>(CurrentMember);
  } else if (b.LeagueStatistician == CurrentMember) {
    // Clearing the box gives up the post only if this member holds it: with member 3 as
    // statistician, an empty box for member 5 changes nothing.
    b.LeagueStatistician = 0;
  }
}

void AddressBookForm::AutoReportCheck_LostFocus() {
  if (CurrentMember > 0) Book().MemberAutoReports[CurrentMember] = AutoReportCheck ? 1 : 0;
}

void AddressBookForm::MyScreenNameText_LostFocus() { w_.program.BBsetup.ScreenName = Trim(MyScreenNameText); }

void AddressBookForm::MyIpAddressText_Change(const std::string& text) {
  // The box keeps the text as typed, blanks included; only the stored copy is trimmed.
  MyIpAddressText = text;
  w_.program.BBsetup.MyIpAddress = Trim(text);
}

void AddressBookForm::AddCommand_Click() {
  AddressBookRecord& b = Book();
  int free = 0;
  // Takes the lowest free number: with 1, 2 and 4 in use, the new member becomes 3. The loop stops
  // as soon as one is found.
  for (int m = 1; m <= kAddressBookMembers && free == 0; ++m) {
    if (b.MemberInUse[m] == 0) free = m;
  }
  if (free == 0) {
    w_.services.Prompt->Ask("The league address book is full!", "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  CurrentMember = free;
  b.MemberInUse[free] = 1;
  b.MemberNames[free] = "Noname";
  b.MemberEmails[free] = "";
  b.MemberAutoReports[free] = 0;
  DisplayMember();
  BuildMemberList();
}

void AddressBookForm::DeleteCommand_Click() {
  Prompter& p = *w_.services.Prompt;
  if (CurrentMember == 0) {
    p.Ask("You must highlight a member to delete!", "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (p.Ask("Delete This Member?", "Delete This Member?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  AddressBookRecord& b = Book();
  const int m = CurrentMember;
  b.MemberInUse[m] = 0;
  b.MemberNames[m] = "";
  b.MemberEmails[m] = "";
  b.MemberInternetAddresses[m] = "";
  b.MemberAutoReports[m] = 0;
  // Otherwise the next member given this number would become statistician.
  if (b.LeagueStatistician == m) b.LeagueStatistician = 0;
  // The member's number stays current: its emptied boxes are shown.
  BuildMemberList();
  DisplayMember();
}

void AddressBookForm::Command2_Click() {
  // The boxes are read again here, so text whose box has not yet lost the focus is saved too. The
  // league name is stored in the book only at this point.
  w_.program.BBsetup.MyIpAddress = Trim(MyIpAddressText);
  w_.program.BBsetup.ScreenName = Trim(MyScreenNameText);
  Book().LeagueName = RTrim(LeagueNameText);
  try {
    // If either write fails, the window stays open so that saving can be tried again; a failure in
    // the setup also skips the address book.
    SaveSetup(w_);
    SaveAddressBook(w_);
  } catch (const IoError& e) {
    w_.services.Prompt->Ask(e.what(), Caption, MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  Visible = false;
}

void AddressBookForm::Command1_Click() { Visible = false; }

}  // namespace tf::net
