/*
 * Cuts the incoming characters into whole messages. Append adds to the end of one buffer, and Next
 * matches its unread front against the kinds this end receives, then hands out a message, waits or
 * refuses. start_ marks the first unread byte, so taking a message usually just moves an offset. A
 * refusal lasts until Clear.
 */
#include "internet/MessageReader.h"

namespace tf::net {

namespace {

// Printable characters of the kind name for the person's message; anything else as '?'.
std::string Shown(std::string_view head) {
  std::string s;
  for (char c : head) s += (c >= 0x20 && c < 0x7f) ? c : '?';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void MessageReader::Append(std::string_view data) {
  if (Refused()) return;
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  buffer_.append(data);
}

const MessageKind* MessageReader::HeadKind() const {
  if (Waiting() < static_cast<std::size_t>(kKindWidth)) return nullptr;
  const std::string_view head(buffer_.data() + start_, kKindWidth);
  for (const MessageKind& k : MessageKinds()) {
    if (Receives(end_, k) && PadKind(k.Name) == head) return &k;
  }
  return nullptr;
}

// HeadKind gives nullptr both for a name still short and for one this end does not receive, so
// either counts as partial until Next refuses it.
bool MessageReader::Partial() const {
  if (Refused() || Waiting() == 0) return false;
  const MessageKind* head = HeadKind();
  return head == nullptr || Waiting() < static_cast<std::size_t>(head->Total);
}

MessageReader::Taken MessageReader::Next() {
  Taken t;
  if (Refused()) {
    t.What = Result::Refused;
    t.Reason = refusal_;
    return t;
  }
  const std::size_t waiting = Waiting();
  if (waiting == 0) return t;
  const std::size_t seen = waiting < static_cast<std::size_t>(kKindWidth) ? waiting : kKindWidth;
  const std::string_view head(buffer_.data() + start_, seen);
  const MessageKind* kind = nullptr;
  bool couldBegin = false;
  for (const MessageKind& k : MessageKinds()) {
    if (!Receives(end_, k)) continue;
    const std::string padded = PadKind(k.Name);
    // Compares only the characters present: CHA may still become CHAT and waits, while CHAX fits
    // no kind and is refused at four characters. The padding keeps KICKRETURN apart from
    // KICKRETURN-2.
    if (padded.compare(0, seen, head) != 0) continue;
    couldBegin = true;
    if (seen == static_cast<std::size_t>(kKindWidth)) kind = &k;
  }
  if (!couldBegin) {
    refusal_ = "The opponent sent a message of an unknown kind (\"" + Shown(head) + "\").";
    t.What = Result::Refused;
    t.Reason = refusal_;
    return t;
  }
  if (kind == nullptr || waiting < static_cast<std::size_t>(kind->Total)) return t;
  t.What = Result::Message;
  t.Kind = kind;
  t.Bytes.assign(buffer_, start_, static_cast<std::size_t>(kind->Total));
  start_ += static_cast<std::size_t>(kind->Total);
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > (1u << 20)) {
    // Drops the consumed front once it passes 1 MiB, so traffic that never quite empties the
    // buffer does not keep it growing.
    buffer_.erase(0, start_);
    start_ = 0;
  }
  return t;
}

void MessageReader::Clear() {
  buffer_.clear();
  start_ = 0;
  refusal_.clear();
}

}  // namespace tf::net
