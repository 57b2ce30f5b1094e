#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zel::testing {

// Drives a modal dialog of the calling thread as a user would, for code
// that shows the dialog itself. A CBT hook notes every dialog window
// (class "#32770") activated while the driver lives; a thread timer, which
// the dialog's modal loop dispatches, runs one step per tick on the first
// such dialog with the caption, while it exists. Past the time limit the
// driver cancels every dialog of the thread, so a stalled drive never
// hangs a test. One driver per thread at a time.
//
//   ModalDialogDriver drive(L"Settings", {
//       [](HWND h) { ModalDialogDriver::SetText(h, IDC_NAME, L"x"); },
//       [](HWND h) { ModalDialogDriver::Click(h, IDOK); }});
//   dlg.DoModal();
//   EXPECT_EQ(drive.StepsRun(), 2u);
class ModalDialogDriver {
 public:
  using Step = std::function<void(HWND hDlg)>;

  ModalDialogDriver(std::wstring caption, std::vector<Step> steps, unsigned timeoutMs = 10000,
                    unsigned tickMs = 20);
  ~ModalDialogDriver();
  ModalDialogDriver(const ModalDialogDriver&) = delete;
  ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

  // The dialog the steps ran on (null before it showed).
  HWND Dialog() const { return m_hDlg; }
  size_t StepsRun() const { return m_nStepsRun; }
  bool TimedOut() const { return m_bTimedOut; }
  // Dialog windows activated while the driver lived, any caption (message
  // boxes included).
  int DialogsSeen() const { return static_cast<int>(m_seen.size()); }

  // Step helpers. The text goes in with WM_SETTEXT (an edit notifies its
  // parent of the change); a click is posted as the button's BN_CLICKED
  // and refused (false) for a missing or disabled button, as a user's
  // click would be.
  static void SetText(HWND hDlg, int nID, const std::wstring& text);
  static std::wstring Text(HWND hDlg, int nID);
  static bool Click(HWND hDlg, int nID);
  static bool IsEnabled(HWND hDlg, int nID);
  static bool IsVisible(HWND hDlg, int nID);
  // A visible dialog window owned by hOwner (a message box it shows), or
  // null; its text, and an answer posted to it.
  static HWND FindOwnedDialog(HWND hOwner);
  static std::wstring MessageBoxText(HWND hBox);
  static void Answer(HWND hBox, int nButton);

 private:
  static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();

  std::wstring m_caption;
  std::vector<Step> m_steps;
  size_t m_nStepsRun = 0;
  ULONGLONG m_deadline;
  bool m_bTimedOut = false;
  bool m_bInStep = false;
  HWND m_hDlg = nullptr;
  std::vector<HWND> m_seen;
  HHOOK m_hHook = nullptr;
  UINT_PTR m_nTimer = 0;
};

}  // namespace zel::testing
