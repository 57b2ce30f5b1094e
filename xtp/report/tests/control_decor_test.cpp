// What the control paints besides its rows: the watermark, the drop
// marker, the grey of a disabled control and the grid below the last row.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Draws a report control into an off-screen bitmap and judges the result by the colour of single
// pixels. DecorFixture sets the background colour and lays the control out; its Paint blackens the
// bitmap before drawing, so a pixel the control leaves out shows black and not kBack. The tests
// change the control or its paint manager first, paint afterwards, and take their coordinates from
// the rectangles the control has worked out. The frame test needs no bitmap: FramePaintManager
// records the call that a non-client paint message leads to.
constexpr COLORREF kBack = RGB(255, 255, 255);

// A 20 x 20 red picture of 24 bits, which has no alpha of its own.
HBITMAP MakeRedBitmap() {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 20;
  bmi.bmiHeader.biHeight = -20;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  void* pBits = nullptr;
  HBITMAP h = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  auto* p = static_cast<BYTE*>(pBits);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 20; x++) {
      // Twenty pixels of 3 bytes make 60, already a multiple of 4, so the rows of the DIB carry no
      // padding; another width would need its stride rounded up. Pixel (2, 1) starts at byte 66,
      // and its bytes lie in the order blue, green, red.
      BYTE* q = p + y * 60 + x * 3;
      q[0] = 0;
      q[1] = 0;
      q[2] = 255;
    }
  return h;
}

struct DecorFixture : ReportFixture {
  DecorFixture() {
    report.GetPaintManager()->m_clrControlBack.SetCustomValue(kBack);
    report.GetPaintManager()->m_strNoItems = L"";
    // The layout must be done here, because tests read section rectangles before they paint
    // anything.
    report.AdjustLayout();
  }
  void Paint() {
    dib.Fill(0xFF000000);
    report.Draw(CDC::FromHandle(dib.dc()));
  }
  bool Near(COLORREF a, COLORREF b) const {
    // Each channel may be off by up to 7, which leaves room for rounding in stretching and
    // blending.
    return std::abs(GetRValue(a) - GetRValue(b)) < 8 && std::abs(GetGValue(a) - GetGValue(b)) < 8 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 8;
  }
  DibTarget dib{300, 200};
};

TEST(ReportControlDecor, WatermarkPlacedAndBlended) {
  // The temporary fixture is gone after this line; the copied rectangle serves the later fixtures,
  // which are built the same way.
  const CRect rcArea = DecorFixture().report.GetSections()->m_rcSections;
  // Points are relative to the area's top left corner. At alpha 128, red over white keeps 127/255
  // of the white, so green and blue come out as 255 * 127 / 255 = 127.
  const struct {
    DWORD dwAlign;
    BYTE nAlpha;
    CPoint ptIn, ptOut;
    COLORREF clrIn;
  } cases[] = {
      {0x00, 255, {2, 2}, {30, 2}, RGB(255, 0, 0)},                              // top left, as large as it is
      {0x44, 255, {rcArea.Width() - 3, rcArea.Height() - 3}, {2, 2}, RGB(255, 0, 0)},  // bottom right
      {0x22, 128, {rcArea.Width() / 2, rcArea.Height() / 2}, {2, 2}, RGB(255, 127, 127)},  // centred, half
      {0x100, 255, {rcArea.Width() - 3, rcArea.Height() - 3}, {-1, -1}, RGB(255, 0, 0)},   // stretched over all
  };
  HBITMAP hRed = MakeRedBitmap();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dwAlign);
    DecorFixture f;
    f.report.m_WatermarkAlignment = c.dwAlign;
    // The same handle goes to a new control in each pass and is deleted by the test after the
    // loop, so it has to outlive every fixture that used it.
    ASSERT_TRUE(f.report.SetWatermarkBitmap(hRed, c.nAlpha));
    ASSERT_NE(nullptr, f.report.GetWatermarkBitmap());
    f.Paint();
    const COLORREF clrIn = f.dib.Pixel(rcArea.left + c.ptIn.x, rcArea.top + c.ptIn.y);
    EXPECT_TRUE(f.Near(c.clrIn, clrIn)) << std::hex << clrIn;
    // A negative ptOut means there is no point outside the picture to look at, as in the stretched
    // case.
    if (c.ptOut.x >= 0) {
      EXPECT_EQ(kBack, f.dib.Pixel(rcArea.left + c.ptOut.x, rcArea.top + c.ptOut.y));
    }
    // Taken away again, nothing is left of it.
    EXPECT_TRUE(f.report.SetWatermarkBitmap(static_cast<HBITMAP>(nullptr), 100));
    f.Paint();
    EXPECT_EQ(kBack, f.dib.Pixel(rcArea.left + c.ptIn.x, rcArea.top + c.ptIn.y));
  }
  ::DeleteObject(hRed);
  DecorFixture f;
  EXPECT_TRUE(f.report.SetWatermarkBitmap(L"", 100));
  EXPECT_FALSE(f.report.SetWatermarkBitmap(L"C:\\no\\such\\watermark.bmp", 100));
  EXPECT_EQ(nullptr, f.report.GetWatermarkBitmap());
}

TEST(ReportControlDecor, DropMarkerInsideTheBodyOnly) {
  DecorFixture f;
  const CRect rcBody = f.Body()->m_rcSection;
  const COLORREF kMarker = f.report.GetPaintManager()->m_clrHotDivider;
  const struct {
    int nPos;
    BOOL bShow, bDrawn;
  } cases[] = {
      {rcBody.top + 40, TRUE, TRUE},
      {rcBody.top + 40, FALSE, FALSE},  // the paint manager hides it
      {rcBody.bottom + 10, TRUE, FALSE},
      {-1, TRUE, FALSE},  // none stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nPos);
    f.report.m_nDropPos = c.nPos;
    f.report.GetPaintManager()->m_bShowDropMarker = c.bShow;
    f.Paint();
    if (!c.bDrawn) {
      // The whole bitmap is searched, so a marker drawn at a wrong place fails too.
      EXPECT_EQ(0, f.dib.CountColor({0, 0, 300, 200}, kMarker));
      continue;
    }
    const int y = c.nPos;
    EXPECT_EQ(kMarker, f.dib.Pixel(150, y));
    {
      EXPECT_EQ(kMarker, f.dib.Pixel(rcBody.left + 1, y - 1)) << "the arrow at the left end";
      // In the middle the row above is still background: the line does not reach upwards there,
      // only the arrow does.
      EXPECT_EQ(kBack, f.dib.Pixel(150, y - 1));
    }
  }
}

TEST(ReportControlDecor, DisabledControlIsGreyed) {
  for (BOOL bGray : {TRUE, FALSE}) {
    SCOPED_TRACE(bGray);
    DecorFixture f;
    // Blue has unequal channels, so greying must change it; white could come through unchanged.
    const COLORREF kBlue = RGB(0, 0, 255);
    f.report.GetPaintManager()->m_clrControlBack.SetCustomValue(kBlue);
    f.report.GetPaintManager()->m_bGrayIfDisable = bGray;
    f.report.EnableWindow(FALSE);
    f.report.RedrawControl();
    f.report.SendMessage(WM_PAINT);
    f.dib.Fill(0xFF000000);
    // WM_PRINTCLIENT takes the target DC in wParam, which brings the control's own painting into
    // the bitmap.
    f.report.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(f.dib.dc()), PRF_CLIENT);
    EXPECT_EQ(!bGray, f.dib.Pixel(150, 150) == kBlue);
  }
}

TEST(ReportControlDecor, GridBelowTheLastRow) {
  for (BOOL bFill : {TRUE, FALSE}) {
    SCOPED_TRACE(bFill);
    DecorFixture f;
    CXTPReportPaintManager* pm = f.report.GetPaintManager();
    constexpr COLORREF kGrid = RGB(0, 150, 0);
    pm->SetGridStyle(TRUE, 4);
    pm->SetGridStyle(FALSE, 4);
    pm->SetGridColor(kGrid);
    pm->m_bDrawGridForEmptySpace = bFill;
    f.Add(L"a", 1, L"x");
    f.report.Populate();
    f.Paint();
    const CRect rcRow = f.Rows()->GetAt(0)->GetRect();
    const int nRow = pm->GetDefaultRowHeight(nullptr, nullptr);
    // The right edge of a rectangle is exclusive, so the column's last pixel is at right - 1.
    const int x = f.pName->m_rcColumn.right - 1;
    EXPECT_EQ(bFill, f.dib.Pixel(x, rcRow.bottom + 5) == kGrid) << "vertical line of an empty row";
    // Twenty pixels to the left keeps clear of the vertical line, so only a horizontal line can
    // give the grid colour here.
    EXPECT_EQ(bFill, f.dib.Pixel(x - 20, rcRow.bottom + nRow) == kGrid) << "its bottom line";
  }
}

}  // namespace

namespace {

TEST(ReportControlDecor, IconViewLaysRowsOutInCells) {
  DecorFixture f;
  for (int i = 0; i < 7; i++) f.Add(L"icon", i, L"x");
  f.report.Populate();
  f.report.m_bIconView = TRUE;
  f.report.m_iIconWidthSpacing = 100;
  f.report.m_iIconHeightSpacing = 60;
  // With automatic sizing on, the widths set below could be stretched to the window, and the count
  // of cells per line would change with them.
  f.report.GetReportHeader()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(80);  // 240: two per line
  f.report.AdjustLayout();
  f.Paint();
  EXPECT_EQ(2, f.report.m_iIconPerRow);
  const CRect rcBody = f.Body()->m_rcSection;
  CXTPReportScreenRows* pScreen = f.Rows()->GetScreenRows();
  // Lines of two cells until the body's bottom is passed.
  const int nLines = (rcBody.Height() + 59) / 60;
  // The line count is rounded up, so a partly visible line counts: a body 170 high gives (170 +
  // 59) / 60 = 3 lines and 6 rows. The seven records cap it.
  ASSERT_EQ(std::min(7, nLines * 2), pScreen->GetSize());
  EXPECT_EQ(CRect(rcBody.left, rcBody.top, rcBody.left + 100, rcBody.top + 60), f.Rows()->GetAt(0)->GetRect());
  EXPECT_EQ(CRect(rcBody.left + 100, rcBody.top, rcBody.left + 200, rcBody.top + 60),
            f.Rows()->GetAt(1)->GetRect());
  EXPECT_EQ(CRect(rcBody.left, rcBody.top + 60, rcBody.left + 100, rcBody.top + 120),
            f.Rows()->GetAt(2)->GetRect());
  // Without its icon column the icon view does not scroll.
  f.report.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(0, f.Body()->GetTopRowIndex());
}

}  // namespace

namespace {

// Keeps the rectangle the control hands over for its frame.
class FramePaintManager : public CXTPReportPaintManager {
 public:
  void DrawWindowFrame(CDC* pDC, CRect rcWindow) override {
    nCalls++;
    rcFrame = rcWindow;
    // The DC is examined during the call, since it need not be valid once the paint is over.
    bDC = pDC != nullptr && pDC->GetSafeHdc() != nullptr;
    CXTPReportPaintManager::DrawWindowFrame(pDC, rcWindow);
  }
  int nCalls = 0;
  CRect rcFrame;
  BOOL bDC = FALSE;
};

TEST(ReportControlDecor, NonClientAreaGoesToThePaintManager) {
  ReportFixture f;
  // The edge is added before the recording manager is installed, so frame painting caused by the
  // style change does not enter its count.
  f.report.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
  auto* pm = new FramePaintManager();
  f.report.SetPaintManager(pm);
  // A wParam of 1 asks for the whole frame to be painted, not for a clipping region.
  f.report.SendMessage(WM_NCPAINT, 1, 0);
  ASSERT_EQ(1, pm->nCalls);
  CRect rcWindow;
  f.report.GetWindowRect(&rcWindow);
  // The frame is expected in window coordinates, starting at 0, 0, and not in the screen
  // coordinates GetWindowRect returns.
  EXPECT_EQ(CRect(0, 0, rcWindow.Width(), rcWindow.Height()), pm->rcFrame);
  EXPECT_TRUE(pm->bDC);
}

}  // namespace
