#pragma once
// A device's wallets as the library carries them: the packed records of the
// wallet list, and a wallet's extra fields as one flat JSON object of texts.
// Shared by the gateway's device queries and its wallet operations.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "app/core/TSLib.h"

namespace walletrecords {

// The records of a wallet list reply, from its first byte up to `reply`'s
// end, each laid out (little-endian) as
//   u32 type, u16 status word, u8 password number, u8 unused,
//   u16 A (address), u16 D (data), u16 U (user data),
//   A address bytes, U user-data bytes, D - U bytes of extra-field JSON.
// Nothing is read past the reply: a record that would reach past it ends the
// list (the records before it stay), and a user-data length beyond its data
// length takes the data as user data, with no extra fields.
QList<TSLib::libWalletDetailsS> read(QByteArrayView reply);

// Extra fields as the text the library takes. Every value goes as its text
// form; every character outside ASCII as a \uXXXX escape, so that the text
// survives the library's 8-bit texts whatever the script.
QString toJson(const QVariantMap& fields);
// The map of a JSON object's text members; empty for an empty text, a text
// that is not JSON, or JSON that is not an object.
QVariantMap fromJson(const QString& json);

// Text that comes back from the device: UTF-8 where the bytes are UTF-8,
// otherwise Latin-1 (what earlier versions of the program stored).
QString textFromDevice(QByteArrayView bytes);

// A wallet name's UTF-8 bytes cut to the device's room: never inside a
// character or a combining sequence, so one that would not fit whole is
// left out whole. The fields refuse a longer name; this keeps the device
// from a broken one whatever else hands it in.
QByteArray cutUserData(const QByteArray& utf8, qsizetype room);

}  // namespace walletrecords
