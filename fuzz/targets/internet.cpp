// The messages an internet opponent sends, as a stream of characters arriving on the
// connection: the host's receive loop, its checks and its handling of every kind the client
// may send (the play calls are applied to a prepared game and the plays run), then the
// client's receive loop from the connection's start. The first byte picks the host's game
// situation and the sides, the second the size of the pieces the stream arrives in.

#include <fstream>
#include <iterator>
#include <sstream>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "internet/CallMessages.h"
#include "internet/Connection.h"
#include "internet/MessageKinds.h"
#include "internet/Session.h"

namespace {

using tf::fuzz::FuzzFile;

constexpr const char* kSituations[] = {"OFFENSE", "DEFENSE", "KICKOFF", "KICKRETURN", "PUNT", "PUNTRETURN",
                                       "FIELDGOAL", "FIELDGOALRETURN", "EXTRAPOINT", "EXTRAPOINTOFFENSE",
                                       "EXTRAPOINTDEFENSE", "OFFENSE-AUDIBLE", "GAMESTART-1", "DEFENSE-TIME-OPTION"};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Feeds the stream to a session through one end of a loopback pair, in pieces.
void Feed(tf::net::LoopbackPair& link, const std::string& stream, std::size_t piece,
          const std::function<void()>& between) {
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    link.ClientEnd().Send(stream.substr(at, piece));
    link.Pump();
    between();
  }
}

void RunStream(tf::World& w, const FuzzFile&) {
  const std::string input = ReadAll(w.program.LeagueFolder + "Fuzzed.net");
  if (input.size() < 2) return;
  const int pick = static_cast<unsigned char>(input[0]);
  const std::size_t piece = 1 + static_cast<unsigned char>(input[1]) * 7;
  const std::string stream = input.substr(2);

  tf::fuzz::OpenLeague(w);
  tf::fuzz::LoadTeamInto(w, 1, 1);
  tf::fuzz::LoadTeamInto(w, 2, 2);
  tf::PrepareGame(w);
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  w.game.GameSituation = kSituations[(pick & 15) % std::size(kSituations)];
  const int client = 1 + ((pick >> 4) & 1);
  w.play.OffenseSide = 1 + ((pick >> 5) & 1);
  w.play.DefenseSide = 3 - w.play.OffenseSide;

  {
    tf::net::LoopbackPair link;
    tf::net::Session host(w, tf::net::End::Host);
    host.TakeCaller(link.TakeHostEnd());
    Feed(link, stream, piece, [&] {
      if (host.CurrentPhase() == tf::net::Phase::CallerIdentified) {
        host.Accept();
        w.net.InternetClientSide = client;
        w.net.InternetHostSide = 3 - client;
        host.GameSentToClient();
      }
    });
  }
  {
    // The same characters as a host's answers to a client that has just called.
    std::unique_ptr<tf::World> cw = tf::MakeWorld();
    tf::net::LoopbackPair link;
    tf::net::Session caller(*cw, tf::net::End::Client);
    caller.StartCall(link.TakeClientEnd());
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      link.HostEnd().Send(stream.substr(at, piece));
      link.Pump();
    }
  }
}

// Whole conversations as a well-behaved client holds them, one per situation the first byte
// picks: its name, GAMEREADY, a chat line, the call of that situation and a timeout.
std::vector<std::vector<std::uint8_t>> StreamSeeds() {
  using tf::net::FrameMessage;
  std::vector<std::vector<std::uint8_t>> seeds;
  std::unique_ptr<tf::World> c = tf::MakeWorld();
  for (int pick = 0; pick < static_cast<int>(std::size(kSituations)); ++pick) {
    c->game.GameSituation = kSituations[pick];
    c->game.DefensiveCall = "RUN";
    c->play.OffensivePlayCall = "DIVE";
    // The client (side 1) calls: on offence, or on defence with the host's side on offence.
    const std::string& situation = c->game.GameSituation;
    const bool defends = situation.find("DEFENSE") != std::string::npos || situation == "KICKOFF" ||
                         situation == "PUNTRETURN" || situation == "FIELDGOALRETURN";
    std::string s = FrameMessage("HERE IS MY NAME", "Fuzz") + FrameMessage("GAMEREADY") + FrameMessage("CHAT", "hello");
    if (tf::net::IsSpecialTeamsKind(c->game.GameSituation)) {
      s += tf::net::BuildSpecialTeamsCall(*c);
    } else if (c->game.GameSituation.find("DEFENSE") != std::string::npos) {
      s += tf::net::BuildDefenseCall(*c);
    } else {
      s += tf::net::BuildOffenseCall(*c);
    }
    s += FrameMessage("TIMEOUT");
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(pick | (defends ? 32 : 0)), 0};
    seed.insert(seed.end(), s.begin(), s.end());
    seeds.push_back(seed);
  }
  return seeds;
}

const tf::fuzz::Target kInternet{
    .Name = "internet",
    .Files = {{.Name = "Fuzzed.net"}},
    .Run = RunStream,
    .MoreSeeds = StreamSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kInternet)
