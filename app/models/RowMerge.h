#pragma once
// Merging a fresh list of records into a list model's rows: a record the
// model already holds updates its row in place and the views hear only the
// roles whose fields changed; the others are left to the model to append.

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>

// Copies `incoming` into `stored` when they differ and notes `role`.
template <typename T>
void takeIfDifferent(const T& incoming, T& stored, int role, QList<int>& roles)
{
    if (stored == incoming)
        return;
    stored = incoming;
    roles.append(role);
}

// Updates the rows of `rows` that `incoming` names, telling the views of
// `model` the changed roles of each, and answers the records not held yet,
// in their order. `find(record)` answers a record's row among those held
// before this merge, or -1; `update(record, row)` copies what differs into
// the row and answers the roles it changed.
template <typename Row, typename Find, typename Update>
QList<Row> updateKnownRows(QAbstractItemModel& model, QList<Row>& rows, const QList<Row>& incoming, Find find,
                           Update update)
{
    QList<Row> added;
    for (const Row& record : incoming) {
        const int at = find(record);
        if (at < 0) {
            added.append(record);
            continue;
        }
        const QList<int> roles = update(record, rows[at]);
        if (!roles.isEmpty()) {
            const QModelIndex changed = model.index(at, 0);
            emit model.dataChanged(changed, changed, roles);
        }
    }
    return added;
}
