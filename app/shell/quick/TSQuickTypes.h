#pragma once

// Registers the program's names for the Qt Quick controls, the busy
// indicator, the renderer's kind and the lists' proxies (sorting, filtering,
// row window, groups, section headers) in the QML module uri, version 1.0. The file dialogs and
// the camera's types are the media module's (media/TSMediaTypes.h).
// The program's interface refers only to these names, never to Qt's modules.
void registerQuickTypes(const char* uri = "com.quennic.tessaro");
