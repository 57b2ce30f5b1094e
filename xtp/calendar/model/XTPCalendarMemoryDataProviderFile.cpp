// Opening, saving and closing the memory provider's data file, in the XML
// or the binary form; the records themselves are in
// XTPCalendarMemoryDataProviderExchange.cpp.
#include <new>

#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"

namespace {

constexpr int kArchiveBufferSize = 4096;
// A shorter binary file holds not even the version and the locale.
constexpr ULONGLONG kSmallestBinaryFile = 8;
constexpr IID kIID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

BOOL AsksForXml(const CString& strConnection) {
  CString strLower = strConnection;
  strLower.MakeLower();
  return strLower.Find(L"provider=xml") >= 0;
}

// The text after "encoding=" (found without regard to case, kept as
// written) up to the next ';'.
CString XmlEncoding(const CString& strConnection) {
  CString strLower = strConnection;
  strLower.MakeLower();
  static const wchar_t kKey[] = L"encoding=";
  const int nKey = strLower.Find(kKey);
  if (nKey < 0) return L"UTF-8";
  CString strValue = strConnection.Mid(nKey + static_cast<int>(wcslen(kKey)));
  const int nEnd = strValue.Find(L';');
  return nEnd >= 0 ? strValue.Left(nEnd) : strValue;
}

// The DOM reads a "scheme:" name as a URL and would fetch it from the
// network: only a drive letter may carry a colon.
BOOL IsPlainFilePath(const CString& strPath) {
  const int nColon = strPath.Find(L':');
  return nColon < 0 || (nColon == 1 && strPath.Find(L':', 2) < 0);
}

// The root "Calendar" of a new document, or null when no DOM document can
// be made (the binary form is used then). A loading document resolves no
// external entity: a file cannot make the DOM read other files or URLs.
CXTPPropExchangeXMLNode* NewXmlExchange(BOOL bLoading, const CString& strConnection) {
  auto* pPX = new CXTPPropExchangeXMLNode(bLoading, nullptr, L"Calendar");
  if (!pPX->CreateDocument()) {
    pPX->InternalRelease();
    return nullptr;
  }
  pPX->m_strEncoding = XmlEncoding(strConnection);
  pPX->m_pDocument->put_async(VARIANT_FALSE);
  if (bLoading) {
    pPX->m_pDocument->put_resolveExternals(VARIANT_FALSE);
    pPX->m_pDocument->put_validateOnParse(VARIANT_FALSE);
  } else {
    pPX->m_pParentNode = pPX->m_pDocument.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode);
  }
  return pPX;
}

void DiscardMessage(CException* e) {
  wchar_t szMessage[256];
  e->GetErrorMessage(szMessage, 256);
  e->Delete();
}

}  // namespace

BOOL CXTPCalendarMemoryDataProvider::Open() {
  const CString strPath = GetDataSource();
  CXTPCalendarData::Open();
  RemoveAllEvents();
  if (strPath.IsEmpty()) return TRUE;

  BOOL bResult = FALSE;
  try {
    CXTPPropExchangeXMLNode* pXml =
        AsksForXml(m_strConnectionString) ? NewXmlExchange(TRUE, m_strConnectionString) : nullptr;
    if (pXml) {
      CXTPPropExchangeSection px(pXml);
      bResult = IsPlainFilePath(strPath) && pXml->LoadFromFile(strPath) && LoadFromExchange(pXml);
    } else {
      CFile file;
      if (file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite)) {
        if (file.GetLength() < kSmallestBinaryFile) {
          bResult = TRUE;
        } else {
          CArchive ar(&file, CArchive::load, kArchiveBufferSize);
          CXTPPropExchangeArchive px(ar);
          bResult = LoadFromExchange(&px);
        }
      }
    }
  } catch (CException* e) {
    DiscardMessage(e);
    bResult = FALSE;
  } catch (const std::bad_alloc&) {
    bResult = FALSE;
  }
  if (!bResult) Close();
  return bResult;
}

BOOL CXTPCalendarMemoryDataProvider::Create() {
  CXTPCalendarData::Open();
  return Save();
}

BOOL CXTPCalendarMemoryDataProvider::Save() {
  const CString strPath = GetDataSource();
  if (strPath.IsEmpty()) return TRUE;

  try {
    CXTPPropExchangeXMLNode* pXml =
        AsksForXml(m_strConnectionString) ? NewXmlExchange(FALSE, m_strConnectionString) : nullptr;
    if (pXml) {
      CXTPPropExchangeSection px(pXml);
      if (!IsPlainFilePath(strPath)) return FALSE;
      SaveToExchange(pXml);
      return SUCCEEDED(pXml->SaveToFile(strPath));
    }
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
      return FALSE;
    CArchive ar(&file, CArchive::store, kArchiveBufferSize);
    {
      CXTPPropExchangeArchive px(ar);
      SaveToExchange(&px);
    }
    ar.Close();
    file.Close();
    return TRUE;
  } catch (CException* e) {
    DiscardMessage(e);
  } catch (const std::bad_alloc&) {
  }
  return FALSE;
}

void CXTPCalendarMemoryDataProvider::Close() {
  // The base's remove-all runs only on an open provider.
  m_bOpened = TRUE;
  RemoveAllEvents();
  CXTPCalendarData::Close();
}

void CXTPCalendarMemoryDataProvider::Serialize(CArchive& ar) {
  CXTPPropExchangeArchive px(ar);
  ExchangeData(&px);
}

BOOL CXTPCalendarMemoryDataProvider::ExchangeData(CXTPPropExchange* pPX) {
  if (!pPX) return FALSE;
  return pPX->IsLoading() ? LoadFromExchange(pPX) : SaveToExchange(pPX);
}
