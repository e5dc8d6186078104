/*
 * Joins two connection ends through one shared pair of character queues, with no socket between
 * them. Send appends to the queue that runs towards the other end, and nothing arrives until Pump
 * takes characters out and calls the receiver's OnData. Open ends both directions at once, while
 * ClosingEnd marks an end that closed with characters still queued. Callbacks run inside Pump,
 * Close or Drop, on the caller's stack.
 */
#include "internet/Connection.h"

namespace tf::net {

struct LoopbackPair::Shared {
  std::string ToClient, ToHost;
  bool Open = true;
  bool HostReads = true, ClientReads = true;
  Connection* Host = nullptr;
  Connection* Client = nullptr;
  // One end closed with characters still on their way: the other end gets them, then the
  // close, as a TCP peer does (0 none, 1 the host's end, 2 the client's).
  int ClosingEnd = 0;
};

namespace {

class LoopbackEnd final : public Connection {
 public:
  LoopbackEnd(std::shared_ptr<LoopbackPair::Shared> shared, bool host) : shared_(std::move(shared)), host_(host) {
    (host_ ? shared_->Host : shared_->Client) = this;
  }
  // Pump, Close and Drop call through these raw pointers, so an end that is destroyed first must
  // leave null behind.
  ~LoopbackEnd() override { (host_ ? shared_->Host : shared_->Client) = nullptr; }
  void Send(std::string_view bytes) override {
    if (!IsOpen()) return;
    (host_ ? shared_->ToClient : shared_->ToHost).append(bytes);
  }
  void Close() override {
    if (!IsOpen()) return;
    if (!(host_ ? shared_->ToClient : shared_->ToHost).empty()) {
      shared_->ClosingEnd = host_ ? 1 : 2;
      return;
    }
    shared_->Open = false;
    Connection* other = host_ ? shared_->Client : shared_->Host;
    if (other != nullptr && other->OnClosed) other->OnClosed();
  }
  bool IsOpen() const override { return shared_->Open && shared_->ClosingEnd != (host_ ? 1 : 2); }
  std::size_t Queued() const override { return (host_ ? shared_->ToClient : shared_->ToHost).size(); }

 private:
  std::shared_ptr<LoopbackPair::Shared> shared_;
  bool host_;
};

}  // namespace

LoopbackPair::LoopbackPair()
    : shared_(std::make_shared<Shared>()),
      host_(std::make_unique<LoopbackEnd>(shared_, true)),
      client_(std::make_unique<LoopbackEnd>(shared_, false)) {}

int LoopbackPair::Pump(std::size_t piece) {
  int pieces = 0;
  for (int guard = 0; guard < 1000000 && shared_->Open; ++guard) {
    const bool toHost = shared_->HostReads && !shared_->ToHost.empty();
    const bool toClient = shared_->ClientReads && !shared_->ToClient.empty();
    // Characters for the host go first; the client's queue gets its turn when the host's is empty
    // or not being read.
    std::string* queue = toHost ? &shared_->ToHost : toClient ? &shared_->ToClient : nullptr;
    // An end that closed has had what it sent delivered: the other end now sees the close.
    const int closing = shared_->ClosingEnd;
    // This stands before the empty-queue break: once the last characters are out nothing is left
    // to deliver, and the close would otherwise stay unseen.
    if (closing != 0 && (closing == 1 ? shared_->ToClient : shared_->ToHost).empty()) {
      shared_->Open = false;
      Connection* other = closing == 1 ? shared_->Client : shared_->Host;
      if (other != nullptr && other->OnClosed) other->OnClosed();
      break;
    }
    if (queue == nullptr) break;
    Connection* to = queue == &shared_->ToHost ? shared_->Host : shared_->Client;
    const std::size_t n = piece == 0 ? queue->size() : std::min(piece, queue->size());
    // The piece is copied and erased before the handler runs, since OnData may Send and change the
    // queues. With "abcde" waiting and a piece of 2, three passes deliver "ab", "cd" and "e".
    const std::string bytes = queue->substr(0, n);
    queue->erase(0, n);
    ++pieces;
    if (to != nullptr && to->OnData) to->OnData(bytes);
  }
  return pieces;
}

std::size_t LoopbackPair::WaitingFor(bool hostSide) const { return (hostSide ? shared_->ToHost : shared_->ToClient).size(); }

void LoopbackPair::StopReading(bool hostSide) { (hostSide ? shared_->HostReads : shared_->ClientReads) = false; }

void LoopbackPair::Drop(bool hostSide) {
  if (!shared_->Open) return;
  shared_->Open = false;
  Connection* other = hostSide ? shared_->Client : shared_->Host;
  if (other != nullptr && other->OnClosed) other->OnClosed();
}

}  // namespace tf::net
