/*
 * Turns one scroll code into a new position by pure arithmetic on its arguments; it sets no bar,
 * so the caller has to apply the result.
 */
#include "controls/schedule/views/ZELScheduleScrollStep.h"

#include <algorithm>

namespace zel::schedule_scroll {

int NewScrollPos(UINT nSBCode, UINT nPos, const SCROLLINFO& si, const ScrollSteps& steps) {
  const int P = si.nPos, lowest = steps.nLowest, L = steps.nLimit;
  const bool bAnyPage = !steps.bPageFromInside;
  switch (nSBCode) {
    case SB_LINEUP:
      return P > lowest ? P - steps.nLine : P;
    case SB_LINEDOWN:
      return P < L ? P + steps.nLine : P;
    case SB_PAGEUP:
      // With nLimit 50 and nPage 10, SB_PAGEDOWN takes 45 to 50; from 60 it stays when
      // bPageFromInside, else returns 50.
      return bAnyPage || P > lowest ? std::max(lowest, P - steps.nPage) : P;
    case SB_PAGEDOWN:
      return bAnyPage || P < L ? std::min(L, P + steps.nPage) : P;
    case SB_THUMBPOSITION:
      return steps.bThumbFromMessage ? static_cast<int>(nPos) : si.nTrackPos;
    case SB_THUMBTRACK:
      return si.nTrackPos;
    case SB_TOP:
      return lowest;
    case SB_BOTTOM:
      return L;
    default:
      return P;
  }
}

}  // namespace zel::schedule_scroll
