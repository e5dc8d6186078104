/*
 * Mails the report work file to league members picked from the address book. MailStatReport reads
 * the file first, then loads the book, stops if nobody qualifies, and has the members sorted into
 * addresses and refusals. Only the addresses reach the mail service; refusals are shown to the
 * user. The early stop, the failures and the success each return to the program folder.
 */
#include "reports/ReportMail.h"

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {

namespace {

constexpr std::size_t kShortestMailAddress = 7;
constexpr std::size_t kShortestMemberName = 3;
constexpr std::size_t kLongestMailAddress = 254;

// Takes an unsigned char because a plain char may be signed, and a byte from 0x80 up would then be
// negative and count as below 0x20.
bool MailControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The text of a refused member as the message shows it: control characters as "?".
std::string ShownMemberText(const std::string& text) {
  // The refusal message separates members by "\r", so a line break kept inside a name would look
  // like another member.
  std::string out = text;
  for (char& c : out)
    if (MailControlCharacter(static_cast<unsigned char>(c))) c = '?';
  return out;
}

}  // namespace

bool SafeMailAddress(const std::string& address) {
  if (address.empty() || address.size() > kLongestMailAddress || address.front() == '-') return false;
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (MailControlCharacter(c) || c == ' ' || c >= 0x80) return false;
    if (std::string_view("<>()[]\\,;:\"").find(ch) != std::string_view::npos) return false;
  }
  // Text is needed on both sides of a single "@": "a@b" passes, while "@b", "a@" and "a@b@c" fail.
  const std::size_t at = address.find('@');
  return at != std::string::npos && at > 0 && at + 1 < address.size() && address.find('@', at + 1) == std::string::npos;
}

bool SafeMemberName(const std::string& name) {
  for (const char ch : name)
    if (MailControlCharacter(static_cast<unsigned char>(ch))) return false;
  // Trimmed first so that blanks cannot hide a leading "-"; an empty name passes.
  return !Trim(name).starts_with('-');
}

bool AnyReportReader(const AddressBookRecord& book) {
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (book.MemberInUse[m] == 1 && book.MemberAutoReports[m] == 1 && book.MemberEmails[m].Get().size() >= kShortestMailAddress &&
        book.MemberNames[m].Get().size() >= kShortestMemberName)
      return true;
  }
  return false;
}

ReportRecipients ReportRecipientsOf(const AddressBookRecord& book) {
  ReportRecipients r;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (book.MemberInUse[m] != 1 || book.MemberAutoReports[m] != 1) continue;
    if (book.MemberEmails[m].Get().size() < kShortestMailAddress) continue;
    const std::string address = book.MemberEmails[m].GetRightTrimmed();
    const std::string name = book.MemberNames[m].GetRightTrimmed();
    if (SafeMailAddress(address) && SafeMemberName(name))
      r.Addresses.push_back(address);
    else
      r.Refused.push_back(ShownMemberText(Trim(name)) + " <" + ShownMemberText(address) + ">");
  }
  return r;
}

void MailStatReport(World& w, MousePointer& viewerPointer) {
  // Resets the pointer itself because the failures inside the try block call this while the
  // hourglass is still held, and the message must appear with the normal pointer.
  const auto failed = [&w, &viewerPointer] {
    ReturnToProgramFolder(w);
    viewerPointer = false;
    w.services.Prompt->Tell(kMailFailedText, kMailFailedText);
  };
  try {
    std::string body;
    for (const std::string& line : ReadReportLines(ReportFilePath(w))) body += "\r\n" + line;
    LoadAddressBook(w);
    const AddressBookRecord& book = w.league.AddressBook[1];
    if (!AnyReportReader(book)) {
      ReturnToProgramFolder(w);
      w.services.Prompt->Tell(kNoReportReadersText, "");
      return;
    }
    // When every member is refused, the user sees this list and then the failure message, as no
    // address is left.
    const ReportRecipients recipients = ReportRecipientsOf(book);
    if (!recipients.Refused.empty()) {
      std::string text = "The report is not sent to these members, whose address or name cannot be handed to the mail program:";
      for (const std::string& member : recipients.Refused) text += "\r" + member;
      w.services.Prompt->Tell(text, "Email League Members", MsgIcon::Exclamation);
    }
    // Held only from here, so the messages above appear with the normal pointer.
    const HourglassHeld hourglass(viewerPointer);
    MailOut* mail = w.services.Mail;
    if (recipients.Addresses.empty() || mail == nullptr || !mail->Available()) return failed();
    MailOut::Message message;
    message.Recipients = recipients.Addresses;
    message.Subject = kReportMailSubject;
    message.Body = body + std::string(12, ' ');
    if (!mail->Send(message).Sent) return failed();
    ReturnToProgramFolder(w);
  } catch (const std::exception&) {
    failed();
  }
}

}  // namespace tf
