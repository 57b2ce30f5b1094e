// Combo cells' rows: the shared combo data objects the cells hold, and the
// host's CellComboData, CellComboSelPos and CellComboRowData.
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

// --- Shared combo data ---

void CZELEditTableCtrl::AssignComboData(CCell* pCell, POSITION pos, BOOL bRefresh) {
  if (!pCell || pCell->m_pComboData == pos) return;
  // Only Combo cells take rows; any cell may give them up, so that no data
  // outlives the Combo kind of the cells that held it.
  if (pos && GetCellType(pCell)->m_nType != kCellCombo) return;
  CComboData* pNew = pos ? m_comboData.GetAt(pos) : nullptr;
  if (POSITION old = pCell->m_pComboData) {
    CComboData* pOld = m_comboData.GetAt(old);
    if (pNew) {
      pNew->m_bColumnOriented = pOld->m_bColumnOriented;
      pNew->ResetVisible();
    }
    if (--pOld->m_nRefCount <= 0) {
      m_comboData.RemoveAt(old);
      ReleaseComboData(pOld);
    }
  }
  pCell->m_pComboData = pos;
  if (!pNew) return;
  pNew->m_nRefCount++;
  if (bRefresh && m_pComboPopup) m_pComboPopup->SetData(pNew);
}

void CZELEditTableCtrl::ReleaseComboData(CComboData* pData) {
  for (POSITION pos = m_cellTypes.GetHeadPosition(); pos;) {
    CComboPopup* pPopup = m_cellTypes.GetNext(pos)->GetComboPopup();
    if (!pPopup || pPopup->GetData() != pData) continue;
    pPopup->SetCurSel(-1, FALSE);
    pPopup->SetData(nullptr);
  }
  delete pData;
}

// --- CellComboData ---

BSTR CZELEditTableCtrl::GetCellComboData(LPCTSTR lpszIndex) {
  CZELStringBuffer out;
  int nLastRecord = -1;
  bool bFirst = true;
  WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
    const int nRecord = GridToRecord(c, r).m_nRec;
    if (!bFirst) out.WriteWChar(nRecord != nLastRecord ? g_chFM : g_chVM);
    bFirst = false;
    nLastRecord = nRecord;
    if (GetCellType(pCell)->m_nType == kCellCombo && pCell->m_pComboData)
      m_comboData.GetAt(pCell->m_pComboData)->Write(out, g_chTM, g_chSTM);
    return true;
  });
  return out.GetString().AllocSysString();
}

void CZELEditTableCtrl::SetCellComboData(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  auto* pData = new CComboData;
  pData->SetData(lpszValue ? lpszValue : L"", g_chTM, g_chSTM);
  const POSITION posData = m_comboData.AddTail(pData);
  bool bAny = false;
  WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
    bAny = true;
    if (GetCellType(pCell)->m_nType == kCellCombo)
      AssignComboData(pCell, posData, m_comboPos == CCellPosition(c, r));
    return true;
  });
  // Rows no cell took would stay listed for the life of the grid.
  if (pData->m_nRefCount == 0) {
    m_comboData.RemoveAt(posData);
    delete pData;
  }
  if (bAny) Changed();
}

// --- CellComboSelPos ---

BSTR CZELEditTableCtrl::GetCellComboSelPos(LPCTSTR lpszIndex) {
  CString s;
  bool bFirst = true;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    CString item;
    item.Format(L"%d", static_cast<int>(pCell->m_nFlags) + 1);
    if (!bFirst) s += g_chRM;
    bFirst = false;
    s += item;
    return true;
  });
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetCellComboSelPos(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const int nRow = ArgToInt(lpszValue ? lpszValue : L"") - 1;
  bool bAny = false;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    bAny = true;
    const CCellType* pType = GetCellType(pCell);
    if (pType->m_nType != kCellCombo) return true;
    pCell->m_nFlags = static_cast<DWORD>(nRow);
    const CComboPopup* pPopup = pType->GetComboPopup();
    if (pCell->m_pComboData && pPopup) {
      // In data order over all rows, whatever a filter hides.
      const CString text =
          m_comboData.GetAt(pCell->m_pComboData)->GetText(pPopup->m_nValueColumn, nRow);
      SetCellText(pCell, text, FALSE, TRUE, FALSE);
    }
    return true;
  });
  if (bAny) Changed();
}

// --- CellComboRowData ---

BSTR CZELEditTableCtrl::GetCellComboRowData(LPCTSTR lpszIndex) {
  CString s;
  bool bFirst = true;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    const CComboPopup* pPopup = GetCellType(pCell)->GetComboPopup();
    if (GetCellType(pCell)->m_nType != kCellCombo) return true;
    if (!bFirst) s += g_chRM;
    bFirst = false;
    // The row of the data the type's list shows now.
    if (pPopup) s += pPopup->GetRowText(static_cast<int>(pCell->m_nFlags));
    return true;
  });
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetCellComboRowData(LPCTSTR, LPCTSTR) { SetNotSupported(); }
