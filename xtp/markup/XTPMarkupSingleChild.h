// The content rule of the elements that hold one child: a UI element, and
// only one; anything else is a builder error.
#pragma once

#include <windows.h>

class CXTPMarkupObject;

// Raises the builder error when pContent cannot become pOwner's child.
void XTPMarkupCheckSingleChild(const CXTPMarkupObject* pOwner, const CXTPMarkupObject* pExisting,
                               const CXTPMarkupObject* pContent);
