// The context menu of a registered, hosted Editor, opened by WM_CONTEXTMENU
// and driven from the keyboard as a user would: which menu opens where, the
// items' states as the menu shows them, and the chosen commands' effects.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <cstring>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorIds.h"
#include "core/graphics/ColorUtils.h"
#include "zel/testing/LowBlock.h"
#include "zel/testing/MenuDriver.h"

#include "HostedEditorTest.h"

namespace {

using zel::testing::MenuDriver;

// Dispatch ids that fired() compares with the recorded events; an event with any other id is
// ignored there.
constexpr DISPID kOnOpenSource = 13;
constexpr DISPID kFindMenuClicked = 15;

// A null item counts as not greyed, so expecting true also proves that the item is in the menu,
// while expecting false does not. Only MF_GRAYED is looked at: an item with MF_DISABLED alone
// gives false, which is why the margin test compares the state bits itself.
bool Greyed(const MenuDriver::Item* pItem) {
  return pItem != nullptr && (pItem->nState & MF_GRAYED) != 0;
}

// Keeps the menu's order, so ids[0] is the top item.
std::vector<UINT> Ids(const std::vector<MenuDriver::Item>& items) {
  std::vector<UINT> ids;
  for (const MenuDriver::Item& item : items) ids.push_back(item.nId);
  return ids;
}

// Tests set a text or record, place the caret or selection, construct a MenuDriver and only then
// send the request. The driver has to exist first because SendMessageW returns only when the
// window has handled the message.
class EditorContextMenu : public editor_test::HostedEditorTest {
 protected:
  // A fatal assertion in a called function returns from that function only, so HasFatalFailure is
  // asked after each step to stop here as well.
  void SetUp() override {
    HostedEditorTest::SetUp();
    if (HasFatalFailure()) return;
    ReadOptions();
    if (HasFatalFailure()) return;
    // The line numbers as the session's options leave them: off here.
    Set(L"ShowLineNumbers", 0L);
  }
  // Styles the whole text at once instead of waiting for a paint, and empties the undo buffer so
  // that setting the text is not itself an edit that Undo could take back.
  void SetText(const std::wstring& text) {
    Set(L"Text", text);
    Sci(SCI_COLOURISE, 0, -1);
    Sci(SCI_EMPTYUNDOBUFFER);
  }
  // Loads the record from the test's memory (where the host's long
  // addresses reach) in record mode.
  void LoadRecord(const std::wstring& record) {
    // No terminating null is copied; the length in characters goes to LoadTextW separately. The
    // record has to fit into m_block.
    std::memcpy(m_block.as<wchar_t>(), record.data(), record.size() * sizeof(wchar_t));
    ASSERT_TRUE(
        m_control->Call(L"LoadTextW", {m_block.address(), static_cast<long>(record.size()), 1L})
            .ok());
  }
  // The client x where the text starts (after margins 0, 1 and 2).
  int TextLeft() const {
    // Margins start at client x 0, so the sum of their widths is the first pixel of the text. The
    // value goes stale when line numbers or the record layout change margin 0, so ask again after
    // such a change.
    return static_cast<int>(Sci(SCI_GETMARGINWIDTHN, 0) + Sci(SCI_GETMARGINWIDTHN, 1) +
                            Sci(SCI_GETMARGINWIDTHN, 2));
  }
  // A right click's request at a client point (the keyboard's: -1, -1).
  void RequestAt(int x, int y, bool bClient = true) const {
    // The keyboard's -1, -1 is a marker and not a point, so it must skip the conversion to screen
    // coordinates. The casts to short keep negative screen coordinates intact in the packed
    // LPARAM.
    POINT pt = {x, y};
    if (bClient) ::ClientToScreen(m_hWnd, &pt);
    ::SendMessageW(m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                   MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)));
  }
  void InText() const { RequestAt(TextLeft() + 40, 20); }
  // Client x 1 is inside a margin even when margin 0 has no width, as long as the margins after it
  // are wider than one pixel.
  void InMargin() const { RequestAt(1, 20); }
  void Select(sptr_t anchor, sptr_t caret) const { Sci(SCI_SETSEL, anchor, caret); }
  // The :: on the inner call is needed, since the plain name would call this function again. If
  // the clipboard cannot be opened, it keeps its content.
  static void EmptyClipboard() {
    if (::OpenClipboard(nullptr)) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
  }

  zel::testing::LowBlock m_block{1 << 16};
};

// --- Which menu ---

TEST_F(EditorContextMenu, TheMarginsOpenTheMarginMenuAndTheTextAnEditMenu) {
  SetText(L"first line\r\nsecond");
  Set(L"ShowLineNumbers", 1L);
  // Measured after the line numbers are switched on, because they widen margin 0. The cases then
  // meet at the border: nText - 1 is the last margin pixel and nText the first one of the text.
  const int nText = TextLeft();
  ASSERT_GT(Sci(SCI_GETMARGINWIDTHN, 0), 0);
  struct Case {
    int x;
    UINT firstId;  // 0: no menu
  } cases[] = {{0, ID_ZELEDITOR_LINENUMBERS},
               {nText - 1, ID_ZELEDITOR_LINENUMBERS},
               {nText, ID_ZELEDITOR_ICONV},
               {nText + 200, ID_ZELEDITOR_ICONV}};
  for (const Case& c : cases) {
    // A new driver for each case; it goes out of scope before the next request.
    MenuDriver menu(MenuDriver::Look);
    RequestAt(c.x, 20);
    ASSERT_TRUE(menu.Opened()) << c.x;
    ASSERT_FALSE(menu.Items().empty());
    EXPECT_EQ(menu.Items()[0].nId, c.firstId) << c.x;
  }
}

TEST_F(EditorContextMenu, TheKeyboardsRequestAndPointsOutsideShowNothing) {
  SetText(L"text");
  RECT rc;
  ::GetClientRect(m_hWnd, &rc);
  {
    MenuDriver menu(MenuDriver::Look, 0, 400);
    RequestAt(-1, -1, false);
    EXPECT_FALSE(menu.Opened()) << "the menu key";
  }
  {
    MenuDriver menu(MenuDriver::Look, 0, 400);
    // Three pixels past the right edge, at a height that does open a menu when x is inside.
    RequestAt(rc.right + 3, 20);
    EXPECT_FALSE(menu.Opened()) << "right of the client area";
  }
}

TEST_F(EditorContextMenu, WithoutGotoSourceTheEditMenuOffersPlainCopiesAndNoFind) {
  SetText(L"hello world");
  Set(L"EnableGotoSource", 0L);
  {
    MenuDriver menu(MenuDriver::Look);
    InText();
    ASSERT_TRUE(menu.Opened());
    const std::vector<UINT> ids = Ids(menu.Items());
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_FIND), nullptr);
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_GOTOSOURCE), nullptr);
    ASSERT_NE(menu.Find(ID_ZELEDITOR_COPYBOARDS), nullptr);
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_COPY)->text, L"Copy");
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_COPYBOARDS)->text, L"Copy to Message Boards");
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_COPYHTML)->text, L"Copy as HTML Code");
    // IConv and OConv stay plain items, not prepared.
    EXPECT_EQ(ids[0], ID_ZELEDITOR_ICONV);
    EXPECT_EQ(ids[1], ID_ZELEDITOR_OCONV);
  }
  Set(L"EnableGotoSource", 1L);
  // An empty selection at position 6, right after "hello ", touches the start of "world", and that
  // is the word the Find item shows.
  Select(6, 6);
  MenuDriver menu(MenuDriver::Look);
  InText();
  ASSERT_TRUE(menu.Opened());
  ASSERT_NE(menu.Find(ID_ZELEDITOR_FIND), nullptr);
  EXPECT_EQ(menu.Find(ID_ZELEDITOR_FIND)->text, L"Find \"world\"");
  EXPECT_NE(menu.Find(ID_ZELEDITOR_GOTOSOURCE), nullptr);
  EXPECT_EQ(menu.Find(ID_ZELEDITOR_COPY), nullptr) << "the copies are in a submenu";
}

// --- Enabling ---

TEST_F(EditorContextMenu, TheEditCommandsFollowSelectionUndoAndClipboard) {
  SetText(L"hello world");
  // With this off the copy commands are in the top level of the menu, where Find reaches them;
  // with it on they move to a submenu.
  Set(L"EnableGotoSource", 0L);
  Select(3, 3);
  EmptyClipboard();
  const UINT selectionCommands[] = {ID_ZELEDITOR_CUT, ID_ZELEDITOR_COPY, ID_ZELEDITOR_COPYBOARDS,
                                    ID_ZELEDITOR_COPYHTML, ID_ZELEDITOR_DELETE};
  {
    MenuDriver menu(MenuDriver::Look);
    InText();
    ASSERT_TRUE(menu.Opened());
    for (UINT id : selectionCommands) EXPECT_TRUE(Greyed(menu.Find(id))) << id;
    EXPECT_TRUE(Greyed(menu.Find(ID_ZELEDITOR_UNDO)));
    EXPECT_TRUE(Greyed(menu.Find(ID_ZELEDITOR_REDO)));
    EXPECT_TRUE(Greyed(menu.Find(ID_ZELEDITOR_PASTE))) << "an empty clipboard";
    EXPECT_FALSE(Greyed(menu.Find(ID_ZELEDITOR_SELECTALL)));
  }
  // An edit to undo, a selection and text on the clipboard.
  Sci(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>("p"));
  // The "p" went in at caret 3 and made "helplo world". Selecting 0 to 5 afterwards enables the
  // selection commands and leaves that one edit as the step to undo.
  Select(0, 5);
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ASSERT_TRUE(SetClipboardText(CString(L"pasted")));
  {
    MenuDriver menu(MenuDriver::Look);
    InText();
    for (UINT id : selectionCommands) EXPECT_FALSE(Greyed(menu.Find(id))) << id;
    EXPECT_FALSE(Greyed(menu.Find(ID_ZELEDITOR_UNDO)));
    EXPECT_TRUE(Greyed(menu.Find(ID_ZELEDITOR_REDO)));
    EXPECT_FALSE(Greyed(menu.Find(ID_ZELEDITOR_PASTE)));
  }
  // Choosing Undo takes the edit back; then Redo is offered.
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_UNDO);
    InText();
    EXPECT_TRUE(menu.Chosen());
  }
  EXPECT_EQ(Text(L"Text"), L"hello world");
  {
    // Selecting everything is not an edit, so the Redo step left by the Undo above survives it.
    Sci(SCI_SELECTALL);
    MenuDriver menu(MenuDriver::Look);
    InText();
    EXPECT_TRUE(Greyed(menu.Find(ID_ZELEDITOR_SELECTALL))) << "everything is selected";
    EXPECT_FALSE(Greyed(menu.Find(ID_ZELEDITOR_REDO)));
  }
  // Cut, Paste and Select All through the menu.
  const auto choose = [this](UINT id) {
    MenuDriver menu(MenuDriver::Choose, id);
    InText();
    EXPECT_TRUE(menu.Chosen()) << id;
  };
  // Six characters, "hello " with its space, leave "world". Pasting them at its end, position 5,
  // gives "worldhello ", whose 11 characters Select All must cover.
  Select(0, 6);
  choose(ID_ZELEDITOR_CUT);
  EXPECT_EQ(Text(L"Text"), L"world");
  Select(5, 5);
  choose(ID_ZELEDITOR_PASTE);
  EXPECT_EQ(Text(L"Text"), L"worldhello ");
  choose(ID_ZELEDITOR_SELECTALL);
  EXPECT_EQ(Sci(SCI_GETSELECTIONEND) - Sci(SCI_GETSELECTIONSTART), 11);
  SetText(L"hello world");
  // A greyed command cannot be chosen.
  Select(2, 2);
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_DELETE);
    InText();
    EXPECT_FALSE(menu.Chosen());
  }
  EXPECT_EQ(Text(L"Text"), L"hello world");
  // Leaves no pasted text behind for whatever runs next.
  EmptyClipboard();
}

TEST_F(EditorContextMenu, GotoSourceIsOfferedOnANameWithColouringOn) {
  Set(L"EnableGotoSource", 1L);
  SetText(L"call MYPROC\r\n\r\n");
  struct Case {
    sptr_t pos;
    long colour;
    bool enabled;
  } cases[] = {{7, 1, true}, {7, 0, false}, {Sci(SCI_POSITIONFROMLINE, 2), 1, false}};
  for (const Case& c : cases) {
    Set(L"ColorizeEnabled", c.colour);
    Select(c.pos, c.pos);
    MenuDriver menu(MenuDriver::Look);
    InText();
    // Needed before the next check: a missing item would count as not greyed and pass as enabled.
    ASSERT_NE(menu.Find(ID_ZELEDITOR_GOTOSOURCE), nullptr);
    EXPECT_EQ(!Greyed(menu.Find(ID_ZELEDITOR_GOTOSOURCE)), c.enabled) << c.pos << " " << c.colour;
  }
}

TEST_F(EditorContextMenu, ReadOnlyLeavesTheDelimitersAsTheyWere) {
  // Line 0 field 1, line 1 value 1 of field 2 once expanded.
  LoadRecord(L"A" + Fm() + L"b1" + Vm() + L"b2");
  // ExpandCurrLine works on the caret's line, so the caret first goes to the line that holds both
  // values. Expanding turns two lines into three: "A", "b1" and "b2".
  Sci(SCI_GOTOLINE, 1);
  m_control->Call(L"ExpandCurrLine");
  ASSERT_GE(Sci(SCI_GETLINECOUNT), 3);
  Sci(SCI_GOTOLINE, 1);
  // Naming a delimiter command makes the driver open the submenu that holds it, and SubItems then
  // has the six marks. The result goes out through a pointer because ASSERT_EQ needs a function
  // that returns void.
  const auto look = [this](std::vector<bool>* pGreyed) {
    MenuDriver menu(MenuDriver::Look, ID_ZELEDITOR_RM + 2);
    InText();
    ASSERT_EQ(menu.SubItems().size(), 6u);
    pGreyed->clear();
    for (const MenuDriver::Item& item : menu.SubItems()) pGreyed->push_back(Greyed(&item));
  };
  std::vector<bool> greyed;
  look(&greyed);
  EXPECT_EQ(greyed, (std::vector<bool>{true, true, false, false, false, false})) << "a value line";
  Set(L"ReadOnly", 1L);
  // On a writable text this field line would enable all six marks, as the last check shows. The
  // unchanged states therefore prove that opening the menu did not update them.
  Sci(SCI_GOTOLINE, 0);
  look(&greyed);
  EXPECT_EQ(greyed, (std::vector<bool>{true, true, false, false, false, false}))
      << "read-only: as they were";
  {
    const std::wstring before = Text(L"Text");
    // Index 2 is still enabled from the value line, so it can be chosen, and the command itself
    // has to leave the text alone.
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_RM + 2);
    InText();
    EXPECT_TRUE(menu.Chosen());
    EXPECT_EQ(Text(L"Text"), before) << "nothing written into a read-only text";
  }
  Set(L"ReadOnly", 0L);
  look(&greyed);
  EXPECT_EQ(greyed, std::vector<bool>(6, false)) << "a field line";
}

// --- The margin menu ---

TEST_F(EditorContextMenu, TheMarginCommandsAndLineNumbersInRecordMode) {
  SetText(L"one\r\ntwo\r\nthree");
  // The fixture switched line numbers off, so the first choice of the item has to switch them on.
  ASSERT_EQ(Sci(SCI_GETMARGINWIDTHN, 0), 0);
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_LINENUMBERS);
    InMargin();
    EXPECT_TRUE(menu.Chosen());
  }
  EXPECT_EQ(Long(L"ShowLineNumbers"), 1);
  {
    MenuDriver menu(MenuDriver::Look);
    InMargin();
    const MenuDriver::Item* pItem = menu.Find(ID_ZELEDITOR_LINENUMBERS);
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(pItem->nState & MF_CHECKED, 0u);
    EXPECT_EQ(pItem->nState & (MF_GRAYED | MF_DISABLED), 0u);
  }
  // The bookmark goes to the caret's line, not to the line clicked in the margin. Lines count from
  // 0, so the second line is reported as "1".
  Sci(SCI_GOTOLINE, 1);
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_BOOKMARK);
    InMargin();
    EXPECT_TRUE(menu.Chosen());
  }
  EXPECT_EQ(Text(L"Bookmarks"), L"1");

  // Record mode: margin 0 shows the layout; neither command can be chosen.
  LoadRecord(L"A" + Fm() + L"B");
  // Kept to show that the attempt to choose the item below leaves the layout margin as wide as it
  // was.
  const sptr_t nLayoutWidth = Sci(SCI_GETMARGINWIDTHN, 0);
  {
    MenuDriver menu(MenuDriver::Look);
    InMargin();
    const MenuDriver::Item* pItem = menu.Find(ID_ZELEDITOR_LINENUMBERS);
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(pItem->nState & MF_CHECKED, 0u);
    // Disabled without being greyed: the item looks normal but cannot be chosen, so Greyed() would
    // return false for it.
    EXPECT_EQ(pItem->nState & (MF_GRAYED | MF_DISABLED), static_cast<UINT>(MF_DISABLED));
    EXPECT_EQ(menu.Find(ID_ZELEDITOR_BOOKMARK)->nState & (MF_GRAYED | MF_DISABLED),
              static_cast<UINT>(MF_DISABLED));
  }
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_LINENUMBERS);
    InMargin();
    EXPECT_FALSE(menu.Chosen());
  }
  EXPECT_EQ(Sci(SCI_GETMARGINWIDTHN, 0), nLayoutWidth);
  EXPECT_EQ(Long(L"ShowLineNumbers"), 1);
  // Expand All and Contract All stay on offer.
  LoadRecord(L"A" + Fm() + L"b1" + Vm() + L"b2");
  ASSERT_EQ(Sci(SCI_GETLINECOUNT), 2);
  // The order matters: expanding splits the two values and gives 3 lines, and only then does
  // contracting have something to join back into 2.
  for (UINT id : {ID_ZELEDITOR_EXPANDALL, ID_ZELEDITOR_CONTRACTALL}) {
    MenuDriver menu(MenuDriver::Choose, id);
    InMargin();
    EXPECT_TRUE(menu.Chosen()) << id;
    EXPECT_EQ(Sci(SCI_GETLINECOUNT), id == ID_ZELEDITOR_EXPANDALL ? 3 : 2);
  }
}

// --- Edit commands ---

TEST_F(EditorContextMenu, TheOConvEntryReplacesTheSelectionWithItsCodeSelected) {
  Set(L"EnableGotoSource", 1L);
  SetText(L"x = abc");
  // The host answers each selection change with its lists (a change
  // empties them).
  const auto selectAndList = [this](sptr_t anchor, sptr_t caret) {
    // The lists must be set after the selection change has been handled, or they would be emptied
    // again. UpdateWindow forces the pending paint, with which Scintilla reports the change,
    // before OConv is set.
    Select(anchor, caret);
    ::UpdateWindow(m_hWnd);
    // Vm parts an entry's label from its code and Fm parts the entries. This makes two items:
    // "Date" with the code "D2/", shown with a tab between them, and "Plain" without a code.
    Set(L"OConv", L"Date" + Vm() + L"D2/" + Fm() + L"Plain");
  };
  selectAndList(4, 7);
  {
    MenuDriver menu(MenuDriver::Look, ID_ZELEDITOR_OCONV_FIRST);
    InText();
    ASSERT_EQ(menu.SubItems().size(), 2u);
    EXPECT_EQ(menu.SubItems()[0].text, L"Date\tD2/");
  }
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_OCONV_FIRST);
    InText();
    EXPECT_TRUE(menu.Chosen());
  }
  // The code replaces "abc" at 4 to 7. It has three characters too, so the selection again ends at
  // 7.
  EXPECT_EQ(Text(L"Text"), L"x = D2/");
  EXPECT_EQ(Sci(SCI_GETSELECTIONSTART), 4);
  EXPECT_EQ(Sci(SCI_GETSELECTIONEND), 7);
  // An entry without a second column inserts nothing.
  selectAndList(4, 7);
  {
    MenuDriver menu(MenuDriver::Choose, ID_ZELEDITOR_OCONV_FIRST + 1);
    InText();
    EXPECT_TRUE(menu.Chosen());
  }
  EXPECT_EQ(Text(L"Text"), L"x = D2/");
}

TEST_F(EditorContextMenu, FindAndGotoSourceFireTheirEventsUnlessEventsAreBlocked) {
  Set(L"EnableGotoSource", 1L);
  SetText(L"call MYPROC");
  // A bare caret inside MYPROC; with nothing selected, Find takes the whole word.
  Select(7, 7);
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  const auto choose = [this](UINT id) {
    MenuDriver menu(MenuDriver::Choose, id);
    InText();
    EXPECT_TRUE(menu.Chosen()) << id;
  };
  // Reduces the recorded events to the two of interest, in the order they fired. The find event
  // carries the searched word as a string in its first argument.
  const auto fired = [this] {
    std::vector<std::wstring> seen;
    for (const auto& e : m_control->events()) {
      if (e.dispid == kFindMenuClicked)
        seen.push_back(L"find " + std::wstring(V_BSTR(&e.args[0].get())));
      else if (e.dispid == kOnOpenSource)
        seen.push_back(L"open");
    }
    return seen;
  };
  // Drops what was recorded before the first choice, so that the comparison covers these two
  // commands only.
  m_control->ClearEvents();
  choose(ID_ZELEDITOR_FIND);
  choose(ID_ZELEDITOR_GOTOSOURCE);
  EXPECT_EQ(fired(), (std::vector<std::wstring>{L"find MYPROC", L"open"}));
  // Blocking stops the events but not the menu: choose() still expects both items to be chosen.
  Set(L"BlockEvents", 1L);
  m_control->ClearEvents();
  choose(ID_ZELEDITOR_FIND);
  choose(ID_ZELEDITOR_GOTOSOURCE);
  EXPECT_TRUE(fired().empty());
  Set(L"BlockEvents", 0L);
}

}  // namespace
