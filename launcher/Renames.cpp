// Extension renames.
#include "launcher/Renames.h"

#include "core/helpers/StringArgs.h"

namespace zel::launcher {

bool RenameExtensions(const CString& strSourceList, const CString& strDestinationList) {
  CStringArgs sources(strSourceList, L';');
  CStringArgs destinations(strDestinationList, L';');
  sources.Trim();
  destinations.Trim();
  if (sources.GetCount() != destinations.GetCount()) return false;
  for (int i = 0; i < sources.GetCount(); i++) {
    const CString strExtension = sources.GetAt(i);
    const CString strPattern = L"*." + strExtension;
    // The search also matches longer extensions through short names ("*.txt"
    // finds "e.txtx"); a plain extension must match exactly, or the other
    // file would be renamed too and could replace the one meant.
    const bool bExact = strExtension.FindOneOf(L"*?") < 0;
    WIN32_FIND_DATAW data;
    HANDLE hFind = ::FindFirstFileW(strPattern, &data);
    if (hFind == INVALID_HANDLE_VALUE) continue;
    do {
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      const CString strName = data.cFileName;
      const int nDot = strName.ReverseFind(L'.');
      if (nDot < 0) continue;
      if (bExact && strName.Mid(nDot + 1).CompareNoCase(strExtension) != 0) continue;
      const CString strNewName = strName.Left(nDot) + L"." + destinations.GetAt(i);
      if (::CopyFileW(strName, strNewName, FALSE)) ::DeleteFileW(strName);
    } while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
  }
  return true;
}

}  // namespace zel::launcher
