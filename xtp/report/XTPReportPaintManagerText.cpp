// The paint manager's cell captions: one line or word-wrapped, hyperlinks
// in their own colour with their rectangles kept for hit tests, and the
// tree lines in front of child rows.
#include "xtp/report/XTPReportPaintManager.h"

#include <algorithm>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"

namespace {

// The one-pixel checkerboard of dotted tree lines.
const WORD kReportTreeDots[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Blanks inside links stand in as this character while lines are broken.
constexpr wchar_t kReportLinkBlank = L'\x1';

// The DrawText alignment bits of a cell alignment word; the bits above
// (icon placement) mean other things to DrawText.
constexpr UINT kReportTextAlignMask = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM;

inline BOOL ReportIsTextDelimiter(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\n'; }

// The focus must be on the control's own window. While a child window of it has the focus, the
// answer is FALSE.
BOOL ReportCaptionControlFocused(CXTPReportControl* pControl) {
  return pControl && pControl->GetSafeHwnd() && ::GetFocus() == pControl->GetSafeHwnd();
}

// A link's span cut to a text of nLength characters; FALSE when nothing
// of it is left.
BOOL ReportLinkSpan(const CXTPReportHyperlink* pLink, int nLength, int& nBegin, int& nEnd) {
  if (pLink == nullptr) return FALSE;
  nBegin = std::max(0, pLink->m_nHyperTextBegin);
  // The sum is taken in 64 bits so that a large start plus a large length cannot wrap. With a text
  // of 8 characters, start 5 and length 10 give the span 5 to 8, and start -2 with length 5 gives
  // 0 to 3. The end is exclusive.
  const long long nLast = static_cast<long long>(pLink->m_nHyperTextBegin) + pLink->m_nHyperTextLen;
  nEnd = static_cast<int>(std::min<long long>(nLength, nLast));
  return nEnd > nBegin;
}

}  // namespace

void CXTPReportPaintManager::ReplaceHyperlinkSpaces(CXTPReportRecordItem* pItem, CString& strText,
                                                    WCHAR ch) {
  if (pItem == nullptr) return;
  const int nLength = strText.GetLength();
  for (int i = 0; i < pItem->GetHyperlinksCount(); i++) {
    int nBegin = 0, nEnd = 0;
    if (!ReportLinkSpan(pItem->GetHyperlinkAt(i), nLength, nBegin, nEnd)) continue;
    for (int k = nBegin; k < nEnd; k++)
      if (strText[k] == L' ') strText.SetAt(k, ch);
  }
}

void CXTPReportPaintManager::DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                             XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (pDrawArgs == nullptr || pMetrics == nullptr) return;
  const CString strText = pMetrics->strText;
  // This is a reference, so the inset stays in the caller's arguments after the return, even when
  // the text is empty and nothing is drawn.
  CRect& rcItem = pDrawArgs->rcItem;
  rcItem.left += 2;
  rcItem.top += 1;
  rcItem.right -= 2;
  CDC* pDC = pDrawArgs->pDC;
  if (strText.IsEmpty() || pDC == nullptr) return;
  // The font has to be in the device context before any text is measured below, since widths and
  // heights depend on it.
  CXTPFontDC font(pDC, pMetrics->pFont);
  if (m_bFixedRowHeight) {
    int nPos = 0, nLink = 0;
    DrawSingleLineText(pDrawArgs, pMetrics, strText, rcItem, DT_END_ELLIPSIS, &nPos, &nLink);
    return;
  }
  const BOOL bWordBreak = (pDrawArgs->nTextAlign & DT_WORDBREAK) != 0;
  CRect rc = rcItem;
  // DrawText centres vertically only together with DT_SINGLELINE, so the offset for multi-line
  // text is worked out here. The text is measured with its link blanks replaced, as
  // DrawMultiLineText breaks it. With 20 pixels free the top moves down by 8; with fewer than 4 it
  // stays where it is.
  if (pDrawArgs->nTextAlign & DT_VCENTER) {
    CString strMeasure = strText;
    ReplaceHyperlinkSpaces(pDrawArgs->pItem, strMeasure, kReportLinkBlank);
    const int nFree = rc.Height() - GetTextHeight(pDC, strMeasure, rc.Width(), bWordBreak);
    if (nFree >= 4) rc.top += nFree / 2 - 2;
  }
  DrawMultiLineText(pDrawArgs, pMetrics, strText, rc, bWordBreak);
}

// Moves *pnX on by the width of the text, so that the caller can set the next piece behind it. The
// result is the number of characters taken, -1 when a one-piece text reaches the right edge, and 0
// for a format that is not handled.
int CXTPReportPaintManager::DrawTextPart(int* pnX, CDC* pDC, const CString& strText, CRect rc,
                                         UINT nFormat) {
  if (pnX == nullptr || pDC == nullptr) return 0;
  // The formats are compared as whole values, not tested as bits, so a combination of flags
  // matches neither branch.
  if (nFormat == DT_LEFT || nFormat == DT_CENTER || nFormat == DT_RIGHT ||
      nFormat == DT_END_ELLIPSIS) {
    *pnX += GetTextWidth(pDC, strText);
    pDC->DrawText(strText, &rc, nFormat | DT_NOPREFIX);
    // Since -1 is below any length, callers that test for fewer characters than they passed stop
    // at the right edge.
    return *pnX >= rc.right ? -1 : strText.GetLength();
  }
  if (nFormat != DT_WORDBREAK) return 0;
  // As many whole words as fit, each with one blank behind it; a first
  // word wider than the rectangle goes alone.
  CString strTaken;
  BOOL bFirst = TRUE;
  for (int nStart = 0; nStart < strText.GetLength();) {
    int nEnd = nStart;
    while (nEnd < strText.GetLength() && !ReportIsTextDelimiter(strText[nEnd])) nEnd++;
    const CString strWord = strText.Mid(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    // Two delimiters in a row give an empty word, which is passed over, so a run of blanks shrinks
    // to one.
    if (strWord.IsEmpty()) continue;
    if (bFirst && GetTextWidth(pDC, strWord) > rc.Width()) {
      strTaken = strWord;
      break;
    }
    bFirst = FALSE;
    // strTaken already ends in a blank, so the sum measures the words with their gaps but without
    // the blank that would follow the new word.
    if (GetTextWidth(pDC, strTaken + strWord) >= rc.Width()) break;
    strTaken += strWord + L" ";
  }
  *pnX += GetTextWidth(pDC, strTaken);
  pDC->DrawText(strTaken, &rc, DT_NOPREFIX);
  return strTaken.GetLength();
}

// Text without links goes out in one DrawText call. Otherwise plain stretches and links are drawn
// in turn, with x as the shared pen position. For "see docs now" with a link at 4 of length 4, the
// pieces are "see ", "docs" and " now".
void CXTPReportPaintManager::DrawSingleLineText(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                XTP_REPORTRECORDITEM_METRICS* pMetrics,
                                                const CString& strText, CRect rc, UINT nFormat,
                                                int* pnPos, int* pnLink) {
  if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr) return;
  CDC* pDC = pDrawArgs->pDC;
  CXTPReportRecordItem* pItem = pDrawArgs->pItem;
  const UINT nAlign = static_cast<UINT>(pDrawArgs->nTextAlign) & kReportTextAlignMask;
  if (pItem == nullptr || pItem->GetHyperlinksCount() == 0) {
    pDC->DrawText(strText, &rc, nAlign | nFormat | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  const int nLength = strText.GetLength();
  const int nWidth = GetTextWidth(pDC, strText);
  int x = rc.left;
  // Text that does not fit starts at the left edge, so its beginning stays visible. In a rectangle
  // from 10 to 110, a text 40 wide starts at 40 when centred and at 70 when right-aligned.
  if (nWidth < rc.Width()) {
    if (nAlign & DT_CENTER)
      x = rc.left + (rc.Width() - nWidth) / 2;
    else if (nAlign & DT_RIGHT)
      x = rc.right - nWidth;
  }
  int nPos = pnPos ? *pnPos : 0;
  int nLink = pnLink ? *pnLink : 0;
  if (nPos < 0 || nPos >= nLength) return;
  // x is captured by reference, so each call gives what is left of the cell at that moment. The
  // minimum keeps the rectangle from turning inside out once x has passed the right edge.
  auto Piece = [&]() { return CRect(std::min(x, static_cast<int>(rc.right)), rc.top, rc.right, rc.bottom); };
  while (x < rc.right) {
    if (nLink < 0 || nLink >= pItem->GetHyperlinksCount()) {
      DrawTextPart(&x, pDC, strText.Mid(nPos), Piece(), nFormat);
      break;
    }
    CXTPReportHyperlink* pLink = pItem->GetHyperlinkAt(nLink);
    int nBegin = 0, nEnd = 0;
    if (!ReportLinkSpan(pLink, nLength, nBegin, nEnd)) {
      nLink++;  // a link outside the text is skipped
      continue;
    }
    if (nBegin > nPos) {
      CString strPart = strText.Mid(nPos, nBegin - nPos);
      // Line breaks are taken out of the plain part because everything here stands on one line.
      // The length test below uses the shortened part, not the original span.
      strPart.Remove(L'\n');
      strPart.Remove(L'\r');
      if (!strPart.IsEmpty() && DrawTextPart(&x, pDC, strPart, Piece(), nFormat) < strPart.GetLength())
        break;
    }
    // The link is not trimmed here: the test below compares the characters drawn with the full
    // span, and a trimmed link would look cut off and end the loop early.
    const int nDrawn = DrawLink(&x, pDrawArgs, pMetrics, pLink, strText, Piece(), nFormat, FALSE);
    // The position does not go back when a link ends inside one already passed, so plain text is
    // not drawn twice.
    nPos = std::max(nPos, nEnd);
    nLink++;
    if (nDrawn < nEnd - nBegin || nPos >= nLength) break;
  }
  if (pnPos) *pnPos = nPos;
}

// With links present, words are gathered into strLine just to measure them, while nLineFrom and
// nLineTo remember where the line lies in strPrepared. DrawTextLine then draws from these offsets,
// which is why the prepared text must stay aligned with the link positions.
void CXTPReportPaintManager::DrawMultiLineText(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                               XTP_REPORTRECORDITEM_METRICS* pMetrics,
                                               const CString& strText, CRect rc,
                                               BOOL bWordBreak) {
  if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr) return;
  CDC* pDC = pDrawArgs->pDC;
  CXTPReportRecordItem* pItem = pDrawArgs->pItem;
  const UINT nAlign = static_cast<UINT>(pDrawArgs->nTextAlign) & kReportTextAlignMask;
  if (pItem == nullptr || pItem->GetHyperlinksCount() == 0) {
    pDC->DrawText(strText, &rc, nAlign | DT_WORD_ELLIPSIS | DT_NOPREFIX | (bWordBreak ? DT_WORDBREAK : 0));
    return;
  }
  // The lines are broken here, so that no link is ever cut in two.
  const int nLineHeight = pDC->GetTextExtent(L" ", 1).cy;
  // The extra blank ends the last word, which the loop would otherwise not see, as it acts on
  // delimiters.
  CString strPrepared = strText + L" ";
  // This comes before the link blanks are replaced, so that a carriage return inside a link is
  // joined as well.
  strPrepared.Replace(L'\r', L' ');
  ReplaceHyperlinkSpaces(pItem, strPrepared, kReportLinkBlank);
  const int nLength = strPrepared.GetLength();
  CString strLine;
  int nLineFrom = 0, nLineTo = 0;
  // rc is this method's own copy, so moving its top sets the place of the next line without
  // touching the caller's rectangle.
  auto DrawLine = [&](int nTo) {
    DrawTextLine(pDrawArgs, pMetrics, strPrepared, rc, nLineFrom, nTo, GetTextWidth(pDC, strLine));
    rc.top += nLineHeight;
    strLine.Empty();
  };
  int nWordStart = 0;
  for (int p = 0; p < nLength; p++) {
    const wchar_t ch = strPrepared[p];
    if (!ReportIsTextDelimiter(ch)) continue;
    const CString strWord = strPrepared.Mid(nWordStart, p - nWordStart);
    const int nStart = nWordStart;
    nWordStart = p + 1;
    // Empty words come from runs of blanks and are dropped, but a newline must get through to end
    // the line below.
    if (strWord.IsEmpty() && ch != L'\n') continue;
    if (!strWord.IsEmpty()) {
      // A word wider than the cell gets a line to itself; what was gathered before it is drawn
      // first to keep the order.
      if (bWordBreak && GetTextWidth(pDC, strWord) > rc.Width()) {
        if (!strLine.IsEmpty()) DrawLine(nLineTo);
        strLine = strWord;
        nLineFrom = nStart;
        DrawLine(p);
      } else {
        const CString strLonger = strLine.IsEmpty() ? strWord : strLine + L" " + strWord;
        // With a width of 100, blanks of 5 and words of 40, two words make 85 and stay together.
        // The third would make 130, so the line is drawn and the third word opens the next one.
        if (bWordBreak && !strLine.IsEmpty() && GetTextWidth(pDC, strLonger) > rc.Width()) {
          DrawLine(nLineTo);
          strLine = strWord;
          nLineFrom = nStart;
        } else {
          if (strLine.IsEmpty()) nLineFrom = nStart;
          strLine = strLonger;
        }
        // By the time a word proves too long for the line, p is already behind it, so the end of
        // the last word that did fit is kept here.
        nLineTo = p;
      }
    }
    // Nothing is drawn for an empty line, so several newlines in a row take no extra height.
    if (ch == L'\n' && !strLine.IsEmpty()) DrawLine(p);
  }
  if (!strLine.IsEmpty()) DrawLine(nLength);
}

// Draws one line word by word, so that a word holding a link can be split into plain text, link
// and plain text. nTo is the position of the delimiter behind the last word.
void CXTPReportPaintManager::DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                          XTP_REPORTRECORDITEM_METRICS* pMetrics,
                                          const CString& strText, CRect rcLine, int nFrom, int nTo,
                                          int nLineWidth) {
  if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr) return;
  CDC* pDC = pDrawArgs->pDC;
  CXTPReportRecordItem* pItem = pDrawArgs->pItem;
  // The added blank makes the position just behind the text a valid index, which the last line
  // passes as nTo.
  const CString strAll = strText + L" ";
  const int nLength = strAll.GetLength();
  nFrom = std::max(0, nFrom);
  nTo = std::min(nTo, nLength - 1);
  int x = rcLine.left;
  if (pDrawArgs->nTextAlign & DT_RIGHT)
    x = rcLine.right - nLineWidth;
  else if (pDrawArgs->nTextAlign & DT_CENTER)
    x = rcLine.left + (rcLine.Width() - nLineWidth) / 2;
  // A line wider than the cell would start left of it when centred or right-aligned.
  x = std::max(x, static_cast<int>(rcLine.left));
  const int nBlank = GetTextWidth(pDC, L" ", 1);
  auto Piece = [&]() {
    return CRect(std::min(x, static_cast<int>(rcLine.right)), rcLine.top, rcLine.right, rcLine.bottom);
  };
  auto DrawPlain = [&](int nBegin, int nEnd) {
    if (nEnd > nBegin) DrawTextPart(&x, pDC, strAll.Mid(nBegin, nEnd - nBegin), Piece(), DT_END_ELLIPSIS);
  };
  BOOL bFirstWord = TRUE;
  int nWordStart = nFrom;
  for (int p = nFrom; p <= nTo; p++) {
    if (!ReportIsTextDelimiter(strAll[p]) && p < nTo) continue;
    // A word that runs up to nTo without a delimiter includes the character at nTo, hence the one
    // more.
    const int nWordEnd = ReportIsTextDelimiter(strAll[p]) ? p : p + 1;
    const int nStart = nWordStart;
    nWordStart = p + 1;
    if (nWordEnd <= nStart) continue;
    // Gaps are made by moving the pen one blank on, whatever the text has there. This agrees with
    // the line width from DrawMultiLineText, which also joins words with one blank.
    if (!bFirstWord) x += nBlank;
    bFirstWord = FALSE;
    const CString strWord = strAll.Mid(nStart, nWordEnd - nStart);
    CXTPReportHyperlink* pTaken = nullptr;
    int nLinkBegin = 0, nLinkEnd = 0;
    for (int i = 0; pItem && i < pItem->GetHyperlinksCount() && pTaken == nullptr; i++) {
      CXTPReportHyperlink* pLink = pItem->GetHyperlinkAt(i);
      if (pLink == nullptr || pLink->m_nHyperTextLen < 2) continue;
      int nBegin = 0, nEnd = 0;
      if (!ReportLinkSpan(pLink, strText.GetLength(), nBegin, nEnd)) continue;
      // A link belongs to this line when its span lies inside it, or when it starts earlier with
      // no blank between its start and the line.
      BOOL bPlaced = nBegin >= nFrom && nEnd - 1 <= nTo;
      if (!bPlaced && nBegin < nFrom) bPlaced = strAll.Mid(nBegin, nFrom - nBegin).Find(L' ') < 0;
      if (!bPlaced || nBegin >= nWordEnd) continue;
      CString strLinkText = strAll.Mid(nBegin, nEnd - nBegin);
      strLinkText.TrimLeft();
      // The link is matched by its text within the word. This works for links of several words
      // because their blanks were replaced before the lines were broken.
      if (strLinkText.IsEmpty() || strWord.Find(strLinkText) < 0) continue;
      pTaken = pLink;
      nLinkBegin = nBegin;
      nLinkEnd = nEnd;
    }
    if (pTaken == nullptr) {
      DrawPlain(nStart, nWordEnd);
      continue;
    }
    // For the word "(docs)," at 4 to 11 with a link at 5 to 9, this draws "(", then the link, then
    // "),". The maximum gives an empty range when the link starts before the word.
    DrawPlain(nStart, std::max(nStart, nLinkBegin));
    DrawLink(&x, pDrawArgs, pMetrics, pTaken, strText, Piece(), DT_END_ELLIPSIS, TRUE);
    DrawPlain(std::max(nStart, nLinkEnd), nWordEnd);
  }
}

// Draws the link in a font derived from the cell's and stores the rectangle it took in the link.
// When nothing of the span is left in the text it returns 0, and the stored rectangle stays as it
// was.
int CXTPReportPaintManager::DrawLink(int* pnX, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                     XTP_REPORTRECORDITEM_METRICS* pMetrics,
                                     CXTPReportHyperlink* pLink, const CString& strText, CRect rc,
                                     UINT nFormat, BOOL bTrim) {
  if (pnX == nullptr || pDrawArgs == nullptr || pDrawArgs->pDC == nullptr) return 0;
  int nBegin = 0, nEnd = 0;
  if (!ReportLinkSpan(pLink, strText.GetLength(), nBegin, nEnd)) return 0;
  CDC* pDC = pDrawArgs->pDC;
  CString strLink = strText.Mid(nBegin, nEnd - nBegin);
  if (bTrim) strLink.Trim();
  strLink.Replace(kReportLinkBlank, L' ');

  CFont* pBase = (pMetrics && pMetrics->pFont) ? pMetrics->pFont : pDC->GetCurrentFont();
  LOGFONT lf = {};
  if (pBase) pBase->GetLogFont(&lf);
  CXTPReportControl* pControl = pDrawArgs->pControl;
  COLORREF clrLink;
  // Link colours give way to the highlight colour when the row is selected and the control has the
  // focus, except in the focused column. The link styles, underline included, are then not
  // applied.
  const BOOL bHighlighted =
      pDrawArgs->pRow && pDrawArgs->pRow->IsSelected() && ReportCaptionControlFocused(pControl) &&
      !(pDrawArgs->pColumn && pControl && pDrawArgs->pColumn == pControl->GetFocusedColumn());
  if (bHighlighted) {
    clrLink = m_clrHighlightText;
  } else {
    CXTPReportHyperlinkStyle* pStyle =
        (pControl && pControl->m_pHotHyperlink == pLink) ? m_pHyperlinkHoverStyle : m_pHyperlinkStyle;
    clrLink = pStyle ? pStyle->m_clrTextColor : RGB(0, 0, 255);
    if (pStyle && pStyle->m_dwTextDecoration == 1) lf.lfUnderline = TRUE;
  }
  CFont fontLink;
  fontLink.CreateFontIndirect(&lf);
  // fontLink is declared before this object and so is destroyed after it; it must live as long as
  // it is selected. The text metrics are read afterwards to get the link font's height.
  CXTPFontDC font(pDC, fontLink.GetSafeHandle() ? &fontLink : nullptr, clrLink);
  TEXTMETRIC tm = {};
  pDC->GetTextMetrics(&tm);
  // DrawTextPart moves *pnX, so the left edge of the hit rectangle has to be saved first.
  const int nLeft = *pnX;
  const int nDrawn = DrawTextPart(pnX, pDC, strLink, rc, nFormat);
  // The height comes from the font, not from rc, so the space below the text line does not count
  // as link.
  pLink->m_rcHyperSpot = CRect(nLeft, rc.top, *pnX, rc.top + tm.tmHeight);
  return nDrawn;
}

void CXTPReportPaintManager::DrawGridRect(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  if (pDC == nullptr) return;
  // Dotted lines take their colour from m_clrControlDark; clr applies to the solid ones.
  if (m_treeStructureStyle == 2)
    DrawPatternRect(pDC, &m_brushTreeStructure, CRect(x, y, x + cx, y + cy), kReportTreeDots,
                    m_clrControlDark);
  else
    pDC->FillSolidRect(x, y, cx, cy, clr);
}

// Ordinary rows find their lines by walking up the parent rows, while virtual rows read them from
// the bits of nVirtRowLevel. Both work from right to left, one m_nTreeIndent per level.
void CXTPReportPaintManager::DrawTreeStructure(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                               XTP_REPORTRECORDITEM_METRICS* pMetrics, CRect rc,
                                               CSize szGlyph) {
  // Two members with similar names are used here: m_treeStructureStyle chooses whether and how
  // lines are drawn, and m_nTreeStructureStyle whether top-level rows get them too.
  if (m_treeStructureStyle == 0 || pDrawArgs == nullptr || pMetrics == nullptr) return;
  CDC* pDC = pDrawArgs->pDC;
  CXTPReportRow* pRow = pDrawArgs->pRow;
  CXTPReportControl* pControl = pDrawArgs->pControl;
  if (pDC == nullptr || pRow == nullptr || pControl == nullptr) return;
  const BOOL bVirtual = pControl->IsVirtualMode();
  auto IsTopLevel = [](const CXTPReportRow* p) {
    return p->GetParentRow() == nullptr || p->GetParentRow()->IsGroupRow();
  };
  if (!bVirtual) {
    if (pRow->IsGroupRow()) return;
    if (m_nTreeStructureStyle == 0 && IsTopLevel(pRow)) return;
  }
  // m is the distance from the row's top to the horizontal line, and it follows the icon
  // placement. With a row 40 high and a glyph 9 high it is 4, 34 or, by default, 20.
  int m = rc.Height() / 2;
  const int nIconBits = pDrawArgs->nTextAlign & 0x0FF00000;
  if (nIconBits == 0x01000000)
    m = szGlyph.cy / 2;
  else if (nIconBits == 0x04000000)
    m = rc.Height() - szGlyph.cy / 2 - 2;
  if (m_nTreeStructureStyle > 0) rc.OffsetRect((szGlyph.cy + 1) / 2 + 2, 0);
  const COLORREF clr = pMetrics->clrForeground;
  // Vertical lines start one pixel above the row, hence the extra pixel, so that they join those
  // of the row above.
  const int nWhole = rc.Height() + 1;
  int x = rc.left;
  if (!bVirtual) {
    // The last sibling's line ends at the horizontal one and forms a corner; otherwise it runs on
    // to the next row.
    DrawGridRect(pDC, x, rc.top - 1, 1, pRow->GetNextSiblingRow() ? nWhole : m + 1, clr);
    const int nHorz = (m_nTreeLineLength > 0 && !pRow->HasChildren()) ? m_nTreeLineLength
                                                                       : szGlyph.cx / 2 + 1;
    DrawGridRect(pDC, x, rc.top + m, nHorz, 1, clr);
    for (CXTPReportRow* p = pRow->GetParentRow(); p; p = p->GetParentRow()) {
      if (p->IsGroupRow() || (m_nTreeStructureStyle == 0 && IsTopLevel(p))) break;
      x -= m_nTreeIndent;
      // An ancestor's line passes through this row only if that ancestor has a sibling further
      // down to connect to.
      if (p->GetNextSiblingRow()) DrawGridRect(pDC, x, rc.top - 1, 1, nWhole, clr);
    }
    return;
  }
  // Virtual rows: one bit per level says whether a line runs there.
  unsigned int v = static_cast<unsigned int>(pMetrics->nVirtRowLevel);
  if (v == 0) return;
  BOOL bLastUsed = FALSE;
  const BOOL bLast = (pMetrics->nVirtRowFlags & 2) != 0;
  x += (szGlyph.cy + 1) / 2 + 2;
  if (v == 1) {
    DrawGridRect(pDC, x, rc.top - 1, 1, m + 1, clr);
    DrawGridRect(pDC, x, rc.top + m, szGlyph.cx / 2 + 1, 1, clr);
    if (!bLast) DrawGridRect(pDC, x, rc.top - 1, 1, nWhole, clr);
    return;
  }
  // The lowest bit is the nearest level, and the highest set bit just ends the loop without being
  // drawn. For 5, binary 101, a line is drawn one indent to the left, none at two, and then the
  // loop stops at 1.
  while (v > 1) {
    x -= m_nTreeIndent;
    if (v & 1) {
      // On a last row, the first line found becomes the corner with its horizontal stroke; lines
      // further left belong to outer levels and run the full height.
      if (bLast && !bLastUsed) {
        DrawGridRect(pDC, x, rc.top - 1, 1, m + 1, clr);
        DrawGridRect(pDC, x, rc.top + m, szGlyph.cx / 2 + 1, 1, clr);
        bLastUsed = TRUE;
      } else {
        DrawGridRect(pDC, x, rc.top - 1, 1, nWhole, clr);
      }
    }
    v >>= 1;
  }
}
