// The frame openers and the frame host: the pages of a kind, the rights and parameters that make
// them, the shared keys of the page container and the rate window's closing question.
#include "framework/LoadFrameForm.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "framework/FrameRegistry.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/LabelledCase.h"

// Declared here with C linkage, which the definition must share for the linker to find it. The
// result is a plain QWidget pointer that the test casts to the frame host.
extern "C" QWidget* SetCurrency(QWidget* owner, const char* params);

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// A test stub of every class a kind of these tests names: a currency list frame.
const QStringList kStubClasses = {"TCurrencyInfoSetFrameForm",
                                  "TMAVUCashEnableconfigSetFrameForm",
                                  "TMAVUCashEnablealgorithmSetFrameForm",
                                  "TFlowSetFrameForm",
                                  "TFundFlowSetFrameForm",
                                  "TMavuFundLiquidFlowSetFrameForm",
                                  "TMavuFlowSetFrame",
                                  "TCurrencyRateSetFrameForm",
                                  "TCurrencyExchangeCodeSetFrameForm"};

// Opens frame hosts whose pages carry stub frames in place of the real ones, so that a test sees
// which page was made, under which rights, without the real frames' queries.
class FrameHostTest : public TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        for (const QString& name : kStubClasses) {
            // The factory keeps its own copy of the name, since it runs later, when a page is
            // opened.
            RegisterFrameClass(name, [name](QWidget* owner) {
                auto* frame =
                    new TTestCurrencyFrame(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"), owner);
                // The class name becomes the object name, so a stub tells which class it was made
                // for.
                frame->setObjectName(name);
                return frame;
            });
        }
    }
    void TearDown() override {
        for (const QString& name : kStubClasses) {
            UnregisterFrameClass(name);
        }
        // An empty set of services replaces what a test registered. The rate test's callbacks
        // refer to its local variables, which are gone by now, so they must not stay registered
        // for the next test.
        RegisterCurrencyRateServices({});
        TemplateFixture::TearDown();
    }
    /// Operator 1001 holds `rights` on menu M1.
    void grant(const char* rights) {
        database().executeScript(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, "
                                                "vc_menu_rights) values (-1, 1001, 'M1', '%1');")
                                     .arg(QString::fromLatin1(rights))
                                     .toStdString());
        // The login follows the insert, so that the session begins with the rights already in the
        // table.
        login(1001);
    }
    // The host has no parent widget, so the returned pointer owns it and destroys it at the end of
    // the test. The parameters start with menu M1, the one that grant() gives rights on.
    std::unique_ptr<TLoadFrameForm> open(int kind) {
        return std::unique_ptr<TLoadFrameForm>(static_cast<TLoadFrameForm*>(OpenFrameHost(nullptr, "M1;x;", kind)));
    }
    // Describes each page as object name, caption and visibility, for example "tbsBase|模板|0" for a
    // hidden base page. Hidden pages are listed too, because they keep their index.
    static QStringList pages(const TLoadFrameForm& host) {
        QStringList names;
        for (int i = 0; i < host.pgBase->count(); ++i) {
            names.append(host.pgBase->widget(i)->objectName() + u'|' + host.pgBase->tabText(i) + u'|' +
                         (host.pgBase->isTabVisible(i) ? u'1' : u'0'));
        }
        return names;
    }
    // Searches the page's whole subtree and gives null when no stub frame is on it.
    static TTestCurrencyFrame* frameOn(const TLoadFrameForm& host, int page) {
        return host.pgBase->widget(page)->findChild<TTestCurrencyFrame*>();
    }
};

TEST_F(FrameHostTest, SetCurrencyOpensTheCurrencyFrameOnTheMenuOfTheParameters) {
    grant("12");
    std::unique_ptr<TLoadFrameForm> host(static_cast<TLoadFrameForm*>(SetCurrency(nullptr, "M1;x;")));
    EXPECT_EQ(host->MenuCode, QStringLiteral("M1"));
    EXPECT_EQ(host->FrameKind, 21);
    EXPECT_EQ(pages(*host), QStringList{"tbsBase|币种信息维护|1"});
    // With a single page the tab bar is hidden; the three flow pages below show it.
    EXPECT_TRUE(host->pgBase->tabBar()->isHidden());
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    ASSERT_NE(frame, nullptr);
    // The host passes its own parameters on and appends the kind, so "M1;x;" becomes "M1;x;21;".
    EXPECT_EQ(frame->FrameParams, QStringLiteral("M1;x;21;"));
    EXPECT_EQ(frame->queryInfo->RecordCount(), 2) << "the first page's list is opened";
    EXPECT_TRUE(frame->btnAdd->isEnabled());
}

// The list still opens with right 2 alone, but add, modify and delete need right 1, which the test
// before this one has.
TEST_F(FrameHostTest, ExtraRightsWithoutEditDisableTheEditButtons) {
    grant("2");
    auto host = open(21);
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    for (QToolButton* edit : {frame->btnAdd, frame->btnModify, frame->btnDelete}) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    }
}

TEST_F(FrameHostTest, UnknownKindShowsTheEmptyTemplatePage) {
    grant("12");
    auto host = open(999);
    EXPECT_EQ(pages(*host), QStringList{"tbsBase|模板|1"});
}

TEST_F(FrameHostTest, KindWithoutItsFirstRightActivatesTheAlgorithmPageOnFirstShow) {
    grant("2");
    auto host = open(28);
    // The base page stays in the container, hidden, so the algorithm page has index 1.
    EXPECT_EQ(pages(*host), (QStringList{"tbsBase|模板|0", "tbsCashEnablealgorithm|境外资金可用算法维护|1"}));
    host->show();
    EXPECT_EQ(host->pgBase->currentIndex(), 1);
    EXPECT_TRUE(host->FirstPageShown);
    host->hide();
    // Moves away from the page chosen at the first show; were the choice made again, the index
    // would return to 1.
    host->pgBase->setCurrentIndex(0);
    host->show();
    EXPECT_EQ(host->pgBase->currentIndex(), 0) << "a second show keeps the active page";
}

TEST_F(FrameHostTest, FlowPagesFollowTheRightsAndParameter61818) {
    // The parameter is set before the host is opened, as the pages are made during opening.
    database().executeScript("update tsysparameter set vc_value = '1' where l_serial_no = 61818;");
    grant("234");
    auto host = open(23);
    EXPECT_EQ(pages(*host), (QStringList{"tbsBase|流程控制维护|1", "mavuFundLiquidFlow|境外基金清算流程维护|1",
                                         "mavuFlowSet|境外基金清算流程模板维护|1"}));
    EXPECT_FALSE(host->pgBase->tabBar()->isHidden());
}

TEST_F(FrameHostTest, RefreshKeyReopensEveryListOfTheActivePage) {
    grant("12");
    auto host = open(21);
    // A second list is put on the same page by hand, to show that the refresh key reaches more
    // than the first frame.
    auto* second = new TTestCurrencyFrame(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"), host->tbsBase);
    second->InitFrame(QStringLiteral("M1;x;21;"));
    // The lists were opened with two currencies, so a count of one proves that they were read
    // again.
    database().executeScript("delete from tcurrencyinfo where vc_currency_no = 'USD';");
    host->actRefresh->trigger();
    for (TfmBaseMgntTemplateFrame* frame : host->GetActiveFrames()) {
        EXPECT_EQ(frame->queryInfo->RecordCount(), 1);
    }
    EXPECT_EQ(host->GetActiveFrames().size(), 2);
}

TEST_F(FrameHostTest, ShowSQLKeyShowsTheReviewListOnTheReviewPage) {
    grant("12");
    auto host = open(21);
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    frame->pgClient->setCurrentIndex(1);
    host->actShowSQL->trigger();
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(m_ui.dialogs().front().className, QStringLiteral("TfrmShowSQLDlg"));
}

struct RateCase : LabelledCase {
    // What the question box returns: 6 is the yes of the first case, 7 the no of the second.
    int answer;
    bool recalculated;
};

class RateCloseTest : public FrameHostTest, public testing::WithParamInterface<RateCase> {};

// The three services give the changed dates, recalculate them and release the list. The dates are
// joined by line breaks in the question. Whichever answer is given, the list is released exactly
// once; the recalculation runs after a yes.
TEST_P(RateCloseTest, ClosingAsksToRecalculateTheChangedDatesAndReleasesTheList) {
    QStringList recalculated;
    int released = 0;
    RegisterCurrencyRateServices({[] {
                                      return QStringList{"20240102", "20240103"};
                                  },
                                  [&recalculated](const QStringList& dates) { recalculated = dates; },
                                  [&released] { ++released; }});
    grant("12");
    auto host = open(22);
    // Queued before close(), which asks the question while it runs.
    m_ui.pushAnswer(GetParam().answer);
    host->close();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("日期[20240102\n20240103]的汇率信息已改变，是否重算中间价")});
    EXPECT_EQ(!recalculated.isEmpty(), GetParam().recalculated);
    EXPECT_EQ(released, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, RateCloseTest,
                         testing::Values(RateCase{{"YesRecalculates"}, 6, true}, RateCase{{"NoDoesNot"}, 7, false}),
                         byLabel);

} // namespace
