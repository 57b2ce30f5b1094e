// The edit record's non-client drawing into a DIB, probed at pixels: the
// themed path with the visual-styles binding injected, the classic path,
// and faces from custom colours; and the prompt on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "controls/subclass/ZELSubEdit.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/ScreenRead.h"
#include "zel/testing/TempDir.h"

namespace {

COLORREF FaceOfPart(int nPart, int nState) { return RGB(nPart * 40, nState * 50, 200); }
// The colours stay distinct only while the products fit a byte: parts up to 6 (240) and states up
// to 5 (250). Part 7 would give 280 and wrap to 24.
void PaintPart(HDC hdc, int nPart, int nState, const RECT& rc) {
  HBRUSH b = ::CreateSolidBrush(FaceOfPart(nPart, nState));
  ::FillRect(hdc, &rc, b);
  ::DeleteObject(b);
}

// Time for the animation test, in milliseconds; it moves only when the test assigns it, so no real
// waiting is involved.
DWORD g_clockNow = 0;
DWORD FakeClock() { return g_clockNow; }

class EditDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    m_form = ::CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                               200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_form, nullptr);
    // The record is attached under this window, and TearDown releases it through the same owner.
    m_owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    m_hEdit = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 24,
                                m_form, nullptr, nullptr, nullptr);
    AttachSubclass(&m_owner, m_hEdit, L"FORM.DRAW");
    // The cast is unchecked and relies on an edit window having been given an edit record under
    // this name.
    m_pEdit = static_cast<CZELSubEdit*>(FindSubclass(L"FORM.DRAW"));
    ASSERT_NE(m_pEdit, nullptr);
    RECT rc{};
    ::GetWindowRect(m_hEdit, &rc);
    // The window rectangle moved to the origin, so the record's coordinates are also the bitmap's
    // pixel coordinates.
    m_rect = CRect(0, 0, rc.right - rc.left, rc.bottom - rc.top);
  }
  void TearDown() override {
    // The record is released first, while its edit window still exists; after that the child goes
    // before its parent form.
    ReleaseOwnerSubclasses(&m_owner);
    ::DestroyWindow(m_hEdit);
    m_owner.DestroyWindow();
    ::DestroyWindow(m_form);
    // The override is static and would outlast the test, so the system's real answer is put back
    // even for tests that never changed it.
    CZELTheme::OverrideVistaOrGreater(CZELTheme::IsWindowsVersionAtLeast(6, 0));
  }
  // The non-client area as the record draws it, current looks.
  std::unique_ptr<zel::testing::DibTarget> Draw(BOOL bThemed, BOOL bSpin) {
    auto dib = std::make_unique<zel::testing::DibTarget>(m_rect.Width(), m_rect.Height());
    // Opaque green marks pixels that were not painted. It cannot be mistaken for a part's face,
    // since those all have 200 in blue.
    dib->Fill(0xFF00FF00);
    zel::testing::DibDC dc(*dib);
    // The themes are opened anew on each call, so they come from whatever RecordingTheme the test
    // has in place at that moment.
    CZELTheme combo(m_pEdit, L"COMBOBOX");
    CZELTheme spin(m_pEdit, L"SPIN");
    m_pEdit->DrawNonClient(&dc, &combo, bSpin ? &spin : nullptr, bThemed, TRUE, m_rect);
    return dib;
  }
  HWND m_form = nullptr;
  HWND m_hEdit = nullptr;
  CWnd m_owner;
  // Not owned here: the pointer is good only until the owner's records are released.
  CZELSubEdit* m_pEdit = nullptr;
  CRect m_rect;
};

TEST_F(EditDraw, ThemedOptionButtonAndFrameUseTheirParts) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"COMBOBOX", L"SPIN"};
  options.paint = &PaintPart;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(TRUE);
  m_pEdit->SetOptionButton(TRUE);
  auto dib = Draw(TRUE, FALSE);
  const CRect rcOption = m_pEdit->GetOptionRect(FALSE);
  // For the box 150 wide, the button starts at 150 - 15 - 2 = 133.
  EXPECT_EQ(rcOption.left, m_rect.right - 15 - 2);
  EXPECT_EQ(dib->Pixel(rcOption.CenterPoint().x, rcOption.CenterPoint().y), FaceOfPart(6, 1));
  EXPECT_EQ(dib->Pixel(2, m_rect.Height() / 2), FaceOfPart(4, 1));
  // The order matters as well as the count: the frame is painted first and the button on top of
  // it.
  ASSERT_EQ(theme.Calls().size(), 2u);
  EXPECT_EQ(theme.Calls()[0].part, 4);
  EXPECT_EQ(theme.Calls()[1].part, 6);

  // Hot, then disabled: the looks follow the button's bits.
  m_pEdit->m_btnOption.m_nState |= kSubBtnHot;
  // Setting the bit alone is not enough; this call works out the button's look from its bits.
  m_pEdit->UpdateButtonState(m_pEdit->m_btnOption, m_pEdit->m_animOption);
  dib = Draw(TRUE, FALSE);
  EXPECT_EQ(dib->Pixel(rcOption.CenterPoint().x, rcOption.CenterPoint().y), FaceOfPart(6, 2));
  m_pEdit->SetOptionEnabled(FALSE);
  dib = Draw(TRUE, FALSE);
  // The hot bit is still set, so this also shows that disabled wins over hot: state 4, not 2.
  EXPECT_EQ(dib->Pixel(rcOption.CenterPoint().x, rcOption.CenterPoint().y), FaceOfPart(6, 4));
}

// Before Vista the painting asks for no Vista parts, but visual styles
// still draw: the frame as the class's own part 0 over the face colour,
// the button as the plain drop-down button, part 1.
TEST_F(EditDraw, BeforeVistaVisualStylesDrawTheFrameAndButtonParts) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"COMBOBOX", L"SPIN"};
  options.paint = &PaintPart;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(FALSE);
  m_pEdit->SetOptionButton(TRUE);
  // The classes are still offered by the recording theme; only the flag for the Vista parts is
  // off.
  auto dib = Draw(FALSE, FALSE);
  ASSERT_EQ(theme.Calls().size(), 2u);
  EXPECT_EQ(theme.Calls()[0].part, 0);
  EXPECT_EQ(theme.Calls()[1].part, 1);
  EXPECT_EQ(dib->Pixel(0, 0), FaceOfPart(0, 1));
  const CRect rcOption = m_pEdit->GetOptionRect(FALSE);
  EXPECT_EQ(dib->Pixel(rcOption.CenterPoint().x, rcOption.CenterPoint().y), FaceOfPart(1, 1));
}

TEST_F(EditDraw, ThemedSpinHalvesSplitTheButton) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"COMBOBOX", L"SPIN"};
  options.paint = &PaintPart;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(TRUE);
  m_pEdit->SetSpinButton(TRUE);
  auto dib = Draw(TRUE, TRUE);
  const CRect rcUp = m_pEdit->GetSpinRect(TRUE, FALSE);
  const CRect rcDown = m_pEdit->GetSpinRect(FALSE, FALSE);
  // Inside the frame by one pixel, the halves meet at the middle.
  EXPECT_EQ(rcUp.left, m_rect.right - 18);
  EXPECT_EQ(rcUp.top, 1);
  EXPECT_EQ(rcDown.bottom, m_rect.bottom - 1);
  // One pixel row lies between the two halves and belongs to neither rectangle.
  EXPECT_EQ(rcDown.top, rcUp.bottom + 1);
  EXPECT_EQ(dib->Pixel(rcUp.CenterPoint().x, rcUp.top + 2), FaceOfPart(1, 1));
  EXPECT_EQ(dib->Pixel(rcDown.CenterPoint().x, rcDown.bottom - 2), FaceOfPart(2, 1));
  ASSERT_EQ(theme.Calls().size(), 3u);
  EXPECT_EQ(theme.Calls()[2].cls, L"SPIN");
  // The lower half is painted from one row above its rectangle, which covers the row between the
  // halves.
  EXPECT_EQ(theme.Calls()[2].rect.top, rcDown.top - 1);
}

// The list brings its drop-down button, drawn pushed in while it is open.
TEST_F(EditDraw, AnOpenListDrawsItsButtonPressed) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"COMBOBOX", L"SPIN"};
  options.paint = &PaintPart;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(TRUE);
  m_pEdit->SetListDefinition(CString(L"1") + g_chFM);
  m_pEdit->SetListData(CString(L"Apple") + g_chTM + L"Apricot");
  // SetOptionButton was never called: the list definition alone brings the button.
  ASSERT_TRUE(m_pEdit->IsOptionShown());
  const CPoint center = m_pEdit->GetOptionRect(FALSE).CenterPoint();
  EXPECT_EQ(Draw(TRUE, FALSE)->Pixel(center.x, center.y), FaceOfPart(6, 1));
  m_pEdit->ShowList(TRUE);
  ASSERT_TRUE(m_pEdit->IsListVisible());
  EXPECT_EQ(Draw(TRUE, FALSE)->Pixel(center.x, center.y), FaceOfPart(6, 3));
  m_pEdit->ShowList(FALSE);
  EXPECT_EQ(Draw(TRUE, FALSE)->Pixel(center.x, center.y), FaceOfPart(6, 1));
  // Removed, the list takes its button along.
  m_pEdit->SetListDefinition(L"0");
  EXPECT_FALSE(m_pEdit->IsOptionShown());
}

TEST_F(EditDraw, ClassicAndCustomColourFaces) {
  zel::testing::RecordingTheme::Options options;
  options.paint = &PaintPart;
  // With no classes listed and false passed here, drawing takes the classic path; the empty call
  // list below confirms that the painter was not used.
  zel::testing::RecordingTheme theme(std::move(options), false);
  m_pEdit->SetOptionButton(TRUE);
  auto dib = Draw(FALSE, FALSE);
  // A sunken edge and a classic combo button.
  EXPECT_EQ(dib->Pixel(0, 0), ::GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib->Pixel(5, m_rect.Height() / 2), ::GetSysColor(COLOR_WINDOW));
  const CRect rcOption = m_pEdit->GetOptionRect(FALSE);
  // Two pixels in and three down is past the button's edge but still clear of the arrow in the
  // middle.
  EXPECT_EQ(dib->Pixel(rcOption.left + 2, rcOption.top + 3), ::GetSysColor(COLOR_3DFACE));
  EXPECT_TRUE(theme.Calls().empty());

  // Custom colours: the frame and the button face from the sets.
  const CString vm(g_chVM);
  // The first value colours the frame and the third the button face, as the two pixels below show.
  m_pEdit->SetCustomColors(L"Red" + vm + L"Window" + vm + L"Blue", g_chFM);
  ASSERT_TRUE(m_pEdit->HasCustomColors());
  dib = Draw(FALSE, FALSE);
  EXPECT_EQ(dib->Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(dib->Pixel(rcOption.left + 2, rcOption.top + 3), RGB(0, 0, 255));
}

TEST_F(EditDraw, ThePromptShowsOnlyWhileTheBoxIsEmpty) {
  // Eight wide letters leave enough red pixels to be told from stray ones.
  m_pEdit->SetPrompt(CString(L"MMMMMMMM") + g_chFM + L"Red", g_chFM);
  auto redPixels = [this] {
    const zel::testing::ScreenRead screen(m_form, m_hEdit);
    // A box that cannot be seen gives -1, which fails both the "more than 20" and the "exactly 0"
    // checks, so it can't pass for a hidden prompt.
    if (!screen.visible()) return -1;
    ::RedrawWindow(m_hEdit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT rc{};
    ::GetClientRect(m_hEdit, &rc);
    zel::testing::DibTarget dib(rc.right, rc.bottom);
    HDC hdc = ::GetDC(m_hEdit);
    ::BitBlt(dib.dc(), 0, 0, rc.right, rc.bottom, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(m_hEdit, hdc);
    return dib.CountColor(rc, RGB(255, 0, 0), 30);
  };
  EXPECT_GT(redPixels(), 20);
  ::SendMessageW(m_hEdit, WM_CHAR, 'x', 0);
  EXPECT_EQ(redPixels(), 0);
  ::SendMessageW(m_hEdit, WM_KEYDOWN, VK_BACK, 0);
  ::SendMessageW(m_hEdit, WM_CHAR, VK_BACK, 0);
  // Makes sure the backspace really emptied the box before the prompt is expected back.
  EXPECT_EQ(::GetWindowTextLengthW(m_hEdit), 0);
  EXPECT_GT(redPixels(), 20);
}

TEST_F(EditDraw, APrintedBoxShowsItsButtonAndPrompt) {
  zel::testing::RecordingTheme::Options options;
  zel::testing::RecordingTheme theme(std::move(options), false);
  m_pEdit->SetOptionButton(TRUE);
  m_pEdit->SetPrompt(CString(L"MMMMMMMM") + g_chFM + L"Red", g_chFM);
  // Sized for the whole window, as WM_PRINT is asked for the frame as well as the client area.
  zel::testing::DibTarget dib(m_rect.Width(), m_rect.Height());
  dib.Fill(0xFF00FF00);
  ::SendMessageW(m_hEdit, WM_PRINT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  const CRect rcOption = m_pEdit->GetOptionRect(FALSE);
  EXPECT_EQ(dib.Pixel(rcOption.left + 2, rcOption.top + 3), ::GetSysColor(COLOR_3DFACE));
  // Only the area left of the button is counted, so the red has to come from the prompt.
  EXPECT_GT(dib.CountColor(RECT{0, 0, rcOption.left, m_rect.Height()}, RGB(255, 0, 0), 30), 20);
}

TEST_F(EditDraw, TheOptionImageSitsCentredOnTheButton) {
  zel::testing::RecordingTheme::Options options;
  zel::testing::RecordingTheme theme(std::move(options), false);
  zel::testing::TempDir dir;
  dir.Write(L"opt.bmp", zel::testing::StripBmp(6, 6, {RGB(255, 0, 0)}));
  m_pEdit->SetOptionButton(TRUE);
  m_pEdit->SetOptionImage(CString((dir / L"opt.bmp").c_str()) + g_chFM + L"None", g_chFM);
  // The colour part is compared with what the image itself reports, so the test does not fix how
  // "None" is spelled when read back.
  EXPECT_EQ(m_pEdit->GetOptionImage(g_chFM),
            CString((dir / L"opt.bmp").c_str()) + g_chFM + m_pEdit->m_imgOption.GetTransparentColor());
  ASSERT_FALSE(m_pEdit->m_imgOption.IsEmpty());
  const CRect rc = m_pEdit->GetOptionRect(FALSE);
  // Integer division puts an odd spare pixel on the right or bottom: a button 15 wide has 9 to
  // spare, 4 on the left and 5 on the right.
  const CRect rcImage(CPoint(rc.left + (rc.Width() - 6) / 2, rc.top + (rc.Height() - 6) / 2), CSize(6, 6));
  auto dib = Draw(FALSE, FALSE);
  EXPECT_TRUE(dib->IsUniform(rcImage, RGB(255, 0, 0)));
  // Classic face round it, no arrow.
  EXPECT_EQ(dib->Pixel(rc.left + 3, rc.top + 3), ::GetSysColor(COLOR_3DFACE));
  // Pressed, it moves one pixel right and down.
  m_pEdit->m_btnOption.m_nState |= kSubBtnPressed;
  m_pEdit->UpdateButtonState(m_pEdit->m_btnOption, m_pEdit->m_animOption);
  dib = Draw(FALSE, FALSE);
  CRect rcPressed = rcImage;
  rcPressed.OffsetRect(1, 1);
  EXPECT_TRUE(dib->IsUniform(rcPressed, RGB(255, 0, 0)));
  // The image's old corner must have lost its red; otherwise an image that grew by a pixel would
  // pass as one that moved.
  EXPECT_NE(dib->Pixel(rcImage.left, rcImage.top), RGB(255, 0, 0));
}

TEST_F(EditDraw, ALookChangeCrossFadesUnlessCustomColoursAreInForce) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"COMBOBOX", L"SPIN"};
  options.paint = &PaintPart;
  options.transitionMs = 200;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(TRUE);
  // The clock is set for the class and not for this record, so the test hands it back at its end.
  CZELAnimationBuffer::SetClock(&FakeClock);
  g_clockNow = 1000;
  m_pEdit->SetOptionButton(TRUE);
  ::SendMessageW(m_hEdit, WM_NCPAINT, 1, 0);  // the rest look, drawn
  // The first drawing has no earlier look to fade from.
  EXPECT_FALSE(m_pEdit->m_animBuffer.IsRunning());
  m_pEdit->m_btnOption.m_nState |= kSubBtnHot;
  m_pEdit->UpdateButtonState(m_pEdit->m_btnOption, m_pEdit->m_animOption);
  ::SendMessageW(m_hEdit, WM_NCPAINT, 1, 0);
  EXPECT_TRUE(m_pEdit->m_animBuffer.IsRunning());
  // The hot look is already stored as the previous one while the fade still runs, so the next
  // change is measured against it.
  EXPECT_EQ(m_pEdit->m_animOption.m_nPrevState, 2);
  // 300 ms after the start, past the 200 ms transition, so a single timer call has to end the
  // fade.
  g_clockNow = 1300;
  CZELAnimationBuffer::TimerProc(m_hEdit, WM_TIMER, m_pEdit->m_animBuffer.GetTimerId(), 0);
  EXPECT_FALSE(m_pEdit->m_animBuffer.IsRunning());

  // With custom colours the same change is drawn at once.
  m_pEdit->SetCustomColors(CString(L"Red"), g_chFM);
  // The same change in reverse, hot to rest, so the custom colours are what keeps the fade from
  // starting.
  m_pEdit->m_btnOption.m_nState &= ~kSubBtnHot;
  m_pEdit->UpdateButtonState(m_pEdit->m_btnOption, m_pEdit->m_animOption);
  ::SendMessageW(m_hEdit, WM_NCPAINT, 1, 0);
  EXPECT_FALSE(m_pEdit->m_animBuffer.IsRunning());
  CZELAnimationBuffer::SetClock(nullptr);
}

}  // namespace
