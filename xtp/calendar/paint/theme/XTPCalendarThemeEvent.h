// The base of every event part of a theme: the layout hook of a view
// event, the least height of an event row and the brushes that paint an
// event's busy status (0 free, 1 tentative, 2 busy, 3 out of office).
// Also the record of one event icon to draw.
#pragma once

#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarTypedPtrAutoDelete.h"

class CXTPCalendarDayViewEvent;
class CXTPImageManagerIcon;
class CXTPResourceImage;

// One icon of an event: exactly one of the two pointers is set; the record
// owns neither.
struct XTP_CALENDAR_EVENT_ICON_INFO {
  CRect m_rcDestination;
  CXTPResourceImage* m_pImage = nullptr;  // the glyph picture
  CRect m_rcSrc;                          // the glyph's state in it
  CXTPImageManagerIcon* m_pIcon = nullptr;  // one of the event's own icons
};

using CXTPCalendarEventIconInfoArray =
    CArray<XTP_CALENDAR_EVENT_ICON_INFO, XTP_CALENDAR_EVENT_ICON_INFO&>;
// The day view's single-day event placement keeps one object per view
// event in the first map and a number per view event in the second.
using CXTPCalendarDayViewEventObjectMap = CXTPCalendarTypedPtrAutoDeleteMap<CXTPCalendarDayViewEvent*, CObject*>;
using CXTPCalendarDayViewEventsMap =
    CMap<CXTPCalendarDayViewEvent*, CXTPCalendarDayViewEvent*, int, int>;

class CXTPCalendarTheme::CTOEvent : public virtual CXTPCalendarThemePart {
 public:
  static constexpr UINT kTentativePatternBitmapID = 9007;

  CTOEvent();
  ~CTOEvent() override;

  virtual void AdjustLayout(CCmdTarget* /*pObject*/, CDC* /*pDC*/, const CRect& /*rc*/,
                            int /*nEventPlaceNumber*/) {}
  virtual int CalcMinEventHeight(CDC* /*pDC*/) { return 19; }
  // Null when the status has no brush value.
  virtual CBrush* GetBusyStatusBrush(int nBusyStatus);
  // A null brush removes the status' brush value altogether.
  virtual void SetBusyStatusBrush(int nBusyStatus, CBrush* pBrush, BOOL bAutoDelete);
  virtual CTOFormula_MulDivC* GetHeightFormula() { return nullptr; }
  virtual CTOEventIconsToDraw* GetEventIconsToDraw() { return nullptr; }
  // New standard brushes (white, the tentative pattern, blue, purple);
  // custom brushes stay.
  virtual void RefreshBusyStatusBrushes();
  virtual CXTPCalendarViewPartBrushValue* GetBusyStatusBrushValue(int nBusyStatus, BOOL bCreate);

  CBrush* GetTentativePatternBrush() { return &m_brushTentative; }

 protected:
  CXTPCalendarTypedPtrAutoDeleteMap<int, CXTPCalendarViewPartBrushValue*> m_mapBusyStatusBrushes;
  CBitmap m_bmpTentativePattern;
  CBrush m_brushTentative;
};
