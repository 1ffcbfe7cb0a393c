#pragma once
// Fixtures shared by the currency model's tests: a simulated device plugged
// with its wallet types, a small wallet model of the shape the currency model
// reads (recording the loads and drops it is asked for), and a recorder of a
// model's announcements.

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <utility>

#include "app/core/TSAmount.h"
#include "app/models/WalletModelInterface.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/LibraryEnvironment.h"
#include "shared/bigint/uint256_t.h"

namespace apptest {

struct Plugged {
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    uchar id = 0;
};

inline Plugged Plug(const std::string& uniqueId, const std::string& walletTypes)
{
    Plugged plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = uniqueId;
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            SimDeviceFacts::Script(d, plugged.facts);
            d.SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":)" + walletTypes + "}"));
        },
        &plugged.device);
    return plugged;
}

// A wallet model of the shape the currency model reads: one row per wallet
// with its type, address, hidden flag and amounts.
class SmallWallets : public QStandardItemModel, public WalletModelInterface {
public:
    void add(TSInfo::WalletTypeE type, const QString& address, quint64 full)
    {
        auto* item = new QStandardItem;
        item->setData(static_cast<int>(type), WalletTypeRole);
        item->setData(address, PublicAddressRole);
        item->setData(false, HiddenRole);
        item->setData(QVariant::fromValue(TSAmount(full)), FullAmountRole);
        item->setData(QVariant::fromValue(TSAmount(full)), AvailableAmountRole);
        appendRow(item);
    }
    void setFull(int row, quint64 full)
    {
        QSignalBlocker block(this);
        item(row)->setData(QVariant::fromValue(TSAmount(full)), FullAmountRole);
    }
    void announce(int row, const QList<int>& roles) { emit dataChanged(index(row, 0), index(row, 0), roles); }

    std::pair<TSAmount, TSAmount> TotalAmountOfType(TSInfo::WalletTypeE type, quint64 reserve) const override
    {
        ++totalCalls;
        uint256_t full = 0;
        uint256_t available = 0;
        bool any = false;
        for (int row = 0; row < rowCount(); ++row) {
            if (item(row)->data(WalletTypeRole).toInt() != static_cast<int>(type))
                continue;
            const uint256_t amount = item(row)->data(FullAmountRole).value<TSAmount>().value();
            full = full + amount;
            if (amount > uint256_t(reserve))
                available = available + (amount - uint256_t(reserve));
            any = true;
        }
        if (!any)
            return {TSAmount(), TSAmount()};
        return {TSAmount(full), TSAmount(available)};
    }
    bool typeExists(TSInfo::WalletTypeE type) const override
    {
        for (int row = 0; row < rowCount(); ++row)
            if (item(row)->data(WalletTypeRole).toInt() == static_cast<int>(type))
                return true;
        return false;
    }
    void addWalletsOfTypesEx(QList<TSInfo::WalletTypeE> types) override { added.append(types); }
    void removeWalletsOfTypes(QList<TSInfo::WalletTypeE> types) override { removed.append(types); }

    mutable int totalCalls = 0;
    // Each call's list of types, in call order.
    QList<QList<TSInfo::WalletTypeE>> added;
    QList<QList<TSInfo::WalletTypeE>> removed;
};

// The announcements of one model: first row, last row, roles.
struct Announcements {
    explicit Announcements(QAbstractItemModel* model)
    {
        connection = QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                             seen.append({a.row(), b.row(), roles});
                         });
    }
    ~Announcements() { QObject::disconnect(connection); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    struct One {
        int first;
        int last;
        QList<int> roles;
    };
    int withRole(int role) const
    {
        int count = 0;
        for (const One& one : seen)
            count += one.roles.contains(role) ? 1 : 0;
        return count;
    }
    QList<One> seen;
    QMetaObject::Connection connection;
};

}  // namespace apptest
