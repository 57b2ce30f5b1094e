#include "controls/ribbon/backstage/ZELBackstagePage.h"

#include <climits>
#include <cwchar>

#include "core/graphics/ZELDraw.h"
#include "markup/Markup.h"
#include "xtp/backstage/XTPRibbonBackstageSeparator.h"

BEGIN_MESSAGE_MAP(CZELBackstagePage, CWnd)
ON_WM_CTLCOLOR()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// A decimal attribute; a missing one counts 0, a number out of range is
// held at the end of the range.
long long IntAttrib(CMarkup& xml, LPCWSTR lpszName) {
  const CString strValue = xml.GetChildAttrib(lpszName);
  return std::wcstoll(strValue, nullptr, 10);
}

int ClampToInt(long long n) {
  if (n < INT_MIN) return INT_MIN;
  if (n > INT_MAX) return INT_MAX;
  return static_cast<int>(n);
}

}  // namespace

CZELBackstagePage::~CZELBackstagePage() {
  // The separators' windows go with the page window; the map deletes the
  // objects.
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CZELBackstagePage::Create(CMarkup& xml, CWnd* pParentWnd) {
  if (!CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, 0))
    return FALSE;

  xml.ResetChildPos();
  while (xml.FindChildElem()) {
    const CString strKey = xml.GetChildAttrib(L"Key");
    if (strKey.IsEmpty() || xml.GetChildTagName().CompareNoCase(L"Separator") != 0) continue;
    CreateSeparator(strKey, xml);
  }
  return TRUE;
}

void CZELBackstagePage::CreateSeparator(const CString& strKey, CMarkup& xml) {
  const long long nLeft = IntAttrib(xml, L"Left");
  const long long nTop = IntAttrib(xml, L"Top");
  const CRect rc(ClampToInt(nLeft), ClampToInt(nTop), ClampToInt(nLeft + IntAttrib(xml, L"Width")),
                 ClampToInt(nTop + IntAttrib(xml, L"Height")));

  auto* pSeparator = new CXTPRibbonBackstageSeparator;
  // Shown: a separator the markup defines is there to be seen.
  if (!pSeparator->Create(L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, rc, this, kSeparatorId)) {
    delete pSeparator;
    return;
  }
  m_mapSeparators.SetValue(strKey, pSeparator);
}

void CZELBackstagePage::EmbedWindow(HWND hWnd) {
  if (!::IsWindow(hWnd)) return;
  ReleaseWindow();

  m_hwndEmbedded = hWnd;
  CRect rc;
  GetClientRect(&rc);
  ::SetParent(hWnd, GetSafeHwnd());

  m_dwSavedStyle = static_cast<DWORD>(::GetWindowLongPtrW(hWnd, GWL_STYLE));
  m_dwSavedExStyle = static_cast<DWORD>(::GetWindowLongPtrW(hWnd, GWL_EXSTYLE));
  const DWORD dwStyle = (m_dwSavedStyle & kEmbedStyleMask) | kEmbedStyleAdd;
  const DWORD dwExStyle = (m_dwSavedExStyle & kEmbedExStyleMask) | kEmbedExStyleAdd;
  if (dwStyle != m_dwSavedStyle) ::SetWindowLongPtrW(hWnd, GWL_STYLE, static_cast<LONG>(dwStyle));
  if (dwExStyle != m_dwSavedExStyle)
    ::SetWindowLongPtrW(hWnd, GWL_EXSTYLE, static_cast<LONG>(dwExStyle));

  ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CZELBackstagePage::ReleaseWindow() {
  if (!m_hwndEmbedded) return;
  HWND hWnd = m_hwndEmbedded;
  m_hwndEmbedded = nullptr;
  if (!::IsWindow(hWnd)) return;

  ::ShowWindow(hWnd, SW_HIDE);
  ::SetWindowLongPtrW(hWnd, GWL_STYLE, static_cast<LONG>(m_dwSavedStyle & ~WS_VISIBLE));
  ::SetWindowLongPtrW(hWnd, GWL_EXSTYLE, static_cast<LONG>(m_dwSavedExStyle));
  ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  // The window's entry among the host-form sites, if it has one, stays:
  // it may carry controls of its own.
  ::SetParent(hWnd, nullptr);
  ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
}

void CZELBackstagePage::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (::IsWindow(m_hwndEmbedded))
    ::SetWindowPos(m_hwndEmbedded, nullptr, 0, 0, cx, cy, SWP_NOZORDER);
}

void CZELBackstagePage::OnPaint() {
  CPaintDC dc(this);
  DrawPage(dc);
}

LRESULT CZELBackstagePage::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  if (HDC hdc = reinterpret_cast<HDC>(wParam)) DrawPage(*CDC::FromHandle(hdc));
  return 0;
}

void CZELBackstagePage::DrawPage(CDC& dc) {
  CRect rc;
  GetClientRect(&rc);
  dc.FillSolidRect(rc, ::GetSysColor(COLOR_WINDOW));

  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* pOldFont = dc.SelectObject(&font);
  const COLORREF clrOld = dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  CZELDraw::DrawText(&dc, L"No Embedded Window", rc, DT_CENTER | DT_VCENTER);
  dc.SetTextColor(clrOld);
  dc.SelectObject(pOldFont);
}

HBRUSH CZELBackstagePage::OnCtlColor(CDC* pDC, CWnd* /*pWnd*/, UINT /*nCtlColor*/) {
  pDC->SetBkColor(RGB(255, 255, 255));
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CZELBackstagePage::OnDestroy() {
  ReleaseWindow();
  CWnd::OnDestroy();
}
