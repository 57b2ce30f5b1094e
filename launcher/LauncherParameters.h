// The launcher's own arguments, normalised so that a name=value switch whose
// value holds spaces stays one argument when written back into a command
// line, and the argument list OpenInsight is started with.
#pragma once

#include "launcher/LauncherSettings.h"
#include "mfc/Win.h"

class CMyCommandLineInfo : public CCommandLineInfo {
 public:
  // Replaces the framework's handling: every argument joins m_arrArgs.
  void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override;

  CStringArray m_arrArgs;
};

namespace zel::launcher {

// One argument as CMyCommandLineInfo stores it (bFlag: the '/' or '-' was
// already taken off pszParam).
CString NormaliseArgument(LPCWSTR pszParam, bool bFlag);

// The entries joined with single spaces (the text a running control gets).
CString BuildForwardedText(const CStringArray& args);

// The switches the settings ask for, then AdditionalParameters, then every
// argument, each behind one space; values go unquoted, as OpenInsight reads
// them.
CString BuildOpenInsightParameters(const CLauncherSettings& settings, const CStringArray& args);

}  // namespace zel::launcher
