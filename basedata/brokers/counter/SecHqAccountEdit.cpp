#include "basedata/brokers/counter/SecHqAccountEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "basedata/brokers/counter/CounterPublic.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/Cipher.h"

namespace {

constexpr int kPanelTop = 168;
constexpr int kPanelWidth = 326;
constexpr int kDialogChrome = 368;
constexpr int kPasswordOnlyHeight = 324;
constexpr int kPasswordLength = 32;
constexpr int kMaxPassword = 16;
/// Room for the enciphered text while a box holds it.
constexpr int kEncipheredRoom = 256;

const QString kMarketData = QStringLiteral("1|行情账号");
const QString kNoneItem = QStringLiteral("0|无");
const QString kZeroItem = QStringLiteral("0|20180910");

QWidget* newPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(10, 2, 10, 2);
    return panel;
}

QFormLayout* formOf(QWidget* panel) {
    return static_cast<QFormLayout*>(panel->layout());
}

/// A picker listing a select's rows, read afresh now.
void listSelect(TfmListFrame* picker, const QString& sql) {
    picker->SetItems(SelectItems(sql));
}

/// A picker that gets `item` and has it chosen.
void chooseOnly(TfmListFrame* picker, const QString& item) {
    picker->SetItems({item});
    picker->SetValue(SplitField(item, 0, u'|'));
}

QString numberText(const QString& text) {
    return QString::number(text.trimmed().toLongLong());
}

} // namespace

int EditCounterAccount(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                       TMgntLogs& logs) {
    return TemplateEditDialog<TEditSecHqAccountForm>()(key, params, tables, flags, logs);
}

TEditSecHqAccountForm::TEditSecHqAccountForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("EditSecHqAccountForm"));
    setWindowTitle(QStringLiteral("柜员账号信息"));
    auto* top = newPanel(pnlCtl, "plTop");
    top->setGeometry(0, 0, kPanelWidth, kPanelTop);
    edtEdtBrokerNo = NewBoundRow<TfmListFrame>(formOf(top), u"券商编号:", "edtEdtBrokerNo", "VC_BROKER_NO");
    edtEdtBranchNo = NewBoundRow<TfmListFrame>(formOf(top), u"营业部序号:", "edtEdtBranchNo", "L_SECURITIES_BRANCH");
    QmComboBox1 = NewBoundRow<TQmComboBox>(formOf(top), u"*柜员账号类型:", "QmComboBox1", "c_account_type");
    edt3 = NewBoundRow<TQmEdit>(formOf(top), u"*柜台账号:", "edt3", "vc_capital_account");
    edtQmEnsurePwd = NewBoundRow<TQmEdit>(formOf(top), u"柜台账号密码:", "edtQmEnsurePwd", "vc_catital_passowrd");
    // The confirmation is compared with the password box and never written itself.
    edtEdtCapAccPwd = NewBoundRow<TQmEdit>(formOf(top), u"确认密码:", "edtEdtCapAccPwd", "");
    buildPanels();
    edtcompany = NewBoundControl<TQmEdit>(pnlCtl, "edtcompany", "l_org_id");
    edtcompany->hide();
    QmComboBox1->SetItems({kMarketData, QStringLiteral("2|交易账号")});
    edt3->SetMaxLength(kPasswordLength);
    for (TQmEdit* box : {edtQmEnsurePwd, edtEdtCapAccPwd}) {
        box->setEchoMode(QLineEdit::Password);
    }
    RequireValues({edtEdtBrokerNo, edtEdtBranchNo});
    btnPwdCheck = new QPushButton(QStringLiteral("密码校验"), pnlBottom);
    btnPwdCheck->setObjectName(QStringLiteral("btnPwdCheck"));
    static_cast<QHBoxLayout*>(pnlBottom->layout())->insertWidget(2, btnPwdCheck);
    connect(btnPwdCheck, &QPushButton::clicked, this, reported([this] { btnPwdCheckClick(); }));
    QmComboBox1->setOnChange([this] { QmComboBox1Change(); });
    edtEdtBrokerNo->setOnChange([this] { edtEdtBrokerNoChange(); });
    ldefaultasset->setOnChange([this] { ldefaultassetChange(); });
    edt3->setOnValidate([this] { return edt3Validate(); });
}

void TEditSecHqAccountForm::buildPanels() {
    plHQ = newPanel(pnlCtl, "plHQ");
    edt6 = NewBoundRow<TQmEdit>(formOf(plHQ), u"柜台认证码:", "edt6", "vc_auth_code");
    edt7 = NewBoundRow<TQmEdit>(formOf(plHQ), u"转入基础信息品种:", "edt7", "VC_BASIC_KIND_CODE");
    edt1 = NewBoundRow<TQmEdit>(formOf(plHQ), u"转入实时行情品种:", "edt1", "VC_REALTIME_KIND_CODE");
    QmComboBox2 = NewBoundRow<TQmComboBox>(formOf(plHQ), u"*现货行情标识:", "QmComboBox2", "C_STOCKHQ_FLAG");
    edt7->setToolTip(
        QStringLiteral("用于境外期货报盘按帐号判断哪些期货品种基础代码信息需要转入，逗号 , 分隔，填写kind_code"));
    edt1->setToolTip(
        QStringLiteral("用于境外期货报盘按帐号判断哪些期货品种实时行情信息需要转入，逗号 , 分隔，填写kind_code"));
    QmComboBox2->setToolTip(QStringLiteral("判断该帐号是否支持现货实时行情导入"));
    plJY = newPanel(pnlCtl, "plJY");
    ldefaultasset = NewBoundRow<TfmListFrame>(formOf(plJY), u"缺省资产单元:", "ldefaultasset", "L_DEFAULT_ASSET");
    lappendcombi = NewBoundRow<TfmListFrame>(formOf(plJY), u"现货补委托组合:", "lappendcombi", "L_APPEND_COMBI");
    yspcombi = NewBoundRow<TfmListFrame>(formOf(plJY), u"衍生品补委托组合:", "yspcombi", "L_APPEND_COMBI_YSP");
    sOperatorNo = NewBoundRow<TfmListFrame>(formOf(plJY), u"补委托操作员:", "sOperatorNo", "L_APPEND_OPERATOR");
    MAC = NewBoundRow<TQmEdit>(formOf(plJY), u"补委托的MAC地址:", "MAC", "VC_APPEND_MAC");
    IPaddress = NewBoundRow<TQmEdit>(formOf(plJY), u"补委托IP地址:", "IPaddress", "VC_APPEND_IP");
    vol = NewBoundRow<TQmEdit>(formOf(plJY), u"补委托磁盘序列号:", "vol", "VC_APPEND_VOL");
    plBZ = newPanel(pnlCtl, "plBZ");
    edt2 = NewBoundRow<TQmEdit>(formOf(plBZ), u"备注信息:", "edt2", "vc_reamarks");
    const std::pair<TQmEdit*, int> lengths[] = {{edt6, 1024},     {edt7, 1024}, {edt1, 1024}, {MAC, 20},
                                                {IPaddress, 256}, {vol, 128},   {edt2, 255}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    for (TfmListFrame* picker : {ldefaultasset, lappendcombi, yspcombi, sOperatorNo}) {
        picker->setAllowEmpty(true);
    }
}

void TEditSecHqAccountForm::fillBrokerPicker() {
    listSelect(edtEdtBrokerNo,
               SignedForeignBrokerSelect(QStringLiteral("VC_BROKER_NO, VC_BROKER_NAME"), GetLoginOperNo()));
}

void TEditSecHqAccountForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    fillBrokerPicker();
    QmComboBox2->SetItems({QStringLiteral("0|不支持现货实时行情导入"), QStringLiteral("1|支持现货实时行情导入")});
    QmComboBox2->SetItemIndex(-1);
}

void TEditSecHqAccountForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    fillBrokerPicker();
    QmComboBox1->SetItemIndex(0);
}

void TEditSecHqAccountForm::DoModifyInit() {
    TfrmBaseMgntOptTemplate::DoModifyInit();
    edtEdtBrokerNoChange();
    edtEdtBranchNo->SetValue(SplitField(DialogText, 0, u'|'));
    // The pickers of the supplementary orders list what an entered account would list, so that the row's
    // values stay chosen.
    fillAssetPicker();
    ldefaultasset->SetValue(SplitField(DialogText, 3, u'|'));
    ldefaultassetChange();
    lappendcombi->SetValue(SplitField(DialogText, 4, u'|'));
    yspcombi->SetValue(SplitField(DialogText, 5, u'|'));
    sOperatorNo->SetValue(SplitField(DialogText, 6, u'|'));
}

void TEditSecHqAccountForm::FormShow() {
    for (TQmEdit* box : {edtQmEnsurePwd, edtEdtCapAccPwd}) {
        box->SetMaxLength(kEncipheredRoom);
    }
    TfrmBaseMgntOptTemplate::FormShow();
    if (Mode == TEditMode::Modify) {
        StoredPassword = edtQmEnsurePwd->GetAsString();
        edtQmEnsurePwd->SetAsString(kPasswordPlaceholder);
        edtEdtCapAccPwd->SetAsString(kPasswordPlaceholder);
    }
    for (TQmEdit* box : {edtQmEnsurePwd, edtEdtCapAccPwd}) {
        box->SetMaxLength(kPasswordLength);
    }
    QmComboBox1Change();
}

bool TEditSecHqAccountForm::marketDataAccount() const {
    return QmComboBox1->currentText() == kMarketData;
}

bool TEditSecHqAccountForm::futuresBroker() const {
    return ExecuteSQL(QStringLiteral("select c_type from tbroker where vc_broker_no = ") +
                      QuotedStr(edtEdtBrokerNo->GetValue()))
               .toString() == u"2";
}

void TEditSecHqAccountForm::edtEdtBrokerNoChange() {
    const QString brokerNo = edtEdtBrokerNo->GetValue();
    if (brokerNo.isEmpty()) {
        return;
    }
    listSelect(edtEdtBranchNo, QStringLiteral("select L_SERIAL_NO, VC_BRANCH_NAME from TSECURITIESBRANCH where "
                                              "VC_BROKER_NO = ") +
                                   QuotedStr(brokerNo) + QStringLiteral(" and l_org_id = ") +
                                   numberText(GetLoginOrgID()));
}

void TEditSecHqAccountForm::QmComboBox1Change() {
    const bool marketData = marketDataAccount();
    btnPwdCheck->setEnabled(!marketData);
    m_assetItems.removeAll(kZeroItem);
    if (marketData) {
        m_assetItems.append(kZeroItem);
    }
    const QString asset = ldefaultasset->GetValue();
    ldefaultasset->SetItems(m_assetItems);
    ldefaultasset->SetValue(asset);
    if (marketData) {
        for (TfmListFrame* picker : {ldefaultasset, lappendcombi, yspcombi, sOperatorNo}) {
            picker->SetValue(QString());
        }
        for (TQmEdit* edit : {MAC, IPaddress, vol}) {
            edit->clear();
        }
    } else {
        for (TQmEdit* edit : {edt6, edt7, edt1}) {
            edit->clear();
        }
        QmComboBox2->SetItemIndex(-1);
    }
    placePanels(SplitField(DialogText, 7, u'|') == u"TButton" ? nullptr : marketData ? plHQ : plJY);
}

void TEditSecHqAccountForm::placePanels(QWidget* shown) {
    plHQ->setVisible(shown == plHQ);
    plJY->setVisible(shown == plJY);
    int height = kPasswordOnlyHeight;
    int remarksTop = kPanelTop;
    if (shown) {
        const int panelHeight = shown->sizeHint().height();
        shown->setGeometry(0, kPanelTop, kPanelWidth, panelHeight);
        remarksTop += panelHeight;
        height = panelHeight + kDialogChrome;
    }
    plBZ->setGeometry(0, remarksTop, kPanelWidth, plBZ->sizeHint().height());
    pnlCtl->setMinimumSize(kPanelWidth, remarksTop + plBZ->height());
    SetClientSize(QSize(kPanelWidth + 40, height));
    FitTemplateDialog(*this, QSize(kPanelWidth + 40, height));
}

void TEditSecHqAccountForm::fillAssetPicker() {
    const QString account = QuotedStr(edt3->GetAsString());
    const QString branch = numberText(edtEdtBranchNo->GetValue());
    const bool futures = futuresBroker();
    const QString branchColumn =
        futures ? QStringLiteral("L_SECURITIES_BRANCH_QH") : QStringLiteral("L_SECURITIES_BRANCH");
    const QString accountColumn =
        futures ? QStringLiteral("VC_CAPITAL_ACCOUNT_QH") : QStringLiteral("VC_CAPITAL_ACCOUNT");
    const QString users = QStringLiteral("select l_asset_id from tasset where ") + branchColumn +
                          QStringLiteral(" = ") + branch + QStringLiteral(" and ") + accountColumn +
                          QStringLiteral(" = ") + account;
    QString further;
    if (ExecuteSQL(QStringLiteral("select count(*) from (") + users + QStringLiteral(")")).toInt() > 0) {
        further = QStringLiteral(" and a.l_asset_id in (") + users + QStringLiteral(")");
    } else {
        further =
            futures ? QStringLiteral(" and a.c_credit_asset = 'A'") : QStringLiteral(" and a.c_credit_asset <> 'A'");
    }
    m_assetItems = SelectItems(QStringLiteral("select a.l_asset_id, a.vc_asset_name from tasset a, topfundright b "
                                              "where b.l_operator_no = ") +
                               GetLoginOperNo() +
                               QStringLiteral(" and b.c_layer = '2' and instr(b.vc_rights, '2') > 0 and a.l_asset_id "
                                              "= b.l_asset_id and a.c_asset_status = '1'") +
                               further);
    ldefaultasset->SetItems(m_assetItems);
    TfmListFrame* closed = futures ? lappendcombi : yspcombi;
    TfmListFrame* open = futures ? yspcombi : lappendcombi;
    closed->SetItems({});
    closed->SetReadOnly(true);
    open->SetReadOnly(false);
    open->SetItems({});
}

bool TEditSecHqAccountForm::edt3Validate() {
    const QString account = edt3->GetAsString();
    if (!account.isEmpty() &&
        ExecuteSQL(QStringLiteral("select count(*) from TMAVUCOUNTERACCOUNTINFO where vc_broker_no = ") +
                   QuotedStr(edtEdtBrokerNo->GetValue()) + QStringLiteral(" and l_securities_branch = ") +
                   numberText(edtEdtBranchNo->GetValue()) + QStringLiteral(" and c_account_type = ") +
                   QuotedStr(QmComboBox1->GetAsString()) + QStringLiteral(" and vc_capital_account = ") +
                   QuotedStr(account))
                .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该账号已存在！"));
        edt3->clear();
        return false;
    }
    fillAssetPicker();
    return true;
}

void TEditSecHqAccountForm::ldefaultassetChange() {
    const QString asset = ldefaultasset->GetValue();
    if (asset.isEmpty()) {
        return;
    }
    const QString number = numberText(asset);
    const QStringList combis = SelectItems(
        QStringLiteral("select a.L_COMBI_ID, a.VC_COMBI_NAME from tcombi a, tasset b, topfundright c where "
                       "a.l_combi_id = c.l_basecombi_id and a.l_asset_id = b.l_asset_id and a.c_combi_status = '1' "
                       "and c.l_operator_no = ") +
        GetLoginOperNo() + QStringLiteral(" and b.l_asset_id = ") + number + QStringLiteral(" ") +
        QStringLiteral("and c.c_layer = '3' and instr(c.vc_rights, '2') > 0"));
    for (TfmListFrame* combi : {lappendcombi, yspcombi}) {
        combi->SetItems(combis);
    }
    sOperatorNo->SetItems(
        SelectItems(QStringLiteral("select c.l_operator_no, c.vc_operator_name from topfundright a,toperator c where "
                                   "a.l_asset_id = ") +
                    QuotedStr(number) + QStringLiteral(" and a.c_layer = '2' and instr(a.vc_rights, '2') > 0 ") +
                    QStringLiteral("and c.l_operator_no = a.l_operator_no and c.C_OPERATOR_STATUS = '1'")));
    if (yspcombi->ReadOnly()) {
        chooseOnly(yspcombi, kNoneItem);
    } else if (lappendcombi->ReadOnly()) {
        chooseOnly(lappendcombi, kNoneItem);
    }
}

void TEditSecHqAccountForm::btnOkClick(QObject* sender) {
    if (marketDataAccount()) {
        if (QmComboBox2->GetAsString().isEmpty()) {
            ShowInfoBox(QStringLiteral("现货行情标识不能为空!"));
            QmComboBox2->setFocus();
            return;
        }
        for (TfmListFrame* picker : {ldefaultasset, lappendcombi, yspcombi, sOperatorNo}) {
            chooseOnly(picker, kZeroItem);
        }
    } else {
        // A read-only combi picker is empty when no default asset unit was chosen; it stores 0 (none) as well,
        // since the column takes no empty value.
        for (TfmListFrame* picker : {ldefaultasset, sOperatorNo, lappendcombi, yspcombi}) {
            if (picker->GetValue().isEmpty()) {
                picker->SetItems(picker->Items() << kNoneItem);
                picker->SetValue(QStringLiteral("0"));
            }
        }
        QmComboBox2->SetItems({QStringLiteral("2|20180910")}, 0);
    }
    if (edt3->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("柜台账户不能为空!"));
        edt3->setFocus();
        return;
    }
    const QString password = edtQmEnsurePwd->GetAsString();
    if (password != edtEdtCapAccPwd->GetAsString()) {
        ShowInfoBox(QStringLiteral("柜台账号密码与确认密码不一致!"));
        edtQmEnsurePwd->setFocus();
        return;
    }
    if (password.size() > kMaxPassword) {
        ShowInfoBox(QStringLiteral("密码不允许超过16位!"));
        edtQmEnsurePwd->setFocus();
        return;
    }
    m_keepPassword = Mode == TEditMode::Modify && password == kPasswordPlaceholder;
    m_assetPasswordSQL.clear();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (!SaveSucceeded()) {
        // The template gave the boxes back what they showed when OK was pressed.
        edtQmEnsurePwd->SetMaxLength(kPasswordLength);
    }
}

void TEditSecHqAccountForm::DoBeforeSave() {
    edtQmEnsurePwd->SetMaxLength(kEncipheredRoom);
    if (m_keepPassword) {
        edtQmEnsurePwd->SetAsString(StoredPassword);
        m_assetPasswordSQL.clear();
    } else {
        const QString enciphered =
            qmEncryptEx(kCounterCipherKind, GetCounterCipherKey(), edtQmEnsurePwd->GetAsString(), kCounterCipherMode);
        edtQmEnsurePwd->SetAsString(enciphered);
        m_assetPasswordSQL = marketDataAccount() ? QString() : assetPasswordSQL(enciphered);
    }
    edtcompany->SetAsString(GetLoginOrgID());
}

void TEditSecHqAccountForm::ShowSaveError(const QString& error) {
    if (m_assetPasswordSQL.isEmpty()) {
        TfrmBaseMgntOptTemplate::ShowSaveError(error);
    } else {
        ShowInfoBox(QStringLiteral("密码修改失败!\r\n") + error);
    }
}

QString TEditSecHqAccountForm::assetPasswordSQL(const QString& enciphered) const {
    const QString account = QuotedStr(edt3->GetAsString());
    const QString branch = numberText(edtEdtBranchNo->GetValue());
    if (futuresBroker()) {
        return QStringLiteral(" update tasset set VC_CAPITAL_PASSWORD_QH = ") + QuotedStr(enciphered) +
               QStringLiteral(" where VC_CAPITAL_ACCOUNT_QH =") + account +
               QStringLiteral(" and L_SECURITIES_BRANCH_QH =") + branch + QStringLiteral(";");
    }
    return QStringLiteral(" update tasset set VC_CAPITAL_PASSWORD = ") + QuotedStr(enciphered) +
           QStringLiteral(" where VC_CAPITAL_ACCOUNT =") + account + QStringLiteral(" and L_SECURITIES_BRANCH =") +
           branch + QStringLiteral(";");
}
