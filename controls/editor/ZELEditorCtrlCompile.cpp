// The Editor's members around a compile: the precompiler pragma, the
// compiler's warnings about variables not assigned a value, the variables
// never used and the declared inserts. Each decides by the token classes
// the colouring pass laid down.
#include <cwchar>
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorParser.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr char kPragmaLine[] = "#pragma precomp ZEL_PreCompiler\r\n";
constexpr int kUnassignedMask = 1 << kMarkerUnassigned;

bool IsBlankOrTab(WCHAR ch) { return ch == L' ' || ch == L'\t'; }
bool IsWordBreak(int ch) { return ch == '\r' || ch == '\n' || ch == ' ' || ch == '\t'; }

// The parts of a text between the separators.
std::vector<CString> SplitAt(const CString& strText, WCHAR chSeparator) {
  std::vector<CString> parts;
  int nStart = 0;
  for (;;) {
    const int nAt = strText.Find(chSeparator, nStart);
    parts.push_back(nAt < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nAt - nStart));
    if (nAt < 0) break;
    nStart = nAt + 1;
  }
  return parts;
}

bool EqualsAnyNoCase(const CString& strWord, std::initializer_list<LPCWSTR> words) {
  for (LPCWSTR w : words)
    if (strWord.CompareNoCase(w) == 0) return true;
  return false;
}

CString DecimalText(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

}  // namespace

// --- Helpers ---

void CZELEditorCtrl::ColourUnstyled() {
  const uptr_t nStyled = static_cast<uptr_t>(SendEditor(SCI_GETENDSTYLED));
  // Markup is styled by the component's own lexer, which the BASIC+ pass
  // would overwrite.
  if (m_bMarkup) {
    SendEditor(SCI_COLOURISE, nStyled, -1);
    return;
  }
  // The pass styles whole lines.
  const int nStart = static_cast<int>(SendEditor(
      SCI_POSITIONFROMLINE, static_cast<uptr_t>(SendEditor(SCI_LINEFROMPOSITION, nStyled))));
  ColorizeRange(nStart, static_cast<int>(SendEditor(SCI_GETLENGTH)));
}

int CZELEditorCtrl::StyleAt(int nPos) {
  return static_cast<int>(SendEditor(SCI_GETSTYLEAT, static_cast<uptr_t>(nPos)) & 0xFF);
}

int CZELEditorCtrl::FindWord(const CString& strText, int nFrom, int* pEnd) {
  const std::string text =
      zel::ToUtf8(strText.GetString(), static_cast<size_t>(strText.GetLength()));
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  if (text.empty() || nFrom >= nLength) return -1;
  // To the document's end: a name that ends the text is found too.
  Sci_TextToFind find = {};
  find.chrg.cpMin = nFrom;
  find.chrg.cpMax = nLength;
  find.lpstrText = text.c_str();
  const sptr_t nPos = SendEditor(SCI_FINDTEXT, SCFIND_WHOLEWORD, reinterpret_cast<sptr_t>(&find));
  if (nPos < 0) return -1;
  *pEnd = static_cast<int>(find.chrgText.cpMax);
  return static_cast<int>(nPos);
}

WCHAR CZELEditorCtrl::GetPrevNonBlankChar(int nPos) {
  for (int p = nPos - 1; p >= 0; --p) {
    const int b = static_cast<int>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(p)) & 0xFF);
    if (b == ' ' || b == '\t') continue;
    // A continuation byte: decode from the character's first byte.
    int nFirst = p;
    while (nFirst > 0 && (SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(nFirst)) & 0xC0) == 0x80 &&
           p - nFirst < 3)
      --nFirst;
    return GetCharAt(nFirst);
  }
  return 0;
}

CString CZELEditorCtrl::GetPrevWordOfStyle(int* pPos, int nStyle) {
  int p = *pPos - 1;
  while (p >= 0 && StyleAt(p) != nStyle) --p;
  if (p < 0) {
    *pPos = -1;
    return CString();
  }
  const int nEnd = p + 1;
  while (p > 0 && StyleAt(p - 1) == nStyle) --p;
  *pPos = p == 0 ? -1 : p;
  return GetTextRange(p, nEnd);
}

CString CZELEditorCtrl::GetNextWord(int nPos) {
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  if (nPos < 0) nPos = 0;
  const auto byteAt = [this](int p) {
    return static_cast<int>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(p)) & 0xFF);
  };
  int p = nPos;
  // A word starts after a line end, blank or tab, or at the document start.
  while (p < nLength && (IsWordBreak(byteAt(p)) || (p > 0 && !IsWordBreak(byteAt(p - 1))))) ++p;
  if (p >= nLength) return CString();
  int nEnd = p;
  while (nEnd < nLength && !IsWordBreak(byteAt(nEnd))) ++nEnd;
  return GetTextRange(p, nEnd);
}

BOOL CZELEditorCtrl::IsInsideOpenParen(int nPos) {
  if (nPos < 2 || nPos > static_cast<int>(SendEditor(SCI_GETLENGTH))) return FALSE;
  int nCount = 0;
  int nAngles = 0;
  for (int p = nPos - 1; p > 0; --p) {
    const int ch = static_cast<int>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(p)) & 0xFF);
    if (ch == '\r' || ch == '\n' || StyleAt(p) == kTokenFunction) break;
    if (ch == '<' || ch == '[')
      ++nAngles;
    else if (ch == '>' || ch == ']')
      --nAngles;
    else if (nAngles <= 0 && ch == '(')
      ++nCount;
    else if (nAngles <= 0 && ch == ')')
      --nCount;
  }
  return nCount > 0;
}

// --- The pragma ---

void CZELEditorCtrl::AboutToCompile() {
  if (!HasComponent()) return;
  ColourUnstyled();
  if (m_bUsesPrecompiler) EnsurePrecompilerPragma();
}

void CZELEditorCtrl::EnsurePrecompilerPragma() {
  if (!HasComponent()) return;
  ColourUnstyled();
  int nEnd = 0;
  for (int nPos = FindWord(L"ZEL_PreCompiler", 0, &nEnd); nPos >= 0;
       nPos = FindWord(L"ZEL_PreCompiler", nEnd, &nEnd)) {
    if (StyleAt(nPos) != kTokenDefault) continue;
    int nAt = nPos;
    if (GetPrevWordOfStyle(&nAt, kTokenDirective).CompareNoCase(L"PRECOMP") == 0) return;
  }
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  for (int l = 1; l < nLines; ++l) {
    const int nStart = static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(l)));
    const int nStyle = StyleAt(nStart);
    if (nStyle == kTokenCommentStar || nStyle == kTokenCommentBlock ||
        nStyle == kTokenCommentBang || nStyle == kTokenCommentSlash || nStyle == 17)
      continue;
    SendEditor(SCI_INSERTTEXT, static_cast<uptr_t>(nStart), reinterpret_cast<sptr_t>(kPragmaLine));
    return;
  }
}

// --- Variables not assigned a value ---

BSTR CZELEditorCtrl::GetVNAVS() { return MarkedLines(kMarkerUnassigned).AllocSysString(); }

void CZELEditorCtrl::SetVNAVS(LPCTSTR lpszNewValue) {
  if (!HasComponent()) return;
  SendEditor(SCI_MARKERDELETEALL, kMarkerUnassigned);
  const int nCount = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  for (const CString& strRecord : SplitAt(lpszNewValue != nullptr ? lpszNewValue : L"", g_chFM)) {
    const std::vector<CString> values = SplitAt(strRecord, g_chVM);
    if (values.size() < 2) continue;
    const int nLine = static_cast<int>(std::wcstol(values[1].GetString(), nullptr, 10)) - 1;
    if (nLine < 0 || nLine >= nCount) continue;
    if ((SendEditor(SCI_MARKERGET, static_cast<uptr_t>(nLine)) & kUnassignedMask) == 0)
      SendEditor(SCI_MARKERADD, static_cast<uptr_t>(nLine), kMarkerUnassigned);
  }
}

BSTR CZELEditorCtrl::ProcessVNAVs(LPCTSTR lpszVNAVs, long nNoFunctions) {
  CString strResult;
  if (!HasComponent()) return strResult.AllocSysString();
  ColourUnstyled();
  const auto lineOf = [this](int nPos) {
    return static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
  };
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  for (CString strRecord : SplitAt(lpszVNAVs != nullptr ? lpszVNAVs : L"", g_chFM)) {
    strRecord.Trim(L' ');
    if (strRecord.IsEmpty()) continue;
    const std::vector<CString> values = SplitAt(strRecord, g_chVM);
    const CString& strName = values[0];
    int nReportLine = 0;
    if (values.size() > 1 && !values[1].IsEmpty())
      nReportLine =
          static_cast<int>(std::wcstol(SplitAt(values[1], g_chSVM)[0].GetString(), nullptr, 10)) -
          1;
    BOOL bDecided = FALSE;
    BOOL bAfterKeyword = FALSE;
    int nCount = 0;
    int nEnd = 0;
    for (int p = FindWord(strName, 0, &nEnd); p >= 0 && !bDecided;
         p = FindWord(strName, nEnd, &nEnd)) {
      const int s = StyleAt(p);
      if (s == kTokenDefault || s == kTokenIdentifierDollar || s == kTokenIdentifierAt ||
          s == kTokenIdentifierPercent) {
        bAfterKeyword = FALSE;
        if (nReportLine == 0) nReportLine = lineOf(p);
        int nAt = p;
        const CString strKeyword = GetPrevWordOfStyle(&nAt, kTokenKeyword);
        const CString strNext = GetNextWord(nEnd + 1);
        if (EqualsAnyNoCase(strKeyword, {L"TO", L"EACH", L"NEXT", L"SETTING"})) break;
        if (strKeyword.CompareNoCase(L"RETURN") == 0 &&
            (EqualsAnyNoCase(strNext, {L"OR", L"ELSE"}) || nCount > 0))
          break;
        if (nNoFunctions != 0 && IsInsideOpenParen(p)) {
          const WCHAR chBefore = GetPrevNonBlankChar(p);
          int q = nEnd;
          while (q < nLength && IsBlankOrTab(GetCharAt(q))) ++q;
          const WCHAR chAfter = q < nLength ? GetCharAt(q) : 0;
          if ((chBefore == L'(' || chBefore == L',') && (chAfter == L')' || chAfter == L',')) {
            ++nCount;
            continue;
          }
        }
        bDecided = TRUE;
      } else if (s == kTokenKeyword) {
        ++nCount;
        bAfterKeyword = TRUE;
      } else if (bAfterKeyword) {
        ++nCount;
        bAfterKeyword = FALSE;
        nReportLine = lineOf(p);
      } else if (s == kTokenFunction) {
        ++nCount;
      }
    }
    if (!bDecided) continue;
    if (!strResult.IsEmpty()) strResult += g_chFM;
    strResult += strName;
    strResult += g_chVM;
    strResult += DecimalText(nReportLine + 1);
  }
  return strResult.AllocSysString();
}

BSTR CZELEditorCtrl::StripUsedVariables(LPCTSTR lpszVars) {
  CString strResult;
  if (!HasComponent()) return strResult.AllocSysString();
  ColourUnstyled();
  BOOL bFirst = TRUE;
  for (const CString& strName : SplitAt(lpszVars != nullptr ? lpszVars : L"", g_chVM)) {
    BOOL bUsed = FALSE;
    int nEnd = 0;
    for (int p = FindWord(strName, 0, &nEnd); p >= 0 && !bUsed; p = FindWord(strName, nEnd, &nEnd))
      bUsed = StyleAt(p) == kTokenDefault;
    if (bUsed) continue;
    if (!bFirst) strResult += g_chVM;
    strResult += strName;
    bFirst = FALSE;
  }
  return strResult.AllocSysString();
}

BSTR CZELEditorCtrl::GetDeclaredInserts() {
  CString strResult;
  if (!HasComponent()) return strResult.AllocSysString();
  ColourUnstyled();
  int nEnd = 0;
  for (int p = FindWord(L"$insert", 0, &nEnd); p >= 0; p = FindWord(L"$insert", nEnd, &nEnd)) {
    if (StyleAt(p) != kTokenKeyword) continue;
    const CString strName = GetNextWord(nEnd + 1);
    if (strName.IsEmpty()) continue;
    if (!strResult.IsEmpty()) strResult += g_chFM;
    strResult += strName;
  }
  return strResult.AllocSysString();
}
