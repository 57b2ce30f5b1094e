// The Picture control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form, driven by name
// through IDispatch, by messages to its window and through its persistence
// interfaces; drawing probed at pixels of images the tests write.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "controls/picture/ZELPictureCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;
using zel::host::HostForm;
using zel::testing::RecordedInvoke;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Picture.1";
// These are the dispids the control fires its events with. They must agree with the event table in
// MemberListMatchesTheLibrarysTypeLibrary below.
constexpr DISPID kOnClick = 1, kOnDblClick = 3, kOnFileDrop = 4, kOnHScroll = 5, kOnVScroll = 8,
                 kOnZoom = 9;
// The two colours share no channel: red has no blue in it and blue no red. Blended relies on this
// to recognise mixed pixels.
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

using Bytes = std::vector<std::uint8_t>;

// A 24-bit BMP whose pixel (x, y), y from the top, has the colour pixel(x, y).
Bytes MakeBmp(int w, int h, const std::function<COLORREF(int, int)>& pixel) {
  // BMP rows are padded to a multiple of four bytes. A 30 pixel row takes 90 bytes and is stored
  // in 92, a 9 pixel row takes 27 and is stored in 28.
  const int stride = (w * 3 + 3) & ~3;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * h);
  // 54 is the 14-byte file header plus the 40-byte info header. Filling with zeros also sets the
  // header fields not written below, and the row padding.
  Bytes b(54 + imageSize, 0);
  auto put32 = [&](size_t at, std::uint32_t v) {
    // BMP fields are little-endian, so the lowest byte goes first.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  // Planes and bit count are 16-bit fields. Their values fit the low byte, and the high one is
  // already zero.
  b[26] = 1;
  b[28] = 24;
  put32(34, imageSize);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = pixel(x, y);
      // With a positive height the rows are stored bottom-up, so the top row y = 0 lands in the
      // last row of the file, h - 1. Within a pixel the order is blue, green, red.
      std::uint8_t* p = &b[54 + static_cast<size_t>(h - 1 - y) * stride + x * 3];
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  return b;
}

Bytes SolidBmp(int w, int h, COLORREF c) {
  return MakeBmp(w, h, [c](int, int) { return c; });
}

void WriteFileBytes(const std::wstring& path, const Bytes& bytes) {
  // CREATE_ALWAYS replaces an existing file, so a test can write the same name again, as the
  // mutation test does with mutant.bmp.
  HANDLE f = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // A fatal assertion leaves only this helper. The calling test goes on and fails later, at the
  // load.
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  ::CloseHandle(f);
}

// Keeps the order in which the events were recorded, so comparing with a vector checks number,
// kind and order at once.
std::vector<DISPID> EventIds(const HostedControl& c) {
  std::vector<DISPID> ids;
  for (const auto& e : c.events()) ids.push_back(e.dispid);
  return ids;
}

// Converts a copy of argument i to the type vt. With an index past the arguments no conversion
// takes place, so the three readers below look at the resulting type before they read the value.
zel::testing::OwnedVariant Arg(const RecordedInvoke& e, size_t i, VARTYPE vt) {
  zel::testing::OwnedVariant out;
  if (i < e.args.size())
    ::VariantChangeType(const_cast<VARIANT*>(&out.get()), const_cast<VARIANT*>(&e.args[i].get()), 0,
                        vt);
  return out;
}
std::wstring ArgText(const RecordedInvoke& e, size_t i) {
  const auto v = Arg(e, i, VT_BSTR);
  return v.vt() == VT_BSTR && V_BSTR(&v.get()) ? V_BSTR(&v.get()) : L"<none>";
}
long ArgLong(const RecordedInvoke& e, size_t i) {
  const auto v = Arg(e, i, VT_I4);
  // -999 marks an argument that is absent or not convertible. None of the tests expects it as a
  // real value.
  return v.vt() == VT_I4 ? V_I4(&v.get()) : -999;
}
double ArgDouble(const RecordedInvoke& e, size_t i) {
  const auto v = Arg(e, i, VT_R8);
  return v.vt() == VT_R8 ? V_R8(&v.get()) : -999.0;
}

// What CWnd::GetScrollLimit answers: the last position the bar can take.
int ScrollLimit(HWND w, int bar) {
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
  // A window without the bar has nothing to scroll, which reads as limit 0.
  if (!::GetScrollInfo(w, bar, &si)) return 0;
  // The thumb covers a page, so the last position lies a page less one before the maximum. With
  // nMax 399 and a page of 200 it is 399 - 199 = 200. A page of 0 takes nothing off.
  return si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
}

// Holds Ctrl for the thread's GetKeyState while alive.
class CtrlHeld {
 public:
  // Changes only the calling thread's key table, not the real keyboard. This works because the
  // control's window runs on the test's thread. The old table is kept whole so that the destructor
  // can put it back.
  CtrlHeld() {
    ::GetKeyboardState(m_old);
    BYTE keys[256];
    ::memcpy(keys, m_old, sizeof(keys));
    // The high bit is the one GetKeyState reports as "down". Both the general and the left Ctrl
    // entries are set, as a real left Ctrl press would do.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    ::SetKeyboardState(keys);
  }
  // Without this the Ctrl state would stay set for the rest of the thread's tests.
  ~CtrlHeld() { ::SetKeyboardState(m_old); }

 private:
  BYTE m_old[256];
};

// The fixture of most tests here: a registered control on the host form, 200 x 100 pixels unless a
// test adds another, with its events recorded. The expected pixel positions in the drawing tests
// depend on that size.
class PictureHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal failure in the base's SetUp returns only from that function. Without this test the
    // lines below would go on with a fixture that is not set up.
    if (HasFatalFailure()) return;
    m_control = Add();
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    const std::wstring a = m_control->GetProperty(L"Alignment").Text();
    // The field mark is read from the control itself, so the expected texts follow the mark it
    // uses. 6 letters, the mark and 6 letters make 13, which puts the mark at index 6; the size
    // check also keeps substr within the text.
    ASSERT_EQ(a.size(), 13u);  // "Center" FM "Center"
    m_fm = a.substr(6, 1);
  }

  // The default rectangle is 200 x 100 pixels. Tests that need a second control pass a rectangle
  // beside or below it.
  HostedControl* Add(RECT rc = RECT{10, 10, 210, 110}) {
    return AddControl(kProgId, rc);
  }

  // An image file of the test's folder, loaded through Image.
  std::wstring LoadImage(const std::wstring& name, const Bytes& bytes, HostedControl* c = nullptr) {
    // Writes the file, then sets Image on the given control, or on the fixture's own when c is
    // null. The path is returned for comparing with what Image reads. The checks are EXPECTs
    // because a function that returns a value cannot use the fatal ASSERT forms.
    const std::wstring path = m_dir / name;
    WriteFileBytes(path, bytes);
    HostedControl* target = c ? c : m_control;
    EXPECT_TRUE(target->SetProperty(L"Image", path).ok());
    // Solid test images would be all transparent by their top-left pixel.
    EXPECT_TRUE(target->SetProperty(L"TransparentColor", L"None").ok());
    return path;
  }

  std::unique_ptr<zel::testing::DibTarget> Paint() {
    // Pumping first lets messages still queued from the property changes be handled before the
    // picture is taken.
    zel::testing::PumpFor(20);
    return m_control->Capture(WM_PRINTCLIENT, false);
  }

  double Zoom() {
    const auto v = m_control->GetProperty(L"Zoom").As(VT_R8);
    // -1 tells that the property did not convert to a double. It cannot be mistaken for a stored
    // zoom, since a negative factor is stored as 0.
    return v.vt() == VT_R8 ? V_R8(&v.get()) : -1;
  }

  // A pan layout over a 400 x 300 image in the 200 x 100 control.
  void PanOverLargeImage() {
    // The colour changes at image x = 200, so the colour of a drawn pixel tells which part of the
    // image has been scrolled there.
    LoadImage(L"large.bmp", MakeBmp(400, 300, [](int x, int) { return x < 200 ? kRed : kBlue; }));
    Set(L"Layout", L"Pan");
  }

  // The field mark as a one-character string, for building and comparing paired values such as
  // alignments and offsets.
  std::wstring m_fm;
  // Holds the image files a test writes. It lives as long as the fixture, so their paths stay good
  // for the whole test.
  zel::testing::TempDir m_dir;
};

// --- Properties ---

TEST_F(PictureHosted, NewControlReadsItsInitialValues) {
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"BackgroundColor"), L"3DFace");
  EXPECT_EQ(Text(L"BorderAlignment"), L"All");
  EXPECT_EQ(Text(L"CaptionColor"), L"None");
  EXPECT_EQ(Text(L"Layout"), L"Clip");
  EXPECT_EQ(Text(L"ControlPart"), L"None");
  EXPECT_EQ(Text(L"CaptionAlignment"), L"Center" + m_fm + L"Center");
  EXPECT_EQ(Long(L"AnimationDelay"), 50);
  EXPECT_EQ(Long(L"ResizeUsingGDIPlus"), 1);
  EXPECT_EQ(Long(L"Frame"), 1);
  EXPECT_EQ(Long(L"FrameCount"), 1);
  EXPECT_EQ(Long(L"Width"), 0);
  EXPECT_EQ(Text(L"ImageSize"), L"0" + m_fm + L"0");
  EXPECT_DOUBLE_EQ(Zoom(), 1.0);
}

// A name, its beginning or a code selects an entry in any case, and the property reads back the
// full name. Text that matches nothing selects a default: Clip, None or Center.
TEST_F(PictureHosted, NameTablesTakeNamesAndCodesInAnyCase) {
  struct Case {
    const wchar_t* prop;
    const wchar_t* text;
    const wchar_t* read;
  };
  const Case cases[] = {
      {L"Layout", L"th", L"Thumbnail"},
      {L"Layout", L"PAN", L"Pan"},
      {L"Layout", L"s", L"Stretch"},
      {L"Layout", L"nonsense", L"Clip"},
      {L"Layout", L"", L"Clip"},
      {L"ControlPart", L"tbxpd", L"TB XP Divider"},
      {L"ControlPart", L"Vertical Divider", L"Vertical Divider"},
      {L"ControlPart", L"bogus", L"None"},
      {L"HorzAlign", L"r", L"Right"},
      {L"HorzAlign", L"xyz", L"Center"},
      {L"VertAlign", L"BOTTOM", L"Bottom"},
      {L"CaptionHorzAlign", L"l", L"Left"},
      {L"CaptionVertAlign", L"t", L"Top"},
  };
  // The rows run on one control, so their order matters: "xyz" leaves HorzAlign at Center and
  // "bogus" leaves ControlPart at None, the values that the empty-text checks after the loop
  // expect to find unchanged.
  for (const Case& c : cases) {
    Set(c.prop, c.text);
    EXPECT_EQ(Text(c.prop), c.read)
        << testing::PrintToString(c.prop) << " " << testing::PrintToString(c.text);
  }
  // Empty texts leave the alignment and the part as they are.
  Set(L"HorzAlign", L"");
  EXPECT_EQ(Text(L"HorzAlign"), L"Center");
  Set(L"ControlPart", L"");
  EXPECT_EQ(Text(L"ControlPart"), L"None");
}

// The vertical word comes first, the horizontal one second. Reading gives the field mark between
// them even when a blank was used to set them.
TEST_F(PictureHosted, AlignmentSplitsAtTheFieldMarkOrABlank) {
  Set(L"Alignment", L"Bottom Right");
  EXPECT_EQ(Text(L"Alignment"), L"Bottom" + m_fm + L"Right");
  Set(L"Alignment", L"Top" + m_fm + L"Left");
  EXPECT_EQ(Text(L"VertAlign"), L"Top");
  EXPECT_EQ(Text(L"HorzAlign"), L"Left");
  // The text starts with the mark, so its vertical part is empty and keeps the Top set before.
  Set(L"Alignment", m_fm + L"Right");  // the horizontal one alone
  EXPECT_EQ(Text(L"Alignment"), L"Top" + m_fm + L"Right");
  // The caption has an alignment of its own; the last check shows that setting it leaves the
  // image's as it was.
  Set(L"CaptionAlignment", L"b c");
  EXPECT_EQ(Text(L"CaptionAlignment"), L"Bottom" + m_fm + L"Center");
  EXPECT_EQ(Text(L"Alignment"), L"Top" + m_fm + L"Right");
}

// Words are collected into a set of sides and read back in a fixed order, whatever order they came
// in: "r t" gives Top Right. None and All win over the other words, even over later ones, the two
// inner words join into Inner_Both, and an unknown word adds no side.
TEST_F(PictureHosted, BorderAlignmentWordsReadBackNormalised) {
  struct Case {
    const wchar_t* text;
    const wchar_t* read;
  };
  const Case cases[] = {
      {L"Top Left None Right", L"None"},
      {L"Inner_Horz Inner_Vert", L"Inner_Both"},
      {L"r t", L"Top Right"},
      {L"b l ib", L"Left Bottom Inner_Both"},
      {L"IH", L"Inner_Horz"},
      {L"iv Left", L"Left Inner_Vert"},
      {L"Top All Left", L"All"},
      {L"Sideways", L"None"},
      {L"  Left   Bottom ", L"Left Bottom"},
  };
  for (const Case& c : cases) {
    Set(L"BorderAlignment", c.text);
    EXPECT_EQ(Text(L"BorderAlignment"), c.read) << testing::PrintToString(c.text);
  }
}

// The caption and image offsets are two separate pairs, horizontal part first. Setting either must
// not change the other, which the checks on the pair not being set prove.
TEST_F(PictureHosted, OffsetPairsReadBackAndStaySeparate) {
  Set(L"CaptionOffset", L"5" + m_fm + L"-3");
  EXPECT_EQ(Text(L"CaptionOffset"), L"5" + m_fm + L"-3");
  EXPECT_EQ(Long(L"CaptionHorzOffset"), 5);
  EXPECT_EQ(Long(L"CaptionVertOffset"), -3);
  EXPECT_EQ(Text(L"ImageOffset"), L"0" + m_fm + L"0");
  // A blank separates the parts too, and reading a number stops at the first character that is not
  // a digit, so "7x" gives 7.
  Set(L"ImageOffset", L"12 7x");
  EXPECT_EQ(Text(L"ImageOffset"), L"12" + m_fm + L"7");
  // The two parts differ here: the empty first one keeps the 12, while the second, which has text
  // but no number, becomes 0.
  Set(L"ImageOffset", m_fm + L"abc");  // a part without digits reads 0
  EXPECT_EQ(Text(L"ImageOffset"), L"12" + m_fm + L"0");
  EXPECT_EQ(Text(L"CaptionOffset"), L"5" + m_fm + L"-3");
}

// A write to these members must fail with the specific "set not supported" code and not merely be
// ignored, so the test looks at the scode as well as at the failure.
TEST_F(PictureHosted, ReadOnlyMembersRefuseWrites) {
  for (const wchar_t* name : {L"Height", L"Width", L"ImageSize", L"MousePosition"}) {
    const auto r = m_control->SetProperty(name, 1L);
    EXPECT_FALSE(r.ok()) << testing::PrintToString(name);
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED) << testing::PrintToString(name);
  }
  // Read-only does not mean constant: the position follows the mouse messages the window receives,
  // in client coordinates.
  m_control->SendMouse(WM_MOUSEMOVE, POINT{37, 21});
  EXPECT_EQ(Text(L"MousePosition"), L"37|21");
}

// A strip holds its frames side by side, and the sizes read are those of one frame: 40 pixels in 4
// frames give a Width of 10.
TEST_F(PictureHosted, FramesOfAStripClampToTheCount) {
  LoadImage(L"strip.bmp", SolidBmp(40, 10, kRed));
  Set(L"FrameCount", 4L);
  EXPECT_EQ(Long(L"FrameCount"), 4);
  EXPECT_EQ(Long(L"Width"), 10);
  EXPECT_EQ(Long(L"Height"), 10);
  EXPECT_EQ(Text(L"ImageSize"), L"10" + m_fm + L"10");
  struct Case {
    long set, read;
  };
  // A number outside 1 to 4 selects frame 1, not the nearest end, so 5 reads 1 as well. The row
  // {4, 4} has to stay last, because the next check needs frame 4 to be current.
  for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{5, 1}, Case{-2, 1}, Case{4, 4}}) {
    Set(L"Frame", c.set);
    EXPECT_EQ(Long(L"Frame"), c.read) << c.set;
  }
  // Fewer frames pull the current one back; a count the image refuses is 1.
  Set(L"FrameCount", 2L);
  // Lowering the count does go to the nearest frame: 4 becomes 2, the new last one.
  EXPECT_EQ(Long(L"Frame"), 2);
  Set(L"FrameCount", 0L);
  EXPECT_EQ(Long(L"FrameCount"), 1);
  EXPECT_EQ(Long(L"Frame"), 1);
  // With a single frame the next one is the same frame again.
  ASSERT_TRUE(m_control->Call(L"GoToNextFrame").ok());
  EXPECT_EQ(Long(L"Frame"), 1);
  Set(L"FrameCount", 4L);
  // Starts from frame 1, so the fourth call steps past the last frame and wraps back to 1.
  for (long expected : {2L, 3L, 4L, 1L}) {
    ASSERT_TRUE(m_control->Call(L"GoToNextFrame").ok());
    EXPECT_EQ(Long(L"Frame"), expected);
  }
}

// A negative factor is stored as 0, not refused. The limits of the step zoom do not apply to this
// setter, as 0 lies below the smallest step.
TEST_F(PictureHosted, ZoomNeverStoresANegativeFactor) {
  Set(L"Zoom", -2.0);
  EXPECT_DOUBLE_EQ(Zoom(), 0.0);
  Set(L"Zoom", 2.5);
  EXPECT_DOUBLE_EQ(Zoom(), 2.5);
}

// Covers the link between Image and ControlPart, where setting one ends the other, and references
// that cannot be loaded: a missing file, an unknown module, a folder, an unreachable device path
// and a text far longer than a usual path.
TEST_F(PictureHosted, ImageReferencesLoadOrLeaveNoImage) {
  const std::wstring path = LoadImage(L"red.bmp", SolidBmp(30, 20, kRed));
  EXPECT_EQ(Text(L"Image"), path);
  EXPECT_EQ(Long(L"Width"), 30);
  Set(L"ControlPart", L"TB Divider");  // a part unloads the image
  EXPECT_EQ(Long(L"Width"), 0);
  Set(L"Image", path);  // and an image ends the part
  EXPECT_EQ(Text(L"ControlPart"), L"None");
  for (const std::wstring& bad :
       {m_dir / L"missing.png", std::wstring(L"nowhere#nothing"), m_dir.Path(),
        std::wstring(L"\\\\?\\Z:\\no\\such\\dir\\x.bmp"), std::wstring(600, L'x')}) {
    // The good image is loaded again before each bad reference. Width 0 afterwards then proves
    // that the failed load dropped it, not merely that nothing was loaded.
    Set(L"Image", path);
    Set(L"Image", bad);
    EXPECT_EQ(Long(L"Width"), 0) << testing::PrintToString(bad);
  }
  Set(L"Image", path);
  Set(L"Image", L"");
  EXPECT_EQ(Long(L"Width"), 0);
  EXPECT_EQ(Text(L"Image"), L"");
}

// The method can be found by name through IDispatch although the type library does not declare it,
// which LoadRawImageIsNotDeclared checks. It takes an address and a length and answers 1 or 0.
TEST_F(PictureHosted, LoadRawImageIsAnsweredByNameAndChecksItsBlock) {
  DISPID id = 0;
  ASSERT_EQ(m_control->IdOfName(L"LoadRawImage", &id), S_OK);
  EXPECT_EQ(id, 108);
  const Bytes bmp = SolidBmp(16, 8, kBlue);
  // A block whose address fits the 32-bit parameter.
  void* block = nullptr;
  // The address travels as a 32-bit long, so a block from an ordinary allocation in a 64-bit
  // process might not fit. Addresses are tried in steps of 16 MB below 0x70000000, which also
  // keeps the long positive, until one is free.
  for (UINT_PTR at = 0x20000000; block == nullptr && at < 0x70000000; at += 0x01000000)
    block = ::VirtualAlloc(reinterpret_cast<void*>(at), 0x10000, MEM_RESERVE | MEM_COMMIT,
                           PAGE_READWRITE);
  ASSERT_NE(block, nullptr);
  ::memcpy(block, bmp.data(), bmp.size());
  const long address = static_cast<long>(reinterpret_cast<UINT_PTR>(block));
  auto load = [&](long a, long n) {
    const auto r = m_control->Call(L"LoadRawImage", {a, n});
    // A bad block is not an error of the call: the call itself succeeds and its result is 0.
    EXPECT_TRUE(r.ok());
    return r.Long();
  };
  EXPECT_EQ(load(address, static_cast<long>(bmp.size())), 1);
  EXPECT_EQ(Long(L"Width"), 16);
  EXPECT_EQ(Long(L"Height"), 8);
  EXPECT_EQ(load(0, 100), 0);
  // The refused load has also dropped the 16 x 8 image loaded just before.
  EXPECT_EQ(Long(L"Width"), 0);
  EXPECT_EQ(load(address, 0), 0);
  EXPECT_EQ(load(address, -5), 0);
  // Past the committed pages: nothing is read.
  EXPECT_EQ(load(address + 0x10000 - 16, 64), 0);
  EXPECT_EQ(load(address, 40), 0);  // a cut header
  ::VirtualFree(block, 0, MEM_RELEASE);
}

// The text carries, in this order, image, layout, alignment, border sides, border type, control
// part, transparent colour and background. The test reads it from one control, sets it on a second
// and expects the same text back.
TEST_F(PictureHosted, OmniPropertyRoundTripsItsEightFields) {
  const std::wstring path = LoadImage(L"omni.bmp", SolidBmp(30, 20, kRed));
  Set(L"Layout", L"Thumbnail");
  Set(L"Alignment", L"Bottom Left");
  Set(L"BorderAlignment", L"Top Left");
  Set(L"BorderType", L"Flat");
  Set(L"TransparentColor", L"None");
  Set(L"BackgroundColor", L"Red");
  const std::wstring omni = Text(L"OmniProperty");
  // The two alignment words share one field, so they are separated by the character just below the
  // field mark. The field mark itself would split them into two fields.
  const std::wstring vm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 1));
  EXPECT_EQ(omni, path + m_fm + L"Thumbnail" + m_fm + L"Bottom" + vm + L"Left" + m_fm +
                      L"Top Left" + m_fm + L"Flat" + m_fm + L"None" + m_fm + L"None" + m_fm +
                      L"Red");

  HostedControl* other = Add(RECT{220, 10, 420, 110});
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->SetProperty(L"OmniProperty", omni).ok());
  EXPECT_EQ(other->GetProperty(L"OmniProperty").Text(), omni);
  // The image itself has been loaded from the path in the text, not just its name stored.
  EXPECT_EQ(other->GetProperty(L"Width").Long(), 30);
  // "|" separates the fields of a text without a field mark; empty fields change nothing.
  ASSERT_TRUE(other->SetProperty(L"OmniProperty", L"|Pan||IH||TBD").ok());
  // The text ends after six fields. Image, alignment and border type are empty in it, and the last
  // two fields are absent, so the background keeps the Red from before.
  EXPECT_EQ(other->GetProperty(L"Layout").Text(), L"Pan");
  EXPECT_EQ(other->GetProperty(L"BorderAlignment").Text(), L"Inner_Horz");
  EXPECT_EQ(other->GetProperty(L"BorderType").Text(), L"None");  // the part clears it
  EXPECT_EQ(other->GetProperty(L"ControlPart").Text(), L"TB Divider");
  EXPECT_EQ(other->GetProperty(L"BackgroundColor").Text(), L"Red");
}

// --- Drawing ---

TEST_F(PictureHosted, ClipLayoutAlignsAndOffsetsTheImage) {
  Set(L"BackgroundColor", L"RGB{0,255,0}");
  LoadImage(L"red.bmp", SolidBmp(20, 10, kRed));
  auto img = Paint();
  ASSERT_NE(img, nullptr);
  // (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45.
  EXPECT_TRUE(img->IsUniform(RECT{90, 45, 110, 55}, kRed));  // centred
  // 200 is the whole area of the 20 x 10 image, so this also rules out a second copy or a scaled
  // one elsewhere in the control.
  EXPECT_EQ(img->CountColor(RECT{0, 0, 200, 100}, kRed), 200);
  Set(L"Alignment", L"Bottom Right");
  Set(L"ImageOffset", L"-5" + m_fm + L"-2");
  img = Paint();
  // Bottom right puts the image at 180, 90; the offsets then move it 5 left and 2 up.
  EXPECT_TRUE(img->IsUniform(RECT{175, 88, 195, 98}, kRed));
  EXPECT_EQ(img->Pixel(5, 5), RGB(0, 255, 0));
}

TEST_F(PictureHosted, StretchFillsTheBoundsThroughEitherPath) {
  LoadImage(L"red.bmp", SolidBmp(20, 10, kRed));
  Set(L"Layout", L"Stretch");
  for (long gdiPlus : {1L, 0L}) {
    Set(L"ResizeUsingGDIPlus", gdiPlus);
    auto img = Paint();
    // The colour tolerance and the lower count leave room for resampling to change the pixels
    // along the edges.
    EXPECT_GT(img->CountColor(RECT{0, 0, 200, 100}, kRed, 8), 190 * 90) << gdiPlus;
  }
}

// The pixels of row y where red and blue blend, as resampling leaves them
// where the halves meet.
int Blended(const zel::testing::DibTarget& img, int y) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x) {
    const COLORREF c = img.Pixel(x, y);
    // A pure red or blue pixel has 0 in one of the two channels. Only a mixture passes the
    // threshold of 40 in both.
    n += GetRValue(c) > 40 && GetBValue(c) > 40 ? 1 : 0;
  }
  return n;
}

TEST_F(PictureHosted, GdiPlusResamplesOnlyWhenBothSidesAreScaled) {
  // Red and blue halves: resampling blends them where they meet, a plain
  // stretch does not.
  LoadImage(L"halves.bmp", MakeBmp(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }));
  Set(L"Layout", L"Stretch");
  auto img = Paint();
  EXPECT_GT(Blended(*img, 50), 0);
  // The same height: no resampling, nothing blended.
  HostedControl* flat = Add(RECT{220, 10, 420, 20});
  ASSERT_NE(flat, nullptr);
  LoadImage(L"halves.bmp", MakeBmp(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }), flat);
  ASSERT_TRUE(flat->SetProperty(L"Layout", L"Stretch").ok());
  zel::testing::PumpFor(20);
  auto thin = flat->Capture(WM_PRINTCLIENT, false);
  EXPECT_EQ(Blended(*thin, 5), 0);
  // The red half should cover 100 x 10 = 1000 pixels. This makes sure the image was drawn at all,
  // since an empty picture would pass the check for no blending as well.
  EXPECT_GT(thin->CountColor(RECT{0, 0, 200, 10}, kRed), 900);
  // Without GDI+ resampling nothing is blended either.
  Set(L"ResizeUsingGDIPlus", 0L);
  img = Paint();
  EXPECT_EQ(Blended(*img, 50), 0);
}

// A metafile is resampled too: drawn at its own size into a bitmap that
// GDI+ then scales, so its red and blue halves blend where they meet.
TEST_F(PictureHosted, GdiPlusResamplesAMetafileScaledOnBothSides) {
  const std::wstring path = m_dir / L"halves.emf";
  HDC hScreen = ::GetDC(nullptr);
  // The size in millimetres times 100 gives hundredths of a millimetre, the unit CreateEnhMetaFile
  // expects for its frame. Multiplied by 20 or 10 pixels and divided by the screen's pixels, it
  // gives a picture of about 20 x 10 pixels.
  const int mmx = ::GetDeviceCaps(hScreen, HORZSIZE) * 100, px = ::GetDeviceCaps(hScreen, HORZRES);
  const int mmy = ::GetDeviceCaps(hScreen, VERTSIZE) * 100, py = ::GetDeviceCaps(hScreen, VERTRES);
  ::ReleaseDC(nullptr, hScreen);
  const RECT frame = {0, 0, 20 * mmx / px, 10 * mmy / py};
  HDC hMeta = ::CreateEnhMetaFileW(nullptr, path.c_str(), &frame, nullptr);
  ASSERT_NE(hMeta, nullptr);
  HBRUSH red = ::CreateSolidBrush(kRed), blue = ::CreateSolidBrush(kBlue);
  const RECT left = {0, 0, 10, 10}, right = {10, 0, 20, 10};
  ::FillRect(hMeta, &left, red);
  ::FillRect(hMeta, &right, blue);
  ::DeleteObject(red);
  ::DeleteObject(blue);
  ::DeleteEnhMetaFile(::CloseEnhMetaFile(hMeta));
  // The file is already written, so Image is set here directly instead of through LoadImage, which
  // writes bytes of its own.
  ASSERT_TRUE(m_control->SetProperty(L"Image", path).ok());
  Set(L"Layout", L"Stretch");
  auto img = Paint();
  ASSERT_NE(img, nullptr);
  // The areas checked end 20 pixels short of the middle on both sides, so the blended zone does
  // not affect the counts.
  EXPECT_GT(img->CountColor(RECT{0, 0, 80, 100}, kRed, 8), 60 * 90);
  EXPECT_GT(img->CountColor(RECT{120, 0, 200, 100}, kBlue, 8), 60 * 90);
  EXPECT_GT(Blended(*img, 50), 0);
  Set(L"ResizeUsingGDIPlus", 0L);
  img = Paint();
  EXPECT_EQ(Blended(*img, 50), 0);
}

TEST_F(PictureHosted, TabInThePanLayoutHandsTheKeyToTheHost) {
  PanOverLargeImage();
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetFocus(m_control->window());
  zel::testing::PumpFor(20);
  // Makes sure the control really has the focus, as it would when a user presses the key.
  ASSERT_EQ(::GetFocus(), m_control->window());
  zel::testing::MessageRecorder recorder;
  // Watches the host's window, not the control's: the key has to leave the control and arrive
  // there.
  recorder.Watch(m_control->host(), "host");
  ::SendMessageW(m_control->window(), WM_KEYDOWN, VK_TAB, 0x000F0001);
  zel::testing::PumpFor(20);
  bool posted = false;
  // The host may receive other messages as well, so one match anywhere in the record is enough. It
  // must be a posted WM_CHAR for Tab that carries the lParam of the key message unchanged.
  for (const auto& m : recorder.messages())
    posted =
        posted || (m.message == WM_CHAR && m.wParam == 9 && m.lParam == 0x000F0001 && m.bPosted);
  EXPECT_TRUE(posted);
}

// Absent metadata is an ordinary case: the methods answer an empty text, also for a model name
// that does not exist, and do not fail.
TEST_F(PictureHosted, MetadataOfAnImageWithoutTagsIsEmpty) {
  LoadImage(L"plain.bmp", SolidBmp(8, 8, kRed));
  EXPECT_EQ(m_control->Call(L"GetMetaDataModels").Text(), L"");
  EXPECT_EQ(m_control->Call(L"GetMetaData", {L"Exif"}).Text(), L"");
  EXPECT_EQ(m_control->Call(L"GetMetaDataTag", {L"Exif", L"Orientation"}).Text(), L"");
  EXPECT_EQ(m_control->Call(L"GetMetaData", {L"nonsense"}).Text(), L"");
}

TEST_F(PictureHosted, TileRepeatsFromTheOrigin) {
  LoadImage(L"tile.bmp",
            MakeBmp(30, 20, [](int x, int y) { return x < 5 && y < 5 ? kBlue : kRed; }));
  // The single letter T means Tile, while "th" in the name table test selects Thumbnail.
  Set(L"Layout", L"T");
  auto img = Paint();
  // The blue 5 x 5 corner marks where a tile starts. Tiles begin at multiples of 30 and 20, and
  // the probe one pixel inside each corner also covers the last column, which the right edge cuts
  // off at 200.
  for (int x = 0; x < 200; x += 30)
    for (int y = 0; y < 100; y += 20) EXPECT_EQ(img->Pixel(x + 1, y + 1), kBlue) << x << "," << y;
  EXPECT_EQ(img->Pixel(15, 10), kRed);
}

TEST_F(PictureHosted, ThumbnailScalesAndCentresALargeImage) {
  Set(L"BackgroundColor", L"RGB{0,255,0}");
  HostedControl* box = Add(RECT{220, 10, 420, 210});
  ASSERT_NE(box, nullptr);
  LoadImage(L"large.bmp", SolidBmp(400, 300, kRed), box);
  ASSERT_TRUE(box->SetProperty(L"Layout", L"Thumbnail").ok());
  ASSERT_TRUE(box->SetProperty(L"BackgroundColor", L"RGB{0,255,0}").ok());
  zel::testing::PumpFor(20);
  auto img = box->Capture(WM_PRINTCLIENT, false);
  // 200 x 150, 25 pixels down.
  EXPECT_TRUE(img->IsUniform(RECT{0, 0, 200, 24}, RGB(0, 255, 0)));
  // The image covers rows 25 to 174. The outermost rows are left out and the count is slightly
  // below the 200 x 148 pixels checked, as scaling may change the edges.
  EXPECT_GT(img->CountColor(RECT{0, 26, 200, 174}, kRed, 8), 199 * 147);
  EXPECT_TRUE(img->IsUniform(RECT{0, 176, 200, 200}, RGB(0, 255, 0)));
}

// Covers which scroll bars appear, the scroll position set by a property, and the zoom rectangle
// drawn over the image. With the position at 150 a client x shows the image at x + 150, so the
// colour changes at client x 50.
TEST_F(PictureHosted, PanDrawsTheZoomedImageAtItsScrollPositionAndTheSelection) {
  PanOverLargeImage();
  Set(L"Zoom", 0.45);  // 180 x 135: only a vertical bar
  EXPECT_TRUE(::GetWindowLongW(m_control->window(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_FALSE(::GetWindowLongW(m_control->window(), GWL_STYLE) & WS_HSCROLL);
  Set(L"Zoom", 1.0);
  m_control->ClearEvents();
  Set(L"ScrollPos", L"150" + m_fm + L"10");
  EXPECT_EQ(Text(L"ScrollPos"), L"150" + m_fm + L"10");
  EXPECT_TRUE(m_control->events().empty());  // no scroll event
  auto img = Paint();
  EXPECT_EQ(img->Pixel(10, 10), kRed);   // image x 160
  EXPECT_EQ(img->Pixel(60, 10), kBlue);  // image x 210
  // A zoom rectangle being drawn shows over the image.
  {
    // The button is not released, so the rectangle is still open when Paint runs. Ctrl goes up at
    // the closing brace and does not end it.
    CtrlHeld ctrl;
    m_control->SendMouse(WM_LBUTTONDOWN, POINT{20, 20}, MK_CONTROL);
    m_control->SendMouse(WM_MOUSEMOVE, POINT{60, 60}, MK_LBUTTON | MK_CONTROL);
  }
  img = Paint();
  EXPECT_EQ(img->Pixel(20, 20), ::GetSysColor(COLOR_HIGHLIGHT));  // its frame
  EXPECT_NE(img->Pixel(40, 40), kRed);                            // tinted inside
  EXPECT_EQ(img->Pixel(80, 80), kBlue);
  ::SendMessageW(m_control->window(), WM_KEYDOWN, VK_ESCAPE, 0);
  // Escape gives up the rectangle: the mouse capture is released and the next picture shows the
  // plain image again, here image x 170, which is red.
  EXPECT_EQ(::GetCapture(), nullptr);
  img = Paint();
  EXPECT_EQ(img->Pixel(20, 20), kRed);
}

// Without an image the control can draw a caption, a part or both. A toolbar divider gives way to
// a caption, while the plain Divider is drawn together with it.
TEST_F(PictureHosted, CaptionOrControlPartWithoutAnImage) {
  Set(L"BackgroundColor", L"White");
  Set(L"Caption", L"WWWW");
  Set(L"CaptionColor", L"Blue");
  Set(L"ControlPart", L"TB Divider");  // with a caption, the caption is drawn
  auto img = Paint();
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  EXPECT_GT(img->CountColor(RECT{60, 40, 140, 60}, kBlue), 5);
  // The top of the middle column, where the divider would run and the caption does not reach.
  EXPECT_EQ(img->CountColor(RECT{100, 0, 101, 30}, shadow), 0);
  Set(L"Caption", L"");
  img = Paint();
  EXPECT_TRUE(img->IsUniform(RECT{100, 0, 101, 99}, shadow));  // the divider at the middle
  EXPECT_EQ(img->CountColor(RECT{0, 0, 200, 100}, kBlue), 0);
  // Divider draws its line with the caption cut out of it.
  Set(L"Caption", L"Group");
  Set(L"ControlPart", L"Divider");
  Set(L"HorzAlign", L"Left");
  img = Paint();
  EXPECT_GT(img->CountColor(RECT{9, 0, 60, 20}, kBlue), 5);
  // The area right of the caption has 120 x 20 pixels. More than 100 of them must not be white,
  // which shows that the line goes on after the caption.
  EXPECT_LT(img->CountColor(RECT{80, 0, 200, 20}, RGB(255, 255, 255)), 120 * 20 - 100);
}

// The border override drawn into a DIB by a control made in the test process.
TEST(PictureBorder, OmittedSidesFallOutsideTheFrame) {
  // Made without a window, as DrawBorder is called directly with a device context. The control is
  // a COM object, so it is given up with ExternalRelease and not with delete.
  auto* p = new CZELPictureCtrl;
  p->CZELOleBase::SetBorderType(kBorderFlat);
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  struct Case {
    const wchar_t* sides;
    bool left, top, right, bottom;
  };
  const Case cases[] = {{L"All", true, true, true, true},
                        {L"Left Top", true, true, false, false},
                        {L"Bottom Right", false, false, true, true},
                        {L"None", false, false, false, false}};
  for (const Case& c : cases) {
    p->SetBorderAlignment(c.sides);
    zel::testing::DibTarget dib(40, 30);
    // Black shows where nothing has been drawn, so a side that is left out cannot pass as drawn
    // because of earlier contents.
    dib.Fill(0xFF000000);
    CDC* pDC = CDC::FromHandle(dib.dc());
    p->DrawBorder(pDC, nullptr, CRect(0, 0, 40, 30), 0, 0);
    // The probes are one pixel wide and stay 2 pixels away from the corners. A corner belongs to
    // two sides and would show the neighbour's line even when the side itself is omitted.
    EXPECT_EQ(dib.IsUniform(RECT{0, 2, 1, 28}, shadow), c.left) << testing::PrintToString(c.sides);
    EXPECT_EQ(dib.IsUniform(RECT{2, 0, 38, 1}, shadow), c.top) << testing::PrintToString(c.sides);
    EXPECT_EQ(dib.IsUniform(RECT{39, 2, 40, 28}, shadow), c.right)
        << testing::PrintToString(c.sides);
    EXPECT_EQ(dib.IsUniform(RECT{2, 29, 38, 30}, shadow), c.bottom)
        << testing::PrintToString(c.sides);
    // The inside is the button face.
    EXPECT_TRUE(dib.IsUniform(RECT{1, 1, 39, 29}, ::GetSysColor(COLOR_BTNFACE)));
  }
  // An inner side alone moves the one side drawn to the other edge.
  p->SetBorderAlignment(L"Left Inner_Horz");
  zel::testing::DibTarget dib(40, 30);
  p->DrawBorder(CDC::FromHandle(dib.dc()), nullptr, CRect(0, 0, 40, 30), 0, 0);
  // Left was asked for, yet the line is at the right edge: column 39 has it and column 0 does not.
  EXPECT_TRUE(dib.IsUniform(RECT{39, 2, 40, 28}, shadow));
  EXPECT_FALSE(dib.IsUniform(RECT{0, 2, 1, 28}, shadow));
  p->ExternalRelease();
}

// A window no larger than its border plus one pixel paints its border alone,
// over the bounds; one pixel more paints the background too.
TEST(PictureBorder, ASizeNoLargerThanTheBorderShowsOnlyTheBorder) {
  HWND form = ::CreateWindowExW(0, L"STATIC", L"form", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(form, nullptr);
  auto* p = new CZELPictureCtrl;
  ASSERT_TRUE(p->CreateControlWindow(form, CRect(0, 0, 4, 30)));
  p->SetBorderTypeText(L"Bump");  // inset 2
  p->SetBackgroundColor(L"RGB{0,255,0}");
  const COLORREF green = RGB(0, 255, 0);
  struct Case {
    int width;
    bool background;
  };
  // With an inset of 2, width 3 is the border plus one pixel and shows no background, and width 4
  // is the first that does.
  for (const Case& c : {Case{3, false}, Case{4, true}}) {
    ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, c.width, 30, SWP_NOMOVE | SWP_NOZORDER);
    zel::testing::DibTarget dib(20, 30);
    dib.Fill(0xFF000000);
    // The bounds stay 20 x 30 in both cases while the window is 3 or 4 wide. So the window's own
    // size decides what is painted, not the rectangle passed in.
    p->DrawControl(CDC::FromHandle(dib.dc()), CRect(0, 0, 20, 30), CRect(0, 0, 20, 30));
    EXPECT_EQ(dib.CountColor(RECT{0, 0, 20, 30}, green) > 0, c.background) << c.width;
    // Border only: its button face over the bounds.
    if (!c.background) {
      EXPECT_GT(dib.CountColor(RECT{0, 0, 20, 30}, ::GetSysColor(COLOR_BTNFACE)), 0);
    }
  }
  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(form);
}

// --- Zoom, scrolling and events ---

TEST_F(PictureHosted, DoubleClicksStepTheZoomAndFireOnZoomFirst) {
  PanOverLargeImage();
  // Loading the image and changing the layout may have fired events. Clearing them makes OnZoom
  // the first of those the double click causes.
  m_control->ClearEvents();
  m_control->SendMouse(WM_LBUTTONDBLCLK, POINT{50, 40}, MK_SHIFT);
  EXPECT_DOUBLE_EQ(Zoom(), 1.25);
  ASSERT_GE(m_control->events().size(), 2u);
  EXPECT_EQ(m_control->events().front().dispid, kOnZoom);
  EXPECT_DOUBLE_EQ(ArgDouble(m_control->events().front(), 0), 1.25);
  const RecordedInvoke& dbl = m_control->events().back();
  EXPECT_EQ(dbl.dispid, kOnDblClick);
  EXPECT_EQ(ArgText(dbl, 0), L"50,40");
  EXPECT_EQ(ArgText(dbl, 1), L"Left");
  // The third argument tells Shift and the fourth Ctrl. Only Shift was sent with the message.
  EXPECT_EQ(ArgLong(dbl, 2), 1);
  EXPECT_EQ(ArgLong(dbl, 3), 0);
  // The image point under the mouse stays there: x 50 at zoom 1 is at 62 - 12.
  EXPECT_EQ(::GetScrollPos(m_control->window(), SB_HORZ), 12);
  Set(L"Zoom", 1.3);
  m_control->SendMouse(WM_LBUTTONDBLCLK, POINT{0, 0});
  // The zoom is first cut to a whole number of steps: 1.3 becomes 1.25, and one step up gives 1.5,
  // not 1.55.
  EXPECT_DOUBLE_EQ(Zoom(), 1.5);
  m_control->SendMouse(WM_RBUTTONDBLCLK, POINT{0, 0});
  EXPECT_DOUBLE_EQ(Zoom(), 1.25);
  EXPECT_EQ(ArgText(m_control->events().back(), 1), L"Right");
}

TEST_F(PictureHosted, StepZoomStaysWithinItsBounds) {
  PanOverLargeImage();
  // Three clicks take the zoom from 1.0 to 0.25. The other five must leave it there and not bring
  // it to 0 or below.
  for (int i = 0; i < 8; ++i) m_control->SendMouse(WM_RBUTTONDBLCLK, POINT{10, 10});
  EXPECT_DOUBLE_EQ(Zoom(), 0.25);
  m_control->ClearEvents();
  m_control->SendMouse(WM_RBUTTONDBLCLK, POINT{10, 10});
  // OnZoom reports a change, so it is left out when the zoom is already at its limit. The click
  // itself is still reported.
  EXPECT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnDblClick});  // no OnZoom
  // A host's 0 counts as one step.
  Set(L"Zoom", 0.0);
  m_control->SendMouse(WM_LBUTTONDBLCLK, POINT{10, 10});
  // 0 is raised to the smallest factor, 0.25, before the step is added, which gives 0.5 and not
  // 0.25.
  EXPECT_DOUBLE_EQ(Zoom(), 0.5);
  // Upwards: 400 pixels wide, at most 81 times (32767 / 400 = 81).
  Set(L"Zoom", 500.0);
  m_control->SendMouse(WM_LBUTTONDBLCLK, POINT{10, 10});
  EXPECT_DOUBLE_EQ(Zoom(), 81.0);
  // At 81 the image is 400 * 81 = 32400 pixels wide, so the scroll range stays within 32767.
  EXPECT_LE(ScrollLimit(m_control->window(), SB_HORZ), 32767);
}

TEST_F(PictureHosted, WheelZoomsByWholeNotchesWithCtrl) {
  PanOverLargeImage();
  // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the point inside the
  // control is converted first.
  const POINT screen = [&] {
    POINT p = {20, 20};
    ::ClientToScreen(m_control->window(), &p);
    return p;
  }();
  auto wheel = [&](short delta, WPARAM keys) {
    ::SendMessageW(m_control->window(), WM_MOUSEWHEEL, MAKEWPARAM(keys, delta),
                   MAKELPARAM(screen.x, screen.y));
  };
  // A notch is 120 units. 60 is half a notch and changes nothing, -240 is two steps down from 1.0
  // to 0.5, and 360 is three up to 1.25. Without Ctrl, or outside the Pan layout, the wheel does
  // not zoom.
  wheel(60, MK_CONTROL);
  EXPECT_DOUBLE_EQ(Zoom(), 1.0);
  wheel(240, 0);
  EXPECT_DOUBLE_EQ(Zoom(), 1.0);
  wheel(-240, MK_CONTROL);
  EXPECT_DOUBLE_EQ(Zoom(), 0.5);
  wheel(360, MK_CONTROL);
  EXPECT_DOUBLE_EQ(Zoom(), 1.25);
  Set(L"Layout", L"Clip");
  wheel(120, MK_CONTROL);
  EXPECT_DOUBLE_EQ(Zoom(), 1.25);
}

TEST_F(PictureHosted, ZoomRectangleFitsItsLongerSideOrIsIgnoredWhenSmall) {
  PanOverLargeImage();
  // Ctrl is held throughout the drag, both in the thread's key table and in the message flags.
  // This makes the drag draw a zoom rectangle; without Ctrl it would pan.
  auto drag = [&](POINT from, POINT to) {
    CtrlHeld ctrl;
    m_control->SendMouse(WM_LBUTTONDOWN, from, MK_CONTROL);
    m_control->SendMouse(WM_MOUSEMOVE, to, MK_LBUTTON | MK_CONTROL);
    m_control->SendMouse(WM_LBUTTONUP, to, MK_CONTROL);
  };
  // A square of 20 pixels counts as too small, so the zoom stays the same, but the capture taken
  // at button down must still be given back.
  drag(POINT{10, 10}, POINT{30, 30});  // 20 x 20
  EXPECT_DOUBLE_EQ(Zoom(), 1.0);
  EXPECT_EQ(::GetCapture(), nullptr);
  CRect client;
  ::GetClientRect(m_control->window(), &client);
  drag(POINT{40, 20}, POINT{70, 30});  // 30 x 10: the width fills the client
  EXPECT_NEAR(Zoom(), client.Width() / 30.0, 1e-9);
}

TEST_F(PictureHosted, ScrollCodesMoveTheBarAndFireBeforeWriting) {
  PanOverLargeImage();
  HWND w = m_control->window();
  const int limit = ScrollLimit(w, SB_HORZ);
  ASSERT_GT(limit, 100);
  SCROLLINFO si = {sizeof(si), SIF_PAGE};
  ::GetScrollInfo(w, SB_HORZ, &si);
  struct Case {
    UINT code;
    int expected;  // -1: no event
  };
  // The rows run in order and each starts where the one before left the bar: a line is 5 and a
  // page is the bar's page size. A code that would not move the bar, such as a line up at 0 or a
  // line down at the limit, fires nothing.
  const Case cases[] = {{SB_LINEUP, -1},    {SB_LINEDOWN, 5},  {SB_PAGEDOWN, 5 + (int)si.nPage},
                        {SB_BOTTOM, limit}, {SB_LINEDOWN, -1}, {SB_PAGEUP, limit - (int)si.nPage},
                        {SB_TOP, 0},        {SB_ENDSCROLL, -1}};
  for (const Case& c : cases) {
    m_control->ClearEvents();
    ::SendMessageW(w, WM_HSCROLL, MAKEWPARAM(c.code, 0), 0);
    if (c.expected < 0) {
      EXPECT_TRUE(m_control->events().empty()) << c.code;
      continue;
    }
    ASSERT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnHScroll}) << c.code;
    EXPECT_EQ(ArgLong(m_control->events()[0], 0), c.expected) << c.code;
    EXPECT_EQ(::GetScrollPos(w, SB_HORZ), c.expected) << c.code;
  }
  m_control->ClearEvents();
  ::SendMessageW(w, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnVScroll});
}

TEST_F(PictureHosted, PanDragScrollsWithoutEvents) {
  PanOverLargeImage();
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{100, 50});
  EXPECT_EQ(::GetCapture(), m_control->window());
  // The button down has already fired a click. It is cleared here so that the check below sees
  // only events of the drag.
  m_control->ClearEvents();
  m_control->SendMouse(WM_MOUSEMOVE, POINT{60, 30}, MK_LBUTTON);
  // The image follows the mouse: moving it 40 left and 20 up raises the positions by 40 and 20.
  EXPECT_EQ(::GetScrollPos(m_control->window(), SB_HORZ), 40);
  EXPECT_EQ(::GetScrollPos(m_control->window(), SB_VERT), 20);
  EXPECT_TRUE(m_control->events().empty());
  m_control->SendMouse(WM_LBUTTONUP, POINT{60, 30});
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PictureHosted, ClicksFireOnButtonDownWithoutStartingADragWithoutImage) {
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{5, 6}, MK_CONTROL);
  EXPECT_EQ(::GetCapture(), nullptr);
  m_control->SendMouse(WM_LBUTTONUP, POINT{5, 6});
  m_control->SendMouse(WM_MBUTTONDOWN, POINT{7, 8}, MK_SHIFT);
  // Exactly two events: both presses fire OnClick at once, and the release in between adds
  // nothing.
  ASSERT_EQ(EventIds(*m_control), (std::vector<DISPID>{kOnClick, kOnClick}));
  EXPECT_EQ(ArgText(m_control->events()[0], 1), L"Left");
  EXPECT_EQ(ArgLong(m_control->events()[0], 3), 1);
  EXPECT_EQ(ArgText(m_control->events()[1], 0), L"7,8");
  EXPECT_EQ(ArgText(m_control->events()[1], 1), L"Middle");
  m_control->ClearEvents();
  // The method fires the event with the arguments it is given, even a button name such as "Any"
  // that no mouse message produces.
  ASSERT_TRUE(m_control->Call(L"DoDblClick", {L"1,2", L"Any", 1L, 1L}).ok());
  ASSERT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnDblClick});
  EXPECT_EQ(ArgText(m_control->events()[0], 1), L"Any");
}

// Checks three states over an image that can be panned: cursor 8 at rest, 5 while Ctrl is held and
// 7 during a drag. Comparing handles works because LoadCursorW returns the same shared handle for
// the same resource.
TEST_F(PictureHosted, CursorsOverAPannableImage) {
  PanOverLargeImage();
  HMODULE lib = ::GetModuleHandleW(L"ZelControls.dll");
  ASSERT_NE(lib, nullptr);
  auto setCursor = [&] {
    return ::SendMessageW(m_control->window(), WM_SETCURSOR,
                          reinterpret_cast<WPARAM>(m_control->window()),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  };
  EXPECT_EQ(setCursor(), TRUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(lib, MAKEINTRESOURCEW(8)));
  {
    // WM_SETCURSOR carries no key flags, so here Ctrl can be seen only through the key state.
    CtrlHeld ctrl;
    EXPECT_EQ(setCursor(), TRUE);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(lib, MAKEINTRESOURCEW(5)));
  }
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{50, 50});
  m_control->SendMouse(WM_MOUSEMOVE, POINT{40, 40}, MK_LBUTTON);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(lib, MAKEINTRESOURCEW(7)));
  m_control->SendMouse(WM_LBUTTONUP, POINT{40, 40});
  // If the resource were missing, the comparison above could hold with null on both sides. This
  // rules that out.
  EXPECT_NE(::LoadCursorW(lib, MAKEINTRESOURCEW(8)), nullptr);
}

TEST_F(PictureHosted, AnimationStepsFramesAndPausesWhileCaptured) {
  LoadImage(L"anim.bmp", SolidBmp(40, 10, kRed));
  Set(L"FrameCount", 4L);
  Set(L"AnimationDelay", 5L);
  Set(L"Animated", 1L);
  std::vector<long> seen;
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] {
        const long f = Long(L"Frame");
        // The frame is polled far more often than it changes, so only a value different from the
        // last one is kept. Six values are enough to include the wrap from 4 to 1.
        if (seen.empty() || seen.back() != f) seen.push_back(f);
        return seen.size() >= 6;
      },
      5000));
  for (size_t i = 1; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], seen[i - 1] % 4 + 1) << i;  // 1, 2, 3, 4, 1, ...
  ::SetCapture(m_form.hwnd());
  // The capture belongs to another window, the form, and the animation still has to wait. 150 ms
  // is thirty times the delay of 5, so a frame that does not change means a pause and not a slow
  // timer.
  const long held = Long(L"Frame");
  zel::testing::PumpFor(150);
  EXPECT_EQ(Long(L"Frame"), held);
  ::ReleaseCapture();
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return Long(L"Frame") != held; }, 3000));
  // Another timer on the window steps nothing.
  Set(L"Animated", 0L);
  const long still = Long(L"Frame");
  ::SendMessageW(m_control->window(), WM_TIMER, 1001, 0);
  EXPECT_EQ(Long(L"Frame"), still);
}

// The HDROP a shell drop hands over: DROPFILES and the wide paths.
HGLOBAL MakeDrop(const std::vector<std::wstring>& paths) {
  // The count starts at 1 for the extra null that ends the list, and each path adds its own
  // terminator. The list therefore closes with two nulls in a row.
  size_t chars = 1;
  for (const auto& p : paths) chars += p.size() + 1;
  HGLOBAL h = ::GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* df = static_cast<DROPFILES*>(::GlobalLock(h));
  // The offset at which the list starts, counted from the beginning of the block; the paths follow
  // the structure directly.
  df->pFiles = sizeof(DROPFILES);
  df->fWide = TRUE;
  auto* out = reinterpret_cast<wchar_t*>(df + 1);
  for (const auto& p : paths) {
    ::memcpy(out, p.c_str(), (p.size() + 1) * sizeof(wchar_t));
    out += p.size() + 1;
  }
  *out = 0;
  ::GlobalUnlock(h);
  // By the WM_DROPFILES convention the receiver frees the handle, so the tests that send it do
  // not.
  return h;
}

TEST_F(PictureHosted, DroppedFilesAreReportedAndTheFirstImageLoads) {
  const std::wstring text = m_dir / L"notes.txt", first = m_dir / L"first.bmp",
                     second = m_dir / L"second.bmp";
  m_dir.Write(L"notes.txt", "not an image");
  WriteFileBytes(first, SolidBmp(12, 6, kRed));
  WriteFileBytes(second, SolidBmp(24, 6, kBlue));
  Set(L"AutoLoadDropFile", 1L);
  ::SendMessageW(m_control->window(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(MakeDrop({first, text, second})), 0);
  ASSERT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnFileDrop});
  EXPECT_EQ(ArgLong(m_control->events()[0], 0), 3);
  // The entries keep the order of the drop and are joined by "|". The digit after the star is 1
  // for the two images and 0 for the text file.
  EXPECT_EQ(ArgText(m_control->events()[0], 1), first + L"*1|" + text + L"*0|" + second + L"*1");
  // Only the first image is loaded, although the later one could be too.
  EXPECT_EQ(Text(L"Image"), first);
  // Without AutoLoadDropFile the drop is only reported.
  Set(L"AutoLoadDropFile", 0L);
  m_control->ClearEvents();
  ::SendMessageW(m_control->window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({second})),
                 0);
  EXPECT_EQ(ArgText(m_control->events()[0], 1), second + L"*1");
  EXPECT_EQ(Text(L"Image"), first);
}

// --- Persistence ---

class PictureBag : public PictureHosted {
 protected:
  HRESULT Save(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::SaveToPropertyBag(c.unknown(), &bag);
  }
  HRESULT Load(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::LoadFromPropertyBag(c.unknown(), &bag);
  }
  // Sets values that differ from those of a new control, so that a value lost in saving or loading
  // shows up. The order matters: the image comes before FrameCount, which splits it, and
  // FrameCount before Frame, because 3 would read 1 while there is a single frame.
  void SetSample() {
    m_path = LoadImage(L"saved.bmp", SolidBmp(40, 10, kRed));
    Set(L"FrameCount", 4L);
    Set(L"Frame", 3L);
    Set(L"Layout", L"Pan");
    Set(L"Alignment", L"Bottom Left");
    Set(L"BorderAlignment", L"Top Right");
    Set(L"BackgroundColor", L"Red");
    Set(L"Caption", L"Saved");
    Set(L"CaptionColor", L"Blue");
    Set(L"Zoom", 2.0);
    Set(L"CaptionAlignment", L"Top Right");
    Set(L"CaptionOffset", L"4" + m_fm + L"5");
    Set(L"ImageOffset", L"6" + m_fm + L"7");
    Set(L"ResizeUsingGDIPlus", 0L);
    Set(L"AnimationDelay", 80L);
  }
  std::wstring m_path;
};

TEST_F(PictureBag, SavesVersionFiveAndRoundTrips) {
  SetSample();
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  ASSERT_GE(bag.m_writes.size(), 2u);
  // The version must come first, as a reader needs it to know which groups follow.
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  COleVariant major = bag.m_values[L"VerMajor"];
  // The stored type is not part of the check, so a copy is converted before its value is read.
  major.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 5);

  HostedControl* other = Add(RECT{220, 10, 420, 110});
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(Load(bag, *other), S_OK);
  struct Case {
    const wchar_t* name;
    std::wstring value;
  };
  const Case cases[] = {
      {L"Image", m_path},
      {L"Frame", L"3"},
      {L"FrameCount", L"4"},
      {L"Layout", L"Pan"},
      {L"Alignment", L"Bottom" + m_fm + L"Left"},
      {L"BorderAlignment", L"Top Right"},
      {L"BackgroundColor", L"Red"},
      {L"Caption", L"Saved"},
      {L"CaptionColor", L"Blue"},
      {L"Zoom", L"2"},
      {L"CaptionAlignment", L"Top" + m_fm + L"Right"},
      {L"CaptionOffset", L"4" + m_fm + L"5"},
      {L"ImageOffset", L"6" + m_fm + L"7"},
      {L"ResizeUsingGDIPlus", L"0"},
      {L"AnimationDelay", L"80"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(other->GetProperty(c.name).Text(), c.value) << testing::PrintToString(c.name);
}

// The groups a control reads depend on the stored major version. The cases share one bag, so the
// two values erased for version 1 stay erased for versions 3 and 0.
TEST_F(PictureBag, VersionGatesAndStoredDefaults) {
  SetSample();
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  // Version 1 without a background or border sides: their stored defaults;
  // the later groups are not read.
  bag.m_values[L"VerMajor"] = COleVariant(1L);
  bag.m_values.erase(L"BackgroundColor");
  bag.m_values.erase(L"BorderAlignment");
  HostedControl* v1 = Add(RECT{220, 10, 420, 110});
  ASSERT_EQ(Load(bag, *v1), S_OK);
  // A value missing from the bag gets a stored default, None, which differs from the 3DFace and
  // All of a new control.
  EXPECT_EQ(v1->GetProperty(L"BackgroundColor").Text(), L"None");
  EXPECT_EQ(v1->GetProperty(L"BorderAlignment").Text(), L"None");
  EXPECT_EQ(v1->GetProperty(L"Layout").Text(), L"Pan");
  // The bag still holds the caption and the offsets. They read as in a new control because the
  // version says they are not there.
  EXPECT_EQ(v1->GetProperty(L"Caption").Text(), L"");
  EXPECT_EQ(v1->GetProperty(L"ImageOffset").Text(), L"0" + m_fm + L"0");
  // Version 3: the caption alignment but not the offsets.
  bag.m_values[L"VerMajor"] = COleVariant(3L);
  HostedControl* v3 = Add(RECT{220, 120, 420, 220});
  ASSERT_EQ(Load(bag, *v3), S_OK);
  EXPECT_EQ(v3->GetProperty(L"CaptionAlignment").Text(), L"Top" + m_fm + L"Right");
  EXPECT_EQ(v3->GetProperty(L"CaptionOffset").Text(), L"0" + m_fm + L"0");
  // ResizeUsingGDIPlus was saved as 0, so the 1 shows that version 3 does not read it.
  EXPECT_EQ(v3->GetProperty(L"ResizeUsingGDIPlus").Long(), 1);
  // Version 0: nothing beyond the version.
  bag.m_values[L"VerMajor"] = COleVariant(0L);
  HostedControl* v0 = Add(RECT{10, 120, 210, 220});
  ASSERT_EQ(Load(bag, *v0), S_OK);
  EXPECT_EQ(v0->GetProperty(L"Image").Text(), L"");
  // Nothing was read, so this is the value of a new control and not the stored default None.
  EXPECT_EQ(v0->GetProperty(L"BackgroundColor").Text(), L"3DFace");
}

// A stored set of both a control part and an image loads as the setters
// would apply them: an image that loads ends the part, one that does not
// leaves it.
TEST_F(PictureBag, AStoredImageThatLoadsEndsTheStoredControlPart) {
  SetSample();
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  bag.m_values[L"ControlPart"] = COleVariant(L"TB Divider");
  const struct {
    std::wstring image;
    const wchar_t* part;
    long width;
  } cases[] = {
      {m_path, L"None", 40 / 4},
      {m_dir / L"missing.bmp", L"TB Divider", 0},
  };
  for (const auto& c : cases) {
    bag.m_values[L"Image"] = COleVariant(c.image.c_str());
    // A new control for each case, so that the image or part of the case before cannot affect the
    // result.
    HostedControl* other = Add(RECT{220, 10, 420, 110});
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(Load(bag, *other), S_OK);
    EXPECT_EQ(other->GetProperty(L"ControlPart").Text(), c.part) << testing::PrintToString(c.image);
    EXPECT_EQ(other->GetProperty(L"Width").Long(), c.width) << testing::PrintToString(c.image);
  }
}

// --- Bad input ---

// Mutated image bytes through LoadRawImage and as files, and mutated texts
// through the text setters: no crash, no hang, the Part's defaults.
TEST_F(PictureHosted, MutatedImagesAndTextsNeverBreakTheControl) {
  // The fixed seed gives the same mutations on every run, so a failure can be repeated.
  std::mt19937 rng(20261217);
  const Bytes seed = MakeBmp(9, 7, [](int x, int y) { return RGB(x * 20, y * 30, 99); });
  void* block = nullptr;
  for (UINT_PTR at = 0x30000000; block == nullptr && at < 0x70000000; at += 0x01000000)
    block = ::VirtualAlloc(reinterpret_cast<void*>(at), 0x10000, MEM_RESERVE | MEM_COMMIT,
                           PAGE_READWRITE);
  ASSERT_NE(block, nullptr);
  const long address = static_cast<long>(reinterpret_cast<UINT_PTR>(block));
  Set(L"Layout", L"Thumbnail");
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 300; ++i) {
    Bytes b = seed;
    // One to eight edits, applied one after another to the same copy of the seed image.
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      switch (rng() % 4) {
        case 0:
          b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
          break;
        case 1:
          // The + 1 keeps at least one byte, so the remainders by b.size() in later edits never
          // divide by zero.
          b.resize(rng() % b.size() + 1);
          break;
        case 2:
          b[2 + rng() % 52] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
          break;
        default:
          b.insert(b.begin() + rng() % b.size(), static_cast<std::uint8_t>(rng()));
          break;
      }
    }
    if (b.size() > 0x10000) b.resize(0x10000);
    ::memcpy(block, b.data(), b.size());
    const long n = static_cast<long>(b.size());
    const long ok = m_control->Call(L"LoadRawImage", {address, n}).Long();
    // A damaged image may still load, so either answer is accepted. What counts is that the call
    // comes back with one of the two.
    EXPECT_TRUE(ok == 0 || ok == 1);
    // Every tenth mutant also goes through a file, a random frame count from 0 to 4 and a paint,
    // in the Stretch and Pan layouts by turns.
    if (i % 10 == 0) {
      WriteFileBytes(m_dir / L"mutant.bmp", b);
      Set(L"Image", m_dir / L"mutant.bmp");
      Set(L"FrameCount", static_cast<long>(rng() % 5));
      Set(L"Layout", (i / 10) % 2 ? L"Pan" : L"Stretch");
      Paint();
    }
  }
  // The alphabet consists of separators, digits and letters found in the names and codes, so
  // random texts get further into the parsers than arbitrary characters would.
  const std::wstring marks = std::wstring(L" |") + m_fm + L"-0123456789xyzABLRTNI_";
  for (int i = 0; i < 400; ++i) {
    std::wstring t;
    const int len = static_cast<int>(rng() % 24);
    for (int k = 0; k < len; ++k) t += marks[rng() % marks.size()];
    for (const wchar_t* name : {L"OmniProperty", L"BorderAlignment", L"Alignment", L"ImageOffset",
                                L"CaptionOffset", L"ScrollPos", L"Font", L"TransparentColor"})
      Set(name, t);
  }
  // The time limit stands for "no hang": it covers both loops together and is checked only once
  // they have finished.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  // One more paint shows that the control still works after the last random texts.
  Paint();
  ::VirtualFree(block, 0, MEM_RELEASE);
}

// --- Type library ---

TEST_F(PictureHosted, RegistersItsIdentity) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELPicture,
                                      L"ZEL Picture Control");
}

// Compares the control's dispatch map and this event list with the type library in the DLL. The
// rows give id, name and number of arguments, so a change to an event has to be made here as well.
TEST(PictureTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELPictureCtrl::GetThisDispatchMap(), DIID__DZELPicture, DIID__DZELPictureEvents,
      {{1, L"OnClick", 4},
       {2, L"OnCustomDraw", 4},
       {3, L"OnDblClick", 4},
       {4, L"OnFileDrop", 2},
       {5, L"OnHScroll", 1},
       {8, L"OnVScroll", 1},
       {9, L"OnZoom", 1}},
      CZELPictureCtrl::guid, L"ZELPicture", L"ZEL Picture Control");
}

TEST(PictureTypeLib, LoadRawImageIsNotDeclared) {
  ITypeLib* pLib = nullptr;
  // REGKIND_NONE reads the library from the file without registering it, so the test leaves the
  // registry as it is.
  ASSERT_EQ(
      ::LoadTypeLibEx(zel::testing::BesideTest(L"ZelControls.dll").c_str(), REGKIND_NONE, &pLib),
      S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(DIID__DZELPicture, &pInfo), S_OK);
  LPOLESTR name = const_cast<LPOLESTR>(L"LoadRawImage");
  MEMBERID id = 0;
  // The name is unknown to the type information, although the control answers it with id 108 at
  // run time.
  EXPECT_NE(pInfo->GetIDsOfNames(&name, 1, &id), S_OK);
  BSTR first = nullptr;
  UINT n = 0;
  EXPECT_NE(pInfo->GetNames(6, &first, 1, &n), S_OK);  // no member 6 either
  pInfo->Release();
  pLib->Release();
}

}  // namespace
