#pragma once

#include <QByteArray>
#include <QObject>

// Where a QR scanner hands every code it decodes. What a code means (text, a
// part of a backup, a part of device data) is the processor's business.
class QRProcessor : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

public slots:
  virtual void onCodeDetected(QByteArray data) = 0;
};
