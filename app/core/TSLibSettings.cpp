/*
 * Reads the device-change value with an atomic load, changing nothing.
 */
#include "app/core/TSLib.h"

quint64 TSLib::currentDeviceChanges() const
{
    return currentDeviceChanges_.load();
}
