// The least XTP helpers the core uses: the icon font, the font selector, the
// window screen rectangle, the resource manager's character set and cursors,
// and the rich renderer without text services.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPRichRender.h"

namespace {

TEST(XTPDrawHelpers, IconFontTakesTheResourceCharset) {
  LOGFONT sys{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(sys), &sys, 0);
  LOGFONT lf;
  EXPECT_TRUE(CXTPDrawHelpers::GetIconLogFont(&lf));
  EXPECT_STREQ(lf.lfFaceName, sys.lfFaceName);
  EXPECT_EQ(lf.lfHeight, sys.lfHeight);
  EXPECT_EQ(lf.lfCharSet, XTPResourceManager()->GetFontCharset());
}

TEST(XTPResourceManager, CharsetInUse) {
  CXTPResourceManager rm;
  rm.m_nDefaultCharSet = ANSI_CHARSET;
  EXPECT_EQ(rm.GetFontCharset(), ANSI_CHARSET);  // no language module
  rm.SetResourceHandle(::GetModuleHandleW(nullptr), MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
  EXPECT_EQ(rm.GetFontCharset(), RUSSIAN_CHARSET);
  rm.SetResourceHandle(nullptr, MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
  EXPECT_EQ(rm.GetFontCharset(), ANSI_CHARSET);
  EXPECT_EQ(rm.LoadCursor(9310), nullptr);  // nowhere to be found
  EXPECT_EQ(XTPResourceManager(), XTPResourceManager());
  XTPSetResourceModule(nullptr);
  XTPResourceManager()->SelectResourceLanguage();  // silent without a module
}

TEST(XTPFontDC, SelectsAndRestores) {
  HDC hDC = ::CreateCompatibleDC(nullptr);
  CDC* pDC = CDC::FromHandle(hDC);
  const HGDIOBJ hBefore = ::GetCurrentObject(hDC, OBJ_FONT);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, L"Arial"));
  {
    CXTPFontDC fdc(pDC, &font);
    EXPECT_EQ(::GetCurrentObject(hDC, OBJ_FONT), font.GetSafeHandle());
  }
  EXPECT_EQ(::GetCurrentObject(hDC, OBJ_FONT), hBefore);
  {
    CXTPFontDC fdc(pDC, nullptr);
    EXPECT_EQ(::GetCurrentObject(hDC, OBJ_FONT), hBefore);
  }
  EXPECT_EQ(::GetCurrentObject(hDC, OBJ_FONT), hBefore);
  ::DeleteDC(hDC);
}

TEST(XTPWndScreenRect, WindowAndNonWindow) {
  HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 11, 12, 30, 40, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_TRUE(hWnd);
  CXTPWndScreenRect rc(hWnd);
  EXPECT_EQ(rc, CRect(11, 12, 41, 52));
  ::DestroyWindow(hWnd);
  EXPECT_TRUE(CXTPWndScreenRect(hWnd).IsRectNull());
  EXPECT_TRUE(CXTPWndScreenRect(static_cast<const CWnd*>(nullptr)).IsRectNull());
}

TEST(XTPRichRender, NothingWithoutTextServices) {
  CXTPRichRender render;
  HDC hDC = ::CreateCompatibleDC(nullptr);
  RECT rc{0, 0, 10, 10};
  render.DrawText(CDC::FromHandle(hDC), &rc);  // must not crash
  EXPECT_EQ(render.GetTextService(), nullptr);
  ::DeleteDC(hDC);
}

}  // namespace
