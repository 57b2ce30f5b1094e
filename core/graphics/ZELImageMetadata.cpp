// CZELImage metadata: the FreeImage metadata models of the loaded bitmap as
// delimited text. Keys, values and descriptions come from FreeImage as 8-bit
// texts and are widened with the ANSI code page; a key looked up goes to
// FreeImage as UTF-8.
#include "core/graphics/ZELImage.h"

#include <FreeImage.h>

#include <string>

#include "core/helpers/StringBase.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

struct ModelName {
  int nModel;
  LPCWSTR lpszName;
  LPCWSTR lpszPrefix;
};

// Tried in this order, so that the shorter prefixes do not shadow the longer.
constexpr ModelName kModels[] = {
    {FIMD_CUSTOM, L"Custom", L"CU"},         {FIMD_COMMENTS, L"Comments", L"C"},
    {FIMD_EXIF_MAKERNOTE, L"ExifMaker", L"EXIFMAK"}, {FIMD_EXIF_EXIF, L"ExifAdvanced", L"EXIFA"},
    {FIMD_EXIF_GPS, L"ExifGPS", L"EXIFG"},   {FIMD_EXIF_INTEROP, L"ExifInterop", L"EXIFI"},
    {FIMD_EXIF_MAIN, L"ExifMain", L"E"},     {FIMD_IPTC, L"IPTC", L"I"},
    {FIMD_XMP, L"XMP", L"X"},                {FIMD_GEOTIFF, L"GeoTiff", L"G"},
    {FIMD_ANIMATION, L"Animation", L"A"},
};

constexpr int kModelCount = 11;

void AppendAnsi(CZELStringBuffer& out, const char* text) {
  if (!text || !*text) return;
  const int nLen = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (nLen <= 1) return;
  std::wstring wide(static_cast<size_t>(nLen), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), nLen);
  out.Write(wide.data(), static_cast<UINT>((nLen - 1) * sizeof(WCHAR)));
}

}  // namespace

int CZELImage::GetMetadataModel(LPCWSTR lpszName) {
  if (!lpszName) return -1;
  const size_t nLen = wcslen(lpszName);
  for (const ModelName& model : kModels) {
    const size_t nPrefix = wcslen(model.lpszPrefix);
    if (nLen >= nPrefix && _wcsnicmp(lpszName, model.lpszPrefix, nPrefix) == 0) return model.nModel;
  }
  return -1;
}

CString CZELImage::GetMetadataModelName(int nModel) {
  for (const ModelName& model : kModels)
    if (model.nModel == nModel) return model.lpszName;
  return L"None";
}

CString CZELImage::GetMetadataModels(WCHAR chDelim) const {
  CZELStringBuffer out(4096);
  if (!m_pBitmap) return CString();
  bool bFirst = true;
  for (int nModel = 0; nModel < kModelCount; ++nModel) {
    if (FreeImage_GetMetadataCount(static_cast<FREE_IMAGE_MDMODEL>(nModel), m_pBitmap) == 0) continue;
    if (!bFirst) out.WriteWChar(chDelim);
    bFirst = false;
    out.WriteString(GetMetadataModelName(nModel));
  }
  return out.GetString();
}

CString CZELImage::GetMetadataTags(int nModel, WCHAR chDelim) const {
  if (!m_pBitmap || nModel < 0 || nModel >= kModelCount) return CString();
  const auto model = static_cast<FREE_IMAGE_MDMODEL>(nModel);
  FITAG* pTag = nullptr;
  FIMETADATA* pFind = FreeImage_FindFirstMetadata(model, m_pBitmap, &pTag);
  if (!pFind) return CString();
  CZELStringBuffer out(4096);
  const WCHAR chSub = static_cast<WCHAR>(chDelim - 1);
  bool bFirst = true;
  do {
    if (!bFirst) out.WriteWChar(chDelim);
    bFirst = false;
    AppendAnsi(out, FreeImage_GetTagKey(pTag));
    out.WriteWChar(chSub);
    AppendAnsi(out, FreeImage_TagToString(model, pTag, nullptr));
    out.WriteWChar(chSub);
    AppendAnsi(out, FreeImage_GetTagDescription(pTag));
  } while (FreeImage_FindNextMetadata(pFind, &pTag));
  FreeImage_FindCloseMetadata(pFind);
  return out.GetString();
}

CString CZELImage::GetMetadataTag(int nModel, LPCWSTR lpszKey, WCHAR chDelim) const {
  if (!m_pBitmap || !lpszKey || nModel < 0 || nModel >= kModelCount) return CString();
  const auto model = static_cast<FREE_IMAGE_MDMODEL>(nModel);
  const zel::StringBase<char> key(lpszKey);
  FITAG* pTag = nullptr;
  if (!FreeImage_GetMetadata(model, m_pBitmap, key.c_str(), &pTag) || !pTag) return CString();
  CZELStringBuffer out(4096);
  AppendAnsi(out, FreeImage_TagToString(model, pTag, nullptr));
  out.WriteWChar(chDelim);
  AppendAnsi(out, FreeImage_GetTagDescription(pTag));
  return out.GetString();
}
