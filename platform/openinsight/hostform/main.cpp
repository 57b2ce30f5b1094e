// ZelHostForm [--design] [--page W,H] [--native ...]
//             [--control ProgID[,x,y,w,h|,w,h|,bottom,h] [--caption TEXT] [--set Name=Value]...
//              [--drag x,y;x,y...] [--panes W] [--focus] [--pss WORD] [--native Class[|STYLE...],NAME,x,y,w,h[,text]]...
//              [--form NAME,w,h [--native ...]]... [--call Method [--arg Value]...]...]...
//             [--screenshot FILE.png | --check-screen]
//   Shows a host form until it is closed (with pages, until the last one is); with --screenshot the form is
//   shown, its messages are dispatched until it is idle, and then it is
//   printed into FILE.png and the program ends. --design makes it a form open
//   in the designer (window class "WINDOW" instead of "RTI_PrCl", its title
//   ends in "(design)").
//   Each --control places a control, created by its ProgID in an "AtlAxWin"
//   container window, at x,y with size w,h in the form's client area; with
//   w,h alone in the next cell, of that size, of the cells flowing in rows;
//   with bottom,h as a bar of height h along the form's bottom edge; without
//   any of these in the next cell of the default size. The form grows to
//   show every control. --caption names the control before it in a strip
//   above its cell.
//   --page W,H lays the cells out on as many forms (pages) as they need,
//   none of whose windows is larger than W x H: a cell that would make its
//   page taller starts the next page. Every page is a window of its own
//   (titled "page N of M"); run forms from the screen's left edge, forms in
//   design from its right edge, so that the two forms of a page stand side
//   by side. With --screenshot, page N is written to FILE-N.png, and one
//   line per page, "FILE-N.png (W x H): ProgID ProgID ..." with the page
//   window's size, to the standard output.
//   --panes W makes the control before it (a vertical splitter in a cell) a
//   bar W wide between a left and a right pane that the form draws and
//   resizes when the bar reports OnSplitterMove, as a form's handler does.
//   --drag x,y;x,y;... drags the left mouse button through these points of
//   the control before it, as a user would (a stroke on the Signature).
//   Each --set gives the control before it a property value by name, as text
//   (the control converts it); Name(Index)=Value passes an index argument
//   too; in the value @RM, @FM, @VM, @SVM, @TM and @STM are the host's
//   delimiters and @CRLF a line break. --pss WORD is the presentation-style
//   word (decimal or 0x...) the form answers for the control before it to
//   message 0x615 (lParam "PSS"); 0 without. --focus gives the control before it
//   the keyboard focus once every control is made (the last one given wins).
//   --native Class[|STYLE...],NAME,x,y,w,h[,text] makes a native window
//   (NativeArguments.h: "Edit", "ComboBox", "Button", "Static", "ListBox",
//   with style names such as BS_GROUPBOX) named NAME, with the form's font,
//   in tab order: before any control at x,y of the first form, after a
//   control at x,y from the control's top-left corner (the control's cell
//   grows to hold it), after --form on that form. --form NAME,w,h makes a
//   second run-time form of that client size, with caption and sizing frame,
//   titled NAME; the natives after it go on it until the next --control.
//   --set-later Name=Value sets a value as --set does, after the calls.
//   --call Method calls a method of the control before it, after its --sets
//   and natives, with the --arg values after it as its arguments, in order
//   (as text; the control converts them). In --set and --arg values,
//   @hwnd(NAME) is the decimal handle of that native window or form (made by
//   then: natives of later controls are not); the delimiter names apply
//   too, and in native texts. Names are unique and case-sensitive.
//   --check-screen shows every page, reads it from the screen and compares
//   it with its printed picture, cell by cell; then moves the page, covers
//   and uncovers it, minimises and restores it, and compares again after
//   each without forcing a repaint. Each cell that differs is named with its
//   control ("page 2 after a move: ZEL.Tab.1 differs in 1234 of 56789
//   pixels") on the standard output, and the program ends with 5. With
//   --screen-pictures DIR the screen's and the print's pictures of a page
//   that differs are written there (page-N-WHEN-screen.png, ...-print.png).
//   Exit code 0 on success, 1 when the form or the image could not be made,
//   2 for a bad command line (with the reason on the standard error), 3 when
//   a control or native window could not be created, 4 when a property
//   could not be set or a method failed.
#include "FormImage.h"
#include "HostForm.h"
#include "NativeArguments.h"
#include "PropertySet.h"
#include "zel/testing/ScreenRead.h"

#include <ole2.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Placement { Cell, SizedCell, Rectangle, Bottom };

struct CallSpec {
    std::wstring method;
    std::vector<std::wstring> args;
};

struct ControlSpec {
    std::wstring progId;
    Placement placement = Placement::Cell;
    RECT rect = {};
    std::wstring caption;
    std::vector<zel::host::PropertySet> properties;
    // A drag of the left mouse button through these client points.
    std::vector<POINT> drag;
    // A splitter bar this wide between two panes of its cell.
    long panes = 0;
    bool focus = false;
    // The presentation-style word the form answers for the control's container.
    unsigned long pss = 0;
    // Natives placed from the control's top-left corner.
    std::vector<zel::host::NativeSpec> natives;
    std::vector<CallSpec> calls;
    // Values set after the calls (what a called method made can be set).
    std::vector<zel::host::PropertySet> laterProperties;
};

struct SecondForm {
    zel::host::FormSpec spec;
    std::vector<zel::host::NativeSpec> natives;
};

bool ParseNumber(const std::wstring& text, long* n)
{
    wchar_t* end = nullptr;
    *n = std::wcstol(text.c_str(), &end, 10);
    return !text.empty() && *end == L'\0';
}

// A 16-bit word, decimal or 0x hexadecimal.
bool ParseStyleWord(const std::wstring& text, unsigned long* word)
{
    wchar_t* end = nullptr;
    *word = std::wcstoul(text.c_str(), &end, 0);
    return !text.empty() && *end == L'\0' && *word <= 0xFFFF;
}

// "x,y;x,y;..." with at least two points.
bool ParseDrag(const std::wstring& text, std::vector<POINT>* points)
{
    points->clear();
    size_t start = 0;
    for (;;) {
        const size_t semicolon = text.find(L';', start);
        const std::wstring point = text.substr(start, semicolon == std::wstring::npos
                                                          ? std::wstring::npos
                                                          : semicolon - start);
        const size_t comma = point.find(L',');
        long x = 0, y = 0;
        if (comma == std::wstring::npos || !ParseNumber(point.substr(0, comma), &x) ||
            !ParseNumber(point.substr(comma + 1), &y))
            return false;
        points->push_back(POINT{x, y});
        if (semicolon == std::wstring::npos)
            break;
        start = semicolon + 1;
    }
    return points->size() >= 2;
}

// "W,H" with both positive.
bool ParsePair(const std::wstring& text, long* w, long* h)
{
    const size_t comma = text.find(L',');
    return comma != std::wstring::npos && ParseNumber(text.substr(0, comma), w) &&
           ParseNumber(text.substr(comma + 1), h) && *w > 0 && *h > 0;
}

// "ProgID", "ProgID,x,y,w,h", "ProgID,w,h" or "ProgID,bottom,h", with a
// positive width and height.
bool ParseControl(const std::wstring& text, ControlSpec* spec)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        parts.push_back(text.substr(start, comma == std::wstring::npos ? comma : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    if (parts[0].empty() || (parts.size() != 1 && parts.size() != 3 && parts.size() != 5))
        return false;
    spec->progId = parts[0];
    if (parts.size() == 1)
        return true;
    long n[4] = {};
    const size_t numbers = parts.size() - 1;
    const bool bottom = numbers == 2 && parts[1] == L"bottom";
    for (size_t i = bottom ? 1 : 0; i < numbers; ++i)
        if (!ParseNumber(parts[i + 1], &n[i]))
            return false;
    if (numbers == 2) {
        if (n[1] <= 0 || (!bottom && n[0] <= 0))
            return false;
        spec->placement = bottom ? Placement::Bottom : Placement::SizedCell;
        spec->rect = RECT{0, 0, n[0], n[1]};
        return true;
    }
    if (n[2] <= 0 || n[3] <= 0)
        return false;
    spec->placement = Placement::Rectangle;
    spec->rect = RECT{n[0], n[1], n[0] + n[2], n[1] + n[3]};
    return true;
}

// The space a control placed in the flow needs: its size, grown to hold
// the natives placed from its top-left corner.
SIZE RoomOf(const ControlSpec& spec, SIZE size)
{
    for (const zel::host::NativeSpec& native : spec.natives) {
        size.cx = std::max<LONG>(size.cx, native.rect.right);
        size.cy = std::max<LONG>(size.cy, native.rect.bottom);
    }
    return size;
}

SIZE SizeOf(const ControlSpec& spec)
{
    return spec.placement == Placement::SizedCell
               ? SIZE{spec.rect.right, spec.rect.bottom}
               : SIZE{zel::host::HostForm::kDefaultControlWidth,
                      zel::host::HostForm::kDefaultControlHeight};
}

zel::host::HostedControl* AddControl(zel::host::HostForm& form, const ControlSpec& spec,
                                     HRESULT* hr)
{
    using zel::host::Container;
    const wchar_t* progId = spec.progId.c_str();
    const SIZE size = SizeOf(spec);
    switch (spec.placement) {
    case Placement::Rectangle:
        return form.AddControl(progId, spec.rect, Container::AtlAxWin, hr);
    case Placement::Bottom:
        return form.AddBottomControl(progId, spec.rect.bottom, Container::AtlAxWin, hr);
    case Placement::SizedCell:
    case Placement::Cell:
        break;
    }
    const SIZE room = RoomOf(spec, size);
    if (!spec.caption.empty())
        return form.AddCaptionedControl(progId, spec.caption, size, Container::AtlAxWin, hr, room);
    zel::host::HostedControl* control = form.AddControl(progId, room, Container::AtlAxWin, hr);
    if (control && (room.cx != size.cx || room.cy != size.cy))
        SetWindowPos(control->host(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return control;
}

// The window size of a form whose client area is `client`.
SIZE FrameOf(SIZE client)
{
    RECT frame = {0, 0, client.cx, client.cy};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, FALSE);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

// The cell a control placed in the flow takes, caption included.
SIZE CellOf(const ControlSpec& spec)
{
    SIZE cell = RoomOf(spec, SizeOf(spec));
    if (!spec.caption.empty())
        cell.cy += zel::host::HostForm::kCaptionHeight;
    return cell;
}

// The natives and forms made so far, by name.
using WindowNames = std::map<std::wstring, HWND>;

// A value with its window names and delimiter names expanded; false, with
// the reason on the standard error, for a window not made (yet).
bool ExpandValue(const std::wstring& value, const WindowNames& windows, bool highDelimiters,
                 std::wstring* out)
{
    std::wstring error;
    auto lookup = [&windows](const std::wstring& name, HWND* window) {
        const auto it = windows.find(name);
        if (it == windows.end())
            return false;
        *window = it->second;
        return true;
    };
    if (!zel::host::ExpandWindowNames(value, lookup, out, &error)) {
        std::fwprintf(stderr, L"ZelHostForm: %ls (not made yet?)\n", error.c_str());
        return false;
    }
    *out = zel::host::ExpandDelimiterNames(*out, highDelimiters);
    return true;
}

bool SetProperties(zel::host::HostedControl* control, const ControlSpec& spec,
                   const WindowNames& windows, bool highDelimiters,
                   const std::vector<zel::host::PropertySet>& properties)
{
    for (const zel::host::PropertySet& set : properties) {
        std::wstring value;
        if (!ExpandValue(set.value, windows, highDelimiters, &value))
            return false;
        zel::host::DispResult result;
        if (set.indexed) {
            result = control->SetIndexed(set.name.c_str(), zel::testing::VariantArg(set.index),
                                         zel::testing::VariantArg(value));
        } else {
            result = control->SetProperty(set.name.c_str(), value);
        }
        if (!result.ok()) {
            std::fwprintf(stderr, L"ZelHostForm: cannot set %ls of %ls (0x%08lx) %ls\n",
                          set.name.c_str(), spec.progId.c_str(),
                          static_cast<unsigned long>(result.hr), result.description.c_str());
            return false;
        }
    }
    return true;
}

bool CallMethods(zel::host::HostedControl* control, const ControlSpec& spec,
                 const WindowNames& windows, bool highDelimiters)
{
    for (const CallSpec& call : spec.calls) {
        std::vector<zel::testing::VariantArg> args;
        for (const std::wstring& arg : call.args) {
            std::wstring value;
            if (!ExpandValue(arg, windows, highDelimiters, &value))
                return false;
            args.emplace_back(value);
        }
        DISPID dispid = DISPID_UNKNOWN;
        zel::host::DispResult result;
        result.hr = control->IdOfName(call.method.c_str(), &dispid);
        if (SUCCEEDED(result.hr)) {
            std::vector<VARIANT> values;
            for (const zel::testing::VariantArg& arg : args)
                values.push_back(arg.get());
            result = control->Invoke(dispid, DISPATCH_METHOD, values);
        }
        if (!result.ok()) {
            std::fwprintf(stderr, L"ZelHostForm: cannot call %ls of %ls (0x%08lx) %ls\n",
                          call.method.c_str(), spec.progId.c_str(),
                          static_cast<unsigned long>(result.hr), result.description.c_str());
            return false;
        }
    }
    return true;
}

// Makes the natives on the form, at their rectangles moved by `origin`.
bool AddNatives(zel::host::HostForm& form, const std::vector<zel::host::NativeSpec>& natives,
                POINT origin, WindowNames* windows, bool highDelimiters)
{
    for (const zel::host::NativeSpec& native : natives) {
        RECT rect = native.rect;
        OffsetRect(&rect, origin.x, origin.y);
        HWND hwnd = form.AddNativeControl(native.className.c_str(),
                                          zel::host::ExpandDelimiterNames(native.text, highDelimiters),
                                          native.style, native.exStyle, rect);
        if (!hwnd) {
            std::fwprintf(stderr, L"ZelHostForm: cannot make the %ls %ls (%lu)\n",
                          native.className.c_str(), native.name.c_str(), GetLastError());
            return false;
        }
        (*windows)[native.name] = hwnd;
    }
    return true;
}

// Dispatches messages until none but the steady ones has come for a while
// (posted work, first timers and the paints they cause are done), or for at
// most `limitMs`. A timer's ticks after its first, and the idle kicks they
// cause, are steady: a control that polls on a short timer (the EditTable's
// tip timer ticks every 10 ms while the grid has the focus) would otherwise
// keep every page busy for the whole limit.
void PumpUntilIdle(DWORD limitMs)
{
    // The framework's WM_KICKIDLE, which a form site posts after each message.
    const UINT kickIdle = 0x036A;
    const DWORD start = GetTickCount();
    const DWORD quiet = 150;
    std::set<std::pair<HWND, UINT_PTR>> ticked;
    DWORD last = start;
    MSG msg;
    while (GetTickCount() - start < limitMs) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            const bool steady = msg.message == kickIdle ||
                                (msg.message == WM_TIMER &&
                                 !ticked.insert({msg.hwnd, msg.wParam}).second);
            if (!zel::host::HostForm::TranslateDialogMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            if (!steady)
                last = GetTickCount();
        }
        const DWORD idle = GetTickCount() - last;
        if (idle >= quiet)
            return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, quiet - idle, QS_ALLINPUT);
    }
}

// "FILE.png" with "-N" before its extension.
std::wstring PagePath(const std::wstring& path, size_t page)
{
    const size_t dot = path.rfind(L'.');
    const size_t slash = path.find_last_of(L"\\/");
    const size_t at = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)
                          ? dot
                          : path.size();
    return path.substr(0, at) + L"-" + std::to_wstring(page) + path.substr(at);
}

// A control's part of its page: its window, the caption strip above it and
// its natives, in the form's client coordinates.
struct Cell {
    std::wstring progId;
    RECT rect;
};

struct Page {
    std::unique_ptr<zel::host::HostForm> form;
    zel::host::HostedControl* focus = nullptr;
    std::vector<std::wstring> progIds;
    std::vector<Cell> cells;
};

RECT InForm(HWND form, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// What differs between the screen and the printed page: the part of each
// cell beyond a small tolerance for antialiased edges and a caret. Returns
// how many cells differ, each named on the standard output.
int CompareCells(const Page& page, size_t number, const wchar_t* when,
                 const std::wstring& pictures)
{
    const HWND hwnd = page.form->hwnd();
    zel::testing::ScreenReadOptions options;
    options.repaint = false;
    auto screen = zel::testing::ReadScreen(hwnd, hwnd, options);
    auto printed = page.form->Capture();
    if (!screen || !printed) {
        std::fwprintf(stdout, L"page %zu %ls: no picture of the %ls\n", number, when,
                      screen ? L"print" : L"screen");
        return 1;
    }
    int differing = 0;
    for (const Cell& cell : page.cells) {
        const RECT& r = cell.rect;
        const int area = (r.right - r.left) * (r.bottom - r.top);
        const int n = zel::testing::CountDifferences(*screen, *printed, r, 40);
        if (n <= std::max(40, area / 1000))
            continue;
        ++differing;
        std::fwprintf(stdout, L"page %zu %ls: %ls differs in %d of %d pixels\n", number, when,
                      cell.progId.c_str(), n, area);
    }
    if (differing && !pictures.empty()) {
        std::wstring base = pictures + L"\\page-" + std::to_wstring(number) + L"-" + when;
        std::replace(base.begin(), base.end(), L' ', L'-');
        zel::host::SaveDibPng(screen->bitmap(), (base + L"-screen.png").c_str());
        zel::host::SaveDibPng(printed->bitmap(), (base + L"-print.png").c_str());
    }
    return differing;
}

// Shows each page on the screen and compares it with its print, as shown,
// after a move, after being covered and uncovered and after being minimised
// and restored.
int CheckScreen(std::vector<Page>& pages, HINSTANCE instance, const std::wstring& pictures)
{
    static const wchar_t kCoverClass[] = L"ZelHostFormCover";
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kCoverClass;
    RegisterClassW(&wc);
    int differing = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const HWND hwnd = pages[i].form->hwnd();
        const size_t number = i + 1;
        SetForegroundWindow(hwnd);
        PumpUntilIdle(3000);
        differing += CompareCells(pages[i], number, L"shown", pictures);

        // Moved toward the screen's inside: the forms in design stand at
        // its right edge, and a page partly off the screen cannot be read.
        RECT r;
        GetWindowRect(hwnd, &r);
        const int dx = r.right + 40 <= GetSystemMetrics(SM_CXSCREEN) ? 40 : -40;
        const int dy = r.bottom + 24 <= GetSystemMetrics(SM_CYSCREEN) ? 24 : -24;
        SetWindowPos(hwnd, nullptr, r.left + dx, r.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpUntilIdle(2000);
        differing += CompareCells(pages[i], number, L"after a move", pictures);

        GetWindowRect(hwnd, &r);
        HWND cover = CreateWindowExW(WS_EX_TOPMOST, kCoverClass, L"", WS_POPUP | WS_VISIBLE, r.left,
                                     r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                     instance, nullptr);
        UpdateWindow(cover);
        PumpUntilIdle(1000);
        DestroyWindow(cover);
        PumpUntilIdle(2000);
        differing += CompareCells(pages[i], number, L"uncovered", pictures);

        ShowWindow(hwnd, SW_MINIMIZE);
        PumpUntilIdle(1000);
        ShowWindow(hwnd, SW_RESTORE);
        PumpUntilIdle(2000);
        differing += CompareCells(pages[i], number, L"restored", pictures);
        // Out of the way of the next page.
        ShowWindow(hwnd, SW_MINIMIZE);
    }
    std::fflush(stdout);
    UnregisterClassW(kCoverClass, instance);
    return differing == 0 ? 0 : 5;
}

int Run(HINSTANCE instance, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring screenshot;
    bool checkScreen = false;
    std::wstring screenPictures;
    bool design = false;
    SIZE pageLimit = {};
    std::vector<ControlSpec> controls;
    bool badArgs = false;
    // Natives before any control, second forms with theirs.
    std::vector<zel::host::NativeSpec> leadingNatives;
    std::vector<SecondForm> forms;
    // Which list a --native joins: the last control's, or the last form's.
    bool onForm = false;
    // Every window name given, to refuse doubles and unknown @hwnd names.
    std::map<std::wstring, HWND> declared;
    std::wstring why;
    auto declare = [&](const std::wstring& name) {
        if (declared.count(name)) {
            why = L"the name " + name + L" is taken";
            return false;
        }
        declared[name] = nullptr;
        return true;
    };
    for (int i = 1; argv && i < argc && !badArgs; ++i) {
        const std::wstring arg = argv[i];
        ControlSpec spec;
        zel::host::PropertySet property;
        zel::host::NativeSpec native;
        zel::host::FormSpec form;
        long w = 0, h = 0;
        const bool value = i + 1 < argc;
        std::wstring error;
        if (arg == L"--screenshot" && value)
            screenshot = argv[++i];
        else if (arg == L"--check-screen")
            checkScreen = true;
        else if (arg == L"--screen-pictures" && value)
            screenPictures = argv[++i];
        else if (arg == L"--design")
            design = true;
        else if (arg == L"--page" && value && ParsePair(argv[i + 1], &w, &h)) {
            pageLimit = SIZE{w, h};
            ++i;
        } else if (arg == L"--control" && value && ParseControl(argv[i + 1], &spec)) {
            controls.push_back(spec);
            onForm = false;
            ++i;
        } else if (arg == L"--drag" && value && !controls.empty() &&
                   ParseDrag(argv[i + 1], &controls.back().drag)) {
            ++i;
        } else if (arg == L"--panes" && value && !controls.empty() &&
                   ParseNumber(argv[i + 1], &controls.back().panes) && controls.back().panes > 0) {
            ++i;
        } else if (arg == L"--caption" && value && !controls.empty()) {
            controls.back().caption = argv[++i];
        } else if (arg == L"--pss" && value && !controls.empty() &&
                   ParseStyleWord(argv[i + 1], &controls.back().pss)) {
            ++i;
        } else if (arg == L"--focus" && !controls.empty()) {
            for (ControlSpec& c : controls)
                c.focus = false;
            controls.back().focus = true;
        } else if ((arg == L"--set" || arg == L"--set-later") && value && !controls.empty() &&
                   zel::host::ParsePropertySet(argv[i + 1], &property)) {
            // --set-later values are set after the calls; --set ones before them.
            const bool later = arg == L"--set-later";
            if (!later && !controls.back().calls.empty()) {
                why = L"--set " + property.name + L" after --call: a control's values come first";
                badArgs = true;
            }
            (later ? controls.back().laterProperties : controls.back().properties)
                .push_back(property);
            ++i;
        } else if (arg == L"--native" && value) {
            if (!zel::host::ParseNativeSpec(argv[++i], &native, &error)) {
                why = L"--native " + std::wstring(argv[i]) + L": " + error;
                badArgs = true;
            } else if (!declare(native.name)) {
                badArgs = true;
            } else if (onForm) {
                forms.back().natives.push_back(native);
            } else if (!controls.empty()) {
                controls.back().natives.push_back(native);
            } else {
                leadingNatives.push_back(native);
            }
        } else if (arg == L"--form" && value) {
            if (!zel::host::ParseFormSpec(argv[++i], &form, &error)) {
                why = L"--form " + std::wstring(argv[i]) + L": " + error;
                badArgs = true;
            } else if (!declare(form.name)) {
                badArgs = true;
            } else {
                forms.push_back(SecondForm{form, {}});
                onForm = true;
            }
        } else if (arg == L"--call" && value && !controls.empty()) {
            const std::wstring method = argv[++i];
            if (!zel::host::IsMemberName(method)) {
                why = L"--call \"" + method + L"\": no method name";
                badArgs = true;
            }
            controls.back().calls.push_back(CallSpec{method, {}});
        } else if (arg == L"--arg" && value && !controls.empty() && !controls.back().calls.empty()) {
            controls.back().calls.back().args.push_back(argv[++i]);
        } else {
            if (why.empty())
                why = L"cannot use " + arg + (value ? L" " + std::wstring(argv[i + 1]) : L"") +
                      L" here";
            badArgs = true;
        }
    }
    LocalFree(argv);
    // Every @hwnd(NAME) must name a window of the command line.
    auto known = [&declared](const std::wstring& name, HWND* window) {
        *window = nullptr;
        return declared.count(name) != 0;
    };
    for (const ControlSpec& c : controls) {
        std::vector<std::wstring> values;
        for (const zel::host::PropertySet& set : c.properties)
            values.push_back(set.value);
        for (const zel::host::PropertySet& set : c.laterProperties)
            values.push_back(set.value);
        for (const CallSpec& call : c.calls)
            values.insert(values.end(), call.args.begin(), call.args.end());
        for (const std::wstring& v : values) {
            std::wstring expanded, error;
            if (!badArgs && !zel::host::ExpandWindowNames(v, known, &expanded, &error)) {
                why = error;
                badArgs = true;
            }
        }
    }
    if (badArgs) {
        std::fwprintf(stderr, L"ZelHostForm: %ls\n", why.c_str());
        return 2;
    }

    const zel::host::FormMode mode =
        design ? zel::host::FormMode::Design : zel::host::FormMode::Run;
    const bool paged = pageLimit.cx > 0;
    // A page's client area: the limit less the frame; forms start low and grow.
    const SIZE frame = FrameOf(SIZE{0, 0});
    const SIZE pageClient = {pageLimit.cx - frame.cx, pageLimit.cy - frame.cy};
    std::vector<Page> pages;
    auto newPage = [&]() -> bool {
        Page page;
        page.form = std::make_unique<zel::host::HostForm>();
        const bool made = paged ? page.form->Create(instance, mode,
                                                    SIZE{pageClient.cx, zel::host::HostForm::kMargin})
                                : page.form->Create(instance, mode);
        if (!made)
            return false;
        pages.push_back(std::move(page));
        return true;
    };
    if (!newPage())
        return 1;
    const bool highDelimiters = zel::host::UsesHighDelimiters();
    WindowNames windows;
    if (!AddNatives(*pages.front().form, leadingNatives, POINT{0, 0}, &windows, highDelimiters))
        return 3;
    // Second forms first: any control's values may name them.
    std::vector<std::unique_ptr<zel::host::HostForm>> secondForms;
    for (const SecondForm& second : forms) {
        auto form = std::make_unique<zel::host::HostForm>();
        if (!form->Create(instance, zel::host::FormMode::Run, second.spec.client,
                          second.spec.name.c_str()))
            return 1;
        windows[second.spec.name] = form->hwnd();
        if (!AddNatives(*form, second.natives, POINT{0, 0}, &windows, highDelimiters))
            return 3;
        secondForms.push_back(std::move(form));
    }
    for (const ControlSpec& spec : controls) {
        const bool flows = spec.placement == Placement::Cell || spec.placement == Placement::SizedCell;
        if (paged && flows && pages.back().form->HasCells()) {
            const SIZE cell = CellOf(spec);
            const POINT at = pages.back().form->NextCell(cell);
            if (at.y + cell.cy + zel::host::HostForm::kMargin > pageClient.cy && !newPage())
                return 1;
        }
        Page& page = pages.back();
        HRESULT hr = E_FAIL;
        zel::host::HostedControl* control = AddControl(*page.form, spec, &hr);
        if (control == nullptr) {
            std::fwprintf(stderr, L"ZelHostForm: cannot create %ls (0x%08lx)\n",
                          spec.progId.c_str(), static_cast<unsigned long>(hr));
            return 3;
        }
        if (spec.focus) {
            for (Page& p : pages)
                p.focus = nullptr;
            page.focus = control;
        }
        page.progIds.push_back(spec.progId);
        if (spec.pss)
            page.form->SetPresentationStyle(control->host(), static_cast<WORD>(spec.pss));
        RECT at;
        GetWindowRect(control->host(), &at);
        MapWindowPoints(nullptr, page.form->hwnd(), reinterpret_cast<POINT*>(&at), 2);
        if (!AddNatives(*page.form, spec.natives, POINT{at.left, at.top}, &windows, highDelimiters))
            return 3;
        Cell cell = {spec.progId, at};
        if (!spec.caption.empty())
            cell.rect.top -= zel::host::HostForm::kCaptionHeight;
        for (const zel::host::NativeSpec& native : spec.natives) {
            const RECT made = InForm(page.form->hwnd(), windows[native.name]);
            UnionRect(&cell.rect, &cell.rect, &made);
        }
        page.cells.push_back(cell);
        if (!SetProperties(control, spec, windows, highDelimiters, spec.properties))
            return 4;
        if (spec.panes > 0 && !page.form->SplitCell(control, static_cast<int>(spec.panes))) {
            std::fwprintf(stderr, L"ZelHostForm: cannot put %ls between panes\n",
                          spec.progId.c_str());
            return 3;
        }
        if (!spec.drag.empty()) {
            control->SendMouse(WM_LBUTTONDOWN, spec.drag.front(), MK_LBUTTON);
            for (size_t k = 1; k < spec.drag.size(); ++k)
                control->SendMouse(WM_MOUSEMOVE, spec.drag[k], MK_LBUTTON);
            control->SendMouse(WM_LBUTTONUP, spec.drag.back(), 0);
        }
        if (!CallMethods(control, spec, windows, highDelimiters))
            return 4;
        if (!SetProperties(control, spec, windows, highDelimiters, spec.laterProperties))
            return 4;
    }

    // Titles and places: the run forms from the left edge of the screen,
    // the forms in design from its right edge, later pages a step further in.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int step = 24;
    for (size_t i = 0; i < pages.size(); ++i) {
        zel::host::HostForm& form = *pages[i].form;
        form.FitToControls();
        std::wstring title = L"ZelControls host form";
        if (design)
            title += L" (design)";
        if (paged)
            title += L" \x2014 page " + std::to_wstring(i + 1) + L" of " +
                     std::to_wstring(pages.size());
        SetWindowTextW(form.hwnd(), title.c_str());
        RECT r;
        GetWindowRect(form.hwnd(), &r);
        const int width = r.right - r.left, height = r.bottom - r.top;
        const int inset = static_cast<int>(i) * step;
        int x = design ? screenWidth - width - inset : inset;
        int y = std::min(inset, screenHeight - height);
        SetWindowPos(form.hwnd(), nullptr, std::max(x, 0), std::max(y, 0), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Second forms a control did not take in stay windows of their own.
    for (const auto& form : secondForms)
        if (form->hwnd() && !(GetWindowLongW(form->hwnd(), GWL_STYLE) & WS_CHILD)) {
            form->FitToControls();
            ShowWindow(form->hwnd(), SW_SHOWNOACTIVATE);
        }
    // Shown, painted and idle before any picture, as a window shows itself.
    for (Page& page : pages) {
        ShowWindow(page.form->hwnd(), screenshot.empty() && !checkScreen ? show : SW_SHOWNORMAL);
        // After the form's activation, which gives the form itself the focus.
        if (page.focus)
            SetFocus(page.focus->window());
        UpdateWindow(page.form->hwnd());
    }
    if (checkScreen)
        return CheckScreen(pages, instance, screenPictures);
    if (!screenshot.empty()) {
        int code = 0;
        for (size_t i = 0; i < pages.size() && code == 0; ++i) {
            Page& page = pages[i];
            SetForegroundWindow(page.form->hwnd());
            if (page.focus)
                SetFocus(page.focus->window());
            PumpUntilIdle(3000);
            const std::wstring path = paged ? PagePath(screenshot, i + 1) : screenshot;
            if (!page.form->SavePng(path.c_str()))
                code = 1;
            if (paged) {
                RECT r;
                GetWindowRect(page.form->hwnd(), &r);
                std::wstring line = path + L" (" + std::to_wstring(r.right - r.left) + L" x " +
                                    std::to_wstring(r.bottom - r.top) + L"):";
                for (const std::wstring& id : page.progIds)
                    line += L" " + id;
                std::fwprintf(stdout, L"%ls\n", line.c_str());
            }
        }
        std::fflush(stdout);
        return code;
    }

    // Until the last page is closed: closing one page leaves the others.
    auto open = [&pages] {
        return std::any_of(pages.begin(), pages.end(),
                           [](const Page& p) { return p.form->hwnd() != nullptr; });
    };
    MSG msg;
    while (open() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (zel::host::HostForm::TranslateDialogMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // Controls live in a single-threaded apartment with OLE, as in the host.
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    int code = 1;
    try {
        code = Run(instance, show);
    } catch (const std::exception&) {
        code = 1;
    }
    OleUninitialize();
    return code;
}
