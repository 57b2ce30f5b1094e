#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPScrollBase.h"

namespace {

// 1 normal, 2 hot, 3 pressed, 4 disabled.
int UxPartState(const SCROLLBAR_PARTS& parts, int nPart, int nPressed, int nHot) {
  if (!parts.bEnabled) return 4;
  if (nPart == nPressed) return 3;
  if (nPart == nHot) return 2;
  return 1;
}

int UxAlong(BOOL bVertical, const RECT& rc) {
  return bVertical ? rc.bottom - rc.top : rc.right - rc.left;
}

}  // namespace

CXTPScrollBarThemeWindowsUx::CXTPScrollBarThemeWindowsUx()
    : m_themeScrollBar(new CXTPWinThemeWrapper) {}

CXTPScrollBarThemeWindowsUx::~CXTPScrollBarThemeWindowsUx() { delete m_themeScrollBar; }

void CXTPScrollBarThemeWindowsUx::RefreshMetrics() {
  CXTPScrollBarThemeWindowsClassic::RefreshMetrics();
  m_themeScrollBar->OpenThemeData(nullptr, L"SCROLLBAR");
}

BOOL CXTPScrollBarThemeWindowsUx::IsVisualStylesUsed() const {
  return m_themeScrollBar->IsThemeActive() && HIWORD(CXTPOSVersion::GetComCtlVersion()) >= 6;
}

void CXTPScrollBarThemeWindowsUx::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  if (!IsVisualStylesUsed()) {
    CXTPScrollBarThemeWindowsClassic::DrawScrollBar(hDC, pScrollBar);
    return;
  }
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  CXTPWinThemeWrapper* pTheme = m_themeScrollBar;
  if (g.bSizeBox) {
    COLORREF crFace = pTheme->GetThemeSysColor(COLOR_BTNFACE);
    // A theme library without the colour answers no colour at all.
    if (crFace == static_cast<COLORREF>(-1)) crFace = GetXtremeColor(COLOR_3DFACE);
    FillSolid(hDC, g.rcBar, crFace);
    pTheme->DrawThemeBackground(hDC, SBP_SIZEBOX, 0, &g.rcBar, nullptr);
    return;
  }
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  const BOOL v = g.bVertical;

  // Arrow states come in groups of four: up, down, left, right.
  const int first = v ? ABS_UPNORMAL : ABS_LEFTNORMAL;
  const int second = v ? ABS_DOWNNORMAL : ABS_RIGHTNORMAL;
  pTheme->DrawThemeBackground(hDC, SBP_ARROWBTN,
                              first - 1 + UxPartState(parts, XTP_HTSCROLLUP, nPressed, nHot),
                              &parts.rcArrow1, nullptr);
  pTheme->DrawThemeBackground(hDC, SBP_ARROWBTN,
                              second - 1 + UxPartState(parts, XTP_HTSCROLLDOWN, nPressed, nHot),
                              &parts.rcArrow2, nullptr);
  if (IsRectEmpty(&parts.rcTrack)) return;

  if (!IsRectEmpty(&parts.rcPage1))
    pTheme->DrawThemeBackground(hDC, v ? SBP_UPPERTRACKVERT : SBP_UPPERTRACKHORZ,
                                UxPartState(parts, XTP_HTSCROLLUPPAGE, nPressed, nHot),
                                &parts.rcPage1, nullptr);
  if (!IsRectEmpty(&parts.rcThumb)) {
    const int state = UxPartState(parts, XTP_HTSCROLLTHUMB, nPressed, nHot);
    pTheme->DrawThemeBackground(hDC, v ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ, state,
                                &parts.rcThumb, nullptr);
    if (UxAlong(v, parts.rcThumb) > 13)
      pTheme->DrawThemeBackground(hDC, v ? SBP_GRIPPERVERT : SBP_GRIPPERHORZ, state,
                                  &parts.rcThumb, nullptr);
  }
  if (!IsRectEmpty(&parts.rcPage2))
    pTheme->DrawThemeBackground(hDC, v ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ,
                                UxPartState(parts, XTP_HTSCROLLDOWNPAGE, nPressed, nHot),
                                &parts.rcPage2, nullptr);
}
