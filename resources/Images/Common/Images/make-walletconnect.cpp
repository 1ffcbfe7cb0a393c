// Draws WalletConnect.png, the picture the WalletConnect screens show beside
// their titles: a mark of two linked rings and the name "WalletConnect",
// 275 by 47 pixels on a transparent ground, in one blue that reads on the
// dark and the light themes alike. Tessaro's own drawing, not the
// protocol's trademark logo; the name is set in DejaVu Sans Bold (Debian
// fonts-dejavu-core, free licence), rendered into the picture.
//
// Made once and committed; to draw it again (Qt 6 development files):
//   g++ -std=c++17 -fPIC make-walletconnect.cpp -o /tmp/make-walletconnect $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-walletconnect WalletConnect.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QImage image(275, 47, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor blue(0x3b, 0x8f, 0xf6);
    // The mark: two rounded links, the second passing through the first.
    QPen ring(blue, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 13, 26, 21), 10.5, 10.5);
    p.drawRoundedRect(QRectF(18, 13, 26, 21), 10.5, 10.5);
    // The first link again over the second's left side at the bottom, so
    // the two read as interlocked rather than stacked.
    p.save();
    p.setClipRect(QRectF(15, 26, 18, 12));
    p.drawRoundedRect(QRectF(4, 13, 26, 21), 10.5, 10.5);
    p.restore();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(blue);
    p.drawText(QRectF(54, 0, 221, 47), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WalletConnect"));
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
