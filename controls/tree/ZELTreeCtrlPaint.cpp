// The Tree's painting: the background, the rows and the two prompts, and
// one item's row part by part.
#include <vssym32.h>

#include <algorithm>
#include <optional>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/ZELTreePaintRun.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELTheme.h"

namespace {

constexpr UINT kPromptFlags = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS;
// Marks a kept measure as one of tagged text (no DrawText flag has this bit).
constexpr UINT kRichTextMeasure = 0x80000000u;

LOGFONTW PromptLogFont(BOOL bBold) {
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  if (bBold) lf.lfWeight = FW_BOLD;
  return lf;
}

// A rectangle of w x h centred on (cx, cy).
CRect CentredOn(int cx, int cy, int w, int h) {
  return CRect(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h);
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2) {
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
}

}  // namespace

BOOL CZELTreeCtrl::IsDropPromptShown() const {
  if (!m_bDragOver) return FALSE;
  if (m_bForeignDragOver) return TRUE;
  if (m_nDropBehavior != kDropControl) return FALSE;
  const CZELTreeCtrl* pSource = dynamic_cast<CZELTreeCtrl*>(GetDragState().pSource);
  if (pSource == nullptr) return FALSE;
  if (m_listDropSources.IsEmpty()) return TRUE;
  for (POSITION pos = m_listDropSources.GetHeadPosition(); pos != nullptr;)
    if (m_listDropSources.GetNext(pos).CompareNoCase(pSource->m_strCtrlEntId) == 0) return TRUE;
  return FALSE;
}

void CZELTreeCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_fillBackground.IsNone() && m_fillBackground.GetBandCount() > 0) {
    m_fillBackground.FillBackground(pDC, rcBounds);
    m_fillBackground.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rcBounds);
  }
  CRect rc = rcBounds;
  rc.left = rcBounds.left - GetHorzScrollPos();
  rc.right = std::max<int>(rc.right, rc.left + m_nContentWidth);
  {
    std::optional<CZELTreePaintRun> run;
    CZELTreePaintRun* pOuter = m_pPaintRun;
    if (CZELTreePaintRun::Suits(pDC)) {
      CRect client(0, 0, 0, 0);
      if (GetSafeHwnd() != nullptr) GetClientRect(&client);
      m_pPaintRun = &run.emplace(pDC, client);
    }
    for (int i = 0; i < m_rows.GetSize(); ++i) {
      CZELTreeLocale* row = m_rows[i];
      rc.top = row->m_nTop;
      rc.bottom = row->m_nTop + row->m_nHeight;
      if (row->m_pItem != nullptr)
        PaintRow(pDC, row->m_pItem, row, TRUE, TRUE, FALSE, rc);
      else
        pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_3DFACE));
    }
    m_pPaintRun = pOuter;
  }
  PaintPrompts(pDC, rcBounds);
}

void CZELTreeCtrl::PaintPrompts(CDC* pDC, const CRect& rcBounds) {
  if (IsDropPromptShown()) {
    LOGFONTW lf = PromptLogFont(TRUE);
    CFont font;
    if (!font.CreateFontIndirect(&lf)) return;
    const int w = rcBounds.Width(), h = rcBounds.Height();
    CDC mem;
    CBitmap bmp;
    if (w <= 0 || h <= 0 || !mem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, w, h))
      return;
    CBitmap* pOldBmp = mem.SelectObject(&bmp);
    const CRect rcMem(0, 0, w, h);
    m_fillDropPrompt.Draw(&mem, rcMem);
    CFont* pOldMemFont = mem.SelectObject(&font);
    mem.SetBkMode(TRANSPARENT);
    CRect rcShadow(2, 2, w, h);
    CZELDraw::DrawText(&mem, m_strDropPrompt, &rcShadow, kPromptFlags);
    CZELDraw::AlphaBlend(pDC, &mem, rcBounds, rcMem);
    mem.SelectObject(pOldMemFont);
    mem.SelectObject(pOldBmp);

    CFont* pOld = pDC->SelectObject(&font);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(m_clrDropPromptText.GetColor());
    CRect rc = rcBounds;
    CZELDraw::DrawText(pDC, m_strDropPrompt, &rc, kPromptFlags);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
    return;
  }
  if (m_rows.GetSize() > 0) return;
  LOGFONTW lf = PromptLogFont(FALSE);
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  CFont* pOld = pDC->SelectObject(&font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(m_clrPromptText.GetColor());
  CRect rc = rcBounds;
  CZELDraw::DrawText(pDC, m_strPrompt, &rc, kPromptFlags);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOld);
}

CZELTreePaintRun* CZELTreeCtrl::GetPaintRun(CDC* pDC) const {
  return m_pPaintRun != nullptr && m_pPaintRun->Serves(pDC) ? m_pPaintRun : nullptr;
}

zel::tree::RowInput CZELTreeCtrl::MakeRowInput(CDC* pDC, CZELTreeItem* pItem, const CRect& rect,
                                               BOOL noClip, CZELImage* pImage) {
  const CZELTreeItemStyle& style = pItem->GetStyle();
  zel::tree::RowInput in;
  in.rect = rect;
  in.level = pItem->GetLevel();
  in.indent = m_nIndent;
  in.rootIndent = m_bRootIndent;
  in.checkBoxSide = GetCheckBoxSide(pItem);
  if (!m_glyphImages[kGlyphUnchecked].IsEmpty()) {
    in.glyphWidth = m_glyphImages[kGlyphUnchecked].GetFrameWidth();
    in.glyphHeight = m_glyphImages[kGlyphUnchecked].GetHeight();
  }
  in.hasSwatch = !pItem->GetSwatchColor().IsNone();
  in.swatchRight = style.HasFlag(CZELTreeItemStyle::kSwatchRight);
  in.swatchWidth = style.m_nSwatchWidth;
  in.swatchHeight = style.m_nSwatchHeight;
  in.closeButton = HasCloseButton(pItem);
  if (pImage != nullptr) {
    in.imageWidth = m_sizeImage.cx > 0 ? m_sizeImage.cx : pImage->GetFrameWidth();
    in.imageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy : pImage->GetHeight();
  }
  in.html = m_bHtmlEnabled;
  in.alignment = static_cast<UINT>(style.m_nAlignment) & (DT_CENTER | DT_RIGHT);
  in.noClip = noClip;
  CRect client(0, 0, 0, 0);
  if (CZELTreePaintRun* run = GetPaintRun(pDC))
    client = run->GetClient();
  else if (GetSafeHwnd() != nullptr)
    GetClientRect(&client);
  in.clientRight = client.right;
  return in;
}

void CZELTreeCtrl::PaintRow(CDC* pDC, CZELTreeItem* item, CZELTreeLocale* row, BOOL drawImages,
                            BOOL drawStates, BOOL noClip, const CRect& rect) {
  if (item == nullptr || pDC == nullptr) return;
  // Within DrawControl the run keeps the DC's state between rows; alone
  // (the drag image, the tooltip) the row saves and restores it.
  CZELTreePaintRun* run = GetPaintRun(pDC);
  int nSaved = 0;
  if (run != nullptr) {
    run->BeginRow(rect, noClip);
  } else {
    nSaved = pDC->SaveDC();
    if (!noClip) pDC->IntersectClipRect(&rect);
  }

  const CZELTreeItemStyle& style = item->GetStyle();
  const BOOL enabled = style.HasFlag(CZELTreeItemStyle::kEnabled);
  const BOOL selectable = style.HasFlag(CZELTreeItemStyle::kSelectable);
  const BOOL focused = m_bHasFocus;
  const BOOL hot = item->HasState(CZELTreeItem::kHot);
  const BOOL selected = item->HasState(CZELTreeItem::kSelected);
  const BOOL dropHighlight = item == m_pDropOnItem && m_bDropOnItem && m_nDropBehavior == kDropAdd;
  const BOOL hotItemSelectable =
      m_pHotItem != nullptr && m_pHotItem->GetStyle().HasFlag(CZELTreeItemStyle::kSelectable);
  const BOOL hotHover = hot && m_bPointerOverItem && hotItemSelectable;
  const BOOL isHotItem = hot && item == m_pHotItem;

  // 1. Font: underlined for a hot hyperlink.
  CFont underlined;
  CFont* pFont = const_cast<CZELFont*>(&style.m_font);
  if (style.HasFlag(CZELTreeItemStyle::kHyperlink) && hot && m_bPointerOverItem && selectable &&
      enabled) {
    LOGFONTW lf = {};
    if (style.m_font.m_hObject != nullptr &&
        ::GetObjectW(style.m_font.m_hObject, sizeof(lf), &lf)) {
      lf.lfUnderline = TRUE;
      if (underlined.CreateFontIndirect(&lf)) pFont = &underlined;
    }
  }
  CFont* pOldFont = nullptr;
  if (run != nullptr)
    run->UseFont(static_cast<HFONT>(pFont->GetSafeHandle()));
  else
    pOldFont = pDC->SelectObject(pFont);

  // 2. to 8. The parts' rectangles; the text measured within its room.
  CZELImage* pImage = GetItemImage(item);
  zel::tree::RowInput in = MakeRowInput(pDC, item, rect, noClip, pImage);
  zel::tree::RowGeometry geo;
  zel::tree::ComputeRowGeometry(in, geo);
  const CString text = item->GetText();
  const UINT textFlags = GetTextFlags(style);
  {
    const int left = geo.text.left + 2;
    CRect rcMeasure(left, rect.top, std::max<int>(left, geo.textAvailableRight), rect.bottom);
    // The text measures the same until its font, flags or room change: a
    // row painted again (hot tracking, selection) reuses its measure.
    const HFONT hFont = static_cast<HFONT>(pFont->GetSafeHandle());
    const UINT measureFlags = (textFlags | DT_CALCRECT) | (m_bHtmlEnabled ? kRichTextMeasure : 0);
    const SIZE room = {rcMeasure.Width(), rcMeasure.Height()};
    const BOOL keep = row != nullptr && run != nullptr && hFont != nullptr && pFont != &underlined;
    SIZE measured = {0, 0};
    if (!keep || !row->FindMeasuredText(hFont, text, measureFlags, room, measured)) {
      if (m_bHtmlEnabled) {
        measured.cx = CZELDraw::CalcRichTextWidth(pDC, rcMeasure, text);
        measured.cy = rcMeasure.Height();
      } else {
        measured.cx = CZELDraw::DrawText(pDC, text, &rcMeasure, textFlags | DT_CALCRECT).Width();
      }
      if (keep) row->KeepMeasuredText(hFont, text, measureFlags, room, measured);
    }
    in.textWidth = measured.cx;
    if (m_bHtmlEnabled) in.textHeight = measured.cy;
    zel::tree::ComputeRowGeometry(in, geo);
  }
  const CRect rcHighlight = m_bFullRowSelect ? rect : geo.text;
  if (row != nullptr) {
    row->m_rcCheckBox = geo.checkBox;
    row->m_rcImage = geo.image;
    row->m_rcText = geo.text;
    row->m_rcTextWhole = geo.textWhole;
    row->SetSwatchRect(geo.swatch);
    if (!geo.image.IsRectEmpty()) row->m_rcContent.UnionRect(&row->m_rcContent, &geo.image);
    row->m_rcItem.UnionRect(&geo.checkBox, &row->m_rcContent);
    row->m_rcHighlight = rcHighlight;
    row->m_rcClose = geo.close;
    row->m_rcTextRight = geo.textRight;
    row->m_rcExpander.SetRectEmpty();
  }

  // 10. Background of the highlight rectangle.
  CColorFill* pFill = nullptr;
  if (drawStates && hot && selected && !m_fillHotSel.IsNone())
    pFill = &m_fillHotSel;
  else if (drawStates && (hotHover || dropHighlight) && enabled && !m_fillHot.IsNone())
    pFill = &m_fillHot;
  else if (((selected && focused) || dropHighlight) && !m_fillSel.IsNone())
    pFill = &m_fillSel;
  else if (selected && !focused && !m_fillInactiveSel.IsNone())
    pFill = &m_fillInactiveSel;
  CColorFill styleFill;
  if (pFill == nullptr && !style.m_fillBack.IsNone()) {
    styleFill = style.m_fillBack;
    pFill = &styleFill;
  }
  if (pFill != nullptr) pFill->Draw(pDC, rcHighlight);

  // 11. Tree lines.
  const int cx = (geo.button.left + geo.button.right) / 2;
  const int cy = (geo.button.top + geo.button.bottom) / 2;
  if (m_bLinesEnabled && (m_bRootIndent || item->GetLevel() > 0))
    PaintLines(pDC, item, geo.button, cx, cy);

  // 12. Expand button.
  PaintExpander(pDC, item, geo.button, drawImages, row);

  // 13. Check box.
  if (in.checkBoxSide != zel::tree::kCheckBoxNone && !geo.checkBox.IsRectEmpty())
    PaintCheckBox(pDC, item, geo.checkBox, drawImages);

  // 14. Swatch.
  if (!geo.swatch.IsRectEmpty()) {
    CColorFill swatch(item->GetSwatchColor());
    swatch.Draw(pDC, geo.swatch);
  }

  // 15. Close button.
  if (!geo.close.IsRectEmpty()) {
    const BOOL overClose = !m_bDragging && isHotItem && m_nHitPart == kHitClose;
    int look = 0;
    if ((overClose && m_nCapture == kCaptureClose) ||
        item->HasState(CZELTreeItem::kInDragCloseRange))
      look = 2;
    else if (overClose)
      look = 1;
    m_fillClose[look].Draw(pDC, geo.close);
    if (!m_glyphImages[kGlyphClose].IsEmpty())
      m_glyphImages[kGlyphClose].DrawTextcolor(0, pDC, m_clrCloseGlyph[look].GetColor(),
                                               &geo.close);
  }

  // 16. Image by its effect.
  if (drawImages && pImage != nullptr && !geo.image.IsRectEmpty())
    CZELTreeImageEffects::DrawImage(pDC, *pImage, geo.image, m_imageEffects.GetEffect(item),
                                    enabled);

  // 17. Text colour.
  COLORREF clrText;
  const BOOL hotLink = style.HasFlag(CZELTreeItemStyle::kHyperlink) && hotHover;
  if (!enabled)
    clrText = ::GetSysColor(COLOR_GRAYTEXT);
  else if (hot && selected && !m_clrHotSelText.IsNone())
    clrText = m_clrHotSelText.GetColor();
  else if ((hotHover || dropHighlight) && !m_clrHotText.IsNone())
    clrText = m_clrHotText.GetColor();
  else if (((selected && focused) || dropHighlight) && !m_clrSelText.IsNone())
    clrText = m_clrSelText.GetColor();
  else if (selected && !focused && !m_clrInactiveSelText.IsNone())
    clrText = m_clrInactiveSelText.GetColor();
  else if (!style.m_clrText.IsNone())
    clrText = style.m_clrText.GetColor();
  else if (hotLink)
    clrText = RGB(0, 0, 255);
  else
    clrText = ::GetSysColor(COLOR_MENUTEXT);

  // 18. Text, where it was measured (the rectangle is 2 pixels wider).
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(clrText);
  CRect rcText = geo.text;
  rcText.DeflateRect(2, 0);
  if (m_bHtmlEnabled)
    CZELDraw::DrawRichText(pDC, text, textFlags | DT_NOCLIP, rcText);
  else
    CZELDraw::DrawText(pDC, text, &rcText, textFlags | DT_NOCLIP);

  // 19. Focus rectangle.
  if (m_bShowFocusItem && item == m_pFocusItem && focused) pDC->DrawFocusRect(&rcHighlight);

  // 20. Drop marks.
  if (item == m_pDropBeforeItem || item == m_pDropAfterItem) {
    const COLORREF clr = m_clrDropMark.GetColor();
    CPen pen(PS_SOLID, 1, clr);
    CBrush brush(clr);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    if (item == m_pDropBeforeItem) {
      Line(pDC, L, T, R + 1, T);
      POINT a[3] = {{L, T}, {L, T + 6}, {L + 6, T}};
      POINT b[3] = {{R - 1, T}, {R - 1, T + 6}, {R - 7, T}};
      pDC->Polygon(a, 3);
      pDC->Polygon(b, 3);
    }
    if (item == m_pDropAfterItem) {
      Line(pDC, L, B - 1, R + 1, B - 1);
      POINT a[3] = {{L, B - 1}, {L, B - 7}, {L + 6, B - 1}};
      POINT b[3] = {{R - 1, B - 1}, {R - 1, B - 7}, {R - 7, B - 1}};
      pDC->Polygon(a, 3);
      pDC->Polygon(b, 3);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
  }

  if (run != nullptr) {
    run->EndRow(static_cast<HFONT>(underlined.GetSafeHandle()));
  } else {
    pDC->SelectObject(pOldFont);
    pDC->RestoreDC(nSaved);
  }
}

void CZELTreeCtrl::PaintLines(CDC* pDC, CZELTreeItem* pItem, const CRect& cell, int cx, int cy) {
  CPen own;
  HPEN hPen = nullptr;
  if (CZELTreePaintRun* run = GetPaintRun(pDC)) {
    hPen = run->GetLinesPen(m_clrLines.GetColor());
  } else {
    LOGBRUSH lb = {BS_SOLID, m_clrLines.GetColor(), 0};
    own.Attach(::ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &lb, 0, nullptr));
    hPen = static_cast<HPEN>(own.GetSafeHandle());
  }
  if (hPen == nullptr) return;
  const HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), hPen);
  CZELTreeItem* pParent = pItem->GetParent();
  const BOOL last = pParent == nullptr || pItem->GetIndex() == pParent->GetChildCount() - 1;
  const int top = pItem->GetRowNumber() == 0 ? cy : cell.top;
  Line(pDC, cx, top, cx, (last ? cy : cell.bottom) + 1);
  Line(pDC, cx, cy, cell.right, cy);
  CRect c = cell;
  for (CZELTreeItem* a = pParent; a != nullptr && c.left > 0; a = a->GetParent()) {
    c.OffsetRect(-m_nIndent, 0);
    CZELTreeItem* pUp = a->GetParent();
    if (pUp != nullptr && a->GetIndex() != pUp->GetChildCount() - 1) {
      const int x = (c.left + c.right) / 2;
      Line(pDC, x, cell.top, x, cell.bottom + 1);
    }
  }
  ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CZELTreeCtrl::PaintExpander(CDC* pDC, CZELTreeItem* pItem, const CRect& cell, BOOL drawImages,
                                 CZELTreeLocale* row) {
  if (!m_bButtonsEnabled || pItem->GetChildCount() == 0 ||
      !pItem->GetStyle().HasFlag(CZELTreeItemStyle::kExpandable))
    return;
  BOOL anyShown = FALSE;
  for (int i = 0; i < pItem->GetChildCount() && !anyShown; ++i)
    anyShown = pItem->GetChild(i)->IsVisible(&m_condFilter);
  if (!anyShown) return;
  const int cx = (cell.left + cell.right) / 2;
  const int cy = (cell.top + cell.bottom) / 2;
  const BOOL expanded = pItem->IsExpanded();
  const BOOL hot =
      !m_bDragging && m_nHitPart == kHitExpander && pItem->HasState(CZELTreeItem::kHot);
  CZELImage& glyph = m_glyphImages[expanded ? kGlyphExpanded : kGlyphCollapsed];
  CRect rc;
  if (!glyph.IsEmpty()) {
    rc = CentredOn(cx, cy, glyph.GetFrameWidth(), glyph.GetHeight());
    if (drawImages) glyph.Draw(hot && glyph.GetFrameCount() >= 2 ? 1 : 0, pDC, &rc);
  } else if (CZELTheme::IsThemed()) {
    CZELTheme theme(this, L"TREEVIEW");
    const int state = expanded ? GLPS_OPENED : GLPS_CLOSED;
    const CSize size = theme.GetPartSize(pDC, TVP_GLYPH, state, nullptr);
    rc = CentredOn(cx, cy, size.cx, size.cy);
    theme.DrawBackground(pDC, TVP_GLYPH, state, rc, nullptr);
  } else {
    rc = CRect(cx - 4, cy - 4, cx + 5, cy + 5);
    CBrush frame(::GetSysColor(COLOR_GRAYTEXT));
    pDC->FrameRect(&rc, &frame);
    CRect inner = rc;
    inner.DeflateRect(1, 1);
    pDC->FillSolidRect(&inner, ::GetSysColor(COLOR_WINDOW));
    pDC->FillSolidRect(cx - 2, cy, 5, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    if (!expanded) pDC->FillSolidRect(cx, cy - 2, 1, 5, ::GetSysColor(COLOR_WINDOWTEXT));
  }
  if (row != nullptr) row->m_rcExpander = rc;
}

void CZELTreeCtrl::PaintCheckBox(CDC* pDC, CZELTreeItem* pItem, const CRect& box, BOOL drawImages) {
  int state = pItem->GetCheckState();
  BOOL hot = !m_bDragging && pItem == m_pHotItem && pItem->HasState(CZELTreeItem::kHot) &&
             m_nHitPart == kHitCheckBox;
  if (pItem->HasState(CZELTreeItem::kInDragCheckRange)) {
    hot = TRUE;
    state = pItem->HasState(CZELTreeItem::kDragCheckValue) ? CZELTreeItem::kCheckedState
                                                           : CZELTreeItem::kUnchecked;
  }
  const BOOL pressed = m_nCapture == kCaptureCheck;
  const BOOL enabled = pItem->GetStyle().HasFlag(CZELTreeItemStyle::kEnabled);
  CZELImage& glyph = m_glyphImages[kGlyphUnchecked + state];
  if (!glyph.IsEmpty()) {
    if (!drawImages) return;
    int frame = 0;
    if (hot && !pressed && glyph.GetFrameCount() >= 3)
      frame = 2;
    else if (hot && pressed && glyph.GetFrameCount() >= 2)
      frame = 1;
    glyph.Draw(frame, pDC, &box);
  } else if (CZELTheme::IsThemed()) {
    static const int kBase[3] = {CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL, CBS_MIXEDNORMAL};
    int themeState = kBase[state];
    if (!enabled)
      themeState += 3;
    else if (hot && pressed)
      themeState += 2;
    else if (hot)
      themeState += 1;
    CZELTheme theme(this, L"BUTTON");
    theme.DrawBackground(pDC, BP_CHECKBOX, themeState, box, nullptr);
  } else {
    UINT flags = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (state == CZELTreeItem::kCheckedState) flags |= DFCS_CHECKED;
    if (state == CZELTreeItem::kPartlyCheckedState) flags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (!enabled) flags |= DFCS_INACTIVE;
    if (hot && !pressed) flags |= DFCS_HOT;
    CRect rc = box;
    pDC->DrawFrameControl(&rc, DFC_BUTTON, flags);
  }
}
