/*
 * Works out a column's width, visibility, sort state and saved state. Most answers depend on the
 * owning collection, whose Add sets m_pColumns; until then the column has no control, reports
 * index -1 and counts as unsorted. The caption, width and visibility setters store the new value
 * first and then call NotifyColumnsChanged, which goes through the collection to the header.
 * Widths come in two forms: GetWidth gives the width in use, while GetAutoSizeWidth shares a total
 * among the visible columns.
 */
#include "xtp/report/XTPReportColumn.h"

#include <algorithm>
#include <climits>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportColumnDisplayOptions.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"

// bAutoSize seeds two flags: a column made with FALSE neither shares spare width nor can be
// resized until EnableResize is called. Both stored widths start at nWidth.
CXTPReportColumn::CXTPReportColumn(int nItemIndex, LPCTSTR pszCaption, int nWidth,
                                   BOOL bAutoSize, int nIconId, BOOL bSortable, BOOL bVisible)
    : m_strCaption(pszCaption),
      m_nItemIndex(nItemIndex),
      m_bSortable(bSortable),
      m_nIconID(nIconId),
      m_bVisible(bVisible),
      m_bIsResizable(bAutoSize),
      m_nColumnAutoWidth(nWidth),
      m_nColumnStaticWidth(nWidth),
      m_bAutoSize(bAutoSize),
      m_pDisplayOptions(new CXTPReportColumnDisplayOptions()) {
  m_pEditOptions = new CXTPReportRecordItemEditOptions();
  // The bound matches the indexes GetSettings accepts, 0 to 2; for a further index it returns
  // null, which this line would dereference.
  for (int i = 0; i < 3; i++) m_pDisplayOptions->GetSettings(i)->SetShowText(TRUE);
  m_pDisplayOptions->GetHeader()->m_bFirst = TRUE;
}

CXTPReportColumn::~CXTPReportColumn() {
  delete m_pDisplayOptions;
  // The edit options are reference counted, so the column gives up its own reference instead of
  // deleting them as it does the display options.
  m_pEditOptions->InternalRelease();
  XTPReportMarkupRelease(m_pMarkupUIElement);
  m_fntFooter.DeleteObject();
}

CXTPReportControl* CXTPReportColumn::GetControl() const {
  return m_pColumns ? m_pColumns->GetReportControl() : nullptr;
}

void CXTPReportColumn::NotifyColumnsChanged(DWORD dwReason) {
  if (m_pColumns) m_pColumns->OnColumnsChanged(dwReason, this);
}

void CXTPReportColumn::SetCaption(LPCTSTR pszCaption) {
  // The copy is made before anything is assigned, so pszCaption may even point into the present
  // caption. An equal caption ends here, with no notification and no new parse.
  const CString strCaption(pszCaption);
  if (strCaption == m_strCaption) return;
  m_strCaption = strCaption;
  NotifyColumnsChanged(xtpReportColumnCaptionChanged);
  ResetMarkupUIElement();
}

void CXTPReportColumn::ResetMarkupUIElement() {
  XTPReportMarkupRelease(m_pMarkupUIElement);
  CXTPMarkupContext* pContext = m_pColumns ? m_pColumns->GetMarkupContext() : nullptr;
  if (pContext) m_pMarkupUIElement = XTPReportMarkupParse(pContext, m_strCaption);
}

void CXTPReportColumn::SetFooterFont(CFont* pFont) {
  // The old font has to go first, since CreateFontIndirect needs a CFont with no handle attached.
  m_fntFooter.DeleteObject();
  CXTPReportControl* pControl = GetControl();
  CXTPReportPaintManager* pPaint = pControl ? pControl->GetPaintManager() : nullptr;
  const HGDIOBJ hCaption = pPaint ? pPaint->GetCaptionFont()->GetSafeHandle() : nullptr;
  // The font is rebuilt from its LOGFONT, so the caller keeps its own object. A null font, or the
  // paint manager's caption font, leaves m_fntFooter empty.
  if (pFont && pFont->GetSafeHandle() && pFont->GetSafeHandle() != hCaption) {
    LOGFONT lf = {};
    if (pFont->GetLogFont(&lf)) m_fntFooter.CreateFontIndirect(&lf);
  }
  if (pControl) {
    pControl->AdjustLayout();
    pControl->AdjustScrollBars();
  }
}

CString CXTPReportColumn::GetFooterText() { return m_strFooterText; }

void CXTPReportColumn::EnsureVisible() {
  if (CXTPReportControl* pControl = GetControl()) pControl->EnsureColumnVisible(this);
}

// -1 means that no header alignment was set; callers get 0 for it. It does not fall back to the
// column's own alignment.
int CXTPReportColumn::GetHeaderAlignment() const {
  return m_nHeaderAlignment == -1 ? 0 : m_nHeaderAlignment;
}

int CXTPReportColumn::GetFooterAlignment() const {
  return m_nFooterAlignment == -1 ? 0 : m_nFooterAlignment;
}

int CXTPReportColumn::GetIndent() const {
  if (m_pColumns == nullptr || m_pColumns->GetFirstVisibleColumn() != this) return 0;
  return m_pColumns->GetFirstColumnIndent();
}

// Only a column that can't be resized gets the indent added: with a static width of 100 and an
// indent of 36 it reports 136, while a resizable one reports 100.
int CXTPReportColumn::GetWidth() const {
  return m_bIsResizable ? m_nColumnStaticWidth : m_nColumnStaticWidth + GetIndent();
}

// The width is taken as given, without the minimum or maximum being applied, and the notification
// goes out even when the value is unchanged.
int CXTPReportColumn::SetWidth(int nNewWidth) {
  const int nOldWidth = m_nColumnStaticWidth;
  m_nColumnAutoWidth = m_nColumnStaticWidth = nNewWidth;
  NotifyColumnsChanged(xtpReportColumnWidthChanged);
  return nOldWidth;
}

// The caption's need is its text or markup width plus 6, plus the icon and the sort arrow. A
// sorted caption 80 wide whose icon call returns 16 needs 80 + 6 + 18 + 27 = 131; a wider cell or
// stored content width wins over that.
int CXTPReportColumn::GetBestFitWidth() {
  CXTPReportControl* pControl = GetControl();
  CXTPReportPaintManager* pPaint = pControl ? pControl->GetPaintManager() : nullptr;
  if (pPaint == nullptr) return m_nBestFitContentWidth;
  int nWidth = 0;
  {
    // Without a window, the null argument gives a DC for the whole screen, so text can be measured
    // before the control is created. The enclosing block ends the font object first and then the
    // DC.
    CClientDC dc(pControl->GetSafeHwnd() ? pControl : nullptr);
    CXTPFontDC font(&dc, pPaint->GetCaptionFont());
    nWidth = m_pMarkupUIElement ? XTPReportMarkupMeasure(m_pMarkupUIElement, INT_MAX, INT_MAX).cx
                                : dc.GetTextExtent(m_strCaption).cx;
  }
  nWidth += 6;
  if (m_nIconID != -1) nWidth += pPaint->DrawBitmap(nullptr, pControl, m_rcColumn, m_nIconID) + 2;
  if (IsSorted()) nWidth += 27;  // the sort arrow
  return std::max({nWidth, pControl->GetColumnBestFitWidth(this), m_nBestFitContentWidth});
}

int CXTPReportColumn::GetMinWidth() const {
  // A fixed column cannot become narrower than it is.
  return (m_bIsResizable || m_bAutoSize) ? m_nMinWidth : GetIndent() + m_nColumnStaticWidth;
}

// The first pass takes the fixed widths off the total and adds up the auto-size ones; the second
// hands out the rest from left to right, rescaling after each column. With a total of 400, a fixed
// column of 100 and resizable auto columns of 100, 200 and 100, 300 is shared: 100*300/400 = 75,
// then 200*225/300 = 150, and the last takes the remaining 75.
int CXTPReportColumn::GetAutoSizeWidth(int nTotalWidth) const {
  if (m_pColumns == nullptr) return m_bVisible ? GetWidth() : 0;
  const int nCount = m_pColumns->GetCount();
  int nRemaining = nTotalWidth;
  int nAutoTotal = 0;
  const CXTPReportColumn* pLastAuto = nullptr;
  for (int i = 0; i < nCount; i++) {
    const CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    if (pColumn->m_bAutoSize) {
      nAutoTotal += pColumn->GetWidth();
      pLastAuto = pColumn;
    } else {
      nRemaining -= pColumn->GetWidth();
    }
  }
  for (int i = 0; i < nCount; i++) {
    const CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    int nWidth;
    if (!pColumn->m_bAutoSize) {
      nWidth = pColumn->GetWidth();
    } else if (pColumn == pLastAuto) {
      // The last auto-size column takes what is left, which absorbs the rounding of the others.
      // When less than its minimum remains it keeps the minimum, and the widths then add up to
      // more than nTotalWidth.
      nWidth = std::max(nRemaining, pColumn->m_nMinWidth);
    } else {
      const int nDivisor = std::max(nAutoTotal, 1);
      // The divisor of at least 1 covers auto-size columns whose widths are all zero, and the
      // product is formed in 64 bits so that large widths cannot overflow an int.
      const int nTruncated = static_cast<int>(static_cast<long long>(pColumn->GetWidth()) *
                                              nRemaining / nDivisor);
      nWidth = nTruncated > pColumn->GetMinWidth() ? nTruncated : pColumn->GetMinWidth();
      nRemaining -= nWidth;
      nAutoTotal = nDivisor - pColumn->GetWidth();
    }
    if (pColumn == this) return nWidth;
  }
  // Reached when this column is hidden or not in the collection.
  return 0;
}

BOOL CXTPReportColumn::IsSortedExplicitly() const {
  return m_pColumns && m_pColumns->GetSortOrder()->IndexOf(this) != -1;
}

BOOL CXTPReportColumn::IsSorted() const {
  if (m_pColumns == nullptr) return FALSE;
  if (IsSortedExplicitly()) return TRUE;
  return m_bAutoSortWhenGrouped && m_pColumns->GetGroupsOrder()->IndexOf(this) != -1;
}

void CXTPReportColumn::SetVisible(BOOL bVisible) {
  // Any nonzero BOOL counts as TRUE, so a call that changes nothing returns before it overwrites
  // the remembered index or sends a notification.
  bVisible = bVisible ? TRUE : FALSE;
  if ((m_bVisible ? TRUE : FALSE) == bVisible) return;
  // The index must be taken while the column is still visible, because GetVisibleIndex returns -1
  // once the flag is cleared. SetExpanded later finds the column by this value.
  if (m_bVisible) m_nOldVisibleIndex = GetVisibleIndex();
  m_bVisible = bVisible;
  NotifyColumnsChanged(bVisible ? (xtpReportColumnShown | xtpReportColumnsChanged)
                                : (xtpReportColumnHidden | xtpReportColumnsChanged));
}

// m_nNextVisualBlock gives the block's size and side: positive to the right, negative to the left.
// With v = 1 and n = 2, TRUE hides visible columns 3 and 2, which remember those indexes, and
// FALSE shows the hidden columns that remember 2 to 3. v is read once, before the loop, since
// hiding or showing columns on the left moves this one.
void CXTPReportColumn::SetExpanded(BOOL bExpanded) {
  m_bExpanded = bExpanded;
  if (m_pColumns == nullptr) return;
  const int v = GetVisibleIndex();
  const int n = m_nNextVisualBlock;
  if (v == -1 || n == 0) return;
  const int nSelf = GetIndex();
  // From the last column: hiding one never moves the visible index of a
  // column before it.
  for (int i = m_pColumns->GetCount() - 1; i >= 0; i--) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn == nullptr || pColumn == this) continue;
    if (bExpanded) {
      const int nVisible = pColumn->GetVisibleIndex();
      if (nVisible == -1) continue;
      if ((n > 0 && nVisible >= v + 1 && nVisible <= v + n) ||
          (n < 0 && nVisible >= v + n && nVisible <= v - 1))
        pColumn->SetVisible(FALSE);
    } else {
      const int nOld = pColumn->m_nOldVisibleIndex;
      if (pColumn->IsVisible() || nOld == -1) continue;
      if (n > 0 && nOld >= v + 1 && nOld <= v + n) {
        pColumn->SetVisible(TRUE);
      } else if (n < 0 && i < nSelf && nOld >= v && nOld <= v - n - 1) {
        // Hiding the block to the left moved this column |n| places left,
        // so the block's columns remember v .. v+|n|-1 from here; only
        // columns before it in the collection can be the block.
        pColumn->SetVisible(TRUE);
      }
    }
  }
}

int CXTPReportColumn::GetIndex() const { return m_pColumns ? m_pColumns->IndexOf(this) : -1; }

int CXTPReportColumn::GetVisibleIndex() const {
  if (m_pColumns == nullptr || !m_bVisible) return -1;
  int nVisible = 0;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    const CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn == this) return nVisible;
    if (pColumn && pColumn->IsVisible()) nVisible++;
  }
  return -1;
}

// One routine both stores and loads. Values go straight into the fields, so loading sends no
// notifications. Fields guarded by the schema keep their present values when an older state is
// loaded. The item index and internal name are absent because the collection exchanges them first,
// to find the column.
void CXTPReportColumn::DoPropExchange(CXTPPropExchange* pPX) {
  const BOOL bTrue = TRUE, bFalse = FALSE;
  const int nZero = 0, nMinusOne = -1;
  pPX->ExchangeProp(L"SortIncreasing", VT_BOOL, &m_bSortIncreasing, &bTrue);
  pPX->ExchangeProp(L"Visible", VT_BOOL, &m_bVisible, &bTrue);
  pPX->ExchangeProp(L"Alignment", VT_I4, &m_nAlignment, &nZero);
  pPX->ExchangeProp(L"StaticWidth", VT_I4, &m_nColumnStaticWidth, &nZero);
  pPX->ExchangeProp(L"AutoWidth", VT_I4, &m_nColumnAutoWidth, &nZero);
  const int nSchema = pPX->GetSchema();
  if (nSchema > 21) {
    pPX->ExchangeProp(L"HeaderAlignment", VT_I4, &m_nHeaderAlignment, &nMinusOne);
    pPX->ExchangeProp(L"FooterAlignment", VT_I4, &m_nFooterAlignment, &nMinusOne);
  }
  if (nSchema >= 36) {
    pPX->ExchangeProp(L"PlusMinus", VT_BOOL, &m_bPlusMinus, &bFalse);
    pPX->ExchangeProp(L"NextVisualBlock", VT_I4, &m_nNextVisualBlock, &nZero);
    pPX->ExchangeProp(L"OldVisibleIndex", VT_I4, &m_nOldVisibleIndex, &nMinusOne);
    pPX->ExchangeProp(L"Expanded", VT_BOOL, &m_bExpanded, &bTrue);
  }
}
