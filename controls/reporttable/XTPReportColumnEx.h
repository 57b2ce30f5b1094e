// A ReportTable column: the XTP column with fonts, formats, tooltip, check
// box and hyperlink flags, a footer value, a data source mode and a formula.
#pragma once

#include "core/graphics/ZELFont.h"
#include "core/values/ZELData.h"
#include "xtp/report/XTPReportColumn.h"

class CXTPReportColumnEx : public CXTPReportColumn {
 public:
  CXTPReportColumnEx(int nItemIndex, LPCTSTR pszCaption, int nWidth, BOOL bAutoSize = TRUE,
                     int nIconId = -1, BOOL bSortable = TRUE, BOOL bVisible = TRUE);
  ~CXTPReportColumnEx() override;

  // The footer value by its formats; else the result of the control's
  // footer formula for this column; else empty.
  CString GetFooterText() override;

  // Owned; replaces (and deletes) the previous value.
  void SetFooterValue(CZELData* pValue);
  CZELData* GetFooterValue() const { return m_pFooterValue; }

  bool m_bCheckBox = true;
  bool m_bHyperlink = false;
  CString m_strTooltip;
  CString m_strFormat;
  CString m_strFooterFormat;
  CString m_strFormulaFormat;
  CZELData* m_pFooterValue = nullptr;
  CZELFont m_fontHeader;
  CZELFont m_fontItem;
  int m_nDataSource = 0;
  int m_nFormulaType = 0;

  // The system icon-title font at a logical height of -11, the default of
  // both fonts.
  static void CreateDefaultFont(CFont& font);

  // A value laid out by the first non-empty of the formats, else its ISO
  // text.
  static CString FormatValue(const CZELData& value, const CString& str1, const CString& str2,
                             const CString& str3);
};
