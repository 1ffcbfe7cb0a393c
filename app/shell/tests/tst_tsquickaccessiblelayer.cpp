// What a screen reader finds of a layer hidden from it: the layer reads as
// a pane with nothing in it and not showing, its controls out of the tree
// (Qt's Accessible.ignored would leave them in it, in the layer's place),
// what lies beside the layer unchanged; shown again, the controls come back.
// (The events that tell a reader of each change go out only through a
// platform's bridge, which the offscreen platform has none of: the
// screen-reader walk hears them.) A password field, whose name Qt 6.4 tells
// as empty, reads by its label, or without one by its hint, never by its
// text.

#include <QtTest>

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "app/shell/quick/TSQuickAccessibleLayer.h"
#include "app/shell/quick/TSQuickTypes.h"

namespace {

const QByteArray kScene = R"(
import QtQuick
import com.quennic.tessaro 1.0

Item {
    width: 400
    height: 300
    TSQuickAccessibleLayer {
        objectName: "layer"
        anchors.fill: parent
        Item {
            width: 200
            height: 100
            Rectangle {
                width: 80
                height: 30
                Accessible.role: Accessible.EditableText
                Accessible.name: "Behind"
            }
        }
    }
    Rectangle {
        x: 200
        width: 80
        height: 30
        Accessible.role: Accessible.Button
        Accessible.name: "In front"
    }
}
)";

// The names of every accessible a reader reaches from `iface` down.
void collect(QAccessibleInterface* iface, QStringList* names, int depth = 0) {
  if (iface == nullptr || depth > 50)
    return;
  const QString name = iface->text(QAccessible::Name);
  if (!name.isEmpty())
    names->append(name);
  for (int i = 0; i < iface->childCount(); ++i)
    collect(iface->child(i), names, depth + 1);
}

}  // namespace

class TestQuickAccessibleLayer : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { registerQuickTypes(); }

  void hiddenLayerKeepsItsControlsFromReaders() {
    QQuickWindow window;
    window.resize(400, 300);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/scene.qml")));
    std::unique_ptr<QObject> made(component.create());
    QVERIFY2(made, qPrintable(component.errorString()));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    root->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* layer = root->findChild<TSQuickAccessibleLayer*>(QStringLiteral("layer"));
    QVERIFY(layer);

    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(top);
    QAccessibleInterface* layerIface = QAccessible::queryAccessibleInterface(layer);
    QVERIFY(layerIface);
    QCOMPARE(layerIface->role(), QAccessible::Pane);

    QStringList names;
    collect(top, &names);
    QCOMPARE(names, (QStringList{QStringLiteral("Behind"), QStringLiteral("In front")}));
    QVERIFY(!layerIface->state().invisible);

    layer->setHiddenFromReaders(true);
    names.clear();
    collect(top, &names);
    QCOMPARE(names, QStringList{QStringLiteral("In front")});
    QCOMPARE(layerIface->childCount(), 0);
    QVERIFY(layerIface->state().invisible);
    QVERIFY(!layer->childItems().isEmpty());

    layer->setHiddenFromReaders(false);
    names.clear();
    collect(top, &names);
    QCOMPARE(names, (QStringList{QStringLiteral("Behind"), QStringLiteral("In front")}));
    QVERIFY(!layerIface->state().invisible);
  }

  // A field reads by the name it was given (its label), or without one by
  // its hint; a password field's name never holds what was typed in it.
  void passwordFieldReadsByItsLabelOrHint_data() {
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString hint = QStringLiteral("Enter your global password");
    QTest::newRow("password with a label") << "TextInput.Password" << "Wallet password" << "Wallet password" << hint;
    QTest::newRow("password named by its hint") << "TextInput.Password" << "" << hint << "";
    QTest::newRow("password named as its hint") << "TextInput.Password" << hint << hint << "";
    QTest::newRow("password shown") << "TextInput.Normal" << "Wallet password" << "Wallet password" << hint;
    QTest::newRow("plain text") << "TextInput.Normal" << "Amount" << "Amount" << hint;
  }

  void passwordFieldReadsByItsLabelOrHint() {
    QFETCH(QString, echo);
    QFETCH(QString, given);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QQuickWindow window;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral(R"(
import QtQuick
import com.quennic.tessaro 1.0
Item {
    TSQuickAccessibleLayer {}
    TSQuickTextField {
        objectName: "field"
        echoMode: %1
        text: "hunter2 secret"
        readonly property string readerName: "%2"
        Accessible.role: Accessible.EditableText
        Accessible.passwordEdit: echoMode !== TextInput.Normal
        Accessible.name: readerName
        Accessible.description: "Enter your global password"
    }
}
)").arg(echo, given).toUtf8(), QUrl(QStringLiteral("qrc:/field.qml")));
    std::unique_ptr<QObject> made(component.create());
    QVERIFY2(made, qPrintable(component.errorString()));
    qobject_cast<QQuickItem*>(made.get())->setParentItem(window.contentItem());
    auto* field = made->findChild<QQuickItem*>(QStringLiteral("field"));
    QVERIFY(field);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->state().passwordEdit, echo == QLatin1String("TextInput.Password"));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    if (echo == QLatin1String("TextInput.Password")) {
      for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        QVERIFY2(!iface->text(kind).contains(QLatin1String("hunter2")), qPrintable(iface->text(kind)));
      QAccessibleTextInterface* text = iface->textInterface();
      QVERIFY(text);
      QVERIFY2(!text->text(0, text->characterCount()).contains(QLatin1String("hunter2")),
               qPrintable(text->text(0, text->characterCount())));
    }
  }
};

QTEST_MAIN(TestQuickAccessibleLayer)
#include "tst_tsquickaccessiblelayer.moc"
