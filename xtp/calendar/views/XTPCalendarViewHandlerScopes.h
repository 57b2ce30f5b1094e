// What the view's mouse and key handlers share: the scopes each handler
// runs in, the key state, and the unset drag start point.
#pragma once

#include <windows.h>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

namespace xtp_calendar_views {

// Both coordinates of an unset drag start point.
constexpr LONG kNoDragPoint = 2147483647;

inline BOOL IsKeyDown(int nVirtKey) { return ::GetKeyState(nVirtKey) < 0; }

// One redraw and one selection notification of each kind per handler.
struct CHandlerScopes {
  explicit CHandlerScopes(CXTPCalendarView* pView)
      : upd(pView->GetCalendarControl(), xtpCalendarUpdateRedrawIfNeed), sel(pView, 0) {}
  CXTPCalendarControl::CUpdateContext upd;
  CXTPCalendarView::CSelectionChangedContext sel;
};

}  // namespace xtp_calendar_views
