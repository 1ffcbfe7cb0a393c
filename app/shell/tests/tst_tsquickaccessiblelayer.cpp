// What a screen reader finds of a layer hidden from it: the layer reads as
// a pane with nothing in it and not showing, its controls out of the tree
// (Qt's Accessible.ignored would leave them in it, in the layer's place),
// what lies beside the layer unchanged; shown again, the controls come back.
// (The events that tell a reader of each change go out only through a
// platform's bridge, which the offscreen platform has none of: the
// screen-reader walk hears them.)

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
};

QTEST_MAIN(TestQuickAccessibleLayer)
#include "tst_tsquickaccessiblelayer.moc"
