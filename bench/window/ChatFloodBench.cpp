// The host taking a flood of chat lines from its opponent: each CHAT message arrives on the
// connection on its own and goes through the host's receive loop, the session's chat (its last
// 500 lines) and the chat window on the offscreen platform (its list, one row added and the
// first taken off past 500). The time per line must not grow with the lines that came before:
// the benchmark runs 1,000 to 10,000 lines, and `lines/s` stays the same across the runs.
// The peer keeps within the chat's rate (100 lines a second after its first 1,000): the
// session's clock is moved on one second every 100 lines, outside nothing the host does.
//
//   build/release/bench/tf_window_bench --benchmark_filter=ChatFlood

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fixtures/LeagueFixture.h"
#include "internet/Connection.h"
#include "internet/InternetWindows.h"
#include "internet/MessageKinds.h"
#include "support/Numbers.h"
#include "ui/internet/InternetWindows.h"

namespace tf {
namespace {

// One caller, handed to the host's listening when asked.
class OneCallerNet final : public net::NetService {
 public:
  bool Listen(int, std::string&) override { return true; }
  void StopListening() override {}
  std::unique_ptr<net::Connection> Connect(const std::string&, int, std::string&) override { return nullptr; }
  net::LoopbackPair& Call() {
    if (OnIncoming) OnIncoming(pair_.TakeHostEnd());
    return pair_;
  }

 private:
  net::LoopbackPair pair_;
};

void BM_ChatFloodOnTheHost(benchmark::State& state) {
  const long lines = state.range(0);
  const test::LeagueFixture league;
  std::vector<std::string> messages;
  messages.reserve(static_cast<std::size_t>(lines));
  for (long i = 0; i < lines; ++i) {
    messages.push_back(net::FrameMessage("CHAT", LeftAlign("Flood line " + std::to_string(i) + " of the opponent", 60)));
  }
  long shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<World> w = league.MakeWorld();
    OneCallerNet net;
    net::InternetPlay play(*w, net);
    net::HostWindowForm host(play);
    net::ChatForm chatForm(play);
    InternetChatWindow chat(chatForm, nullptr);
    play.ChatArrived = [&chat] {
      if (!chat.isVisible()) chat.Open();
    };
    play.ChatLineAdded = [&chat](const net::Session& s, const std::string& line) { chat.AddLine(s, line); };
    host.Form_Load();
    net::LoopbackPair& caller = net.Call();
    caller.ClientEnd().Send(net::FrameMessage("HERE IS MY NAME", "Flooder"));
    caller.Pump();
    host.ACCEPTCommand_Click();
    state.ResumeTiming();
    for (long i = 0; i < lines; ++i) {
      caller.ClientEnd().Send(messages[static_cast<std::size_t>(i)]);
      caller.Pump();
      if (i % 100 == 99) {
        QApplication::processEvents();
        w->services.HeadlessClock.Advance(1000);
      }
    }
    QApplication::processEvents();
    state.PauseTiming();
    if (!play.Host().Connected()) state.SkipWithError(play.Host().ClosedReason.c_str());
    shown = chat.findChild<QListWidget*>()->count();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["rows"] = static_cast<double>(shown);
  state.SetLabel("lines through the host's loop, its chat and its chat window");
}
BENCHMARK(BM_ChatFloodOnTheHost)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
