#include <algorithm>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr COLORREF kPrevNextMagenta = RGB(255, 0, 255);
constexpr int kPrevNextButtonWidth = 23;
constexpr int kPrevNextButtonHeight = 172;
constexpr int kPrevNextShortHeight = 34;
constexpr int kPrevNextArrowLeft = 9;
constexpr int kPrevNextArrowTop = 12;

}  // namespace

CTOPrevNextEventButton::CTOPrevNextEventButton()
    : m_bIsPrev(TRUE),
      m_rcButton(0, 0, 0, 0),
      m_nHotHit(0),
      m_bIsDisabled(FALSE),
      m_bIsVisible(TRUE) {
  m_nBackImageId.SetStandardValue(-150);
  m_rcBackMargins.SetStandardValue(CRect(1, 8, 1, 8));
  m_fcText.m_clrColor.SetStandardValue(RGB(0, 0, 0));
  m_clrTextDisabled.SetStandardValue(RGB(136, 128, 128));
}

CTOPrevNextEventButton::~CTOPrevNextEventButton() = default;

void CTOPrevNextEventButton::Serialize(CArchive& /*ar*/) {}

void CTOPrevNextEventButton::DoPropExchange(CXTPPropExchange* /*pPX*/) {}

void CTOPrevNextEventButton::RefreshMetrics(BOOL bRefreshChildren) {
  m_bIsPrev = GetInstanceName().Left(4).CompareNoCase(L"Prev") == 0;
  m_nBackImageId.SetStandardValue(-150);
  m_rcBackMargins.SetStandardValue(CRect(1, 8, 1, 8));
  CXTPCalendarTheme* pTheme = GetTheme();
  if (pTheme) {
    LOGFONT lf = {};
    if (CFont* pFont = pTheme->m_fntBaseFont.GetValue()) pFont->GetLogFont(&lf);
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    const CString strFace = XTPCalendarFontExists(L"Segoe UI")
                                ? CString(L"Segoe UI")
                                : CXTPDrawHelpers().GetDefaultFontFaceName(TRUE);
    lstrcpynW(lf.lfFaceName, strFace, LF_FACESIZE);
    m_fcText.m_fntFont.SetStandardLogFont(&lf);
    m_fcText.m_clrColor.SetStandardValue(RGB(0, 0, 0));
    m_clrTextDisabled.SetStandardValue(RGB(136, 128, 128));
    m_strCaption.SetStandardValue(XTPResourceManager()->LoadString(
        m_bIsPrev ? XTP_IDS_CALENDAR_PREV_EVENT_BUTTON : XTP_IDS_CALENDAR_NEXT_EVENT_BUTTON));
  }
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

void CTOPrevNextEventButton::AdjustLayout(CCmdTarget* /*pObject*/, CDC* /*pDC*/,
                                          const CRect& rc) {
  int nHeight = kPrevNextButtonHeight;
  int nWidth = kPrevNextButtonWidth;
  if (rc.Height() < 35 || rc.Width() < 47) {
    nHeight = nWidth = 0;
  } else if (rc.Height() < 242) {
    nHeight = kPrevNextShortHeight;
  }
  m_rcButton = rc;
  m_rcButton.top += (rc.Height() - nHeight) / 2;
  m_rcButton.bottom = m_rcButton.top + nHeight;
  if (m_bIsPrev) {
    m_rcButton.left = rc.left + 1;
    m_rcButton.right = m_rcButton.left + nWidth;
  } else {
    m_rcButton.right = rc.right - 1;
    m_rcButton.left = m_rcButton.right - nWidth;
  }
}

CRect CTOPrevNextEventButton::GetRect() const {
  return m_bIsVisible ? m_rcButton : CRect(0, 0, 0, 0);
}

int CTOPrevNextEventButton::HitTest(const CPoint* pPoint) const {
  if (!m_bIsVisible || !GetTheme()) return 0;
  CPoint pt;
  if (pPoint) {
    pt = *pPoint;
  } else {
    CXTPCalendarControl* pControl = GetCalendarControl();
    if (!pControl || !pControl->GetSafeHwnd() || !::GetCursorPos(&pt)) return 0;
    ::ScreenToClient(pControl->GetSafeHwnd(), &pt);
  }
  if (!m_rcButton.PtInRect(pt)) return 0;
  return m_bIsPrev ? xtpCalendarHitTestPrevEventButton : xtpCalendarHitTestNextEventButton;
}

void CTOPrevNextEventButton::Draw(CCmdTarget* /*pObject*/, CDC* pDC) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPResourceImageList* pImages = pTheme ? pTheme->GetResourceImageList() : nullptr;
  if (!pDC || m_rcButton.IsRectEmpty() || !m_bIsVisible || !pImages) return;
  CXTPResourceImage* pBack = pImages->GetBitmap(static_cast<UINT>(m_nBackImageId.GetValue()));
  CXTPResourceImage* pArrow = pTheme->GetBitmap(L"CalendarPrevNextEventButtonArr");
  if (!pBack || !pArrow || !pBack->IsLoaded() || !pArrow->IsLoaded()) {
    m_bIsVisible = FALSE;
    return;
  }
  m_nHotHit = HitTest(nullptr);
  const int nBase = m_bIsPrev ? 0 : 2;
  const int nBackState = nBase + (m_nHotHit && !m_bIsDisabled ? 1 : 0);
  const int nArrowState = nBase + (m_bIsDisabled ? 1 : 0);

  pBack->DrawImageTransparent(pDC, m_rcButton, m_rcBackMargins.GetValue(), kPrevNextMagenta,
                              pBack->GetSource(nBackState, 4));
  const CRect rcArrowSrc = pArrow->GetSource(nArrowState, 4);
  CRect rcArrow(m_rcButton.TopLeft() + CSize(kPrevNextArrowLeft, kPrevNextArrowTop), rcArrowSrc.Size());
  pArrow->DrawImageTransparent(pDC, rcArrow, CRect(0, 0, 0, 0), kPrevNextMagenta, rcArrowSrc);

  if (m_rcButton.bottom - rcArrow.bottom <= 100) return;
  // The text runs upwards from the box's bottom edge (its "top").
  CRect rcText(m_rcButton.left + 1, m_rcButton.bottom - 3, m_rcButton.right - 1,
               rcArrow.bottom + 3);
  const CString strCaption = m_strCaption.GetValue();
  // The caller's font, colour and background mode come back afterwards.
  CXTPFontDC font(pDC, m_fcText.GetFont(),
                  m_bIsDisabled ? m_clrTextDisabled.GetColor() : m_fcText.GetColor());
  const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
  const CSize szText = pDC->GetTextExtent(strCaption);
  const int nBoxLength = rcText.top - rcText.bottom;
  if (nBoxLength - szText.cx > 7)
    rcText.top = std::max(rcText.bottom, rcText.top - (nBoxLength - szText.cx) / 2);
  if (szText.cy < rcText.Width()) rcText.left += (rcText.Width() - szText.cy) / 2;
  // The box is upside down for the upward text: no clipping to it.
  pDC->DrawText(strCaption, rcText, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  pDC->SetBkMode(nOldBkMode);
}

void CTOPrevNextEventButton::OnMouseMove(CCmdTarget* /*pObject*/, UINT /*nFlags*/, CPoint point) {
  if (!GetTheme()) return;
  const BOOL bHit = HitTest(&point) != 0;
  if (bHit == (m_nHotHit != 0)) return;
  if (CXTPCalendarControl* pControl = GetCalendarControl())
    CXTPCalendarControl::CUpdateContext redraw(pControl, xtpCalendarUpdateRedraw);
}

int CTOPrevNextEventButton::OnLButtonDown(CCmdTarget* /*pObject*/, UINT /*nFlags*/, CPoint point,
                                          CTOPrevNextEventButtons* pOwner) {
  const int nHit = HitTest(&point);
  if (!nHit) return 0;
  COleDateTime dtDay;
  const BOOL bFound =
      pOwner && (m_bIsPrev ? pOwner->FindPrevEventDay(&dtDay) : pOwner->FindNextEventDay(&dtDay));
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarView* pView = pControl ? pControl->GetActiveView() : nullptr;
  if (pView && bFound) {
    const int nViewType = pView->GetViewType();
    pView->ShowDay(dtDay, TRUE);
    // A day view showing one day has become the day type even when it is
    // the same object: the type is what is kept.
    CXTPCalendarView* pNewView = pControl->GetActiveView();
    if (pNewView && pNewView->GetViewType() != nViewType) pControl->SwitchActiveView(nViewType);
  }
  return nHit;
}
