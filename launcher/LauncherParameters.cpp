// Normalised arguments and OpenInsight's parameters.
#include "launcher/LauncherParameters.h"

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

void CMyCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL /*bLast*/) {
  m_arrArgs.Add(zel::launcher::NormaliseArgument(pszParam, bFlag != FALSE));
}

namespace zel::launcher {

CString NormaliseArgument(LPCWSTR pszParam, bool bFlag) {
  if (!bFlag) return CString(pszParam);
  CStringArgs args(CString(pszParam), L'=');
  const CString strName = args.GetAt(0);
  const CString strValue = args.GetAt(1);
  CString strResult;
  if (!strValue.IsEmpty() && strValue.Find(L' ') >= 0)
    strResult = strName + L"=\"" + strValue + L"\"";
  else if (args.GetCount() >= 2)
    strResult = strName + L"=" + strValue;  // what follows a second "=" is dropped
  else
    strResult = strName;
  return L"/" + strResult;
}

CString BuildForwardedText(const CStringArray& args) {
  CString strText;
  for (INT_PTR i = 0; i < args.GetSize(); i++) {
    if (i > 0) strText += L" ";
    strText += args[i];
  }
  return strText;
}

CString BuildOpenInsightParameters(const CLauncherSettings& s, const CStringArray& args) {
  CZELStringBuffer buf(4096);
  auto add = [&buf](LPCWSTR lpszSwitch, const CString& strValue) {
    if (strValue.IsEmpty()) return;
    buf.WriteString(lpszSwitch);
    buf.WriteString(strValue);
  };
  add(L" /AP=", s.strApplication);
  add(L" /UN=", s.strUsername);
  add(L" /PW=", s.strPassword);
  if (s.bDevelopmentMode) buf.WriteString(L" /DV=1");
  if (s.bHideOinsight) buf.WriteString(L" /HI=1");
  if (s.bHideEngine) buf.WriteString(L" /HE=1");
  if (s.bHideBanner) buf.WriteString(L" /BN=0");
  add(L" /CA=", s.strCustomCaption);
  add(L" ", s.strAdditionalParameters);
  for (INT_PTR i = 0; i < args.GetSize(); i++) {
    buf.WriteString(L" ");
    buf.WriteString(args[i]);
  }
  return buf.GetString();
}

}  // namespace zel::launcher
