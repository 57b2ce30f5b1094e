// Draws the scroll bars of the command bars in the slider style; every
// command-bar paint manager owns one (the Office 2007 system look by default).
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/common/XTPScrollBarPaintManager.h"

class CXTPPaintManager;
class CXTPScrollBase;
struct SCROLLBAR_PARTS;

class CXTPSliderPaintManager : public CXTPScrollBarPaintManager {
 public:
  CXTPSliderPaintManager() = default;
  ~CXTPSliderPaintManager() override = default;

  // The parts of a horizontal slider with some width (FALSE for any other,
  // which draws nothing). The thumb is empty unless the range exceeds the
  // page and the slider is enabled; one passing the plus button collapses
  // at the track's start.
  static BOOL GetSliderParts(CXTPScrollBase* pScrollBar, SCROLLBAR_PARTS* pParts);
  // Hot: the part under the mouse while not tracked. Pressed: the part held
  // while the thumb is dragged or the mouse is still over it.
  static void GetSliderPressedAndHot(const CXTPScrollBase* pScrollBar, int* pnPressed,
                                     int* pnHot);
  // Offsets of the ticks on the track inset by 6 at both ends, outside ones
  // left out; FALSE when there is no tick list or no range, which marks the
  // middle of the track once.
  static BOOL GetTickOffsets(const CXTPScrollBase* pScrollBar, const RECT& rcTrack,
                             std::vector<double>* pOffsets);

  CXTPPaintManager* m_pPaintManager = nullptr;  // the owner, not owned
};

class CXTPSliderThemeOffice2007System : public CXTPSliderPaintManager {
 public:
  CXTPSliderThemeOffice2007System() = default;

  // The scroll-bar metrics, then 16 x 16 buttons and an 11-pixel thumb.
  void RefreshMetrics() override;
  // An etched track and ticks, disc buttons and a pentagon thumb in the
  // system colours.
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;
};
