// A point of two doubles, written "x,y" (gradient start and end points).
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupPoint : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupPoint)

 public:
  CXTPMarkupPoint(double x = 0, double y = 0) : x(x), y(y) {}

  // Two markup numbers separated by a comma.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

  double x;
  double y;
};
