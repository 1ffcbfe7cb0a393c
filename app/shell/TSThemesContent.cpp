// Reading a theme file's bytes: strict JSON through rapidjson's iterative
// parser within a size and a nesting limit, its members converted to the
// values the theme model keeps. Kept apart from the model so that the
// reader can be fuzzed on its own.

#include <QColor>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "app/shell/TSThemes.h"

namespace {

// Iterative parsing keeps a deep document off the stack; this handler
// stops it at the depth limit. It builds nothing: the document is parsed
// again once the depth is known to be sane.
class DepthLimit : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthLimit> {
public:
    bool Default() { return true; }
    bool StartObject() { return ++depth <= TSThemes::kMaxThemeDepth; }
    bool EndObject(rapidjson::SizeType) { return --depth, true; }
    bool StartArray() { return ++depth <= TSThemes::kMaxThemeDepth; }
    bool EndArray(rapidjson::SizeType) { return --depth, true; }
    int depth = 0;
};

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

QString ParseErrorText(const QString& message, size_t offset)
{
    return QStringLiteral("%1, offset %2").arg(message).arg(offset);
}

// One JSON value as a theme holds it; invalid for a value without a kind
// (null, an array, an empty object), with `path` naming the offending member
// below this one.
QVariant PropertyValue(const rapidjson::Value& value, QString* path)
{
    switch (value.GetType()) {
    case rapidjson::kFalseType:
        return false;
    case rapidjson::kTrueType:
        return true;
    case rapidjson::kNumberType:
        return value.GetDouble();
    case rapidjson::kStringType: {
        const QString text = QString::fromUtf8(value.GetString(), value.GetStringLength());
        if (QColor::isValidColorName(text))
            return QColor::fromString(text);
        return text;
    }
    case rapidjson::kObjectType: {
        if (value.MemberCount() == 0)
            return {};
        QVariantMap map;
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            const QString name = QString::fromUtf8(it->name.GetString(), it->name.GetStringLength());
            QString below;
            const QVariant converted = PropertyValue(it->value, &below);
            if (!converted.isValid()) {
                *path = below.isEmpty() ? name : name + QLatin1Char('.') + below;
                return {};
            }
            map.insert(name, converted);
        }
        return map;
    }
    default:
        return {};
    }
}

}  // namespace

QVariantMap TSThemes::readThemeContent(const QByteArray& bytes, TSInfo::ThemeErrorE* error, QString* errorInfo)
{
    errorInfo->clear();
    qsizetype skipped = 0;
    for (const char mark : {'\xEF', '\xBB', '\xBF'})
        if (skipped < bytes.size() && bytes.at(skipped) == mark)
            ++skipped;
    if (bytes.size() > kMaxThemeFileSize) {
        *error = TSInfo::THE_ParseError;
        *errorInfo = ParseErrorText(QStringLiteral("The theme file is larger than %1 bytes.").arg(kMaxThemeFileSize),
                                    size_t(kMaxThemeFileSize));
        return {};
    }
    const char* text = bytes.constData() + skipped;
    const size_t length = size_t(bytes.size() - skipped);

    rapidjson::Reader reader;
    DepthLimit depth;
    rapidjson::MemoryStream stream(text, length);
    rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, depth);
    QString message;
    if (result.IsError() && result.Code() == rapidjson::kParseErrorTermination) {
        message = QStringLiteral("Objects and arrays nested deeper than %1 levels.").arg(kMaxThemeDepth);
    } else if (result.IsError()) {
        rapidjson::ParseErrorCode code = result.Code();
        // The iterative parser calls a document whose first token starts no
        // value empty; the default parser, whose messages theme authors
        // know, calls it an invalid value. Only whitespace, or the zero byte
        // that rapidjson takes for the end, makes it empty.
        if (code == rapidjson::kParseErrorDocumentEmpty && result.Offset() < length && text[result.Offset()] != '\0')
            code = rapidjson::kParseErrorValueInvalid;
        message = QString::fromLatin1(rapidjson::GetParseError_En(code));
    }
    if (result.IsError()) {
        *error = TSInfo::THE_ParseError;
        *errorInfo = ParseErrorText(message, result.Offset() + size_t(skipped));
        return {};
    }

    // The same bytes again, as they are: Document::Parse(text, length) would
    // take a second byte-order mark of its own.
    rapidjson::Document document;
    rapidjson::MemoryStream again(text, length);
    document.ParseStream<kParseFlags>(again);
    if (document.HasParseError() || !document.IsObject()) {
        // A well-formed document whose root is no object.
        *error = TSInfo::THE_ParseError;
        *errorInfo = ParseErrorText(QStringLiteral("The document root must be an object."), size_t(skipped));
        return {};
    }

    QVariantMap content;
    const rapidjson::Value& root = document;
    for (auto it = root.MemberBegin(); it != root.MemberEnd(); ++it) {
        const QString name = QString::fromUtf8(it->name.GetString(), it->name.GetStringLength());
        QString below;
        const QVariant value = PropertyValue(it->value, &below);
        if (!value.isValid()) {
            *error = TSInfo::THE_WrongMemberType;
            *errorInfo = below.isEmpty() ? name : name + QLatin1Char('.') + below;
            return {};
        }
        content.insert(name, value);
    }
    return content;
}
