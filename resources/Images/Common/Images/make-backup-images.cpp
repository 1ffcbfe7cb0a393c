// Draws the pictures of the backup page and of the printed QR pages:
//   text-logo.png   the name "TESSARO" beside the mosaic mark, dark on a
//                   transparent ground, 7.8228 times as wide as high, for
//                   the header of every printed QR page;
//   micro-sd.png    a microSD card and qrcode.png a QR symbol, white on a
//                   transparent ground: the backup page uses them only as
//                   alpha masks and paints them in the theme's colour.
// Tessaro's own drawing; the name is set in DejaVu Sans Bold (Debian
// fonts-dejavu-core, free licence), rendered into the picture.
//
// Made once and committed; to draw them again (Qt 6 development files):
//   g++ -std=c++17 -fPIC make-backup-images.cpp -o /tmp/make-backup-images $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-backup-images .
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

bool drawLogo(const QString& file)
{
    // 0.5 cm high on the page: 57 px at the page's default 114 px/cm; drawn
    // at three times that for sharp prints.
    const int height = 171;
    const int width = qRound(height * 7.8228);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor shades[4] = {QColor(0x1f, 0x9e, 0x9a), QColor(0x2b, 0xb6, 0xa8), QColor(0x17, 0x7e, 0x8c),
                              QColor(0xf2, 0xb8, 0x3b)};
    const qreal gap = 12, tile = (height - gap) / 2.0;
    for (int i = 0; i < 4; ++i) {
        QPainterPath t;
        t.addRoundedRect(QRectF((i % 2) * (tile + gap), (i / 2) * (tile + gap), tile, tile), 14, 14);
        p.fillPath(t, shades[i]);
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 30);
    p.setFont(font);
    p.setPen(QColor(0x1b, 0x1e, 0x2b));
    p.drawText(QRectF(height + 50, 0, width - height - 50, height), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TESSARO"));
    p.end();
    return image.save(file);
}

bool drawCard(const QString& file)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The card's outline: a notch on the right edge, the top corner cut.
    QPainterPath card;
    card.moveTo(52, 10);
    card.lineTo(138, 10);
    card.lineTo(158, 30);
    card.lineTo(158, 88);
    card.lineTo(148, 98);
    card.lineTo(148, 112);
    card.lineTo(158, 122);
    card.lineTo(158, 180);
    card.quadTo(158, 190, 148, 190);
    card.lineTo(52, 190);
    card.quadTo(42, 190, 42, 180);
    card.lineTo(42, 20);
    card.quadTo(42, 10, 52, 10);
    card.closeSubpath();
    // The contacts, cut out of the card.
    QPainterPath contacts;
    for (int i = 0; i < 5; ++i)
        contacts.addRoundedRect(QRectF(56 + i * 17, 22, 10, 34), 3, 3);
    p.fillPath(card.subtracted(contacts), Qt::white);
    p.end();
    return image.save(file);
}

bool drawQr(const QString& file)
{
    // A symbol of 17 x 17 modules: three finder patterns and a fixed
    // scatter of modules between them.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const qreal m = 200.0 / 17;
    const auto module = [&p, m](int x, int y) { p.fillRect(QRectF(x * m, y * m, m, m), Qt::white); };
    const auto inFinder = [](int x, int y) {
        const auto near = [](int v, int at) { return v >= at && v < at + 8; };
        return (near(x, 0) && near(y, 0)) || (near(x, 9) && near(y, 0)) || (near(x, 0) && near(y, 9));
    };
    for (const QPoint at : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}) {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (x == 0 || y == 0 || x == 6 || y == 6 || (x >= 2 && x <= 4 && y >= 2 && y <= 4))
                    module(at.x() + x, at.y() + y);
    }
    quint32 seed = 0x7e55a70u;
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            seed = seed * 1103515245u + 12345u;
            if (!inFinder(x, y) && ((seed >> 27) & 1))
                module(x, y);
        }
    }
    p.end();
    return image.save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = drawLogo(folder.filePath(QStringLiteral("text-logo.png")))
                    && drawCard(folder.filePath(QStringLiteral("micro-sd.png")))
                    && drawQr(folder.filePath(QStringLiteral("qrcode.png")));
    return ok ? 0 : 1;
}
