/*
 * Turns message text into the forms that exception classes need, by copying it to caller buffers,
 * fetching system messages and filling in patterns.
 */
#include "ErrorText.h"

namespace zel::mfc {

BOOL CopyErrorMessage(const std::wstring& text, LPTSTR lpszError, UINT nMaxError,
                      PUINT pnHelpContext, UINT nHelpContext) {
  if (pnHelpContext) *pnHelpContext = text.empty() ? 0 : nHelpContext;
  if (lpszError && nMaxError > 0) {
    const size_t n = text.size() < nMaxError - 1 ? text.size() : nMaxError - 1;
    text.copy(lpszError, n);
    lpszError[n] = L'\0';
  }
  return text.empty() ? FALSE : TRUE;
}

std::wstring SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  // The system allocates the buffer and stores its address through the cast pointer, so it must be
  // released with LocalFree. Inserts are ignored because no arguments are supplied.
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text;
  if (n && buffer) text.assign(buffer, n);
  if (buffer) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return text;
}

std::wstring FillIn(const wchar_t* pattern, const std::wstring& value) {
  std::wstring out;
  for (const wchar_t* p = pattern; *p; ++p) {
    if (p[0] == L'%' && p[1] == L's') {
      // The inserted value is not scanned again, so a "%s" inside it stays as it is.
      out += value;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace zel::mfc
