#pragma once

namespace mavu::host {
class ImportConfigEvent;
}

namespace mavuhost {

/// The host's command that has a parser show its configuration itself.
inline constexpr int kImportConfigCommand = 1001;

/// Answers an import parser's request for its configuration (message 1231 with the command 1001): the
/// parser's ShowConfig(0) runs with HostCommand 1001, so that its dialog is shown modally over the host's
/// disabled main window; its HostCommand is 0 again afterwards. Another command, or a parser gone meanwhile,
/// is ignored; a failure is logged and shown.
void answerImportConfig(const mavu::host::ImportConfigEvent& request);

} // namespace mavuhost
