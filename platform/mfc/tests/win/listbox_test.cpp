// CListBox over the system's list box in a hidden framework window: item
// calls, multiple selection ranges, hit testing beyond the items, owner
// draw, control colour and notifications through reflection.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"
#include "zel/testing/DibTarget.h"

namespace {

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr));
  }
  CWnd m_parent;
};

TEST_F(ListBoxTest, ItemCallsAndSearches) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 120, 100), &m_parent, 30));
  EXPECT_EQ(list.AddString(L"Alpha"), 0);
  EXPECT_EQ(list.AddString(L"Gamma"), 1);
  EXPECT_EQ(list.InsertString(1, L"beta"), 1);
  EXPECT_EQ(list.InsertString(-1, L"Alphabet"), 3);
  EXPECT_EQ(list.GetCount(), 4);
  CString str;
  list.GetText(2, str);
  EXPECT_EQ(str, CString(L"Gamma"));
  EXPECT_EQ(list.GetTextLen(3), 8);
  list.GetText(9, str);
  EXPECT_TRUE(str.IsEmpty());

  struct Find {
    bool bExact;
    int nStart;
    const wchar_t* psz;
    int nExpected;
  };
  const Find finds[] = {
      {false, -1, L"alp", 0},  {false, 0, L"alp", 3},       {false, 3, L"alp", 0},  // wraps
      {true, -1, L"alpha", 0}, {true, -1, L"Alph", LB_ERR}, {true, 0, L"ALPHABET", 3},
      {false, -1, L"delta", LB_ERR},
  };
  for (const Find& f : finds) {
    SCOPED_TRACE(testing::Message() << f.bExact << " " << f.nStart << " " << f.psz);
    EXPECT_EQ(f.bExact ? list.FindStringExact(f.nStart, f.psz) : list.FindString(f.nStart, f.psz),
              f.nExpected);
  }

  EXPECT_NE(list.SetItemData(1, 0xFEED), LB_ERR);
  EXPECT_EQ(list.GetItemData(1), 0xFEEDu);
  EXPECT_EQ(list.SetCurSel(2), 2);
  EXPECT_EQ(list.GetCurSel(), 2);
  list.SetCurSel(-1);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.DeleteString(0), 3);
  EXPECT_EQ(list.GetCount(), 3);
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ListBoxTest, MultipleSelectionRangesTopIndexAndHitTesting) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT,
                          CRect(0, 0, 120, 100), &m_parent, 31));
  for (int i = 0; i < 20; ++i) list.AddString(CString(L"item"));
  struct Step {
    BOOL bSelect;
    int nFirst, nLast;
    int nCount;  // selected afterwards
  };
  const Step steps[] = {
      {TRUE, 2, 6, 5},   {TRUE, 10, 10, 6},  // one item
      {FALSE, 4, 5, 4},  {FALSE, 10, 10, 3},
      {TRUE, 15, 12, 7},  // given backwards
      {FALSE, 0, 19, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.bSelect << " " << s.nFirst << ".." << s.nLast);
    EXPECT_NE(list.SelItemRange(s.bSelect, s.nFirst, s.nLast), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), s.nCount);
  }
  list.SelItemRange(TRUE, 3, 4);
  list.SetSel(8);
  int items[8] = {};
  ASSERT_EQ(list.GetSelItems(8, items), 3);
  EXPECT_EQ(items[0], 3);
  EXPECT_EQ(items[1], 4);
  EXPECT_EQ(items[2], 8);
  EXPECT_GT(list.GetSel(8), 0);
  list.SetSel(-1, FALSE);
  EXPECT_EQ(list.GetSelCount(), 0);

  const int cy = list.GetItemHeight(0);
  ASSERT_GT(cy, 0);
  EXPECT_NE(list.SetTopIndex(5), LB_ERR);
  EXPECT_EQ(list.GetTopIndex(), 5);
  BOOL bOutside = TRUE;
  EXPECT_EQ(list.ItemFromPoint(CPoint(10, cy + cy / 2), bOutside), 6u);
  EXPECT_FALSE(bOutside);
  list.SetTopIndex(0);
  // Few items: the empty room below them is outside every item.
  while (list.GetCount() > 2) list.DeleteString(2);
  list.ItemFromPoint(CPoint(10, 90), bOutside);
  EXPECT_TRUE(bOutside);
}

// An owner-drawn list that measures, paints and hears its own notifications.
class COwnerList : public CListBox {
 public:
  std::vector<UINT> measured;
  std::vector<UINT> drawn;
  int m_nSelChanges = 0;
  int m_nColours = 0;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
    measured.push_back(lpMIS->itemID);
    lpMIS->itemHeight = 10 + lpMIS->itemID;
  }
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
    drawn.push_back(lpDIS->itemID);
    HBRUSH hBrush = ::CreateSolidBrush(RGB(0, 0, 200));
    ::FillRect(lpDIS->hDC, &lpDIS->rcItem, hBrush);
    ::DeleteObject(hBrush);
  }

 protected:
  afx_msg void OnSelChange() { ++m_nSelChanges; }
  afx_msg HBRUSH CtlColor(CDC*, UINT) {
    ++m_nColours;
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerList, CListBox)
ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelChange)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// A parent whose own handlers count what was not reflected.
class CCountingParent : public CWnd {
 public:
  int m_nOwn = 0;

 protected:
  afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT) { ++m_nOwn; }
  afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT) { ++m_nOwn; }
  afx_msg void OnSelChange() { ++m_nOwn; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingParent, CWnd)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_LBN_SELCHANGE(32, OnSelChange)
END_MESSAGE_MAP()

TEST(OwnerDrawListBox, MeasuresPaintsAndHearsItsNotificationsThroughReflection) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  COwnerList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                              LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                          CRect(0, 0, 120, 100), &parent, 32));
  for (int i = 0; i < 3; ++i) list.AddString(L"x");
  EXPECT_EQ(list.measured, (std::vector<UINT>{0, 1, 2}));
  EXPECT_EQ(list.GetItemHeight(2), 12) << "the measured height was not used";
  EXPECT_NE(list.SetItemHeight(1, 15), LB_ERR);
  EXPECT_EQ(list.GetItemHeight(1), 15);

  parent.ShowWindow(SW_SHOWNA);
  zel::testing::DibTarget target(120, 100);
  target.Fill(0xFFFFFFFF);
  list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  ASSERT_FALSE(list.drawn.empty()) << "DrawItem was not reached";
  EXPECT_EQ(target.Pixel(5, 5), RGB(0, 0, 200));

  // A key moves the selection: LBN_SELCHANGE comes back to the list.
  list.SetCurSel(0);
  list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_EQ(list.m_nSelChanges, 1);
  EXPECT_EQ(parent.m_nOwn, 0) << "the parent handled what its child should";
  list.UpdateWindow();
  list.RedrawWindow();
  EXPECT_GT(list.m_nColours, 0) << "the control colour was not reflected";
}

}  // namespace
