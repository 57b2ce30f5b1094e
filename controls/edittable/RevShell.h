// The bridge to the host's shell library "REVSHE32.dll": validation and the
// two conversions of cell values, and the shell's row delimiter. Each
// EditTable holds the library from its construction to its destruction;
// exports are looked up at every call. Texts cross in the system ANSI code
// page. Only the container's user-interface thread calls in.
#pragma once

#include <windows.h>

#include <string>

#include "mfc/Core.h"
#include "platform/revshell/RevShellExports.h"

class CRevShell : public CObject {
 public:
  // Return codes of the wrappers besides 0 and the export's own.
  enum : long { kNotLoaded = 99, kNoExport = 98, kQuoteRefused = 97 };

  // Loads the host's library; a failure leaves the bridge without one.
  CRevShell();
  ~CRevShell() override;
  CRevShell(const CRevShell&) = delete;
  CRevShell& operator=(const CRevShell&) = delete;

  // Frees the library held and loads the named one (a path, or a module
  // name looked for beside the program and in the system folders); false
  // when it cannot be loaded.
  BOOL Load(LPCWSTR lpszLibrary);
  BOOL IsLoaded() const { return m_hModule != nullptr; }

  // The value checked against the pattern: strInternal is the result's
  // first field and bValid its second (left alone when nothing could be
  // parsed). The shell's row delimiter is what it was before.
  long Validate(const CString& strValue, const CString& strPattern, CString& strInternal,
                BOOL& bValid);
  // On success the text becomes the internal value of the conversion.
  long InputConversion(CString& strText, const CString& strConversion);
  // The host's format routine; on success the text becomes the formatted
  // value when that is not empty or the text was. A double quote in either
  // text is refused (kQuoteRefused): it would end the command's literals.
  long OutputConversion(CString& strText, const CString& strConversion);

  long GetRowDelimiter(std::string& delimiter);
  long SetRowDelimiter(const std::string& delimiter);
  // The shell's row delimiter becomes the byte 0xFF.
  long ResetRowDelimiter();

 private:
  FARPROC Find(const char* lpszName) const;
  // The result buffer's text: up to its terminator, never past its end.
  static std::string BufferText();

  HMODULE m_hModule = nullptr;
  // One result buffer for every bridge of the process; each call clears it.
  static char s_buffer[REVSHELL_RESULT_SIZE];
};
