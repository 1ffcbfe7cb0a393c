#include "app/main/BenchProbe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>

#include <atomic>

namespace bench {

namespace {

// The id under which the registry holds the popup on screen, "" while none
// is visible (a popup becomes visible once the picture behind it is ready).
constexpr const char* kShownPopup = R"((function () {
    const current = Globals.currentPopup
    const shown = current ? current.thisObj : null
    if (!shown || !shown.visible)
        return ""
    const ids = Object.keys(Globals.popups)
    for (let i = 0; i < ids.length; ++i) {
        if (Globals.popups[ids[i]] === shown)
            return ids[i]
    }
    return "?"
})())";

class OpeningClock : public QObject {
public:
    OpeningClock(QQuickWindow* window, std::function<void(const QString&, qint64)> opened)
        : QObject(window), window_(window), opened_(std::move(opened))
    {
        clock_.start();
        window->installEventFilter(this);
        // The frame's state is read on the interface thread before it is
        // handed to the renderer; the render thread's synchronisation (the
        // interface thread waits meanwhile) marks that frame, whose swap is
        // the moment the popup is on screen.
        connect(window, &QQuickWindow::afterAnimating, this, &OpeningClock::look);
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
                QMetaObject::invokeMethod(this, [this, ms] { opened_(shownId_, ms); }, Qt::QueuedConnection);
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
        }
        return QObject::eventFilter(watched, event);
    }

private:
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
        shownId_ = shown;
        seen_.store(clickAt_);
        clickAt_ = 0;
    }

    QQuickWindow* window_;
    std::function<void(const QString&, qint64)> opened_;
    QElapsedTimer clock_;
    qint64 clickAt_ = 0;
    QString shownAtClick_;
    QString shownId_;
    std::atomic<qint64> seen_{0};
    std::atomic<qint64> synced_{0};
};

}  // namespace

void reportOpenings(QQuickWindow* window, std::function<void(const QString& id, qint64 ms)> opened)
{
    new OpeningClock(window, std::move(opened));
}

}  // namespace bench
