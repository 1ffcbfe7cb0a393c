#pragma once
// How the program's window is drawn, chosen before the application object
// exists; the bench's start-up floor takes the same, so that it measures
// what the program's start must make. Values set in the environment stand.

#include <QByteArray>
#include <QtGlobal>

namespace startup {

inline void chooseSceneGraphDefaults()
{
    // The scene graph packs small pictures into one texture, by default the
    // window's size rounded up to powers of two (2048 x 1024 at the design
    // size, 8 MB) and allocated whole for the first icon; the screens' icons
    // and logos fit one of 512 x 512 (1 MB), and a larger picture gets a
    // texture of its own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH"))
        qputenv("QSG_ATLAS_WIDTH", "512");
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT"))
        qputenv("QSG_ATLAS_HEIGHT", "512");
    // The window has no depth and stencil buffer either. The scene graph
    // uses depth only to draw opaque items front to back, and stencil only
    // for clips that are not upright rectangles; every clip of the screens
    // is upright (a scissor), and without depth the opaque items are drawn
    // in the items' order like the rest, to the same picture. The buffer
    // would be the window's size at 4 bytes a pixel (6.6 MB at the design
    // size), cleared at every frame.
    if (!qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER"))
        qputenv("QSG_NO_DEPTH_BUFFER", "1");
    if (!qEnvironmentVariableIsSet("QSG_NO_STENCIL_BUFFER"))
        qputenv("QSG_NO_STENCIL_BUFFER", "1");
}

}  // namespace startup
