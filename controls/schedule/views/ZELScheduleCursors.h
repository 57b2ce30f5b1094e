// The cursors the Schedule's views show: the system's arrow, sizing and
// no-drop cursors, and the library's shared cursors loaded by id from the
// module: the open and closed hands (their hot spot is where that artwork
// has it) and the arrow over a dotted box. Both kinds of view load them
// through the one Load here.
#pragma once

#include <windows.h>

#include "server/shared/ZELSharedCursors.h"

namespace zel::schedule_cursors {

inline constexpr unsigned kHandOpen = IDC_ZELHANDOPEN;
inline constexpr unsigned kHandClosed = IDC_ZELHANDCLOSED;
inline constexpr unsigned kDragBox = IDC_ZELDROPALLOWED;

struct Set {
  HCURSOR hArrow = nullptr;
  HCURSOR hSizeWE = nullptr;
  HCURSOR hSizeNS = nullptr;
  HCURSOR hNo = nullptr;
  HCURSOR hHandOpen = nullptr;
  HCURSOR hHandClosed = nullptr;
  HCURSOR hDragBox = nullptr;
};

// A cursor the module lacks stays null.
Set Load(HINSTANCE hModule);

}  // namespace zel::schedule_cursors
