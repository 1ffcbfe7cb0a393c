// A second yardstick of scripts/bench.sh, beside the empty window: what the
// program must make at start before any screen of its own is counted. It is
// the application object of the program with its splash screen (closed at
// the first frame), the two WalletConnect sockets with the TLS
// configuration they take, libcurl made ready, and a window of the
// program's size that draws one of each kind of thing the lock screen draws:
// a plain rectangle, a rounded one, text and an SVG picture, with the
// program's texture atlas size. Nothing else of
// the program (no fonts of its own, no device library, no QML module), so
// that its memory is a floor under the lock screen's. Runs until it is
// ended.
//
//   tessaro_startfloor <splash picture> <SVG picture>

#include "app/main/SceneGraphDefaults.h"

#include <QApplication>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSplashScreen>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketProtocol>

#include <curl/curl.h>

int main(int argc, char* argv[])
{
    // The program's texture atlas and its window without a depth and
    // stencil buffer: at Qt's defaults the floor would hold 8 MB and 6.6 MB
    // the program does not.
    startup::chooseSceneGraphDefaults();
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QPixmap picture(QString::fromLocal8Bit(argv[1]));
    auto* splash = new QSplashScreen(picture.scaledToWidth(picture.width() / 2));
    splash->show();
    splash->showMessage(QStringLiteral("Loading"), Qt::AlignHCenter | Qt::TextWordWrap, Qt::white);

    // Each socket takes the default TLS configuration when it is made, which
    // loads the TLS back end.
    QWebSocket version1(QString(), QWebSocketProtocol::Version13);
    QWebSocket version2(QString(), QWebSocketProtocol::Version13);
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return 3;
    CURLM* transfers = curl_multi_init();

    QQmlApplicationEngine engine;
    const QString svg = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])).toString();
    engine.loadData(QStringLiteral(
        "import QtQuick\n"
        "Window { width: 1920; height: 900; visibility: Window.Maximized\n"
        "  Rectangle { width: 960; height: 900; color: \"#1d2333\" }\n"
        "  Rectangle { x: 155; y: 388; width: 576; height: 66; radius: 17; color: \"#38405a\" }\n"
        "  Text { x: 155; y: 325; text: \"Welcome back\"; font.pixelSize: 30; color: \"white\";"
        " renderType: Text.NativeRendering }\n"
        "  Image { x: 1150; y: 130; source: \"%1\" }\n"
        "}\n").arg(svg).toUtf8());
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window == nullptr)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, splash, [splash] {
        splash->close();
        splash->deleteLater();
    }, Qt::SingleShotConnection);
    const int result = application.exec();
    curl_multi_cleanup(transfers);
    curl_global_cleanup();
    return result;
}
