#include "app/shell/TSSplashScreen.h"

#include <QPainter>

TSSplashScreen::TSSplashScreen(const QPixmap& pixmap) : QSplashScreen(QPixmap(), Qt::WindowFlags())
{
    setPixmap(pixmap);
}

TSSplashScreen::~TSSplashScreen() = default;

void TSSplashScreen::setMessageRect(QRect rect, int alignment)
{
    m_messageRect = rect;
    m_alignment = alignment;
}

void TSSplashScreen::showStatusMessage(const QString& message, const QColor& colour)
{
    m_message = message;
    m_colour = colour;
    showMessage(message, m_alignment, colour);
}

void TSSplashScreen::drawContents(QPainter* painter)
{
    painter->setPen(m_colour);
    painter->drawText(m_messageRect, m_alignment, m_message);
}
