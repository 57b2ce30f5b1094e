// CFontDialog: the system's font dialog opened with a chosen LOGFONT and
// driven by a thread timer (which the dialog's own loop dispatches); a
// second limit closes whatever dialog the drive left open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/Win.h"
#include "zel/testing/Fonts.h"

namespace {

// TrueType faces of the screen, so that CF_TTONLY offers them.

struct Drive {
  CFontDialog* pDlg = nullptr;
  UINT nCommand = IDOK;
  LOGFONT lfNew{};  // its face and the size 24 chosen in the open dialog before nCommand
  bool bSet = false;
  LOGFONT lfShownAtStart{};
  bool bFoundOpen = false;
  HWND hOwner = nullptr;
  int nTicks = 0;
};
Drive* g_pDrive = nullptr;

BOOL CALLBACK CloseThreadDialogs(HWND hWnd, LPARAM) {
  wchar_t cls[16] = L"";
  ::GetClassNameW(hWnd, cls, 16);
  if (lstrcmpW(cls, L"#32770") == 0) ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

// The face and size lists of the system's font dialog (cmb1, cmb3).
constexpr int kFaceList = 0x470;
constexpr int kSizeList = 0x472;

void Choose(HWND hDlg, int nList, LPCWSTR pszItem) {
  HWND hList = ::GetDlgItem(hDlg, nList);
  ::SendMessageW(hList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(pszItem));
  ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nList, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hList));
}

void CALLBACK DriveTimer(HWND, UINT, UINT_PTR, DWORD) {
  Drive& d = *g_pDrive;
  ++d.nTicks;
  if (d.nTicks > 100) {  // about five seconds: the drive failed, close it
    ::EnumThreadWindows(::GetCurrentThreadId(), &CloseThreadDialogs, 0);
    return;
  }
  HWND hDlg = d.pDlg->m_hWnd;
  if (d.bFoundOpen || hDlg == nullptr || !::IsWindowVisible(hDlg)) return;
  d.bFoundOpen = true;
  d.hOwner = ::GetWindow(hDlg, GW_OWNER);
  d.pDlg->GetCurrentFont(&d.lfShownAtStart);
  if (d.bSet) {
    // As a user would: pick the face and a size in the dialog's lists.
    Choose(hDlg, kFaceList, d.lfNew.lfFaceName);
    Choose(hDlg, kSizeList, L"24");
  }
  ::PostMessageW(hDlg, WM_COMMAND, d.nCommand, 0);
}

class FontDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_faces = zel::testing::TrueTypeFaces();
    if (m_faces.size() < 2) GTEST_SKIP() << "fewer than two TrueType faces";
  }
  INT_PTR Run(CFontDialog& dlg, Drive& drive) {
    drive.pDlg = &dlg;
    g_pDrive = &drive;
    UINT_PTR id = ::SetTimer(nullptr, 0, 50, &DriveTimer);
    INT_PTR n = dlg.DoModal();
    ::KillTimer(nullptr, id);
    g_pDrive = nullptr;
    return n;
  }
  static LOGFONT Font(const std::wstring& face, LONG lHeight) {
    LOGFONT lf = {};
    lf.lfHeight = lHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    return lf;
  }
  std::vector<std::wstring> m_faces;
};

TEST_F(FontDialogTest, ShowsTheGivenFontAndAnswersTheChosenOne) {
  LOGFONT lfStart = Font(m_faces[0], -16);
  CFontDialog dlg(&lfStart, CF_SCREENFONTS | CF_TTONLY | CF_NOSIMULATIONS | CF_INITTOLOGFONTSTRUCT);
  Drive drive;
  drive.lfNew = Font(m_faces[1], -21);
  drive.bSet = true;
  ASSERT_EQ(Run(dlg, drive), IDOK);
  ASSERT_TRUE(drive.bFoundOpen);
  EXPECT_STREQ(drive.lfShownAtStart.lfFaceName, m_faces[0].c_str());
  EXPECT_EQ(dlg.m_hWnd, nullptr) << "the closed dialog stayed attached";
  EXPECT_STREQ(dlg.m_lf.lfFaceName, m_faces[1].c_str());
  EXPECT_EQ(dlg.m_cf.iPointSize, 240) << "the chosen size did not come back";
  EXPECT_LT(dlg.m_lf.lfHeight, -16);
  LOGFONT lfAfter;
  dlg.GetCurrentFont(&lfAfter);
  EXPECT_STREQ(lfAfter.lfFaceName, m_faces[1].c_str());
}

TEST_F(FontDialogTest, CancelLeavesTheFontAsItWas) {
  LOGFONT lfStart = Font(m_faces[0], -13);
  CFontDialog dlg(&lfStart, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
  Drive drive;
  drive.nCommand = IDCANCEL;
  drive.lfNew = Font(m_faces[1], -30);
  drive.bSet = true;
  EXPECT_EQ(Run(dlg, drive), IDCANCEL);
  EXPECT_TRUE(drive.bFoundOpen);
  EXPECT_STREQ(dlg.m_lf.lfFaceName, m_faces[0].c_str());
  EXPECT_EQ(dlg.m_lf.lfHeight, -13);
}

TEST_F(FontDialogTest, TheOwnerIsTheParentsTopLevelWindow) {
  CWnd frame;
  ASSERT_TRUE(
      frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, CRect(0, 0, 10, 10), &frame, 3));
  LOGFONT lfStart = Font(m_faces[0], -13);
  CFontDialog dlg(&lfStart, CF_SCREENFONTS, nullptr, &child);
  Drive drive;
  drive.nCommand = IDCANCEL;
  EXPECT_EQ(Run(dlg, drive), IDCANCEL);
  EXPECT_TRUE(drive.bFoundOpen);
  EXPECT_EQ(drive.hOwner, frame.m_hWnd);
}

}  // namespace
