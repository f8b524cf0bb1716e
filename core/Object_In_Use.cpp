#include "core/Object_In_Use.h"
