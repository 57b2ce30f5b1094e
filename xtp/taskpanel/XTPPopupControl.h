// The popup (alert) window: a top-most tool window beside the task bar or at
// a given place that animates in, stays a while and animates out, with items
// the user may hover and click, and a drag within the work area. Its owner
// window hears of clicks, state changes and moves through message 0x274D.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPImageManager;
class CXTPPopupItem;
class CXTPPopupPaintManager;

// The message the owner window receives; wParam is one of the codes below.
constexpr UINT XTP_WM_POPUPNOTIFY = 0x274D;
constexpr WPARAM XTP_POPUPN_CLICKED = 1;       // lParam: the item
constexpr WPARAM XTP_POPUPN_STATECHANGED = 2;  // lParam: the popup
constexpr WPARAM XTP_POPUPN_POSITIONCHANGED = 3;  // lParam: the popup

enum XTPPopupAnimation {
  xtpPopupAnimationNone = 0,
  xtpPopupAnimationFade = 1,
  xtpPopupAnimationSlide = 2,
  xtpPopupAnimationUnfold = 3,
};

enum XTPPopupState {
  xtpPopupStateClosed = 0,
  xtpPopupStateExpanding = 1,
  xtpPopupStateShow = 2,
  xtpPopupStateCollapsing = 3,
};

// Timer ids.
constexpr UINT_PTR XTP_TID_EXPANDING = 296;
constexpr UINT_PTR XTP_TID_COLLAPSING = 297;
constexpr UINT_PTR XTP_TID_SHOWDELAY = 304;

class CXTPPopupControl : public CWnd {
 public:
  // Where the shell's task bar is (screen coordinates); FALSE without one.
  using PFNGETTASKBARPOS = BOOL (*)(RECT* pRect);
  using PFNSETLAYEREDWINDOWATTRIBUTES = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

  // Where the window's picture is and how opaque it is.
  struct POPUPSTATE {
    CRect rcPopup{0, 0, 0, 0};
    int nTransparency = 255;
  };

  CXTPPopupControl();
  ~CXTPPopupControl() override;

  virtual BOOL Create(CWnd* pParentWnd);
  virtual void OnClick(CXTPPopupItem* pItem);
  virtual void OnExpanding(BOOL bUpdateCurrent);
  virtual void OnCollapsing();
  virtual void OnShow();
  // Sends 0x274D to the owner window while it exists.
  virtual void Notify(WPARAM wParam, LPARAM lParam);

  BOOL Close();
  // Takes the paint manager (deleting the old one) and refreshes it.
  void SetTheme(CXTPPopupPaintManager* pPaintManager);
  void RemoveAllItems();
  // Sets the item's index and owner, appends it and calls its hook.
  CXTPPopupItem* AddItem(CXTPPopupItem* pItem);
  CXTPPopupItem* HitTest(CPoint point) const;
  // The bottom-right corner of the shown window.
  CPoint CalculatePosition() const;
  BOOL SetLayeredTransparency(int nTransparency);
  void UpdateState();
  void Animate(int nStep);
  void TrackMove();

  // --- Accessors ---
  CSize GetPopupSize() const { return m_szPopup; }
  void SetPopupSize(CSize sz) { m_szPopup = sz; }
  CPoint GetPopupPos() const { return m_ptPopup; }
  void SetPopupPos(CPoint pt) { m_ptPopup = pt; }
  int GetTransparency() const { return m_nTransparency; }
  void SetTransparency(int n) { m_nTransparency = n; }
  int GetShowDelay() const { return m_nShowDelay; }
  void SetShowDelay(int n) { m_nShowDelay = n; }
  UINT GetAnimateDelay() const { return m_uAnimationDelay; }
  void SetAnimateDelay(UINT u) { m_uAnimationDelay = u; }
  int GetPopupAnimation() const { return m_nPopupAnimation; }
  void SetPopupAnimation(int n) { m_nPopupAnimation = n; }
  BOOL GetAllowMove() const { return m_bAllowMove; }
  void AllowMove(BOOL b) { m_bAllowMove = b; }
  BOOL GetPreventMouseHoverActivation() const { return m_bPreventHoverActivation; }
  void SetPreventMouseHoverActivation(BOOL b) { m_bPreventHoverActivation = b; }
  CXTPPopupPaintManager* GetPaintManager() const { return m_pPaintManager; }
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  int GetItemCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  CXTPPopupItem* GetItem(int nIndex) const;
  CXTPPopupItem* GetHotItem() const { return m_pHotItem; }
  CXTPPopupItem* GetPressedItem() const { return m_pPressedItem; }
  int GetPopupState() const { return m_nPopupState; }
  int GetRemainingSteps() const { return m_nStep; }
  BOOL IsHovered() const { return m_bHovered; }
  const POPUPSTATE& GetCurrentState() const { return m_stateCurrent; }
  const POPUPSTATE& GetTargetState() const { return m_stateTarget; }
  HWND GetOwnerWindow() const { return m_hWndOwner; }

  CXTPPopupPaintManager* m_pPaintManager;
  CArray<CXTPPopupItem*, CXTPPopupItem*> m_arrItems;
  CXTPPopupItem* m_pHotItem = nullptr;      // the item under the mouse
  CXTPPopupItem* m_pPressedItem = nullptr;  // the item the left button went down on

  // Seams: the shell's task-bar query and the layered-window function
  // (null where the system lacks it).
  PFNGETTASKBARPOS m_pfnGetTaskBarPos;
  PFNSETLAYEREDWINDOWATTRIBUTES m_pfnSetLayeredWindowAttributes;

 protected:
  void SetPopupState(int nState);
  // The rectangle shown at the anchor.
  CRect ShownRect(CPoint ptAnchor) const;
  // Steps of one whole expand or collapse; a delay read as negative
  // animates nothing.
  int FullSteps() const;
  UINT EffectiveAnimationDelay() const;

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnMouseLeave();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

  int m_nPopupAnimation = xtpPopupAnimationNone;
  int m_nPopupState = xtpPopupStateClosed;
  CSize m_szPopup{170, 130};
  CPoint m_ptPopup{-1, -1};  // (-1, -1): beside the task bar
  int m_nTransparency = 255;
  int m_nCurrentTransparency = 255;  // last given to the layered window
  int m_nShowDelay = 5000;           // -1: stays until closed
  UINT m_uAnimationDelay = 256;
  UINT m_uStep = 16;
  int m_nStep = 0;  // animation steps left
  BOOL m_bAllowMove = FALSE;
  POPUPSTATE m_stateTarget;
  POPUPSTATE m_stateCurrent;
  CXTPImageManager* m_pImageManager;
  HCURSOR m_hCursorHand = nullptr;
  BOOL m_bPreventHoverActivation = FALSE;
  BOOL m_bHovered = FALSE;
  HWND m_hWndOwner = nullptr;
};

// The shell's answer (ABM_GETTASKBARPOS).
BOOL XTPPopupGetTaskBarPos(RECT* pRect);
