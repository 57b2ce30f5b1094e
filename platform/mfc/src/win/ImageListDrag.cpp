// Drag images locked to a window.
#include "mfc/win/ImageList.h"
#include "mfc/win/Wnd.h"

BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
  return ::ImageList_DragEnter(pWndLock->GetSafeHwnd(), point.x, point.y);
}

BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock) {
  return ::ImageList_DragLeave(pWndLock->GetSafeHwnd());
}
