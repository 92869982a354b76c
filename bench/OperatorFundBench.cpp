// The fund tab of the operator dialog on the fund-house database, for an operator with rights on every fund: the
// dialog opened as the operator window opens it and its fund tab shown, which loads the organisation layer and
// the funds of the first organisation (the time of that showing alone); against the same two selects stepped raw.
// And the operate-fund rights window's query of the whole company by operator, as it opens: its rows queried and
// the tree's rows read as the view shows them, the first operator expanded, with the resident memory it added
// ("rss_mb"); against the operators and their fund rights stepped raw, with the bytes of their texts ("text_mb").

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTabWidget>
#include <QTreeView>

#include "admin/operators/U_FundRights.h"
#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/FundRightSQL.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "bench/FundHouseDatabase.h"
#include "bench/RawStatements.h"
#include "common/z9/Z9Public.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"

namespace {

constexpr int kOperator = 5001;

/// The fund house with the scripted windows that the dialog shows itself on.
struct FundTabSetup {
    FundTabSetup() { mavu::host::UiDriver::setBackend(&ui); }
    mavu::bench::FundHouseDatabase fundHouse;
    mavu::host::ScriptedUiBackend ui;
};

FundTabSetup& setup() {
    static FundTabSetup s;
    return s;
}

int countNodes(const TFundRightNode& node) {
    int count = 0;
    for (const auto& child : node.Children) {
        count += 1 + countNodes(*child);
    }
    return count;
}

void BM_OperatorFundTab(benchmark::State& state) {
    FundTabSetup& s = setup();
    int nodes = 0;
    for (auto _ : state) {
        // Only the showing of the tab counts, not the rest of the dialog.
        s.ui.pushDialog([&nodes, &state](QDialog& shown) {
            auto& dialog = static_cast<TFrmUserModify&>(shown);
            QElapsedTimer timer;
            timer.start();
            dialog.pg_user->setCurrentWidget(dialog.TabSheet6);
            nodes = countNodes(*dialog.FundTree.RootNode());
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            dialog.reject();
        });
        ShowOperatorDialog(nullptr, 10201, kOperator, false, QStringLiteral("27"), true);
    }
    state.counters["nodes"] = nodes;
}

void BM_RawOperatorFundTab(benchmark::State& state) {
    mavu::sql::Database& database = setup().fundHouse.database.database();
    if (!mavu::bench::runsTranslatedRaw(state, database))
        return;
    const bool isolation = GetSysParameter(61021, false);
    const QString org = QString::number(
        database.query("select l_org_id from toperator where l_operator_no = " + std::to_string(kOperator))
            .integer(0, 0));
    const std::string orgs = OrgLayerSelect(org, QStringLiteral("tfundinfo"), isolation).toStdString();
    const int firstOrg = int(database.query(orgs).integer(0, 1));
    const std::string funds =
        FundLayerSelect(kOperator, firstOrg, QStringLiteral("tfundinfo"), GetSysParameter(40112, 3)).toStdString();
    int nodes = 0;
    for (auto _ : state) {
        nodes = mavu::bench::stepTranslated(database, orgs) + mavu::bench::stepTranslated(database, funds);
    }
    state.counters["nodes"] = nodes;
}

/// Reads every row the view shows below `parent`, its cells' texts and icons; the number of rows.
int readShownRows(const QTreeView& view, const QModelIndex& parent) {
    const QAbstractItemModel& model = *view.model();
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        for (int column = 0; column < model.columnCount(parent); ++column) {
            benchmark::DoNotOptimize(model.index(row, column, parent).data(Qt::DisplayRole));
            benchmark::DoNotOptimize(model.index(row, column, parent).data(Qt::DecorationRole));
        }
        ++rows;
        if (view.isExpanded(index))
            rows += readShownRows(view, index);
    }
    return rows;
}

void BM_FundRightsWholeCompany(benchmark::State& state) {
    FundTabSetup& s = setup();
    int shown = 0;
    double added = 0;
    for (auto _ : state) {
        s.ui.pushDialog([&](QDialog& opened) {
            auto& form = static_cast<TFundRights&>(opened);
            const double before = mavu::bench::residentMegabytes();
            QElapsedTimer timer;
            timer.start();
            form.btnViewClick();
            QTreeView& view = *form.VsTreeOperRight;
            const QModelIndex top = view.model()->index(0, 0);
            view.expand(view.model()->index(0, 0, top));
            shown = readShownRows(view, QModelIndex());
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            added = mavu::bench::residentMegabytes() - before;
            opened.reject();
        });
        OpenFundRights();
    }
    state.counters["shown"] = shown;
    state.counters["rss_mb"] = added;
}

void BM_RawFundRightsWholeCompany(benchmark::State& state) {
    mavu::sql::Database& database = setup().fundHouse.database.database();
    if (!mavu::bench::runsTranslatedRaw(state, database))
        return;
    TFundRightsFilter filter;
    filter.OperStatuses = {QStringLiteral("1")};
    const std::string operators = OperatorNodesSelect(filter).toStdString();
    const std::string rights = OperatorFundRowsSelect(filter).toStdString();
    int rows = 0;
    for (auto _ : state) {
        mavu::bench::stepTranslated(database, operators);
        rows = mavu::bench::stepTranslated(database, rights);
    }
    double bytes = 0;
    mavu::bench::stepTranslated(database, operators, &bytes);
    mavu::bench::stepTranslated(database, rights, &bytes);
    state.counters["rows"] = rows;
    state.counters["text_mb"] = bytes / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_RawFundRightsWholeCompany)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FundRightsWholeCompany)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RawOperatorFundTab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OperatorFundTab)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
