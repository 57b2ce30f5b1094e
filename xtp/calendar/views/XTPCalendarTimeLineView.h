// The timeline view in the least form the window reaches: its start date
// and scale number, which the window's view switching sets; the timeline
// issue completes the class.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"

class CXTPCalendarTimeLineView : public CXTPCalendarView {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineView)
 public:
  explicit CXTPCalendarTimeLineView(CXTPCalendarControl* pCalendarControl)
      : CXTPCalendarView(pCalendarControl) {}
  int GetViewType() const override { return xtpCalendarTimeLineView; }
  void ShowDay(const COleDateTime& dt, BOOL /*bSelect*/ = TRUE) override { SetStartViewDate(dt); }
  virtual COleDateTime GetStartViewDate() const { return m_dtStartView; }
  virtual void SetStartViewDate(COleDateTime dt) {
    m_dtStartView = dt;
    Populate();
  }
  virtual int GetTimeScaleID() const { return m_nTimeScaleID; }
  virtual void SetTimeScaleID(int nID) { m_nTimeScaleID = nID; }

 protected:
  COleDateTime m_dtStartView;
  int m_nTimeScaleID = 1;
};
