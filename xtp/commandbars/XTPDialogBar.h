// A toolbar that carries one child window below a caption line with a
// caption popup and a close button, resizable by its borders docked and
// floating.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"

class CXTPDialogBar : public CXTPToolBar {
  DECLARE_SERIAL(CXTPDialogBar)

 public:
  // Hides the bar.
  class CControlButtonHide : public CXTPControlButton {
   public:
    CControlButtonHide();
    void Draw(CDC* pDC) override;
    void OnExecute() override;
  };

  // The title; opens the caption popup bar when it has commands.
  class CControlCaptionPopup : public CXTPControlPopup {
   public:
    CControlCaptionPopup();
    void Draw(CDC* pDC) override;
    BOOL OnSetPopup(BOOL bPopup) override;
    void AdjustExcludeRect(CRect& rc, BOOL bVertical) override;

    BOOL m_bHasDropDown = FALSE;
  };

  // Opens below the caption control.
  class CCaptionPopupBar : public CXTPPopupBar {
   public:
    CCaptionPopupBar();
    void UpdateLocation() override;
  };

  CXTPDialogBar();
  ~CXTPDialogBar() override;

  BOOL IsDialogBar() const override { return TRUE; }
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0) override;
  CRect GetBorders() override;
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;
  // 1 on the caption strip, -2 elsewhere: the child window keeps its clicks.
  int HitTestTracking(CPoint ptScreen) const override;

  // The window size for the client size; lays the caption controls out.
  CSize CalcSize(int nLength, DWORD dwMode, int nClientWidth, int nClientHeight);
  // A border drag to the window rectangle (screen).
  void ResizeTo(int nHitTest, CRect rcWindow);
  void MoveChild(CRect rcClient);
  void SetChild(HWND hWndChild) { m_hwndChild = hWndChild; }
  void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption ? lpszCaption : L""; }
  CXTPPopupBar* GetCaptionPopupBar() const { return m_pPopupBar; }
  BOOL IsActive() const { return m_bActive; }

  CRect m_rcBorders = CRect(3, 3, 3, 3);
  BOOL m_bResizable = TRUE;
  CSize m_szMinTrackRect = CSize(50, 50);
  BOOL m_bCaptionVisible = TRUE;
  BOOL m_bCaptionPopup = TRUE;
  int m_nCaptionHeight = 0;  // the caption's bottom from the window top
  CSize m_szDockingClient = CSize(200, 200);
  CSize m_szFloatingClient = CSize(200, 200);
  HWND m_hwndChild = nullptr;
  CString m_strCaption;
  CCaptionPopupBar* m_pPopupBar = nullptr;  // one reference
  BOOL m_bActive = FALSE;

  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  // The caption's width offset and height as the paint manager measures
  // the gripper.
  CSize MeasureCaption();
};
