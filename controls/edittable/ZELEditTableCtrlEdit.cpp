// Editing a cell in place: opening the edit window over it, taking its text
// back through validation and the host's update events, a drop-down entry
// chosen, the edit methods and the questions other windows ask the grid.
#include <algorithm>
#include <initializer_list>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELMessages.h"

namespace {

// Notification codes of the edit windows.
constexpr UINT kEditKillFocus = 0x200;
constexpr UINT kEditUpdate = 0x400;
constexpr UINT kEditCancel = 0x40C;

constexpr int kButtonWidth = 15;

bool IsEditId(UINT nId) {
  return nId >= CEditMgr::kFirstId && nId < CEditMgr::kFirstId + CEditMgr::kWindowCount;
}

// The first padding of the side that is set: current cell, selected row,
// selected column, then the normal one.
int EditPadding(const CAppearance* pApp, int nSide) {
  for (const BYTE* p : {pApp->m_curPadding, pApp->m_rowPadding, pApp->m_colPadding})
    if (p[nSide] != kPaddingUnset) return p[nSide];
  return pApp->m_padding[nSide];
}

}  // namespace

int (*CZELEditTableCtrl::s_pfnMessageBox)(HWND, LPCWSTR, LPCWSTR, UINT) = nullptr;

int CZELEditTableCtrl::ShowMessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType) {
  if (s_pfnMessageBox) return s_pfnMessageBox(GetSafeHwnd(), lpszText, lpszCaption, nType);
  return ::MessageBoxW(GetSafeHwnd(), lpszText, lpszCaption, nType);
}

CComboPopup* CZELEditTableCtrl::GetTypeComboPopup(const CCellType* pType) {
  return pType ? pType->GetComboPopup() : nullptr;
}

CComboData* CZELEditTableCtrl::GetCellComboRows(const CCell* pCell) const {
  if (pCell && pCell->m_pComboData) return m_comboData.GetAt(pCell->m_pComboData);
  CComboPopup* pList = GetTypeComboPopup(GetCellType(pCell));
  return pList ? pList->GetData() : nullptr;
}

void CZELEditTableCtrl::CloseComboPopup() {
  if (m_comboPos.IsValid()) {
    InvalidateCell(m_comboPos.m_nCol, m_comboPos.m_nRow, FALSE);
    if (m_pComboPopup) m_pComboPopup->ClosePopup();
    m_comboPos = CCellPosition(-1, -1);
  }
  m_pComboPopup = nullptr;
}

void CZELEditTableCtrl::HideEditWindow() { m_editMgr.Hide(); }

// --- Where the edit window lies ---

CRect CZELEditTableCtrl::GetEditRect(int nCol, int nRow, int& nCellWidth, int& nCellHeight) const {
  CRect rc = GetCellRectangle(nCol, nRow);
  nCellWidth = rc.Width();
  nCellHeight = rc.Height();
  if (rc.left < 0 || rc.top < 0) return CRect(-1, -1, -1, -1);
  const CAppearance* pApp = GetCellAppearanceAt(nCol, nRow);
  const bool bMultiline = (pApp->m_dwFlags & kAppMultiline) != 0;
  const bool bFrameDrawn = m_bFrameOverButton && m_frameWidth >= 2 && !m_frameColor.IsNone();
  rc.right -= 1;
  rc.bottom -= 1;
  if (IsOptionOrComboCell(nCol, nRow)) rc.right -= kButtonWidth;
  if (bMultiline) {
    if (!bFrameDrawn) rc.InflateRect(1, 1);
  } else if (m_bFrameOverButton) {
    rc.top += EditPadding(pApp, kPadTop);
    rc.bottom -= EditPadding(pApp, kPadBottom);
    if (bFrameDrawn) rc.DeflateRect(1, 0);
  }
  return rc;
}

void CZELEditTableCtrl::PlaceEditWindow() {
  if (!m_editMgr.IsEditVisible() || !m_selPos.IsValid() ||
      !IsCellShown(m_selPos.m_nCol, m_selPos.m_nRow))
    return;
  int nWidth = 0, nHeight = 0;
  const CRect rc = GetEditRect(m_selPos.m_nCol, m_selPos.m_nRow, nWidth, nHeight);
  if (rc.left < 0) return;
  m_editMgr.MoveTo(rc, nWidth, nHeight);
  if (m_pComboPopup && m_comboPos == m_selPos && m_pComboPopup->IsPopupVisible()) {
    CPoint pt(rc.left, rc.bottom + 1);
    ClientToScreen(&pt);
    m_pComboPopup->RepositionPopup(nWidth, pt.x, pt.y);
  }
}

void CZELEditTableCtrl::FollowEditFont(int nCol, int nRow) {
  if (m_selPos != CCellPosition(nCol, nRow) || !m_editMgr.IsEditVisible()) return;
  m_editMgr.SetFont(static_cast<HFONT>(GetCellAppearanceAt(nCol, nRow)->m_font.GetSafeHandle()));
  m_editMgr.GetActive().Invalidate(TRUE);
}

// --- Begin ---

void CZELEditTableCtrl::BeginCellEdit(CCellPosition pos, LPCTSTR lpszReason, LPCTSTR lpszInitial,
                                      BOOL bKeepOpen, BOOL bNoEvents) {
  const bool bWasOpen = m_editMgr.IsEditVisible() != FALSE;
  if (!bKeepOpen) m_editMgr.Hide();
  if (m_comboPos.IsValid() && m_comboPos != pos) CloseComboPopup();
  if (m_cellPopup.IsVisible()) m_cellPopup.Hide();

  if (pos.m_nCol < 0 || pos.m_nRow < 0 || IsHeaderCell(pos.m_nCol, pos.m_nRow) ||
      !IsCellShown(pos.m_nCol, pos.m_nRow))
    return;
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) return;
  CCellType* pType = GetCellType(pCell);
  if (pType->m_nType == kCellPushButton) return;
  CAppearance* pApp = GetAppearance(pCell);
  const DWORD dwProtect = pApp->m_dwFlags & kAppProtectMask;
  const CString strInitial(lpszInitial ? lpszInitial : L"");

  if (!bNoEvents && dwProtect == kAppProtectSelectable) {
    if (pos != m_editAttemptPos) {
      m_editAttemptPos = pos;
      m_editAttemptCount = 1;
    } else {
      ++m_editAttemptCount;
    }
    FireOnEditAttempt(FormatCellReference(m_editAttemptPos), m_editAttemptCount, strInitial);
  }
  if (IsCellLocked(pCell) || dwProtect == kAppProtectSelectable ||
      (pType->m_nType == kCellCheckBox && (pType->m_data & kCellTypeEnabled)))
    return;

  if (!bNoEvents) {
    FireBeforeEdit(FormatCellReference(pos), lpszReason ? lpszReason : L"");
    if (m_nCancel != 0) return;
    // A handler may have changed the grid under the position.
    pCell = GetCell(pos.m_nCol, pos.m_nRow);
    if (!pCell) return;
    pType = GetCellType(pCell);
    pApp = GetAppearance(pCell);
  }

  const bool bReadOnly = (pApp->m_dwFlags & kAppProtectMask) == kAppProtectReadOnly;
  const bool bTyped = lpszInitial != nullptr;
  // An open window moved or kept open keeps what the user typed.
  const bool bKeepText = bKeepOpen && bWasOpen && m_editMgr.IsEditVisible();
  CString strText;
  if (bKeepText)
    strText = m_editMgr.GetText();
  else if (bTyped && !bReadOnly)
    strText = strInitial;
  else
    strText = GetCellText(pCell, FALSE, FALSE, FALSE);

  const DWORD f = pApp->m_dwFlags;
  int nAlign = 0;
  if (f & kAppHorzCenter) nAlign = 1;
  if (f & kAppHorzRight) nAlign = 2;
  const bool bMultiline = (f & kAppMultiline) != 0;
  const int nIndex = CEditMgr::WindowIndex(nAlign, bMultiline);

  // Colours: the first that is not None, then the AutoColors band's.
  const int nInterval = m_autoColorsInterval < 1 ? 1 : m_autoColorsInterval;
  const auto oddBand = [&](const CHeaderLocationList& list, int i) {
    const int nearest = list.GetSize() > 0 ? list.FindAtOrBefore(i) : 0;
    return (((i - nearest - 1) / nInterval) & 1) != 0;
  };
  const bool bOddBand = (m_autoColorsMode == 2 && oddBand(m_headerRows, pos.m_nRow)) ||
                        (m_autoColorsMode == 1 && oddBand(m_headerCols, pos.m_nCol));
  const CColorFill* pFill = bOddBand ? &m_autoFill2 : &m_autoFill1;
  for (const CColorFill* p :
       {&pApp->m_headerFill, &pApp->m_curCellFill, &pApp->m_selRowFill, &pApp->m_selColFill,
        &m_curCellFill, &pApp->m_backFill, &m_selRowFill, &m_selColFill})
    if (!p->IsNone()) {
      pFill = p;
      break;
    }
  const CColorString* pColor = bOddBand ? &m_autoText2 : &m_autoText1;
  for (const CColorString* p : {&pApp->m_headerText, &pApp->m_curCellText, &pApp->m_selRowText,
                                &pApp->m_selColText, &m_curCellText, &pApp->m_textColor})
    if (!p->IsNone()) {
      pColor = p;
      break;
    }
  const COLORREF clrBack = pFill->GetFirstColor();
  const COLORREF clrText = pColor->GetColor();
  const COLORREF clrFrame =
      pApp->m_frameColor.IsNone() ? m_frameColor.GetColor() : pApp->m_frameColor.GetColor();

  const bool bOptionCell = pType->m_nType == kCellOption || pType->m_nType == kCellCombo;
  UINT nFlags = 0;
  if (bReadOnly) nFlags |= CEditMgr::kReadOnly;
  if (f & kAppMultiline2) nFlags |= CEditMgr::kEndOnEmptyLine;
  if (f & kAppCaseLower)
    nFlags |= CEditMgr::kLowerCase;
  else if (f & kAppCaseUpper)
    nFlags |= CEditMgr::kUpperCase;
  if (bOptionCell) nFlags |= CEditMgr::kOptionCell;
  if (bTyped) nFlags |= CEditMgr::kModified;
  if (bTyped || (f & kAppTypeMask) == kAppTypeInsert) nFlags |= CEditMgr::kCaretAtEnd;
  if (bKeepText && m_editMgr.GetModify()) nFlags |= CEditMgr::kModified;

  int nCellWidth = 0, nCellHeight = 0;
  CRect rc = GetEditRect(pos.m_nCol, pos.m_nRow, nCellWidth, nCellHeight);
  if (rc.left < 0) return;
  if (bOptionCell) InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);

  // A multi-line text opens wide and tall enough to be read, up to the
  // desktop's edge.
  if (bMultiline && !strText.IsEmpty() && m_hWnd) {
    CRect rcDesktop;
    ::GetWindowRect(::GetDesktopWindow(), &rcDesktop);
    CPoint origin = rc.TopLeft();
    ClientToScreen(&origin);
    const int nLimitW = std::max(1, static_cast<int>(rcDesktop.right - origin.x));
    const int nLimitH = std::max(1, static_cast<int>(rcDesktop.bottom - origin.y));
    CClientDC dc(this);
    CFont* pOld = pApp->m_font.m_hObject ? dc.SelectObject(&pApp->m_font) : nullptr;
    int nMeasure = std::max(1, rc.Width() - 12);
    CRect rcFit = rc;
    for (int nStep = 0; nStep < 1000; ++nStep) {
      CRect m(0, 0, nMeasure, 0);
      dc.DrawText(strText, &m, DT_CALCRECT | DT_WORDBREAK);
      int w = m.Width() + 12, h = m.Height() + 4;
      w = std::clamp(w, std::min(nCellWidth + 1, nLimitW), nLimitW);
      h = std::clamp(h, std::min(nCellHeight + 1, nLimitH), nLimitH);
      const CRect next(rc.left, rc.top, rc.left + w, rc.top + h);
      const bool bChanged = next != rcFit;
      rcFit = next;
      if (!bChanged && nStep > 0) break;
      const bool bNarrow = w < h && w > nCellWidth;
      const bool bTooTall = m.Height() + 4 > nLimitH;
      if (!(bNarrow || bTooTall) || w >= nLimitW) break;
      nMeasure += 50;
    }
    if (pOld) dc.SelectObject(pOld);
    rc = rcFit;
  }

  CComboPopup* pList = nullptr;
  if (pType->m_nType == kCellCombo) {
    pList = GetTypeComboPopup(pType);
    m_pComboPopup = pList;
    if (pList) {
      bool bDrop = pList->m_bOwnerFlag9 != 0;
      if (pList->m_bAutoComplete && pList->m_bAutoFilter && bTyped) bDrop = false;
      if (pList->m_bDropDownWhenEmptyOnly && !strText.IsEmpty()) bDrop = false;
      if (bKeepOpen) bDrop = true;
      CPoint pt(rc.left, rc.bottom + 1);
      if (m_hWnd) ClientToScreen(&pt);
      pList->ShowAt(pt.x, pt.y, nCellWidth, nCellHeight, reinterpret_cast<int*>(&pCell->m_nFlags),
                    strText, bDrop ? TRUE : FALSE, GetCellComboRows(pCell), bKeepOpen);
      m_comboPos = pos;
    }
  }

  const bool bFrameDrawn = m_bFrameOverButton && m_frameWidth >= 2 && !m_frameColor.IsNone();
  const int nLeft = EditPadding(pApp, kPadLeft) - (bFrameDrawn ? 1 : 0);
  const int nRight = EditPadding(pApp, kPadRight) - (bFrameDrawn ? 1 : 0);
  m_editMgr.Show(rc, nCellWidth, nCellHeight, strText, nIndex, clrText, clrBack, clrFrame,
                 static_cast<HFONT>(pApp->m_font.GetSafeHandle()), nFlags, nLeft, nRight, pList);
}

// --- Commit ---

BOOL CZELEditTableCtrl::GetComboValue(CCell* pCell, CString& strValue) {
  CComboPopup* pList = GetTypeComboPopup(GetCellType(pCell));
  const int nChosen = static_cast<int>(pCell->m_nFlags);
  if (!pList || nChosen < 0) return FALSE;
  // The list reads the cell's own rows for the moment.
  CComboData* pData = GetCellComboRows(pCell);
  CComboData* pShown = pList->GetData();
  if (pData && pData != pShown) pList->SetData(pData);
  strValue = pList->GetSelectedText(nChosen);
  if (pData && pData != pShown) pList->SetData(pShown);
  return TRUE;
}

void CZELEditTableCtrl::ValidateUpdate(const CString& strCell, const CString& strText,
                                       const CString& strData, const CString& strPattern,
                                       const CString& strMessage, DWORD dwFlags,
                                       LPCWSTR lpszCaption, UINT nType) {
  if (strPattern.IsEmpty() || (dwFlags & kAppValidationOff)) return;
  CString strInternal;
  BOOL bValid = FALSE;
  const long nResult = m_revShell.Validate(strText, strPattern, strInternal, bValid);
  if (nResult == 0 && bValid) return;
  if (!strMessage.IsEmpty() && (dwFlags & kAppShowMessage)) {
    CString strBox = strMessage;
    strBox.Replace(L"@DATA", strText);
    m_bValidationMessage = 1;
    ShowMessageBox(strBox, lpszCaption, nType);
    m_bValidationMessage = 0;
    m_nCancel = (dwFlags & kAppMessageCancel2) ? 2 : 1;
  } else {
    FireOnInvalidData(strCell, strData, strPattern, strMessage);
  }
}

BOOL CZELEditTableCtrl::CommitCellEdit(CCellPosition pos) {
  if (m_eventDepth == 0 && m_nCancel != 0) m_nCancel = 0;
  CCell* pCell = pos.IsValid() ? GetCell(pos.m_nCol, pos.m_nRow) : nullptr;
  if (!pCell || !m_editMgr.IsEditVisible()) return m_nCancel == 0;
  if (!m_editMgr.GetModify()) {
    m_editMgr.Hide();
    return m_nCancel == 0;
  }

  const CString strCell = FormatCellReference(pos);
  CString strNew = m_editMgr.GetText();
  const CString strOld = GetCellText(pCell, FALSE, TRUE, FALSE);
  GetComboValue(pCell, strNew);

  CAppearance* pApp = GetAppearance(pCell);
  // Copies: an event handler may change the cell's appearance.
  const CString strPattern = pApp->m_strPattern;
  const CString strMessage = pApp->m_strMessage;
  const CString strConversion = pApp->m_strConversion;
  const DWORD f = pApp->m_dwFlags;
  ValidateUpdate(strCell, strNew, strNew, strPattern, strMessage, f, L"Invalid Data",
                 MB_OK | MB_ICONEXCLAMATION);

  if (m_nCancel == 0) {
    // A nested update asks afresh.
    if (m_eventDepth > 0) m_nCancel = 0;
    FireBeforeUpdate(strCell, strNew, strPattern, strMessage, strOld);
  }

  if (m_nCancel == 0) {
    pCell = GetCell(pos.m_nCol, pos.m_nRow);
    if (pCell) {
      m_undoPos = m_selPos;
      m_undoText = GetCellText(pCell, FALSE, TRUE, FALSE);
      m_undoKind = 0;
      SetCellText(pCell, strNew, FALSE, FALSE, TRUE);
    }
    m_editMgr.Hide();
    InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);
    FireAfterUpdate(strCell, strNew, strConversion, strOld);
  } else {
    if (m_nCancel == 2) m_editMgr.SelectAll();
    if (m_bHasFocus) m_editMgr.SetFocus();
  }
  return m_nCancel == 0;
}

// --- A drop-down entry chosen ---

LRESULT CZELEditTableCtrl::OnComboSelect(WPARAM, LPARAM lParam) {
  if (!m_comboPos.IsValid()) return 0;
  m_pressState = 0;
  const CCellPosition pos = m_comboPos;
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  const CString strChosen(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
  const DWORD dwProtect = pCell ? GetAppearance(pCell)->m_dwFlags & kAppProtectMask : 0;
  const bool bMayChange = pCell && pCell->m_pAppearance &&
                          (dwProtect == 0 || (dwProtect == kAppProtectReadOnly && m_pComboPopup &&
                                              m_pComboPopup->m_bOwnerFlag17));
  if (!bMayChange) {
    CloseComboPopup();
    return 0;
  }
  if (!m_editMgr.IsEditVisible()) {
    SetCellText(pCell, strChosen, FALSE, TRUE, FALSE);
  } else {
    m_editMgr.SetText(strChosen);
    m_editMgr.SelectAll();
    m_editMgr.SetModify(TRUE);
  }
  const int nChosen = static_cast<int>(pCell->m_nFlags);
  InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);
  CloseComboPopup();
  FireOnComboClicked(FormatCellReference(pos), nChosen >= 0 ? nChosen + 1 : 0, strChosen);
  return 0;
}

// --- Questions of other windows ---

BOOL CZELEditTableCtrl::QueryReady() { return CommitCellEdit(m_selPos); }

BOOL CZELEditTableCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nId = LOWORD(wParam);
  if (!IsEditId(nId)) return CZELOleBase::OnCommand(wParam, lParam);
  switch (HIWORD(wParam)) {
    case kEditKillFocus:
      break;
    case kEditUpdate:
      m_editMgr.FitToText();
      break;
    case kEditCancel:
      m_editMgr.Hide();
      if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
      CloseComboPopup();
      if (m_bSingleEscape) LeaveControl(VK_ESCAPE);
      break;
    default:
      break;
  }
  return TRUE;
}

LRESULT CZELEditTableCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case ZEL_WM_QUERYESCAPE:
      if (m_bSingleEscape) return 0;
      return m_editMgr.IsEditVisible() ? 1 : 0;
    case ZEL_WM_QUERYKEEPFOCUS:
      return CommitCellEdit(m_selPos) ? 0 : 1;
    case kComboPopupSelect:
      return OnComboSelect(wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
      const LRESULT r = CZELOleBase::WindowProc(message, wParam, lParam);
      if (m_editMgr.IsEditVisible()) m_editMgr.GetActive().Invalidate(TRUE);
      return r;
    }
    default:
      break;
  }
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

// --- Edit methods ---

void CZELEditTableCtrl::EditCell(LPCTSTR lpszCell) {
  CStringArgs parts(lpszCell ? lpszCell : L"", g_chFM);
  parts.Trim();
  if (!parts.GetAt(0).IsEmpty() || !parts.GetAt(1).IsEmpty()) {
    const CCellPosition pos = RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
    if (!pos.IsValid() || !IsCellShown(pos.m_nCol, pos.m_nRow) ||
        IsHeaderCell(pos.m_nCol, pos.m_nRow))
      return;
    SetCurrentCell(pos, TRUE, FALSE, FALSE, FALSE, L"", 0);
  }
  if (m_selPos.m_nCol < 0 || m_selPos.m_nRow < 0) return;
  BeginCellEdit(m_selPos, L"EditCell Method", nullptr, FALSE, FALSE);
}

BSTR CZELEditTableCtrl::UpdateCellEdit() {
  CString s;
  if (m_selPos.m_nCol >= 0 && m_selPos.m_nRow >= 0 && CommitCellEdit(m_selPos)) {
    CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
    if (pCell) {
      const CRecPosition rec = GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow);
      s.Format(L"%s%c%d%c%d", static_cast<LPCWSTR>(GetCellText(pCell, FALSE, TRUE, FALSE)), g_chFM,
               rec.m_nCol, g_chVM, rec.m_nRec);
    }
  }
  return s.AllocSysString();
}

void CZELEditTableCtrl::AbortCellEdit() {
  m_editMgr.Hide();
  if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
}

BSTR CZELEditTableCtrl::GetEditText() { return m_editMgr.GetText().AllocSysString(); }

void CZELEditTableCtrl::SetEditText(LPCTSTR lpszValue) {
  m_editMgr.SetText(lpszValue ? lpszValue : L"");
}

BSTR CZELEditTableCtrl::GetEditSelection() {
  const BOOL bModified = m_editMgr.GetModify();
  const int nStart = m_editMgr.GetSelStart();
  const int nEnd = m_editMgr.GetSelEnd();
  CString s;
  s.Format(L"%d%c%d", nStart + 1, g_chFM, nEnd + 1);
  // Reading the selection must not count as a change.
  m_editMgr.SetModify(bModified);
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetEditSelection(LPCTSTR lpszValue) {
  if (!m_editMgr.IsEditVisible()) return;
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  const int nStart =
      parts.GetAt(0).IsEmpty() ? m_editMgr.GetSelStart() : ArgToInt(parts.GetAt(0)) - 1;
  const int nEnd = parts.GetAt(1).IsEmpty() ? m_editMgr.GetSelEnd() : ArgToInt(parts.GetAt(1)) - 1;
  m_editMgr.SetSel(nStart, nEnd);
}

long CZELEditTableCtrl::GetFocusProp() { return m_bHasFocus ? 1 : 0; }

void CZELEditTableCtrl::SetFocusProp(long nValue) {
  if (nValue != 0 && m_hWnd) ActivateAndFocus();
}

long CZELEditTableCtrl::GetComboDropDown() {
  if (!m_selPos.IsValid()) return 0;
  if (GetCellTypeAt(m_selPos.m_nCol, m_selPos.m_nRow)->m_nType != kCellCombo) return 0;
  return m_pComboPopup && m_pComboPopup->IsPopupVisible() ? 1 : 0;
}

void CZELEditTableCtrl::SetComboDropDown(long nValue) {
  if (!m_selPos.IsValid() || !GetCell(m_selPos.m_nCol, m_selPos.m_nRow)) return;
  if (GetCellTypeAt(m_selPos.m_nCol, m_selPos.m_nRow)->m_nType != kCellCombo) return;
  if (nValue != 0)
    BeginCellEdit(m_selPos, L"ComboDropDown", nullptr, TRUE, FALSE);
  else if (m_pComboPopup)
    m_pComboPopup->HidePopup();
}
