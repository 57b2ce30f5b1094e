#include "core/net/NetTimeouts.h"

namespace {

// Sockets connect on several threads; the values are copied under the lock.
SRWLOCK g_timeoutsLock = SRWLOCK_INIT;
ZELNetTimeouts g_timeouts;

}  // namespace

ZELNetTimeouts ZELGetNetTimeouts() {
  AcquireSRWLockShared(&g_timeoutsLock);
  const ZELNetTimeouts timeouts = g_timeouts;
  ReleaseSRWLockShared(&g_timeoutsLock);
  return timeouts;
}

ZELNetTimeouts ZELSetNetTimeoutsForTesting(const ZELNetTimeouts& timeouts) {
  AcquireSRWLockExclusive(&g_timeoutsLock);
  const ZELNetTimeouts before = g_timeouts;
  g_timeouts = timeouts;
  ReleaseSRWLockExclusive(&g_timeoutsLock);
  return before;
}
