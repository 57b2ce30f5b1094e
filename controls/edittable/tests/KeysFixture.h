// The editing fixture with every cell holding a text, keys sent to the grid
// with the modifier state set for the thread, and the characters the grid
// handed to its host form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/EditingFixture.h"

namespace edittable_test {

constexpr DISPID kPosChanging = 4, kPosChanged = 3, kBeforeNewRecords = 9, kAfterNewRecords = 10,
                 kBeforeDeleteRecords = 11, kAfterDeleteRecords = 12, kOnOptionClick = 18,
                 kOnCheckChanged = 20, kBeforeInsertRecords = 22, kAfterInsertRecords = 23,
                 kOnButtonClick = 24, kOnChar = 25, kOnHeaderClick = 29, kBeforeEdit = 32,
                 kOnKeyNavigationDone = 33, kGotFocus = 1, kLostFocus = 2, kBeforeUpdate = 5;

class KeysTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    if (HasFatalFailure()) return;
    Fill();
    m_sink->calls.clear();
  }
  void TearDown() override {
    Modifiers(false, false);
    EditingTest::TearDown();
  }

  // Every data cell's text "f;r".
  void Fill() {
    for (int r = 1; r <= m_p->GetRecordCount(); ++r)
      for (int f = 1; f <= m_p->GetDataColumnCount(); ++f) {
        const std::wstring cell = std::to_wstring(f) + L";" + std::to_wstring(r);
        Put(L"CellText", cell, cell);
      }
  }
  void Modifiers(bool bShift, bool bCtrl) {
    BYTE state[256];
    ::GetKeyboardState(state);
    state[VK_SHIFT] = bShift ? 0x80 : 0;
    state[VK_CONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(state);
  }
  // A key held for nDowns key-down messages, then released.
  void Press(UINT vk, bool bShift = false, bool bCtrl = false, int nDowns = 1) {
    Modifiers(bShift, bCtrl);
    for (int i = 0; i < nDowns; ++i)
      m_p->SendMessage(WM_KEYDOWN, vk, i == 0 ? 1 : 0x40000001);
    m_p->SendMessage(WM_KEYUP, vk, 0xC0000001);
    Modifiers(false, false);
  }
  void KeyDown(UINT vk) { m_p->SendMessage(WM_KEYDOWN, vk, 1); }
  void KeyUp(UINT vk) { m_p->SendMessage(WM_KEYUP, vk, 0xC0000001); }

  // The current cell as "field;record".
  std::wstring Current() { return S(m_p->FormatCellReference(Access(m_p).SelPos())); }
  void GoTo(int nField, int nRecord) {
    Access(m_p).SelPos() = m_p->RecordToGrid(nField, nRecord);
    Access(m_p).AnchorPos() = CCellPosition(-1, -1);
  }
  // The characters posted to the host form (each with the key data of one
  // Tab-key press), taken from the queue.
  std::vector<UINT> HostChars() {
    std::vector<UINT> out;
    MSG msg;
    while (::PeekMessageW(&msg, m_p->GetHostWindow(), WM_CHAR, WM_CHAR, PM_REMOVE)) {
      EXPECT_EQ(msg.lParam, 0x000F0001) << "key data";
      out.push_back(static_cast<UINT>(msg.wParam));
    }
    return out;
  }
  static std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }
};

}  // namespace edittable_test
