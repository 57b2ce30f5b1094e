// The toolbar's layouts: docked (with the expand button's reserved room),
// floating (with the caption line), and its part in the site's bar layout.
#include <algorithm>

#include "mfc/win/BarLayout.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

constexpr int kExpandButtonRoom = 11;
constexpr int kFloatingBorder = 3;
constexpr DWORD kFloatingRelayoutMode = LM_HORZ | LM_MRUWIDTH | LM_COMMIT;

void ToolBarHide(CXTPControl* pControl) {
  if (pControl) pControl->SetHideFlags(pControl->GetHideFlags() | xtpHideGeneric);
}

// The caption and expand buttons stand in room of their own: what the row
// layout wrapped out does not hide them.
void ToolBarShow(CXTPControl* pControl) {
  if (pControl)
    pControl->SetHideFlags(pControl->GetHideFlags() &
                           ~static_cast<DWORD>(xtpHideGeneric | xtpHideWrap));
}

BOOL ToolBarHasWrappedControls(CXTPControls* pControls) {
  for (int i = 0; i < pControls->GetCount(); ++i)
    if (pControls->GetAt(i)->GetHideFlags() == xtpHideWrap) return TRUE;
  return FALSE;
}

}  // namespace

CRect CXTPToolBar::GetBorders() {
  if (IsFloating()) return CRect(kFloatingBorder, kFloatingBorder, kFloatingBorder, kFloatingBorder);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CRect rc = pPaintManager->GetBarBorders(this);
  if (m_dwStyle & CBRS_GRIPPER) {
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    CSize szGripper = pPaintManager->DrawBarGripper(&dc, this, FALSE);
    if (XTPIsVerticalBarPosition(m_barPosition))
      rc.top += szGripper.cy;
    else
      rc.left += szGripper.cx;
  }
  return rc;
}

CSize CXTPToolBar::CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPFontDC font(&dc, pPaintManager->GetRegularFont());

  ToolBarHide(GetHideButton());
  CXTPControl* pExpand = nullptr;
  if (m_bShowExpandButton) {
    pExpand = EnsureExpandButton();
    ToolBarHide(pExpand);
  }

  const BOOL bHorz = (dwMode & LM_HORZDOCK) != 0;
  CRect rcBorder = GetBorders();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  const BOOL bAlways = pCommandBars && pCommandBars->GetOptions()->bShowExpandButtonAlways;
  BOOL bReserved = FALSE;
  auto reserve = [&]() {
    (bHorz ? rcBorder.right : rcBorder.bottom) += kExpandButtonRoom;
    bReserved = TRUE;
  };

  CSize sz;
  if (pExpand && bAlways) {
    reserve();
  } else if (pExpand && !(dwMode & LM_COMMIT)) {
    sz = m_pControls->CalcToolbarLayout(&dc, nLength, dwMode, rcBorder, nWidth);
    CSize szShortest = m_pControls->CalcToolbarLayout(&dc, 1, dwMode, rcBorder, nWidth);
    if (m_pControls->GetVisibleCount() > 1) {
      if (bHorz)
        sz.cx = std::max(sz.cx, szShortest.cx + kExpandButtonRoom);
      else
        sz.cy = std::max(sz.cy, szShortest.cy + kExpandButtonRoom);
    }
  } else {
    sz = m_pControls->CalcToolbarLayout(&dc, nLength, dwMode, rcBorder, nWidth);
    if (pExpand && ToolBarHasWrappedControls(m_pControls)) reserve();
  }
  if (bReserved) {
    sz = m_pControls->CalcToolbarLayout(&dc, nLength, dwMode, rcBorder, nWidth);
    ToolBarShow(pExpand);
    pPaintManager->DrawSpecialButton(&dc, 0, pExpand, this, FALSE, &sz);
  }
  if ((dwMode & LM_COMMIT) && (m_nIdleFlags & xtpIdleRedraw)) {
    m_nIdleFlags &= ~static_cast<DWORD>(xtpIdleRedraw);
    Redraw(nullptr, FALSE);
  }
  return sz;
}

CSize CXTPToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPFontDC font(&dc, pPaintManager->GetRegularFont());

  // The caption line is as tall as the floating caption the theme draws, so
  // the controls never start inside it; the text height only when none.
  int h = pPaintManager->DrawFloatingCaption(&dc, this, FALSE).cy;
  if (h <= 0) h = pPaintManager->GetTextHeight();
  CRect rcBorder = GetBorders();
  rcBorder.top += h + 1;

  CXTPControl* pHide = m_bCloseable ? EnsureHideButton() : nullptr;
  ToolBarHide(pHide);
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPControl* pExpand = m_bShowExpandButton && pCommandBars ? EnsureExpandButton() : nullptr;
  ToolBarHide(pExpand);

  // Rows as wide as asked, else the most recently used width.
  int nRowWidth = nLength;
  if ((dwMode & (LM_MRUWIDTH | LM_LENGTHY)) || nLength <= 0) nRowWidth = m_nMRUWidth;
  CSize sz = m_barType == xtpBarTypePopup
                 ? m_pControls->CalcMenuLayout(&dc, 0, 0, rcBorder)
                 : m_pControls->CalcToolbarLayout(&dc, nRowWidth,
                                                  (dwMode & LM_COMMIT) | LM_HORZ | LM_HORZDOCK,
                                                  rcBorder);

  int nRight = sz.cx - kFloatingBorder;
  if (pHide) {
    pHide->SetRect(CRect(nRight - h, kFloatingBorder, nRight, h + kFloatingBorder));
    ToolBarShow(pHide);
    nRight -= h;
  }
  if (pExpand) {
    auto* pButton = static_cast<CControlButtonExpand*>(pExpand);
    pButton->m_bCaptionButton = FALSE;
    CRect rc(nRight - h, kFloatingBorder, nRight, h + kFloatingBorder);
    BOOL bAlways = !pCommandBars || pCommandBars->GetOptions()->bShowExpandButtonAlways;
    if (rc.left > 0 && bAlways) {
      pButton->SetRect(rc);
      ToolBarShow(pButton);
      pButton->m_bCaptionButton = TRUE;
    }
  }
  if ((dwMode & LM_COMMIT) && (m_nIdleFlags & xtpIdleRedraw)) {
    m_nIdleFlags &= ~static_cast<DWORD>(xtpIdleRedraw);
    Redraw(nullptr, FALSE);
  }
  return sz;
}

void CXTPToolBar::DelayLayout() {
  // A bar neither docked nor floating is laid out by its owner at idle.
  if (!IsDocked() && !IsFloating()) {
    CXTPCommandBar::DelayLayout();
    return;
  }
  if (!GetSafeHwnd() || !IsVisible() || m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  if (IsDocked()) {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    CWnd* pSite = GetSite();
    if (m_pDockBar && pCommandBars) {
      // The dock bars are laid out with the site's frame.
      pCommandBars->RecalcFrameLayout(TRUE);
    } else if (pSite && pSite->GetSafeHwnd()) {
      CRect rc;
      ::GetClientRect(pSite->GetSafeHwnd(), &rc);
      ::SendMessageW(pSite->GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(rc.Width(), rc.Height()));
    }
  } else if (IsFloating()) {
    CSize sz = CalcDynamicLayout(-1, kFloatingRelayoutMode);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, sz.cx, sz.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Redraw(nullptr, TRUE);
  m_bInRecalcLayout = FALSE;
}

LRESULT CXTPToolBar::OnSizeParent(WPARAM /*wParam*/, LPARAM lParam) {
  auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  if (!pLayout || !IsVisible() || !GetSafeHwnd()) return 0;
  CRect rcFree(pLayout->rect);
  DWORD dwMode = XTPDockingLayoutMode(this, TRUE);
  if (pLayout->hDWP) dwMode |= LM_COMMIT;
  CSize sz = CalcDockingLayout(rcFree.Width(), dwMode);
  sz.cx = std::min(sz.cx, static_cast<LONG>(rcFree.Width()));
  sz.cy = std::min(sz.cy, static_cast<LONG>(rcFree.Height()));
  CRect rcBar(rcFree.left, rcFree.top, rcFree.left + sz.cx, rcFree.top + sz.cy);
  pLayout->rect.top += sz.cy;
  pLayout->sizeTotal.cy += sz.cy;
  pLayout->sizeTotal.cx = std::max(pLayout->sizeTotal.cx, sz.cx);
  if (pLayout->hDWP) AfxRepositionWindow(pLayout, m_hWnd, &rcBar);
  Redraw(nullptr, TRUE);
  return 0;
}
