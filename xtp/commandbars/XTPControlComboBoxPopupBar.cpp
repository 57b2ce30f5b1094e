// The combo popup bar's key handling, and the list: a LISTBOX window made
// once, sized to its combo box when it opens, hover selection, commit on
// release, the wheel, its frame and the exchange of its items.
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

constexpr UINT kComboListOpening = 0x285B;
constexpr DWORD kComboListReading = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
constexpr int kComboListBorder = 43;

BOOL ComboListAltDown() { return ::GetKeyState(VK_MENU) < 0; }
BOOL ComboListKey(UINT nChar) {
  return nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT;
}
BOOL ComboListToggleKey(UINT nChar, BOOL bAlt) {
  return (nChar == VK_F4 && !bAlt) || ((nChar == VK_UP || nChar == VK_DOWN) && bAlt);
}

}  // namespace

// --- The combo popup bar ----------------------------------------------------------------

CXTPControlComboBoxPopupBar::CXTPControlComboBoxPopupBar() {
  // The popup follows the mouse while its combo holds the thread's lock,
  // and the combo's edit keeps its caret.
  m_bIgnoreUpdateHandler = TRUE;
  m_bHideCaret = FALSE;
}

void CXTPControlComboBoxPopupBar::NotifySelectionMoved(CXTPControlComboBox* pComboBox, int nOldSel) {
  if (GetCurSel() == nOldSel) return;
  pComboBox->OnSelChanged();
  if (pComboBox->HasEditWindow()) {
    pComboBox->GetEditCtrl()->SetSel(0, -1);
    pComboBox->GetEditCtrl()->SendMessage(EM_SCROLLCARET);
  }
}

BOOL CXTPControlComboBoxPopupBar::ProcessHookKeyDown(CXTPControlComboBox* pComboBox, UINT nChar,
                                                     LPARAM lParam) {
  const int nOldSel = GetCurSel();
  const BOOL bAlt = ComboListAltDown();
  if (!pComboBox->GetEditCtrl()) {
    if (ComboListToggleKey(nChar, bAlt)) return FALSE;
    CXTPCommandBar::OnHookKeyDown(nChar, lParam);
  } else {
    if (bAlt || !ComboListKey(nChar)) return FALSE;
    CXTPCommandBar::OnHookKeyDown(nChar, lParam);
    // Up stops at the first item, as Down at the last.
    if (nChar == VK_DOWN && nOldSel < GetItemCount() - 1) SetCurSel(nOldSel + 1);
    if (nChar == VK_UP && nOldSel > 0) SetCurSel(nOldSel - 1);
  }
  NotifySelectionMoved(pComboBox, nOldSel);
  return TRUE;
}

int CXTPControlComboBoxPopupBar::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  auto* pComboBox = dynamic_cast<CXTPControlComboBox*>(m_pControlPopup);
  if (!pComboBox) return CXTPCommandBar::OnHookKeyDown(nChar, lParam);
  if (nChar == VK_ESCAPE)
    return pComboBox->IsFocused() ? 0 : CXTPCommandBar::OnHookKeyDown(nChar, lParam);
  if (nChar == VK_TAB) return 0;
  return ProcessHookKeyDown(pComboBox, nChar, lParam) ? 1 : 0;
}

// --- The list ---------------------------------------------------------------------------

CXTPControlComboBoxList::CXTPControlComboBoxList() { m_barPosition = xtpBarListBox; }

CXTPControlComboBox* CXTPControlComboBoxList::GetOwnerCombo() const {
  return dynamic_cast<CXTPControlComboBox*>(m_pControlPopup);
}

void CXTPControlComboBoxList::CreateListBox() {
  if (GetSafeHwnd()) return;
  const DWORD dwStyle = m_dwStyle & ~DWORD(WS_DLGFRAME);
  CWnd* pSite = GetSite();
  const BOOL bOwnerDraw = (dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  if (!pSite || !pSite->GetSafeHwnd() || !bOwnerDraw) {
    CreateEx(WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE, L"LISTBOX", L"",
             dwStyle | WS_POPUP | WS_CLIPCHILDREN | WS_VSCROLL, CRect(0, 0, 0, 50), nullptr, 0);
  } else {
    // A child first, so that the measuring message reaches a parent.
    CreateEx(0, L"LISTBOX", L"", dwStyle | WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | LBS_NOTIFY,
             CRect(0, 0, 0, 50), pSite, 0);
    if (HWND hWnd = GetSafeHwnd()) {
      ::SetParent(hWnd, nullptr);
      DWORD dwNow = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
      ::SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>((dwNow & ~DWORD(WS_CHILD)) | WS_POPUP));
      ::SetWindowLongPtrW(hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(pSite->GetSafeHwnd()));
    }
  }
  if (!GetSafeHwnd() || !GetCommandBars() || m_nListIconId == -1) return;
  if (CXTPImageManagerIcon* pIcon = XTPComboBoxFindIcon(GetImageManager(), m_nListIconId))
    SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(-1), MAKELPARAM(pIcon->GetHeight() + 4, 0));
}

int CXTPControlComboBoxList::GetCurSel() const {
  return GetSafeHwnd() ? static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_GETCURSEL, 0, 0)) : -1;
}

int CXTPControlComboBoxList::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  if (!GetSafeHwnd()) return -1;
  return static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_FINDSTRING, static_cast<WPARAM>(nStartAfter),
                                         reinterpret_cast<LPARAM>(lpszItem)));
}

int CXTPControlComboBoxList::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  if (!GetSafeHwnd()) return -1;
  return static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_FINDSTRINGEXACT,
                                         static_cast<WPARAM>(nIndexStart),
                                         reinterpret_cast<LPARAM>(lpszFind)));
}

int CXTPControlComboBoxList::SetTopIndex(int nIndex) {
  if (!GetSafeHwnd()) return -1;
  return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}

void CXTPControlComboBoxList::SetCurSel(int nIndex) {
  if (GetSafeHwnd()) SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nIndex));
}

void CXTPControlComboBoxList::GetText(int nIndex, CString& strText) const {
  strText.Empty();
  if (!GetSafeHwnd()) return;
  LRESULT nLength = ::SendMessageW(GetSafeHwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0);
  if (nLength < 0) return;
  LPWSTR pBuffer = strText.GetBuffer(static_cast<int>(nLength) + 1);
  LRESULT nCopied = ::SendMessageW(GetSafeHwnd(), LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                   reinterpret_cast<LPARAM>(pBuffer));
  strText.ReleaseBuffer(nCopied >= 0 ? static_cast<int>(nCopied) : 0);
}

int CXTPControlComboBoxList::AddString(LPCTSTR lpszItem) {
  if (!GetSafeHwnd()) return -1;
  return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

int CXTPControlComboBoxList::GetCount() const {
  return GetSafeHwnd() ? static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_GETCOUNT, 0, 0)) : 0;
}

DWORD_PTR CXTPControlComboBoxList::GetItemData(int nIndex) const {
  return GetSafeHwnd()
             ? static_cast<DWORD_PTR>(::SendMessageW(GetSafeHwnd(), LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0))
             : 0;
}

int CXTPControlComboBoxList::SetItemData(int nIndex, DWORD_PTR dwData) {
  if (!GetSafeHwnd()) return LB_ERR;
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwData)));
}

void CXTPControlComboBoxList::ResetContent() {
  if (GetSafeHwnd()) SendMessage(LB_RESETCONTENT);
}

int CXTPControlComboBoxList::GetTopIndex() const {
  return GetSafeHwnd() ? static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_GETTOPINDEX, 0, 0)) : -1;
}

int CXTPControlComboBoxList::GetItemHeight() const {
  return GetSafeHwnd() ? static_cast<int>(::SendMessageW(GetSafeHwnd(), LB_GETITEMHEIGHT, 0, 0)) : 0;
}

BOOL CXTPControlComboBoxList::Popup(CXTPControl* pControl, BOOL /*bKeyboard*/) {
  m_pControlPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  CreateListBox();
  if (!GetSafeHwnd()) return FALSE;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (pPaintManager)
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pPaintManager->GetRegularFont()->GetSafeHandle()),
                TRUE);
  if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), kComboListOpening, 0, reinterpret_cast<LPARAM>(this));

  CXTPCommandBars* pCommandBars = GetCommandBars();
  CWnd* pManagerSite = pCommandBars ? pCommandBars->GetSite() : nullptr;
  const BOOL bRTL = (pManagerSite && pManagerSite->GetSafeHwnd() &&
                     (pManagerSite->GetExStyle() & WS_EX_LAYOUTRTL)) ||
                    (pCommandBars && pCommandBars->IsLayoutRTL());
  if (bRTL)
    ModifyStyleEx(WS_EX_LAYOUTRTL, kComboListReading);
  else
    ModifyStyleEx(kComboListReading, 0);

  SetTrackingMode(TRUE, FALSE, FALSE);
  UpdateLocation();

  auto* pComboBox = GetOwnerCombo();
  const int nItemHeight = GetItemHeight();
  const int nMaxRows = pComboBox ? pComboBox->GetDropDownItemCount() : 12;
  const int nRows = std::max(1, std::min(GetCount(), nMaxRows));
  CSize sz(m_nWidth > 0 ? m_nWidth : (pControl ? pControl->GetRect().Width() : 0),
           nRows * nItemHeight + 4);
  CRect rc = CalcPopupRect(m_ptPopup, sz);
  UINT nFlags = SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
  HWND hInsertAfter = HWND_TOPMOST;
  if (::IsWindowVisible(GetSafeHwnd())) {
    nFlags |= SWP_NOZORDER;
    hInsertAfter = nullptr;
  }
  ::SetWindowPos(GetSafeHwnd(), hInsertAfter, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
  EnableWindow(TRUE);
  return TRUE;
}

BOOL CXTPControlComboBoxList::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  // The window stays: the popup bar's own switch would destroy it.
  if (!CXTPCommandBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard)) return FALSE;
  CXTPControlComboBox* pComboBox = GetOwnerCombo();
  CXTPMouseManager* pMouse = XTPMouseManager();
  if (bMode) {
    pMouse->LockMouseMove();
    if (pComboBox) {
      pComboBox->UpdatePopupSelection();
      pComboBox->NotifySite(CBN_DROPDOWN);
    }
    return TRUE;
  }
  if (pComboBox) pComboBox->NotifySite(CBN_CLOSEUP);
  pMouse->UnlockMouseMove();
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
  if (pComboBox && pComboBox->GetParent()) pComboBox->GetParent()->SetOpenPopup(-1, FALSE);
  m_pControlPopup = nullptr;
  return TRUE;
}

void CXTPControlComboBoxList::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  pDC->FillSolidRect(rcClipBox, ::GetSysColor(COLOR_WINDOW));
  DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
}

void CXTPControlComboBoxList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (CXTPControlComboBox* pComboBox = GetOwnerCombo()) pComboBox->DrawItem(lpDrawItemStruct);
}

void CXTPControlComboBoxList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  if (CXTPControlComboBox* pComboBox = GetOwnerCombo()) pComboBox->MeasureItem(lpMeasureItemStruct);
}

int CXTPControlComboBoxList::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  CXTPControlComboBox* pComboBox = GetOwnerCombo();
  if (!pComboBox) return CXTPCommandBar::OnHookKeyDown(nChar, lParam);
  if (pComboBox->IsImeMode()) return ProcessHookKeyDown(pComboBox, nChar, lParam) ? 1 : 0;
  switch (nChar) {
    case VK_ESCAPE:
      return pComboBox->IsFocused() ? 0 : CXTPCommandBar::OnHookKeyDown(nChar, lParam);
    case VK_TAB:
      return 0;
    case VK_RETURN:
      pComboBox->OnExecute();
      return 1;
    default:
      return ProcessHookKeyDown(pComboBox, nChar, lParam) ? 1 : 0;
  }
}

BOOL CXTPControlComboBoxList::ProcessHookKeyDown(CXTPControlComboBox* pComboBox, UINT nChar,
                                                 LPARAM lParam) {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return FALSE;
  const int nOldSel = GetCurSel();
  const BOOL bAlt = ComboListAltDown();
  if (!pComboBox->GetEditCtrl()) {
    if (ComboListToggleKey(nChar, bAlt)) return FALSE;
    MSG msg = {hWnd, WM_KEYDOWN, nChar, lParam, 0, {0, 0}};
    ::IsDialogMessageW(hWnd, &msg);
    // Typing jumps to a matching item.
    if (::PeekMessageW(&msg, hWnd, WM_CHAR, WM_CHAR, PM_REMOVE))
      DefWindowProc(WM_CHAR, msg.wParam, msg.lParam);
  } else {
    if (bAlt || !ComboListKey(nChar)) return FALSE;
    DefWindowProc(WM_KEYDOWN, nChar, lParam);
  }
  NotifySelectionMoved(pComboBox, nOldSel);
  return TRUE;
}

void CXTPControlComboBoxList::OnListMouseMove(CPoint point) {
  LRESULT nHit = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  const int nItem = static_cast<int>(LOWORD(nHit));
  const BOOL bOutside = HIWORD(nHit) != 0;
  if (!bOutside && nItem != GetCurSel()) SetCurSel(nItem);
}

void CXTPControlComboBoxList::OnListLButtonUp() {
  CXTPControlComboBox* pComboBox = GetOwnerCombo();
  if (!pComboBox) return;
  // Executing closes the popups and may remove the control.
  pComboBox->InternalAddRef();
  pComboBox->OnSelChanged();
  pComboBox->OnExecute();
  pComboBox->InternalRelease();
}

void CXTPControlComboBoxList::OnListNcPaint() {
  HWND hWnd = GetSafeHwnd();
  HDC hDC = ::GetWindowDC(hWnd);
  if (!hDC) return;
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  rc.OffsetRect(-rc.left, -rc.top);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CDC* pDC = CDC::FromHandle(hDC);
  const COLORREF clrBorder = pPaintManager ? pPaintManager->GetColor(kComboListBorder)
                                           : ::GetSysColor(COLOR_BTNSHADOW);
  pDC->Draw3dRect(rc, clrBorder, clrBorder);
  rc.DeflateRect(1, 1);
  const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
  pDC->Draw3dRect(rc, clrWindow, clrWindow);
  ::ReleaseDC(hWnd, hDC);
}

BOOL CXTPControlComboBoxList::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT* pResult) {
  switch (message) {
    case WM_LBUTTONUP:
      OnListLButtonUp();
      *pResult = 0;
      return TRUE;
    case WM_MOUSEMOVE:
      OnListMouseMove(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      break;
    case WM_LBUTTONDOWN:
    // The second press of a double click would give the list box the
    // capture just as the first would, taking it from the open popup.
    case WM_LBUTTONDBLCLK:
      *pResult = 0;
      return TRUE;
    case WM_PAINT: {
      CPaintDC dc(this);
      CRect rcClient;
      GetClientRect(&rcClient);
      CXTPBufferDC buffer(dc.GetSafeHdc(), rcClient);
      DrawCommandBar(&buffer, rcClient);
      *pResult = 0;
      return TRUE;
    }
    case WM_NCPAINT:
      *pResult = DefWindowProc(message, wParam, lParam);
      OnListNcPaint();
      return TRUE;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
      *pResult = DefWindowProc(message, wParam, lParam);
      return TRUE;
    default:
      break;
  }
  return CXTPControlComboBoxPopupBar::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CXTPControlComboBoxList::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  if (message == WM_MEASUREITEM) {
    MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CXTPControlComboBoxPopupBar::OnChildNotify(message, wParam, lParam, pResult);
}

int CXTPControlComboBoxList::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam,
                                           LPARAM& lParam, LRESULT& lResult) {
  if (nMessage == WM_MOUSEWHEEL && GetSafeHwnd()) {
    lResult = DefWindowProc(WM_MOUSEWHEEL, wParam, lParam);
    return 1;
  }
  return CXTPControlComboBoxPopupBar::OnHookMessage(hWnd, nMessage, wParam, lParam, lResult);
}

void CXTPControlComboBoxList::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  CXTPPopupBar::Copy(pCommandBar, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlComboBoxList*>(pCommandBar);
  if (!pSource) return;
  m_nListIconId = pSource->m_nListIconId;
  m_nWidth = pSource->m_nWidth;
  m_dwStyle = pSource->m_dwStyle;
  CreateListBox();
  for (int i = 0; i < pSource->GetCount(); ++i) {
    CString strText;
    pSource->GetText(i, strText);
    int nIndex = AddString(strText);
    if (nIndex >= 0) SetItemData(nIndex, pSource->GetItemData(i));
  }
}

void CXTPControlComboBoxList::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPPopupBar::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  if (nSchema >= 24) {
    int nDefault = -1;
    pPX->ExchangeProp(L"ListIconId", VT_I4, &m_nListIconId, &nDefault);
  }
  CXTPPropExchangeSection section(pPX->GetSection(L"Items"));
  CString strName;
  int nZero = 0;
  if (pPX->IsLoading()) {
    CreateListBox();
    // A text store leaves empty items out: its count is bounded by those
    // it holds.
    const DWORD nCount = section->CountNumberedValues(section->LoadCount(), L"Item",
                                                      nSchema >= 37 ? L"ItemData" : nullptr);
    for (DWORD i = 0; i < nCount; ++i) {
      CString strItem;
      strName.Format(L"Item%i", static_cast<int>(i));
      // A count the store does not hold items for (a damaged stream) ends
      // the loop instead of adding empty items for ever.
      if (!section->ExchangeProp(strName, VT_LPSTR, &strItem, L"")) break;
      int nIndex = AddString(strItem);
      if (nIndex < 0) break;
      if (nSchema >= 37) {
        int nData = 0;
        strName.Format(L"ItemData%i", static_cast<int>(i));
        section->ExchangeProp(strName, VT_I4, &nData, &nZero);
        if (nIndex >= 0) SetItemData(nIndex, static_cast<DWORD_PTR>(nData));
      }
    }
    return;
  }
  const int nCount = GetCount();
  section->StoreCount(static_cast<DWORD>(nCount));
  for (int i = 0; i < nCount; ++i) {
    CString strItem;
    GetText(i, strItem);
    strName.Format(L"Item%i", i);
    section->ExchangeProp(strName, VT_LPSTR, &strItem, L"");
    if (nSchema >= 37) {
      int nData = static_cast<int>(GetItemData(i));
      strName.Format(L"ItemData%i", i);
      section->ExchangeProp(strName, VT_I4, &nData, &nZero);
    }
  }
}
