// Native child windows on the host form, as the host's designer makes
// them: the classes and styles, the font, ids, the colours the form answers
// as a dialog does, the commands it records, the tab order through
// IsDialogMessage, and several forms in one process.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "HostForm.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::host::HostForm;

class NativeForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form_.Create(GetModuleHandleW(nullptr))); }
    void TearDown() override { zel::testing::SetModifierKeys(false, false); }

    HWND Add(const wchar_t* cls, DWORD style, int y, const wchar_t* text = L"", DWORD ex = 0,
             int id = 0)
    {
        return form_.AddNativeControl(cls, text, style, ex, RECT{10, y, 170, y + 24}, id);
    }
    // As the message loop hands a key to the form.
    static bool Key(UINT vk)
    {
        MSG msg = {GetFocus(), WM_KEYDOWN, vk, 1};
        return HostForm::TranslateDialogMessage(&msg);
    }

    HostForm form_;
};

TEST_F(NativeForm, EachClassIsMadeWithItsStylesIdAndTheFormsFont)
{
    struct Case {
        const wchar_t* asked;
        const wchar_t* made;
        DWORD style;
        DWORD ex;
    };
    const Case cases[] = {
        {L"Edit", L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
        {L"combobox", L"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, 0},
        {L"Button", L"Button", WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {L"Button", L"Button", BS_GROUPBOX, 0},
        {L"Button", L"Button", WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {L"Button", L"Button", BS_AUTORADIOBUTTON, 0},
        {L"STATIC", L"Static", SS_CENTER, 0},
        {L"ListBox", L"ListBox", WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE},
    };
    HFONT font = nullptr;
    int y = 10, expectedId = HostForm::kFirstNativeId;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.asked)));
        HWND hwnd = Add(c.asked, c.style, y, L"text", c.ex);
        ASSERT_NE(hwnd, nullptr);
        wchar_t cls[32] = {};
        GetClassNameW(hwnd, cls, 32);
        EXPECT_EQ(_wcsicmp(cls, c.made), 0);
        EXPECT_EQ(GetParent(hwnd), form_.hwnd());
        const DWORD style = GetWindowLongW(hwnd, GWL_STYLE);
        EXPECT_EQ(style & (c.style | WS_CHILD | WS_VISIBLE), c.style | WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & c.ex, c.ex);
        EXPECT_EQ(GetDlgCtrlID(hwnd), expectedId++);
        RECT r;
        GetWindowRect(hwnd, &r);
        MapWindowPoints(nullptr, form_.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, 10);
        EXPECT_EQ(r.top, y);
        // Every native has the one font of the form, a real one.
        const HFONT f = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        EXPECT_NE(f, nullptr);
        if (font) {
            EXPECT_EQ(f, font);
        }
        font = f;
        y += 30;
    }
    EXPECT_EQ(form_.natives().size(), std::size(cases));
    // A drop-down combo box shows its text in its edit.
    HWND combo = Add(L"ComboBox", WS_TABSTOP | CBS_DROPDOWN, 270, L"typed");
    ASSERT_NE(combo, nullptr);
    wchar_t typed[16] = {};
    GetWindowTextW(combo, typed, 16);
    EXPECT_STREQ(typed, L"typed");
    ++expectedId;
    // A given id is kept; the next free one skips it.
    HWND given = Add(L"Edit", 0, 300, L"", 0, expectedId + 1);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(GetDlgCtrlID(given), expectedId + 1);
    EXPECT_EQ(GetDlgCtrlID(Add(L"Edit", 0, 330)), expectedId);
    EXPECT_EQ(GetDlgCtrlID(Add(L"Edit", 0, 360)), expectedId + 2);
    // Other classes are not natives of the host.
    for (const wchar_t* other : {L"SysListView32", L"RTI_PrCl", L"", L"Edit2"})
        EXPECT_EQ(Add(other, 0, 400), nullptr) << testing::PrintToString(std::wstring(other));
    // A popup asked for is made a child all the same.
    HWND popup = Add(L"Static", WS_POPUP, 430);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetWindowLongW(popup, GWL_STYLE) & (WS_POPUP | WS_CHILD), static_cast<DWORD>(WS_CHILD));
}

// WM_CTLCOLOR* as a dialog answers it, and a text colour set for one child.
TEST_F(NativeForm, ColoursAreADialogsWithTheChildsOwnTextColour)
{
    HWND edit = Add(L"Edit", WS_TABSTOP, 10);
    HWND label = Add(L"Static", SS_LEFT, 40, L"label");
    const COLORREF red = RGB(200, 0, 0);
    form_.SetChildTextColor(label, red);
    struct Case {
        UINT msg;
        HWND child;
        int background;
        COLORREF text;
    };
    const Case cases[] = {
        {WM_CTLCOLOREDIT, edit, COLOR_WINDOW, GetSysColor(COLOR_WINDOWTEXT)},
        {WM_CTLCOLORLISTBOX, edit, COLOR_WINDOW, GetSysColor(COLOR_WINDOWTEXT)},
        {WM_CTLCOLORSTATIC, edit, COLOR_3DFACE, GetSysColor(COLOR_WINDOWTEXT)},
        {WM_CTLCOLORSTATIC, label, COLOR_3DFACE, red},
        {WM_CTLCOLORBTN, label, COLOR_3DFACE, red},
        {WM_CTLCOLORDLG, form_.hwnd(), COLOR_3DFACE, GetSysColor(COLOR_WINDOWTEXT)},
        {WM_CTLCOLORSCROLLBAR, edit, COLOR_SCROLLBAR, GetSysColor(COLOR_WINDOWTEXT)},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkColor(dc, RGB(1, 2, 3));
        const LRESULT brush = SendMessageW(form_.hwnd(), c.msg, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(c.child));
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(c.background));
        EXPECT_EQ(GetBkColor(dc), GetSysColor(c.background));
        EXPECT_EQ(GetTextColor(dc), c.text);
    }
    // Dropped again, the label's text is the window text colour.
    form_.SetChildTextColor(label, CLR_INVALID);
    SendMessageW(form_.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
    DeleteDC(dc);
}

// The static paints its text in the colour the form gives it.
TEST_F(NativeForm, AStaticPaintsInItsTextColour)
{
    HWND label = form_.AddNativeControl(L"Static", L"WWWWWWWW", SS_LEFT, 0, RECT{20, 20, 220, 44});
    ASSERT_NE(label, nullptr);
    form_.SetChildTextColor(label, RGB(255, 0, 0));
    ShowWindow(form_.hwnd(), SW_SHOWNA);
    auto dib = form_.Capture();
    ASSERT_NE(dib, nullptr);
    const RECT area = {20, 20, 220, 44};
    EXPECT_GT(dib->CountColor(area, RGB(255, 0, 0)), 20);
    EXPECT_GT(dib->CountColor(area, GetSysColor(COLOR_3DFACE)), 200 * 24 / 2);
}

TEST_F(NativeForm, CommandsOfTheChildrenAreRecorded)
{
    HWND button = Add(L"Button", WS_TABSTOP | BS_PUSHBUTTON, 10, L"Go");
    HWND edit = Add(L"Edit", WS_TABSTOP, 40);
    SendMessageW(button, BM_CLICK, 0, 0);
    SetWindowTextW(edit, L"changed");
    // A menu command (no window) is no child's.
    SendMessageW(form_.hwnd(), WM_COMMAND, MAKEWPARAM(77, 0), 0);
    const auto& commands = form_.commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, GetDlgCtrlID(button));
    EXPECT_EQ(commands[0].code, BN_CLICKED);
    EXPECT_EQ(commands[0].from, button);
    bool changed = false;
    for (const auto& c : commands) {
        changed |= c.from == edit && c.code == EN_CHANGE && c.id == GetDlgCtrlID(edit);
        EXPECT_NE(c.id, 77);
    }
    EXPECT_TRUE(changed);
    form_.ClearCommands();
    EXPECT_TRUE(form_.commands().empty());
}

// Tab and Shift+Tab follow the creation order over the tab stops, Enter
// clicks the default push button; keys of windows that are not natives pass.
TEST_F(NativeForm, DialogKeysMoveAlongTheTabStops)
{
    HWND first = Add(L"Edit", WS_TABSTOP, 10);
    Add(L"Button", BS_GROUPBOX, 40, L"Group");       // no tab stop
    Add(L"Static", SS_LEFT, 70, L"Label");           // no tab stop
    HWND disabled = Add(L"Edit", WS_TABSTOP | WS_DISABLED, 100);
    HWND check = Add(L"Button", WS_TABSTOP | BS_AUTOCHECKBOX, 130, L"Check");
    HWND ok = Add(L"Button", WS_TABSTOP | BS_DEFPUSHBUTTON, 160, L"OK");
    ASSERT_TRUE(first && disabled && check && ok);
    ShowWindow(form_.hwnd(), SW_SHOW);
    SetForegroundWindow(form_.hwnd());
    SetFocus(first);
    ASSERT_EQ(GetFocus(), first);

    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), check);
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), first) << "the order wraps";
    zel::testing::SetModifierKeys(true, false);
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), ok);
    zel::testing::SetModifierKeys(false, false);

    // Enter in the edit, and on the check box after the tab there took the
    // button's default look away: the default push button's command.
    for (bool viaTab : {false, true}) {
        SetFocus(first);
        if (viaTab) {
            EXPECT_TRUE(Key(VK_TAB));
        }
        form_.ClearCommands();
        EXPECT_TRUE(Key(VK_RETURN));
        ASSERT_FALSE(form_.commands().empty()) << viaTab;
        EXPECT_EQ(form_.commands().back().id, GetDlgCtrlID(ok));
        EXPECT_EQ(form_.commands().back().code, BN_CLICKED);
        EXPECT_EQ(form_.commands().back().from, ok);
    }
    // The host may choose another default.
    EXPECT_TRUE(SendMessageW(form_.hwnd(), DM_SETDEFID, GetDlgCtrlID(check), 0));
    EXPECT_EQ(SendMessageW(form_.hwnd(), DM_GETDEFID, 0, 0),
              MAKELRESULT(GetDlgCtrlID(check), DC_HASDEFID));

    // A child the form did not make as a native keeps its keys; so does a
    // window of no form, and a message that is no key.
    HWND foreign = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 300,
                                   100, 24, form_.hwnd(), nullptr, nullptr, nullptr);
    SetFocus(foreign);
    EXPECT_FALSE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), foreign);
    HWND alone = CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    MSG msg = {alone, WM_KEYDOWN, VK_TAB, 1};
    EXPECT_FALSE(HostForm::TranslateDialogMessage(&msg));
    msg = MSG{first, WM_PAINT, 0, 0};
    EXPECT_FALSE(HostForm::TranslateDialogMessage(&msg));
    EXPECT_FALSE(HostForm::TranslateDialogMessage(nullptr));
    DestroyWindow(alone);
}

// Forms are independent: their own natives, ids, commands and tab order;
// each has a caption and a sizing frame, a second one its own title.
TEST_F(NativeForm, SeveralFormsInOneProcess)
{
    HostForm second;
    ASSERT_TRUE(second.Create(GetModuleHandleW(nullptr), zel::host::FormMode::Run,
                              SIZE{300, 200}, L"SECOND"));
    EXPECT_FALSE(second.Create(GetModuleHandleW(nullptr))) << "a form is made once";
    for (HWND hwnd : {form_.hwnd(), second.hwnd()}) {
        const DWORD style = GetWindowLongW(hwnd, GWL_STYLE);
        EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), static_cast<DWORD>(WS_CAPTION | WS_THICKFRAME));
        EXPECT_EQ(GetParent(hwnd), nullptr);
    }
    wchar_t title[32] = {};
    GetWindowTextW(second.hwnd(), title, 32);
    EXPECT_STREQ(title, L"SECOND");
    RECT client;
    GetClientRect(second.hwnd(), &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(HostForm::FromWindow(form_.hwnd()), &form_);
    EXPECT_EQ(HostForm::FromWindow(second.hwnd()), &second);
    EXPECT_EQ(HostForm::FromWindow(nullptr), nullptr);

    HWND mine = Add(L"Button", WS_TABSTOP, 10, L"one");
    HWND a = second.AddNativeControl(L"Edit", L"", WS_TABSTOP, 0, RECT{10, 10, 100, 34});
    HWND b = second.AddNativeControl(L"Edit", L"", WS_TABSTOP, 0, RECT{10, 40, 100, 64});
    ASSERT_TRUE(mine && a && b);
    EXPECT_EQ(GetDlgCtrlID(a), GetDlgCtrlID(mine)) << "ids count per form";
    EXPECT_EQ(form_.natives().size(), 1u);
    EXPECT_EQ(second.natives().size(), 2u);
    SendMessageW(mine, BM_CLICK, 0, 0);
    EXPECT_EQ(form_.commands().size(), 1u);
    EXPECT_TRUE(second.commands().empty());

    ShowWindow(second.hwnd(), SW_SHOW);
    SetForegroundWindow(second.hwnd());
    SetFocus(a);
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(GetFocus(), b);

    // A form destroyed forgets its window.
    auto third = std::make_unique<HostForm>();
    ASSERT_TRUE(third->Create(GetModuleHandleW(nullptr)));
    const HWND gone = third->hwnd();
    third.reset();
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(HostForm::FromWindow(gone), nullptr);
}

// The form grows to show natives as it does controls.
TEST_F(NativeForm, FittingShowsTheNatives)
{
    ASSERT_NE(form_.AddNativeControl(L"Static", L"", SS_BLACKRECT, 0, RECT{600, 400, 700, 520}), nullptr);
    form_.FitToControls();
    RECT client;
    GetClientRect(form_.hwnd(), &client);
    EXPECT_GE(client.right, 700);
    EXPECT_GE(client.bottom, 520);
}

TEST_F(NativeForm, TheFormAnswersEachChildsPresentationStyleWord)
{
    HWND first = Add(L"Static", 0, 10);
    HWND second = Add(L"Static", 0, 40);
    form_.SetPresentationStyle(first, 0x8000);
    form_.SetPresentationStyle(second, 0x1000);
    form_.SetPresentationStyle(second, 0x2000); // the last word given holds
    static const char kPss[] = "PSS";
    static const char kOther[] = "PSX";
    const struct {
        HWND child;
        const char* text;
        LRESULT answer;
    } cases[] = {
        {first, kPss, 0x8000}, {second, kPss, 0x2000}, {form_.hwnd(), kPss, 0},
        {first, kOther, 0},    {first, nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendMessageW(form_.hwnd(), HostForm::kPresentationStyleMessage,
                               reinterpret_cast<WPARAM>(c.child), reinterpret_cast<LPARAM>(c.text)),
                  c.answer);
}

} // namespace
