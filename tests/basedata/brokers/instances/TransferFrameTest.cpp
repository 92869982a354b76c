#include "basedata/brokers/instances/uTransferFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "basedata/brokers/trading/mavufrmErrorDlg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/InstanceMoveServices.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/brokers/instances/HoldingsFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

/// One side of the transfer: group code, account code and instance id.
struct Side {
    const char* group;
    const char* account;
    const char* instance;
};

class TransferFrameTest : public HoldingsFixture {
protected:
    void SetUp() override {
        HoldingsFixture::SetUp();
        m_frame = std::make_unique<TTransferFrame>();
        m_frame->show();
    }
    void TearDown() override {
        m_frame.reset();
        ServiceRegistry::setInterceptor(nullptr);
        unregisterInstanceMoveServices();
        HoldingsFixture::TearDown();
    }

    /// Chooses the source side and then the target side, as the operator does.
    void choose(Side source, Side target) {
        m_frame->cbbAcountGroup->setValueAsString(QString::fromLatin1(source.group));
        m_frame->cbbAcountGroupChange();
        m_frame->cbbAcount->setValueAsString(QString::fromLatin1(source.account));
        m_frame->cbbAcountChange();
        m_frame->cbbInstanceId->setValueAsString(QString::fromLatin1(source.instance));
        m_frame->cbbInstanceIdChange();
        if (m_frame->cbbTagAcountGroup->GetAsString() != QString::fromLatin1(target.group)) {
            m_frame->cbbTagAcountGroup->setValueAsString(QString::fromLatin1(target.group));
            m_frame->cbbTagAcountGroupChange();
        }
        m_frame->cbbTagAcount->setValueAsString(QString::fromLatin1(target.account));
        m_frame->cbbTagAcountChange();
        m_frame->cbbTargetInstanceId->setValueAsString(QString::fromLatin1(target.instance));
        m_frame->cbbTargetInstanceIdChange();
    }

    /// Records every request and answers `reply`.
    void answer(const QString& reply) {
        ServiceRegistry::setInterceptor(
            [this, reply](const QString&, const QString& service, const QString& request, QString& text) {
                m_requests.append(service + u':' + request);
                text = reply;
                return 0;
            });
    }

    /// Ticks the source rows whose report codes are listed.
    void tick(const QStringList& codes) {
        TQMQuery* query = m_frame->qmqryInfoTransfQuery;
        for (query->First(); !query->Eof(); query->Next()) {
            if (codes.contains(query->FieldByName(QStringLiteral("VC_REPORT_CODE"))->AsString())) {
                query->Edit();
                query->FieldByName(QStringLiteral("c_check_flag"))->setAsBoolean(true);
                query->Post();
                m_frame->blnfldInfoTransfQueryc_check_flagChange();
            }
        }
    }

    QStringList listRows(TQMQuery* query, const char* amountField) {
        QStringList lines;
        if (!query->Active()) {
            return lines;
        }
        for (query->First(); !query->Eof(); query->Next()) {
            lines.append(query->FieldByName(QStringLiteral("VC_REPORT_CODE"))->AsString() + u'|' +
                         query->FieldByName(QString::fromLatin1(amountField))->AsString());
        }
        return lines;
    }

    std::unique_ptr<TTransferFrame> m_frame;
    QStringList m_requests;
};

const Side kSource{"G1", "A1", "1"};
const Side kTarget{"G1", "A1", "2"};

TEST_F(TransferFrameTest, TwoTickedRowsAreSentAsOneBatchInTheServicesFormat) {
    // Inside one combi today's buys move too: S1 offers 100 less 10 frozen.
    choose(kSource, kTarget);
    EXPECT_EQ(listRows(m_frame->qmqryInfoTransfQuery, "L_ENABLE_AMOUNT"), QStringList({"00001|90", "ESH7|4"}));
    tick({QStringLiteral("00001"), QStringLiteral("ESH7")});
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    m_frame->qmbtbtnOkClick();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0],
              QStringLiteral("svc_mavu_insmove:<l_fund_id>1</l_fund_id><l_move_count>2</l_move_count><l_operator_no>"
                             "1001</l_operator_no><vc_busin_opflag>207</vc_busin_opflag><vc_memo>实例持仓划转</vc_memo>"
                             "<vc_record_0>1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|90</vc_record_0><vc_record_1>1|101|"
                             "H2|T2|SR|1|2-最新价|4000|c|2|101|4</vc_record_1>"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"划转成功!"}));
}

TEST_F(TransferFrameTest, TheInstanceBoxesShowTheEntryTextAndKeepTheKey) {
    choose(kSource, kTarget);
    EXPECT_EQ(m_frame->cbbInstanceId->currentText(), "1 I1 期现套利");
    EXPECT_EQ(m_frame->cbbInstanceId->GetAsString(), "1");
    EXPECT_EQ(m_frame->cbbTargetInstanceId->currentText(), "2 I2 跨市场套利");
    EXPECT_EQ(m_frame->cbbTargetInstanceId->GetAsString(), "2");
}

TEST_F(TransferFrameTest, AGivenPriceAndAChangedQuantityAreSentAsTyped) {
    choose(kSource, kTarget);
    tick({QStringLiteral("00001")});
    m_frame->mniSetPriceClick();
    m_frame->qmqryInfoTransfQuery->First();
    EXPECT_FALSE(m_frame->dbgrdhHoldingColumns15UpdateData(QStringLiteral("-1")));
    EXPECT_TRUE(m_frame->dbgrdhHoldingColumns15UpdateData(QStringLiteral("11.25")));
    // A quantity above the movable one is taken as it is.
    EXPECT_TRUE(m_frame->dbgrdhHoldingColumns13UpdateData(QStringLiteral("75")));
    m_frame->qmqryInfoTransfQuery->Next();
    EXPECT_FALSE(m_frame->dbgrdhHoldingColumns13UpdateData(QStringLiteral("3")));
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    m_frame->qmbtbtnOkClick();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_TRUE(m_requests[0].endsWith(u"<vc_record_0>1|101|H1|T1|S1|1|0-指定价|11.25|1|2|101|75</vc_record_0>"))
        << m_requests[0].toStdString();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"划转价格为负，请重新输入!", "划转成功!"}));
}

TEST_F(TransferFrameTest, TheCellEditorTakesQuantitiesAndPriceTypesOfTickedRowsOnly) {
    choose(kSource, kTarget);
    TQMQuery* query = m_frame->qmqryInfoTransfQuery;
    query->First();
    m_frame->dbgrdhHoldingCellClick(13);
    EXPECT_TRUE(m_frame->dbgrdhHolding->viewport()->findChildren<QLineEdit*>().isEmpty());
    tick({QStringLiteral("00001")});
    query->First();
    m_frame->dbgrdhHoldingCellClick(13);
    QLineEdit* entry = m_frame->dbgrdhHolding->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(entry, nullptr);
    entry->setText(QStringLiteral("25"));
    emit entry->editingFinished();
    EXPECT_EQ(query->FieldByName(QStringLiteral("L_MOVE_AMOUNT"))->AsString(), u"25");
    // With the last price the price is not edited; a given price is.
    m_frame->dbgrdhHoldingCellClick(15);
    EXPECT_FALSE(m_frame->GridEditing());
    m_frame->dbgrdhHoldingCellClick(14);
    auto* types = m_frame->dbgrdhHolding->viewport()->findChild<QComboBox*>();
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(0);
    emit types->activated(0);
    EXPECT_EQ(query->FieldByName(QStringLiteral("VC_MOVE_TYPE"))->AsString(), u"0-指定价");
    m_frame->dbgrdhHoldingCellClick(15);
    EXPECT_TRUE(m_frame->GridEditing());
}

TEST_F(TransferFrameTest, AFailedDetailIsShownInTheDetailDialog) {
    choose(kSource, kTarget);
    tick({QStringLiteral("00001"), QStringLiteral("ESH7")});
    answer(QStringLiteral("<ErrCount>1</ErrCount><vc_record_0>1|可划数量不足</vc_record_0>"));
    QString message;
    QStringList rows;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& shown = static_cast<TmavufrmErrorDlg&>(dialog);
        message = shown.lblTitleName->text();
        for (int i = 0; i < shown.lsvDetail->topLevelItemCount(); ++i) {
            rows.append(shown.lsvDetail->topLevelItem(i)->text(0));
        }
        dialog.accept();
    });
    m_frame->qmbtbtnOkClick();
    EXPECT_EQ(message, u"划转失败，有1只证券没有划转成功！\r\n");
    EXPECT_EQ(rows, QStringList({"[证券:ESH7]划转失败:可划数量不足"}));
}

TEST_F(TransferFrameTest, AReplyWithoutErrCountCannotBeRead) {
    choose(kSource, kTarget);
    tick({QStringLiteral("00001")});
    answer(QStringLiteral("<ErrCode>0</ErrCode>"));
    m_frame->qmbtbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"服务返回格式无法解析！"}));
}

TEST_F(TransferFrameTest, AfterTheTransferBothListsShowTheMovedQuantities) {
    registerInstanceMoveServices();
    choose(kSource, kTarget);
    EXPECT_EQ(listRows(m_frame->qmqryInfoTagQuery, "L_CURRENT_AMOUNT"), QStringList({"00001|30"}));
    tick({QStringLiteral("00001")});
    m_frame->qmbtbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"划转成功!"}));
    EXPECT_EQ(listRows(m_frame->qmqryInfoTransfQuery, "L_ENABLE_AMOUNT"), QStringList({"ESH7|4"}));
    EXPECT_EQ(listRows(m_frame->qmqryInfoTagQuery, "L_CURRENT_AMOUNT"), QStringList({"00001|120"}));
}

TEST_F(TransferFrameTest, AFailingTransferBlockSaysSoAndMovesNothing) {
    registerInstanceMoveServices();
    testsupport::RefuseWrites("tinstancestock");
    choose(kSource, kTarget);
    tick({QStringLiteral("00001")});
    m_frame->qmbtbtnOkClick();
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(u"划转失败：CallInstanceBatchMove证券批量划转失败："))
        << m_ui.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(u"refused by the test")) << m_ui.boxTexts()[0].toStdString();
    EXPECT_EQ(listRows(m_frame->qmqryInfoTransfQuery, "L_ENABLE_AMOUNT"), QStringList({"00001|90", "ESH7|4"}));
    EXPECT_EQ(listRows(m_frame->qmqryInfoTagQuery, "L_CURRENT_AMOUNT"), QStringList({"00001|30"}));
}

TEST_F(TransferFrameTest, RefusedTransfersSendNothing) {
    struct Case {
        Side target;
        const char* message;
    };
    const Case cases[] = {
        {{"G1", "A1", "1"}, "不能同实例、同账户之间划转\r请重新选择账户！"},
        {{"G1", "A2", "2"}, "不能跨组合之间划转\r请重新选择账户！"},
        {{"G1", "A9", "2"}, "源账户类型[现货] 和 目标账户类型[期货] 不一致\r请重新选择账户！"},
        {{"G2", "A1", "3"}, "无法划转，源账户映射基金和目标账户映射基金不一致"},
        {{"G1", "A1", ""}, "目标交易实例不允许为空，请选择目标交易实例！"},
    };
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    for (const Case& c : cases) {
        m_frame = std::make_unique<TTransferFrame>();
        choose(kSource, c.target);
        tick({QStringLiteral("00001")});
        const size_t before = m_ui.boxes().size();
        m_frame->qmbtbtnOkClick();
        ASSERT_GT(m_ui.boxes().size(), before) << c.message;
        EXPECT_EQ(m_ui.boxes()[before].text, QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(TransferFrameTest, AFuturesRowOutsideItsWindowIsSkippedWhileTheOthersAreSent) {
    execute(QStringLiteral("update tflow set c_deal_flag = '1' where l_flow_id = 45"));
    choose(kSource, kTarget);
    tick({QStringLiteral("00001"), QStringLiteral("ESH7")});
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    m_frame->qmbtbtnOkClick();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_TRUE(m_requests[0].contains(u"<l_move_count>1</l_move_count>"));
    EXPECT_FALSE(m_requests[0].contains(u"|SR|"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"期货在清算完成后，日初始化完成前不能进行划转。", "划转成功!"}));
}

TEST_F(TransferFrameTest, NothingTickedSendsNothingAndSaysNothing) {
    choose(kSource, kTarget);
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    m_frame->qmbtbtnOkClick();
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

TEST_F(TransferFrameTest, UnfinishedInstructionsOfTheSourceAskFirst) {
    choose({"G1", "A1", "2"}, {"G1", "A1", "1"});
    tick({QStringLiteral("00001")});
    answer(QStringLiteral("<ErrCount>0</ErrCount>"));
    m_ui.pushAnswer(mavu::host::MbResult::No);
    m_frame->qmbtbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"源交易实例存在未完成的指令是否继续?"}));
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(TransferFrameTest, TheRefreshButtonKeepsTheTicksAndTheMenuSetsThePriceTypes) {
    choose(kSource, kTarget);
    tick({QStringLiteral("ESH7")});
    m_frame->qmbtbtnRefreshClick();
    TQMQuery* query = m_frame->qmqryInfoTransfQuery;
    QStringList ticks;
    for (query->First(); !query->Eof(); query->Next()) {
        ticks.append(query->FieldByName(QStringLiteral("c_check_flag"))->AsString() + u'|' +
                     query->FieldByName(QStringLiteral("L_MOVE_AMOUNT"))->AsString() + u'|' +
                     query->FieldByName(QStringLiteral("EN_MOVE_PRICE"))->AsString());
    }
    EXPECT_EQ(ticks, QStringList({"False|0|0", "True|4|4000"}));
    m_frame->mniSelectClick();
    m_frame->mniSetPriceClick();
    ticks.clear();
    for (query->First(); !query->Eof(); query->Next()) {
        ticks.append(query->FieldByName(QStringLiteral("c_check_flag"))->AsString() + u'|' +
                     query->FieldByName(QStringLiteral("L_MOVE_AMOUNT"))->AsString() + u'|' +
                     query->FieldByName(QStringLiteral("VC_MOVE_TYPE"))->AsString());
    }
    EXPECT_EQ(ticks, QStringList({"True|90|0-指定价", "False|0|0-指定价"}));
}

} // namespace
