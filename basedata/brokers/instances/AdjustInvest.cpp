/*
 * Lets the operator set a holding's cost either as an amount or as a unit cost, each entry
 * recalculating the other. Both paths meet in Target, from which the base form derives the change
 * it sends. The entry that last received the focus is the source, and the other one's change
 * handler returns at once, so values written by code do not feed back. The contract multiplier is
 * read when the holding is shown and is used by both calculations.
 */
#include "basedata/brokers/instances/AdjustInvest.h"

#include <cmath>

#include <QEvent>
#include <QFormLayout>
#include <QLabel>

#include "basedata/brokers/instances/HoldingsSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

TQmEdit* amountEdit(QWidget* parent, const char* name, EditKind kind, int decimals) {
    auto* edit = new TQmEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetKind(kind);
    edit->SetNumericPrec(decimals);
    edit->SetThousandSep(true);
    return edit;
}

/// Marks which of the two entries the operator entered last.
class EnterWatcher : public QObject {
public:
    EnterWatcher(QObject* parent, std::function<void()> entered) : QObject(parent), m_entered(std::move(entered)) {}
    // The event is only observed: passing it to QObject::eventFilter, which returns false, lets
    // the edit handle its focus as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            m_entered();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entered;
};

} // namespace

TfmAdjustInvest::TfmAdjustInvest(QWidget* owner)
    : TAdjustValueForm(owner, QStringLiteral("成本")), lblCB(new QLabel(QStringLiteral("目标成本:"), this)),
      edtOperCB(amountEdit(this, "edtOperCB", heCurrency, 2)), edtcurrCB(amountEdit(this, "edtcurrCB", heCurrency, 2)),
      edtOperPrice(amountEdit(this, "edtOperPrice", heNumeric, 3)),
      edtCurrPrice(amountEdit(this, "edtCurrPrice", heNumeric, 3)),
      edtAmount(amountEdit(this, "edtAmount", heInteger, 0)) {
    setObjectName(QStringLiteral("fmAdjustInvest"));
    lblCB->setObjectName(QStringLiteral("lblCB"));
    form()->addRow(QStringLiteral("当前成本:"), edtcurrCB);
    form()->addRow(lblCB, edtOperCB);
    form()->addRow(QStringLiteral("证券数量:"), edtAmount);
    form()->addRow(QStringLiteral("当前成本价:"), edtCurrPrice);
    form()->addRow(QStringLiteral("目标成本价:"), edtOperPrice);
    for (TQmEdit* shown : {edtcurrCB, edtCurrPrice, edtAmount}) {
        shown->setReadOnly(true);
    }
    edtcurrCB->SetAsString(QStringLiteral("0.0"));
    edtAmount->SetAsString(QStringLiteral("0"));
    edtOperCB->SetAsFloat(0);
    edtOperPrice->SetAsFloat(0);
    // The watchers are children of the dialog and are deleted with it, so their captured pointer
    // does not outlive the form.
    edtOperCB->installEventFilter(new EnterWatcher(this, [this] { edtOperCBEnter(); }));
    edtOperPrice->installEventFilter(new EnterWatcher(this, [this] { edtOperPriceEnter(); }));
    edtOperCB->setOnChange([this] { edtOperCBChange(); });
    edtOperPrice->setOnChange([this] { edtOperPriceChange(); });
}

void TfmAdjustInvest::showValues() {
    edtOperCB->SetMin(0);
    edtOperCB->SetMax(1e16);
    edtOperPrice->SetMax(1e16);
    edtcurrCB->SetMin(-1e16);
    edtcurrCB->SetMax(1e16);
    // This has to come before the unit cost is calculated at the end, because GetTargetUnitCost
    // divides by the multiplier.
    m_multiplier = GetMultiplier(holding().interCode);
    if (m_multiplier == 0) {
        // The unit costs cannot be derived without a multiplier: they show 0 and the value entry alone works.
        ShowWarningBox(MissingMultiplierWarning(StockInfoA(holding().interCode).c_stock_type));
    }
    edtcurrCB->SetAsString(FormatAmount(Current, 2));
    edtOperCB->SetAsString(FormatAmount(Current, 2));
    edtAmount->SetAsString(FormatAmount(holding().quantity.toDouble(), 0));
    // Target still equals Current from SetParams, so the target formula yields the current unit
    // cost here: a cost of 5000 with multiplier 10 and quantity 100 shows 5.000.
    edtCurrPrice->SetAsString(FormatAmount(GetTargetUnitCost(), 3));
}

int TfmAdjustInvest::GetMultiplier(const QString& interCode) {
    return ContractMultiplier(interCode, StockInfoA(interCode).c_stock_type,
                              QStringLiteral("[TfrmStockAdjust.fmwzstckcdWzSCValidate]查询合约乘数SQL： "));
}

double TfmAdjustInvest::GetTargetUnitCost() const {
    bool ok = false;
    const double quantity = holding().quantity.toDouble(&ok);
    // A quantity that cannot be read as a number is treated like 0, which also avoids the division
    // by zero.
    if (!ok || quantity == 0 || m_multiplier == 0) {
        return 0;
    }
    return RoundToDigits(-3, std::fabs(Target) / (m_multiplier * quantity));
}

void TfmAdjustInvest::modeChanged(const QString& mode) {
    // A change may be negative, as when a cost of 5000 is to become 3000 and the entry reads
    // -2000. A target entry starts at 0, so going back to that mode raises the minimum and lifts a
    // negative entry to 0.
    if (mode == u"2") {
        edtOperCB->SetMin(-1e16);
        return;
    }
    edtOperCB->SetMin(0);
    if (edtOperCB->GetAsFloat() < 0) {
        edtOperCB->SetAsFloat(0);
    }
}

void TfmAdjustInvest::edtOperCBChange() {
    // When the unit cost is the source, ApplyChangeType writes this edit too. Returning here keeps
    // Target as calculated from the price instead of reading it back from text rounded to two
    // decimals.
    if (!m_valueEnteredLast) {
        return;
    }
    Operated = edtOperCB->GetAsFloat();
    // With Current 5000, an entry of -2000 in change mode gives Target 3000; in target mode the
    // entry 3000 is Target itself.
    Target = GetChangeType() == u"2" ? Current + Operated : Operated;
    edtOperPrice->SetAsString(FormatAmount(GetTargetUnitCost(), 3));
}

void TfmAdjustInvest::edtOperPriceChange() {
    if (m_valueEnteredLast) {
        return;
    }
    // A shown unit cost of 0, as with a quantity or multiplier of 0, leaves Target unchanged, and
    // the value entry is then rewritten from that same Target.
    if (edtCurrPrice->GetAsFloat() != 0) {
        Target = m_multiplier * edtOperPrice->GetAsFloat() * holding().quantity.toDouble();
        // For type "21" with a position flag other than "1" (long), the cost is kept as a negative
        // amount: multiplier 10, price 1.5 and quantity 200 give 3000, stored as -3000.
        // GetTargetUnitCost takes the absolute value, so the unit cost still shows as 1.5.
        if (StockInfoA(holding().interCode).c_stock_type == u"21" && holding().positionFlag != u"1") {
            Target = -Target;
        }
    }
    ApplyChangeType(GetChangeType());
}

void TfmAdjustInvest::ApplyChangeType(const QString& mode) {
    // Expresses the same Target in the chosen mode: with Current 5000 and Target 3000 the entry
    // shows -2000 as a change and 3000 as a target.
    Operated = mode == u"2" ? Target - Current : Target;
    edtOperCB->SetAsString(FormatAmount(Operated, 2));
}

void TfmAdjustInvest::showFailure(const QString& message) {
    ShowErrorBox(message);
}

void ShowCostAdjustDialog(const QString& params) {
    TfmAdjustInvest dialog;
    // The holding must be set before the dialog is shown, because FormShow fills the controls from
    // it.
    dialog.SetParams(params);
    dialog.ShowModal();
}
