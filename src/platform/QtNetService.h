#pragma once
// The TCP side of internet play: a listening server that hands over one caller at a time and
// a client socket, each behind the sessions' Connection. Bytes go out in the order sent;
// arrivals are handed on as they come, on the user-interface thread.

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>

#include "internet/Connection.h"

namespace tf {

class QtNetConnection final : public net::Connection {
 public:
  // Takes the socket (already connected, or connecting).
  explicit QtNetConnection(QTcpSocket* socket);
  ~QtNetConnection() override;
  void Send(std::string_view bytes) override;
  void Close() override;
  bool IsOpen() const override;
  std::size_t Queued() const override;

 private:
  // Runs `step` once the socket's signal has returned, while this connection lives.
  void Later(std::function<void()> step);

  QPointer<QTcpSocket> socket_;
  bool closedHere_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class QtNetService final : public net::NetService {
 public:
  QtNetService();
  ~QtNetService() override;
  bool Listen(int port, std::string& error) override;
  void StopListening() override;
  // The port listened on (a test listens on port 0, which the system chooses).
  int ListeningPort() const;
  std::unique_ptr<net::Connection> Connect(const std::string& address, int port, std::string& error) override;

 private:
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace tf
