// On a display: the host form's picture (what --screenshot writes) shows
// what the shown form shows on the screen, where a control draws things
// only once it is shown (the Sketch's toolbar combo boxes), where a
// control's frame is its own (the Tree's), and where the form draws a
// caption.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/ShownAsPrinted.h"

namespace {

using zel::testing::DibTarget;

struct ComboSearch {
    const wchar_t* text;
    HWND found;
};

BOOL CALLBACK MatchCombo(HWND hwnd, LPARAM lp)
{
    auto* s = reinterpret_cast<ComboSearch*>(lp);
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    if (lstrcmpiW(cls, L"ComboBox") != 0)
        return TRUE;
    const LRESULT sel = SendMessageW(hwnd, CB_GETCURSEL, 0, 0);
    wchar_t entry[64] = {};
    if (sel >= 0 && SendMessageW(hwnd, CB_GETLBTEXTLEN, sel, 0) < 64)
        SendMessageW(hwnd, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(entry));
    if (lstrcmpW(entry, s->text) != 0)
        return TRUE;
    s->found = hwnd;
    return FALSE;
}

// The first combo box below `parent` whose chosen entry reads `text`.
HWND FindCombo(HWND parent, const wchar_t* text)
{
    ComboSearch search = {text, nullptr};
    EnumChildWindows(parent, MatchCombo, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class ShownForm : public zel::testing::RegisteredControlTest {
protected:
    // The rectangle of `hwnd`'s window in the form's client coordinates.
    RECT InForm(HWND hwnd) const
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        MapWindowPoints(nullptr, m_form.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The form's client area as the screen shows it.
    std::unique_ptr<DibTarget> Screen() const
    {
        RECT client;
        GetClientRect(m_form.hwnd(), &client);
        POINT origin = {0, 0};
        ClientToScreen(m_form.hwnd(), &origin);
        auto dib = std::make_unique<DibTarget>(client.right, client.bottom);
        HDC screen = GetDC(nullptr);
        BitBlt(dib->dc(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
        ReleaseDC(nullptr, screen);
        return dib;
    }

    // Pixels of `area` that differ between the two pictures.
    static int Differences(const DibTarget& a, const DibTarget& b, const RECT& area)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += a.Pixel(x, y) != b.Pixel(x, y);
        return n;
    }

    // Pixels of `area` that are not `color`: ink, a frame.
    static int Ink(const DibTarget& dib, const RECT& area, COLORREF color)
    {
        return (area.right - area.left) * (area.bottom - area.top) - dib.CountColor(area, color);
    }
};

TEST_F(ShownForm, ThePictureShowsTheComboTextsTheFrameAndTheCaptionOfTheScreen)
{
    const std::wstring caption = L"Sketch \x2014 ZEL.Sketch.1";
    HRESULT hr = E_FAIL;
    zel::host::HostedControl* sketch = m_form.AddCaptionedControl(
        L"ZEL.Sketch.1", caption, SIZE{760, 380}, zel::host::Container::AtlAxWin, &hr);
    ASSERT_NE(sketch, nullptr) << std::hex << hr;
    zel::host::HostedControl* tree = m_form.AddControl(L"ZEL.Tree.1", SIZE{200, 120},
                                                       zel::host::Container::AtlAxWin, &hr);
    ASSERT_NE(tree, nullptr) << std::hex << hr;
    m_form.FitToControls();
    SetWindowPos(m_form.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE);
    ShowWindow(m_form.hwnd(), SW_SHOWNORMAL);
    UpdateWindow(m_form.hwnd());
    SetForegroundWindow(m_form.hwnd());
    zel::testing::PumpFor(1500);

    const HWND zoom = FindCombo(sketch->window(), L"100%");
    ASSERT_NE(zoom, nullptr) << "no combo box of the Sketch reads 100%";
    auto picture = m_form.Capture();
    ASSERT_NE(picture, nullptr);
    auto screen = Screen();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    // The zoom combo's face: the text is drawn, and as on the screen.
    RECT combo = InForm(zoom);
    InflateRect(&combo, -3, -3);
    EXPECT_GT(Ink(*picture, combo, GetSysColor(COLOR_WINDOW)), 20) << "no text in the zoom combo";
    EXPECT_EQ(Differences(*picture, *screen, combo), 0);

    // The Tree's own frame at its window's edge: its top and left lines.
    const RECT frame = InForm(tree->window());
    const RECT top = {frame.left, frame.top, frame.right, frame.top + 1};
    const RECT left = {frame.left, frame.top, frame.left + 1, frame.bottom};
    EXPECT_EQ(Ink(*picture, top, face), top.right - top.left) << "no frame on the Tree's top edge";
    EXPECT_EQ(Differences(*picture, *screen, top), 0);
    EXPECT_EQ(Differences(*picture, *screen, left), 0);

    // The caption strip above the Sketch.
    const RECT host = InForm(sketch->host());
    const RECT strip = {host.left, host.top - zel::host::HostForm::kCaptionHeight, host.left + 160,
                        host.top};
    EXPECT_GT(Ink(*picture, strip, face), 30) << "no caption above the Sketch";
    EXPECT_EQ(Differences(*picture, *screen, strip), 0);
}

// The form's own edit and list boxes print as the screen shows them: their
// sunken frames, and their texts inside the frames.
TEST_F(ShownForm, TheFormsEditAndListBoxesPrintWithTheirFramesAndTextsInPlace)
{
    const HWND edit = m_form.AddNativeControl(L"Edit", L"An edit box", WS_TABSTOP | ES_AUTOHSCROLL,
                                              WS_EX_CLIENTEDGE, RECT{10, 10, 190, 34});
    const HWND list = m_form.AddNativeControl(L"ListBox", L"", WS_TABSTOP | LBS_NOTIFY,
                                              WS_EX_CLIENTEDGE, RECT{10, 44, 190, 104});
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(list, nullptr);
    for (const wchar_t* item : {L"First", L"Second", L"Third"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SetWindowPos(m_form.hwnd(), nullptr, 40, 40, 320, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_form.hwnd(), SW_SHOWNOACTIVATE);
    zel::testing::PumpFor(200);

    std::vector<zel::testing::PictureProbe> probes;
    for (HWND hwnd : {edit, list}) {
        const RECT window = InForm(hwnd);
        probes.push_back({"the box", window});
        // The sunken edge's outer line, darker than the form.
        zel::testing::PictureProbe edge{"the frame's left edge",
                                        RECT{window.left, window.top, window.left + 2, window.bottom},
                                        POINT{window.left, (window.top + window.bottom) / 2}};
        probes.push_back(edge);
    }
    std::unique_ptr<DibTarget> printed;
    zel::testing::ExpectShownAsPrinted(m_form, probes, {}, &printed);
    ASSERT_NE(printed, nullptr);
    const RECT window = InForm(edit);
    EXPECT_NE(printed->Pixel(window.left, window.top + 10), GetSysColor(COLOR_WINDOW))
        << "the edit box printed without its frame";
}

} // namespace
