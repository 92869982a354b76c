/*
 * Shows one pending group member for review, with pickers for its group and rival and two hidden
 * edits for the operator and date of its entry. The constructor creates the controls and ties them
 * to column names, DoFormInit fills the pickers, and FormShow copies the entry data once the
 * dataset is there. ShowRivalMemberCheckDlg opens the form through the shared dialog template.
 */
#include "counterparties/groups/TradeRivalDetailCheckEdit.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"

TTradeRivalDetailCheckEditForm::TTradeRivalDetailCheckEditForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("TradeRivalDetailCheckEditForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmDicGroupNo = NewBoundRow<TfmListFrame>(form, u"分类序号:", "fmDicGroupNo", "l_group_id");
    fmDicTradeNo = NewBoundRow<TfmListFrame>(form, u"交易对手序号:", "fmDicTradeNo", "l_rival_id");
    QmEdit1 = NewBoundRow<TQmEdit>(form, u"录入人员", "QmEdit1", "l_add_operator_no");
    QmEdit2 = NewBoundRow<TQmEdit>(form, u"录入日期", "QmEdit2", "l_add_date");
    // Hiding the row takes away label and edit together, while the edits still exist and keep the
    // values FormShow gives them.
    form->setRowVisible(QmEdit1, false);
    form->setRowVisible(QmEdit2, false);
}

void TTradeRivalDetailCheckEditForm::DoFormInit() {
    fmDicGroupNo->SetItems(
        SelectItems(QStringLiteral("select l_group_id,vc_group_name from ttraderivalgroup order by l_group_id")));
    // Only rivals with status '1' are offered, whereas the group picker above has no such filter.
    fmDicTradeNo->SetItems(SelectItems(
        QStringLiteral("select l_rival_id,vc_name from ttraderival where c_status='1' order by l_rival_id")));
}

void TTradeRivalDetailCheckEditForm::FormShow() {
    TfrmBaseMgntOptTemplate::FormShow();
    // Flag "1" marks an addition, the one case where the entry's operator and date are carried
    // over. The base class runs first, so these texts are set after its own preparation of the
    // form.
    if (DataSet && DataSet->Active() && DataSet->FieldByName(QStringLiteral("C_INPUT_FLAG"))->AsString() == u"1") {
        QmEdit1->setText(DataSet->FieldByName(QStringLiteral("L_ADD_OPERATOR_NO"))->AsString());
        QmEdit2->setText(DataSet->FieldByName(QStringLiteral("L_ADD_DATE"))->AsString());
    }
}

int ShowRivalMemberCheckDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                            const TEditDlgFlags& flags, TMgntLogs& logs) {
    return ShowEditDialog<TTradeRivalDetailCheckEditForm>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                                          flags.Param30101, logs);
}
