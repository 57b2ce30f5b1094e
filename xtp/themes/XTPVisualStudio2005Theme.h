// The Visual Studio 2005 look: the Office 2003 theme in its system-colour
// defaults with the tool windows' beige, olive or silver gradients.
#pragma once

#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"

class CXTPVisualStudio2005Theme : public CXTPCommandBarsOffice2003Theme {
  DECLARE_DYNAMIC(CXTPVisualStudio2005Theme)

 public:
  CXTPVisualStudio2005Theme();

  void RefreshMetrics() override;
  int GetMdiTabColorStyle() override;
};
