// The Sketch's methods by name on a control hosted from the registered
// library: Undo on a fresh control repaints nothing, SelectAll switches the
// tool the toolbar shows, and the exports take the window's resolution.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "SketchFiles.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;

namespace {

class SketchHostedMethods : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it is checked here
    // before m_form is used.
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_c = AddControl(L"ZEL.Sketch.1", {10, 10, 610, 410});
    ASSERT_NE(m_c, nullptr);
    ASSERT_NE(m_c->window(), nullptr);
  }
  HostedControl* m_c = nullptr;
};

TEST_F(SketchHostedMethods, EditingMethodsOnAnEmptyDrawingRepaintNothingToUndo) {
  // UpdateWindow paints what is still pending from the control's creation. After that, a nonempty
  // update region can only stem from the method just called, and GetUpdateRect returns FALSE while
  // there is none.
  HWND hwnd = m_c->window();
  ::UpdateWindow(hwnd);
  for (const wchar_t* name : {L"Undo", L"Redo", L"Paste", L"Copy"}) {
    ASSERT_TRUE(m_c->Call(name).ok()) << ::testing::PrintToString(std::wstring(name));
    RECT rc;
    EXPECT_FALSE(::GetUpdateRect(hwnd, &rc, FALSE)) << ::testing::PrintToString(std::wstring(name));
  }
}

TEST_F(SketchHostedMethods, SelectAllChecksSelectObjectsInsteadOfDraw) {
  HWND hwnd = m_c->window();
  ::UpdateWindow(m_form.hwnd());
  auto toolbar = [&] {
    std::vector<COLORREF> pixels;
    std::unique_ptr<zel::testing::DibTarget> dib = m_c->Capture();
    // Each button is sampled as 23 rows of 23 pixels, 529 in all. The vector holds 1058 colors,
    // the first half from "Select Objects" and the second from "Draw".
    for (int x : {2, 54})  // buttons "Select Objects" and "Draw"
      for (int y = 2; y <= 24; ++y)
        for (int dx = 0; dx < 23; ++dx) pixels.push_back(dib->Pixel(x + dx, y));
    return pixels;
  };
  const std::vector<COLORREF> before = toolbar();
  ASSERT_TRUE(m_c->Call(L"SelectAll").ok());
  ::UpdateWindow(hwnd);
  const std::vector<COLORREF> after = toolbar();
  const size_t half = before.size() / 2;
  // The halves are compared apart because one button has to become checked and the other
  // unchecked. A comparison of the whole vector would pass if just one of them changed.
  EXPECT_NE(std::vector<COLORREF>(before.begin(), before.begin() + half),
            std::vector<COLORREF>(after.begin(), after.begin() + half));
  EXPECT_NE(std::vector<COLORREF>(before.begin() + half, before.end()),
            std::vector<COLORREF>(after.begin() + half, after.end()));
  // Selecting all again keeps the look.
  ASSERT_TRUE(m_c->Call(L"SelectAll").ok());
  ::UpdateWindow(hwnd);
  EXPECT_EQ(toolbar(), after);
}

TEST_F(SketchHostedMethods, BitmapsAtTheWindowsResolutionAndAMetafile) {
  HDC hdc = ::GetDC(m_c->window());
  const int nDpi = ::GetDeviceCaps(hdc, LOGPIXELSX);
  ::ReleaseDC(m_c->window(), hdc);
  // The sizes in the table hold for a 96-dpi window, where the page is 576 by 336 pixels. At 300
  // dpi that becomes 576 * 300 / 96 = 1800 by 336 * 300 / 96 = 1050.
  ASSERT_EQ(nDpi, 96);
  zel::testing::TempDir dir;
  struct Case {
    long nDpi;
    int cx, cy;
  } cases[] = {{96, 576, 336}, {300, 1800, 1050}};
  for (const Case& k : cases) {
    const std::wstring path = dir / (std::to_wstring(k.nDpi) + L".bmp");
    ASSERT_TRUE(m_c->Call(L"MakeBitmap", {path, k.nDpi}).ok());
    sketch_test::BmpFile bmp(path);
    ASSERT_TRUE(bmp.ok) << k.nDpi;
    EXPECT_EQ(bmp.Width(), k.cx);
    EXPECT_EQ(bmp.Height(), k.cy);
    // Nothing has been drawn, so the middle of the page has to be plain white.
    EXPECT_EQ(bmp.Pixel(k.cx / 2, k.cy / 2), RGB(255, 255, 255));
  }
  const std::wstring emf = dir / L"page.emf";
  ASSERT_TRUE(m_c->Call(L"MakeMetaFile", {emf, 1L}).ok());
  std::vector<DWORD> types;
  std::vector<WORD> plus;
  sketch_test::EmfRecordTypes(emf, &types, &plus);
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), static_cast<DWORD>(EMR_HEADER));
  EXPECT_FALSE(plus.empty());
}

}  // namespace
