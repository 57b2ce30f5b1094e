// What a render or measure pass hands from element to element: the target
// DCs, the back end that draws, the current font and clip box.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPMarkupContext;
class CXTPMarkupDeviceContext;
class CXTPMarkupFont;
class CXTPMarkupBrush;
class CXTPMarkupThickness;

class CXTPMarkupDrawingContext {
 public:
  // On a target DC; the third argument is not used.
  CXTPMarkupDrawingContext(CXTPMarkupContext* pMarkupContext, HDC hDC, HDC hAttribDC = nullptr);
  // For measuring: on a memory DC of its own.
  explicit CXTPMarkupDrawingContext(CXTPMarkupContext* pMarkupContext);

  virtual ~CXTPMarkupDrawingContext();
  // Whether text must be laid out again at an unchanged width.
  virtual BOOL IsLayoutDirty() const { return FALSE; }
  virtual void DrawString(LPCWSTR lpszText, int nCount, POINT* pPosition);

  CXTPMarkupDrawingContext(const CXTPMarkupDrawingContext&) = delete;
  CXTPMarkupDrawingContext& operator=(const CXTPMarkupDrawingContext&) = delete;

  CXTPMarkupDeviceContext* GetDeviceContext() const { return m_pDeviceContext; }
  HDC GetDC() const { return m_hDC; }
  HDC GetAttribDC() const { return m_hAttribDC; }
  CRect GetClipBox() const { return m_rcClipBox; }
  // Reads the clip box again after an origin or clip change.
  void UpdateClipBox();
  CXTPMarkupFont* GetFont() const { return m_pFont; }

  void FillSolidRect(CRect rc, COLORREF clr);
  void FillRectangle(CRect rc, CXTPMarkupBrush* pBrush, const double* pRadii = nullptr);
  void DrawFrame(CRect rc, CXTPMarkupBrush* pBrush);
  void DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush, CXTPMarkupThickness* pThickness,
                     const double* pRadii = nullptr);
  // Does not take the font: adds a reference of its own.
  void SetFont(CXTPMarkupFont* pFont);

  HDWP m_hDWP = nullptr;

 private:
  void Init(CXTPMarkupContext* pMarkupContext);

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  CXTPMarkupFont* m_pFont = nullptr;
  CRect m_rcClipBox;
  BOOL m_bOwnsDC = FALSE;
  CXTPMarkupDeviceContext* m_pDeviceContext = nullptr;
};
