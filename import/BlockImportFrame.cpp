// The block-writing import parsers shown in their dialogs.
#include "import/BlockImportFrame.h"

namespace {

/// The parser's dialog, or the base one, with its backup option hidden and unticked.
TConfigFactory withoutBackup(const QString& subtype, TConfigFactory createConfig) {
    return [subtype, createConfig = std::move(createConfig)](std::uint8_t mode) {
        auto config = createConfig
                          ? createConfig(mode)
                          : std::make_unique<TQmImportDataConfigform>(nullptr, mode, subtype, QStringLiteral("9"));
        config->HideBackup();
        return config;
    };
}

/// The base progress form titled for the run.
std::unique_ptr<TQmImportDataProgressFrm> titled(std::unique_ptr<TQmImportDataProgressFrm> progress,
                                                 const QString& title) {
    if (!progress) {
        progress = std::make_unique<TQmImportDataProgressFrm>();
        progress->SetTitle(title);
    }
    return progress;
}

} // namespace

TBlockImportFrame::TBlockImportFrame(QObject* owner, const QString& subtype, const QString& title, int queryCount,
                                     TConfigFactory createConfig, std::unique_ptr<TQmImportDataProgressFrm> progress)
    : TBlockImportParser(
          owner, subtype, title, queryCount,
          std::make_unique<TParserDialogs>(subtype, withoutBackup(subtype, std::move(createConfig)),
                                           titled(std::move(progress), title),
                                           [this](TQmImportDataConfigform& config) { PrepareConfig(config); })) {}

TBlockImportFrame::~TBlockImportFrame() = default;

void TBlockImportFrame::PrepareConfig(TQmImportDataConfigform&) {}
