// The caption bar theme: its parts, metrics, layout and painting.
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"

#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPResourceManager.h"

// Creates the bar's parts, gives them colours and fonts, places them in one or two rows and paints
// them over the background. RefreshMetrics is the central step: it sets the theme's own values,
// lets each part derive its metrics from them, and then lays everything out again in the last
// rectangle. AdjustLayout works as a chain in which each part may change the rectangle it gets,
// and the next one starts from the result. Draw relies on those rectangles, so a layout has to
// come before the first paint.
IMPLEMENT_DYNCREATE(CXTPCalendarCaptionBarTheme, CXTPCalendarWMHandler)

namespace {

// Yields an empty string when there is no resource manager; the layout then hides a view button
// with such a caption.
CString CaptionBarString(UINT nID) {
  CString str;
  if (CXTPResourceManager* pManager = XTPResourceManager()) pManager->LoadString(&str, nID);
  return str;
}

template <class TPart>
void ReleasePart(TPart*& pPart) {
  if (pPart) pPart->InternalRelease();
  pPart = nullptr;
}

}  // namespace

CXTPCalendarCaptionBarTheme::CXTPCalendarCaptionBarTheme()
    : m_pImages(XTPResourceImages()),
      m_dScale(1.0),
      m_bShowTimeLineButton(TRUE),
      m_bShowMultiColumnButton(TRUE),
      m_pOwner(nullptr),
      m_pCalendar(nullptr),
      m_rcRect(0, 0, 0, 0),
      m_nMouseTimer(0),
      m_nPaintTheme(4),
      m_bShowSwitchBar(TRUE),
      m_bShowScrollButtons(TRUE),
      m_bShowDateLabel(TRUE),
      m_bShowExpandButton(FALSE),
      m_bOneRow(FALSE),
      m_nScrollButtonIndent(20),
      m_pWinTheme(new CXTPWinThemeWrapper()),
      m_pSink(new CXTPNotifySink()) {
  // The parts must exist before the RefreshMetrics call below, because the layout uses these
  // pointers without testing them.
  m_pDayButton = new CSwitchViewButtonPart(this, CBPART_DAY);
  m_pWeekButton = new CSwitchViewButtonPart(this, CBPART_WEEK);
  m_pMonthButton = new CSwitchViewButtonPart(this, CBPART_MONTH);
  m_pWorkWeekButton = new CRadioButtonPart(this, CBPART_WORKWEEK);
  m_pFullWeekButton = new CRadioButtonPart(this, CBPART_FULLWEEK);
  m_pTimeLineButton = new CCheckboxButtonPart(this, CBPART_TIMELINE);
  m_pMultiColumnButton = new CCheckboxButtonPart(this, CBPART_MULTICOLUMN);
  m_pPrevDateButton = new CScrollDateButtonPart(this, CBPART_PREVDATE);
  m_pNextDateButton = new CScrollDateButtonPart(this, CBPART_NEXTDATE);
  m_pDateLabel = new CDateLabelPart(this, CBPART_DATELABEL);
  m_pExpandButton = new CExpandButtonPart(this, CBPART_EXPAND);

  m_pDayButton->SetText(CaptionBarString(XTP_IDS_CALENDAR_CAPTIONBAR_DAY));
  m_pWeekButton->SetText(CaptionBarString(XTP_IDS_CALENDAR_CAPTIONBAR_WEEK));
  m_pMonthButton->SetText(CaptionBarString(XTP_IDS_CALENDAR_CAPTIONBAR_MONTH));
  CString strWorkWeek = CaptionBarString(XTP_IDS_CALENDAR_CAPTIONBAR_WORKWEEK);
  // Turns a caption such as "Show work week" into "Work week". The match is case-sensitive, and a
  // text without the phrase, such as a translated one, stays as it is.
  strWorkWeek.Replace(L"Show w", L"W");
  m_pWorkWeekButton->SetText(strWorkWeek);
  CString strFullWeek = CaptionBarString(XTP_IDS_CALENDAR_CAPTIONBAR_FULLWEEK);
  strFullWeek.Replace(L"Show f", L"F");
  m_pFullWeekButton->SetText(strFullWeek);
  m_pTimeLineButton->SetText(L"TimeLine mode");
  m_pMultiColumnButton->SetText(L"MultiColumn mode");
  m_pWorkWeekButton->SetChecked(FALSE);
  m_pFullWeekButton->SetChecked(FALSE);
  m_pTimeLineButton->SetChecked(FALSE);
  m_pMultiColumnButton->SetChecked(FALSE);

  // A virtual call from a constructor runs this class's version, so an override in a derived class
  // is not reached here. The rectangle is still empty, so the layout at its end places nothing.
  RefreshMetrics();
}

CXTPCalendarCaptionBarTheme::~CXTPCalendarCaptionBarTheme() {
  // Notifications are cut off first, so that none can arrive while the parts are being released.
  m_pSink->UnadviseAll();
  delete m_pSink;
  m_pSink = nullptr;
  ReleasePart(m_pDayButton);
  ReleasePart(m_pWeekButton);
  ReleasePart(m_pMonthButton);
  ReleasePart(m_pWorkWeekButton);
  ReleasePart(m_pFullWeekButton);
  ReleasePart(m_pTimeLineButton);
  ReleasePart(m_pMultiColumnButton);
  ReleasePart(m_pPrevDateButton);
  ReleasePart(m_pNextDateButton);
  ReleasePart(m_pDateLabel);
  ReleasePart(m_pExpandButton);
  // Gives back the reference held on the calendar. The image set is not released here, so whoever
  // supplied it must keep it alive for as long as the theme uses it.
  if (m_pCalendar) m_pCalendar->InternalRelease();
  m_pCalendar = nullptr;
  delete m_pWinTheme;
  m_pWinTheme = nullptr;
  m_arParts.RemoveAll();
}

CXTPCalendarWMHandler* CXTPCalendarCaptionBarTheme::GetChildHandlerAt(int nIndex) {
  return m_arParts.GetAt(nIndex);
}

void CXTPCalendarCaptionBarTheme::SetOwnerWindow(CXTPCalendarCaptionBarControl* pOwner) {
  // Null is ignored, so an owner can be replaced but not cleared through this method.
  if (pOwner) m_pOwner = pOwner;
}

void CXTPCalendarCaptionBarTheme::SetPaintTheme(int nPaintTheme) {
  m_nPaintTheme = nPaintTheme;
  RefreshMetrics();
  Redraw(FALSE);
}

void CXTPCalendarCaptionBarTheme::SetResourceImages(CXTPResourceImages* pImages) {
  m_pImages = pImages;
  // Each part has its own pointer to the image set and looks up its picture through it, so
  // changing the theme's pointer alone would leave the parts with the old set.
  for (int i = 0; i < m_arParts.GetCount(); ++i)
    if (CXTPCalendarCaptionBarThemePart* pPart = m_arParts.GetAt(i)) pPart->m_pImages = pImages;
  m_nPaintTheme = 4;
  RefreshMetrics();
}

COLORREF CXTPCalendarCaptionBarTheme::GetThemeColor(LPCTSTR pcszKey, COLORREF clrDefault) {
  if (!m_pImages || !m_pImages->IsLoaded()) return clrDefault;
  // COLORREF(-1) marks a missing key. It can't be confused with a colour, as an RGB value leaves
  // the top byte zero.
  const COLORREF clr = m_pImages->GetIniColor(L"CalendarControl", pcszKey, COLORREF(-1));
  return clr == COLORREF(-1) ? clrDefault : clr;
}

// Asks for no background erase, because Draw fills the bar itself. With bUpdateNow the paint
// happens before the call returns; otherwise it waits for the next paint message.
void CXTPCalendarCaptionBarTheme::Redraw(BOOL bUpdateNow) {
  if (!m_pOwner || !m_pOwner->GetSafeHwnd()) return;
  ::InvalidateRect(m_pOwner->GetSafeHwnd(), nullptr, FALSE);
  if (bUpdateNow) ::UpdateWindow(m_pOwner->GetSafeHwnd());
}

void CXTPCalendarCaptionBarTheme::RefreshMetrics() {
  // Opened before the layout below, which asks this theme class for the size of the radio and
  // check box glyphs.
  m_pWinTheme->OpenThemeData(nullptr, L"BUTTON");

  LOGFONT lf;
  ZeroMemory(&lf, sizeof(lf));
  m_nScrollButtonIndent = 20;
  CXTPDrawHelpers helpers;

  if (m_nPaintTheme >= 4) {
    m_clrSwitchBarBk.SetStandardValue(GetThemeColor(L"CaptionBarSwitchViewBarBk", RGB(173, 209, 255)));
    m_clrDateBarBk.SetStandardValue(GetThemeColor(L"CaptionBarDateBarBk", RGB(227, 239, 255)));
    m_clrBorders.SetStandardValue(GetThemeColor(L"CaptionBarBorders", RGB(101, 147, 201)));
    m_clrText.SetStandardValue(GetThemeColor(L"CaptionBarTextColor", RGB(0, 0, 0)));

    const BOOL bSegoe = CXTPDrawHelpers::FontExists(L"Segoe UI");
    // The global set's INI, where the Calendar control keeps its own keys.
    const CString strFlat = XTPResourceImages()->GetIniValue(L"CalendarControl", L"FlatStyle");
    // A non-zero FlatStyle moves the date scroll buttons from 20 to 4 pixels from the left. _wtoi
    // gives 0 for text that is not a number, which keeps the 20.
    if (!strFlat.IsEmpty() && _wtoi(strFlat) != 0) m_nScrollButtonIndent = 4;

    if (bSegoe) {
      lstrcpynW(lf.lfFaceName, L"Segoe UI", LF_FACESIZE);
      lf.lfHeight = -11;
      lf.lfWeight = FW_NORMAL;
      lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
      // ClearType is requested from Windows NT version 5.1 on: 5.1 and 6.0 pass the test, 5.0 does
      // not.
      const OSVERSIONINFOW& os = XTPOSVersion();
      if (os.dwPlatformId == VER_PLATFORM_WIN32_NT &&
          (os.dwMajorVersion > 5 || (os.dwMajorVersion == 5 && os.dwMinorVersion >= 1)))
        lf.lfQuality = CLEARTYPE_QUALITY;
    } else {
      helpers.GetIconLogFont(&lf);
    }
  } else {
    // Standard values only: a program's own colours outlive a theme change.
    m_clrSwitchBarBk.SetStandardValue(::GetSysColor(COLOR_3DFACE));
    m_clrBorders.SetStandardValue(RGB(130, 130, 130));
    m_clrText.SetStandardValue(RGB(255, 255, 255));
    if (m_nPaintTheme == 0) {
      m_clrDateBarBk.SetStandardValue(RGB(146, 146, 146));
    } else if (m_nPaintTheme == 3) {
      m_clrDateBarBk.SetStandardValue(RGB(255, 255, 255));
      m_clrText.SetStandardValue(RGB(38, 38, 38));
      m_clrBorders.SetStandardValue(RGB(213, 213, 213));
      m_clrSwitchBarBk.SetStandardValue(RGB(255, 255, 255));
    } else {
      m_clrDateBarBk.SetStandardValue(RGB(130, 130, 130));
    }
    helpers.GetIconLogFont(&lf);
  }

  // The font must be in place before the parts refresh, as the date label copies it, and the
  // layout must come last, as it measures captions with the new fonts.
  m_fntText.SetStandardLogFont(&lf);
  for (int i = 0; i < m_arParts.GetCount(); ++i)
    if (CXTPCalendarCaptionBarThemePart* pPart = m_arParts.GetAt(i)) pPart->RefreshMetrics();
  AdjustLayout(nullptr, &m_rcRect);
}

// Writes the size into the caller's rectangle and returns a reference to that same object. The
// width is fixed at 525. In two rows with the switch bar and dates the height is 27 + 32 + 11 =
// 70, or 59 when compact; with the expand button alone it is 30 + 11 = 41.
CRect& CXTPCalendarCaptionBarTheme::CalcMinRect(CRect* pResult, int /*nIgnored*/, BOOL bCompact) {
  pResult->SetRect(0, 0, 0, 0);
  if (!m_bShowSwitchBar && !m_bShowScrollButtons && !m_bShowDateLabel && !m_bShowExpandButton)
    return *pResult;
  int nHeight = 27;
  if (!m_bOneRow) {
    const int nDates = (m_bShowScrollButtons || m_bShowDateLabel) ? 32 : 0;
    const int nExpand = m_bShowExpandButton ? 30 : 0;
    nHeight = (m_bShowSwitchBar ? 27 : 0) + std::max(nDates, nExpand) + (bCompact ? 0 : 11);
  }
  pResult->SetRect(0, 0, 525, nHeight);
  return *pResult;
}

void CXTPCalendarCaptionBarTheme::AdjustLayout(CDC* pDC, const CRect* pRect) {
  if (!pRect) return;
  // Captions can't be measured without a device context, so one is borrowed from the owner window
  // and the method calls itself with it.
  if (!pDC && m_pOwner && m_pOwner->GetSafeHwnd()) {
    CClientDC dc(m_pOwner);
    AdjustLayout(&dc, pRect);
    return;
  }
  // An empty rectangle changes nothing: the parts and m_rcRect keep their last layout.
  if (pRect->IsRectEmpty()) return;
  m_rcRect = *pRect;
  const int L = m_rcRect.left, T = m_rcRect.top, R = m_rcRect.right, B = m_rcRect.bottom;
  // An empty rectangle at the top left corner. Parts given it store it and skip their own sizing.
  const CRect rcHidden(L, T, L, T);

  CXTPCalendarCaptionBarThemePart* views[] = {m_pDayButton, m_pWeekButton, m_pMonthButton};
  // In order after Month: TimeLine, Work week, Full week, MultiColumn.
  CXTPCalendarCaptionBarThemePart* modes[] = {m_pTimeLineButton, m_pWorkWeekButton, m_pFullWeekButton,
                                               m_pMultiColumnButton};
  for (CXTPCalendarCaptionBarThemePart* pPart : views)
    pPart->SetVisible(m_bShowSwitchBar && !pPart->GetText().IsEmpty());

  // Lays out the switch bar's parts between the row's top and bottom.
  auto layoutSwitchBar = [&](int nTop, int nBottom) {
    int x = L;
    for (CXTPCalendarCaptionBarThemePart* pPart : views) {
      // A view button without a caption gets no width, so the next one starts at the same x and no
      // gap is left.
      const int nWidth = pPart->GetText().IsEmpty() ? 0 : 83;
      pPart->AdjustLayout(pDC, CRect(x, nTop, x + nWidth, nBottom));
      // Read back from the part because it may have widened itself to fit its caption; x + nWidth
      // could put the next button on top of it.
      x = pPart->GetRect().right;
    }
    x = m_pMonthButton->GetRect().right + 21;
    BOOL bFirst = TRUE;
    for (CXTPCalendarCaptionBarThemePart* pPart : modes) {
      const BOOL bShown = pPart == m_pTimeLineButton ? m_bShowTimeLineButton : TRUE;
      if (!bShown || pPart->GetText().IsEmpty()) continue;
      if (!bFirst) x += 11;
      // The 5 pixels are a start value below what a glyph and caption need, so the part grows to
      // its measured width.
      pPart->AdjustLayout(pDC, CRect(x, nTop, x + 5, nBottom));
      x = pPart->GetRect().right;
      bFirst = FALSE;
    }
  };
  auto hideSwitchBar = [&]() {
    for (CXTPCalendarCaptionBarThemePart* pPart : views) pPart->AdjustLayout(pDC, rcHidden);
    for (CXTPCalendarCaptionBarThemePart* pPart : modes) {
      pPart->AdjustLayout(pDC, rcHidden);
      pPart->SetVisible(FALSE);
    }
  };

  m_pPrevDateButton->SetVisible(m_bShowScrollButtons);
  m_pNextDateButton->SetVisible(m_bShowScrollButtons);
  m_pExpandButton->SetVisible(m_bShowExpandButton);
  m_pDateLabel->SetVisible(m_bShowDateLabel);

  if (!m_bOneRow) {
    int y = T, x0 = L;
    if (m_bShowSwitchBar) {
      layoutSwitchBar(T, T + 26);
      // The row takes 26 pixels, and the extra one is the border line that Draw puts under it.
      // Together they are the 27 that CalcMinRect counts.
      y = m_pDayButton->GetRect().bottom + 1;
      x0 = m_pDayButton->GetRect().left;
    } else {
      hideSwitchBar();
    }
    // Tops of the date row's parts, pulled up when the bar is too low.
    auto rowTop = [&](int nOffset, int nMin, int nSpan) {
      int nTop = y + nOffset;
      if (nTop + nSpan > B) nTop = std::max(y + nMin, B - nSpan);
      return nTop;
    };
    int x = x0;
    if (m_bShowScrollButtons) {
      const int nTop = rowTop(12, 3, 23);
      const int nLeft = x0 + m_nScrollButtonIndent;
      m_pPrevDateButton->AdjustLayout(pDC, CRect(nLeft, nTop, nLeft + 20, nTop + 20));
      const int nNext = m_pPrevDateButton->GetRect().right + 9;
      m_pNextDateButton->AdjustLayout(pDC, CRect(nNext, nTop, nNext + 20, nTop + 20));
      x = m_pNextDateButton->GetRect().right;
    } else {
      m_pPrevDateButton->AdjustLayout(pDC, rcHidden);
      m_pNextDateButton->AdjustLayout(pDC, rcHidden);
    }
    int xr = R;
    if (m_bShowExpandButton) {
      const int h = (m_bShowScrollButtons || m_bShowDateLabel) ? 5 : 3;
      int nTop = y + 13;
      // The same pull-up for the expand button, with h as the space kept below it. With y at 27, a
      // bar 59 high and h at 5, the top moves from 40 to max(28, 36) = 36.
      if (nTop + h + 18 > B) nTop = std::max(y + 1, B - h - 18);
      m_pExpandButton->AdjustLayout(pDC, CRect(R - 2 - 18, nTop, R - 2, nTop + 18));
      // The expand button is anchored on the right and placed before the label, which takes the
      // space left between the scroll buttons and this edge.
      xr = m_pExpandButton->GetRect().left;
    } else {
      m_pExpandButton->AdjustLayout(pDC, rcHidden);
    }
    if (m_bShowDateLabel) {
      const int nTop = rowTop(12, 3, 23);
      m_pDateLabel->AdjustLayout(pDC, CRect(x + 11, nTop, xr - 2, nTop + 22));
    } else {
      m_pDateLabel->AdjustLayout(pDC, rcHidden);
    }
    return;
  }

  int x = 0;
  if (m_bShowSwitchBar) {
    layoutSwitchBar(T, B);
    x = m_pMultiColumnButton->GetRect().right + 11;
  } else {
    hideSwitchBar();
  }
  if (m_bShowScrollButtons) {
    // In one row the parts are offered the full height of the bar; the scroll and expand buttons
    // then centre themselves in it by the size of their pictures.
    m_pPrevDateButton->AdjustLayout(pDC, CRect(x + 20, T, x + 40, B));
    const int nNext = m_pPrevDateButton->GetRect().right + 9;
    m_pNextDateButton->AdjustLayout(pDC, CRect(nNext, T, nNext + 20, B));
    x = m_pNextDateButton->GetRect().right;
  } else {
    m_pPrevDateButton->AdjustLayout(pDC, rcHidden);
    m_pNextDateButton->AdjustLayout(pDC, rcHidden);
  }
  int xr = R;
  if (m_bShowExpandButton) {
    m_pExpandButton->AdjustLayout(pDC, CRect(R - 2 - 18, T, R - 2, B));
    xr = m_pExpandButton->GetRect().left;
  } else {
    m_pExpandButton->AdjustLayout(pDC, rcHidden);
  }
  if (m_bShowDateLabel)
    m_pDateLabel->AdjustLayout(pDC, CRect(x + 20, T, xr - 2, B));
  else
    m_pDateLabel->AdjustLayout(pDC, rcHidden);
}

void CXTPCalendarCaptionBarTheme::Draw(CDC* pDC) {
  // The Day button's rectangle stands for the whole switch bar row. When the bar is hidden that
  // rectangle is empty at the top of the layout, so the date background below starts there and
  // covers everything.
  const CRect rcDay = m_pDayButton->GetRect();
  int nTop = rcDay.bottom;
  if (m_bShowSwitchBar) {
    pDC->FillSolidRect(CRect(rcDay.left, rcDay.top, m_rcRect.right, rcDay.bottom), m_clrSwitchBarBk);
    pDC->FillSolidRect(CRect(rcDay.left, rcDay.bottom, m_rcRect.right, rcDay.bottom + 1), m_clrBorders);
    nTop = rcDay.bottom + 1;
  }
  pDC->FillSolidRect(CRect(m_rcRect.left, nTop, m_rcRect.right, m_rcRect.bottom), m_clrDateBarBk);
  // Parts are painted after the fills, which would otherwise cover them.
  for (int i = 0; i < m_arParts.GetCount(); ++i)
    if (CXTPCalendarCaptionBarThemePart* pPart = m_arParts.GetAt(i)) pPart->Draw(pDC);
}

// rcBorders holds the thickness of each side, not coordinates, and a side of 0 is skipped. All
// four strips run the full length of the window, so they overlap in the corners, in the same
// colour.
void CXTPCalendarCaptionBarTheme::DrawBorders(CDC* pDC, const CRect& rcWindow, const CRect& rcBorders) {
  const COLORREF clr = m_clrBorders;
  if (rcBorders.top)
    pDC->FillSolidRect(CRect(rcWindow.left, rcWindow.top, rcWindow.right, rcWindow.top + rcBorders.top), clr);
  if (rcBorders.bottom)
    pDC->FillSolidRect(
        CRect(rcWindow.left, rcWindow.bottom - rcBorders.bottom, rcWindow.right, rcWindow.bottom), clr);
  if (rcBorders.left)
    pDC->FillSolidRect(CRect(rcWindow.left, rcWindow.top, rcWindow.left + rcBorders.left, rcWindow.bottom), clr);
  if (rcBorders.right)
    pDC->FillSolidRect(
        CRect(rcWindow.right - rcBorders.right, rcWindow.top, rcWindow.right, rcWindow.bottom), clr);
}

// Pen and brush share one colour so that the outline belongs to the arrow; Polygon joins the last
// point to the first.
void CXTPCalendarCaptionBarTheme::DrawTriangle(CDC* pDC, CPoint pt1, CPoint pt2, CPoint pt3, COLORREF clr) {
  CXTPPenDC pen(pDC->GetSafeHdc(), clr);
  CXTPBrushDC brush(pDC->GetSafeHdc(), clr);
  const POINT pts[3] = {pt1, pt2, pt3};
  ::Polygon(pDC->GetSafeHdc(), pts, 3);
}
