/*
 * Connects the shared scroll-bar tracking to a control in a command bar. A mouse press starts
 * TrackScrollBar on the parent bar's window, and DoScroll offers a scroll action to the owner site
 * first. If the site leaves it, OnScroll moves the position, redraws and sends the execute
 * notification. While m_pSBTrack is set, SetPos from outside is ignored, so that the program
 * cannot pull the thumb away from the user.
 */
#include "xtp/commandbars/XTPControlScrollBar.h"

#include <algorithm>

#include "mfc/win/BarLayout.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPScrollBarPaintManager.h"

namespace {

constexpr int kSliderStyle = 7;

// The bar's popup icon column that a control in a menu starts after.
int PopupColumnOffset(CXTPCommandBar* pBar, CXTPPaintManager* pPaintManager) {
  // Only a real popup has the icon column; a toolbar, or a popup-type bar at another position,
  // gets no offset. A gutter of 30 with a text padding of 4 moves the start by 32 pixels.
  if (!pBar || !pPaintManager || pBar->GetType() != xtpBarTypePopup ||
      pBar->GetPosition() != xtpBarPopup)
    return 0;
  return pPaintManager->GetPopupGutterWidth(pBar) - 2 + pPaintManager->m_nPopupBarTextPadding;
}

}  // namespace

CXTPControlScrollBar::CXTPControlScrollBar() {
  m_nWidth = 150;
  m_spi.bVertical = FALSE;
}

CXTPControlScrollBar::~CXTPControlScrollBar() {
  delete m_pSBTrack;
  m_pSBTrack = nullptr;
}

CWnd* CXTPControlScrollBar::GetParentWindow() const { return m_pParent; }

CXTPScrollBarPaintManager* CXTPControlScrollBar::GetScrollBarPaintManager() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return nullptr;
  if (m_nScrollBarStyle == kSliderStyle) return pPaintManager->GetSliderPaintManager();
  return pPaintManager->GetScrollBarPaintManager();
}

void CXTPControlScrollBar::GetScrollBarRect(RECT* pRect) const {
  CRect rc = m_rcControl;
  // These 2 pixels on each side are the 4 that GetSize adds to the scroll bar's thickness, so the
  // two must change together.
  rc.DeflateRect(2, 2);
  rc.left += PopupColumnOffset(m_pParent, GetPaintManager());
  *pRect = rc;
}

void CXTPControlScrollBar::GetScrollInfo(SCROLLINFO* pInfo) const {
  pInfo->cbSize = sizeof(SCROLLINFO);
  pInfo->fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  pInfo->nMin = m_nMin;
  pInfo->nMax = m_nMax;
  pInfo->nPage = static_cast<UINT>(m_nPage);
  pInfo->nPos = m_nPos;
}

void CXTPControlScrollBar::RedrawScrollBar() {
  if (m_pParent && IsVisible()) m_pParent->Redraw(&m_rcControl, FALSE);
}

CSize CXTPControlScrollBar::GetSize(CDC* /*pDC*/) {
  CXTPScrollBarPaintManager* pScroll = GetScrollBarPaintManager();
  // m_nWidth is the length along the bar, so in a vertical bar it becomes the height: a length of
  // 150 and a scroll width of 17 give 21 x 150.
  if (m_spi.bVertical) return CSize((pScroll ? pScroll->m_cxVScroll : 0) + 4, m_nWidth);
  return CSize(m_nWidth, (pScroll ? pScroll->m_cyHScroll : 0) + 4);
}

void CXTPControlScrollBar::Draw(CDC* pDC) {
  // A dragged thumb keeps the place the drag gave it.
  if (!m_pSBTrack || !m_pSBTrack->bThumb) UpdateScrollBarLayout();
  if (CXTPScrollBarPaintManager* pScroll = GetScrollBarPaintManager())
    pScroll->DrawScrollBar(pDC->GetSafeHdc(), this);
}

void CXTPControlScrollBar::OnBeforeLayout(int nLayoutMode) {
  m_spi.bVertical = (nLayoutMode & LM_VERTDOCK) != 0;
}

void CXTPControlScrollBar::OnMouseMove(CPoint point) {
  const int nHot = HitTestScrollBar(point);
  // Redraws only when the mouse reaches another part, not on each move within the same one.
  if (nHot == m_spi.hotPart) return;
  m_spi.hotPart = nHot;
  RedrawScrollBar();
}

void CXTPControlScrollBar::OnClick(BOOL bKeyboard, CPoint pt) {
  if (IsCustomizeMode()) {
    if (!bKeyboard) OnCustomizePress(pt);
    return;
  }
  if (bKeyboard || !m_pParent) return;
  // Another control's open popup is closed before the tracking starts. The index is cleared first,
  // so the bar no longer counts that popup as open while OnSetPopup closes it.
  if (m_pParent->m_nPopuped != -1) {
    CXTPControl* pOpen = m_pParent->GetControl(m_pParent->m_nPopuped);
    m_pParent->m_nPopuped = -1;
    if (pOpen) pOpen->OnSetPopup(FALSE);
  }
  if (m_pParent->GetTrackingMode() == xtpTrackingPopup)
    m_pParent->SetTrackingMode(xtpTrackingKeyboard, FALSE, FALSE);
  m_pParent->SetSelected(m_nIndex, xtpSelectByMouse);
  // The part positions must match the current rectangle and range before the tracking works with
  // them.
  UpdateScrollBarLayout();
  TrackScrollBar(m_pParent, &m_spi, ::GetKeyState(VK_SHIFT) < 0, pt);
}

void CXTPControlScrollBar::DoScroll(int nCommand, int nPos) {
  // While this flag is set, SetPos works even during a drag, so the notification's handler can set
  // the position itself.
  m_bInScroll = TRUE;
  NMXTPSCROLL nm = {};
  nm.hdr.hwndFrom = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  nm.hdr.idFrom = static_cast<UINT_PTR>(m_nId);
  nm.hdr.code = XTP_SCROLLBAR_NOTIFY;
  nm.pSender = this;
  nm.nSBCode = nCommand;
  nm.nPos = nPos;
  LRESULT lResult = 0;
  if (CWnd* pSite = m_pParent ? m_pParent->GetOwnerSite() : nullptr) {
    AFX_NOTIFY notify = {&lResult, &nm.hdr};
    pSite->OnCmdMsg(static_cast<UINT>(m_nId),
                    static_cast<int>(MAKELONG(XTP_SCROLLBAR_NOTIFY, WM_NOTIFY)), &notify, nullptr);
  }
  m_bInScroll = FALSE;
  // A result other than 0 means that the site has dealt with the action, and the default movement
  // is skipped.
  if (lResult == 0) OnScroll(static_cast<UINT>(nCommand), nPos);
}

void CXTPControlScrollBar::OnScroll(UINT nSBCode, int nPos) {
  int nNew = m_nPos;
  switch (nSBCode) {
    case SB_LINEUP:
      nNew = std::max(m_nMin, m_nPos - 1);
      break;
    case SB_LINEDOWN:
      nNew = std::min(m_nMax, m_nPos + 1);
      break;
    case SB_PAGEUP:
      // A page is a tenth of m_nMax, not m_nPage, and the result is clipped to the range: with 0
      // to 100, a page down from 95 asks for 105 and stops at 100.
      nNew = std::max(m_nMin, m_nPos - m_nMax / 10);
      break;
    case SB_PAGEDOWN:
      nNew = std::min(m_nMax, m_nPos + m_nMax / 10);
      break;
    case SB_THUMBTRACK:
      // The tracking supplies the position under the thumb, and it is taken as it comes.
      nNew = nPos;
      break;
    case SB_TOP:
      nNew = m_nMin;
      break;
    case SB_BOTTOM:
      nNew = m_nMax;
      break;
    default:
      break;
  }
  // Codes without a case leave nNew at the old position and end here, as does a step at the end of
  // the range, so the site hears only of real changes.
  if (nNew == m_nPos) return;
  m_nPos = nNew;
  RedrawScrollBar();
  if (m_pParent) NotifySite(CBN_XTP_EXECUTE);
}

void CXTPControlScrollBar::SetRange(int nMin, int nMax) {
  if (nMin == m_nMin && nMax == m_nMax) return;
  m_nMin = nMin;
  m_nMax = nMax;
  RedrawScrollBar();
}

void CXTPControlScrollBar::SetPos(int nPos) {
  if (m_pSBTrack && !m_bInScroll) return;
  if (nPos == m_nPos) return;
  m_nPos = nPos;
  RedrawScrollBar();
}

void CXTPControlScrollBar::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPControl::DoPropExchange(pPX);
  const int nZero = 0, nHundred = 100;
  pPX->ExchangeProp(L"Min", VT_I4, &m_nMin, &nZero);
  pPX->ExchangeProp(L"Max", VT_I4, &m_nMax, &nHundred);
  pPX->ExchangeProp(L"Pos", VT_I4, &m_nPos, &nZero);
  pPX->ExchangeProp(L"ScrollBarStyle", VT_I4, &m_nScrollBarStyle, &nZero);
}

void CXTPControlScrollBar::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlScrollBar*>(pControl);
  if (!pSource) return;
  SetRange(pSource->m_nMin, pSource->m_nMax);
  // SetPos has no effect while this control's own thumb is tracked; the position then stays and
  // the other values are still copied.
  SetPos(pSource->m_nPos);
  m_nPage = pSource->m_nPage;
  m_nScrollBarStyle = pSource->m_nScrollBarStyle;
}
