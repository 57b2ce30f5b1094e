#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "HostedControl.h"
#include "zel/testing/DibTarget.h"

namespace zel::host {

// The window class of a form at run time, and of a form open in the designer.
inline constexpr wchar_t kFormClass[] = L"RTI_PrCl";
inline constexpr wchar_t kDesignFormClass[] = L"WINDOW";

enum class FormMode { Run, Design };

// The container window classes of atl.dll and atl100.dll.
enum class Container { AtlAxWin, AtlAxWin100 };
const wchar_t* ContainerClass(Container container);

// A top-level form window as the host platform shows one, holding controls
// in container windows whose text is the control's ProgID: the container
// creates the control, initialises it and activates it in place. Created by
// ProgID, the control gets IPersistStreamInit::InitNew from the container
// itself (once), so the form never calls it: a second call would reset
// what the container or the control set up in between.
class HostForm {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    // Controls placed without a rectangle: cells of this size, left to right
    // in rows, kMargin apart and from the form's edges.
    static constexpr int kDefaultControlWidth = 200;
    static constexpr int kDefaultControlHeight = 120;
    static constexpr int kMargin = 16;
    // The strip above a captioned control that names it.
    static constexpr int kCaptionHeight = 18;

    HostForm();
    ~HostForm();
    HostForm(const HostForm&) = delete;
    HostForm& operator=(const HostForm&) = delete;

    // A form of client size kWidth x kHeight (or `client`), not shown yet,
    // with a caption and a sizing frame. Forms are independent: a process
    // may hold several, run-time and in design.
    bool Create(HINSTANCE instance, FormMode mode = FormMode::Run);
    bool Create(HINSTANCE instance, FormMode mode, SIZE client,
                const wchar_t* title = L"ZelControls host form");
    // A run-time form as an MDI child of an MDI client window (forms opened
    // inside the host's main window), shown. Made directly, or, with
    // `sendMdiCreate`, by WM_MDICREATE to the client, as the host does.
    bool CreateMdiChild(HINSTANCE instance, HWND mdiClient, bool sendMdiCreate = false);
    bool isMdiChild() const { return mdiChild_; }
    HWND hwnd() const { return hwnd_; }
    FormMode mode() const { return mode_; }
    // A program's main form ends the message loop when it is destroyed.
    void SetQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

    // Creates a container window at `rect` (client coordinates of the form)
    // with the ProgID as its text. Answers the control, or null with the
    // failure in *hr: the ProgID's lookup, the container library missing,
    // or the container's refusal to make the control.
    HostedControl* AddControl(const wchar_t* progId, const RECT& rect,
                              Container container = Container::AtlAxWin, HRESULT* hr = nullptr);
    // The same in the next cell for controls placed without a rectangle
    // (controls placed with one do not take cells). Cells flow left to right
    // in rows, kMargin apart and from the form's edges; a cell that would end
    // past the right margin starts a new row below the tallest cell of its
    // row. Without a size a cell is kDefaultControlWidth x kDefaultControlHeight.
    HostedControl* AddControl(const wchar_t* progId, Container container = Container::AtlAxWin,
                              HRESULT* hr = nullptr);
    HostedControl* AddControl(const wchar_t* progId, SIZE cell,
                              Container container = Container::AtlAxWin, HRESULT* hr = nullptr);
    // The same with a caption above the control: the cell is kCaptionHeight
    // taller than `size` (and wider when the caption is), the form draws the
    // caption in its top strip. A larger `room` reserves that much below the
    // caption, for windows the caller places beside the control.
    HostedControl* AddCaptionedControl(const wchar_t* progId, const std::wstring& caption,
                                       SIZE size, Container container = Container::AtlAxWin,
                                       HRESULT* hr = nullptr, SIZE room = {});
    // Where the next cell of this size would start (client coordinates).
    POINT NextCell(SIZE cell) const;
    // Whether any control took a cell.
    bool HasCells() const { return !IsRectEmpty(&cellExtent_); }
    // A bar docked at the bottom: the form's whole width, `height` high; bars
    // docked later sit above the earlier ones.
    HostedControl* AddBottomControl(const wchar_t* progId, int height,
                                    Container container = Container::AtlAxWin, HRESULT* hr = nullptr);
    // Makes the control in a cell a bar `thickness` wide in the middle of
    // its cell, between two panes that the form draws ("Left pane", "Right
    // pane"), as a form lays out a splitter: when the control fires
    // OnSplitterMove(x, y, w, h), the form moves the bar to x and resizes
    // the panes, as the form's handler of that event does. False without
    // that event or when the cell is too narrow.
    bool SplitCell(HostedControl* bar, int thickness);
    // Grows the form (never shrinks it) so every control shows: placed ones
    // inside the client area, cells with a margin right and below them, the
    // bottom bars below everything else, re-placed along the new bottom edge.
    void FitToControls();
    // Destroys the control's container window and forgets the control.
    void RemoveControl(HostedControl* control);
    const std::vector<std::unique_ptr<HostedControl>>& controls() const { return controls_; }

    // --- Native child windows, as the host's form designer makes them ---
    // Ids the form gives natives added without one: kFirstNativeId upward.
    static constexpr int kFirstNativeId = 1000;
    // A child window of class "Edit", "ComboBox", "Button" (any BS_ style,
    // group boxes and default push buttons included), "Static" or "ListBox"
    // (in any case) at `rect` of the client area, with the text (a combo
    // box's edit text), the style
    // (WS_CHILD and WS_VISIBLE are added) and extended style, the id (0: the
    // next free one) and the form's font. Tab order is creation order;
    // TranslateDialogMessage moves the focus along it. Null for another
    // class or when the window cannot be made.
    HWND AddNativeControl(const wchar_t* className, const std::wstring& text, DWORD style,
                          DWORD exStyle, const RECT& rect, int id = 0);
    const std::vector<HWND>& natives() const { return nativeWindows_; }
    // The text colour the form gives a child in its WM_CTLCOLOR* answer
    // (which otherwise is what a dialog answers); CLR_INVALID drops it.
    void SetChildTextColor(HWND child, COLORREF color);
    // The presentation-style word the form answers for a child window to
    // message 0x615 with lParam the 8-bit text "PSS" (0 when none was set).
    static constexpr UINT kPresentationStyleMessage = 0x615;
    void SetPresentationStyle(HWND child, WORD style);
    WORD PresentationStyle(HWND child) const;
    // A WM_COMMAND that a child sent or posted to the form.
    struct Command {
        int id;
        int code;
        HWND from;
    };
    const std::vector<Command>& commands() const { return commands_; }
    void ClearCommands() { commands_.clear(); }
    // Dialog keys (Tab, Shift+Tab, Enter, Escape, arrows between buttons)
    // for a message to a form's native window (or the form itself), as
    // IsDialogMessage handles them; true when the message was handled and
    // must not be dispatched. Messages to the hosted controls pass: they
    // take their own keys.
    static bool TranslateDialogMessage(MSG* msg);
    // The form whose window this is, or null.
    static HostForm* FromWindow(HWND hwnd);

    // The form's client area with every visible child window at its place.
    bool Compose(HDC dc) const;
    std::unique_ptr<zel::testing::DibTarget> Capture() const;
    bool SavePng(const wchar_t* path) const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The form window class (once per process).
    static bool RegisterFormClass(HINSTANCE instance, const wchar_t* className);
    void Paint(HDC dc);
    void PlaceBottomBars(int clientWidth, int clientHeight);
    void MakeFont();
    LRESULT CtlColor(UINT msg, HDC dc, HWND child) const;

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    FormMode mode_ = FormMode::Run;
    bool quitOnDestroy_ = false;
    bool mdiChild_ = false;
    // The flowing cells: where the next one goes and the row's height so far.
    POINT nextCell_ = {kMargin, kMargin};
    int cellRowHeight_ = 0;
    RECT cellExtent_ = {};
    struct Caption {
        RECT rect;
        std::wstring text;
    };
    std::vector<Caption> captions_;
    struct Pane {
        RECT rect;
        std::wstring text;
    };
    std::vector<Pane> panes_;
    // Bottom bars, first docked first, with their heights.
    std::vector<std::pair<HWND, int>> bottomBars_;
    // Set by FitToControls: the window may grow past the screen's size.
    SIZE fitWindow_ = {};
    std::vector<std::unique_ptr<HostedControl>> controls_;
    std::vector<HWND> nativeWindows_;
    std::vector<std::pair<HWND, COLORREF>> textColors_;
    std::vector<std::pair<HWND, WORD>> presentationStyles_;
    std::vector<Command> commands_;
    // The default push button's id, as a dialog keeps it (DM_GETDEFID,
    // DM_SETDEFID): the first native made with BS_DEFPUSHBUTTON. Focus
    // changes restyle the buttons, so their styles cannot tell it.
    int defaultId_ = 0;
};

// The host's main window: an MDI frame whose client holds run-time forms.
class MdiFrame {
public:
    MdiFrame() = default;
    ~MdiFrame();
    MdiFrame(const MdiFrame&) = delete;
    MdiFrame& operator=(const MdiFrame&) = delete;

    // A frame with its MDI client, shown.
    bool Create(HINSTANCE instance);
    HWND hwnd() const { return hwnd_; }
    HWND client() const { return client_; }
    // A new form in the client; it becomes the active child. With
    // `sendMdiCreate` the client makes it on WM_MDICREATE, as the host does.
    HostForm* AddForm(bool sendMdiCreate = false);
    // The client's active child window, or null.
    HWND ActiveChild() const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    HINSTANCE instance_ = nullptr;
    HWND hwnd_ = nullptr;
    HWND client_ = nullptr;
    std::vector<std::unique_ptr<HostForm>> forms_;
};

} // namespace zel::host
