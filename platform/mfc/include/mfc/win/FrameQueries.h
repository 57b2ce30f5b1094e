// Questions about the frame windows around a window.
#pragma once

#include "mfc/win/Wnd.h"

namespace zel::mfc {

// The nearest parent (not the window itself) whose object is a frame
// window; null when none is. Temporary wrappers are never frames.
inline CWnd* GetParentFrame(const CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return nullptr;
  for (CWnd* pParent = pWnd->GetParent(); pParent != nullptr; pParent = pParent->GetParent()) {
    if (pParent->IsFrameWnd()) return pParent;
  }
  return nullptr;
}

}  // namespace zel::mfc
