// The Preview control: shows a file through the shell preview handler
// (IPreviewHandler) registered for its extension, which draws into a window
// of its own inside the control; without one, a caption on a background.
#pragma once

#include <windows.h>

#include <shobjidl.h>

#include "controls/preview/ZELPreviewIds.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "core/helpers/ZELMap.h"
#include "server/ZELControl.h"

namespace zel::preview {

// The key under an extension that names its preview handler (the shell's
// extension point: IPreviewHandler's id in lower case).
inline constexpr wchar_t kHandlerKey[] = L"\\ShellEx\\{8895b1c6-b41f-4c1c-a562-0d564250836f}";

// Extension (leading dot, any case) to the class id text of its handler;
// filled once per process, from HKEY_CLASSES_ROOT, when the first Preview
// window is created.
CZELStringMap& ExtensionTable();
void FillExtensionTable();

// Whether the control passes a message to the form: WM_COMMAND and the
// messages from WM_USER up, except the library's own private messages and
// registered ones, whose parameters may be pointers valid during a send only.
bool IsForwardedToForm(UINT message);

}  // namespace zel::preview

class CZELPreviewCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELPreviewCtrl)
 protected:
#include "controls/preview/ZELPreviewMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  CZELPreviewCtrl();
  ~CZELPreviewCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_PREVIEW; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // --- Dispatch members ---
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetCaption();
  void SetCaption(LPCTSTR lpszValue);
  BSTR GetCaptionColor();
  void SetCaptionColor(LPCTSTR lpszValue);
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  long GetFontBold();
  void SetFontBold(long nValue);
  long GetFontItalic();
  void SetFontItalic(long nValue);
  BSTR GetFontName();
  void SetFontName(LPCTSTR lpszValue);
  long GetFontSize();
  void SetFontSize(long nValue);
  long GetFontUnderlined();
  void SetFontUnderlined(long nValue);
  void Preview(LPCTSTR lpszFile);
  void Clear();

 protected:
  // State, in declaration order; tests reach it through
  // CZELPreviewCtrlTestAccess.
  friend struct CZELPreviewCtrlTestAccess;
  CColorFill m_background;
  CColorString m_captionColor{COLOR_BTNTEXT, TRUE, TRUE};
  CString m_strCaption{L"No Preview Available"};
  CZELFont m_captionFont;
  HGLOBAL m_hFileData = nullptr;
  IPreviewHandler* m_pHandler = nullptr;
  IInitializeWithFile* m_pInitWithFile = nullptr;
  IInitializeWithStream* m_pInitWithStream = nullptr;
  IStream* m_pFileStream = nullptr;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();

 private:
  void Changed();
  // Clear's steps 1 to 4: every interface and the file copy released.
  void ReleaseHandler();
  // The file read whole into a stream that owns its memory; null when the
  // file cannot be opened or read, is larger than 4 GB or the memory is
  // not there.
  IStream* OpenFileStream(LPCWSTR lpszFile);

  DECLARE_MESSAGE_MAP()
};
