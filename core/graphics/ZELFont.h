// CZELFont: a font with the font specification text that font properties
// carry: the twelve LOGFONT fields face name, height, weight, italic,
// underline, width, character set, pitch and family, strike-out, output
// precision, clipping precision and quality, separated by a delimiter
// character (the controls use @SVM). A positive height is a size in points,
// converted at a fixed 96 pixels per inch. Every change recreates the font.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELBuffer;

class CZELFont : public CFont {
 public:
  CZELFont() = default;
  // Takes ownership of the handle.
  explicit CZELFont(HFONT hFont);

  // Changes the font to the specification; empty or missing fields keep the
  // current value. Nothing for a null font or one without a handle.
  static void FromString(CFont* pFont, LPCWSTR lpszSpec, WCHAR chDelim);
  void FromString(LPCWSTR lpszSpec, WCHAR chDelim) { FromString(this, lpszSpec, chDelim); }
  // Appends the specification (no trailing delimiter).
  static void WriteString(CZELBuffer& writer, CFont* pFont, WCHAR chDelim);
  static void WriteString(CZELBuffer* pWriter, CFont* pFont, WCHAR chDelim);
  static CString GetString(CFont* pFont, WCHAR chDelim);
  CString ToString(WCHAR chDelim) { return GetString(this, chDelim); }

  // Recreates this font from the other's LOGFONT; unchanged when the other
  // has no handle.
  void CopyFrom(CFont& other);
  // Height, weight, italic, underline, strike-out and the face name (case
  // counts) are equal.
  static BOOL IsEqual(CFont* pFont1, CFont* pFont2);

  void SetPointSize(int nSize);
  void SetBold(BOOL bBold);
  void SetUnderline(BYTE bUnderline);
  CString GetFaceName() const;
  int GetPointSize() const;

  // Point size to logical height at 96 DPI (0 and negative values as given).
  // Sizes past the largest height are that height (MulDiv's overflow would
  // make them 1 pixel).
  static LONG PointsToHeight(int nSize) {
    constexpr int kLargest = 1610612735;  // INT_MAX * 72 / 96
    return nSize > 0 ? -::MulDiv(nSize < kLargest ? nSize : kLargest, 96, 72) : nSize;
  }

 private:
  static bool ReadLogFont(const CFont* pFont, LOGFONT& lf);
  static void Recreate(CFont* pFont, const LOGFONT& lf);
};
