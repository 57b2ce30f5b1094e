// The EditTable control: an editable grid of records and fields over the
// host's delimited data, whose cells share appearances and cell types.
// The grid model, its walks and the attribute engine live here; drawing,
// layout, data, editing and input build on them.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "controls/edittable/Appearance.h"
#include "controls/edittable/Cell.h"
#include "controls/edittable/CellPopup.h"
#include "controls/edittable/CellPosition.h"
#include "controls/edittable/CellType.h"
#include "server/combo/ComboPopup.h"
#include "controls/edittable/EditMgr.h"
#include "controls/edittable/GridLines.h"
#include "controls/edittable/Header.h"
#include "controls/edittable/HeaderLocationList.h"
#include "controls/edittable/RevShell.h"
#include "controls/edittable/ZELEditTableIds.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "server/ZELControl.h"

// Walk filters (CZELEditTableCtrl::FindFirstCell and the other walks).
enum : DWORD {
  kWalkVisibleRegion = 0x1,
  kWalkShownOnly = 0x2,
  kWalkHiddenOnly = 0x4,
  kWalkExcludeHeaders = 0x8,
  kWalkHeadersOnly = 0x10,
  kWalkExcludeLocked = 0x20,
  kWalkExcludeSelectable = 0x40,
  kWalkExcludeReadOnly = 0x80,
  kWalkSkipMergeCovered = 0x100,
  kWalkNoMergeOrigins = 0x200,
  kWalkColumnMajor = 0x400,
  kWalkTestMergeOrigin = 0x800,
  kWalkContinue = 0x1000,
  kWalkEnabledOnly = 0x2000,
};

// Kinds ParseHeaderIndex answers.
enum : int {
  kHeaderIndexAllBoth = 0x1,
  kHeaderIndexRows = 0x2,
  kHeaderIndexColumns = 0x4,
  kHeaderIndexCorner = 0x8,
};

// ParseLineIndex options.
enum : int { kLineColumns = 0x1, kLineHeaders = 0x2 };

class CComboData;
class CComboPopup;
class CInitDataGrid;
class CZELBuffer;
class CZELReader;
struct CGridPaint;
struct CGridPaintCell;
struct CGridPaintColumn;
struct CGridPaintRow;

class CZELEditTableCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELEditTableCtrl)
 protected:
#include "controls/edittable/ZELEditTableMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  CZELEditTableCtrl();
  ~CZELEditTableCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_EDITTABLE; }
  void DoPropExchange(CPropExchange* pPX) override;
  // The control manages its tooltips itself.
  INT_PTR OnToolHitTest(CPoint, TOOLINFO*) const override { return -1; }

  // Every own event: inside the event depth, Cancel preset at depth 0,
  // dropped while BlockEvents is set.
  void FireEvent(DISPID dispid, const BYTE* pbParams, ...);

  // --- Dispatch members ---
  BSTR GetDimension();
  void SetDimension(LPCTSTR lpszValue);
  long GetCancel();
  void SetCancel(long nValue);
  long GetHANDLE();
  long GetDefaultCancelBehavior();
  void SetDefaultCancelBehavior(long nValue);
#define ZEL_EDITTABLE_INDEXED(Name)  \
  BSTR Get##Name(LPCTSTR lpszIndex); \
  void Set##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  ZEL_EDITTABLE_INDEXED(CellGridLines)
  ZEL_EDITTABLE_INDEXED(CellColors)
  ZEL_EDITTABLE_INDEXED(CellAlignment)
  ZEL_EDITTABLE_INDEXED(CellMultilined)
  ZEL_EDITTABLE_INDEXED(CellPadding)
  ZEL_EDITTABLE_INDEXED(CellFont)
  ZEL_EDITTABLE_INDEXED(CellProtected)
  ZEL_EDITTABLE_INDEXED(CellReadOnly)
  ZEL_EDITTABLE_INDEXED(CellEditMode)
  ZEL_EDITTABLE_INDEXED(CellCase)
  ZEL_EDITTABLE_INDEXED(CellProtection)
  ZEL_EDITTABLE_INDEXED(CellConv)
  ZEL_EDITTABLE_INDEXED(CellImageLayout)
  ZEL_EDITTABLE_INDEXED(CellPrompt)
  ZEL_EDITTABLE_INDEXED(CellSelColors)
  ZEL_EDITTABLE_INDEXED(CellSelPadding)
  ZEL_EDITTABLE_INDEXED(HeaderAlignment)
  ZEL_EDITTABLE_INDEXED(HeaderFont)
  ZEL_EDITTABLE_INDEXED(HeaderMultilined)
  ZEL_EDITTABLE_INDEXED(HeaderPadding)
  ZEL_EDITTABLE_INDEXED(HeaderColors)
  ZEL_EDITTABLE_INDEXED(HeaderColumn)
  ZEL_EDITTABLE_INDEXED(HeaderRow)
#undef ZEL_EDITTABLE_INDEXED

  // --- Host data, texts, images and merges ---
  BSTR GetLIST();
  void SetLIST(LPCTSTR lpszValue);
  BSTR GetARRAY();
  void SetARRAY(LPCTSTR lpszValue);
  BSTR GetINVALUE();
  void SetINVALUE(LPCTSTR lpszValue);
  BSTR GetTitleList();
  void SetTitleList(LPCTSTR lpszValue);
  long GetRowsToRecords();
  void SetRowsToRecords(long nValue);
  BSTR GetMultilineDelim();
  void SetMultilineDelim(LPCTSTR lpszValue);
  long GetTrimOutput();
  void SetTrimOutput(long nValue);
  long GetHeaderRowCountProp();
  void SetHeaderRowCount(long nValue);
#define ZEL_EDITTABLE_DATA_INDEXED(Name) \
  BSTR Get##Name(LPCTSTR lpszIndex);     \
  void Set##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  ZEL_EDITTABLE_DATA_INDEXED(DataColumn)
  ZEL_EDITTABLE_DATA_INDEXED(DataRow)
  ZEL_EDITTABLE_DATA_INDEXED(RecordData)
  ZEL_EDITTABLE_DATA_INDEXED(ColumnData)
  // CellText: the model's GetCellText and SetCellText keep their names.
  BSTR GetCellTextProp(LPCTSTR lpszIndex);
  void SetCellTextProp(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  ZEL_EDITTABLE_DATA_INDEXED(CellImage)
  ZEL_EDITTABLE_DATA_INDEXED(HeaderText)
  ZEL_EDITTABLE_DATA_INDEXED(HeaderImage)
  ZEL_EDITTABLE_DATA_INDEXED(HeaderArrow)
  ZEL_EDITTABLE_DATA_INDEXED(CellMerge)
  ZEL_EDITTABLE_DATA_INDEXED(HeaderMerge)
#undef ZEL_EDITTABLE_DATA_INDEXED

  // --- Cell types and combo cells ---
  // CellType: the model's GetCellType keeps its name.
  BSTR GetCellTypeProp(LPCTSTR lpszIndex);
  void SetCellTypeProp(LPCTSTR lpszIndex, LPCTSTR lpszValue);
#define ZEL_EDITTABLE_TYPE_INDEXED(Name) \
  BSTR Get##Name(LPCTSTR lpszIndex);     \
  void Set##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  ZEL_EDITTABLE_TYPE_INDEXED(HeaderType)
  ZEL_EDITTABLE_TYPE_INDEXED(CellCheck)
  ZEL_EDITTABLE_TYPE_INDEXED(CellCheckEnabled)
  ZEL_EDITTABLE_TYPE_INDEXED(CellButtonEnabled)
  ZEL_EDITTABLE_TYPE_INDEXED(CellComboData)
  ZEL_EDITTABLE_TYPE_INDEXED(CellComboSelPos)
  // Read only: the put raises CTL_E_SETNOTSUPPORTED.
  ZEL_EDITTABLE_TYPE_INDEXED(CellComboRowData)
#undef ZEL_EDITTABLE_TYPE_INDEXED
  // The text form of a cell type, as CellType reads it back.
  CString FormatCellType(const CCellType& type) const;
  // Digits with one optional leading '-', or the empty text (index numbers).
  static bool IsIndexNumber(const CString& text);

  // --- Grid model ---
  int GetRowCount() const { return static_cast<int>(m_rows.GetSize()); }
  int GetColCount() const;
  int GetHeaderRowCount() const { return m_headerRows.GetSize(); }
  int GetHeaderColCount() const { return m_headerCols.GetSize(); }
  int GetDataColumnCount() const;
  int GetDataRowCount() const;
  int GetRecordCount() const;
  int GetRowsPerRecord() const { return m_nRowsToRecords < 1 ? 1 : m_nRowsToRecords; }
  CCellRow* GetRow(int nRow) const;
  CCell* GetCell(int nCol, int nRow) const;
  CHeader* GetColumnHeader(int nCol) const;
  CHeader* GetRowHeader(int nRow) const;
  // The cell's shared objects, the process-wide defaults without one.
  CAppearance* GetAppearance(const CCell* pCell) const;
  CCellType* GetCellType(const CCell* pCell) const;
  CAppearance* GetCellAppearanceAt(int nCol, int nRow) const;
  CCellType* GetCellTypeAt(int nCol, int nRow) const;
  int GetColumnWidth(int nCol, BOOL bCurrent) const;
  int GetRowHeight(int nRow, BOOL bCurrent) const;

  // --- Index arguments ---
  void ParseCellIndex(const CString& strField, const CString& strRecord, CRecPosition& first,
                      CRecPosition& last);
  void ParseLineIndex(const CString& strText, int& nFirst, int& nLast, int nOptions) const;
  int ParseHeaderIndex(const CString& strFirst, const CString& strSecond, int bounds[4]) const;

  // --- Walks ---
  int FindFirstRow(DWORD dwFilter, int nStart) const;
  int FindLastRow(DWORD dwFilter) const;
  int FindFirstColumn(DWORD dwFilter, int nRow, int nStart) const;
  int FindLastColumn(DWORD dwFilter, int nRow, int nStart) const;
  CCellPosition FindFirstCell(DWORD dwFilter, int nCol, int nRow) const;
  CCell* NextCell(DWORD dwFilter, CCellPosition& pos) const;
  CCell* PrevCell(DWORD dwFilter, CCellPosition& pos) const;
  CCell* NextColumn(DWORD dwFilter, int nRow, int& nCol) const;
  CCellRow* NextRow(DWORD dwFilter, int& nRow) const;
  CCell* PrevShownColumn(int nRow, int& nCol) const;
  CCellRow* PrevShownRow(int& nRow) const;
  CCellPosition FindLastEditableCell(int nCol, int nRow) const;

  // --- Position mapping ---
  CCellPosition RecordToGrid(int nField, int nRecord) const;
  CRecPosition GridToRecord(int nCol, int nRow) const;
  int GetRecordFirstRow(int nRecord) const;
  int RowToRecord(int nRow) const;
  CCellPosition GridToHeaderPosition(int nCol, int nRow) const;

  // --- Merge spans ---
  CCellPosition GetMergeOrigin(int nCol, int nRow) const;
  CCell* GetMergeOriginCell(CCellRow* pRow, int nCol) const;
  void MergeCells(int nCol, int nRow, int nCols, int nRows);
  void UnmergeCells(int nCol, int nRow);

  // --- Predicates ---
  BOOL IsHeaderCell(int nCol, int nRow) const;
  BOOL IsHeaderRow(int nRow) const;
  BOOL IsHeaderColumn(int nCol) const;
  BOOL IsRowShown(int nRow) const;
  BOOL IsColumnShown(int nCol) const;
  BOOL IsCellShown(int nCol, int nRow) const { return IsRowShown(nRow) && IsColumnShown(nCol); }
  BOOL IsCellLocked(const CCell* pCell) const;
  BOOL IsCellEnabled(const CCell* pCell) const;
  BOOL IsCellBlank(const CCell* pCell) const;
  BOOL IsOptionOrComboCell(int nCol, int nRow) const;
  BOOL IsCurrentRow(int nRow) const;
  BOOL IsCurrentColumn(int nCol) const;
  BOOL IsSelectionShown() const;

  // --- Cell text ---
  CString GetCellText(CCell* pCell, BOOL bMultiline, BOOL bCheckValue, BOOL bConversion) const;
  void SetCellText(CCell* pCell, const CString& strText, BOOL bMultiline, BOOL bCheckValue,
                   BOOL bConversion);
  void GetRecordText(int nBand, CString& strText) const;
  BOOL IsRecordBlank(int nRecord) const;
  BOOL IsFirstEnterableField(int nCol, int nRow) const;

  // --- Attribute engine ---
  void SetCellAppearance(LPCTSTR lpszIndex, DWORD dwMask, LPCTSTR lpszValue, int nOptions);
  CString GetCellAppearance(LPCTSTR lpszIndex, DWORD dwMask, int nOptions);
  void SetHeaderAppearanceProp(LPCTSTR lpszIndex, DWORD dwMask, LPCTSTR lpszValue);
  CString GetHeaderAppearanceProp(LPCTSTR lpszIndex, DWORD dwMask);
  CList<CHeader*>& GetHeaderCells(LPCTSTR lpszIndex);
  POSITION FindAppearance(const CAppearance& appearance) const;
  POSITION FindCellType(const CCellType& type) const;
  void AssignAppearance(CCell* pCell, POSITION pos);

  // --- Structure ---
  int InsertRows(int nRow, int nCount, int nRowsPerRecord, BOOL bMergeRepair, BOOL bHeaderRows,
                 BOOL bAdjustCurrent);
  void DeleteRows(int nRow, int nCount, BOOL bMergeRepair, BOOL bAdjustCurrent);
  void SetColumnCount(int nCount);
  void SetRecordCount(int nCount);
  void RecalcFieldCount();
  void ReleaseCell(CCell* pCell);
  void AssignCellType(CCell* pCell, POSITION pos);
  void DeleteCellType(CCellType* pType);
  void RegisterFlashing(CCellType* pType);
  void UnregisterFlashing(CCellType* pType);
  // Moves the cell to the combo data at pos (none releases it); with
  // bRefresh an open drop-down list switches to the new data.
  void AssignComboData(CCell* pCell, POSITION pos, BOOL bRefresh);
  // Clears the lists that show the data, then deletes it.
  void ReleaseComboData(CComboData* pData);

  // --- Init data (ZELEditTableInitData.cpp) ---
  // The address of a new block of the whole state, kept until the next
  // GetInitData, SetInitData or the destructor.
  long GetInitData();
  long GetInitDataSize();
  // A block that fails its checks (or of another control) changes nothing.
  void SetInitData(long pData, long nSize);
  bool WriteInitData(CZELBuffer& w);
  bool ReadInitData(CZELReader& r);
  void TakeInitGrid(CInitDataGrid& grid);
  void FreeInitData();
  // The twelve look texts of the block in order: a fill or a colour each.
  void GetLookTexts(CColorFill* fills[12], CColorString* colours[12]);

  // --- Layout and hit testing (ZELEditTableLayout.cpp) ---
  BSTR GetAutoNumbers();
  void SetAutoNumbers(LPCTSTR lpszValue);
  long GetMinCellSize();
  void SetMinCellSize(long nValue);
  BSTR GetCellRect(LPCTSTR lpszCell);
  // Lays the visible lines out in the rectangle (the client area without
  // one); skipped while Redraw is off unless forced.
  void RecalcLayout(const CRect* pRect = nullptr, BOOL bForce = FALSE);
  // The first line whose grid index is at or after the index, -1 none.
  int ColumnToLineIndex(int nCol) const;
  int RowToLineIndex(int nRow) const;
  // The rectangle of the cell's merge block; all -1 for no cell.
  CRect GetCellRectangle(int nCol, int nRow) const;
  // The cell under the point (the origin for a covered cell) and the lines
  // of the block's far edges; -1 where no line lies.
  CCellPosition HitTest(CPoint point, int* pLastColLine = nullptr,
                        int* pLastRowLine = nullptr) const;
  // Kind 0 None, 1 Integer, 2 Letter, 3 Roman.
  static CString GetAutoNumberText(int nKind, int nStart, int nIndex);
  // The effective size of a line as the layout uses it.
  int GetEffectiveColumnWidth(int nCol) const {
    return GetColumnWidth(nCol, IsCurrentColumn(nCol));
  }
  int GetEffectiveRowHeight(int nRow) const { return GetRowHeight(nRow, IsCurrentRow(nRow)); }
  BOOL IsFillColumn(int nCol) const;
  BOOL IsFillRow(int nRow) const;

  // --- Scrolling (ZELEditTableScroll.cpp) ---
  BSTR GetSelPos();
  void SetSelPos(LPCTSTR lpszValue);
  BSTR GetFreezePos();
  void SetFreezePos(LPCTSTR lpszValue);
  BSTR GetScrollPosText();
  void SetScrollPosText(LPCTSTR lpszValue);
  BSTR GetScrollStep();
  void SetScrollStep(LPCTSTR lpszValue);
  BSTR GetScrollBarsVisible();
  void SetScrollBarsVisible(LPCTSTR lpszValue);
  long GetRedrawFlag();
  void SetRedrawFlag(long nValue);
  long GetResetSelPos();
  void SetResetSelPos(long nValue);
  void RecalcScrollBars(int cx, int cy);
  void UpdateScrollRanges();
  void UpdateScrollPages(int cx, int cy);
  void UpdateScrollPositions();
  void UpdateScrollBars(BOOL bBars, BOOL bRanges, BOOL bPages);
  // Bars, ranges, pages, then the layout: the ending of every change of
  // sizes, counts or visibility.
  void RecalcScrollMetrics(BOOL bForceLayout = FALSE);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void EnsureCellVisible(int nCol, int nRow);
  BOOL IsCellInView(int nCol, int nRow) const;

  // --- Current cell (ZELEditTableCurrentCell.cpp) ---
  void SetCurrentCell(CCellPosition target, BOOL bKeepVisible, BOOL bScrollEvents, BOOL bPosEvents,
                      BOOL bRepaint, LPCTSTR lpszButton, int nRepeat);
  // "%d;%d" of the record position, empty for none.
  CString FormatCellReference(const CCellPosition& pos) const;

  // --- Cell editing (ZELEditTableCtrlEdit.cpp) ---
  // Opens the edit window over the cell; lpszInitial, when given, is the
  // typed text that started the edit.
  void BeginCellEdit(CCellPosition pos, LPCTSTR lpszReason, LPCTSTR lpszInitial, BOOL bKeepOpen,
                     BOOL bNoEvents);
  // Takes the open edit's text into the cell; false when it was refused.
  BOOL CommitCellEdit(CCellPosition pos);
  void HideEditWindow();
  // Closes the drop-down of the cell being edited, if any.
  void CloseComboPopup();
  // The combo data a Combo cell's list shows for it (the list's own without
  // data of the cell's).
  CComboData* GetCellComboRows(const CCell* pCell) const;
  // The drop-down list of a Combo type, null for other kinds.
  static CComboPopup* GetTypeComboPopup(const CCellType* pType);
  // The value-column text of a Combo cell's chosen row; false for any other
  // cell and for none chosen.
  BOOL GetComboValue(CCell* pCell, CString& strValue);
  // The validation step of an update: a text failing the cell's pattern is
  // shown in the box (its caption and type, Cancel then 1 or 2) or told by
  // OnInvalidData with strData.
  void ValidateUpdate(const CString& strCell, const CString& strText, const CString& strData,
                      const CString& strPattern, const CString& strMessage, DWORD dwFlags,
                      LPCWSTR lpszCaption, UINT nType);
  BOOL QueryReady() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void EditCell(LPCTSTR lpszCell);
  BSTR UpdateCellEdit();
  void AbortCellEdit();
  BSTR GetEditText();
  void SetEditText(LPCTSTR lpszValue);
  BSTR GetEditSelection();
  void SetEditSelection(LPCTSTR lpszValue);
  long GetFocusProp();
  void SetFocusProp(long nValue);
  long GetComboDropDown();
  void SetComboDropDown(long nValue);
  // --- Clipboard, cut, paste and undo (ZELEditTableClipboard.cpp) ---
  void Copy(LPCTSTR lpszCell);
  void Cut(LPCTSTR lpszCell);
  void Paste(LPCTSTR lpszCell);
  void Undo();
  void CopyCell(int nCol, int nRow);
  void CutCell(CCellPosition pos);
  void PasteCell(CCellPosition pos);
  void UndoLastChange();
  // The cell a clipboard method's argument names (empty: the current cell);
  // false when it names no shown data cell.
  BOOL GetClipboardCell(LPCTSTR lpszCell, CCellPosition& pos) const;
  // Leaves nothing to undo.
  void ForgetUndo() { m_undoPos = CCellPosition(-1, -1); }
  // Every message box of the control: the text, caption and MB_ type; the
  // box's answer. Tests put a reporter in its place.
  int ShowMessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType);

  // --- Mouse input (ZELEditTableMouse.cpp, ZELEditTableClicks.cpp) ---
  long GetDblClickToEdit();
  void SetDblClickToEdit(long nValue);
  long GetSuppressMouseMoveEvent();
  void SetSuppressMouseMoveEvent(long nValue);
  long GetEditContextMenu();
  void SetEditContextMenu(long nValue);
  // The hover hit test: the cell under the client point, the border and
  // band zones and the hot parts.
  void UpdateHover(CPoint point);
  // The area of a Hyperlink cell whose click follows the link; empty
  // without a text.
  CRect GetHyperlinkRect(int nCol, int nRow);
  // Ends any press with the mouse captured, without its event, and frees a
  // confined cursor (capture loss, destruction).
  void CancelMousePress();
  void OnMouseExit() override;

  // --- Tips and balloons (ZELEditTableTips.cpp) ---
  long GetShowToolTips();
  void SetShowToolTips(long nValue);
  long GetToolTipDelay();
  void SetToolTipDelay(long nValue);
  BSTR GetHeaderToolTip(LPCTSTR lpszIndex);
  void SetHeaderToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  void ShowBalloonTooltip(LPCTSTR lpszCell, LPCTSTR lpszConfig);
  void HideBalloonTooltip();
  void GetCallOutAnchor(POINT& pt) override;
  void OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) override;
  // Shows or hides the cell-text popup for the cell under the mouse.
  void HandleCellPopup(CPoint point);
  // Restarts timer 1 with the start time now.
  void RestartTipTimer();
  void StopTipTimer();
  // A check box toggled by the user: checked becomes unchecked, any other
  // state (the mixed state too) checked.
  static DWORD ToggledCheckValue(DWORD dwOld) { return dwOld == 1 ? 0 : 1; }
  // --- Keyboard (ZELEditTableKeys.cpp) ---
  long GetNavKeyEnabled(LPCTSTR lpszKey);
  void SetNavKeyEnabled(LPCTSTR lpszKey, long nValue);
  BSTR GetFunctionKey(LPCTSTR lpszKey);
  void SetFunctionKey(LPCTSTR lpszKey, LPCTSTR lpszValue);
  long GetQuickTabOut();
  void SetQuickTabOut(long nValue);
  long GetPassEnterKey();
  void SetPassEnterKey(long nValue);
  long GetSingleEscape();
  void SetSingleEscape(long nValue);
  // AppendNewRecords flags.
  enum : int { kAppendNoEvents = 1, kAppendNoLayout = 2, kAppendNoMove = 4, kAppendEvenBlank = 8 };
  // NewRowCount rows appended as one record copied from the last one;
  // nonzero when they were (ZELEditTableNewRecords.cpp).
  int AppendNewRecords(int nFlags, LPCTSTR lpszButton);
  // --- Record and column methods (ZELEditTableRecordMethods.cpp) ---
  long InsertRecords(long iRecord, long nCount);
  void DeleteRecords(long iRecord, long nCount);
  long InsertColumns(long iCol, long nCount);
  void DeleteColumns(long iCol, long nCount);
  long INSERT(long iRecord, LPCTSTR lpszData);
  void CopyAppearance(LPCTSTR lpszField, LPCTSTR lpszRecord, LPCTSTR lpszCellCopy);
  void CopyType(LPCTSTR lpszField, LPCTSTR lpszRecord, LPCTSTR lpszCellCopy);
  long AddNewRecords(long nCount, long bFill);
  void Clear(long nAutoFill);
  void RefreshGrid();
  long SaveScreenShot(LPCTSTR lpszFileName);
  long GetNewRowCount();
  void SetNewRowCount(long nValue);
  long GetAllowDeletions();
  void SetAllowDeletions(long nValue);
  long GetAllowInserts();
  void SetAllowInserts(long nValue);
  BSTR GetBlankRowManagement();
  void SetBlankRowManagement(LPCTSTR lpszValue);
  long GetModified();
  void SetModified(long nValue);
  // The layout pass, the scroll metrics for the client size, the redraw.
  void LayoutAndRedraw();
  // The first grid row of the record, or -1 when it names none.
  int RecordTargetRow(long iRecord) const;
  void CopyCellObject(LPCTSTR lpszField, LPCTSTR lpszRecord, LPCTSTR lpszCellCopy, bool bType);
  // The height of one appended record: the last NewRowCount rows.
  int NewRecordHeight() const;
  // The record after the last row holding data (1 when none does).
  int FirstRecordAfterData() const;
  void AddBlankRecordOnFocus();
  void RemoveBlankRecordsOnLeave();
  // The keyboard hook's keys: Escape and Delete reach the grid before the
  // container treats them as dialog keys.
  BOOL OnHookKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat,
                     LPARAM lParam) override;
  // --- Events and focus (ZELEditTableEvents.cpp, ZELEditTableFocus.cpp) ---
  void FireEventMethod(LPCTSTR lpszEvent, LPCTSTR lpszParams);
  void ClickOption(LPCTSTR lpszCell);
  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;
  // Keeps an open drop-down list with its cell, or closes it.
  void OnRefreshNotice() override;

  // --- Selection look (ZELEditTableSelectionStyle.cpp) ---
  BSTR GetSelectionStyle();
  void SetSelectionStyle(LPCTSTR lpszValue);
  static void ParseFontText(CFont& font, const CString& strText);
  static CString FormatFontText(CFont& font);

  // --- Look (ZELEditTableLook.cpp) ---
  BSTR GetBorderTypeText();
  void SetBorderTypeText(LPCTSTR lpszValue);
  BSTR GetWorkspaceBkColor();
  void SetWorkspaceBkColor(LPCTSTR lpszValue);
  BSTR GetAutoColors();
  void SetAutoColors(LPCTSTR lpszValue);
  BSTR GetImageList();
  void SetImageList(LPCTSTR lpszValue);
  long GetShowBorderGrid();
  void SetShowBorderGrid(long nValue);
  long GetAllowXPTheme();
  void SetAllowXPTheme(long nValue);
  BSTR GetTextRenderStyle();
  void SetTextRenderStyle(LPCTSTR lpszValue);

  // --- Drawing (ZELEditTableDraw.cpp, CellPainter.cpp) ---
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void InvalidateIfCreated();
  void InvalidateCell(int nCol, int nRow, BOOL bWhole);
  void InvalidateColumn(int nCol, BOOL bToEnd);
  void InvalidateRow(int nRow, BOOL bToEnd);
  void InvalidateCellRange(int nCol1, int nRow1, int nCol2, int nRow2, BOOL bWhole);
  static void DrawTrackingLine(CDC* pDC, int x1, int y1, int x2, int y2);
  void DrawHeaderBackground(CDC* pDC, CRect rect, DWORD dwFlags, CAppearance* pAppearance);
  static void DrawSortArrow(CDC* pDC, bool bDown, bool bRightAligned, CRect rect);
  void DrawHeaderCell(CDC* pDC, CCell* pCell, DWORD dwFlags, LPCTSTR lpszAutoNumber,
                      COLORREF clrText, CRect rect);
  void DrawDataCell(CDC* pDC, CCell* pCell, DWORD dwFlags, CColorFill* pFill, COLORREF clrText,
                    COLORREF clrRowLine, COLORREF clrColLine, CFont* pFont, CRect rect);
  CRect DrawCellContent(CDC* pDC, CCell* pCell, DWORD dwFlags, CAppearance* pAppearance,
                        CCellType* pType, LPCTSTR lpszText, CRect rect);
  void DrawCellText(CDC* pDC, CString strText, CRect rect, UINT nFormat);
  CString MeasureCellText(CDC* pDC, CString strText, CRect& rect, UINT nFormat);
  // Moves every flashing type on by the milliseconds (timer 2 gives 30).
  void StepFlashing(int nMilliseconds);
  static COLORREF GetFlashingColor(const CFlashingSettings& settings, COLORREF clrText);

  // The process-wide defaults and drop-down arrow.
  static CAppearance& GetDefaultAppearance();
  static CCellType& GetDefaultCellType();
  static CZELImage* GetDropDownArrow() { return s_pArrowImage; }
  static int GetWindowCount() { return s_nWindowCount; }

 protected:
  // State, in declaration order; tests reach it through
  // CZELEditTableCtrlTestAccess.
  friend struct CZELEditTableCtrlTestAccess;
  BYTE m_bVScrollNeeded = 0;
  BYTE m_bHScrollNeeded = 0;
  BYTE m_bVScrollShown = 0;
  BYTE m_bHScrollShown = 0;
  BYTE m_bVScrollActive = 1;
  BYTE m_bHScrollActive = 1;
  BYTE m_bRedraw = 1;
  BYTE m_bKeepSelection = 0;
  BYTE m_bPosChanging = 0;
  int m_nFieldCount = 0;
  int m_eventDepth = 0;
  BYTE m_hScrollStep = 1;
  BYTE m_vScrollStep = 1;
  BYTE m_nMinCellSize = 1;
  CCellPosition m_freezePos{0, 0};
  CCellPosition m_hoverPos{-1, -1};
  CCellPosition m_scrollPos{1, 1};
  CCellPosition m_selPos{-1, -1};
  CCellPosition m_anchorPos{-1, -1};
  CCellPosition m_comboPos{-1, -1};
  CHeaderLocationList m_headerRows;
  CHeaderLocationList m_headerCols;
  CHeader* m_pDefaultHeader = nullptr;
  CToolTipCtrl m_headerTip;
  BYTE m_colHeaderRowFlags = 3;
  BYTE m_rowHeaderColFlags = 3;
  CArray<CCellRow*, CCellRow*> m_rows;
  CList<CCellRow*> m_freeRows{10};
  CList<CAppearance*> m_appearances{10};
  CList<CCellType*> m_cellTypes{10};
  CList<CCellType*> m_flashingTypes{10};
  // Every combo data object in use, in order of creation; each one's count
  // is the number of cells that hold it.
  CList<CComboData*> m_comboData{10};
  // The drop-down list attached by the last edit of a Combo cell.
  CComboPopup* m_pComboPopup = nullptr;
  CGridLines m_vertGridLines;
  CGridLines m_horzGridLines;
  int m_nMultilineDelim = 4;
  int m_nRowsToRecords = 0;
  long m_nCancel = 0;
  long m_nDefaultCancelBehavior = 0;
  CZELImage m_imageList;
  BYTE m_bArrowCounted = 0;

  // Settings whose behaviour the layout, drawing, input and editing bring;
  // here at their values after construction.
  BYTE m_bShowToolTips = 1;
  // ShowToolTips' second byte: the tips show only while the control has the focus.
  BYTE m_bShowCellTextPopups = 1;
  BYTE m_bMouseMoveEvents = 0;
  BYTE m_bValidationMessage = 0;
  int m_nPageRows = 0;
  int m_nPageCols = 0;
  DWORD m_navKeys = 0xFFFFF;
  int m_keyRepeatCount = 0;
  int m_keyMoveCount = 0;
  CCellPosition m_savedPos{-1, -1};
  BYTE* m_pInitData = nullptr;
  long m_nInitDataSize = 0;
  // A block taken before the window existed, read again once it does: only
  // then can its Combo types make their lists (a list needs its owner
  // window), and the window starts from it instead of a fresh grid.
  std::vector<BYTE> m_blockBeforeWindow;
  CCellPosition m_balloonPos{-1, -1};
  CString m_undoText;
  CString m_strFireEventParams;
  // Sizing a column and a row, selecting a column and a row, hand, arrow.
  HCURSOR m_hCursors[6] = {};
  CMap<CCell*, CCell*, CRect, CRect&> m_hotRects{10};
  int m_autoColorsMode = 0;
  int m_autoColorsInterval = 1;
  int m_pressState = 0;
  int m_undoKind = 0;
  int m_rowNumberKind = 0;
  int m_rowNumberStart = 0;
  int m_colNumberKind = 0;
  int m_colNumberStart = 0;
  BYTE m_bAllowDeletions = 1;
  BYTE m_bAllowInserts = 1;
  BYTE m_bResetSelPos = 1;
  BYTE m_bTrimOutput = 1;
  BYTE m_bHideBorderGrid = 1;
  BYTE m_bQuickTabOut = 1;
  BYTE m_bDblClickToEdit = 1;
  BYTE m_bSingleEscape = 0;
  BYTE m_bPassEnterKey = 0;
  BYTE m_bAllowXPTheme = 0;
  BYTE m_bRemoveBlankRows = 0;
  BYTE m_bAddBlankRow = 0;
  CColorString m_curCellText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_curCellFill{L"Select"};
  CFont m_curCellFont;
  CColorString m_selRowText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_selRowFill{L"Select"};
  CFont m_selRowFont;
  CColorString m_selColText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_selColFill{L"Select"};
  CFont m_selColFont;
  DWORD m_selFontFlags = 0;
  CColorString m_frameColor{RGB(0, 0, 0), FALSE};
  int m_frameWidth = 2;
  int m_selectionMode = 3;
  BYTE m_bFrameOverButton = 0;
  BYTE m_bInScrollUpdate = 0;
  BYTE m_bEditFieldText = 0;
  BYTE m_bTextEllipses = 1;
  long m_nToolTipDelay = 0;
  long m_nNewRowCount = 1;
  int m_vScrollBarMode = 0;
  int m_hScrollBarMode = 0;
  int m_functionKeys[12] = {0, 2, 0, 1};
  CColorFill m_autoFill1{L"Window"};
  CColorFill m_autoFill2{L"Window"};
  CColorString m_autoText1{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_autoText2{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorFill m_workspaceFill{L"3DFace"};

  // Layout, scrolling, drawing: hot and pressed parts the input sets and the
  // painters read.
  BYTE m_bLinkHot = 0;
  BYTE m_bCheckHot = 0;
  BYTE m_bButtonPressed = 0;
  BYTE m_bButtonHot = 0;
  BYTE m_bDropDownHot = 0;
  BYTE m_bDropDownPressed = 0;
  CCellPosition m_hotLinkPos{-1, -1};
  CCellPosition m_hotCheckPos{-1, -1};
  CCellPosition m_pressedButtonPos{-1, -1};
  // The target of the move whose position events are being fired.
  CCellPosition* m_pMoveTarget = nullptr;
  // The host's shell library: validation and conversions of cell values.
  mutable CRevShell m_revShell;
  // In-place editing: the edit windows, the cell-text popup, the open
  // drop-down list and its cell, the refused edit attempts, the combo data
  // of the cells and the undo slot's cell.
  CEditMgr m_editMgr;
  CCellPopup m_cellPopup;
  CCellPosition m_editAttemptPos{-1, -1};
  int m_editAttemptCount = 0;
  CCellPosition m_undoPos{-1, -1};
  static int (*s_pfnMessageBox)(HWND hOwner, LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType);
  afx_msg LRESULT OnComboSelect(WPARAM wParam, LPARAM lParam);
  // The edit's rectangle over the cell and the cell's size.
  CRect GetEditRect(int nCol, int nRow, int& nCellWidth, int& nCellHeight) const;
  // Moves an open edit window (and its drop-down) back onto the current
  // cell, keeping its text.
  void PlaceEditWindow();
  // An open edit of the cell takes its appearance's font.
  void FollowEditFont(int nCol, int nRow);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);

  // Redraw when Redraw is on, and the modified mark.
  void Changed(bool bInvalidate = true);
  // The timer of flashing cells.
  static constexpr UINT_PTR kFlashTimer = 2;

 private:
  // Steps of window creation that build the grid: the corner header, its
  // appearance and type, the first row, then one column and one record.
  void CreateGrid(HDC hMeasureDC);
  void DestroyGrid();
  // A copy of a shared object; raises the framework's memory exception when
  // a test asks allocations to fail.
  CAppearance* NewAppearance(const CAppearance& source);
  // The shared node of an appearance equal to pNew (which is then deleted),
  // or pNew appended.
  POSITION ShareAppearance(CAppearance* pNew);
  void AddReferences(CCell* pCell);
  // Calls fn for each cell of a cell index, in walk order.
  void WalkCellRange(LPCTSTR lpszIndex, const std::function<bool(int, int, CCell*)>& fn);
  CString GetLineColorText(int nCol, int nRow, bool bTop);
  void SetLineColor(int nCol, int nRow, bool bTop, const CString& strColor);
  void SetCellAppearanceBits(CCell* pCell, int nCol, int nRow, DWORD dwMask, int nGroup,
                             const CStringArgs& items);
  void CheckProtectedCurrentCell();
  CString GetHeaderLine(LPCTSTR lpszIndex, bool bColumns);
  void SetHeaderLine(LPCTSTR lpszIndex, LPCTSTR lpszValue, bool bColumns);
  // Shows the insufficient-memory box for an operation.
  void ReportMemory(LPCWSTR lpszOperation);
  // A copy of a cell type (count 0) under the same test hook as appearances.
  CCellType* NewCellType(const CCellType& source);
  // Fills the copy from the CellType fields; false when the kind is not
  // recognised. A Combo kind's new rows come back in pNewData (listed).
  bool ParseCellType(CCellType& type, const CStringArgs& fields, POSITION& posNewData);
  // The copy's new node: an equal listed type (the copy and its payload are
  // then deleted) or the copy appended. Rows made for a shared Combo copy
  // give way to the equal rows the shared list shows (*pPosData then names
  // those).
  POSITION ShareCellType(CCellType* pNew, POSITION* pPosData = nullptr);
  CString FormatHeaderType(const CCellType& type) const;
  // Replaces the bits of the flags word of the cells of the index whose kind
  // is nKind (every kind for -1).
  void SetCellFlagBits(LPCTSTR lpszIndex, int nKind, DWORD dwMask, DWORD dwBits);
  CString GetCellFlagBits(LPCTSTR lpszIndex, DWORD dwMask, int nShift);
  bool RowPasses(DWORD dwFilter, int nRow) const;
  bool ColumnPasses(DWORD dwFilter, int nCol) const;
  bool CellPasses(DWORD dwFilter, int nCol, int nRow) const;
  int StepForward(DWORD dwFilter, int nIndex, bool bColumns) const;
  int StepBackward(DWORD dwFilter, int nIndex, bool bColumns) const;
  CCellRow* TakeRowArray();
  // Releases and deletes a row array's cells and keeps the array for reuse.
  void DiscardRowArray(CCellRow* pRow);
  // The most cells a grid may hold: more would not fit the process; a count
  // asking for more fails at once instead of exhausting memory slowly.
  static constexpr long long kMaxCells = 1LL << 24;
  // Calls fn with each data cell of a record band (not covered), in column
  // order row by row, while fn answers true; false when one answered false.
  bool ForBandCells(int nFirstRow, const std::function<bool(CCell*)>& fn) const;
  // Dissolves the blocks that cover the row from above, keeping their
  // origins and spans to make them again.
  void TakeBlocksCovering(int nRow, std::vector<CCellPosition>& origins,
                          std::vector<CCellPosition>& spans);

  // Layout, scrolling and drawing helpers.
  void LayoutLines(const CRect& rc, bool bColumns);
  void ScrollCommand(bool bVert, UINT nCode);
  // The row nSteps shown rows after nRow (the last one reached at the grid's
  // end), stopping once a row at or after nStopAt is reached.
  int StepShownRows(int nRow, int nSteps, bool bExcludeHeaders, int nStopAt) const;
  void KeepCurrentCellVisible(BOOL bScrollEvents, LPCTSTR lpszButton, bool& bScrolled);
  void SetLineSize(int nIndex, bool bColumn, int nSize);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnDrawCellContentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDrawHeaderBackgroundMessage(WPARAM wParam, LPARAM lParam);

  // The steps of DrawControl in paint order, over the state of one paint
  // (GridPaint.h): the cell area; the column bands and the selected column;
  // the selected row; the rows, each with its band and its cells; the focus
  // frame (ZELEditTableDraw.cpp, ZELEditTableDrawBands.cpp,
  // ZELEditTableDrawCells.cpp).
  void PaintCellArea(CGridPaint& paint);
  void PaintColumnBands(CGridPaint& paint);
  void PaintColumnBand(CGridPaint& paint, int nCol, int x, int w, int nBand, bool bCurrent,
                       const CRect& rcClip);
  void PaintSelectedRow(CGridPaint& paint);
  void PaintRows(CGridPaint& paint);
  void PaintRowBand(CGridPaint& paint, const CGridPaintRow& row);
  void PaintRowCells(CGridPaint& paint, const CGridPaintRow& row);
  void PaintCell(CGridPaint& paint, const CGridPaintRow& row, const CGridPaintColumn& col,
                 CCell* pCell);
  void PaintFocusFrame(CGridPaint& paint);
  // The cell's rectangle and flags at its place, its block's origin for a
  // covered place; false when the block was placed already.
  bool PlaceCell(CGridPaint& paint, const CGridPaintRow& row, const CGridPaintColumn& col,
                 CGridPaintCell& cell);
  bool PlaceAtOrigin(CGridPaint& paint, const CGridPaintRow& row, const CGridPaintColumn& col,
                     CGridPaintCell& cell);
  void AddCellStateFlags(const CGridPaint& paint, CGridPaintCell& cell) const;
  CColorFill* ChooseCellFill(const CGridPaint& paint, const CGridPaintCell& cell, CAppearance* pApp,
                             bool bCrossing);
  COLORREF ChooseCellText(const CGridPaint& paint, const CGridPaintCell& cell,
                          const CAppearance* pApp, bool bCrossing, int nColBand) const;
  CFont* ChooseCellFont(const CGridPaint& paint, const CGridPaintCell& cell);
  void DrawPlacedHeader(CGridPaint& paint, const CGridPaintRow& row, const CGridPaintColumn& col,
                        const CGridPaintCell& cell);
  void DrawPlacedData(CGridPaint& paint, const CGridPaintRow& row, const CGridPaintColumn& col,
                      const CGridPaintCell& cell, CColorFill* pFill);
  // A row's default text colour and font, nBand its band counter.
  COLORREF GetRowPaintText(const CGridPaint& paint, int nRow, int nBand) const;
  CFont* GetRowPaintFont(const CGridPaint& paint, int nRow);
  // The band counter of the next line after one of nBand.
  int NextBandCounter(int nBand, int nIndex, bool bColumns) const;
  // The lines from nFirst through nLast that take an auto number.
  int CountNumberedLines(int nFirst, int nLast, bool bColumns) const;
  // The size of a cell with the lines its block spans.
  void GetPaintExtent(int nCol, int nRow, const CCell* pCell, int& w, int& h) const;
  DWORD GetSpanFlags(const CGridPaint& paint, int nCol, int nRow, const CCell* pCell) const;
  // One edge pair of the current cell's frame when the cell lies just
  // before the scrolled part; false when its line is not laid out.
  bool GetFrameSpan(const CGridPaint& paint, bool bCols, LONG& a, LONG& b) const;

  static CList<CHeader*> s_headerScratch;
  static int s_nWindowCount;
  static CZELImage* s_pArrowImage;
  // Test hooks: allocations left before a copy fails (-1 never), and the
  // report of a failure instead of the message box.
  static int s_nAllocationsBeforeFailure;
  static void (*s_pfnReportMemory)(LPCWSTR lpszText);

  // --- Host data ---
  // The data walk's filter: with records of several rows, covered cells
  // yield nothing.
  DWORD DataWalkFilter() const;
  // A Push Button or Hyperlink cell that is not enabled has no value.
  BOOL IsDisabledActionCell(const CCell* pCell) const;
  // The grid rows the list getters report: below the last data row, less
  // the trailing blank records while TrimOutput is on.
  int GetReportedRowCount() const;
  BSTR GetFieldMajor(BOOL bConversion) const;
  BSTR GatherFieldMajor(const CRecPosition& start, int nCount) const;
  void SetFieldMajor(LPCTSTR lpszValue, BOOL bConversion);
  CString GetDataLine(LPCTSTR lpszIndex, bool bColumns) const;
  void SetDataLine(LPCTSTR lpszIndex, LPCTSTR lpszValue, bool bColumns);
  // The last steps of a change that moves lines: the layout pass and the
  // scroll metrics for the client size, the repaint and the modified mark.
  void EndLayoutChange();
  // The header rows brought to nRows (more removed, fewer inserted).
  void SetHeaderBand(int nRows);
  void ResetBandMerges(int nStep, bool bMerge);

  // --- Mouse input and tips: state and handlers ---
  // Hot zones of the last hover hit test; the line of the hovered border.
  BYTE m_bColBorderHot = 0;
  BYTE m_bRowBorderHot = 0;
  BYTE m_bColBandHot = 0;
  BYTE m_bRowBandHot = 0;
  int m_nHoverColLine = -1;
  int m_nHoverRowLine = -1;
  CCellPosition m_colBorderPos{-1, -1};
  CCellPosition m_rowBorderPos{-1, -1};
  // The focus comes from a click outside the cells: no edit starts with it.
  BYTE m_bFocusByWorkspaceClick = 0;
  // Sizing: the block whose far edge is dragged, the drag origin, the
  // client rectangle then, and the tracking line's position.
  CCellPosition m_sizePos{-1, -1};
  CPoint m_ptDragStart{0, 0};
  CRect m_rcDragClient{0, 0, 0, 0};
  int m_nTrackPos = -1;
  BYTE m_bCursorClipped = 0;
  // Tips: the start of the rest, the dismissed cell, the last tool number
  // and the last mouse position.
  DWORD m_dwTipStart = 0;
  CCellPosition m_dismissedPos{-1, -1};
  int m_nLastToolNumber = 0;
  CPoint m_ptLastMouse{0, 0};
  static constexpr UINT_PTR kTipTimer = 1;
  // The option button: the rightmost pixels of an Option or Combo cell.
  static constexpr int kOptionButtonWidth = 16;

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg LRESULT OnEditRightButton(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCellPopupHidden(WPARAM wParam, LPARAM lParam);
  // Timers 1 and 1001; false for the others.
  bool OnTipTimer(UINT_PTR nIDEvent);
  // Right and middle buttons alike, by their Button text.
  void OtherButtonDown(LPCWSTR lpszButton, CPoint point);
  void OtherButtonUp(LPCWSTR lpszButton, UINT nFlags, CPoint point);
  void ButtonDoubleClick(LPCWSTR lpszButton, UINT nFlags, CPoint point);
  // Presses of the option button of the current cell (left and other
  // buttons): false when nothing was pressed.
  bool PressOptionButton(bool bLeft);
  void StartSizing(bool bColumn, CPoint point);
  void EndSizing(CPoint point);
  void MoveTrackingLine(int nPos);
  // The record or header position text of a cell, as the mouse events name it.
  CString FormatEventCell(const CCellPosition& pos) const;
  // OnClick or OnHeaderClick (OnDblClick, OnHeaderDblClick with bDouble).
  void FireClick(const CCellPosition& pos, CPoint point, LPCWSTR lpszButton, UINT nFlags,
                 bool bDouble);
  // The hot parts of the hovered cell recomputed, changed cells redrawn.
  void UpdateHotParts(CPoint point);
  bool IsOnScrollBar(CPoint point) const;
  // OnHyperClick or OnHeaderHyperClick when released over the pressed link.
  void FireHyperClick(CPoint point, LPCWSTR lpszButton, UINT nFlags);
  // Over the current cell's option button (its rightmost pixels).
  bool IsOnOptionButton(CPoint point) const;
  // Keyboard, events and focus.
  BYTE m_bFocusTransition = 0;
  BYTE m_bFocusFromEdit = 0;
  static CString s_strPrevFocusClass;
  static CString s_strFocusClass;
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg LRESULT OnFireEventMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTakeFocusMessage(WPARAM wParam, LPARAM lParam);
  // The key-down branches; true when one took the key.
  bool NavigateKey(UINT nChar, bool bShift, bool bCtrl);
  bool RecordKey(UINT nChar, bool bShift, bool bCtrl);
  bool PressKey(UINT nChar, bool bShift, bool bCtrl);
  // Right, Tab and Enter; Down with no cell below.
  void ForwardKey(UINT nChar, bool bShift, LPCTSTR lpszButton);
  void DownAtEnd();
  void DeleteRecordKey(bool bShift);
  // Ends a key press of an option, check box (and with bButton a push
  // button) without its event.
  void EndKeyPress(bool bButton);
  // The Tab, Enter or Escape character to the host form.
  void LeaveControl(UINT nChar);
  void PostEditCancel();
  BOOL IsComboOptionList(const CCell* pCell) const;

  DECLARE_MESSAGE_MAP()
};
