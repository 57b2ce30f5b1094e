// The host's six system delimiters and the host engine's version, chosen once
// when the library starts (CZELApp::InitInstance) and read everywhere after.
// Callers read the characters at the moment of use; nothing caches them.
#pragma once

#include <windows.h>

// @RM, @FM, @VM, @SVM, @TM, @STM, from the highest character value down.
// Private-use U+F0FF..U+F0FA until start-up lowers them for an old engine.
extern WCHAR SystemDelimiters[6];

// Named views of the table above.
extern WCHAR& g_chRM;
extern WCHAR& g_chFM;
extern WCHAR& g_chVM;
extern WCHAR& g_chSVM;
extern WCHAR& g_chTM;
extern WCHAR& g_chSTM;

// 1 while the delimiters are the private-use characters.
extern BYTE g_bHighDelimiters;

// Product version of the host engine (most significant word), 0.0 when it
// could not be read.
extern int g_nEngineMajor;
extern int g_nEngineMinor;

namespace zel {

// Sets the engine version and, for 7.1 or lower, lowers the delimiters to
// U+00FF..U+00FA and clears g_bHighDelimiters. Start-up calls it once.
void ApplyEngineVersion(int nMajor, int nMinor);

}  // namespace zel
