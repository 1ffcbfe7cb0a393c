// The update server's release notes, whatever their text, through the
// interface's own filter (gui/Common/RichTextFilter.js, run by a JavaScript
// engine as the QML one runs it): the filter ends without a script error,
// and Qt's rich text, given what it keeps, asks for no resource (pictures,
// style sheets, backgrounds) and holds no picture or background of one.

#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class WatchedDocument : public QTextDocument {
public:
    bool asked = false;

protected:
    QVariant loadResource(int, const QUrl&) override
    {
        asked = true;
        return {};
    }
};

QJSValue Filter(QJSEngine& engine)
{
    QFile file(QStringLiteral(":/fuzz/RichTextFilter.js"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    // A library script of QML's: the pragma is QML's alone.
    QString script = QString::fromUtf8(file.readAll());
    script.replace(QStringLiteral(".pragma library"), QString());
    const QJSValue loaded = engine.evaluate(script, file.fileName());
    if (loaded.isError())
        std::abort();
    return engine.globalObject().property(QStringLiteral("filterOutsideRichText"));
}

// The filter runs as script, which libFuzzer's coverage does not see: the
// tags and attributes it keeps guide the search instead, one counter for
// each pair of neighbours among them.
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t kept_counters[4096];

void CountKept(const QString& text)
{
    size_t previous = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const qsizetype end = text.indexOf(u'>', at);
        const size_t tag = qHash(QStringView(text).mid(at, end < 0 ? 8 : end - at));
        ++kept_counters[(previous * 31 + tag) % sizeof kept_counters];
        previous = tag;
    }
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_release_notes";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = nullptr;
    static QJSEngine* engine = nullptr;
    static QJSValue filter;
    // Left out of the leak check: the engine's heap holds its objects behind
    // tagged pointers that the check cannot follow, and the font cache
    // grows as faces are first asked for. What this target looks for is
    // what the kept markup loads.
    __lsan_disable();
    if (application == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(Quiet);
        application = new QGuiApplication(argc, argv);
        engine = new QJSEngine;
        filter = Filter(*engine);
    }

    const QString markup = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJSValue kept = filter.call({QJSValue(markup)});
    const bool error = kept.isError() || !kept.isString();
    const QString text = kept.toString();
    if (error)
        __builtin_trap();
    CountKept(text);

    WatchedDocument document;
    document.setHtml(text);
    document.setTextWidth(400);
    (void)document.size();
    if (document.asked)
        __builtin_trap();
    for (const QTextFormat& format : document.allFormats())
        if (format.isImageFormat() || format.hasProperty(QTextFormat::BackgroundImageUrl))
            __builtin_trap();
    __lsan_enable();
    return 0;
}
