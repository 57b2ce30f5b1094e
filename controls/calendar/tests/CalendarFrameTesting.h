// What the Calendar's frame tests share: the control made in the test
// process as a container makes it, in a child of a hidden host form, and
// read back through its own members.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "controls/calendar/ZELCalendarCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"

struct CZELCalendarCtrlTestAccess {
  static int LastViewType(const CZELCalendarCtrl& c) { return c.m_nLastViewType; }
  static CXTPCalendarController& Controller(CZELCalendarCtrl& c) { return c.m_calendarController; }
  static const CZELCalendarCtrl::CSink& Sink(const CZELCalendarCtrl& c) { return c.m_sink; }
  static const CZELDataDate& FirstVisible(const CZELCalendarCtrl& c) { return c.m_dateFirstVisible; }
  static const CZELDataDate& LastVisible(const CZELCalendarCtrl& c) { return c.m_dateLastVisible; }
};

namespace calendar_testing {

// The control's window is 780 x 520 with the XP border around its client.
class CalendarFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    m_hHost = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                800, 540, m_form.hwnd(), nullptr, ::GetModuleHandleW(nullptr),
                                nullptr);
    ASSERT_NE(m_hHost, nullptr);
    m_p = new CZELCalendarCtrl;
    ASSERT_TRUE(m_p->CreateControlWindow(m_hHost, CRect(0, 0, 780, 520)));
  }
  void TearDown() override {
    if (m_p) {
      if (m_p->GetSafeHwnd()) m_p->DestroyWindow();
      m_p->ExternalRelease();
    }
    if (m_form.hwnd()) ::DestroyWindow(m_form.hwnd());
  }

  // A child's rectangle in the control's client coordinates.
  CRect ChildRect(CWnd& child) const {
    CRect rc;
    ::GetWindowRect(child.GetSafeHwnd(), &rc);
    ::MapWindowPoints(nullptr, m_p->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  static bool Shown(CWnd& child) {
    return (::GetWindowLongW(child.GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  }
  CRect Client() const {
    CRect rc;
    ::GetClientRect(m_p->GetSafeHwnd(), &rc);
    return rc;
  }
  static CString Take(BSTR b) {
    CString s(b ? b : L"");
    ::SysFreeString(b);
    return s;
  }

  zel::host::HostForm m_form;
  HWND m_hHost = nullptr;
  CZELCalendarCtrl* m_p = nullptr;
};

}  // namespace calendar_testing
