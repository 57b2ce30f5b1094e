#include "core/net/ZELSocketMsg.h"

#include <string.h>

#include <memory>
#include <new>
#include <vector>

#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CZELSocketMsg, CObject)

namespace {

// The characters of a string of nBytes bytes, read chunk by chunk so that
// what is held never runs more than a chunk ahead of what has arrived; then
// made one block of nBytes plus a zero character.
std::unique_ptr<BYTE[]> ReceiveBlock(CZELSocket* pSocket, size_t nBytes) {
  if (nBytes <= ZEL_WIRE_READ_CHUNK) {
    std::unique_ptr<BYTE[]> block(new BYTE[nBytes + 2]());
    if (pSocket->Receive(block.get(), static_cast<int>(nBytes), 0) != static_cast<int>(nBytes)) return nullptr;
    return block;
  }
  std::vector<std::unique_ptr<BYTE[]>> chunks;
  size_t nDone = 0;
  while (nDone < nBytes) {
    const size_t nChunk = nBytes - nDone < ZEL_WIRE_READ_CHUNK ? nBytes - nDone : ZEL_WIRE_READ_CHUNK;
    chunks.emplace_back(new BYTE[nChunk]);
    if (pSocket->Receive(chunks.back().get(), static_cast<int>(nChunk), 0) != static_cast<int>(nChunk))
      return nullptr;
    nDone += nChunk;
  }
  // Everything has arrived: the whole block may be held now.
  std::unique_ptr<BYTE[]> block(new BYTE[nBytes + 2]());
  nDone = 0;
  for (const auto& chunk : chunks) {
    const size_t nChunk = nBytes - nDone < ZEL_WIRE_READ_CHUNK ? nBytes - nDone : ZEL_WIRE_READ_CHUNK;
    memcpy(block.get() + nDone, chunk.get(), nChunk);
    nDone += nChunk;
  }
  return block;
}

}  // namespace

BOOL CZELSocketMsg::WriteString(CZELSocket* pSocket, LPCSTR lpszText) {
  if (!pSocket || !lpszText) return FALSE;
  const size_t nLength = strlen(lpszText);
  if (!pSocket->WriteStringLength(static_cast<UINT>(nLength))) return FALSE;
  if (nLength == 0) return TRUE;
  return pSocket->Send(lpszText, static_cast<int>(nLength), 0) == static_cast<int>(nLength);
}

BOOL CZELSocketMsg::ReadString(CZELSocket* pSocket, CString& strText) {
  strText.Empty();
  if (!pSocket) return FALSE;
  CZELSocket::CMessageRead message(pSocket);
  int nCharSize = 1;
  UINT nLength = 0;
  if (!pSocket->ReadStringLength(nCharSize, nLength)) return FALSE;
  if (nLength > ZEL_MAX_WIRE_STRING) {
    // The rest of the message cannot be skipped safely either.
    pSocket->Abandon();
    return FALSE;
  }
  if (nLength == 0) return TRUE;
  try {
    const size_t nBytes = static_cast<size_t>(nLength) * static_cast<size_t>(nCharSize);
    std::unique_ptr<BYTE[]> block = ReceiveBlock(pSocket, nBytes);
    if (!block) return FALSE;
    if (nCharSize == 2)
      strText = CString(reinterpret_cast<const wchar_t*>(block.get()), static_cast<int>(nLength));
    else
      strText = CString(reinterpret_cast<const char*>(block.get()), static_cast<int>(nLength));
    return TRUE;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  // Out of memory: the characters were not all taken.
  pSocket->Abandon();
  strText.Empty();
  return FALSE;
}

BOOL CZELSocketMsg::ReadString(CZELSocket* pSocket, CStringA& strText) {
  strText.Empty();
  CString strWide;
  if (!ReadString(pSocket, strWide)) return FALSE;
  try {
    strText = CStringA(strWide);
    return TRUE;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  strText.Empty();
  if (pSocket) pSocket->Abandon();
  return FALSE;
}
