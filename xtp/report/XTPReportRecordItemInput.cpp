// What a cell does with a click and a character: its check box changes
// (by click or Space) with the owner's consent, a click, double click or
// character starts editing where the section allows it, the in-place edit
// hands its text back here, and the owner hears of all of it.
#include <algorithm>
#include <climits>
#include <cwchar>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportRow.h"

BOOL CXTPReportRecordItem::OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return TRUE;
  XTP_NM_REPORTREQUESTEDIT nm = {};
  nm.pRow = pItemArgs->pRow;
  nm.pItem = this;
  nm.pColumn = pItemArgs->pColumn;
  nm.nHyperlink = -1;
  pItemArgs->pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_REQUEST_EDIT, &nm.hdr);
  return !nm.bCancel;
}

BOOL CXTPReportRecordItem::CanChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs) {
  if (!IsEditable() || !GetHasCheckbox()) return FALSE;
  if (pArgs->pColumn && !pArgs->pColumn->m_bEditable) return FALSE;
  return OnRequestEdit(pArgs);
}

void CXTPReportRecordItem::ChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs, POINT* pPoint) {
  CXTPReportControl* pControl = pArgs->pControl;
  if (pControl->m_bCheckBoxClick) {
    if (IsTristateCheckbox())
      SetCheckedState((GetCheckedState() + 1) % 3);
    else
      SetChecked(!IsChecked());
  }
  pControl->RedrawControl();
  pControl->SendMessageToParent(pArgs->pRow, this, pArgs->pColumn, XTP_REPORT_NOTIFY_CHECK_CHANGED,
                                pPoint, -1);
}

void CXTPReportRecordItem::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs == nullptr || pClickArgs->pControl == nullptr) return;
  if (OnLButtonUp(pClickArgs)) return;
  CXTPReportControl* pControl = pClickArgs->pControl;
  // Held while the owner is told; it may change the report meanwhile.
  InternalAddRef();
  CXTPReportRowHold keepRow(pClickArgs->pRow);
  CPoint pt = pClickArgs->ptClient;
  BOOL bChanged = FALSE;
  if (CanChangeCheckbox(pClickArgs)) {
    CRect rcCheck = m_rcGlyph;
    if (pControl->IsVirtualMode()) {
      rcCheck.top = pClickArgs->rcItem.top;
      rcCheck.bottom = pClickArgs->rcItem.bottom;
    }
    if (rcCheck.PtInRect(pt) && rcCheck.PtInRect(pControl->m_mouseDownState.ptMouse)) {
      ChangeCheckbox(pClickArgs, &pt);
      bChanged = TRUE;
    }
  }
  if (!bChanged && IsAllowEdit(pClickArgs)) {
    if (pControl->m_bEditOnDelayClick) {
      const int nRow = pClickArgs->pRow ? pClickArgs->pRow->GetIndex() : -1;
      const int nCol = pClickArgs->pColumn ? pClickArgs->pColumn->GetItemIndex() : -1;
      if (nRow == pControl->m_iLastRqstEditRow && nCol == pControl->m_iLastRqstEditCol) {
        if (pControl->m_uiDelayEditTimer == 0) pControl->StartDelayEditTimer();
      } else {
        pControl->KillEditTimer();
        pControl->m_iLastRqstEditRow = nRow;
        pControl->m_iLastRqstEditCol = nCol;
      }
    }
    if (pControl->m_bEditOnClick) {
      pControl->EditItem(pClickArgs);
      PlaceCaret(pControl, pClickArgs->pColumn);
    }
  }
  pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_CLICK, &pt, -1);
  const int nHyperlink = HitTestHyperlink(pt);
  if (nHyperlink >= 0 && HitTestHyperlink(pControl->m_mouseDownState.ptMouse) >= 0)
    pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn,
                                  XTP_REPORT_NOTIFY_HYPERLINK, &pt, nHyperlink);
  InternalRelease();
}

BOOL CXTPReportRecordItem::OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return FALSE;
  if (nChar == VK_SPACE && CanChangeCheckbox(pItemArgs)) {
    ChangeCheckbox(pItemArgs, nullptr);
    return TRUE;
  }
  if (!IsAllowEdit(pItemArgs)) return FALSE;
  CXTPReportControl* pControl = pItemArgs->pControl;
  BOOL bStarted = FALSE;
  if (pItemArgs->pItem != pControl->m_pActiveItem) {
    pControl->EditItem(pItemArgs);
    bStarted = TRUE;
  }
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  if (pEdit && pEdit->GetSafeHwnd() && pEdit->pItem == this) {
    if (bStarted) {
      pEdit->SetFocus();
      pEdit->SetSel(0, -1);
      pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
    if (nChar != VK_TAB) pEdit->SendMessage(WM_CHAR, nChar, 0);
  }
  return TRUE;
}

CXTPReportRecordItemEditOptions* CXTPReportRecordItem::GetEditOptions(CXTPReportColumn* pColumn) {
  if (m_pEditOptions) return m_pEditOptions;
  if (pColumn) return pColumn->GetEditOptions();
  m_pEditOptions = new CXTPReportRecordItemEditOptions();
  return m_pEditOptions;
}

BOOL CXTPReportRecordItem::OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs == nullptr) return FALSE;
  CXTPReportRecordItemControl* pItemControl = HitTestItemControl(pClickArgs->ptClient);
  if (pItemControl == nullptr) return FALSE;
  pItemControl->OnLButtonDown(pClickArgs);
  // A press without a move before it still owns the release.
  if (m_pFocusedItemControl == nullptr) {
    m_pFocusedItemControl = pItemControl;
    m_bItemControlUnderMouse = TRUE;
  }
  CXTPReportControl* pControl = pClickArgs->pControl;
  if (m_pItemControlHookWnd == nullptr && pControl && pControl->GetSafeHwnd()) {
    m_pItemControlHookWnd = new CXTPReportRecordItemControlHookWnd(pClickArgs);
    m_pItemControlHookWnd->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD,
                                    pItemControl->GetRect(), pControl, 0);
    m_pItemControlHookWnd->SetCapture();
  }
  if (pControl) pControl->RedrawControl();
  return TRUE;
}

BOOL CXTPReportRecordItem::OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs == nullptr) return FALSE;
  InternalAddRef();
  CXTPReportControl* pControl = pClickArgs->pControl;
  BOOL bResult = TRUE;
  if (m_pItemControlHookWnd == nullptr || m_pFocusedItemControl == nullptr) {
    CXTPReportRecordItemControl* pItemControl = HitTestItemControl(pClickArgs->ptClient);
    if (pItemControl) {
      pItemControl->OnLButtonUp(pClickArgs);
      if (pControl) pControl->RedrawControl();
    } else {
      bResult = FALSE;
    }
  } else {
    ::ReleaseCapture();
    if (pControl && pControl->GetSafeHwnd()) pControl->ScreenToClient(&pClickArgs->ptClient);
    m_pFocusedItemControl->OnLButtonUp(pClickArgs);
    if (pControl) pControl->RedrawControl();
    CXTPReportRecordItemControlHookWnd* pHook = m_pItemControlHookWnd;
    m_pItemControlHookWnd = nullptr;
    pHook->DestroyWindow();
    delete pHook;
  }
  InternalRelease();
  return bResult;
}

void CXTPReportRecordItem::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl) {
  if (HitTestHyperlink(point) >= 0) {
    ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
    return;
  }
  if (m_pItemControlHookWnd && m_pFocusedItemControl && (nFlags & MK_LBUTTON)) {
    if (pControl && pControl->GetSafeHwnd()) pControl->ScreenToClient(&point);
    const BOOL bInside = m_pFocusedItemControl->GetRect().PtInRect(point);
    if (!m_bItemControlUnderMouse) {
      if (bInside) {
        m_pFocusedItemControl->OnMouseEnter(nFlags, point);
        m_bItemControlUnderMouse = TRUE;
      } else {
        m_pFocusedItemControl->OnMouseMove(nFlags, point);
      }
    } else if (bInside) {
      m_pFocusedItemControl->OnMouseMove(nFlags, point);
    } else {
      m_pFocusedItemControl->OnMouseLeave(nFlags, point);
      m_bItemControlUnderMouse = FALSE;
    }
    if (pControl && !pControl->IsEditMode()) pControl->RedrawControl();
    return;
  }
  CXTPReportRecordItemControl* pHit = HitTestItemControl(point);
  CXTPReportRecordItemControl* pOld = m_pFocusedItemControl;
  if (pHit == nullptr) {
    if (pOld) pOld->OnMouseLeave(nFlags, point);
    m_bItemControlUnderMouse = FALSE;
  } else {
    if (pHit != pOld) {
      if (pOld) pOld->OnMouseLeave(nFlags, point);
      pHit->OnMouseEnter(nFlags, point);
      m_bItemControlUnderMouse = TRUE;
    }
    pHit->OnMouseMove(nFlags, point);
  }
  if ((pHit || pOld) && pControl && !pControl->IsEditMode()) pControl->RedrawControl();
  m_pFocusedItemControl = pHit;
}

void CXTPReportRecordItem::PlaceCaret(CXTPReportControl* pControl, CXTPReportColumn* pColumn) {
  CPoint pt;
  ::GetCursorPos(&pt);
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr || pEdit->pItem != this) return;
  if (::WindowFromPoint(pt) != pEdit->GetSafeHwnd()) return;
  CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pColumn);
  if (pOptions && pOptions->m_bSelectTextOnEdit) {
    pEdit->SendMessage(EM_SETSEL, 0, -1);
    pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
  } else {
    RepeatMouseClick();
  }
}

void CXTPReportRecordItem::RepeatMouseClick() {
  const BOOL bSwapped = ::GetSystemMetrics(SM_SWAPBUTTON);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = bSwapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = bSwapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  ::SendInput(2, input, sizeof(INPUT));
}

void CXTPReportRecordItem::OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs == nullptr || pClickArgs->pControl == nullptr) return;
  if (OnLButtonDown(pClickArgs)) return;
  CXTPReportControl* pControl = pClickArgs->pControl;
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  const BOOL bEditing = pEdit && pEdit->GetSafeHwnd() && pEdit->pItem == this;
  if (IsAllowEdit(pClickArgs) && !pControl->m_bEditOnClick && pControl->m_bEditOnDoubleClick &&
      !bEditing) {
    pControl->EditItem(pClickArgs);
    PlaceCaret(pControl, pClickArgs->pColumn);
  }
  CPoint pt = pClickArgs->ptClient;
  pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_DBLCLK, &pt, -1);
}

BOOL CXTPReportRecordItem::IsAllowEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return FALSE;
  CXTPReportControl* pControl = pItemArgs->pControl;
  CXTPReportSection* pSection = pControl->GetSectionBody();
  CXTPReportRecords* pRecords = m_pRecord ? m_pRecord->GetRecords() : nullptr;
  for (CXTPReportSection* pOther : {pControl->GetSectionHeader(), pControl->GetSectionFooter()})
    if (pRecords && pOther && pOther->GetRecords() == pRecords) pSection = pOther;
  if (pSection == nullptr || !pSection->IsAllowEdit() || !IsEditable()) return FALSE;
  if (pItemArgs->pColumn) return pItemArgs->pColumn->m_bEditable;
  return m_pEditOptions == nullptr || m_pEditOptions->m_bAllowEdit;
}

void CXTPReportRecordItem::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr || !IsEditable()) return;
  if (!OnRequestEdit(pItemArgs)) return;
  CXTPReportControl* pControl = pItemArgs->pControl;
  CRect rcCaption = pItemArgs->rcItem;
  GetCaptionRect(pItemArgs, rcCaption);
  CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pItemArgs->pColumn);
  if (pOptions == nullptr) return;
  CRect rcClient;
  pControl->GetClientRect(&rcClient);

  // Item controls keep their place: those on the right are passed by the
  // buttons, the others push the editor's left edge.
  int nRightReserve = 0;
  for (int i = 0; m_pItemControls && i < m_pItemControls->GetCount(); i++) {
    CXTPReportRecordItemControl* pItemControl = m_pItemControls->GetAt(i);
    if (pItemControl->m_nAlignment == 2)
      nRightReserve += pItemControl->GetRect().Width();
    else
      pItemArgs->rcItem.left += pItemControl->GetRect().Width();
  }
  // In-place buttons fill the cell's right end, leftwards, inside the
  // client area.
  CXTPReportInplaceButtons* pButtons = pOptions->GetInplaceButtons();
  int nButtonsWidth = 0;
  for (INT_PTR i = 0; i < pButtons->GetSize(); i++)
    if (!pButtons->GetAt(i)->m_bInsideCellButton) nButtonsWidth += pButtons->GetAt(i)->GetWidth();
  int x = pItemArgs->rcItem.right;
  if (x + nButtonsWidth > rcClient.right) x = rcClient.right - nButtonsWidth;
  x = std::min(x, static_cast<int>(pItemArgs->rcItem.right) - nRightReserve);
  for (INT_PTR i = 0; i < pButtons->GetSize(); i++) {
    CXTPReportInplaceButton* pButton = pButtons->GetAt(i);
    pButton->Create(pItemArgs, x);
    pControl->m_pInplaceButtons->Add(pButton);
  }
  pItemArgs->rcItem.right = x;

  if (pOptions->m_bAllowEdit) {
    if (GetHasCheckbox() && !GetCanEditCheckboxItem()) return;
    CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
    if (pEdit) pEdit->Create(pItemArgs);
  } else if (pButtons->GetSize() > 0) {
    OnInplaceButtonDown(pButtons->GetAt(0));
  }
  pControl->SendMessageToParent(pItemArgs->pRow, this, pItemArgs->pColumn,
                                XTP_REPORT_NOTIFY_BEGIN_EDIT, nullptr, 0);
}

void CXTPReportRecordItem::OnCancelEdit(CXTPReportControl* pControl, BOOL bApply) {
  if (pControl == nullptr) return;
  for (INT_PTR i = 0; i < pControl->m_pInplaceButtons->GetSize(); i++) {
    CXTPReportInplaceButton* pButton = pControl->m_pInplaceButtons->GetAt(i);
    if (pButton->GetSafeHwnd()) pButton->DestroyWindow();
    pButton->SetItemArgs(nullptr);
  }
  pControl->m_pInplaceButtons->RemoveAll();
  if (pControl->m_pInplaceList->GetSafeHwnd()) pControl->m_pInplaceList->Close();
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  if (pEdit && pEdit->GetSafeHwnd()) {
    if (bApply && pEdit->pItem == this) {
      XTP_REPORTRECORDITEM_ARGS args;
      args.pControl = pEdit->pControl;
      args.pRow = pEdit->pRow;
      args.pColumn = pEdit->pColumn;
      args.pItem = pEdit->pItem;
      args.rcItem = pEdit->rcItem;
      OnValidateEdit(&args);
    }
    pEdit->HideWindow();
    pEdit->DestroyWindow();
  }
}

void CXTPReportRecordItem::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return;
  CXTPReportControl* pControl = pItemArgs->pControl;
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr || pEdit->pItem != this) return;
  XTP_REPORTRECORDITEM_ARGS args;
  args.pControl = pItemArgs->pControl;
  args.pRow = pItemArgs->pRow;
  args.pColumn = pItemArgs->pColumn;
  args.pItem = pItemArgs->pItem;
  args.rcItem = pItemArgs->rcItem;
  args.AddRef();
  CString strText;
  pEdit->GetWindowText(strText);
  CXTPReportRecordItemConstraint* pConstraint = pEdit->GetSelectedConstraint();
  // The edit lets go of the item before the value hooks run.
  pEdit->SetItemArgs(nullptr);

  BOOL bChanged = FALSE;
  CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(args.pColumn);
  if (pOptions == nullptr || !pOptions->m_bConstraintEdit) {
    if (strText != GetCaption(args.pColumn) || pControl->IsVirtualMode()) {
      OnEditChanged(&args, strText);
      bChanged = TRUE;
    }
  } else if (pConstraint) {
    OnConstraintChanged(&args, pConstraint);
    bChanged = TRUE;
  }
  if (bChanged) {
    pControl->RedrawControl();
    pControl->SendMessageToParent(args.pRow, this, args.pColumn, XTP_REPORT_NOTIFY_VALUE_CHANGED,
                                  nullptr, -1);
  } else {
    OnEditCanceled(&args);
    pControl->SendMessageToParent(args.pRow, this, args.pColumn, XTP_REPORT_NOTIFY_VALIDATE_EDIT,
                                  nullptr, -1);
  }
  if (args.pRow) args.pRow->InternalRelease();
  if (args.pColumn) args.pColumn->InternalRelease();
  if (args.pItem) args.pItem->InternalRelease();
}

void CXTPReportRecordItem::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                               CXTPReportRecordItemConstraint* pConstraint) {
  if (pConstraint) OnEditChanged(pItemArgs, pConstraint->m_strConstraint);
}

void CXTPReportRecordItem::OnInplaceButtonDown(CXTPReportInplaceButton* pButton) {
  if (pButton == nullptr || pButton->pControl == nullptr) return;
  CXTPReportControl* pControl = pButton->pControl;
  XTP_NM_REPORTINPLACEBUTTON nm = {};
  nm.pButton = pButton;
  nm.pItem = this;
  if (pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_INPLACE_BUTTON, &nm.hdr) == 1) return;
  if (pButton->GetID() == XTP_ID_REPORT_COMBOBUTTON) {
    XTP_REPORTRECORDITEM_ARGS args;
    args.pControl = pButton->pControl;
    args.pRow = pButton->pRow;
    args.pColumn = pButton->pColumn;
    args.pItem = pButton->pItem;
    args.rcItem = pButton->rcItem;
    if (args.pRow == nullptr && args.pColumn == nullptr && args.pItem == nullptr) return;
    if (pButton->GetSafeHwnd()) {
      CRect rcButton;
      pButton->GetWindowRect(&rcButton);
      pControl->ScreenToClient(&rcButton);
      args.rcItem.right = rcButton.right;
      args.rcItem.bottom = rcButton.bottom;
    }
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(args.pColumn);
    if (pOptions && pOptions->GetConstraints()->GetCount() > 0)
      pControl->m_pInplaceList->Create(&args, pOptions->GetConstraints());
    return;
  }
  if (pButton->GetID() != XTP_ID_REPORT_SPINBUTTON) return;
  CXTPReportInplaceEdit* pEdit = pControl->GetInplaceEdit();
  if (pButton->pRow == nullptr || pButton->pColumn == nullptr || pEdit == nullptr ||
      pEdit->GetSafeHwnd() == nullptr || pEdit->pItem != this)
    return;
  CString strText;
  pEdit->GetWindowText(strText);
  const long long n = _wtoi(strText);
  // The step saturates at the 32-bit range before the clamping.
  // The lower part of a pressed spin button steps down.
  const long long nStep = pButton->GetPressedSpinPart() == 2 ? -static_cast<long long>(pButton->m_nSpinStep)
                                                              : pButton->m_nSpinStep;
  long long v = n + nStep;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  if (v < pButton->m_nSpinMin) v = pButton->m_nSpinMin;
  if (v > pButton->m_nSpinMax) v = pButton->m_nSpinMax;
  if (v == n) return;
  CString strNew;
  strNew.Format(L"%d", static_cast<int>(v));
  XTP_REPORTRECORDITEM_ARGS args;
  args.pControl = pButton->pControl;
  args.pRow = pButton->pRow;
  args.pColumn = pButton->pColumn;
  args.pItem = pButton->pItem;
  args.rcItem = pButton->rcItem;
  if (OnEditChanging(&args, strNew)) pEdit->SetText(strNew);
  pControl->RedrawControl();
}
