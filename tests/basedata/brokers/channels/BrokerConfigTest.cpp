// The clearing configurations: the new stock types of a list, the overlap select on stored lists, the precision
// choices by broker type, and the edit dialog's overlap refusal on the broker window's page.
#include "basedata/brokers/channels/BrokerConfigEdit.h"

#include <gtest/gtest.h>

#include "basedata/brokers/BrokerSecru.h"
#include "basedata/brokers/channels/BrokerConfigSQL.h"
#include "basedata/brokers/channels/BrokerConfigSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/channels/ChannelsFixture.h"

namespace {

struct NewTypesCase {
    const char* chosen;
    const char* remembered;
    QStringList added;
};

// The result holds the types that are chosen now but were not remembered, and the edit dialog's
// overlap check is about such types.
class NewStockTypesTest : public testing::TestWithParam<NewTypesCase> {};

TEST_P(NewStockTypesTest, ComparesTheListsItemByItem) {
    const NewTypesCase& c = GetParam();
    EXPECT_EQ(NewStockTypes(QString::fromLatin1(c.chosen), QString::fromLatin1(c.remembered)), c.added);
}

// "1,10" against "10" must give "1": a plain text search would find the 1 inside "10" and miss the
// new type. Dropping a type, as in "1,2" against "1,2,3", adds nothing, and an empty choice gives
// an empty list.
INSTANTIATE_TEST_SUITE_P(Lists, NewStockTypesTest,
                         testing::Values(NewTypesCase{"2,3", "", {"2", "3"}}, NewTypesCase{"1,2", "1,2,3", {}},
                                         NewTypesCase{"1,10", "10", {"1"}}, NewTypesCase{"3,1", "1", {"3"}},
                                         NewTypesCase{"", "1", {}}));

struct OverlapCase {
    const char* broker;
    const char* market;
    QStringList types;
    QStringList found;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one the fixture already has.
class ClearConfigOverlapTest : public ChannelsFixture, public testing::WithParamInterface<OverlapCase> {};

TEST_P(ClearConfigOverlapTest, FindsTheTypesAnotherConfigurationOfTheBrokerAndMarketHolds) {
    // The three rows differ in broker or market, so a select that forgot either condition would
    // return types from a row that does not belong to the case.
    execute(QStringLiteral("insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type) values "
                           "('B1', '8', '1,2')"));
    execute(QStringLiteral("insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type) values "
                           "('B1', '7', '3')"));
    execute(QStringLiteral("insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type) values "
                           "('F1', '8', '10,4')"));
    const OverlapCase& c = GetParam();
    EXPECT_EQ(rows(ClearConfigOverlapSQL(c.types, QString::fromLatin1(c.broker), QString::fromLatin1(c.market))),
              c.found);
}

// Type 3 is free for B1 on market 8 because only market 7 holds it. For F1, neither "1" nor "0"
// may match inside the stored "10,4", while "10" and "4" are found at either end of the list.
// Asking for 2 and 1 gives 1 and 2, so the order follows the types and not the question.
INSTANTIATE_TEST_SUITE_P(StoredLists, ClearConfigOverlapTest,
                         testing::Values(OverlapCase{"B1", "8", {"2", "3"}, {"2"}}, OverlapCase{"B1", "8", {"3"}, {}},
                                         OverlapCase{"B1", "8", {"2", "1"}, {"1", "2"}},
                                         OverlapCase{"F1", "8", {"1"}, {}}, OverlapCase{"F1", "8", {"10", "0"}, {"10"}},
                                         OverlapCase{"F1", "8", {"4"}, {"4"}},
                                         OverlapCase{"B1", "7", {"1", "3"}, {"3"}}, OverlapCase{"F1", "7", {"3"}, {}}));

TEST(ClearPriceTypeItemsTest, OnlyAFuturesBrokerChoosesTheOriginalAndFiveDecimalPrecisions) {
    QStringList codes;
    // Each item is a code and a name joined by '|', and only the code is compared.
    for (const QString& item : ClearPriceTypeItems(QStringLiteral("1"))) {
        codes.append(item.section(u'|', 0, 0));
    }
    EXPECT_EQ(codes, QStringList({"1", "2", "3", "4", "7", "8"}));
    // An unknown broker type gets the same short list of six as type 1; only type 2 gets the full
    // list.
    EXPECT_EQ(ClearPriceTypeItems(QString()).size(), 6);
    EXPECT_EQ(ClearPriceTypeItems(QStringLiteral("2")), ClearPriceTypeNames());
}

class BrokerConfigEditTest : public ChannelsFixture {
protected:
    void SetUp() override {
        ChannelsFixture::SetUp();
        // The stored configuration goes in before the window opens, so the page's first load
        // already has it. Its send flag is 0, which tells it apart from rows that are saved
        // through the dialog.
        execute(QStringLiteral(
            "insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type, vc_clear_broker_no, "
            "vc_clear_place, vc_clear_place_market_no, vc_clear_agent_code, vc_clear_broker_account, c_clear_type, "
            "c_clear_price_type, vc_clear_bic_code, vc_clear_broker_name, c_clear_balance_type, c_send_flag) values "
            "('B1', '8', '1,2', 'CB', 'P', 'PM', '1', 'ACC', '1', '1', 'BIC', '清算', '3', '0')"));
        window = openBrokerWindow();
        frame = window->findChild<TBrokerConfigSetFrameForm*>();
        ASSERT_NE(frame, nullptr);
    }
    /// Adds a configuration of broker `broker`, market 8 and the types; returns the precision codes offered.
    QStringList add(const char* broker, const char* types, const char* precision = "1") {
        QStringList offered;
        m_ui.pushDialog([&](QDialog& dialog) {
            auto& form = static_cast<TBrokerConfigEditForm&>(dialog);
            form.fmdicBroker->SetValue(QString::fromLatin1(broker));
            // The validation handler runs before the precision items are read, because the list on
            // offer depends on the type of the chosen broker.
            form.fmdicBrokerValidate();
            for (const QString& item : form.fmdicclearpricetype->Items()) {
                offered.append(item.section(u'|', 0, 0));
            }
            form.fmMarket1->SetValue(QStringLiteral("8"));
            // The market's handler runs before the types are set, so that the type picker is
            // already in step with the market when it gets its value.
            form.fmMarket1Change();
            form.fmStockType1->SetValue(QString::fromLatin1(types));
            form.fmdicclearpricetype->SetValue(QString::fromLatin1(precision));
            form.fmdicClearagent->SetValue(QStringLiteral("1"));
            for (TQmEdit* edit : {form.edtClearPlace, form.edtClearPlaceMarket, form.edtclearbrokeraccount,
                                  form.edtBrokerName, form.edtBicCode, form.edtBrokerNo}) {
                // These fields only need some content for the save; no test here looks at their
                // text.
                edit->SetAsString(QStringLiteral("X"));
            }
            form.fmdiccleartype->SetValue(QStringLiteral("2"));
            form.btnOk->click();
        });
        // The lambda fills `offered` by reference, which works because the dialog is handled
        // before this call returns.
        frame->btnAddClick();
        return offered;
    }
    QStringList configured() {
        return rows(QStringLiteral("select vc_broker_no || '/' || vc_stock_type || '/' || c_send_flag from "
                                   "tbrokerclearconfig order by vc_broker_no, vc_stock_type"));
    }
    std::unique_ptr<TfrmBrokerSecru> window;
    // The window owns the frame, so the pointer is valid only as long as `window` lives.
    TBrokerConfigSetFrameForm* frame = nullptr;
};

TEST_F(BrokerConfigEditTest, AddingATypeTheBrokerAndMarketHoldIsRefusedNamingIt) {
    // The stored row holds 1 and 2, so 2 is the type in conflict. The whole entry is refused,
    // including type 3, which would have been free.
    add("B1", "2,3");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"证券类别2已存在清算券商!"}));
    EXPECT_EQ(configured(), QStringList({"B1/1,2/0"}));
}

TEST_F(BrokerConfigEditTest, AddingANewTypeAloneIsSavedAndSentToCTM) {
    add("B1", "3");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The new row is saved with send flag 1, while the stored row keeps its 0.
    EXPECT_EQ(configured(), QStringList({"B1/1,2/0", "B1/3/1"}));
}

TEST_F(BrokerConfigEditTest, TheBrokersTypeDecidesThePrecisionChoices) {
    EXPECT_EQ(add("B1", "3"), QStringList({"1", "2", "3", "4", "7", "8"}));
    // Precision 5 is in the futures broker's list of nine but not in the short list of six, so
    // saving it proves that the longer choice can really be used.
    EXPECT_EQ(add("F1", "3", "5"), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(rows(QStringLiteral("select c_clear_price_type from tbrokerclearconfig where vc_broker_no = 'F1'")),
              QStringList({"5"}));
}

TEST_F(BrokerConfigEditTest, AModifyThatAddsNoTypeSkipsTheCheck) {
    // Type 2 is now held by two configurations of B1 on market 8, an overlap that already exists
    // before the edit. Going from "1,2" to "1" adds no type, so the modify must go through without
    // a message about it.
    execute(QStringLiteral("insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type, "
                           "vc_clear_broker_no, vc_clear_place, vc_clear_place_market_no, vc_clear_agent_code, "
                           "vc_clear_broker_account, c_clear_type, c_clear_price_type, vc_clear_bic_code, "
                           "vc_clear_broker_name, c_clear_balance_type, c_send_flag) values ('B1', '8', '2', 'CB', "
                           "'P', 'PM', '1', 'ACC', '1', '1', 'BIC', '清算', '3', '0')"));
    // The window has been open since SetUp, so the list must be read again before it can show the
    // row inserted above.
    frame->RefreshQuery();
    // The key is made of field and value pairs. The type list is part of it, because broker and
    // market are the same for both rows.
    frame->LocateKey(QStringLiteral("VC_BROKER_NO|B1|C_MARKET_NO|8|VC_STOCK_TYPE|1,2"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TBrokerConfigEditForm&>(dialog);
        EXPECT_TRUE(form.fmStockType1->isEnabled());
        form.fmStockType1->SetValue(QStringLiteral("1"));
        form.edtBrokerName->SetAsString(QStringLiteral("新清算"));
        form.btnOk->click();
    });
    frame->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select vc_stock_type || '/' || vc_clear_broker_name from tbrokerclearconfig "
                                  "order by vc_stock_type")),
              QStringList({"1/新清算", "2/清算"}));
}

TEST_F(BrokerConfigEditTest, TheListNamesTheMarketAndTheSendFlag) {
    frame->RefreshQuery();
    ASSERT_EQ(frame->queryInfo->RecordCount(), 1);
    const TGridRecords* records = frame->dbgridEhInfo->Records();
    QStringList shown;
    for (int column = 0; column < records->columnCount(); ++column) {
        // Columns are picked by field name, so others may be added to the grid without breaking
        // the test. The texts still come in column order: market, clearing type, send flag.
        const QString field = frame->dbgridEhInfo->Column(column).FieldName;
        if (field == u"C_MARKET_NO" || field == u"C_SEND_FLAG" || field == u"C_CLEAR_TYPE") {
            shown.append(records->displayText(0, column));
        }
    }
    // The stored codes are 8, 1 and 0; the grid must show their names instead.
    EXPECT_EQ(shown, QStringList({"芝商所", "分笔委托", "不发送"}));
}

} // namespace
