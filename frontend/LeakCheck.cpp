#include "frontend/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:_dri.so\n"
         "leak:libgallium\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace frontend {

void KeepDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        // Every library loaded so far stays, so the leak report can still name the GL
        // driver's own allocations (its LLVM and X connection libraries included).
        if (name && *name) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // only pins what is already loaded
        return 0;
      },
      nullptr);
}

}  // namespace frontend

#else

namespace frontend {
void KeepDriversLoaded() {}
}  // namespace frontend

#endif
