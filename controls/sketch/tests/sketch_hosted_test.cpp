// The Sketch as the host platform hosts it: ZelControls.dll registered with
// regsvr32, the control created by ProgID in a container window of a run
// form; its identity, its member list against the library's type library
// and its version-only persistence.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>
#include <cstring>
#include <memory>

#include "controls/sketch/ZELSketchCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Sketch.1";

struct MapBag : zel::testing::RecordingPropertyBag {
  MapBag() { m_bConvert = true; }
};

class SketchHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_a = Add();
    ASSERT_NE(m_a, nullptr);
  }
  HostedControl* Add() { return AddControl(kProgId, {10, 10, 610, 410}); }
  HostedControl* m_a = nullptr;
};

TEST_F(SketchHosted, IdentityTypeNameAndMiscStatus) {
  zel::testing::ExpectControlIdentity(m_a->unknown(), CLSID_ZELSketch, L"ZEL Sketch Control");
  EXPECT_EQ(m_a->GetProperty(L"ProgID").Text(), kProgId);
  EXPECT_NE(m_a->window(), nullptr);
}

// The window loads its images from the library and paints: the toolbar's
// first picture, the paper's frame and the green major grid line.
TEST_F(SketchHosted, TheWindowPaintsToolbarPaperAndGrid) {
  HWND hwnd = m_a->window();
  ASSERT_NE(hwnd, nullptr);
  ::UpdateWindow(m_form.hwnd());
  std::unique_ptr<zel::testing::DibTarget> dib = m_form.Capture();
  ASSERT_NE(dib, nullptr);
  POINT o = {0, 0};
  ::MapWindowPoints(hwnd, m_form.hwnd(), &o, 1);
  EXPECT_EQ(dib->Pixel(o.x + 6, o.y + 5), RGB(0, 0, 0));     // the arrow's tip
  EXPECT_EQ(dib->Pixel(o.x + 162, o.y + 36), RGB(0, 0, 0));  // paper frame
  EXPECT_EQ(dib->Pixel(o.x + 165, o.y + 40), RGB(255, 255, 255));
  EXPECT_EQ(dib->Pixel(o.x + 170, o.y + 100), RGB(0, 0x8F, 0));  // snapping is on
}

// The divider comes from the library's profile (never below 150) and goes
// back to it when the window is destroyed.
TEST_F(SketchHosted, DividerFromTheProfileAndWrittenBack) {
  constexpr wchar_t kIni[] = L"ZelControls.INI";
  struct Case {
    const wchar_t* stored;
    int divider;
  } cases[] = {{L"300", 300}, {L"100", 150}, {L"150", 150}};
  m_form.RemoveControl(m_a);
  m_a = nullptr;
  for (const Case& k : cases) {
    ASSERT_TRUE(::WritePrivateProfileStringW(L"ZELSketch", L"DividerDefault", k.stored, kIni));
    HostedControl* p = Add();
    ASSERT_NE(p, nullptr);
    ::UpdateWindow(m_form.hwnd());
    std::unique_ptr<zel::testing::DibTarget> dib = m_form.Capture();
    ASSERT_NE(dib, nullptr);
    POINT o = {0, 0};
    ::MapWindowPoints(p->window(), m_form.hwnd(), &o, 1);
    // The paper's frame starts at page x 7: client divider + 12.
    EXPECT_EQ(dib->Pixel(o.x + k.divider + 12, o.y + 100), RGB(0, 0, 0)) << k.stored;
    EXPECT_EQ(dib->Pixel(o.x + k.divider + 11, o.y + 100), ::GetSysColor(COLOR_APPWORKSPACE))
        << k.stored;
    ::WritePrivateProfileStringW(L"ZELSketch", L"DividerDefault", L"999", kIni);
    m_form.RemoveControl(p);
    EXPECT_EQ(::GetPrivateProfileIntW(L"ZELSketch", L"DividerDefault", 0, kIni), k.divider)
        << k.stored;
  }
  ::WritePrivateProfileStringW(L"ZELSketch", L"DividerDefault", nullptr, kIni);
}

// The window makes its pickers, with their entries chosen, and its three
// scroll bars, and has no border of its own.
TEST_F(SketchHosted, TheWindowMakesItsChildren) {
  HWND hwnd = m_a->window();
  ASSERT_NE(hwnd, nullptr);
  const struct {
    int id;
    int count;
    int selected;
    const wchar_t* text;
  } pickers[] = {{IDC_SKETCH_ZOOM, 9, 2, L"100%"},
                 {IDC_SKETCH_LINE_WIDTH, 6, 2, nullptr},
                 {IDC_SKETCH_LINE_STYLE, 5, 0, nullptr},
                 {IDC_SKETCH_PAGE_SIZE, 2, 0, L"Half Page"}};
  for (const auto& k : pickers) {
    HWND h = ::GetDlgItem(hwnd, k.id);
    ASSERT_NE(h, nullptr) << k.id;
    EXPECT_EQ(::SendMessageW(h, CB_GETCOUNT, 0, 0), k.count) << k.id;
    EXPECT_EQ(::SendMessageW(h, CB_GETCURSEL, 0, 0), k.selected) << k.id;
    if (k.text == nullptr) continue;
    wchar_t text[32] = {};
    ::SendMessageW(h, CB_GETLBTEXT, k.selected, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, k.text);
  }
  for (int id : {IDC_SKETCH_PANES_SCROLL, IDC_SKETCH_HORZ_SCROLL, IDC_SKETCH_VERT_SCROLL})
    EXPECT_NE(::GetDlgItem(hwnd, id), nullptr) << id;
  EXPECT_EQ(::GetWindowLongW(hwnd, GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  // The form's picture shows each picker's entry inside its field.
  ::UpdateWindow(m_form.hwnd());
  std::unique_ptr<zel::testing::DibTarget> dib = m_form.Capture();
  ASSERT_NE(dib, nullptr);
  for (const auto& k : pickers) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(hwnd, k.id), &rc);
    ::MapWindowPoints(nullptr, m_form.hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    if (rc.right > dib->width()) continue;  // past this 600-pixel cell
    int nDark = 0;
    for (LONG y = rc.top + 4; y < rc.bottom - 4; ++y)
      for (LONG x = rc.left + 4; x < rc.right - ::GetSystemMetrics(SM_CXVSCROLL) - 4; ++x)
        if ((dib->Pixel(x, y) & 0xFFFFFF) < 0x404040) ++nDark;
    EXPECT_GT(nDark, 5) << k.id;
  }
  // A drawing and panes given by the host keep the entries chosen.
  m_a->SetProperty(L"Data", L"");
  m_a->SetProperty(L"Panes", L"Labels\xFDStreet Names");
  for (const auto& k : pickers)
    EXPECT_EQ(::SendMessageW(::GetDlgItem(hwnd, k.id), CB_GETCURSEL, 0, 0), k.selected) << k.id;
}

TEST_F(SketchHosted, SavesOnlyTheVersion) {
  MapBag bag;
  IPersistPropertyBag* pPpb = Query<IPersistPropertyBag>(m_a, IID_IPersistPropertyBag);
  ASSERT_NE(pPpb, nullptr);
  EXPECT_EQ(pPpb->Save(&bag, TRUE, TRUE), S_OK);
  pPpb->Release();
  ASSERT_EQ(bag.m_values.size(), 2u);
  COleVariant major = bag.m_values.at(L"VerMajor"), minor = bag.m_values.at(L"VerMinor");
  ASSERT_EQ(::VariantChangeType(&major, &major, 0, VT_I4), S_OK);
  ASSERT_EQ(::VariantChangeType(&minor, &minor, 0, VT_I4), S_OK);
  EXPECT_EQ(V_I4(&major), 1);
  EXPECT_EQ(V_I4(&minor), 0);
}

TEST_F(SketchHosted, LoadsAnyVersionAndKeepsWritingItsOwn) {
  // Other numbers, and a bag without them, load and change nothing.
  for (int nWay = 0; nWay < 2; ++nWay) {
    SCOPED_TRACE(nWay);
    HostedControl* b = Add();
    ASSERT_NE(b, nullptr);
    MapBag in;
    if (nWay == 0) {
      in.m_values[L"VerMajor"] = COleVariant(7L);
      in.m_values[L"VerMinor"] = COleVariant(3L);
      in.m_values[L"Data"] = COleVariant(L"AAAA");
    }
    IPersistPropertyBag* p = Query<IPersistPropertyBag>(b, IID_IPersistPropertyBag);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Load(&in, nullptr), S_OK);
    MapBag out;
    EXPECT_EQ(p->Save(&out, TRUE, TRUE), S_OK);
    p->Release();
    EXPECT_EQ(out.m_values.size(), 2u);
    COleVariant major = out.m_values[L"VerMajor"];
    ASSERT_EQ(::VariantChangeType(&major, &major, 0, VT_I4), S_OK);
    EXPECT_EQ(V_I4(&major), 1);
    m_form.RemoveControl(b);
  }
}

TEST_F(SketchHosted, StreamRoundTrip) {
  IPersistStreamInit* pPsi = Query<IPersistStreamInit>(m_a, IID_IPersistStreamInit);
  ASSERT_NE(pPsi, nullptr);
  IStream* pStm = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  EXPECT_EQ(pPsi->Save(pStm, TRUE), S_OK);
  pPsi->Release();
  HostedControl* b = Add();
  ASSERT_NE(b, nullptr);
  LARGE_INTEGER zero = {};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  IPersistStreamInit* p = Query<IPersistStreamInit>(b, IID_IPersistStreamInit);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Load(pStm), S_OK);
  p->Release();
  pStm->Release();
  EXPECT_EQ(b->GetProperty(L"ProgID").Text(), kProgId);
  m_form.RemoveControl(b);
}

TEST(SketchTypeLib, MembersMatchTheTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(CZELSketchCtrl::GetThisDispatchMap(),
                                              DIID__DZELSketch, DIID__DZELSketchEvents, {},
                                              CLSID_ZELSketch, L"ZELSketch", L"ZEL Sketch Control");
}

}  // namespace

namespace {

// The library carries the predrawn-object properties dialog: 242 x 185
// dialog units with its 30 controls.
TEST(SketchLibraryResources, ThePropertiesDialogIsInTheLibrary) {
  HMODULE hLib = ::LoadLibraryExW(L"ZelControls.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hLib, nullptr);
  HRSRC hRes = ::FindResourceW(hLib, MAKEINTRESOURCEW(IDD_SKETCH_PREDRAWN_PROPS), RT_DIALOG);
  ASSERT_NE(hRes, nullptr);
  const auto* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hLib, hRes)));
  ASSERT_NE(p, nullptr);
  auto word = [p](int offset) { return *reinterpret_cast<const WORD*>(p + offset); };
  EXPECT_EQ(word(2), 0xFFFF) << "an extended template";
  EXPECT_EQ(word(16), 30) << "controls";
  EXPECT_EQ(word(22), 242);
  EXPECT_EQ(word(24), 185);
  ::FreeLibrary(hLib);
}

// The library carries the eraser and text cursors, 6 and 12.
TEST(SketchLibraryResources, TheCursorsAreInTheLibrary) {
  HMODULE hLib = ::LoadLibraryW(L"ZelControls.dll");
  ASSERT_NE(hLib, nullptr);
  for (WORD id : {IDC_SKETCH_ERASER, IDC_SKETCH_TEXT}) {
    EXPECT_NE(::FindResourceW(hLib, MAKEINTRESOURCEW(id), RT_GROUP_CURSOR), nullptr) << id;
    EXPECT_NE(::LoadCursorW(hLib, MAKEINTRESOURCEW(id)), nullptr) << id;
  }
  ::FreeLibrary(hLib);
}

// The library carries its 18 images as "PNG" resources in language 1033,
// each at its size with an alpha channel (8-bit RGBA).
TEST(SketchLibraryResources, TheImagesAreInTheLibrary) {
  HMODULE hLib = ::LoadLibraryExW(L"ZelControls.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hLib, nullptr);
  const struct {
    WORD id;
    DWORD width, height;
  } images[] = {{15301, 590, 350}, {15302, 590, 750}, {15303, 15, 15}, {15304, 16, 16},
                {15305, 16, 16},   {15306, 15, 15},   {15307, 15, 15}, {15308, 16, 16},
                {15309, 14, 14},   {15310, 15, 15},   {15311, 16, 16}, {15312, 16, 16},
                {15313, 16, 16},   {15314, 16, 16},   {15315, 8, 8},   {15316, 8, 8},
                {15317, 8, 8},     {15318, 8, 8}};
  auto big = [](const BYTE* q) {
    return static_cast<DWORD>(q[0]) << 24 | static_cast<DWORD>(q[1]) << 16 |
           static_cast<DWORD>(q[2]) << 8 | q[3];
  };
  for (const auto& k : images) {
    HRSRC hRes = ::FindResourceExW(hLib, L"PNG", MAKEINTRESOURCEW(k.id),
                                   MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(hRes, nullptr) << k.id;
    ASSERT_GT(::SizeofResource(hLib, hRes), 33u) << k.id;
    const auto* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hLib, hRes)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, "\x89PNG\r\n\x1a\n", 8), 0) << k.id;
    EXPECT_EQ(std::memcmp(p + 12, "IHDR", 4), 0) << k.id;
    EXPECT_EQ(big(p + 16), k.width) << k.id;
    EXPECT_EQ(big(p + 20), k.height) << k.id;
    EXPECT_EQ(p[24], 8) << k.id << " bit depth";
    EXPECT_EQ(p[25], 6) << k.id << " colour type: RGBA";
  }
  ::FreeLibrary(hLib);
}

}  // namespace
