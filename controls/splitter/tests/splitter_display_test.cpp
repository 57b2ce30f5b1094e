// The Splitter with real keyboard input on a display: Escape typed during a
// drag reaches the shared keyboard hook, which cancels the drag and lifts the
// cursor clip (a posted key never reaches the hook).
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/splitter/ZELSplitterCtrl.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"

namespace {

constexpr IID kEvents = DIID__DZELSplitterEvents;

bool ClipIs(const RECT& expected) {
  RECT rc;
  ::GetClipCursor(&rc);
  return ::EqualRect(&rc, &expected) != FALSE;
}

using zel::testing::TypeKey;

TEST(SplitterOnDisplay, TypedEscapeCancelsTheDragAndLiftsTheClip) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelSplitterDisplayTestForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 400,
                                 300, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hForm, nullptr);
  ::SetForegroundWindow(hForm);
  ::SetFocus(hForm);
  ::ClipCursor(nullptr);
  RECT rcFree;
  ::GetClipCursor(&rcFree);

  auto* p = new CZELSplitterCtrl;
  ASSERT_TRUE(p->CreateControlWindow(hForm, CRect(100, 20, 106, 220)));
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
  zel::testing::RecordingSink* pSink = zel::testing::AdviseRecordingSink(p, kEvents);
  zel::testing::PumpUntil([] { return false; }, 100);

  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 30));
  ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 30));
  ASSERT_TRUE(p->IsTracking());
  ASSERT_FALSE(ClipIs(rcFree)) << "the drag clips the cursor";
  // Nothing but the key may end it.
  zel::testing::PumpUntil([] { return false; }, 300);
  ASSERT_TRUE(p->IsTracking()) << "the drag ended before the key";

  ASSERT_TRUE(TypeKey(VK_ESCAPE));
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !p->IsTracking(); }, 3000))
      << "the typed Escape did not end the drag";
  EXPECT_TRUE(ClipIs(rcFree)) << "the clip stayed";
  EXPECT_EQ(::GetCapture(), nullptr);
  // The real cursor may enter the control meanwhile; no move may be reported.
  constexpr DISPID kOnSplitterMove = 1;
  for (const auto& call : pSink->calls)
    EXPECT_NE(call.dispid, kOnSplitterMove) << "a cancelled drag reported a move";

  p->DestroyWindow();
  p->ExternalRelease();
  pSink->Release();
  ::DestroyWindow(hForm);
  ::ClipCursor(nullptr);
}

}  // namespace
