/*
 * Copies, clears and prints a compiled condition and gives checked access to its operands. An
 * instruction's operand is an index into the value array or the id of a known name, and the name
 * and id arrays run side by side, index for index. Copying and clearing therefore treat the text
 * and the four arrays as one unit. WriteProgram looks up each instruction's word by opcode and
 * resolves the operand through GetValueOperand or NameOfId.
 */
#include "core/values/ZELCondition.h"

IMPLEMENT_DYNAMIC(CZELCondition, CObject)

namespace {

// Indexed by opcode, so the order must follow the Op enumerators. OpcodeOf yields 4 bits, 0 to 15,
// and the 16 entries cover that range.
const wchar_t* const kWords[16] = {L"FIELD", L"FIELD", L"VALUE", L"OR",  L"AND", L"EQ",
                                   L"NE",    L"GT",    L"LT",    L"GE",  L"LE",  L"NOT",
                                   L"VALUE", L"STARTS", L"ENDS", L"CONTAINS"};

}  // namespace

CZELCondition::CZELCondition(const CZELCondition& other) : CObject() { CopyFrom(other); }

CZELCondition& CZELCondition::operator=(const CZELCondition& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void CZELCondition::CopyFrom(const CZELCondition& other) {
  m_strText = other.m_strText;
  m_program.Copy(other.m_program);
  m_values.Copy(other.m_values);
  m_names.Copy(other.m_names);
  m_nameIds.Copy(other.m_nameIds);
}

void CZELCondition::Empty() {
  m_strText.Empty();
  m_program.RemoveAll();
  m_values.RemoveAll();
  m_names.RemoveAll();
  m_nameIds.RemoveAll();
}

CString CZELCondition::NameOfId(UINT id) const {
  for (INT_PTR i = 0; i < m_nameIds.GetSize(); ++i) {
    if (m_nameIds[i] == id) return m_names[i];
  }
  return CString();
}

void CZELCondition::WriteNames(CZELStringBuffer& out, WCHAR separator) const {
  bool first = true;
  for (INT_PTR i = 0; i < m_names.GetSize(); ++i) {
    const CString& name = m_names[i];
    if (name.IsEmpty()) continue;
    if (!first) out.WriteWChar(separator);
    out.WriteString(name);
    first = false;
  }
}

void CZELCondition::WriteProgram(CZELStringBuffer& out, WCHAR instructionSeparator,
                                 WCHAR operandSeparator) const {
  for (INT_PTR i = 0; i < m_program.GetSize(); ++i) {
    if (i > 0) out.WriteWChar(instructionSeparator);
    const UINT instruction = m_program[i];
    const UINT opcode = OpcodeOf(instruction);
    out.WriteString(kWords[opcode]);
    CString operand;
    switch (opcode) {
      case OpFieldByWord:
      case OpNumber:
      case OpQuoted:
        operand = GetValueOperand(static_cast<int>(i)).GetText();
        break;
      case OpFieldById:
        operand = NameOfId(instruction & kOperandMask);
        break;
      default:
        // Goes on to the next instruction, so an operator is written as its bare word, without
        // operandSeparator.
        continue;
    }
    out.WriteWChar(operandSeparator);
    out.WriteString(operand);
  }
}

int CZELCondition::GetOperand(int i) const {
  if (i < 0 || i >= m_program.GetSize()) return -1;
  return static_cast<int>(m_program[i] & kOperandMask);
}

CZELConditionValue CZELCondition::GetValueOperand(int i) const {
  if (i < 0 || i >= m_program.GetSize()) return CZELConditionValue();
  const UINT instruction = m_program[i];
  const UINT opcode = OpcodeOf(instruction);
  // The low bits of other opcodes are no value index: for OpFieldById they are a name id, which
  // could happen to fall inside m_values.
  if (opcode != OpFieldByWord && opcode != OpNumber && opcode != OpQuoted) return CZELConditionValue();
  const UINT index = instruction & kOperandMask;
  if (index >= static_cast<UINT>(m_values.GetSize())) return CZELConditionValue();
  return m_values[index];
}
