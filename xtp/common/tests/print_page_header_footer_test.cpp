// The page header and footer: expanding the format codes, splitting the
// sections, the section-width search and drawing on a memory DC, copying
// and clearing, the title of "&w", the format-code menu, robustness against
// any format text, and a picture of a header and footer for page 3 of 10.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/win/Controls.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/common/XTPHeaderFooterIds.h"
#include "xtp/common/XTPPrintOptions.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MenuDriver.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

const LCID kUS = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// Fixes the locale, so that the expected dates and times can be built with kUS whatever the user's
// settings are.
class CUSPrintOptions : public CXTPPrintOptions {
 public:
  LCID GetLocaleId() override { return kUS; }
};

// Asks Windows for the text the header should contain. With a null picture string the flags alone
// choose the short or long form of the locale.
std::wstring DateText(DWORD dwFlags) {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  WCHAR sz[200] = {};
  ::GetDateFormatW(kUS, dwFlags, &st, nullptr, sz, 200);
  return sz;
}

std::wstring TimeText(DWORD dwFlags) {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  WCHAR sz[200] = {};
  ::GetTimeFormatW(kUS, dwFlags, &st, nullptr, sz, 200);
  return sz;
}

// A maximum of 0xFFFF is how CPrintInfo says that the last page is not known; the format cases
// expect "*" for it.
CPrintInfo PageOf(UINT nPage, UINT nMaxPage) {
  CPrintInfo info;
  info.m_nCurPage = nPage;
  info.SetMaxPage(nMaxPage);
  return info;
}

TEST(PageHeaderFooterFormat, ExpandsTheCodesInTheirOrder) {
  struct Case {
    const wchar_t* format;
    UINT nPage, nMaxPage;
    // Part 0 adds nothing to the page number, while part 2 of page 3 prints as "3-2".
    int nPart;
    const wchar_t* title;  // may be null
    std::wstring left, center, right;
  };
  const std::wstring shortDate = DateText(DATE_SHORTDATE);
  const std::wstring longDate = DateText(DATE_LONGDATE);
  // A doubled ampersand is settled before the other codes: "&&p" becomes "&p" and not "&3". Only
  // the first two "&b" split the text, so "&b&bR&bS" leaves "R&bS" on the right. Unknown codes, a
  // lone "&" at the end and "&w" without a title stay as typed. The "\\n" here is a backslash and
  // an n in the format text, which become one line feed.
  const std::vector<Case> cases = {
      {L"Page &p of &P", 3, 10, 0, nullptr, L"Page 3 of 10", L"", L""},
      {L"Page &p of &P", 3, 0xFFFF, 0, nullptr, L"Page 3 of *", L"", L""},
      {L"Page &p of &P", 3, 10, 2, nullptr, L"Page 3-2 of 10", L"", L""},
      {L"&&p", 3, 10, 0, nullptr, L"&p", L"", L""},
      {L"&&&&", 3, 10, 0, nullptr, L"&&", L"", L""},
      {L"&&b no split", 3, 10, 0, nullptr, L"&b no split", L"", L""},
      {L"&w&b&d&b&p", 3, 10, 0, L"Report", L"Report", shortDate, L"3"},
      {L"&D", 3, 10, 0, nullptr, longDate, L"", L""},
      {L"A&b&bC", 3, 10, 0, nullptr, L"A", L"", L"C"},
      {L"&bMiddle", 3, 10, 0, nullptr, L"", L"Middle", L""},
      {L"&b&bR&bS", 3, 10, 0, nullptr, L"", L"", L"R&bS"},
      {L"one\\ntwo", 3, 10, 0, nullptr, L"one\ntwo", L"", L""},
      // Codes inside the title are not expanded: it is put in after them.
      {L"&w", 3, 10, 0, L"T&dX&bY&&", L"T&dX&bY&&", L"", L""},
      {L"&w stays", 3, 10, 0, nullptr, L"&w stays", L"", L""},
      {L"&x&", 7, 9, 0, nullptr, L"&x&", L"", L""},
  };
  CUSPrintOptions options;
  for (const Case& c : cases) {
    // A new object for each case keeps sections left by the previous case from satisfying the
    // checks.
    CXTPPrintPageHeaderFooter header(&options, TRUE);
    header.m_strFormatString = c.format;
    CPrintInfo info = PageOf(c.nPage, c.nMaxPage);
    header.FormatTexts(&info, c.title, c.nPart);
    EXPECT_EQ(std::wstring(header.m_strLeft), c.left) << c.format;
    EXPECT_EQ(std::wstring(header.m_strCenter), c.center) << c.format;
    EXPECT_EQ(std::wstring(header.m_strRight), c.right) << c.format;
  }
}

TEST(PageHeaderFooterFormat, TimesInTheLocalesForms) {
  CUSPrintOptions options;
  CXTPPrintPageHeaderFooter footer(&options, FALSE);
  // Puts the time in the locale's usual form on the left and the 24-hour form in the centre, so
  // one call yields both for comparison.
  footer.m_strFormatString = L"&t&b&T";
  CPrintInfo info;
  // The clock may pass a second between the texts: either side counts.
  const std::wstring before = TimeText(0), before24 = TimeText(TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT);
  footer.FormatTexts(&info, nullptr);
  const std::wstring after = TimeText(0), after24 = TimeText(TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT);
  const std::wstring left(footer.m_strLeft), center(footer.m_strCenter);
  EXPECT_TRUE(left == before || left == after) << std::string(left.begin(), left.end());
  EXPECT_TRUE(center == before24 || center == after24);
  EXPECT_EQ(center.find(L"M"), std::wstring::npos);  // no AM/PM marker
}

TEST(PageHeaderFooterFormat, NothingChangesWithoutInformationOrFormat) {
  CXTPPrintPageHeaderFooter header(nullptr, TRUE);
  header.m_strLeft = L"kept";
  CPrintInfo info;
  // With an empty format the call returns with the sections as they were; it does not blank them.
  // The null print information below behaves the same way.
  header.FormatTexts(&info, L"title");  // no format text
  EXPECT_EQ(header.m_strLeft, CString(L"kept"));
  header.m_strFormatString = L"&p";
  header.FormatTexts(nullptr, L"title");  // no print information
  EXPECT_EQ(header.m_strLeft, CString(L"kept"));
  // Without an owner the user's locale is used.
  header.FormatTexts(&info, nullptr);
  // A new CPrintInfo stands at page 1, which is where the "1" comes from.
  EXPECT_EQ(header.m_strLeft, CString(L"1"));
}

TEST(PageHeaderFooterState, SetClearAndIsEmpty) {
  CXTPPrintPageHeaderFooter source(nullptr, TRUE);
  EXPECT_TRUE(source.IsEmpty());
  source.m_strFormatString = L"&p";
  // IsEmpty judges the three split sections, so a header with a format stays empty until
  // FormatTexts has filled them.
  EXPECT_TRUE(source.IsEmpty());  // the format text is not looked at
  CPrintInfo info = PageOf(4, 5);
  source.FormatTexts(&info, nullptr);
  EXPECT_FALSE(source.IsEmpty());
  source.m_clrColor = RGB(1, 2, 3);
  source.m_lfFont.lfHeight = -33;

  CXTPPrintPageHeaderFooter copy(nullptr, FALSE);
  // Set carries over the format, the sections already split, the colour and the font, so the copy
  // can be drawn without another FormatTexts.
  copy.Set(&source);
  EXPECT_EQ(copy.m_strFormatString, CString(L"&p"));
  EXPECT_EQ(copy.m_strLeft, CString(L"4"));
  EXPECT_EQ(copy.m_clrColor, RGB(1, 2, 3));
  EXPECT_EQ(copy.m_lfFont.lfHeight, -33);
  // A null source is ignored and the earlier copy survives.
  copy.Set(nullptr);
  EXPECT_EQ(copy.m_strLeft, CString(L"4"));

  CXTPPrintPageHeaderFooter fresh(nullptr, TRUE);
  copy.Clear();
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_TRUE(copy.m_strFormatString.IsEmpty());
  EXPECT_EQ(copy.m_clrColor, COLORREF(0));
  // Compares the whole structure, including the characters behind the end of the face name, so
  // Clear has to leave the font exactly as the constructor does.
  EXPECT_EQ(memcmp(&copy.m_lfFont, &fresh.m_lfFont, sizeof(LOGFONTW)), 0);
  EXPECT_TRUE(source.IsKindOf(RUNTIME_CLASS(CXTPPrintPageHeaderFooter)));
}

// A memory DC with a fixed font selected.
class SectionLayoutTest : public ::testing::Test {
 protected:
  SectionLayoutTest() : m_target(900, 300), m_dc(m_target) {
    LOGFONTW lf = {};
    // A negative height asks for the character height, without the internal leading, which is 16
    // pixels here.
    lf.lfHeight = -16;
    wcscpy(lf.lfFaceName, L"Courier New");
    m_font.CreateFontIndirect(&lf);
    m_pOld = m_dc.SelectObject(&m_font);
  }
  // The font must be out of the DC before the members are destroyed: m_font is declared after m_dc
  // and so goes first, and a GDI font should not be deleted while selected.
  ~SectionLayoutTest() override { m_dc.SelectObject(m_pOld); }

  // Measures one line with word breaking, in a rectangle wide enough for the single letter to stay
  // on that line. Expected heights are given in this unit, so they do not depend on the installed
  // font's metrics.
  int LineHeight() {
    CRect rc(0, 0, 1000, 32000);
    m_dc.DrawText(CString(L"X"), &rc, DT_CALCRECT | DT_WORDBREAK);
    return rc.Height();
  }
  int TextWidth(const CString& text) { return m_dc.GetTextExtent(text).cx; }

  // Returns the common height and leaves the size of each section in m_left, m_center and m_right.
  // These keep their values until the next call.
  int Layout(int nWidth, const CString& l, const CString& c, const CString& r) {
    return m_header.CalcSectionLayout(&m_dc, nWidth, &l, &c, &r, &m_left, &m_center, &m_right);
  }

  // Declared before m_dc because the DC is built on this target and must be destroyed before it.
  zel::testing::DibTarget m_target;
  zel::testing::DibDC m_dc;
  CFont m_font;
  CFont* m_pOld = nullptr;
  CXTPPrintPageHeaderFooter m_header{nullptr, TRUE};
  CSize m_left, m_center, m_right;
};

TEST_F(SectionLayoutTest, ShortTextsShareTheWidthEvenly) {
  // m = 100, steps of 15 from it: 295 + 295 + 310 is the most even split,
  // the first found of its spread.
  EXPECT_EQ(Layout(900, L"L", L"C", L"R"), LineHeight());
  // An even 300 is not among the widths tried: 100 + 13 * 15 = 295, and the next step is 310. The
  // right section gets the rest, 900 - 295 - 295 = 310.
  EXPECT_EQ(m_left, CSize(295, LineHeight()));
  EXPECT_EQ(m_center, CSize(295, LineHeight()));
  EXPECT_EQ(m_right, CSize(310, LineHeight()));
}

TEST_F(SectionLayoutTest, WideCentreTakesWhatItNeedsForOneLine) {
  const CString wide(L"A centre text much wider than one third of the page");
  // The asserts below keep the text in the useful range. Above 300 an even third cannot hold it on
  // one line; below 700 it still leaves the other two sections their smallest width, 100 each.
  ASSERT_GT(TextWidth(wide), 300);
  ASSERT_LT(TextWidth(wide), 700);
  EXPECT_EQ(Layout(900, L"L", wide, L"R"), LineHeight());
  EXPECT_GE(m_center.cx, TextWidth(wide));
  // The centre gets the first step that holds the text, so less than one step of 15 is spare. A
  // text 510 wide, for example, would get 100 + 28 * 15 = 520.
  EXPECT_LT(m_center.cx, TextWidth(wide) + 15);
  EXPECT_EQ(m_left.cx, 100);  // the first left width of the even-most choices
  EXPECT_EQ(m_left.cx + m_center.cx + m_right.cx, 900);
}

TEST_F(SectionLayoutTest, TooWideForOneLineWraps) {
  CString wide;
  // Twelve copies make 180 characters, which the assert confirms to be wider than the whole page,
  // so no division of the width could keep them on one line.
  for (int i = 0; i < 12; ++i) wide += L"wrapping words ";
  ASSERT_GT(TextWidth(wide), 900);
  const int nHeight = Layout(900, L"Left", wide, L"Right");
  EXPECT_GT(nHeight, LineHeight());
  // The tallest section sets the height of the whole area.
  EXPECT_EQ(nHeight, m_center.cy);
  EXPECT_EQ(m_left.cx + m_center.cx + m_right.cx, 900);
}

TEST_F(SectionLayoutTest, SingleSectionTakesTheFullWidth) {
  struct Case {
    const wchar_t *l, *c, *r;
    int nSection;  // which of the three gets the width
  };
  // Sections holding just spaces or tabs count as empty, which is why each of these cases has a
  // single real section.
  const Case cases[] = {{L"", L"Only centre", L"   "}, {L"\t ", L"", L"Right"}, {L"Left", L" ", L""}};
  const int expected[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Layout(600, c.l, c.c, c.r), LineHeight()) << i;
    const CSize sizes[] = {m_left, m_center, m_right};
    // The two other sizes must be written as zero, not merely left alone, because the members
    // still hold the sizes of the previous case.
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(sizes[s], s == expected[i] ? CSize(600, LineHeight()) : CSize(0, 0)) << i << s;
  }
  CSize a, b, d;
  const CString l(L"x"), c(L"y"), r(L"");
  // With text in two sections there is no single one to widen. The result is -1, which cannot be
  // mistaken for a height, and 0 is already taken by the layout that has nothing to show.
  EXPECT_EQ(m_header.CalcSingleSection(&m_dc, 600, &l, &c, &r, &a, &b, &d), -1);
}

TEST_F(SectionLayoutTest, NoDCNoWidthOrNoTextGivesNoHeight) {
  const CString l(L"a"), c(L"b"), r(L"c");
  // Texts are present here, so the missing DC alone accounts for the 0.
  EXPECT_EQ(m_header.CalcSectionLayout(nullptr, 600, &l, &c, &r, &m_left, &m_center, &m_right), 0);
  EXPECT_EQ(Layout(0, L"a", L"b", L"c"), 0);
  EXPECT_EQ(Layout(600, L"", L"", L""), 0);
  // Narrower than nine units: no section of width 0 is tried.
  EXPECT_GT(Layout(5, L"a", L"b", L"c"), 0);
  // At such a width the sections need not use up everything, hence an upper bound where the other
  // tests expect an exact sum.
  EXPECT_LE(m_left.cx + m_center.cx + m_right.cx, 5);
}

TEST_F(SectionLayoutTest, DrawPlacesHeaderAndFooterWithTheGap) {
  m_target.Fill(0xFFFFFFFF);
  CXTPPrintPageHeaderFooter header(nullptr, TRUE), footer(nullptr, FALSE);
  LOGFONTW lf = {};
  ::GetObjectW(m_font, sizeof(lf), &lf);
  // Draw uses the font described in m_lfFont, so both objects get the description of the font that
  // LineHeight measures with.
  header.m_lfFont = footer.m_lfFont = lf;
  header.m_strCenter = L"Centred title";
  header.m_clrColor = RGB(255, 0, 0);
  footer.m_strLeft = L"Left";
  footer.m_strRight = L"Right";
  // This value means no colour of its own: the footer takes the text colour already set in the DC,
  // which is the blue set below.
  footer.m_clrColor = COLORREF(-1);
  m_dc.SetTextColor(RGB(0, 0, 255));

  CRect rcFooter(0, 0, 900, 300);
  footer.Draw(&m_dc, rcFooter, TRUE);  // measuring draws nothing
  // A footer keeps its bottom edge and pulls the top down to its text plus a gap of 3. A header
  // does the reverse: it keeps the top and moves the bottom. The gap thus lies towards the page
  // body in both.
  EXPECT_EQ(rcFooter, CRect(0, 300 - 3 - LineHeight(), 900, 300));
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 900, 300), RGB(255, 255, 255)));

  CRect rcHeader(0, 0, 900, 300);
  header.Draw(&m_dc, rcHeader);
  EXPECT_EQ(rcHeader, CRect(0, 0, 900, 3 + LineHeight()));
  // Centred over the whole width, in its own colour.
  EXPECT_GT(m_target.CountColor(CRect(350, 0, 550, rcHeader.bottom), RGB(255, 0, 0), 60), 0);
  // The left part must stay free of red, which together with the check above shows that the text
  // is centred and does not start at the left edge.
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 250, rcHeader.bottom), RGB(255, 0, 0), 60), 0);

  // The rectangle returned by the measuring call is used for the real drawing, as a caller that
  // needs the body area first would do.
  footer.Draw(&m_dc, rcFooter);
  // The DC's colour, left and right aligned.
  EXPECT_GT(m_target.CountColor(CRect(0, rcFooter.top, 100, 300), RGB(0, 0, 255), 60), 0);
  EXPECT_GT(m_target.CountColor(CRect(800, rcFooter.top, 900, 300), RGB(0, 0, 255), 60), 0);
  EXPECT_EQ(m_target.CountColor(CRect(300, rcFooter.top, 600, 300), RGB(0, 0, 255), 60), 0);
  // Drawing must give the DC back as it was: OPAQUE is a DC's default background mode, and the
  // blue has to survive the red header.
  EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 0, 255));

  CXTPPrintPageHeaderFooter empty(nullptr, TRUE);
  CRect rcEmpty(0, 10, 900, 300);
  // With nothing to print the bottom moves up to the top, at 10, so an empty header takes no room
  // from the page.
  empty.Draw(&m_dc, rcEmpty);
  EXPECT_EQ(rcEmpty, CRect(0, 10, 900, 10));  // no height, no gap
}

TEST_F(SectionLayoutTest, AnyFormatTextExpandsAndDraws) {
  CUSPrintOptions options;
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 1500;  // each input is laid out and drawn
  // Besides the whole codes, loose ampersands and backslashes are mixed in, which produces
  // cut-off, doubled and overlapping codes.
  fuzz.grammar.delimiters = L"&\\b ";
  fuzz.grammar.words = {L"&p", L"&P", L"&b", L"&d", L"&D", L"&t", L"&T", L"&w", L"&&", L"\\n"};
  zel::testing::FuzzText(
      {L"Page &p of &P", L"&w&b&d&b&p", L"A&b&bC", L"&&&&\\n&T", L"x"},
      [&](const std::wstring& text) -> std::string {
        CXTPPrintPageHeaderFooter header(&options, TRUE);
        header.m_strFormatString = text.c_str();
        CPrintInfo info = PageOf(2, 9);
        // Part 1 is passed so that the page number takes its longer form, "2-1", as well.
        header.FormatTexts(&info, L"Title", 1);
        const CString all = header.m_strLeft + header.m_strCenter + header.m_strRight;
        // The character 1 holds the place of an escaped ampersand during the expansion and must be
        // gone at the end. Inputs that contain it themselves are left out, since it could then be
        // their own.
        if (text.find(L'\x01') == std::wstring::npos && all.Find(L'\x01') >= 0)
          return "the ampersand mark leaked";
        CRect rc(0, 0, 400, 300);
        header.Draw(&m_dc, rc);
        // A header may not move its top edge, and its height is limited to the 32000 allowed for
        // text plus the gap of 3. An empty result string means that the input passed.
        if (rc.top != 0 || rc.bottom < 0 || rc.bottom > 32000 + 3) return "bad header area";
        return "";
      },
      fuzz);
}

// ---- the title of "&w" ------------------------------------------------------

class CFrameProbe : public CWnd {
 public:
  // Makes a plain window count as a frame in the search for the title, without the cost of a real
  // CFrameWnd.
  BOOL IsFrameWnd() const override { return TRUE; }
};

TEST(PageHeaderFooterTitle, TakesTheFrameOrTopLevelText) {
  LPCTSTR cls = AfxRegisterWndClass(0);
  CFrameProbe frame;
  ASSERT_TRUE(frame.CreateEx(0, cls, L"Frame title", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  CWnd child, plainTop, orphan, silent;
  ASSERT_TRUE(child.CreateEx(0, cls, L"Child", WS_CHILD, CRect(0, 0, 10, 10), &frame, 1));
  ASSERT_TRUE(plainTop.CreateEx(0, cls, L"Top", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(orphan.CreateEx(0, cls, L"Lonely", WS_CHILD, CRect(0, 0, 10, 10), &plainTop, 2));
  ASSERT_TRUE(silent.CreateEx(0, cls, L"", WS_CHILD, CRect(0, 0, 10, 10), &plainTop, 3));

  // The order of choice shows in these cases. A frame, be it the window itself or a parent, gives
  // its title first. Without a frame the window's own text is used, as "Lonely", and if that is
  // empty the top-level window's text, as "Top". A null window gives an empty title.
  EXPECT_EQ(CXTPPrintPageHeaderFooter::GetParentFrameTitle(&frame), CString(L"Frame title"));
  EXPECT_EQ(CXTPPrintPageHeaderFooter::GetParentFrameTitle(&child), CString(L"Frame title"));
  EXPECT_EQ(CXTPPrintPageHeaderFooter::GetParentFrameTitle(&orphan), CString(L"Lonely"));
  EXPECT_EQ(CXTPPrintPageHeaderFooter::GetParentFrameTitle(&silent), CString(L"Top"));
  EXPECT_EQ(CXTPPrintPageHeaderFooter::GetParentFrameTitle(nullptr), CString(L""));
  // Children are destroyed before their parents, because destroying a parent window takes its
  // child windows with it.
  silent.DestroyWindow();
  orphan.DestroyWindow();
  plainTop.DestroyWindow();
  child.DestroyWindow();
  frame.DestroyWindow();
}

// ---- the format-code menu ---------------------------------------------------

class FormatMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes the test program the source of the menu's resources. TearDown takes the setting back,
    // as it would otherwise last beyond this test.
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    LPCTSTR cls = AfxRegisterWndClass(0);
    ASSERT_TRUE(m_parent.CreateEx(0, cls, L"Page setup", WS_POPUP | WS_VISIBLE,
                                  CRect(100, 100, 500, 300), nullptr, 0));
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 300, 30),
                              &m_parent, 1));
    ASSERT_TRUE(m_button.CreateEx(0, L"BUTTON", L">", WS_CHILD | WS_VISIBLE, CRect(310, 10, 340, 30),
                                  &m_parent, 2));
  }
  void TearDown() override {
    m_button.DestroyWindow();
    m_edit.DestroyWindow();
    m_parent.DestroyWindow();
    XTPSetResourceModule(nullptr);
  }

  CWnd m_parent;
  CEdit m_edit;
  CWnd m_button;
};

TEST_F(FormatMenuTest, ListsTheCodesWithSeparators) {
  // The driver must exist before the call, because the menu is open only while
  // InsertFormatSpecifier runs.
  zel::testing::MenuDriver menu(zel::testing::MenuDriver::Look);
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(&m_parent, &m_edit, &m_button);
  ASSERT_TRUE(menu.Opened());
  std::vector<std::pair<UINT, std::wstring>> items;
  for (const auto& item : menu.Items()) items.emplace_back(item.nId, item.text);
  // Menu texts double each ampersand, as a single one would underline the next letter: "&&d" is
  // shown as "&d", and "&&&&" as "&&". Separators are listed with ID 0 and no text.
  const std::vector<std::pair<UINT, std::wstring>> expected = {
      {101, L"&&d   Short date format"},
      {102, L"&&D   Long date format"},
      {0, L""},
      {103, L"&&t   Time"},
      {104, L"&&T   Time (24 hour)"},
      {0, L""},
      {105, L"&&p   Page Number"},
      {106, L"&&P   Number of Pages"},
      {0, L""},
      {108, L"&&b   Left Alignment &&b Center Alignment &&b Right Alignment"},
      {0, L""},
      {109, L"&&w   Window Title"},
      {110, L"&&&&  Ampersand (&&)"},
      {111, L"\\n   New Line"},
  };
  EXPECT_EQ(items, expected);
  // Dismissed: nothing inserted, the edit control has the focus.
  CString text;
  m_edit.GetWindowText(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

TEST_F(FormatMenuTest, ChosenCodeReplacesTheSelectionUndoably) {
  // What is inserted is the code for the format text, not the menu's wording. Command 110
  // therefore gives two ampersands, and 111 a backslash and an n rather than a line break.
  const std::pair<UINT, const wchar_t*> codes[] = {
      {101, L"&d"}, {102, L"&D"}, {103, L"&t"}, {104, L"&T"}, {105, L"&p"},
      {106, L"&P"}, {108, L"&b"}, {109, L"&w"}, {110, L"&&"}, {111, L"\\n"},
  };
  for (const auto& [nCommand, code] : codes) {
    m_edit.SetWindowText(L"a--b");
    // Selects the two dashes, so command 101 should turn "a--b" into "a&db", with the text on both
    // sides untouched.
    m_edit.SetSel(1, 3);
    // With the undo buffer emptied first, the EM_CANUNDO below can be true only because of the
    // insertion.
    m_edit.SendMessage(EM_EMPTYUNDOBUFFER);
    zel::testing::MenuDriver menu(zel::testing::MenuDriver::Choose, nCommand);
    CXTPPrintPageHeaderFooter::InsertFormatSpecifier(&m_parent, &m_edit, &m_button);
    ASSERT_TRUE(menu.Chosen()) << nCommand;
    CString text;
    m_edit.GetWindowText(text);
    EXPECT_EQ(std::wstring(text), std::wstring(L"a") + code + L"b") << nCommand;
    EXPECT_TRUE(m_edit.SendMessage(EM_CANUNDO)) << nCommand;
  }
  // Takes back the last code of the loop; the replaced dashes must return, not just the inserted
  // text disappear.
  m_edit.SendMessage(EM_UNDO);
  CString text;
  m_edit.GetWindowText(text);
  EXPECT_EQ(text, CString(L"a--b"));
}

TEST_F(FormatMenuTest, MissingWindowShowsNoMenu) {
  // One driver watches all three calls, so a menu opened by any of them would fail the test.
  zel::testing::MenuDriver menu(zel::testing::MenuDriver::Look, 0, 300);
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(&m_parent, &m_edit, nullptr);
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(nullptr, &m_edit, &m_button);
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(&m_parent, nullptr, &m_button);
  EXPECT_FALSE(menu.Opened());
}

// ---- the picture ------------------------------------------------------------

TEST(PageHeaderFooterPicture, HeaderAndFooterOfPageThreeOfTen) {
  const int nPageWidth = 420, nPageHeight = 300, nGap = 20;
  // Two pages side by side with a gap around each: 2 * 420 + 3 * 20 = 900 wide and 300 + 2 * 20 =
  // 340 high.
  zel::testing::DibTarget target(2 * nPageWidth + 3 * nGap, nPageHeight + 2 * nGap);
  target.Fill(0xFFD0D0D0);
  zel::testing::DibDC dc(target);
  CUSPrintOptions options;
  CPrintInfo info = PageOf(3, 10);

  struct Page {
    const wchar_t* header;
    const wchar_t* footer;
  };
  const Page pages[] = {
      {L"&w&bPage &p of &P&b&d", L"Left section&bCentre section&bRight section"},
      {L"&w&bA centre text far too wide for the third of the page it would get, so the "
       L"search gives it more room and it wraps&bPage &p of &P",
       L"&bPrinted &D"},
  };
  for (int i = 0; i < 2; ++i) {
    // The second page starts one page and one gap further right, at 20 + 440 = 460, and ends at
    // 880.
    CRect rcPage(nGap + i * (nPageWidth + nGap), nGap, nGap + i * (nPageWidth + nGap) + nPageWidth,
                 nGap + nPageHeight);
    dc.FillSolidRect(rcPage, RGB(255, 255, 255));
    CRect rcInside = rcPage;
    rcInside.DeflateRect(12, 12);
    // Both pages use the header and footer owned by the options. The format is replaced on each
    // pass, and FormatTexts must follow it, or the second page would show the first one's
    // sections.
    CXTPPrintPageHeaderFooter* pHeader = options.GetPageHeader();
    CXTPPrintPageHeaderFooter* pFooter = options.GetPageFooter();
    pHeader->m_strFormatString = pages[i].header;
    pFooter->m_strFormatString = pages[i].footer;
    pHeader->FormatTexts(&info, L"Quarterly report");
    pFooter->FormatTexts(&info, L"Quarterly report");
    // Both start from the full inner area, and Draw shrinks each to the part it needs. The footer
    // is only measured at first, because the body between them can be filled once both edges are
    // known; its real drawing comes after the fill.
    CRect rcFooter = rcInside, rcHeader = rcInside;
    pFooter->Draw(&dc, rcFooter, TRUE);
    pHeader->Draw(&dc, rcHeader);
    CRect rcBody(rcInside.left, rcHeader.bottom, rcInside.right, rcFooter.top);
    dc.FillSolidRect(rcBody, RGB(235, 240, 250));
    pFooter->Draw(&dc, rcFooter);
    // More than 3 means that there is text in addition to the gap.
    EXPECT_GT(rcHeader.Height(), 3) << i;
    EXPECT_LT(rcHeader.bottom, rcFooter.top) << i;
    EXPECT_GT(target.CountColor(rcHeader, RGB(0, 0, 0), 80), 0) << i;
    EXPECT_GT(target.CountColor(rcFooter, RGB(0, 0, 0), 80), 0) << i;
    if (i == 1) {
      // The wide centre text wraps: the header is taller than the footer.
      EXPECT_GT(rcHeader.Height(), rcFooter.Height());
    }
  }
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(),
                                    zel::testing::ScreenshotPath(L"xtp-print-header").c_str()));
}

}  // namespace
