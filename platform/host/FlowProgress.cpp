/*
 * Passes progress lines from flow steps to one process-wide sink, guarded by a single mutex that
 * registration, delivery and the recording sink's destructor share. That mutex is not recursive,
 * so a sink must not call back into FlowProgress either.
 */
#include "platform/host/FlowProgress.h"

namespace mavu::host {

namespace {

QMutex& sinkMutex() {
    static QMutex m;
    return m;
}

FlowProgressSink*& registeredSink() {
    static FlowProgressSink* sink = nullptr;
    return sink;
}

} // namespace

void FlowAddInfo(int level, const QString& flowName, const QString& text, int, int) {
    // Held through the call, so a sink cannot be unregistered and destroyed while it receives a line.
    QMutexLocker lock(&sinkMutex());
    if (FlowProgressSink* sink = registeredSink())
        sink->addInfo(level, flowName, text);
}

void FlowProgress::setSink(FlowProgressSink* sink) {
    QMutexLocker lock(&sinkMutex());
    registeredSink() = sink;
}

FlowProgressSink* FlowProgress::sink() {
    QMutexLocker lock(&sinkMutex());
    return registeredSink();
}

RecordingFlowProgressSink::~RecordingFlowProgressSink() {
    QMutexLocker lock(&sinkMutex());
    // A sink that was already replaced leaves its successor registered.
    if (registeredSink() == this)
        registeredSink() = nullptr;
}

void RecordingFlowProgressSink::addInfo(int level, const QString& flowName, const QString& text) {
    // Separate from the registration mutex, so lines() can copy the list without touching
    // registration.
    QMutexLocker lock(&m_mutex);
    m_lines.push_back({level, flowName, text});
}

std::vector<RecordingFlowProgressSink::Line> RecordingFlowProgressSink::lines() const {
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

} // namespace mavu::host
