/*
 * Turns one archive entry into a markup tree and lets callers draw it or change its named text
 * blocks. LoadPart goes from name to bytes to wide text to tree, and the part holds on to the tree
 * alone, so the archive is not needed for drawing. The setters act on the current tree: a later
 * LoadPart that gets as far as parsing discards what they set.
 */
#include "xtp/themes/XTPMarkupThemePart.h"

#include <minizip/unzip.h>

#include <vector>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"

namespace {

CXTPMarkupTextBlock* FindTextBlock(CXTPMarkupUIElement* pElement, LPCWSTR lpszName) {
  if (!pElement) return nullptr;
  return MarkupDynamicCast<CXTPMarkupTextBlock>(pElement->FindName(lpszName));
}

// A missing element or block is passed over silently, and a null text is stored as an empty one.
void SetText(CXTPMarkupUIElement* pElement, LPCWSTR lpszName, LPCWSTR lpszText) {
  if (CXTPMarkupTextBlock* pText = FindTextBlock(pElement, lpszName))
    pText->SetValue(CXTPMarkupTextBlock::m_pTextProperty,
                    CXTPMarkupString::CreateValue(lpszText ? lpszText : L""));
}

}  // namespace

CXTPMarkupThemePart::~CXTPMarkupThemePart() { XTPMarkupRelease(m_pElement); }

void CXTPMarkupThemePart::Clear() { XTPMarkupRelease(m_pElement); }

BOOL CXTPMarkupThemePart::LoadPart(unzFile hZip, LPCWSTR lpszFileName,
                                   CXTPMarkupContext* pContext) {
  if (!hZip || !lpszFileName) return FALSE;
  // minizip takes narrow names; the length of -1 makes the count include the terminating zero.
  const int cbName = ::WideCharToMultiByte(CP_ACP, 0, lpszFileName, -1, nullptr, 0, nullptr, nullptr);
  if (cbName <= 0) return FALSE;
  std::vector<char> name(static_cast<size_t>(cbName));
  ::WideCharToMultiByte(CP_ACP, 0, lpszFileName, -1, name.data(), cbName, nullptr, nullptr);
  if (unzLocateFile(hZip, name.data(), 1) != UNZ_OK) return FALSE;

  unz_file_info64 info = {};
  if (unzGetCurrentFileInfo64(hZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return FALSE;
  // A damaged size must not ask for the whole address space.
  if (info.uncompressed_size >= 0x1000000) return FALSE;
  // Below 16 MB the size fits size_t, unsigned and int, so the casts here and in the read lose
  // nothing.
  const size_t cb = static_cast<size_t>(info.uncompressed_size);
  std::vector<char> buffer;
  try {
    // The extra zero byte ends the text, since the conversion below looks for a terminator instead
    // of taking a length.
    buffer.assign(cb + 1, 0);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  BOOL bRead = FALSE;
  if (unzOpenCurrentFile(hZip) == UNZ_OK) {
    const int nRead = cb ? unzReadCurrentFile(hZip, buffer.data(), static_cast<unsigned>(cb)) : 0;
    // Closed even after a failed read. Once an entry is read to its end, closing also reports a
    // CRC mismatch, so both results count towards success.
    const int nClose = unzCloseCurrentFile(hZip);
    bRead = nRead == static_cast<int>(cb) && nClose == UNZ_OK;
  }

  std::vector<wchar_t> text(1, L'\0');
  const int cch = ::MultiByteToWideChar(CP_ACP, 0, buffer.data(), -1, nullptr, 0);
  if (cch > 0) {
    text.assign(static_cast<size_t>(cch), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, buffer.data(), -1, text.data(), cch);
  }
  // The old element is given up this late so that the early returns above leave it in place. From
  // here on it is replaced even when the read failed.
  XTPMarkupRelease(m_pElement);
  m_pElement = XTPMarkupParse(pContext, text.data());
  return bRead;
}

void CXTPMarkupThemePart::Render(CDC* pDC, CRect rc) {
  if (!m_pElement || !pDC) return;
  XTPMarkupRender(m_pElement, pDC->GetSafeHdc(), &rc);
}

void CXTPMarkupThemePart::SetCaptionText(LPCWSTR lpszText) {
  SetText(m_pElement, L"CaptionText", lpszText);
}

void CXTPMarkupThemePart::SetCaptionColor(COLORREF clr) {
  if (CXTPMarkupTextBlock* pText = FindTextBlock(m_pElement, L"CaptionText"))
    pText->SetValue(CXTPMarkupTextElement::m_pForegroundProperty,
                    new CXTPMarkupSolidColorBrush(clr));
}

void CXTPMarkupThemePart::SetCaption(LPCWSTR lpszText) { SetText(m_pElement, L"Caption", lpszText); }
