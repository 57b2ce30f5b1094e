// The boxes a theme announces before drawing each, in order: what the
// views' day parts drew.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPNotifySink.h"

namespace office2007_testing {

class DrawnEventsLog : public CXTPNotifySinkBase {
 public:
  // dwKind: the day part's before-draw code for its events.
  DrawnEventsLog(CXTPNotifyConnection* pConnection, DWORD dwKind) : m_dwKind(dwKind) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~DrawnEventsLog() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    if (wParam == m_dwKind) m_drawn.push_back(reinterpret_cast<CXTPCalendarViewEvent*>(lParam));
  }
  std::vector<CXTPCalendarViewEvent*> m_drawn;

 private:
  DWORD m_dwKind;
};

}  // namespace office2007_testing
