/*
 * Stands in for the application's models and shell objects in QML tests. Most calls that matter to
 * a test are logged as a name with its arguments, and the answer then comes from a scripted field,
 * from rows held in memory, or from a real object made on first use. Row models keep each row as a
 * map and number the roles as names turn up; the more special doubles read and write through those
 * roles. Formatting, 256-bit arithmetic and text conversion go to the real classes, so tests see
 * their true results. Some asynchronous calls emit their signal before returning when scripted to,
 * and are otherwise only logged.
 */
#include "gui/tests/harness/Doubles.h"

#include <algorithm>

#include <QDateTime>
#include <QMutexLocker>
#include <QPainter>
#include <QPrinter>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QRegularExpression>

#include "app/models/FoundationTypes.h"
#include "app/shell/FolderGate.h"
#include "app/shell/Gradient.h"
#include "app/shell/QRParts.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSPassMan.h"
#include "app/models/TSWallets.h"
#include "app/shell/TSApplication.h"
#include "shared/tools/TSTools.h"

namespace {

// Both recorders build their entries here, and ArgsOf reads the same two keys back, so the key
// names must change together.
QVariantMap Call(const QString& name, const QVariantList& args)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("args"), args}};
}

// Gives one element for each matching call, in call order, and that element is the call's whole
// argument list: two calls with 1 and then 2 give [[1], [2]], not [1, 2].
QVariantList ArgsOf(const QVariantList& calls, const QString& name)
{
    QVariantList found;
    for (const QVariant& call : calls) {
        const QVariantMap map = call.toMap();
        if (map.value(QStringLiteral("name")).toString() == name)
            found.append(QVariant(map.value(QStringLiteral("args"))));
    }
    return found;
}

}  // namespace

void CallRecorder::clearCalls()
{
    calls_.clear();
    emit callsChanged();
}

QVariantList CallRecorder::callsOf(const QString& name) const
{
    return ArgsOf(calls_, name);
}

void CallRecorder::record(const QString& name, const QVariantList& args)
{
    calls_.append(Call(name, args));
    emit callsChanged();
}

RowModelDouble::RowModelDouble(QObject* parent) : TSItemModel(parent)
{
    // currencyObject hands this out for type -1, so a binding on "nothing selected" reads an
    // object whose type is -1 instead of null.
    placeholder_ = new QQmlPropertyMap(this);
    placeholder_->insert(QStringLiteral("type"), -1);
    // Explicit C++ ownership keeps the QML engine from claiming the object when a method call
    // returns it to a script. The model is its parent and deletes it.
    QQmlEngine::setObjectOwnership(placeholder_, QQmlEngine::CppOwnership);
}

// The model is a flat list, so a valid parent, meaning one of the rows, has no children.
int RowModelDouble::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

// Goes from role number to name and from name to the row's value. A role that this row lacks reads
// as an invalid variant, even when other rows carry it.
QVariant RowModelDouble::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || !m_roleNames.contains(role))
        return {};
    return rows_.at(index.row()).value(QString::fromLatin1(m_roleNames.value(role)));
}

// Numbers the roles afresh in the order names turn up, row by row and by key within a row: rows
// {b, a} and {c} give a, b and c the numbers UserRole + 1, + 2 and + 3. A role number is therefore
// good only until the next call.
void RowModelDouble::setRows(const QVariantList& rows)
{
    // Rows, role numbers and details objects change together inside one reset, since nothing a
    // view read earlier, role numbers included, holds afterwards.
    beginResetModel();
    rows_.clear();
    m_roleNames.clear();
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const QByteArray name = it.key().toLatin1();
            // The current count gives a free number because this class either adds names or clears
            // them all, and never takes a single one out.
            if (!m_roleNames.values().contains(name))
                m_roleNames.insert(Qt::UserRole + 1 + int(m_roleNames.size()), name);
        }
        rows_.append(map);
    }
    // Details objects belong to the rows they were made from.
    for (const auto& details : std::as_const(details_))
        delete details.data();
    details_.clear();
    endResetModel();
}

void RowModelDouble::insertRow(int row, const QVariantMap& values)
{
    // beginInsertRows needs a position from 0 to the row count. With three rows, -1 becomes 0 and
    // inserts at the front, and 9 becomes 3 and appends.
    row = std::clamp(row, 0, int(rows_.size()));
    // New names get their numbers before the insertion is announced, so a view that reads the row
    // while handling the signal can already find them.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QByteArray name = it.key().toLatin1();
        if (!m_roleNames.values().contains(name))
            m_roleNames.insert(Qt::UserRole + 1 + int(m_roleNames.size()), name);
    }
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(row, values);
    endInsertRows();
}

// Replaces the whole map, so a role missing from the new values reads as invalid afterwards. An
// index outside the rows is ignored.
void RowModelDouble::setRow(int row, const QVariantMap& values)
{
    if (row < 0 || row >= rows_.size())
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QByteArray name = it.key().toLatin1();
        if (!m_roleNames.values().contains(name))
            m_roleNames.insert(Qt::UserRole + 1 + int(m_roleNames.size()), name);
    }
    rows_[row] = values;
    // Without a list of roles the signal means that any role may have changed, which fits a row
    // replaced as a whole.
    emit dataChanged(index(row, 0), index(row, 0));
}

// Changes one role of one row and names just that role in the signal. The value is not compared
// with the old one, so writing the same value signals again; callers that want quiet must compare
// first. The return value is false only for a row out of range.
bool RowModelDouble::writeRole(int row, const QString& role, const QVariant& value)
{
    if (row < 0 || row >= rows_.size())
        return false;
    const QByteArray name = role.toLatin1();
    int key = m_roleNames.key(name, -1);
    // The role numbers given here lie above Qt::UserRole, so -1 can stand for a name the model has
    // not met. Such a name is registered on the spot.
    if (key == -1) {
        key = Qt::UserRole + 1 + int(m_roleNames.size());
        m_roleNames.insert(key, name);
    }
    rows_[row].insert(role, value);
    emit dataChanged(index(row, 0), index(row, 0), {key});
    return true;
}

QVariant RowModelDouble::addMissingTokens(QVariantList tokenList)
{
    // One argument, the list (braces alone would copy the list as the arguments).
    record(QStringLiteral("addMissingTokens"), QVariantList{QVariant(tokenList)});
    // An invalid variant means that no answer was scripted. An empty map is a valid variant, so a
    // test can script that too.
    if (addMissingTokensAnswer_.isValid())
        return addMissingTokensAnswer_;
    // Without a script, the tokens marked as supported are reported as added: A with supported
    // true and B with false give the list [A]. The rows themselves stay as they are.
    QStringList added;
    for (const QVariant& token : std::as_const(tokenList))
        if (token.toMap().value(QStringLiteral("supported")).toBool())
            added.append(token.toMap().value(QStringLiteral("name")).toString());
    // The real model's answer when nothing failed.
    return QVariantMap{{QStringLiteral("err"), int(TSInfo::EC_NO_ERROR)}, {QStringLiteral("added"), added}};
}

void RowModelDouble::clearMissingTokens()
{
    record(QStringLiteral("clearMissingTokens"), {});
    // The call is logged either way, but the signal is sent only when there was something to
    // clear.
    if (missingTokens_.isEmpty())
        return;
    missingTokens_.clear();
    emit missingTokensChanged();
}

// Compares as 64-bit integers, so it does not matter whether the row or the caller holds the type
// as an int, an enum value or a wider number. The first match wins, and a row without a type
// counts as type 0.
int RowModelDouble::rowOfType(const QVariant& type) const
{
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_.at(row).value(QStringLiteral("type")).toLongLong() == type.toLongLong())
            return row;
    return -1;
}

// Gives QML one lasting object for each type, filled from the row on first request and returned
// again until setRows deletes it. Bindings can thus stay on the object while setData updates its
// values. A type without a row gives null.
QObject* RowModelDouble::currencyObject(int type)
{
    if (type == -1)
        return placeholder_;
    const int row = rowOfType(type);
    if (row < 0)
        return nullptr;
    // The lookup adds an empty guarded pointer for a type not asked for before. The guard also
    // turns null if the object is deleted, so a new one is then made under the same key.
    QPointer<QQmlPropertyMap>& details = details_[type];
    if (!details) {
        details = new QQmlPropertyMap(this);
        QQmlEngine::setObjectOwnership(details, QQmlEngine::CppOwnership);
        const QVariantMap& values = rows_.at(row);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            details->insert(it.key(), *it);
    }
    return details;
}

// Views may write three roles by this way: favorite, hidden and userData. Any other role, or an
// index outside the rows, returns false and leaves no entry in the log.
bool RowModelDouble::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString name = QString::fromLatin1(m_roleNames.value(role));
    if (!index.isValid() || index.row() >= rows_.size()
        || (name != QStringLiteral("favorite") && name != QStringLiteral("hidden")
            && name != QStringLiteral("userData")))
        return false;
    record(QStringLiteral("setData"), {index.row(), value, name});
    // The check comes after the logging, so a test that refuses a role can still see that the
    // write was tried.
    if (refusedRoles_.contains(name))
        return false;
    QVariantMap& values = rows_[index.row()];
    // Writing the value already held counts as success, but no view is told, since nothing
    // changed.
    if (values.value(name) == value)
        return true;
    values.insert(name, value);
    // value() looks the object up without adding an entry. An object not yet requested needs no
    // update, because currencyObject will fill it from the row, which already holds the new value.
    const QPointer<QQmlPropertyMap> details = details_.value(values.value(QStringLiteral("type")).toInt());
    if (details)
        details->insert(name, value);
    emit dataChanged(index, index, {role});
    return true;
}

// Reduces the type to its parent and judges by the first row of that parent: one non-empty field
// among rpcUrl, explorerUrl and explorerApiKey is enough. A parent without a row counts as not
// customized.
bool RowModelDouble::isCustomizedNetwork(TSInfo::WalletTypeE type) const
{
    const qlonglong parent = static_cast<quint32>(TSTools::ParentType(FoundationType(type)));
    for (const QVariantMap& values : rows_) {
        if (values.value(QStringLiteral("type")).toLongLong() != parent)
            continue;
        return !values.value(QStringLiteral("rpcUrl")).toString().isEmpty()
               || !values.value(QStringLiteral("explorerUrl")).toString().isEmpty()
               || !values.value(QStringLiteral("explorerApiKey")).toString().isEmpty();
    }
    return false;
}

// The call is logged for every type, but a row changes only when the type is found and already has
// a lastUsed value; a model without that role never gains it here.
void RowModelDouble::selectCurrency(int type)
{
    record(QStringLiteral("selectCurrency"), {type});
    // As the real model: a currency whose rows carry a last use is stamped
    // with now, so that lists sorted by it move the currency to the front.
    const int row = type == -1 ? -1 : rowOfType(type);
    const QString lastUsed = QStringLiteral("lastUsed");
    if (row < 0 || !rows_.at(row).contains(lastUsed))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // Two selections within the same clock tick carry equal times, and the second then sends no
    // signal.
    if (rows_.at(row).value(lastUsed).toDateTime() == now)
        return;
    rows_[row].insert(lastUsed, now);
    emit dataChanged(index(row, 0), index(row, 0), {roleForName(lastUsed)});
}

// The rows decide which currencies exist: a type without a row is logged and goes no further. A
// known one is passed to the real object, the same one that fiatCurrency and the value formatting
// ask.
void RowModelDouble::selectFiat(int type)
{
    record(QStringLiteral("selectFiat"), {type});
    if (rowOfType(type) >= 0)
        realFiats()->selectFiat(static_cast<TSInfo::FiatTypeE>(type));
}

int RowModelDouble::fiatCurrency()
{
    return realFiats()->fiatCurrency();
}

QString RowModelDouble::valueWithSymbol(int type, double value)
{
    // As in selectFiat, the rows decide what is known, so a type without a row gives an empty text
    // instead of reaching the real formatter.
    if (rowOfType(type) < 0)
        return QString();
    return realFiats()->valueWithSymbol(static_cast<TSInfo::FiatTypeE>(type), value);
}

// Made on first use, without a library, settings or currencies: it asks
// nothing of the network and only formats.
TSFiatCurrencies* RowModelDouble::realFiats()
{
    // The model is the parent and deletes the object along with itself. One instance serves all
    // calls, so a currency selected through it stays in force for the later ones.
    if (!realFiats_)
        realFiats_ = new TSFiatCurrencies(nullptr, nullptr, nullptr, this);
    return realFiats_;
}

// Both the argument and the row's type are reduced to their parent before they are compared, so
// the caller may pass a network's type or that of a token on it.
int RowModelDouble::findCurrencyIdx(const QVariant& parentType, const QString& contractAddress) const
{
    const auto parentOf = [](const QVariant& type) {
        return TSTools::ParentType(FoundationType(static_cast<TSInfo::WalletTypeE>(type.toLongLong())));
    };
    const auto parent = parentOf(parentType);
    for (int row = 0; row < rows_.size(); ++row) {
        const QVariantMap& values = rows_.at(row);
        // A missing type would read as 0 and could match a real parent, so rows without one are
        // passed over.
        if (!values.contains(QStringLiteral("type")) || parentOf(values.value(QStringLiteral("type"))) != parent)
            continue;
        const QString address = values.value(QStringLiteral("currencyAddress")).toString();
        // An empty contract address looks for a row without a contract, which may hold either no
        // address or forty zeros. Otherwise case is ignored, since the same hex address may be
        // written with different capitals: 0xAB finds 0xab.
        if (contractAddress.isEmpty() ? (address.isEmpty() || address == QString(40, QLatin1Char('0')))
                                      : address.compare(contractAddress, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

QString RowModelDouble::valueNAWithSymbolFromAmount(const TSAmount& amount, int numDecimals)
{
    return realFiats()->valueNAWithSymbolFromAmount(amount, numDecimals);
}

QString RowModelDouble::currencyName(const QVariant& type) const
{
    const int row = rowOfType(type);
    return row < 0 ? QString() : rows_.at(row).value(QStringLiteral("name")).toString();
}

QString RowModelDouble::currencyShortName(const QVariant& type) const
{
    const int row = rowOfType(type);
    return row < 0 ? QString() : rows_.at(row).value(QStringLiteral("shortName")).toString();
}

// Looks at rows of the wallet type only and returns the first match, on the main address first and
// then on the row's further addresses. The main address must match exactly, while the further ones
// are compared without regard to case.
int RowModelDouble::findAddress(const QVariant& walletType, const QString& address) const
{
    for (int row = 0; row < rows_.size(); ++row) {
        const QVariantMap& values = rows_.at(row);
        if (values.value(QStringLiteral("walletType")).toLongLong() != walletType.toLongLong())
            continue;
        if (values.value(QStringLiteral("publicAddress")).toString() == address)
            return row;
        const QVariantList all = values.value(QStringLiteral("allAddressesRole")).toList();
        // An empty address is kept from matching here, as an entry without an address would equal
        // it. It can still match a row whose main address is empty.
        for (const QVariant& entry : all)
            if (entry.toMap().value(QStringLiteral("address")).toString().compare(address, Qt::CaseInsensitive) == 0
                && !address.isEmpty())
                return row;
    }
    return -1;
}

bool RowModelDouble::walletExists(const QVariant& walletType, const QString& address) const
{
    return findAddress(walletType, address) >= 0;
}

// Type -1 is refused by a signal sent before the call returns. For other types the call is only
// logged and no answer is sent from here.
void RowModelDouble::resolveAddress(TSInfo::WalletTypeE walletType, QString address)
{
    record(QStringLiteral("resolveAddress"), {static_cast<int>(walletType), address});
    if (static_cast<int>(walletType) == -1)
        emit addressResolved(TSInfo::EC_COMMAND_NOT_ALLOWED, walletType, address, {});
}

void RowModelDouble::changeWalletPassword(TSInfo::WalletTypeE walletType, QString publicAddress, QString oldPassword,
                                          QString newPassword)
{
    // Building a string from pointer and length makes a copy with its own buffer, where a plain
    // QString copy would share one. The log thus keeps the text even if the caller's buffer is
    // later overwritten in place.
    record(QStringLiteral("changeWalletPassword"),
           {static_cast<int>(walletType), publicAddress, QString(oldPassword.constData(), oldPassword.size()),
            QString(newPassword.constData(), newPassword.size())});
    // An address that no row holds fails at once with an error signal. For an empty address or a
    // known one, the call only leaves its log entry.
    if (!publicAddress.isEmpty() && findAddress(static_cast<int>(walletType), publicAddress) == -1)
        emit passwordChanged(TSInfo::EC_WRONG_PARAMETER_VALUE, 0, walletType, publicAddress, publicAddress);
}

void RowModelDouble::clearCalls()
{
    calls_.clear();
    emit callsChanged();
}

QVariantList RowModelDouble::callsOf(const QString& name) const
{
    return ArgsOf(calls_, name);
}

void RowModelDouble::record(const QString& name, const QVariantList& args)
{
    calls_.append(Call(name, args));
    emit callsChanged();
}

// The value passes through the library's own type rules and returns by way of an unsigned 32-bit
// number, which bridges the two enums.
TSInfo::BaseTypeE ApplicationDouble::baseType(TSInfo::WalletTypeE x) const
{
    return static_cast<TSInfo::BaseTypeE>(static_cast<quint32>(TSTools::BaseType(FoundationType(x))));
}

TSInfo::WalletTypeE ApplicationDouble::parentType(TSInfo::WalletTypeE x) const
{
    return static_cast<TSInfo::WalletTypeE>(static_cast<quint32>(TSTools::ParentType(FoundationType(x))));
}

void ApplicationDouble::debugLog(TSInfo::DebugLevelE level, const QString& message)
{
    record(QStringLiteral("debugLog"), {int(level), message});
}

bool ApplicationDouble::makeGradient(int width, int height, double rotation, QString fromCol, QString toCol,
                                     bool dithered, QString id)
{
    // The log keeps the order in which the script passed the arguments, while the gradient store
    // takes the id first.
    record(QStringLiteral("makeGradient"), {width, height, rotation, fromCol, toCol, dithered, id});
    return gradients_.make(id, width, height, rotation, fromCol, toCol, dithered);
}

bool ApplicationDouble::makeGradient(int width, int height, double rotation, QString fromCol, QString toCol,
                                     bool dithered, QString id, double corner)
{
    record(QStringLiteral("makeGradient"), {width, height, rotation, fromCol, toCol, dithered, id, corner});
    return gradients_.make(id, width, height, rotation, fromCol, toCol, dithered, corner);
}

QString ApplicationDouble::makeBackdrop(const QImage& picture, int radius)
{
    // The log gets the size of the picture and not its pixels, which keeps entries small and easy
    // to compare.
    record(QStringLiteral("makeBackdrop"), {picture.size(), radius});
    const QString id = backdrops_.make(picture, radius);
    return id.isEmpty() ? QString() : QStringLiteral("image://backdrops/") + id;
}

QString ApplicationDouble::makeWindowBackdrop(QQuickWindow* window, int radius)
{
    // Without a window the log shows the default QSize, which is -1 by -1, and so can be told from
    // a window of no size.
    record(QStringLiteral("makeWindowBackdrop"), {window ? window->size() : QSize(), radius});
    const QString id = backdrops_.makeFromWindow(window, radius);
    return id.isEmpty() ? QString() : QStringLiteral("image://backdrops/") + id;
}

QString ApplicationDouble::amountToString(const TSAmount& amount, int base)
{
    return real()->amountToString(amount, base);
}

QString ApplicationDouble::siteOrigin(const QString& address)
{
    return real()->siteOrigin(address);
}

QString ApplicationDouble::searchFolded(const QString& text)
{
    return real()->searchFolded(text);
}

// A file name that is not in the scripted list still gives a map with the three keys, so a script
// reads an empty name and an invalid time instead of undefined.
QVariantMap ApplicationDouble::backupNameToInfo(QString bkpName) const
{
    for (const QVariant& entry : availableBackups_) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("fileName")).toString() == bkpName)
            return map;
    }
    return {{QStringLiteral("name"), QString()},
            {QStringLiteral("time"), QDateTime()},
            {QStringLiteral("fileName"), bkpName}};
}

QString ApplicationDouble::picturesFolder()
{
    return real()->picturesFolder();
}

// Has the real application cut the data, given as hex digits, into QR codes, and draws them side
// by side on PNG pages of up to perImage codes. Returns the files in page order, or an empty list
// when there are no parts or a page cannot be saved.
QStringList ApplicationDouble::writeBackupPages(const QString& hex, const QString& folder, int perImage, int partType)
{
    QHash<QString, QImage> codes;
    const int parts = real()->generateBackupParts(QByteArray::fromHex(hex.toLatin1()), codes, uint(partType));
    QStringList files;
    // A step below 1 would keep the page loop from ever moving forward.
    if (parts <= 0 || perImage < 1)
        return files;
    // Each pixel of a code is drawn as a block of 6 by 6. The margin is four such blocks, or 24
    // pixels, matching the white border that QR readers expect around a code.
    constexpr int kModule = 6;
    constexpr int kQuiet = 4 * kModule;
    for (int first = 0; first < parts; first += perImage) {
        const int count = std::min(perImage, parts - first);
        // The width starts with the left margin, and each code adds itself and the margin to its
        // right. Two codes of 29 pixels give 24 + 2 * (174 + 24) = 420 across and 174 + 48 = 222
        // down.
        int width = kQuiet;
        int height = 0;
        for (int i = first; i < first + count; ++i) {
            const QImage code = codes.value(QString::number(i));
            width += code.width() * kModule + kQuiet;
            height = std::max(height, code.height() * kModule + 2 * kQuiet);
        }
        QImage page(width, height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the page must be filled before drawing or the
        // margins would not be white.
        page.fill(Qt::white);
        QPainter painter(&page);
        int x = kQuiet;
        for (int i = first; i < first + count; ++i) {
            const QImage code = codes.value(QString::number(i));
            // The painter scales without smoothing unless told otherwise, so the blocks keep the
            // hard edges a reader relies on.
            painter.drawImage(QRect(x, kQuiet, code.width() * kModule, code.height() * kModule), code);
            x += code.width() * kModule + kQuiet;
        }
        painter.end();
        // A page is named after its first code, counted from 1: five codes at two a page give
        // page-1, page-3 and page-5.
        const QString file = folder + QStringLiteral("/page-%1.png").arg(first + 1);
        // One failed save empties the whole answer, though pages saved before it stay in the
        // folder.
        if (!page.save(file, "PNG"))
            return {};
        files.append(file);
    }
    return files;
}

// The one real application object behind this double, made on first use with none of its
// collaborators and deleted with the double. Only calls that can do without those collaborators
// should be passed on to it.
TSApplication* ApplicationDouble::real()
{
    if (!real_) {
        real_ = new TSApplication(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, this);
        // The real clipboard's changes are passed on as the double's own signal, from the first
        // use of the real object onwards.
        connect(real_, &TSApplication::clipboardChanged, this, &ApplicationDouble::clipboardChanged);
    }
    return real_;
}

QString ApplicationDouble::clipboard()
{
    return real()->clipboard();
}

void ApplicationDouble::setClipboard(const QString& text)
{
    real()->setClipboard(text);
}

QString ApplicationDouble::shortcutName(int standardKey)
{
    // A scripted name comes first, so a test need not depend on the key names of the platform it
    // runs on. An empty scripted name counts as none.
    const QString scripted = shortcutNames_.value(standardKey);
    if (!scripted.isEmpty())
        return scripted;
    return real()->shortcutName(static_cast<QKeySequence::StandardKey>(standardKey));
}

int ApplicationDouble::keyboardModifiers()
{
    return int(real()->keyboardModifiers());
}

void ApplicationDouble::wipe(QVariant value)
{
    // Only the length of a text is logged, or -1 for a value that is not a string, so the log
    // never holds the secret: wiping an eight-character password logs 8.
    record(QStringLiteral("wipe"), {value.typeId() == QMetaType::QString ? int(value.toString().size()) : -1});
    real()->wipe(value);
}

QString ApplicationDouble::cachedMapping(const QString& token, const QStringList& available)
{
    record(QStringLiteral("cachedMapping"), {token, available});
    return real()->cachedMapping(token, available);
}

QString ApplicationDouble::arrayToString(const QByteArray& array, TSInfo::TextEncodingTypeE encoding)
{
    record(QStringLiteral("arrayToString"), {array, int(encoding)});
    return real()->arrayToString(array, encoding);
}

QByteArray ApplicationDouble::stringToArray(const QString& text, TSInfo::TextEncodingTypeE encoding)
{
    // The conversion runs before the logging, unlike in arrayToString, because the entry carries
    // the resulting bytes as its third argument.
    const QByteArray bytes = real()->stringToArray(text, encoding);
    record(QStringLiteral("stringToArray"), {text, int(encoding), bytes});
    return bytes;
}

bool ApplicationDouble::makeQRCode(QString text, QColor fgColor, int idx)
{
    record(QStringLiteral("makeQRCode"), {text, fgColor.name(QColor::HexArgb), idx});
    // The highest index taken is 50. A larger one is logged and refused before a code is drawn.
    if (idx > 50)
        return false;
    const QImage image = qrparts::textToQrImage(text, fgColor);
    if (image.isNull())
        return false;
    // The code is drawn before the lock is taken, so a reader of the images waits only for the
    // insertion. A code already stored under this index is replaced.
    QMutexLocker lock(&qrImagesLock_);
    qrImages_.insert(QString::number(idx), image);
    return true;
}

bool ApplicationDouble::printerAvailable()
{
    record(QStringLiteral("printerAvailable"));
    return printers_;
}

// The print dialog as the user plays it here: accepted into the PDF file
// `printToPdf` names, declined while that is empty.
void ApplicationDouble::playPrintDialog()
{
    // The function gets its own copy of the path, so it does not reach back into this object when
    // the dialog is asked for.
    const QString path = printToPdf_;
    TSApplication::setPrintDialog([path](QPrinter& printer, int, int) {
        TSApplication::PrintChoice choice;
        if (path.isEmpty())
            return choice;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        choice.accepted = true;
        return choice;
    });
}

void ApplicationDouble::print(QVariant image)
{
    const QImage picture = image.value<QImage>();
    // A variant that holds no image converts to a null one, which is logged as 0 by 0.
    record(QStringLiteral("print"), {picture.width(), picture.height()});
    // The dialog hook belongs to the class and not to one object, so it is set just before the
    // real call and taken out right after it; left in place, it would answer later print jobs as
    // well.
    playPrintDialog();
    real()->print(image);
    TSApplication::setPrintDialog({});
}

void ApplicationDouble::setBackupPages(int count)
{
    record(QStringLiteral("setBackupPages"), {count});
    // The full set is built first and put in place under the lock, so a reader finds either the
    // old pages or all the new ones. A count of 3 gives the keys 0, 1 and 2, and a count of 0
    // leaves no pages.
    QHash<QString, QImage> pages;
    for (int i = 0; i < count; ++i)
        pages.insert(QString::number(i), qrparts::textToQrImage(QStringLiteral("backup part %1").arg(i), Qt::black));
    QMutexLocker lock(&backupImagesLock_);
    backupImages_ = pages;
}

// The other pages keep their keys, which leaves a gap: after dropping 1 out of three pages, 0 and
// 2 remain and a lookup of 1 finds nothing.
void ApplicationDouble::dropBackupPage(int index)
{
    QMutexLocker lock(&backupImagesLock_);
    backupImages_.remove(QString::number(index));
}

TSInfo::MobileDeviceDataTypeE ApplicationDouble::deviceDataType(QByteArray data)
{
    return real()->deviceDataType(data);
}

QByteArray ApplicationDouble::readFromFile(QString file)
{
    return real()->readFromFile(file);
}

// Works as setBackupPages does, with its own map, lock and text, so the two sets of pages can be
// scripted side by side.
void ApplicationDouble::setMobileQrPages(int count)
{
    record(QStringLiteral("setMobileQrPages"), {count});
    QHash<QString, QImage> pages;
    for (int i = 0; i < count; ++i)
        pages.insert(QString::number(i), qrparts::textToQrImage(QStringLiteral("mobile part %1").arg(i), Qt::black));
    QMutexLocker lock(&mobileQrImagesLock_);
    mobileQrImages_ = pages;
}

void ApplicationDouble::clearImageArray()
{
    record(QStringLiteral("clearImageArray"));
    real()->clearImageArray();
}

// The pictures gather in the real object until printImageArray uses them, so a job runs as clear,
// append for each picture, then print. The log keeps only the sizes.
void ApplicationDouble::appendToImageArray(QVariant image)
{
    const QImage picture = image.value<QImage>();
    record(QStringLiteral("appendToImageArray"), {picture.width(), picture.height()});
    real()->appendToImageArray(image);
}

bool ApplicationDouble::printImageArray()
{
    record(QStringLiteral("printImageArray"));
    playPrintDialog();
    // The result is held back so that the dialog hook can be taken out before the method returns.
    const bool printed = real()->printImageArray();
    TSApplication::setPrintDialog({});
    return printed;
}

QByteArray ApplicationDouble::imageToFileData(QVariant image, QString format)
{
    record(QStringLiteral("imageToFileData"), {format});
    return real()->imageToFileData(image, format);
}

// The answer is scripted by the exact address alone; device and wallet type are only logged. An
// address without a script gives the error type.
TSInfo::AddressTypeE ApplicationDouble::addressType(int device, TSInfo::WalletTypeE walletType, const QString& address)
{
    record(QStringLiteral("addressType"), {device, int(walletType), address});
    return static_cast<TSInfo::AddressTypeE>(addressTypes_.value(address, TSInfo::AT_errType));
}

// Switches between scripted answers and a real password store. The old store is deleted in both
// cases, so calling this with true twice gives a fresh one, and its connections go with it.
void PassManDouble::useReal(bool real)
{
    delete real_;
    real_ = nullptr;
    if (!real)
        return;
    real_ = new TSPassMan(settings_, nullptr, nullptr, nullptr, this);
    // Each signal is tied directly to the double's signal of the same name, so listeners need not
    // know which of the two is answering.
    connect(real_, &TSPassMan::passAvailable, this, &PassManDouble::passAvailable);
    connect(real_, &TSPassMan::passStored, this, &PassManDouble::passStored);
    connect(real_, &TSPassMan::passCancelled, this, &PassManDouble::passCancelled);
    connect(real_, &TSPassMan::bioAvailability, this, &PassManDouble::bioAvailability);
}

void PassManDouble::biometricsAvailability()
{
    record(QStringLiteral("biometricsAvailability"));
    if (real_)
        real_->biometricsAvailability();
}

bool PassManDouble::isPassAvailable(int deviceId, TSInfo::WalletTypeE walletType, const QString& walletAddress)
{
    record(QStringLiteral("isPassAvailable"), {deviceId, int(walletType), walletAddress});
    // The id is narrowed to eight bits for the real object, so it has to lie between 0 and 255;
    // 256 would arrive as 0. Without a real object the scripted flag answers for every wallet.
    return real_ ? real_->isPassAvailable(uchar(deviceId), walletType, walletAddress) : stored_;
}

void PassManDouble::requestPassword(int deviceId, TSInfo::WalletTypeE walletType, const QString& walletAddress)
{
    record(QStringLiteral("requestPassword"), {deviceId, int(walletType), walletAddress});
    if (real_)
        real_->requestPassword(uchar(deviceId), walletType, walletAddress);
}

void PassManDouble::storePassword(int deviceId, TSInfo::WalletTypeE walletType, const QString& publicAddress,
                                  const QString& password, bool persist)
{
    // The password is recorded only as whether one was given.
    record(QStringLiteral("storePassword"), {deviceId, int(walletType), publicAddress, !password.isEmpty(), persist});
    if (real_)
        real_->storePassword(uchar(deviceId), walletType, publicAddress, password, persist);
}

// Writes by row number and role name and accepts any role, unlike the row model's own setData,
// which takes three. A row out of range is logged but changes nothing.
void TransactionsDouble::setData(int idx, const QString& role, const QVariant& value)
{
    record(QStringLiteral("setData"), {idx, role, value});
    writeRole(idx, role, value);
}

QList<int> TransactionsDouble::rolesNamed(const QStringList& names) const
{
    QList<int> roles;
    for (const QString& name : names) {
        // A name that the present rows do not carry has no role number and is left out, so callers
        // never receive a negative role.
        const int role = roleForName(name);
        if (role >= 0)
            roles.append(role);
    }
    return roles;
}

namespace {

// Looked up at each call: setRows numbers the roles afresh.
QList<int> RolesNamed(const TSItemModel& model, const QStringList& names)
{
    QList<int> roles;
    for (const QString& name : names) {
        const int role = model.roleForName(name);
        if (role >= 0)
            roles.append(role);
    }
    return roles;
}

}  // namespace

// walletType is counted as numeric even when a test does not list it, and it is added only if
// absent, so it does not appear twice.
QList<int> RowModelDouble::numRoles() const
{
    QStringList names = numericRoles_;
    if (!names.contains(QStringLiteral("walletType")))
        names.append(QStringLiteral("walletType"));
    return RolesNamed(*this, names);
}

QList<int> TransactionsDouble::numRoles() const
{
    return rolesNamed({QStringLiteral("walletType"), QStringLiteral("transactionDirection"), QStringLiteral("fee"),
                       QStringLiteral("feePrice"), QStringLiteral("feePriceFiat"), QStringLiteral("amount"),
                       QStringLiteral("amountFiat"), QStringLiteral("status")});
}

QList<int> TransactionsDouble::dateTimeRoles() const
{
    return rolesNamed({QStringLiteral("time")});
}

bool ApplicationDouble::writeToFile(const QString& file, const QByteArray& data)
{
    // The log notes the size and not the bytes, but the file is really written, so a test should
    // pass a path it may use.
    record(QStringLiteral("writeToFile"), {file, int(data.size())});
    return real()->writeToFile(file, data);
}

void ApplicationDouble::setWritableLocation(const QString& location)
{
    // Setting the folder already in use sends no signal.
    if (location == writableLocation_)
        return;
    writableLocation_ = location;
    emit writableLocationChanged();
}

// Plays the choice of a new folder: the scripted one is taken over at once. With none scripted,
// the folder stays as it is, as when a user cancels.
void ApplicationDouble::getNewWritableLocation()
{
    record(QStringLiteral("getNewWritableLocation"));
    if (!nextWritableLocation_.isEmpty())
        setWritableLocation(nextWritableLocation_);
}

bool ApplicationDouble::isOwnFolder(const QString& url) const
{
    // Measured against the folder in use now, so the answer for the same address can change after
    // setWritableLocation.
    return foldergate::isSameOrBelow(writableLocation_, url);
}

// Returns the address as given unless the wallet is found and the role is one of two. Asking for
// publicAddress with one of a wallet's further addresses gives that wallet's main address.
QString RowModelDouble::convertAddressToRole(const QVariant& walletType, const QString& address,
                                             const QString& role) const
{
    const int row = findAddress(walletType, address);
    if (row < 0)
        return address;
    const QVariantMap& values = rows_.at(row);
    if (role == QStringLiteral("publicAddress"))
        return values.value(role).toString();
    if (role != QStringLiteral("displayName"))
        return address;
    const auto base = static_cast<quint32>(TSTools::BaseType(FoundationType(
        static_cast<TSInfo::WalletTypeE>(walletType.toLongLong()))));
    // Only these four base types answer with the row's display name. Wallets of other bases show
    // the address, even if their row carries a name.
    const bool named = base == static_cast<quint32>(TSInfo::BT_bitcoin) || base == static_cast<quint32>(TSInfo::BT_eos)
                       || base == static_cast<quint32>(TSInfo::BT_cardano)
                       || base == static_cast<quint32>(TSInfo::BT_cryptoOrg);
    return named ? values.value(role).toString() : address;
}

TSAmount RowModelDouble::fiatValue(TSInfo::WalletTypeE type, TSAmount amount)
{
    return realFiats()->fiatValue(type, amount);
}

// The 256-bit operations go straight to the real object and are not logged, so overflow and
// division by zero behave as they do in the application. The second form of an operation takes a
// plain number on the right.
TSAmount ApplicationDouble::add256(TSAmount left, TSAmount right) { return real()->add256(left, right); }
TSAmount ApplicationDouble::add256(TSAmount left, qulonglong right) { return real()->add256(left, right); }
TSAmount ApplicationDouble::sub256(TSAmount left, TSAmount right) { return real()->sub256(left, right); }
TSAmount ApplicationDouble::sub256(TSAmount left, qulonglong right) { return real()->sub256(left, right); }
TSAmount ApplicationDouble::mul256(TSAmount left, TSAmount right) { return real()->mul256(left, right); }
TSAmount ApplicationDouble::mul256(TSAmount left, qulonglong right) { return real()->mul256(left, right); }
TSAmount ApplicationDouble::div256(TSAmount left, TSAmount right) { return real()->div256(left, right); }
TSAmount ApplicationDouble::div256(TSAmount left, qulonglong right) { return real()->div256(left, right); }
int ApplicationDouble::compare256(TSAmount left, TSAmount right) { return real()->compare256(left, right); }
int ApplicationDouble::compare256(TSAmount left, qulonglong right) { return real()->compare256(left, right); }
TSAmount ApplicationDouble::min256(TSAmount left, TSAmount right) { return real()->min256(left, right); }
bool ApplicationDouble::isNegative256(TSAmount value) { return real()->isNegative256(value); }

QVariantMap TransactionsDouble::feeForAmount(int device, int walletType, const QString& sourcePublicID,
                                             TSAmount amount, int delegation)
{
    // TSAmount is not a type QVariant can be built from directly, so amounts are wrapped with
    // fromValue. The scripted fee is returned whatever the arguments are.
    record(QStringLiteral("feeForAmount"),
           {device, walletType, sourcePublicID, QVariant::fromValue(amount), delegation});
    return feeAnswer_;
}

void TransactionsDouble::checkTransaction(int device, int walletType, const QString& sourcePublicID,
                                          TSAmount amount, const QString& destinationPublicID, TSAmount fee,
                                          TSAmount feePrice, const QString& changePublicID)
{
    record(QStringLiteral("checkTransaction"),
           {device, walletType, sourcePublicID, QVariant::fromValue(amount), destinationPublicID,
            QVariant::fromValue(fee), QVariant::fromValue(feePrice), changePublicID});
    // A scripted status of 0 or more is sent before the call returns, so listeners must be
    // connected first. A negative one leaves the check open.
    if (immediateCheckStatus_ >= 0)
        emit transactionCheckStatus(static_cast<TSInfo::TransactionErrorE>(immediateCheckStatus_));
}

void TransactionsDouble::getExchangeDetails(int device, const QString& exchangeID, int fromType,
                                            const QString& fromPublicID, int toType, const QString& toPublicID,
                                            TSAmount fromAmount, int offerType, bool getOffer,
                                            const QString& refundPublicID)
{
    record(QStringLiteral("getExchangeDetails"),
           {device, exchangeID, fromType, fromPublicID, toType, toPublicID, QVariant::fromValue(fromAmount),
            offerType, getOffer, refundPublicID});
}

void TransactionsDouble::generateUnsignedSpeedupTransaction(int device, int walletType, const QString& txHash,
                                                            bool skipAutoParameters)
{
    record(QStringLiteral("generateUnsignedSpeedupTransaction"), {device, walletType, txHash, skipAutoParameters});
    // Follows the rule of checkTransaction: a value of 0 or more is sent at once, here with empty
    // transaction data, and a negative one sends nothing.
    if (immediateUnsignedError_ >= 0)
        emit unsignedTransactionGenerated(static_cast<TSInfo::ErrorCodeE>(immediateUnsignedError_), uchar(device),
                                          static_cast<TSInfo::WalletTypeE>(walletType), QByteArray(), QString());
}

void TransactionsDouble::signTransactionData(int device, int walletType, const QByteArray& data,
                                             const QString& sourcePublicID, const QString& password,
                                             TSAmount exchangeTransactionID)
{
    record(QStringLiteral("signTransactionData"),
           {device, walletType, data, sourcePublicID, copyOf(password), QVariant::fromValue(exchangeTransactionID)});
}

void TransactionsDouble::generateTransaction(int device, int walletType, const QString& sourcePublicID,
                                             const QString& password, TSAmount exchangeTransactionID,
                                             bool skipAutoParameters)
{
    record(QStringLiteral("generateTransaction"),
           {device, walletType, sourcePublicID, copyOf(password), QVariant::fromValue(exchangeTransactionID),
            skipAutoParameters});
}

// Nothing leaves the program: the log entry is the whole effect, and testOnly is just one more
// argument in it.
void TransactionsDouble::sendTransaction(int walletType, const QByteArray& data, TSAmount exchangeTransactionID,
                                         bool testOnly, const QString& replacingTxHash)
{
    record(QStringLiteral("sendTransaction"),
           {walletType, data, QVariant::fromValue(exchangeTransactionID), testOnly, replacingTxHash});
}

// The wallet views compare with the real model's address, so that the
// doubles and the real back end warn about the same wallet.
QString RowModelDouble::bountyAddress()
{
    return TSWallets::bountyAddress();
}

// --- The custom networks page ---

QList<int> ChainListDouble::numRoles() const
{
    return RolesNamed(*this, {QStringLiteral("chainId"), QStringLiteral("decimals")});
}

QList<int> ChainListDouble::boolRoles() const
{
    return RolesNamed(*this, {QStringLiteral("testnet")});
}

QList<int> CustomNetworksDouble::numRoles() const
{
    return RolesNamed(*this, {QStringLiteral("chainId")});
}

// For the four bases listed the check stays open after logging. For the rest, success is signalled
// before the call returns, with the same addresses, key and chain id that came in.
void CustomNetworksDouble::checkNetworkInfo(TSInfo::BaseTypeE baseType, qlonglong chainId, QString rpcUrl,
                                            QString explorerUrl, QString apiKey)
{
    record(QStringLiteral("checkNetworkInfo"), {int(baseType), chainId, rpcUrl, explorerUrl, apiKey});
    switch (baseType) {
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
    case TSInfo::BT_ripple:
    case TSInfo::BT_solana:
        return;
    default:
        emit networkInfoChecked(TSInfo::EC_NO_ERROR, rpcUrl, explorerUrl, apiKey, chainId);
    }
}

// A call without a scripted answer succeeds, so a test has to script only the errors it wants to
// see.
TSInfo::ErrorCodeE CustomNetworksDouble::answerOf(const QString& call) const
{
    const QVariant answer = answers_.value(call);
    return answer.isValid() ? TSInfo::ErrorCodeE(answer.toInt()) : TSInfo::EC_NO_ERROR;
}

// No row is added, even on success: the log entry and the scripted code are the whole effect.
TSInfo::ErrorCodeE CustomNetworksDouble::addNetwork(TSInfo::WalletTypeE parentType, QString name, QString rpcUrl,
                                                    QString ticker, qlonglong chainId, QString explorerUrl,
                                                    QString explorerApiKey, int decimalPlaces)
{
    record(QStringLiteral("addNetwork"),
           {int(parentType), name, rpcUrl, ticker, chainId, explorerUrl, explorerApiKey, decimalPlaces});
    return answerOf(QStringLiteral("addNetwork"));
}

TSInfo::ErrorCodeE CustomNetworksDouble::changeNetwork(TSInfo::WalletTypeE type, TSInfo::WalletTypeE parentType,
                                                       QString name, QString rpcUrl, QString ticker,
                                                       qlonglong chainId, QString explorerUrl,
                                                       QString explorerApiKey, int decimalPlaces)
{
    record(QStringLiteral("changeNetwork"), {int(type), int(parentType), name, rpcUrl, ticker, chainId, explorerUrl,
                                             explorerApiKey, decimalPlaces});
    return answerOf(QStringLiteral("changeNetwork"));
}

// Unlike adding and changing, removal does alter the rows, provided that the scripted answer is
// success and a row has this type. In other cases only the answer is returned.
TSInfo::ErrorCodeE CustomNetworksDouble::removeNetwork(TSInfo::WalletTypeE type)
{
    record(QStringLiteral("removeNetwork"), {int(type)});
    const TSInfo::ErrorCodeE answer = answerOf(QStringLiteral("removeNetwork"));
    const int row = indexOf(QStringLiteral("type"), int(type));
    if (answer != TSInfo::EC_NO_ERROR || row < 0)
        return answer;
    // A built-in network is never taken out. Removing it means dropping what the user set, so its
    // addresses and key are emptied and its customized mark is lowered.
    if (dataFromRow(row, QStringLiteral("isInternal")).toBool()) {
        for (const char* role : {"rpcUrl", "explorerUrl", "explorerApiKey"})
            writeRole(row, QString::fromLatin1(role), QString());
        writeRole(row, QStringLiteral("isCustomized"), false);
        return answer;
    }
    // The remaining rows are copied out and set again as a whole, since the row model offers no
    // single removal here. Views therefore see a reset, and the roles are renumbered.
    QVariantList rows;
    for (int other = 0; other < rowCount(); ++other) {
        if (other == row)
            continue;
        QVariantMap values;
        // The copy must be complete before setRows runs, which clears these names. Each copied row
        // then holds every role of the model, including those it lacked.
        for (const QByteArray& name : m_roleNames)
            values.insert(QString::fromLatin1(name), dataFromRow(other, QString::fromLatin1(name)));
        rows.append(values);
    }
    setRows(rows);
    return answer;
}

// --- CurrenciesDouble ---

bool CurrenciesDouble::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString name = QString::fromLatin1(m_roleNames.value(role));
    // The row model's setData would refuse newEnabled, so this role is handled here and the others
    // are passed down.
    if (name != QStringLiteral("newEnabled"))
        return RowModelDouble::setData(index, value, role);
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    record(QStringLiteral("setData"), {index.row(), value, name});
    writeRole(index.row(), name, value.toBool());
    // One switched row can change the flag of its parent, so the flags are worked out again after
    // each write.
    updateChildrenNewEnabled();
    return true;
}

// Marks each row that has at least one newly enabled child. With a network of type 1 and tokens 5
// (on) and 6 (off), both with parentType 1, the network gets true and the tokens get false. A row
// of the same type as its supposed parent does not count as a child, so a network that names
// itself as parent is not its own child.
void CurrenciesDouble::updateChildrenNewEnabled()
{
    const QString typeRole = QStringLiteral("type");
    const QString parentRole = QStringLiteral("parentType");
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant type = dataFromRow(row, typeRole);
        bool any = false;
        for (int child = 0; child < rowCount(); ++child) {
            if (child != row && dataFromRow(child, parentRole) == type
                && dataFromRow(child, typeRole) != type && dataFromRow(child, QStringLiteral("newEnabled")).toBool())
                any = true;
        }
        // Writes only where the flag changes, since writeRole signals every time. A flag never set
        // reads as false, so the second test is what gives a row without children its first value.
        if (dataFromRow(row, QStringLiteral("childrenNewEnabled")).toBool() != any
            || !dataFromRow(row, QStringLiteral("childrenNewEnabled")).isValid())
            writeRole(row, QStringLiteral("childrenNewEnabled"), any);
    }
}

void CurrenciesDouble::applyNewEnabled()
{
    record(QStringLiteral("applyNewEnabled"), {});
    const QString typeRole = QStringLiteral("type");
    // This pass must end before isEnabled is copied below: it switches on the parent of every
    // enabled row, so a token that is on never ends up under a network that is off. A row that is
    // its own parent needs no write.
    for (int row = 0; row < rowCount(); ++row) {
        if (!dataFromRow(row, QStringLiteral("newEnabled")).toBool())
            continue;
        const QVariant parent = dataFromRow(row, QStringLiteral("parentType"));
        const int parentRow = indexOf(typeRole, parent);
        if (parentRow >= 0 && parentRow != row)
            writeRole(parentRow, QStringLiteral("newEnabled"), true);
    }
    for (int row = 0; row < rowCount(); ++row)
        writeRole(row, QStringLiteral("isEnabled"), dataFromRow(row, QStringLiteral("newEnabled")).toBool());
    updateChildrenNewEnabled();
}

// The reverse of applyNewEnabled: pending choices are dropped by copying isEnabled back. A row
// without isEnabled reads as off.
void CurrenciesDouble::resetNewEnabled()
{
    record(QStringLiteral("resetNewEnabled"), {});
    for (int row = 0; row < rowCount(); ++row)
        writeRole(row, QStringLiteral("newEnabled"), dataFromRow(row, QStringLiteral("isEnabled")).toBool());
    updateChildrenNewEnabled();
}

TSInfo::ErrorCodeE CurrenciesDouble::answerOf(const QString& call) const
{
    const QVariant answer = answers_.value(call);
    return answer.isValid() ? TSInfo::ErrorCodeE(answer.toInt()) : TSInfo::EC_NO_ERROR;
}

// As with addNetwork, no row appears; a test that needs the new currency in the list has to add it
// itself.
TSInfo::ErrorCodeE CurrenciesDouble::addCustomCurrency(TSInfo::WalletTypeE parentType,
                                                       TSInfo::CustomizableCurrencyTypeE customType, QString name,
                                                       QString shortName, QString address, int decimalPlaces)
{
    record(QStringLiteral("addCustomCurrency"),
           {int(parentType), int(customType), name, shortName, address, decimalPlaces});
    return answerOf(QStringLiteral("addCustomCurrency"));
}

TSInfo::ErrorCodeE CurrenciesDouble::changeCustomCurrency(TSInfo::WalletTypeE walletType, QString name,
                                                          QString shortName, QString address, int decimalPlaces)
{
    record(QStringLiteral("changeCustomCurrency"), {int(walletType), name, shortName, address, decimalPlaces});
    return answerOf(QStringLiteral("changeCustomCurrency"));
}

TSInfo::ErrorCodeE CurrenciesDouble::removeCustomCurrency(TSInfo::WalletTypeE walletType)
{
    record(QStringLiteral("removeCustomCurrency"), {int(walletType)});
    return answerOf(QStringLiteral("removeCustomCurrency"));
}

// --- The WalletConnect popup ---

namespace {
// Returns the version in a pairing link, or -1 if its form is wrong. After the topic must come @1
// or @2, a question mark and at least one key=value pair, where the value may be empty. So
// wc:ab@2?k=v gives 2, while wc:ab@3?k=v and wc:ab@2 give -1.
int linkVersion(const QString& address)
{
    static const QRegularExpression form(
        QStringLiteral("^wc:[^@?]+@([12])\\?[^=&]+=[^&]*(&[^=&]+=[^&]*)*$"));
    const QRegularExpressionMatch match = form.match(address);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

bool WalletConnectDouble::addressValid(const QString& address)
{
    record(QStringLiteral("addressValid"), {address});
    return linkVersion(address) > 0;
}

bool WalletConnectDouble::connectTo(const QString& address)
{
    record(QStringLiteral("connectTo"), {address});
    // The version is kept even when the connection is then refused, and is -1 after a malformed
    // link. The scripted answer can turn down a good link but cannot make a malformed one succeed.
    version_ = linkVersion(address);
    return connectAnswer_ && version_ > 0;
}
