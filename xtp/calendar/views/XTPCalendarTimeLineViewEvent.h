// The box of one event on the timeline: placed by its times, stacked in
// 26-pixel rows, drawn and hit-tested by the view through the painter.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewEvent.h"

class CXTPCalendarTimeLineView;
class CXTPCalendarTimeLineViewGroup;
class CXTPCalendarViewPart;

class CXTPCalendarTimeLineViewEvent : public CXTPCalendarViewEvent {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineViewEvent)
 public:
  static constexpr int kRowHeight = 26;

  CXTPCalendarTimeLineViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarTimeLineViewGroup* pGroup);

  // The view hit-tests the boxes itself, through their drawn rectangles.
  BOOL HitTest(CPoint /*pt*/, XTP_CALENDAR_HITTESTINFO* /*pInfo*/) override { return FALSE; }
  CXTPCalendarViewGroup* GetViewGroup_() const override;
  // The generic drawing and visibility checks skip the timeline's boxes.
  BOOL IsVisible() const override { return FALSE; }
  BOOL IsSelected() const override;
  void AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void AdjustLayout2(CDC* /*pDC*/, const CRect& /*rcEventMax*/, int /*nPlace*/) override {}
  void Draw(CDC* /*pDC*/) override {}
  BOOL HitTestEx(CPoint /*pt*/, XTP_CALENDAR_HITTESTINFO* /*pInfo*/) override { return FALSE; }
  // Row n: its top 2 + 26 n below the group's top, 26 pixels high.
  void SetEventPlace(int nPlace) override;

  // Left and right edges from the start and end times, widened to the
  // painter's box; the row is reset to 0.
  virtual void LayoutTimelineBox(CDC* pDC);
  virtual CXTPCalendarViewPart* GetPart() const;
  virtual int GetTimeSpanWidth() const { return m_nTimeSpanWidth; }

  CXTPCalendarTimeLineViewGroup* GetTimeLineGroup() const { return m_pGroup; }
  CXTPCalendarTimeLineView* GetTimeLineView() const;
  CRect GetDrawnRect() const { return m_rcDrawn; }
  // The painter stores where it drew the box.
  void SetDrawnRect(const CRect& rc) { m_rcDrawn = rc; }

 protected:
  CXTPCalendarTimeLineViewGroup* m_pGroup;
  int m_nTimeSpanWidth;
  CRect m_rcDrawn;
};
