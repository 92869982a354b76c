// The fund tab of the operator dialog on the fund-house database, for an operator with rights on every fund: the
// dialog opened as the operator window opens it and its fund tab shown, which loads the organisation layer and
// the funds of the first organisation (the time of that showing alone); against the same two selects stepped raw.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTabWidget>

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

} // namespace

BENCHMARK(BM_RawOperatorFundTab)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OperatorFundTab)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
