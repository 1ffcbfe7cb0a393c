#pragma once
// Exists for the end-to-end tests only: compiled into tessaro only when the
// tests are built (TS_TEST_DRIVER), and started only when
// TESSARO_TEST_DRIVER names the path of a Unix socket. A test script finds
// QML objects through it, reads and writes their properties, calls their
// methods, evaluates JavaScript, clicks, types and takes pictures, as a user
// at the keyboard would. One JSON object per line each way:
//   {"id": n, "op": "...", ...}  ->  {"id": n, "ok": true, "result": ...}
//                                    {"id": n, "ok": false, "error": "text"}
// Every request is answered at once on the GUI thread; waiting for the
// program is the client's job (app/main/tests/e2e/tsdriver.py).

#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLocalServer;
class QLocalSocket;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class TarvoLibData;

// The scope of an evaluated expression: `target` names the object the
// request's handle gave (null without one).
class TSTestDriverScope : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* target READ target CONSTANT)

public:
    explicit TSTestDriverScope(QObject* target) : target_(target) {}
    QObject* target() const { return target_; }

private:
    QObject* target_;
};

class TSTestDriver : public QObject {
    Q_OBJECT

public:
    // A request line longer than this ends its connection.
    static constexpr qint64 kLineLimit = 4 * 1024 * 1024;

    TSTestDriver(QQmlApplicationEngine* engine, TarvoLibData* root, QObject* parent = nullptr);
    ~TSTestDriver() override;

    // Listens on `path` (a socket only the user can connect to). A socket
    // file left there by an earlier run is replaced; any other file there
    // stays and the driver does not start.
    bool listen(const QString& path);
    QString errorString() const { return error_; }

    // One request, one reply: what the socket's lines carry. Public for the
    // driver's own tests.
    QJsonObject handle(const QJsonObject& request);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    // The operations throw their error text (a QString); handle answers it.
    QJsonValue run(const QString& op, const QJsonObject& request);

    // The stable id of an object ("h1", "h2", …) and back; an id whose object
    // was destroyed fails with "gone".
    QString handleOf(QObject* object);
    QObject* objectOf(const QJsonValue& handle);
    QQuickItem* itemOf(const QJsonValue& handle);
    QQuickWindow* windowOf(QObject* object);
    // The window keys and text go to: the focused one of the program's
    // windows, else the first visible one.
    QQuickWindow* keyWindow();
    QList<QQuickWindow*> windows() const;

    QJsonObject describe(QObject* object);
    QList<QObject*> findAll(const QJsonObject& request);

    QJsonValue toJson(const QVariant& value, int depth = 0);
    QVariant fromJson(const QJsonValue& value);

    QJsonValue opWindows();
    QJsonValue opApplication();
    QJsonValue opGet(const QJsonObject& request);
    QJsonValue opSet(const QJsonObject& request);
    QJsonValue opCall(const QJsonObject& request);
    QJsonValue opEval(const QJsonObject& request);
    QJsonValue opClick(const QJsonObject& request);
    QJsonValue opType(const QJsonObject& request);
    QJsonValue opKey(const QJsonObject& request);
    QJsonValue opFocus(const QJsonObject& request);
    QJsonValue opGrab(const QJsonObject& request);
    QJsonValue opTexts(const QJsonObject& request);
    QJSValue contrastScript(const QString& path);
    QJsonValue opControls(const QJsonObject& request);
    QJsonValue opTrustCa(const QJsonObject& request);
    QJsonValue opWcSettings(const QJsonObject& request);
    QJsonValue opQuit();

    QQmlApplicationEngine* engine_;
    TarvoLibData* root_;
    QLocalServer* server_ = nullptr;
    QString error_;
    QHash<QLocalSocket*, QByteArray> buffers_;
    QHash<QString, QPointer<QObject>> objects_;
    QHash<QObject*, QString> handles_;
    quint64 nextHandle_ = 1;
    quint64 eventTime_ = 0;
    // The contrast script a texts request named, loaded once.
    QString contrastPath_;
    QJSValue contrast_;
};
