#pragma once
// The kinds of message two machines exchange in an internet game. A message is the kind's
// name, upper case and blank-padded to 20 characters, followed by its payload, and every kind
// has one fixed total length, so a receiver waits for a message by counting characters. A
// record-carrying kind is its packed record (starting with the padded kind itself), then
// filler up to the total length; the filler carries nothing and is never read.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tf::net {

inline constexpr int kKindWidth = 20;

// Which machine sends a kind; the other one's receive loop knows it (a kind both send is
// known to both).
enum class Sender { Host, Client, Both };
enum class End { Host, Client };

struct MessageKind {
  std::string_view Name;
  int Total = kKindWidth;  // the whole message, the 20-character kind included
  Sender From = Sender::Host;
  int Record = 0;          // packed record bytes at the front (0: a text message or none)
  char Filler = '\0';      // the filler character after the record ('\0': none)
};

const std::vector<MessageKind>& MessageKinds();
// The kind of that exact name (no padding), or nullptr.
const MessageKind* FindKind(std::string_view name);
// Whether that end's receive loop knows the kind.
bool Receives(End end, const MessageKind& kind);
// The largest total length that end receives.
int LargestReceived(End end);

// Whether `s` is one of the listed names (kinds, situations).
inline bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (std::string_view item : list)
    if (item == s) return true;
  return false;
}

// The kind name padded with blanks to 20 characters.
std::string PadKind(std::string_view name);
// A whole message of the kind: the padded name, the payload (which must fit), then the
// kind's filler (blanks for a text message) up to the total length. Throws FaultError for an
// unknown kind or a payload that does not fit: the sender's own fault.
std::string FrameMessage(std::string_view name, std::string_view payload = {});
// A whole message from a record whose first 20 bytes already hold the padded kind.
std::string FrameRecord(std::string_view name, std::string_view record);

}  // namespace tf::net
