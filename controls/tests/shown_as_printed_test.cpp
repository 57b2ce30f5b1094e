// Controls with child windows or a frame and scroll bars of their own, each
// made by ProgID on a host form on a display: every window of the control
// shows on the screen as the form's picture prints it, its frame, its
// scroll bars' arrows and thumbs and each child's face.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/ShownAsPrinted.h"

namespace {

using zel::testing::PictureProbe;

// A row of kCases. The sets are applied before the form is shown and act runs after, so a row can
// cover both a resting control and one with an edit open; rows that leave act out get nullptr and
// skip that step.
struct ShownCase {
  const char* name;
  const wchar_t* progId;
  SIZE size;
  // "Name=Value" or "Name(Index)=Value", the host's delimiter names in the
  // value, set in order.
  std::vector<const wchar_t*> sets;
  // What is done to the control after the sets (an edit begun), or none.
  void (*act)(zel::host::HostedControl* control) = nullptr;
};

// Found by googletest through the namespace of ShownCase, so it has to stay beside that type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownAsPrinted : public zel::testing::RegisteredControlTest,
                       public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownAsPrinted, EveryWindowOfTheControlShowsAsItPrints) {
  const ShownCase& c = GetParam();
  // The size is turned into edges 10 pixels in from the form's corner: the Splitter's {12, 100}
  // becomes the rectangle 10, 10, 22, 110.
  m_control = AddControl(c.progId, RECT{10, 10, 10 + c.size.cx, 10 + c.size.cy});
  ASSERT_NE(m_control, nullptr);
  const bool high = zel::host::UsesHighDelimiters();
  for (const wchar_t* text : c.sets) {
    zel::host::PropertySet set;
    ASSERT_TRUE(zel::host::ParsePropertySet(text, &set));
    // Only the value is expanded, after the split, so the name and index are taken as written.
    const std::wstring value = zel::host::ExpandDelimiterNames(set.value, high);
    // "PaneWidth(2)=120" takes the indexed call with name PaneWidth, index 2 and value 120;
    // "Border=XP" has no index and takes the plain one.
    const auto result =
        set.indexed
            ? m_control->SetIndexed(set.name.c_str(), zel::host::VariantArg(set.index), value)
            : m_control->SetProperty(set.name.c_str(), zel::host::VariantArg(value));
    // A refused property ends the test here, so a half-configured control is never compared.
    ASSERT_TRUE(result.ok()) << testing::PrintToString(std::wstring(text));
  }
  // The client area leaves 10 pixels on each side of the control: 320 by 140 for the Editor's 300
  // by 120. AdjustWindowRect moves left and top below zero for the frame and caption, hence the
  // differences used as width and height.
  RECT frame = {0, 0, c.size.cx + 20, c.size.cy + 20};
  ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(m_form.hwnd(), SW_SHOWNOACTIVATE);
  // Painting depends on messages being dispatched, so the form needs this time before its screen
  // content is read.
  zel::testing::PumpFor(50);

  if (c.act != nullptr) {
    c.act(m_control);
    // Past the frame's fade to the focused look.
    zel::testing::PumpFor(700);
  }
  // Gathered after act, so that windows it opened can be among the probes.
  const std::vector<PictureProbe> probes =
      zel::testing::WindowTreeProbes(m_control->window(), m_form.hwnd());
  // With no probes the comparison would have nothing to check and could pass for nothing.
  ASSERT_FALSE(probes.empty());
  zel::testing::ExpectShownAsPrinted(m_form, probes);
}

// The Tree's in-place editor over its first item.
void EditFirstItem(zel::host::HostedControl* control) {
  // "A" is the key in the first row of the TreeEditing case's ItemList, so the two must change
  // together.
  EXPECT_TRUE(control->Call(L"EditItem", {L"A", 0L, 1L, 0L}).ok());
}

// The EditTable's in-place editor over its second column's first cell.
void EditCell(zel::host::HostedControl* control) {
  // Column first, then row. The expanded text is kept in a local because the call receives only a
  // pointer into it.
  const std::wstring cell =
      zel::host::ExpandDelimiterNames(L"2@FM1", zel::host::UsesHighDelimiters());
  EXPECT_TRUE(control->Call(L"EditCell", {cell.c_str()}).ok());
}

// Order within sets matters where one property sizes another, as PaneCount=3 precedes the settings
// of pane 3. In the EditTable's LIST, @FM parts rows and @VM parts cells: three rows of four
// cells, matching its four titles.
const ShownCase kCases[] = {
    {"Editor",
     L"ZEL.Editor.1",
     {300, 120},
     {L"ShowLineNumbers=1",
      L"Text=Function Greet(Name)@CRLF* Says hello, or hello to the world, and a long line at "
      L"that@CRLFIf Len(Name) Then@CRLF   Text = \"Hello, \" : Name@CRLFEnd Else@CRLF   GoSub "
      L"World@CRLFEnd@CRLFReturn Text@CRLF@CRLFWorld:@CRLF   Text = \"Hello, world\"@CRLFReturn"}},
    {"Tree",
     L"ZEL.Tree.1",
     {200, 80},
     {L"Border=XP", L"DefExpanded=1",
      L"ItemList=1@VMA@VMFirst@FM2@VMB@VMSecond@FM2@VMC@VMThird@FM1@VMD@VMFourth@FM1@VME@VMFifth@"
      L"FM1"
      L"@VMF@VMSixth"}},
    {"Panel",
     L"ZEL.Panel.1",
     {200, 120},
     {L"Border=XP", L"Background=Vertical(Gradient(Window, 3DShadow))", L"Height=360"}},
    {"EditTable",
     L"ZEL.EditTable.1",
     {300, 100},
     {L"Dimension=4@FM8", L"TitleList=Name@VMCity@VMCountry@VMSince",
      L"LIST=Ada@VMLondon@VMEngland@VM1815@FMAlan@VMWilmslow@VMEngland@VM1912@FMGrace@VMNew "
      L"York@VMUSA@VM1906"}},
    {"ReportTable",
     L"ZEL.ReportTable.1",
     {300, 120},
     {L"ColumnList=Region@VMText@VM110@VM0@VM1@VM@VM1@VM1"
      L"@FMAmount@VMNumber@VM190@VM0@VM1@VM@VM1@VM1@VM@VMRight",
      L"HorizontalScroll=1",
      L"LIST=North@VM120@FMSouth@VM80@FMNorth@VM45@FMSouth@VM30@FMNorth@VM15@FMEast@VM5"
      L"@FMWest@VM7"}},
    {"Picture", L"ZEL.Picture.1", {120, 80}, {L"Border=Bevel Sunken", L"BackgroundColor=Window"}},
    {"Splitter", L"ZEL.Splitter.1", {12, 100}, {L"Orientation=Vertical", L"ShowGripper=1"}},
    {"StatusBar",
     L"ZEL.StatusBar.1",
     {420, 22},
     {L"PaneCount=3", L"PaneCaption(1)=Ready", L"PaneType(2)=Progress Percent",
      L"PaneBehavior(2)=Fixed", L"PaneWidth(2)=120", L"PanePercent(2)=40", L"PaneType(3)=NumLock",
      L"PaneCaption(3)=NUM", L"PaneBehavior(3)=Fixed", L"PaneWidth(3)=40"}},
    {"ShortcutBar",
     L"ZEL.ShortcutBar.1",
     {200, 200},
     {L"Theme=Office2007Blue", L"GroupCount=3", L"GroupCaption(1)=Mail",
      L"GroupCaption(2)=Calendar", L"GroupCaption(3)=Contacts", L"GroupItemCount(1)=3",
      L"GroupExpanded(1)=1"}},
    {"Sketch", L"ZEL.Sketch.1", {760, 380}, {L"Panes=Labels@VMStreet Names@VM1@FMIcons@VMSigns"}},
    {"DatePicker",
     L"ZEL.DatePicker.1",
     {440, 200},
     {L"Border=XP", L"Theme=Office2007Blue", L"Autosize=0", L"GridSize=2@FM1", L"ShowWeekNumbers=1",
      L"NoneButtonVisible=1"}},
    {"TreeEditing",
     L"ZEL.Tree.1",
     {200, 80},
     {L"ItemList=1@VMA@VMFirst item@FM1@VMB@VMSecond item"},
     &EditFirstItem},
    {"EditTableEditing",
     L"ZEL.EditTable.1",
     {360, 100},
     {L"Dimension=3@FM2", L"TitleList=Name@VMCity@VMCountry",
      L"LIST=Ada@VMLondon@VMEngland@FMAlan@VMWilmslow@VMEngland"},
     &EditCell},
};

// The suffix comes from name, not progId, because test names must be unique and Tree and
// TreeEditing share one ProgID. A new row's name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, ShownAsPrinted, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
