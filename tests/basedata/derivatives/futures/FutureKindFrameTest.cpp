// The kind list of kind 20: only kinds with both extension rows, modify only, one block for the kind and its
// extension and hours, and the kind-class button behind the edit right.
#include "basedata/derivatives/futures/FutureKindFrame.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "basedata/derivatives/futures/FutureKindEdit.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/NativeSql.h"

namespace {

// Loads the list of future kinds, changes a kind in the edit dialog and compares the stored rows
// and the notices sent. Each test builds its own frame, so a login made beforehand applies to it.
// A change needs a fixed order: initialise the frame, load the list, go to the row, queue the
// dialog script, click Modify. kindOne() reads back the three tables that a change touches, which
// shows whether they were written together.
class FutureKindFrameTest : public DerivativesFixture {
protected:
    static QStringList listed(TfmFutureKind& frame) {
        QStringList kinds;
        // Moves the frame's own cursor to the end of the list, so a caller that goes on to edit
        // must find its row again.
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            kinds.append(frame.queryInfo->FieldByName(QStringLiteral("l_kind_no"))->AsString());
        }
        return kinds;
    }
    /// Modifies kind 1 in the edit dialog: name, currency, a remark with a quote, the summer trading hours.
    void modifyKindOne(TfmFutureKind& frame) {
        frame.InitFrame(QStringLiteral("3304;0;20;"));
        frame.RefreshQuery();
        // The key is a list of FIELD|value pairs joined by '^'. Modify works on the current row,
        // so this must come after the query is loaded.
        frame.LocateKey(QStringLiteral("L_KIND_NO|1^C_MARKET_NO|8^VC_KIND_CODE|ES"));
        m_ui.pushDialog([](QDialog& dialog) {
            auto& form = static_cast<TFutureKindEditForm&>(dialog);
            form.edtKindName->SetAsString(QStringLiteral("标普迷你"));
            form.fmCurrency->SetValue(QStringLiteral("HKD"));
            // The quote would end a text literal if it were put into the SQL as it is; the test
            // expects it back unchanged.
            form.edtRemark->SetAsString(QStringLiteral("O'Neil"));
            form.edtDstTradeTime->SetAsString(QStringLiteral("08:00-07:00"));
            form.btnOk->click();
        });
        frame.btnModifyClick();
    }
    QStringList kindOne() {
        // The name comes from the kind, the currency and remark from its extension, and the summer
        // hours from the third table. If any of the three rows were missing, the result would be
        // empty.
        return rows(QStringLiteral("select t.vc_kind_name, a.vc_currency_no, a.vc_remark, c.vc_dst_trade_time from "
                                   "tfuturekind t, tmavufuturekind a, tmavumarketkindinfo c where t.l_kind_no = 1 and "
                                   "a.l_kind_no = 1 and c.l_kind_no = 1"));
    }
};

TEST_F(FutureKindFrameTest, ListsOnlyKindsWithBothExtensionRowsAndNeitherAddsNorDeletes) {
    TfmFutureKind frame;
    frame.InitFrame(QStringLiteral("3304;0;20;"));
    frame.RefreshQuery();
    EXPECT_EQ(listed(frame), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(frame.btnAdd->isHidden());
    EXPECT_TRUE(frame.btnDelete->isHidden());
    EXPECT_TRUE(frame.btnModify->isEnabled());
    EXPECT_TRUE(frame.btnKindClass->isEnabled());
}

TEST_F(FutureKindFrameTest, AModifyWritesTheKindItsExtensionAndHoursAndAnnouncesTheKind) {
    TfmFutureKind frame;
    modifyKindOne(frame);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(kindOne(), QStringList{QStringLiteral("标普迷你|HKD|O'Neil|08:00-07:00")});
    // One notice for the kind, although three tables were written.
    EXPECT_EQ(notices(), QStringList{QStringLiteral("tfuturekind|1:3")});
}

TEST_F(FutureKindFrameTest, AFailingHoursUpdateLeavesTheKindAndItsExtensionAsTheyWere) {
    // Refuses the update of the hours alone, so the name and the extension have no obstacle of
    // their own and can stay as they were only if the three writes form one unit.
    testsupport::refuse(database(), {.table = "tmavumarketkindinfo", .write = testsupport::Write::Update});
    TfmFutureKind frame;
    modifyKindOne(frame);
    EXPECT_EQ(kindOne(), QStringList{QStringLiteral("标普500|USD||06:00-05:00")});
    // A change that was not kept must not be announced either.
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(FutureKindFrameTest, WithoutTheEditRightTheClassDialogStaysShut) {
    login(1002);
    TfmFutureKind frame;
    frame.InitFrame(QStringLiteral("3304;0;20;"));
    EXPECT_FALSE(frame.btnKindClass->isEnabled());
    // Called directly, since the disabled button alone would not show that the handler checks the
    // right too.
    frame.btnKindClassClick();
    EXPECT_TRUE(m_ui.dialogs().empty());
}

class FutureKindFieldRefusalTest : public FutureKindFrameTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(FutureKindFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    TfmFutureKind frame;
    frame.InitFrame(QStringLiteral("3304;0;20;"));
    frame.RefreshQuery();
    // ModifyCurrentRow() edits the row the cursor stands on, so kind 1 is located first.
    frame.LocateKey(QStringLiteral("L_KIND_NO|1^C_MARKET_NO|8^VC_KIND_CODE|ES"));
    const bool saved = ModifyCurrentRow(frame, m_ui, GetParam());
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(saved, box.isEmpty());
    // The name of twenty bytes is saved and changes the row, so the old values are expected only
    // after a refusal.
    if (!box.isEmpty()) {
        EXPECT_EQ(kindOne(), QStringList{QStringLiteral("标普500|USD||06:00-05:00")});
    }
}

// The name limit counts two bytes for a Chinese character, not the three of UTF-8: ten characters
// make 20 and pass, fourteen make 28 and are refused. The number fields refuse both a text without
// digits and a digit followed by a letter.
INSTANTIATE_TEST_SUITE_P(
    Fields, FutureKindFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"LongName"}, "edtKindName", "标普五百指数期货迷你合约连续", "品种名称长度不能超过20个字节！"},
        FieldRefusalCase{{"NameOfTwentyBytes"}, "edtKindName", "标普五百指数期货迷你", ""},
        FieldRefusalCase{{"BuyLimitNoNumber"}, "edtBuyMax", "十手", "最大买入数量不是有效的数字！"},
        FieldRefusalCase{{"MarketSaleLimitNoNumber"}, "edtMarketSaleMax", "5a", "市价最大卖出数量不是有效的数字！"},
        FieldRefusalCase{{"NoCurrency"}, "fmCurrency", "", "合约币种不能为空！"},
        FieldRefusalCase{{"NoSummerHours"}, "edtDstTradeTime", "", "交易时间(夏令时)不能为空！"},
        FieldRefusalCase{{"NoWinterCloseHours"}, "edtUtcCloseTime", "", "休市时间(冬令时)不能为空！"}),
    testsupport::byLabel);

} // namespace
