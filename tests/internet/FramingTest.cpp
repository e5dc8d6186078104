// The framing of the internet messages: every kind's total length and filler, and the strict
// reader that takes whole messages off the connection's data.

#include <gtest/gtest.h>

#include <string>

#include "internet/MessageKinds.h"
#include "internet/MessageReader.h"

namespace tf::net {
namespace {

// One expected row of the table below, written out by hand so that the program's own table is
// compared with independent figures.
struct KindCase {
  const char* Name;
  // Length of the whole framed message, the 20 characters of the padded kind included; a Total of
  // 20 is a bare kind with no body.
  int Total;
  Sender From;
  // Bytes of the binary record, counted from the start of the message, so its first 20 overlap the
  // kind; 0 where there is no record. OFFENSE has 129 of 451, which leaves 322 for filler.
  int Record;
  // '\0' means that blanks are expected in the framed message, not zero bytes.
  char Filler;
};

// The table of kinds as the protocol fixes it: a changed length or sender breaks the peer.
constexpr KindCase kKinds[] = {
    {"ID-REQUEST", 20, Sender::Host, 0, '\0'},         {"HERE IS MY NAME", 45, Sender::Client, 0, '\0'},
    {"CALLACCEPTED", 20, Sender::Host, 0, '\0'},       {"DECLINED", 20, Sender::Host, 0, '\0'},
    {"GAME-COMING", 251862, Sender::Host, 251862, 'A'}, {"SCOUT", 120020, Sender::Host, 120020, '\0'},
    {"METER", 5420, Sender::Host, 3220, 'X'},          {"GAMEREADY", 20, Sender::Client, 0, '\0'},
    {"LINEUP", 6577, Sender::Both, 5458, 'A'},         {"CLIENT-ROSTER-READY", 20, Sender::Client, 0, '\0'},
    {"PLAYBOX", 1577, Sender::Host, 1569, 'A'},        {"RESET-KICKOFF", 20, Sender::Client, 0, '\0'},
    {"RESET-OFFENSE", 20, Sender::Both, 0, '\0'},      {"DEFENSE-TIME-OPTION", 21, Sender::Host, 0, '\0'},
    {"DEFENSE-TIMEOUT", 21, Sender::Client, 0, '\0'},  {"CLOSE-DEFENSE-TIME", 20, Sender::Host, 0, '\0'},
    {"OFFENSE", 451, Sender::Client, 129, 'X'},        {"EXTRAPOINTOFFENSE", 451, Sender::Client, 129, 'X'},
    {"DEFENSE", 1649, Sender::Client, 537, 'X'},       {"EXTRAPOINTDEFENSE", 1649, Sender::Client, 537, 'X'},
    {"KICKOFF", 99, Sender::Client, 98, 'A'},          {"KICKRETURN", 99, Sender::Client, 98, 'A'},
    {"KICKRETURN-2", 99, Sender::Client, 98, 'A'},     {"PUNT", 99, Sender::Client, 98, 'A'},
    {"PUNTRETURN", 99, Sender::Client, 98, 'A'},       {"PUNTRETURN-2", 99, Sender::Client, 98, 'A'},
    {"FIELDGOAL", 99, Sender::Client, 98, 'A'},        {"FIELDGOALRETURN", 99, Sender::Client, 98, 'A'},
    {"EXTRAPOINT", 99, Sender::Client, 98, 'A'},       {"TIMEOUT", 20, Sender::Client, 0, '\0'},
    {"PLAYBYPLAY", 8177, Sender::Host, 7045, 'X'},     {"CLIENT-RECEIVED-PBP", 20, Sender::Client, 0, '\0'},
    {"CLIENT-VIEWED-PBP", 20, Sender::Client, 0, '\0'}, {"UPDATE", 2785, Sender::Host, 2348, 'X'},
    {"UPDATESPECIAL", 825, Sender::Host, 785, 'A'},    {"SPECIAL-INJURY", 24, Sender::Host, 0, '\0'},
    {"SCOREBOARD", 87, Sender::Host, 82, 'X'},         {"GAMEDONE", 20, Sender::Host, 0, '\0'},
    {"COINTOSSFORM", 72, Sender::Host, 0, '\0'},       {"CLIENTCOIN-RECEIVE", 20, Sender::Client, 0, '\0'},
    {"CLIENTCOIN-KICK", 20, Sender::Client, 0, '\0'},  {"CLIENTCOIN-DEFER", 20, Sender::Client, 0, '\0'},
    {"COINFORMHIDE", 20, Sender::Host, 0, '\0'},       {"SERVER-DEFERRED", 20, Sender::Host, 0, '\0'},
    {"SECONDHALF", 72, Sender::Host, 0, '\0'},         {"CLIENT-2ND-KICK", 20, Sender::Client, 0, '\0'},
    {"CLIENT-2ND-RECEIVE", 20, Sender::Client, 0, '\0'}, {"SECONDHALFHIDE", 20, Sender::Host, 0, '\0'},
    {"WEATHER", 444, Sender::Host, 315, 'X'},          {"REFEREE", 264, Sender::Host, 180, 'X'},
    {"PENALTY", 35, Sender::Both, 23, 'X'},            {"STAR-PLAYER-DATA", 124, Sender::Host, 0, '\0'},
    {"CLIENT-DONE-STARPLAY", 20, Sender::Client, 0, '\0'}, {"DISPLAY-CHALLENGE", 225, Sender::Host, 0, '\0'},
    {"CHALLENGE-YES", 20, Sender::Client, 0, '\0'},    {"CHALLENGE-CANCEL", 20, Sender::Client, 0, '\0'},
    {"CHALLENGE-RESULTS", 170, Sender::Host, 0, '\0'}, {"REPLAY-NO-CHALLENGE", 20, Sender::Host, 0, '\0'},
    {"REQUEST-EXE-DATE", 20, Sender::Both, 0, '\0'},   {"OPPONENT-EXE-DATE", 70, Sender::Both, 0, '\0'},
    {"CHAT", 80, Sender::Both, 0, '\0'},
};

TEST(MessageKindsTest, EveryKindHasItsLengthSenderAndFiller) {
  // The loop only looks up names listed here, so a kind added to the program alone would pass it;
  // the equal counts catch that.
  EXPECT_EQ(MessageKinds().size(), std::size(kKinds));
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.Name);
    const MessageKind* k = FindKind(c.Name);
    // Stops the whole test on an unknown name, since the lines after it read through k.
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Total, c.Total);
    EXPECT_EQ(k->From, c.From);
    EXPECT_EQ(k->Record, c.Record);
    EXPECT_EQ(k->Filler, c.Filler);
    // A framed message: the padded kind, then filler (blanks for a text message) to the length.
    const std::string m = FrameMessage(c.Name);
    ASSERT_EQ(m.size(), static_cast<std::size_t>(c.Total));
    EXPECT_EQ(m.substr(0, 20), PadKind(c.Name));
    // At 20 characters there is no filler to look at, and the last one may belong to the name:
    // CLIENT-DONE-STARPLAY fills all 20 and ends in Y. A 21-character kind has just one filler
    // character.
    if (c.Total > 20) {
      EXPECT_EQ(m.back(), c.Filler == '\0' ? ' ' : c.Filler);
    }
    // The host's loop knows what the client or both send, the client's what the host or both send.
    EXPECT_EQ(Receives(End::Host, *k), c.From != Sender::Host);
    EXPECT_EQ(Receives(End::Client, *k), c.From != Sender::Client);
  }
  // The largest message each end must be able to take: GAME-COMING for the client, and for the
  // host LINEUP, which counts because both ends send it. PLAYBYPLAY is longer at 8177, but only
  // the host sends it.
  EXPECT_EQ(LargestReceived(End::Client), 251862);
  EXPECT_EQ(LargestReceived(End::Host), 6577);
}

TEST(MessageKindsTest, ARecordKeepsItsBytesAndGetsItsFiller) {
  // Unprintable bytes with a different last one, so that a byte changed, dropped or overwritten at
  // the border with the filler shows up.
  std::string record(129, '\x01');
  record[128] = '\xff';
  const std::string m = FrameRecord("OFFENSE", record);
  ASSERT_EQ(m.size(), 451u);
  EXPECT_EQ(m.substr(0, 20), PadKind("OFFENSE"));
  // The kind replaces the record's first 20 bytes instead of pushing the record along: bytes 20 to
  // 128 keep their places, 109 in all.
  EXPECT_EQ(m.substr(20, 109), record.substr(20));
  EXPECT_EQ(m.substr(129), std::string(322, 'X'));
  // CHAT has 80 - 20 = 60 characters for its text, so 61 must throw rather than be cut.
  EXPECT_THROW(FrameMessage("CHAT", std::string(61, 'a')), std::logic_error);
  EXPECT_THROW(FrameMessage("HELLO"), std::logic_error);
}

// Everything the reader does with one run of arrivals: pieces in, what came out.
struct ReaderCase {
  const char* Name;
  End At;
  // Each piece is one arrival; its borders need not match those of the messages.
  std::vector<std::string> Pieces;
  std::vector<std::string> Taken;  // the kinds taken, in order
  bool Refused;
  // Compared only when the reader has not refused; in the refusing rows the 0 is not checked.
  std::size_t Left;  // characters still waiting
};

// Expected results follow from the lengths: a CHAT of 80 and 30 characters of OFFENSE arrive as
// 110, so 80 are taken and 30 wait.
std::vector<ReaderCase> ReaderCases() {
  const std::string chat = FrameMessage("CHAT", "hello");
  const std::string name = FrameMessage("HERE IS MY NAME", "Joe");
  const std::string offense = FrameMessage("OFFENSE");
  // Serves two rows: the client takes it, cut after 5 characters inside its name and again after
  // 4005, while the host must refuse it because only the host sends it.
  const std::string pbp = FrameMessage("PLAYBYPLAY");
  return {
      {"two whole messages in one piece", End::Host, {chat + name}, {"CHAT", "HERE IS MY NAME"}, false, 0},
      {"a play in pieces is taken once whole", End::Client,
       {pbp.substr(0, 5), pbp.substr(5, 4000), pbp.substr(4005)}, {"PLAYBYPLAY"}, false, 0},
      {"a message and the start of the next", End::Host, {chat + offense.substr(0, 30)}, {"CHAT"}, false, 30},
      {"a name cut inside waits for the rest", End::Host, {"OFFEN", offense.substr(5)}, {"OFFENSE"}, false, 0},
      {"an unknown kind refuses", End::Host, {PadKind("HELLO") + chat}, {}, true, 0},
      {"a kind the other end receives refuses", End::Host, {pbp}, {}, true, 0},
      {"a name that cannot begin a kind refuses early", End::Host, {"XYZ"}, {}, true, 0},
      {"a kind name followed by no blanks refuses", End::Host, {"CHATTER" + std::string(13, ' ')}, {}, true, 0},
      {"characters past a message's length refuse", End::Host, {chat + "garbage" + std::string(13, ' ')}, {"CHAT"}, true, 0},
      {"a refused reader takes nothing more", End::Host, {PadKind("HELLO"), chat}, {}, true, 0},
      {"a kick-return call waits for its 99 characters", End::Host,
       {FrameMessage("KICKRETURN-2").substr(0, 98)}, {}, false, 98},
  };
}

TEST(MessageReaderTest, TakesWholeMessagesAndRefusesStrangers) {
  for (const ReaderCase& c : ReaderCases()) {
    SCOPED_TRACE(c.Name);
    // A new reader for each case, because a refusal lasts and would spoil the next one.
    MessageReader reader(c.At);
    std::vector<std::string> taken;
    bool refused = false;
    for (const std::string& piece : c.Pieces) {
      reader.Append(piece);
      // Next gives one message at a time, so it is called until it reports Waiting or Refused; a
      // single piece can hold several messages.
      for (;;) {
        const MessageReader::Taken t = reader.Next();
        if (t.What == MessageReader::Result::Waiting) break;
        if (t.What == MessageReader::Result::Refused) {
          // Stays set for the rest of the case. The break leaves only the inner loop, so later
          // pieces are still appended, and a CHAT taken after a refusal would show in the list.
          refused = true;
          EXPECT_FALSE(t.Reason.empty());
          break;
        }
        // The bytes handed over are the full frame, with kind and filler still in it.
        EXPECT_EQ(t.Bytes.size(), static_cast<std::size_t>(t.Kind->Total));
        taken.emplace_back(t.Kind->Name);
      }
    }
    EXPECT_EQ(taken, c.Taken);
    EXPECT_EQ(refused, c.Refused);
    if (!c.Refused) {
      EXPECT_EQ(reader.Waiting(), c.Left);
    }
  }
}

TEST(MessageReaderTest, TheHeadKindIsKnownBeforeTheMessageIsWhole) {
  MessageReader reader(End::Client);
  const std::string game = FrameMessage("GAME-COMING");
  // The 11 letters of the name and 8 blanks are there, yet the kind stays unknown until all 20
  // characters of its field have arrived.
  reader.Append(game.substr(0, 19));
  EXPECT_EQ(reader.HeadKind(), nullptr);
  reader.Append(game.substr(19, 1));
  ASSERT_NE(reader.HeadKind(), nullptr);
  EXPECT_EQ(reader.HeadKind()->Name, "GAME-COMING");
  // Knowing the kind takes nothing off the data: 251842 characters are still to come.
  EXPECT_EQ(reader.Next().What, MessageReader::Result::Waiting);
}

}  // namespace
}  // namespace tf::net
