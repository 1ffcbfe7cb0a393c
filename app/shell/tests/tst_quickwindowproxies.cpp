// The row-window, group and section proxies as QML declares them: each a
// creatable type of the module at 1.0, given its source and properties in
// whatever order QML assigns them (the section role named after the source
// is set as well as before it), sorted at the end of creation when its sort
// role asks for it, and reached by role name from script.

#include <QtTest>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/private/qhashedstring_p.h>
#include <QtQml/private/qqmlmetatype_p.h>

#include <memory>

#include "app/models/tests/WindowTestSource.h"
#include "app/shell/quick/TSQuickTypes.h"

using apptest::WindowTestSource;

namespace {

constexpr auto kModule = "com.quennic.tessaro";

const QByteArray kDeclarations = R"(
import QtQml
import com.quennic.tessaro 1.0

QtObject {
    id: root
    property TSSortFilterLimitProxyModel window: TSSortFilterLimitProxyModel {
        sourceModel: testSource
        startPos: 1
        endPos: 3
    }
    property TSSortFilterLimitProxyModel sortedWindow: TSSortFilterLimitProxyModel {
        sortRole: 257
        endPos: 99
        sourceModel: testSource
    }
    property TSGroupProxyModel groups: TSGroupProxyModel {
        groupRole: 258
        sourceModel: testSource
    }
    property TSAddSectionProxyModel namedFirst: TSAddSectionProxyModel {
        sectionGroup: "group"
        sourceModel: testSource
    }
    property TSAddSectionProxyModel namedLast: TSAddSectionProxyModel {
        sourceModel: testSource
    }
    Component.onCompleted: namedLast.sectionGroup = "group"

    function probe() {
        return [window.rowCount(), window.dataFromRow(0, "name"), window.roleForName("group"),
                groups.rowCount(), groups.dataFromRow(1, "name"), groups.roleForName("when"),
                namedFirst.rowCount(), namedLast.rowCount(), window.dataFromRow(0, "nothing") === undefined]
    }
}
)";

} // namespace

class TestQuickWindowProxies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerQuickTypes(); }

    void registered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("window") << QStringLiteral("TSSortFilterLimitProxyModel");
        QTest::newRow("groups") << QStringLiteral("TSGroupProxyModel");
        QTest::newRow("sections") << QStringLiteral("TSAddSectionProxyModel");
    }

    void registered()
    {
        QFETCH(QString, name);
        const QQmlType type = QQmlMetaType::qmlType(QHashedStringRef(name),
                                                    QHashedStringRef(QString::fromLatin1(kModule)),
                                                    QTypeRevision::fromVersion(1, 0));
        QVERIFY(type.isValid());
        QVERIFY(type.isCreatable());
        QCOMPARE(QString::fromLatin1(type.metaObject()->className()), name);
    }

    void declaredInQml()
    {
        WindowTestSource source;
        source.resetTo(WindowTestSource::rowsWithGroups({"B", "A", "B", "C", "A"}));
        source.setName(0, QStringLiteral("echo"));
        source.setName(1, QStringLiteral("delta"));
        source.setName(2, QStringLiteral("charlie"));
        source.setName(3, QStringLiteral("bravo"));
        source.setName(4, QStringLiteral("alpha"));

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("testSource"), &source);
        QQmlComponent component(&engine);
        component.setData(kDeclarations, QUrl(QStringLiteral("qrc:/tst_quickwindowproxies.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        QVariant probed;
        QVERIFY(QMetaObject::invokeMethod(root.get(), "probe", Q_RETURN_ARG(QVariant, probed)));
        const QVariantList values = probed.toList();
        QCOMPARE(values.size(), 9);
        QCOMPARE(values[0].toInt(), 3);                         // rows 1 to 3
        QCOMPARE(values[1].toString(), QStringLiteral("delta")); // source row 1
        QCOMPARE(values[2].toInt(), int(WindowTestSource::GroupRole));
        QCOMPARE(values[3].toInt(), 3);                          // B, A, C
        QCOMPARE(values[4].toString(), QStringLiteral("delta")); // the first A
        QCOMPARE(values[5].toInt(), int(WindowTestSource::WhenRole));
        QCOMPARE(values[6].toInt(), 10);                         // five rows, five runs
        QCOMPARE(values[7].toInt(), 10);
        QVERIFY(values[8].toBool());

        // Sort role 257 sorted the window when QML creation ended.
        auto* sorted = root->property("sortedWindow").value<QAbstractItemModel*>();
        QVERIFY(sorted);
        QCOMPARE(apptest::namesOf(*sorted), (QStringList{"alpha", "bravo", "charlie", "delta", "echo"}));
    }
};

QTEST_MAIN(TestQuickWindowProxies)
#include "tst_quickwindowproxies.moc"
