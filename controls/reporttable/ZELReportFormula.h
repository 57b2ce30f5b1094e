// Column formulas: running Sum, Average, Min and Max over the Number values
// of a column's items, exact in decimal. The running values are kept as
// decimals and made into a Number value only for the result: building a
// value checks its text, which would cost more than the sums.
#pragma once

#include "core/values/ZELDataNumber.h"

class CZELReportFormula {
 public:
  virtual ~CZELReportFormula() = default;
  virtual int GetType() const { return 0; }
  virtual void AddValue(const CZELDataNumber& value) = 0;
  // A new value that the caller owns.
  virtual CZELDataNumber* GetResult() const = 0;

  // A new formula of type 1 Sum, 2 Average, 3 Min or 4 Max; null otherwise.
  static CZELReportFormula* Create(int nType);
};

class CZELReportFormulaSum : public CZELReportFormula {
 public:
  int GetType() const override { return 1; }
  void AddValue(const CZELDataNumber& value) override;
  CZELDataNumber* GetResult() const override { return new CZELDataNumber(m_value); }

 protected:
  zel::Number m_value;
};

class CZELReportFormulaAverage : public CZELReportFormula {
 public:
  int GetType() const override { return 2; }
  void AddValue(const CZELDataNumber& value) override;
  // The decimal division of the sum by the count; 0 without values.
  CZELDataNumber* GetResult() const override;

 protected:
  int m_nCount = 0;
  zel::Number m_sum;
};

class CZELReportFormulaMin : public CZELReportFormula {
 public:
  CZELReportFormulaMin();  // the decimal form of DBL_MAX
  int GetType() const override { return 3; }
  void AddValue(const CZELDataNumber& value) override;
  CZELDataNumber* GetResult() const override { return new CZELDataNumber(m_value); }

 protected:
  zel::Number m_value;
};

class CZELReportFormulaMax : public CZELReportFormula {
 public:
  CZELReportFormulaMax();  // the decimal form of -DBL_MAX
  int GetType() const override { return 4; }
  void AddValue(const CZELDataNumber& value) override;
  CZELDataNumber* GetResult() const override { return new CZELDataNumber(m_value); }

 protected:
  zel::Number m_value;
};
