/*
 * Lets the operator enter or change the contract rule of a foreign future or option kind: the
 * years and months it covers and the range of its exercise prices. A new market resets the
 * contract types, a new type reloads the kinds, and the kind handler opens or locks the price
 * range. Loading a record takes its own path through DoAfterLoadRecord, which rebuilds the same
 * lists without the change handlers so that the stored kind survives. On OK the fields are checked
 * in turn before the template's save. A kind can have one rule, which DoCheckInput enforces when a
 * rule is added.
 */
#include "basedata/derivatives/futures/ContractRuleInfoEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TContractRuleInfoEditForm::TContractRuleInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      cboType(NewBoundControl<TQmComboBox>(pnlCtl, "cboType", "C_TYPE")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")),
      cboContractYear(NewBoundControl<TQmComboBox>(pnlCtl, "cboContractYear", "VC_CONTRACT_YEAR")),
      fmMonths(NewBoundControl<TfmListFrame>(pnlCtl, "fmMonths", "VC_CONTRACT_MONTHS")),
      edtPriceMin(NewBoundControl<TQmEdit>(pnlCtl, "edtPriceMin", "EN_EXERCISE_PRICE_MIN")),
      edtPriceMax(NewBoundControl<TQmEdit>(pnlCtl, "edtPriceMax", "EN_EXERCISE_PRICE_MAX")) {
    setObjectName(QStringLiteral("frmContractRuleInfoEdit"));
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4r")); });
    fmMarket->setAllowEmpty(false);
    // The market and type are read when the list is refreshed, so both must hold their new values
    // before fmKind->Refresh is called.
    fmKind->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select l_kind_no, vc_kind_code||' '||vc_kind_name from tfuturekind where "
                                          "c_market_no=") +
                           QuotedStr(fmMarket->GetValue()) + QStringLiteral(" and c_type = ") +
                           QuotedStr(cboType->GetAsString()) + QStringLiteral(" order by l_kind_no"));
    });
    cboContractYear->SetItems({QStringLiteral("1|本年"), QStringLiteral("2|本年+次年")});
    fmMonths->SetMultiSelect(true);
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        // The code is padded to two digits and the text is not: month 3 gives "03|3月" and month 12
        // gives "12|12月".
        months.append(QStringLiteral("%1|%2月").arg(month, 2, 10, QLatin1Char('0')).arg(month));
    }
    fmMonths->SetItems(months);
    for (TQmEdit* price : {edtPriceMin, edtPriceMax}) {
        price->SetKind(heNumeric);
        price->SetNumericPrec(6);
        price->SetMaxLength(14);
        price->SetMax(999999.999999);
        price->SetAsString(QStringLiteral("0"));
    }
    // Attached after the starting values are set, so the setup above does not run the handlers.
    fmMarket->setOnChange([this] { fmMarketChange(); });
    connect(cboType, &QComboBox::currentIndexChanged, this, [this] { cboTypeChange(); });
    fmKind->setOnChange([this] { fmKindChange(); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("合约类型:"), cboType);
    layout->addRow(QStringLiteral("合约品种:"), fmKind);
    auto* yearLabel = new QLabel(QStringLiteral("合约年份:"), pnlCtl);
    yearLabel->setToolTip(QStringLiteral("1-本年,2-本年+第二年"));
    layout->addRow(yearLabel, cboContractYear);
    layout->addRow(QStringLiteral("合约月份:"), fmMonths);
    layout->addRow(QStringLiteral("行权价下限:"), edtPriceMin);
    layout->addRow(QStringLiteral("行权价上限:"), edtPriceMax);
}

// Loads the market list alone; the kinds need a market and a type and are loaded by the change
// handlers.
void TContractRuleInfoEditForm::DoFormInit() {
    fmMarket->Refresh();
}

void TContractRuleInfoEditForm::fmMarketChange() {
    ResetContractTypes(cboType, fmMarket->GetValue());
    // Called directly because the combo box gives no signal when its index stays the same, yet the
    // kinds of the new market still have to be loaded.
    cboTypeChange();
}

void TContractRuleInfoEditForm::cboTypeChange() {
    fmKind->Refresh();
    ChooseItem(fmKind, 0);
    // Sets the price fields for the new type even when the choice of the first kind triggers no
    // change.
    fmKindChange();
}

void TContractRuleInfoEditForm::fmKindChange() {
    // Futures lock both prices at 0. Going back to an option type opens the fields again but
    // leaves the 0 in them; the earlier prices are not restored.
    const bool futures = cboType->GetAsString() == u"1";
    for (TQmEdit* price : {edtPriceMin, edtPriceMax}) {
        price->setEnabled(!futures);
        if (futures) {
            price->SetAsString(QStringLiteral("0"));
        }
    }
}

// The lists of a loaded rule follow its market and type; its own kind stays chosen.
void TContractRuleInfoEditForm::DoAfterLoadRecord() {
    // Type and kind are saved first, because replacing the items and refreshing the kinds can
    // change what is chosen.
    const QString type = cboType->GetAsString();
    const QString kind = fmKind->GetValue();
    // Without the blocker, a change of index would run cboTypeChange, which chooses the first kind
    // in place of the loaded one.
    const QSignalBlocker quiet(cboType);
    cboType->SetItems(ContractTypeItems(fmMarket->GetValue()));
    // The type must be back before the kinds are refreshed, since their select reads it from
    // cboType; only then can the saved kind be chosen again.
    cboType->setValueAsString(type);
    fmKind->Refresh();
    fmKind->SetValue(kind);
    // The same lock as in fmKindChange, but the loaded prices are left as they are.
    edtPriceMin->setEnabled(type != u"1");
    edtPriceMax->setEnabled(type != u"1");
}

// The kind identifies the rule, so it is fixed while a rule is modified, together with the market
// and type that decide which kinds are listed.
void TContractRuleInfoEditForm::DoModifyInit() {
    fmMarket->SetReadOnly(true);
    cboType->setEnabled(false);
    fmKind->SetReadOnly(true);
}

void TContractRuleInfoEditForm::btnOkClick(QObject* sender) {
    // A futures rule has no exercise prices: they are saved as 0.
    if (cboType->GetAsString() == u"1") {
        // This comes before the checks so that a futures rule passes the tests for empty prices
        // and for the order of the limits with 0 and 0.
        edtPriceMin->SetAsString(QStringLiteral("0"));
        edtPriceMax->SetAsString(QStringLiteral("0"));
    }
    const auto refuse = [](const QString& message, QWidget* control) {
        ShowInfoBox(message);
        SafeSetFocus(control);
    };
    if (fmMarket->GetValue().isEmpty()) {
        return refuse(QStringLiteral("交易市场不能为空!"), fmMarket);
    }
    if (cboType->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("合约类型不能为空!"), cboType);
    }
    if (fmKind->GetValue().isEmpty()) {
        return refuse(QStringLiteral("合约品种不能为空!"), fmKind);
    }
    if (cboContractYear->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("合约年份不能为空!"), cboContractYear);
    }
    if (fmMonths->GetValue().isEmpty()) {
        return refuse(QStringLiteral("合约月份不能为空!"), fmMonths);
    }
    if (edtPriceMax->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("行权价上限不能为空!"), edtPriceMax);
    }
    if (edtPriceMin->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("行权价下限不能为空!"), edtPriceMin);
    }
    // Equal limits are accepted: 20400 to 20400 describes a single price, while 20500 to 20400 is
    // refused.
    if (edtPriceMin->GetAsFloat() > edtPriceMax->GetAsFloat()) {
        return refuse(QStringLiteral("行权价下限不能超过上限!"), edtPriceMin);
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

int TContractRuleInfoEditForm::DoCheckInput() {
    // The kind alone is compared, so a second rule for it is refused even with other years, months
    // or prices. The test is limited to Add, because a stored rule would count itself and could
    // never be saved again. Converting the kind through toInt puts a plain integer into the
    // unquoted condition.
    if (Mode == TEditMode::Add &&
        ExecuteSQL(QStringLiteral("select count(1) from TMAVUCONTRACTRULE where L_KIND_NO = ") +
                   QString::number(fmKind->GetValue().toInt()))
                .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条合约规则已存在,请重新录入!"));
        return 0;
    }
    return 1;
}
