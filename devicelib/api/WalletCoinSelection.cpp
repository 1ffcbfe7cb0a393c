// Coin selection for the Bitcoin family and Cardano: the two coin-spending
// branches of transaction assembly.

#include "devicelib/api/Wallet.h"

uint16_t Wallet::GenerateBitcoinFamilyTransaction(uint8_t, walletTypeE, const std::string&,
                                                  generateTransactionParameters*, std::vector<uint8_t>*, WebService*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t Wallet::GenerateCardanoTransaction(uint8_t, walletTypeE, const std::string&, generateTransactionParameters*,
                                            std::vector<uint8_t>*, WebService*)
{
    return EC_INS_NOT_SUPPORTED;
}
