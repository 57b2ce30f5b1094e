// Records dragged over and dropped on the report, called as its drop
// target would call it (the target is never registered): the marker, the
// refusals, copies and moves, and the drag scroll at the edges.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ReportTesting.h"
#include "mfc/ole/DataObject.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportDropTarget.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;

constexpr int kEnter = 0, kLeave = 1, kOver = 2;

// A data object offering the bytes in the records format.
class DropData {
 public:
  DropData(CLIPFORMAT cf, const Bytes& bytes) {
    // A movable block of size zero would come back discarded, with no memory to lock, so empty
    // bytes still get one byte; the copy below is then skipped.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!bytes.empty()) memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    m_source.CacheGlobalData(cf, h);
    m_object.Attach(m_source.GetDataObject(TRUE));
  }
  COleDataObject* operator&() { return &m_object; }

 private:
  COleDataSource m_source;
  // Declared after m_source, so it is destroyed first, while the source it is attached to still
  // exists.
  COleDataObject m_object;
};

// The report's rows a .. e, drops accepted in the records format.
struct DropFixture : InputFixture {
  DropFixture() {
    cf = CXTPReportControl::GetRecordsClipboardFormat();
    report.m_cfReport = cf;
    // Only flag 1 is set: drops are accepted, but this report offers no data when it is dragged
    // from.
    report.m_nDragFlags = 1;
  }
  // The records stream of new records named by the labels.
  Bytes Stream(std::initializer_list<const wchar_t*> names) {
    // Builds a separate record list, archives it with the report's own SaveRecords and then
    // releases it, so that only bytes are left and no record is shared with the report.
    CXTPReportRecords* pRecords = new CXTPReportRecords();
    for (const wchar_t* name : names) pRecords->Add(Make(name, 1, L"y"));
    const Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      report.SaveRecords(&px, pRecords);
    });
    pRecords->InternalRelease();
    return bytes;
  }
  // Where a pointer dy pixels below the middle of row nRow lies.
  CPoint Below(int nRow, int dy) {
    // A row from 40 to 60 has its middle at 50, so dy 2 gives 52 in the lower half and dy -2 gives
    // 48 in the upper.
    const CRect rc = Rows()->GetAt(nRow)->GetRect();
    return CPoint(rc.left + 10, (rc.top + rc.bottom) / 2 + dy);
  }
  std::wstring Records() const {
    std::wstring text;
    CXTPReportRecords* pRecords = report.GetRecords();
    for (int i = 0; i < pRecords->GetCount(); i++)
      text += (i ? L"|" : L"") + std::wstring(pRecords->GetAt(i)->GetItem(0)->GetCaption(nullptr).GetString());
    return text;
  }
  CLIPFORMAT cf = 0;
};

// Built on InputFixture, so the test sets neither a format nor a drag flag: the enter and the over
// phase must both refuse, and a drop after them too.
TEST(ReportDragOver, TheConstructionDefaultsRefuseEveryDrag) {
  InputFixture f;
  DropData data(CXTPReportControl::GetRecordsClipboardFormat(), {});
  const CPoint pt = f.RowPoint(1);
  for (int nState : {kEnter, kOver}) {
    EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_NONE), f.report.OnDragOver(&data, 0, pt, nState));
    EXPECT_EQ(-1, f.report.m_nDropPos);
  }
  EXPECT_EQ(0u, f.report.m_uAutoScrollTimerID);
  EXPECT_FALSE(f.report.OnDrop(&data, DROPEFFECT_COPY, pt));
}

// For a row from 20 to 40 the marker is 39 below the middle and 19 at or above it, the last pixel
// line before the row. Without keys the effect is a move, with Ctrl a copy. The calls use kOver
// alone, so the marker needs no kEnter first.
TEST(ReportDragOver, TheMarkerStandsOnTheEdgeOfTheNearerHalf) {
  DropFixture f;
  DropData data(f.cf, f.Stream({L"n"}));
  const CRect rc = f.Rows()->GetAt(1)->GetRect();
  struct Case {
    int dy;
    DWORD keys;
    int marker;
    DROPEFFECT effect;
  };
  const Case cases[] = {
      {2, 0, rc.bottom - 1, DROPEFFECT_MOVE},
      {-2, MK_CONTROL, rc.top - 1, DROPEFFECT_COPY},
      {0, 0, rc.top - 1, DROPEFFECT_MOVE},  // the middle itself counts as above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    EXPECT_EQ(c.effect, f.report.OnDragOver(&data, c.keys, f.Below(1, c.dy), kOver));
    EXPECT_EQ(c.marker, f.report.m_nDropPos);
  }
  EXPECT_EQ(7u, f.report.m_uAutoScrollTimerID);
  // A data object without the format is refused unless the owner takes it.
  DropData other(CF_TEXT, {'x', 0});
  EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_NONE), f.report.OnDragOver(&other, 0, f.Below(1, 2), kOver));
  EXPECT_EQ(-1, f.report.m_nDropPos);
  // The timer that the accepted drags started must be gone after the leave, which comes with no
  // data object.
  f.report.OnDragOver(nullptr, 0, CPoint(-1, -1), kLeave);
  EXPECT_EQ(0u, f.report.m_uAutoScrollTimerID);
}

TEST(ReportDragOver, EnterReadsTheDraggedRecordsForTheOwner) {
  DropFixture f;
  DropData data(f.cf, f.Stream({L"n", L"m"}));
  int nSeen = -1;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_DRAG_OVER) {
      auto* pNm = reinterpret_cast<XTP_NM_REPORTDRAGDROP*>(pHdr);
      nSeen = pNm->pRecords ? pNm->pRecords->GetCount() : -1;
      EXPECT_NE(nullptr, pNm->pDataSource);
      EXPECT_EQ(kEnter, pNm->nState);
    }
    return false;
  };
  f.report.OnDragOver(&data, 0, f.Below(0, 2), kEnter);
  EXPECT_EQ(2, nSeen);
  EXPECT_TRUE(f.report.m_bDragEntered);
  // The callback expects kEnter, so it is removed before the leave, which may notify with another
  // state.
  f.parent.answer = nullptr;
  f.report.OnDragOver(nullptr, 0, CPoint(-1, -1), kLeave);
  EXPECT_FALSE(f.report.m_bDragEntered);
  EXPECT_EQ(nullptr, f.report.m_pDropRecords);
}

TEST(ReportDragOver, DroppingOntoRowsShowsTheTargetRowSelectedUntilLeave) {
  DropFixture f;
  f.report.m_bDragMode = 1 | 2;  // feedback, and drop onto rows
  f.Start(0, {0, 4});
  DropData data(f.cf, f.Stream({L"n"}));
  // A result of 1 accepts nTargetRow and 0 refuses it: over row 2 the selection shown is c, over
  // row 1 it is empty, and the a and e selected by Start return on leave.
  f.parent.answer = [&](NMHDR* pHdr, LRESULT* pResult) {
    if (static_cast<int>(pHdr->code) != XTP_REPORT_NOTIFY_DROP_TARGET_ROW) return false;
    // The owner takes drops onto row c only.
    *pResult = reinterpret_cast<XTP_NM_REPORTDRAGDROP*>(pHdr)->nTargetRow == 2;
    return true;
  };
  f.report.OnDragOver(&data, 0, f.Below(2, 3), kEnter);
  EXPECT_EQ(L"c", f.Selected());
  f.report.OnDragOver(&data, 0, f.Below(1, 3), kOver);
  EXPECT_EQ(L"", f.Selected());
  f.report.OnDragOver(nullptr, 0, CPoint(-1, -1), kLeave);
  EXPECT_EQ(L"a|e", f.Selected()) << "leaving brings the selection back";
}

TEST(ReportDragSource, TheOwnerCancelsBeforeTheLoopRuns) {
  DropFixture f;
  // Flag 2 lets the report be dragged from; without flag 4 the effect offered is a copy only.
  f.report.m_nDragFlags = 1 | 2;
  f.Start(1, {1});
  CXTPReportRecords* pOffered = nullptr;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT* pResult) {
    if (static_cast<int>(pHdr->code) != XTP_REPORT_NOTIFY_BEGIN_DRAG_DATA) return false;
    auto* pNm = reinterpret_cast<XTP_NM_REPORTDRAGDROP*>(pHdr);
    EXPECT_NE(nullptr, pNm->pDataSource);
    EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_COPY), pNm->dropEffect);
    pOffered = pNm->pRecords;
    if (pOffered) {
      EXPECT_EQ(1, pOffered->GetCount());
    }
    // The flag is already up while the owner is asked and must be down again after the cancelling
    // result of -1.
    EXPECT_TRUE(f.report.m_bInternalDrag);
    *pResult = -1;
    return true;
  };
  f.report.StartDrag(f.RowPoint(1));
  EXPECT_NE(nullptr, pOffered);
  EXPECT_FALSE(f.report.m_bInternalDrag);
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_DRAG_COMPLETED));
  EXPECT_EQ(L"a|b|c|d|e", f.Records());
}

// None of 0, 1 and 8 contains flag 2 or 4, so the drag is announced to the owner but stops before
// any data is offered.
TEST(ReportDragSource, NothingIsOfferedWithoutAFormatOrPermission) {
  for (int nFlags : {0, 1, 8}) {
    DropFixture f;
    f.report.m_nDragFlags = nFlags;
    f.Start(1, {1});
    f.report.StartDrag(f.RowPoint(1));
    EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_BEGIN_DRAG)) << nFlags;
    EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_BEGIN_DRAG_DATA)) << nFlags;
  }
}

TEST(ReportDrop, ACopyGoesAfterTheRowWhenBelowItsMiddle) {
  DropFixture f;
  DropData data(f.cf, f.Stream({L"n", L"m"}));
  const CPoint pt = f.Below(1, 2);
  // The enter comes first, as in a real drag: it sets the marker that must be gone after OnDrop.
  // Below the middle of row 1 means insertion at index 2, so n and m land at 2 and 3 in their own
  // order.
  f.report.OnDragOver(&data, MK_CONTROL, pt, kEnter);
  EXPECT_TRUE(f.report.OnDrop(&data, DROPEFFECT_COPY, pt));
  EXPECT_EQ(L"a|b|n|m|c|d|e", f.Records());
  EXPECT_EQ(L"a|b|n|m|c|d|e", f.Shown());
  EXPECT_EQ(L"n|m", f.Selected());
  EXPECT_EQ(-1, f.report.m_nDropPos);
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_DROP));
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_DROP_COMPLETED));
}

// Record order does not decide the place of a row once rows are grouped or sorted, so no drop
// position is valid and the five records stay five.
TEST(ReportDrop, AGroupedOrSortedReportShowsNoMarkerAndTakesNothing) {
  for (bool bGroup : {true, false}) {
    SCOPED_TRACE(bGroup ? "grouped" : "sorted");
    DropFixture f;
    CXTPReportColumns* pColumns = f.report.GetColumns();
    (bGroup ? pColumns->GetGroupsOrder() : pColumns->GetSortOrder())->Add(f.pRegion);
    f.report.Populate();
    f.Layout();
    DropData data(f.cf, f.Stream({L"n"}));
    const CPoint pt = f.RowPoint(2);
    f.report.OnDragOver(&data, MK_CONTROL, pt, kEnter);
    EXPECT_EQ(-1, f.report.m_nDropPos);
    EXPECT_FALSE(f.report.m_bDropPositionValid);
    EXPECT_FALSE(f.report.OnDrop(&data, DROPEFFECT_COPY, pt));
    EXPECT_EQ(5, f.report.GetRecords()->GetCount());
  }
}

TEST(ReportDrop, AMoveWithinTheControlReordersItsRecords) {
  DropFixture f;
  DropData data(f.cf, f.Stream({L"a"}));
  // Set by hand, as it is during a drag begun in this report. The drop position is 3, after c;
  // taking a out moves the records before it down by one, so a ends at index 2.
  f.report.m_bInternalDrag = TRUE;
  f.Start(0, {0});
  const CPoint pt = f.Below(2, 2);
  f.report.OnDragOver(&data, 0, pt, kEnter);
  EXPECT_FALSE(f.report.OnDrop(&data, DROPEFFECT_MOVE, pt));  // the source removes nothing
  EXPECT_EQ(L"b|c|a|d|e", f.Records());
  EXPECT_EQ(L"a", f.Selected());
}

TEST(ReportDrop, MovingEveryRecordOntoItselfDoesNothing) {
  DropFixture f;
  DropData data(f.cf, f.Stream({L"a"}));
  f.report.m_bInternalDrag = TRUE;
  // With all five rows selected there is no other record left to place them by, so the drop ends
  // before the owner is notified.
  f.Start(0, {0, 1, 2, 3, 4});
  const CPoint pt = f.Below(2, 2);
  f.report.OnDragOver(&data, 0, pt, kEnter);
  EXPECT_FALSE(f.report.OnDrop(&data, DROPEFFECT_MOVE, pt));
  EXPECT_EQ(L"a|b|c|d|e", f.Records());
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_DROP));
}

TEST(ReportDrop, TheDropTargetHandsItsEventsToTheControl) {
  DropFixture f;
  CXTPReportDropTarget target(&f.report);
  DropData data(f.cf, f.Stream({L"n"}));
  const CPoint pt = f.Below(0, 2);
  EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_COPY), target.OnDragEnter(&f.report, &data, MK_CONTROL, pt));
  EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_NONE), target.OnDragScroll(&f.report, MK_CONTROL, pt));
  EXPECT_TRUE(target.OnDrop(&f.report, &data, DROPEFFECT_COPY, pt));
  EXPECT_EQ(L"a|n|b|c|d|e", f.Records());
}

// A body of 20 rows of 20 pixels in a 300 x 200 window, scrolled by rows.
struct ScrollFixture : DropFixture {
  ScrollFixture() {
    // Fifteen more rows make 20, or 400 pixels, twice the window's height, so there is a range to
    // scroll.
    for (int i = 0; i < 15; i++) Add(L"r", 1, L"x");
    report.Populate();
    Layout();
    report.AdjustScrollBars();
  }
  // The body scrolls by rows, so the position is the index of the first visible row, not a pixel
  // offset.
  int Top() {
    SCROLLINFO si = {sizeof(si), SIF_POS};
    report.GetScrollInfo(SB_VERT, &si, SIF_POS);
    return si.nPos;
  }
};

// DoDragScroll takes the start point and then the current one. Going from 12 to 10 is two pixels
// and does nothing; from 13 to 10 is three and steps one row up, also starting the timer. From row
// 3 three calls give 2, 1 and 0, and only the fourth, with no row left, stops the timer.
TEST(ReportDragScroll, NearTheTopItScrollsUpUntilTheFirstRow) {
  ScrollFixture f;
  ASSERT_TRUE(f.report.m_bVScrollBarVisible);
  f.report.SetTopRow(3);
  f.Layout();
  ASSERT_EQ(3, f.Top());
  const int nTop = f.Body()->m_rcSection.top;
  f.report.m_bDragEntered = TRUE;
  // Moved only 2 pixels up since the drag started: no step.
  f.report.StartDragScrollTimer();
  f.report.DoDragScroll(CPoint(10, nTop + 12), CPoint(10, nTop + 10));
  EXPECT_EQ(3, f.Top());
  EXPECT_EQ(0u, f.report.m_uAutoScrollTimerID);
  for (int nExpected : {2, 1, 0}) {
    f.report.DoDragScroll(CPoint(10, nTop + 13), CPoint(10, nTop + 10));
    f.Layout();
    EXPECT_EQ(nExpected, f.Top());
    EXPECT_EQ(7u, f.report.m_uAutoScrollTimerID);
  }
  f.report.DoDragScroll(CPoint(10, nTop + 13), CPoint(10, nTop + 10));
  EXPECT_EQ(0, f.Top());
  EXPECT_EQ(0u, f.report.m_uAutoScrollTimerID) << "the timer stops at the top";
  // Outside the band nothing scrolls.
  f.report.SetTopRow(2);
  f.Layout();
  f.report.DoDragScroll(CPoint(10, nTop + 60), CPoint(10, nTop + 40));
  EXPECT_EQ(2, f.Top());
}

TEST(ReportDragScroll, NearTheBottomItScrollsDown) {
  ScrollFixture f;
  const int nBottom = f.Body()->m_rcSection.bottom;
  f.report.m_bDragEntered = TRUE;
  f.report.DoDragScroll(CPoint(10, nBottom - 15), CPoint(10, nBottom - 10));
  f.Layout();
  EXPECT_EQ(1, f.Top());
}

TEST(ReportDropRobustness, MutatedDropDataChangesNothingUnlessItLoads) {
  DropFixture f;
  const Bytes sample = f.Stream({L"n", L"m"});
  // Counted after the fixture and the sample exist, so that each input must come back to this
  // number.
  const LONG nBase = CXTPReportDataAllocator::GetLiveCount();
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzBytes({sample}, [&](const Bytes& bytes) -> std::string {
    DropData data(f.cf, bytes);
    // The lower half of the last row puts loaded records at index 5 and after, so the clean-up can
    // cut there without touching a to e.
    const CPoint pt = f.Below(4, 2);
    f.report.OnDragOver(&data, MK_CONTROL, pt, kEnter);
    f.report.OnDrop(&data, DROPEFFECT_COPY, pt);
    // What a drop added goes again, so every input starts alike.
    CXTPReportRecords* pBody = f.report.GetRecords();
    if (pBody->GetCount() < 5) return "records were lost";
    while (pBody->GetCount() > 5) pBody->RemoveAt(5);
    // Rebuilt before the count below, as rows of the removed records would otherwise remain.
    f.report.Populate();
    if (f.report.m_pDropRecords != nullptr) return "the drop records were kept";
    if (CXTPReportDataAllocator::GetLiveCount() != nBase) return "objects left behind";
    return std::string();
  }, zel::testing::FromEnvironment(options));
}

}  // namespace
