/*
 * Builds a report in memory as one growing string while tracking the column the next character
 * will take. Items become text, blanks or line ends, and the tracked column decides how many
 * blanks a tab or zone needs. Nothing reaches the disk until SaveTo.
 */
#include "support/ReportWriter.h"

#include "support/RecordIO.h"

namespace tf {

ReportWriter ReportWriter::ForAppend(const std::string& path) {
  ReportWriter w;
  const auto bytes = ReadWholeFile(path);
  w.text_.assign(bytes.begin(), bytes.end());
  return w;
}

void ReportWriter::Print(std::initializer_list<PrintItem> items) {
  PrintOn(items);
  NewLine();
}

void ReportWriter::PrintOn(std::initializer_list<PrintItem> items) {
  for (const auto& item : items) Put(item);
}

void ReportWriter::Put(const PrintItem& item) {
  switch (item.GetKind()) {
    case PrintItem::Kind::Text: PutText(item.Text()); break;
    case PrintItem::Kind::Spc: PutBlanks(item.Amount()); break;
    case PrintItem::Kind::Zone: {
      // Whole division finds the zone the column lies in: columns 1 and 14 both give 15, and
      // column 15 gives 29, so a column already at a zone start still moves on.
      const long next = (column_ - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
      PutBlanks(next - column_);
      break;
    }
    case PrintItem::Kind::Tab: {
      const long target = item.Amount() < 1 ? 1 : item.Amount();
      // A column equal to the target stays on its line and gets no blanks.
      if (column_ > target) NewLine();
      PutBlanks(target - column_);
      break;
    }
  }
}

void ReportWriter::PutBlanks(long n) {
  if (n <= 0) return;
  text_.append(static_cast<std::size_t>(n), ' ');
  column_ += n;
}

void ReportWriter::PutText(std::string_view text) {
  text_.append(text);
  // A line end inside a text starts the count again, so later tabs stay on the new line.
  const std::size_t lastFeed = text.rfind('\n');
  if (lastFeed == std::string_view::npos) column_ += static_cast<long>(text.size());
  else column_ = 1 + static_cast<long>(text.size() - lastFeed - 1);
}

void ReportWriter::NewLine() {
  text_ += "\r\n";
  column_ = 1;
}

void ReportWriter::SaveTo(const std::string& path) const { ReplaceFile(path, std::string_view(text_)); }

}  // namespace tf
