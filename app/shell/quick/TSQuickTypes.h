#pragma once

// Registers the program's names for the Qt Quick controls, dialogs,
// multimedia types, the busy indicator and the lists' proxies (sorting,
// filtering, row window, groups, section headers) in the QML module uri,
// version 1.0.
// The program's interface refers only to these names, never to Qt's modules.
void registerQuickTypes(const char* uri = "com.quennic.tessaro");
