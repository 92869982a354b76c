// The frame openers and the frame host: the pages of a kind, the rights and parameters that make
// them, the shared keys of the page container and the rate window's closing question.
#include "framework/host/LoadFrameForm.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "common/z9/Z9Public.h"
#include "framework/templates/FrameRegistry.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/LabelledCase.h"

// Declared by hand, so keep it in step with the definition: C linkage carries no parameter types,
// and the linker would not notice a difference.
extern "C" QWidget* SetCurrency(QWidget* owner, const char* params);

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// Every class the frame host knows, with a stub of its base: a list frame, a plain frame or a
/// docked form.
const QStringList kListFrameClasses = {"TFundInfoSetFrameForm",
                                       "TBondPropertySetFrameForm",
                                       "TStockInfoSetFrameForm",
                                       "TStockInfoHisFrameForm",
                                       "TMarketInfoSetFrameForm",
                                       "TMavuWeekTimeInfoSetFrameForm",
                                       "TSystemLogSetFrameForm",
                                       "TfmTradeStockAdjustLogSetFrame",
                                       "TFuturesInfoSetFrameForm",
                                       "TfmFutureKind",
                                       "TFrameKindMap",
                                       "TCurrencyInfoSetFrameForm",
                                       "TCurrencyRateSetFrameForm",
                                       "TCurrencyExchangeCodeSetFrameForm",
                                       "TFlowSetFrameForm",
                                       "TFundFlowSetFrameForm",
                                       "TMavuFundLiquidFlowSetFrameForm",
                                       "TMavuFlowSetFrame",
                                       "TMAVUAccountTemplateSetFrameForm",
                                       "TMAVUCashEnableconfigSetFrameForm",
                                       "TMAVUCashEnablealgorithmSetFrameForm",
                                       "TfmMAVUModReportCode",
                                       "TMAVUInterfaceRelationSetFrameForm",
                                       "TSwapCoefficientSetFrameForm",
                                       "TFutureDepositRatioSetFrameForm",
                                       "THisFutureDepositRatioSetForm",
                                       "TBrokerFilePathSetFrameForm",
                                       "TSpecialTagSetFrameForm",
                                       "TPriceIntervalSetFrameForm",
                                       "TDrInfoSetFrameForm",
                                       "TOptionInfoSetFrameForm",
                                       "TContractRuleInfoSetFrameForm",
                                       "TContractRuleDetailInfoSetFrameForm",
                                       "TBackFeeSetFrameForm",
                                       "TMarginInterestSetFrameForm",
                                       "TMarginInfoSetFrameForm",
                                       "TQueryOperatorStatusFrameFrm",
                                       "TFuturesSpreadForm"};
// Stubbed by a bare QFrame, which has no list, query or edit buttons.
const QStringList kPlainFrameClasses = {"TBrokerFileImport", "TTransferFrame", "THoldingAdjustframe"};
// Stubbed by a TQMForm, so the host has to place a whole form inside a page.
const QStringList kDockedFormClasses = {"TAccountRightMngMainForm", "TAccountMngrForm"};

/// Registers a stub of every class.
void registerStubs() {
    for (const QString& name : kListFrameClasses) {
        // The name is captured by value, so each factory keeps its own copy after the loop has
        // moved on.
        RegisterFrameClass(name, [name](QWidget* owner) {
            // Each list class gets the same query on the currency table, so its list can open
            // against the test database whatever class it stands for.
            auto* frame = new TTestCurrencyFrame(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"), owner);
            // The object name carries the class name; FrameKindTest reads it back to tell which
            // class a page was given.
            frame->setObjectName(name);
            return frame;
        });
    }
    for (const QString& name : kPlainFrameClasses) {
        RegisterFrameClass(name, [name](QWidget* owner) {
            auto* frame = new QFrame(owner);
            frame->setObjectName(name);
            return frame;
        });
    }
    for (const QString& name : kDockedFormClasses) {
        RegisterFrameClass(name, [name](QWidget* owner) {
            auto* form = new TQMForm(owner);
            form->setObjectName(name);
            return form;
        });
    }
}

// Takes the stubs out of the registry, which outlives a single test. A name may already be gone,
// as when a test has unregistered it itself, so a second removal has to be accepted.
void unregisterStubs() {
    for (const QStringList* names : {&kListFrameClasses, &kPlainFrameClasses, &kDockedFormClasses}) {
        for (const QString& name : *names) {
            UnregisterFrameClass(name);
        }
    }
}

// Base for the tests that open a host for one operator and menu. Stubs are registered after the
// base set-up and removed before the base tear-down. A test calls grant first and then open, since
// the rights decide which pages and buttons the host offers.
class FrameHostTest : public TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        registerStubs();
    }
    void TearDown() override {
        unregisterStubs();
        // Replaces the rate services with empty ones. RateCloseTest registers lambdas that refer
        // to its local variables, and these must not stay registered once the test body has
        // returned.
        RegisterCurrencyRateServices({});
        TemplateFixture::TearDown();
    }
    /// Operator 1001 holds `rights` on menu M1.
    void grant(const char* rights) {
        // Each digit of the rights string is a separate right, so "12" grants 1 and 2. The row
        // goes in before the login, so rights read at login already include it.
        database().executeScript(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, "
                                                "vc_menu_rights) values (-1, 1001, 'M1', '%1');")
                                     .arg(QString::fromLatin1(rights))
                                     .toStdString());
        login(1001);
    }
    // With no owner passed, the unique_ptr is the one to delete the host. The static_cast checks
    // nothing at run time; it relies on OpenFrameHost returning a TLoadFrameForm.
    std::unique_ptr<TLoadFrameForm> open(int kind) {
        return std::unique_ptr<TLoadFrameForm>(static_cast<TLoadFrameForm*>(OpenFrameHost(nullptr, "M1;x;", kind)));
    }
    // Gives one string per tab in tab order, as object name, title and 1 or 0 for visible, for
    // example "tbsBase|币种信息维护|1". Hidden tabs are listed too, so a test can tell a hidden page
    // from one that is absent.
    static QStringList pages(const TLoadFrameForm& host) {
        QStringList names;
        for (int i = 0; i < host.pgBase->count(); ++i) {
            names.append(host.pgBase->widget(i)->objectName() + u'|' + host.pgBase->tabText(i) + u'|' +
                         (host.pgBase->isTabVisible(i) ? u'1' : u'0'));
        }
        return names;
    }
    // Searches the page at any depth and gives the first match, or null when the page holds no
    // list stub, as with a plain frame, a docked form or a class that is not registered.
    static TTestCurrencyFrame* frameOn(const TLoadFrameForm& host, int page) {
        return host.pgBase->widget(page)->findChild<TTestCurrencyFrame*>();
    }
};

TEST_F(FrameHostTest, SetCurrencyOpensTheCurrencyFrameOnTheMenuOfTheParameters) {
    grant("12");
    std::unique_ptr<TLoadFrameForm> host(static_cast<TLoadFrameForm*>(SetCurrency(nullptr, "M1;x;")));
    EXPECT_EQ(host->MenuCode, QStringLiteral("M1"));
    EXPECT_EQ(host->FrameKind, 21);
    // A host with one page hides its tab bar; the flow tests check that it is shown when there are
    // several.
    EXPECT_EQ(pages(*host), QStringList{"tbsBase|币种信息维护|1"});
    EXPECT_TRUE(host->pgBase->tabBar()->isHidden());
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    ASSERT_NE(frame, nullptr);
    // The host passes its parameters on with the kind added as a further field: "M1;x;" and kind
    // 21 give "M1;x;21;". The menu code is the first field.
    EXPECT_EQ(frame->FrameParams, QStringLiteral("M1;x;21;"));
    // The test opens no query itself, so the two records show that opening the host also opened
    // the list.
    EXPECT_EQ(frame->queryInfo->RecordCount(), 2) << "the first page's list is opened";
    EXPECT_TRUE(frame->btnAdd->isEnabled());
}

TEST_F(FrameHostTest, DockedInAHostTabTheFrameFillsThePageWithItsRowsShown) {
    grant("12");
    QTabWidget tabs;
    tabs.resize(1000, 600);
    // Declared after tabs, so it is destroyed first and leaves the tab widget before that one
    // deletes its remaining children. In the other order the host would be deleted twice.
    std::unique_ptr<QWidget> host(SetCurrency(&tabs, "M1;x;"));
    tabs.addTab(host.get(), QStringLiteral("币种信息维护"));
    tabs.show();
    // Lets the pending show and layout events run; before that the heights below would not be the
    // final ones.
    QApplication::processEvents();
    TTestCurrencyFrame* frame = frameOn(*static_cast<TLoadFrameForm*>(host.get()), 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->dbgridEhInfo->height(), host->height() / 2);
    // Row index 1 is the second of the two rows. Its rectangle must lie wholly inside the
    // viewport, so a grid squeezed to a thin strip fails.
    const QRect lastRow = frame->dbgridEhInfo->visualRect(frame->dbgridEhInfo->model().index(1, 0));
    EXPECT_TRUE(frame->dbgridEhInfo->viewport()->rect().contains(lastRow)) << "both rows are in view";
}

TEST_F(FrameHostTest, TheSharedQueryButtonOpensTheFramesSavedConditions) {
    grant("12");
    auto host = open(21);
    const auto* query = host->pnlBar->findChild<QToolButton*>(QStringLiteral("btnQuery"));
    ASSERT_NE(query, nullptr);
    // The menu has to be the very object the frame owns, not a copy, so the shared button shows
    // what the frame currently has saved.
    EXPECT_EQ(query->menu(), frameOn(*host, 0)->popmnuShowFav);
    // In this mode the arrow opens the menu, while a click on the button itself still triggers its
    // own action.
    EXPECT_EQ(query->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(FrameHostTest, ExtraRightsWithoutEditDisableTheEditButtons) {
    // Digit 1 is the edit right. With "2" alone the frame is still created, but its add, modify
    // and delete buttons are off; the "12" case above has the add button on.
    grant("2");
    auto host = open(21);
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    for (QToolButton* edit : {frame->btnAdd, frame->btnModify, frame->btnDelete}) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    }
}

// A kind the host does not know still gives a usable window: the base page stays visible under its
// template title 模板.
TEST_F(FrameHostTest, UnknownKindShowsTheEmptyTemplatePage) {
    grant("12");
    auto host = open(999);
    EXPECT_EQ(pages(*host), QStringList{"tbsBase|模板|1"});
}

TEST_F(FrameHostTest, APageWhoseClassIsNotProvidedSaysSo) {
    grant("12");
    for (const char* name : {"TCurrencyRateSetFrameForm", "TCurrencyExchangeCodeSetFrameForm"}) {
        // SetUp has registered these stubs, so they are taken out again before the host looks the
        // classes up. Both pages of kind 22 are then without content.
        UnregisterFrameClass(QString::fromLatin1(name));
    }
    auto host = open(22);
    // The tabs keep their names, titles and visibility; just the content is replaced by a notice
    // made of the page title and 尚未提供.
    EXPECT_EQ(pages(*host), (QStringList{"tbsBase|汇率信息维护|1", "tbsCurrencyExchangeCode|汇率兑换代码信息维护|1"}));
    QStringList notices;
    for (int i = 0; i < host->pgBase->count(); ++i) {
        const auto* notice = host->pgBase->widget(i)->findChild<QLabel*>(QStringLiteral("lblFrameMissing"));
        // A page without a notice adds an empty string, so the list stays in step with the tabs
        // and the comparison below fails with readable output.
        notices.append(notice ? notice->text() : QString());
    }
    EXPECT_EQ(notices, (QStringList{"汇率信息维护尚未提供", "汇率兑换代码信息维护尚未提供"}));
    const QStringList missing{"TCurrencyRateSetFrameForm", "TCurrencyExchangeCodeSetFrameForm"};
    EXPECT_EQ(host->MissingFrameClasses, missing);
    // The same list is also a dynamic property, which can be read through a plain QObject pointer
    // without knowing the form's class.
    EXPECT_EQ(host->property("missingFrameClasses").toStringList(), missing);
}

// Kind 28 needs digit 1 for its first page. With "2" alone that page stays in the container,
// hidden and still titled 模板, so the index of the second page remains 1 and the host has to move
// to it.
TEST_F(FrameHostTest, KindWithoutItsFirstRightActivatesTheAlgorithmPageOnFirstShow) {
    grant("2");
    auto host = open(28);
    EXPECT_EQ(pages(*host), (QStringList{"tbsBase|模板|0", "tbsCashEnablealgorithm|境外资金可用算法维护|1"}));
    host->show();
    EXPECT_EQ(host->pgBase->currentIndex(), 1);
    EXPECT_TRUE(host->FirstPageShown);
    host->hide();
    // Puts the host back on page 0, where it would not stay if each show chose the page anew.
    // FirstPageShown marks that the choice was already made.
    host->pgBase->setCurrentIndex(0);
    host->show();
    EXPECT_EQ(host->pgBase->currentIndex(), 0) << "a second show keeps the active page";
}

// One set of rights with one value of parameter 61818, and the tabs expected from them in the
// format of pages(). The value is text because it is put into the SQL as it stands.
struct FlowCase : LabelledCase {
    const char* rights;
    const char* parameter61818;
    QStringList pages;
};

class FlowPagesTest : public FrameHostTest, public testing::WithParamInterface<FlowCase> {};

// Each flow page follows its own digit of the extra rights; the fund-flow page also needs parameter 61818 off.
TEST_P(FlowPagesTest, FlowPagesFollowTheRightsAndParameter61818) {
    // An update changes only a row that exists, so the test data must already hold parameter
    // 61818. It runs before the host opens, because the pages are decided then.
    database().executeScript(QStringLiteral("update tsysparameter set vc_value = '%1' where l_serial_no = 61818;")
                                 .arg(QLatin1String(GetParam().parameter61818))
                                 .toStdString());
    grant(GetParam().rights);
    auto host = open(23);
    EXPECT_EQ(pages(*host), GetParam().pages);
    EXPECT_FALSE(host->pgBase->tabBar()->isHidden());
}

// Digit 2 stands for tbsFundFlow, 3 for mavuFundLiquidFlow and 4 for mavuFlowSet. In the first
// case digit 2 is granted, but parameter value 1 keeps the page out; with value 0 in the other two
// it appears. None of the cases has digit 1, yet tbsBase is visible: unlike kind 28, this kind
// does not tie its first page to that right.
INSTANTIATE_TEST_SUITE_P(Rights, FlowPagesTest,
                         testing::Values(FlowCase{{"AllDigitsWithTheFundFlowParameterOn"},
                                                  "234",
                                                  "1",
                                                  {"tbsBase|流程控制维护|1",
                                                   "mavuFundLiquidFlow|境外基金清算流程维护|1",
                                                   "mavuFlowSet|境外基金清算流程模板维护|1"}},
                                         FlowCase{{"FundFlowAndLiquidation"},
                                                  "23",
                                                  "0",
                                                  {"tbsBase|流程控制维护|1", "tbsFundFlow|分基金流程控制维护|1",
                                                   "mavuFundLiquidFlow|境外基金清算流程维护|1"}},
                                         FlowCase{{"FundFlowAndTemplates"},
                                                  "24",
                                                  "0",
                                                  {"tbsBase|流程控制维护|1", "tbsFundFlow|分基金流程控制维护|1",
                                                   "mavuFlowSet|境外基金清算流程模板维护|1"}}),
                         byLabel);

TEST_F(FrameHostTest, RefreshKeyReopensEveryListOfTheActivePage) {
    grant("12");
    auto host = open(21);
    // A second list on the same page, owned by that page. It shows that the key reaches each list
    // there and not just the first one found.
    auto* second = new TTestCurrencyFrame(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"), host->tbsBase);
    second->InitFrame(QStringLiteral("M1;x;21;"));
    // Deleted behind the lists' backs: a query that is not reopened would still count two records,
    // a reopened one counts one.
    database().executeScript("delete from tcurrencyinfo where vc_currency_no = 'USD';");
    host->actRefresh->trigger();
    for (TfmBaseMgntTemplateFrame* frame : host->GetActiveFrames()) {
        EXPECT_EQ(frame->queryInfo->RecordCount(), 1);
    }
    // Keeps the loop above honest: with no active frames it would check nothing and pass.
    EXPECT_EQ(host->GetActiveFrames().size(), 2);
}

TEST_F(FrameHostTest, ShowSQLKeyShowsTheReviewListOnTheReviewPage) {
    grant("12");
    auto host = open(21);
    TTestCurrencyFrame* frame = frameOn(*host, 0);
    // Moves to the review page before the key is triggered, since the action works on the page
    // that is active at that moment.
    frame->pgClient->setCurrentIndex(1);
    host->actShowSQL->trigger();
    // The scripted backend records the dialogs opened; there must be exactly one, and it must be
    // the SQL viewer.
    ASSERT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(m_ui.dialogs().front().className, QStringLiteral("TfrmShowSQLDlg"));
}

// The answer is the code given to the question box: 6 means yes and 7 means no, as the case labels
// tell.
struct RateCase : LabelledCase {
    int answer;
    bool recalculated;
};

class RateCloseTest : public FrameHostTest, public testing::WithParamInterface<RateCase> {};

TEST_P(RateCloseTest, ClosingAsksToRecalculateTheChangedDatesAndReleasesTheList) {
    QStringList recalculated;
    int released = 0;
    // The three services are matched by position: the first returns the changed dates, the second
    // recalculates the dates it is given, the third releases the list. The last two write to the
    // locals above, which are declared before the host and so outlive it.
    RegisterCurrencyRateServices({[] {
                                      return QStringList{"20240102", "20240103"};
                                  },
                                  [&recalculated](const QStringList& dates) { recalculated = dates; },
                                  [&released] { ++released; }});
    grant("12");
    auto host = open(22);
    // Queued before close, because the question is asked while close is still running.
    m_ui.pushAnswer(GetParam().answer);
    host->close();
    // The dates are joined by line breaks inside one question, so two changed dates still give a
    // single box.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("日期[20240102\n20240103]的汇率信息已改变，是否重算中间价")});
    // The list stays empty unless the recalculation was called with the dates, so it doubles as a
    // record of the call.
    EXPECT_EQ(!recalculated.isEmpty(), GetParam().recalculated);
    // The release does not depend on the answer: it must happen once after yes and once after no.
    EXPECT_EQ(released, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, RateCloseTest,
                         testing::Values(RateCase{{"YesRecalculates"}, 6, true}, RateCase{{"NoDoesNot"}, 7, false}),
                         byLabel);

// A frame kind with the pages it must produce, each written as tab name, title and class of the
// content.
struct KindCase : LabelledCase {
    int kind;
    QStringList pages;
};

// Opens each kind with full rights, so that pages tied to a right are present too. It stands on
// TemplateFixture directly and registers no rate services, so its tear-down has just the stubs to
// remove.
class FrameKindTest : public TemplateFixture, public testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        registerStubs();
        // Parameter 61818 is set to 0 and digits 1 to 4 are all granted. With anything less, kind
        // 23 would lack one of its four pages and kind 28 could lose its first.
        database().executeScript("update tsysparameter set vc_value = '0' where l_serial_no = 61818;"
                                 "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                                 "values (-1, 1001, 'M1', '1234');");
        login(1001);
    }
    void TearDown() override {
        unregisterStubs();
        TemplateFixture::TearDown();
    }
};

TEST_P(FrameKindTest, EveryPageHoldsTheContentOfItsClass) {
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "M1;x;", GetParam().kind));
    const auto& form = static_cast<TLoadFrameForm&>(*host);
    QStringList pages;
    for (int i = 0; i < form.pgBase->count(); ++i) {
        QWidget* page = form.pgBase->widget(i);
        // Direct children include objects that are not widgets, such as a layout, which the loop
        // skips. If there were several widgets the last one's name would count; a page without any
        // gives an empty third field.
        const QObjectList children = page->children();
        QString content;
        for (QObject* child : children) {
            if (child->isWidgetType()) {
                content = child->objectName();
            }
        }
        // The third field is the content's name here, not the visibility as in pages(). The
        // current fund word in the title is turned back into @F, so the table holds whatever that
        // word is: with 基金, 分基金流程控制维护 becomes 分@F流程控制维护.
        pages.append(page->objectName() + u'|' + form.pgBase->tabText(i).replace(GetFundCaption(), "@F") + u'|' +
                     content);
    }
    EXPECT_EQ(pages, GetParam().pages);
}

// Pages are compared in tab order, so moving a tab breaks its case. A class named here must also
// stand in one of the three stub lists, or the host puts its notice on the page in place of the
// stub. Kinds 25 and 26 cover docked forms and 27 plain frames, while 43 mixes three list frames
// with a plain one. Write the fund word in a title as @F. Each label ends with its kind number,
// which keeps the test names unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameKindTest,
    testing::Values(
        KindCase{{"Fund2"}, 2, {"tbsBase|@F属性维护|TFundInfoSetFrameForm"}},
        KindCase{{"Bond4"}, 4, {"tbsBase|债券属性维护|TBondPropertySetFrameForm"}},
        KindCase{{"Stock10"}, 10, {"tbsBase|证券资料维护|TStockInfoSetFrameForm"}},
        KindCase{{"StockHis11"}, 11, {"tbsBase|证券历史行情|TStockInfoHisFrameForm"}},
        KindCase{{"Market12"},
                 12,
                 {"tbsBase|交易市场维护|TMarketInfoSetFrameForm",
                  "tbsMavuWeekTimeInfo|市场品种交易时间维护|TMavuWeekTimeInfoSetFrameForm"}},
        KindCase{{"Log16"},
                 16,
                 {"tbsBase|操作日志查询|TSystemLogSetFrameForm",
                  "tbslogquery|维度调整日志查询|TfmTradeStockAdjustLogSetFrame"}},
        KindCase{{"Future19"}, 19, {"tbsBase|境外期货信息维护|TFuturesInfoSetFrameForm"}},
        KindCase{{"FutureKind20"},
                 20,
                 {"tbsBase|境外品种维护|TfmFutureKind", "tbsFrameKindMap|境外券商品种映射关系维护|TFrameKindMap"}},
        KindCase{{"Currency21"}, 21, {"tbsBase|币种信息维护|TCurrencyInfoSetFrameForm"}},
        KindCase{{"Rate22"},
                 22,
                 {"tbsBase|汇率信息维护|TCurrencyRateSetFrameForm",
                  "tbsCurrencyExchangeCode|汇率兑换代码信息维护|TCurrencyExchangeCodeSetFrameForm"}},
        KindCase{{"Flow23"},
                 23,
                 {"tbsBase|流程控制维护|TFlowSetFrameForm", "tbsFundFlow|分@F流程控制维护|TFundFlowSetFrameForm",
                  "mavuFundLiquidFlow|境外@F清算流程维护|TMavuFundLiquidFlowSetFrameForm",
                  "mavuFlowSet|境外@F清算流程模板维护|TMavuFlowSetFrame"}},
        KindCase{{"AccountRight25"}, 25, {"tbsBase|境外账户组权限管理|TAccountRightMngMainForm"}},
        KindCase{{"AccountTemplate26"},
                 26,
                 {"tbsBase|业务分类模板维护|TMAVUAccountTemplateSetFrameForm",
                  "tbsAccountMngrForm|境外账户组维护|TAccountMngrForm"}},
        KindCase{{"Holding27"},
                 27,
                 {"tbsBase|持仓划转|TTransferFrame", "tbsHoldingAdjustframe|持仓调整|THoldingAdjustframe"}},
        KindCase{{"CashEnable28"},
                 28,
                 {"tbsBase|境外资金可用业务配置|TMAVUCashEnableconfigSetFrameForm",
                  "tbsCashEnablealgorithm|境外资金可用算法维护|TMAVUCashEnablealgorithmSetFrameForm"}},
        KindCase{{"ReportCode29"}, 29, {"tbsBase|境外申购代码调整|TfmMAVUModReportCode"}},
        KindCase{{"Interface30"}, 30, {"tbsBase|境外接口字段关系设置|TMAVUInterfaceRelationSetFrameForm"}},
        KindCase{{"Swap31"}, 31, {"tbsBase|合约收益互换系数维护|TSwapCoefficientSetFrameForm"}},
        KindCase{{"Deposit43"},
                 43,
                 {"tbsBase|境外衍生品保证金设置|TFutureDepositRatioSetFrameForm",
                  "tbsHisFutureDepositRatioSetFrameForm|境外历史衍生品保证金设置|THisFutureDepositRatioSetForm",
                  "tbsMavuAccountFileFormat|券商保证金文件导入|TBrokerFileImport",
                  "tbsBrokerFilePathSetFrameForm|券商保证金文件路径设置|TBrokerFilePathSetFrameForm"}},
        KindCase{{"Tag52"}, 52, {"tbsBase|MAVU动态Tag配置|TSpecialTagSetFrameForm"}},
        KindCase{{"Price101"}, 101, {"tbsBase|最小价差信息维护|TPriceIntervalSetFrameForm"}},
        KindCase{{"Dr102"}, 102, {"tbsBase|存托凭证信息维护|TDrInfoSetFrameForm"}},
        KindCase{{"Option119"}, 119, {"tbsBase|境外期权信息维护|TOptionInfoSetFrameForm"}},
        KindCase{
            {"ContractRule120"},
            120,
            {"tbsBase|境外期货期权合约规则维护|TContractRuleInfoSetFrameForm",
             "tbsContractRuleDetailInfoSetFrame|境外期货期权合约规则明细维护|TContractRuleDetailInfoSetFrameForm"}},
        KindCase{{"BackFee121"}, 121, {"tbsBase|后台费用维护|TBackFeeSetFrameForm"}},
        KindCase{{"MarginInterest122"}, 122, {"tbsBase|孖展利率维护|TMarginInterestSetFrameForm"}},
        KindCase{{"MarginStock123"}, 123, {"tbsBase|孖展标的证券信息维护|TMarginInfoSetFrameForm"}},
        KindCase{{"OperatorStatus230"}, 230, {"tbsBase|操作员状态信息查询|TQueryOperatorStatusFrameFrm"}},
        KindCase{{"Spread242"}, 242, {"tbsBase|价差组合代码维护|TFuturesSpreadForm"}}),
    byLabel);

} // namespace
