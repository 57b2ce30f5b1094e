#include "controls/reporttable/XTPReportColumnEx.h"

#include <memory>

#include "controls/reporttable/XTPReportControlEx.h"

CXTPReportColumnEx::CXTPReportColumnEx(int nItemIndex, LPCTSTR pszCaption, int nWidth,
                                       BOOL bAutoSize, int nIconId, BOOL bSortable, BOOL bVisible)
    : CXTPReportColumn(nItemIndex, pszCaption, nWidth, bAutoSize, nIconId, bSortable, bVisible) {
  CreateDefaultFont(m_fontHeader);
  CreateDefaultFont(m_fontItem);
}

CXTPReportColumnEx::~CXTPReportColumnEx() {
  delete m_pFooterValue;
  m_fontHeader.DeleteObject();
  m_fontItem.DeleteObject();
}

void CXTPReportColumnEx::CreateDefaultFont(CFont& font) {
  LOGFONT lf = {};
  if (!::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) {
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  }
  lf.lfHeight = -11;
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

void CXTPReportColumnEx::SetFooterValue(CZELData* pValue) {
  if (pValue == m_pFooterValue) return;
  delete m_pFooterValue;
  m_pFooterValue = pValue;
}

CString CXTPReportColumnEx::FormatValue(const CZELData& value, const CString& str1,
                                        const CString& str2, const CString& str3) {
  if (!str1.IsEmpty()) return value.Format(str1);
  if (!str2.IsEmpty()) return value.Format(str2);
  if (!str3.IsEmpty()) return value.Format(str3);
  return value.GetISO();
}

CString CXTPReportColumnEx::GetFooterText() {
  if (m_pFooterValue) {
    if (m_strFooterFormat.CompareNoCase(L"NONE") == 0) return m_pFooterValue->GetISO();
    return FormatValue(*m_pFooterValue, m_strFooterFormat, m_strFormat, CString());
  }
  auto* pControl = dynamic_cast<CXTPReportControlEx*>(GetControl());
  CZELReportFormula* pFormula = pControl ? pControl->m_footerFormulas.GetFormula(this) : nullptr;
  if (pFormula == nullptr) return CString();
  std::unique_ptr<CZELDataNumber> pResult(pFormula->GetResult());
  return FormatValue(*pResult, m_strFooterFormat, m_strFormulaFormat, m_strFormat);
}
