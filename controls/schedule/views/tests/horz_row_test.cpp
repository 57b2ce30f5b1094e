// The horizontal views' rows in a DIB: the interval grid, where an
// appointment and a time block of the same times end, the lanes, the
// multi-day rule for short appointments, time blocks by date, the header
// texts and highlight, the conflict marks of a row, the dropped
// appointment and an unassigned row's chain.
#include <gtest/gtest.h>

#include <optional>

#include "DayTesting.h"
#include "HorzTesting.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"

using namespace zel::horz_testing;
using zel::day_testing::Blend;
using zel::day_testing::Near;
using zel::testing::DibTarget;
using H = CZELScheduleHorz;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBody = RGB(40, 120, 200);
const COLORREF kBlock = RGB(200, 200, 255);
const COLORREF kRed = RGB(255, 0, 0);

// Rows of their own size below the top bar; appointments without texts in
// one plain colour.
template <typename View>
struct Rows : Hosted<View> {
  explicit Rows(int width = 900, int height = 400) : Hosted<View>(width, height) {
    this->view.m_nAutosize = 0;
    this->view.m_layout.RemoveAll();
    this->view.m_leadLayout.RemoveAll();
    this->view.m_trailLayout.RemoveAll();
  }
  CZELScheduleAppt* Add(CZELScheduleEntity* e, const CZELDataDateTime& s,
                        const CZELDataDateTime& t) {
    CZELScheduleAppt* a = this->AddAppt(e, s, t);
    a->m_clrBack.Parse(L"RGB{40, 120, 200}");
    return a;
  }
  CZELScheduleTimeBlock* Block(CZELScheduleEntity* e, std::optional<int> day, int h0, int m0,
                               int h1, int m1) {
    blocks.push_back(std::make_unique<CZELScheduleTimeBlock>());
    CZELScheduleTimeBlock* b = blocks.back().get();
    if (day) b->m_date = At(0, 0, *day).GetDate();
    b->m_tmStart = CZELDataTime(h0, m0);
    b->m_tmEnd = CZELDataTime(h1, m1);
    b->m_fillBack.ParseText(L"RGB{200, 200, 255}");
    e->m_arrTimeBlocks.Add(b);
    return b;
  }
  ~Rows() {
    for (auto& e : this->entities) e->m_arrTimeBlocks.RemoveAll();
  }
  std::vector<std::unique_ptr<CZELScheduleTimeBlock>> blocks;
};

// The first and last x of the colour on a pixel row, -1 when absent.
std::pair<int, int> Extent(const DibTarget& t, int y, COLORREF clr, int x0 = 0, int x1 = -1) {
  if (x1 < 0) x1 = t.width();
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x)
    if (t.Pixel(x, y) == clr) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

}  // namespace

TEST(ScheduleHorzRow, TheIntervalGrid) {
  Rows<CZELScheduleDayHorz> day;
  day.AddEntity(L"A");  // 50 .. 150, its work space from 51
  auto t = day.Paint();
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // 00:30 dotted at 115, 01:00 solid at 131, 3 pixels in from the edges.
  EXPECT_TRUE(t->IsUniform(CRect(131, 54, 132, 147), face));
  const int dots = t->CountColor(CRect(115, 54, 116, 147), face);
  EXPECT_GT(dots, 93 / 3);
  EXPECT_LT(dots, 93 * 2 / 3);
  for (int y : {51, 52, 53, 147, 148, 149}) {
    EXPECT_EQ(t->Pixel(131, y), kWhite) << y;
    EXPECT_EQ(t->Pixel(115, y), kWhite) << y;
  }
  EXPECT_TRUE(t->IsUniform(CRect(116, 51, 131, 150), kWhite));
}

TEST(ScheduleHorzRow, AnAppointmentAndABlockOfTheSameTimes) {
  Rows<CZELScheduleDayHorz> day;
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleEntity* b = day.AddEntity(L"B");
  day.Add(a, At(9, 0), At(10, 30));
  day.Block(b, 0, 9, 0, 10, 30);
  auto t = day.Paint();
  // The body's middle (no bands) and the block's top (above the grid);
  // the rounded outline may leave out the rectangle's last pixel column.
  const auto body = Extent(*t, 100, kBody);
  EXPECT_EQ(body.first, 387);
  EXPECT_GE(body.second, 433);
  EXPECT_LE(body.second, 434);
  EXPECT_EQ(Extent(*t, 152, kBlock), std::make_pair(387, 435));
  // Inside the block the grid is redrawn 8 darker: 09:00 solid at 387.
  EXPECT_TRUE(t->IsUniform(CRect(387, 154, 388, 247), RGB(192, 192, 247)));
  EXPECT_GT(t->CountColor(CRect(403, 154, 404, 247), RGB(192, 192, 247)), 20);
}

TEST(ScheduleHorzRow, LanesAreStripsFromTheTop) {
  Rows<CZELScheduleDayHorz> day;
  CZELScheduleEntity* e = day.AddEntity(L"A", 51);  // 50 pixels below its line
  CZELScheduleAppt* a = day.Add(e, At(9, 0), At(10, 30));
  day.view.Refresh();
  struct Case {
    int lane, count, span, top, bottom;  // from the work space's top (51)
  } cases[] = {{2, 3, 1, 34, 46}, {0, 3, 1, 2, 14}, {0, 2, 2, 2, 48}, {0, 1, 1, 2, 48}};
  for (const Case& c : cases) {
    a->m_nLane = c.lane;
    a->m_nLaneCount = c.count;
    a->m_nLaneSpan = c.span;
    auto t = day.Render();
    int first = -1, last = -1;
    for (int y = 51; y < 101; ++y)
      if (t->Pixel(410, y) != kWhite) {
        if (first < 0) first = y;
        last = y;
      }
    EXPECT_EQ(first, 51 + c.top) << c.lane << "/" << c.count;
    // The rounded outline may leave out the rectangle's last pixel row.
    EXPECT_GE(last + 2, 51 + c.bottom) << c.lane << "/" << c.count;
    EXPECT_LE(last + 1, 51 + c.bottom) << c.lane << "/" << c.count;
  }
}

TEST(ScheduleHorzRow, MultiDayAppointmentsShorterThanASlotAreLeftOut) {
  struct Case {
    int minutes;
    bool drawn;
  } cases[] = {{20, false}, {29, false}, {30, true}, {90, true}};
  for (const Case& c : cases) {
    Rows<CZELScheduleMultiHorz> multi;
    CZELScheduleEntity* e = multi.AddEntity(L"A");
    multi.Add(e, At(9, 0), At(9, c.minutes));
    auto t = multi.Paint();
    EXPECT_EQ(t->CountColor(CRect(100, 51, 900, 150), kBody) > 0, c.drawn) << c.minutes;
  }
}

TEST(ScheduleHorzRow, TimeBlocksOnTheirOwnDate) {
  struct Case {
    const char* name;
    bool multi;
    std::optional<int> day;
    int left, right;  // -1: not drawn
  } cases[] = {
      {"single day, the view date", false, 0, 99 + 18 * 4, 99 + 21 * 4},
      {"single day, the next day", false, 1, -1, -1},
      {"single day, no date", false, std::nullopt, -1, -1},
      {"multi-day, the next day", true, 1, 100 + 192 + 18 * 4, 100 + 192 + 21 * 4 - 1},
      {"multi-day, the view date", true, 0, 100 + 18 * 4, 100 + 21 * 4 - 1},
      {"multi-day, beyond the range", true, 6, -1, -1},
      {"multi-day, no date", true, std::nullopt, -1, -1},
  };
  for (const Case& c : cases) {
    auto probe = [&](auto& rows) {
      rows.view.m_nIntervalSize = 4;  // a day of 192 pixels
      CZELScheduleEntity* e = rows.AddEntity(L"A");
      rows.Block(e, c.day, 9, 0, 10, 30);
      auto t = rows.Paint();
      EXPECT_EQ(Extent(*t, 52, kBlock), std::make_pair(c.left, c.right)) << c.name;
    };
    if (c.multi) {
      Rows<CZELScheduleMultiHorz> rows(1200, 300);
      probe(rows);
    } else {
      Rows<CZELScheduleDayHorz> rows(1200, 300);
      probe(rows);
    }
  }
}

TEST(ScheduleHorzRow, HeaderTexts) {
  const COLORREF ink = RGB(200, 0, 0);
  struct Case {
    const wchar_t *text, *second;
    int runs;  // separate bands of inked pixel rows
  } cases[] = {
      {L"Anna", L"", 1},
      {L"Anna", L"Desk", 2},
      {L"", L"Desk", 1},
      {L"Anna", L"A second text long enough to wrap", 2},
  };
  std::vector<int> heights;
  for (const Case& c : cases) {
    Rows<CZELScheduleDayHorz> day;
    day.AddEntity(L"X");  // 50 .. 150
    CZELScheduleEntity* e = day.AddEntity(L"A", 121);
    e->m_strText = c.text;
    e->m_strText2 = c.second;
    e->m_clrText.Parse(L"RGB{200, 0, 0}");
    auto t = day.Paint();
    const int top = 151, bottom = 271;
    int runs = 0, first = -1, last = -1;
    bool inRun = false;
    for (int y = top; y < bottom; ++y) {
      const bool inked = t->CountColor(CRect(0, y, 99, y + 1), ink, 60) > 0;
      if (inked && !inRun) ++runs;
      if (inked) {
        if (first < 0) first = y;
        last = y;
      }
      inRun = inked;
    }
    heights.push_back(last - first);
    EXPECT_GE(runs, c.runs) << c.text << "|" << c.second;
    // Centred as a block in the cell.
    EXPECT_LE(std::abs((first + last) / 2 - (top + bottom) / 2), 6) << c.text << "|" << c.second;
  }
  EXPECT_EQ(heights[0] < heights[1], true);
  // The wrapped second text takes more lines.
  EXPECT_GT(heights[3], heights[1] + 5);

  // A cell too low for both texts: they move up, past the row's top.
  Rows<CZELScheduleDayHorz> day;
  day.AddEntity(L"X");
  CZELScheduleEntity* e = day.AddEntity(L"A", 21);
  e->m_strText = L"Anna";
  e->m_strText2 = L"Desk";
  e->m_clrText.Parse(L"RGB{200, 0, 0}");
  auto t = day.Paint();
  EXPECT_GT(t->CountColor(CRect(0, 120, 99, 151), ink, 60), 0);
}

TEST(ScheduleHorzRow, TheHeaderOfTheSelectedAppointmentsRow) {
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT),
                 highlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT),
                 face = ::GetSysColor(COLOR_BTNFACE), ink = RGB(200, 0, 0),
                 fill = RGB(255, 240, 200);
  struct Case {
    const char* name;
    bool fill, selected, moving;
    int litRow;  // -1: none
  } cases[] = {
      {"not selected", false, false, false, -1},
      {"selected", false, true, false, 0},
      {"selected, with a fill", true, true, false, 0},
      {"moved over the other row", false, true, true, 1},
  };
  for (const Case& c : cases) {
    Rows<CZELScheduleDayHorz> day;
    CZELScheduleEntity* rows[2] = {day.AddEntity(L"A"), day.AddEntity(L"B")};
    for (CZELScheduleEntity* e : rows) {
      e->m_strText = L"Anna";
      e->m_clrText.Parse(L"RGB{200, 0, 0}");
      if (c.fill) e->m_fillBack.ParseText(L"RGB{255, 240, 200}");
    }
    CZELScheduleAppt* a = day.Add(rows[0], At(9, 0), At(10, 0));
    day.view.Refresh();
    if (c.selected) day.view.m_pSelAppt = a;
    if (c.moving) {
      day.view.m_nDragState = H::DragApptMove;
      day.view.m_pHitEntity = rows[1];
    }
    auto t = day.Render();
    for (int r = 0; r < 2; ++r) {
      const CRect cell(0, 51 + 100 * r, 99, 150 + 100 * r);
      const bool lit = r == c.litRow;
      const COLORREF back = c.fill ? fill : lit ? highlight : face;
      EXPECT_EQ(t->Pixel(3, cell.top + 3), back) << c.name << " row " << r;
      const COLORREF text = lit && !c.fill ? highlightText : ink;
      EXPECT_GT(t->CountColor(cell, text, 40), 0) << c.name << " row " << r;
    }
    day.view.m_nDragState = H::DragIdle;
  }
}

TEST(ScheduleHorzRow, ConflictMarksOfARow) {
  const COLORREF band = Blend(kRed, kWhite, 96);
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> appts;  // minutes of the day
    const wchar_t* colour;
    std::vector<std::pair<int, bool>> probes;  // x, banded
  } cases[] = {
      // The hull of A's overlaps, 09:30 .. 11:00 (C's end lowered to A's),
      // also over 10:00 .. 10:30 where A is alone.
      {"three",
       {{540, 660}, {570, 600}, {630, 720}},
       L"RGB{255, 0, 0}",
       {{395, false}, {410, true}, {427, true}, {445, true}, {455, false}, {470, false}}},
      {"touching", {{540, 600}, {600, 660}}, L"RGB{255, 0, 0}", {{395, false}, {427, false}}},
      {"no colour", {{540, 660}, {570, 600}}, L"None", {{410, false}}},
  };
  for (const Case& c : cases) {
    Rows<CZELScheduleDayHorz> day;
    CZELScheduleEntity* e = day.AddEntity(L"A");
    day.view.m_clrConflict.Parse(c.colour);
    for (auto [s, t] : c.appts) day.Add(e, At(s / 60, s % 60), At(t / 60, t % 60));
    auto t = day.Paint();
    // y 51: above every lane's inset, the full row height is marked.
    for (auto [x, banded] : c.probes)
      EXPECT_TRUE(Near(t->Pixel(x, 51), banded ? band : kWhite)) << c.name << " " << x;
  }
}

TEST(ScheduleHorzRow, TheDroppedAppointmentIsNotPainted) {
  for (bool multi : {false, true}) {
    auto probe = [&](auto& rows) {
      CZELScheduleEntity* e = rows.AddEntity(L"A");
      CZELScheduleAppt* a = rows.Add(e, At(9, 0), At(10, 0));
      auto t = rows.Paint();
      EXPECT_GT(t->CountColor(CRect(100, 51, 900, 150), kBody), 0) << multi;
      rows.view.m_pDroppedAppt = a;
      t = rows.Render();
      EXPECT_EQ(t->CountColor(CRect(100, 51, 900, 150), kBody), 0) << multi;
      rows.view.m_pDroppedAppt = nullptr;
    };
    if (multi) {
      Rows<CZELScheduleMultiHorz> rows;
      probe(rows);
    } else {
      Rows<CZELScheduleDayHorz> rows;
      probe(rows);
    }
  }
}

TEST(ScheduleHorzRow, AnUnassignedChainStartsAtTheAxis) {
  Rows<CZELScheduleMultiHorz> multi;
  CZELScheduleMultiHorz& v = multi.view;
  CZELScheduleEntity* e = multi.AddEntity(L"A");
  e->m_bUnassigned = true;
  CZELScheduleAppt* a = multi.Add(e, At(9, 0), At(10, 0));
  CZELScheduleAppt* b = multi.Add(e, At(10, 0), At(11, 30));
  multi.Paint();
  ASSERT_EQ(e->m_arrVisibleAppts.GetSize(), 2);
  const CZELScheduleAppt* first = e->m_arrVisibleAppts[0];
  const CZELDataDateTimeSpan gap = b->m_dtStart - a->m_dtStart;
  EXPECT_EQ(Label(first->m_dtStart), Label(v.XToDateTime(v.m_nEntityColumnWidth)));
  for (int slots : {7, -30, 100}) {
    v.SetScrollPos(SB_HORZ, v.GetScrollPos(SB_HORZ) + slots, TRUE);
    auto t = multi.Render();
    EXPECT_EQ(Label(first->m_dtStart), Label(v.XToDateTime(v.m_nEntityColumnWidth))) << slots;
    EXPECT_EQ(Label(b->m_dtStart - gap), Label(a->m_dtStart)) << slots;
    // Painted from the axis' left edge on.
    EXPECT_EQ(t->Pixel(110, 100), kBody) << slots;
  }
}

TEST(ScheduleHorzRow, AGhostWhereTheMovedAppointmentCameFrom) {
  // Locked, selected and hot: the body 25 lighter, laid over white at 64.
  const COLORREF ghost = Blend(RGB(65, 145, 225), kWhite, 64);
  struct Case {
    const char* name;
    bool multi;
    int savedDay;
    bool shown;
  } cases[] = {
      {"single day", false, 0, true},
      {"single day, saved on another day", false, 1, false},
      {"multi-day", true, 0, true},
      {"multi-day, saved on another shown day", true, 1, false},
  };
  for (const Case& c : cases) {
    auto probe = [&](auto& rows) {
      auto& v = rows.view;
      CZELScheduleEntity* e = rows.AddEntity(L"A");
      CZELScheduleAppt* a = rows.Add(e, At(13, 0), At(14, 0));
      v.Refresh();
      v.m_pDragAppt = a;
      v.m_nDragState = H::DragApptMove;
      v.m_dtSavedStart = At(9, 0, c.savedDay);
      v.m_dtSavedEnd = At(10, 0, c.savedDay);
      CRgn rgn;
      rgn.CreateRectRgn(0, 0, 60, 30);
      v.m_pApptWnd = new CZELScheduleApptWnd(&rgn, nullptr, &v);
      auto t = rows.Render();
      // 09:00 .. 10:00 is x 387 (388) .. 419 (420).
      EXPECT_EQ(Near(t->Pixel(400, 100), ghost, 3), c.shown) << c.name;
      if (!c.shown) {
        EXPECT_EQ(t->Pixel(400, 100), kWhite) << c.name;
      }
      // The drag window shows the appointment: its row does not.
      EXPECT_EQ(t->CountColor(CRect(100, 51, 900, 150), RGB(65, 145, 225)), 0) << c.name;
      delete v.m_pApptWnd;
      v.m_pApptWnd = nullptr;
      v.m_pDragAppt = nullptr;
      v.m_nDragState = H::DragIdle;
    };
    if (c.multi) {
      Rows<CZELScheduleMultiHorz> rows;
      probe(rows);
    } else {
      Rows<CZELScheduleDayHorz> rows;
      probe(rows);
    }
  }
}

TEST(ScheduleHorzRow, NewTimeBlocks) {
  struct Case {
    const char* name;
    bool multi;
    CZELDataDateTime start, end;
    int left, right;  // first and last pixel, -1: not drawn
  } cases[] = {
      {"single day", false, At(9, 0), At(10, 30), 387, 435},
      // From the range's start, at the axis (searched from x 100).
      {"single day, from the day before", false, At(22, 0, -1), At(1, 0), 100, 99 + 32},
      {"single day, reversed", false, At(10, 30), At(9, 0), -1, -1},
      {"multi-day", true, At(9, 0), At(10, 30), 388, 435},
      {"multi-day, the next day", true, At(9, 0, 1), At(10, 30, 1), 388 + 768, 435 + 768},
  };
  for (const Case& c : cases) {
    auto probe = [&](auto& rows) {
      CZELScheduleEntity* e = rows.AddEntity(L"A");
      CZELScheduleNewTimeBlock block;
      block.m_dtStart = c.start;
      block.m_dtEnd = c.end;
      block.m_fillBack.ParseText(L"RGB{200, 200, 255}");
      e->AddNewTimeBlock(&block);
      auto t = rows.Paint();
      EXPECT_EQ(Extent(*t, 52, kBlock, 100), std::make_pair(c.left, c.right)) << c.name;
      e->RemoveNewTimeBlock(&block);
    };
    if (c.multi) {
      Rows<CZELScheduleMultiHorz> rows(2000, 300);
      probe(rows);
    } else {
      Rows<CZELScheduleDayHorz> rows;
      probe(rows);
    }
  }
}
