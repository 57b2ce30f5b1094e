// The views' cursors, loaded once for both kinds of view.
#include "controls/schedule/views/ZELScheduleCursors.h"

namespace zel::schedule_cursors {

Set Load(HINSTANCE hModule) {
  Set set;
  set.hArrow = ::LoadCursorW(nullptr, IDC_ARROW);
  set.hSizeWE = ::LoadCursorW(nullptr, IDC_SIZEWE);
  set.hSizeNS = ::LoadCursorW(nullptr, IDC_SIZENS);
  set.hNo = ::LoadCursorW(nullptr, IDC_NO);
  set.hHandOpen = ::LoadCursorW(hModule, MAKEINTRESOURCEW(kHandOpen));
  set.hHandClosed = ::LoadCursorW(hModule, MAKEINTRESOURCEW(kHandClosed));
  set.hDragBox = ::LoadCursorW(hModule, MAKEINTRESOURCEW(kDragBox));
  return set;
}

}  // namespace zel::schedule_cursors
