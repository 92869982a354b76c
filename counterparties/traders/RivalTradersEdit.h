#pragma once

#include "counterparties/traders/RivalTraderLists.h"
#include "framework/templates/EditDlgParams.h"

/// The interbank trader dialog; the same trader id may be given to traders of several rivals.
class TEditRivalTradersForm : public TRivalTraderEditBase {
    Q_OBJECT
public:
    explicit TEditRivalTradersForm(QWidget* owner = nullptr);
};

int ShowRivalTraderEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                           const TEditDlgFlags& flags, TMgntLogs& logs);
