/*
 * Builds the dialog that adds, modifies and reviews a trade rival, and runs the checks that stand
 * between OK and the template's own OK handling. The constructor lays out the bound controls and
 * hooks up their handlers, DoFormInit gives them limits and choices, and the init methods set the
 * starting values for their mode. btnOkClick then fills in the values the system assigns, settles
 * the master or slave fields and queries the database for clashes before it passes control on. The
 * rival number in edtID is shared by these queries, which use it to leave the rival's own rows
 * out, so it has to be settled first.
 */
#include "counterparties/rivals/TradeRivalProcessDlg.h"

#include <QGridLayout>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/rivals/TradeRivalLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"

namespace {

/// T of the duplicate checks with review on: the rivals and the pending changes.
const char* const kTakenWithPending =
    "(select vc_name,vc_all_name,vc_rival_code,l_bank_id,l_rival_id,c_trade_class,l_upper_bank_id,"
    "vc_upper_bank_name from ttraderival  union all  select vc_name,vc_all_name,vc_rival_code,l_bank_id,l_rival_id,"
    "c_trade_class,l_upper_bank_id,vc_upper_bank_name  from tchecktraderival a , tcheck b where b.c_check_flag = '1' "
    "and A.l_input_no = b.l_input_no )";

/// A bound control in the two-column grid at the place of its tag, with its caption before it.
template <typename Control>
Control* NewTaggedControl(QGridLayout* grid, int tag, const char* caption, const char* name, const char* keyword) {
    auto* control = NewBoundControl<Control>(grid->parentWidget(), name, keyword);
    control->setTag(tag);
    auto* label = new QLabel(QString::fromUtf8(caption), grid->parentWidget());
    label->setBuddy(control);
    // Tags count from 1, two to a row, and each pair takes a caption column and a control column.
    // Tag 16 gives row 7 and column 2, so its caption sits in column 2 and its control in column
    // 3.
    const int row = (tag - 1) / 2;
    const int column = ((tag - 1) % 2) * 2;
    grid->addWidget(label, row, column, Qt::AlignRight);
    grid->addWidget(control, row, column + 1);
    return control;
}

void setNumberLimits(TQmEdit* edit, EditKind kind, double min, double max) {
    edit->SetKind(kind);
    // Only amounts get the two decimals; an integer field keeps its own precision setting.
    if (kind == heNumeric) {
        edit->SetNumericPrec(2);
    }
    edit->SetMin(min);
    edit->SetMax(max);
}

} // namespace

// The controls have to exist before the handlers are attached, because buildControls fills the
// member pointers used here and creates the grid that the note is added to.
TfrmTradeRivalProcessDlg::TfrmTradeRivalProcessDlg(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    buildControls();
    // The status has no caption or tag and stays hidden. It is bound like the other fields, so
    // btnOkClick can set c_status by writing to this edit.
    edtStatus = NewBoundControl<TQmEdit>(pnlCtl, "edtStatus", "c_status");
    edtStatus->hide();
    auto* note = new QLabel(QStringLiteral("提示: 银行间ID输入0表示由系统自动赋值"), pnlCtl);
    // The highest tag, 35, lands in row 17, so row 18 puts the note below all the fields, across
    // all four columns. The cast relies on buildControls having given pnlCtl a QGridLayout.
    static_cast<QGridLayout*>(pnlCtl->layout())->addWidget(note, 18, 0, 1, 4);
    RequireValues({edtID, edtName, edtTradeBankID});
    fmType->setOnChange([this] { fmTypeChange(); });
    fmDicOrgMasterOrSlave->setOnChange([this] { fmDicOrgMasterOrSlaveChange(); });
    edtnetasset->setOnValidate([this] { return edtnetassetValidate(); });
    // The rule compares two fields, so lowering the total asset can break a net asset that was
    // accepted earlier; the net asset is therefore checked again from here.
    edttotalasset->setOnChange([this] { edtnetasset->ReCheck(); });
    edtBankAccount->setOnValidate([this] { return accountsValidate(edtBankAccount, QStringLiteral("中债登")); });
    edtSHClearAcount->setOnValidate([this] { return accountsValidate(edtSHClearAcount, QStringLiteral("上清所")); });
}

void TfrmTradeRivalProcessDlg::buildControls() {
    auto* grid = new QGridLayout(pnlCtl);
    edtID = NewTaggedControl<TQmEdit>(grid, 1, "交易对手序号", "edtID", "l_rival_id");
    edtCode = NewTaggedControl<TQmEdit>(grid, 2, "交易对手编号", "edtCode", "vc_rival_code");
    edtName = NewTaggedControl<TQmEdit>(grid, 3, "交易对手名称", "edtName", "vc_name");
    edtFullName = NewTaggedControl<TQmEdit>(grid, 4, "交易对手全称", "edtFullName", "vc_all_name");
    qmchkMarketTypes = NewTaggedControl<Tqmcheckcombo>(grid, 5, "业务类型:", "qmchkMarketTypes", "vc_market_types");
    fmType = NewTaggedControl<TfmDictionary>(grid, 6, "对手类型:", "fmType", "c_rival_type");
    fmOutsideAppraise = NewTaggedControl<TfmDictionary>(grid, 7, "外部评级:", "fmOutsideAppraise", "c_outer_appraise");
    fmInsideAppraise = NewTaggedControl<TfmDictionary>(grid, 8, "内部评级:", "fmInsideAppraise", "c_inside_appraise");
    fmAppraise = NewTaggedControl<TfmDictionary>(grid, 9, "综合评级:", "fmAppraise", "c_appraise");
    fmdicbankhead = NewTaggedControl<TfmListFrame>(grid, 10, "银行总行:", "fmdicbankhead", "l_bankhead_id");
    edtTradeBankID = NewTaggedControl<TQmEdit>(grid, 11, "银行间ID:", "edtTradeBankID", "l_bank_id");
    edtPartyCode = NewTaggedControl<TQmEdit>(grid, 12, "银行间机构代码:", "edtPartyCode", "vc_party_code");
    cbbTradeClass = NewTaggedControl<TQmComboBox>(grid, 13, "对手分类:", "cbbTradeClass", "c_trade_class");
    edtcapital = NewTaggedControl<TQmEdit>(grid, 14, "资本金:", "edtcapital", "en_capital");
    edttotalasset = NewTaggedControl<TQmEdit>(grid, 15, "总资产:", "edttotalasset", "en_total_asset");
    edtnetasset = NewTaggedControl<TQmEdit>(grid, 16, "净资产:", "edtnetasset", "en_net_asset");
    edtAddress = NewTaggedControl<TQmEdit>(grid, 17, "地址:", "edtAddress", "vc_address");
    edtLinkman = NewTaggedControl<TQmEdit>(grid, 18, "联系人:", "edtLinkman", "vc_linkman");
    edtPhone = NewTaggedControl<TQmEdit>(grid, 19, "电话:", "edtPhone", "vc_phone");
    edtFax = NewTaggedControl<TQmEdit>(grid, 20, "传真:", "edtFax", "vc_fax");
    edtBankAccount = NewTaggedControl<TQmEdit>(grid, 21, "中债登托管帐号:", "edtBankAccount", "VC_BANK_ACCOUNT");
    edtBankName = NewTaggedControl<TQmEdit>(grid, 22, "中债登托管帐号简称:", "edtBankName", "vc_bank_name");
    edtSHClearAcount =
        NewTaggedControl<TQmEdit>(grid, 23, "上清所托管帐号:", "edtSHClearAcount", "VC_SHCLEARING_ACCOUNT");
    edtShclearingName =
        NewTaggedControl<TQmEdit>(grid, 24, "上清所托管帐号简称:", "edtShclearingName", "vc_shclearing_name");
    cbxCBisDVP = NewTaggedControl<TQmComboBox>(grid, 25, "中债登DVP资格:", "cbxCBisDVP", "C_CHINABOND_DVP");
    cbxcbxSCisDVP = NewTaggedControl<TQmComboBox>(grid, 26, "上清所DVP资格:", "cbxcbxSCisDVP", "C_SHCLEARING_DVP");
    fmDicIssuer = NewTaggedControl<TfmListFrame>(grid, 27, "关联发行人:", "fmDicIssuer", "l_issuer_id");
    edtRemark = NewTaggedControl<TQmEdit>(grid, 28, "备注:", "edtRemark", "vc_summary");
    edtFixedId = NewTaggedControl<TQmEdit>(grid, 29, "固定收益交易商代码:", "edtFixedId", "vc_fixed_id");
    // Tags 30 and 31 are not used, which leaves the right half of row 14 and the left half of row
    // 15 empty. The tag decides only the place, so a new field with a free tag does not move the
    // others.
    fmDicOrgMasterOrSlave =
        NewTaggedControl<TfmListFrame>(grid, 32, "机构主从类型:", "fmDicOrgMasterOrSlave", "C_ORGMASTERORSLAVE");
    edtMasterorgId = NewTaggedControl<TQmEdit>(grid, 33, "主机构序号:", "edtMasterorgId", "L_MASTERORG_RIVAL_ID");
    edtUpperBankId = NewTaggedControl<TQmEdit>(grid, 34, "上级机构银行间ID:", "edtUpperBankId", "l_upper_bank_id");
    edtUpperBankName = NewTaggedControl<TQmEdit>(grid, 35, "上级机构名称:", "edtUpperBankName", "Vc_Upper_Bank_Name");
}

void TfrmTradeRivalProcessDlg::DoFormInit() {
    const std::pair<TfmDictionary*, int> dictionaries[] = {
        {fmType, 40388}, {fmOutsideAppraise, 110000}, {fmInsideAppraise, 110001}, {fmAppraise, 110000}};
    for (const auto& [picker, dictionary] : dictionaries) {
        picker->SetDictionaryNo(dictionary);
    }
    fmType->setToolTip(QStringLiteral("交易对手类型为银行类时，允许维护银行总行"));
    qmchkMarketTypes->SetSeparatorMode(0);
    qmchkMarketTypes->SetItems(MarketTypeItems());
    qmchkMarketTypes->SetValue(QStringLiteral("2"));
    setNumberLimits(edtID, heInteger, -1000, 1000000000);
    // The lower limit mirrors the upper limit of edtID, because an ID entered as 0 is replaced by
    // the negated rival number and that value must fit as well.
    setNumberLimits(edtTradeBankID, heInteger, -1000000000, 1000000000);
    edtTradeBankID->setToolTip(QStringLiteral("银行间ID输入0表示由系统自动赋值"));
    setNumberLimits(edtcapital, heNumeric, 0, 99999999999999);
    setNumberLimits(edttotalasset, heNumeric, -99999999999999, 99999999999999);
    setNumberLimits(edtnetasset, heNumeric, -99999999999999, 99999999999999);
    // The lower limit is itself a valid entry: -999999999 stands for an organisation that is not
    // in the market, and checkSlave lets exactly this negative value through.
    setNumberLimits(edtMasterorgId, heInteger, -999999999, 999999999);
    edtMasterorgId->setToolTip(QStringLiteral("-999999999代表未入市机构"));
    edtUpperBankId->SetKind(heInteger);
    // The two account fields hold comma-separated lists, so their lengths cover the whole list,
    // while accountsValidate limits the single account to 30. In the 120 of edtSHClearAcount three
    // full accounts fit (92 with their commas); four would need 123.
    const std::pair<TQmEdit*, int> lengths[] = {
        {edtCode, 32},          {edtName, 100},    {edtFullName, 256},      {edtPartyCode, 30},
        {edtAddress, 128},      {edtLinkman, 16},  {edtPhone, 32},          {edtFax, 32},
        {edtBankAccount, 1000}, {edtBankName, 30}, {edtSHClearAcount, 120}, {edtShclearingName, 30},
        {edtRemark, 128},       {edtFixedId, 3},   {edtMasterorgId, 11},    {edtUpperBankId, 11},
        {edtUpperBankName, 256}};
    for (const auto& [edit, bytes] : lengths) {
        edit->SetMaxLength(bytes);
    }
    for (TQmEdit* edit : {edtBankAccount, edtSHClearAcount}) {
        edit->setToolTip(QStringLiteral("允许输入多个帐号，用半角逗号分隔"));
    }
    fmdicbankhead->SetItems(
        SelectItems(QStringLiteral("select a.l_bank_no,a.vc_bank_name,a.vc_bank_no from tbankinfo a "
                                   "order by a.vc_bank_name,a.vc_bank_no,a.l_bank_no")));
    fmDicIssuer->SetItems(
        SelectItems(QStringLiteral("select  l_issuer_id, vc_issuer_name from tissuer order by l_issuer_id")));
    fmDicOrgMasterOrSlave->SetItems(MasterSlaveItems());
    cbbTradeClass->SetItems(TradeClassItems(), 0);
    // The class is shown but not open to the user: adding sets it to "1", and modifying keeps the
    // value of the row. The duplicate check on the code depends on it.
    cbbTradeClass->setEnabled(false);
    cbxCBisDVP->SetItems(DvpItems());
    cbxcbxSCisDVP->SetItems(DvpItems());
}

// The ID shows only a placeholder text here; the real number is drawn from the sequence when OK is
// pressed. The interbank ID starts at 0, which asks for automatic assignment.
void TfrmTradeRivalProcessDlg::DoAddInit() {
    GreyControl(edtID);
    edtID->setText(QStringLiteral("自动生成"));
    edtTradeBankID->SetAsString(QStringLiteral("0"));
    for (TQmEdit* edit : {edtcapital, edttotalasset, edtnetasset}) {
        edit->SetAsString(QStringLiteral("0"));
    }
    cbxCBisDVP->setValueAsString(QStringLiteral("1"));
    cbxcbxSCisDVP->setValueAsString(QStringLiteral("0"));
    cbbTradeClass->setValueAsString(QStringLiteral("1"));
    // Both handlers are called directly so that the bank head office and the upper organisation
    // fields match the starting values even if no change event has fired.
    fmTypeChange();
    fmDicOrgMasterOrSlaveChange();
}

// Prepares the dialog for another rival after an add. Clearing also empties the market types,
// whose default comes from DoFormInit and not from DoAddInit, so it has to be set again here.
void TfrmTradeRivalProcessDlg::DoNextAddInit() {
    ProcessCtrlValues(DataSet, pnlCtl, caClear);
    qmchkMarketTypes->SetValue(QStringLiteral("2"));
    DoAddInit();
}

// Expects the row's values to be in the controls already, since it reads the trade class to decide
// whether the code is locked, and the two handlers adjust their dependent fields to the loaded
// type and master/slave value.
void TfrmTradeRivalProcessDlg::DoModifyInit() {
    GreyControl(edtID);
    if (cbbTradeClass->valueAsString() == u"2") {
        GreyControl(edtCode);
    }
    fmTypeChange();
    fmDicOrgMasterOrSlaveChange();
}

// Takes the number from the row under review, because the checks started by btnCheck use it to
// keep the rival from clashing with itself.
void TfrmTradeRivalProcessDlg::DoCheckInit() {
    if (DataSet) {
        edtID->SetAsString(DataSet->FieldByName(QStringLiteral("l_rival_id"))->AsString());
    }
}

// Only type "1" may carry a head office. Any other type, an empty one included, locks the picker
// and drops the value, so that no head office is saved for a rival that is not a bank.
void TfrmTradeRivalProcessDlg::fmTypeChange() {
    const bool bank = fmType->GetValue() == u"1";
    fmdicbankhead->SetReadOnly(!bank);
    if (!bank) {
        fmdicbankhead->SetValue(QString());
    }
}

// Only a slave ("1") has its upper organisation typed in. For a master ("0") or no type the three
// fields are emptied and locked; prepareMaster later fills the upper ID and name of a master from
// its own data.
void TfrmTradeRivalProcessDlg::fmDicOrgMasterOrSlaveChange() {
    const bool slave = fmDicOrgMasterOrSlave->GetValue() == u"1";
    for (TQmEdit* edit : {edtMasterorgId, edtUpperBankId, edtUpperBankName}) {
        edit->setReadOnly(!slave);
        edit->setEnabled(slave);
        edit->setStyleSheet(slave ? QStringLiteral("background-color: white;") : QString());
        if (!slave) {
            edit->clear();
        }
    }
}

bool TfrmTradeRivalProcessDlg::edtnetassetValidate() {
    // Equal amounts pass, so the 0 and 0 of a new rival are accepted; a net asset of 100.01
    // against a total of 100 is refused.
    if (edtnetasset->GetAsFloat() > edttotalasset->GetAsFloat()) {
        ShowWarningBox(QStringLiteral("[净资产] 不能大于[总资产] !"));
        return false;
    }
    return true;
}

// Full-width commas are turned into half-width ones first, otherwise two accounts would be
// measured as one. The text is written back only if that changed it.
bool TfrmTradeRivalProcessDlg::accountsValidate(TQmEdit* edit, const QString& caption) {
    QString text = edit->text();
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    if (text != edit->text()) {
        edit->setText(text);
    }
    // Empty parts are skipped, so "A,,B" counts as two accounts and an empty field passes. Parts
    // are not trimmed: spaces count towards the 30 characters, and 31 are refused.
    for (const QString& account : text.split(u',', Qt::SkipEmptyParts)) {
        if (account.size() > 30) {
            ShowWarningBox(caption + QStringLiteral("托管账号:") + account + QStringLiteral("超出了30位长度！"));
            return false;
        }
    }
    return true;
}

// While adding, this is a usable number only after btnOkClick has drawn one from the sequence.
QString TfrmTradeRivalProcessDlg::rivalNumber() const {
    return edtID->GetAsString();
}

// The condition is joined to the exclusion with a plain "and", so a condition containing "or" must
// bring its own parentheses. With review on, the rival's pending changes carry the same number and
// are left out along with its row. Modifying rival 57 with quotedNumber set appends " and
// l_rival_id <> '57'".
qint64 TfrmTradeRivalProcessDlg::countTaken(const QString& condition, bool quotedNumber) const {
    const QString table = ReviewOn ? QString::fromLatin1(kTakenWithPending) : QStringLiteral("ttraderival");
    QString sql = QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + condition;
    if (Mode != TEditMode::Add) {
        sql += QStringLiteral(" and l_rival_id <> ") +
               (quotedNumber ? QuotedStr(rivalNumber()) : ColumnLiteral(false, rivalNumber()));
    }
    return ExecuteSQL(sql).toLongLong();
}

// Returns 1 to accept the input and 2 after a refusal has been shown. An empty account passes
// without a query, so several rivals may have none. The field is compared as one string, whole
// list included.
int TfrmTradeRivalProcessDlg::DoCheckInput() {
    const QString accounts = edtBankAccount->text().trimmed();
    if (accounts.isEmpty()) {
        return 1;
    }
    QString sql = QStringLiteral("select count(*) from TTradeRival  where vc_bank_account = ") + QuotedStr(accounts);
    if (Mode != TEditMode::Add) {
        sql += QStringLiteral(" and l_rival_id <> ") + ColumnLiteral(false, rivalNumber());
    }
    if (ExecuteSQL(sql).toLongLong() > 0) {
        ShowWarningBox(QStringLiteral("该银行间托管账号已被其他交易对手使用！"));
        edtBankAccount->setFocus();
        return 2;
    }
    return 1;
}

// Used for a rival without a master/slave type and for a master whose interbank ID is negative.
void TfrmTradeRivalProcessDlg::clearUpperFields() {
    for (TQmEdit* edit : {edtMasterorgId, edtUpperBankId, edtUpperBankName}) {
        edit->SetKind(heString);
        edit->clear();
    }
}

// A master is its own upper organisation, so its interbank ID becomes the upper ID. A negative ID,
// such as the -57 assigned to rival 57, leaves it without upper fields. The zero ID must have been
// replaced before this runs.
bool TfrmTradeRivalProcessDlg::prepareMaster() {
    const QString bankId = edtTradeBankID->GetAsString();
    if (bankId.toLongLong() < 0) {
        clearUpperFields();
        return true;
    }
    edtUpperBankId->SetAsString(bankId);
    const QString upper = QuotedStr(edtUpperBankId->GetAsString());
    const QString fullName = edtFullName->text().trimmed();
    // The rival's full name becomes the upper name unless another rival already uses this upper ID
    // with a different name. The exclusion by number applies when adding too, as the new number
    // has been drawn by then.
    if (ExecuteSQL(QStringLiteral("select count(*) from ") +
                   (ReviewOn ? QString::fromLatin1(kTakenWithPending) : QStringLiteral("ttraderival")) +
                   QStringLiteral(" where l_upper_bank_id =") + upper + QStringLiteral(" and vc_upper_bank_name <>") +
                   QuotedStr(fullName) + QStringLiteral(" and l_rival_id <> ") + QuotedStr(rivalNumber()))
            .toLongLong() == 0) {
        edtUpperBankName->setText(fullName);
    }
    // Reached with an empty name when other rivals already name this upper ID differently. Their
    // name is taken over, and max() reduces several rows to a single value.
    if (edtUpperBankName->text().isEmpty()) {
        edtUpperBankName->setText(
            ExecuteSQL(QStringLiteral(" select max(vc_upper_bank_name) from ") +
                       (ReviewOn ? QString::fromLatin1(kTakenWithPending) : QStringLiteral("ttraderival")) +
                       QStringLiteral(" where l_upper_bank_id =") + upper)
                .toString());
    }
    return true;
}

// The checks run in the order name, full name, code, and the first hit shows its message, moves
// the focus and ends the search. A code has to be unique only within its trade class, so the same
// code may exist once in class "1" and once in class "2".
bool TfrmTradeRivalProcessDlg::checkDuplicates() {
    const std::tuple<QString, const char*, QWidget*> checks[] = {
        {QStringLiteral("vc_name = ") + QuotedStr(edtName->text().trimmed()), "当前交易对手的名称与已有交易对手重复！",
         edtName},
        {QStringLiteral("vc_all_name = ") + QuotedStr(edtFullName->text().trimmed()),
         "当前交易对手的全称与已有交易对手重复！", edtFullName},
        {QStringLiteral("vc_rival_code = ") + QuotedStr(edtCode->text().trimmed()) +
             QStringLiteral(" and c_trade_class=") + QuotedStr(cbbTradeClass->valueAsString()),
         "当前交易对手的编号与已有交易对手重复！", edtCode}};
    for (const auto& [condition, message, control] : checks) {
        if (countTaken(condition) > 0) {
            ShowWarningBox(QString::fromUtf8(message));
            control->setFocus();
            return false;
        }
    }
    return true;
}

// The first refusal that applies is shown. The empty upper ID is tested before its sign because
// empty text converts to 0 and would pass the test for negative values. For the master number,
// -999999999, 0 and positive numbers pass, while -5 is refused.
bool TfrmTradeRivalProcessDlg::checkSlave() {
    const qint64 master = edtMasterorgId->GetAsString().toLongLong();
    const std::pair<bool, const char*> refusals[] = {
        {edtMasterorgId->text().trimmed().isEmpty(), "主机构序号不允许为空"},
        {edtUpperBankId->text().trimmed().isEmpty(), "上级机构银行间ID不允许为空"},
        {edtUpperBankId->GetAsString().toLongLong() < 0, "主从类型为从机构时,上级机构银行间ID不允许小于0"},
        {edtUpperBankName->text().trimmed().isEmpty(), "上级机构名称不允许为空"},
        {master > -999999999 && master < 0,
         "主机构未入市时，序号请设置为-999999999，已入市主机构不允许将主机构序号小于0"}};
    for (const auto& [refused, message] : refusals) {
        if (refused) {
            ShowErrorBox(QString::fromUtf8(message));
            return false;
        }
    }
    return true;
}

void TfrmTradeRivalProcessDlg::btnOkClick(QObject* sender) {
    // In review, any button other than btnCheck goes straight to the template, without the checks
    // and without changing a field.
    if (Mode == TEditMode::Check && sender != static_cast<QObject*>(btnCheck)) {
        TfrmBaseMgntOptTemplate::btnOkClick(sender);
        return;
    }
    if (Mode == TEditMode::Add || (Mode == TEditMode::Check && Param30101 && GetInputFlag() == u"1")) {
        edtStatus->setText(QStringLiteral("1"));
    }
    // The number has to be drawn before anything below, because the default code, the automatic
    // interbank ID and the query in prepareMaster are built from it.
    if (Mode == TEditMode::Add) {
        edtID->SetAsString(ExecuteSQL(QStringLiteral("select seqtraderivalid.NextVal from dual")).toString());
    }
    // An empty code takes the rival number, "57" for rival 57. This happens before
    // checkDuplicates, so the default is tested like a typed code.
    if (edtCode->text().trimmed().isEmpty()) {
        edtCode->setText(rivalNumber());
    }
    const QString masterSlave = fmDicOrgMasterOrSlave->GetValue();
    // Master and slave alike need a full name; for a master, prepareMaster uses it as the upper
    // name.
    if (edtFullName->text().trimmed().isEmpty() && !masterSlave.isEmpty()) {
        ShowErrorBox(QStringLiteral("请维护交易对手全称,在设置机构主从类型"));
        edtFullName->setFocus();
        return;
    }
    // Zero asks for automatic assignment, and rival 57 gets -57. Negating the number keeps
    // assigned IDs apart from each other and from positive ones; the check that follows covers a
    // negative ID typed by hand.
    if (edtTradeBankID->GetAsString() == u"0") {
        edtTradeBankID->SetAsString(QString::number(-rivalNumber().toLongLong()));
    }
    if (countTaken(QStringLiteral("l_bank_id =") + ColumnLiteral(false, edtTradeBankID->GetAsString())) > 0) {
        ShowWarningBox(QStringLiteral("当前交易对手的银行间ID与已有交易对手重复！"));
        edtTradeBankID->setFocus();
        return;
    }
    // Has to come before the next query, which reads the upper ID and name that this step fills
    // in.
    if (masterSlave == u"0") {
        prepareMaster();
    }
    // One upper interbank ID may have only one name. If another rival holds 900 with one name,
    // entering 900 with a different name is refused.
    if (countTaken(QStringLiteral("l_upper_bank_id =") + QuotedStr(edtUpperBankId->GetAsString()) +
                       QStringLiteral(" and vc_upper_bank_name <>") + QuotedStr(edtUpperBankName->text()),
                   true) > 0) {
        ShowWarningBox(QStringLiteral("同一上级银行间ID,存在不同的上级机构名称！"));
        edtUpperBankName->setFocus();
        return;
    }
    if (!checkDuplicates()) {
        return;
    }
    // A rival without a type saves no upper fields, and a slave must pass its own checks. A master
    // needs neither step, as prepareMaster has already settled its fields.
    if (masterSlave.isEmpty()) {
        clearUpperFields();
    } else if (masterSlave == u"1" && !checkSlave()) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
