#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"


// Backgrounds.

void CXTPCalendarTheme::CTOHeader::CHeaderBackground::SetStandardFrom(const CHeaderBackground* pSrc) {
  if (!pSrc) return;
  nBitmapID.SetStandardValue(pSrc->nBitmapID.GetValue());
  rcBitmapBorder.SetStandardValue(pSrc->rcBitmapBorder.GetValue());
}

void CXTPCalendarTheme::CTOHeader::CHeaderBackground::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                                  CXTPCalendarTheme* pTheme) {
  if (!pPX || !pcszName || !pTheme) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  nBitmapID.DoPropExchange(px, L"BitmapID");
  rcBitmapBorder.DoPropExchange(px, L"BitmapBorder");
}

void CXTPCalendarTheme::CTOHeader::CHeaderBackground::Serialize(CArchive& ar) {
  nBitmapID.Serialize(ar);
  rcBitmapBorder.Serialize(ar);
}

// Texts.

CXTPCalendarTheme::CThemeFontColorSetValue* CXTPCalendarTheme::CTOHeader::CHeaderText::GetFontColorSet(DWORD dwFlags) {
  switch (dwFlags & (kSelected | kToday | 0x8)) {
    case kSelected: return &fcsetSelected;
    case kToday: return &fcsetToday;
    case kSelected | kToday: return &fcsetTodaySelected;
    default: return &fcsetNormal;
  }
}

void CXTPCalendarTheme::CTOHeader::CHeaderText::SetStandardFrom(const CHeaderText* pSrc) {
  if (!pSrc) return;
  fcsetNormal.SetStandardFrom(&pSrc->fcsetNormal);
  fcsetSelected.SetStandardFrom(&pSrc->fcsetSelected);
  fcsetToday.SetStandardFrom(&pSrc->fcsetToday);
  fcsetTodaySelected.SetStandardFrom(&pSrc->fcsetTodaySelected);
}

void CXTPCalendarTheme::CTOHeader::CHeaderText::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                            CXTPCalendarTheme* pTheme) {
  if (!pPX || !pcszName || !pTheme) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  fcsetNormal.DoPropExchange(px, L"Normal", pTheme);
  fcsetSelected.DoPropExchange(px, L"Selected", pTheme);
  fcsetToday.DoPropExchange(px, L"Today", pTheme);
  fcsetTodaySelected.DoPropExchange(px, L"TodaySelected", pTheme);
}

void CXTPCalendarTheme::CTOHeader::CHeaderText::Serialize(CArchive& ar) {
  fcsetNormal.Serialize(ar);
  fcsetSelected.Serialize(ar);
  fcsetToday.Serialize(ar);
  fcsetTodaySelected.Serialize(ar);
}

// The header.

void CXTPCalendarTheme::CTOHeader::SetStandardFrom(const CTOHeader* pSrc) {
  if (!pSrc) return;
  m_clrBaseColor.SetStandardValue(pSrc->m_clrBaseColor.GetColor());
  m_clrTodayBaseColor.SetStandardValue(pSrc->m_clrTodayBaseColor.GetColor());
  m_bkNormal.SetStandardFrom(&pSrc->m_bkNormal);
  m_bkSelected.SetStandardFrom(&pSrc->m_bkSelected);
  m_bkToday.SetStandardFrom(&pSrc->m_bkToday);
  m_bkTodaySelected.SetStandardFrom(&pSrc->m_bkTodaySelected);
  m_TextLeftRight.SetStandardFrom(&pSrc->m_TextLeftRight);
  m_TextCenter.SetStandardFrom(&pSrc->m_TextCenter);
  CTOFormula_MulDivC* pFormula = GetHeightFormula();
  CTOFormula_MulDivC* pSrcFormula = const_cast<CTOHeader*>(pSrc)->GetHeightFormula();
  if (pFormula && pSrcFormula) pFormula->SetStandardFrom(pSrcFormula);
}

int CXTPCalendarTheme::CTOHeader::CalcHeight(CDC* pDC, int /*nWidth*/) {
  CArray<CFont*, CFont*> arFonts;
  for (CHeaderText* pText : {&m_TextLeftRight, &m_TextCenter}) {
    arFonts.Add(pText->fcsetNormal.GetFont());
    arFonts.Add(pText->fcsetSelected.GetFont());
    arFonts.Add(pText->fcsetToday.GetFont());
    arFonts.Add(pText->fcsetTodaySelected.GetFont());
  }
  CTOFormula_MulDivC* pFormula = GetHeightFormula();
  if (!pFormula) return 19;
  int nHeight = 0;
  CXTPCalendarUtils::GetMaxHeightFont(arFonts, pDC, &nHeight);
  return pFormula->Calculate(nHeight);
}

BOOL CXTPCalendarTheme::CTOHeader::IsToday(CXTPCalendarViewDay* pViewDay) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pViewDay || !pControl) return FALSE;
  return pControl->IsToday(pViewDay->GetDayDate());
}

BOOL CXTPCalendarTheme::CTOHeader::IsSelected(CXTPCalendarViewDay* pViewDay) {
  CXTPCalendarView* pView = pViewDay ? pViewDay->GetView() : nullptr;
  COleDateTime dtBegin, dtEnd;
  if (!pView || !pView->GetSelection(&dtBegin, &dtEnd)) return FALSE;
  const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(pViewDay->GetDayDate());
  dtBegin = CXTPCalendarUtils::ResetTime(dtBegin);
  dtEnd = CXTPCalendarUtils::ResetTime(dtEnd);
  if (dtBegin <= dtDay && dtDay < dtEnd) return TRUE;
  return dtBegin == dtDay && dtDay == dtEnd;
}

BOOL CXTPCalendarTheme::CTOHeader::IsSelected(CXTPCalendarViewGroup* pViewGroup) {
  CXTPCalendarViewDay* pViewDay = pViewGroup ? pViewGroup->GetViewDay() : nullptr;
  CXTPCalendarView* pView = pViewDay ? pViewDay->GetView() : nullptr;
  if (!pView) return FALSE;
  int nGroupIndex = -1;
  pView->GetSelection(nullptr, nullptr, nullptr, &nGroupIndex);
  return nGroupIndex == pViewGroup->GetGroupIndex() && IsSelected(pViewDay);
}

void CXTPCalendarTheme::CTOHeader::Draw(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszLeftText,
                     LPCTSTR pcszCenterText, LPCTSTR pcszRightText, BOOL bNoBackground) {
  if (!pDC) return;
  if (!bNoBackground) DrawBackground(pDC, rc, dwFlags);

  const CRect rcText(rc.left + 5, rc.top + 1, rc.right - 3, rc.bottom - 3);
  int nLeftWidth = 0, nRightWidth = 0;
  if (pcszLeftText && *pcszLeftText)
    DrawLeftRightText(pDC, rcText, dwFlags, pcszLeftText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                      &nLeftWidth);
  CRect rcRight = rcText;
  rcRight.left = std::min(rcText.left + nLeftWidth, rcText.right);
  if (pcszRightText && *pcszRightText)
    DrawLeftRightText(pDC, rcRight, dwFlags, pcszRightText,
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, &nRightWidth);
  CRect rcCenter = rcText;
  rcCenter.left = std::min(rcText.left + 1 + nLeftWidth, rcText.right);
  rcCenter.right = std::max(rcText.right - nRightWidth - 1, rcCenter.left);
  if (pcszCenterText && *pcszCenterText) DrawCenterText(pDC, rcCenter, dwFlags, pcszCenterText);
}

void CXTPCalendarTheme::CTOHeader::DrawBackground(CDC* pDC, const CRect& rc, DWORD dwFlags) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPResourceImageList* pImages = pTheme ? pTheme->GetResourceImageList() : nullptr;
  if (!pDC || !pImages) return;

  int nState = (dwFlags & kBitmapState0) ? 0 : (dwFlags & kBitmapState2) ? 2 : 1;
  if (dwFlags & kHot) nState += 3;

  const BOOL bToday = (dwFlags & kToday) != 0;
  CHeaderBackground* pBackground = nullptr;
  switch (dwFlags & (kSelected | kToday)) {
    case kSelected | kToday: pBackground = &m_bkTodaySelected; break;
    case kToday: pBackground = &m_bkToday; break;
    case kSelected: pBackground = &m_bkSelected; break;
    default: pBackground = &m_bkNormal; break;
  }
  pDC->FillSolidRect(&rc, bToday ? m_clrTodayBaseColor.GetColor() : m_clrBaseColor.GetColor());

  CXTPResourceImage* pImage = pImages->GetBitmap(static_cast<UINT>(pBackground->nBitmapID.GetValue()));
  if (!pImage) return;
  const CRect rcBorder = pBackground->rcBitmapBorder.GetValue();
  const CRect rcSrc = pImage->GetStateSourceRect(nState, kBitmapStates);

  if ((dwFlags & (kBitmapState0 | kBitmapState2)) != (kBitmapState0 | kBitmapState2)) {
    CRect rcDest = rc;
    CXTPCalendarControl* pControl = GetCalendarControl();
    const BOOL bFlat = pControl && pControl->GetPaintThemeVersion() == 4;
    if (!(bToday && bFlat)) rcDest.left -= 1;
    pImage->DrawImage(pDC, rcDest, rcSrc, rcBorder);
    return;
  }
  // Both bits: the state's left half beside the right half of state + 2.
  const int nMiddle = rc.left + rc.Width() / 2;
  const CRect rcSrc2 = pImage->GetStateSourceRect(nState + 2, kBitmapStates);
  const int nSrcMiddle = rcSrc.left + rcSrc.Width() / 2;
  CRect rcBorderLeft = rcBorder, rcBorderRight = rcBorder;
  rcBorderLeft.right = 0;
  rcBorderRight.left = 0;
  pImage->DrawImage(pDC, CRect(rc.left, rc.top, nMiddle, rc.bottom),
                    CRect(rcSrc.left, rcSrc.top, nSrcMiddle, rcSrc.bottom), rcBorderLeft);
  pImage->DrawImage(pDC, CRect(nMiddle, rc.top, rc.right, rc.bottom),
                    CRect(nSrcMiddle, rcSrc2.top, rcSrc2.right, rcSrc2.bottom), rcBorderRight);
}

void CXTPCalendarTheme::CTOHeader::DrawLeftRightText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText, UINT uFormat,
                                  int* pnWidth) {
  if (!pDC || !pcszText) return;
  CThemeFontColorSetValue* pSet = m_TextLeftRight.GetFontColorSet(dwFlags);
  CXTPFontDC fnt(pDC, pSet->GetFont(), pSet->GetColor());
  pDC->SetBkMode(TRANSPARENT);
  CRect rcText = rc;
  pDC->DrawText(pcszText, &rcText, uFormat);
  if (pnWidth) *pnWidth = std::min(static_cast<int>(pDC->GetTextExtent(pcszText).cx), rc.Width());
}

void CXTPCalendarTheme::CTOHeader::DrawCenterText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText, int* pnWidth) {
  if (!pDC || !pcszText || !GetTheme()) return;
  CThemeFontColorSetValue* pSet = m_TextCenter.GetFontColorSet(dwFlags);
  CXTPFontDC fnt(pDC, pSet->GetFont(), pSet->GetColor());
  pDC->SetBkMode(TRANSPARENT);
  const int nTextWidth = pDC->GetTextExtent(pcszText).cx;
  UINT uFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  if (nTextWidth < rc.Width()) uFormat |= DT_CENTER;
  CRect rcText = rc;
  pDC->DrawText(pcszText, &rcText, uFormat);
  if (pnWidth) *pnWidth = std::min(nTextWidth, rc.Width());
}

void CXTPCalendarTheme::CTOHeader::Serialize(CArchive& ar) {
  m_TextLeftRight.Serialize(ar);
  m_TextCenter.Serialize(ar);
  m_clrBaseColor.Serialize(ar);
  m_clrTodayBaseColor.Serialize(ar);
  m_bkNormal.Serialize(ar);
  m_bkSelected.Serialize(ar);
  m_bkToday.Serialize(ar);
  m_bkTodaySelected.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarTheme::CTOHeader::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pTheme) return;
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);

  const COLORREF clrBase = pTheme->m_clrBaseColor.GetColor();
  m_clrBaseColor.SetStandardValue(clrBase);
  m_clrTodayBaseColor.SetStandardValue(clrBase);
  if (CTOFormula_MulDivC* pFormula = GetHeightFormula()) pFormula->SetStandardValue(13, 10, 1);

  m_bkNormal.nBitmapID.SetStandardValue(-100);
  m_bkSelected.nBitmapID.SetStandardValue(-100);
  m_bkToday.nBitmapID.SetStandardValue(-101);
  m_bkTodaySelected.nBitmapID.SetStandardValue(-101);
  for (CHeaderBackground* pBackground : {&m_bkNormal, &m_bkSelected, &m_bkToday, &m_bkTodaySelected})
    pBackground->rcBitmapBorder.SetStandardValue(CRect(2, 2, 2, 2));

  for (CHeaderText* pText : {&m_TextLeftRight, &m_TextCenter}) {
    CFont* pFont = pText == &m_TextLeftRight ? pTheme->m_fntBaseFontBold.GetValue()
                                             : pTheme->m_fntBaseFont.GetValue();
    for (CThemeFontColorSetValue* pSet :
         {&pText->fcsetNormal, &pText->fcsetSelected, &pText->fcsetToday, &pText->fcsetTodaySelected}) {
      pSet->m_fntFont.SetStandardFont(pFont);
      pSet->m_clrColor.SetStandardValue(RGB(0, 0, 0));
    }
  }
}

void CXTPCalendarTheme::CTOHeader::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"Header"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();

  m_TextLeftRight.DoPropExchange(px, L"TextLeftRight", pTheme);
  m_TextCenter.DoPropExchange(px, L"TextCenter", pTheme);

  // A loaded standard colour counts only for a colour that the settings
  // do not customize.
  CXTPPaintManagerColor* arColors[] = {&m_clrBaseColor, &m_clrTodayBaseColor};
  const COLORREF arStandard[] = {m_clrBaseColor.GetStandardColor(), m_clrTodayBaseColor.GetStandardColor()};
  CXTPCalendarViewPart::PX_Color(px, L"BaseColor", m_clrBaseColor);
  CXTPCalendarViewPart::PX_Color(px, L"TodayBaseColor", m_clrTodayBaseColor);
  if (px->IsLoading()) {
    for (int i = 0; i < 2; ++i) {
      const BOOL bKeep = arColors[i]->GetCustomColor() == XTP_COLOR_UNSET &&
                         arColors[i]->GetStandardColor() != XTP_COLOR_UNSET;
      if (!bKeep) arColors[i]->SetStandardValue(arStandard[i]);
    }
  }

  if (px->GetSchema() >= 23) {
    m_bkNormal.DoPropExchange(px, L"bkNormal", pTheme);
    m_bkSelected.DoPropExchange(px, L"bkSelected", pTheme);
    m_bkToday.DoPropExchange(px, L"bkToday", pTheme);
    m_bkTodaySelected.DoPropExchange(px, L"bkTodaySelected", pTheme);
  }
  CXTPCalendarThemePart::DoPropExchange(px);
}
