// The Sketch's painting into a DIB of fixed size, without a window: the
// divider grip, the toolbar in the classic and the themed looks, the paper
// with its grid, the drawing with its clip rules and overlays, and the
// metafile export's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "SketchCtrlTestAccess.h"
#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchShape.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/TempDir.h"

namespace {

using Access = CZELSketchCtrlTestAccess;
using zel::testing::DibTarget;

constexpr int kWidth = 760, kHeight = 380;
constexpr COLORREF kForm = RGB(0x40, 0x80, 0xC0);

// A visual style that records what is drawn: 1 "REBAR", 2 "TOOLBAR".
using zel::testing::ThemeCall;
std::unique_ptr<zel::testing::RecordingTheme> g_theme;

// Every text measures 40 x 14.
Gdiplus::Status PinnedMeasure(Gdiplus::Graphics*, LPCWSTR, const Gdiplus::Font*,
                              const Gdiplus::PointF& origin, Gdiplus::RectF* pBounds) {
  *pBounds = Gdiplus::RectF(origin.X, origin.Y, 40.0f, 14.0f);
  return Gdiplus::Ok;
}

class SketchDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g_theme = std::make_unique<zel::testing::RecordingTheme>(
        zel::testing::RecordingTheme::Options{{L"REBAR", L"TOOLBAR"}}, false);
  }
  static void TearDownTestSuite() { g_theme.reset(); }
  void SetUp() override {
    m_p = new CZELSketchCtrl;
    ASSERT_TRUE(m_p->LoadImages(::GetModuleHandleW(nullptr)));
  }
  void TearDown() override { m_p->ExternalRelease(); }

  // The whole control painted over the form's colour.
  void Paint(DibTarget& dib) {
    dib.Fill(0xFF000000 | (GetRValue(kForm) << 16) | (GetGValue(kForm) << 8) | GetBValue(kForm));
    const CRect rc(0, 0, dib.width(), dib.height());
    m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
  }

  CZELSketchShape* AddLine(float x0, float y0, float x1, float y1) {
    Access a(m_p);
    auto* pShape = new CZELSketchShape;
    a.m_layers.shapes.Add(pShape);
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
      auto* pPoint = new CZELSketchPoint(x, y);
      a.m_layers.points.Add(pPoint);
      pShape->AddPoint(pPoint);
    }
    return pShape;
  }

  // A label of one blank, so only its clip rule shows.
  void AddBlankLabel(float x, float y) {
    Access a(m_p);
    auto* pLabel = new CZELSketchLabel;
    pLabel->SetText(L" ");
    pLabel->m_fAnchorX = x;
    pLabel->m_fAnchorY = y;
    a.m_layers.labels.Add(pLabel);
  }

  CZELSketchCtrl* m_p = nullptr;
};

COLORREF Sys(int n) { return ::GetSysColor(n); }

TEST(SketchDisabledImage, AlphaFollowsLightness) {
  struct Case {
    BYTE alpha, lightness, expected;
  } cases[] = {{255, 0, 255}, {255, 255, 0}, {255, 128, 127}, {255, 64, 191},
               {100, 0, 100}, {0, 0, 0},     {200, 128, 127}, {100, 128, 100}};
  for (const Case& k : cases)
    EXPECT_EQ(CZELSketchCtrl::DisabledAlpha(k.alpha, k.lightness), k.expected)
        << int(k.alpha) << " " << int(k.lightness);
}

// A module without the images fails the load, which fails the window's
// creation; what is made goes with the control.
TEST(SketchWindowImages, AModuleWithoutThemFailsTheLoad) {
  auto* p = new CZELSketchCtrl;
  EXPECT_FALSE(p->LoadImages(::GetModuleHandleW(L"kernel32.dll")));
  EXPECT_TRUE(p->LoadImages(::GetModuleHandleW(nullptr)));
  {
    Access a(p);
    EXPECT_NE(a.m_aToolbarImages[0].m_pBitmap, nullptr);
    EXPECT_EQ(a.m_aToolbarImages[2].m_pBitmap, nullptr);  // a separator
    EXPECT_EQ(a.m_aEditBoxImages[0].m_pBitmap->GetWidth(), 8u);
    p->FreeImages();
    EXPECT_EQ(a.m_imgHalfPage.m_pBitmap, nullptr);
    EXPECT_EQ(a.m_aToolbarImages[0].m_hBuffer, nullptr);
  }
  p->ExternalRelease();
}

TEST_F(SketchDraw, DisabledImageIsABlackSilhouette) {
  Access a(m_p);
  m_p->MakeDisabledImage(18);  // "Insert Points": black ends, a red node
  Gdiplus::Bitmap* p = a.m_aToolbarDisabled[18].m_pBitmap;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetWidth(), 15u);
  Gdiplus::Color c;
  p->GetPixel(0, 0, &c);  // black: opaque
  EXPECT_EQ(c.GetValue(), 0xFF000000u);
  p->GetPixel(7, 7, &c);  // red (224, 32, 32), lightness 128: half faded
  EXPECT_EQ(c.GetValue(), 0x7F000000u);
  p->GetPixel(14, 0, &c);  // transparent stays so
  EXPECT_EQ(c.GetA(), 0);
  m_p->MakeDisabledImage(2);  // a separator has no image
  EXPECT_EQ(a.m_aToolbarDisabled[2].m_pBitmap, nullptr);
}

TEST_F(SketchDraw, GripToolbarAndPanesInTheClassicLook) {
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // Grip: 7 dots 4 pixels apart from y (380 - 26 - 31) / 2 + 26 = 187.
  for (int i = 0; i < 7; ++i) {
    const int y = 187 + 4 * i;
    EXPECT_EQ(dib.Pixel(150, y + 2), Sys(COLOR_BTNHIGHLIGHT)) << i;
    EXPECT_EQ(dib.Pixel(148, y), Sys(COLOR_BTNSHADOW)) << i;
  }
  EXPECT_NE(dib.Pixel(148, 187 + 28), Sys(COLOR_BTNSHADOW));

  // The labels write on the form's colour in the default text colour.
  EXPECT_GT(dib.CountColor({144, 6, 175, 20}, RGB(0, 0, 0), 80), 5);
  EXPECT_GT(dib.CountColor({650, 6, 672, 20}, RGB(0, 0, 0), 80), 5);
  // "Select Objects" (not hot, state 0): no frame, its arrow at (2 + 4, 5).
  EXPECT_EQ(dib.Pixel(2, 2), kForm);
  EXPECT_EQ(dib.Pixel(6, 5), RGB(0, 0, 0));
  // "Draw" is checked: sunken frame, image shifted to (54 + 5, 6).
  EXPECT_EQ(dib.Pixel(54, 2), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib.Pixel(76, 23), Sys(COLOR_BTNHIGHLIGHT));
  // Separator after "Edit Points": an etched line at x 50.
  EXPECT_EQ(dib.Pixel(50, 10), Sys(COLOR_BTNSHADOW));
  // The arrow buttons draw black lines.
  EXPECT_GT(dib.CountColor({566, 2, 589, 24}, RGB(0, 0, 0), 60), 10);
  EXPECT_GT(dib.CountColor({589, 2, 612, 24}, RGB(0, 0, 0), 60), 10);
  // "Insert Points" is disabled: its black end nodes in the shadow colour.
  EXPECT_EQ(dib.Pixel(622, 5), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib.CountColor({618, 2, 641, 24}, RGB(0, 0, 0), 10), 0);

  // Panes column: sunken frame, window colour inside (below the tool
  // pane's last entry).
  EXPECT_EQ(dib.Pixel(0, 26), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib.Pixel(60, 350), Sys(COLOR_WINDOW));

  // A hot button gets a raised frame; the enabled "Insert Points" its colours.
  Access a(m_p);
  a.m_nHotButton = 0;
  a.m_aToolbarButtons[18].bEnabled = true;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(2, 2), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dib.Pixel(24, 23), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib.Pixel(622, 5), RGB(0, 0, 0));
  EXPECT_GT(dib.CountColor({622, 5, 637, 20}, RGB(224, 32, 32), 0), 0);
}

TEST_F(SketchDraw, ThemedToolbarDrawsItsParts) {
  g_theme->SetThemed(true);
  g_theme->Clear();
  Access a(m_p);
  a.m_nHotButton = 3;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  g_theme->SetThemed(false);
  ASSERT_FALSE(g_theme->Calls().empty());
  EXPECT_EQ(g_theme->Calls()[0].theme, 1);
  EXPECT_EQ(g_theme->Calls()[0].part, 0);
  EXPECT_EQ(g_theme->Calls()[0].rect.right, kWidth);
  EXPECT_EQ(g_theme->Calls()[0].rect.bottom, 26);
  ASSERT_EQ(g_theme->Calls().size(), 1u + SKETCH_TOOLBAR_BUTTONS);
  struct Case {
    int button, part, state;
  } cases[] = {{0, 1, 1}, {2, 5, 0},  {3, 1, 6},  // checked and hot
               {7, 1, 5}, {11, 1, 5}, {18, 1, 4}, {19, 5, 0}};
  for (const Case& k : cases) {
    const ThemeCall& call = g_theme->Calls()[1 + k.button];
    EXPECT_EQ(call.theme, 2) << k.button;
    EXPECT_EQ(call.part, k.part) << k.button;
    EXPECT_EQ(call.state, k.state) << k.button;
    EXPECT_EQ(call.rect.left, a.m_aToolbarButtons[k.button].x) << k.button;
    EXPECT_EQ(call.rect.top, 2);
    EXPECT_EQ(call.rect.bottom, 24);
  }
  // No frame of the classic look under the themed parts.
  EXPECT_EQ(dib.Pixel(54, 2), kForm);
}

TEST_F(SketchDraw, PaperAndGridInBothSnapColours) {
  Access a(m_p);
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // Paper (7, 7) to (583, 343): client (162, 36) to (738, 372), framed.
  EXPECT_EQ(dib.Pixel(162, 36), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(738, 200), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(400, 372), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(165, 40), RGB(255, 255, 255));
  // Outside the paper and its shadow: the workspace colour.
  EXPECT_EQ(dib.Pixel(755, 200), Sys(COLOR_APPWORKSPACE));
  EXPECT_EQ(dib.Pixel(158, 32), Sys(COLOR_APPWORKSPACE));
  // The paper image's shadow right of the frame.
  EXPECT_NE(dib.Pixel(740, 200), Sys(COLOR_APPWORKSPACE));
  // Snapping: green major lines (page 15 and 95), 0xCFCFCF minor ones.
  const COLORREF green = RGB(0, 0x8F, 0), mid = RGB(0xCF, 0xCF, 0xCF),
                 light = RGB(0xEF, 0xEF, 0xEF);
  EXPECT_EQ(dib.Pixel(170, 100), green);
  EXPECT_EQ(dib.Pixel(250, 100), green);
  EXPECT_EQ(dib.Pixel(178, 101), mid);
  EXPECT_EQ(dib.Pixel(301, 44), green);
  EXPECT_EQ(dib.Pixel(301, 52), mid);
  EXPECT_EQ(dib.Pixel(301, 53), RGB(255, 255, 255));
  // The last grid line is at page 335 (client 364), a major one (15 + 4 x 80);
  // nothing below it.
  EXPECT_EQ(dib.Pixel(301, 364), green);
  EXPECT_EQ(dib.Pixel(301, 356), mid);
  EXPECT_EQ(dib.Pixel(301, 368), RGB(255, 255, 255));
  a.m_bSnapToGrid = false;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(170, 100), mid);
  EXPECT_EQ(dib.Pixel(178, 101), light);
  EXPECT_EQ(dib.Pixel(301, 44), mid);
}

TEST_F(SketchDraw, OnlyTheInvalidAreasArePainted) {
  DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFF000000);
  // A rectangle in the canvas only: the toolbar and panes stay untouched.
  const CRect rc(0, 0, kWidth, kHeight);
  m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, CRect(300, 100, 400, 200));
  EXPECT_EQ(dib.Pixel(6, 5), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(60, 200), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(165, 40), RGB(255, 255, 255));
}

TEST_F(SketchDraw, LabelsAndTextBoxesHideTheLinesBehindThem) {
  Access a(m_p);
  CZELSketchLabel::PFNMEASURE old = CZELSketchLabel::SetMeasureFunction(&PinnedMeasure);
  AddBlankLabel(200.0f, 100.0f);
  auto* pBox = new CZELSketchTextBox;
  pBox->m_rcBox = CZELSketchRect(180.0f, 150.0f, 40.0f, 20.0f);
  a.m_layers.textBoxes.Add(pBox);
  AddLine(100.0f, 101.0f, 300.0f, 101.0f);
  AddLine(100.0f, 160.0f, 300.0f, 160.0f);
  a.m_nTool = TOOL_SELECT;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  CZELSketchLabel::SetMeasureFunction(old);
  // Label text at (181, 94, 40, 14); line at page y 101 (client 130).
  const COLORREF line = RGB(0, 0, 0);
  EXPECT_GT(dib.CountColor({255, 128, 330, 133}, line, 60), 20);  // left of the label
  EXPECT_EQ(dib.CountColor({340, 128, 372, 133}, line, 60), 0);   // inside it
  EXPECT_GT(dib.CountColor({380, 128, 450, 133}, line, 60), 20);  // right of it
  // Text box (180, 150, 40, 20); line at page y 160 (client 189).
  EXPECT_GT(dib.CountColor({255, 187, 330, 192}, line, 60), 20);
  EXPECT_EQ(dib.CountColor({340, 187, 372, 192}, line, 60), 0);
}

TEST_F(SketchDraw, OverlaysForTheCurrentTool) {
  Access a(m_p);
  DibTarget dib(kWidth, kHeight);
  const COLORREF blue = RGB(0, 0, 255);
  // Drawing tool over the page, no shape yet: the cursor point.
  a.m_nTool = TOOL_DRAW_SHAPE;
  a.m_nHoverArea = HOVER_PAGE;
  a.m_ptCursor.m_fX = 300.0f;
  a.m_ptCursor.m_fY = 200.0f;
  Paint(dib);
  EXPECT_GT(dib.CountColor({450, 224, 461, 235}, blue, 40), 4);
  // Not over the page: none.
  a.m_nHoverArea = HOVER_CANVAS;
  Paint(dib);
  EXPECT_EQ(dib.CountColor({450, 224, 461, 235}, blue, 40), 0);

  // A shape being drawn: markers at its points and a preview to the cursor.
  CZELSketchShape* pShape = AddLine(100.0f, 200.0f, 200.0f, 200.0f);
  a.m_nCurrentShape = pShape->GetLayerIndex();
  a.m_nHoverArea = HOVER_PAGE;
  a.m_ptCursor.m_fY = 250.0f;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(255, 229), blue);  // marker at page (100, 200)
  EXPECT_EQ(dib.Pixel(355, 229), blue);
  EXPECT_GT(dib.CountColor({370, 230, 440, 275}, RGB(0, 143, 255), 60), 10);
  a.m_nCurrentShape = -1;

  // Edit Points: hollow markers, selected ones solid.
  a.m_nTool = TOOL_EDIT_POINTS;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(253, 227), blue);
  EXPECT_EQ(dib.Pixel(255, 229), RGB(255, 255, 255));
  a.m_selection.Add(a.m_layers.points.GetAt(0));
  Paint(dib);
  EXPECT_EQ(dib.Pixel(255, 229), blue);
  // ...and the tracker's red frame around the selection.
  EXPECT_GT(dib.CountColor({240, 215, 270, 245}, RGB(255, 0, 0), 40), 8);
  a.m_selection.RemoveAll(TRUE);

  // Rubber band: the highlight colour's outline.
  a.m_nTool = TOOL_SELECT;
  a.m_nDragState = DRAG_RUBBER_BAND;
  a.m_rcRubberBand = {500, 100, 600, 150};
  Paint(dib);
  EXPECT_GT(dib.CountColor({498, 98, 503, 152}, Sys(COLOR_HIGHLIGHT), 30), 30);
  // The new text box: white inside, dashed black outline.
  a.m_nTool = TOOL_TEXT_BOX;
  a.m_nDragState = DRAG_TEXT_BOX;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(550, 125), RGB(255, 255, 255));
  const int nDark = dib.CountColor({498, 98, 503, 152}, RGB(0, 0, 0), 60);
  EXPECT_GT(nDark, 10);
  EXPECT_LT(nDark, 5 * 54);
  a.m_nDragState = DRAG_NONE;
}

TEST_F(SketchDraw, DrawShapeMarksTheShapesItCanContinueOrClose) {
  Access a(m_p);
  CZELSketchShape* pShape = AddLine(100.0f, 200.0f, 200.0f, 200.0f);
  a.m_nTool = TOOL_DRAW_SHAPE;
  struct Case {
    float x, y;
    bool current, closed, hot;
  } cases[] = {{200, 200, false, false, true},  {100, 200, false, false, true},
               {150, 200, false, false, false}, {200, 200, true, false, false},
               {100, 200, true, false, true},   {100, 200, false, true, false}};
  DibTarget dib(kWidth, kHeight);
  for (const Case& k : cases) {
    a.m_ptCursor.m_fX = k.x;
    a.m_ptCursor.m_fY = k.y;
    a.m_nCurrentShape = k.current ? pShape->GetLayerIndex() : -1;
    pShape->m_bClosed = k.closed;
    Paint(dib);
    EXPECT_EQ(pShape->IsHot(), k.hot) << k.x << " " << k.current << " " << k.closed;
  }
  // Another tool leaves the marks alone.
  a.m_nTool = TOOL_SELECT;
  a.m_nCurrentShape = -1;
  pShape->m_bClosed = false;
  pShape->SetHot(TRUE);
  a.m_ptCursor.m_fX = 150.0f;
  Paint(dib);
  EXPECT_TRUE(pShape->IsHot());
}

// Icons come after the lines' clip rules: one inside a label shows.
TEST_F(SketchDraw, IconsShowInsideALabel) {
  Access a(m_p);
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"red.png";
  {
    Gdiplus::Bitmap bitmap(6, 6, PixelFormat32bppARGB);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(255, 255, 0, 0));
    const CLSID png = sketch_test::EncoderClsid(L"image/png");
    ASSERT_EQ(bitmap.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
  }
  CZELSketchIcon::RegisterIcon(L"Red", path.c_str(), L"red");
  CZELSketchLabel::PFNMEASURE old = CZELSketchLabel::SetMeasureFunction(&PinnedMeasure);
  AddBlankLabel(200.0f, 100.0f);
  auto* pIcon = new CZELSketchIcon;
  pIcon->m_fX = 200.0f;
  pIcon->m_fY = 101.0f;
  pIcon->m_strIconName = L"red";
  a.m_layers.icons.Add(pIcon);
  a.m_nTool = TOOL_SELECT;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  CZELSketchLabel::SetMeasureFunction(old);
  EXPECT_GT(dib.CountColor({340, 120, 372, 140}, RGB(255, 0, 0), 30), 20);
}

// EMF records of a metafile file: type and the record's bytes.
struct EmfRecord {
  DWORD type;
  std::vector<BYTE> data;
};
std::vector<EmfRecord> ReadEmf(const std::wstring& path) {
  std::vector<BYTE> bytes;
  if (FILE* f = _wfopen(path.c_str(), L"rb")) {
    BYTE buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), f)) > 0;)
      bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
  }
  std::vector<EmfRecord> records;
  for (size_t at = 0; at + 8 <= bytes.size();) {
    DWORD type, size;
    std::memcpy(&type, &bytes[at], 4);
    std::memcpy(&size, &bytes[at + 4], 4);
    if (size < 8 || at + size > bytes.size()) break;
    records.push_back({type, std::vector<BYTE>(bytes.begin() + at, bytes.begin() + at + size)});
    at += size;
  }
  return records;
}

// The EMF+ record types inside the comments.
std::vector<WORD> EmfPlusTypes(const std::vector<EmfRecord>& records,
                               std::vector<std::vector<BYTE>>* pBodies = nullptr) {
  std::vector<WORD> types;
  for (const EmfRecord& r : records) {
    if (r.type != EMR_GDICOMMENT || r.data.size() < 16) continue;
    if (std::memcmp(&r.data[12], "EMF+", 4) != 0) continue;
    for (size_t at = 16; at + 12 <= r.data.size();) {
      WORD type;
      DWORD size;
      std::memcpy(&type, &r.data[at], 2);
      std::memcpy(&size, &r.data[at + 4], 4);
      if (size < 12 || at + size > r.data.size()) break;
      types.push_back(type);
      if (pBodies) pBodies->emplace_back(r.data.begin() + at, r.data.begin() + at + size);
      at += size;
    }
  }
  return types;
}

TEST_F(SketchDraw, MetafileRecordsForBothOrders) {
  Access a(m_p);
  CZELSketchLabel::PFNMEASURE old = CZELSketchLabel::SetMeasureFunction(&PinnedMeasure);
  AddBlankLabel(200.0f, 100.0f);
  AddLine(100.0f, 100.0f, 300.0f, 100.0f);
  a.m_nTool = TOOL_SELECT;
  zel::testing::TempDir dir;
  const std::wstring screen = dir / L"screen.emf", exported = dir / L"export.emf";
  ASSERT_TRUE(m_p->RecordMetafile(screen.c_str(), FALSE));
  ASSERT_TRUE(m_p->RecordMetafile(exported.c_str(), TRUE));
  CZELSketchLabel::SetMeasureFunction(old);

  for (const std::wstring& path : {screen, exported}) {
    const std::vector<EmfRecord> records = ReadEmf(path);
    ASSERT_FALSE(records.empty());
    ASSERT_EQ(records[0].type, static_cast<DWORD>(EMR_HEADER));
    ENHMETAHEADER header;
    std::memcpy(&header, records[0].data.data(), sizeof(header));
    // The frame, in 0.01 mm, is 576 x 336 pixels of the reference device.
    const double mmPerPixelX = header.szlMillimeters.cx / double(header.szlDevice.cx);
    EXPECT_NEAR((header.rclFrame.right - header.rclFrame.left) / 100.0, 576 * mmPerPixelX, 1.0);
    const double mmPerPixelY = header.szlMillimeters.cy / double(header.szlDevice.cy);
    EXPECT_NEAR((header.rclFrame.bottom - header.rclFrame.top) / 100.0, 336 * mmPerPixelY, 1.0);
  }
  std::vector<std::vector<BYTE>> bodies;
  const std::vector<WORD> screenTypes = EmfPlusTypes(ReadEmf(screen), &bodies);
  const std::vector<WORD> exportTypes = EmfPlusTypes(ReadEmf(exported));
  // Both: the header, the translation by (-7, -7), a drawn path or lines.
  auto has = [](const std::vector<WORD>& v, WORD t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  constexpr WORD kHeader = 0x4001, kFillRects = 0x400A, kTranslate = 0x402D, kSetClipRect = 0x4032,
                 kCombineExclude = 0x4033;
  EXPECT_TRUE(has(screenTypes, kHeader));
  EXPECT_TRUE(has(exportTypes, kHeader));
  bool bTranslated = false;
  for (const auto& body : bodies) {
    WORD type;
    std::memcpy(&type, body.data(), 2);
    if (type != kTranslate || body.size() < 20) continue;
    float dx, dy;
    std::memcpy(&dx, &body[12], 4);
    std::memcpy(&dy, &body[16], 4);
    bTranslated = dx == -7.0f && dy == -7.0f;
  }
  EXPECT_TRUE(bTranslated);
  // Screen order cuts the label's interior out of the clip; export order
  // fills the label's background white instead.
  EXPECT_TRUE(has(screenTypes, kSetClipRect) || has(screenTypes, kCombineExclude));
  EXPECT_FALSE(has(screenTypes, kFillRects));
  EXPECT_TRUE(has(exportTypes, kFillRects));
  EXPECT_FALSE(has(exportTypes, kSetClipRect));
}

TEST_F(SketchDraw, FullPagePaperAndExtent) {
  Access a(m_p);
  a.m_fPageHeight = 743.0f;
  a.m_fGridBottom = 735.0f;
  DibTarget dib(kWidth, 800);
  Paint(dib);
  // Frame bottom at page 743 (client 772); the grid reaches page 735 (764).
  EXPECT_EQ(dib.Pixel(400, 772), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(301, 764), RGB(0, 0x8F, 0));  // 15 + 9 x 80
  EXPECT_EQ(dib.Pixel(301, 756), RGB(0xCF, 0xCF, 0xCF));
  EXPECT_NE(dib.Pixel(400, 775), Sys(COLOR_APPWORKSPACE));  // the full sheet's shadow
}

}  // namespace
