#include "core/oledll/ZELControlText.h"

#include "core/graphics/ZELFont.h"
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

LOGFONT DefaultCaptionLogFont() {
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  return lf;
}

namespace {

bool ReadLogFont(CFont& font, LOGFONT& lf) {
  return font.GetSafeHandle() != nullptr && font.GetLogFont(&lf) != 0;
}

template <class Change>
void ChangeFont(CFont& font, Change change) {
  LOGFONT lf;
  if (!ReadLogFont(font, lf)) return;
  change(lf);
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

}  // namespace

long FontBold(CFont& font) {
  LOGFONT lf;
  return ReadLogFont(font, lf) && lf.lfWeight >= FW_BOLD ? 1 : 0;
}
long FontItalic(CFont& font) {
  LOGFONT lf;
  return ReadLogFont(font, lf) && lf.lfItalic ? 1 : 0;
}
long FontUnderlined(CFont& font) {
  LOGFONT lf;
  return ReadLogFont(font, lf) && lf.lfUnderline ? 1 : 0;
}
long FontSize(CFont& font) {
  LOGFONT lf;
  return ReadLogFont(font, lf) ? -::MulDiv(lf.lfHeight, 72, 96) : 0;
}
CString FontName(CFont& font) {
  LOGFONT lf;
  return ReadLogFont(font, lf) ? CString(lf.lfFaceName) : CString();
}
void SetFontBold(CFont& font, long nValue) {
  ChangeFont(font, [nValue](LOGFONT& lf) { lf.lfWeight = nValue ? FW_BOLD : FW_NORMAL; });
}
void SetFontItalic(CFont& font, long nValue) {
  ChangeFont(font, [nValue](LOGFONT& lf) { lf.lfItalic = nValue != 0; });
}
void SetFontUnderlined(CFont& font, long nValue) {
  ChangeFont(font, [nValue](LOGFONT& lf) { lf.lfUnderline = nValue != 0; });
}
void SetFontSize(CFont& font, long nValue) {
  ChangeFont(font, [nValue](LOGFONT& lf) { lf.lfHeight = CZELFont::PointsToHeight(nValue); });
}
void SetFontName(CFont& font, LPCWSTR lpszName) {
  const CString name = lpszName;
  if (name.IsEmpty()) return;
  ChangeFont(font, [&name](LOGFONT& lf) {
    ::lstrcpynW(lf.lfFaceName, name, LF_FACESIZE);  // at most 31 characters and the end
  });
}

}  // namespace zel::controltext
