/*
 * Reads and changes single font attributes by way of a LOGFONT: getters fetch it and pick one
 * field, setters pass a small change to ChangeFont, which rebuilds the font.
 */
#include "server/ZELFontProperties.h"

#include "core/graphics/ZELFont.h"

namespace zel {

namespace {

bool ReadLogFont(CFont& f, LOGFONT& lf) {
  return f.GetSafeHandle() != nullptr && f.GetLogFont(&lf) != 0;
}

template <class Change>
void ChangeFont(CFont& f, Change change) {
  LOGFONT lf;
  if (!ReadLogFont(f, lf)) return;
  change(lf);
  // The old font must go before the CFont can take a new handle. The LOGFONT was read beforehand,
  // so the other attributes carry over.
  f.DeleteObject();
  f.CreateFontIndirect(&lf);
}

}  // namespace

LOGFONT DefaultControlLogFont() {
  // Zeroed first, so a failed system query still leaves defined fields.
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  return lf;
}

long FontBold(CFont& f) {
  LOGFONT lf;
  return ReadLogFont(f, lf) && lf.lfWeight >= FW_BOLD ? 1 : 0;
}
long FontItalic(CFont& f) {
  LOGFONT lf;
  return ReadLogFont(f, lf) && lf.lfItalic ? 1 : 0;
}
long FontUnderlined(CFont& f) {
  LOGFONT lf;
  return ReadLogFont(f, lf) && lf.lfUnderline ? 1 : 0;
}
long FontSize(CFont& f) {
  LOGFONT lf;
  // Character heights are negative, hence the minus sign: -11 * 72 / 96 is -8.25, MulDiv rounds it
  // to -8, and the result is 8 points.
  return ReadLogFont(f, lf) ? -::MulDiv(lf.lfHeight, 72, 96) : 0;
}
CString FontName(CFont& f) {
  LOGFONT lf;
  return ReadLogFont(f, lf) ? CString(lf.lfFaceName) : CString();
}

void SetFontBold(CFont& f, long n) {
  ChangeFont(f, [n](LOGFONT& lf) { lf.lfWeight = n ? FW_BOLD : FW_NORMAL; });
}
void SetFontItalic(CFont& f, long n) {
  ChangeFont(f, [n](LOGFONT& lf) { lf.lfItalic = n != 0; });
}
void SetFontUnderlined(CFont& f, long n) {
  ChangeFont(f, [n](LOGFONT& lf) { lf.lfUnderline = n != 0; });
}
void SetFontSize(CFont& f, long n) {
  ChangeFont(f, [n](LOGFONT& lf) { lf.lfHeight = CZELFont::PointsToHeight(n); });
}
void SetFontName(CFont& f, LPCTSTR lpszName) {
  const CString name = lpszName;
  if (name.IsEmpty()) return;
  ChangeFont(f, [&name](LOGFONT& lf) {
    ::lstrcpynW(lf.lfFaceName, name, LF_FACESIZE);  // at most 31 characters and the end
  });
}

}  // namespace zel
