#include "structure/AssetOpt.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/messaging/ServerServices.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/PasswordHash.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/AssetServices.h"
#include "platform/middleware/Cipher.h"
#include "structure/CombiMgnt.h"
#include "structure/FCSetFrame.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/RefusedWrites.h"

namespace {

const QString kPlaceholder = QStringLiteral("qingshuru!");

class AssetOptTest : public HoldingsFixture {
protected:
    AssetOptTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/assetunits.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        registerAssetServices();
    }
    void TearDown() override {
        m_bus.reset();
        unregisterServerServices();
        unregisterAssetServices();
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    /// Records every call; the asset services run their handlers.
    TRecordingBus& bus() {
        if (!m_bus) {
            m_bus = std::make_unique<TRecordingBus>(
                QStringList{QStringLiteral("svc_asset_add"), QStringLiteral("svc_asset_modif")});
        }
        return *m_bus;
    }
    static void execute(const QString& sql) { ExecuteSQLCmd(sql); }
    static void setParameter(int number, const char* value) {
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (%1, '%2')")
                    .arg(number)
                    .arg(QString::fromLatin1(value)));
    }
    static QStringList rows(const QString& sql) { return QueryRows(sql); }
    /// The dialog in a mode, shown (its set-up has run).
    static std::unique_ptr<TfrmAssetOpt> open(TEditMode mode, const char* key) {
        auto dialog = std::make_unique<TfrmAssetOpt>();
        dialog->Mode = mode;
        dialog->Key = QString::fromLatin1(key);
        dialog->show();
        return dialog;
    }
    /// Unit 11's exchange password enciphered, with the counter's trade password kept in step (60311).
    static QString storeExchangePassword() {
        const QString stored = qmEncryptEx(4, QString(), QStringLiteral("old"), 2);
        execute(QStringLiteral("update tasset set vc_capital_password = ") + QuotedStr(stored) +
                QStringLiteral(" where l_asset_id = 11"));
        setParameter(60311, "1");
        return stored;
    }
    /// Adds a further sub-account of type 3 at branch 1 with capital account 7001 in the dialog's frame.
    static void addBranchAccount(TfmFCSet* frame) {
        frame->btnAddClick();
        frame->fmDicFCType->SetValue(QStringLiteral("3"));
        frame->fmDicFCTypeChange();
        frame->fmDicBranch->SetValue(QStringLiteral("1"));
        frame->fmDicBranchChange();
        frame->edtCaptialAccount->setText(QStringLiteral("7001"));
        frame->btnOkClick();
    }
    static void chooseExchangeAccount(TfrmAssetOpt& dialog, const char* branch, const char* account) {
        dialog.fmDicSecuritiesBranch->SetValue(QString::fromLatin1(branch));
        dialog.fmDicSecuritiesBranchChange(true);
        dialog.cbbCapitalAccount->setEditText(QString::fromLatin1(account));
        dialog.cbbCapitalAccountChange();
    }

    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<TRecordingBus> m_bus;
};

TEST_F(AssetOptTest, AddingSendsTheFundIdAndKeepsTheNewIdAndLogsNoPassword) {
    bus();
    auto dialog = open(TEditMode::Add, "1");
    EXPECT_TRUE(dialog->fmDctAssetStatus->isHidden());
    EXPECT_EQ(dialog->edtassetno->text(), QStringLiteral("F1"));
    dialog->edtAssetName->setText(QStringLiteral("新单元"));
    chooseExchangeAccount(*dialog, "1", "8002");
    dialog->edtCapitalPassword1->setText(QStringLiteral("secret12"));
    dialog->edtCapitalPassword2->setText(QStringLiteral("secret12"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    const TRecordingBus::Call* add = bus().first(QStringLiteral("svc_asset_add"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->field("l_asset_id"), QStringLiteral("1"));
    EXPECT_EQ(add->field("l_account_id"), QStringLiteral("0"));
    EXPECT_EQ(add->field("l_fc_Amount"), QStringLiteral("0"));
    EXPECT_EQ(qmDecryptEx(4, QString(), add->field("vc_capital_password"), 2), QStringLiteral("secret12"));
    EXPECT_EQ(dialog->Key, QStringLiteral("1001"));
    const QStringList log =
        rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '新增资产单元'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("单元序号：1001,单元名称：新单元,")));
    EXPECT_TRUE(log[0].contains(QStringLiteral("资金帐号: 8002,资金帐号密码: **********,")));
    EXPECT_FALSE(log[0].contains(QStringLiteral("secret12")));
    const QStringList notices = bus().notices();
    EXPECT_TRUE(notices.contains(QStringLiteral("TAsset|1001:1"))) << notices.join(u' ').toStdString();
    EXPECT_TRUE(notices.contains(QStringLiteral("tassetfcset|1|1001|1:1"))) << notices.join(u' ').toStdString();
    EXPECT_TRUE(bus().services().contains(QStringLiteral("svc_batchmsg")));
}

TEST_F(AssetOptTest, ModifyingWithUnchangedAmountsSendsZeroIncrementsAndTheStoredPassword) {
    const QString stored = storeExchangePassword();
    bus();
    auto dialog = open(TEditMode::Modify, "11");
    EXPECT_TRUE(dialog->edtCapitalPassword1->isHidden());
    EXPECT_EQ(dialog->edtCapitalPassword1->text(), kPlaceholder);
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    const TRecordingBus::Call* modify = bus().first(QStringLiteral("svc_asset_modif"));
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->field("en_ratio"), QStringLiteral("0"));
    EXPECT_EQ(modify->field("en_futures_prepare"), QStringLiteral("0"));
    EXPECT_EQ(modify->field("vc_capital_password"), stored);
    const QStringList log =
        rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '修改资产单元'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("修改前:单元序号：11,单元名称：一号单元,")));
    EXPECT_TRUE(log[0].contains(QStringLiteral("; 修改后:单元序号：11,")));
    EXPECT_TRUE(bus().notices().contains(QStringLiteral("TAsset|11:3")));
    EXPECT_TRUE(bus().notices().contains(QStringLiteral("TCombi|111:3")));
}

TEST_F(AssetOptTest, AnEmptyPasswordInModifyModeKeepsTheStoredOneAndAsksNoCounter) {
    const QString stored = storeExchangePassword();
    bus();
    auto dialog = open(TEditMode::Modify, "11");
    dialog->edtCapitalPassword1->clear();
    dialog->edtCapitalPassword2->clear();
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(bus().first(QStringLiteral("svc_asset_modif"))->field("vc_capital_password"), stored);
    for (const QString& text : m_ui.boxTexts()) {
        EXPECT_FALSE(text.startsWith(QStringLiteral("同步柜台交易密码失败"))) << text.toStdString();
    }
}

TEST_F(AssetOptTest, ExpiringAUnitWhoseCombiHasASeatStops) {
    execute(QStringLiteral("insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) "
                           "values (1, 111, 'S1', '1')"));
    bus();
    auto dialog = open(TEditMode::Modify, "11");
    dialog->fmDctAssetStatus->SetValue(QStringLiteral("2"));
    dialog->btnOkClick();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_ui.boxTexts().contains(
        QStringLiteral("资产单元[一号单元]下有组合已设置交易席位，需要首先删除交易席位中的数据！")));
    EXPECT_EQ(bus().first(QStringLiteral("svc_asset_modif")), nullptr);
}

TEST_F(AssetOptTest, FreezingAfterYesFreezesTheValidCombis) {
    bus();
    auto dialog = open(TEditMode::Modify, "11");
    dialog->fmDctAssetStatus->SetValue(QStringLiteral("3"));
    m_ui.pushAnswer(6);
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("资产单元冻结后，将同步冻结对应有效组合，是否继续？")));
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, c_combi_status from tcombi where l_asset_id = 11 order by 1")),
              QStringList({"111|3", "112|2"}));
}

TEST_F(AssetOptTest, HiddenFieldsCloseUpInTwoColumns) {
    auto dialog = open(TEditMode::Add, "1");
    const QStringList hidden = dialog->HiddenTags().split(u',');
    EXPECT_TRUE(hidden.contains(QStringLiteral("7")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("8")));
    EXPECT_TRUE(dialog->fmDicOverDraft->isHidden());
    EXPECT_TRUE(dialog->fmInvestOverDraft->isHidden());
    // Fund, fund code, unit number and name take the first four rows; the reserve follows in the fifth.
    EXPECT_EQ(dialog->fmFund->y(), 8);
    EXPECT_EQ(dialog->edtAssetName->y(), 8 + 3 * 24);
    EXPECT_EQ(dialog->edtFuturesPrepare->y(), 8 + 4 * 24);
    EXPECT_EQ(dialog->edtFuturesPrepare->x() + dialog->edtFuturesPrepare->width(), 266 + 10);
    // The memo stands in the right column.
    EXPECT_EQ(dialog->edtMemo->x() + dialog->edtMemo->width(), 540 + 40);
}

TEST_F(AssetOptTest, ASecondMarginUnitInAFundIsRefused) {
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_credit_asset) "
                           "values (12, 1, '孖展单元', 'C')"));
    auto dialog = open(TEditMode::Add, "1");
    dialog->fmdicCredit->SetValue(QStringLiteral("C"));
    EXPECT_FALSE(dialog->fmdicCreditValidate());
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("系统暂不支持1个产品下维护多个孖展资产单元")));
}

TEST_F(AssetOptTest, AMarginUnitWithoutTermsOpensAndItsSaveStoresTheRateAsAFraction) {
    execute(QStringLiteral("update tasset set c_credit_asset = 'C' where l_asset_id = 11"));
    execute(QStringLiteral("insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) "
                           "values (7, 'BK7', '托管银行', '1', 'CN')"));
    bus();
    {
        auto dialog = open(TEditMode::Modify, "11");
        EXPECT_TRUE(dialog->pgcBase->isTabVisible(dialog->pgcBase->indexOf(dialog->tsMarginAsset)));
        dialog->fmDicCurrency->SetValue(QStringLiteral("USD"));
        dialog->cmbType->setValueAsString(QStringLiteral("2"));
        dialog->cmbTypeChange();
        dialog->fmDicSourceNo->SetValue(QStringLiteral("7"));
        dialog->edtMarginRate->SetAsString(QStringLiteral("12.5"));
        dialog->edtCreditBalance->SetAsString(QStringLiteral("1000"));
        dialog->edtTradeBalacne->SetAsString(QStringLiteral("2000"));
        dialog->btnOkClick();
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    }
    EXPECT_EQ(
        rows(QStringLiteral("select vc_currency_no, c_type, vc_source_no, en_asset_margin_rate, "
                            "en_credit_balance, en_trade_quota, l_pay_date from tkrelasset where l_asset_id = 11")),
        QStringList({"USD|2|7|0.125|1000|2000|1"}));
    EXPECT_EQ(
        rows(QStringLiteral("select vc_currency_no, l_fund_id, l_date from tkrelcreditasset where l_asset_id = 11")),
        QStringList({"USD|1|20261224"}));
    // Creating the missing terms copies no cash rows; a save of the terms then copies the unit's cash row and the
    // fund's asset row under the margin currency.
    const QString cashRows = QStringLiteral("select vc_currency_no, l_fund_id, en_ratio, en_futures_prepare from "
                                            "tassetday where l_asset_id = 11 order by 1");
    EXPECT_EQ(rows(cashRows), QStringList({"CNY|1|10|100"}));
    auto again = open(TEditMode::Modify, "11");
    EXPECT_DOUBLE_EQ(again->edtMarginRate->GetAsFloat(), 12.5);
    again->btnOkClick();
    ASSERT_EQ(again->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(cashRows), QStringList({"CNY|1|10|100", "USD|1|10|100"}));
    EXPECT_EQ(rows(QStringLiteral("select l_date, l_fund_id, vc_currency_no, en_current_cash from tfundasset")),
              QStringList({"20261224|1|USD|0"}));
}

TEST_F(AssetOptTest, FurtherSubAccountsAreSentWithTheUnitAndTheirCapitalAccountsWrittenAfterTheSave) {
    setParameter(60549, "1");
    bus();
    auto dialog = open(TEditMode::Add, "1");
    dialog->edtAssetName->setText(QStringLiteral("分仓单元"));
    TfmFCSet* frame = dialog->fmFCSet;
    addBranchAccount(frame);
    EXPECT_EQ(frame->queryFCSet->RecordCount(), 1);
    addBranchAccount(frame);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("已存在分仓类型为3的设置！")));
    frame->btnCancelClick();
    EXPECT_EQ(frame->queryFCSet->RecordCount(), 1);
    EXPECT_TRUE(rows(QStringLiteral("select l_branch_no from tyybzjzhxx")).isEmpty());
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    const TRecordingBus::Call* add = bus().first(QStringLiteral("svc_asset_add"));
    EXPECT_EQ(add->field("c_modify_flag1"), QStringLiteral("0"));
    EXPECT_EQ(add->field("c_fc_type1"), QStringLiteral("3"));
    EXPECT_EQ(add->field("l_branch_no1"), QStringLiteral("1"));
    EXPECT_EQ(add->field("vc_capital_account1"), QStringLiteral("7001"));
    EXPECT_EQ(add->field("l_fc_Amount"), QStringLiteral("1"));
    EXPECT_EQ(rows(QStringLiteral("select l_branch_no, vc_capital_account, c_fc_type, l_default_asset, "
                                  "vc_sys_branch_code from tyybzjzhxx")),
              QStringList({"1|7001|3|0|01"}));
}

TEST_F(AssetOptTest, AFailingCapitalAccountBlockSaysSoAndWritesNoAccount) {
    setParameter(60549, "1");
    bus();
    testsupport::RefuseWrites("tyybzjzhxx");
    auto dialog = open(TEditMode::Add, "1");
    dialog->edtAssetName->setText(QStringLiteral("分仓单元"));
    addBranchAccount(dialog->fmFCSet);
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the unit itself is saved";
    const QStringList boxes = m_ui.boxTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(u"分仓资金账号1/7001未保存：")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(u"refused by the test")) << boxes[0].toStdString();
    EXPECT_TRUE(rows(QStringLiteral("select l_branch_no from tyybzjzhxx")).isEmpty());
    for (const QString& notice : bus().notices()) {
        EXPECT_FALSE(notice.startsWith(u"TYYBZJZHXX", Qt::CaseInsensitive)) << notice.toStdString();
    }
}

TEST_F(AssetOptTest, CancellingLeavesNoBranchCapitalAccount) {
    setParameter(60549, "1");
    {
        auto dialog = open(TEditMode::Add, "1");
        TfmFCSet* frame = dialog->fmFCSet;
        frame->btnAddClick();
        frame->fmDicFCType->SetValue(QStringLiteral("3"));
        frame->fmDicFCTypeChange();
        frame->fmDicBranch->SetValue(QStringLiteral("1"));
        frame->edtCaptialAccount->setText(QStringLiteral("7001"));
        frame->btnOkClick();
        dialog->btnCancel->click();
    }
    EXPECT_TRUE(rows(QStringLiteral("select l_branch_no from tyybzjzhxx")).isEmpty());
}

TEST_F(AssetOptTest, CapitalAccountsBringTheirPasswordAndCurrencyOrAreRefusedWhenBound) {
    execute(QStringLiteral("update tmavucounteraccountinfo set vc_catital_passowrd = ") +
            QuotedStr(qmEncryptEx(4, QString(), QStringLiteral("pw"), 2)) +
            QStringLiteral(" where vc_capital_account = '8002'"));
    auto dialog = open(TEditMode::Add, "1");
    chooseExchangeAccount(*dialog, "1", "8001");
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("该资金账号'8001'已有资产单元绑定！请重新输入！")));
    EXPECT_TRUE(dialog->cbbCapitalAccount->currentText().isEmpty());
    chooseExchangeAccount(*dialog, "1", "8002");
    EXPECT_EQ(dialog->edtCapitalPassword1->text(), kPlaceholder);
    EXPECT_EQ(dialog->fmdctnryDicCurrencyNo->GetValue(), QStringLiteral("HKD"));
    dialog->edtassetno->setText(QStringLiteral("A11"));
    EXPECT_FALSE(dialog->edtassetnoValidate());
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("该资产单元编号已存在！")));
}

/// Unit 11 on the futures branch 2 (a futures-counter branch) with account 9001, whose stored password the
/// counter holds.
void useFuturesBranch() {
    ExecuteSQLCmd(QStringLiteral("update tsecuritiesbranch set c_futures_interface = '4' where l_serial_no = 2"));
    ExecuteSQLCmd(QStringLiteral("update tasset set l_securities_branch = 0, l_securities_branch_qh = 2, "
                                 "vc_capital_account_qh = '9001', vc_capital_password_qh = ") +
                  QuotedStr(qmEncryptEx(4, QString(), QStringLiteral("old123"), 2)) +
                  QStringLiteral(" where l_asset_id = 11"));
    ExecuteSQLCmd(QStringLiteral("insert into tcounteraccount (vc_branch_no, vc_fund_account, vc_password_hash) "
                                 "values ('2', '9001', ") +
                  QuotedStr(mavu::hashPassword(QStringLiteral("old123"))) + u')');
}

TEST_F(AssetOptTest, ANewDerivativePasswordIsChangedAtTheFuturesCounterBeforeTheUnitIsSaved) {
    useFuturesBranch();
    setParameter(61061, "1");
    m_bus =
        std::make_unique<TRecordingBus>(QStringList{QStringLiteral("svc_asset_modif"), QStringLiteral("svc_ctp_qry")});
    auto dialog = open(TEditMode::Modify, "11");
    dialog->edtFuturePassword1->setText(QStringLiteral("new456"));
    dialog->edtFuturePassword2->setText(QStringLiteral("new456"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(bus().services().indexOf(QStringLiteral("svc_ctp_qry")) <
                  bus().services().indexOf(QStringLiteral("svc_asset_modif")),
              true);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("上期资金账号密码匹配")));
    EXPECT_EQ(
        qmDecryptEx(4, QString(), bus().first(QStringLiteral("svc_asset_modif"))->field("vc_capital_password_qh"), 2),
        QStringLiteral("new456"));
    EXPECT_TRUE(mavu::verifyPassword(rows(QStringLiteral("select vc_password_hash from tcounteraccount")).value(0),
                                     QStringLiteral("new456")));
}

TEST_F(AssetOptTest, AFailedSaveAfterACounterChangeSaysThatTheCounterPasswordChanged) {
    useFuturesBranch();
    setParameter(61061, "1");
    m_bus = std::make_unique<TRecordingBus>(QStringList{QStringLiteral("svc_ctp_qry")});
    m_bus->answer(QStringLiteral("svc_asset_modif"), [](const TRecordingBus::Call&, QString& reply) {
        reply = QStringLiteral("服务忙");
        return -1;
    });
    auto dialog = open(TEditMode::Modify, "11");
    dialog->edtFuturePassword1->setText(QStringLiteral("new456"));
    dialog->edtFuturePassword2->setText(QStringLiteral("new456"));
    dialog->btnOkClick();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("修改出错：服务忙\r\n柜台资金密码已经修改，请重新保存！")))
        << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(AssetOptTest, FastTradingOfTheOtherUnitsOnTheAccountFollowsOnlyAfterTheSave) {
    setParameter(60962, "1");
    execute(
        QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, l_securities_branch, "
                       "vc_capital_account, c_rqn_trade) values (12, 1, 'A12', '二号单元', 3, '8001', '0')"));
    execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                           "l_basecombi_id, vc_rights) values (-1, 1001, '2', 1, 12, -1, '12')"));
    for (const bool serviceFails : {true, false}) {
        m_bus = std::make_unique<TRecordingBus>(QStringList{QStringLiteral("svc_asset_modif")});
        if (serviceFails) {
            m_bus->answer(QStringLiteral("svc_asset_modif"), [](const TRecordingBus::Call&, QString& reply) {
                reply = QStringLiteral("服务忙");
                return -1;
            });
        }
        auto dialog = open(TEditMode::Modify, "11");
        dialog->fmc_rqn_trade->SetValue(QStringLiteral("1"));
        m_ui.pushAnswer(6);
        dialog->btnOkClick();
        EXPECT_TRUE(
            m_ui.boxTexts().contains(QStringLiteral("已存在非极速资产单元使用该交易所分仓的资金账号(8001),资产单元编号:"
                                                    "A12，是否一致调整为极速交易？")));
        EXPECT_EQ(rows(QStringLiteral("select c_rqn_trade from tasset where l_asset_id = 12")),
                  QStringList({serviceFails ? "0" : "1"}));
    }
}

TEST_F(AssetOptTest, WithoutTheEditRightOnlyTheCapitalAccountStaysOpen) {
    execute(QStringLiteral("update topmenurights set vc_menu_rights = 'D' where vc_menu_no = '1502'"));
    auto dialog = open(TEditMode::Modify, "11");
    EXPECT_FALSE(dialog->edtAssetName->isEnabled());
    EXPECT_FALSE(dialog->fmDicSecuritiesBranch->isEnabled());
    EXPECT_TRUE(dialog->cbbCapitalAccount->isEnabled());
    EXPECT_FALSE(dialog->cbbFutureCapital->isEnabled());
    EXPECT_TRUE(dialog->btnOk->isEnabled());
}

TEST_F(AssetOptTest, TheStructureWindowShowsANewUnitBelowItsFund) {
    // The refresh notices reach the memory tables, so the new unit's rights are read again.
    registerServerServices();
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(0, QStringLiteral("1"));
    window.ShowSelectedNode();
    ASSERT_TRUE(window.btnAssetAdd->isEnabled());
    m_ui.pushDialog([](QDialog& shown) {
        auto& dialog = static_cast<TfrmAssetOpt&>(shown);
        dialog.edtAssetName->setText(QStringLiteral("窗口新单元"));
        dialog.edtassetno->setText(QStringLiteral("W1"));
        dialog.btnOk->click();
    });
    window.btnAssetAdd->click();
    QStringList names;
    for (QTreeWidgetItemIterator it(window.trvCombi); *it; ++it) {
        names.append((*it)->text(0));
    }
    EXPECT_TRUE(names.contains(QStringLiteral("窗口新单元"))) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("窗口新单元"));
}

} // namespace
