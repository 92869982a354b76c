/*
 * Opens the interbank trader dialog, which takes its fields and checks unchanged from
 * TRivalTraderEditBase and therefore accepts a trader id already in use.
 */
#include "counterparties/traders/RivalTradersEdit.h"

#include "framework/templates/ListFrameDescription.h"

TEditRivalTradersForm::TEditRivalTradersForm(QWidget* owner) : TRivalTraderEditBase(owner) {}

int ShowRivalTraderEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                           const TEditDlgFlags& flags, TMgntLogs& logs) {
    return TemplateEditDialog<TEditRivalTradersForm>()(key, params, tables, flags, logs);
}
