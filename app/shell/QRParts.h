#pragma once
// The framing of data carried in QR codes and in the settings file: paper
// backups (type 1), device data for the mobile application and the settings
// file (type 2). The data is cut into parts; each part is a 28-byte header
// followed by its share of the data:
//
//   offset  size  field
//        0     7  "TESSARO"
//        7     1  0
//        8     4  type
//       12     4  part number, 1 for the first part
//       16     4  part count
//       20     4  set check: first 4 bytes of SHA-256(SHA-256(whole data))
//       24     4  part check: first 4 bytes of SHA-256(SHA-256(payload))
//       28     n  payload: the data from (part number - 1) * 256
//
// Integers are unsigned 32-bit little-endian; the check bytes stand as in the
// digest. In QR form every payload but the last holds 256 bytes; the file
// form is one part holding the whole data. Printed backups and files already
// written are read back by later versions: the layout must not change.

#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <qrencode.h>

namespace qrparts {

inline constexpr char kMagic[8] = {'T', 'E', 'S', 'S', 'A', 'R', 'O', '\0'};
inline constexpr qsizetype kHeaderSize = 28;
inline constexpr qsizetype kTypeOffset = 8;
inline constexpr qsizetype kPartNumberOffset = 12;
inline constexpr qsizetype kPartCountOffset = 16;
inline constexpr qsizetype kSetCheckOffset = 20;
inline constexpr qsizetype kPartCheckOffset = 24;
// Payload bytes per part in QR form.
inline constexpr qsizetype kPartPayload = 256;
// A series of more parts (16 MiB of data) is no printout anyone scans; a
// code claiming one would have the interface list millions of missing parts.
inline constexpr quint32 kMaxPartCount = 65536;

// The first 4 bytes of SHA-256(SHA-256(bytes)), read as the little-endian
// word they form in a header (so comparing words compares the bytes).
quint32 doubleSha256Check(const QByteArray& bytes);

// The parts of `data` of `type`, each header and payload, with `partSize`
// payload bytes per part (the last holds the rest). Empty data or a size
// below 1 gives no part.
QByteArrayList encodeParts(const QByteArray& data, unsigned int type, qsizetype partSize = kPartPayload);

// Writes `data` as parts of `type` and answers the number of parts, 0 on
// failure. Without `fileForm`, empties `store` and puts one black QR image
// per part into it under "0", "1", ...; an image the encoder cannot make
// ends the run with 0 (the images made so far stay). With `fileForm`, writes
// the one-part file form there and leaves `store` alone. Empty data gives 0.
// The caller holds the lock of `store`.
int generateBackupParts(const QByteArray& data, QHash<QString, QImage>& store, unsigned int type,
                        QByteArray* fileForm = nullptr);

// The symbol one pixel per module with no quiet zone: 32-bit ARGB, light
// modules transparent, dark ones in `colour`. A null symbol gives a null image.
QImage qrCodeToImage(const QRcode* symbol, const QColor& colour);

// The QR image of `text`'s Latin-1 bytes (8-bit mode, smallest version,
// level M) in `colour`. A text with a character outside Latin-1 gives a null
// image rather than the code of some other text; so does a text the encoder
// cannot take (empty, or too long for any symbol).
QImage textToQrImage(const QString& text, const QColor& colour);

} // namespace qrparts
