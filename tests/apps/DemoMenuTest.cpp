// The demo installation as its operators meet it: every menu entry reaches an export of the real module, and each
// operator holds the rights the steps of the README ask of him.

#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "apps/mavuhost/HostFunctions.h"
#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/MenuRights.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Checks the demo installation from three sides: its menu and rights tables, the exports of the
// module those menus name, and real windows run with scripted dialogs. DemoTest opens one database
// per test, and its helpers reduce the tables to the leaf entries and right letters that the
// checks compare. Tests that run the module first point MAVU_DB at the database and install a UI
// backend, then set the operator and build the window in an inner scope, so that it is gone before
// both are withdrawn. The operators listed here are those whose menus are walked.
const int kDemoOperators[] = {1, 1001, 1002, 1003, 1004};

class DemoTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Opened here and not in a constructor, because the base SetUp has to run first.
        m_demo.emplace(makeDemoDatabase());
    }
    void TearDown() override {
        // The connection is closed before the base fixture tears down.
        m_demo.reset();
        HostFixture::TearDown();
    }

    // Valid only between SetUp and TearDown, while the optional holds a database.
    mavu::sql::Database& demo() { return *m_demo; }

    /// The entries of the operator's menu tree that have no entry below them: those the host runs.
    std::vector<mavuhost::MenuEntry> leaves(int operatorNo) {
        const std::vector<mavuhost::MenuEntry> entries = mavuhost::permittedMenus(demo(), operatorNo);
        // The numbers are collected in a first pass because the list may name a parent before or
        // after its children.
        QSet<QString> parents;
        for (const mavuhost::MenuEntry& entry : entries)
            if (!entry.isTopMenu())
                parents.insert(entry.parentNo);
        std::vector<mavuhost::MenuEntry> found;
        // A leaf is judged by this operator's list alone: a group of which he may see no child
        // would be returned as a leaf too.
        for (const mavuhost::MenuEntry& entry : entries)
            if (!parents.contains(entry.menuNo))
                found.push_back(entry);
        return found;
    }

    /// The extra rights of a menu the operator holds himself and through his roles.
    QString extraRights(int operatorNo, const QString& menuNo) {
        mavu::sql::Binds binds;
        binds.set("operator_no", mavu::sql::Value::integer(operatorNo));
        binds.set("menu_no", mavu::sql::textValue(menuNo));
        // A row belongs either to an operator or to a role, and the other column holds -1. The
        // first half finds the operator's own rows, the second those of every role he is assigned.
        const mavu::sql::ResultSet rows =
            demo().query("select vc_menu_rights from topmenurights where vc_menu_no = :menu_no and "
                         "((l_role_id = -1 and l_operator_no = :operator_no) or (l_operator_no = -1 and l_role_id in "
                         "(select l_role_id from toprolerights where l_operator_no = :operator_no)))",
                         binds);
        // The texts are simply joined: "1" from himself and "2" from a role give "12". A letter
        // may occur twice, which does not matter to callers that only ask whether it is contained.
        QString rights;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            rights += mavu::sql::cellString(rows, r, 0);
        return rights;
    }

    // An optional, so that the connection can be opened and closed at set points of the test and
    // not with the fixture object.
    std::optional<mavu::sql::Database> m_demo;
};

TEST_F(DemoTest, EveryMenuEntryOfEveryOperatorReachesAnExportOfTheModule) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    for (const int operatorNo : kDemoOperators) {
        const std::vector<mavuhost::MenuEntry> entries = leaves(operatorNo);
        // Without this check an operator with no menu at all would pass, as the loop below would
        // have nothing to test.
        EXPECT_FALSE(entries.empty()) << operatorNo;
        for (const mavuhost::MenuEntry& entry : entries) {
            const QString where =
                QStringLiteral("operator %1, menu %2 %3").arg(operatorNo).arg(entry.menuNo, entry.name);
            const std::optional<mavuhost::HostFunction> function = mavuhost::findHostFunction(demo(), entry.menuNo);
            if (!function) {
                // Recorded without ending the test, so one run names every entry that lacks a
                // function; the continue keeps the empty optional from being read.
                ADD_FAILURE() << where.toStdString() << " has no function";
                continue;
            }
            // Only looks the export up by name; nothing is run here.
            EXPECT_NE(module.resolve(function->functionName), nullptr)
                << where.toStdString() << ": " << module.error().toStdString();
        }
    }
}

/// The tour opens every row of the function table: none may lie outside the menu.
TEST_F(DemoTest, EveryFunctionHasItsEntryInTheAdministratorsMenu) {
    // The reverse of the previous test: there each entry needs a function, here each function
    // needs an entry. Operator 1 serves as the measure.
    QSet<QString> menus;
    for (const mavuhost::MenuEntry& entry : leaves(1))
        menus.insert(entry.menuNo);
    for (const mavuhost::HostFunction& function : mavuhost::allHostFunctions(demo()))
        EXPECT_TRUE(menus.contains(function.menuNo))
            << function.menuNo.toStdString() << " " << function.functionName.toStdString();
}

// An aggregate whose first inner braces fill the label of the base, which also names the case in
// the test output.
struct RightsCase : testsupport::LabelledCase {
    int operatorNo;
    const char* menuNo;
    const char* held;    ///< every one of these extra rights
    const char* notHeld; ///< none of these
};

// Adds the parameter to DemoTest, so each case gets a database and the helpers of its own.
class DemoRightsTest : public DemoTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(DemoRightsTest, OperatorHoldsTheExtraRightsOfHisRole) {
    const RightsCase& c = GetParam();
    const QString rights = extraRights(c.operatorNo, QString::fromUtf8(c.menuNo));
    // Each character is one right, so "13" asks for '1' and for '3'. An empty text runs no check,
    // which is how a case leaves one side open.
    for (const QChar right : QString::fromUtf8(c.held))
        EXPECT_TRUE(rights.contains(right)) << "lacks " << QString(right).toStdString() << " of " << c.menuNo;
    for (const QChar right : QString::fromUtf8(c.notHeld))
        EXPECT_FALSE(rights.contains(right)) << "holds " << QString(right).toStdString() << " of " << c.menuNo;
}

// 1 edits and reviews the fund, currency and rate lists and their exchange codes (3) and fund quotas; 1001 enters
// currencies and rates, keeps the exchange codes and imports rates; 1002 enters currencies and rates; the
// reviewers review currencies and enter nothing. 1001 exchanges foreign currency, 1003 reviews the exchanges. 1001
// transfers cash from the two transfer menus; both print payment orders; 1001 cancels cash freezes and unfreezes.
INSTANTIATE_TEST_SUITE_P(Readme, DemoRightsTest,
                         testing::Values(RightsCase{{"AdministratorFunds"}, 1, "3101", "12", ""},
                                         RightsCase{{"AdministratorCurrencies"}, 1, "3102", "12", ""},
                                         RightsCase{{"AdministratorRoles"}, 1, "3001", "1", "2"},
                                         RightsCase{{"ReviewerRoles"}, 1004, "3001", "2", "1"},
                                         RightsCase{{"AdministratorRates"}, 1, "3103", "123", ""},
                                         RightsCase{{"AdministratorSecurities"}, 1, "3106", "1234", ""},
                                         RightsCase{{"AdministratorCashAvailability"}, 1, "3308", "12", ""},
                                         RightsCase{{"AdministratorQuotas"}, 1, "6576", "ab", ""},
                                         RightsCase{{"AdministratorStocks"}, 1, "6426", "123456789abcd", ""},
                                         RightsCase{{"TraderStocks"}, 1002, "6426", "2356", "1"},
                                         RightsCase{{"FundManagerCurrencies"}, 1001, "3102", "1", ""},
                                         RightsCase{{"FundManagerRatesAndCodes"}, 1001, "3103", "13", ""},
                                         RightsCase{{"FundManagerQuotas"}, 1001, "6576", "ab", ""},
                                         RightsCase{{"TraderCurrencies"}, 1002, "3102", "1", "2"},
                                         RightsCase{{"TraderRates"}, 1002, "3103", "1", "3"},
                                         RightsCase{{"TraderQuotas"}, 1002, "6576", "", "ab"},
                                         RightsCase{{"FirstReviewerCurrencies"}, 1003, "3102", "2", "1"},
                                         RightsCase{{"SecondReviewerCurrencies"}, 1004, "3102", "2", "1"},
                                         RightsCase{{"FundManagerExchanges"}, 1001, "3802", "1", "2"},
                                         RightsCase{{"FirstReviewerExchanges"}, 1003, "3802", "2", "1"},
                                         RightsCase{{"FundManagerTransfersAndOrders"}, 1001, "3801", "6ae", ""},
                                         RightsCase{{"ReviewerOrders"}, 1003, "3801", "a", "1"},
                                         RightsCase{{"FundManagerTransferMenu"}, 1001, "3831", "1", ""},
                                         RightsCase{{"FundManagerBatchTransferMenu"}, 1001, "3832", "1", ""},
                                         RightsCase{{"FundManagerCancelsCashFreezes"}, 1001, "3801", "8b", ""}),
                         testsupport::byLabel);

TEST_F(DemoTest, AdministratorHoldsEveryRightOnEveryFundAssetUnitAndCombi) {
    // The query lists what is missing, so an empty result is the success. Layers '1', '2' and '3'
    // stand for fund, asset unit and combi, and the rights must be exactly '12345': a row with
    // '1234' counts as missing.
    const mavu::sql::ResultSet missing = demo().query(
        "select 'fund', l_fund_id from tfundinfo where l_fund_id not in "
        "(select l_fund_id from topfundright where l_operator_no = 1 and c_layer = '1' and vc_rights = '12345') "
        "union all select 'asset', l_asset_id from tasset where l_asset_id not in "
        "(select l_asset_id from topfundright where l_operator_no = 1 and c_layer = '2' and vc_rights = '12345') "
        "union all select 'combi', l_combi_id from tcombi where l_combi_id not in "
        "(select l_basecombi_id from topfundright where l_operator_no = 1 and c_layer = '3' and vc_rights = '12345')");
    // Each missing object becomes a failure of its own, such as "fund 8", and the loop goes on to
    // the rest.
    for (size_t r = 0; r < missing.rowCount(); ++r)
        ADD_FAILURE() << mavu::sql::cellString(missing, r, 0).toStdString() << " "
                      << mavu::sql::cellString(missing, r, 1).toStdString();
}

// One menu step and the complete text of the box it must end with.
struct MenuStepCase : testsupport::LabelledCase {
    const char* menuNo;
    const char* text;
};

class DemoFlowStepTest : public DemoTest, public testing::WithParamInterface<MenuStepCase> {};

/// Run from its menu, a step of the real module reports no flow-library failure, only how it ended.
TEST_P(DemoFlowStepTest, ShowsItsOutcomeAndNoLibraryError) {
    // The module is handed its database through the environment, so the variable is set before it
    // is loaded and points to the same file the test reads.
    qputenv("MAVU_DB", m_demoDatabase->location().toUtf8());
    mavu::host::ScriptedUiBackend ui;
    // The backend is a local object, registered by its address, and is therefore withdrawn again
    // before this function ends.
    mavu::host::UiDriver::setBackend(&ui);
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    {
        // The inner scope destroys the window while the backend and the environment variable are
        // still in place.
        mavuhost::MainWindow window(demo(), module);
        // A step runs to its end inside the call and opens no window, hence the null.
        EXPECT_EQ(window.activateMenu(QString::fromUtf8(GetParam().menuNo)), nullptr);
    }
    // The whole list is compared, so a second box fails the test as surely as a wrong text does.
    EXPECT_EQ(ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().text)});
    mavu::host::UiDriver::setBackend(nullptr);
    qunsetenv("MAVU_DB");
}

// Menus 3205 and 3206 expect two lines in a single box: the line break is part of one text, not a
// sign of two boxes.
INSTANTIATE_TEST_SUITE_P(
    Steps, DemoFlowStepTest,
    testing::Values(MenuStepCase{{"ValuationExport"}, "3202", "估值基础信息接口导出执行成功"},
                    MenuStepCase{{"EtfTransferFile"}, "3203", "中登ETF申赎过户文件处理执行成功"},
                    MenuStepCase{{"EtfCashFreeze"}, "3204", "跨市场ETF现金申购冻结执行成功"},
                    MenuStepCase{{"DividendTax"}, "3205", "红利税补缴结算执行成功\n红利税补缴结算处理成功!"},
                    MenuStepCase{{"SecuritiesLending"}, "3206", "转融通出借人端处理执行成功\n转融通出借人端处理成功!"},
                    MenuStepCase{{"EtfTransfers"}, "3207", "跨市场ETF发行端资金证券划转执行成功"},
                    MenuStepCase{{"FloatingRates"}, "3208", "浮动利率初始化执行成功"}),
    testsupport::byLabel);

/// Menus 6131 and 6576 exist only as rights: the market dialog asks the host for 6131, the fund dialog reads 6576.
TEST_F(DemoTest, RightsOfMenusOfOtherLibrariesAreHeldOutsideTheMenu) {
    // The refusal for 1003 matters as much as the two grants: it shows that the function does tell
    // operators apart for a menu number that has no entry.
    EXPECT_TRUE(mavuhost::holdsMenuRight(demo(), 1001, QStringLiteral("6131")));
    EXPECT_FALSE(mavuhost::holdsMenuRight(demo(), 1003, QStringLiteral("6131")));
    EXPECT_TRUE(mavuhost::holdsMenuRight(demo(), 1, QStringLiteral("6131")));
}

/// The operation log prints its list whole: its time-stamp column, a text of the log tables seen through the list's
/// union, is printed as the text it is.
TEST_F(DemoTest, TheOperationLogPrintsEveryPageOfItsList) {
    qputenv("MAVU_DB", m_demoDatabase->location().toUtf8());
    mavu::host::ScriptedUiBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    {
        mavuhost::MainWindow window(demo(), module);
        QWidget* form = window.activateMenu(QStringLiteral("3010"));
        ASSERT_NE(form, nullptr);
        // The list is loaded first, so that there are rows to print.
        form->findChild<QAction*>(QStringLiteral("actRefresh"))->trigger();
        // The answer to the preview is queued before the click that asks for it.
        ui.pushPreviewResult(true);
        // Several pages may carry a button of this name. isVisibleTo asks whether a button would
        // show if the form did, so the test also works while the form itself is not on screen.
        for (QToolButton* print : form->findChildren<QToolButton*>(QStringLiteral("btnPreview")))
            if (print->isVisibleTo(form) && print->isEnabled())
                print->click();
        // Exactly one preview: none would mean that no button could be pressed, two that more than
        // one page printed.
        EXPECT_EQ(ui.previews().size(), 1u);
        // A failure while printing would be announced in a box, so no box may have appeared; the
        // texts are shown if one did.
        EXPECT_TRUE(ui.boxTexts().isEmpty()) << ui.boxTexts().join(u'\n').toStdString();
    }
    mavu::host::UiDriver::setBackend(nullptr);
    qunsetenv("MAVU_DB");
}

/// The security holdings window opens from its menu on the operation page and renders its hidden position page
/// with the demo positions of a known market and the gold contract of the review page.
TEST_F(DemoTest, TheSecurityHoldingsWindowListsTheDemoPositions) {
    qputenv("MAVU_DB", m_demoDatabase->location().toUtf8());
    mavu::host::ScriptedUiBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    {
        mavuhost::MainWindow window(demo(), module);
        QWidget* form = window.activateMenu(QStringLiteral("6426"));
        ASSERT_NE(form, nullptr);
        auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pg1"));
        ASSERT_NE(pages, nullptr);
        // The position page's tab is hidden in the demo; the window opens on a page whose tab is shown.
        EXPECT_TRUE(pages->isTabVisible(pages->currentIndex())) << pages->tabText(pages->currentIndex()).toStdString();
        // The search covers the whole form, so the grid is found although its page is hidden.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("dbehStock"));
        ASSERT_NE(grid, nullptr);
        QStringList names;
        // The name is read by position, column 15, so a column inserted before it shifts what is
        // compared here.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << grid->model()->index(row, 15).data().toString();
        // Both the set of names and their order are fixed, so a change to the demo's positions or
        // to the list's sorting shows up here.
        EXPECT_EQ(names, (QStringList{"黄金2703", "苹果", "英伟达", "汇丰控股", "阿里巴巴-W", "微软"}));
        QWidget* page = form->findChild<QWidget*>(QStringLiteral("ts1"));
        // A page that was never shown may have no useful size; it gets one so that there is an
        // area to draw.
        page->resize(1200, 500);
        // grab paints the page into a pixmap without showing it, so the painting code of the grid
        // runs as well.
        EXPECT_FALSE(page->grab().isNull());
        // The administrator's settings query the operation page when it is shown.
        pages->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("ts4")));
        auto* operations = form->findChild<QTableView*>(QStringLiteral("dbehOper"));
        ASSERT_NE(operations, nullptr);
        // Only asks that the page has been queried at all; the number of rows is left open.
        EXPECT_GT(operations->model()->rowCount(), 0);
    }
    mavu::host::UiDriver::setBackend(nullptr);
    qunsetenv("MAVU_DB");
}

/// Opens the edit dialog that the next dialog shown is, presses its OK and records whether it closed saved;
/// the dialogs its OK opens in turn are cancelled.
class PressOkBackend : public mavu::host::ScriptedUiBackend {
public:
    // Armed by the test for one dialog and cleared by execDialog as soon as that dialog arrives.
    bool pressOk = false;
    // Stays false when no dialog opens, when it has no OK button or when its OK is refused.
    bool saved = false;
    // The object name of the dialog that was armed for, kept because the dialog may be gone when
    // the test reads it.
    QString dialogName;

    // Queues the script for the dialog just before handing it to the base class, which then runs
    // it. Dialogs that arrive unarmed go straight to the base class.
    int execDialog(QDialog& dialog) override {
        if (pressOk) {
            // Cleared before the dialog runs: its OK may open further dialogs through this same
            // method, and they must not be taken for the one under test.
            pressOk = false;
            dialogName = dialog.objectName();
            pushDialog([this](QDialog& shown) {
                auto* ok = shown.findChild<QAbstractButton*>(QStringLiteral("btnOk"));
                // Without the button nothing is pressed and `saved` keeps the false the test gave
                // it.
                if (!ok)
                    return;
                ok->click();
                // Read after the click has returned, so any dialogs it opened have ended. Both
                // conditions are needed: the result says how the dialog closed, and being hidden
                // says that it did close.
                saved = shown.result() == QDialog::Accepted && !shown.isVisible();
            });
        }
        return ScriptedUiBackend::execDialog(dialog);
    }
};

/// The window and edit dialog of every list of the demo that offers a modify, in menu order.
const char* const kDemoEditDialogs[] = {
    "SetGroupManage:frmSAccountProductEdit",
    "SetGroupManageRiskMgnt:frmSAccountProductEdit",
    "SetTradeRival:frmBaseMgntOptTemplate",
    "SetTradeRival:EditTraderivalGroup",
    "SetTradeRival:EditRivalgroupTemplateForm",
    "SetTradeRival:frmBaseMgntOptTemplate",
    "SetBroker:BrokerEditForm",
    "SetBroker:BrokerConfigEditForm",
    "SetBroker:BrokerchannelEditForm",
    "SetBroker:EditSecHqAccountForm",
    "cr_Tfr_RoleMgr:RoleManageEditForm",
    "SetOrganizationInfo:DeptInfoEditFrm",
    "SetFundInfo:FundInfoEditForm",
    "SetCurrency:frmBaseMgntOptTemplate",
    "SetCurrencyRate:frmBaseMgntOptTemplate",
    "SetCurrencyRate:frmBaseMgntOptTemplate",
    "SetMarketInfo:frmMarketInfoEdit",
    "SetMarketInfo:frmMavuWeekTimeInfoEdit",
    "SetStockInfo:StockInfoEditForm",
    "SetFlow:frmFlowEdit",
    "SetFlow:frmFundFlowEdit",
    "SetFlow:frmMavuFundFlowEdit",
    "SetFlow:frmFlowTemplateEdit",
    "SetBondProperty:BondPropertyEditForm",
    "QueryStockInfoHis:StockInfoEditForm",
    "SetIndexFutureInfo:frmFuturesInfoEdit",
    "SetFutureKind:frmFutureKindEdit",
    "SetFutureKind:frmKindMapEdit",
    "SetCashEnableconfig:frmMAVUCashEnableconfigEdit",
    "SetCashEnableconfig:frmMAVUCashEnablealgorithmEdit",
    "SetReportCode:frmMAVUModReportCodeEdit",
    "SetInterfaceRelation:frmMAVUInterfaceRelationEdit",
    "SetSwapCoefficient:frmSwapCoefficientEdit",
    "SetFutureDepositRatio:frmFutureDepositRatioEdit",
    "SetFutureDepositRatio:frmHisFutureDepositRatioEdit",
    "SetFutureDepositRatio:BrokerFilePathEditForm",
    "SetSpecialTag:frmSpecialTagEdit",
    "SetPriceInterval:frmPriceIntervalEdit",
    "SetDRInfo:frmDrInfoEdit",
    "SetIndexOptionInfo:frmOptionInfoEdit",
    "SetContractRuleInfo:frmContractRuleInfoEdit",
    "MAVUSetBackFee:BackFeeEditForm",
    "SetMarginInterest:frmMarginInterestEdit",
    "SetMarginStock:frmMarginInfoEdit",
    "SetSwapContract:frmSwapInvestContractEdit",
    "SetSwapContract:frmSwapContractEdit",
    "IssueStockInfos:frmIssueStockInfoProcessDlg",
    "MenuAccountGroupMngr:frmMAVUAccountTemplateEdit",
};

/// Every list of the demo's windows: its first row, opened in its edit dialog and saved unchanged by the
/// administrator, is saved without a refusal.
TEST_F(DemoTest, EveryListsFirstRowSavesUnchangedInItsEditDialog) {
    qputenv("MAVU_DB", m_demoDatabase->location().toUtf8());
    PressOkBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    // One "function:dialog" text per button pressed, in the order of the walk, for the comparison
    // at the end.
    QStringList opened;
    {
        mavuhost::MainWindow window(demo(), module);
        for (const mavuhost::HostFunction& function : mavuhost::allHostFunctions(demo())) {
            // Functions that only run a step have no list to edit and are passed over.
            if (!function.opensWindow())
                continue;
            QWidget* form = window.activateMenu(function.menuNo);
            if (!form)
                continue;
            // Only tab widgets of this name are walked, so a window built in another way adds
            // nothing to the list.
            for (QTabWidget* pages : form->findChildren<QTabWidget*>(QStringLiteral("pgBase"))) {
                for (int i = 0; i < pages->count(); ++i) {
                    // A page hidden in the demo cannot be reached by its operators either, so its
                    // lists are left out.
                    if (!pages->isTabVisible(i))
                        continue;
                    pages->setCurrentIndex(i);
                    // The action belongs to the form and not to the page, so it is triggered after
                    // the page has become current.
                    if (auto* refresh = form->findChild<QAction*>(QStringLiteral("actRefresh")))
                        refresh->trigger();
                    QWidget* page = pages->widget(i);
                    for (QToolButton* modify : page->findChildren<QToolButton*>(QStringLiteral("btnModify"))) {
                        // Measured against the page, so a button in a hidden panel is skipped; a
                        // disabled one offers no edit.
                        if (!modify->isVisibleTo(page) || !modify->isEnabled())
                            continue;
                        // Boxes pile up over the whole walk; the count taken here separates those
                        // of this click from the earlier ones.
                        const size_t before = ui.boxes().size();
                        // The three fields are reset for every click, so a result left by the
                        // previous dialog cannot count for this one.
                        ui.pressOk = true;
                        ui.saved = false;
                        ui.dialogName.clear();
                        modify->click();
                        // If the click opened no dialog, the flag would still be set and would
                        // catch an unrelated dialog later in the walk.
                        ui.pressOk = false;
                        // A click that opens no dialog still leaves an entry, with nothing after
                        // the colon, and so breaks the comparison below.
                        opened << function.functionName + u':' + ui.dialogName;
                        QStringList texts;
                        // A dialog that announces a queued change ("该操作需要复核！") refuses nothing.
                        for (size_t b = before; b < ui.boxes().size(); ++b)
                            if (ui.boxes()[b].text != u"该操作需要复核！")
                                texts << ui.boxes()[b].text;
                        // Names the menu, function, page and dialog, since one failure has to be
                        // found among dozens of lists.
                        const QString where =
                            QStringLiteral("%1 %2 page %3 %4")
                                .arg(function.menuNo, function.functionName, page->objectName(), ui.dialogName);
                        // Both are required: a dialog may close and still have reported something,
                        // or stay open without a word.
                        EXPECT_TRUE(ui.saved && texts.isEmpty())
                            << where.toStdString() << ": " << texts.join(QStringLiteral(" / ")).toStdString();
                    }
                }
            }
            // Each window is closed before the next menu is activated, so the windows do not pile
            // up in the host.
            window.closeHostForm(form);
        }
    }
    QStringList expected;
    for (const char* dialog : kDemoEditDialogs)
        expected << QString::fromLatin1(dialog);
    // Compares order and repeats too: SetCurrencyRate opens the same dialog name for two lists and
    // so stands there twice. A list that loses its modify button, or a new one, fails here even if
    // every save went through.
    EXPECT_EQ(opened, expected);
    mavu::host::UiDriver::setBackend(nullptr);
    qunsetenv("MAVU_DB");
}

} // namespace
