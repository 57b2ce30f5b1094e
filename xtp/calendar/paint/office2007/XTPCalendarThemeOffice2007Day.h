// The Office 2007 day part that the week and month views' day parts
// build on: a day's expand button is hit inside the day, 5 pixels from
// its right and bottom edges; the busy tint and hatch of a whole day;
// the expand button's drawing, hot tracking and click.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"

class CXTPCalendarThemeOffice2007::CTODay : public virtual CXTPCalendarTheme::CTODay {
 public:
  // The theme's colour ids of a day's border and light, dark and
  // selected backgrounds.
  struct DayColorIDs {
    int nBorder, nLight, nDark, nSelected;
  };

  // The view day's layout flag of a hot expand button (beside the
  // header's CTOHeader::kDayHeaderHot).
  static constexpr int kExpandButtonHot = 0x1;

  CTODay() = default;
  ~CTODay() override = default;

  using CXTPCalendarTheme::CTODay::HitTestExpandButton;
  // 0 without the day, the theme or its window.
  int HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const POINT* pPoint) override;

  CXTPPaintManagerColor m_clrBorderColor;
  CXTPPaintManagerColor m_clrTodayBorderColor;
  CXTPPaintManagerColor m_clrBackgroundLight;
  CXTPPaintManagerColor m_clrBackgroundDark;
  CXTPPaintManagerColor m_clrBackgroundSelected;

 protected:
  // The five colours in their stored order, then the part base
  // (children).
  void SerializeDayColors(CArchive& ar);
  // The colours' standard values from the theme's ids, then the
  // children; the today border last, from pHeader's refreshed today
  // colour. Nothing without the Office 2007 theme.
  void RefreshDayColors(const DayColorIDs& ids, CTOHeader* pHeader, BOOL bRefreshChildren);
  // Section pcszSection with the five colours and the children inside.
  void ExchangeDayColors(CXTPPropExchange* pPX, LPCTSTR pcszSection);
  // The busy kind of the whole day from the theme's dynamic background
  // (-1 when no event decides): busy and out-of-office days get custom
  // light, dark and selected backgrounds, other days keep the ones they
  // have (the caller puts the saved values back after each day); rclrHatch
  // gets the colour a tentative day is hatched in. FALSE, nothing
  // changed, without the day, the Office 2007 theme or its dynamic
  // background.
  BOOL SetBusyColors(CXTPCalendarViewDay* pViewDay, CXTPPaintManagerColor& rclrLight,
                     CXTPPaintManagerColor& rclrDark, CXTPPaintManagerColor& rclrSelected,
                     int& rnBusyKind, COLORREF& rclrHatch);
  // The group's events visible in the day's events area rcEvents, each
  // drawn by the multi-day or the single-day part and announced before as
  // dwKind while the theme asks for it; a handler's changes serve one
  // event, the part's values being put back after each.
  void DrawDayEvents(CXTPCalendarViewGroup* pGroup, const CRect& rcEvents, CDC* pDC,
                     CXTPCalendarThemePart* pMultiDayPart, CXTPCalendarThemePart* pSingleDayPart,
                     DWORD dwKind);
  // The theme's down arrow in the day's corner while some events have no
  // place, hot under the cursor; none when printing. The layout record
  // keeps its rectangle and hot flag. The view places no button rectangle
  // while a theme paints, so the day's hidden events decide.
  void DrawExpandButton(CXTPCalendarViewDay* pViewDay, CDC* pDC);
  // A redraw when the expand button or, unless bHeaderSkip, the header
  // changed its hot state.
  void RedrawOnHotChange(CXTPCalendarViewDay* pViewDay, CPoint point, BOOL bHeaderSkip);
  // A click on the expand button posts the user action with the day's
  // number; FALSE elsewhere or when nothing could be posted.
  BOOL PostExpandAction(CXTPCalendarViewDay* pViewDay, CPoint point, WPARAM wAction);
};
