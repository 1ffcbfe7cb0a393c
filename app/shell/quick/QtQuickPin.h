#pragma once

#include <QtGlobal>

// Everything in this folder subclasses or reaches into Qt Quick's private
// classes (templates, dialogs, scene-graph internals). Their layout and
// virtuals change between minor releases without notice, so the folder is
// built against the 6.4 headers only; moving to another Qt means checking
// each subclass against the new headers first.
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "app/shell/quick is written against Qt 6.4's private Quick headers"
#endif
