// Stands in for the host's shell library "REVSHE32.dll". Its own routines
// are small and predictable: the format routine FMT prefixes the value with
// the conversion and a colon, validation with a pattern "(C)" takes the
// prefix "C:" off again (valid) or keeps the value (not valid), and result
// fields are separated by the current row delimiter, as the host's are.
// Tests script other results and read every call back (RevShellStandIn.h).
#include <windows.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/revshell/RevShellExports.h"
#include "platform/openinsight/revshell/RevShellStandIn.h"

#ifdef REVSHELL_CDECL
#define REVSHELL_API __cdecl
#else
#define REVSHELL_API __stdcall
#endif

namespace {

struct Scripted {
  long code = 0;
  bool hasResult = false;
  std::string result;
};

struct Recorded {
  std::string name;
  std::vector<std::string> args;
  long size = -1;
  std::string rowDelimiter;
};

std::string g_rowDelimiter = "\xFE";
std::map<std::string, std::deque<Scripted>> g_scripts;
std::deque<Recorded> g_calls;

void Record(const char* name, std::initializer_list<const char*> args, const long* size) {
  Recorded r;
  r.name = name;
  for (const char* a : args) r.args.emplace_back(a ? a : "");
  r.size = size ? *size : -1;
  r.rowDelimiter = g_rowDelimiter;
  g_calls.push_back(std::move(r));
}

// The scripted answer of the export, when one is queued: its bytes go into
// the buffer (at most limit bytes).
bool TakeScript(const char* name, char* buffer, long limit, long& code) {
  auto it = g_scripts.find(name);
  if (it == g_scripts.end() || it->second.empty()) return false;
  Scripted s = it->second.front();
  it->second.pop_front();
  if (s.hasResult && buffer) {
    const size_t n = s.result.size() < static_cast<size_t>(limit) ? s.result.size() : limit;
    std::memcpy(buffer, s.result.data(), n);
  }
  code = s.code;
  return true;
}

// Copies text with its terminator when it fits the buffer.
void Put(char* buffer, long size, const std::string& text) {
  if (!buffer || size <= 0) return;
  const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

// The text inside the double quotes at text[at], with at moved past them.
bool Quoted(const std::string& text, size_t& at, std::string& out) {
  if (at >= text.size() || text[at] != '"') return false;
  const size_t end = text.find('"', at + 1);
  if (end == std::string::npos) return false;
  out = text.substr(at + 1, end - at - 1);
  at = end + 1;
  return true;
}

}  // namespace

extern "C" {

#ifndef REVSHELL_NO_VALIDATE
__declspec(dllexport) long REVSHELL_API
    RevValidate(const char* value, const char* pattern, char* result, long* size) {
  Record("RevValidate", {value, pattern}, size);
  long code = 0;
  const long limit = size ? *size : 0;
  if (TakeScript("RevValidate", result, limit, code)) return code;
  std::string conversion = pattern ? pattern : "";
  if (conversion.size() >= 2 && conversion.front() == '(' && conversion.back() == ')')
    conversion = conversion.substr(1, conversion.size() - 2);
  std::string internal = value ? value : "";
  bool valid = conversion.empty();
  const std::string prefix = conversion + ":";
  if (!conversion.empty() && internal.compare(0, prefix.size(), prefix) == 0) {
    internal = internal.substr(prefix.size());
    valid = true;
  }
  Put(result, limit, internal + g_rowDelimiter + (valid ? "1" : "0"));
  return 0;
}
#endif

__declspec(dllexport) long REVSHELL_API
    RevOmniRoutine(const char* command, char* result, long* size) {
  Record("RevOmniRoutine", {command}, size);
  long code = 0;
  const long limit = size ? *size : 0;
  if (TakeScript("RevOmniRoutine", result, limit, code)) return code;
  // RUN FMT "value", "conversion"
  const std::string text = command ? command : "";
  const std::string head = "RUN FMT ";
  std::string value, conversion;
  size_t at = head.size();
  if (text.compare(0, head.size(), head) != 0 || !Quoted(text, at, value) ||
      text.compare(at, 2, ", ") != 0 || !Quoted(text, at += 2, conversion) || at != text.size())
    return 1;
  Put(result, limit, "FMT\t" + (conversion.empty() ? value : conversion + ":" + value));
  return 0;
}

__declspec(dllexport) long REVSHELL_API RevGetRowDelimiter(char* result) {
  Record("RevGetRowDelimiter", {}, nullptr);
  long code = 0;
  if (TakeScript("RevGetRowDelimiter", result, REVSHELL_RESULT_SIZE, code)) return code;
  Put(result, REVSHELL_RESULT_SIZE, g_rowDelimiter);
  return 0;
}

__declspec(dllexport) long REVSHELL_API RevSetRowDelimiter(const char* delimiter) {
  Record("RevSetRowDelimiter", {delimiter}, nullptr);
  long code = 0;
  if (TakeScript("RevSetRowDelimiter", nullptr, 0, code)) return code;
  g_rowDelimiter = delimiter ? delimiter : "";
  return 0;
}

__declspec(dllexport) void __cdecl RevStandInReset(void) {
  g_rowDelimiter = "\xFE";
  g_scripts.clear();
  g_calls.clear();
}

__declspec(dllexport) void __cdecl RevStandInQueue(const char* exportName, long code,
                                                   const char* result, long length) {
  Scripted s;
  s.code = code;
  s.hasResult = result != nullptr;
  if (result && length > 0) s.result.assign(result, length);
  g_scripts[exportName ? exportName : ""].push_back(s);
}

__declspec(dllexport) long __cdecl RevStandInCallCount(void) {
  return static_cast<long>(g_calls.size());
}

__declspec(dllexport) long __cdecl RevStandInGetCall(long index, RevStandInCall* call) {
  if (!call || index < 0 || static_cast<size_t>(index) >= g_calls.size()) return 1;
  const Recorded& r = g_calls[index];
  call->name = r.name.c_str();
  call->argCount = static_cast<long>(r.args.size());
  for (size_t a = 0; a < 2; ++a) {
    call->args[a] = a < r.args.size() ? r.args[a].c_str() : "";
    call->argLengths[a] = a < r.args.size() ? static_cast<long>(r.args[a].size()) : 0;
  }
  call->size = r.size;
  call->rowDelimiter = r.rowDelimiter.c_str();
  call->rowDelimiterLength = static_cast<long>(r.rowDelimiter.size());
  return 0;
}

}  // extern "C"
