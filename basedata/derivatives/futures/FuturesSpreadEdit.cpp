/*
 * Edits a futures spread combination made of two contracts of one kind. Each leg is chosen in a
 * picker that is not bound to a column; LegConfirmed checks the choice and copies its code into a
 * hidden bound edit. Choosing a kind reloads both leg pickers. On OK the required fields are
 * tested, both legs are confirmed again, equal legs and an existing pair are refused, and only
 * then does the template save.
 */
#include "basedata/derivatives/futures/FuturesSpreadEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/derivatives/futures/FuturesSpreadQuery.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TFuturesSpreadEditForm::TFuturesSpreadEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtSpreadCode(NewBoundControl<TQmEdit>(pnlCtl, "edtSpreadCode", "VC_SPREAD_CODE")),
      edtSpreadName(NewBoundControl<TQmEdit>(pnlCtl, "edtSpreadName", "VC_SPREAD_NAME")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")), fmFirstLeg(new TfmListFrame(pnlCtl)),
      fmSecondLeg(new TfmListFrame(pnlCtl)),
      edtFirstLegCode(NewBoundControl<TQmEdit>(pnlCtl, "edtFirstLegCode", "VC_FIRSTLEG_CODE")),
      edtSecondLegCode(NewBoundControl<TQmEdit>(pnlCtl, "edtSecondLegCode", "VC_SECONDLEG_CODE")),
      edtCombiRatio(NewBoundControl<TQmEdit>(pnlCtl, "edtCombiRatio", "EN_COMBI_RATIO")),
      edtFirstLegRatio(NewBoundControl<TQmEdit>(pnlCtl, "edtFirstLegRatio", "EN_FIRSTLEG_RATIO")),
      edtSecondLegRatio(NewBoundControl<TQmEdit>(pnlCtl, "edtSecondLegRatio", "EN_SECONDLEG_RATIO")) {
    setObjectName(QStringLiteral("frmFuturesSpreadEdit"));
    edtSpreadCode->SetMaxLength(20);
    edtSpreadName->SetMaxLength(64);
    fmKind->SetDataSource(SpreadKindPairs);
    fmKind->setAllowEmpty(false);
    fmFirstLeg->setObjectName(QStringLiteral("fmFirstLeg"));
    fmSecondLeg->setObjectName(QStringLiteral("fmSecondLeg"));
    // The contracts of the chosen kind, of every market and state.
    for (TfmListFrame* leg : {fmFirstLeg, fmSecondLeg}) {
        leg->setAllowEmpty(false);
        // The kind is read when the source runs, not when it is set, so refreshing the pickers
        // after a kind change is enough to list the new contracts.
        leg->SetDataSource([this] {
            return SelectPairs(QStringLiteral("select b.vc_inter_code, c.vc_report_code||' '||c.vc_stock_name from "
                                              "tfuturesinfo b, tstockinfo c where b.vc_inter_code = c.vc_inter_code "
                                              "and b.l_kind_no = ") +
                               ColumnLiteral(false, fmKind->GetValue()) + QStringLiteral(" order by b.vc_inter_code"));
        });
    }
    // These edits carry the column bindings of the legs. The user does not see them, and they are
    // filled by LegConfirmed alone, so a code reaches them only after the expiry check.
    edtFirstLegCode->hide();
    edtSecondLegCode->hide();
    // The three ratios are fixed: each is set to 1 and cannot be typed over.
    for (TQmEdit* ratio : {edtCombiRatio, edtFirstLegRatio, edtSecondLegRatio}) {
        ratio->SetKind(heNumeric);
        ratio->SetAsString(QStringLiteral("1"));
        ratio->setReadOnly(true);
    }
    fmKind->setOnChange([this] { fmKindChange(); });
    // The validators tie each picker to its own hidden edit; swapping the edits would store the
    // legs in reverse.
    fmFirstLeg->setOnValidate([this] { return LegConfirmed(fmFirstLeg, edtFirstLegCode); });
    fmSecondLeg->setOnValidate([this] { return LegConfirmed(fmSecondLeg, edtSecondLegCode); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("价差组合代码:"), edtSpreadCode);
    layout->addRow(QStringLiteral("价差组合名称:"), edtSpreadName);
    layout->addRow(QStringLiteral("期货品种:"), fmKind);
    layout->addRow(QStringLiteral("第一腿合约代码:"), fmFirstLeg);
    layout->addRow(QStringLiteral("第二腿合约代码:"), fmSecondLeg);
    layout->addRow(QStringLiteral("价差组合基数:"), edtCombiRatio);
    layout->addRow(QStringLiteral("第一腿合约基数:"), edtFirstLegRatio);
    layout->addRow(QStringLiteral("第二腿合约基数"), edtSecondLegRatio);
}

void TFuturesSpreadEditForm::DoFormInit() {
    fmKind->Refresh();
    Title.lblTitleDetail->hide();
}

// Only the pickers are reloaded here; the hidden edits are not touched and may still hold codes of
// the former kind. That is why btnOkClick confirms the legs again instead of relying on those
// edits.
void TFuturesSpreadEditForm::fmKindChange() {
    fmFirstLeg->Refresh();
    fmSecondLeg->Refresh();
}

// Returns true only when the picker holds a contract that has not expired, and then stores its
// code in the field. On either failure the field is cleared, so it cannot keep an earlier code. An
// empty picker fails without a message, which leaves the wording to the caller.
bool TFuturesSpreadEditForm::LegConfirmed(TfmListFrame* leg, TQmEdit* field) {
    const QString code = leg->GetValue();
    if (code.isEmpty()) {
        field->SetAsString(QString());
        return false;
    }
    // A contract is expired when the business date of its kind is later than its last trade date.
    // The comparison is strict, so a contract still passes on its last trading day. A kind with no
    // row in TMAVUMARKETTRADEDATE gives a count of 0 and passes too.
    if (ExecuteSQL(QStringLiteral("select count(1) from TMAVUMARKETTRADEDATE a,tfuturesinfo b  where a.l_kind_no = "
                                  "b.l_kind_no  and a.l_current_business_date > b.l_last_trade_date  and "
                                  "b.vc_inter_code = ") +
                   QuotedStr(code))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该代码已过期"));
        leg->SetValue(QString());
        field->SetAsString(QString());
        return false;
    }
    field->SetAsString(code);
    return true;
}

void TFuturesSpreadEditForm::btnOkClick(QObject* sender) {
    const auto refuse = [](const QString& message, QWidget* control) {
        ShowInfoBox(message);
        SafeSetFocus(control);
    };
    const std::pair<QWidget*, const char*> required[] = {{edtSpreadCode, "价差组合代码不能为空!"},
                                                         {edtSpreadName, "价差组合名称不能为空!"},
                                                         {fmKind, "期货品种不能为空!"}};
    // The fields are tested in the order of the array and the first gap ends the save with its
    // message. Text of blanks only counts as empty.
    for (const auto& [control, message] : required) {
        if (qmControl(control)->valueAsString().trimmed().isEmpty()) {
            return refuse(QString::fromUtf8(message), control);
        }
    }
    // The legs count only as their pickers hold them now; a picker left empty is a missing required field.
    const std::pair<TfmListFrame*, TQmEdit*> legs[] = {{fmFirstLeg, edtFirstLegCode}, {fmSecondLeg, edtSecondLegCode}};
    for (const auto& [leg, field] : legs) {
        // Emptiness has to be noted before the call, because LegConfirmed also empties the picker
        // of an expired contract. Tested afterwards, an expired leg would bring a second message
        // saying that it is missing.
        const bool empty = leg->GetValue().isEmpty();
        if (!LegConfirmed(leg, field)) {
            if (empty) {
                refuse(leg == fmFirstLeg ? QStringLiteral("第一腿合约代码不能为空!")
                                         : QStringLiteral("第二腿合约代码不能为空!"),
                       leg);
            }
            return;
        }
    }
    const QString first = edtFirstLegCode->GetAsString();
    const QString second = edtSecondLegCode->GetAsString();
    if (first == second) {
        return refuse(QStringLiteral("第一腿合约代码和第二腿合约代码不允许一样"), fmSecondLeg);
    }
    // The pair is compared in order: with A and B stored, a new A and B is refused, while B and A
    // is accepted as a different combination.
    if (ExecuteSQL(QStringLiteral("select count(1) from TKRELFUTURESSPREAD where vc_firstleg_code = ") +
                   QuotedStr(first) + QStringLiteral(" and vc_secondleg_code = ") + QuotedStr(second))
            .toInt() > 0) {
        return refuse(QStringLiteral("已存在第一腿合约代码、第二腿合约代码相同的价差组"), fmFirstLeg);
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
