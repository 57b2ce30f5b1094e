/*
 * Loads the picture named by Source, works out its size under Stretch and draws it.
 * MeasureOverride loads and sizes, ArrangeOverride sizes the same picture again for the final
 * space, and OnRender draws it into the render size, so a measure has to come first. The element
 * holds one reference to an image manager and one to the icon taken from it; ReleaseImage drops
 * both before each load and at destruction.
 */
#include "xtp/markup/XTPMarkupImage.h"

#include <cwchar>
#include <cwctype>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Image", CXTPMarkupImage, CXTPMarkupFrameworkElement)

CXTPMarkupDependencyProperty* CXTPMarkupImage::m_pSourceProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupImage::m_pStretchProperty = nullptr;

namespace {

// Above this an available size counts as unbounded.
const int kImageUnbounded = 32000;

}  // namespace

void CXTPMarkupImage::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupImage);
  // Both properties affect measure because the picture is loaded and sized there; a new Source
  // takes effect through the next MeasureOverride.
  m_pSourceProperty = CXTPMarkupDependencyProperty::Register(
      L"Source", MARKUP_TYPE(CXTPMarkupString), pOwner, new M(nullptr, M::MetadataAffectsMeasure));
  m_pStretchProperty = CXTPMarkupDependencyProperty::Register(
      L"Stretch", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(stretchNone), &CXTPMarkupConverters::ConvertStretch,
            M::MetadataAffectsMeasure));
}

CXTPMarkupImage::~CXTPMarkupImage() { ReleaseImage(); }

// Both pointers are nulled after release, so a second call, or a load that ends early, finds
// nothing to release twice.
void CXTPMarkupImage::ReleaseImage() {
  if (m_pImage) m_pImage->InternalRelease();
  m_pImage = nullptr;
  if (m_pImageManager) m_pImageManager->InternalRelease();
  m_pImageManager = nullptr;
}

// The caller gets the reference that comes with creation; LoadImage keeps it in m_pImageManager
// without adding another.
CXTPImageManager* CXTPMarkupImage::CreatePrivateManager() {
  CXTPImageManager* pManager = new CXTPImageManager();
  // Green pixels of masked bitmaps are transparent.
  pManager->m_clrTransparent = RGB(0, 255, 0);
  return pManager;
}

BOOL CXTPMarkupImage::IsOpenablePath(const std::wstring& strPath) {
  if (strPath.empty() || strPath.size() >= MAX_PATH) return FALSE;
  // Network shares and the device namespace ("\\server\share", "\\.\COM1",
  // "\\?\...") are not picture files a document may name.
  auto isSlash = [](wchar_t ch) { return ch == L'\\' || ch == L'/'; };
  if (strPath.size() >= 2 && isSlash(strPath[0]) && isSlash(strPath[1])) return FALSE;
  // The path is later passed on as a C string, which ends at the first null; an embedded one would
  // make the opened path differ from the one checked here.
  return strPath.find(L'\0') == std::wstring::npos;
}

void CXTPMarkupImage::LoadImage(int nWidth) {
  CXTPMarkupString* pSource = MarkupDynamicCast<CXTPMarkupString>(GetValue(m_pSourceProperty));
  if (!pSource) return;
  ReleaseImage();
  std::wstring strSource(static_cast<LPCWSTR>(*pSource), pSource->GetLength());
  if (strSource.compare(0, 7, L"file://") == 0) {
    std::wstring strPath = strSource.substr(7);
    m_pImageManager = CreatePrivateManager();
    if (IsOpenablePath(strPath)) {
      size_t n = strPath.size();
      // The last three letters, in either case, choose the loader: "a.ICO" goes to the icon
      // reader, "a.png" to the bitmap reader.
      BOOL bIcon = n >= 3 && std::towlower(strPath[n - 3]) == L'i' &&
                   std::towlower(strPath[n - 2]) == L'c' && std::towlower(strPath[n - 1]) == L'o';
      if (bIcon) {
        m_pImageManager->SetIconFromIcoFile(strPath.c_str(), 0);
      } else {
        BOOL bAlpha = FALSE;
        HBITMAP hBitmap = CXTPImageManager::LoadBitmapFromFile(strPath.c_str(), &bAlpha);
        if (hBitmap) {
          CBitmap bitmap;
          // The CBitmap owns the handle from here on and deletes it at the end of the block.
          bitmap.Attach(hBitmap);
          // The picture is filed under command id 0, the id that the GetImage call at the end of
          // this method asks for.
          UINT nCommand = 0;
          m_pImageManager->SetIcons(bitmap, &nCommand, 1, CSize(0, 0), bAlpha);
        }
      }
    }
  } else if (strSource.compare(0, 6, L"res://") == 0) {
    std::wstring strName = strSource.substr(6);
    LPCWSTR lpszName = strName.c_str();
    m_pImageManager = CreatePrivateManager();
    if (!strName.empty() && strName[0] == L'#') {
      // Resource ids are 16 bits and never 0.
      int nId = _wtoi(strName.c_str() + 1);
      // Leaves a manager but no picture, so the element measures as 0 by 0 and draws nothing.
      if (nId <= 0 || nId > 0xFFFF) return;
      lpszName = MAKEINTRESOURCEW(nId);
    } else if (strName.empty()) {
      return;
    }
    BOOL bAlpha = FALSE;
    HBITMAP hBitmap =
        CXTPImageManager::LoadBitmapFromResource(XTPGetResourceModule(), lpszName, &bAlpha);
    // The XTP resource module is asked first, then the overload that takes no module.
    if (!hBitmap) hBitmap = CXTPImageManager::LoadBitmapFromResource(lpszName, &bAlpha);
    if (hBitmap) {
      CBitmap bitmap;
      bitmap.Attach(hBitmap);
      UINT nCommand = 0;
      m_pImageManager->SetIcons(bitmap, &nCommand, 1, CSize(0, 0), bAlpha);
    } else {
      m_pImageManager->SetIconFromResource(strName.c_str(), 0);
    }
  } else {
    // Without a known prefix the text is a command id: "123" asks for icon 123, and text that does
    // not start with a number asks for 0.
    UINT nCommand = static_cast<UINT>(_wtoi(strSource.c_str()));
    CXTPImageManager* pManager = m_pMarkupContext ? m_pMarkupContext->GetImageManager() : nullptr;
    m_pImageManager = pManager ? pManager : XTPImageManager();
    // This manager is shared, not made here, so it needs a reference of its own to balance the one
    // ReleaseImage drops.
    m_pImageManager->InternalAddRef();
    m_pImage = m_pImageManager->GetImage(nCommand, nWidth);
    if (m_pImage) m_pImage->InternalAddRef();
    return;
  }
  m_pImage = m_pImageManager->GetImage(0, nWidth);
  if (m_pImage) m_pImage->InternalAddRef();
}

// For a 100 by 50 picture in 200 by 200 the scales are 2 and 4: Fill gives 200 by 200, Uniform 200
// by 100 and UniformToFill 400 by 200. Fractions are cut off.
CSize CXTPMarkupImage::GetSizeFor(CSize szAvailable) const {
  if (!m_pImage) return CSize(0, 0);
  int w0 = m_pImage->GetWidth(), h0 = m_pImage->GetHeight();
  CXTPMarkupEnum* pStretch = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pStretchProperty));
  int nStretch = pStretch ? static_cast<int>(*pStretch) : stretchNone;
  // Testing for a zero side here also keeps the divisions below from dividing by zero.
  if (w0 == 0 || h0 == 0 || nStretch == stretchNone) return CSize(w0, h0);
  int W = szAvailable.cx, H = szAvailable.cy;
  if (W > kImageUnbounded && H > kImageUnbounded) return CSize(w0, h0);
  double sx = static_cast<double>(W) / w0, sy = static_cast<double>(H) / h0;
  // With one side unbounded the bounded side sets both scales, whatever the stretch mode, so the
  // proportions are kept.
  if (W > kImageUnbounded) {
    sx = sy;
  } else if (H > kImageUnbounded) {
    sy = sx;
  } else if (nStretch == stretchUniform) {
    sx = sy = sx < sy ? sx : sy;
  } else if (nStretch == stretchUniformToFill) {
    sx = sy = sx > sy ? sx : sy;
  }
  return CSize(static_cast<int>(w0 * sx), static_cast<int>(h0 * sy));
}

CSize CXTPMarkupImage::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  LoadImage(szAvailable.cx);
  return GetSizeFor(szAvailable);
}

CSize CXTPMarkupImage::ArrangeOverride(CSize szFinal) { return GetSizeFor(szFinal); }

void CXTPMarkupImage::OnRender(CXTPMarkupDrawingContext* pDC) {
  if (!m_pImage) return;
  pDC->GetDeviceContext()->DrawImage(m_pImage, CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy));
}
