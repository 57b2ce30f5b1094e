// The Tree's layout: the shown items, the rows on screen, the scroll bars,
// bringing an item into view, hit testing and hot tracking.
#include <algorithm>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/graphics/ZELDraw.h"

namespace {

// Scroll-bar changes resize the client area, which lays the rows out again;
// beyond this depth the nested passes stop, so a size that flips a bar on
// and off cannot recurse without end.
int g_nLayoutDepth = 0;
constexpr int kMaxLayoutDepth = 4;

struct LayoutDepth {
  LayoutDepth() { ++g_nLayoutDepth; }
  ~LayoutDepth() { --g_nLayoutDepth; }
  LayoutDepth(const LayoutDepth&) = delete;
  LayoutDepth& operator=(const LayoutDepth&) = delete;
};

BOOL Holds(const CZELCondition& condition, CZELTreeItem* item) {
  if (condition.IsEmpty()) return FALSE;
  bool result = false;
  return CZELConditionEngine::Evaluate(condition, &result, item, 0) && result;
}

}  // namespace

UINT CZELTreeCtrl::GetTextFlags(const CZELTreeItemStyle& style) const {
  UINT flags = m_bWordWrap ? (DT_WORDBREAK | DT_END_ELLIPSIS) : DT_SINGLELINE;
  return flags | static_cast<UINT>(style.m_nAlignment);
}

int CZELTreeCtrl::GetCheckBoxSide(CZELTreeItem* pItem) {
  const CZELTreeItemStyle& style = pItem->GetStyle();
  if (style.HasFlag(CZELTreeItemStyle::kCheckBoxLeft)) return zel::tree::kCheckBoxLeft;
  if (style.HasFlag(CZELTreeItemStyle::kCheckBoxRight)) return zel::tree::kCheckBoxRight;
  if (Holds(m_condCheckBoxLeft, pItem)) return zel::tree::kCheckBoxLeft;
  if (Holds(m_condCheckBoxRight, pItem)) return zel::tree::kCheckBoxRight;
  return zel::tree::kCheckBoxNone;
}

BOOL CZELTreeCtrl::HasCloseButton(CZELTreeItem* pItem) {
  return pItem->GetStyle().HasFlag(CZELTreeItemStyle::kCloseButton) ||
         Holds(m_condCloseButton, pItem);
}

CZELImage* CZELTreeCtrl::GetItemImage(CZELTreeItem* pItem) {
  if (pItem->GetImage() != nullptr && !pItem->GetImage()->IsEmpty()) return pItem->GetImage();
  CString name = pItem->GetImageName();
  if (name.IsEmpty()) name = m_imageBehaviors.GetImage(pItem);
  return name.IsEmpty() ? nullptr : m_images.Lookup(name);
}

int CZELTreeCtrl::MeasureItem(CDC* pDC, CZELTreeItem* pItem) {
  const CZELTreeItemStyle& style = pItem->GetStyle();
  zel::tree::MeasureInput in;
  in.level = pItem->GetLevel();
  in.indent = m_nIndent;
  in.checkBoxSide = GetCheckBoxSide(pItem);
  in.styleHeight = style.m_nHeight;
  if (!m_glyphImages[kGlyphUnchecked].IsEmpty())
    in.glyphWidth = m_glyphImages[kGlyphUnchecked].GetFrameWidth();
  in.hasSwatch = !pItem->GetSwatchColor().IsNone();
  in.swatchWidth = style.m_nSwatchWidth;
  if (CZELImage* pImage = GetItemImage(pItem)) in.imageWidth = pImage->GetFrameWidth();
  in.html = m_bHtmlEnabled;
  // Selecting a font costs more than measuring a text with it: the DC keeps
  // the last item's font, which the next item most often shares.
  const HFONT hFont = static_cast<HFONT>(style.m_font.GetSafeHandle());
  if (hFont != nullptr && ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT) != hFont)
    ::SelectObject(pDC->GetSafeHdc(), hFont);
  CRect rc(0, 0, 0, style.m_nHeight);
  if (m_bHtmlEnabled) {
    in.textWidth = CZELDraw::CalcRichTextWidth(pDC, rc, pItem->GetText());
  } else {
    if (m_bWordWrap) {
      CRect client;
      GetClientRect(&client);
      rc.right = std::max<int>(1, client.Width());
    }
    in.textWidth =
        CZELDraw::DrawText(pDC, pItem->GetText(), &rc, GetTextFlags(style) | DT_CALCRECT).Width();
  }
  return zel::tree::MeasureWidth(in);
}

void CZELTreeCtrl::RebuildShownItems() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr) return;
  if (m_editManager.IsEditing()) m_editManager.GetCurrent().ShowWindow(SW_HIDE);
  m_pEditItem = nullptr;
  m_pEditRow = nullptr;
  CZELTreeItem* pOldTop = m_rows.GetSize() > 0 ? m_rows[0]->m_pItem : nullptr;

  for (int i = 0; i < m_shownItems.GetSize(); ++i) m_shownItems[i]->SetRowNumber(-1);
  m_shownItems.RemoveAll();
  m_nContentWidth = 0;
  m_nContentHeight = 0;

  CClientDC dc(this);
  const int nSavedDC = dc.SaveDC();
  // Depth first in display order, on a stack of our own (trees may be deep).
  std::vector<CZELTreeItem*> stack;
  for (int i = m_itemRoot.GetChildCount() - 1; i >= 0; --i) stack.push_back(m_itemRoot.GetChild(i));
  while (!stack.empty()) {
    CZELTreeItem* p = stack.back();
    stack.pop_back();
    if (!p->IsVisible(&m_condFilter)) continue;
    p->SetRowNumber(static_cast<int>(m_shownItems.Add(p)));
    if (p->GetMeasuredWidth() < 1) p->SetMeasuredWidth(MeasureItem(&dc, p));
    m_nContentWidth =
        std::max(m_nContentWidth, p->GetMeasuredWidth() + (m_bRootIndent ? m_nIndent : 0));
    m_nContentHeight += p->GetStyle().m_nHeight;
    if (p->IsExpanded())
      for (int i = p->GetChildCount() - 1; i >= 0; --i) stack.push_back(p->GetChild(i));
  }
  dc.RestoreDC(nSavedDC);

  if (pOldTop != nullptr) {
    UpdateScrollBars();
    if ((GetStyle() & WS_VSCROLL) != 0) SetScrollPos(SB_VERT, std::max(0, pOldTop->GetRowNumber()));
  }
  BuildRows();
}

void CZELTreeCtrl::RemeasureAll() {
  std::vector<CZELTreeItem*> stack;
  for (int i = 0; i < m_itemRoot.GetChildCount(); ++i) stack.push_back(m_itemRoot.GetChild(i));
  while (!stack.empty()) {
    CZELTreeItem* p = stack.back();
    stack.pop_back();
    p->SetMeasuredWidth(0);
    for (int i = 0; i < p->GetChildCount(); ++i) stack.push_back(p->GetChild(i));
  }
  RebuildShownItems();
}

void CZELTreeCtrl::BuildRows() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr || g_nLayoutDepth > kMaxLayoutDepth) return;
  LayoutDepth depth;
  for (int i = 0; i < m_rows.GetSize(); ++i)
    if (m_rows[i]->m_pItem != nullptr) m_rows[i]->m_pItem->SetLocale(nullptr);
  m_dragCheckRows.RemoveAll();
  m_dragCloseRows.RemoveAll();
  m_pHotRow = m_pDragOverRow = m_pPressedCheckRow = m_pPressedCloseRow = m_pEditRow = nullptr;
  m_rows.RemoveAll();

  CRect client;
  GetClientRect(&client);
  int y = client.top;
  int i = std::max(0, GetScrollPos(SB_VERT));
  m_bLastRowPartial = FALSE;
  while (i < m_shownItems.GetSize() && y < client.bottom) {
    CZELTreeItem* pItem = m_shownItems[i];
    const int height = pItem->GetStyle().m_nHeight;
    CZELTreeLocale* row = new CZELTreeLocale(y, height, pItem);
    pItem->SetLocale(row);
    row->m_nRow = static_cast<int>(m_rows.Add(row));
    if (y + height > client.bottom) m_bLastRowPartial = TRUE;
    y += height;
    ++i;
  }
  if (m_pBalloonItem != nullptr && m_pBalloonItem->GetLocale() == nullptr) {
    m_pBalloonItem = nullptr;
    HideCallOut();
  }
  UpdateScrollBars();
  Invalidate(FALSE);
}

void CZELTreeCtrl::UpdateScrollBars() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr || g_nLayoutDepth > kMaxLayoutDepth) return;
  LayoutDepth depth;
  CRect client;
  GetClientRect(&client);

  const int count = static_cast<int>(m_shownItems.GetSize());
  SCROLLINFO si = {sizeof(si)};
  if (m_nContentHeight <= client.Height()) {
    si.fMask = SIF_ALL;
    SetScrollInfo(SB_VERT, &si, FALSE);
    ModifyStyle(WS_VSCROLL, 0);
  } else {
    std::vector<int> heights(count);
    for (int i = 0; i < count; ++i) heights[i] = m_shownItems[i]->GetStyle().m_nHeight;
    const int n = zel::tree::VerticalCut(heights.data(), count, m_nContentHeight, client.Height());
    const int oldPos = GetScrollPos(SB_VERT);
    ModifyStyle(0, WS_VSCROLL);
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = count;
    si.nPage = static_cast<UINT>(count - n + 1);
    SetScrollInfo(SB_VERT, &si, TRUE);
    if (GetScrollPos(SB_VERT) < oldPos) BuildRows();
  }

  SCROLLINFO sh = {sizeof(sh)};
  if (m_nContentWidth > client.Width()) {
    ModifyStyle(0, WS_HSCROLL);
    sh.fMask = SIF_RANGE | SIF_PAGE;
    sh.nMax = m_nContentWidth;
    sh.nPage = static_cast<UINT>(client.Width());
    SetScrollInfo(SB_HORZ, &sh, TRUE);
  } else {
    sh.fMask = SIF_ALL;
    SetScrollInfo(SB_HORZ, &sh, FALSE);
    ModifyStyle(WS_HSCROLL, 0);
  }
  RecalcFrame();
}

CString CZELTreeCtrl::GetTopItemKey() const {
  if (m_rows.GetSize() == 0 || m_rows[0]->m_pItem == nullptr) return CString();
  return m_rows[0]->m_pItem->GetKey();
}

void CZELTreeCtrl::EnsureVisible(CZELTreeItem* pItem) {
  if (pItem == nullptr || pItem == &m_itemRoot || !pItem->IsVisible(&m_condFilter)) return;
  if (pItem->IsHidden()) {
    for (CZELTreeItem* p = pItem->GetParent(); p != nullptr && p != &m_itemRoot; p = p->GetParent())
      p->SetExpanded(TRUE);
    RebuildShownItems();
  }
  if (GetSafeHwnd() == nullptr) return;
  const int target = pItem->GetRowNumber();
  if (m_rows.GetSize() > 0 && target >= 0) {
    const int first = m_rows[0]->m_pItem->GetRowNumber();
    const int last =
        m_rows[m_rows.GetSize() - 1]->m_pItem->GetRowNumber() - (m_bLastRowPartial ? 1 : 0);
    int top = -1;
    if (target < first) {
      top = target;
    } else if (target > last) {
      const int count = static_cast<int>(m_shownItems.GetSize());
      std::vector<int> heights(count);
      for (int i = 0; i < count; ++i) heights[i] = m_shownItems[i]->GetStyle().m_nHeight;
      top = zel::tree::ScrollDownTop(heights.data(), first, last, target);
    }
    if (top >= 0) {
      SetScrollPos(SB_VERT, top);
      BuildRows();
      const CString key = GetTopItemKey();
      FireTreeEvent([&] { FireOnVScroll(key); });
    }
  }
  if ((GetStyle() & WS_HSCROLL) != 0) {
    CRect client;
    GetClientRect(&client);
    int pos = GetScrollPos(SB_HORZ);
    if (pos < pItem->GetMeasuredWidth() - client.Width())
      pos = pItem->GetMeasuredWidth() - client.Width();
    if (pos > m_nIndent * pItem->GetLevel()) pos = m_nIndent * pItem->GetLevel();
    SetScrollPos(SB_HORZ, pos);
  }
  if (m_bRedraw) Invalidate(FALSE);
}

CZELTreeLocale* CZELTreeCtrl::HitTestRow(int y) const {
  int lo = 0, hi = static_cast<int>(m_rows.GetSize()) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    CZELTreeLocale* row = m_rows[mid];
    if (y < row->m_nTop)
      hi = mid - 1;
    else if (y > row->m_nTop + row->m_nHeight)
      lo = mid + 1;
    else
      return row;
  }
  return nullptr;
}

void CZELTreeCtrl::TrackHot(int x, int y) {
  CZELTreeItem* pOldHot = m_pHotItem;
  const int oldPart = m_nHitPart;
  const BOOL oldOver = m_bPointerOverItem;
  if (pOldHot != nullptr) pOldHot->SetState(CZELTreeItem::kHot, FALSE);
  m_pHotItem = nullptr;
  m_nHitPart = kHitNone;

  m_pHotRow = HitTestRow(y);
  if (m_pHotRow != nullptr && m_pHotRow->m_pItem != nullptr) {
    m_pHotItem = m_pHotRow->m_pItem;
    m_pHotItem->SetState(CZELTreeItem::kHot, TRUE);
    const CPoint pt(x, y);
    if (m_pHotRow->m_rcExpander.PtInRect(pt))
      m_nHitPart = kHitExpander;
    else if (m_pHotRow->m_rcContent.PtInRect(pt))
      m_nHitPart = kHitLabel;
    else if (m_pHotRow->m_rcCheckBox.PtInRect(pt))
      m_nHitPart = kHitCheckBox;
    else if (m_pHotRow->m_rcClose.PtInRect(pt))
      m_nHitPart = kHitClose;
  }
  m_bPointerOverItem = m_bFullRowSelect || m_nHitPart == kHitLabel;

  if (m_bRedraw && GetSafeHwnd() != nullptr) {
    auto partRepaints = [](int part) { return part == kHitCheckBox || part == kHitClose; };
    if (pOldHot != m_pHotItem) {
      InvalidateItem(pOldHot);
      InvalidateItem(m_pHotItem);
    } else if (oldOver != m_bPointerOverItem) {
      InvalidateItem(m_pHotItem);
    } else if (oldPart != m_nHitPart && (partRepaints(oldPart) || partRepaints(m_nHitPart))) {
      InvalidateItem(m_pHotItem);
    } else if (oldPart != m_nHitPart && (oldPart == kHitExpander || m_nHitPart == kHitExpander)) {
      if (m_pHotRow != nullptr) InvalidateRect(&m_pHotRow->m_rcExpander, FALSE);
    }
  }
  if (m_pHotRow == nullptr && m_tooltip.GetSafeHwnd() != nullptr) m_tooltip.Hide();
}

CRect CZELTreeCtrl::GetItemRowRect(CZELTreeItem* pItem) {
  if (pItem == nullptr || pItem->GetLocale() == nullptr || GetSafeHwnd() == nullptr) return CRect();
  CRect client;
  GetClientRect(&client);
  const int top = pItem->GetLocale()->m_nTop;
  return CRect(client.left, top, client.right, top + pItem->GetStyle().m_nHeight);
}

void CZELTreeCtrl::InvalidateItem(CZELTreeItem* pItem) {
  if (!m_bRedraw || GetSafeHwnd() == nullptr) return;
  const CRect rc = GetItemRowRect(pItem);
  if (!rc.IsRectEmpty()) InvalidateRect(&rc, FALSE);
}

void CZELTreeCtrl::InvalidateSelectedItems() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr) return;
  for (int i = 0; i < m_selection.GetCount(); ++i) InvalidateItem(m_selection.GetAt(i));
}

void CZELTreeCtrl::InvalidateCheckBoxes() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr) return;
  for (int i = 0; i < m_rows.GetSize(); ++i) InvalidateRect(&m_rows[i]->m_rcCheckBox, FALSE);
}

void CZELTreeCtrl::InvalidateCloseButtons() {
  if (!m_bRedraw || GetSafeHwnd() == nullptr) return;
  for (int i = 0; i < m_rows.GetSize(); ++i) InvalidateRect(&m_rows[i]->m_rcClose, FALSE);
}
