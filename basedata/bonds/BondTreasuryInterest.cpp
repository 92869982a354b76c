// The treasury-interest import and the interest recalculation of the bond list.
#include "basedata/bonds/BondTreasuryInterest.h"

#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "import/DataFileParse.h"
#include "import/Import.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

const char* const kDescription[] = {
    "  沪国债导入：",
    "",
    "  文件格式：",
    "  DBF文件：  *.dbf",
    "  EXCEL文件：*.xls;*.xlsx",
    "",
    "  字段要求：",
    "  字段名称       XLS     字段名    是否必填     备注",
    "  ------------------------------------------------------------",
    "  国债代码      第1列     GZDM       必填",
    "  计息日期      第2列     JXRQ       必填       格式：YYYYMMDD",
    "  百元国债利息  第3列     YJLX       必填",
    "  计息天数      第4列     LXTS       必填",
    "  年利率        第5列     PMLL       必填",
    "  ------------------------------------------------------------",
    "  注意：",
    "  1.DBF文件以【DBF】字段名匹配。",
    "  2.EXCEL文件以【XLS】对应的字段顺序匹配。",
    "  3.EXCEL文件第一行：字段名称，第二行开始：具体数据。",
    "  4.EXCEL文件数据中间不能有【空行】。",
    "  5.导入接口文件为Excel时，要求安装MicroSoft Excel。",
    "  6.对于必填字段，要求必需填写，否则导入当条数据失败；",
    "    对于可填字段，当导入新增记录时，如果不填，将按说明信息中默认值",
    "    代替；",
};

/// One treasury's figures of the day.
struct TTreasuryRow {
    QString Code;
    QString Date;
    double Interest = 0;
    double Days = 0;
    double Rate = 0;
};

/// The calls of sp_BondProperty of one import, each its own statement, the values bound.
class TTreasuryCalls {
public:
    TTreasuryCalls() { m_query.setDatabaseName(GetMainDatabaseName()); }

    void Call(const TTreasuryRow& row) {
        m_query.SQL().Clear();
        m_query.SQL().Add(
            QStringLiteral(" begin sp_BondProperty(:code, :jxrq, :interest, :days, :rate, :doneResult); end; "));
        m_query.ParamByName(QStringLiteral("code"))->setValue(row.Code);
        m_query.ParamByName(QStringLiteral("jxrq"))->setValue(row.Date);
        m_query.ParamByName(QStringLiteral("interest"))->setValue(row.Interest);
        m_query.ParamByName(QStringLiteral("days"))->setValue(row.Days);
        m_query.ParamByName(QStringLiteral("rate"))->setValue(row.Rate);
        m_query.ParamByName(QStringLiteral("doneResult"))->setValue(0);
        ++m_passed;
        m_query.ExecSQL();
    }
    /// Whether a row reached the procedure.
    bool Passed() const { return m_passed > 0; }

private:
    TQMQuery m_query;
    int m_passed = 0;
};

/// A figure of a DBF record: a text that is no number fails the row's call.
double dbfNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("无效的数值:") + text);
    }
    return value;
}

/// A figure of a sheet cell; -1 when it cannot be read.
double cellNumber(const QString& text, bool whole) {
    bool ok = false;
    const double value = whole ? double(text.toLongLong(&ok)) : text.toDouble(&ok);
    return ok ? value : -1;
}

/// The DBF records until one of another day; false after a refused record.
bool importDbf(TDataFileParser& file, const QString& businessDate, TTreasuryCalls& calls) {
    for (file.First(); !file.Eof(); file.Next()) {
        QCoreApplication::processEvents();
        TTreasuryRow row{file.FieldByName(QStringLiteral("GZDM")).GetValue(),
                         file.FieldByName(QStringLiteral("JXRQ")).GetValue()};
        if (row.Date != businessDate) {
            ShowInfoBox(QStringLiteral("导入文件中的数据[国债代码:") + row.Code +
                        QStringLiteral("]的计息日期非当前系统日期,请核对数据后再继续导入!"));
            return false;
        }
        row.Interest = dbfNumber(file.FieldByName(QStringLiteral("YJLX")).GetValue());
        row.Days = dbfNumber(file.FieldByName(QStringLiteral("LXTS")).GetValue());
        row.Rate = dbfNumber(file.FieldByName(QStringLiteral("PMLL")).GetValue());
        calls.Call(row);
    }
    return true;
}

/// Why a sheet row is refused ("" for none), checked in the columns' order.
QString sheetRowFault(TTreasuryRow& row, TDataFileParser& file, const QString& businessDate) {
    if (row.Date != businessDate) {
        return QStringLiteral("]的计息日期非当前系统日期,请核对数据后再继续导入!");
    }
    row.Interest = cellNumber(file.GetField(2).GetValue(), false);
    if (row.Interest < 0 || row.Interest > 1000000) {
        return QStringLiteral("]的百元国债利息不正确,请核对数据后再继续导入!");
    }
    row.Days = cellNumber(file.GetField(3).GetValue(), true);
    if (row.Days < 0) {
        return QStringLiteral("]的计息天数不正确,请核对数据后再继续导入!");
    }
    row.Rate = cellNumber(file.GetField(4).GetValue(), false);
    if (row.Rate < 0 || row.Rate > 1000) {
        return QStringLiteral("]的年利率不正确,请核对数据后再继续导入!");
    }
    return {};
}

/// The sheet's rows below its header until a refused one; false after a refused row.
bool importSheet(TDataFileParser& file, const QString& businessDate, TTreasuryCalls& calls) {
    for (file.First(); !file.Eof(); file.Next()) {
        QCoreApplication::processEvents();
        TTreasuryRow row{file.GetField(0).GetValue(), file.GetField(1).GetValue()};
        const QString fault = sheetRowFault(row, file, businessDate);
        if (!fault.isEmpty()) {
            ShowInfoBox(QStringLiteral("导入文件中的第%1行数据[国债代码:").arg(file.RowNo()) + row.Code + fault);
            return false;
        }
        calls.Call(row);
    }
    return true;
}

/// The import dialog's choice; "" when it was cancelled.
QString chooseFile(QWidget* owner) {
    TImportForm form(owner);
    form.SetFilter(QStringLiteral("DBF文件(*.DBF)|*.DBF|EXCEL文件(*.xls;*.xlsx)|*.xls;*.xlsx"));
    QStringList description;
    for (const char* line : kDescription) {
        description.append(QString::fromUtf8(line));
    }
    form.SetDescription(description);
    return mavu::host::UiDriver::instance().execDialog(form) == QDialog::Accepted ? form.GetFileName() : QString();
}

} // namespace

void ImportTreasuryInterest(QWidget* owner, const std::function<void()>& requery) {
    const QString businessDate = GetInitDateStr();
    const QString path = chooseFile(owner);
    if (path.isEmpty()) {
        return;
    }
    TTreasuryCalls calls;
    const QString kind = QFileInfo(path).suffix().toUpper();
    const bool sheet = kind == u"XLS" || kind == u"XLSX";
    if (!sheet && kind != u"DBF") {
        ShowInfoBox(QStringLiteral("此文件类型不支持！"));
        return;
    }
    std::unique_ptr<TDataFileParser> file;
    bool completed = false;
    try {
        try {
            file = std::make_unique<TDataFileParser>(path, QString());
        } catch (const MavuError&) {
            if (!sheet) {
                throw;
            }
            ShowInfoBox(QStringLiteral("打开EXCEL文件出错!"));
            return;
        }
        completed = sheet ? importSheet(*file, businessDate, calls) : importDbf(*file, businessDate, calls);
        if (completed) {
            ShowInfoBox(sheet ? QStringLiteral("文件导入成功！") : QStringLiteral("DBF文件导入成功！"));
        }
        requery();
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("文件导入失败！"));
        if (sheet) {
            requery();
        }
    }
    if (file) {
        file->Close();
    }
    // The rows passed to the procedure stay imported however the run ended: the caches learn of them.
    if (completed || calls.Passed()) {
        SysSendMsg(QStringLiteral("TBONDPROPERTY"), 0);
        if (sheet && completed) {
            requery();
        }
    }
}

void RecalculateBondInterest(const std::function<void()>& requery) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral(" begin sp_bondinterest(:l_date_p, :success, :l_error_code); end; "));
    query.ParamByName(QStringLiteral("l_date_p"))->setValue(GetInitDate());
    query.ParamByName(QStringLiteral("success"))->setValue(0);
    query.ParamByName(QStringLiteral("l_error_code"))->setValue(0);
    query.ExecSQL();
    if (query.ParamByName(QStringLiteral("l_error_code"))->Value().toInt() != 0) {
        ShowInfoBox(QStringLiteral("重新计算利息失败！"));
        return;
    }
    ShowInfoBox(QStringLiteral("重新计算利息成功！"));
    SysSendMsg(QStringLiteral("TBONDPROPERTY"), 0);
    requery();
}
