// The media module as the program loads it: a QML plugin beside the program
// (qml/com/quennic/tessaro/media/), which the engine opens at the first file
// that imports the module. What it calls of the program's own code the
// program exports (host-exports.list).

#include <QQmlExtensionPlugin>

#include "app/shell/media/TSMediaTypes.h"

class TSMediaPlugin : public QQmlExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
  void registerTypes(const char* uri) override { registerMediaTypes(uri); }
};

#include "TSMediaPlugin.moc"
