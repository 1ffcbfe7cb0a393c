// The wallet list's packed records read from any bytes: the reader must stay
// within them whatever lengths the records claim, and decode any extra-field
// text.

#include <cstddef>
#include <cstdint>

#include "app/core/WalletRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    walletrecords::read(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
