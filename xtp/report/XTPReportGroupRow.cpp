/*
 * Builds the caption of a group row: plain text, or text followed by sums taken from the formula.
 * SetCaption is the entry: with a formula set it calls EvaluateFormula, which cuts the formula
 * into column ranges and has SumChildren walk the rows below for each usable one.
 * RefreshCaptionMarkup then parses the new text again for drawing. The sums are stored as text, so
 * changed record values show only after SetCaption runs again.
 */
#include "xtp/report/XTPReportGroupRow.h"

#include <cwchar>

#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportFormat.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRows.h"

namespace {

constexpr wchar_t kGroupSubSum[] = L"SUMSUB(";

// "*" is nStar; anything else its leading decimal number (0 without one).
int GroupFormulaBound(const CString& strText, int nStar) {
  if (strText == L"*") return nStar;
  int n = 0;
  for (int i = 0; i < strText.GetLength() && strText[i] >= L'0' && strText[i] <= L'9'; i++) {
    // With n at most 100000000 here, the next step gives at most 1000000009, which still fits an
    // int; one more digit could overflow.
    if (n > 100000000) break;  // far past any item index
    n = n * 10 + (strText[i] - L'0');
  }
  return n;
}

// The text after the first "C" of a range end, or FALSE without one.
BOOL GroupFormulaColumn(const CString& strPart, CString& strColumn) {
  const int nC = strPart.Find(L'C');
  if (nC < 0) return FALSE;
  strColumn = strPart.Mid(nC + 1);
  return TRUE;
}

}  // namespace

CXTPReportGroupRow::CXTPReportGroupRow() = default;

CXTPReportGroupRow::~CXTPReportGroupRow() { XTPReportMarkupRelease(m_pMarkupUIElement); }

void CXTPReportGroupRow::RefreshCaptionMarkup() {
  // The old element goes first, as the assignment below overwrites the pointer to it.
  XTPReportMarkupRelease(m_pMarkupUIElement);
  if (m_pControl && m_pControl->GetMarkupContext())
    m_pMarkupUIElement = XTPReportMarkupParse(m_pControl->GetMarkupContext(), m_strGroupText);
}

void CXTPReportGroupRow::SetCaption(LPCTSTR pszCaption) {
  CString strText(pszCaption ? pszCaption : L"");
  if (strText == L"x") strText.Empty();
  if (m_strFormula.IsEmpty()) {
    if (strText == m_strGroupText) return;
    m_strGroupText = strText;
    // The label is taken while no formula is set and then kept: later plain captions change the
    // shown text but not the prefix. A formula set before any caption leaves the prefix empty.
    if (m_strGroupLabel.IsEmpty()) m_strGroupLabel = m_strGroupText;
    RefreshCaptionMarkup();
    return;
  }
  const CString strResult = EvaluateFormula(strText);
  if (strResult == m_strGroupText) return;
  m_strGroupText = m_strGroupLabel + strResult;
  RefreshCaptionMarkup();
}

CString CXTPReportGroupRow::EvaluateFormula(const CString& strText) {
  CString strResult = strText;
  double dTotal = 0.0;
  CString strFormula = m_strFormula;
  // Short references get a row part, so "SUMSUB(C2:C3)" becomes "SUMSUB(R*C2(:R*C3)". Cut at the
  // colon, the ends read "2(" and "3)", and GroupFormulaBound stops at the first character that is
  // no digit: 2 and 3.
  strFormula.Replace(L"(C", L"(R*C");
  strFormula.Replace(L":C", L"(:R*C");
  // Blanks go before the terms are cut out, so every position is one of
  // the same text.
  strFormula.Remove(L' ');
  const int nColumns = m_pControl && m_pControl->GetColumns() ? m_pControl->GetColumns()->GetCount() : 0;
  const int nMarker = static_cast<int>(std::wcslen(kGroupSubSum));
  for (int nTerm = strFormula.Find(kGroupSubSum); nTerm >= 0;) {
    const int nStart = nTerm + nMarker;
    // A term ends where the next begins: read on to the end of the
    // formula, a "*" bound followed by a further term would count as 0.
    const int nNext = strFormula.Find(kGroupSubSum, nStart);
    const CString strArgument =
        nNext >= 0 ? strFormula.Mid(nStart, nNext - nStart) : strFormula.Mid(nStart);
    nTerm = nNext;
    if (m_pChilds == nullptr) continue;
    const int nColon = strArgument.Find(L':');
    if (nColon < 0) continue;
    CString strFrom, strTo;
    if (!GroupFormulaColumn(strArgument.Left(nColon), strFrom) ||
        !GroupFormulaColumn(strArgument.Mid(nColon + 1), strTo))
      continue;
    strTo.Remove(L')');
    const int nFrom = strFrom == L"*" ? 0 : GroupFormulaBound(strFrom, 0);
    const int nTo = GroupFormulaBound(strTo, nColumns);
    // The upper bound is exclusive, so C2:C3 covers item 2 alone and starts from zero. A wider
    // range such as C2:C4 goes on from the total the earlier terms left.
    if (nFrom == nTo - 1) dTotal = 0.0;
    SumChildren(this, nFrom, nTo, &dTotal);
    CString strFormat = GetFormatString();
    // The total is a double, which "%d" cannot print; "%.0f" shows it without decimals instead.
    if (strFormat.IsEmpty() || strFormat == L"%s")
      strFormat = L"%f";
    else if (strFormat == L"%d")
      strFormat = L"%.0f";
    CString strPiece;
    strPiece.Format(L" [%d]", nFrom);
    strResult += strPiece + XTPReportFormatDouble(strFormat, dTotal, L"%f");
  }
  return strResult;
}

BOOL CXTPReportGroupRow::SumChildren(CXTPReportRow* pRow, int nFrom, int nTo, double* pTotal) {
  BOOL bAnswer = FALSE;
  CXTPReportRows* pChilds = pRow ? pRow->GetChilds(FALSE) : nullptr;
  if (pChilds == nullptr || pTotal == nullptr) return FALSE;
  for (int i = 0; i < pChilds->GetCount(); i++) {
    CXTPReportRow* pChild = pChilds->GetAt(i);
    if (pChild == nullptr) continue;
    // Nested groups add their records to the same total, so the sum covers every level below pRow.
    if (pChild->IsGroupRow()) {
      bAnswer = SumChildren(pChild, nFrom, nTo, pTotal);
      continue;
    }
    bAnswer = TRUE;
    CXTPReportRecord* pRecord = pChild->GetRecord();
    if (pRecord == nullptr) continue;
    // Clamped to the record's items: a huge bound never walks past them.
    const int nLast = nTo < pRecord->GetItemCount() ? nTo : pRecord->GetItemCount();
    for (int nItem = nFrom < 0 ? 0 : nFrom; nItem < nLast; nItem++)
      if (CXTPReportRecordItem* pItem = pRecord->GetItem(nItem))
        *pTotal += CXTPReportRecordItem::StringToDouble(pItem->GetCaption(nullptr));
  }
  return bAnswer;
}
