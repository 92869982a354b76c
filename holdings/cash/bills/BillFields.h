#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The form fields of a payment order: the 40-entry bill table, the further names a template may hold, and the
// name of the saved document.

/// One template form field: its name, its value and whether the template holds a field of that name.
struct TFormField {
    QString Name;
    QString Value;
    bool Exists = false;
};
using TBillFields = QList<TFormField>;

constexpr int kBillFieldCount = 40;

/// The 40 entries named in table order, values empty; false (with "初始化失败：" + message shown) on a failure.
bool InitBillFieldNames(TBillFields& fields);
/// The entry of that name; -1 when the table has none.
int BillFieldIndex(const TBillFields& fields, const QString& name);
/// The value of the entry of that name ("" when there is none).
QString BillFieldValue(const TBillFields& fields, const QString& name);
void SetBillFieldValue(TBillFields& fields, const QString& name, const QString& value);
/// The entries the program fills itself (the others are edited in the bank dialog).
bool IsAutoBillField(const QString& name);
/// The names a template may hold that have no entry in the table: recognised, never filled.
const QStringList& FurtherBillFieldNames();
/// Of those, the ones counted among the automatic fields.
bool IsAutoFurtherField(const QString& name);

/// A component of a file name with path separators, "..", control and reserved characters replaced by '_'.
QString SafeFileComponent(const QString& text);
/// The saved document's name: fund name + fund word + " 投 " + year + "年 第" + number + "号.docx", each
/// component made safe.
QString BillFileName(const QString& fundName, const QString& fundWord, const QString& year, const QString& number);
