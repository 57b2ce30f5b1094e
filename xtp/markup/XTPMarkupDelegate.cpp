#include "xtp/markup/XTPMarkupDelegate.h"

#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupDelegate, CXTPMarkupObject)

void CXTPMarkupDelegate::RegisterMarkupClass() {}
