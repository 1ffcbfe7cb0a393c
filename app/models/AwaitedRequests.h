#pragma once
// The library requests a model has sent and still awaits an answer to. The
// gateway drops a request equal to one still waiting in its queue and never
// answers it, so a model must not send a request again while it awaits the
// same one; and an answer the model does not await (sent before a device
// change, or by someone else) must change nothing. Each request is named by
// its kind (the model's own numbering: history, exchange records, status),
// its currency and the addresses or ids it carries, exactly as the answer
// names them. Used on the interface thread only.

#include <QList>
#include <QStringList>

#include "app/core/TSInfo.h"

class AwaitedRequests {
public:
    struct Request {
        int kind = 0;
        TSInfo::walletTypeWithAddressS currency;
        QStringList items;

        bool operator==(const Request& other) const
        {
            return kind == other.kind && currency == other.currency && items == other.items;
        }
    };

    // True when the request was not awaited yet and now is: the caller sends
    // it. False when the same request is awaited already: nothing is sent.
    bool await(const Request& request)
    {
        if (m_awaited.contains(request))
            return false;
        m_awaited.append(request);
        return true;
    }

    // True when the answer was awaited, which it no longer is: the caller
    // handles it. False for an answer no one here waits for.
    bool answered(const Request& request) { return m_awaited.removeOne(request); }

    // Forgets every awaited request (a device change); answers the number
    // forgotten.
    int clear()
    {
        const int forgotten = static_cast<int>(m_awaited.size());
        m_awaited.clear();
        return forgotten;
    }

    bool isEmpty() const { return m_awaited.isEmpty(); }
    int size() const { return static_cast<int>(m_awaited.size()); }
    bool contains(const Request& request) const { return m_awaited.contains(request); }

private:
    QList<Request> m_awaited;
};
