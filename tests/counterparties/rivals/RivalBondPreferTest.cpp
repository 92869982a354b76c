// The bond allocation preferences: the dialog opened alone for one rival, its checks, and the list's names of the
// stored codes, on the rows of data/rivals.sql.
#include "counterparties/rivals/RivalBondPreferEditFrame.h"
#include "counterparties/rivals/RivalBondPreferSetFrame.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

// Declared by hand, so the signature must match the definition: C linkage keeps parameter types
// out of the symbol name, and a mismatch would still link. The tests below expect 1 after a save
// and 0 otherwise.
extern "C" int EditRivalBondPreferByOther(const char* rivalNo);

namespace {

class RivalBondPreferTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile file(QStringLiteral(MAVU_RIVALS_DATA_DIR "/rivals.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        const std::tuple<int, const char*, const char*> items[] = {{110000, "1", "AAA"},   {110000, "2", "AA+"},
                                                                   {60701, "1", "大于"},   {10075, "1", "中债登"},
                                                                   {10075, "2", "上清所"}, {10075, "3", "其他"}};
        // Cleared first, so that these three dictionaries hold exactly the items above, whatever
        // rows were there before.
        execute(QStringLiteral("delete from tdictionary where l_dictionary_no in (110000, 60701, 10075)"));
        for (const auto& [dictionary, item, name] : items) {
            execute(
                QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) "
                               "values (%1, '%2', '%3', '2')")
                    .arg(dictionary)
                    .arg(QString::fromUtf8(item), QString::fromUtf8(name)));
        }
        login(1001);
    }
    /// Saves through the export for rival `rival`, the dialog filled by `fill`.
    int saveByOther(const char* rival, const std::function<void(TRivalBondPreferEdit&)>& fill) {
        // Queued before the export is called, since the dialog runs inside that call. The handler
        // keeps its own copy of `fill`. The cast is unchecked: the next dialog to open must be a
        // TRivalBondPreferEdit.
        m_ui.pushDialog([fill](QDialog& dialog) {
            auto& form = static_cast<TRivalBondPreferEdit&>(dialog);
            fill(form);
            form.btnOk->click();
        });
        return EditRivalBondPreferByOther(rival);
    }
};

TEST_F(RivalBondPreferTest, AMissingOrMalformedRivalGivesZeroWithoutADialog) {
    // A number without a rival, a text that is no number, and an empty text.
    for (const char* rival : {"999", "abc", ""}) {
        EXPECT_EQ(EditRivalBondPreferByOther(rival), 0) << rival;
    }
    // A refused save gives 0 as well, so the return value alone would not show that the rival is
    // checked before a dialog opens.
    EXPECT_TRUE(m_ui.dialogs().empty());
}

TEST_F(RivalBondPreferTest, ASaveForARivalIsDoneOnceAndItsCodesAreListedByName) {
    const auto fill = [](TRivalBondPreferEdit& form) {
        form.fmDicBondAppraise->SetValue(QStringLiteral("1,2"));
        form.fmDicCompareDirection->SetValue(QStringLiteral("1"));
        form.EdtRestDays->setText(QStringLiteral("365"));
    };
    EXPECT_EQ(saveByOther("2", fill), 1);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("债券排券偏好设置成功")));
    // One row with its columns joined by '|': rival 2, ratings "1,2" kept as one comma-separated
    // text, direction 1, 365 days.
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, vc_bond_appraise, c_compare_direction, vc_rest_days from "
                                  "trivalbondprefer")),
              QStringList({QStringLiteral("2|1,2|1|365")}));
    // The same input again, so only the row already stored for rival 2 can cause the refusal.
    EXPECT_EQ(saveByOther("2", fill), 0);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("此交易对手已经设置债券排券偏好，请重新选择！")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trivalbondprefer")).value(0), u"1");

    TRivalBondPreferSet frame;
    frame.InitFrame(QString());
    frame.RefreshQuery();
    // Asserted rather than expected, because `textOf` reads row 0 of the grid.
    ASSERT_EQ(frame.queryInfo->RecordCount(), 1);
    const QList<TColumnEh>& columns = frame.dbgridEhInfo->Columns();
    // Finds the column by field name and gives the text the grid's model returns for row 0. An
    // unknown field gives an empty string, which fails the comparison.
    const auto textOf = [&](const char* field) {
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].FieldName == QLatin1String(field)) {
                return frame.dbgridEhInfo->model().data(frame.dbgridEhInfo->model().index(0, c)).toString();
            }
        }
        return QString();
    };
    // The stored "1,2" is split and each code looked up in dictionary 110000: 1 gives AAA, 2 gives
    // AA+.
    EXPECT_EQ(textOf("VC_BOND_APPRAISE"), QStringLiteral("AAA,AA+"));
    EXPECT_EQ(textOf("VC_RIVLA_NAME"), QStringLiteral("乙证券"));
}

TEST_F(RivalBondPreferTest, TheBondTypesAreTheInterbankMarketsBondClassTypes) {
    // Market, type, name and asset class. Only A and B may be listed: S is in market 5 but has
    // class 9, and C has class 3 but is in market 1.
    const char* const types[] = {"('5', 'A', '国债', '3')", "('5', 'B', '金融债', '3')", "('5', 'S', '利率互换', '9')",
                                 "('1', 'C', '公司债', '3')"};
    for (const char* type : types) {
        execute(QStringLiteral("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) "
                               "values %1")
                    .arg(QString::fromUtf8(type)));
    }
    QStringList listed;
    m_ui.pushDialog([&listed](QDialog& dialog) {
        // Read while the dialog is open, then rejected so that nothing is saved.
        listed = static_cast<TRivalBondPreferEdit&>(dialog).fmStockType1->Items();
        dialog.reject();
    });
    EditRivalBondPreferByOther("2");
    EXPECT_EQ(listed, QStringList({QStringLiteral("A|国债"), QStringLiteral("B|金融债")}));
}

struct RestDaysCase {
    const char* name;
    const char* days;
    const char* direction;
    const char* refusal; ///< empty: saved
};

// Every case saves for rival 1, so each needs a table without a row for that rival; a leftover one
// would be refused as a duplicate.
class RestDaysTest : public RivalBondPreferTest, public ::testing::WithParamInterface<RestDaysCase> {};

TEST_P(RestDaysTest, RemainingDaysAreCheckedBeforeTheSave) {
    const RestDaysCase& c = GetParam();
    const int saved = saveByOther("1", [&c](TRivalBondPreferEdit& form) {
        form.EdtRestDays->setText(QString::fromUtf8(c.days));
        form.fmDicCompareDirection->SetValue(QString::fromUtf8(c.direction));
    });
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(saved, refusal.isEmpty() ? 1 : 0);
    // A refusal must show its own message and also leave the table empty.
    if (!refusal.isEmpty()) {
        EXPECT_TRUE(m_ui.boxTexts().contains(refusal)) << m_ui.boxTexts().join(u'\n').toStdString();
        EXPECT_EQ(rows(QStringLiteral("select count(*) from trivalbondprefer")).value(0), u"0");
    }
}

// The check is one-sided: days need a direction, but a direction without days is saved. The upper
// limit is inclusive: 1000000000 is saved, 1000000001 refused. The first field becomes part of the
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestDaysTest,
    ::testing::Values(RestDaysCase{"days_without_direction", "30", "", "您已经维护了剩余天数，请维护比较方向！"},
                      RestDaysCase{"direction_without_days", "", "1", ""},
                      RestDaysCase{"pasted_letters", "12a", "1", "剩余天数:不能大于200000000"},
                      RestDaysCase{"too_many_days", "1000000001", "1", "剩余天数:不能大于1000000000"},
                      RestDaysCase{"at_the_limit", "1000000000", "1", ""}),
    [](const ::testing::TestParamInfo<RestDaysCase>& info) { return std::string(info.param.name); });

} // namespace
