/*
 * Fills and paints the About dialog. The constructor collects the texts, DoModal loads the picture
 * before any window exists, and OnInitDialog attaches the link and line controls and writes the
 * texts into the dialog's items. Painting then depends on whether the picture loaded.
 */
#include "server/AboutDlg.h"

#include "server/ZELControlTable.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
constexpr int kPictureOffset = 12;
constexpr WCHAR kWebTarget[] = L"https://www.zelcontrols.example/";
constexpr WCHAR kMailTarget[] = L"mailto:support@zelcontrols.example";
}  // namespace

CAboutDlg::CAboutDlg(CWnd* pParent)
    : CDialog(IDD_ZEL_ABOUT, pParent),
      m_strShortName(L"ZEL Controls"),
      m_strTitle(L"ZEL Controls: ActiveX controls for OpenInsight"),
      m_strVersion(GetLibraryVersionText()),
      m_strBuild(GetLibraryBuildText()) {}

INT_PTR CAboutDlg::DoModal() {
  const LPCWSTR lpszImage = MAKEINTRESOURCEW(IDR_ZEL_ABOUT_IMAGE);
  // A missing picture leaves the default painting.
  m_image.LoadFromResource(AfxFindResourceHandle(lpszImage, L"PNG"), lpszImage);
  return CDialog::DoModal();
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The controls come from the dialog template, so they can be attached only after the base call
  // above.
  m_linkWeb.SubclassDlgItem(IDC_ZEL_ABOUT_LINK_WEB, this);
  m_linkMail.SubclassDlgItem(IDC_ZEL_ABOUT_LINK_MAIL, this);
  m_line.SubclassDlgItem(IDC_ZEL_ABOUT_LINE, this);
  m_linkWeb.SetLinkTarget(kWebTarget);
  m_linkMail.SetLinkTarget(kMailTarget);

  SetDlgItemText(IDC_ZEL_ABOUT_NAME, m_strShortName);
  SetDlgItemText(IDC_ZEL_ABOUT_TITLE, m_strTitle);
  SetDlgItemText(IDC_ZEL_ABOUT_VERSION, L"Version " + m_strVersion);
  SetDlgItemText(IDC_ZEL_ABOUT_BUILD, L"Built " + m_strBuild);
  return TRUE;
}

BOOL CAboutDlg::DrawPicture(CDC* pDC, const CRect& rcClient) {
  if (m_image.IsEmpty() || m_image.GetFrameCount() < 1) return FALSE;
  pDC->FillSolidRect(&rcClient, ::GetSysColor(COLOR_3DFACE));
  // A 100 by 60 frame fills (12, 12) to (112, 72), with its edge at (10, 10) to (114, 74).
  const CRect rcPicture(kPictureOffset, kPictureOffset, kPictureOffset + m_image.GetFrameWidth(),
                        kPictureOffset + m_image.GetHeight());
  m_image.Draw(0, pDC, &rcPicture);
  CRect rcEdge(rcPicture);
  rcEdge.InflateRect(2, 2);
  pDC->DrawEdge(&rcEdge, EDGE_SUNKEN, BF_RECT);
  return TRUE;
}

void CAboutDlg::OnPaint() {
  if (m_image.IsEmpty() || m_image.GetFrameCount() < 1) {
    // Must run before any CPaintDC is made: that would validate the window and leave the default
    // painting nothing to draw.
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  DrawPicture(&dc, rc);
}
