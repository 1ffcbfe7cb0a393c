/*
 * Turns the device notices LibraryEnvironment hands its listener into a Qt signal for as long as
 * the relay lives.
 */
#include "app/testing/DeviceSignalRelay.h"

#include "app/testing/LibraryEnvironment.h"

namespace apptest {

DeviceSignalRelay::DeviceSignalRelay(QObject* parent) : QObject(parent)
{
    LibraryEnvironment::setDeviceListener([this](uint32_t message, uint8_t device) {
        const bool named = message == CM_DeviceAdded || message == CM_DeviceRemoved;
        emit deviceSignal(static_cast<callbackMsgE>(message),
                          named ? QByteArray(1, static_cast<char>(device)) : QByteArray());
    });
}

DeviceSignalRelay::~DeviceSignalRelay()
{
    // The listener captured this, so it must be gone before the object is.
    LibraryEnvironment::setDeviceListener({});
}

}  // namespace apptest
