/*
 * Shows label texts as rows below an optional font link, and passes the chosen text and the pane's
 * font to the control's placement label. The link works through shared state: Draw measures it and
 * stores its rectangle, HitTest compares the pointer with that rectangle and sets the hot flag,
 * and OnPress opens the font dialog only while the flag is set. The link takes one row, which
 * content height, entry rectangles, hit test and drawing must all allow for.
 */
#include "controls/sketch/ZELSketchPaneLabel.h"

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "mfc/win/FontDialog.h"

namespace {
constexpr WCHAR kLinkText[] = L"Change Font";

// A CFont object can exist without a GDI font, so the handle is tested as well as the pointer.
bool HasFont(CFont* pFont) { return pFont != nullptr && pFont->GetSafeHandle() != nullptr; }

// The placement label takes the pane's font.
void GiveFont(CZELSketchLabel* pLabel, CFont& font) {
  // Going through a LOGFONT gives the label a GDI font of its own, so the pane can later recreate
  // its font without affecting the label's.
  LOGFONT lf = {};
  if (pLabel != nullptr && HasFont(&font) && font.GetLogFont(&lf) != 0)
    SketchRecreateFont(pLabel->m_font, lf);
}
}  // namespace

void SketchRecreateFont(CFont& font, const LOGFONT& lf) {
  // The old GDI font has to go first, because a CFont that still holds a handle cannot properly
  // take a new one.
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

CZELSketchPaneLabel::CZELSketchPaneLabel(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor,
                                         BOOL bShowFontLink, CFont* pFont)
    : CZELSketchPane(lpszTitle, pAccessor), m_bShowFontLink(bShowFontLink != FALSE) {
  // Without a usable pFont, m_font stays as the base class left it.
  LOGFONT lf = {};
  if (HasFont(pFont) && pFont->GetLogFont(&lf) != 0) SketchRecreateFont(m_font, lf);
  SketchIconTitleFont(m_fontLink, -11);
  SketchIconTitleFont(m_fontLinkHot, -11);
  m_fontLinkHot.SetUnderline(TRUE);
}

CZELSketchPaneLabel::~CZELSketchPaneLabel() { RemoveAllItems(); }

void CZELSketchPaneLabel::AddItem(LPCWSTR lpszText, LPCWSTR lpszDescription) {
  auto* p = new CB_LABEL_PANE_ITEM;
  p->strText = lpszText != nullptr ? lpszText : L"";
  p->strDescription = lpszDescription != nullptr ? lpszDescription : L"";
  m_aItems.Add(p);
}

void CZELSketchPaneLabel::RemoveAllItems() {
  for (int i = 0; i < GetItemCount(); ++i) delete m_aItems.GetAt(i);
  m_aItems.RemoveAll();
}

CString CZELSketchPaneLabel::GetLabelText(int nItem) {
  return IsValidItem(nItem) ? m_aItems.GetAt(nItem)->strText : CString();
}

CString CZELSketchPaneLabel::GetLabelDescription(int nItem) {
  return IsValidItem(nItem) ? m_aItems.GetAt(nItem)->strDescription : CString();
}

int CZELSketchPaneLabel::GetContentHeight() {
  // With the link and 4 entries: 3 + 25 * 5 = 128.
  return 3 + SKETCH_PANE_ROW_STEP * (GetItemCount() + LinkRows());
}

int CZELSketchPaneLabel::GetItemTool(int) { return TOOL_PLACE_LABEL; }

CString CZELSketchPaneLabel::GetItemText(int nItem) {
  if (!IsValidItem(nItem)) return CString();
  const CB_LABEL_PANE_ITEM* p = m_aItems.GetAt(nItem);
  if (p->strDescription.IsEmpty()) return p->strText;
  CString s;
  s.Format(L"%s - %s", static_cast<LPCWSTR>(p->strText), static_cast<LPCWSTR>(p->strDescription));
  return s;
}

void CZELSketchPaneLabel::SelectItem(int nItem) {
  if (!IsValidItem(nItem)) return;
  m_nSelected = nItem;
  if (CZELSketchLabel* pLabel = m_pAccessor->GetPlacementLabel())
    pLabel->SetText(m_aItems.GetAt(nItem)->strText);
}

void CZELSketchPaneLabel::Activate() {
  CZELSketchLabel* pLabel = m_pAccessor->GetPlacementLabel();
  if (pLabel == nullptr) return;
  GiveFont(pLabel, m_font);
  if (IsValidItem(m_nSelected)) pLabel->SetText(m_aItems.GetAt(m_nSelected)->strText);
}

void CZELSketchPaneLabel::AppendItemsToMenu(CMenu* pMenu) {
  for (int i = 0; i < GetItemCount(); ++i)
    pMenu->AppendMenu(MF_STRING, ID_PANE_ITEM_FIRST + i, GetItemText(i));
}

BOOL CZELSketchPaneLabel::OnMenuCommand(UINT nCommand) { return SelectFromMenuCommand(nCommand); }

RECT CZELSketchPaneLabel::GetItemRect(const RECT& rcOrigin, int nItem) {
  RECT rc = rcOrigin;
  // The link row does not scroll: the first visible entry sits directly below it, whatever the
  // scroll position.
  rc.top += SKETCH_PANE_ROW_STEP * LinkRows();
  return SketchPaneUniformItemRect(rc, GetFirstVisibleItem(), GetItemCount(), nItem);
}

int CZELSketchPaneLabel::HitTest(const RECT& rcOrigin, POINT pt) {
  int t = rcOrigin.top;
  if (m_bShowFontLink) {
    if (t < pt.y && pt.y <= t + SKETCH_PANE_ROW_HEIGHT) {
      const bool bHot = ::PtInRect(&m_rcLink, pt) != FALSE;
      // Only a change of state repaints, so moving the pointer within the link causes no redraw.
      if (bHot != m_bLinkHot) {
        m_bLinkHot = bHot;
        m_pAccessor->InvalidateArea(m_rcLink.left, m_rcLink.top, m_rcLink.right, m_rcLink.bottom);
      }
      return -1;
    }
    t += SKETCH_PANE_ROW_STEP;
  }
  return SketchPaneUniformHitTest(t, pt.y, GetFirstVisibleItem(), GetItemCount());
}

void CZELSketchPaneLabel::OnPress(UINT, int, int) {
  if (!m_bLinkHot) return;
  LOGFONT lf = {};
  m_font.GetLogFont(&lf);
  CFontDialog dlg(&lf, CF_SCREENFONTS | CF_TTONLY | CF_NOSIMULATIONS | CF_INITTOLOGFONTSTRUCT);
  if (dlg.DoModal() != IDOK) return;
  SketchRecreateFont(m_font, dlg.m_lf);
  m_pAccessor->ActivateControl();
  GiveFont(m_pAccessor->GetPlacementLabel(), m_font);
}

BOOL CZELSketchPaneLabel::Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) {
  PaintFrame frame;
  if (!BeginPaintFrame(pGraphics, rcBody, frame)) return FALSE;
  RECT r = GetFirstDrawRow(rcBody);
  const int a = r.right - r.left;
  if (m_bShowFontLink) {
    const COLORREF clrOld = frame.dc.SetTextColor(RGB(0, 0, 255));
    ::SelectObject(frame.hdc, (m_bLinkHot ? m_fontLinkHot : m_fontLink).GetSafeHandle());
    // DT_CALCRECT only sizes the rectangle to the text, and the offset then centres it: for a =
    // 150 and a text of 60 x 13 it moves by 45 and 4. Until the first Draw the rectangle is empty,
    // so the link cannot become hot.
    m_rcLink = r;
    frame.dc.DrawText(kLinkText, -1, &m_rcLink, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::OffsetRect(&m_rcLink, (a - (m_rcLink.right - m_rcLink.left)) / 2,
                 (SKETCH_PANE_ROW_HEIGHT - (m_rcLink.bottom - m_rcLink.top)) / 2);
    frame.dc.DrawText(kLinkText, -1, &m_rcLink, DT_SINGLELINE | DT_END_ELLIPSIS);
    frame.dc.SetTextColor(clrOld);
    ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  }
  ::SelectObject(frame.hdc, m_font.GetSafeHandle());
  // Measured after m_font is selected, and over all entries rather than the visible ones, so the
  // text column keeps its place while scrolling.
  int w = 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    const int n = MeasureText(frame.dc, GetItemText(i));
    if (n > w) w = n;
  }
  if (w > a) w = a;
  const int t = (a - w) / 2;
  const int nHot = m_pAccessor->GetHotPaneItem();
  for (int i = GetFirstVisibleItem(); i < GetItemCount(); ++i) {
    DrawItemBackground(&frame.dc, i == nHot || i == m_nSelected, r);
    DrawEntryText(frame.dc, GetItemText(i), {r.left + t, r.top, r.left + t + w, r.bottom});
    ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  }
  EndPaintFrame(pGraphics, frame);
  return TRUE;
}
