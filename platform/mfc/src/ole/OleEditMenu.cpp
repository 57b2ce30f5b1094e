// The edit menu's entry for an OLE item: its verbs as one command or as a
// submenu.
#include <vector>

#include "mfc/ole/OleDocument.h"
#include "mfc/win/Menu.h"

namespace {

struct Verb {
  LONG lVerb;
  CString strName;
  UINT nFlags;  // MF_* of the verb
};

// The verbs a container shows, in the object's order.
std::vector<Verb> ContainerVerbs(IOleObject* pObject) {
  std::vector<Verb> verbs;
  IEnumOLEVERB* pEnum = nullptr;
  if (pObject == nullptr || pObject->EnumVerbs(&pEnum) != S_OK || pEnum == nullptr) return verbs;
  OLEVERB verb;
  ULONG nFetched = 0;
  while (pEnum->Next(1, &verb, &nFetched) == S_OK && nFetched == 1) {
    if (verb.lVerb >= 0 && (verb.grfAttribs & OLEVERBATTRIB_ONCONTAINERMENU) != 0)
      verbs.push_back({verb.lVerb, verb.lpszVerbName ? verb.lpszVerbName : L"",
                       verb.fuFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK |
                                       MF_MENUBREAK)});
    ::CoTaskMemFree(verb.lpszVerbName);
  }
  pEnum->Release();
  return verbs;
}

CString ShortUserType(IOleObject* pObject) {
  CString str;
  LPOLESTR psz = nullptr;
  if (pObject != nullptr && SUCCEEDED(pObject->GetUserType(USERCLASSTYPE_SHORT, &psz)) && psz)
    str = psz;
  ::CoTaskMemFree(psz);
  return str;
}

CString WithoutAmpersands(const CString& str) {
  CString out;
  for (int i = 0; i < str.GetLength(); ++i)
    if (str[i] != L'&') out += str[i];
  return out;
}

}  // namespace

void AfxOleSetEditMenu(COleClientItem* pClient, CMenu* pMenu, UINT iMenuItem, UINT nIDVerbMin,
                       UINT nIDVerbMax, UINT nIDConvert) {
  if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr) return;
  IOleObject* pObject = pClient != nullptr ? pClient->m_lpObject : nullptr;
  const CString strType = ShortUserType(pObject);
  const CString strObject = strType.IsEmpty() ? CString(L"&Object") : strType + L" &Object";

  std::vector<Verb> verbs;
  for (Verb& verb : ContainerVerbs(pObject)) {
    const UINT nID = nIDVerbMin + static_cast<UINT>(verb.lVerb);
    if (nIDVerbMax != 0 && nID > nIDVerbMax) continue;
    verbs.push_back(verb);
  }

  // The old entry goes; a submenu it held with it.
  const UINT nPos = iMenuItem;
  pMenu->DeleteMenu(nPos, MF_BYPOSITION);

  if (pObject == nullptr || (verbs.empty() && nIDConvert == 0)) {
    pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_STRING | MF_GRAYED, nIDVerbMin, strObject);
    return;
  }
  if (verbs.size() == 1 && nIDConvert == 0) {
    const Verb& verb = verbs.front();
    const CString strText = WithoutAmpersands(verb.strName) + L" " + strObject;
    pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_STRING | verb.nFlags,
                      nIDVerbMin + static_cast<UINT>(verb.lVerb), strText);
    return;
  }
  HMENU hPopup = ::CreatePopupMenu();
  if (hPopup == nullptr) return;
  for (const Verb& verb : verbs)
    ::AppendMenuW(hPopup, MF_STRING | verb.nFlags, nIDVerbMin + static_cast<UINT>(verb.lVerb),
                  verb.strName);
  if (nIDConvert != 0) {
    if (!verbs.empty()) ::AppendMenuW(hPopup, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hPopup, MF_STRING, nIDConvert, L"&Convert...");
  }
  pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_POPUP | MF_STRING,
                    reinterpret_cast<UINT_PTR>(hPopup), strObject);
}
