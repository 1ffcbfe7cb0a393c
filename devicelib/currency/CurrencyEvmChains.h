#pragma once
// The built-in EVM chains that differ from Ethereum only by name and chain
// id. Each keeps its own class so that the providers and the logs can tell
// them apart; none changes an operation, so they share this one header.

#include "devicelib/currency/CurrencyEthereum.h"

// WT_polygon, "POL", chain id 137.
class CurrencyPolygon : public CurrencyEthereum {
public:
    using CurrencyEthereum::CurrencyEthereum;
};

// WT_huobi, "HT", chain id 128.
class CurrencyHuobi : public CurrencyEthereum {
public:
    using CurrencyEthereum::CurrencyEthereum;
};

// WT_fantom, "FTM", chain id 250.
class CurrencyFantom : public CurrencyEthereum {
public:
    using CurrencyEthereum::CurrencyEthereum;
};

// WT_cronos, "CRO", chain id 25.
class CurrencyCronos : public CurrencyEthereum {
public:
    using CurrencyEthereum::CurrencyEthereum;
};

// WT_avalanche, "AVAX", chain id 43114.
class CurrencyAvalanche : public CurrencyEthereum {
public:
    using CurrencyEthereum::CurrencyEthereum;
};
