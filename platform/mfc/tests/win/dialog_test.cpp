// CDialog: modal dialogs from the test template, ended by posted messages,
// OnInitDialog with the object attached, owners, modeless dialogs.
#include <gtest/gtest.h>

#include "AppTestResources.h"
#include "mfc/Win.h"

namespace {

enum class Finish { EndDialogCode, CommandOk, CommandCancel, EscapeKey, InInitDialog, Throw };

// OnInitDialog records the state at the start and may end or throw; the first idle message posts
// the chosen ending; OnFinish reads the controls and closes. The results stay in the members,
// since the window is gone when a test looks at them.
class CTestDialog : public CDialog {
 public:
  explicit CTestDialog(Finish how, CWnd* pParent = nullptr)
      : CDialog(IDD_APP_TEST, pParent), m_how(how) {}

  BOOL OnInitDialog() override {
    m_nInitCalls++;
    // A copy of the handle, because m_hWnd is null once DoModal has returned.
    m_hDlg = m_hWnd;
    // The permanent lookup makes no temporary wrapper, so a match means that this very object is
    // attached.
    m_bAttached = CWnd::FromHandlePermanent(m_hWnd) == this;
    m_bEditFound = GetDlgItem(IDC_APP_EDIT) != nullptr;
    m_hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    m_bOwnerDisabled = m_hOwner != nullptr && !::IsWindowEnabled(m_hOwner);
    SetDlgItemText(IDC_APP_EDIT, L"typed");
    CheckDlgButton(IDC_APP_CHECK, BST_CHECKED);
    // The dialog is ended before the modal loop begins, and DoModal must still answer 77.
    if (m_how == Finish::InInitDialog) EndDialog(77);
    // The exception leaves before the focus is moved. The dialog stays open, and the idle handler
    // has to end it later.
    if (m_how == Finish::Throw) AfxThrowNotSupportedException();
    GotoDlgCtrl(GetDlgItem(IDC_APP_OTHER));
    return FALSE;  // the focus is set
  }
  // The overrides note that they were reached and leave the closing to the base class, which
  // supplies IDOK or IDCANCEL as the result.
  void OnOK() override {
    m_bOnOK = true;
    CDialog::OnOK();
  }
  void OnCancel() override {
    m_bOnCancel = true;
    CDialog::OnCancel();
  }

  Finish m_how;
  int m_nInitCalls = 0;
  HWND m_hDlg = nullptr;
  bool m_bAttached = false;
  bool m_bEditFound = false;
  HWND m_hOwner = nullptr;
  bool m_bOwnerDisabled = false;
  bool m_bOnOK = false;
  bool m_bOnCancel = false;
  bool m_bFinishPosted = false;
  bool m_bFinished = false;
  bool m_bVisibleAtFinish = false;
  bool m_bFocusOnOther = false;
  CString m_strText;
  UINT m_nChecked = 0;

 protected:
  // The modal loop is idle: the dialog is up.
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM) {
    // The loop may report idle more than once, and a second ending must not be posted.
    if (m_bFinishPosted) return 0;
    m_bFinishPosted = true;
    switch (m_how) {
      case Finish::EndDialogCode:
      case Finish::Throw:
        // The number travels as wParam to OnFinish, which hands it to EndDialog. Posting rather
        // than sending makes it pass through the modal loop.
        PostMessage(WM_APP, 1234);
        break;
      case Finish::CommandOk:
        PostMessage(WM_COMMAND, IDOK);
        break;
      case Finish::CommandCancel:
        PostMessage(WM_COMMAND, IDCANCEL);
        break;
      // The key goes to a control, as a real one would, so it becomes a cancel command only if the
      // loop gives the dialog a chance to translate it.
      case Finish::EscapeKey:
        ::PostMessageW(GetDlgItem(IDOK)->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        break;
      // Nothing to post, as the dialog has already ended; a test checks that the loop did not get
      // this far.
      case Finish::InInitDialog:
        break;
    }
    return 0;
  }
  afx_msg LRESULT OnFinish(WPARAM wParam, LPARAM) {
    // The visibility, focus and control contents are read before EndDialog, while the window is
    // still shown.
    m_bFinished = true;
    m_bVisibleAtFinish = IsWindowVisible() != FALSE;
    m_bFocusOnOther = ::GetFocus() == GetDlgItem(IDC_APP_OTHER)->m_hWnd;
    GetDlgItemText(IDC_APP_EDIT, m_strText);
    m_nChecked = IsDlgButtonChecked(IDC_APP_CHECK);
    EndDialog(static_cast<int>(wParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_MESSAGE(WM_APP, OnFinish)
END_MESSAGE_MAP()

TEST(Dialog, ModalDialogReturnsTheEndDialogCode) {
  struct Case {
    Finish how;
    INT_PTR nExpected;
    bool bOnOK;
    bool bOnCancel;
  };
  // EndDialog with a code bypasses both OnOK and OnCancel, while the commands and the Escape key
  // must pass through exactly one of them.
  const Case cases[] = {
      {Finish::EndDialogCode, 1234, false, false},
      {Finish::CommandOk, IDOK, true, false},
      {Finish::CommandCancel, IDCANCEL, false, true},
      // Through PreTranslateMessage and the dialog manager's keyboard handling.
      {Finish::EscapeKey, IDCANCEL, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    CTestDialog dlg(c.how);
    EXPECT_EQ(dlg.DoModal(), c.nExpected);
    EXPECT_EQ(dlg.m_nInitCalls, 1);
    EXPECT_TRUE(dlg.m_bAttached) << "the object is attached before WM_INITDIALOG";
    EXPECT_TRUE(dlg.m_bEditFound);
    EXPECT_EQ(dlg.m_bOnOK, c.bOnOK);
    EXPECT_EQ(dlg.m_bOnCancel, c.bOnCancel);
    // The window is gone, its object detached.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(dlg.m_hDlg));
  }
}

TEST(Dialog, ModalLoopShowsTheDialogAndItsControlsWork) {
  CTestDialog dlg(Finish::EndDialogCode);
  ASSERT_EQ(dlg.DoModal(), 1234);
  ASSERT_TRUE(dlg.m_bFinished);
  EXPECT_TRUE(dlg.m_bVisibleAtFinish);
  EXPECT_TRUE(dlg.m_bFocusOnOther) << "GotoDlgCtrl";
  EXPECT_EQ(dlg.m_strText, L"typed");
  EXPECT_EQ(dlg.m_nChecked, static_cast<UINT>(BST_CHECKED));
}

TEST(Dialog, EndDialogInOnInitDialogSkipsTheLoop) {
  CTestDialog dlg(Finish::InInitDialog);
  EXPECT_EQ(dlg.DoModal(), 77);
  EXPECT_EQ(dlg.m_nInitCalls, 1);
  EXPECT_FALSE(dlg.m_bFinishPosted);
}

TEST(Dialog, ModalFromATemplateInMemory) {
  // The resource name leads nowhere: only the template given is used.
  HINSTANCE hInst = AfxGetResourceHandle();
  HRSRC hResource = ::FindResourceW(hInst, MAKEINTRESOURCEW(IDD_APP_TEST), RT_DIALOG);
  ASSERT_NE(hResource, nullptr);
  auto* pTemplate =
      static_cast<LPCDLGTEMPLATE>(::LockResource(::LoadResource(hInst, hResource)));
  CTestDialog dlg(Finish::InInitDialog);
  // With the name pointing to a missing resource, a dialog that comes up can have been built only
  // from the template in memory.
  dlg.m_lpszTemplateName = MAKEINTRESOURCEW(IDD_APP_MISSING);
  // A null template is refused, and the object can still be initialised properly afterwards.
  EXPECT_FALSE(dlg.InitModalIndirect(nullptr));
  EXPECT_TRUE(dlg.InitModalIndirect(pTemplate));
  EXPECT_EQ(dlg.DoModal(), 77);
  EXPECT_EQ(dlg.m_nInitCalls, 1);
  EXPECT_TRUE(dlg.m_bAttached);
  EXPECT_TRUE(dlg.m_bEditFound) << "the template's controls";
}

TEST(Dialog, MissingTemplateGivesMinusOne) {
  CDialog dlg(IDD_APP_MISSING);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Dialog, OwnerIsTheParentsTopLevelWindowDisabledWhileModal) {
  CWnd frame;
  ASSERT_TRUE(
      frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CWnd child;
  ASSERT_TRUE(
      child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 5));
  // The parent given is a child window. An owner has to be a top-level window, so the frame above
  // it is expected as the owner.
  CTestDialog dlg(Finish::CommandOk, &child);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_hOwner, frame.m_hWnd);
  EXPECT_TRUE(dlg.m_bOwnerDisabled);
  // The frame was disabled during the dialog and must be usable again once DoModal returns.
  EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST(Dialog, ExceptionInOnInitDialogIsReportedAndTheDialogRuns) {
  CWinApp app(L"Dialog App");
  // The report of the exception is recorded here as a request, which can then be counted and its
  // caption compared with the application's name.
  zel::mfc::MessageBoxCapture capture;
  CTestDialog dlg(Finish::Throw);
  // The exception does not end the dialog: it goes on into the loop, where the idle handler posts
  // 1234 as in the plain case.
  EXPECT_EQ(dlg.DoModal(), 1234);
  ASSERT_EQ(capture.Requests().size(), 1u);
  EXPECT_EQ(capture.Requests()[0].strCaption, L"Dialog App");
}

TEST(Dialog, ModelessDialog) {
  CWnd frame;
  ASSERT_TRUE(
      frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CTestDialog dlg(Finish::EndDialogCode);
  // Create returns with the dialog open and runs no modal loop, so the ending given above is not
  // used and the test destroys the window itself.
  ASSERT_TRUE(dlg.Create(IDD_APP_TEST, &frame));
  ASSERT_NE(dlg.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_nInitCalls, 1);
  EXPECT_TRUE(dlg.m_bAttached);
  EXPECT_EQ(dlg.m_hOwner, frame.m_hWnd);
  EXPECT_FALSE(dlg.m_bOwnerDisabled);
  // The answer packs two values: the low word is the default button's id, and the high word says
  // that there is one.
  EXPECT_EQ(dlg.GetDefID(), static_cast<DWORD>(MAKELONG(IDOK, DC_HASDEFID)));
  dlg.SetDefID(IDCANCEL);
  EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
  CRect rect(0, 0, 100, 100);
  dlg.MapDialogRect(&rect);
  EXPECT_GT(rect.Width(), 100);  // dialog units are bigger than pixels at this font
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_EQ(dlg.m_hWnd, nullptr);

  CDialog missing;
  EXPECT_FALSE(missing.Create(IDD_APP_MISSING, &frame));
}

}  // namespace
