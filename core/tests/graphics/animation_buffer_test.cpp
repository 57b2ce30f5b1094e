/*
 * Runs CZELAnimationBuffer through fades between two painted pictures, with a fake clock in place
 * of real time and a 20x20 bitmap in place of the screen. A fade is set up by recording the old
 * and the new picture and then calling Start; after that a test moves the clock, calls the timer
 * procedure directly and reads pixels after Draw, so no message loop is needed. The clock hook,
 * the AlphaBlend pointer and the buffer array are static to the class, so what one test changes
 * there reaches the next unless it is put back.
 */
#include "core/graphics/ZELAnimationBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/graphics/ZELDraw.h"
#include "core/helpers/ZELRuntimeLink.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

using zel::testing::DibDC;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// The clock hook is a plain function without a context argument, so the fake time has to live in a
// global.
DWORD g_dwNow = 0;
DWORD FakeClock() { return g_dwNow; }

// Compares channel by channel because blending rounds. The channel values are promoted to int, so
// a negative difference does not wrap before abs.
bool Near(COLORREF a, COLORREF b, int tol = 2) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tol &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tol &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tol;
}

class AnimationBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dwNow = 1000;
    CZELAnimationBuffer::SetClock(&FakeClock);
    // Without WS_VISIBLE nothing appears on the desktop; the handle is there to own the fade's
    // timer.
    m_hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(nullptr, m_hWnd);
    // This is a temporary MFC wrapper. MFC owns it, so the fixture must not delete it.
    m_pWnd = CWnd::FromHandle(m_hWnd);
    m_target.Fill(0xFFFFFFFF);
  }
  void TearDown() override {
    CZELAnimationBuffer::SetClock(nullptr);
    ::DestroyWindow(m_hWnd);
    // No MFC idle loop runs in these tests to clear out temporary wrappers, so it is done by hand
    // after each one.
    zel::mfc::FreeTemporaryGdiObjects();
  }

  // Old state red, new state blue over (0,0)-(20,20), then started at g_dwNow.
  void Prepare(CZELAnimationBuffer& buffer, DWORD dwDuration, COLORREF clrFrom = kRed,
               COLORREF clrTo = kBlue) {
    // A failed ASSERT here leaves just this helper; the calling test carries on with a
    // half-prepared buffer.
    ASSERT_TRUE(buffer.Setup(m_pWnd, &m_dc, dwDuration, CRect(0, 0, 20, 20)));
    CDC dc;
    // BeginFromFrame returns false when a frozen start frame is kept, and clrFrom is then not
    // used.
    if (buffer.BeginFromFrame(dc)) {
      dc.FillSolidRect(CRect(0, 0, 20, 20), clrFrom);
      buffer.EndFromFrame(dc);
    }
    // The same CDC object serves both frames in turn, so the first frame is ended before the
    // second begins.
    ASSERT_TRUE(buffer.BeginToFrame(dc));
    dc.FillSolidRect(CRect(0, 0, 20, 20), clrTo);
    buffer.EndToFrame(dc);
    buffer.Start();
  }

  // One timer tick at the fake time.
  void Tick(CZELAnimationBuffer& buffer, DWORD dwNow) {
    // The time must be set first: TimerProc gets 0 as its time argument, so the clock hook is
    // where the new time comes from.
    g_dwNow = dwNow;
    CZELAnimationBuffer::TimerProc(m_hWnd, WM_TIMER, buffer.GetTimerId(), 0);
  }

  HWND m_hWnd = nullptr;
  CWnd* m_pWnd = nullptr;
  // Declared before m_dc, which is built on it; members are constructed in this order and
  // destroyed in reverse.
  DibTarget m_target{20, 20};
  DibDC m_dc{m_target};
};

}  // namespace

TEST_F(AnimationBufferTest, SetupRefusesMissingWindowDcOrDurationAndStoresNothing) {
  struct Case {
    bool bWnd, bDC;
    DWORD dwDuration;
    BOOL bExpected;
  } cases[] = {{false, true, 100, FALSE}, {true, false, 100, FALSE},
               {true, true, 0, FALSE},    {true, true, 100, TRUE}};
  for (const Case& c : cases) {
    CZELAnimationBuffer buffer;
    EXPECT_EQ(c.bExpected, buffer.Setup(c.bWnd ? m_pWnd : nullptr, c.bDC ? &m_dc : nullptr,
                                        c.dwDuration, CRect(0, 0, 20, 20)));
    CDC dc;
    EXPECT_EQ(c.bExpected, buffer.BeginFromFrame(dc)) << "a refused set-up keeps no target";
    // Also runs after a refused begin, so EndFromFrame has to accept a DC that was never set up.
    buffer.EndFromFrame(dc);
  }
}

TEST_F(AnimationBufferTest, FadesLinearlyWithTheClockAndEndsWithTheNewState) {
  CZELAnimationBuffer buffer;
  Prepare(buffer, 100);
  EXPECT_EQ(kRed, m_target.Pixel(10, 10)) << "Start paints the old state at full opacity";

  // 25 of 100 ms leaves 75% red and 25% blue: 255 x 0.75 = 191 and 255 x 0.25 = 64.
  Tick(buffer, 1025);
  ASSERT_TRUE(buffer.Draw(&m_dc));
  EXPECT_TRUE(Near(RGB(191, 0, 64), m_target.Pixel(10, 10))) << std::hex << m_target.Pixel(10, 10);

  Tick(buffer, 1050);
  ASSERT_TRUE(buffer.Draw(&m_dc));
  EXPECT_TRUE(Near(RGB(127, 0, 128), m_target.Pixel(10, 10))) << std::hex << m_target.Pixel(10, 10);

  Tick(buffer, 1100);
  // This Draw paints the new picture and lets the frames go, so the order of the checks matters:
  // the same call a moment later returns FALSE.
  ASSERT_TRUE(buffer.Draw(&m_dc)) << "the paint at start + duration still draws";
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 20, 20), kBlue));
  EXPECT_FALSE(buffer.IsRunning());
  EXPECT_FALSE(buffer.Draw(&m_dc)) << "frames are gone: the control paints normally";
  EXPECT_FALSE(buffer.Draw(nullptr));
}

// KillTimer doubles as the probe, since it succeeds just when the timer still exists. It also
// removes that timer, so the second half needs a fresh buffer.
TEST_F(AnimationBufferTest, TimerStopsItselfAfterTheFirstTickPastTheEnd) {
  CZELAnimationBuffer buffer;
  Prepare(buffer, 100);
  Tick(buffer, 1100);
  EXPECT_TRUE(::KillTimer(m_hWnd, buffer.GetTimerId())) << "still inside the transition";

  // Prepare starts at the current fake time. Left at 1100, a tick at 1101 would be 1 ms into the
  // second fade instead of 1 ms past its end.
  g_dwNow = 1000;
  CZELAnimationBuffer second;
  Prepare(second, 100);
  Tick(second, 1101);
  EXPECT_FALSE(::KillTimer(m_hWnd, second.GetTimerId()));
}

TEST_F(AnimationBufferTest, WithoutAlphaBlendTheOldStateShowsUntilTheEnd) {
  CZELAnimationBuffer buffer;
  Prepare(buffer, 100);
  CZELAnimationBuffer::PFNALPHABLEND pfnSaved = CZELAnimationBuffer::m_pfnAlphaBlend;
  CZELAnimationBuffer::m_pfnAlphaBlend = nullptr;
  Tick(buffer, 1060);
  EXPECT_TRUE(buffer.Draw(&m_dc));
  EXPECT_EQ(kRed, m_target.Pixel(10, 10));
  Tick(buffer, 1100);
  EXPECT_TRUE(buffer.Draw(&m_dc));
  EXPECT_EQ(kBlue, m_target.Pixel(10, 10));
  // The pointer is shared by the whole class. The checks above are EXPECTs, which do not return,
  // so this line is reached even when one fails.
  CZELAnimationBuffer::m_pfnAlphaBlend = pfnSaved;
}

TEST_F(AnimationBufferTest, StateChangeMidwayContinuesFromTheHalfBlendedPicture) {
  CZELAnimationBuffer buffer;
  Prepare(buffer, 200);
  Tick(buffer, 1100);
  // 100 of 200 ms have passed, so the picture kept is the midpoint of red and blue, RGB(127, 0,
  // 128).
  buffer.FreezeCurrentFrame();
  EXPECT_TRUE(buffer.IsFrozen());
  EXPECT_FALSE(buffer.Draw(&m_dc)) << "the end frame is dropped for the new state";

  g_dwNow = 2000;
  // Wipes the earlier output, so the half-blended colour found after Start can come from the
  // frozen frame alone.
  m_target.Fill(0xFFFFFFFF);
  ASSERT_TRUE(buffer.Setup(m_pWnd, &m_dc, 100, CRect(0, 0, 20, 20)));
  EXPECT_FALSE(buffer.IsFrozen());
  CDC dc;
  EXPECT_FALSE(buffer.BeginFromFrame(dc)) << "the frozen start frame stays";
  ASSERT_TRUE(buffer.BeginToFrame(dc));
  dc.FillSolidRect(CRect(0, 0, 20, 20), kGreen);
  buffer.EndToFrame(dc);
  buffer.Start();
  EXPECT_TRUE(Near(RGB(127, 0, 128), m_target.Pixel(10, 10), 3))
      << std::hex << m_target.Pixel(10, 10);
  Tick(buffer, 2100);
  EXPECT_TRUE(buffer.Draw(&m_dc));
  EXPECT_EQ(kGreen, m_target.Pixel(10, 10));
}

TEST_F(AnimationBufferTest, StopDropsTheFramesAndTheTimer) {
  CZELAnimationBuffer buffer;
  Prepare(buffer, 100);
  buffer.Stop();
  EXPECT_FALSE(buffer.IsRunning());
  EXPECT_FALSE(buffer.Draw(&m_dc));
  EXPECT_FALSE(::KillTimer(m_hWnd, buffer.GetTimerId()));
}

TEST_F(AnimationBufferTest, DestroyedBufferLeavesTheArrayAndItsTimerDies) {
  CZELAnimationBuffer keeper;
  auto* pDoomed = new CZELAnimationBuffer;
  CZELAnimationBuffer last;  // keeps the doomed index from being trimmed away
  // Index and timer id are read before the delete, as they are needed afterwards to look for
  // leftovers.
  const int nIndex = pDoomed->GetIndex();
  const UINT_PTR nTimer = pDoomed->GetTimerId();
  EXPECT_EQ(pDoomed, CZELAnimationBuffer::GetBuffer(nIndex));
  Prepare(*pDoomed, 100);
  delete pDoomed;
  EXPECT_EQ(nullptr, CZELAnimationBuffer::GetBuffer(nIndex));
  EXPECT_FALSE(::KillTimer(m_hWnd, nTimer)) << "the timer must not outlive its buffer";
  CZELAnimationBuffer::TimerProc(m_hWnd, WM_TIMER, nTimer, 0);  // a late tick finds nothing

  CZELAnimationBuffer next;
  EXPECT_NE(nIndex, next.GetIndex()) << "indexes are never reused while later ones live";
  EXPECT_EQ(&keeper, CZELAnimationBuffer::GetBuffer(keeper.GetIndex()));
  EXPECT_EQ(&last, CZELAnimationBuffer::GetBuffer(last.GetIndex()));
}

TEST_F(AnimationBufferTest, AlphaBlendIsBoundWhileABufferLives) {
  {
    CZELAnimationBuffer buffer;
    EXPECT_NE(nullptr, CZELAnimationBuffer::m_pfnAlphaBlend);
  }
  EXPECT_EQ(nullptr, CZELAnimationBuffer::m_pfnAlphaBlend);
  EXPECT_EQ(nullptr, CZELAnimationBuffer::m_hMsimg32);
  EXPECT_EQ(0, CZELAnimationBuffer::GetBufferCount()) << "no live buffer, no entry";
}

TEST_F(AnimationBufferTest, TheDrawingHelpersLettingGoKeepsALiveBuffersAlphaBlend) {
  // Releases any use the drawing helpers already hold, so the count taken next does not include
  // it. The buffer then adds one, and the Initialize and Uninitialize pair must cancel out.
  CZELDraw::Uninitialize();
  const int nUsesBefore = zel::Msimg32Module().GetUseCount();
  {
    CZELAnimationBuffer buffer;
    CZELDraw::Initialize();
    EXPECT_EQ(CZELDraw::m_hMsimg32, CZELAnimationBuffer::m_hMsimg32) << "one module for both";
    CZELDraw::Uninitialize();
    EXPECT_NE(nullptr, zel::Msimg32Module().Get());
    EXPECT_EQ(nUsesBefore + 1, zel::Msimg32Module().GetUseCount()) << "the buffer's use remains";
    EXPECT_NE(nullptr, CZELAnimationBuffer::m_pfnAlphaBlend);
  }
  EXPECT_EQ(nUsesBefore, zel::Msimg32Module().GetUseCount());
}
