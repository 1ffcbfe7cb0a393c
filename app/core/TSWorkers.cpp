/*
 * Bounds running workers with one semaphore and takes each from start to deletion.
 */
#include "app/core/TSWorkers.h"

QSemaphore& threadLimiter()
{
    static QSemaphore permits(kWorkerPermits);
    return permits;
}

void ThreadedObject::starter()
{
    ObjThread* thread = workerThread();
    connect(thread, &QThread::finished, this, &ThreadedObject::finisher, Qt::DirectConnection);
    run();
    thread->quit();
}

void ThreadedObject::finisher()
{
    ObjThread* thread = workerThread();
    threadLimiter().release();
    thread->deleteLater();
    // Qt still runs this thread's deferred deletions after emitting finished.
    deleteLater();
}
