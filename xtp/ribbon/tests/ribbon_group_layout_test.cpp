// Group layout and reduction over groups of fixed-size controls: the runs
// each level turns to smaller styles, the caption-wide groups, the
// collapse, the widening gallery and the strip's scroll offset.
#include <gtest/gtest.h>

#include <vector>

#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/ribbon/XTPRibbonGroupLayout.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"

namespace {

// One group on the selected tab, measured and ready for reduction.
class GroupPass {
 public:
  explicit GroupPass(const char* pszControls) : dc(bed.pRibbon) {
    pTab = bed.AddTab(L"Home");
    pGroup = AddDescribedGroup(bed, pTab, pszControls, 100);
    pGroup->BeginLayout(&dc);
    nWidth = pGroup->CalcWidth(&dc);
  }
  ~GroupPass() { pGroup->EndLayout(); }
  BOOL Reduce(int nLevel, int nExcess = 10) {
    if (!pGroup->ReduceSize(nLevel, nExcess)) return FALSE;
    nWidth = pGroup->CalcWidth(&dc);
    return TRUE;
  }

  LayoutTestBed bed;
  CClientDC dc;
  CXTPRibbonTab* pTab = nullptr;
  CXTPRibbonGroup* pGroup = nullptr;
  int nWidth = 0;
};

}  // namespace

TEST(RibbonGroupLayout, BeginLayoutGivesLargeIconsTheLargeStyle) {
  GroupPass pass("LSL");
  EXPECT_EQ(RibbonStyles(pass.pGroup), "434");
  // Columns: large, small, large; 2 on each side.
  EXPECT_EQ(pass.nWidth, 2 + 40 + 60 + 40 + 2);
}

TEST(RibbonGroupLayout, ColumnLayoutStacksSmallButtonsThreeHigh) {
  GroupPass pass("SSSS|S");
  pass.pGroup->Reposition(pass.nWidth, CRect(10, 3, 0, 0));
  pass.pGroup->EndLayout();
  const CRect rc0 = pass.pGroup->GetAt(0)->GetRect();
  const CRect rc2 = pass.pGroup->GetAt(2)->GetRect();
  const CRect rc3 = pass.pGroup->GetAt(3)->GetRect();
  const CRect rc4 = pass.pGroup->GetAt(4)->GetRect();
  EXPECT_EQ(rc0, CRect(14, 5, 74, 27));
  EXPECT_EQ(rc2.left, rc0.left);
  EXPECT_EQ(rc2.top, 5 + 44);
  EXPECT_EQ(rc3, CRect(74, 5, 134, 27));
  // A begin-group control starts a column 6 further right.
  EXPECT_EQ(rc4.left, 134 + 6);
  EXPECT_EQ(pass.pGroup->GetRect(), CRect(10, 3, 10 + pass.nWidth + 5, 3 + 93 - 7));
  EXPECT_EQ(pass.pGroup->GetLayoutState(), nullptr);
  pass.pGroup->BeginLayout(&pass.dc);  // for the destructor's EndLayout
}

TEST(RibbonGroupLayout, CentringSpreadsEachColumnAndCentresUnderAWideCaption) {
  struct Case {
    const char* pszControls;
    BOOL bCentering;
    int nCaptionWidth;  // 0: the group's own
    int nWidth;         // 0: the measured width
    std::vector<CRect> rects;
  };
  // Placed at (10, 3); a column is spread over 93 - 7 - 17 - 3 = 66.
  const Case cases[] = {
      // Two small buttons (64 wide) under a caption of 100: moved right by
      // (100 - 64) / 2, the free 22 split in three.
      {"SS", TRUE, 100, 100, {CRect(32, 12, 92, 34), CRect(32, 41, 92, 63)}},
      // Wider than the caption: no horizontal centring, still spread.
      {"SS", TRUE, 100, 120, {CRect(14, 12, 74, 34), CRect(14, 41, 74, 63)}},
      {"SS", FALSE, 100, 100, {CRect(14, 5, 74, 27), CRect(14, 27, 74, 49)}},
      // A full column stays; the last column, of one button, is centred.
      {"SSSS",
       TRUE,
       0,
       0,
       {CRect(14, 5, 74, 27), CRect(14, 27, 74, 49), CRect(14, 49, 74, 71), CRect(74, 27, 134, 49)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pszControls) + (c.bCentering ? " centred " : " ") +
                 std::to_string(c.nWidth));
    GroupPass pass(c.pszControls);
    pass.pGroup->SetControlsCentering(c.bCentering);
    if (c.nCaptionWidth) pass.pGroup->GetLayoutState()->nCaptionWidth = c.nCaptionWidth;
    pass.pGroup->Reposition(c.nWidth ? c.nWidth : pass.nWidth, CRect(10, 3, 0, 0));
    pass.pGroup->EndLayout();
    ASSERT_EQ(pass.pGroup->GetCount(), static_cast<int>(c.rects.size()));
    for (int i = 0; i < pass.pGroup->GetCount(); ++i)
      EXPECT_EQ(pass.pGroup->GetAt(i)->GetRect(), c.rects[i]) << i;
    pass.pGroup->BeginLayout(&pass.dc);  // for the destructor's EndLayout
  }
}

TEST(RibbonGroupLayout, ReductionLevelsTurnRunsOfRecords) {
  struct Case {
    const char* pszControls;
    int nLevel;
    BOOL bChanged;
    const char* pszStyles;
  };
  const Case cases[] = {
      // The last three of four large buttons become stacked small ones.
      {"LLLL", 0, TRUE, "4333"},
      // A run may not cross a begin-group control except at its left end.
      {"LL|LL", 0, FALSE, "4444"},
      {"L|LLL", 0, TRUE, "4333"},
      {"LLL|L", 0, TRUE, "3334"},
      // Level 1 takes a run with at least one large button.
      {"LSSL", 0, FALSE, "4334"},
      {"LSSL", 1, TRUE, "4333"},
      // Level 2 needs a full column of small buttons.
      {"SSSS", 2, TRUE, "2223"},
      {"SSLS", 2, FALSE, "3343"},
      {"SSS", 2, FALSE, "333"},
      // Without a column the last gallery shows as a large button.
      {"GSSL", 2, TRUE, "4334"},
      // One or two records are never reduced at levels 0 to 2.
      {"LL", 0, FALSE, "44"},
      {"SS", 2, FALSE, "33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pszControls) + " level " + std::to_string(c.nLevel));
    GroupPass pass(c.pszControls);
    EXPECT_EQ(pass.Reduce(c.nLevel), c.bChanged);
    EXPECT_EQ(RibbonStyles(pass.pGroup), c.pszStyles);
  }
}

TEST(RibbonGroupLayout, SecondLevelZeroCallFindsNoRun) {
  GroupPass pass("LLLL");
  const int nWide = pass.nWidth;
  ASSERT_TRUE(pass.Reduce(0));
  EXPECT_EQ(pass.nWidth, 2 + 40 + 60 + 2);
  EXPECT_LT(pass.nWidth, nWide);
  EXPECT_FALSE(pass.Reduce(0));
  EXPECT_EQ(RibbonStyles(pass.pGroup), "4333");
}

TEST(RibbonGroupLayout, CollapseNeedsTwoRecordsAndHidesThem) {
  {
    GroupPass pass("L");
    EXPECT_FALSE(pass.Reduce(3));
  }
  GroupPass pass("LL");
  ASSERT_TRUE(pass.Reduce(3));
  EXPECT_TRUE(pass.pGroup->IsReduced());
  EXPECT_FALSE(pass.Reduce(3));
  const int nPopup = pass.pGroup->GetControlGroupPopup()->GetSize(&pass.dc).cx;
  EXPECT_EQ(pass.nWidth, nPopup - 5);
  pass.pGroup->Reposition(pass.nWidth, CRect(0, 0, 0, 0));
  // The collapsed group is exactly as wide as its popup button.
  EXPECT_EQ(pass.pGroup->GetRect().Width(), nPopup);
  pass.pGroup->EndLayout();
  EXPECT_TRUE(pass.pGroup->GetAt(0)->GetHideFlags() & xtpHideWrap);
  EXPECT_FALSE(pass.pGroup->GetAt(0)->IsVisible());
  // The next pass brings the controls back.
  pass.pGroup->BeginLayout(&pass.dc);
  EXPECT_FALSE(pass.pGroup->IsReduced());
  EXPECT_EQ(pass.pGroup->GetLayoutState()->nRecordCount, 2);
  pass.pGroup->EndLayout();
  EXPECT_TRUE(pass.bed.pRibbon->m_bGroupReducedChanged);
  EXPECT_TRUE(pass.pGroup->GetAt(0)->IsVisible());
  pass.pGroup->BeginLayout(&pass.dc);
}

TEST(RibbonGroupLayout, CaptionWideGroupShrinksOnlyAtLevelTwo) {
  GroupPass pass("SSS");
  GROUP_LAYOUT_STATE* pState = pass.pGroup->GetLayoutState();
  const int nControls = pState->nControlsWidth;
  pState->nCaptionWidth = nControls + 50;
  for (int nLevel : {0, 1, 3}) EXPECT_FALSE(pass.Reduce(nLevel, 20)) << nLevel;
  ASSERT_TRUE(pass.Reduce(2, 20));
  EXPECT_EQ(pass.nWidth, nControls + 30);
  ASSERT_TRUE(pass.Reduce(2, 1000));
  EXPECT_EQ(pass.nWidth, nControls);
  // Now the group is as wide as its controls and may collapse.
  EXPECT_TRUE(pass.Reduce(3));
}

TEST(RibbonGroupLayout, NarrowControlsUnderAWideCaptionNeverReduce) {
  GroupPass pass("");
  GROUP_LAYOUT_STATE* pState = pass.pGroup->GetLayoutState();
  ASSERT_LE(pState->nControlsWidth, 16);
  pState->nCaptionWidth = 80;
  for (int nLevel = 0; nLevel <= 3; ++nLevel) EXPECT_FALSE(pass.Reduce(nLevel, 50)) << nLevel;
}

TEST(RibbonGroupLayout, ControlsGroupingStaysInOneRowWhenTheAreaIsLow) {
  LayoutTestBed bed;
  CClientDC dc(bed.pRibbon);
  bed.pRibbon->m_nGroupsHeight = 9 + 17 + 40;  // area below two rows
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "SS|SS|SS", 100);
  pGroup->SetControlsGrouping(TRUE);
  pGroup->BeginLayout(&dc);
  const int nWidth = pGroup->CalcWidth(&dc);
  EXPECT_EQ(nWidth, 6 * 60 + 2 * 3 + 4);
  pGroup->EndLayout();
  for (int i = 1; i < pGroup->GetCount(); ++i)
    EXPECT_EQ(pGroup->GetAt(i)->GetRect().top, pGroup->GetAt(0)->GetRect().top) << i;
}

TEST(RibbonGroupLayout, ControlsGroupingWrapsIntoRowsAndLevelOneNarrows) {
  LayoutTestBed bed;
  CClientDC dc(bed.pRibbon);
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "SS|SS|SS", 100);
  pGroup->SetControlsGrouping(TRUE);
  pGroup->BeginLayout(&dc);
  const int nTwoRows = pGroup->CalcWidth(&dc);
  // Rows of 2 and 4 buttons; a begin-group control adds 3 even at a row
  // start.
  EXPECT_EQ(nTwoRows, 3 + 4 * 60 + 3 + 4);
  EXPECT_FALSE(pGroup->ReduceSize(0, 10));
  ASSERT_TRUE(pGroup->ReduceSize(1, 10));
  const int nThreeRows = pGroup->CalcWidth(&dc);
  EXPECT_EQ(nThreeRows, 3 + 2 * 60 + 4);
  pGroup->EndLayout();
  // Three rows, spread over the area.
  std::vector<int> tops;
  for (int i = 0; i < pGroup->GetCount(); ++i) {
    const int nTop = pGroup->GetAt(i)->GetRect().top;
    if (tops.empty() || tops.back() != nTop) tops.push_back(nTop);
  }
  EXPECT_EQ(tops.size(), 3u);
}

TEST(RibbonGroupLayout, ReduceGroupsFitsFromTheRightAndStopsWhenDone) {
  struct Case {
    int nAvailable;
    const char* pszFirst;
    const char* pszSecond;
    BOOL bSecondCollapsed;
  };
  // Natural widths: 4 * 40 + 4 = 164 each, 7 between them: 335.
  const Case cases[] = {
      {335, "4444", "4444", FALSE},  // exact fit: nothing changes
      {334, "4444", "4333", FALSE},  // the last group gives way first
      {230, "4333", "4333", FALSE},
      // Level 1 turns the large button of each group to small (wider:
      // two columns of small buttons), then level 2 turns full columns to
      // icons, the last group first.
      {200, "2223", "2223", FALSE},
      // Nothing more to reduce: the last group collapses.
      {170, "2223", "2223", TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nAvailable);
    LayoutTestBed bed;
    CClientDC dc(bed.pRibbon);
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pFirst = AddDescribedGroup(bed, pTab, "LLLL", 100);
    CXTPRibbonGroup* pSecond = AddDescribedGroup(bed, pTab, "LLLL", 200);
    int widths[2];
    CXTPRibbonGroup* groups[2] = {pFirst, pSecond};
    for (int i = 0; i < 2; ++i) {
      groups[i]->BeginLayout(&dc);
      widths[i] = groups[i]->CalcWidth(&dc);
    }
    ASSERT_EQ(widths[0] + 7 + widths[1], 335);
    pTab->GetGroups()->ReduceGroups(&dc, widths, c.nAvailable);
    EXPECT_EQ(RibbonStyles(pFirst), c.pszFirst);
    EXPECT_EQ(RibbonStyles(pSecond), c.pszSecond);
    EXPECT_EQ(pSecond->IsReduced(), c.bSecondCollapsed);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(widths[i], groups[i]->CalcWidth(&dc));
    for (CXTPRibbonGroup* pGroup : groups) pGroup->EndLayout();
  }
}

TEST(RibbonGroupLayout, SpareWidthWidensTheLastResizableGallery) {
  struct Case {
    int nExtra;
    int nGalleryWidth;
  };
  // The gallery is 104 wide; items of 20, ten of them, borders 2 + 2.
  const Case cases[] = {{0, 104}, {1, 104}, {19, 104}, {45, 144}, {1000, 204}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nExtra);
    LayoutTestBed bed;
    CClientDC dc(bed.pRibbon);
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "LG", 100);
    pGroup->BeginLayout(&dc);
    int nWidth = pGroup->CalcWidth(&dc);
    pTab->GetGroups()->ReduceGroups(&dc, &nWidth, nWidth + c.nExtra);
    EXPECT_EQ(nWidth, 2 + 40 + c.nGalleryWidth + 2);
    pGroup->Reposition(nWidth, CRect(0, 0, 0, 0));
    pGroup->EndLayout();
    EXPECT_EQ(pGroup->GetAt(1)->GetRect().Width(), c.nGalleryWidth);
  }
}

TEST(RibbonGroupLayout, SpareWidthWidensAGalleryControlByWholeItems) {
  // The command bars' gallery, with its items held here.
  class CItemsGallery : public CXTPControlGallery {
   public:
    CXTPControlGalleryItems* GetItems() const override { return m_pItems; }
    CXTPControlGalleryItems* m_pItems = nullptr;
  };
  struct Case {
    int nExtra;
    int nResizable;
    int nItems;
    int nGalleryWidth;
  };
  // 100 wide; items of 20, borders 1 + 1: ten items reach 202.
  const Case cases[] = {{45, 1, 10, 140}, {1000, 1, 10, 202}, {19, 1, 10, 100},
                        {45, 0, 10, 100}, {45, 2, 10, 100},   {45, 1, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nExtra) + " resizable " + std::to_string(c.nResizable) +
                 " items " + std::to_string(c.nItems));
    LayoutTestBed bed;
    CClientDC dc(bed.pRibbon);
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "L", 100);
    auto* pItems = new CXTPControlGalleryItems;
    pItems->m_szItem = CSize(20, 20);
    for (int i = 0; i < c.nItems; ++i) pItems->AddItem(i + 1);
    auto* pGallery = new CItemsGallery;
    pGallery->m_pItems = pItems;
    pGallery->m_nWidth = 100;
    pGallery->SetResizable(c.nResizable);
    pGallery->ShowBorders(TRUE);
    pGallery->ShowScrollBar(FALSE);
    pGroup->AddControl(pGallery, 101);
    pGroup->BeginLayout(&dc);
    int nWidth = pGroup->CalcWidth(&dc);
    ASSERT_EQ(nWidth, 2 + 40 + 100 + 2);
    pTab->GetGroups()->ReduceGroups(&dc, &nWidth, nWidth + c.nExtra);
    EXPECT_EQ(nWidth, 2 + 40 + c.nGalleryWidth + 2);
    pGroup->Reposition(nWidth, CRect(0, 0, 0, 0));
    pGroup->EndLayout();
    EXPECT_EQ(pGroup->GetAt(1)->GetRect().Width(), c.nGalleryWidth);
    pGroup->RemoveAll();
    pItems->InternalRelease();
  }
}

TEST(RibbonGroupLayout, StripOffsetStaysWithinTheOverflow) {
  struct Case {
    int nLength;
    int nRequested;
    int nOffset;
    BOOL bLeft;
    BOOL bRight;
  };
  // Two collapsed-proof groups of one large button (44 each): total is
  // -7 + 2 * (5 + 44) = 91.
  const Case cases[] = {
      {200, 50, 0, FALSE, FALSE}, {91, 50, 0, FALSE, FALSE},   {81, 50, 10, TRUE, FALSE},
      {61, 5, 5, TRUE, TRUE},     {61, -20, 0, FALSE, TRUE},   {61, 1000, 30, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nLength * 10000 + c.nRequested);
    LayoutTestBed bed;
    CClientDC dc(bed.pRibbon);
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pFirst = AddDescribedGroup(bed, pTab, "L", 100);
    CXTPRibbonGroup* pSecond = AddDescribedGroup(bed, pTab, "L", 200);
    bed.pRibbon->SetGroupsScrollPos(c.nRequested);
    const CRect rcMargins(4, 3, 6, 0);
    pTab->GetGroups()->Layout(&dc, c.nLength + 10, &rcMargins);
    EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), c.nOffset);
    EXPECT_EQ(bed.pRibbon->GetGroupsScrollPos(), c.nOffset);
    EXPECT_EQ(pFirst->GetRect().left, 4 - c.nOffset);
    EXPECT_EQ(pSecond->GetRect().left, 4 - c.nOffset + 5 + 44);
    EXPECT_EQ(bed.pRibbon->m_pControlScrollGroupsLeft->IsVisible(), c.bLeft);
    EXPECT_EQ(bed.pRibbon->m_pControlScrollGroupsRight->IsVisible(), c.bRight);
  }
}

TEST(RibbonGroupLayout, EditsAndCombosOfAColumnShareTheWidestLabel) {
  // 'E' an edit, 'C' a combo, 'B' a button; each record's column is its
  // left and right edges.
  struct Record {
    char kind;
    int nLeft, nRight;
    int nLabel;
    int nExpected;  // the label afterwards
  };
  struct Case {
    const char* name;
    std::vector<Record> records;
    BOOL bAlign;  // the group's align-labels switch
  };
  const Case cases[] = {
      {"one column of edit, combo and button",
       {{'E', 2, 102, 30, 50}, {'C', 2, 102, 50, 50}, {'B', 2, 102, 0, 0}, {'E', 104, 204, 20, 20}},
       TRUE},
      {"a lone edit beside a button",
       {{'E', 2, 102, 30, 30}, {'B', 2, 102, 0, 0}},
       TRUE},
      {"equal left edges but other right edges",
       {{'E', 2, 102, 30, 30}, {'E', 2, 90, 45, 45}},
       TRUE},
      {"two runs of the same edges apart",
       {{'E', 2, 102, 30, 30}, {'B', 104, 140, 0, 0}, {'E', 2, 102, 45, 45}},
       TRUE},
      {"three edits",
       {{'E', 2, 102, 30, 45}, {'E', 2, 102, 45, 45}, {'C', 2, 102, 10, 45}},
       TRUE},
      {"the switch off",
       {{'E', 2, 102, 30, 30}, {'C', 2, 102, 50, 50}},
       FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutTestBed bed;
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pGroup = pTab->GetGroups()->Add(L"", -1);
    pGroup->m_bAlignEditLabels = c.bAlign;
    int nId = 100;
    for (const Record& r : c.records)
      pGroup->Add(r.kind == 'E'   ? xtpControlEdit
                  : r.kind == 'C' ? xtpControlComboBox
                                  : xtpControlButton,
                  nId++);
    CClientDC dc(bed.pRibbon);
    pGroup->BeginLayout(&dc);
    GROUP_LAYOUT_STATE* pState = pGroup->GetLayoutState();
    ASSERT_EQ(pState->nRecordCount, static_cast<int>(c.records.size()));
    auto label = [](CXTPControl* pControl) -> int* {
      if (auto* pEdit = dynamic_cast<CXTPControlEdit*>(pControl)) return &pEdit->m_nLabelWidth;
      if (auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pControl)) return &pCombo->m_nLabelWidth;
      return nullptr;
    };
    auto repositioned = [](CXTPControl* pControl) {
      if (auto* pEdit = dynamic_cast<CXTPControlEdit*>(pControl)) return &pEdit->m_bDelayReposition;
      if (auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pControl)) return &pCombo->m_bDelayReposition;
      return static_cast<BOOL*>(nullptr);
    };
    for (int i = 0; i < pState->nRecordCount; ++i) {
      CONTROL_LAYOUT_RECORD& rec = pState->arrRecords[i];
      rec.rcControl = CRect(c.records[i].nLeft, 22 * i, c.records[i].nRight, 22 * i + 22);
      if (int* p = label(rec.pControl)) *p = c.records[i].nLabel;
      if (BOOL* p = repositioned(rec.pControl)) *p = FALSE;
    }
    // Placing the controls at the end of the pass uses up the marks, so
    // they are read after the alignment itself.
    if (c.bAlign) {
      pGroup->AlignEditWidths();
      for (int i = 0; i < pState->nRecordCount; ++i)
        if (BOOL* p = repositioned(pState->arrRecords[i].pControl)) {
          EXPECT_EQ(*p, c.records[i].nExpected != c.records[i].nLabel) << i;
        }
    }
    pGroup->EndLayout();
    for (int i = 0; i < pGroup->GetCount(); ++i)
      if (int* p = label(pGroup->GetAt(i))) {
        EXPECT_EQ(*p, c.records[i].nExpected) << i;
      }
  }
}
