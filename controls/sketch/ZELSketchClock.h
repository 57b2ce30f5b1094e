// The clock the Sketch's pointer reads: the press-drag completion of the
// drawing tools and the pane slide. Tests put their own in its place.
// User-interface thread only.
#pragma once

#include <windows.h>

struct ZEL_SKETCH_CLOCK {
  DWORD (*pfnTickCount)();         // GetTickCount
  UINT (*pfnDoubleClickTime)();    // GetDoubleClickTime
  DWORD (*pfnTime)();              // timeGetTime
};

// The system's clock unless a test has set another; NULL restores it.
const ZEL_SKETCH_CLOCK& ZELSketchClock();
void ZELSketchSetClock(const ZEL_SKETCH_CLOCK* pClock);
