// The tooltip styles: each owner-drawn style's background and content in
// DIB targets, the RichEdit style's rich and plain texts, the HTML style
// through a stand-in browser, the system control's window-from-point, and
// a picture of one tip of each owner-drawn style.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipHTML.h"
#include "xtp/common/XTPToolTipStyles.h"
#include "xtp/common/tests/RichRenderTesting.h"
#include "xtp/common/tests/ToolTipTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::Bgra;
using zel::testing::DibTarget;
using zel::testing::EngineText;
using zel::testing::SolidTipIcon;
using TOOLITEM = CXTPToolTipContextToolTip::TOOLITEM;

// Compares channel by channel, and each must be within the tolerance: with 6, a red of 206 matches
// 200 and 207 does not. The channels are bytes promoted to int, so a negative difference is no
// problem for abs.
bool Near(COLORREF a, COLORREF b, int tolerance = 6) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Prints red first, as in HTML colours. A COLORREF holds red in its lowest byte, so printing it as
// one number would reverse the order. Six digits and the terminator fit easily.
std::string Hex(COLORREF c) {
  char sz[16];
  snprintf(sz, sizeof(sz), "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return sz;
}

// A vertical gradient from `top` to `bottom` inside a one-pixel frame.
void ExpectFramedGradient(const DibTarget& t, COLORREF top, COLORREF bottom, COLORREF frame,
                          int nTolerance = 6) {
  const int w = t.width(), h = t.height();
  EXPECT_TRUE(t.IsUniform({0, 0, w, 1}, frame)) << Hex(t.Pixel(w / 2, 0));
  EXPECT_TRUE(t.IsUniform({0, h - 1, w, h}, frame)) << Hex(t.Pixel(w / 2, h - 1));
  EXPECT_TRUE(t.IsUniform({0, 0, 1, h}, frame)) << Hex(t.Pixel(0, h / 2));
  EXPECT_TRUE(t.IsUniform({w - 1, 0, w, h}, frame)) << Hex(t.Pixel(w - 1, h / 2));
  // The first and last rows inside the frame may already be a step away from the end colours. From
  // a blue of 151 to 200 over the 38 inner rows of a 40-pixel target, a step is about 1.3, well
  // within the default tolerance.
  EXPECT_TRUE(Near(t.Pixel(w / 2, 1), top, nTolerance)) << Hex(t.Pixel(w / 2, 1));
  EXPECT_TRUE(Near(t.Pixel(w / 2, h - 2), bottom, nTolerance)) << Hex(t.Pixel(w / 2, h - 2));
  // Rows of one colour each: a vertical gradient.
  EXPECT_TRUE(t.IsUniform({1, h / 2, w - 1, h / 2 + 1}, t.Pixel(1, h / 2)));
}

// Gives each test a hidden host window and a context of its own. Tips are locals of the test body,
// so they are gone before TearDown destroys the host they were created on.
class ToolTipStylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    ASSERT_TRUE(m_host.CreateEx(0, lpszClass, L"host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                nullptr, nullptr));
  }
  void TearDown() override { m_host.DestroyWindow(); }
  // A created window of the style's class for m_context.
  CXTPToolTipContextToolTip* MakeTip(CXTPToolTipContext::TipStyle style) {
    // The style has to be set before CreateToolTip, since the context picks the class by it. The
    // result is null if that class is not an owner-drawn tip; otherwise the caller owns the window
    // object, and the tests put it in a unique_ptr.
    m_context.SetStyle(style);
    auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(m_context.CreateToolTip(&m_host));
    if (pTip) pTip->Create(&m_host, m_context.GetToolTipStyle() | TTS_ALWAYSTIP | TTS_NOPREFIX);
    return pTip;
  }
  static void AddTool(CXTPToolTipContextToolTip* pTip, LPCWSTR lpszText) {
    // The tip's own window serves as the tool's window, because these tests need the text and no
    // real hovering. The cast only satisfies the structure's non-const field. SendMessage returns
    // after the message is handled, so the tool can be fetched with GetTool(0) at once.
    TOOLINFOW ti{};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    ti.hwnd = pTip->GetSafeHwnd();
    ti.uId = 1;
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    pTip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  // The tip as its window paints it.
  static void Paint(CXTPToolTipContextToolTip* pTip, CXTPToolTipContext& context, DibTarget& t) {
    CDC* pDC = CDC::FromHandle(t.dc());
    const CRect rc(0, 0, t.width(), t.height());
    // A tool must have been added before. The background comes first, then the text colour,
    // transparent mode and font are selected for DrawEntry, which would otherwise draw with the
    // DC's defaults. The old font goes back at the end, so the context's font is not left selected
    // in the target.
    TOOLITEM* pTool = pTip->GetTool(0);
    pTip->DrawBackground(pDC, pTool, rc);
    pDC->SetTextColor(context.GetTipTextColor());
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(context.GetFont());
    pTip->DrawEntry(pDC, pTool, rc);
    pDC->SelectObject(pOld);
  }

  CWnd m_host;
  CXTPToolTipContext m_context;
};

TEST(XTPToolTipLuna, EachSchemeHasItsGradientAndFrame) {
  const COLORREF kInfo = RGB(255, 255, 225);
  struct {
    int scheme;
    COLORREF top, bottom, frame;
  } cases[] = {
      {xtpSystemThemeBlue, RGB(255, 212, 151), RGB(255, 242, 200), RGB(0, 0, 128)},
      {xtpSystemThemeRoyale, RGB(255, 212, 151), RGB(255, 242, 200), RGB(0, 0, 128)},
      {xtpSystemThemeAero, RGB(255, 212, 151), RGB(255, 242, 200), RGB(0, 0, 128)},
      {xtpSystemThemeOlive, RGB(255, 212, 151), RGB(255, 242, 200), RGB(63, 93, 56)},
      {xtpSystemThemeSilver, RGB(255, 212, 151), RGB(255, 242, 200), RGB(75, 75, 111)},
      {xtpSystemThemeUnknown, kInfo, RGB(255, 255, 255), RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scheme " << c.scheme);
    DibTarget t(80, 40);
    // The scheme is passed in as a number, so all six cases run on any desktop, whatever its own
    // scheme. Only the unknown scheme uses the info colour, fading to white in a black frame; the
    // others ignore it.
    CXTPToolTipContext::CLunaToolTip::DrawLunaBackground(CDC::FromHandle(t.dc()),
                                                         CRect(0, 0, 80, 40), c.scheme, kInfo);
    ExpectFramedGradient(t, c.top, c.bottom, c.frame);
  }
}

TEST_F(ToolTipStylesTest, LunaFollowsTheCurrentSchemeClassicHere) {
  // The expected colours below hold for the unknown scheme alone, because here the tip asks the
  // colour manager for the scheme instead of being told.
  if (XTPColorManager()->GetCurrentTheme() != xtpSystemThemeUnknown)
    GTEST_SKIP() << "a Luna colour scheme is active";
  std::unique_ptr<CXTPToolTipContextToolTip> pTip(MakeTip(CXTPToolTipContext::xtpToolTipLuna));
  // The context's back colour must turn up as the top of the gradient, in place of the info
  // colour.
  m_context.m_clrBack = RGB(230, 240, 200);
  DibTarget t(90, 30);
  pTip->DrawBackground(CDC::FromHandle(t.dc()), pTip->GetCurrentTool(), CRect(0, 0, 90, 30));
  ExpectFramedGradient(t, RGB(230, 240, 200), RGB(255, 255, 255), RGB(0, 0, 0));
}

TEST_F(ToolTipStylesTest, OfficeWithoutTheFramePictureUsesTheThemeColoursOrTheirDefaults) {
  std::unique_ptr<CXTPToolTipContextToolTip> pTip(MakeTip(CXTPToolTipContext::xtpToolTipOffice));
  auto* pOffice = dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(pTip.get());
  ASSERT_NE(pOffice, nullptr);
  CXTPResourceImages none;  // a theme without the frame picture or tooltip colours
  ASSERT_TRUE(none.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2013WHITE_INI"));
  // The missing picture is the precondition of this test: with one, the tip would draw the frame's
  // parts instead of a plain border.
  ASSERT_EQ(none.GetImage(L"TOOLTIPFRAME"), nullptr);
  pOffice->m_pResourceImages = &none;
  DibTarget t(100, 40);
  pTip->DrawBackground(CDC::FromHandle(t.dc()), pTip->GetCurrentTool(), CRect(0, 0, 100, 40));
  ExpectFramedGradient(t, RGB(255, 255, 255), RGB(201, 217, 239), RGB(118, 118, 118));

  // A theme with its own colours and no frame picture.
  CXTPResourceImages theme;
  ASSERT_TRUE(theme.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2013WHITE_INI"));
  theme.ParseIniText(reinterpret_cast<const BYTE*>(
                         "[Window]\r\nTooltipLight=250 240 230\r\nTooltipDark=10 20 30\r\n"
                         "TooltipBorder=200 0 0\r\n"),
                     90);
  pOffice->m_pResourceImages = &theme;
  pTip->DrawBackground(CDC::FromHandle(t.dc()), pTip->GetCurrentTool(), CRect(0, 0, 100, 40));
  // The wide tolerance is due to the steep gradient: red falls from 250 to 10 over 38 inner rows,
  // more than 6 a row, so one row of difference would already exceed the default of 6.
  ExpectFramedGradient(t, RGB(250, 240, 230), RGB(10, 20, 30), RGB(200, 0, 0), 16);
  EXPECT_EQ(m_context.GetTipTextColor(), RGB(76, 76, 76));  // rounded: dark grey
}

TEST_F(ToolTipStylesTest, OfficeWithTheFramePictureDrawsItsNinePartsOverTheGradient) {
  std::unique_ptr<CXTPToolTipContextToolTip> pTip(MakeTip(CXTPToolTipContext::xtpToolTipOffice));
  auto* pOffice = dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(pTip.get());
  CXTPResourceImages theme;
  ASSERT_TRUE(theme.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI"));
  ASSERT_NE(theme.GetImage(L"TOOLTIPFRAME"), nullptr);
  pOffice->m_pResourceImages = &theme;
  DibTarget t(120, 50);
  // Green occurs in neither the picture nor the gradient, so any pixel the drawing leaves out
  // shows up in the last count below.
  t.Fill(0xFF00FF00);
  pTip->DrawBackground(CDC::FromHandle(t.dc()), pTip->GetCurrentTool(), CRect(0, 0, 120, 50));
  // The picture's outer ring, its inner ring, and the gradient through its
  // magenta middle.
  EXPECT_TRUE(Near(t.Pixel(60, 0), RGB(101, 147, 207), 2)) << Hex(t.Pixel(60, 0));
  EXPECT_TRUE(Near(t.Pixel(0, 25), RGB(101, 147, 207), 2)) << Hex(t.Pixel(0, 25));
  EXPECT_TRUE(Near(t.Pixel(119, 49), RGB(101, 147, 207), 2)) << Hex(t.Pixel(119, 49));
  EXPECT_TRUE(Near(t.Pixel(60, 1), RGB(193, 212, 236), 2)) << Hex(t.Pixel(60, 1));
  // Four rows down, past both rings, the gradient has moved only a little: blue and red change by
  // about one a row over 50 rows, so 12 is ample here and at row 45.
  EXPECT_TRUE(Near(t.Pixel(60, 4), RGB(255, 255, 255), 12)) << Hex(t.Pixel(60, 4));
  EXPECT_TRUE(Near(t.Pixel(60, 45), RGB(201, 217, 239), 12)) << Hex(t.Pixel(60, 45));
  // Magenta marks the picture's transparent middle. A count above zero would mean that the middle
  // was copied as it is and hid the gradient.
  EXPECT_EQ(t.CountColor({0, 0, 120, 50}, RGB(255, 0, 255), 8), 0);
  EXPECT_EQ(t.CountColor({0, 0, 120, 50}, RGB(0, 255, 0), 8), 0);
}

TEST_F(ToolTipStylesTest, Office2013IsWhiteInAGreyFrameWithGreyTextAndNoIcons) {
  std::unique_ptr<CXTPToolTipContextToolTip> pTip(
      MakeTip(CXTPToolTipContext::xtpToolTipOffice2013));
  AddTool(pTip.get(), L"Two words");
  pTip->SendMessage(TTM_SETTITLEW, 1, reinterpret_cast<LPARAM>(L"A title"));
  // Measured with the title but before the icon is set. The same size afterwards shows that this
  // style reserves no room for an icon.
  const CSize sz = pTip->CalcToolSize(pTip->GetTool(0));
  SolidTipIcon icon(32, Bgra{0, 0, 255, 255});
  pTip->SendMessage(WM_XTP_SETTOOLIMAGE, 0, reinterpret_cast<LPARAM>(&icon.icon));
  EXPECT_EQ(pTip->CalcToolSize(pTip->GetTool(0)), sz);

  DibTarget t(sz.cx, sz.cy);
  ::SetTextColor(t.dc(), RGB(1, 2, 3));
  CDC* pDC = CDC::FromHandle(t.dc());
  pTip->DrawBackground(pDC, pTip->GetTool(0), CRect(0, 0, sz.cx, sz.cy));
  ExpectFramedGradient(t, RGB(255, 255, 255), RGB(255, 255, 255), RGB(190, 190, 190));
  // An odd colour that the style does not use. It must survive DrawEntry, yet no text pixel may
  // have it, as the style brings its own grey.
  pDC->SetTextColor(RGB(1, 2, 3));
  pDC->SetBkMode(TRANSPARENT);
  pTip->DrawEntry(pDC, pTip->GetTool(0), CRect(0, 0, sz.cx, sz.cy));
  EXPECT_EQ(::GetTextColor(t.dc()), RGB(1, 2, 3));  // restored
  EXPECT_EQ(t.CountColor({0, 0, sz.cx, sz.cy}, RGB(255, 0, 0)), 0);  // no icon
  // The tolerance of 40 takes in the softened edges of the letters. The frame is left out by one
  // pixel on each side, and its grey of 190 would be too far from 93 to count anyway.
  EXPECT_GT(t.CountColor({1, 1, sz.cx - 1, sz.cy - 1}, RGB(93, 93, 93), 40), 10);
  EXPECT_EQ(t.CountColor({1, 1, sz.cx - 1, sz.cy - 1}, RGB(1, 2, 3), 0), 0);
}

TEST_F(ToolTipStylesTest, RichEditReadsRichTextOnlyWhenItBeginsWithABrace) {
  m_context.m_clrText = RGB(0, 0, 160);
  // Four different values, so that a swapped or forgotten side changes a sum: left 2, top 1, right
  // 4, bottom 3.
  m_context.m_rcMargin = CRect(2, 1, 4, 3);
  std::unique_ptr<CXTPToolTipContextToolTip> pTip(MakeTip(CXTPToolTipContext::xtpToolTipRichEdit));
  auto* pRich = dynamic_cast<CXTPToolTipContext::CRichEditToolTip*>(pTip.get());
  ASSERT_NE(pRich, nullptr);
  ASSERT_NE(pRich->GetRichRender()->GetTextService(), nullptr);
  const struct {
    const wchar_t* text;
    const wchar_t* shown;
  } cases[] = {{L"{\\rtf1 {\\b Bold} text}", L"Bold text"},
               {L"plain {\\b text}", L"plain {\\b text}"}};
  for (const auto& c : cases) {
    TOOLITEM item;
    item.strText = c.text;
    const CSize sz = pRich->CalcToolSize(&item);
    // The second text holds a rich text command too, but starts with a letter, so its braces and
    // backslash must appear literally.
    EXPECT_EQ(EngineText(*pRich->GetRichRender()), c.shown);
    // The measured extent plus the margins and 6 in each direction.
    CClientDC dc(pTip.get());
    // The width offered to the text is the maximum less everything around it: margins 2 + 4 and 6
    // of padding make 12. In height, 1 + 3 + 6 make the 10 that is added below.
    const CSize extent = pRich->GetRichRender()->GetTextExtent(&dc, m_context.m_nMaxTipWidth - 12);
    EXPECT_EQ(sz, CSize(extent.cx + 12, extent.cy + 10));
    EXPECT_GT(extent.cx, 10);
    EXPECT_LT(extent.cx, m_context.m_nMaxTipWidth);
  }
  // The context's font and colour are the engine's defaults.
  LOGFONTW lf;
  m_context.GetFont()->GetLogFont(&lf);
  const CHARFORMATW& cf = pRich->GetRichRender()->GetDefaultCharFormat();
  EXPECT_STREQ(cf.szFaceName, lf.lfFaceName);
  EXPECT_EQ(cf.crTextColor, RGB(0, 0, 160));
  // The engine heeds a field of the format only if its mask bit is set; without this one the face
  // name would have no effect.
  EXPECT_TRUE(cf.dwMask & CFM_FACE);

  TOOLITEM empty;
  // No text gives an empty size, which stands for no tip.
  EXPECT_EQ(pRich->CalcToolSize(&empty), CSize(0, 0));

  // Drawn inside the margins.
  TOOLITEM item;
  item.strText = L"{\\rtf1 {\\b Bold} and plain}";
  const CSize sz = pRich->CalcToolSize(&item);
  DibTarget t(sz.cx + 20, sz.cy + 20);
  t.Fill(0xFFFFFFFF);
  pRich->DrawEntry(CDC::FromHandle(t.dc()), &item, CRect(0, 0, sz.cx, sz.cy));
  // The padding of 6 is split evenly, 3 on each side. With the margins the text box starts at (5,
  // 4) and ends 7 short of the right and 6 short of the bottom. The two checks below demand that
  // the strips above and to the left stay untouched.
  EXPECT_GT(t.CountColor({5, 4, sz.cx - 7, sz.cy - 6}, RGB(0, 0, 160), 60), 10);
  EXPECT_TRUE(t.IsUniform({0, 0, sz.cx, 4}, RGB(255, 255, 255)));
  EXPECT_TRUE(t.IsUniform({0, 0, 5, sz.cy}, RGB(255, 255, 255)));
}

// --- HTML through a stand-in browser ---

// Words of one width in lines of 20 pixels; the body scrolls to the
// content's width when the child is narrower than a word.
struct StandInPage {
  int nWords = 6;
  int nWordWidth = 40;
  // Each of the four switches makes one step of the browser's work fail: completing the page,
  // taking the body, measuring it and being created at all.
  bool bReady = true;
  bool bBody = true;
  bool bTextContainer = true;
  bool bCreates = true;
  std::wstring url;
  std::wstring html;
  // Kept as a plain pointer without a reference of its own, so it may be used only while the tip
  // that supplied the site lives.
  IOleClientSite* pSite = nullptr;
  // The last rectangle given to MoveTo; the page's measured size follows from its width.
  CRect rcChild;
  int nMoves = 0;
};

// Writes all it is told into a page owned by the test, so the results can still be read after the
// tip has dropped the browser. The page must therefore outlive the tip, and the tests declare it
// first.
class StandInBrowser : public CXTPToolTipHTMLBrowser {
 public:
  explicit StandInBrowser(StandInPage* pPage) : m_pPage(pPage) {}
  HRESULT SetClientSite(IOleClientSite* pClientSite) override {
    m_pPage->pSite = pClientSite;
    return S_OK;
  }
  BOOL Navigate(LPCWSTR lpszUrl) override {
    m_pPage->url = lpszUrl;
    return TRUE;
  }
  BOOL IsReady() override { return m_pPage->bReady; }
  BOOL SetBodyHtml(LPCWSTR lpszHtml) override {
    // Fails before storing anything, so a refused text does not show up in the page.
    if (!m_pPage->bBody) return FALSE;
    m_pPage->html = lpszHtml;
    return TRUE;
  }
  void MoveTo(const CRect& rc) override {
    m_pPage->rcChild = rc;
    ++m_pPage->nMoves;
  }
  BOOL GetScrollSize(CSize* pSize) override {
    if (!m_pPage->bTextContainer) return FALSE;
    const int w = m_pPage->rcChild.Width();
    // At least one word goes on a line, even when the child is narrower than a word or still
    // empty. A child 100 wide holds two words of 40, so six words take (6 + 2 - 1) / 2 = 3 lines
    // and 60 pixels. The reported width is never less than the child's, so the tip cannot read the
    // content's natural width from a wide child and has to try narrower ones.
    const int nPerLine = std::max(1, w / m_pPage->nWordWidth);
    const int nLines = (m_pPage->nWords + nPerLine - 1) / nPerLine;
    *pSize = CSize(std::max(w, m_pPage->nWordWidth), nLines * 20);
    return TRUE;
  }

 private:
  StandInPage* m_pPage;
};

class StandInHTMLTip : public CXTPToolTipContext::CHTMLToolTip {
 public:
  StandInHTMLTip(CXTPToolTipContext* pContext, StandInPage* pPage)
      : CHTMLToolTip(pContext), m_pPage(pPage) {}
  int m_nCreated = 0;

 protected:
  CXTPToolTipHTMLBrowser* CreateBrowser() override {
    // Counted even if no browser comes of it, so the tests see each attempt. A browser made here
    // passes to the caller; nothing in this class deletes it.
    ++m_nCreated;
    return m_pPage->bCreates ? new StandInBrowser(m_pPage) : nullptr;
  }
  StandInPage* m_pPage;
};

TEST_F(ToolTipStylesTest, AnHTMLTipIsAsNarrowAsItsContentAllows) {
  m_context.m_nMaxTipWidth = 150;
  StandInPage page;
  StandInHTMLTip tip(&m_context, &page);
  ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
  TOOLITEM item;
  item.strText = L"<b>six</b> words of forty pixels";
  struct {
    int nWords, nWordWidth;
    CSize expected;
  } cases[] = {
      // One line at 650; the narrowest single line is six words.
      {6, 40, CSize(240 + 6, 20 + 6)},
      // Two lines at 650, but two lines need 400 pixels, more than twice the
      // maximum: the maximum width, as tall as the content is there.
      {20, 40, CSize(150 + 6, 140 + 6)},
      // A word wider than twice the maximum: as wide as the content.
      {1, 400, CSize(400 + 6, 20 + 6)},
  };
  // With a maximum of 150, widths up to 300 are accepted. Six words need 240 for one line and get
  // it. Twenty words fit 16 to a line at 650, so two lines; two lines need ten words each, or 400,
  // so the tip falls back to 150, where three words a line make seven lines and 140 pixels.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nWords << " words of " << c.nWordWidth);
    page.nWords = c.nWords;
    page.nWordWidth = c.nWordWidth;
    EXPECT_EQ(tip.CalcToolSize(&item), c.expected);
    EXPECT_EQ(page.html, L"<b>six</b> words of forty pixels");
    // The child must end up where the final size says: 3 in from the top left, half of the 6
    // added, and as large as the content. A rectangle left over from a trial width would fail
    // here.
    EXPECT_EQ(page.rcChild, CRect(CPoint(3, 3), c.expected - CSize(6, 6)));
  }
  EXPECT_EQ(tip.m_nCreated, 1);  // the browser is made once

  // The margins add to the padding: 1 + 3 + 6 = 10 across and 2 + 4 + 6 = 12 down, with the child
  // at (1 + 3, 2 + 3).
  m_context.m_rcMargin = CRect(1, 2, 3, 4);
  page.nWords = 6;
  page.nWordWidth = 40;
  EXPECT_EQ(tip.CalcToolSize(&item), CSize(240 + 10, 20 + 12));
  EXPECT_EQ(page.rcChild.TopLeft(), CPoint(4, 5));
  TOOLITEM empty;
  EXPECT_EQ(tip.CalcToolSize(&empty), CSize(0, 0));
}

TEST_F(ToolTipStylesTest, TheHTMLPageCarriesTheFontAndBackgroundSafely) {
  LOGFONTW lf{};
  // A negative height is the size of the characters themselves, in pixels, and becomes font-size
  // 13 in the page.
  lf.lfHeight = -13;
  // The name is full of characters that mean something in HTML or CSS. Only the letters may reach
  // the page, giving Tahomax; otherwise the name could end the style rule or the style element
  // early.
  wcscpy(lf.lfFaceName, L"Ta<ho>ma;{x}\"'");
  // An MFC font object must give up its handle before it can take a new one.
  m_context.m_fnt.DeleteObject();
  m_context.m_fnt.CreateFontIndirect(&lf);
  // Three different bytes show that red comes first in the page's colour, and the last one that a
  // leading zero is kept.
  m_context.m_clrBack = RGB(0xFF, 0xFE, 0x0A);
  StandInPage page;
  StandInHTMLTip tip(&m_context, &page);
  ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
  TOOLITEM item;
  item.strText = L"text";
  tip.CalcToolSize(&item);
  // The tip's text is not part of the address; it is handed over separately, through SetBodyHtml.
  EXPECT_EQ(page.url,
            L"about:<head><style> body {font-family:Tahomax; font-size:13;}table "
            L"{font-family:Tahomax; font-size:13;}</style></head><body topmargin=0 "
            L"leftmargin=0 bottommargin=0 rightmargin=0 bgColor=#fffe0a></body>");
  EXPECT_EQ(CXTPToolTipContext::CHTMLToolTip::SanitizeFaceName(L"Arial"), CString(L"Arial"));
}

TEST_F(ToolTipStylesTest, TheHTMLClientSiteHostsTheBrowserWithoutScripts) {
  StandInPage page;
  StandInHTMLTip tip(&m_context, &page);
  ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
  TOOLITEM item;
  item.strText = L"text";
  // Measuring is what creates the browser and gives it the site; before this call the page's site
  // pointer is null.
  tip.CalcToolSize(&item);
  ASSERT_NE(page.pSite, nullptr);
  EXPECT_EQ(page.pSite->SaveObject(), E_NOTIMPL);
  EXPECT_EQ(page.pSite->ShowObject(), E_NOTIMPL);

  IDocHostUIHandler* pHandler = nullptr;
  ASSERT_EQ(page.pSite->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&pHandler)),
            S_OK);
  DOCHOSTUIINFO info{};
  info.cbSize = sizeof(info);
  EXPECT_EQ(pHandler->GetHostInfo(&info), S_OK);
  EXPECT_EQ(info.dwFlags, 0x4000Du);
  EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_DEFAULT));
  POINT pt{0, 0};
  // S_OK tells the browser that the host has dealt with the menu, so it shows none of its own.
  // S_FALSE for a key, below, means that the host did not handle it.
  EXPECT_EQ(pHandler->ShowContextMenu(0, &pt, nullptr, nullptr), S_OK);
  EXPECT_EQ(pHandler->TranslateAccelerator(nullptr, nullptr, 0), S_FALSE);
  EXPECT_EQ(pHandler->GetExternal(nullptr), E_NOTIMPL);
  // QueryInterface added a reference for the caller, which is returned here; the dispatch
  // interface below is treated the same way.
  pHandler->Release();

  IDispatch* pAmbient = nullptr;
  ASSERT_EQ(page.pSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pAmbient)), S_OK);
  DISPPARAMS none{};
  VARIANT v;
  ::VariantInit(&v);
  // The browser asks its host for this ambient property to learn what it may download and run.
  // Images stay allowed.
  ASSERT_EQ(pAmbient->Invoke(DISPID_AMBIENT_DLCONTROL, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &v, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(v.vt, VT_I4);
  const DWORD dw = static_cast<DWORD>(v.lVal);
  EXPECT_TRUE(dw & DLCTL_DLIMAGES);
  // Tested one by one, so that a failure names the missing flag by its value.
  for (DWORD off : {DLCTL_NO_SCRIPTS, DLCTL_NO_JAVA, DLCTL_NO_RUNACTIVEXCTLS,
                    DLCTL_NO_DLACTIVEXCTLS, DLCTL_NO_BEHAVIORS, DLCTL_NO_FRAMEDOWNLOAD,
                    DLCTL_NO_CLIENTPULL})
    EXPECT_TRUE(dw & off) << std::hex << off;
  // An ambient property the site does not provide must be reported as not found, so that the
  // browser keeps its own default.
  EXPECT_EQ(pAmbient->Invoke(-5501, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &v, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  pAmbient->Release();
}

TEST_F(ToolTipStylesTest, HTMLFailuresGiveNoTip) {
  TOOLITEM item;
  item.strText = L"text";
  struct {
    const char* name;
    // Lambdas without captures convert to this plain function pointer; each one breaks a single
    // step of an otherwise working page.
    void (*spoil)(StandInPage&);
  } cases[] = {
      {"no browser", [](StandInPage& p) { p.bCreates = false; }},
      {"no body", [](StandInPage& p) { p.bBody = false; }},
      {"no text container", [](StandInPage& p) { p.bTextContainer = false; }},
      {"never ready", [](StandInPage& p) { p.bReady = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInPage page;
    c.spoil(page);
    StandInHTMLTip tip(&m_context, &page);
    // Short, because the page that is never ready makes CalcToolSize wait for the whole time.
    tip.m_dwReadyTimeout = 100;
    ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(tip.CalcToolSize(&item), CSize(0, 0));
    // Unsigned subtraction stays right even if the tick count wraps in between. The limit leaves
    // much room over the 100 ms wait, yet is far below the default of 5000.
    EXPECT_LT(::GetTickCount() - dwStart, 2000u);
  }
  // After a page that never completed, the next tip tries a new browser.
  StandInPage page;
  page.bReady = false;
  StandInHTMLTip tip(&m_context, &page);
  tip.m_dwReadyTimeout = 50;
  ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
  EXPECT_EQ(tip.CalcToolSize(&item), CSize(0, 0));
  // The browser that timed out is dropped, so the next measurement creates a second one rather
  // than going back to the stalled page. The count of 2 below confirms it.
  EXPECT_EQ(tip.GetBrowser(), nullptr);
  page.bReady = true;
  EXPECT_NE(tip.CalcToolSize(&item), CSize(0, 0));
  EXPECT_EQ(tip.m_nCreated, 2);
  EXPECT_EQ(tip.m_dwReadyTimeout, 50u);
  EXPECT_EQ(CXTPToolTipContext::CHTMLToolTip(&m_context).m_dwReadyTimeout, 5000u);
}

TEST_F(ToolTipStylesTest, TheSystemControlStandsAChildThatAsksForItsParent) {
  CXTPToolTipContext::CStandardToolTip tip;
  ASSERT_TRUE(tip.Create(&m_host, TTS_ALWAYSTIP));
  // The host was created hidden, and a hidden window is not found from a point. Without
  // SWP_NOZORDER this also raises it to the top, while its size and place stay and it is not
  // activated.
  m_host.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  struct Child : CWnd {
    // Zero lets the child stand for itself; any other value asks the tip to take its parent
    // instead. The same point is queried with both answers.
    LRESULT m_nAnswer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_XTP_TOOLTIPCHILD) return m_nAnswer;
      return CWnd::WindowProc(message, wParam, lParam);
    }
  } child;
  ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 50,
                             30, m_host.GetSafeHwnd(), nullptr));
  // In the host's client area; the child starts at (10, 10) and is 50 by 30, so the point falls at
  // (10, 10) inside it. The message takes screen coordinates.
  POINT pt{20, 20};
  ::ClientToScreen(m_host.GetSafeHwnd(), &pt);
  EXPECT_EQ(tip.SendMessage(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&pt)),
            reinterpret_cast<LRESULT>(child.GetSafeHwnd()));
  child.m_nAnswer = 1;
  EXPECT_EQ(tip.SendMessage(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&pt)),
            reinterpret_cast<LRESULT>(m_host.GetSafeHwnd()));
  child.DestroyWindow();
}

// One tip of each owner-drawn style with a title, a 16-pixel icon and two
// lines of text, in one picture.
TEST_F(ToolTipStylesTest, APictureOfEachOwnerDrawnStyle) {
  CXTPResourceImages none, office2007;
  ASSERT_TRUE(none.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2013WHITE_INI"));
  ASSERT_TRUE(office2007.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI"));
  struct Row {
    CXTPToolTipContext::TipStyle style;
    CXTPResourceImages* pImages;
    const wchar_t* text;
  } rows[] = {
      {CXTPToolTipContext::xtpToolTipFlat, nullptr, L"Flat: the first line\nand the second"},
      {CXTPToolTipContext::xtpToolTipLuna, nullptr, L"Luna: the first line\nand the second"},
      {CXTPToolTipContext::xtpToolTipOffice, &none, L"Office: the first line\nand the second"},
      {CXTPToolTipContext::xtpToolTipOffice, &office2007,
       L"Office with its frame: first line\nand the second"},
      {CXTPToolTipContext::xtpToolTipOffice2013, nullptr, L"Office 2013: first line\nand the second"},
      // No title in this style: the rich text carries its own.
      {CXTPToolTipContext::xtpToolTipRichEdit, nullptr,
       L"{\\rtf1 {\\b Rich text}\\par the first line\\par and {\\i the second}}"},
  };
  SolidTipIcon icon(16, Bgra{40, 140, 230, 255});
  // Six rows of 90 pixels each. Tips are placed 8 from the left, so the width limit of 312 below
  // keeps them inside the 320 of the picture.
  DibTarget picture(320, 6 * 90);
  picture.Fill(0xFFF0F0F0);
  int y = 8;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "style " << r.style);
    CXTPToolTipContext context;
    context.m_nMaxTipWidth = 300;
    context.SetStyle(r.style);
    // Declared after the context, so the tip is destroyed before the context it draws from.
    std::unique_ptr<CWnd> pWnd(context.CreateToolTip(&m_host));
    auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(pWnd.get());
    ASSERT_NE(pTip, nullptr);
    ASSERT_TRUE(pTip->Create(&m_host, context.GetToolTipStyle() | TTS_ALWAYSTIP | TTS_NOPREFIX));
    if (auto* pOffice = dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(pTip))
      pOffice->m_pResourceImages = r.pImages;
    AddTool(pTip, r.text);
    if (r.style != CXTPToolTipContext::xtpToolTipRichEdit)
      pTip->SendMessage(TTM_SETTITLEW, 1, reinterpret_cast<LPARAM>(L"The title"));
    pTip->SendMessage(WM_XTP_SETTOOLIMAGE, 0, reinterpret_cast<LPARAM>(&icon.icon));
    // Measured only after text, title and icon are set, since each may change the size, and the
    // target is made to fit the result exactly.
    const CSize sz = pTip->CalcToolSize(pTip->GetTool(0));
    ASSERT_GT(sz.cx, 0);
    ASSERT_LT(sz.cx, 312);
    ASSERT_LT(sz.cy, 88);
    DibTarget tip(sz.cx, sz.cy);
    Paint(pTip, context, tip);
    // Every tip draws something of its text on its background.
    const COLORREF clrBack = tip.Pixel(sz.cx / 2, sz.cy - 3);
    // Counts the pixels that differ from a background sample taken near the bottom middle.
    // Gradient and frame pixels may count as well, so this shows that something was drawn, not
    // which text; that is for the picture to show.
    EXPECT_GT(sz.cx * sz.cy - tip.CountColor({0, 0, sz.cx, sz.cy}, clrBack, 30), 60);
    ::BitBlt(picture.dc(), 8, y, sz.cx, sz.cy, tip.dc(), 0, 0, SRCCOPY);
    y += 90;
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-tooltips");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace

namespace {

// The system's browser behind the creation seam: made in a child window of
// the tip, given the tip's client site; the page itself is the platform's.
class RealBrowserHTMLTip : public CXTPToolTipContext::CHTMLToolTip {
 public:
  using CHTMLToolTip::CHTMLToolTip;
  HWND m_hChild = nullptr;
  bool m_bMade = false;
  bool m_bVisibleChild = false;
  CRect m_rcChild;

 protected:
  // Lets the real creation run, then notes the state of the child window at that moment. Measuring
  // afterwards may resize the child or destroy it, so the test could not read this later.
  CXTPToolTipHTMLBrowser* CreateBrowser() override {
    CXTPToolTipHTMLBrowser* p = CHTMLToolTip::CreateBrowser();
    m_bMade = p != nullptr;
    m_hChild = ::GetDlgItem(GetSafeHwnd(), 0xE900);
    // Both style bits must be set, hence the comparison with the full mask: a nonzero result alone
    // would be satisfied by one of them.
    m_bVisibleChild = m_hChild && (::GetWindowLongW(m_hChild, GWL_STYLE) & (WS_CHILD | WS_VISIBLE)) ==
                                      static_cast<LONG>(WS_CHILD | WS_VISIBLE);
    if (m_hChild) ::GetWindowRect(m_hChild, &m_rcChild);
    return p;
  }
};

TEST_F(ToolTipStylesTest, TheRealBrowserIsHostedInAChildOfTheTip) {
  RealBrowserHTMLTip tip(&m_context);
  tip.m_dwReadyTimeout = 300;
  ASSERT_TRUE(tip.Create(&m_host, m_context.GetToolTipStyle()));
  TOOLITEM item;
  item.strText = L"<b>text</b>";
  const DWORD dwStart = ::GetTickCount();
  const CSize sz = tip.CalcToolSize(&item);
  const DWORD dwElapsed = ::GetTickCount() - dwStart;
  ASSERT_TRUE(tip.m_bMade) << "the WebBrowser control could not be hosted";
  ASSERT_NE(tip.m_hChild, nullptr);
  EXPECT_TRUE(tip.m_bVisibleChild);
  // This is the size at creation, before any measuring has moved the child.
  EXPECT_EQ(tip.m_rcChild.Size(), CSize(200, 200));
  // The wait for the page is limited to 300 ms; the rest is allowance for loading and hosting the
  // control.
  EXPECT_LT(dwElapsed, 300u + 1500u);
  // Either outcome is accepted, depending on whether the engine completes the page in time; what
  // is checked is that the child window's state agrees with the result.
  if (sz == CSize(0, 0)) {
    // The page did not complete in time (Wine runs the tests without an
    // HTML engine): the browser and its window are gone again.
    EXPECT_EQ(tip.GetBrowser(), nullptr);
    // The stored handle is still there but must no longer name a window.
    EXPECT_FALSE(::IsWindow(tip.m_hChild));
  } else {
    EXPECT_EQ(::GetParent(tip.m_hChild), tip.GetSafeHwnd());
    EXPECT_TRUE(::GetWindowLongW(tip.m_hChild, GWL_STYLE) & WS_VISIBLE);
  }
}

}  // namespace
