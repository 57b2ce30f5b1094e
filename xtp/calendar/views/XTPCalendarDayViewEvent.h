// One event as the day view shows it in one group column: a box in the
// time cells beside the events it overlaps, or a bar in a row of the
// all-day area, with the time bar that marks its exact start and end.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewEvent.h"

class CXTPCalendarDayView;
class CXTPCalendarDayViewGroup;

class CXTPCalendarDayViewEvent : public CXTPCalendarViewEventT<CXTPCalendarDayViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewEvent)
 public:
  // Top and bottom of a time bar that is not drawn.
  static constexpr LONG kNoTimeBar = 2147483647;

  CXTPCalendarDayViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarDayViewGroup* pViewGroup);

  // The tooltip kept inside the area the event stands in.
  void OnPostAdjustLayout() override;
  BOOL IsVisible() const override { return IsVisibleEx(TRUE, TRUE, FALSE); }
  // All-day, or 24 hours or more: a bar in the all-day area.
  virtual BOOL IsMultiDayEvent() const;
  BOOL IsMultiDay() const override { return IsMultiDayEvent(); }
  void AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void Draw(CDC* pDC) override;
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  // The editor opened, then placed as the box's place in the cells allows.
  CXTPCalendarViewEvent* StartEditSubject() override;
  void AdjustSubjectEditor() override { UpdateSubjectEditor(TRUE); }
  // Moves the editor to its rectangle; hides it (keeping it open) while
  // the box is scrolled out of the cells, handing its text to the view
  // when bHandOver, and shows it again when the box comes back.
  virtual void UpdateSubjectEditor(BOOL bHandOver);
  DWORD GetSubjectEditorStyle() const override;
  CFont* GetSubjectEditorFont() const override;
  // Moves to another place; a theme gives the bar rectangle of that place.
  void SetEventPlace(int nNewPlace) override;
  virtual BOOL IsVisibleEx(BOOL bCheckTop, BOOL bCheckBottom, BOOL bStrict) const;

  // A box's place: its column in the low word, its cluster's column count
  // in the high word.
  UINT GetPlaceColumn() const { return LOWORD(static_cast<DWORD>(m_nEventPlaceNumber)); }
  UINT GetPlaceColumns() const { return HIWORD(static_cast<DWORD>(m_nEventPlaceNumber)); }
  void SetPlace(UINT uColumn, UINT uColumns) {
    m_nEventPlaceNumber = static_cast<int>(MAKELONG(uColumn, uColumns));
  }
  CRect GetTimeBarRect() const { return m_rcTimeBar; }
  BOOL IsTimesMatchCells() const { return m_bTimesMatchCells; }
  CXTPCalendarDayView* GetDayView() const;

  // A theme's layout: the bar's row in the all-day area, -1 for a box.
  int GetAllDayRow() const { return m_nAllDayRow; }
  void SetAllDayRow(int nRow) { m_nAllDayRow = nRow; }

  // The strip at the box's left edge from the start to the end.
  CRect m_rcTimeBar;
  BOOL m_bTimesMatchCells;

 protected:
  int m_nAllDayRow = -1;
  void AdjustBarLayout(CDC* pDC, const CRect& rcEventMax, int nPlace);
  void AdjustBoxLayout(const CRect& rcEventMax, int nPlace);

 private:
  // IsMultiDayEvent's last answer for a timed event and the times it came
  // from: every paint and layout asks it of every box many times.
  mutable const CXTPCalendarEvent* m_pBarAnswerEvent = nullptr;
  mutable COleDateTime m_dtBarAnswerStart, m_dtBarAnswerEnd;
  mutable BOOL m_bBarAnswer = FALSE;
};
