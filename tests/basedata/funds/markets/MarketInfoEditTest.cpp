/*
 * Tests the market edit dialog through its frame: what a save writes to the market row, which
 * notices it sends and what follows when the trading calendar changes. modify() is the common
 * path, opening the frame, finding the market, running the case's edit inside the dialog and
 * pressing OK. The fixture puts its own host and plugin folder in place, so a case chooses whether
 * the operator has the right and whether the settle-day library can be found. The probe library
 * leaves its calls in a text file that the fixture reads back. Later cases cover queued modifies,
 * locked fields and refused values.
 */
#include "basedata/funds/markets/MarketInfoEdit.h"

#include <QFile>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/funds/markets/MarketInfoSetFrame.h"
#include "platform/base/Settings.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/host/SettleDayPlugin.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/funds/FundsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

/// A host that answers CheckMenuRight from its set of menus.
class MenuRightHost : public mavu::host::HostApplication {
public:
    // Starts empty, so a case that sets nothing runs as an operator without the right.
    QStringList menus;
    // The optional is filled on both paths; a missing menu is answered with false, not with
    // nullopt.
    std::optional<bool> checkMenuRight(const QString& menuNo) override { return menus.contains(menuNo); }
    void closeHostForm(QWidget*) override {}
};

} // namespace

/// The market frame on data/markets.sql, operated by 1001 through menu 3105 (rights "12"); calendar "05" has the
/// 22nd and the 29th as the trading days around the business date.
class MarketInfoEditTest : public FundsFixture {
protected:
    void SetUp() override {
        FundsFixture::SetUp();
        QFile data(QStringLiteral(MAVU_FUNDS_TEST_DATA "/markets.sql"));
        // A failed assertion leaves SetUp at this point, before the host and the plugin folder are
        // set.
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        // The host is a member of the fixture and is handed over by address, so TearDown has to
        // take it out again before the fixture is destroyed.
        mavu::host::HostInterface::setHost(&m_host);
        // Tells the probe library which file to write; settleDayCalls reads the same path.
        qputenv("MAVU_SETTLEDAY_PROBE", m_dir.filePath(QStringLiteral("settleday.txt")).toUtf8());
        // By default the plugin folder is one that the fixture does not create, so the library is
        // missing unless a case points the setting at the probe's directory.
        usePluginFolder(m_dir.filePath(QStringLiteral("no-plugins")));
    }
    // Undoes the process-wide state first and leaves the base class for last, the reverse of
    // SetUp.
    void TearDown() override {
        qunsetenv("MAVU_SETTLEDAY_PROBE");
        mavu::host::HostInterface::setHost(nullptr);
        FundsFixture::TearDown();
    }

    static void usePluginFolder(const QString& folder) {
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Plugins"), QStringLiteral("Folder"),
                              folder);
    }
    /// The calls of the settle-day probe, "first,second" each.
    QStringList settleDayCalls() const {
        // The file does not exist until the probe has been called, so failing to open it means
        // that there were no calls and gives an empty list. Skipping empty parts drops the piece
        // after a final line break.
        QFile file(m_dir.filePath(QStringLiteral("settleday.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

    /// Opens the frame, moves to the market's row and modifies it with `edit`, then OK.
    void modify(const char* market, const std::function<void(TMarketInfoEditForm&)>& edit) {
        TMarketInfoSetFrameForm frame;
        frame.InitFrame(QStringLiteral("3105;0;12;"));
        frame.RefreshQuery();
        frame.LocateKey(QStringLiteral("C_MARKET_NO|") + QLatin1String(market));
        // Makes sure that the row was found before it is modified. A failed assertion leaves
        // modify() but not the test that called it, so the expectations after the call still run.
        ASSERT_EQ(frame.queryInfo->FieldByName(QStringLiteral("c_market_no"))->AsString(), QLatin1String(market));
        // Queued before btnModifyClick, which shows the dialog and returns after it has closed.
        // That is why `edit` and the caller's locals can be held by reference.
        m_ui.pushDialog([&edit](QDialog& dialog) {
            auto& form = static_cast<TMarketInfoEditForm&>(dialog);
            edit(form);
            form.btnOk->click();
        });
        frame.btnModifyClick();
    }
    static void chooseCalendar(TMarketInfoEditForm& form, const char* type) {
        form.fmDicTradedayType->SetValue(QLatin1String(type));
        // Calls the change handler by hand after the value has been set from code, so that the
        // dialog treats it as a choice made by the operator.
        form.fmDicTradedayTypeChange();
    }
    // Returns the calendar and its two dates as one entry, for example "05|20261222|20261229", so
    // one comparison covers all three columns.
    QStringList market(const char* no) {
        return rows(QStringLiteral("select vc_tradeday_type, l_last_trade_date, l_next_trade_date from tmarketinfo "
                                   "where c_market_no = '%1'")
                        .arg(QLatin1String(no)));
    }
    /// The boxes shown before the whole-table market notice, and whether it was sent.
    void watchMarketNotice() {
        m_onCall = [this](const RecordedCall& call) {
            // The spelling matters: the whole-table notice says "TMarketinfo", while the notice
            // for a single row says "TMarketInfo", and the comparison is case-sensitive.
            if (call.service == u"svc_ref_tabmem" && call.field("vc_table_name") == u"TMarketinfo") {
                m_boxesBeforeNotice = int(m_ui.boxes().size());
            }
        };
    }

    MenuRightHost m_host;
    // Stays at -1 while no whole-table notice has been seen, which keeps "not sent" apart from 0,
    // "sent before a box was shown".
    int m_boxesBeforeNotice = -1;
};

TEST_F(MarketInfoEditTest, ACalendarChangeRecomputesTheDatesAndOpensTheSettleDayWindowForTheRight) {
    // The right and the probe folder are both needed for the window to open; the next two tests
    // take away one of them each.
    m_host.menus = {QStringLiteral("6131")};
    usePluginFolder(QStringLiteral(MAVU_SETTLEDAY_PROBE_DIR));
    modify("1", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    // Market 1 starts with "00|20261223|20261225", so both dates have to move along with the
    // calendar.
    EXPECT_EQ(market("1"), QStringList{QStringLiteral("05|20261222|20261229")});
    // One entry means that the library was called exactly once.
    EXPECT_EQ(settleDayCalls(), QStringList{QStringLiteral("0,0")});
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(notices().count(QStringLiteral("TMarketinfo:0")), 1);
}

TEST_F(MarketInfoEditTest, AMissingSettleDayLibraryIsReportedAfterTheNotice) {
    m_host.menus = {QStringLiteral("6131")};
    // Has to be in place before the modify, since the number of boxes is taken at the moment the
    // notice goes out.
    watchMarketNotice();
    modify("1", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    EXPECT_EQ(market("1"), QStringList{QStringLiteral("05|20261222|20261229")});
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("调用SetSettleDayFrm失败，加载tallowkit.dll失败")});
    // With one box in the end and 0 at the time of the notice, the message came after the notice.
    EXPECT_EQ(m_boxesBeforeNotice, 0);
}

TEST_F(MarketInfoEditTest, WithoutTheRightTheOperatorIsToldToHaveTheDatesChecked) {
    // The library can be found here, so the empty call list further down is due to the missing
    // right and not to a missing file.
    usePluginFolder(QStringLiteral(MAVU_SETTLEDAY_PROBE_DIR));
    modify("1", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("市场交易日发生了调整，由于您没有在途购回业务日期管理权限，请通知有"
                                         "该权限的用户去检查现有购回业务日期！")});
    EXPECT_TRUE(settleDayCalls().isEmpty());
    EXPECT_EQ(notices().count(QStringLiteral("TMarketinfo:0")), 1);
}

TEST_F(MarketInfoEditTest, AForeignMarketGetsItsDatesAndTheNoticeWithoutTheSettleDayCheck) {
    // Neither the right nor the library is set up. Had the settle-day step run, one of the two
    // messages from the tests above would have appeared, so the empty box list shows that it was
    // skipped.
    modify("8", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    EXPECT_EQ(market("8"), QStringList{QStringLiteral("05|20261222|20261229")});
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(notices().count(QStringLiteral("TMarketinfo:0")), 1);
}

TEST_F(MarketInfoEditTest, AnUnchangedCalendarKeepsTheDatesAndSendsOnlyTheRowNotice) {
    modify("8", [](TMarketInfoEditForm& form) {
        // The name is changed and the calendar is not touched, so this save has no reason to
        // compute dates.
        form.findChild<TQmEdit*>(QStringLiteral("edtMarketName"))->SetAsString(QStringLiteral("芝加哥"));
    });
    EXPECT_EQ(market("8"), QStringList{QStringLiteral("00|20261223|20261225")});
    // Compares the complete list, so an additional "TMarketinfo:0" would fail the test.
    EXPECT_EQ(notices(), QStringList{QStringLiteral("TMarketInfo|8:3")});
}

TEST_F(MarketInfoEditTest, OnlyMarketsOneAndTwoWriteTheSpecialCloseTimes) {
    const auto setCloseTimes = [](TMarketInfoEditForm& form) {
        form.dtpDzjyClose->SetTimeInt(160000);
        form.dtpGdsyClose->SetTimeInt(161000);
    };
    // Both markets get the same edit. Market 3 is expected to keep 153000 in both columns, while
    // market 1 takes 160000 and 161000.
    modify("3", setCloseTimes);
    modify("1", setCloseTimes);
    EXPECT_EQ(rows(QStringLiteral("select c_market_no, l_dzjy_close_time, l_gdsy_close_time from tmarketinfo where "
                                  "c_market_no in ('1', '3') order by c_market_no")),
              QStringList({QStringLiteral("1|160000|161000"), QStringLiteral("3|153000|153000")}));
}

TEST_F(MarketInfoEditTest, AQueuedModifyDatesItsOwnEntryAndLeavesDecidedOnes) {
    // With this parameter set the modify is queued: the new values go to tcheckmarketinfo with an
    // entry in tcheck, and tmarketinfo keeps its row.
    setParameter(30104, QStringLiteral("1"));
    // Puts an earlier entry 900 for the same market into the queue, with check flag '2' where the
    // new entry gets '1'. If the dates were written by market number alone, this entry would be
    // changed too.
    execute(QStringLiteral("begin insert into tcheckmarketinfo (l_input_no, c_market_no, vc_tradeday_type, "
                           "l_last_trade_date, l_next_trade_date) values (900, '1', '00', 20261101, 20261102); insert "
                           "into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, "
                           "c_check_flag) values (900, 20261101, 93000, 1002, '3', '2'); commit; end;"));
    modify("1", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    EXPECT_EQ(rows(QStringLiteral("select l_input_no, l_last_trade_date, l_next_trade_date from tcheckmarketinfo "
                                  "order by l_input_no"))
                  .size(),
              2);
    EXPECT_EQ(rows(QStringLiteral("select l_last_trade_date, l_next_trade_date from tcheckmarketinfo where "
                                  "l_input_no = 900")),
              QStringList{QStringLiteral("20261101|20261102")});
    // The number of the new entry is not known in advance, so it is found through its check flag.
    EXPECT_EQ(rows(QStringLiteral("select m.l_last_trade_date, m.l_next_trade_date from tcheckmarketinfo m, tcheck c "
                                  "where m.l_input_no = c.l_input_no and c.c_check_flag = '1'")),
              QStringList{QStringLiteral("20261222|20261229")});
    EXPECT_EQ(market("1"), QStringList{QStringLiteral("00|20261223|20261225")});
}

TEST_F(MarketInfoEditTest, AQueuedModifyWhoseDatesFailStaysUnqueued) {
    setParameter(30104, QStringLiteral("1"));
    // Refuses just those updates that set l_last_trade_date. The queue entry can therefore be
    // inserted first and the failure comes when its dates are filled in.
    testsupport::refuse(
        database(), {.table = "tcheckmarketinfo", .write = testsupport::Write::Update, .setting = "l_last_trade_date"});
    modify("1", [](TMarketInfoEditForm& form) { chooseCalendar(form, "05"); });
    // Both counts must be 0: the entry and its tcheck row are to disappear together when the dates
    // cannot be written.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheckmarketinfo")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(market("1"), QStringList{QStringLiteral("00|20261223|20261225")});
}

// Needs no fixture, as the function works on the text alone. The sign picks east or west and is
// dropped from the result, zero has its own name, and a text that is no number comes back
// unchanged.
TEST(MarketTimeZoneText, NamesEastWestAndZero) {
    EXPECT_EQ(TimeZoneText(QStringLiteral("8")), QStringLiteral("东8区"));
    EXPECT_EQ(TimeZoneText(QStringLiteral("-5")), QStringLiteral("西5区"));
    EXPECT_EQ(TimeZoneText(QStringLiteral("0")), QStringLiteral("零时区"));
    EXPECT_EQ(TimeZoneText(QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(MarketInfoEditTest, ADomesticMarketKeepsItsLengthsCurrencyAndFlagsAndNoMarketItsCountryAndShortCode) {
    QList<bool> editable;
    const auto read = [&editable](TMarketInfoEditForm& form) {
        // The order here is that of the expected lists below. The country picker is asked for
        // ReadOnly, and its answer is negated so that true means editable throughout.
        editable = {form.QmEdtLenMin->isEnabled(), form.cboCurrency->isEnabled(), form.cboEntrustMultiday->isEnabled(),
                    form.edtMarketChar->isEnabled(), !form.fmDicCountry->ReadOnly()};
    };
    modify("1", read);
    EXPECT_EQ(editable, (QList<bool>{false, false, false, false, false}));
    modify("8", read);
    // Market 8 frees the first three fields; the short code and the country stay locked for both
    // markets.
    EXPECT_EQ(editable, (QList<bool>{true, true, true, false, false}));
}

TEST_F(MarketInfoEditTest, AMinimumAboveTheMaximumIsRefused) {
    modify("8", [](TMarketInfoEditForm& form) {
        form.QmEdtLenMin->SetAsString(QStringLiteral("5"));
        form.QmEdtLenMax->SetAsString(QStringLiteral("3"));
        // The validation is called directly with 5 above 3 and must return false. OK is still
        // pressed afterwards by modify().
        EXPECT_FALSE(form.QmEdtLenMaxValidate());
    });
    // Looks at the first box alone, because pressing OK may add further ones. value(0) gives an
    // empty text if no box was shown, so the test fails without reading past the list.
    EXPECT_EQ(m_ui.boxTexts().value(0), QStringLiteral("代码最小长度不能大于代码最大长度!"));
}

class MarketRefusalTest : public MarketInfoEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(MarketRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const FieldRefusalCase& c = GetParam();
    const QString markets = QStringLiteral("select * from tmarketinfo order by c_market_no");
    const QStringList before = rows(markets);
    // Market 8 is used because its code length and multi-day entrust fields are editable; on
    // market 1 they are locked.
    modify("8", [&c](TMarketInfoEditForm& form) { EnterFieldValue(form, c.control, c.value); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(c.box)}));
    EXPECT_EQ(rows(markets), before);
    // A refused save must not announce a change either.
    EXPECT_EQ(notices(), QStringList());
}

// The values 12.5 and -12.5 lie just outside the limits, and the test after this one saves 12 and
// -12 themselves.
INSTANTIATE_TEST_SUITE_P(
    Fields, MarketRefusalTest,
    testing::Values(FieldRefusalCase{{"EmptyName"}, "edtMarketName", "", "市场简称不能为空！"},
                    FieldRefusalCase{{"NoStopTradeChoice"}, "cboStopTrade", "", "停牌允许委托不能为空！"},
                    FieldRefusalCase{{"NoSingleCurrencyChoice"}, "cboCurrencySingle", "", "是否单一币种不能为空！"},
                    FieldRefusalCase{
                        {"NoMultidayInstructionChoice"}, "cboInstructionMultiday", "", "支持多日指令不能为空！"},
                    FieldRefusalCase{{"NoMultidayEntrustChoice"}, "cboEntrustMultiday", "", "支持多日委托不能为空！"},
                    FieldRefusalCase{{"EmptyTimeZone"}, "QmEdtTimeZone", "", "时区不能为空！"},
                    FieldRefusalCase{{"TimeZoneAboveTwelve"}, "QmEdtTimeZone", "12.5", "时区不能大于12！"},
                    FieldRefusalCase{{"TimeZoneBelowMinusTwelve"}, "QmEdtTimeZone", "-12.5", "时区不能小于-12！"},
                    FieldRefusalCase{{"ZeroCodeLength"}, "QmEdtLenMin", "0", "代码最小长度不能小于1！"}),
    testsupport::byLabel);

TEST_F(MarketInfoEditTest, TheTimeZoneLimitsThemselvesAreSaved) {
    // Each limit goes to a different market, so both can be read back with one select.
    modify("8", [](TMarketInfoEditForm& form) { form.QmEdtTimeZone->SetAsString(QStringLiteral("-12")); });
    modify("3", [](TMarketInfoEditForm& form) { form.QmEdtTimeZone->SetAsString(QStringLiteral("12")); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select c_market_no, en_time_zone from tmarketinfo where c_market_no in ('3', '8') "
                                  "order by c_market_no")),
              QStringList({QStringLiteral("3|12"), QStringLiteral("8|-12")}));
}
