// The rows and columns of a grid: each definition's user sizes and the
// values the grid's layout computes on it at each measure.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupGridLength;
class CXTPMarkupPropertyChangeRecord;

class CXTPMarkupDefinitionBase : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupDefinitionBase)

 public:
  enum { sizeTypeNone = 0, sizeTypePixel = 1, sizeTypeAuto = 2, sizeTypeStar = 4 };

  explicit CXTPMarkupDefinitionBase(BOOL bColumn = FALSE) : m_bColumn(bColumn) {}

  BOOL IsColumn() const { return m_bColumn; }
  // Width or Height; the shared (Star, 1) when unset. Borrowed.
  CXTPMarkupGridLength* GetUserSize() const;
  // MinWidth/MinHeight or 0.
  int GetUserMinSize() const;
  // MaxWidth/MaxHeight or LayoutInfinity.
  int GetUserMaxSize() const;

  // Layout-time values.
  int m_nMinSize = 0;
  int m_nSizeType = sizeTypeNone;
  double m_dMeasureSize = 0;
  double m_dSizeCache = 0;
  int m_nFinalOffset = 0;

 protected:
  static void OnDefinitionPropertyChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);

 private:
  BOOL m_bColumn;
};

class CXTPMarkupColumnDefinition : public CXTPMarkupDefinitionBase {
  DECLARE_MARKUPCLASS(CXTPMarkupColumnDefinition)

 public:
  CXTPMarkupColumnDefinition() : CXTPMarkupDefinitionBase(TRUE) {}

  static CXTPMarkupDependencyProperty* m_pWidthProperty;
  static CXTPMarkupDependencyProperty* m_pMinWidthProperty;
  static CXTPMarkupDependencyProperty* m_pMaxWidthProperty;
};

class CXTPMarkupRowDefinition : public CXTPMarkupDefinitionBase {
  DECLARE_MARKUPCLASS(CXTPMarkupRowDefinition)

 public:
  static CXTPMarkupDependencyProperty* m_pHeightProperty;
  static CXTPMarkupDependencyProperty* m_pMinHeightProperty;
  static CXTPMarkupDependencyProperty* m_pMaxHeightProperty;
};

// The definitions a grid lays out with when it has none of a kind.
class CXTPMarkupDefinitionCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupDefinitionCollection)

 public:
  CXTPMarkupDefinitionCollection();
};

class CXTPMarkupColumnDefinitionCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupColumnDefinitionCollection)

 public:
  CXTPMarkupColumnDefinitionCollection();
};

class CXTPMarkupRowDefinitionCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupRowDefinitionCollection)

 public:
  CXTPMarkupRowDefinitionCollection();
};
