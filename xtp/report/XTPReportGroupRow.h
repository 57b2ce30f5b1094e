// A group row: heads every run of rows that share a group caption. It has
// no record; it shows a caption, and can add sums of its records' values
// behind it through a small formula ("SUMSUB(C2:C3)").
#pragma once

#include <windows.h>

#include "xtp/report/XTPReportRow.h"

class CXTPReportGroupRow : public CXTPReportRow {
 public:
  CXTPReportGroupRow();
  ~CXTPReportGroupRow() override;

  // The caption row, in the metrics the paint manager and the owner give.
  void Draw(CDC* pDC, CRect rcRow, CRect rcClip, int nLeftOffset,
            CXTPReportMergedCells* pMergedCells, int nColumnFrom, int nColumnTo) override;
  BOOL IsGroupRow() const override { return TRUE; }
  // Only the glyph toggles, when the press was on it too.
  void OnClick(CPoint ptClicked) override;
  // Outside the glyph the row toggles; then the double-click notice.
  void OnDblClick(CPoint ptClicked) override;
  // The caption, markup stripped, as the framework tooltip's text.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) override;

  virtual CString GetCaption() const { return m_strGroupText; }
  virtual CString GetTooltip() const { return GetCaption(); }
  virtual CString GetFormula() const { return m_strFormula; }
  virtual void SetFormula(LPCTSTR pszFormula) { m_strFormula = pszFormula ? pszFormula : L""; }
  virtual CString GetFormatString() const { return m_strFormatString; }
  virtual void SetFormatString(LPCTSTR pszFormat) { m_strFormatString = pszFormat ? pszFormat : L""; }

  // "x" recomputes the formula caption without new text.
  void SetCaption(LPCTSTR pszCaption);
  // Adds the items nFrom .. nTo - 1 of the records below pRow to *pTotal;
  // FALSE when no record row was met.
  BOOL SumChildren(CXTPReportRow* pRow, int nFrom, int nTo, double* pTotal);

  CXTPMarkupUIElement* m_pMarkupUIElement = nullptr;
  // Set while drawing when a child group row shows selected children.
  BOOL m_bChildSelected = FALSE;
  CString m_strGroupText;   // the caption shown
  CString m_strGroupLabel;  // the first plain caption: every formula caption's prefix
  CString m_strFormula;
  CString m_strFormatString;

 private:
  void RefreshCaptionMarkup();
  CString EvaluateFormula(const CString& strText);
};

class CXTPReportGroupRow_Batch
    : public CXTPBatchAllocObjT<CXTPReportGroupRow, CXTPReportGroupRow_BatchData,
                                CXTPReportRowAllocator> {
 public:
  CXTPReportGroupRow_Batch() = default;
  ~CXTPReportGroupRow_Batch() override = default;
};
