#include "zel/testing/Fonts.h"

#include <algorithm>

namespace zel::testing {
namespace {

int CALLBACK CollectTrueTypeFace(const LOGFONTW* plf, const TEXTMETRICW*, DWORD nType,
                                 LPARAM l) {
  auto* faces = reinterpret_cast<std::vector<std::wstring>*>(l);
  std::wstring face = plf->lfFaceName;
  if ((nType & TRUETYPE_FONTTYPE) && !face.empty() && face[0] != L'@' &&
      std::find(faces->begin(), faces->end(), face) == faces->end())
    faces->push_back(face);
  return 1;
}

}  // namespace

std::vector<std::wstring> TrueTypeFaces() {
  std::vector<std::wstring> faces;
  HDC hDC = ::GetDC(nullptr);
  LOGFONTW lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  ::EnumFontFamiliesExW(hDC, &lf, CollectTrueTypeFace, reinterpret_cast<LPARAM>(&faces), 0);
  ::ReleaseDC(nullptr, hDC);
  return faces;
}

std::wstring OtherTrueTypeFace(const std::wstring& notThis) {
  for (const std::wstring& f : TrueTypeFaces())
    if (_wcsicmp(f.c_str(), notThis.c_str()) != 0) return f;
  return L"";
}

void ChooseFontFace(HWND hDlg, const std::wstring& face) {
  constexpr int kFaceList = 0x470;  // cmb1
  HWND hList = ::GetDlgItem(hDlg, kFaceList);
  ::SendMessageW(hList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(face.c_str()));
  ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hList));
}

}  // namespace zel::testing
