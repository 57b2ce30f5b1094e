// The progress and slider painters drawn into DIBs: the filled part at and
// beyond the bounds and with an empty range, the visual style's chunks
// through the recording theme, tick positions, the thumb rules, and the
// painters the resource theme holds.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPProgressBase.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeResource.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/themes/XTPProgressThemes.h"
#include "xtp/themes/XTPResourceTheme.h"
#include "xtp/themes/XTPSliderThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;

// The background that counts as "nothing drawn here". The first constant is a COLORREF for
// comparing with Pixel and CountColor, the second the same magenta as opaque ARGB for Fill. They
// must change together. Red and blue are both 255, so the differing byte orders of the two formats
// yield the same colour.
constexpr COLORREF kPaper = RGB(255, 0, 255);
constexpr std::uint32_t kPaperArgb = 0xFFFF00FF;

// A progress object with its bounds and position set as they stand, so
// that a position outside the range reaches the painter.
class TestProgress : public CXTPProgressBase {
 public:
  // The members are assigned directly, so a case such as position 150 in the range 0 to 100 keeps
  // its 150 and the clamping under test is left to the painter.
  TestProgress(RECT rc, int nMin, int nMax, int nPos) : m_rc(rc) {
    m_nMin = nMin;
    m_nMax = nMax;
    m_nPos = nPos;
  }
  RECT GetProgressRect() override { return m_rc; }
  void RedrawProgress() override {}
  // The tests call a painter's DrawProgress themselves and pass this object in, so it names no
  // painter of its own.
  CXTPProgressPaintManager* GetProgressPaintManager() override { return nullptr; }
  RECT m_rc;
};

// A slider laid out by the shared scroll-bar geometry with a painter's
// metrics.
class TestSlider : public CXTPScrollBase {
 public:
  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return m_bEnabled; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return m_pPainter; }
  void GetScrollBarRect(RECT* pRect) const override { *pRect = m_rc; }
  // Fills just the range, page and position. A page of 0 leaves the whole of nMin to nMax open to
  // the position.
  void GetScrollInfo(SCROLLINFO* pInfo) const override {
    pInfo->nMin = m_nMin;
    pInfo->nMax = m_nMax;
    pInfo->nPage = 0;
    pInfo->nPos = m_nPos;
  }
  void RedrawScrollBar() override {}
  void DoScroll(int, int) override {}
  // A null result means "no tick list", which is a different case from a list whose ticks all lie
  // outside the range: the first gives a single mark in the middle of the track, the second no
  // mark at all.
  const std::vector<double>* GetTicks() const override { return m_bTicks ? &m_ticks : nullptr; }

  // The painter and the direction must be set before the layout, because the layout asks
  // GetScrollBarPaintManager for the metrics. The direction is written on each call, so a vertical
  // drawing does not carry over into the next one.
  void Draw(CXTPScrollBarPaintManager* pPainter, HDC hDC, BOOL bVertical = FALSE) {
    m_pPainter = pPainter;
    m_spi.bVertical = bVertical;
    UpdateScrollBarLayout();
    pPainter->DrawScrollBar(hDC, this);
  }

  CXTPScrollBarPaintManager* m_pPainter = nullptr;
  RECT m_rc = {0, 0, 200, 16};
  int m_nMin = 0, m_nMax = 100, m_nPos = 50;
  BOOL m_bEnabled = TRUE;
  bool m_bTicks = false;
  std::vector<double> m_ticks;
};

// The process-wide picture set without a theme, as a fresh process has it.
void UnloadThemeImages() {
  // The picture set is shared by the whole process, so a theme loaded by one test would still be
  // there for the next. The pictures are dropped first, then the set is pointed at a resource name
  // that is meant to match nothing.
  XTPResourceImages()->RemoveAll();
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_THEME_INI");
}

// A resource theme of the factory, with Office 2007 Blue when asked.
struct ResourceTheme {
  // Starts from an empty picture set, so the result does not depend on which test ran before. If
  // the factory returns no resource theme, p stays null; the tests assert on p before they use it.
  explicit ResourceTheme(bool bBlue) {
    UnloadThemeImages();
    p = dynamic_cast<CXTPResourceTheme*>(CXTPPaintManager::CreateTheme(xtpThemeResource));
    if (!p) return;
    if (bBlue)
      p->SetThemeResources(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI");
    else
      p->RefreshMetrics();
  }
  ~ResourceTheme() {
    // The reference from CreateTheme is given back first and the shared pictures are dropped after
    // it, so the theme goes while its pictures are still loaded.
    if (p) p->InternalRelease();
    UnloadThemeImages();
  }
  // A copy would release the same theme a second time in its destructor.
  ResourceTheme(const ResourceTheme&) = delete;
  ResourceTheme& operator=(const ResourceTheme&) = delete;
  CXTPResourceTheme* p = nullptr;
};

// Columns of a row whose pixels differ between two drawings.
std::set<int> DifferingColumns(const DibTarget& a, const DibTarget& b) {
  // A column counts as soon as one of its rows differs, whichever row that is. The set is sorted,
  // so begin() is the leftmost and rbegin() the rightmost differing column; the callers use them
  // as the edges of a fill or a thumb. Both drawings must have the same size, as the loops take
  // their limits from the first.
  std::set<int> columns;
  for (int x = 0; x < a.width(); ++x)
    for (int y = 0; y < a.height(); ++y)
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        columns.insert(x);
        break;
      }
  return columns;
}

// --- Progress -------------------------------------------------------------------------

struct ProgressCase {
  const char* name;
  int nMin, nMax, nPos;
  // For a bar 104 pixels wide with a border of 2 on each side, so that one pixel stands for one
  // percent.
  int nFill;  // filled pixels of the 100-pixel fill area
};

// Empty and inverted ranges must give no fill instead of a division by zero or a negative width.
// In the widest range the span is 4294967295, more than an int holds; position 0 lies 2147483648
// above the minimum, which is half of it and so 50 pixels.
const ProgressCase kProgressCases[] = {
    {"lower bound", 0, 100, 0, 0},
    {"middle", 0, 100, 50, 50},
    {"upper bound", 0, 100, 100, 100},
    {"empty range", 5, 5, 5, 0},
    {"inverted range", 10, 0, 5, 0},
    {"beyond the upper bound", 0, 100, 150, 100},
    {"below the lower bound", 0, 100, -20, 0},
    {"the widest range", INT_MIN, INT_MAX, 0, 50},
};

TEST(ProgressPainters, TheBaseFillsThePositionsShareOfTheRangeClamped) {
  CXTPProgressPaintManager painter(nullptr);
  const COLORREF clrFill = GetXtremeColor(COLOR_HIGHLIGHT);
  for (const ProgressCase& c : kProgressCases) {
    SCOPED_TRACE(c.name);
    // Six columns wider than the bar, so that drawing past its right edge at 104 lands on paper
    // where it can be seen.
    DibTarget dib(110, 20);
    dib.Fill(kPaperArgb);
    TestProgress progress({0, 0, 104, 16}, c.nMin, c.nMax, c.nPos);
    painter.DrawProgress(CDC::FromHandle(dib.dc()), &progress);
    // The fill area runs from 2 to 102; nothing beyond the bar.
    EXPECT_EQ(dib.CountColor(CRect(0, 8, 110, 9), clrFill), c.nFill);
    if (c.nFill > 0) {
      // The count alone would accept a fill in the wrong place. This pins its last column: for 50
      // pixels that is 2 + 50 - 1 = 51. With no fill there is no last column to look at.
      EXPECT_EQ(dib.Pixel(2 + c.nFill - 1, 8), clrFill);
    }
    EXPECT_EQ(dib.Pixel(105, 8), kPaper);
  }
}

TEST(ProgressPainters, TheResourceLookClampsAsTheBaseAndNeedsItsTheme) {
  {
    // The inner block ends this theme, and with it unloads the shared pictures, before the blue
    // theme below loads its own.
    ResourceTheme theme(false);
    ASSERT_NE(theme.p, nullptr);
    DibTarget dib(110, 20);
    dib.Fill(kPaperArgb);
    TestProgress progress({0, 0, 104, 12}, 0, 100, 50);
    theme.p->GetProgressPaintManager()->DrawProgress(CDC::FromHandle(dib.dc()), &progress);
    EXPECT_EQ(dib.CountColor(CRect(0, 0, 110, 20), kPaper), 110 * 20) << "no theme, no picture";
  }
  ResourceTheme theme(true);
  ASSERT_NE(theme.p, nullptr);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded()) << "the library's OFFICE2007BLUE_INI";
  CXTPProgressPaintManager* pPainter = theme.p->GetProgressPaintManager();
  // Draws each case on fresh paper, so two results differ just by what the painter did with the
  // range and position.
  auto draw = [&](int nMin, int nMax, int nPos) {
    auto dib = std::make_unique<DibTarget>(110, 12);
    dib->Fill(kPaperArgb);
    TestProgress progress({0, 0, 104, 12}, nMin, nMax, nPos);
    pPainter->DrawProgress(CDC::FromHandle(dib->dc()), &progress);
    return dib;
  };
  // Position 0 draws the track without a fill. It serves as the reference below: a column that
  // differs from it belongs to the fill.
  const auto track = draw(0, 100, 0);
  EXPECT_NE(track->Pixel(50, 6), kPaper) << "the track picture";
  for (const ProgressCase& c : kProgressCases) {
    SCOPED_TRACE(c.name);
    const auto dib = draw(c.nMin, c.nMax, c.nPos);
    const std::set<int> fill = DifferingColumns(*dib, *track);
    if (c.nFill == 0) {
      EXPECT_TRUE(fill.empty());
      continue;
    }
    ASSERT_FALSE(fill.empty());
    EXPECT_GE(*fill.begin(), 2);
    // The fill, and short of the end the chunk's four-column edge after it.
    const int nEnd = c.nFill >= 99 ? 102 : 2 + c.nFill + 4;
    EXPECT_LE(*fill.rbegin(), nEnd - 1);
    // The picture's soft edge makes the exact end uncertain, so the last column is held between
    // two bounds. For 50 pixels it must lie from 51 to 55; for a full bar both bounds meet at 101.
    EXPECT_GE(*fill.rbegin(), 2 + c.nFill - 1);
  }
}

RecordingTheme::Options ProgressStyle() {
  RecordingTheme::Options options;
  options.classes = {L"PROGRESS"};
  options.bXtpWrapper = true;
  return options;
}

// The chunk rectangles the visual style was asked to draw.
std::vector<RECT> Chunks(RecordingTheme& binding) {
  std::vector<RECT> chunks;
  // Part 3 of the PROGRESS class is the chunk and part 1 the bar behind it, so the bar's own call
  // is left out here.
  for (const zel::testing::ThemeCall& call : binding.Calls())
    if (call.part == 3) chunks.push_back(call.rect);
  return chunks;
}

// Chunks start every chunk-plus-space pixels for as long as the start lies in the filled part, and
// the last is drawn whole. With 8 and 2 at 50 pixels they start at 4, 14, 24, 34 and 44, and the
// last ends at 52. With 3 and 3 the ninth starts at 52 and ends at 55, one past the filled part.
// With 7 and 7 on a full bar the eighth starts at 102 and would end at 109, so it is cut to 103.
TEST(ProgressPainters, TheVisualStyleDrawsTheChunksTheFilledPartNeeds) {
  // The bar 108 x 18: the fill area (4, 3)-(104, 15), 100 pixels.
  const struct {
    const char* name;
    std::optional<int> themeInt;  // chunk and space alike; unset: defaults 8 and 2
    int nPos;
    int nChunks;
    int nLastRight;
  } cases[] = {
      {"defaults at 50 %", std::nullopt, 50, 5, 4 + 40 + 8},
      {"3 and 3 at 50 %", 3, 50, 9, 4 + 48 + 3},
      {"7 and 7 full, the last cut one short of the end", 7, 100, 8, 103},
      {"lower bound", std::nullopt, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingTheme::Options options = ProgressStyle();
    options.themeInt = c.themeInt;
    // The recording theme is made before the painter, so the painter is created and refreshed
    // while it is in place. Each case has its own, which keeps the recorded calls of the cases
    // apart.
    RecordingTheme binding(options);
    CXTPProgressThemeWindowsUx painter(nullptr);
    painter.RefreshMetrics();
    DibTarget dib(120, 20);
    TestProgress progress({0, 0, 108, 18}, 0, 100, c.nPos);
    painter.DrawProgress(CDC::FromHandle(dib.dc()), &progress);
    ASSERT_FALSE(binding.Calls().empty());
    EXPECT_EQ(binding.Calls()[0].part, 1) << "the bar first";
    const std::vector<RECT> chunks = Chunks(binding);
    ASSERT_EQ(static_cast<int>(chunks.size()), c.nChunks);
    // The lower bound draws no chunk, and front() and back() on an empty vector are undefined.
    if (chunks.empty()) continue;
    EXPECT_EQ(chunks.front().left, 4);
    EXPECT_EQ(chunks.front().top, 3);
    EXPECT_EQ(chunks.front().bottom, 15);
    EXPECT_EQ(chunks.back().right, c.nLastRight);
  }
}

TEST(ProgressPainters, TheVisualStyleSurvivesAnEmptyRangeAndAZeroChunk) {
  RecordingTheme::Options options = ProgressStyle();
  // Chunk and space of 0 would add up to a step that never advances. The expected 100 chunks show
  // that the painter moves on by one pixel across the 100-pixel fill area instead.
  options.themeInt = 0;  // a step of nothing
  RecordingTheme binding(options);
  CXTPProgressThemeWindowsUx painter(nullptr);
  painter.RefreshMetrics();
  DibTarget dib(120, 20);
  TestProgress full({0, 0, 108, 18}, 0, 100, 100);
  painter.DrawProgress(CDC::FromHandle(dib.dc()), &full);
  EXPECT_EQ(Chunks(binding).size(), 100u) << "one-pixel chunks side by side";
  // Forgets the calls of the full bar, so that the check below sees the empty range's drawing
  // alone.
  binding.Clear();
  TestProgress empty({0, 0, 108, 18}, 7, 7, 7);
  painter.DrawProgress(CDC::FromHandle(dib.dc()), &empty);
  EXPECT_TRUE(Chunks(binding).empty());
}

TEST(ProgressPainters, WithoutTheStyleTheVisualStyleLookDrawsTheBase) {
  // With the second argument false the painter finds no style to use. No call may be recorded, and
  // the bar must show the same 50 highlighted pixels as the base painter gives for this position.
  RecordingTheme binding(ProgressStyle(), false);
  CXTPProgressThemeWindowsUx painter(nullptr);
  painter.RefreshMetrics();
  DibTarget dib(110, 20);
  dib.Fill(kPaperArgb);
  TestProgress progress({0, 0, 104, 16}, 0, 100, 50);
  painter.DrawProgress(CDC::FromHandle(dib.dc()), &progress);
  EXPECT_TRUE(binding.Calls().empty());
  EXPECT_EQ(dib.CountColor(CRect(0, 8, 110, 9), GetXtremeColor(COLOR_HIGHLIGHT)), 50);
}

// --- Slider ---------------------------------------------------------------------------

// The bar 200 x 16, buttons 16 wide: the track from 16 to 184, inset by 6
// from 22, 156 wide.
struct TickCase {
  const char* name;
  int nMin, nMax;
  bool bTicks;
  std::vector<double> ticks;
  std::vector<int> offsets;  // from the inset's left; -1000: the track's middle
};

// An offset is (tick - lower) * 156 / (upper - lower), so 50 of 0 to 100 gives 78. Ticks outside
// the range are skipped, not moved to the nearest end. An empty range has no scale to divide by
// and gets the middle mark, as does a slider without a list.
const TickCase kTickCases[] = {
    {"both bounds", 0, 100, true, {0, 100}, {0, 156}},
    {"a middle value", 0, 100, true, {50}, {78}},
    {"outside the range", 0, 100, true, {-10, 110}, {}},
    {"upper = lower", 5, 5, true, {5}, {-1000}},
    {"no tick list", 0, 100, false, {}, {-1000}},
};

// The columns differing from the same slider with every tick skipped.
std::set<int> TickColumns(CXTPScrollBarPaintManager* pPainter, const TickCase& c) {
  TestSlider reference, slider;
  for (TestSlider* s : {&reference, &slider}) {
    s->m_nMin = c.nMin;
    s->m_nMax = c.nMax;
    s->m_nPos = c.nMin;
    s->m_bEnabled = FALSE;  // no thumb over the ticks
  }
  // The reference must show no mark of any kind. It needs a tick list, as without one the middle
  // mark appears, and a range of its own, as the case's range may be empty and give the middle
  // mark too. Its one tick at -50 is outside 0 to 100 and is skipped.
  reference.m_bTicks = true;
  reference.m_nMin = 0;
  reference.m_nMax = 100;
  reference.m_ticks = {-50};
  slider.m_bTicks = c.bTicks;
  slider.m_ticks = c.ticks;
  DibTarget a(200, 16), b(200, 16);
  a.Fill(kPaperArgb);
  b.Fill(kPaperArgb);
  reference.Draw(pPainter, a.dc());
  slider.Draw(pPainter, b.dc());
  return DifferingColumns(a, b);
}

TEST(SliderPainters, TheSystemLookPlacesItsTicksOnTheInsetTrack) {
  CXTPSliderThemeOffice2007System painter;
  painter.RefreshMetrics();
  for (const TickCase& c : kTickCases) {
    SCOPED_TRACE(c.name);
    std::set<int> expected;
    for (int p : c.offsets) {
      // A mark is its shadow column and the highlight right of it.
      const int x = p == -1000 ? (16 + 184 - 2) / 2 : 22 - 1 + p;
      // Offset 0 gives columns 21 and 22, offset 156 gives 177 and 178. Offset 78 and the middle
      // mark both come to 99 and 100.
      expected.insert(x);
      expected.insert(x + 1);
    }
    EXPECT_EQ(TickColumns(&painter, c), expected);
  }
}

TEST(SliderPainters, TheResourceLookPlacesItsTickPictureOnTheInsetTrack) {
  ResourceTheme theme(true);
  ASSERT_NE(theme.p, nullptr);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  CXTPSliderPaintManager* pPainter = theme.p->GetSliderPaintManager();
  // The expected columns below are worked out for buttons 16 wide, so another width would make
  // each of them wrong; the test stops here in that case.
  ASSERT_EQ(pPainter->m_cxHScroll, 16) << "as wide as a state of SLIDERUP";
  for (const TickCase& c : kTickCases) {
    SCOPED_TRACE(c.name);
    std::set<int> expected;
    // The tick picture is one column wide. The middle mark is at 199 / 2 = 99, while a tick at
    // offset 78 is at 100, so the two differ by a column here.
    for (int p : c.offsets) expected.insert(p == -1000 ? (16 + 184 - 1) / 2 : 22 + p);
    EXPECT_EQ(TickColumns(pPainter, c), expected);
  }
}

TEST(SliderPainters, TheThumbOnlyWhenEnabledAndNothingForAVerticalOrEmptyBar) {
  ResourceTheme theme(true);
  ASSERT_NE(theme.p, nullptr);
  CXTPSliderThemeOffice2007System system;
  system.RefreshMetrics();
  CXTPSliderThemeOffice2013 office2013;
  office2013.RefreshMetrics();
  CXTPScrollBarPaintManager* painters[] = {&system, &office2013, theme.p->GetSliderPaintManager()};
  for (CXTPScrollBarPaintManager* pPainter : painters) {
    DibTarget enabled(200, 16), disabled(200, 16), vertical(200, 16), empty(200, 16);
    for (DibTarget* d : {&enabled, &disabled, &vertical, &empty}) d->Fill(kPaperArgb);
    TestSlider slider;
    // The value that the colour cases further down call the slider style; the Office 2013 painter
    // draws in grey under it and in white under style 0.
    slider.m_nScrollBarStyle = 7;
    slider.Draw(pPainter, enabled.dc());
    slider.m_bEnabled = FALSE;
    slider.Draw(pPainter, disabled.dc());
    // Only the thumb's span (around the middle of the track) differs.
    const std::set<int> thumb = DifferingColumns(enabled, disabled);
    ASSERT_FALSE(thumb.empty());
    // The position is 50 of 0 to 100, so the thumb sits around column 100. The wide limits suit
    // three painters with different thumbs and still catch a change at the buttons, which lie
    // below 16 and from 184 on.
    EXPECT_GT(*thumb.begin(), 80);
    EXPECT_LT(*thumb.rbegin(), 120);
    EXPECT_NE(disabled.Pixel(8, 8), kPaper) << "buttons drawn when disabled";
    // Enabled again, so that a blank result comes from the direction or the empty rectangle and
    // not from the disabled state.
    slider.m_bEnabled = TRUE;
    slider.Draw(pPainter, vertical.dc(), TRUE);
    EXPECT_EQ(vertical.CountColor(CRect(0, 0, 200, 16), kPaper), 200 * 16);
    // A bar of zero width. Draw goes back to horizontal by its default argument, so the empty
    // rectangle is the one reason left for drawing nothing.
    slider.m_rc = {50, 0, 50, 16};
    slider.Draw(pPainter, empty.dc());
    EXPECT_EQ(empty.CountColor(CRect(0, 0, 200, 16), kPaper), 200 * 16);
  }
}

// A bar too short for its thumb: the thumb collapses to the track's start
// and still shows there, centred on it.
TEST(SliderPainters, AThumbThatDoesNotFitShowsAtTheTracksStart) {
  ResourceTheme theme(true);
  ASSERT_NE(theme.p, nullptr);
  CXTPSliderThemeOffice2007System system;
  system.RefreshMetrics();
  CXTPScrollBarPaintManager* painters[] = {&system, theme.p->GetSliderPaintManager()};
  for (CXTPScrollBarPaintManager* pPainter : painters) {
    DibTarget enabled(40, 16), disabled(40, 16);
    for (DibTarget* d : {&enabled, &disabled}) d->Fill(kPaperArgb);
    TestSlider slider;
    slider.m_rc = {0, 0, 40, 16};  // buttons 16 wide: an 8-pixel track from 16
    slider.Draw(pPainter, enabled.dc());
    // Makes sure the case is the intended one: the thumb's span must run past the start of the
    // right button, which means that it does not fit the track from 16 to 24.
    ASSERT_GT(slider.m_spi.thumbEnd, slider.m_spi.arrow2Start);
    slider.m_bEnabled = FALSE;
    slider.Draw(pPainter, disabled.dc());
    const std::set<int> thumb = DifferingColumns(enabled, disabled);
    ASSERT_FALSE(thumb.empty());
    EXPECT_GE(*thumb.begin(), 16 - 8);
    EXPECT_LE(*thumb.rbegin(), 16 + 8);
    // Together with the line below this asks for thumb pixels on both sides of column 16, so a
    // thumb that merely begins or ends at the track's start fails.
    EXPECT_LE(*thumb.begin(), 15);
    EXPECT_GE(*thumb.rbegin(), 16);
  }
}

TEST(SliderPainters, Office2013ColoursFollowTheStyleAndTheActivePart) {
  CXTPSliderThemeOffice2013 painter;
  painter.RefreshMetrics();
  const COLORREF kGrey = RGB(171, 171, 171), kWhite = RGB(255, 255, 255);
  const COLORREF kHighlight = RGB(152, 178, 217);
  const struct {
    const char* name;
    int nStyle, nHot;
    COLORREF clrTrack, clrThumb, clrMinus, clrPlus;
  } cases[] = {
      {"slider style", 7, 0, kGrey, kGrey, kGrey, kGrey},
      {"another style", 0, 0, kWhite, kWhite, kWhite, kWhite},
      {"thumb hot", 7, XTP_HTSCROLLTHUMB, kGrey, kHighlight, kGrey, kGrey},
      {"track part hot", 7, XTP_HTSCROLLUPPAGE, kGrey, kHighlight, kGrey, kGrey},
      {"minus hot", 7, XTP_HTSCROLLUP, kGrey, kGrey, kHighlight, kGrey},
      {"plus hot", 7, XTP_HTSCROLLDOWN, kGrey, kGrey, kGrey, kHighlight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget dib(200, 16);
    dib.Fill(kPaperArgb);
    TestSlider slider;
    slider.m_nScrollBarStyle = c.nStyle;
    // The steps of Draw are written out here, because the hot part is set between the layout and
    // the drawing.
    slider.m_pPainter = &painter;
    slider.UpdateScrollBarLayout();
    slider.m_spi.hotPart = c.nHot;
    painter.DrawScrollBar(dib.dc(), &slider);
    // mid(0, 16) = 7: the track line, the buttons' bars.
    EXPECT_EQ(dib.Pixel(40, 7), c.clrTrack);
    // The left button's bar lies around column 8 and does not reach column 4, which must still be
    // paper. The right button runs from 184 to 200, so its centre is (184 + 200 - 1) / 2 = 191.
    // Row 5 is above the horizontal bar in row 7, so colour there can come from the upright alone.
    EXPECT_EQ(dib.Pixel(8, 7), c.clrMinus);
    EXPECT_EQ(dib.Pixel(4, 7), kPaper);
    EXPECT_EQ(dib.Pixel(191, 7), c.clrPlus);
    EXPECT_EQ(dib.Pixel(191, 5), c.clrPlus) << "the plus sign's upright";
    const int xThumb = (slider.m_spi.thumbStart + slider.m_spi.thumbEnd) / 2;
    // Taken in row 4, above the track line in row 7, as thumb and track share the same grey at
    // rest and could not be told apart on the line itself.
    EXPECT_EQ(dib.Pixel(xThumb, 4), c.clrThumb);
  }
}

TEST(SliderPainters, TheSystemThumbAndButtonsLightUpWhenHotAndLoseTheirRingWhenPressed) {
  CXTPSliderThemeOffice2007System painter;
  painter.RefreshMetrics();
  const COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  const COLORREF clrLight = GetXtremeColor(COLOR_3DHIGHLIGHT);
  // The checks tell the states apart by these two system colours. Under a colour scheme where they
  // are equal, hot and resting would look the same, so the test stops.
  ASSERT_NE(clrFace, clrLight);
  TestSlider slider;
  slider.m_pPainter = &painter;
  slider.UpdateScrollBarLayout();
  // Top left corner of the thumb's 8 x 13 shape, centred in the thumb's span and in the height of
  // 16. T is 3 / 2 = 1, so the probes below fall in rows 5 and 6.
  const int L = (slider.m_spi.thumbStart + slider.m_spi.thumbEnd - 8) / 2;
  const int T = (0 + 16 - 13) / 2;
  const struct {
    const char* name;
    int nHot;
    COLORREF clrThumb, clrMinus;
  } cases[] = {
      {"resting", 0, clrFace, clrFace},
      {"thumb hot", XTP_HTSCROLLTHUMB, clrLight, clrFace},
      {"minus hot", XTP_HTSCROLLUP, clrFace, clrLight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget dib(200, 16);
    dib.Fill(kPaperArgb);
    // The layout is computed once above and shared by the cases; they differ in the hot part
    // alone, so L and T hold for all of them.
    slider.m_spi.hotPart = c.nHot;
    painter.DrawScrollBar(dib.dc(), &slider);
    EXPECT_EQ(dib.Pixel(L + 4, T + 5), c.clrThumb);
    EXPECT_EQ(dib.Pixel(L, T + 4), GetXtremeColor(COLOR_3DSHADOW)) << "the outline";
    EXPECT_EQ(dib.Pixel(L + 1, T + 4), clrLight) << "the inner ring";
    EXPECT_EQ(dib.Pixel(4, 4), c.clrMinus) << "the disc's fill";
    EXPECT_EQ(dib.Pixel(6, 7), RGB(0, 0, 0)) << "the minus glyph";
  }
  // Dragging the thumb: no inner ring.
  SCROLLBAR_TRACKING track = {};
  track.bThumb = TRUE;
  slider.m_pSBTrack = &track;
  slider.m_spi.hotPart = XTP_HTSCROLLTHUMB;
  DibTarget dib(200, 16);
  dib.Fill(kPaperArgb);
  painter.DrawScrollBar(dib.dc(), &slider);
  // The tracking record is declared after the slider and so is destroyed before it. Clearing the
  // pointer keeps the slider from holding the address of a dead object.
  slider.m_pSBTrack = nullptr;
  EXPECT_EQ(dib.Pixel(L + 1, T + 4), clrFace);
}

// The three states of the resource look's thumb and buttons, from the
// hot and pressed parts; a press whose part the mouse left shows neither.
TEST(SliderPainters, TheResourceLookPicksItsPictureStatesFromTheHotAndPressedParts) {
  ResourceTheme theme(true);
  ASSERT_NE(theme.p, nullptr);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  CXTPSliderPaintManager* pPainter = theme.p->GetSliderPaintManager();
  // State 0 is resting, 1 hot and 2 pressed. A dragged thumb stays in state 2 even with bInside
  // false, while a pressed button drops to 0 once the mouse has left it. The track parts have no
  // picture of their own and make the thumb hot, also while they are pressed.
  const struct {
    const char* name;
    int nPart;
    bool bTracked, bThumb, bInside;
    int nThumbState, nMinusState;
  } cases[] = {
      {"resting", 0, false, false, false, 0, 0},
      {"thumb hot", XTP_HTSCROLLTHUMB, false, false, false, 1, 0},
      {"track part hot", XTP_HTSCROLLDOWNPAGE, false, false, false, 1, 0},
      {"track part pressed", XTP_HTSCROLLUPPAGE, true, false, true, 1, 0},
      {"thumb dragged", XTP_HTSCROLLTHUMB, true, true, false, 2, 0},
      {"minus hot", XTP_HTSCROLLUP, false, false, false, 0, 1},
      {"minus pressed", XTP_HTSCROLLUP, true, false, true, 0, 2},
      {"minus pressed, the mouse gone", XTP_HTSCROLLUP, true, false, false, 0, 0},
  };
  // The thumb's and the minus button's pixels of each state as first seen.
  std::vector<std::uint32_t> seen[2][3];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget dib(200, 16);
    dib.Fill(kPaperArgb);
    TestSlider slider;
    slider.m_pPainter = pPainter;
    slider.UpdateScrollBarLayout();
    slider.m_spi.hotPart = c.nPart;
    SCROLLBAR_TRACKING track = {};
    track.bThumb = c.bThumb;
    track.bInside = c.bInside;
    if (c.bTracked) slider.m_pSBTrack = &track;
    pPainter->DrawScrollBar(dib.dc(), &slider);
    slider.m_pSBTrack = nullptr;
    // The bar, range and position are the same in each case, so the areas match in size and place
    // and their pixels can be compared one by one.
    const RECT areas[2] = {{slider.m_spi.thumbStart, 0, slider.m_spi.thumbEnd, 16}, {0, 0, 16, 16}};
    const int states[2] = {c.nThumbState, c.nMinusState};
    for (int i = 0; i < 2; ++i) {
      std::vector<std::uint32_t> pixels;
      for (int y = areas[i].top; y < areas[i].bottom; ++y)
        for (int x = areas[i].left; x < areas[i].right; ++x) pixels.push_back(dib.Argb(x, y));
      for (int s = 0; s < 3; ++s) {
        if (seen[i][s].empty()) continue;
        if (s == states[i])
          EXPECT_EQ(pixels, seen[i][s]) << (i ? "minus" : "thumb") << " state " << s;
        else
          EXPECT_NE(pixels, seen[i][s]) << (i ? "minus" : "thumb") << " state " << s;
      }
      // Stored after the comparisons, so that a state's first drawing is checked against the other
      // states seen so far and not against itself. "Resting" stores state 0 of both areas; "thumb
      // hot" then must differ from it in the thumb, which it stores as state 1, and repeat it in
      // the minus button.
      if (seen[i][states[i]].empty()) seen[i][states[i]] = pixels;
    }
  }
  // A state that no case reached would have been compared with nothing, so all six entries must
  // have been filled.
  for (int i = 0; i < 2; ++i)
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(seen[i][s].empty()) << i << " " << s;
}

TEST(ResourceThemePainters, HoldsItsSliderProgressAndScrollBarLooks) {
  // Made without the blue pictures: the sizes checked below, 11 for the thumb and 12 for the
  // progress bar, must be there even when no picture set is loaded.
  ResourceTheme theme(false);
  ASSERT_NE(theme.p, nullptr);
  // The casts check the concrete classes the theme hands out, as the getters' declared types would
  // accept a base painter as well.
  auto* pSlider = dynamic_cast<CXTPSliderResourceTheme*>(theme.p->GetSliderPaintManager());
  ASSERT_NE(pSlider, nullptr);
  EXPECT_EQ(pSlider->m_pTheme, theme.p);
  EXPECT_EQ(pSlider->m_nThumbSize, 11) << "refreshed at once";
  auto* pProgress = dynamic_cast<CXTPProgressResourceTheme*>(theme.p->GetProgressPaintManager());
  ASSERT_NE(pProgress, nullptr);
  EXPECT_EQ(pProgress->m_cyProgress, 12);
  EXPECT_NE(dynamic_cast<CXTPScrollBarThemeResource*>(theme.p->GetScrollBarPaintManager()),
            nullptr);
  // Without a theme the slider draws nothing.
  DibTarget dib(200, 16);
  dib.Fill(kPaperArgb);
  TestSlider slider;
  slider.Draw(pSlider, dib.dc());
  EXPECT_EQ(dib.CountColor(CRect(0, 0, 200, 16), kPaper), 200 * 16);
}

}  // namespace
