#pragma once
// Mailing the report on screen to the league's members: every member of the league address
// book who asked for reports gets the report file's text through the program's mail service,
// the recipients handed over one by one (never as a command line). A member whose address or
// name could change what the mail program does (a line break or another control character, a
// leading "-", a character no address holds) is left out and named to the user.

#include <string>
#include <vector>

#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kMailFailedText = "Unable to send report!";
inline constexpr const char* kNoReportReadersText = "Address book doesn't contain memebers who would like reports!";
inline constexpr const char* kReportMailSubject = "Kavrel! RA Zivareda Report";

// Whether an address can be handed to the mail program as it stands: a local part and a domain
// around one "@", no blank, control character, leading "-" or character outside plain ASCII, and
// none of the characters that end or quote an address in a mail header.
bool SafeMailAddress(const std::string& address);
// Whether a member's name is safe beside the mail: no control character, no leading "-".
bool SafeMemberName(const std::string& name);

// Whether some member would get reports: in use, asking for reports, a trimmed address longer
// than six characters and a trimmed name longer than two.
bool AnyReportReader(const AddressBookRecord& book);

struct ReportRecipients {
  std::vector<std::string> Addresses;  // in member order, without trailing blanks
  std::vector<std::string> Refused;    // "name <address>" of each member left out
};
// Every member in use who asks for reports and whose trimmed address is longer than six
// characters (the name is not asked for here), the unsafe ones refused.
ReportRecipients ReportRecipientsOf(const AddressBookRecord& book);

// "Email League Members": the report file's lines, each after a line break, then 12 blanks,
// to every recipient. Refused members are named first; any failure says "Unable to send
// report!". The viewer's pointer is the hourglass while the mail program works, and normal
// again before any message. The program folder is the current folder afterwards.
void MailStatReport(World& w, MousePointer& viewerPointer);

}  // namespace tf
