#pragma once
// What the QR scanner's codes mean. The text processor hands each code on as
// text; the backup processor collects the parts of a paper backup (type 1)
// until the series is complete, and the mobile processor does the same for
// device data (type 2: the mobile export pages and the settings file).
//
// A collecting processor holds one series at a time, identified by its set
// check. A part of another series, or one numbered outside its own count, is
// refused with errorDetected; a part already held is dropped silently, so a
// code left in front of the camera does no harm. The series completes only
// when its joined data matches the set check; a series whose parts join to
// other data is reported (RE_crcError) and dropped, since a part stands in
// the wrong place or came from elsewhere and nothing tells which.
//
// Processors and their model live on one thread (the GUI thread for the
// interface's scanners) and are used there only.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/shell/QRProcessor.h"

class TSBackupModel;

class TSQRTextProcessor : public QRProcessor {
    Q_OBJECT

public:
    using QRProcessor::QRProcessor;

signals:
    void codeProcessed(QString code);

public slots:
    // The bytes up to the first zero byte (all of them without one), as UTF-8.
    void onCodeDetected(QByteArray data) override;
};

class TSQRBackupProcessor : public QRProcessor {
    Q_OBJECT
    // The restore popup's collector of paper backup parts.
    QML_ELEMENT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QList<quint32> available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged FINAL)
    Q_PROPERTY(TSItemModel* model READ model CONSTANT FINAL)

public:
    // One part as read from a code.
    struct bkpPartS {
        quint32 partNumber = 0;
        quint32 partCount = 0;
        quint32 setCheck = 0;
        QByteArray payload;
    };

    // availableChanged's argument after a reset.
    static constexpr uint kAllParts = 0xFFFFFFFFu;

    explicit TSQRBackupProcessor(QObject* parent = nullptr);
    ~TSQRBackupProcessor() override;

    // Checks one code and fills `part`; accepts type 1 only.
    virtual TSInfo::RestoreErrorE decodeData(const QByteArray& data, bkpPartS* part);
    // What every type shares once the magic and the type are checked: the
    // part check, the numbering, and filling `part`.
    static TSInfo::RestoreErrorE decodeType1(const QByteArray& data, bkpPartS* part);

    int size() const { return m_size; }
    QList<quint32> available() const { return m_parts.keys(); }
    bool complete() const { return m_size != 0 && m_parts.size() == m_size; }
    TSItemModel* model() const;
    bool holds(quint32 partNumber) const { return m_parts.contains(partNumber); }

    // Forgets the held series.
    Q_INVOKABLE void reset();
    // The held payloads joined in ascending part number, complete or not.
    Q_INVOKABLE QByteArray backupData() const;

signals:
    void sizeChanged();
    // Part `idx` was added; kAllParts after a reset.
    void availableChanged(uint idx);
    void completeChanged();
    void errorDetected(TSInfo::RestoreErrorE error);

public slots:
    void onCodeDetected(QByteArray data) override;

protected:
    // The common checks of decodeData: length, magic and `type`.
    static TSInfo::RestoreErrorE decodeOfType(const QByteArray& data, quint32 type, bkpPartS* part);

private:
    int m_size = 0;
    QMap<quint32, QByteArray> m_parts;
    quint32 m_setCheck = 0;
    TSBackupModel* m_model = nullptr;
};

class TSMobileQRProcessor : public TSQRBackupProcessor {
    Q_OBJECT
    QML_ELEMENT

public:
    using TSQRBackupProcessor::TSQRBackupProcessor;

    // Accepts type 2 only.
    TSInfo::RestoreErrorE decodeData(const QByteArray& data, bkpPartS* part) override;
};
