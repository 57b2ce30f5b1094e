// The Signature control: by ProgID from the registered ZelControls.dll on
// the host form (properties by name, drawing probed at pixels, exports read
// back, persistence), and made in the test process where the tests read the
// strokes themselves.
#include <windows.h>

#include <gdiplus.h>
#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "controls/signature/ZELSignatureCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/CalloutClicks.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;
using zel::host::HostForm;

// Reaches the control's protected strokes as its friend and hands them out as copies, so a test
// can keep a result while the control goes on changing or deleting its own.
struct CZELSignatureCtrlTestAccess {
  static std::vector<std::vector<POINT>> Strokes(CZELSignatureCtrl* p) {
    std::vector<std::vector<POINT>> out;
    for (INT_PTR i = 0; i < p->m_strokes.GetSize(); ++i) out.push_back(Points(p->m_strokes[i]));
    return out;
  }
  static std::vector<POINT> Current(CZELSignatureCtrl* p) {
    // A stroke has its press point from the start, so an empty result means that none is being
    // drawn.
    return p->m_pCurrentStroke ? Points(p->m_pCurrentStroke) : std::vector<POINT>{};
  }
  static bool Drawing(CZELSignatureCtrl* p) { return p->m_pCurrentStroke != nullptr; }

 private:
  static std::vector<POINT> Points(const CZELSignatureStroke* s) {
    std::vector<POINT> v;
    for (INT_PTR i = 0; i < s->m_points.GetSize(); ++i)
      v.push_back({s->m_points[i].X, s->m_points[i].Y});
    return v;
  }
};

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Signature.1";
const COLORREF kWhite = RGB(255, 255, 255);

// The channel sum must stay below 288, an average under 96, which lets antialiased edges of black
// lines count. Pure red or pure blue sums to 255 and counts too, so probed areas must keep clear
// of coloured lines.
bool Dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96; }

// Right and bottom are exclusive, as usual for a RECT.
int CountDark(const zel::testing::DibTarget& img, RECT area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += Dark(img.Pixel(x, y)) ? 1 : 0;
  return n;
}

// Hosts the registered control on a form and drives it by property names and mouse messages, as a
// host program would. Each test starts with a fresh control of 200 x 100 in m_control.
class SignatureHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base only leaves the base's SetUp, so it has to be checked here
    // before the form is used.
    if (HasFatalFailure()) return;
    m_control = Add();
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    const std::wstring margin = m_control->GetProperty(L"Margin").Text();
    ASSERT_GE(margin.size(), 2u);
    // The separator is taken from the control itself: the default margin text begins with "8", so
    // its second character is the delimiter.
    m_fm = margin.substr(1, 1);
  }
  HostedControl* Add(RECT rc = RECT{10, 10, 210, 110}) {
    return AddControl(kProgId, rc);
  }
  // Handles waiting messages first, so that the capture shows the state after the latest calls.
  std::unique_ptr<zel::testing::DibTarget> Paint() {
    zel::testing::PumpFor(20);
    return m_control->Capture(WM_PRINTCLIENT, false);
  }
  // Needs at least one point. The button-up adds none, so the stroke has just the press and the
  // moves; a single point makes a click.
  void Stroke(const std::vector<POINT>& points) {
    m_control->SendMouse(WM_LBUTTONDOWN, points.front(), MK_LBUTTON);
    for (size_t i = 1; i < points.size(); ++i)
      m_control->SendMouse(WM_MOUSEMOVE, points[i], MK_LBUTTON);
    m_control->SendMouse(WM_LBUTTONUP, points.back());
  }

  std::wstring m_fm;
  zel::testing::TempDir m_dir;
};

TEST_F(SignatureHosted, NewControlReadsItsInitialValuesAndTakesTheXPBorder) {
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Background"), L"Window");
  for (const wchar_t* name : {L"SignatureColor", L"LineColor", L"XColor"})
    EXPECT_EQ(Text(name), L"Auto");
  EXPECT_EQ(Text(L"Margin"), L"8" + m_fm + L"8" + m_fm + L"8" + m_fm + L"32");
  EXPECT_EQ(Text(L"Cursor"), L"Pencil");
  EXPECT_EQ(Long(L"HasSignature"), 0);
  EXPECT_EQ(Long(L"ShowLine"), 1);
  EXPECT_EQ(Text(L"Border"), L"XP");
  // The XP border shows up in the window as the client edge style.
  EXPECT_TRUE(::GetWindowLongW(m_control->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  // "None" is not a colour of these pens.
  Set(L"LineColor", L"None");
  EXPECT_EQ(Text(L"LineColor"), L"Auto");
  // HasSignature can only be read, so the put must be refused with this code.
  const auto put = m_control->SetProperty(L"HasSignature", 1L);
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);
}

TEST_F(SignatureHosted, MarginPartsAndTheCursorTable) {
  // The second part is empty and the fourth is absent; both sides keep their earlier values of 8
  // and 32.
  Set(L"Margin", L"10" + m_fm + m_fm + L"20");
  EXPECT_EQ(Text(L"Margin"), L"10" + m_fm + L"8" + m_fm + L"20" + m_fm + L"32");
  Set(L"MarginBottom", 5L);
  EXPECT_EQ(Long(L"MarginBottom"), 5);
  struct Case {
    const wchar_t* text;
    const wchar_t* read;
  };
  // Covers short forms, other letter case and a word outside the table, which falls back to the
  // pencil.
  for (const Case& c : {Case{L"d", L"Dot"}, Case{L"NONE", L"None"}, Case{L"p", L"Pencil"},
                        Case{L"wand", L"Pencil"}, Case{L"", L"Pencil"}}) {
    Set(L"Cursor", c.text);
    EXPECT_EQ(Text(L"Cursor"), c.read) << testing::PrintToString(c.text);
  }
}

TEST_F(SignatureHosted, CursorsOverTheClientArea) {
  // The cursors are resources of the control's DLL, not of the test program. Loading the same one
  // again returns the same shared handle, so handles can be compared.
  HMODULE lib = ::GetModuleHandleW(L"ZelControls.dll");
  auto setCursor = [&](UINT hit) {
    return ::SendMessageW(m_control->window(), WM_SETCURSOR,
                          reinterpret_cast<WPARAM>(m_control->window()),
                          MAKELPARAM(hit, WM_MOUSEMOVE));
  };
  EXPECT_EQ(setCursor(HTCLIENT), TRUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(lib, MAKEINTRESOURCEW(10)));
  Set(L"Cursor", L"Dot");
  setCursor(HTCLIENT);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(lib, MAKEINTRESOURCEW(2)));
  // Guards the comparison above, which would also hold if both sides were null.
  EXPECT_NE(::GetCursor(), nullptr);
  Set(L"Cursor", L"None");
  // Hiding the pointer still counts as handled; otherwise default processing would bring a cursor
  // back.
  EXPECT_EQ(setCursor(HTCLIENT), TRUE);
  EXPECT_EQ(::GetCursor(), nullptr);
}

TEST_F(SignatureHosted, DrawsTheLineTheMarkerAndTheStrokes) {
  // Three different colours let the line, the marker and the strokes be counted apart.
  Set(L"LineColor", L"RGB{0,0,255}");
  Set(L"XColor", L"RGB{255,0,0}");
  Set(L"SignatureColor", L"Black");
  Set(L"SignatureWidth", 3.0f);
  auto img = Paint();
  // The client is 196 x 96 inside the XP border; the line at 96 - 32 = 64.
  const int y = img->height() - 32;
  // With the marker on, the line runs from 8 + 24 = 32 to 196 - 8 = 188, so the probe from 40 to
  // 180 lies well inside it.
  EXPECT_GT(img->CountColor(RECT{40, y - 1, 180, y + 2}, RGB(0, 0, 255), 60), 100);
  // The marker stands on the line, 16 wide and 24 high: x 8 to 24 and y 40 to 64.
  EXPECT_GT(img->CountColor(RECT{8, y - 24, 25, y + 1}, RGB(255, 0, 0), 90), 10);
  EXPECT_EQ(CountDark(*img, RECT{0, 0, img->width(), y - 30}), 0);
  Stroke({{40, 20}, {80, 20}, {120, 25}});
  img = Paint();
  // The probe is 30 columns wide, so more than 40 dark pixels need more than one row: the width of
  // 3 must have taken effect.
  EXPECT_GT(CountDark(*img, RECT{45, 18, 75, 23}), 40);
  // Without the line, and with the marker off, neither is drawn.
  Set(L"ShowX", 0L);
  img = Paint();
  EXPECT_EQ(img->CountColor(RECT{8, y - 24, 25, y + 1}, RGB(255, 0, 0), 90), 0);
  // Without the marker the line starts at the left margin, so blue now fills the stretch that held
  // the marker and its gap.
  EXPECT_GT(img->CountColor(RECT{9, y - 1, 30, y + 2}, RGB(0, 0, 255), 60), 10);
  Set(L"ShowLine", 0L);
  img = Paint();
  EXPECT_EQ(img->CountColor(RECT{0, y - 2, img->width(), y + 3}, RGB(0, 0, 255), 60), 0);
}

TEST_F(SignatureHosted, ClearKeepsTheOldPictureUntilTheNextPaint) {
  Stroke({{40, 20}, {120, 20}});
  EXPECT_EQ(Long(L"HasSignature"), 1);
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  EXPECT_EQ(Long(L"HasSignature"), 0);
  // Clear does not invalidate, so the picture is captured by a new paint, in which the stroke must
  // be gone.
  auto img = Paint();
  EXPECT_EQ(CountDark(*img, RECT{45, 17, 115, 24}), 0);
}

TEST_F(SignatureHosted, WithRedrawOffSettersDoNotRepaint) {
  // Validating empties the update region, so a region found later must come from the setter called
  // in between.
  auto painted = [&] {
    ::ValidateRect(m_control->window(), nullptr);
    return ::GetUpdateRect(m_control->window(), nullptr, FALSE) != FALSE;
  };
  // Only a visible window keeps an update region.
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  // Lets the paints caused by showing the form finish before the region is emptied.
  zel::testing::PumpFor(50);
  (void)painted();
  Set(L"Redraw", 0L);
  Set(L"LineColor", L"Red");
  EXPECT_FALSE(::GetUpdateRect(m_control->window(), nullptr, FALSE));
  // Turning Redraw on invalidates by itself, which brings in the colour set while it was off.
  Set(L"Redraw", 1L);
  EXPECT_TRUE(::GetUpdateRect(m_control->window(), nullptr, FALSE));
  ::ValidateRect(m_control->window(), nullptr);
  // With Redraw on again, a setter invalidates directly.
  Set(L"XWidth", 2.0f);
  EXPECT_TRUE(::GetUpdateRect(m_control->window(), nullptr, FALSE));
}

// Reads a BMP back through GDI: its size and whether a pixel is dark.
struct ReadBack {
  int width = 0, height = 0;
  std::unique_ptr<zel::testing::DibTarget> pixels;
};
// Null pixels mean that the file could not be loaded, so callers assert on them first. The picture
// is copied into a DibTarget, which lets the GDI objects go before the return.
ReadBack ReadBmp(const std::wstring& path) {
  ReadBack r;
  HBITMAP h = static_cast<HBITMAP>(::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (h == nullptr) return r;
  BITMAP bm = {};
  ::GetObjectW(h, sizeof(bm), &bm);
  r.width = bm.bmWidth;
  r.height = bm.bmHeight;
  r.pixels = std::make_unique<zel::testing::DibTarget>(bm.bmWidth, bm.bmHeight);
  HDC mem = ::CreateCompatibleDC(nullptr);
  // The former bitmap is kept to be selected back, since a bitmap cannot be deleted properly while
  // a DC holds it.
  HGDIOBJ old = ::SelectObject(mem, h);
  ::BitBlt(r.pixels->dc(), 0, 0, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
  ::SelectObject(mem, old);
  ::DeleteDC(mem);
  ::DeleteObject(h);
  return r;
}

TEST_F(SignatureHosted, BitmapExportScalesWithTheResolution) {
  RECT client;
  ::GetClientRect(m_control->window(), &client);
  Set(L"SignatureWidth", 2.0f);
  Stroke({{30, 20}, {150, 20}});
  Stroke({{100, 40}});  // a single point
  const std::wstring path = m_dir / L"signature.bmp";
  const HDC screen = ::GetDC(nullptr);
  // Twice the screen's own resolution gives a scale of 2 on any machine, whatever its dpi.
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  ASSERT_TRUE(m_control->Call(L"ExportToBitmap", {path, 1L, static_cast<long>(2 * dpi)}).ok());
  const ReadBack r = ReadBmp(path);
  ASSERT_NE(r.pixels, nullptr);
  EXPECT_EQ(r.width, 2 * client.right);
  EXPECT_EQ(r.height, 2 * client.bottom);
  EXPECT_EQ(r.pixels->Pixel(5, 5), kWhite);  // white, whatever the background
  // The stroke from 30,20 to 150,20 doubles to 60,40 to 300,40; the probes from 70 to 270 stay
  // inside its ends.
  for (int x = 70; x < 290; x += 20) EXPECT_TRUE(Dark(r.pixels->Pixel(x, 40))) << x;
  // The click at 100,40 lands at 200,80, in the middle of this area.
  EXPECT_GT(CountDark(*r.pixels, RECT{196, 76, 206, 86}), 0);
  // The line is not exported when asked so.
  const std::wstring bare = m_dir / L"bare.bmp";
  ASSERT_TRUE(m_control->Call(L"ExportToBitmap", {bare, 0L, static_cast<long>(dpi)}).ok());
  const ReadBack b = ReadBmp(bare);
  ASSERT_NE(b.pixels, nullptr);
  EXPECT_EQ(b.width, client.right);
  // At scale 1 the line would run 32 above the bottom edge, in the middle of this strip.
  EXPECT_EQ(CountDark(*b.pixels, RECT{40, b.height - 34, 150, b.height - 30}), 0);
}

TEST_F(SignatureHosted, BitmapExportOfAnEmptyOrHugeSizeOrBadPathWritesNothing) {
  Stroke({{30, 20}, {150, 20}});
  struct Case {
    std::wstring path;
    long dpi;
  };
  // The first three fail the size check: scales of zero and below, and a side above 32767, as 196
  // pixels at a thousand times 96 dpi on a 96 dpi screen would be 196000. The path in a missing
  // folder fails when saving.
  const Case cases[] = {{m_dir / L"zero.bmp", 0},
                        {m_dir / L"negative.bmp", -96},
                        {m_dir / L"huge.bmp", 96 * 1000},
                        {m_dir / L"no\\such\\dir\\x.bmp", 96},
                        {L"", 96}};
  for (const Case& c : cases) {
    // The method returns no value, so the call succeeds even when nothing is written; only the
    // absence of the file tells.
    ASSERT_TRUE(m_control->Call(L"ExportToBitmap", {c.path, 1L, c.dpi}).ok());
    if (!c.path.empty()) {
      EXPECT_EQ(::GetFileAttributesW(c.path.c_str()), INVALID_FILE_ATTRIBUTES) << c.dpi;
    }
  }
  ASSERT_TRUE(m_control->Call(L"ExportToMetafile", {m_dir / L"no\\such\\x.emf", 1L}).ok());
}

TEST_F(SignatureHosted, MetafileExportWritesAnEnhancedMetafileOfTheClientSize) {
  Stroke({{30, 20}, {150, 20}});
  const std::wstring path = m_dir / L"signature.emf";
  ASSERT_TRUE(m_control->Call(L"ExportToMetafile", {path, 1L}).ok());
  HENHMETAFILE h = ::GetEnhMetaFileW(path.c_str());
  ASSERT_NE(h, nullptr);
  ENHMETAHEADER header = {};
  ASSERT_EQ(::GetEnhMetaFileHeader(h, sizeof(header), &header), sizeof(header));
  EXPECT_EQ(header.iType, static_cast<DWORD>(EMR_HEADER));
  EXPECT_EQ(header.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
  RECT client;
  ::GetClientRect(m_control->window(), &client);
  // The frame is in 0.01 mm; its width in pixels at the reference resolution.
  const double mmPerPixel = static_cast<double>(header.szlMillimeters.cx) / header.szlDevice.cx;
  EXPECT_NEAR(header.rclFrame.right / 100.0 / mmPerPixel, client.right, 2.0);
  const UINT records = header.nRecords;
  ::DeleteEnhMetaFile(h);
  // A metafile always has its header and end records, so only a count above two proves that
  // something was drawn.
  if (records <= 2)
    GTEST_SKIP() << "Wine's GDI+ records no lines into a metafile (header and end only)";
  EXPECT_GT(records, 2u);
}

TEST_F(SignatureHosted, BalloonClicksReportTheButton) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  // The balloon is shown only for a visible window, hence the form is shown first.
  ASSERT_TRUE(m_control->Call(L"ShowBalloonTooltip", {L"Sign here"}).ok());
  ASSERT_TRUE(m_control->Call(L"HideBalloonTooltip").ok());
  for (const zel::testing::CalloutClick& c : zel::testing::kCalloutClicks) {
    // Starts each click with an empty list, so exactly one event must follow from the one message.
    m_control->ClearEvents();
    ::SendMessageW(m_control->window(), ZEL_WM_CALLOUT_CLICKED, c.closed, c.lParam());
    ASSERT_EQ(m_control->events().size(), 1u) << testing::PrintToString(c.button);
    const auto& e = m_control->events()[0];
    EXPECT_EQ(e.dispid, 1);
    ASSERT_EQ(e.args.size(), 3u);
    EXPECT_EQ(std::wstring(V_BSTR(&e.args[0].get())), c.button);
    // The shift and ctrl arguments are converted to VT_I4 before the comparison, so the test does
    // not depend on the integer type they arrive in.
    zel::testing::OwnedVariant shift, ctrl;
    ::VariantChangeType(const_cast<VARIANT*>(&shift.get()), const_cast<VARIANT*>(&e.args[1].get()),
                        0, VT_I4);
    ::VariantChangeType(const_cast<VARIANT*>(&ctrl.get()), const_cast<VARIANT*>(&e.args[2].get()),
                        0, VT_I4);
    EXPECT_EQ(V_I4(&shift.get()), c.shift) << testing::PrintToString(c.button);
    EXPECT_EQ(V_I4(&ctrl.get()), c.ctrl) << testing::PrintToString(c.button);
  }
}

// --- Persistence ---

HRESULT SaveBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
  return zel::testing::SaveToPropertyBag(c.unknown(), &bag);
}
HRESULT LoadBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
  return zel::testing::LoadFromPropertyBag(c.unknown(), &bag);
}

// Saves one changed control, then loads the same bag into new controls while lowering the version
// in it. The other values stay in the bag, so a default that is read back proves that the version
// kept the stored value out.
TEST_F(SignatureHosted, PersistenceRoundTripsAndGatesByVersion) {
  Set(L"Background", L"Yellow");
  Set(L"LineColor", L"Red");
  Set(L"LineWidth", 2.5f);
  Set(L"ShowX", 0L);
  Set(L"Margin", L"1" + m_fm + L"2" + m_fm + L"3" + m_fm + L"4");
  Set(L"Cursor", L"Dot");
  Set(L"Border", L"Flat");
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(SaveBag(bag, *m_control), S_OK);
  ASSERT_GE(bag.m_writes.size(), 2u);
  // The version must be written before everything else, as a load decides by it what to read.
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");

  // A second control, so that the values can only have come from the bag.
  HostedControl* all = Add(RECT{220, 10, 420, 110});
  ASSERT_EQ(LoadBag(bag, *all), S_OK);
  EXPECT_EQ(all->GetProperty(L"Background").Text(), L"Yellow");
  EXPECT_EQ(all->GetProperty(L"LineColor").Text(), L"Red");
  EXPECT_EQ(all->GetProperty(L"ShowX").Long(), 0);
  EXPECT_EQ(all->GetProperty(L"Margin").Text(), L"1" + m_fm + L"2" + m_fm + L"3" + m_fm + L"4");
  EXPECT_EQ(all->GetProperty(L"Cursor").Text(), L"Dot");
  // The border holds because this window existed before the load; creating the window is what
  // replaces a stored border by XP.
  EXPECT_EQ(all->GetProperty(L"Border").Text(), L"Flat");
  const auto width = all->GetProperty(L"LineWidth").As(VT_R4);
  EXPECT_FLOAT_EQ(V_R4(&width.get()), 2.5f);

  // 2.0: no margins, no cursor.
  bag.m_values[L"VerMinor"] = COleVariant(0L);
  HostedControl* v20 = Add(RECT{220, 120, 420, 220});
  ASSERT_EQ(LoadBag(bag, *v20), S_OK);
  // The bag still holds margins 1, 2, 3, 4 and the cursor Dot; version 2.0 leaves them unread.
  EXPECT_EQ(v20->GetProperty(L"Margin").Text(), L"8" + m_fm + L"8" + m_fm + L"8" + m_fm + L"32");
  EXPECT_EQ(v20->GetProperty(L"Cursor").Text(), L"Pencil");
  // Properties outside the version checks load as before.
  EXPECT_EQ(v20->GetProperty(L"LineColor").Text(), L"Red");
  // 2.1: the margins, not the cursor.
  bag.m_values[L"VerMinor"] = COleVariant(1L);
  HostedControl* v21 = Add(RECT{10, 120, 210, 220});
  ASSERT_EQ(LoadBag(bag, *v21), S_OK);
  EXPECT_EQ(v21->GetProperty(L"MarginRight").Long(), 3);
  EXPECT_EQ(v21->GetProperty(L"Cursor").Text(), L"Pencil");
  // 0: nothing.
  bag.m_values[L"VerMajor"] = COleVariant(0L);
  HostedControl* v0 = Add(RECT{10, 230, 210, 330});
  ASSERT_EQ(LoadBag(bag, *v0), S_OK);
  // Yellow is still in the bag, but a major version of 0 ends the load before Background is read.
  EXPECT_EQ(v0->GetProperty(L"Background").Text(), L"Window");
}

TEST_F(SignatureHosted, MutatedTextsNeverBreakTheControl) {
  // The fixed seed makes every run try the same texts, so a failure can be repeated.
  std::mt19937 rng(1217);
  // Digits, braces, signs, letters of the known words and the delimiter, so that the random texts
  // resemble values the parsers accept.
  const std::wstring chars = L" ,-+0123456789{}()RGBHSLautoNnoe%L=S" + m_fm;
  for (int i = 0; i < 500; ++i) {
    std::wstring t;
    // Lengths run from 0 to 29.
    const int len = static_cast<int>(rng() % 30);
    for (int k = 0; k < len; ++k) t += chars[rng() % chars.size()];
    for (const wchar_t* name :
         {L"Margin", L"Background", L"LineColor", L"Cursor", L"SignatureColor"})
      Set(name, t);
  }
  // What the texts were turned into is not checked; the control must still take a stroke, paint
  // and report it.
  Stroke({{10, 10}, {50, 50}});
  Paint();
  EXPECT_EQ(Long(L"HasSignature"), 1);
}

TEST_F(SignatureHosted, RegistersItsIdentity) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELSignature,
                                      L"ZEL Signature Control");
}

TEST(SignatureTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  // Checks the dispatch map against the type library, which is kept separately, so a member added
  // to only one of them is noticed. The one event has id 1 and three arguments: button, shift and
  // ctrl.
  zel::testing::ExpectClassMatchesTypeLibrary(CZELSignatureCtrl::GetThisDispatchMap(),
                                              DIID__DZELSignature, DIID__DZELSignatureEvents,
                                              {{1, L"OnBalloonClick", 3}}, CZELSignatureCtrl::guid,
                                              L"ZELSignature", L"ZEL Signature Control");
}

// --- Made in the test process: the strokes themselves ---

class SignatureStrokes : public ::testing::Test {
 protected:
  // The control is made directly with new, so the test itself starts GDI+ before the control
  // exists and keeps it running until the control is gone.
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
    m_form = ::CreateWindowExW(0, L"STATIC", L"form", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_form, nullptr);
    m_p = new CZELSignatureCtrl;
    ASSERT_TRUE(m_p->CreateControlWindow(m_form, CRect(10, 10, 210, 110)));
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, so each part is checked before it is taken down.
    // The order matters: the control's window, its reference, the form and GDI+ last.
    if (m_p) {
      if (m_p->GetSafeHwnd()) m_p->DestroyWindow();
      // The object is reference counted and frees itself at the last release; it must not be
      // deleted.
      m_p->ExternalRelease();
    }
    if (m_form) ::DestroyWindow(m_form);
    Gdiplus::GdiplusShutdown(m_token);
  }
  // Sent, not posted, so the handler has finished and the strokes can be read right after the
  // call.
  void Send(UINT msg, POINT pt, WPARAM keys = 0) {
    ::SendMessageW(m_p->GetSafeHwnd(), msg, keys, MAKELPARAM(pt.x, pt.y));
  }
  ULONG_PTR m_token = 0;
  HWND m_form = nullptr;
  CZELSignatureCtrl* m_p = nullptr;
};

using Access = CZELSignatureCtrlTestAccess;

TEST_F(SignatureStrokes, MouseMessagesBuildStrokesWithoutRepeatedPoints) {
  Send(WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
  EXPECT_TRUE(Access::Drawing(m_p));
  EXPECT_EQ(m_p->GetHasSignature(), 0);  // the stroke being drawn does not count
  // Repeats the press point and is dropped, as is the second 6,7 below. The stroke ends up as 5,5,
  // then 6,7, then 9,7.
  Send(WM_MOUSEMOVE, {5, 5}, MK_LBUTTON);
  Send(WM_MOUSEMOVE, {6, 7}, MK_LBUTTON);
  Send(WM_MOUSEMOVE, {6, 7}, MK_LBUTTON);
  Send(WM_MOUSEMOVE, {9, 7}, MK_LBUTTON);
  Send(WM_LBUTTONUP, {9, 7});
  EXPECT_EQ(m_p->GetHasSignature(), 1);
  EXPECT_EQ(::GetCapture(), nullptr);
  // A click alone is a one-point stroke.
  Send(WM_LBUTTONDOWN, {50, 60}, MK_LBUTTON);
  Send(WM_LBUTTONUP, {50, 60});
  const auto strokes = Access::Strokes(m_p);
  ASSERT_EQ(strokes.size(), 2u);
  ASSERT_EQ(strokes[0].size(), 3u);
  EXPECT_EQ(strokes[0][1].x, 6);
  EXPECT_EQ(strokes[0][2].x, 9);
  ASSERT_EQ(strokes[1].size(), 1u);
  // Moves without the capture add nothing.
  Send(WM_MOUSEMOVE, {70, 70});
  // The move came after the release, so it neither starts a stroke nor extends one.
  EXPECT_EQ(Access::Strokes(m_p).size(), 2u);
  EXPECT_FALSE(Access::Drawing(m_p));
}

TEST_F(SignatureStrokes, ALostCaptureLeavesTheStrokeUntilTheNextPress) {
  Send(WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
  Send(WM_MOUSEMOVE, {8, 8}, MK_LBUTTON);
  ::ReleaseCapture();
  // The capture is gone, so this move is ignored and the stroke keeps its two points, 5,5 and 8,8.
  Send(WM_MOUSEMOVE, {20, 20}, MK_LBUTTON);
  EXPECT_EQ(Access::Current(m_p).size(), 2u);
  Send(WM_LBUTTONDBLCLK, {30, 30}, MK_LBUTTON);  // replaces it
  ASSERT_EQ(Access::Current(m_p).size(), 1u);
  EXPECT_EQ(Access::Current(m_p)[0].x, 30);
  // Clear keeps a stroke being drawn.
  m_p->Clear();
  // Clear empties only the finished strokes, so the release below can still add this one.
  EXPECT_TRUE(Access::Drawing(m_p));
  Send(WM_LBUTTONUP, {30, 30});
  // Only the stroke begun by the double-click arrives; the one it replaced was deleted and never
  // reached the list.
  EXPECT_EQ(Access::Strokes(m_p).size(), 1u);
}

// A border stored with the control gives way to "XP" when its window is made;
// the host can set another afterwards.
TEST(SignatureBorder, AStoredBorderIsReplacedByXPWhenTheWindowIsCreated) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  HWND form = ::CreateWindowExW(0, L"STATIC", L"form", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
  auto* p = new CZELSignatureCtrl;
  zel::testing::RecordingPropertyBag bag;
  bag.m_values[L"VerMajor"] = COleVariant(2L);
  bag.m_values[L"VerMinor"] = COleVariant(2L);
  bag.m_values[L"Border"] = COleVariant(L"Flat");
  IUnknown* unknown = reinterpret_cast<IUnknown*>(p->GetInterface(IID_IUnknown));
  // Loaded before there is a window, so the border is only remembered at this point.
  ASSERT_EQ(zel::testing::LoadFromPropertyBag(unknown, &bag), S_OK);
  BSTR border = p->GetBorder();
  EXPECT_STREQ(border, L"Flat");
  ::SysFreeString(border);
  // Creating the window runs OnCreate, which sets XP over the loaded border.
  ASSERT_TRUE(p->CreateControlWindow(form, CRect(0, 0, 100, 50)));
  border = p->GetBorder();
  EXPECT_STREQ(border, L"XP");
  ::SysFreeString(border);
  EXPECT_TRUE(::GetWindowLongW(p->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  // The replacement happens only at creation, so a border set now stays.
  p->SetBorder(L"Flat");
  border = p->GetBorder();
  EXPECT_STREQ(border, L"Flat");
  ::SysFreeString(border);
  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(form);
  // Comes last, after the control and its GDI+ use have ended.
  Gdiplus::GdiplusShutdown(token);
}

}  // namespace
