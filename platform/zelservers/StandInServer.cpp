/*
 * Serves its clients from one thread, which waits in select, accepts at most one connection per
 * pass, reads what has arrived and sends what is queued. Received bytes gather in a connection's
 * input until the derived class's Parse finds a whole message; that is recorded, then handed to
 * OnMessage, whose answers Send queues and Flush writes out. Faults are applied at different
 * stages: some at acceptance, some while a reply is built, some while bytes are read or sent. The
 * test's threads share the counters, records and fault settings under m_lock and are woken through
 * m_changed. Start and Stop touch the thread's own data just while it is not running.
 */
#include "platform/zelservers/StandInServer.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace zel::servers {

namespace {

// Pause between the single bytes that Flush sends under kFragment.
constexpr DWORD kFragmentGapMs = 10;
// Longest wait in select, and so roughly how long an idle thread takes to notice m_stop.
constexpr DWORD kIdleWaitMs = 50;
constexpr size_t kReadChunk = 65536;
// What an oversized reply declares: 0x40000000 characters, 8-bit form.
constexpr BYTE kOversizedPrefix[] = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40};
constexpr BYTE kOversizedFollow[] = {'a', 'b', 'c'};

// form 1: a WORD (data blocks); 2: a string prefix.
void AppendLength(Bytes& out, int form, uint64_t length) {
  // Form 0 matches neither line, so a reply without a length gets none.
  if (form == 1) AppendLittleEndian(out, length, 2);
  if (form == 2) AppendStringPrefix(out, length);
}

}  // namespace

// A sync DATA message 03 02 00 41 42 on connection 1 gives "1 3 02004142": the length bytes belong
// to the body, as just the kind is cut off.
std::string RecordLine(const RecordedMessage& message) {
  return std::to_string(message.connection) + " " + std::to_string(message.kind) + " " +
         ToHex(message.body.data(), message.body.size());
}

StandInServer::StandInServer(std::string defaultIdentity)
    : m_defaultIdentity(std::move(defaultIdentity)) {}

StandInServer::~StandInServer() {
  // The derived server stops first (its answers run on the thread); this
  // only frees what is left.
  Stop();
}

bool StandInServer::Start(const StandInOptions& options) {
  // Ends an earlier run first, so the settings below can be replaced with no server thread reading
  // them.
  Stop();
  m_options = options;
  {
    // Numbering starts again at 1 for each run. m_connectionFaults is left alone, so faults set by
    // number before Start still apply.
    std::lock_guard<std::mutex> lock(m_lock);
    m_inject = options.inject;
    m_fault = options.fault;
    m_records.clear();
    m_accepted = 0;
    m_open = 0;
    m_quit = false;
  }
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
  // Remembered so that Stop pairs this WSAStartup with exactly one WSACleanup; a failed startup
  // needs none.
  m_winsock = true;
  m_listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (m_listen == INVALID_SOCKET) {
    Stop();
    return false;
  }
  if (options.port != 0) {
    // A restart on the port of a server that has just ended: its closed
    // connections may still hold the port for a while.
    BOOL reuse = TRUE;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof(reuse));
  }
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(options.port);
  int length = sizeof(address);
  // With port 0 the bind picks the port, so getsockname must follow it to learn the number that
  // Port() reports.
  if (bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(m_listen, SOMAXCONN) != 0 ||
      getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Stop();
    return false;
  }
  m_port = ntohs(address.sin_port);
  m_listenAddress = address.sin_addr.s_addr;
  if (!options.recordPath.empty()) {
    m_record = _wfopen(options.recordPath.c_str(), L"wb");
    if (!m_record) {
      Stop();
      return false;
    }
  }
  // This comes after bind and getsockname so that Port() names a real port. No thread is started,
  // yet Stop is still needed to release Winsock and the record file.
  if (options.fault.fault == Fault::kRefuse) {
    // The port is known and nothing listens on it any more.
    closesocket(m_listen);
    m_listen = INVALID_SOCKET;
    return true;
  }
  // A client may vanish between select and accept; a blocking accept would then hold up the whole
  // thread.
  u_long nonBlocking = 1;
  ioctlsocket(m_listen, FIONBIO, &nonBlocking);
  // Both flags may be left over from the previous run and must be cleared before the thread
  // starts, or Serve would end at once.
  m_stop = false;
  m_quitAsked = false;
  m_thread = std::thread([this] { Run(); });
  return true;
}

void StandInServer::Stop() {
  // The thread must have ended before anything below is touched, since connections, listening
  // socket and record file are used there without a lock. Calling this from OnMessage would make
  // the thread join itself. Repeated calls are harmless, because each resource is marked as
  // released.
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  CloseAll();
  if (m_listen != INVALID_SOCKET) {
    closesocket(m_listen);
    m_listen = INVALID_SOCKET;
  }
  if (m_record) {
    std::fclose(m_record);
    m_record = nullptr;
  }
  if (m_winsock) {
    WSACleanup();
    m_winsock = false;
  }
}

void StandInServer::SetInject(const Bytes& bytes) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_inject = bytes;
}

void StandInServer::SetFault(const FaultMode& mode) {
  // A connection copies its fault when accepted, so those already open keep the one they have.
  std::lock_guard<std::mutex> lock(m_lock);
  m_fault = mode;
}

void StandInServer::SetConnectionFault(unsigned connection, const FaultMode& mode) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_connectionFaults[connection] = mode;
}

std::vector<RecordedMessage> StandInServer::Records() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_records;
}

bool StandInServer::WaitForRecords(size_t count, DWORD timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_lock);
  // The condition is tested before waiting, so records that arrived before the call count too.
  // False means the time ran out first.
  return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return m_records.size() >= count; });
}

unsigned StandInServer::Accepted() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_accepted;
}

unsigned StandInServer::OpenConnections() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_open;
}

bool StandInServer::WaitForAccepted(unsigned count, DWORD timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_lock);
  return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return m_accepted >= count; });
}

bool StandInServer::WaitForOpenConnections(unsigned count, DWORD timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_lock);
  // Waits for an exact count, unlike the other two: 0 holds right after Start, before any client
  // came, so a test should wait for the acceptance first.
  return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return m_open == count; });
}

bool StandInServer::HasQuit() const {
  std::lock_guard<std::mutex> lock(m_lock);
  // Set by a client's QUIT alone; Stop leaves it unchanged.
  return m_quit;
}

bool StandInServer::WaitForQuit(DWORD timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_lock);
  // INFINITE is 0xFFFFFFFF, which as a number of milliseconds would be a limit of about 49 days,
  // so it gets a wait without one.
  if (timeoutMs == INFINITE) {
    m_changed.wait(lock, [&] { return m_quit; });
    return true;
  }
  return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_quit; });
}

std::string StandInServer::IdentityFor(const Connection& connection) const {
  std::string identity = m_options.identity.empty() ? m_defaultIdentity : m_options.identity;
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // which a plain char above 0x7F can be.
  if (connection.fault.fault == Fault::kWrongCase)
    for (char& c : identity) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return identity;
}

void StandInServer::Send(Connection& to, const Reply& reply) {
  // Once a closing or silencing fault has struck, later replies are discarded, so the damaged
  // reply stays the last thing queued.
  if (to.closed || to.closeWhenSent || to.silent || to.fault.fault == Fault::kStall) return;
  const int form = reply.form == LengthForm::kWord ? 1 : reply.form == LengthForm::kString ? 2 : 0;
  Bytes bytes = reply.kind;
  switch (to.fault.fault) {
    case Fault::kShortLength: {
      // Announce 16 more than follows (a full data block loses 16 instead).
      Bytes payload = reply.payload;
      // The 15 characters of "ZEL Sync Server" are announced as 31. A WORD cannot exceed 65535, so
      // a block of 65535 bytes is cut to 65519 and announced as 65535, again 16 short. The close
      // afterwards leaves the client with an incomplete message.
      uint64_t announced = payload.size() + 16;
      if (form == 1 && announced > 0xFFFF) {
        payload.resize(payload.size() - 16);
        announced = 0xFFFF;
      }
      AppendLength(bytes, form, announced);
      bytes.insert(bytes.end(), payload.begin(), payload.end());
      to.closeWhenSent = true;
      break;
    }
    case Fault::kOversized:
      // The prefix needs a kind that carries a string, so a reply of another form borrows the
      // response kind.
      if (form != 2) bytes = ResponseKind();
      bytes.insert(bytes.end(), std::begin(kOversizedPrefix), std::end(kOversizedPrefix));
      bytes.insert(bytes.end(), std::begin(kOversizedFollow), std::end(kOversizedFollow));
      // The line stays open, leaving the client waiting for characters that do not come.
      to.silent = true;
      break;
    default:
      AppendLength(bytes, form, reply.payload.size());
      bytes.insert(bytes.end(), reply.payload.begin(), reply.payload.end());
      bytes.insert(bytes.end(), reply.tail.begin(), reply.tail.end());
      if (to.fault.fault == Fault::kCloseMid) {
        // The cut counts from the first kind byte: n = 3 lets 3 bytes of a 5-byte reply through,
        // and n = 0 closes without sending any of it.
        bytes.resize(std::min<size_t>(bytes.size(), to.fault.n));
        to.closeWhenSent = true;
      }
      break;
  }
  to.out.insert(to.out.end(), bytes.begin(), bytes.end());
}

// Flush does the closing. Messages that follow in the same input are still parsed and recorded,
// but Send no longer answers them.
void StandInServer::Drop(Connection& connection) { connection.closeWhenSent = true; }

// Meant for the server thread, from OnMessage, as the flag is not atomic. Serve finishes its
// current pass before it acts on it.
void StandInServer::Quit() { m_quitAsked = true; }

void StandInServer::Run() noexcept {
  try {
    Serve();
  } catch (...) {
    // A stand-in that fails ends its connections; the test sees them drop.
  }
  CloseAll();
}

void StandInServer::Serve() {
  while (!m_stop && !m_quitAsked) {
    fd_set readable;
    fd_set writable;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_SET(m_listen, &readable);
    const ULONGLONG now = GetTickCount64();
    DWORD waitMs = kIdleWaitMs;
    for (const auto& connection : m_connections) {
      // A stalled connection is left out because its unread bytes would make select return at once
      // on each pass.
      if (connection->fault.fault != Fault::kStall && readable.fd_count < FD_SETSIZE)
        FD_SET(connection->socket, &readable);
      // An idle socket is nearly always writable, so asking about one with nothing to send would
      // turn the loop into a busy one.
      if (connection->outSent >= connection->out.size()) continue;
      if (connection->nextSendTick > now) {
        // A fragment due at tick 1010 when it is now 1004 shortens the wait to 6 ms.
        waitMs = std::min<DWORD>(waitMs, static_cast<DWORD>(connection->nextSendTick - now));
      } else if (writable.fd_count < FD_SETSIZE) {
        FD_SET(connection->socket, &writable);
      }
    }
    timeval timeout = {0, static_cast<long>(waitMs) * 1000};
    if (select(0, &readable, writable.fd_count ? &writable : nullptr, nullptr, &timeout) < 0) {
      // Without this pause a select that keeps failing would spin the thread.
      Sleep(waitMs);
      continue;
    }
    if (FD_ISSET(m_listen, &readable)) AcceptOne();
    // Read again because select may have waited: with the earlier time, a fragment that has come
    // due meanwhile would miss this pass.
    const ULONGLONG after = GetTickCount64();
    // Answers may add connections' output, never connections: index by position.
    for (size_t i = 0; i < m_connections.size(); ++i) {
      Connection& connection = *m_connections[i];
      if (!connection.closed && FD_ISSET(connection.socket, &readable)) ReadFrom(connection);
      if (!connection.closed) Flush(connection, after);
    }
    // Closed connections are removed after the loop, since erasing inside it would shift positions
    // and free an object still in use.
    m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                       [](const auto& c) { return c->closed; }),
                        m_connections.end());
  }
  if (m_quitAsked) {
    // Everything is closed before m_quit is set, so a test woken by WaitForQuit finds no open
    // connection and no listening port.
    CloseAll();
    closesocket(m_listen);
    m_listen = INVALID_SOCKET;
    std::lock_guard<std::mutex> lock(m_lock);
    m_quit = true;
    m_changed.notify_all();
  }
}

void StandInServer::AcceptOne() {
  const SOCKET accepted = accept(m_listen, nullptr, nullptr);
  if (accepted == INVALID_SOCKET) return;
  u_long nonBlocking = 1;
  ioctlsocket(accepted, FIONBIO, &nonBlocking);
  BOOL noDelay = TRUE;
  // Stops small sends from being merged, which would undo the byte-by-byte delivery of kFragment.
  setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof(noDelay));
  auto connection = std::make_unique<Connection>();
  connection->socket = accepted;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    connection->number = ++m_accepted;
    ++m_open;
    const auto found = m_connectionFaults.find(connection->number);
    connection->fault = found != m_connectionFaults.end() ? found->second : m_fault;
    // Queued directly instead of through Send, so these bytes come before any reply and go out
    // even under kStall.
    connection->out = m_inject;
    m_changed.notify_all();
  }
  // Closing is left to Flush, so injected bytes are sent first.
  if (connection->fault.fault == Fault::kAcceptClose) connection->closeWhenSent = true;
  m_connections.push_back(std::move(connection));
}

void StandInServer::ReadFrom(Connection& connection) {
  BYTE chunk[kReadChunk];
  const int got = recv(connection.socket, reinterpret_cast<char*>(chunk), sizeof(chunk), 0);
  // Zero means the client has ended its side; output still queued for it is given up.
  if (got == 0 || (got < 0 && WSAGetLastError() != WSAEWOULDBLOCK)) {
    CloseConnection(connection);
    return;
  }
  if (got < 0) return;
  connection.in.insert(connection.in.end(), chunk, chunk + got);
  size_t used = 0;
  while (!connection.closed && used < connection.in.size()) {
    WireMessage message;
    const ParseStatus status = Parse(connection.in.data() + used, connection.in.size() - used, message);
    // The incomplete rest waits for the next read. With 05 03 02 00 41, the KEEPALIVE takes 1
    // byte; the DATA needs 5 and has 4, so those 4 stay.
    if (status == ParseStatus::kNeedMore) break;
    if (status == ParseStatus::kInvalid) {
      CloseConnection(connection);
      return;
    }
    // Recording precedes the answer, so a client that has its reply can rely on the record being
    // there.
    Record(connection, message, connection.in.data() + used);
    used += message.size;
    OnMessage(connection, message);
  }
  connection.in.erase(connection.in.begin(), connection.in.begin() + static_cast<ptrdiff_t>(used));
}

void StandInServer::Flush(Connection& connection, ULONGLONG now) {
  while (connection.outSent < connection.out.size()) {
    if (connection.nextSendTick > now) return;
    const bool fragment = connection.fault.fault == Fault::kFragment;
    const size_t left = connection.out.size() - connection.outSent;
    // The 1 MiB cap keeps the size within the int that send takes.
    const int size = fragment ? 1 : static_cast<int>(std::min<size_t>(left, 1 << 20));
    const int sent = send(connection.socket,
                          reinterpret_cast<const char*>(connection.out.data() + connection.outSent), size, 0);
    if (sent < 0) {
      // A full send buffer is no error: outSent keeps the place, and select reports when the
      // socket is writable again.
      if (WSAGetLastError() != WSAEWOULDBLOCK) CloseConnection(connection);
      return;
    }
    connection.outSent += static_cast<size_t>(sent);
    if (fragment) {
      // The gap also holds after the last byte, so a reply queued soon after starts no earlier.
      connection.nextSendTick = now + kFragmentGapMs;
      if (connection.outSent < connection.out.size()) return;
    }
  }
  connection.out.clear();
  connection.outSent = 0;
  if (connection.closeWhenSent) CloseConnection(connection);
}

void StandInServer::CloseConnection(Connection& connection) {
  if (connection.closed) return;
  // Take what the client has sent first: closing over unread bytes resets
  // the line, which could cost the client the last bytes sent to it.
  shutdown(connection.socket, SD_SEND);
  char sink[4096];
  // The socket is non-blocking, so this ends when nothing is waiting; the 64 rounds (256 KiB at
  // most) stop a client that keeps sending from holding the thread.
  for (int i = 0; i < 64 && recv(connection.socket, sink, sizeof(sink), 0) > 0; ++i) {
  }
  closesocket(connection.socket);
  connection.socket = INVALID_SOCKET;
  connection.closed = true;
  std::lock_guard<std::mutex> lock(m_lock);
  --m_open;
  m_changed.notify_all();
}

void StandInServer::Record(const Connection& connection, const WireMessage& message, const BYTE* bytes) {
  RecordedMessage record;
  record.connection = connection.number;
  record.kind = message.kind;
  // The bytes point into the connection's input, so they must be copied before ReadFrom erases the
  // parsed part.
  record.body.assign(bytes + message.kindBytes, bytes + message.size);
  std::lock_guard<std::mutex> lock(m_lock);
  if (m_record) {
    const std::string line = RecordLine(record) + "\n";
    std::fwrite(line.data(), 1, line.size(), m_record);
    // Flushed before the waiters are notified, so a test woken by WaitForRecords can already read
    // the line in the file.
    std::fflush(m_record);
  }
  m_records.push_back(std::move(record));
  m_changed.notify_all();
}

// Runs on the server thread, or from Stop once that thread has been joined, so the list needs no
// lock.
void StandInServer::CloseAll() {
  for (auto& connection : m_connections) CloseConnection(*connection);
  m_connections.clear();
}

}  // namespace zel::servers
