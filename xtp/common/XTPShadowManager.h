// Drop shadows of popup windows (menus and popup tool bars): separate tool
// windows on the right and bottom of their owner that follow it through the
// hook manager. With layered windows each is a per-pixel-alpha strip fading
// towards its outer edge and its ends; without them a plain strip in the 3D
// shadow colour.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPHookManager.h"

class CXTPShadowManager : public CCmdTarget {
 public:
  enum ShadowType { xtpShadowRight = 0, xtpShadowBottom = 1, xtpShadowCornerDot = 2 };
  enum ShadowOptions {
    // Shadows whatever the system setting and the alpha support; lighter.
    xtpShadowAlways = 1,
    // New shadows leave the opener's rectangle free.
    xtpShadowExcludeOpener = 2,
    // Both: the opener control casts a shadow too.
    xtpShadowOpenerToo = 3,
  };

  class CShadowWnd;
  class CShadowList : public CList<CShadowWnd*, CShadowWnd*> {
   public:
    CShadowList() : CList(10) {}
  };

  class CShadowWnd : public CWnd, public CXTPHookManagerHookAble {
   public:
    // Holds a reference on the manager (when one is given).
    explicit CShadowWnd(CXTPShadowManager* pManager);
    ~CShadowWnd() override;

    // Creates the window when needed and places it beside the owner's
    // rectangle (screen coordinates).
    BOOL Create(int nType, const CRect& rcOwner);
    // Cuts the rectangle (screen coordinates) out of the full shadow; only
    // the last cut-out that meets the shadow stays. Answers TRUE.
    BOOL ExcludeRect(CRect rcExclude);
    // Extends this shadow under an adjoining one of the list.
    void JoinShadows(CShadowList* pList);

    int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                      LRESULT& lResult) override;

    int m_nType = xtpShadowRight;
    BOOL m_bExcluded = FALSE;  // a cut-out window region is set
    CWnd* m_pShadowOwner = nullptr;
    int m_nGroup = 0;
    BOOL m_bControlPopup = FALSE;  // follows an opener control: not resized
    CXTPShadowManager* m_pManager;

   protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()
  };

  CXTPShadowManager();
  ~CXTPShadowManager() override;

  // The owner's shadows, leaving rcExclude (the opener's screen rectangle)
  // free when the options say so.
  void AddShadow(CWnd* pShadowOwner, const CRect& rcExclude, int nGroup = 0);
  // With options 3 only: shadows of the opener control's rectangle, owned by
  // the popup.
  void AddControlShadow(CWnd* pShadowOwner, CRect rcControl);
  void RemoveShadow(CWnd* pShadowOwner);
  // The owner grew by dx and dy.
  void ResizeShadow(CWnd* pShadowOwner, int dx, int dy);
  void OffsetShadow(CWnd* pShadowOwner, int dx, int dy) { ResizeShadow(pShadowOwner, dx, dy); }

  void SetShadowOptions(int nOptions) { m_nShadowOptions = nOptions; }
  int GetShadowOptions() const { return m_nShadowOptions; }
  void SetShadowColor(COLORREF clrShadow) { m_clrShadow = clrShadow; }
  COLORREF GetShadowColor() const { return m_clrShadow; }
  const CShadowList* GetShadows() const { return m_pShadows; }

  // The pixels of a shadow strip cx x cy, bottom row first; bLight (option
  // bit 0) halves the alphas. Pixels it does not reach keep their value.
  static void FillShadowBits(DWORD* pBits, int cx, int cy, int nType, COLORREF clrShadow,
                             BOOL bLight);

  typedef BOOL(WINAPI* PFNUPDATELAYEREDWINDOW)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                               BLENDFUNCTION*, DWORD);

  BOOL m_bUseSaveBits = TRUE;
  PFNUPDATELAYEREDWINDOW m_pfnUpdateLayeredWindow;
  CShadowList* m_pShadows;
  BOOL m_bAlphaShadow;

 protected:
  CShadowWnd* CreateShadow(int nType, CWnd* pShadowOwner, BOOL bControlPopup, int nGroup,
                           const CRect& rcOwner, const CRect& rcExclude);
  void DestroyShadow(CShadowWnd* pShadow);
  BOOL IsAlphaShadowSupported();

  int m_nShadowOptions = 0;
  COLORREF m_clrShadow = 0;
};
