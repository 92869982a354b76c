/*
 * Edits one row of tmavucashenableconfig, keyed by market, security type and order direction. The
 * pickers form a chain: the market decides the security types, and both decide the directions.
 * DoCheckInput rejects a duplicate key and, where needed, prepares an update of
 * tbusinessdealconfig in m_dealSQL. The template collects that text through GetAddExtraSQL or
 * GetModifyExtraSQL, so the check has to run before they are called.
 */
#include "basedata/funds/markets/MAVUCashEnableconfigEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

TMAVUCashEnableconfigEditForm::TMAVUCashEnableconfigEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmrktExch(NewBoundControl<TfmListFrame>(pnlCtl, "fmrktExch", "c_market_no")),
      fmstcktyp(NewBoundControl<TfmListFrame>(pnlCtl, "fmstcktyp", "c_stock_type")),
      fmEntrustDirection(NewBoundControl<TfmListFrame>(pnlCtl, "fmEntrustDirection", "c_entrust_direction")),
      fmDicDeliveryType(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicDeliveryType", "c_delivery_type")),
      edtDeliverySpeed(NewBoundControl<TQmEdit>(pnlCtl, "edtDeliverySpeed", "l_delivery_speed")),
      dtpDeliveryTime(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpDeliveryTime", "l_delivery_time")) {
    setObjectName(QStringLiteral("frmMAVUCashEnableconfigEdit"));
    fmrktExch->setToolTip(QStringLiteral("境外交易市场"));
    fmrktExch->SetDataSource([] { return ForeignMarketPairs(); });
    // The callbacks capture this and read the other pickers when they run, so each list reflects
    // the values at its latest load.
    fmstcktyp->SetDataSource([this] { return OperatorStockTypePairs(fmrktExch->GetValue()); });
    fmEntrustDirection->SetDataSource(
        [this] { return EntrustDirectionPairs(fmrktExch->GetValue(), fmstcktyp->GetValue()); });
    fmDicDeliveryType->SetDictionaryNo(60362);
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmrktExch, fmstcktyp, fmEntrustDirection,
                                                                   fmDicDeliveryType, edtDeliverySpeed}) {
        required->setAllowEmpty(false);
    }
    edtDeliverySpeed->SetKind(heInteger);
    // -1 is the lowest value allowed and means that the speed entered with the order data applies;
    // N from 0 up means settlement on T+N.
    edtDeliverySpeed->SetMin(-1);
    edtDeliverySpeed->setToolTip(QStringLiteral("交收速度：-1=录入为准，N=T+N交收"));
    dtpDeliveryTime->SetKind(dtkTime);
    dtpDeliveryTime->setToolTip(QStringLiteral("当地交收时间:默认180000"));
    fmrktExch->setOnValidate([this] { return fmrktExchValidate(); });
    fmstcktyp->setOnValidate([this] { return fmstcktypValidate(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场"), fmrktExch);
    layout->addRow(QStringLiteral("证券类别"), fmstcktyp);
    layout->addRow(QStringLiteral("委托方向"), fmEntrustDirection);
    layout->addRow(QStringLiteral("交收类型"), fmDicDeliveryType);
    layout->addRow(QStringLiteral("交收速度"), edtDeliverySpeed);
    layout->addRow(QStringLiteral("交收时间"), dtpDeliveryTime);
}

void TMAVUCashEnableconfigEditForm::DoFormInit() {
    // The order follows the dependency from market to security type to direction. The cast gives
    // all four entries one pointer type, which the braced list needs.
    for (TfmListFrame* picker :
         {fmrktExch, fmstcktyp, fmEntrustDirection, static_cast<TfmListFrame*>(fmDicDeliveryType)}) {
        picker->Refresh();
    }
}

void TMAVUCashEnableconfigEditForm::DoAddInit() {
    // 180000 is the time 18:00:00 written as hhmmss, the default named in the tooltip.
    dtpDeliveryTime->SetTimeInt(180000);
}

// Reloads the two dependent lists after a new market, the security types first because the
// directions read them. Outside Add mode nothing is reloaded, and the value is accepted either
// way.
bool TMAVUCashEnableconfigEditForm::fmrktExchValidate() {
    if (Mode == TEditMode::Add) {
        fmstcktyp->Refresh();
        fmEntrustDirection->Refresh();
    }
    return true;
}

bool TMAVUCashEnableconfigEditForm::fmstcktypValidate() {
    if (Mode == TEditMode::Add) {
        fmEntrustDirection->Refresh();
    }
    return true;
}

// Serves both tables, since tmavucashenableconfig and tbusinessdealconfig share these three column
// names. Callers append further conditions with " and ".
QString TMAVUCashEnableconfigEditForm::keyCondition() const {
    return QStringLiteral(" where c_market_no = ") + QuotedStr(fmrktExch->GetValue()) +
           QStringLiteral(" and c_stock_type = ") + QuotedStr(fmstcktyp->GetValue()) +
           QStringLiteral(" and c_entrust_direction = ") + QuotedStr(fmEntrustDirection->GetValue());
}

int TMAVUCashEnableconfigEditForm::DoCheckInput() {
    // An earlier attempt may have left an update here, which must not be saved with the present
    // input.
    m_dealSQL.clear();
    if (Mode == TEditMode::Add &&
        ExecuteSQL(QStringLiteral("select count(1) from tmavucashenableconfig") + keyCondition()).toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条资金可用配置已存在,请重新录入!"));
        return 0;
    }
    const int speed = edtDeliverySpeed->valueAsString().toInt();
    const QString speedText = QString::number(speed);
    // Speed -1 leaves the deal configuration alone. For speed 2 the query counts rows of the same
    // key with c_clear_speed <> '2'; if there are some, the update sets them to '2'. When all rows
    // already agree or none exist, m_dealSQL stays empty and no extra statement is saved.
    if (speed != -1 && ExecuteSQL(QStringLiteral("select count(1) from tbusinessdealconfig") + keyCondition() +
                                  QStringLiteral(" and c_clear_speed <> ") + QuotedStr(speedText) +
                                  QStringLiteral(" and -1 < ") + speedText)
                               .toInt() > 0) {
        // Saved with the configuration row, in its block.
        m_dealSQL = QStringLiteral(" update tbusinessdealconfig set c_clear_speed = ") + QuotedStr(speedText) +
                    keyCondition() + u';';
    }
    return 1;
}
