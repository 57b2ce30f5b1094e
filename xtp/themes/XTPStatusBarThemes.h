// The status-bar looks of the command-bar themes: Office XP's flat borders,
// Office 2003's grey borders and wider gripper, Office 2013's coloured
// switches, the resource theme's pictures and the two Visual Studio looks.
#pragma once

#include "xtp/commandbars/XTPStatusBarPaintManager.h"

class CXTPCommandBarsOffice2003Theme;
class CXTPResourceTheme;

// Only the pane border and the separator are replaced here; the background, the gripper, button
// faces, switch panes and the text colour stay those of CXTPStatusBarPaintManager. The base
// constructors are inherited, so an instance is made with the same arguments as the base painter.
class CXTPStatusBarThemeOfficeXP : public CXTPStatusBarPaintManager {
 public:
  using CXTPStatusBarPaintManager::CXTPStatusBarPaintManager;

  void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                               BOOL bGripperPane) override;
  void DrawStatusBarPaneSeparator(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane) override;
};

// Replaces the pane border and the gripper, and leaves filling and separators to the base painter.
class CXTPStatusBarThemeOffice2003 : public CXTPStatusBarPaintManager {
 public:
  // The theme must outlive this painter, because the pointer is kept in m_pTheme without
  // ownership.
  explicit CXTPStatusBarThemeOffice2003(CXTPCommandBarsOffice2003Theme* pTheme);

  void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                               BOOL bGripperPane) override;
  void DrawStatusBarGripper(CDC* pDC, CRect rcClient) override;

  CXTPCommandBarsOffice2003Theme* m_pTheme;  // the owner, not owned
};

// Overrides each drawing step that the other painters here touch, and adds button faces, switch
// panes and the text colour.
class CXTPStatusBarThemeOffice2013 : public CXTPStatusBarPaintManager {
 public:
  using CXTPStatusBarPaintManager::CXTPStatusBarPaintManager;

  void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) override;
  void DrawStatusBarButtonFace(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane) override;
  int DrawStatusBarSwitchPane(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane) override;
  void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                               BOOL bGripperPane) override;
  void DrawStatusBarPaneSeparator(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane) override;
  void DrawStatusBarGripper(CDC* pDC, CRect rcClient) override;
  COLORREF GetTextColor(CXTPStatusBarPane* pPane) override;

  // The four face colours are public, so code outside the class can replace them. Checked and
  // pressed start out as the same colour, so by default those two states do not differ in their
  // face.
  COLORREF m_clrSwitch = RGB(43, 87, 154);
  COLORREF m_clrSwitchChecked = RGB(25, 71, 138);
  COLORREF m_clrSwitchHot = RGB(62, 109, 181);
  COLORREF m_clrSwitchPressed = RGB(25, 71, 138);

 protected:
  // The states come in as separate flags, so several can be set at once. The method is const and
  // cannot alter the colours above.
  COLORREF SwitchColor(BOOL bPressed, BOOL bHot, BOOL bChecked) const;
};

// Has no pane border of its own. CXTPVisualStudio2010Theme creates this painter in its constructor
// and passes itself as the argument.
class CXTPStatusBarThemeVisualStudio2010 : public CXTPStatusBarPaintManager {
 public:
  using CXTPStatusBarPaintManager::CXTPStatusBarPaintManager;

  void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) override;
  void DrawStatusBarGripper(CDC* pDC, CRect rcClient) override;
};

// Like the 2010 painter, but with its own pane border as well.
class CXTPStatusBarThemeVisualStudio2012 : public CXTPStatusBarPaintManager {
 public:
  using CXTPStatusBarPaintManager::CXTPStatusBarPaintManager;

  void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) override;
  void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                               BOOL bGripperPane) override;
  void DrawStatusBarGripper(CDC* pDC, CRect rcClient) override;
};

// Keeps a typed pointer to its theme, which must live longer than the painter.
class CXTPStatusBarThemeResource : public CXTPStatusBarPaintManager {
 public:
  explicit CXTPStatusBarThemeResource(CXTPResourceTheme* pTheme);

  void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) override;
  void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                               BOOL bGripperPane) override;
  void DrawStatusBarGripper(CDC* pDC, CRect rcClient) override;

  CXTPResourceTheme* m_pTheme;  // the owner, not owned
};
