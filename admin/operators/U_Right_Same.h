#pragma once

#include <vector>

#include "admin/operators/RightSameSQL.h"
#include "framework/form/QMForm.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class TfmListFrame;

/// "权限等同": makes the target operators' rights of the ticked categories equal to the template operator's.
class TFrmRightSame : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmRightSame(QWidget* owner = nullptr);

    TfmListFrame* fmprtrSrc;
    TfmListFrame* fmprtrDes;
    QCheckBox* ckbMenu;
    QCheckBox* ckbRole;
    QCheckBox* ckbStation;
    QCheckBox* ckbTime;
    QCheckBox* ckbFundCombi;
    QCheckBox* ckbStockPool;
    QCheckBox* ckbMsg;
    QCheckBox* chkAccountGroup;
    QCheckBox* chkOpBusi;
    QPushButton* qmbtnOk;
    QPushButton* btnQuick;
    QProgressBar* pbProBar;

    void fmprtrSrcChange();
    void qmbtnOkClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    /// The ticked categories in the order they are copied.
    std::vector<TRightCategory> categories() const;
    /// The reason the choice cannot be copied, focusing the picker concerned; empty when it can.
    QString refusal(const std::vector<int>& targets);
    void copyRights(int templ, const std::vector<int>& targets);
};
