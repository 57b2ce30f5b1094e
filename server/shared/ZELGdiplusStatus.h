// The check of a GDI+ status, for the control base and the libraries below
// it (the Sketch's drawing objects) alike.
#pragma once

#include <windows.h>

// TRUE for the GDI+ status Ok (0) alone; nothing is shown.
BOOL IsGdiplusOk(int nStatus, int nLine);
