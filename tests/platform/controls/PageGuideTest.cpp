/*
 * Checks that running a select through the paging bar fills a query with all rows or with one
 * page, and that controls bound to the query hear of it once. The fixture counts the query's
 * dataChanged signals; each test then calls RunSQL and compares rows, text or state.
 */
#include "platform/controls/PageGuide.h"

#include <gtest/gtest.h>

#include "platform/dataset/QMQuery.h"
#include "platform/sql/SqlError.h"
#include "tests/platform/dataset/DatabaseFixture.h"

namespace {

// The paging bar over the ten funds of the fixture, counting what the query tells the controls bound to it.
class PageGuideTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        query.setDatabaseName(QStringLiteral("Z92Database"));
        QObject::connect(&query, &TQmDataSet::dataChanged, [this] { ++told; });
    }

    TQMQuery query;
    TPageGuide paging;
    int told = 0;
};

const QString kFunds = QStringLiteral("select l_fund_id, vc_fund_name from tfundinfo order by l_fund_id");

TEST_F(PageGuideTest, WithoutPagingTheQueryHoldsEveryRowAndTellsItsControlsOnce) {
    query.SQL().Add(QStringLiteral("select 1 from dual"));
    query.Open();
    // Opening the first select may already have raised the count, so it starts again just before
    // RunSQL.
    told = 0;
    paging.RunSQL(&query, kFunds);
    EXPECT_EQ(query.RecordCount(), 10);
    EXPECT_EQ(query.SqlText(), kFunds);
    EXPECT_EQ(told, 1);
}

TEST_F(PageGuideTest, WithPagingTheQueryShowsOnePageAndTellsItsControlsOnce) {
    paging.setPaging(true);
    // Ten funds at four a page leave ids 1 to 4 on page 1.
    paging.setPageSize(4);
    paging.RunSQL(&query, kFunds);
    EXPECT_EQ(query.RecordCount(), 4);
    EXPECT_EQ(query.FieldByName(QStringLiteral("l_fund_id"))->AsInteger(), 1);
    EXPECT_EQ(paging.Page(), 1);
    EXPECT_EQ(told, 1);
}

TEST_F(PageGuideTest, AFailingSelectLeavesTheQueryClosedAndItsControlsEnabled) {
    EXPECT_THROW(paging.RunSQL(&query, QStringLiteral("select nothing from tnothing")), mavu::sql::SqlError);
    EXPECT_FALSE(query.Active());
    EXPECT_FALSE(query.ControlsDisabled());
}

} // namespace
