// CRecentFileList: its entries and the names the menu shows for them.
#include <gtest/gtest.h>

#include "mfc/Win.h"

namespace {

// Checks how a recent file list shortens its paths for display, with 8 entries and a limit of 24
// characters. Each case goes into entry 0 and is read back against the same current folder.
TEST(RecentFileList, DisplayNames) {
  CRecentFileList list(0xE110, L"Recent File List", L"File%d", 8, 24);
  EXPECT_EQ(list.GetSize(), 8);
  EXPECT_EQ(list.m_nStart, 0xE110u);
  const wchar_t kCurDir[] = L"C:\\Work\\";
  struct Case {
    const wchar_t* pszPath;
    BOOL bAtLeastName;
    BOOL bResult;
    const wchar_t* pszName;
  };
  // The path to four.txt has 30 characters. Keeping "two\" would still give 25, so it is dropped
  // too and 21 remain. The long file name alone has 32, so it is shown only when bAtLeastName is
  // set.
  const Case cases[] = {
      {L"", TRUE, FALSE, L""},
      {L"C:\\Work\\report.txt", TRUE, TRUE, L"report.txt"},       // the current folder
      {L"c:\\work\\Report.txt", TRUE, TRUE, L"Report.txt"},       // in any case
      {L"C:\\Work\\sub\\a.txt", TRUE, TRUE, L"C:\\Work\\sub\\a.txt"},  // short enough
      {L"C:\\Data\\one\\two\\three\\four.txt", TRUE, TRUE, L"C:\\...\\three\\four.txt"},
      {L"C:\\Data\\a_very_long_file_name_indeed.txt", TRUE, TRUE,
       L"a_very_long_file_name_indeed.txt"},
      {L"C:\\Data\\a_very_long_file_name_indeed.txt", FALSE, TRUE, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pszPath << " " << c.bAtLeastName);
    list[0] = c.pszPath;
    // The old text must be replaced even where the call answers FALSE.
    CString strName(L"stale");
    EXPECT_EQ(list.GetDisplayName(strName, 0, kCurDir, lstrlenW(kCurDir), c.bAtLeastName), c.bResult);
    EXPECT_EQ(strName, CString(c.pszName));
    EXPECT_LE(strName.GetLength(), c.bAtLeastName ? 40 : 24);
  }
  // Without a length limit the path stays whole.
  list.m_nMaxDisplayLength = -1;
  list[1] = L"C:\\Data\\one\\two\\three\\four.txt";
  CString strName;
  EXPECT_TRUE(list.GetDisplayName(strName, 1, kCurDir, lstrlenW(kCurDir)));
  EXPECT_EQ(strName, CString(L"C:\\Data\\one\\two\\three\\four.txt"));
  EXPECT_FALSE(list.GetDisplayName(strName, 8, kCurDir, lstrlenW(kCurDir))) << "beyond the size";
}

}  // namespace
