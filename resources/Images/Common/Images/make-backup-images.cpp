// Draws text-logo.png, the header of every printed QR page: the name
// "TESSARO" beside the mosaic mark, dark on a transparent ground, 7.8228
// times as wide as high. (The backup and restore pages' card and QR
// pictures come from make-restore-icons.py.)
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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    return drawLogo(folder.filePath(QStringLiteral("text-logo.png"))) ? 0 : 1;
}
