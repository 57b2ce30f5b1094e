// ZelHostForm [--design] [--page W,H]
//             [--control ProgID[,x,y,w,h|,w,h|,bottom,h] [--caption TEXT] [--set Name=Value]...
//              [--drag x,y;x,y...] [--panes W] [--focus]]...
//             [--screenshot FILE.png]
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
//   delimiters and @CRLF a line break. --focus gives the control before it
//   the keyboard focus once every control is made (the last one given wins).
//   Exit code 0 on success, 1 when the form or the image could not be made,
//   2 for a bad command line, 3 when a control could not be created, 4 when
//   a property could not be set.
#include "HostForm.h"
#include "PropertySet.h"

#include <ole2.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Placement { Cell, SizedCell, Rectangle, Bottom };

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
};

bool ParseNumber(const std::wstring& text, long* n)
{
    wchar_t* end = nullptr;
    *n = std::wcstol(text.c_str(), &end, 10);
    return !text.empty() && *end == L'\0';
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

zel::host::HostedControl* AddControl(zel::host::HostForm& form, const ControlSpec& spec,
                                     HRESULT* hr)
{
    using zel::host::Container;
    const wchar_t* progId = spec.progId.c_str();
    const SIZE size = spec.placement == Placement::SizedCell
                          ? SIZE{spec.rect.right, spec.rect.bottom}
                          : SIZE{zel::host::HostForm::kDefaultControlWidth,
                                 zel::host::HostForm::kDefaultControlHeight};
    switch (spec.placement) {
    case Placement::Rectangle:
        return form.AddControl(progId, spec.rect, Container::AtlAxWin, hr);
    case Placement::Bottom:
        return form.AddBottomControl(progId, spec.rect.bottom, Container::AtlAxWin, hr);
    case Placement::SizedCell:
    case Placement::Cell:
        break;
    }
    if (!spec.caption.empty())
        return form.AddCaptionedControl(progId, spec.caption, size, Container::AtlAxWin, hr);
    return form.AddControl(progId, size, Container::AtlAxWin, hr);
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
    SIZE cell = {zel::host::HostForm::kDefaultControlWidth,
                 zel::host::HostForm::kDefaultControlHeight};
    if (spec.placement == Placement::SizedCell)
        cell = SIZE{spec.rect.right, spec.rect.bottom};
    if (!spec.caption.empty())
        cell.cy += zel::host::HostForm::kCaptionHeight;
    return cell;
}

bool SetProperties(zel::host::HostedControl* control, const ControlSpec& spec, bool highDelimiters)
{
    for (const zel::host::PropertySet& set : spec.properties) {
        const std::wstring value = zel::host::ExpandDelimiterNames(set.value, highDelimiters);
        zel::host::DispResult result;
        if (set.indexed) {
            DISPID dispid = DISPID_UNKNOWN;
            result.hr = control->IdOfName(set.name.c_str(), &dispid);
            if (SUCCEEDED(result.hr)) {
                const zel::testing::VariantArg index(set.index), text(value);
                result = control->Invoke(dispid, DISPATCH_PROPERTYPUT, {index.get(), text.get()});
            }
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

// Dispatches messages until none has come for a while (posted work, first
// timers and the paints they cause are done), or for at most `limitMs`.
void PumpUntilIdle(DWORD limitMs)
{
    const DWORD start = GetTickCount();
    const DWORD quiet = 150;
    MSG msg;
    while (GetTickCount() - start < limitMs) {
        bool any = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            any = true;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!any && MsgWaitForMultipleObjects(0, nullptr, FALSE, quiet, QS_ALLINPUT) == WAIT_TIMEOUT)
            return;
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

struct Page {
    std::unique_ptr<zel::host::HostForm> form;
    zel::host::HostedControl* focus = nullptr;
    std::vector<std::wstring> progIds;
};

int Run(HINSTANCE instance, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring screenshot;
    bool design = false;
    SIZE pageLimit = {};
    std::vector<ControlSpec> controls;
    bool badArgs = false;
    for (int i = 1; argv && i < argc && !badArgs; ++i) {
        const std::wstring arg = argv[i];
        ControlSpec spec;
        zel::host::PropertySet property;
        long w = 0, h = 0;
        if (arg == L"--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == L"--design")
            design = true;
        else if (arg == L"--page" && i + 1 < argc && ParsePair(argv[i + 1], &w, &h)) {
            pageLimit = SIZE{w, h};
            ++i;
        } else if (arg == L"--control" && i + 1 < argc && ParseControl(argv[i + 1], &spec)) {
            controls.push_back(spec);
            ++i;
        } else if (arg == L"--drag" && i + 1 < argc && !controls.empty() &&
                   ParseDrag(argv[i + 1], &controls.back().drag)) {
            ++i;
        } else if (arg == L"--panes" && i + 1 < argc && !controls.empty() &&
                   ParseNumber(argv[i + 1], &controls.back().panes) && controls.back().panes > 0) {
            ++i;
        } else if (arg == L"--caption" && i + 1 < argc && !controls.empty()) {
            controls.back().caption = argv[++i];
        } else if (arg == L"--focus" && !controls.empty()) {
            for (ControlSpec& c : controls)
                c.focus = false;
            controls.back().focus = true;
        } else if (arg == L"--set" && i + 1 < argc && !controls.empty() &&
                   zel::host::ParsePropertySet(argv[i + 1], &property)) {
            controls.back().properties.push_back(property);
            ++i;
        } else
            badArgs = true;
    }
    LocalFree(argv);
    if (badArgs)
        return 2;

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
        if (!SetProperties(control, spec, highDelimiters))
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

    // Shown, painted and idle before any picture, as a window shows itself.
    for (Page& page : pages) {
        ShowWindow(page.form->hwnd(), screenshot.empty() ? show : SW_SHOWNORMAL);
        // After the form's activation, which gives the form itself the focus.
        if (page.focus)
            SetFocus(page.focus->window());
        UpdateWindow(page.form->hwnd());
    }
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
