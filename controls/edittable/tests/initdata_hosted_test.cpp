// The init data through the registered library: two EditTables made by
// ProgID on a host form and driven by name, one's block handed to the other
// by address; then a control made by ProgID without a window, given a block
// before its window exists.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/LayoutReader.h"
#include "zel/testing/AttachedControl.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"

using zel::host::HostedControl;
using zel::testing::DispatchDriver;
using zel::testing::VariantArg;
using Bytes = std::vector<BYTE>;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.EditTable.1";

// The control's init data, copied from the address it answers.
Bytes TakeBlock(const DispatchDriver& d) {
  const long address = d.Call(L"GetInitData").Long();
  const long n = d.Call(L"GetInitDataSize").Long();
  if (!address || n <= 0) return Bytes();
  const auto* p = reinterpret_cast<const BYTE*>(static_cast<INT_PTR>(address));
  return Bytes(p, p + n);
}

bool GiveBlock(const DispatchDriver& d, const Bytes& b) {
  return d
      .Call(L"SetInitData", {VariantArg(static_cast<long>(reinterpret_cast<INT_PTR>(b.data()))),
                             VariantArg(static_cast<long>(b.size()))})
      .ok();
}

std::wstring Indexed(const DispatchDriver& d, const wchar_t* name, const std::wstring& index) {
  DISPID id = 0;
  EXPECT_EQ(d.IdOfName(name, &id), S_OK) << ::testing::PrintToString(name);
  VariantArg arg(index);
  return d.Invoke(id, DISPATCH_PROPERTYGET, {arg.get()}).Text();
}

bool PutIndexed(const DispatchDriver& d, const wchar_t* name, const std::wstring& index,
                const std::wstring& value) {
  DISPID id = 0;
  if (d.IdOfName(name, &id) != S_OK) return false;
  VariantArg a(index), b(value);
  return d.Invoke(id, DISPATCH_PROPERTYPUT, {a.get(), b.get()}).ok();
}

// The library's marks, learnt from the field mark it joins Dimension with.
struct Marks {
  explicit Marks(wchar_t fm) : fm(1, fm), vm(1, fm - 1), tm(1, fm - 3), stm(1, fm - 4) {}
  std::wstring fm, vm, tm, stm;
};

// Every getter the layout stands behind, by name: data, attributes, header
// sizes and flags, positions, flags, the selection look, colours, fonts and
// combo cells.
std::wstring Snapshot(const DispatchDriver& d) {
  std::wstring s;
  for (const wchar_t* name :
       {L"Dimension", L"LIST", L"SelPos", L"FreezePos", L"ScrollPos", L"ScrollStep",
        L"AutoColors", L"AutoNumbers", L"SelectionStyle", L"WorkspaceBkColor",
        L"ScrollBarsVisible", L"BorderType", L"MinCellSize", L"ResetSelPos", L"ShowBorderGrid",
        L"AllowXPTheme", L"RowsToRecords", L"MultilineDelim", L"TrimOutput", L"ShowToolTips",
        L"SuppressMouseMoveEvent", L"ToolTipDelay", L"DblClickToEdit", L"QuickTabOut",
        L"SingleEscape", L"PassEnterKey", L"NewRowCount", L"AllowDeletions", L"AllowInserts",
        L"BlankRowManagement", L"DefaultCancelBehavior", L"ImageList"})
    s += std::wstring(name) + L"=" + d.GetProperty(name).Text() + L"\n";
  const std::wstring dim = d.GetProperty(L"Dimension").Text();
  const int nCols = _wtoi(dim.c_str()), nRecords = _wtoi(dim.c_str() + dim.find_first_not_of(
                                                                            L"0123456789") + 1);
  const std::wstring all =
      L"1-" + std::to_wstring(nCols) + L";1-" + std::to_wstring(nRecords);
  for (const wchar_t* name :
       {L"CellText", L"CellColors", L"CellMerge", L"CellType", L"CellFont", L"CellAlignment",
        L"CellPadding", L"CellSelColors", L"CellCheck", L"CellComboData", L"CellComboSelPos"})
    s += std::wstring(name) + L"=" + Indexed(d, name, all) + L"\n";
  for (int c = 1; c <= nCols; ++c) {
    s += L"DataColumn " + std::to_wstring(c) + L"=" +
         Indexed(d, L"DataColumn", std::to_wstring(c)) + L"\n";
    for (int r = 1; r <= nRecords; ++r)
      s += L"CellMerge=" + Indexed(d, L"CellMerge", std::to_wstring(c) + L";" + std::to_wstring(r)) +
           L"\n";
  }
  for (int r = 1; r <= nRecords; ++r)
    s += L"DataRow " + std::to_wstring(r) + L"=" + Indexed(d, L"DataRow", std::to_wstring(r)) + L"\n";
  s += L"HeaderColumn=" + Indexed(d, L"HeaderColumn", L"1") + L"\n";
  for (const wchar_t* name : {L"HeaderText", L"HeaderColors", L"HeaderFont"})
    s += std::wstring(name) + L"=" + Indexed(d, name, L"All;1") + L"\n";
  for (int k = 1; k <= 12; ++k)
    s += L"F" + std::to_wstring(k) + L"=" + Indexed(d, L"FunctionKey", L"F" + std::to_wstring(k)) +
         L"\n";
  return s;
}

// The snapshot less what a Combo type's list gives.
std::wstring WithoutLists(const std::wstring& snapshot) {
  std::wstring out;
  size_t at = 0;
  while (at < snapshot.size()) {
    size_t end = snapshot.find(L'\n', at);
    if (end == std::wstring::npos) end = snapshot.size();
    const std::wstring line = snapshot.substr(at, end - at);
    if (line.rfind(L"CellType=", 0) != 0 && line.rfind(L"CellComboData=", 0) != 0)
      out += line + L"\n";
    at = end + 1;
  }
  return out;
}

// The client area as the control paints it, pixel by pixel.
std::vector<COLORREF> Image(HWND h) {
  RECT rc;
  ::GetClientRect(h, &rc);
  zel::testing::DibTarget dib(rc.right, rc.bottom);
  ::SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < rc.bottom; ++y)
    for (int x = 0; x < rc.right; ++x) pixels.push_back(dib.Pixel(x, y));
  return pixels;
}

// A grid of three fields and three records that touches every part of the
// layout: a merge, shared appearances, a font, header sizes and texts, check
// boxes, two Combo columns (one cell with rows of its own), positions,
// flags and the look.
void MakeGrid(const DispatchDriver& d, const Marks& m) {
  auto set = [&](const wchar_t* name, const VariantArg& v) {
    EXPECT_TRUE(d.SetProperty(name, v).ok()) << ::testing::PrintToString(name);
  };
  auto put = [&](const wchar_t* name, const std::wstring& index, const std::wstring& value) {
    EXPECT_TRUE(PutIndexed(d, name, index, value)) << ::testing::PrintToString(name) << index;
  };
  set(L"Dimension", L"4" + m.fm + L"3");
  set(L"LIST", L"Ada" + m.vm + L"London" + m.vm + m.vm + L"1" + m.fm + L"Alan" + m.vm +
                   L"Wilmslow" + m.vm + m.vm + L"0" + m.fm + L"Grace");
  put(L"CellType", L"3;All",
      L"Combo" + m.fm + m.vm + m.vm + L"England" + m.stm + L"USA" + m.tm + L"London" + m.stm +
          L"Washington");
  put(L"CellComboData", L"3;3", L"Finland" + m.stm + L"Sweden");
  put(L"CellComboSelPos", L"3;1", L"2");
  put(L"CellType", L"4;All", L"Check Box");
  put(L"CellCheck", L"4;1", L"1");
  put(L"CellColors", L"1-2;1-2", L"Navy" + m.fm + L"LightYellow");
  put(L"CellFont", L"2;3", L"Courier New" + std::wstring(1, m.fm[0] - 2) + L"-15");
  put(L"CellAlignment", L"1;All", m.fm + L"Right");
  put(L"CellMerge", L"1;2", L"1" + m.fm + L"2");
  put(L"HeaderText", L"2;1", L"Name");
  put(L"DataColumn", L"2", L"90");
  put(L"DataRow", L"3", L"30");
  put(L"HeaderColors", L"All;1", L"Maroon");
  put(L"FunctionKey", L"F5", L"Option");
  set(L"FreezePos", L"1" + m.fm + L"1");
  set(L"SelPos", L"2" + m.fm + L"3");
  set(L"AutoColors", L"Row( Red; Blue; Black; White; 2 )");
  set(L"WorkspaceBkColor", L"Green");
  set(L"BorderType", L"Flat");
  set(L"SelectionStyle", L"Row");
  set(L"ScrollStep", L"2" + m.fm + L"3");
  set(L"MinCellSize", 4L);
  set(L"ToolTipDelay", 700L);
  set(L"AllowDeletions", 0L);
  set(L"QuickTabOut", 1L);
  set(L"NewRowCount", 2L);
  set(L"DefaultCancelBehavior", 1L);
  set(L"BlankRowManagement", L"1");
}

class EditTableHostedInitData : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 410, 210});
    m_copy = AddControl(kProgId, RECT{10, 220, 410, 420});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_copy, nullptr);
    const std::wstring dim = Text(L"Dimension");
    ASSERT_EQ(dim.size(), 3u);
    m_marks = Marks(dim[1]);
  }
  DispatchDriver Driver(HostedControl* c) { return DispatchDriver(c->dispatch()); }

  Marks m_marks{L'\xFE'};
  HostedControl* m_copy = nullptr;
};

TEST_F(EditTableHostedInitData, RoundTripBetweenTwoHostedControls) {
  const DispatchDriver source = Driver(m_control), copy = Driver(m_copy);
  MakeGrid(source, m_marks);
  ASSERT_FALSE(HasFailure());
  const std::wstring before = Snapshot(source);
  const Bytes block = TakeBlock(source);
  ASSERT_GT(block.size(), 71u);
  EXPECT_EQ(source.Call(L"GetInitDataSize").Long(), static_cast<long>(block.size()));
  ASSERT_TRUE(GiveBlock(copy, block));
  EXPECT_EQ(copy.Call(L"GetInitDataSize").Long(), 0) << "no block kept after a put";
  EXPECT_EQ(Snapshot(copy), before);
  EXPECT_EQ(Snapshot(source), before) << "the source is left as it was";

  // The copy writes the same block, and its counts are its cells'.
  const Bytes again = TakeBlock(copy);
  EXPECT_EQ(again == block, true) << "the copy's block differs";
  const edittable_test::LayoutBlock b = edittable_test::ReadLayout(again);
  ASSERT_TRUE(b.ok) << b.error;
  EXPECT_EQ(edittable_test::AuditLayoutCounts(b), "");

  // The copy shows what it took.
  EXPECT_EQ(Image(m_copy->window()) == Image(m_control->window()), true)
      << "the copy paints another grid";
}

// A control made by ProgID that never had a window reads a block; its
// getters answer from it, and the window made for it afterwards shows it.
TEST(EditTableInitDataWithoutWindow, BlockReadBeforeTheWindow) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  HostedControl* hosted = form.AddControl(kProgId, RECT{10, 10, 410, 210});
  ASSERT_NE(hosted, nullptr);
  const DispatchDriver source(hosted->dispatch());
  const std::wstring dim = source.GetProperty(L"Dimension").Text();
  ASSERT_EQ(dim.size(), 3u);
  const Marks m(dim[1]);
  MakeGrid(source, m);
  ASSERT_FALSE(::testing::Test::HasFailure());
  const std::wstring before = Snapshot(source);
  const Bytes block = TakeBlock(source);

  CLSID clsid;
  ASSERT_EQ(::CLSIDFromProgID(kProgId, &clsid), S_OK);
  IUnknown* pUnknown = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&pUnknown)),
            S_OK);
  IDispatch* pDisp = nullptr;
  ASSERT_EQ(pUnknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDisp)), S_OK);
  {
    const DispatchDriver d(pDisp);
    ASSERT_EQ(d.GetProperty(L"HANDLE").Long(), 0) << "made without a window";
    ASSERT_TRUE(GiveBlock(d, block));
    // A Combo type's list needs its owner window: until then the types name
    // no list.
    EXPECT_EQ(WithoutLists(Snapshot(d)), WithoutLists(before));
    // Its own block holds the same grid.
    const Bytes own = TakeBlock(d);
    EXPECT_EQ(d.Call(L"GetInitDataSize").Long(), static_cast<long>(own.size()));
    const edittable_test::LayoutBlock early = edittable_test::ReadLayout(own),
                                      given = edittable_test::ReadLayout(block);
    ASSERT_TRUE(early.ok) << early.error;
    ASSERT_EQ(early.rows.size(), given.rows.size());
    for (size_t r = 0; r < given.rows.size(); ++r)
      for (size_t c = 0; c < given.rows[r].size() && c < early.rows[r].size(); ++c)
        EXPECT_EQ(early.rows[r][c].text, given.rows[r][c].text) << c << "," << r;

    // The window: the control attached to a container window of the form.
    zel::testing::AttachedControl attached;
    ASSERT_EQ(attached.Attach(pUnknown, form.hwnd(), RECT{10, 220, 410, 420}), S_OK);
    const HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(d.GetProperty(L"HANDLE").Long()));
    ASSERT_NE(window, nullptr) << "the control has its window now";
    EXPECT_EQ(Snapshot(d), before) << "the window starts from the block";
    EXPECT_EQ(TakeBlock(d) == block, true) << "the block the control writes differs";
    EXPECT_EQ(Image(window) == Image(hosted->window()), true) << "the window shows another grid";
  }
  pDisp->Release();
  pUnknown->Release();
}

}  // namespace
