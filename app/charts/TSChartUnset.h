#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>

// Values that stand for "not set by the user". Axis and series settings start
// at these and read back as Qt's plain defaults until something else is
// stored. Each is made once and kept for the life of the process; the odd
// colour, width and point size keep them from matching a value a user sets.
const QPen& unsetPen();
const QBrush& unsetBrush();
const QFont& unsetFont();
