// The share-capital import's dialogs over its run.
#include "basedata/securities/imports/ObjGBxxImport.h"

#include <QCheckBox>

#include "basedata/securities/imports/GBxxConfigfrm.h"
#include "basedata/securities/imports/GBxxImpProgressFrm.h"
#include "import/BlockImportParser.h"
#include "import/ParserDialogs.h"

// Binds the share-capital run to its dialogs. The constructor hands the run a TParserDialogs
// holding a factory for the configuration dialog, the finished progress form and a callback that
// reads the sync flag before showing the add-securities mode. The accessors fetch those same
// objects back in their own types, and ReadOptions copies the ticked boxes into the run.
MAVU_REGISTER_IMPORT(TGBxxImport)

TGBxxImport::TGBxxImport(QObject* owner)
    : TGBxxRun(owner, std::make_unique<TParserDialogs>(
                          QStringLiteral("3"),
                          [](std::uint8_t mode) { return std::make_unique<TGBxxConfigform>(nullptr, mode); },
                          std::make_unique<TGBxxImpProgressForm>(),
                          // The dialog of mode 1 is the source by then: the sync flag is read from it.
                          [this](TQmImportDataConfigform& config) {
                              ReadSyncFlag();
                              config.ShowAddStockMode(SyncUpdate());
                          })) {}

TGBxxImport::~TGBxxImport() = default;

TGBxxConfigform& TGBxxImport::ConfigForm() const {
    // The cast is unchecked and relies on the constructor's factory building exactly this type.
    return static_cast<TGBxxConfigform&>(dialogs().ConfigForm());
}

TGBxxImpProgressForm& TGBxxImport::ProgressForm() const {
    return static_cast<TGBxxImpProgressForm&>(dialogs().ProgressForm());
}

void TGBxxImport::ReadOptions() {
    const TGBxxConfigform& config = ConfigForm();
    SetOptions(config.ckImportSJSBondPrice->isChecked(), config.ckImportYSQYasCode->isChecked(),
               config.chUnBankImportByCode->isChecked());
}

// Views() has to be the object the constructor passed in, since nothing verifies the cast.
TParserDialogs& TGBxxImport::dialogs() const {
    return static_cast<TParserDialogs&>(Views());
}
