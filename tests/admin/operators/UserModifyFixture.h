#pragma once

#include <functional>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "admin/operators/dialog/u_UserModify.h"
#include "common/messaging/ServerServices.h"
#include "platform/base/Settings.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/NativeSql.h"

/// Receives the operator dialog's "operator added" signal, as the operator manager does.
class TAddedReceiver : public QObject {
    Q_OBJECT
public:
    QList<int> added;

public slots:
    void OperatorAdded(int operatorNo) { added.append(operatorNo); }
};

/// The operators fixture with the dialog's rows of data/usermodify.sql, the business date 20261228, the default
/// password "24681357" and the connection template 1 for the dialog's required choice.
class UserModifyFixture : public OperatorsFixture {
protected:
    void SetUp() override {
        OperatorsFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/usermodify.sql")).toStdString());
        execute(QStringLiteral("update tsysteminfo set l_init_date = 20261228"));
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Operator"),
                              QStringLiteral("NewOperatorPassword"), QStringLiteral("24681357"));
        registerServerServices();
    }
    void TearDown() override {
        unregisterServerServices();
        OperatorsFixture::TearDown();
    }

    /// Runs `script` on the operator dialog that `open` shows, the dialog set up by the entry routine.
    void withDialog(int code, bool isAdd, const QString& rights, const std::function<void(TFrmUserModify&)>& script,
                    QObject* receiver = nullptr) {
        m_ui.pushDialog([&script](QDialog& shown) {
            auto& dialog = static_cast<TFrmUserModify&>(shown);
            script(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        m_saved = ShowOperatorDialog(receiver, 10201, code, isAdd, rights, false);
    }
    static void showPage(TFrmUserModify& dialog, QWidget* page) { dialog.pg_user->setCurrentWidget(page); }
    /// Fills the required fields of a new operator: code, name, password strength 1, 30 days, minimum length 6 and
    /// connection template 1.
    static void fillNew(TFrmUserModify& dialog, const QString& code, const QString& name) {
        dialog.qmedtoperid->setText(code);
        dialog.qmedtopername->setText(name);
        dialog.qmcbopass->SetItemIndex(0);
        dialog.qmedtdays->setText(QStringLiteral("30"));
        dialog.edtPassMinLen->setText(QStringLiteral("6"));
        dialog.fmdicConnectOrg->SetValue(QStringLiteral("1"));
    }
    static void tick(QListWidget* list, const QString& code, bool ticked) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().left(20).trimmed() == code)
                list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    static QStringList ticked(const QListWidget* list) {
        QStringList codes;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                codes.append(list->item(i)->text().left(20).trimmed());
        }
        return codes;
    }
    static QStringList codes(const QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text().left(20).trimmed());
        return all;
    }
    /// The operation-log rows of that kind text ("基础数据维护" kind 5, "系统管理" kind 3), each "opcontent|remarks".
    QStringList logRowsOf(const QString& kind) {
        return rows(QStringLiteral("select vc_opcontent, vc_remarks from tsystemlog where vc_opclass = '%1' "
                                   "order by l_serial_no")
                        .arg(kind));
    }

    /// Refuses every insert into `table` from now on, as a violated constraint would.
    void refuseInserts(const char* table) {
        testsupport::refuse(database(), {.table = table, .write = testsupport::Write::Insert});
    }

    bool m_saved = false;
    TRecordingBus m_bus;
};
