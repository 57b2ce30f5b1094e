// An EditTable made in the test process on a top-level window, its state
// reached through CZELEditTableCtrlTestAccess, and the audit of the shared
// objects' reference counts.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/SplitText.h"

// Gives each test a live control on a hidden form, direct access to the control's members, and a
// check of its shared objects at the end. The access struct mostly returns references, so a test
// writes straight into the control and no setter runs. EditTableTest makes the form and a first
// control in SetUp, drives it by method or by name through IDispatch, and in TearDown audits it
// before the controls and then the form are destroyed. The helpers that add types or appearances
// finish with the control's own assign functions, because the audit compares the stored counts
// with the cells.
struct CZELEditTableCtrlTestAccess {
  // The pointer is dereferenced at once, so it must not be null, and the control must outlive this
  // object, which owns nothing.
  explicit CZELEditTableCtrlTestAccess(CZELEditTableCtrl* p) : c(*p) {}
  CZELEditTableCtrl& c;

  int& RowsToRecords() { return c.m_nRowsToRecords; }
  int& FieldCount() { return c.m_nFieldCount; }
  int& EventDepth() { return c.m_eventDepth; }
  long& Cancel() { return c.m_nCancel; }
  BYTE& Redraw() { return c.m_bRedraw; }
  BYTE& MinCellSize() { return c.m_nMinCellSize; }
  BYTE& ColHeaderRowFlags() { return c.m_colHeaderRowFlags; }
  BYTE& RowHeaderColFlags() { return c.m_rowHeaderColFlags; }
  BYTE& VScrollActive() { return c.m_bVScrollActive; }
  BYTE& HScrollActive() { return c.m_bHScrollActive; }
  BYTE& KeepSelection() { return c.m_bKeepSelection; }
  int& MultilineDelim() { return c.m_nMultilineDelim; }
  DWORD& NavKeys() { return c.m_navKeys; }
  // The index is not checked here; the caller keeps it within the array.
  HCURSOR Cursor(int n) { return c.m_hCursors[n]; }
  // Only the address of the first entry comes back, so the caller has to know how many there are.
  int* FunctionKeys() { return c.m_functionKeys; }
  CColorFill& WorkspaceFill() { return c.m_workspaceFill; }
  CColorFill& AutoFill1() { return c.m_autoFill1; }
  CColorString& AutoText1() { return c.m_autoText1; }
  CColorString& CurCellText() { return c.m_curCellText; }
  CColorFill& CurCellFill() { return c.m_curCellFill; }
  CFont& CurCellFont() { return c.m_curCellFont; }
  CCellPosition& SelPos() { return c.m_selPos; }
  CCellPosition& FreezePos() { return c.m_freezePos; }
  CCellPosition& ScrollPos() { return c.m_scrollPos; }
  CHeaderLocationList& HeaderRows() { return c.m_headerRows; }
  CHeaderLocationList& HeaderCols() { return c.m_headerCols; }
  CHeader* DefaultHeader() { return c.m_pDefaultHeader; }
  CList<CAppearance*>& Appearances() { return c.m_appearances; }
  CList<CCellType*>& CellTypes() { return c.m_cellTypes; }
  CList<CCellType*>& FlashingTypes() { return c.m_flashingTypes; }
  CList<CCellRow*>& FreeRows() { return c.m_freeRows; }
  CGridLines& VertLines() { return c.m_vertGridLines; }
  CGridLines& HorzLines() { return c.m_horzGridLines; }
  POSITION ShareAppearance(CAppearance* p) { return c.ShareAppearance(p); }
  // Host data, texts, images and merges.
  CRevShell& RevShell() { return c.m_revShell; }
  CZELImage& ImageList() { return c.m_imageList; }
  long& NewRowCount() { return c.m_nNewRowCount; }
  BYTE& TrimOutput() { return c.m_bTrimOutput; }
  // Gives the cell a cell type of the kind with the option bits.
  void SetType(int nCol, int nRow, int nKind, DWORD dwOptions) {
    CCellType type;
    type.m_nType = nKind;
    type.m_data = static_cast<INT_PTR>(dwOptions);
    // A type already listed is reused when FindCellType gives its position, and only otherwise is
    // a copy added to the list. The new node must then be assigned to a cell, as the audit fails a
    // listed type with no references.
    POSITION pos = c.FindCellType(type);
    if (!pos) {
      auto* p = new CCellType(type);
      pos = c.m_cellTypes.AddTail(p);
    }
    c.AssignCellType(c.GetCell(nCol, nRow), pos);
  }
  void FireGotFocus() { c.FireGotFocus(); }
  void FireLostFocus() { c.FireLostFocus(); }

  // Layout, scrolling, the current cell and painting.
  BYTE& VScrollNeeded() { return c.m_bVScrollNeeded; }
  BYTE& HScrollNeeded() { return c.m_bHScrollNeeded; }
  BYTE& HasFocus() { return c.m_bHasFocus; }
  BYTE& VScrollStep() { return c.m_vScrollStep; }
  BYTE& HScrollStep() { return c.m_hScrollStep; }
  int& PageRows() { return c.m_nPageRows; }
  int& PageCols() { return c.m_nPageCols; }
  int& RowNumberKind() { return c.m_rowNumberKind; }
  int& RowNumberStart() { return c.m_rowNumberStart; }
  int& ColNumberKind() { return c.m_colNumberKind; }
  int& ColNumberStart() { return c.m_colNumberStart; }
  int& AutoColorsMode() { return c.m_autoColorsMode; }
  int& AutoColorsInterval() { return c.m_autoColorsInterval; }
  int& SelectionMode() { return c.m_selectionMode; }
  int& FrameWidth() { return c.m_frameWidth; }
  DWORD& SelFontFlags() { return c.m_selFontFlags; }
  CColorFill& AutoFill2() { return c.m_autoFill2; }
  CColorString& AutoText2() { return c.m_autoText2; }
  CFont& SelRowFont() { return c.m_selRowFont; }
  CFont& SelColFont() { return c.m_selColFont; }
  CColorFill& SelRowFill() { return c.m_selRowFill; }
  CColorFill& SelColFill() { return c.m_selColFill; }
  CColorString& SelRowText() { return c.m_selRowText; }
  CColorString& SelColText() { return c.m_selColText; }
  CColorString& FrameColor() { return c.m_frameColor; }
  CCellPosition& AnchorPos() { return c.m_anchorPos; }
  CMap<CCell*, CCell*, CRect, CRect&>& HotRects() { return c.m_hotRects; }
  BYTE& HideBorderGrid() { return c.m_bHideBorderGrid; }
  BYTE& QuickTabOut() { return c.m_bQuickTabOut; }
  int& PressState() { return c.m_pressState; }
  BYTE& EditFieldText() { return c.m_bEditFieldText; }
  BYTE& TextEllipses() { return c.m_bTextEllipses; }
  // Cell types and combo cells.
  CList<CComboData*>& ComboData() { return c.m_comboData; }
  // A reference to the pointer itself, so a test can replace it as well as read it.
  CComboPopup*& ComboPopup() { return c.m_pComboPopup; }
  CCellPosition& ComboPos() { return c.m_comboPos; }
  // A cell type of its own for the cell, of the kind.
  CCellType* GiveType(CCell* pCell, int nKind) {
    auto* pType = new CCellType;
    pType->m_nType = nKind;
    POSITION pos = c.m_cellTypes.AddTail(pType);
    c.AssignCellType(pCell, pos);
    return pType;
  }
  // An appearance of its own for the cell, copied from its present one.
  CAppearance* GiveAppearance(CCell* pCell) {
    // Copied before the assignment, because afterwards GetAppearance would look up the cell's new
    // appearance instead of the present one.
    auto* pApp = new CAppearance(*c.GetAppearance(pCell));
    POSITION pos = c.m_appearances.AddTail(pApp);
    c.AssignAppearance(pCell, pos);
    return pApp;
  }

  // In-place editing.
  CEditMgr& EditMgr() { return c.m_editMgr; }
  CCellPopup& CellPopup() { return c.m_cellPopup; }
  CCellPosition& UndoPos() { return c.m_undoPos; }
  CString& UndoText() { return c.m_undoText; }
  int& UndoKind() { return c.m_undoKind; }
  BYTE& SingleEscape() { return c.m_bSingleEscape; }
  BYTE& FrameOverButton() { return c.m_bFrameOverButton; }
  BYTE& DropDownPressed() { return c.m_bDropDownPressed; }
  // The hook is a static member of the control class: it holds for all controls in the process and
  // stays in force after the test until it is set again.
  static void SetMessageBox(int (*pfn)(HWND, LPCWSTR, LPCWSTR, UINT)) {
    CZELEditTableCtrl::s_pfnMessageBox = pfn;
  }
  // One counter for the whole process, not one per control, so a value left in it carries over to
  // later tests in the same process.
  static int& AllocationsBeforeFailure() { return CZELEditTableCtrl::s_nAllocationsBeforeFailure; }
  static void SetMemoryReport(void (*pfn)(LPCWSTR)) { CZELEditTableCtrl::s_pfnReportMemory = pfn; }

  // Mouse input and tips.
  CCellPosition& HoverPos() { return c.m_hoverPos; }
  CCellPosition& BalloonPos() { return c.m_balloonPos; }
  CCellPosition& DismissedPos() { return c.m_dismissedPos; }
  BYTE& ColBorderHot() { return c.m_bColBorderHot; }
  BYTE& ButtonPressed() { return c.m_bButtonPressed; }
  BYTE& CursorClipped() { return c.m_bCursorClipped; }
  CToolTipCtrl& HeaderTip() { return c.m_headerTip; }
};

namespace edittable_test {

// Returned by value, yet a copy still refers to the same control, so writes through it take effect
// there.
inline CZELEditTableCtrlTestAccess Access(CZELEditTableCtrl* p) {
  return CZELEditTableCtrlTestAccess(p);
}

// The delimiters as strings, so that they can be added to a literal: adding a bare character to
// one would move the pointer instead of joining text.
inline std::wstring FM() { return std::wstring(1, g_chFM); }
inline std::wstring VM() { return std::wstring(1, g_chVM); }
inline std::wstring RM() { return std::wstring(1, g_chRM); }
inline std::wstring SVM() { return std::wstring(1, g_chSVM); }

using zel::testing::Join;

// Recounts every shared object's references from the cells: each count must
// equal the cells naming it, every named node must be listed, and no listed
// object may be left at 0.
inline void ExpectReferencesAudited(CZELEditTableCtrl* p) {
  auto a = Access(p);
  // Cells name a shared object by its POSITION in the control's list, so the position is the key.
  // If two cells name a node whose m_nRefs is 3, the tally is 2 and the comparison below fails.
  std::map<POSITION, int> appearances, types;
  for (int r = 0; r < p->GetRowCount(); ++r) {
    CCellRow* pRow = p->GetRow(r);
    // A failed ASSERT leaves only this function, so the rest of the audit is skipped but TearDown
    // still destroys the controls.
    ASSERT_EQ(pRow->GetSize(), p->GetColCount()) << "row " << r << " is not rectangular";
    for (int c = 0; c < pRow->GetSize(); ++c) {
      CCell* pCell = pRow->GetAt(c);
      ASSERT_NE(pCell, nullptr);
      // Row 0 and column 0 must be headers, and other cells must agree with IsHeaderCell.
      // Comparing with FALSE turns both sides into bool, so different non-zero values count as
      // equal.
      EXPECT_EQ(pCell->IsHeader() != FALSE, r == 0 || c == 0 || p->IsHeaderCell(c, r) != FALSE)
          << c << "," << r;
      // A null position means the cell names no shared object, and it adds nothing to the tally.
      if (pCell->m_pAppearance) appearances[pCell->m_pAppearance]++;
      if (pCell->m_pType) types[pCell->m_pType]++;
    }
  }
  int nListed = 0;
  for (POSITION pos = a.Appearances().GetHeadPosition(); pos; ++nListed) {
    // GetNext moves pos on to the following node, so the key of the current one is saved first.
    const POSITION at = pos;
    CAppearance* pApp = a.Appearances().GetNext(pos);
    EXPECT_GT(pApp->m_nRefs, 0) << "an appearance left at 0";
    // For a node that no cell names, the lookup inserts a 0, so a stored count of 1 fails against
    // it. The erase then removes the entry, leaving in the map only positions not met in the list.
    EXPECT_EQ(pApp->m_nRefs, appearances[at]) << "appearance " << nListed;
    appearances.erase(at);
  }
  // What remains was named by cells but never met while walking the list.
  for (const auto& [pos, n] : appearances)
    ADD_FAILURE() << n << " cells name an unlisted appearance";
  nListed = 0;
  for (POSITION pos = a.CellTypes().GetHeadPosition(); pos; ++nListed) {
    const POSITION at = pos;
    CCellType* pType = a.CellTypes().GetNext(pos);
    EXPECT_GT(pType->m_nRefs, 0) << "a cell type left at 0";
    EXPECT_EQ(pType->m_nRefs, types[at]) << "cell type " << nListed;
    types.erase(at);
  }
  for (const auto& [pos, n] : types) ADD_FAILURE() << n << " cells name an unlisted cell type";
  // Combo data: only Combo cells hold rows, and each object's count is its
  // cells.
  std::map<POSITION, int> combo;
  for (int r = 0; r < p->GetRowCount(); ++r)
    for (int c = 0; c < p->GetColCount(); ++c)
      if (CCell* pCell = p->GetCell(c, r); pCell && pCell->m_pComboData) {
        // Reported for each offending cell, which is still tallied so that the count check below
        // stays meaningful.
        EXPECT_EQ(p->GetCellType(pCell)->m_nType, kCellCombo)
            << "rows held by a cell " << c << "," << r;
        combo[pCell->m_pComboData]++;
      }
  nListed = 0;
  for (POSITION pos = a.ComboData().GetHeadPosition(); pos; ++nListed) {
    const POSITION at = pos;
    CComboData* pData = a.ComboData().GetNext(pos);
    // There is no check for a count above 0 here, unlike the two lists before: listed combo data
    // with a count of 0 and no cells passes.
    EXPECT_EQ(pData->m_nRefCount, combo[at]) << "combo data " << nListed;
    combo.erase(at);
  }
  for (const auto& [pos, n] : combo) ADD_FAILURE() << n << " cells name unlisted combo data";
}

class EditTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // The class stays registered after the first test in a process. Later registrations fail, the
    // result is ignored, and the window is made from the existing class.
    wc.lpszClassName = L"ZelEditTableTestForm";
    ::RegisterClassW(&wc);
    m_hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 600, 400, nullptr,
                                nullptr, wc.hInstance, nullptr);
    // After a fatal failure in SetUp the test body is skipped but TearDown still runs, which is
    // why it checks m_p and m_hForm for null.
    ASSERT_NE(m_hForm, nullptr);
    m_p = Add();
    ASSERT_NE(m_p, nullptr);
  }
  void TearDown() override {
    // Must come before the loop, while the rows and lists still exist. Only m_p is audited; a test
    // that adds further controls has to audit those itself.
    if (m_bAudit && m_p) ExpectReferencesAudited(m_p);
    for (CZELEditTableCtrl* p : m_controls) {
      // A test may already have destroyed the window, and then only the reference taken by new is
      // left to drop. The controls go before the form, since destroying a parent window destroys
      // its children too.
      if (p->GetSafeHwnd()) p->DestroyWindow();
      p->ExternalRelease();
    }
    if (m_hForm) ::DestroyWindow(m_hForm);
  }

  // Makes another control on the same form without changing m_p. On failure the control is
  // released and null returned, so m_controls holds only controls that got a window. TearDown
  // releases them, so the caller must not.
  CZELEditTableCtrl* Add() {
    auto* p = new CZELEditTableCtrl;
    if (!p->CreateControlWindow(m_hForm, CRect(0, 0, 400, 300))) {
      p->ExternalRelease();
      return nullptr;
    }
    m_controls.push_back(p);
    return p;
  }

  // The grid as columns @FM records.
  void Dimension(int nCols, int nRecords) {
    // Dimension(3, 5) sends "3", a field mark and "5".
    m_p->SetDimension((std::to_wstring(nCols) + FM() + std::to_wstring(nRecords)).c_str());
  }

  // R records per band with R header rows (R of 2 or more), as the data
  // properties leave a band grid.
  void MakeBands(int R, int nCols, int nRecords) {
    Dimension(nCols, 0);
    // Done while there are no records, so the new rows meet no data. With R = 3 two rows go in at
    // row 1, making rows 0 to 2 the header rows; with R = 1 nothing is inserted.
    if (R >= 2) m_p->InsertRows(1, R - 1, 1, FALSE, TRUE, FALSE);
    // Written directly into the member, so the field count is recalculated by hand, once before
    // the records are added and once after.
    Access(m_p).RowsToRecords() = R;
    m_p->RecalcFieldCount();
    m_p->SetRecordCount(nRecords);
    m_p->RecalcFieldCount();
  }

  std::wstring Get(const wchar_t* lpszName, const std::wstring& index) {
    return Invoke(lpszName, DISPATCH_PROPERTYGET, {index}).Text();
  }
  zel::testing::DispResult Put(const wchar_t* lpszName, const std::wstring& index,
                               const std::wstring& value) {
    // The index comes before the value, and Invoke hands the arguments to the driver in that
    // order.
    return Invoke(lpszName, DISPATCH_PROPERTYPUT, {index, value});
  }
  // Properties without an index.
  std::wstring GetP(const wchar_t* lpszName) {
    return Invoke(lpszName, DISPATCH_PROPERTYGET, {}).Text();
  }
  zel::testing::DispResult PutP(const wchar_t* lpszName, const std::wstring& value) {
    return Invoke(lpszName, DISPATCH_PROPERTYPUT, {value});
  }
  zel::testing::DispResult Invoke(const wchar_t* lpszName, WORD flags,
                                  const std::vector<std::wstring>& args) {
    // FALSE means no reference is added for the caller, so there is no Release to match.
    IDispatch* pDisp = m_p->GetIDispatch(FALSE);
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR name = const_cast<LPOLESTR>(lpszName);
    // ASSERT cannot be used in a function that returns a value. With an unknown name the test is
    // marked as failed, but the call still goes ahead with the id it has.
    EXPECT_EQ(pDisp->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK) << lpszName;
    std::vector<VARIANT> v(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
      ::VariantInit(&v[i]);
      v[i].vt = VT_BSTR;
      // Copies up to the first zero character, so text after an embedded one is lost. An empty
      // argument becomes an empty BSTR, not a null one.
      v[i].bstrVal = ::SysAllocString(args[i].c_str());
    }
    zel::testing::DispResult r = zel::testing::DispatchDriver(pDisp).Invoke(id, flags, v);
    // The argument strings are freed here only after the call, when the result is already held in
    // r.
    for (VARIANT& x : v) ::VariantClear(&x);
    return r;
  }

  // Clears the flag so that IsModified afterwards tells whether the step under test set it.
  void SetModifiedFlagClear() { m_p->SetModifiedFlag(FALSE); }
  bool IsModified() { return m_p->IsModified() != FALSE; }

  HWND m_hForm = nullptr;
  // The first control, which is also in m_controls and is released through that list only.
  CZELEditTableCtrl* m_p = nullptr;
  std::vector<CZELEditTableCtrl*> m_controls;
  // Set to false by a test that leaves the counts out of step on purpose; TearDown then skips the
  // audit.
  bool m_bAudit = true;
};

}  // namespace edittable_test
