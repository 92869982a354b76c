// The foreign option query: the option kinds of the overseas markets, and a contract found by its picked code.
#include "basedata/derivatives/contracts/OptionInfoQuery.h"

#include <gtest/gtest.h>

#include "basedata/derivatives/contracts/OptionInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"

namespace {

using OptionInfoQueryTest = ForeignContractsFixture;

TEST_F(OptionInfoQueryTest, TheOptionQueryFindsAContractByItsPickedCode) {
    // Two options are stored, so the query has to leave one out to pass.
    execute(QStringLiteral("insert into tmavuoptionproperty (vc_inter_code, l_kind_no) values ('80000014', 12)"));
    execute(QStringLiteral("insert into tmavuoptionproperty (vc_inter_code, l_kind_no) values ('80000016', 14)"));
    TOptionInfoSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3316;0;119;"));
    const QStringList listed = query<TOptionInfoQueryForm>(frame, [](TOptionInfoQueryForm& form) {
        // The kinds are read before any market is chosen, and they include the kinds 12 and 14 of
        // the two rows.
        EXPECT_EQ(codes(form.fmKind->Items()), QStringList({"3", "12", "14"}));
        // The picker is given the contract code, while the list returns the internal code 80000016
        // that belongs to it.
        form.fmContract->setValueAsString(QStringLiteral("OZ12345M7"));
    });
    EXPECT_EQ(listed, QStringList{QStringLiteral("80000016")});
}

} // namespace
