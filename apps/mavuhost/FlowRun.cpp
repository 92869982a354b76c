#include "apps/mavuhost/FlowRun.h"

#include "platform/base/MavuError.h"
#include "platform/host/FlowProgress.h"

namespace mavuhost {

namespace {

using mavu::host::FlowProgress;

/// Prints progress lines as "[flow] text", with the level for warnings and errors.
class PrintingSink : public mavu::host::FlowProgressSink {
public:
    explicit PrintingSink(std::FILE* out) : m_out(out) { FlowProgress::setSink(this); }
    ~PrintingSink() override { FlowProgress::setSink(nullptr); }

    void addInfo(int level, const QString& flowName, const QString& text) override {
        static const char* const levels[] = {"", "警告: ", "错误: "};
        const char* mark = level >= 0 && level <= 2 ? levels[level] : "";
        printLine(m_out, QStringLiteral("[%1] %2%3").arg(flowName, QString::fromUtf8(mark), text));
    }

private:
    std::FILE* m_out;
};

} // namespace

void printLine(std::FILE* out, const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), out);
    std::fflush(out);
}

FlowStepResult callFlowStep(ModuleLibrary::FlowStep step, const QString& name, const char* params) {
    char message[4096] = {};
    const int code = step(params, message, sizeof message);
    message[sizeof message - 1] = '\0';
    return {code, QStringLiteral("%1: %2 %3").arg(name).arg(code).arg(QString::fromUtf8(message))};
}

int runFlowStep(ModuleLibrary::FlowStep step, const QString& name, const QString& params, std::FILE* out) {
    PrintingSink sink(out);
    FlowStepResult result;
    try {
        result = callFlowStep(step, name, params.toUtf8().constData());
    } catch (const std::exception& e) {
        printLine(stderr, QStringLiteral("mavuhost: %1: %2").arg(name, errorMessage(e)));
        return 1;
    }
    printLine(out, result.text.trimmed());
    return result.code >= 0 ? 0 : 1;
}

} // namespace mavuhost
