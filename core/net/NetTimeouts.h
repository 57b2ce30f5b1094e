// How long a server connection waits for its peer. The protocol has no
// time-outs of its own: without these, a peer that stops halfway (or a
// connection attempt that is never answered) blocks its caller for as long
// as the system lets it. Name resolution keeps the system's own time
// (dotted and loopback names resolve at once).
//
// A socket takes the values in force when it connects (or is accepted);
// tests shorten them for the sockets they make next through the hook below.
#pragma once

// Winsock's header before the system's, as every user of the sockets needs.
#include <winsock2.h>
#include <windows.h>

struct ZELNetTimeouts {
  // A connection attempt, from its start until the peer accepts.
  DWORD dwConnectMs = 2000;
  // The rest of a message once its first byte has arrived. The first byte
  // may take as long as the caller waits: readers are called once Poll has
  // seen data, or wait for an answer themselves.
  DWORD dwMessageRestMs = 5000;
  // One Send, all its bytes.
  DWORD dwSendMs = 5000;
  // The server's dropping of the line after a sync CLOSE; when it has not
  // dropped it by then, the client closes it. Taken when the CLOSE is sent.
  DWORD dwCloseReplyMs = 5000;
};

// The time-outs in force.
ZELNetTimeouts ZELGetNetTimeouts();

// Test hook: replaces the time-outs for the sockets that connect from now
// on and returns the ones before. Not for the product's own code.
ZELNetTimeouts ZELSetNetTimeoutsForTesting(const ZELNetTimeouts& timeouts);
