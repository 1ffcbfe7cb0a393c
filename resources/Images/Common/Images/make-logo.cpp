// Draws the header's logos, logoVazi.png (light on the dark themes' bars)
// and logoVazi_inverted.png (dark, for the light theme): a 2 x 2 mosaic
// mark and the name "TESSARO", 174 by 22 pixels on a transparent ground,
// and each once more at twice the size beside it (logoVazi@2x.png,
// logoVazi_inverted@2x.png, 348 by 44), drawn anew rather than enlarged,
// which Qt Quick takes on a screen of a pixel ratio above 1.
// Tessaro's own drawing; the name is set in DejaVu Sans Bold (Debian
// fonts-dejavu-core, free licence), rendered into the pictures.
//
// Made once and committed; to draw them again (Qt 6 development files):
//   g++ -std=c++17 -fPIC make-logo.cpp -o /tmp/make-logo $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-logo logoVazi.png logoVazi_inverted.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

bool draw(const QString& file, const QColor& name, int scale)
{
    QImage image(174 * scale, 22 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The mark: four tesserae, one golden.
    const QColor shades[4] = {QColor(0x1f, 0x9e, 0x9a), QColor(0x2b, 0xb6, 0xa8), QColor(0x17, 0x7e, 0x8c),
                              QColor(0xf2, 0xb8, 0x3b)};
    const qreal tile = 9.5, gap = 2;
    for (int i = 0; i < 4; ++i) {
        QPainterPath t;
        t.addRoundedRect(QRectF(0.5 + (i % 2) * (tile + gap), 0.5 + (i / 2) * (tile + gap), tile, tile), 2, 2);
        p.fillPath(t, shades[i]);
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(font);
    p.setPen(name);
    p.drawText(QRectF(30, 0, 144, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TESSARO"));
    p.end();
    return image.save(file);
}

// The picture at its size and at twice it, "@2x" before the suffix.
bool drawBoth(const QString& file, const QColor& name)
{
    QString twice = file;
    twice.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return draw(file, name, 1) && draw(twice, name, 2);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool ok = drawBoth(QString::fromLocal8Bit(argv[1]), QColor(0xf2, 0xf4, 0xf8))
                    && drawBoth(QString::fromLocal8Bit(argv[2]), QColor(0x1b, 0x1e, 0x2e));
    return ok ? 0 : 1;
}
