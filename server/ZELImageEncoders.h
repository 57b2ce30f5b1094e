// The GDI+ image encoders by MIME type, for the controls that save pictures.
// GDI+ must be running.
#pragma once

#include <windows.h>

// The first encoder whose MIME type is lpszMime ("image/bmp"); false when
// there is none.
bool ZELFindImageEncoder(LPCWSTR lpszMime, CLSID& clsid);
