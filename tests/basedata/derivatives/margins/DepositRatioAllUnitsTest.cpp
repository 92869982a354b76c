// Margin settings for every asset unit (-1), current and dated: listed as "所有资产单元" for an operator without unit
// rights and for one with them, and modified and deleted through the frame and its dialog.
#include <memory>

#include <gtest/gtest.h>

#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"
#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"
#include "basedata/derivatives/margins/HisFutureDepositRatioSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/derivatives/DepositRatioFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Runs the same four checks on the current and the dated margin list, each for an operator with
// and one without rights on unit 11. SetUp loads the data script, logs in, builds the frame the
// case names and fills its list. The tests then find the setting for unit -1 by its row text and
// modify or delete it through the frame. Results are checked both in the table and in the list,
// since a correct write could still leave the list wrong.
struct AllUnitsCase : testsupport::LabelledCase {
    bool dated;
    int operatorNo;
    const char* table;
    const char* allUnitsRow; ///< contract, broker and asset unit of the setting for every unit
    const char* unitRow;     ///< the same of a setting for unit 11, which only operator 1001 holds rights on
};

class DepositRatioAllUnitsTest : public DepositRatioFixture, public testing::WithParamInterface<AllUnitsCase> {
protected:
    // The order matters: the data and the login must stand before the frame is built and
    // RunSelection() reads the list.
    void SetUp() override {
        DepositRatioFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/deposit_ratio_all_units.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(GetParam().operatorNo);
        if (GetParam().dated) {
            // The history form is held through the pointer to the current form, so the tests call
            // both lists through one interface.
            m_frame = std::make_unique<THisFutureDepositRatioSetForm>();
        } else {
            m_frame = std::make_unique<TFutureDepositRatioSetFrameForm>();
        }
        m_frame->InitFrame(QStringLiteral("3312;0;43;"));
        m_frame->RunSelection();
    }
    /// The list's row number of the setting for every unit; -1 when it is not listed.
    int allUnitsRow() {
        const QStringList rows = listed(m_frame->queryInfo);
        // Compares whole row texts, so "ESM7|F001|-1" does not match a row that merely contains
        // it.
        return int(rows.indexOf(QLatin1String(GetParam().allUnitsRow)));
    }
    /// Puts the list on the setting for every unit.
    void goToAllUnitsRow() {
        const int row = allUnitsRow();
        ASSERT_GE(row, 0) << listed(m_frame->queryInfo).join(u'\n').toStdString();
        // indexOf counts from 0 and setRecNo from 1, so the row found at index 0 is record 1.
        m_frame->queryInfo->setRecNo(row + 1);
    }
    QStringList allUnitsMargins() {
        return rows(QStringLiteral("select en_basic_margin, en_maintain_margin from ") +
                    QLatin1String(GetParam().table) + QStringLiteral(" where l_asset_id = -1"));
    }
    // Looks up a grid column by its field name, which keeps the tests independent of the column
    // order; -1 when the grid has no such column.
    int unitColumn(const char* field) const {
        const QList<TColumnEh> columns = m_frame->dbgridEhInfo->Columns();
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].FieldName == QLatin1String(field)) {
                return i;
            }
        }
        return -1;
    }

    std::unique_ptr<TFutureDepositRatioSetFrameForm> m_frame;
};

TEST_P(DepositRatioAllUnitsTest, TheSettingForEveryUnitIsListedByItsName) {
    const int row = allUnitsRow();
    ASSERT_GE(row, 0) << listed(m_frame->queryInfo).join(u'\n').toStdString();
    // Checks the text the grid shows, where the unit appears by name and not as the stored -1.
    EXPECT_EQ(m_frame->dbgridEhInfo->model().displayText(row, unitColumn("VC_ASSET_NAME")),
              QStringLiteral("所有资产单元"));
    m_frame->RefreshQuery();
    EXPECT_GE(allUnitsRow(), 0) << "the template's own re-read lists it too";
}

TEST_P(DepositRatioAllUnitsTest, ASettingForOneUnitNeedsTheRightOnIt) {
    // Comparing two truth values tests both directions: operator 1001 must see the row of unit 11,
    // and operator 1 must not.
    EXPECT_EQ(listed(m_frame->queryInfo).contains(QLatin1String(GetParam().unitRow)), GetParam().operatorNo == 1001)
        << listed(m_frame->queryInfo).join(u'\n').toStdString();
}

TEST_P(DepositRatioAllUnitsTest, TheSettingForEveryUnitCanBeModified) {
    goToAllUnitsRow();
    // Queued ahead of the click that opens the dialog. Both margins get new values, so the check
    // below covers the two fields in one row.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFutureDepositRatioEditForm&>(dialog);
        form.edtBasicMargin->SetAsString(QStringLiteral("15000"));
        form.edtMaintainMargin->SetAsString(QStringLiteral("14500"));
        form.btnOk->click();
    });
    m_frame->btnModifyOwnClick();
    // A list of one element also proves that the change added no second setting for unit -1.
    EXPECT_EQ(allUnitsMargins(), QStringList{QStringLiteral("15000|14500")})
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_GE(allUnitsRow(), 0) << listed(m_frame->queryInfo).join(u'\n').toStdString();
}

TEST_P(DepositRatioAllUnitsTest, TheSettingForEveryUnitCanBeDeleted) {
    // Taken before the deletion, so that the count afterwards can show that exactly one row went
    // and the settings of other units stayed.
    const QStringList before = rows(QStringLiteral("select count(*) from ") + QLatin1String(GetParam().table));
    goToAllUnitsRow();
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_frame->btnDeleteOwnClick();
    EXPECT_TRUE(allUnitsMargins().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ") + QLatin1String(GetParam().table)),
              QStringList{QString::number(before.value(0).toInt() - 1)});
    // allUnitsRow() gives -1 for a row that is not listed, so a negative value means the list was
    // renewed after the deletion.
    EXPECT_LT(allUnitsRow(), 0);
}

// In the dated cases both rows name contract ESZ6 and broker F001 and differ in the unit alone, so
// the unit right decides whether the second is listed.
INSTANTIATE_TEST_SUITE_P(
    Lists, DepositRatioAllUnitsTest,
    testing::Values(
        AllUnitsCase{
            {"current_without_unit_rights"}, false, 1, "tmavufuturedepositratio", "ESM7|F001|-1", "ESH7|F001|11"},
        AllUnitsCase{
            {"current_with_unit_rights"}, false, 1001, "tmavufuturedepositratio", "ESM7|F001|-1", "ESH7|F001|11"},
        AllUnitsCase{
            {"history_without_unit_rights"}, true, 1, "thismavufuturedepositratio", "ESZ6|F001|-1", "ESZ6|F001|11"},
        AllUnitsCase{
            {"history_with_unit_rights"}, true, 1001, "thismavufuturedepositratio", "ESZ6|F001|-1", "ESZ6|F001|11"}),
    testsupport::byLabel);

} // namespace
