/*
 * Swaps in a static message handler for the lifetime of one recorder. The recorder is kept in
 * file-level pointers because a QtMessageHandler is a plain function. The destructor restores the
 * handler that was in force before.
 */
#include "ModelTesterFailures.h"

#include <cstring>

namespace vantorel {

namespace {

// The recorder in force; messages arrive through a plain function.
ModelTesterFailures *current = nullptr;
QtMessageHandler previousHandler = nullptr;

} // namespace

ModelTesterFailures::ModelTesterFailures()
{
    Q_ASSERT(!current);
    current = this;
    m_previous = qInstallMessageHandler(&ModelTesterFailures::record);
    previousHandler = m_previous;
}

ModelTesterFailures::~ModelTesterFailures()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
    previousHandler = nullptr;
}

void ModelTesterFailures::record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug and info messages of qt.modeltest pass on like any other message.
    if (current && context.category && std::strcmp(context.category, "qt.modeltest") == 0
        && type != QtDebugMsg && type != QtInfoMsg) {
        current->m_messages.append(message);
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace vantorel
