// How a column shows itself in its cells: three settings, the header's
// first; the paint manager draws the caption only while the header
// setting's ShowText is set.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

class CXTPReportColumnDisplaySettings : public CCmdTarget {
 public:
  CXTPReportColumnDisplaySettings() = default;

  BOOL IsShowText() const { return m_bShowText; }
  void SetShowText(BOOL bShow) { m_bShowText = bShow; }

  BOOL m_bFirst = FALSE;  // kept as given; nothing reads it
  BOOL m_bShowText = FALSE;
};

class CXTPReportColumnDisplayOptions : public CCmdTarget {
 public:
  CXTPReportColumnDisplayOptions();
  ~CXTPReportColumnDisplayOptions() override;

  CXTPReportColumnDisplaySettings* GetHeader() const { return m_pHeader; }
  // 0 the header's, 1 and 2 the further ones (nothing draws by them yet).
  CXTPReportColumnDisplaySettings* GetSettings(int nIndex) const;

  CXTPReportColumnDisplayOptions(const CXTPReportColumnDisplayOptions&) = delete;
  CXTPReportColumnDisplayOptions& operator=(const CXTPReportColumnDisplayOptions&) = delete;

 private:
  CXTPReportColumnDisplaySettings* m_pHeader;
  CXTPReportColumnDisplaySettings* m_pSecond;
  CXTPReportColumnDisplaySettings* m_pThird;
};
