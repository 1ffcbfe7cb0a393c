// The fee range and the chain parameters of a list of networks, from the
// rate service ("feeRecommendation", "CryptoInfoBatch").

#include "devicelib/webservice/WebServiceQuennic.h"

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

uint16_t WebServiceQuennic::MinMaxFees(const std::vector<walletTypeE>&, MinMaxFeesCompletion)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::CurrencyInfo(const std::vector<walletTypeE>&, CurrencyInfoCompletion)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<std::string> WebServiceQuennic::RequestTickers(const std::vector<walletTypeE>&,
                                                           std::unordered_map<std::string, walletTypeE>*)
{
    return {};
}

uint16_t WebServiceQuennic::ReadMinMaxFeesReply(const AsioReplyS*, std::unordered_map<walletTypeE, minMaxFeesS>*)
{
    return EC_INS_NOT_SUPPORTED;
}

bool WebServiceQuennic::ReadCurrencyInfoElement(walletTypeE, const rapidjson::Value&, currencyExtraInfoS*)
{
    return false;
}

uint16_t WebServiceQuennic::ReadCurrencyInfoReply(const AsioReplyS*,
                                                  const std::unordered_map<std::string, walletTypeE>&,
                                                  std::unordered_map<walletTypeE, currencyExtraInfoS>*)
{
    return EC_INS_NOT_SUPPORTED;
}
