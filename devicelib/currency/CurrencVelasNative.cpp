#include "devicelib/currency/CurrencVelasNative.h"

CurrencVelasNative::CurrencVelasNative(bool testNetwork) : CurrencySolana(testNetwork, "VLX") {}

CurrencVelasNative::~CurrencVelasNative() = default;
