// A form with one or more control windows that each own a balloon, standing in
// for the control base in the balloon tests.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "server/ZELCallOut.h"
#include "core/helpers/ZELDelimiters.h"

namespace zel::testing {

// What reached the control's side.
struct Click {
  BOOL bCloseButton;
  UINT nButtonMsg;
  BOOL bShift;
  BOOL bCtrl;
};

class TestSite : public CZELCallOutSite {
 public:
  TestSite(HWND hWndForm, const RECT& rcInForm);
  ~TestSite() override;

  CZELCallOut& GetCallOutCtrl() override { return m_callOut; }
  POINT& GetCallOutOffset() override { return m_ptOffset; }
  HWND GetCallOutOwner() override { return m_hWnd; }
  HWND GetCallOutForm() override { return m_hWndForm; }
  void InvalidateCallOutOwner() override { ++m_nInvalidated; }
  void GetCallOutAnchor(POINT& pt) override { zel::GetDefaultCallOutAnchor(*this, pt); }
  void OnCallOutClicked(BOOL bCloseButton, UINT nButtonMsg, BOOL bShift, BOOL bCtrl) override {
    m_clicks.push_back(Click{bCloseButton, nButtonMsg, bShift, bCtrl});
  }

  // The screen point at (x, y) of the control window.
  POINT ScreenPoint(int x, int y) const;
  BOOL IsListed() const;

  HWND m_hWnd = nullptr;
  HWND m_hWndForm = nullptr;
  CZELCallOut m_callOut;
  POINT m_ptOffset{0, 0};
  int m_nInvalidated = 0;
  int m_nTimerMessages = 0;  // WM_TIMER 1001 seen by the window
  std::vector<Click> m_clicks;
  std::vector<LPARAM> m_closedMessages;  // lParam of each 0x46B

  static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// A visible top-level form of 300 x 200 client pixels.
HWND CreateForm();

// Text fields joined by the field mark.
CString Fields(std::initializer_list<const wchar_t*> items);

// The title requests the balloon window received (the tooltip does not answer
// TTM_GETTITLE everywhere), recorded by a call-window hook.
struct Title {
  UINT nIcon;
  CString strTitle;
};

// The tool's text as the tooltip holds it.
CString GetToolText(CZELCallOut& callOut);

// A form with one control whose balloon window exists.
class Balloon : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void ShowText(const CString& strConfig) { zel::ShowCallOut(*m_site, strConfig, m_pt.x, m_pt.y); }
  CZELCallOut& CallOut() { return m_site->m_callOut; }
  // The requests since set-up.
  static std::vector<Title>& Titles();

  HWND m_hWndForm = nullptr;
  std::unique_ptr<TestSite> m_site;
  POINT m_pt{};
  HHOOK m_hHook = nullptr;
};

}  // namespace zel::testing

// Texts in failure messages.
inline void PrintTo(const CString& s, std::ostream* os) {
  *os << '"' << CStringA(s).GetString() << '"';
}
