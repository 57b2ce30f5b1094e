#include "xtp/commandbars/XTPToolBar.h"

#include "mfc/win/BarLayout.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr DWORD kNewToolBarFlags = 0x3F;
constexpr wchar_t kToolBarClass[] = L"XTPToolBar";
constexpr DWORD kToolBarFloatingStyle = 0x86000100;  // popup, clipping, synchronised activation
constexpr DWORD kToolBarDockedStyle = 0x46000100;    // the same as a child

BOOL ToolBarRegisterClass() {
  WNDCLASSW wc = {};
  HINSTANCE hInstance = ::GetModuleHandleW(nullptr);
  if (::GetClassInfoW(hInstance, kToolBarClass, &wc)) return TRUE;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = hInstance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kToolBarClass;
  return AfxRegisterClass(&wc);
}

}  // namespace

IMPLEMENT_DYNCREATE(CXTPToolBar, CXTPCommandBar)

CXTPToolBar::CXTPToolBar() {
  m_dwFlags = kNewToolBarFlags;
  m_pDockContext = new CXTPDockContext(this);
}

CXTPToolBar::~CXTPToolBar() { delete m_pDockContext; }

void CXTPToolBar::SetVisible(BOOL bVisible) {
  m_bVisible = bVisible;
  if (HWND hWnd = GetSafeHwnd()) ::ShowWindow(hWnd, bVisible ? SW_SHOWNA : SW_HIDE);
}

BOOL CXTPToolBar::CreateBarWindow(DWORD dwPosition) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return FALSE;
  if (dwPosition <= xtpBarRight)
    return pCommandBars->DockCommandBar(this, nullptr,
                                        pCommandBars->GetDockBar(static_cast<int>(dwPosition)));
  if (dwPosition == xtpBarFloating) {
    if (!CreateToolBarWindow(pCommandBars->GetSite(), TRUE)) return FALSE;
    return pCommandBars->FloatCommandBar(this);
  }
  return FALSE;
}

BOOL CXTPToolBar::CreateToolBarWindow(CWnd* pParentWnd, BOOL bFloating) {
  if (!GetSafeHwnd()) {
    if (!ToolBarRegisterClass()) return FALSE;
    CWnd* pSite = GetSite();
    DWORD dwExStyle = 0;
    if ((pSite && pSite->GetSafeHwnd() && (pSite->GetExStyle() & WS_EX_LAYOUTRTL)) || IsLayoutRTL())
      dwExStyle |= WS_EX_LAYOUTRTL;
    CSize sz(100, 100);
    if (m_pDockContext && !m_pDockContext->m_rectDragFloat.IsRectEmpty())
      sz = m_pDockContext->m_rectDragFloat.Size();
    if (!CreateEx(dwExStyle, kToolBarClass, m_strTitle, bFloating ? kToolBarFloatingStyle : kToolBarDockedStyle,
                  CRect(CPoint(0, 0), sz), pParentWnd, 0))
      return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, 0);
    ::ShowWindow(m_hWnd, SW_SHOWNA);
  }
  if (bFloating) {
    ModifyStyle(WS_CHILD, WS_POPUP);
    // A floating bar belongs to the window it floats over.
    HWND hOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    ::SetParent(m_hWnd, nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hOwner));
    if (hOwner && (::GetWindowLongW(hOwner, GWL_EXSTYLE) & WS_EX_TOPMOST))
      ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    ModifyStyle(WS_POPUP, WS_CHILD);
  }
  return TRUE;
}

CSize CXTPToolBar::CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) {
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOldFont = dc.SelectObject(pPaintManager->GetRegularFont());
  CSize sz = m_pControls->CalcToolbarLayout(&dc, nLength, dwMode, GetBorders(), nWidth);
  dc.SelectObject(pOldFont);
  return sz;
}

CSize CXTPToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOldFont = dc.SelectObject(pPaintManager->GetRegularFont());
  int nWidth = nLength;
  if ((dwMode & (LM_MRUWIDTH | LM_LENGTHY)) || nLength <= 0) nWidth = m_nMRUWidth;
  // Rows for the width under the caption line the bar's drawing puts there.
  CRect rcBorder(3, 3, 3, 3);
  if (GetPosition() == xtpBarFloating)
    rcBorder.top += pPaintManager->DrawFloatingCaption(&dc, this, FALSE).cy + 1;
  CSize sz = m_pControls->CalcToolbarLayout(&dc, nWidth, (dwMode & LM_COMMIT) | LM_HORZ | LM_HORZDOCK,
                                            rcBorder);
  dc.SelectObject(pOldFont);
  return sz;
}

// --- Reset ---------------------------------------------------------------------------------

BOOL CXTPToolBar::ConfirmReset() {
  CString strFormat = XTPResourceManager()->LoadString(XTP_IDS_CONFIRM_RESET);
  CString strMessage;
  strMessage.Format(strFormat, static_cast<LPCTSTR>(GetTitle()));
  CWnd* pSite = GetSite();
  HWND hOwner = pSite ? pSite->GetSafeHwnd() : nullptr;
  return ::MessageBoxW(hOwner, strMessage, AfxGetAppName(), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CXTPToolBar::Reset(BOOL bShowWarningMessage) {
  if (!m_bBuiltIn || m_nBarID == 0 || !m_bCustomizable) return;
  if (bShowWarningMessage && !ConfirmReset()) return;
  CXTPOriginalControls* pOriginal = m_pControls->GetSnapshot();
  if (pOriginal) {
    // The snapshot stays the bar's while its copies come back.
    pOriginal->InternalAddRef();
    m_pControls->RemoveAll();
    for (int i = 0; i < pOriginal->GetCount(); ++i) {
      CXTPControl* pControl = pOriginal->GetAt(i);
      if (!pControl->m_bTemporary) m_pControls->AddClone(pControl, -1, TRUE);
    }
    pOriginal->InternalRelease();
  }
  if (CWnd* pSite = GetSite())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TOOLBARRESET, 0, reinterpret_cast<LPARAM>(this));
  UpdateCommandUI();
  DelayLayout();
}

BOOL CXTPToolBar::IsResettable() const {
  if (!IsCustomizable()) return FALSE;
  CXTPOriginalControls* pOriginal = m_pControls->GetSnapshot();
  return !pOriginal || !m_pControls->IsEqual(pOriginal);
}
