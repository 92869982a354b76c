#pragma once

#include <vector>

#include <QMutex>
#include <QString>

namespace mavu::host {

/// Receives the progress lines of flow steps. Called on the thread that runs the step; must not call
/// FlowAddInfo itself.
class FlowProgressSink {
public:
    virtual ~FlowProgressSink() = default;
    /// level: 0 normal, 1 warning, 2 error; text is a null QString when the step passed none.
    virtual void addInfo(int level, const QString& flowName, const QString& text) = 0;
};

/// The flow library's entry (stepmill FlowAddInfo): hands one progress line to the registered sink, or drops
/// it when none is registered. The two reserved values are not read.
void FlowAddInfo(int level, const QString& flowName, const QString& text, int reserved1, int reserved2);

class FlowProgress {
public:
    static void setSink(FlowProgressSink* sink); ///< not owned; nullptr: lines are dropped
    static FlowProgressSink* sink();
};

/// The test sink: keeps every line. Unregisters itself when destroyed.
class RecordingFlowProgressSink : public FlowProgressSink {
public:
    struct Line {
        int level = 0;
        QString flowName;
        QString text;
    };

    ~RecordingFlowProgressSink() override;
    void addInfo(int level, const QString& flowName, const QString& text) override;
    std::vector<Line> lines() const;

private:
    mutable QMutex m_mutex;
    std::vector<Line> m_lines;
};

} // namespace mavu::host
