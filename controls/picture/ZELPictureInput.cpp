// The Picture control's input: clicks become events; in the pan layout the
// image is dragged, zoomed by steps, by a rectangle and by the wheel, and
// scrolled; a timer steps the frames; dropped files are reported.
#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "controls/picture/ZELPictureCtrl.h"
#include "controls/picture/ZELPictureLayout.h"

using namespace zel::picture;

// Turns window messages into control events and, in the pan layout, into scrolling and zooming. A
// left press takes the mouse capture and starts either panning or, with Ctrl, a zoom rectangle;
// moves and the release act only while this window holds that capture. Both zoom routes change
// m_dZoom, then call UpdateScrollBars, then work out new scroll positions, and ScrollToAfterZoom
// applies them and redraws. The cursors and the GDI+ state are shared by all instances and set up
// by the first window created.
HCURSOR CZELPictureCtrl::s_hZoomCursor = nullptr;
HCURSOR CZELPictureCtrl::s_hClosedHandCursor = nullptr;
HCURSOR CZELPictureCtrl::s_hOpenHandCursor = nullptr;
// 0 means not looked up yet, 1 that Gdiplus.dll was not found and 2 that it was. DrawFrameInto
// resamples only at 2.
int CZELPictureCtrl::s_nGdiPlus = 0;

int CZELPictureCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bPassFocusOn = m_nLayout != kPicturePan;
  DragAcceptFiles(TRUE);
  if (s_hOpenHandCursor == nullptr) {
    const HINSTANCE hInst = AfxGetInstanceHandle();
    s_hZoomCursor = ::LoadCursorW(hInst, MAKEINTRESOURCEW(IDC_ZELPICTUREZOOM));
    s_hClosedHandCursor = ::LoadCursorW(hInst, MAKEINTRESOURCEW(IDC_ZELHANDCLOSED));
    s_hOpenHandCursor = ::LoadCursorW(hInst, MAKEINTRESOURCEW(IDC_ZELHANDOPEN));
  }
  if (s_nGdiPlus == 0) {
    // Loading as a data file only tells whether the library can be found; none of its code runs.
    HMODULE hGdiPlus = ::LoadLibraryExW(L"Gdiplus.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    s_nGdiPlus = hGdiPlus != nullptr ? 2 : 1;
    if (hGdiPlus != nullptr) ::FreeLibrary(hGdiPlus);
  }
  UpdateScrollBars();
  StartFrameTimer();
  return 0;
}

void CZELPictureCtrl::OnDestroy() {
  StopFrameTimer();
  m_image.Clear();
  CZELOleBase::OnDestroy();
}

void CZELPictureCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  UpdateScrollBars();
  InvalidateControl(nullptr, TRUE);
}

// --- Scroll bars ---

void CZELPictureCtrl::UpdateScrollBars() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_nLayout != kPicturePan) {
    ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0, SWP_FRAMECHANGED);
    return;
  }
  const int zw = ZoomedSize(m_image.GetFrameWidth(), m_dZoom);
  const int zh = ZoomedSize(m_image.GetHeight(), m_dZoom);
  auto update = [this](int nBar, DWORD dwStyle, int nZoomed, int nClient) {
    SCROLLINFO si = {sizeof(si)};
    if (nZoomed <= nClient) {
      si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      SetScrollInfo(nBar, &si, TRUE);
      // Showing or hiding a bar changes the client size and so comes back here through OnSize.
      // ModifyStyle does nothing once the style already matches.
      ModifyStyle(dwStyle, 0, SWP_FRAMECHANGED);
    } else {
      ModifyStyle(0, dwStyle, SWP_FRAMECHANGED);
      si.fMask = SIF_RANGE | SIF_PAGE;
      si.nMin = 0;
      // The last reachable position is nMax - nPage + 1. An image zoomed to 500 in a client of 200
      // gives 499 and 200, so scrolling ends at 300, with the image's far edge at the client's
      // edge.
      si.nMax = nZoomed - 1;
      si.nPage = static_cast<UINT>(nClient);
      SetScrollInfo(nBar, &si, TRUE);
    }
  };
  CRect rc;
  GetClientRect(&rc);
  update(SB_VERT, WS_VSCROLL, zh, rc.Height());
  // Read again because a vertical bar shown or hidden just now changes the client width.
  GetClientRect(&rc);
  update(SB_HORZ, WS_HSCROLL, zw, rc.Width());
  RecalcFrame();
}

void CZELPictureCtrl::HandleScroll(int nBar, UINT nSBCode) {
  SCROLLINFO si = {sizeof(si)};
  si.fMask = SIF_ALL;
  GetScrollInfo(nBar, &si, SIF_ALL);
  const int nLimit = GetScrollLimit(nBar);
  const int nPos = si.nPos, nPage = static_cast<int>(si.nPage);
  int nNew = nPos;
  bool bFire = false;
  switch (nSBCode) {
    case SB_LINEUP:
      if (nPos >= 1) nNew = std::max(nPos - 5, 0), bFire = true;
      break;
    case SB_LINEDOWN:
      if (nPos < nLimit) nNew = std::min(nLimit, nPos + 5), bFire = true;
      break;
    case SB_PAGEUP:
      if (nPos >= 1) nNew = std::max(nPos - nPage, 0), bFire = true;
      break;
    case SB_PAGEDOWN:
      if (nPos < nLimit) nNew = std::min(nLimit, nPos + nPage), bFire = true;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The position comes from SCROLLINFO because the one in the scroll message is only 16 bits
      // wide.
      nNew = si.nTrackPos, bFire = true;
      break;
    case SB_TOP:
      nNew = 0, bFire = true;
      break;
    case SB_BOTTOM:
      nNew = nLimit, bFire = true;
      break;
    default:
      break;
  }
  // Steps at either end of the range and codes not listed change nothing and fire no event.
  // Otherwise the event goes out before the bar moves, so a handler that reads the bar still finds
  // the old position.
  if (!bFire) return;
  if (nBar == SB_HORZ)
    FireOnHScroll(nNew);
  else
    FireOnVScroll(nNew);
  SetScrollPos(nBar, nNew, TRUE);
  InvalidateControl(nullptr, TRUE);
}

void CZELPictureCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*) { HandleScroll(SB_HORZ, nSBCode); }
void CZELPictureCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*) { HandleScroll(SB_VERT, nSBCode); }

// --- Zoom ---

void CZELPictureCtrl::ScrollToAfterZoom(double dOldZoom, int nOldH, int nOldV, int nNewH,
                                        int nNewV) {
  if (m_dZoom != dOldZoom) FireOnZoom(m_dZoom);
  const DWORD dwStyle = GetStyle();
  if (nNewH != nOldH && (dwStyle & WS_HSCROLL)) {
    SetScrollPos(SB_HORZ, nNewH, TRUE);
    FireOnHScroll(nNewH);
  }
  if (nNewV != nOldV && (dwStyle & WS_VSCROLL)) {
    SetScrollPos(SB_VERT, nNewV, TRUE);
    FireOnVScroll(nNewV);
  }
  RedrawNow();
}

// Keeps the image point under the mouse in place. That point is worked out with the old zoom and
// scroll positions, so this must come before m_dZoom changes. The bars are updated before the new
// positions are set, because they need the new range.
void CZELPictureCtrl::ZoomBySteps(CPoint point, int nSteps) {
  const double dStored = m_dZoom;
  const double z0 = EffectiveZoom();
  const int h0 = GetScrollPos(SB_HORZ), v0 = GetScrollPos(SB_VERT);
  const int iy = ImageCoordinate(v0, point.y, z0);
  const int ix = ImageCoordinate(h0, point.x, z0);
  const ZoomRange range = GetZoomRange(m_dZoomStep, m_image.GetFrameWidth(), m_image.GetHeight());
  m_dZoom = ClampZoom(StepZoom(z0, m_dZoomStep, nSteps), range);
  UpdateScrollBars();
  const double z1 = m_dZoom;
  const int hpos = AnchorScroll(GetScrollPos(SB_HORZ), ix, z1, point.x);
  const int vpos = AnchorScroll(GetScrollPos(SB_VERT), iy, z1, point.y);
  ScrollToAfterZoom(dStored, h0, v0, hpos, vpos);
}

void CZELPictureCtrl::FinishZoomRectangle() {
  m_bZoomSelecting = false;
  const CRect sel = m_rcSelection;
  // A rectangle under 21 pixels both ways counts as a slip and zooms nothing; one of 100 by 5
  // still zooms.
  if (sel.Width() < 21 && sel.Height() < 21) return;
  const double z0 = EffectiveZoom();
  const int h0 = GetScrollPos(SB_HORZ), v0 = GetScrollPos(SB_VERT);
  CRect rcClient;
  GetClientRect(&rcClient);
  const int cy = ImageCoordinate(v0, (sel.top + sel.bottom) / 2, z0);
  const int cx = ImageCoordinate(h0, (sel.left + sel.right) / 2, z0);
  // The longer side decides. At zoom 2, a selection 200 wide and 100 high spans 100 image pixels
  // across, so a client 600 wide gives 600 / 100 = 6. The size test above keeps the longer side
  // from being zero.
  double z1 = sel.Width() <= sel.Height() ? rcClient.Height() / (sel.Height() / z0)
                                          : rcClient.Width() / (sel.Width() / z0);
  if (z1 <= 0) z1 = 0;
  const ZoomRange range = GetZoomRange(m_dZoomStep, m_image.GetFrameWidth(), m_image.GetHeight());
  m_dZoom = ClampZoom(z1, range);
  UpdateScrollBars();
  const int hpos =
      AnchorScroll(GetScrollPos(SB_HORZ), cx, m_dZoom, (rcClient.left + rcClient.right) / 2);
  const int vpos =
      AnchorScroll(GetScrollPos(SB_VERT), cy, m_dZoom, (rcClient.top + rcClient.bottom) / 2);
  // Scrolling and its events only: a zoom rectangle fires no OnZoom.
  const double dZoom = m_dZoom;
  ScrollToAfterZoom(dZoom, h0, v0, hpos, vpos);
}

BOOL CZELPictureCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (!(nFlags & MK_CONTROL)) return CZELOleBase::OnMouseWheel(nFlags, zDelta, pt);
  // Whole notches only: a delta of -240 gives -2, while 60 gives 0 and is swallowed without being
  // saved up.
  const int nNotches = zDelta / WHEEL_DELTA;
  if (!IsControlEnabled() || m_nLayout != kPicturePan || nNotches == 0) return TRUE;
  ScreenToClient(&pt);
  ZoomBySteps(pt, nNotches);
  return TRUE;
}

// --- Mouse ---

void CZELPictureCtrl::FireMouse(bool bDouble, CPoint point, LPCTSTR lpszButton, UINT nFlags) {
  const CString strPoint = FormatPoint(point.x, point.y);
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  if (bDouble)
    FireOnDblClick(strPoint, lpszButton, nShift, nCtrl);
  else
    FireOnClick(strPoint, lpszButton, nShift, nCtrl);
}

void CZELPictureCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  FireMouse(false, point, L"Left", nFlags);
  // Checked after the click event, so an image or layout changed by its handler already counts
  // here.
  if (!HasImage() || m_nLayout != kPicturePan) return;
  ActivateAndFocus();
  SetCapture();
  m_ptButtonDown = point;
  if (!IsCtrlDown()) {
    m_bPanning = true;
    m_ptDragStartScroll = {GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)};
  } else {
    m_bZoomSelecting = true;
    m_rcSelection.SetRect(point.x, point.y, point.x, point.y);
  }
}

void CZELPictureCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (GetCapture() == this) {
    if (m_bPanning) {
      ::SetCursor(s_hClosedHandCursor);
      const DWORD dwStyle = GetStyle();
      // Positions are reckoned from the start of the drag, not from the last move. With a start
      // scroll of 100, a press at 80 and the mouse now at 60, the result is 120. Panning fires no
      // scroll events.
      if (dwStyle & WS_VSCROLL)
        SetScrollPos(SB_VERT, m_ptDragStartScroll.y + m_ptButtonDown.y - point.y, TRUE);
      if (dwStyle & WS_HSCROLL)
        SetScrollPos(SB_HORZ, m_ptDragStartScroll.x + m_ptButtonDown.x - point.x, TRUE);
      RedrawNow();
    } else if (m_bZoomSelecting) {
      ::SetCursor(s_hZoomCursor);
      m_rcSelection.SetRect(m_ptButtonDown.x, m_ptButtonDown.y, point.x, point.y);
      // Dragging up or left gives a negative size, which FinishZoomRectangle could not measure.
      m_rcSelection.NormalizeRect();
      RedrawNow();
    }
  }
  m_ptLastMouse = point;
  CZELOleBase::OnMouseMove(nFlags, point);
}

void CZELPictureCtrl::OnLButtonUp(UINT, CPoint) {
  // After Escape the capture is already gone, so the later release ends here and the cancelled
  // rectangle does not zoom.
  if (GetCapture() != this) return;
  ::ReleaseCapture();
  m_bPanning = false;
  if (m_bZoomSelecting) FinishZoomRectangle();
  RedrawNow();
}

void CZELPictureCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (HasImage() && m_nLayout == kPicturePan) ZoomBySteps(point, +1);
  FireMouse(true, point, L"Left", nFlags);
}

void CZELPictureCtrl::OnRButtonDblClk(UINT nFlags, CPoint point) {
  if (HasImage() && m_nLayout == kPicturePan) ZoomBySteps(point, -1);
  FireMouse(true, point, L"Right", nFlags);
}

void CZELPictureCtrl::OnMButtonDblClk(UINT nFlags, CPoint point) {
  FireMouse(true, point, L"Middle", nFlags);
}

void CZELPictureCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  FireMouse(false, point, L"Right", nFlags);
  if (HasImage() && m_nLayout == kPicturePan) ActivateAndFocus();
}

void CZELPictureCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  FireMouse(false, point, L"Middle", nFlags);
  if (HasImage() && m_nLayout == kPicturePan) ActivateAndFocus();
}

BOOL CZELPictureCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (HasImage() && m_nLayout == kPicturePan && !m_bPanning && !m_bZoomSelecting &&
      nHitTest == HTCLIENT) {
    ::SetCursor(IsCtrlDown() ? s_hZoomCursor : s_hOpenHandCursor);
    return TRUE;
  }
  return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
}

// --- Keys ---

void CZELPictureCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE && GetCapture() == this && HasImage() && m_nLayout == kPicturePan &&
      m_bZoomSelecting) {
    ::ReleaseCapture();
    m_bPanning = m_bZoomSelecting = false;
    RedrawNow();
  } else if (nChar == VK_TAB && m_bHasFocus) {
    ::PostMessageW(m_hWndHost, WM_CHAR, 9, 0x000F0001);
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZELPictureCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CZELOleBase::OnKeyUp(nChar, nRepCnt, nFlags);
}

BOOL CZELPictureCtrl::OnHookKeyDown(UINT nKey, BOOL, BOOL, BOOL, BOOL, LPARAM) {
  // Windows asks for a cursor when the mouse moves, so pressing Ctrl over a resting mouse has to
  // switch it here. OnHookKeyUp switches it back.
  if (nKey == VK_CONTROL && g_pHotControl == this && HasImage() && m_nLayout == kPicturePan &&
      !m_bPanning && !m_bZoomSelecting)
    ::SetCursor(s_hZoomCursor);
  return FALSE;
}

BOOL CZELPictureCtrl::OnHookKeyUp(UINT nKey, BOOL, BOOL, BOOL, LPARAM) {
  if (nKey == VK_CONTROL && g_pHotControl == this && HasImage() && m_nLayout == kPicturePan &&
      !m_bPanning && !m_bZoomSelecting)
    ::SetCursor(s_hOpenHandCursor);
  return FALSE;
}

// --- Frames ---

void CZELPictureCtrl::OnTimer(UINT_PTR nIDEvent) {
  // Only the frame timer steps frames: the base's balloon timer shares the window.
  if (nIDEvent != kPictureFrameTimer) {
    CZELOleBase::OnTimer(nIDEvent);
    return;
  }
  // The animation stands still while a window of this thread holds the capture, so the picture
  // does not change during a drag.
  if (::GetCapture() != nullptr) return;
  if (++m_nFrame >= m_image.GetFrameCount()) m_nFrame = 0;
  InvalidateControl(nullptr, TRUE);
}

// --- Dropped files ---

void CZELPictureCtrl::OnDropFiles(HDROP hDropInfo) {
  const UINT nCount = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
  CString strResult;
  bool bLoaded = false;
  for (UINT i = 0; i < nCount; ++i) {
    if (i > 0) strResult += L'|';
    // The whole path, however long.
    std::vector<WCHAR> path(::DragQueryFileW(hDropInfo, i, nullptr, 0) + 1, 0);
    ::DragQueryFileW(hDropInfo, i, path.data(), static_cast<UINT>(path.size()));
    strResult += path.data();
    // Builds one entry per file, such as C:\a.png*1|C:\b.txt*0. Windows file names can contain
    // neither separator, so the list can be split again.
    strResult += CZELImage::IsImageFile(path.data()) ? L"*1" : L"*0";
    // Files are tried in order, whatever their mark, until HasImage reports a picture; later ones
    // are only listed.
    if (m_bAutoLoadDropFile && !bLoaded) {
      SetImage(path.data());
      bLoaded = HasImage();
      UpdateScrollBars();
    }
  }
  ::DragFinish(hDropInfo);
  FireOnFileDrop(static_cast<long>(nCount), strResult);
}
