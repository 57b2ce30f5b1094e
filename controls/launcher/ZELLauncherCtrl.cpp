#include "controls/launcher/ZELLauncherCtrl.h"

#include <wchar.h>

#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace {


}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELLauncherCtrl, "ZEL.Launcher.1", CLSID_ZELLauncher, IDS_ZELLAUNCHER,
                      IDB_ZELLAUNCHER)

#define ZEL_CONTROL_CLASS CZELLauncherCtrl
#define ZEL_CONTROL_MEMBERS "controls/launcher/ZELLauncherMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELLauncherCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_COPYDATA()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_MESSAGE(ZEL_WM_LAUNCHERHIDE, OnLauncherHide)
END_MESSAGE_MAP()

CZELLauncherCtrl::CZELLauncherCtrl() {
  InitializeIIDs(&DIID__DZELLauncher, &DIID__DZELLauncherEvents);
}

void CZELLauncherCtrl::DoPropExchange(CPropExchange* /*pPX*/) {}

int CZELLauncherCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bPaintBackground = 1;
  m_bPassFocusOn = 1;

  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(lf.lfFaceName, LF_FACESIZE, L"Tahoma");
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&lf);

  // A block that cannot be opened leaves the control without that channel.
  if (m_fileMap.Open() != 0) {
    m_fileMap.Lock();
    m_fileMap.GetData()->SetWindow(m_hWnd);
    m_fileMap.Unlock();
  }
  if (m_fileMap2.Open() != 0) {
    m_fileMap2.Lock();
    m_fileMap2.GetData()->Clear();
    m_fileMap2.Unlock();
  }

  SetTimer(kPollTimerId, s_nPollPeriodMs, nullptr);
  if (!m_bDesignForm) ShowWindow(SW_HIDE);
  return 0;
}

void CZELLauncherCtrl::OnDestroy() {
  KillTimer(kPollTimerId);
  // The block may outlive this control (another process holds it): a later
  // launcher must not send to whatever window gets this handle next. A newer
  // control's handle stays.
  if (m_fileMap.IsMapped()) {
    m_fileMap.Lock();
    LAUNCHER_FILEMAP_DATA* pData = m_fileMap.GetData();
    if (pData->GetWindow() == m_hWnd) pData->SetWindow(nullptr);
    m_fileMap.Unlock();
  }
  CZELOleBase::OnDestroy();
}

// Run-time controls stay hidden whatever the container asks.
void CZELLauncherCtrl::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  if (!m_bDesignForm) lpwndpos->flags &= ~SWP_SHOWWINDOW;
  CZELOleBase::OnWindowPosChanging(lpwndpos);
}

void CZELLauncherCtrl::OnShowWindow(BOOL bShow, UINT nStatus) {
  CZELOleBase::OnShowWindow(bShow, nStatus);
  if (bShow && !m_bDesignForm) PostMessage(ZEL_WM_LAUNCHERHIDE);
}

LRESULT CZELLauncherCtrl::OnLauncherHide(WPARAM, LPARAM) {
  if (!m_bDesignForm && (GetStyle() & WS_VISIBLE) != 0) ShowWindow(SW_HIDE);
  return 0;
}

UINT CZELLauncherCtrl::s_nPollPeriodMs = CZELLauncherCtrl::kPollPeriodMs;

void CZELLauncherCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kPollTimerId) {
    CZELOleBase::OnTimer(nIDEvent);
    return;
  }
  LAUNCHER_FILEMAP_DATA2* pData = m_fileMap2.GetData();
  if (pData == nullptr || pData->bBusy != 0 || pData->bReady == 0) return;

  // The field holds no terminating zero when the text fills it.
  const size_t nLength = wcsnlen(pData->szText, LAUNCHER_FILEMAP_DATA2::kTextChars);
  const CString strParams(pData->szText, static_cast<int>(nLength));
  HandOver(strParams);

  m_fileMap2.Lock();
  pData->Clear();
  m_fileMap2.Unlock();
}

BOOL CZELLauncherCtrl::OnCopyData(CWnd* /*pWnd*/, COPYDATASTRUCT* pCopyDataStruct) {
  CString strParams;
  if (pCopyDataStruct != nullptr && pCopyDataStruct->lpData != nullptr) {
    // Never past cbData, whether or not the sender put a zero at the end.
    const size_t nMaxChars = pCopyDataStruct->cbData / sizeof(WCHAR);
    const auto* pszText = static_cast<const WCHAR*>(pCopyDataStruct->lpData);
    strParams = CString(pszText, static_cast<int>(wcsnlen(pszText, nMaxChars)));
  }
  HandOver(strParams);
  return TRUE;
}

void CZELLauncherCtrl::HandOver(const CString& strParams) {
  if (m_hWndForm != nullptr && ::GetForegroundWindow() != m_hWndForm)
    BringFormToFront(m_hWndForm);
  FireOnLaunchAttempt(strParams);
}

void CZELLauncherCtrl::BringFormToFront(HWND hWndForm) {
  if (hWndForm == nullptr || !::IsWindow(hWndForm)) return;
  HWND hWndForeground = ::GetForegroundWindow();
  const DWORD dwFormThread = ::GetWindowThreadProcessId(hWndForm, nullptr);
  const DWORD dwForegroundThread =
      hWndForeground != nullptr ? ::GetWindowThreadProcessId(hWndForeground, nullptr) : 0;
  if (dwForegroundThread != 0 && dwForegroundThread != dwFormThread) {
    ::AttachThreadInput(dwForegroundThread, dwFormThread, TRUE);
    ::SetForegroundWindow(hWndForm);
    ::AttachThreadInput(dwForegroundThread, dwFormThread, FALSE);
  } else {
    ::SetForegroundWindow(hWndForm);
  }
  ::ShowWindow(hWndForm, ::IsIconic(hWndForm) ? SW_RESTORE : SW_SHOW);
}

void CZELLauncherCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& /*rcInvalid*/) {
  if (!m_bDesignForm) return;
  const COLORREF clrHighlight = ::GetSysColor(COLOR_3DHIGHLIGHT);
  const COLORREF clrShadow = ::GetSysColor(COLOR_3DSHADOW);
  CRect rc = rcBounds;
  pDC->Draw3dRect(&rc, clrHighlight, clrShadow);
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(&rc, clrShadow, clrHighlight);
  rc.DeflateRect(1, 1);

  CFont* pOldFont = pDC->SelectObject(&m_font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOldText = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  pDC->DrawText(L"ZEL OLE Launcher", -1, &rc,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  pDC->SetTextColor(clrOldText);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}
