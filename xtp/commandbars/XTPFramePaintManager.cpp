/*
 * Supplies the default measuring and painting of a themed window frame; derived themes add the
 * window region, the frame itself and the look of a single caption button. CalcFrameBorder feeds
 * GetCaptionRect. DrawFrameIcon and DrawCaptionButtons narrow one shared caption rectangle from
 * the left and from the right, so the title belongs after both, in the space that remains.
 * Colours, font and icon overrides are plain members that the painting reads as they stand.
 */
#include "xtp/commandbars/XTPFramePaintManager.h"

#include <algorithm>

#include "mfc/win/Frame.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPScreenMetrics.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"

// The height is taken from the frame metrics at construction: a frame of 4, a caption of 22 and a
// border of 1 give 25.
CXTPFramePaintManager::CXTPFramePaintManager(CXTPPaintManager* pPaintManager)
    : m_nFrameCaptionHeight(XTPFrameMetrics().cyFrame + XTPFrameMetrics().cyCaption -
                            XTPFrameMetrics().cyBorder),
      m_pPaintManager(pPaintManager) {
  ++s_nAlive;
}

int CXTPFramePaintManager::s_nAlive = 0;

CXTPFramePaintManager::~CXTPFramePaintManager() {
  m_fntFrameCaption.DeleteObject();
  --s_nAlive;
}

CRect CXTPFramePaintManager::GetCaptionRect(CXTPCommandBarsFrameHook* pFrameHook) {
  HWND hWnd = pFrameHook ? pFrameHook->GetSite() : nullptr;
  if (!hWnd) return CRect(0, 0, 0, 0);
  const CRect rcBorder = CalcFrameBorder(pFrameHook);
  RECT rcWindow = {};
  ::GetWindowRect(hWnd, &rcWindow);
  // The client origin in screen coordinates, less the window's top, gives the caption's bottom. A
  // window 800 wide at top 100, with borders of 8 and its client area starting at 130, yields 8,
  // 8, 792, 30.
  POINT ptClient = {0, 0};
  ::ClientToScreen(hWnd, &ptClient);
  return CRect(rcBorder.left, rcBorder.top, rcWindow.right - rcWindow.left - rcBorder.right,
               ptClient.y - rcWindow.top);
}

CRect CXTPFramePaintManager::CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) {
  RECT rc = {0, 0, 0, 0};
  const DWORD dwStyle = pFrameHook ? pFrameHook->GetSiteStyle() : 0;
  const DWORD dwExStyle = pFrameHook ? pFrameHook->GetSiteExStyle() : 0;
  ::AdjustWindowRectEx(&rc, dwStyle, FALSE, dwExStyle);
  // An empty rectangle grows outwards, so left comes back negative: -8 means a border of 8. The
  // left side is used for all four because the top would include the caption.
  const int n = -rc.left;
  return CRect(n, n, n, n);
}

CSize CXTPFramePaintManager::GetCaptionButtonSize(UINT /*nId*/) {
  // Asked through the virtual GetCaptionHeight, so the square buttons follow a theme that
  // overrides the height.
  const int n = GetCaptionHeight();
  return CSize(n, n);
}

CRect CXTPFramePaintManager::GetCaptionButtonMargins() { return CRect(0, 0, 0, 0); }

void CXTPFramePaintManager::FillFrame(CDC* pDC, CRect rc, BOOL bActive) {
  pDC->FillSolidRect(rc, bActive ? m_clrFrameCaptionActive : m_clrFrameCaptionInactive);
}

HICON CXTPFramePaintManager::GetFrameSmallIcon(HWND hWnd) {
  if (!hWnd) return nullptr;
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
  const DWORD dwExStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
  if ((dwExStyle & WS_EX_TOOLWINDOW) || !(dwStyle & WS_SYSMENU)) return nullptr;

  if (auto hIcon = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0)))
    return hIcon;
  if (auto hIcon = reinterpret_cast<HICON>(::GetClassLongPtrW(hWnd, GCLP_HICONSM))) return hIcon;
  // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so the first test finds a dialog frame
  // without the border bit. Such windows show an icon only if they or their class supply one, not
  // the fallbacks below.
  if ((dwStyle & WS_CAPTION) == WS_DLGFRAME || (dwExStyle & WS_EX_DLGMODALFRAME)) return nullptr;

  DWORD_PTR dwResult = 0;
  // A window that does not answer within 100 ms gets the stock icon instead of holding up the
  // painting any longer.
  if (::SendMessageTimeoutW(hWnd, WM_QUERYDRAGICON, 0, 0, SMTO_NORMAL, 100, &dwResult) &&
      dwResult)
    return reinterpret_cast<HICON>(dwResult);
  return ::LoadIconW(nullptr, IDI_WINLOGO);
}

HICON CXTPFramePaintManager::GetFrameLargeIcon(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (auto hIcon = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0)))
    return hIcon;
  return reinterpret_cast<HICON>(::GetClassLongPtrW(hWnd, GCLP_HICON));
}

CSize CXTPFramePaintManager::GetIconSize(HICON hIcon) {
  // A monochrome icon's mask holds both masks stacked: half its height
  // is the icon's, as the image handle measures icons.
  return CXTPImageManagerImageHandle::IconSize(hIcon);
}

void CXTPFramePaintManager::DrawFrameIcon(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook,
                                          CRect& rcCaption) {
  // An icon set by the theme replaces the window's own and may have its own size; the window's
  // icon is drawn at the system's small icon size.
  HICON hIcon = m_hIconFrame ? m_hIconFrame : GetFrameSmallIcon(pFrameHook->GetSite());
  if (!hIcon) return;
  CSize szIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  if (m_hIconFrame) szIcon = m_szIcon == CSize(0, 0) ? GetIconSize(hIcon) : m_szIcon;

  const int x = rcCaption.left + m_rcIconMargin.left;
  // Centred vertically: an icon 16 high in a caption 30 high starts 7 pixels below its top.
  const int y = rcCaption.top + (rcCaption.Height() - szIcon.cy) / 2;
  // A mirrored DC would mirror the icon too.
  const DWORD dwLayout = CXTPDrawHelpers::GetDCLayout(pDC);
  if (dwLayout & LAYOUT_RTL)
    CXTPDrawHelpers::SetDCLayout(pDC, LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED);
  ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, szIcon.cx, szIcon.cy, 0, nullptr, DI_NORMAL);
  if (dwLayout & LAYOUT_RTL) CXTPDrawHelpers::SetDCLayout(pDC, dwLayout);
  // With left at 8, margins of 2 and 4 and an icon 16 wide, the remaining caption starts at 30.
  // Without an icon the rectangle is not touched, margins included.
  rcCaption.left += m_rcIconMargin.left + szIcon.cx + m_rcIconMargin.right;
}

void CXTPFramePaintManager::DrawCaptionButtons(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook,
                                               CRect& rcCaption) {
  CXTPControls* pButtons = pFrameHook->GetCaptionButtons();
  if (!pButtons) return;
  // Collects the smallest left edge of the visible buttons, whatever their order: 700, 730 and 670
  // give 670. If none is visible, the caption keeps its right edge.
  int nLeft = rcCaption.right;
  BOOL bDrawn = FALSE;
  for (int i = 0; i < pButtons->GetCount(); ++i) {
    CXTPControl* pButton = pButtons->GetAt(i);
    if (!pButton->IsVisible()) continue;
    const CRect rc = pButton->GetRect();
    // A disabled button looks the same as one in an inactive frame.
    const BOOL bActive = pButton->GetEnabled() != FALSE && pFrameHook->IsFrameActive();
    DrawCaptionButton(pDC, rc, pButton->GetID(), pButton->GetSelected(), pButton->GetPressed(),
                      bActive);
    nLeft = bDrawn ? std::min<int>(nLeft, rc.left) : rc.left;
    bDrawn = TRUE;
  }
  if (bDrawn) rcCaption.right = nLeft;
}

void CXTPFramePaintManager::DrawCaptionText(CDC* pDC, CRect rcCaptionText, HWND hSite,
                                            BOOL bActive) {
  const CString strTitle = CXTPDrawHelpers::GetDefWindowText(hSite);
  UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  if (m_bCaptionCenterAligned) nFormat |= DT_CENTER;
  pDC->SetBkMode(TRANSPARENT);
  CXTPFontDC font(pDC, m_fntFrameCaption.GetSafeHandle() ? &m_fntFrameCaption : nullptr);
  pDC->SetTextColor(bActive ? m_clrFrameCaptionTextActive : m_clrFrameCaptionTextInactive);

  const DWORD dwStyle = hSite ? static_cast<DWORD>(::GetWindowLongW(hSite, GWL_STYLE)) : 0;
  const DWORD dwExStyle = hSite ? static_cast<DWORD>(::GetWindowLongW(hSite, GWL_EXSTYLE)) : 0;
  CString strApp;
  // The application part can be told apart only for a frame window that MFC holds in its permanent
  // map; other windows get their title drawn in one piece.
  if (dwStyle & FWS_PREFIXTITLE) {
    CWnd* pSite = CWnd::FromHandlePermanent(hSite);
    if (pSite && pSite->IsFrameWnd()) strApp = static_cast<CFrameWnd*>(pSite)->GetTitle();
  }
  const int nTitle = strTitle.GetLength();
  const int nApp = strApp.GetLength();
  // Splitting needs a title that ends with the application's: "Report - Editor" with "Editor"
  // leaves "Report - " as the document part. Right-to-left windows are drawn whole, since the
  // pieces below are placed from left to right.
  if (nApp == 0 || nApp > nTitle || strTitle.Right(nApp) != strApp ||
      (dwExStyle & WS_EX_LAYOUTRTL)) {
    pDC->DrawText(strTitle, rcCaptionText, nFormat);
    return;
  }
  const CString strDocument = strTitle.Left(nTitle - nApp);
  // Centring is dropped for this part because the next one is placed by its measured width from
  // the left edge.
  pDC->DrawText(strDocument, rcCaptionText, nFormat & ~DT_CENTER);
  rcCaptionText.left += pDC->GetTextExtent(strDocument).cx + 2;
  // With 5 pixels or less remaining, the application part is left out.
  if (rcCaptionText.Width() <= 5) return;
  if (bActive) pDC->SetTextColor(m_clrFrameCaptionTextActiveTitle);
  pDC->DrawText(strApp, rcCaptionText, nFormat);
}
