/*
 * Lets the operator enter one contract detail of a foreign future or option kind and refuses it
 * when a field is missing, the month is invalid or the same detail exists. The fields depend on
 * each other from top to bottom: a new market resets the contract types, a new type reloads the
 * kinds and switches the price and call/put fields, and a new kind reloads the months. The list
 * lambdas read the fields above them when they run, so an upper field must be set before a lower
 * list is refreshed. On OK the month is settled before the save, because the duplicate check reads
 * the chosen ID and not the typed text.
 */
#include "basedata/derivatives/futures/ContractRuleDetailInfoEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The order matters: cboTypeChange cuts this list by position, entry 0 for futures and the rest
// for options.
const QStringList kAllWarrantTypes = {QStringLiteral("0|期货"), QStringLiteral("1|认购"), QStringLiteral("2|认沽")};

} // namespace

bool IsContractMonth(const QString& month) {
    bool integer = false;
    // 201712 splits into year 2017 and month 12; 201713 leaves month 13, which QDate rejects. An
    // empty text already fails in toInt. The sheet import applies the same test.
    const int value = month.trimmed().toInt(&integer);
    return integer && QDate(value / 100, value % 100, 1).isValid();
}

TContractRuleDetailInfoEditForm::TContractRuleDetailInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      cboType(NewBoundControl<TQmComboBox>(pnlCtl, "cboType", "C_TYPE")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")),
      cboMonths(NewBoundControl<TQmListCombox>(pnlCtl, "cboMonths", "VC_CONTRACT_MONTHS")),
      edtExercisePrice(NewBoundControl<TQmEdit>(pnlCtl, "edtExercisePrice", "EN_EXERCISE_PRICE")),
      cboWarrantType(NewBoundControl<TQmComboBox>(pnlCtl, "cboWarrantType", "C_WARRANT_TYPE")) {
    setObjectName(QStringLiteral("frmContractRuleDetailInfoEdit"));
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4r")); });
    fmMarket->setAllowEmpty(false);
    fmKind->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_code||' '||vc_kind_name from tfuturekind where "
                                          "c_market_no=") +
                           QuotedStr(fmMarket->GetValue()) + QStringLiteral(" and c_type = ") +
                           QuotedStr(cboType->GetAsString()) + QStringLiteral(" order by l_kind_no"));
    });
    cboMonths->SetDataSource([this] {
        QList<QPair<QString, QString>> months;
        for (auto rows = ExecuteSQLQuery(QStringLiteral(" select vc_month from tfuturesinfo where l_kind_no = ") +
                                         QuotedStr(fmKind->GetValue()) + QStringLiteral(" order by vc_month "));
             !rows->Eof(); rows->Next()) {
            months.append({rows->Fields(0)->AsString(), QString()});
        }
        // Typed months follow the listed ones. Without them a Refresh would drop the month that
        // cboMonthsExit has just accepted, and its SetID would find no such entry.
        for (const QString& month : m_typedMonths) {
            months.append({month, QString()});
        }
        return months;
    });
    cboMonths->setToolTip(QStringLiteral("合约月份：YYYYMM"));
    cboMonths->setOnValidate([this] { return cboMonthsExit(); });
    edtExercisePrice->SetKind(heNumeric);
    edtExercisePrice->SetNumericPrec(6);
    // The largest value, 999999.999999, takes 13 characters and so fits this length.
    edtExercisePrice->SetMaxLength(14);
    edtExercisePrice->SetMax(999999.999999);
    edtExercisePrice->SetAsString(QStringLiteral("0"));
    cboWarrantType->SetItems(kAllWarrantTypes);
    // The handlers are attached after the fields have their starting values, so the setup above
    // does not run them.
    fmMarket->setOnChange([this] { fmMarketChange(); });
    connect(cboType, &QComboBox::currentIndexChanged, this, [this] { cboTypeChange(); });
    fmKind->setOnChange([this] { fmKindChange(); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("合约类型:"), cboType);
    layout->addRow(QStringLiteral("合约品种:"), fmKind);
    layout->addRow(QStringLiteral("合约月份:"), cboMonths);
    layout->addRow(QStringLiteral("行权价:"), edtExercisePrice);
    layout->addRow(QStringLiteral("合约类别:"), cboWarrantType);
}

// Loads the market list alone; kinds and months depend on the market and type and are loaded by
// the change handlers.
void TContractRuleDetailInfoEditForm::DoFormInit() {
    fmMarket->Refresh();
}

void TContractRuleDetailInfoEditForm::fmMarketChange() {
    ResetContractTypes(cboType, fmMarket->GetValue());
    // Called directly because a QComboBox signals a changed index only. If the new market leaves
    // the same index chosen, the kinds would otherwise still be those of the old market.
    cboTypeChange();
}

void TContractRuleDetailInfoEditForm::cboTypeChange() {
    fmKind->Refresh();
    ChooseItem(fmKind, 0);
    // An option detail names its price and call or put; a futures detail has neither.
    const bool options = cboType->GetAsString() != u"1";
    // Type 1 keeps the single entry 0; options keep 1 and 2, so index 0 below selects code 1 for
    // them.
    cboWarrantType->SetItems(options ? kAllWarrantTypes.mid(1) : kAllWarrantTypes.mid(0, 1));
    cboWarrantType->SetItemIndex(0);
    cboWarrantType->setVisible(options);
    edtExercisePrice->setVisible(options);
    if (!options) {
        // A price typed for an option must not stay behind in the field that has just been hidden.
        edtExercisePrice->SetAsString(QStringLiteral("0"));
    }
    fmKindChange();
}

void TContractRuleDetailInfoEditForm::fmKindChange() {
    // Typed months belong to the kind they were typed for. They are cleared before the Refresh,
    // which would otherwise list them under the new kind.
    m_typedMonths.clear();
    cboMonths->Refresh();
}

bool TContractRuleDetailInfoEditForm::cboMonthsExit() {
    // A chosen ID takes precedence; the trimmed text counts when there is no ID.
    const QString month = cboMonths->GetID().isEmpty() ? cboMonths->Text().trimmed() : cboMonths->GetID();
    if (month.isEmpty()) {
        ShowInfoBox(QStringLiteral("合约月份不能为空!"));
        return false;
    }
    if (!IsContractMonth(month)) {
        ShowInfoBox(QStringLiteral("检查到合约月份[") + month + QStringLiteral("]有误,请重新输入！"));
        return false;
    }
    // For a typed 202503 without an ID, the month is remembered, the list is rebuilt from its
    // source and the month is then chosen, in that order. A month that is already the ID skips
    // this and is not added twice.
    if (cboMonths->GetID() != month) {
        m_typedMonths.append(month);
        cboMonths->Refresh();
        cboMonths->SetID(month);
    }
    return true;
}

void TContractRuleDetailInfoEditForm::DoModifyInit() {
    fmMarket->SetReadOnly(true);
    cboType->setEnabled(false);
    fmKind->SetReadOnly(true);
}

void TContractRuleDetailInfoEditForm::btnOkClick(QObject* sender) {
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
    // cboMonthsExit has shown its own message, so just the focus moves here.
    if (!cboMonthsExit()) {
        return SafeSetFocus(cboMonths);
    }
    // A futures detail has no exercise price: it is saved as 0.
    if (edtExercisePrice->GetAsString().isEmpty() || cboType->GetAsString() == u"1") {
        edtExercisePrice->SetAsString(QStringLiteral("0"));
    }
    if (cboWarrantType->GetAsString().isEmpty()) {
        // Index 0 is the first code the contract type allows: 0 for futures, 1 for options.
        cboWarrantType->SetItemIndex(0);
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

int TContractRuleDetailInfoEditForm::DoCheckInput() {
    // All five fields together identify a detail, so the same kind and month may occur again at
    // another price or with the other call/put code. The test is limited to Add, since a stored
    // record would find itself. The result 0 refuses the input and 1 accepts it.
    if (Mode == TEditMode::Add &&
        ExecuteSQL(QStringLiteral("select count(1) from TMAVUContractRuleDetail where L_KIND_NO = ") +
                   ColumnLiteral(false, fmKind->GetValue()) + QStringLiteral(" and C_TYPE = ") +
                   QuotedStr(cboType->GetAsString()) + QStringLiteral(" and VC_CONTRACT_MONTHS = ") +
                   QuotedStr(cboMonths->GetID()) + QStringLiteral(" and EN_EXERCISE_PRICE = ") +
                   ColumnLiteral(false, edtExercisePrice->GetAsString()) + QStringLiteral(" and C_WARRANT_TYPE = ") +
                   QuotedStr(cboWarrantType->GetAsString()))
                .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条合约规则已存在,请重新录入!"));
        return 0;
    }
    return 1;
}
