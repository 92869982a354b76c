#include "admin/operators/dialog/EditWorkStationForm.h"

#include <exception>
#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/dialog/OperatorDialogRules.h"
#include "admin/operators/dialog/OperatorRightsSQL.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/TransactionGuard.h"

namespace {

TQmEdit* edit(QWidget* owner, const char* name, int maxLength) {
    auto* control = new TQmEdit(owner);
    control->setObjectName(QString::fromLatin1(name));
    control->SetMaxLength(maxLength);
    return control;
}

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* control = new QPushButton(QString::fromUtf8(caption), owner);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QString text(const TQmEdit* control) {
    return QuotedStr(control->text().trimmed());
}

} // namespace

TfrmWorkStation::TfrmWorkStation(const QString& params, const QString& mode, QWidget* owner)
    : TQMForm(owner), edtName(edit(this, "edtName", 64)), edtMac(edit(this, "edtMac", 12)),
      edtSerial(edit(this, "edtSerial", 128)), edtNo(edit(this, "edtNo", 0)), edtIP(edit(this, "edtIP", 15)),
      lblIP(new QLabel(QStringLiteral("站点IP:"), this)), BitBtn1(button(this, "BitBtn1", "确定")),
      BitBtn2(button(this, "BitBtn2", "取消")), m_mode(mode) {
    setObjectName(QStringLiteral("frmWorkStation"));
    setWindowTitle(QStringLiteral("登录站点维护"));
    QString rest = params;
    CutFirstField(m_org, rest, QStringLiteral("|"));
    CutFirstField(m_second, rest, QStringLiteral("|"));
    m_loadedNo = rest;
    edtNo->setEnabled(false);
    edtNo->setText(m_loadedNo);
    edtSerial->setToolTip(QStringLiteral("对应磁盘序号，可以通过cmd命令VOL+目录 如 'VOL D:'  查看"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("工作站点名:"), edtName);
    fields->addRow(QStringLiteral("网卡地址:"), edtMac);
    fields->addRow(QStringLiteral("硬盘VOL序号:"), edtSerial);
    fields->addRow(QStringLiteral("工作站点号:"), edtNo);
    fields->addRow(lblIP, edtIP);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(edtMac, &QLineEdit::textChanged, this, [this] { edtMacChange(); });
    connect(edtSerial, &QLineEdit::textChanged, this, [this] { edtMacChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, reported([this] { BitBtn11Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmWorkStation::ipShown() const {
    return !edtIP->isHidden();
}

void TfrmWorkStation::FormShow() {
    TQMForm::FormShow();
    const int org = m_org.toInt();
    const bool ipControl = ExecuteSQL(IpControlSelect(org)).toString().trimmed() == u"1";
    if (m_mode == u"1" || !ipControl) {
        edtIP->hide();
        lblIP->hide();
    }
    if (m_loadedNo.isEmpty())
        return;
    const QString station = QuotedStr(m_loadedNo);
    QString sql = QStringLiteral("select a.VC_STATION_NAME,a.VC_MAC, a.VC_VOLSERIAL_NO, a.l_org_id, a.VC_IP from "
                                 "tworkstation a where a.VC_STATION_NO=") +
                  station;
    if (ExecuteSQL(QStringLiteral("select a.l_org_id from tworkstation a where a.VC_STATION_NO=") + station).toInt() !=
        -1)
        sql += QStringLiteral(" and a.l_org_id = ") + QString::number(org);
    const std::unique_ptr<TQMQuery> row = ExecuteSQLQuery(sql);
    if (row->IsEmpty())
        return;
    const auto field = [&row](const char* name) {
        return row->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
    };
    m_loadedOrg = field("l_org_id").toInt();
    edtName->setText(field("VC_STATION_NAME"));
    edtMac->setText(field("VC_MAC"));
    edtSerial->setText(field("VC_VOLSERIAL_NO"));
    edtNo->setText(m_loadedNo);
    if (ipControl && m_mode == u"0") {
        QString ip = ExecuteSQL(QStringLiteral("select a.vc_ip from topstation a where a.l_operator_no = ") +
                                QString::number(m_second.toInt()) + QStringLiteral(" and a.VC_STATION_NO = ") + station)
                         .toString();
        edtIP->setText(ip.isEmpty() ? field("VC_IP") : ip);
    }
}

void TfrmWorkStation::edtMacChange() {
    edtNo->setText(edtMac->text() + edtSerial->text());
}

bool TfrmWorkStation::edtIPValidate() {
    const QString ip = edtIP->text().trimmed();
    if (ip.isEmpty() || IsStationIp(ip))
        return true;
    ShowInfoBox(QStringLiteral("请输入正确的IP地址"));
    edtIP->setFocus();
    return false;
}

QString TfrmWorkStation::modifyStatements(const QString& number) const {
    const QString org = QString::number(m_org.toInt());
    const QString loaded = QuotedStr(m_loadedNo);
    QString sql = QStringLiteral(" update tworkstation a set a.VC_STATION_NO = ") + number +
                  QStringLiteral(", a.VC_STATION_NAME = ") + text(edtName) + QStringLiteral(", a.VC_MAC = ") +
                  text(edtMac) + QStringLiteral(", a.VC_VOLSERIAL_NO = ") + text(edtSerial) +
                  QStringLiteral(", a.l_org_id = ") + org;
    if (ipShown())
        sql += QStringLiteral(", a.VC_IP = ") + text(edtIP);
    sql += QStringLiteral(" where a.VC_STATION_NO = ") + loaded + QStringLiteral(" and (l_org_id = ") + org +
           QStringLiteral(" or l_org_id = -1);");
    // The operators' rights follow a renamed station, so that they, and the IP update below, find it.
    if (number != loaded) {
        sql += QStringLiteral(" update topstation t set t.vc_station_no = ") + number +
               QStringLiteral(" where t.vc_station_no = ") + loaded;
        if (m_loadedOrg != -1) {
            sql +=
                QStringLiteral(" and (t.l_org_id = ") + org +
                QStringLiteral(" or t.l_operator_no in (select o.l_operator_no from toperator o where o.l_org_id = ") +
                org + QStringLiteral("))");
        }
        sql += u';';
    }
    if (ipShown() && m_mode == u"0") {
        sql += QStringLiteral(" update topstation t set t.VC_IP = ") + text(edtIP) +
               QStringLiteral(" where t.l_role_id = -1 and t.l_operator_no = ") + QString::number(m_second.toInt()) +
               QStringLiteral(" and t.vc_station_no = ") + number + QStringLiteral(" and t.l_org_id = -1;");
    }
    return sql;
}

QString TfrmWorkStation::addStatement(const QString& number) const {
    return QStringLiteral(" insert into tworkstation(VC_STATION_NO,VC_STATION_NAME,VC_MAC,VC_VOLSERIAL_NO,L_LOGIN_DATE,"
                          " l_org_id, VC_IP) values ( ") +
           number + u',' + text(edtName) + u',' + text(edtMac) + u',' + text(edtSerial) + u',' +
           QString::number(GetBusinessDate()) + u',' + QString::number(m_org.toInt()) + u',' + text(edtIP) +
           QStringLiteral(");");
}

void TfrmWorkStation::BitBtn11Click() {
    const std::pair<TQmEdit*, const char*> required[] = {
        {edtName, "工作站点名称不能为空！"}, {edtMac, "网卡地址不能为空！"}, {edtSerial, "硬盘VOL序号不能为空！"}};
    for (const auto& [control, message] : required) {
        if (control->text().trimmed().isEmpty()) {
            ShowInfoBox(QString::fromUtf8(message));
            control->setFocus();
            return;
        }
    }
    if (ipShown() && !edtIPValidate())
        return;
    const QString stationNo = edtNo->text().trimmed();
    const QString number = QuotedStr(stationNo);
    const QString org = QString::number(m_org.toInt());
    if (stationNo != m_loadedNo &&
        ExecuteSQL(QStringLiteral("select count(*) from tworkstation where VC_STATION_NO = ") + number +
                   QStringLiteral(" and (l_org_id = ") + org + QStringLiteral(" or l_org_id = -1)"))
                .toInt() > 0) {
        ShowInfoBox(QStringLiteral("工作站点号[") + stationNo + QStringLiteral("]已存在，请重新设置！"));
        return;
    }
    const bool modify = !m_loadedNo.isEmpty();
    const QString statements = modify ? modifyStatements(number) : addStatement(number);
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    ExecuteSQLCmd(QStringLiteral(" begin ") + statements + QStringLiteral(" commit; ") +
                  QStringLiteral(" exception when others then rollback; ") + QStringLiteral(" raise; ") +
                  QStringLiteral(" end; "));
    if (modify)
        WriteOperateLog(3, QStringLiteral("修改工作站"),
                        QStringLiteral("修改工作站[") + m_loadedNo + QStringLiteral("] 站点号为 [") + stationNo +
                            QStringLiteral("]!"));
    else
        WriteOperateLog(3, QStringLiteral("新增工作站"),
                        QStringLiteral("新增工作站[") + stationNo + QStringLiteral("]!"));
    transaction.commit();
    emit stationSaved(stationNo);
    accept();
}

bool ShowWorkStationDialog(QObject* receiver, const QString& params, const QString& mode) {
    TfrmWorkStation dialog(params, mode);
    if (receiver)
        QObject::connect(&dialog, SIGNAL(stationSaved(QString)), receiver, SLOT(stationSaved(QString)));
    return mavu::host::UiDriver::instance().execDialog(dialog) == QDialog::Accepted;
}
