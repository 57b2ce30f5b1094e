// The ReportTable looks: header heights from header fonts and icons, the
// control's background colour in every look, and the resource looks that
// read a theme set of their own.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/XTPReportControlEx.h"
#include "controls/reporttable/ZELReportPaintManager.h"
#include "controls/reporttable/ZELReportTableResourceTheme.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportThemes.h"
#include "zel/testing/DibTarget.h"

namespace {

// Every look a ReportTable can have; the resource one over Office 2010
// black.
const struct Look {
  const char* name;
  // Makes a new painter on each call. The tests either hold it in a unique_ptr or hand it to a
  // report.
  std::function<CXTPReportPaintManager*()> make;
  // The value expected in m_nReportTheme. It does not identify a look, since Custom and Shaded
  // both have 0.
  int style;
} kLooks[] = {
    {"Custom", [] { return new CZELReportPaintManager<CXTPReportPaintManager>(); }, 0},
    {"Shaded", [] { return new CZELReportPaintManager<CXTPReportThemeOffice2003>(); }, 0},
    {"Flat", [] { return new CZELReportPaintManager<CXTPReportThemeOfficeXP>(); }, 1},
    {"Explorer", [] { return new CZELReportPaintManager<CXTPReportThemeExplorer>(); }, 2},
    {"Office2003", [] { return new CZELReportPaintManager<CXTPReportThemeOffice2003Luna>(); }, 3},
    {"Office2010Black",
     [] { return new CZELReportTableResourceTheme(GetResourceImagesOffice2010Black()); }, 4},
};

// A report window with three columns and a few rows under a popup parent.
struct Table {
  // The parent comes first because a WS_CHILD window needs one. It lacks WS_VISIBLE, so nothing
  // appears on the screen while the report paints into the bitmap.
  Table() {
    parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
    report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(parent), 11001);
    // Three columns of 90 take 270 of the 300 pixels, so the first header cell spans about 0 to
    // 90.
    for (int i = 0; i < 3; i++) {
      pCols[i] = new CXTPReportColumnEx(i, L"Head", 90);
      report.GetColumns()->Add(pCols[i]);
    }
  }
  // The report window goes while its parent still exists, since destroying the parent would
  // destroy its child windows too. The members, the report object among them, are destroyed after
  // this body.
  ~Table() {
    report.DestroyWindow();
    ::DestroyWindow(parent);
  }
  // Measures the header anew from the columns' fonts and icons. The painter's GetHeaderHeight
  // without arguments reads the stored height instead.
  int HeaderHeight() {
    return report.GetPaintManager()->GetHeaderHeight(&report, CDC::FromHandle(dib.dc()), 300);
  }
  // The layout must be brought up to date before drawing, because it places the areas that Draw
  // fills.
  void Paint() {
    report.AdjustLayout();
    report.Draw(CDC::FromHandle(dib.dc()));
  }
  HWND parent;
  CXTPReportControlEx report;
  // Kept for changing single columns during a test; the destructor does not delete them.
  CXTPReportColumnEx* pCols[3];
  // As large as the report window, so window coordinates are also pixel positions in the bitmap.
  zel::testing::DibTarget dib{300, 200};
};

TEST(ReportTableThemes, EveryLookSetsItsStyleAndNoFixedHeight) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    // This painter is never given to a report, so the test has to delete it itself.
    std::unique_ptr<CXTPReportPaintManager> p(look.make());
    EXPECT_EQ(look.style, p->m_nReportTheme);
    EXPECT_FALSE(p->m_bFixedRowHeight);
  }
}

TEST(ReportTableThemes, LargestHeaderFontMakesTheHeaderTaller) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    Table t;
    t.report.SetPaintManager(look.make());
    CXTPReportPaintManager* pPaint = t.report.GetPaintManager();
    t.Paint();  // lays the header cells out
    const int nPlain = t.HeaderHeight();
    const int nStored = pPaint->GetHeaderHeight();
    EXPECT_GE(nPlain, 22);
    LOGFONT lf = {};
    t.pCols[1]->m_fontHeader.GetLogFont(&lf);
    // A negative lfHeight asks for a character height, here 40 pixels, so the header cannot be
    // lower than 40.
    lf.lfHeight = -40;
    // The CFont must let go of its old handle before a new font can be attached to it.
    t.pCols[1]->m_fontHeader.DeleteObject();
    t.pCols[1]->m_fontHeader.CreateFontIndirect(&lf);
    const int nTall = t.HeaderHeight();
    EXPECT_GE(nTall, 40);
    EXPECT_GT(nTall, nPlain);
    // The caption font and the stored heights come back after measuring.
    EXPECT_EQ(nStored, pPaint->GetHeaderHeight());
    LOGFONT lfCaption = {};
    pPaint->m_fontCaption.GetLogFont(&lfCaption);
    EXPECT_NE(-40, lfCaption.lfHeight);
    // A hidden column does not count.
    t.pCols[1]->SetVisible(FALSE);
    // The two columns left still have the original font, so the height must return exactly to the
    // first measurement.
    EXPECT_EQ(nPlain, t.HeaderHeight());
  }
}

TEST(ReportTableThemes, TallIconMakesTheHeaderIconHeightPlusTwo) {
  Table t;
  t.report.SetPaintManager(kLooks[1].make());
  CBitmap bmp;
  HDC hScreen = ::GetDC(nullptr);
  // 48 pixels is well above the height of the header text, so the icon alone decides the result.
  bmp.Attach(::CreateCompatibleBitmap(hScreen, 16, 48));
  ::ReleaseDC(nullptr, hScreen);
  const UINT ids[] = {7};
  ASSERT_TRUE(t.report.GetImageManager()->SetIcons(bmp, ids, 1, CSize(16, 48)));
  t.pCols[2]->SetIconID(7);
  // 48 for the icon plus 2 makes 50.
  EXPECT_EQ(50, t.HeaderHeight());
  t.pCols[2]->SetIconID(8);  // not in the image manager
  // An id without an icon adds no height, so the text decides again.
  EXPECT_LT(t.HeaderHeight(), 50);
}

TEST(ReportTableThemes, BackColourPaintsTheReportInEveryLook) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    Table t;
    t.report.SetPaintManager(look.make());
    // Painted once before a colour is set, to show that the system window colour is the default.
    t.Paint();
    // Below the header and the no-items text: the report background.
    const CRect rcBody(20, 150, 280, 190);
    EXPECT_TRUE(t.dib.IsUniform(rcBody, ::GetSysColor(COLOR_WINDOW))) << std::hex
        << t.dib.Pixel(30, 160);
    t.report.m_clrBack.Parse(L"RGB{10, 120, 30}");
    // The bitmap keeps its old pixels until the next paint, so the new colour needs a second one.
    t.Paint();
    EXPECT_TRUE(t.dib.IsUniform(rcBody, RGB(10, 120, 30))) << std::hex << t.dib.Pixel(30, 160);
    EXPECT_EQ(RGB(10, 120, 30), t.report.GetPaintManager()->GetControlBackColor(&t.report));
  }
  // Without a report there is no colour to ask for, and the painter must answer 0 rather than use
  // the null pointer.
  CZELReportPaintManager<CXTPReportPaintManager> alone;
  EXPECT_EQ(0u, alone.GetControlBackColor(nullptr));
}

TEST(ReportTableResourceTheme, ReadsItsOwnSetOrTheBuiltInColours) {
  CZELReportTableResourceTheme black(GetResourceImagesOffice2010Black());
  // The colours are read from the theme set here, so the members are checked after this call.
  black.RefreshMetrics();
  EXPECT_EQ(RGB(234, 234, 234), static_cast<COLORREF>(black.m_grcGradientColumn.clrLight_));
  EXPECT_EQ(RGB(196, 196, 196), static_cast<COLORREF>(black.m_grcGradientColumn.clrDark_));

  CXTPResourceImages empty;
  empty.LoadIni(L"NOSUCH_INI");  // no INI loaded
  ASSERT_FALSE(empty.IsLoaded());
  CZELReportTableResourceTheme plain(&empty);
  plain.RefreshMetrics();
  // With no INI to read, the refresh has to leave the complete built-in blue scheme. The pressed
  // gradient is the normal one with its two ends swapped.
  const struct {
    const char* name;
    COLORREF actual;
    COLORREF expected;
  } colours[] = {
      {"NormalColumnLight", plain.m_grcGradientColumn.clrLight_, RGB(252, 253, 255)},
      {"NormalColumnDark", plain.m_grcGradientColumn.clrDark_, RGB(196, 221, 255)},
      {"PressedColumnLight", plain.m_grcGradientColumnPushed.clrLight_, RGB(196, 221, 255)},
      {"PressedColumnDark", plain.m_grcGradientColumnPushed.clrDark_, RGB(252, 253, 255)},
      {"ColumnShadow", plain.m_clrGradientColumnShadow, RGB(101, 147, 207)},
      {"ColumnSeparator", plain.m_clrGradientColumnSeparator, RGB(154, 198, 255)},
      {"GroupBoxBackground", plain.m_clrGroupBoxBack, RGB(227, 239, 255)},
      {"GroupBoxTextColor", plain.m_clrGroupBoxText, RGB(50, 75, 44)},
      {"GroupShadeBackground", plain.m_clrGroupShadeBack, RGB(190, 218, 251)},
      {"GroupShadeBorder", plain.m_clrGroupShadeBorder, RGB(111, 157, 217)},
      {"GroupShadeIndent", plain.m_clrIndentControl, RGB(253, 238, 201)},
  };
  for (const auto& c : colours) EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST(ReportTableResourceTheme, TwoTablesPaintTwoThemesAtOnce) {
  Table black, blue;
  black.report.SetPaintManager(new CZELReportTableResourceTheme(GetResourceImagesOffice2010Black()));
  blue.report.SetPaintManager(new CZELReportTableResourceTheme(GetResourceImagesOffice2007Blue()));
  // Both are painted before a pixel is read. If the painters shared one set, the two headers would
  // come out alike.
  black.Paint();
  blue.Paint();
  // The middle of the first header cell, top half: the light gradient end.
  const int y = black.report.m_rcHeaderArea.top + 3;
  ASSERT_GT(black.report.m_rcHeaderArea.Height(), 6);
  const COLORREF clrBlack = black.dib.Pixel(45, y), clrBlue = blue.dib.Pixel(45, y);
  EXPECT_NE(clrBlack, clrBlue) << std::hex << clrBlack;
  // Each near its own theme's light header colour.
  auto Near = [](COLORREF a, COLORREF b) {
    // The gradient has already moved a little from its end colour, so each channel may differ by
    // up to 23. The dark end of the black theme, 196 against 234, is 38 away and would not pass.
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 24;
  };
  EXPECT_TRUE(Near(clrBlack, RGB(234, 234, 234))) << std::hex << clrBlack;
  EXPECT_TRUE(Near(clrBlue, GetResourceImagesOffice2007Blue()->GetIniColor(
                                L"ReportControl", L"NormalColumnLight", 0)))
      << std::hex << clrBlue;
}

}  // namespace

namespace {

TEST(ReportTableResourceTheme, ExpandButtonFromItsOwnSet) {
  CZELReportTableResourceTheme black(GetResourceImagesOffice2010Black());
  // The picture holds four states stacked on each other, hence the division of its height by 4
  // below.
  CXTPResourceImage* pImage = GetResourceImagesOffice2010Black()->GetImage(L"ReportExpandButton");
  ASSERT_TRUE(pImage && pImage->IsLoaded());
  CRect rc(10, 0, 40, 20);
  // Without a device context nothing is drawn. The call answers with the button's size and moves
  // the rectangle's left edge from 10 to 14.
  const CSize sz = black.DrawCollapsedBitmap(nullptr, nullptr, rc);
  EXPECT_EQ(CSize(pImage->GetWidth() + 2, pImage->GetHeight() / 4 + 2), sz);
  EXPECT_EQ(14, rc.left);  // 4 pixels in

  // Drawn: the collapsed state's pixels, centred vertically.
  zel::testing::DibTarget dib(40, 40);
  // All white first, so that a pixel of another colour must come from the button.
  dib.Fill(0xFFFFFFFF);
  CRect rcDraw(0, 0, 40, 40);
  black.DrawCollapsedBitmap(CDC::FromHandle(dib.dc()), nullptr, rcDraw);
  // The right edge is moved to the end of the picture: 4 pixels in plus its width.
  EXPECT_EQ(4 + pImage->GetWidth(), rcDraw.right);
  const int h = pImage->GetHeight() / 4;
  // With h as the height of one state, (40 - h) / 2 rows above the button stay white.
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 40, (40 - h) / 2), RGB(255, 255, 255)));
  EXPECT_FALSE(dib.IsUniform(CRect(4, (40 - h) / 2, 4 + pImage->GetWidth(), (40 - h) / 2 + h),
                             RGB(255, 255, 255)));

  // A set without the picture: the paint manager's glyph, 2 pixels in.
  CXTPResourceImages empty;
  empty.LoadIni(L"NOSUCH_INI");
  CZELReportTableResourceTheme plain(&empty);
  CXTPResourceImage* pNone = empty.GetImage(L"ReportExpandButton");
  // A missing picture may come back as null or as an image that is not loaded; both count as
  // absent.
  ASSERT_TRUE(pNone == nullptr || !pNone->IsLoaded());
  CRect rcGlyph(10, 0, 40, 20);
  plain.DrawCollapsedBitmap(nullptr, nullptr, rcGlyph);
  // The left edge moves from 10 to 12, against 14 with the picture, which shows that the fallback
  // was taken.
  EXPECT_EQ(12, rcGlyph.left);
}

}  // namespace
