#pragma once

#include <QStringList>
#include <QtGlobal>

namespace vantorel {

// Records what QAbstractItemModelTester reports (category qt.modeltest) while it lives.
// The tester's Warning mode only prints its findings and its Fatal mode aborts the whole
// test program, so a test asserts on these instead. Other messages pass through.
class ModelTesterFailures {
public:
    ModelTesterFailures();
    ~ModelTesterFailures();
    ModelTesterFailures(const ModelTesterFailures &) = delete;
    ModelTesterFailures &operator=(const ModelTesterFailures &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

} // namespace vantorel
