// The demonstration picture of shapes and images: every shape with solid
// and gradient fills, dashed and thick strokes, a path of arcs and curves,
// an icon and a PNG through Image in each Stretch mode; the top half drawn
// through GDI+, the bottom half through the GDI fallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/tests/MarkupImageFiles.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;

// Shared brush text, set into the property elements below. The second stop has alpha C0, so the
// white ground shows through towards the lower right.
const wchar_t kGradient[] =
    L"<LinearGradientBrush StartPoint='0,0' EndPoint='1,1'>"
    L"<GradientStop Color='#FFFF4000' Offset='0'/><GradientStop Color='#C00040FF' Offset='1'/>"
    L"</LinearGradientBrush>";

// Sizes and coordinates are chosen for the 70 by 50 that a cell leaves inside its margins. The
// shapes without a size of their own use Stretch='Fill' or fit by their points.
std::vector<std::wstring> ShapeDocuments() {
  const std::wstring g = kGradient;
  return {
      L"<Ellipse Width='70' Height='50' Fill='Gold' Stroke='Navy' StrokeThickness='3'/>",
      L"<Ellipse Stretch='Fill' Stroke='#800000FF' StrokeThickness='6'><Ellipse.Fill>" + g +
          L"</Ellipse.Fill></Ellipse>",
      L"<Rectangle Width='70' Height='50' RadiusX='12' RadiusY='12' Stroke='DarkGreen' "
      L"StrokeThickness='5'><Rectangle.Fill>" +
          g + L"</Rectangle.Fill></Rectangle>",
      L"<Rectangle Width='70' Height='50' Fill='#8000A000' Stroke='#80FF0000' "
      L"StrokeThickness='4'/>",
      L"<Line X1='5' Y1='45' X2='70' Y2='8' Stroke='Maroon' StrokeThickness='9' "
      L"StrokeStartLineCap='Round' StrokeEndLineCap='Triangle'/>",
      L"<Line X1='4' Y1='25' X2='72' Y2='25' Stroke='Black' StrokeThickness='3' "
      L"StrokeDashArray='3 1'/>",
      L"<Polyline Points='4,50 20,8 36,44 52,8 70,50' Stroke='Purple' StrokeThickness='4' "
      L"StrokeDashArray='2' StrokeLineJoin='Round'/>",
      L"<Polygon Points='38,2 72,52 4,52' Stroke='Black' StrokeThickness='2'><Polygon.Fill>" + g +
          L"</Polygon.Fill></Polygon>",
      L"<Path Stroke='DarkBlue' StrokeThickness='3' Fill='#6000C0FF' "
      L"Data='M 5,40 A 15,15 0 0 1 35,40 A 15,25 30 1 0 70,30 C 60,0 40,0 30,15 Z'/>",
      L"<Path Stretch='Fill' Width='70' Height='50' StrokeThickness='4' "
      L"Data='M0,20 Q 10,0 20,20 T 40,20 T 60,20 S 80,40 70,0'><Path.Stroke>" +
          g + L"</Path.Stroke></Path>",
  };
}

// Writes two small image files, collects the markup texts, draws them all twice with one context
// and saves the sheet. The checks are coarse, as the picture is meant to be looked at.
TEST(MarkupShapesScreenshot, EveryShapeAndImageOnGdiPlusAndOnGdi) {
  zel::testing::TempDir dir;
  dir.Write(L"icon.ico", MarkupIconFileBytes(16, 0xC0FF2000));
  {
    DibTarget png(24, 16);
    png.Fill(0xFF2060FF);
    // Leaves a blue frame 4 pixels wide around a white middle, which makes scaling and cropping
    // visible.
    CRect rcInner(4, 4, 20, 12);
    ::FillRect(png.dc(), &rcInner, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(zel::host::SaveDibPng(png.bitmap(), (dir / L"picture.png").c_str()));
  }
  std::vector<std::wstring> documents = ShapeDocuments();
  // Gives eight more documents, the icon in all four modes and then the PNG. UniformToFill can
  // overhang: the square icon grows to 70 by 70 in a slot 50 high, so ClipToBounds keeps it out of
  // the next row.
  for (const wchar_t* file : {L"icon.ico", L"picture.png"})
    for (const wchar_t* stretch : {L"None", L"Fill", L"Uniform", L"UniformToFill"})
      documents.push_back(L"<Image Source='file://" + (dir / file) + L"' Stretch='" + stretch +
                          L"' ClipToBounds='True'/>");

  const int kCell = 80, kCellHeight = 60, kColumns = 9;
  // Rounds up: 10 shapes and 8 images make 18, and (18 + 8) / 9 = 2 rows for each half.
  const int kRows = static_cast<int>((documents.size() + kColumns - 1) / kColumns);
  // The 4 extra pixels are the gap between the halves, so the sheet is 720 by 244.
  DibTarget target(kColumns * kCell, 2 * kRows * kCellHeight + 4);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  for (int half = 0; half < 2; ++half) {
    // Set before the documents of this half are parsed and drawn. They are parsed anew for each
    // half, so no element is carried over from one back end to the other.
    pContext->m_bEnableGdiPlus = half == 0;
    for (size_t i = 0; i < documents.size(); ++i) {
      CXTPMarkupUIElement* p = XTPMarkupParse(pContext, documents[i].c_str());
      ASSERT_NE(p, nullptr) << testing::PrintToString(documents[i]);
      int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      // Cell of the document less 5 pixels on each side. The first cell of the second half starts
      // at (1 * 2 + 0) * 60 + 4 + 5 = 129.
      CRect rc(column * kCell + 5, (half * kRows + row) * kCellHeight + half * 4 + 5,
               column * kCell + kCell - 5,
               (half * kRows + row) * kCellHeight + half * 4 + kCellHeight - 5);
      XTPMarkupRender(p, target.dc(), &rc);
      // Fewer white pixels than the cell has means that something was drawn, whatever it looks
      // like.
      EXPECT_LT(target.CountColor(rc, RGB(255, 255, 255)), rc.Width() * rc.Height())
          << (half ? "GDI " : "GDI+ ") << testing::PrintToString(documents[i]);
      XTPMarkupRelease(p);
    }
  }
  // Released after the last element, as the elements were parsed with it.
  pContext->Release();
  // Two pixels of the gap, at 120 and 121, just below the first half.
  CRect rcLine(0, kRows * kCellHeight, target.width(), kRows * kCellHeight + 2);
  ::FillRect(target.dc(), &rcLine, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-markup-shapes");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
