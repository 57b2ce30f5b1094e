// The print view's options and the calendar page setup dialog: the
// defaults, the dialog's additions on its template (opened modeless, as
// the system's page setup needs a printer) and what OK writes back, and
// the system dialog run where a printer exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/calendar/views/XTPCalendarPageSetupDialog.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

// Options in a locale of the test's choice.
class LocaleOptions : public CXTPCalendarControlViewPrintOptions {
 public:
  explicit LocaleOptions(LCID lcid = LOCALE_USER_DEFAULT) : m_lcid(lcid) {}
  // Overriding the locale lets a test fix the unit of the margins, whatever the regional settings
  // of the machine it runs on.
  LCID GetLocaleId() override { return m_lcid; }
  LCID m_lcid;
};

constexpr LCID kEnglishUS = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
constexpr LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

// 30 December 1899 is day zero of COleDateTime, so the value is a bare fraction of a day: 8:00 is
// 8/24. The options hold their day times on the same date, and equality compares the whole value,
// so another date here would make equal times differ.
COleDateTime TimeOfDay(int nHour, int nMinute) {
  return COleDateTime(1899, 12, 30, nHour, nMinute, 0);
}

// The dialog on its template as a modeless child of a hidden owner.
class OpenDialog {
 public:
  explicit OpenDialog(CXTPCalendarControlViewPrintOptions* pOptions) : m_dlg(pOptions, &m_parent) {
    // The result is kept in a member for the test to assert, because a fatal gtest assertion
    // returns from its function and cannot stand in a constructor.
    m_bCreated = m_dlg.Create(XTP_IDD_CALENDAR_PRINT_PAGE_SETUP, &m_parent);
  }
  ~OpenDialog() {
    // Some tests destroy the window themselves. GetSafeHwnd then gives null and the window is not
    // destroyed a second time.
    if (m_dlg.GetSafeHwnd()) m_dlg.DestroyWindow();
  }
  HWND hwnd() const { return m_dlg.GetSafeHwnd(); }
  std::wstring Text(int nID) const {
    // Starting with an empty string means a missing control reads as empty text. Longer texts are
    // cut at 255 characters.
    wchar_t sz[256] = L"";
    ::GetDlgItemTextW(hwnd(), nID, sz, 256);
    return sz;
  }
  bool Enabled(int nID) const { return ::IsWindowEnabled(::GetDlgItem(hwnd(), nID)) != FALSE; }
  // BM_CLICK toggles a check box and notifies its parent before SendMessage returns, so the
  // effects can be checked on the next line.
  void Click(int nID) { ::SendMessageW(::GetDlgItem(hwnd(), nID), BM_CLICK, 0, 0); }
  // This is the command the OK button would send. It is handled synchronously, so the options are
  // written when the call returns.
  void Ok() { ::SendMessageW(hwnd(), WM_COMMAND, IDOK, 0); }
  std::wstring ListItem(int nID, int nIndex) const {
    HWND hList = ::GetDlgItem(hwnd(), nID);
    // CB_GETLBTEXTLEN leaves out the terminating null, which CB_GETLBTEXT then writes over the
    // string's own terminator. The index must name an existing entry, as the error value -1 is no
    // length.
    std::wstring s(::SendMessageW(hList, CB_GETLBTEXTLEN, nIndex, 0), L'\0');
    ::SendMessageW(hList, CB_GETLBTEXT, nIndex, reinterpret_cast<LPARAM>(s.data()));
    return s;
  }

  // The order of these members matters: the parent is built before the dialog that receives its
  // address, and is destroyed after it.
  calendar_testing::HiddenParent m_parent;
  CXTPCalendarPageSetupDialog m_dlg;
  BOOL m_bCreated = FALSE;
};

TEST(CalendarPrintOptions, DefaultsAreTheWorkingDayRangeAndABoldDateHeader) {
  CXTPCalendarControlViewPrintOptions options;
  EXPECT_EQ(options.m_dtDayViewPrintFrom, TimeOfDay(8, 0));
  EXPECT_EQ(options.m_dtDayViewPrintTo, TimeOfDay(19, 0));
  EXPECT_EQ(options.m_dtDayViewPrintFrom.GetStatus(), COleDateTime::valid);
  EXPECT_TRUE(options.m_bDayViewPrintRange);
  // An invalid status is how the options say that no month range is set; the dialog's month box is
  // driven by it.
  EXPECT_EQ(options.m_dtMonthViewPrintFrom.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(options.m_dtMonthViewPrintTo.GetStatus(), COleDateTime::invalid);
  EXPECT_TRUE(options.m_bPrintDateHeader);
  EXPECT_TRUE(options.m_bDateHeaderAdjacentMonths);

  LOGFONT lfIcon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lfIcon), &lfIcon, 0);
  EXPECT_EQ(options.m_lfDateHeaderFont.lfHeight, -24);
  EXPECT_EQ(options.m_lfDateHeaderFont.lfWeight, FW_BOLD);
  EXPECT_STREQ(options.m_lfDateHeaderFont.lfFaceName, lfIcon.lfFaceName);
  // The weekday font follows the icon title font but is at least 16 high: an icon height of -12
  // gives -16, one of -20 stays -20. The minus sign asks GDI for character height rather than cell
  // height.
  EXPECT_EQ(options.m_lfDateHeaderWeekDayFont.lfHeight,
            -std::max(std::abs(int(lfIcon.lfHeight)), 16));
  EXPECT_EQ(options.m_lfDateHeaderCalendarFont.lfHeight, lfIcon.lfHeight);
  EXPECT_EQ(options.m_lfDateHeaderCalendarFont.lfWeight, lfIcon.lfWeight);
  // Height and weight come from the icon font, but the character set comes from the resource
  // manager, so it may differ from the icon font's own.
  EXPECT_EQ(options.m_lfDateHeaderCalendarFont.lfCharSet, XTPResourceManager()->GetFontCharSet());
  EXPECT_EQ(options.GetLocaleId(), CXTPCalendarUtils::GetActiveLCID());
}

TEST(CalendarPageSetupDialog, TimeListsHold49EntriesAndShowTheOptionsTimes) {
  CXTPCalendarControlViewPrintOptions options;
  OpenDialog d(&options);
  ASSERT_TRUE(d.m_bCreated);
  const CString strPicture = CXTPCalendarUtils::GetShortTimeFormat();
  for (int nID : {101, 102}) {
    SCOPED_TRACE(nID);
    HWND hList = ::GetDlgItem(d.hwnd(), nID);
    // The 48 half hours of a day take indexes 0 to 47. One closing entry follows at index 48, with
    // fixed text instead of the locale's time picture, so that a range can reach the day's last
    // second.
    ASSERT_EQ(::SendMessageW(hList, CB_GETCOUNT, 0, 0), 49);
    EXPECT_EQ(d.ListItem(nID, 48), L"23:59:59");
    // Entry i is i half hours after midnight.
    for (int i : {0, 1, 17, 47})
      EXPECT_EQ(d.ListItem(nID, i),
                std::wstring(CXTPCalendarUtils::FormatTime(i / 2, i % 2 * 30, strPicture)));
  }
  EXPECT_EQ(d.Text(101), std::wstring(CXTPCalendarUtils::FormatTime(8, 0, strPicture)));
  // The index is the number of half hours since midnight: 8:00 is 16, and 19:00, the default end,
  // is 38.
  EXPECT_EQ(::SendDlgItemMessageW(d.hwnd(), 101, CB_GETCURSEL, 0, 0), 16);
  EXPECT_EQ(::SendDlgItemMessageW(d.hwnd(), 102, CB_GETCURSEL, 0, 0), 38);
}

TEST(CalendarPageSetupDialog, OkReadsTheTypedTimes) {
  struct Case {
    const wchar_t* pszTyped;
    int nHour, nMinute;  // -1: an invalid time
  };
  // A bare number is read as a full hour. The seconds of 23:59:59 are dropped, as the expected
  // value is 23:59:00. Text that is no time has to fail instead of falling back to a default.
  const Case cases[] = {{L"7", 7, 0}, {L"23:59:59", 23, 59}, {L"10:30", 10, 30}, {L"later", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.pszTyped, c.pszTyped + wcslen(c.pszTyped)));
    CXTPCalendarControlViewPrintOptions options;
    {
      // The options are declared outside this block, so they outlive the dialog and are checked
      // after it is gone.
      OpenDialog d(&options);
      ASSERT_TRUE(d.m_bCreated);
      ::SetDlgItemTextW(d.hwnd(), 101, c.pszTyped);
      d.Ok();
    }
    // Unreadable text replaces the former 8:00 with an invalid time; the old value is not kept.
    if (c.nHour < 0) {
      EXPECT_EQ(options.m_dtDayViewPrintFrom.GetStatus(), COleDateTime::invalid);
    } else {
      EXPECT_EQ(options.m_dtDayViewPrintFrom.GetStatus(), COleDateTime::valid);
      EXPECT_EQ(options.m_dtDayViewPrintFrom, TimeOfDay(c.nHour, c.nMinute));
    }
    // The untouched end time reads back as it was shown.
    EXPECT_EQ(options.m_dtDayViewPrintTo, TimeOfDay(19, 0));
  }
}

TEST(CalendarPageSetupDialog, OkWritesTheCheckBoxesTextsAndMargins) {
  CXTPCalendarControlViewPrintOptions options;
  options.GetPageHeader()->m_strFormatString = L"&w";
  {
    OpenDialog d(&options);
    ASSERT_TRUE(d.m_bCreated);
    EXPECT_EQ(d.Text(111), L"&w");
    // A click toggles, so the results rest on the starting states: the day range is on by default
    // and grey printing is off.
    d.Click(103);  // the day range off
    d.Click(110);  // grey printing on
    ::SetDlgItemTextW(d.hwnd(), 111, L"Page &p of &P");
    ::SetDlgItemTextW(d.hwnd(), 112, L"&d");
    d.m_dlg.m_psd.rtMargin = CRect(11, 22, 33, 44);  // as the system accepted them
    d.Ok();
  }
  EXPECT_FALSE(options.m_bDayViewPrintRange);
  EXPECT_TRUE(options.m_bBlackWhitePrinting);
  EXPECT_STREQ(options.GetPageHeader()->m_strFormatString, L"Page &p of &P");
  EXPECT_STREQ(options.GetPageFooter()->m_strFormatString, L"&d");
  EXPECT_EQ(options.m_rcMargins, CRect(11, 22, 33, 44));
}

TEST(CalendarPageSetupDialog, TheDateHeaderBoxEnablesItsFontControls) {
  // Starting from both states makes the single click cover both directions, enabling and
  // disabling.
  for (BOOL bHeader : {TRUE, FALSE}) {
    SCOPED_TRACE(bHeader);
    CXTPCalendarControlViewPrintOptions options;
    options.m_bPrintDateHeader = bHeader;
    OpenDialog d(&options);
    ASSERT_TRUE(d.m_bCreated);
    for (int nID : {106, 107, 108}) EXPECT_EQ(d.Enabled(nID), bool(bHeader)) << nID;
    d.Click(105);
    for (int nID : {106, 107, 108}) EXPECT_EQ(d.Enabled(nID), !bHeader) << nID;
    // Box 110, grey printing, does not depend on the date header and stays enabled in either
    // state.
    EXPECT_TRUE(d.Enabled(110));
    d.m_dlg.DestroyWindow();
  }
}

TEST(CalendarPageSetupDialog, AFontChosenWithTheHeaderOffIsDropped) {
  CXTPCalendarControlViewPrintOptions options;
  const LONG lOldHeight = options.m_lfDateHeaderFont.lfHeight;
  {
    OpenDialog d(&options);
    ASSERT_TRUE(d.m_bCreated);
    // The dialog edits its own copy of the font. Changing that copy directly has the effect of a
    // font picked by the user, without opening the font dialog.
    d.m_dlg.m_lfDateHeader.lfHeight = -40;
    // The header is on by default, so this click turns it off. OK then writes back the cleared
    // flag but leaves the options' font alone.
    d.Click(105);
    d.Ok();
  }
  EXPECT_FALSE(options.m_bPrintDateHeader);
  EXPECT_EQ(options.m_lfDateHeaderFont.lfHeight, lOldHeight);
}

TEST(CalendarPageSetupDialog, FontDescriptionNamesPointsFaceAndStyle) {
  CXTPCalendarControlViewPrintOptions options;
  OpenDialog d(&options);
  ASSERT_TRUE(d.m_bCreated);
  HDC hDC = ::GetDC(d.hwnd());
  // The points in the description depend on the screen's resolution, so the test heights are
  // computed from the same DPI.
  const int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(d.hwnd(), hDC);
  struct Case {
    LONG lWeight;
    BYTE bItalic;
    const wchar_t* pszExpected;
  };
  // Bold is named from a weight between FW_SEMIBOLD (600), which does not count, and FW_BOLD
  // (700), which does. The style line and its line break are left out when neither style applies.
  const Case cases[] = {{FW_BOLD, TRUE, L" 12 pt. Tahoma\n Bold, Italic"},
                        {FW_NORMAL, FALSE, L" 12 pt. Tahoma"},
                        {FW_HEAVY, FALSE, L" 12 pt. Tahoma\n Bold"},
                        {FW_SEMIBOLD, TRUE, L" 12 pt. Tahoma\n Italic"}};
  for (const Case& c : cases) {
    LOGFONT lf = {};
    // A point is 1/72 inch, so 12 points at 96 DPI are 12 * 96 / 72 = 16 pixels, stored as -16.
    lf.lfHeight = -::MulDiv(12, nDpi, 72);
    lf.lfWeight = c.lWeight;
    lf.lfItalic = c.bItalic;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    EXPECT_STREQ(d.m_dlg.FormatFontDescription(lf), c.pszExpected);
  }
  // The sample shows the options' header font.
  EXPECT_EQ(d.Text(107), std::wstring(d.m_dlg.FormatFontDescription(options.m_lfDateHeaderFont)));
}

TEST(CalendarPageSetupDialog, MarginsAreInTheLocalesMeasure) {
  struct Case {
    LCID lcid;
    DWORD dwUnitFlag;
    const wchar_t* pszCaption;
  };
  const Case cases[] = {{kEnglishUS, PSD_INTHOUSANDTHSOFINCHES, L"Margins (inches)"},
                        {kGerman, PSD_INHUNDREDTHSOFMILLIMETERS, L"Margins (millimeters)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lcid);
    auto* pOptions = new LocaleOptions(c.lcid);
    // Four different values show a swapped side. They must reach the page setup structure
    // unconverted, whichever unit is in use.
    pOptions->m_rcMargins.SetRect(1, 2, 3, 4);
    OpenDialog d(pOptions);
    ASSERT_TRUE(d.m_bCreated);
    // Masking with both unit flags also proves that the other one is not set.
    EXPECT_EQ(d.m_dlg.m_psd.Flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS),
              c.dwUnitFlag);
    EXPECT_TRUE(d.m_dlg.m_psd.Flags & PSD_ENABLEPAGESETUPTEMPLATEHANDLE);
    EXPECT_NE(d.m_dlg.m_psd.hPageSetupTemplate, nullptr);
    EXPECT_EQ(CRect(d.m_dlg.m_psd.rtMargin), CRect(1, 2, 3, 4));
    EXPECT_EQ(d.Text(1075), c.pszCaption);
    // The window is destroyed while the options still exist. OpenDialog's destructor runs after
    // the release, at the end of the pass, and finds no window left.
    d.m_dlg.DestroyWindow();
    pOptions->InternalRelease();
  }
}

TEST(CalendarPageSetupDialog, TheMonthRangeBoxWritesTodayAtOnce) {
  CXTPCalendarControlViewPrintOptions options;
  {
    OpenDialog d(&options);
    ASSERT_TRUE(d.m_bCreated);
    EXPECT_FALSE(d.Enabled(117));
    EXPECT_FALSE(d.Enabled(118));
    // The box writes to the options on the click itself, without waiting for OK, so the dates
    // below are checked while the dialog is still open.
    d.Click(116);
    EXPECT_TRUE(d.Enabled(117));
    EXPECT_TRUE(d.Enabled(118));
    const COleDateTime dtToday = COleDateTime::GetCurrentTime();
    for (const COleDateTime* p : {&options.m_dtMonthViewPrintFrom, &options.m_dtMonthViewPrintTo}) {
      // Year and day of the year are compared instead of the whole value, because the clock moves
      // on between the click and this check.
      ASSERT_EQ(p->GetStatus(), COleDateTime::valid);
      EXPECT_EQ(p->GetYear(), dtToday.GetYear());
      EXPECT_EQ(p->GetDayOfYear(), dtToday.GetDayOfYear());
    }
    SYSTEMTIME st = {};
    ::SendDlgItemMessageW(d.hwnd(), 117, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wDay, dtToday.GetDay());
    // Off again, then the dialog goes without OK: the range stays off.
    d.Click(116);
    EXPECT_FALSE(d.Enabled(117));
  }
  EXPECT_EQ(options.m_dtMonthViewPrintFrom.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(options.m_dtMonthViewPrintTo.GetStatus(), COleDateTime::invalid);

  // A set range shows in the pickers and OK reads them back.
  options.m_dtMonthViewPrintFrom = COleDateTime(2026, 6, 1, 0, 0, 0);
  options.m_dtMonthViewPrintTo = COleDateTime(2026, 7, 12, 0, 0, 0);
  {
    OpenDialog d(&options);
    ASSERT_TRUE(d.m_bCreated);
    // The box has no flag of its own in the options: a valid month range is what checks it when
    // the dialog opens.
    EXPECT_EQ(::IsDlgButtonChecked(d.hwnd(), 116), UINT(BST_CHECKED));
    d.Ok();
  }
  EXPECT_EQ(options.m_dtMonthViewPrintFrom.GetMonth(), 6);
  EXPECT_EQ(options.m_dtMonthViewPrintTo.GetDay(), 12);
}

// The system's page setup on the calendar's template; it needs a printer.
bool HasDefaultPrinter() {
  PRINTDLGW pd = {};
  pd.lStructSize = sizeof(pd);
  // With PD_RETURNDEFAULT no dialog appears; the call fills in the default printer's handles, or
  // fails if there is none. Both handles must be null on entry, which the zeroed structure
  // ensures.
  pd.Flags = PD_RETURNDEFAULT;
  if (!::PrintDlgW(&pd)) return false;
  // The system allocates these blocks and leaves them to the caller to free.
  if (pd.hDevMode) ::GlobalFree(pd.hDevMode);
  if (pd.hDevNames) ::GlobalFree(pd.hDevNames);
  return true;
}

TEST(CalendarPageSetupDialog, TheSystemDialogRunsOnTheTemplate) {
  if (!HasDefaultPrinter())
    GTEST_SKIP() << "no printer: the system's page setup dialog cannot open here";
  CXTPCalendarControlViewPrintOptions options;
  calendar_testing::HiddenParent parent;
  CXTPCalendarPageSetupDialog dlg(&options, &parent);
  std::wstring strShownFrom;
  // DoModal blocks until the dialog closes, so the steps are handed over beforehand. The first
  // notes the start time as shown, before the second types a new one and presses OK.
  zel::testing::ModalDialogDriver drive(
      L"Calendar Page Setup",
      {[&](HWND hDlg) { strShownFrom = zel::testing::ModalDialogDriver::Text(hDlg, 101); },
       [&](HWND hDlg) {
         zel::testing::ModalDialogDriver::SetText(hDlg, 101, L"7");
         zel::testing::ModalDialogDriver::Click(hDlg, IDOK);
       }},
      5000);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // An empty string would mean that the first step did not run or found the time field unfilled.
  EXPECT_FALSE(strShownFrom.empty());
  EXPECT_EQ(options.m_dtDayViewPrintFrom, TimeOfDay(7, 0));
  if (dlg.m_psd.hDevMode) ::GlobalFree(dlg.m_psd.hDevMode);
  if (dlg.m_psd.hDevNames) ::GlobalFree(dlg.m_psd.hDevNames);
}

}  // namespace
