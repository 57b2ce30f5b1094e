// The editing fixture's shown grid for the mouse and tips tests: cell
// points, mouse messages sent to the grid with the keyboard state set, and
// the recorded events written as "dispid:arg|arg|...".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/EditingFixture.h"
#include "zel/testing/KeyInput.h"

namespace edittable_test {

class MouseTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    if (HasFatalFailure()) return;
    SetKeys(false, false);
    // The grid's records are blank: without this only the first blank
    // record could be entered.
    Access(m_p).QuickTabOut() = 0;
    ::UpdateWindow(m_p->GetSafeHwnd());
  }
  void TearDown() override {
    SetKeys(false, false);
    if (::GetCapture()) ::ReleaseCapture();
    EditingTest::TearDown();
  }

  // Shift and Ctrl as GetKeyState reads them on this thread.
  static void SetKeys(bool bShift, bool bCtrl) { zel::testing::SetModifierKeys(bShift, bCtrl); }

  CCellPosition Grid(int nField, int nRecord) { return m_p->RecordToGrid(nField, nRecord); }
  CRect CellRect(int nField, int nRecord) {
    const CCellPosition pos = Grid(nField, nRecord);
    return m_p->GetCellRectangle(pos.m_nCol, pos.m_nRow);
  }
  CPoint Centre(int nField, int nRecord) { return CellRect(nField, nRecord).CenterPoint(); }

  LRESULT Send(UINT message, CPoint pt, WPARAM wParam = 0) {
    return ::SendMessageW(m_p->GetSafeHwnd(), message, wParam, MAKELPARAM(pt.x, pt.y));
  }
  // A move without buttons first, as the mouse arrives before it clicks.
  void Click(CPoint pt, UINT nDown = WM_LBUTTONDOWN, WPARAM flags = 0) {
    Send(WM_MOUSEMOVE, pt, flags);
    Send(nDown, pt, flags | (nDown == WM_LBUTTONDOWN ? MK_LBUTTON : 0));
    Send(nDown + 1, pt, flags);
  }

  void Call(const wchar_t* lpszName, const std::vector<std::wstring>& args = {}) {
    Invoke(lpszName, DISPATCH_METHOD, args);
  }

  static std::wstring Describe(const zel::testing::RecordedInvoke& call) {
    std::wstring s = std::to_wstring(call.dispid) + L":";
    for (size_t i = 0; i < call.args.size(); ++i) {
      const VARIANT& v = call.args[i].get();
      if (i) s += L"|";
      if (V_VT(&v) == VT_BSTR)
        s += V_BSTR(&v) ? V_BSTR(&v) : L"";
      else if (V_VT(&v) == VT_I4)
        s += std::to_wstring(V_I4(&v));
    }
    return s;
  }
  // The recorded events of the ids, in order, then forgotten.
  std::vector<std::wstring> Take(std::initializer_list<DISPID> ids) {
    std::vector<std::wstring> out;
    for (const auto& c : m_sink->calls)
      for (DISPID id : ids)
        if (c.dispid == id) out.push_back(Describe(c));
    m_sink->calls.clear();
    return out;
  }
  static std::wstring Pt(CPoint pt) { return std::to_wstring(pt.x) + L"," + std::to_wstring(pt.y); }
};

constexpr DISPID kPosChanged = 3, kPosChanging = 4, kOnClick = 13, kOnDblClick = 14,
                 kOnMouseMove = 17, kOnOptionClick = 18, kOnHyperClick = 19, kOnCheckChanged = 20,
                 kOnButtonClick = 24, kOnBalloonClicked = 26, kOnHeaderClick = 29, kBeforeEdit = 32,
                 kVScroll = 7;

}  // namespace edittable_test
