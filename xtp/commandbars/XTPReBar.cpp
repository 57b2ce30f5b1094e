/*
 * Hosts toolbars as bands of a rebar control. Create registers the control class and makes the
 * window; AddToolBar then measures a toolbar, detaches it from its dock bar and appends it as a
 * band; FindBand leads back from a toolbar to its band index by comparing child window handles.
 * The bands are kept by the control itself, so each query asks the window and no list here can
 * fall out of step.
 */
#include "xtp/commandbars/XTPReBar.h"

#include <commctrl.h>

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

constexpr int kReBarLayoutLength = 32000;
constexpr DWORD kReBarLayoutMode = LM_HORZ | LM_HORZDOCK | LM_COMMIT;  // 0x4A
constexpr UINT kReBarBandStyle = RBBS_BREAK | RBBS_GRIPPERALWAYS;      // 0x81
constexpr DWORD kReBarDockFlags = 0x1F;  // the dock sides and floating

// The rebar class must be registered before CreateEx names it. The static initializer does this
// once and keeps the result.
BOOL ReBarInitControls() {
  static const BOOL bInit = [] {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_COOL_CLASSES};
    return ::InitCommonControlsEx(&icc);
  }();
  return bInit;
}

}  // namespace

IMPLEMENT_DYNAMIC(CXTPReBar, CWnd)

BOOL CXTPReBar::Create(CWnd* pParentWnd, DWORD dwStyle) {
  ReBarInitControls();
  return CreateEx(0, REBARCLASSNAMEW, L"", dwStyle, CRect(0, 0, 0, 0), pParentWnd,
                  AFX_IDW_REBAR);
}

// Without a window the count is 0, so the loop in FindBand does not run and it returns -1.
int CXTPReBar::GetBandCount() const {
  return GetSafeHwnd() ? static_cast<int>(::SendMessageW(m_hWnd, RB_GETBANDCOUNT, 0, 0)) : 0;
}

int CXTPReBar::FindBand(CXTPToolBar* pToolBar) const {
  if (!pToolBar) return -1;
  for (int i = GetBandCount() - 1; i >= 0; --i) {
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = sizeof(rbbi);
    rbbi.fMask = RBBIM_CHILD;
    if (::SendMessageW(m_hWnd, RB_GETBANDINFOW, i, reinterpret_cast<LPARAM>(&rbbi)) &&
        rbbi.hwndChild == pToolBar->GetSafeHwnd())
      return i;
  }
  return -1;
}

BOOL CXTPReBar::AddToolBar(CXTPToolBar* pToolBar) {
  if (!pToolBar || !pToolBar->GetSafeHwnd() || !GetSafeHwnd()) return FALSE;
  CSize sz = pToolBar->CalcDockingLayout(kReBarLayoutLength, kReBarLayoutMode);
  ::MoveWindow(pToolBar->GetSafeHwnd(), 0, 0, sz.cx, sz.cy, FALSE);
  if (CXTPDockBar* pDockBar = pToolBar->GetDockBar()) pDockBar->RemoveCommandBar(pToolBar, -1);
  pToolBar->m_dwFlags &= ~kReBarDockFlags;
  pToolBar->m_dwStyle &= ~static_cast<DWORD>(CBRS_GRIPPER);

  REBARBANDINFOW rbbi = {};
  rbbi.cbSize = sizeof(rbbi);
  rbbi.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
  rbbi.fStyle = kReBarBandStyle;
  rbbi.hwndChild = pToolBar->GetSafeHwnd();
  rbbi.cxMinChild = sz.cx;
  rbbi.cyMinChild = sz.cy;
  rbbi.cx = sz.cx;
  if (!::SendMessageW(m_hWnd, RB_INSERTBANDW, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(&rbbi)))
    return FALSE;
  // Inserting at index -1 appends, so the new band is the last one and GetBandCount() - 1
  // addresses it.
  REBARBANDINFOW rbbiId = {};
  rbbiId.cbSize = sizeof(rbbiId);
  rbbiId.fMask = RBBIM_ID;
  rbbiId.wID = pToolBar->GetBarID();
  ::SendMessageW(m_hWnd, RB_SETBANDINFOW, GetBandCount() - 1, reinterpret_cast<LPARAM>(&rbbiId));
  return TRUE;
}
