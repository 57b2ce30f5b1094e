// The scroll step table the views' bars share: every code against bars of
// each kind (a lowest position above zero, long line steps, page steps from
// anywhere, the thumb's position from the message), and a bar standing
// outside its ends.
#include <gtest/gtest.h>

#include "controls/schedule/views/ZELScheduleScrollStep.h"

using zel::schedule_scroll::NewScrollPos;
using zel::schedule_scroll::ScrollSteps;

namespace {

ScrollSteps Steps(int nLowest, int nLimit, int nLine, int nPage, bool bPageFromInside,
                  bool bThumbFromMessage) {
  ScrollSteps steps;
  steps.nLowest = nLowest;
  steps.nLimit = nLimit;
  steps.nLine = nLine;
  steps.nPage = nPage;
  steps.bPageFromInside = bPageFromInside;
  steps.bThumbFromMessage = bThumbFromMessage;
  return steps;
}

struct Case {
  const char* what;
  ScrollSteps steps;
  int nPos;       // the bar's position
  UINT nCode;
  UINT nMsgPos;   // the message's position
  int nExpected;
};

TEST(ScheduleScrollStep, EveryCodeOnEachKindOfBar) {
  // Rows from the range start (lowest 8, limit 30, pages of 2 rows, the
  // thumb from the message); pixels (line 16, page 175); a page from
  // anywhere (the day view's columns).
  const ScrollSteps rows = Steps(8, 30, 1, 2, true, true);
  const ScrollSteps pixels = Steps(0, 500, 16, 175, true, false);
  const ScrollSteps columns = Steps(0, 500, 1, 175, false, false);
  const Case cases[] = {
      {"line up", rows, 12, SB_LINEUP, 0, 11},
      {"line up at the lowest", rows, 8, SB_LINEUP, 0, 8},
      {"line down", rows, 12, SB_LINEDOWN, 0, 13},
      {"line down at the limit", rows, 30, SB_LINEDOWN, 0, 30},
      {"page up", rows, 12, SB_PAGEUP, 0, 10},
      {"page up stops at the lowest", rows, 9, SB_PAGEUP, 0, 8},
      {"page down", rows, 12, SB_PAGEDOWN, 0, 14},
      {"page down stops at the limit", rows, 29, SB_PAGEDOWN, 0, 30},
      {"thumb position from the message", rows, 12, SB_THUMBPOSITION, 20, 20},
      {"thumb track from the bar", rows, 12, SB_THUMBTRACK, 20, 17},
      {"top is the lowest", rows, 12, SB_TOP, 0, 8},
      {"bottom is the limit", rows, 12, SB_BOTTOM, 0, 30},
      {"end scroll stays", rows, 12, SB_ENDSCROLL, 0, 12},
      {"line left by 16", pixels, 100, SB_LINELEFT, 0, 84},
      {"line left is not clamped", pixels, 10, SB_LINELEFT, 0, -6},
      {"line right is not clamped", pixels, 495, SB_LINERIGHT, 0, 511},
      {"page left stops at zero", pixels, 100, SB_PAGELEFT, 0, 0},
      {"page right", pixels, 100, SB_PAGERIGHT, 0, 275},
      {"thumb position from the bar", pixels, 100, SB_THUMBPOSITION, 20, 17},
      {"left is zero", pixels, 100, SB_LEFT, 0, 0},
      {"right is the limit", pixels, 100, SB_RIGHT, 0, 500},
      // A bar standing beyond its limit (a page wider than the range): a
      // page step from inside only leaves it, one from anywhere clamps it.
      {"page down beyond the limit stays", pixels, 600, SB_PAGEDOWN, 0, 600},
      {"page down from anywhere clamps", columns, 600, SB_PAGERIGHT, 0, 500},
      {"page up below zero stays", pixels, -5, SB_PAGEUP, 0, -5},
      {"page up from anywhere clamps", columns, -5, SB_PAGELEFT, 0, 0},
  };
  for (const Case& c : cases) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    si.nPos = c.nPos;
    si.nTrackPos = 17;
    EXPECT_EQ(NewScrollPos(c.nCode, c.nMsgPos, si, c.steps), c.nExpected) << c.what;
  }
}

}  // namespace
