// The rate import's dialogs over its run.
#include "basedata/funds/currencies/ObjCurrencyRateImport.h"

#include <QLabel>

#include "basedata/funds/currencies/CurrencyRateConfigFrm.h"
#include "import/BlockImportParser.h"
#include "import/ParserDialogs.h"

MAVU_REGISTER_IMPORT(TCurrencyRateImport)

namespace {

// Builds the views handed to the run: the progress form exists from the start, while a
// configuration form is created by the function each time one is asked for, with the mode it is
// given.
std::unique_ptr<TParserViews> rateDialogs() {
    auto progress = std::make_unique<TQmImportDataProgressFrm>();
    progress->lblTitle->setText(QStringLiteral("汇率信息"));
    return std::make_unique<TParserDialogs>(
        QStringLiteral("E"),
        [](std::uint8_t mode) {
            auto config = std::make_unique<TCurrencyRateConfigForm>(nullptr, mode);
            config->HideBackup();
            return std::unique_ptr<TQmImportDataConfigform>(std::move(config));
        },
        std::move(progress));
}

} // namespace

TCurrencyRateImport::TCurrencyRateImport(QObject* owner) : TCurrencyRateRun(owner, rateDialogs()) {}

TCurrencyRateImport::~TCurrencyRateImport() = default;

bool TCurrencyRateImport::ShowConfig(int mode) {
    // Any mode other than 1 returns false without opening a dialog.
    return mode == 1 && TCurrencyRateRun::ShowConfig(mode);
}

TQmImportDataProgressFrm& TCurrencyRateImport::ProgressForm() const {
    return dialogs().ProgressForm();
}

TParserDialogs& TCurrencyRateImport::dialogs() const {
    // The cast holds because the constructor passes the result of rateDialogs, which is a
    // TParserDialogs; replacing those views with another type would break it.
    return static_cast<TParserDialogs&>(Views());
}
