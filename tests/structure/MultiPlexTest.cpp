/*
 * Drives TfrmMultiPlex against a seeded database with a scripted user interface, from the listing
 * of an asset unit's combis to the reuse of one. The fixture registers the combi services and adds
 * a combi that the list has to leave out. The first test reads the dialog's query directly. The
 * second puts a TRecordingBus in between, which notes the service requests and still forwards two
 * services to their handlers, so that the database changes can be checked as well. Answers and
 * dialog callbacks are queued in m_ui before the click that uses them.
 */
#include "structure/combi/MultiPlex.h"

#include <memory>

#include <QPushButton>

#include <gtest/gtest.h>

#include "common/messaging/ServerServices.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/CombiServices.h"
#include "structure/combi/CombiEdit.h"
#include "structure/combi/CombiEditRules.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/RecordingBus.h"

namespace {

class MultiPlexTest : public HoldingsFixture {
protected:
    MultiPlexTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        registerCombiServices();
        // An expired combi without positions and a combi of another unit.
        ExecuteSQLCmd(QStringLiteral(
            "begin insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, "
            "c_combi_status, l_param_id) values (116, 1, 12, 'C116', '过期组合', '1', '2', 0); "
            "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, "
            "vc_rights) values (-1, 1001, '3', 1, 12, 116, '12'); end;"));
    }
    // The backend pointer is cleared before m_ui goes away with the test object, since
    // setBackend() was given only its address.
    void TearDown() override {
        unregisterServerServices();
        unregisterCombiServices();
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    // Moves the query's own cursor through the record numbers 1 to RecordCount(), so the dialog's
    // current row is the last one afterwards. An entry joins combi id and stock count, as in
    // '111|2'.
    static QStringList listed(TfrmMultiPlex& dialog) {
        QStringList ids;
        TQMQuery* query = dialog.qryCombiList;
        for (int row = 1; row <= query->RecordCount(); ++row) {
            query->setRecNo(row);
            ids.append(query->FieldByName(QStringLiteral("L_COMBI_ID"))->AsString() + u'|' +
                       query->FieldByName(QStringLiteral("STOCKCOUNT"))->AsString());
        }
        return ids;
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(MultiPlexTest, ListsTheNormalCombisWhosePositionsAddUpToNothing) {
    struct Case {
        const char* asset;
        QStringList ids;
    } cases[] = {{"12", {"114|0"}}, {"11", {"111|2", "112|1", "113|0"}}};
    for (const Case& c : cases) {
        TfrmMultiPlex dialog(QString::fromLatin1(c.asset));
        dialog.LoadList();
        QStringList ids = listed(dialog);
        // Sorted because the comparison is about which combis are listed, not about their order.
        ids.sort();
        EXPECT_EQ(ids, c.ids) << c.asset;
        EXPECT_TRUE(dialog.btnMultiPlex->isEnabled());
    }
    // Combi 114 was the only entry for unit 12. With an amount of 5 on its positions it drops out,
    // which leaves an empty list and a disabled button.
    ExecuteSQLCmd(QStringLiteral("update tunitstock set l_current_amount = 5 where l_basecombi_id = 114"));
    TfrmMultiPlex dialog(QStringLiteral("12"));
    dialog.LoadList();
    EXPECT_EQ(listed(dialog), QStringList{});
    EXPECT_FALSE(dialog.btnMultiPlex->isEnabled());
}

TEST_F(MultiPlexTest, ReusingClearsThePositionsLogsAndOpensTheCombiDialog) {
    // A service that is not forwarded would be answered with 0 without touching the database.
    TRecordingBus bus(QStringList{QStringLiteral("svc_mul_combi"), QStringLiteral("svc_combi_state")});
    TfrmMultiPlex dialog(QStringLiteral("12"));
    dialog.LoadList();
    m_ui.pushAnswer(6);
    QString opened;
    // The cast is unchecked and relies on the next dialog shown being the combi editor. reject()
    // closes it as a cancel.
    m_ui.pushDialog([&opened](QDialog& shown) {
        auto& edit = static_cast<TCombiEditForm&>(shown);
        opened = edit.CombiId + u'|' + QString::number(static_cast<int>(edit.Mode));
        edit.reject();
    });
    dialog.btnMultiPlexClick();
    ASSERT_NE(bus.first(QStringLiteral("svc_mul_combi")), nullptr);
    EXPECT_EQ(bus.first(QStringLiteral("svc_mul_combi"))->field("l_basecombi_id"), QStringLiteral("114"));
    EXPECT_EQ(opened, QStringLiteral("114|2"));
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tunitstock where l_basecombi_id = 114")),
              QStringList{QStringLiteral("0")});
    const QStringList log =
        QueryRows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '组合维护'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("复用投资组合:"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("组合序号：114,组合代码：C114,组合名称：空仓组合,")))
        << log[0].toStdString();
    // Cancelling the combi dialog shows no success.
    EXPECT_EQ(m_ui.boxes().size(), 1u);
}

} // namespace
