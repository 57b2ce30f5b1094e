#include "controls/editor/EditorPopup.h"

CEditorPopup::~CEditorPopup() = default;

BEGIN_MESSAGE_MAP(CEditorPopup, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_MOUSEACTIVATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CEditorPopup::Create(HWND hWndOwner) {
  m_hWndOwner = hWndOwner;
  BOOL bTooltip = FALSE;
  BOOL bCombo = FALSE;
  ::SystemParametersInfoW(SPI_GETTOOLTIPANIMATION, 0, &bTooltip, 0);
  ::SystemParametersInfoW(SPI_GETCOMBOBOXANIMATION, 0, &bCombo, 0);
  m_bAnimate = bTooltip && bCombo;
  LPCTSTR lpszClass = AfxRegisterWndClass(0);
  return CreateEx(0, lpszClass, L"", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0),
                  CWnd::FromHandle(hWndOwner), 0);
}

void CEditorPopup::MoveTo(int x, int y) {
  if (m_bSliding) return;
  if (m_bAnimate) {
    POINT pt = {0, 0};
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), &pt, 1);
    m_ptFrom = pt;
    m_ptTo = {x, y};
    m_bSliding = TRUE;
    m_dwSlideStart = ::GetTickCount();
    SetTimer(kSlideTimer, 50, nullptr);
    return;
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CEditorPopup::Draw(CDC*, const CRect&, const CRect&) {}

void CEditorPopup::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  Draw(&dc, rcClient, CRect(dc.m_ps.rcPaint));
}

LRESULT CEditorPopup::OnPrintClient(WPARAM wParam, LPARAM) {
  CRect rcClient;
  GetClientRect(&rcClient);
  Draw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rcClient, rcClient);
  return 0;
}

int CEditorPopup::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CEditorPopup::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kSlideTimer) return;
  const DWORD dwElapsed = ::GetTickCount() - m_dwSlideStart;
  if (dwElapsed < kSlideMilliseconds) {
    const float f = static_cast<float>(dwElapsed) / static_cast<float>(kSlideMilliseconds);
    const int x = m_ptFrom.x + static_cast<int>(static_cast<float>(m_ptTo.x - m_ptFrom.x) * f);
    const int y = m_ptFrom.y + static_cast<int>(static_cast<float>(m_ptTo.y - m_ptFrom.y) * f);
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  SetWindowPos(nullptr, m_ptTo.x, m_ptTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  KillTimer(kSlideTimer);
  m_bSliding = FALSE;
}

BEGIN_MESSAGE_MAP(CAutoList, CEditorPopup)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CAutoList::CAutoList() {
  m_font.CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    L"Tahoma");
}

CAutoList::~CAutoList() {
  // The list view goes before the popup's window.
  if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CAutoList::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CEditorPopup::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kListId)) return -1;
  return 0;
}

void CAutoList::OnSize(UINT nType, int cx, int cy) {
  CEditorPopup::OnSize(nType, cx, cy);
  m_list.MoveWindow(0, 0, cx, cy, TRUE);
}
