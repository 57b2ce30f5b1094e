#include "controls/edittable/ETEdit.h"

#include "core/graphics/ZELScrollBarPrint.h"
#include "server/combo/ComboPopup.h"
#include "server/shared/ZELMessages.h"

namespace {

bool IsDown(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

bool IsFunctionKey(UINT vk) { return vk >= VK_F1 && vk <= VK_F12; }

bool IsListKey(UINT vk) { return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT; }

}  // namespace

CETEdit::CETEdit() { m_brBack.CreateSolidBrush(::GetSysColor(COLOR_WINDOW)); }

CETEdit::~CETEdit() = default;

BEGIN_MESSAGE_MAP(CETEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_SYSKEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_RBUTTONDOWN()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_ERASEBKGND()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_WM_NCHITTEST()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

bool CETEdit::IsInGrid(HWND hWnd) const {
  const HWND hGrid = Grid();
  return hWnd != nullptr && (hWnd == hGrid || ::IsChild(hGrid, hWnd));
}

void CETEdit::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
  ::PostMessageW(Grid(), message, wParam, lParam);
}

// --- Keys ---

void CETEdit::MoveListSelection(UINT nChar, UINT nFlags) {
  m_pComboPopup->SendMessage(WM_KEYDOWN, nChar, nFlags);
  m_pComboPopup->CommitSelection(m_pComboPopup->m_bOwnerFlag18);
  SetWindowText(m_pComboPopup->GetSelectedValue());
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
  SetModify(TRUE);
}

void CETEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bShift = IsDown(VK_SHIFT);
  const bool bCtrl = IsDown(VK_CONTROL);
  const bool bSingle = !IsMultiLine();
  if ((IsFunctionKey(nChar) && !bShift && !bCtrl) || (bSingle && !bShift && IsListKey(nChar))) {
    if (m_pComboPopup && IsListKey(nChar) &&
        (!m_pComboPopup->m_bOwnerFlag13 || m_pComboPopup->IsPopupVisible())) {
      MoveListSelection(nChar, nFlags);
    } else {
      Post(WM_KEYDOWN, nChar, nFlags);
    }
    return;
  }
  if (bSingle && bCtrl && !bShift && (nChar == VK_HOME || nChar == VK_END)) {
    Post(WM_KEYDOWN, nChar, nFlags);
    return;
  }
  if (nChar == VK_ESCAPE) {
    Post(WM_KEYDOWN, nChar, nFlags);
    return;
  }
  CString strOld;
  GetWindowText(strOld);
  CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  if (nChar == VK_DELETE) {
    Post(WM_CHAR, 7, nFlags);
    ApplyTypingRules(strOld, VK_DELETE);
  }
}

void CETEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bCtrl = IsDown(VK_CONTROL);
  if (nChar == VK_RETURN ||
      (!bCtrl && (nChar == VK_TAB || (IsFunctionKey(nChar) && !IsDown(VK_SHIFT))))) {
    Post(WM_KEYUP, nChar, nFlags);
    return;
  }
  CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CETEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB && !IsDown(VK_CONTROL)) {
    Post(WM_KEYDOWN, VK_TAB, nFlags);
    return;
  }
  if (nChar == VK_RETURN) {
    if (!IsMultiLine()) {
      Post(WM_KEYDOWN, VK_RETURN, nFlags);
      return;
    }
    if (m_bEndOnEmptyLine) {
      CString text;
      GetWindowText(text);
      if (text.IsEmpty() || text.Right(2) == L"\r\n") {
        // Arrives before the grid handles the posted key, so the commit
        // sees the text without the empty last line.
        if (!text.IsEmpty()) {
          const BOOL bModified = GetModify();
          SetWindowText(text.Left(text.GetLength() - 2));
          SetModify(bModified);
        }
        Post(WM_KEYDOWN, VK_RETURN, nFlags);
        return;
      }
    }
  }
  if (nChar == VK_ESCAPE) return;
  CString strOld;
  GetWindowText(strOld);
  CEdit::OnChar(nChar, nRepCnt, nFlags);
  ApplyTypingRules(strOld, nChar);
  Post(WM_CHAR, nChar, nFlags);
  if (m_pComboPopup && GetWindowTextLength() == 0 && m_pComboPopup->m_bHideWhenEmpty &&
      m_pComboPopup->IsPopupVisible())
    m_pComboPopup->HidePopup();
}

void CETEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_DOWN && m_pComboPopup) m_pComboPopup->RestorePopup();
  CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CETEdit::ApplyTypingRules(const CString& strOld, UINT nKey) {
  if (!m_pComboPopup || !m_pComboPopup->GetData()) return;
  CComboPopup& list = *m_pComboPopup;
  const BOOL bShow = !list.m_bNoDropDownOnTyping;
  const int nPrevSel = list.GetBoundSel();
  if (GetStyle() & ES_READONLY) {
    list.ResetFilter(bShow);
    return;
  }
  const bool bErase = nKey == VK_BACK || nKey == VK_DELETE;
  CString text;
  GetWindowText(text);
  if (text.GetLength() < strOld.GetLength() || bErase) {
    m_strPrevText = text;
    list.FilterByText(text, bShow);
  }
  if (!text.IsEmpty() && !bErase) {
    CString completion;
    list.AutoComplete(completion, text, bShow);
    if (!completion.IsEmpty() && list.m_bAutoComplete) {
      SetWindowText(completion);
      m_strPrevText = completion;
      SetModify(TRUE);
      SetSel(text.GetLength(), completion.GetLength());
    } else if (completion.IsEmpty() && list.m_bOwnerFlag22) {
      // Only texts of the list may be typed. A match with completion off is
      // a text of the list too, so only a text matching nothing goes back.
      ::MessageBeep(MB_OK);
      SetWindowText(m_strPrevText);
      SetSel(m_strPrevText.GetLength(), m_strPrevText.GetLength());
      list.FilterByText(m_strPrevText, bShow);
      list.SetCurSel(nPrevSel, TRUE);
    } else {
      m_strPrevText = text;
    }
  }
  if ((bErase && list.m_bOwnerFlag16) || (GetWindowTextLength() == 0 && !list.m_bAutoFilter))
    list.SetCurSel(-1, TRUE);
}

// --- Focus and the mouse ---

void CETEdit::OnSetFocus(CWnd* pOldWnd) {
  CEdit::OnSetFocus(pOldWnd);
  const HWND hOld = pOldWnd ? pOldWnd->GetSafeHwnd() : nullptr;
  if (!IsInGrid(hOld)) ::SendMessageW(Grid(), WM_SETFOCUS, reinterpret_cast<WPARAM>(hOld), 0);
}

void CETEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  const HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
  if (hNew != nullptr && hNew == m_hWndForm) {
    // The form taking the focus (its activation) gives it back to the edit.
    CEdit::SetFocus();
    return;
  }
  if (!IsInGrid(hNew)) ::SendMessageW(Grid(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNew), 0);
}

void CETEdit::OnRButtonDown(UINT nFlags, CPoint point) {
  if (m_bContextMenu) {
    CEdit::OnRButtonDown(nFlags, point);
    return;
  }
  POINT pt = point;
  ::MapWindowPoints(m_hWnd, Grid(), &pt, 1);
  ::SendMessageW(Grid(), kEditRightButton, WM_RBUTTONDOWN, MAKELPARAM(pt.x, pt.y));
}

LRESULT CETEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEWHEEL || message == ZEL_WM_QUERYESCAPE || message == ZEL_WM_QUERYKEEPFOCUS)
    return ::SendMessageW(Grid(), message, wParam, lParam);
  // Without its context menu the edit shows none of its own either.
  if (message == WM_CONTEXTMENU && !m_bContextMenu) return 0;
  return CEdit::DefWindowProc(message, wParam, lParam);
}

// --- Look ---

HBRUSH CETEdit::CtlColor(CDC* pDC, UINT) {
  pDC->SetBkColor(m_clrBack);
  pDC->SetTextColor(m_clrText);
  return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
}

BOOL CETEdit::OnEraseBkgnd(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, m_clrBack);
  return TRUE;
}

void CETEdit::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
  RECT& rc = lpncsp->rgrc[0];
  if (IsMultiLine()) {
    rc.left += 1;
    rc.top += 2;
    rc.right -= 5;
    rc.bottom -= 1;
  } else {
    rc.top += 1;
  }
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
}

void CETEdit::OnNcPaint() {
  HDC hdc = ::GetWindowDC(m_hWnd);
  if (!hdc) return;
  DrawFrame(hdc);
  ::ReleaseDC(m_hWnd, hdc);
}

// A print shows the frame as the screen does, and the text inside it: the
// system's own print leaves the frame out and the client area at the
// window's corner on some systems.
LRESULT CETEdit::OnPrint(WPARAM wParam, LPARAM lParam) {
  const auto frame = [](void* pContext, HDC hdc, const RECT&) {
    static_cast<const CETEdit*>(pContext)->DrawFrame(hdc);
  };
  ZELPrintWindow(m_hWnd, reinterpret_cast<HDC>(wParam), lParam, frame, this);
  return 0;
}

void CETEdit::DrawFrame(HDC hdc) const {
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  const int nSaved = ::SaveDC(hdc);
  ::ExcludeClipRect(hdc, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
  HBRUSH hBack = ::CreateSolidBrush(m_clrBack);
  ::FillRect(hdc, &rcWindow, hBack);
  ::DeleteObject(hBack);
  if (IsMultiLine()) {
    CRect rcFrame = rcWindow;
    // An Option or Combo cell's frame runs on under its button.
    if (m_bOptionCell) rcFrame.right += 1;
    HBRUSH hFrame = ::CreateSolidBrush(m_clrFrame);
    ::FrameRect(hdc, &rcFrame, hFrame);
    ::DeleteObject(hFrame);
    const int r = rcWindow.right, b = rcWindow.bottom;
    const POINT grip[] = {{r - 3, b - 2}, {r - 2, b - 3}, {r - 5, b - 2},
                          {r - 4, b - 3}, {r - 3, b - 4}, {r - 2, b - 5}};
    for (const POINT& pt : grip) ::SetPixel(hdc, pt.x, pt.y, m_clrFrame);
  }
  ::RestoreDC(hdc, nSaved);
}

LRESULT CETEdit::OnNcHitTest(CPoint point) {
  if (IsMultiLine()) {
    CRect rc;
    GetClientRect(&rc);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    rc.InflateRect(1, 1);
    if (point.x >= rc.right - 4 && point.x <= rc.right && point.y >= rc.bottom - 4 &&
        point.y <= rc.bottom)
      return HTBOTTOMRIGHT;
  }
  return CEdit::OnNcHitTest(point);
}

void CETEdit::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CEdit::OnGetMinMaxInfo(lpMMI);
  lpMMI->ptMinTrackSize.x = m_nMinWidth;
  lpMMI->ptMinTrackSize.y = m_nMinHeight;
}
