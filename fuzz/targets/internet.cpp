// The messages an internet opponent sends, as a stream of characters arriving on the
// connection: the host's receive loop, its checks and its handling of every kind the client
// may send (the play calls are applied to a prepared game and the plays run), then the
// client's receive loop from the connection's start, then a client that has taken a whole
// game (GAME-COMING built from the prepared game) receiving the stream as the host's messages
// of the game (play box, scoreboard, plays, statistics, lineups, dialogs, weather). The first
// byte picks the host's game situation and the sides, with its bit 64 the stream's first 5,000
// characters stand in the hand-over's game header instead, and with its bit 128 the host waits
// for the client's penalty decision and challenge answer; the second byte picks the size of
// the pieces the stream arrives in.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "internet/CallMessages.h"
#include "internet/DialogMessages.h"
#include "internet/GameMessages.h"
#include "internet/StatsUpdate.h"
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

  // The game a client takes over, built before the host's part plays with the game.
  w.net.InternetClientSide = client;
  w.net.InternetHostSide = 3 - client;
  std::string game = tf::net::BuildGameComing(w);
  w.net.InternetClientSide = 0;
  w.net.InternetHostSide = 0;
  std::string inGame = stream;
  if ((pick & 64) != 0) {
    const std::string header = stream.substr(0, 5000);
    game.replace(20, header.size(), header);
    inGame = stream.substr(header.size());
  }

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
      if ((pick & 128) != 0 && host.CurrentPhase() == tf::net::Phase::InGame) {
        host.Awaited.PenaltyDecision = true;
        host.Awaited.ChallengeAnswer = true;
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
  {
    // A client in a game: the handshake and the hand-over, then the stream.
    tf::net::LoopbackPair link;
    tf::net::Session caller(w, tf::net::End::Client);
    caller.StartCall(link.TakeClientEnd());
    link.HostEnd().Send(tf::net::FrameMessage("ID-REQUEST") + tf::net::FrameMessage("CALLACCEPTED") + game);
    link.Pump();
    for (std::size_t at = 0; at < inGame.size(); at += piece) {
      link.HostEnd().Send(inGame.substr(at, piece));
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
    const std::string_view situation = c->game.GameSituation.Text();
    const bool defends = situation.find("DEFENSE") != std::string::npos || situation == "KICKOFF" ||
                         situation == "PUNTRETURN" || situation == "FIELDGOALRETURN";
    std::string s = FrameMessage("HERE IS MY NAME", "Fuzz") + FrameMessage("GAMEREADY") + FrameMessage("CHAT", "hello");
    if (tf::net::IsSpecialTeamsKind(situation)) {
      s += tf::net::BuildSpecialTeamsCall(*c);
    } else if (situation.find("DEFENSE") != std::string::npos) {
      s += tf::net::BuildDefenseCall(*c);
    } else {
      s += tf::net::BuildOffenseCall(*c);
    }
    s += FrameMessage("TIMEOUT");
    // Sized once and filled: GCC's bounds warning misreads an insert after a two-byte list.
    std::vector<std::uint8_t> seed(2 + s.size());
    seed[0] = static_cast<std::uint8_t>(pick | (defends ? 32 : 0));
    std::copy(s.begin(), s.end(), seed.begin() + 2);
    seeds.push_back(seed);
  }
  // The client's other messages of a game: its lineup, its roster confirmation, its dialog
  // answers.
  c->sides[1].SideTeamNumber = 1;
  c->sides[2].SideTeamNumber = 2;
  const std::string answers = FrameMessage("HERE IS MY NAME", "Fuzz") + FrameMessage("GAMEREADY") +
                              tf::net::BuildLineup(*c, 1) + FrameMessage("CLIENT-ROSTER-READY") +
                              FrameMessage("CLIENTCOIN-RECEIVE") + FrameMessage("CLIENT-2ND-KICK") +
                              FrameMessage("DEFENSE-TIMEOUT", "Y") + tf::net::BuildPenalty(*c) +
                              FrameMessage("CHALLENGE-YES") + FrameMessage("CHALLENGE-CANCEL");
  seeds.push_back({12 | 128, 3});
  seeds.back().insert(seeds.back().end(), answers.begin(), answers.end());
  // The host's messages of a game, as a client in the game takes them.
  c->game.GameSituation = "OFFENSE";
  c->narration.PbpLineCount = 2;
  c->narration.PlayTextLines[1] = "Smith runs left";
  c->narration.PlayTextLines[2] = "gain of 4";
  c->penalty.PenaltyChooserSide = 1;
  c->game.ChallengeSide = 1;
  c->screen.ChallengeLabelText = "Challenge the spot?";
  const std::string host =
      tf::net::BuildFatigueMeters(*c) + tf::net::BuildPlayBox(*c) + tf::net::BuildScoreboard(*c) +
      tf::net::BuildPlayByPlay(*c) + tf::net::BuildLineup(*c, 2) + FrameMessage("COINTOSSFORM", "11" + std::string(49, ' ') + "0") +
      FrameMessage("COINFORMHIDE") + FrameMessage("SECONDHALF", "22Second Half Choice") + FrameMessage("SECONDHALFHIDE") +
      tf::net::BuildWeather(*c) + FrameMessage("SPECIAL-INJURY", "  72") + FrameMessage("DEFENSE-TIME-OPTION", "1") +
      FrameMessage("CLOSE-DEFENSE-TIME") + tf::net::BuildStatsUpdate(*c) + tf::net::BuildReferee(*c) +
      tf::net::BuildPenalty(*c) + tf::net::BuildDisplayChallenge(*c) + FrameMessage("CHALLENGE-RESULTS", "Overturned") +
      FrameMessage("REPLAY-NO-CHALLENGE") + FrameMessage("SERVER-DEFERRED") + FrameMessage("RESET-OFFENSE") +
      FrameMessage("GAMEDONE");
  seeds.push_back({0, 5});
  seeds.back().insert(seeds.back().end(), host.begin(), host.end());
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
