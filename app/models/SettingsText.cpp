/*
 * Turns user text into a form without bare separators, and back, and packs such texts into one
 * stored value. Writing escapes each field and then joins them; reading must split first and
 * unescape each piece after, since unescaping earlier would bring back semicolons that look like
 * separators. Nothing is kept between calls.
 */
#include "app/models/SettingsText.h"

namespace {

constexpr QChar kBackslash = u'\\';
const QString kSeparator = QStringLiteral(";;");

} // namespace

QString escapeSettingsText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'.':
            out += QStringLiteral("\\2e");
            break;
        case u'/':
            out += QStringLiteral("\\2f");
            break;
        case u'"':
            out += QStringLiteral("\\22");
            break;
        case u';':
            out += QStringLiteral("\\;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescapeSettingsText(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    const qsizetype size = stored.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = stored.at(i);
        if (c != kBackslash || i + 1 >= size) {
            out += c;
            continue;
        }
        const QChar next = stored.at(i + 1);
        if (next == kBackslash || next == u';') {
            out += next;
            ++i;
            continue;
        }
        if (next == u'2' && i + 2 < size) {
            const QChar code = stored.at(i + 2);
            // A null QChar stands for a code outside the table; then only the backslash is put
            // out, and the next turn reads the "2" as plain text.
            const QChar decoded = code == u'e' ? QChar(u'.') : code == u'f' ? QChar(u'/') : code == u'2' ? QChar(u'"') : QChar();
            if (!decoded.isNull()) {
                out += decoded;
                i += 2;
                continue;
            }
        }
        // Not one of ours: the backslash is plain text.
        out += c;
    }
    return out;
}

QString joinSettingsFields(const QStringList& fields)
{
    // Fields are taken as they are, so a bare ";;" inside one would split it in two on reading. An
    // empty list gives an empty value, which splits into one empty field.
    return fields.join(kSeparator);
}

QStringList splitSettingsFields(const QString& value)
{
    QStringList fields;
    const qsizetype size = value.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = value.at(i);
        if (c == kBackslash) {
            // An escape's second character is never the start of a separator.
            i += 2;
            continue;
        }
        if (c == u';' && i + 1 < size && value.at(i + 1) == u';') {
            fields.append(value.mid(start, i - start));
            i += 2;
            start = i;
            continue;
        }
        ++i;
    }
    // The last field has no separator after it. For "a\;;;b" the loop steps over "\;", cuts "a\;"
    // at the next ";;" and leaves "b" for this line.
    fields.append(value.mid(start));
    return fields;
}
