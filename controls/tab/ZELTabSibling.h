// The form's own buttons and static texts on a Tab control's page: each is
// subclassed so that it paints the form background and the page under
// itself (CZELMemDC), in the themed or the classic look, with a state
// machine and cross-faded transitions from Windows Vista on. List boxes and
// edits only have their edges changed. A form is walked once per window.
#pragma once

#include <windows.h>

#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELParentWnd;
class CZELTheme;

class CSibSubclass : public CWnd {
 public:
  // 1 button, 2 static text.
  enum Kind { kButton = 1, kStatic = 2 };

  CSibSubclass();
  ~CSibSubclass() override;

  // The state machine after every input or state message.
  void UpdateState();
  // One frame in the current or (bPrevious) the previous state.
  void DrawSibling(CZELTheme* pTheme, CDC* pDC, CZELParentWnd* pParentWnd, CWnd* pForm,
                   BOOL bPrevious, CRect rect);
  void DrawStateText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat);
  static BOOL CALLBACK GroupBoxClipProc(HWND hWnd, LPARAM lParam);
  static BOOL ClipGroupBoxChild(HWND hWnd, LPARAM lParam);
  // Unsubclassed when the window still exists, else detached.
  void Release();

  int m_nKind = kButton;
  HWND m_hWndForm = nullptr;
  BYTE m_bHot = 0;
  BYTE m_bFocusCue = 0;
  CZELAnimationBuffer m_animBuffer{FALSE};
  CZELAnimationState m_animState;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaintSibling();
  int ButtonType() const;

 private:
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
};

// What the walk of a form gives the callback.
struct SiblingWalk {
  CList<CSibSubclass*, CSibSubclass*>* pList;
  HWND hWndForm;
  WNDPROC pfnFormProc;
};

extern CMap<HWND, HWND, BOOL, BOOL> g_mapSiblingForms;
extern WNDPROC g_pfnFormWndProc;
extern HWND g_hWndDefButton;
extern BOOL g_bPushFocus;

// Subclasses or re-edges the form's descendants (once per form window).
BOOL CALLBACK SiblingEnumProc(HWND hWnd, LPARAM lParam);
