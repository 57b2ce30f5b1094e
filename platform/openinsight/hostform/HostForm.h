#pragma once

#include <windows.h>

namespace zel::host {

// A top-level form window as the host platform shows one.
class HostForm {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    HostForm();
    ~HostForm();
    HostForm(const HostForm&) = delete;
    HostForm& operator=(const HostForm&) = delete;

    bool Create(HINSTANCE instance);
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void Paint(HDC dc);

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
};

} // namespace zel::host
