// The paint manager's data: colours and where each comes from, fonts and
// heights, texts, glyphs; and the report's print options.
#include <gtest/gtest.h>

#include <windows.h>

#include "ReportTesting.h"
#include "zel/testing/PrintedPages.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportIds.h"
#include "xtp/report/XTPReportViewPrintOptions.h"

namespace {

using PaintColor = CXTPPaintManagerColor CXTPReportPaintManager::*;

// A fresh paint manager, released at the end.
struct PaintManagerHolder {
  // A new paint manager already holds one reference, which belongs to the holder. The destructor
  // drops it with InternalRelease, so a test body must not release p itself unless it has taken a
  // reference of its own.
  PaintManagerHolder() : p(new CXTPReportPaintManager()) {}
  ~PaintManagerHolder() { p->InternalRelease(); }
  CXTPReportPaintManager* operator->() const { return p; }
  CXTPReportPaintManager* p;
};

// Pairs one colour member with the place its standard value must come from. The name is only for
// the failure message.
struct ColorCase {
  const char* name;
  PaintColor member;
  int nIndex;  // colour manager index, or -1 for the literal
  COLORREF clrLiteral;
};

// Rows with -1 carry a literal COLORREF, whose bytes run blue, green, red from the top: 0x0000FF
// is red and 0xFF0000 is blue. In the other rows the last field is 0 and is not read.
const ColorCase kColorCases[] = {
    {"k0 highlight", &CXTPReportPaintManager::m_clrHighlight, COLOR_HIGHLIGHT, 0},
    {"k1 bold text", &CXTPReportPaintManager::m_clrBoldText, COLOR_WINDOWTEXT, 0},
    {"k2 second highlight text", &CXTPReportPaintManager::m_clrSecondHighlightText,
     COLOR_HIGHLIGHTTEXT, 0},
    {"k3 text", &CXTPReportPaintManager::m_clrWindowText, COLOR_WINDOWTEXT, 0},
    {"k4 highlight text", &CXTPReportPaintManager::m_clrHighlightText, COLOR_HIGHLIGHTTEXT, 0},
    {"k5 header", &CXTPReportPaintManager::m_clrHeaderControl, COLOR_BTNFACE, 0},
    {"k6 caption", &CXTPReportPaintManager::m_clrCaptionText, COLOR_BTNTEXT, 0},
    {"k7 pressed caption", &CXTPReportPaintManager::m_clrCaptionTextPressed, COLOR_BTNTEXT, 0},
    {"k8 control back", &CXTPReportPaintManager::m_clrControlBack, COLOR_WINDOW, 0},
    {"k9 group text", &CXTPReportPaintManager::m_clrGroupRowText, COLOR_BTNSHADOW, 0},
    {"k10 group shade back", &CXTPReportPaintManager::m_clrGroupShadeBack, COLOR_BTNFACE, 0},
    {"k11 group shade text", &CXTPReportPaintManager::m_clrGroupShadeText, COLOR_BTNTEXT, 0},
    {"k12 group shade border", &CXTPReportPaintManager::m_clrGroupShadeBorder, COLOR_BTNSHADOW, 0},
    {"k13 group box", &CXTPReportPaintManager::m_clrGroupBoxBack, COLOR_BTNSHADOW, 0},
    {"k14 3-D shadow", &CXTPReportPaintManager::m_clrControlDark, COLOR_BTNSHADOW, 0},
    {"k15 3-D highlight", &CXTPReportPaintManager::m_clrControlLightLight, COLOR_BTNHIGHLIGHT, 0},
    {"k16 drop marker", &CXTPReportPaintManager::m_clrHotDivider, -1, 0x0000FF},
    {"k17 indent", &CXTPReportPaintManager::m_clrIndentControl, COLOR_BTNFACE, 0},
    {"k18 sort shade", &CXTPReportPaintManager::m_clrItemShade, -1, 0xF5F5F5},
    {"k19 inactive selection", &CXTPReportPaintManager::m_clrSelectedRow, COLOR_BTNFACE, 0},
    {"k20 inactive selection text", &CXTPReportPaintManager::m_clrSelectedRowText, COLOR_BTNTEXT,
     0},
    {"k21 preview text", &CXTPReportPaintManager::m_clrPreviewText, -1, 0xFF0000},
    {"k22 icon view selection", &CXTPReportPaintManager::m_clrIconViewSelectedRow, COLOR_BTNFACE,
     0},
    {"k23 icon view selection text", &CXTPReportPaintManager::m_clrIconViewSelectedRowText,
     COLOR_BTNTEXT, 0},
    {"k24 spare button face", &CXTPReportPaintManager::m_clrButtonFace, COLOR_BTNFACE, 0},
    {"k25 group box item border", &CXTPReportPaintManager::m_clrGroupBoxItemBorder,
     COLOR_WINDOWTEXT, 0},
    {"k27 column separator", &CXTPReportPaintManager::m_clrGradientColumnSeparator,
     COLOR_BTNSHADOW, 0},
    {"k28 group box text", &CXTPReportPaintManager::m_clrGroupBoxText, COLOR_BTNSHADOW, 0},
    {"k29 freeze divider", &CXTPReportPaintManager::m_clrFreezeColsDivider, -1, 0xDE0000},
};

// Asks the colour manager at run time instead of holding fixed numbers, so the table holds under
// whatever system colours the test runs with. Any negative index selects the literal.
COLORREF Expected(const ColorCase& c) {
  return c.nIndex < 0 ? c.clrLiteral : CXTPColorManager::GetColor(static_cast<UINT>(c.nIndex));
}

// A fresh manager must have each listed colour at its standard value with no custom value over it.
// The colours, gradients and hyperlink styles that do not fit the table are checked one by one
// after the loop.
TEST(ReportPaintManagerTest, StandardColoursComeFromTheirSources) {
  PaintManagerHolder pm;
  for (const ColorCase& c : kColorCases) {
    // The holder overloads -> but not ->*, so a pointer to member has to be applied to the raw
    // pointer p.
    const CXTPPaintManagerColor& clr = pm.p->*c.member;
    EXPECT_EQ(Expected(c), clr.GetStandardColor()) << c.name;
    EXPECT_TRUE(clr.IsDefaultValue()) << c.name;
  }
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNSHADOW), pm->GetGridColor());
  EXPECT_TRUE(pm->m_clrGradientColumnShadow.GetColor() == XTP_COLOR_UNSET);
  EXPECT_TRUE(pm->m_grcGradientColumn.IsNull());
  EXPECT_FLOAT_EQ(0.5f, pm->m_grcGradientColumnHot.fGradientFactor_);
  EXPECT_EQ(0xE0E0E0u, pm->m_clrAlternativeBackground);
  EXPECT_EQ(0x0000FFu, pm->m_clrFormulaSum);
  EXPECT_EQ(0xFF0000u, pm->m_clrFormulaSubSum);
  ASSERT_NE(nullptr, pm->m_pHyperlinkStyle);
  EXPECT_EQ(0xFF0000u, pm->m_pHyperlinkStyle->m_clrTextColor);
  EXPECT_EQ(0u, pm->m_pHyperlinkStyle->m_dwTextDecoration);
  EXPECT_EQ(1u, pm->m_pHyperlinkHoverStyle->m_dwTextDecoration);
}

// A colour has a standard value and an optional custom one, and GetColor prefers the custom.
// Refreshing recomputes standard values from other colours' effective values: with the selected
// row set to (1, 2, 3), the header's standard value becomes (1, 2, 3), yet its own custom (9, 8,
// 7) is still what GetColor returns.
TEST(ReportPaintManagerTest, CustomValuesSurviveRefreshAndCopiesCarryThem) {
  PaintManagerHolder pm;
  pm->m_clrSelectedRow.SetCustomValue(RGB(1, 2, 3));  // k19, source of k5, k10, k17 ...
  pm->m_clrHeaderControl.SetCustomValue(RGB(9, 8, 7));  // k5
  pm->m_clrPreviewText.SetCustomValue(RGB(4, 4, 4));
  // The refresh must come after the custom values are set, since this is the step that passes the
  // selected row's colour on to the colours derived from it.
  pm->RefreshMetrics();
  EXPECT_EQ(RGB(9, 8, 7), pm->m_clrHeaderControl.GetColor());
  EXPECT_EQ(RGB(1, 2, 3), pm->m_clrHeaderControl.GetStandardColor());
  EXPECT_EQ(RGB(1, 2, 3), pm->m_clrGroupShadeBack.GetColor());
  EXPECT_EQ(RGB(1, 2, 3), pm->m_clrIndentControl.GetColor());
  EXPECT_EQ(RGB(4, 4, 4), pm->m_clrPreviewText.GetColor());
  EXPECT_EQ(0xFF0000u, pm->m_clrPreviewText.GetStandardColor());  // set once, not refreshed
}

TEST(ReportPaintManagerTest, RefreshPicksUpAChangedSystemColour) {
  PaintManagerHolder pm;
  // Instance() is shared by the whole process, so an override left in place would leak into the
  // tests that run after this one.
  CXTPColorManager::Instance()->SetColor(COLOR_BTNFACE, RGB(10, 20, 30));
  pm->RefreshMetrics();
  // Takes the override away before anything is checked. The paint manager keeps the values it read
  // at its last refresh, so the next two checks still see (10, 20, 30) although the colour manager
  // no longer gives it.
  CXTPColorManager::Instance()->SetColor(COLOR_BTNFACE, XTP_COLOR_UNSET);
  EXPECT_EQ(RGB(10, 20, 30), pm->m_clrSelectedRow.GetColor());
  EXPECT_EQ(RGB(10, 20, 30), pm->m_clrHeaderControl.GetColor());
  pm->RefreshMetrics();
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNFACE), pm->m_clrHeaderControl.GetColor());
}

TEST(ReportPaintManagerTest, SettingsDefaults) {
  PaintManagerHolder pm;
  EXPECT_EQ(20, pm->m_nTreeIndent);
  EXPECT_EQ(18, pm->m_nRowHeightMin);
  EXPECT_EQ(13, pm->m_nFreezeColsDividerStyle);
  EXPECT_EQ(4, pm->m_nGroupUnderlineStyle);
  EXPECT_EQ(2, pm->m_nGroupUnderlineHeight);
  EXPECT_EQ(3, pm->m_nMaxPreviewLines);
  // The sides are left, top, right and bottom: 10 at either side, nothing above and 2 below.
  EXPECT_EQ(CRect(10, 0, 10, 2), pm->m_rcPreviewIndent);
  EXPECT_EQ(CSize(12, 12), pm->m_szGlyph);
  EXPECT_TRUE(pm->m_bFixedRowHeight);
  EXPECT_TRUE(pm->m_bShadeSortColumn);
  EXPECT_FALSE(pm->IsPreviewMode());
  EXPECT_EQ(0, pm->GetGridStyle(TRUE));
  EXPECT_EQ(4, pm->GetGridStyle(FALSE));
  EXPECT_EQ(1, pm->GetDefaultBorder()->GetBorderThickness()->GetBottom());
  EXPECT_EQ(0, pm->GetDefaultBorder()->GetBorderThickness()->GetTop());
  // A manager made on its own has no control; SetPaintManager on a control is what links the two.
  EXPECT_EQ(nullptr, pm->GetReportControl());
}

// Checks the wording itself, while the next test checks that each member equals its resource. A
// changed resource string fails here only, and a text altered after loading fails in both.
TEST(ReportPaintManagerTest, TextsComeFromTheStringResources) {
  PaintManagerHolder pm;
  EXPECT_STREQ(L"There are no items to show.", pm->m_strNoItems);
  EXPECT_STREQ(L"Sort by: ", pm->m_strSortBy);
  EXPECT_STREQ(L"/Increasing", pm->m_strIncreasing);
  EXPECT_STREQ(L"/Decreasing", pm->m_strDecreasing);
  EXPECT_STREQ(L"Drag a column header here to group by that column.", pm->m_strNoGroupBy);
  EXPECT_STREQ(L"(no fields available)", pm->m_strNoFieldsAvailable);
  EXPECT_STREQ(L"Expand", pm->m_strExpand);
  EXPECT_STREQ(L"Collapse", pm->m_strCollapse);
}

// Each text is its string resource as it stands, nothing added after
// loading: the sort prefix's blank is the resource's, so it is drawn once.
TEST(ReportPaintManagerTest, EachTextIsItsStringResourceAsItStands) {
  PaintManagerHolder pm;
  // Ties each string id to the member loaded from it, so that two swapped texts are caught as well
  // as a wrong one.
  const struct {
    UINT nId;
    CString CXTPReportPaintManager::*pText;
  } cases[] = {
      {XTP_IDS_REPORT_NOITEMS, &CXTPReportPaintManager::m_strNoItems},
      {XTP_IDS_REPORT_SORTBY, &CXTPReportPaintManager::m_strSortBy},
      {XTP_IDS_REPORT_INCREASING, &CXTPReportPaintManager::m_strIncreasing},
      {XTP_IDS_REPORT_DECREASING, &CXTPReportPaintManager::m_strDecreasing},
      {XTP_IDS_REPORT_NOGROUPBY, &CXTPReportPaintManager::m_strNoGroupBy},
      {XTP_IDS_REPORT_NOFIELDSAVAILABLE, &CXTPReportPaintManager::m_strNoFieldsAvailable},
      {XTP_IDS_REPORT_EXPANDBUTTON, &CXTPReportPaintManager::m_strExpand},
      {XTP_IDS_REPORT_COLLAPSEBUTTON, &CXTPReportPaintManager::m_strCollapse},
  };
  for (const auto& c : cases) {
    CString strResource;
    // A null module name means the running executable, so the report's string table has to be
    // linked into the test program. The assertion stops the test when a string is not found,
    // because comparing with an empty CString would only give a misleading failure.
    ASSERT_GT(XTPResourceManager()->ReadStringTable(::GetModuleHandleW(nullptr), c.nId, &strResource), 0)
        << c.nId;
    EXPECT_STREQ(strResource, pm.p->*c.pText) << c.nId;
  }
  EXPECT_STREQ(L"Sort by: ", pm->m_strSortBy);

  HDC hDC = ::GetDC(nullptr);
  CDC* pDC = CDC::FromHandle(hDC);
  CFont* pOld = pDC->SelectObject(pm->GetTextFont());
  // Measures what would be drawn: if a blank were added after loading, the left side would be one
  // blank wider than the sum on the right.
  EXPECT_EQ(pm->GetTextWidth(pDC, pm->m_strSortBy),
            pm->GetTextWidth(pDC, CString(L"Sort by:")) + pm->GetTextWidth(pDC, CString(L" ")));
  // The font belongs to the paint manager, so it is taken out of the DC before the DC is given
  // back and the manager goes.
  pDC->SelectObject(pOld);
  ::ReleaseDC(nullptr, hDC);
}

TEST(ReportPaintManagerTest, GlyphsAreElevenTwelvePixelImages) {
  PaintManagerHolder pm;
  ASSERT_NE(nullptr, pm->GetGlyphs());
  // Ids 0 to 10 are the eleven glyphs. Each is asked for at size 16 but comes back 12 by 12, so
  // the width requested does not have to match the image's own.
  for (UINT id = 0; id <= 10; id++) {
    CXTPImageManagerIcon* pIcon = pm->GetGlyphs()->GetImage(id, 16);
    ASSERT_NE(nullptr, pIcon) << id;
    EXPECT_EQ(12, pIcon->GetWidth()) << id;
    EXPECT_EQ(12, pIcon->GetHeight()) << id;
  }
  EXPECT_EQ(nullptr, pm->GetGlyphs()->GetImage(11, 16));
  // With no DC the call only reports a size: the 12 pixel image plus 1 in each direction, 13 by
  // 13. An id without an image, such as 12 on the next line, gives an empty size.
  EXPECT_EQ(CSize(13, 13), pm->DrawGlyph(nullptr, CRect(0, 0, 20, 20), 0));
  EXPECT_EQ(CSize(0, 0), pm->DrawGlyph(nullptr, CRect(0, 0, 20, 20), 12));
  // The previous mask colour comes back.
  EXPECT_EQ(COLORREF(-1), pm->GetGlyphs()->m_clrTransparent);
}

LOGFONT FontOfHeight(int nHeight) {
  LOGFONT lf = {};
  // A negative lfHeight asks for the height of the characters, without the internal leading; a
  // positive one would mean the whole cell. The measured line height can therefore be larger than
  // nHeight.
  lf.lfHeight = -nHeight;
  lstrcpyW(lf.lfFaceName, L"Tahoma");
  return lf;
}

// Gives the tests a line height measured with plain GDI, independent of the paint manager. The
// height of a text extent comes from the font and not from the characters, so one blank is enough.
int BlankHeight(const LOGFONT& lf) {
  HFONT hFont = CreateFontIndirectW(&lf);
  HDC hDC = GetDC(nullptr);
  HGDIOBJ hOld = SelectObject(hDC, hFont);
  SIZE sz = {};
  GetTextExtentPoint32W(hDC, L" ", 1, &sz);
  // The font must be out of the DC before DeleteObject, which fails on an object that is still
  // selected.
  SelectObject(hDC, hOld);
  ReleaseDC(nullptr, hDC);
  DeleteObject(hFont);
  return sz.cy;
}

// Heights follow the font but have a floor: the row takes the line height plus 4 and at least 18,
// header and footer the line height plus 8 and at least 22. A line of 10 gives 18 and 22, a line
// of 20 gives 24 and 28.
TEST(ReportPaintManagerTest, FontsGiveRowHeaderAndFooterHeights) {
  PaintManagerHolder pm;
  struct {
    int nFont;
  } cases[] = {{6}, {11}, {30}};
  for (const auto& c : cases) {
    LOGFONT lf = FontOfHeight(c.nFont);
    const int h = BlankHeight(lf);
    pm->SetTextFont(&lf);
    EXPECT_EQ(std::max(18, h + 4), pm->GetDefaultRowHeightStored()) << c.nFont;
    LOGFONT lfBold = {};
    pm->GetBoldTextFont()->GetLogFont(&lfBold);
    // The weight in lf is 0, so the bold font is not a plain copy of what was passed: SetTextFont
    // also remakes it with the weight replaced.
    EXPECT_EQ(FW_BOLD, lfBold.lfWeight);
    pm->SetCaptionFont(&lf);
    EXPECT_EQ(std::max(22, h + 8), pm->GetHeaderHeight()) << c.nFont;
    EXPECT_EQ(std::max(22, h + 8), pm->GetFooterHeightStored()) << c.nFont;
  }
  // A negative height is stored as 0 and is not rejected, so the former height is lost.
  pm->SetHeaderHeight(-5);
  EXPECT_EQ(0, pm->GetHeaderHeight());
  // Without a control or DC the stored heights answer.
  pm->SetHeaderHeight(31);
  EXPECT_EQ(31, pm->GetHeaderHeight(nullptr, nullptr, 100));
  EXPECT_EQ(pm->GetFooterHeightStored(), pm->GetFooterHeight(nullptr, nullptr, 100));
}

// The row kind and the grid each add to the stored height. The rows here are created but never
// initialised, so they have no control, and GetDefaultRowHeight works for them while GetRowHeight
// answers 0.
TEST(ReportPaintManagerTest, DefaultRowHeightsByRowKindAndGrid) {
  PaintManagerHolder pm;
  CXTPReportControl control;
  CXTPReportRow* pRow = control.CreateRow();
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  const int h = pm->GetDefaultRowHeightStored();
  // The grid that SetGridStyle(FALSE, ...) sets is on by default and takes one unit of each row.
  // Once its style is 0 the row falls back to the bare stored height.
  EXPECT_EQ(h + 1, pm->GetDefaultRowHeight(nullptr, pRow));
  pm->SetGridStyle(FALSE, 0);
  EXPECT_EQ(h, pm->GetDefaultRowHeight(nullptr, pRow));
  EXPECT_EQ(h + 16, pm->GetDefaultRowHeight(nullptr, pGroup));
  // Shading changes the group row's extra from 16 to 6, so this flag affects layout and not just
  // colours.
  pm->m_bShadeGroupHeadings = TRUE;
  EXPECT_EQ(h + 6, pm->GetDefaultRowHeight(nullptr, pGroup));
  // A row without a control has no height.
  EXPECT_EQ(0, pm->GetRowHeight(nullptr, pRow, 100));
  pRow->InternalRelease();
  pGroup->InternalRelease();
}

// Goes through the ways a row gets its height: icon view, free heights, fixed height and measured
// cells. Each mode is switched off before the next is tried, so that only one decides at a time.
TEST(ReportPaintManagerTest, RowHeightsInIconViewFreeHeightsAndMeasuredCells) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportColumn* pColumn = new CXTPReportColumn(0, L"Text", 40);
  pColumn->SetAlignment(DT_WORDBREAK);
  control.GetColumns()->Add(pColumn);
  CXTPReportRecord* pRecord = control.AddRecord(new CXTPReportRecord());
  pRecord->AddItem(new CXTPReportRecordItemText(L"many short words wrapped in a narrow cell"));
  CXTPReportRow* pRow = control.CreateRow();
  pRow->InitRow(&control, control.GetSectionBody(), pRecord);
  HDC hDC = CreateCompatibleDC(nullptr);
  CDC* pDC = CDC::FromHandle(hDC);

  control.m_bIconView = TRUE;
  control.m_iIconPerRow = 4;
  control.m_iIconHeightSpacing = 57;
  for (int i = 0; i < 8; i++) {
    pRow->SetIndex(i);
    // With four icons to a line, only the first row of each line carries the height. Rows 0 and 4
    // give 57 and the others 0, so eight rows add up to 114, two lines of icons.
    EXPECT_EQ(i % 4 == 0 ? 57 : 0, pm->GetRowHeight(pDC, pRow, 400)) << i;
  }
  control.m_bIconView = FALSE;
  pRow->SetIndex(0);

  // Own heights: a record without one takes its row's; once it has one,
  // every row of the record takes it (a resize sets both).
  control.m_bFreeHeightMode = TRUE;
  // Asking for the height also stores it: the record has the default free height after this call,
  // as the next line shows. The query is not free of side effects.
  EXPECT_EQ(control.m_nDefaultRowFreeHeight, pm->GetRowHeight(pDC, pRow, 400));
  EXPECT_EQ(control.m_nDefaultRowFreeHeight, pRecord->m_nFreeHeight);
  pRow->m_nFreeHeight = 33;
  pRecord->m_nFreeHeight = 33;
  EXPECT_EQ(33, pm->GetRowHeight(pDC, pRow, 400));
  // A second row on the same record, with no height set on it by hand, shows that the value
  // travels through the record and is then written into the row.
  CXTPReportRow* pOther = control.CreateRow();
  pOther->InitRow(&control, control.GetSectionBody(), pRecord);
  EXPECT_EQ(33, pm->GetRowHeight(pDC, pOther, 400));
  EXPECT_EQ(33, pOther->m_nFreeHeight);
  pOther->InternalRelease();
  control.m_bFreeHeightMode = FALSE;

  const int nDefault = pm->GetDefaultRowHeight(pDC, pRow);
  // As long as m_bFixedRowHeight is set, the long text in the narrow column makes no difference.
  EXPECT_EQ(nDefault, pm->GetRowHeight(pDC, pRow, 400)) << "fixed row height";
  pm->m_bFixedRowHeight = FALSE;
  const int nWrapped = pm->GetRowHeight(pDC, pRow, 400);
  // GetTextHeight takes no font, so the text font is selected by hand to measure the caption the
  // way the row does.
  HGDIOBJ hOld = SelectObject(hDC, pm->GetTextFont()->GetSafeHandle());
  // Of the column's 40 units the caption gets 40 - 4 - 3 = 33. The row must come out at the height
  // of the text wrapped to 33, plus 5 and 1.
  const int nText = pm->GetTextHeight(pDC, L"many short words wrapped in a narrow cell", 40 - 4 - 3, TRUE);
  SelectObject(hDC, hOld);
  EXPECT_GT(nWrapped, nDefault);
  EXPECT_EQ(nText + 5 + 1, nWrapped);
  // Without DT_WORDBREAK the caption stays on one line however narrow the column is.
  pColumn->SetAlignment(0);
  EXPECT_EQ(nDefault, pm->GetRowHeight(pDC, pRow, 400)) << "one line stays at the default";

  // The caption gets the room the cell leaves it: a text that fits on one
  // line of the whole cell wraps under a deep tree indent or beside a
  // check box and an item button.
  pColumn->SetAlignment(DT_WORDBREAK);
  pColumn->SetWidth(150);
  CXTPReportRecordItem* pItem = pRecord->GetItem(0);
  static_cast<CXTPReportRecordItemText*>(pItem)->SetValue(L"fits in one line");
  EXPECT_EQ(nDefault, pm->GetRowHeight(pDC, pRow, 400));
  control.GetColumns()->SetTreeColumn(pColumn);
  pRow->m_nRowLevel = 4;
  EXPECT_GT(pm->GetRowHeight(pDC, pRow, 400), nDefault) << "tree indent";
  // The tree indent is undone and the default height checked again, so that the growth below can
  // come only from the check box and the button.
  control.GetColumns()->SetTreeColumn(nullptr);
  pRow->m_nRowLevel = 0;
  EXPECT_EQ(nDefault, pm->GetRowHeight(pDC, pRow, 400));
  pItem->HasCheckbox(TRUE);
  CXTPReportRecordItemButton* pButton = new CXTPReportRecordItemButton();
  // The button takes 90 of the column's 150 units, leaving the caption less than 60 once the check
  // box has its share.
  pButton->m_sizeControl = CSize(90, 0);
  pItem->GetItemControls()->Add(pButton);
  EXPECT_GT(pm->GetRowHeight(pDC, pRow, 400), nDefault) << "check box and button";
  DeleteDC(hDC);
  // The row came from CreateRow, so this test holds a reference and gives it up while the control
  // is still alive.
  pRow->InternalRelease();
}

TEST(ReportPaintManagerTest, PreviewLinesAndTextHeights) {
  PaintManagerHolder pm;
  HDC hDC = CreateCompatibleDC(nullptr);
  CDC* pDC = CDC::FromHandle(hDC);
  // The measuring calls below use whatever font the DC holds. Selecting the text font first makes
  // nLine comparable with their results.
  HGDIOBJ hOld = SelectObject(hDC, pm->GetTextFont()->GetSafeHandle());
  const int nLine = pDC->GetTextExtent(L" ", 1).cy;
  // A rectangle without width has no room for text and gives 0 lines, not 1.
  EXPECT_EQ(0, pm->GetPreviewLineCount(pDC, CRect(0, 0, 0, 10), L"text"));
  EXPECT_EQ(1, pm->GetPreviewLineCount(pDC, CRect(0, 0, 400, 10), L"one line"));
  const CString strLong(L'w', 400);
  // 400 letters without a blank would fill far more than three lines at a width of 50. The count
  // is cut off at m_nMaxPreviewLines, which is 3 here and 5 after the next change.
  EXPECT_EQ(3, pm->GetPreviewLineCount(pDC, CRect(0, 0, 50, 10), strLong));
  pm->m_nMaxPreviewLines = 5;
  EXPECT_EQ(5, pm->GetPreviewLineCount(pDC, CRect(0, 0, 50, 10), strLong));
  // With wrapping off, line breaks in the text still count, so three short parts make three lines.
  EXPECT_EQ(3 * nLine, pm->GetTextHeight(pDC, L"a\nb\nc", 100, FALSE));
  // An empty text still takes one line, so an empty cell does not collapse.
  EXPECT_EQ(nLine, pm->GetTextHeight(pDC, L"", 100, TRUE));
  EXPECT_GT(pm->GetTextHeight(pDC, L"several words that wrap here", 30, TRUE), nLine);
  // Without an item the height passed in comes back unchanged.
  EXPECT_EQ(77, pm->GetPreviewItemHeight(pDC, nullptr, 10, 77));
  SelectObject(hDC, hOld);
  DeleteDC(hDC);
}

TEST(ReportPaintManagerTest, ControlOwnsAndReplacesItsPaintManager) {
  CXTPReportControl control;
  CXTPReportPaintManager* pFirst = control.GetPaintManager();
  ASSERT_NE(nullptr, pFirst);
  EXPECT_EQ(&control, pFirst->GetReportControl());
  // The extra reference keeps the first manager alive after the control lets go of it, so that its
  // cleared control pointer and its count can still be read.
  pFirst->InternalAddRef();
  CXTPReportPaintManager* pSecond = new CXTPReportPaintManager();
  // A marker that must not last: it shows that installing the manager recomputes standard values,
  // because the header is the button face colour again afterwards.
  pSecond->m_clrHeaderControl.SetStandardValue(RGB(1, 1, 1));
  control.SetPaintManager(pSecond);
  EXPECT_EQ(pSecond, control.GetPaintManager());
  EXPECT_EQ(&control, pSecond->GetReportControl());
  EXPECT_EQ(nullptr, pFirst->GetReportControl());
  // Installing refreshes the metrics.
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNFACE), pSecond->m_clrHeaderControl.GetColor());
  // Null is ignored and the current manager stays, so a control is not left without one.
  control.SetPaintManager(nullptr);
  EXPECT_EQ(pSecond, control.GetPaintManager());
  EXPECT_FALSE(control.IsPreviewMode());
  pSecond->EnablePreviewMode(TRUE);
  EXPECT_TRUE(control.IsPreviewMode());
  // Only the reference taken above is left, which proves that the control released its own when
  // the manager was replaced.
  EXPECT_EQ(1, pFirst->m_dwRef);
  pFirst->InternalRelease();
}

TEST(ReportPaintManagerTest, ItemsTakeThePaintManagersFontsAndColours) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportRecordItem item;
  item.SetBold(TRUE);
  XTP_REPORTRECORDITEM_DRAWARGS args;
  // The control in the arguments is how an item finds the paint manager; the items in this test
  // are not in any record.
  args.pControl = &control;
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  item.GetItemMetrics(&args, pMetrics);
  EXPECT_EQ(pm->GetBoldTextFont(), pMetrics->pFont);

  CXTPReportRecordItemPreview preview(L"preview");
  // Clears the bold font and colours the first item left, so that what is checked next was filled
  // in by the preview item.
  pMetrics->Reset();
  preview.GetItemMetrics(&args, pMetrics);
  EXPECT_EQ(pm->GetPreviewFont(), pMetrics->pFont);
  EXPECT_EQ(pm->m_clrPreviewText.GetColor(), pMetrics->clrForeground);
  // A colour set on the item itself wins over the paint manager's preview colour.
  preview.SetTextColor(RGB(7, 7, 7));
  preview.GetItemMetrics(&args, pMetrics);
  EXPECT_EQ(RGB(7, 7, 7), pMetrics->clrForeground);
  pMetrics->InternalRelease();
}

// The changed sum colour has to arrive at the item through its control. The two records hold 1 and
// 2, so the formula gives 3, shown with six decimals.
TEST(ReportPaintManagerTest, FormulaColoursComeFromTheControlsPaintManager) {
  CXTPReportControl control;
  control.GetPaintManager()->m_clrFormulaSum = RGB(3, 4, 5);
  CXTPReportRecords* pRecords = control.GetRecords();
  for (const wchar_t* value : {L"1", L"2"}) {
    CXTPReportRecord* pRecord = control.AddRecord(new CXTPReportRecord());
    pRecord->AddItem(new CXTPReportRecordItemText(value));
    pRecord->AddItem(new CXTPReportRecordItemText(L""));
  }
  CXTPReportRecordItem* pItem = pRecords->GetAt(0)->GetItem(1);
  // Fatal on failure, since an item that does not know its control could not reach the colour set
  // above.
  ASSERT_NE(nullptr, pItem->GetControl());
  pItem->SetFormula(L"SUM(R0C0:R*C1)");
  pItem->SetCaption(L"");
  EXPECT_STREQ(L"3.000000", pItem->GetCaption(nullptr));
  EXPECT_EQ(RGB(3, 4, 5), pItem->GetTextColor());
}

TEST(ReportViewPrintOptionsTest, LocaleAndCopy) {
  CXTPReportViewPrintOptions* pA = new CXTPReportViewPrintOptions();
  CXTPReportViewPrintOptions* pB = new CXTPReportViewPrintOptions();
  EXPECT_EQ(static_cast<LCID>(LOCALE_USER_DEFAULT), pA->GetActiveLCID());
  const CRect rcBefore = pA->m_rcMargins;
  // Copying from null is allowed and leaves the options as they were.
  pA->Set(nullptr);
  EXPECT_EQ(rcBefore, pA->m_rcMargins);

  pB->m_rcMargins.SetRect(1, 2, 3, 4);
  pB->GetPageHeader()->m_strFormatString = L"head &p";
  pB->GetPageFooter()->m_strFormatString = L"foot &P";
  // Each field gets a different value, so a field that is skipped or mixed up with another shows.
  // The 5 in a BOOL also shows that the value is copied as it is, not reduced to TRUE.
  pB->m_bBlackWhitePrinting = 5;
  pB->m_nBlackWhiteContrast = 6;
  pB->m_nReportReserved1 = 7;
  pB->m_nReportReserved2 = 8;
  pA->Set(pB);
  EXPECT_EQ(CRect(1, 2, 3, 4), pA->m_rcMargins);
  EXPECT_STREQ(L"head &p", pA->GetPageHeader()->m_strFormatString);
  EXPECT_STREQ(L"foot &P", pA->GetPageFooter()->m_strFormatString);
  EXPECT_EQ(5, pA->m_bBlackWhitePrinting);
  EXPECT_EQ(6, pA->m_nBlackWhiteContrast);
  EXPECT_EQ(7, pA->m_nReportReserved1);
  EXPECT_EQ(8, pA->m_nReportReserved2);
  pA->InternalRelease();
  pB->InternalRelease();
}

// The user's default printer is the "device" entry of the "windows"
// profile section; this hides it for the test's lifetime. The test's Wine
// prefix is its own, so no other program sees the gap.
class NoDefaultPrinter {
 public:
  // Saves the entry before deleting it; writing a null string removes the key. GetProfileStringW
  // returns the number of characters read, so 0 means there was no default printer to remember.
  NoDefaultPrinter() {
    m_bHad = GetProfileStringW(L"windows", L"device", L"", m_szSaved, 512) > 0;
    WriteProfileStringW(L"windows", L"device", nullptr);
  }
  // Writes back only what was there, so a profile without a default printer does not end up with
  // an empty entry.
  ~NoDefaultPrinter() {
    if (m_bHad) WriteProfileStringW(L"windows", L"device", m_szSaved);
  }
  // A copy would restore the printer when it is destroyed, while the first object should still be
  // hiding it.
  NoDefaultPrinter(const NoDefaultPrinter&) = delete;
  NoDefaultPrinter& operator=(const NoDefaultPrinter&) = delete;

 private:
  BOOL m_bHad = FALSE;
  wchar_t m_szSaved[512] = {};
};

TEST(ReportPaintManagerTest, PrintablePageWidthWithoutPrinterIsZero) {
  PaintManagerHolder pm;
  {
    // The inner block limits how long the printer is hidden. It comes back at the closing brace,
    // and also when the assertion below leaves the test early.
    NoDefaultPrinter none;
    ASSERT_EQ(L"", zel::testing::DefaultPrinterName());
    EXPECT_EQ(0, pm->GetPrintPageWidth());
    EXPECT_EQ(0, pm->m_nPrintPageWidth) << "nothing kept: a printer set up later is seen";
  }
  // Where no printer was set up to begin with, the second half has nothing to measure and the test
  // ends here as passed.
  if (zel::testing::DefaultPrinterName().empty()) return;
  EXPECT_GT(pm->GetPrintPageWidth(), 0) << "the printer back, the same manager measures it";
}

}  // namespace

namespace {

// The default printer's page in 1/96 inch, from its size in millimetres
// (not its dots), less a fresh print options object's margins.
TEST(ReportPaintManagerTest, PrintablePageWidthIsTheDefaultPrintersPageLessTheMargins) {
  HDC hPrinter = zel::testing::CreateDefaultPrinterDC();
  ASSERT_NE(hPrinter, nullptr) << "no default printer: the run's queue is missing";
  // HORZSIZE is a width in millimetres, and 25.4 of them make an inch.
  const double fPageInches = ::GetDeviceCaps(hPrinter, HORZSIZE) / 25.4;
  ::DeleteDC(hPrinter);
  CXTPReportViewPrintOptions* pOptions = new CXTPReportViewPrintOptions();
  // The rectangle is copied out so the options can be released at once; they serve only to supply
  // the default margins.
  const CRect rcHimetric = pOptions->GetMarginsHimetric();
  pOptions->InternalRelease();
  const double fMarginInches = (rcHimetric.left + rcHimetric.right) / 2540.0;
  // Margins are in hundredths of a millimetre, 2540 to the inch. For a width of 210 mm and side
  // margins of 2540 together: 8.27 - 1 = 7.27 inches, times 96 is 697 after the fraction is cut.
  const int nExpected = static_cast<int>((fPageInches - fMarginInches) * 96.0);

  PaintManagerHolder pm;
  const int nWidth = pm->GetPrintPageWidth();
  // The size is in whole millimetres: one is about 3.8 units.
  EXPECT_NEAR(nWidth, nExpected, 5);
  EXPECT_GT(nWidth, 0);
  // A width that was found is kept in the member, unlike the 0 given when there is no printer.
  EXPECT_EQ(pm->m_nPrintPageWidth, nWidth);
  // Cached: a second answer is the first.
  EXPECT_EQ(pm->GetPrintPageWidth(), nWidth);
}

}  // namespace
