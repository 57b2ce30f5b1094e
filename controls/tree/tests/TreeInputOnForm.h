// Trees on a form driven by input messages sent to the tree window: the
// tree's clock set by the test, Shift and Ctrl as GetKeyState reads them,
// the tree's own events, mouse presses at the places of an item's parts.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeCtrlTestAccess.h"
#include "controls/tree/tests/TreeOnForm.h"
#include "zel/testing/MessageRecorder.h"

namespace zel::tree_testing {

// The tick count and message time the trees read while a test runs.
inline DWORD& FakeTime() {
  static DWORD time = 0;
  return time;
}
inline DWORD ReadFakeTime() { return FakeTime(); }

class TreeInputOnForm : public TreeOnForm {
 protected:
  using Strings = std::vector<std::wstring>;

  void SetUp() override {
    TreeOnForm::SetUp();
    static const CZELTreeCtrl::InputClock clock = {&ReadFakeTime, &ReadFakeTime};
    CZELTreeCtrl::SetInputClock(&clock);
    FakeTime() = 100000;
  }
  void TearDown() override {
    SetModifiers(false, false);
    CZELTreeCtrl::SetInputClock(nullptr);
    TreeOnForm::TearDown();
  }
  // A tree of the item list, painted (the rows' parts are placed by the
  // painting), its events so far dropped.
  CZELTreeCtrl* Tree(const std::vector<std::wstring>& records, int w = 200, int h = 160) {
    CZELTreeCtrl* p = Add(w, h);
    if (p == nullptr) return nullptr;
    Disp(p).SetProperty(L"ItemList", List(records));
    Paint(p);
    Events(m_sinks.size() - 1);
    return p;
  }
  static void Paint(CZELTreeCtrl* p) {
    ::RedrawWindow(p->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  // Shift and Ctrl as GetKeyState reads them on this thread.
  static void SetModifiers(bool shift, bool ctrl) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
  }
  static std::wstring Prop(CZELTreeCtrl* p, LPCWSTR name) {
    return Disp(p).GetProperty(name).Text();
  }
  // The tree's own events of the last tree made (the common events of the
  // control base left out).
  std::vector<std::wstring> TreeEvents() {
    std::vector<std::wstring> out;
    for (const std::wstring& e : Events(m_sinks.size() - 1))
      if (std::stol(e) < 10000) out.push_back(e);
    return out;
  }
  // The characters the host window received, as "code:lParam".
  static std::vector<std::string> HostChars(const zel::testing::MessageRecorder& rec) {
    std::vector<std::string> out;
    for (const auto& m : rec.messages())
      if (m.message == WM_CHAR) {
        char buffer[40];
        wsprintfA(buffer, "%u:%08lX", static_cast<unsigned>(m.wParam),
                  static_cast<unsigned long>(m.lParam));
        out.push_back(buffer);
      }
    return out;
  }

  // --- The mouse ---
  enum Part { kText, kCheckBox, kClose, kExpander };
  // The middle of a part of the item's row on screen; (-1, -1) when the
  // item has no row or the row not that part.
  static CPoint At(CZELTreeCtrl* p, LPCWSTR key, Part part = kText) {
    CZELTreeItem* item = p->FindItem(key);
    const CZELTreeLocale* row = item != nullptr ? item->GetLocale() : nullptr;
    if (row == nullptr) return CPoint(-1, -1);
    const CRect& rc = part == kText       ? row->m_rcText
                      : part == kCheckBox ? row->m_rcCheckBox
                      : part == kClose    ? row->m_rcClose
                                          : row->m_rcExpander;
    return rc.IsRectEmpty() ? CPoint(-1, -1) : rc.CenterPoint();
  }
  static void Mouse(CZELTreeCtrl* p, UINT message, CPoint pt) {
    ::SendMessageW(p->GetSafeHwnd(), message, 0, MAKELPARAM(pt.x, pt.y));
  }
  // A press as the system sends it: the pointer moves there first. Each
  // press comes 1000 ms after the last unless `after` says otherwise.
  static void Press(CZELTreeCtrl* p, CPoint pt, UINT message = WM_LBUTTONDOWN, DWORD after = 1000) {
    FakeTime() += after;
    Mouse(p, WM_MOUSEMOVE, pt);
    Mouse(p, message, pt);
  }
  static void Click(CZELTreeCtrl* p, CPoint pt, DWORD after = 1000) {
    Press(p, pt, WM_LBUTTONDOWN, after);
    Mouse(p, WM_LBUTTONUP, pt);
  }
  static std::wstring PointText(CPoint pt) {
    return std::to_wstring(pt.x) + L"," + std::to_wstring(pt.y);
  }
};

}  // namespace zel::tree_testing
