// CColorString: the value behind every colour property. The text is parsed
// once when set ("3DFace", "Red L+=20", "RGB{255, 128, 0}", "HSL{...}",
// "Auto", "None", "Transparent", with modifiers L=, L+=, L-=, S=, S+=, S-=,
// C and G) and kept in its normalised form for the getter; GetColor resolves
// it whenever a control paints. Parsing never fails: what it cannot read is
// "Auto". User-interface thread only.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CColorString : public CObject {
  DECLARE_DYNAMIC(CColorString)

 public:
  // Flag bits; None is bit 0 because peers read the byte.
  enum : BYTE {
    kNone = 0x01,
    kNoneAllowed = 0x02,
    kDefaultIndex = 0x04,
    kColorIndex = 0x08,
    kTransparent = 0x10,
  };
  // Modifier bits.
  enum : BYTE {
    kLightSet = 0x01,
    kLightUp = 0x02,
    kLightDown = 0x04,
    kSatSet = 0x08,
    kSatUp = 0x10,
    kSatDown = 0x20,
    kComplement = 0x40,
    kGrey = 0x80,
  };

  // Null: None with the None-allowed flag; a text: the same, then Parse.
  explicit CColorString(LPCWSTR lpszColor = nullptr);
  // "Auto" standing for clrDefault (a COLORREF, or a colour index when
  // bDefaultIndex).
  CColorString(DWORD clrDefault, BOOL bDefaultIndex, BOOL bNoneAllowed = FALSE);
  CColorString(const CColorString& other);
  ~CColorString() override;

  CColorString& operator=(const CColorString& other);

  void Parse(LPCWSTR lpszColor);

  // Resolved COLORREF with the modifiers applied. None and Transparent
  // resolve the default colour: test IsNone/IsTransparent first.
  COLORREF GetColor() const;
  COLORREF ApplyModifiers(COLORREF clr) const;
  // One step (10 points) darker on the lightness modifier; the text stays.
  void Darken();

  bool operator==(const CColorString& other) const;
  bool operator!=(const CColorString& other) const { return !(*this == other); }

  BOOL IsNone() const { return (m_nFlags & kNone) != 0; }
  BOOL IsTransparent() const { return (m_nFlags & kTransparent) != 0; }
  BOOL IsNoneAllowed() const { return (m_nFlags & kNoneAllowed) != 0; }
  const CString& GetText() const { return m_strText; }
  // The stored colour: a COLORREF, or a colour index when IsColorIndex.
  DWORD GetStoredColor() const { return m_clrColor; }
  BOOL IsColorIndex() const { return (m_nFlags & kColorIndex) != 0; }
  DWORD GetDefaultColor() const { return m_clrDefault; }
  BYTE GetFlags() const { return m_nFlags; }
  BYTE GetModifiers() const { return m_nModifiers; }
  BYTE GetLightnessAmount() const { return m_nLightness; }
  BYTE GetSaturationAmount() const { return m_nSaturation; }

  void Serialize(CArchive& ar) override;

  // Every character a decimal digit (true for an empty text).
  static bool IsNumber(LPCWSTR lpszText);
  // Row of the system table for a full name or a short code; -1 if none.
  static int FindSystemColor(LPCWSTR lpszName);
  // Row of the HTML table; -1 if none.
  static int FindHtmlColor(LPCWSTR lpszName);

  // Whether gradient captions are on (SPI_GETGRADIENTCAPTIONS); tests
  // replace the query. Null restores the system query.
  using GradientCaptionsQuery = BOOL (*)();
  static void SetGradientCaptionsQuery(GradientCaptionsQuery pfnQuery);

 private:
  void SetDefaultValue();
  void ParseModifiers(const CString& strModifiers);

  DWORD m_clrDefault = 0;
  DWORD m_clrColor = 0;
  BYTE m_nFlags = 0;
  CString m_strText;
  BYTE m_nModifiers = 0;
  BYTE m_nLightness = 0;
  BYTE m_nSaturation = 0;

  static GradientCaptionsQuery s_pfnGradientCaptions;
};
