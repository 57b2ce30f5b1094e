// The Office 2007 day view's boxes of timed events, drawn by the calendar
// window's own day view: the strip of a short event's real duration with
// the tentative hatch or the event's gradient, where the texts start
// beside the busy bar, the grippers and double border of a selected box
// and where its hit zones lie, the shadow that printing and the flat
// style leave out, rich-text bodies, markup subjects, and the icons and
// editor rectangle of a box lower than a row.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/tests/DrawnEventsLog.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using BoxPart = CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay;
enum { kFree = 0, kTentative = 1, kBusy = 2 };

class Boxes : public Office2007DayViewWindow {
 protected:
  Boxes() : Office2007DayViewWindow(1, CSize(400, 500)) {}
  BoxPart* Part() { return GroupPart()->GetSingleDayEventPartX(); }
  CXTPCalendarDayViewEvent* Store(LPCWSTR pcszSubject, COleDateTime dtStart, COleDateTime dtEnd,
                                  int nBusy, LPCWSTR pcszBody = L"", BOOL bPrivate = FALSE) {
    CXTPCalendarEventPtr ptrEvent = StoreEvent(data(), dtStart, dtEnd, pcszSubject);
    ptrEvent->SetBusyStatus(nBusy);
    ptrEvent->SetBody(pcszBody);
    ptrEvent->SetPrivate(bPrivate);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    Refresh();
    return Box(pcszSubject);
  }
  void Draw(BOOL bPrinting = FALSE) {
    pic.Fill(0xFFFFFFFF);
    zel::testing::DibDC dc(pic);
    dc.m_bPrinting = bPrinting;
    view()->OnDraw(&dc);
  }
  int RowHeight() { return Group()->GetCellRect(Group()->GetTopRow()).Height(); }
  COLORREF NotSelectedBorder() { return Part()->m_fcsetNormal.clrBorder.GetColor(); }

  zel::testing::DibTarget pic{400, 500};
};

bool Near(COLORREF a, COLORREF b, int nTolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

bool Darker(COLORREF a, COLORREF b) {
  return GetRValue(a) + GetGValue(a) + GetBValue(a) < GetRValue(b) + GetGValue(b) + GetBValue(b);
}

// Ten minutes on the half-hour scale: the box starts 5 pixels right of
// its event rectangle, and the strip left of it runs down to the end of
// the real duration only.
TEST_F(Boxes, AShortEventsStripShowsItsRealDuration) {
  ASSERT_EQ(view()->GetScaleInterval().GetTotalMinutes(), 30);
  struct Case {
    const char* what;
    int nBusy;
    bool bHatch;
  } cases[] = {{"tentative: the hatch", kTentative, true}, {"busy: the gradient", kBusy, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    data()->RemoveAllEvents();
    CXTPCalendarDayViewEvent* pBox = Store(L"", March(16, 9), March(16, 9, 10), k.nBusy);
    ASSERT_TRUE(BoxPart::IsShortEvent(pBox));
    Draw();
    const CRect E = pBox->GetEventRect(), B = pBox->GetTimeBarRect();
    const int xBox = E.left + BoxPart::kShortEventIndent;
    ASSERT_LT(B.bottom, E.bottom - 4);
    const COLORREF clrNotSel = NotSelectedBorder();
    const CRect rcStrip(E.left + 1, E.top + 2, xBox - 1, B.bottom - 1);
    const CRect rcBelow(E.left + 1, B.bottom + 1, xBox - 1, E.bottom - 1);
    if (k.bHatch) {
      EXPECT_GT(pic.CountColor(rcStrip, clrNotSel), 0) << "the hatch's ink";
      EXPECT_GT(pic.CountColor(rcStrip, RGB(255, 255, 255)), 0) << "the hatch's ground";
      EXPECT_EQ(pic.Pixel(xBox, E.top + 3), clrNotSel) << "the line between strip and box";
    } else {
      EXPECT_EQ(pic.CountColor(rcStrip, clrNotSel), 0) << "no hatch";
      const COLORREF clrStrip = pic.Pixel(E.left + 3, E.top + 3);
      EXPECT_TRUE(Near(clrStrip, pic.Pixel(xBox + 20, E.top + 3), 16))
          << "the box's gradient in the strip";
      EXPECT_NE(pic.Pixel(E.left + 1, E.top + 3), clrStrip) << "the light left edge";
    }
    EXPECT_EQ(pic.CountColor(rcBelow, clrNotSel), 0) << "nothing below the real end";
    EXPECT_FALSE(Near(pic.Pixel(E.left + 3, B.bottom + 2), pic.Pixel(E.left + 3, E.top + 3), 2))
        << "the strip ends with the duration";
    EXPECT_EQ(pic.Pixel(E.left + 2, B.bottom - 1), Part()->m_fcsetNormal.clrBorder.GetColor())
        << "its bottom edge";
    EXPECT_TRUE(
        Darker(pic.Pixel(E.right + 1, E.CenterPoint().y), pic.Pixel(E.right + 1, E.top - 3)))
        << "the shadow at the box's right";
  }
}

// A box of a row or more: the text starts 3 pixels right of the busy bar
// or 5 pixels inside the box without one; the editor takes that place.
// A day crowded with boxes above the rows in sight: the boxes drawn are
// the timed ones the boxes themselves call visible, each once, in order,
// the selected one last.
TEST_F(Boxes, TheDrawnBoxesAreTheVisibleTimedOnesSelectedLast) {
  using GroupPartT = CXTPCalendarThemeOffice2007::CTODayViewDayGroup;
  for (int i = 0; i < 30; ++i) StoreEvent(data(), March(16, 1), March(16, 2), L"early");
  for (int i = 0; i < 6; ++i) StoreEvent(data(), March(16, 9 + i), March(16, 9 + i, 30), L"shown");
  StoreEvent(data(), March(16), March(17), L"bar", TRUE);
  CXTPCalendarDayViewEvent* pChosen = Store(L"chosen", March(16, 10), March(16, 11), kBusy);
  view()->SelectViewEvent(pChosen);
  m_pTheme->SetBeforeDrawFlags(GroupPartT::kDrawSingleDayEvent);
  DrawnEventsLog log(c().GetConnection(), GroupPartT::kDrawSingleDayEvent);
  Draw();
  std::vector<CXTPCalendarViewEvent*> expected;
  for (BOOL bSelected : {FALSE, TRUE})
    for (int i = 0; i < Group()->GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* p = Group()->GetViewEvent(i);
      if (p->IsVisible() && !p->IsMultiDayEvent() && !p->IsSelected() == !bSelected)
        expected.push_back(p);
    }
  EXPECT_EQ(log.m_drawn, expected);
  ASSERT_EQ(log.m_drawn.size(), 7u) << "the six shown and the chosen one";
  EXPECT_EQ(log.m_drawn.back(), pChosen);
}

// The theme's layout notes what a paint may draw, so that the boxes far
// above the cells are not looked at again; a new event waits for the
// next layout.
TEST_F(Boxes, TheLayoutNotesTheBoxesWithinReachAndTheBars) {
  for (int i = 0; i < 30; ++i) StoreEvent(data(), March(16, 1), March(16, 2), L"early");
  for (int i = 0; i < 3; ++i) StoreEvent(data(), March(16, 9 + i), March(16, 9 + i, 30), L"shown");
  StoreEvent(data(), March(16), March(17), L"bar", TRUE);
  StoreEvent(data(), March(15, 12), March(17, 12), L"long");
  Refresh();
  ASSERT_GT(Group()->GetTimedEventsRect().top, Box(L"early")->GetEventRect().bottom + 8)
      << "the early boxes are scrolled out of reach";
  auto subjects = [](const std::vector<CXTPCalendarDayViewEvent*>& list) {
    std::vector<CString> names;
    for (CXTPCalendarDayViewEvent* p : list) names.push_back(p->GetEvent()->GetSubject());
    std::sort(names.begin(), names.end());
    return names;
  };
  using Names = std::vector<CString>;
  EXPECT_EQ(subjects(Group()->GetDrawableBoxes()), (Names{L"shown", L"shown", L"shown"}));
  EXPECT_EQ(subjects(Group()->GetBars()), (Names{L"bar", L"long"}));
  EXPECT_EQ(Group()->GetAllDayEventsCount(), 2);

  Group()->AddViewEvent(StoreEvent(data(), March(16, 3), March(16, 4), L"new").GetInterfacePtr());
  EXPECT_EQ(Group()->GetDrawableBoxes().size(), 34u) << "every box until the next layout";
  EXPECT_EQ(subjects(Group()->GetBars()), (Names{L"bar", L"long"}));
}

TEST_F(Boxes, TheTextStartsBesideTheBusyBar) {
  struct Case {
    const char* what;
    int nBusy;
    int nLeft;
  } cases[] = {{"a free event's bar", kFree, 6 + 3}, {"busy: no bar", kBusy, 2 + 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    data()->RemoveAllEvents();
    CXTPCalendarDayViewEvent* pBox = Store(L"Plan", March(16, 9), March(16, 10), k.nBusy);
    ASSERT_FALSE(BoxPart::IsShortEvent(pBox));
    Draw();
    const CRect E = pBox->GetEventRect();
    EXPECT_EQ(pBox->GetSubjectEditorRect().left, E.left + k.nLeft);
    EXPECT_EQ(pBox->GetSubjectEditorRect().right, E.right - 3) << "no icons: not narrowed";
  }
}

// A selected box: two grippers a pixel outside its top and bottom edge,
// a double border, and hit zones that cover the grippers.
TEST_F(Boxes, ASelectedBoxHasGrippersADoubleBorderAndItsHitZones) {
  CXTPCalendarDayViewEvent* pBox = Store(L"Plan", March(16, 9), March(16, 10), kBusy);
  Draw();
  CRect E = pBox->GetEventRect();
  const int y = E.CenterPoint().y;
  const COLORREF clrInner = pic.Pixel(E.right - 2, y);
  view()->SelectEvent(pBox->GetEvent());
  c().AdjustLayout();
  pBox = Box(L"Plan");
  ASSERT_TRUE(pBox->IsSelected());
  Draw();
  E = pBox->GetEventRect();
  const COLORREF clrSel = Part()->m_fcsetSelected.clrBorder.GetColor();
  EXPECT_EQ(pic.Pixel(E.right - 1, y), clrSel);
  EXPECT_EQ(pic.Pixel(E.right - 2, y), clrSel) << "the second border";
  EXPECT_NE(clrInner, clrSel) << "one border when not selected";

  const int x = E.left + E.Width() / 2 - 2;
  const COLORREF clrGripper = Part()->m_clrGripperBorder.GetColor();
  const COLORREF clrGripperBack = Part()->m_clrGripperBackground.GetColor();
  EXPECT_EQ(pic.Pixel(x, E.top - 1), clrGripper) << "the top gripper, a pixel outside";
  EXPECT_EQ(pic.Pixel(x + 2, E.top + 1), clrGripperBack);
  EXPECT_EQ(pic.Pixel(x + 4, E.top + 3), clrGripper);
  EXPECT_EQ(pic.Pixel(x, E.bottom), clrGripper) << "the bottom gripper, a pixel outside";
  EXPECT_EQ(pic.Pixel(x + 2, E.bottom - 2), clrGripperBack);
  EXPECT_NE(pic.Pixel(x - 1, E.top - 1), clrGripper) << "5 pixels wide";

  struct Hit {
    const char* what;
    CPoint pt;
    BOOL bHit;
    UINT uCode;
  } hits[] = {
      {"the top gripper", CPoint(x + 2, E.top - 1), TRUE, 0x500},
      {"the bottom gripper", CPoint(x + 2, E.bottom), TRUE, 0x900},
      {"the busy strip", CPoint(E.left + 2, y), TRUE, 0x10},
      {"the body", CPoint(x, y), TRUE, 0x20},
      {"above the grippers", CPoint(x + 2, E.top - 6), FALSE, 0},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(h.what);
    XTP_CALENDAR_HITTESTINFO info;
    EXPECT_EQ(pBox->HitTestEx(h.pt, &info), h.bHit);
    if (h.bHit) {
      EXPECT_EQ(info.uHitCode, h.uCode);
    }
  }
}

// The shadow darkens what lies right of and below a box on screen only,
// and not in the flat style.
TEST_F(Boxes, NoShadowWhenPrintingOrFlat) {
  CXTPCalendarDayViewEvent* pBox = Store(L"Plan", March(16, 9), March(16, 10), kBusy);
  const CRect E = pBox->GetEventRect();
  const CPoint ptRight(E.right + 2, E.CenterPoint().y), ptBelow(E.CenterPoint().x, E.bottom + 2);
  Draw(TRUE);
  const COLORREF clrRight = pic.Pixel(ptRight.x, ptRight.y);
  const COLORREF clrBelow = pic.Pixel(ptBelow.x, ptBelow.y);
  Draw();
  EXPECT_TRUE(Darker(pic.Pixel(ptRight.x, ptRight.y), clrRight)) << "on screen";
  EXPECT_TRUE(Darker(pic.Pixel(ptBelow.x, ptBelow.y), clrBelow));
  SetFlatStyle(TRUE);
  Draw();
  EXPECT_EQ(pic.Pixel(ptRight.x, ptRight.y), clrRight) << "flat";
  EXPECT_EQ(pic.Pixel(ptBelow.x, ptBelow.y), clrBelow);
  SetFlatStyle(FALSE);
}

// A rich-text body is not drawn; a plain one is.
TEST_F(Boxes, RichTextBodiesAreNotDrawn) {
  auto bodyPixels = [&](LPCWSTR pcszBody) {
    data()->RemoveAllEvents();
    CXTPCalendarDayViewEvent* pBox = Store(L"S", March(16, 9), March(16, 11), kBusy, pcszBody);
    Draw();
    const CRect E = pBox->GetEventRect();
    std::vector<COLORREF> pixels;
    for (int y = E.top + RowHeight(); y < E.bottom - 4; ++y)
      for (int x = E.left + 8; x < E.right - 8; ++x) pixels.push_back(pic.Pixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> without = bodyPixels(L"");
  ASSERT_FALSE(without.empty());
  EXPECT_EQ(bodyPixels(L"{\\rtf1\\ansi Notes}"), without) << "rich text";
  EXPECT_NE(bodyPixels(L"Notes"), without) << "plain text";
}

// A markup subject is rendered by the markup engine while the window has
// a markup context, in place of the plain texts.
TEST_F(Boxes, MarkupSubjectsDrawThroughTheMarkupEngine) {
  CXTPCalendarDayViewEvent* pBox = Store(L"iiii", March(16, 9), March(16, 11), kBusy);
  CXTPCalendarEventPtr ptrEvent(pBox->GetEvent(), TRUE);
  ptrEvent->GetCustomProperties()->SetProperty(
      L"xtpMarkupTemplate", COleVariant(L"<Border Background='#FF0000' Width='30' Height='6'/>"));
  data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  Refresh();
  const COLORREF kRed = RGB(255, 0, 0);
  Draw();
  EXPECT_EQ(pic.CountColor(Box(L"iiii")->GetEventRect(), kRed), 0) << "no context: plain texts";
  auto* pContext = new CXTPMarkupContext();
  c().SetMarkupContext(pContext);
  pContext->Release();
  Refresh();
  Draw();
  EXPECT_GT(pic.CountColor(Box(L"iiii")->GetEventRect(), kRed), 30 * 4) << "the markup";
  c().SetMarkupContext(nullptr);
}

// A markup subject is rendered into the whole text rectangle before the
// icons are placed, as the plain texts run to the box's end: it reaches
// into the icons' column above them.
TEST_F(Boxes, AMarkupSubjectTakesTheWholeTextRectangle) {
  CXTPCalendarDayViewEvent* pBox = Store(L"iiii", March(16, 9), March(16, 11), kBusy, L"", TRUE);
  CXTPCalendarEventPtr ptrEvent(pBox->GetEvent(), TRUE);
  ptrEvent->GetCustomProperties()->SetProperty(
      L"xtpMarkupTemplate", COleVariant(L"<Border Background='#FF0000' Height='40'/>"));
  data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  auto* pContext = new CXTPMarkupContext();
  c().SetMarkupContext(pContext);
  pContext->Release();
  Refresh();
  Draw();
  const CRect E = Box(L"iiii")->GetEventRect();
  CXTPResourceImage* pGlyphs = m_pTheme->GetBitmap(L"CalendarEventGlyphs");
  ASSERT_NE(pGlyphs, nullptr);
  const CRect rcIcons(E.right - 3 - pGlyphs->GetWidth(), E.top, E.right, E.bottom);
  const COLORREF kRed = RGB(255, 0, 0);
  EXPECT_GT(pic.CountColor(E, kRed), 30 * 20) << "the markup";
  EXPECT_GT(pic.CountColor(rcIcons, kRed), 0) << "into the icons' column";
  c().SetMarkupContext(nullptr);
}

// A box lower than a row: icons centred unless taller than the row
// allows, texts left of them, and an editor never narrower than a row.
TEST_F(Boxes, ALowBoxsIconsAndEditor) {
  CXTPCalendarDayViewEvent* pBox = Store(L"Plan", March(16, 9), March(16, 9, 30), kBusy, L"", TRUE);
  ASSERT_FALSE(BoxPart::IsShortEvent(pBox));
  const int rowH = RowHeight();
  ASSERT_LT(pBox->GetEventRect().Height() - 6, rowH) << "lower than a row";
  CXTPResourceImage* pGlyphs = m_pTheme->GetBitmap(L"CalendarEventGlyphs");
  ASSERT_NE(pGlyphs, nullptr);
  const int gw = pGlyphs->GetWidth();
  Draw();
  const CRect E = pBox->GetEventRect();
  const CRect T = pBox->GetSubjectEditorRect();
  EXPECT_EQ(T.right, E.right - 3 - gw - 2) << "left of the key";

  // Beside eight others the box's column is so narrow that the icon
  // would leave less than a row.
  for (int i = 0; i < 8; ++i) StoreEvent(data(), March(16, 9), March(16, 9, 30), L"beside");
  Refresh();
  pBox = Box(L"Plan");
  Draw();
  const CRect T2 = pBox->GetSubjectEditorRect();
  ASSERT_LT(pBox->GetEventRect().Width() - 8 - gw - 2, rowH - 2) << "narrow enough";
  EXPECT_EQ(T2.right, T2.left + rowH - 2) << "never narrower than a row";
}

}  // namespace
