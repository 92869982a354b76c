/*
 * Lets the user enter a holding's profit as a new total or as a change, on top of the shared
 * TAdjustValueForm. ShowProfitAdjustDialog hands over the row's fields before the modal run.
 * showValues then puts Current into both amount boxes, and the change handler of the editable one
 * keeps Operated and Target up to date.
 */
#include "basedata/brokers/instances/adjustBenefit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/brokers/instances/HoldingsSQL.h"
#include "common/comm/qmComm.h"
#include "platform/controls/QmEdit.h"

namespace {

TQmEdit* profitEdit(QWidget* parent, const char* name) {
    auto* edit = new TQmEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetKind(heCurrency);
    edit->SetNumericPrec(2);
    edit->SetThousandSep(true);
    return edit;
}

} // namespace

TadjustBenefitFrm::TadjustBenefitFrm(QWidget* owner)
    : TAdjustValueForm(owner, QStringLiteral("收益")), lblProfit(new QLabel(QStringLiteral("目标收益:"), this)),
      edtOperProfit(profitEdit(this, "edtOperProfit")), edtcurrProfit(profitEdit(this, "edtcurrProfit")) {
    setObjectName(QStringLiteral("adjustBenefitFrm"));
    lblProfit->setObjectName(QStringLiteral("lblProfit"));
    form()->addRow(QStringLiteral("当前收益:"), edtcurrProfit);
    form()->addRow(lblProfit, edtOperProfit);
    edtcurrProfit->setReadOnly(true);
    edtcurrProfit->SetAsString(QStringLiteral("0.00"));
    edtOperProfit->setOnChange([this] { edtOperProfitChange(); });
}

void TadjustBenefitFrm::showValues() {
    // The range reaches below zero because a realised profit can be a loss.
    for (TQmEdit* edit : {edtcurrProfit, edtOperProfit}) {
        edit->SetMin(-1e16);
        edit->SetMax(1e16);
    }
    edtcurrProfit->SetAsString(FormatAmount(Current, 2));
    edtOperProfit->SetAsString(FormatAmount(Current, 2));
}

// With change type "2" the typed amount is added to Current: 30 typed over 100 gives a Target of
// 130. With another type the Target is the 30 itself.
void TadjustBenefitFrm::edtOperProfitChange() {
    Operated = edtOperProfit->GetAsFloat();
    Target = GetChangeType() == u"2" ? Operated + Current : Operated;
}

void TadjustBenefitFrm::showFailure(const QString& message) {
    ShowInfoBox(message);
}

void ShowProfitAdjustDialog(const QString& params) {
    TadjustBenefitFrm dialog;
    dialog.SetParams(params);
    dialog.ShowModal();
}
