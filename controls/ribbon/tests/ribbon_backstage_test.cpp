// The Ribbon control's backstage in the test process, on the host form
// stand-in: pages and buttons from the Init document's "Backstage" section,
// buttons from the BackstageItems list, the backstage members, the
// keyboard tips of the backstage view (anchors with the flat flag off and
// on, tips of the system button and of the view's tabs, Escape back to the
// ribbon's tips), and mutated lists and markup.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonFormTest.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "xtp/backstage/XTPRibbonBackstageItems.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::ribbontest::Fired;
using zel::ribbontest::kOnCommand;

// The text of a list: "|" stands for @FM, "^" for @VM.
std::wstring List(std::wstring text) {
  for (wchar_t& ch : text) {
    if (ch == L'|') ch = g_chFM;
    if (ch == L'^') ch = g_chVM;
  }
  return text;
}

// A test calls Make for the control, then usually Build for a document. The helpers look up the
// bar, its view and its maps on each call, so after a Build they reach the new view; item, page
// and command pointers taken before it must not be used again.
class BackstageOnForm : public zel::ribbontest::RibbonFormTest {
 protected:
  // Tips, the view and the bar's tracking end before the control goes.
  void TearDown() override {
    // m_p is null if a test ended before making the control, and the view is null after RemoveAll.
    // This also runs after a failed assertion, when the view may still be open and tips still
    // showing.
    if (CZELRibbonBarEx* pBar = m_p ? m_p->m_pRibbonBar : nullptr) {
      if (CXTPCommandBars* pCommandBars = pBar->GetCommandBars()) pCommandBars->HideKeyboardTips();
      if (pBar->m_pBackstage) pBar->m_pBackstage->Close();
      pBar->SetTrackingMode(FALSE);
    }
    RibbonFormTest::TearDown();
  }

  CXTPRibbonBackstageView* View() const { return Bar()->m_pBackstage; }
  CXTPCommandBars* CommandBars() const { return Bar()->GetCommandBars(); }

  // A fresh bar (as the Clear method leaves it) built from an Init document.
  void Build(const std::wstring& xml) {
    // An open view is closed before its bar's contents go.
    if (View()) View()->Close();
    Bar()->RemoveAll();
    m_p->RemoveShortcutAccelerators();
    // RemoveAll leaves the bar without a view, and Init builds no pages or buttons unless there is
    // one. The view must therefore be made between the two calls.
    Bar()->CreateBackstage();
    // Several tests call Build once per case, so the flag is cleared before each Init.
    m_p->m_bInitDone = FALSE;
    m_p->Init(xml.c_str());
  }

  // The view's items as "T:caption" for tabs and "B:caption" for buttons.
  std::vector<std::wstring> Items() const {
    std::vector<std::wstring> out;
    for (int i = 0; i < View()->GetControlCount(); ++i) {
      CXTPControl* pItem = View()->GetControl(i);
      // An item without a caption still yields its prefix, so a bare "T:" or "B:" in an expected
      // list is an item and not a gap.
      out.push_back((CXTPRibbonBackstageView::IsCommand(pItem) ? L"B:" : L"T:") +
                    std::wstring(pItem->GetCaption()));
    }
    return out;
  }
  CXTPControl* Item(int i) const { return View()->GetControl(i); }
  // Gives -1 for an unknown key, so that a comparison with an item's id fails in the test's report
  // instead of dereferencing null.
  int IdOf(LPCWSTR lpszCommand) const {
    CZELRibbonCommand* pCommand = Command(lpszCommand);
    return pCommand ? pCommand->m_nId : -1;
  }
  // Tells whether the item is in the command's own list of controls. Items from markup are in it,
  // buttons from the BackstageItems list are not.
  bool Linked(LPCWSTR lpszCommand, CXTPControl* pItem) const {
    CZELRibbonCommand* pCommand = Command(lpszCommand);
    return pCommand && pCommand->m_arrControls.Find(pItem) >= 0;
  }

  // The keyboard tips shown now, and the one of an owner.
  std::vector<CXTPCommandBarKeyboardTip*> Tips() const {
    // The vector copies the list of pointers, not the tips. Take it again after a call that shows,
    // hides or filters tips.
    std::vector<CXTPCommandBarKeyboardTip*> out;
    for (INT_PTR i = 0; i < CommandBars()->m_keyboardTips.GetSize(); ++i)
      out.push_back(CommandBars()->m_keyboardTips[i]);
    return out;
  }
  // Matches by the owner's address; null means that the owner has no tip at all, which differs
  // from a tip that has no window.
  CXTPCommandBarKeyboardTip* TipOf(CCmdTarget* pOwner) const {
    for (CXTPCommandBarKeyboardTip* pTip : Tips())
      if (pTip->m_pOwner == pOwner) return pTip;
    return nullptr;
  }
  // Whether every tip shown belongs to an item of the view.
  bool TipsAreTheViews() const {
    // An empty list passes too, so the tests check the number of tips beside this.
    for (CXTPCommandBarKeyboardTip* pTip : Tips())
      if (View()->GetControlIndex(dynamic_cast<CXTPControl*>(pTip->m_pOwner)) < 0) return false;
    return true;
  }
};

// The commands differ in what a tip can be made from: "info" and "save" have a caption and a tip,
// "opts" has just a caption, and "blank" has neither. The tips are in lower case, while the shown
// ones are expected in capitals.
constexpr wchar_t kCommands[] =
    L"<Commands><Command Key='info' Caption='Info' KeyboardTip='i'/>"
    L"<Command Key='save' Caption='Save' KeyboardTip='sv'/>"
    L"<Command Key='blank'/><Command Key='opts' Caption='Options'/></Commands>";

std::wstring Document(const std::wstring& backstage) {
  return L"<Control SystemButtonCaption='File'>" + std::wstring(kCommands) + L"<Backstage>" + backstage +
         L"</Backstage></Control>";
}

// --- Markup ----------------------------------------------------------------------

TEST_F(BackstageOnForm, TheBackstageSectionBuildsPagesAndButtonsInDocumentOrder) {
  // Nine elements give four items. Dropped are the page without a Key, the page and the button
  // whose command is missing, and the Separator and Other elements, which are not item kinds here.
  // The lower-case "button" and upper-case "PAGE" count, and "pOwn" defines its command inside the
  // page.
  ASSERT_NE(Make(), nullptr);
  Build(Document(
      L"<Page Key='pInfo' Command='info'><Separator Key='s1' Left='1' Top='2' Width='30' "
      L"Height='4'/></Page>"
      L"<button Command='save'/>"
      L"<PAGE Key='pOwn'><Command Key='own' Caption='Own'/></PAGE>"
      L"<Page Key='pBlank' Command='blank'/>"
      L"<Page Command='info'/>"
      L"<Page Key='pLost' Command='missing'/>"
      L"<Button Command='missing'/>"
      L"<Separator Key='x' Command='info'/><Other Key='y' Command='info'/>"));

  EXPECT_EQ(Items(), (std::vector<std::wstring>{L"T:Info", L"B:Save", L"T:Own", L"T:"}));
  ASSERT_EQ(View()->GetControlCount(), 4);
  const struct {
    int nItem;
    LPCWSTR lpszCommand, lpszPage;
  } rows[] = {{0, L"info", L"pInfo"}, {1, L"save", nullptr}, {2, L"own", L"pOwn"},
              {3, L"blank", L"pBlank"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.nItem);
    CXTPControl* pItem = Item(r.nItem);
    EXPECT_EQ(pItem->GetID(), IdOf(r.lpszCommand));
    EXPECT_TRUE(pItem->GetFlags() & xtpFlagManualUpdate);
    EXPECT_TRUE(Linked(r.lpszCommand, pItem)) << "in the command's list of controls";
    // A null page key marks the row of a button, which has no page to look up.
    if (!r.lpszPage) continue;
    CZELBackstagePage* pPage = Bar()->m_mapPages.GetValue(r.lpszPage);
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->m_pBackstageTab, pItem);
    ASSERT_NE(CXTPRibbonBackstageView::AsTab(pItem), nullptr);
    // The tab knows the page by window handle and the page knows the tab by pointer; both
    // directions have to agree.
    EXPECT_EQ(CXTPRibbonBackstageView::AsTab(pItem)->m_hwndControl, pPage->GetSafeHwnd());
    EXPECT_EQ(::GetParent(pPage->GetSafeHwnd()), m_p->GetSafeHwnd()) << "the bar's owner";
  }
  EXPECT_EQ(Item(1)->GetType(), xtpControlButton);
  EXPECT_EQ(std::wstring(Item(1)->GetKeyboardTip()), L"sv") << "the command's tip";
  EXPECT_TRUE(std::wstring(Item(0)->GetKeyboardTip()).empty()) << "tabs take none";
  EXPECT_NE(Bar()->m_mapPages.GetValue(L"pInfo")->GetSeparators().GetValue(L"s1"), nullptr);
  EXPECT_EQ(Bar()->m_mapPages.GetValue(L"pLost"), nullptr);
  // Three pages for three tabs: neither the page without a key nor the one without a command
  // leaves an entry behind.
  EXPECT_EQ(Bar()->m_mapPages.GetCount(), 3);

  // The tab of a command with an empty caption keeps the view's.
  CXTPControl* pPlain = View()->AddTab(nullptr, static_cast<UINT>(IdOf(L"blank")));
  // pPlain is a tab added straight to the view with the same command id, so it carries whatever
  // caption the view gives by itself. Comparing with it avoids fixing that text here.
  EXPECT_EQ(Item(3)->GetCaption(), pPlain->GetCaption());

  // A caption set later reaches the markup's items through their command.
  Bar()->m_mapCommands.GetValue(L"save")->SetCaption(L"Store");
  // This works because the button is in the command's list of controls, as checked above.
  EXPECT_EQ(std::wstring(Item(1)->GetCaption()), L"Store");
}

TEST_F(BackstageOnForm, TheFirstPageAndPagesMarkedDefaultAreDefaultItems) {
  ASSERT_NE(Make(), nullptr);
  // With two defaults the view opens on the earlier one, so {true, true} still gives item 0.
  // nActive counts all items, not just tabs: behind a leading button the first page is item 1. In
  // the last case the leading page has no Key and makes no item, so page "a" counts as the first.
  const struct {
    const char* what;
    LPCWSTR backstage;
    std::vector<bool> defaults;
    int nActive;  // the tab the opened view shows
  } cases[] = {
      {"no Default: the first page", L"<Page Key='a' Command='info'/><Page Key='b' Command='opts'/>",
       {true, false}, 0},
      {"Default true on the second",
       L"<Page Key='a' Command='info'/><Page Key='b' Command='opts' Default='TRUE'/>",
       {true, true}, 0},
      {"Default 0 on the first still the first",
       L"<Page Key='a' Command='info' Default='0'/><Page Key='b' Command='opts'/>",
       {true, false}, 0},
      {"a button first is none",
       L"<Button Command='save'/><Page Key='a' Command='info'/>"
       L"<Page Key='b' Command='opts' Default='1'/>",
       {false, true, true}, 1},
      {"a skipped page does not count",
       L"<Page Command='save'/><Page Key='a' Command='info'/><Page Key='b' Command='opts'/>",
       {true, false}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build(Document(c.backstage));
    // Checked fatally, because the loop below indexes c.defaults by item number.
    ASSERT_EQ(View()->GetControlCount(), static_cast<int>(c.defaults.size()));
    for (int i = 0; i < View()->GetControlCount(); ++i)
      EXPECT_EQ(Item(i)->IsItemDefault() != FALSE, c.defaults[i]) << i;
    // The view opens on the first default tab and shows its page.
    m_p->SetBackstageVisible(1);
    ASSERT_TRUE(Bar()->IsBackstageVisible());
    EXPECT_EQ(View()->GetActiveControl(), Item(c.nActive));
    ASSERT_NE(View()->GetActivePage(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(View()->GetActivePage()->GetSafeHwnd()));
    View()->Close();
  }
}

TEST_F(BackstageOnForm, WithoutABackstageViewNothingIsBuilt) {
  ASSERT_NE(Make(), nullptr);
  // RemoveAll takes the view away. Init is then called directly, since Build would create a new
  // view first.
  Bar()->RemoveAll();
  ASSERT_EQ(View(), nullptr);
  m_p->Init(Document(L"<Page Key='a' Command='info'/><Button Command='save'/>").c_str());
  EXPECT_EQ(Bar()->m_mapPages.GetCount(), 0);
  // The list finds no view either and has to be ignored without harm.
  Bar()->SetBackstageItems(List(L"save").c_str(), g_chFM, g_chVM);
  EXPECT_FALSE(Bar()->IsBackstageVisible());
  EXPECT_EQ(m_p->GetBackstageVisible(), 0);
}

// --- The BackstageItems list ----------------------------------------------------------

TEST_F(BackstageOnForm, BackstageItemsAddButtonsForKnownKeysExceptPageKinds) {
  ASSERT_NE(Make(), nullptr);
  // Lists and the buttons they give. A record is a key, then a kind; further fields such as "more"
  // are ignored. Page, TabPage and Spacer in any letter case make no button, while other kinds do,
  // "P A" among them. Keys match in any case but are not trimmed, so " save" is unknown. In the
  // last list "info" falls out by its kind and "missing" by its key, which leaves save, opts and
  // blank.
  const struct {
    LPCWSTR list;
    std::vector<std::wstring> items;
  } cases[] = {
      {L"save", {L"B:Save"}},
      {L"SAVE^Button", {L"B:Save"}},
      {L"save^Command^more", {L"B:Save"}},
      {L"save^Page", {}},
      {L"save^page", {}},
      {L"save^TabPage", {}},
      {L"save^sPacer", {}},
      {L"save^P A", {L"B:Save"}},
      {L" save", {}},
      {L"missing", {}},
      {L"", {}},
      {L"|^Button|", {}},
      {L"save^Button|info^Page|opts|missing|blank^x", {L"B:Save", L"B:Options", L"B:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.list)));
    // An empty section gives a view without items, so what is found afterwards came from the list
    // alone.
    Build(Document(L""));
    m_p->SetBackstageItems(L"ignored", List(c.list).c_str());
    EXPECT_EQ(Items(), c.items);
    for (int i = 0; i < View()->GetControlCount(); ++i) {
      CXTPControl* pItem = Item(i);
      EXPECT_EQ(pItem->GetType(), xtpControlButton);
      EXPECT_TRUE(pItem->GetFlags() & xtpFlagManualUpdate);
      EXPECT_TRUE(std::wstring(pItem->GetKeyboardTip()).empty()) << "no keyboard tip";
      // Looks the id up in reverse: an id that belongs to no command gives an empty key.
      const CString strKey = Bar()->m_mapCommandIds.GetKey(pItem->GetID());
      ASSERT_FALSE(strKey.IsEmpty()) << "a command's id";
      EXPECT_FALSE(Linked(strKey, pItem)) << "not in the command's list";
    }
    BSTR b = m_p->GetBackstageItems(L"save");
    // A null BSTR is a valid empty string, so null is mapped to a character the comparison
    // rejects. The member must return an allocated empty string, which the caller then frees.
    EXPECT_EQ(std::wstring(b ? b : L"\x1"), L"") << "always reads empty";
    ::SysFreeString(b);
  }
}

TEST_F(BackstageOnForm, MutatedBackstageItemsAddOnlyCommandButtons) {
  ASSERT_NE(Make(), nullptr);
  Build(Document(L""));
  zel::testing::FuzzOptions options;
  options.count = 1500;
  options.grammar.delimiters = List(L"|^");
  options.grammar.words = {L"save", L"info", L"Page", L"Button", L"PA"};
  zel::testing::FuzzText(
      {List(L"save^Button|info^Page|opts|missing^x|blank")},
      [this](const std::wstring& text) {
        // The list adds to the items already there, so the previous input's buttons are removed
        // first; otherwise the count below would cover several inputs.
        View()->GetControls()->RemoveAll();
        m_p->SetBackstageItems(L"", text.c_str());
        // A text with n field marks has n + 1 records, and a record adds at most one button.
        // Skipped records make the real number smaller, so this is just an upper limit.
        const int nRecords = static_cast<int>(std::count(text.begin(), text.end(), g_chFM)) + 1;
        if (View()->GetControlCount() > nRecords) return std::string("more buttons than records");
        for (int i = 0; i < View()->GetControlCount(); ++i) {
          CXTPControl* pItem = Item(i);
          if (!CXTPRibbonBackstageView::IsCommand(pItem)) return std::string("not a button");
          if (Bar()->m_mapCommandIds.GetKey(pItem->GetID()).IsEmpty())
            return std::string("a button of no command");
        }
        return std::string();
      },
      options);
}

// --- The members -----------------------------------------------------------------------

TEST_F(BackstageOnForm, BackstageVisibleOpensOnceAndClosesAndMarksModified) {
  ASSERT_NE(Make(), nullptr);
  Build(Document(L"<Page Key='a' Command='info'/>"));
  // Cleared here and after each step, so that each step has to set the flag itself, including
  // those that set the state already in force.
  m_p->SetModifiedFlag(FALSE);
  EXPECT_EQ(m_p->GetBackstageVisible(), 0);
  const struct {
    // The value set and the value read back: a non-zero value such as 5 opens the view and reads
    // as 1.
    long nSet;
    long nReads;
  } steps[] = {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {5, 1}, {0, 0}};
  // Remembers the window while the view stays open. It returns to null on closing, because a
  // reopened view may have another window.
  HWND hOpened = nullptr;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.nSet);
    m_p->SetBackstageVisible(s.nSet);
    EXPECT_EQ(m_p->GetBackstageVisible(), s.nReads);
    EXPECT_EQ(Bar()->IsBackstageViewVisible() != FALSE, s.nReads != 0);
    EXPECT_TRUE(m_p->IsModified());
    m_p->SetModifiedFlag(FALSE);
    if (s.nReads && hOpened) {
      EXPECT_EQ(View()->GetSafeHwnd(), hOpened) << "the same view stays";
    }
    hOpened = s.nReads ? View()->GetSafeHwnd() : nullptr;
  }
  // BackstageItems marks modified; EmbedWindow does not.
  m_p->SetBackstageItems(L"", L"save");
  EXPECT_TRUE(m_p->IsModified());
  m_p->SetModifiedFlag(FALSE);
  HWND hHost = ::CreateWindowExW(0, L"Static", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
  // Window handles carry 32 significant bits, so passing one as a long keeps it whole in a 64-bit
  // process as well.
  m_p->EmbedWindow(L"A", static_cast<long>(reinterpret_cast<LONG_PTR>(hHost)));
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_EQ(Bar()->m_mapPages.GetValue(L"a")->GetEmbeddedWindow(), hHost) << "the key in any case";
  // The page lets go of the window before it is destroyed, so it is not left holding a dead
  // handle.
  Bar()->ReleaseEmbeddedWindows();
  ::DestroyWindow(hHost);
}

// A window made by a thread of its own, which waits until Stop.
struct ForeignWindow {
  HWND hWnd = nullptr;
  // Manual-reset events stay set once signalled, so a wait that begins after the signal still
  // returns at once.
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hThread = nullptr;

  // The thread stores the handle before it signals hReady, and Start reads it after waiting for
  // that signal, so the event orders the two accesses. The window must be destroyed here, because
  // DestroyWindow works only on the thread that created the window. The ten-second limit ends the
  // thread even if Stop never comes. While it waits the thread handles no messages, so a message
  // sent to its window from the test would block.
  static DWORD WINAPI Run(LPVOID p) {
    auto* self = static_cast<ForeignWindow*>(p);
    self->hWnd = ::CreateWindowExW(0, L"Static", L"other", WS_POPUP, 0, 0, 10, 10, nullptr,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetEvent(self->hReady);
    ::WaitForSingleObject(self->hDone, 10000);
    if (self->hWnd) ::DestroyWindow(self->hWnd);
    return 0;
  }
  // True when the thread started, signalled in time and really has a window; hWnd may be used
  // after that.
  bool Start() {
    hThread = ::CreateThread(nullptr, 0, &Run, this, 0, nullptr);
    return hThread && ::WaitForSingleObject(hReady, 10000) == WAIT_OBJECT_0 && hWnd;
  }
  // May run twice, from the test and from the destructor: setting a set event changes nothing, and
  // waiting for a finished thread returns at once.
  void Stop() {
    ::SetEvent(hDone);
    if (hThread) ::WaitForSingleObject(hThread, 10000);
  }
  // The thread works on this object through a bare pointer, so it is stopped before the handles
  // close and the members go.
  ~ForeignWindow() {
    Stop();
    if (hThread) ::CloseHandle(hThread);
    ::CloseHandle(hReady);
    ::CloseHandle(hDone);
  }
};

TEST_F(BackstageOnForm, EmbedWindowTakesOnlyAWindowOfThisThreadOutsideThePagesAncestry) {
  ASSERT_NE(Make(), nullptr);
  Build(Document(L"<Page Key='a' Command='info'/>"));
  CZELBackstagePage* pPage = Bar()->m_mapPages.GetValue(L"a");
  ASSERT_NE(pPage, nullptr);
  auto embed = [this](LPCWSTR lpszKey, HWND h) {
    m_p->EmbedWindow(lpszKey, static_cast<long>(reinterpret_cast<LONG_PTR>(h)));
  };

  // A window of another thread, kept until the checks are done.
  ForeignWindow foreign;
  ASSERT_TRUE(foreign.Start());
  const HWND hForeign = foreign.hWnd;

  // Handles that must be refused. The form and the control are ancestors of the page, and
  // embedding one of them, or the page itself, would make a window its own descendant. The foreign
  // window is live, so it can be refused for its thread alone.
  const struct {
    const char* what;
    LPCWSTR key;
    HWND hWnd;
  } refused[] = {
      {"the form", L"a", m_form.hwnd()},
      {"the control, the page's parent", L"a", m_p->GetSafeHwnd()},
      {"the page itself", L"a", pPage->GetSafeHwnd()},
      {"another thread's window", L"a", hForeign},
      {"no window", L"a", reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7654))},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    // Taken before the call so that a refused window is also shown to keep its parent. For the
    // handle that names no window GetParent gives null, and the comparison is skipped.
    const HWND hParentBefore = ::GetParent(r.hWnd);
    embed(r.key, r.hWnd);
    EXPECT_EQ(pPage->GetEmbeddedWindow(), nullptr);
    if (::IsWindow(r.hWnd)) {
      EXPECT_EQ(::GetParent(r.hWnd), hParentBefore);
    }
  }
  foreign.Stop();

  // An unknown key embeds nothing; a window of this thread is taken.
  HWND hHost = ::CreateWindowExW(0, L"Static", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
  // The one page is "a". The same host window is tried with a wrong key first and then with the
  // right one, so the key makes the difference.
  embed(L"b", hHost);
  EXPECT_EQ(::GetParent(hHost), nullptr);
  embed(L"a", hHost);
  EXPECT_EQ(pPage->GetEmbeddedWindow(), hHost);
  EXPECT_EQ(::GetParent(hHost), pPage->GetSafeHwnd());
  Bar()->ReleaseEmbeddedWindows();
  ::DestroyWindow(hHost);
}

TEST(BackstageMembers, WithoutAWindowTheyDoNothing) {
  // The control is constructed but has no window. The setters must return before they reach for
  // the bar, and before they mark the control as modified.
  CZELRibbonCtrl p;
  p.SetBackstageItems(L"", L"save");
  p.SetBackstageVisible(1);
  p.EmbedWindow(L"a", 0);
  EXPECT_EQ(p.GetBackstageVisible(), 0);
  BSTR b = p.GetBackstageItems(L"");
  EXPECT_EQ(std::wstring(b ? b : L"\x1"), L"");
  ::SysFreeString(b);
  EXPECT_FALSE(p.IsModified());
}

// --- Keyboard tips ------------------------------------------------------------------------

TEST_F(BackstageOnForm, BackstageTipsStandByTheirItemsAsTheFlatFlagSays) {
  ASSERT_NE(Make(), nullptr);
  zel::testing::TempDir dir;
  // One 16 by 16 picture, used by "save" and "info" but not by "send" and "opts", gives a button
  // and a tab with an image and one of each without.
  dir.Write(L"i16.bmp", zel::testing::StripBmp(16, 16, {RGB(200, 0, 0)}));
  const std::wstring icon = L" SmallIcon='" + (dir / L"i16.bmp") + L"'";
  Build(L"<Control><Commands><Command Key='save' Caption='Save' KeyboardTip='s'" + icon +
        L"/><Command Key='send' Caption='Send'/><Command Key='info' Caption='Info'" + icon +
        L"/><Command Key='opts' Caption='Options'/></Commands><Backstage>"
        L"<Button Command='save'/><Button Command='send'/>"
        L"<Page Key='a' Command='info'/><Page Key='b' Command='opts'/></Backstage></Control>");
  ASSERT_EQ(Items(), (std::vector<std::wstring>{L"B:Save", L"B:Send", L"T:Info", L"T:Options"}));
  // The offsets below depend on the image. Had the file not loaded, the mismatch would look like a
  // wrong anchor, so this is checked first.
  ASSERT_NE(Item(0)->GetImage(16), nullptr);
  ASSERT_EQ(Item(1)->GetImage(16), nullptr);

  // Offsets from each item's left and bottom, by the flat flag: a button
  // with and without a 16-pixel image, then a tab with and without.
  const struct {
    BOOL bFlat;
    // Without the flat flag an image moves the anchor 22 pixels right, for buttons (16 to 38) and
    // for tabs (22 to 44). With the flag the image makes no difference. For example, a button with
    // an image at left 0 and bottom 20 has its anchor at (38, 55), or at (16, 55) when flat.
    CPoint offsets[4];
  } cases[] = {
      {FALSE, {{38, 35}, {16, 35}, {44, 32}, {22, 32}}},
      {TRUE, {{16, 35}, {16, 35}, {16, 30}, {16, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flat " << c.bFlat);
    // Set before the view opens and the tips are made, so that both are laid out under the same
    // flag.
    Bar()->m_bFlatStyle = c.bFlat;
    m_p->SetBackstageVisible(1);
    Bar()->ShowBackstageKeyboardTips();
    ASSERT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), 2);
    ASSERT_EQ(Tips().size(), 4u) << "one for each item, none for the ribbon";
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      CXTPControl* pItem = Item(i);
      CXTPCommandBarKeyboardTip* pTip = TipOf(pItem);
      ASSERT_NE(pTip, nullptr);
      const CRect rc = pItem->GetRect();
      EXPECT_EQ(pTip->m_pt, CPoint(rc.left + c.offsets[i].x, rc.bottom + c.offsets[i].y));
      EXPECT_EQ(pTip->m_nAlign, 10);
      // Right edge and bottom at the anchor, in the ribbon bar's client.
      ASSERT_NE(pTip->GetSafeHwnd(), nullptr);
      CRect rcTip;
      pTip->GetWindowRect(&rcTip);
      // The tip's rectangle arrives in screen coordinates, while m_pt is compared in the bar's
      // client coordinates.
      Bar()->ScreenToClient(&rcTip);
      EXPECT_EQ(rcTip.BottomRight(), pTip->m_pt);
    }
    View()->Close();
    CommandBars()->HideKeyboardTips();
  }
  Bar()->m_bFlatStyle = FALSE;
}

TEST_F(BackstageOnForm, WhichItemsTakeTipsAndWhatTheTipsCarry) {
  ASSERT_NE(Make(), nullptr);
  // Six items, four tips. Item 0 is a plain button and item 2 a tab. The disabled item 4 and the
  // hidden item 5 still get tips, which carry that state in m_bEnabled and m_bVisible. Item 1 gets
  // none for its flag, and item 3 none because there is no text to make letters from.
  Build(Document(L"<Button Command='save'/><Button Command='info'/><Page Key='o' Command='opts'/>"
                 L"<Page Key='b' Command='blank'/><Button Command='opts'/>"
                 L"<Button Command='info'/>"));
  // Item 1 skips the focus, 3 has no caption and no tip, 4 is disabled,
  // 5 is hidden.
  Item(1)->SetFlags(Item(1)->GetFlags() | xtpFlagSkipFocus);
  Item(4)->SetEnabled(FALSE);
  Item(5)->SetVisible(FALSE);
  m_p->SetBackstageVisible(1);
  Bar()->ShowBackstageKeyboardTips();

  EXPECT_EQ(Tips().size(), 4u);
  EXPECT_TRUE(TipsAreTheViews());
  EXPECT_EQ(TipOf(Item(1)), nullptr);
  EXPECT_EQ(TipOf(Item(3)), nullptr);
  ASSERT_NE(TipOf(Item(0)), nullptr);
  // The command's tip "sv" arrives in capitals.
  EXPECT_EQ(std::wstring(TipOf(Item(0))->m_strTip), L"SV") << "the command's tip";
  ASSERT_NE(TipOf(Item(2)), nullptr);
  // A tab takes no tip from its command, so the tip keeps the caption, here in capitals, as the
  // source of its letters.
  EXPECT_EQ(std::wstring(TipOf(Item(2))->m_strCaption), L"OPTIONS");
  ASSERT_NE(TipOf(Item(4)), nullptr);
  EXPECT_FALSE(TipOf(Item(4))->m_bEnabled);
  EXPECT_TRUE(TipOf(Item(2))->m_bEnabled);
  ASSERT_NE(TipOf(Item(5)), nullptr);
  EXPECT_FALSE(TipOf(Item(5))->m_bVisible);
  EXPECT_EQ(TipOf(Item(5))->GetSafeHwnd(), nullptr) << "a hidden item's tip gets no window";

  // Closed, the ribbon's own tips come back.
  View()->Close();
  // Level 1 is the ribbon's own first level; the view's tips stand at level 2. Item 0 still exists
  // in the closed view, so finding no tip for it shows that the two sets do not mix.
  CommandBars()->ShowKeyboardTips(Bar(), 1);
  EXPECT_NE(TipOf(m_p->m_pSystemButton), nullptr);
  EXPECT_EQ(TipOf(Item(0)), nullptr);
}

TEST_F(BackstageOnForm, AltFOpensTheViewWithItsTipsUnlessMinimised) {
  ASSERT_NE(Make(), nullptr);
  Build(L"<Control SystemButtonCaption='File'>" + std::wstring(kCommands) +
        L"<Tabs><Tab Caption='Home' Key='home'/></Tabs><Backstage><Page Key='a' Command='info'/>"
        L"<Button Command='save'/></Backstage></Control>");
  for (BOOL bMinimized : {FALSE, TRUE}) {
    SCOPED_TRACE(bMinimized);
    Bar()->SetRibbonMinimized(bMinimized);
    // Calls the accelerator's handler directly, so no real key input or window focus is needed.
    ASSERT_TRUE(m_p->OnAccelerator(0));
    EXPECT_TRUE(Bar()->IsBackstageVisible());
    EXPECT_TRUE(Bar()->IsTrackingMode());
    EXPECT_EQ(CommandBars()->m_nKeyboardState, 3);
    // Minimised, the view opens and tracking starts all the same; only the tips are left out, with
    // level 0 and an empty list.
    EXPECT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), bMinimized ? 0 : 2);
    EXPECT_EQ(Tips().size(), bMinimized ? 0u : 2u);
    EXPECT_TRUE(TipsAreTheViews());
    // View, tips and tracking are all ended, so the minimised round does not inherit the first
    // round's state.
    View()->Close();
    CommandBars()->HideKeyboardTips();
    Bar()->SetTrackingMode(FALSE);
  }
  Bar()->SetRibbonMinimized(FALSE);
}

TEST_F(BackstageOnForm, TheSystemButtonsTipOpensTheViewAndATabsTipActivatesIt) {
  ASSERT_NE(Make(), nullptr);
  Build(L"<Control SystemButtonCaption='File'>" + std::wstring(kCommands) +
        L"<Tabs><Tab Caption='Home' Key='home'/></Tabs><Backstage><Page Key='a' Command='info'/>"
        L"<Button Command='save'/><Page Key='b' Command='opts'/></Backstage></Control>");
  // The ribbon's tips as Alt shows them; the system button's letter.
  Bar()->SetTrackingMode(TRUE, FALSE, TRUE);
  CommandBars()->ShowKeyboardTips(Bar(), 1);
  CXTPCommandBarKeyboardTip* pButtonTip = TipOf(m_p->m_pSystemButton);
  ASSERT_NE(pButtonTip, nullptr);
  // One letter is asserted because a single FilterKeyboardTips call must complete the tip.
  ASSERT_EQ(pButtonTip->m_strTip.GetLength(), 1);
  // The letter singles out the system button's tip and runs it, which replaces the ribbon's tips
  // with the view's.
  Bar()->FilterKeyboardTips(pButtonTip->m_strTip[0]);
  ASSERT_TRUE(Bar()->IsBackstageVisible());
  EXPECT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), 2);
  EXPECT_EQ(Tips().size(), 3u);
  EXPECT_TRUE(TipsAreTheViews());
  // The first page is the default item, so its tab is active before any other is chosen.
  EXPECT_EQ(View()->GetActiveControl(), Item(0));

  // The second tab's letters activate it and end the tips; the view stays.
  CXTPCommandBarKeyboardTip* pTabTip = TipOf(Item(2));
  ASSERT_NE(pTabTip, nullptr);
  // Copied, because the last letter ends the tips and pTabTip must not be read after that.
  const CString strLetters = pTabTip->m_strTip;
  for (int i = 0; i < strLetters.GetLength(); ++i) Bar()->FilterKeyboardTips(strLetters[i]);
  EXPECT_EQ(View()->GetActiveControl(), Item(2));
  EXPECT_EQ(View()->GetActivePage(), CWnd::FromHandle(Bar()->m_mapPages.GetValue(L"b")->GetSafeHwnd()));
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), 0);
  EXPECT_TRUE(Bar()->IsBackstageVisible());
  // Opening the view and switching tabs report nothing to the control's user.
  EXPECT_TRUE(Events().empty());
}

TEST_F(BackstageOnForm, BackstageButtonsReportTheirCommandsToTheControl) {
  ASSERT_NE(Make(), nullptr);
  Build(Document(L"<Button Command='save'/><Page Key='a' Command='info'/>"
                 L"<Page Key='b' Command='opts'/>"));
  // The list's button goes behind the three items from the markup, so "info" has both a tab, item
  // 1, and a button, item 3.
  m_p->SetBackstageItems(L"", List(L"info^Button").c_str());
  ASSERT_EQ(Items(), (std::vector<std::wstring>{L"B:Save", L"T:Info", L"T:Options", L"B:Info"}));
  const struct {
    const char* what;
    int nItem;
    bool bTip;  // by its keyboard tip, else clicked
    // The expected events carry the command's key in capitals, although the markup writes it in
    // lower case.
    std::vector<Fired> events;
    bool bClosed;
  } cases[] = {
      {"a markup button", 0, false, {{kOnCommand, L"SAVE|"}}, true},
      {"a list button", 3, false, {{kOnCommand, L"INFO|"}}, true},
      {"a button by its tip", 0, true, {{kOnCommand, L"SAVE|"}}, true},
      {"a tab by its tip", 2, true, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_p->SetBackstageVisible(1);
    // Takes and drops whatever opening the view has fired, so the comparison below sees just the
    // item's own events.
    Events();
    if (c.bTip) {
      Bar()->ShowBackstageKeyboardTips();
      CXTPCommandBarKeyboardTip* pTip = TipOf(Item(c.nItem));
      ASSERT_NE(pTip, nullptr);
      // Hands the tip to the bar as if its letters had been typed, which leaves the filtering of
      // letters out of this test.
      Bar()->OnKeyboardTip(pTip);
    } else {
      View()->ExecuteCommand(Item(c.nItem));
    }
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(!Bar()->IsBackstageVisible(), c.bClosed);
    CommandBars()->HideKeyboardTips();
    // Needed for the tab's case, where the view is still open. After a button the view is closed
    // already.
    View()->Close();
    Bar()->SetTrackingMode(FALSE);
  }
}

TEST_F(BackstageOnForm, EscapeClosesTheViewAndBringsTheRibbonsTipsUnlessMinimised) {
  ASSERT_NE(Make(), nullptr);
  Build(L"<Control SystemButtonCaption='File'>" + std::wstring(kCommands) +
        L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='G' Key='g'/></Tab></Tabs>"
        L"<Backstage><Page Key='a' Command='info'/><Button Command='save'/></Backstage>"
        L"</Control>");
  // The selected tab's second level: a button in its group.
  CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetValue(L"g");
  ASSERT_NE(pGroup, nullptr);
  // With a button in the group the ribbon has second-level tips of its own to offer, so the level
  // reached after Escape tells the levels apart.
  pGroup->Add(xtpControlButton, IdOf(L"opts"))->SetCaption(L"Go");
  // The state before Escape and what it must leave. Tracking goes on only where the ribbon's
  // first-level tips take over; in the other two cases Escape ends it together with the view.
  const struct {
    const char* what;
    BOOL bMinimized, bTips;
    int nLevelAfter;
    BOOL bTrackingAfter;
  } cases[] = {
      {"tips shown: the ribbon's come", FALSE, TRUE, 1, TRUE},
      {"tips shown, minimised: none come", TRUE, TRUE, 0, FALSE},
      {"no tips shown", FALSE, FALSE, 0, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bar()->SetRibbonMinimized(c.bMinimized);
    m_p->SetBackstageVisible(1);
    ASSERT_TRUE(Bar()->IsBackstageVisible());
    Bar()->SetTrackingMode(TRUE, FALSE, TRUE);
    // Shown directly at level 2, so the minimised case starts with tips as well, which opening the
    // view by its accelerator would not give it.
    if (c.bTips) CommandBars()->ShowKeyboardTips(Bar(), 2);
    ASSERT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()) != 0, c.bTips != FALSE);
    // Kept from before the key, because the view may lose its window on closing. The check below
    // accepts a destroyed window as well as a hidden one.
    const HWND hView = View()->GetSafeHwnd();

    EXPECT_TRUE(Bar()->ProcessSpecialKey(xtpKeyEscape));
    EXPECT_FALSE(Bar()->IsBackstageVisible());
    EXPECT_FALSE(Bar()->IsBackstageViewVisible());
    EXPECT_FALSE(::IsWindow(hView) && ::IsWindowVisible(hView));
    EXPECT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), c.nLevelAfter);
    EXPECT_EQ(Bar()->IsTrackingMode() != FALSE, c.bTrackingAfter != FALSE);
    if (c.nLevelAfter) {
      EXPECT_NE(TipOf(m_p->m_pSystemButton), nullptr) << "the ribbon's first level";
      EXPECT_EQ(TipOf(Item(0)), nullptr);
    }
    CommandBars()->HideKeyboardTips();
    Bar()->SetTrackingMode(FALSE);
  }
  Bar()->SetRibbonMinimized(FALSE);

  // Other keys, and Escape without the view, are the ribbon's own.
  m_p->SetBackstageVisible(1);
  Bar()->SetTrackingMode(TRUE, FALSE, TRUE);
  // A key other than Escape must leave the view open.
  Bar()->ProcessSpecialKey(xtpKeyNext);
  EXPECT_TRUE(Bar()->IsBackstageVisible());
  View()->Close();
  CommandBars()->HideKeyboardTips();
  Bar()->SetTrackingMode(TRUE, FALSE, TRUE);
  // The same key with the view closed: at the first level it ends the tracking, and it must not
  // open the view.
  CommandBars()->ShowKeyboardTips(Bar(), 1);
  ASSERT_EQ(CommandBars()->GetKeyboardTipsLevel(Bar()), 1);
  Bar()->ProcessSpecialKey(xtpKeyEscape);
  EXPECT_FALSE(Bar()->IsTrackingMode()) << "the first level ends the tracking";
  EXPECT_FALSE(Bar()->IsBackstageViewVisible());
}

// --- Mutated markup ------------------------------------------------------------------------

TEST_F(BackstageOnForm, MutatedBackstageMarkupBuildsWithoutFailing) {
  ASSERT_NE(Make(), nullptr);
  zel::testing::FuzzOptions options;
  options.count = 400;
  options.grammar.delimiters = L"<>/='\" ";
  options.grammar.words = {L"Backstage", L"Page", L"Button", L"Separator", L"Command",
                           L"Key",       L"Default", L"Caption", L"KeyboardTip", L"true"};
  zel::testing::FuzzText(
      {L"<Control><Commands><Command Key='a' Caption='A' KeyboardTip='x'/><Command Key='b'/>"
       L"</Commands><Backstage><Page Key='p' Command='a' Default='true'><Separator Key='s' "
       L"Left='1' Top='1' Width='9' Height='2'/></Page><Button Command='b'/><Page Key='q'>"
       L"<Command Key='c' Caption='C'/></Page></Backstage></Control>"},
      [this](const std::wstring& text) {
        // The two sections as Init reads them, without the rest of Init.
        View()->GetControls()->RemoveAll();
        // Items, pages, commands and ids refer to one another, so all four are emptied for each
        // input. Something left over from an earlier input would be reported against the wrong
        // text.
        Bar()->m_mapPages.DeleteAll();
        Bar()->m_mapCommands.DeleteAll();
        Bar()->m_mapCommandIds.RemoveAll();
        // A false result means that the mutated text gave no sections to check, and the input
        // passes.
        if (!AddSections(text, L"Backstage", &CZELRibbonBarEx::AddBackstage))
          return std::string();
        // Every page's tab is an item of the view, every item a command's.
        for (POSITION pos = Bar()->m_mapPages.GetStartPosition(); pos;) {
          CZELBackstagePage* pPage = Bar()->m_mapPages.GetNextValue(pos);
          // A page without a tab is accepted; a page that names a tab must name one that is in
          // this view.
          if (pPage->m_pBackstageTab && View()->GetControlIndex(pPage->m_pBackstageTab) < 0)
            return std::string("a page's tab is not in the view");
        }
        // An item's id has to lead back to a command, because that is how the tests above tell
        // which command an item stands for.
        for (int i = 0; i < View()->GetControlCount(); ++i)
          if (!Bar()->GetCommandById(Item(i)->GetID())) return std::string("an item of no command");
        return std::string();
      },
      options);
}

}  // namespace
