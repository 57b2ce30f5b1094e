/*
 * Registers three attached properties and turns the text of the tab-navigation one into an enum
 * value. The static property pointers stay null until RegisterMarkupClass has run, so nothing can
 * be set through them earlier.
 */
#include "xtp/markup/XTPMarkupKeyboardNavigation.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"KeyboardNavigation", CXTPMarkupKeyboardNavigation, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupKeyboardNavigation::m_pIsTabStopProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupKeyboardNavigation::m_pTabNavigationProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupKeyboardNavigation::m_pTabIndexProperty = nullptr;

namespace {

// Matched by length first, then without regard to case.
CXTPMarkupObject* ConvertTabNavigation(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  // The position in this table is the value produced: "cycle" matches the third name and gives 2.
  // Reordering the names changes the stored values, and the loop bound of 6 must follow the
  // table's length.
  static const LPCWSTR kNames[] = {L"Continue", L"Once",      L"Cycle",
                                   L"None",     L"Contained", L"Local"};
  for (int i = 0; i < 6; ++i)
    if (lstrlenW(kNames[i]) == pText->GetLength() && XTPMarkupNameEqualNoCase(*pText, kNames[i]))
      return CXTPMarkupEnum::CreateValue(i);
  return nullptr;
}

}  // namespace

void CXTPMarkupKeyboardNavigation::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupKeyboardNavigation);
  m_pIsTabStopProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"IsTabStop", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(TRUE)));
  m_pTabNavigationProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"TabNavigation", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new CXTPMarkupPropertyMetadata(nullptr, &ConvertTabNavigation));
  // The default is the largest 32-bit signed integer, so no index that is set can exceed that of
  // an element without one.
  m_pTabIndexProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"TabIndex", MARKUP_TYPE(CXTPMarkupInt), pOwner,
      new CXTPMarkupPropertyMetadata(new CXTPMarkupInt(0x7FFFFFFF)));
}

// Both focus pointers own a reference that is given back here; the context is only borrowed.
CXTPMarkupKeyboardNavigation::~CXTPMarkupKeyboardNavigation() {
  if (m_pFocused) m_pFocused->Release();
  if (m_pFocusScope) m_pFocusScope->Release();
}
