#pragma once
// The one connection of an internet game, as the sessions see it: bytes sent in order, bytes
// arriving in pieces of any size, and the end of the connection. The TCP socket behind it
// lives in platform/ (QtNetConnection); tests and the fuzz target use the loopback pair.
// Every callback runs on the user-interface thread.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tf::net {

inline constexpr int kInternetGamePort = 32019;

class Connection {
 public:
  virtual ~Connection() = default;
  virtual void Send(std::string_view bytes) = 0;
  // Ends the connection; OnClosed is not called for a close made here.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Characters sent here that have not yet left for the peer (a peer that does not read lets
  // them pile up).
  virtual std::size_t Queued() const = 0;

  std::function<void(std::string_view)> OnData;
  std::function<void()> OnClosed;
};

// Where connections come from: the host listens and takes one caller; the client connects.
class NetService {
 public:
  virtual ~NetService() = default;
  // Starts listening on the port; false with `error` set when it cannot (port taken, no
  // network). A caller arriving is handed to OnIncoming.
  virtual bool Listen(int port, std::string& error) = 0;
  virtual void StopListening() = 0;
  // Starts connecting; nullptr with `error` set for an address that cannot be used. The
  // connection's OnData runs once the host has answered.
  virtual std::unique_ptr<Connection> Connect(const std::string& address, int port, std::string& error) = 0;

  std::function<void(std::unique_ptr<Connection>)> OnIncoming;
};

// Two connections joined in memory. What one end sends waits until Pump delivers it to the
// other end, in pieces of at most `piece` characters (0: all that waits in one piece), so a
// test sees messages split and joined as a network splits and joins them. An end that closes
// with characters on their way has them delivered before the other end sees the close.
class LoopbackPair {
 public:
  LoopbackPair();
  Connection& HostEnd() { return *host_; }
  Connection& ClientEnd() { return *client_; }
  std::unique_ptr<Connection> TakeHostEnd() { return std::move(host_); }
  std::unique_ptr<Connection> TakeClientEnd() { return std::move(client_); }
  // Delivers what waits, both ways, until nothing waits (handlers may send more).
  // Returns the number of pieces delivered.
  int Pump(std::size_t piece = 0);
  // The peer side ends the connection: the other end's OnClosed runs.
  void Drop(bool hostSide);
  // An end that stops reading (a peer that sends and never reads): nothing is delivered to
  // it, and what is sent to it stays queued at the sender.
  void StopReading(bool hostSide);
  // Characters sent to that end and not yet delivered.
  std::size_t WaitingFor(bool hostSide) const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Connection> host_, client_;
};

}  // namespace tf::net
