// A theme of resource-drawn looks: a module, the values of its INI text
// (found by a hash of section and key; key names are not kept), a cache
// of its pictures and a 512 x 512 work surface they are drawn through.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPBufferDC.h"

class CXTPNotifyConnection;
class CXTPResourceImage;

// Sent by the theme's connection after every LoadIni.
constexpr DWORD XTP_NC_RESOURCEIMAGES_CHANGED = 10575;

class CXTPResourceImages : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPResourceImages)

 public:
  CXTPResourceImages();
  ~CXTPResourceImages() override;
  CXTPResourceImages(const CXTPResourceImages&) = delete;
  CXTPResourceImages& operator=(const CXTPResourceImages&) = delete;

  // Binds the module and loads its INI (the default one for null), then
  // adds the extra INI's values over it; TRUE when both loaded.
  BOOL SetResourceModule(HMODULE hModule, LPCTSTR lpszIniName = nullptr, LPCTSTR lpszExtraIni = nullptr,
                         BOOL bFreeOnRelease = FALSE);
  // Binds the first module holding the named picture: the resource
  // manager's, the library's own, the process'; else the framework's
  // resource module. FALSE when there is none.
  BOOL SetModuleOfImage(LPCTSTR lpszImageName);
  BOOL InitResourceModule();
  BOOL LoadIni(LPCTSTR lpszIniName);
  BOOL LoadIniResource(HRSRC hResource);
  // The parser of LoadIniResource: adds the values of one INI text.
  void ParseIniText(const BYTE* pData, DWORD cbData);

  // The cached picture of that name; a missing one is remembered too, so
  // that every paint does not search the module again, until the INI or
  // the module changes.
  CXTPResourceImage* GetImage(LPCTSTR lpszName);
  // A new picture from the module, not cached; null when it has none.
  virtual CXTPResourceImage* LoadImage(LPCTSTR lpszName);
  CString GetImageResourceName(LPCTSTR lpszName);

  CString GetIniValue(LPCTSTR lpszSection, LPCTSTR lpszKey) const;
  CString GetIniString(LPCTSTR lpszSection, LPCTSTR lpszKey) const { return GetIniValue(lpszSection, lpszKey); }
  int GetIniInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault) const;
  COLORREF GetIniColor(LPCTSTR lpszSection, LPCTSTR lpszKey, COLORREF clrDefault) const;
  // "left top right bottom".
  CRect GetIniRect(LPCTSTR lpszSection, LPCTSTR lpszKey, CRect rcDefault) const;
  CRect GetFileButtonMargin(CRect rcDefault) const { return GetIniRect(L"Ribbon", L"FileButtonMargin", rcDefault); }
  BOOL IsLoaded() const { return !m_mapValues.IsEmpty(); }

  void RemoveAll();
  CXTPNotifyConnection* GetConnection();

  HMODULE GetResourceModule() const { return m_hModule; }
  const CString& GetIniName() const { return m_strIniName; }
  BOOL IsPremultiplyImages() const { return m_bPremultiply; }

  static UINT HashSectionKey(LPCTSTR lpszSection, LPCTSTR lpszKey);

  // What pictures draw through, under GetLock().
  CCriticalSection& GetLock() { return m_cs; }
  CXTPBitmapDC* GetWorkDC() const { return m_pWorkDC; }
  HBITMAP GetWorkBitmap() const { return m_hbmWork; }
  BYTE* GetWorkBits() const { return m_pWorkBits; }
  static constexpr int kWorkSize = 512;

 protected:
  CString m_strIniName;
  HMODULE m_hModule = nullptr;
  BOOL m_bFreeModule = FALSE;
  // The set holds what SetModuleOfImage loaded from m_hModule, unchanged
  // since: making that module the set's module again reloads nothing.
  BOOL m_bModuleOfImage = FALSE;
  CCriticalSection m_cs;
  BOOL m_bPremultiply = FALSE;
  CXTPBitmapDC* m_pWorkDC = nullptr;
  HBITMAP m_hbmWork = nullptr;
  BYTE* m_pWorkBits = nullptr;
  CXTPNotifyConnection* m_pConnection = nullptr;
  CMap<UINT, UINT, CString, LPCTSTR> m_mapValues;
  CMap<CString, LPCTSTR, CXTPResourceImage*, CXTPResourceImage*> m_mapImages;

 private:
  // Drops the remembered misses: new INI values may name those pictures.
  void ForgetMissingImages();
};

// A scoped view of one resource of a loaded module; it releases nothing.
class CXTPResource {
 public:
  CXTPResource() = default;
  virtual ~CXTPResource() = default;

  HRSRC m_hResource = nullptr;
  HGLOBAL m_hGlobal = nullptr;
  const void* m_pvResourceData = nullptr;
  DWORD m_dwSize = 0;
};

// The process-wide theme, built on first call.
CXTPResourceImages* XTPResourceImages();
// Its picture of that name, loaded and cached on first use; null when none.
CXTPResourceImage* XTPLoadResourceImage(LPCTSTR lpszName);
