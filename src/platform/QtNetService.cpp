#include "platform/QtNetService.h"

#include <QHostAddress>
#include <QMetaObject>

namespace tf {

// What arrives is handled after the socket's signal has returned, in arrival order: a handler
// may open a modal window (the client's dialogs of a game) whose event loop must go on taking
// the messages that close it, and the socket signals no new arrival while its own signal is
// still being handled.
void QtNetConnection::Later(std::function<void()> step) {
  if (socket_ == nullptr) return;
  QMetaObject::invokeMethod(
      socket_, [alive = alive_, step = std::move(step)] {
        if (*alive) step();
      },
      Qt::QueuedConnection);
}

QtNetConnection::QtNetConnection(QTcpSocket* socket) : socket_(socket) {
  // The first bytes may already wait (a caller that spoke at once).
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] {
    if (socket_ == nullptr) return;
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty()) return;
    Later([this, bytes] {
      if (OnData) OnData(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
  });
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] {
    Later([this] {
      if (!closedHere_ && OnClosed) OnClosed();
    });
  });
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError) {
    // A refused or lost connection after it was made ends it; one never made stays quiet,
    // as the client keeps waiting until its person cancels.
    if (socket_ == nullptr || socket_->state() != QAbstractSocket::UnconnectedState) return;
    Later([this] {
      if (!closedHere_ && OnClosed) OnClosed();
    });
  });
}

QtNetConnection::~QtNetConnection() {
  *alive_ = false;
  if (socket_ != nullptr) {
    closedHere_ = true;
    socket_->disconnect();
    socket_->abort();
    socket_->deleteLater();
  }
}

void QtNetConnection::Send(std::string_view bytes) {
  if (socket_ == nullptr || socket_->state() != QAbstractSocket::ConnectedState) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtNetConnection::Close() {
  if (socket_ == nullptr) return;
  closedHere_ = true;
  socket_->flush();
  socket_->disconnectFromHost();
}

bool QtNetConnection::IsOpen() const {
  return socket_ != nullptr && !closedHere_ && socket_->state() != QAbstractSocket::UnconnectedState;
}

std::size_t QtNetConnection::Queued() const {
  return socket_ != nullptr ? static_cast<std::size_t>(socket_->bytesToWrite()) : 0;
}

QtNetService::QtNetService() = default;
QtNetService::~QtNetService() { StopListening(); }

bool QtNetService::Listen(int port, std::string& error) {
  server_ = std::make_unique<QTcpServer>();
  if (!server_->listen(QHostAddress::Any, static_cast<quint16>(port))) {
    error = server_->errorString().toStdString();
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
    while (server_ != nullptr && server_->hasPendingConnections()) {
      QTcpSocket* socket = server_->nextPendingConnection();
      // The connection outlives the listening: the server is closed and let go below.
      socket->setParent(nullptr);
      if (OnIncoming) {
        // One peer: the caller takes over, and nobody else is heard until listening starts anew.
        server_->close();
        OnIncoming(std::make_unique<QtNetConnection>(socket));
      } else {
        socket->abort();
        socket->deleteLater();
      }
    }
  });
  return true;
}

int QtNetService::ListeningPort() const { return server_ != nullptr ? server_->serverPort() : 0; }

// The server may be the one whose signal is running (a caller stops the listening), so it
// is deleted once that signal has returned.
void QtNetService::StopListening() {
  if (server_ == nullptr) return;
  server_->close();
  server_.release()->deleteLater();
}

std::unique_ptr<net::Connection> QtNetService::Connect(const std::string& address, int port, std::string& error) {
  const QString host = QString::fromStdString(address).trimmed();
  if (host.size() < 3) {
    error = "Please enter a valid IP address!";
    return nullptr;
  }
  auto* socket = new QTcpSocket();
  auto connection = std::make_unique<QtNetConnection>(socket);
  socket->connectToHost(host, static_cast<quint16>(port));
  return connection;
}

}  // namespace tf
