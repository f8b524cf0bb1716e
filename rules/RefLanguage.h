#pragma once
// One user-interface text (data/Language.csv) in the ten languages; the column position is the
// value of the "Language" preference.
#include <string>

struct RefLanguage {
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
