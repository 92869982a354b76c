/*
 * Drives the position, cost and profit dialogs and checks the request that each one would send. An
 * interceptor stands in for the services: it keeps each request and answers with a prepared reply,
 * so no holding is changed. A test queues a script for the dialog, opens it with a pipe-separated
 * holding, and afterwards reads the last request and the message boxes. The last test covers the
 * choice of seats for a stockholder.
 */
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "basedata/brokers/instances/AdjustInvest.h"
#include "basedata/brokers/instances/HolderSeatPickers.h"
#include "basedata/brokers/instances/adjustBenefit.h"
#include "basedata/brokers/instances/uAdjustStock.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/brokers/instances/HoldingsFixture.h"

namespace {

/// Instance 1's S1 as the holding list hands it to the position dialog: current 100, movable 70, sold 100, unit
/// cost 10.
const char* const kS1Position = "1|101|11|21|1|S1|H1|T1|1|100|70|100|10|500|1";

class AdjustDialogsTest : public HoldingsFixture {
protected:
    void SetUp() override {
        HoldingsFixture::SetUp();
        // The reply is read at the moment of the call, so a test can change m_reply up to then.
        // The return code stays 0, which means that a failure can reach the dialogs only through
        // the ErrCode in the reply.
        ServiceRegistry::setInterceptor([this](const QString&, const QString&, const QString& request, QString& reply) {
            m_requests.append(request);
            reply = m_reply;
            return 0;
        });
    }
    void TearDown() override {
        // The interceptor is static and holds a pointer to this test object. Left in place, it
        // would be called after the object is gone.
        ServiceRegistry::setInterceptor(nullptr);
        HoldingsFixture::TearDown();
    }

    /// An entry of the last request.
    QString sent(const char* name) const {
        QString value;
        if (!m_requests.isEmpty()) {
            TqmPackage(m_requests.last()).GetItem(QString::fromLatin1(name), value);
        }
        return value;
    }

    QStringList m_requests;
    QString m_reply = QStringLiteral("<ErrCode>0</ErrCode>");
};

TEST_F(AdjustDialogsTest, APositionIncreaseSendsTheCostChangeScaledBySoldShare) {
    bool accepted = false;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfrmStockAdjust&>(dialog);
        // The dialog opens on 202, the decrease. Tests that leave the operation alone therefore
        // check a decrease, and an increase has to choose 201 first.
        EXPECT_EQ(form.cbbOperType->GetAsString(), u"202");
        EXPECT_EQ(form.edtAmount->GetAsFloat(), 0);
        EXPECT_EQ(form.edtPrice->GetAsFloat(), 10);
        EXPECT_EQ(form.stxMoveAmountEnable->text(), u"70");
        form.cbbOperType->setValueAsString(QStringLiteral("201"));
        form.edtAmount->SetAsString(QStringLiteral("50"));
        form.edtPrice->SetAsString(QStringLiteral("10"));
        // The validation is what fills the cost field: 50 units at 10 give 500.
        EXPECT_TRUE(form.edtPriceValidate());
        EXPECT_DOUBLE_EQ(form.edtCost->GetAsFloat(), 500);
        form.cxbtnOk->click();
        // Taken inside the script, while the dialog is certain to exist.
        accepted = form.result() == QDialog::Accepted;
    });
    ShowStockAdjustDialog(QString::fromLatin1(kS1Position));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(sent("c_operator_type"), u"1");
    EXPECT_EQ(sent("en_adjust_amount"), u"50");
    // The sent change is larger than the 500 shown. With 100 units held and 100 sold it is scaled
    // by (100 + 100) / 100, which gives 1000.
    EXPECT_DOUBLE_EQ(sent("en_adjuct_invest").toDouble(), 1000);
    EXPECT_EQ(sent("c_combi_changed"), u"2");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"实例持仓调整成功！"}));
}

TEST_F(AdjustDialogsTest, AFuturesIncreaseCostsQuantityTimesPriceTimesTheContractMultiplier) {
    // Instance 1's 4 SR contracts (multiplier 50) with their stockholder H2 and seat T2 of market 8.
    execute(QStringLiteral("insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, "
                           "c_stockholder_type, vc_bind_seat) values ('H2', '8', '期货股东', '1', 'T2')"));
    execute(QStringLiteral("insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('T2', '8', '期货席位')"));
    execute(QStringLiteral("insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                           "vc_stockholder_id) values (1, -1, -1, '8', 'H2')"));
    // The rows above were written directly to the database, so the in-memory tables are dropped
    // for the dialog to find the new holder and seat.
    mavu::memtable::clearAll();
    double cost = 0;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfrmStockAdjust&>(dialog);
        form.cbbOperType->setValueAsString(QStringLiteral("201"));
        form.edtAmount->SetAsString(QStringLiteral("2"));
        form.edtPrice->SetAsString(QStringLiteral("4000"));
        EXPECT_TRUE(form.edtPriceValidate());
        cost = form.edtCost->GetAsFloat();
        form.cxbtnOk->click();
    });
    ShowStockAdjustDialog(QStringLiteral("1|101|11|24|1|SR|H2|T2|1|4|4|0|2000|0|c"));
    // 2 contracts x 4000 x multiplier 50 = 400000.
    EXPECT_DOUBLE_EQ(cost, 400000);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"实例持仓调整成功！"}));
    EXPECT_EQ(sent("en_adjust_amount"), u"2");
    // Nothing of this position has been sold, so the factor is (4 + 0) / 4 = 1 and the cost is
    // sent as shown.
    EXPECT_DOUBLE_EQ(sent("en_adjuct_invest").toDouble(), 400000);
}

TEST_F(AdjustDialogsTest, ADecreaseBeyondTheMovableQuantityOfAShareIsRefused) {
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfrmStockAdjust&>(dialog);
        // One more than the movable 70, though less than the 100 held. The movable quantity is the
        // limit, and the refusal comes before a request is sent.
        form.edtAmount->SetAsString(QStringLiteral("71"));
        form.cxbtnOk->click();
    });
    ShowStockAdjustDialog(QString::fromLatin1(kS1Position));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"证券减少数量不足!"}));
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(AdjustDialogsTest, ADecreaseBeyondTheMovableQuantityOfAssetClassNineAsks) {
    execute(QStringLiteral("update tstockinfo set c_asset_class = '9' where vc_inter_code = 'S1'"));
    mavu::memtable::clearAll();
    // Queued before the dialog opens, because the question is asked from within the click on OK.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfrmStockAdjust&>(dialog);
        // 170 exceeds even the 100 units held. After a Yes the full quantity is sent, it is not
        // cut down to what is available.
        form.edtAmount->SetAsString(QStringLiteral("170"));
        form.cxbtnOk->click();
    });
    ShowStockAdjustDialog(QString::fromLatin1(kS1Position));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"证券减少数量不足,是否继续?", "实例持仓调整成功！"}));
    EXPECT_EQ(sent("c_operator_type"), u"2");
    EXPECT_EQ(sent("en_adjust_amount"), u"170");
}

TEST_F(AdjustDialogsTest, OkWithoutAnInstanceIsRefusedAndCancelStillStoresTheFlag) {
    m_ui.pushDialog([&](QDialog& dialog) {
        // The refused OK leaves the dialog open, so the script has to close it with reject(). The
        // flag in topconfigure is expected after this cancel too, not just after an accepted
        // adjustment.
        static_cast<TfrmStockAdjust&>(dialog).cxbtnOk->click();
        dialog.reject();
    });
    ShowStockAdjustDialog(QString());
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"必须选择一个交易实例!"}));
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select vc_key_value from topconfigure where l_operator_no = 1001 and vc_key_no1 = "
                                  "'accountholdingMng' and vc_key_no2 = 'ChangeInstance'")),
              QStringList({"1"}));
}

/// A cost row of instance 1: current cost 2000 on 100 units.
QString costParams(const char* code, const char* flag, const char* cost, const char* quantity) {
    // The places are filled in a single pass. Note the order at the end: the cost comes before the
    // quantity.
    return QStringLiteral("1|101|11|21|1|%1|H1|T1|%2|1|%3|%4")
        .arg(QString::fromLatin1(code), QString::fromLatin1(flag), QString::fromLatin1(cost),
             QString::fromLatin1(quantity));
}

TEST_F(AdjustDialogsTest, TheCostDialogSendsTheDifferenceInBothModes) {
    // Mode 1 takes the new cost and mode 2 the change. 1500 - 2000 and a direct -500 must lead to
    // the same request.
    const std::pair<const char*, const char*> cases[] = {{"1", "1500"}, {"2", "-500"}};
    for (const auto& [mode, entry] : cases) {
        // The names come from a structured binding, which a lambda cannot portably capture before
        // C++20. The initialisers make ordinary copies instead.
        m_ui.pushDialog([mode = mode, entry = entry](QDialog& dialog) {
            auto& form = static_cast<TfmAdjustInvest&>(dialog);
            // The unit cost is 2000 / 100, shown with three decimals.
            EXPECT_EQ(form.edtCurrPrice->valueAsString(), u"20.000");
            form.cbbChangeType->setValueAsString(QString::fromLatin1(mode));
            form.cbbChangeTypeChange();
            // The handlers follow the order of typing: the field is entered, its text set, and
            // then the change reported.
            form.edtOperCBEnter();
            form.edtOperCB->SetAsString(QString::fromLatin1(entry));
            form.edtOperCBChange();
            form.btnSave->click();
        });
        ShowCostAdjustDialog(costParams("S1", "1", "2000", "100"));
        EXPECT_DOUBLE_EQ(sent("en_adjuct_invest").toDouble(), -500) << mode;
        // A cost adjustment leaves the profit alone by sending an explicit 0, just as the profit
        // dialog sends 0 for the cost.
        EXPECT_EQ(sent("en_adjust_profit"), u"0") << mode;
        EXPECT_EQ(sent("c_operator_type"), u"3");
    }
}

TEST_F(AdjustDialogsTest, AFuturesContractWithoutMultiplierShowsZeroUnitCostsAndWarns) {
    // Starts at -1, so a 0 proves that the script ran and read the field.
    double unitCost = -1;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfmAdjustInvest&>(dialog);
        unitCost = form.edtCurrPrice->GetAsFloat();
        form.edtOperPriceEnter();
        form.edtOperPrice->SetAsString(QStringLiteral("3"));
        // Without a multiplier there is no valid divisor for the unit cost, so it is shown as 0.
        // The warning is expected just once, although a price is typed as well.
        form.edtOperPriceChange();
        dialog.reject();
    });
    ShowCostAdjustDialog(costParams("SN", "1", "2000", "10"));
    EXPECT_EQ(unitCost, 0);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"期货属性尚未维护合约乘数！请先维护合约乘数！"}));
}

TEST_F(AdjustDialogsTest, AShortOptionsTargetCostIsNegative) {
    double target = 0;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TfmAdjustInvest&>(dialog);
        form.edtOperPriceEnter();
        form.edtOperPrice->SetAsString(QStringLiteral("1.5"));
        form.edtOperPriceChange();
        target = form.Target;
        dialog.reject();
    });
    ShowCostAdjustDialog(costParams("SO", "2", "3000", "10"));
    // 1.5 x 10 units gives 15, so 1500 implies a contract factor of 100. The sign is turned
    // because the row carries flag 2.
    EXPECT_DOUBLE_EQ(target, -1500);
}

TEST_F(AdjustDialogsTest, TheProfitDialogSendsTheProfitChangeAndShowsAFailure) {
    // The call itself succeeds and the error is in the reply, so the dialog has to evaluate
    // ErrCode and show ErrMsg.
    m_reply = QStringLiteral("<ErrCode>1</ErrCode><ErrMsg>实例持仓不存在</ErrMsg>");
    bool stayedOpen = false;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TadjustBenefitFrm&>(dialog);
        form.cbbChangeType->setValueAsString(QStringLiteral("2"));
        form.cbbChangeTypeChange();
        EXPECT_EQ(form.lblProfit->text(), u"变动收益");
        // In mode 2 the entry is already the change, so 300 is sent as it stands and not set
        // against the 500 of the holding.
        form.edtOperProfit->SetAsString(QStringLiteral("300"));
        form.edtOperProfitChange();
        form.btnSave->click();
        // Read before reject(), which would end the dialog anyway. After a failed save the entry
        // must remain available for another try.
        stayedOpen = form.result() != QDialog::Accepted;
        dialog.reject();
    });
    ShowProfitAdjustDialog(QStringLiteral("1|101|11|21|1|S1|H1|T1|1|1|500"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_DOUBLE_EQ(sent("en_adjust_profit").toDouble(), 300);
    EXPECT_EQ(sent("en_adjuct_invest"), u"0");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"收益调整失败:实例持仓不存在"}));
}

TEST_F(AdjustDialogsTest, AStockholderOfTypeFiveListsTheSeatsOfItsMarketOthersOnlyTheirOwnSeat) {
    TfmSeat seats;
    SetSeatsForStockholder(QStringLiteral("H1"), QStringLiteral("a"), &seats);
    EXPECT_EQ(seats.Items(), QStringList({"T1|港股席位"}));
    EXPECT_EQ(seats.valueAsString(), u"T1");
    execute(QStringLiteral("update tstockholder set c_stockholder_type = '5' where vc_stockholder_id = 'H1'"));
    // The same control is filled a second time. T1 appears once in the result, so the new list
    // replaces the old one.
    SetSeatsForStockholder(QStringLiteral("H1"), QStringLiteral("a"), &seats);
    EXPECT_EQ(seats.ListMode(), 2);
    EXPECT_EQ(seats.Items(), QStringList({"T1|港股席位", "T3|港股备用席位"}));
}

} // namespace
