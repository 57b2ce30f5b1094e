// Dialog data exchange over the test template: values in and out, the
// standard messages of failed checks with the focus back on the field, the
// integer parser under mutated input, and a modal dialog driven by its idle
// messages (a timer ends it should the drive stall).
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <random>
#include <string>

#include "AppTestResources.h"
#include "mfc/Win.h"

namespace {

// Runs one exchange routine in both directions: UpdateData(FALSE) writes members into the
// controls, UpdateData(TRUE) reads and checks them. A failed check ends the routine, so the order
// of its calls decides which error is shown and which members have already changed. Message boxes
// go to a MessageBoxCapture, which must exist before the exchange that may fail. The fixture calls
// the exchange by hand on a modeless dialog, while the modal tests let DoModal do it and steer the
// dialog from inside its message loop.
class CDdxDialog : public CDialog {
 public:
  CDdxDialog() : CDialog(IDD_APP_DDX) {}

  CString m_strName = L"Ada";
  int m_nCount = -5;
  UINT m_nSize = 512;
  int m_nCheck = BST_INDETERMINATE;
  int m_nExchanges = 0;

  void DoDataExchange(CDataExchange* pDX) override {
    // Counted before any field, so an exchange that fails is included.
    ++m_nExchanges;
    DDX_Text(pDX, IDC_DDX_NAME, m_strName);
    DDX_Text(pDX, IDC_DDX_COUNT, m_nCount);
    // Follows the exchange of its own field directly, so a failure points at that control. The
    // member already holds the rejected value by then: with "11" in the field, m_nCount is 11
    // although UpdateData returns FALSE.
    DDV_MinMaxInt(pDX, m_nCount, -10, 10);
    DDX_Text(pDX, IDC_DDX_SIZE, m_nSize);
    DDV_MinMaxUInt(pDX, m_nSize, 0, 1024);
    DDX_Check(pDX, IDC_DDX_CHECK, m_nCheck);
  }

  CString Text(int nID) {
    CString s;
    GetDlgItemText(nID, s);
    return s;
  }
};

// A modeless dialog exchanged by hand.
class DataExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                 nullptr));
    ASSERT_TRUE(m_dlg.Create(IDD_APP_DDX, &m_frame));
    m_dlg.ShowWindow(SW_SHOW);
  }
  // The dialog goes first, while the frame that owns it still exists.
  void TearDown() override {
    m_dlg.DestroyWindow();
    m_frame.DestroyWindow();
  }
  CWnd m_frame;
  CDdxDialog m_dlg;
};

TEST_F(DataExchange, MembersGoIntoTheControlsAndComeBack) {
  // The framework's initialisation of a dialog made the first exchange.
  EXPECT_EQ(m_dlg.m_nExchanges, 1);
  EXPECT_EQ(m_dlg.Text(IDC_DDX_NAME), L"Ada");
  EXPECT_EQ(m_dlg.Text(IDC_DDX_COUNT), L"-5");
  EXPECT_EQ(m_dlg.Text(IDC_DDX_SIZE), L"512");
  EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_DDX_CHECK), static_cast<UINT>(BST_INDETERMINATE));

  m_dlg.SetDlgItemText(IDC_DDX_NAME, L"Grace");
  // Blanks around the number and a plus sign are accepted, giving 7.
  m_dlg.SetDlgItemText(IDC_DDX_COUNT, L" +7 ");
  // The upper limit itself is allowed.
  m_dlg.SetDlgItemText(IDC_DDX_SIZE, L"1024");
  m_dlg.CheckDlgButton(IDC_DDX_CHECK, BST_CHECKED);
  zel::mfc::MessageBoxCapture capture;
  EXPECT_TRUE(m_dlg.UpdateData(TRUE));
  EXPECT_TRUE(capture.Requests().empty());
  EXPECT_EQ(m_dlg.m_strName, L"Grace");
  EXPECT_EQ(m_dlg.m_nCount, 7);
  EXPECT_EQ(m_dlg.m_nSize, 1024u);
  EXPECT_EQ(m_dlg.m_nCheck, BST_CHECKED);

  // A check member outside the states shows as unchecked.
  m_dlg.m_nCheck = 9;
  // Beyond both the limit of 1024 and the range of a signed int, so the text below shows that
  // loading skips the check and formats the value as unsigned.
  m_dlg.m_nSize = 4000000000u;
  EXPECT_TRUE(m_dlg.UpdateData(FALSE)) << "loading does not validate";
  EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_DDX_CHECK), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(m_dlg.Text(IDC_DDX_SIZE), L"4000000000");
}

TEST_F(DataExchange, AFailedCheckShowsTheStandardMessageAndFocusesTheField) {
  struct Case {
    const wchar_t* pszCount;
    const wchar_t* pszSize;
    int nField;
    const wchar_t* pszMessage;
  };
  // Values that do not fit the type fail as no integer, not as out of range: 4294967296 is one
  // more than a UINT holds and 2147483648 one more than an int. In the rows where the count fails,
  // the size is valid, so only the early stop can keep it from being stored.
  const Case cases[] = {
      {L"3", L"1025", IDC_DDX_SIZE, L"Please enter an integer between 0 and 1024."},
      {L"3", L"abc", IDC_DDX_SIZE, L"Please enter an integer."},
      {L"3", L"-1", IDC_DDX_SIZE, L"Please enter an integer."},
      {L"3", L"4294967296", IDC_DDX_SIZE, L"Please enter an integer."},
      {L"3", L"", IDC_DDX_SIZE, L"Please enter an integer."},
      {L"11", L"5", IDC_DDX_COUNT, L"Please enter an integer between -10 and 10."},
      {L"1 2", L"5", IDC_DDX_COUNT, L"Please enter an integer."},
      {L"2147483648", L"5", IDC_DDX_COUNT, L"Please enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pszCount << " / " << c.pszSize);
    m_dlg.m_nCount = 1;
    // Differs from each size text in the table, so a stored value would be noticed.
    m_dlg.m_nSize = 2;
    m_dlg.SetDlgItemText(IDC_DDX_NAME, L"kept?");
    m_dlg.SetDlgItemText(IDC_DDX_COUNT, c.pszCount);
    m_dlg.SetDlgItemText(IDC_DDX_SIZE, c.pszSize);
    // Puts the focus on another field first, so that finding it on the failing one is the work of
    // the failed check.
    m_dlg.GotoDlgCtrl(m_dlg.GetDlgItem(IDC_DDX_NAME));
    // A new capture for each row, so the count of one box belongs to this row alone.
    zel::mfc::MessageBoxCapture capture;
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    ASSERT_EQ(capture.Requests().size(), 1u);
    EXPECT_EQ(capture.Requests()[0].strText, c.pszMessage);
    EXPECT_TRUE(capture.Requests()[0].nType & MB_ICONEXCLAMATION);
    HWND hField = m_dlg.GetDlgItem(c.nField)->m_hWnd;
    EXPECT_EQ(::GetFocus(), hField) << "the focus is not on the failing field";
    DWORD dwStart = 0, dwEnd = 0;
    ::SendMessageW(hField, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                   reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 0u);
    // The selection must run from 0 to the text length, 4 for "1025". For the empty field both
    // ends are 0.
    EXPECT_EQ(dwEnd, static_cast<DWORD>(::GetWindowTextLengthW(hField))) << "text not selected";
    // The exchange stopped at the failure: later members are untouched.
    if (c.nField == IDC_DDX_COUNT) {
      EXPECT_EQ(m_dlg.m_nSize, 2u);
    }
  }
}

TEST_F(DataExchange, AMissingControlFailsTheExchangeWithAReport) {
  class CMissing : public CDdxDialog {
   public:
    void DoDataExchange(CDataExchange* pDX) override {
      CString s;
      // The template has no control 999, so this fails in either direction.
      DDX_Text(pDX, 999, s);
    }
  } dlg;
  CWinApp app(L"Exchange App");  // reports go through its boxes, captured here
  zel::mfc::MessageBoxCapture capture;
  // Creation succeeds although the first load fails; a modeless dialog stays open, unlike the
  // modal one in the last test.
  ASSERT_TRUE(dlg.Create(IDD_APP_DDX, &m_frame));
  EXPECT_EQ(capture.Requests().size(), 1u) << "the failed load is reported";
  EXPECT_FALSE(dlg.UpdateData(TRUE));
  EXPECT_EQ(capture.Requests().size(), 2u) << "the programming error is reported";
  dlg.DestroyWindow();
}

// The reference reading of an integer field: blanks, sign, digits, blanks.
bool ReferenceParse(const std::wstring& text, long long nMin, long long nMax, long long& n) {
  size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ++i;
  size_t digits = i;
  while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') ++i;
  // A sign alone, blanks alone or an empty text has no digits and is no number.
  if (i == digits) return false;
  // Leading zeros do not count towards the length, but the last digit is kept, so "000" becomes
  // "0".
  size_t firstSignificant = digits;
  while (firstSignificant + 1 < i && text[firstSignificant] == L'0') ++firstSignificant;
  // At most twelve digits get through, which wcstoll can convert without overflow.
  if (i - firstSignificant > 12) return false;  // beyond any 32-bit range
  std::wstring number = text.substr(firstSignificant, i - firstSignificant);
  // Reading text[start] is in bounds, since at least one digit was found at or after it.
  const bool bNegative = text[start] == L'-';
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  // Something other than blanks is left, as in "1 2" or "12x".
  if (i != text.size()) return false;
  n = std::wcstoll(number.c_str(), nullptr, 10);
  // For "-0" this gives 0, which passes the unsigned range as well.
  if (bNegative) n = -n;
  return n >= nMin && n <= nMax;
}

TEST_F(DataExchange, IntegerFieldsUnderMutatedInput) {
  // Starting points near the limits of the checks and of the 32-bit types, so that small edits
  // cross them.
  const std::wstring seeds[] = {L"1024", L" -17 ", L"+4294967295", L"2147483647"};
  const wchar_t alphabet[] = L"0123456789 +-\tx.e\x00e9\x4e00";
  // A fixed seed repeats the same texts in each run, so a reported round can be reproduced.
  std::mt19937 rng(20261217);
  zel::mfc::MessageBoxCapture capture;
  for (int round = 0; round < 600; ++round) {
    std::wstring text = seeds[rng() % 4];
    // Counts down to 0 inclusive, which makes one to four edits.
    for (int edits = static_cast<int>(rng() % 4); edits >= 0; --edits) {
      // The position may equal the length: an insertion then appends, while erasing and replacing
      // do nothing.
      size_t pos = text.empty() ? 0 : rng() % (text.size() + 1);
      // Subtracting one leaves out the closing null of the array, which would cut the text short
      // when passed on through c_str().
      wchar_t c = alphabet[rng() % (sizeof(alphabet) / sizeof(wchar_t) - 1)];
      switch (rng() % 3) {
        case 0:
          text.insert(pos, 1, c);
          break;
        case 1:
          if (pos < text.size()) text.erase(pos, 1);
          break;
        default:
          if (pos < text.size()) text[pos] = c;
      }
    }
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Count takes any int here; size any UINT (their ranges are checked after).
    long long nInt = 0, nUint = 0;
    const bool bInt = ReferenceParse(text, INT32_MIN, INT32_MAX, nInt);
    const bool bUint = ReferenceParse(text, 0, UINT32_MAX, nUint);
    m_dlg.SetDlgItemText(IDC_DDX_COUNT, text.c_str());
    // The other field gets a valid value, so the result depends on the count alone.
    m_dlg.SetDlgItemText(IDC_DDX_SIZE, L"0");
    const bool bIntOk = m_dlg.UpdateData(TRUE) != FALSE;
    EXPECT_EQ(bIntOk, bInt && nInt >= -10 && nInt <= 10);
    if (bIntOk) {
      EXPECT_EQ(m_dlg.m_nCount, nInt);
    }
    // The count is exchanged before the size, so it has to pass for the size to be reached.
    m_dlg.SetDlgItemText(IDC_DDX_COUNT, L"0");
    m_dlg.SetDlgItemText(IDC_DDX_SIZE, text.c_str());
    const bool bUintOk = m_dlg.UpdateData(TRUE) != FALSE;
    EXPECT_EQ(bUintOk, bUint && nUint <= 1024);
    if (bUintOk) {
      EXPECT_EQ(m_dlg.m_nSize, static_cast<UINT>(nUint));
    }
  }
}

// --- Modal: OnInitDialog loads, OnOK validates first ---

class CModalDdxDialog : public CDdxDialog {
 public:
  enum Step { kFirstIdle, kAfterFailedOk, kDone };
  Step m_step = kFirstIdle;
  CString m_strSizeAtStart;
  bool m_bStillOpenAfterFailure = false;
  bool m_bFocusOnSize = false;
  size_t m_nBoxesAtFailure = 0;
  zel::mfc::MessageBoxCapture* m_pCapture = nullptr;

  BOOL OnInitDialog() override {
    BOOL b = CDdxDialog::OnInitDialog();
    SetTimer(1, 10000, nullptr);  // the drive stalled: end anyway
    return b;
  }

 protected:
  // The modal loop sends this when its message queue has run empty. Each step posts OK instead of
  // sending it, so the handler returns first and the next idle call sees the outcome.
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM) {
    switch (m_step) {
      case kFirstIdle:
        m_strSizeAtStart = Text(IDC_DDX_SIZE);
        SetDlgItemText(IDC_DDX_NAME, L"Linus");
        SetDlgItemText(IDC_DDX_SIZE, L"1025");
        // Moves the focus off the size field, so that finding it there later proves the failed
        // check put it back.
        GotoDlgCtrl(GetDlgItem(IDC_DDX_NAME));
        m_step = kAfterFailedOk;
        PostMessage(WM_COMMAND, IDOK);
        break;
      case kAfterFailedOk:
        m_bStillOpenAfterFailure = IsWindowVisible() != FALSE;
        m_bFocusOnSize = ::GetFocus() == GetDlgItem(IDC_DDX_SIZE)->m_hWnd;
        m_nBoxesAtFailure = m_pCapture->Requests().size();
        SetDlgItemText(IDC_DDX_SIZE, L"1024");
        m_step = kDone;
        PostMessage(WM_COMMAND, IDOK);
        break;
      // Another idle call may come before the dialog closes, and it must not post OK again.
      case kDone:
        break;
    }
    return 0;
  }
  // A result of -2 differs from IDOK and from the -1 of a failed load, so a stalled run fails the
  // test instead of hanging it.
  afx_msg void OnTimer(UINT_PTR) { EndDialog(-2); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalDdxDialog, CDdxDialog)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(ModalDataExchange, OkValidatesFirstAndKeepsTheDialogOpenOnAFailure) {
  // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
  zel::mfc::MessageBoxCapture capture;
  CModalDdxDialog dlg;
  dlg.m_pCapture = &capture;
  // Not the default of 512, so the text seen at the first idle call must come from this
  // assignment.
  dlg.m_nSize = 300;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strSizeAtStart, L"300");
  EXPECT_TRUE(dlg.m_bStillOpenAfterFailure);
  EXPECT_TRUE(dlg.m_bFocusOnSize);
  // Stops the test here if no box was captured, as the next line indexes the first request.
  ASSERT_EQ(dlg.m_nBoxesAtFailure, 1u);
  EXPECT_EQ(capture.Requests()[0].strText, L"Please enter an integer between 0 and 1024.");
  // Still one box: the second OK, with 1024, passed the check.
  EXPECT_EQ(capture.Requests().size(), 1u);
  EXPECT_EQ(dlg.m_strName, L"Linus");
  EXPECT_EQ(dlg.m_nSize, 1024u);
}

TEST(ModalDataExchange, AFailedLoadEndsTheDialogWithMinusOne) {
  class CBadLoad : public CDialog {
   public:
    CBadLoad() : CDialog(IDD_APP_DDX) {}
    void DoDataExchange(CDataExchange* pDX) override {
      int n = 0;
      DDX_Text(pDX, 999, n);
    }
  } dlg;
  CWinApp app(L"Exchange App");
  zel::mfc::MessageBoxCapture capture;
  // DoModal has to return by itself here; nothing in this dialog presses a button or sets a timer.
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(capture.Requests().size(), 1u);
}

}  // namespace
