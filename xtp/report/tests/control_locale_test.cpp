// The report locale: strftime pictures through the locale's date and time
// pictures, and conversions in the active locale.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "ReportTesting.h"
#include "mfc/core/Exceptions.h"
#include "xtp/report/XTPReportControlLocale.h"

namespace {

// Checks the report's date formatting and variant conversion, with an EnglishLocale object held
// from SetUp to TearDown so that it spans each test body. Texts that depend on the user's settings
// are not written out but fetched through the Locale helper, which asks Windows directly; the
// tests then compare the control's result with that answer. Purely numeric pictures are compared
// with fixed strings.
class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override { m_locale.emplace(); }
  void TearDown() override { m_locale.reset(); }
  static std::wstring Locale(const COleDateTime& dt, DWORD flags, const wchar_t* picture,
                             bool time) {
    SYSTEMTIME st = {};
    dt.GetAsSystemTime(st);
    wchar_t buffer[96] = {};
    // A null picture lets the flags choose one of the locale's own formats; callers that pass a
    // picture leave the flags at 0. The buffer starts zeroed, so a failed call yields an empty
    // string.
    if (time)
      GetTimeFormatW(LOCALE_USER_DEFAULT, flags, &st, picture, buffer, 96);
    else
      GetDateFormatW(LOCALE_USER_DEFAULT, flags, &st, picture, buffer, 96);
    return buffer;
  }
  std::optional<EnglishLocale> m_locale;
};

TEST_F(LocaleTest, SpecifierTableInOrder) {
  EXPECT_EQ(LOCALE_USER_DEFAULT, CXTPReportControlLocale::GetActiveLCID());
  const auto& specs = CXTPReportControlLocale::GetTimeSpecs();
  ASSERT_EQ(20, specs.GetSize());
  // Entries are checked by position, so inserting or moving one in the table breaks these lines.
  EXPECT_STREQ(L"%a", specs[0].pcszSpec);
  EXPECT_STREQ(L"ddd", specs[0].pcszFormat);
  EXPECT_STREQ(L"%#d", specs[5].pcszSpec);
  EXPECT_STREQ(L"%H", specs[11].pcszSpec);
  EXPECT_TRUE(specs[11].bTime);
  EXPECT_FALSE(specs[10].bTime);
  EXPECT_STREQ(L"tt", specs[19].pcszFormat);
}

TEST_F(LocaleTest, FormatTable) {
  const COleDateTime dt(2024, 3, 5, 9, 4, 7);
  const std::wstring fullDay = Locale(dt, 0, L"dddd", false);
  const std::wstring fullMonth = Locale(dt, 0, L"MMMM", false);
  // Escapes are consumed from the left: in "%%%d" the first two signs give a percent sign and the
  // rest is the day, "%05". The day of the year is 31 + 29 + 5 = 65, padded to three digits, and
  // weekdays count from Sunday as 0.
  struct Case {
    const wchar_t* format;
    std::wstring expected;
  } cases[] = {
      {L"%d.%m.%Y", L"05.03.2024"},
      {L"%#d.%#m.%#y", L"5.3.24"},
      {L"%y|%Y", L"24|2024"},
      {L"%H:%M:%S", L"09:04:07"},
      {L"%#H:%#M:%#S", L"9:4:7"},
      {L"%I %#I", L"09 9"},
      {L"100%% %Y", L"100% 2024"},
      {L"%%d %%%d", L"%d %05"},
      {L"%A, %#d %B", fullDay + L", 5 " + fullMonth},
      {L"%x %X", Locale(dt, DATE_SHORTDATE, nullptr, false) + L" " +
                     Locale(dt, 0, nullptr, true)},
      {L"%c", Locale(dt, DATE_SHORTDATE, nullptr, false) + L" " + Locale(dt, 0, nullptr, true)},
      {L"%#x", Locale(dt, DATE_LONGDATE, nullptr, false)},
      {L"day %j of the year, weekday %w", L"day 065 of the year, weekday 2"},
      {L"plain text", L"plain text"},
      {L"", L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, std::wstring(CXTPReportControlLocale::FormatDateTime(dt, c.format)))
        << c.format;
  // The literal English names hold only under this user locale, so elsewhere these two checks are
  // left out.
  if (GetUserDefaultLCID() == 1033) {
    EXPECT_EQ(L"Tuesday, 5 March", CXTPReportControlLocale::FormatDateTime(dt, L"%A, %#d %B"));
    EXPECT_EQ(L"09:04 AM", CXTPReportControlLocale::FormatDateTime(dt, L"%I:%M %p"));
  }
}

TEST_F(LocaleTest, InvalidDatesGiveEmptyText) {
  COleDateTime invalid(2024, 3, 5, 0, 0, 0);
  invalid.SetStatus(COleDateTime::invalid);
  // Literal text is dropped too, not just the date fields.
  EXPECT_EQ(L"", CXTPReportControlLocale::FormatDateTime(invalid, L"%Y literal"));
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  EXPECT_EQ(L"", CXTPReportControlLocale::FormatDateTime(null, L"%d"));
}

TEST_F(LocaleTest, VariantConversions) {
  COleVariant text(L"12");
  EXPECT_TRUE(CXTPReportControlLocale::VariantChangeTypeEx(&text, VT_I4, FALSE));
  EXPECT_EQ(VT_I4, V_VT(&text));
  EXPECT_EQ(12, V_I4(&text));
  // Converting a value that already has the wanted type succeeds as well.
  EXPECT_TRUE(CXTPReportControlLocale::VariantChangeTypeEx(&text, VT_I4, FALSE));
  COleVariant word(L"twelve");
  EXPECT_FALSE(CXTPReportControlLocale::VariantChangeTypeEx(&word, VT_I4, FALSE));
  // Starts as success, so the last check also fails if nothing is thrown.
  SCODE raised = S_OK;
  try {
    CXTPReportControlLocale::VariantChangeTypeEx(&word, VT_I4, TRUE);
  } catch (COleException* e) {
    raised = e->m_sc;
    // An MFC exception caught by pointer has to be released with Delete.
    e->Delete();
  }
  EXPECT_EQ(DISP_E_TYPEMISMATCH, raised);
}

}  // namespace
