#pragma once
// The start-up splash window: a picture with one status message drawn inside
// a fixed rectangle of the picture, with chosen alignment and colour. The
// base class would place the message against the window's edges; the picture
// has a band of its own for it.
//
// The program entry shows it before the QML engine exists and closes it when
// the main window has rendered its first frame.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSplashScreen>
#include <QString>

class QPainter;

class TSSplashScreen : public QSplashScreen {
public:
    explicit TSSplashScreen(const QPixmap& pixmap);
    ~TSSplashScreen() override;

    // Where the message goes (in picture coordinates) and how: the flags of
    // QPainter::drawText, alignment and text flags such as Qt::TextWordWrap.
    // Takes effect at the next repaint.
    void setMessageRect(QRect rect, int alignment);
    // Keeps the message and its colour and repaints at once.
    void showStatusMessage(const QString& message, const QColor& colour);

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_message;
    int m_alignment = Qt::AlignLeft;
    QColor m_colour = Qt::black;
    QRect m_messageRect;
};
