// A host form as the screen shows it against its printed picture, compared
// at the places a test names: a child's face, a frame, a scroll bar. Header
// only: a test links zelhostform.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <ios>
#include <memory>
#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ScreenRead.h"

namespace zel::testing {

// An area of the form's client area that must show as it prints: at most
// one pixel in fifty may differ by more than `tolerance` on a channel
// (antialiased edges, a caret). With `at` inside the form, that point shows
// the very colour it prints (a frame's, a face's); with `detailed`, the
// printed area is not one flat colour (arrows, a thumb, text).
struct PictureProbe {
  std::string what;
  RECT area = {};
  POINT at = {-1, -1};
  bool detailed = false;
  int tolerance = 24;
};

// The probes on the screen and in print, each one a failure of the test
// where the two differ. The printed picture is left in `printedOut` when
// given.
inline void ExpectShownAsPrinted(const zel::host::HostForm& form,
                                 const std::vector<PictureProbe>& probes,
                                 const ScreenReadOptions& options = {},
                                 std::unique_ptr<DibTarget>* printedOut = nullptr) {
  auto screen = ReadScreen(form.hwnd(), form.hwnd(), options);
  auto printed = form.Capture();
  ASSERT_NE(screen, nullptr) << "the form never came into view";
  ASSERT_NE(printed, nullptr) << "the form did not print";
  for (const PictureProbe& probe : probes) {
    SCOPED_TRACE(probe.what);
    const RECT& r = probe.area;
    const int area = (r.right - r.left) * (r.bottom - r.top);
    ASSERT_GT(area, 0) << "an empty area";
    EXPECT_LE(CountDifferences(*screen, *printed, r, probe.tolerance), area / 50)
        << "of " << area << " pixels at " << r.left << "," << r.top << "," << r.right << ","
        << r.bottom;
    if (probe.at.x >= 0) {
      const COLORREF shown = screen->Pixel(probe.at.x, probe.at.y);
      const COLORREF print = printed->Pixel(probe.at.x, probe.at.y);
      EXPECT_EQ(shown, print) << std::hex << "shown 0x" << shown << ", printed 0x" << print
                              << " at " << std::dec << probe.at.x << "," << probe.at.y;
    }
    if (probe.detailed)
      EXPECT_FALSE(printed->IsUniform(r, printed->Pixel(r.left, r.top), 8)) << "printed flat";
  }
  if (printedOut) *printedOut = std::move(printed);
}

// The probes of one window: its whole rectangle, the four sides of its
// frame (the left side's outer column in one colour on both paths) and its
// visible standard scroll bars, which are not one flat colour.
inline void AddWindowProbes(HWND hwnd, HWND form, std::vector<PictureProbe>* probes) {
  wchar_t cls[64] = {};
  ::GetClassNameW(hwnd, cls, 64);
  std::string name;
  for (const wchar_t* p = cls; *p; ++p) name += static_cast<char>(*p < 128 ? *p : '?');
  const RECT w = WindowRectIn(hwnd, form);
  const RECT c = ClientRectIn(hwnd, form);
  if (w.right <= w.left || w.bottom <= w.top) return;
  probes->push_back({name + ": the window", w});
  const RECT sides[] = {{w.left, w.top, w.right, c.top},
                        {w.left, c.bottom, w.right, w.bottom},
                        {w.left, c.top, c.left, c.bottom},
                        {c.right, c.top, w.right, c.bottom}};
  const char* const sideNames[] = {": the frame's top", ": the frame's bottom",
                                   ": the frame's left", ": the frame's right"};
  for (int i = 0; i < 4; ++i) {
    const RECT& s = sides[i];
    if (s.right <= s.left || s.bottom <= s.top) continue;
    PictureProbe probe{name + sideNames[i], s};
    if (i == 2) probe.at = POINT{s.left, (s.top + s.bottom) / 2};
    probes->push_back(probe);
  }
  for (LONG id : {OBJID_VSCROLL, OBJID_HSCROLL}) {
    const RECT bar = ScrollBarRectIn(hwnd, id, form);
    if (::IsRectEmpty(&bar)) continue;
    PictureProbe probe{name + (id == OBJID_VSCROLL ? ": the vertical bar" : ": the horizontal bar"),
                       bar};
    probe.detailed = true;
    probes->push_back(probe);
  }
}

inline BOOL CALLBACK AddVisibleChild(HWND hwnd, LPARAM lParam) {
  if (::IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
  return TRUE;
}

// The probes of `root` and of every visible window below it.
inline std::vector<PictureProbe> WindowTreeProbes(HWND root, HWND form) {
  std::vector<HWND> windows = {root};
  ::EnumChildWindows(root, &AddVisibleChild, reinterpret_cast<LPARAM>(&windows));
  std::vector<PictureProbe> probes;
  for (HWND hwnd : windows) AddWindowProbes(hwnd, form, &probes);
  return probes;
}

}  // namespace zel::testing
