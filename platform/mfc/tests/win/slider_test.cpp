// CSliderCtrl over the common controls' trackbar in a hidden framework
// window: range, position, sizes, ticks, selection, and its WM_HSCROLL
// coming back to it through reflection.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"

namespace {

// A parent whose own scroll handler counts what was not reflected.
class CCountingParent : public CWnd {
 public:
  int m_nOwn = 0;

 protected:
  afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { ++m_nOwn; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingParent, CWnd)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

class CReflectingSlider : public CSliderCtrl {
 public:
  std::vector<UINT> codes;

 protected:
  afx_msg void HScroll(UINT nSBCode, UINT) { codes.push_back(nSBCode); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingSlider, CSliderCtrl)
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

TEST(SliderCtrl, RangePositionSizesTicksAndReflectedScrolling) {
  CCountingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  CReflectingSlider slider;
  ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_AUTOTICKS | TBS_ENABLESELRANGE,
                            CRect(0, 0, 200, 30), &parent, 40));
  slider.SetRange(-50, 70000);  // beyond 16 bits
  int nMin = 0, nMax = 0;
  slider.GetRange(nMin, nMax);
  EXPECT_EQ(nMin, -50);
  EXPECT_EQ(nMax, 70000);
  slider.SetRange(0, 100, TRUE);
  struct Pos {
    int nSet, nGot;
  };
  for (const Pos& p : {Pos{40, 40}, Pos{-5, 0}, Pos{150, 100}}) {
    slider.SetPos(p.nSet);
    EXPECT_EQ(slider.GetPos(), p.nGot);
  }
  const int nOldPage = slider.GetPageSize();
  EXPECT_EQ(slider.SetPageSize(25), nOldPage);
  EXPECT_EQ(slider.GetPageSize(), 25);
  EXPECT_EQ(slider.SetLineSize(3), 1);
  EXPECT_EQ(slider.GetLineSize(), 3);
  slider.SetTicFreq(10);
  EXPECT_EQ(slider.GetNumTics(), 11);
  slider.SetSelection(20, 30);
  slider.GetSelection(nMin, nMax);
  EXPECT_EQ(nMin, 20);
  EXPECT_EQ(nMax, 30);
  slider.ClearSel(TRUE);
  slider.GetSelection(nMin, nMax);
  EXPECT_EQ(nMin, nMax);

  // Keys scroll the slider: WM_HSCROLL comes back to it, not to the parent.
  slider.SetPos(50);
  slider.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  slider.SendMessage(WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(slider.GetPos(), 53);
  ASSERT_FALSE(slider.codes.empty());
  EXPECT_EQ(slider.codes.front(), static_cast<UINT>(TB_LINEDOWN));
  EXPECT_EQ(slider.codes.back(), static_cast<UINT>(TB_ENDTRACK));
  EXPECT_EQ(parent.m_nOwn, 0);
}

}  // namespace
