#include "server/ZELControlText.h"

#include "core/helpers/ZELDelimiters.h"

namespace zel::controltext {

// Each value is its row, so a fallback row is a fallback value.
const ZEL_ENUM_ENTRY kHorzAlignNames[3] = {
    {0, L"Left", L"L"}, {1, L"Center", L"C"}, {2, L"Right", L"R"}};
const ZEL_ENUM_ENTRY kVertAlignNames[3] = {
    {0, L"Top", L"T"}, {1, L"Center", L"C"}, {2, L"Bottom", L"B"}};

int HorzAlignValue(const CString& text, int nFallback) {
  return EnumNameToValue(text, kHorzAlignNames, 3, nFallback);
}
int VertAlignValue(const CString& text, int nFallback) {
  return EnumNameToValue(text, kVertAlignNames, 3, nFallback);
}
CString HorzAlignName(int nValue) { return EnumValueToName(nValue, kHorzAlignNames, 3, 1); }
CString VertAlignName(int nValue) { return EnumValueToName(nValue, kVertAlignNames, 3, 1); }

void SplitAlignment(const CString& text, int& nVert, int& nHorz, int nVertFallback,
                    int nHorzFallback) {
  // "vertical<FM>horizontal", or the same with blanks when the text has no
  // FM. Only the first two parts count: a third part is not the horizontal
  // name.
  CString parts[2];
  if (text.Find(g_chFM) >= 0) {
    int nPos = 0;
    for (CString& part : parts) {
      if (nPos > text.GetLength()) break;
      const int nEnd = text.Find(g_chFM, nPos);
      part = nEnd < 0 ? text.Mid(nPos) : text.Mid(nPos, nEnd - nPos);
      nPos = nEnd < 0 ? text.GetLength() + 1 : nEnd + 1;
    }
  } else {
    // Words: a run of blanks is one delimiter, else a doubled or leading
    // blank would shift the names into the wrong parts.
    int nPos = 0;
    for (CString& part : parts)
      if (nPos >= 0) part = text.Tokenize(L" ", nPos);
  }
  parts[0].Trim();
  parts[1].Trim();
  if (!parts[0].IsEmpty()) nVert = VertAlignValue(parts[0], nVertFallback);
  if (!parts[1].IsEmpty()) nHorz = HorzAlignValue(parts[1], nHorzFallback);
}

CString JoinAlignment(int nVert, int nHorz) {
  CString s = VertAlignName(nVert);
  s += g_chFM;
  s += HorzAlignName(nHorz);
  return s;
}

}  // namespace zel::controltext
