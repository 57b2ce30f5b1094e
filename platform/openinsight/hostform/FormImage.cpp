#include "FormImage.h"

#include <lodepng.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenRead.h"

namespace zel::host {

namespace {

constexpr LPARAM kPrintFlags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND;

// An edit or list box of the system's own, not subclassed: the system's
// default print of such a box leaves out its frame and puts its client area
// at the window's corner on some systems (Wine), so it is composed as
// Windows prints it: the frame its styles give it, then the client area at
// its place.
bool IsClass(HWND hwnd, const wchar_t* name)
{
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    return lstrcmpiW(cls, name) == 0;
}

// A window of the system's class `name` that nothing subclasses.
bool IsSystemClass(HWND hwnd, const wchar_t* name)
{
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    return lstrcmpiW(cls, name) == 0 &&
           GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == GetClassLongPtrW(hwnd, GCLP_WNDPROC);
}

bool PrintsByDefault(HWND hwnd)
{
    return IsSystemClass(hwnd, L"Edit") || IsSystemClass(hwnd, L"ListBox");
}

void PrintByDefault(HWND hwnd, HDC dc, int width, int height)
{
    RECT rc = {0, 0, width, height};
    const LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    if (exStyle & WS_EX_CLIENTEDGE)
        DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (exStyle & WS_EX_STATICEDGE)
        DrawEdge(dc, &rc, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (style & WS_BORDER)
        FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT client;
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT window;
    GetWindowRect(hwnd, &window);
    OffsetRect(&client, -window.left, -window.top);
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, client.left, client.top, nullptr);
    IntersectClipRect(dc, 0, 0, client.right - client.left, client.bottom - client.top);
    SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    RestoreDC(dc, saved);
}

// Prints one window into a DIB of its own that starts as what lies under it
// on dest, then copies the part inside `clip` back. `place` and `clip` are
// in dest's coordinates.
void PrintOne(HWND hwnd, HDC dest, const RECT& place, const RECT& clip, bool clientOnly)
{
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (width <= 0 || height <= 0)
        return;
    zel::testing::DibTarget own(width, height);
    BitBlt(own.dc(), 0, 0, width, height, dest, place.left, place.top, SRCCOPY);
    if (clientOnly) {
        SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(own.dc()), 0);
        SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.dc()),
                     PRF_CLIENT | PRF_ERASEBKGND);
    } else if (PrintsByDefault(hwnd)) {
        PrintByDefault(hwnd, own.dc(), width, height);
    } else if (IsClass(hwnd, L"ScrollBar")) {
        // The system's scroll bar prints nothing of itself on some systems
        // (Wine), but paints into a DC given with WM_PAINT; a bar of our
        // own prints itself.
        zel::testing::DibTarget before(width, height);
        BitBlt(before.dc(), 0, 0, width, height, own.dc(), 0, 0, SRCCOPY);
        SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(own.dc()), kPrintFlags);
        GdiFlush();
        const RECT all = {0, 0, width, height};
        if (zel::testing::CountDifferences(own, before, all) == 0)
            SendMessageW(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(own.dc()), 0);
    } else {
        SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(own.dc()), kPrintFlags);
    }
    GdiFlush();
    BitBlt(dest, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, own.dc(),
           clip.left - place.left, clip.top - place.top, SRCCOPY);
}

// Prints the visible children of `parent`, bottom of the z-order first, and
// theirs after each. `origin` is the screen position of dest's (0,0).
void PrintChildren(HWND parent, HDC dest, POINT origin, const RECT& clip)
{
    for (HWND child = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST); child;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT place;
        GetWindowRect(child, &place);
        OffsetRect(&place, -origin.x, -origin.y);
        RECT visible;
        if (!IntersectRect(&visible, &place, &clip))
            continue;
        PrintOne(child, dest, place, visible, false);
        RECT client;
        GetClientRect(child, &client);
        MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&client), 2);
        OffsetRect(&client, -origin.x, -origin.y);
        RECT inner;
        if (IntersectRect(&inner, &client, &visible))
            PrintChildren(child, dest, origin, inner);
    }
}

} // namespace

bool ComposeWindow(HWND root, HDC dc, bool clientOnly)
{
    if (!IsWindow(root) || !dc)
        return false;
    RECT place;
    POINT origin = {0, 0};
    if (clientOnly) {
        GetClientRect(root, &place);
        ClientToScreen(root, &origin);
    } else {
        GetWindowRect(root, &place);
        origin = POINT{place.left, place.top};
        OffsetRect(&place, -place.left, -place.top);
    }
    if (place.right <= 0 || place.bottom <= 0)
        return false;
    PrintOne(root, dc, place, place, clientOnly);
    RECT client;
    GetClientRect(root, &client);
    MapWindowPoints(root, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -origin.x, -origin.y);
    RECT inner;
    if (IntersectRect(&inner, &client, &place))
        PrintChildren(root, dc, origin, inner);
    return true;
}

bool SaveDibPng(HBITMAP bitmap, const wchar_t* path)
{
    BITMAP bm = {};
    if (!GetObjectW(bitmap, sizeof(bm), &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return false;
    const int width = bm.bmWidth;
    const int height = bm.bmHeight;
    // Read back as 32-bit BGRA rows, top row first, whatever the bitmap's layout.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> bgra(static_cast<size_t>(width) * height * 4);
    GdiFlush();
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), bgra.data(), &info,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;
    std::vector<unsigned char> rgba(bgra.size());
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = bgra[i + 2];
        rgba[i + 1] = bgra[i + 1];
        rgba[i + 2] = bgra[i];
        rgba[i + 3] = 0xFF;
    }
    std::vector<unsigned char> png;
    if (lodepng::encode(png, rgba, static_cast<unsigned>(width), static_cast<unsigned>(height)) != 0)
        return false;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == png.size();
}

bool SaveWindowPng(HWND hwnd, const wchar_t* path)
{
    RECT client;
    if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    try {
        zel::testing::DibTarget dib(client.right, client.bottom);
        return ComposeWindow(hwnd, dib.dc(), true) && SaveDibPng(dib.bitmap(), path);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zel::host
