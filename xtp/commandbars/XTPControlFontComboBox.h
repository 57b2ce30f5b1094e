// Ready-made combo boxes for text formatting: the font faces (from one
// process-wide cache of the installed faces) and the font sizes of the
// current face; both report the choice to the site as a character format.
#pragma once

#include <windows.h>

#include <richedit.h>

#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"

// Apply the record's format; fill it with the current selection's format.
constexpr int XTP_FN_SETFORMAT = 0x1000;
constexpr int XTP_FN_GETFORMAT = 0x1001;

// What both combo boxes send: the control record, then the format.
struct NMXTPCHARHDR {
  NMXTPCONTROL hdr;
  CHARFORMATW cf;
};

class CXTPControlFontComboBoxList : public CXTPControlComboBoxList {
  DECLARE_SERIAL(CXTPControlFontComboBoxList)

 public:
  // One installed face.
  struct CFontDesc {
    CString strFaceName;
    CString strScript;  // empty with the old enumeration
    BYTE nCharSet = DEFAULT_CHARSET;
    BYTE nPitchAndFamily = 0;
    DWORD dwFlags = 0;  // 0x200: TrueType
  };
  static constexpr DWORD kTrueTypeFlag = 0x200;

  CXTPControlFontComboBoxList() = default;

  void CreateListBox() override;
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  void DoPropExchange(CXTPPropExchange* pPX);

  // Refills the list from the cache (filled first when empty).
  void Fill(int nStyle = 1);

  // The process-wide cache, sorted by face; filled once by the first list
  // that fills itself.
  static CArray<CFontDesc*, CFontDesc*>& GetFontCache();
  // Fills the cache from the installed fonts when it is empty.
  static void EnumerateFonts();
  // Skips vertical ("@") faces, the Macintosh character set and faces
  // already cached; keeps the cache sorted.
  static void AddFont(const CString& strFaceName, const CString& strScript, BYTE nCharSet,
                      BYTE nPitchAndFamily, DWORD dwFlags);

  int m_nListStyle = 1;  // "StyleListBox"; the filling does not depend on it
};

class CXTPControlFontComboBox : public CXTPControlComboBox {
  DECLARE_SERIAL(CXTPControlFontComboBox)

 public:
  CXTPControlFontComboBox();

  void OnExecute() override;
};

class CXTPControlSizeComboBox : public CXTPControlComboBox {
  DECLARE_SERIAL(CXTPControlSizeComboBox)

 public:
  CXTPControlSizeComboBox();

  BOOL OnSetPopup(BOOL bPopup) override;
  void OnExecute() override;

  // Empty for a negative value; half points shown as "11.5".
  static CString TwipsToText(int nTwips);
  // -1 for an empty text, -2 for one that is not a number; 0 for a negative
  // number; else the twips (a number too large for them gives INT_MAX).
  static int TextToTwips(const CString& strText);
  // Inserts the size in order unless its text is listed already.
  void AddSize(int nTwips);
  // The sizes of the face: the raster heights, else the standard sizes.
  void FillSizes(CDC* pDC, LPCTSTR lpszFaceName);

  // How FillSizes enumerates a face's fonts (a test seam).
  using PFNENUMFONTFAMILIES = int(WINAPI*)(HDC, LPCWSTR, FONTENUMPROCW, LPARAM);
  static PFNENUMFONTFAMILIES s_pfnEnumFontFamilies;

  int m_nLogPixelsY = 0;

 private:
  CXTPControlComboBoxList* GetList() const;
  static int CALLBACK EnumSizeProc(const LOGFONTW* pLogFont, const TEXTMETRICW* pMetric,
                                   DWORD dwFontType, LPARAM lParam);
};
