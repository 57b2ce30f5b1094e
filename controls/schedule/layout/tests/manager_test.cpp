// The layout manager: definition texts read and written back, kinds it
// skips, what a copy keeps, and drawing in list order.
#include <gtest/gtest.h>

#include "LayoutTesting.h"
#include "controls/schedule/layout/ZELScheduleLayoutManager.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/TempDir.h"

using namespace zel::schedule_testing;
using zel::layout_testing::Canvas;
using zel::layout_testing::Marks;
using zel::layout_testing::Readable;

TEST(ScheduleLayoutManager, DefinitionFieldsSetTheItem) {
  CZELScheduleLayoutManager manager;
  manager.SetText(Marks(L"apptdata|1~-17~-1~-2|end|h:mm~hh~1||Right|Bottom|1|raised|1"));
  ASSERT_EQ(manager.GetCount(), 1);
  auto* item = static_cast<CZELScheduleLayoutAppt*>(manager.GetAt(0));
  EXPECT_EQ(item->GetLayoutType(), CZELScheduleLayout::typeText);
  EXPECT_EQ(item->m_rcPos.left, 1);
  EXPECT_EQ(item->m_rcPos.top, -17);
  EXPECT_EQ(item->m_rcPos.right, -1);
  EXPECT_EQ(item->m_rcPos.bottom, -2);
  EXPECT_EQ(item->m_nItem, CZELScheduleLayoutAppt::itemEnd);
  EXPECT_EQ(item->m_strPattern, L"h:mm");
  EXPECT_EQ(item->m_strPatternSameDay, L"hh");
  EXPECT_EQ(item->m_bTrailOption, 1);
  EXPECT_EQ(item->m_nStyle, CZELScheduleLayout::styleRaised);
  // Right, bottom, several lines, word break; no prefix and end ellipsis stay.
  EXPECT_EQ(item->m_nFormat, 0x2u | 0x8u | 0x10u | 0x800u | 0x8000u);

  manager.SetText(Marks(L"APPTDATA|0~0~-1~-1|NAME"));
  ASSERT_EQ(manager.GetCount(), 1);
  item = static_cast<CZELScheduleLayoutAppt*>(manager.GetAt(0));
  // Left, top, single line, no word break, no frame.
  EXPECT_EQ(item->m_nFormat, 0x20u | 0x800u | 0x8000u);
  EXPECT_EQ(item->m_nStyle, CZELScheduleLayout::styleNone);
}

TEST(ScheduleLayoutManager, UnknownKindsAndEmptyTextsLeaveNoItem) {
  const struct {
    const wchar_t* text;
    int count;
  } cases[] = {
      {L"", 0},
      {L"PICTURE|0~0~-1~-1|NAME^APPTDATA|0~0~-1~-1|DESC", 1},
      {L"^^APPTDATA^", 1},
      {L"|0~0~1~1|NAME", 0},
      {L"Flags|0~0~-1~-1", 1},
  };
  for (const auto& c : cases) {
    CZELScheduleLayoutManager manager;
    manager.SetText(Marks(L"APPTDATA^APPTDATA^APPTDATA"));
    manager.SetText(Marks(c.text));
    EXPECT_EQ(manager.GetCount(), c.count) << Readable(Marks(c.text)).c_str();
  }
  CZELScheduleLayoutManager manager;
  manager.SetText(L"");
  EXPECT_TRUE(manager.GetText().IsEmpty());
}

TEST(ScheduleLayoutManager, TextReadsBackToTheSameItems) {
  zel::testing::TempDir dir;
  dir.Write(L"flags.bmp", zel::testing::StripBmp(8, 8, {RGB(255, 0, 0), RGB(0, 255, 0)}));
  const std::wstring image = dir.Path() + L"\\flags.bmp";
  CZELScheduleLayoutManager manager;
  manager.SetText(
      Marks(L"APPTDATA|0~0~-1~16|START|MM/DD/YY~h:mm aa~1||Center|Center|0|Sunken|0^"
            L"APPTDATA|0~42~-1~-40|DESC|||Left|Top|1||1^"
            L"APPTDATA|2~3~4~5|SPAN|mmm~0~1||Right|Bottom|1|Raised|0^"
            L"FLAGS|0~0~-1~-1|" +
            image + L"|2~~3||Right|Top|0||0"));
  ASSERT_EQ(manager.GetCount(), 4);
  const CString first = manager.GetText();
  CZELScheduleLayoutManager again;
  again.SetText(first);
  EXPECT_EQ(Readable(again.GetText()), Readable(first));
  // The written fields of the first item, the font left aside.
  const std::wstring text = Readable(first);
  EXPECT_EQ(text.find(L"APPTDATA|0~0~-1~16|START|MM/DD/YY~h:mm aa~1|"), 0u);
  EXPECT_NE(text.find(L"|Center|Center|0|Sunken|0^"), std::wstring::npos);
  EXPECT_NE(text.find(L"|SPAN|mmm~0~1|"), std::wstring::npos);
  EXPECT_NE(text.find(L"|Right|Bottom|1|Raised|0^FLAGS|0~0~-1~-1|"), std::wstring::npos);
  EXPECT_NE(text.find(L"|2~"), std::wstring::npos);
  EXPECT_EQ(text.substr(text.size() - 15), L"|Right|Top|0||0");
}

TEST(ScheduleLayoutManager, CopyKeepsTextItemsOnly) {
  zel::testing::TempDir dir;
  dir.Write(L"flags.bmp", zel::testing::StripBmp(8, 8, {RGB(255, 0, 0)}));
  CZELScheduleLayoutManager source;
  source.SetText(Marks(L"FLAGS|0~0~-1~-1|" + dir.Path() +
                       L"\\flags.bmp^APPTDATA|1~2~3~4|START|p~q~1|~~~~~700|Center||1|Sunken|1"));
  ASSERT_EQ(source.GetCount(), 2);
  CZELScheduleLayoutManager copy;
  copy.SetText(Marks(L"APPTDATA^APPTDATA^APPTDATA"));
  copy.CopyFrom(source);
  ASSERT_EQ(copy.GetCount(), 1);
  auto* item = static_cast<CZELScheduleLayoutAppt*>(copy.GetAt(0));
  EXPECT_EQ(item->m_nItem, CZELScheduleLayoutAppt::itemStart);
  EXPECT_EQ(item->m_strPattern, L"p");
  EXPECT_EQ(item->m_strPatternSameDay, L"q");
  EXPECT_EQ(item->m_bLeadOption, 1);
  EXPECT_EQ(item->m_nStyle, CZELScheduleLayout::styleSunken);
  EXPECT_EQ(item->m_rcPos.right, 3);
  EXPECT_EQ(item->m_nFormat, source.GetAt(1)->m_nFormat);
  EXPECT_NE(item->m_font.m_hObject, source.GetAt(1)->m_font.m_hObject);
  EXPECT_TRUE(CZELFont::IsEqual(&item->m_font, &source.GetAt(1)->m_font));
}

TEST(ScheduleLayoutManager, LaterItemsPaintOverEarlierOnes) {
  CZELScheduleLayoutManager manager;
  manager.SetText(
      Marks(L"APPTDATA|0~0~-1~-1|NAME||||||Sunken^APPTDATA|0~0~10~10|NAME||||||Raised"));
  auto appt = Appt(At(9, 0), At(10, 0));
  Canvas canvas(40, 40);
  manager.Draw(&canvas.dc, RECT{0, 0, 30, 30}, appt.get(), nullptr, RGB(100, 100, 100),
               RGB(0, 0, 0));
  EXPECT_EQ(canvas.target.Pixel(5, 5), RGB(110, 110, 110));    // the raised one on top
  EXPECT_EQ(canvas.target.Pixel(20, 20), RGB(90, 90, 90));     // the sunken one below
  EXPECT_EQ(canvas.target.Pixel(35, 35), RGB(255, 255, 255));  // outside
}
