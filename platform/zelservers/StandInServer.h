// A stand-in for one of the two companion servers, for tests: it listens on
// 127.0.0.1 alone (port 0 by default, so the system picks a free one) and
// serves every client on one thread of its own, recording each message it
// receives and misbehaving on request (Faults.h). StandInSyncServer and
// StandInEngineServer (SyncStandIn.h, EngineStandIn.h) give the answers.
//
// Every wait on the server has a time bound given by the caller.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/zelservers/Faults.h"
#include "platform/zelservers/WireFormat.h"

namespace zel::servers {

// One received message: the connection's number (from 1, in the order of
// acceptance), its kind and its bytes after the kind.
struct RecordedMessage {
  unsigned connection = 0;
  int kind = 0;
  Bytes body;
};

// "<connection> <kind in decimal> <lower-case hex of the body>"; nothing
// after the blank for a kind alone.
std::string RecordLine(const RecordedMessage& message);

struct StandInOptions {
  unsigned short port = 0;   // 0: the system picks one
  std::string identity;      // empty: the server's own
  std::wstring recordPath;   // empty: no record file
  Bytes inject;              // sent to every client once accepted
  FaultMode fault;           // for every connection (SetConnectionFault overrides)
  bool echo = false;         // sync: data also goes back to its sender
};

// The options of a server that misbehaves that way on every connection.
inline StandInOptions FaultyOptions(Fault fault, unsigned n = 0) {
  StandInOptions options;
  options.fault = {fault, n};
  return options;
}

class StandInServer {
 public:
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;
  virtual ~StandInServer();

  // Listens and starts serving. False when the port cannot be had or the
  // record file not created (nothing runs then).
  bool Start(const StandInOptions& options);
  // Closes every connection and the listening socket; waits for the thread.
  void Stop();

  unsigned short Port() const { return m_port; }
  // The address the listening socket was bound to (getsockname), network order.
  ULONG ListenAddress() const { return m_listenAddress; }

  // For connections accepted from now on.
  void SetInject(const Bytes& bytes);
  void SetFault(const FaultMode& mode);
  // For the connection of that number, also one not yet accepted.
  void SetConnectionFault(unsigned connection, const FaultMode& mode);

  std::vector<RecordedMessage> Records() const;
  bool WaitForRecords(size_t count, DWORD timeoutMs) const;
  unsigned Accepted() const;
  unsigned OpenConnections() const;
  bool WaitForAccepted(unsigned count, DWORD timeoutMs) const;
  bool WaitForOpenConnections(unsigned count, DWORD timeoutMs) const;
  // A client asked the server to end (sync QUIT).
  bool HasQuit() const;
  bool WaitForQuit(DWORD timeoutMs) const;

 protected:
  explicit StandInServer(std::string defaultIdentity);

  // An outgoing message: its kind's bytes, then the payload behind a
  // length of the given form, then the tail.
  enum class LengthForm { kNone, kWord, kString };
  struct Reply {
    Bytes kind;
    LengthForm form = LengthForm::kNone;
    Bytes payload;
    Bytes tail;
  };

  struct Connection {
    SOCKET socket = INVALID_SOCKET;
    unsigned number = 0;
    FaultMode fault;
    Bytes in;
    Bytes out;
    size_t outSent = 0;
    ULONGLONG nextSendTick = 0;
    bool closeWhenSent = false;
    bool silent = false;  // sends nothing more
    bool closed = false;
  };

  virtual ParseStatus Parse(const BYTE* p, size_t n, WireMessage& message) const = 0;
  virtual void OnMessage(Connection& from, const WireMessage& message) = 0;
  // The kind of the oversized reply that stands for a reply without a string.
  virtual Bytes ResponseKind() const = 0;

  // Queues a reply, with the connection's fault applied.
  void Send(Connection& to, const Reply& reply);
  // Closes the connection once what is queued is sent.
  void Drop(Connection& connection);
  // Ends the server (and with it every connection).
  void Quit();
  // The identity text as this connection is answered.
  std::string IdentityFor(const Connection& connection) const;
  std::vector<std::unique_ptr<Connection>>& Connections() { return m_connections; }
  const StandInOptions& Options() const { return m_options; }

 private:
  void Run() noexcept;
  void Serve();
  void AcceptOne();
  void ReadFrom(Connection& connection);
  void Flush(Connection& connection, ULONGLONG now);
  void CloseConnection(Connection& connection);
  void Record(const Connection& connection, const WireMessage& message, const BYTE* bytes);
  void CloseAll();

  const std::string m_defaultIdentity;
  StandInOptions m_options;
  SOCKET m_listen = INVALID_SOCKET;
  unsigned short m_port = 0;
  ULONG m_listenAddress = 0;
  bool m_winsock = false;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  bool m_quitAsked = false;  // server thread only
  FILE* m_record = nullptr;
  std::vector<std::unique_ptr<Connection>> m_connections;  // server thread only

  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  Bytes m_inject;
  FaultMode m_fault;
  std::map<unsigned, FaultMode> m_connectionFaults;
  std::vector<RecordedMessage> m_records;
  unsigned m_accepted = 0;
  unsigned m_open = 0;
  bool m_quit = false;
};

}  // namespace zel::servers
