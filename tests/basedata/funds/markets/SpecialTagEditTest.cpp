#include "basedata/funds/markets/SpecialTagEdit.h"

#include "basedata/funds/markets/SpecialTagQuery.h"

#include "basedata/funds/markets/MAVUInterfaceRelationEdit.h"
#include "basedata/funds/markets/MAVUInterfaceRelationSetFrame.h"
#include "basedata/funds/markets/SpecialTagSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/funds/FundsFixture.h"

namespace {

/// What the operator finds editable in the FIX tag dialog.
struct TagLocks {
    bool value = false;
    bool valueType = false;
    bool sendCancel = false;
    bool canModify = false;
    bool repeatMode = false;
    bool fund = false;
    bool asset = false;
    QString repeatValue;
};

} // namespace

/// The FIX tags and the interface relations of data/cash.sql.
class SpecialTagEditTest : public FundsFixture {
protected:
    void SetUp() override {
        FundsFixture::SetUp();
        loadData(QStringLiteral("cash.sql"));
    }

    /// Opens the tag row of that tag for modify and reads which controls can be changed.
    TagLocks openTag(const char* tag) {
        TSpecialTagSetFrameForm frame;
        frame.InitFrame(QStringLiteral("3313;x;52;"));
        frame.RefreshQuery();
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            if (frame.queryInfo->FieldByName(QStringLiteral("L_TAG"))->AsString() == QLatin1String(tag)) {
                break;
            }
        }
        TagLocks editable;
        m_ui.pushDialog([&editable](QDialog& dialog) {
            auto& form = static_cast<TSpecialTagEditForm&>(dialog);
            editable = {form.edtValue->isEnabled(),
                        form.cboValueType->isEnabled(),
                        form.cboSendCancel->isEnabled(),
                        form.cboCanModify->isEnabled(),
                        form.cboRepeatGroupMode->isEnabled(),
                        !form.fmFund1->ReadOnly() && form.fmFund1->isEnabled(),
                        !form.fmAsset1->ReadOnly() && form.fmAsset1->isEnabled(),
                        form.cboRepeatGroupMode->valueAsString()};
        });
        frame.btnModifyClick();
        return editable;
    }
};

TEST_F(SpecialTagEditTest, ARowThatMayNotBeModifiedLocksItsValuesAndKeys) {
    const TagLocks editable = openTag("6001");
    EXPECT_FALSE(editable.value);
    EXPECT_FALSE(editable.valueType);
    EXPECT_FALSE(editable.sendCancel);
    EXPECT_FALSE(editable.canModify);
    EXPECT_FALSE(editable.repeatMode);
    EXPECT_FALSE(editable.fund);
    EXPECT_FALSE(editable.asset);
    EXPECT_EQ(editable.repeatValue, QStringLiteral("2"));
}

TEST_F(SpecialTagEditTest, TagOneShowsRepeatModeThreeReadOnly) {
    const TagLocks editable = openTag("1");
    EXPECT_TRUE(editable.value);
    EXPECT_FALSE(editable.repeatMode);
    EXPECT_EQ(editable.repeatValue, QStringLiteral("3"));
    EXPECT_FALSE(editable.fund);
}

TEST_F(SpecialTagEditTest, TheGridNamesTheAllValues) {
    TSpecialTagSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3313;x;52;"));
    frame.RefreshQuery();
    frame.queryInfo->First();
    const int row = frame.queryInfo->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString() == u"-1" ? 0 : 1;
    QStringList shown;
    for (int column : {1, 2, 3, 5, 7}) {
        shown.append(frame.dbgridEhInfo->model().index(row, column).data().toString());
    }
    EXPECT_EQ(shown, QStringList({QStringLiteral("所有券商"), QStringLiteral("所有区域"), QStringLiteral("所有市场"),
                                  QStringLiteral("所有基金"), QStringLiteral("所有资产单元")}));
}

// The query dialog's unit items carry the unit number as their third part, the "all" item too.
TEST_F(SpecialTagEditTest, TheQueryListsTheUnitsWithTheirNumberAsThirdPart) {
    TQuerySpecialTagForm form;
    const QStringList items = form.fmAsset->Items();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first(), QStringLiteral("-1|所有资产单元|-1"));
    for (const QString& item : items) {
        EXPECT_EQ(item.section(u'|', 2), item.section(u'|', 0, 0)) << item.toStdString();
    }
}

TEST_F(SpecialTagEditTest, ASecondRelationOfTheSameExternalValueIsRefused) {
    TMAVUInterfaceRelationSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3310;x;30;"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMAVUInterfaceRelationEditForm&>(dialog);
        form.cboRelationType->setValueAsString(QStringLiteral("0"));
        form.edtInterface->SetAsString(QStringLiteral("HKEX"));
        form.fmMarket->SetValue(QStringLiteral("a"));
        form.btnOk->click();
    });
    frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("已存在该记录")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavuinterfacerelation where vc_interface = 'HKEX'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(SpecialTagEditTest, ARelationOfAMarketThatIsGoneShowsAnEmptyName) {
    TMAVUInterfaceRelationSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3310;x;30;"));
    frame.RefreshQuery();
    QStringList shown;
    for (int row = 0; row < frame.dbgridEhInfo->model().rowCount(); ++row) {
        shown.append(frame.dbgridEhInfo->model().index(row, 1).data().toString() + u'|' +
                     frame.dbgridEhInfo->model().index(row, 2).data().toString() + u'|' +
                     frame.dbgridEhInfo->model().index(row, 0).data().toString());
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({QStringLiteral("HKEX|港交所|境外期货对账文件：市场对应关系"),
                                  QStringLiteral("OLD||境外期货对账文件：市场对应关系")}));
}

class SpecialTagRefusalTest : public SpecialTagEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

const std::string kLongRemarkText(1001, 'x');
const char* const kLongRemark = kLongRemarkText.c_str();

TEST_P(SpecialTagRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const QString tags = QStringLiteral("select * from tspecialtag order by l_tag");
    const QStringList before = rows(tags);
    TSpecialTagSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3313;x;52;"));
    frame.RefreshQuery();
    const bool saved = ModifyCurrentRow(frame, m_ui, GetParam());
    EXPECT_EQ(saved, QString::fromUtf8(GetParam().box).isEmpty());
    EXPECT_EQ(m_ui.boxTexts(), GetParam().box[0] ? QStringList({QString::fromUtf8(GetParam().box)}) : QStringList());
    if (!saved) {
        EXPECT_EQ(rows(tags), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SpecialTagRefusalTest,
    testing::Values(FieldRefusalCase{{"EmptyValue"}, "edtValue", "", "填入FIX报文中的值不能为空！"},
                    FieldRefusalCase{
                        {"RemarkLongerThanItsColumn"}, "edtRemark", kLongRemark, "备注长度不能超过1000个字节！"},
                    FieldRefusalCase{{"AnotherValueIsSaved"}, "edtValue", "ACC2", ""}),
    testsupport::byLabel);

class InterfaceRelationRefusalTest : public SpecialTagEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(InterfaceRelationRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const QString relations = QStringLiteral("select * from tmavuinterfacerelation order by vc_interface");
    const QStringList before = rows(relations);
    TMAVUInterfaceRelationSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3310;x;30;"));
    frame.RefreshQuery();
    frame.LocateKey(QStringLiteral("C_RELATION_TYPE|0^VC_INTERFACE|HKEX"));
    EXPECT_FALSE(ModifyCurrentRow(frame, m_ui, GetParam()));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(rows(relations), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, InterfaceRelationRefusalTest,
                         testing::Values(FieldRefusalCase{{"NoMarket"}, "fmMarket", "", "交易市场不能为空！"},
                                         FieldRefusalCase{{"SummaryLongerThanItsColumn"},
                                                          "edtSummary",
                                                          kLongRemark,
                                                          "备注长度不能超过256个字节！"}),
                         testsupport::byLabel);
