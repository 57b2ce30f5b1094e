#include "xtp/common/XTPPropExchangeList.h"

void XTPPropExchangeMarkSection(CXTPPropExchange* pSection, CObject* pObject,
                                CRuntimeClass* pBaseClass) {
  if (pSection == nullptr || pObject == nullptr || pSection->HoldsValues()) return;
  // Only an object of the base class writes no class record of its own;
  // loading reads the same class with the record as without it.
  CRuntimeClass* pClass = pObject->GetRuntimeClass();
  if (pClass == pBaseClass) pSection->ExchangeClass(L"Class", pClass, nullptr);
}
