/*
 * Builds and tears down the grid of an edit-table control and gives its other parts their basic
 * access to cells, sizes, events and shared looks. Cells are held row by row; each names its
 * appearance and cell type by a list position, so many cells can share one object. Window creation
 * makes a one-column, one-record grid with a corner header, then reads a state block that arrived
 * before the window existed. Window destruction ends timers, popups and the share in the arrow
 * image, while the grid lives on until the next creation or the destructor. Events pass through
 * one method that tracks nesting and presets the cancel answer.
 */
#include "controls/edittable/ZELEditTableCtrl.h"

#include <cstdarg>

#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELMessages.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

IMPLEMENT_ZEL_CONTROL(CZELEditTableCtrl, "ZEL.EditTable.1", CLSID_ZELEditTable, IDS_ZELEDITTABLE,
                      IDB_ZELEDITTABLE)

#define ZEL_CONTROL_CLASS CZELEditTableCtrl
#define ZEL_CONTROL_MEMBERS "controls/edittable/ZELEditTableMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELEditTableCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_TIMER()
ON_MESSAGE(ZEL_WM_EDITTABLEDRAWCELL, OnDrawCellContentMessage)
ON_MESSAGE(ZEL_WM_EDITTABLEDRAWHEADER, OnDrawHeaderBackgroundMessage)
// Mouse input and tips.
ON_WM_NCHITTEST()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_RBUTTONDBLCLK()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEACTIVATE()
ON_WM_CAPTURECHANGED()
ON_MESSAGE(kEditRightButton, OnEditRightButton)
ON_MESSAGE(ZEL_WM_EDITTABLECELLPOPUPHIDDEN, OnCellPopupHidden)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_MESSAGE(ZEL_WM_EDITTABLEFIREEVENT, OnFireEventMessage)
ON_MESSAGE(ZEL_WM_EDITTABLETAKEFOCUS, OnTakeFocusMessage)
END_MESSAGE_MAP()

CList<CHeader*> CZELEditTableCtrl::s_headerScratch;
// Counts the windows that share the arrow image: the step from 0 to 1 loads it, the step back to 0
// deletes it.
int CZELEditTableCtrl::s_nWindowCount = 0;
CZELImage* CZELEditTableCtrl::s_pArrowImage = nullptr;
// With 2, two appearance copies succeed and the third throws; a negative value never runs out.
int CZELEditTableCtrl::s_nAllocationsBeforeFailure = -1;
void (*CZELEditTableCtrl::s_pfnReportMemory)(LPCWSTR) = nullptr;

// Built on first use and shared by all controls of the process. The reference is writable, so a
// change would show in every cell without an appearance of its own.
CAppearance& CZELEditTableCtrl::GetDefaultAppearance() {
  static CAppearance s_default;
  return s_default;
}

CCellType& CZELEditTableCtrl::GetDefaultCellType() {
  static CCellType s_default;
  return s_default;
}

CZELEditTableCtrl::CZELEditTableCtrl() {
  InitializeIIDs(&DIID__DZELEditTable, &DIID__DZELEditTableEvents);
  // The table size has to be set while the map is still empty.
  m_hotRects.InitHashTable(17);
  const UINT kCursorIds[] = {IDC_ZELEDITTABLE_SIZECOLUMN, IDC_ZELEDITTABLE_SIZEROW,
                             IDC_ZELEDITTABLE_SELECTCOLUMN, IDC_ZELEDITTABLE_SELECTROW};
  // The array index is the cursor's meaning to the code that sets it, so this order must match the
  // order given at the member.
  for (int i = 0; i < 4; ++i)
    m_hCursors[i] = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursorIds[i]));
  // System cursors are loaded with a null instance. Cursors from LoadCursorW are shared and need
  // no destroying.
  m_hCursors[4] = ::LoadCursorW(nullptr, IDC_HAND);
  m_hCursors[5] = ::LoadCursorW(nullptr, IDC_ARROW);
  // The selection look: Tahoma fonts, text colours "None".
  for (CFont* pFont : {&m_curCellFont, &m_selRowFont, &m_selColFont})
    pFont->CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  for (CColorString* pText : {&m_curCellText, &m_selRowText, &m_selColText}) pText->Parse(L"None");
  // Fills built from a text read that text back.
  for (CColorFill* pFill :
       {&m_curCellFill, &m_selRowFill, &m_selColFill, &m_autoFill1, &m_autoFill2, &m_workspaceFill})
    pFill->ParseText(CString(pFill->GetDefaultText()));
}

CZELEditTableCtrl::~CZELEditTableCtrl() {
  FreeInitData();
  DestroyGrid();
}

// Frees everything wholesale without lowering reference counts, since the cells and the objects
// they share go together. It also works on an empty grid, as at the first window creation.
void CZELEditTableCtrl::DestroyGrid() {
  for (int r = 0; r < GetRowCount(); ++r) {
    CCellRow* pRow = m_rows[r];
    for (INT_PTR c = 0; c < pRow->GetSize(); ++c) delete pRow->GetAt(c);
    pRow->RemoveAll();
    delete pRow;
  }
  m_rows.RemoveAll();
  while (!m_freeRows.IsEmpty()) delete m_freeRows.RemoveHead();
  while (!m_appearances.IsEmpty()) delete m_appearances.RemoveHead();
  // The settings are deleted through the type, so this must come before the type itself is
  // deleted.
  while (!m_cellTypes.IsEmpty()) {
    CCellType* pType = m_cellTypes.RemoveHead();
    pType->DeleteSettings();
    delete pType;
  }
  // This list only borrows types that the loop above has deleted, so it is emptied without
  // deleting anything.
  m_flashingTypes.RemoveAll();
  while (!m_comboData.IsEmpty()) delete m_comboData.RemoveHead();
  m_pComboPopup = nullptr;
  m_comboPos = CCellPosition(-1, -1);
  m_vertGridLines.RemoveAll();
  m_horzGridLines.RemoveAll();
  // The corner header is the first cell of the first row and was deleted with it; only the extra
  // pointer is left to clear.
  m_pDefaultHeader = nullptr;
}

// --- Window ---

int CZELEditTableCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  HDC hDC = ::GetDC(m_hWnd);
  CreateGrid(hDC);
  ::ReleaseDC(m_hWnd, hDC);
  m_editMgr.Create(this, GetHostWindow(), GetFormWindow());
  // A popup that cannot be created does not stop the window; it is just not registered, and
  // OnDestroy tests its handle.
  if (m_cellPopup.Create(this)) RegisterChildWindow(&m_cellPopup);
  if (!m_blockBeforeWindow.empty()) {
    std::vector<BYTE> block;
    // The swap empties the member, so the block is read once, and the reader works on local bytes
    // that last through the whole read.
    block.swap(m_blockBeforeWindow);
    CZELBinaryReader r(block.data(), static_cast<UINT>(block.size()));
    ReadInitData(r);
    // The layout is forced because it would otherwise be skipped while Redraw is off.
    RecalcScrollMetrics(TRUE);
  }
  return 0;
}

void CZELEditTableCtrl::CreateGrid(HDC hMeasureDC) {
  // A window created again starts from a fresh grid.
  DestroyGrid();
  // Row 0 and column 0 start as the single header row and column; the data counts subtract the
  // sizes of these lists.
  m_headerRows.m_arr.RemoveAll();
  m_headerRows.m_arr.Add(0);
  m_headerCols.m_arr.RemoveAll();
  m_headerCols.m_arr.Add(0);

  // 1. The corner header with its own appearance and type.
  auto* pAppearance = new CAppearance;
  pAppearance->m_backFill.ParseText(L"None");
  m_pDefaultHeader = new CHeader;
  // The cell keeps the list position that AddTail returns, not a pointer. GetAppearance and
  // GetCellType turn it back into the object, so the node must stay listed while a cell names it.
  m_pDefaultHeader->m_pAppearance = m_appearances.AddTail(pAppearance);
  m_pDefaultHeader->m_pType = m_cellTypes.AddTail(new CCellType);
  m_pDefaultHeader->m_fWidth = 80;

  // 2. Its height: one line of the icon-title font at height -11, plus 3.
  LOGFONT lf = CAppearance::DefaultLogFont();
  HFONT hFont = ::CreateFontIndirectW(&lf);
  int nHeight = 16;
  if (hMeasureDC && hFont) {
    HGDIOBJ hOld = ::SelectObject(hMeasureDC, hFont);
    // DT_CALCRECT replaces the right and bottom edges with the text's extent, so the 100s are just
    // a starting size.
    RECT rc = {0, 0, 100, 100};
    ::DrawTextW(hMeasureDC, L"W", 1, &rc, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(hMeasureDC, hOld);
    nHeight = rc.bottom - rc.top + 3;
  }
  // The font was selected out above; a font still selected into a device context must not be
  // deleted.
  if (hFont) ::DeleteObject(hFont);
  m_pDefaultHeader->m_fHeight = static_cast<float>(nHeight);

  // 3. References, the first row and the corner's grid lines.
  pAppearance->m_nRefs++;
  // The lists were emptied at the start, so the tail is the corner's own type. The count stands
  // for the one cell that uses it.
  m_cellTypes.GetTail()->m_nRefs++;
  CCellRow* pRow = TakeRowArray();
  pRow->Add(m_pDefaultHeader);
  m_rows.Add(pRow);
  // A hidden corner takes no room, so its lines lie at position 0.
  const bool bShown = (m_pDefaultHeader->m_nHeaderFlags & kHeaderShown) != 0;
  m_vertGridLines.Add(CGridLine(bShown ? m_pDefaultHeader->GetWidth(FALSE) : 0, 0));
  m_horzGridLines.Add(CGridLine(bShown ? m_pDefaultHeader->GetHeight(FALSE) : 0, 0));

  if (m_hWnd) {
    // 4. The header tooltip and hidden scroll bars.
    if (m_headerTip.Create(this, TTS_NOPREFIX)) {
      m_headerTip.Activate(TRUE);
      // A maximum width also lets a tooltip break its text into several lines.
      m_headerTip.SetMaxTipWidth(300);
    }
    SetScrollRange(SB_VERT, 0, 0, TRUE);
    SetScrollRange(SB_HORZ, 0, 0, TRUE);
    ::ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);

    // 6. The first window of the process loads the drop-down arrow.
    if (!m_bArrowCounted) {
      // The flag ties one count to this window, so OnDestroy gives back exactly what was taken,
      // and nothing if creation never got this far.
      m_bArrowCounted = 1;
      if (s_nWindowCount++ == 0) {
        s_pArrowImage = new CZELImage;
        s_pArrowImage->LoadFromResource(AfxGetResourceHandle(), IDR_ZELEDITTABLE_ARROW);
      }
    }
  }

  // 7. One column and one record; the corner then takes half its width.
  CString strDimension;
  // SetDimension does nothing without a first row, so this can run only after step 3 has added it.
  strDimension.Format(L"1%c1", g_chFM);
  SetDimension(strDimension);
  // The corner goes from 80 to 40 only after the first column has been made; its grid line was
  // placed with the old width and is moved next.
  m_pDefaultHeader->m_fWidth /= 2;
  if (!m_vertGridLines.IsEmpty())
    m_vertGridLines[0].m_nPosition = m_pDefaultHeader->GetWidth(FALSE);
  // The lines after the corner follow its new width.
  if (m_hWnd) RecalcLayout(nullptr, TRUE);
  // With one header row and one header column, grid position 1;1 is the first data cell.
  m_selPos = CCellPosition(1, 1);

  // 8. The XP border with its client edge.
  if (m_hWnd) {
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    ApplyBorder(L"XP");
    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    RecalcFrame();
  }
}

// Everything bound to the window handle is released before the base class runs. The grid's cells
// and shared objects are kept.
void CZELEditTableCtrl::OnDestroy() {
  CancelMousePress();
  StopTipTimer();
  HideEditWindow();
  if (m_cellPopup.GetSafeHwnd()) {
    // Unregistering needs the handle, so it comes before the popup's window is destroyed.
    UnregisterChildWindow(m_cellPopup.GetSafeHwnd());
    m_cellPopup.DestroyWindow();
  }
  if (m_bArrowCounted) {
    m_bArrowCounted = 0;
    if (--s_nWindowCount == 0) {
      delete s_pArrowImage;
      // Cleared so that GetDropDownArrow answers null until a later first window loads the image
      // again.
      s_pArrowImage = nullptr;
    }
  }
  // The types stay in the list; only their timer ends with the window.
  if (!m_flashingTypes.IsEmpty()) KillTimer(kFlashTimer);
  m_imageList.Clear();
  if (m_headerTip.GetSafeHwnd()) m_headerTip.DestroyWindow();
  CZELOleBase::OnDestroy();
}

void CZELEditTableCtrl::DoPropExchange(CPropExchange* pPX) {
  // The grid travels in the init data; only the version pair is exchanged.
  long nVerMajor = 0, nVerMinor = 0;
  // The pair lives in locals: saving writes zeros, and loaded values are read and dropped.
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
}

// With Redraw off the repaint is skipped, but the control is still marked as modified.
void CZELEditTableCtrl::Changed(bool bInvalidate) {
  if (bInvalidate && m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Events ---

void CZELEditTableCtrl::FireEvent(DISPID dispid, const BYTE* pbParams, ...) {
  // Only the outermost event presets Cancel. An event fired from inside a handler starts with the
  // answer set so far, and what its handler sets remains for the outer event too.
  if (m_eventDepth++ == 0) m_nCancel = m_nDefaultCancelBehavior;
  // Blocked events still pass through the preset above, so a caller that reads m_nCancel
  // afterwards finds the default rather than an old answer.
  if (!m_bBlockEvents) {
    va_list args;
    va_start(args, pbParams);
    FireEventV(dispid, pbParams, args);
    va_end(args);
  }
  --m_eventDepth;
}

long CZELEditTableCtrl::GetCancel() { return m_nCancel; }

void CZELEditTableCtrl::SetCancel(long nValue) {
  // Only an event handler answers.
  if (m_eventDepth <= 0) return;
  // Values outside 0 to 2 become 0 here, so 3 gives 0; SetDefaultCancelBehavior clamps instead, so
  // 3 gives 2.
  m_nCancel = (nValue < 0 || nValue > 2) ? 0 : nValue;
}

long CZELEditTableCtrl::GetDefaultCancelBehavior() { return m_nDefaultCancelBehavior; }

void CZELEditTableCtrl::SetDefaultCancelBehavior(long nValue) {
  m_nDefaultCancelBehavior = nValue < 0 ? 0 : nValue > 2 ? 2 : nValue;
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetHANDLE() {
  // Null before the window exists, which gives 0. Window handles have 32 significant bits, so the
  // cut to long loses nothing.
  return static_cast<long>(reinterpret_cast<INT_PTR>(GetSafeHwnd()));
}

// --- Dimension ---

BSTR CZELEditTableCtrl::GetDimension() {
  CString s;
  s.Format(L"%d%c%d", GetDataColumnCount(), g_chFM, GetRecordCount());
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetDimension(LPCTSTR lpszValue) {
  // The counts need the grid's first row, which the window makes.
  if (GetRowCount() == 0) return;
  // A null text counts as empty. An empty part leaves its count alone, so a text with just a first
  // part changes the columns and keeps the records.
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  const CString strCols = parts.GetAt(0), strRecs = parts.GetAt(1);
  if (!strCols.IsEmpty()) SetColumnCount(ArgToInt(strCols));
  if (!strRecs.IsEmpty()) SetRecordCount(ArgToInt(strRecs));
  if (m_selPos.m_nCol > GetDataColumnCount() || m_selPos.m_nRow > GetDataRowCount())
    m_selPos = CCellPosition(-1, -1);
}

// --- Grid access ---

int CZELEditTableCtrl::GetColCount() const {
  // The first row speaks for all; the grid relies on rows of equal length.
  return m_rows.IsEmpty() ? 0 : static_cast<int>(m_rows[0]->GetSize());
}

int CZELEditTableCtrl::GetDataColumnCount() const {
  // The header lists can still hold entries when there are no rows, and the subtraction would then
  // go below zero.
  return m_rows.IsEmpty() ? 0 : GetColCount() - GetHeaderColCount();
}

int CZELEditTableCtrl::GetDataRowCount() const {
  return m_rows.IsEmpty() ? 0 : GetRowCount() - GetHeaderRowCount();
}

// Whole records only: 7 data rows at 2 rows per record give 3. The divisor is at least 1.
int CZELEditTableCtrl::GetRecordCount() const { return GetDataRowCount() / GetRowsPerRecord(); }

CCellRow* CZELEditTableCtrl::GetRow(int nRow) const {
  return (nRow >= 0 && nRow < GetRowCount()) ? m_rows[nRow] : nullptr;
}

CCell* CZELEditTableCtrl::GetCell(int nCol, int nRow) const {
  CCellRow* pRow = GetRow(nRow);
  // The column is checked against this row's own length, so any position may be asked for and one
  // outside the grid gives null.
  if (!pRow || nCol < 0 || nCol >= pRow->GetSize()) return nullptr;
  return pRow->GetAt(nCol);
}

// Column headers are looked up in grid row 0. IsHeader is tested first because the cast is valid
// only for header cells.
CHeader* CZELEditTableCtrl::GetColumnHeader(int nCol) const {
  CCell* p = GetCell(nCol, 0);
  return (p && p->IsHeader()) ? static_cast<CHeader*>(p) : nullptr;
}

CHeader* CZELEditTableCtrl::GetRowHeader(int nRow) const {
  CCell* p = GetCell(0, nRow);
  return (p && p->IsHeader()) ? static_cast<CHeader*>(p) : nullptr;
}

// The result is the shared object itself: changing it in place changes each cell that names the
// same position.
CAppearance* CZELEditTableCtrl::GetAppearance(const CCell* pCell) const {
  if (!pCell || !pCell->m_pAppearance) return &GetDefaultAppearance();
  return m_appearances.GetAt(pCell->m_pAppearance);
}

CCellType* CZELEditTableCtrl::GetCellType(const CCell* pCell) const {
  if (!pCell || !pCell->m_pType) return &GetDefaultCellType();
  return m_cellTypes.GetAt(pCell->m_pType);
}

CAppearance* CZELEditTableCtrl::GetCellAppearanceAt(int nCol, int nRow) const {
  return GetAppearance(GetCell(nCol, nRow));
}

CCellType* CZELEditTableCtrl::GetCellTypeAt(int nCol, int nRow) const {
  return GetCellType(GetCell(nCol, nRow));
}

int CZELEditTableCtrl::GetColumnWidth(int nCol, BOOL bCurrent) const {
  if (nCol < 0) return 0;
  CHeader* pHeader = GetColumnHeader(nCol);
  if (!pHeader) return 0;
  // For column 0 both the band's flag and the header's own flag must say shown; for other columns
  // the header's flag alone decides. A hidden column has width 0.
  const BYTE flags = nCol == 0 ? m_rowHeaderColFlags : pHeader->m_nHeaderFlags;
  if (!(flags & kHeaderShown) || !(pHeader->m_nHeaderFlags & kHeaderShown)) return 0;
  return pHeader->GetWidth(bCurrent);
}

int CZELEditTableCtrl::GetRowHeight(int nRow, BOOL bCurrent) const {
  CHeader* pHeader = GetRowHeader(nRow);
  // A row can be hidden by its band or by its own header, and either way its height is 0.
  if (!pHeader || !IsRowShown(nRow) || !(pHeader->m_nHeaderFlags & kHeaderShown)) return 0;
  return pHeader->GetHeight(bCurrent);
}

// --- Flashing types ---

void CZELEditTableCtrl::RegisterFlashing(CCellType* pType) {
  // A type is listed once however many cells share it, so a timer step does not move it on twice.
  if (!pType || pType->m_nType != kCellFlashing || m_flashingTypes.Find(pType)) return;
  // Tested before the type is added: only the first flashing type starts the timer, and later ones
  // share it.
  if (m_flashingTypes.IsEmpty() && m_hWnd) SetTimer(kFlashTimer, 30, nullptr);
  m_flashingTypes.AddTail(pType);
}

void CZELEditTableCtrl::UnregisterFlashing(CCellType* pType) {
  // The kind is checked here, so a type must be unregistered while it is still of the flashing
  // kind; after a change of kind it would stay in the list.
  if (!pType || pType->m_nType != kCellFlashing) return;
  POSITION pos = m_flashingTypes.Find(pType);
  if (!pos) return;
  m_flashingTypes.RemoveAt(pos);
  if (m_flashingTypes.IsEmpty() && m_hWnd) KillTimer(kFlashTimer);
}

// --- Failures ---

void CZELEditTableCtrl::ReportMemory(LPCWSTR lpszOperation) {
  CString strText;
  strText.Format(L"Error: Insufficient Memory\nOccurred in CZELEditTableCtrl::%s", lpszOperation);
  // A reporter, when set, takes the place of the message box, which would wait for an answer.
  if (s_pfnReportMemory) {
    s_pfnReportMemory(strText);
    return;
  }
  AfxMessageBox(strText, MB_OK);
}

// The caller owns the copy, which is in no list yet. The throw comes before the allocation, so a
// simulated failure leaves nothing to free.
CAppearance* CZELEditTableCtrl::NewAppearance(const CAppearance& source) {
  if (s_nAllocationsBeforeFailure == 0) AfxThrowMemoryException();
  if (s_nAllocationsBeforeFailure > 0) --s_nAllocationsBeforeFailure;
  return new CAppearance(source);
}
