#pragma once
// What the program's proxies share about roles: finding a role by the name
// QML uses, and passing on the role lists of the model at the bottom of a
// stack of proxies, so that a proxy over a proxy still knows which roles
// hold numbers, booleans and date-times.

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "app/core/TSItemModel.h"

namespace proxyroles {

// The role id named `name` (compared as UTF-8 bytes); the lowest id when
// several carry it, so the answer never depends on the hash's order; -1
// when none does.
inline int roleNamed(const QHash<int, QByteArray>& names, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    int found = -1;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == wanted && (found < 0 || it.key() < found))
            found = it.key();
    }
    return found;
}

// The source's role lists when it has them; empty otherwise.
inline const ModelAdditions* additionsOf(const QAbstractItemModel* source)
{
    return dynamic_cast<const ModelAdditions*>(source);
}

inline QList<int> numRolesOf(const QAbstractItemModel* source)
{
    const ModelAdditions* additions = additionsOf(source);
    return additions ? additions->numRoles() : QList<int>{};
}

inline QList<int> boolRolesOf(const QAbstractItemModel* source)
{
    const ModelAdditions* additions = additionsOf(source);
    return additions ? additions->boolRoles() : QList<int>{};
}

inline QList<int> dateTimeRolesOf(const QAbstractItemModel* source)
{
    const ModelAdditions* additions = additionsOf(source);
    return additions ? additions->dateTimeRoles() : QList<int>{};
}

} // namespace proxyroles
