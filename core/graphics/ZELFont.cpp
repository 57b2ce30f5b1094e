/*
 * Edits fonts by rebuilding them, since a GDI font cannot be changed in place. The changing
 * methods share one path: ReadLogFont copies the current LOGFONT, the method alters its fields,
 * and Recreate replaces the handle. When ReadLogFont fails, a method returns before touching the
 * font, so a font without a handle is left as it is. The text form is written by WriteString and
 * parsed by FromString, which must agree on the order of the twelve fields.
 */
#include "core/graphics/ZELFont.h"

#include <cwchar>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

// Integers in texts follow _wtoi's rules: leading blanks, a sign, the
// digits; 0 without any.
BYTE ReadByte(const CString& text) { return static_cast<BYTE>(ArgToInt(text) & 0xFF); }

}  // namespace

// A null handle leaves the object empty; the setters then do nothing and GetPointSize gives 0.
CZELFont::CZELFont(HFONT hFont) {
  if (hFont) Attach(hFont);
}

// The contents of lf count only when this returns true.
bool CZELFont::ReadLogFont(const CFont* pFont, LOGFONT& lf) {
  if (!pFont || !pFont->m_hObject) return false;
  ZeroMemory(&lf, sizeof(lf));
  return pFont->GetObject(sizeof(lf), &lf) != 0;
}

// The old handle must go first because the CFont object holds one handle at a time. An HFONT that
// a caller kept from before is invalid afterwards.
void CZELFont::Recreate(CFont* pFont, const LOGFONT& lf) {
  pFont->DeleteObject();
  pFont->CreateFontIndirect(&lf);
}

// With ';' as delimiter, "Arial;12;700" sets face, height -16 and weight 700, and fields 3 to 11
// keep their values. A null text counts as empty, so the font is rebuilt with unchanged values.
void CZELFont::FromString(CFont* pFont, LPCWSTR lpszSpec, WCHAR chDelim) {
  LOGFONT lf;
  if (!ReadLogFont(pFont, lf)) return;
  CStringArgs args(lpszSpec ? lpszSpec : L"", chDelim);
  // Only empty text is skipped. "0", or text without digits, is applied as 0.
  const auto field = [&](int i, auto apply) {
    const CString text = args.GetAt(i);
    if (!text.IsEmpty()) apply(text);
  };
  field(0, [&](const CString& t) {
    // Room for the terminator: at most 31 characters.
    const int n = t.GetLength() < LF_FACESIZE - 1 ? t.GetLength() : LF_FACESIZE - 1;
    wmemcpy(lf.lfFaceName, t.GetString(), n);
    lf.lfFaceName[n] = 0;
  });
  // 12 points become -16. A negative value passes unchanged, so the -16 that WriteString puts out
  // reads back as -16.
  field(1, [&](const CString& t) { lf.lfHeight = PointsToHeight(ArgToInt(t)); });
  field(2, [&](const CString& t) { lf.lfWeight = ArgToInt(t); });
  field(3, [&](const CString& t) { lf.lfItalic = ReadByte(t); });
  field(4, [&](const CString& t) { lf.lfUnderline = ReadByte(t); });
  field(5, [&](const CString& t) { lf.lfWidth = ArgToInt(t); });
  field(6, [&](const CString& t) { lf.lfCharSet = ReadByte(t); });
  field(7, [&](const CString& t) { lf.lfPitchAndFamily = ReadByte(t); });
  field(8, [&](const CString& t) { lf.lfStrikeOut = ReadByte(t); });
  field(9, [&](const CString& t) { lf.lfOutPrecision = ReadByte(t); });
  field(10, [&](const CString& t) { lf.lfClipPrecision = ReadByte(t); });
  field(11, [&](const CString& t) { lf.lfQuality = ReadByte(t); });
  Recreate(pFont, lf);
}

// Writes the raw lfHeight, not points. Nothing at all is written, not even delimiters, when the
// font has no handle.
void CZELFont::WriteString(CZELBuffer& writer, CFont* pFont, WCHAR chDelim) {
  LOGFONT lf;
  if (!ReadLogFont(pFont, lf)) return;
  // Guarantees a terminator before the array is read as a string.
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  writer.WriteString(lf.lfFaceName, FALSE);
  writer.WriteWChar(chDelim);
  writer.WriteLong(lf.lfHeight);
  writer.WriteWChar(chDelim);
  writer.WriteLong(lf.lfWeight);
  writer.WriteWChar(chDelim);
  writer.WriteBool(lf.lfItalic != 0);
  writer.WriteWChar(chDelim);
  writer.WriteBool(lf.lfUnderline != 0);
  writer.WriteWChar(chDelim);
  writer.WriteLong(lf.lfWidth);
  writer.WriteWChar(chDelim);
  writer.WriteByte(lf.lfCharSet);
  writer.WriteWChar(chDelim);
  writer.WriteByte(lf.lfPitchAndFamily);
  writer.WriteWChar(chDelim);
  writer.WriteBool(lf.lfStrikeOut != 0);
  writer.WriteWChar(chDelim);
  writer.WriteByte(lf.lfOutPrecision);
  writer.WriteWChar(chDelim);
  writer.WriteByte(lf.lfClipPrecision);
  writer.WriteWChar(chDelim);
  writer.WriteByte(lf.lfQuality);
}

void CZELFont::WriteString(CZELBuffer* pWriter, CFont* pFont, WCHAR chDelim) {
  if (pWriter) WriteString(*pWriter, pFont, chDelim);
}

CString CZELFont::GetString(CFont* pFont, WCHAR chDelim) {
  CZELStringBuffer writer(4096);
  WriteString(writer, pFont, chDelim);
  return writer.GetString();
}

// The LOGFONT is copied out before the handle is deleted, so copying a font onto itself works.
void CZELFont::CopyFrom(CFont& other) {
  LOGFONT lf;
  if (!ReadLogFont(&other, lf)) return;
  Recreate(this, lf);
}

// A font that cannot be read equals nothing, not even itself.
BOOL CZELFont::IsEqual(CFont* pFont1, CFont* pFont2) {
  LOGFONT a, b;
  if (!ReadLogFont(pFont1, a) || !ReadLogFont(pFont2, b)) return FALSE;
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

void CZELFont::SetPointSize(int nSize) {
  LOGFONT lf;
  if (!ReadLogFont(this, lf)) return;
  lf.lfHeight = PointsToHeight(nSize);
  Recreate(this, lf);
}

// FALSE sets FW_NORMAL; an earlier weight such as 600 is not restored.
void CZELFont::SetBold(BOOL bBold) {
  LOGFONT lf;
  if (!ReadLogFont(this, lf)) return;
  lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
  Recreate(this, lf);
}

void CZELFont::SetUnderline(BYTE bUnderline) {
  LOGFONT lf;
  if (!ReadLogFont(this, lf)) return;
  lf.lfUnderline = bUnderline;
  Recreate(this, lf);
}

CString CZELFont::GetFaceName() const {
  LOGFONT lf;
  if (!ReadLogFont(this, lf)) return CString();
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return CString(lf.lfFaceName);
}

// Undoes PointsToHeight, with MulDiv rounding to nearest: 10 points are stored as -13, and 13 * 72
// / 96 = 9.75 gives 10 again. A positive lfHeight gives a negative result.
int CZELFont::GetPointSize() const {
  LOGFONT lf;
  if (!ReadLogFont(this, lf)) return 0;
  return -::MulDiv(lf.lfHeight, 72, 96);
}
