#pragma once
// One item or equipment name (data/Name.csv) in the ten languages, same column order as
// RefLanguage.
#include <string>

struct RefName {
  std::string EN;
  std::string KO;
  std::string JP;
  std::string CN;
  std::string CN2;
  std::string FR;
  std::string SP;
  std::string GE;
  std::string PO;
  std::string RU;
};
