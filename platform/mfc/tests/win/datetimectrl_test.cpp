// CDateTimeCtrl over the common controls' date and time picker in a hidden
// framework window: format, the time as a COleDateTime and a SYSTEMTIME
// (valid, none and refused), the range, and DTN_DATETIMECHANGE reaching the
// parent when the user changes the date.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"
#include "mfc/win/DateTimeCtrl.h"

namespace {

// Records the codes of the pickers' notifications.
class CNotifiedParent : public CWnd {
 public:
  // DTN_DATETIMECHANGE is the sole code stored here, so the size of the vector is the number of
  // changes reported so far.
  std::vector<UINT> codes;

 protected:
  // The header is read first and the message then goes on to CWnd, so recording a code does not
  // take the notification away from the normal handling.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr->code == DTN_DATETIMECHANGE) codes.push_back(pHdr->code);
    return CWnd::OnNotify(wParam, lParam, pResult);
  }
};

// SetUp makes the parent window alone. A test calls Make for the picker, since the style differs
// from test to test and has to be known at creation.
class DateTimeCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr));
  }
  void TearDown() override {
    // The picker goes before its parent, while its own window still exists. The handle test covers
    // a test that ended before the picker was created.
    if (m_picker.GetSafeHwnd()) m_picker.DestroyWindow();
    m_parent.DestroyWindow();
  }
  void Make(DWORD dwStyle) {
    ASSERT_TRUE(
        m_picker.Create(WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 120, 22), &m_parent, 41));
    ASSERT_EQ(::GetDlgCtrlID(m_picker.GetSafeHwnd()), 41);
  }
  // The text the picker shows (its WM_GETTEXT answer).
  CString Shown() const {
    // The buffer starts zeroed, so a picker that wrote nothing would compare as an empty string.
    // The 64 passed with the message counts characters, including the terminator.
    WCHAR sz[64] = {};
    ::SendMessageW(m_picker.GetSafeHwnd(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(sz));
    return sz;
  }

  CNotifiedParent m_parent;
  CDateTimeCtrl m_picker;
};

TEST_F(DateTimeCtrlTest, TheTimeGoesInAndComesBackAsBothTypes) {
  Make(DTS_SHORTDATEFORMAT);
  EXPECT_TRUE(m_picker.IsKindOf(RUNTIME_CLASS(CDateTimeCtrl)));
  WCHAR szClass[40] = {};
  ::GetClassNameW(m_picker.GetSafeHwnd(), szClass, 40);
  EXPECT_STREQ(szClass, DATETIMEPICK_CLASSW);

  // The dates take in a year before 1970, a leap day and the end of a year. The last one also
  // serves the check after the loop: the picker then holds 1999-12-31, and a refused date must
  // leave that year in place.
  const struct { int y, m, d; } dates[] = {{1968, 1, 1}, {2000, 2, 29}, {1999, 12, 31}};
  for (const auto& c : dates) {
    ASSERT_TRUE(m_picker.SetTime(COleDateTime(c.y, c.m, c.d, 0, 0, 0)));
    COleDateTime got;
    ASSERT_TRUE(m_picker.GetTime(got));
    EXPECT_EQ(got.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(got.GetYear(), c.y);
    EXPECT_EQ(got.GetMonth(), c.m);
    EXPECT_EQ(got.GetDay(), c.d);
    SYSTEMTIME st = {};
    // This overload answers with a GDT_ code, while the COleDateTime one answers success and puts
    // valid or null in the object's status.
    EXPECT_EQ(m_picker.GetTime(&st), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(st.wYear, c.y);
    EXPECT_EQ(st.wMonth, c.m);
    EXPECT_EQ(st.wDay, c.d);
  }
  // An invalid date is refused and the picker keeps its date.
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_FALSE(m_picker.SetTime(bad));
  COleDateTime got;
  ASSERT_TRUE(m_picker.GetTime(got));
  EXPECT_EQ(got.GetYear(), 1999);
}

TEST_F(DateTimeCtrlTest, ANullTimeClearsAPickerThatShowsNone) {
  // A date and time picker can be without a date only when it has DTS_SHOWNONE, so the style is a
  // precondition of the whole test.
  Make(DTS_SHORTDATEFORMAT | DTS_SHOWNONE);
  ASSERT_TRUE(m_picker.SetTime(COleDateTime(2010, 5, 6, 0, 0, 0)));
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  ASSERT_TRUE(m_picker.SetTime(none));
  // The object starts as a valid date, so a null status afterwards must have been written by
  // GetTime.
  COleDateTime got(2001, 1, 1, 0, 0, 0);
  // Having no date is not a failure: the call still answers TRUE and the status carries the
  // difference.
  EXPECT_TRUE(m_picker.GetTime(got));
  EXPECT_EQ(got.GetStatus(), COleDateTime::null);
  SYSTEMTIME st = {};
  EXPECT_EQ(m_picker.GetTime(&st), static_cast<DWORD>(GDT_NONE));
  // The cast picks the SYSTEMTIME overload, where a null pointer means no date.
  ASSERT_TRUE(m_picker.SetTime(static_cast<const SYSTEMTIME*>(nullptr)));
  EXPECT_EQ(m_picker.GetTime(&st), static_cast<DWORD>(GDT_NONE));
}

TEST_F(DateTimeCtrlTest, TheFormatDecidesTheShownText) {
  Make(DTS_SHORTDATEFORMAT);
  // Day and month differ, so a format that swapped them would be noticed: 2 January gives
  // 02/01/68, not 01/02/68.
  ASSERT_TRUE(m_picker.SetTime(COleDateTime(1968, 1, 2, 0, 0, 0)));
  const struct {
    LPCWSTR format, shown;
  } cases[] = {{L"dd/MM/yy", L"02/01/68"},
               {L"yyyy-MM-dd", L"1968-01-02"},
               {L"d.M.yyyy", L"2.1.1968"},
               {L" ", L" "}};
  // One picker serves all the cases; each format replaces the one before while the date stays the
  // same.
  for (const auto& c : cases) {
    EXPECT_TRUE(m_picker.SetFormat(c.format));
    EXPECT_EQ(Shown(), CString(c.shown)) << CStringA(c.format).GetString();
  }
}

TEST_F(DateTimeCtrlTest, TheRangeHasTheEndsThatWereSet) {
  Make(DTS_SHORTDATEFORMAT);
  const COleDateTime lo(1990, 1, 1, 0, 0, 0), hi(2030, 6, 30, 0, 0, 0);
  // Both ends are given, so GetRange must answer both flags; the flags say which of the two output
  // dates mean anything.
  ASSERT_TRUE(m_picker.SetRange(&lo, &hi));
  COleDateTime gotLo, gotHi;
  EXPECT_EQ(m_picker.GetRange(&gotLo, &gotHi), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
  EXPECT_EQ(gotLo.GetYear(), 1990);
  EXPECT_EQ(gotHi.GetYear(), 2030);
  EXPECT_EQ(gotHi.GetMonth(), 6);
  // A date outside is held to the range by the picker.
  m_picker.SetTime(COleDateTime(2040, 1, 1, 0, 0, 0));
  COleDateTime got;
  m_picker.GetTime(got);
  // The comparison is loose on purpose of the control's freedom: it holds if 2040 is refused and
  // also if it is cut to the upper end.
  EXPECT_LE(got.GetYear(), 2030);

  ASSERT_TRUE(m_picker.SetRange(&lo, nullptr));
  // A null pointer removes that end. The flag for the maximum disappears, and gotHi, which held
  // 2030 from the call above, must turn null.
  EXPECT_EQ(m_picker.GetRange(&gotLo, &gotHi), static_cast<DWORD>(GDTR_MIN));
  EXPECT_EQ(gotHi.GetStatus(), COleDateTime::null);
}

TEST_F(DateTimeCtrlTest, AUserChangeNotifiesTheParent) {
  Make(DTS_SHORTDATEFORMAT);
  // A fixed format keeps the order of the fields independent of the machine's regional settings,
  // which matters for the arrow keys below.
  ASSERT_TRUE(m_picker.SetFormat(L"dd/MM/yy"));
  ASSERT_TRUE(m_picker.SetTime(COleDateTime(1968, 1, 2, 0, 0, 0)));
  EXPECT_TRUE(m_parent.codes.empty()) << "setting the time is not a user change";
  // The arrow keys in the focused picker: right selects a field, up raises it.
  m_parent.ShowWindow(SW_SHOWNA);
  m_picker.SetFocus();
  // The keys are meant for a focused picker, so the test stops here if the focus did not arrive.
  ASSERT_EQ(::GetFocus(), m_picker.GetSafeHwnd());
  // SendMessage returns after the key has been handled, so the parent has its notification without
  // a message loop being run.
  m_picker.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  m_picker.SendMessage(WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(m_parent.codes.size(), 1u);
  COleDateTime got;
  ASSERT_TRUE(m_picker.GetTime(got));
  // The check does not depend on which field was raised: a day more gives 3 January and a month
  // more gives 2 February, both later than the start.
  EXPECT_GT(got, COleDateTime(1968, 1, 2, 0, 0, 0));
}

}  // namespace
