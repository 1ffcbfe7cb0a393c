// The QR processors: the order of every signal a collecting processor sends
// for each sequence of codes (one recorder for all of them), series read
// back from the writer's images through zbarimg in any order, the part
// model under Qt's model tester, and the text processor.

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "app/shell/QRParts.h"
#include "app/shell/TSBackupModel.h"
#include "app/shell/TSQRProcessors.h"
#include "app/shell/tests/QrTestSupport.h"

namespace {

// The seed fixes the result, so a failing run repeats with the same bytes. The bound is exclusive,
// so bytes run from 0 to 255, zeros included, which also tries the joining code on data that is
// not text.
QByteArray randomBytes(int length, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(length, '\0');
    for (char& byte : data)
        byte = char(generator.bounded(256));
    return data;
}

// Every signal of `processor`, in order, each with what it carries and with
// the state the processor shows at that moment.
class Recorder : public QObject {
public:
    // The recorder lives in the processor's thread, so its lambdas run inside the emit and read
    // size() and complete() as they stand halfway through a change. Passing `this` as the context
    // ends the connections with the recorder.
    explicit Recorder(TSQRBackupProcessor* processor)
    {
        connect(processor, &TSQRBackupProcessor::sizeChanged, this,
                [this, processor] { events << QStringLiteral("size %1").arg(processor->size()); });
        // The number is the signal's own argument, not the processor's state, so a reset shows up
        // as the value of kAllParts rather than as a part number.
        connect(processor, &TSQRBackupProcessor::availableChanged, this,
                [this](uint idx) { events << QStringLiteral("available %1").arg(idx); });
        connect(processor, &TSQRBackupProcessor::completeChanged, this, [this, processor] {
            events << QStringLiteral("complete %1").arg(processor->complete() ? "true" : "false");
        });
        connect(processor, &TSQRBackupProcessor::errorDetected, this,
                [this](TSInfo::RestoreErrorE error) { events << QStringLiteral("error %1").arg(int(error)); });
    }
    QStringList events;
};

} // namespace

// The tests share only the table of codes, which initTestCase fills once and the others just read.
// Each makes its own processor, so none depends on what an earlier one collected.
class TestQrProcessors : public QObject {
    Q_OBJECT

private:
    // Codes by name: A, B (type 1) and M (type 2) are writer series of 3;
    // F is a settings file; the rest are made by hand.
    QHash<QString, QByteArray> m_codes;
    // The bytes the A and X parts were cut from, kept to compare with backupData() once the parts
    // are joined again.
    QByteArray m_dataA;
    QByteArray m_dataX;

    // Stores the parts under the name and a number from 1, as the parts count themselves: the
    // first part of "A" is "A1", though it sits at index 0 of the list.
    void addSeries(const QString& name, const QByteArray& data, unsigned int type)
    {
        const QByteArrayList parts = qrparts::encodeParts(data, type);
        for (int i = 0; i < parts.size(); ++i)
            m_codes.insert(name + QString::number(i + 1), parts.at(i));
    }

private slots:
    void initTestCase()
    {
        // A failure here ends the whole run, since Qt Test runs no test function after a failed
        // initTestCase. The missing tools are named in the message.
        const QString missing = qrtest::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Lengths are picked for the part counts the tables expect: 700 bytes make 256 + 256 +
        // 188, three parts, and 600 make 256 + 256 + 88, also three. Changing a length can change
        // the "size" events. The seeds differ so that A, B and M are different series.
        m_dataA = randomBytes(700, 1);
        addSeries("A", m_dataA, 1);
        addSeries("B", randomBytes(600, 2), 1);
        addSeries("M", randomBytes(700, 3), 2);
        // With the last argument given, the 5000 bytes come back as one code in `file`, where
        // cutting them by 256 would take 20 parts. The image store is needed for the call alone.
        QHash<QString, QImage> unused;
        QByteArray file;
        QCOMPARE(qrparts::generateBackupParts(randomBytes(5000, 4), unused, 2, &file), 1);
        m_codes.insert("F", file);

        // Bytes 20 to 23 of a part hold the set check, and the payload starts at byte 28. Both are
        // taken from the real A1, so the crafted parts below differ from it only in their
        // numbering.
        const QByteArray setA = m_codes.value("A1").sliced(20, 4);
        const QByteArray payloadA1 = m_codes.value("A1").sliced(28);
        // The arguments are type, part number, part count, set check and payload. A0 and A4 have a
        // number outside 1 to 3. A1of4 is consistent in itself, and only its count of 4 conflicts
        // with A's 3.
        m_codes.insert("A0", qrtest::craft(1, 0, 3, setA, payloadA1));
        m_codes.insert("A4", qrtest::craft(1, 4, 3, setA, payloadA1));
        m_codes.insert("A1of4", qrtest::craft(1, 1, 4, setA, payloadA1));

        // X's two part numbers misread, each swapped for the other: both
        // part checks still hold, since they cover the payloads alone.
        m_dataX = randomBytes(400, 5);
        // 400 bytes make exactly two parts, so swapping the two numbers still fills both places
        // and the mistake can only come out when the parts are joined.
        addSeries("X", m_dataX, 1);
        m_codes.insert("X1swapped", qrtest::withWord(m_codes.value("X1"), 12, 2));
        m_codes.insert("X2swapped", qrtest::withWord(m_codes.value("X2"), 12, 1));

        // A series whose set check is 0 (no writer gives one by chance
        // within a test's reach, so it is made by hand).
        m_codes.insert("Z1", qrtest::craft(1, 1, 2, QByteArray(4, '\0'), "first"));
        m_codes.insert("junk", "hello");
    }

    // A step is a name in m_codes or the word "reset". The expected list is complete and ordered,
    // so a signal too many fails a row just as a missing one does.
    void signalOrder_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString all = QString::number(TSQRBackupProcessor::kAllParts);

        // The count is in every part, so the first one to arrive, whichever it is, sets the size.
        // "size" has to come before "available", because the rows must exist before one can be
        // marked.
        QTest::newRow("first part of three is part 2")
            << false << QStringList{"A2"} << QStringList{"size 3", "available 2"};
        QTest::newRow("the same part again is silent")
            << false << QStringList{"A2", "A2", "A2"} << QStringList{"size 3", "available 2"};
        QTest::newRow("third distinct part completes")
            << false << QStringList{"A3", "A1", "A2"}
            << QStringList{"size 3", "available 3", "available 1", "available 2", "complete true"};
        QTest::newRow("a part after completion is silent")
            << false << QStringList{"A1", "A2", "A3", "A2"}
            << QStringList{"size 3", "available 1", "available 2", "available 3", "complete true"};
        // junk is no part at all (error 2) and B2 belongs to another series (error 1). Neither
        // touches what is held, so A2 and A3 still complete the series begun by A1.
        QTest::newRow("refusals keep the series")
            << false << QStringList{"A1", "junk", "B2", "A2", "A3"}
            << QStringList{"size 3", "available 1", "error 2", "error 1", "available 2", "available 3", "complete true"};
        QTest::newRow("part of another series while collecting")
            << false << QStringList{"A2", "B1"} << QStringList{"size 3", "available 2", "error 1"};
        // An unfinished series is reset without "complete false", as complete never became true.
        // The row after next has that signal, sent last, after the size is already 0.
        QTest::newRow("after reset the other series is taken")
            << false << QStringList{"A2", "reset", "B1"}
            << QStringList{"size 3", "available 2", "available " + all, "size 0", "size 3", "available 1"};
        QTest::newRow("reset of an empty processor") << false << QStringList{"reset"} << QStringList{};
        QTest::newRow("reset of a complete processor")
            << false << QStringList{"A1", "A2", "A3", "reset", "reset"}
            << QStringList{"size 3",  "available 1", "available 2", "available 3",
                           "complete true", "available " + all, "size 0", "complete false"};
        // The wrong type gives error 3 and nothing else: no size is announced, so the refused code
        // starts no series. The next row checks the same the other way round.
        QTest::newRow("type 2 to the backup processor") << false << QStringList{"M1"} << QStringList{"error 3"};
        QTest::newRow("type 1 to the mobile processor") << true << QStringList{"A1"} << QStringList{"error 3"};
        QTest::newRow("not a part") << false << QStringList{"junk"} << QStringList{"error 2"};
        QTest::newRow("mobile series") << true << QStringList{"M3", "M2", "M1"}
                                       << QStringList{"size 3", "available 3", "available 2", "available 1",
                                                      "complete true"};
        // F is of type 2, so it needs the mobile processor. As a series of one part it goes
        // through the same three signals as a longer one.
        QTest::newRow("settings file completes at once")
            << true << QStringList{"F"} << QStringList{"size 1", "available 1", "complete true"};

        // Numbering no writer makes.
        QTest::newRow("part 0") << false << QStringList{"A0", "A1"} << QStringList{"error 2", "size 3", "available 1"};
        // A number beyond the count is error 2, not a part, and not error 1, another series, even
        // though the set check is A's own.
        QTest::newRow("part 4 of 3") << false << QStringList{"A1", "A4"}
                                     << QStringList{"size 3", "available 1", "error 2"};
        // A1of4 carries A's set check, so the count has to be compared as well. Its refusal must
        // not mark part 1 as held, or the real A1 after it would be silent.
        QTest::newRow("a count other than the series'")
            << false << QStringList{"A2", "A1of4", "A1", "A3"}
            << QStringList{"size 3", "available 2", "error 1", "available 1", "available 3", "complete true"};
        // X1swapped is taken as part 2. X2swapped then fills place 1, the joined bytes fail the
        // check, and error 4 comes in place of "available 1" and "complete". The series is dropped
        // with the signals of a reset, after which the true X1 and X2 are collected from the
        // start.
        QTest::newRow("misread numbers drop the series")
            << false << QStringList{"X1swapped", "X2swapped", "X1", "X2"}
            << QStringList{"size 2", "available 2", "error 4", "available " + all, "size 0",
                           "size 2", "available 1", "available 2", "complete true"};
        // If a set check of 0 were used to mean "no series yet", B1 would be taken here instead of
        // refused with error 1.
        QTest::newRow("a series with set check 0 is a series")
            << false << QStringList{"Z1", "B1"} << QStringList{"size 2", "available 1", "error 1"};
    }

    void signalOrder()
    {
        QFETCH(bool, mobile);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        std::unique_ptr<TSQRBackupProcessor> processor(mobile ? new TSMobileQRProcessor : new TSQRBackupProcessor);
        // Declared after the processor, so the tester and the recorder are destroyed before the
        // model and the object they watch. In Fatal mode a broken model rule aborts the run at the
        // step that caused it.
        QAbstractItemModelTester tester(processor->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        Recorder recorder(processor.get());
        for (const QString& step : steps) {
            if (step == QLatin1String("reset")) {
                processor->reset();
                continue;
            }
            // Without this check a mistyped name would look up an empty byte array and feed that
            // to the processor, and the row would fail for a misleading reason.
            QVERIFY2(m_codes.contains(step), qPrintable(step));
            processor->onCodeDetected(m_codes.value(step));
        }
        QCOMPARE(recorder.events, expected);
        QCOMPARE(processor->model()->rowCount(), processor->size());
    }

    // The joined data comes back whatever the order of the parts, and the
    // state says which parts are held.
    void collectsInAnyOrder()
    {
        // The list must start sorted: next_permutation returns false on wrapping round to the
        // sorted order, so from here the loop covers all six orders, and from any other start it
        // would skip some.
        QStringList order{"A1", "A2", "A3"};
        do {
            TSQRBackupProcessor processor;
            processor.onCodeDetected(m_codes.value(order[0]));
            processor.onCodeDetected(m_codes.value(order[1]));
            QCOMPARE(processor.size(), 3);
            QVERIFY(!processor.complete());
            // available() is ascending however the parts came in, so the expected numbers are
            // sorted too: A3 followed by A1 gives {1, 3}.
            QList<quint32> held{order[0].sliced(1).toUInt(), order[1].sliced(1).toUInt()};
            std::sort(held.begin(), held.end());
            QCOMPARE(processor.available(), held);
            processor.onCodeDetected(m_codes.value(order[2]));
            QVERIFY(processor.complete());
            QCOMPARE(processor.available(), (QList<quint32>{1, 2, 3}));
            QCOMPARE(processor.backupData(), m_dataA);
            processor.reset();
            QCOMPARE(processor.size(), 0);
            QVERIFY(processor.available().isEmpty());
            QVERIFY(processor.backupData().isEmpty());
        } while (std::next_permutation(order.begin(), order.end()));
    }

    // A dropped series leaves nothing behind; the true one reads after it.
    void droppedSeriesLeavesNothing()
    {
        TSQRBackupProcessor processor;
        processor.onCodeDetected(m_codes.value("X1swapped"));
        processor.onCodeDetected(m_codes.value("X2swapped"));
        QVERIFY(!processor.complete());
        QCOMPARE(processor.size(), 0);
        QVERIFY(processor.backupData().isEmpty());
        // The true parts arrive with part 2 first and have the set check of the dropped ones. A
        // payload or a mark left over from the swapped pair would show in the signals or in the
        // joined bytes.
        processor.onCodeDetected(m_codes.value("X2"));
        processor.onCodeDetected(m_codes.value("X1"));
        QVERIFY(processor.complete());
        QCOMPARE(processor.backupData(), m_dataX);
    }

    // From the data to the writer's images, read back by zbarimg, offered in
    // a shuffled order: the joined data is the data.
    void roundTripThroughImages_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("3000 bytes, backup") << 3000 << false;
        QTest::newRow("1 byte, backup") << 1 << false;
        QTest::newRow("2048 bytes, device data") << 2048 << true;
    }

    void roundTripThroughImages()
    {
        QFETCH(int, length);
        QFETCH(bool, mobile);
        const QByteArray data = randomBytes(length, quint32(length));
        QHash<QString, QImage> store;
        const int count = qrparts::generateBackupParts(data, store, mobile ? 2 : 1);
        // The count is the length divided by 256, rounded up: 3000 bytes give 12 images, 1 byte
        // gives 1, and 2048 give exactly 8 with no empty ninth.
        QCOMPARE(count, (length + 255) / 256);

        QByteArrayList codes;
        for (int i = 0; i < count; ++i) {
            // Images are stored under "0" to count - 1, one below the number of the part they
            // show.
            const QByteArray code = qrtest::zbarRead(store.value(QString::number(i)));
            QVERIFY2(!code.isEmpty(), qPrintable(QStringLiteral("image %1 not read").arg(i)));
            codes.append(code);
        }
        // A fixed seed keeps the order the same from run to run. The repeated code is appended
        // after the shuffle, so it arrives when the series is already complete and must cause
        // neither an error nor a second completeChanged.
        std::shuffle(codes.begin(), codes.end(), QRandomGenerator(7));
        codes.append(codes.first());  // seen twice by the camera

        std::unique_ptr<TSQRBackupProcessor> processor(mobile ? new TSMobileQRProcessor : new TSQRBackupProcessor);
        QSignalSpy errors(processor.get(), &TSQRBackupProcessor::errorDetected);
        QSignalSpy completed(processor.get(), &TSQRBackupProcessor::completeChanged);
        for (const QByteArray& code : std::as_const(codes))
            processor->onCodeDetected(code);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(completed.count(), 1);
        QVERIFY(processor->complete());
        QCOMPARE(processor->backupData(), data);
    }

    // Follows one processor through a part, a second part, a reset, a refusal and a new series.
    // The signal counts add up over the whole test, so a step inserted in the middle shifts the
    // later ones.
    void model()
    {
        TSQRBackupProcessor processor;
        TSItemModel* model = processor.model();
        QVERIFY(model);
        QCOMPARE(model->parent(), &processor);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The roles start at Qt::UserRole + 1, which is 257.
        QCOMPARE(model->roleNames().value(257), QByteArray("partNumber"));
        QCOMPARE(model->roleNames().value(258), QByteArray("available"));
        QCOMPARE(model->numRoles(), QList<int>{257});
        QCOMPARE(model->boolRoles(), QList<int>{258});
        QVERIFY(model->dateTimeRoles().isEmpty());
        QCOMPARE(model->rowCount(), 0);

        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        // A2 first inserts rows 0 to 2 for the three parts, then changes row 1 alone, and only in
        // role 258: part n is row n - 1.
        processor.onCodeDetected(m_codes.value("A2"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted[0][1].toInt(), 0);
        QCOMPARE(inserted[0][2].toInt(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>().row(), 1);
        QCOMPARE(changed[0][1].value<QModelIndex>().row(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{258});

        QCOMPARE(model->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = model->index(row, 0);
            for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), 257}) {
                const QVariant number = model->data(index, role);
                // The type is compared as well as the value, since toUInt() would also accept an
                // int or a numeric string.
                QCOMPARE(number.typeId(), QMetaType::UInt);
                QCOMPARE(number.toUInt(), uint(row + 1));
            }
            QCOMPARE(model->data(index, 258), QVariant(row == 1));
            QVERIFY(!model->data(index, 259).isValid());
            QVERIFY(!model->data(index, Qt::DecorationRole).isValid());
        }
        QCOMPARE(model->dataFromRow(1, "available"), QVariant(true));
        QVERIFY(!model->data(QModelIndex(), 257).isValid());
        QVERIFY(!model->data(model->index(3, 0), 257).isValid());

        processor.onCodeDetected(m_codes.value("A3"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[1][0].value<QModelIndex>().row(), 2);
        QCOMPARE(model->data(model->index(2, 0), 258), QVariant(true));

        processor.reset();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed[0][1].toInt(), 0);
        QCOMPARE(removed[0][2].toInt(), 2);
        QCOMPARE(changed.count(), 2);  // the reset's "all parts" changes no row
        QCOMPARE(model->rowCount(), 0);

        // A refused code must leave the model empty. B1 then builds three new rows with only the
        // first marked, so nothing of A's parts 2 and 3 survives the reset.
        processor.onCodeDetected(m_codes.value("F"));  // type 2: refused, no rows
        QCOMPARE(model->rowCount(), 0);
        processor.onCodeDetected(m_codes.value("B1"));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->data(model->index(0, 0), 258), QVariant(true));
    }

    void textProcessor_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("text");
        // The length is given because QByteArray would otherwise stop at the zero itself, and the
        // processor would never see the bytes behind it. The same holds for the row that starts
        // with a zero.
        QTest::newRow("cut at the first zero") << QByteArray("abc\0def", 7) << QStringLiteral("abc");
        QTest::newRow("no zero") << QByteArray("wc:abc@2?relay-protocol=irn") << QStringLiteral("wc:abc@2?relay-protocol=irn");
        QTest::newRow("UTF-8") << QByteArray("Z\xc3\xbcrich \xe2\x82\xac") << QStringLiteral("Zürich €");
        QTest::newRow("zero first") << QByteArray("\0abc", 4) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void textProcessor()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, text);
        TSQRTextProcessor processor;
        QSignalSpy processed(&processor, &TSQRTextProcessor::codeProcessed);
        processor.onCodeDetected(code);
        // A code whose text is empty is still announced, once, like any other.
        QCOMPARE(processed.count(), 1);
        QCOMPARE(processed[0][0].toString(), text);
    }

    // The slot is reached through the base, as a scanner calls it.
    void reachedThroughTheBase()
    {
        TSMobileQRProcessor mobile;
        QRProcessor* base = &mobile;
        // The call goes by name through the meta-object, so it works only while the method is a
        // slot or invokable there. In the same thread it runs directly, and the state can be
        // checked at once.
        QVERIFY(QMetaObject::invokeMethod(base, "onCodeDetected", Q_ARG(QByteArray, m_codes.value("F"))));
        QVERIFY(mobile.complete());
        // Properties are read by name, as QML would. A missing one gives an invalid variant, which
        // converts to 0 or false, so the values expected here also prove that the names exist.
        QCOMPARE(mobile.property("size").toInt(), 1);
        QCOMPARE(mobile.property("complete").toBool(), true);
        QCOMPARE(mobile.property("available").value<QList<quint32>>(), QList<quint32>{1});
        QCOMPARE(mobile.property("model").value<TSItemModel*>(), mobile.model());
    }
};

QTEST_MAIN(TestQrProcessors)
#include "tst_tsqrprocessors.moc"
