// The Sketch control made in the test process with its window of 760 x 380
// on a stand-in host form.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "SketchCtrlTestAccess.h"

// Gives each test a real window chain: a visible popup form, a host child in it and the control's
// window in that host. SetUp builds it from the outside in, since each window needs its parent's
// handle, and TearDown releases the control before it destroys the form. Tests turn client
// positions into screen ones with Screen and put shapes into the control's layers with Square.
class SketchOnForm : public ::testing::Test {
 protected:
  static LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return ::DefWindowProcW(h, m, w, l);
  }
  // Runs again for each test; once the class exists a repeated registration fails harmlessly, so
  // the result is not looked at.
  static void RegisterClassOnce(LPCWSTR lpszName) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &PlainProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = lpszName;
    ::RegisterClassW(&wc);
  }
  void SetUp() override {
    RegisterClassOnce(L"RTI_PrCl");
    RegisterClassOnce(L"RTIOLECONTROL");
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_POPUP | WS_VISIBLE, 40, 30, 900, 500,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 0, 0, 760, 380,
                                   m_hForm, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Stored before the window is made, so TearDown still releases the control if the assertion
    // below ends SetUp.
    m_p = new CZELSketchCtrl;
    ASSERT_TRUE(m_p->CreateControlWindow(hHost, CRect(0, 0, 760, 380)));
    ::ShowWindow(m_p->GetSafeHwnd(), SW_SHOWNA);
    RECT rc;
    ::GetClientRect(m_p->GetSafeHwnd(), &rc);
    m_client = rc;
  }
  void TearDown() override {
    if (m_p != nullptr) m_p->ExternalRelease();
    ::DestroyWindow(m_hForm);
  }
  POINT Screen(int x, int y) {
    POINT pt = {x, y};
    ::ClientToScreen(m_p->GetSafeHwnd(), &pt);
    return pt;
  }
  // A closed square of four points with its bounds, in the control's layers.
  CZELSketchShape* Square(float x, float y, float side) {
    CZELSketchCtrlTestAccess a(m_p);
    auto* s = new CZELSketchShape;
    a.m_layers.shapes.Add(s);
    // Corners run round the square: x 10, y 20, side 30 gives (10,20), (40,20), (40,50), (10,50).
    const float xy[4][2] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    for (const auto& q : xy) {
      auto* p = new CZELSketchPoint(q[0], q[1]);
      // The point goes into the layer as well as into the shape's chain.
      a.m_layers.points.Add(p);
      s->AddPoint(p);
    }
    s->m_bClosed = true;
    // Comes after the last point is added, so the bounds cover all four corners.
    s->RecalcBounds();
    return s;
  }
  HWND m_hForm = nullptr;
  CZELSketchCtrl* m_p = nullptr;
  RECT m_client = {};
};
