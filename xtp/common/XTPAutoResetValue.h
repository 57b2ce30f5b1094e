// Gives a variable back a value when a scope ends, however it ends:
//   CXTPAutoResetValue<BOOL> hold(m_bFlag, m_bFlag);
//   hold = FALSE;  // m_bFlag is FALSE until the scope ends, then as before
#pragma once

template <class T>
class CXTPAutoResetValue {
 public:
  CXTPAutoResetValue(T& rData, const T& resetValue) : m_rData(rData), m_resetValue(resetValue) {}
  ~CXTPAutoResetValue() { m_rData = m_resetValue; }
  CXTPAutoResetValue(const CXTPAutoResetValue&) = delete;
  CXTPAutoResetValue& operator=(const CXTPAutoResetValue&) = delete;

  CXTPAutoResetValue& operator=(const T& value) {
    m_rData = value;
    return *this;
  }
  operator T() const { return m_rData; }

 private:
  T& m_rData;
  T m_resetValue;
};
