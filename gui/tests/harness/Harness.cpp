#include "gui/tests/harness/Harness.h"

#include <QDesktopServices>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QDirIterator>
#include <QMetaProperty>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QCoreApplication>
#include <QQmlNetworkAccessManagerFactory>
#include <QRawFont>
#include <QTemporaryDir>
#include <QAbstractItemModelTester>
#include <QStandardPaths>
#include <cmath>
#include <functional>

#include "app/charts/TSAxis.h"
#include "app/charts/TSChart.h"
#include "app/charts/TSChartAxisElement.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSXYChartItem.h"
#include "app/charts/TSXYDomain.h"
#include "app/charts/TSXYSeries.h"
#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSSettings.h"
#include "app/core/TSTransactionParameters.h"
#include "app/core/TSAmountValidator.h"
#include "app/core/TSByteLimitValidator.h"
#include "app/core/TSValue.h"
#include "app/shell/BoundedNetworkAccess.h"
#include "app/shell/ImageProviders.h"
#include "app/shell/Shadows.h"
#include "app/shell/TSLanguages.h"
#include "app/shell/TSQRProcessors.h"
#include "app/shell/TSThemes.h"
#include "gui/tests/harness/BannersDouble.h"
#include "gui/tests/harness/Doubles.h"
#include "gui/tests/harness/RealBackEnd.h"

// Generated with the chart module (app/charts).
void qml_register_types_com_quennic_tessaro_tscharts();

namespace harness {
namespace {

constexpr const char* kUri = "com.quennic.tessaro";
// The back end once more for the module's own singletons, as the
// composition root offers it.
constexpr const char* kBackEndUri = "com.quennic.tessaro.backend";


// The user translations folder the language model reads and watches (its
// own rule: the application data folder's "Translations").
QString UserCataloguesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Translations");
}

QString PathOf(const QUrl& file)
{
    if (file.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + file.path();
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

QObject* Singleton(QQmlEngine* engine, const char* name)
{
    QObject* object = engine->property(QByteArray("tsHarness_").append(name).constData()).value<QObject*>();
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

template <typename T>
void Offer(const char* name)
{
    for (const char* uri : {kUri, kBackEndUri}) {
        qmlRegisterSingletonType<T>(uri, 1, 0, name, [name](QQmlEngine* engine, QJSEngine*) {
            return qobject_cast<T*>(Singleton(engine, name));
        });
    }
}

// Pictures load on the engine's own threads, each with its own network
// access made here, so the record is shared and locked.
QMutex requestsLock;
QStringList requests;

QMutex warningsLock;
QStringList seenWarnings;

// What the harness answers itself for a host beyond this machine: no test
// may depend on a resolver or a network, so such a request fails at once,
// the same on every machine, and its warning fails the test that made it
// unless the test expects it.
class UnreachedReply : public QNetworkReply {
public:
    UnreachedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly);
        setError(HostNotFoundError,
                 QStringLiteral("The test harness reaches no host beyond this machine: %1").arg(request.url().host()));
        // Finished as a real reply would be: after the caller has connected.
        QMetaObject::invokeMethod(this, [this] {
            setFinished(true);
            emit errorOccurred(error());
            emit finished();
        }, Qt::QueuedConnection);
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

bool IsThisMachine(const QUrl& url)
{
    if (url.isLocalFile() || url.scheme() == QLatin1String("qrc") || url.scheme() == QLatin1String("data"))
        return true;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// Bounded as the program's own access is, so that the tests load pictures
// as the program does; hosts beyond this machine are answered here.
class RecordingAccess : public BoundedNetworkAccess {
public:
    using BoundedNetworkAccess::BoundedNetworkAccess;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        {
            QMutexLocker lock(&requestsLock);
            requests.append(request.url().toString());
        }
        if (!IsThisMachine(request.url()))
            return new UnreachedReply(op, request, this);
        return BoundedNetworkAccess::createRequest(op, request, data);
    }
};

class RecordingAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new RecordingAccess(parent); }
};

}  // namespace

void UseHome(const QString& home)
{
    // Temporary files and sockets too: a scene's composition root listens
    // on a per-user socket name there, which runs side by side must not share.
    const QString temporary = home + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    qputenv("TMPDIR", QFile::encodeName(temporary));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
}

void RegisterTypes()
{
    // A scene on the real back end: the composition root registers the
    // program's types and singletons itself.
    if (realscene::RunsAlone()) {
        Offer<TestSupport>("TestSupport");
        return;
    }
    // The chart module, as the composition root registers it.
    qml_register_types_com_quennic_tessaro_tscharts();
    qmlRegisterTypesAndRevisions<TSInfo, TSValue, TSAmount, TSAmountValidator, TSByteLimitValidator>(kUri, 1);
    qmlRegisterTypesAndRevisions<TSInfo, TSValue>(kBackEndUri, 1);
    // The paper backup's and the phone export's part collectors, the real
    // ones, as the composition root registers them: tests feed them codes
    // (and the media module's QR scanner, registered by tst_qml, images).
    qmlRegisterTypesAndRevisions<TSQRBackupProcessor, TSMobileQRProcessor>(kUri, 1);
    // In the composition root's order; each engine's own object is served.
    Offer<TSSettings>("TSSettings");
    Offer<DevicesDouble>("TSDevices");
    Offer<CurrenciesDouble>("TSCurrencies");
    Offer<RowModelDouble>("TSFiatCurrencies");
    Offer<RowModelDouble>("TSWallets");
    Offer<ApplicationDouble>("TSApplication");
    Offer<TSThemes>("TSThemes");
    Offer<CustomNetworksDouble>("TSCustomNetworks");
    Offer<RowModelDouble>("TSNFTs");
    Offer<TSLanguages>("TSLanguages");
    Offer<PassManDouble>("TSPassMan");
    Offer<TSTransactionParameters>("TSTransactionParameters");
    Offer<TransactionsDouble>("TSTransactions");
    Offer<BannersDouble>("TSBanners");
    Offer<ChainListDouble>("TSChainList");
    // The WalletConnect popup's back end and the shell's link check, recorded.
    Offer<WalletConnectDouble>("TSWalletConnect");
    Offer<TestSupport>("TestSupport");
}

void Install(QQmlEngine* engine)
{
    const auto offer = [engine](const char* name, QObject* object) {
        object->setParent(engine);
        engine->setProperty(QByteArray("tsHarness_").append(name).constData(), QVariant::fromValue(object));
    };
    // The engine owns neither; one factory serves every engine of the run.
    static RecordingAccessFactory access;
    engine->setNetworkAccessManagerFactory(&access);
    offer("TestSupport", new TestSupport);
    if (realscene::RunsAlone())
        return;
    auto* settings = new TSSettings(nullptr);
    offer("TSSettings", settings);
    offer("TSDevices", new DevicesDouble);
    offer("TSCurrencies", new CurrenciesDouble);
    offer("TSFiatCurrencies", new RowModelDouble);
    offer("TSWallets", new RowModelDouble);
    auto* application = new ApplicationDouble;
    offer("TSApplication", application);
    // The gradient panels read what makeGradient stored, as in the program.
    engine->addImageProvider(QStringLiteral("gradients"), new GradientImageProvider(application->gradients()));
    // The QR codes makeQRCode drew, as the application object serves them.
    engine->addImageProvider(QStringLiteral("qr"),
                             new BackupImageProvider(application->qrStore(), application->qrLock()));
    // The paper backup's QR parts that setBackupPages drew, as the
    // application object serves a host backup's.
    engine->addImageProvider(QStringLiteral("backup"),
                             new BackupImageProvider(application->backupStore(), application->backupLock()));
    // The export QR parts that setMobileQrPages drew.
    engine->addImageProvider(QStringLiteral("mobileQr"),
                             new BackupImageProvider(application->mobileQrStore(), application->mobileQrLock()));
    // The interface's icons, recoloured from the program's resources as the
    // application object serves them.
    engine->addImageProvider(QStringLiteral("icons"),
                             new CryptoImageProvider(QStringLiteral(":/Icons/Common/Images/Icons/"), false));
    // The currency icons, with the token mask, as the application object
    // serves them.
    engine->addImageProvider(QStringLiteral("cryptoIcons"),
                             new CryptoImageProvider(QStringLiteral(":/cryptoIcons/Images/crypto/"), true));
    // The rounded rectangles' shadow pictures, as the application object
    // serves them.
    engine->addImageProvider(QStringLiteral("shadows"), new ShadowImageProvider);
    // The popups' blurred backdrops makeBackdrop made, at once as the
    // application object serves them.
    engine->addImageProvider(QStringLiteral("backdrops"),
                             new BackupImageProvider(application->backdropStore()->images(),
                                                     application->backdropStore()->lock(), false));
    offer("TSThemes", new TSThemes(nullptr, nullptr));
    offer("TSCustomNetworks", new CustomNetworksDouble);
    offer("TSNFTs", new RowModelDouble);
    // Without an engine the language model selects and stores, but nothing
    // translates again. The user folder exists from the start, as after a
    // first run, so the model watches it for catalogues a test adds.
    QDir().mkpath(UserCataloguesFolder());
    offer("TSLanguages", new TSLanguages(nullptr, settings));
    offer("TSPassMan", new PassManDouble(settings));
    offer("TSTransactionParameters", new TSTransactionParameters);
    offer("TSTransactions", new TransactionsDouble);
    // Registers the "banners" image provider on this engine, as the real
    // model does on the program's.
    offer("TSBanners", new BannersDouble(engine));
    offer("TSChainList", new ChainListDouble);
    offer("TSWalletConnect", new WalletConnectDouble);
}

const char* const kLinkSchemes[] = {"https", "http", "mailto", "file", "javascript", "ftp", "data", "tessaro"};

TestSupport::TestSupport(QObject* parent) : QObject(parent)
{
    for (const char* scheme : kLinkSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

TestSupport::~TestSupport()
{
    for (const char* scheme : kLinkSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList TestSupport::filesContaining(const QString& folder, const QString& text) const
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found.append(file.fileName());
    }
    found.sort();
    return found;
}

QVariantMap TestSupport::declaredProperties(QObject* object) const
{
    QVariantMap properties;
    if (!object)
        return properties;
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->superClass()->propertyCount(); i < meta->propertyCount(); ++i)
        properties.insert(QString::fromLatin1(meta->property(i).name()), QString::fromLatin1(meta->property(i).typeName()));
    return properties;
}

bool TestSupport::writeUserTheme(const QString& name, const QString& json) const
{
    const QString folder = TSThemes::userThemesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json.toUtf8()) == json.toUtf8().size();
}

bool TestSupport::removeUserTheme(const QString& name) const
{
    return QFile::remove(TSThemes::userThemesFolder() + QLatin1Char('/') + name);
}

QString TestSupport::fontFamily(const QUrl& file) const
{
    return QRawFont(PathOf(file), 12).familyName();
}

bool TestSupport::fontHasGlyphs(const QUrl& file, const QVariantList& codePoints) const
{
    const QRawFont font(PathOf(file), 12);
    if (!font.isValid())
        return false;
    for (const QVariant& codePoint : codePoints)
        if (!font.supportsCharacter(char32_t(codePoint.toUInt())))
            return false;
    return true;
}

QStringList TestSupport::chartAxisLabels(QObject* chart, QObject* axis) const
{
    const auto* view = qobject_cast<TSChart*>(chart);
    if (!view || !view->chartWidget() || !view->chartWidget()->presenter())
        return {};
    for (const TSChartAxisElement* element : view->chartWidget()->presenter()->axisElementList())
        if (element && element->axis() == axis)
            return element->tickLabels();
    return {};
}

bool TestSupport::chartCurvesAtPoints(QObject* chart) const
{
    const auto* view = qobject_cast<TSChart*>(chart);
    if (!view || !view->chartWidget() || !view->chartWidget()->presenter())
        return false;
    const auto near = [](const QPointF& a, const QPointF& b) {
        return std::abs(a.x() - b.x()) <= 0.01 && std::abs(a.y() - b.y()) <= 0.01;
    };
    bool curves = false;
    for (TSChartItem* element : view->chartWidget()->presenter()->seriesItemList()) {
        const auto* item = qobject_cast<TSSplineChartItem*>(element);
        if (!item)
            continue;
        if (item->animation() && item->animation()->state() != QAbstractAnimation::Stopped)
            return false;
        const TSXYDomain* domain = item->domain();
        if (!domain || item->xySeries()->points().size() < 2)
            return false;
        // The curve as drawn: a move to the first point, then per segment
        // its two control points and the segment's end.
        const QList<QPointF> target = domain->toPlotList(item->xySeries()->points());
        const QPainterPath curve = item->curve();
        if (target.size() < 2 || curve.elementCount() != 1 + 3 * (target.size() - 1))
            return false;
        for (qsizetype i = 0; i < target.size(); ++i)
            if (!near(curve.elementAt(int(3 * i)), target.at(i)))
                return false;
        curves = true;
    }
    return curves;
}

bool TestSupport::waitForFrame(QObject* item, int timeout) const
{
    const auto* quickItem = qobject_cast<QQuickItem*>(item);
    QQuickWindow* window = quickItem ? quickItem->window() : nullptr;
    if (!window)
        return false;
    // Two frames: a layer (layer.enabled, ShaderEffectSource) can show in
    // one frame what it drew in the one before. The threaded render loop
    // swaps on its own thread: each swap is counted here in a queued call,
    // whose context object takes the calls still queued along when it goes.
    // (A QSignalSpy's wait answered from the render thread could reach the
    // spy after it was gone, which Qt reports as a warning that fails the
    // test.)
    int swapped = 0;
    QObject counter;
    QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [&swapped] { ++swapped; },
                     Qt::QueuedConnection);
    for (int frame = 1; frame <= 2; ++frame) {
        window->update();
        if (!QTest::qWaitFor([&swapped, frame] { return swapped >= frame; }, timeout))
            return false;
    }
    return true;
}

void TestSupport::typeText(QObject* item, const QString& text) const
{
    const auto* quickItem = qobject_cast<QQuickItem*>(item);
    QQuickWindow* window = quickItem ? quickItem->window() : nullptr;
    if (!window)
        return;
    for (const QChar character : text) {
        // Qt's key codes of the printable ASCII characters are their
        // upper-case codes; other characters carry their text alone.
        const ushort code = character.toUpper().unicode();
        const int key = code >= 0x20 && code < 0x7f ? int(code) : int(Qt::Key_unknown);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(window, &event);
        }
    }
}

void TestSupport::commitText(QObject* item, const QString& text) const
{
    const auto* quickItem = qobject_cast<QQuickItem*>(item);
    QQuickWindow* window = quickItem ? quickItem->window() : nullptr;
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    if (!focus)
        return;
    for (const QChar character : text) {
        QInputMethodEvent event;
        event.setCommitString(QString(character));
        QCoreApplication::sendEvent(focus, &event);
    }
}

QStringList TestSupport::networkRequests() const
{
    QMutexLocker lock(&requestsLock);
    return requests;
}

void TestSupport::clearNetworkRequests()
{
    QMutexLocker lock(&requestsLock);
    requests.clear();
}

QStringList TestSupport::decodeQr(const QVariant& image, const QColor& ground, bool negative) const
{
    const QImage picture = image.value<QImage>();
    if (picture.isNull())
        return {};
    constexpr int kQuiet = 40;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(ground);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    if (negative)
        flat.invertPixels();
    QImage framed(picture.width() + 2 * kQuiet, picture.height() + 2 * kQuiet, QImage::Format_RGB32);
    framed.fill(Qt::white);
    {
        QPainter painter(&framed);
        painter.drawImage(kQuiet, kQuiet, flat);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("code.png"));
    if (!folder.isValid() || !framed.save(path))
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                           QStringLiteral("-Sbinary"), path});
    if (!zbar.waitForFinished(90000))
        return {};
    // One code per read; with -Sbinary the bytes come unconverted, each
    // code followed by a line break.
    QStringList codes;
    const QByteArray output = zbar.readAllStandardOutput();
    for (const QByteArray& code : output.split('\n')) {
        if (!code.isEmpty())
            codes.append(QString::fromLatin1(code));
    }
    return codes;
}

QVariantMap TestSupport::run(const QString& program, const QStringList& arguments, const QString& input) const
{
    QProcess process;
    process.start(program, arguments);
    int exitCode = -1;
    if (process.waitForStarted(90000)) {
        process.write(input.toUtf8());
        process.closeWriteChannel();
        if (process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit)
            exitCode = process.exitCode();
    }
    return {{QStringLiteral("exitCode"), exitCode},
            {QStringLiteral("output"), QString::fromUtf8(process.readAllStandardOutput())}};
}

bool TestSupport::writeUserCatalogue(const QString& name, const QString& source) const
{
    const QString target = UserCataloguesFolder() + QLatin1Char('/') + name;
    QFile::remove(target);
    return QDir().mkpath(UserCataloguesFolder()) && QFile::copy(source, target)
           && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TestSupport::removeUserCatalogue(const QString& name) const
{
    return QFile::remove(UserCataloguesFolder() + QLatin1Char('/') + name);
}

QString TestSupport::makeFolder(const QString& relative) const
{
    const QString path = QDir::tempPath() + QStringLiteral("/folders/") + relative;
    return QDir().mkpath(path) ? QDir(path).absolutePath() : QString();
}

bool TestSupport::makeLink(const QString& target, const QString& link) const
{
    return QFile::link(target, link);
}

namespace {

class PrefixTranslator : public QTranslator {
public:
    PrefixTranslator(QString context, QString prefix) : context_(std::move(context)), prefix_(std::move(prefix)) {}
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (context_ != QLatin1String(context))
            return QString();
        return prefix_ + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }

private:
    QString context_;
    QString prefix_;
};

}  // namespace

void TestSupport::translateContext(const QString& context, const QString& prefix)
{
    translator_.reset();
    if (!prefix.isEmpty()) {
        translator_ = std::make_unique<PrefixTranslator>(context, prefix);
        QCoreApplication::installTranslator(translator_.get());
    }
    if (auto* engine = qobject_cast<QQmlEngine*>(parent()))
        engine->retranslate();
}

void NoteWarning(const QString& message)
{
    QMutexLocker lock(&warningsLock);
    seenWarnings.append(message);
}

QStringList TestSupport::warnings() const
{
    QMutexLocker lock(&warningsLock);
    return seenWarnings;
}

// The debug lines, as the warnings are kept.
namespace {
QMutex logLinesLock;
QStringList seenLogLines;
}  // namespace

void NoteLogLine(const QString& message)
{
    QMutexLocker lock(&logLinesLock);
    seenLogLines.append(message);
}

QStringList TestSupport::logLines() const
{
    QMutexLocker lock(&logLinesLock);
    return seenLogLines;
}

void TestSupport::clearLogLines()
{
    QMutexLocker lock(&logLinesLock);
    seenLogLines.clear();
}

QString TestSupport::scratchFile(const QString& name) const
{
    const QString path = QDir::tempPath() + QStringLiteral("/") + name;
    QFile::remove(path);
    return path;
}

QString TestSupport::fileBytes(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QVariant TestSupport::csvRecords(const QString& path) const
{
    // The reader of the standard library, in its default (Excel) dialect:
    // an independent reading of what a spreadsheet would take in.
    static const char* const kReader =
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:\n"
        "    print(json.dumps(list(csv.reader(f, strict=True))))\n";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kReader), path});
    if (!python.waitForFinished(90000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString::fromUtf8(python.readAllStandardError());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array().toVariantList();
}

// --- Model watches ---

ModelWatch::ModelWatch(QAbstractItemModel* model) : QObject(model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, this);
    const auto reset = [this] {
        ++resets_;
        emit counted();
    };
    const auto change = [this] {
        ++changes_;
        emit counted();
    };
    connect(model, &QAbstractItemModel::modelReset, this, reset);
    connect(model, &QAbstractItemModel::rowsInserted, this, change);
    connect(model, &QAbstractItemModel::rowsRemoved, this, change);
    connect(model, &QAbstractItemModel::rowsMoved, this, change);
    connect(model, &QAbstractItemModel::dataChanged, this, change);
    connect(model, &QAbstractItemModel::layoutChanged, this, change);
}

QObject* TestSupport::watchModel(QObject* model) const
{
    auto* itemModel = qobject_cast<QAbstractItemModel*>(model);
    if (itemModel == nullptr)
        return nullptr;
    auto* watch = new ModelWatch(itemModel);
    // The model owns it: the engine must not collect it.
    QQmlEngine::setObjectOwnership(watch, QQmlEngine::CppOwnership);
    return watch;
}

}  // namespace harness
