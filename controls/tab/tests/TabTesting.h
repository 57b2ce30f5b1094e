// The Tab control made in the test process on an "RTI_PrCl" form: the
// fixtures the window tests and the real-input tests share.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/SplitText.h"
#include "zel/testing/WindowClass.h"


// The control's protected state, as the tests read and set it.
struct CZELTabCtrlTestAccess {
  static CTabManager& Tabs(CZELTabCtrl* p) { return p->m_tabs; }
  static CZELTabCtrl::PendingState& Pending(CZELTabCtrl* p) { return p->m_pending; }
  static int SelectedTab(CZELTabCtrl* p) { return p->m_nSelectedTab; }
  static int Height(CZELTabCtrl* p) { return p->m_nHeight; }
  static CTab*& HotTab(CZELTabCtrl* p) { return p->m_pHotTab; }
  static CTab*& HotClose(CZELTabCtrl* p) { return p->m_pHotClose; }
  static BYTE& HasFocus(CZELTabCtrl* p) { return p->m_bHasFocus; }
  static BYTE& ShowFocus(CZELTabCtrl* p) { return p->m_bShowFocus; }
  static BYTE& AllowXPTheme(CZELTabCtrl* p) { return p->m_bAllowXPTheme; }
  static BYTE& FillParent(CZELTabCtrl* p) { return p->m_bFillParentBackground; }
  static BYTE Scrolling(CZELTabCtrl* p) { return p->m_bScrolling; }
  static int& RightArrowBits(CZELTabCtrl* p) { return p->m_stateRight.m_nState; }
  static CZELAnimationState& RightArrow(CZELTabCtrl* p) { return p->m_animRight; }
  static CZELAnimationBuffer& ArrowFrames(CZELTabCtrl* p) { return p->m_animScroll; }
  static CColorFill& PaneFill(CZELTabCtrl* p) { return p->m_fillPane; }
  static BOOL ImageLoaded(CZELTabCtrl* p) { return !p->m_imgClose.IsEmpty(); }
  static int& ScrollPos(CZELTabCtrl* p) { return p->m_nScrollPos; }
  static int ScrollX(CZELTabCtrl* p) { return p->m_nScrollX; }
  static int ScrollMax(CZELTabCtrl* p) { return p->m_nScrollMax; }
  static CTab* PressedClose(CZELTabCtrl* p) { return p->m_pPressedClose; }
  static BYTE CloseDown(CZELTabCtrl* p) { return p->m_bCloseDown; }
  static BYTE& FocusOnClick(CZELTabCtrl* p) { return p->m_bFocusOnClick; }
  static CList<CSibSubclass*, CSibSubclass*>& Siblings(CZELTabCtrl* p) { return p->m_listSiblings; }
};

namespace tab_testing {

using Access = CZELTabCtrlTestAccess;
using zel::testing::DibTarget;
using zel::testing::RegisterClassOnce;

constexpr std::uint32_t kSentinel = 0xFFFF00FF;  // magenta: nothing painted

class TabOnForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClassOnce(L"RTI_PrCl");
    RegisterClassOnce(L"RTIOLECONTROL");
  }

  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                520, 400, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
  }

  void TearDown() override {
    for (CZELTabCtrl* p : m_controls) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    for (HWND h : m_hosts)
      if (::IsWindow(h)) ::DestroyWindow(h);
    ::DestroyWindow(m_hForm);
    EXPECT_EQ(g_hWndActiveTab, nullptr);
    EXPECT_TRUE(g_mapFormTopTab.IsEmpty());
  }

  HWND Host(const RECT& rc) {
    HWND h = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                               rc.right - rc.left, rc.bottom - rc.top, m_hForm, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    m_hosts.push_back(h);
    return h;
  }

  // A control object without a window, released at the end.
  CZELTabCtrl* Object() {
    auto* p = new CZELTabCtrl;
    m_controls.push_back(p);
    return p;
  }

  // Its window, at rc of the form.
  static bool Create(CZELTabCtrl* p, HWND hHost) {
    RECT rc = {};
    ::GetClientRect(hHost, &rc);
    if (!p->CreateControlWindow(hHost, CRect(rc))) return false;
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    return true;
  }

  // A live control of rc with tabs of these captions.
  CZELTabCtrl* Add(const RECT& rc, const std::vector<std::wstring>& captions = {}) {
    CZELTabCtrl* p = Object();
    if (!Create(p, Host(rc))) return nullptr;
    p->SetTabCount(static_cast<long>(captions.size()));
    p->SetCaptionList(zel::testing::Join(captions, L',').c_str());
    return p;
  }

  static std::unique_ptr<DibTarget> Draw(CZELTabCtrl* p, std::uint32_t background = kSentinel) {
    CRect rc;
    p->GetClientRect(&rc);
    auto dib = std::make_unique<DibTarget>(rc.Width(), rc.Height());
    dib->Fill(background);
    p->DrawControl(CDC::FromHandle(dib->dc()), rc, rc);
    return dib;
  }

  // A tab's rectangle in the control (single-line, not scrolled).
  static CRect TabRect(CZELTabCtrl* p, int i) { return Access::Tabs(p).GetTab(i)->m_rect; }

  static void SetFill(CZELTabCtrl* p, int nTab, int nFill, LPCWSTR lpszText) {
    Access::Tabs(p).GetTab(nTab)->m_fill[nFill].ParseText(lpszText);
  }

  HWND m_hForm = nullptr;
  std::vector<CZELTabCtrl*> m_controls;
  std::vector<HWND> m_hosts;
};

// One event as the tests compare it: its DISPID and its arguments as text.
struct Fired {
  DISPID id;
  std::wstring args;
  bool operator==(const Fired& o) const { return id == o.id && args == o.args; }
};

void PrintTo(const Fired& f, std::ostream* os) {
  *os << f.id << "(" << ::testing::PrintToString(f.args) << ")";
}

class TabInput : public TabOnForm {
 protected:
  void TearDown() override {
    for (auto* s : m_sinks) s->Release();
    TabOnForm::TearDown();
  }

  // A control with its events recorded.
  CZELTabCtrl* AddRecorded(const RECT& rc, const std::vector<std::wstring>& captions) {
    CZELTabCtrl* p = Add(rc, captions);
    if (p != nullptr) m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELTabEvents));
    return p;
  }

  // The Tab's own events (OnClick 1, SelChanged 2, OnCloseClick 3) since
  // the last call.
  std::vector<Fired> Events() {
    std::vector<Fired> out;
    for (const auto& call : m_sinks.back()->calls) {
      if (call.dispid > 3) continue;
      out.push_back({call.dispid, zel::testing::JoinedArgs(call)});
    }
    m_sinks.back()->calls.clear();
    return out;
  }

  static void Mouse(CZELTabCtrl* p, UINT msg, CPoint pt, WPARAM flags = 0) {
    ::SendMessageW(p->GetSafeHwnd(), msg, flags, MAKELPARAM(pt.x, pt.y));
  }
  // A move to the point, then a press there (hot state first, as real
  // input gives it).
  static void Press(CZELTabCtrl* p, UINT msg, CPoint pt, WPARAM flags = 0) {
    Mouse(p, WM_MOUSEMOVE, pt);
    Mouse(p, msg, pt, flags);
  }
  static CPoint Centre(CZELTabCtrl* p, int nTab) { return TabRect(p, nTab).CenterPoint(); }

  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace tab_testing
