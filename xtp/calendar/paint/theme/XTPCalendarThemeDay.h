// The common base of the theme's month and week view day parts: the
// expand button a day shows when some of its events have no visible place,
// hit where the theme's down arrow has opaque pixels.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"

#include <functional>

class CXTPCalendarView;
class CXTPCalendarViewDay;

class CXTPCalendarTheme::CTODay : public virtual CXTPCalendarThemePart {
 public:
  // The hit code of a day's expand button.
  static constexpr int kHitExpandButton = 4;

  CTODay() = default;
  ~CTODay() override = default;

  // One state of the theme's expand arrow; 0 without a theme.
  virtual int GetExpandButtonWidth();
  // Against the day's rectangle.
  virtual int HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const POINT* pPoint);
  // 4 on an opaque pixel of the down arrow in rc's bottom-right corner
  // while the day hides events, else 0. A null point is the cursor's.
  virtual int HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const CRect& rc,
                                  const POINT* pPoint);

  // Each day of the view (last to first with bLastFirst) given its dynamic
  // colours by fnSetDynColors, announced as dwKind while the theme asks for
  // it, drawn, and this part's values put back before the next day. One
  // snapshot serves the whole loop, whatever the before-draw flags are.
  void DrawViewDays(CXTPCalendarView* pView, CDC* pDC, DWORD dwKind, BOOL bLastFirst,
                    const std::function<void(CXTPCalendarViewDay*)>& fnSetDynColors);
};

// The event row height of a month or week view: the larger least height
// of the day part's two event parts. FALSE, *pnHeight untouched, with
// neither part.
BOOL CalcThemeEventRowHeight(CDC* pDC, CXTPCalendarTheme::CTOEvent* pSingleDay,
                             CXTPCalendarTheme::CTOEvent* pMultiDay, int* pnHeight);
