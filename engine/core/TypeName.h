#pragma once
// The readable name of a C++ type without its namespaces ("DataManager" for ::DataManager),
// for objects named after the type they hold.
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& info);

}  // namespace engine
