/*
 * Builds the painter's fonts, colours and measurements and draws the control's border. The
 * constructor derives the fonts from the icon font, creates the theme wrapper and then calls
 * RefreshMetrics, which EnableTheme also runs after a change. RefreshMetrics lays down the system
 * colours first and then lets the classic set or the colour scheme's set replace a few of them.
 * The size methods measure sample texts in the painter's own fonts, so their results follow
 * SetFontIndirect, and CalcMonthSize adds them up to one month.
 */
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerIds.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

namespace {

// Sizes are measured in a DC; without one, in a screen DC.
class CDatePickerMeasureDC {
 public:
  // A null wrapper and one without a handle are treated alike. The wrapper from FromHandle is
  // temporary, so the handle is kept apart for the release.
  explicit CDatePickerMeasureDC(CDC* pDC) : m_pDC(pDC) {
    if (!m_pDC || !m_pDC->GetSafeHdc()) {
      m_hScreen = ::GetDC(nullptr);
      m_pDC = CDC::FromHandle(m_hScreen);
    }
  }
  ~CDatePickerMeasureDC() {
    if (m_hScreen) ::ReleaseDC(nullptr, m_hScreen);
  }
  CSize Extent(CFont* pFont, LPCTSTR pszText) {
    CFont* pOld = m_pDC->SelectObject(pFont);
    const CSize sz = m_pDC->GetTextExtent(pszText, lstrlenW(pszText));
    m_pDC->SelectObject(pOld);
    return sz;
  }

 private:
  CDC* m_pDC;
  HDC m_hScreen = nullptr;
};

}  // namespace

// The theme wrapper must exist before RefreshMetrics, which closes its theme data. A virtual call
// made here runs this class's RefreshMetrics, not an override in a derived painter.
CXTPDatePickerPaintManager::CXTPDatePickerPaintManager()
    : m_clr3DShadow(::GetSysColor(COLOR_BTNSHADOW)),
      m_clr3DLight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_clr3DFace(::GetSysColor(COLOR_BTNFACE)),
      m_clrBtnText(::GetSysColor(COLOR_BTNTEXT)),
      m_clrFlatBorder(GetXtremeColor(57)),
      m_dtFirstWeekOfYear(100, 1, 1, 0, 0, 0) {
  LOGFONT lf = {};
  XTPDrawHelpers()->GetIconLogFont(&lf);
  SetFontIndirect(&lf);
  m_themeButton = new CXTPWinThemeWrapper();
  RefreshMetrics();
  m_hCursorWeekNumber = XTPResourceManager()->LoadCursor(XTP_IDC_DATEPICKER_WEEKNUMBER);
}

CXTPDatePickerPaintManager::~CXTPDatePickerPaintManager() { delete m_themeButton; }

// Null is ignored. The caller's structure comes back changed: a height of -12 becomes -12 + 4 =
// -8, so passing the same structure again makes all the fonts smaller.
void CXTPDatePickerPaintManager::SetFontIndirect(LOGFONT* pLogFont) {
  if (!pLogFont) return;
  CFont* const fonts[] = {&m_fntDay,         &m_fntDayBold,    &m_fntNonMonth, &m_fntMonthHeader,
                          &m_fntDaysOfWeek,  &m_fntWeekNumbers, &m_fntList,     &m_fntButton};
  // A CFont has to be empty before a new handle can be attached to it.
  for (CFont* pFont : fonts) pFont->DeleteObject();

  m_fntDay.CreateFontIndirect(pLogFont);
  LOGFONT lfBold = *pLogFont;
  lfBold.lfWeight = FW_BOLD;
  m_fntDayBold.CreateFontIndirect(&lfBold);
  m_fntNonMonth.CreateFontIndirect(pLogFont);
  m_fntMonthHeader.CreateFontIndirect(pLogFont);
  m_fntDaysOfWeek.CreateFontIndirect(pLogFont);
  m_fntList.CreateFontIndirect(pLogFont);
  m_fntButton.CreateFontIndirect(pLogFont);
  pLogFont->lfHeight -= pLogFont->lfHeight / 3;
  m_fntWeekNumbers.CreateFontIndirect(pLogFont);
}

void CXTPDatePickerPaintManager::SetClassicColors() {
  m_clrSelectedDayBack.SetStandardValue(m_clr3DFace);
  m_clrSelectedDayText.SetStandardValue(m_clrBtnText);
  m_clrHighlightToday.SetStandardValue(RGB(130, 0, 0));
}

void CXTPDatePickerPaintManager::RefreshMetrics() {
  XTPColorManager()->RefreshColors();

  m_clr3DShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_clr3DLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  m_clr3DFace = ::GetSysColor(COLOR_BTNFACE);
  m_clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
  m_clrButtonFace.SetStandardValue(m_clr3DFace);
  m_clrButtonText.SetStandardValue(m_clrBtnText);

  // A value defined by another takes the other's effective colour now.
  m_clrControlBack.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  // The order matters from here on: the control's background comes before the day background, and
  // that one before the three backgrounds taken from it.
  m_clrDayBack.SetStandardValue(m_clrControlBack);
  m_clrDayText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  m_clrNonMonthDayBack.SetStandardValue(m_clrDayBack);
  m_clrSelectedDayBack.SetStandardValue(GetXtremeColor(36));
  m_clrSelectedDayText.SetStandardValue(m_clrDayText);
  m_clrFlatBorder = GetXtremeColor(57);
  m_clrMonthHeaderBack.SetStandardValue(m_clr3DFace);
  m_clrMonthHeaderText.SetStandardValue(m_clrDayText);
  m_clrDaysOfWeekBack.SetStandardValue(m_clrDayBack);
  m_clrDaysOfWeekText.SetStandardValue(m_clrDayText);
  m_clrWeekNumberBack.SetStandardValue(m_clrDayBack);
  m_clrWeekNumberText.SetStandardValue(m_clrDayText);
  m_clrListBack.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrListText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  m_clrHighlightToday.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
  m_clrNonMonthDayText.SetStandardValue(m_clr3DShadow);
  m_clrMonthBorder.SetStandardValue(m_clr3DShadow);
  m_clrMonthHeaderButton.SetStandardValue(m_clrBtnText);

  // Closed ahead of the early return below, so that a switch to a classic look or to no theme
  // leaves no theme data open.
  m_themeButton->CloseThemeData();

  if (m_bEnableTheme) {
    if (m_nPaintTheme < 2) {
      SetClassicColors();
      return;
    }
    if (!XTPColorManager()->m_bDisableLunaColors) {
      const int nScheme = XTPColorManager()->GetCurrentTheme();
      switch (nScheme) {
        case xtpSystemThemeBlue:
        case xtpSystemThemeRoyale:
        case xtpSystemThemeAero:
          m_clrMonthHeaderBack.SetStandardValue(RGB(158, 190, 245));
          break;
        case xtpSystemThemeOlive:
          m_clrMonthHeaderBack.SetStandardValue(RGB(217, 217, 167));
          break;
        case xtpSystemThemeSilver:
          m_clrMonthHeaderBack.SetStandardValue(RGB(215, 215, 229));
          break;
        default:
          break;
      }
      // This range test depends on the order of the scheme constants, unlike the switch above.
      if (nScheme >= xtpSystemThemeBlue && nScheme <= xtpSystemThemeAero) {
        m_clrSelectedDayBack.SetStandardValue(RGB(251, 230, 148));
        m_clrHighlightToday.SetStandardValue(RGB(187, 85, 3));
      }
    }
    m_themeButton->OpenThemeData(nullptr, L"BUTTON");
  }
  // This has an effect only with theming off, as the themed classic case has returned above.
  if (m_nPaintTheme < 2) SetClassicColors();
}

// SetPaintTheme, by contrast, just stores its number, and the colours follow at the next
// RefreshMetrics.
void CXTPDatePickerPaintManager::EnableTheme(BOOL bEnable) {
  m_bEnableTheme = bEnable;
  RefreshMetrics();
}

BOOL CXTPDatePickerPaintManager::IsAppThemed() { return m_themeButton->IsAppThemed(); }

// The measuring branch needs no DC, and the drawing branch leaves rcClient as it was. Without a
// control the style is 0, which has no width and no frame.
void CXTPDatePickerPaintManager::DrawBorder(CDC* pDC, const CXTPDatePickerControl* pControl,
                                            CRect& rcClient, BOOL bDraw) {
  const int nStyle = pControl ? pControl->GetBorderStyle() : 0;
  const BOOL bThemed = (nStyle == 2) && IsAppThemed();
  if (!bDraw) {
    int nWidth = 0;
    if (nStyle == 1)
      nWidth = 4;
    else if (nStyle == 3 || (nStyle == 2 && bThemed))
      nWidth = 1;
    else if (nStyle == 2)
      nWidth = 3;
    rcClient.DeflateRect(nWidth, nWidth);
    return;
  }
  if (!pDC) return;
  CRect rc = rcClient;
  if (nStyle == 3 || (nStyle == 2 && bThemed)) {
    pDC->Draw3dRect(&rc, m_clrFlatBorder, m_clrFlatBorder);
    return;
  }
  if (nStyle != 1 && nStyle != 2) return;
  // Top-left and bottom-right colours of the nested frames, outside in.
  const COLORREF frames[4][2] = {{m_clr3DFace, m_clrBtnText},
                                 {m_clrControlBack, m_clr3DShadow},
                                 {m_clr3DFace, m_clr3DFace},
                                 {m_clr3DShadow, m_clrControlBack}};
  // One frame per pixel of the width deducted above: 4 for style 1, and 3 for style 2 without a
  // theme.
  const int nFrames = nStyle == 1 ? 4 : 3;
  for (int i = 0; i < nFrames; ++i) {
    pDC->Draw3dRect(&rc, frames[i][0], frames[i][1]);
    rc.DeflateRect(1, 1);
  }
}

// A two-digit sample stands for all day numbers. A text of 12 by 13 with the default extras of 6
// and 2 gives a cell of 18 by 15.
CSize CXTPDatePickerPaintManager::CalcDayCellSize(CDC* pDC) {
  CDatePickerMeasureDC dc(pDC);
  CSize sz = dc.Extent(&m_fntDay, L"30");
  sz.cx += m_nDayExtraWidth;
  sz.cy += m_nDayExtraHeight;
  return sz;
}

CSize CXTPDatePickerPaintManager::CalcMonthHeaderSize(CDC* pDC) {
  CDatePickerMeasureDC dc(pDC);
  CSize sz = dc.Extent(&m_fntMonthHeader, L" ");
  sz.cy += 4;
  return sz;
}

CSize CXTPDatePickerPaintManager::CalcDaysOfWeekSize(CDC* pDC) {
  CDatePickerMeasureDC dc(pDC);
  CSize sz = dc.Extent(&m_fntDaysOfWeek, L" ");
  sz.cy += 5;
  return sz;
}

CSize CXTPDatePickerPaintManager::CalcWeekNumbersSize(CDC* pDC) {
  CDatePickerMeasureDC dc(pDC);
  CSize sz = dc.Extent(&m_fntWeekNumbers, L"88");
  sz.cx += 8;
  return sz;
}

// Six rows are counted whatever the month needs. With day cells of 18 by 15, a header 17 high, a
// name row 18 high and week numbers 20 wide, the size is 18 * 7 + 20 * 2 = 166 by 17 + 15 * 6 + 18
// = 125.
CSize CXTPDatePickerPaintManager::CalcMonthSize(CDC* pDC) {
  const CSize szDay = CalcDayCellSize(pDC);
  const CSize szHeader = CalcMonthHeaderSize(pDC);
  const CSize szDaysOfWeek = CalcDaysOfWeekSize(pDC);
  const CSize szWeekNumbers = CalcWeekNumbersSize(pDC);
  return CSize(szDay.cx * 7 + szWeekNumbers.cx * 2,
               szHeader.cy + szDay.cy * 6 + szDaysOfWeek.cy);
}
