#pragma once

// Registers the program's names for the Qt Quick controls, dialogs,
// multimedia types and the busy indicator, and the list proxies QML declares,
// in the QML module uri, version 1.0.
// The program's interface refers only to these names, never to Qt's modules.
void registerQuickTypes(const char* uri = "com.quennic.tessaro");
