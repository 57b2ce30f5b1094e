/*
 * Hosts ActiveX controls in real Win32 form windows, either top-level or as children of an MDI
 * frame, and can render such a form to a bitmap. A form window finds its object through the
 * pointer stored in its user data at WM_NCCREATE, and message handling, painting and layout start
 * from there. Adding a control loads the ATL container library on first need, creates a container
 * window whose text is the ProgID and subclasses it for background painting. The cell cursor, the
 * bottom bar list and the handle lists are shared by the placement methods, the fitting code and
 * the painter. A window has to be created before controls are added, and WM_DESTROY clears the
 * handle so that later calls find no window.
 */
#include "HostForm.h"

#include "FormImage.h"

#include <algorithm>
#include <utility>

namespace zel::host {

namespace {

const wchar_t kNoControls[] = L"No controls are built yet.";

using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

// One container DLL and the window class it registers. A non-null getControl marks the entry as
// loaded, since it is filled in only after initialisation succeeded.
struct ContainerLibrary {
    const wchar_t* dll;
    const wchar_t* windowClass;
    HMODULE module = nullptr;
    AtlAxGetControlFn getControl = nullptr;
};

// Indexed by Container: entry 0 serves AtlAxWin and entry 1 the other value, so the order has to
// match the selection in LoadContainer and ContainerClass.
ContainerLibrary g_libraries[] = {
    {L"atl.dll", L"AtlAxWin"},
    {L"atl100.dll", L"AtlAxWin100"},
};

template <class F>
F Proc(HMODULE module, const char* name)
{
    // The step through void* converts the generic procedure type to F without a function-type
    // mismatch warning. A name that isn't exported stays null, which LoadContainer tests.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Loads the container library once per process and registers its window
// classes; the library stays loaded, as its classes do.
HRESULT LoadContainer(Container container, ContainerLibrary** library)
{
    ContainerLibrary& lib = g_libraries[container == Container::AtlAxWin ? 0 : 1];
    *library = &lib;
    if (lib.getControl)
        return S_OK;
    HMODULE module = LoadLibraryW(lib.dll);
    if (!module)
        return HRESULT_FROM_WIN32(GetLastError());
    auto init = Proc<AtlAxWinInitFn>(module, "AtlAxWinInit");
    auto getControl = Proc<AtlAxGetControlFn>(module, "AtlAxGetControl");
    // On failure the library is unloaded and the entry stays empty, so the next AddControl tries
    // the whole load again.
    if (!init || !getControl || !init()) {
        FreeLibrary(module);
        return E_FAIL;
    }
    lib.module = module;
    lib.getControl = getControl;
    return S_OK;
}

// The forms alive in this process: a window's user data is trusted only
// when it names one of them.
std::vector<HostForm*>& LiveForms()
{
    // Built on the first call, so it exists before the first form's constructor adds itself.
    static std::vector<HostForm*> forms;
    return forms;
}

struct NativeClass {
    const wchar_t* name;
};

const NativeClass kNativeClasses[] = {
    {L"Edit"}, {L"ComboBox"}, {L"Button"}, {L"Static"}, {L"ListBox"},
};

// The container window's own procedure, kept while the form's runs first.
const wchar_t kContainerProc[] = L"ZelHostFormContainerProc";

// The container class paints nothing of its own: where its control leaves
// it uncovered (a control hidden at run time), the form's background shows,
// on the screen as in the form's picture, not whatever was there before.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // Read into a local first, because WM_NCDESTROY removes the property below and the message
    // must still reach the old procedure afterwards.
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kContainerProc));
    if (msg == WM_ERASEBKGND && wp) {
        const HDC dc = reinterpret_cast<HDC>(wp);
        // The exclusions below shrink the clip region of a DC that belongs to the caller;
        // RestoreDC puts it back before returning.
        const int saved = SaveDC(dc);
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child))
                continue;
            RECT r;
            GetWindowRect(child, &r);
            // Passing 2 converts the rectangle's corners as two points, from screen to container
            // coordinates. Each visible child is then cut out of the clip region, so the fill
            // can't flash over a control.
            MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
        RECT client;
        GetClientRect(hwnd, &client);
        // The parent is the form, whose class background is a real brush handle from
        // GetSysColorBrush, so it can be passed to FillRect directly. The face colour stands in
        // when the class has none.
        const auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(hwnd), GCLP_HBRBACKGROUND));
        FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        RestoreDC(dc, saved);
        return 1;
    }
    // This is the last message a window gets, so the subclass is undone here and no earlier.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(hwnd, kContainerProc);
    }
    return previous ? CallWindowProcW(previous, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

const wchar_t* ContainerClass(Container container)
{
    return g_libraries[container == Container::AtlAxWin ? 0 : 1].windowClass;
}

HostForm::HostForm()
{
    LiveForms().push_back(this);
}

HostForm::~HostForm()
{
    auto& live = LiveForms();
    // The form leaves the list before its windows go, so FromWindow no longer finds it while
    // destruction messages are being handled.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The control objects go first, while the form window that is the parent of their containers
    // still exists.
    controls_.clear();
    // An MDI client keeps its own record of its children, so it has to be asked to destroy one;
    // the form's parent is that client. In both branches WM_DESTROY sets hwnd_ to null while this
    // object is still alive.
    if (hwnd_ && mdiChild_)
        SendMessageW(GetParent(hwnd_), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd_), 0);
    else if (hwnd_)
        DestroyWindow(hwnd_);
    // Deleted last: native children were given this font by WM_SETFONT, which doesn't pass
    // ownership, and they may use it until they are destroyed.
    if (font_)
        DeleteObject(font_);
}

bool HostForm::RegisterFormClass(HINSTANCE instance, const wchar_t* className)
{
    WNDCLASSEXW wc = {sizeof(wc)};
    // A class that is already registered counts as success, so any number of forms can share it.
    // Otherwise wc is rebuilt from zero before it is filled in.
    if (GetClassInfoExW(instance, className, &wc))
        return true;
    wc = WNDCLASSEXW{sizeof(wc)};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0;
}

void HostForm::MakeFont()
{
    NONCLIENTMETRICSW metrics = {sizeof(metrics)};
    // The font is made once and reused if a creation is retried. When the metrics can't be read
    // font_ stays null, and painting and measuring then use the font already in the DC.
    if (!font_ && SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

bool HostForm::Create(HINSTANCE instance, FormMode mode)
{
    return Create(instance, mode, SIZE{kWidth, kHeight});
}

bool HostForm::Create(HINSTANCE instance, FormMode mode, SIZE clientSize, const wchar_t* title)
{
    // An object holds one window at a time. Once WM_DESTROY has cleared hwnd_, a new one may be
    // created.
    if (hwnd_)
        return false;
    mode_ = mode;
    const wchar_t* className = mode == FormMode::Design ? kDesignFormClass : kFormClass;
    if (!RegisterFormClass(instance, className))
        return false;
    MakeFont();

    RECT frame = {0, 0, clientSize.cx, clientSize.cy};
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Grows the wanted client area outward to the full frame, so left and top turn negative and
    // sizes must be taken as differences. With 8 pixel borders and a 31 pixel top, 640 x 480
    // becomes {-8, -31, 648, 488}, a window of 656 x 519.
    AdjustWindowRect(&frame, style, FALSE);
    // `this` travels as the creation parameter and is stored at WM_NCCREATE. Messages sent during
    // this call reach the form while hwnd_ is still null.
    hwnd_ = CreateWindowExW(0, className, title ? title : L"", style, CW_USEDEFAULT,
                            CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                            nullptr, nullptr, instance, this);
    return hwnd_ != nullptr;
}

bool HostForm::CreateMdiChild(HINSTANCE instance, HWND mdiClient, bool sendMdiCreate)
{
    if (hwnd_)
        return false;
    mode_ = FormMode::Run;
    // Tells the destructor to go through the MDI client instead of calling DestroyWindow.
    mdiChild_ = true;
    if (!RegisterFormClass(instance, kFormClass))
        return false;
    MakeFont();
    RECT frame = {0, 0, kWidth / 2, kHeight / 2};
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_MDICHILD);
    // Both ways deliver `this` inside an MDICREATESTRUCTW, which WM_NCCREATE unwraps: here the
    // record is filled by hand, below the system builds it because of WS_EX_MDICHILD. The local
    // record is enough because SendMessageW returns only after the window is made.
    if (sendMdiCreate) {
        MDICREATESTRUCTW mcs = {kFormClass, L"ZelControls MDI form", instance, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, style,
                                reinterpret_cast<LPARAM>(this)};
        hwnd_ = reinterpret_cast<HWND>(SendMessageW(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
        return hwnd_ != nullptr;
    }
    hwnd_ = CreateWindowExW(WS_EX_MDICHILD, kFormClass, L"ZelControls MDI form", style, CW_USEDEFAULT,
                            CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                            mdiClient, nullptr, instance, this);
    return hwnd_ != nullptr;
}

HostedControl* HostForm::AddControl(const wchar_t* progId, const RECT& rect, Container container,
                                    HRESULT* hr)
{
    HRESULT dummy;
    // Lets the rest of the method write *hr without testing it each time.
    if (!hr)
        hr = &dummy;
    *hr = E_UNEXPECTED;
    if (!hwnd_ || !progId)
        return nullptr;
    // The container would only show an empty window for a name it cannot find.
    CLSID clsid;
    *hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(*hr))
        return nullptr;
    ContainerLibrary* lib = nullptr;
    *hr = LoadContainer(container, &lib);
    if (FAILED(*hr))
        return nullptr;

    const int id = static_cast<int>(controls_.size()) + 1;
    HWND host = CreateWindowExW(0, lib->windowClass, progId, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, hwnd_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (!host) {
        // Read before any other call can overwrite it. A zero error would convert to S_OK and
        // report a failure as success, hence E_FAIL.
        const DWORD error = GetLastError();
        *hr = error ? HRESULT_FROM_WIN32(error) : E_FAIL;
        return nullptr;
    }
    // The property must be in place before the procedure is swapped, because ContainerProc looks
    // it up for each message and would otherwise bypass the container's own procedure.
    SetPropW(host, kContainerProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(host, GWLP_WNDPROC)));
    SetWindowLongPtrW(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ContainerProc));
    IUnknown* unknown = nullptr;
    *hr = lib->getControl(host, &unknown);
    // A container may report success and still hold no control; that counts as a failure, so
    // callers never get a control without an object.
    if (SUCCEEDED(*hr) && !unknown)
        *hr = E_FAIL;
    if (FAILED(*hr)) {
        // Destroying the window also runs ContainerProc's WM_NCDESTROY branch, which removes the
        // subclass and its property.
        DestroyWindow(host);
        return nullptr;
    }
    controls_.push_back(std::unique_ptr<HostedControl>(new HostedControl(progId, host, unknown)));
    InvalidateRect(hwnd_, nullptr, TRUE); // the notice goes
    *hr = S_OK;
    return controls_.back().get();
}

HostedControl* HostForm::AddControl(const wchar_t* progId, Container container, HRESULT* hr)
{
    return AddControl(progId, SIZE{kDefaultControlWidth, kDefaultControlHeight}, container, hr);
}

POINT HostForm::NextCell(SIZE cell) const
{
    // Without a window the default client size is assumed, so the method still gives an answer.
    RECT client = {0, 0, kWidth, kHeight};
    if (hwnd_)
        GetClientRect(hwnd_, &client);
    POINT at = nextCell_;
    // In a 640 wide client, cells of 200 start at 16, 232 and 448; the third would need 448 + 200
    // + 16 = 664, so it wraps to x 16 and y 16 + 120 + 16 = 152. The first test keeps a cell wider
    // than the form in the first column instead of skipping a row for it.
    if (at.x > kMargin && at.x + cell.cx + kMargin > client.right) {
        at.x = kMargin;
        at.y += cellRowHeight_ + kMargin;
    }
    return at;
}

HostedControl* HostForm::AddControl(const wchar_t* progId, SIZE cell, Container container,
                                    HRESULT* hr)
{
    // Only computes a position. The cursor moves after the control exists, so a failed control
    // leaves no gap in the row.
    const POINT at = NextCell(cell);
    const RECT rect = {at.x, at.y, at.x + cell.cx, at.y + cell.cy};
    HostedControl* control = AddControl(progId, rect, container, hr);
    if (!control)
        return nullptr;
    // An unchanged y means the same row, whose height is the tallest cell so far; another y means
    // a new row that starts with this cell's height. This has to run before nextCell_ is
    // overwritten.
    cellRowHeight_ = at.y == nextCell_.y ? std::max<int>(cellRowHeight_, cell.cy) : cell.cy;
    nextCell_ = POINT{rect.right + kMargin, at.y};
    // UnionRect ignores an empty rectangle, so the first cell simply becomes the extent.
    UnionRect(&cellExtent_, &cellExtent_, &rect);
    return control;
}

HostedControl* HostForm::AddCaptionedControl(const wchar_t* progId, const std::wstring& caption,
                                             SIZE size, Container container, HRESULT* hr,
                                             SIZE room)
{
    // A caption longer than the control widens its cell, never the control.
    SIZE text = {};
    // Measured with the same font that Paint uses for captions, otherwise the cell could cut the
    // text. If no DC is available the width stays 0 and the control's size decides.
    if (HDC dc = GetDC(hwnd_)) {
        HGDIOBJ old = font_ ? SelectObject(dc, font_) : nullptr;
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
        if (old)
            SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
    }
    // A 100 x 24 control with a caption 130 pixels wide and no extra room gets a cell of 134 x 42.
    const SIZE cell = {std::max({size.cx, room.cx, text.cx + 4}),
                       std::max(size.cy, room.cy) + kCaptionHeight};
    // Asked before AddControl, which moves the cursor on. Nothing changes in between, so
    // AddControl arrives at the same spot.
    const POINT at = NextCell(cell);
    HostedControl* control = AddControl(progId, cell, container, hr);
    if (!control)
        return nullptr;
    // AddControl made the container fill the whole cell; it is now cut to the control's own size
    // and moved below the caption strip.
    SetWindowPos(control->host(), nullptr, at.x, at.y + kCaptionHeight, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    captions_.push_back(Caption{RECT{at.x, at.y, at.x + cell.cx, at.y + kCaptionHeight}, caption});
    if (hwnd_)
        InvalidateRect(hwnd_, &captions_.back().rect, TRUE);
    return control;
}

HostedControl* HostForm::AddBottomControl(const wchar_t* progId, int height, Container container,
                                          HRESULT* hr)
{
    RECT client = {0, 0, kWidth, kHeight};
    if (hwnd_)
        GetClientRect(hwnd_, &client);
    // Earlier bars are subtracted from the bottom edge. With a height of 480 and bars of 20 and
    // 30, a new bar of 25 spans 405 to 430.
    int bottom = client.bottom;
    for (const auto& bar : bottomBars_)
        bottom -= bar.second;
    HostedControl* control =
        AddControl(progId, RECT{0, bottom - height, client.right, bottom}, container, hr);
    if (control)
        bottomBars_.emplace_back(control->host(), height);
    return control;
}

// Stacks the bars upward in docking order: bars of 20 and 30 in a client 480 high start at 460 and
// 430. It runs on WM_SIZE and at the end of FitToControls. Moving a bar doesn't resize the form,
// so it can't trigger itself.
void HostForm::PlaceBottomBars(int clientWidth, int clientHeight)
{
    int bottom = clientHeight;
    for (const auto& bar : bottomBars_) {
        if (IsWindow(bar.first))
            SetWindowPos(bar.first, nullptr, 0, bottom - bar.second, clientWidth, bar.second,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        bottom -= bar.second;
    }
}

void HostForm::FitToControls()
{
    if (!hwnd_)
        return;
    RECT client;
    GetClientRect(hwnd_, &client);
    int bars = 0;
    for (const auto& bar : bottomBars_)
        bars += IsWindow(bar.first) ? bar.second : 0;
    // Starting from the present size and taking only maxima is what keeps the form from shrinking.
    LONG width = client.right, height = client.bottom;
    if (!IsRectEmpty(&cellExtent_)) {
        // Cells ending at x 648 need a client width of 664. The height also adds the bars, because
        // they cover the lowest part of the client area.
        width = std::max(width, cellExtent_.right + kMargin);
        height = std::max(height, cellExtent_.bottom + kMargin + bars);
    }
    for (const auto& control : controls_) {
        const HWND host = control->host();
        // Bars are left out because they already sit on the bottom edge: adding the bar height to
        // them would make the form grow again on each call.
        if (!IsWindow(host) ||
            std::any_of(bottomBars_.begin(), bottomBars_.end(),
                        [host](const auto& bar) { return bar.first == host; }))
            continue;
        RECT r;
        GetWindowRect(host, &r);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        width = std::max(width, r.right);
        height = std::max(height, r.bottom + bars);
    }
    for (HWND native : nativeWindows_) {
        // A native the host took elsewhere (re-parented) no longer counts.
        if (!IsWindow(native) || GetParent(native) != hwnd_)
            continue;
        RECT r;
        GetWindowRect(native, &r);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        width = std::max(width, r.right);
        height = std::max(height, r.bottom + bars);
    }
    if (width != client.right || height != client.bottom) {
        RECT frame = {0, 0, width, height};
        AdjustWindowRectEx(&frame, GetWindowLongW(hwnd_, GWL_STYLE), FALSE,
                           GetWindowLongW(hwnd_, GWL_EXSTYLE));
        // Must be set before SetWindowPos, which sends WM_GETMINMAXINFO while it runs; that
        // handler reads this size to lift the system's limit on the window size.
        fitWindow_ = SIZE{frame.right - frame.left, frame.bottom - frame.top};
        SetWindowPos(hwnd_, nullptr, 0, 0, fitWindow_.cx, fitWindow_.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Read again because the window may not have taken exactly the size asked for, and the
        // bars have to follow the real edge.
        GetClientRect(hwnd_, &client);
    }
    PlaceBottomBars(client.right, client.bottom);
}

// A pointer that isn't in the list, null included, changes nothing. The cell cursor and extent
// stay as they are, so a freed cell isn't handed out again. When the last control goes, the form
// repaints because the notice may be due again.
void HostForm::RemoveControl(HostedControl* control)
{
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        if (it->get() == control) {
            controls_.erase(it);
            if (controls_.empty() && hwnd_)
                InvalidateRect(hwnd_, nullptr, TRUE);
            return;
        }
    }
}

HWND HostForm::AddNativeControl(const wchar_t* className, const std::wstring& text, DWORD style,
                                DWORD exStyle, const RECT& rect, int id)
{
    if (!hwnd_ || !className)
        return nullptr;
    const wchar_t* known = nullptr;
    // The match ignores case, but `known` takes the table's spelling, so "BUTTON" becomes "Button"
    // and the exact comparisons further down work.
    for (const NativeClass& c : kNativeClasses)
        if (lstrcmpiW(c.name, className) == 0)
            known = c.name;
    if (!known)
        return nullptr;
    // Takes the first id that no child of the form uses, so with 1000 and 1001 present the next is
    // 1002, and an id freed by a destroyed child is used again.
    if (id == 0) {
        id = kFirstNativeId;
        while (GetDlgItem(hwnd_, id))
            ++id;
    }
    // Always a visible child of this form, whatever the caller asked.
    style = (style & ~WS_POPUP) | WS_CHILD | WS_VISIBLE;
    HWND child = CreateWindowExW(exStyle, known, text.c_str(), style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (!child)
        return nullptr;
    // The child only borrows the font; the form keeps it and deletes it after its windows.
    if (font_)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // A combo box takes no text at creation: its edit gets it.
    if (lstrcmpW(known, L"ComboBox") == 0 && !text.empty())
        SendMessageW(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // Handles of destroyed natives may come back as other windows.
    nativeWindows_.erase(std::remove_if(nativeWindows_.begin(), nativeWindows_.end(),
                                        [](HWND w) { return !IsWindow(w); }),
                         nativeWindows_.end());
    nativeWindows_.push_back(child);
    // The button type is a value in the low style bits, not a flag, so it is masked out before
    // comparing. Only the first default button counts, as defaultId_ is then no longer 0.
    if (!defaultId_ && lstrcmpW(known, L"Button") == 0 && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        defaultId_ = id;
    InvalidateRect(hwnd_, nullptr, TRUE); // the notice goes
    return child;
}

void HostForm::SetChildTextColor(HWND child, COLORREF color)
{
    // Removing the old entry first leaves at most one colour per child; for CLR_INVALID the
    // removal is the whole job.
    textColors_.erase(std::remove_if(textColors_.begin(), textColors_.end(),
                                     [child](const auto& entry) { return entry.first == child; }),
                      textColors_.end());
    if (color != CLR_INVALID)
        textColors_.emplace_back(child, color);
    // The test also stops a null handle, for which InvalidateRect would repaint all windows on the
    // desktop.
    if (IsWindow(child))
        InvalidateRect(child, nullptr, TRUE);
}

// As a dialog answers: edits and list boxes on the window colour, scroll
// bars on theirs, everything else (statics, buttons, read-only edits, the
// form) on the face colour; the child's own text colour where one is set.
LRESULT HostForm::CtlColor(UINT msg, HDC dc, HWND child) const
{
    int background = COLOR_3DFACE;
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX)
        background = COLOR_WINDOW;
    else if (msg == WM_CTLCOLORSCROLLBAR)
        background = COLOR_SCROLLBAR;
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    for (const auto& entry : textColors_)
        if (entry.first == child)
            text = entry.second;
    SetTextColor(dc, text);
    // The text background has to match the returned brush, or each line of text would show as a
    // box in another colour. The brush belongs to the system, so neither side deletes it.
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

HostForm* HostForm::FromWindow(HWND hwnd)
{
    // A form whose window is gone has a null hwnd_, so without this test a null argument would
    // match it.
    if (!hwnd)
        return nullptr;
    for (HostForm* form : LiveForms())
        if (form->hwnd_ == hwnd)
            return form;
    return nullptr;
}

bool HostForm::TranslateDialogMessage(MSG* msg)
{
    if (!msg || !msg->hwnd || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    // The form above the window, and its child on the way there.
    HWND child = nullptr;
    // Climbs until it meets a form; `child` is then the form's direct child on that path. For a
    // key typed into a combo box's inner edit, `child` is the combo box, which is in the native
    // list, while the edit itself isn't.
    for (HWND w = msg->hwnd; w; child = w, w = GetParent(w)) {
        HostForm* form = FromWindow(w);
        if (!form)
            continue;
        const bool native =
            !child || std::find(form->nativeWindows_.begin(), form->nativeWindows_.end(), child) !=
                          form->nativeWindows_.end();
        // The nearest form decides alone, even when the answer is false. IsDialogMessageW in turn
        // asks the form for its default button with DM_GETDEFID.
        return native && IsDialogMessageW(w, msg);
    }
    return false;
}

bool HostForm::SplitCell(HostedControl* bar, int thickness)
{
    if (!bar || !hwnd_ || thickness <= 0)
        return false;
    const HWND host = bar->host();
    RECT cell;
    GetWindowRect(host, &cell);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&cell), 2);
    // Leaves at least one pixel for each pane when the bar is centred, and guarantees that the
    // clamp below has a valid range.
    if (cell.right - cell.left < thickness + 2)
        return false;
    // Everything that can refuse is checked before panes are added, so a false result leaves the
    // layout unchanged.
    const DISPID moved = bar->EventIdOfName(L"OnSplitterMove");
    if (moved == DISPID_UNKNOWN || FAILED(bar->RecordEvents()))
        return false;
    // The index is kept instead of a pointer, because a later SplitCell may reallocate panes_ and
    // leave a pointer dangling.
    const size_t left = panes_.size();
    panes_.push_back(Pane{cell, L"Left pane"});
    panes_.push_back(Pane{cell, L"Right pane"});
    // Places the bar and both panes from a single x, for the first layout and for each later move.
    // It captures the cell by value, so the panes stay within the original cell however far the
    // bar is dragged.
    auto place = [this, left, cell, thickness, host](long x) {
        x = std::clamp<long>(x, cell.left, cell.right - thickness);
        panes_[left].rect.right = x;
        panes_[left + 1].rect.left = x + thickness;
        MoveWindow(host, x, cell.top, thickness, cell.bottom - cell.top, TRUE);
        InvalidateRect(hwnd_, &cell, TRUE);
    };
    // Centres the bar: in a cell 100 wide, a bar of 6 starts 47 in and leaves two panes of 47.
    place(cell.left + (cell.right - cell.left - thickness) / 2);
    // The event's arguments arrive reversed: X is the last.
    bar->SetEventHandler([place, moved](DISPID dispid, DISPPARAMS* params) {
        VARIANT x;
        // VariantChangeType clears its target first, so x has to be a valid empty variant. The
        // result is a plain integer and needs no clearing.
        VariantInit(&x);
        if (dispid == moved && params && params->cArgs == 4 &&
            SUCCEEDED(VariantChangeType(&x, &params->rgvarg[3], 0, VT_I4)))
            place(x.lVal);
        return S_OK;
    });
    return true;
}

bool HostForm::Compose(HDC dc) const
{
    return hwnd_ && ComposeWindow(hwnd_, dc, true);
}

std::unique_ptr<zel::testing::DibTarget> HostForm::Capture() const
{
    if (!hwnd_)
        return nullptr;
    RECT client;
    GetClientRect(hwnd_, &client);
    // A minimised or fully collapsed form has no area to hold a bitmap, so there is no picture.
    if (client.right <= 0 || client.bottom <= 0)
        return nullptr;
    auto dib = std::make_unique<zel::testing::DibTarget>(client.right, client.bottom);
    if (!Compose(dib->dc()))
        return nullptr;
    return dib;
}

bool HostForm::SavePng(const wchar_t* path) const
{
    auto dib = Capture();
    return dib && SaveDibPng(dib->bitmap(), path);
}

void HostForm::SetPresentationStyle(HWND child, WORD style)
{
    // Replacing in place keeps one entry per child, so the lookup's first match is the current
    // value.
    for (auto& entry : presentationStyles_) {
        if (entry.first == child) {
            entry.second = style;
            return;
        }
    }
    presentationStyles_.emplace_back(child, style);
}

WORD HostForm::PresentationStyle(HWND child) const
{
    for (const auto& entry : presentationStyles_)
        if (entry.first == child)
            return entry.second;
    return 0;
}

LRESULT CALLBACK HostForm::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // No exception may unwind into the system's frames.
    try {
        return HandleMessage(hwnd, msg, wp, lp);
    } catch (...) {
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

LRESULT HostForm::HandleMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // Stored before the lookup below, so this same message already finds its form. A top-level
    // window gets WM_GETMINMAXINFO even earlier, which is one reason the cases test self.
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
        void* param = create->lpCreateParams;
        // An MDI child gets its creation value inside the MDI creation record.
        if ((create->dwExStyle & WS_EX_MDICHILD) && param)
            param = reinterpret_cast<void*>(reinterpret_cast<MDICREATESTRUCTW*>(param)->lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(param));
    }
    auto* self = reinterpret_cast<HostForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even without a form object, because they validate the update
        // region; otherwise the system would keep sending WM_PAINT.
        HDC dc = BeginPaint(hwnd, &ps);
        if (self)
            self->Paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (self)
            self->Paint(reinterpret_cast<HDC>(wp));
        return 0;
    // Leaves the switch instead of returning, since the MDI child default procedure needs WM_SIZE
    // as well.
    case WM_SIZE:
        if (self)
            self->PlaceBottomBars(LOWORD(lp), HIWORD(lp));
        break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (self)
            return self->CtlColor(msg, reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        break;
    case WM_COMMAND:
        // Menus and accelerators send no window: only children are recorded.
        if (self && lp)
            self->commands_.push_back(
                Command{LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)});
        return 0;
    case kPresentationStyleMessage: {
        // Only the query with its text is answered.
        const char* text = reinterpret_cast<const char*>(lp);
        if (self && text && lstrcmpA(text, "PSS") == 0)
            return self->PresentationStyle(reinterpret_cast<HWND>(wp));
        return 0;
    }
    case DM_GETDEFID:
        // The id goes in the low word and the DC_HASDEFID mark in the high word; 0 says that there
        // is no default button.
        if (self)
            return self->defaultId_ ? MAKELRESULT(self->defaultId_, DC_HASDEFID) : 0;
        break;
    case DM_SETDEFID:
        if (self) {
            self->defaultId_ = static_cast<int>(wp);
            return TRUE;
        }
        break;
    case WM_GETMINMAXINFO:
        // A form fitted to its controls may be larger than the screen.
        if (self && self->fitWindow_.cx > 0) {
            auto* info = reinterpret_cast<MINMAXINFO*>(lp);
            // The limit is only raised, never lowered, so a form smaller than the system's limit
            // can still be sized up to it.
            info->ptMaxTrackSize.x = std::max<LONG>(info->ptMaxTrackSize.x, self->fitWindow_.cx);
            info->ptMaxTrackSize.y = std::max<LONG>(info->ptMaxTrackSize.y, self->fitWindow_.cy);
        }
        break;
    // Children are still alive at this point, but their handles may soon be given to other
    // windows, so the lists keyed by handle are emptied. Clearing hwnd_ makes later calls refuse
    // and keeps the destructor from destroying the window twice. The control objects stay until
    // RemoveControl or the destructor.
    case WM_DESTROY:
        if (self) {
            self->nativeWindows_.clear();
            self->textColors_.clear();
            self->presentationStyles_.clear();
            self->defaultId_ = 0;
            self->hwnd_ = nullptr;
            if (self->quitOnDestroy_)
                PostQuitMessage(0);
        }
        return 0;
    }
    // MDI children need their own default procedure for activation, maximising and menu keys. The
    // choice is read from the window's style, so it also works when there is no form object yet.
    if (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD)
        return DefMDIChildProcW(hwnd, msg, wp, lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

MdiFrame::~MdiFrame()
{
    // Forms go before the frame, because each form's destructor sends WM_MDIDESTROY to the client
    // window inside it. If the frame was already closed, the forms have lost their handles and
    // skip that step.
    forms_.clear();
    if (hwnd_)
        DestroyWindow(hwnd_);
}

bool MdiFrame::Create(HINSTANCE instance)
{
    instance_ = instance;
    static const wchar_t kFrameClass[] = L"ZelHostMdiFrame";
    WNDCLASSEXW wc = {sizeof(wc)};
    if (!GetClassInfoExW(instance, kFrameClass, &wc)) {
        wc = WNDCLASSEXW{sizeof(wc)};
        wc.lpfnWndProc = WndProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
        wc.lpszClassName = kFrameClass;
        if (!RegisterClassExW(&wc))
            return false;
    }
    hwnd_ = CreateWindowExW(0, kFrameClass, L"ZelControls MDI host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            0, 0, HostForm::kWidth + 100, HostForm::kHeight + 100, nullptr, nullptr,
                            instance, this);
    if (!hwnd_)
        return false;
    // No window menu is attached, and the client numbers its child windows from 1000.
    CLIENTCREATESTRUCT ccs = {nullptr, 1000};
    // Created with no size; it is stretched over the frame's client area below, once that is
    // known. If it can't be made, the frame stays in hwnd_ for the destructor.
    client_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                              WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, hwnd_, nullptr,
                              instance, &ccs);
    if (!client_)
        return false;
    ShowWindow(hwnd_, SW_SHOW);
    RECT rc;
    GetClientRect(hwnd_, &rc);
    MoveWindow(client_, 0, 0, rc.right, rc.bottom, TRUE);
    return true;
}

HostForm* MdiFrame::AddForm(bool sendMdiCreate)
{
    auto form = std::make_unique<HostForm>();
    // The form is still owned by the local pointer here, so a failure destroys it and the list
    // stays unchanged.
    if (!client_ || !form->CreateMdiChild(instance_, client_, sendMdiCreate))
        return nullptr;
    SendMessageW(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(form->hwnd()), 0);
    // The list holds pointers, so the returned address stays valid when it grows and until the
    // frame object is destroyed.
    forms_.push_back(std::move(form));
    return forms_.back().get();
}

HWND MdiFrame::ActiveChild() const
{
    return client_ ? reinterpret_cast<HWND>(SendMessageW(client_, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

LRESULT CALLBACK MdiFrame::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MdiFrame*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Both handles are dropped before the default procedure runs, so it isn't given a client
    // window that is going away.
    if (msg == WM_DESTROY && self) {
        self->hwnd_ = nullptr;
        self->client_ = nullptr;
    }
    // DefFrameProcW needs the client handle to resize the client with the frame and to pass on MDI
    // commands. While the frame is being created the client doesn't exist yet, hence null.
    return DefFrameProcW(hwnd, self ? self->client_ : nullptr, msg, wp, lp);
}

// Serves both WM_PAINT and WM_PRINTCLIENT, so the screen and a captured picture come from the same
// drawing. Later steps draw over earlier ones: background, panes, captions, then the notice.
void HostForm::Paint(HDC dc)
{
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = font_ ? SelectObject(dc, font_) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (const Pane& pane : panes_) {
        // DrawTextW takes a writable rectangle, so it works on a copy and the stored layout can't
        // change.
        RECT text = pane.rect;
        FillRect(dc, &text, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(dc, &text, GetSysColorBrush(COLOR_BTNSHADOW));
        DrawTextW(dc, pane.text.c_str(), -1, &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (const Caption& caption : captions_) {
        RECT text = caption.rect;
        DrawTextW(dc, caption.text.c_str(), -1, &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // The notice is for an empty form only. The font is taken out of the DC on this early way out
    // as well, because a printing caller owns that DC and a font can't be deleted while it is
    // selected.
    if (!controls_.empty() || !nativeWindows_.empty()) {
        if (old)
            SelectObject(dc, old);
        return;
    }
    RECT text = client;
    InflateRect(&text, -16, -16);
    DrawTextW(dc, kNoControls, -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE);
    if (old)
        SelectObject(dc, old);
}

} // namespace zel::host
