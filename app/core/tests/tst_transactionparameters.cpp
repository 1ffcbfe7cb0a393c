// The parameter objects of a transaction: their properties, defaults and
// reset values walked through the meta-object system, the setter rule, the
// order of the change signals of a reset, the container's resetAll, the
// members that are not properties, and QML writing the contract selectors
// that read negative there.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSTransactionParameters.h"

namespace {

// This is 2^64 - 1 in decimal, the text describe() gives for an amount or a qulonglong whose low
// 64 bits are all set and nothing above them.
const char* const kAllOnes = "18446744073709551615";
// A value left alone by reset(): it keeps what the test wrote.
const char* const kKept = "kept";

// One property: its class, name and type, and its value at construction and
// after reset(), written as describe() writes values: a text in quotes, an
// amount as its decimal value ("unset" for no value), a byte array as
// "bytes:" and its hexadecimal digits, a number or enumerator as its number.
struct PropertyRow {
    // Matched by content against the entries of kClasses. A row whose class name is misspelt is
    // picked up by no class, and the property count of the class it was meant for then fails.
    const char* className;
    const char* name;
    // The exact spelling that QMetaProperty::typeName() returns. An alias of the same type, such
    // as quint64 where the table has qulonglong, would fail the text comparison.
    const char* type;
    // Compared before the test writes to the property, so it covers the constructor and not the
    // effect of a setter.
    const char* atConstruction;
    // Either a describe() text or the marker kKept. The marker cannot be mistaken for a real text
    // value, because describe() puts quotes around texts and the marker has none.
    const char* afterReset;
};

// In the order of each class's declaration.
const std::vector<PropertyRow> kProperties = {
    {"TPBitcoin", "destination", "QString", "\"\"", "\"\""},
    {"TPBitcoin", "changeAddress", "QString", "\"\"", "\"\""},
    {"TPBitcoin", "amount", "TSAmount", "0", "0"},
    {"TPBitcoin", "fee", "TSAmount", "0", "0"},

    {"TPStellar", "destination", "QString", "\"\"", "\"\""},
    {"TPStellar", "amount", "TSAmount", "0", "0"},
    {"TPStellar", "fee", "TSAmount", "0", "0"},
    {"TPStellar", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPStellar", "memo", "QString", "\"\"", "\"\""},
    {"TPStellar", "createDestination", "uchar", "255", "255"},

    {"TPRipple", "destination", "QString", "\"\"", "\"\""},
    {"TPRipple", "amount", "TSAmount", "0", "0"},
    {"TPRipple", "fee", "TSAmount", "0", "0"},
    {"TPRipple", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPRipple", "destinationTag", "QString", "\"\"", "\"\""},

    {"TPEthereum", "destination", "QString", "\"\"", "\"\""},
    {"TPEthereum", "amount", "TSAmount", "0", "0"},
    {"TPEthereum", "gasPrice", "TSAmount", "0", "0"},
    {"TPEthereum", "gasLimit", "TSAmount", "0", "0"},
    {"TPEthereum", "maxPriorityFee", "TSAmount", kAllOnes, kAllOnes},
    {"TPEthereum", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPEthereum", "customData", "QByteArray*", "bytes:", "bytes:"},
    {"TPEthereum", "chainId", "qlonglong", "2147483647", "2147483647"},
    {"TPEthereum", "multiplier", "TSAmount", "1", "1"},
    {"TPEthereum", "currencyTicker", "QString", "\"\"", "\"\""},
    {"TPEthereum", "callFunction", "TSInfo::EthCallE", "0", "0"},
    {"TPEthereum", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPEthereum", "currencyType", "TSInfo::CustomizableCurrencyTypeE", "0", "0"},

    {"TPEos", "destination", "QString", "\"\"", "\"\""},
    {"TPEos", "amount", "TSAmount", "0", "0"},
    {"TPEos", "destinationOwner", "QString", "\"\"", "\"\""},
    {"TPEos", "destinationActive", "QString", "\"\"", "\"\""},
    {"TPEos", "netStake", "qlonglong", "0", "0"},
    {"TPEos", "cpuStake", "qlonglong", "0", "0"},
    {"TPEos", "ramBytesValue", "qlonglong", "0", "0"},
    {"TPEos", "ramValue", "qlonglong", "0", "0"},
    {"TPEos", "expiration", "TSAmount", kAllOnes, kAllOnes},
    {"TPEos", "refBlockNum", "uint", "4294967295", "4294967295"},
    {"TPEos", "refBlockPrefix", "TSAmount", kAllOnes, kAllOnes},
    {"TPEos", "memo", "QString", "\"\"", "\"\""},

    {"TPBnb", "destination", "QString", "\"\"", "\"\""},
    {"TPBnb", "amount", "TSAmount", "0", "0"},
    {"TPBnb", "accountNumber", "TSAmount", kAllOnes, kAllOnes},
    {"TPBnb", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPBnb", "memo", "QString", "\"\"", "\"\""},
    {"TPBnb", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPBnb", "networkId", "QString", "\"\"", "\"\""},
    {"TPBnb", "callFunction", "TSInfo::BnbCallE", "707561466", "707561466"},
    {"TPBnb", "sourceNum", "qulonglong", "0", "0"},

    {"TPTron", "destination", "QString", "\"\"", "\"\""},
    {"TPTron", "amount", "TSAmount", "0", "0"},
    {"TPTron", "timeStamp", "TSAmount", kAllOnes, kAllOnes},
    {"TPTron", "expiration", "TSAmount", kAllOnes, kAllOnes},
    {"TPTron", "refBlockBytes", "uint", "4294967295", "4294967295"},
    {"TPTron", "refBlockHash", "TSAmount", kAllOnes, kAllOnes},
    {"TPTron", "customData", "QByteArray*", "bytes:", "bytes:"},
    {"TPTron", "multiplier", "TSAmount", "1", "1"},
    {"TPTron", "currencyTicker", "QString", "\"\"", "\"\""},
    {"TPTron", "callFunction", "TSInfo::EthCallE", "0", "0"},
    {"TPTron", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPTron", "currencyType", "TSInfo::CustomizableCurrencyTypeE", "0", "0"},

    {"TPCardano", "destination", "QString", "\"\"", "\"\""},
    {"TPCardano", "changeAddress", "QString", "\"\"", "\"\""},
    {"TPCardano", "amount", "TSAmount", "0", "0"},
    {"TPCardano", "fee", "TSAmount", "0", "0"},
    {"TPCardano", "ttl", "qulonglong", kAllOnes, kAllOnes},
    {"TPCardano", "delegation", "TSInfo::DelegationTaskE", "0", "0"},
    {"TPCardano", "withdrawAmount", "TSAmount", "0", "0"},
    {"TPCardano", "poolHash", "QString", "\"\"", "\"\""},
    {"TPCardano", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPCardano", "multiplier", "TSAmount", "unset", "1"},
    {"TPCardano", "currencyTicker", "QString", "\"\"", kKept},
    {"TPCardano", "delegatedRep", "QString", "\"FF\"", "\"\""},

    {"TPPolkadot", "destination", "QString", "\"\"", "\"\""},
    {"TPPolkadot", "amount", "TSAmount", "0", "0"},
    {"TPPolkadot", "tip", "TSAmount", "0", "0"},
    {"TPPolkadot", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPPolkadot", "era", "uint", "128", "128"},
    {"TPPolkadot", "type", "TSInfo::DotFunctionE", "1", "1"},

    {"TPSolana", "destination", "QString", "\"\"", "\"\""},
    {"TPSolana", "amount", "TSAmount", "0", "0"},
    {"TPSolana", "type", "TSInfo::SolFunctionE", "0", "0"},
    {"TPSolana", "refBlockHash", "QString", "\"\"", "\"\""},
    {"TPSolana", "createAccount", "bool", "false", "false"},
    {"TPSolana", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPSolana", "multiplier", "TSAmount", "unset", "1"},
    {"TPSolana", "currencyTicker", "QString", "\"\"", kKept},
    {"TPSolana", "fee", "TSAmount", "0", "0"},
    {"TPSolana", "siteTransfer", "bool", "false", "false"},
    {"TPSolana", "siteTransfers", "QVariantList", "list:0", "list:0"},
    {"TPSolana", "siteMemo", "QString", "\"\"", "\"\""},

    {"TPCryptoOrg", "destination", "QString", "\"\"", "\"\""},
    {"TPCryptoOrg", "amount", "TSAmount", "0", "0"},
    {"TPCryptoOrg", "gasPrice", "TSAmount", "0", "0"},
    {"TPCryptoOrg", "gasLimit", "TSAmount", "500000", "500000"},
    {"TPCryptoOrg", "memo", "QString", "\"\"", "\"\""},
    {"TPCryptoOrg", "currencyAddress", "QString", "\"\"", "\"\""},
    {"TPCryptoOrg", "nonce", "TSAmount", kAllOnes, kAllOnes},
    {"TPCryptoOrg", "timeOutBlock", "TSAmount", kAllOnes, kAllOnes},
    {"TPCryptoOrg", "multiplier", "TSAmount", kAllOnes, "1"},
    {"TPCryptoOrg", "currencyTicker", "QString", "\"\"", "\"\""},
};

// The container's members, in their order.
const QList<QByteArray> kMembers = {"bitcoin", "stellar", "ripple", "ethereum", "eos",   "bnb",
                                    "tron",    "cardano", "polkadot", "solana",  "cryptoOrg"};
// Parallel to kMembers: index i of one list belongs to index i of the other, and the tests index
// both with the same counter. A new member needs an entry at the same place in both, and its rows
// in kProperties.
const QList<QByteArray> kClasses = {"TPBitcoin", "TPStellar", "TPRipple", "TPEthereum", "TPEos",      "TPBnb",
                                    "TPTron",    "TPCardano", "TPPolkadot", "TPSolana", "TPCryptoOrg"};

// The order of a reset's signals where it is not the declaration order.
const QHash<QByteArray, QList<QByteArray>> kResetOrder = {
    {"TPCardano",
     {"destination", "changeAddress", "amount", "fee", "multiplier", "ttl", "delegation", "withdrawAmount", "poolHash",
      "currencyAddress", "delegatedRep"}},
    {"TPSolana",
     {"destination", "amount", "multiplier", "type", "refBlockHash", "createAccount", "currencyAddress", "fee",
      "siteTransfer", "siteTransfers", "siteMemo"}},
};

// Turns a property value of any type used in the table into one text, so that a single column can
// hold the expected values of amounts, texts, arrays and numbers. The branches go by the exact
// meta-type, and whatever none of them catches is read as a signed number at the end.
QString describe(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<TSAmount>()) {
        const TSAmount amount = value.value<TSAmount>();
        // Tested before the plain number is written, so that an unset 0 reads "unset" and a
        // settled 0 reads "0". This is what separates the multiplier of a new TPCardano from its
        // amount. An unset amount holding 5 would read "unset 5".
        if (amount.state() == TSAmount::BS_Unset)
            return amount.value() ? QStringLiteral("unset ") + QString::fromStdString(amount.value().str(10))
                                  : QStringLiteral("unset");
        const QString number = QString::fromStdString(amount.value().str(10));
        // A state that is neither unset nor normal gets the suffix, so a partial 7 reads "7
        // partial" and cannot match a table entry of "7".
        return amount.state() == TSAmount::BS_Normal ? number : number + QStringLiteral(" partial");
    }
    if (type == QMetaType::fromType<QString>())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    // The property holds a pointer. A null pointer and an empty array give different texts, "null"
    // and "bytes:", so the table's "bytes:" also states that the object has an array to point to.
    if (type == QMetaType::fromType<QByteArray*>()) {
        const QByteArray* bytes = value.value<QByteArray*>();
        return bytes == nullptr ? QStringLiteral("null") : QStringLiteral("bytes:") + QString::fromLatin1(bytes->toHex());
    }
    // Has to come before the numeric fallback, which would turn true into "1" and miss the "true"
    // and "false" of the table.
    if (type == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Only the length goes into the text: an empty list is "list:0" and the one-entry list from
    // otherValue() is "list:1". The content of the entries is not compared.
    if (type == QMetaType::fromType<QVariantList>())
        return QStringLiteral("list:") + QString::number(value.toList().size());
    // Unsigned types are read as unsigned, since a qulonglong with all 64 bits set would come out
    // of toLongLong() as -1 instead of 18446744073709551615.
    if (type == QMetaType::fromType<quint64>() || type == QMetaType::fromType<quint32>()
        || type == QMetaType::fromType<uchar>())
        return QString::number(value.toULongLong());
    // Signed numbers and enumerators.
    return QString::number(value.toLongLong());
}

// Records the change signals of several objects in the order they come.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // Connects the change signals of the object's own class to hit() and remembers the label its
    // entries will carry. One log can watch several objects, which is how the resetAll tests see
    // the order across the whole container.
    void watch(QObject* object, const QByteArray& label)
    {
        const QMetaObject* meta = object->metaObject();
        // The slot is looked up by its signature text, so hit() has to stay in a slots section and
        // keep its name and empty parameter list. Otherwise the index is -1 and nothing gets
        // connected.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        // Starting at the offset leaves out what QObject itself declares, namely objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                connect(object, property.notifySignal(), this, slot);
        }
        // The key is the object's address, which hit() gets back from sender(). The test that
        // calls this picks the label: the class name for a single object, or the member name when
        // the whole container is watched.
        labels.insert(object, label);
    }

    // Entries have the form label, dot, property, for example "cardano.multiplier". The tests
    // clear the list before a step so that it then holds the signals of that step alone.
    QStringList entries;
    QHash<QObject*, QByteArray> labels;

public slots:
    // One slot serves all connected signals, so it has to ask which signal called it. sender() and
    // senderSignalIndex() give that answer only while a slot is running because of a signal; a
    // direct call of hit() would dereference a null sender.
    void hit()
    {
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        QByteArray name = signal.name();
        // Cuts the last seven characters without looking at them: "amountChanged" becomes
        // "amount". This relies on the naming that propertiesDefaultsAndResets() checks for each
        // property.
        name.chop(int(qstrlen("Changed")));
        entries.append(QString::fromLatin1(labels.value(sender()) + '.' + name));
    }
};

// A value of the property's type that differs from `current`.
QVariant otherValue(const QMetaProperty& property, const QVariant& current, QByteArray* bytes)
{
    // The result has to differ from the current value, or the setter stays silent and the caller's
    // signal check fails. The fixed text, the 777 and the five bytes work because no property in
    // the table starts with them.
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<QString>())
        return QStringLiteral("changed ") + QLatin1String(property.name());
    if (type == QMetaType::fromType<TSAmount>())
        return QVariant::fromValue(TSAmount(777ULL));
    if (type == QMetaType::fromType<QByteArray*>()) {
        *bytes = QByteArray::fromHex("a9059cbb00");
        // The variant carries only the pointer to the caller's array, not the bytes, so that array
        // must still exist when the variant is written to the property.
        return QVariant::fromValue(bytes);
    }
    if (type == QMetaType::fromType<bool>())
        return !current.toBool();
    if (type == QMetaType::fromType<QVariantList>())
        return QVariantList{QVariantMap{{QStringLiteral("recipient"), QStringLiteral("changed")}}};
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        for (int k = 0; k < e.keyCount(); ++k) {
            // Takes the first key with another value. A callFunction that stands at 0 skips keys
            // worth 0 and gets the first one that is not.
            if (e.value(k) != current.toInt())
                return e.value(k);
        }
        // Reached when no key has a value other than the current one; the caller then receives an
        // invalid variant.
        return {};
    }
    // 77 fits each numeric property type in the table, down to uchar with its limit of 255. The 78
    // covers a property that already stands at 77.
    return current.toULongLong() == 77 ? 78 : 77;
}

// Goes through the meta-object system rather than the typed getter, so a loop over kMembers can
// reach each member by name. An unknown name gives an invalid variant and therefore a null
// pointer.
QObject* member(TSTransactionParameters& parameters, const QByteArray& name)
{
    return parameters.property(name.constData()).value<QObject*>();
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each test builds its own parameter
// objects, so a value written in one is not seen by the next. The QML registration in
// qmlWritesTheSelectors() is the exception, as it applies to the whole process.
class TestTransactionParameters : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the registration is done by the time a test
    // reads or writes a property.
    void initTestCase() { registerSharedMetaTypes(); }

    // The container: eleven read-only constant members, each its own object
    // of its class, declared to QML as the singleton type of its name.
    void containerMembers()
    {
        TSTransactionParameters parameters;
        const QMetaObject& meta = TSTransactionParameters::staticMetaObject;
        // Subtracting the offset leaves the members declared by the container itself. The check
        // also keeps the index below within the property list, since a failing QCOMPARE returns
        // from the test.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), kMembers.size());
        // Collects the addresses already met, so two members that share one object would be
        // noticed even if both had the right class.
        QSet<QObject*> seen;
        for (qsizetype i = 0; i < kMembers.size(); ++i) {
            const QMetaProperty property = meta.property(meta.propertyOffset() + int(i));
            QCOMPARE(QByteArray(property.name()), kMembers[i]);
            QCOMPARE(QByteArray(property.typeName()), kClasses[i] + '*');
            QVERIFY(property.isConstant() && property.isFinal() && !property.isWritable());
            QObject* object = member(parameters, kMembers[i]);
            // Has to stay ahead of the lines that use the pointer: on failure QVERIFY leaves the
            // function before they dereference it.
            QVERIFY(object != nullptr);
            QCOMPARE(QByteArray(object->metaObject()->className()), kClasses[i]);
            // The members have no QObject parent, so the object tree does not tie their lifetime
            // to the container.
            QCOMPARE(object->parent(), nullptr);
            // Each class derives directly from QObject. The other tests depend on this, because
            // they walk properties from propertyOffset() and would miss any that an intermediate
            // base class declared.
            QCOMPARE(object->metaObject()->superClass(), &QObject::staticMetaObject);
            QVERIFY(!seen.contains(object));
            seen.insert(object);
            const QMetaObject* own = object->metaObject();
            // If the class info is absent, the index is -1 and the value comes back null, which as
            // an empty byte array fails against "true".
            QCOMPARE(QByteArray(own->classInfo(own->indexOfClassInfo("QML.Singleton")).value()), QByteArray("true"));
        }
    }

    // Every property of every class as the table gives it: name, type and
    // order, its signal, its value at construction and after reset(), and
    // the signals of one reset in their order.
    void propertiesDefaultsAndResets()
    {
        TSTransactionParameters parameters;
        for (qsizetype c = 0; c < kClasses.size(); ++c) {
            const QByteArray className = kClasses[c];
            QObject* object = member(parameters, kMembers[c]);
            const QMetaObject* meta = object->metaObject();
            // The filter keeps the table's order, so row p and the class's own property p must be
            // the same one. Moving a property in a class means moving its row too.
            std::vector<PropertyRow> rows;
            for (const PropertyRow& row : kProperties) {
                if (className == row.className)
                    rows.push_back(row);
            }
            // Guards the later loops, which use the row number as a property index. A property
            // added to a class without a row fails here.
            QCOMPARE(meta->propertyCount() - meta->propertyOffset(), int(rows.size()));

            // Signals in the order of the properties, and nothing else.
            QList<QByteArray> signalNames;
            for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
                // Slots and invokable methods such as reset are passed over. A signal that belongs
                // to no property makes the list longer than expected and fails the comparison
                // below.
                if (meta->method(m).methodType() == QMetaMethod::Signal)
                    signalNames.append(meta->method(m).methodSignature());
            }
            QList<QByteArray> expectedSignals;
            for (const PropertyRow& row : rows)
                expectedSignals.append(QByteArray(row.name) + "Changed()");
            QCOMPARE(signalNames, expectedSignals);

            // Declared outside the property loop because otherValue() hands out a pointer to it,
            // which has to stay valid for both writes of the same value.
            QByteArray bytes;
            // Holds what was read back after each write, for the rows marked kKept. For a byte
            // array it holds just the object's own pointer, which would show the state after the
            // reset, so the marker suits only properties read by value, such as the two texts that
            // use it.
            QList<QVariant> written;
            SignalLog log;
            // The log belongs to one pass of the loop, so each class starts with an empty list and
            // its connections end with the pass.
            log.watch(object, className);
            for (size_t p = 0; p < rows.size(); ++p) {
                const PropertyRow& row = rows[p];
                const QMetaProperty property = meta->property(meta->propertyOffset() + int(p));
                const QByteArray where = className + "::" + row.name;
                QVERIFY2(QByteArray(property.name()) == row.name, where.constData());
                QVERIFY2(QByteArray(property.typeName()) == row.type,
                         (where + " is " + property.typeName()).constData());
                QVERIFY2(property.isReadable() && property.isWritable() && property.isFinal(), where.constData());
                QVERIFY2(QByteArray(property.notifySignal().methodSignature()) == QByteArray(row.name) + "Changed()",
                         where.constData());
                QCOMPARE(describe(property.read(object)), QString::fromLatin1(row.atConstruction));

                // A different value is stored and announced once.
                const QVariant other = otherValue(property, property.read(object), &bytes);
                log.entries.clear();
                // write() returns false when the value cannot be converted to the property's type,
                // so a wrong type from otherValue() shows up here and not as a missing signal.
                QVERIFY2(property.write(object, other), where.constData());
                // The list must equal this single entry, so a setter that also announces another
                // property fails as well.
                QCOMPARE(log.entries, QStringList{QString::fromLatin1(className + '.' + row.name)});
                written.append(property.read(object));
                // The same value again: nothing.
                QVERIFY(property.write(object, other));
                // The one entry left is from the first write.
                QCOMPARE(log.entries.size(), 1);
            }

            log.entries.clear();
            // Called by name, as QML would do it, so reset() has to be a slot or invokable. By now
            // each property holds a value other than its reset value, which is why the reset is
            // expected to announce all of them except the kept ones.
            QVERIFY(QMetaObject::invokeMethod(object, "reset"));
            QStringList expectedOrder;
            // A class without an entry yields an empty list and falls back to the table's order.
            // The entries for TPCardano and TPSolana name 11 of their 12 properties:
            // currencyTicker is absent because the reset does not touch it.
            const QList<QByteArray> order = kResetOrder.value(className);
            if (!order.isEmpty()) {
                for (const QByteArray& name : order)
                    expectedOrder.append(QString::fromLatin1(className + '.' + name));
            } else {
                for (const PropertyRow& row : rows)
                    expectedOrder.append(QString::fromLatin1(className + '.' + row.name));
            }
            QCOMPARE(log.entries, expectedOrder);

            for (size_t p = 0; p < rows.size(); ++p) {
                const PropertyRow& row = rows[p];
                const QMetaProperty property = meta->property(meta->propertyOffset() + int(p));
                // Compares the characters, not the pointers, because equal literals need not share
                // one address. For the currencyTicker of TPCardano the expected text is "changed
                // currencyTicker" in quotes.
                const QString expected = qstrcmp(row.afterReset, kKept) == 0 ? describe(written[qsizetype(p)])
                                                                              : QString::fromLatin1(row.afterReset);
                QVERIFY2(describe(property.read(object)) == expected,
                         qPrintable(QStringLiteral("%1::%2 after reset is %3")
                                        .arg(QString::fromLatin1(className), QString::fromLatin1(row.name),
                                             describe(property.read(object)))));
            }
        }
    }

    // Texts compare by content, byte arrays by bytes, amounts with their
    // state.
    void setterRule()
    {
        TSTransactionParameters parameters;
        TPEthereum& ethereum = *parameters.ethereum();
        QSignalSpy destination(&ethereum, &TPEthereum::destinationChanged);
        ethereum.setDestination(QString());
        ethereum.setDestination(QStringLiteral(""));
        // A null QString and an empty one compare equal, so neither call changes the empty
        // destination the object starts with.
        QCOMPARE(destination.count(), 0);
        ethereum.setDestination(QStringLiteral("0x1111111111111111111111111111111111111111"));
        ethereum.setDestination(QStringLiteral("0x1111111111111111111111111111111111111111"));
        QCOMPARE(destination.count(), 1);

        QSignalSpy data(&ethereum, &TPEthereum::customDataChanged);
        ethereum.setCustomData(QByteArray(""));
        // Writing an empty array over the empty one from construction changes no bytes and so
        // sends no signal.
        QCOMPARE(data.count(), 0);
        ethereum.setCustomData(QByteArray::fromHex("00ff"));
        ethereum.setCustomData(QByteArray::fromHex("00ff"));
        QCOMPARE(data.count(), 1);
        // Through the property: the object's own array is read, and a write
        // copies the bytes behind the pointer.
        QByteArray given = QByteArray::fromHex("0102");
        // The property's type is a pointer, so the address of a local array is passed. Changing
        // that array on the next line must not reach the object, which keeps 01 02 while the local
        // one becomes 09 02.
        QVERIFY(ethereum.setProperty("customData", QVariant::fromValue(&given)));
        given[0] = 9;
        QCOMPARE(ethereum.values().customData, QByteArray::fromHex("0102"));
        // Both ways of reading lead to the same address, the array inside the object, so a reader
        // sees later changes without fetching the pointer again.
        QCOMPARE(ethereum.property("customData").value<QByteArray*>(), ethereum.customData());
        // One signal for 00 ff and one for 01 02. Altering the local array afterwards sends none.
        QCOMPARE(data.count(), 2);

        // An unset amount where a settled 0 was is a change; the same number
        // and state again is none.
        TPBitcoin& bitcoin = *parameters.bitcoin();
        QSignalSpy amount(&bitcoin, &TPBitcoin::amountChanged);
        bitcoin.setAmount(TSAmount(0ULL));
        QCOMPARE(amount.count(), 0);
        bitcoin.setAmount(TSAmount());
        // Both amounts have the value 0 and differ only in state, so a setter that compared the
        // numbers alone would miss this change.
        QCOMPARE(amount.count(), 1);
        QCOMPARE(bitcoin.amount().state(), TSAmount::BS_Unset);
        bitcoin.setAmount(TSAmount(uint256_t(0ULL), TSAmount::BS_Unset));
        QCOMPARE(amount.count(), 1);
    }

    // A fresh set of parameters differs from its reset form only in the
    // multipliers with no value yet and in Cardano's representative.
    void resetAllFromConstruction()
    {
        TSTransactionParameters parameters;
        SignalLog log;
        for (const QByteArray& name : kMembers)
            log.watch(member(parameters, name), name);
        parameters.resetAll();
        // The three multipliers go to 1, from unset in cardano and solana and from 2^64 - 1 in
        // cryptoOrg, and the representative goes from "FF" to an empty text. Objects come in the
        // container's order, properties in the order of each reset. The extra parentheses keep the
        // macro from splitting the list at its commas.
        QCOMPARE(log.entries, (QStringList{"cardano.multiplier", "cardano.delegatedRep", "solana.multiplier",
                                           "cryptoOrg.multiplier"}));
        log.entries.clear();
        parameters.resetAll();
        // All values already equal their reset values, so a second reset is silent. QML bindings
        // on these properties are then not evaluated again.
        QCOMPARE(log.entries, QStringList());

        parameters.cardano()->setCurrencyTicker(QStringLiteral("HOSKY"));
        parameters.solana()->setCurrencyTicker(QStringLiteral("USDC"));
        parameters.resetAll();
        // The tickers of these two objects survive a reset, so whoever starts a new transaction
        // has to set them anew or will find the previous text.
        QCOMPARE(parameters.cardano()->currencyTicker(), QStringLiteral("HOSKY"));
        QCOMPARE(parameters.solana()->currencyTicker(), QStringLiteral("USDC"));
        QCOMPARE(parameters.ethereum()->chainId(), qint64(2147483647));
    }

    // The members the back end alone writes come back without signals.
    void membersWithoutSignals()
    {
        TSTransactionParameters parameters;
        // Brings the objects to their reset form first. Without it the reset below would also
        // announce the three multipliers and the representative, and the log would not show this
        // test's changes alone.
        parameters.resetAll();
        parameters.bitcoin()->setUnspentOutputs(
            {{QStringLiteral("aa"), 1, uint256_t(5ULL), QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT"), 2}});
        parameters.ethereum()->setAutoParameters(false);
        parameters.tron()->setAutoParameters(false);
        parameters.tron()->setFeeLimit(15000000);
        TPSolana& solana = *parameters.solana();
        solana.setSignatureEntries({std::vector<uint8_t>(64, 1)});
        solana.setMessageAccountKeys({std::vector<uint8_t>(32, 2)});
        solana.setHeaderBytes({2, 1, 3});
        solana.setAdditionalData({4, 5});
        // A list that is not empty also switches the type to SF_CustomInstructions, as the next
        // line checks. The log does not exist yet, so this change of type is not recorded.
        solana.setInstructionList({SolanaInstruction{{{std::vector<uint8_t>(32, 3), 0}}, {1, 2}}});
        QCOMPARE(solana.type(), TSInfo::SF_CustomInstructions);

        // Created after the writes, so it sees only what the reset announces.
        SignalLog log;
        for (const QByteArray& name : kMembers)
            log.watch(member(parameters, name), name);
        parameters.resetAll();
        // Of everything written above, the type alone is a property. It falls back from
        // SF_CustomInstructions to SF_Transfer, while the other members change without a word to
        // QML.
        QCOMPARE(log.entries, QStringList{"solana.type"});
        QVERIFY(parameters.bitcoin()->unspentOutputs().isEmpty());
        QVERIFY(parameters.ethereum()->autoParameters());
        QVERIFY(parameters.tron()->autoParameters());
        // The reset value is -1 and not 0, so code that reads the limit has to expect a negative
        // number.
        QCOMPARE(parameters.tron()->feeLimit(), qint64(-1));
        QVERIFY(solana.instructionList().empty());
        QVERIFY(solana.signatureEntries().empty());
        QVERIFY(solana.messageAccountKeys().empty());
        // The header returns to 1, 0, 1 and not to zeros.
        QCOMPARE(solana.headerBytes(), (std::array<uint8_t, 3>{1, 0, 1}));
        QVERIFY(solana.additionalData().empty());
    }

    // The instruction setter decides the type; a WalletConnect request sets
    // the type first, so the setter then changes nothing.
    void solanaInstructionSetter()
    {
        TPSolana solana;
        QSignalSpy type(&solana, &TPSolana::typeChanged);
        // This first change of type accounts for the count of 1. The setter below arrives at the
        // same type, and writing an equal value sends nothing.
        solana.setType(TSInfo::SF_CustomInstructions);
        solana.setInstructionList({SolanaInstruction{{}, {7}}});
        QCOMPARE(type.count(), 1);
        solana.setInstructionList({});
        // An empty list takes the type back to SF_Transfer, even though the type had been set by
        // hand before. A caller that wants another type with an empty list has to set it after the
        // instructions.
        QCOMPARE(solana.type(), TSInfo::SF_Transfer);
        QCOMPARE(type.count(), 2);
        solana.setInstructionList({});
        QCOMPARE(type.count(), 2);
    }

    // Selectors above 2^31 read negative in QML; written there by name they
    // reach C++ as the contract's selector.
    void qmlWritesTheSelectors()
    {
        // Must run before the component is created, as the import in the QML text is resolved
        // against the registered types.
        qmlRegisterTypesAndRevisions<TSInfo>("com.quennic.tessaro", 1);
        TSTransactionParameters parameters;
        // Declared after the parameters and therefore destroyed before them, so no binding can
        // outlive the object it reads. The engine does not take over a context property.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("parameters"), &parameters);
        QQmlComponent writer(&engine);
        writer.setData(R"(
            import QtQml
            import com.quennic.tessaro 1.0
            QtObject {
                Component.onCompleted: {
                    parameters.ethereum.callFunction = TSInfo.ETHC_Transfer
                    parameters.tron.callFunction = TSInfo.ETHC_TransferOut
                    parameters.bnb.callFunction = TSInfo.BNBC_TransferOut
                    parameters.cardano.delegation = TSInfo.DT_Delegate
                }
                property bool isTransfer: parameters.ethereum.callFunction === TSInfo.ETHC_Transfer
            })",
                       QUrl(QStringLiteral("qrc:/writer.qml")));
        // create() runs the onCompleted handler before it returns, so the values are already in
        // the C++ objects when the checks start.
        std::unique_ptr<QObject> object(writer.create());
        QVERIFY2(object, qPrintable(writer.errorString()));
        // The binding reads the selector back in QML and compares it strictly with the enumerator,
        // so both must arrive there as the same negative number.
        QVERIFY(object->property("isTransfer").toBool());
        // The cast drops the sign for the comparison: 0xA9059CBB is 2835717307, which as a signed
        // 32-bit number reads 2835717307 - 2^32 = -1459249989.
        QCOMPARE(static_cast<uint32_t>(parameters.ethereum()->callFunction()), 0xA9059CBBu);
        QCOMPARE(static_cast<uint32_t>(parameters.tron()->callFunction()), 0xAA7415F5u);
        QCOMPARE(static_cast<uint32_t>(parameters.bnb()->callFunction()), 0x800819C0u);
        QCOMPARE(parameters.cardano()->delegation(), TSInfo::DT_Delegate);
    }
};

// Supplies main() with an application object, which the QML engine needs. The moc output is
// included below because the Q_OBJECT classes are defined in this source and not in a header.
QTEST_MAIN(TestTransactionParameters)
#include "tst_transactionparameters.moc"
