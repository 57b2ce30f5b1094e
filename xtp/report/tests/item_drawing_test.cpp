// A cell's check box: where it goes for each alignment, how much of the
// cell it takes, and a different glyph for each state.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

std::string Text(const CRect& rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom);
}

TEST(ReportItemDrawing, CheckBoxPlacedByTheAlignment) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"x");
  f.report.Populate();
  CXTPReportRecordItem* pItem = pRecord->GetItem(0);
  pItem->HasCheckbox(TRUE);
  // The glyph's measured size decides the box: 13 x 13 with our glyphs.
  const CSize s = f.report.GetPaintManager()->DrawGlyph(nullptr, CRect(0, 0, 20, 20), 2);
  ASSERT_GT(s.cx, 0);
  const struct {
    int align;
    CRect box, rest;
  } cases[] = {
      {0, {12, 0, 11 + s.cx, 20}, {12 + s.cx, 0, 110, 20}},
      {0x00200000, {60 - s.cx / 2 - 1, 0, 60 - s.cx / 2 - 1 + s.cx, 20}, {10, 0, 110, 20}},
      {0x00400000, {108 - s.cx, 0, 110, 20}, {10, 0, 108 - s.cx, 20}},
      {0x01000000, {12, 0, 11 + s.cx, s.cy + 2}, {12 + s.cx, 0, 110, 20}},
      {0x04000000, {12, 18 - s.cy, 11 + s.cx, 20}, {12 + s.cx, 0, 110, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &f.report;
    args.pRow = f.Rows()->GetAt(0);
    args.pItem = pItem;
    args.nTextAlign = c.align;
    CRect rc(10, 0, 110, 20);
    pItem->DrawCheckBox(&args, rc);
    EXPECT_EQ(Text(c.box), Text(pItem->GetCheckboxRect()));
    EXPECT_EQ(Text(c.rest), Text(rc));
  }
}

TEST(ReportItemDrawing, CheckBoxGlyphForEachState) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"x");
  f.report.Populate();
  CXTPReportRecordItem* pItem = pRecord->GetItem(0);
  const struct {
    BOOL editable, tristate;
    int state;
  } cases[] = {{TRUE, FALSE, 0}, {TRUE, FALSE, 1}, {FALSE, FALSE, 0},
               {FALSE, FALSE, 1}, {TRUE, TRUE, 2},   {FALSE, TRUE, 2}};
  std::vector<std::string> pictures;
  for (const auto& c : cases) {
    pItem->HasCheckbox(TRUE, c.tristate);
    pItem->SetEditable(c.editable);
    pItem->SetCheckedState(c.state);
    DibTarget dib(40, 20);
    dib.Fill(0xFFFFFFFF);
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &f.report;
    args.pItem = pItem;
    args.pDC = CDC::FromHandle(dib.dc());
    CRect rc(0, 0, 40, 20);
    pItem->DrawCheckBox(&args, rc);
    std::string picture;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 20; x++) picture += std::to_string(dib.Pixel(x, y)) + ",";
    EXPECT_FALSE(dib.IsUniform({0, 0, 40, 20}, RGB(255, 255, 255))) << "state " << c.state;
    EXPECT_TRUE(dib.IsUniform({24, 0, 40, 20}, RGB(255, 255, 255))) << "stays in its box";
    pictures.push_back(picture);
  }
  EXPECT_EQ(5u, std::set<std::string>(pictures.begin(), pictures.begin() + 5).size());
  // The third state has one glyph, whether the item can be edited or not.
  EXPECT_EQ(pictures[4], pictures[5]);
}

}  // namespace

namespace {

// Draws pItem of f's first row into rc on dib; the width Draw answers.
int DrawItem(ReportFixture& f, CXTPReportRecordItem* pItem, const CRect& rc, DibTarget& dib,
             BOOL bControl = TRUE) {
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = bControl ? &f.report : nullptr;
  args.pRow = f.Rows()->GetAt(0);
  args.pColumn = f.pRegion;
  args.pItem = pItem;
  args.pDC = CDC::FromHandle(dib.dc());
  args.rcItem = rc;
  return pItem->Draw(&args);
}

TEST(ReportItemDrawing, DrawAnswersTheContentWidth) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"");
  f.report.Populate();
  f.Selection()->Clear();
  CXTPReportRecordItem* pItem = pRecord->GetItem(2);
  DibTarget dib(200, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CXTPFontDC font(pDC, f.report.GetPaintManager()->GetTextFont());
  const int wAb = pDC->GetTextExtent(L"ab", 2).cx, wLong = pDC->GetTextExtent(L"wider line", 10).cx;
  const struct {
    const wchar_t* caption;
    int nWidth;
  } cases[] = {
      {L"", 7},
      {L"ab", 7 + wAb},
      {L"ab\r\nwider line", 7 + std::max(wAb, wLong)},
      {L"wider line\r\nab", 7 + std::max(wAb, wLong)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption, c.caption + wcslen(c.caption)));
    pItem->SetCaption(c.caption);
    EXPECT_EQ(c.nWidth, DrawItem(f, pItem, CRect(0, 0, 200, 20), dib));
  }
  EXPECT_EQ(0, DrawItem(f, pItem, CRect(0, 0, 200, 20), dib, FALSE)) << "no control: nothing";
}

TEST(ReportItemDrawing, BackgroundAndNarrowCells) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"Some text");
  f.report.Populate();
  f.Selection()->Clear();
  CXTPReportRecordItem* pItem = pRecord->GetItem(2);
  DibTarget dib(200, 20);
  // Without a background of its own the cell is not filled, yet the DC's
  // background colour becomes the control's.
  dib.Fill(0xFF102030);
  ::SetBkColor(dib.dc(), RGB(1, 2, 3));
  DrawItem(f, pItem, CRect(100, 0, 200, 20), dib);
  EXPECT_EQ(RGB(0x10, 0x20, 0x30), dib.Pixel(190, 2));
  EXPECT_EQ(f.report.GetPaintManager()->GetControlBackColor(&f.report), ::GetBkColor(dib.dc()));
  pItem->SetBackgroundColor(RGB(200, 0, 0));
  DrawItem(f, pItem, CRect(100, 0, 200, 20), dib);
  EXPECT_EQ(RGB(200, 0, 0), dib.Pixel(190, 2));
  // A cell 2 pixels wide keeps its check box but draws no caption.
  pItem->SetBackgroundColor(COLORREF(-1));
  pItem->HasCheckbox(TRUE);
  dib.Fill(0xFFFFFFFF);
  const CSize s = f.report.GetPaintManager()->DrawGlyph(nullptr, CRect(0, 0, 20, 20), 2);
  DrawItem(f, pItem, CRect(10, 0, 10 + s.cx + 4, 20), dib);
  EXPECT_FALSE(dib.IsUniform({10, 0, 10 + s.cx + 4, 20}, RGB(255, 255, 255))) << "the check box";
  EXPECT_TRUE(dib.IsUniform({10 + s.cx + 4, 0, 200, 20}, RGB(255, 255, 255))) << "no caption";
}

TEST(ReportItemDrawing, TheFirstButtonShownInTheCellTakesItsRight) {
  // (draw cell buttons, the button shows in the cell, its kind; drawn)
  const struct {
    BOOL bDrawButtons, bInside;
    UINT nID;
    bool bDrawn;
  } cases[] = {{TRUE, TRUE, XTP_ID_REPORT_COMBOBUTTON, true},
               {TRUE, TRUE, XTP_ID_REPORT_EXPANDBUTTON, true},
               {FALSE, TRUE, XTP_ID_REPORT_COMBOBUTTON, false},
               {TRUE, FALSE, XTP_ID_REPORT_COMBOBUTTON, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nID);
    ReportFixture f;
    CXTPReportRecord* pRecord = f.Add(L"a", 1, L"");
    f.report.Populate();
    f.Selection()->Clear();
    CXTPReportPaintManager* pm = f.report.GetPaintManager();
    pm->m_bUseThemes = FALSE;
    pm->m_bShowNonActiveInPlaceButton = c.bDrawButtons;
    DibTarget dib(200, 20);
    // What is left of the cell's right, drawn on dib.
    auto drawnRight = [&] {
      dib.Fill(0xFFFFFFFF);
      XTP_REPORTRECORDITEM_DRAWARGS args;
      args.pControl = &f.report;
      args.pRow = f.Rows()->GetAt(0);
      args.pColumn = f.pRegion;
      args.pItem = pRecord->GetItem(2);
      args.pDC = CDC::FromHandle(dib.dc());
      args.rcItem = CRect(0, 0, 200, 20);
      args.pItem->Draw(&args);
      return args.rcItem.right;
    };
    const int nWithout = drawnRight();
    auto* pButton = new CXTPReportInplaceButton(c.nID);
    pButton->m_bInsideCellButton = c.bInside;
    f.pRegion->GetEditOptions()->GetInplaceButtons()->Add(pButton);
    EXPECT_EQ(c.bDrawn ? nWithout - 17 : nWithout, drawnRight());
    // The button stands from 18 pixels left of the cell's right, 1 below
    // its top and 2 above its bottom.
    const CRect rcFace(184, 3, 196, 16);
    EXPECT_EQ(c.bDrawn, dib.CountColor(rcFace, ::GetSysColor(COLOR_BTNFACE)) > 0);
    EXPECT_TRUE(dib.IsUniform({182, 0, 200, 1}, RGB(255, 255, 255)));
  }
}

}  // namespace
