#pragma once
// A list model under Qt's model tester, which checks every change the model
// announces and stops the test at the first fault.

#include <QAbstractItemModelTester>
#include <QVariant>

#include <memory>

namespace apptest {

template <typename Model>
struct WatchedModel {
    // Takes ownership of `created`.
    explicit WatchedModel(Model* created)
        : model(created), tester(created, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }
    std::unique_ptr<Model> model;
    QAbstractItemModelTester tester;

    // One role of one row, as a view reads it.
    QVariant at(int row, int role) const { return model->data(model->index(row, 0), role); }
};

} // namespace apptest
