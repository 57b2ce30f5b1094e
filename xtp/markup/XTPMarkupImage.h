// One picture in markup: a picture file ("file://path"), a bitmap or icon
// resource ("res://name", "res://#id") or an icon of an image manager by
// command id. Sized by the picture and Stretch; reloaded at every measure.
#pragma once

#include <windows.h>

#include <string>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPImageManager;
class CXTPImageManagerIcon;

class CXTPMarkupImage : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupImage)

 public:
  enum { stretchNone = 0, stretchFill = 1, stretchUniform = 2, stretchUniformToFill = 3 };

  CXTPMarkupImage() = default;
  ~CXTPMarkupImage() override;

  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;

  // Borrowed; null when no picture is loaded.
  CXTPImageManagerIcon* GetImage() const { return m_pImage; }
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  // The size for an available size: the picture's, stretched as asked.
  CSize GetSizeFor(CSize szAvailable) const;

  // Whether a "file://" path is one this element opens: not a network or
  // device path, and not longer than a Windows path.
  static BOOL IsOpenablePath(const std::wstring& strPath);

  static CXTPMarkupDependencyProperty* m_pSourceProperty;
  static CXTPMarkupDependencyProperty* m_pStretchProperty;

 private:
  void LoadImage(int nWidth);
  void ReleaseImage();
  CXTPImageManager* CreatePrivateManager();

  CXTPImageManager* m_pImageManager = nullptr;
  CXTPImageManagerIcon* m_pImage = nullptr;
};
