// CZELScheduleTree over a small model (a group, two entities, an
// appointment of the first): what may be dragged and dropped, the drag's
// notifications to the parent with their records, and a drop that moves
// the item only between an accepted "before" and the "after".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZELScheduleTree.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

namespace {

// Runs the schedule tree in a real parent window and checks its drag and drop through its own
// methods, without a mouse. CParent turns the tree's drag notifications into log strings, answers
// them with m_nAnswer and takes the move message. The fixture builds the group, entity and
// appointment items and links them to the model, so each test calls OnBeginDrag, OnCancelDrag or
// OnDrop and compares the log. As the log grows with each call, a test clears it before the step
// it wants to look at.
constexpr UINT kTreeId = 13103;

class CParent : public CWnd {
 public:
  LRESULT m_nAnswer = 1;  // to the "before" notifications
  std::vector<std::string> log;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
    const auto* p = reinterpret_cast<const NMSCHEDULEDRAG*>(lParam);
    const std::string appt(CStringA(p->strApptId).GetString());
    switch (p->hdr.code) {
      case SCHN_BEGINAPPTDRAG:
        log.push_back("begin " + appt);
        break;
      case SCHN_CANCELAPPTDRAG:
        log.push_back("cancel " + appt);
        break;
      case SCHN_BEFOREAPPTDROP:
      case SCHN_AFTERAPPTDROP:
        // An entry reads like "before A1 E1>E2 same times": the appointment, its old and new
        // entity, and "same times" only if both the start and the end equal the old ones.
        log.push_back(std::string(p->hdr.code == SCHN_BEFOREAPPTDROP ? "before " : "after ") +
                      appt + " " + std::string(CStringA(p->strOldEntityId).GetString()) + ">" +
                      std::string(CStringA(p->strEntityId).GetString()) +
                      (p->dtStart.GetInternal() == p->dtOldStart.GetInternal() &&
                               p->dtEnd.GetInternal() == p->dtOldEnd.GetInternal()
                           ? " same times"
                           : " moved"));
        break;
      default:
        return FALSE;
    }
    *pResult = m_nAnswer;
    // TRUE marks the notification as handled, so the value in *pResult becomes the answer the tree
    // gets.
    return TRUE;
  }
  // The move is only recorded, not carried out: the appointment stays under its old entity, and a
  // test can repeat the same drop.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOVEAPPTITEM) {
      log.push_back("move");
      m_hMoved = reinterpret_cast<HTREEITEM>(wParam);
      m_hTarget = reinterpret_cast<HTREEITEM>(lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 public:
  HTREEITEM m_hMoved = nullptr, m_hTarget = nullptr;
};

// The members are public because the case table takes their addresses as
// &ScheduleTreeTest::m_hAppt. A test body is a derived class and may not form such a pointer to a
// protected member of its base.
class ScheduleTreeTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 260, 220,
                                  nullptr, nullptr));
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 160),
                              &m_parent, kTreeId));
    m_group.m_strId = L"G";
    m_e1.m_strId = L"E1";
    m_e2.m_strId = L"E2";
    m_appt.m_strId = L"A1";
    CZELDataDateTime start, end;
    start.Set(2026, 3, 2, 9, 0, 0, 0);
    end.Set(2026, 3, 2, 10, 0, 0, 0);
    m_appt.m_dtStart = start;
    m_appt.m_dtEnd = end;
    m_e1.AddAppt(&m_appt);
    m_hGroup = Insert(L"G", &m_group, TVI_ROOT);
    m_hE1 = Insert(L"E1", &m_e1, m_hGroup);
    m_hE2 = Insert(L"E2", &m_e2, m_hGroup);
    m_hAppt = Insert(L"A1", &m_appt, m_hE1);
    m_hBare = m_tree.InsertItem(L"bare", m_hGroup);
  }
  void TearDown() override {
    // m_appt is declared after m_e1 and so is destroyed before it; it leaves its entity here,
    // while both still exist.
    m_e1.RemoveAppt(&m_appt);
    m_tree.DestroyWindow();
    m_parent.DestroyWindow();
  }
  // Links item and model both ways. The item data holds the address as a CZELScheduleItem*, so it
  // has to be read back as that type first. m_hBare skips this step and keeps no data.
  HTREEITEM Insert(LPCWSTR text, CZELScheduleItem* pItem, HTREEITEM hParent) {
    HTREEITEM h = m_tree.InsertItem(text, hParent);
    m_tree.SetItemData(h, reinterpret_cast<DWORD_PTR>(pItem));
    pItem->m_hTreeItem = h;
    return h;
  }

  CParent m_parent;
  CZELScheduleTree m_tree;
  CZELScheduleGroup m_group;
  CZELScheduleEntity m_e1, m_e2;
  CZELScheduleAppt m_appt;
  HTREEITEM m_hGroup = nullptr, m_hE1 = nullptr, m_hE2 = nullptr, m_hAppt = nullptr,
            m_hBare = nullptr;
};

TEST_F(ScheduleTreeTest, OnlyAppointmentsDragAndOnlyOntoEntities) {
  const struct {
    HTREEITEM ScheduleTreeTest::*drag;
    HTREEITEM ScheduleTreeTest::*target;
    BOOL bDrag, bDrop;
  } cases[] = {
      {&ScheduleTreeTest::m_hAppt, &ScheduleTreeTest::m_hE2, TRUE, TRUE},
      {&ScheduleTreeTest::m_hAppt, &ScheduleTreeTest::m_hE1, TRUE, TRUE},  // refused later
      {&ScheduleTreeTest::m_hAppt, &ScheduleTreeTest::m_hAppt, TRUE, FALSE},
      {&ScheduleTreeTest::m_hAppt, &ScheduleTreeTest::m_hGroup, TRUE, FALSE},
      {&ScheduleTreeTest::m_hAppt, &ScheduleTreeTest::m_hBare, TRUE, FALSE},
      {&ScheduleTreeTest::m_hE1, &ScheduleTreeTest::m_hE2, FALSE, FALSE},
      {&ScheduleTreeTest::m_hGroup, &ScheduleTreeTest::m_hE2, FALSE, FALSE},
      {&ScheduleTreeTest::m_hBare, &ScheduleTreeTest::m_hE2, FALSE, FALSE},
  };
  int i = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(m_tree.CanDrag(this->*c.drag), c.bDrag) << i;
    // Dropping needs a draggable item as well: an entity is refused on m_hE2, although the
    // appointment is accepted there.
    EXPECT_EQ(m_tree.CanDrop(this->*c.drag, this->*c.target), c.bDrop) << i;
    ++i;
  }
  EXPECT_FALSE(m_tree.CanDrop(m_hAppt, nullptr));
}

TEST_F(ScheduleTreeTest, ADragStartsOnlyWhenTheParentLetsItAndACancelIsTold) {
  for (LRESULT answer : {1, 0}) {
    m_parent.m_nAnswer = answer;
    m_parent.log.clear();
    // Reset in each round, so that the check below proves this call set it. The source entity is
    // recorded even when the parent answers 0 and the drag does not start.
    m_tree.m_pDragSourceEntity = nullptr;
    EXPECT_EQ(m_tree.OnBeginDrag(m_hAppt), answer != 0);
    EXPECT_EQ(m_tree.m_pDragSourceEntity, &m_e1);
    EXPECT_EQ(m_parent.log, std::vector<std::string>{"begin A1"});
  }
  m_parent.log.clear();
  // An item without data has no appointment to report, so neither its start nor its cancel reaches
  // the parent.
  EXPECT_FALSE(m_tree.OnBeginDrag(m_hBare));
  m_tree.OnCancelDrag(m_hBare);
  EXPECT_TRUE(m_parent.log.empty());
  m_tree.OnCancelDrag(m_hAppt);
  EXPECT_EQ(m_parent.log, std::vector<std::string>{"cancel A1"});
}

TEST_F(ScheduleTreeTest, ADropMovesTheItemBetweenAnAcceptedBeforeAndTheAfter) {
  // Starting the drag records m_e1 as the source entity; its "begin" entry is then cleared away.
  ASSERT_TRUE(m_tree.OnBeginDrag(m_hAppt));
  m_parent.log.clear();
  m_tree.OnDrop(m_hAppt, m_hE2);
  const std::vector<std::string> accepted = {"before A1 E1>E2 same times", "move",
                                             "after A1 E1>E2 same times"};
  EXPECT_EQ(m_parent.log, accepted);
  EXPECT_EQ(m_parent.m_hMoved, m_hAppt);
  EXPECT_EQ(m_parent.m_hTarget, m_hE2);

  // A refused "before" ends the drop; a drop onto no entity sends nothing.
  m_parent.m_nAnswer = 0;
  m_parent.log.clear();
  m_tree.OnDrop(m_hAppt, m_hE2);
  EXPECT_EQ(m_parent.log, std::vector<std::string>{"before A1 E1>E2 same times"});
  m_parent.log.clear();
  m_tree.OnDrop(m_hAppt, m_hGroup);
  m_tree.OnDrop(m_hBare, m_hE2);
  EXPECT_TRUE(m_parent.log.empty());
}

}  // namespace
