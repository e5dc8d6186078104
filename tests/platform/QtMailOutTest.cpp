#include "platform/QtMailOut.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The recipients go to the mail program as separate arguments after "--"; anything that is not
// a plain address refuses the whole message, so no address can become an option or two.
TEST(QtMailOut, RecipientsAreAnArgumentVector) {
  const auto args = QtMailOut::Arguments({"ann@league.org", "-oQ/tmp@x", "bo@x.org"});
  ASSERT_TRUE(args.has_value());
  EXPECT_EQ(*args, (QStringList{"-i", "--", "ann@league.org", "-oQ/tmp@x", "bo@x.org"}));
  const std::vector<std::string> refused[] = {
      {}, {""}, {"no-at-sign"}, {"two words@x.org"}, {"line\n@x.org"}, {"tab\t@x.org"}, {std::string(255, 'a') + "@x"}};
  for (const auto& recipients : refused) EXPECT_FALSE(QtMailOut::Arguments(recipients).has_value());
}

// Header texts stay on their line: a subject from the league's data cannot add a header.
TEST(QtMailOut, HeadersStayOnOneLine) {
  MailOut::Message m;
  m.Recipients = {"ann@league.org"};
  m.Subject = "Metro 17\r\nBcc: all@x.org Harbor 20";
  m.Body = "\r\nline";
  const QByteArray text = QtMailOut::MimeText(m);
  EXPECT_TRUE(text.startsWith("To: ann@league.org\r\nSubject: Metro 17  Bcc: all@x.org Harbor 20\r\n"));
  EXPECT_EQ(text.count("\r\nBcc:"), 0);
}

}  // namespace
}  // namespace tf
