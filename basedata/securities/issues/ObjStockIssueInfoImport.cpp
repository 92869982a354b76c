// The new-issue import's dialogs over its run.
#include "basedata/securities/issues/ObjStockIssueInfoImport.h"

#include "basedata/securities/issues/StockIssueInfoImpConfigFrm.h"
#include "basedata/securities/issues/StockIssueInfoImpProgressfrm.h"
#include "import/BlockImportParser.h"
#include "import/ParserDialogs.h"

MAVU_REGISTER_IMPORT(TStockIssueInfoImport)

namespace {

// The configuration form goes in as a factory, built when TParserDialogs calls it with a mode,
// while the progress form is built here at once.
std::unique_ptr<TParserViews> issueDialogs() {
    return std::make_unique<TParserDialogs>(
        QStringLiteral("h"),
        [](std::uint8_t mode) {
            auto config = std::make_unique<TStockIssueInfoImpConfigForm>(nullptr, mode);
            config->HideBackup();
            return std::unique_ptr<TQmImportDataConfigform>(std::move(config));
        },
        std::make_unique<TStockIssueInfoImpProgressForm>());
}

} // namespace

TStockIssueInfoImport::TStockIssueInfoImport(QObject* owner) : TStockIssueInfoRun(owner, issueDialogs()) {}

TStockIssueInfoImport::~TStockIssueInfoImport() = default;

bool TStockIssueInfoImport::ShowConfig(int mode) {
    // Any mode but 1 returns false before the run's own ShowConfig is reached.
    return mode == 1 && TStockIssueInfoRun::ShowConfig(mode);
}

TStockIssueInfoImpConfigForm& TStockIssueInfoImport::ConfigForm() const {
    // The cast relies on the factory in issueDialogs() building exactly this form; change both
    // together.
    return static_cast<TStockIssueInfoImpConfigForm&>(dialogs().ConfigForm());
}

TStockIssueInfoImpProgressForm& TStockIssueInfoImport::ProgressForm() const {
    return static_cast<TStockIssueInfoImpProgressForm&>(dialogs().ProgressForm());
}

void TStockIssueInfoImport::ReadOptions() {
    // Execute calls this before it reads the source, because keepRow already needs the choice for
    // each row.
    ProcessAll = ConfigForm().ProcessAll();
}

TParserDialogs& TStockIssueInfoImport::dialogs() const {
    // Holds because the constructor passes issueDialogs() to the run, never other views.
    return static_cast<TParserDialogs&>(Views());
}
