// What a paint manager notifies when its settings change.
#pragma once

class CXTPTabManagerAtom {
 public:
  virtual void OnPropertyChanged() { Reposition(); }
  virtual void Reposition() = 0;
  virtual ~CXTPTabManagerAtom() = default;
};
