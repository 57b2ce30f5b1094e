// A painter over the resource-theme adapter reads its own theme set: two
// painters side by side keep two themes, and one whose set has no INI keeps
// the colours its base painter was built with.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "server/shared/ZELResourceTheme.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// Stands in for an XTP painter: built-in colours, and a metrics refresh
// that reads the process-wide set.
class StubPainter {
 public:
  explicit StubPainter(COLORREF clrBuiltIn = RGB(1, 2, 3)) : m_clrHeader(clrBuiltIn) {}
  virtual ~StubPainter() = default;
  virtual void RefreshMetrics() {
    CXTPResourceImages* pImages = XTPResourceImages();
    if (pImages->IsLoaded())
      m_clrHeader = pImages->GetIniColor(L"ReportControl", L"HeaderColor", m_clrHeader);
  }
  COLORREF m_clrHeader;
  int m_nColumnStyle = 0;
};

// The control's painter: the same refresh against its own set.
class OwnSetPainter : public CZELResourceTheme<StubPainter> {
 public:
  explicit OwnSetPainter(CXTPResourceImages* pImages)
      : CZELResourceTheme<StubPainter>(pImages, RGB(1, 2, 3)) {
    m_nColumnStyle = 4;
  }
  void RefreshMetrics() override {
    if (m_pResourceImages && m_pResourceImages->IsLoaded()) {
      const COLORREF clr = m_pResourceImages->GetIniColor(L"ReportControl", L"HeaderColor",
                                                          static_cast<COLORREF>(-1));
      if (clr != static_cast<COLORREF>(-1)) m_clrHeader = clr;
    }
  }
};

void LoadIni(CXTPResourceImages& images, const char* text) {
  images.ParseIniText(reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text)));
}

TEST(ResourceThemeTest, EachPainterReadsItsOwnSet) {
  CXTPResourceImages black, blue, none;
  LoadIni(black, "[ReportControl]\r\nHeaderColor=10 20 30\r\n");
  LoadIni(blue, "[ReportControl]\r\nHeaderColor=200 210 220\r\n");
  ASSERT_TRUE(black.IsLoaded());
  ASSERT_FALSE(none.IsLoaded());

  OwnSetPainter first(&black), second(&blue), plain(&none);
  first.RefreshMetrics();
  second.RefreshMetrics();
  plain.RefreshMetrics();
  EXPECT_EQ(RGB(10, 20, 30), first.m_clrHeader);
  EXPECT_EQ(RGB(200, 210, 220), second.m_clrHeader);
  EXPECT_EQ(RGB(1, 2, 3), plain.m_clrHeader);  // the base painter's own colour
  EXPECT_EQ(&black, first.GetResourceImages());
  EXPECT_EQ(4, first.m_nColumnStyle);

  // The sets are not the painters': they survive them untouched.
  {
    OwnSetPainter temporary(&black);
  }
  EXPECT_TRUE(black.IsLoaded());
  EXPECT_EQ(RGB(10, 20, 30), black.GetIniColor(L"ReportControl", L"HeaderColor", 0));

  // A key the theme lacks keeps the colour the painter had.
  CXTPResourceImages partial;
  LoadIni(partial, "[ReportControl]\r\nOther=1 1 1\r\n");
  OwnSetPainter missing(&partial);
  missing.RefreshMetrics();
  EXPECT_EQ(RGB(1, 2, 3), missing.m_clrHeader);
}

}  // namespace
