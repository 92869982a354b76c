#include "apps/mavuhost/FlowRun.h"

#include "apps/mavuhost/ModuleLibrary.h"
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

int runFlowStep(ModuleLibrary& module, const QString& name, const QString& params, std::FILE* out) {
    const auto step = module.resolveAs<ModuleLibrary::FlowStep>(name);
    if (!step) {
        printLine(stderr, QStringLiteral("mavuhost: %1").arg(module.error()));
        return 1;
    }
    PrintingSink sink(out);
    char message[4096] = {};
    int result = -1;
    try {
        result = step(params.toUtf8().constData(), message, sizeof message);
    } catch (const MavuError& e) {
        printLine(stderr, QStringLiteral("mavuhost: %1: %2").arg(name, e.message()));
        return 1;
    } catch (const std::exception& e) {
        printLine(stderr, QStringLiteral("mavuhost: %1: %2").arg(name, QString::fromUtf8(e.what())));
        return 1;
    }
    message[sizeof message - 1] = '\0';
    printLine(out, QStringLiteral("%1: %2 %3").arg(name).arg(result).arg(QString::fromUtf8(message)).trimmed());
    return result >= 0 ? 0 : 1;
}

} // namespace mavuhost
