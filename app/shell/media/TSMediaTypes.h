#pragma once

// The media module: the QR scanner's filter (TSQRCodeFilter), the camera's
// types, the video item and the file and folder choosers, under the
// program's names in the QML module uri, version 1.0. The lock screen needs
// none of it, and with it come Qt Multimedia and the sound libraries it
// links, the two QR decoders and Qt Quick Dialogs (3.5 MB resident): the
// program carries it as a QML plugin (TSMediaPlugin.cpp) that the engine
// loads at the first file importing the module. Tests link it and register
// it directly.
inline constexpr char kMediaUri[] = "com.quennic.tessaro.media";

void registerMediaTypes(const char* uri = kMediaUri);
