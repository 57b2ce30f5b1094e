#include "controls/sketch/ZELSketchPane.h"

#include "controls/sketch/ZELSketchLabel.h"
#include "core/graphics/ColorUtils.h"

CZELSketchPane::CZELSketchPane(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor)
    : m_pAccessor(pAccessor), m_strTitle(lpszTitle != nullptr ? lpszTitle : L"") {
  SketchIconTitleFont(m_font, -11);
}

CZELSketchPane::~CZELSketchPane() = default;

void CZELSketchPane::SelectItem(int nItem) {
  if (IsValidItem(nItem)) m_nSelected = nItem;
}

void CZELSketchPane::AppendItemMenu(CMenu*, int) {}

BOOL CZELSketchPane::OnItemMenuCommand(UINT, int) { return FALSE; }

BOOL CZELSketchPane::HasItemMenu() { return FALSE; }

BOOL CZELSketchPane::OnDoubleClick(UINT, int, int) { return FALSE; }

void CZELSketchPane::Activate() {}

namespace {
// The corner ellipse, set on first use.
SIZE g_sizeItemCorner = {0, 0};
}  // namespace

void CZELSketchPane::DrawItemBackground(CDC* pDC, BOOL bStrong, const RECT& rc) {
  if (g_sizeItemCorner.cx == 0) g_sizeItemCorner = {10, 10};
  const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  BYTE h = 0, s = 0, l = 0;
  RGBToHSL(clrHighlight, h, s, l);
  const COLORREF clrLight = HSLToRGB(h, s, 229);
  const COLORREF clrMedium = HSLToRGB(h, s, 191);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, bStrong ? clrHighlight : clrLight);
  CBrush brush;
  brush.CreateSolidBrush(bStrong ? clrMedium : clrLight);
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  pDC->RoundRect(&rc, {g_sizeItemCorner.cx, g_sizeItemCorner.cy});
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
}

int CZELSketchPane::GetFirstVisibleItem() {
  CScrollBar* pBar = m_pAccessor != nullptr ? m_pAccessor->GetPaneScrollBar() : nullptr;
  if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || !pBar->IsWindowVisible()) return 0;
  return pBar->GetScrollPos();
}

RECT CZELSketchPane::GetFirstDrawRow(const RECT& rcBody) {
  RECT r = {rcBody.left + 4, rcBody.top + 4, rcBody.right - 4, rcBody.top + 25};
  CScrollBar* pBar = m_pAccessor != nullptr ? m_pAccessor->GetPaneScrollBar() : nullptr;
  if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && pBar->IsWindowVisible())
    r.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  return r;
}

BOOL CZELSketchPane::BeginPaintFrame(Gdiplus::Graphics* pGraphics, const RECT& rcBody,
                                     PaintFrame& frame) {
  frame.hdc = pGraphics->GetHDC();
  if (frame.hdc == nullptr) return FALSE;
  frame.dc.Attach(frame.hdc);
  frame.nSaved = frame.dc.SaveDC();
  frame.dc.IntersectClipRect(&rcBody);
  frame.hOldFont = ::SelectObject(frame.hdc, m_font.GetSafeHandle());
  frame.nOldMode = frame.dc.SetBkMode(TRANSPARENT);
  return TRUE;
}

void CZELSketchPane::EndPaintFrame(Gdiplus::Graphics* pGraphics, PaintFrame& frame) {
  ::SelectObject(frame.hdc, frame.hOldFont);
  frame.dc.SetBkMode(frame.nOldMode);
  frame.dc.RestoreDC(frame.nSaved);
  frame.dc.Detach();
  pGraphics->ReleaseHDC(frame.hdc);
  frame.hdc = nullptr;
}

int CZELSketchPane::MeasureText(CDC& dc, const CString& strText) {
  RECT rc = {0, 0, 0, 0};
  dc.DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
  return rc.right - rc.left;
}

void CZELSketchPane::DrawEntryText(CDC& dc, const CString& strText, const RECT& rc) {
  RECT r = rc;
  dc.DrawText(strText, &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CZELSketchPane::SelectFromMenuCommand(UINT nCommand) {
  const int i = static_cast<int>(nCommand) - static_cast<int>(ID_PANE_ITEM_FIRST);
  if (!IsValidItem(i)) return FALSE;
  SelectItem(i);
  return TRUE;
}

RECT SketchPaneUniformItemRect(const RECT& rcOrigin, int nFirst, int nCount, int nItem) {
  RECT r = {rcOrigin.left, rcOrigin.top, rcOrigin.right, rcOrigin.top + SKETCH_PANE_ROW_HEIGHT};
  for (int i = nFirst; i < nItem && i < nCount; ++i) ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  return r;
}

int SketchPaneUniformHitTest(int nTop, int y, int nFirst, int nCount) {
  for (int i = nFirst < 0 ? 0 : nFirst, t = nTop; i < nCount; ++i, t += SKETCH_PANE_ROW_STEP)
    if (t < y && y <= t + SKETCH_PANE_ROW_HEIGHT) return i;
  return -1;
}

// --- CZELSketchPanes ---

CZELSketchPanes::~CZELSketchPanes() {
  for (int i = 0; i < GetCount(); ++i) delete m_aPanes.GetAt(i);
  m_aPanes.RemoveAll();
}

CZELSketchPane* CZELSketchPanes::GetAt(int nPane) const {
  return nPane < 0 || nPane >= GetCount() ? nullptr : m_aPanes.GetAt(nPane);
}

void CZELSketchPanes::Add(CZELSketchPane* pPane) {
  if (pPane != nullptr) m_aPanes.Add(pPane);
}

void CZELSketchPanes::RemoveAllButFirst() {
  while (GetCount() > 1) {
    delete m_aPanes.GetAt(GetCount() - 1);
    m_aPanes.RemoveAt(GetCount() - 1);
  }
}

CZELSketchPane* CZELSketchPanes::FindByTitle(LPCWSTR lpszName) {
  CZELSketchPane* pFound = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    if (lpszName == nullptr) AfxThrowOleException(E_FAIL);
    if (m_aPanes.GetAt(i)->m_strTitle.CompareNoCase(lpszName) == 0) pFound = m_aPanes.GetAt(i);
  }
  return pFound;
}

BOOL CZELSketchPanes::HasPredrawnPane() {
  for (int i = 0; i < GetCount(); ++i)
    if (m_aPanes.GetAt(i)->GetKind() == PANE_PREDRAWN) return TRUE;
  return FALSE;
}

CString CZELSketchPanes::GetTitle(int nPane) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr ? p->GetTitle() : CString();
}

RECT CZELSketchPanes::GetItemRect(int nPane, const RECT& rcOrigin, int nItem) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr ? p->GetItemRect(rcOrigin, nItem) : RECT{0, 0, 0, 0};
}

int CZELSketchPanes::GetHeaderOffset(int nPane) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr ? p->m_nHeaderOffset : 0;
}

void CZELSketchPanes::SetHeaderOffset(int nPane, int y) {
  if (CZELSketchPane* p = GetAt(nPane)) p->m_nHeaderOffset = y;
}

int CZELSketchPanes::GetItemTool(int nPane, int nItem) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr ? p->GetItemTool(nItem) : 0;
}

BOOL CZELSketchPanes::IsValidItem(int nPane, int nItem) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr && p->IsValidItem(nItem);
}

int CZELSketchPanes::GetSelectedItem(int nPane) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr ? p->m_nSelected : -1;
}

CString CZELSketchPanes::GetToolPaneItemText(int nItem) {
  CZELSketchPane* p = GetAt(0);
  return p != nullptr ? p->GetItemText(nItem) : CString();
}

BOOL CZELSketchPanes::WantsPress(int nPane) {
  CZELSketchPane* p = GetAt(nPane);
  return p != nullptr && p->WantsPress();
}
