// The ShortcutBar's Office 2007, Office 2010 and Windows 7 looks over a
// theme image set of their own, so that two bars can show two themes at
// once.
#pragma once

#include "server/shared/ZELResourceTheme.h"
#include "xtp/taskpanel/XTPTaskPanelShortcutBarTheme.h"

class CZELShortcutBarResourceTheme : public CZELResourceTheme<CXTPTaskPanelShortcutBarOffice2007Theme> {
 public:
  explicit CZELShortcutBarResourceTheme(CXTPResourceImages* pResourceImages)
      : CZELResourceTheme<CXTPTaskPanelShortcutBarOffice2007Theme>(pResourceImages) {}

 protected:
  // The look's metrics, item selections and captions all read their
  // images and colours through this: the set given, not the process-wide one.
  CXTPResourceImages* GetResourceImages() const override { return m_pResourceImages; }
};
