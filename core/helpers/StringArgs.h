// Splitting of delimited texts: CStringArgs walks the items of a text with a
// cursor; SplitString and SplitFirst are the free forms. ParseEnumName reads
// a property text naming one value of an enumeration.
#pragma once

#include "mfc/Core.h"

// The index of text among an enumeration's names: a full name in any case,
// or one letter that is a name's upper-case first letter in any case; 0
// (the first name) when none matches. A null text reads as empty.
int ParseEnumName(LPCWSTR text, const LPCWSTR* names, int count);

// Fills out with the items of text between delimiters (out is emptied
// first). An empty text gives no item; n delimiters give n + 1 items, empty
// ones included.
void SplitString(const CString& text, WCHAR delimiter, CStringArray& out);

// Takes the first item off text: returns the part before the first delimiter
// and leaves the part after it in text. Without a delimiter the whole text is
// returned and text is emptied.
CString SplitFirst(CString& text, WCHAR delimiter);

// The leading decimal number of an argument (wcstol's reading; 0 when there
// is none).
int ArgToInt(const CString& text);

class CStringArgs : public CObject {
 public:
  CStringArgs() = default;
  CStringArgs(CString text, WCHAR delimiter);
  ~CStringArgs() override;

  // Replaces the arguments by the items of text and puts the cursor before
  // the first one.
  void Parse(CString text, WCHAR delimiter);

  // The argument, or an empty string for an index out of range.
  CString GetAt(int index) const;
  int GetCount() const { return static_cast<int>(m_arrArgs.GetSize()); }

  // Removes white space (iswspace) at both ends of every argument.
  void Trim();

  // Moves the cursor on; true when the argument there is not empty (past the
  // end counts as empty), so a walk stops at the first empty argument.
  bool Next();
  CString GetCurrent() const { return GetAt(m_nCursor); }

  int m_nCursor = -1;
  CStringArray m_arrArgs;
};
