// The fake's exports of wallet management. Every password and key buffer a
// caller hands is captured (CaptureSecret) before the call waits at its gate,
// so that a test can read it again once the caller says it has wiped it.

#include <string>

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeDeviceLists.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "devicelib/api/tarvolib.h"

using fakelib::CaptureSecret;
using fakelib::Enter;
using fakelib::Text;
using fakelib::WriteList;

namespace {

// Plays the wallet operations without keeping any wallets: what a call answers comes from the
// scripts, not from the passwords or IDs it is given. A call first captures its secrets, then
// records its other arguments with hand, then passes Enter, and those with an output buffer end in
// WriteList. That order lets a test inspect a call while it is held. Plain byte arguments become
// text here by explicit length, so embedded zeros survive, and a null pointer reads as "<null>"
// while a non-null one of length 0 reads as an empty string.
std::string BytesOf(const uint8_t* data, uint16_t length)
{
    return data != nullptr ? std::string(reinterpret_cast<const char*>(data), length) : std::string("<null>");
}

}  // namespace

TL_EXPORT uint16_t tl_GenerateWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                     uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                     char* publicID, uint16_t* publicIDLength, const char* extraFields)
{
    // The password goes only to the secrets list and is left out of the arguments recorded next,
    // so a test looks for it in secrets().
    CaptureSecret("tl_GenerateWallet", password, passwordLength);
    fakelib::hand("tl_GenerateWallet", {{walletType}, {BytesOf(userData, userDataLength), Text(extraFields)}});
    // The capacity is taken from the length word before WriteList is handed that word for the
    // reply; a null word counts as 0.
    const uint16_t status = Enter("tl_GenerateWallet", device, publicIDLength != nullptr ? *publicIDLength : 0);
    return WriteList("tl_GenerateWallet", status, publicID, publicIDLength);
}

TL_EXPORT uint16_t tl_ImportWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                   uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                   const char* privateKey, uint16_t privateKeyLength, char* publicID,
                                   uint16_t* publicIDLength, const char* extraFields)
{
    // Two secrets are stored under one name, the password first and the private key second, so a
    // test tells them apart by their order.
    CaptureSecret("tl_ImportWallet", password, passwordLength);
    // The key is text, but is captured as raw bytes of the stated length, so it needs no
    // terminating zero.
    CaptureSecret("tl_ImportWallet", reinterpret_cast<const uint8_t*>(privateKey), privateKeyLength);
    fakelib::hand("tl_ImportWallet", {{walletType}, {BytesOf(userData, userDataLength), Text(extraFields)}});
    const uint16_t status = Enter("tl_ImportWallet", device, publicIDLength != nullptr ? *publicIDLength : 0);
    return WriteList("tl_ImportWallet", status, publicID, publicIDLength);
}

// Writes the scripted bytes (user data and extra fields together) and a
// user-data length of 0.
TL_EXPORT uint16_t tl_WalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     uint8_t* buffer, uint16_t* bufferLength, uint16_t* userDataLength,
                                     uint8_t* passId)
{
    fakelib::hand("tl_WalletUserData", {{walletType}, {Text(sourcePublicID)}});
    const uint16_t status = Enter("tl_WalletUserData", device, bufferLength != nullptr ? *bufferLength : 0);
    // Both side values are set only on success and each only if the caller asked for it. On
    // another status they stay as they were, so a test can check that the caller does not rely on
    // them.
    if (status == EC_NO_ERROR) {
        if (userDataLength != nullptr)
            *userDataLength = 0;
        if (passId != nullptr)
            *passId = 0;
    }
    return WriteList("tl_WalletUserData", status, buffer, bufferLength);
}

TL_EXPORT uint16_t tl_SetWalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* userData, uint16_t userDataLength, const char* extraFields)
{
    fakelib::hand("tl_SetWalletUserData",
                  {{walletType}, {Text(sourcePublicID), BytesOf(userData, userDataLength), Text(extraFields)}});
    // There is no output to write, so the scripted status is the whole result. The new user data
    // is not stored: a later tl_WalletUserData call still answers from its own script.
    return Enter("tl_SetWalletUserData", device);
}

TL_EXPORT uint16_t tl_RemoveWallet(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   const uint8_t* password, uint16_t passwordLength)
{
    // A null password is still captured, as an entry with a null pointer and size 0, so the number
    // of secrets per call stays the same.
    CaptureSecret("tl_RemoveWallet", password, passwordLength);
    fakelib::hand("tl_RemoveWallet", {{walletType}, {Text(sourcePublicID)}});
    return Enter("tl_RemoveWallet", device);
}

TL_EXPORT uint16_t tl_ChangeWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                           const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                           const uint8_t* newPassword, uint16_t newPasswordLength)
{
    // The old password is captured before the new one, and both are listed even when the script
    // refuses the change, so a test can check that each buffer was wiped on failure too.
    CaptureSecret("tl_ChangeWalletPassword", oldPassword, oldPasswordLength);
    CaptureSecret("tl_ChangeWalletPassword", newPassword, newPasswordLength);
    fakelib::hand("tl_ChangeWalletPassword", {{walletType}, {Text(sourcePublicID)}});
    return Enter("tl_ChangeWalletPassword", device);
}

TL_EXPORT uint16_t tl_CheckWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength)
{
    CaptureSecret("tl_CheckWalletPassword", password, passwordLength);
    fakelib::hand("tl_CheckWalletPassword", {{walletType}, {Text(sourcePublicID)}});
    // The password is not compared with anything. To play a wrong one, script a failing status for
    // this name; a list such as {failure, EC_NO_ERROR} plays a failed try followed by a good one.
    return Enter("tl_CheckWalletPassword", device);
}

TL_EXPORT uint16_t tl_CopyWalletToType(uint8_t device, walletTypeE walletType, walletTypeE newWalletType,
                                       const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength,
                                       char* newPublicID, uint16_t* newPublicIDLength)
{
    CaptureSecret("tl_CopyWalletToType", password, passwordLength);
    // The source type comes first and the target type second; swapping them would make a test read
    // the copy in the wrong direction.
    fakelib::hand("tl_CopyWalletToType", {{walletType, newWalletType}, {Text(sourcePublicID)}});
    const uint16_t status =
        Enter("tl_CopyWalletToType", device, newPublicIDLength != nullptr ? *newPublicIDLength : 0);
    return WriteList("tl_CopyWalletToType", status, newPublicID, newPublicIDLength);
}

TL_EXPORT uint16_t tl_DisplayPrivateKey(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* password, uint16_t passwordLength)
{
    // Captured although nothing comes back to the caller, since the password buffer still has to
    // be checked after the call.
    CaptureSecret("tl_DisplayPrivateKey", password, passwordLength);
    fakelib::hand("tl_DisplayPrivateKey", {{walletType}, {Text(sourcePublicID)}});
    return Enter("tl_DisplayPrivateKey", device);
}

TL_EXPORT uint16_t tl_DisplayAddress(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     const char* extraInfo)
{
    // This call takes no password, so it adds nothing to secrets(); its ID and extra text are
    // found only among the handed arguments.
    fakelib::hand("tl_DisplayAddress", {{walletType}, {Text(sourcePublicID), Text(extraInfo)}});
    return Enter("tl_DisplayAddress", device);
}
