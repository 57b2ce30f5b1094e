#include "server/ZELCallOut.h"

#include <cstddef>
#include <cstdlib>
#include <cwchar>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

zel::CallOutMap g_mapFormToCallOuts;

namespace {

// The tool record without the reserved pointer, which every version of the
// tooltip control accepts (44 bytes in the 32-bit product).
constexpr UINT kToolInfoSize = offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM);
static_assert(sizeof(void*) != 4 || kToolInfoSize == 44);
constexpr int kMaxTipWidth = 300;

BOOL IsInFormClient(HWND hWndForm, POINT ptScreen) {
  if (!hWndForm || !::IsWindow(hWndForm)) return FALSE;
  POINT pt = ptScreen;
  ::ScreenToClient(hWndForm, &pt);
  RECT rc;
  ::GetClientRect(hWndForm, &rc);
  return ::PtInRect(&rc, pt);
}

void RemoveFromFormList(CZELCallOutSite& site);

}  // namespace

CZELCallOut::CZELCallOut() {
  ZeroMemory(&m_ti, sizeof(m_ti));
  m_ti.cbSize = kToolInfoSize;
}

CZELCallOut::~CZELCallOut() {
  // The window goes first so that it never sees the freed text.
  if (m_hWnd) DestroyWindow();
  delete[] m_ti.lpszText;
  m_ti.lpszText = nullptr;
}

BOOL CZELCallOut::CreateCallOut(CZELCallOutSite* pSite) {
  if (!pSite) return FALSE;
  HWND hWndOwner = pSite->GetCallOutOwner();
  if (!hWndOwner) return FALSE;
  m_ti.hwnd = hWndOwner;
  m_ti.uId = 0;
  return Create(CWnd::FromHandle(hWndOwner),
                TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE);
}

void CZELCallOut::SetToolText(const CString& strText) {
  const int nLength = strText.GetLength();
  auto* pszText = new WCHAR[nLength + 1];
  wmemcpy(pszText, strText.GetString(), nLength);
  pszText[nLength] = 0;
  delete[] m_ti.lpszText;
  m_ti.lpszText = pszText;
}

void CZELCallOut::TrackOff() { ::SendMessage(m_hWnd, TTM_TRACKACTIVATE, FALSE, (LPARAM)&m_ti); }

void CZELCallOut::DeleteTool() { ::SendMessage(m_hWnd, TTM_DELTOOL, 0, (LPARAM)&m_ti); }

BOOL CZELCallOut::IsShown() const { return m_hWnd && ::IsWindowVisible(m_hWnd); }

void CZELCallOut::Show(LPCTSTR lpszText, LPCTSTR lpszTitle, int nIcon, int x, int y) {
  if (!m_hWnd || !lpszText || !*lpszText) return;
  const BOOL bVisible = IsShown();
  // Our own hiding: the tool must survive it.
  m_bHiding = 1;
  TrackOff();
  m_bHiding = 0;

  CString strText(lpszText);
  const WCHAR szTM[2] = {g_chTM, 0};
  strText.Replace(szTM, L"\r\n");
  SetToolText(strText);
  m_ti.uFlags = TTF_TRACK;
  if (bVisible) {
    ::SendMessage(m_hWnd, TTM_SETTOOLINFO, 0, (LPARAM)&m_ti);
  } else {
    // A balloon hidden by the program keeps its tool: drop it so the new text
    // is the only one.
    DeleteTool();
    ::SendMessage(m_hWnd, TTM_ADDTOOL, 0, (LPARAM)&m_ti);
  }

  const BOOL bTitle = lpszTitle && *lpszTitle;
  if ((nIcon >= TTI_INFO && nIcon <= TTI_ERROR) || bTitle) {
    ::SendMessage(m_hWnd, TTM_SETTITLE, zel::ClampCallOutIcon(nIcon),
                  (LPARAM)(bTitle ? lpszTitle : L""));
    m_bHasTitle = 1;
  } else if (m_bHasTitle) {
    // The title of an earlier balloon must not stay on this one.
    ::SendMessage(m_hWnd, TTM_SETTITLE, TTI_NONE, (LPARAM)L"");
    m_bHasTitle = 0;
  }

  ::SendMessage(m_hWnd, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  ::SendMessage(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  ::SendMessage(m_hWnd, TTM_TRACKACTIVATE, TRUE, (LPARAM)&m_ti);
  m_x = x;
  m_y = y;
  m_bHiding = 0;
  m_bClicked = 0;
  m_bPressPending = 0;
  m_nPress = 0;
}

void CZELCallOut::Move(int x, int y) {
  if (!IsShown()) return;
  ::SendMessage(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  m_x = x;
  m_y = y;
}

void CZELCallOut::HideByProgram() {
  if (!IsShown()) return;
  m_bHiding = 1;
  TrackOff();
  m_bHiding = 0;
}

LRESULT CZELCallOut::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;

    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      m_bClicked = 1;
      const LRESULT lResult = CToolTipCtrl::WindowProc(message, wParam, lParam);
      m_bPressPending = 1;
      m_nPress = (static_cast<DWORD>(message) << 16) | (static_cast<DWORD>(wParam) & 0xFFFF);
      // The close button repaints itself pressed; any other press closes now.
      MSG msg;
      if (!::PeekMessage(&msg, m_hWnd, WM_PAINT, WM_PAINT, PM_NOREMOVE)) {
        m_bPressPending = 0;
        if (IsShown()) {
          m_bHiding = 1;
          TrackOff();
          m_bHiding = 0;
        }
      }
      return lResult;
    }

    case WM_SHOWWINDOW: {
      if (wParam || m_bHiding) return 0;
      // The tooltip hides itself (close button, a click, a time-out of its own).
      if (!m_bPressPending) {
        m_bHiding = 1;
        TrackOff();
        DeleteTool();
        m_bHiding = 0;
      }
      if (m_bClicked) {
        ::SendMessage(m_ti.hwnd, ZEL_WM_CALLOUT_CLICKED, m_bPressPending, m_nPress);
        BOOL bAnimation = FALSE;
        if (::SystemParametersInfo(SPI_GETTOOLTIPANIMATION, 0, &bAnimation, 0) && bAnimation)
          DeleteTool();
      }
      return 0;
    }

    default:
      return CToolTipCtrl::WindowProc(message, wParam, lParam);
  }
}

namespace zel {

ZEL_CALLOUT_CONFIG ParseCallOutConfig(const CString& strConfig) {
  CStringArgs args(strConfig, g_chFM);
  ZEL_CALLOUT_CONFIG config;
  config.strText = args.GetAt(0);
  config.strTitle = args.GetAt(1);
  config.nIcon = _wtoi(args.GetAt(2));
  config.nTimeOut = _wtoi(args.GetAt(3));
  return config;
}

int ClampCallOutIcon(int nIcon) {
  return nIcon >= TTI_NONE && nIcon <= TTI_ERROR_LARGE ? nIcon : TTI_NONE;
}

void GetDefaultCallOutAnchor(CZELCallOutSite& site, POINT& pt) {
  RECT rc{};
  ::GetWindowRect(site.GetCallOutOwner(), &rc);
  const POINT& ptOffset = site.GetCallOutOffset();
  pt.x = rc.left + ptOffset.x;
  pt.y = rc.top + ptOffset.y;
}

void ShowCallOut(CZELCallOutSite& site, LPCTSTR lpszConfig, int x, int y) {
  const HWND hWndForm = site.GetCallOutForm();
  if (!lpszConfig || !*lpszConfig || !IsInFormClient(hWndForm, POINT{x, y})) return;

  const ZEL_CALLOUT_CONFIG config = ParseCallOutConfig(lpszConfig);
  CZELCallOut& callOut = site.GetCallOutCtrl();
  const BOOL bWasHidden = !callOut.IsShown();
  callOut.Show(config.strText, config.strTitle, config.nIcon, x, y);

  CallOutList*& pList = g_mapFormToCallOuts[hWndForm];
  if (!pList) pList = new CallOutList;
  // Without a balloon window it never counts as shown: list it once anyway.
  if (bWasHidden && !pList->Find(&site)) pList->AddTail(&site);

  RECT rc{};
  ::GetWindowRect(site.GetCallOutOwner(), &rc);
  site.GetCallOutOffset() = POINT{x - rc.left, y - rc.top};

  if (config.nTimeOut > 0)
    ::SetTimer(site.GetCallOutOwner(), ZEL_CALLOUT_TIMER_ID, config.nTimeOut, nullptr);
  site.InvalidateCallOutOwner();
}

void HideCallOut(CZELCallOutSite& site) {
  site.GetCallOutCtrl().HideByProgram();
  RemoveFromFormList(site);
}

void UpdateCallOutPosition(CZELCallOutSite& site) {
  POINT pt{};
  site.GetCallOutAnchor(pt);
  if (!IsInFormClient(site.GetCallOutForm(), pt)) {
    HideCallOut(site);
    return;
  }
  site.GetCallOutCtrl().Move(pt.x, pt.y);
}

void UpdateFormCallOuts(HWND hWndForm) {
  CallOutList* pList = nullptr;
  if (!g_mapFormToCallOuts.Lookup(hWndForm, pList) || !pList) return;
  // Hiding takes controls off the list (and may delete it): walk a copy.
  CArray<CZELCallOutSite*, CZELCallOutSite*> sites;
  for (POSITION pos = pList->GetHeadPosition(); pos;) sites.Add(pList->GetNext(pos));
  for (INT_PTR i = 0; i < sites.GetSize(); ++i) UpdateCallOutPosition(*sites[i]);
}

LPCWSTR CallOutButtonName(BOOL bClosed, UINT nMessage) {
  if (bClosed) return L"Close";
  if (nMessage == WM_LBUTTONDOWN) return L"Left";
  if (nMessage == WM_RBUTTONDOWN) return L"Right";
  if (nMessage == WM_MBUTTONDOWN) return L"Middle";
  return L"";
}

BOOL HandleCallOutMessage(CZELCallOutSite& site, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* pResult) {
  if (message == WM_TIMER && wParam == ZEL_CALLOUT_TIMER_ID) {
    HideCallOut(site);
    ::KillTimer(site.GetCallOutOwner(), ZEL_CALLOUT_TIMER_ID);
    if (pResult) *pResult = 0;
    return TRUE;
  }
  if (message == ZEL_WM_CALLOUT_CLICKED) {
    RemoveFromFormList(site);
    const UINT nKeys = LOWORD(lParam);
    site.OnCallOutClicked(wParam != 0, HIWORD(lParam), (nKeys & MK_SHIFT) != 0,
                          (nKeys & MK_CONTROL) != 0);
    if (pResult) *pResult = 0;
    return TRUE;
  }
  return FALSE;
}

const CallOutList* FindFormCallOuts(HWND hWndForm) {
  CallOutList* pList = nullptr;
  return g_mapFormToCallOuts.Lookup(hWndForm, pList) ? pList : nullptr;
}

}  // namespace zel

namespace {

void RemoveFromFormList(CZELCallOutSite& site) {
  const HWND hWndForm = site.GetCallOutForm();
  zel::CallOutList* pList = nullptr;
  if (!g_mapFormToCallOuts.Lookup(hWndForm, pList)) return;
  if (pList) {
    if (POSITION pos = pList->Find(&site)) pList->RemoveAt(pos);
    if (!pList->IsEmpty()) return;
    delete pList;
  }
  g_mapFormToCallOuts.RemoveKey(hWndForm);
}

}  // namespace
