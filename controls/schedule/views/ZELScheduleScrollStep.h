// The step table every view's scroll bars share: the new position for a
// scroll code, with what the bars do differently (where they stop, how far
// a line and a page go) as settings. The codes of both bars are the same
// numbers (SB_LINEUP is SB_LINELEFT, SB_TOP is SB_LEFT, ...).
#pragma once

#include <windows.h>

namespace zel::schedule_scroll {

struct ScrollSteps {
  // The first position the steps go back to, and the last one that still
  // fills a page.
  int nLowest = 0;
  int nLimit = 0;
  int nLine = 1;
  int nPage = 1;
  // A page step moves only from inside the two ends (otherwise it clamps
  // from wherever the bar stands).
  bool bPageFromInside = true;
  // SB_THUMBPOSITION takes the message's position rather than the bar's
  // track position.
  bool bThumbFromMessage = false;
};

// The position after the code, from the bar's state si (nPos, nTrackPos)
// and the message's position nPos; an unknown code leaves it where it is.
// Line steps are not clamped: the scroll bar clamps them when set.
int NewScrollPos(UINT nSBCode, UINT nPos, const SCROLLINFO& si, const ScrollSteps& steps);

}  // namespace zel::schedule_scroll
