// Base of the painters that draw from a theme resource set of their own
// rather than the process-wide one, so that two controls can paint with two
// themes at once. T is the XTP painter; the derived painter re-implements
// T's operations that read theme resources so that they read this set.
#pragma once

#include <utility>

#include "xtp/common/XTPResourceImages.h"

template <class T>
class CZELResourceTheme : public T {
 public:
  // The set is process-wide and outlives the painter: not owned. The other
  // arguments go to T.
  template <class... Args>
  explicit CZELResourceTheme(CXTPResourceImages* pResourceImages, Args&&... args)
      : T(std::forward<Args>(args)...), m_pResourceImages(pResourceImages) {}

  CXTPResourceImages* GetResourceImages() const { return m_pResourceImages; }

 protected:
  CXTPResourceImages* m_pResourceImages;
};
