// CZELReader: reads back, value by value, what a CZELBinaryBuffer wrote, from
// a block of bytes. Every typed read takes a default and returns it when too
// few bytes are left; the reader is then at its end, so every later read
// returns its default too. Reads only move forward.
#pragma once

#include <windows.h>

#include <string.h>

#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CZELReader : public CObject {
  DECLARE_DYNAMIC(CZELReader)

 public:
  ~CZELReader() override;  // frees the block when the reader owns it

  // Copies `bytes` bytes and returns the count; with fewer bytes left it
  // copies nothing, moves to the end and returns 0.
  virtual UINT Read(void* dest, UINT bytes);
  // An int count of UTF-16 units, then the units (ReadChars). Without a
  // whole count left, or with a negative one (damaged data), the result is
  // the default and the reader is at its end.
  virtual CString ReadString(LPCWSTR defaultText = nullptr) = 0;
  // `count` UTF-16 units; with too few bytes left, the default cut to
  // `count` characters (empty without one), and the reader at its end.
  // A negative count raises CInvalidArgException*.
  virtual CString ReadChars(int count, LPCWSTR defaultText = nullptr) = 0;
  virtual bool ReadBool(bool defaultValue = false) = 0;
  virtual WCHAR ReadWChar(WCHAR defaultValue = 0) = 0;
  virtual int ReadInt(int defaultValue = 0) = 0;
  virtual long ReadLong(long defaultValue = 0) = 0;
  virtual UINT ReadUInt(UINT defaultValue = 0) = 0;
  virtual DWORD ReadDWord(DWORD defaultValue = 0) = 0;
  virtual float ReadFloat(float defaultValue = 0) = 0;
  virtual double ReadDouble(double defaultValue = 0) = 0;
  virtual char ReadChar(char defaultValue = 0) = 0;
  virtual BYTE ReadByte(BYTE defaultValue = 0) = 0;
  virtual short ReadShort(short defaultValue = 0) = 0;
  virtual WORD ReadWord(WORD defaultValue = 0) = 0;
  virtual __int64 ReadInt64(__int64 defaultValue = 0) = 0;
  virtual ULONGLONG ReadUInt64(ULONGLONG defaultValue = 0) = 0;

  // The step under every typed read: `bytes` bytes when that many are left;
  // otherwise the reader moves to its end and min(bytes, defaultBytes) bytes
  // of the default are copied (none without a default). Returns the count
  // copied.
  UINT ReadWithDefault(void* dest, UINT bytes, const void* defaultValue, UINT defaultBytes) {
    if (bytes <= m_nLeft && dest) {
      if (bytes) memcpy(dest, m_pRead, bytes);
      m_pRead += bytes;
      m_nLeft -= bytes;
      return bytes;
    }
    return ReadShortWithDefault(dest, bytes, defaultValue, defaultBytes);
  }

  // A length in the framework archive's string form; charSize receives 1 for
  // an 8-bit string and 2 for a wide one.
  UINT ReadArchiveStringLength(int& charSize);
  // A string in the framework archive's form; 8-bit strings are converted
  // with the thread's ANSI code page. Empty when the characters are not all
  // there (the reader is then at its end).
  CString ReadArchiveString();

  // A 92-byte LOGFONTW over the font's description (that of the stock GUI
  // font when it has none): with too few bytes left the font keeps its
  // description. The font then holds a new font made from it. FontT is the
  // framework's font object (GetSafeHandle, DeleteObject, Attach).
  template <typename FontT>
  void ReadFont(FontT& font);

  UINT GetSize() const { return m_nSize; }
  UINT GetBytesLeft() const { return m_nLeft; }
  // Whether some read wanted more bytes than were left (and gave its
  // default): what was read did not come whole.
  bool WasCut() const { return m_bCut; }

 protected:
  CZELReader() = default;

  UINT ReadShortWithDefault(void* dest, UINT bytes, const void* defaultValue, UINT defaultBytes);
  // Reads the description over that of hFont and makes a font of it; null
  // when GDI refuses.
  HFONT ReadFontHandle(HFONT hFont);

  BYTE m_bOwner = 0;  // the block is the reader's to free
  bool m_bCut = false;
  UINT m_nSize = 0;
  UINT m_nLeft = 0;
  const BYTE* m_pStart = nullptr;
  const BYTE* m_pRead = nullptr;
};

template <typename FontT>
void CZELReader::ReadFont(FontT& font) {
  HFONT hOld = static_cast<HFONT>(font.GetSafeHandle());
  HFONT hNew = ReadFontHandle(hOld);
  if (!hNew) return;  // keep the font as it is rather than leave it empty
  if (hOld) font.DeleteObject();
  font.Attach(hNew);
}
