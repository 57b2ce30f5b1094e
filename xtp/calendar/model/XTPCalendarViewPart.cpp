/*
 * Finds the colors and font of a view part through its chain of parents, measures and draws text
 * with them, and stores fonts and colors through a property exchange. The getters climb from the
 * part itself to the nearest one that has a value, and the text methods ask them on each call, so
 * a change in a parent shows at the next drawing. The exchange functions build on each other: a
 * gradient holds two colors, a color two values, and a font two LOGFONT records.
 */
#include "xtp/calendar/model/XTPCalendarViewPart.h"

#include <algorithm>

#include <string.h>

#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

// A part with a null parent is the root, where the climb for colors and fonts ends.
CXTPCalendarViewPart::CXTPCalendarViewPart(CXTPCalendarViewPart* pParentPart)
    : m_pParentPart(pParentPart), m_pPaintManager(nullptr) {}

CXTPCalendarViewPart::~CXTPCalendarViewPart() = default;

COLORREF CXTPCalendarViewPart::GetBackgroundColor() {
  for (CXTPCalendarViewPart* pPart = this; pPart; pPart = pPart->m_pParentPart) {
    const CXTPPaintManagerColor& clr = pPart->m_clrBackground;
    // Nearness comes before kind: a standard color set on this part hides a custom color of its
    // parent.
    if (clr.IsCustomValue() || clr.IsStandardValue()) return clr.GetColor();
  }
  // With nothing set up to the root the result is 0, which is black.
  return 0;
}

COLORREF CXTPCalendarViewPart::GetTextColor() {
  for (CXTPCalendarViewPart* pPart = this; pPart; pPart = pPart->m_pParentPart) {
    const CXTPPaintManagerColor& clr = pPart->m_clrTextColor;
    if (clr.IsCustomValue() || clr.IsStandardValue()) return clr.GetColor();
  }
  return 0;
}

CFont* CXTPCalendarViewPart::GetTextFont() {
  for (CXTPCalendarViewPart* pPart = this; pPart; pPart = pPart->m_pParentPart) {
    // The test is for a system handle, so a font object whose creation failed is passed over and
    // the search goes on.
    if (pPart->m_fntCustomText.GetSafeHandle()) return &pPart->m_fntCustomText;
    if (pPart->m_fntStandardText.GetSafeHandle()) return &pPart->m_fntStandardText;
  }
  // The result is never null, but this fallback has no handle, so callers that need a real font
  // must check for one.
  return &m_fntStandardText;
}

CSize CXTPCalendarViewPart::GetTextExtent(CDC* pDC, LPCTSTR pcszText) {
  if (!pDC || !pcszText) return CSize(0, 0);
  // The font has to be in the device context before measuring, or the extent would be that of
  // whatever font was selected earlier.
  CXTPFontDC fnt(pDC, GetTextFont());
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), pcszText, static_cast<int>(wcslen(pcszText)), &size);
  return CSize(size.cx, size.cy);
}

void CXTPCalendarViewPart::DrawText(CDC* pDC, const CString& strText, LPRECT prc, UINT nFormat) {
  // Without a usable device context or a rectangle nothing is drawn. DT_NOPREFIX below keeps an
  // "&" in the text as a plain character instead of underlining the next one.
  if (!pDC || !pDC->GetSafeHdc() || !prc) return;
  CXTPFontDC fnt(pDC, GetTextFont());
  pDC->SetTextColor(GetTextColor());
  ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), prc, nFormat | DT_NOPREFIX);
}

namespace {

// Aligned by uFitFlag while the text is narrower than the rectangle.
void DrawTextFit(CXTPCalendarViewPart* pPart, CDC* pDC, const CString& strText, LPRECT prc,
                 UINT uFitFlag) {
  if (!pDC || !pDC->GetSafeHdc() || !prc) return;
  CXTPFontDC fnt(pDC, pPart->GetTextFont());
  pDC->SetTextColor(pPart->GetTextColor());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &sz);
  UINT uFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
  // In a rectangle 100 wide, text of 40 gets the flag and is right-aligned or centered. Text of
  // 120 gets none and falls back to left alignment, so its beginning stays visible and its end is
  // cut. The absolute value lets a rectangle with swapped sides pass the same test.
  if (sz.cx < std::abs(prc->right - prc->left)) uFormat |= uFitFlag;
  ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), prc, uFormat);
}

}  // namespace

void CXTPCalendarViewPart::DrawTextFitRight(CDC* pDC, const CString& strText, LPRECT prc) {
  DrawTextFit(this, pDC, strText, prc, DT_RIGHT);
}

void CXTPCalendarViewPart::DrawTextFitCenter(CDC* pDC, const CString& strText, LPRECT prc) {
  DrawTextFit(this, pDC, strText, prc, DT_CENTER);
}

namespace {

void ReadLogFontOf(CFont* pFont, LOGFONT& lf) {
  ::ZeroMemory(&lf, sizeof(lf));
  // The record is all zeros for a missing font or a font without a handle, and is zeroed again
  // after a failed read so that no partial data remains.
  if (pFont && pFont->GetSafeHandle() &&
      ::GetObjectW(pFont->GetSafeHandle(), sizeof(lf), &lf) != sizeof(lf))
    ::ZeroMemory(&lf, sizeof(lf));
}

BOOL IsEmptyLogFont(const LOGFONT& lf) {
  // The other fields do not count: a record with only a weight is still empty.
  return lf.lfHeight == 0 && lf.lfWidth == 0 && lf.lfFaceName[0] == 0;
}

BOOL ExchangeByte(CXTPPropExchange* pPX, LPCTSTR pcszName, BYTE& rValue) {
  // A value left out of the store loads as 0, the same as in the zeroed record.
  const BYTE bDefault = 0;
  return pPX->ExchangeProp(pcszName, VT_UI1, &rValue, &bDefault);
}

BOOL ExchangeLong(CXTPPropExchange* pPX, LPCTSTR pcszName, LONG& rValue) {
  const LONG nDefault = 0;
  return pPX->ExchangeProp(pcszName, VT_I4, &rValue, &nDefault);
}

}  // namespace

BOOL CXTPCalendarViewPart::PX_LogFont(CXTPPropExchange* pPX, LPCTSTR pcszName, LOGFONT& rLogFont) {
  if (!pPX || !pcszName) return FALSE;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return FALSE;
  // Zeroing also clears the characters after the face name's end, which PX_Font needs because it
  // compares whole records byte by byte.
  if (px->IsLoading())
    ::ZeroMemory(&rLogFont, sizeof(rLogFont));
  else
    px->EmptySection();

  LONG nVersion = 1;
  const LONG nVersionDefault = 1;
  px->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  // The record is already zeroed here, so PX_Font takes a font of another version as an empty one.
  if (px->IsLoading() && nVersion != 1) return FALSE;

  ExchangeLong(px, L"Height", rLogFont.lfHeight);
  ExchangeLong(px, L"Width", rLogFont.lfWidth);
  ExchangeLong(px, L"Escapement", rLogFont.lfEscapement);
  ExchangeLong(px, L"Orientation", rLogFont.lfOrientation);
  ExchangeLong(px, L"Weight", rLogFont.lfWeight);
  ExchangeByte(px, L"Italic", rLogFont.lfItalic);
  ExchangeByte(px, L"Underline", rLogFont.lfUnderline);
  ExchangeByte(px, L"StrikeOut", rLogFont.lfStrikeOut);
  ExchangeByte(px, L"CharSet", rLogFont.lfCharSet);
  ExchangeByte(px, L"OutPrecision", rLogFont.lfOutPrecision);
  ExchangeByte(px, L"ClipPrecision", rLogFont.lfClipPrecision);
  ExchangeByte(px, L"Quality", rLogFont.lfQuality);
  ExchangeByte(px, L"PitchAndFamily", rLogFont.lfPitchAndFamily);

  CString strFaceName;
  if (px->IsStoring()) {
    // This writes to the caller's record: the terminator makes sure that the string built from the
    // face name stops inside the array.
    rLogFont.lfFaceName[LF_FACESIZE - 1] = 0;
    strFaceName = rLogFont.lfFaceName;
  }
  px->ExchangeProp(L"FaceName", VT_LPSTR, &strFaceName);
  if (px->IsLoading()) {
    // A stored name longer than the record holds is cut, never overruns it.
    const int nLength = std::min(strFaceName.GetLength(), LF_FACESIZE - 1);
    // LF_FACESIZE is 32, so a stored name of 40 characters gives nLength 31 and the terminator
    // goes into the last element.
    wmemcpy(rLogFont.lfFaceName, static_cast<LPCTSTR>(strFaceName), nLength);
    rLogFont.lfFaceName[nLength] = 0;
  }
  return TRUE;
}

BOOL CXTPCalendarViewPart::PX_Font(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                   CXTPCalendarThemeFontValue& rFont) {
  if (!pPX || !pcszName) return FALSE;
  LOGFONT lfStandard, lfCustom;
  ReadLogFontOf(rFont.GetStandardValue(), lfStandard);
  // Without a custom font the record is all zeros, which is the stored form of "no custom font".
  ReadLogFontOf(rFont.IsCustomValue() ? rFont.GetValue() : nullptr, lfCustom);

  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return FALSE;
  if (px->IsStoring()) {
    // Emptying has to come before the two nested sections are written, since later it would remove
    // them.
    px->EmptySection();
    PX_LogFont(px, L"Standard", lfStandard);
    PX_LogFont(px, L"Custom", lfCustom);
    return TRUE;
  }

  LOGFONT lfRead;
  PX_LogFont(px, L"Standard", lfRead);
  // Only a difference touches the font, so loading the same description keeps the present font
  // object.
  if (memcmp(&lfRead, &lfStandard, sizeof(lfRead)) != 0) {
    if (IsEmptyLogFont(lfRead))
      rFont.SetStandardValue(nullptr, FALSE);
    else
      rFont.SetStandardLogFont(&lfRead);
  }
  PX_LogFont(px, L"Custom", lfRead);
  // The custom font is handled apart from the standard one, so either can change or be cleared
  // alone.
  if (memcmp(&lfRead, &lfCustom, sizeof(lfRead)) != 0) {
    if (IsEmptyLogFont(lfRead))
      rFont.ResetCustomValue();
    else
      rFont.SetCustomLogFont(&lfRead);
  }
  return TRUE;
}

BOOL CXTPCalendarViewPart::PX_ColorValue(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                         COLORREF& rColor) {
  if (!pPX || !pcszName) return FALSE;
  if (pPX->IsStoring()) {
    CString strColor;
    // Unset needs its own text because a color is written as at least six hexadecimal digits.
    // These follow the COLORREF order of blue, green, red: pure red, 0x0000FF, is stored as
    // "0000FF".
    if (rColor == XTP_COLOR_UNSET)
      strColor = L"-1";
    else
      strColor.Format(L"%06X", static_cast<unsigned>(rColor));
    return pPX->ExchangeProp(pcszName, VT_LPSTR, &strColor);
  }
  CString strColor;
  const LPCTSTR pcszDefault = L"-1";
  // An absent value reads as "-1" and so makes the color unset, not black.
  pPX->ExchangeProp(pcszName, VT_LPSTR, &strColor, pcszDefault);
  // Blanks inside the text are dropped too, so "00 00 FF" reads like "0000FF".
  strColor.Remove(L' ');
  if (strColor == L"-1") {
    rColor = XTP_COLOR_UNSET;
  } else {
    // Text that is not hexadecimal reads as 0 (black).
    rColor = static_cast<COLORREF>(wcstoul(strColor, nullptr, 16));
  }
  return TRUE;
}

BOOL CXTPCalendarViewPart::PX_Color(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                    CXTPPaintManagerColor& rColor) {
  if (!pPX || !pcszName) return FALSE;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return FALSE;
  if (px->IsStoring()) px->EmptySection();
  // Loading writes straight into the two stored values, and one that is absent from the section
  // becomes unset.
  PX_ColorValue(px, L"Standard", rColor.m_clrStandardValue);
  PX_ColorValue(px, L"Custom", rColor.m_clrCustomValue);
  // TRUE says that the section could be opened; the results of the two values are not passed on.
  return TRUE;
}

BOOL CXTPCalendarViewPart::PX_GradientColor(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                            CXTPPaintManagerColorGradient& rColor) {
  if (!pPX || !pcszName) return FALSE;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return FALSE;
  // The old content goes first, as the two colors are written as sections inside this one.
  if (px->IsStoring()) px->EmptySection();
  PX_Color(px, L"LightColor", rColor.clrLight_);
  PX_Color(px, L"DarkColor", rColor.clrDark_);
  const float fDefault = 0.5f;
  // A gradient factor left out of the store loads as 0.5.
  px->ExchangeProp(L"GradientFactor", VT_R4, &rColor.fGradientFactor_, &fDefault);
  return TRUE;
}
