// The Splitter control: drawing, drag tracking, properties and persistence.
#include "controls/splitter/ZELSplitterCtrl.h"

#include <olectl.h>

#include <vector>

#include "core/graphics/ZELDraw.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"
#include "mfc/ole/Vts.h"

namespace {


// Turns a mouse press on the bar into a tracked drag. StartDrag works out where the cursor may go,
// registers Escape, puts up the feedback, then takes the capture and clips the cursor; OnMouseMove
// only shifts the feedback. Release, Escape, loss of the capture and window destruction all meet
// in EndTrack, and only the release reports a move. The steps share m_bTracking, the press point
// m_ptAnchor and m_rcTrack, the rectangle last shown. Feedback is a translucent popup where
// layered windows are available and an inverted rectangle on the form otherwise.
constexpr UINT kEscapeCommand = 1;

// The fill's margin, when the fill paints at all.
void ShrinkByFill(const CColorFill& fill, RECT& rect) {
  if (fill.IsNone()) return;
  // The margins come off each side separately: a bar from x 200 to 206 with left and right margins
  // of 1 becomes 201 to 205.
  const RECT& m = fill.GetMargin();
  rect.left += m.left;
  rect.top += m.top;
  rect.right -= m.right;
  rect.bottom -= m.bottom;
}

}  // namespace

namespace zel {

// The list is built on the first call and holds borrowed pointers. OnCreate adds a control and
// OnDestroy takes it out, so StartDrag can follow the entries without owning them.
CList<CZELSplitterCtrl*, CZELSplitterCtrl*>& GetSplitterList() {
  static CList<CZELSplitterCtrl*, CZELSplitterCtrl*> list;
  return list;
}

// Works in cursor positions, not bar positions: each limit is an edge shifted by the distance from
// the press point to the bar's matching side. The order matters: form first, then neighbours, then
// margins.
RECT ComputeSplitterClip(const RECT& w, const RECT& f, POINT a, BOOL bVertical, long nPriority,
                         const RECT& rcMargins, const SplitterNeighbour* pNeighbours,
                         int nNeighbours) {
  RECT c;
  if (bVertical) {
    // With the form at 100 to 500, the bar at 200 to 206 and the press at 203, the clip runs from
    // 103 to 498. ClipCursor excludes the right edge, so the cursor stops at 497 and the bar's
    // right side at 500; that is what the 1 is for.
    c.left = f.left + (a.x - w.left);
    c.right = f.right + 1 + (a.x - w.right);
    // Along its own length the bar does not travel, so the cursor is simply held within the bar's
    // extent.
    c.top = w.top;
    c.bottom = w.bottom;
  } else {
    c.top = f.top + (a.y - w.top);
    c.bottom = f.bottom + 1 + (a.y - w.bottom);
    c.left = w.left;
    c.right = w.right;
  }
  for (int i = 0; i < nNeighbours; ++i) {
    const SplitterNeighbour& s = pNeighbours[i];
    // An equal priority still blocks, so two bars left at the default level 0 stop each other.
    // Both flags are compared as truth values because a BOOL may hold any nonzero number.
    if ((s.bVertical != FALSE) != (bVertical != FALSE) || s.nPriority < nPriority) continue;
    const RECT& r = s.rcWindow;
    if (bVertical) {
      // The first two tests find a neighbour with an end inside the bar's span, the third one that
      // covers the whole span. Ends that merely touch count as meeting.
      const bool bMeets = (r.bottom >= w.top && r.bottom <= w.bottom) ||
                          (r.top >= w.top && r.top <= w.bottom) ||
                          (r.top <= w.top && r.bottom >= w.bottom);
      if (!bMeets) continue;
      // For the same bar pressed at 203, a neighbour ending at 146 puts the left limit at 149,
      // which leaves the bar's left side at 146. One starting at 300 puts the right limit at 298,
      // so the bar ends at 300.
      if (r.right <= w.left && r.right >= c.left)
        c.left = a.x - w.left + r.right;
      else if (r.left >= w.right && r.left <= c.right)
        c.right = a.x - w.right + 1 + r.left;
    } else {
      const bool bMeets = (r.right >= w.left && r.right <= w.right) ||
                          (r.left >= w.left && r.left <= w.right) ||
                          (r.left <= w.left && r.right >= w.right);
      if (!bMeets) continue;
      if (r.bottom <= w.top && r.bottom >= c.top)
        c.top = a.y - w.top + r.bottom;
      else if (r.top >= w.bottom && r.top <= c.bottom)
        c.bottom = a.y - w.bottom + 1 + r.top;
    }
  }
  // Applied last, so the margins also keep the bar away from neighbours: a left limit of 149 with
  // a margin of 10 becomes 159, and the bar stops 10 pixels short of the neighbour. Only the two
  // margins across the bar are used.
  if (bVertical) {
    c.left += rcMargins.left;
    c.right -= rcMargins.right;
  } else {
    c.top += rcMargins.top;
    c.bottom -= rcMargins.bottom;
  }
  return c;
}

}  // namespace zel

// --- Feedback window ---

BEGIN_MESSAGE_MAP(CZELSplitterTrackWnd, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_NCCALCSIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZELSplitterTrackWnd::CZELSplitterTrackWnd() = default;

CZELSplitterTrackWnd::~CZELSplitterTrackWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CZELSplitterTrackWnd::CreateTrack(CWnd* pOwner, const RECT& rect, BOOL bLayered) {
  LPCTSTR lpszClass = AfxRegisterWndClass(0);
  DWORD dwExStyle = WS_EX_TOOLWINDOW | (bLayered ? WS_EX_LAYERED : 0);
  if (!CreateEx(dwExStyle, lpszClass, L"Splitter Track Window", WS_POPUP, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, pOwner->GetSafeHwnd(), nullptr))
    return FALSE;
  // A layered window shows nothing until its attributes are set, so this precedes ShowWindow. An
  // alpha of 127 out of 255 is about half opaque.
  if (bLayered && CZELDraw::m_pfnSetLayeredWindowAttributes != nullptr)
    CZELDraw::m_pfnSetLayeredWindowAttributes(GetSafeHwnd(), 0, 127, LWA_ALPHA);
  // Showing without activation leaves the keyboard focus and the active window as they were when
  // the drag began.
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

void CZELSplitterTrackWnd::PaintTrack(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  if (m_fill.IsNone())
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_HIGHLIGHT));
  else
    m_fill.Draw(pDC, rc);
}

void CZELSplitterTrackWnd::OnPaint() {
  CPaintDC dc(this);
  PaintTrack(&dc);
}

// Paints into the caller's device context through the same routine as OnPaint, so a printed copy
// matches the screen.
LRESULT CZELSplitterTrackWnd::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (pDC != nullptr) PaintTrack(pDC);
  return 0;
}

// The whole window is client area.
void CZELSplitterTrackWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

// Claims the erase as done because PaintTrack covers the client area itself; a separate erase
// would only add flicker as the popup moves.
BOOL CZELSplitterTrackWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// --- The control: registration and tables ---

IMPLEMENT_ZEL_CONTROL(CZELSplitterCtrl, "ZEL.Splitter.1", CLSID_ZELSplitter, IDS_ZELSPLITTER,
                      IDB_ZELSPLITTER)

#define ZEL_CONTROL_CLASS CZELSplitterCtrl
#define ZEL_CONTROL_MEMBERS "controls/splitter/ZELSplitterMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELSplitterCtrl, CZELOleBase)
ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETCURSOR()
ON_WM_NCLBUTTONDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_MESSAGE(ZEL_WM_SPLITTERCANCELTRACK, OnCancelTrack)
END_MESSAGE_MAP()

CZELSplitterCtrl::CZELSplitterCtrl() {
  InitializeIIDs(&DIID__DZELSplitter, &DIID__DZELSplitterEvents);
  // These are shared system cursors, which must not be destroyed, so the destructor leaves them
  // alone.
  m_hCursorWE = ::LoadCursorW(nullptr, IDC_SIZEWE);
  m_hCursorNS = ::LoadCursorW(nullptr, IDC_SIZENS);
}

CZELSplitterCtrl::~CZELSplitterCtrl() {
  delete m_pTrackWnd;
  m_pTrackWnd = nullptr;
  RemoveAccelerator(m_posEscape);
}

// --- Creation ---

int CZELSplitterCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // A failed base creation returns before the control enters the list, so no other bar's drag will
  // look at it.
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  zel::GetSplitterList().AddTail(this);
  m_bPaintBackground = 1;
  m_bPassFocusOn = 1;
  // Both border styles are stripped and m_nBorderType is set to match before RecalcFrame runs, so
  // the bar starts without a border even if the window was created with one.
  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_nBorderType = kBorderNone;
  RecalcFrame();
  return 0;
}

void CZELSplitterCtrl::OnDestroy() {
  // A drag must not outlive the window: the clip is system-wide and the
  // Escape entry would name a dead owner.
  EndTrack(FALSE);
  auto& list = zel::GetSplitterList();
  POSITION pos = list.Find(this);
  if (pos != nullptr) list.RemoveAt(pos);
  if (list.IsEmpty()) list.RemoveAll();
  CZELOleBase::OnDestroy();
}

// --- Drawing ---

void CZELSplitterCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  RECT b = rcBounds;
  if (!m_background.IsNone()) {
    m_background.Draw(pDC, b);
    // The gripper is centred in what the fill's margins leave, so b must shrink after the fill has
    // been drawn over the full bounds.
    ShrinkByFill(m_background, b);
  }
  if (!m_bShowGripper) return;
  const int cx = b.right - b.left;
  const int cy = b.bottom - b.top;
  const BOOL bFill = !m_background.IsNone();
  const COLORREF clrWhite = RGB(255, 255, 255);
  const COLORREF clrBlack = RGB(0, 0, 0);
  if (!m_bVertical) {
    // Each ridge is 2 pixels high and takes a step of 3. A height of 10 gives n = 3 with ridges at
    // offsets 1, 4 and 7, leaving a free row at both ends; below a height of 4 nothing is drawn.
    const int n = (cy - 1) / 3;
    if (n < 1) return;
    const int x = b.left + (cx - 16) / 2;
    int y = b.top + 1 + (cy - 3 * n) / 2;
    for (int i = 0; i < n; ++i, y += 3) {
      // Over a fill, the ridge is blended at half strength so the fill shows through. The three
      // strips cover the same 16 by 2 area that Draw3dRect uses on a bare background.
      if (bFill) {
        CZELDraw::FillSolidRectAlpha(pDC, x, y, 15, 1, clrWhite, 127);
        CZELDraw::FillSolidRectAlpha(pDC, x, y + 1, 15, 1, clrBlack, 127);
        CZELDraw::FillSolidRectAlpha(pDC, x + 15, y, 1, 2, clrBlack, 127);
      } else {
        pDC->Draw3dRect(x, y, 16, 2, ::GetSysColor(COLOR_BTNHIGHLIGHT),
                        ::GetSysColor(COLOR_BTNSHADOW));
      }
    }
  } else {
    // The same layout turned by 90 degrees: a bar 6 pixels wide gets one ridge, in columns 2 and
    // 3.
    const int n = (cx - 1) / 3;
    if (n < 1) return;
    const int y = b.top + (cy - 16) / 2;
    int x = b.left + 1 + (cx - 3 * n) / 2;
    for (int i = 0; i < n; ++i, x += 3) {
      if (bFill) {
        CZELDraw::FillSolidRectAlpha(pDC, x, y, 1, 15, clrWhite, 127);
        CZELDraw::FillSolidRectAlpha(pDC, x + 1, y, 1, 15, clrBlack, 127);
        CZELDraw::FillSolidRectAlpha(pDC, x, y + 15, 2, 1, clrBlack, 127);
      } else {
        pDC->Draw3dRect(x, y, 2, 16, ::GetSysColor(COLOR_BTNHIGHLIGHT),
                        ::GetSysColor(COLOR_BTNSHADOW));
      }
    }
  }
}

// --- Input ---

BOOL CZELSplitterCtrl::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(m_bVertical ? m_hCursorWE : m_hCursorNS);
  // TRUE ends the processing of WM_SETCURSOR, so default handling cannot put another cursor in
  // place of this one.
  return TRUE;
}

void CZELSplitterCtrl::OnNcLButtonDown(UINT, CPoint point) {
  // Non-client messages carry screen coordinates while StartDrag expects client ones. The base is
  // not called, so default non-client handling of the press does not run.
  ScreenToClient(&point);
  StartDrag(point);
}

void CZELSplitterCtrl::OnLButtonDown(UINT, CPoint point) { StartDrag(point); }

void CZELSplitterCtrl::StartDrag(CPoint ptClient) {
  // Refuses a second drag, and also a press while any window of this thread holds the capture.
  if (::GetCapture() != nullptr || m_bTracking) return;
  CPoint a = ptClient;
  ClientToScreen(&a);
  CRect w;
  GetWindowRect(&w);
  CRect f(0, 0, 0, 0);
  HWND hWndForm = GetFormWindow();
  if (hWndForm != nullptr) {
    ::GetClientRect(hWndForm, &f);
    ::ClientToScreen(hWndForm, reinterpret_cast<POINT*>(&f.left));
    ::ClientToScreen(hWndForm, reinterpret_cast<POINT*>(&f.right));
  }
  std::vector<zel::SplitterNeighbour> neighbours;
  auto& list = zel::GetSplitterList();
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    CZELSplitterCtrl* p = list.GetNext(pos);
    // Only bars on the same form with a live window count. Orientation and priority are left for
    // ComputeSplitterClip to sort out.
    if (p == this || p->GetFormWindow() != hWndForm || p->GetSafeHwnd() == nullptr) continue;
    zel::SplitterNeighbour s;
    p->GetWindowRect(&s.rcWindow);
    s.bVertical = p->m_bVertical;
    s.nPriority = p->m_nPriorityLevel;
    neighbours.push_back(s);
  }
  const RECT margins = {m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin};
  const RECT c = zel::ComputeSplitterClip(w, f, a, m_bVertical, m_nPriorityLevel, margins,
                                          neighbours.data(), static_cast<int>(neighbours.size()));

  m_ptAnchor = a;
  m_posEscape = AddAccelerator(VK_ESCAPE, FALSE, FALSE, FALSE, 1, kEscapeCommand, this);
  // Set before the capture is taken, because EndTrack does nothing while this is FALSE; a capture
  // lost from here on still takes the whole drag down.
  m_bTracking = TRUE;
  BeginTrack(w);
  SetCapture();
  ::ClipCursor(&c);
}

void CZELSplitterCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bTracking && ::GetCapture() == GetSafeHwnd()) {
    CPoint pt = point;
    ClientToScreen(&pt);
    CRect w;
    GetWindowRect(&w);
    // The bar itself stays put during the drag, so each move offsets its real position by the full
    // distance from the press point and no error builds up. Pressed at 203 and now at 240, a bar
    // at 200 to 206 is shown at 237 to 243. The limits come from the cursor clip, not from here.
    if (m_bVertical)
      w.OffsetRect(pt.x - m_ptAnchor.x, 0);
    else
      w.OffsetRect(0, pt.y - m_ptAnchor.y);
    MoveTrack(w);
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

// Without the capture the release does not belong to a drag of this bar. A press and release with
// no move in between still reports, using the rectangle BeginTrack stored.
void CZELSplitterCtrl::OnLButtonUp(UINT, CPoint) {
  if (::GetCapture() != GetSafeHwnd()) return;
  EndTrack(TRUE);
}

void CZELSplitterCtrl::OnCaptureChanged(CWnd* pWnd) {
  // Losing the capture to another window ends the drag without a report.
  if (pWnd != this) EndTrack(FALSE);
}

LRESULT CZELSplitterCtrl::OnCancelTrack(WPARAM, LPARAM) {
  EndTrack(FALSE);
  return 0;
}

BOOL CZELSplitterCtrl::OnAccelerator(UINT) {
  // Posted rather than handled here: EndTrack removes the accelerator entry, and this call is made
  // on behalf of that very entry. OnCancelTrack does the work once the message is dispatched.
  PostMessage(ZEL_WM_SPLITTERCANCELTRACK, 0, 0);
  return FALSE;
}

// --- Feedback ---

BOOL CZELSplitterCtrl::IsLayeredMode() {
  return CZELDraw::m_pfnSetLayeredWindowAttributes != nullptr;
}

void CZELSplitterCtrl::BeginTrack(RECT rect) {
  // rect is a copy, so the caller's rectangle is untouched. MoveTrack shrinks in the same way,
  // which means m_rcTrack, and so the reported rectangle, leaves out the fill's margins.
  ShrinkByFill(m_background, rect);
  if (IsLayeredMode()) {
    if (m_pTrackWnd == nullptr) {
      auto* pWnd = new CZELSplitterTrackWnd;
      pWnd->m_bVertical = m_bVertical;
      pWnd->m_fill = m_trackFill;
      if (pWnd->CreateTrack(this, rect, TRUE)) {
        m_pTrackWnd = pWnd;
      } else {
        // If the popup cannot be created, the drag goes on without feedback; m_pTrackWnd stays
        // null, and MoveTrack and EndTrack allow for that.
        delete pWnd;
      }
    }
  } else {
    InvertTrackRect(rect);
  }
  m_rcTrack = rect;
}

void CZELSplitterCtrl::MoveTrack(RECT rect) {
  ShrinkByFill(m_background, rect);
  if (IsLayeredMode()) {
    if (m_pTrackWnd != nullptr)
      m_pTrackWnd->MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                              TRUE);
  } else {
    // Inverting the same pixels twice restores them, so the first call erases the old rectangle
    // and the second draws the new one. m_rcTrack must therefore always hold exactly what was last
    // drawn.
    InvertTrackRect(m_rcTrack);
    InvertTrackRect(rect);
  }
  m_rcTrack = rect;
}

void CZELSplitterCtrl::InvertTrackRect(const RECT& rect) {
  HWND hWndForm = GetFormWindow();
  if (hWndForm == nullptr) return;
  CWnd* pForm = CWnd::FromHandle(hWndForm);
  CWindowDC dc(pForm);
  CRect rcForm;
  pForm->GetWindowRect(&rcForm);
  const int nOldRop = dc.SetROP2(R2_NOT);
  // A window DC has its origin at the window's corner; the shift lets screen coordinates be used
  // as they are. With the form at x 100, screen x 240 lands on 140.
  const CPoint ptOldOrg = dc.SetViewportOrg(-rcForm.left, -rcForm.top);
  dc.Rectangle(&rect);
  dc.SetViewportOrg(ptOldOrg);
  dc.SetROP2(nOldRop);
}

void CZELSplitterCtrl::EndTrack(BOOL bReport) {
  if (!m_bTracking) return;
  // Cleared first: releasing the capture comes back here as WM_CAPTURECHANGED.
  m_bTracking = FALSE;
  if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
  ::ClipCursor(nullptr);
  if (m_pTrackWnd != nullptr) {
    delete m_pTrackWnd;
    m_pTrackWnd = nullptr;
  } else if (!IsLayeredMode()) {
    // Erases the last inverted rectangle. In layered mode with no popup nothing was drawn, and
    // inverting here would leave a mark on the form.
    InvertTrackRect(m_rcTrack);
  }
  RemoveAccelerator(m_posEscape);
  if (!bReport) return;
  // Reporting comes after the teardown, so a handler of the event finds the capture, the clip and
  // the feedback gone. The position is turned into the form's client coordinates, or stays in
  // screen coordinates when there is no form.
  RECT rc = m_rcTrack;
  HWND hWndForm = GetFormWindow();
  if (hWndForm != nullptr) {
    ::ScreenToClient(hWndForm, reinterpret_cast<POINT*>(&rc.left));
    ::ScreenToClient(hWndForm, reinterpret_cast<POINT*>(&rc.right));
  }
  FireOnSplitterMove(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

// --- Properties ---

BSTR CZELSplitterCtrl::GetBackground() { return CString(m_background.GetText()).AllocSysString(); }

void CZELSplitterCtrl::SetBackground(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  SetModifiedFlag();
}

BSTR CZELSplitterCtrl::GetTrackFill() { return CString(m_trackFill.GetText()).AllocSysString(); }

void CZELSplitterCtrl::SetTrackFill(LPCTSTR lpszValue) {
  m_trackFill.ParseText(lpszValue);
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetBottomMargin() { return m_nBottomMargin; }
void CZELSplitterCtrl::SetBottomMargin(long nValue) {
  // A negative margin would push the limit beyond the form's edge, so -5 is stored as 0. StartDrag
  // reads the margins once; a change during a drag counts from the next one.
  m_nBottomMargin = nValue < 0 ? 0 : nValue;
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetLeftMargin() { return m_nLeftMargin; }
void CZELSplitterCtrl::SetLeftMargin(long nValue) {
  m_nLeftMargin = nValue < 0 ? 0 : nValue;
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetRightMargin() { return m_nRightMargin; }
void CZELSplitterCtrl::SetRightMargin(long nValue) {
  m_nRightMargin = nValue < 0 ? 0 : nValue;
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetTopMargin() { return m_nTopMargin; }
void CZELSplitterCtrl::SetTopMargin(long nValue) {
  m_nTopMargin = nValue < 0 ? 0 : nValue;
  SetModifiedFlag();
}

BSTR CZELSplitterCtrl::GetOrientation() {
  return CString(m_bVertical ? L"Vertical" : L"Horizontal").AllocSysString();
}

void CZELSplitterCtrl::SetOrientation(LPCTSTR lpszValue) {
  // Only the first letter decides: "hor" gives horizontal, while null, an empty string or any
  // other text gives vertical.
  const bool bHorizontal = lpszValue != nullptr && (lpszValue[0] == L'h' || lpszValue[0] == L'H');
  m_bVertical = bHorizontal ? 0 : 1;
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetPriorityLevel() { return m_nPriorityLevel; }
void CZELSplitterCtrl::SetPriorityLevel(long nValue) {
  // Any value is accepted, negative ones included, since levels are only compared with each other.
  // A bar at level 2 passes one at level 1, which in turn is stopped by the first.
  m_nPriorityLevel = nValue;
  SetModifiedFlag();
}

long CZELSplitterCtrl::GetShowGripper() { return m_bShowGripper ? 1 : 0; }
void CZELSplitterCtrl::SetShowGripper(long nValue) {
  m_bShowGripper = nValue != 0 ? 1 : 0;
  SetModifiedFlag();
  // The gripper is part of what DrawControl paints, so the change needs a repaint to show.
  InvalidateControl();
}

// --- Persistence ---

void CZELSplitterCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1;
  long nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  const BOOL bLoading = pPX->IsLoading();
  // The version defaults to 0 when absent, so loading from a source without one stops here and
  // leaves the members as they were.
  if (bLoading && nVerMajor < 1) return;

  // The exchange runs on local copies: the two flags are stored as BYTE but exchanged as BOOL, and
  // the fills travel as text.
  BOOL bShowGripper = m_bShowGripper;
  BOOL bVertical = m_bVertical;
  long nLeft = m_nLeftMargin, nTop = m_nTopMargin, nRight = m_nRightMargin,
       nBottom = m_nBottomMargin;
  CString strBorder = bLoading ? CString() : GetBorderName();
  CString strBackground = m_background.GetText();
  CString strTrackFill = m_trackFill.GetText();
  long nPriority = m_nPriorityLevel;

  PX_Bool(pPX, L"ShowGripper", bShowGripper, FALSE);
  // Stored as a flag, TRUE for vertical, unlike the Orientation property, which speaks in words.
  PX_Bool(pPX, L"Orientation", bVertical, TRUE);
  PX_Long(pPX, L"LeftMargin", nLeft, 0);
  PX_Long(pPX, L"TopMargin", nTop, 0);
  PX_Long(pPX, L"RightMargin", nRight, 0);
  PX_Long(pPX, L"BottomMargin", nBottom, 0);
  PX_String(pPX, L"Border", strBorder, CString());
  // The default here is None, not the 3DFace that a new control starts with, so a load that finds
  // no Background ends up with None.
  PX_String(pPX, L"Background", strBackground, CString(L"None"));
  PX_String(pPX, L"TrackFill", strTrackFill, CString(L"None"));
  PX_Long(pPX, L"PriorityLevel", nPriority, 0);

  // Saving is finished at this point; only a load copies the values back and parses the fill
  // texts.
  if (!bLoading) return;
  m_bShowGripper = bShowGripper ? 1 : 0;
  m_bVertical = bVertical ? 1 : 0;
  m_nLeftMargin = nLeft;
  m_nTopMargin = nTop;
  m_nRightMargin = nRight;
  m_nBottomMargin = nBottom;
  ApplyBorder(strBorder);
  m_background.ParseText(strBackground);
  m_trackFill.ParseText(strTrackFill);
  m_nPriorityLevel = nPriority;
}
