// The broker window: the broker list with the branch list following it, the broker delete and the futures add.
#include "basedata/brokers/BrokerSecru.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/brokers/BrokerEdit.h"
#include "basedata/brokers/BrokerSetFrame.h"
#include "basedata/brokers/SecuritiesBranchSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/BrokersFixture.h"

namespace {

class BrokerSecruTest : public BrokersFixture {
protected:
    // Reading the values moves the list's cursor to its end. For the broker list this also changes
    // the current broker, so a test that needs a certain broker locates it after this call.
    static QStringList listed(TQMQuery* list, const char* field) {
        QStringList values;
        for (list->First(); !list->Eof(); list->Next()) {
            values.append(list->FieldByName(QString::fromLatin1(field))->AsString());
        }
        return values;
    }
    // SetBroker gets no parent, so the returned pointer must own the window. 1701 is the menu
    // number whose rights decide the pages. The tests use SecuritiesBranchFrame only once this has
    // run.
    std::unique_ptr<TfrmBrokerSecru> open() {
        auto window = std::unique_ptr<TfrmBrokerSecru>(
            static_cast<TfrmBrokerSecru*>(SetBroker(nullptr, QStringLiteral("1701;0;"))));
        window->show();
        return window;
    }
    // The key is the field name, a bar and the value. Moving the broker list this way also makes
    // the branch list follow.
    void locateBroker(TfrmBrokerSecru& window, const char* brokerNo) {
        window.BrokerFrame->LocateKey(QStringLiteral("VC_BROKER_NO|") + QString::fromLatin1(brokerNo));
    }
};

TEST_F(BrokerSecruTest, OnePageWithoutTabsListsForeignBrokersAndTheBranchesOfTheCurrentOne) {
    auto window = open();
    EXPECT_EQ(window->FirstPageIndex, 0);
    EXPECT_EQ(window->pgBase->count(), 1);
    EXPECT_TRUE(window->pgBase->tabBar()->isHidden());
    EXPECT_EQ(listed(window->BrokerFrame->queryInfo, "VC_BROKER_NO"), QStringList({"0", "B1", "F1"}));
    locateBroker(*window, "F1");
    // Branch 0 is shared and appears beside the broker's own branches: 7 belongs to F1, and 5 to
    // B1.
    EXPECT_EQ(listed(SecuritiesBranchFrame->queryInfo, "L_SERIAL_NO"), QStringList({"0", "7"}));
    // The text joins the broker number and its type; 2 is the type that the add test below gives a
    // futures broker.
    EXPECT_EQ(SecuritiesBranchFrame->DialogText, QStringLiteral("F1|2"));
}

// The rights are single digits written together, and the site is the value of parameter 61022. The
// tabs are the object names of the visible pages in order, and first is -1 when no page is
// visible.
struct WindowCase {
    const char* rights;
    const char* site;
    QStringList tabs;
    int first;
};

class BrokerSecruPagesTest : public BrokersFixture, public testing::WithParamInterface<WindowCase> {};

TEST_P(BrokerSecruPagesTest, MakesThePagesOfTheRightsAndShowsTheFirst) {
    const WindowCase& c = GetParam();
    // Rights and parameter must be in the database before SetBroker, because the window makes its
    // pages from them while it is built.
    database().execute(QStringLiteral("update topmenurights set vc_menu_rights = '%1' where vc_menu_no = '1701'")
                           .arg(QString::fromLatin1(c.rights))
                           .toStdString());
    setParameter(61022, c.site);
    auto window =
        std::unique_ptr<TfrmBrokerSecru>(static_cast<TfrmBrokerSecru*>(SetBroker(nullptr, QStringLiteral("1701;0;"))));
    window->show();
    QStringList tabs;
    for (int i = 0; i < window->pgBase->count(); ++i) {
        // Hidden pages still count in the tab widget. With rights 23 the only visible page
        // therefore has index 1 and not 0, and FirstPageIndex follows that count.
        if (window->pgBase->isTabVisible(i)) {
            tabs.append(window->pgBase->widget(i)->objectName());
        }
    }
    EXPECT_EQ(tabs, c.tabs);
    EXPECT_EQ(window->FirstPageIndex, c.first);
    // Without a visible page there is no index to compare, so -1 is checked on FirstPageIndex
    // alone.
    if (c.first >= 0) {
        EXPECT_EQ(window->pgBase->currentIndex(), c.first);
    }
    // The broker list exists only when its page is shown, so code using BrokerFrame has to expect
    // null under other rights.
    EXPECT_EQ(window->BrokerFrame != nullptr, c.tabs.contains(QStringLiteral("tbsBase")));
}

INSTANTIATE_TEST_SUITE_P(Rights, BrokerSecruPagesTest,
                         testing::Values(WindowCase{"1", "0", {"tbsBase"}, 0},
                                         WindowCase{"23", "7", {"tbsBrokerConfig"}, 1}, WindowCase{"3", "9", {}, -1},
                                         WindowCase{"46", "0", {"tsAccountMgnt"}, 1},
                                         WindowCase{"15", "0", {"tbsBase", "tbsAccountVerify"}, 0}));

TEST_F(BrokerSecruTest, WhileTheBrokerListPrintsItsScrollsLeaveTheBranchList) {
    auto window = open();
    locateBroker(*window, "F1");
    window->BrokerFrame->Printing = true;
    locateBroker(*window, "B1");
    // B1 is now current, and its branches would be 0 and 5. The list still shows those of F1
    // because Printing holds back the update.
    EXPECT_EQ(listed(SecuritiesBranchFrame->queryInfo, "L_SERIAL_NO"), QStringList({"0", "7"}));
    window->BrokerFrame->Printing = false;
    // The preview sets the flag itself, so afterwards it must be off again, or the branch list
    // would stop following the broker.
    window->BrokerFrame->btnPreviewClick();
    EXPECT_FALSE(window->BrokerFrame->Printing);
    EXPECT_EQ(m_ui.previews().size(), 1U);
}

TEST_F(BrokerSecruTest, AModifiedBrokerWithoutEditionRowGetsOneAndKeepsItsTypeWithBranches) {
    auto window = open();
    locateBroker(*window, "B1");
    // The handler is queued before btnModifyClick, which does not return until the dialog is
    // closed.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TBrokerEditForm&>(dialog);
        // B1 has a branch, so its type is locked, and the tooltip gives the reason.
        EXPECT_TRUE(form.fmdicType->ReadOnly());
        EXPECT_EQ(form.fmdicType->toolTip(), QStringLiteral("该券商已经维护了营业部信息，不能修改券商类型!"));
        form.fmdicRightConfirm->SetValue(QStringLiteral("1"));
        form.fmDicEntrustsCombi->SetValue(QStringLiteral("0"));
        form.fmDicChangeOrderFlag->SetValue(QStringLiteral("0"));
        form.fmdctnryDMA->SetValue(QStringLiteral("2"));
        // The apostrophe would end a quoted SQL text too early if it were not escaped. The alias
        // must come back unchanged, comma included.
        form.edt1->SetAsString(QStringLiteral("GS,O'Neil"));
        form.btnOk->click();
    });
    window->BrokerFrame->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // B1 had no row in tmavubroker, so finding one with both values shows that the modify inserted
    // it instead of updating nothing.
    EXPECT_EQ(rows(QStringLiteral("select c_dma_time_control || '|' || vc_broker_alias from tmavubroker where "
                                  "vc_broker_no = 'B1'")),
              QStringList{QStringLiteral("2|GS,O'Neil")});
}

TEST_F(BrokerSecruTest, TheSharedBranchCanBeNeitherModifiedNorDeleted) {
    auto window = open();
    locateBroker(*window, "B1");
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|0"));
    EXPECT_FALSE(SecuritiesBranchFrame->btnModify->isEnabled());
    EXPECT_FALSE(SecuritiesBranchFrame->btnDelete->isEnabled());
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|5"));
    // The buttons depend on the current row: moving from the shared branch to B1's own branch 5
    // enables them again.
    EXPECT_TRUE(SecuritiesBranchFrame->btnModify->isEnabled());
}

TEST_F(BrokerSecruTest, AnEmptyBrokerListShowsNoBranchAndTakesNone) {
    // The window lists foreign brokers, so giving every broker the country CN empties it.
    database().execute("update tbroker set vc_country_no = 'CN'");
    auto window = open();
    EXPECT_EQ(window->BrokerFrame->queryInfo->RecordCount(), 0);
    // Not even the shared branch is listed, and adding is disabled because a new branch would have
    // no broker.
    EXPECT_EQ(SecuritiesBranchFrame->queryInfo->RecordCount(), 0);
    EXPECT_FALSE(SecuritiesBranchFrame->btnAdd->isEnabled());
}

TEST_F(BrokerSecruTest, ABrokerWithASeatIsNotDeleted) {
    // The seat refers to the broker through vc_company_no.
    database().execute("insert into tseat (vc_seat_id, c_market_no, vc_company_no) values ('S1', '8', 'B1')");
    auto window = open();
    locateBroker(*window, "B1");
    // No answer is queued: the seat check comes before any question, and the one box is its
    // refusal.
    window->BrokerFrame->btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该券商在席位表中已使用，不能删除！")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsecuritiesbranch where vc_broker_no = 'B1'")),
              QStringList{"1"});
}

TEST_F(BrokerSecruTest, DeclinedDeleteLeavesTheBrokerItsBranchesAndAccounts) {
    auto window = open();
    locateBroker(*window, "F1");
    m_ui.pushAnswer(mavu::host::MbResult::No);
    window->BrokerFrame->btnDeleteClick();
    // One text holds the counts of the broker, its branches and the accounts of branch 7. After a
    // No, all three must still be 1.
    EXPECT_EQ(rows(QStringLiteral("select (select count(*) from tbroker where vc_broker_no = 'F1') || '|' || "
                                  "(select count(*) from tsecuritiesbranch where vc_broker_no = 'F1') || '|' || "
                                  "(select count(*) from tyybzjzhxx where l_branch_no = 7) from dual")),
              QStringList{"1|1|1"});
}

TEST_F(BrokerSecruTest, DeletingAFuturesBrokerTakesItsBranchesAccountsTemplatesAndEdition) {
    auto window = open();
    locateBroker(*window, "F1");
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    window->BrokerFrame->btnDeleteClick();
    // The first two counts are for F1, the last three for whole tables. The single account and the
    // single template left over belong to others, so the delete took no more than F1's rows. No
    // edition row remains.
    EXPECT_EQ(rows(QStringLiteral("select (select count(*) from tbroker where vc_broker_no = 'F1') || '|' || "
                                  "(select count(*) from tsecuritiesbranch where vc_broker_no = 'F1') || '|' || "
                                  "(select count(*) from tyybzjzhxx) || '|' || "
                                  "(select count(*) from tfutureratiotemplet) || '|' || "
                                  "(select count(*) from tmavubroker) from dual")),
              QStringList{"0|0|1|1|0"});
    // The servers refresh the broker and account tables whole; the branches by key.
    EXPECT_EQ(notices(), QStringList({"tyybzjzhxx|7|ACC7:0", "tsecuritiesbranch|7:2", "tbroker|F1:0"}));
}

TEST_F(BrokerSecruTest, AnAddedFuturesBrokerGetsTemplatesOfTheDomesticKindsAndItsEdition) {
    // The parameter is a percentage: 10 becomes .1 in both ratios of each new template.
    setParameter(60213, "10");
    auto window = open();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TBrokerEditForm&>(dialog);
        form.edtBrokerNo->SetAsString(QStringLiteral("F9"));
        form.edtBrokerName->SetAsString(QStringLiteral("新期货"));
        form.fmdicType->SetValue(QStringLiteral("2"));
        // The handler for a changed type is called by hand after the value is set and before the
        // remaining fields are filled.
        form.fmdicTypeChange();
        form.fmDicCountryNo->SetValue(QStringLiteral("US"));
        form.fmDicEntrustsCombi->SetValue(QStringLiteral("0"));
        form.fmDicChangeOrderFlag->SetValue(QStringLiteral("1"));
        form.fmdctnryDMA->SetValue(QStringLiteral("2"));
        form.btnOk->click();
    });
    window->BrokerFrame->btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // Kinds 2 and 3 get a template each, and no other kind does.
    EXPECT_EQ(rows(QStringLiteral("select l_kind_no || ':' || en_jy_ratio || ':' || en_yj_ratio from "
                                  "tfutureratiotemplet where vc_broker_no = 'F9' order by l_kind_no")),
              QStringList({"2:.1:.1", "3:.1:.1"}));
    EXPECT_EQ(rows(QStringLiteral("select c_dma_time_control from tmavubroker where vc_broker_no = 'F9'")),
              QStringList{"2"});
    // This notice is only searched for, as the ones for the margin ratios come before it.
    EXPECT_TRUE(notices().contains(QStringLiteral("tbroker|F9:0")));
    // The margin ratios are refreshed whole once the dialog saved, before the list announces the broker.
    EXPECT_TRUE(notices().value(0).startsWith(u"TFuturedepositratio")) << notices().join(u' ').toStdString();
    EXPECT_EQ(notices().value(0).right(2), QStringLiteral(":0"));
}

} // namespace
