#pragma once

#include <functional>

namespace zel::testing {

// Dispatches the thread's messages until `done` answers true or `timeoutMs`
// has passed; returns the last answer of `done`. A test never waits unbounded.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs);

// Dispatches the messages the thread has queued now.
void DispatchPending();

// Dispatches the thread's messages for `ms` milliseconds.
void PumpFor(unsigned ms);

}  // namespace zel::testing
