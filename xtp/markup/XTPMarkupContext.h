// The environment markup trees live in: the host window and its
// invalidation, the default font and text colour, the shared font cache,
// the one-time type registration, GDI+ loading, the routing of the host's
// mouse messages to input elements, and the tips of elements whose ToolTip
// is a text.
//
// Contexts, the GDI+ record and the registration flag are used on the UI
// thread only and are not locked; reference counts are interlocked.
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <commctrl.h>

#include "mfc/Core.h"

class CXTPMarkupObject;
class CXTPMarkupType;
class CXTPMarkupInputElement;
class CXTPMarkupUIElement;
class CXTPMarkupFont;
class CXTPMarkupDelegate;
class CXTPMarkupRoutedEvent;
class CXTPMarkupRoutedEventArgs;
class CXTPMarkupKeyboardNavigation;
class CXTPImageManager;
class CXTPToolTipContext;
class CWnd;

// Sent to the host after markup invalidated part of it (wParam, lParam 0).
#define WM_XTP_MARKUPINVALIDATED 0x2A5C

class CXTPMarkupContext {
 public:
  class CTooltipContext;

  CXTPMarkupContext();

  // Slot order: the destructor, then the three below.
  virtual ~CXTPMarkupContext();
  virtual BOOL OnWndMsg(CXTPMarkupUIElement* pRoot, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT* pResult);
  virtual void OnInvalidateVisual(CXTPMarkupUIElement* pElement);
  virtual void OnInvalidateArrange(CXTPMarkupUIElement* pElement);

  CXTPMarkupContext(const CXTPMarkupContext&) = delete;
  CXTPMarkupContext& operator=(const CXTPMarkupContext&) = delete;

  DWORD AddRef();
  DWORD Release();

  // A new object (a new reference); input elements get this context.
  CXTPMarkupObject* CreateMarkupObject(CXTPMarkupType* pType);
  // An input element's last reference went.
  void OnElementFinalRelease(CXTPMarkupInputElement* pElement);

  // A new reference to the cached font of the description.
  CXTPMarkupFont* GetFont(const LOGFONTW* pLogFont);

  // The element's bounds in host-window client coordinates.
  CRect GetClientBoundingRect(CXTPMarkupInputElement* pElement) const;
  void CaptureMouse(CXTPMarkupInputElement* pElement);
  // Borrowed; exact, case-sensitive name.
  CXTPMarkupDelegate* FindDelegate(LPCWSTR lpszName) const;

  CXTPMarkupInputElement* GetMouseOverElement() const { return m_pMouseOver; }
  CXTPMarkupInputElement* GetCaptureElement() const { return m_pCaptureElement; }
  CXTPMarkupUIElement* GetActiveRoot() const { return m_pActiveElement; }
  // An element gives the capture up by clearing it before ReleaseCapture.
  void ClearCaptureElement() { m_pCaptureElement = nullptr; }

  // Takes one reference of the manager (null: the process-wide one counts).
  void SetImageManager(CXTPImageManager* pImageManager);
  // Borrowed; null when the context has none of its own.
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }

  // Tips of elements whose ToolTip is a text; borrowed.
  CXTPToolTipContext* GetToolTipContext() const;
  // The innermost element of the mouse-over chain with a text ToolTip is
  // the tool (its id the element); -1 without one.
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo);

  BOOL HandleSetCursor();
  // The context-wide handlers, called last when a bubbling event was not
  // handled on the way up.
  void RaiseContextHandlers(CXTPMarkupRoutedEvent* pEvent, CXTPMarkupObject* pSender,
                            CXTPMarkupRoutedEventArgs* pArgs);

  HWND m_hContextWnd = nullptr;
  COLORREF m_clrForeground = 0;
  LOGFONTW m_logFont = {};
  BOOL m_bEnableGdiPlus = TRUE;

 private:
  friend class CXTPMarkupFont;

  typedef std::vector<CXTPMarkupInputElement*> InputChain;
  typedef std::vector<CXTPMarkupDelegate*> DelegateList;

  // The element and its input-element ancestors, innermost first, each
  // with a reference; ReleaseChain gives them back.
  static void BuildInputChain(CXTPMarkupObject* pElement, InputChain& chain);
  static void ReleaseChain(InputChain& chain);

  void HandleMouseMove(CXTPMarkupUIElement* pRoot, CPoint point);
  void SetMouseOver(CXTPMarkupInputElement* pElement, CPoint point);
  BOOL HandleMouseWheel(int nDelta);
  BOOL HandleMouseButton(UINT message, LPARAM lParam);
  void HandleLostCapture();
  void SendInvalidated();
  void RelayToolTipMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void UnlinkFont(CXTPMarkupFont* pFont);

  CXTPMarkupInputElement* m_pMouseOver = nullptr;
  CXTPMarkupInputElement* m_pCaptureElement = nullptr;
  CXTPMarkupUIElement* m_pActiveElement = nullptr;
  // Fonts of live runs; the list holds no reference.
  struct FontList {
    CXTPMarkupFont* pHead = nullptr;
    CXTPMarkupFont* pTail = nullptr;
  };
  FontList* m_pFonts = nullptr;
  std::unordered_map<CXTPMarkupRoutedEvent*, DelegateList>* m_pHandlers = nullptr;
  std::unordered_map<std::wstring, CXTPMarkupDelegate*>* m_pDelegates = nullptr;
  CXTPMarkupKeyboardNavigation* m_pKeyboardNavigation = nullptr;
  CTooltipContext* m_pToolTipContext = nullptr;
  CXTPImageManager* m_pImageManager = nullptr;
  volatile LONG m_dwRef = 1;
};
