// The trade rival list in a host control: adding, the duplicate checks under review, the synchronisation of the
// internal rivals and the batch review, on the rows of data/rivals.sql.
#include "counterparties/rivals/TradeRivalMgntFrame.h"

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QToolButton>

#include "counterparties/rivals/TradeRivalProcessDlg.h"
#include "framework/form/RivalCheckConfirm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

class TradeRivalMgntFrameTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile file(QStringLiteral(MAVU_RIVALS_DATA_DIR "/rivals.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        login(1001);
    }
    void TearDown() override {
        m_holder.reset();
        MessagingFixture::TearDown();
    }
    TfmTradeRivalMgntFrame* open() {
        m_holder = std::make_unique<QWidget>();
        return static_cast<TfmTradeRivalMgntFrame*>(CreateTradeRivalFrame(m_holder.get()));
    }
    QStringList notices() const {
        QStringList sent;
        for (const RecordedCall& call : m_calls) {
            if (call.service == u"svc_ref_tabmem") {
                sent.append(call.field("vc_table_name") + u'|' + call.field("c_refresh_type"));
            }
        }
        return sent;
    }
    /// Adds a rival named `name` through the edit dialog, its interbank ID and code left as the dialog sets them.
    void add(TfmTradeRivalMgntFrame* frame, const QString& name) {
        m_ui.pushDialog([name](QDialog& dialog) {
            auto& form = static_cast<TfrmTradeRivalProcessDlg&>(dialog);
            form.edtName->setText(name);
            form.btnOk->click();
        });
        frame->btnAddClick();
    }
    std::unique_ptr<QWidget> m_holder;
};

TEST_F(TradeRivalMgntFrameTest, TheEmbeddedFrameListsTheNormalRivalsAtOnce) {
    TfmTradeRivalMgntFrame* frame = open();
    EXPECT_EQ(frame->queryInfo->RecordCount(), 3);
    EXPECT_TRUE(frame->pnlClose->isHidden());
}

TEST_F(TradeRivalMgntFrameTest, AnAddWithInterbankZeroTakesTheNumberAsCodeAndItsNegativeAsInterbankId) {
    TfmTradeRivalMgntFrame* frame = open();
    add(frame, QStringLiteral("丁基金"));
    const QStringList added =
        rows(QStringLiteral("select l_rival_id, vc_rival_code, l_bank_id, c_status, c_trade_class from ttraderival "
                            "where vc_name = '丁基金'"));
    ASSERT_EQ(added.size(), 1);
    const QString number = added.first().section(u'|', 0, 0);
    EXPECT_EQ(added.first(), number + u'|' + number + QStringLiteral("|-") + number + QStringLiteral("|1|1"));
    EXPECT_TRUE(notices().contains(QStringLiteral("TTradeRival|1")));
    EXPECT_FALSE(rows(QStringLiteral("select count(*) from tsystemlog")).value(0) == u"0");
}

TEST_F(TradeRivalMgntFrameTest, UnderReviewANameOfAPendingAddIsTaken) {
    setParameter(60041, QStringLiteral("1"));
    TfmTradeRivalMgntFrame* frame = open();
    add(frame, QStringLiteral("丁基金"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tchecktraderival a, tcheck b where a.l_input_no = "
                                  "b.l_input_no and b.c_check_flag = '1' and a.vc_name = '丁基金'"))
                  .value(0),
              u"1");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TfrmTradeRivalProcessDlg&>(dialog);
        form.edtName->setText(QStringLiteral("丁基金"));
        form.btnOk->click();
        dialog.reject();
    });
    frame->btnAddClick();
    bool refused = false;
    for (const auto& box : m_ui.boxes()) {
        refused = refused || box.text == QStringLiteral("当前交易对手的名称与已有交易对手重复！");
    }
    EXPECT_TRUE(refused);
}

TEST_F(TradeRivalMgntFrameTest, TheSynchronisationMirrorsTheActiveCombis) {
    execute(QStringLiteral("insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, "
                           "c_trade_class) values (50, '9', 'C9注销组合', -50, '1', '2')"));
    TfmTradeRivalMgntFrame* frame = open();
    frame->btnSyncClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_rival_code, vc_name, vc_all_name, vc_market_types, c_status, "
                                  "case when l_bank_id < -999 then 'below' else 'not below' end from ttraderival "
                                  "where c_trade_class = '2' order by vc_rival_code")),
              QStringList({QStringLiteral("7|C7成长组合|C7成长组合|12345|1|below"),
                           QStringLiteral("8|C8价值组合|C8价值组合|12345|1|below")}));
    bool done = false;
    for (const auto& box : m_ui.boxes()) {
        done = done || box.text == QStringLiteral("同步内部交易对手完毕！");
    }
    EXPECT_TRUE(done);
}

} // namespace
