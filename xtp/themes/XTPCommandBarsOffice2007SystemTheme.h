// The Office XP look with the markup-drawn Office 2007 system frame and
// ribbon in system colours.
#pragma once

#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

class CXTPMarkupContext;

class CXTPCommandBarsOffice2007SystemTheme : public CXTPCommandBarsOfficeXPTheme {
  DECLARE_DYNAMIC(CXTPCommandBarsOffice2007SystemTheme)

 public:
  CXTPCommandBarsOffice2007SystemTheme();
  ~CXTPCommandBarsOffice2007SystemTheme() override;

  void RefreshMetrics() override;

  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }

 private:
  CXTPMarkupContext* m_pMarkupContext;  // one reference
};
