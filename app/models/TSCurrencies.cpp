// The currency model: the currency table with the built-in networks and
// tokens, the rows' roles, and the lookups between wallet types, contract
// addresses, chain ids and rows.

#include "app/models/TSCurrencies.h"

#include <QJSEngine>
#include <QStringList>

#include "app/core/ExpandedNames.h"
#include "app/core/TSAmount.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSStakePools.h"
#include "shared/tools/TSTools.h"

namespace {

// A coin's own "contract address" on BNB Smart Chain: found like an empty one.
const QString kZeroAddress = QStringLiteral("0000000000000000000000000000000000000000");

// The highest role number data() answers. It is compared as an unsigned number, so a negative role
// turns into a huge one and one test refuses both ends of the range. A role added after
// NetworkErrorRole needs this moved along, or data() gives an invalid value for it.
constexpr unsigned kLastRole = TSCurrencies::NetworkErrorRole;

// A wallet type handed from QML as any kind of number.
TSInfo::WalletTypeE FromVariant(const QVariant& type)
{
    // Goes through 64 bits and then cuts to 32, so a type with its top bit set comes out the same
    // whether it arrives as a positive or a negative number: 4294967295 and -1 both give -1, the
    // value used here for "no type". A variant that holds no number gives 0.
    return static_cast<TSInfo::WalletTypeE>(static_cast<qint32>(type.toLongLong()));
}

// Row scans are bracketed for the gateway's outer lock, which takes no lock
// today but marks the scans that must not overlap a change of the rows.
class ScanBracket {
public:
    // Takes the outer lock for as long as the object lives, so a scan can return from the middle
    // of its loop and still release it. A null gateway is allowed and makes the bracket do
    // nothing.
    explicit ScanBracket(const TSLib* lib) : lib_(lib)
    {
        if (lib_ != nullptr)
            lib_->outerLock(TSLib::LK_Currencies, QString());
    }
    ~ScanBracket()
    {
        if (lib_ != nullptr)
            lib_->outerUnlock(TSLib::LK_Currencies, QString());
    }
    // A copy would release the same lock a second time when it goes out of scope.
    ScanBracket(const ScanBracket&) = delete;
    ScanBracket& operator=(const ScanBracket&) = delete;

private:
    // Borrowed, not owned: it has to outlive the bracket, which uses it again in the destructor.
    const TSLib* lib_;
};

// One line of the built-in network table. The lines are filled by position, so the order of the
// fields is part of the table's format: a new field belongs at the end with a default, or every
// line after it shifts its values by one.
struct NetworkRow {
    TSInfo::WalletTypeE type;
    const char* name;
    const char* shortName;
    const char* fontTicker;
    unsigned decimals;
    bool hasGasLimit = false;
    bool isRemoved = false;
    bool needsMinBalance = false;
    bool supportsStaking = false;
    TSInfo::FeeTypeE feeType = TSInfo::FT_Normal;
    QList<TSInfo::CustomizableCurrencyTypeE> customTypes = {};
    // Empty rather than null by default, so that addNetworks can hand it straight to QString.
    const char* extraFields = "";
    const char* address = "";
};

// One built-in token. It carries no wallet type, unlike a network: addBuiltInTokens works the type
// out when it adds the token to the table.
struct TokenRow {
    const char* name;
    const char* shortName;
    const char* fontTicker;
    const char* address;
    unsigned decimals;
};

}  // namespace

// Fills the currency table, then connects the gateway, the settings and the timers to the slots
// that keep the rows current. It adds no rows itself; those follow the device announcements.
// `settings` may be null: favourites are then not stored and the fee timer uses 5 minutes.
TSCurrencies::TSCurrencies(TSLib* lib, TSSettings* settings, TSDevices* devices)
    : lib_(lib), settings_(settings), devices_(devices)
{
    m_roleNames = {
        {TypeRole, "type"},
        {BaseTypeRole, "baseType"},
        {ParentTypeRole, "parentType"},
        {ParentNameRole, "parentName"},
        {HasParentRole, "hasParent"},
        {NameRole, "name"},
        {ShortNameRole, "shortName"},
        {FontTickerRole, "fontTicker"},
        {MultiplierRole, "multiplier"},
        {DecimalPlacesRole, "decimalPlaces"},
        {LastUsedRole, "lastUsed"},
        {UsedRole, "used"},
        {TotalFullAmountRole, "totalFullAmount"},
        {TotalAvailableAmountRole, "totalAvailableAmount"},
        {FiatFullAmountRole, "fiatFullAmount"},
        {FiatAvailableAmountRole, "fiatAvailableAmount"},
        {ChangePercent1hRole, "changePercent1h"},
        {ChangePercent24hRole, "changePercent24h"},
        {ChangePercent7dRole, "changePercent7d"},
        {ChangePercent30dRole, "changePercent30d"},
        {ChangePercentBtc24hRole, "changePercentBtc24h"},
        {HistoryDayRole, "historyDay"},
        {HistoryWeekRole, "historyWeek"},
        {HistoryMonthRole, "historyMonth"},
        {HistoryYearRole, "historyYear"},
        {LastUpdateRole, "lastUpdate"},
        {CurrentValueRole, "currentValue"},
        {Min24hRole, "min24h"},
        {Max24hRole, "max24h"},
        {TradingVol24hRole, "tradingVol24h"},
        {TotalSupplyRole, "totalSupply"},
        {CirculatingSupplyRole, "circulatingSupply"},
        {BtcValueRole, "btcValue"},
        {MarketCapRole, "marketCap"},
        {DilutedValuationRole, "dilutedValuation"},
        {MinFeeRole, "minFee"},
        {AvgFeeRole, "avgFee"},
        {MaxFeeRole, "maxFee"},
        {BaseFeeRole, "baseFee"},
        {MinAccountBalanceRole, "minAccountBalance"},
        {AccountCreationFeeRole, "accountCreationFee"},
        {MinSendAmountRole, "minSendAmount"},
        {HasGasLimitRole, "hasGasLimit"},
        {IsEnabledRole, "isEnabled"},
        {NewEnabledRole, "newEnabled"},
        {IsRemovedRole, "isRemoved"},
        {ChildrenNewEnabledRole, "childrenNewEnabled"},
        {CustomTypeRole, "customType"},
        {AddressTypesRole, "addressTypes"},
        {CurrencyAddressRole, "currencyAddress"},
        {FeeTypeRole, "feeType"},
        {ExtraFieldsRole, "extraFields"},
        {ExtraInfoRole, "extraInfo"},
        {NetworkIdRole, "networkId"},
        {GroupRole, "group"},
        {GroupNameRole, "groupName"},
        {ExchangeDataRole, "exchangeData"},
        {StakePoolDataRole, "stakePoolData"},
        {DelegatedRepDataRole, "delegatedRepData"},
        {UniqueIdRole, "uniqueId"},
        {AvailableCustomTypesRole, "availableCustomTypes"},
        {FavoriteRole, "favorite"},
        {NetworkStatusRole, "networkStatus"},
        {NetworkErrorRole, "networkError"},
    };

    // Networks and tokens go into currencyTable_, the record per wallet type that name, ticker and
    // multiplier lookups read. It is separate from rows_, and clearing the rows leaves it as it
    // is.
    addNetworks();
    feeTimer_.setSingleShot(false);
    pendingTimer_.setSingleShot(false);
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    addBuiltInTokens();

    // The gateway announces the new device from its own thread: the rows
    // follow on this one.
    connect(lib_, &TSLib::currentDeviceChanged, this, [this](uchar newId) {
        // Id 255 only empties the rows; any other id, even one announced before, goes through a
        // full refresh.
        if (newId == 255)
            onClear();
        else
            onRefresh();
    });

    // --- Enabled, favourite and hidden currencies ---
    // The store announces on the writer's thread: this model's own writes
    // reach it at once and find the rows already as written.
    if (settings_ != nullptr)
        connect(settings_, &TSSettings::settingChanged, this, &TSCurrencies::onSettingChanged);

    // --- Exchange offers, staking data, token search ---
    // The gateway declares the pair signal without its arguments; no pair
    // request is ever made, so nothing arrives there.
    connect(lib_, &TSLib::exchangePairsFilled, this,
            [this] { onExchangePairsFilled(TSInfo::EC_NO_ERROR, {}); });
    // These connections name this object as receiver, so an answer emitted on another thread is
    // queued and its slot runs on the model's own thread, where the rows may be changed.
    connect(lib_, &TSLib::exchangeDetailsFilled, this, &TSCurrencies::onExchangeDetailsFilled);
    connect(&pendingTimer_, &QTimer::timeout, this, &TSCurrencies::onPendingExchangesTimeout);
    connect(lib_, &TSLib::stakePoolInfoFilled, this, &TSCurrencies::onStakePoolInfoFilled);
    connect(lib_, &TSLib::dRepInfoFilled, this, &TSCurrencies::onDrepInfoFilled);
    connect(lib_, &TSLib::tokenSearchFilled, this, &TSCurrencies::onTokenSearchFilled);

    // --- Fees and market data ---
    connect(lib_, &TSLib::exchangeCurrencyInfoFilled, this, &TSCurrencies::onExchangeCurrencyInfoFilled);
    connect(lib_, &TSLib::minMaxFeesFilled, this, &TSCurrencies::onMinMaxFeesFilled);
    connect(lib_, &TSLib::currencyExtraInfoFilled, this, &TSCurrencies::onCurrencyExtraInfoFilled);
    connect(&feeTimer_, &QTimer::timeout, this, &TSCurrencies::onFeeUpdaterTimeout);

    // The setting is in minutes, the timer in milliseconds: 5 becomes 300000. The lower bound of
    // one minute matters because a QTimer with interval 0 fires on every pass of the event loop; a
    // setting of 0 gives 60000 instead.
    const int feeMinutes = settings_ != nullptr ? settings_->feeUpdateInterval() : 5;
    feeTimer_.start(qMax(1, feeMinutes) * 60000);
    pendingTimer_.start(30000);
}

// The timers stop first, so that no tick starts new work during the teardown. The rows are then
// removed through onClear while the model is still whole and can tell its views. The placeholder
// is released on its own because onClear deals only with rows_.
TSCurrencies::~TSCurrencies()
{
    feeTimer_.stop();
    pendingTimer_.stop();
    onClear();
    if (placeholderDetails_ != nullptr)
        placeholderDetails_->deleteLater();
}

// Builds one table record per network, keyed by its fixed wallet type. Inserting a type that is
// already there replaces its record, so each type should appear once in the list.
void TSCurrencies::addNetworks()
{
    using I = TSInfo;
    // Type, name, ticker, icon key, decimals, then where they differ from
    // the default: gas limit, removed, minimum balance, staking, fee type,
    // the token standards users may add, the extra field and the coin's own
    // contract address.
    const QList<NetworkRow> networks = {
        {I::WT_bitCoin, "Bitcoin", "BTC", "btc", 8},
        {I::WT_ethereum, "Ethereum", "ETH", "eth", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_ripple, "Ripple", "XRP", "xrp", 6, false, false, true},
        {I::WT_stellar, "Stellar", "XLM", "xlm", 7, false, false, true, false, I::FT_Fixed},
        {I::WT_eos, "Eos", "EOS", "eos", 4, false, true, false, false, I::FT_None, {}, "account"},
        {I::WT_bnb, "BNB Beacon Chain", "BNB", "bnb", 8, false, true, false, false, I::FT_Fixed, {I::CCT_Bep2}},
        {I::WT_tron, "Tron", "TRX", "trx", 6, false, false, false, false, I::FT_None, {I::CCT_Trc10, I::CCT_Erc20}},
        {I::WT_bitCoinCash, "Bitcoin Cash", "BCH", "bch", 8},
        {I::WT_liteCoin, "Litecoin", "LTC", "ltc", 8},
        {I::WT_dash, "Dash", "DASH", "dash", 8},
        {I::WT_dogeCoin, "Dogecoin", "DOGE", "doge", 8, false, false, true},
        {I::WT_groestlCoin, "Groestlcoin", "GRS", "grs", 8},
        {I::WT_velas, "Velas EVM", "VLX", "vlx", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_cardano, "Cardano", "ADA", "ada", 6, false, false, false, true, I::FT_Normal, {I::CCT_Native}},
        {I::WT_polkadot, "Polkadot", "DOT", "dot", 10, false, false, true},
        {I::WT_kusama, "Kusama", "KSM", "ksm", 12, false, false, true},
        {I::WT_polygon, "Polygon", "POL", "pol", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_bsc, "BNB Smart Chain", "BNB", "bsc", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}, "",
         "0000000000000000000000000000000000000000"},
        {I::WT_huobi, "Huobi Eco Chain", "HT", "ht", 18, true, true, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_fantom, "Fantom", "FTM", "ftm", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_cronos, "Cronos", "CRO", "cro", 18, true, false, false, false, I::FT_Normal, {I::CCT_Erc20}},
        {I::WT_avalanche, "Avalanche C-Chain", "AVAX", "avax", 18, true, false, false, false, I::FT_Normal,
         {I::CCT_Erc20}},
        {I::WT_solana, "Solana", "SOL", "sol", 9, false, false, false, false, I::FT_Fixed, {I::CCT_Spl}},
        {I::WT_velasNative, "Velas Native", "VLX", "vlx", 9, false, false, false, false, I::FT_Fixed},
        {I::WT_cryptoOrg, "Crypto.org", "CRO", "crorg", 8},
    };
    // Copies each line into an Info record, field by field. A field added to NetworkRow has no
    // effect until it is copied here as well.
    for (const NetworkRow& network : networks) {
        Info info;
        info.name = QString::fromUtf8(network.name);
        info.shortName = QString::fromUtf8(network.shortName);
        info.fontTicker = QString::fromUtf8(network.fontTicker);
        info.currencyAddress = QString::fromLatin1(network.address);
        // The record keeps the multiplier, not the number of decimals; walletMultiplier hands out
        // this value.
        info.multiplier = TSTools::DecimalPlacesToMultiplier(network.decimals);
        info.hasGasLimit = network.hasGasLimit;
        // Networks start enabled, while the built-in tokens start disabled. Both flags are set
        // alike so that no change appears to be pending.
        info.isEnabled = true;
        info.newEnabled = true;
        // A removed network still gets its record, so lookups by type go on answering:
        // currencyName for WT_eos gives "Eos" although the network is marked removed.
        info.isRemoved = network.isRemoved;
        info.customType = TSInfo::CCT_None;
        info.feeType = network.feeType;
        info.needsMinBalance = network.needsMinBalance;
        info.supportsStaking = network.supportsStaking;
        info.extraFields = QString::fromLatin1(network.extraFields);
        info.group = TSInfo::WG_Base;
        // Each standard is wrapped as a variant because the list reaches QML through
        // AvailableCustomTypesRole as a list of variants.
        for (const TSInfo::CustomizableCurrencyTypeE custom : network.customTypes)
            info.availableCustomTypes.append(QVariant::fromValue(custom));
        currencyTable_.insert(network.type, info);
    }
}

// Adds the ERC-20 tokens known from the start, all under Ethereum. Their wallet types are not
// written down but numbered in list order, so moving, inserting or dropping a token in the middle
// changes the type of each one after it. New tokens belong at the end.
void TSCurrencies::addBuiltInTokens()
{
    // Contract addresses in their published mixed-case (checksummed) form.
    const QList<TokenRow> tokens = {
        {"Salt", "SALT", "salt", "4156D3342D5c385a87D264F90653733592000581", 8},
        {"Polymath", "POLY", "poly", "9992ec3cf6a55b00978cddf2b27bc6882d88d1ec", 18},
        {"0X", "ZRX", "zrx", "e41d2489571d322189246dafa5ebde1f4699f498", 18},
        {"Cindicator", "CND", "cnd", "d4c435f5b09f855c3317c8524cb1f586e42795fa", 18},
        {"CargoX", "CXO", "cxo", "b6ee9668771a79be7967ee29a63d4184f8097143", 18},
        {"Viberate", "VIB", "vib", "2C974B2d0BA1716E644c1FC59982a89DDD2fF724", 18},
        {"OriginTrail", "TRAC", "trac", "aa7a9ca87d3694b5755f213b5d04094b8d0f0a6f", 18},
        {"OmiseGo", "OMG", "omg", "d26114cd6EE289AccF82350c8d8487fedB8A0C07", 18},
        {"BlockBank", "BBANK", "bbank", "f4b5470523ccd314c6b9da041076e7d79e0df267", 18},
    };
    for (const TokenRow& token : tokens) {
        Info info;
        info.name = QString::fromUtf8(token.name);
        info.shortName = QString::fromUtf8(token.shortName);
        info.fontTicker = QString::fromUtf8(token.fontTicker);
        info.currencyAddress = QString::fromLatin1(token.address);
        info.multiplier = TSTools::DecimalPlacesToMultiplier(token.decimals);
        info.hasGasLimit = true;
        // A built-in token stays off until it is switched on; until then the table merely knows
        // its name, address and multiplier.
        info.isEnabled = false;
        info.newEnabled = false;
        info.customType = TSInfo::CCT_Erc20;
        info.feeType = TSInfo::FT_Normal;
        info.group = TSInfo::WG_Token;
        // createNewTypeOf looks only at what the table already holds. The record must therefore be
        // inserted before the next token asks, or both would get the same type and the second
        // would overwrite the first.
        const TSInfo::WalletTypeE type =
            createNewTypeOf(TSInfo::fullCustomTypeS{TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()});
        currencyTable_.insert(type, info);
    }
}

// Finds a free wallet type for a custom currency: one above the highest type in use with the same
// parent network and token standard. It reserves nothing, so the caller has to insert the result
// before asking again. The address in `custom` plays no part in the number.
TSInfo::WalletTypeE TSCurrencies::createNewTypeOf(const TSInfo::fullCustomTypeS& custom) const
{
    // Reduced to the network first, so a token's type may be passed as parent and still leads to
    // the network it lives on.
    const quint32 parent = static_cast<quint32>(TSTools::ParentType(FoundationType(custom.parentType)));
    // The first number of the family, returned as it is when the table has no matching currency
    // yet.
    quint32 result = parent | static_cast<quint32>(custom.customType);
    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it) {
        const quint32 key = static_cast<quint32>(it.key());
        if (static_cast<quint32>(TSTools::ParentType(FoundationType(it.key()))) != parent
            || it.value().customType != custom.customType)
            continue;
        // Raises the result past each matching key, so the order of the walk makes no difference.
        // Gaps are not filled: with the first number F, keys F and F+2 in use give F+3, not F+1.
        if (key >= result)
            result = key + 1;
    }
    return static_cast<TSInfo::WalletTypeE>(result);
}

int TSCurrencies::rowCount(const QModelIndex& parent) const
{
    // A list: a row has no rows below it, or views would descend for ever.
    if (parent.isValid())
        return 0;
    return static_cast<int>(rows_.size());
}

int TSCurrencies::columnCount(const QModelIndex&) const
{
    return 1;
}

QList<int> TSCurrencies::numRoles() const
{
    // Role numbers written out, so they do not follow the enum by themselves: when a role is
    // inserted or moved there, the numbers here have to be changed by hand.
    return {257, 258, 259, 265, 266, 269, 270, 271, 272, 273, 274, 275, 276, 277, 283, 284, 285,
            286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 304, 307, 311};
}

QList<int> TSCurrencies::boolRoles() const
{
    return {UsedRole, HasGasLimitRole, IsEnabledRole};
}

QList<int> TSCurrencies::dateTimeRoles() const
{
    return {LastUsedRole, LastUpdateRole};
}

// Reads one field of a row for views and QML. An invalid index, a row past the end or a role above
// the last one gives an invalid variant before any lock is touched.
QVariant TSCurrencies::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || static_cast<unsigned>(role) > kLastRole)
        return {};
    // The lock is only tried, and the value is read either way, so a view asking for data is never
    // held up or refused. The flag just remembers whether there is something to release at the
    // end.
    const bool locked = lib_ == nullptr || lib_->outerTryLock(TSLib::LK_Currencies, QString());
    const TSCurrencyDetails* d = rows_.at(index.row());
    QVariant value;
    switch (role) {
    // The standard display and edit roles give the name, so a plain view or combo box shows it
    // without knowing the model's own roles.
    case Qt::DisplayRole:
    case Qt::EditRole:
    case NameRole: value = d->name(); break;
    // Types leave as plain unsigned numbers, so QML can compare them directly. FromVariant turns
    // such a number back into a type.
    case TypeRole: value = static_cast<quint32>(d->type()); break;
    case BaseTypeRole: value = static_cast<quint32>(TSTools::BaseType(FoundationType(d->type()))); break;
    case ParentTypeRole: value = static_cast<quint32>(TSTools::ParentType(FoundationType(d->type()))); break;
    case ParentNameRole: value = d->parentName(); break;
    case ShortNameRole: value = d->shortName(); break;
    case FontTickerRole: value = d->fontTicker(); break;
    case CurrencyAddressRole: value = d->currencyAddress(); break;
    case ExtraFieldsRole: value = d->extraFields(); break;
    case NetworkIdRole: value = d->networkId(); break;
    case GroupNameRole: value = d->groupName(); break;
    case UniqueIdRole: value = d->uniqueId(); break;
    case HasParentRole: value = d->hasParent(); break;
    case UsedRole: value = d->used(); break;
    case HasGasLimitRole: value = d->hasGasLimit(); break;
    case IsEnabledRole: value = d->isEnabled(); break;
    case NewEnabledRole: value = d->newEnabled(); break;
    case IsRemovedRole: value = d->isRemoved(); break;
    case ChildrenNewEnabledRole: value = d->childrenNewEnabled(); break;
    case FavoriteRole: value = d->favorite(); break;
    case MultiplierRole: value = QVariant::fromValue(d->multiplier()); break;
    case DecimalPlacesRole: value = QVariant::fromValue(d->decimalPlaces()); break;
    case TotalFullAmountRole: value = QVariant::fromValue(d->totalFullAmount()); break;
    case TotalAvailableAmountRole: value = QVariant::fromValue(d->totalAvailableAmount()); break;
    case FiatFullAmountRole: value = QVariant::fromValue(d->fiatFullAmount()); break;
    case FiatAvailableAmountRole: value = QVariant::fromValue(d->fiatAvailableAmount()); break;
    case CurrentValueRole: value = QVariant::fromValue(d->currentValue()); break;
    case Min24hRole: value = QVariant::fromValue(d->min24h()); break;
    case Max24hRole: value = QVariant::fromValue(d->max24h()); break;
    case TradingVol24hRole: value = QVariant::fromValue(d->tradingVol24h()); break;
    case MarketCapRole: value = QVariant::fromValue(d->marketCap()); break;
    case DilutedValuationRole: value = QVariant::fromValue(d->dilutedValuation()); break;
    // From here to the minimum send amount the value is wrapped in TSAmount before it goes into
    // the variant, which is the type readers of these roles have to expect.
    case TotalSupplyRole: value = QVariant::fromValue(TSAmount(d->totalSupply())); break;
    case CirculatingSupplyRole: value = QVariant::fromValue(TSAmount(d->circulatingSupply())); break;
    case MinFeeRole: value = QVariant::fromValue(TSAmount(d->minFee())); break;
    case AvgFeeRole: value = QVariant::fromValue(TSAmount(d->avgFee())); break;
    case MaxFeeRole: value = QVariant::fromValue(TSAmount(d->maxFee())); break;
    case BaseFeeRole: value = QVariant::fromValue(TSAmount(d->baseFee())); break;
    case MinAccountBalanceRole: value = QVariant::fromValue(TSAmount(d->minAccountBalance())); break;
    case AccountCreationFeeRole: value = QVariant::fromValue(TSAmount(d->accountCreationFee())); break;
    case MinSendAmountRole: value = QVariant::fromValue(TSAmount(d->minSendAmount())); break;
    case LastUsedRole: value = d->lastUsed(); break;
    case LastUpdateRole: value = d->lastUpdate(); break;
    case ChangePercent1hRole: value = d->changePercent1h(); break;
    case ChangePercent24hRole: value = d->changePercent24h(); break;
    case ChangePercent7dRole: value = d->changePercent7d(); break;
    case ChangePercent30dRole: value = d->changePercent30d(); break;
    case ChangePercentBtc24hRole: value = d->changePercentBtc24h(); break;
    case BtcValueRole: value = d->btcValue(); break;
    case HistoryDayRole: value = QVariant::fromValue(d->historyDay()); break;
    case HistoryWeekRole: value = QVariant::fromValue(d->historyWeek()); break;
    case HistoryMonthRole: value = QVariant::fromValue(d->historyMonth()); break;
    case HistoryYearRole: value = QVariant::fromValue(d->historyYear()); break;
    case CustomTypeRole: value = QVariant::fromValue(d->customType()); break;
    case AddressTypesRole: value = QVariant::fromValue(d->addressTypes()); break;
    case FeeTypeRole: value = static_cast<quint32>(d->feeType()); break;
    case GroupRole: value = static_cast<quint32>(d->group()); break;
    case ExtraInfoRole: value = d->extraInfo(); break;
    case ExchangeDataRole: value = QVariant::fromValue(d->exchangeData()); break;
    case StakePoolDataRole: value = QVariant::fromValue(d->stakePoolData()); break;
    case DelegatedRepDataRole: value = QVariant::fromValue(d->delegatedRepData()); break;
    case AvailableCustomTypesRole: value = d->availableCustomTypes(); break;
    case NetworkStatusRole: value = QVariant::fromValue(d->networkStatus()); break;
    case NetworkErrorRole: value = d->networkError(); break;
    // Roles below the last one that have no case, such as Qt's tooltip role, keep the invalid
    // variant. The cases break instead of returning so that each of them reaches the unlock below.
    default: break;
    }
    if (locked && lib_ != nullptr)
        lib_->outerUnlock(TSLib::LK_Currencies, QString());
    return value;
}

// Only the pending enabled flag and the favourite flag can be written; every other role is refused
// with false. Writing the value a row already has counts as success but sends no signal and stores
// nothing, which also stops a bound control from setting off endless updates.
bool TSCurrencies::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rows_.size())
        return false;
    TSCurrencyDetails* d = rows_.at(index.row());
    const bool wanted = value.toBool();
    switch (role) {
    case NewEnabledRole:
        if (wanted != d->newEnabled()) {
            // The flag lives twice, in the row and in the table, and both are set together. The
            // table's copy outlasts the rows, which onClear throws away.
            d->setInfoNewEnabled(wanted);
            // A type the table does not hold gets a default record.
            currencyTable_[d->type()].newEnabled = wanted;
            // The row's own change is announced before its children are worked on, so views see
            // the parent in its new state first.
            emit dataChanged(index, index, {NewEnabledRole});
            applyNewEnabledChildren({index.row()});
        }
        return true;
    case FavoriteRole:
        if (wanted != d->favorite()) {
            // The row is changed before the store is written: the store's announcement comes back
            // to this model at once and has to find the new value already in place.
            d->setInfoFavorite(wanted);
            emit dataChanged(index, index, {FavoriteRole});
            // The stored favourites are the truth for later refreshes; the
            // table's own flag stays as it was built.
            if (settings_ != nullptr) {
                // Type, address and network id together name the currency. A token's number alone
                // would not do, as createNewTypeOf gives it according to what the table holds at
                // the time.
                const TSInfo::walletTypeWithAddressS id{d->type(), d->currencyAddress(), d->networkId()};
                // The expanded name becomes the third dot-separated part of the key, which is the
                // part currencyFromSetting reads back. The two have to keep to the same layout.
                settings_->writeSetting(QStringLiteral("programSettings.favoriteCurrencies.")
                                            + expandedNameFromTypeWithAddress(id),
                                        wanted);
            }
        }
        return true;
    default:
        return false;
    }
}

// The row's details, or null when the type has no row. The model keeps ownership, and the pointer
// should not be held across a refresh or a clear.
TSCurrencyDetails* TSCurrencies::rowOfType(TSInfo::WalletTypeE type) const
{
    const int row = findCurrency(type);
    return row < 0 ? nullptr : rows_.at(row);
}

// Matches the exact type, so a token and its network are told apart. The row number holds only
// until the rows next change.
int TSCurrencies::findCurrency(TSInfo::WalletTypeE type) const
{
    ScanBracket bracket(lib_);
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_.at(row)->type() == type)
            return row;
    return -1;
}

// Finds a row by network and contract address instead of by exact type, so the type in `id` may be
// that of the network or of any token on it. For Ethereum, an empty address finds the coin's own
// row and a token's contract address finds that token. The first matching row wins; -1 means none.
int TSCurrencies::findCurrency(const TSInfo::walletTypeWithAddressS& id) const
{
    const walletTypeE base = TSTools::BaseType(FoundationType(id.type));
    // Custom networks need the chain id to be told apart, so both storage type and network id must
    // match for them. For the built-in networks the parent type is enough and the id's chain id is
    // ignored.
    const bool customNetwork = base == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom);
    const walletTypeE storage = TSTools::StorageType(FoundationType(id.type));
    const walletTypeE parent = TSTools::ParentType(FoundationType(id.type));
    ScanBracket bracket(lib_);
    for (int row = 0; row < rows_.size(); ++row) {
        const TSCurrencyDetails* d = rows_.at(row);
        const bool candidate =
            customNetwork ? TSTools::StorageType(FoundationType(d->type())) == storage
                                && d->networkId().compare(id.chainId, Qt::CaseInsensitive) == 0
                          : TSTools::ParentType(FoundationType(d->type())) == parent;
        if (!candidate)
            continue;
        // Addresses are compared without regard to case, because the same contract may be written
        // in checksummed or in plain lower case. The all-zero address counts as the coin's own
        // only when an empty one is asked for, which is how BNB Smart Chain's coin is found.
        const QString address = d->currencyAddress();
        if (id.address.isEmpty() ? (address.isEmpty() || address == kZeroAddress)
                                 : address.compare(id.address, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

TSInfo::WalletTypeE TSCurrencies::findCurrency(TSInfo::WalletTypeE parentType, QString contractAddress) const
{
    const int row = findCurrencyIdx(parentType, contractAddress);
    // Minus one cast to the type means "no currency" throughout this class; callers have to test
    // for it before using the result.
    return row < 0 ? static_cast<TSInfo::WalletTypeE>(-1) : rows_.at(row)->type();
}

int TSCurrencies::findCurrencyIdx(TSInfo::WalletTypeE parentType, QString contractAddress) const
{
    // No chain id is passed on; findCurrency looks at it only for custom networks.
    return findCurrency(TSInfo::walletTypeWithAddressS{parentType, contractAddress, QString()});
}

// Turns a type into the form that stays meaningful outside this run's numbering: type, contract
// address and network id. typeWithoutAddress goes the other way. A type without a row gives type
// -1 and empty texts.
TSInfo::walletTypeWithAddressS TSCurrencies::typeWithAddress(TSInfo::WalletTypeE type) const
{
    const TSCurrencyDetails* d = rowOfType(type);
    if (d == nullptr)
        return TSInfo::walletTypeWithAddressS{static_cast<TSInfo::WalletTypeE>(-1), QStringLiteral(""), QString()};
    return TSInfo::walletTypeWithAddressS{type, d->currencyAddress(), d->networkId()};
}

TSInfo::WalletTypeE TSCurrencies::typeWithoutAddress(const TSInfo::walletTypeWithAddressS& id) const
{
    const int row = findCurrency(id);
    return row < 0 ? static_cast<TSInfo::WalletTypeE>(-1) : rows_.at(row)->type();
}

// Rows of every currency on one network. `parentType` is compared as given, not reduced first, so
// it must already be a network's type.
QList<int> TSCurrencies::allOfParentType(TSInfo::WalletTypeE parentType) const
{
    QList<int> rows;
    ScanBracket bracket(lib_);
    for (int row = 0; row < rows_.size(); ++row)
        if (TSTools::ParentType(FoundationType(rows_.at(row)->type())) == FoundationType(parentType))
            rows.append(row);
    return rows;
}

// Searches the table, not the rows, so it also returns currencies that have no row at the moment.
QList<TSInfo::WalletTypeE> TSCurrencies::allOfType(TSInfo::WalletTypeE type) const
{
    const walletTypeE storage = TSTools::StorageType(FoundationType(type));
    QList<TSInfo::WalletTypeE> types;
    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it)
        if (TSTools::StorageType(FoundationType(it.key())) == storage && !types.contains(it.key()))
            types.append(it.key());
    return types;
}

const TSCurrencyDetails* TSCurrencies::currencyObject(TSInfo::WalletTypeE type) const
{
    // Type -1 gives the placeholder, which can itself be null; any other type without a row gives
    // null. Callers have to be ready for null in both cases.
    if (type == static_cast<TSInfo::WalletTypeE>(-1))
        return placeholderDetails_;
    return rowOfType(type);
}

// Read from the table, so it answers without any rows. A type the table does not hold gives an
// empty text, and value() adds no record for it, unlike the [] used in setData.
QString TSCurrencies::currencyName(QVariant type) const
{
    return currencyTable_.value(FromVariant(type)).name;
}

QString TSCurrencies::currencyShortName(QVariant type) const
{
    return currencyTable_.value(FromVariant(type)).shortName;
}

QString TSCurrencies::customTicker(TSInfo::WalletTypeE type) const
{
    return currencyTable_.value(type).shortName;
}

QString TSCurrencies::customAddress(TSInfo::WalletTypeE type) const
{
    return currencyTable_.value(type).currencyAddress;
}

uint256_t TSCurrencies::walletMultiplier(TSInfo::WalletTypeE type) const
{
    // An unknown type gives 0, which no known currency should have, so a caller must test for it
    // before dividing an amount by the result.
    const auto found = currencyTable_.constFind(type);
    return found == currencyTable_.constEnd() ? uint256_t(0) : found->multiplier;
}

bool TSCurrencies::hasStaking(TSInfo::WalletTypeE type) const
{
    return currencyTable_.value(type).supportsStaking;
}

// Two different answers for "no chain id": -1 when the type has no row, 0 when the row's network
// id is not a decimal number. "56" gives 56, while "0x38" and an empty id give 0.
qint64 TSCurrencies::chainId(TSInfo::WalletTypeE type) const
{
    const TSCurrencyDetails* d = rowOfType(type);
    if (d == nullptr)
        return -1;
    bool ok = false;
    const qint64 id = d->networkId().toLongLong(&ok, 10);
    return ok ? id : 0;
}

TSInfo::WalletTypeE TSCurrencies::typeFromEthChainId(qint64 chainId) const
{
    // Compared as decimal text, so the row's network id has to be written the plain way: 56
    // matches "56" but not "056" or "0x38".
    const QString wanted = QString::number(chainId, 10);
    ScanBracket bracket(lib_);
    for (const TSCurrencyDetails* d : rows_) {
        // Network ids of other kinds of chains may be the same number, so only Ethereum and custom
        // Ethereum-like networks are considered.
        const walletTypeE base = TSTools::BaseType(FoundationType(d->type()));
        if ((base == static_cast<walletTypeE>(TSInfo::BT_ethereum)
             || base == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom))
            && d->networkId() == wanted)
            return d->type();
    }
    return static_cast<TSInfo::WalletTypeE>(-1);
}

// Tells whether two texts mean the same address, even when written in different forms. The first
// address decides the form, both are converted to it, and the results are compared.
bool TSCurrencies::compareAddresses(TSInfo::WalletTypeE walletType, QString address1, QString address2) const
{
    if (lib_ == nullptr)
        return false;
    const uchar device = lib_->currentDevice();
    const TSInfo::AddressTypeE form = lib_->AddressType(device, walletType, address1);
    // When the first address is not recognised the answer is false, even if both texts are
    // identical.
    if (form == TSInfo::AT_errType)
        return false;
    return lib_->AddressToType(device, walletType, address1, form, QString())
           == lib_->AddressToType(device, walletType, address2, form, QString());
}

// The row used most recently, or -1 when no row has ever been used. Of two rows with the same time
// the earlier row wins, since only a strictly later time replaces the one found.
int TSCurrencies::lastUsedIndex() const
{
    QDateTime latest;
    int result = -1;
    ScanBracket bracket(lib_);
    for (int row = 0; row < rows_.size(); ++row) {
        const QDateTime used = rows_.at(row)->lastUsed();
        // An invalid date is before every valid one.
        if (used.isValid() && (!latest.isValid() || latest < used)) {
            latest = used;
            result = row;
        }
    }
    return result;
}

// The row a per-currency setting belongs to, or -1. The key has the form
// "programSettings.favoriteCurrencies.<expanded name>": split at the dots, part 2 names the
// currency, and a key with fewer than three parts names none.
int TSCurrencies::currencyFromSetting(const QString& key, const QVariant& value) const
{
    Q_UNUSED(value)
    const QStringList parts = key.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (wallets_ == nullptr || parts.size() < 3)
        return -1;
    const TSInfo::walletTypeWithAddressS id = typeWithAddressFromExpandedName(parts.at(2));
    if (id.type == static_cast<TSInfo::WalletTypeE>(-1))
        return -1;
    return findCurrency(id);
}

// Reads the transfer targets from the currency's extra information and returns the type of the
// last one that has a type: targets with types 5 and 7 give 7. No row, no targets or no type among
// them gives -1.
TSInfo::WalletTypeE TSCurrencies::transferOutCurrency(TSInfo::WalletTypeE type) const
{
    const TSCurrencyDetails* d = rowOfType(type);
    if (d == nullptr)
        return static_cast<TSInfo::WalletTypeE>(-1);
    TSInfo::WalletTypeE result = static_cast<TSInfo::WalletTypeE>(-1);
    const QVariantList targets = d->extraInfo().value(QStringLiteral("canTransferTo")).toList();
    for (const QVariant& target : targets) {
        const QVariantMap map = target.toMap();
        if (map.contains(QStringLiteral("type")))
            result = static_cast<TSInfo::WalletTypeE>(map.value(QStringLiteral("type")).toUInt());
    }
    return result;
}

// Removes all rows and lets views know; the currency table stays. With no rows it returns early,
// because the range would run from 0 to -1, which beginRemoveRows does not accept.
void TSCurrencies::onClear()
{
    if (rows_.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
    // Deleted from the event loop rather than at once, since QML bindings or a slot still running
    // may hold a details object handed out by currencyObject or rowOfType.
    for (TSCurrencyDetails* d : std::as_const(rows_))
        d->deleteLater();
    rows_.clear();
    endRemoveRows();
}
