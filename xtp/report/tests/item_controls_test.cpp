// Buttons drawn inside a cell: their layout, press, drag out and in, the
// notification of a completed click, the collection and its persistence.
#include <gtest/gtest.h>

#include "ReportTesting.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;

struct ControlsFixture : InputFixture {
  ControlsFixture() {
    pButton = new CXTPReportRecordItemButton();
    pButton->m_sizeControl = CSize(20, 0);
    pButton->m_nAlignment = 2;
    pButton->m_strCaption = L"...";
    Item()->GetItemControls()->Add(pButton);
    Layout();
  }
  CXTPReportRecordItem* Item() const { return Rows()->GetAt(1)->GetRecord()->GetItem(0); }
  CPoint Center() const { return pButton->GetRect().CenterPoint(); }
  HWND Hook() const {
    return Item()->m_pItemControlHookWnd ? Item()->m_pItemControlHookWnd->GetSafeHwnd() : nullptr;
  }
  // A message to the capture window at a point of the report's client area.
  void ToHook(UINT message, CPoint ptClient, WPARAM wp) {
    CPoint pt = ptClient;
    ::MapWindowPoints(report.GetSafeHwnd(), Hook(), &pt, 1);
    ::SendMessageW(Hook(), message, wp, MAKELPARAM(pt.x, pt.y));
  }
  int Notices() const { return parent.Count(XTP_REPORT_NOTIFY_ITEM_CONTROL); }
  CXTPReportRecordItemButton* pButton;
};

TEST(ReportItemControls, AButtonTakesItsWidthAtTheCellsRight) {
  ControlsFixture f;
  const CRect rcCell = f.Rows()->GetAt(1)->GetItemRect(f.Item());
  const CRect rc = f.pButton->GetRect();
  EXPECT_EQ(20, rc.Width());
  EXPECT_EQ(rcCell.right, rc.right);
  EXPECT_EQ(rcCell.top, rc.top);
  EXPECT_EQ(f.pButton, f.Item()->HitTestItemControl(f.Center()));
  EXPECT_EQ(nullptr, f.Item()->HitTestItemControl(CPoint(rc.left - 5, rc.top + 2)));
}

TEST(ReportItemControls, AClickTellsTheOwnerOnlyWhenItEndsOnTheButton) {
  struct Case {
    bool bDragOut, bBackIn;
    int nNotices;
  } cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
  for (const Case& c : cases) {
    ControlsFixture f;
    const CPoint ptIn = f.Center();
    const CPoint ptOut(ptIn.x, ptIn.y + 60);
    f.Mouse(WM_LBUTTONDOWN, ptIn);
    ASSERT_NE(nullptr, f.Hook());
    EXPECT_EQ(f.Hook(), ::GetCapture());
    EXPECT_EQ(xtpReportItemControlStatePressed, f.pButton->GetState());
    CPoint ptUp = ptIn;
    if (c.bDragOut) {
      f.ToHook(WM_MOUSEMOVE, ptOut, MK_LBUTTON);
      EXPECT_EQ(xtpReportItemControlStateNormal, f.pButton->GetState());
      ptUp = ptOut;
    }
    if (c.bBackIn) {
      f.ToHook(WM_MOUSEMOVE, ptIn, MK_LBUTTON);
      EXPECT_EQ(xtpReportItemControlStatePressed, f.pButton->GetState());
      ptUp = ptIn;
    }
    f.ToHook(WM_LBUTTONUP, ptUp, 0);
    EXPECT_EQ(nullptr, f.Item()->m_pItemControlHookWnd);
    EXPECT_EQ(xtpReportItemControlStateNormal, f.pButton->GetState());
    EXPECT_EQ(c.nNotices, f.Notices()) << c.bDragOut << c.bBackIn;
  }
}

TEST(ReportItemControls, ADisabledButtonStaysInert) {
  ControlsFixture f;
  f.pButton->SetEnable(FALSE);
  f.Mouse(WM_LBUTTONDOWN, f.Center());
  EXPECT_NE(xtpReportItemControlStatePressed, f.pButton->GetState());
  if (f.Hook()) f.ToHook(WM_LBUTTONUP, f.Center(), 0);
  EXPECT_EQ(xtpReportItemControlStateDisabled, f.pButton->GetState());
  EXPECT_EQ(0, f.Notices());
}

TEST(ReportItemControls, RemovingRenumbersAndStateIconsFallBack) {
  CXTPReportRecordItemControls controls;
  for (int i = 0; i < 4; i++) controls.Add(new CXTPReportRecordItemButton());
  CXTPReportRecordItemControl* pThird = controls.GetAt(2);
  controls.RemoveAt(1);
  controls.RemoveAt(7);  // ignored
  ASSERT_EQ(3, controls.GetCount());
  EXPECT_EQ(pThird, controls.GetAt(1));
  for (int i = 0; i < 3; i++) EXPECT_EQ(i, controls.GetAt(i)->GetIndex());

  CXTPReportRecordItemControl* p = controls.GetAt(0);
  EXPECT_EQ(-1, p->GetIconIndex(3));
  p->SetIconIndex(0, 7);
  p->SetIconIndex(3, 9);
  EXPECT_EQ(9, p->GetIconIndex(3));
  EXPECT_EQ(7, p->GetIconIndex(2));
}

TEST(ReportItemControls, TheCaptionLeavesTheirRoom) {
  ControlsFixture f;  // 20 pixels at the right
  auto* pLeft = new CXTPReportRecordItemButton();
  pLeft->m_sizeControl = CSize(30, 0);
  f.Item()->GetItemControls()->Add(pLeft);
  const CRect rcCell = f.Rows()->GetAt(1)->GetItemRect(f.Item());
  XTP_REPORTRECORDITEM_ARGS args(&f.report, f.Rows()->GetAt(1), f.pName);
  CRect rc = rcCell;
  f.Item()->GetCaptionRect(&args, rc);
  EXPECT_EQ(rcCell.left + 30, rc.left);
  EXPECT_EQ(rcCell.right - 20, rc.right);
  // A control without a width of its own takes what is left.
  auto* pRest = new CXTPReportRecordItemButton();
  pRest->m_sizeControl = CSize(-1, 0);
  f.Item()->GetItemControls()->Add(pRest);
  rc = rcCell;
  f.Item()->GetCaptionRect(&args, rc);
  EXPECT_EQ(0, rc.Width());
}

TEST(ReportItemControls, TheStateIconIsDrawnOnScreenAndOnPrinters) {
  ControlsFixture f;
  ASSERT_TRUE(AddRedImage(f.report));
  f.pButton->m_strCaption.Empty();
  f.pButton->m_sizeControl = CSize(24, 0);
  f.report.GetPaintManager()->m_bUseThemes = FALSE;
  const CRect rcCell(0, 0, 80, 20);
  for (bool bPrinting : {false, true}) {
    for (int nIcon : {-1, 5}) {
      f.pButton->m_mapStateIcons.RemoveAll();
      if (nIcon != -1) f.pButton->SetIconIndex(xtpReportItemControlStateNormal, nIcon);
      zel::testing::DibTarget dib(80, 20);
      CDC dc;
      dc.Attach(dib.dc());
      dc.m_bPrinting = bPrinting;
      XTP_REPORTRECORDITEM_DRAWARGS args;
      args.pDC = &dc;
      args.pControl = &f.report;
      args.pItem = f.Item();
      CRect rc = rcCell;
      f.report.GetPaintManager()->DrawItemControl(&args, f.pButton, rc);
      dc.Detach();
      // The button's content is 20 x 16: the 10 x 8 icon whole in its middle.
      EXPECT_EQ(nIcon == -1 ? 0 : 80, dib.CountColor(f.pButton->GetRect(), RGB(255, 0, 0)))
          << bPrinting << " " << nIcon;
    }
  }
}

Bytes SaveItem(CXTPReportRecordItem& item, int nSchema) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    item.DoPropExchange(&px);
  });
}

void LoadItem(CXTPReportRecordItem& item, const Bytes& bytes, int nSchema) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    item.DoPropExchange(&px);
  });
}

void FillControls(CXTPReportRecordItem& item) {
  auto* pButton = new CXTPReportRecordItemButton();
  pButton->m_strCaption = L"Go";
  pButton->m_nAlignment = 2;
  pButton->m_sizeControl = CSize(30, 12);
  pButton->SetEnable(FALSE);
  pButton->SetIconIndex(1, 4);
  item.GetItemControls()->Add(new CXTPReportRecordItemButton());
  item.GetItemControls()->Add(pButton);
}

TEST(ReportItemControls, TheyTravelWithTheItemFromSchema33On) {
  CXTPReportRecordItem saved;
  FillControls(saved);
  CXTPReportRecordItem loaded;
  LoadItem(loaded, SaveItem(saved, 33), 33);
  ASSERT_EQ(2, loaded.GetItemControls()->GetCount());
  CXTPReportRecordItemControl* p = loaded.GetItemControls()->GetAt(1);
  EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemButton)));
  EXPECT_EQ(1, p->GetIndex());
  EXPECT_EQ(CString(L"Go"), p->m_strCaption);
  EXPECT_EQ(2, p->m_nAlignment);
  EXPECT_EQ(CSize(30, 12), p->m_sizeControl);
  EXPECT_FALSE(p->GetEnable());
  EXPECT_EQ(4, p->GetIconIndex(1));
  // An older schema keeps no controls.
  CXTPReportRecordItem old;
  LoadItem(old, SaveItem(saved, 32), 32);
  EXPECT_EQ(nullptr, old.m_pItemControls);
  // ... and an item that had controls loses them to an older store.
  CXTPReportRecordItem had;
  FillControls(had);
  LoadItem(had, SaveItem(saved, 32), 32);
  EXPECT_TRUE(had.m_pItemControls == nullptr || had.m_pItemControls->GetCount() == 0);
}

std::string LoadsItemSafely(const Bytes& bytes) {
  CXTPReportRecordItem item;
  try {
    LoadItem(item, bytes, 33);
  } catch (CException* e) {
    e->Delete();
  }
  CXTPReportRecordItemControls* pControls = item.m_pItemControls;
  for (int i = 0; pControls && i < pControls->GetCount(); i++)
    if (pControls->GetAt(i) == nullptr || pControls->GetAt(i)->GetIndex() != i)
      return "a control lost its place";
  return std::string();
}

TEST(ReportItemControlsRobustness, MutatedStoredControls) {
  CXTPReportRecordItem saved;
  FillControls(saved);
  const Bytes sample = SaveItem(saved, 33);
  zel::testing::FuzzOptions options;
  options.count = 5000;
  zel::testing::FuzzBytes({sample}, LoadsItemSafely, zel::testing::FromEnvironment(options));
}

}  // namespace
