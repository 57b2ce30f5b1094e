// PNG resources of the library decoded to 8-bit RGBA pixels.
#pragma once

#include <windows.h>

// Resource nId of type "PNG" in hModule (null: the library's resource
// module), rows top to bottom, 4 bytes a pixel; the caller frees the array
// with free(). Null when the resource is missing or does not decode. The
// size goes to *pWidth and *pHeight when asked.
BYTE* LoadPngResource(UINT nId, HMODULE hModule = nullptr, UINT* pWidth = nullptr,
                      UINT* pHeight = nullptr);
