/*
 * Keeps one table of message kinds and turns a name with its payload or record into a message of
 * fixed length. The table is built on first use and only read afterwards, so pointers into it stay
 * valid while the program runs. Both framing functions look the kind up, put its padded name in
 * the first 20 bytes and share one length check and filler step. The receiving side filters the
 * same table by direction, so both machines must agree on its totals.
 */
#include "internet/MessageKinds.h"

#include <algorithm>

#include "support/Fault.h"

namespace tf::net {

namespace {

std::vector<MessageKind> BuildKinds() {
  const auto H = Sender::Host;
  const auto C = Sender::Client;
  const auto B = Sender::Both;
  // The columns are name, total, sender, record bytes and filler. SCOREBOARD, for example, is an
  // 82-byte record followed by five X's, 87 in all; CHAT has no record and leaves 60 characters
  // for text after the kind. A changed total moves the place where the receiver expects the next
  // message to begin.
  std::vector<MessageKind> k = {
      {"ID-REQUEST", 20, H},
      {"HERE IS MY NAME", 45, C},
      {"CALLACCEPTED", 20, H},
      {"DECLINED", 20, H},
      {"GAME-COMING", 251862, H, 251862, 'A'},
      {"SCOUT", 120020, H, 120020},
      {"METER", 5420, H, 3220, 'X'},
      {"GAMEREADY", 20, C},
      {"LINEUP", 6577, B, 5458, 'A'},
      {"CLIENT-ROSTER-READY", 20, C},
      {"PLAYBOX", 1577, H, 1569, 'A'},
      {"RESET-KICKOFF", 20, C},
      {"RESET-OFFENSE", 20, B},
      {"DEFENSE-TIME-OPTION", 21, H},
      {"DEFENSE-TIMEOUT", 21, C},
      {"CLOSE-DEFENSE-TIME", 20, H},
      {"OFFENSE", 451, C, 129, 'X'},
      {"EXTRAPOINTOFFENSE", 451, C, 129, 'X'},
      {"DEFENSE", 1649, C, 537, 'X'},
      {"EXTRAPOINTDEFENSE", 1649, C, 537, 'X'},
      {"TIMEOUT", 20, C},
      {"PLAYBYPLAY", 8177, H, 7045, 'X'},
      {"CLIENT-RECEIVED-PBP", 20, C},
      {"CLIENT-VIEWED-PBP", 20, C},
      {"UPDATE", 2785, H, 2348, 'X'},
      {"UPDATESPECIAL", 825, H, 785, 'A'},
      {"SPECIAL-INJURY", 24, H},
      {"SCOREBOARD", 87, H, 82, 'X'},
      {"GAMEDONE", 20, H},
      {"COINTOSSFORM", 72, H},
      {"CLIENTCOIN-RECEIVE", 20, C},
      {"CLIENTCOIN-KICK", 20, C},
      {"CLIENTCOIN-DEFER", 20, C},
      {"COINFORMHIDE", 20, H},
      {"SERVER-DEFERRED", 20, H},
      {"SECONDHALF", 72, H},
      {"CLIENT-2ND-KICK", 20, C},
      {"CLIENT-2ND-RECEIVE", 20, C},
      {"SECONDHALFHIDE", 20, H},
      {"WEATHER", 444, H, 315, 'X'},
      {"REFEREE", 264, H, 180, 'X'},
      {"PENALTY", 35, B, 23, 'X'},
      {"STAR-PLAYER-DATA", 124, H},
      {"CLIENT-DONE-STARPLAY", 20, C},
      {"DISPLAY-CHALLENGE", 225, H},
      {"CHALLENGE-YES", 20, C},
      {"CHALLENGE-CANCEL", 20, C},
      {"CHALLENGE-RESULTS", 170, H},
      {"REPLAY-NO-CHALLENGE", 20, H},
      {"REQUEST-EXE-DATE", 20, B},
      {"OPPONENT-EXE-DATE", 70, B},
      {"CHAT", 80, B},
  };
  // The special-teams calls: one record of 98 bytes, the kind being the situation called.
  for (std::string_view name : {"KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2",
                                "FIELDGOAL", "FIELDGOALRETURN", "EXTRAPOINT"}) {
    k.push_back({name, 99, C, 98, 'A'});
  }
  return k;
}

}  // namespace

const std::vector<MessageKind>& MessageKinds() {
  static const std::vector<MessageKind> kinds = BuildKinds();
  return kinds;
}

const MessageKind* FindKind(std::string_view name) {
  for (const MessageKind& k : MessageKinds()) {
    if (k.Name == name) return &k;
  }
  return nullptr;
}

bool Receives(End end, const MessageKind& kind) {
  if (kind.From == Sender::Both) return true;
  return end == End::Host ? kind.From == Sender::Client : kind.From == Sender::Host;
}

// With this table the host's answer is LINEUP's 6577 and the client's is GAME-COMING's 251862.
int LargestReceived(End end) {
  int most = 0;
  for (const MessageKind& k : MessageKinds()) {
    if (Receives(end, k)) most = std::max(most, k.Total);
  }
  return most;
}

// A name past 20 characters would be cut; CLIENT-DONE-STARPLAY fills the width exactly and gets no
// blank.
std::string PadKind(std::string_view name) {
  std::string s(name.substr(0, kKindWidth));
  s.resize(kKindWidth, ' ');
  return s;
}

namespace {

const MessageKind& KindOrFault(std::string_view name) {
  const MessageKind* kind = FindKind(name);
  if (kind == nullptr) Fault("no message kind " + std::string(name));
  return *kind;
}

// The size is checked first because resize would silently cut an overlong message; one of exactly
// Total characters gets no filler.
std::string Fill(const MessageKind& kind, std::string message) {
  if (message.size() > static_cast<std::size_t>(kind.Total)) {
    Fault("message " + std::string(kind.Name) + " longer than its kind");
  }
  message.resize(static_cast<std::size_t>(kind.Total), kind.Filler == '\0' ? ' ' : kind.Filler);
  return message;
}

}  // namespace

std::string FrameMessage(std::string_view name, std::string_view payload) {
  const MessageKind& kind = KindOrFault(name);
  return Fill(kind, PadKind(name) + std::string(payload));
}

std::string FrameRecord(std::string_view name, std::string_view record) {
  const MessageKind& kind = KindOrFault(name);
  std::string message(record);
  // Grows a short record so that the replace below has a full 20 bytes to overwrite; without this,
  // a 5-byte record would end up right only by chance of how replace clips its range.
  if (message.size() < static_cast<std::size_t>(kKindWidth)) message.resize(kKindWidth, ' ');
  message.replace(0, kKindWidth, PadKind(name));
  return Fill(kind, std::move(message));
}

}  // namespace tf::net
