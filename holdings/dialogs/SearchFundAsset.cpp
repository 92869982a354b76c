/*
 * Sets up the cash finder's condition panels, fills their pickers and checks the date ranges
 * before OK closes the dialog. The constructor builds the panels, binds the handlers and then
 * loads the data; the last two steps walk m_panels, so the order matters. The search mode selects
 * one entry of m_panels, and FormShow hides the others. Lists and defaults are loaded at
 * construction and not at each showing, which is why earlier choices survive. GroupQuery serves
 * both the group type load and the account-group narrowing.
 */
#include "holdings/dialogs/SearchFundAsset.h"

#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr int kFrozenTypeDictionary = 40201;
constexpr int kFrozenStatusDictionary = 40203;

// The operation types offered by both the review panel and the operations panel, limited to eight
// flags. The flag comes first because it becomes the code part of the "code|name" item.
const QString kOperTypesSQL =
    QStringLiteral("select a.vc_busin_opflag,a.vc_busin_name from tbusinopflag a where a.vc_busin_opflag "
                   "in('108','109','110','111','151','152','171','172') order by a.vc_busin_opflag");

/// The rows of a select as "code|name" items; a failing select leaves the list empty and logs why.
QStringList Rows(const QString& sql) {
    QStringList rows;
    // The error stops here so that one failing select costs its picker the items but does not keep
    // the dialog from being built.
    try {
        FillStringsFromSQLDefault(sql, rows, u'|');
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, errorMessage(error) + QStringLiteral("\r\nthe sql is:") + sql);
    }
    return rows;
}

} // namespace

TfrSearchFundAsset::TfrSearchFundAsset(QWidget* owner, TFinderMode mode)
    : TQMForm(owner), lblTitle(Named(new QLabel(QStringLiteral("设置查询条件"), this), "lblTitle")),
      lblTitleDetail(Named(new QLabel(this), "lblTitleDetail")),
      btnOk(Named(new QPushButton(QStringLiteral("确定"), this), "btnOk")),
      btnCancel(Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")),
      GroupQuery(Named(new TQMQuery(this), "GroupQuery")), m_mode(mode) {
    setObjectName(QStringLiteral("frSearchFundAsset"));
    setWindowTitle(QStringLiteral("查询"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    BuildPanel1();
    BuildPanel2();
    BuildPanel3();
    BuildPanel4();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    // All panels go into the one layout; FormShow later leaves a single one visible.
    for (const TPanel& panel : m_panels) {
        layout->addWidget(panel.panel);
    }
    layout->addStretch(1);
    layout->addLayout(buttons);
    BindHandlers();
    FormCreate();
}

void TfrSearchFundAsset::BindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Wraps a handler without a result for setOnValidate, which wants a bool. The result is true
    // in every case, so these handlers react to a value but do not reject it.
    const auto validate = [](TQmControl* control, auto handler) {
        control->setOnValidate([handler] {
            handler();
            return true;
        });
    };
    validate(fmFundCash, [this] { fmFundCashValidate(); });
    validate(fmFundChk, [this] { fmFundChkValidate(); });
    validate(fmFundSh, [this] { fmFundShValidate(); });
    // The activated signal comes from a choice by the user, not from setting the index in code, so
    // filling the group types does not start the narrowing.
    connect(cbbAccountType, &QComboBox::activated, this, [this] { cbbAccountTypeValidate(); });
    connect(cbbAccountType1, &QComboBox::activated, this, [this] { cbbAccountType1Validate(); });
    connect(cbbAccountType2, &QComboBox::activated, this, [this] { cbbAccountType2Validate(); });
    connect(cbbAccountType3, &QComboBox::activated, this, [this] { cbbAccountType3Validate(); });
    // Each panel's group check combo narrows its own panel's pickers.
    for (int i = 0; i < m_panels.size(); ++i) {
        // The index is captured rather than the loop's entry, and the panel is looked up when the
        // change happens.
        m_panels.at(i).groups->setOnChange([this, i] { GroupsChanged(m_panels.at(i)); });
    }
}

void TfrSearchFundAsset::FormCreate() {
    GroupQuery->setDatabaseName(GetMainDatabaseName());
    // The group types come before the fund and asset lists, because both refreshes read the
    // selected group type to decide whether to narrow.
    LoadGroupTypes();
    for (const TPanel& panel : m_panels) {
        RefreshFundList(panel);
        RefreshAssetList(panel);
    }
    fmDictFrozenType->SetDictionaryNo(kFrozenTypeDictionary);
    fmDictFrozenStatus->SetDictionaryNo(kFrozenStatusDictionary);
    for (TfmOperator* op : {fmOperFrozen, fmOperOper, fmOperChk, fmOperatorSh, fmOperatorChkSh}) {
        op->Refresh();
    }
    // Every date picker of the four panels is listed here; one added to a panel has to be added to
    // this list as well to get the server date.
    SetServerDates({dtpMin,          dtpMax,        dtpFrozenMin,  dtpFrozenMax, dtpFrozenEndMin,
                    dtpFrozenEndMax, dtpOperMin,    dtpOperMax,    dtpChkMin,    dtpchkMax,
                    dtpEnableMin,    dtpEnableMax,  dtpMinSh,      dtpMaxSh,     dtpChkMinSh,
                    dtpChkMaxSh,     dtpMinStartSh, dtpMaxStartSh, dtpMinEndSh,  dtpMaxEndSh});
    // Read once and shared by the four currency pickers.
    const QStringList currencies = CurrenciesInUse();
    for (TfmDictionary* currency : {fmDictCurrencyCash, fmDictCurrencyFrozen, fmDictCurrencyChk, fmDictCurrencySh}) {
        currency->SetItems(currencies);
    }
    const QStringList opTypes = Rows(kOperTypesSQL);
    cboOperTypeChk->SetItems(opTypes);
    cboOpTypeSh->SetItems(opTypes);
    fmDictCustodianCash->SetItems(
        Rows(QStringLiteral("select bk.l_bank_no,bk.vc_bank_name from tbankinfo bk where bk.c_custodian='1'")));
    const QStringList custodians =
        Rows(QStringLiteral("select bk.l_bank_no,bk.vc_bank_name from tbankinfo bk where bk.c_custodian = '1'"));
    fmDictCustodianChk->SetItems(custodians);
    fmDictCustodianSh->SetItems(custodians);
    cboChkStatus->SetItems({QStringLiteral("1|未复核"), QStringLiteral("3|复核通过"), QStringLiteral("4|复核拒绝"),
                            QStringLiteral("5|无效")});
    cboChkStatusSh->SetItems({QStringLiteral("2|无需复核"), QStringLiteral("3|复核通过")});
    // The review list starts with the unreviewed entries selected, and the loop below starts both
    // deletion filters at "not deleted".
    cboChkStatus->SetValue(QStringLiteral("1"));
    for (TQmComboBox* deleted : {DelStatus1, DelStatus2}) {
        deleted->SetItems({QStringLiteral("0|未删除"), QStringLiteral("1|已删除")});
        deleted->setValueAsString(QStringLiteral("0"));
    }
    ApplySystemParameters();
}

// Parameter 61055 set to "1" hides the group controls and 61054 set to "1" changes the asset unit
// caption. Both default to "0", which leaves the panel as built. The two work independently of
// each other.
void TfrSearchFundAsset::ApplySystemParameters() {
    const bool noGroups = GetSysParameter(61055, "0") == u"1";
    const bool combiWord = GetSysParameter(61054, "0") == u"1";
    // Only the first and fourth panels follow the parameters. The braces copy the entries, which
    // is enough because the copies point to the same widgets.
    for (const TPanel& panel : {m_panels.at(0), m_panels.at(3)}) {
        for (QWidget* control : panel.groupControls) {
            control->setVisible(!noGroups);
        }
        if (combiWord)
            panel.assetCaption->setText(GetCombiCaption() + QStringLiteral("编号:"));
    }
}

// Loads the group types that all panels offer. The 1=2 term is always false, so c_query='1'
// decides, together with the layer: instr('12', c_layer) gives 2 for layer "2", which is kept, and
// 0 for layer "3", which is dropped.
void TfrSearchFundAsset::LoadGroupTypes() {
    const QString sql = QStringLiteral("select c_group_type,vc_type_name,c_query,c_instruction,c_risk,c_layer,"
                                       "c_self_creatuse from taccountgrouptype a where ") +
                        QStringLiteral(" (1=2  or a.c_query='1' )  and instr(") + QuotedStr(QStringLiteral("12")) +
                        QStringLiteral(",a.c_layer)>0 ") + QStringLiteral(" order by c_group_type ");
    QStringList items;
    GroupQuery->Close();
    GroupQuery->SQL().Clear();
    GroupQuery->SQL().Add(sql);
    GroupQuery->Open();
    for (GroupQuery->First(); !GroupQuery->Eof(); GroupQuery->Next()) {
        // The type code must stay the first column, since the narrowing reads it with
        // ColumnText(0).
        items.append(QStringList{GroupQuery->FieldByName(QStringLiteral("c_group_type"))->AsString(),
                                 GroupQuery->FieldByName(QStringLiteral("vc_type_name"))->AsString(),
                                 GroupQuery->FieldByName(QStringLiteral("c_layer"))->AsString(),
                                 GroupQuery->FieldByName(QStringLiteral("c_self_creatuse"))->AsString()}
                         .join(u'|'));
    }
    GroupQuery->Close();
    // The empty first item lets the user choose no group type, which switches the narrowing off.
    items.prepend(QString());
    for (const TPanel& panel : m_panels) {
        panel.groupType->SetItems(items);
    }
}

// SetSearchMode only stores the mode, so the matching panel is chosen here at each showing. A mode
// without a panel leaves the layout unchanged.
void TfrSearchFundAsset::FormShow() {
    TQMForm::FormShow();
    const TPanel* shown = Shown();
    if (!shown)
        return;
    for (const TPanel& panel : m_panels) {
        // Compares addresses, so the loop must run over the entries of m_panels itself and not
        // over copies.
        panel.panel->setVisible(&panel == shown);
    }
    lblTitleDetail->setText(shown->title);
    adjustSize();
}

// Panel numbers start at 1 and list positions at 0: mode value 3 gives position 2. A value outside
// the list gives null, which callers must check.
const TfrSearchFundAsset::TPanel* TfrSearchFundAsset::Shown() const {
    const int panel = static_cast<int>(m_mode);
    return panel >= 1 && panel <= m_panels.size() ? &m_panels.at(panel - 1) : nullptr;
}

// Checks only the date ranges of the current mode, so dates left in a hidden panel cannot hold up
// OK. A new date pair on a panel has to be added to its case to be checked.
void TfrSearchFundAsset::btnOkClick() {
    std::vector<TPickerRange> ranges;
    switch (m_mode) {
    case TFinderMode::List:
        ranges = {FinderRange(TFinderDate::Plain, dtpMin, dtpMax)};
        break;
    case TFinderMode::Frozen:
        ranges = {FinderRange(TFinderDate::Occur, dtpFrozenMin, dtpFrozenMax),
                  FinderRange(TFinderDate::Expiry, dtpFrozenEndMin, dtpFrozenEndMax)};
        break;
    case TFinderMode::Review:
        ranges = {FinderRange(TFinderDate::Occur, dtpOperMin, dtpOperMax),
                  FinderRange(TFinderDate::Review, dtpChkMin, dtpchkMax),
                  FinderRange(TFinderDate::Enable, dtpEnableMin, dtpEnableMax)};
        break;
    case TFinderMode::Operations:
        ranges = {FinderRange(TFinderDate::Occur, dtpMinSh, dtpMaxSh),
                  FinderRange(TFinderDate::Review, dtpChkMinSh, dtpChkMaxSh),
                  FinderRange(TFinderDate::EnableStart, dtpMinStartSh, dtpMaxStartSh),
                  FinderRange(TFinderDate::DisableEnd, dtpMinEndSh, dtpMaxEndSh)};
        break;
    default:
        break;
    }
    // When the check fails the dialog stays open with its conditions intact.
    if (CheckPickerRanges(ranges))
        accept();
}
