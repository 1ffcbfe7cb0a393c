// Part of libtssimdevice.so alone: when the library is preloaded into the
// real program (LD_PRELOAD), the devices that TESSARO_SIM_DEVICES names (a
// count, 1 to 8) are plugged as the program loads, so that a whole-program
// run finds them as a user's machine finds a plugged device.

#include <cstdlib>
#include <string>

#include "devicelib/device/simulator/SimDevice.h"

namespace {

__attribute__((constructor)) void PlugNamedDevices()
{
    const char* named = std::getenv("TESSARO_SIM_DEVICES");
    if (named == nullptr)
        return;
    char* end = nullptr;
    const long count = std::strtol(named, &end, 10);
    if (end == named || *end != '\0' || count < 1 || count > 8)
        return;
    for (long i = 0; i < count; ++i)
        sim::SimDevices::Plug();
}

}  // namespace
