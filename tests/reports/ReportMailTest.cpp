// The report header and footer, and mailing the report to the league's members through the
// mail service: who gets it, who is refused and named, and what the user is told.

#include <gtest/gtest.h>

#include "data/DraftLog.h"
#include "fixtures/PointerLog.h"
#include "reports/ReportHeader.h"
#include "reports/ReportMail.h"
#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::ViewerWorld;

// The user's answers: every message is noted.
class NotingPrompter final : public Prompter {
 public:
  // Records title and text joined by a bar and answers OK at once, so the code under test runs on
  // without a user. A message without a title is noted with the bar first.
  int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
    Told.push_back(title + "|" + text);
    return MsgOk;
  }
  std::vector<std::string> Told;
};

// The defaults describe a member in use who wants reports, so a case spells out the two flags only
// for the exceptions.
struct Member {
  const char* Name;
  const char* Email;
  int InUse = 1;
  int Reports = 1;
};

// A viewer world whose prompter and mail service are the recorders held here. The services keep
// plain pointers to these members, so a copied world would still point at the recorders of the
// first.
struct MailWorld : ViewerWorld {
  NotingPrompter prompter;
  RecordingMailOut mail;
  MailWorld() {
    w.services.Prompt = &prompter;
    w.services.Mail = &mail;
  }
  // Puts the members into address book 1 and saves it to its file. Slots are numbered from 1, and
  // the fresh record leaves the slots after the last member empty.
  void Book(const std::vector<Member>& members) {
    AddressBookRecord& b = w.league.AddressBook[1];
    b = AddressBookRecord{};
    int m = 0;
    for (const Member& member : members) {
      ++m;
      b.MemberInUse[m] = member.InUse;
      b.MemberAutoReports[m] = member.Reports;
      b.MemberNames[m] = member.Name;
      b.MemberEmails[m] = member.Email;
    }
    SaveAddressBook(w);
    w.league.AddressBook[1] = AddressBookRecord{};  // the mail reads the file
  }
};

TEST(ReportMail, WhoGetsTheReport) {
  struct Case {
    const char* What;
    std::vector<Member> Members;
    std::vector<std::string> Sent;  // the recipients; empty: nothing sent
    std::vector<std::string> Told;
  };
  // The address length decides who receives the mail, but the name length only decides whether
  // anybody qualifies: "Al" is mailed alongside Anna Reed, yet alone he leads to the message that
  // nobody wants reports. In the last row the line break in an address is shown as "?", which
  // keeps each refused member on one line.
  const Case cases[] = {
      {"an address of 7 characters qualifies, one of 6 does not",
       {{"Anna Reed", "a@bc.de"}, {"Bo Lind", "a@b.de"}},
       {"a@bc.de"},
       {}},
      {"a 2-character name is mailed when another member qualifies",
       {{"Al", "al@club.org"}, {"Anna Reed", "anna@club.org"}},
       {"al@club.org", "anna@club.org"},
       {}},
      {"a 2-character name alone: nobody qualifies",
       {{"Al", "al@club.org"}},
       {},
       {"|Address book doesn't contain memebers who would like reports!"}},
      {"members not in use or not asking for reports",
       {{"Anna Reed", "anna@club.org", 0, 1}, {"Bo Lind", "bo@club.org", 1, 0}, {"Cy Marsh", "cy@club.org"}},
       {"cy@club.org"},
       {}},
      {"addresses and names the mail program must not get are named and left out",
       {{"Anna Reed", "anna@club.org"},
        {"Bo Lind", "-oQ/tmp/x@club.org"},
        {"Cy Marsh", "cy@club.org\ncc: all@club.org"},
        {"-Dee", "dee@club.org"},
        {"Ed Stone", "Ed <ed@club.org>"},
        {"Fay Ng", "fay@club.org,gus@club.org"},
        {"Gus Oak", "gus.club.org"}},
       {"anna@club.org"},
       {"Email League Members|The report is not sent to these members, whose address or name cannot be handed to the "
        "mail program:\rBo Lind <-oQ/tmp/x@club.org>\rCy Marsh <cy@club.org?cc: all@club.org>\r-Dee <dee@club.org>\r"
        "Ed Stone <Ed <ed@club.org>>\rFay Ng <fay@club.org,gus@club.org>\rGus Oak <gus.club.org>"}},
  };
  for (const Case& c : cases) {
    MailWorld v;
    v.Open("STANDINGS", {"  Fixture Standings", "", "  East"});
    v.Book(c.Members);
    v.form.EMAILLEAGUEMEMBERS_Click();
    if (c.Sent.empty()) {
      EXPECT_TRUE(v.mail.Sent.empty()) << c.What;
    } else {
      // Everyone is reached by a single message with several recipients. The check stops the test
      // here, since front() on an empty list would be undefined.
      ASSERT_EQ(v.mail.Sent.size(), 1u) << c.What;
      const MailOut::Message& m = v.mail.Sent.front();
      EXPECT_EQ(m.Recipients, c.Sent) << c.What;
      EXPECT_EQ(m.Subject, "Kavrel! RA Zivareda Report") << c.What;
      // The body opens with a line break, keeps the indentation of the lines and turns the empty
      // report line into a doubled break. The last line carries twelve trailing blanks.
      EXPECT_EQ(m.Body, "\r\n  Fixture Standings\r\n\r\n  East" + std::string(12, ' ')) << c.What;
    }
    // The whole list is compared, so a message that the case does not expect fails it too.
    EXPECT_EQ(v.prompter.Told, c.Told) << c.What;
    // Whatever the outcome, mailing must leave the current folder at the program's own folder.
    EXPECT_EQ(v.w.program.CurrentFolder, v.w.program.ProgramFolder) << c.What;
  }
}

TEST(ReportMail, FailuresSayUnableToSend) {
  struct Case {
    const char* What;
    std::vector<Member> Members;
    bool Refuses;
  };
  // Two ways to the same message: a mail service that fails, and a list left empty because its one
  // address begins with a dash.
  const Case cases[] = {
      {"the mail program refuses the message", {{"Anna Reed", "anna@club.org"}}, true},
      {"every recipient refused", {{"Bo Lind", "-bo@club.org"}}, false},
  };
  for (const Case& c : cases) {
    MailWorld v;
    v.Open("STANDINGS", {"Standings"});
    v.Book(c.Members);
    v.mail.Fails = c.Refuses;
    v.form.EMAILLEAGUEMEMBERS_Click();
    ASSERT_FALSE(v.prompter.Told.empty()) << c.What;
    // Only the last message is compared, because the refused member may be named in a message
    // before it.
    EXPECT_EQ(v.prompter.Told.back(), "Unable to send report!|Unable to send report!") << c.What;
  }
}

// The viewer shows the hourglass while the mail program works; the failure is told under the
// normal pointer, and a book without readers is told before any hourglass.
TEST(ReportMail, TheViewersPointerWhileTheMailIsSent) {
  // Stands in front of the recording mail service and notes "mail" before passing the message on,
  // so the place of that entry among the events shows which pointer was up when sending began.
  struct Notes final : MailOut {
    MailOut* Inner = nullptr;
    test::PointerLog* Log = nullptr;
    bool Available() const override { return Inner->Available(); }
    Result Send(const Message& message) override {
      Log->Note("mail");
      return Inner->Send(message);
    }
  };
  struct Case {
    const char* What;
    std::vector<Member> Members;
    bool Refuses;
    std::vector<std::string> Events;
  };
  // A message box is logged as "box " and its title. The message about a book without readers has
  // an empty title, hence the bare "box " in the last row.
  const Case cases[] = {
      {"sent", {{"Anna Reed", "anna@club.org"}}, false, {"viewer hourglass", "mail", "viewer normal"}},
      {"refused by the mail program", {{"Anna Reed", "anna@club.org"}}, true,
       {"viewer hourglass", "mail", "viewer normal", "box Unable to send report!"}},
      {"no member asks for reports", {{"Anna Reed", "anna@club.org", 1, 0}}, false, {"box "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MailWorld v;
    v.Open("STANDINGS", {"Standings"});
    v.Book(c.Members);
    v.mail.Fails = c.Refuses;
    // Created after the report is opened and the book is saved, so the events hold just what the
    // click brings about.
    test::PointerLog log(v.w, {{"viewer", &v.form.Hourglass}});
    Notes notes;
    notes.Inner = &v.mail;
    notes.Log = &log;
    v.w.services.Mail = &notes;
    v.form.EMAILLEAGUEMEMBERS_Click();
    // The wrapper is a local declared after the world and is destroyed before it, so the service
    // pointer is put back while both still exist.
    v.w.services.Mail = &v.mail;
    EXPECT_EQ(log.Events, c.Events);
  }
}

// With no mail program on the machine the menu item says so and is not used.
TEST(ReportMail, NoMailProgram) {
  MailWorld v;
  v.mail.Present = false;
  v.Open("STANDINGS", {"Standings"});
  v.Book({{"Anna Reed", "anna@club.org"}});
  EXPECT_FALSE(v.form.MailAvailable());
  EXPECT_EQ(v.form.MailMenuCaption(), "Email League Members (no mail program on this machine)");
  // The click is made although the menu item reports no mail program: it must end quietly, with
  // nothing sent and no message shown.
  v.form.EMAILLEAGUEMEMBERS_Click();
  EXPECT_TRUE(v.mail.Sent.empty());
  EXPECT_TRUE(v.prompter.Told.empty());
  v.mail.Present = true;
  // The caption is worked out at each call, so it changes as soon as a mail program is present,
  // without reopening the report.
  EXPECT_EQ(v.form.MailMenuCaption(), "Email League Members");
}

TEST(ReportMail, AddressRules) {
  const std::pair<const char*, bool> addresses[] = {
      {"anna@club.org", true}, {"a@b.de", true},        {"", false},           {"-anna@club.org", false},
      {"anna club@x.org", false}, {"anna@club.org\r", false}, {"anna\x01@club.org", false}, {"anna@@club.org", false},
      {"@club.org", false},    {"anna@", false},        {"ann\xE9@club.org", false}, {"anna@club.org;x@y.z", false},
      {"\"anna\"@club.org", false}};
  for (const auto& [address, safe] : addresses) EXPECT_EQ(SafeMailAddress(address), safe) << address;
  EXPECT_TRUE(SafeMemberName("Anna Reed"));
  EXPECT_FALSE(SafeMemberName("Anna\nReed"));
  // The blank in front does not hide the dash: a name is refused when a dash is its first
  // character after leading blanks.
  EXPECT_FALSE(SafeMemberName(" -Anna"));
}

TEST(ReportHeader, OkKeepsTheLinesWithoutTrailingBlanksCancelRemovesThem) {
  test::ReportWorld rw;
  ReportHeaderForm form(rw.w);
  // An earlier header is stored first, to show that the form opens empty and does not offer the
  // old text.
  rw.w.report.ReportHeaderText = "old";
  form.Form_Activate();
  EXPECT_TRUE(form.HeaderText.Caption.empty()) << "each showing starts empty";
  form.HeaderText.Caption = "  Week 5   ";
  form.FooterText.Caption = "League office  ";
  form.OkCommand_Click();
  // Only the blanks at the end are dropped; the two in front stay, so a header can be indented.
  EXPECT_EQ(rw.w.report.ReportHeaderText, "  Week 5");
  EXPECT_EQ(rw.w.report.ReportFooterText, "League office");
  EXPECT_FALSE(form.Visible);
  form.Form_Activate();
  form.HeaderText.Caption = "typed";
  form.CancelCommand_Click();
  // Cancel does not bring back the "Week 5" and "League office" stored by OK: it clears both
  // texts, and the typed header is not kept.
  EXPECT_EQ(rw.w.report.ReportHeaderText, "");
  EXPECT_EQ(rw.w.report.ReportFooterText, "");
}

}  // namespace
}  // namespace tf
