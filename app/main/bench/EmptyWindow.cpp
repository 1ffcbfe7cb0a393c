// An empty Qt Quick window, the yardstick of scripts/bench.sh: its resident
// memory is what Qt, the platform plugin and the GL driver take for a
// window of the program's size, which the program's own memory is set
// against. Runs until it is ended.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    // The program's window: 1920 x 900, shown maximised at its first start.
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "Window { width: 1920; height: 900; visibility: Window.Maximized }\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
