// The library's About dialog (the common AboutBox method shows it): name,
// version, build time and picture, with two links.
#pragma once

#include "server/HorzEtchedLine.h"
#include "server/HyperlinkStatic.h"
#include "core/graphics/ZELImage.h"
#include "mfc/Win.h"

// Ids of the dialog resource (resources/AboutDlg.rc).
inline constexpr UINT IDD_ZEL_ABOUT = 1101;
inline constexpr UINT IDR_ZEL_ABOUT_IMAGE = 1201;
inline constexpr UINT IDC_ZEL_ABOUT_NAME = 1102;
inline constexpr UINT IDC_ZEL_ABOUT_TITLE = 1103;
inline constexpr UINT IDC_ZEL_ABOUT_VERSION = 1104;
inline constexpr UINT IDC_ZEL_ABOUT_BUILD = 1105;
inline constexpr UINT IDC_ZEL_ABOUT_LINE = 1106;
inline constexpr UINT IDC_ZEL_ABOUT_LINK_WEB = 1107;
inline constexpr UINT IDC_ZEL_ABOUT_LINK_MAIL = 1108;

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* pParent = nullptr);
  ~CAboutDlg() override = default;

  // Loads the picture from the library's resources, then runs the dialog.
  INT_PTR DoModal() override;

  // The client area in 3-D face colour with the picture at (12, 12) inside a
  // sunken edge; FALSE (nothing drawn) when the picture has no frames.
  BOOL DrawPicture(CDC* pDC, const CRect& rcClient);

  CHyperlinkStatic m_linkWeb;
  CHyperlinkStatic m_linkMail;
  CHorzEtchedLine m_line;
  CZELImage m_image;
  CString m_strShortName;
  CString m_strTitle;
  CString m_strVersion;
  CString m_strBuild;
  UINT m_nIDD = IDD_ZEL_ABOUT;

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();

 private:
  DECLARE_MESSAGE_MAP()
};
