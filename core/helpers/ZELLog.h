// Diagnostic log: lines "%08u: %s\n" stamped with the milliseconds since the
// previous line, written in text mode (CR LF) and flushed at once. All logs
// of the process share one lock and one line buffer, so any thread may write.
//
// Write formats the caller's arguments into the caller's pattern, type-safely:
// each % directive is filled from the argument actually passed (a narrow
// string for %s is converted, a missing argument leaves the directive as
// text, %n is never honoured), and without arguments the text is written as
// it is, never read as a pattern. Characters outside the thread's ANSI code
// page are written as the file's text mode converts them.
#pragma once

#include <stddef.h>

#include <type_traits>

#include "mfc/Core.h"

namespace zel::detail {

// One argument of CZELLog::Write, as it was passed.
struct LogArg {
  enum Kind { kSigned, kUnsigned, kDouble, kWide, kNarrow, kPointer };
  Kind kind;
  union {
    long long i;
    unsigned long long u;
    double d;
    const wchar_t* ws;
    const char* ns;
    const void* p;
  };
};

template <class A>
LogArg MakeLogArg(const A& a) {
  using V = std::decay_t<A>;
  LogArg r;
  if constexpr (std::is_enum_v<V>) {
    r.kind = LogArg::kSigned;
    r.i = static_cast<long long>(a);
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    r.kind = LogArg::kSigned;
    r.i = a;
  } else if constexpr (std::is_integral_v<V>) {
    r.kind = LogArg::kUnsigned;
    r.u = a;
  } else if constexpr (std::is_floating_point_v<V>) {
    r.kind = LogArg::kDouble;
    r.d = static_cast<double>(a);
  } else if constexpr (std::is_same_v<V, const wchar_t*> || std::is_same_v<V, wchar_t*>) {
    r.kind = LogArg::kWide;
    r.ws = a;
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    r.kind = LogArg::kNarrow;
    r.ns = a;
  } else if constexpr (std::is_base_of_v<CStringW, V>) {
    r.kind = LogArg::kWide;
    r.ws = a.GetString();
  } else if constexpr (std::is_base_of_v<CStringA, V>) {
    r.kind = LogArg::kNarrow;
    r.ns = a.GetString();
  } else if constexpr (std::is_pointer_v<V> || std::is_null_pointer_v<V>) {
    r.kind = LogArg::kPointer;
    r.p = a;
  } else {
    static_assert(!sizeof(V), "log arguments are numbers, texts or pointers");
  }
  return r;
}

// The caller's text with its arguments filled in; without arguments, the
// text itself. A null format gives an empty text.
CString FormatLogText(LPCWSTR format, const LogArg* args, size_t count);

}  // namespace zel::detail

class CZELLog : public CObject {
 public:
  CZELLog();
  ~CZELLog() override;

  // Closes the current file; for a non-empty path creates its folder (one
  // level) and the file afresh. Restarts the elapsed time. A file that cannot
  // be opened is reported in a message box and leaves the log without file.
  void Open(LPCWSTR path);
  // Open for callers that go on without a log: TRUE when the file was
  // created; no message box, neither now nor for a later failed write
  // (which closes the file quietly). Open makes the log noisy again.
  BOOL OpenQuiet(LPCWSTR path);

  // One line. Nothing without a file or with a null format. The line is cut
  // to 1023 characters (a cut line loses its line feed). A write failure is
  // reported in a message box and closes the file.
  template <typename... Args>
  void Write(LPCWSTR format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      WriteArgs(format, nullptr, 0);
    } else {
      const zel::detail::LogArg list[] = {zel::detail::MakeLogArg(args)...};
      WriteArgs(format, list, sizeof...(Args));
    }
  }

  // The clock behind the stamps (GetTickCount); tests replace it. Returns
  // the previous one.
  using TickSource = DWORD(WINAPI*)();
  static TickSource SetTickSource(TickSource pfnTick);

  DWORD m_dwLastTick;
  CStdioFile* m_pFile;

 private:
  void WriteArgs(LPCWSTR format, const zel::detail::LogArg* args, size_t count) noexcept;
  void CloseFile() noexcept;
  bool OpenFile(LPCWSTR path, bool quiet);

  bool m_bQuiet = false;  // failures are not shown
};
