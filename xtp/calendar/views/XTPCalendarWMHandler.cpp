#include "xtp/calendar/views/XTPCalendarWMHandler.h"

IMPLEMENT_DYNAMIC(CXTPCalendarWMHandler, CCmdTarget)

BOOL CXTPCalendarWMHandler::OnLButtonDown(UINT nFlags, CPoint point) {
  return ForFirstChild([&](CXTPCalendarWMHandler* p) { return p->OnLButtonDown(nFlags, point); });
}

BOOL CXTPCalendarWMHandler::OnLButtonUp(UINT nFlags, CPoint point) {
  return ForFirstChild([&](CXTPCalendarWMHandler* p) { return p->OnLButtonUp(nFlags, point); });
}

BOOL CXTPCalendarWMHandler::OnLButtonDblClk(UINT nFlags, CPoint point) {
  return ForFirstChild(
      [&](CXTPCalendarWMHandler* p) { return p->OnLButtonDblClk(nFlags, point); });
}

void CXTPCalendarWMHandler::OnMouseMove(UINT nFlags, CPoint point) {
  ForEachChild([&](CXTPCalendarWMHandler* p) { p->OnMouseMove(nFlags, point); });
}

void CXTPCalendarWMHandler::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  ForEachChild([&](CXTPCalendarWMHandler* p) { p->OnChar(nChar, nRepCnt, nFlags); });
}

void CXTPCalendarWMHandler::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  ForEachChild([&](CXTPCalendarWMHandler* p) { p->OnKeyDown(nChar, nRepCnt, nFlags); });
}

void CXTPCalendarWMHandler::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  ForEachChild([&](CXTPCalendarWMHandler* p) { p->OnKeyUp(nChar, nRepCnt, nFlags); });
}

BOOL CXTPCalendarWMHandler::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  return ForFirstChild(
      [&](CXTPCalendarWMHandler* p) { return p->OnSysKeyDown(nChar, nRepCnt, nFlags); });
}

BOOL CXTPCalendarWMHandler::OnTimer(UINT_PTR uTimerID) {
  return ForFirstChild([&](CXTPCalendarWMHandler* p) { return p->OnTimer(uTimerID); });
}

BOOL CXTPCalendarWMHandler::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT* pResult) {
  return ForFirstChild(
      [&](CXTPCalendarWMHandler* p) { return p->OnWndMsg(message, wParam, lParam, pResult); });
}

void CXTPCalendarWMHandler::OnPostAdjustLayout() {
  ForEachChild([](CXTPCalendarWMHandler* p) { p->OnPostAdjustLayout(); });
}

void CXTPCalendarWMHandler::OnBeforeDestroy() {
  ForEachChild([](CXTPCalendarWMHandler* p) { p->OnBeforeDestroy(); });
}

void CXTPCalendarWMHandler::OnFinalRelease() {
  OnBeforeDestroy();
  CCmdTarget::OnFinalRelease();
}
