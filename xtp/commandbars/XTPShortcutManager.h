// The command bars' keyboard shortcuts: the table of one- and
// two-keystroke accelerators, their texts and translation of key messages
// into commands.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;
class CXTPPropExchange;
class CXTPShortcutManager;

// One shortcut; also the 12-byte stored form.
#pragma pack(push, 1)
struct XTP_SHORTCUTMANAGER_ACCEL {
  struct KEYSTROKE {
    BYTE fVirt = 0;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT, 0x20 Windows key
    BYTE bReserved = 0;
    WORD key = 0;  // a virtual key with FVIRTKEY, else a character
  };
  int cmd = 0;
  KEYSTROKE key[2];  // key[1].key 0: one keystroke
};
#pragma pack(pop)
static_assert(sizeof(XTP_SHORTCUTMANAGER_ACCEL) == 12);

constexpr BYTE XTP_FWINKEY = 0x20;

class CXTPShortcutManagerAccel : public CCmdTarget {
 public:
  CXTPShortcutManagerAccel(CXTPShortcutManager* pManager, const XTP_SHORTCUTMANAGER_ACCEL& accel)
      : m_accel(accel), m_pManager(pManager) {}
  XTP_SHORTCUTMANAGER_ACCEL m_accel;
  CXTPShortcutManager* m_pManager;  // not owned
};

class CXTPShortcutManagerAccelTable {
 public:
  explicit CXTPShortcutManagerAccelTable(CXTPShortcutManager* pManager) : m_pManager(pManager) {}
  ~CXTPShortcutManagerAccelTable() { RemoveAll(); }
  CXTPShortcutManagerAccelTable(const CXTPShortcutManagerAccelTable&) = delete;
  CXTPShortcutManagerAccelTable& operator=(const CXTPShortcutManagerAccelTable&) = delete;

  void RemoveAll();
  void Add(const XTP_SHORTCUTMANAGER_ACCEL& accel);
  void SetFromAccel(const ACCEL* lpAccel, int nCount);
  // A new array of the records, freed by the caller with delete[].
  XTP_SHORTCUTMANAGER_ACCEL* CopyAccels() const;
  CXTPShortcutManagerAccel* GetAt(int nIndex) const;
  int GetCount() const { return static_cast<int>(m_arrAccels.GetSize()); }
  void CopyAccelTable(const CXTPShortcutManagerAccelTable* pSource);

 private:
  CArray<CXTPShortcutManagerAccel*, CXTPShortcutManagerAccel*> m_arrAccels;  // owned
  CXTPShortcutManager* m_pManager;  // not owned
};

class CXTPShortcutManager : public CCmdTarget {
 public:
  // Formats keystrokes for display (the manager's key names) or storage.
  class CKeyHelper {
   public:
    CKeyHelper(const XTP_SHORTCUTMANAGER_ACCEL* lpAccel, CXTPShortcutManager* pManager,
               BOOL bForStorage = FALSE)
        : m_lpAccel(lpAccel), m_pManager(pManager), m_bForStorage(bForStorage) {}
    CString Format() const;
    CString FormatKeystroke(const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& ks) const;

   private:
    CString KeyName(WORD vk) const;
    const XTP_SHORTCUTMANAGER_ACCEL* m_lpAccel;
    CXTPShortcutManager* m_pManager;
    BOOL m_bForStorage;
  };

  explicit CXTPShortcutManager(CXTPCommandBars* pCommandBars);
  ~CXTPShortcutManager() override;

  // --- Virtual operations, in slot order ---------------------------------
  virtual BOOL FindDefaultAccelerator(int nCmd, CString& strShortcut);
  // Rank 3 Ctrl, 2 Alt, 1 Shift, 4 none; 0 for no accelerator.
  virtual CString FormatAccel(const XTP_SHORTCUTMANAGER_ACCEL* lpAccel, int* pPriority = nullptr);
  virtual CString GetKeyName(UINT vk);
  virtual BOOL IsAccelAllowed(const XTP_SHORTCUTMANAGER_ACCEL* lpAccel) const;
  virtual void OnAcceleratorsChanged() {}
  virtual void OnAcceleratorsReset() {}
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  virtual CXTPShortcutManagerAccelTable* GetAccelerators() const { return m_pAccelTable; }
  virtual void Reset();

  // --- Translation ---------------------------------------------------------
  // TRUE when a shortcut consumed the message.
  BOOL TranslateAccelerator(LPMSG lpMsg);

  // --- Table ------------------------------------------------------------------
  void SaveDefaultAccelerators();
  CXTPShortcutManagerAccelTable* GetDefaultAccelerators() const { return m_pDefaultAccelTable; }
  void SetAccelRecords(const XTP_SHORTCUTMANAGER_ACCEL* pAccels, int nCount);
  // The application profile; both need the default table.
  void SaveShortcuts(LPCTSTR lpszProfileName);
  void LoadShortcuts(LPCTSTR lpszProfileName);
  BOOL ParseShortcutText(LPCTSTR lpszText, XTP_SHORTCUTMANAGER_ACCEL* pAccel) const;
  BOOL ParseKeystroke(CString strKeystroke, XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE* pKeystroke) const;
  // The built-in English name, or empty.
  CString GetBuiltInKeyName(UINT vk) const;

  // --- Static comparisons ------------------------------------------------------
  static int FindMnemonicPos(const CString& strCaption);
  // The mnemonic ampersand's position, -1 without one ("&&" is a literal).
  static int FindAccelPos(const CString& strCaption) { return FindMnemonicPos(strCaption); }
  static BOOL CompareAccelKey(TCHAR chAccel, UINT wParam);
  // Ctrl 0x08, Alt 0x10, Shift 0x04; AltGr counts as neither Ctrl nor Alt.
  static BYTE GetModifierState();
  static BOOL MatchKeystroke(const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& ks, BYTE state,
                             const MSG* pMsg);
  static CString GetSystemKeyName(UINT vk);
  static TCHAR ToUpper(TCHAR ch);

  // --- Fields -----------------------------------------------------------------
  BOOL m_bAllowEscapeShortcut = FALSE;
  BOOL m_bUseSystemKeyNameText = FALSE;
  BOOL m_bReserved = TRUE;  // kept without behaviour
  int m_nDisableShortcuts = 0;  // the chord lock
  BOOL m_bIgnoreWhileCaptured = TRUE;
  CXTPShortcutManagerAccelTable* m_pAccelTable = nullptr;         // owned
  CXTPShortcutManagerAccelTable* m_pDefaultAccelTable = nullptr;  // owned
  CXTPCommandBars* m_pCommandBars = nullptr;                      // not owned
  CMap<WORD, WORD, CString, LPCTSTR>* m_pKeyNameMap = nullptr;    // owned

 private:
  // The second keystroke of a chord begun by the accelerator; TRUE with
  // the chosen command.
  BOOL WaitForChord(CWnd* pSite, const XTP_SHORTCUTMANAGER_ACCEL& first, int& nCmd);
};
