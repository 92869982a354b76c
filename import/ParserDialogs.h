#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "import/ParserBase.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"

/// Makes a parser's configuration dialog in a mode (1 modal, 0 modeless).
using TConfigFactory = std::function<std::unique_ptr<TQmImportDataConfigform>(std::uint8_t mode)>;

/// A parser's source and run log shown in windows: the configuration dialog (interface type "9" and the
/// parser's subtype), which is the source, and the progress form, which is the run log and stops the run.
class TParserDialogs : public TParserViews {
public:
    /// `createConfig` and `progress` give the parser's own dialogs (the base ones when empty); `prepare` readies
    /// the dialog of mode 1 before it shows.
    TParserDialogs(const QString& subtype, TConfigFactory createConfig,
                   std::unique_ptr<TQmImportDataProgressFrm> progress,
                   std::function<void(TQmImportDataConfigform&)> prepare = {});
    ~TParserDialogs() override;

    TImportSource& Source() override { return *m_config; }
    TImportRunLog& RunLog() override { return *m_progress; }
    void Attach(TClsBase& parser) override;
    /// Mode 1: a new modal dialog, prepared and shown; true on OK. Mode 0 answering the host's command 1001:
    /// the dialog shown modally over the host's main window, which is disabled meanwhile; false. Mode 0 otherwise: asks
    /// the host (message 1231 with 1001) to show it; false. Other modes: false.
    bool ShowConfig(TClsBase& parser, int mode) override;
    QWidget* ConfigWindow() override { return m_config.get(); }
    QWidget* ProgressWindow() override { return m_progress.get(); }

    TQmImportDataConfigform& ConfigForm() const { return *m_config; }
    TQmImportDataProgressFrm& ProgressForm() const { return *m_progress; }

private:
    void showConfigOverHost();

    QString m_subtype;
    TConfigFactory m_createConfig;
    std::function<void(TQmImportDataConfigform&)> m_prepare;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
};
