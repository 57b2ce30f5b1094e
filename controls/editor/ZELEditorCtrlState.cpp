// The Editor's state properties: thin wrappers over the component whose
// texts the host parses, multi-part values joined by @FM.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// The parts of a written value, each trimmed of blanks and tabs and read
// as a decimal number; missing parts count as 0.
std::vector<long> NumbersOf(LPCTSTR lpszValue, size_t nAtLeast) {
  // With nAtLeast 2, "5", a mark and " 7 " give {5, 7}, while "5" alone gives {5, 0}. Callers that
  // index the result rely on this padding.
  std::vector<long> numbers;
  const CString strValue = lpszValue != nullptr ? lpszValue : L"";
  int nStart = 0;
  for (;;) {
    const int nAt = strValue.Find(g_chFM, nStart);
    CString strPart = nAt < 0 ? strValue.Mid(nStart) : strValue.Mid(nStart, nAt - nStart);
    strPart.Trim(L" \t");
    // Reading stops at the first character that is no digit: "12ab" counts as 12 and "ab" as 0.
    numbers.push_back(std::wcstol(strPart.GetString(), nullptr, 10));
    if (nAt < 0) break;
    nStart = nAt + 1;
  }
  // The loop stores one 0 even for empty text. Dropping it lets an empty value mean no numbers at
  // all when nAtLeast is 0.
  if (strValue.IsEmpty()) numbers.clear();
  while (numbers.size() < nAtLeast) numbers.push_back(0);
  return numbers;
}

CString Pair(long a, long b) {
  CString s;
  s.Format(L"%ld%c%ld", a, g_chFM, b);
  return s;
}

}  // namespace

long CZELEditorCtrl::GetLineCount() {
  return HasComponent() ? static_cast<long>(SendEditor(SCI_GETLINECOUNT)) : 0;
}

BSTR CZELEditorCtrl::GetCurrPos() {
  if (!HasComponent()) return CString().AllocSysString();
  const sptr_t nPos = SendEditor(SCI_GETCURRENTPOS);
  const long nLine = static_cast<long>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
  const long nColumn = static_cast<long>(SendEditor(SCI_GETCOLUMN, static_cast<uptr_t>(nPos)));
  // Column first, then line, both counted from 1: the start of the document gives 1 and 1. The
  // component's column allows for tab width, so it is not a character count.
  return Pair(nColumn + 1, nLine + 1).AllocSysString();
}

long CZELEditorCtrl::GetModified() { return SendEditor(SCI_GETMODIFY) != 0 ? 1 : 0; }
long CZELEditorCtrl::GetLength() { return static_cast<long>(SendEditor(SCI_GETLENGTH)); }
long CZELEditorCtrl::GetCanUndo() { return SendEditor(SCI_CANUNDO) != 0 ? 1 : 0; }
long CZELEditorCtrl::GetCanRedo() { return SendEditor(SCI_CANREDO) != 0 ? 1 : 0; }

CString CZELEditorCtrl::MarkedLines(int nMarker) {
  CString s;
  if (!HasComponent()) return s;
  // The component takes a mask of markers, hence the shift, and answers -1 when no marked line is
  // left. The search includes its starting line, so it must resume at l + 1 or it would find the
  // same line forever.
  for (sptr_t l = SendEditor(SCI_MARKERNEXT, 0, 1 << nMarker); l >= 0;
       l = SendEditor(SCI_MARKERNEXT, static_cast<uptr_t>(l + 1), 1 << nMarker)) {
    CString strLine;
    if (s.IsEmpty())
      strLine.Format(L"%d", static_cast<int>(l));
    else
      strLine.Format(L"%c%d", g_chFM, static_cast<int>(l));
    s += strLine;
  }
  return s;
}

void CZELEditorCtrl::MarkLines(int nMarker, LPCTSTR lpszLines) {
  if (!HasComponent()) return;
  // The new list replaces the old one, so a null or empty value simply clears this marker. Other
  // marker numbers keep their lines.
  SendEditor(SCI_MARKERDELETEALL, static_cast<uptr_t>(nMarker));
  const long nCount = static_cast<long>(SendEditor(SCI_GETLINECOUNT));
  for (long n : NumbersOf(lpszLines, 0)) {
    // Host lines count from 1 here. Parts that are not numbers were read as 0 and drop out with
    // the lines past the end.
    if (n < 1 || n > nCount) continue;
    const uptr_t nLine = static_cast<uptr_t>(n - 1);
    // A line listed twice carries the marker once.
    if ((SendEditor(SCI_MARKERGET, nLine) & (1 << nMarker)) == 0)
      SendEditor(SCI_MARKERADD, nLine, nMarker);
  }
}

BSTR CZELEditorCtrl::GetErrorLines() { return MarkedLines(kMarkerError).AllocSysString(); }
void CZELEditorCtrl::SetErrorLines(LPCTSTR lpszNewValue) { MarkLines(kMarkerError, lpszNewValue); }
BSTR CZELEditorCtrl::GetMismatchLines() { return MarkedLines(kMarkerMismatch).AllocSysString(); }
void CZELEditorCtrl::SetMismatchLines(LPCTSTR lpszNewValue) {
  MarkLines(kMarkerMismatch, lpszNewValue);
}

BSTR CZELEditorCtrl::GetSelectedText() {
  return GetTextRange(static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)),
                      static_cast<int>(SendEditor(SCI_GETSELECTIONEND)))
      .AllocSysString();
}

BSTR CZELEditorCtrl::GetSelection() {
  if (!HasComponent()) return CString().AllocSysString();
  // These are the component's own positions, counted from 0 through the whole document, not the
  // column and line pair of GetCurrPos.
  return Pair(static_cast<long>(SendEditor(SCI_GETSELECTIONSTART)),
              static_cast<long>(SendEditor(SCI_GETSELECTIONEND)))
      .AllocSysString();
}

void CZELEditorCtrl::SetSelection(LPCTSTR lpszNewValue) {
  const std::vector<long> n = NumbersOf(lpszNewValue, 2);
  // Both parts exist because NumbersOf pads to two. Negative values are raised to 0 before the
  // unsigned cast, which would turn them into huge positions.
  SendEditor(SCI_SETSELECTIONSTART, static_cast<uptr_t>(std::max(n[0], 0L)));
  SendEditor(SCI_SETSELECTIONEND, static_cast<uptr_t>(std::max(n[1], 0L)));
  SetModifiedFlag();
}

BSTR CZELEditorCtrl::GetTopLine() {
  if (!HasComponent()) return CString().AllocSysString();
  // Both parts count from 1. The line is a display line, so wrapped or folded text above it makes
  // it differ from the document line.
  return Pair(static_cast<long>(SendEditor(SCI_GETFIRSTVISIBLELINE)) + 1,
              static_cast<long>(SendEditor(SCI_GETXOFFSET)) + 1)
      .AllocSysString();
}

void CZELEditorCtrl::SetTopLine(LPCTSTR lpszNewValue) {
  const std::vector<long> n = NumbersOf(lpszNewValue, 2);
  const long nFirst = static_cast<long>(SendEditor(SCI_GETFIRSTVISIBLELINE));
  SendEditor(SCI_LINESCROLL, 0, (n[0] - 1) - nFirst);
  // No offset left of the text's start.
  SendEditor(SCI_SETXOFFSET, static_cast<uptr_t>(std::max(n[1] - 1, 0L)));
  SetModifiedFlag();
}

long CZELEditorCtrl::GetEnableGotoSource() { return m_bGotoSource ? 1 : 0; }
void CZELEditorCtrl::SetEnableGotoSource(long nValue) { m_bGotoSource = nValue != 0 ? 1 : 0; }

BSTR CZELEditorCtrl::GetCurrentWord() {
  const sptr_t nPos = SendEditor(SCI_GETCURRENTPOS);
  // The final 1 limits the search to word characters. With no word at the caret, start and end are
  // both the caret position and the range is empty.
  const int nStart =
      static_cast<int>(SendEditor(SCI_WORDSTARTPOSITION, static_cast<uptr_t>(nPos), 1));
  const int nEnd = static_cast<int>(SendEditor(SCI_WORDENDPOSITION, static_cast<uptr_t>(nPos), 1));
  return GetTextRange(nStart, nEnd).AllocSysString();
}
