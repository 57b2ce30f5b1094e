// CZELPosted<T>: heap objects that a worker thread hands to a window with a
// posted message, the object's address as the message's lParam, and how
// many of each type are out (posted and not yet freed) in the process.
//
// Whoever ends up with the message frees its object: the window procedure
// that handles it, the window's drain of its queue when it is destroyed, or
// the worker itself when there is no window or the post fails.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

template <class T>
class CZELPosted {
 public:
  // Counts the object as out; its address is the message's lParam.
  static LPARAM Release(std::unique_ptr<T> p) {
    if (!p) return 0;
    ++s_nOut;
    return reinterpret_cast<LPARAM>(p.release());
  }
  // Frees the object a message carried (nothing for 0).
  static void Free(LPARAM lParam) {
    if (!lParam) return;
    delete reinterpret_cast<T*>(lParam);
    --s_nOut;
  }
  static LONG Pending() { return s_nOut.load(); }

 private:
  static inline std::atomic<LONG> s_nOut{0};
};
