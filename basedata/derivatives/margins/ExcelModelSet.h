#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QPushButton;
class QTableWidget;
class TQmComboBox;
class TQmEdit;

/// The key of one stored Excel column mapping: with an empty BrokerInterfaceType the generic mapping of
/// interface type KeyA and subtype KeyB (texcelmapping), else the broker mapping of that interface type, file
/// type KeyA and broker type KeyB (tbrokerexcelmapping).
struct TExcelMappingKey {
    QString KeyA;
    QString KeyB;
    QString BrokerInterfaceType;

    bool IsBroker() const { return !BrokerInterfaceType.isEmpty(); }
    QString TableName() const;
    /// " c_interface_type = ... and ..." with the key values quoted.
    QString Condition() const;
    /// The number of fields the importer of the key reads; -1 for a key without a field list.
    int FieldCount() const;
};

/// The rows of a mapping in force: those whose c_excel_type is the mode on the key's head row, in field order
/// (the head row itself in mode 0).
QString ExcelMappingRowsSQL(const TExcelMappingKey& key);

/// The mapping dialog: the sheet number, the first data row, the mode and the field-to-column table of one
/// mapping, and the export of an empty template workbook. Field rows are shown against the caller's field
/// captions by position; the captions stored with them are not read back.
class TfrmExcelModelSet : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmExcelModelSet(QWidget* owner = nullptr);

    TQmEdit* hedStartRow;
    TQmEdit* qmedtSheetno;
    TQmComboBox* hcmbType;
    QTableWidget* sgdFields;
    QPushButton* btnOK;
    QPushButton* btn2;
    QPushButton* btnExport;

    /// Loads the mapping of `key` for the importer's field captions; a key without rows gets its head row
    /// at once, and a broker mapping of the client margin file with fewer than seven rows starts afresh.
    void LoadMapping(const TExcelMappingKey& key, const QStringList& fields, const QString& sheetName);

    void btnOKClick();
    void btn2Click();
    void hcmbTypeChange();
    void btnExportClick();
    bool hedStartRowValidate();

private:
    void buildLayout();
    int mode() const;
    void selectMode(int mode);
    /// Shows the rows of a select in the grid against the field captions; false (after the warning) on failure.
    bool showRows(const QString& sql, int mode);
    void showCaptions(int mode);
    /// The statements that store the grid's field rows in `mode`.
    QString fieldRowStatements(int mode) const;
    QString rowValues(int mode, int row, const QString& title, int number) const;

    TExcelMappingKey m_key;
    QStringList m_fields;
    QString m_sheetName;
};

/// Opens the mapping dialog modally: with an empty brokerInterfaceType on the generic mapping of interface type
/// keyA and subtype keyB, else on the broker mapping of that interface type, file type keyA and broker keyB.
void ShowExcelModelSet(const QString& keyA, const QString& keyB, const QString& title,
                       const QString& brokerInterfaceType, const QStringList& fields, const QString& sheetName);

/// Reads a workbook's layout through its mapping (interface type "2": the broker mapping of file type keyA and
/// broker keyB; otherwise the generic mapping of interface type keyA and subtype keyB): the first data row,
/// the chosen sheet's name and one 1-based column number per field ("0" for a field not found). On failure
/// the message has been shown and the result is false.
bool ReadExcelByMapping(const QString& fileName, const QString& keyA, const QString& keyB, const QString& interfaceType,
                        int& firstRow, QString& sheetName, QStringList& columns);
