#include "xtp/commandbars/XTPCommandPrompt.h"

CString XTPGetPromptPart(const CString& strPrompt, int nPart) {
  int nStart = 0;
  for (int i = 0; i < nPart; ++i) {
    int nNext = strPrompt.Find(L'\n', nStart);
    if (nNext < 0) return CString();
    nStart = nNext + 1;
  }
  int nEnd = strPrompt.Find(L'\n', nStart);
  return nEnd < 0 ? strPrompt.Mid(nStart) : strPrompt.Mid(nStart, nEnd - nStart);
}
