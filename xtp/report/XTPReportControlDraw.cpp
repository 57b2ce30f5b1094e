// Painting the control: the cached picture, the background, the sections
// and the text of an empty report.
#include <algorithm>
#include <vector>

#include "core/graphics/ZELScrollBarPrint.h"
#include "mfc/Win.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

// Paints the report through a cached bitmap when double buffering is on, and straight to the
// window otherwise. OnDraw wraps Draw, which puts down the background, watermark, header, rows or
// icons, footer and drop marker in that order, so later layers cover earlier ones. Drawing also
// has lasting effects: DrawRows and DrawIconView store the rectangle of each row they place and
// refill the list of screen rows that hit tests use. Drawing clears m_bChanged, and OnPaint
// rebuilds the bitmap when that flag is set or no bitmap exists.
void CXTPReportControl::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_nEnsureVisibleRowIdx != -1) {
    const int nRow = m_nEnsureVisibleRowIdx;
    // The request is cleared before it is carried out, so a paint caused by the scrolling does not
    // repeat it. Both requests come before the bitmap is rebuilt, so the picture already shows the
    // new position.
    m_nEnsureVisibleRowIdx = -1;
    EnsureVisible(m_pSectionBody->GetRows()->GetAt(nRow));
  }
  if (m_nEnsureVisibleColumnIdx != -1) {
    const int nColumn = m_nEnsureVisibleColumnIdx;
    m_nEnsureVisibleColumnIdx = -1;
    EnsureColumnVisible(m_pColumns->GetAt(nColumn));
  }
  // While updates are locked the last picture stays.
  if (m_bDoubleBuffering && m_nLockUpdateCount == 0 &&
      (m_bChanged || m_bmpCache.GetSafeHandle() == nullptr)) {
    // The old bitmap has to go first, because a CBitmap holds one handle at a time. The new one
    // takes the present client size.
    m_bmpCache.DeleteObject();
    // The bitmap is made to match the window's DC. A fresh memory DC holds a monochrome bitmap,
    // and matching that would lose the colours.
    m_bmpCache.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    OnDraw(&memDC);
    // The bitmap must be taken out of this DC before the copy below, since GDI does not allow it
    // to be selected into two at once.
    memDC.SelectObject(pOld);
  }
  if (m_bmpCache.GetSafeHandle()) {
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    // Reached without double buffering, and also while updates are locked before a first picture
    // exists.
    OnDraw(&dc);
  }
}

LRESULT CXTPReportControl::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (pDC == nullptr) return 0;
  if (m_bmpCache.GetSafeHandle()) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    // Without a cached picture the report is drawn straight into the caller's DC. This goes past
    // OnDraw, so the grey look of a disabled control is not added.
    Draw(pDC);
  }
  return 1;
}

// Greying works on finished pixels over the whole client area, so it has to follow Draw. The
// result goes into the cached picture when the target is the memory DC.
void CXTPReportControl::OnDraw(CDC* pDC) {
  Draw(pDC);
  m_bChanged = FALSE;
  if (pDC && GetSafeHwnd() && !IsWindowEnabled() && m_pPaintManager->m_bGrayIfDisable) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CXTPImageManager::DisableBitmap(pDC->GetSafeHdc(), rcClient);
  }
}

// The frame, the scroll bars and the client area inside them, as the
// screen shows them: the system's own print leaves the bars out.
LRESULT CXTPReportControl::OnPrint(WPARAM wParam, LPARAM lParam) {
  // The lambda captures nothing, so it can be passed as a plain function pointer. The control
  // travels in the context argument instead.
  const auto frame = [](void* pContext, HDC hdc, const RECT& rcWindow) {
    auto* pThis = static_cast<CXTPReportControl*>(pContext);
    if (pThis->m_pPaintManager)
      pThis->m_pPaintManager->DrawWindowFrame(CDC::FromHandle(hdc), rcWindow);
  };
  ZELPrintWindow(GetSafeHwnd(), reinterpret_cast<HDC>(wParam), lParam, frame, this);
  return 0;
}

void CXTPReportControl::OnNcPaint() {
  CWindowDC dc(this);
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // A window DC has its origin at the window's own corner, while GetWindowRect answers in screen
  // coordinates. A window from (200,150) to (600,450) becomes (0,0) to (400,300).
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  m_pPaintManager->DrawWindowFrame(&dc, rcWindow);
}

// --- Watermark

namespace {

// A 32-bit copy of hBitmap; every alpha byte 255 when bOpaque.
HBITMAP ReportWatermarkCopy(HBITMAP hBitmap, BOOL bOpaque) {
  // The result is a new bitmap that the caller must delete, or null when hBitmap cannot be
  // described or has no size. The source stays with the caller and must not be selected into
  // another DC during the call.
  BITMAP bm = {};
  if (::GetObjectW(hBitmap, sizeof(bm), &bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight == 0) return nullptr;
  // A 32-bit picture may carry alpha of its own, so it is copied as it is unless the caller asks
  // for an opaque one.
  if (bm.bmBitsPixel == 32 && !bOpaque)
    return static_cast<HBITMAP>(::CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  const int cx = bm.bmWidth, cy = std::abs(bm.bmHeight);
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  // The negative height makes the rows run from the top down.
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HBITMAP hCopy = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (hCopy == nullptr || pBits == nullptr) return hCopy;
  HDC hSrc = ::CreateCompatibleDC(nullptr);
  HDC hDst = ::CreateCompatibleDC(nullptr);
  HGDIOBJ hOldSrc = ::SelectObject(hSrc, hBitmap);
  HGDIOBJ hOldDst = ::SelectObject(hDst, hCopy);
  ::BitBlt(hDst, 0, 0, cx, cy, hSrc, 0, 0, SRCCOPY);
  ::GdiFlush();
  // Without alpha of its own the picture is opaque; the watermark's alpha
  // then blends it as a whole.
  DWORD* p = static_cast<DWORD*>(pBits);
  // A copy from a picture without alpha leaves the top byte at 0, which would blend as fully
  // transparent. A pixel 0x00204060 becomes 0xFF204060. The flush above makes sure GDI has
  // finished before the bits are touched.
  for (int i = 0; i < cx * cy; i++) p[i] |= 0xFF000000;
  ::SelectObject(hSrc, hOldSrc);
  ::SelectObject(hDst, hOldDst);
  ::DeleteDC(hSrc);
  ::DeleteDC(hDst);
  return hCopy;
}

}  // namespace

// The handle still belongs to the control, and the next SetWatermarkBitmap deletes it. Callers
// must not delete it or keep it beyond that.
HBITMAP CXTPReportControl::GetWatermarkBitmap() { return m_hbmpWatermark; }

// Stores a copy, so the caller keeps ownership of hBitmap. The old picture is deleted before the
// new one is tried, so a failure leaves the control with no watermark. Null removes the watermark
// and counts as success. The alpha is stored in each of these cases.
BOOL CXTPReportControl::SetWatermarkBitmap(HBITMAP hBitmap, BYTE nAlpha) {
  m_WatermarkTransparency = nAlpha;
  if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
  m_hbmpWatermark = nullptr;
  m_bmWatermark = BITMAP();
  if (hBitmap == nullptr) return TRUE;
  m_hbmpWatermark = ReportWatermarkCopy(hBitmap, FALSE);
  if (m_hbmpWatermark == nullptr || ::GetObjectW(m_hbmpWatermark, sizeof(m_bmWatermark), &m_bmWatermark) == 0) {
    if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
    m_hbmpWatermark = nullptr;
    return FALSE;
  }
  return TRUE;
}

// Works like the overload above but loads the picture from a file; a null or empty path removes
// the watermark. If the file cannot be loaded the previous picture is gone as well.
BOOL CXTPReportControl::SetWatermarkBitmap(LPCTSTR pszFile, BYTE nAlpha) {
  m_WatermarkTransparency = nAlpha;
  if (pszFile == nullptr || *pszFile == 0) {
    if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
    m_hbmpWatermark = nullptr;
    return TRUE;
  }
  if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
  m_hbmpWatermark = nullptr;
  BOOL bAlpha = FALSE;
  HBITMAP hLoaded = CXTPImageManager::LoadBitmapFromFile(pszFile, &bAlpha);
  if (hLoaded == nullptr) return FALSE;
  // A loaded picture with alpha is kept as the watermark itself. One without is replaced by an
  // opaque copy, and then the loaded handle has to be deleted here.
  m_hbmpWatermark = bAlpha ? hLoaded : ReportWatermarkCopy(hLoaded, TRUE);
  if (!bAlpha) ::DeleteObject(hLoaded);
  if (m_hbmpWatermark == nullptr || ::GetObjectW(m_hbmpWatermark, sizeof(m_bmWatermark), &m_bmWatermark) == 0) {
    if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
    m_hbmpWatermark = nullptr;
    return FALSE;
  }
  return TRUE;
}

// Fits the picture to the area of the sections, aligns it there and blends it over the background.
// Draw calls it before the rows, so their text stays on top.
void CXTPReportControl::DrawWatermark(CDC* pDC, const CRect& rcClient) {
  if (m_hbmpWatermark == nullptr || pDC == nullptr) return;
  const CRect rcArea = m_pSections->m_rcSections;
  if (rcArea.IsRectEmpty()) return;
  CRect rcDest = rcArea;
  int w = m_bmWatermark.bmWidth, h = std::abs(m_bmWatermark.bmHeight);
  if (w <= 0 || h <= 0) return;
  const DWORD f = m_WatermarkAlignment;
  // Without the bit 0x100 the picture keeps its size and is cropped to its upper left part. A
  // picture 300 wide in an area 200 wide shows its first 200 columns.
  if (!(f & 0x100)) {
    if (rcDest.Width() > w) rcDest.right = rcDest.left + w; else w = rcDest.Width();
    if (rcDest.Height() > h) rcDest.bottom = rcDest.top + h; else h = rcDest.Height();
  } else {
    // Cuts the source to the area, so a picture larger than the area is cropped and not shrunk.
    if (f & 0x200) {
      w = std::min(w, rcDest.Width());
      h = std::min(h, rcDest.Height());
    }
    // Keeps the target no larger than the source, so a small picture is not enlarged.
    if (f & 0x400) {
      if (w < rcDest.Width()) rcDest.right = rcDest.left + w;
      if (h < rcDest.Height()) rcDest.bottom = rcDest.top + h;
    }
    if (f & 0x800) {
      // Keeps the proportions by limiting the width first and then the height from the new width.
      // A 200 by 100 picture in 400 by 300 allows 300 * 200 / 100 = 600, so the width stays 400
      // and the height becomes 400 * 100 / 200 = 200.
      rcDest.right = rcDest.left + std::min(rcDest.Width(), rcDest.Height() * w / h);
      rcDest.bottom = rcDest.top + std::min(rcDest.Height(), rcDest.Width() * h / w);
    }
  }
  // What is left of the area after fitting is shared out by the alignment. With 200 spare pixels
  // across, centring shifts by 100 and right alignment by 200; other values stay at the left or
  // top.
  const int dx = rcArea.Width() - rcDest.Width(), dy = rcArea.Height() - rcDest.Height();
  if ((f & 0xF) == 2) rcDest.OffsetRect(dx / 2, 0);
  else if ((f & 0xF) == 4) rcDest.OffsetRect(dx, 0);
  if ((f & 0xF0) == 0x20) rcDest.OffsetRect(0, dy / 2);
  else if ((f & 0xF0) == 0x40) rcDest.OffsetRect(0, dy);
  HDC hMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
  HGDIOBJ hOld = ::SelectObject(hMem, m_hbmpWatermark);
  if (f & 0x100) {
    // An opaque 32-bit picture of the client area: the blend then takes
    // the watermark's alpha alone.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // The temporary picture is as large as the client area, so rcDest can be used in it without
    // conversion. The white around the watermark is blended over the control as well.
    bmi.bmiHeader.biWidth = rcClient.Width();
    bmi.bmiHeader.biHeight = -rcClient.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HDC hTemp = ::CreateCompatibleDC(pDC->GetSafeHdc());
    HBITMAP hTempBitmap = ::CreateDIBSection(hTemp, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOldTemp = ::SelectObject(hTemp, hTempBitmap);
    RECT rcFill = {0, 0, rcClient.Width(), rcClient.Height()};
    ::FillRect(hTemp, &rcFill, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetStretchBltMode(hTemp, HALFTONE);
    ::StretchBlt(hTemp, rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height(), hMem, 0, 0, w, h, SRCCOPY);
    ::GdiFlush();
    if (pBits) {
      DWORD* p = static_cast<DWORD*>(pBits);
      // Drawing with GDI does not keep the alpha byte, so each pixel is made opaque again before
      // blending.
      for (int i = 0; i < rcClient.Width() * rcClient.Height(); i++) p[i] |= 0xFF000000;
    }
    XTPDrawAlphaBlend(pDC->GetSafeHdc(), rcClient, hTemp, rcClient, m_WatermarkTransparency);
    ::SelectObject(hTemp, hOldTemp);
    ::DeleteObject(hTempBitmap);
    ::DeleteDC(hTemp);
  } else {
    // Here the picture goes to the blend directly, so alpha stored in its own pixels can take part
    // along with the overall value.
    XTPDrawAlphaBlend(pDC->GetSafeHdc(), rcDest, hMem, CRect(0, 0, w, h), m_WatermarkTransparency);
  }
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
}

// --- Drop markers

void CXTPReportControl::DrawDropMarker(CDC* pDC) {
  if (pDC == nullptr) return;
  const CRect rcBody = m_pSectionBody->m_rcSection;
  int y = m_nDropPos;
  // In an empty report a stored 0 stands for the top of the body.
  if (y == 0 && m_pSectionBody->GetRows()->GetCount() == 0) y = rcBody.top;
  // One line above the body is allowed, for a drop before the first row. A position outside the
  // body, for example after a resize, draws nothing.
  if (y < rcBody.top - 1 || y > rcBody.bottom) return;
  DrawDropMarker(pDC, y);
}

// Draws the marker at y without checking it against the body; the overload above does that.
void CXTPReportControl::DrawDropMarker(CDC* pDC, int y) {
  if (pDC == nullptr) return;
  const CRect rcBody = m_pSectionBody->m_rcSection;
  const COLORREF clr = m_pPaintManager->m_clrHotDivider;
  pDC->FillSolidRect(rcBody.left, y, rcBody.Width(), 1, clr);
  CXTPPenDC pen(pDC->GetSafeHdc(), clr);
  CXTPBrushDC brush(pDC->GetSafeHdc(), clr);
  // Arrows five pixels high pointing inward at both ends.
  const int l = rcBody.left, r = rcBody.right - 1;
  const POINT left[7] = {{l, y - 2}, {l + 2, y - 2}, {l + 4, y}, {l + 2, y + 2}, {l, y + 2}, {l, y}, {l, y - 2}};
  const POINT right[7] = {{r, y - 2}, {r - 2, y - 2}, {r - 4, y}, {r - 2, y + 2}, {r, y + 2}, {r, y}, {r, y - 2}};
  pDC->Polygon(left, 7);
  pDC->Polygon(right, 7);
}

void CXTPReportControl::Draw(CDC* pDC) {
  if (pDC == nullptr) return;
  pDC->SetBkMode(TRANSPARENT);
  if (GetSafeHwnd() && (GetExStyle() & WS_EX_RTLREADING)) pDC->SetTextAlign(pDC->GetTextAlign() | TA_RTLREADING);
  CRect rcClient;
  GetClientRect(&rcClient);
  pDC->FillSolidRect(rcClient, m_pPaintManager->GetControlBackColor(this));
  DrawWatermark(pDC, rcClient);
  if (m_pReportHeader) {
    CRect rcHeader = m_rcHeaderArea;
    // The rectangle is a copy widened to the full header, which can be wider than the window. The
    // scroll offset is passed separately.
    rcHeader.right = rcHeader.left + m_pReportHeader->GetWidth();
    m_pReportHeader->Draw(pDC, rcHeader, m_nLeftOffset);
    m_pReportHeader->DrawGroupByControl(pDC, m_rcGroupByArea);
  }
  if (m_bIconView) {
    CRect rcBody = m_pSectionBody->m_rcSection;
    // Icons are drawn for the body rows alone; the drawing of m_pSections is left out in this
    // view.
    DrawIconView(pDC, rcBody);
  } else {
    m_pSections->Draw(pDC);
  }
  if (m_pReportHeader && m_rcFooterArea.Height() > 0) {
    CRect rcFooter = m_rcFooterArea;
    m_pReportHeader->DrawFooter(pDC, rcFooter);
  }
  // Row drags come with drag and drop; a stored marker position shows now.
  if (m_nDropPos != -1 && m_pPaintManager->m_bShowDropMarker) DrawDropMarker(pDC);
  m_bChanged = FALSE;
}

namespace {

// Takes from cells the next block of merged cells that touch edge to
// edge (corners do not) and answers its range: columns a0..a1, rows
// b0..b1, and the union of its cells.
BOOL ReportTakeMergedBlock(std::vector<XTP_REPORT_MERGED_CELL>& cells, int& a0, int& b0, CRect& rcBlock) {
  int c0 = -1, c1 = -1, r0 = -1, r1 = -1, a1 = -1, b1 = -1;
  a0 = b0 = -1;
  std::vector<XTP_REPORT_MERGED_CELL> rest;
  for (size_t i = 0; i < cells.size(); i++) {
    const XTP_REPORT_MERGED_CELL& e = cells[i];
    BOOL bJoin;
    // The first cell starts the block, so each call removes at least one cell from the list. The
    // loop in DrawRows relies on this to end.
    if (i == 0) {
      c0 = c1 = e.nOrdinal;
      r0 = r1 = e.nRow;
      a0 = a1 = e.nColumn;
      b0 = b1 = e.nRow;
      rcBlock = e.rcCell;
      continue;
    }
    // Touching is judged by nOrdinal, while the column range handed back is built from nColumn,
    // which DrawRows uses as an index into the columns.
    const BOOL bInC = e.nOrdinal >= c0 && e.nOrdinal <= c1;
    const BOOL bInR = e.nRow >= r0 && e.nRow <= r1;
    // With a block of ordinals 2 to 3 in row 5, a cell at ordinal 2 in row 6 joins, and one at
    // ordinal 4 in row 6 meets just a corner and waits for a later call. Cells are compared with
    // the block as it has grown so far.
    bJoin = (bInC && bInR) || (bInC && (e.nRow == r0 - 1 || e.nRow == r1 + 1)) ||
            (bInR && (e.nOrdinal == c0 - 1 || e.nOrdinal == c1 + 1));
    if (!bJoin) {
      rest.push_back(e);
      continue;
    }
    c0 = std::min(c0, e.nOrdinal);
    c1 = std::max(c1, e.nOrdinal);
    r0 = std::min(r0, e.nRow);
    r1 = std::max(r1, e.nRow);
    a0 = std::min(a0, e.nColumn);
    a1 = std::max(a1, e.nColumn);
    b0 = std::min(b0, e.nRow);
    b1 = std::max(b1, e.nRow);
    rcBlock.UnionRect(rcBlock, e.rcCell);
  }
  // The cells that did not join stay in their order for the next call.
  cells.swap(rest);
  return a0 >= 0 && a1 >= 0 && b0 >= 0 && b1 >= 0;
}

}  // namespace

// Lays out rows from nTopRow downward and answers the index of the first row not placed, which
// lets a printout go on with the next page. With a null pDC it still sets row rectangles and
// refills the screen rows, but paints nothing.
int CXTPReportControl::DrawRows(CDC* pDC, CRect& rcRows, int nTop, CXTPReportRows* pRows, int nTopRow,
                                int nColumnFrom, int nColumnTo, int* pnHeight) {
  if (pRows == nullptr) return nTopRow;
  CXTPReportScreenRows* pScreen = pRows->GetScreenRows();
  if (pScreen) {
    // The list is emptied first, so hit tests do not find rows from an earlier scroll position.
    pScreen->Clear();
    pScreen->SetSize(0, 100);
  }
  const BOOL bPrinting = pDC && pDC->IsPrinting();
  int y = nTop;
  int nRow = std::max(0, nTopRow);
  CXTPReportMergedCells merged;
  if (m_pColumns->GetVisibleColumnsCount() > 0) {
    // A printed page uses the width it is given and no scroll offset, while the screen uses the
    // total column width shifted by m_nLeftOffset.
    const int nWidth = bPrinting ? rcRows.Width() : GetTotalColumnsWidth();
    const int nLeftOffset = bPrinting ? 0 : m_nLeftOffset;
    const BOOL bVirtual = pRows->IsVirtualMode();
    for (; nRow < pRows->GetCount(); nRow++) {
      CXTPReportRow* pRow = pRows->GetAt(nRow);
      if (y >= rcRows.bottom) break;
      const int nHeight = pRow->GetHeight(pDC, nWidth);
      // A printed page takes whole rows only.
      if (bPrinting && y + nHeight > rcRows.bottom) break;
      const CRect rcRow(rcRows.left, y, rcRows.left + nWidth, y + nHeight);
      pRow->m_rcRow = rcRow;
      // Merged cells are collected here and painted after the loop, because a block can span
      // several rows and its full size is not known until they are placed.
      if (pDC) pRow->Draw(pDC, rcRow, rcRows, nLeftOffset, &merged, nColumnFrom, nColumnTo);
      if (pScreen && bVirtual) {
        // The virtual row is reused for the next record: hit tests keep a
        // copy of what was drawn.
        CXTPReportRow* pCopy = CreateRow();
        pCopy->InitRow(pRow);
        pScreen->Add(pCopy);
      } else if (pScreen) {
        // The list holds a reference of its own to a shared row. The copy made for a virtual row
        // needs none added, as its first reference passes to the list.
        pRow->InternalAddRef();
        pScreen->Add(pRow);
      }
      y += nHeight;
    }
  }
  if (pDC && !merged.m_arrTargets.empty()) {
    if (!bPrinting) {
      CRgn rgn;
      // The clip keeps blocks that reach past the rows from painting over the areas around them.
      // It is removed again below.
      rgn.CreateRectRgnIndirect(&rcRows);
      pDC->SelectClipRgn(&rgn);
    }
    for (auto& target : merged.m_arrTargets) {
      int a0 = -1, b0 = -1;
      CRect rcBlock;
      while (!target.second.empty()) {
        // A refused block has already been taken out of the list, so going on with the loop cannot
        // repeat it.
        if (!ReportTakeMergedBlock(target.second, a0, b0, rcBlock)) continue;
        CXTPReportRow* pRow = pRows->GetAt(b0);
        if (pRow == nullptr) continue;
        CXTPReportColumn* pColumn = m_pColumns->GetAt(a0);
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = this;
        args.pRow = pRow;
        args.pColumn = pColumn;
        args.pItem = target.first;
        args.pDC = pDC;
        args.nTextAlign = pColumn ? pColumn->GetAlignment() : 0;
        // Flipping this one bit turns left alignment (0) into right (2) and right back into left.
        if (m_pPaintManager->m_bRevertAlignment) args.nTextAlign ^= DT_RIGHT;
        // The last column and line of the block are kept free for the grid lines, which are drawn
        // with the full rectangle.
        args.rcItem = CRect(rcBlock.left, rcBlock.top, rcBlock.right - 1, rcBlock.bottom - 1);
        target.first->Draw(&args);
        pRow->DrawGridLines(pDC, pColumn, rcBlock);
      }
    }
    if (!bPrinting) pDC->SelectClipRgn(nullptr);
  }
  // The grid goes on from the lower edge of the last row, and only when space is left beneath it.
  if (pDC && m_pPaintManager->m_bDrawGridForEmptySpace && y < rcRows.bottom) {
    CRect rcEmpty(rcRows.left, y, rcRows.right, rcRows.bottom);
    if (!bPrinting) {
      CRgn rgn;
      rgn.CreateRectRgnIndirect(&rcRows);
      pDC->SelectClipRgn(&rgn);
    }
    DrawEmptyGrid(pDC, m_pPaintManager->GetDefaultRowHeight(pDC, nullptr), bPrinting ? 0 : m_nLeftOffset,
                  rcEmpty);
    if (!bPrinting) pDC->SelectClipRgn(nullptr);
  }
  if (pRows->GetCount() == 0) DrawNoItemsText(pDC, rcRows);
  // The height is measured from the top of rcRows, so a start at nTop below that edge is included.
  if (pnHeight) *pnHeight = y - rcRows.top;
  return nRow;
}

void CXTPReportControl::DrawIconView(CDC* pDC, CRect& rc) {
  CXTPReportRows* pRows = m_pSectionBody->GetRows();
  CXTPReportScreenRows* pScreen = pRows->GetScreenRows();
  if (pScreen) {
    pScreen->Clear();
    pScreen->SetSize(0, 100);
  }
  const int cx = m_iIconWidthSpacing, cy = m_iIconHeightSpacing;
  if (pDC == nullptr || cx <= 0 || cy <= 0) return;
  // At least one icon goes in a row, which also keeps the divisions below from dividing by zero. A
  // width of 400 with a spacing of 120 gives three.
  m_iIconPerRow = std::max(1, GetTotalColumnsWidth() / cx);
  const int nTop = std::max(0, m_pSectionBody->GetTopRowIndex());
  // Rounds the top index up to the start of a line of icons: with three in a row, index 4 gives (4
  // + 2) / 3 * 3 = 6.
  const int nStart = (nTop + m_iIconPerRow - 1) / m_iIconPerRow * m_iIconPerRow;
  // y starts one cell too high because the first index is a multiple of m_iIconPerRow, and the
  // loop moves down a line before drawing it.
  int x = rc.left, y = rc.top - cy;
  for (int i = nStart; i < pRows->GetCount(); i++) {
    if (i % m_iIconPerRow == 0) {
      y += cy;
      x = rc.left;
    }
    if (y >= rc.bottom) break;
    CXTPReportRow* pRow = pRows->GetAt(i);
    const CRect rcCell(x, y, x + cx, y + cy);
    pRow->m_rcRow = rcCell;
    pRow->Draw(pDC, rcCell, rc, 0, nullptr, 0, m_pColumns->GetCount());
    if (pScreen) {
      // The list keeps its own reference to the row, as in DrawRows.
      pRow->InternalAddRef();
      pScreen->Add(pRow);
    }
    x += cx;
  }
}

void CXTPReportControl::DrawNoItemsText(CDC* pDC, CRect& rc) {
  if (pDC == nullptr) return;
  const CString strText = m_pPaintManager->m_strNoItems;
  if (strText.IsEmpty()) return;
  CXTPFontDC font(pDC, m_pPaintManager->GetTextFont(), m_pPaintManager->m_clrWindowText);
  // Works on a copy, so the inner margin does not change the caller's rectangle.
  CRect rcText(rc);
  rcText.DeflateRect(5, 5, 5, 5);
  XTPMarkupDrawText(m_pMarkupContext, pDC->GetSafeHdc(), strText, &rcText);
}
