// The test interface of the stand-in shell library: its results are scripted
// per export and every call of the four exports is recorded. Tests reach the
// copy the control loaded by loading the same module name.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#ifdef __cplusplus
extern "C" {
#endif

// One recorded call; its pointers stay valid until the next reset.
typedef struct RevStandInCall {
  const char* name;
  long argCount;
  const char* args[2];
  long argLengths[2];
  // *size at the call, -1 for the exports without a size.
  long size;
  // The shell's row delimiter when the call came in.
  const char* rowDelimiter;
  long rowDelimiterLength;
} RevStandInCall;

// Forgets the calls and the scripted results; the row delimiter becomes its
// initial one-byte text 0xFE.
typedef void(__cdecl* RevStandInResetProc)(void);
// The next call of the export answers code and, when result is not null,
// puts length bytes of it into the caller's buffer (as given, no terminator
// added). Scripted results are used in order; without one an export runs its
// own routine.
typedef void(__cdecl* RevStandInQueueProc)(const char* exportName, long code, const char* result,
                                           long length);
typedef long(__cdecl* RevStandInCallCountProc)(void);
typedef long(__cdecl* RevStandInGetCallProc)(long index, RevStandInCall* call);

#ifdef __cplusplus
}

namespace zel::testing {

// A recorded call with its bytes copied.
struct RevShellCall {
  std::string name;
  std::vector<std::string> args;
  long size = -1;
  std::string rowDelimiter;
};

// The stand-in of the given module (by default the one beside the program,
// the control's own copy once it is loaded).
class RevShellStandIn {
 public:
  explicit RevShellStandIn(const wchar_t* module = L"REVSHE32.dll")
      : m_module(::LoadLibraryW(module)) {
    if (!m_module) return;
    m_reset = Find<RevStandInResetProc>("RevStandInReset");
    m_queue = Find<RevStandInQueueProc>("RevStandInQueue");
    m_count = Find<RevStandInCallCountProc>("RevStandInCallCount");
    m_get = Find<RevStandInGetCallProc>("RevStandInGetCall");
  }
  ~RevShellStandIn() {
    if (m_module) ::FreeLibrary(m_module);
  }
  RevShellStandIn(const RevShellStandIn&) = delete;
  RevShellStandIn& operator=(const RevShellStandIn&) = delete;

  bool ok() const { return m_reset && m_queue && m_count && m_get; }
  void Reset() { m_reset(); }
  void Queue(const char* exportName, long code, const std::string& result) {
    m_queue(exportName, code, result.data(), static_cast<long>(result.size()));
  }
  void QueueCode(const char* exportName, long code) { m_queue(exportName, code, nullptr, 0); }
  std::vector<RevShellCall> Calls() const {
    std::vector<RevShellCall> calls;
    const long n = m_count();
    for (long i = 0; i < n; ++i) {
      RevStandInCall c = {};
      if (m_get(i, &c) != 0) break;
      RevShellCall r;
      r.name = c.name;
      for (long a = 0; a < c.argCount; ++a) r.args.emplace_back(c.args[a], c.argLengths[a]);
      r.size = c.size;
      r.rowDelimiter.assign(c.rowDelimiter, c.rowDelimiterLength);
      calls.push_back(r);
    }
    return calls;
  }

 private:
  template <class Fn>
  Fn Find(const char* name) const {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(m_module, name)));
  }
  HMODULE m_module;
  RevStandInResetProc m_reset = nullptr;
  RevStandInQueueProc m_queue = nullptr;
  RevStandInCallCountProc m_count = nullptr;
  RevStandInGetCallProc m_get = nullptr;
};

}  // namespace zel::testing
#endif
