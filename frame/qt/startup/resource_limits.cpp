#include "frame/qt/startup/resource_limits.hpp"

#include <sys/resource.h>

#include <string>

#include "frame/qt/startup/platform_checks.hpp"

namespace frame {
namespace {

struct Limit {
    int resource;
    std::uint64_t minimum;
    std::uint64_t unit;    // in which the line gives it
    const char* unitName;  // "MiB", or empty for a count
    const char* what;      // "el límite de ..."
};

// clang-format off
constexpr Limit limits[] = {
    {RLIMIT_AS, minimumAddressSpace, 1 << 20, " MiB", "el límite de memoria virtual"},
    {RLIMIT_NOFILE, minimumOpenFiles, 1, "", "el límite de ficheros abiertos"},
    {RLIMIT_STACK, minimumStack, 1 << 10, " KiB", "el límite de la pila"},
};
// clang-format on

// A soft limit on open files below the need is raised when the hard limit allows: nothing is
// lost by it, unlike address space or stack, which the system laid out at the start.
bool raised(const Limit& limit, rlimit& current) {
    if (limit.resource != RLIMIT_NOFILE) return false;
    if (current.rlim_max != RLIM_INFINITY && current.rlim_max < limit.minimum) return false;
    current.rlim_cur = limit.minimum;
    return setrlimit(limit.resource, &current) == 0;
}

std::optional<int> refuseSmall(std::string_view programName, const Limit& limit) {
    rlimit current{};
    if (getrlimit(limit.resource, &current) != 0 || current.rlim_cur == RLIM_INFINITY ||
        current.rlim_cur >= limit.minimum || raised(limit, current))
        return std::nullopt;
    sayLine(programName, "no se puede abrir la ventana: " + std::string(limit.what) + " (" +
                             std::to_string(current.rlim_cur / limit.unit) + limit.unitName +
                             ") es menor que los " + std::to_string(limit.minimum / limit.unit) +
                             limit.unitName + " que necesita el programa");
    return 1;
}

}  // namespace

std::optional<int> refuseSmallLimits(std::string_view programName) {
    for (const Limit& limit : limits)
        if (auto refused = refuseSmall(programName, limit)) return refused;
    return std::nullopt;
}

}  // namespace frame
