// Brushes say how markup paints an area: one colour or a linear gradient.
// The device contexts turn them into GDI or GDI+ brushes.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupColor;
class CXTPMarkupPoint;

class CXTPMarkupBrush : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupBrush)

 public:
  CXTPMarkupBrush() = default;

  // A colour text gives a solid colour brush.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

  // The one colour that stands for the brush (no alpha).
  virtual COLORREF GetColor() const { return 0; }
};

class CXTPMarkupSolidColorBrush : public CXTPMarkupBrush {
  DECLARE_MARKUPCLASS(CXTPMarkupSolidColorBrush)

 public:
  // No Color.
  CXTPMarkupSolidColorBrush() = default;
  // Opaque.
  explicit CXTPMarkupSolidColorBrush(COLORREF clr);
  CXTPMarkupSolidColorBrush(BYTE bAlpha, COLORREF clr);

  // The same colour, alpha aside, in a solid colour brush.
  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  COLORREF GetColor() const override;
  // The Color value (borrowed), or null when it has none.
  CXTPMarkupColor* GetColorValue() const;

  static CXTPMarkupDependencyProperty* m_pColorProperty;
};

class CXTPMarkupGradientStop : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupGradientStop)

 public:
  CXTPMarkupGradientStop() = default;
  CXTPMarkupGradientStop(COLORREF clr, double dOffset);

  static CXTPMarkupDependencyProperty* m_pColorProperty;
  static CXTPMarkupDependencyProperty* m_pOffsetProperty;
};

class CXTPMarkupGradientStops : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupGradientStops)

 public:
  CXTPMarkupGradientStops();

  CXTPMarkupGradientStop* GetItem(int nIndex) const {
    return static_cast<CXTPMarkupGradientStop*>(CXTPMarkupCollection::GetItem(nIndex));
  }
};

// One stop as a back end paints it.
struct XTP_MARKUP_GRADIENTSTOP {
  double dOffset;
  DWORD dwARGB;  // alpha in the top byte
};

class CXTPMarkupLinearGradientBrush : public CXTPMarkupBrush {
  DECLARE_MARKUPCLASS(CXTPMarkupLinearGradientBrush)

 public:
  // With an empty stops collection.
  CXTPMarkupLinearGradientBrush();

  // Gradient stops are added to the stops collection.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  // The first stop's colour in document order.
  COLORREF GetColor() const override;

  // Borrowed; null when unset.
  CXTPMarkupGradientStops* GetGradientStops() const;

  // What a back end paints: start (0, 0) and end (1, 1) unless set, as
  // fractions of the painted bounds; the stops sorted by offset (equal
  // offsets in collection order), unset offsets 0 and colours transparent black.
  void GetStartPoint(double& x, double& y) const;
  void GetEndPoint(double& x, double& y) const;
  std::vector<XTP_MARKUP_GRADIENTSTOP> GetSortedStops() const;

  // The colour at t of sorted stops: the first below the first offset, the
  // last above the last, linear between neighbours. 0 when there are none.
  static DWORD GetColorAt(const std::vector<XTP_MARKUP_GRADIENTSTOP>& stops, double t);

  static CXTPMarkupDependencyProperty* m_pStartPointProperty;
  static CXTPMarkupDependencyProperty* m_pEndPointProperty;
  static CXTPMarkupDependencyProperty* m_pGradientStopsProperty;
};
