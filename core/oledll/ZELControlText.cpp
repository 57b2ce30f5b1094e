#include "core/oledll/ZELControlText.h"

#include "core/oledll/ZELDelimiters.h"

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
  const WCHAR chDelim = text.Find(g_chFM) >= 0 ? g_chFM : L' ';
  CString first = text, second;
  const int nAt = text.Find(chDelim);
  if (nAt >= 0) {
    first = text.Left(nAt);
    second = text.Mid(nAt + 1);
  }
  first.Trim();
  second.Trim();
  if (!first.IsEmpty()) nVert = VertAlignValue(first, nVertFallback);
  if (!second.IsEmpty()) nHorz = HorzAlignValue(second, nHorzFallback);
}

CString JoinAlignment(int nVert, int nHorz) {
  CString s = VertAlignName(nVert);
  s += g_chFM;
  s += HorzAlignName(nHorz);
  return s;
}

}  // namespace zel::controltext
