// A font as the init data stores it: its LOGFONT as 92 raw bytes.
#pragma once

#include <windows.h>

#include <string.h>
#include <wchar.h>

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/Win.h"

static_assert(sizeof(LOGFONTW) == 92, "the records store a 92-byte LOGFONT");

inline bool GetFontLog(const CFont& font, LOGFONT& lf) {
  return font.GetSafeHandle() != nullptr &&
         ::GetObjectW(font.GetSafeHandle(), sizeof(lf), &lf) == sizeof(lf);
}

inline void RecreateFont(CFont& font, const LOGFONT& lf) {
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

inline bool WriteFontRecord(CZELBuffer& writer, const CFont& font) {
  LOGFONT lf = {};
  GetFontLog(font, lf);
  // What follows the face name is left over from whoever made the font: the
  // record keeps none of it, so that equal fonts write equal bytes.
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  const size_t nFace = wcslen(lf.lfFaceName);
  memset(lf.lfFaceName + nFace, 0, (LF_FACESIZE - nFace) * sizeof(WCHAR));
  return writer.Write(&lf, sizeof(lf));
}

// A short record leaves the font as it is.
inline void ReadFontRecord(CZELReader& reader, CFont& font) {
  LOGFONT lf = {};
  if (reader.Read(&lf, sizeof(lf)) != sizeof(lf)) return;
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  RecreateFont(font, lf);
}
