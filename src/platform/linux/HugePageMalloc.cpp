#include "HugePageMalloc.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace vantorel::HugePageMalloc {

void restartWithHugePages(char **argv)
{
    static constexpr char name[] = "glibc.malloc.hugetlb";
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    // Set already, by the restart or by the user, who may have chosen otherwise.
    if (tunables && std::strstr(tunables, name))
        return;
    std::string value = tunables && *tunables ? std::string(tunables) + ':' : std::string();
    value += name;
    value += "=1";
    if (::setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0)
        return;
    ::execv("/proc/self/exe", argv);
}

} // namespace vantorel::HugePageMalloc
