// Where the controls of a bar go: the toolbar rows (wrapping, fitting to a
// length, hiding what does not fit, right alignment and stretching) and the
// menu columns.
#include <algorithm>
#include <functional>
#include <vector>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"

namespace {

// Computes the rectangles of a bar's controls, for toolbars and for menus. A toolbar layout copies
// the controls into records, tries wraps on those until one suits the mode, and places them from
// an origin of 0. Only a commit then adds the borders, centres each row, aligns and stretches, and
// writes the result back to the controls. Large-button bars take their own path, which changes
// button styles on the controls while still measuring. The menu layout uses no records and sets
// the rectangles directly.
constexpr DWORD kLayoutHideOverflow = 0x80;
constexpr DWORD kLayoutGroupRows = 0x100;
constexpr int kLayoutMaxWidth = 32767;
constexpr DWORD kLayoutLargeButtons = 0x200000;  // the bar's large-button arrangement

// Working copy of one control. The searches below wrap the same records many times over, so
// positions and wrap or hide marks stay here until CalcToolbarLayout commits them.
struct LayoutRecord {
  CRect rc;
  CRect rcRow;
  CSize sz;
  BOOL bVisible = FALSE;
  BOOL bWrap = FALSE;
  BOOL bHide = FALSE;
  BOOL bBeginGroup = FALSE;
  XTPButtonStyle style = xtpButtonAutomatic;  // when the size was measured
  CXTPControl* pControl = nullptr;
};

// One pass over the records of a bar: the axis and the two gap pairs, each
// (along a row, across rows).
struct LayoutPass {
  std::vector<LayoutRecord> records;
  BOOL bVert = FALSE;
  CSize szSeparator;
  CSize szSpacing;

  // On a vertical bar a button 23 wide and 40 high is 40 along and 23 across. The gap pairs are
  // already stored as (along, across) and need no such turn.
  int Along(CSize sz) const { return bVert ? sz.cy : sz.cx; }
  int Across(CSize sz) const { return bVert ? sz.cx : sz.cy; }
  CSize Gap(const LayoutRecord& rec) const { return rec.bBeginGroup ? szSeparator : szSpacing; }

  // Returns the number of rows; may add LM_STRETCH to the mode.
  int Wrap(int nWidth, DWORD& dwMode) {
    int nCount = static_cast<int>(records.size());
    for (LayoutRecord& rec : records) rec.bWrap = rec.bHide = FALSE;
    // nRowStart is the index of the row's first control; -1 means that the next visible one opens
    // a row, whatever its length.
    int nRows = 1, nPos = 0, nRowStart = -1;
    int i = 0;
    while (i < nCount) {
      LayoutRecord& rec = records[i];
      if (!rec.bVisible) {
        i++;
        continue;
      }
      // A forced wrap counts only when the row already holds something, so a flagged first control
      // adds no empty row.
      if (nRowStart >= 0 && (rec.pControl->GetFlags() & xtpFlagWrapRow)) {
        rec.bWrap = TRUE;
        nRows++;
        nRowStart = -1;
      }
      if (nRowStart < 0) {
        nRowStart = i;
        nPos = Along(rec.sz);
        i++;
        continue;
      }
      int nEnd = nPos + Gap(rec).cx + Along(rec.sz);
      // With group rows, a group start breaks the row even where there is room.
      BOOL bTooLong = nEnd > nWidth || ((dwMode & kLayoutGroupRows) && rec.bBeginGroup);
      if (!bTooLong) {
        nPos = nEnd;
        i++;
        continue;
      }
      if (dwMode & kLayoutHideOverflow) {
        // Hides everything from the first control that does not fit up to the next forced wrap.
        // The control at i cannot carry that flag, as it would have opened a row above, so the
        // loop moves on by at least one.
        int j = i;
        while (j < nCount && !(records[j].pControl->GetFlags() & xtpFlagWrapRow)) {
          records[j].bHide = TRUE;
          j++;
        }
        dwMode |= LM_STRETCH;
        i = j;  // the flag-0x80 control, if any, starts the next row
        continue;
      }
      int nBreak = i;
      // Prefers to break at the nearest group start inside the row, to keep a group together.
      // Controls of 30 with gaps of 5 in a width of 70 end at 30, 65 and 100, so the third breaks
      // the row; if the second begins a group, the break goes back to it and the third is tried
      // again beside it. Since k stays above nRowStart, each break moves the row start forward and
      // the loop ends.
      for (int k = i; k > nRowStart; k--) {
        if (records[k].bVisible && records[k].bBeginGroup) {
          nBreak = k;
          break;
        }
      }
      records[nBreak].bWrap = TRUE;
      nRows++;
      nRowStart = nBreak;
      nPos = Along(records[nBreak].sz);
      i = nBreak + 1;
      dwMode |= LM_STRETCH;
    }
    return nRows;
  }

  // Places the records in rows from the origin; vertical bars put their
  // columns right to left with the first column's right edge at 0.
  CSize Place() {
    int nAlong = 0, nAcross = 0, nThick = 0;
    BOOL bFirst = TRUE;
    size_t nColumnStart = 0;
    // Columns are first built left to right, then mirrored once their thickness is known. A first
    // column 23 thick goes from 0..23 to -23..0; with a gap of 5 a second one 20 thick goes from
    // 28..48 to -48..-28.
    auto closeColumn = [&](size_t nEnd) {
      if (!bVert) return;
      // Mirror the column [nAcross, nAcross + nThick) to the left of 0.
      for (size_t k = nColumnStart; k < nEnd; k++) {
        LayoutRecord& r = records[k];
        if (!r.bVisible || r.bHide) continue;
        r.rc.OffsetRect(-2 * nAcross - nThick, 0);
      }
    };
    for (size_t k = 0; k < records.size(); k++) {
      LayoutRecord& rec = records[k];
      if (!rec.bVisible || rec.bHide) continue;
      // The gap before a wrapped control goes across the rows, otherwise along them. A wrap mark
      // on the first placed control is ignored.
      if (!bFirst && rec.bWrap) {
        closeColumn(k);
        nAcross += nThick + Gap(rec).cy;
        nAlong = 0;
        nThick = 0;
        nColumnStart = k;
      } else if (!bFirst) {
        nAlong += Gap(rec).cx;
      }
      if (bVert)
        rec.rc = CRect(CPoint(nAcross, nAlong), rec.sz);
      else
        rec.rc = CRect(CPoint(nAlong, nAcross), rec.sz);
      nAlong += Along(rec.sz);
      nThick = std::max(nThick, Across(rec.sz));
      bFirst = FALSE;
    }
    closeColumn(records.size());
    CSize sz(0, 0);
    for (const LayoutRecord& rec : records) {
      if (!rec.bVisible || rec.bHide) continue;
      // Vertical positions run to the left of 0, so the width is the distance to the leftmost
      // edge.
      if (bVert) {
        sz.cx = std::max(sz.cx, static_cast<LONG>(-rec.rc.left));
        sz.cy = std::max(sz.cy, rec.rc.bottom);
      } else {
        sz.cx = std::max(sz.cx, rec.rc.right);
        sz.cy = std::max(sz.cy, rec.rc.bottom);
      }
    }
    return sz;
  }

  CSize WrapAndPlace(int nWidth, DWORD& dwMode) {
    Wrap(nWidth, dwMode);
    return Place();
  }

  // The length is a height: the narrowest wrap whose height fits. Each
  // step moves a bound, so the search ends.
  void FitHeight(int nLength, DWORD& dwMode) {
    // Halves the range 0 to 32767, at most 15 trials. Too high a result asks for a wider wrap, one
    // that is low enough for a narrower one.
    int nMin = 0, nMax = kLayoutMaxWidth;
    while (nMin < nMax) {
      int nMid = (nMin + nMax) / 2;
      CSize sz = WrapAndPlace(nMid, dwMode);
      if (sz.cy == nLength) return;
      if (sz.cy > nLength)
        nMin = nMid + 1;
      else
        nMax = nMid;
    }
    // The last trial may have used another width, so the records are wrapped again at the one
    // found.
    Wrap(nMax, dwMode);
  }

  // The length is a width: the smallest width that keeps the row count,
  // then the measured width, so rows are as even as the wrap allows.
  void FitWidth(int nLength, DWORD& dwMode) {
    int nRows = Wrap(nLength, dwMode);
    // Width 0 gives the largest number of rows. If that equals nRows, narrowing cannot add rows
    // and the search is skipped.
    if (nLength >= 1 && Wrap(0, dwMode) != nRows) {
      int nMin = 0, nMax = nLength;
      while (nMin < nMax) {
        // Four controls of 30 without gaps in a length of 100 wrap as three and one. The smallest
        // width that still gives two rows is 60, which makes it two and two.
        int nMid = (nMin + nMax) / 2;
        if (Wrap(nMid, dwMode) <= nRows)
          nMax = nMid;
        else
          nMin = nMid + 1;
      }
      Wrap(nMax, dwMode);
    } else {
      Wrap(nLength, dwMode);
    }
    CSize sz = Place();
    Wrap(Along(sz), dwMode);
  }

  // Neither much higher than wide nor the other way.
  void Balance(DWORD& dwMode) {
    // Looks for equal width and height: a result wider than high lowers the upper bound, any other
    // raises the lower one. The caller places the records afterwards.
    int nMin = 0, nMax = kLayoutMaxWidth;
    while (nMin < nMax) {
      int nMid = (nMin + nMax) / 2;
      CSize sz = WrapAndPlace(nMid, dwMode);
      if (sz.cx == sz.cy) return;
      if (sz.cx > sz.cy)
        nMax = nMid;
      else
        nMin = nMid + 1;
    }
    Wrap(nMax, dwMode);
  }

  // --- Large buttons: columns of large and stacked small buttons ----------
  CDC* pDC = nullptr;
  // The limit for stacking small buttons; LayoutLarge must set it, and pDC must be set, before
  // ArrangeLarge runs.
  int nColumnHeight = 0;

  // Works in (along, across) terms on vertical bars too, where LayoutLarge turns the rectangles at
  // the end. It can run again after each change of style or hide mark, as it recomputes every
  // position.
  CSize ArrangeLarge() {
    int x = 0, y = 0, nColumnWidth = 0, nHeight = nColumnHeight;
    BOOL bFirst = TRUE;
    for (LayoutRecord& rec : records) {
      if (!rec.bVisible || rec.bHide) continue;
      XTPButtonStyle style = rec.pControl->m_buttonStyle;
      // A size belongs to the style it was measured with, so only controls whose style has changed
      // since are measured again.
      if (style != rec.style) {
        rec.sz = rec.pControl->GetSize(pDC);
        rec.style = style;
      }
      CSize sz(Along(rec.sz), Across(rec.sz));
      // A large button or a group start opens a column; a small button goes under the one before
      // as long as the column height allows.
      BOOL bColumn = bFirst || style == xtpButtonIconAndCaptionBelow || rec.bBeginGroup ||
                     y + sz.cy > nColumnHeight;
      rec.bWrap = FALSE;
      if (bColumn) {
        if (!bFirst) {
          x += nColumnWidth + (rec.bBeginGroup ? 6 : 0);
          rec.bWrap = TRUE;
        }
        y = 0;
        nColumnWidth = 0;
      }
      rec.rc = CRect(CPoint(x, y), sz);
      y += sz.cy;
      nColumnWidth = std::max(nColumnWidth, static_cast<int>(sz.cx));
      nHeight = std::max(nHeight, static_cast<int>(sz.cy));
      bFirst = FALSE;
    }
    return CSize(x + nColumnWidth, nHeight);  // (along, across)
  }

  // Visible records from the last backwards, three at a time inside one
  // group; the first run that qualifies gets the new style.
  BOOL ReduceThree(XTPButtonStyle styleNew, const std::function<BOOL(LayoutRecord**)>& qualifies) {
    std::vector<LayoutRecord*> visible;
    for (LayoutRecord& rec : records)
      if (rec.bVisible && !rec.bHide) visible.push_back(&rec);
    // Starting from the end means that the last buttons of the bar shrink first.
    for (int i = static_cast<int>(visible.size()) - 3; i >= 0; i--) {
      LayoutRecord* run[3] = {visible[i], visible[i + 1], visible[i + 2]};
      // The first of the three may begin a group, as the run then lies wholly inside it; a group
      // start at the second or third would make the run span two groups.
      if (run[1]->bBeginGroup || run[2]->bBeginGroup || !qualifies(run)) continue;
      for (LayoutRecord* p : run) p->pControl->m_buttonStyle = styleNew;
      return TRUE;
    }
    return FALSE;
  }

  // One step of shrinking, mildest first: three large buttons become a captioned stack, then any
  // three with a large one among them, and at last three captioned ones lose their captions. The
  // last step compares left edges, so ArrangeLarge must have run since the previous change; only
  // buttons sharing a column qualify. A group of fewer than three is left as it is.
  BOOL ReduceLarge() {
    auto style = [](LayoutRecord* p) { return p->pControl->m_buttonStyle; };
    if (ReduceThree(xtpButtonIconAndCaption, [&](LayoutRecord** run) {
          return style(run[0]) == xtpButtonIconAndCaptionBelow &&
                 style(run[1]) == xtpButtonIconAndCaptionBelow &&
                 style(run[2]) == xtpButtonIconAndCaptionBelow;
        }))
      return TRUE;
    if (ReduceThree(xtpButtonIconAndCaption, [&](LayoutRecord** run) {
          return style(run[0]) == xtpButtonIconAndCaptionBelow ||
                 style(run[1]) == xtpButtonIconAndCaptionBelow ||
                 style(run[2]) == xtpButtonIconAndCaptionBelow;
        }))
      return TRUE;
    return ReduceThree(xtpButtonIcon, [&](LayoutRecord** run) {
      return style(run[0]) == xtpButtonIconAndCaption && style(run[1]) == xtpButtonIconAndCaption &&
             style(run[2]) == xtpButtonIconAndCaption && run[0]->rc.left == run[1]->rc.left &&
             run[1]->rc.left == run[2]->rc.left;
    });
  }

  // Returns the result (width, height) with the records placed.
  CSize LayoutLarge(CXTPCommandBar* pBar, CXTPPaintManager* pPaintManager, int nLength,
                    DWORD& dwMode) {
    CXTPImageManager* pImageManager = pBar->GetImageManager();
    int nSmall = pBar->GetControlIconSize().cx;
    for (LayoutRecord& rec : records) {
      if (!rec.bVisible) continue;
      int nIconId = rec.pControl->GetIconId();
      BOOL bIcon = nIconId != 0 && pImageManager &&
                   pImageManager->HasIcon(static_cast<UINT>(nIconId), nSmall);
      // Each layout starts again from the fullest style, so that buttons shrunk for a short bar
      // grow back on a longer one. The style is set on the control itself, with or without
      // LM_COMMIT.
      rec.pControl->m_buttonStyle = bIcon ? xtpButtonIconAndCaptionBelow : xtpButtonIconAndCaption;
      rec.bWrap = rec.bHide = FALSE;
    }
    int h = pPaintManager ? pPaintManager->GetTextHeight() : 22;
    if (!pPaintManager || pPaintManager->m_nEditHeight <= 0) h = std::max(h + 3, 22);
    // With an icon height of 32 and h at 22 this gives 66, room for three small buttons of 22.
    nColumnHeight = pBar->GetIconSize(TRUE).cy + 2 * h - 10;
    CSize sz = ArrangeLarge();
    BOOL bReduced = FALSE;
    // Ends because every step takes away large buttons or captions and no later step brings them
    // back; ReduceLarge returns FALSE when no run is left.
    while (sz.cx > nLength && ReduceLarge()) {
      bReduced = TRUE;
      sz = ArrangeLarge();
    }
    if (sz.cx > nLength && (dwMode & kLayoutHideOverflow)) {
      BOOL bFirst = TRUE;
      for (LayoutRecord& rec : records) {
        if (!rec.bVisible || rec.bHide) continue;
        // The first visible control stays even when it is too long, so the bar does not end up
        // empty. The others are judged by the positions of the last arrangement, and the bar is
        // arranged once more without the hidden ones.
        if (!bFirst && rec.rc.right > nLength) {
          rec.pControl->m_buttonStyle = xtpButtonIcon;
          rec.bHide = TRUE;
          bReduced = TRUE;
        }
        bFirst = FALSE;
      }
      sz = ArrangeLarge();
    }
    if (bReduced) dwMode |= LM_STRETCH;
    if (bVert) {
      // Swaps the axes, so that the arrangement made along x runs down the bar.
      for (LayoutRecord& rec : records) rec.rc = CRect(rec.rc.top, rec.rc.left, rec.rc.bottom, rec.rc.right);
      return CSize(sz.cy, sz.cx);
    }
    return sz;
  }
};

// Gives each row its band and centres the controls across it. The rectangles must already include
// the borders, since the bands are built from rcBorder.
void LayoutCommitRows(LayoutPass& pass, CSize szResult, CRect rcBorder) {
  std::vector<LayoutRecord>& recs = pass.records;
  // Rows: ranges of placed records between wraps.
  std::vector<std::pair<size_t, size_t>> rows;
  for (size_t k = 0; k < recs.size(); k++) {
    // A row's range can still contain records that are not shown, which is why the loops over it
    // test again.
    if (!recs[k].bVisible || recs[k].bHide) continue;
    if (rows.empty() || recs[k].bWrap)
      rows.push_back({k, k + 1});
    else
      rows.back().second = k + 1;
  }
  for (const auto& row : rows) {
    int nThick = 0, nStart = INT_MAX;
    for (size_t k = row.first; k < row.second; k++) {
      if (!recs[k].bVisible || recs[k].bHide) continue;
      nThick = std::max(nThick, pass.Across(recs[k].sz));
      nStart = std::min(nStart, static_cast<int>(pass.bVert ? recs[k].rc.left : recs[k].rc.top));
    }
    // A lone row takes the whole extent of the bar, which nMinExtent may have raised above its
    // thickest control.
    if (rows.size() == 1) nThick = pass.Across(szResult);
    for (size_t k = row.first; k < row.second; k++) {
      LayoutRecord& rec = recs[k];
      if (!rec.bVisible || rec.bHide) continue;
      // In a horizontal row 30 high, a control of 22 moves down by 4.
      int nShift = (nThick - pass.Across(rec.sz)) / 2;
      if (pass.bVert) {
        rec.rcRow = CRect(nStart, rcBorder.top, nStart + nThick, rcBorder.top + szResult.cy);
        rec.rc.OffsetRect(nStart - rec.rc.left + nShift, 0);
      } else {
        rec.rcRow = CRect(rcBorder.left, nStart, rcBorder.left + szResult.cx, nStart + nThick);
        rec.rc.OffsetRect(0, nStart - rec.rc.top + nShift);
      }
    }
  }
}

// Moves controls along their rows only, so the centring done before is kept. Right-aligned
// controls go first, because their start limits the space that stretched ones may fill.
void LayoutAlignAndStretch(LayoutPass& pass, CSize szResult, CRect rcBorder) {
  std::vector<LayoutRecord>& recs = pass.records;
  BOOL bVert = pass.bVert;
  int nFar = bVert ? rcBorder.top + szResult.cy : rcBorder.left + szResult.cx;
  int nNear = bVert ? rcBorder.top : rcBorder.left;
  auto start = [&](const CRect& rc) { return bVert ? rc.top : rc.left; };
  auto end = [&](const CRect& rc) { return bVert ? rc.bottom : rc.right; };
  auto move = [&](CRect& rc, int d) { rc.OffsetRect(bVert ? 0 : d, bVert ? d : 0); };

  // Right-aligned run at the end of the last row.
  int nEdge = nFar;
  int nFirstAligned = -1;
  for (int k = static_cast<int>(recs.size()) - 1; k >= 0; k--) {
    LayoutRecord& rec = recs[k];
    if (!rec.bVisible || rec.bHide) continue;
    // Only an unbroken run at the very end is aligned; a flagged control with a plain one after it
    // stays in place.
    if (!(rec.pControl->GetFlags() & xtpFlagRightAlign)) break;
    int nLength = pass.Along(rec.sz);
    if (nEdge - nLength < nNear) break;
    move(rec.rc, nEdge - nLength - start(rec.rc));
    nEdge -= nLength;
    nFirstAligned = k;
    // This control opens the last row, so the ones before it belong to another row.
    if (rec.bWrap) break;
  }

  // Stretched controls share the free space of their row.
  std::vector<std::pair<int, int>> rows;
  for (int k = 0; k < static_cast<int>(recs.size()); k++) {
    if (!recs[k].bVisible || recs[k].bHide) continue;
    if (rows.empty() || recs[k].bWrap)
      rows.push_back({k, k + 1});
    else
      rows.back().second = k + 1;
  }
  for (int r = static_cast<int>(rows.size()) - 1; r >= 0; r--) {
    int nEnd = rows[r].second;
    int nUsable = nFar;
    // In the row with the aligned run, the free space ends where that run starts, and the run
    // itself takes no part in stretching.
    if (nFirstAligned >= rows[r].first && nFirstAligned < rows[r].second) {
      nEnd = nFirstAligned;
      nUsable = start(recs[nFirstAligned].rc);
    }
    int nLastEnd = -1, nStretch = 0;
    for (int k = rows[r].first; k < nEnd; k++) {
      if (!recs[k].bVisible || recs[k].bHide) continue;
      nLastEnd = end(recs[k].rc);
      if (recs[k].pControl->GetFlags() & xtpFlagControlStretched) nStretch++;
    }
    // Nothing is placed before the aligned run, so there is nothing to stretch.
    if (nLastEnd < 0) continue;
    int nFree = nUsable - nLastEnd;
    if (nStretch < 1 || nFree < 1) continue;
    int nGiven = 0;
    for (int k = rows[r].first; k < nEnd; k++) {
      LayoutRecord& rec = recs[k];
      if (!rec.bVisible || rec.bHide) continue;
      move(rec.rc, nGiven);
      if (rec.pControl->GetFlags() & xtpFlagControlStretched) {
        // Dividing what is left by the controls still to come loses no pixel to rounding: 10 free
        // among three gives 3, 3 and 4. Controls further on move by the sum given so far.
        int nGrow = (nFree - nGiven) / nStretch--;
        if (bVert)
          rec.rc.bottom += nGrow;
        else
          rec.rc.right += nGrow;
        nGiven += nGrow;
      }
    }
  }
}

}  // namespace

CSize CXTPControls::CalcToolbarLayout(CDC* pDC, int nLength, DWORD dwMode, CRect rcBorder,
                                      int nMinExtent) {
  // Goes from the last control to the first, so that a list control adding or removing items
  // behind itself does not shift the indexes still to be visited.
  for (int i = GetCount() - 1; i >= 0; i--) GetAt(i)->OnBeforeLayout(static_cast<int>(dwMode));
  // A list control's expansion changes the count.
  const int nCount = GetCount();

  BOOL bAnyVisible = FALSE;
  for (int i = 0; i < nCount && !bAnyVisible; i++)
    bAnyVisible = GetAt(i)->IsVisible(xtpHideWrap);
  if (!bAnyVisible) {
    // With nothing to show, the bar keeps a minimum size and returns before the commit, leaving
    // the controls untouched.
    CSize sz(23, 22);
    if (nMinExtent > 0) {
      if (dwMode & LM_HORZDOCK)
        sz.cy = std::max(sz.cy, static_cast<LONG>(nMinExtent - rcBorder.top - rcBorder.bottom));
      else
        sz.cx = std::max(sz.cx, static_cast<LONG>(nMinExtent - rcBorder.left - rcBorder.right));
    }
    return CSize(sz.cx + rcBorder.left + rcBorder.right, sz.cy + rcBorder.top + rcBorder.bottom);
  }

  LayoutPass pass;
  pass.bVert = (dwMode & LM_VERTDOCK) != 0;
  pass.records.resize(nCount);
  for (int i = 0; i < nCount; i++) {
    LayoutRecord& rec = pass.records[i];
    rec.pControl = GetAt(i);
    rec.rc = rec.pControl->GetRect();
    // The wrap flag is masked out here, so a control hidden earlier for lack of room is considered
    // again and can return when the bar grows.
    rec.bVisible = rec.pControl->IsVisible(xtpHideWrap);
    rec.bBeginGroup = rec.pControl->GetBeginGroup();
    if (rec.bVisible) rec.sz = rec.pControl->GetSize(pDC);
  }
  CXTPPaintManager* pPaintManager = m_pParent ? m_pParent->GetPaintManager() : nullptr;
  pass.szSeparator = pPaintManager && m_pParent
                         ? pPaintManager->DrawBarSeparator(pDC, m_pParent, nullptr, FALSE)
                         : CSize(0, 0);
  pass.szSpacing = m_pParent ? m_pParent->m_szControlSpacing : CSize(0, 0);
  // The remembered width replaces the caller's length for the rest of the layout, the stretching
  // included.
  if ((dwMode & LM_MRUWIDTH) && m_pParent) nLength = m_pParent->m_nMRUWidth;
  // Records the style that GetSize has just measured with, before LayoutLarge changes any;
  // ArrangeLarge compares against it.
  for (LayoutRecord& rec : pass.records) rec.style = rec.pControl->m_buttonStyle;

  BOOL bLarge = m_pParent && (m_pParent->m_dwFlags & kLayoutLargeButtons);
  CSize szResult;
  if (bLarge) {
    pass.pDC = pDC;
    int nAvailable = pass.bVert ? nLength - rcBorder.top - rcBorder.bottom
                                : nLength - rcBorder.left - rcBorder.right;
    szResult = pass.LayoutLarge(m_pParent, pPaintManager, nAvailable, dwMode);
  } else if (dwMode & kLayoutGroupRows) {
    int nMRU = m_pParent ? m_pParent->m_nMRUWidth : kLayoutMaxWidth;
    CSize sz = pass.WrapAndPlace(nMRU, dwMode);
    // Without a remembered width, a result more than three times as high as wide, say 100 by 320,
    // is balanced instead. Otherwise the rows are wrapped again at the width they really took.
    if (sz.cy > 3 * sz.cx && nMRU < 1)
      pass.Balance(dwMode);
    else
      pass.Wrap(pass.Along(sz), dwMode);
  } else if (dwMode & LM_HORZDOCK) {
    pass.Wrap(nLength - rcBorder.left - rcBorder.right, dwMode);
  } else if (dwMode & LM_VERTDOCK) {
    pass.Wrap(nLength - rcBorder.top - rcBorder.bottom, dwMode);
  } else if (dwMode & LM_LENGTHY) {
    pass.FitHeight(nLength - rcBorder.top - rcBorder.bottom, dwMode);
  } else {
    pass.FitWidth(nLength - rcBorder.left - rcBorder.right, dwMode);
  }
  // The branches above leave only wrap marks that count, so the positions are made here once for
  // all of them. LayoutLarge has already placed its records.
  if (!bLarge) szResult = pass.Place();

  if (nMinExtent > 0) {
    if (dwMode & LM_HORZDOCK)
      szResult.cy =
          std::max(szResult.cy, static_cast<LONG>(nMinExtent - rcBorder.top - rcBorder.bottom));
    else
      szResult.cx =
          std::max(szResult.cx, static_cast<LONG>(nMinExtent - rcBorder.left - rcBorder.right));
  }
  // Wrap and LayoutLarge may have added this bit, so it is tested only after they ran: a bar that
  // was broken or reduced to fit takes the full length.
  if (dwMode & LM_STRETCH) {
    if (pass.bVert)
      szResult.cy =
          std::max(szResult.cy, static_cast<LONG>(nLength - rcBorder.top - rcBorder.bottom));
    else
      szResult.cx =
          std::max(szResult.cx, static_cast<LONG>(nLength - rcBorder.left - rcBorder.right));
  }

  if (dwMode & LM_COMMIT) {
    for (LayoutRecord& rec : pass.records) {
      if (!rec.bVisible || rec.bHide) continue;
      // Vertical columns lie left of 0 and need the result's width to come into the bar.
      // Large-button rectangles were turned to positive positions already.
      rec.rc.OffsetRect(rcBorder.left + (pass.bVert && !bLarge ? szResult.cx : 0), rcBorder.top);
    }
    if (bLarge) {
      // No wraps here: the single row's band is the whole bar.
      const CRect rcBar(rcBorder.left, rcBorder.top, rcBorder.left + szResult.cx,
                        rcBorder.top + szResult.cy);
      for (LayoutRecord& rec : pass.records) rec.rcRow = rcBar;
    } else {
      LayoutCommitRows(pass, szResult, rcBorder);
      LayoutAlignAndStretch(pass, szResult, rcBorder);
    }
    for (LayoutRecord& rec : pass.records) {
      CXTPControl* pControl = rec.pControl;
      // Only the wrap flag is replaced; any other reason for hiding survives.
      DWORD dwHide = pControl->GetHideFlags() & ~static_cast<DWORD>(xtpHideWrap);
      pControl->SetHideFlags(rec.bHide ? dwHide | xtpHideWrap : dwHide);
      if (!rec.bVisible) continue;
      pControl->m_rcRow = rec.rcRow;
      // A control hidden for lack of room keeps its former rectangle, while its row band and wrap
      // mark are overwritten.
      if (!rec.bHide) pControl->SetRect(rec.rc);
      pControl->m_bWrap = rec.bWrap;
    }
  }
  return CSize(szResult.cx + rcBorder.left + rcBorder.right,
               szResult.cy + rcBorder.top + rcBorder.bottom);
}

CSize CXTPControls::CalcMenuLayout(CDC* pDC, int nMaxHeight, int nWidth, CRect rcBorder) {
  CXTPCommandBar* pBar = m_pParent;
  CXTPPaintManager* pPaintManager = pBar ? pBar->GetPaintManager() : nullptr;
  CFont* pOldFont = nullptr;
  // The sizes below are measured with the menu font selected; it must be swapped back before every
  // return, as is done at the end.
  if (pPaintManager) pOldFont = pDC->SelectObject(pPaintManager->GetCommandBarFont(pBar));
  CSize szSeparator = pPaintManager && pBar
                          ? pPaintManager->DrawBarSeparator(pDC, pBar, nullptr, FALSE)
                          : CSize(0, 0);
  if (pBar) pBar->m_bMultiLine = FALSE;

  int nMaxItemWidth = INT_MAX;
  // Unless the bar allows wide items, one item gets at most a third of the work area, 640 for a
  // right edge of 1920.
  if (!pBar || !pBar->IsAllowWideItems()) {
    RECT rcWork = {0, 0, 0, 0};
    if (::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0) && rcWork.right > 0)
      nMaxItemWidth = rcWork.right / 3;
  }

  std::vector<CXTPControl*> column;
  int nX = rcBorder.left, nY = rcBorder.top, nColumnWidth = 0, nTallest = 0;
  BOOL bFirst = TRUE;
  // Widens every item of the column to its widest one. It has to run before nColumnWidth is reset
  // for the next column.
  auto closeColumn = [&]() {
    for (CXTPControl* pControl : column) {
      CRect rc = pControl->GetRect();
      pControl->SetRect(CRect(rc.left, rc.top, rc.left + nColumnWidth, rc.bottom));
    }
  };
  std::vector<CXTPControl*> placed;
  for (int i = 0; i < GetCount(); i++) {
    CXTPControl* pControl = GetAt(i);
    if (pControl->GetParent() != pBar) continue;
    // Clears the popup hide flag before the visibility test, so items hidden by it alone are laid
    // out again.
    pControl->SetHideFlags(pControl->GetHideFlags() & ~static_cast<DWORD>(xtpHidePopup));
    if (!pControl->IsVisible()) continue;
    pControl->m_bWrap = FALSE;
    CSize sz = pControl->GetSize(pDC);
    sz.cx = std::min(sz.cx, static_cast<LONG>(nMaxItemWidth));
    BOOL bGroup = pControl->GetBeginGroup() && !bFirst;
    int nTop = nY + (bGroup ? szSeparator.cy : 0);
    // The first item is placed even if it is too tall or carries the wrap flag. With a maximum of
    // 100, borders of 2 and items of 22, four items end at 24, 46, 68 and 90; the fifth would
    // reach 112, over 98, and starts a new column.
    BOOL bBelow = bFirst || (!(pControl->GetFlags() & xtpFlagWrapRow) &&
                             (nMaxHeight <= 0 || nTop + sz.cy <= nMaxHeight - rcBorder.bottom));
    if (bBelow) {
      pControl->SetRect(CRect(CPoint(nX, nTop), sz));
      nY = nTop + sz.cy;
    } else {
      closeColumn();
      // At a column break the group gap is put between the columns, so the item itself starts
      // right at the top border.
      nX += nColumnWidth + (pControl->GetBeginGroup() ? szSeparator.cx : 0);
      column.clear();
      nColumnWidth = 0;
      pControl->m_bWrap = TRUE;
      if (pBar) pBar->m_bMultiLine = TRUE;
      pControl->SetRect(CRect(CPoint(nX, rcBorder.top), sz));
      nY = rcBorder.top + sz.cy;
    }
    nTallest = std::max(nTallest, nY - static_cast<int>(rcBorder.top));
    nColumnWidth = std::max(nColumnWidth, static_cast<int>(sz.cx));
    column.push_back(pControl);
    placed.push_back(pControl);
    bFirst = FALSE;
  }
  // With a single column, a width of 200 and borders of 2 the items become 196 wide, and the
  // returned width is 200 again. Earlier columns are closed by now and keep theirs.
  if (nWidth > 0 && nWidth < 30000) nColumnWidth = nWidth - rcBorder.left - rcBorder.right;
  closeColumn();
  int nTotal = column.empty() ? 0 : nX + nColumnWidth - rcBorder.left;
  // Needs a second pass, as the tallest column is known only at the end; every band runs the full
  // height, in short columns too.
  for (CXTPControl* pControl : placed) {
    CRect rc = pControl->GetRect();
    pControl->m_rcRow = CRect(rc.left, rcBorder.top, rc.right, rcBorder.top + nTallest);
  }
  if (pOldFont) pDC->SelectObject(pOldFont);
  // An empty menu still gets 24 by 22 inside its borders.
  return CSize(std::max(nTotal, 24) + rcBorder.left + rcBorder.right,
               (nTallest == 0 ? 22 : nTallest) + rcBorder.top + rcBorder.bottom);
}
