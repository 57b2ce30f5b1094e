// Scroll-bar geometry, hit codes and part rectangles with fixed metrics.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPScrollBarPaintManager.h"
#include "xtp/common/XTPScrollBase.h"

namespace {

// The horizontal arrow length is 20 while the other metrics are 17, so a layout that mixed them up
// would show: the bar from x 10 to 310 must end its first arrow at 30 and start its second at 290.
struct FixedMetrics : CXTPScrollBarPaintManager {
  FixedMetrics() {
    m_cyVScroll = 17;
    m_cxVScroll = 17;
    m_cxHScroll = 20;
    m_cyHScroll = 17;
  }
};

// Answers the scroll base from plain members instead of a window. Lay stores the inputs, then runs
// the layout, which reads them back through these overrides and leaves its result in m_spi for the
// tests to inspect.
struct TestBar : CXTPScrollBase {
  FixedMetrics pm;
  RECT rc{};
  SCROLLINFO si{};
  BOOL enabled = TRUE;

  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return enabled; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override {
    return const_cast<FixedMetrics*>(&pm);
  }
  void GetScrollBarRect(RECT* p) const override { *p = rc; }
  void GetScrollInfo(SCROLLINFO* p) const override {
    p->nMin = si.nMin;
    p->nMax = si.nMax;
    p->nPage = si.nPage;
    p->nPos = si.nPos;
  }
  void RedrawScrollBar() override {}
  void DoScroll(int, int) override {}

  void Lay(BOOL vertical, RECT r, int nMin, int nMax, UINT nPage, int nPos) {
    m_spi.bVertical = vertical;
    rc = r;
    si.nMin = nMin;
    si.nMax = nMax;
    si.nPage = nPage;
    si.nPos = nPos;
    UpdateScrollBarLayout();
  }
};

struct LayoutCase {
  const char* name;
  BOOL vertical;
  RECT rc;
  int nMin, nMax;
  UINT nPage;
  int nPos;
  // Zero lets the thumb size follow the page; another value is taken as it is, such as 30 in the
  // "fixed thumb" row.
  int fixedThumb;
  // expected
  int pos, arrow1End, arrow2Start, thumbSize, trackStart, trackSpan, thumbStart, thumbEnd;
};

TEST(XTPScrollBase, LayoutTable) {
  // Page 10 of 100 positions on the 166-pixel track (17 to 183) gives a 17-pixel thumb and a span
  // of 149. Position 45 puts it at 17 + 45 * 149 / 90, rounded to 92. A position of 500 is cut to
  // nMax, 99, not to 90, so that thumb runs past the second arrow. A 20-pixel bar shrinks its
  // arrows to 10 and keeps an 8-pixel thumb, which leaves a span of -8. With page 0 the thumb is
  // 20 long and position 50 lands at 30 + 50 * 240 / 99 = 151.
  const LayoutCase cases[] = {
      {"top", TRUE, {0, 0, 17, 200}, 0, 99, 10, 0, 0, 0, 17, 183, 17, 17, 149, 17, 34},
      {"middle", TRUE, {0, 0, 17, 200}, 0, 99, 10, 45, 0, 45, 17, 183, 17, 17, 149, 92, 109},
      {"clamped past max", TRUE, {0, 0, 17, 200}, 0, 99, 10, 500, 0, 99, 17, 183, 17, 17, 149,
       181, 198},
      {"clamped below min", TRUE, {0, 0, 17, 200}, 5, 99, 10, -3, 0, 5, 17, 183, 17, 17, 149, 17,
       34},
      {"shorter than two arrows", TRUE, {0, 0, 17, 20}, 0, 99, 10, 0, 0, 0, 10, 10, 8, 10, -8, 10,
       18},
      {"range within a page", TRUE, {0, 0, 17, 200}, 0, 9, 10, 3, 0, 3, 17, 183, 166, 17, 0, 16,
       182},
      {"fixed thumb", TRUE, {0, 0, 17, 200}, 0, 99, 10, 0, 30, 0, 17, 183, 30, 17, 136, 17, 47},
      {"horizontal without page", FALSE, {10, 5, 310, 22}, 0, 99, 0, 50, 0, 50, 30, 290, 20, 30,
       240, 151, 171},
  };
  for (const LayoutCase& c : cases) {
    TestBar bar;
    bar.pm.m_nThumbSize = c.fixedThumb;
    bar.Lay(c.vertical, c.rc, c.nMin, c.nMax, c.nPage, c.nPos);
    const SCROLLBAR_GEOMETRY& g = bar.m_spi;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(g.nPos, c.pos);
    EXPECT_EQ(g.arrow1End, c.arrow1End);
    EXPECT_EQ(g.arrow2Start, c.arrow2Start);
    EXPECT_EQ(g.thumbSize, c.thumbSize);
    EXPECT_EQ(g.trackStart, c.trackStart);
    EXPECT_EQ(g.trackSpan, c.trackSpan);
    EXPECT_EQ(g.thumbStart, c.thumbStart);
    EXPECT_EQ(g.thumbEnd, c.thumbEnd);
    EXPECT_EQ(g.trackLimit, 0);
    EXPECT_TRUE(EqualRect(&g.rcBar, &c.rc));
  }
}

TEST(XTPScrollBase, HitCodes) {
  // Codes 60 and 61 are the two arrows, 62 and 63 the track before and after the thumb, 64 the
  // thumb. A part includes its first pixel and excludes its end: y 108 is thumb, 109 is not. With
  // limit 150, points beyond it answer 65, even y 190 over the second arrow, while 150 itself
  // still answers 63.
  TestBar bar;
  bar.Lay(TRUE, {0, 0, 17, 200}, 0, 99, 10, 45);  // thumb 92..109
  struct {
    POINT pt;
    int limit;
    int hit;
  } cases[] = {
      {{5, 5}, 0, 60},   {{5, 16}, 0, 60},   {{5, 17}, 0, 62},  {{5, 91}, 0, 62},
      {{5, 92}, 0, 64},  {{5, 108}, 0, 64},  {{5, 109}, 0, 63}, {{5, 182}, 0, 63},
      {{5, 183}, 0, 61}, {{5, 199}, 0, 61},  {{17, 100}, 0, 0}, {{5, 200}, 0, 0},
      {{5, 160}, 150, 65}, {{5, 190}, 150, 65}, {{5, 150}, 150, 63}, {{5, 10}, 150, 60},
  };
  for (const auto& c : cases) {
    bar.m_spi.trackLimit = c.limit;
    EXPECT_EQ(bar.HitTestScrollBar(c.pt), c.hit) << c.pt.x << "," << c.pt.y << " limit " << c.limit;
  }
}

TEST(XTPScrollBase, SizeBoxAndDisabledBarsAnswerNothing) {
  // One point for each part of an ordinary bar. The size-box and enabled flags change after the
  // layout, so the hit test itself has to look at them.
  const POINT points[] = {{5, 5}, {5, 50}, {5, 100}, {5, 150}, {5, 190}};
  TestBar box;
  box.Lay(TRUE, {0, 0, 17, 200}, 0, 99, 10, 45);
  box.m_spi.bSizeBox = TRUE;
  TestBar off;
  off.Lay(TRUE, {0, 0, 17, 200}, 0, 99, 10, 45);
  off.enabled = FALSE;
  TestBar fits;
  fits.Lay(TRUE, {0, 0, 17, 200}, 0, 9, 10, 0);
  for (const POINT& pt : points) {
    EXPECT_EQ(box.HitTestScrollBar(pt), 0);
    EXPECT_EQ(off.HitTestScrollBar(pt), 0);
    EXPECT_EQ(fits.HitTestScrollBar(pt), 0);
  }
}

TEST(XTPScrollBase, PositionOfThumbStart) {
  TestBar bar;
  bar.Lay(TRUE, {0, 0, 17, 200}, 0, 99, 10, 0);  // track 17, span 149
  // Offsets into the track scale by 90 / 149, where 90 is 99 - 10 + 1: pixel 91 is 74 into the
  // track, 44.7, so 45. Pixels outside the span clamp to 0 or 90.
  struct {
    int px, pos;
  } paged[] = {{10, 0}, {16, 0}, {17, 0}, {91, 45}, {165, 89}, {166, 90}, {300, 90}};
  for (const auto& c : paged)
    EXPECT_EQ(CXTPScrollBase::PosFromThumbStart(bar.m_spi, c.px), c.pos) << c.px;

  bar.Lay(FALSE, {10, 5, 310, 22}, 0, 99, 0, 0);  // track 30, span 240
  // Without a page the last position is nMax itself: pixel 150 gives 120 * 99 / 240 = 49.5,
  // rounded up to 50.
  struct {
    int px, pos;
  } unpaged[] = {{29, 0}, {150, 50}, {270, 99}};
  for (const auto& c : unpaged)
    EXPECT_EQ(CXTPScrollBase::PosFromThumbStart(bar.m_spi, c.px), c.pos) << c.px;

  bar.Lay(TRUE, {0, 0, 17, 200}, 0, 9, 10, 0);  // no room: span 0
  // A zero span must give a position without being divided by.
  EXPECT_EQ(CXTPScrollBase::PosFromThumbStart(bar.m_spi, 17), 0);
}

TEST(XTPScrollBase, PartRectangles) {
  TestBar bar;
  bar.Lay(TRUE, {0, 0, 17, 200}, 0, 99, 10, 45);
  SCROLLBAR_PARTS p;
  bar.CalcScrollBarParts(&p);
  EXPECT_TRUE(p.bEnabled);
  const RECT want[] = {{0, 0, 17, 17},  {0, 183, 17, 200}, {0, 17, 17, 183},
                       {0, 17, 17, 92}, {0, 92, 17, 109},  {0, 109, 17, 183}};
  const RECT* got[] = {&p.rcArrow1, &p.rcArrow2, &p.rcTrack, &p.rcPage1, &p.rcThumb, &p.rcPage2};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(EqualRect(got[i], &want[i])) << i;

  bar.Lay(FALSE, {10, 5, 310, 22}, 0, 99, 0, 50);
  bar.CalcScrollBarParts(&p);
  const RECT h[] = {{10, 5, 30, 22}, {290, 5, 310, 22}, {151, 5, 171, 22}};
  EXPECT_TRUE(EqualRect(&p.rcArrow1, &h[0]));
  EXPECT_TRUE(EqualRect(&p.rcArrow2, &h[1]));
  EXPECT_TRUE(EqualRect(&p.rcThumb, &h[2]));

  // Disabled, and a thumb pushed past the second arrow: no thumb, no first page.
  struct {
    // A range that fits its page disables the bar too. Position 500 is cut to 99, whose thumb of
    // 181 to 198 crosses the arrow at 183, yet the bar stays enabled. In each row the second page
    // area takes over the whole track.
    int nMax, nPos;
    BOOL enabled, bEnabled;
  } gone[] = {{99, 45, FALSE, FALSE}, {9, 0, TRUE, FALSE}, {99, 500, TRUE, TRUE}};
  for (const auto& c : gone) {
    TestBar b;
    b.enabled = c.enabled;
    b.Lay(TRUE, {0, 0, 17, 200}, 0, c.nMax, 10, c.nPos);
    b.CalcScrollBarParts(&p);
    EXPECT_EQ(p.bEnabled, c.bEnabled);
    EXPECT_EQ(p.rcThumb.bottom - p.rcThumb.top, 0);
    EXPECT_EQ(p.rcPage1.bottom - p.rcPage1.top, 0);
    EXPECT_EQ(p.rcPage2.top, 17);
    EXPECT_EQ(p.rcPage2.bottom, 183);
  }
}

}  // namespace
