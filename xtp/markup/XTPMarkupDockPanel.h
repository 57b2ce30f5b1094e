// A panel that docks its children one by one to the sides of what is
// left, the last one filling the rest unless LastChildFill is False.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupPropertyChangeRecord;

class CXTPMarkupDockPanel : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupDockPanel)

 public:
  enum { dockLeft = 0, dockTop = 1, dockRight = 2, dockBottom = 3 };

  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  static int GetDock(CXTPMarkupUIElement* pElement);

  static CXTPMarkupDependencyProperty* m_pLastChildFillProperty;
  static CXTPMarkupDependencyProperty* m_pDockProperty;

 private:
  static CXTPMarkupObject* ConvertDock(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static void OnDockChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);
};
