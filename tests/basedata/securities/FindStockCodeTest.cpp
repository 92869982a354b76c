// The security finder: its parameter text, both searches, choosing and adding vendor securities.
#include "basedata/securities/FindStockCode.h"

#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

QStringList codes(const QStringList& items) {
    QStringList list;
    for (const QString& item : items) {
        list.append(item.section(u'|', 0, 0));
    }
    list.sort();
    return list;
}

/// The values of one column of the page's open query, sorted.
QStringList column(TQMQuery* query, const char* field) {
    QStringList values;
    for (query->First(); !query->Eof(); query->Next()) {
        values.append(query->FieldByName(QString::fromLatin1(field))->AsString());
    }
    values.sort();
    return values;
}

/// Moves the page's grid to the row whose field holds the value.
int rowOf(TQMQuery* query, const char* field, const QString& value) {
    for (query->First(); !query->Eof(); query->Next()) {
        if (query->FieldByName(QString::fromLatin1(field))->AsString() == value) {
            return query->RecNo();
        }
    }
    return 0;
}

} // namespace

class FindStockCodeTest : public SecuritiesFixture {};

// ---- The parameter text --------------------------------------------------------------------------

struct ParamCase : testsupport::LabelledCase {
    const char* params;
    const char* marketValue;
    bool readOnlyAlone; ///< market picker read-only and the page tabs hidden
    QStringList marketItems;
    QStringList typeItems;
    QStringList found; ///< inter codes the first page's search finds
};

class FindStockParamTest : public FindStockCodeTest, public testing::WithParamInterface<ParamCase> {};

TEST_P(FindStockParamTest, LimitsPickersAndSearch) {
    const ParamCase& c = GetParam();
    TFindStockCodeForm form(nullptr, QString::fromUtf8(c.params));
    EXPECT_EQ(form.pageStock.fmMarket->GetValue(), QString::fromUtf8(c.marketValue));
    EXPECT_EQ(form.pageStock.fmMarket->ReadOnly(), c.readOnlyAlone);
    EXPECT_EQ(form.pgcMain->tabBar()->isHidden(), c.readOnlyAlone);
    EXPECT_EQ(form.pgcMain->count(), c.readOnlyAlone ? 1 : 2);
    EXPECT_EQ(codes(form.pageStock.fmMarket->Items()), c.marketItems);
    EXPECT_EQ(codes(form.pageStock.fmStockType->Items()), c.typeItems);
    form.pageStock.btnFind->click();
    EXPECT_EQ(column(form.pageStock.query, "vc_inter_code"), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindStockParamTest,
    testing::Values(ParamCase{{"fixed_market_alone"},
                              "|1|",
                              "1",
                              true,
                              {"1", "2", "5", "b", "c"},
                              {"(", "1", "A", "B", "C"},
                              {"0000A1SH", "0000AB1S", "0000C1SH", "600000SH"}},
                    ParamCase{{"allowed_markets_excluded_types"},
                              "||1,2||||E,F,",
                              "",
                              false,
                              {"1", "2"},
                              {"(", "1", "A", "B", "C"},
                              {"000002SZ", "0000A1SH", "0000AB1S", "0000C1SH", "600000SH"}},
                    ParamCase{{"allowed_types_less_excluded"},
                              "||||A,B,C||B",
                              "",
                              false,
                              {"1", "2", "5", "b", "c"},
                              {"A", "C"},
                              {"0000A1SH", "0000AB1S", "0000C1SH"}},
                    ParamCase{
                        {"asset_class_filter"}, "|||||3|", "", false, {"1", "2", "5", "b", "c"}, {"C"}, {"0000C1SH"}},
                    ParamCase{{"empty_text_no_filter"},
                              "",
                              "",
                              false,
                              {"1", "2", "5", "b", "c"},
                              {"(", "1", "A", "B", "C", "E", "F"},
                              {"000001SZ", "000002SZ", "000009US", "0000A1SH", "0000AB1S", "0000C1SH", "600000SH"}}),
    testsupport::byLabel);

TEST_F(FindStockCodeTest, SecondPageLeavesOutDomesticMarketsAndReportCodeType) {
    TFindStockCodeForm form(nullptr, QString());
    EXPECT_EQ(codes(form.pageReuters.fmMarket->Items()), QStringList({"b", "c"}));
    EXPECT_FALSE(codes(form.pageReuters.fmCodeType->Items()).contains(QStringLiteral("0")));
}

struct CodeTypeCase : testsupport::LabelledCase {
    const char* params;
    const char* stockPage;
    const char* reutersPage;
};

class FindStockCodeTypeTest : public FindStockCodeTest, public testing::WithParamInterface<CodeTypeCase> {};

TEST_P(FindStockCodeTypeTest, PreselectsTheCodeType) {
    const CodeTypeCase& c = GetParam();
    TFindStockCodeForm form(nullptr, QString::fromUtf8(c.params));
    EXPECT_EQ(form.pageStock.fmCodeType->GetValue(), QString::fromUtf8(c.stockPage));
    EXPECT_EQ(form.pageReuters.fmCodeType->GetValue(), QString::fromUtf8(c.reutersPage));
}

INSTANTIATE_TEST_SUITE_P(Cases, FindStockCodeTypeTest,
                         testing::Values(CodeTypeCase{{"operators_own"}, "", "4", "4"},
                                         CodeTypeCase{{"given_isin"}, "|||5", "5", "5"},
                                         CodeTypeCase{{"report_code_not_on_second_page"}, "|||0", "0", "1"}),
                         testsupport::byLabel);

// ---- Typed codes and names are matched literally -------------------------------------------------

struct SearchCase : testsupport::LabelledCase {
    const char* codeType;
    const char* code;
    const char* name;
    QStringList found;
};

class FindStockSearchTest : public FindStockCodeTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(FindStockSearchTest, FindsTypedTextLiterally) {
    const SearchCase& c = GetParam();
    TFindStockCodeForm form(nullptr, QString());
    form.pageStock.fmCodeType->SetValue(QString::fromUtf8(c.codeType));
    form.pageStock.edtCode->SetAsString(QString::fromUtf8(c.code));
    form.pageStock.edtName->SetAsString(QString::fromUtf8(c.name));
    form.pageStock.btnFind->click();
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_EQ(column(form.pageStock.query, "vc_inter_code"), c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindStockSearchTest,
                         testing::Values(SearchCase{{"underscore_in_code"}, "0", "a_", "", {"0000A1SH"}},
                                         SearchCase{{"percent_in_name"}, "0", "", "50%", {"0000A1SH"}},
                                         SearchCase{{"percent_alone_in_code"}, "0", "%", "", {}},
                                         SearchCase{{"quote_in_name"}, "0", "", "O'Neil", {"0000C1SH"}},
                                         SearchCase{{"quote_in_code"}, "0", "x' or '1'='1", "", {}},
                                         SearchCase{{"isin_prefix"}, "5", "cne", "", {"600000SH"}}),
                         testsupport::byLabel);

// ---- Choosing and adding -------------------------------------------------------------------------

TEST_F(FindStockCodeTest, ChoosingReturnsTheRowsInterCode) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFindStockCodeForm&>(dialog);
        EXPECT_EQ(FindStockCodeForm(), &form);
        form.pageStock.fmCodeType->SetValue(QStringLiteral("0"));
        form.pageStock.edtCode->SetAsString(QStringLiteral("6000"));
        form.pageStock.btnFind->click();
        form.btnOk->click();
    });
    QString interCode;
    EXPECT_EQ(FindStock(nullptr, QString(), interCode), 1);
    EXPECT_EQ(interCode, QStringLiteral("600000SH"));
    EXPECT_EQ(FindStockCodeForm(), nullptr);
}

TEST_F(FindStockCodeTest, AddsVendorSecurityWithItsMarketRow) {
    TFindStockCodeForm form(nullptr, QString());
    form.show();
    form.pgcMain->setCurrentIndex(1);
    form.pageReuters.btnFind->click();
    TQMQuery* query = form.pageReuters.query;
    form.pageReuters.grid->MarkRow(rowOf(query, "VC_TICKER_CODE", QStringLiteral("MSFT")));
    form.btnOk->click();

    ASSERT_EQ(form.result(), QDialog::Accepted);
    const QString x = form.Result;
    ASSERT_EQ(x.size(), 8);
    EXPECT_EQ(rows(QStringLiteral("select l_date, c_market_no, vc_report_code, vc_stock_name, vc_stock_spell, "
                                  "c_stock_type, c_asset_class, c_default_price, l_total_amount, en_last_price, "
                                  "vc_international_code, vc_sedol_code, vc_currency_no, vc_trade_currency_no, "
                                  "l_buy_unit, l_sale_unit, vc_issue_country, l_listing_date, c_stop_flag "
                                  "from tstockinfo where vc_inter_code = '%1'")
                       .arg(x)),
              QStringList({"20261220|b|MSFT|Microsoft|tolv|1|2|3|7430000000|482.3|US5949181045|2588173|USD|USD|10|5|"
                           "US|20261224|2"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_frozen_code, vc_relative_frozen_code, vc_assign_code, "
                                  "vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, "
                                  "vc_accountant_stock_code from tstockinfo where vc_inter_code = '%1'")
                       .arg(x)),
              QStringList({QStringList({x, x, x, x, x, x, x.left(6)}).join(u'|')}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockmarketinfo where vc_inter_code = '%1'").arg(x)),
              QStringList({"1"}));
    const RecordedCall* notice = firstCall(QStringLiteral("svc_sendrefmsg"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->field("vc_table_name").toLower(), QStringLiteral("tstockinfo"));
    EXPECT_EQ(notice->field("c_refresh_type"), QStringLiteral("0"));

    // An added vendor security is no longer offered.
    TFindStockCodeForm again(nullptr, QString());
    again.show();
    again.pgcMain->setCurrentIndex(1);
    again.pageReuters.btnFind->click();
    EXPECT_EQ(rowOf(again.pageReuters.query, "VC_TICKER_CODE", QStringLiteral("MSFT")), 0);
    EXPECT_GT(again.pageReuters.query->RecordCount(), 0);
}

TEST_F(FindStockCodeTest, VendorSecurityOfAnEmptyMarketTakesTheMarketsLocalDate) {
    setServerClock(QDateTime(QDate(2026, 12, 24), QTime(5, 0)));
    TFindStockCodeForm form(nullptr, QString());
    form.show();
    form.pgcMain->setCurrentIndex(1);
    form.pageReuters.btnFind->click();
    form.pageReuters.grid->MarkRow(rowOf(form.pageReuters.query, "VC_TICKER_CODE", QStringLiteral("VOD")));
    form.btnOk->click();
    EXPECT_EQ(rows(QStringLiteral("select l_date from tstockinfo where vc_report_code = 'VOD'")),
              QStringList({"20261223"}));
}

TEST_F(FindStockCodeTest, RowWithoutMarketStopsTheAddAndKeepsThoseBefore) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFindStockCodeForm&>(dialog);
        form.pgcMain->setCurrentIndex(1);
        form.pageReuters.btnFind->click();
        TQMQuery* query = form.pageReuters.query;
        form.pageReuters.grid->MarkRow(rowOf(query, "VC_TICKER_CODE", QStringLiteral("MSFT")));
        form.pageReuters.grid->MarkRow(rowOf(query, "VC_TICKER_CODE", QStringLiteral("ZZZ")));
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible());
        form.btnCancel->click();
    });
    QString interCode;
    EXPECT_EQ(FindStock(nullptr, QString(), interCode), 2);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"生成内码失败!可能是市场不存在,请检查!"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code from tstockinfo where vc_report_code = 'MSFT'")),
              QStringList({interCode}));
    EXPECT_TRUE(rows(QStringLiteral("select vc_inter_code from tstockinfo where vc_report_code = 'ZZZ'")).isEmpty());
}

TEST_F(FindStockCodeTest, ClearingEmptiesConditionsResultAndQuery) {
    TFindStockCodeForm form(nullptr, QStringLiteral("|1||0"));
    form.pageStock.edtName->SetAsString(QStringLiteral("银行"));
    form.pageStock.fmCodeType->SetValue(QStringLiteral("5"));
    form.pageStock.btnFind->click();
    form.Result = QStringLiteral("600000SH");
    form.pageStock.btnClear->click();
    EXPECT_EQ(form.pageStock.fmMarket->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(form.pageStock.fmCodeType->GetValue(), QStringLiteral("0"));
    EXPECT_TRUE(form.pageStock.edtName->GetAsString().isEmpty());
    EXPECT_TRUE(form.Result.isEmpty());
    EXPECT_FALSE(form.pageStock.query->Active());
}
