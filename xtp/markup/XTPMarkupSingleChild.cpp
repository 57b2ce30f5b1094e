/*
 * Checks a prospective child of a single-child element and returns quietly if it fits, or throws a
 * builder error.
 */
#include "xtp/markup/XTPMarkupSingleChild.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"

void XTPMarkupCheckSingleChild(const CXTPMarkupObject* pOwner, const CXTPMarkupObject* pExisting,
                               const CXTPMarkupObject* pContent) {
  LPCWSTR lpszOwner = pOwner->GetType()->GetClassName();
  LPCWSTR lpszContent = pContent ? pContent->GetType()->GetClassName() : L"";
  // Tested first, so a second child is reported as one too many even if its type is wrong as well.
  if (pExisting)
    CXTPMarkupBuilder::ThrowBuilderException(
        L"'%ls' already has a child and cannot add '%ls'. '%ls' can accept only one child.", lpszOwner,
        lpszContent, lpszOwner);
  // Null content is refused like content of the wrong type.
  if (!pContent || !pContent->IsKindOf(MARKUP_TYPE(CXTPMarkupUIElement)))
    CXTPMarkupBuilder::ThrowBuilderException(
        L"'%ls' object cannot be added to '%ls'. Object cannot be converted to type 'CXTPMarkupUIElement'",
        lpszContent, lpszOwner);
}
