/*
 * Adds a hidden rival field to the shared trader query, so that the condition it builds can also
 * carry the rival.
 */
#include "counterparties/traders/RivalTradersQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/QmEdit.h"

TQueryRivalTradersForm::TQueryRivalTradersForm(QWidget* owner)
    : TRivalTraderQueryBase(owner), QmEdit1(NewBoundRow<TQmEdit>(form(), u"交易对手序号", "QmEdit1", "l_rival_id")) {
    setWindowTitle(QStringLiteral("对手方交易员查询"));
    QmEdit1->setVisible(false);
    form()->labelForField(QmEdit1)->setVisible(false);
}

void TQueryRivalTradersForm::DoAfterLoadCondition() {
    // Runs after the earlier condition is loaded, so the rival handed over replaces a remembered
    // one; an empty text leaves the loaded value alone.
    if (!DialogText.isEmpty()) {
        QmEdit1->setText(DialogText);
    }
}

int ShowRivalTraderQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TQueryRivalTradersForm>(condition, params, tables);
}
