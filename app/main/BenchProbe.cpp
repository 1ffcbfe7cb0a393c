#include "app/main/BenchProbe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>

namespace bench {

namespace {

// The id under which the registry holds the popup on screen (a popup
// becomes visible once the picture behind it is ready); while none is
// visible, kMaking when a popup is being made in the background, else "".
constexpr const char* kMaking = "+making";
constexpr const char* kShownPopup = R"((function () {
    const current = Globals.currentPopup
    const shown = current ? current.thisObj : null
    if (!shown || !shown.visible)
        return mainWindow.popupInTheMaking ? "+making" : ""
    const ids = Object.keys(Globals.popups)
    for (let i = 0; i < ids.length; ++i) {
        if (Globals.popups[ids[i]] === shown)
            return ids[i]
    }
    return "?"
})())";

class OpeningClock : public QObject {
public:
    OpeningClock(QQuickWindow* window, std::function<void(Opening, const QString&, qint64)> opened)
        : QObject(window), window_(window), opened_(std::move(opened))
    {
        clock_.start();
        window->installEventFilter(this);
        // The frame's state is read on the interface thread before it is
        // handed to the renderer; the render thread's synchronisation (the
        // interface thread waits meanwhile) marks that frame, whose swap is
        // the moment it is on screen.
        connect(window, &QQuickWindow::afterAnimating, this, &OpeningClock::look);
        connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                for (Moment& moment : moments_) {
                    if (const qint64 click = moment.seen.exchange(0))
                        moment.synced.store(click);
                }
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                for (int i = 0; i < 2; ++i) {
                    const qint64 click = moments_[i].synced.exchange(0);
                    if (click == 0)
                        continue;
                    const qint64 ms = clock_.elapsed() + 1 - click;
                    const Opening what = i == 0 ? Opening::Responded : Opening::Opened;
                    QMetaObject::invokeMethod(
                        this, [this, what, ms] { opened_(what, what == Opening::Opened ? shownId_ : QString(), ms); },
                        Qt::QueuedConnection);
                }
            },
            Qt::DirectConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::MouseButtonRelease) {
            // +1: zero stands for "no click waiting".
            clickAt_ = clock_.elapsed() + 1;
            shownAtClick_ = shownPopup();
            responded_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A frame's mark from the interface thread to the render thread's swap.
    struct Moment {
        std::atomic<qint64> seen{0};
        std::atomic<qint64> synced{0};
    };

    QString shownPopup()
    {
        QQmlContext* context = qmlContext(window_);
        if (context == nullptr)
            return {};
        QQmlExpression expression(context, window_, QString::fromLatin1(kShownPopup));
        return expression.evaluate().toString();
    }

    void look()
    {
        if (clickAt_ == 0)
            return;
        const QString shown = shownPopup();
        if (shown.isEmpty() || shown == shownAtClick_)
            return;
        if (shown == QLatin1String(kMaking)) {
            if (!responded_)
                moments_[0].seen.store(clickAt_);
            responded_ = true;
            return;
        }
        shownId_ = shown;
        moments_[1].seen.store(clickAt_);
        clickAt_ = 0;
    }

    QQuickWindow* window_;
    std::function<void(Opening, const QString&, qint64)> opened_;
    QElapsedTimer clock_;
    qint64 clickAt_ = 0;
    bool responded_ = false;
    QString shownAtClick_;
    QString shownId_;
    // The busy ring's frame, then the popup's.
    Moment moments_[2];
};

// The click's moment is carried from the interface thread's look at a frame
// to that frame's swap on the render thread, as for the openings.
class ListingClock : public QObject {
public:
    ListingClock(QQuickWindow* window, int rows, std::function<void(qint64)> listed)
        : QObject(window), window_(window), rows_(rows), listed_(std::move(listed))
    {
        clock_.start();
        window->installEventFilter(this);
        connect(window, &QQuickWindow::afterAnimating, this, &ListingClock::look);
        connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                if (const qint64 click = seen_.exchange(0))
                    synced_.store(click);
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                const qint64 click = synced_.exchange(0);
                if (click == 0)
                    return;
                const qint64 ms = clock_.elapsed() + 1 - click;
                QMetaObject::invokeMethod(this, [this, ms] { listed_(ms); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::MouseButtonRelease)
            clickAt_ = clock_.elapsed() + 1;
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        if (clickAt_ == 0)
            return;
        // The wallets view is made when first shown, and the full list's
        // screen has a list of the same name: the one shown is looked for
        // until it is there.
        if (list_.isNull() || !list_->isVisible()) {
            list_ = nullptr;
            for (QQuickItem* list : window_->findChildren<QQuickItem*>(QStringLiteral("transactionView"))) {
                if (list->isVisible())
                    list_ = list;
            }
        }
        if (list_.isNull() || list_->property("count").toInt() < rows_)
            return;
        seen_.store(clickAt_);
        clickAt_ = 0;
    }

    QQuickWindow* window_;
    int rows_;
    std::function<void(qint64)> listed_;
    QElapsedTimer clock_;
    qint64 clickAt_ = 0;
    QPointer<QQuickItem> list_;
    std::atomic<qint64> seen_{0};
    std::atomic<qint64> synced_{0};
};

}  // namespace

void reportListing(QQuickWindow* window, int rows, std::function<void(qint64 ms)> listed)
{
    new ListingClock(window, rows, std::move(listed));
}

void reportOpenings(QQuickWindow* window,
                    std::function<void(Opening what, const QString& id, qint64 ms)> opened)
{
    new OpeningClock(window, std::move(opened));
}

}  // namespace bench
