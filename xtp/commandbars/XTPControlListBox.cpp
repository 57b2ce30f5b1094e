// The list box control and its window: lines between the minimum and the
// maximum, re-parenting into the bar, hover selection, the "first n items"
// multiple selection, flicker-free scrolling and the items' exchange.
#include "xtp/commandbars/XTPControlListBox.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

// LBS_SORT is not among the bits, so AddString appends. Copy and loading rely on that to keep the
// items in order.
constexpr DWORD kListStyle = 0x82200001;  // popup, clip children, vertical scroll bar, notify
constexpr UINT kShowFlags =
    SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
constexpr UINT kHideFlags =
    SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW;

}  // namespace

// --- The window ---------------------------------------------------------------------

BOOL CXTPControlListBoxCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT* pResult) {
  switch (message) {
    case WM_MOUSEMOVE:
      // The casts to short keep the sign: an x of -5 arrives as 0xFFFB and would read as 65531
      // without them.
      OnMouseMove(static_cast<UINT>(wParam),
                  CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      *pResult = 0;
      return TRUE;
    case WM_LBUTTONUP:
      *pResult = DefWindowProc(message, wParam, lParam);
      // The command runs last, once the list box has finished its own button handling, and no
      // member of the window is used after it.
      if (m_pControl) m_pControl->OnExecute();
      return TRUE;
    case WM_PAINT:
      OnPaint();
      *pResult = 0;
      return TRUE;
    case WM_VSCROLL:
      OnVScroll(wParam, lParam);
      *pResult = 0;
      return TRUE;
    default:
      return CListBox::OnWndMsg(message, wParam, lParam, pResult);
  }
}

// Selects the item under the mouse and passes the move on to the bar, in the bar's client
// coordinates, because this child window receives the message in its place.
void CXTPControlListBoxCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  BOOL bOutside = TRUE;
  const UINT nItem = ItemFromPoint(point, bOutside);
  if (!bOutside && m_pControl) {
    // Both calls are made because each works in one mode: SetCurSel for single selection, SetSel
    // for multiple selection. In the other mode the list box just returns an error.
    SetCurSel(static_cast<int>(nItem));
    SetSel(static_cast<int>(nItem), TRUE);
    m_pControl->OnSelChanged();
  }
  CXTPCommandBar* pBar = m_pControl ? m_pControl->GetParent() : nullptr;
  if (pBar && pBar->GetSafeHwnd()) {
    POINT pt = point;
    ::MapWindowPoints(m_hWnd, pBar->GetSafeHwnd(), &pt, 1);
    ::SendMessageW(pBar->GetSafeHwnd(), WM_MOUSEMOVE, nFlags, MAKELPARAM(pt.x, pt.y));
  }
}

void CXTPControlListBoxCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  // Declared after the paint DC, so it is destroyed first, while that DC is still open.
  CXTPBufferDC buffer(dc.GetSafeHdc(), rcClient);
  buffer.FillSolidRect(rcClient, GetXtremeColor(COLOR_WINDOW));
  // With a DC in wParam the list box draws its items into it rather than beginning a paint of its
  // own. It does not fill the area below the last item, hence the fill before.
  DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

void CXTPControlListBoxCtrl::OnVScroll(WPARAM wParam, LPARAM lParam) {
  // With redraw off the list box moves its top item without scrolling pixels on the screen. The
  // new position then appears in one buffered pass through OnPaint.
  SetRedraw(FALSE);
  DefWindowProc(WM_VSCROLL, wParam, lParam);
  SetRedraw(TRUE);
  Invalidate();
  UpdateWindow();
  // The client repaint does not cover the scroll bar, which is part of the frame. SWP_FRAMECHANGED
  // makes the system work the frame out again.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
}

// --- The control ---------------------------------------------------------------------

CXTPControlListBox::CXTPControlListBox() {
  m_nWidth = 100;
  m_pListBox = new CXTPControlListBoxCtrl(this);
  // The window exists from the start, as a parentless popup of zero size, so items can be added
  // before any bar holds the control.
  CreateListWindow();
}

CXTPControlListBox::~CXTPControlListBox() {
  // A control destroyed while selected still holds the lock from OnSetSelected and has to give it
  // back here.
  if (m_bMouseLocked) {
    if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny()) pMouse->UnlockMouseMove();
    m_bMouseLocked = FALSE;
  }
  delete m_pListBox;
}

// LBS_MULTIPLESEL takes effect only at creation, so a change of mode needs a new window. The new
// one has no parent, size or items.
void CXTPControlListBox::CreateListWindow() {
  if (m_pListBox->GetSafeHwnd()) m_pListBox->DestroyWindow();
  m_pListBox->CreateEx(0, L"LISTBOX", L"", kListStyle | (m_bMultiplSel ? LBS_MULTIPLESEL : 0),
                       CRect(0, 0, 0, 0), nullptr, 0);
}

void CXTPControlListBox::SetMultiplSel(BOOL bMultiplSel) {
  m_bMultiplSel = bMultiplSel;
  // This happens even when the mode stays the same, so the items are lost then too. Callers set
  // the mode first and fill the list afterwards.
  CreateListWindow();
  // A bar that holds the control takes the new window too.
  if (m_pParent && m_pParent->GetSafeHwnd()) AttachToBar(m_pParent);
}

void CXTPControlListBox::AttachToBar(CXTPCommandBar* pBar) {
  HWND hWnd = m_pListBox->GetSafeHwnd();
  if (!hWnd || !pBar || !pBar->GetSafeHwnd()) return;
  // SetParent leaves the style bits alone, so WS_POPUP has to be exchanged for WS_CHILD before the
  // call. Repeating this for the same bar changes nothing.
  LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
  ::SetWindowLongPtrW(hWnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD);
  ::SetParent(hWnd, pBar->GetSafeHwnd());
}

void CXTPControlListBox::OnEnabledChanged() {
  if (m_pListBox->GetSafeHwnd()) m_pListBox->EnableWindow(GetEnabled() != 0);
}

void CXTPControlListBox::SetRect(CRect rcControl) {
  HWND hWnd = m_pListBox->GetSafeHwnd();
  const BOOL bParented = hWnd && m_pParent && ::GetParent(hWnd) == m_pParent->GetSafeHwnd();
  // An unchanged rectangle is not enough to stop here: a window that is not yet a child of the bar
  // must still be attached.
  if (m_rcControl == rcControl && bParented) return;
  m_rcControl = rcControl;
  if (!hWnd) return;
  ::EnableWindow(hWnd, GetEnabled() != 0);
  if (m_pParent && m_pParent->GetSafeHwnd()) AttachToBar(m_pParent);
  ::MoveWindow(hWnd, rcControl.left, rcControl.top, rcControl.Width(), rcControl.Height(), TRUE);
  ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, IsVisible(0) ? kShowFlags : kHideFlags);
}

CSize CXTPControlListBox::GetSize(CDC* /*pDC*/) {
  // The font goes in before the measuring, since the item height below follows from it.
  if (CXTPPaintManager* pPaintManager = GetPaintManager())
    m_pListBox->SendMessage(
        WM_SETFONT, reinterpret_cast<WPARAM>(pPaintManager->GetIconFont()->GetSafeHandle()), FALSE);
  const int nCount = m_pListBox->GetSafeHwnd() ? m_pListBox->GetCount() : 0;
  // With the default limits of 1 and 12, an empty list takes 1 line, 5 items take 5 and 30 items
  // take 12. If the minimum exceeds the maximum, the maximum wins.
  const int nLines = std::min(m_nListBoxLinesMax, std::max(m_nListBoxLinesMin, nCount));
  const int nItemHeight = m_pListBox->GetSafeHwnd() ? m_pListBox->GetItemHeight(0) : 0;
  return CSize(m_nWidth, nLines * nItemHeight);
}

void CXTPControlListBox::DeselectAll() {
  if (!m_pListBox->GetSafeHwnd()) return;
  if (m_bMultiplSel) {
    const int nLast = m_pListBox->GetCount() - 1;
    if (nLast >= 0) m_pListBox->SendMessage(LB_SELITEMRANGEEX, nLast, 0);
  } else {
    m_pListBox->SetCurSel(-1);
  }
}

void CXTPControlListBox::OnBeforeLayout(int /*nLayoutMode*/) {
  // Cleared before the site is told, so that a selection made by the site's handler is not wiped
  // here.
  DeselectAll();
  if (m_pParent) NotifySite(XTP_LBN_POPUP);
}

void CXTPControlListBox::OnSelChanged() {
  if (m_bMultiplSel && m_pListBox->GetSafeHwnd()) {
    // With multiple selection this is the item that has the focus, not the first selected one.
    const int nCur = m_pListBox->GetCurSel();
    const int nLast = m_pListBox->GetCount() - 1;
    if (nCur == -1) {
      DeselectAll();
    } else {
      // A first index above the last one makes the message clear the range. With five items and
      // item 1 current, 4 and 2 clear items 2 to 4, then 0 and 1 select items 0 and 1.
      if (nLast > nCur) m_pListBox->SendMessage(LB_SELITEMRANGEEX, nLast, nCur + 1);
      if (nCur == 0)
        m_pListBox->SetSel(0, TRUE);
      else
        m_pListBox->SendMessage(LB_SELITEMRANGEEX, 0, nCur);
    }
  }
  if (m_pParent) NotifySite(XTP_LBN_SELCHANGE);
}

void CXTPControlListBox::OnClick(BOOL bKeyboard, CPoint /*pt*/) {
  // A mouse click reaches the list window itself and executes from its WM_LBUTTONUP.
  if (bKeyboard) OnExecute();
}

// Return, Tab and Escape give 0 and are left to the caller. Other keys go to the list and count as
// handled, even when there is no window.
int CXTPControlListBox::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  if (nChar == VK_RETURN || nChar == VK_TAB || nChar == VK_ESCAPE) return 0;
  if (!m_pListBox->GetSafeHwnd()) return 1;
  const int nOld = m_pListBox->GetCurSel();
  m_pListBox->SendMessage(WM_KEYDOWN, nChar, lParam);
  if (m_pListBox->GetCurSel() != nOld) OnSelChanged();
  return 1;
}

void CXTPControlListBox::SetParent(CXTPCommandBar* pParent) {
  // m_pParent is still the old bar at this point, so the new one is passed along. If it has no
  // window yet, SetRect attaches the list later.
  if (pParent != m_pParent && pParent && pParent->GetSafeHwnd()) AttachToBar(pParent);
  m_pParent = pParent;
}

BOOL CXTPControlListBox::OnSetSelected(int bSelected) {
  if (!CXTPControl::OnSetSelected(bSelected)) return FALSE;
  // Selected values other than 1 exist, so the control can go from one non-zero value to another.
  // The flag keeps that from locking twice and pairs each lock with one unlock.
  if (bSelected && !m_bMouseLocked) {
    XTPMouseManager()->LockMouseMove();
    m_bMouseLocked = TRUE;
  } else if (!bSelected && m_bMouseLocked) {
    XTPMouseManager()->UnlockMouseMove();
    m_bMouseLocked = FALSE;
  }
  return TRUE;
}

void CXTPControlListBox::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlListBox*>(pControl);
  if (!pSource) return;
  m_nWidth = pSource->m_nWidth;
  // This re-creates the window, so it has to come before the items are added.
  SetMultiplSel(pSource->m_bMultiplSel);
  m_nListBoxLinesMax = pSource->m_nListBoxLinesMax;
  m_nListBoxLinesMin = pSource->m_nListBoxLinesMin;
  if (!m_pListBox->GetSafeHwnd()) return;
  m_pListBox->ResetContent();
  CXTPControlListBoxCtrl* pSourceList = pSource->m_pListBox;
  if (!pSourceList->GetSafeHwnd()) return;
  for (int i = 0; i < pSourceList->GetCount(); ++i) {
    CString strItem;
    pSourceList->GetText(i, strItem);
    m_pListBox->AddString(strItem);
  }
}

void CXTPControlListBox::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPControl::DoPropExchange(pPX);
  int nHundred = 100, nTwelve = 12, nOne = 1;
  BOOL bFalse = FALSE;
  // The mode is exchanged through a local because a loaded value must go through SetMultiplSel,
  // which builds the matching window.
  BOOL bMultiplSel = m_bMultiplSel;
  pPX->ExchangeProp(L"Width", VT_I4, &m_nWidth, &nHundred);
  pPX->ExchangeProp(L"MultiplSel", VT_BOOL, &bMultiplSel, &bFalse);
  pPX->ExchangeProp(L"ListBoxLinesMax", VT_I4, &m_nListBoxLinesMax, &nTwelve);
  pPX->ExchangeProp(L"ListBoxLinesMin", VT_I4, &m_nListBoxLinesMin, &nOne);
  CXTPPropExchangeSection secItems(pPX->GetSection(L"Items"));
  if (pPX->IsLoading()) {
    SetMultiplSel(bMultiplSel);
    // A text store leaves empty items out: its count is bounded by those
    // it holds.
    const DWORD nCount = secItems->CountNumberedValues(secItems->LoadCount(), L"Item");
    for (DWORD i = 0; i < nCount && m_pListBox->GetSafeHwnd(); ++i) {
      CString strName, strItem;
      strName.Format(L"Item%i", static_cast<int>(i));
      // A count the stream holds no items for (a damaged stream) ends the loop.
      if (!secItems->ExchangeProp(strName, VT_LPSTR, &strItem, L"")) break;
      // A negative result means that the list box refused the item, for example for lack of
      // memory.
      if (m_pListBox->AddString(strItem) < 0) break;
    }
  } else {
    const int nCount = m_pListBox->GetSafeHwnd() ? m_pListBox->GetCount() : 0;
    // The count goes first, and the names run from Item0, as loading expects. Without a window the
    // count is 0.
    secItems->StoreCount(static_cast<DWORD>(nCount));
    for (int i = 0; i < nCount; ++i) {
      CString strName, strItem;
      strName.Format(L"Item%i", i);
      m_pListBox->GetText(i, strItem);
      secItems->ExchangeProp(strName, VT_LPSTR, &strItem, L"");
    }
  }
}
