// How the day column and group column parts replace one of their
// children: the new part joins the parent's theme unless it has one,
// takes the child's name and its place in the child list, which releases
// the part it held. Before the parent is attached its list does not exist:
// the part is released and the member cleared.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"

template <class TPart>
void SetOffice2007ChildPart(CXTPCalendarThemePart* pParent, int nIndex, LPCTSTR pcszName,
                            TPart* pPart, TPart*& rpMember) {
  CXTPCalendarThemePart* pBase = pPart;
  if (pParent->GetChildCount() <= nIndex) {
    rpMember = nullptr;
    if (pBase) pBase->InternalRelease();
    return;
  }
  if (pBase) {
    if (!pBase->HasTheme()) pBase->SetTheme(pParent->GetTheme(), pParent);
    pBase->SetInstanceName(pcszName);
  }
  rpMember = pPart;
  pParent->SetChildAt(nIndex, pBase);
}
