#pragma once
// The receive side of the framing: the characters that have arrived on the connection are
// appended, and whole messages are taken off the front one at a time. Nothing is taken before
// a message has fully arrived. The reader is strict: a kind this end does not know (judged as
// soon as the characters that have arrived can no longer begin a known kind's padded name)
// refuses, and a refused reader refuses from then on, so the session closes the connection
// and nothing after the fault is handled.

#include <cstddef>
#include <string>
#include <string_view>

#include "internet/MessageKinds.h"

namespace tf::net {

class MessageReader {
 public:
  explicit MessageReader(End end) : end_(end) {}

  enum class Result { Message, Waiting, Refused };
  struct Taken {
    Result What = Result::Waiting;
    const MessageKind* Kind = nullptr;  // Message: its kind
    std::string Bytes;                  // Message: exactly its total length
    std::string Reason;                 // Refused: why, for the person
  };

  void Append(std::string_view data);
  Taken Next();

  // Characters waiting (the received loop's count of buffered bytes).
  std::size_t Waiting() const { return buffer_.size() - start_; }
  // The kind at the head of the waiting data once its name has arrived whole, else nullptr.
  const MessageKind* HeadKind() const;
  bool Refused() const { return !refusal_.empty(); }
  // A message has begun to arrive and is not whole yet (its name or its length short).
  bool Partial() const;
  // Forgets everything waiting and any refusal (a new connection).
  void Clear();

 private:
  End end_;
  std::string buffer_;
  std::size_t start_ = 0;
  std::string refusal_;
};

}  // namespace tf::net
