/*
 * Makes the two menu item classes creatable at run time; each Clone builds a fresh item of its own
 * class and lets the inherited Copy fill it.
 */
#include "xtp/backstage/XTPRibbonBackstageItems.h"

IMPLEMENT_DYNCREATE(CXTPRibbonBackstageCommand, CXTPControl)
IMPLEMENT_DYNCREATE(CXTPRibbonBackstageTab, CXTPControl)

CXTPRibbonBackstageCommand::CXTPRibbonBackstageCommand() { m_controlType = xtpControlButton; }

CXTPControl* CXTPRibbonBackstageCommand::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonBackstageCommand;
  pClone->Copy(this, bRecursive);
  return pClone;
}

CXTPControl* CXTPRibbonBackstageTab::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonBackstageTab;
  pClone->Copy(this, bRecursive);
  return pClone;
}
