// CZELCondition: one compiled condition, a postfix program of 32-bit
// instructions (opcode in the top 4 bits, operand index in the low 28) over
// a list of operand values. Made by CZELConditionEngine::Parse; a plain
// value that its owner keeps and re-compiles when the text changes.
#pragma once

#include "core/helpers/ZELStringArray.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/Core.h"
#include "core/values/ZELConditionValue.h"

class CZELConditionEngine;

class CZELCondition : public CObject {
  DECLARE_DYNAMIC(CZELCondition)

 public:
  enum : UINT {
    OpFieldByWord = 0,  // operand: index of a text value holding the word
    OpFieldById = 1,    // operand: id of a known name
    OpNumber = 2,       // operand: index of a number value
    OpOr = 3,
    OpAnd = 4,
    OpEq = 5,
    OpNe = 6,
    OpGt = 7,
    OpLt = 8,
    OpGe = 9,
    OpLe = 10,
    OpNot = 11,
    OpQuoted = 12,  // operand: index of a value made from quoted text
    OpStarts = 13,
    OpEnds = 14,
    OpContains = 15,
  };
  static constexpr UINT kOperandMask = 0x0FFFFFFFu;
  static constexpr UINT MakeInstruction(UINT opcode, UINT operand) {
    return (opcode << 28) | (operand & kOperandMask);
  }
  static constexpr UINT OpcodeOf(UINT instruction) { return instruction >> 28; }

  CZELCondition() = default;
  CZELCondition(const CZELCondition& other);
  CZELCondition& operator=(const CZELCondition& other);
  ~CZELCondition() override = default;

  // The text of the last successful compilation; empty when none.
  CString GetText() const { return m_strText; }
  bool IsEmpty() const { return m_program.IsEmpty(); }
  // Clears text, program, values and names.
  void Empty();

  // The non-empty names the condition uses, in order of first use.
  void WriteNames(CZELStringBuffer& out, WCHAR separator) const;
  // Each instruction's word, instructionSeparator between two; a "FIELD" or
  // "VALUE" is followed by operandSeparator and the word, the known name or
  // the value's text form.
  void WriteProgram(CZELStringBuffer& out, WCHAR instructionSeparator, WCHAR operandSeparator) const;

  int GetInstructionCount() const { return static_cast<int>(m_program.GetSize()); }
  // The low 28 bits of instruction i; -1 when there is no instruction i.
  int GetOperand(int i) const;
  // A copy of the value instruction i refers to (opcodes 0, 2 and 12); a
  // value of type none for any other instruction or index.
  CZELConditionValue GetValueOperand(int i) const;

  const CUIntArray& GetProgram() const { return m_program; }
  const CArray<CZELConditionValue>& GetValues() const { return m_values; }
  const CZELStringArray& GetNames() const { return m_names; }

 private:
  friend class CZELConditionEngine;

  // The known name of an id used by this condition; empty when not used.
  CString NameOfId(UINT id) const;
  void CopyFrom(const CZELCondition& other);

  CString m_strText;
  CUIntArray m_program;
  CArray<CZELConditionValue> m_values;
  CZELStringArray m_names;
  // Beside m_names: the id of each known name, kNoId for other words, so
  // that the program can be written with the names of its ids.
  static constexpr UINT kNoId = 0xFFFFFFFFu;
  CUIntArray m_nameIds;
};
