// Takes apart texts of the form Name(arg, arg, ...) as the fill, colour and
// image-effect texts write them.
#pragma once

#include "mfc/Core.h"

class CZELFunctionParser : public CObject {
 public:
  explicit CZELFunctionParser(LPCWSTR text);
  ~CZELFunctionParser() override;

  // Fills name, arguments and tail from the text. Never fails: malformed
  // text gives whatever the scan finds (an unclosed bracket or quote runs to
  // the end of the text).
  void Parse();

  // The argument, or an empty string for an index out of range.
  CString GetArg(int index) const;
  int GetCount() const { return static_cast<int>(m_arrArgs.GetSize()); }

  CString m_strText;
  CString m_strName;
  CString m_strTail;  // the text after the closing bracket
  CStringArray m_arrArgs;

 private:
  // Trims the argument and takes off one pair of enclosing quotes.
  void AddArg(CString arg);
};
