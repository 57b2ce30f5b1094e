// Controls taken over from other forms: taking them in, placing them and
// giving them back.
#include "controls/panel/ZELPanelCtrl.h"

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

// Remembers where the window came from, moves it onto the Panel and keeps the wanted placement as
// given. The window is not positioned here; that is left to Layout().
CZELPanelChild::CZELPanelChild(CZELPanelCtrl* pPanel, HWND hWnd, int nLeft, int nTop, int nWidth,
                               int nHeight, LPCWSTR lpszTextColor)
    : m_clrText(L"None") {
  if (!hWnd || !::IsWindow(hWnd)) return;
  m_hWnd = hWnd;
  // The parent and the rectangle must be read before SetParent, which changes both. The rectangle
  // is kept in the old parent's client coordinates, the ones MoveWindow needs when the destructor
  // puts the window back.
  m_hWndParent = ::GetParent(hWnd);
  ::GetWindowRect(hWnd, &m_rcOriginal);
  ::MapWindowPoints(nullptr, m_hWndParent, reinterpret_cast<POINT*>(&m_rcOriginal), 2);
  ::SetParent(hWnd, pPanel ? pPanel->GetSafeHwnd() : nullptr);
  m_nLeft = nLeft;
  m_nTop = nTop;
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_clrText.Parse(lpszTextColor && *lpszTextColor ? lpszTextColor : L"None");
}

// Deleting the entry is what gives the window back. A window destroyed in the meantime is left
// alone.
CZELPanelChild::~CZELPanelChild() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  ::SetParent(m_hWnd, m_hWndParent);
  ::MoveWindow(m_hWnd, m_rcOriginal.left, m_rcOriginal.top, m_rcOriginal.right - m_rcOriginal.left,
               m_rcOriginal.bottom - m_rcOriginal.top, TRUE);
}

// Negative values count from the far edge. With cx = 200, nLeft = -50 gives left = 150, and nWidth
// = -10 then gives w = -10 + (200 - 150) = 40, so right = 190, 10 short of the edge. Zero and
// positive values are taken as they are.
RECT ZELPanelChildRect(int nLeft, int nTop, int nWidth, int nHeight, int cx, int cy) {
  RECT rc;
  rc.left = nLeft < 0 ? nLeft + cx : nLeft;
  rc.top = nTop < 0 ? nTop + cy : nTop;
  // Uses the resolved rc.left, not nLeft, so the left edge has to be worked out first.
  const int w = nWidth < 0 ? nWidth + (cx - rc.left) : nWidth;
  const int h = nHeight < 0 ? nHeight + (cy - rc.top) : nHeight;
  rc.right = rc.left + w;
  rc.bottom = rc.top + h;
  return rc;
}

// The list owns the entry; the returned pointer is good until Remove() or RemoveAll(). Duplicates
// are not looked for here, AddCtrls() does that.
CZELPanelChild* CZELPanelChildren::Add(HWND hWnd, int nLeft, int nTop, int nWidth, int nHeight,
                                       LPCWSTR lpszTextColor) {
  if (!hWnd || !::IsWindow(hWnd)) return nullptr;
  auto* pChild = new CZELPanelChild(m_pPanel, hWnd, nLeft, nTop, nWidth, nHeight, lpszTextColor);
  m_list.AddTail(pChild);
  return pChild;
}

// An entry that is not in the list is neither removed nor deleted. It leaves the list before its
// destructor moves the window, so messages sent during the move no longer find it.
void CZELPanelChildren::Remove(CZELPanelChild* pChild) {
  if (POSITION pos = m_list.Find(pChild)) {
    m_list.RemoveAt(pos);
    delete pChild;
  }
}

void CZELPanelChildren::RemoveAll() {
  while (!m_list.IsEmpty()) delete m_list.RemoveHead();
}

CZELPanelChild* CZELPanelChildren::Find(HWND hWnd) const {
  if (!hWnd) return nullptr;
  for (POSITION pos = m_list.GetHeadPosition(); pos;) {
    CZELPanelChild* pChild = m_list.GetNext(pos);
    if (pChild->m_hWnd == hWnd) return pChild;
  }
  return nullptr;
}

// Moves the held windows to their places, less the scroll position: a child at left 10 with the
// Panel scrolled by 30 goes to -20. A virtual size below 1 falls back to the client area.
void CZELPanelChildren::Layout() {
  if (!m_pPanel || !m_pPanel->GetSafeHwnd()) return;
  CRect rcClient;
  m_pPanel->GetClientRect(&rcClient);
  int cx = m_pPanel->GetVirtualWidth();
  int cy = m_pPanel->GetVirtualHeight();
  if (cx < 1) cx = rcClient.Width();
  if (cy < 1) cy = rcClient.Height();
  const int x = m_pPanel->GetScrollPos(SB_HORZ);
  const int y = m_pPanel->GetScrollPos(SB_VERT);
  for (POSITION pos = m_list.GetHeadPosition(); pos;) {
    CZELPanelChild* p = m_list.GetNext(pos);
    // A window destroyed elsewhere keeps its entry until it is removed, so it is passed over here.
    if (!::IsWindow(p->m_hWnd)) continue;
    const RECT rc = ZELPanelChildRect(p->m_nLeft, p->m_nTop, p->m_nWidth, p->m_nHeight, cx, cy);
    ::MoveWindow(p->m_hWnd, rc.left - x, rc.top - y, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  }
}

// --- The Panel's side ---

BOOL CZELPanelCtrl::CanTakeWindow(HWND hWnd) const {
  HWND hSelf = GetSafeHwnd();
  if (!hWnd || !::IsWindow(hWnd) || !hSelf) return FALSE;
  // Another thread's window would join the input queues; an ancestor of
  // the Panel would make a cycle of parents.
  if (::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId()) return FALSE;
  // IsChild also finds deeper descendants, so a window at any level above the Panel is refused.
  return hWnd != hSelf && !::IsChild(hWnd, hSelf);
}

// Entries are separated by g_chFM and their fields by g_chVM, in the order handle, left, top,
// width, height, text colour. Trailing fields may be left out and read as empty text; an empty
// colour becomes "None".
void CZELPanelCtrl::AddCtrls(LPCTSTR lpszCtrls) {
  CStringArray entries;
  SplitString(CString(lpszCtrls ? lpszCtrls : L""), g_chFM, entries);
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    CStringArray fields;
    SplitString(entries[i], g_chVM, fields);
    auto field = [&](int n) { return n < fields.GetSize() ? fields[n] : CString(); };
    const HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(ArgToInt(field(0))));
    // A window already directly on the Panel is skipped. Taking it again would record the Panel as
    // its original parent and leave two entries for one handle.
    if (!CanTakeWindow(hWnd) || ::GetParent(hWnd) == GetSafeHwnd()) continue;
    if (!m_children.Add(hWnd, ArgToInt(field(1)), ArgToInt(field(2)), ArgToInt(field(3)),
                        ArgToInt(field(4)), field(5)))
      continue;
    g_mapWindowToControl[hWnd] = this;
    g_mapChildToControl[hWnd] = this;
    ZELPanelFocusCtrls().m_map[hWnd] = this;
  }
  PlaceContent();
}

void CZELPanelCtrl::RemoveCtrls(LPCTSTR lpszCtrls) {
  CStringArray entries;
  SplitString(CString(lpszCtrls ? lpszCtrls : L""), g_chFM, entries);
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    const HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(ArgToInt(entries[i])));
    // Looked up by handle value alone, so the entry of a window that no longer exists can still be
    // removed.
    CZELPanelChild* pChild = m_children.Find(hWnd);
    if (!pChild) continue;
    m_children.Remove(pChild);
    ForgetChildWindow(hWnd);
  }
}

// Another Panel may have taken the window over since and put itself in the focus map, so the entry
// goes only while it still names this Panel.
void CZELPanelCtrl::ForgetChildWindow(HWND hWnd) {
  UnregisterChildWindow(hWnd);
  CZELPanelCtrl* pPanel = nullptr;
  if (ZELPanelFocusCtrls().m_map.Lookup(hWnd, pPanel) && pPanel == this) ZELPanelFocusCtrls().m_map.RemoveKey(hWnd);
}

void CZELPanelCtrl::RemoveAllChildren() {
  // The handles are read from the entries, so this walk must come before RemoveAll() deletes them.
  for (POSITION pos = m_children.m_list.GetHeadPosition(); pos;) ForgetChildWindow(m_children.m_list.GetNext(pos)->m_hWnd);
  m_children.RemoveAll();
}
