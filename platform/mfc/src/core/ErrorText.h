// Message plumbing shared by the exception classes (not part of the public headers).
#pragma once

#include <windows.h>

#include <string>

namespace zel::mfc {

// GetErrorMessage's contract: copy text (cut to nMaxError - 1 characters),
// set the help context, TRUE when there was text.
BOOL CopyErrorMessage(const std::wstring& text, LPTSTR lpszError, UINT nMaxError,
                      PUINT pnHelpContext, UINT nHelpContext = 0);

// The system's message for a Win32 error or HRESULT, without the trailing line
// break; empty when the system has none.
std::wstring SystemMessage(DWORD code);

// Replaces each "%s" of pattern by value.
std::wstring FillIn(const wchar_t* pattern, const std::wstring& value);

}  // namespace zel::mfc
