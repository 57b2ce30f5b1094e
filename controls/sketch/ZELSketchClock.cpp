/*
 * Reads the clock through one pointer, which starts at the system's functions and returns to them
 * on null. A replacement is not copied, so it must outlive its use.
 */
#include "controls/sketch/ZELSketchClock.h"

#include <mmsystem.h>

namespace {

DWORD SystemTickCount() { return ::GetTickCount(); }
UINT SystemDoubleClickTime() { return ::GetDoubleClickTime(); }
DWORD SystemTime() { return ::timeGetTime(); }

const ZEL_SKETCH_CLOCK kSystemClock = {&SystemTickCount, &SystemDoubleClickTime, &SystemTime};
const ZEL_SKETCH_CLOCK* g_pClock = &kSystemClock;

}  // namespace

const ZEL_SKETCH_CLOCK& ZELSketchClock() { return *g_pClock; }

void ZELSketchSetClock(const ZEL_SKETCH_CLOCK* pClock) {
  g_pClock = pClock != nullptr ? pClock : &kSystemClock;
}
