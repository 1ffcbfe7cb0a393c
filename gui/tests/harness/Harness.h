#pragma once
// The QML tests' back end, put together as the composition root does for the
// program: the singletons of "com.quennic.tessaro" 1.0 under their class
// names, real where the class reaches the state a test needs (TSInfo,
// TSValue, TSSettings on this run's own store, TSThemes on the built-in theme
// files and this run's user theme folder), doubles otherwise (Doubles.h).
// Each QML engine of the runner gets a fresh set, so one test file never
// sees another's state. The singleton TestSupport offers the tests what QML
// cannot do itself: user theme files on disk and a look into font files.
// A scene run alone on the real back end (RealBackEnd.h) gets TestSupport
// only; the composition root offers the rest.

#include <QColor>
#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QTranslator>
#include <memory>

class QQmlEngine;

namespace harness {

// Points the settings store, the user theme folder and the temporary folder
// at `home` (call before the first settings object exists).
void UseHome(const QString& home);
// Registers the back end's types and singletons once for the process.
void RegisterTypes();
// Builds the back end of one engine, owned by the engine.
void Install(QQmlEngine* engine);
// Records a warning the runner's message handler saw (any thread), named by
// the test or not, for TestSupport.warnings().
void NoteWarning(const QString& message);
// Records a debug line (console.log, the program's debug log), for
// TestSupport.logLines().
void NoteLogLine(const QString& message);

class TestSupport : public QObject {
    Q_OBJECT

public:
    // Takes over the links the program hands to the system (the schemes a
    // test may try), recording them instead of opening them.
    explicit TestSupport(QObject* parent = nullptr);
    ~TestSupport() override;

    Q_INVOKABLE QStringList openedUrls() const { return opened_; }
    Q_INVOKABLE void clearOpenedUrls() { opened_.clear(); }
    // The files below the resource folder `folder` whose text holds `text`.
    Q_INVOKABLE QStringList filesContaining(const QString& folder, const QString& text) const;
    // Property name to type name of the properties `object` itself declares
    // (its base types' left out).
    Q_INVOKABLE QVariantMap declaredProperties(QObject* object) const;
    // Writes `json` as the user theme file `name` (the theme model follows
    // the folder on its own); false when it cannot be written.
    Q_INVOKABLE bool writeUserTheme(const QString& name, const QString& json) const;
    Q_INVOKABLE bool removeUserTheme(const QString& name) const;
    // The family the font file names itself by, read from the file, and
    // whether it draws each of the code points.
    Q_INVOKABLE QString fontFamily(const QUrl& file) const;
    Q_INVOKABLE bool fontHasGlyphs(const QUrl& file, const QVariantList& codePoints) const;
    // The addresses the engine's network access asked for, from any thread,
    // in order; each engine's network access is made to record them.
    Q_INVOKABLE QStringList networkRequests() const;
    // Asks the window of `item` for frames until what the test set is drawn
    // (false after `timeout` ms without a frame). Qt Quick Test's
    // waitForRendering waits for a frame without asking for one, so on a
    // still window it sat out its whole time-out before going on.
    Q_INVOKABLE bool waitForFrame(QObject* item, int timeout = 90000) const;
    // Text as a keyboard sends it, a key press and release per character
    // carrying the character's text, in any script, as the program's test
    // driver types it, to the window of `item`; and as an
    // input method commits it, one commit per character, to the window's
    // focus item.
    Q_INVOKABLE void typeText(QObject* item, const QString& text) const;
    Q_INVOKABLE void commitText(QObject* item, const QString& text) const;
    Q_INVOKABLE void clearNetworkRequests();
    // The warning and critical messages raised so far, those a test named
    // with ignoreWarning included: a test waits here for a warning it named
    // that comes from another thread's work (a failed fetch), so that it
    // arrives before the test function ends.
    Q_INVOKABLE QStringList warnings() const;
    // The debug lines logged since the last clearLogLines, in order.
    Q_INVOKABLE QStringList logLines() const;
    Q_INVOKABLE void clearLogLines();
    // A language of the test's own: every text of the translation context
    // `context` reads `prefix` followed by its source text, and the engine
    // translates again; an empty prefix goes back to the source texts.
    Q_INVOKABLE void translateContext(const QString& context, const QString& prefix);

    // Exported files: a path for `name` in this run's temporary folder (no
    // file there yet), the file's bytes as Latin-1 text (every byte one
    // character, so encodings and line ends show as written; empty when
    // unreadable), and its records as Python's csv module reads them (a
    // list of lists of texts), or the reader's error as a text.
    Q_INVOKABLE QString scratchFile(const QString& name) const;
    Q_INVOKABLE QString fileBytes(const QString& path) const;
    Q_INVOKABLE QVariant csvRecords(const QString& path) const;
    // Outside readers of what the interface draws, prints and sends. The
    // QR codes zbarimg (zbar-tools) reads in an image (a grab result's
    // image): drawn over `ground` (a code drawn on transparent), turned to
    // its negative when `negative` (a light code on a dark popup), and
    // given a white quiet zone; one text per code, its bytes as Latin-1.
    Q_INVOKABLE QStringList decodeQr(const QVariant& image, const QColor& ground, bool negative) const;
    // Runs an outside program (python3, pdfinfo, pdftoppm, zbarimg) with
    // `input` on its standard input: {exitCode, output}, exit code -1 when
    // it did not start or end within 30 s.
    Q_INVOKABLE QVariantMap run(const QString& program, const QStringList& arguments,
                                const QString& input = QString()) const;
    // Folders and symbolic links on the disk, for the gate through which
    // folders leave the program: makeFolder makes `relative` (and its
    // parents) below this run's temporary folder and answers its absolute
    // path (empty on failure); makeLink makes `link` point at `target`;
    // fileUrl is the program's form of a folder's address
    // (QUrl::fromLocalFile, so "#" and "?" come encoded).
    Q_INVOKABLE QString makeFolder(const QString& relative) const;
    Q_INVOKABLE bool makeLink(const QString& target, const QString& link) const;
    Q_INVOKABLE QString fileUrl(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }
    // Copies the catalogue `source` (a resource path such as
    // ":/Translations/i18n/Tessaro_es.qm") into the user translations folder
    // as `name` (the language model follows the folder on its own); false
    // when it cannot be written.
    Q_INVOKABLE bool writeUserCatalogue(const QString& name, const QString& source) const;
    Q_INVOKABLE bool removeUserCatalogue(const QString& name) const;

    // Charts (com.quennic.tessaro.tscharts): the label texts that the chart
    // view `chart` lays out for its axis `axis`, in tick order, as they were
    // at its last layout; empty while it has laid out none for that axis.
    Q_INVOKABLE QStringList chartAxisLabels(QObject* chart, QObject* axis) const;
    // Whether the chart view `chart` draws each of its spline series through
    // the series' points: no animation of the curve runs, and the curve it
    // draws passes through the points as the plot area maps them now (a
    // change whose animation waits for its start is drawn the old way
    // still). False for a chart without a spline series with points.
    Q_INVOKABLE bool chartCurvesAtPoints(QObject* chart) const;

    // The staking models of a Cardano currency, the real classes, filled as
    // the currency model fills them from the node service: rows given as
    // maps of their record's fields (a pool's "retirementAnnounced" and
    // "retirementEffective" epochs; a DRep's "delegatedRepresentative" as
    // hexadecimal text). A later batch updates the known ids in place and
    // appends the others. The models belong to `parent`
    // (StakingSupport.cpp).
    Q_INVOKABLE QObject* stakePools(int walletType, const QVariantList& pools, QObject* parent) const;
    Q_INVOKABLE void addStakePools(QObject* model, const QVariantList& pools) const;
    Q_INVOKABLE QObject* delegatedReps(int walletType, const QVariantList& reps, QObject* parent) const;
    Q_INVOKABLE void addDelegatedReps(QObject* model, const QVariantList& reps) const;

    // --- Exchange offers (the offers popup) ---
    // The currency model's offer list, the real class (TSExchangeData),
    // filled as the exchange flow fills it: offers as maps of their record's
    // fields ("toType", "toAddress", "toName", "value", "minAmount",
    // "maxAmount" as decimal digits or amounts, "exchangeId",
    // "exchangeName", "offerType", "direction", "exchangeSigType",
    // "valueFiatType"). A later batch updates the known offers in place and
    // appends the others. The model belongs to `parent`
    // (ExchangeSupport.cpp).
    Q_INVOKABLE QObject* exchangeData(const QVariantList& offers, QObject* parent) const;
    Q_INVOKABLE void addExchangeOffers(QObject* model, const QVariantList& offers) const;
    Q_INVOKABLE void setExchangeRefreshing(QObject* model, bool refreshing) const;
    Q_INVOKABLE void setExchangeError(QObject* model, bool error) const;

    // --- Model watches (the wallet screens' proxies) ---
    // A watch on `model` (a QAbstractItemModel; null for anything else),
    // owned by the model: Qt's QAbstractItemModelTester checks every
    // change it announces (a broken rule is a warning, which fails the
    // test), and the watch counts the resets and the other changes.
    Q_INVOKABLE QObject* watchModel(QObject* model) const;

public slots:
    void openUrl(const QUrl& url) { opened_.append(url.toString()); }

private:
    QStringList opened_;
    std::unique_ptr<QTranslator> translator_;
};

// What watchModel gives: the model's announcements since the watch began
// or was last cleared, counted by kind.
class ModelWatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(int resets READ resets NOTIFY counted)
    Q_PROPERTY(int changes READ changes NOTIFY counted)

public:
    explicit ModelWatch(QAbstractItemModel* model);
    int resets() const { return resets_; }
    // Rows inserted, removed or moved, data or layout changed.
    int changes() const { return changes_; }
    Q_INVOKABLE void clear()
    {
        resets_ = changes_ = 0;
        emit counted();
    }

signals:
    void counted();

private:
    int resets_ = 0;
    int changes_ = 0;
};

}  // namespace harness
