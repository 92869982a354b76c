// The fund account dialog: its controls, its set-up in either structure mode and either edit mode, and the rules of
// the distribution, branch and capital-account fields.
#include "structure/accounts/AccountEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kFieldWidth = 260;

// Serves every picker type of the form; each needs a constructor taking the parent and the
// SetCaption method of the picker frames.
template <class Picker> Picker* newPicker(const char* name, const QString& caption, QWidget* parent) {
    auto* picker = new Picker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->SetCaption(caption);
    picker->setMinimumWidth(kFieldWidth);
    return picker;
}

TQmEdit* newEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new TQmEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMaxLength(maxLength);
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

QString field(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

/// The rows of the select whose code is one of the ','-list, all rows when the list is empty.
QList<QPair<QString, QString>> includedPairs(const QString& sql, const QString& include) {
    // Empty parts are dropped, so "1,,2" means codes 1 and 2, and an empty text gives no codes at
    // all, which lets every row through. The order of the select is kept.
    const QStringList codes = include.split(u',', Qt::SkipEmptyParts);
    QList<QPair<QString, QString>> offered;
    for (const auto& pair : SelectPairs(sql)) {
        if (codes.isEmpty() || codes.contains(pair.first)) {
            offered.append(pair);
        }
    }
    return offered;
}

} // namespace

// The panels are parents of the pickers created after them. C++ initialises members in the order
// of their declaration, so the class must declare each panel before the controls that sit on it.
// The controls are still unfilled afterwards; FormShow loads them once the caller has set FundId,
// Mode and AccountId.
TAccountEditForm::TAccountEditForm(QWidget* owner)
    : TQMForm(owner), lblTitle(new QLabel(QStringLiteral("修改基金账户"), this)),
      lblTitleDetail(new QLabel(QStringLiteral("修改基金账户信息"), this)),
      fmFund1(newPicker<TfmFund>("fmFund1", QStringLiteral("@JJ@序号:"), this)),
      lblAccountId(new QLabel(QStringLiteral("账户序号:"), this)), edtAccountId(newEdit("edtAccountId", 20, this)),
      lblAccountName(new QLabel(QStringLiteral("账户名称:"), this)),
      edtAccountName(newEdit("edtAccountName", 40, this)), pnl2(new QWidget(this)),
      fmAsset1(newPicker<TfmAsset>("fmAsset1", QStringLiteral("包含单元:"), pnl2)), pnl3(new QWidget(this)),
      fmFcType(newPicker<TfmListFrame>("fmFcType", QStringLiteral("分仓标志:"), pnl3)),
      fmDicSecuritiesBranch(newPicker<TfmListFrame>("fmDicSecuritiesBranch", QStringLiteral("分仓营业部:"), pnl3)),
      cbbCapitalAccount(new TQmComboBox(pnl3)),
      fmdicpermitmarket(newPicker<TfmListFrame>("fmdicpermitmarket", QStringLiteral("允许投资的市场:"), pnl3)),
      fmdicbusinclass(newPicker<TfmDictionary>("fmdicbusinclass", QStringLiteral("允许投资的业务分类:"), pnl3)),
      fmStockType(newPicker<TfmListFrame>("fmStockType", QStringLiteral("证券类别权限:"), pnl3)),
      edtMemo(newEdit("edtMemo", 128, pnl3)), pnl4(new QWidget(this)),
      fmDicStatus(newPicker<TfmListFrame>("fmDicStatus", QStringLiteral("账户状态:"), pnl4)),
      btnOk(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("AccountEditForm"));
    setWindowTitle(QStringLiteral("基金账户"));
    for (const auto& [widget, name] : {std::pair<QWidget*, const char*>{lblTitle, "lblTitle"},
                                       {lblTitleDetail, "lblTitleDetail"},
                                       {lblAccountId, "lblAccountId"},
                                       {lblAccountName, "lblAccountName"},
                                       {pnl2, "pnl2"},
                                       {pnl3, "pnl3"},
                                       {pnl4, "pnl4"},
                                       {cbbCapitalAccount, "cbbCapitalAccount"},
                                       {btnOk, "btnOk"},
                                       {btnCancel, "btnCancel"}}) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    buildLayout();
    connectRules();
}

void TAccountEditForm::buildLayout() {
    // The account number is not typed: the field shows a notice that it is assigned automatically,
    // until showModify puts the existing number there.
    edtAccountId->setEnabled(false);
    edtAccountId->setText(QStringLiteral("自动编码"));
    edtAccountName->setMaxLength(20);
    edtAccountName->setAllowEmpty(false);
    cbbCapitalAccount->SetStyle(csDropDown);
    cbbCapitalAccount->lineEdit()->setMaxLength(20);
    cbbCapitalAccount->setMinimumWidth(kFieldWidth);
    fmAsset1->SetMultiSelect(true);
    // These three hold lists of permissions in which an empty choice means all of them, as the
    // tooltip tells the operator.
    for (TfmListFrame* several : {fmdicpermitmarket, static_cast<TfmListFrame*>(fmdicbusinclass), fmStockType}) {
        several->SetMultiSelect(true);
        several->SetSeparatorMode(0);
        several->setToolTip(QStringLiteral("空表示包含所有权限"));
    }
    auto* head = new QFormLayout;
    head->addRow(fmFund1);
    head->addRow(lblAccountId, edtAccountId);
    head->addRow(lblAccountName, edtAccountName);
    auto* units = new QFormLayout(pnl2);
    units->setContentsMargins(0, 0, 0, 0);
    units->addRow(fmAsset1);
    auto* capital = new QFormLayout(pnl3);
    capital->setContentsMargins(0, 0, 0, 0);
    capital->addRow(fmFcType);
    capital->addRow(fmDicSecuritiesBranch);
    capital->addRow(QStringLiteral("资金账号:"), cbbCapitalAccount);
    capital->addRow(fmdicpermitmarket);
    capital->addRow(fmdicbusinclass);
    capital->addRow(fmStockType);
    capital->addRow(QStringLiteral("备    注:"), edtMemo);
    auto* status = new QFormLayout(pnl4);
    status->setContentsMargins(0, 0, 0, 0);
    status->addRow(fmDicStatus);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog's size to the layout's size hint, so hiding a panel makes the window smaller
    // and the operator cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    layout->addLayout(head);
    layout->addWidget(pnl2);
    layout->addWidget(pnl3);
    layout->addWidget(pnl4);
    layout->addLayout(buttons);
}

// The two change handlers act only on the operator's choices. While FormShow fills the pickers
// m_loading is set, and the handlers would otherwise wipe loaded values, such as the capital
// account when the branch is set.
void TAccountEditForm::connectRules() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    fmFcType->setOnChange(reported([this] {
        if (!m_loading) {
            fmFcTypeChange(true);
        }
    }));
    fmDicSecuritiesBranch->setOnChange(reported([this] {
        if (!m_loading) {
            fmDicSecuritiesBranchChange();
        }
    }));
    cbbCapitalAccount->setOnValidate([this] { return cbbCapitalAccountValidate(); });
}

// Fills the form in a fixed order: defaults first, then the choices permitted by the fund and its
// organisation, then the layout of the structure mode, and last the stored account when modifying.
// Later steps overwrite earlier ones, so the order should be kept.
void TAccountEditForm::FormShow() {
    TQMForm::FormShow();
    m_loading = true;
    m_capitalMode = GetSysParameter(61055, false);
    // An account being added has no number yet. The value -1 keeps the SQL that embeds AccountId
    // valid, and in the duplicate check it excludes no real account.
    if (Mode != TEditMode::Modify) {
        AccountId = QStringLiteral("-1");
    }
    fmFund1->Refresh();
    fmFund1->SetValue(FundId);
    fmFund1->SetReadOnly(true);
    // The fund has to be set before the refresh, so that the unit picker is loaded for this fund.
    fmAsset1->SetFundID(FundId);
    fmAsset1->Refresh();
    fmDicStatus->SetItems({QStringLiteral("1|正常"), QStringLiteral("2|注销")});
    fmDicStatus->Refresh();
    // The status and, further down, the type "1" are defaults for a new account; showModify
    // replaces them with the stored values.
    fmDicStatus->SetValue(QStringLiteral("1"));
    fmFcType->SetItems({QStringLiteral("1|现货分仓"), QStringLiteral("2|期货分仓"), QStringLiteral("3|融资融券分仓"),
                        QStringLiteral("4|期权分仓")});
    fmFcType->Refresh();
    fmFcType->SetValue(QStringLiteral("1"));
    const RFundInfo fund = FundInfoA(FundId.toInt());
    const auto org = ExecuteSQLQuery(
        QStringLiteral("select vc_busin_classes,vc_stocktype_right from torganizationinfo where l_org_id = ") +
        QString::number(fund.l_org_id));
    // If the organisation has no row, both permission texts stay empty instead of the read
    // failing.
    OrgBusinClasses = org->Eof() ? QString() : SpreadChars(field(org.get(), "vc_busin_classes"), QStringLiteral(","));
    const QString stockTypes = org->Eof() ? QString() : field(org.get(), "vc_stocktype_right");
    // The permitted markets are captured by value, since the picker keeps this function and may
    // call it on a later refresh, when `fund` no longer exists. A fund without a list of markets
    // is offered all of them.
    fmdicpermitmarket->SetDataSource([include = SpreadChars(fund.vc_permit_market, QStringLiteral(","))] {
        return includedPairs(
            QStringLiteral("select a.c_market_no,a.vc_market_name from tmarketinfo a order by a.c_market_no asc"),
            include);
    });
    fmdicpermitmarket->Refresh();
    fmdicbusinclass->SetDictionaryNo(40396);
    fmStockType->SetDataSource([stockTypes] { return StockTypePairs(QString(), stockTypes); });
    fmStockType->Refresh();
    // Called directly because the picker's handler is silenced during loading. For a new account
    // this also loads the branches of type "1"; when modifying, the branches wait until showModify
    // knows the stored type.
    fmFcTypeChange(false);
    // The modes show different parts: capital mode hides the asset-unit panel, the other one hides
    // the panel with type, branch, capital account and permissions.
    if (m_capitalMode) {
        showCapitalMode();
    } else {
        pnl3->hide();
    }
    if (Mode == TEditMode::Modify) {
        showModify();
    } else {
        // Must follow showCapitalMode, which sets the titles for modifying; here they are replaced
        // by those for adding.
        if (m_capitalMode) {
            lblTitle->setText(QStringLiteral("新增资金账户"));
            lblTitleDetail->setText(QStringLiteral("新增资金账户信息"));
        }
        // The status can be changed only on an existing account; a new one keeps the "1" set
        // above.
        pnl4->hide();
    }
    // The hidden panels give up their height.
    layout()->activate();
    adjustSize();
    // Released last, so that from here on changes of type and branch run their rules.
    m_loading = false;
}

void TAccountEditForm::showCapitalMode() {
    pnl2->hide();
    setWindowTitle(QStringLiteral("资金账户"));
    lblTitle->setText(QStringLiteral("修改资金账户"));
    lblTitleDetail->setText(QStringLiteral("修改资金账户信息"));
    lblAccountId->setText(QStringLiteral("资金账户序号:"));
    lblAccountName->setText(QStringLiteral("资金账户名称:"));
}

// Loads the stored account over the defaults of FormShow. The values as read are also kept in
// OldAssetIds, OldName and OldStatus, apart from the controls the operator changes.
void TAccountEditForm::showModify() {
    QStringList linked;
    for (const auto units =
             ExecuteSQLQuery(QStringLiteral("select l_asset_id from tasset where l_account_id=") + AccountId);
         !units->Eof(); units->Next()) {
        linked.append(units->Fields(0)->AsString());
    }
    // The linked units as one ','-list, for example "101,102", which is also the form handed to
    // the multi-select picker below. An account without units gives an empty text.
    OldAssetIds = linked.join(u',');
    const auto row = ExecuteSQLQuery(
        QStringLiteral(" select vc_account_name,c_account_status,VC_REMARKS,L_SECURITIES_BRANCH,C_DISTRIBUTION,"
                       "l_group_id, VC_CAPITAL_ACCOUNT,VC_CAPITAL_PASSWORD,L_DEFAULT_ASSET,L_DEFAULT_COMBI,"
                       "VC_STOCKTYPE_RIGHT,  VC_PERMIT_MARKET,VC_PERMIT_BUSIN_CLASS  from taccount where "
                       "l_account_id=") +
        AccountId);
    if (!row->Eof()) {
        const TQMQuery* r = row.get();
        OldName = field(r, "vc_account_name");
        OldStatus = field(r, "c_account_status");
        GroupId = field(r, "l_group_id");
        const QString distribution = field(r, "C_DISTRIBUTION");
        fmFcType->SetValue(distribution);
        // Rebuilds the business classes for the stored type, so it has to come before the stored
        // classes are set. Passing false keeps it from loading branches when modifying, which is
        // why loadBranches is called separately below.
        fmFcTypeChange(false);
        const QString account = field(r, "VC_CAPITAL_ACCOUNT");
        // The stored account is the only entry offered in the list, but the box stays editable for
        // typing another.
        cbbCapitalAccount->SetItems({account});
        cbbCapitalAccount->setEditText(account);
        fmdicpermitmarket->SetValue(field(r, "VC_PERMIT_MARKET"));
        fmdicbusinclass->SetValue(field(r, "VC_PERMIT_BUSIN_CLASS"));
        fmStockType->SetValue(field(r, "VC_STOCKTYPE_RIGHT"));
        // The list of branches must fit the stored type before the stored branch is selected in
        // it.
        loadBranches(distribution);
        fmDicSecuritiesBranch->SetValue(field(r, "L_SECURITIES_BRANCH"));
        DefaultAssetId = field(r, "L_DEFAULT_ASSET");
        DefaultCombiId = field(r, "L_DEFAULT_COMBI");
        edtMemo->setText(field(r, "VC_REMARKS"));
    }
    fmAsset1->SetValue(OldAssetIds);
    edtAccountId->setText(AccountId);
    edtAccountName->setText(OldName);
    fmDicStatus->SetValue(OldStatus);
    if (ExecuteSQL(QStringLiteral("select count(*) from tasset a where a.l_account_id=") + AccountId).toInt() > 1) {
        // An account with several asset units keeps its distribution, branch and capital account.
        for (QWidget* fixed : std::initializer_list<QWidget*>{fmFcType, fmDicSecuritiesBranch, cbbCapitalAccount}) {
            fixed->setEnabled(false);
        }
    }
}

// Offers the branches whose broker suits the type and may serve this fund. Type "2" asks for
// broker type 2, everything else for 1, and a broker without a type counts as 1. Brokers of
// country CN, or without a country, are open to every fund; others need the fund in vc_sign_funds
// or the entry "-1". Both sides are wrapped in commas so that only whole ids match: fund 12 is
// found in "3,12" as ",12,", while fund 2 is not.
void TAccountEditForm::loadBranches(const QString& distribution) {
    const QString brokerType = distribution == u"2" ? QStringLiteral("2") : QStringLiteral("1");
    const QString sql =
        QStringLiteral(" select s.l_serial_no l_serial_no, s.vc_branch_name vc_branch_name    from tbroker b, "
                       "tsecuritiesbranch s   where b.vc_broker_no = s.vc_broker_no     and ((nvl(b.c_type, '1') = ") +
        QuotedStr(brokerType) + QStringLiteral(" and s.l_serial_no > 0 ) ) ") +
        QStringLiteral("    and ((nvl(b.vc_country_no, 'CN') <> 'CN' and ") +
        QStringLiteral("        (instr(',' || b.vc_sign_funds || ',', ','||") + QuotedStr(FundId) +
        QStringLiteral("||',') > 0 ) or ") +
        QStringLiteral("        b.vc_sign_funds = '-1') or (nvl(b.vc_country_no, "
                       "'CN') = 'CN')) ") +
        QStringLiteral("  order by s.l_serial_no");
    fmDicSecuritiesBranch->SetDataSource([sql] { return SelectPairs(sql); });
    fmDicSecuritiesBranch->Refresh();
}

// `bySender` is true when the operator changed the type and false when the form is being filled.
// An operator's change from "4" to "1" reloads the branches, enables the business classes again
// and clears the "r" left by type 4; a call while filling leaves the classes of types 1 and 2
// alone.
void TAccountEditForm::fmFcTypeChange(bool bySender) {
    const QString distribution = fmFcType->GetValue();
    if (bySender || Mode != TEditMode::Modify) {
        loadBranches(distribution);
    }
    fmdicbusinclass->setEnabled(true);
    // Type "3" offers only class "x", the other types those of the organisation. The source is
    // replaced and refreshed before a value is set, so that the value is looked up in the new
    // list.
    fmdicbusinclass->SetDataSource(
        [only = distribution == u"3" ? QStringLiteral("x") : OrgBusinClasses] { return DictionaryPairs(40396, only); });
    fmdicbusinclass->Refresh();
    // Types 3 and 4 each have one fixed class, shown but not changeable. businessClasses returns
    // the same codes, so the two methods must be changed together.
    if (distribution == u"3" || distribution == u"4") {
        fmdicbusinclass->setEnabled(false);
        fmdicbusinclass->SetValue(distribution == u"3" ? QStringLiteral("x") : QStringLiteral("r"));
    } else if (bySender) {
        fmdicbusinclass->SetValue(QString());
    }
}

// A capital account belongs to its branch, so choosing another branch drops the number entered for
// the previous one.
void TAccountEditForm::fmDicSecuritiesBranchChange() {
    cbbCapitalAccount->setEditText(QString());
}

// The number is checked without surrounding blanks. It must not be empty or belong to another
// account; the account's own id is left out of the count, so modifying account 57 without changing
// its number passes. On refusal the focus returns to the box after the message.
bool TAccountEditForm::cbbCapitalAccountValidate() {
    const QString account = cbbCapitalAccount->currentText().trimmed();
    if (account.isEmpty()) {
        ShowInfoBox(QStringLiteral("分仓设置，资金账号不能为空！"));
        cbbCapitalAccount->setFocus();
        return false;
    }
    if (ExecuteSQL(QStringLiteral("select count(*) from taccount a where a.l_account_id<>") + AccountId +
                   QStringLiteral(" and a.VC_CAPITAL_ACCOUNT=") + QuotedStr(account))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该资金账号已被其它产品或资金账户使用，请重新输入！"));
        cbbCapitalAccount->setFocus();
        return false;
    }
    return true;
}

// For types 3 and 4 the answer comes from the type alone, whatever the disabled picker holds. For
// the others an empty result means that no restriction was chosen.
QString TAccountEditForm::businessClasses() const {
    const QString distribution = fmFcType->GetValue();
    if (distribution == u"3") {
        return QStringLiteral("x");
    }
    return distribution == u"4" ? QStringLiteral("r") : fmdicbusinclass->GetValue();
}

// Every status other than "1", an empty one included, gives the word for a cancelled account.
QString TAccountEditForm::statusWord(const QString& status) const {
    return status == u"1" ? QStringLiteral("正常") : QStringLiteral("注销");
}

// The three members are set before ShowModal because FormShow reads them to fill the form.
// `accountId` is written back whatever the outcome, so callers should use it only when the result
// is 1.
int EditFundAccount(QWidget*, TEditMode mode, const QString& fundId, QString& accountId) {
    TAccountEditForm dialog;
    dialog.FundId = fundId;
    dialog.Mode = mode;
    dialog.AccountId = accountId;
    const int result = dialog.ShowModal();
    accountId = dialog.AccountId;
    return result == QDialog::Accepted ? 1 : 0;
}
