// The backstage separator drawn into DIBs: the parent's static background
// or white, the dotted line of the resource look on the middle row, the
// Office 2013 line, the vertical forms and the theme switch.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "xtp/backstage/XTPRibbonBackstageSeparator.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = CXTPRibbonBackstageSeparatorThemeResource::kDotColor;
constexpr COLORREF kLine = CXTPRibbonBackstageSeparatorThemeOffice2013::kLineColor;

// A parent that answers WM_CTLCOLORSTATIC with its brush (none: 0).
class CColourParent : public CWnd {
 public:
  HBRUSH m_hBrush = nullptr;
  int m_nAsked = 0;

 protected:
  // The handle itself is the answer and the base class never sees the message, so with no brush
  // set the separator gets 0 back.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CTLCOLORSTATIC) {
      ++m_nAsked;
      return reinterpret_cast<LRESULT>(m_hBrush);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class BackstageSeparator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"Page", WS_POPUP, CRect(0, 0, 200, 100),
                                nullptr, 0));
  }
  // Goes from child to parent to brush: the parent hands the brush out for as long as it lives, so
  // the handle is deleted last.
  void TearDown() override {
    separator.DestroyWindow();
    parent.DestroyWindow();
    if (m_hBrush) ::DeleteObject(m_hBrush);
  }
  void Create(int cx, int cy) {
    ASSERT_TRUE(
        separator.Create(L"", WS_CHILD | SS_BLACKRECT, CRect(10, 10, 10 + cx, 10 + cy), &parent));
  }
  void Draw(DibTarget* pDib) {
    // A colour that no test expects, so a pixel OnDraw leaves unpainted fails the comparison
    // instead of passing as background.
    pDib->Fill(0xFF123456);
    // Paints straight into the DIB without WM_PAINT. Each test gives Create and its DIB the same
    // size, so DIB rows and columns are those of the window.
    separator.OnDraw(CDC::FromHandle(pDib->dc()));
  }
  // The rows of the DIB that are not entirely the colour.
  static std::string RowsOtherThan(const DibTarget& dib, COLORREF clr) {
    // One differing pixel is enough to list a row, so a dotted line counts like a solid one. A
    // single line on row 2 gives "2 "; an extra or a missing row changes the string.
    std::string rows;
    for (int y = 0; y < dib.height(); ++y)
      if (!dib.IsUniform(CRect(0, y, dib.width(), y + 1), clr)) rows += std::to_string(y) + " ";
    return rows;
  }

  CColourParent parent;
  CXTPRibbonBackstageSeparator separator;
  HBRUSH m_hBrush = nullptr;
};

TEST_F(BackstageSeparator, TakesTheParentsBrushElseWhite) {
  Create(40, 6);
  ASSERT_TRUE(separator.SetTheme(42));  // no line: the background alone
  DibTarget dib(40, 6);
  Draw(&dib);
  EXPECT_EQ(parent.m_nAsked, 1);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 40, 6), kWhite));

  m_hBrush = ::CreateSolidBrush(RGB(10, 20, 30));
  // Set after the first draw, so the second passes only if the separator asks its parent again
  // instead of keeping the earlier answer.
  parent.m_hBrush = m_hBrush;
  Draw(&dib);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 40, 6), RGB(10, 20, 30)));
}

TEST_F(BackstageSeparator, TheLineLiesOnTheMiddleRow) {
  struct Case {
    int nTheme;
    int cy;
    const char* rows;
  };
  // The expected row is cy / 2 in whole numbers: 5 / 2 = 2 and 6 / 2 = 3, so an even height puts
  // the line just below the centre.
  const Case cases[] = {
      {7, 1, "0 "},  {7, 4, "2 "},  {7, 5, "2 "},  {7, 8, "4 "},
      {12, 1, "0 "}, {12, 5, "2 "}, {12, 6, "3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nTheme);
    SCOPED_TRACE(c.cy);
    // One separator object serves every case, so its old window goes before Create gives it the
    // next height.
    separator.DestroyWindow();
    Create(16, c.cy);
    separator.SetTheme(c.nTheme);
    DibTarget dib(16, c.cy);
    Draw(&dib);
    EXPECT_EQ(RowsOtherThan(dib, kWhite), c.rows);
  }
}

TEST_F(BackstageSeparator, TheResourceLineIsTwoGreyThenTwoWhite) {
  // There is no SetTheme call because a new separator starts with the resource look. Height 3 puts
  // the line on row 1, where x = 0 and 1 are grey, 2 and 3 white, and 4 is grey again.
  Create(16, 3);
  DibTarget dib(16, 3);
  Draw(&dib);
  for (int x = 0; x < 16; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(dib.Pixel(x, 1), x % 4 < 2 ? kGrey : kWhite);
  }
}

TEST_F(BackstageSeparator, TheOffice2013LineIsSolid) {
  Create(16, 3);
  separator.SetTheme(12);
  DibTarget dib(16, 3);
  Draw(&dib);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 1, 16, 2), kLine));
}

TEST_F(BackstageSeparator, VerticalFormsDrawAtTheRightEdge) {
  Create(6, 80);
  separator.SetVerticalStyle(TRUE);
  separator.SetTheme(12);
  DibTarget dib(6, 80);
  Draw(&dib);
  EXPECT_TRUE(dib.IsUniform(CRect(5, 0, 6, 80), kLine));
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 5, 80), kWhite));

  // The resource look draws its theme picture there, or nothing without it.
  separator.SetTheme(7);
  CXTPResourceImages* pImages = XTPResourceImages();
  ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), L"TESTTHEME.INI"));
  Draw(&dib);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 6, 80), kWhite));
  // The entry is parsed from memory. The draw before it found no such entry and left the
  // background alone, so the change in column 5 comes from the picture.
  const std::string ini = "[Images]\r\nBACKSTAGEPANESEPARATOR=TestTheme\\NINE4.bmp\r\n";
  pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()), static_cast<DWORD>(ini.size()));
  Draw(&dib);
  EXPECT_FALSE(dib.IsUniform(CRect(5, 0, 6, 80), kWhite));
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 5, 80), kWhite));
  pImages->LoadIni(nullptr);
}

TEST_F(BackstageSeparator, SetThemeChoosesThePainter) {
  struct Case {
    int nTheme;
    bool bResource, bOffice2013;
  };
  // SetTheme accepts 0 and 13 as well, but neither gives one of the two painter classes: 13 does
  // not fall back to the look of 12.
  for (const Case& c : {Case{7, true, false}, Case{12, false, true}, Case{0, false, false},
                        Case{13, false, false}}) {
    SCOPED_TRACE(c.nTheme);
    EXPECT_TRUE(separator.SetTheme(c.nTheme));
    auto* pPainter = separator.GetPaintManager();
    EXPECT_EQ(dynamic_cast<CXTPRibbonBackstageSeparatorThemeResource*>(pPainter) != nullptr,
              c.bResource);
    EXPECT_EQ(dynamic_cast<CXTPRibbonBackstageSeparatorThemeOffice2013*>(pPainter) != nullptr,
              c.bOffice2013);
  }
  CXTPRibbonBackstageSeparator fresh;
  EXPECT_NE(dynamic_cast<CXTPRibbonBackstageSeparatorThemeResource*>(fresh.GetPaintManager()),
            nullptr);
}

}  // namespace
