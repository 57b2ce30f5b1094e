#include "xtp/commandbars/XTPCommandBarsFrameHook.h"

void CALLBACK CXTPCommandBarsFrameHook::OnWinEventReorder(HWINEVENTHOOK /*hHook*/,
                                                         DWORD /*dwEvent*/, HWND /*hWnd*/,
                                                         LONG /*idObject*/, LONG /*idChild*/,
                                                         DWORD /*dwThread*/, DWORD /*dwTime*/) {
  // Themed frames repaint on a re-order once they draw themselves.
}
