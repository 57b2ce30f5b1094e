/*
 * Ties the box's text to a condition engine: SetFilterFields builds the engine from a list of
 * names, and CompileFilter parses the current text with it into a delimited record.
 */
#include "controls/subclass/ZELSubEdit.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "core/values/ZELCondition.h"
#include "core/values/ZELConditionEngine.h"

void CZELSubEdit::SetFilterFields(const CString& strText) {
  delete m_pFilter;
  m_pFilter = nullptr;
  CString strNames = strText;
  strNames.Replace(g_chFM, L',');
  m_pFilter = new CZELConditionEngine(strNames);
}

CString CZELSubEdit::GetFilterFields() const {
  return m_pFilter ? m_pFilter->GetNames(g_chFM) : CString();
}

CString CZELSubEdit::CompileFilter() {
  if (!m_pFilter) return CString();
  CString strText;
  if (m_hWnd) GetWindowText(strText);
  CZELCondition condition;
  CZELStringBuffer out;
  if (m_pFilter->Parse(strText, condition)) {
    condition.WriteNames(out, g_chVM);
    out.WriteWChar(g_chFM);
    condition.WriteProgram(out, g_chVM, g_chSVM);
    out.WriteWChar(g_chFM);
  } else {
    // A failed parse still writes both marks, so the ordered names are the third field either way
    // and the first two are empty.
    out.WriteWChar(g_chFM);
    out.WriteWChar(g_chFM);
  }
  m_pFilter->WriteNamesInOrder(out, g_chVM);
  return out.GetString();
}
