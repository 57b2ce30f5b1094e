// The Popup control's own classes without a host: item texts read and
// written, mutated texts, the theme names, and the items and Custom look
// drawn into a 32-bit DIB.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/popup/ZELPopupControlEx.h"
#include "controls/popup/ZELPopupItem.h"
#include "controls/popup/ZELPopupResourceTheme.h"
#include "controls/popup/ZELPopupTheme.h"
#include "controls/popup/ZELPopupThemeNames.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/taskpanel/XTPPopupThemeMSN.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2013.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

// The same colour as the 0xFF010203 that the targets are filled with: red 1, green 2, blue 3.
// COLORREF keeps red in the low byte, so the two literals look different. A pixel that still has
// this value was never drawn on.
constexpr COLORREF kMarker = RGB(1, 2, 3);

std::wstring Fm() { return std::wstring(1, g_chFM); }
std::wstring Vm() { return std::wstring(1, g_chVM); }
std::wstring Svm() { return std::wstring(1, g_chSVM); }

// Field i (0-based) of a text split at one delimiter.
std::wstring Field(const std::wstring& s, wchar_t d, size_t i) {
  size_t start = 0;
  for (size_t n = 0; n < i; ++n) {
    start = s.find(d, start);
    if (start == std::wstring::npos) return L"<none>";
    ++start;
  }
  // For the last field find returns npos. npos minus start is still larger than what remains, and
  // substr cuts the count at the end of the text.
  return s.substr(start, s.find(d, start) - start);
}

// Fixture for items that belong to a popup. Add puts the item into m_popup before it reads the
// text, so the item already has its owner when SetProperties runs.
class PopupItemText : public ::testing::Test {
 protected:
  CZELPopupItem* Add(const std::wstring& text, wchar_t d) {
    auto* p = new CZELPopupItem;
    m_popup.AddItem(p);
    p->SetProperties(text.c_str(), d);
    return p;
  }
  CXTPPopupControlEx m_popup;
};

}  // namespace

TEST_F(PopupItemText, DefaultsOfANewItem) {
  // Add calls SetProperties even for an empty text, so these values also show that reading nothing
  // changes nothing.
  CZELPopupItem* p = Add(L"", g_chVM);
  EXPECT_FALSE(p->m_bHyperLink);
  EXPECT_FALSE(p->m_bButton);
  LOGFONT lf = {};
  ASSERT_TRUE(p->m_fntItem.GetLogFont(&lf));
  EXPECT_STREQ(L"Tahoma", lf.lfFaceName);
  // A negative height is a character height in pixels. 11 pixels are 8 points at 96 dpi: 8 * 96 /
  // 72 = 10.67, rounded.
  EXPECT_EQ(-11, lf.lfHeight);
  EXPECT_TRUE(p->m_clrTextColor.IsNone());
  EXPECT_TRUE(p->m_fill.IsNone());
  EXPECT_EQ(CRect(0, 0, 0, 0), p->m_rcItem);
}

TEST_F(PopupItemText, FieldsAreReadAndWrittenWithTheNextLowerDelimiter) {
  const std::wstring vm = Vm(), svm = Svm();
  CZELPopupItem* p = Add(L"10" + svm + L"10" + svm + L"150" + svm + L"20" + vm + L"Hello", g_chVM);
  // The text holds left, top, width and height, while m_rcItem holds edges: 10 + 150 = 160 and 10
  // + 20 = 30.
  EXPECT_EQ(CRect(10, 10, 160, 30), p->m_rcItem);
  EXPECT_EQ(CString(L"Hello"), p->m_strCaption);

  // The cases run in order on one item and build on each other, so reordering them changes the
  // expected texts. The first leaves left and top empty and keeps 10, 10, which makes the right
  // edge 110 and the bottom 15. The second moves left to 3 and top to 4, so the width reads 110 -
  // 3 = 107 and the height 15 - 4 = 11. In the same way "Right" alone keeps the Bottom set by the
  // case before it.
  struct Case {
    std::wstring text;  // one item alone: fields at @FM, parts at @VM
    size_t field;
    std::wstring expected;
  } cases[] = {
      {Vm() + Vm() + L"100" + Vm() + L"5", 0, L"10" + Vm() + L"10" + Vm() + L"100" + Vm() + L"5"},
      // Left and top alone keep the far edges.
      {L"3" + Vm() + L"4", 0, L"3" + Vm() + L"4" + Vm() + L"107" + Vm() + L"11"},
      {Fm() + L"World", 1, L"World"},
      {Fm() + Fm() + L"Red" + Vm() + L"Vertical(Gradient(Red,Blue))", 2,
       L"Red" + Vm() + L"Vertical(Gradient(Red,Blue))"},
      {Fm() + Fm() + Fm() + Fm() + L"C" + Vm() + L"B", 4, L"Center" + Vm() + L"Bottom"},
      {Fm() + Fm() + Fm() + Fm() + L"Right", 4, L"Right" + Vm() + L"Bottom"},
      {Fm() + Fm() + Fm() + Fm() + L"x" + Vm() + L"x", 4, L"Left" + Vm() + L"Top"},
      {Fm() + Fm() + Fm() + Fm() + Fm() + L"1" + Fm() + L"1", 5, L"1"},
      {Fm() + Fm() + Fm() + Fm() + Fm() + Fm() + L"1", 6, L"1"},
      {Fm() + Fm() + Fm() + Fm() + Fm() + L"0", 5, L"0"},
  };
  for (const Case& c : cases) {
    p->SetProperties(c.text.c_str(), g_chFM);
    const std::wstring back(p->GetProperties(g_chFM).GetString());
    EXPECT_EQ(c.expected, Field(back, g_chFM, c.field)) << c.field;
  }
  // DT_LEFT and DT_TOP are both 0, so left and top alignment can only be seen as the absence of
  // these bits. The "x", "x" case set it, and the later cases leave the alignment field empty.
  EXPECT_EQ(0u, p->m_nFormat & (DT_CENTER | DT_VCENTER | DT_RIGHT | DT_BOTTOM))
      << "left and top clear the alignment bits";
}

TEST_F(PopupItemText, AFontSetsBoldAndUnderlineButNeverClearsThem) {
  const std::wstring svm = Svm();
  CZELPopupItem* p = Add(L"", g_chVM);
  // The font is the fourth field, with its parts split at @SVM even when the fields are split at
  // @FM. Weight 700 turns m_bBold on, and the 1 in the fifth part turns m_bUnderlineOnHover on.
  p->SetProperties((Fm() + Fm() + Fm() + L"Arial" + svm + L"-14" + svm + L"700" + svm + L"0" + svm + L"1").c_str(),
                   g_chFM);
  EXPECT_TRUE(p->m_bBold);
  EXPECT_TRUE(p->m_bUnderlineOnHover);
  LOGFONT lf = {};
  p->m_fntItem.GetLogFont(&lf);
  EXPECT_STREQ(L"Arial", lf.lfFaceName);
  EXPECT_EQ(-14, lf.lfHeight);
  // Two empty parts and then a weight: the face name stays Arial and the weight reads back as 400,
  // yet m_bBold stays set. The flag and the font's weight are therefore separate state.
  p->SetProperties((Fm() + Fm() + Fm() + svm + svm + L"400").c_str(), g_chFM);
  EXPECT_TRUE(p->m_bBold);
  const std::wstring font = Field(std::wstring(p->GetProperties(g_chFM).GetString()), g_chFM, 3);
  EXPECT_EQ(L"Arial", Field(font, g_chSVM, 0));
  EXPECT_EQ(L"400", Field(font, g_chSVM, 2));
}

TEST_F(PopupItemText, MutatedItemTextsAreReadSafely) {
  const std::wstring fm = Fm(), vm = Vm(), svm = Svm();
  zel::testing::FuzzOptions options;
  // Each text is tried as an image reference first, which costs file look-ups.
  options.count = 1000;
  // One item takes all the mutated texts in turn, so each text is read on top of whatever the
  // earlier ones left behind.
  CZELPopupItem* p = Add(L"", g_chVM);
  zel::testing::FuzzText(
      {L"10" + vm + L"10" + vm + L"150" + vm + L"20" + fm + L"Hello" + fm + L"Red" + vm +
           L"Vertical(Gradient(Red,Blue),Border(Black))" + fm + L"Arial" + svm + L"-12" + fm + L"C" + vm +
           L"B" + fm + L"1" + fm + L"0",
       fm + fm + fm + L"Tahoma" + svm + svm + L"700"},
      [&](const std::wstring& text) {
        p->SetProperties(text.c_str(), g_chFM);
        const CString back = p->GetProperties(g_chFM);
        // Once written, a text reads back as itself.
        CZELPopupItem copy, again;
        // The comparison is between two fresh items, not with the mutated input. The first pass
        // may normalise the text, but what it writes must then come back unchanged. An empty
        // string returned from the lambda means success.
        copy.SetProperties(back, g_chFM);
        const CString once = copy.GetProperties(g_chFM);
        again.SetProperties(once, g_chFM);
        if (again.GetProperties(g_chFM) != once) return std::string("a written text reads differently");
        return std::string();
      },
      options);
}

// The value need not be a full theme name: "07 si" is enough for Office2007Silver, and case
// doesn't matter. More text can match less: "of" gives Office2000, but "office" falls through to
// MSN, as do an empty and an unknown value. Changing a rule or its order can move such inputs to
// another theme.
TEST(PopupThemeNames, TheFirstMatchingRuleNamesTheTheme) {
  struct Case {
    const wchar_t* value;
    const wchar_t* name;
  } cases[] = {
      {L"office 2010 silver", L"Office2010Silver"}, {L"windows 10", L"Office2010Blue"},
      {L"2010 black", L"Office2010Black"},          {L"2013", L"Office2013"},
      {L"office2007aqua", L"Office2007Aqua"},       {L"07 si", L"Office2007Silver"},
      {L"07 black", L"Office2007Black"},            {L"2007", L"Office2007Blue"},
      {L"Windows7", L"Windows7"},                   {L"of", L"Office2000"},
      {L"office2000", L"Office2000"},               {L"xp", L"OfficeXP"},
      {L"of3", L"Office2003"},                      {L"2003", L"Office2003"},
      {L"c", L"Custom"},                            {L"custom", L"Custom"},
      {L"", L"MSN"},                                {L"whatever", L"MSN"},
      {L"office", L"MSN"},
  };
  for (const Case& c : cases) {
    CString name;
    // CreatePopupTheme returns a new object that the caller deletes, and reports the canonical
    // name through its second argument.
    std::unique_ptr<CXTPPopupPaintManager> pm(CreatePopupTheme(c.value, name));
    EXPECT_EQ(CString(c.name), name) << c.value;
    ASSERT_NE(nullptr, pm);
  }
  CString name;
  std::unique_ptr<CXTPPopupPaintManager> custom(CreatePopupTheme(L"c", name));
  // The name alone doesn't prove which class was built, so the Custom look and one resource theme
  // are checked by their dynamic type, the latter also by its image set.
  EXPECT_NE(nullptr, dynamic_cast<CZELPopupTheme*>(custom.get()));
  std::unique_ptr<CXTPPopupPaintManager> res(CreatePopupTheme(L"2010 black", name));
  auto* pRes = dynamic_cast<CZELPopupResourceTheme*>(res.get());
  ASSERT_NE(nullptr, pRes);
  EXPECT_EQ(GetResourceImagesOffice2010Black(), pRes->GetResourceImages());
}

TEST(PopupCustomTheme, APointerShapesTheWindowAndItsFrameFollowsTheSlant) {
  CZELPopupTheme pm;
  pm.m_fillBackground.ParseText(L"Vertical(Gradient(White,White),Border(Red))");
  // No pointer: the fill with its four borders.
  {
    DibTarget t(170, 130);
    t.Fill(0xFF010203);
    DibDC dc(t);
    pm.DrawBackground(&dc, nullptr, CRect(0, 0, 170, 130));
    EXPECT_EQ(RGB(255, 0, 0), t.Pixel(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), t.Pixel(169, 129));
    EXPECT_EQ(RGB(255, 255, 255), t.Pixel(85, 65));
  }
  // From here the picture is drawn into a new target, because the borders of the plain fill would
  // otherwise still be there to satisfy the checks.
  pm.m_nPointer = zelPopupPointerBottom;
  DibTarget t(170, 130);
  t.Fill(0xFF010203);
  DibDC dc(t);
  pm.DrawBackground(&dc, nullptr, CRect(0, 0, 170, 130));
  // The body ends 16 pixels above the bottom; the tip reaches it at x = 85.
  EXPECT_EQ(RGB(255, 0, 0), t.Pixel(0, 0));
  // With a pointer 16 pixels deep the body is 130 - 16 = 114 pixels high, so row 113 is its last.
  EXPECT_EQ(RGB(255, 0, 0), t.Pixel(20, 113));      // the body's bottom edge
  EXPECT_EQ(RGB(255, 255, 255), t.Pixel(20, 120));  // gradients alone below it
  // Along the slant from (69, 114) to (85, 130): framed, white inside.
  int nSlant = 0;
  // Ten rows that keep clear of both ends of the slant. It runs at 45 degrees, so row 116 is
  // expected at x = 71 and row 125 at x = 80. One pixel either way is allowed for how the line is
  // rasterised, but every row must have a framed pixel, hence the 10 below.
  for (int y = 116; y < 126; ++y) {
    const int x = 69 + (y - 114);
    bool bFramed = false;
    for (int dx = -1; dx <= 1; ++dx) bFramed |= t.Pixel(x + dx, y) == RGB(255, 0, 0);
    nSlant += bFramed;
    EXPECT_EQ(RGB(255, 255, 255), t.Pixel(85, y)) << y;  // the pointer's middle
  }
  EXPECT_EQ(10, nSlant);

  // The same shape on the window, set when it shows.
  struct Case {
    int side;
    CPoint inside, outside;
  } cases[] = {
      {zelPopupPointerTop, {85, 2}, {2, 2}},
      {zelPopupPointerBottom, {85, 127}, {2, 127}},
      {zelPopupPointerLeft, {2, 65}, {2, 2}},
      {zelPopupPointerRight, {167, 65}, {167, 2}},
  };
  // Both points of a case lie within the 16-pixel band on the pointer's side. The inside one is at
  // the middle of that side, 170 / 2 = 85 or 130 / 2 = 65, where the tip is, and the outside one
  // is near a corner, which the region must cut away.
  for (const Case& c : cases) {
    CRgn rgn;
    ASSERT_TRUE(CZELPopupTheme::CreatePointerRegion(rgn, c.side, 16, 170, 130));
    EXPECT_TRUE(rgn.PtInRegion(c.inside)) << c.side;
    EXPECT_FALSE(rgn.PtInRegion(c.outside)) << c.side;
  }
  CRgn none;
  EXPECT_FALSE(CZELPopupTheme::CreatePointerRegion(none, zelPopupPointerNone, 16, 170, 130));
}

TEST_F(PopupItemText, ItemsDrawTheirFillCaptionAndButtonLooks) {
  m_popup.SetTheme(new CXTPPopupThemeMSN);
  CZELPopupItem* p = Add(L"", g_chVM);
  p->m_rcItem = CRect(10, 10, 160, 40);
  p->m_strCaption = L"Hello world";
  // Every call draws into a new target, so a look from an earlier step can't satisfy a later
  // check.
  auto draw = [&] {
    auto t = std::make_unique<DibTarget>(170, 60);
    t->Fill(0xFF010203);
    DibDC dc(*t);
    p->Draw(&dc);
    return t;
  };
  // No colour of its own: the theme's text colour.
  auto t = draw();
  // Glyph shapes depend on font rendering, so pixels are counted over the item's rectangle instead
  // of testing fixed points.
  EXPECT_GT(t->CountColor({10, 10, 160, 40}, m_popup.GetPaintManager()->m_clrText, 60), 10);
  p->m_clrTextColor.Parse(L"Red");
  t = draw();
  EXPECT_GT(t->CountColor({10, 10, 160, 40}, RGB(255, 0, 0), 60), 10);
  // A fill with borders frames the rectangle.
  p->m_fill.ParseText(L"Vertical(Gradient(White,White),Border(Blue))");
  t = draw();
  EXPECT_EQ(RGB(0, 0, 255), t->Pixel(10, 10));
  EXPECT_EQ(RGB(255, 255, 255), t->Pixel(12, 12));
  // A hot button in the MSN look gets its hot fill under the caption.
  p->m_fill.SetNone(TRUE);
  p->m_bButton = TRUE;
  // Makes the item hot directly, in place of a mouse move over a real window.
  m_popup.m_pHotItem = p;
  t = draw();
  EXPECT_EQ(RGB(194, 238, 255), t->Pixel(12, 12));
  EXPECT_EQ(RGB(114, 142, 184), t->Pixel(10, 10));
  // Without an owner's paint manager nothing is drawn.
  CZELPopupItem lone;
  DibTarget empty(20, 20);
  empty.Fill(0xFF010203);
  DibDC dc(empty);
  lone.Draw(&dc);
  EXPECT_TRUE(empty.IsUniform({0, 0, 20, 20}, kMarker));
}
