// The converters that property metadata carries: each takes a markup string
// and gives a new value of its property's type, or null when the text
// matches nothing. Names are compared without regard to case.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupConverters {
 public:
  // An integer size: "Auto" is 2147483647 (no size); 0 stays 0; pt, in, cm
  // and mm endings convert to pixels.
  static CXTPMarkupObject* ConvertSize(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);

  // Enumeration values (CXTPMarkupEnum).
  static CXTPMarkupObject* ConvertFontWeight(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertFontStyle(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertTextDecorations(CXTPMarkupBuilder* pBuilder,
                                                  CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertFontQuality(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertHorizontalAlignment(CXTPMarkupBuilder* pBuilder,
                                                      CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertVerticalAlignment(CXTPMarkupBuilder* pBuilder,
                                                    CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertTextWrapping(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertTextTrimming(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertTextAlignment(CXTPMarkupBuilder* pBuilder,
                                                CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertOrientation(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertBaselineAlignment(CXTPMarkupBuilder* pBuilder,
                                                    CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertVisibility(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertScrollBarVisibility(CXTPMarkupBuilder* pBuilder,
                                                      CXTPMarkupObject* pObject);
  static CXTPMarkupObject* ConvertStretch(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);

  // Content of a content control: a text becomes a text block holding one
  // run of it; anything else is given back with a reference added.
  static CXTPMarkupObject* ConvertContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);

  // A Windows system cursor id (CXTPMarkupInt), "None" 0.
  static CXTPMarkupObject* ConvertCursor(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
};
