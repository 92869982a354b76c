#include <gtest/gtest.h>

#include <memory>

#include <QLineEdit>
#include <QPushButton>

#include "holdings/positions/batch/AddStockXGSG.h"
#include "holdings/positions/batch/StockMgXGSG.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

constexpr int kNo = 7;
constexpr int kYes = 6;

/// Business date T = 20261224 (Thursday); T-1 = 20261223, T-2 = 20261222; the 19th and 20th are a weekend. The
/// clearing files (flows 40, 80) are not received. Account Z001 of market 2 on seat Z01 belongs to fund 1.
class StockMgXGSGTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        StockDialogsFixture::SetUp();
        const std::pair<int, char> days[] = {{20261218, '1'}, {20261219, '2'}, {20261220, '2'}, {20261221, '1'},
                                             {20261222, '1'}, {20261223, '1'}, {20261224, '1'}, {20261225, '1'}};
        for (const auto& [day, flag] : days) {
            execute(QStringLiteral("insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag) values "
                                   "('00', %1, '%2')")
                        .arg(day)
                        .arg(QChar::fromLatin1(flag)));
        }
        execute(QStringLiteral("insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (40, '沪', '0')"));
        execute(QStringLiteral("insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (80, '深', '0')"));
        execute(QStringLiteral("insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, "
                               "vc_fund_ids, c_bind_status, vc_bind_seat) values ('Z001', '2', '深A', '1', '1', "
                               "'Z01')"));
        mavu::memtable::clearAll();
    }

    /// Enters an entitlement; true when the dialog closed with OK.
    bool enter(const QString& market, const QString& holder, const QString& seat, int date, const QString& amount,
               bool modify = false) {
        TfrmAddXGSG dialog(nullptr, modify);
        dialog.fmrkt1->SetValue(market);
        dialog.fmstckhldr5->SetItems({holder});
        dialog.fmstckhldr5->SetValue(holder);
        dialog.fmst5->SetItems({seat});
        dialog.fmst5->SetValue(seat);
        dialog.qmdtmpckr1->SetDateInt(date);
        dialog.edt1->setText(amount);
        dialog.btn1Click();
        return dialog.result() == QDialog::Accepted;
    }
    QStringList shanghai() {
        return rows(QStringLiteral("select gddm, gsdm, djrq, qysl, l_date from tshangjszqy order by djrq, gddm"));
    }
    QStringList shenzhen() {
        return rows(QStringLiteral("select ksgddm, ksxwdm, to_char(ksfsrq, 'yyyymmdd'), ksksge, ksywlb from tsjsks"));
    }
    static QStringList listed(TfrmstockmgXGSG& list) {
        QStringList shown;
        TQMQuery* query = list.qry1;
        for (query->First(); !query->Eof(); query->Next()) {
            QStringList fields;
            for (const char* name : {"C_MARKET_NO", "VC_STOCKHOLDER_ID", "VC_SEAT_ID", "L_DJRQ_DATE", "L_QYSL_NUMBER",
                                     "C_KIND", "VC_FUND_USED"}) {
                fields.append(query->FieldByName(QString::fromLatin1(name))->AsString());
            }
            shown.append(fields.join(u'|'));
        }
        return shown;
    }
    void grantMaintenance() {
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '6426', 'cd')"));
        mavu::memtable::clearAll();
    }
};

TEST_F(StockMgXGSGTest, TheDayBeforeIsRefusedUntilAClearingFileIsReceived) {
    EXPECT_FALSE(enter("1", "A001", "S01", 20261223, "1000"));
    execute(QStringLiteral("update tflow set c_deal_flag = '1' where l_flow_id = 80"));
    EXPECT_TRUE(enter("1", "A001", "S01", 20261223, "1000"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"未做清算文件接收，选择日期不能等于T-1日期！"});
    EXPECT_EQ(shanghai(), QStringList{"A001|S01|20261223|1000|20261224"});
}

TEST_F(StockMgXGSGTest, DatesOutsideTheTwoDaysBeforeOrOffTheCalendarAreRefused) {
    const std::pair<int, const char*> cases[] = {{20261221, "选择日期不能小于T-2的日期！"},
                                                 {20261224, "选择日期不能大于或等于当天日期！"},
                                                 {20261219, "该日期不是交易日！"}};
    for (const auto& [date, message] : cases) {
        EXPECT_FALSE(enter("1", "A001", "S01", date, "1000")) << date;
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QString::fromUtf8(message));
    }
    EXPECT_FALSE(enter("1", "", "S01", 20261222, "1000"));
    EXPECT_FALSE(enter("2", "Z001", "Z01", 20261222, ""));
    EXPECT_EQ(m_ui.boxTexts().mid(3), (QStringList{"股东代码，不能为空！", "权益额度不能为空！"}));
    EXPECT_TRUE(shanghai().isEmpty());
}

TEST_F(StockMgXGSGTest, AShenzhenEntryIsStoredUnderTheNextTradingDayAndListedUnderItsDate) {
    ASSERT_TRUE(enter("2", "Z001", "Z01", 20261222, "1500"));
    EXPECT_EQ(shenzhen(), QStringList{"Z001|Z01|20261223|1500|A9"});
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    TfrmstockmgXGSG list;
    EXPECT_EQ(listed(list), QStringList{"2|Z001|Z01|20261222|1500|1|1"});

    grantMaintenance();
    ASSERT_TRUE(enter("2", "Z001", "Z01", 20261222, "3000", true));
    EXPECT_EQ(shenzhen(), QStringList{"Z001|Z01|20261223|3000|A9"});
    TfrmstockmgXGSG maintained;
    m_ui.pushAnswer(kYes);
    maintained.btndeleteClick();
    EXPECT_TRUE(shenzhen().isEmpty());
    EXPECT_TRUE(listed(maintained).isEmpty());
}

TEST_F(StockMgXGSGTest, AReplacementAsksAndRunsInOneTransaction) {
    ASSERT_TRUE(enter("1", "A001", "S01", 20261222, "1000"));
    m_ui.pushAnswer(kNo);
    EXPECT_TRUE(enter("1", "A001", "S02", 20261222, "2000"));
    EXPECT_EQ(shanghai(), QStringList{"A001|S01|20261222|1000|20261224"});
    // A seat too long for its column fails the insert after the delete: the old row stays.
    m_ui.pushAnswer(kYes);
    EXPECT_FALSE(enter("1", "A001", "S0123456789ABCDEFGH", 20261222, "2000"));
    EXPECT_EQ(shanghai(), QStringList{"A001|S01|20261222|1000|20261224"});
    m_ui.pushAnswer(kYes);
    EXPECT_TRUE(enter("1", "A001", "S02", 20261222, "2000"));
    EXPECT_EQ(shanghai(), QStringList{"A001|S02|20261222|2000|20261224"});
}

TEST_F(StockMgXGSGTest, TheUnitCheckAsksByMarket) {
    struct Case {
        const char* market;
        const char* amount;
        bool asks;
    };
    const Case cases[] = {{"2", "1500", false}, {"1", "1500", true}, {"1", "2000", false},
                          {"2", "2000", false}, {"1", "0", true},    {"2", "0", true}};
    for (const Case& c : cases) {
        execute(QStringLiteral("delete from tshangjszqy"));
        execute(QStringLiteral("delete from tsjsks"));
        const size_t before = m_ui.boxes().size();
        const bool shanghaiMarket = QLatin1String(c.market) == u"1";
        const bool stored =
            enter(c.market, shanghaiMarket ? "A001" : "Z001", shanghaiMarket ? "S01" : "Z01", 20261222, c.amount);
        const bool asked = m_ui.boxes().size() > before;
        EXPECT_EQ(asked, c.asks) << c.market << " " << c.amount;
        EXPECT_EQ(stored, !c.asks) << c.market << " " << c.amount;
    }
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().first(), QStringLiteral("权益数量:不是1000的整数倍，是否继续？！"));
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("权益数量:不是500的整数倍，是否继续？！"));
}

TEST_F(StockMgXGSGTest, TheQuantityEditRefusesDecimalsNegativesAndLongTexts) {
    TfrmAddXGSG dialog;
    for (const char* typed : {"1.5", "-3", "1234567890123"}) {
        dialog.edt1->setText(QString::fromLatin1(typed));
        dialog.edt1Change();
        EXPECT_TRUE(dialog.edt1->text().isEmpty()) << typed;
    }
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{"权益数量：不能为小数！", "权益数量：不能为负数！", "权益数量：整数部分不能大于12位"}));
}

TEST_F(StockMgXGSGTest, TheEntryDialogIsLaidOutToItsFields) {
    for (const bool modify : {false, true}) {
        TfrmAddXGSG dialog(nullptr, modify);
        EXPECT_EQ(dialog.size(), dialog.sizeHint()) << modify;
    }
}

TEST_F(StockMgXGSGTest, WithoutTheMaintenanceRightTheListIsReadOnly) {
    ASSERT_TRUE(enter("1", "A001", "S01", 20261222, "1000"));
    TfrmstockmgXGSG list;
    list.show();
    EXPECT_FALSE(list.MaintenanceRight());
    for (QPushButton* button : {list.btnadddate, list.btnupdate, list.btndelete}) {
        EXPECT_FALSE(button->isVisible());
    }
    list.dbgrdh1DblClick();
    EXPECT_TRUE(m_ui.dialogs().empty());
}

TEST_F(StockMgXGSGTest, HistoryRowsHideModifyAndDeleteAndTheQueryBindsItsValues) {
    grantMaintenance();
    execute(QStringLiteral("insert into thisshangjszqy (l_date, gddm, qysl, gsdm, djrq) values (20261223, 'A001', "
                           "5000, 'S01', '20261222')"));
    TfrmstockmgXGSG list;
    list.show();
    EXPECT_TRUE(list.btnupdate->isVisible());
    m_ui.pushDialog([](QDialog& shown) {
        auto& search = dynamic_cast<TfrStockSearch&>(shown);
        search.qmdtmpckr1->SetDateInt(20261223);
        search.fmfnd1->SetItems({QStringLiteral("1|成长基金")});
        search.fmfnd1->SetValue(QStringLiteral("1"));
        shown.accept();
    });
    list.qmbtbtnbtn23Click();
    ASSERT_EQ(listed(list), QStringList{"1|A001|S01|20261222|5000|2|1"});
    EXPECT_FALSE(list.btnupdate->isVisible());
    EXPECT_FALSE(list.btndelete->isVisible());
    list.dbgrdh1DblClick();
    EXPECT_EQ(m_ui.dialogs().size(), 1u);

    m_ui.pushDialog([](QDialog& shown) {
        auto& search = dynamic_cast<TfrStockSearch&>(shown);
        search.fmstckhldr5->SetItems({QStringLiteral("A'1")});
        search.fmstckhldr5->SetValue(QStringLiteral("A'1"));
        shown.accept();
    });
    list.qmbtbtnbtn23Click();
    EXPECT_TRUE(listed(list).isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'/').toStdString();
}

TEST_F(StockMgXGSGTest, AStockholderWithAQuoteIsStoredAndFoundAsTyped) {
    ASSERT_TRUE(enter("1", "A'01", "S01", 20261222, "1000"));
    TfrmstockmgXGSG list;
    EXPECT_EQ(listed(list), QStringList{"1|A'01|S01|20261222|1000|1|"});
}

} // namespace
