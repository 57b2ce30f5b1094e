// The owner-drawn scroll-bar window: styles, messages and a thumb drag as
// its parent sees it.
#include <gtest/gtest.h>

#include <windows.h>

#include <typeinfo>
#include <vector>

#include "mfc/win/Wnd.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPScrollBarCtrl.h"
#include "xtp/common/XTPScrollBarThemeFlat.h"
#include "xtp/common/XTPScrollBarThemeOffice2000.h"
#include "xtp/common/XTPScrollBarThemeOffice2003.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/common/XTPScrollBarThemeOfficeXP.h"
#include "xtp/common/XTPScrollBarThemeResource.h"
#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"
#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"

namespace {

// Puts a scroll bar under a real parent window and records the scroll messages that reach it.
// ParentProc turns each message into a Note in the global list, and asks the bar for its track
// position while the message is still being handled. Host builds the pair, gives the bar a range
// and empties the list, so a test sees only what it caused itself. Mouse input is queued first and
// takes effect when the test dispatches it. The style table needs no window and works on a bare
// bar object.
struct Note {
  UINT msg;
  int cmd, pos, trackPos;
  HWND from;
};
// Global because a window procedure is given no pointer to the test. Each new Host clears it, so
// notes have to be checked before another Host is made.
std::vector<Note> g_notes;

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_VSCROLL || m == WM_HSCROLL) {
    // Only the track position is asked for, and it must be asked now: once the drag is over, the
    // bar answers with its plain position instead.
    SCROLLINFO si = {sizeof(si), SIF_TRACKPOS};
    ::SendMessageW(reinterpret_cast<HWND>(l), SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
    // The message carries the position in 16 bits. The cast to short keeps the sign, so a negative
    // position would not turn into a large positive one.
    g_notes.push_back({m, LOWORD(w), static_cast<short>(HIWORD(w)), si.nTrackPos,
                       reinterpret_cast<HWND>(l)});
    return 0;
  }
  return ::DefWindowProcW(h, m, w, l);
}

struct Host {
  CWnd parent;
  CXTPScrollBarCtrl bar;

  explicit Host(DWORD style, RECT rc = {0, 0, 17, 200}) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // Later hosts register the same name again. That call fails, which does no harm, as the class
    // from the first one is still there.
    wc.lpszClassName = L"ZelScrollCtrlHost";
    ::RegisterClassW(&wc);
    parent.Attach(::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"",
                                    WS_POPUP | WS_VISIBLE, 100, 100, 60, 220, nullptr, nullptr,
                                    wc.hInstance, nullptr));
    EXPECT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | style, rc, &parent, 1));
    // Range 0 to 99 with a page of 10 puts the last reachable position at 99 - 10 + 1 = 90.
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0};
    bar.SetScrollInfo(&si, TRUE);  // painted: the geometry is laid out
    // Drops whatever creation and setup may have sent.
    g_notes.clear();
  }
  ~Host() {
    // The bar goes before its parent, while both objects still hold their handles. The parent is
    // detached first, so its CWnd no longer refers to the window destroyed next.
    bar.DestroyWindow();
    HWND h = parent.Detach();
    ::DestroyWindow(h);
  }
  // Takes client coordinates of the bar and moves the real cursor there as well. The message is
  // only posted, so when several are queued the cursor already stands at the last point by the
  // time the first is handled.
  void Mouse(UINT m, int x, int y, WPARAM keys) {
    POINT pt = {x, y};
    ::ClientToScreen(bar.m_hWnd, &pt);
    ::SetCursorPos(pt.x, pt.y);
    ::PostMessageW(bar.m_hWnd, m, keys, MAKELPARAM(x, y));
  }
};

TEST(XTPScrollBarCtrl, StyleTable) {
  using Ux = CXTPScrollBarThemeWindowsUx;
  using Res = CXTPScrollBarThemeResource;
  using Vs = CXTPScrollBarThemeVisualStudio2012;
  // Maps a requested style to the variant number the bar stores and the theme class it picks. The
  // two numbers can differ: 3 is stored as 2, and 10 as 9. Style 40, beyond the named ones, ends
  // up with the same theme and variant as 1.
  const struct {
    int style, variant;
    const std::type_info& look;
  } cases[] = {{0, 0, typeid(CXTPScrollBarThemeWindowsClassic)},
               {1, 0, typeid(Ux)},
               {2, 2, typeid(CXTPScrollBarThemeFlat)},
               {3, 2, typeid(CXTPScrollBarThemeUltraFlat)},
               {4, 0, typeid(Res)},
               {5, 5, typeid(Res)},
               {6, 6, typeid(Res)},
               {7, 0, typeid(Ux)},
               {8, 0, typeid(CXTPScrollBarThemeOffice2013)},
               {9, 8, typeid(Vs)},
               {10, 9, typeid(Vs)},
               {11, 0, typeid(CXTPScrollBarThemeOffice2000)},
               {12, 0, typeid(CXTPScrollBarThemeOfficeXP)},
               {13, 0, typeid(CXTPScrollBarThemeOffice2003)},
               {14, 0, typeid(Ux)},
               {40, 0, typeid(Ux)}};
  CXTPScrollBarCtrl bar;
  EXPECT_TRUE(typeid(*bar.GetScrollBarPaintManager()) == typeid(Ux)) << "before any style";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // Puts in a number that no row expects, so a variant left over from the previous row cannot
    // pass for this one's.
    bar.m_nScrollBarStyle = -1;
    bar.SetScrollBarStyle(c.style);
    EXPECT_EQ(bar.m_nScrollBarStyle, c.variant);
    CXTPScrollBarPaintManager* pm = bar.GetScrollBarPaintManager();
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(typeid(*pm) == c.look) << typeid(*pm).name();
    EXPECT_EQ(pm->m_cyVScroll, ::GetSystemMetrics(SM_CYVSCROLL));  // metrics refreshed
  }
}

TEST(XTPScrollBarCtrl, ThumbDragReportsTrackPosition) {
  Host h(SBS_VERT);
  // Two pixels past the start of the thumb, so that the press grabs it and not the track above.
  const int top = h.bar.m_spi.thumbStart + 2;
  // The drag covers 90 pixels. A shorter track would stop the thumb early and weaken the checks on
  // its movement.
  ASSERT_GT(h.bar.m_spi.trackSpan, 100);
  h.Mouse(WM_LBUTTONDOWN, 5, top, MK_LBUTTON);
  h.Mouse(WM_MOUSEMOVE, 5, top + 40, MK_LBUTTON);
  h.Mouse(WM_MOUSEMOVE, 5, top + 90, MK_LBUTTON);
  h.Mouse(WM_LBUTTONUP, 5, top + 90, 0);
  zel::testing::DispatchPending();
  // At least two tracking notes, the final position and the end of scrolling. More are allowed, as
  // moving the real cursor can add mouse moves of its own.
  ASSERT_GE(g_notes.size(), 4u);
  int last = -1;
  // Leaves out the last two notes, which are checked after the loop. Adding 2 to i avoids
  // subtracting from an unsigned size, which would wrap around for a list shorter than two.
  for (size_t i = 0; i + 2 < g_notes.size(); ++i) {
    const Note& n = g_notes[i];
    EXPECT_EQ(n.msg, static_cast<UINT>(WM_VSCROLL));
    EXPECT_EQ(n.from, h.bar.m_hWnd);
    EXPECT_EQ(n.cmd, SB_THUMBTRACK);
    EXPECT_EQ(n.trackPos, n.pos);  // the drag's position, not the system's
    // The mouse only moves down, so positions may repeat but must not fall.
    EXPECT_GE(n.pos, last);
    last = n.pos;
  }
  EXPECT_GT(last, 0);
  const Note& pos = g_notes[g_notes.size() - 2];
  EXPECT_EQ(pos.cmd, SB_THUMBPOSITION);
  EXPECT_EQ(pos.pos, last);
  EXPECT_EQ(g_notes.back().cmd, SB_ENDSCROLL);
  // Outside a drag the system's track position (the position) is answered.
  SCROLLINFO si = {sizeof(si), SIF_TRACKPOS};
  h.bar.GetScrollInfo(&si, SIF_TRACKPOS);
  // The parent never sets a new position in reply to the notes, so the bar is still at 0 although
  // the drag went further.
  EXPECT_EQ(si.nTrackPos, 0);
}

TEST(XTPScrollBarCtrl, SizeBoxSendsNothing) {
  Host box(SBS_SIZEGRIP);
  EXPECT_TRUE(box.bar.m_spi.bSizeBox);
  box.bar.DoScroll(SB_LINEDOWN, 0);
  EXPECT_TRUE(g_notes.empty());
  // The second host empties the shared list, so the single note expected below comes from this
  // bar. The first one stays alive meanwhile.
  Host bar(SBS_HORZ, {0, 0, 200, 17});
  EXPECT_FALSE(bar.bar.m_spi.bVertical);
  bar.bar.DoScroll(SB_LINEDOWN, 0);
  ASSERT_EQ(g_notes.size(), 1u);
  EXPECT_EQ(g_notes[0].msg, static_cast<UINT>(WM_HSCROLL));
}

TEST(XTPScrollBarCtrl, PrintClientAndColourChange) {
  Host h(SBS_VERT);
  zel::testing::DibTarget dib(17, 200);
  // A fill colour the bar is not expected to use. None of it may be left, which proves that
  // painting covered the full 17 by 200 area.
  dib.Fill(0xFFFF00FF);
  EXPECT_EQ(::SendMessageW(h.bar.m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                           PRF_CLIENT),
            1);
  EXPECT_EQ(dib.CountColor({0, 0, 17, 200}, RGB(255, 0, 255)), 0);

  // One bar seeing a system colour change keeps the colours others set.
  CXTPColorManager* cm = CXTPColorManager::Instance();
  cm->SetColor(COLOR_3DFACE, RGB(1, 2, 3));
  ::SendMessageW(h.bar.m_hWnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_3DFACE), RGB(1, 2, 3));
  // The colour manager is shared by the whole process, so the override is taken back here.
  // Otherwise it would leak into later tests.
  cm->SetColor(COLOR_3DFACE, XTP_COLOR_UNSET);
  EXPECT_NE(CXTPColorManager::GetColor(COLOR_3DFACE), RGB(1, 2, 3));
}

}  // namespace
