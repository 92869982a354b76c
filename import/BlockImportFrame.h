#pragma once

#include <memory>

#include <QString>

#include "import/BlockImportParser.h"
#include "import/ParserDialogs.h"

/// A block-writing import parser shown in its dialogs: the configuration dialog of interface type "9" and the
/// parser's subtype, with its backup option hidden and unticked, and the progress form, titled for the run
/// unless the parser gives its own.
class TBlockImportFrame : public TBlockImportParser {
public:
    /// `createConfig` and `progress` give the parser's own dialogs (the base ones when empty).
    TBlockImportFrame(QObject* owner, const QString& subtype, const QString& title, int queryCount,
                      TConfigFactory createConfig = {}, std::unique_ptr<TQmImportDataProgressFrm> progress = {});
    ~TBlockImportFrame() override;

    TQmImportDataConfigform& ConfigForm() const { return dialogs().ConfigForm(); }
    TQmImportDataProgressFrm& ProgressForm() const { return dialogs().ProgressForm(); }

protected:
    /// The configuration dialog of mode 1 before it shows.
    virtual void PrepareConfig(TQmImportDataConfigform& config);

private:
    TParserDialogs& dialogs() const { return static_cast<TParserDialogs&>(Views()); }
};
