// The shortcut table in the application profile and through property
// exchange.
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

// Names the layout of the profile data: 1 is the 12-byte record. A missing version value reads as
// 0 and means plain ACCEL records.
constexpr int kShortcutsVersion = 1;
// Stores with a lower schema hold one-keystroke ACCEL data; from this one on they hold records
// with two keystrokes.
constexpr int kShortcutsRecordsSchema = 0x21;
// More shortcuts than any keyboard has keys mean a damaged store.
constexpr DWORD kShortcutsMaxCount = 0x10000;

// The count comes from the store and sizes an array, so it is checked before anything is
// allocated. 0x10000 itself still passes; a larger count throws.
DWORD StoreCheckedCount(CXTPPropExchange* pPX) {
  DWORD dwCount = pPX->LoadCount();
  if (dwCount > kShortcutsMaxCount) AfxThrowArchiveException(CArchiveException::badIndex);
  return dwCount;
}

}  // namespace

void CXTPShortcutManager::SaveShortcuts(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!m_pDefaultAccelTable || !pApp) return;
  XTP_SHORTCUTMANAGER_ACCEL* pAccels = m_pAccelTable->CopyAccels();
  // The records are written as one flat block without a count; the reader derives it from the
  // size. Three shortcuts take 36 bytes.
  pApp->WriteProfileBinary(lpszProfileName, L"Accelerators", reinterpret_cast<LPBYTE>(pAccels),
                           static_cast<UINT>(m_pAccelTable->GetCount() * sizeof(*pAccels)));
  pApp->WriteProfileInt(lpszProfileName, L"AcceleratorsVersion", kShortcutsVersion);
  delete[] pAccels;
}

void CXTPShortcutManager::LoadShortcuts(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!m_pDefaultAccelTable || !pApp) return;
  int nVersion = static_cast<int>(pApp->GetProfileInt(lpszProfileName, L"AcceleratorsVersion", 0));
  // An unknown version leaves the current table as it is.
  if (nVersion != 0 && nVersion != kShortcutsVersion) return;
  LPBYTE pData = nullptr;
  UINT nBytes = 0;
  if (!pApp->GetProfileBinary(lpszProfileName, L"Accelerators", &pData, &nBytes) || !pData) return;
  // The division drops an incomplete record at the end: 40 bytes of 12-byte records load three.
  if (nVersion == 0)
    m_pAccelTable->SetFromAccel(reinterpret_cast<const ACCEL*>(pData),
                                static_cast<int>(nBytes / sizeof(ACCEL)));
  else
    SetAccelRecords(reinterpret_cast<const XTP_SHORTCUTMANAGER_ACCEL*>(pData),
                    static_cast<int>(nBytes / sizeof(XTP_SHORTCUTMANAGER_ACCEL)));
  // GetProfileBinary allocates the buffer and hands it to the caller. Both branches above copy the
  // records out first.
  delete[] pData;
}

void CXTPShortcutManager::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  // Has to come first, because loading chooses the record format by GetSchema().
  pPX->ExchangeSchema();
  BOOL bBinary = pPX->StoresBinaryNatively();

  if (pPX->IsStoring()) {
    DWORD dwCount = static_cast<DWORD>(m_pAccelTable->GetCount());
    if (bBinary) {
      // Count first, then the block: loading reads them in this order.
      pPX->StoreCount(dwCount);
      XTP_SHORTCUTMANAGER_ACCEL* pAccels = m_pAccelTable->CopyAccels();
      pPX->WriteBlock(L"Data", pAccels, dwCount * sizeof(*pAccels));
      delete[] pAccels;
      return;
    }
    CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Shortcut"));
    POSITION pos = pEnumerator->GetPosition(dwCount);
    for (int i = 0; pos; ++i) {
      CXTPPropExchangeSection px(pEnumerator->GetNext(pos));
      XTP_SHORTCUTMANAGER_ACCEL accel = m_pAccelTable->GetAt(i)->m_accel;
      // Storage mode keeps the text independent of m_bUseSystemKeyNameText.
      CString strKey = CKeyHelper(&accel, this, TRUE).Format();
      px->ExchangeProp(L"Id", VT_I4, &accel.cmd);
      px->ExchangeProp(L"Key", VT_LPSTR, &strKey);
    }
    return;
  }

  // The old shortcuts go before anything is read, so an empty store, a short block or a thrown
  // exception leaves an empty table.
  m_pAccelTable->RemoveAll();
  if (pPX->GetSchema() < kShortcutsRecordsSchema) {
    if (bBinary) {
      DWORD dwCount = StoreCheckedCount(pPX);
      if (dwCount == 0) return;
      CArray<ACCEL, ACCEL> accels;
      accels.SetSize(dwCount);
      DWORD nBytes = dwCount * sizeof(ACCEL);
      if (pPX->ReadBlock(L"Data", accels.GetData(), nBytes) != nBytes) return;
      m_pAccelTable->SetFromAccel(accels.GetData(), static_cast<int>(dwCount));
      return;
    }
    CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Accel"));
    POSITION pos = pEnumerator->GetPosition();
    while (pos) {
      CXTPPropExchangeSection px(pEnumerator->GetNext(pos));
      short nId = 0, nKey = 0;
      BYTE fVirt = 0;
      px->ExchangeProp(L"Id", VT_I2, &nId);
      px->ExchangeProp(L"virt", VT_UI1, &fVirt);
      px->ExchangeProp(L"key", VT_I2, &nKey);
      XTP_SHORTCUTMANAGER_ACCEL record;
      // The ids were read as signed 16-bit values. Going through WORD stops sign extension: -7936
      // becomes 57600 (0xE100) again, the value WM_COMMAND carries.
      record.cmd = static_cast<WORD>(nId);
      record.key[0].fVirt = fVirt;
      record.key[0].key = static_cast<WORD>(nKey);
      m_pAccelTable->Add(record);
    }
    return;
  }
  if (bBinary) {
    DWORD dwCount = StoreCheckedCount(pPX);
    if (dwCount == 0) return;
    CArray<XTP_SHORTCUTMANAGER_ACCEL, const XTP_SHORTCUTMANAGER_ACCEL&> accels;
    accels.SetSize(dwCount);
    DWORD nBytes = dwCount * sizeof(XTP_SHORTCUTMANAGER_ACCEL);
    // A short block is dropped whole, so no half-read records get into the table.
    if (pPX->ReadBlock(L"Data", accels.GetData(), nBytes) != nBytes) return;
    SetAccelRecords(accels.GetData(), static_cast<int>(dwCount));
    return;
  }
  CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Shortcut"));
  POSITION pos = pEnumerator->GetPosition();
  while (pos) {
    CXTPPropExchangeSection px(pEnumerator->GetNext(pos));
    int nId = 0;
    CString strKey;
    px->ExchangeProp(L"Id", VT_I4, &nId);
    px->ExchangeProp(L"Key", VT_LPSTR, &strKey);
    XTP_SHORTCUTMANAGER_ACCEL accel;
    accel.cmd = nId;
    // An entry whose text cannot be parsed is skipped and loading goes on with the next.
    if (ParseShortcutText(strKey, &accel)) m_pAccelTable->Add(accel);
  }
}
