#pragma once
// The host callback's device notices as a signal, emitted on the thread the
// library called back on, as the composition root relays them to the device
// list. A receiver on the interface thread connected automatically gets them
// queued. One relay at a time; it stops relaying when it is destroyed.

#include <QByteArray>
#include <QObject>

#include "devicelib/api/TLRecords.h"

namespace apptest {

class DeviceSignalRelay : public QObject {
    Q_OBJECT

public:
    explicit DeviceSignalRelay(QObject* parent = nullptr);
    ~DeviceSignalRelay() override;

signals:
    // parameters: the device id for CM_DeviceAdded and CM_DeviceRemoved,
    // nothing for other messages.
    void deviceSignal(callbackMsgE message, QByteArray parameters);
};

}  // namespace apptest
