/*
 * Formats printf-style messages from typed arguments and writes them to a text file, each prefixed
 * with the time since the previous one. Open or OpenQuiet must have opened a file before WriteArgs
 * writes anything. FormatLogText parses each directive into a Directive, and AppendArgument checks
 * it against the kind of its LogArg before CString::Format sees the value. Each log has its own
 * file and last tick, but all share one lock, one line buffer and one tick source. A failed write
 * closes the log.
 */
#include "core/helpers/ZELLog.h"

#include <wchar.h>

#include <algorithm>

using zel::detail::LogArg;

namespace {

constexpr int kLineChars = 1024;  // the shared buffer, terminator included
// Longer widths and precisions could not show in a line anyway.
constexpr int kMaxWidth = kLineChars;

// The lock and the buffer that all logs of the process share.
struct SharedLine {
  CRITICAL_SECTION lock;
  wchar_t text[kLineChars];
  SharedLine() { ::InitializeCriticalSection(&lock); }
  ~SharedLine() { ::DeleteCriticalSection(&lock); }
};

SharedLine& Shared() {
  // Built on first use, so a log used during static initialisation finds the lock ready.
  static SharedLine shared;
  return shared;
}

class LineLock {
 public:
  // Released by the destructor, which also covers the early returns in WriteArgs.
  LineLock() { ::EnterCriticalSection(&Shared().lock); }
  ~LineLock() { ::LeaveCriticalSection(&Shared().lock); }
  LineLock(const LineLock&) = delete;
  LineLock& operator=(const LineLock&) = delete;
};

CZELLog::TickSource g_pfnTick = ::GetTickCount;

bool IsInteger(const LogArg& a) { return a.kind == LogArg::kSigned || a.kind == LogArg::kUnsigned; }

long long IntegerValue(const LogArg& a) {
  // An unsigned value above the signed range keeps its bits here, and AppendUnsigned gets it back
  // through the reverse cast.
  return a.kind == LogArg::kSigned ? a.i : static_cast<long long>(a.u);
}

CString Widen(const char* psz) {
  if (!psz) return CString(L"(null)");
  return zel::mfc::FromCodePage(CStringA(psz), CP_THREAD_ACP);
}

// The size that a length modifier gives an integer directive.
enum class IntSize { k8, k16, k32, k64 };

// One directive, parsed.
struct Directive {
  CString flags;
  // For width and precision, -1 means not given, and Pattern then leaves the field out; 0 is a
  // real value.
  int width = -1;
  int precision = -1;
  IntSize size = IntSize::k32;
  bool narrowChar = false;  // %C or %hc: an 8-bit character
  wchar_t conversion = 0;
};

// "%<flags><width>.<precision><modifier><conversion>" for one typed value.
CString Pattern(const Directive& d, LPCWSTR modifier, wchar_t conversion) {
  // Flags "-", width 5, modifier I64 and conversion d give "%-5I64d".
  CString pattern = L"%";
  pattern += d.flags;
  if (d.width >= 0) pattern.AppendFormat(L"%d", d.width);
  if (d.precision >= 0) pattern.AppendFormat(L".%d", d.precision);
  pattern += modifier;
  pattern += conversion;
  return pattern;
}

void AppendSigned(CString& out, const Directive& d, wchar_t conversion, long long value) {
  // The value is first cut to the size the directive names, then always printed as 64 bits, so
  // that pattern and argument agree. %hd with 70000 shows 4464.
  switch (d.size) {
    case IntSize::k8: value = static_cast<signed char>(value); break;
    case IntSize::k16: value = static_cast<short>(value); break;
    case IntSize::k32: value = static_cast<int>(value); break;
    case IntSize::k64: break;
  }
  CString piece;
  piece.Format(Pattern(d, L"I64", conversion), value);
  out += piece;
}

void AppendUnsigned(CString& out, const Directive& d, wchar_t conversion, unsigned long long value) {
  // Cutting to size also removes sign extension: %u with a signed -1 shows 4294967295, not the
  // 64-bit value.
  switch (d.size) {
    case IntSize::k8: value = static_cast<unsigned char>(value); break;
    case IntSize::k16: value = static_cast<unsigned short>(value); break;
    case IntSize::k32: value = static_cast<unsigned int>(value); break;
    case IntSize::k64: break;
  }
  CString piece;
  piece.Format(Pattern(d, L"I64", conversion), value);
  out += piece;
}

void AppendDouble(CString& out, const Directive& d, wchar_t conversion, double value) {
  CString piece;
  piece.Format(Pattern(d, L"", conversion), value);
  out += piece;
}

void AppendText(CString& out, const Directive& d, LPCWSTR text) {
  CString piece;
  piece.Format(Pattern(d, L"", L's'), text ? text : L"(null)");
  out += piece;
}

void AppendPointer(CString& out, const Directive& d, const void* value) {
  CString piece;
  piece.Format(Pattern(d, L"", L'p'), value);
  out += piece;
}

// An argument of the wrong kind for its directive is shown in its own form.
void AppendNatural(CString& out, const Directive& d, const LogArg& a) {
  switch (a.kind) {
    // The size is forced to 64 bits here, so a mismatched directive does not truncate the number.
    case LogArg::kSigned: AppendSigned(out, Directive{d.flags, d.width, d.precision, IntSize::k64}, L'd', a.i); break;
    case LogArg::kUnsigned: AppendUnsigned(out, Directive{d.flags, d.width, d.precision, IntSize::k64}, L'u', a.u); break;
    case LogArg::kDouble: AppendDouble(out, d, L'g', a.d); break;
    case LogArg::kWide: AppendText(out, d, a.ws); break;
    case LogArg::kNarrow: AppendText(out, d, Widen(a.ns)); break;
    case LogArg::kPointer: AppendPointer(out, d, a.p); break;
  }
}

void AppendArgument(CString& out, const Directive& d, const LogArg& a) {
  // A case handles only the kinds that fit it; a break leads to AppendNatural, so %d with the
  // double 2.5 shows 2.5 and %s with the integer 5 shows 5.
  const wchar_t c = d.conversion;
  switch (c) {
    case L'd':
    case L'i':
      if (IsInteger(a)) return AppendSigned(out, d, L'd', IntegerValue(a));
      break;
    case L'o':
    case L'u':
    case L'x':
    case L'X':
      if (IsInteger(a)) return AppendUnsigned(out, d, c, static_cast<unsigned long long>(IntegerValue(a)));
      break;
    case L'c':
    case L'C':
      if (IsInteger(a)) {
        wchar_t ch = static_cast<wchar_t>(IntegerValue(a));
        if (d.narrowChar) {
          const char byte = static_cast<char>(IntegerValue(a));
          CString wide = zel::mfc::FromCodePage(CStringA(&byte, 1), CP_THREAD_ACP);
          // The conversion may yield no character, and then a question mark stands in.
          ch = wide.IsEmpty() ? L'?' : wide[0];
        }
        // A NUL character would end the line early.
        if (ch == 0) return;
        const wchar_t text[2] = {ch, 0};
        Directive asText = d;
        // The character is printed through %s, where a precision of 0 would cut it away.
        asText.precision = -1;
        return AppendText(out, asText, text);
      }
      break;
    case L'e':
    case L'E':
    case L'f':
    case L'g':
    case L'G':
      if (a.kind == LogArg::kDouble) return AppendDouble(out, d, c, a.d);
      if (IsInteger(a)) {
        // Converted from the original kind, since IntegerValue would turn a large unsigned value
        // negative.
        const double value = a.kind == LogArg::kSigned ? static_cast<double>(a.i) : static_cast<double>(a.u);
        return AppendDouble(out, d, c, value);
      }
      break;
    case L's':
    case L'S':
      if (a.kind == LogArg::kWide) return AppendText(out, d, a.ws);
      if (a.kind == LogArg::kNarrow) return AppendText(out, d, Widen(a.ns));
      break;
    case L'p':
      if (a.kind == LogArg::kPointer) return AppendPointer(out, d, a.p);
      if (IsInteger(a))
        return AppendPointer(out, d, reinterpret_cast<const void*>(static_cast<UINT_PTR>(IntegerValue(a))));
      break;
    default:
      break;
  }
  AppendNatural(out, d, a);
}

// Width or precision from the text, capped.
int ReadNumber(const wchar_t*& p) {
  int value = 0;
  while (*p >= L'0' && *p <= L'9') {
    // Capping at every digit keeps the product from overflowing: 99999 goes 9, 99, 999, 1024,
    // 1024. Further digits are still consumed, so the scan resumes after the number.
    value = std::min(kMaxWidth, value * 10 + (*p - L'0'));
    ++p;
  }
  return value;
}

}  // namespace

namespace zel::detail {

CString FormatLogText(LPCWSTR format, const LogArg* args, size_t count) {
  CString out;
  if (!format) return out;
  // Without arguments the format is copied as it stands, so "100%" needs no escaping, but "%%"
  // also stays doubled.
  if (count == 0 || !args) {
    out = format;
    return out;
  }
  size_t next = 0;
  const wchar_t* p = format;
  while (*p) {
    const wchar_t* percent = wcschr(p, L'%');
    if (!percent) {
      out += p;
      break;
    }
    out.Append(p, static_cast<int>(percent - p));
    // Kept so that a directive that cannot be carried out can be copied to the output unchanged.
    const wchar_t* start = percent;
    p = percent + 1;
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }

    // The flag loop and the last modifier test check *p first because wcschr also finds the
    // terminating NUL, and the scan would run past the end.
    Directive d;
    while (*p && wcschr(L"-+ #0", *p)) d.flags += *p++;
    bool widthStar = false;
    bool precisionStar = false;
    if (*p == L'*') {
      widthStar = true;
      ++p;
    } else if (*p >= L'0' && *p <= L'9') {
      d.width = ReadNumber(p);
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        precisionStar = true;
        ++p;
      } else {
        d.precision = ReadNumber(p);
      }
    }
    // Length modifiers.
    if (p[0] == L'h' && p[1] == L'h') {
      d.size = IntSize::k8;
      p += 2;
    } else if (p[0] == L'l' && p[1] == L'l') {
      d.size = IntSize::k64;
      p += 2;
    } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
      d.size = IntSize::k64;
      p += 3;
    } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
      p += 3;
    } else if (*p == L'h') {
      d.size = IntSize::k16;
      d.narrowChar = true;
      ++p;
    } else if (*p == L'j') {
      d.size = IntSize::k64;
      ++p;
    } else if (*p && wcschr(L"lLwIzt", *p)) {
      ++p;
    }

    d.conversion = *p;
    if (!d.conversion) {
      out += start;  // an unfinished directive stays as text
      break;
    }
    ++p;
    // No argument is consumed here, so the next valid directive still gets its own.
    if (!wcschr(L"diouxXcCeEfgGsSp", d.conversion)) {
      out.Append(start, static_cast<int>(p - start));  // unknown, and %n
      continue;
    }
    if (d.conversion == L'C') d.narrowChar = true;
    if (d.conversion == L'c' && d.size != IntSize::k16) d.narrowChar = false;

    bool missing = false;
    // Arguments are taken in the order width, precision, value: "%*.*f" with 8, 2 and 3.14159 uses
    // all three and gives 3.14 padded to eight characters.
    if (widthStar) {
      if (next < count && IsInteger(args[next])) {
        long long w = IntegerValue(args[next++]);
        if (w < 0) {
          // As in printf, a negative width means left alignment: -6 acts as flag "-" with width 6.
          d.flags += L'-';
          w = -w;
        }
        d.width = static_cast<int>(std::min<long long>(w, kMaxWidth));
      } else {
        missing = true;
      }
    }
    if (precisionStar && !missing) {
      if (next < count && IsInteger(args[next])) {
        const long long prec = IntegerValue(args[next++]);
        // A negative precision counts as not given.
        d.precision = prec < 0 ? -1 : static_cast<int>(std::min<long long>(prec, kMaxWidth));
      } else {
        missing = true;
      }
    }
    if (missing || next >= count) {
      // The directive appears as text and the scan goes on: "%d %d" with the single argument 7
      // gives "7 %d".
      out.Append(start, static_cast<int>(p - start));
      continue;
    }
    AppendArgument(out, d, args[next++]);
  }
  return out;
}

}  // namespace zel::detail

CZELLog::CZELLog() : m_dwLastTick(0), m_pFile(nullptr) {}

CZELLog::~CZELLog() { CloseFile(); }

CZELLog::TickSource CZELLog::SetTickSource(TickSource pfnTick) {
  TickSource previous = g_pfnTick;
  // Null restores the system clock; the returned function lets a caller put back the earlier
  // source.
  g_pfnTick = pfnTick ? pfnTick : ::GetTickCount;
  return previous;
}

void CZELLog::CloseFile() noexcept {
  if (!m_pFile) return;
  try {
    m_pFile->Close();
  } catch (CException* e) {
    e->Delete();
    // Abort replaces a Close that raised, so the object is deleted and the pointer cleared in
    // every case. WriteArgs relies on that null to recognise a closed log.
    m_pFile->Abort();
  } catch (...) {
    m_pFile->Abort();
  }
  delete m_pFile;
  m_pFile = nullptr;
}

void CZELLog::Open(LPCWSTR path) { OpenFile(path, false); }

BOOL CZELLog::OpenQuiet(LPCWSTR path) { return OpenFile(path, true) ? TRUE : FALSE; }

bool CZELLog::OpenFile(LPCWSTR path, bool quiet) {
  // Closing first leaves m_pFile null, so the result below is false for an empty path or a failed
  // open.
  CloseFile();
  m_bQuiet = quiet;
  if (path && *path) {
    try {
      CString folder(path);
      const int slash = std::max(folder.ReverseFind(L'\\'), folder.ReverseFind(L'/'));
      // Only the last folder of the path is created; its parents must exist. A path without a
      // folder, or with its only slash in front, skips this.
      if (slash > 0) ::CreateDirectoryW(folder.Left(slash), nullptr);  // may exist or fail
      m_pFile = new CStdioFile(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    } catch (CException* e) {
      if (!quiet) e->ReportError(MB_OK | MB_ICONERROR);
      e->Delete();
    } catch (...) {
    }
  }
  m_dwLastTick = g_pfnTick();
  return m_pFile != nullptr;
}

void CZELLog::WriteArgs(LPCWSTR format, const LogArg* args, size_t count) noexcept {
  if (!format || !m_pFile) return;
  // Carries a write failure out of the locked block, since ReportError may wait for the user.
  CException* failure = nullptr;
  bool failed = false;
  {
    LineLock lock;
    wchar_t* line = Shared().text;
    try {
      const CString message = zel::detail::FormatLogText(format, args, count);
      CString text;
      // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32.
      text.Format(L"%08u: %s\n", static_cast<unsigned>(g_pfnTick() - m_dwLastTick), message.GetString());
      // At most 1023 characters fit before the terminator; the rest is cut.
      const int n = std::min(text.GetLength(), kLineChars - 1);
      wmemcpy(line, text.GetString(), static_cast<size_t>(n));
      line[n] = 0;
    } catch (CException* e) {
      // No memory for the line: it is dropped, the log stays open.
      e->Delete();
      return;
    } catch (...) {
      return;
    }
    try {
      m_pFile->WriteString(line);
      // Flushing after each line keeps the lines already written if the process ends abruptly.
      m_pFile->Flush();
    } catch (CException* e) {
      failure = e;
      failed = true;
    } catch (...) {
      failed = true;
    }
    // Read again after the write, so the time spent writing is not counted in the next line.
    m_dwLastTick = g_pfnTick();
  }
  if (failed) {
    // Reported outside the lock, so other logs are not held up by the box.
    if (failure) {
      if (!m_bQuiet) failure->ReportError(MB_OK | MB_ICONERROR);
      failure->Delete();
    }
    // After this, later calls return at the first test, so one failure is reported once rather
    // than for every line.
    CloseFile();
  }
}
