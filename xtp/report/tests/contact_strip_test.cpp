// Acceptance: one row per item type, its caption drawn by DrawText, saved
// as a picture under the test output.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecordItemVariant.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

TEST(ReportContactStripTest, EachTypeDrawsItsCaption) {
  // The locale sits in an optional so that it can be ended before the checks, while all captions
  // are still fetched under it.
  std::optional<EnglishLocale> locale(std::in_place);
  const COleDateTime when(2024, 3, 5, 14, 7, 0);
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  // The records collection is reference counted and holds the record with its items, so the single
  // InternalRelease at the end is the only cleanup here.
  CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
  pRecord->AddItem(new CXTPReportRecordItemText(L"Ada [url=mailto:ada]Lovelace[/url]"));
  pRecord->AddItem(new CXTPReportRecordItemNumber(1234.25));
  pRecord->AddItem(new CXTPReportRecordItemPercentNumber(42.4));
  pRecord->AddItem(new CXTPReportRecordItemDateTime(when));
  pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(when)));
  const wchar_t* labels[] = {L"Text", L"Number", L"PercentNumber", L"DateTime", L"Variant"};

  constexpr int kRow = 24, kWidth = 420;
  zel::testing::DibTarget target(kWidth, kRow * 5);
  target.Fill(0xFFFFFFFF);
  HGDIOBJ oldFont = SelectObject(target.dc(), GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(target.dc(), TRANSPARENT);
  SetTextColor(target.dc(), RGB(0, 0, 0));
  std::vector<std::wstring> captions;
  for (int i = 0; i < 5; i++) {
    const CString caption = pRecord->GetItem(i)->GetCaption(nullptr);
    captions.emplace_back(caption);
    // Label and cell are separate, 4 to 120 and 124 to 416, so label text can't pass for a drawn
    // caption in the pixel count below.
    RECT label = {4, i * kRow, 120, (i + 1) * kRow};
    RECT cell = {124, i * kRow, kWidth - 4, (i + 1) * kRow};
    DrawTextW(target.dc(), labels[i], -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawTextW(target.dc(), caption, -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  // The previous font goes back into the device context before the target is destroyed.
  SelectObject(target.dc(), oldFont);
  locale.reset();

  // The url markup is dropped and only its inner text remains.
  EXPECT_EQ(L"Ada Lovelace", captions[0]);
  EXPECT_EQ(L"1234", captions[1]);  // "%0.f"
  EXPECT_EQ(L"42%", captions[2]);
  // The search starts after the month, so both 3 and 03 pass; 14:07 appears as 02:07 on the
  // 12-hour clock.
  EXPECT_NE(std::wstring::npos, captions[3].find(L"/05/2024 02:07"));
  EXPECT_FALSE(captions[4].empty());
  for (int i = 0; i < 5; i++) {
    const RECT cell = {124, i * kRow, kWidth - 4, (i + 1) * kRow};
    // A cell is 292 by 24 pixels, 7008 in all. Fewer white ones than that means something was
    // drawn, and DrawText clips to its rectangle, so it came from this row.
    EXPECT_LT(target.CountColor(cell, RGB(255, 255, 255)), (kWidth - 128) * kRow)
        << "row " << i << " shows its caption";
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-report-contact-strip");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
  pRecords->InternalRelease();
}

}  // namespace
