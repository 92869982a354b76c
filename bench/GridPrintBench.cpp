// The print preview of a grid of range(0) rows of a trade-rival list, as its window's print button asks it (the
// scripted backend paints the preview's pages into a PDF file); against the layout of the one first page: a
// document of the title and the rows that fit a page, printed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

constexpr const char* kSelect = "select l_rival_id, vc_rival_code, vc_name, vc_all_name, vc_bank_account from trival";

/// A database of `rows` rivals made once per size, and the query of the list on it.
struct RivalList {
    explicit RivalList(int rows) {
        const QString file = dir.filePath(QStringLiteral("rivals.db"));
        mavu::sql::Database(file).executeScript(
            "create table tsysteminfo (l_init_date number(8)); create table trival (l_rival_id number(10), "
            "vc_rival_code varchar2(32), vc_name varchar2(100), vc_all_name varchar2(200), vc_bank_account "
            "varchar2(32));");
        component.SetDataBaseName(QStringLiteral("Z92Database"));
        component.SetFileName(file);
        const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                 std::to_string(rows) +
                                 ") INSERT INTO trival SELECT i, 'R' || i, '交易对手' || i, '交易对手' || i || "
                                 "'股份有限公司', 'B' || printf('%08d', i) FROM n";
        component.database().executeNative(fill);
        query.setDatabaseName(QStringLiteral("Z92Database"));
        query.SQL().Add(QString::fromLatin1(kSelect));
        query.Open();
        grid.setColumns({GridColumn(u"序号", "l_rival_id", 60).aligned(1), GridColumn(u"代码", "vc_rival_code", 80),
                         GridColumn(u"名称", "vc_name", 120), GridColumn(u"全称", "vc_all_name", 200),
                         GridColumn(u"银行账号", "vc_bank_account", 100)});
        grid.setDataSet(&query);
    }
    QTemporaryDir dir;
    TQMDataBase component;
    TQMQuery query;
    TDBGridEh grid;
};

RivalList& rivals(int rows) {
    static std::unique_ptr<RivalList> list;
    if (!list || list->query.RecordCount() != rows) {
        list.reset();
        list = std::make_unique<RivalList>(rows);
    }
    return *list;
}

void BM_GridPrintPreview(benchmark::State& state) {
    RivalList& list = rivals(int(state.range(0)));
    mavu::host::ScriptedUiBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    TPrintDBGridEh print(&list.grid);
    print.Title = QStringLiteral("交易对手");
    for (auto _ : state) {
        print.Preview();
    }
    mavu::host::UiDriver::setBackend(nullptr);
    state.counters["rows"] = list.query.RecordCount();
}

/// The title and the rows of the first page, laid out and printed.
void BM_RawGridPrintPreview(benchmark::State& state) {
    RivalList& list = rivals(int(state.range(0)));
    QTemporaryDir folder;
    int pageRows = 0;
    for (auto _ : state) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
        const QSizeF page = printer.pageRect(QPrinter::Inch).size() * list.grid.logicalDpiX();
        pageRows = int(page.height() / (list.grid.fontMetrics().height() + 4)) - 3;
        QString html = QStringLiteral("<div align=center>交易对手</div><table border=1 cellspacing=0 cellpadding=1>"
                                      "<tr><th>序号</th><th>代码</th><th>名称</th><th>全称</th><th>银行账号</th></tr>");
        for (int recNo = 1; recNo <= pageRows && recNo <= list.query.RecordCount(); ++recNo) {
            html += QStringLiteral("<tr>");
            for (int field = 0; field < list.query.FieldCount(); ++field) {
                html += QStringLiteral("<td>") + list.query.RecordText(recNo, field).toHtmlEscaped() +
                        QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>");
        }
        QTextDocument document;
        document.setDefaultFont(list.grid.font());
        document.setPageSize(page);
        document.setHtml(html + QStringLiteral("</table>"));
        document.print(&printer);
    }
    state.counters["page_rows"] = pageRows;
}

} // namespace

// 50 000 rows are the fund house's list, 5 000 show how the preview grows.
BENCHMARK(BM_RawGridPrintPreview)->Unit(benchmark::kMillisecond)->Arg(5000)->Arg(50000);
BENCHMARK(BM_GridPrintPreview)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(5000)->Arg(50000);
