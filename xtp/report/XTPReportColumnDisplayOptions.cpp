/*
 * Creates the three settings objects of a column's display options, hands them out by index, with
 * null for an index outside 0 to 2, and deletes them together with the options.
 */
#include "xtp/report/XTPReportColumnDisplayOptions.h"

CXTPReportColumnDisplayOptions::CXTPReportColumnDisplayOptions()
    : m_pHeader(new CXTPReportColumnDisplaySettings()),
      m_pSecond(new CXTPReportColumnDisplaySettings()),
      m_pThird(new CXTPReportColumnDisplaySettings()) {}

CXTPReportColumnDisplayOptions::~CXTPReportColumnDisplayOptions() {
  delete m_pHeader;
  delete m_pSecond;
  delete m_pThird;
}

CXTPReportColumnDisplaySettings* CXTPReportColumnDisplayOptions::GetSettings(int nIndex) const {
  switch (nIndex) {
    case 0: return m_pHeader;
    case 1: return m_pSecond;
    case 2: return m_pThird;
    default: return nullptr;
  }
}
