// One command of the Ribbon: the shared identity behind every control that
// shows it (key, caption, tips, images, id, enabled state, the controls).
#pragma once

#include <windows.h>

#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELArray.h"
#include "mfc/Core.h"

class CMarkup;
class CXTPControl;
class CXTPImageManager;

// Registers the image's first frame as the normal icon of nId at a size.
void RegisterRibbonIcon(CXTPImageManager* pManager, CZELImage& image, UINT nId, CSize szIcon);

class CZELRibbonCommand {
 public:
  explicit CZELRibbonCommand(LPCWSTR lpszKey);
  virtual ~CZELRibbonCommand() = default;
  CZELRibbonCommand(const CZELRibbonCommand&) = delete;
  CZELRibbonCommand& operator=(const CZELRibbonCommand&) = delete;

  // The attributes of the "Command" element the reader is on; without an
  // image manager only the caption is read.
  void LoadFromMarkup(CMarkup& xml, CXTPImageManager* pImageManager);
  // The list form: caption, large image, small image at the delimiter.
  void ReadText(const CString& strText, WCHAR chDelimiter, CXTPImageManager* pImageManager);
  void WriteText(CString& strOut, WCHAR chDelimiter) const;

  void SetCaption(LPCWSTR lpszCaption);
  void SetEnabled(BOOL bEnabled);
  // Hides every control; groups left without a shown control are hidden,
  // and tabs left without a visible group.
  void Hide();

  BYTE m_bEnabled = TRUE;
  CString m_strKey;
  CString m_strKeyboardTip;
  CString m_strCaption;
  CString m_strTooltip;
  CZELImage m_imgLarge;
  CZELImage m_imgSmall;
  CZELImage m_img;
  int m_nId = 0;
  CZELArray<CXTPControl*> m_arrControls;  // not owned

 private:
  // Loads a reference into an image and registers it at a size (its own
  // size when szIcon is empty); whether it loaded.
  static BOOL LoadIcon(CZELImage& image, const CString& strRef, CXTPImageManager* pManager,
                       int nId, CSize szIcon);
};
