// Every computation library, linked in whole, without Qt Widgets.
//
// The build links each object file of each computation library into this
// program against the Qt modules other than Qt Widgets, with unresolved
// symbols as errors: a computation that calls into Qt Widgets makes the build
// fail at this link. When run (CTest build_headless_libraries) it also looks
// at the shared libraries it was started with, so a library that drags in Qt
// Widgets underneath shows up too.

#include <link.h>

#include <cstdio>
#include <cstring>

namespace {

int widgetLibraries = 0;

int visit(dl_phdr_info *info, size_t, void *)
{
    const char *name = info->dlpi_name;
    if (name && std::strstr(name, "libQt5Widgets")) {
        std::printf("loaded: %s\n", name);
        ++widgetLibraries;
    }
    return 0;
}

} // namespace

int main()
{
    dl_iterate_phdr(visit, nullptr);
    if (widgetLibraries > 0) {
        std::printf("Qt Widgets is loaded with the computation libraries (%s)\n", QX_COMPUTATION_LIBRARIES);
        return 1;
    }
    std::printf("Linked without Qt Widgets: %s\n", QX_COMPUTATION_LIBRARIES);
    return 0;
}
