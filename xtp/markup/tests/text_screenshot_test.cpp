// The demonstration picture of markup text: a dozen short documents, each
// in a 300 x 40 cell beside the plain text a caller would draw instead.
#include <gtest/gtest.h>

#include <string>

#include "FormImage.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/tests/MarkupTextTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// The alias gives the picture its own suite name while keeping the fixture, whose m_pContext and
// m_hFont are used below.
typedef MarkupTextTest MarkupTextPicture;

// Cell size and gap in pixels. The Width='300' of the right-aligned and centred documents equals
// kCellWidth, so these numbers go together.
const int kCellWidth = 300, kCellHeight = 40, kGap = 8;

// The order here is the order of the rows, and the picture's height follows from the number of
// entries.
const wchar_t* const kDocuments[] = {
    L"<TextBlock>Plain, <Bold>bold</Bold> and <Italic>italic</Italic></TextBlock>",
    L"<TextBlock><Underline>Underlined</Underline> and <Span TextDecorations='Strikethrough'>struck"
    L"</Span></TextBlock>",
    L"<TextBlock>Go to <Hyperlink>the link</Hyperlink> now</TextBlock>",
    L"<TextBlock><Run Foreground='Red'>Red</Run> <Run Foreground='Green'>green</Run> <Run "
    L"Foreground='Blue' Background='Yellow'>blue on yellow</Run></TextBlock>",
    L"<TextBlock TextWrapping='Wrap'>Wrapping text runs on to a second line when the cell is too "
    L"narrow</TextBlock>",
    L"<TextBlock TextTrimming='CharacterEllipsis'>Character ellipsis cuts this long line inside a "
    L"word somewhere</TextBlock>",
    L"<TextBlock TextTrimming='WordEllipsis'>Word ellipsis cuts this long line after a whole word "
    L"somewhere</TextBlock>",
    L"<TextBlock TextAlignment='Right' Width='300'>Right aligned</TextBlock>",
    L"<TextBlock TextAlignment='Center' Width='300'>Centred</TextBlock>",
    L"<TextBlock FontSize='20'>Big <Run FontSize='10' BaselineAlignment='Superscript'>sup</Run> "
    L"<Run FontSize='10'>base</Run></TextBlock>",
    L"<TextBlock><TextBlock.RenderTransform><RotateTransform Angle='10'/></TextBlock.RenderTransform>"
    L"A rotated block</TextBlock>",
    L"<TextBlock TextWrapping='Wrap' TextAlignment='Justify' Width='200'>Justified words spread "
    L"over the wrapped line</TextBlock>",
};

TEST_F(MarkupTextPicture, DocumentsBesideTheirPlainText) {
  const int nCount = static_cast<int>(std::size(kDocuments));
  // Two columns with a gap before, between and after them: 2 * 300 + 3 * 8 = 624 wide. Twelve rows
  // of 40 + 8 plus one last gap make 584 high.
  zel::testing::DibTarget target(2 * kCellWidth + 3 * kGap, nCount * (kCellHeight + kGap) + kGap);
  target.Fill(0xFFF0F0F0);
  ::SelectObject(target.dc(), m_hFont);
  ::SetBkMode(target.dc(), TRANSPARENT);
  for (int i = 0; i < nCount; ++i) {
    const int y = kGap + i * (kCellHeight + kGap);
    CRect rcMarkup(kGap, y, kGap + kCellWidth, y + kCellHeight);
    CRect rcPlain(2 * kGap + kCellWidth, y, 2 * kGap + 2 * kCellWidth, y + kCellHeight);
    for (const CRect& rc : {rcMarkup, rcPlain}) {
      HBRUSH hBrush = ::CreateSolidBrush(RGB(255, 255, 255));
      ::FillRect(target.dc(), &rc, hBrush);
      ::DeleteObject(hBrush);
    }
    CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, kDocuments[i]);
    ASSERT_NE(pElement, nullptr) << i;
    // The clip region keeps a block that paints outside its place, such as the rotated one, from
    // running into the neighbouring cells. It is taken off again before the plain text is drawn on
    // the same device context.
    HRGN hClip = ::CreateRectRgnIndirect(&rcMarkup);
    ::SelectClipRgn(target.dc(), hClip);
    XTPMarkupRender(pElement, target.dc(), &rcMarkup);
    ::SelectClipRgn(target.dc(), nullptr);
    ::DeleteObject(hClip);
    XTPMarkupRelease(pElement);
    // The cell starts as 12000 white pixels, so a smaller count means that rendering left some
    // mark. What was drawn is left to the eye.
    EXPECT_LT(target.CountColor(rcMarkup, RGB(255, 255, 255)), kCellWidth * kCellHeight) << i;

    ::SetTextColor(target.dc(), RGB(0, 0, 0));
    // The call takes a pointer to a rectangle it may change, so it gets a copy.
    CRect rc = rcPlain;
    XTPMarkupDrawText(nullptr, target.dc(), kDocuments[i], &rc);
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-markup-text");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
