#pragma once

#include "import/QmImportDataConfigfrm.h"

class QCheckBox;

/// The configuration of the new-issue import (interface type "9", subtype "h"): Excel and DBF files or the
/// table tIFsecuritisissueinfo; the memo documents the layout. Ticking ckIsDeal leaves out the rows whose
/// payment deadline has passed.
class TStockIssueInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TStockIssueInfoImpConfigForm(QWidget* owner, std::uint8_t mode);

    /// True while ckIsDeal is not ticked: every row is processed.
    bool ProcessAll() const;

    QCheckBox* ckIsDeal;
};
