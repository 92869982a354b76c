/*
 * Checks which funds, asset units and combis the pickers list under each list mode, where a mode
 * narrows the list to units the logged-in operator holds a certain right on. The combo boxes and
 * the frames are set up alike and must give the same ids, though frames return them inside
 * bar-separated texts. Other tests vary the layer down to which rights are kept, change the mode
 * while something is chosen, and change the operator between refreshes.
 */
#include <gtest/gtest.h>

#include "platform/base/Session.h"
#include "platform/controls/PickerCombos.h"
#include "platform/controls/PickerFrames.h"
#include "platform/memtable/Tabmem.h"
#include "tests/platform/controls/PickerFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

QString idsOf(const QList<TSearchItem>& items) {
    QStringList ids;
    for (const TSearchItem& item : items) {
        ids.append(item.id);
    }
    return ids.join(QLatin1Char(','));
}

/// The ids in field `field` of a frame's "a|b|…" items.
QString idsOf(const QStringList& items, int field) {
    QStringList ids;
    for (const QString& item : items) {
        ids.append(item.section(QLatin1Char('|'), field, field));
    }
    return ids.join(QLatin1Char(','));
}

/// A list mode, a fund limit of the asset-unit and combi pickers, and the ids each picker lists for operator 1001.
struct ModeCase : LabelledCase {
    TListMode mode;
    const char* fundLimit;
    const char* funds;
    const char* assets;
    const char* combis;
};

class ListModes : public PickerFixture, public testing::WithParamInterface<ModeCase> {};

using ListModePickers = PickerFixture;

TEST_P(ListModes, PickersListTheUnitsHeldWithTheRightOfTheMode) {
    const ModeCase& c = GetParam();
    const QString fundLimit = QString::fromLatin1(c.fundLimit);
    TFundCombox fundCombo;
    // The fund picker gets the mode but no fund limit, which is why the case limited to fund 2
    // still expects funds 1,2.
    fundCombo.SetListMode(c.mode);
    TAssetCombox assetCombo;
    assetCombo.SetListMode(c.mode);
    assetCombo.SetFundID(fundLimit);
    TCombiCombox combiCombo;
    combiCombo.SetListMode(c.mode);
    combiCombo.SetFundID(fundLimit);
    EXPECT_EQ(idsOf(fundCombo.Items()), QString::fromLatin1(c.funds));
    EXPECT_EQ(idsOf(assetCombo.Items()), QString::fromLatin1(c.assets));
    EXPECT_EQ(idsOf(combiCombo.Items()), QString::fromLatin1(c.combis));

    TfmFund fundFrame;
    fundFrame.SetListMode(c.mode);
    TfmAsset assetFrame;
    assetFrame.SetListMode(c.mode);
    assetFrame.SetFundID(fundLimit);
    TfmCombi combiFrame;
    combiFrame.SetListMode(c.mode);
    combiFrame.SetFundID(fundLimit);
    EXPECT_EQ(idsOf(fundFrame.Items(), 0), QString::fromLatin1(c.funds));
    EXPECT_EQ(idsOf(assetFrame.Items(), 0), QString::fromLatin1(c.assets));
    EXPECT_EQ(idsOf(combiFrame.Items(), 2), QString::fromLatin1(c.combis));
}

// Rights count separately on each layer. With operate rights the combis are 111 and 211 although
// 21, the asset unit picker's entry in fund 2, is absent. The fund limit is applied on top:
// limited to fund 1, combi 211 drops out, and with query rights in fund 2 asset unit 21 remains
// but no combi does.
INSTANTIATE_TEST_SUITE_P(Modes, ListModes,
                         testing::Values(ModeCase{{"all"}, lmAll, "", "1,2,3", "11,12,21", "111,112,121,211"},
                                         ModeCase{{"operate_rights"}, lmOpRights, "", "1", "11", "111,211"},
                                         ModeCase{{"query_rights"}, lmQueryRights, "", "1,2", "11,21", "111,112"},
                                         ModeCase{{"review_rights"}, lmReviewRights, "", "1,3", "11,12", "121"},
                                         ModeCase{{"operate_rights_in_one_fund"}, lmOpRights, "1", "1", "11", "111"},
                                         ModeCase{{"query_rights_in_one_fund"}, lmQueryRights, "2", "1,2", "21", ""}),
                         byLabel);

/// Rights kept down to the layer parameter 40112 names, and the ids the operate-rights pickers then list.
struct DepthCase : LabelledCase {
    const char* depth;
    const char* assets;
    const char* combis;
};

class RightsDepth : public PickerFixture, public testing::WithParamInterface<DepthCase> {};

TEST_P(RightsDepth, UnitsBelowTheKeptLayerTakeTheRightsOfTheirUnitOnIt) {
    const DepthCase& c = GetParam();
    m_database->database().execute("insert into tsysparameter (l_serial_no, vc_value) values (40112, '" +
                                   std::string(c.depth) + "')");
    // The row above goes straight into the database, so cached tables are dropped before the
    // pickers load; otherwise they could still work from rows read earlier.
    mavu::memtable::clearAll();
    TAssetCombox assets;
    assets.SetListMode(lmOpRights);
    TCombiCombox combis;
    combis.SetListMode(lmOpRights);
    EXPECT_EQ(idsOf(assets.Items()), QString::fromLatin1(c.assets));
    EXPECT_EQ(idsOf(combis.Items()), QString::fromLatin1(c.combis));
}

// At depth 1 the right on fund 1 passes to its units 11 and 12 and its combis 111, 112 and 121. At
// depth 2 the right on asset unit 11 passes to combis 111 and 112. At depth 3 each combi needs its
// own right, which leaves 111 and 211.
INSTANTIATE_TEST_SUITE_P(Depths, RightsDepth,
                         testing::Values(DepthCase{{"funds_only"}, "1", "11,12", "111,112,121"},
                                         DepthCase{{"funds_and_asset_units"}, "2", "11", "111,112"},
                                         DepthCase{{"all_layers"}, "3", "11", "111,211"}),
                         byLabel);

// Fund 1 is listed under all three modes used here, so it survives each change. Fund 2 is listed
// with query rights but not with operate rights, so the last change empties the choice.
TEST_F(ListModePickers, ChangingTheModeKeepsOnlyAChoiceStillListed) {
    TFundCombox funds;
    EXPECT_EQ(funds.ListMode(), lmAll);
    funds.SetID(QStringLiteral("1"));
    funds.SetListMode(lmReviewRights);
    EXPECT_EQ(funds.GetID(), "1");
    funds.SetListMode(lmQueryRights);
    EXPECT_EQ(funds.GetID(), "1");
    funds.SetID(QStringLiteral("2"));
    funds.SetListMode(lmOpRights);
    EXPECT_EQ(funds.GetID(), "");

    TfmCombi combis;
    EXPECT_EQ(combis.ListMode(), lmAll);
    // The frame's value is the code C121, yet the choice falls away because its id 121 is not
    // among the operate-rights combis 111 and 211.
    combis.SetValue(QStringLiteral("C121"));
    combis.SetListMode(lmOpRights);
    EXPECT_EQ(combis.GetValue(), "");
}

TEST_F(ListModePickers, ReloadedPickersListTheRightsOfTheOperatorLoggedInNow) {
    TFundCombox funds;
    funds.SetListMode(lmOpRights);
    TfmAsset assets;
    assets.SetListMode(lmOpRights);
    TCombiCombox combis;
    combis.SetListMode(lmReviewRights);
    EXPECT_EQ(idsOf(funds.Items()), "1");
    EXPECT_EQ(idsOf(assets.Items(), 0), "11");
    EXPECT_EQ(idsOf(combis.Items()), "121");

    mavu::Session::setOperator(1002, QStringLiteral("second"));
    // The same picker objects are kept, so Refresh has to look up the operator again and must not
    // reuse the one known when the mode was set.
    funds.Refresh();
    assets.Refresh();
    combis.Refresh();
    EXPECT_EQ(idsOf(funds.Items()), "2");
    EXPECT_EQ(idsOf(assets.Items(), 0), "21");
    EXPECT_EQ(idsOf(combis.Items()), "211");

    mavu::Session::clear();
    funds.Refresh();
    EXPECT_EQ(idsOf(funds.Items()), "") << "without a login operator no rights are held";
}

} // namespace
