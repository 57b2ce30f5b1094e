// The preview text of a record, shown under its cells.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemPreview : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemPreview)
 public:
  CXTPReportRecordItemPreview(LPCTSTR szPreviewText = nullptr);
  ~CXTPReportRecordItemPreview() override;

  CString GetCaption(CXTPReportColumn* pColumn) override;
  using CXTPReportRecordItem::GetCaption;
  void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                      XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
  BOOL IsPreviewItem() const override;
  // Word-broken inside the paint manager's preview indent.
  void DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                   XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
  void GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem) override;
  // Sets the preview text.
  void SetCaption(LPCTSTR strCaption) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // A preview is never edited in place.
  void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;

  virtual CString GetPreviewText();
  // Pixels of the preview band of pRow at nWidth; 0 for an empty text.
  virtual int GetPreviewHeight(CDC* pDC, CXTPReportRow* pRow, int nWidth);
  // Drops the old markup and parses the text where a context is found.
  void SetPreviewText(LPCTSTR strPreviewText);
  CXTPMarkupUIElement* GetPreviewMarkup() const { return m_pPreviewMarkup; }

 protected:
  void RebuildPreviewMarkup();

  CString m_strPreviewText;
  CXTPMarkupUIElement* m_pPreviewMarkup;
};
