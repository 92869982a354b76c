// The host's answer to an import parser's request for its configuration.
#include "apps/mavuhost/ImportConfigAnswer.h"

#include "apps/mavuhost/HostError.h"
#include "platform/base/MavuError.h"
#include "platform/host/HostEvents.h"
#include "platform/middleware/ClsBase.h"

namespace mavuhost {

namespace {

/// Sets a parser's host command for a scope.
class HostCommandScope {
public:
    HostCommandScope(TClsBase& parser, int command) : m_parser(parser) { m_parser.HostCommand = command; }
    ~HostCommandScope() { m_parser.HostCommand = 0; }
    HostCommandScope(const HostCommandScope&) = delete;
    HostCommandScope& operator=(const HostCommandScope&) = delete;

private:
    TClsBase& m_parser;
};

} // namespace

void answerImportConfig(const mavu::host::ImportConfigEvent& request) {
    TClsBase* parser = request.parser();
    if (!parser || request.value() != kImportConfigCommand) {
        return;
    }
    try {
        const HostCommandScope command(*parser, kImportConfigCommand);
        parser->ShowConfig(0);
    } catch (const std::exception& e) {
        reportHostError(errorMessage(e));
    }
}

} // namespace mavuhost
