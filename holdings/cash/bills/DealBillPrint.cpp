/*
 * Fills a payment order template and saves it as a new document, which can then be previewed and
 * printed. GetBillTemplatePath finds the template; MakePaymentBillDocument opens it, marks which
 * fields it holds, asks about doubtful ones, lets the user edit the bank data where needed, then
 * writes and saves. The Exists flags set during detection decide which values are written later. A
 * refusal or failure at any step ends the run with false, and savedPath is set only once the
 * document has been saved.
 */
#include "holdings/cash/bills/DealBillPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/bills/OutOlePrint.h"
#include "holdings/cash/bills/OutSelectBank.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/office/DocxDocument.h"

using mavu::office::TDocxDocument;

namespace {

const QString kTemplateSQL =
    QStringLiteral("select i.vc_path from TInterfacePath i where i.c_interface_type='8' and i.c_interface_subtype='5'");

/// The template's fields recognised and the count the program fills itself; unrecognised names listed.
struct Detected {
    int count = 0;
    int automatic = 0;
    int recognised = 0;
    QStringList unknown;
};

// Sets only the Exists flags and leaves the values alone. The flags are cleared first because the
// list may still carry those of another template.
Detected detectBillFields(const TDocxDocument& doc, TBillFields& fields) {
    for (TFormField& field : fields) {
        field.Exists = false;
    }
    Detected found;
    for (const QString& name : doc.FormFieldNames()) {
        ++found.count;
        const int index = BillFieldIndex(fields, name);
        if (index >= 0) {
            fields[index].Exists = true;
            ++found.recognised;
            found.automatic += IsAutoBillField(name) ? 1 : 0;
        } else if (FurtherBillFieldNames().contains(name)) {
            ++found.recognised;
            if (name == u"sBankDealNo") {
                WriteHostLog(5, QStringLiteral("读取到银行间成交编号文本域"));
            } else if (name == u"sFundCode") {
                WriteHostLog(5, QStringLiteral("读取到基金代码文本域"));
            }
            found.automatic += IsAutoFurtherField(name) ? 1 : 0;
        } else {
            found.unknown.append(name);
            // Unknown names count as automatic, so they alone never open the bank dialog, which
            // needs count > automatic. Fields iNum, sBankName and an unknown X give count 3 and
            // automatic 2, so the dialog opens; without sBankName it is 2 against 2 and stays
            // closed.
            ++found.automatic;
        }
    }
    return found;
}

/// The questions on a template without fields or with unknown ones; false when answered No.
bool confirmFields(const Detected& found) {
    // With no fields at all the question is a different one, and it must come first: the list of
    // unknown names is empty then too, and the next test would let the template pass unasked.
    if (found.count == 0) {
        return AskYesNo(1, QStringLiteral("模板无待填文本域，继续打印吗?"));
    }
    if (found.unknown.isEmpty()) {
        return true;
    }
    QString text = QStringLiteral("无法识别以下文本域: \r\n") + found.unknown.join(QStringLiteral("\r\n"));
    if (found.recognised == 0) {
        text += QStringLiteral("\r\n") + QStringLiteral("无有效文本域.") + QStringLiteral("\r\n");
    }
    return AskYesNo(1, text + QStringLiteral("\r\n") + QStringLiteral("继续打印吗?"));
}

bool writeBillFields(TDocxDocument& doc, const TBillFields& fields) {
    for (const TFormField& field : fields) {
        // Only fields found in the template are written. The first one that cannot be set ends the
        // run, and the caller then skips saving, so no partly filled document is stored.
        if (field.Exists && !doc.SetFieldResult(field.Name, field.Value)) {
            ShowWarningBox(QStringLiteral("文本域") + field.Name + QStringLiteral("不存在.请确认!"));
            return false;
        }
    }
    // An empty settle type is removed from the document instead of being left blank. This follows
    // the loop because the loop still has to set the field, and the index test keeps at() from
    // being called with -1.
    if (BillFieldIndex(fields, QStringLiteral("sSettleType")) >= 0 &&
        fields.at(BillFieldIndex(fields, QStringLiteral("sSettleType"))).Exists &&
        BillFieldValue(fields, QStringLiteral("sSettleType")).isEmpty()) {
        doc.DeleteField(QStringLiteral("sSettleType"));
    }
    return true;
}

/// An existing file of that name that another program holds (its lock file, or a rename that fails) blocks
/// saving; a free one is removed.
bool clearTarget(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    QLockFile lock(path + QStringLiteral(".lock"));
    const QString probe = path + QStringLiteral(".probe");
    // tryLock(0) does not wait, and the rename is tried only once the lock is held. Renaming is
    // the probe itself: where the system refuses to rename a file that is open elsewhere, it fails
    // and the file counts as in use.
    const bool free = lock.tryLock(0) && QFile::rename(path, probe);
    if (!free) {
        ShowWarningBox(QStringLiteral("文件：") + path + QStringLiteral("被占用,请先关闭."));
        WriteHostLog(0, QStringLiteral("文件：") + path + QStringLiteral("被占用."));
        return false;
    }
    // The old file is now under the probe name, so removing that frees the path. A document with
    // the same fund, year and number thus replaces the earlier one.
    QFile::remove(probe);
    return true;
}

bool saveBillDocument(const TDocxDocument& doc, const TBillFields& fields, QString& savedPath) {
    const QString dir = BillDocumentDir();
    if (!QDir().mkpath(dir)) {
        ShowWarningBox(QStringLiteral("应用程序主目录下创建DOC目录失败."));
        WriteHostLog(0, QStringLiteral("应用程序主目录下创建DOC目录失败"));
        return false;
    }
    const QString name =
        BillFileName(BillFieldValue(fields, QStringLiteral("sFundShortName")), GetFundCaption(),
                     BillFieldValue(fields, QStringLiteral("iYY1")), BillFieldValue(fields, QStringLiteral("iNum")));
    const QString path = QDir::cleanPath(QDir(dir).absoluteFilePath(name));
    // The finished path must lie directly in the document directory. This holds independently of
    // the cleaning in BillFileName, so a name that led elsewhere would be refused before
    // clearTarget could remove a file.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(QDir(dir).absolutePath())) {
        ShowWarningBox(QStringLiteral("划款单保存失败：") + path);
        return false;
    }
    if (!clearTarget(path)) {
        return false;
    }
    try {
        doc.SaveAs(path);
    } catch (const std::exception& error) {
        ShowWarningBox(QStringLiteral("划款单保存失败：") + errorMessage(error));
        return false;
    }
    savedPath = path;
    return true;
}

} // namespace

QString BillDocumentDir() {
    const QString fallback = mavu::Settings::besideHost(QStringLiteral("doc"));
    const QString dir = mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("PaymentOrder"),
                                             QStringLiteral("DocDir"), fallback)
                            .toString();
    // mkpath also succeeds for a directory that already exists, so writability is tested
    // separately. If either test fails, the user's application data folder is used; it is not
    // created here but by the mkpath in saveBillDocument.
    if (QDir().mkpath(dir) && QFileInfo(dir).isWritable()) {
        return dir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/doc");
}

bool GetBillTemplatePath(QString& path, const QString& assetId, const QString& custodian) {
    path = ExecuteSQL(kTemplateSQL).toString().trimmed();
    // The stored path is tried literally first, and placeholders are replaced only when no such
    // file exists. With custodian "A/B" and trust "1", "/t/#CUSTODIAN/#TRUST.docx" becomes
    // "/t/A_B/托管.docx"; cleaning the custodian keeps its slash from adding a directory level.
    if (!QFileInfo::exists(path)) {
        path.replace(QStringLiteral("#CUSTODIAN"), SafeFileComponent(custodian));
        // Converting the id to a number and back lets only digits and a sign into the statement;
        // text that is no number becomes 0. A null trust flag reads as '1'.
        const QString trustSQL = QStringLiteral("select nvl(a.c_trust,'1') c_trust from tasset a where a.l_asset_id=") +
                                 QString::number(assetId.toLongLong());
        const QString trust = ExecuteSQL(trustSQL).toString();
        path.replace(QStringLiteral("#TRUST"), trust == u"1" ? QStringLiteral("托管") : QStringLiteral("未托管"));
        WriteHostLog(5, QStringLiteral("打印模板路径:") + path + QStringLiteral(".") + trustSQL);
    }
    if (QFileInfo::exists(path)) {
        return true;
    }
    ShowWarningBox(QStringLiteral("找不到文件：") + path);
    WriteHostLog(0, QStringLiteral("找不到文件：") + path);
    return false;
}

bool MakePaymentBillDocument(QString& savedPath, TBillFields& fields, const QString& receivingSQL,
                             const QString& templatePath) {
    WriteHostLog(5, QStringLiteral("模版文件为 sTmplatePath=") + templatePath);
    std::unique_ptr<TDocxDocument> doc;
    try {
        doc = std::make_unique<TDocxDocument>(templatePath);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("加载模板文本域失败:") + errorMessage(error));
        return false;
    }
    const Detected found = detectBillFields(*doc, fields);
    if (!confirmFields(found)) {
        return false;
    }
    // The dialog is shown only when some field is not counted as automatic; leaving it with false
    // ends the run before anything is written.
    if (found.count > found.automatic && !EditBillBankInfo(fields, receivingSQL)) {
        return false;
    }
    return writeBillFields(*doc, fields) && saveBillDocument(*doc, fields, savedPath);
}

bool ShowBillPreview(const QString& path, const QString& caption, bool fullWidth) {
    // The preview lives on the stack without a parent, so it must run modally: Printed is read
    // after it closes and before it is destroyed. The width is set before it is shown.
    TfmOutOlePrint preview(nullptr, path, caption);
    if (fullWidth) {
        preview.SetFullWidth();
    }
    preview.ShowModal();
    return preview.Printed();
}
