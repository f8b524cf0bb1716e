#pragma once
// IText: what every floating-number template carries, so the damage popups can write a
// number into it.
class IText {
 public:
  virtual ~IText() = default;
  virtual void SetTextData(int n) = 0;
  virtual void SetDamageText(int n) = 0;
};
