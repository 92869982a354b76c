// The commands of the operator dialog's login station list: filter, add, modify and delete.
#include <QStandardItemModel>
#include <QTableView>

#include "admin/operators/dialog/EditWorkStationForm.h"
#include "admin/operators/dialog/StationFilterModel.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/sql/TransactionGuard.h"

void TFrmUserModify::btnSearchStationClick() {
    const bool from = dtLastLoginTime->Checked();
    const bool to = dtLastLoginTime2->Checked();
    if (from && to && dtLastLoginTime2->DateInt() < dtLastLoginTime->DateInt()) {
        ShowInfoBox(QStringLiteral("最后登录起始时间不能小于最后登录结束时间"));
        return;
    }
    TStationFilterModel::TCondition condition;
    condition.Name = edtStationName->text().trimmed();
    condition.StationNo = edtStationNo->text().trimmed();
    condition.Mac = edtStationNetCard->text().trimmed();
    condition.Serial = edtStationDiskSeral->text().trimmed();
    condition.FromDate = from ? dtLastLoginTime->DateInt() : 0;
    condition.ToDate = to ? dtLastLoginTime2->DateInt() : 0;
    m_stationFilter->SetCondition(condition);
}

QString TFrmUserModify::currentStation() const {
    const QModelIndex current = gridStation->currentIndex();
    if (!current.isValid())
        return {};
    return m_stationFilter->index(current.row(), scStationNo).data().toString();
}

QString TFrmUserModify::stationParams() const {
    const QString org = GetSysParameter(61021, false) ? orgPicked() : QStringLiteral("0");
    return org + u'|' + QString::number(m_code);
}

void TFrmUserModify::N17Click() {
    ShowWorkStationDialog(this, stationParams(), QStringLiteral("0"));
}

void TFrmUserModify::N18Click() {
    const QString station = currentStation();
    if (station.isEmpty() || station == u"-1")
        return;
    ShowWorkStationDialog(this, stationParams() + u'|' + station, QStringLiteral("0"));
}

bool TFrmUserModify::locateStation(const QString& stationNo) {
    for (int row = 0; row < m_stationFilter->rowCount(); ++row) {
        if (m_stationFilter->index(row, scStationNo).data().toString() == stationNo) {
            gridStation->setCurrentIndex(m_stationFilter->index(row, 0));
            return true;
        }
    }
    return false;
}

void TFrmUserModify::stationSaved(const QString& stationNo) {
    FStationsLoaded = RefreshStationRight(QString::number(m_code));
    locateStation(stationNo);
}

void TFrmUserModify::N4Click() {
    const QString station = currentStation();
    if (station.isEmpty())
        return;
    if (station == u"-1") {
        ShowInfoBox(QStringLiteral("-1站点不允许删除"));
        return;
    }
    const QString org = QString::number(orgPicked().toInt());
    const QString quoted = QuotedStr(station);
    const QString operators =
        QStringLiteral("(select o.l_operator_no from toperator o where o.l_org_id = ") + org + u')';
    if (ExecuteSQL(QStringLiteral("select count(1) from topstation t where t.vc_station_no = ") + quoted +
                   QStringLiteral(" and t.l_operator_no <> ") + QString::number(m_code) +
                   QStringLiteral(" and (t.l_operator_no in ") + operators + QStringLiteral(" or t.l_org_id = ") + org +
                   u')')
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("有操作员或公司在使用此站点，不允许删除"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确定要删除工作站[") + station + QStringLiteral("]吗?")))
        return;
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    ExecuteSQLCmd(QStringLiteral("begin") + QStringLiteral(" delete tworkstation where vc_station_no=") + quoted +
                      QStringLiteral(" and l_org_id = ") + org + u';' +
                      QStringLiteral(" delete topstation where vc_station_no=") + quoted +
                      QStringLiteral(" and l_operator_no in ") + operators + u';' +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "),
                  20);
    WriteOperateLog(3, QStringLiteral("删除工作站"),
                    QStringLiteral("删除工作站[") + station + QStringLiteral("],并删除所有操作员的此站点登录权限!"));
    transaction.commit();
    const QModelIndex current = gridStation->currentIndex();
    m_stationModel->removeRow(m_stationFilter->mapToSource(current).row());
    m_stationsAsLoaded.remove(station);
}
