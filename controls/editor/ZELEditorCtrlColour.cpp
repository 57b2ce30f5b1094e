// The Editor's BASIC+ colouring: the pass that styles whole lines with the
// tokenizer's classes, the start state of a piece, the parenthesis
// highlight, and the text helpers between the component's UTF-8 document
// and the control's UTF-16 strings.
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELParentheses.h"
#include "core/helpers/StringBase.h"

namespace {

// The style mask of a styling request; the component ignores it.
constexpr int kStyleMask = 31;
constexpr int kDebugMarkerBit = 1 << kMarkerDebug;

CString FromUtf8(const char* p, size_t cb) { return CString(zel::FromUtf8(p, cb).c_str()); }

}  // namespace

// --- Text helpers ---

WCHAR CZELEditorCtrl::GetCharAt(int nPos) {
  const auto byteAt = [this](int n) {
    return static_cast<unsigned>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(n)) & 0xFF);
  };
  const unsigned b0 = byteAt(nPos);
  if (b0 < 0x80) return static_cast<WCHAR>(b0);
  if (b0 < 0xE0) return static_cast<WCHAR>(((b0 & 0x1F) << 6) + (byteAt(nPos + 1) & 0x7F));
  // A character beyond U+FFFF has no single code unit: its lead byte's bits
  // cut to 16 would name a character the text does not hold.
  if (b0 >= 0xF0) return 0xFFFD;
  return static_cast<WCHAR>((b0 << 12) + ((byteAt(nPos + 1) & 0x7F) << 6) +
                            (byteAt(nPos + 2) & 0x7F));
}

CString CZELEditorCtrl::GetLineText(int nLine) {
  const sptr_t cb = SendEditor(SCI_LINELENGTH, static_cast<uptr_t>(nLine));
  if (cb <= 0) return CString();
  std::string bytes(static_cast<size_t>(cb) + 1, '\0');
  SendEditor(SCI_GETLINE, static_cast<uptr_t>(nLine), reinterpret_cast<sptr_t>(bytes.data()));
  return FromUtf8(bytes.c_str(), std::char_traits<char>::length(bytes.c_str()));
}

CString CZELEditorCtrl::GetTextRange(int nStart, int nEnd) {
  if (nEnd <= nStart || !HasComponent()) return CString();
  std::string bytes(static_cast<size_t>(nEnd - nStart) + 1, '\0');
  Sci_TextRange range;
  range.chrg.cpMin = nStart;
  range.chrg.cpMax = nEnd;
  range.lpstrText = bytes.data();
  const sptr_t cb = SendEditor(SCI_GETTEXTRANGE, 0, reinterpret_cast<sptr_t>(&range));
  return FromUtf8(bytes.data(), static_cast<size_t>(cb > 0 ? cb : 0));
}

void CZELEditorCtrl::ReplaceRange(int nStart, int nEnd, int nLength, LPCWSTR lpszText) {
  if (lpszText == nullptr) lpszText = L"";
  const size_t cch =
      nLength < 0 ? std::char_traits<wchar_t>::length(lpszText) : static_cast<size_t>(nLength);
  const std::string utf8 = zel::ToUtf8(lpszText, cch);
  SendEditor(SCI_SETTARGETSTART, static_cast<uptr_t>(nStart));
  SendEditor(SCI_SETTARGETEND, static_cast<uptr_t>(nEnd));
  SendEditor(SCI_REPLACETARGET, utf8.size(), reinterpret_cast<sptr_t>(utf8.c_str()));
}

void CZELEditorCtrl::DeleteRange(int nStart, int nEnd) {
  if (nStart < nEnd) ReplaceRange(nStart, nEnd, 0, L"");
}

int CZELEditorCtrl::GetTextWidth(int nStyle, LPCWSTR lpszText) {
  const std::string text =
      zel::ToUtf8(lpszText != nullptr ? lpszText : L"",
                  lpszText != nullptr ? std::char_traits<wchar_t>::length(lpszText) : 0);
  return static_cast<int>(SendEditor(SCI_TEXTWIDTH, static_cast<uptr_t>(nStyle),
                                     reinterpret_cast<sptr_t>(text.c_str())));
}

// --- The colouring pass ---

int CZELEditorCtrl::LastNonBlankBefore(int nPos) {
  int p = nPos - 1;
  while (p >= 0) {
    const int ch = static_cast<int>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(p)) & 0xFF);
    if (ch != '\r' && ch != '\n' && ch != ' ' && ch != '\t') break;
    --p;
  }
  return p;
}

void CZELEditorCtrl::GetStartState(int nLine, int nPos, int* pState, WCHAR* pQuote) {
  *pState = kParseNormal;
  *pQuote = 0;
  if (nPos < 0) return;
  const int nStyle = static_cast<int>(SendEditor(SCI_GETSTYLEAT, static_cast<uptr_t>(nPos)));
  const WCHAR c = GetCharAt(nPos);
  if (nStyle == kTokenCommentBlock) {
    // A "*/" just before the range closed the comment.
    if (!(c == L'/' && nPos > 0 && GetCharAt(nPos - 1) == L'*')) *pState = kParseBlockComment;
    return;
  }
  if (c != L'|') return;
  if (nStyle == kTokenCommentStar) {
    *pState = kParseStarComment;
    return;
  }
  if (nStyle != kTokenString) return;
  *pState = kParseString;
  // The line where the continued string began: up while lines end in "|".
  int nFound = -1;
  for (int l = nLine - 1; l >= 0; --l) {
    int p = static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(l))) - 1;
    const int nLineStart =
        static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(l)));
    while (p >= nLineStart) {
      const WCHAR ch = GetCharAt(p);
      if (ch != L'\r' && ch != L'\n' && ch != L' ' && ch != L'\t') break;
      --p;
    }
    if (p < nLineStart) break;
    nFound = p;
    if (GetCharAt(p) != L'|') break;
  }
  if (nFound < 0) return;
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  for (int p = nFound; p < nLength; ++p) {
    const WCHAR ch = GetCharAt(p);
    if (ch == L'\'' || ch == L'"') {
      *pQuote = ch;
      return;
    }
  }
}

void CZELEditorCtrl::ColorizeRange(int nStart, int nEnd) {
  if (nEnd <= nStart || !HasComponent()) return;
  SendEditor(SCI_STARTSTYLING, static_cast<uptr_t>(nStart), kStyleMask);
  if (!m_bColorize || m_bRecordMode) {
    SendEditor(SCI_SETSTYLING, static_cast<uptr_t>(nEnd - nStart), 0);
    return;
  }
  const int nFirstLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nStart)));
  const int nLastLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nEnd)));
  const int nLevel =
      static_cast<int>(SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(nFirstLine)) & 0x0FFF);
  const CString strText = GetTextRange(nStart, nEnd);
  m_precompilerTokens.RemoveLabels(nFirstLine, nLastLine - nFirstLine);

  const int p = LastNonBlankBefore(nStart);
  int nState = kParseNormal;
  WCHAR chQuote = 0;
  GetStartState(nFirstLine, p, &nState, &chQuote);

  CZELEditorParser parser(strText, nFirstLine, nState, chQuote);
  std::string styles;
  styles.reserve(static_cast<size_t>(nEnd - nStart));
  int nPreviousLine = nFirstLine;
  BOOL bDebugKept = FALSE;
  BOOL bMarkersChanged = FALSE;
  auto dropDebugMarker = [&](int nLine) {
    if (SendEditor(SCI_MARKERGET, static_cast<uptr_t>(nLine)) & kDebugMarkerBit) {
      SendEditor(SCI_MARKERDELETE, static_cast<uptr_t>(nLine), kMarkerDebug);
      bMarkersChanged = TRUE;
    }
  };
  while (parser.Next() > 0) {
    const int nLine = parser.GetLine();
    const int nClass = parser.GetClass();
    if (parser.HasPrecompilerMark() && m_precompilerTokens.GetLabel(nLine).IsEmpty())
      m_precompilerTokens.SetLabel(nLine, parser.GetToken());
    // Code has no folds: every line takes the first line's level.
    if (nLine > nPreviousLine) SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(nLine), nLevel);
    if (nClass == kTokenDebug && AddDebugMarker(nLine)) bMarkersChanged = TRUE;
    if (nLine != nPreviousLine && !bDebugKept) dropDebugMarker(nPreviousLine);
    bDebugKept = parser.IsDebugSeen();
    nPreviousLine = nLine;
    styles.append(static_cast<size_t>(parser.GetTokenBytes()), static_cast<char>(nClass));
  }
  // The styles of the range in one message.
  SendEditor(SCI_SETSTYLINGEX, styles.size(), reinterpret_cast<sptr_t>(styles.data()));
  if (!bDebugKept) dropDebugMarker(nPreviousLine);
  if (bMarkersChanged) {
    CRect rc;
    GetClientRect(&rc);
    rc.right = rc.left + static_cast<int>(SendEditor(SCI_GETMARGINWIDTHN, 1));
    InvalidateRect(&rc, TRUE);
  }
  m_bUsesPrecompiler = m_precompilerTokens.IsEmpty() ? 0 : 1;
}

BOOL CZELEditorCtrl::AddDebugMarker(int nLine) {
  // One mark a line: the component would stack them, and one removal must clear it.
  if (SendEditor(SCI_MARKERGET, static_cast<uptr_t>(nLine)) & kDebugMarkerBit) return FALSE;
  SendEditor(SCI_MARKERADD, static_cast<uptr_t>(nLine), kMarkerDebug);
  return TRUE;
}

void CZELEditorCtrl::OnStyleNeeded(int nPosition) {
  const int nFirstLine = static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETENDSTYLED))));
  const int nLastLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPosition)));
  const int nStart =
      static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nFirstLine)));
  const int nEnd =
      static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLastLine)));
  ColorizeRange(nStart, nEnd);
  if (nLastLine <= nFirstLine) return;
  CRect rc;
  GetClientRect(&rc);
  for (int nMargin = 0; nMargin < 3; ++nMargin)
    rc.left += static_cast<int>(SendEditor(SCI_GETMARGINWIDTHN, static_cast<uptr_t>(nMargin)));
  rc.top = static_cast<int>(SendEditor(SCI_POINTYFROMPOSITION, 0, nStart));
  int nHeight = 0;
  for (int l = nFirstLine; l <= nLastLine; ++l)
    nHeight += static_cast<int>(SendEditor(SCI_TEXTHEIGHT, static_cast<uptr_t>(l)));
  rc.bottom = rc.top + nHeight;
  InvalidateRect(&rc, TRUE);
}

// --- Parenthesis highlight ---

int CZELEditorCtrl::HighlightParentheses(WCHAR* pchOpening) {
  const int nAnchor = static_cast<int>(SendEditor(SCI_GETANCHOR));
  const int nLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nAnchor)));
  const int nLineStart =
      static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nLine)));
  const int nLineEnd =
      static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine)));
  const auto isOperatorAt = [this](int p, char ch) {
    return (SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(p)) & 0xFF) ==
               static_cast<unsigned char>(ch) &&
           SendEditor(SCI_GETSTYLEAT, static_cast<uptr_t>(p)) == kTokenOperator;
  };
  const ZELParenthesisPair pair = FindParenthesisPair(nAnchor, nLineStart, nLineEnd, isOperatorAt);
  const int nOpen = pair.nOpen, nClose = pair.nClose;
  if (nOpen >= 0 && pchOpening != nullptr) *pchOpening = L'(';
  if (nOpen >= 0 && nClose >= 0) {
    SendEditor(SCI_BRACEHIGHLIGHT, static_cast<uptr_t>(nOpen), nClose);
  } else if (nOpen < 0 && nClose < 0) {
    SendEditor(SCI_BRACEHIGHLIGHT, static_cast<uptr_t>(-1), -1);
    SendEditor(SCI_BRACEBADLIGHT, static_cast<uptr_t>(-1));
  } else {
    SendEditor(SCI_BRACEBADLIGHT, static_cast<uptr_t>(nOpen >= 0 ? nOpen : nClose));
  }
  return nOpen;
}

// --- The whole text ---

BSTR CZELEditorCtrl::GetText() {
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  return GetTextRange(0, nLength).AllocSysString();
}

void CZELEditorCtrl::SetText(LPCTSTR lpszNewValue) {
  if (!HasComponent()) return;
  // One step to undo; the text type, layout and undo history stay.
  BeginUndoGroup();
  ReplaceRange(0, static_cast<int>(SendEditor(SCI_GETLENGTH)), -1, lpszNewValue);
  EndUndoGroup();
  AnalyseLines(0, -1);
  SetModifiedFlag();
}
