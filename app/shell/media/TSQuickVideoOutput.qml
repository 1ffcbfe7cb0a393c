import QtMultimedia

// The program's name for Qt Multimedia's video item.
VideoOutput {
}
