/*
 * Turns texts into bytes, hands them to an export of a library loaded at run time, and cuts the
 * answer out of one static buffer. The wrappers follow one pattern: refuse without a library or
 * export, prepare the buffer, call through CallExport, then copy the result with BufferText. That
 * copy has to be made before the next wrapper runs, because all instances share the buffer.
 * Validate is the one that chains wrappers: it saves the row delimiter, sets 0xFF, calls, and puts
 * the old one back.
 */
#include "controls/edittable/RevShell.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/helpers/StringBase.h"

// Shared by all instances and without a lock, so calls must not overlap.
char CRevShell::s_buffer[REVSHELL_RESULT_SIZE];

namespace {

// Calls an export with its pointer arguments. The library's calling
// convention is not known for certain: the stack pointer is put back after
// the call, so an export that leaves its arguments on the stack (cdecl)
// works as well as one that removes them (stdcall).
template <class Fn, class... Args>
long CallExport(FARPROC proc, Args... args) {
#if defined(__i386__)
  // The assembly pushes four words whatever the argument count, so the frame has exactly four
  // slots.
  static_assert(sizeof...(Args) <= 4, "four arguments at most");
  // Missing arguments become null and lie above the real ones on the stack, where an export with
  // fewer parameters does not look. Four pushes are 16 bytes, so the alignment made before them
  // still holds at the call. The old stack pointer waits in edi, which both conventions preserve.
  const void* frame[4] = {static_cast<const void*>(args)...};
  long result;
  __asm__ __volatile__(
      "movl %%esp, %%edi\n\t"
      "andl $-16, %%esp\n\t"
      "pushl 12(%2)\n\t"
      "pushl 8(%2)\n\t"
      "pushl 4(%2)\n\t"
      "pushl (%2)\n\t"
      "call *%1\n\t"
      "movl %%edi, %%esp\n\t"
      : "=a"(result)
      : "r"(proc), "r"(frame)
      : "ecx", "edx", "edi", "memory", "cc");
  return result;
#else
  // Here the function type alone decides how the arguments are passed.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc))(args...);
#endif
}

CString FromBytes(const std::string& bytes) {
  const std::wstring w = zel::FromAnsi(bytes.data(), bytes.size());
  return CString(w.c_str(), static_cast<int>(w.size()));
}

std::string ToBytes(const CString& text) {
  return zel::ToAnsi(text.GetString(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

CRevShell::CRevShell() { Load(REVSHELL_LIBRARY_NAME); }

CRevShell::~CRevShell() {
  if (m_hModule) ::FreeLibrary(m_hModule);
}

// The library held is given up before the new name is even looked at. An empty name or a failed
// load therefore leaves none, and the wrappers answer kNotLoaded.
BOOL CRevShell::Load(LPCWSTR lpszLibrary) {
  if (m_hModule) ::FreeLibrary(m_hModule);
  m_hModule = nullptr;
  if (!lpszLibrary || !*lpszLibrary) return FALSE;
  // A bare name is looked for beside the host's program and in the system
  // folders only, never in the current directory or along PATH, where
  // anyone could place a library of that name.
  const bool bBare = !wcschr(lpszLibrary, L'\\') && !wcschr(lpszLibrary, L'/');
  if (bBare) {
    m_hModule = ::LoadLibraryExW(lpszLibrary, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    // Systems without the search flags refuse them; they search as before.
    if (!m_hModule && ::GetLastError() == ERROR_INVALID_PARAMETER)
      m_hModule = ::LoadLibraryW(lpszLibrary);
  } else {
    m_hModule = ::LoadLibraryW(lpszLibrary);
  }
  return m_hModule != nullptr;
}

FARPROC CRevShell::Find(const char* lpszName) const {
  return m_hModule ? ::GetProcAddress(m_hModule, lpszName) : nullptr;
}

std::string CRevShell::BufferText() {
  // An export that fills the whole buffer leaves no zero byte; the length is then the buffer's
  // size.
  const void* end = std::memchr(s_buffer, 0, sizeof(s_buffer));
  const size_t n = end ? static_cast<const char*>(end) - s_buffer : sizeof(s_buffer);
  return std::string(s_buffer, n);
}

long CRevShell::Validate(const CString& strValue, const CString& strPattern, CString& strInternal,
                         BOOL& bValid) {
  if (!m_hModule) return kNotLoaded;
  FARPROC proc = Find("RevValidate");
  if (!proc) return kNoExport;
  CString strWrapped = strPattern;
  // The pattern is sent in parentheses: MD2 becomes (MD2), while one that starts with a
  // parenthesis and an empty one stay as they are.
  if (!strWrapped.IsEmpty() && strWrapped[0] != L'(') strWrapped = L"(" + strWrapped + L")";
  const std::string value = ToBytes(strValue), pattern = ToBytes(strWrapped);

  std::string saved;
  // The answer is split at 0xFF below, so the shell must use that delimiter during the call. The
  // old one is copied to a string of its own, because ResetRowDelimiter writes into the shared
  // buffer.
  long rc = GetRowDelimiter(saved);
  if (rc != 0) return rc;
  rc = ResetRowDelimiter();
  if (rc != 0) return rc;

  std::memset(s_buffer, 0, sizeof(s_buffer));
  long nSize = sizeof(s_buffer);
  rc = CallExport<RevValidateProc>(proc, value.c_str(), pattern.c_str(), s_buffer, &nSize);

  // The fields are read whatever the export answered.
  const std::string text = BufferText();
  // The bytes 123, 0xFF, 1 give strInternal 123 and bValid TRUE. Without a 0xFF the whole text is
  // the first field, the second is empty, strtol yields 0 and bValid becomes FALSE.
  const size_t at = text.find('\xFF');
  strInternal = FromBytes(text.substr(0, at));
  std::string field2;
  if (at != std::string::npos) {
    const size_t end = text.find('\xFF', at + 1);
    field2 = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  }
  bValid = std::strtol(field2.c_str(), nullptr, 10) != 0;

  // Runs whatever rc is, and only after the answer was copied. Its own result is dropped: the
  // caller gets the code of the validation.
  SetRowDelimiter(saved);
  return rc;
}

long CRevShell::InputConversion(CString& strText, const CString& strConversion) {
  CString strInternal;
  BOOL bValid = FALSE;
  // The return code alone decides whether the text is replaced; bValid is not looked at.
  const long rc = Validate(strText, strConversion, strInternal, bValid);
  if (rc == 0) strText = strInternal;
  return rc;
}

long CRevShell::OutputConversion(CString& strText, const CString& strConversion) {
  if (!m_hModule) return kNotLoaded;
  FARPROC proc = Find("RevOmniRoutine");
  if (!proc) return kNoExport;
  if (strText.Find(L'"') >= 0 || strConversion.Find(L'"') >= 0) return kQuoteRefused;
  std::memset(s_buffer, 0, sizeof(s_buffer));
  // Text 1234 with conversion MD2 gives RUN FMT "1234", "MD2".
  const CString strCommand = L"RUN FMT \"" + strText + L"\", \"" + strConversion + L"\"";
  const std::string command = ToBytes(strCommand);
  long nSize = sizeof(s_buffer);
  const long rc = CallExport<RevOmniRoutineProc>(proc, command.c_str(), s_buffer, &nSize);
  if (rc == 0) {
    const std::string text = BufferText();
    // The second tab-separated field is the formatted value. It ends at the next tab or at the end
    // of the text, and without a tab it is empty.
    const size_t at = text.find('\t');
    std::string field2;
    if (at != std::string::npos) {
      const size_t end = text.find('\t', at + 1);
      field2 = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    if (!field2.empty() || strText.IsEmpty()) strText = FromBytes(field2);
  }
  return rc;
}

long CRevShell::GetRowDelimiter(std::string& delimiter) {
  if (!m_hModule) return kNotLoaded;
  FARPROC proc = Find("RevGetRowDelimiter");
  if (!proc) return kNoExport;
  std::memset(s_buffer, 0, sizeof(s_buffer));
  const long rc = CallExport<RevGetRowDelimiterProc>(proc, s_buffer);
  // On failure the caller's string keeps what it had.
  if (rc == 0) delimiter = BufferText();
  return rc;
}

long CRevShell::SetRowDelimiter(const std::string& delimiter) {
  if (!m_hModule) return kNotLoaded;
  FARPROC proc = Find("RevSetRowDelimiter");
  if (!proc) return kNoExport;
  return CallExport<RevSetRowDelimiterProc>(proc, delimiter.c_str());
}

long CRevShell::ResetRowDelimiter() {
  if (!m_hModule) return kNotLoaded;
  FARPROC proc = Find("RevSetRowDelimiter");
  if (!proc) return kNoExport;
  // The buffer carries the argument here, so a result still in it is lost.
  s_buffer[0] = '\xFF';
  s_buffer[1] = 0;
  return CallExport<RevSetRowDelimiterProc>(proc, s_buffer);
}
