#pragma once
// Mail through the machine's sendmail program: the message is built here as one MIME text
// (attachments base64-encoded) and written to the program's input; the program is started
// with an argument vector holding the recipients, never through a shell.

#include <QStringList>
#include <optional>

#include "model/Services.h"

namespace tf {

class QtMailOut final : public MailOut {
 public:
  bool Available() const override;
  Result Send(const Message& message) override;

  // The argument vector for the recipients (after the options and "--"), or nothing when an
  // address is not one: empty, too long, or holding a blank, a control character or no "@".
  static std::optional<QStringList> Arguments(const std::vector<std::string>& recipients);
  // The whole message as sendmail reads it; header texts lose their line breaks.
  static QByteArray MimeText(const Message& message);

 private:
  QString Program() const;
};

}  // namespace tf
