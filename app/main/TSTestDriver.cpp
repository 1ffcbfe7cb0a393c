// Exists for the end-to-end tests only (see TSTestDriver.h): never part of
// a program built without the tests.

#include "app/main/TSTestDriver.h"
#include <private/qquickitem_p.h>
#include <private/qquickrectangle_p.h>
#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QRectF>
#include <QAssociativeIterable>
#include <QSequentialIterable>
#include <QSet>
#include <QSizeF>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QUrl>

#include <qpa/qwindowsysteminterface.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/main/TarvoLibData.h"
#include "app/walletconnect/TSWalletConnect.h"

// The key path QtTest itself uses (exported by QtGui): a key goes through
// the application as one from the window system does, so that the window's
// shortcuts see it before the focused item.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

namespace {

// The position of TSWalletConnect among TarvoLibData::backEnd()'s objects.
constexpr int kWalletConnectIndex = 13;
// Nested values deeper than this answer as text: a property graph may loop.
constexpr int kDepthLimit = 32;

Qt::KeyboardModifiers modifiersOf(const QJsonArray& names)
{
    Qt::KeyboardModifiers modifiers;
    for (const QJsonValue& name : names) {
        const QString text = name.toString().toLower();
        if (text == QLatin1String("ctrl") || text == QLatin1String("control"))
            modifiers |= Qt::ControlModifier;
        else if (text == QLatin1String("shift"))
            modifiers |= Qt::ShiftModifier;
        else if (text == QLatin1String("alt"))
            modifiers |= Qt::AltModifier;
        else if (text == QLatin1String("meta"))
            modifiers |= Qt::MetaModifier;
        else
            throw QStringLiteral("unknown modifier %1").arg(name.toString());
    }
    return modifiers;
}

// What a user's click into the window does: the window becomes the active
// one, whose shortcuts (F11, Escape …) take keys. A virtual display without
// a window manager never activates a window, so Qt is told at once as well.
void activate(QQuickWindow* window)
{
    if (window->isActive())
        return;
    window->requestActivate();
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window, Qt::ActiveWindowFocusReason);
}

bool isSocketFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

TSTestDriver::TSTestDriver(QQmlApplicationEngine* engine, TarvoLibData* root, QObject* parent)
    : QObject(parent), engine_(engine), root_(root)
{
}

TSTestDriver::~TSTestDriver()
{
    if (server_ != nullptr)
        server_->close();
}

bool TSTestDriver::listen(const QString& path)
{
    if (QFile::exists(path)) {
        if (!isSocketFile(path)) {
            error_ = QStringLiteral("%1 exists and is no socket").arg(path);
            return false;
        }
        QLocalServer::removeServer(path);
    }
    server_ = new QLocalServer(this);
    // The driver can do whatever the user can: nobody else may reach it.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &TSTestDriver::onNewConnection);
    if (!server_->listen(path)) {
        error_ = server_->errorString();
        return false;
    }
    return true;
}

void TSTestDriver::onNewConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        buffers_.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void TSTestDriver::onReadyRead(QLocalSocket* socket)
{
    // The events a request sends may run the event loop (a dialog of its
    // own), in which the client can go: its socket is then gone too.
    QPointer<QLocalSocket> guard(socket);
    while (guard && socket->bytesAvailable() > 0) {
        buffers_[socket] += socket->readAll();
        qsizetype end;
        while (guard && (end = buffers_[socket].indexOf('\n')) >= 0) {
            const QByteArray line = buffers_[socket].left(end).trimmed();
            buffers_[socket].remove(0, end + 1);
            if (line.isEmpty())
                continue;
            QJsonParseError parseError{};
            const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
            QJsonObject reply;
            if (!document.isObject())
                reply = {{QStringLiteral("id"), QJsonValue()},
                         {QStringLiteral("ok"), false},
                         {QStringLiteral("error"), QStringLiteral("bad request: %1").arg(parseError.errorString())}};
            else
                reply = handle(document.object());
            if (!guard)
                return;
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
            socket->flush();
        }
        if (guard && buffers_[socket].size() > kLineLimit) {
            buffers_.remove(socket);
            socket->abort();
            return;
        }
    }
}

QJsonObject TSTestDriver::handle(const QJsonObject& request)
{
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QString op = request.value(QStringLiteral("op")).toString();
    try {
        const QJsonValue result = run(op, request);
        return {{QStringLiteral("id"), id}, {QStringLiteral("ok"), true}, {QStringLiteral("result"), result}};
    } catch (const QString& error) {
        return {{QStringLiteral("id"), id}, {QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
    }
}

QJsonValue TSTestDriver::run(const QString& op, const QJsonObject& request)
{
    if (op == QLatin1String("windows"))
        return opWindows();
    if (op == QLatin1String("application"))
        return opApplication();
    if (op == QLatin1String("find")) {
        const QList<QObject*> found = findAll(request);
        const int index = request.value(QStringLiteral("index")).toInt(0);
        if (index < 0 || index >= found.size())
            throw QString(QStringLiteral("not found"));
        return describe(found.at(index));
    }
    if (op == QLatin1String("findAll")) {
        QJsonArray list;
        for (QObject* object : findAll(request))
            list.append(describe(object));
        return list;
    }
    if (op == QLatin1String("get"))
        return opGet(request);
    if (op == QLatin1String("set"))
        return opSet(request);
    if (op == QLatin1String("call"))
        return opCall(request);
    if (op == QLatin1String("eval"))
        return opEval(request);
    if (op == QLatin1String("click"))
        return opClick(request);
    if (op == QLatin1String("type"))
        return opType(request);
    if (op == QLatin1String("key"))
        return opKey(request);
    if (op == QLatin1String("focus"))
        return opFocus(request);
    if (op == QLatin1String("grab"))
        return opGrab(request);
    if (op == QLatin1String("texts"))
        return opTexts(request);
    if (op == QLatin1String("controls"))
        return opControls(request);
    if (op == QLatin1String("trustCa"))
        return opTrustCa(request);
    if (op == QLatin1String("wcSettings"))
        return opWcSettings(request);
    if (op == QLatin1String("quit"))
        return opQuit();
    throw QString(QStringLiteral("unknown op %1").arg(op));
}

// --- Handles ---

QString TSTestDriver::handleOf(QObject* object)
{
    if (object == nullptr)
        return {};
    const auto known = handles_.constFind(object);
    // An address can come back for a new object once the old one is gone.
    if (known != handles_.cend() && objects_.value(*known) == object)
        return *known;
    const QString handle = QStringLiteral("h%1").arg(nextHandle_++);
    objects_.insert(handle, object);
    handles_.insert(object, handle);
    return handle;
}

QObject* TSTestDriver::objectOf(const QJsonValue& handle)
{
    const QString name = handle.isObject() ? handle.toObject().value(QStringLiteral("handle")).toString()
                                           : handle.toString();
    if (name.isEmpty())
        throw QString(QStringLiteral("no handle"));
    const auto known = objects_.constFind(name);
    if (known == objects_.cend())
        throw QString(QStringLiteral("unknown handle %1").arg(name));
    if (known->isNull())
        throw QString(QStringLiteral("gone"));
    return known->data();
}

QQuickItem* TSTestDriver::itemOf(const QJsonValue& handle)
{
    auto* item = qobject_cast<QQuickItem*>(objectOf(handle));
    if (item == nullptr)
        throw QString(QStringLiteral("not an item"));
    return item;
}

QQuickWindow* TSTestDriver::windowOf(QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return window;
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->window();
    return nullptr;
}

QList<QQuickWindow*> TSTestDriver::windows() const
{
    QList<QQuickWindow*> list;
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            list.append(quick);
    return list;
}

QQuickWindow* TSTestDriver::keyWindow()
{
    if (auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        return focused;
    for (QQuickWindow* window : windows())
        if (window->isVisible())
            return window;
    throw QString(QStringLiteral("no window"));
}

// --- Finding objects ---

QJsonObject TSTestDriver::describe(QObject* object)
{
    bool visible = true;
    bool enabled = true;
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        visible = item->isVisible();
        enabled = item->isEnabled();
    } else if (auto* window = qobject_cast<QWindow*>(object)) {
        visible = window->isVisible();
    } else {
        const QVariant shown = object->property("visible");
        if (shown.isValid())
            visible = shown.toBool();
        const QVariant on = object->property("enabled");
        if (on.isValid())
            enabled = on.toBool();
    }
    return {{QStringLiteral("handle"), handleOf(object)},
            {QStringLiteral("className"), QString::fromLatin1(object->metaObject()->className())},
            {QStringLiteral("visible"), visible},
            {QStringLiteral("enabled"), enabled}};
}

QList<QObject*> TSTestDriver::findAll(const QJsonObject& request)
{
    const QString name = request.value(QStringLiteral("objectName")).toString();
    if (name.isEmpty())
        throw QString(QStringLiteral("no objectName"));
    const bool visibleOnly = request.value(QStringLiteral("visibleOnly")).toBool(true);

    QList<QObject*> starts;
    if (request.contains(QStringLiteral("within")))
        starts.append(objectOf(request.value(QStringLiteral("within"))));
    else
        for (QQuickWindow* window : windows())
            starts.append(window);

    QList<QObject*> found;
    QSet<QObject*> seen;
    // Depth first: an item's visual children (a popup's items live in the
    // window's overlay), then its other children (Timers, Connections,
    // models), each object once.
    std::function<void(QObject*)> visit = [&](QObject* object) {
        if (object == nullptr || seen.contains(object))
            return;
        seen.insert(object);
        if (object->objectName() == name) {
            bool visible = true;
            if (auto* item = qobject_cast<QQuickItem*>(object))
                visible = item->isVisible();
            else if (const QVariant shown = object->property("visible"); shown.isValid())
                visible = shown.toBool();
            if (!visibleOnly || visible)
                found.append(object);
        }
        if (auto* window = qobject_cast<QQuickWindow*>(object))
            visit(window->contentItem());
        if (auto* item = qobject_cast<QQuickItem*>(object))
            for (QQuickItem* child : item->childItems())
                visit(child);
        for (QObject* child : object->children())
            visit(child);
    };
    for (QObject* start : starts)
        visit(start);
    return found;
}

// --- Values ---

QJsonValue TSTestDriver::toJson(const QVariant& value, int depth)
{
    if (!value.isValid() || value.isNull())
        return QJsonValue();
    if (depth > kDepthLimit)
        return value.toString();
    const QMetaType type = value.metaType();
    if (type.flags() & QMetaType::PointerToQObject) {
        QObject* object = value.value<QObject*>();
        if (object == nullptr)
            return QJsonValue();
        return QJsonObject{{QStringLiteral("handle"), handleOf(object)}};
    }
    if (type == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        if (js.isQObject())
            return toJson(QVariant::fromValue(js.toQObject()), depth + 1);
        if (js.isCallable())
            return QStringLiteral("function");
        return toJson(js.toVariant(), depth + 1);
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return value.toLongLong();
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::QUrl:
        return value.toUrl().toString();
    case QMetaType::QColor: {
        const QColor color = value.value<QColor>();
        return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QPointF:
    case QMetaType::QPoint: {
        const QPointF point = value.toPointF();
        return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
    }
    case QMetaType::QSizeF:
    case QMetaType::QSize: {
        const QSizeF size = value.toSizeF();
        return QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
    }
    case QMetaType::QRectF:
    case QMetaType::QRect: {
        const QRectF rect = value.toRectF();
        return QJsonObject{{QStringLiteral("x"), rect.x()},
                           {QStringLiteral("y"), rect.y()},
                           {QStringLiteral("width"), rect.width()},
                           {QStringLiteral("height"), rect.height()}};
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value(), depth + 1));
        return object;
    }
    default:
        break;
    }
    if (value.canConvert<QVariantList>()) {
        QJsonArray list;
        const QSequentialIterable items = value.value<QSequentialIterable>();
        for (const QVariant& item : items)
            list.append(toJson(item, depth + 1));
        return list;
    }
    if (value.canConvert<QVariantMap>()) {
        QJsonObject object;
        const QAssociativeIterable items = value.value<QAssociativeIterable>();
        for (auto it = items.begin(); it != items.end(); ++it)
            object.insert(it.key().toString(), toJson(it.value(), depth + 1));
        return object;
    }
    const QJsonValue plain = QJsonValue::fromVariant(value);
    if (!plain.isNull())
        return plain;
    if (value.canConvert<QString>())
        return value.toString();
    return QString::fromLatin1(type.name());
}

QVariant TSTestDriver::fromJson(const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.size() == 1 && object.contains(QStringLiteral("handle")))
            return QVariant::fromValue(objectOf(object));
        QVariantMap map;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.append(fromJson(item));
        return list;
    }
    return value.toVariant();
}

// --- Operations ---

QJsonValue TSTestDriver::opWindows()
{
    QJsonArray list;
    for (QQuickWindow* window : windows()) {
        const QRect frame = window->geometry();
        list.append(QJsonObject{{QStringLiteral("title"), window->title()},
                                {QStringLiteral("x"), frame.x()},
                                {QStringLiteral("y"), frame.y()},
                                {QStringLiteral("width"), frame.width()},
                                {QStringLiteral("height"), frame.height()},
                                {QStringLiteral("visible"), window->isVisible()},
                                {QStringLiteral("handle"), handleOf(window)}});
    }
    return list;
}

QJsonValue TSTestDriver::opApplication()
{
    // What the desktop knows the program by: the platform's application id
    // (Wayland's app_id) is the desktop file's name.
    return QJsonObject{{QStringLiteral("name"), QCoreApplication::applicationName()},
                       {QStringLiteral("desktopFileName"), QGuiApplication::desktopFileName()},
                       {QStringLiteral("platform"), QGuiApplication::platformName()}};
}

QJsonValue TSTestDriver::opGet(const QJsonObject& request)
{
    QObject* object = objectOf(request.value(QStringLiteral("handle")));
    const QByteArray name = request.value(QStringLiteral("property")).toString().toUtf8();
    if (object->metaObject()->indexOfProperty(name.constData()) < 0 && !object->dynamicPropertyNames().contains(name))
        throw QString(QStringLiteral("no property %1").arg(QString::fromUtf8(name)));
    return toJson(object->property(name.constData()));
}

QJsonValue TSTestDriver::opSet(const QJsonObject& request)
{
    QObject* object = objectOf(request.value(QStringLiteral("handle")));
    const QByteArray name = request.value(QStringLiteral("property")).toString().toUtf8();
    const int index = object->metaObject()->indexOfProperty(name.constData());
    if (index < 0)
        throw QString(QStringLiteral("no property %1").arg(QString::fromUtf8(name)));
    const QMetaProperty property = object->metaObject()->property(index);
    if (!property.isWritable())
        throw QString(QStringLiteral("property %1 is read-only").arg(QString::fromUtf8(name)));
    if (!property.write(object, fromJson(request.value(QStringLiteral("value")))))
        throw QString(QStringLiteral("property %1 does not take that value").arg(QString::fromUtf8(name)));
    return toJson(object->property(name.constData()));
}

QJsonValue TSTestDriver::opCall(const QJsonObject& request)
{
    QObject* object = objectOf(request.value(QStringLiteral("handle")));
    const QByteArray name = request.value(QStringLiteral("method")).toString().toUtf8();
    const QJsonArray jsonArgs = request.value(QStringLiteral("args")).toArray();
    if (jsonArgs.size() > 10)
        throw QString(QStringLiteral("at most ten arguments"));
    const QMetaObject* meta = object->metaObject();
    // The last declared overload of that name and arity: a QML function's
    // own, where QML overrides a C++ method.
    QMetaMethod method;
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod candidate = meta->method(i);
        if (candidate.name() == name && candidate.parameterCount() == jsonArgs.size()) {
            method = candidate;
            break;
        }
    }
    if (!method.isValid())
        throw QString(QStringLiteral("no method %1 taking %2 arguments")
                       .arg(QString::fromUtf8(name))
                       .arg(jsonArgs.size()));

    QVariantList values;
    values.reserve(jsonArgs.size());
    for (int i = 0; i < jsonArgs.size(); ++i) {
        QVariant value = fromJson(jsonArgs.at(i));
        const QMetaType wanted = method.parameterMetaType(i);
        if (wanted != QMetaType::fromType<QVariant>() && value.metaType() != wanted) {
            if (wanted == QMetaType::fromType<QJSValue>())
                value = QVariant::fromValue(engine_->toScriptValue(value));
            else if (!value.convert(wanted))
                throw QString(QStringLiteral("argument %1 is no %2").arg(i + 1).arg(QString::fromLatin1(wanted.name())));
        }
        values.append(value);
    }
    QGenericArgument args[10];
    for (int i = 0; i < values.size(); ++i) {
        const bool wantsVariant = method.parameterMetaType(i) == QMetaType::fromType<QVariant>();
        args[i] = QGenericArgument(wantsVariant ? "QVariant" : values[i].typeName(),
                                   wantsVariant ? static_cast<const void*>(&values[i]) : values[i].constData());
    }

    const QMetaType returnType = method.returnMetaType();
    QVariant returned;
    bool invoked;
    if (returnType.id() == QMetaType::Void || !returnType.isValid()) {
        invoked = method.invoke(object, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                                args[6], args[7], args[8], args[9]);
    } else if (returnType == QMetaType::fromType<QVariant>()) {
        invoked = method.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(QVariant, returned), args[0], args[1],
                                args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
    } else {
        returned = QVariant(returnType);
        invoked = method.invoke(object, Qt::DirectConnection, QGenericReturnArgument(returnType.name(), returned.data()),
                                args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
    }
    if (!invoked)
        throw QString(QStringLiteral("%1 could not be called").arg(QString::fromUtf8(name)));
    return toJson(returned);
}

QJsonValue TSTestDriver::opEval(const QJsonObject& request)
{
    const QString expression = request.value(QStringLiteral("expression")).toString();
    if (expression.isEmpty())
        throw QString(QStringLiteral("no expression"));
    QObject* target = request.contains(QStringLiteral("handle")) ? objectOf(request.value(QStringLiteral("handle")))
                                                                 : nullptr;
    // In the main window's own context: its imports name the singletons
    // (Globals, TSApplication, TSWallets …) and its ids (mainWindow …) are
    // in scope. A context of our own below it would see neither.
    const QList<QObject*> roots = engine_->rootObjects();
    QQmlContext* base = roots.isEmpty() ? nullptr : qmlContext(roots.first());
    if (base == nullptr)
        base = engine_->rootContext();
    TSTestDriverScope scope(target);
    QQmlExpression evaluated(base, &scope, expression);
    bool undefined = false;
    const QVariant value = evaluated.evaluate(&undefined);
    if (evaluated.hasError())
        throw QString(evaluated.error().toString());
    return undefined ? QJsonValue() : toJson(value);
}

QJsonValue TSTestDriver::opClick(const QJsonObject& request)
{
    QQuickItem* item = itemOf(request.value(QStringLiteral("handle")));
    QQuickWindow* window = item->window();
    if (window == nullptr || !window->isVisible())
        throw QString(QStringLiteral("the item has no shown window"));
    if (!item->isVisible())
        throw QString(QStringLiteral("the item is not visible"));
    qreal opacity = 1;
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
        opacity *= up->opacity();
    if (opacity <= 0)
        throw QString(QStringLiteral("the item is fully transparent"));

    const QPointF local(request.value(QStringLiteral("x")).toDouble(item->width() / 2),
                        request.value(QStringLiteral("y")).toDouble(item->height() / 2));
    const QPointF point = item->mapToScene(local);
    if (point.x() < 0 || point.y() < 0 || point.x() >= window->width() || point.y() >= window->height())
        throw QString(QStringLiteral("the point (%1, %2) lies outside the window").arg(point.x()).arg(point.y()));

    const QString buttonName = request.value(QStringLiteral("button")).toString(QStringLiteral("left"));
    Qt::MouseButton button;
    if (buttonName == QLatin1String("left"))
        button = Qt::LeftButton;
    else if (buttonName == QLatin1String("right"))
        button = Qt::RightButton;
    else if (buttonName == QLatin1String("middle"))
        button = Qt::MiddleButton;
    else
        throw QString(QStringLiteral("unknown button %1").arg(buttonName));
    const Qt::KeyboardModifiers modifiers = modifiersOf(request.value(QStringLiteral("modifiers")).toArray());

    activate(window);
    const QPointF global = window->mapToGlobal(point);
    // Each event later than the one before: Qt Quick measures presses and
    // drags by their times.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    eventTime_ = qMax<quint64>(eventTime_ + 1, quint64(clock.elapsed()));
    QMouseEvent move(QEvent::MouseMove, point, point, global, Qt::NoButton, Qt::NoButton, modifiers);
    move.setTimestamp(eventTime_);
    QCoreApplication::sendEvent(window, &move);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, global, button, button, modifiers);
    press.setTimestamp(++eventTime_);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, global, button, Qt::NoButton, modifiers);
    release.setTimestamp(++eventTime_);
    QCoreApplication::sendEvent(window, &release);
    return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

QJsonValue TSTestDriver::opType(const QJsonObject& request)
{
    const QString text = request.value(QStringLiteral("text")).toString();
    QQuickWindow* window = keyWindow();
    activate(window);
    if (window->activeFocusItem() == nullptr)
        throw QString(QStringLiteral("nothing has the keyboard focus"));
    // Per character, as typed: an item's validators and key handlers see
    // each one.
    for (const QChar character : text) {
        const QString one(character);
        // Qt's key codes of the printable ASCII characters are their
        // upper-case codes; other characters carry their text alone.
        const ushort code = character.toUpper().unicode();
        const int key = code >= 0x20 && code < 0x7f ? int(code) : int(Qt::Key_unknown);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, one);
            QCoreApplication::sendEvent(window, &event);
        }
    }
    return QJsonValue();
}

QJsonValue TSTestDriver::opKey(const QJsonObject& request)
{
    const QString name = request.value(QStringLiteral("key")).toString();
    static const QHash<QString, int> keys{
        {QStringLiteral("Return"), Qt::Key_Return},       {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Tab"), Qt::Key_Tab},             {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("Escape"), Qt::Key_Escape},       {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete},       {QStringLiteral("Space"), Qt::Key_Space},
        {QStringLiteral("Up"), Qt::Key_Up},               {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},           {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},           {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("PageUp"), Qt::Key_PageUp},       {QStringLiteral("PageDown"), Qt::Key_PageDown},
    };
    int key = keys.value(name, 0);
    if (key == 0) {
        // F1…F35 and single characters ("a", "v" with ctrl) as
        // QKeySequence reads them.
        const QKeySequence sequence(name);
        if (sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::NoModifier)
            key = sequence[0].key();
    }
    if (key == 0 || key == Qt::Key_unknown)
        throw QString(QStringLiteral("unknown key %1").arg(name));
    const Qt::KeyboardModifiers modifiers = modifiersOf(request.value(QStringLiteral("modifiers")).toArray());
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(0x1b));
    else if (key == Qt::Key_Backspace)
        text = QString(QChar(0x08));
    else if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    else if (name.size() == 1 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        text = (modifiers & Qt::ShiftModifier) ? name.toUpper() : name;
    QQuickWindow* window = keyWindow();
    activate(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    return QJsonValue();
}

QJsonValue TSTestDriver::opFocus(const QJsonObject& request)
{
    QQuickItem* item = itemOf(request.value(QStringLiteral("handle")));
    item->forceActiveFocus(Qt::OtherFocusReason);
    return item->hasActiveFocus();
}

QJsonValue TSTestDriver::opGrab(const QJsonObject& request)
{
    const QString path = request.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        throw QString(QStringLiteral("no path"));
    QQuickWindow* window = nullptr;
    if (request.contains(QStringLiteral("handle"))) {
        window = windowOf(objectOf(request.value(QStringLiteral("handle"))));
        if (window == nullptr)
            throw QString(QStringLiteral("the object has no window"));
    } else {
        for (QQuickWindow* shown : windows())
            if (shown->isVisible()) {
                window = shown;
                break;
            }
        if (window == nullptr)
            throw QString(QStringLiteral("no window"));
    }
    if (!window->isExposed())
        throw QString(QStringLiteral("the window is not shown"));
    const QImage image = window->grabWindow();
    if (image.isNull())
        throw QString(QStringLiteral("the window gave no picture"));
    if (!image.save(path, "PNG"))
        throw QString(QStringLiteral("%1 could not be written").arg(path));
    return QJsonObject{{QStringLiteral("width"), image.width()}, {QStringLiteral("height"), image.height()}};
}

// The characters on each line of a text drawn over more than one, as its
// item laid them out: a text input or edit tells where each character
// stands; a text is laid out again in its own font, width and wrapping. A
// rich text is laid out by a document, as its item lays it out, and its
// lines count the characters of what it draws, its markup aside: that text
// goes to `drawnText`.
static QJsonArray lineLengthsOf(QQuickItem* item, bool isText, const QString& text, const QFont& font,
                                QString* drawnText)
{
    QJsonArray lengths;
    const int format = isText ? item->property("textFormat").toInt() : int(Qt::PlainText);
    // Styled text (a text left to tell its format itself, holding markup)
    // has a layout of its own, not a document's, and is not told.
    if (format != Qt::PlainText && format != Qt::RichText && Qt::mightBeRichText(text))
        return lengths;
    // A rich text's item counts no lines (its lineCount is not kept), with
    // markup or without: its document tells.
    const bool rich = format == Qt::RichText;
    if (!rich && item->property("lineCount").toInt() < 2)
        return lengths;
    if (!isText) {
        if (text.size() > 200)
            return lengths;
        qreal lineY = 0;
        int count = 0;
        for (int i = 0; i < text.size(); ++i) {
            QRectF place;
            if (!QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, place), Q_ARG(int, i)))
                return QJsonArray();
            if (i > 0 && place.y() > lineY + 0.5) {
                lengths.append(count);
                count = 0;
            }
            if (count == 0)
                lineY = place.y();
            ++count;
        }
        lengths.append(count);
        return lengths;
    }
    const qreal room = item->width() - item->property("leftPadding").toReal()
                       - item->property("rightPadding").toReal();
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setDefaultTextOption(option);
        document.setHtml(text);
        document.setTextWidth(room);
        document.size();
        const QString drawn = document.toPlainText();
        if (drawn.size() > 200)
            return lengths;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                // The last line of a paragraph ends with the break to the
                // next, one character of the drawn text.
                const bool breaks = i == layout->lineCount() - 1 && block.next().isValid();
                lengths.append(layout->lineAt(i).textLength() + (breaks ? 1 : 0));
            }
        }
        if (lengths.size() < 2)
            return QJsonArray();
        *drawnText = drawn;
        return lengths;
    }
    if (text.size() > 200)
        return lengths;
    // As the text item lays it out: a new line is a break of its own.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lengths.append(line.textLength());
    }
    layout.endLayout();
    return lengths;
}

// What an item cuts its descendants' drawing to: its clip, or the texture
// its layer draws into, which holds nothing beyond the item's box (a scaled
// popup's card is drawn through one).
static bool cutsToItsBox(QQuickItem* item)
{
    if (item->clip())
        return true;
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    return d->extra.isAllocated() && d->extra->layer != nullptr && d->extra->layer->enabled();
}

static QString nameOf(QQuickItem* item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

namespace {

// Where an item's rectangle of the scene stays in sight: the window's edges,
// then every item that cuts its descendants' drawing, the first that cuts
// it named, whether that one scrolls, and whether any ancestor scrolls.
struct Sight {
    QRectF seen;
    // What the window and the clips leave, a layer's texture not counted:
    // the part the item draws, whether or not a layer then cuts it.
    QRectF drawn;
    bool outside = false;
    QString clippedBy;
    bool scrollable = false;
    bool inScrollable = false;
};

Sight sightOf(QQuickItem* item, const QRectF& drawn)
{
    Sight sight;
    QQuickWindow* window = item->window();
    sight.seen = drawn.intersected(QRectF(0, 0, window->width(), window->height()));
    sight.outside = sight.seen.width() < drawn.width() - 1 || sight.seen.height() < drawn.height() - 1;
    sight.drawn = sight.seen;
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        // A Flickable whose content is larger than itself shows the rest
        // when scrolled.
        const bool scrolls = up->inherits("QQuickFlickable")
                             && (up->property("contentHeight").toReal() > up->height() + 1
                                 || up->property("contentWidth").toReal() > up->width() + 1);
        sight.inScrollable = sight.inScrollable || scrolls;
        if (!cutsToItsBox(up))
            continue;
        // What the item clips to: its own box (a text input's bounding
        // rectangle is its scrolled text's, not its clip).
        const QRectF area = up->mapRectToScene(up->clip() ? up->clipRect() : QRectF(0, 0, up->width(), up->height()));
        const QRectF kept = sight.seen.intersected(area);
        if (up->clip())
            sight.drawn = sight.drawn.intersected(area);
        if (kept.width() < sight.seen.width() - 1 || kept.height() < sight.seen.height() - 1) {
            if (sight.clippedBy.isEmpty()) {
                sight.clippedBy = nameOf(up);
                sight.scrollable = scrolls;
            }
        }
        sight.seen = kept;
    }
    return sight;
}

// The visible items of a window's scene in the order they are painted, each
// with the opacity it is drawn at and the layer it belongs to: the nearest
// item, itself or above it, as large as the window (the page, a popup with
// its backdrop). What another layer draws over an item is that layer's
// (a popup over the page), not a fault of the item's.
struct Painted {
    QQuickItem* item;
    qreal opacity;
    QQuickItem* layer;
};

void paintOrder(QQuickItem* item, qreal opacity, QQuickItem* layer, QList<Painted>& out)
{
    if (item == nullptr || !item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity <= 0.01)
        return;
    QQuickWindow* window = item->window();
    if (window != nullptr) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (box.contains(QRectF(0, 0, window->width(), window->height()).adjusted(1, 1, -1, -1)))
            layer = item;
    }
    // A parent is painted over its children of negative z and under the
    // others, each set by z and then in the order declared.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        if (child->z() < 0)
            paintOrder(child, opacity, layer, out);
    out.append({item, opacity, layer});
    for (QQuickItem* child : children)
        if (child->z() >= 0)
            paintOrder(child, opacity, layer, out);
}

// What an item draws that hides what lies under it wherever its box is: a
// filled or framed rectangle (a switch, a drop-down's box, a row's line), a
// text; a plain item, a mouse area or a layout draws nothing, and a
// picture's or an effect's box is mostly its transparent margin (a shadow,
// an illustration). A tint fainter than half is seen through.
bool drawsOver(QQuickItem* item, qreal opacity)
{
    if (item->width() < 1 || item->height() < 1)
        return false;
    if (auto* rectangle = qobject_cast<QQuickRectangle*>(item)) {
        // A border is drawn only once it is given (its default of one black
        // pixel is not).
        QQuickPen* border = rectangle->border();
        const bool framed = border != nullptr && border->isValid() && border->width() > 0
                            && border->color().alphaF() * opacity >= 0.5;
        const bool filled = rectangle->gradient().isUndefined() && rectangle->color().alphaF() * opacity >= 0.5;
        return filled || framed;
    }
    if (opacity < 0.5)
        return false;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("text").toString().trimmed().isEmpty();
    return false;
}

bool isWithin(QQuickItem* item, QQuickItem* ancestor)
{
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

// Where a text of this size is drawn in a text item's box, by its
// alignment, in the item's own coordinates.
QRectF placedIn(QQuickItem* item, qreal drawnWidth, qreal drawnHeight)
{
    const int hAlign = item->property("horizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    qreal x = 0;
    if (hAlign & Qt::AlignRight)
        x = item->width() - drawnWidth;
    else if (hAlign & Qt::AlignHCenter)
        x = (item->width() - drawnWidth) / 2;
    qreal y = 0;
    if (vAlign & Qt::AlignBottom)
        y = item->height() - drawnHeight;
    else if (vAlign & Qt::AlignVCenter)
        y = (item->height() - drawnHeight) / 2;
    return QRectF(x, y, drawnWidth, drawnHeight);
}

// Where a text item's glyphs are drawn within its box.
QRectF glyphsOf(QQuickItem* item)
{
    return placedIn(item, std::min(item->property("contentWidth").toReal(), item->width()),
                    std::min(item->property("contentHeight").toReal(), item->height()));
}

// The names of the named items above an item, the nearest last, up to
// `most` of them.
QString pathOf(QQuickItem* item, int most)
{
    QStringList names;
    for (QQuickItem* up = item->parentItem(); up != nullptr && names.size() < most; up = up->parentItem())
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    return names.join(QLatin1Char('/'));
}

// An item's name with the named items above it, up to two.
QString placeOf(QQuickItem* item)
{
    const QString above = pathOf(item, 2);
    return above.isEmpty() ? nameOf(item) : above + QStringLiteral("/") + nameOf(item);
}

// A window's scene as painted, and what in it draws over what lies under.
struct Scene {
    struct Cover {
        qsizetype at;
        QQuickItem* item;
        QQuickItem* layer;
        QRectF seen;
    };
    QList<Painted> painted;
    QHash<QQuickItem*, qsizetype> order;
    QHash<QQuickItem*, QQuickItem*> layers;
    QList<Cover> covers;
};

Scene sceneOf(QQuickWindow* window)
{
    Scene scene;
    paintOrder(window->contentItem(), 1, window->contentItem(), scene.painted);
    for (qsizetype i = 0; i < scene.painted.size(); ++i) {
        const Painted& one = scene.painted.at(i);
        scene.order.insert(one.item, i);
        scene.layers.insert(one.item, one.layer);
        if (!drawsOver(one.item, one.opacity))
            continue;
        // A text covers where its glyphs are, not its whole box.
        const bool isText = one.item->inherits("QQuickText") || one.item->inherits("QQuickTextEdit");
        const QRectF box = one.item->mapRectToScene(isText ? glyphsOf(one.item)
                                                           : QRectF(0, 0, one.item->width(), one.item->height()));
        // What of it is drawn: a clip above it cuts it too. A row's line of
        // one pixel is drawn all the same where the root is scaled down.
        const QRectF seen = sightOf(one.item, box).seen;
        if (std::min(seen.width(), seen.height()) >= 0.5 && std::max(seen.width(), seen.height()) >= 1)
            scene.covers.append({i, one.item, one.layer, seen});
    }
    return scene;
}

// The first item painted after this one in its layer that draws over the
// area, neither the item nor within it: a control laid over a text or a
// field, or a text run over another. The area is where the item's glyphs
// lie: each of its lines' top and bottom fifth are its leading, which a
// neighbour may touch; a row's line through the last of a prompt's two
// lines is through its glyphs.
QString coveredBy(const Scene& scene, QQuickItem* item, const QRectF& area, int lines)
{
    const qsizetype at = scene.order.value(item, -1);
    if (at < 0)
        return QString();
    QQuickItem* layer = scene.layers.value(item);
    const qreal margin = area.height() / (5 * std::max(1, lines));
    const QRectF ink = area.adjusted(1, margin, -1, -margin);
    if (ink.width() <= 0 || ink.height() <= 0)
        return QString();
    for (const Scene::Cover& over : scene.covers) {
        if (over.at <= at || over.layer != layer || isWithin(over.item, item))
            continue;
        const QRectF both = over.seen.intersected(ink);
        if (std::min(both.width(), both.height()) >= 0.5 && std::max(both.width(), both.height()) >= 1)
            return placeOf(over.item);
    }
    return QString();
}

// Whether what is seen of an item runs past the card of the popup it is
// in (a popup's `contentRect`), which a card drawn unscaled does not clip.
bool beyondPopup(QQuickItem* item, const QRectF& seen)
{
    if (seen.width() < 1 || seen.height() < 1)
        return false;
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        auto* card = qobject_cast<QQuickItem*>(up->property("contentRect").value<QObject*>());
        if (card == nullptr || !isWithin(item, card))
            continue;
        const QRectF area = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        return !area.adjusted(-1, -1, 1, 1).contains(seen);
    }
    return false;
}

} // namespace

// Every text a user can see in the program's visible windows (or within the
// handle's item), as drawn: its text, its font's size in the window's
// pixels (the root's scale applied), its box and the width its text takes,
// whether it is elided, and how much of it a clipping item or the window's
// edge cuts off. A clip by a view that scrolls is told apart
// ("scrollable"): the text is reached by scrolling it; a one-line input is
// drawn as wide as itself, its text scrolling under the cursor.
// What a text is drawn on in a picture of its window: the colour most of
// its drawn box shows (the glyphs cover the lesser part of it); large boxes
// are sampled on a grid.
static QColor groundOf(const QImage& picture, const QRect& pixels)
{
    const int step = std::max(1, int(std::sqrt(double(pixels.width()) * pixels.height() / 6000.0)));
    QHash<QRgb, int> counts;
    QRgb most = 0;
    int mostCount = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); y += step)
        for (int x = pixels.left(); x <= pixels.right(); x += step) {
            const QRgb pixel = picture.pixel(x, y) | 0xFF000000u;
            const int count = ++counts[pixel];
            if (count > mostCount) {
                mostCount = count;
                most = pixel;
            }
        }
    return QColor::fromRgb(most);
}

// Whether a text is part of a control that takes input: an item's own
// enabled, and a component's that declares an `enabled` of its own for its
// click areas (a check box whose file has nothing of its kind).
static bool enabledControl(QQuickItem* item)
{
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
        if (!up->isEnabled() || !up->property("enabled").toBool())
            return false;
    return true;
}

// Whether a text shows in the picture in the colour it is drawn in: a pixel
// of its box nearer that colour than its ground, which a text under another
// item's surface or a popup's dimming has none of. A text of its ground's
// colour shows as its ground does.
static bool shownIn(const QImage& picture, const QRect& pixels, const QColor& ground, const QColor& drawn)
{
    const auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return std::sqrt(double(dr * dr + dg * dg + db * db));
    };
    const double apart = distance(drawn.rgb(), ground.rgb());
    if (apart < 8)
        return true;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (distance(picture.pixel(x, y), drawn.rgb()) <= apart / 2)
                return true;
    return false;
}

QJSValue TSTestDriver::contrastScript(const QString& path)
{
    if (path == contrastPath_ && contrast_.isObject())
        return contrast_;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QString(QStringLiteral("%1 could not be read").arg(path));
    // A QML library script: its pragma line is no JavaScript.
    QString source = QString::fromUtf8(file.readAll());
    source.replace(QRegularExpression(QStringLiteral("^\\s*\\.pragma[^\n]*"),
                                      QRegularExpression::MultilineOption),
                   QString());
    const QJSValue functions = engine_->evaluate(
        QStringLiteral("(function () {\n%1\nreturn {ratio: ratio, blend: blend} })()").arg(source), path);
    if (functions.isError() || !functions.property(QStringLiteral("ratio")).isCallable()
        || !functions.property(QStringLiteral("blend")).isCallable())
        throw QString(QStringLiteral("%1 gives no ratio and blend: %2").arg(path, functions.toString()));
    contrastPath_ = path;
    contrast_ = functions;
    return contrast_;
}

QJsonValue TSTestDriver::opTexts(const QJsonObject& request)
{
    // With the path of a picture of the window just grabbed, each text's
    // ground read from it, and with the contrast script's path (the tests'
    // harness has WCAG's ratio) the text's contrast on it.
    QImage picture;
    if (request.contains(QStringLiteral("picture"))) {
        const QString path = request.value(QStringLiteral("picture")).toString();
        if (!picture.load(path))
            throw QString(QStringLiteral("%1 could not be read as a picture").arg(path));
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    // The picture is of the window a grab without a handle takes.
    QQuickWindow* pictured = nullptr;
    for (QQuickWindow* shown : windows())
        if (shown->isVisible()) {
            pictured = shown;
            break;
        }
    QJSValue contrast;
    if (request.contains(QStringLiteral("contrast")))
        contrast = contrastScript(request.value(QStringLiteral("contrast")).toString());
    QList<QQuickItem*> starts;
    if (request.contains(QStringLiteral("within"))) {
        starts.append(itemOf(request.value(QStringLiteral("within"))));
    } else {
        for (QQuickWindow* window : windows())
            if (window->isVisible())
                starts.append(window->contentItem());
    }
    // What is drawn over each text, read where asked: it takes the whole
    // scene in its painted order.
    const bool covered = request.value(QStringLiteral("covered")).toBool();
    QHash<QQuickWindow*, Scene> scenes;
    const auto sceneFor = [&scenes](QQuickWindow* window) -> const Scene& {
        auto found = scenes.find(window);
        if (found == scenes.end())
            found = scenes.insert(window, sceneOf(window));
        return *found;
    };
    // The opaque surface painted over a text in the pictured window, in any
    // layer: what the picture shows there is not the text's ground (a
    // popup's backdrop over a page). A quarter of the text under one is
    // enough: what the picture shows around the rest is not its ground (a
    // page's label half under a dialog).
    const auto coverOf = [&](QQuickItem* text, const QRectF& drawn) -> QQuickItem* {
        const Scene& scene = sceneFor(pictured);
        const qsizetype at = scene.order.value(text, -1);
        if (at < 0)
            return nullptr;
        const qreal area = drawn.width() * drawn.height();
        for (qsizetype i = at + 1; i < scene.painted.size(); ++i) {
            const Painted& over = scene.painted.at(i);
            if (over.opacity < 0.9 || text->isAncestorOf(over.item))
                continue;
            // A shader effect source draws other items again (a list's
            // faded edges): no surface of its own.
            const bool opaque = over.item->inherits("QQuickRectangle")
                                    ? over.item->property("color").value<QColor>().alphaF() >= 0.9
                                    : over.item->inherits("QQuickImageBase");
            if (!opaque)
                continue;
            const QRectF under = over.item->mapRectToScene(QRectF(0, 0, over.item->width(), over.item->height()))
                                     .intersected(drawn);
            if (under.width() * under.height() >= area / 4)
                return over.item;
        }
        return nullptr;
    };
    QJsonArray list;
    std::function<void(QQuickItem*, qreal)> visit = [&](QQuickItem* item, qreal opacity) {
        if (item == nullptr || !item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.01)
            return;
        const bool isText = item->inherits("QQuickText");
        const bool isInput = item->inherits("QQuickTextInput");
        const bool isEdit = item->inherits("QQuickTextEdit");
        const QString text = (isText || isInput || isEdit) ? item->property("text").toString() : QString();
        if (!text.trimmed().isEmpty() && item->window() != nullptr) {
            QQuickWindow* window = item->window();
            const qreal width = item->width();
            const qreal height = item->height();
            const qreal contentWidth = item->property("contentWidth").toReal();
            const qreal contentHeight = item->property("contentHeight").toReal();
            // Where the text itself is drawn in its box, by its alignment.
            // A one-line input scrolls its text under the cursor, as every
            // single-line field does: of a text wider than the field the
            // field's width is drawn, the rest reached by moving the cursor
            // along it. Only its height can cut the glyphs.
            const bool scrollsAlong = isInput && item->property("autoScroll").toBool()
                                      && item->property("wrapMode").toInt() == 0;
            const qreal drawnWidth = scrollsAlong ? std::min(contentWidth, width) : contentWidth;
            const QRectF placed = placedIn(item, drawnWidth, contentHeight);
            const qreal y = placed.y();
            const QRectF drawn = item->mapRectToScene(placed);
            const QRectF box = item->mapRectToScene(QRectF(0, 0, width, height));
            const qreal scale = width > 0 ? box.width() / width
                                          : item->mapRectToScene(QRectF(0, 0, 100, 100)).width() / 100;
            const QFont font = item->property("font").value<QFont>();
            const qreal size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();

            // What of the drawn text stays in sight: the window's edges, then
            // every clipping item, the text's own box first.
            const Sight sight = sightOf(item, drawn);
            const QRectF& seen = sight.seen;
            const bool outside = sight.outside;
            const QString& clippedBy = sight.clippedBy;
            const bool scrollable = sight.scrollable;
            const bool inScrollable = sight.inScrollable;
            QString name = item->objectName();
            const QString path = pathOf(item, 4);
            QJsonObject entry{
                {QStringLiteral("handle"), handleOf(item)},
                {QStringLiteral("kind"), isInput ? QStringLiteral("input") : isEdit ? QStringLiteral("edit")
                                                                                     : QStringLiteral("text")},
                {QStringLiteral("objectName"), name},
                {QStringLiteral("path"), path},
                {QStringLiteral("text"), text.left(200)},
                {QStringLiteral("family"), font.family()},
                {QStringLiteral("px"), size * scale},
                {QStringLiteral("x"), drawn.x()},
                {QStringLiteral("y"), drawn.y()},
                {QStringLiteral("width"), box.width()},
                {QStringLiteral("height"), box.height()},
                {QStringLiteral("contentWidth"), contentWidth * scale},
                {QStringLiteral("contentHeight"), contentHeight * scale},
                {QStringLiteral("lineCount"), item->property("lineCount").toInt()},
                {QStringLiteral("wraps"), item->property("wrapMode").toInt() != 0},
                {QStringLiteral("elided"), isText && item->property("truncated").toBool()},
                {QStringLiteral("elidedInMiddle"), isText && item->property("elide").toInt() == Qt::ElideMiddle},
                {QStringLiteral("outside"), outside},
                {QStringLiteral("clippedBy"), clippedBy},
                {QStringLiteral("scrollable"), scrollable},
                {QStringLiteral("inScrollable"), inScrollable},
                {QStringLiteral("hiddenWhole"), !clippedBy.isEmpty() && (seen.width() < 1 || seen.height() < 1)},
                {QStringLiteral("beyondPopup"), beyondPopup(item, sight.drawn)},
                {QStringLiteral("opacity"), opacity},
                {QStringLiteral("bold"), font.bold()},
                {QStringLiteral("enabled"), enabledControl(item)},
            };
            QString drawnText;
            entry.insert(QStringLiteral("lineLengths"), lineLengthsOf(item, isText, text, font, &drawnText));
            if (!drawnText.isEmpty())
                entry.insert(QStringLiteral("drawnText"), drawnText);
            const QColor colour = item->property("color").value<QColor>();
            if (colour.isValid())
                entry.insert(QStringLiteral("color"), colour.name(QColor::HexArgb));
            if (!picture.isNull() && window == pictured && colour.isValid() && window->width() > 0) {
                const qreal ratio = picture.width() / qreal(window->width());
                const QRect pixels = QRectF(seen.x() * ratio, seen.y() * ratio, seen.width() * ratio,
                                            seen.height() * ratio)
                                         .toAlignedRect()
                                         .intersected(picture.rect());
                if (!pixels.isEmpty()) {
                    const QColor under = groundOf(picture, pixels);
                    const QString ground = under.name(QColor::HexRgb);
                    entry.insert(QStringLiteral("ground"), ground);
                    if (!contrast.isUndefined()) {
                        const QJSValue blended = contrast.property(QStringLiteral("blend"))
                                                   .call({colour.name(QColor::HexRgb), colour.alphaF() * opacity,
                                                          ground});
                        const QColor drawnColour = blended.toVariant().value<QColor>();
                        entry.insert(QStringLiteral("drawnColor"), drawnColour.name(QColor::HexRgb));
                        QQuickItem* cover = coverOf(item, drawn);
                        if (cover != nullptr)
                            entry.insert(QStringLiteral("pictureHiddenBy"),
                                         cover->objectName().isEmpty()
                                             ? QString::fromLatin1(cover->metaObject()->className())
                                             : cover->objectName());
                        entry.insert(QStringLiteral("shown"),
                                     cover == nullptr && shownIn(picture, pixels, under, drawnColour));
                        entry.insert(QStringLiteral("contrast"),
                                     contrast.property(QStringLiteral("ratio"))
                                         .call({drawnColour.name(QColor::HexRgb), ground})
                                         .toNumber());
                    }
                }
            }
            if (covered) {
                // A field's text goes where its room is, typed or still to
                // be typed.
                const QRectF room = isInput ? item->mapRectToScene(QRectF(
                                        item->property("leftPadding").toReal(), y,
                                        width - item->property("leftPadding").toReal()
                                            - item->property("rightPadding").toReal(),
                                        contentHeight))
                                            : drawn;
                // Only the part in sight: a long text in a view is drawn
                // where the view shows it.
                entry.insert(QStringLiteral("coveredBy"), coveredBy(sceneFor(window), item, room.intersected(seen),
                                                                    isInput ? 1 : item->property("lineCount").toInt()));
            }
            list.append(entry);
        }
        for (QQuickItem* child : item->childItems())
            visit(child, opacity);
    };
    for (QQuickItem* start : starts) {
        qreal opacity = 1;
        for (QQuickItem* up = start->parentItem(); up != nullptr; up = up->parentItem())
            opacity *= up->opacity();
        visit(start, opacity);
    }
    return list;
}

// Every control a user can reach in the program's visible windows: a mouse
// area that takes a button, a field that takes typing. Each with its box,
// what of it a clip, a layer or the window's edge cuts off (as for a text:
// "clippedBy", "outside", "scrollable", "inScrollable", "hiddenWhole"),
// and for a field what is drawn over its text's room and how far its text
// is scrolled past its start ("hiddenStart", in the window's pixels).
QJsonValue TSTestDriver::opControls(const QJsonObject& request)
{
    Q_UNUSED(request)
    QJsonArray list;
    for (QQuickWindow* window : windows()) {
        if (!window->isVisible())
            continue;
        const Scene scene = sceneOf(window);
        for (auto it = scene.order.cbegin(); it != scene.order.cend(); ++it) {
            QQuickItem* item = it.key();
            if (!item->isEnabled() || item->width() < 1 || item->height() < 1)
                continue;
            const bool isArea = item->inherits("QQuickMouseArea");
            const bool isInput = item->inherits("QQuickTextInput");
            if (isArea && item->property("acceptedButtons").toInt() == 0)
                continue;
            if (isInput && item->property("readOnly").toBool())
                continue;
            if (!isArea && !isInput)
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const Sight sight = sightOf(item, box);
            const QString path = pathOf(item, 4);
            QJsonObject entry{
                {QStringLiteral("handle"), handleOf(item)},
                {QStringLiteral("kind"), isInput ? QStringLiteral("input") : QStringLiteral("area")},
                {QStringLiteral("objectName"), item->objectName()},
                {QStringLiteral("path"), path},
                {QStringLiteral("x"), box.x()},
                {QStringLiteral("y"), box.y()},
                {QStringLiteral("width"), box.width()},
                {QStringLiteral("height"), box.height()},
                {QStringLiteral("outside"), sight.outside},
                {QStringLiteral("clippedBy"), sight.clippedBy},
                {QStringLiteral("scrollable"), sight.scrollable},
                {QStringLiteral("inScrollable"), sight.inScrollable},
                {QStringLiteral("hiddenWhole"), sight.seen.width() < 1 || sight.seen.height() < 1},
                {QStringLiteral("beyondPopup"), beyondPopup(item, sight.drawn)},
            };
            if (isInput) {
                const qreal left = item->property("leftPadding").toReal();
                const QRectF room = item->mapRectToScene(
                    QRectF(left, item->property("topPadding").toReal(),
                           item->width() - left - item->property("rightPadding").toReal(),
                           item->height() - item->property("topPadding").toReal()
                               - item->property("bottomPadding").toReal()));
                entry.insert(QStringLiteral("coveredBy"), coveredBy(scene, item, room.intersected(sight.seen), 1));
                QRectF first;
                qreal hiddenStart = 0;
                if (!item->property("text").toString().isEmpty()
                    && QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                                 Q_ARG(int, 0)))
                    hiddenStart = std::max<qreal>(0, -first.x()) * (box.width() / item->width());
                entry.insert(QStringLiteral("hiddenStart"), hiddenStart);
                entry.insert(QStringLiteral("focused"), item->hasActiveFocus());
                entry.insert(QStringLiteral("password"), item->property("echoMode").toInt() != 0);
            }
            list.append(entry);
        }
    }
    return list;
}

QJsonValue TSTestDriver::opTrustCa(const QJsonObject& request)
{
    const QString file = request.value(QStringLiteral("file")).toString();
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(file, QSsl::Pem);
    if (authorities.isEmpty())
        throw QString(QStringLiteral("no PEM certificate in %1").arg(file));
    // The program's requests and WalletConnect's relay connections take the
    // default configuration when they start.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(tls);
    return int(authorities.size());
}

QJsonValue TSTestDriver::opWcSettings(const QJsonObject& request)
{
    auto* walletConnect =
        root_ == nullptr ? nullptr : qobject_cast<TSWalletConnect*>(root_->backEnd().value(kWalletConnectIndex));
    if (walletConnect == nullptr)
        throw QString(QStringLiteral("no WalletConnect"));
    const QString relay = request.value(QStringLiteral("relayUrl")).toString();
    if (relay.isEmpty())
        throw QString(QStringLiteral("no relayUrl"));
    WalletConnect2::Settings settings = walletConnect->version2Settings();
    settings.relayUrl = relay;
    if (request.contains(QStringLiteral("projectId")))
        settings.projectId = request.value(QStringLiteral("projectId")).toString();
    if (request.contains(QStringLiteral("verifyUrl")))
        settings.verifyUrl = request.value(QStringLiteral("verifyUrl")).toString();
    walletConnect->setVersion2Settings(settings);
    return QJsonObject{{QStringLiteral("relayUrl"), settings.relayUrl},
                       {QStringLiteral("projectId"), settings.projectId},
                       {QStringLiteral("verifyUrl"), settings.verifyUrl}};
}

QJsonValue TSTestDriver::opQuit()
{
    QQuickWindow* window = nullptr;
    for (QObject* object : engine_->rootObjects())
        if ((window = qobject_cast<QQuickWindow*>(object)) != nullptr)
            break;
    if (window == nullptr)
        throw QString(QStringLiteral("no window"));
    // After the reply has gone: closing the last window ends the program.
    QTimer::singleShot(0, window, [window] { window->close(); });
    return QJsonValue();
}
