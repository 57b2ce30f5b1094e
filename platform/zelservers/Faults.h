// The ways a stand-in server can misbehave, for tests of the clients'
// failure paths. Each applies to one connection, except kRefuse, which
// closes the listening socket once its port is chosen.
#pragma once

#include <string>

namespace zel::servers {

enum class Fault {
  kNone,
  kRefuse,       // "refuse": port chosen, then closed
  kAcceptClose,  // "accept-close": closed as soon as accepted (after the injected bytes)
  kCloseMid,     // "close-mid:n": closed after n bytes of the next reply
  kShortLength,  // "short-length": the next reply announces more than follows, then closed
  kOversized,    // "oversized": the next reply declares 0x40000000 characters, a few follow, then silence
  kStall,        // "stall": accepted, never read, never answered
  kNeverClose,   // "never-close": CLOSE is ignored, the line kept
  kFragment,     // "fragment": every reply byte by byte, 10 ms apart
  kWrongCase,    // "wrong-case": the identity in lower case
};

struct FaultMode {
  Fault fault = Fault::kNone;
  unsigned n = 0;  // close-mid: bytes of the reply sent before closing
};

// "NAME" or "NAME:n" (the count only for close-mid, default 1). False for
// any other text.
bool ParseFault(const std::string& text, FaultMode& mode);
const char* FaultName(Fault fault);

}  // namespace zel::servers
