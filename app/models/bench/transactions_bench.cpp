// A history reply of 1,000, 10,000 and 100,000 Bitcoin records merged into
// the transaction model (each count in a fresh model), once into an empty model and once more over the rows it made (every
// record then updates its listed row), then the rows sorted by time and
// filtered by a search text and "!=spam" through the layered filtering proxy
// QML puts in front of the list, and sorted most recent first with "!=spam"
// alone, as the list opens, where every row is sorted. Each step is timed
// (the clock and the thread's processor time) in several rounds, each in a
// fresh model (`transactions_bench [rounds]`, 5 unless told), and printed
// as its median with the minimum and maximum, the median against the
// 150 ms the list may take, with the memory the model and proxy hold per
// row; nothing fails on time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/models/TSTransactions.h"

// The model's reply slot is reached as the gateway's answer reaches it: the
// request is made awaited first, as sending it would.
struct TSTransactionsTestAccess {
    static void awaitHistory(TSTransactions& model, const TSInfo::walletTypeWithAddressS& currency,
                             const QStringList& addresses)
    {
        model.awaited_.await({TSTransactions::AK_History, currency, addresses});
        model.trackedWallets_.append({currency.type, addresses.first(), addresses});
    }
    static void reply(TSTransactions& model, const TSInfo::walletTypeWithAddressS& currency,
                      const QStringList& addresses, const QList<transactionDataS>& records)
    {
        model.onTransactionsFilled(TSInfo::EC_NO_ERROR, currency, addresses, records, QStringLiteral("bench"));
    }
    static void tagSaved(TSTransactions& model, const QString& id)
    {
        TSTransactions::savedTxInfo record;
        record.tag = QStringLiteral("spam");
        model.savedTransactions_.insert(id, record);
    }
};

namespace {

constexpr double kBudgetMs = 150.0;
const QString kOwn = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
const char* const kForeign = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";

QString IdOf(int n) { return QStringLiteral("%1").arg(n, 64, 16, QLatin1Char('0')).toUpper(); }

// The time the step took, and the processor time this thread spent on it:
// on a busy machine the first counts the time other programs held the core,
// the second is what the step costs on a core of its own.
class StepTimer {
public:
    void restart()
    {
        wall_.restart();
        cpu_ = ThreadCpuNs();
        faults_ = PageFaults();
    }
    double wallMs() const { return static_cast<double>(wall_.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return static_cast<double>(ThreadCpuNs() - cpu_) / 1e6; }
    // The pages the step touched for the first time: on a virtual machine
    // each costs tens of microseconds, a large part of a step that builds
    // long lists.
    long faults() const { return PageFaults() - faults_; }

private:
    static qint64 ThreadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    static long PageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    }
    QElapsedTimer wall_;
    qint64 cpu_ = 0;
    long faults_ = 0;
};

// The bytes the heap holds in use: what the model and its proxy keep is the
// growth across building them.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The minimum, median and maximum of a round's figures.
struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v)
{
    Spread s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    s.min = v.front();
    s.max = v.back();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

// Each step's figures, one a round, in the order the steps first ran.
class Steps {
public:
    void Add(const std::string& step, const StepTimer& timer)
    {
        auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.name == step; });
        if (it == steps_.end()) {
            steps_.push_back({step, {}, {}, {}});
            it = steps_.end() - 1;
        }
        it->wall.push_back(timer.wallMs());
        it->cpu.push_back(timer.cpuMs());
        it->faults.push_back(static_cast<double>(timer.faults()));
    }

    void Print() const
    {
        for (const Step& step : steps_) {
            const Spread wall = SpreadOf(step.wall);
            const Spread cpu = SpreadOf(step.cpu);
            std::printf("%-62s %8.2f ms (%.2f to %.2f), processor %8.2f ms (%.2f to %.2f)  (%s %.0f ms),"
                        " %.0f page faults\n",
                        step.name.c_str(), wall.median, wall.min, wall.max, cpu.median, cpu.min, cpu.max,
                        cpu.median <= kBudgetMs ? "within" : "OVER", kBudgetMs, SpreadOf(step.faults).median);
        }
    }

private:
    struct Step {
        std::string name;
        std::vector<double> wall, cpu, faults;
    };
    std::vector<Step> steps_;
};

// What a round of one count left: the rows, those the search shows, and the
// bytes the model and proxy held.
struct Held {
    int rows = 0;
    int shown = 0;
    double bytes = 0;
};

// One count's steps in a fresh model; false when the rows or the filter
// came out wrong.
bool Run(int count, Steps& steps, Held& held)
{
    const size_t heapBefore = HeapInUse();
    TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const TSInfo::walletTypeWithAddressS currency{TSInfo::WT_bitCoin, QString(), QString()};
    const QStringList addresses{kOwn};
    const std::string n = QLocale(QLocale::English).toString(count).toStdString();

    QList<transactionDataS> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        transactionDataS record;
        record.txId = IdOf(i).toStdString();
        // Times out of order, as several services' pages interleave.
        record.time = 1600000000 + static_cast<int64_t>((static_cast<int64_t>(i) * 7919) % count) * 600;
        record.confirmations = 10;
        record.size = 225;
        record.inputs.push_back({kForeign, uint256_t(static_cast<uint64_t>(200000 + i)), {}, {}});
        record.outputs.push_back({kOwn.toStdString(), uint256_t(static_cast<uint64_t>(100000 + i)), {}, {}});
        records.append(record);
        if (i % 10 == 0)
            TSTransactionsTestAccess::tagSaved(model, IdOf(i));
    }

    StepTimer timer;
    TSTransactionsTestAccess::awaitHistory(model, currency, addresses);
    timer.restart();
    TSTransactionsTestAccess::reply(model, currency, addresses, records);
    steps.Add("merge " + n + " history records into an empty list", timer);

    TSTransactionsTestAccess::awaitHistory(model, currency, addresses);
    timer.restart();
    TSTransactionsTestAccess::reply(model, currency, addresses, records);
    steps.Add("merge the same " + n + " records over their listed rows", timer);

    // Made as QML makes it: the proxy sorts once its component is complete.
    TSSortMultiLayerFilterProxyModel proxy;
    timer.restart();
    proxy.classBegin();
    proxy.setSourceModel(&model);
    proxy.setSortRoles({QStringLiteral("time")});
    proxy.setMultiFilter(QVariantMap{
        {QStringLiteral("type"), QStringLiteral("AND")},
        {QStringLiteral("filter"),
         QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("OR")},
                                  {QStringLiteral("filter"),
                                   QVariantList{QVariantMap{{QStringLiteral("hash"), QStringLiteral("1F")}},
                                                QVariantMap{{QStringLiteral("description"), QStringLiteral("1F")}}}}},
                      QVariantMap{{QStringLiteral("tag"), QStringLiteral("!=spam")}}}}});
    proxy.componentComplete();
    const int shown = proxy.rowCount();
    steps.Add("sort by time, filter by search text and \"!=spam\" (" + n + ")", timer);
    const int timeRole = proxy.roleForName(QStringLiteral("time"));
    bool sorted = true;
    for (int row = 1; row < shown; ++row)
        sorted =
            sorted
            && proxy.index(row - 1, 0).data(timeRole).toDateTime() <= proxy.index(row, 0).data(timeRole).toDateTime();

    // The list as it opens, without a search text: every row but the spam
    // sorted, most recent first, as the list's QML asks. Its settings come
    // before the rows, which are then filtered and sorted in one pass, as
    // the rows of a reply are when they come in.
    int listed = 0;
    {
        TSSortMultiLayerFilterProxyModel opened;
        timer.restart();
        opened.classBegin();
        opened.setMultiFilter(QVariantMap{
            {QStringLiteral("type"), QStringLiteral("AND")},
            {QStringLiteral("filter"), QVariantList{QVariantMap{{QStringLiteral("tag"), QStringLiteral("!=spam")}}}}});
        opened.setSortRole(timeRole);
        opened.setSortAscending(false);
        opened.setSourceModel(&model);
        opened.componentComplete();
        listed = opened.rowCount();
        steps.Add("sort by time, most recent first, filter by \"!=spam\" (" + n + ")", timer);
        for (int row = 1; row < listed; ++row)
            sorted = sorted
                     && opened.index(row - 1, 0).data(timeRole).toDateTime()
                            >= opened.index(row, 0).data(timeRole).toDateTime();
    }

    // The records handed in are the reply's, not the rows'.
    records.clear();
    records.squeeze();
    const size_t now = HeapInUse();
    held.rows = model.rowCount();
    held.shown = shown;
    held.bytes = static_cast<double>(now > heapBefore ? now - heapBefore : 0);
    return model.rowCount() == count && shown > 0 && shown < count && listed == count - count / 10 && sorted;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerSharedMetaTypes();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("each step over %d rounds, each in a fresh model: the median (minimum to maximum)\n\n", rounds);
    bool ok = true;
    for (const int count : {1000, 10000, 100000}) {
        Steps steps;
        std::vector<double> bytes;
        Held held;
        for (int round = 0; round < rounds; ++round) {
            ok = Run(count, steps, held) && ok;
            bytes.push_back(held.bytes);
        }
        steps.Print();
        const Spread b = SpreadOf(bytes);
        std::printf("rows %d, shown %d, model and proxy %.1f MB (%.1f to %.1f), %.0f bytes a row\n\n", held.rows,
                    held.shown, b.median / 1e6, b.min / 1e6, b.max / 1e6, b.median / count);
    }
    return ok ? 0 : 1;
}
