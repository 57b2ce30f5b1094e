// Layout items: where an item sits in the appointment's rectangle, the
// colours of its frames, the texts it shows, how a long text is shortened to
// fit, and where state images land.
#include <gtest/gtest.h>

#include <vector>

#include "LayoutTesting.h"
#include "controls/schedule/layout/ZELScheduleLayout.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/TempDir.h"

using namespace zel::schedule_testing;
using zel::layout_testing::Canvas;

namespace {

// Rectangles are compared as text so that a failure prints all four edges at once.
std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

}  // namespace

// A negative part counts back from the far edge, with -1 being the edge itself: bottom 80 and a
// part of -17 give 80 - 17 + 1 = 64. Parts of zero or more count from the near edge, so 16 from a
// top of 20 gives 36.
TEST(ScheduleLayout, ItemRectResolvesNegativePartsFromTheFarEdges) {
  const RECT appt = {10, 20, 110, 80};
  const struct {
    RECT pos;
    const char* expected;
  } cases[] = {
      {{0, 0, -1, -1}, "10,20,110,80"},     // the whole rectangle
      {{0, -17, -1, -1}, "10,64,110,80"},   // the lowest 17 rows
      {{0, 0, 0, 0}, "0,0,0,0"},            // empty
      {{0, 0, -1, 16}, "10,20,110,36"},     // the default start item
      {{0, 42, -1, -40}, "0,0,0,0"},        // nothing left between
      {{5, 5, 500, 500}, "15,25,110,80"},   // clipped to the rectangle
      {{-11, 0, -1, 10}, "100,20,110,30"},  // the right-most 10 columns
  };
  for (const auto& c : cases) {
    CZELScheduleLayoutAppt item;
    item.m_rcPos = c.pos;
    RECT r = item.GetItemRect(appt);
    // An inverted rectangle is empty as well, whatever its coordinates. In the case with 42 and
    // -40 the top would be 62 and the bottom 41, so empties are brought to zeros before the
    // comparison.
    if (::IsRectEmpty(&r)) ::SetRectEmpty(&r);
    EXPECT_EQ(RectText(r), c.expected) << RectText(c.pos);
  }
}

// A sunken frame lowers each channel by 10 for the fill and by 25 for the top and left edges, and
// raises it by 25 for the bottom and right; a raised one does the opposite. A channel of 100 thus
// gives 90, 75 and 125 when sunken, and 5 - 10 stops at 0.
TEST(ScheduleLayout, FramesShadeTheColourPerChannel) {
  const struct {
    int style;
    COLORREF base, fill, topLeft, bottomRight;
  } cases[] = {
      {CZELScheduleLayout::styleSunken, RGB(100, 150, 200), RGB(90, 140, 190), RGB(75, 125, 175),
       RGB(125, 175, 225)},
      {CZELScheduleLayout::styleRaised, RGB(100, 150, 200), RGB(110, 160, 210), RGB(125, 175, 225),
       RGB(75, 125, 175)},
      // Clamped to 0 .. 255 channel by channel.
      {CZELScheduleLayout::styleSunken, RGB(5, 250, 128), RGB(0, 240, 118), RGB(0, 225, 103),
       RGB(30, 255, 153)},
      {CZELScheduleLayout::styleRaised, RGB(250, 5, 128), RGB(255, 15, 138), RGB(255, 30, 153),
       RGB(225, 0, 103)},
  };
  for (const auto& c : cases) {
    Canvas canvas(60, 40);
    CZELScheduleLayoutAppt item;
    item.m_nStyle = c.style;
    item.DrawFrame(&canvas.dc, RECT{10, 10, 50, 30}, c.base);
    // Right and bottom are exclusive in a RECT, so the last painted row is 29 and the last column
    // 49. The probes sit in mid-edge, away from the corners where two edge colours meet, and the
    // one at (5, 5) checks that nothing is painted outside.
    EXPECT_EQ(canvas.target.Pixel(30, 20), c.fill) << c.style;
    EXPECT_EQ(canvas.target.Pixel(30, 10), c.topLeft) << c.style;
    EXPECT_EQ(canvas.target.Pixel(10, 20), c.topLeft) << c.style;
    EXPECT_EQ(canvas.target.Pixel(30, 29), c.bottomRight) << c.style;
    EXPECT_EQ(canvas.target.Pixel(49, 20), c.bottomRight) << c.style;
    EXPECT_EQ(canvas.target.Pixel(5, 5), RGB(255, 255, 255)) << c.style;
  }
  // An item left at its initial style has no frame, so even black as the base colour must leave
  // the canvas white.
  Canvas canvas(60, 40);
  CZELScheduleLayoutAppt none;
  none.DrawFrame(&canvas.dc, RECT{10, 10, 50, 30}, RGB(0, 0, 0));
  EXPECT_TRUE(canvas.target.IsUniform(RECT{0, 0, 60, 40}, RGB(255, 255, 255)));
}

TEST(ScheduleLayout, TextsOfTheItems) {
  // The appointment crosses midnight, from 23:30 to 2:00, so its start and its end fall on
  // different dates and each view date picks the same-day pattern for one of them only. The length
  // is 150 minutes; 40 of lead move the start to 12:10 am and 15 of trail move the end to 1:45 am.
  auto appt = Appt(At(23, 30), At(2, 0, 1), L"A1");
  appt->m_strText = L"Meeting";
  appt->m_strText2 = L"Room 4";
  appt->m_spanLead = Minutes(40);
  appt->m_spanTrail = Minutes(15);
  appt->m_strLeadText = L"Setup";
  appt->m_strTrailText = L"Clean";
  const CZELDataDate day0 = At(0, 0).GetDate();
  const CZELDataDate day1 = At(0, 0, 1).GetDate();
  const struct {
    const char* name;
    const wchar_t* data;
    const CZELDataDate* date;
    const wchar_t* expected;
  } cases[] = {
      {"NAME", L"", &day0, L"Meeting"},
      {"DESC", L"", &day0, L"Room 4"},
      {"LEADTEXT", L"", &day0, L"Setup"},
      {"TRAILTEXT", L"", &day0, L"Clean"},
      // The same-day pattern on the view's date, else the first.
      {"START", L"MM/DD/YY h:mm aa~h:mm aa~0", &day0, L"11:30 pm"},
      {"START", L"MM/DD/YY h:mm aa~h:mm aa~0", &day1, L"03/02/26 11:30 pm"},
      {"START", L"MM/DD/YY h:mm aa~~0", &day0, L"03/02/26 11:30 pm"},
      // After the lead time, but the date test takes the unadjusted start.
      {"START", L"MM/DD/YY h:mm aa~h:mm aa~1", &day0, L"12:10 am"},
      {"END", L"MM/DD/YY h:mm aa~h:mm aa~0", &day1, L"2:00 am"},
      {"END", L"MM/DD/YY h:mm aa~h:mm aa~1", &day1, L"1:45 am"},
      {"END", L"MM/DD/YY h:mm aa~h:mm aa~0", &day0, L"03/03/26 2:00 am"},
      {"LEAD", L"mmm", &day0, L"40"},
      {"TRAIL", L"mmm", &day0, L"15"},
      // Duration 150 minutes, less the trail time only.
      {"SPAN", L"mmm~0~1", &day0, L"135"},
      {"SPAN", L"mmm~1~1", &day0, L"95"},
      {"SPAN", L"mmm~0~0", &day0, L"150"},
      {"BOGUS", L"", &day0, L""},
  };
  for (const auto& c : cases) {
    // A new item for each case, because an unknown name keeps the previous item number: "BOGUS" on
    // a reused item would still show the span.
    CZELScheduleLayoutAppt item;
    item.SetName(CString(c.name));
    item.SetData(c.data, L'~');
    EXPECT_EQ(std::wstring(item.GetText(appt.get(), c.date).GetString()), c.expected)
        << c.name << " " << CStringA(c.data).GetString();
  }
  CZELScheduleLayoutAppt item;
  item.SetName(L"NAME");
  EXPECT_TRUE(item.GetText(nullptr, &day0).IsEmpty());
}

// What is written can differ from what was read. A flag of 7 comes back as 1, a missing last flag
// as 0, a lead pattern keeps its delimiter, and items without settings write nothing.
TEST(ScheduleLayout, ItemNamesAndDataRoundTrip) {
  const struct {
    const wchar_t* name;
    const wchar_t* data;
    const wchar_t* written;
  } cases[] = {
      {L"start", L"a~b~7", L"a~b~1"}, {L"END", L"x~~0", L"x~~0"}, {L"Span", L"mmm~1", L"mmm~1~0"},
      {L"LEAD", L"h~m", L"h~m"},      {L"NAME", L"ignored", L""}, {L"TRAILTEXT", L"", L""},
  };
  for (const auto& c : cases) {
    CZELScheduleLayoutAppt item;
    item.SetName(c.name);
    item.SetData(c.data, L'~');
    CZELStringBuffer buf;
    item.WriteData(buf, L'~');
    EXPECT_EQ(std::wstring(buf.GetString().GetString()), c.written) << c.name;
    // GetName returns the upper-case name from the table, so "start" comes back as "START" and the
    // comparison has to ignore case.
    EXPECT_EQ(item.GetName().CompareNoCase(c.name), 0);
  }
  // The second call must not reset the item that the first one chose.
  CZELScheduleLayoutAppt item;
  item.SetName(L"DESC");
  item.SetName(L"unknown");
  EXPECT_EQ(item.m_nItem, CZELScheduleLayoutAppt::itemDesc);
}

namespace {

// The text that DrawTextFit drew, found among the candidates by drawing
// each plainly into a second canvas and comparing the pixels.
int DrawnCandidate(Canvas& fitted, const RECT& rc, UINT format,
                   const std::vector<CString>& candidates, CFont& font) {
  // Index i stands for a candidate of i + 1 characters plus the dots. The first one whose pixels
  // all agree is returned, or -1 when none does.
  for (size_t i = 0; i < candidates.size(); ++i) {
    Canvas plain(fitted.target.width(), fitted.target.height());
    CFont* pOld = plain.dc.SelectObject(&font);
    RECT r = rc;
    // 0x8000 is DT_END_ELLIPSIS. It is cleared so that GDI draws the candidate as it is and does
    // not shorten it by itself; DT_NOPREFIX keeps an ampersand an ordinary character.
    plain.dc.DrawText(candidates[i], &r, (format & ~0x8000u) | DT_NOPREFIX);
    plain.dc.SelectObject(pOld);
    bool same = true;
    for (int y = 0; y < fitted.target.height() && same; ++y)
      for (int x = 0; x < fitted.target.width() && same; ++x)
        same = fitted.target.Pixel(x, y) == plain.target.Pixel(x, y);
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// DT_CALCRECT only adjusts the local copy of rc and draws nothing. The result depends on the font
// selected in dc, so the caller has to select the item's font first.
int MeasuredHeight(CDC& dc, const CString& text, RECT rc, UINT format) {
  dc.DrawText(text, &rc, (format & ~0x8000u) | DT_CALCRECT | DT_NOPREFIX);
  return rc.bottom - rc.top;
}

}  // namespace

// The shortened text is checked from both sides: the start that was drawn fits the available
// height, and the start one character longer does not. Widths are measured with the font at hand
// rather than fixed, so the cases hold whatever its metrics are.
TEST(ScheduleLayout, LongTextIsShortenedToTheLongestStartThatFits) {
  CZELScheduleLayoutAppt item;
  const UINT format = DT_WORDBREAK | DT_END_ELLIPSIS;  // multi-line, left, top
  const CString words =
      L"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi";
  Canvas probe(10, 10);
  CFont* pOld = probe.dc.SelectObject(&item.m_font);
  const int line = MeasuredHeight(probe.dc, L"W", RECT{0, 0, 200, 100}, format);
  probe.dc.SelectObject(pOld);
  ASSERT_GT(line, 0);
  // The widest rectangle (of 2 lines, or less than one) in which the text
  // needs more than `over` times the available height.
  auto widthFor = [&](const CString& text, int lines, int over) {
    const int avail = lines ? lines * line : line;
    // Scanning down from 300 finds the width at which the text is only just too tall. For 2 lines
    // and an `over` of 2 it must need more than four lines, for an `over` of 1 more than two.
    for (int w = 300; w > 20; --w)
      if (MeasuredHeight(probe.dc, text, RECT{0, 0, w, 100}, format) > over * avail) return w;
    return 20;
  };
  pOld = probe.dc.SelectObject(&item.m_font);
  const struct {
    const char* name;
    int width;
    int lines;  // of the rectangle's height
    CString text;
  } cases[] = {
      // Needs more than twice the height: grown from the start.
      {"from the start", widthFor(words, 2, 2), 2, words},
      // A little too tall: cut from the end.
      {"from the end", widthFor(words, 2, 1), 2, words},
      // Less than one line high: one line is always available.
      {"one line", widthFor(words, 0, 1), 0, words},
  };
  probe.dc.SelectObject(pOld);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Zero lines stands for a rectangle half a line high, for which one full line still counts as
    // available.
    const RECT rc = {4, 4, 4 + c.width, 4 + (c.lines ? c.lines * line : line / 2)};
    const int avail = c.lines ? c.lines * line : line;
    // Twelve lines of canvas leave room below the rectangle, so text drawn past its foot shows up
    // in the comparison and is not lost at the edge.
    Canvas fitted(c.width + 8, 12 * line + 8);
    pOld = fitted.dc.SelectObject(&item.m_font);
    // Guards the premise: if the whole text fitted, nothing would be shortened and the checks
    // below would prove nothing.
    ASSERT_GT(MeasuredHeight(fitted.dc, c.text, rc, format), avail);
    RECT r = rc;
    CZELScheduleLayout::DrawTextFit(&fitted.dc, c.text, &r, format);
    std::vector<CString> candidates;
    // The whole text is left out on purpose, since only a shortened start followed by dots is a
    // valid result here.
    for (int n = 1; n < c.text.GetLength(); ++n) candidates.push_back(c.text.Left(n) + L"...");
    const int n = DrawnCandidate(fitted, RECT{rc.left, rc.top, rc.right, rc.top + 12 * line},
                                 format, candidates, item.m_font);
    ASSERT_GE(n, 0) << "the drawn text is no start of the text followed by ...";
    EXPECT_LE(MeasuredHeight(fitted.dc, candidates[n], rc, format), avail);
    // The longest candidate has no successor to measure, so the upper check is skipped for it.
    if (n + 1 < static_cast<int>(candidates.size())) {
      EXPECT_GT(MeasuredHeight(fitted.dc, candidates[n + 1], rc, format), avail)
          << "a longer start fits too";
    }
    fitted.dc.SelectObject(pOld);
  }
}

// Shortening needs both a multi-line format and the ellipsis flag; each of the two formats lacks
// one of these. The result must match a plain DrawText pixel by pixel.
TEST(ScheduleLayout, SingleLineAndUnclippedTextsAreNotShortened) {
  CZELScheduleLayoutAppt item;
  const CString text = L"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu";
  for (UINT format : {UINT(DT_SINGLELINE | DT_END_ELLIPSIS | DT_WORDBREAK), UINT(DT_WORDBREAK)}) {
    Canvas fitted(140, 120), plain(140, 120);
    const RECT rc = {4, 4, 124, 20};
    CFont* pOld = fitted.dc.SelectObject(&item.m_font);
    RECT r = rc;
    CZELScheduleLayout::DrawTextFit(&fitted.dc, text, &r, format);
    fitted.dc.SelectObject(pOld);
    pOld = plain.dc.SelectObject(&item.m_font);
    r = rc;
    if (!(format & DT_SINGLELINE)) {
      // Drawn whole into the measured rectangle, over the rectangle's foot.
      plain.dc.DrawText(text, &r, format | DT_CALCRECT | DT_NOPREFIX);
      // Confirms that the text really is taller than the rectangle, so drawing it whole differs
      // from cutting it.
      EXPECT_GT(r.bottom, rc.bottom);
    }
    plain.dc.DrawText(text, &r, format | DT_NOPREFIX);
    plain.dc.SelectObject(pOld);
    // Differing pixels are counted over the whole canvas, so text that spills outside the
    // rectangle is compared too.
    int differing = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 140; ++x)
        differing += fitted.target.Pixel(x, y) != plain.target.Pixel(x, y);
    EXPECT_EQ(differing, 0) << format;
  }
}

namespace {

// Stays within a byte and gives a different colour for each index up to 39: there red is 234 and
// green is 21. Blue is fixed at 100, so no frame can be mistaken for the white background.
COLORREF FrameColour(int i) { return RGB(i * 6, 255 - i * 6, 100); }

class StateImages : public ::testing::Test {
 protected:
  void Load(int frames) {
    std::vector<COLORREF> colours;
    for (int i = 0; i < frames; ++i) colours.push_back(FrameColour(i));
    dir.Write(L"states.bmp", zel::testing::StripBmp(8, 6, colours));
    // The image has to exist before SetData can give it the frame count and colour; the last part
    // sets a spacing of 1, on which the cell positions in the tests are based.
    item.SetName((dir.Path() + L"\\states.bmp").c_str());
    item.SetData(CString(std::to_wstring(frames).c_str()) + L"~None~1", L'~');
    ASSERT_NE(item.m_pImage, nullptr);
    ASSERT_EQ(item.m_pImage->GetFrameCount(), frames);
    ASSERT_EQ(item.m_pImage->GetFrameWidth(), 8);
  }
  // Which frame colour fills the 8 x 6 cell at (x, y): -1 for none.
  int FrameAt(Canvas& canvas, int x, int y) {
    // 40 is the largest number of frames loaded here. The whole cell must have one colour, so a
    // frame shifted by a single pixel is reported as -1.
    for (int i = 0; i < 40; ++i)
      if (canvas.target.IsUniform(RECT{x, y, x + 8, y + 6}, FrameColour(i))) return i;
    return -1;
  }
  zel::testing::TempDir dir;
  CZELScheduleLayoutStateImages item;
};

}  // namespace

// Bit 1 is clear and takes no cell, so frame 2 follows frame 0 directly at 2 + 8 + 1 = 11.
TEST_F(StateImages, SetBitsTakeCellsSideBySide) {
  Load(4);
  item.m_rcPos = {0, 0, -1, -1};
  auto appt = Appt(At(9, 0), At(10, 0));
  appt->m_dwFlags = 0x5;  // bits 0 and 2
  Canvas canvas(60, 30);
  item.Draw(&canvas.dc, RECT{2, 2, 50, 20}, appt.get(), nullptr, 0, 0);
  EXPECT_EQ(FrameAt(canvas, 2, 2), 0);
  EXPECT_EQ(FrameAt(canvas, 11, 2), 2);  // w + 1 further right
  EXPECT_EQ(canvas.target.CountColor(RECT{10, 2, 11, 8}, RGB(255, 255, 255)),
            6);  // the spacing column
  EXPECT_EQ(FrameAt(canvas, 20, 2), -1);

  // Right-aligned: filled from the right edge leftward.
  item.m_nFormat = (item.m_nFormat & ~0x3u) | 0x2u;
  Canvas right(60, 30);
  item.Draw(&right.dc, RECT{2, 2, 50, 20}, appt.get(), nullptr, 0, 0);
  // The first cell starts at 50 - 8 = 42 and the next one 9 further left, at 33: the order of the
  // bits now runs from right to left.
  EXPECT_EQ(FrameAt(right, 42, 2), 0);
  EXPECT_EQ(FrameAt(right, 33, 2), 2);
}

// In a width of 20 the cells at 0 and 9 fit, but the third would cover 18 to 26. It moves to the
// first column, 6 + 1 = 7 rows lower.
TEST_F(StateImages, RowsWrapAtTheRectangleEdge) {
  Load(4);
  item.m_rcPos = {0, 0, -1, -1};
  auto appt = Appt(At(9, 0), At(10, 0));
  appt->m_dwFlags = 0x7;
  Canvas canvas(40, 30);
  item.Draw(&canvas.dc, RECT{0, 0, 20, 30}, appt.get(), nullptr, 0, 0);
  EXPECT_EQ(FrameAt(canvas, 0, 0), 0);
  EXPECT_EQ(FrameAt(canvas, 9, 0), 1);
  EXPECT_EQ(FrameAt(canvas, 0, 7), 2);  // h + 1 lower, back at the first column
  EXPECT_EQ(FrameAt(canvas, 18, 0), -1);
}

// With 40 frames the loop goes on past bit 31, and frame 32 tests bit 0 again. One set bit
// therefore draws two frames, 0 and 32, in neighbouring cells.
TEST_F(StateImages, FramesPast32AnswerToTheLowBitsAgain) {
  Load(40);
  item.m_rcPos = {0, 0, -1, -1};
  auto appt = Appt(At(9, 0), At(10, 0));
  appt->m_dwFlags = 0x1;
  Canvas canvas(60, 20);
  item.Draw(&canvas.dc, RECT{0, 0, 60, 20}, appt.get(), nullptr, 0, 0);
  EXPECT_EQ(FrameAt(canvas, 0, 0), 0);
  EXPECT_EQ(FrameAt(canvas, 9, 0), 32);
  EXPECT_EQ(FrameAt(canvas, 18, 0), -1);
  // Nothing without an appointment.
  Canvas empty(60, 20);
  item.Draw(&empty.dc, RECT{0, 0, 60, 20}, nullptr, nullptr, 0, 0);
  EXPECT_TRUE(empty.target.IsUniform(RECT{0, 0, 60, 20}, RGB(255, 255, 255)));
}
