// CZELSketchPredrawnPropsDlg: "Pre-Drawn Object Properties" (dialog 15100),
// the name and options of a predrawn definition. It opens reduced to the
// name, three options and the buttons; "More" shows the margins, the hot
// spot and the two permissions. Shown modally only.
#pragma once

#include "mfc/Win.h"

class CZELSketchPredrawnPropsDlg : public CDialog {
 public:
  // The name empty, every other member 0; callers preset them.
  explicit CZELSketchPredrawnPropsDlg(CWnd* pParent);

  // The height the dialog loses and gains with "More"/"Less", in pixels.
  static constexpr int kMoreHeight = 186;

  CString m_strName;
  BOOL m_bResizeWidth = 0;
  BOOL m_bResizeHeight = 0;
  BOOL m_bBlocksBehind = 0;
  BOOL m_bAllowDelete = 0;
  BOOL m_bAllowModify = 0;
  int m_nInflateBottom = 0;
  int m_nInflateLeft = 0;
  int m_nInflateRight = 0;
  int m_nInflateTop = 0;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // OK is enabled exactly while the name holds a character.
  afx_msg void OnUpdateName();
  afx_msg void OnMoreLess();

 private:
  void Resize(int dy);
  DECLARE_MESSAGE_MAP()
};
