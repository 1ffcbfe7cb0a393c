// Draws the splash picture Images/plsholdon.png: a mosaic mark of tesserae
// and the name "Tessaro" on a dark ground, with a quiet band where the
// program writes its status message in white. The program shows it at half
// size, the band then spanning (46, 97) to (412, 136).
//
// Made once and committed; to draw it again (Qt 6 development files):
//   g++ -std=c++17 -fPIC make-splash.cpp -o /tmp/make-splash $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-splash Images/plsholdon.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const int width = 920, height = 360;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Ground: deep blue, a little lighter towards the mark.
    QPainterPath card;
    card.addRect(QRectF(0, 0, width, height));
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(0x12, 0x1f, 0x3a));
    ground.setColorAt(1, QColor(0x0a, 0x12, 0x24));
    p.fillPath(card, ground);
    QRadialGradient glow(QPointF(width / 2.0, 40), 420);
    glow.setColorAt(0, QColor(0x2a, 0x7f, 0x9e, 90));
    glow.setColorAt(1, QColor(0x2a, 0x7f, 0x9e, 0));
    p.fillPath(card, glow);

    // The mark: a 3 x 3 mosaic of tesserae in teal shades, one golden.
    const QColor shades[9] = {QColor(0x1f, 0x9e, 0x9a), QColor(0x2b, 0xb6, 0xa8), QColor(0x17, 0x7e, 0x8c),
                              QColor(0x2b, 0xb6, 0xa8), QColor(0xf2, 0xb8, 0x3b), QColor(0x1f, 0x9e, 0x9a),
                              QColor(0x17, 0x7e, 0x8c), QColor(0x1f, 0x9e, 0x9a), QColor(0x2b, 0xb6, 0xa8)};
    const qreal tile = 30, gap = 6, markLeft = 250, markTop = 50;
    for (int i = 0; i < 9; ++i) {
        QPainterPath t;
        t.addRoundedRect(QRectF(markLeft + (i % 3) * (tile + gap), markTop + (i / 3) * (tile + gap), tile, tile), 6, 6);
        p.fillPath(t, shades[i]);
    }

    // The name beside the mark.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(78);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    // Not quite white: white is the status message's.
    p.setPen(QColor(0xe2, 0xea, 0xf2));
    p.drawText(QRectF(markLeft + 3 * tile + 2 * gap + 28, markTop - 6, 460, 110), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tessaro"));

    // The band for the status message, a little larger than the text's
    // rectangle (92, 194)-(825, 273) at this size: darker than the ground,
    // so white text reads well on it.
    QPainterPath band;
    band.addRoundedRect(QRectF(80, 180, 758, 104), 18, 18);
    p.fillPath(band, QColor(0x05, 0x0a, 0x16, 170));
    p.setPen(QPen(QColor(0x2b, 0xb6, 0xa8, 110), 2));
    p.drawPath(band);

    // A row of small tesserae along the bottom, teal into gold.
    const int count = 23;
    for (int i = 0; i < count; ++i) {
        const qreal f = qreal(i) / (count - 1);
        QColor c = QColor::fromRgbF(0.12 + f * 0.83, 0.62 + f * 0.10, 0.60 - f * 0.37);
        c.setAlphaF(0.35 + 0.5 * (1 - qAbs(f - 0.5) * 2));
        QPainterPath t;
        t.addRoundedRect(QRectF(92 + i * 32, 308, 24, 24), 5, 5);
        p.fillPath(t, c);
    }
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
