/*
 * Tests the cash-availability frames from outside, by opening a frame, scripting the dialog it
 * shows and then reading back the message boxes, the grid texts and the tables. A case queues its
 * dialog handler in m_ui before it triggers the add or modify click, because the handler is what
 * fills the dialog and presses OK while that click is still running. Configuration saves are
 * judged by the pair that speeds() returns, which sets the configuration's speed beside that of
 * the matching business deal row. The parameterised suites at the end send one refused field value
 * at a time through expectRefused and compare the tables before and after.
 */
#include "basedata/funds/markets/MAVUCashEnableconfigEdit.h"

#include <QFile>
#include <QTabWidget>

#include "basedata/funds/markets/MAVUCashEnablealgorithmEdit.h"
#include "basedata/funds/markets/MAVUCashEnablealgorithmSetFrame.h"
#include "basedata/funds/markets/MAVUCashEnableconfigSetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/funds/FundsFixture.h"
#include "tests/support/NativeSql.h"

/// The cash-availability frames on data/cash.sql, operator 1001 with menu 3308's extra rights "2".
class CashEnableTest : public FundsFixture {
protected:
    void SetUp() override {
        FundsFixture::SetUp();
        loadData(QStringLiteral("cash.sql"));
    }

    // Callers name both template arguments, since Edit cannot be deduced from a lambda passed as a
    // std::function. The cast to Edit is unchecked, so Edit must be the dialog class that Frame
    // really opens.
    template <class Frame, class Edit> void modifyFirst(Frame& frame, const std::function<void(Edit&)>& edit) {
        frame.InitFrame(QStringLiteral("3308;x;28;"));
        frame.RefreshQuery();
        // The handler holds `edit` by reference. That is enough because the dialog runs inside
        // btnModifyClick below, before this call returns.
        m_ui.pushDialog([&edit](QDialog& dialog) {
            auto& form = static_cast<Edit&>(dialog);
            edit(form);
            form.btnOk->click();
        });
        frame.btnModifyClick();
    }
    /// Opens the frame's first row, gives the case's control its value and presses OK: the case's box is shown and
    /// the rows of `selects` stay as they were.
    void expectRefused(TfmBaseMgntTemplateFrame& frame, const QStringList& selects, const FieldRefusalCase& refused) {
        // Joins the rows of the selects into one list, so a change in one of several tables is
        // enough to make the comparison fail. The selects need an order by, otherwise equal
        // contents could come back in another order.
        const auto all = [this, &selects] {
            QStringList found;
            for (const QString& select : selects) {
                found += rows(select);
            }
            return found;
        };
        // Taken before the frame opens, so that a write made while opening or refreshing it would
        // be noticed as well.
        const QStringList before = all();
        frame.InitFrame(QStringLiteral("3308;x;28;"));
        frame.RefreshQuery();
        EXPECT_FALSE(ModifyCurrentRow(frame, m_ui, refused));
        // The whole list is compared, so a second box fails the case just as a missing or
        // different one does. The texts in the case are UTF-8 bytes and are converted here.
        EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(refused.box)}));
        EXPECT_EQ(all(), before);
    }
    /// The texts the grid shows in its first row, column by column.
    static QStringList shownRow(TDBGridEh* grid) {
        // Reads the model's display data and not the dataset, so a case sees the translated texts,
        // such as "T+2交收" where the table holds the speed 2.
        QStringList texts;
        for (int column = 0; column < grid->model().columnCount(); ++column) {
            texts.append(grid->model().index(0, column).data().toString());
        }
        return texts;
    }
    // Gives one "delivery speed|clear speed" entry per configuration that has a business deal row
    // with the same market, security type and direction. A configuration without such a row gives
    // no entry. With the loaded data the result is "2|2".
    QStringList speeds() {
        return rows(QStringLiteral("select a.l_delivery_speed, b.c_clear_speed from tmavucashenableconfig a, "
                                   "tbusinessdealconfig b where a.c_market_no = b.c_market_no and a.c_stock_type = "
                                   "b.c_stock_type and a.c_entrust_direction = b.c_entrust_direction"));
    }
};

TEST_F(CashEnableTest, TheAlgorithmRightAloneShowsOnlyTheAlgorithmPage) {
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "3308;x;", 28));
    auto& form = static_cast<TLoadFrameForm&>(*host);
    // The hidden page still counts as a tab, hence 2. The assertion stops the test before
    // widget(1) is used on a widget that has no such page.
    ASSERT_EQ(form.pgBase->count(), 2);
    EXPECT_FALSE(form.pgBase->isTabVisible(0));
    EXPECT_TRUE(form.pgBase->isTabVisible(1));
    EXPECT_NE(form.pgBase->widget(1)->findChild<TMAVUCashEnablealgorithmSetFrameForm*>(), nullptr);
}

TEST_F(CashEnableTest, TheListShowsOnlyConfigurationsOfExistingSecurityTypesWithTheirTexts) {
    TMAVUCashEnableconfigSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3308;x;28;"));
    frame.RefreshQuery();
    // The record count, the row's texts and the footer's count have to agree on a single row.
    EXPECT_EQ(frame.queryInfo->RecordCount(), 1);
    EXPECT_EQ(shownRow(frame.dbgridEhInfo),
              QStringList({QStringLiteral("港交所"), QStringLiteral("港股"), QStringLiteral("买入"),
                           QStringLiteral("T+N交收"), QStringLiteral("T+2交收"), QStringLiteral("18:00:00")}));
    ASSERT_NE(frame.dbgridEhInfo->Footer(), nullptr);
    EXPECT_EQ(frame.dbgridEhInfo->FooterText(0), QStringLiteral("共 1 条"));
}

// Starts from "2|2" and enters 1. A save that wrote just the configuration would give "1|2".
TEST_F(CashEnableTest, ANewSpeedAlignsTheBusinessDealRowInTheSameSave) {
    TMAVUCashEnableconfigSetFrameForm frame;
    modifyFirst<TMAVUCashEnableconfigSetFrameForm, TMAVUCashEnableconfigEditForm>(
        frame, [](TMAVUCashEnableconfigEditForm& form) { form.edtDeliverySpeed->SetAsString(QStringLiteral("1")); });
    EXPECT_EQ(speeds(), QStringList{QStringLiteral("1|1")});
}

TEST_F(CashEnableTest, AFailedSaveLeavesBothRowsAsTheyWere) {
    // Makes the database refuse updates of the configuration table. The business deal row must
    // then keep its 2 too, whichever of the two rows the save writes first; "2|1" would mean that
    // half of the save was kept.
    testsupport::refuse(database(), {.table = "tmavucashenableconfig", .write = testsupport::Write::Update});
    TMAVUCashEnableconfigSetFrameForm frame;
    modifyFirst<TMAVUCashEnableconfigSetFrameForm, TMAVUCashEnableconfigEditForm>(
        frame, [](TMAVUCashEnableconfigEditForm& form) { form.edtDeliverySpeed->SetAsString(QStringLiteral("1")); });
    EXPECT_EQ(speeds(), QStringList{QStringLiteral("2|2")});
}

// The value -1 is stored in the configuration but not carried over: "2|2" becomes "-1|2", where an
// ordinary speed such as 1 changes both sides.
TEST_F(CashEnableTest, SpeedMinusOneLeavesTheBusinessDealRowAndShowsTheEnteredRule) {
    TMAVUCashEnableconfigSetFrameForm frame;
    modifyFirst<TMAVUCashEnableconfigSetFrameForm, TMAVUCashEnableconfigEditForm>(
        frame, [](TMAVUCashEnableconfigEditForm& form) { form.edtDeliverySpeed->SetAsString(QStringLiteral("-1")); });
    EXPECT_EQ(speeds(), QStringList{QStringLiteral("-1|2")});
    // Columns count from 0, so 4 is the fifth one, which reads "T+2交收" in the list test. The grid
    // is not refreshed here by the test, so the modify itself has to bring the new text.
    EXPECT_EQ(shownRow(frame.dbgridEhInfo).at(4), QStringLiteral("-1=录入为准"));
}

TEST_F(CashEnableTest, AnExistingConfigurationIsRefused) {
    TMAVUCashEnableconfigSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3308;x;28;"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMAVUCashEnableconfigEditForm&>(dialog);
        // The values entered from here on repeat the key of a configuration that is already there.
        // The speed 3 differs from the stored 2, so a row overwritten in spite of the refusal
        // would show in speeds().
        form.fmrktExch->SetValue(QStringLiteral("a"));
        // The picker's validation handler is called by hand after the value has been set from
        // code.
        form.fmrktExchValidate();
        form.fmstcktyp->SetValue(QStringLiteral("0"));
        form.fmstcktypValidate();
        form.fmEntrustDirection->SetValue(QStringLiteral("1"));
        form.fmDicDeliveryType->SetValue(QStringLiteral("1"));
        form.edtDeliverySpeed->SetAsString(QStringLiteral("3"));
        form.btnOk->click();
    });
    frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条资金可用配置已存在,请重新录入!")});
    EXPECT_EQ(speeds(), QStringList{QStringLiteral("2|2")});
}

TEST_F(CashEnableTest, TheSecurityTypesOfferedAreThoseTheOperatorMayManage) {
    // Builds a new form on each call, so the second reading sees the changed right. The plain auto
    // return type yields a value, which outlives the temporary form.
    const auto offered = [] { return TMAVUCashEnableconfigEditForm().fmstcktyp->Items(); };
    EXPECT_EQ(offered().size(), 3) << "an operator without listed types may take every type";
    execute(QStringLiteral("update toperator set vc_manage_right = '1,2' where l_operator_no = 1001"));
    // The update above goes straight to the table, so the operator's entry is refreshed by name
    // before the next form is built.
    RefreshTabmem(QStringLiteral("toperator|3|1001"));
    // The right names types 1 and 2, yet one entry is offered: the list holds what the right and
    // the offered types have in common.
    EXPECT_EQ(offered(), QStringList{QStringLiteral("1|港股权证")});
}

TEST_F(CashEnableTest, AlgorithmsOfUnitsWithoutRightsOneAndTwoAreNotListed) {
    TMAVUCashEnablealgorithmSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3308;x;28;"));
    frame.RefreshQuery();
    // Asserted before the field is read, since the lines below speak about the one row that is
    // left.
    ASSERT_EQ(frame.queryInfo->RecordCount(), 1);
    EXPECT_EQ(frame.queryInfo->FieldByName(QStringLiteral("l_asset_id"))->AsString(), QStringLiteral("11"));
    EXPECT_EQ(shownRow(frame.dbgridEhInfo).at(2), QStringLiteral("美元"));
    ASSERT_NE(frame.dbgridEhInfo->Footer(), nullptr);
    EXPECT_EQ(frame.dbgridEhInfo->FooterText(0), QStringLiteral("共 1 条"));
}

TEST_F(CashEnableTest, AnExistingAlgorithmIsRefused) {
    TMAVUCashEnablealgorithmSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3308;x;28;"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMAVUCashEnablealgorithmEditForm&>(dialog);
        // Every choice that the refusal suite below shows to be required is filled in, so the box
        // that appears is about the existing algorithm and not about an empty field.
        form.fmfnd->SetValue(QStringLiteral("1"));
        form.fmfndValidate();
        form.fmAsset->SetValue(QStringLiteral("11"));
        form.cboCurrency->setValueAsString(QStringLiteral("USD"));
        form.fmDicEnableFlag->SetValue(QStringLiteral("1"));
        form.fmDicAlgorithmType->SetValue(QStringLiteral("1"));
        form.fmDicCashEnable->SetValue(QStringLiteral("1"));
        form.btnOk->click();
    });
    frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条资金可用算法已存在,请重新录入!")});
}
// A fixture class of its own ties these cases to the configuration frame; the algorithm frame has
// a second class with its own values.
class CashEnableRefusalTest : public CashEnableTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(CashEnableRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    TMAVUCashEnableconfigSetFrameForm frame;
    // Both tables are compared because a configuration save can also write the business deal row.
    expectRefused(frame,
                  {QStringLiteral("select * from tmavucashenableconfig order by 1, 2, 3"),
                   QStringLiteral("select * from tbusinessdealconfig order by 1, 2, 3")},
                  GetParam());
}

// The names given are those of the dialog's controls. The -2 lies just below -1, which an earlier
// test saves, so the two together fix the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Fields, CashEnableRefusalTest,
    testing::Values(FieldRefusalCase{{"NoDeliveryType"}, "fmDicDeliveryType", "", "交收类型不能为空！"},
                    FieldRefusalCase{{"EmptySpeed"}, "edtDeliverySpeed", "", "交收速度不能为空！"},
                    FieldRefusalCase{{"SpeedBelowMinusOne"}, "edtDeliverySpeed", "-2", "交收速度不能小于-1！"}),
    testsupport::byLabel);

class CashAlgorithmRefusalTest : public CashEnableTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(CashAlgorithmRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    TMAVUCashEnablealgorithmSetFrameForm frame;
    // One select is enough here, as the algorithm cases look at the algorithm table alone.
    expectRefused(frame, {QStringLiteral("select * from tmavucashenablealgorithm order by 1, 2, 3")}, GetParam());
}

// The key pickers are locked in modify mode; the three choices the row holds besides are required.
INSTANTIATE_TEST_SUITE_P(
    Fields, CashAlgorithmRefusalTest,
    testing::Values(FieldRefusalCase{{"NoEnableFlag"}, "fmDicEnableFlag", "", "启用标志不能为空！"},
                    FieldRefusalCase{{"NoMode"}, "fmDicAlgorithmType", "", "可用模式不能为空！"},
                    FieldRefusalCase{{"NoScope"}, "fmDicCashEnable", "", "算法控制范围不能为空！"}),
    testsupport::byLabel);
