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

// A host's own layout is drawn where it says, in list order: a text after
// a framed label in the same place paints over the label, and a framed
// label after a text covers it. Setting a layout ends the placement of the
// default items.
TEST(ScheduleLayoutManager, AHostLayoutIsDrawnWhereItSays) {
  auto appt = Appt(At(9, 0), At(10, 0));
  appt->m_strText = L"WWWWWWWW";
  const COLORREF labelFill = RGB(90, 90, 90);
  const RECT rc = {0, 0, 100, 40};
  const RECT label = {0, 0, 100, 16};
  const struct {
    const wchar_t* text;
    bool nameOverLabel;
  } cases[] = {
      // The label shows the empty description: no ink of its own.
      {L"APPTDATA|0~0~-1~16|DESC||||||Sunken^APPTDATA|0~0~-1~16|NAME", true},
      {L"APPTDATA|0~0~-1~16|NAME^APPTDATA|0~0~-1~16|DESC||||||Sunken", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Readable(Marks(c.text)).c_str());
    CZELScheduleLayoutManager manager;
    manager.SetPlaceTexts(true);
    manager.SetText(Marks(c.text));
    EXPECT_FALSE(manager.GetPlaceTexts());
    Canvas canvas(120, 60);
    manager.Draw(&canvas.dc, rc, appt.get(), nullptr, RGB(100, 100, 100), RGB(0, 0, 0));
    // The label is drawn in both orders; the name only when it comes last.
    EXPECT_GT(canvas.target.CountColor(label, labelFill), 100);
    const int inked = canvas.target.CountColor(label, RGB(0, 0, 0), 60);
    if (c.nameOverLabel)
      EXPECT_GT(inked, 10);
    else
      EXPECT_EQ(inked, 0);
  }
}

namespace {

// The body layout a new view gets: two framed time labels at the top and
// the bottom, the bold name below the first, the description under it.
void AddDefaultBody(CZELScheduleLayoutManager& manager) {
  auto add = [&](int nItem, RECT pos, int nStyle) {
    auto* pItem = new CZELScheduleLayoutAppt;
    pItem->m_nItem = nItem;
    pItem->m_rcPos = pos;
    pItem->m_nStyle = nStyle;
    manager.Add(pItem);
  };
  add(CZELScheduleLayoutAppt::itemStart, RECT{0, 0, -1, 16}, CZELScheduleLayout::styleSunken);
  add(CZELScheduleLayoutAppt::itemName, RECT{0, 21, -1, 39}, CZELScheduleLayout::styleNone);
  add(CZELScheduleLayoutAppt::itemDesc, RECT{0, 42, -1, -40}, CZELScheduleLayout::styleNone);
  add(CZELScheduleLayoutAppt::itemEnd, RECT{0, -17, -1, -1}, CZELScheduleLayout::styleSunken);
  manager.SetPlaceTexts(true);
}

int LineOf(CDC* pDC, CZELScheduleLayout* pItem) {
  CFont* pOld = pDC->SelectObject(&pItem->m_font);
  TEXTMETRIC tm = {};
  pDC->GetTextMetrics(&tm);
  pDC->SelectObject(pOld);
  return tm.tmHeight;
}

}  // namespace

// The text rectangle of appointments of one, one and a half, two and five
// hours at 16 pixels a half hour, less the margins: the name shows in each,
// never through a time label, and the labels give way only where no line
// of the name fits beside them.
TEST(ScheduleLayoutManager, TheNameIsNeverDrawnThroughATimeLabel) {
  struct Case {
    int height;
    bool startShown;
    bool endShown;
  };
  const Case cases[] = {{16, false, false}, {32, true, false}, {48, true, true}, {144, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    CZELScheduleLayoutManager manager;
    AddDefaultBody(manager);
    Canvas canvas(120, 160);
    const RECT rc = {4, 4, 104, 4 + c.height};
    const std::vector<RECT> places = manager.PlaceTexts(&canvas.dc, rc);
    ASSERT_EQ(places.size(), 4u);
    const RECT& start = places[0];
    const RECT& name = places[1];
    const RECT& end = places[3];
    EXPECT_EQ(!IsRectEmpty(&start), c.startShown);
    EXPECT_EQ(!IsRectEmpty(&end), c.endShown);
    ASSERT_FALSE(IsRectEmpty(&name));
    EXPECT_GE(name.bottom - name.top, LineOf(&canvas.dc, manager.GetAt(1)));
    RECT inside;
    EXPECT_TRUE(IntersectRect(&inside, &name, &rc) && EqualRect(&inside, &name));
    for (const RECT* label : {&start, &end}) EXPECT_FALSE(IntersectRect(&inside, &name, label));
    // With room for all, every item keeps its own rectangle.
    if (c.height >= 100)
      for (int i = 0; i < 4; ++i) {
        const RECT own = manager.GetAt(i)->GetItemRect(rc);
        EXPECT_TRUE(EqualRect(&places[static_cast<size_t>(i)], &own)) << i;
      }
  }
}

// Drawn: a one-hour appointment shows its name and no label; a two-hour
// one its name between the two labels, whose frames keep their colour.
TEST(ScheduleLayoutManager, AShortAppointmentShowsItsNameInsteadOfItsLabels) {
  auto appt = Appt(At(13, 0), At(14, 0));
  appt->m_strText = L"Visit";
  const COLORREF frame = RGB(100, 100, 100);
  const COLORREF labelFill = RGB(90, 90, 90);
  for (int height : {16, 48}) {
    SCOPED_TRACE(height);
    CZELScheduleLayoutManager manager;
    AddDefaultBody(manager);
    Canvas canvas(120, 60);
    const RECT rc = {0, 0, 100, height};
    manager.Draw(&canvas.dc, rc, appt.get(), nullptr, frame, RGB(0, 0, 0));
    const std::vector<RECT> places = manager.PlaceTexts(&canvas.dc, rc);
    const RECT& name = places[1];
    EXPECT_GT(canvas.target.CountColor(name, RGB(0, 0, 0), 60), 10) << "no name drawn";
    EXPECT_EQ(canvas.target.CountColor(name, labelFill), 0) << "a label over the name";
    const int fills = canvas.target.CountColor(rc, labelFill);
    if (height == 16)
      EXPECT_EQ(fills, 0);
    else
      EXPECT_GT(fills, 100);
  }
}
