// The host form program renders headless into a PNG file, with the controls
// its command line places.
#include "HostProbeRegistration.h"

#include <gtest/gtest.h>

#include <lodepng.h>

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// Runs the host form with `args`; answers its exit code, or -1.
int RunHostForm(const std::wstring& args)
{
    return zel::testing::RunProcess(L"\"" + zel::testing::BesideTest(L"ZelHostForm.exe") + L"\" " +
                                    args)
        .ExitCode();
}

std::string Narrow(const std::wstring& s)
{
    const int n = WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

TEST(HostForm, ScreenshotShowsTheEmptyForm)
{
    wchar_t dir[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, dir), 0u);
    const std::wstring png = std::wstring(dir) + L"zel-hostform-test-" +
                             std::to_wstring(GetCurrentProcessId()) + L".png";
    DeleteFileW(png.c_str());

    ASSERT_EQ(RunHostForm(L"--screenshot \"" + png + L"\""), 0);

    std::vector<unsigned char> rgba;
    unsigned w = 0, h = 0;
    ASSERT_EQ(lodepng::decode(rgba, w, h, Narrow(png)), 0u);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 480u);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto at = [&](unsigned x, unsigned y) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return RGB(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(w - 1, h - 1), face);
    EXPECT_EQ(at(320, 300), face);
    // The notice is drawn near the top left corner.
    int inked = 0;
    for (unsigned y = 16; y < 48; ++y)
        for (unsigned x = 16; x < 320; ++x)
            inked += at(x, y) != face;
    EXPECT_GT(inked, 50);
    DeleteFileW(png.c_str());
}

TEST(HostForm, RejectsAnUnknownArgument)
{
    EXPECT_EQ(RunHostForm(L"--no-such-switch"), 2);
}

TEST(HostForm, RejectsMalformedControlPlacements)
{
    const wchar_t* specs[] = {
        L"--control",                                // no ProgID
        L"--control \"\"",                           // empty ProgID
        L"--control Some.Control,1,2,3",             // three numbers
        L"--control Some.Control,1,2,3,4,5",         // five numbers
        L"--control Some.Control,1,2,x,4",           // not a number
        L"--control Some.Control,1,2,0,4",           // no width
        L"--control Some.Control,1,2,30,-4",         // negative height
        L"--control ,1,2,30,40",                     // no ProgID before the rectangle
        L"--control Some.Control,30",                // one number
        L"--control Some.Control,0,40",              // a cell without width
        L"--control Some.Control,bottom,0",          // a bar without height
        L"--control Some.Control,bottom,x",          // a bar height not a number
        L"--control Some.Control,top,20",            // no such edge
        L"--set Color=255",                          // no control to set it on
        L"--focus --control Some.Control",           // no control to focus
        L"--control Some.Control --set =255",        // no name
        L"--control Some.Control --set Color",       // no value
        L"--control Some.Control --set",             // nothing
        L"--pss 0x1000 --control Some.Control",      // no control for the style word
        L"--control Some.Control --pss 0x10000",     // more than 16 bits
        L"--control Some.Control --pss -1",          // negative
        L"--control Some.Control --pss 12x",         // not a number
    };
    for (const wchar_t* spec : specs) {
        SCOPED_TRACE(Narrow(spec));
        EXPECT_EQ(RunHostForm(spec), 2);
    }
}

// The screenshot, decoded; empty when it could not be read.
struct Screenshot {
    std::vector<unsigned char> rgba;
    unsigned w = 0, h = 0;

    COLORREF at(unsigned x, unsigned y) const
    {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return RGB(p[0], p[1], p[2]);
    }
    bool Uniform(unsigned left, unsigned top, unsigned right, unsigned bottom, COLORREF c) const
    {
        for (unsigned y = top; y < bottom; ++y)
            for (unsigned x = left; x < right; ++x)
                if (at(x, y) != c)
                    return false;
        return true;
    }
};

class HostFormControls : public zel::testing::ProbeTest {
protected:
    // Runs the program with `args` and a screenshot; answers its exit code.
    int Shoot(const std::wstring& args, Screenshot* shot)
    {
        wchar_t dir[MAX_PATH];
        GetTempPathW(MAX_PATH, dir);
        // Test programs run side by side: each its own file.
        const std::wstring png = std::wstring(dir) + L"zel-hostform-controls-" +
                                 std::to_wstring(GetCurrentProcessId()) + L".png";
        DeleteFileW(png.c_str());
        const int code = RunHostForm(args + L" --screenshot \"" + png + L"\"");
        if (code == 0 && lodepng::decode(shot->rgba, shot->w, shot->h, Narrow(png)) != 0)
            shot->rgba.clear();
        DeleteFileW(png.c_str());
        return code;
    }
};

// The picture is taken once the form is idle: after a control's first timer
// tick and its paint, without waiting for a timer that keeps ticking (the
// probe's ticks every 10 ms; its 50th would paint the late colour).
TEST_F(HostFormControls, TheScreenshotWaitsForAFirstTickButNotForSteadyTicks)
{
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--control " + std::wstring(hostprobe::kProgId) +
                        L",300,200,100,60 --call Tick --arg 10",
                    &shot),
              0);
    ASSERT_EQ(shot.w, 640u);
    EXPECT_EQ(shot.at(350, 230), hostprobe::kTickedColor);
}

// The probe paints its default colour inside a black frame; placed controls
// show at their rectangles, the others at the default places.
TEST_F(HostFormControls, PlacedControlsShowInTheScreenshot)
{
    const std::wstring probe = hostprobe::kProgId;
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--control " + probe + L",300,200,100,60 --control " + probe, &shot), 0);
    ASSERT_EQ(shot.w, 640u);
    ASSERT_EQ(shot.h, 480u);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF fill = hostprobe::kDefaultColor;
    const COLORREF frame = hostprobe::kFrameColor;

    // At 300,200, 100 x 60.
    EXPECT_TRUE(shot.Uniform(301, 201, 399, 259, fill));
    EXPECT_TRUE(shot.Uniform(300, 200, 400, 201, frame));
    EXPECT_TRUE(shot.Uniform(300, 259, 400, 260, frame));
    EXPECT_EQ(shot.at(299, 230), face);
    EXPECT_EQ(shot.at(400, 230), face);
    EXPECT_EQ(shot.at(350, 260), face);
    // The second one at the first default place, 16,16, 200 x 120.
    EXPECT_TRUE(shot.Uniform(17, 17, 215, 135, fill));
    EXPECT_TRUE(shot.Uniform(16, 16, 216, 17, frame));
    EXPECT_EQ(shot.at(216, 60), face);
    EXPECT_EQ(shot.at(100, 136), face);
}

// A cell larger than the form and a bar at the bottom: the form grows to
// show the cell with its margins, and the bar runs along the new bottom edge.
TEST_F(HostFormControls, TheFormGrowsToShowEveryControl)
{
    const std::wstring probe = hostprobe::kProgId;
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--control " + probe + L" --control " + probe + L",700,400 --control " +
                        probe + L",bottom,20 --set Color=255 --focus",
                    &shot),
              0);
    // The second cell starts the second row at 16,152 and ends at 716,552.
    ASSERT_EQ(shot.w, 716u + 16u);
    ASSERT_EQ(shot.h, 552u + 16u + 20u);
    const COLORREF fill = hostprobe::kDefaultColor;
    EXPECT_TRUE(shot.Uniform(17, 153, 715, 551, fill));
    EXPECT_TRUE(shot.Uniform(1, shot.h - 19, shot.w - 1, shot.h - 1, RGB(255, 0, 0)));
    EXPECT_EQ(shot.at(100, shot.h - 21), GetSysColor(COLOR_BTNFACE));
}

TEST_F(HostFormControls, AFormInDesignShowsItsControlsToo)
{
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--design --control " + std::wstring(hostprobe::kProgId) + L",10,10,50,50",
                    &shot),
              0);
    ASSERT_EQ(shot.w, 640u);
    EXPECT_TRUE(shot.Uniform(11, 11, 59, 59, hostprobe::kDefaultColor));
}

// Values given by name reach the control before the picture is taken.
TEST_F(HostFormControls, SetGivesTheControlBeforeItAValue)
{
    const std::wstring probe = hostprobe::kProgId;
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--control " + probe + L",10,10,50,50 --set Color=255 --control " + probe +
                        L",100,10,50,50",
                    &shot),
              0);
    ASSERT_EQ(shot.w, 640u);
    EXPECT_TRUE(shot.Uniform(11, 11, 59, 59, RGB(255, 0, 0)));
    EXPECT_TRUE(shot.Uniform(101, 11, 149, 59, hostprobe::kDefaultColor));
    // A name the control does not have, a value it refuses, a read-only one.
    for (const wchar_t* set : {L"NoSuchMember=1", L"Color=not a colour", L"ResetCount=3"}) {
        SCOPED_TRACE(Narrow(set));
        EXPECT_EQ(Shoot(L"--control " + probe + L",10,10,50,50 --set \"" + set + L"\"", &shot), 4);
    }
}

TEST_F(HostFormControls, AControlThatCannotBeCreatedEndsTheProgram)
{
    Screenshot shot;
    EXPECT_EQ(Shoot(L"--control ZelTest.NoSuchControl.1,0,0,20,20", &shot), 3);
}

// Natives placed from the control's corner (its cell grows to hold them),
// a second form, and a method given a native's handle by name.
TEST_F(HostFormControls, NativesBesideAControlAndMethodsNamingThem)
{
    const std::wstring probe = hostprobe::kProgId;
    Screenshot shot;
    ASSERT_EQ(Shoot(L"--native Static|SS_BLACKRECT,TOP,600,400,20,20 --control " + probe +
                        L",50,50 --native Static|SS_BLACKRECT,R1,0,60,40,40 --native "
                        L"Static|SS_BLACKRECT,R2,60,0,40,100 --form SECOND,200,100 --native "
                        L"\"Edit,E1,0,0,100,24,on the, second form\" --call HideWindow --arg "
                        L"@hwnd(R1) --call Join --arg @hwnd(SECOND) --arg @hwnd(E1) --control " +
                        probe + L",50,50",
                    &shot),
              0);
    ASSERT_EQ(shot.w, 640u);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A black rectangle static: one dark colour (systems choose which).
    const COLORREF black = shot.at(600, 400);
    EXPECT_NE(black, face);
    // Before any control: at its place on the form.
    EXPECT_TRUE(shot.Uniform(600, 400, 620, 420, black));
    // The first control's cell is 100 x 100 at 16,16: R1 hidden, R2 right of the control.
    EXPECT_TRUE(shot.Uniform(17, 17, 65, 65, hostprobe::kDefaultColor));
    EXPECT_TRUE(shot.Uniform(16, 76, 56, 116, face));
    EXPECT_TRUE(shot.Uniform(76, 16, 116, 116, black));
    // The next cell starts after it.
    EXPECT_TRUE(shot.Uniform(133, 17, 181, 65, hostprobe::kDefaultColor));
}

TEST(HostForm, RejectsMalformedNativeArguments)
{
    const wchar_t* specs[] = {
        L"--native",                                                  // no value
        L"--native Fancy,E,0,0,10,10",                                // no such class
        L"--native Edit,E,0,0,0,10",                                  // no width
        L"--native Edit,E,0,0,10,10 --native Static,E,0,0,10,10",     // a name twice
        L"--form F,10,10 --native Edit,F,0,0,10,10",                  // a form's name again
        L"--form F,0,10",                                             // no width
        L"--form F",                                                  // no size
        L"--call Join",                                               // no control
        L"--control Some.Control --arg x",                            // no call
        L"--control Some.Control --call \"Join me\"",               // no method name
        L"--control Some.Control --call Join --set Color=1",          // a value after a call
        L"--control Some.Control --set Color=@hwnd(NOPE)",            // no such window
        L"--control Some.Control --call Join --arg @hwnd(E",          // unclosed name
        L"--set-later Color=1",                                       // no control
        L"--control Some.Control --set-later Color",                  // no value
        L"--control Some.Control --set-later Color=@hwnd(NOPE)",      // no such window
    };
    for (const wchar_t* spec : specs) {
        SCOPED_TRACE(Narrow(spec));
        EXPECT_EQ(RunHostForm(spec), 2);
    }
}

TEST_F(HostFormControls, AMethodThatFailsEndsTheProgram)
{
    const std::wstring probe = L"--control " + std::wstring(hostprobe::kProgId) + L",10,10,50,50";
    Screenshot shot;
    for (const wchar_t* call : {L"--call Fail --arg why", L"--call NoSuchMethod",
                                L"--call Join --arg one", L"--call HideWindow --arg notanumber"}) {
        SCOPED_TRACE(Narrow(call));
        EXPECT_EQ(Shoot(probe + L" " + call, &shot), 4);
    }
    EXPECT_EQ(Shoot(probe + L" --call Join --arg one --arg two", &shot), 0);
    // A value set after the calls is set, and fails the same way.
    EXPECT_EQ(Shoot(probe + L" --call Join --arg one --arg two --set-later NoSuchValue=1", &shot), 4);
}

struct PageSearch {
    DWORD pid;
    const wchar_t* title;
    HWND found;
};

static BOOL CALLBACK FindPageOfProcess(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<PageSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t text[128] = {}, cls[32] = {};
    GetWindowTextW(hwnd, text, 128);
    GetClassNameW(hwnd, cls, 32);
    if (pid == search->pid && wcscmp(cls, L"RTI_PrCl") == 0 && wcscmp(text, search->title) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Pages are windows of one program: closing one leaves the others open,
// closing the last ends the program.
TEST_F(HostFormControls, ClosingOnePageLeavesTheOthersOpen)
{
    const std::wstring probe = hostprobe::kProgId;
    zel::testing::StartedProcess program;
    ASSERT_TRUE(program.Start(L"\"" + zel::testing::BesideTest(L"ZelHostForm.exe") +
                              L"\" --page 300,200 --control " + probe + L",200,120 --control " +
                              probe + L",200,120"));
    // Only this program's pages: other host forms of the test run (the gallery)
    // may show pages of the same titles at the same time.
    auto findPage = [&](const wchar_t* title) {
        PageSearch search{GetProcessId(program.process()), title, nullptr};
        EnumWindows(FindPageOfProcess, reinterpret_cast<LPARAM>(&search));
        return search.found;
    };
    HWND pages[2] = {};
    const DWORD start = GetTickCount();
    while ((!pages[0] || !pages[1]) && GetTickCount() - start < 10000 &&
           WaitForSingleObject(program.process(), 50) == WAIT_TIMEOUT) {
        pages[0] = findPage(L"ZelControls host form \x2014 page 1 of 2");
        pages[1] = findPage(L"ZelControls host form \x2014 page 2 of 2");
    }
    ASSERT_TRUE(pages[0] && pages[1]) << "the two pages did not open";

    PostMessageW(pages[0], WM_CLOSE, 0, 0);
    for (int i = 0; i < 100 && IsWindow(pages[0]); ++i)
        Sleep(20);
    EXPECT_FALSE(IsWindow(pages[0]));
    EXPECT_EQ(WaitForSingleObject(program.process(), 300), static_cast<DWORD>(WAIT_TIMEOUT))
        << "closing one page ended the program";
    EXPECT_TRUE(IsWindow(pages[1]));

    PostMessageW(pages[1], WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.process(), 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = ~0u;
    GetExitCodeProcess(program.process(), &code);
    EXPECT_EQ(code, 0u);
}

// The program's message loop hands keys of its natives to the dialog
// handling: a Tab posted to the form's first edit moves the focus along.
TEST(HostForm, TheMessageLoopMovesTheFocusBetweenNatives)
{
    zel::testing::StartedProcess program;
    ASSERT_TRUE(program.Start(L"\"" + zel::testing::BesideTest(L"ZelHostForm.exe") +
                              L"\" --native Edit,A,10,10,100,24 --native Static,L,10,40,100,24 "
                              L"--native Edit,B,10,70,100,24"));
    PageSearch search{program.id(), L"ZelControls host form", nullptr};
    const DWORD start = GetTickCount();
    while (!search.found && GetTickCount() - start < 10000 &&
           WaitForSingleObject(program.process(), 50) == WAIT_TIMEOUT)
        EnumWindows(FindPageOfProcess, reinterpret_cast<LPARAM>(&search));
    ASSERT_NE(search.found, nullptr) << "the form did not open";
    // The form shows before its natives are made: wait for both edits.
    HWND a = nullptr, b = nullptr;
    while (GetTickCount() - start < 10000) {
        a = FindWindowExW(search.found, nullptr, L"Edit", nullptr);
        b = a ? FindWindowExW(search.found, a, L"Edit", nullptr) : nullptr;
        if (b || WaitForSingleObject(program.process(), 20) != WAIT_TIMEOUT) break;
    }
    ASSERT_TRUE(a && b);
    const DWORD thread = GetWindowThreadProcessId(search.found, nullptr);
    auto focus = [thread] {
        GUITHREADINFO info = {sizeof(info)};
        return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    };
    // The form takes the focus when it activates, which may come after its
    // natives show: wait until the focus has settled somewhere.
    HWND settled = nullptr;
    for (DWORD still = GetTickCount(); GetTickCount() - start < 10000; Sleep(10)) {
        const HWND now = focus();
        if (now != settled || !now) {
            settled = now;
            still = GetTickCount();
        } else if (GetTickCount() - still >= 100) {
            break;
        }
    }
    ASSERT_NE(settled, nullptr) << "the form never took the focus";
    auto tab = [&](HWND from) {
        PostMessageW(from, WM_KEYDOWN, VK_TAB, 1);
        const DWORD sent = GetTickCount();
        HWND now = from;
        while ((now == from || !now) && GetTickCount() - sent < 3000) {
            Sleep(10);
            now = focus();
        }
        return now;
    };
    // From the form (or wherever the focus is) to an edit, then on and back.
    HWND at = settled;
    if (at != a && at != b)
        at = tab(at);
    ASSERT_TRUE(at == a || at == b) << "the focus went to " << at << " (edits " << a << ", " << b
                                    << ", form " << search.found << ")";
    const HWND next = tab(at);
    EXPECT_EQ(next, at == a ? b : a) << "the Tab did not pass over the static to the other edit";
    EXPECT_EQ(tab(next), at) << "the Tab did not wrap round to the first edit";
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(program.process(), 5000), static_cast<DWORD>(WAIT_OBJECT_0));
}
