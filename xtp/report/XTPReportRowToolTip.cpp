// What a row tells the pointer and accessibility clients: the report tip
// for cut-off text, the framework tooltip for an item's own tooltip text
// (and for a group row's caption), and the row as an accessible object
// whose children are its record's items.
#include <algorithm>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPWindowActivation.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportTip.h"

namespace {

// A column alignment bit: the text wraps, so it is never cut off.
constexpr int kAlignWordBreak = 16;
// MSAA system values. The two states are bits, joined with OR in GetAccessibleState; the roles are
// plain numbers.
constexpr long kRoleRow = 28;
constexpr long kRoleCell = 29;
constexpr long kStateSelected = 2;
constexpr long kStateInvisible = 0x8000;

// While both occur, the text before the first "<" and after the first ">".
CString StripMarkup(CString strText) {
  for (;;) {
    const int nOpen = strText.Find(L'<');
    const int nClose = strText.Find(L'>');
    if (nOpen < 0 || nClose < 0) return strText;
    // "x<b>y</b>" becomes "xy</b>" and then "xy". Text with just one of the two signs, such as "a
    // < b", comes back unchanged.
    strText = strText.Left(nOpen) + strText.Mid(nClose + 1);
  }
}

// Without a window the rectangle stays in client coordinates.
void ToScreen(CXTPReportControl* pControl, CRect& rc) {
  if (pControl && pControl->GetSafeHwnd()) pControl->ClientToScreen(&rc);
}

HRESULT PutLocation(const CRect& rc, long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight) {
  // Checked before the first write, so a null pointer leaves the other outputs untouched.
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

}  // namespace

void CXTPReportRow::ShowToolTip(CPoint pt, CXTPReportTip* pTip) {
  if (pTip == nullptr || m_pControl == nullptr) return;
  CRect rcItem;
  CXTPReportColumn* pColumn = nullptr;
  CXTPReportRecordItem* pItem = HitTest(pt, &rcItem, &pColumn);
  // A preview item may have no column; other items need one. Resetting the indices lets the same
  // cell be examined afresh when the pointer comes back.
  if (pItem == nullptr || (!pItem->IsPreviewItem() && pColumn == nullptr)) {
    pTip->m_nItemIndex = -1;
    pTip->m_nRowIndex = -1;
    return;
  }
  const BOOL bIconView = m_pControl->IsIconView();
  // This return and the next leave the stored indices alone, so a later move over the same cell
  // can still bring up the tip.
  if (!bIconView && !XTPIsTopOwnerForeground(m_pControl->GetSafeHwnd())) return;
  if (m_pControl->m_pActiveItem != nullptr) return;
  if (pTip->m_nItemIndex == pItem->GetIndex() && pTip->m_nRowIndex == GetIndex()) return;
  // Stored before the remaining tests, so a cell that turns out to need no tip is not measured
  // again on the next move within it.
  pTip->m_nItemIndex = pItem->GetIndex();
  pTip->m_nRowIndex = GetIndex();

  CString strTooltip = pItem->GetTooltip();
  m_pControl->OnGetToolTipInfo(this, pItem, &strTooltip);
  if (!strTooltip.IsEmpty()) return;  // the framework tooltip shows it
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  if (pColumn && (pColumn->GetAlignment() & kAlignWordBreak) && !pPaint->m_bAlwaysShowTips) return;
  if (pItem->GetMarkupUIElement() != nullptr) return;

  // Reference counted: each way out from here on must call InternalRelease.
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  pMetrics->strText = pItem->GetCaption(pColumn);
  FillMetrics(pColumn, pItem, pMetrics);
  // Read back after FillMetrics, which receives the metrics with the caption already in them and
  // may change it.
  CString strText = pMetrics->strText;
  strText.TrimRight();
  if (strText.IsEmpty()) {
    pMetrics->InternalRelease();
    return;
  }
  if (CXTPMarkupContext* pMarkup = m_pControl->GetMarkupContext()) {
    // The text is known not to be empty here, so both index expressions are valid. Bracketed text
    // that fails to parse goes on as plain text.
    if (strText[0] == L'<' && strText[strText.GetLength() - 1] == L'>') {
      if (CXTPMarkupUIElement* pElement = XTPMarkupParse(pMarkup, strText)) {
        XTPMarkupRelease(pElement);
        pMetrics->InternalRelease();
        return;
      }
    }
  }
  // From here on the formula is what gets measured and shown, not the caption.
  if (!pItem->GetFormula().IsEmpty()) strText = pItem->GetFormula();

  XTP_REPORTRECORDITEM_ARGS args(m_pControl, this, pColumn);
  args.pItem = pItem;
  args.rcItem = rcItem;
  CRect rcTip = rcItem;
  pItem->GetCaptionRect(&args, rcTip);
  ToScreen(m_pControl, rcTip);
  if (!pTip->GetSafeHwnd()) pTip->Create(m_pControl);
  pTip->SetTooltipText(strText);

  BOOL bNeeded = FALSE;
  const BOOL bPreview = pItem->IsPreviewItem();
  {
    // The block limits the life of the device context, which is released before the tip is shown.
    CClientDC dc(m_pControl);
    CFont* pOldFont = pMetrics->pFont ? dc.SelectObject(pMetrics->pFont) : nullptr;
    const int nWidth = rcTip.Width();
    const int nHeight = rcTip.Height();
    if (bPreview) {
      CRect rcCalc(0, 0, nWidth, 0);
      dc.DrawText(strText, rcCalc, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
      // At least 1, as the line height is a divisor below. A calculated height of 64 with lines of
      // 16 makes 4 lines, which needs a tip if the limit is 3.
      const int nLine = std::max(1, static_cast<int>(dc.GetTextExtent(L" ", 1).cy));
      bNeeded = rcCalc.Height() / nLine > pPaint->m_nMaxPreviewLines;
      rcTip.bottom = rcTip.top + rcCalc.Height();
      rcTip.right += 1;
    } else if (bIconView || pTip->IsMultiLineText()) {
      CRect rcCalc(0, 0, nWidth, nHeight);
      dc.DrawText(strText, rcCalc, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
      // Text within 3 pixels of the space counts as cut off: at a width of 100, a calculated 97 is
      // enough.
      bNeeded = rcCalc.Width() >= nWidth - 3 || rcCalc.Height() >= nHeight - 3;
      const int nGrow = bIconView ? 5 : 15;
      rcTip.right = rcTip.left + rcCalc.Width() + nGrow;
      rcTip.bottom = rcTip.top + rcCalc.Height() + (bIconView ? 5 : 0);
    } else {
      // With a width of 100, text of 97 pixels needs the tip and text of 96 does not.
      bNeeded = dc.GetTextExtent(strText).cx > nWidth - 4;
    }
    // The old font must go back in before the context is destroyed.
    if (pOldFont) dc.SelectObject(pOldFont);
  }
  if (bNeeded || pPaint->m_bAlwaysShowTips) {
    rcTip.left -= 1;
    if (pPaint->GetGridStyle(FALSE) != 0) rcTip.top -= 1;
    // The font object must be empty before CreateFontIndirect attaches a new handle to it.
    pTip->m_fntToolTip.DeleteObject();
    LOGFONT lf = {};
    if (pMetrics->pFont && pMetrics->pFont->GetLogFont(&lf)) pTip->m_fntToolTip.CreateFontIndirect(&lf);
    pTip->m_pReportControl = m_pControl;
    CRect rcHover = rcTip;
    if (bIconView) {
      // In icon view the hover area is the whole row, not just the caption.
      rcHover = GetRect();
      ToScreen(m_pControl, rcHover);
    }
    pTip->SetHoverRect(rcHover);
    pTip->SetTipRect(rcTip);
    pTip->Activate(TRUE, pTip->IsMultiLineText() || bPreview || bIconView);
    if (m_pControl->GetSafeHwnd()) {
      // A TME_LEAVE request is used up by one leave message, so it is made again for each tip
      // shown.
      TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_pControl->GetSafeHwnd(), 0};
      ::TrackMouseEvent(&tme);
    }
  }
  pMetrics->InternalRelease();
}

INT_PTR CXTPReportRow::OnToolHitTest(CPoint point, TOOLINFO* pTI) {
  if (m_pControl == nullptr) return -1;
  CRect rcItem;
  CXTPReportColumn* pColumn = nullptr;
  CXTPReportRecordItem* pItem = HitTest(point, &rcItem, &pColumn);
  if (pItem == nullptr) return -1;
  // An item that answers for itself wins over its tooltip text.
  const INT_PTR nItemHit = pItem->OnToolHitTest(point, pTI);
  if (nItemHit != -1) return nItemHit;
  CString strText = pItem->GetTooltip();
  m_pControl->OnGetToolTipInfo(this, pItem, &strText);
  // A single space also means no tooltip. ShowToolTip sees it as text and stays quiet too, so a
  // space suppresses both tips.
  if (strText.IsEmpty() || strText == L" ") return -1;
  if (m_pControl->GetPaintManager()->m_bCleanTooltip) strText = StripMarkup(strText);
  CXTPToolTipContext::SetToolInfo(pTI, m_pControl->GetSafeHwnd(), rcItem,
                                  reinterpret_cast<INT_PTR>(pItem), strText);
  // The item's address serves as the tool id, so moving to another item counts as another tool.
  return reinterpret_cast<INT_PTR>(pItem);
}

INT_PTR CXTPReportGroupRow::OnToolHitTest(CPoint, TOOLINFO* pTI) {
  const CString strText = StripMarkup(GetTooltip());
  if (GetTooltip().IsEmpty()) return -1;
  // A structure too small for these fields is left unwritten, though the hit is still reported.
  if (pTI && pTI->cbSize >= XTP_TOOLINFO_SIZE) {
    pTI->uId = reinterpret_cast<UINT_PTR>(this);
    pTI->hwnd = m_pControl ? m_pControl->GetSafeHwnd() : nullptr;
    pTI->rect = GetRect();
    pTI->lpszText = CXTPToolTipContext::AllocToolText(strText);
  }
  return reinterpret_cast<INT_PTR>(this);
}

// --- Accessibility

HRESULT CXTPReportRow::GetAccessibleParent(IDispatch** ppdispParent) {
  // The output is cleared before the control is tested, so a failure returns null. On success
  // AddRef gives the caller a reference of its own.
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (m_pControl == nullptr) return E_FAIL;
  *ppdispParent = &m_pControl->m_xAccessible;
  (*ppdispParent)->AddRef();
  return S_OK;
}

HRESULT CXTPReportRow::GetAccessibleChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  *pcountChildren = m_pRecord ? m_pRecord->GetItemCount() : 0;
  return S_OK;
}

HRESULT CXTPReportRow::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_INVALIDARG;
  // Child id 0 is the row itself; id n is the record's item n - 1. The other accessibility methods
  // number children the same way.
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) {
    *pszName = ::SysAllocString(L"Report Row");
    return S_OK;
  }
  CXTPReportRecordItem* pItem = m_pRecord && nChild > 0 ? m_pRecord->GetItem(nChild - 1) : nullptr;
  if (pItem == nullptr) return E_INVALIDARG;
  CXTPReportColumn* pColumn = m_pControl ? m_pControl->GetColumns()->Find(nChild - 1) : nullptr;
  *pszName = ::SysAllocString(pItem->GetCaption(pColumn));
  return S_OK;
}

HRESULT CXTPReportRow::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (pvarRole == nullptr) return E_INVALIDARG;
  V_VT(pvarRole) = VT_I4;
  V_I4(pvarRole) = ChildIdFromVariant(&varChild) == 0 ? kRoleRow : kRoleCell;
  return S_OK;
}

HRESULT CXTPReportRow::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (pvarState == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  // Selection belongs to the row, so the cells of a selected row report it too. A cell there in a
  // hidden column gives 2 | 0x8000 = 0x8002.
  long nState = IsSelected() ? kStateSelected : 0;
  if (nChild > 0) {
    if (m_pRecord == nullptr || m_pRecord->GetItem(nChild - 1) == nullptr) return E_INVALIDARG;
    CXTPReportColumn* pColumn = m_pControl ? m_pControl->GetColumns()->Find(nChild - 1) : nullptr;
    if (pColumn && !pColumn->IsVisible()) nState |= kStateInvisible;
  }
  V_VT(pvarState) = VT_I4;
  V_I4(pvarState) = nState;
  return S_OK;
}

HRESULT CXTPReportRow::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                          long* pcyHeight, VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  CRect rc = GetRect();
  if (nChild > 0) {
    CXTPReportRecordItem* pItem = m_pRecord ? m_pRecord->GetItem(nChild - 1) : nullptr;
    if (pItem == nullptr) return E_INVALIDARG;
    rc = GetItemRect(pItem);
  }
  ToScreen(m_pControl, rc);
  return PutLocation(rc, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CXTPReportRow::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  V_VT(pvarChild) = VT_I4;
  // Set before the tests, so a point outside the row still leaves a valid id beside S_FALSE.
  V_I4(pvarChild) = 0;
  CPoint pt(xLeft, yTop);
  if (m_pControl && m_pControl->GetSafeHwnd()) m_pControl->ScreenToClient(&pt);
  if (!GetRect().PtInRect(pt)) return S_FALSE;
  // Item index 2 is reported as child 3. A point in the row that hits no item keeps 0, the row
  // itself.
  if (CXTPReportRecordItem* pItem = HitTest(pt)) V_I4(pvarChild) = pItem->GetIndex() + 1;
  return S_OK;
}
