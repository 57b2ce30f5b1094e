// A cell's kind and its kind data, shared by every cell of an equal type.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CComboData;
class CComboPopup;
class CZELBuffer;
class CZELReader;

enum : int {
  kCellText = 0,
  kCellOption = 1,
  kCellCheckBox = 2,
  kCellCombo = 3,
  kCellHyperlink = 7,
  kCellPushButton = 8,
  kCellFlashing = 9,
};

// Option bits of Check Box and Push Button types.
enum : DWORD {
  kCheckFlat = 0x1,
  kButtonCaptionCopied = 0x1,
  kButtonEnterPresses = 0x2,
  kCellTypeEnabled = 0x4,
};

class CHyperlinkSettings {
 public:
  CHyperlinkSettings();
  CFont m_font;
  CColorString m_linkColor{0x00FF0000, FALSE};
  BYTE m_bEnabled = 1;
  BYTE m_bUnlocked = 0;
};

class CFlashingSettings {
 public:
  CColorString m_flashColor{0x00FFFFFF, FALSE};
  int m_nInterval = 300;
  BYTE m_bFade = 0;
  int m_nDirection = 1;
  int m_nElapsed = 0;
};

class CCellType {
 public:
  CCellType();
  // Kind, kind data (the same settings pointer), fills and colour; count 0.
  CCellType(const CCellType& other);
  // The settings object is not deleted here (DeleteCellType does it).
  virtual ~CCellType();
  CCellType& operator=(const CCellType&) = delete;

  // Kind, fills, colour and the kind's data (the FindCellType comparison).
  bool IsEqual(const CCellType& other) const;

  CHyperlinkSettings* GetHyperlink() const {
    return m_nType == kCellHyperlink ? reinterpret_cast<CHyperlinkSettings*>(m_data) : nullptr;
  }
  CComboPopup* GetComboPopup() const {
    return m_nType == kCellCombo ? reinterpret_cast<CComboPopup*>(m_data) : nullptr;
  }
  CFlashingSettings* GetFlashing() const {
    return m_nType == kCellFlashing ? reinterpret_cast<CFlashingSettings*>(m_data) : nullptr;
  }
  // Kinds 3, 7 and 9 own their settings object.
  bool OwnsSettings() const {
    return m_nType == kCellCombo || m_nType == kCellHyperlink || m_nType == kCellFlashing;
  }
  // Deletes the settings object (a Combo type's drop-down list with its
  // window; its rows belong to the owner's list).
  void DeleteSettings();

  bool Write(CZELBuffer& writer);
  // A Combo record makes its drop-down list for the owner window and appends
  // the list's rows to pComboData; without both the list is not made.
  void Read(CZELReader& reader, int nVersion, HWND hOwner = nullptr,
            CList<CComboData*>* pComboData = nullptr);

  int m_nRefs = 0;
  int m_nType = kCellText;
  INT_PTR m_data = 0;
  CColorFill m_fills[4];
  CColorString m_typeColor{COLOR_GRAYTEXT, TRUE};
};
