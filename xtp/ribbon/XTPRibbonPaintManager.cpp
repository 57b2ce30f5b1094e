/*
 * Sets up and refreshes the metrics, font and tab painter a ribbon look builds on, and holds the
 * drawing helpers the looks share. The constructor reads the system metrics and builds the tab
 * painter, while RefreshMetrics derives the ribbon font, the tab row height and the group caption
 * height from the command bar painter, with fixed minimums. The glass helpers depend on whether
 * the ribbon reports a composited frame. The remaining helpers work out coordinates or group
 * positions and leave the actual faces to the virtual drawing operations of a look.
 */
#include "xtp/ribbon/XTPRibbonPaintManager.h"

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// The order is a contract: m_pSystemMetrics is filled index by index from this table, and
// GetCaptionHeight reads entries 1 and 2 by number. A new entry also needs the array size in the
// constructor and the loop in RefreshSystemMetrics to grow.
constexpr int kSystemMetricIds[5] = {SM_CYBORDER, SM_CYCAPTION, SM_CYFRAME, SM_CXSMICON,
                                     SM_CYSMICON};

// The non-client metrics without the padded-border field (504 bytes).
constexpr UINT kNonClientMetricsSize = 504;

// Reads the screen's horizontal DPI once and keeps it for the life of the process. A missing
// screen DC or a non-positive answer gives 96, so callers can divide by the result.
int ScreenLogPixelsX() {
  static int s_nDpiX = 0;
  if (s_nDpiX == 0) {
    HDC hDC = ::GetDC(nullptr);
    s_nDpiX = hDC ? ::GetDeviceCaps(hDC, LOGPIXELSX) : 96;
    if (hDC) ::ReleaseDC(nullptr, hDC);
    if (s_nDpiX <= 0) s_nDpiX = 96;
  }
  return s_nDpiX;
}

}  // namespace

CXTPRibbonPaintManager::CXTPRibbonPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager), m_pSystemMetrics(new int[5]) {
  // Only the system metrics and the tab painter are set up here. The ribbon font and the colours
  // keep their defaults until RefreshMetrics runs, so that call has to come before drawing.
  RefreshSystemMetrics();
  m_pTabPaintManager = CreateRibbonTabPaintManager();
  m_pTabPaintManager->RefreshMetrics();
}

CXTPRibbonPaintManager::~CXTPRibbonPaintManager() {
  delete[] m_pSystemMetrics;
  // Gives up the one reference held since construction; the tab painter is reference counted, so
  // it is not deleted directly.
  if (m_pTabPaintManager) m_pTabPaintManager->InternalRelease();
  m_fontRibbon.DeleteObject();
}

void CXTPRibbonPaintManager::RefreshSystemMetrics() {
  for (int i = 0; i < 5; ++i) m_pSystemMetrics[i] = ::GetSystemMetrics(kSystemMetricIds[i]);
}

void CXTPRibbonPaintManager::RefreshMetrics() {
  RefreshSystemMetrics();

  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = kNonClientMetricsSize;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &ncm, 0);
  // A negative lfHeight is a character height and a positive one a cell height; only the magnitude
  // matters here.
  int nHeight = ncm.lfMenuFont.lfHeight < 0 ? -ncm.lfMenuFont.lfHeight : ncm.lfMenuFont.lfHeight;
  if (m_pPaintManager && m_pPaintManager->m_nFontHeight > 11)
    nHeight = m_pPaintManager->m_nFontHeight;
  // Small fonts all count as 11. A menu font of -12 gives 12 and then 11, while a command bar font
  // height of 16 passes through unchanged.
  if (nHeight <= 12) nHeight = 11;

  LOGFONT lf = {};
  CFont* pRegular = m_pPaintManager ? m_pPaintManager->GetRegularFont() : nullptr;
  // GetLogFont fills lf as the last test of the condition, so the stock GUI font is read only when
  // there is no usable regular font.
  if (!pRegular || !pRegular->GetSafeHandle() || !pRegular->GetLogFont(&lf))
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  if (m_fontRibbon.NeedsRefresh()) m_fontRibbon.SetStandardFont(&lf);

  int nControlHeight = m_pPaintManager ? m_pPaintManager->m_nEditHeight : 0;
  if (nControlHeight < 22) nControlHeight = 22;
  // Heights up to 22 give a tab row of 23; above that the row is two pixels taller than the edit
  // height, so 24 gives 26.
  m_nTabsHeight = nControlHeight > 22 ? nControlHeight + 2 : 23;
  m_rcGroupsMargins.SetRectEmpty();
  // Multiplying before dividing keeps the precision of the integer arithmetic. At 96 DPI a height
  // of 16 gives 16 * 144 / 96 = 24, and 11 gives 16, which the next line raises to 17.
  m_nGroupCaptionHeight = nHeight * 144 / ScreenLogPixelsX();
  if (m_nGroupCaptionHeight < 17) m_nGroupCaptionHeight = 17;

  if (m_pTabPaintManager) {
    m_pTabPaintManager->RefreshMetrics();
    m_pTabPaintManager->m_bUseStandardFont = TRUE;
    // The tab strip gets the same LOGFONT that is offered to the ribbon font, so tab texts and
    // group captions stay in one face.
    m_pTabPaintManager->SetFontIndirect(&lf);
  }
}

int CXTPRibbonPaintManager::GetCaptionHeight(const CXTPRibbonBar*) {
  // The frame's caption until a look measures its own.
  return m_pSystemMetrics[1] + m_pSystemMetrics[2];
}

CXTPTabPaintManager* CXTPRibbonPaintManager::CreateTabPaintManager() {
  return CreateRibbonTabPaintManager();
}

// Returns a new painter on each call, built in three stages: appearance set, colour set, then
// options. It may run while the constructor is still active, so it can rely on m_pPaintManager but
// not on anything a derived look sets up.
CXTPTabPaintManager* CXTPRibbonPaintManager::CreateRibbonTabPaintManager() {
  auto* pTabPaintManager = new CXTPTabPaintManager();
  auto* pTheme = new CXTPRibbonTabTheme(this);
  pTheme->m_bOption1 = TRUE;
  pTheme->m_bOption2 = FALSE;
  pTheme->m_bOption3 = TRUE;
  pTheme->m_rcHeaderMargin = CRect(0, 1, 0, 0);
  pTabPaintManager->SetAppearanceSet(pTheme, pTabPaintManager->GetAppearance());
  pTabPaintManager->OnPropertyChanged();
  pTabPaintManager->SetLayout(xtpTabLayoutSizeToFit);
  pTabPaintManager->OnPropertyChanged();

  auto* pColorSet = new CXTPRibbonTabColorSet();
  // The field is assigned directly, so the colour set it held must be deleted first or it would
  // leak.
  delete pTabPaintManager->m_pColorSet;
  pTabPaintManager->m_pColorSet = pColorSet;
  pColorSet->SetPaintManager(pTabPaintManager);
  pColorSet->RefreshMetrics();
  pTabPaintManager->OnPropertyChanged();

  pTabPaintManager->m_bHotTracking = TRUE;
  pTabPaintManager->m_nClientFrame = 1;
  pTabPaintManager->m_rcButtonMargin = CRect(0, 2, 0, 2);
  pTabPaintManager->m_rcButtonTextPadding = CRect(4, 0, 4, 0);
  pTabPaintManager->m_bFillBackground = FALSE;
  pTabPaintManager->m_bDrawTextEndEllipsis = FALSE;
  pTabPaintManager->m_bDrawTextNoPrefix = FALSE;
  pTabPaintManager->m_bDrawFocusRect = FALSE;
  pTabPaintManager->m_nButtonExtraLength = 21;
  // Copied once at creation; RefreshMetrics of this class does not carry later changes of the flag
  // over.
  pTabPaintManager->m_bClearTypeTextQuality =
      m_pPaintManager ? m_pPaintManager->m_bClearTypeTextQuality : FALSE;
  pTabPaintManager->m_bClipHeader = FALSE;
  pTabPaintManager->m_toolBehaviour = 2;
  return pTabPaintManager;
}

// --- What the base draws itself --------------------------------------------------------

void CXTPRibbonPaintManager::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar || !pBar->GetSafeHwnd()) return;
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
}

BOOL CXTPRibbonPaintManager::IsRibbonFrameThemed(CDC*, CXTPRibbonBar* pRibbonBar) {
  return pRibbonBar && pRibbonBar->IsFrameThemeEnabled();
}

void CXTPRibbonPaintManager::DrawGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup) {
  CXTPCommandBar* pBar = pGroup ? pGroup->GetParent() : nullptr;
  if (!pDC || !pBar) return;
  CRect rc(0, 0, 0, 0);
  if (pBar->GetSafeHwnd()) pBar->GetClientRect(&rc);
  // The background goes first, since the group paints over it. A bar without a window leaves rc
  // empty, but the group is still asked to draw.
  FillGroupPopupToolBar(pDC, pGroup, pBar);
  pGroup->Draw(pDC, rc);
}

void CXTPRibbonPaintManager::DrawCaptionTextOnGlass(CDC* pDC, CString strText, CWnd* pSite,
                                                    BOOL bActive, CRect rc) {
  constexpr UINT kFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  const BOOL bMaximized = pSite && pSite->GetSafeHwnd() && pSite->IsZoomed();
  const OSVERSIONINFOW& os = XTPOsVersionRecord();
  // True for 6.1 and 10.0, false for 6.0.
  const BOOL bSevenOrLater = os.dwPlatformId == VER_PLATFORM_WIN32_NT &&
                             (os.dwMajorVersion > 6 || (os.dwMajorVersion == 6 && os.dwMinorVersion >= 1));
  if (bMaximized && !bSevenOrLater) {
    pDC->SetTextColor(0xFFFFFF);
    pDC->DrawText(strText, rc, kFlags);
    return;
  }
  CXTPWinThemeWrapper theme;
  theme.OpenThemeData(nullptr, L"WINDOW");
  if (!theme.IsAppThemed()) {
    pDC->SetTextColor(0);
    pDC->DrawText(strText, rc, kFlags);
    theme.CloseThemeData();
    return;
  }
  // Five extra pixels on each side give the glow room: a text rectangle from 10 to 110 gets a
  // buffer from 5 to 115.
  CRect rcBuffer(rc.left - 5, rc.top, rc.right + 5, rc.bottom);
  HDC hBuffer = nullptr;
  HPAINTBUFFER hPaint = theme.BeginBufferedPaint(pDC->GetSafeHdc(), &rcBuffer, &hBuffer);
  // The buffer replaces the caption pixels when the paint ends, so what is already drawn there is
  // copied in first. Without the copy the background behind the title would be lost.
  if (hBuffer) {
    ::BitBlt(hBuffer, rcBuffer.left, rcBuffer.top, rcBuffer.Width(), rcBuffer.Height(),
             pDC->GetSafeHdc(), rcBuffer.left, rcBuffer.top, SRCCOPY);
    ::SetTextColor(hBuffer, 0);
    CXTPFramePaintManager* pFrame = m_pPaintManager ? m_pPaintManager->GetFramePaintManager() : nullptr;
    HGDIOBJ hOld = pFrame && pFrame->m_fntFrameCaption.GetSafeHandle()
                       ? ::SelectObject(hBuffer, pFrame->m_fntFrameCaption.GetSafeHandle())
                       : nullptr;
    DTTOPTS opts = {};
    opts.dwSize = sizeof(opts);
    opts.dwFlags = DTT_COMPOSITED | DTT_GLOWSIZE;
    opts.iGlowSize = 8;
    CRect rcText = rc;
    theme.DrawThemeTextEx(hBuffer, bMaximized ? 5 : 1, bActive ? 1 : 2, strText, kFlags, &rcText,
                          &opts);
    // The caption font belongs to the frame painter, so it is deselected before the buffer DC goes
    // away.
    if (hOld) ::SelectObject(hBuffer, hOld);
  }
  theme.EndBufferedPaint(hPaint);
  theme.CloseThemeData();
}

void CXTPRibbonPaintManager::DrawFrameIcon(CDC* pDC, CXTPRibbonBar* pRibbonBar, HICON hIcon,
                                           CRect rc) {
  if (!pDC || !hIcon) return;
  if (pRibbonBar && pRibbonBar->IsFrameDwmComposited()) {
    // The alpha test runs only when the icon handle changes, so repeated caption paints with the
    // same icon reuse the stored answer.
    if (hIcon != m_hLastFrameIcon) {
      m_hLastFrameIcon = hIcon;
      m_bLastFrameIconAlpha = CXTPImageManager::IsAlphaIcon(hIcon);
    }
    if (!m_bLastFrameIconAlpha) {
      CXTPImageManager::DrawIconOpaque(pDC->GetSafeHdc(), hIcon, rc.TopLeft(), rc.Size());
      return;
    }
  }
  ::DrawIconEx(pDC->GetSafeHdc(), rc.left, rc.top, hIcon, rc.Width(), rc.Height(), 0, nullptr,
               DI_NORMAL);
}

BOOL CXTPRibbonPaintManager::IsRectInDwmCaption(CXTPCommandBar* pBar, LPCRECT lpRect) {
  auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(pBar);
  if (!pRibbonBar || !lpRect || !pRibbonBar->IsFrameDwmComposited()) return FALSE;
  CRect rcCaption = pRibbonBar->m_rcCaption;
  CXTPRibbonPaintManager* pRibbon = pRibbonBar->GetRibbonPaintManager();
  // With a flat frame the tab row counts as part of the glass: a caption ending at 30 and tabs 23
  // high reach down to 53.
  if (pRibbon && pRibbon->m_bFlatFrame) rcCaption.bottom += pRibbonBar->GetTabsHeight();
  CRect rcIntersect;
  return rcIntersect.IntersectRect(rcCaption, lpRect);
}

BOOL CXTPRibbonPaintManager::GetGroupEntrySides(CXTPControl* pControl, BOOL& bLeft,
                                                BOOL& bRight) {
  CXTPRibbonGroup* pGroup = pControl ? pControl->m_pRibbonGroup : nullptr;
  if (!pGroup || !pGroup->m_bControlsGrouping || pControl->GetSelected()) return FALSE;
  CXTPControls* pControls = pControl->GetControls();
  if (!pControls) return FALSE;
  bLeft = pControl->GetBeginGroup() || pControl->m_bWrap;
  const int nCount = pControls->GetCount();
  const int nIndex = pControl->GetIndex();
  CXTPControl* pNext = nullptr;
  BOOL bWrapped = FALSE;
  // Looks for the next visible control, going round past the end. With four controls and index 2
  // the order is 3, 0, 1; a hit at 0 or 1 lies before the control and so marks it as the last of
  // its row.
  for (int n = 1; n < nCount; ++n) {
    const int i = (nIndex + n) % nCount;
    if (i == nIndex) break;
    CXTPControl* p = pControls->GetAt(i);
    if (p->IsVisible(xtpHidePopup) && !(p->GetFlags() & 2)) {
      pNext = p;
      bWrapped = i < nIndex;
      break;
    }
  }
  // The right end is also reached when the following control starts a new group or a new row.
  bRight = !pNext || bWrapped || pNext->GetBeginGroup() || pNext->m_bWrap;
  return TRUE;
}

void CXTPRibbonPaintManager::DrawSystemButtonOverPopup(CDC* pDC, CXTPPopupBar* pPopup, CRect rcClient) {
  auto* pButton = pPopup ? dynamic_cast<CXTPRibbonControlSystemButton*>(pPopup->m_pControlPopup) : nullptr;
  auto* pRibbonBar = pButton ? dynamic_cast<CXTPRibbonBar*>(pButton->GetParent()) : nullptr;
  if (!pRibbonBar || !pRibbonBar->GetSafeHwnd() || !pPopup->GetSafeHwnd() ||
      !(pRibbonBar->IsFrameThemeEnabled() || pRibbonBar->m_bShowCaptionAlways))
    return;
  CRect rcButton = pButton->GetRect();
  // The button's rectangle is in ribbon coordinates, so it goes through screen coordinates into
  // those of the popup, and the button is drawn only where the two areas meet.
  pRibbonBar->ClientToScreen(&rcButton);
  pPopup->ScreenToClient(&rcButton);
  CRect rcMeet;
  if (rcMeet.IntersectRect(rcButton, rcClient)) DrawSystemButton(pDC, pButton, rcButton);
}

void CXTPRibbonPaintManager::DrawQuickAccessCustomizeGlyph(CDC* pDC, CRect rc) {
  const int cx = rc.CenterPoint().x, cy = rc.CenterPoint().y;
  // The highlight pass is drawn first and one pixel lower, so the text colour pass leaves it
  // showing as an edge below. For a centre of (10, 10) the dark bar covers x 8 to 12 at y 7 and
  // the arrow points to (10, 12).
  for (int nPass = 0; nPass < 2; ++nPass) {
    const COLORREF clr = ::GetSysColor(nPass == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNTEXT);
    const int d = nPass == 0 ? 1 : 0;
    pDC->FillSolidRect(cx - 2, cy - 3 + d, 5, 1, clr);
    CXTPPaintManager::FillTriangle(pDC, clr, CPoint(cx - 2, cy + d), CPoint(cx + 2, cy + d),
                                   CPoint(cx, cy + 2 + d));
  }
}

void CXTPRibbonPaintManager::DrawQuickAccessMoreGlyph(CDC* pDC, CRect rc) {
  const int cx = rc.CenterPoint().x, cy = rc.CenterPoint().y;
  const COLORREF clrLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrText = ::GetSysColor(COLOR_BTNTEXT);
  // The light triangles are one pixel larger than the dark ones drawn over them, which leaves a
  // light rim. Both loops must use the same x values to stay aligned.
  for (int x : {cx - 3, cx + 1}) {
    CXTPPaintManager::FillTriangle(pDC, clrLight, CPoint(x, cy - 2), CPoint(x + 2, cy),
                                   CPoint(x, cy + 2));
  }
  for (int x : {cx - 3, cx + 1}) {
    CXTPPaintManager::FillTriangle(pDC, clrText, CPoint(x, cy - 1), CPoint(x + 1, cy),
                                   CPoint(x, cy + 1));
  }
}
