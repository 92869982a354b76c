/*
 * Opens the exchange-side trader dialog and refuses a new trader whose id is already stored, under
 * whichever rival.
 */
#include "counterparties/traders/StockRivalTradersEdit.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/QmEdit.h"

TfrmStockRivalTradersEdt::TfrmStockRivalTradersEdt(QWidget* owner) : TRivalTraderEditBase(owner) {}

bool TfrmStockRivalTradersEdt::CheckBeforeSave() {
    const QString id = edtTraderId->text().trimmed();
    // A modify is let through because the record's own row would be counted. An empty id passes
    // too, as it is left to the required-value rule of the base dialog.
    if (Mode != TEditMode::Add || id.isEmpty()) {
        return true;
    }
    if (ExecuteSQL(QStringLiteral("select count(*) from tstockrivaltrader where vc_trader_id = ") + QuotedStr(id))
            .toLongLong() > 0) {
        ShowErrorBox(QStringLiteral("交易员ID[") + id + QStringLiteral("]已存在！"));
        // Puts the cursor back on the id, the value that has to change.
        edtTraderId->setFocus();
        return false;
    }
    return true;
}

int ShowStockRivalTraderEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                                const TEditDlgFlags& flags, TMgntLogs& logs) {
    return TemplateEditDialog<TfrmStockRivalTradersEdt>()(key, params, tables, flags, logs);
}
