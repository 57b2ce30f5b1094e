// The timeline view: one horizontal time axis instead of day cells. The
// scale strip runs along the top; below it every event near the visible
// time is a box from its start to its end, stacked in 26-pixel rows. The
// horizontal scroll bar moves the time, the vertical one the rows, and a
// click on the upper part of the scale opens a date picker.
#pragma once

#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewEvent.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewGroup.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarView.h"

class CXTPCalendarEvents;

using CXTPCalendarTimeLineViewGroups = CXTPCalendarPtrCollectionT<CXTPCalendarTimeLineViewGroup>;

// The view's colours, numbered as RefreshColors sets them.
enum XTPCalendarTimeLineColor {
  xtpTLVColorEventFrame = 0,       // group separators, the boxes' frames
  xtpTLVColorSelectedEvent = 1,    // the selected boxes
  xtpTLVColorScaleBackground = 2,  // the scale strip
  xtpTLVColorScaleLine = 3,        // the scale's base line
  xtpTLVColorCurrentTime = 4,
  xtpTLVColorScaleText = 5,        // the scale's labels
  xtpTLVColorScaleTick = 6,        // the interval ticks
  xtpTLVColorHighlight = 7,
  xtpTLVColorBackground = 8,       // the view's background
  xtpTLVColorEventText = 9,
  xtpTLVColorCount = 10,
};

class CXTPCalendarTimeLineView : public CXTPCalendarView {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineView)
 public:
  // Rows of boxes start this far below the scale strip.
  static constexpr int kGroupGap = 2;
  // A release this close to the scale's bottom (or lower) opens no picker.
  static constexpr int kPickerBand = 31;

  explicit CXTPCalendarTimeLineView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarTimeLineView() override;

  int GetViewType() const override { return xtpCalendarTimeLineView; }
  // The events of 45 days either side of the visible time, in start
  // order, in one new group.
  void Populate() override;
  void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override {
    AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
  }
  // Keeps the time of day given; the select flag is ignored.
  void ShowDay(const COleDateTime& dt, BOOL bSelect = TRUE) override;
  void ScrollV(int nPos, int nTargetPos) override;
  // One scroll unit moves the time by 4 pixels.
  void ScrollH(int nPos, int nTargetPos) override;
  // Moves the thumb back from the ends without moving the time, so that
  // scrolling goes on in either direction.
  void OnScrollEnd(int nBar) override;
  BOOL GetScrollBarInfoV(SCROLLINFO* pSI) override;
  BOOL GetScrollBarInfoH(SCROLLINFO* pSI, int* pnStep = nullptr) override;
  void Draw(CDC* pDC) override;
  void Draw2(CDC* pDC) override { Draw(pDC); }
  COleDateTime GetViewDayDate(int nIndex) const override;
  BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) override;
  // The view has no days: the boxes of its groups are selected.
  void SelectEvent(CXTPCalendarEvent* pEvent, BOOL bSelect = TRUE) override;
  CRect GetTooltipRect(CPoint pt, const XTP_CALENDAR_HITTESTINFO& hit) override;

  virtual COleDateTime GetStartViewDate() const;
  // Repopulates.
  virtual void SetStartViewDate(COleDateTime dt);
  virtual int GetTimeScaleID() const;
  virtual void SetTimeScaleID(int nScaleID);
  // The same, as the window's callers name them.
  int GetScaleKind() const { return GetTimeScaleID(); }
  void SetTimeScale(int nScaleID) { SetTimeScaleID(nScaleID); }
  virtual void RefreshColors();
  // One day query per day from the whole day of dtFrom to dtTo, each
  // event once; null without window, resources or provider.
  virtual CXTPCalendarEventsPtr RetrieveEvents(COleDateTime dtFrom, COleDateTime dtTo);
  // The release of a click on the scale: outside the band above the
  // scale's bottom nothing opens; a second release right after a picker
  // closed opens none either.
  virtual void ShowStartDatePicker(COleDateTime dt, CPoint point);

  CXTPCalendarTimeLineViewTimeScale* GetTimeScale() const { return m_pTimeScale; }
  int GetGroupsCount() const { return m_pGroups ? m_pGroups->GetCount() : 0; }
  CXTPCalendarTimeLineViewGroup* GetGroup(int nIndex) const;
  COLORREF GetColor(int nIndex) const;
  // The room a box's subject gets on the view's current scale.
  int GetMaxEventWidth() const;
  int GetScrollPosH() const { return m_nHScrollPos; }
  int GetScrollPosV() const { return m_nVScrollPos; }
  CRect GetLastPopulatedRect() const { return m_rcLastPopulate; }

  BOOL m_bShowGroupSeparators;
  int m_nDayScaleMaxEventWidth;
  int m_nWeekScaleMaxEventWidth;
  int m_nMaxEventWidth;

  // Shared by every timeline view: a release that closes the picker over
  // the scale must not open it again.
  static BOOL s_bDatePickerReopenGuard;

 protected:
  CXTPCalendarTimeLineViewTimeScale* m_pTimeScale;
  int m_nHScrollPos;
  int m_nVScrollPos;
  CRect m_rcLastPopulate;
  CXTPCalendarTimeLineViewGroups* m_pGroups;
  COLORREF m_arColors[xtpTLVColorCount];
};
