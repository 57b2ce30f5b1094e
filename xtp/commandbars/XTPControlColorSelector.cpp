// The standard colour table and the colour selector: an 8 x 5 grid of
// swatches, hot under the mouse or the keyboard cursor, the current colour
// checked, a press executing with the swatch's colour.
#include "xtp/commandbars/XTPControlColorSelector.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// The position in this table is the swatch index, row by row with eight to a row, and also the
// offset of the name's string id. Moving a colour therefore means moving its name string too.
constexpr COLORREF kStandardColors[XTP_COLOR_TABLE_COUNT] = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),
    RGB(0, 51, 102),    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),
    RGB(128, 0, 0),     RGB(255, 102, 0),   RGB(128, 128, 0),   RGB(0, 128, 0),
    RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153), RGB(128, 128, 128),
    RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153),
    RGB(255, 0, 255),   RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),
    RGB(0, 255, 255),   RGB(0, 204, 255),   RGB(153, 51, 102),  RGB(192, 192, 192),
    RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153), RGB(204, 255, 204),
    RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
};

constexpr int kLastIndex = XTP_COLOR_TABLE_COUNT - 1;

}  // namespace

XTP_COLOR_TABLE_ENTRY* XTPColorTable() {
  // The lambda runs once and fills in colours and name ids only; the names stay empty until
  // XTPLoadColorTableNames runs.
  static XTP_COLOR_TABLE_ENTRY* s_pTable = [] {
    static XTP_COLOR_TABLE_ENTRY table[XTP_COLOR_TABLE_COUNT];
    for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i) {
      table[i].clrButton = kStandardColors[i];
      table[i].nNameId = XTP_IDS_CLR_FIRST + static_cast<UINT>(i);
    }
    return table;
  }();
  return s_pTable;
}

void XTPLoadColorTableNames() {
  XTP_COLOR_TABLE_ENTRY* pTable = XTPColorTable();
  for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i) {
    CString strName;
    // A missing name stays empty.
    XTPResourceManager()->LoadString(&strName, pTable[i].nNameId);
    // Assigned even after a failed load, so a reload does not leave a name from an earlier one
    // behind.
    pTable[i].strName = strName;
  }
}

void XTPFreeColorTableNames() {
  XTP_COLOR_TABLE_ENTRY* pTable = XTPColorTable();
  for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i) pTable[i].strName.Empty();
}

CXTPControlColorSelector::CXTPControlColorSelector() {
  m_dwFlags = xtpFlagNoMovable;
  XTPLoadColorTableNames();
}

CRect CXTPControlColorSelector::GetCellRect(int nIndex) const {
  // Index 10 is column 2, row 1, so its cell starts at left + 2 + 36 and top + 2 + 18.
  const int x = m_rcControl.left + kBorder + kCellSize * (nIndex % kColumns);
  const int y = m_rcControl.top + kBorder + kCellSize * (nIndex / kColumns);
  return CRect(x, y, x + kCellSize, y + kCellSize);
}

int CXTPControlColorSelector::HitTest(CPoint point) const {
  if (!m_rcControl.PtInRect(point)) return -1;
  // PtInRect leaves out the right and bottom edges, so a point on the line between two cells
  // belongs to just one of them.
  for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i)
    if (GetCellRect(i).PtInRect(point)) return i;
  return -1;
}

void CXTPControlColorSelector::SetHotIndex(int nIndex) {
  if (nIndex == m_nHotIndex) return;
  m_nHotIndex = nIndex;
  if (IsVisible(0) && m_pParent) m_pParent->Redraw(&m_rcControl, TRUE);
}

CSize CXTPControlColorSelector::GetSize(CDC* /*pDC*/) {
  // Gives 148 x 94: eight columns and five rows of 18, plus a border of 2 on both sides. The 5 has
  // to follow the table size divided by kColumns.
  return CSize(2 * kBorder + kColumns * kCellSize, 2 * kBorder + 5 * kCellSize);
}

void CXTPControlColorSelector::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const XTP_COLOR_TABLE_ENTRY* pTable = XTPColorTable();
  const BOOL bEnabled = GetEnabled() != 0;
  for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i) {
    CRect rc = GetCellRect(i);
    const BOOL bHot = i == m_nHotIndex;
    // Compared by colour, not by index. The initial m_clr of -1 has its top byte set, which no RGB
    // value has, so no swatch is checked until a colour is set.
    const BOOL bChecked = pTable[i].clrButton == m_clr;
    if ((bHot || bChecked) && pPaintManager)
      pPaintManager->DrawStateBackground(pDC, rc, bHot, m_nPressedIndex != -1 && bHot, bEnabled,
                                         bChecked, FALSE, xtpBarTypeNormal, xtpBarPopup);
    // Leaves a 12 x 12 swatch inside the 18 x 18 cell, so the state background drawn before it
    // shows as a frame. A disabled control gets the outlines without the colours.
    rc.DeflateRect(3, 3);
    if (bEnabled) pDC->FillSolidRect(rc, pTable[i].clrButton);
    pDC->Draw3dRect(rc, GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW));
  }
}

void CXTPControlColorSelector::OnClick(BOOL bKeyboard, CPoint pt) {
  if (!GetEnabled()) return;
  const int nIndex = bKeyboard ? m_nHotIndex : HitTest(pt);
  if (nIndex == -1) return;
  // Set only for the length of the click, because OnExecute reads the chosen swatch from it. After
  // the reset, an OnExecute from elsewhere keeps the current colour.
  m_nPressedIndex = nIndex;
  if (bKeyboard) {
    OnExecute();
  } else {
    // Executes on a release over the control.
    TrackButtonPress();
  }
  m_nPressedIndex = -1;
}

void CXTPControlColorSelector::OnExecute() {
  // The colour is stored before the base class executes, so whoever handles the command already
  // gets the new one from GetColor.
  if (m_nPressedIndex != -1) m_clr = XTPColorTable()[m_nPressedIndex].clrButton;
  CXTPControl::OnExecute();
}

int CXTPControlColorSelector::OnHookKeyDown(UINT nChar, LPARAM /*lParam*/) {
  if (!IsFocused()) return 0;
  // In a mirrored window the columns run from right to left, so the arrows are swapped to keep
  // following the direction seen on screen.
  if (m_pParent && m_pParent->GetSafeHwnd() &&
      (::GetWindowLongW(m_pParent->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  int nHot = m_nHotIndex;
  switch (nChar) {
    case VK_END:
      SetHotIndex(kLastIndex);
      return 1;
    case VK_HOME:
      SetHotIndex(0);
      return 1;
    case VK_LEFT:
      if (nHot <= 0) return 0;
      SetHotIndex(nHot - 1);
      return 1;
    case VK_RIGHT:
      if (nHot >= kLastIndex) return 0;
      SetHotIndex(nHot + 1);
      return 1;
    case VK_UP:
      // Up and Down move by a whole row: from index 10, Up goes to 2. From the top row (0 to 7) Up
      // returns 0 and leaves the hot swatch alone, as Down does from the bottom row (32 to 39).
      if (nHot < kColumns) return 0;
      SetHotIndex(nHot - kColumns);
      return 1;
    case VK_DOWN:
      if (nHot >= XTP_COLOR_TABLE_COUNT - kColumns) return 0;
      SetHotIndex(nHot + kColumns);
      return 1;
    default:
      return 0;
  }
}

void CXTPControlColorSelector::OnLButtonUp(CPoint point) {
  // Passing TRUE makes OnClick take the hot swatch instead of testing the point, and execute at
  // once rather than track another press.
  if (m_pParent && m_pParent->GetPosition() == xtpBarPopup && GetEnabled()) OnClick(TRUE, point);
}

void CXTPControlColorSelector::OnMouseMove(CPoint point) {
  const int nIndex = HitTest(point);
  // Between swatches the hot one stays.
  if (nIndex != -1) SetHotIndex(nIndex);
}

BOOL CXTPControlColorSelector::OnSetSelected(int bSelected) {
  if (bSelected == 0) {
    // Written directly, so unlike SetHotIndex it asks for no repaint here.
    m_nHotIndex = -1;
  } else if ((bSelected == 2 || bSelected == 3) && !m_bSelected) {
    // 2 enters the grid at the first swatch and 3 at the last, but only if the control was not
    // selected yet; otherwise the hot swatch stays.
    SetHotIndex(bSelected == 2 ? 0 : kLastIndex);
  }
  return CXTPControl::OnSetSelected(bSelected);
}

INT_PTR CXTPControlColorSelector::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  const int nIndex = HitTest(point);
  if (nIndex == -1) return 0;
  const XTP_COLOR_TABLE_ENTRY& entry = XTPColorTable()[nIndex];
  CXTPToolTipContext::SetToolInfo(pTI, m_pParent ? m_pParent->GetSafeHwnd() : nullptr,
                                  GetCellRect(nIndex), entry.nNameId, entry.strName);
  return entry.nNameId;
}
