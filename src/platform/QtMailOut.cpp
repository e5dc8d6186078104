/*
 * Sends a message by handing its MIME text to a local sendmail process. Sending looks up the
 * program, checks the recipients and only then starts the process, so a bad address costs no
 * process. Each failing step returns at once with its own reason. The call blocks while it waits
 * for the process.
 */
#include "platform/QtMailOut.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/QtText.h"

namespace tf {
namespace {

constexpr int kMaxAddress = 254;
constexpr int kWaitMs = 30000;
// A fixed boundary is enough because part bodies are base64, whose alphabet has no "-", so no body
// line can look like a boundary.
const char* const kBoundary = "tf-mail-part-boundary";

// A header's text on one line: carriage returns and line feeds become blanks.
QByteArray HeaderText(std::string text) {
  // Must run before ToQt, which turns a lone carriage return into a line feed. "Hi\r\nCc: x" stays
  // one header line, with two blanks.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return ToQt(text).toUtf8();
}

// 100 bytes encode to 136 characters, giving lines of 76 and 60. Empty input gives no line at all.
QByteArray Base64Lines(const QByteArray& bytes) {
  const QByteArray all = bytes.toBase64();
  QByteArray out;
  for (qsizetype i = 0; i < all.size(); i += 76) out += all.mid(i, 76) + "\r\n";
  return out;
}

}  // namespace

QString QtMailOut::Program() const {
  QString found = QStandardPaths::findExecutable("sendmail");
  // The system folders are tried second, as they are often not on an ordinary user's PATH.
  if (found.isEmpty()) found = QStandardPaths::findExecutable("sendmail", {"/usr/sbin", "/usr/lib", "/sbin"});
  return found;
}

bool QtMailOut::Available() const { return !Program().isEmpty(); }

std::optional<QStringList> QtMailOut::Arguments(const std::vector<std::string>& recipients) {
  // With "-i" a line holding a single dot does not end the message; after "--" an address starting
  // with "-" is not read as an option.
  QStringList args{"-i", "--"};
  if (recipients.empty()) return std::nullopt;
  for (const std::string& r : recipients) {
    if (r.empty() || r.size() > static_cast<std::size_t>(kMaxAddress) || r.find('@') == std::string::npos)
      return std::nullopt;
    // Unsigned, so that bytes above 0x7F do not turn negative and fail the blank test.
    for (const unsigned char c : r) {
      if (c <= ' ' || c == 0x7F) return std::nullopt;
    }
    args << ToQt(r);
  }
  return args;
}

QByteArray QtMailOut::MimeText(const Message& message) {
  QByteArray to;
  for (const std::string& r : message.Recipients) to += (to.isEmpty() ? "" : ", ") + HeaderText(r);
  QByteArray out = "To: " + to + "\r\nSubject: " + HeaderText(message.Subject) + "\r\nMIME-Version: 1.0\r\n";
  const QByteArray body = ToQt(message.Body).toUtf8();
  if (message.Attachments.empty()) {
    out += "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(body);
    return out;
  }
  out += QByteArray("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
  out += QByteArray("--") + kBoundary +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(body);
  for (const std::string& path : message.Attachments) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) continue;
    // The name is placed between double quotes in the part's headers, so its own double quotes
    // become single ones.
    const QByteArray name = HeaderText(QFileInfo(file).fileName().toStdString()).replace('"', '\'');
    out += QByteArray("--") + kBoundary + "\r\nContent-Type: application/octet-stream; name=\"" + name +
           "\"\r\nContent-Disposition: attachment; filename=\"" + name +
           "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(file.readAll());
  }
  out += QByteArray("--") + kBoundary + "--\r\n";
  return out;
}

MailOut::Result QtMailOut::Send(const Message& message) {
  const QString program = Program();
  if (program.isEmpty()) return {false, "no mail program"};
  const std::optional<QStringList> args = Arguments(message.Recipients);
  if (!args) return {false, "an address is not an e-mail address"};
  QProcess process;
  process.start(program, *args);
  if (!process.waitForStarted(kWaitMs)) return {false, "the mail program did not start"};
  process.write(MimeText(message));
  // End of input is what tells sendmail the message is complete; without it the wait below would
  // run to its limit.
  process.closeWriteChannel();
  if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {false, "the mail program refused the message"};
  return {true, {}};
}

}  // namespace tf
