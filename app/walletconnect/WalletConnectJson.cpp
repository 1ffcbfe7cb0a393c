// The JSON writer of outgoing WalletConnect messages. It writes what
// QJsonDocument cannot: 64-bit integers exactly (the request ids of version 2
// are 19-digit numbers that a double would round) and doubles in their
// shortest general form, with no whitespace.

#include "app/walletconnect/WalletConnectBase.h"

#include <QLocale>
#include <QMetaType>

#include <cmath>
#include <cstdlib>

namespace {

// A JSON string (RFC 8259, section 7): the quotation mark, the reverse
// solidus and the control characters escaped, everything else as it is.
QString JsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1StringView("\\\"");
            break;
        case '\\':
            out += QLatin1StringView("\\\\");
            break;
        case '\b':
            out += QLatin1StringView("\\b");
            break;
        case '\f':
            out += QLatin1StringView("\\f");
            break;
        case '\n':
            out += QLatin1StringView("\\n");
            break;
        case '\r':
            out += QLatin1StringView("\\r");
            break;
        case '\t':
            out += QLatin1StringView("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// The shortest decimal text that reads back as `d`, in the general format of
// printf's %g: exponent notation (two exponent digits at least) when the
// decimal exponent is below -4 or not below the number of significant
// digits, plain notation otherwise. QString::number's 'g' does not follow
// that rule with the shortest precision (it writes 0.0001 as 1e-04).
QString ShortestGeneral(double d)
{
    // "-d.ddde+XX": the shortest significant digits and the exponent.
    const QString e = QString::number(d, 'e', QLocale::FloatingPointShortest);
    const qsizetype at = e.indexOf(QLatin1Char('e'));
    const bool negative = e.startsWith(QLatin1Char('-'));
    QString digits = e.mid(negative ? 1 : 0, at - (negative ? 1 : 0));
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(at + 1).toInt();
    const int precision = static_cast<int>(digits.size());

    QString out = negative ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent >= precision) {
        out += digits.left(1);
        if (precision > 1)
            out += QLatin1Char('.') + digits.mid(1);
        out += (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+"))
               + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        out += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        out += digits.left(exponent + 1);
        if (precision > exponent + 1)
            out += QLatin1Char('.') + digits.mid(exponent + 1);
    }
    return out;
}

template <typename Map>
QString JsonObject(const Map& map)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += JsonString(it.key()) + QLatin1Char(':') + WalletConnectBase::toJSON(it.value());
    }
    return out + QLatin1Char('}');
}

}  // namespace

QString WalletConnectBase::toJSON(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::UInt:
        return QString::number(value.toUInt());
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double: {
        const double d = value.toDouble();
        // JSON has no text for these.
        if (!std::isfinite(d))
            return QStringLiteral("null");
        return ShortestGeneral(d);
    }
    case QMetaType::QString:
        return JsonString(value.toString());
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        QString out = QStringLiteral("[");
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            out += JsonString(list.at(i));
        }
        return out + QLatin1Char(']');
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QString out = QStringLiteral("[");
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            out += toJSON(list.at(i));
        }
        return out + QLatin1Char(']');
    }
    case QMetaType::QVariantMap:
        return JsonObject(value.toMap());
    case QMetaType::QVariantHash:
        return JsonObject(value.toHash());
    default:
        return {};
    }
}
