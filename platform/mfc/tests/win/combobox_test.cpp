// CComboBox over real combo boxes in a hidden framework window: its list
// calls, and owner-drawn combo boxes (and buttons) that measure and paint
// through reflection, the measuring during their own creation included.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"
#include "zel/testing/DibTarget.h"

namespace {

// Creates real child controls and follows the path of their owner-draw messages. A control sends
// WM_MEASUREITEM or WM_DRAWITEM to its parent, and the framework's CWnd hands it back to the
// MeasureItem or DrawItem override of the control's own object. The overrides record what they
// receive, while CCountingParent counts the messages that were not handed back, so each test can
// tell which side handled one. A parent has to be created before its controls. Items added to a
// combo without strings are addresses, so what they point to must outlive the list.
class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr));
  }
  // A fixture member outlives the locals of a test body, so a combo declared in a test is
  // destroyed while its parent still exists.
  CWnd m_parent;
};

TEST_F(ComboBoxTest, ListCalls) {
  CComboBox combo;
  // Without CBS_SORT new strings go to the end, which is why AddString returns 0, 1 and 2 below.
  // The height of 200 includes the dropped list, not just the closed field.
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                           CRect(0, 0, 120, 200), &m_parent, 20));
  EXPECT_EQ(combo.GetCount(), 0);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.AddString(L"Alpha"), 0);
  EXPECT_EQ(combo.AddString(L"beta"), 1);
  EXPECT_EQ(combo.AddString(L"Alphabet"), 2);
  EXPECT_EQ(combo.GetCount(), 3);

  struct Find {
    int nStart;
    const wchar_t* psz;
    int nExpected;
  };
  // The search begins at the item after nStart, so -1 begins at item 0. With nStart 0 and "alpha"
  // it looks at items 1 and 2 first, then wraps and finds item 0.
  const Find finds[] = {
      {-1, L"alpha", 0},                           // case-insensitive, whole text only
      {-1, L"BETA", 1},    {-1, L"Alph", CB_ERR},  // a prefix is no match
      {0, L"alpha", 0},                            // after the start, wrapping round
      {0, L"Alphabet", 2}, {-1, L"gamma", CB_ERR},
  };
  for (const Find& f : finds) {
    SCOPED_TRACE(testing::Message() << f.nStart << " " << f.psz);
    EXPECT_EQ(combo.FindStringExact(f.nStart, f.psz), f.nExpected);
  }

  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
  // CB_ERR is also the normal answer to -1, so only the GetCurSel that follows can show that the
  // call worked.
  EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "-1 clears the selection";
  EXPECT_NE(combo.SetItemData(2, 0xBEEF), CB_ERR);
  EXPECT_EQ(combo.GetItemData(2), 0xBEEFu);
  // The return type is unsigned and pointer-sized, so CB_ERR has to be widened before comparing.
  // Item data of -1 would look just like this failure.
  EXPECT_EQ(combo.GetItemData(9), static_cast<DWORD_PTR>(CB_ERR));

  // Declared after the combo and so destroyed before it. The combo merely refers to the font
  // handle, hence the reset at the end of the test.
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, L"Arial"));
  combo.SetFont(&font);
  EXPECT_EQ(static_cast<HFONT>(combo.GetFont()), static_cast<HFONT>(font.GetSafeHandle()));

  combo.ResetContent();
  EXPECT_EQ(combo.GetCount(), 0);
  combo.SetFont(static_cast<HFONT>(nullptr), FALSE);  // before the font goes
}

// One item of the owner-drawn combo: what it paints with.
struct Swatch {
  COLORREF color;
};

// Keeps copies of what the parent reflects, because the structures behind the message pointers are
// valid only during the call.
class COwnerDrawCombo : public CComboBox {
 public:
  struct Measure {
    UINT nCtlID;
    // The value -1 stands for the combo's selection field instead of a list item.
    UINT nItemID;
    bool bHandleKnown;  // the object was attached when the parent asked
  };
  std::vector<Measure> measures;
  // The hDC in these copies is stale once the message has returned; the identifiers, item data and
  // rectangle remain usable.
  std::vector<DRAWITEMSTRUCT> draws;

  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override {
    // The handle counts as known only if m_hWnd is set and the permanent map leads from it back to
    // this very object.
    measures.push_back({lpMeasureItemStruct->CtlID, lpMeasureItemStruct->itemID,
                        m_hWnd != nullptr && CWnd::FromHandlePermanent(m_hWnd) == this});
    lpMeasureItemStruct->itemHeight = 15;
  }
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    // Recorded ahead of the early return, so that a paint without an item leaves a trace too.
    draws.push_back(*lpDrawItemStruct);
    // With no item there is no Swatch behind itemData, and following it would read through a
    // meaningless pointer.
    if (lpDrawItemStruct->itemID == static_cast<UINT>(-1)) return;
    // Holds only for a combo without CBS_HASSTRINGS whose items were added as Swatch addresses.
    auto* pSwatch = reinterpret_cast<const Swatch*>(lpDrawItemStruct->itemData);
    HBRUSH hBrush = ::CreateSolidBrush(pSwatch->color);
    ::FillRect(lpDrawItemStruct->hDC, &lpDrawItemStruct->rcItem, hBrush);
    ::DeleteObject(hBrush);
  }
};

// A parent whose own handlers count what was not reflected.
class CCountingParent : public CWnd {
 public:
  int m_nOwnDraws = 0;
  int m_nOwnMeasures = 0;

 protected:
  // Neither handler calls the base class, so a message counted here goes no further.
  afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT) { ++m_nOwnDraws; }
  afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT) { ++m_nOwnMeasures; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingParent, CWnd)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

TEST(OwnerDrawCombo, FixedWithoutStringsMeasuresWhileMadeAndPaintsItsItems) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  COwnerDrawCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                           CRect(10, 10, 130, 200), &parent, 15201));
  // The combo asks during its creation, before the parent lists it.
  ASSERT_FALSE(combo.measures.empty()) << "MeasureItem was not reached while the combo was made";
  for (const auto& m : combo.measures) {
    EXPECT_EQ(m.nCtlID, 15201u);
    EXPECT_TRUE(m.bHandleKnown);
  }
  EXPECT_EQ(parent.m_nOwnMeasures, 0) << "the parent handled what its child should";
  // An index of 0 asks for the height of a list item; -1 would ask for that of the selection
  // field.
  EXPECT_EQ(combo.SendMessage(CB_GETITEMHEIGHT, 0, 0), 15) << "the measured height was not used";

  // Without CBS_HASSTRINGS the item's data is what was given.
  static const Swatch swatches[] = {{RGB(255, 0, 0)}, {RGB(0, 160, 0)}, {RGB(0, 0, 255)}};
  // The text pointer is really a Swatch address. The loop variable must be a reference: the
  // address of a by-value copy would dangle after each pass and fail the comparison below.
  for (const Swatch& s : swatches) EXPECT_GE(combo.AddString(reinterpret_cast<LPCTSTR>(&s)), 0);
  ASSERT_EQ(combo.GetCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(combo.GetItemData(i), reinterpret_cast<DWORD_PTR>(&swatches[i]));
  EXPECT_EQ(combo.SetCurSel(1), 1);

  // The combo paints its selection field into our DC through DrawItem (only
  // a visible one paints).
  parent.ShowWindow(SW_SHOWNA);
  CRect rcClient;
  combo.GetClientRect(&rcClient);
  zel::testing::DibTarget target(rcClient.Width(), rcClient.Height());
  target.Fill(0xFFFFFFFF);
  // Drops the draws caused by selecting and showing, so the last entry comes from WM_PRINTCLIENT.
  combo.draws.clear();
  combo.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  ASSERT_FALSE(combo.draws.empty()) << "DrawItem was not reached";
  // This refers into the vector, so it holds only while no further draw is recorded.
  const DRAWITEMSTRUCT& dis = combo.draws.back();
  EXPECT_EQ(dis.CtlType, static_cast<UINT>(ODT_COMBOBOX));
  EXPECT_EQ(dis.CtlID, 15201u);
  EXPECT_EQ(dis.hwndItem, combo.m_hWnd);
  EXPECT_EQ(dis.itemID, 1u);
  EXPECT_EQ(dis.itemData, reinterpret_cast<DWORD_PTR>(&swatches[1]));
  EXPECT_EQ(parent.m_nOwnDraws, 0);
  const CRect& rcItem = dis.rcItem;
  ASSERT_FALSE(::IsRectEmpty(&rcItem));
  EXPECT_EQ(target.Pixel(rcItem.left + rcItem.Width() / 2, rcItem.top + rcItem.Height() / 2),
            swatches[1].color);
  // One pixel is left out on each side, so the edge of the field does not decide the result.
  EXPECT_TRUE(
      target.IsUniform(CRect(rcItem.left + 1, rcItem.top + 1, rcItem.right - 1, rcItem.bottom - 1),
                       swatches[1].color));
  combo.DestroyWindow();
}

TEST(OwnerDrawCombo, AComboWithoutObjectLeavesTheMessagesToTheParent) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  // For a child window the menu argument carries the control identifier, here 31. No C++ object is
  // attached to the handle, so there is nothing to reflect to.
  HWND hCombo = ::CreateWindowExW(0, L"COMBOBOX", nullptr,
                                  WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0, 0, 100, 100,
                                  parent.m_hWnd, reinterpret_cast<HMENU>(31), nullptr, nullptr);
  ASSERT_NE(hCombo, nullptr);
  EXPECT_GE(parent.m_nOwnMeasures, 1);
  ::DestroyWindow(hCombo);
}

// A control that asks its parent to measure from the creation hook, before
// the parent can find it among its children.
class CEarlyMeasureCombo : public COwnerDrawCombo {
 public:
  // Starts as true so that the test fails if the hook never runs.
  bool m_bLinkedWhenAsking = true;
  void PreSubclassWindow() override {
    HWND hWndParent = ::GetParent(m_hWnd);
    m_bLinkedWhenAsking = ::GetDlgItem(hWndParent, 15299) != nullptr;
    // The item index of -1 marks this request, and the test looks for it at the front of the
    // recorded measures.
    MEASUREITEMSTRUCT mis = {ODT_COMBOBOX, 15299, static_cast<UINT>(-1), 0, 0, 0};
    ::SendMessageW(hWndParent, WM_MEASUREITEM, 15299, reinterpret_cast<LPARAM>(&mis));
  }
};

TEST(OwnerDrawCombo, AMeasureBeforeTheParentListsTheControlReachesIt) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  CEarlyMeasureCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(0, 0, 100, 100),
                           &parent, 15299));
  EXPECT_FALSE(combo.m_bLinkedWhenAsking) << "the fixture no longer asks early";
  ASSERT_FALSE(combo.measures.empty());
  EXPECT_EQ(combo.measures.front().nItemID, static_cast<UINT>(-1));
  EXPECT_EQ(parent.m_nOwnMeasures, 0);
}

class COwnerDrawButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    ++m_nDraws;
    HBRUSH hBrush = ::CreateSolidBrush(RGB(200, 100, 0));
    ::FillRect(lpDrawItemStruct->hDC, &lpDrawItemStruct->rcItem, hBrush);
    ::DeleteObject(hBrush);
  }
  int m_nDraws = 0;
};

TEST(OwnerDrawButton, PaintsThroughReflectionIntoTheGivenDC) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  COwnerDrawButton button;
  ASSERT_TRUE(
      button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), &parent, 16));
  zel::testing::DibTarget target(40, 20);
  target.Fill(0xFFFFFFFF);
  // The button's own painting asks its parent, which hands it back.
  button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  // The parent stays hidden, so no painting on screen adds to the one draw asked for here.
  EXPECT_EQ(button.m_nDraws, 1);
  EXPECT_EQ(parent.m_nOwnDraws, 0);
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 40, 20), RGB(200, 100, 0)));
}

}  // namespace
