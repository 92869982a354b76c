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

FlowStepResult callFlowStep(ModuleLibrary::FlowStep step, const char* params) {
    char message[4096] = {};
    const int code = step(params, message, sizeof message);
    message[sizeof message - 1] = '\0';
    return {code, QString::fromUtf8(message)};
}

QString flowStepLine(const QString& name, const FlowStepResult& result) {
    return QStringLiteral("%1: %2 %3").arg(name, QString::number(result.code), result.message).trimmed();
}

QString flowStepReport(const QString& caption, const FlowStepResult& result) {
    const QString outcome = caption + (result.succeeded() ? QStringLiteral("执行成功") : QStringLiteral("执行失败"));
    const QString message = result.message.trimmed();
    return message.isEmpty() ? outcome : outcome + u'\n' + message;
}

int runFlowStep(ModuleLibrary::FlowStep step, const QString& name, const QString& params, std::FILE* out) {
    PrintingSink sink(out);
    FlowStepResult result;
    try {
        result = callFlowStep(step, params.toUtf8().constData());
    } catch (const std::exception& e) {
        printLine(stderr, QStringLiteral("mavuhost: %1: %2").arg(name, errorMessage(e)));
        return 1;
    }
    printLine(out, flowStepLine(name, result));
    return result.succeeded() ? 0 : 1;
}

} // namespace mavuhost
