#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/StockServices.h"
#include "platform/office/GridExport.h"
#include "tests/common/CommonFixture.h"

/// One service call a deal made.
struct SentCall {
    QString service;
    TqmPackage request;
};

/// The schema, the base seed and data/batchop.sql on the module's database, the security and availability services on
/// the bus, operator 1001 logged in; files written to the fixture's folder; the calls of the bus recorded when asked.
class BatchOpFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/batchop.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerStockServices();
        registerServerServices();
    }
    void TearDown() override {
        ServiceRegistry::setInterceptor(nullptr);
        unregisterServerServices();
        unregisterStockServices();
        CommonFixture::TearDown();
    }

    /// Writes a workbook of `rows` below `header` in the fixture's folder (.xlsx, or .xls by the name).
    QString writeBook(const QString& name, const QStringList& header, const std::vector<QStringList>& rows) {
        const QString path = m_dir.filePath(name);
        mavu::office::GridTable table;
        table.headers = header;
        for (const QStringList& row : rows) {
            QVariantList values;
            for (const QString& cell : row) {
                values.append(cell);
            }
            table.rows.push_back(values);
        }
        mavu::office::ExportGridToExcel(table, path);
        return path;
    }

    /// Makes `path` the file of the import interface `subType` and answers the next configuration dialog with OK.
    void chooseFile(const QString& subType, const QString& path) {
        execute(QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '%1'")
                    .arg(subType));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', '%1', %2)")
                    .arg(subType, QuotedStr(path)));
        m_ui.pushDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    }

    /// Records every call of the bus and answers it with `answer` (service, request; the reply text and the result).
    void interceptCalls(std::function<int(const QString& service, const TqmPackage& request, QString& reply)> answer) {
        ServiceRegistry::setInterceptor(
            [this, answer](const QString&, const QString& service, const QString& request, QString& reply) {
                m_calls.push_back({service, TqmPackage(request)});
                return answer(service, TqmPackage(request), reply);
            });
    }

    /// The texts of `fields` of every row of the row set.
    static std::vector<QStringList> gridRows(TQMQuery& rows, const QStringList& fields) {
        std::vector<QStringList> result;
        for (int recNo = 1; recNo <= rows.RecordCount(); ++recNo) {
            QStringList row;
            for (const QString& field : fields) {
                row.append(rows.RecordText(recNo, rows.FieldByName(field)->Index()));
            }
            result.push_back(row);
        }
        return result;
    }

    /// Appends a row of these field values to the row set.
    static void appendRow(TQMQuery& rows, const std::map<QString, QString>& values) {
        rows.Append();
        for (const auto& [field, value] : values) {
            rows.FieldByName(field)->setAsString(value);
        }
        rows.Post();
    }

    static QString item(const TqmPackage& packet, const char* name) {
        QString value = QStringLiteral("<missing>");
        packet.GetItem(QString::fromLatin1(name), value);
        return value;
    }

    /// The log lines of a progress form that contain `text`.
    static QStringList logLines(const TQmImportDataProgressFrm& progress, const QString& text) {
        return progress.LogLines().filter(text);
    }

    /// Sets system parameter `number`.
    void setParameter(int number, const QString& value) {
        execute(QStringLiteral("delete from tsysparameter where l_serial_no = %1").arg(number));
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (%1, %2)")
                    .arg(number)
                    .arg(QuotedStr(value)));
        mavu::memtable::clearAll();
    }
    /// The next dialog, the deal's summary, leaves its text in m_summary.
    void pushSummaryScript() {
        m_ui.pushDialog([this](QDialog& dialog) {
            if (auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("moSQLText"))) {
                m_summary = text->toPlainText();
            }
            dialog.reject();
        });
    }

    std::vector<SentCall> m_calls;
    QString m_summary;
};
