// The paint manager's drawing of rows, grid lines, group rows, column
// headers and footers, glyphs and images.
#include "xtp/report/XTPReportPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnDisplayOptions.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

#include <shellapi.h>

#include <algorithm>
#include <climits>

namespace {

// 8 x 8 patterns, one word a row, low byte leftmost bit first.
const WORD kReportGridSmallDots[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
// A one-pixel horizontal line shows a single row of the pattern and a vertical one a single
// column, so this pattern and the dashes have a table for each direction.
const WORD kReportGridLargeDotsH[8] = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};
const WORD kReportGridLargeDotsV[8] = {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33};
const WORD kReportGridDashesH[8] = {0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xE0};
const WORD kReportGridDashesV[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
const WORD kReportGroupUnderlineDots[8] = {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};

// The flags hold no horizontal alignment. Callers either add DT_RIGHT or DT_CENTER or move the
// left edge of the rectangle before drawing. DT_VCENTER takes effect only together with
// DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a caption visible.
constexpr UINT kReportSingleLine = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

// The handle is tested first because GetFocus returns null when no window of the thread has the
// focus. A control without a window would otherwise compare equal to it.
BOOL ReportControlHasFocus(CXTPReportControl* pControl) {
  return pControl && pControl->GetSafeHwnd() && ::GetFocus() == pControl->GetSafeHwnd();
}

// An image drawn through a memory bitmap filled with clrBack (printing).
void ReportDrawIconBuffered(CDC* pDC, CXTPImageManagerIcon* pIcon, CPoint pt, COLORREF clrBack) {
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  HDC hMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
  // The bitmap is made compatible with the target DC, not with hMem: a new memory DC holds a
  // monochrome bitmap, and one made to match it would lose the colours.
  HBITMAP hBmp = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), sz.cx, sz.cy);
  if (hMem && hBmp) {
    HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
    CDC* pMem = CDC::FromHandle(hMem);
    pMem->FillSolidRect(0, 0, sz.cx, sz.cy, clrBack);
    pIcon->Draw(pMem, CPoint(0, 0), sz);
    ::BitBlt(pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, hMem, 0, 0, SRCCOPY);
    ::SelectObject(hMem, hOld);
  }
  // Each handle is released on its own, so if just one of the two was created it is still freed,
  // and nothing is drawn.
  if (hBmp) ::DeleteObject(hBmp);
  if (hMem) ::DeleteDC(hMem);
}

}  // namespace

// A factor of 0 gives clrA and 1 gives clrB. Channels 240 and 160 with 0.6 give 240 - 48 = 192;
// fractions are cut off.
COLORREF CXTPReportPaintManager::BlendColors(COLORREF clrA, COLORREF clrB, double dFactor) {
  // The value lies between a and b, so never below 0; the small bias keeps
  // decimal factors such as 0.4 from losing a whole unit to rounding.
  auto channel = [dFactor](int a, int b) {
    return static_cast<int>(a - (a - b) * dFactor + 1e-9);
  };
  return RGB(channel(GetRValue(clrA), GetRValue(clrB)), channel(GetGValue(clrA), GetGValue(clrB)),
             channel(GetBValue(clrA), GetBValue(clrB)));
}

// --- Fills

void CXTPReportPaintManager::FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow) {
  // Just rows with an odd index are filled, starting with the second one. Even rows keep what is
  // already on the DC.
  if (pDC && pRow && m_bUseAlternativeBackground && (pRow->GetIndex() & 1))
    pDC->FillSolidRect(rcRow, m_clrAlternativeBackground);
}

void CXTPReportPaintManager::FillItemBackground(CDC* pDC, CRect rc,
                                                XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  // A background of -1 means none, so what was painted beneath, such as the alternate row colour,
  // stays visible.
  if (pDC && pMetrics && pMetrics->clrBackground != COLORREF(-1))
    pDC->FillSolidRect(rc, pMetrics->clrBackground);
}

void CXTPReportPaintManager::FillIndent(CDC* pDC, CRect rc) {
  if (pDC) pDC->FillSolidRect(rc, m_clrIndentControl);
}

void CXTPReportPaintManager::FillItemShade(CDC* pDC, CRect rc) {
  if (m_bShadeSortColumn && pDC) pDC->FillSolidRect(rc, m_clrItemShade);
}

void CXTPReportPaintManager::FillHeaderControl(CDC* pDC, CRect rc) {
  if (pDC) pDC->FillSolidRect(rc, m_clrHeaderControl);
}

void CXTPReportPaintManager::FillGroupByControl(CDC* pDC, CRect& rc) {
  if (pDC) pDC->FillSolidRect(rc, m_clrGroupBoxBack);
}

// The whole area is filled first and the edge lines go over it. The top edge fades over four rows:
// the control background, the full dark colour, then 60 and 25 percent of the way from the header
// colour to the dark one.
void CXTPReportPaintManager::FillFooter(CDC* pDC, CRect rc) {
  if (pDC == nullptr) return;
  pDC->FillSolidRect(rc, m_clrHeaderControl);
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, m_clrControlBack);
  pDC->FillSolidRect(rc.left, rc.top + 1, rc.Width(), 1, m_clrControlDark);
  pDC->FillSolidRect(rc.left, rc.top + 2, rc.Width(), 1,
                     BlendColors(m_clrHeaderControl, m_clrControlDark, 0.6));
  pDC->FillSolidRect(rc.left, rc.top + 3, rc.Width(), 1,
                     BlendColors(m_clrHeaderControl, m_clrControlDark, 0.25));
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrControlDark);
}

// --- Lines and frames

void CXTPReportPaintManager::DrawPatternRect(CDC* pDC, CBrush* pBrush, CRect rc,
                                             const WORD* pPattern, COLORREF clr) {
  if (pDC == nullptr || pBrush == nullptr) return;
  // The brush is built on first use and then kept, and from then on pPattern is ignored. A brush
  // must be deleted before it can take another pattern.
  if (pBrush->GetSafeHandle() == nullptr) {
    CBitmap bmp;
    bmp.CreateBitmap(8, 8, 1, 1, pPattern);
    pBrush->CreatePatternBrush(&bmp);
  }
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), pBrush->GetSafeHandle());
  // A monochrome pattern brush takes its colours from the DC at drawing time: 0 bits use the text
  // colour and 1 bits the background colour. The cached brush therefore stays valid when clr
  // changes.
  const COLORREF clrOldText = pDC->SetTextColor(m_clrControlBack);
  const COLORREF clrOldBack = pDC->SetBkColor(clr);
  pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
  pDC->SetBkColor(clrOldBack);
  pDC->SetTextColor(clrOldText);
  ::SelectObject(pDC->GetSafeHdc(), hOld);
}

// A vertical line takes the last pixel column inside rc, while a horizontal one lies just below
// it. For (0, 0, 100, 20) they are x = 99 and y = 20, so a caller must leave that extra row free.
void CXTPReportPaintManager::DrawGrid(CDC* pDC, BOOL bVertical, CRect rc) {
  if (pDC == nullptr) return;
  const int nStyle = GetGridStyle(bVertical);
  const COLORREF clr = GetGridColor();
  const CRect rcLine = bVertical ? CRect(rc.right - 1, rc.top, rc.right, rc.bottom)
                                 : CRect(rc.left, rc.bottom, rc.right, rc.bottom + 1);
  // Slot 0 holds the vertical pattern brush, slot 1 the horizontal one, and slot 2 the solid brush
  // that both directions share.
  CBrush* pBrush = &m_brushGrid[bVertical ? 0 : 1];
  switch (nStyle) {
    case 1:
      DrawPatternRect(pDC, pBrush, rcLine, kReportGridSmallDots, clr);
      break;
    case 2:
      DrawPatternRect(pDC, pBrush, rcLine, bVertical ? kReportGridLargeDotsV : kReportGridLargeDotsH,
                      clr);
      break;
    case 3:
      DrawPatternRect(pDC, pBrush, rcLine, bVertical ? kReportGridDashesV : kReportGridDashesH, clr);
      break;
    case 4: {
      // A solid brush kept per colour: a pattern blit costs far less per
      // line than the opaque text-out of a solid fill, with the same pixels.
      CBrush& brush = m_brushGrid[2];
      // Unlike the pattern brushes, a solid brush has its colour fixed when it is created, so a
      // new grid colour means a new brush. Deleting it here works because each use selects it out
      // of the DC again.
      if (brush.GetSafeHandle() == nullptr || m_clrGridSolidBrush != clr) {
        brush.DeleteObject();
        brush.CreateSolidBrush(clr);
        m_clrGridSolidBrush = clr;
      }
      HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), brush.GetSafeHandle());
      pDC->PatBlt(rcLine.left, rcLine.top, rcLine.Width(), rcLine.Height(), PATCOPY);
      ::SelectObject(pDC->GetSafeHdc(), hOld);
      break;
    }
    default:
      break;
  }
}

// Draws the divider at the right edge of rc and records its left edge in
// m_nFreezeColsDividerPosition, with 0 standing for no divider. Without frozen columns it is drawn
// just when bit 0x10 is set.
void CXTPReportPaintManager::DrawFreezeColsDivider(CDC* pDC, const CRect& rc,
                                                   CXTPReportControl* pControl,
                                                   CXTPReportRow* pRow) {
  const int f = m_nFreezeColsDividerStyle;
  const int nFrozen = pControl ? pControl->GetFreezeColumnsCount() : 0;
  if (pDC == nullptr || f == 0 || (!(f & 0x10) && nFrozen == 0)) {
    m_nFreezeColsDividerPosition = 0;
    return;
  }
  CRect rcDivider;
  const int nScroll = (pControl && pControl->GetSafeHwnd())
                          ? ::GetScrollPos(pControl->GetSafeHwnd(), SB_HORZ)
                          : 0;
  const BOOL bWholeColumns = pControl && pControl->m_scrollModeH == 1;
  // Bit 8 asks for a shadow that starts on the last pixel of rc and runs three pixels past it,
  // shown once the view is scrolled sideways. When that test fails, bits 1 and 2 can still give a
  // solid line, so style 0xA is a two-pixel line at scroll position 0 and a shadow otherwise.
  if ((f & 8) && nScroll != 0 && !(nFrozen == 0 && bWholeColumns)) {
    rcDivider.SetRect(rc.right - 1, rc.top, rc.right + 3, rc.bottom);
    XTPDrawHelpers()->GradientFill(pDC, rcDivider, m_clrFreezeColsDivider, RGB(255, 255, 255),
                                   TRUE);
  } else if (f & 3) {
    const int w = (f & 2) ? 2 : 1;
    rcDivider.SetRect(rc.right - w, rc.top, rc.right, rc.bottom);
    pDC->FillSolidRect(rcDivider, m_clrFreezeColsDivider);
  }
  // Without a shadow or a line rcDivider is still empty, so the inversion changes no pixels and
  // the position stored below is 0.
  if (pRow && pRow->IsSelected() && (f & 0xB)) pDC->InvertRect(rcDivider);
  m_nFreezeColsDividerPosition = rcDivider.left;
}

void CXTPReportPaintManager::DrawVerticalLine(CDC* pDC, int x, CXTPReportControl* pControl,
                                              COLORREF clr) {
  // The line spans the height of the body section, not that of a single row, so the control must
  // have a body section for anything to appear.
  if (pDC == nullptr || pControl == nullptr || pControl->GetSectionBody() == nullptr) return;
  const CRect rc = pControl->GetSectionBody()->m_rcSection;
  pDC->FillSolidRect(x, rc.top, 1, rc.Height(), clr);
}

// DrawFocusRect combines its pattern with the pixels already there by XOR, so drawing the same
// rectangle twice removes it. The DC colours are fixed around the call so that the frame does not
// depend on what was drawn before.
void CXTPReportPaintManager::DrawFocusedRow(CDC* pDC, CRect rc) {
  if (pDC == nullptr) return;
  if (m_pControl && m_pControl->IsIconView()) rc.DeflateRect(1, 1);
  const COLORREF clrOldText = pDC->SetTextColor(m_clrControlBack);
  const COLORREF clrOldBack = pDC->SetBkColor(m_clrWindowText);
  pDC->DrawFocusRect(rc);
  pDC->SetBkColor(clrOldBack);
  pDC->SetTextColor(clrOldText);
}

void CXTPReportPaintManager::DrawDraggedColumnFrame(CDC* pDC, CRect rc) {
  if (pDC == nullptr) return;
  pDC->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
  // The extra line runs along rc.bottom and rc.right, just outside the rectangle, in the pen the
  // DC holds. LineTo leaves out its end point, so the last stroke goes to rc.top - 1 in order to
  // cover rc.top.
  pDC->MoveTo(rc.left, rc.bottom);
  pDC->LineTo(rc.right, rc.bottom);
  pDC->LineTo(rc.right, rc.top - 1);
}

// The left edge lies inside rc, but the bottom edge is drawn on the row just below it.
void CXTPReportPaintManager::DrawGroupByItemEdges(CDC* pDC, CRect rc) {
  if (pDC == nullptr) return;
  pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), m_clrGroupBoxItemBorder);
  pDC->FillSolidRect(rc.left, rc.bottom, rc.Width(), 1, m_clrGroupBoxItemBorder);
}

// --- Glyphs and images

CSize CXTPReportPaintManager::DrawGlyph(CDC* pDC, CRect rc, int nGlyph) {
  CXTPImageManager* pGlyphs = GetGlyphs();
  // A zero size tells callers that there is no such glyph, which differs from a glyph that exists
  // but was not drawn.
  if (pGlyphs == nullptr || nGlyph < 0) return CSize(0, 0);
  CXTPImageManagerIcon* pIcon = pGlyphs->GetImage(static_cast<UINT>(nGlyph), 16);
  if (pIcon == nullptr) return CSize(0, 0);
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  // A glyph must be shorter than rc to be drawn, yet its size is returned either way. With a null
  // DC the method just measures, as DrawColumn does for the plus/minus sign.
  if (pDC && sz.cy < rc.Height())
    pIcon->Draw(pDC, CPoint(rc.left + 1, rc.top + (rc.Height() - sz.cy) / 2), sz);
  return CSize(sz.cx + 1, sz.cy + 1);
}

// Glyph 0 stands for an expanded row and 1 for a collapsed one. On return rc is the button's own
// area: a 9-pixel glyph makes DrawGlyph return 10, rc.right becomes rc.left + 10 after the
// two-pixel shift, and the returned width is 12. Without a glyph the width is 2 and rc.right is
// unchanged.
CSize CXTPReportPaintManager::DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow,
                                                  CRect& rc) {
  rc.left += 2;
  const int nGlyph = (pRow && pRow->IsExpanded()) ? 0 : 1;
  const CSize sz = DrawGlyph(pDC, rc, nGlyph);
  if (sz.cx != 0 && pDC) rc.right = rc.left + sz.cx;
  return CSize(sz.cx + 2, sz.cy + 2);
}

CSize CXTPReportPaintManager::DrawShellIcon(CDC* pDC, CRect rc, int nIcon) {
  HICON hIcon = nullptr;
  if (::ExtractIconExW(L"SHELL32.DLL", nIcon, nullptr, &hIcon, 1) == 0) hIcon = nullptr;
  // ExtractIconExW hands over a new icon handle, which is destroyed after drawing. If no icon came
  // back, the locked glyph takes its place, and the reported size is still 17 x 17.
  if (hIcon) {
    if (pDC)
      ::DrawIconEx(pDC->GetSafeHdc(), rc.left + 1, rc.top + 1, hIcon, 16, 16, 0, nullptr,
                   DI_NORMAL);
    ::DestroyIcon(hIcon);
  } else {
    DrawGlyph(pDC, rc, xtpReportGlyphItemLocked);
  }
  return CSize(17, 17);
}

// Returns the image width plus one, even when the DC is null or the image does not fit and is not
// drawn; 0 means there is no image. When printing, the image is set on the DC's current background
// colour, so a caller must select that colour first.
int CXTPReportPaintManager::DrawBitmap(CDC* pDC, CXTPReportControl* pControl, CRect rc,
                                       int nImage) {
  if (pControl == nullptr || pControl->GetImageManager() == nullptr || nImage < 0) return 0;
  CXTPImageManagerIcon* pIcon = pControl->GetImageManager()->GetImage(nImage, 0);
  if (pIcon == nullptr) return 0;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  if (pDC && sz.cx < rc.Width() && sz.cy < rc.Height()) {
    const CPoint pt(rc.left + 1, rc.top + (rc.Height() - sz.cy) / 2);
    if (pDC->IsPrinting())
      ReportDrawIconBuffered(pDC, pIcon, pt, pDC->GetBkColor());
    else
      pIcon->Draw(pDC, pt, sz);
  }
  return sz.cx + 1;
}

int CXTPReportPaintManager::DrawColumnIcon(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                                           CRect rcIcon, int nIcon) {
  CXTPReportControl* pControl = pColumn ? pColumn->GetControl() : m_pControl;
  if (pControl == nullptr || pControl->GetImageManager() == nullptr || nIcon < 0) return 0;
  CXTPImageManagerIcon* pIcon = pControl->GetImageManager()->GetImage(nIcon, 0);
  if (pIcon == nullptr) return 0;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  // Unlike DrawBitmap, this returns 0 for an icon that does not fit, so the caption does not give
  // up room for it on the left side.
  if (pDC == nullptr || sz.cx >= rcIcon.Width() || sz.cy >= rcIcon.Height()) return 0;
  const CPoint pt(rcIcon.left + 1, rcIcon.top + (rcIcon.Height() - sz.cy) / 2);
  if (pDC->IsPrinting()) {
    // The icon stands on the theme's column background.
    HDC hMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
    HBITMAP hBmp = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), rcColumn.Width(), rcColumn.Height());
    if (hMem && hBmp) {
      // Moving the window origin to the column's corner lets the background and the icon be drawn
      // with the same coordinates as on the page. The origin is set back before the copy, whose
      // source is counted from the bitmap: a column at 200 with the icon at 205 is read from 5.
      HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
      CDC* pMem = CDC::FromHandle(hMem);
      ::SetWindowOrgEx(hMem, rcColumn.left, rcColumn.top, nullptr);
      // The background call takes these two by reference, so it gets local variables whose final
      // values are dropped.
      BOOL bPressed = FALSE, bDrag = FALSE;
      DrawColumnBackground(pMem, pColumn, rcColumn, bPressed, bDrag);
      pIcon->Draw(pMem, pt, sz);
      ::SetWindowOrgEx(hMem, 0, 0, nullptr);
      ::BitBlt(pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, hMem, pt.x - rcColumn.left,
               pt.y - rcColumn.top, SRCCOPY);
      ::SelectObject(hMem, hOld);
    }
    // The old bitmap was selected back above, which GDI requires before hBmp can be deleted.
    if (hBmp) ::DeleteObject(hBmp);
    if (hMem) ::DeleteDC(hMem);
  } else {
    pIcon->Draw(pDC, pt, sz);
  }
  return sz.cx + 1;
}

// Takes the icon's room off rc so that the item text starts beside it. This happens before the
// test for a null DC or a lack of space, so measuring and drawing give the text the same
// rectangle.
void CXTPReportPaintManager::DrawItemBitmap(XTP_REPORTRECORDITEM_DRAWARGS* pArgs, CRect& rc,
                                            int nImage) {
  if (pArgs == nullptr || pArgs->pControl == nullptr ||
      pArgs->pControl->GetImageManager() == nullptr || nImage < 0)
    return;
  CXTPImageManagerIcon* pIcon = pArgs->pControl->GetImageManager()->GetImage(nImage, 0);
  if (pIcon == nullptr) return;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  const int nAlign = pArgs->nTextAlign;
  // The size test below needs the original width, since rc may be narrowed by then.
  const CRect rcFull = rc;
  int x;
  // For rc from 0 to 100 and a 16-pixel icon, right alignment puts the icon at 83 and ends rc
  // there, left alignment puts it at 1 and starts rc at 17, and centring puts it at 42 with rc
  // unchanged.
  if (nAlign & 0x00400000) {
    x = rc.right - sz.cx - 1;
    rc.right = x;
  } else if (nAlign & 0x00200000) {
    x = (rc.left + rc.right - sz.cx) / 2;
  } else {
    x = rc.left + 1;
    rc.left += sz.cx + 1;
  }
  int y;
  if (nAlign & 0x01000000)
    y = rc.top;
  else if (nAlign & 0x04000000)
    y = rc.bottom - sz.cy - 1;
  else
    y = rc.top + (rc.Height() - sz.cy) / 2;
  if (pArgs->pDC == nullptr || sz.cx >= rcFull.Width() || sz.cy >= rcFull.Height()) return;
  if (pArgs->pDC->IsPrinting())
    ReportDrawIconBuffered(pArgs->pDC, pIcon, CPoint(x, y), pArgs->pDC->GetBkColor());
  else if (pArgs->pRow && pArgs->pRow->IsSelected())
    pIcon->Draw(pArgs->pDC, CPoint(x, y), pIcon->GetIcon(), sz, CLR_NONE,
                CXTPColorManager::GetColor(COLOR_HIGHLIGHT), ILD_SELECTED);
  else
    pIcon->Draw(pArgs->pDC, CPoint(x, y), sz);
}

// The number is the record's index or the row's, depending on m_bRecOrRowNum; a row without a
// record shows nothing in the first case. The offset is added just when positive, so index 0 with
// offset 1 reads 1. The spaces in the format keep the digits off the cell's edge.
void CXTPReportPaintManager::DrawRowNumber(CDC* pDC, CRect rc, CXTPReportRow* pRow) {
  if (pDC == nullptr || pRow == nullptr) return;
  int n;
  if (m_bRecOrRowNum) {
    if (pRow->GetRecord() == nullptr) return;
    n = pRow->GetRecord()->GetIndex();
  } else {
    n = pRow->GetIndex();
  }
  if (m_nRowNumberOffset > 0) n += m_nRowNumberOffset;
  CString str;
  str.Format(L" %d ", n);
  COLORREF clrText = CXTPColorManager::GetColor(COLOR_HIGHLIGHT);
  if (pRow->IsSelected()) {
    pDC->FillSolidRect(rc, CXTPColorManager::GetColor(ReportControlHasFocus(pRow->GetControl())
                                              ? COLOR_HIGHLIGHT
                                              : COLOR_BTNFACE));
    clrText = RGB(255, 255, 255);
  }
  CXTPFontDC font(pDC, &m_fontText, clrText);
  rc.top += 1;
  pDC->DrawText(str, &rc, DT_SINGLELINE | DT_RIGHT);
}

// --- Group rows

void CXTPReportPaintManager::FillGroupRowMetrics(CXTPReportGroupRow* pRow,
                                                 XTP_REPORTRECORDITEM_METRICS* pMetrics,
                                                 BOOL bPrinting) {
  // The later tests override the plain colours: a selected row in a focused control wins over
  // heading shading, and printing ignores the selection. The font pointer refers to a member of
  // the manager, so whoever reads the metrics must not delete it.
  if (pRow == nullptr || pMetrics == nullptr) return;
  pMetrics->clrForeground = m_clrGroupRowText;
  pMetrics->clrBackground = COLORREF(-1);
  if (pRow->IsSelected() && ReportControlHasFocus(pRow->GetControl()) && !bPrinting) {
    pMetrics->clrForeground = m_clrHighlightText;
    pMetrics->clrBackground = m_clrHighlight;
  } else if (m_bShadeGroupHeadings) {
    pMetrics->clrForeground = m_clrGroupShadeText;
    pMetrics->clrBackground = m_clrGroupShadeBack;
  }
  pMetrics->pFont = m_bGroupRowTextBold ? &m_fontBoldText : &m_fontText;
}

// This moves the row rectangle without resizing it. The button's real width is set afterwards by
// DrawCollapsedBitmap, which reduces rc.right to the glyph.
CRect CXTPReportPaintManager::GetCollapseButtonRect(CRect rcRow, int nLeftOffset) {
  rcRow.OffsetRect(nLeftOffset, m_szGlyph.cy / 2 - 1);
  return rcRow;
}

// The button's left edge already includes the room for an icon in front of it, so nIconSpace
// stands for an icon behind the button. The top lies seven pixels above the middle: a row 30 high
// from 0 gives 30 - 15 - 7 = 8.
CRect CXTPReportPaintManager::GetGroupCaptionRect(CRect rcButton, CRect rcRow, int nButtonWidth,
                                                  int nFallbackIndent, int nIconSpace) {
  return CRect(rcButton.left + nButtonWidth + nFallbackIndent + nIconSpace + m_nGroupCaptionIndent,
               rcRow.bottom - rcRow.Height() / 2 - 7, rcRow.right, rcRow.bottom);
}

// Paints from back to front: background, underline, focus frame, indent, button, caption, then
// icon or check box. The horizontal positions build on each other, so the button must be measured
// before the caption can be placed. With m_bUpperCaseCaptions the text in the caller's metrics is
// itself changed.
void CXTPReportPaintManager::DrawGroupRow(CDC* pDC, CXTPReportGroupRow* pRow, CRect rc,
                                          XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (pDC == nullptr || pRow == nullptr || pMetrics == nullptr) return;
  CXTPReportControl* pControl = pRow->GetControl();
  if (m_bUpperCaseCaptions) pMetrics->strText.MakeUpper();
  FillItemBackground(pDC, rc, pMetrics);
  CXTPFontDC font(pDC, pMetrics->pFont ? pMetrics->pFont : &m_fontText, pMetrics->clrForeground);

  const int d = std::max(0, pRow->GetTreeDepth() * m_nTreeIndent);
  CRect rcRow(rc.left + d, rc.top, rc.right, rc.bottom);

  if (m_nGroupUnderlineStyle == 4)
    pDC->FillSolidRect(rc.left, rc.bottom - m_nGroupUnderlineHeight, rc.Width(),
                       m_nGroupUnderlineHeight, m_clrGroupShadeBorder);
  else
    DrawPatternRect(pDC, &m_brushGroupUnderline, CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom),
                    kReportGroupUnderlineDots, m_clrGroupShadeBorder);
  // The last pixel row is kept out of the content area for the underline.
  rcRow.bottom = rc.bottom - 1;

  if (pRow->IsFocused() && ReportControlHasFocus(pControl) && !pDC->IsPrinting() && pControl &&
      pControl->m_bShowFocusFrame)
    DrawFocusedRow(pDC, CRect(rc.left + d, rc.top, rc.right, rc.bottom - 1));
  // The indent is filled after the background and the underline, both of which start at rc.left,
  // and so covers their left part.
  if (d > 0) FillIndent(pDC, CRect(rc.left, rc.top, rc.left + d, rc.bottom));

  int f = pMetrics->nGroupRowIconAlignment;
  // A missing horizontal flag defaults to 1 and a missing vertical one to 0x200. The horizontal
  // flags, as used below, are 1 before the button, 2 between button and caption, 4 after the
  // caption text and 8 at the right edge.
  if (!(f & 0xF)) f |= 1;
  if (!(f & 0xF00)) f |= 0x200;
  int w = 0, h = 0;
  CXTPImageManagerIcon* pIcon = nullptr;
  if (pMetrics->nGroupRowIcon != -1 && pControl && pControl->GetImageManager()) {
    pIcon = pControl->GetImageManager()->GetImage(pMetrics->nGroupRowIcon, 0);
    if (pIcon) {
      w = pIcon->GetWidth();
      h = pIcon->GetHeight();
    }
  }
  const int nLeftSpace = (pIcon && (f & 1)) ? w + 5 : 0;
  const int nRightSpace = (pIcon && (f & 2)) ? w + 10 : 0;

  CRect rcButton = GetCollapseButtonRect(rcRow, nLeftSpace);
  int nButtonWidth = 0;
  if (!(pDC->IsPrinting() && !m_bPrintButtons) && !pRow->IsLockExpand()) {
    nButtonWidth = DrawCollapsedBitmap(pDC, pRow, rcButton).cx;
  } else {
    // An undrawn button keeps its left edge as the anchor for the caption but gets no width.
    rcButton.right = rcButton.left;
  }
  // The rectangle is stored just for screen drawing, so a print run does not replace it with
  // printer coordinates.
  if (!pDC->IsPrinting()) pRow->m_rcCollapse = rcButton;

  int nFallback = 0;
  // The same mapping as in DrawCollapsedBitmap. If the glyph for the current state is missing and
  // the row has no icon, m_nGroupGlyphNoSpace supplies the caption's indent unless it is -1.
  const UINT nNeeded = pRow->IsExpanded() ? 0 : 1;
  if ((GetGlyphs() == nullptr || GetGlyphs()->GetImage(nNeeded, 16) == nullptr) &&
      m_nGroupGlyphNoSpace != -1 && pMetrics->nGroupRowIcon == -1)
    nFallback = m_nGroupGlyphNoSpace;

  CRect rcCaption = GetGroupCaptionRect(rcButton, rcRow, nButtonWidth, nFallback, nRightSpace);
  if (pIcon && (f & 0xC)) rcCaption.right -= w;
  if (m_bGroupRowCheckBox && !pDC->IsPrinting()) rcCaption.left += w + 10;

  const CString& strText = pMetrics->strText;
  pDC->SetBkMode(TRANSPARENT);
  CXTPMarkupContext* pContext = pControl ? pControl->GetMarkupContext() : nullptr;
  CXTPMarkupUIElement* pMarkup = nullptr;
  BOOL bOwnMarkup = FALSE;
  // Text that differs from the row's caption cannot use the row's stored markup, so it is parsed
  // for this one drawing and released below. The row's own element is borrowed and must not be
  // released here. If parsing gives nothing, the text is drawn plain.
  if (strText != pRow->GetCaption() && pContext) {
    pMarkup = XTPReportMarkupParse(pContext, strText);
    bOwnMarkup = pMarkup != nullptr;
  } else {
    pMarkup = pRow->m_pMarkupUIElement;
  }
  // Plain captions; "[n]" pieces go under the column of item index n.
  const int nBracket = strText.Find(L'[');
  if (pMarkup) {
    XTPReportMarkupSetFont(pMarkup, static_cast<HFONT>(pDC->GetCurrentFont()->GetSafeHandle()),
                           pMetrics->clrForeground);
    XTPReportMarkupMeasure(pMarkup, rcCaption.Width(), INT_MAX);
    XTPReportMarkupRender(pMarkup, pDC->GetSafeHdc(), rcCaption);
    if (bOwnMarkup) XTPReportMarkupRelease(pMarkup);
  } else if (nBracket < 0) {
    CRect rcText = rcCaption;
    pDC->DrawText(strText, &rcText, kReportSingleLine);
  } else {
    CRect rcText = rcCaption;
    const CString strLead = strText.Left(nBracket);
    pDC->DrawText(strLead, &rcText, kReportSingleLine);
    // Pieces placed under columns are kept to the right of this point, so they do not run over the
    // leading text.
    const int nLeadEnd = rcCaption.left + GetTextWidth(pDC, strLead);
    int nPos = nBracket;
    // For "Total [2]15 [3]7" the leading text is "Total ", then "15 " goes under the column with
    // item index 2 and "7" under the one with index 3. A bracket without its closing partner ends
    // the loop and the remaining text is not drawn. A missing or hidden column drops its piece but
    // not those that follow.
    while (nPos >= 0 && nPos < strText.GetLength()) {
      const int nClose = strText.Find(L']', nPos);
      if (nClose < 0) break;
      const int nIndex = ::_wtoi(strText.Mid(nPos + 1, nClose - nPos - 1));
      int nNext = strText.Find(L'[', nClose);
      const CString strPiece =
          strText.Mid(nClose + 1, (nNext < 0 ? strText.GetLength() : nNext) - nClose - 1);
      CXTPReportColumn* pColumn =
          (pControl && pControl->GetColumns()) ? pControl->GetColumns()->Find(nIndex) : nullptr;
      if (pColumn && pColumn->IsVisible()) {
        CRect rcPiece(pColumn->m_rcColumn.left + 1, rcCaption.top, pColumn->m_rcColumn.right - 1,
                      rcCaption.bottom);
        int nAlign = pColumn->GetAlignment();
        // Reversal turns left alignment into right and right into left, and leaves centred columns
        // as they are.
        if (m_bRevertAlignment && (nAlign & (DT_RIGHT | DT_CENTER)) == 0)
          nAlign |= DT_RIGHT;
        else if (m_bRevertAlignment && (nAlign & DT_RIGHT))
          nAlign &= ~DT_RIGHT;
        if (nAlign & DT_RIGHT) rcPiece.left = rcPiece.right - GetTextWidth(pDC, strPiece);
        // When the piece would start inside the leading text, it is moved to ten pixels past the
        // end of it.
        if (rcPiece.left < nLeadEnd) rcPiece.left = nLeadEnd + 10;
        pDC->DrawText(strPiece, &rcPiece, (nAlign & (DT_RIGHT | DT_CENTER)) | kReportSingleLine);
      }
      nPos = nNext;
    }
  }

  if (pIcon) {
    int x;
    if (f & 2)
      x = rcButton.left + nButtonWidth + 5;
    else if (f & 4)
      x = std::min(rcCaption.left + 5 + GetTextWidth(pDC, strText), rc.right - w - 1);
    else if (f & 8)
      x = rc.right - w - 1;
    else
      x = rcRow.left;
    int y;
    if (f & 0x100)
      y = rc.top;
    else if (f & 0x800)
      y = rc.bottom - h - 1;
    else
      y = rc.top + (rc.Height() - h) / 2;
    // DrawBitmap uses the DC's background colour behind the image when printing, so the row's
    // colour is set for the call. The rectangle is a pixel larger on each side because DrawBitmap
    // wants the image strictly smaller and insets it by one, which puts it exactly at (x, y).
    const COLORREF clrOld = pDC->SetBkColor(
        pMetrics->clrBackground == COLORREF(-1) ? RGB(255, 255, 255) : pMetrics->clrBackground);
    DrawBitmap(pDC, pControl, CRect(x - 1, y - 1, x + w + 1, y + h + 1), pMetrics->nGroupRowIcon);
    pDC->SetBkColor(clrOld);
  } else if (m_bGroupRowCheckBox && !pDC->IsPrinting()) {
    // The check box is drawn just for rows without an icon. Its state comes from the direct child
    // rows.
    CXTPReportRows* pChilds = pRow->HasChildren() ? pRow->GetChilds(FALSE) : nullptr;
    int nSelected = 0, nUnselected = 0, nWithRecord = 0;
    for (int i = 0; pChilds && i < pChilds->GetCount(); i++) {
      CXTPReportRow* pChild = pChilds->GetAt(i);
      CXTPReportRecord* pRecord = pChild->GetRecord();
      if (pRecord) nWithRecord++;
      // The record's own selection counts too, but just while the group is expanded.
      if (pChild->IsSelected() || (pRecord && pRecord->IsSelected() && pRow->IsExpanded()))
        nSelected++;
      else
        nUnselected++;
    }
    CRect rcCheck(rcButton.right + 2, rcRow.top, rcRow.right, rcRow.bottom);
    // Glyph 3 means that no counted child is unselected, 5 that the children are mixed. The flag
    // is also set on the group rows above, whose children may be groups without records and so
    // cannot show the selection by themselves.
    if (nSelected > 0) {
      DrawGlyph(pDC, rcCheck, nUnselected == 0 ? 3 : 5);
      for (CXTPReportRow* p = pRow->GetParentRow(); p; p = p->GetParentRow())
        if (p->IsGroupRow()) static_cast<CXTPReportGroupRow*>(p)->m_bChildSelected = TRUE;
    } else if (nWithRecord > 0) {
      DrawGlyph(pDC, rcCheck, 2);
    } else if (pRow->m_bChildSelected) {
      // The flag is used up when drawn: unless a group row below sets it again, the next drawing
      // shows no mark.
      pRow->m_bChildSelected = FALSE;
      DrawGlyph(pDC, rcCheck, 4);
    }
  }
}

// --- Column header and footer

void CXTPReportPaintManager::DrawColumnBackground(CDC*, CXTPReportColumn*, CRect, BOOL&, BOOL&,
                                                  CXTPReportHeader*) {}

void CXTPReportPaintManager::DrawColumnText(CDC* pDC, CRect rc, CString strCaption, UINT nAlign,
                                            BOOL bDragImage, BOOL bPressed) {
  if (pDC == nullptr) return;
  if (m_bUpperCaseCaptions && !bDragImage) strCaption.MakeUpper();
  const COLORREF clrOld = pDC->SetTextColor(bPressed ? m_clrCaptionTextPressed : m_clrCaptionText);
  UINT nFormat;
  // DT_VCENTER has no effect on wrapped text, so the height is measured first and the top is
  // lowered by half of what is left. Text 26 high in a rectangle of 40 starts 7 pixels down. The
  // measuring is done on a copy because DT_CALCRECT changes its rectangle.
  if (nAlign & DT_WORDBREAK) {
    nFormat = DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    if (nAlign & DT_RIGHT) nFormat |= DT_RIGHT;
    CRect rcCalc = rc;
    pDC->DrawText(strCaption, &rcCalc, nFormat | DT_CALCRECT);
    const int nFree = rc.Height() - rcCalc.Height();
    if (nFree > 1) rc.top += nFree / 2;
  } else {
    // Alignment is not passed on here, since DrawColumn has already moved the left edge for right
    // and centred captions.
    nFormat = kReportSingleLine;
  }
  pDC->DrawText(strCaption, &rc, nFormat);
  pDC->SetTextColor(clrOld);
}

void CXTPReportPaintManager::DrawColumnPressed(CDC* pDC, CRect rc, BOOL bPressed, BOOL,
                                               int nShadowWidth) {
  if (pDC && bPressed && m_bInvertColumnOnClick) {
    // DrawColumn has taken the shadow off the bottom by now, so it is added back in order to
    // invert the whole button.
    rc.bottom += nShadowWidth;
    pDC->InvertRect(rc);
  }
}

// FALSE means there is no glyph, and DrawTriangle then draws the mark with lines. nDown lowers the
// glyph by that many pixels, which DrawTriangle uses for a pressed column.
BOOL CXTPReportPaintManager::DrawSortGlyph(CDC* pDC, CRect rc, BOOL bToDown, int nDown) {
  if (pDC == nullptr) return FALSE;
  const UINT nGlyph = bToDown ? xtpReportGlyphSortDown : xtpReportGlyphSortUp;
  CXTPImageManagerIcon* pIcon = GetGlyphs() ? GetGlyphs()->GetImage(nGlyph, 16) : nullptr;
  if (pIcon == nullptr) return FALSE;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  pIcon->Draw(pDC,
              CPoint(rc.left + (rc.Width() - sz.cx) / 2, rc.top + (rc.Height() - sz.cy) / 2 + nDown),
              sz);
  return TRUE;
}

void CXTPReportPaintManager::DrawTriangle(CDC* pDC, CRect rc, BOOL bToDown, int, BOOL bPressed) {
  if (pDC == nullptr || rc.Width() < 11) return;
  if (DrawSortGlyph(pDC, rc, bToDown, bPressed ? 1 : 0)) return;
  const int x = (rc.left + rc.right) / 2;
  const int y = (rc.top + rc.bottom) / 2;
  struct Segment {
    BOOL bLight;
    int x0, y0, x1, y1;
  };
  // Offsets are counted from the centre and stay between -5 and 5, and the loop below relies on
  // five segments in each table. In both tables the light strokes come first, so dark ones win
  // where they cross.
  static const Segment kUp[] = {{TRUE, 0, -2, 3, 4},   {TRUE, 1, -1, 4, 5},  {TRUE, -3, 4, 3, 4},
                                {FALSE, -4, 4, -1, -2}, {FALSE, -3, 3, 0, -3}};
  static const Segment kDown[] = {{TRUE, 0, 3, 3, -3},   {TRUE, -1, 4, 2, -2},
                                  {FALSE, -4, -2, 3, -2}, {FALSE, -4, -1, -1, 5},
                                  {FALSE, -5, -2, -2, 4}};
  const Segment* pSegments = bToDown ? kDown : kUp;
  for (int i = 0; i < 5; i++) {
    const Segment& s = pSegments[i];
    CXTPPenDC pen(pDC->GetSafeHdc(), s.bLight ? COLORREF(m_clrControlLightLight)
                                              : COLORREF(m_clrControlDark));
    pDC->MoveTo(x + s.x0, y + s.y0);
    pDC->LineTo(x + s.x1, y + s.y1);
  }
}

void CXTPReportPaintManager::DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth,
                                              BOOL bPressed) {
  DrawTriangle(pDC, rc, bToDown, nShadowWidth, bPressed);
}

// Lays the header out by cutting pieces off rt: the indent, the plus/minus sign, the icon, and
// last the caption with its sort mark. That order fixes what each piece can still use, and rc
// keeps the full cell for the final checks and the inversion.
void CXTPReportPaintManager::DrawColumn(CDC* pDC, CXTPReportColumn* pColumn,
                                        CXTPReportHeader* pHeader, CRect rc, BOOL bDrawExternal,
                                        int nShadowWidth) {
  if (pDC == nullptr || pColumn == nullptr) return;
  // The header's pressed column stays pressed while its button is down;
  // the drag window draws it at (0, 0) as a cell.
  const BOOL bHeld = pHeader && pHeader->IsColumnHeld(pColumn);
  BOOL bPressed = !bDrawExternal && bHeld;
  BOOL bDragImage = bDrawExternal && !(bHeld && rc.left == 0 && rc.top == 0);
  // DrawColumnBackground takes both flags by reference, and their values after the call decide how
  // the rest of the column is drawn.
  if (bDragImage)
    DrawDraggedColumnFrame(pDC, rc);
  else
    DrawColumnBackground(pDC, pColumn, rc, bPressed, bDragImage, pHeader);

  const COLORREF clrOldBack = pDC->SetBkColor(m_clrHeaderControl);
  rc.bottom -= 1 + nShadowWidth;
  CRect rt = rc;
  if (!pColumn->IsAutoSize() && !bDragImage) rt.left += pColumn->GetIndent();

  const BOOL bSortMark = pColumn->IsSorted() && pColumn->IsSortable() &&
                         (!pDC->IsPrinting() || m_bPrintSortTriangle) &&
                         m_nColumnSortArrowStyle != 2;
  CXTPFontDC font(pDC, &m_fontCaption);
  const CString strCaption = pColumn->GetCaption();
  CXTPMarkupUIElement* pMarkup = pColumn->GetMarkupUIElement();
  const int nCaptionWidth = pMarkup ? XTPReportMarkupMeasure(pMarkup, INT_MAX, INT_MAX).cx
                                    : GetTextWidth(pDC, strCaption);

  const int a = pColumn->GetHeaderAlignment();
  const BOOL bRight = (a & DT_RIGHT) != 0;
  const BOOL bCenter = !bRight && (a & DT_CENTER) != 0;
  BOOL bIconRight = (a & 0x00400000) != 0;
  BOOL bIconCenter = !bIconRight && (a & 0x00200000) != 0;
  // A centred icon would sit on the caption, so it moves to the right side unless the caption is
  // empty.
  if (bIconCenter && !strCaption.IsEmpty()) {
    bIconCenter = FALSE;
    bIconRight = TRUE;
  }
  CXTPReportControl* pControl = pColumn->GetControl() ? pColumn->GetControl() : m_pControl;
  const int nIcon = pColumn->GetIconID();
  // A null DC makes this a pure measurement. A 16-pixel icon gives 17 + 2 = 19, and no image gives
  // 2, hence the test for more than 2.
  int iw = DrawBitmap(nullptr, pControl, rt, nIcon) + 2;
  BOOL bIcon = iw > 2;
  const int sg = bDragImage ? 17 : 10;

  if (!bDragImage && pColumn->IsPlusMinus() && !pDC->IsPrinting() &&
      (m_bColumnPlusMinusSign || pColumn->GetNextVisualBlock() != 0)) {
    const int nGlyph = m_bColumnPlusMinusSign ? (pColumn->IsExpanded() ? 1 : 0)
                                              : (pColumn->IsExpanded() ? 7 : 6);
    // The width is measured on glyph 0 whichever sign is drawn. If that glyph is missing, no sign
    // is drawn and rt keeps its width.
    const int gw = DrawGlyph(nullptr, rt, 0).cx;
    if (gw > 0) {
      CRect rcGlyph = rt;
      rcGlyph.left = rt.right - gw - 2;
      DrawGlyph(pDC, rcGlyph, nGlyph);
      rt.right = rcGlyph.left;
    }
  }
  if (m_bHideNarrowColumnIcons && bIcon && rt.Width() <= 2 * iw && !strCaption.IsEmpty())
    bIcon = FALSE;
  if (bRight || bCenter) {
    // With a caption of 60, an icon of 19 and a sort mark of 10 + 18, the need is 113. In a
    // rectangle from 0 to 200, right alignment starts at 87 and centring at 43. Content that needs
    // more than the width starts at the left, so its beginning stays visible.
    const int need = nCaptionWidth + 6 + (bIcon ? iw : 0) + (bSortMark ? sg + 18 : 0);
    if (rt.Width() > need) rt.left = bRight ? rt.right - need : (rt.left + rt.right - need) / 2;
  }
  if (bIcon) {
    CRect rcIcon = rt;
    rcIcon.bottom += nShadowWidth;
    if (bIconCenter) {
      rcIcon.left = rt.left + (rt.Width() - iw) / 2;
      rcIcon.right = rcIcon.left + iw;
      DrawColumnIcon(pDC, pColumn, rc, rcIcon, nIcon);
      rt.left = rcIcon.right + 2;
    } else if (bIconRight) {
      rcIcon.left = rt.right - iw;
      DrawColumnIcon(pDC, pColumn, rc, rcIcon, nIcon);
      rt.right = rcIcon.left;
    } else {
      rt.left += DrawColumnIcon(pDC, pColumn, rc, rcIcon, nIcon) + 2;
    }
  }
  pDC->SetBkMode(TRANSPARENT);
  rt.DeflateRect(3, 0);
  // The mark follows the caption at a distance of sg, whatever the caption's final width on
  // screen.
  int nMarkLeft = rt.left + nCaptionWidth + sg;
  const BOOL bShowText = pColumn->GetDisplayOptions() == nullptr ||
                         pColumn->GetDisplayOptions()->GetHeader() == nullptr ||
                         pColumn->GetDisplayOptions()->GetHeader()->IsShowText();
  if (!strCaption.IsEmpty() && !rt.IsRectEmpty() && bShowText) {
    // Only the caption gives up the mark's room: were the mark measured
    // against the shortened text, a caption too wide would lose the mark
    // that this style keeps for it.
    CRect rcText = rt;
    // Style 1 keeps the mark when the caption is too wide. With rt from 0 to 80, a caption of 70
    // and a gap of 10, 96 pixels are needed; the mark then takes 64 to 80 and the caption ends at
    // 62.
    if (bSortMark && nCaptionWidth + sg + 16 > rt.Width() && m_nColumnSortArrowStyle == 1 &&
        rt.Width() > 16) {
      nMarkLeft = rt.right - 16;
      rcText.right -= 18;
    }
    if (pMarkup) {
      XTPReportMarkupSetFont(pMarkup, static_cast<HFONT>(m_fontCaption.GetSafeHandle()),
                             m_clrCaptionText);
      XTPReportMarkupRender(pMarkup, pDC->GetSafeHdc(), rcText);
    } else {
      DrawColumnText(pDC, rcText, strCaption, static_cast<UINT>(a), bDragImage, bPressed);
    }
  }
  // The mark needs 16 pixels after the caption. In the other visible style a wide caption
  // therefore pushes it out altogether.
  if (bSortMark && rt.right - nMarkLeft >= 16) {
    CRect rcMark(nMarkLeft, rt.top, nMarkLeft + 16, rt.bottom);
    if (m_bSortTriangleOffsetFromRight) rcMark.SetRect(rt.right - 16, rt.top, rt.right, rt.bottom);
    if (rcMark.right <= rc.right)
      DrawSortTriangle(pDC, rcMark, !pColumn->IsSortedIncreasing(), nShadowWidth, bPressed);
  }
  // The inversion comes last so that it covers the caption, the icon and the sort mark along with
  // the background.
  DrawColumnPressed(pDC, rc, bPressed, bDragImage, nShadowWidth);
  pDC->SetBkColor(clrOldBack);
}

// Gives the height the caption needs at the column's width, plus 8 pixels of padding. Without a
// caption, or without room for one, the padding alone is returned. The width is reduced by the
// same kind of parts as in DrawColumn, since a narrower rectangle wraps into more lines.
int CXTPReportPaintManager::CalcColumnHeight(CDC* pDC, CXTPReportColumn* pColumn,
                                             int nTotalWidth) {
  if (pDC == nullptr || pColumn == nullptr) return 8;
  const int w = (pDC->IsPrinting() && !m_bPrintVirtualPageNumber)
                    ? pColumn->GetAutoSizeWidth(nTotalWidth)
                    : pColumn->GetWidth();
  CRect r = pColumn->m_rcColumn;
  r.right = r.left + w;
  if (!pColumn->IsAutoSize()) r.left += pColumn->GetIndent();
  const BOOL bSortMark = pColumn->IsSorted() && (!pDC->IsPrinting() || m_bPrintSortTriangle);
  CXTPFontDC font(pDC, &m_fontCaption);
  const CString strCaption = pColumn->GetCaption();
  const int tw = GetTextWidth(pDC, strCaption);
  CXTPReportControl* pControl = pColumn->GetControl() ? pColumn->GetControl() : m_pControl;
  const int nIconWidth = DrawBitmap(nullptr, pControl, r, pColumn->GetIconID());
  if (nIconWidth > 0) r.left += nIconWidth + 2;
  r.DeflateRect(3, 0);
  if (strCaption.IsEmpty() || r.IsRectEmpty()) return 8;
  // Room is held back for the sort mark. At a width of 100 a caption of 50 gets 58 pixels and one
  // of 200 gets 8 + 73 = 81. The lower bound of -5 leaves at least 3 pixels, so the rectangle
  // cannot turn inside out.
  if (bSortMark && m_nColumnSortArrowStyle != 2)
    r.right = std::min(static_cast<int>(r.right),
                       static_cast<int>(r.left + 8 + std::max(-5, std::min(tw, r.Width() - 27))));
  const UINT nFlags = (pColumn->GetHeaderAlignment() & DT_WORDBREAK)
                          ? DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                                DT_WORD_ELLIPSIS
                          : DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
  // With DT_CALCRECT nothing is painted; DrawText sets r to the size of the text, from which the
  // height is read below.
  pDC->DrawText(strCaption, &r, nFlags | DT_CALCRECT);
  return r.Height() + 8;
}

void CXTPReportPaintManager::DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn,
                                                     CRect rc) {
  if (pDC == nullptr || pColumn == nullptr || !pColumn->m_bDrawFooterDivider) return;
  // The light line lies just outside rc and the dark one on its last column, one pixel higher,
  // which gives an etched look. For a right edge of 100, a top of 0 and a height of 24 they cover
  // rows 6 to 20 at x = 100 and 5 to 19 at x = 99.
  pDC->FillSolidRect(rc.right, rc.top + 6, 1, rc.Height() - 9, m_clrControlLightLight);
  pDC->FillSolidRect(rc.right - 1, rc.top + 5, 1, rc.Height() - 9, m_clrControlDark);
}

void CXTPReportPaintManager::DrawColumnFooter(CDC* pDC, CXTPReportColumn* pColumn,
                                              CXTPReportHeader*, CRect rc) {
  if (pDC == nullptr || pColumn == nullptr) return;
  DrawColumnFooterDivider(pDC, pColumn, rc);
  pDC->SetBkMode(TRANSPARENT);
  CFont* pFont = pColumn->GetFooterFont()->GetSafeHandle() ? pColumn->GetFooterFont()
                                                           : &m_fontCaption;
  CXTPFontDC font(pDC, pFont, m_clrCaptionText);
  const CString strText = pColumn->GetFooterText();
  const int tw = GetTextWidth(pDC, strText);
  CRect rt(rc.left + 3, rc.top + 2, rc.right - 3, rc.bottom - 2);
  const int a = pColumn->GetFooterAlignment();
  // Alignment is done by moving the left edge, because nFormat has no alignment flags. With rt
  // from 0 to 200 and a text width of 44, right alignment starts at 150 and centring at 75. Longer
  // text stays at the left and is cut or wrapped.
  if ((a & (DT_RIGHT | DT_CENTER)) && rt.Width() > tw + 6)
    rt.left = (a & DT_RIGHT) ? rt.right - (tw + 6) : (rt.left + rt.right - (tw + 6)) / 2;
  UINT nFormat = kReportSingleLine;
  // Wrapping is used just when row heights may vary. As in DrawColumnText, wrapped text has to be
  // centred vertically by hand.
  if (!m_bFixedRowHeight && (a & DT_WORDBREAK)) {
    nFormat = DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    CRect rcCalc = rt;
    pDC->DrawText(strText, &rcCalc, nFormat | DT_CALCRECT);
    const int nFree = rt.Height() - rcCalc.Height();
    if (nFree > 1) rt.top += nFree / 2;
  }
  if (!strText.IsEmpty() && !rt.IsRectEmpty()) pDC->DrawText(strText, &rt, nFormat);
}

void CXTPReportPaintManager::DrawNoGroupByText(CDC* pDC, CRect rc) {
  DrawNoGroupByTextBox(pDC, rc, TRUE);
}

// Draws the hint as markup when a context exists and the text parses, otherwise as plain text in
// rc. The markup goes into the control's m_rcGroupByArea, not into rc, and ignores bFillBox.
void CXTPReportPaintManager::DrawNoGroupByTextBox(CDC* pDC, CRect rc, BOOL bFillBox) {
  if (pDC == nullptr || m_pControl == nullptr) return;
  CXTPMarkupContext* pContext = m_pControl->GetMarkupContext();
  if (pContext == nullptr) {
    XTPReportMarkupRelease(m_pMarkupUIElement_NoGroupBy);
    m_strMarkupUIElement_NoGroupBy.Empty();
  } else if (m_pMarkupUIElement_NoGroupBy == nullptr ||
             m_strMarkupUIElement_NoGroupBy != m_strNoGroupBy) {
    // The parsed element is kept between calls and rebuilt when the text changes; the old one is
    // released first so it does not leak. Text that does not parse leaves no element, so it is
    // tried again at the next drawing.
    XTPReportMarkupRelease(m_pMarkupUIElement_NoGroupBy);
    m_pMarkupUIElement_NoGroupBy = XTPReportMarkupParse(pContext, m_strNoGroupBy);
    m_strMarkupUIElement_NoGroupBy = m_strNoGroupBy;
  }
  CXTPFontDC font(pDC, &m_fontCaption, m_clrGroupBoxText);
  if (m_pMarkupUIElement_NoGroupBy) {
    CRect rcBox = m_pControl->m_rcGroupByArea;
    rcBox.left += 9;
    XTPReportMarkupSetFont(m_pMarkupUIElement_NoGroupBy,
                           static_cast<HFONT>(m_fontCaption.GetSafeHandle()), m_clrGroupBoxText);
    XTPReportMarkupMeasure(m_pMarkupUIElement_NoGroupBy, rcBox.Width(), INT_MAX);
    XTPReportMarkupRender(m_pMarkupUIElement_NoGroupBy, pDC->GetSafeHdc(), rcBox);
    return;
  }
  // The box is as wide as the text plus 8 but at least 55: a text of 30 gives 55 and one of 100
  // gives 108. It is not limited to the right edge of rc.
  const int nWidth = std::max(GetTextWidth(pDC, m_strNoGroupBy) + 8, 55);
  CRect rcText(rc.left, rc.top, rc.left + nWidth, rc.bottom);
  if (bFillBox) FillHeaderControl(pDC, rcText);
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(m_strNoGroupBy, &rcText, DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}
