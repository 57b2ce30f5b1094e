// A stand-in for the Tree control window, for the tests of the Tree's
// helpers: it implements the tree's side of them, records what reaches it
// (messages, calls) and answers the focus window's private queries with
// chosen values. Made as a child of a plain window that plays the control's
// host; without a window it serves the selection alone.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeAccessor.h"
#include "server/shared/ZELMessages.h"
#include "mfc/Win.h"

namespace zel::tree_testing {

struct Recorded {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class StandInTree : public CWnd, public IZELTreeAccessor {
 public:
  static constexpr COLORREF kRowColor = RGB(0, 128, 0);

  ~StandInTree() override {
    if (GetSafeHwnd()) DestroyWindow();
  }

  // A visible child of host at rect.
  BOOL Make(HWND host, const RECT& rect) {
    return CreateEx(0, AfxRegisterWndClass(0), L"tree", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                    rect, CWnd::FromHandle(host), 100);
  }

  // --- What reached it ---------------------------------------------------------
  std::vector<Recorded> messages;  // those of interest, in order
  std::vector<CZELTreeItem*> dismissed;
  std::vector<POINT> hot;
  std::vector<CRect> painted;
  std::vector<std::wstring> calls;  // drop callbacks, "Name keyState x y"
  std::vector<BOOL> endFeedback;
  COleDataObject* lastData = nullptr;
  // Called as a key-down arrives (e.g. to read the editor's text then).
  std::function<void(WPARAM)> onKeyDown;
  // Called as a button or wheel message arrives, and at each DragOver.
  std::function<void(UINT)> onMouse;
  std::function<void()> onDragOver;

  // --- Chosen answers ----------------------------------------------------------
  LRESULT escapeAnswer = 0;
  LRESULT keepFocusAnswer = 0;
  BOOL dropAllowed = TRUE;
  int horzScroll = 0;
  DROPEFFECT enterEffect = DROPEFFECT_COPY;
  DROPEFFECT scrollEffect = 0;
  CRect dragRect{0, 0, 100, 20};  // the drag window's size and its place from the cursor
  CPoint dragAt{10, 5};           // the cursor's place inside it

  std::vector<Recorded> Take(UINT message) const {
    std::vector<Recorded> out;
    for (const Recorded& r : messages)
      if (r.message == message) out.push_back(r);
    return out;
  }

  // --- IZELTreeAccessor --------------------------------------------------------
  CWnd* GetTreeWnd() override { return this; }
  const CZELCondition* GetFilter() override { return filter; }
  int GetHorzScrollPos() override { return horzScroll; }
  void PaintRow(CDC* pDC, CZELTreeItem*, CZELTreeLocale* row, BOOL drawImages, BOOL drawStates,
                BOOL noClip, const CRect& rect) override {
    painted.push_back(rect);
    paintFlags = {row == nullptr, drawImages != FALSE, drawStates != FALSE, noClip != FALSE};
    pDC->FillSolidRect(&rect, kRowColor);
  }
  void TrackHot(int x, int y) override { hot.push_back({x, y}); }
  void OnTooltipMouse(CZELTreeItem* item) override { dismissed.push_back(item); }
  void CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList&, int x, int y) override {
    rect = CRect(x - dragAt.x, y - dragAt.y, x - dragAt.x + dragRect.Width(),
                 y - dragAt.y + dragRect.Height());
    // As the tree makes it: layered and transparent, so the pointer finds
    // the window under it.
    window.CreateEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                    AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_HIGHLIGHT)),
                    L"ZEL Tree Drag Window", WS_POPUP, rect, nullptr, 0);
    ::SetLayeredWindowAttributes(window.GetSafeHwnd(), 0, 128, LWA_ALPHA);
  }
  void EndDragFeedback(BOOL cancelled) override { endFeedback.push_back(cancelled); }
  DROPEFFECT DragEnter(COleDataObject* data, DWORD keyState, CPoint point) override {
    Call(L"DragEnter", keyState, point, data);
    GetDragState().pTarget = this;  // as the tree does
    return enterEffect;
  }
  DROPEFFECT DragOver(COleDataObject* data, DWORD keyState, CPoint point) override {
    Call(L"DragOver", keyState, point, data);
    if (onDragOver) onDragOver();
    return enterEffect;
  }
  DROPEFFECT DragScroll(DWORD keyState, CPoint point) override {
    Call(L"DragScroll", keyState, point, nullptr);
    return scrollEffect;
  }
  void DragLeave() override {
    calls.push_back(L"DragLeave");
    GetDragState().pTarget = nullptr;
  }
  BOOL Drop(COleDataObject* data, DROPEFFECT effect, CPoint point) override {
    Call(L"Drop", effect, point, data);
    GetDragState().pTarget = nullptr;
    return TRUE;
  }
  BOOL IsDropAllowed() override { return dropAllowed; }

  const CZELCondition* filter = nullptr;
  struct {
    bool noRow, images, states, noClip;
  } paintFlags = {};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case ZEL_WM_QUERYESCAPE:
        messages.push_back({message, wParam, lParam});
        return escapeAnswer;
      case ZEL_WM_QUERYKEEPFOCUS:
        messages.push_back({message, wParam, lParam});
        return keepFocusAnswer;
      case WM_KEYDOWN:
      case WM_CHAR:
      case WM_KILLFOCUS:
        messages.push_back({message, wParam, lParam});
        if (message == WM_KEYDOWN && onKeyDown) onKeyDown(wParam);
        if (message == WM_KILLFOCUS) return 0;
        break;
      default:
        if (message >= WM_LBUTTONDOWN && message <= WM_MOUSEHWHEEL) {
          messages.push_back({message, wParam, lParam});
          if (onMouse) onMouse(message);
        }
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  void Call(LPCWSTR name, DWORD value, CPoint point, COleDataObject* data) {
    lastData = data;
    calls.push_back(std::wstring(name) + L" " + std::to_wstring(value) + L" " +
                    std::to_wstring(point.x) + L" " + std::to_wstring(point.y));
  }
};

}  // namespace zel::tree_testing

namespace zel::tree_testing {

// A plain top-level window playing the control's host, active and in the
// foreground, with the stand-in tree and another control on it.
struct HostedStandIn {
  HostedStandIn() {
    host.CreateEx(0,
                  AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                  L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50, 400, 300,
                  nullptr, nullptr);
    tree.Make(host.GetSafeHwnd(), CRect(10, 10, 260, 160));
    other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 200, 200, 224), &host, 300);
    ::SetForegroundWindow(host.GetSafeHwnd());
    ::SetActiveWindow(host.GetSafeHwnd());
  }
  ~HostedStandIn() {
    tree.DestroyWindow();
    other.DestroyWindow();
    host.DestroyWindow();
  }
  CWnd host;
  StandInTree tree;
  CEdit other;
};

}  // namespace zel::tree_testing
