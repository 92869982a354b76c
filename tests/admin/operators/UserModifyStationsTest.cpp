#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include "admin/operators/dialog/EditWorkStationForm.h"
#include "admin/operators/dialog/StationFilterModel.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

/// Receives the workstation dialog's answer, as the operator dialog does.
class TStationReceiver : public QObject {
    Q_OBJECT
public:
    QStringList saved;

public slots:
    void stationSaved(const QString& stationNo) { saved.append(stationNo); }
};

class UserModifyStationsTest : public UserModifyFixture {
protected:
    /// The station numbers the grid shows, in its order.
    static QStringList shown(const TFrmUserModify& dialog) {
        QStringList stations;
        const QAbstractItemModel* model = dialog.gridStation->model();
        for (int row = 0; row < model->rowCount(); ++row)
            stations.append(model->index(row, scStationNo).data().toString());
        return stations;
    }
    static void focusStation(TFrmUserModify& dialog, const QString& station) {
        const QAbstractItemModel* model = dialog.gridStation->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, scStationNo).data().toString() == station)
                dialog.gridStation->setCurrentIndex(model->index(row, 0));
        }
    }
    static QString current(const TFrmUserModify& dialog) {
        return dialog.gridStation->model()
            ->index(dialog.gridStation->currentIndex().row(), scStationNo)
            .data()
            .toString();
    }
    /// Saves a workstation in its dialog with `params` and the texts given; whether it closed with OK.
    bool saveStation(const QString& params, const QString& mac, const QString& serial, const QString& ip,
                     TStationReceiver* receiver = nullptr) {
        m_ui.pushDialog([&](QDialog& shown) {
            auto& dialog = static_cast<TfrmWorkStation&>(shown);
            dialog.edtName->setText(QStringLiteral("新站"));
            dialog.edtMac->setText(mac);
            dialog.edtSerial->setText(serial);
            dialog.edtIP->setText(ip);
            dialog.BitBtn11Click();
        });
        return ShowWorkStationDialog(receiver, params, QStringLiteral("0"));
    }
};

TEST_F(UserModifyStationsTest, AStationIsTheMacFollowedByTheSerialAndIsReportedToTheCaller) {
    TStationReceiver receiver;
    EXPECT_TRUE(saveStation(QStringLiteral("0|15"), QStringLiteral("001122334455"), QStringLiteral("ABCD"), QString(),
                            &receiver));
    EXPECT_EQ(receiver.saved, QStringList{QStringLiteral("001122334455ABCD")});
    EXPECT_EQ(rows(QStringLiteral("select vc_mac, vc_volserial_no, l_login_date, l_org_id from tworkstation where "
                                  "vc_station_no = '001122334455ABCD'")),
              QStringList{QStringLiteral("001122334455|ABCD|20261228|0")});
    EXPECT_EQ(logRowsOf(QStringLiteral("系统管理")),
              QStringList{QStringLiteral("新增工作站|新增工作站[001122334455ABCD]!")});
}

TEST_F(UserModifyStationsTest, BadAddressesAndTakenNumbersAreRefused) {
    execute(QStringLiteral("update torganizationinfo set c_use_ip_control = '1' where l_org_id = 0"));
    for (const char* ip : {"10.1.1.256", "10.1.1"}) {
        EXPECT_FALSE(saveStation(QStringLiteral("0|15"), QStringLiteral("001122334455"), QStringLiteral("X"),
                                 QString::fromLatin1(ip)));
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("请输入正确的IP地址"));
    }
    EXPECT_TRUE(saveStation(QStringLiteral("0|15"), QStringLiteral("001122334455"), QStringLiteral("X"), QString()));
    for (const char* taken : {"1", "2"}) {
        const QString station = QString(12, QChar(taken[0] == '1' ? u'A' : u'B')) + QString::fromLatin1(taken);
        EXPECT_FALSE(saveStation(QStringLiteral("0|15"), station.left(12), QString::fromLatin1(taken), QString()));
        EXPECT_EQ(m_ui.boxTexts().last(),
                  QStringLiteral("工作站点号[") + station + QStringLiteral("]已存在，请重新设置！"));
    }
}

TEST_F(UserModifyStationsTest, ARenamedStationTakesItsOperatorRightsAlong) {
    execute(QStringLiteral("update torganizationinfo set c_use_ip_control = '1' where l_org_id = 0"));
    execute(QStringLiteral("insert into topstation (l_role_id, l_operator_no, vc_station_no) values "
                           "(-1, 1001, 'AAAAAAAAAAAA1')"));
    EXPECT_TRUE(saveStation(QStringLiteral("0|15|AAAAAAAAAAAA1"), QStringLiteral("DDDDDDDDDDDD"), QStringLiteral("1"),
                            QStringLiteral("10.0.0.9")));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_station_no, vc_ip from topstation where vc_station_no "
                                  "like '%DDDD%' or vc_station_no like 'AAAA%' order by 1")),
              (QStringList{QStringLiteral("15|DDDDDDDDDDDD1|10.0.0.9"), QStringLiteral("1001|DDDDDDDDDDDD1|")}));
    EXPECT_EQ(logRowsOf(QStringLiteral("系统管理")),
              QStringList{QStringLiteral("修改工作站|修改工作站[AAAAAAAAAAAA1] 站点号为 [DDDDDDDDDDDD1]!")});
}

TEST_F(UserModifyStationsTest, TheFilterMatchesTypedTextLiterallyAndAnEmptyOneShowsEveryRow) {
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet4);
        const QStringList all = shown(dialog);
        EXPECT_EQ(all, (QStringList{QStringLiteral("CCCCCCCCCCCC3"), QStringLiteral("BBBBBBBBBBBB2"),
                                    QStringLiteral("AAAAAAAAAAAA1"), QStringLiteral("-1")}));
        const std::pair<const char*, QStringList> cases[] = {
            {"O'B", {QStringLiteral("AAAAAAAAAAAA1")}}, {"%", {QStringLiteral("BBBBBBBBBBBB2")}}, {"_", {}}, {"", all}};
        for (const auto& [text, expected] : cases) {
            dialog.edtStationName->setText(QString::fromUtf8(text));
            dialog.btnSearchStationClick();
            EXPECT_EQ(shown(dialog), expected) << text;
        }
        dialog.dtLastLoginTime->SetDateInt(20261210);
        dialog.dtLastLoginTime->SetChecked(true);
        dialog.dtLastLoginTime2->SetDateInt(20261219);
        dialog.dtLastLoginTime2->SetChecked(true);
        dialog.btnSearchStationClick();
        EXPECT_EQ(shown(dialog), QStringList{QStringLiteral("BBBBBBBBBBBB2")});
    });
}

TEST_F(UserModifyStationsTest, DeletingRefusesTheAllStationsRowAndStationsOthersUse) {
    execute(QStringLiteral("insert into topstation (l_role_id, l_operator_no, vc_station_no) values "
                           "(-1, 1001, 'AAAAAAAAAAAA1')"));
    withDialog(15, false, QStringLiteral("2"), [this](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet4);
        focusStation(dialog, QStringLiteral("-1"));
        dialog.N4Click();
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("-1站点不允许删除"));
        focusStation(dialog, QStringLiteral("AAAAAAAAAAAA1"));
        dialog.N4Click();
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("有操作员或公司在使用此站点，不允许删除"));
        execute(QStringLiteral("delete from topstation where l_operator_no = 1001"));
        dialog.N4Click();
        EXPECT_EQ(shown(dialog), (QStringList{QStringLiteral("CCCCCCCCCCCC3"), QStringLiteral("BBBBBBBBBBBB2"),
                                              QStringLiteral("-1")}));
    });
    EXPECT_TRUE(rows(QStringLiteral("select * from tworkstation where vc_station_no = 'AAAAAAAAAAAA1'")).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("select * from topstation where vc_station_no = 'AAAAAAAAAAAA1'")).isEmpty());
    EXPECT_EQ(logRowsOf(QStringLiteral("系统管理")),
              QStringList{QStringLiteral("删除工作站|删除工作站[AAAAAAAAAAAA1],并删除所有操作员的此站点登录权限!")});
}

TEST_F(UserModifyStationsTest, AStationAddedFromTheListIsLoadedAndLocated) {
    withDialog(15, false, QStringLiteral("2"), [this](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet4);
        m_ui.pushDialog([](QDialog& shown) {
            auto& station = static_cast<TfrmWorkStation&>(shown);
            station.edtName->setText(QStringLiteral("新站"));
            station.edtMac->setText(QStringLiteral("001122334455"));
            station.edtSerial->setText(QStringLiteral("ABCD"));
            station.BitBtn11Click();
        });
        dialog.N17Click();
        EXPECT_EQ(current(dialog), QStringLiteral("001122334455ABCD"));
        EXPECT_TRUE(shown(dialog).contains(QStringLiteral("001122334455ABCD")));
    });
}

TEST_F(UserModifyStationsTest, TickedStationsAreSavedWithTheirChangeLog) {
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet4);
        dialog.N3Click();
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select vc_station_no from topstation where l_operator_no = 15 order by 1")),
              (QStringList{QStringLiteral("-1"), QStringLiteral("BBBBBBBBBBBB2"), QStringLiteral("CCCCCCCCCCCC3")}));
    const QStringList logs = logRowsOf(QStringLiteral("基础数据维护"));
    EXPECT_TRUE(logs.contains(QStringLiteral("修改操作员|修改操作员:15,删除站点权限：AAAAAAAAAAAA1")));
    EXPECT_TRUE(logs.contains(QStringLiteral("修改操作员|修改操作员:15,增加站点权限：-1")));
}

} // namespace

#include "UserModifyStationsTest.moc"
