// Whether the processor draws the window: the renderer names of real drivers
// (Mesa's, the graphics cards', Apple's and Windows' fallbacks), and the item
// learning it from a window, offscreen (Qt's software adaptation) and under
// Xvfb (Mesa's llvmpipe through OpenGL, tst_tsquickrendererinfo_x11).

#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

#include "app/shell/TSQuickRendererInfo.h"

namespace {

std::unique_ptr<QQuickWindow> shownWindow()
{
    auto window = std::make_unique<QQuickWindow>();
    window->resize(120, 80);
    window->show();
    return window;
}

}  // namespace

class TestRendererInfo : public QObject
{
    Q_OBJECT

private slots:
    void drawsOnProcessor_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("software");
        QTest::newRow("Mesa llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("Mesa softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("Mesa swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("Apple") << QByteArray("Apple Software Renderer") << true;
        QTest::newRow("Windows OpenGL 1.1") << QByteArray("GDI Generic") << true;
        QTest::newRow("Mesa on D3D12, WARP") << QByteArray("D3D12 (Microsoft Basic Render Driver)") << true;
        QTest::newRow("case") << QByteArray("LLVMPIPE") << true;
        QTest::newRow("AMD, LLVM compiled") << QByteArray("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)") << false;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
        QTest::newRow("Apple M1") << QByteArray("Apple M1") << false;
        QTest::newRow("virgl, the host's card") << QByteArray("virgl (NVIDIA GeForce RTX 3070)") << false;
        QTest::newRow("D3D12 on a card") << QByteArray("D3D12 (NVIDIA GeForce RTX 3070)") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void drawsOnProcessor()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, software);
        QCOMPARE(renderer::drawsOnProcessor(name), software);
    }

    // In the order below: nothing is known in the process until a window
    // has drawn a frame with an item watching it.

    // An item dropped before its window drew leaves nothing behind that the
    // render thread could call.
    void droppedBeforeTheFrame()
    {
        auto window = shownWindow();
        auto* info = new TSQuickRendererInfo(window->contentItem());
        delete info;
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 90000));
        window->update();
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(90000));
        // No other item learnt it meanwhile: a new one in a drawn window
        // starts from false and is told with the frame it asks for.
        TSQuickRendererInfo late(window->contentItem());
        QVERIFY(!late.isSoftware());
        QSignalSpy changed(&late, &TSQuickRendererInfo::softwareChanged);
        // Offscreen and on Xvfb alike the processor draws.
        QTRY_VERIFY_WITH_TIMEOUT(late.isSoftware(), 90000);
        QCOMPARE(changed.count(), 1);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Learnt from the OpenGL driver's name, not from Qt's software
            // adaptation.
            QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        }
    }

    // Known once, an item in any window has it at once, without a frame;
    // one taken out of its window keeps what it knew.
    void knownInEveryWindow()
    {
        auto window = shownWindow();
        TSQuickRendererInfo info;
        QVERIFY(!info.isSoftware());
        info.setParentItem(window->contentItem());
        QVERIFY(info.isSoftware());
        info.setParentItem(nullptr);
        QVERIFY(info.isSoftware());
    }
};

QTEST_MAIN(TestRendererInfo)
#include "tst_tsquickrendererinfo.moc"
