#pragma once

#include "basedata/brokers/trading/BaseAdd.h"
#include "framework/templates/core/TemplateRecords.h"

class TQmEdit;

/// The trading-account group dialog: add (mode 0) or modify (mode 1) a group's code and name.
class TaddAccountGrpForm : public TbaseAddForm {
    Q_OBJECT
public:
    explicit TaddAccountGrpForm(QWidget* owner = nullptr);

    TEditMode Mode = TEditMode::Add;
    int GroupId = 0;

    TQmEdit* edtGrpID;
    TQmEdit* edtGrpCode;
    TQmEdit* edtGrpName;

    void LoadGroup();
    bool GroupCodeExists(const QString& code) const;
    bool edtGrpCodeValidate();
    bool edtGrpNameValidate();
    /// The block that saves the group; in add mode GroupId becomes the sequence's next value first.
    QString GetUpdateAccountGrpSQL();
    bool SaveGroup();
    void btnOKClick();

protected:
    void FormShow() override;
};

/// Shows the group dialog in `mode` (0 add, 1 modify the group `groupId`); returns the modal result (1 = OK).
int ShowAccountGroupDialog(TEditMode mode, int groupId);
