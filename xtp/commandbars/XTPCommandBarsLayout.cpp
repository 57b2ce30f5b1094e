// The manager's saved layout: the placement of its toolbars, the rows of
// its dock bars and the stream of its customised bars, under one profile
// name.
#include "xtp/commandbars/XTPCommandBarsLayout.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>

#include "mfc/win/App.h"
#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPZipMemFile.h"

namespace {

// Longer streams go to a file, out of the registry or INI file.
constexpr UINT kMaxProfileStream = 16000;
constexpr UINT kArchiveBuffer = 4096;
// Numbering of the bars collected for a save starts here, and GenerateCommandBarList passes the
// running id from bar to bar.
constexpr DWORD kFirstGeneratedBarId = 0x1000000;
constexpr int kSiteStatusBarId = 0xE801;  // the framework's status bar id

// The site's status bar when it is ours: another kind of status bar
// window, or one without an object, keeps no values here.
CXTPStatusBar* SiteStatusBar(CWnd* pSite) {
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  HWND hChild = hSite ? ::GetDlgItem(hSite, kSiteStatusBarId) : nullptr;
  // Only a window object already attached to the handle is found, and no temporary one is made. A
  // status bar of another class fails the cast and counts as none.
  return hChild ? dynamic_cast<CXTPStatusBar*>(CWnd::FromHandlePermanent(hChild)) : nullptr;
}

// Every section name the profile name makes fits, for this many placement
// records.
BOOL IsProfileNameUsable(LPCTSTR lpszProfileName, int nBars) {
  if (!lpszProfileName) return FALSE;
  if (XTPProfileSectionName(L"%s-DockBar%d", lpszProfileName, 3).IsEmpty()) return FALSE;
  if (XTPProfileSectionName(L"%s-Controls", lpszProfileName).IsEmpty()) return FALSE;
  // The highest index makes the longest name, so checking it covers the rest: for 12 bars that is
  // "-Bar11". With no bars there is nothing to check.
  return nBars <= 0 || !XTPProfileSectionName(L"%s-Bar%d", lpszProfileName, nBars - 1).IsEmpty();
}

// The bars of a saved layout, each a section of its class; FALSE for a
// damaged record.
BOOL ExchangeBarList(CXTPPropExchange* pPX, CXTPCommandBarList* pList) {
  // Serves both directions: storing goes through getCount and getAt, loading through append. Bars
  // appended before a damaged record stay in the list, so the caller must go by the return value
  // and not by the list's count. Exceptions of other types pass through.
  try {
    CXTPPropExchangeSection secBars(pPX->GetSection(L"CommandBars"));
    PX_List<CXTPCommandBar>(secBars, {.pszSection = L"CommandBar",
                                      .pBaseClass = RUNTIME_CLASS(CXTPCommandBar),
                                      .getCount = [pList] { return pList->GetCount(); },
                                      .getAt = [pList](int i) { return pList->GetAt(i); },
                                      .append =
                                          [pList](CXTPCommandBar* pCommandBar) {
                                            pCommandBar->GetControls()->RefreshIndexes();
                                            pList->Add(pCommandBar);
                                          },
                                      .bCompactCount = FALSE});
  } catch (CArchiveException* e) {
    e->Delete();
    return FALSE;
  } catch (COleException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

// The stream's exchange: schema 39 and the parameters.
void PrepareStreamExchange(CXTPPropExchangeArchive& px, XTPLayoutExchangeParams* pParam) {
  px.m_nSchema = XTP_PROPEXCHANGE_SCHEMA;
  px.m_pOwner = pParam;
}

BOOL IsFileNameChar(WCHAR ch) {
  return ch >= 32 && !wcschr(L"\\/:*?\"<>|", ch);
}

}  // namespace

// Builds the path of the file for a stream that is too long for the profile. The profile name
// becomes a file name, with "My/App" turning into "My_App" and ".." into "_..". The file goes into
// the application's folder under the user's application data or, failing that, beside the module.
BOOL CXTPCommandBars::GetControlsFileName(CString& strFileName, LPCTSTR lpszProfileName) {
  CString strName(lpszProfileName ? lpszProfileName : L"");
  BOOL bDotsOnly = TRUE;
  for (int i = 0; i < strName.GetLength(); ++i) {
    if (!IsFileNameChar(strName[i])) strName.SetAt(i, L'_');
    if (strName[i] != L'.') bDotsOnly = FALSE;
  }
  // "", "." and ".." name no file of their own.
  if (bDotsOnly) strName.Insert(0, L'_');

  WCHAR szPath[MAX_PATH] = {};
  const DWORD dwVersion = ::GetVersion();
  // The high bit of GetVersion marks the Windows 9x line, and the low byte is the major version.
  // Both must fit before the application data folder is asked for.
  const BOOL bNT5 = !(dwVersion & 0x80000000) && LOBYTE(LOWORD(dwVersion)) >= 5;
  LPITEMIDLIST pidl = nullptr;
  if (bNT5 && SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_APPDATA, &pidl)) && pidl) {
    const BOOL bPath = ::SHGetPathFromIDListW(pidl, szPath);
    ::CoTaskMemFree(pidl);
    if (bPath && szPath[0]) {
      CString strFolder;
      strFolder.Format(L"%s\\%s", szPath, AfxGetAppName() ? AfxGetAppName() : L"");
      ::CreateDirectoryW(strFolder, nullptr);
      // Creating the folder fails when it already exists, so that result says little. The
      // attributes tell whether a directory is there, and a plain file of that name leads to the
      // fallback.
      const DWORD dwAttributes = ::GetFileAttributesW(strFolder);
      if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        strFileName = strFolder + L"\\" + strName;
        return TRUE;
      }
    }
  }
  WCHAR szModule[MAX_PATH] = {};
  ::GetModuleFileNameW(AfxGetInstanceHandle(), szModule, MAX_PATH);
  // The name is appended to the full module path: for app.exe and "Main" the file is app.exe-Main
  // in the same folder.
  strFileName.Format(L"%s-%s", szModule, strName.GetString());
  return TRUE;
}

// Writes the placements, the dock rows and, when customising is available, the stream of bars. An
// unusable profile name is refused before anything is written, so no half-saved layout comes from
// a name that is too long.
BOOL CXTPCommandBars::SaveBarState(LPCTSTR lpszProfileName) {
  if (!IsProfileNameUsable(lpszProfileName, GetCount())) return FALSE;
  CWinApp* pApp = AfxGetApp();
  HideCommandBars(FALSE);
  CXTPDockLayoutState state;
  GetDockState(state);
  state.SaveState(lpszProfileName);
  SaveDockBarRows(lpszProfileName);

  if (m_bCustomizeAvail && pApp) {
    XTPLayoutExchangeParams params;
    params.bSaveOnlyCustomized = TRUE;
    params.bSilent = FALSE;
    params.bSaveOriginalControls = TRUE;
    params.pCommandBars = this;
    CXTPCommandBarList list(this);
    GenerateCommandBarList(&list, &params);

    const CString strSection = XTPProfileSectionName(L"%s-Controls", lpszProfileName);
    CXTPZipMemFile file;
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    CXTPPropExchangeArchive px(ar);
    PrepareStreamExchange(px, &params);
    // A failed write removes the whole section, because a null entry deletes it. The next load
    // then finds no stream, neither this one nor an older one.
    if (!WriteBarList(&px, &list)) {
      ar.Abort();
      pApp->WriteProfileString(strSection, nullptr, nullptr);
    } else {
      // Flush moves the archive's buffered bytes into the file. Abort then cuts the archive off,
      // so its destructor does not touch the file after Detach has taken the memory away.
      ar.Flush();
      ar.Abort();
      // The length is read before Detach, which leaves the file empty. From Detach on the block
      // belongs to this function and is released by the free below.
      const UINT nBytes = static_cast<UINT>(file.GetLength());
      BYTE* pData = file.Detach();
      // A stream of 16000 bytes still goes into the profile; one of 16001 goes to the file.
      if (nBytes > kMaxProfileStream) {
        CString strFileName;
        // The file of an earlier save is hidden, and Windows refuses to create over a hidden file
        // without that attribute. It is deleted first for that reason.
        GetControlsFileName(strFileName, lpszProfileName);
        ::DeleteFileW(strFileName);
        try {
          CFile fileStream;
          if (fileStream.Open(strFileName, CFile::modeCreate | CFile::modeWrite)) {
            fileStream.Write(pData, nBytes);
            // Reached only after the bytes were written: if Write throws, these two values are not
            // set.
            pApp->WriteProfileString(strSection, L"Controls", strFileName);
            pApp->WriteProfileInt(strSection, L"LoadFromFile", 1);
            fileStream.Close();
            ::SetFileAttributesW(strFileName, FILE_ATTRIBUTE_HIDDEN);
          }
        } catch (CFileException* e) {
          e->Delete();
        }
      } else {
        pApp->WriteProfileBinary(strSection, L"Controls", pData, nBytes);
        // Resets the mark of an earlier, longer save. Otherwise the load would take the binary
        // value for a file name.
        pApp->WriteProfileInt(strSection, L"LoadFromFile", 0);
      }
      free(pData);
    }
  }

  if (CXTPMenuBar* pMenuBar = GetMenuBar()) {
    if (pMenuBar->m_bMenuSwitched) {
      auto* pFrame = dynamic_cast<CFrameWnd*>(pMenuBar->GetSite());
      // A null menu lets the framework choose the frame's own menu. The flag is cleared even when
      // the site is not a frame window.
      if (pFrame && pFrame->GetSafeHwnd()) pFrame->OnUpdateFrameMenu(nullptr);
      pMenuBar->m_bMenuSwitched = FALSE;
    }
  }
  m_pOptions->bDirtyState = FALSE;
  return TRUE;
}

// The order matters. The customised bars come first, because rows and placements find toolbars by
// id: a placement of an unknown id is skipped, and a row entry of an unknown id would be read as a
// row end. The dock rows follow, then SetDockState applies each bar's placement, and the frame is
// laid out last.
BOOL CXTPCommandBars::LoadBarState(LPCTSTR lpszProfileName, BOOL bSilent) {
  CWinApp* pApp = AfxGetApp();
  if (!IsProfileNameUsable(lpszProfileName, 0) || !pApp) return FALSE;
  const CString strSummary = XTPProfileSectionName(L"%s-Summary", lpszProfileName);
  const int nBars = std::min(static_cast<int>(pApp->GetProfileInt(strSummary, L"Bars", 0)),
                             XTP_MAX_PLACEMENT_RECORDS);
  // The second check needs the saved count, which can be read only once the name itself has passed
  // the first.
  if (!IsProfileNameUsable(lpszProfileName, nBars)) return FALSE;

  if (m_bCustomizeAvail) {
    XTPLayoutExchangeParams params;
    params.bSaveOnlyCustomized = TRUE;
    params.bSilent = bSilent;
    params.bSaveOriginalControls = TRUE;
    params.pCommandBars = this;
    const CString strSection = XTPProfileSectionName(L"%s-Controls", lpszProfileName);
    if (pApp->GetProfileInt(strSection, L"LoadFromFile", 0) != 0) {
      // The path the profile holds: layouts saved under older names stay
      // readable.
      const CString strFileName = pApp->GetProfileString(strSection, L"Controls", L"");
      CXTPZipMemFile file;
      // A file that is gone or does not open leaves the bars as they are, and the placements are
      // still loaded.
      if (!strFileName.IsEmpty() && file.OpenFile(strFileName)) LoadControlsStream(file, &params);
    } else {
      // The application's own reader: it takes values of any length.
      BYTE* pData = nullptr;
      UINT nBytes = 0;
      if (pApp->GetProfileBinary(strSection, L"Controls", &pData, &nBytes) && pData && nBytes) {
        // The memory file only borrows the buffer. It is detached on the normal and the exception
        // path alike, and the buffer is freed here with delete[], as the profile reader's contract
        // asks.
        CMemFile file(pData, nBytes);
        try {
          LoadControlsStream(file, &params);
        } catch (...) {
          file.Detach();
          delete[] pData;
          throw;
        }
        file.Detach();
      }
      delete[] pData;
    }
  }

  CXTPDockLayoutState state;
  state.LoadState(lpszProfileName);
  LoadDockBarRows(lpszProfileName);
  SetDockState(state);
  RecalcFrameLayout(TRUE);
  // Cleared after the restoring steps, so a mark set by them does not outlive the load.
  m_pOptions->bDirtyState = FALSE;
  return TRUE;
}

void CXTPCommandBars::LoadControlsStream(CMemFile& file, XTPLayoutExchangeParams* pParam) {
  CArchive ar(&file, CArchive::load, kArchiveBuffer);
  CXTPPropExchangeArchive px(ar);
  PrepareStreamExchange(px, pParam);
  CXTPCommandBarList list(this);
  // The bars are read into a list of their own and applied only when the whole list came through.
  // A damaged stream therefore changes none of the manager's bars.
  if (ReadBarList(&px, &list)) RestoreCommandBarList(&list, pParam ? pParam->bSilent : FALSE);
  ar.Abort();
}

// Same call as ReadBarList: the direction comes from the archive behind pPX, which SaveBarState
// opens for storing and LoadControlsStream for loading.
BOOL CXTPCommandBars::WriteBarList(CXTPPropExchange* pPX, CXTPCommandBarList* pCommandBarList) {
  return ExchangeBarList(pPX, pCommandBarList);
}

BOOL CXTPCommandBars::ReadBarList(CXTPPropExchange* pPX, CXTPCommandBarList* pCommandBarList) {
  return ExchangeBarList(pPX, pCommandBarList);
}

void CXTPCommandBars::GenerateCommandBarList(CXTPCommandBarList* pCommandBarList,
                                             XTPLayoutExchangeParams* pParam) {
  DWORD nID = kFirstGeneratedBarId;
  const BOOL bOnlyCustomized = pParam && pParam->bSaveOnlyCustomized;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPToolBar* pToolBar = GetAt(i);
    // A built-in toolbar without changes can be left out, since the application creates it anyway.
    // Toolbars that are not built in are written in any case, and a null pParam writes everything.
    if (bOnlyCustomized && pToolBar->m_bBuiltIn && !pToolBar->IsCustomized()) continue;
    pToolBar->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
  for (int i = 0; i < m_pContextMenus->GetCount(); ++i) {
    CXTPCommandBar* pContextMenu = m_pContextMenus->GetAt(i);
    CXTPControls* pControls = pContextMenu->GetControls();
    // A context menu is left out only when it equals its snapshot. Without a snapshot there is
    // nothing to compare with, and it is written.
    if (bOnlyCustomized && pControls->GetSnapshot() && pControls->IsEqual(pControls->GetSnapshot()))
      continue;
    pContextMenu->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
}

// Fits the loaded bars into the manager: a toolbar or context menu whose id exists hands its
// content to the existing object, and one with a new id is added.
void CXTPCommandBars::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList, BOOL bSilent) {
  for (int i = 0; i < pCommandBarList->GetCount(); ++i) {
    CXTPCommandBar* pCommandBar = pCommandBarList->GetAt(i);
    if (auto* pToolBar = dynamic_cast<CXTPToolBar*>(pCommandBar)) {
      // Looked up before the loaded bar can join m_arrBars, or it might find itself. Id 0 matches
      // nothing, so such a bar is added as new.
      CXTPToolBar* pExisting = pToolBar->GetBarID() ? GetToolBar(pToolBar->GetBarID()) : nullptr;
      pToolBar->RestoreCommandBarList(pCommandBarList);
      if (pExisting) {
        if (pExisting != pToolBar) pExisting->MergeLoadedToolBar(pToolBar, bSilent);
        continue;
      }
      // This reference is for m_arrBars. The bar must not depend on the loading list, which ends
      // with LoadControlsStream.
      pToolBar->InternalAddRef();
      m_arrBars.Add(pToolBar);
      pToolBar->CreateToolBarWindow(m_pFrame, FALSE);
      AddToReBar(pToolBar);
      continue;
    }
    auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(pCommandBar);
    // Other popups are not added to the manager here. Each restored bar is handed the whole list
    // instead.
    if (!pPopupBar || !pPopupBar->IsPopupBar() || !pPopupBar->m_bContextMenu) continue;
    CXTPCommandBar* pExisting = m_pContextMenus->FindCommandBar(pPopupBar->GetBarID());
    pPopupBar->RestoreCommandBarList(pCommandBarList);
    if (!pExisting) {
      pPopupBar->InternalAddRef();
      m_pContextMenus->Add(pPopupBar);
      // GenerateCommandBarList compares with the snapshot at the next save, so a menu that was
      // loaded without one gets it now.
      if (!pPopupBar->GetControls()->GetSnapshot()) pPopupBar->GetControls()->CreateSnapshot();
      continue;
    }
    if (pExisting == pPopupBar) continue;
    // The existing menu takes the loaded controls over.
    CXTPOriginalControls* pPrevious = pExisting->m_pControls->GetSnapshot();
    // Held because the old controls, released below, may have the last other reference to this
    // snapshot.
    if (pPrevious) pPrevious->InternalAddRef();
    CXTPControls* pControls = pPopupBar->m_pControls;
    // The loaded popup gets an empty set in exchange, so each bar still owns exactly one
    // CXTPControls. The loaded set changes owner without a new reference.
    pPopupBar->m_pControls = new CXTPControls;
    pPopupBar->m_pControls->SetParent(pPopupBar);
    pExisting->m_pControls->InternalRelease();
    pExisting->m_pControls = pControls;
    pControls->SetParent(pExisting);
    if (pControls->GetCount() > 0) pControls->RefreshIndexes();
    // The menu keeps its earlier snapshot, so later comparisons are made against that one and not
    // against the loaded stream's.
    if (pPrevious) pControls->SetSnapshot(pPrevious);
  }
}

void CXTPCommandBars::GetDockState(CXTPDockLayoutState& state) {
  state.Clear();
  for (int i = 0; i < GetCount(); ++i) {
    auto* pInfo = new CXTPToolBar::CToolBarInfo;
    GetAt(i)->GetBarInfo(pInfo);
    // The state owns the record from here on and deletes it in Clear.
    state.m_arrBarInfo.Add(pInfo);
  }
}

void CXTPCommandBars::SetDockState(CXTPDockLayoutState& state) {
  for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
    CXTPToolBar::CToolBarInfo* pInfo = state.m_arrBarInfo[i];
    CXTPToolBar* pToolBar = pInfo->m_nBarID ? GetToolBar(pInfo->m_nBarID) : nullptr;
    // Null for a toolbar that no longer exists. The record stays in the state but is not applied.
    pInfo->m_pBar = pToolBar;
    if (!pToolBar) continue;
    if (pInfo->m_bFloating) {
      if (pToolBar->CreateToolBarWindow(m_pFrame, TRUE)) {
        // The bar leaves its dock bar's rows before the pointer to that dock bar is cleared, or
        // the rows would keep a floating bar.
        if (CXTPDockBar* pDockBar = pToolBar->GetDockBar()) pDockBar->RemoveCommandBar(pToolBar, -1);
        pToolBar->m_pDockBar = nullptr;
        pToolBar->m_barPosition = xtpBarFloating;
      }
    } else {
      pToolBar->CreateToolBarWindow(m_pFrame, FALSE);
    }
    pToolBar->SetBarInfo(pInfo);
  }
}

// Each dock bar is saved as a flat run of toolbar ids in which 0 ends a row. The array null, 101,
// 102, null, null, 103, null is written as 0, 101, 102, 0, 103, 0 with "Bars" 6.
void CXTPCommandBars::SaveDockBarRows(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!pApp) return;
  CString strEntry;
  for (int d = 0; d < 4; ++d) {
    const CString strSection = XTPProfileSectionName(L"%s-DockBar%d", lpszProfileName, d);
    if (strSection.IsEmpty()) return;
    // Deletes the section first. Entries of a longer earlier save would otherwise remain, and a
    // dock bar without toolbars would keep its old rows.
    pApp->WriteProfileString(strSection, nullptr, nullptr);
    CXTPDockBar* pDockBar = m_pDocks[d];
    // One entry at most is just the leading row end, with nothing to save.
    if (!pDockBar || pDockBar->GetCount() <= 1) continue;
    int nWritten = 0;
    UINT nPrevious = 0;
    for (int j = 0; j < pDockBar->GetCount(); ++j) {
      CXTPToolBar* pToolBar = pDockBar->m_arrBars[j];
      const UINT nValue = pToolBar ? pToolBar->GetBarID() : 0;
      // Row ends are written once; the leading one always.
      if (j > 0 && nValue == 0 && nPrevious == 0) continue;
      nPrevious = nValue;
      // Numbered by what is written and not by j, so skipped row ends leave no gaps for the load.
      strEntry.Format(L"Bar#%d", nWritten++);
      pApp->WriteProfileInt(strSection, strEntry, static_cast<int>(nValue));
    }
    pApp->WriteProfileInt(strSection, L"Bars", nWritten);
  }
  if (CXTPStatusBar* pStatusBar = SiteStatusBar(GetSite()))
    pStatusBar->SaveState(lpszProfileName);
  else
    pApp->WriteProfileString(lpszProfileName, L"StatusBar", nullptr);
}

// Rebuilds the rows by inserting the saved entries at the front of the dock bar's array. Toolbars
// that the save did not know stay and move behind them.
void CXTPCommandBars::LoadDockBarRows(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!pApp) return;
  CString strEntry;
  for (int d = 0; d < 4; ++d) {
    const CString strSection = XTPProfileSectionName(L"%s-DockBar%d", lpszProfileName, d);
    CXTPDockBar* pDockBar = m_pDocks[d];
    if (strSection.IsEmpty() || !pDockBar) continue;
    // Each toolbar once with a row end before it, and the leading null:
    // entries beyond that (a damaged count) are row ends that carry nothing.
    const int nBars = std::min(static_cast<int>(pApp->GetProfileInt(strSection, L"Bars", 0)),
                               2 * GetCount() + 2);
    // No section or an empty one: the dock bar keeps its present rows.
    if (nBars <= 1) continue;
    for (int j = 0; j < nBars; ++j) {
      strEntry.Format(L"Bar#%d", j);
      const UINT nId = pApp->GetProfileInt(strSection, strEntry, 0);
      CXTPToolBar* pToolBar = nId ? GetToolBar(nId) : nullptr;
      if (pToolBar) {
        if (HWND hWnd = pToolBar->GetSafeHwnd()) {
          if (::GetParent(hWnd) != pDockBar->GetSafeHwnd()) {
            // The style changes before SetParent, as Windows expects when a popup window becomes a
            // child.
            pToolBar->ModifyStyle(WS_POPUP, WS_CHILD);
            ::SetParent(hWnd, pDockBar->GetSafeHwnd());
          }
        }
        // Also needed when the bar is already in this dock bar: the insertion below would list it
        // twice.
        if (CXTPDockBar* pCurrent = pToolBar->GetDockBar()) pCurrent->RemoveCommandBar(pToolBar, -1);
        pToolBar->m_pDockBar = pDockBar;
        pToolBar->m_barPosition = pDockBar->GetPosition();
      }
      // The removal above may have made the array shorter than j, in which case the entry goes to
      // the end.
      const int nAt = j < pDockBar->GetCount() ? j : pDockBar->GetCount();
      pDockBar->m_arrBars.InsertAt(nAt, pToolBar);
    }
    // The rows the array held before end in empty rows: without them a
    // second load does not leave more.
    for (int i = pDockBar->GetCount() - 1; i > 0; --i)
      if (!pDockBar->m_arrBars[i] && !pDockBar->m_arrBars[i - 1]) pDockBar->m_arrBars.RemoveAt(i);
  }
  if (CXTPStatusBar* pStatusBar = SiteStatusBar(GetSite())) pStatusBar->LoadState(lpszProfileName);
}
