// Puts an existing control into a collection at a position (the end when
// the position lies outside) with a reference of its own for the
// collection, and runs the collection's added-control step.
#pragma once

#include "xtp/commandbars/XTPControls.h"

inline void XTPRibbonInsertControl(CXTPControls* pControls, CXTPControl* pControl, int nBefore) {
  if (nBefore < 0 || nBefore >= pControls->GetCount())
    pControls->m_arrControls.Add(pControl);
  else
    pControls->m_arrControls.InsertAt(nBefore, pControl);
  pControl->InternalAddRef();
  pControls->OnControlAdded(pControl);
}
