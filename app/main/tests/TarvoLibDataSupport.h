#pragma once
// What the composition root's tests share: a run with its own settings and
// cache folders, the log file of a root, and the QML probe of its singletons.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/main/TarvoLibData.h"
#include "app/shell/TSApplication.h"

namespace roottest {

// The sixteen names QML reaches the back end by.
inline const QStringList kSingletons = {
    "TSSettings", "TSDevices",  "TSCurrencies", "TSFiatCurrencies",        "TSPassMan", "TSWallets",
    "TSTransactions", "TSApplication", "TSLanguages", "TSTransactionParameters", "TSThemes", "TSBanners",
    "TSChainList", "TSWalletConnect", "TSNFTs", "TSCustomNetworks"};

inline QString logPath(TarvoLibData& root)
{
    return QUrl(root.application()->writableLocation()).toLocalFile() + QStringLiteral("/TS_DebugLog.txt");
}

inline QByteArray logOf(TarvoLibData& root)
{
    QFile file(logPath(root));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Evaluates the singletons in QML: the objects by name, and whether TSLib
// is a name there at all.
struct Probe {
    QList<QObject*> objects;
    bool libVisible = true;
    QString errors;
};

inline Probe probe(QQmlEngine& engine)
{
    QString source = QStringLiteral("import QtQml\nimport com.quennic.tessaro\nQtObject {\n"
                                    "    property bool libVisible: typeof TSLib !== \"undefined\"\n"
                                    "    property var objects: [");
    source += kSingletons.join(QStringLiteral(", "));
    source += QStringLiteral("]\n}\n");
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
    Probe result;
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        result.errors = component.errorString();
        return result;
    }
    result.libVisible = object->property("libVisible").toBool();
    for (const QVariant& value : object->property("objects").toList())
        result.objects << value.value<QObject*>();
    return result;
}

// A run of its own: settings, cache (where the log goes) and data folders
// that no other run shares, set before QApplication reads them. The
// runtime folder too: the link socket of a second start lives there, and
// runs side by side (or a Tessaro the user runs) would otherwise meet on it.
template <typename Test>
int RunOwnFolders(int argc, char** argv)
{
    QTemporaryDir folders;
    if (!folders.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folders.filePath(QStringLiteral("cache"))));
    const QString runtime = folders.filePath(QStringLiteral("run"));
    if (!QDir().mkpath(runtime) || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    if (!QDir().mkpath(folders.filePath(QStringLiteral("tmp"))))
        return 1;
    qputenv("TMPDIR", QFile::encodeName(folders.filePath(QStringLiteral("tmp"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QUENNIC"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quennic.com"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaroRootTest"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace roottest
